#include "zkGObjectAppearance_OLD.h"

#include <new>
#include <typeinfo>

#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkColor.h"
#include "zkCombinedStroke.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkExceptionRuntime_v3.h"
#include "zkFunction.h"
#include "zkLinearGradient.h"
#include "zkRadialGradient.h"
#include "zkSettingsError_OLD.h"
#include "zkSettingsFrontEnd_OLD.h"
#include "zkShadow_OLD.h"
#include "zkTexturePaint_OLD.h"
#include "zkWaveStroke.h"

namespace {

std::wstring const& objectAppearanceClassName()
{
    static std::wstring const text(zkGObjectAppearance_OLD::kClassName);
    return text;
}

} // namespace

namespace {

// The arguments of a text style's shadow follow its colour at this distance.
constexpr long kTextShadowOffset = 7;
constexpr short kLinearKind = 1;
constexpr short kRadialKind = 2;
constexpr long kMinGradientItems = 5;

std::wstring runtimeMessage(const zkGRAPH::zkExceptionRuntime_v3& e)
{
    zkGRAPH::zkSettingsError_OLD const errorSettings;
    zkGRAPH::zkSettingsFrontEnd_OLD const frontEnd;
    return e.getErrorMessage(errorSettings, frontEnd).getWStringSTL();
}

} // namespace

zkGObjectAppearance_OLD::zkGObjectAppearance_OLD(const zkUserSettings* settings)
    : mClassName(objectAppearanceClassName()), mUserSettings(settings)
{
    createError();
    failIfError();
    setDefaults();
}

zkGObjectAppearance_OLD::zkGObjectAppearance_OLD(const zkGObjectAppearance_OLD* other)
    : mClassName(objectAppearanceClassName()), mUserSettings(nullptr)
{
    createError();
    failIfError();
    set(other);
    if (isError()) {
        zkConstructionFailure_OLD failure(&mError);
        mBorderStroke.reset();
        mBorderPaint.reset();
        mFillPaint.reset();
        mShadow.reset();
        throw failure;
    }
}

zkGObjectAppearance_OLD::~zkGObjectAppearance_OLD() = default;

void zkGObjectAppearance_OLD::createError()
{
    mError.reset();
}

void zkGObjectAppearance_OLD::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(&mError);
}

std::unique_ptr<zkStroke_OLD> zkGObjectAppearance_OLD::copyStroke(const zkStroke_OLD* stroke)
{
    if (!stroke)
        return nullptr;
    switch (stroke->getID()) {
    case zkStroke_OLD::kCombined:
        return std::make_unique<zkCombinedStroke>(static_cast<const zkCombinedStroke*>(stroke));
    case zkStroke_OLD::kWave:
        return std::make_unique<zkWaveStroke>(static_cast<const zkWaveStroke*>(stroke));
    default:
        // Nearly every stroke and paint of a chart is a plain one: its exact kind is told
        // without searching the class hierarchy.
        if (typeid(*stroke) == typeid(zkBasicStroke))
            return std::make_unique<zkBasicStroke>(static_cast<const zkBasicStroke*>(stroke));
        auto const* basic = dynamic_cast<const zkBasicStroke*>(stroke);
        return basic ? std::make_unique<zkBasicStroke>(basic) : std::make_unique<zkBasicStroke>();
    }
}

std::unique_ptr<zkPaint_OLD> zkGObjectAppearance_OLD::copyPaint(const zkPaint_OLD* paint)
{
    if (!paint)
        return nullptr;
    switch (paint->getID()) {
    case zkPaint_OLD::kLinearGradient:
        return std::make_unique<zkLinearGradient>(static_cast<const zkLinearGradient*>(paint));
    case zkPaint_OLD::kRadialGradient:
        return std::make_unique<zkRadialGradient>(static_cast<const zkRadialGradient*>(paint));
    case zkPaint_OLD::kTexture:
        return std::make_unique<zkTexturePaint_OLD>(static_cast<const zkTexturePaint_OLD*>(paint));
    default:
        if (typeid(*paint) == typeid(zkBasicPaint))
            return std::make_unique<zkBasicPaint>(static_cast<const zkBasicPaint*>(paint));
        auto const* basic = dynamic_cast<const zkBasicPaint*>(paint);
        return basic ? std::make_unique<zkBasicPaint>(basic) : std::make_unique<zkBasicPaint>();
    }
}

const zkUserSettings* zkGObjectAppearance_OLD::getUserSettings() const { return mUserSettings; }

