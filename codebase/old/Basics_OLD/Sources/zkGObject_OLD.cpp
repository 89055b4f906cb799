#include "zkGObject_OLD.h"

#include <cmath>
#include <new>

#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGObjectAppearance_OLD.h"
#include "zkGObjectState.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkUserSettings.h"

namespace {
constexpr float kMinRotation = 0.0001745f;
}

zkGObject_OLD::zkGObject_OLD(const zkUserSettings* settings)
    : mClassName(kClassName), mUserSettings(settings), mIndex(kUndefined)
{
    createError();
    if (isError())
        throw zkConstructionFailure_OLD(mError.get());
    createAppearance();
    if (isError()) {
        zkConstructionFailure_OLD failure(mError.get());
        deleteError();
        throw failure;
    }
    createState();
    if (isError()) {
        zkConstructionFailure_OLD failure(mError.get());
        deleteAppearance();
        deleteError();
        throw failure;
    }
    createSelectionKnobs();
    if (isError()) {
        zkConstructionFailure_OLD failure(mError.get());
        deleteAppearance();
        deleteState();
        deleteError();
        throw failure;
    }
}

zkGObject_OLD::~zkGObject_OLD()
{
    deleteSelectionKnobs();
    deleteAppearance();
    deleteState();
    deleteError();
}

void zkGObject_OLD::createError()
{
    mError.reset();
    try {
        mError = std::make_unique<zkError>();
    } catch (const std::bad_alloc&) {
    }
}

void zkGObject_OLD::createAppearance()
{
    mAppearance.reset();
    try {
        mAppearance = std::make_unique<zkGObjectAppearance_OLD>(mUserSettings);
    } catch (const std::bad_alloc& failure) {
        if (mError)
            zkConstructionFailure_OLD::record(failure, *mError,
                                              kClassName + L"/createAppearance/1");
    }
}

void zkGObject_OLD::createState()
{
    mState.reset();
    try {
        mState = std::make_unique<zkGObjectState>();
    } catch (const std::bad_alloc& failure) {
        if (mError)
            zkConstructionFailure_OLD::record(failure, *mError, kClassName + L"/createState/1");
    }
}

void zkGObject_OLD::createSelectionKnobs()
{
    mSelectionKnobs.reset();
    try {
        mSelectionKnobs = std::make_unique<zkSelectionKnobs>();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, kClassName + L"/createSelectionKnobs/1");
    }
}

void zkGObject_OLD::deleteError() { mError.reset(); }
void zkGObject_OLD::deleteAppearance() { mAppearance.reset(); }
void zkGObject_OLD::deleteState() { mState.reset(); }
void zkGObject_OLD::deleteSelectionKnobs() { mSelectionKnobs.reset(); }

const zkUserSettings* zkGObject_OLD::getUserSettings() const { return mUserSettings; }

zkFormatSettings* zkGObject_OLD::getFormatSettings() const
{
    return mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
}

zkFontSettings* zkGObject_OLD::getFontSettings() const
{
    return mUserSettings ? mUserSettings->getFontSettings() : nullptr;
}

zkStyleSettings* zkGObject_OLD::getStyleSettings() const
{
    return mUserSettings ? mUserSettings->getStyleSettings() : nullptr;
}

zkGObjectState* zkGObject_OLD::getState() const { return mState.get(); }
zkGObjectAppearance_OLD* zkGObject_OLD::getAppearance() const { return mAppearance.get(); }
zkSelectionKnobs* zkGObject_OLD::getSelectionKnobs() const { return mSelectionKnobs.get(); }

zkStroke_OLD* zkGObject_OLD::getBorderStroke() const
{
    return mAppearance ? mAppearance->getBorderStroke() : nullptr;
}

zkPaint_OLD* zkGObject_OLD::getBorderPaint() const
{
    return mAppearance ? mAppearance->getBorderPaint() : nullptr;
}

