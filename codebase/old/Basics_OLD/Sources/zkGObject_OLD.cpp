#include "zkGObject_OLD.h"

#include <cmath>
#include <new>
#include <typeinfo>

#include "zkBasicStroke.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGObjectAppearance_OLD.h"
#include "zkGObjectState.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkSymbolArray.h"
#include "zkUserSettings.h"

namespace {
constexpr float kMinRotation = 0.0001745f;
}

zkGObject_OLD::zkGObject_OLD(const zkUserSettings* settings)
    : mClassName(kClassName), mUserSettings(settings), mAppearance(settings), mIndex(kUndefined)
{
}

zkGObject_OLD::~zkGObject_OLD() = default;

// Kinds that own more call this in their destructors; the record itself goes with the block
// of the parts made on first use.
void zkGObject_OLD::deleteError()
{
    if (mRarely)
        mRarely->error.reset();
}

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

zkGObject_OLD::Rarely::Rarely() = default;
zkGObject_OLD::Rarely::~Rarely() = default;

void zkGObject_OLD::dropSymbols()
{
    if (mRarely)
        mRarely->symbols.reset();
}

zkGObject_OLD::Rarely& zkGObject_OLD::rarely() const
{
    if (!mRarely)
        mRarely = std::make_unique<Rarely>();
    return *mRarely;
}

zkGObjectState* zkGObject_OLD::getState() const
{
    Rarely& made = rarely();
    if (!made.state)
        made.state = std::make_unique<zkGObjectState>();
    return made.state.get();
}

zkGObjectState const& zkGObject_OLD::stateToRead() const
{
    static zkGObjectState const kDefault;
    zkGObjectState const* state = madeState();
    return state ? *state : kDefault;
}

zkGObjectAppearance_OLD* zkGObject_OLD::getAppearance() const { return &mAppearance; }

zkSelectionKnobs* zkGObject_OLD::getSelectionKnobs() const
{
    Rarely& made = rarely();
    if (!made.knobs) {
        auto knobs = std::make_unique<zkSelectionKnobs>();
        initSelectionKnobs(*knobs);
        made.knobs = std::move(knobs);
    }
    return made.knobs.get();
}

void zkGObject_OLD::initSelectionKnobs(zkSelectionKnobs&) const {}

void zkGObject_OLD::setKnobsToBounds(const float* bounds, bool& follows)
{
    if (zkSelectionKnobs* knobs = madeKnobs())
        knobs->setRect(bounds);
    else
        follows = true;
}

void zkGObject_OLD::keepKnobsFollowing(bool follows) const
{
    if (follows && !madeKnobs())
        getSelectionKnobs();
}

void zkGObject_OLD::copyKnobsOf(const zkGObject_OLD& other, bool otherFollows, bool& follows)
{
    if (!madeKnobs() && !other.madeKnobs()) {
        follows = otherFollows;
        return;
    }
    setSelectionKnobs(other.getSelectionKnobs());
}

zkStroke_OLD* zkGObject_OLD::getBorderStroke() const
{
    return mAppearance.getBorderStroke();
}

zkPaint_OLD* zkGObject_OLD::getBorderPaint() const
{
    return mAppearance.getBorderPaint();
}

zkPaint_OLD* zkGObject_OLD::getFillPaint() const
{
    return mAppearance.getFillPaint();
}

zkStroke_OLD* zkGObject_OLD::getBorderStrokeToDraw() const
{
    return const_cast<zkStroke_OLD*>(mAppearance.getSharedBorderStroke());
}

zkPaint_OLD* zkGObject_OLD::getBorderPaintToDraw() const
{
    return const_cast<zkPaint_OLD*>(mAppearance.getSharedBorderPaint());
}

zkPaint_OLD* zkGObject_OLD::getFillPaintToDraw() const
{
    return const_cast<zkPaint_OLD*>(mAppearance.getSharedFillPaint());
}

zkShadow_OLD* zkGObject_OLD::getShadow() const
{
    return mAppearance.getShadow();
}

zkPaint_OLD* zkGObject_OLD::getShadowPaint() const
{
    return hasShadow() ? getShadow()->getPaint() : nullptr;
}

void zkGObject_OLD::setUp(const float*) {}

void zkGObject_OLD::setDefaults() { resetError(); }

bool zkGObject_OLD::hasStroke() const { return mAppearance.hasStroke(); }
bool zkGObject_OLD::hasBorder() const { return mAppearance.hasBorder(); }
bool zkGObject_OLD::hasFill() const { return mAppearance.hasFill(); }
bool zkGObject_OLD::hasShadow() const { return mAppearance.hasShadow(); }

long zkGObject_OLD::getIndex() const { return mIndex; }