bool zkGObjectAppearance_OLD::hasStroke() const { return mBorderStroke != nullptr; }
bool zkGObjectAppearance_OLD::hasBorder() const
{
    return mBorderPaint && !mBorderPaint->isTransparent();
}
bool zkGObjectAppearance_OLD::hasFill() const { return mFillPaint && !mFillPaint->isTransparent(); }
bool zkGObjectAppearance_OLD::hasShadow() const { return mShadow && mShadow->hasShadow(); }

zkStroke_OLD* zkGObjectAppearance_OLD::getBorderStroke() const { return mBorderStroke.get(); }
zkPaint_OLD* zkGObjectAppearance_OLD::getBorderPaint() const { return mBorderPaint.get(); }
zkPaint_OLD* zkGObjectAppearance_OLD::getFillPaint() const { return mFillPaint.get(); }
zkShadow_OLD* zkGObjectAppearance_OLD::getShadow() const { return mShadow.get(); }
zkPaint_OLD* zkGObjectAppearance_OLD::getShadowPaint() const
{
    return mShadow ? mShadow->getPaint() : nullptr;
}

short zkGObjectAppearance_OLD::getStateFlag() const
{
    if (mBorderStroke)
        return mBorderStroke->getStateFlag();
    if (mBorderPaint)
        return mBorderPaint->getStateFlag();
    if (mFillPaint)
        return mFillPaint->getStateFlag();
    if (mShadow)
        return mShadow->getStateFlag();
    return zkAppearance_OLD::kUndefined;
}

bool zkGObjectAppearance_OLD::isDimmed() const
{
    return getStateFlag() == zkAppearance_OLD::kDimmed;
}
bool zkGObjectAppearance_OLD::isHilited() const
{
    return getStateFlag() == zkAppearance_OLD::kHilited;
}

void zkGObjectAppearance_OLD::setStateFlag(short flag)
{
    if (mBorderStroke)
        mBorderStroke->setStateFlag(flag);
    if (mBorderPaint)
        mBorderPaint->setStateFlag(flag);
    if (mFillPaint)
        mFillPaint->setStateFlag(flag);
    if (mShadow)
        mShadow->setStateFlag(flag);
}

void zkGObjectAppearance_OLD::setDefaults()
{
    resetError();
    mBorderStroke.reset();
    mBorderPaint.reset();
    mFillPaint.reset();
    mShadow.reset();
}

void zkGObjectAppearance_OLD::set(const zkGObjectAppearance_OLD* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    mUserSettings = other->mUserSettings;
    setError(other->getError());
    if (isError())
        return;
    if (!setBorderStroke(other->getBorderStroke()) || !setBorderPaint(other->getBorderPaint()) ||
        !setFillPaint(other->getFillPaint()))
        return;
    setShadow(other->getShadow());
}

bool zkGObjectAppearance_OLD::copyPartError(const zkError* error, bool present)
{
    if (present && error && error->isError())
        setError(error);
    return !isError();
}

// Each part is freed before its replacement is made, so a failed allocation leaves the
// part absent.
template <class Part, class Make>
static bool replacePart(std::unique_ptr<Part>& part, Make make, zkGObjectAppearance_OLD& owner,
                        const wchar_t* location)
{
    part.reset();
    try {
        part = make();
    } catch (const std::bad_alloc& failure) {
        if (zkError* error = owner.getError())
            zkConstructionFailure_OLD::record(failure, *error,
                                              zkGObjectAppearance_OLD::kClassName + location);
        return false;
    }
    if (part && part->isError())
        owner.setError(part->getError());
    return !owner.isError();
}

bool zkGObjectAppearance_OLD::setBorderStroke()
{
    return replacePart(
        mBorderStroke, [] { return std::make_unique<zkBasicStroke>(); }, *this,
        L"/createBorderStroke/1");
}

bool zkGObjectAppearance_OLD::setBorderPaint()
{
    return replacePart(
        mBorderPaint, [] { return std::make_unique<zkBasicPaint>(); }, *this,
        L"/createBorderPaint/1");
}

bool zkGObjectAppearance_OLD::setFillPaint()
{
    return replacePart(
        mFillPaint, [] { return std::make_unique<zkBasicPaint>(); }, *this, L"/createFillPaint/1");
}

bool zkGObjectAppearance_OLD::setShadow()
{
    return replacePart(
        mShadow, [] { return std::make_unique<zkShadow_OLD>(); }, *this, L"/createShadow/1");
}

bool zkGObjectAppearance_OLD::setBorderStroke(const zkStroke_OLD* stroke)
{
    if (stroke == mBorderStroke.get() && stroke)
        return !isError();
    return replacePart(
        mBorderStroke, [stroke] { return copyStroke(stroke); }, *this, L"/createBorderStroke/2");
}