zkPaint_OLD* zkGObject_OLD::getFillPaint() const
{
    return mAppearance ? mAppearance->getFillPaint() : nullptr;
}

zkShadow_OLD* zkGObject_OLD::getShadow() const
{
    return mAppearance ? mAppearance->getShadow() : nullptr;
}

zkPaint_OLD* zkGObject_OLD::getShadowPaint() const
{
    return hasShadow() ? getShadow()->getPaint() : nullptr;
}

void zkGObject_OLD::setUp(const float*) {}

void zkGObject_OLD::setDefaults() { resetError(); }

bool zkGObject_OLD::hasStroke() const { return mAppearance && mAppearance->hasStroke(); }
bool zkGObject_OLD::hasBorder() const { return mAppearance && mAppearance->hasBorder(); }
bool zkGObject_OLD::hasFill() const { return mAppearance && mAppearance->hasFill(); }
bool zkGObject_OLD::hasShadow() const { return mAppearance && mAppearance->hasShadow(); }

long zkGObject_OLD::getIndex() const { return mIndex; }

bool zkGObject_OLD::getIsVisible() const { return mState && mState->getIsVisible(); }
bool zkGObject_OLD::getIsLocked() const { return mState && mState->getIsLocked(); }
bool zkGObject_OLD::getIsSelected() const { return mState && mState->getIsSelected(); }

bool zkGObject_OLD::isDimmed() const { return mAppearance && mAppearance->isDimmed(); }
bool zkGObject_OLD::isHilited() const { return mAppearance && mAppearance->isHilited(); }

short zkGObject_OLD::getStateFlag() const { return mAppearance ? mAppearance->getStateFlag() : 0; }

void zkGObject_OLD::setIndex(long index) { mIndex = index; }

void zkGObject_OLD::setStateFlag(short flag)
{
    if (mAppearance)
        mAppearance->setStateFlag(flag);
}

void zkGObject_OLD::setIsVisible(bool visible)
{
    if (mState)
        mState->setIsVisible(visible);
}

void zkGObject_OLD::setIsLocked(bool locked)
{
    if (mState)
        mState->setIsLocked(locked);
}

void zkGObject_OLD::setIsSelected(bool selected)
{
    if (mState)
        mState->setIsSelected(selected);
}

void zkGObject_OLD::setUserSettings(const zkUserSettings* settings) { mUserSettings = settings; }

void zkGObject_OLD::setState(const zkGObjectState* state)
{
    if (!mState)
        return;
    mState->set(state);
    isStateError();
}

void zkGObject_OLD::copyAppearanceError() { isAppearanceError(); }

// Every appearance operation that changes something is followed by the error copy, so
// callers see the appearance's errors in the object itself.
template <class Operation>
void zkGObject_OLD::changeAppearance(Operation operation)
{
    if (!mAppearance)
        return;
    operation(*mAppearance);
    copyAppearanceError();
}

void zkGObject_OLD::setAppearance(const zkGObjectAppearance_OLD* a)
{
    changeAppearance([&](zkGObjectAppearance_OLD& appearance) { appearance.set(a); });
}

void zkGObject_OLD::setBorderStroke()
{
    changeAppearance([&](zkGObjectAppearance_OLD& appearance) { appearance.setBorderStroke(); });
}

void zkGObject_OLD::setBorderPaint()
{
    changeAppearance([&](zkGObjectAppearance_OLD& appearance) { appearance.setBorderPaint(); });
}

void zkGObject_OLD::setFillPaint()
{
    changeAppearance([&](zkGObjectAppearance_OLD& appearance) { appearance.setFillPaint(); });
}

void zkGObject_OLD::setShadow()
{
    changeAppearance([&](zkGObjectAppearance_OLD& appearance) { appearance.setShadow(); });
}

void zkGObject_OLD::setBorderStroke(const zkStroke_OLD* s)
{
    changeAppearance([&](zkGObjectAppearance_OLD& appearance) { appearance.setBorderStroke(s); });
}