bool zkGObject_OLD::getIsVisible() const { return stateToRead().getIsVisible(); }
bool zkGObject_OLD::getIsLocked() const { return stateToRead().getIsLocked(); }
bool zkGObject_OLD::getIsSelected() const { return stateToRead().getIsSelected(); }

bool zkGObject_OLD::isDimmed() const { return mAppearance.isDimmed(); }
bool zkGObject_OLD::isHilited() const { return mAppearance.isHilited(); }

short zkGObject_OLD::getStateFlag() const { return mAppearance.getStateFlag(); }

void zkGObject_OLD::setIndex(long index) { mIndex = static_cast<std::int32_t>(index); }

void zkGObject_OLD::setStateFlag(short flag)
{
    mAppearance.setStateFlag(flag);
}

void zkGObject_OLD::setIsVisible(bool visible)
{
    getState()->setIsVisible(visible);
}

void zkGObject_OLD::setIsLocked(bool locked)
{
    getState()->setIsLocked(locked);
}

void zkGObject_OLD::setIsSelected(bool selected)
{
    getState()->setIsSelected(selected);
}

void zkGObject_OLD::setUserSettings(const zkUserSettings* settings) { mUserSettings = settings; }

void zkGObject_OLD::setState(const zkGObjectState* state)
{
    getState()->set(state);
    isStateError();
}

void zkGObject_OLD::copyStateOf(const zkGObject_OLD& other)
{
    if (zkGObjectState const* state = other.madeState())
        setState(state);
    else if (mRarely)
        mRarely->state.reset();
}

void zkGObject_OLD::copyAppearanceError() { isAppearanceError(); }

// Every appearance operation that changes something is followed by the error copy, so
// callers see the appearance's errors in the object itself.
template <class Operation>
void zkGObject_OLD::changeAppearance(Operation operation)
{
    operation(mAppearance);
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

void zkGObject_OLD::setBorderStrokeCap(short cap)
{
    const zkStroke_OLD* shared = mAppearance.getSharedBorderStroke();
    if (!shared)
        return;
    if (typeid(*shared) != typeid(zkBasicStroke) || shared->isError()) {
        getBorderStroke()->setLineCap(cap);
        return;
    }
    zkBasicStroke changed(static_cast<const zkBasicStroke*>(shared));
    changed.setLineCap(cap);
    if (changed.getLineCap() != shared->getLineCap())
        setBorderStroke(&changed);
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
    getSelectionKnobs()->set(knobs);
}

bool zkGObject_OLD::isStateError()
{
    zkGObjectState const* state = madeState();
    if (!state || !state->isError())
        return false;
    setError(state->getError());
    return true;
}

bool zkGObject_OLD::isAppearanceError()
{
    if (!mAppearance.isError())
        return false;
    setError(mAppearance.getError());
    return true;
}

bool zkGObject_OLD::doRotate(float angle) const { return std::fabs(angle) > kMinRotation; }

zkError* zkGObject_OLD::getError() const { return rarely().error.get(); }
bool zkGObject_OLD::isError() const { return mRarely && mRarely->error.isError(); }

// A blank or missing error leaves a record not made yet unmade, and the block too.
void zkGObject_OLD::setError(const zkError* error)
{
    if (mRarely || (error != nullptr && !error->isBlank()))
        rarely().error.set(error);
}

void zkGObject_OLD::setError(short code)
{
    rarely().error->set(code);
}

void zkGObject_OLD::setError(short code, const std::wstring& location)
{
    rarely().error->set(code, location);
}

void zkGObject_OLD::setError(short code, const std::wstring& location, const std::wstring& detail)
{
    rarely().error->set(code, location, detail);
}

void zkGObject_OLD::setError(short code, short subCode)
{
    rarely().error->set(code, subCode);
}

void zkGObject_OLD::setError(short code, short subCode, const std::wstring& location)
{
    rarely().error->set(code, subCode, location);
}

void zkGObject_OLD::setError(short code, short subCode, const std::wstring& location,
                             const std::wstring& detail)
{
    rarely().error->set(code, subCode, location, detail);
}

void zkGObject_OLD::resetError() { deleteError(); }

std::unique_ptr<zkGObject_OLD> zkGObject_OLD::cloneShape() const { return nullptr; }

long zkGObject_OLD::getNumOfDrawnShapes() const { return 1; }

void zkGObject_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkGObject_OLD");
    if (!frame.isActive())
        return;
    mAppearance.dump(frame.getSubLevel(), frame.getPath());
    stateToRead().dump(frame.getSubLevel(), frame.getPath());
    if (mRarely)
        mRarely->error.dump(frame.getSubLevel(), frame.getPath());
    else
        zkErrorOnFirstUse().dump(frame.getSubLevel(), frame.getPath());
}