bool zkGObjectAppearance_OLD::setBorderPaint(const zkPaint_OLD* paint)
{
    if (paint == mBorderPaint.get() && paint)
        return !isError();
    return replacePart(
        mBorderPaint, [paint] { return copyPaint(paint); }, *this, L"/createBorderPaint/2");
}

bool zkGObjectAppearance_OLD::setFillPaint(const zkPaint_OLD* paint)
{
    if (paint == mFillPaint.get() && paint)
        return !isError();
    return replacePart(
        mFillPaint, [paint] { return copyPaint(paint); }, *this, L"/createFillPaint/2");
}

bool zkGObjectAppearance_OLD::setShadow(const zkShadow_OLD* shadow)
{
    if (shadow == mShadow.get() && shadow)
        return !isError();
    return replacePart(
        mShadow, [shadow] { return shadow ? std::make_unique<zkShadow_OLD>(shadow) : nullptr; },
        *this, L"/createShadow/2");
}

bool zkGObjectAppearance_OLD::setShadowPaint(const zkPaint_OLD* paint)
{
    if (!paint) {
        if (mShadow)
            mShadow->setPaint(nullptr);
        return copyPartError(mShadow ? mShadow->getError() : nullptr, mShadow != nullptr);
    }
    if (!mShadow && !setShadow())
        return false;
    mShadow->setPaint(paint);
    return copyPartError(mShadow->getError(), true);
}

void zkGObjectAppearance_OLD::assignBorderStroke(zkAssign* statement)
{
    if (!statement || statement->isEmpty(statement->getArgumentOffset()))
        return;
    if (mBorderStroke) {
        mBorderStroke->assign(statement);
        copyPartError(mBorderStroke->getError(), true);
        return;
    }
    replacePart(
        mBorderStroke, [statement] { return std::make_unique<zkBasicStroke>(statement); }, *this,
        L"/createBorderStroke/3");
}

bool zkGObjectAppearance_OLD::isPictureStatement(zkAssign* statement) const
{
    long const fn = statement->getFnIndex();
    return fn == zkFunction::kAddPicture || fn == zkFunction::kBackgroundPict ||
           fn == zkFunction::kChartBackgroundPict;
}

std::unique_ptr<zkPaint_OLD> zkGObjectAppearance_OLD::createPaint(zkAssign* statement, bool isFill)
{
    if (isFill && isPictureStatement(statement))
        return std::make_unique<zkTexturePaint_OLD>(statement);
    long const k = statement->getArgumentOffset();
    long const n = statement->getNumOfItems(k);
    if (n == 0 && statement->isEmpty(k + 1))
        return std::make_unique<zkBasicPaint>();
    if (n < kMinGradientItems)
        return std::make_unique<zkBasicPaint>(statement);
    switch (statement->getNthShort(k, 0)) {
    case kLinearKind:
        return std::make_unique<zkLinearGradient>(statement);
    case kRadialKind:
        return std::make_unique<zkRadialGradient>(statement);
    default:
        return std::make_unique<zkBasicPaint>();
    }
}

void zkGObjectAppearance_OLD::createBorderPaint(zkAssign* statement)
{
    mBorderPaint.reset();
    try {
        mBorderPaint = createPaint(statement, false);
    } catch (...) {
        mBorderPaint.reset();
        setError(zkError::kOutOfMemory, mClassName + L"/createBorderPaint/3");
        return;
    }
    copyPartError(mBorderPaint->getError(), true);
}

void zkGObjectAppearance_OLD::createFillPaint(zkAssign* statement)
{
    mFillPaint.reset();
    try {
        mFillPaint = createPaint(statement, true);
    } catch (const zkGRAPH::zkExceptionRuntime_v3& e) {
        mFillPaint.reset();
        mError.set(runtimeMessage(e));
        return;
    } catch (const std::bad_alloc& failure) {
        mFillPaint.reset();
        zkConstructionFailure_OLD::record(failure, mError, mClassName + L"/createFillPaint/3");
        return;
    }
    copyPartError(mFillPaint->getError(), true);
}

void zkGObjectAppearance_OLD::assignBorderPaint(zkAssign* statement)
{
    if (!statement)
        return;
    long const k = statement->getArgumentOffset();
    if (statement->isEmpty(k) && statement->isEmpty(k + 1))
        return;
    createBorderPaint(statement);
}