void zkGObject_OLD::setBorderPaint(const zkPaint_OLD* p)
{
    changeAppearance([&](zkGObjectAppearance_OLD& appearance) { appearance.setBorderPaint(p); });
}

void zkGObject_OLD::setFillPaint(const zkPaint_OLD* p)
{
    changeAppearance([&](zkGObjectAppearance_OLD& appearance) { appearance.setFillPaint(p); });
}

void zkGObject_OLD::setShadowPaint(const zkPaint_OLD* p)
{
    changeAppearance([&](zkGObjectAppearance_OLD& appearance) { appearance.setShadowPaint(p); });
}

void zkGObject_OLD::setShadow(const zkShadow_OLD* s)
{
    changeAppearance([&](zkGObjectAppearance_OLD& appearance) { appearance.setShadow(s); });
}

void zkGObject_OLD::assignBorderStroke(zkAssign* a)
{
    changeAppearance(
        [&](zkGObjectAppearance_OLD& appearance) { appearance.assignBorderStroke(a); });
}

void zkGObject_OLD::assignBorderPaint(zkAssign* a)
{
    changeAppearance([&](zkGObjectAppearance_OLD& appearance) { appearance.assignBorderPaint(a); });
}

void zkGObject_OLD::assignFillPaint(zkAssign* a)
{
    changeAppearance([&](zkGObjectAppearance_OLD& appearance) { appearance.assignFillPaint(a); });
}

void zkGObject_OLD::assignTextPaint(zkAssign* a)
{
    changeAppearance([&](zkGObjectAppearance_OLD& appearance) { appearance.assignTextPaint(a); });
}

void zkGObject_OLD::assignShadow(zkAssign* a)
{
    changeAppearance([&](zkGObjectAppearance_OLD& appearance) { appearance.assignShadow(a); });
}

void zkGObject_OLD::setSelectionKnobs(const zkSelectionKnobs* knobs)
{
    if (mSelectionKnobs)
        mSelectionKnobs->set(knobs);
}

bool zkGObject_OLD::isStateError()
{
    if (!mState || !mState->isError())
        return false;
    setError(mState->getError());
    return true;
}

bool zkGObject_OLD::isAppearanceError()
{
    if (!mAppearance || !mAppearance->isError())
        return false;
    setError(mAppearance->getError());
    return true;
}

bool zkGObject_OLD::doRotate(float angle) const { return std::fabs(angle) > kMinRotation; }

zkError* zkGObject_OLD::getError() const { return mError.get(); }
bool zkGObject_OLD::isError() const { return !mError || mError->isError(); }

void zkGObject_OLD::setError(const zkError* error)
{
    if (mError)
        mError->set(error);
}

void zkGObject_OLD::setError(short code)
{
    if (mError)
        mError->set(code);
}

void zkGObject_OLD::setError(short code, const std::wstring& location)
{
    if (mError)
        mError->set(code, location);
}

void zkGObject_OLD::setError(short code, const std::wstring& location, const std::wstring& detail)
{
    if (mError)
        mError->set(code, location, detail);
}

void zkGObject_OLD::setError(short code, short subCode)
{
    if (mError)
        mError->set(code, subCode);
}

void zkGObject_OLD::setError(short code, short subCode, const std::wstring& location)
{
    if (mError)
        mError->set(code, subCode, location);
}

void zkGObject_OLD::setError(short code, short subCode, const std::wstring& location,
                             const std::wstring& detail)
{
    if (mError)
        mError->set(code, subCode, location, detail);
}

void zkGObject_OLD::resetError()
{
    if (mError)
        mError->reset();
}

void zkGObject_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkGObject_OLD");
    if (!frame.isActive())
        return;
    if (mAppearance)
        mAppearance->dump(frame.getSubLevel(), frame.getPath());
    if (mState)
        mState->dump(frame.getSubLevel(), frame.getPath());
    if (mError)
        mError->dump(frame.getSubLevel(), frame.getPath());
}