void zkGObjectAppearance_OLD::assignFillPaint(zkAssign* statement)
{
    if (!statement)
        return;
    long const k = statement->getArgumentOffset();
    if (!isPictureStatement(statement) && statement->isEmpty(k) && statement->isEmpty(k + 1))
        return;
    createFillPaint(statement);
}

void zkGObjectAppearance_OLD::assignShadow(zkAssign* statement)
{
    if (!statement)
        return;
    replacePart(
        mShadow, [statement] { return std::make_unique<zkShadow_OLD>(statement); }, *this,
        L"/createShadow/3");
}

void zkGObjectAppearance_OLD::assignTextPaint(zkAssign* statement)
{
    if (!statement || statement->isEmpty(statement->getArgumentOffset()))
        return;
    createFillPaint(statement);
    if (isError())
        return;
    statement->moveArgumentOffset(kTextShadowOffset);
    if (!statement->isEmpty(statement->getArgumentOffset())) {
        assignShadow(statement);
        setTextShadowFilter();
    }
    statement->moveArgumentOffset(-kTextShadowOffset);
}

// The filter colour takes the basic paint's alpha as a fraction of 255, so a
// translucent text shadow stays translucent for the filter-shadow devices.
void zkGObjectAppearance_OLD::setTextShadowFilter()
{
    if (!mShadow || !mFillPaint)
        return;
    zkGRAPH::zkColor color(0.0, 0.0, 0.0, 0.3333);
    const zkPaint_OLD* paint = mShadow->getPaint();
    if (paint && paint->getID() == zkPaint_OLD::kBasic) {
        auto const* basic = static_cast<const zkBasicPaint*>(paint);
        color = zkGRAPH::zkColor(static_cast<unsigned long>(basic->getRed()),
                                 static_cast<unsigned long>(basic->getGreen()),
                                 static_cast<unsigned long>(basic->getBlue()),
                                 basic->getAlpha() / 255.0);
    }
    mFillPaint->setShadow(color, zkGRAPH::zkPoint2D(mShadow->getXOffset(), mShadow->getYOffset()),
                          mShadow->getBlurRadius());
}

bool zkGObjectAppearance_OLD::isBorderStrokeError()
{
    return mBorderStroke && mBorderStroke->isError() &&
           !copyPartError(mBorderStroke->getError(), true);
}

bool zkGObjectAppearance_OLD::isBorderPaintError()
{
    return mBorderPaint && mBorderPaint->isError() &&
           !copyPartError(mBorderPaint->getError(), true);
}

bool zkGObjectAppearance_OLD::isFillPaintError()
{
    return mFillPaint && mFillPaint->isError() && !copyPartError(mFillPaint->getError(), true);
}

bool zkGObjectAppearance_OLD::isShadowError()
{
    return mShadow && mShadow->isError() && !copyPartError(mShadow->getError(), true);
}

zkError* zkGObjectAppearance_OLD::getError() const { return &mError; }
bool zkGObjectAppearance_OLD::isError() const { return mError.isError(); }

void zkGObjectAppearance_OLD::setError(const zkError* error)
{
    mError.set(error);
}

void zkGObjectAppearance_OLD::setError(short code)
{
    mError.set(code);
}

void zkGObjectAppearance_OLD::setError(short code, const std::wstring& location)
{
    mError.set(code, location);
}

void zkGObjectAppearance_OLD::setError(short code, const std::wstring& location,
                                       const std::wstring& detail)
{
    mError.set(code, location, detail);
}

void zkGObjectAppearance_OLD::setError(short code, short subCode)
{
    mError.set(code, subCode);
}

void zkGObjectAppearance_OLD::setError(short code, short subCode, const std::wstring& location)
{
    mError.set(code, subCode, location);
}

void zkGObjectAppearance_OLD::setError(short code, short subCode, const std::wstring& location,
                                       const std::wstring& detail)
{
    mError.set(code, subCode, location, detail);
}

void zkGObjectAppearance_OLD::resetError()
{
    mError.reset();
}

void zkGObjectAppearance_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkGObjectAppearance_OLD");
    if (!frame.isActive())
        return;
    if (mBorderStroke)
        mBorderStroke->dump(frame.getSubLevel(), frame.getPath());
    if (mBorderPaint)
        mBorderPaint->dump(frame.getSubLevel(), frame.getPath());
    if (mFillPaint)
        mFillPaint->dump(frame.getSubLevel(), frame.getPath());
    if (mShadow)
        mShadow->dump(frame.getSubLevel(), frame.getPath());
    mError.dump(frame.getSubLevel(), frame.getPath());
}
