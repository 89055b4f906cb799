/*
 * Keeps a shadow made of an owned paint, two offsets and a blur radius, and mirrors the offsets,
 * blur and a colour into the drop-shadow record of that paint. Constructors run init() first, so
 * that an error object exists before anything can fail, and then fill the shadow through
 * setDefaults(), set(), setPaint() or assign(). set() and assign() rebuild from setDefaults(),
 * which clears earlier errors, and the changes to paint, offsets and blur finish in setV4Shadow()
 * unless an error stops them. Constructors ending in failIfError() turn a recorded failure into an
 * exception, while the one reading a statement leaves it to be polled.
 */
#include "zkShadow_OLD.h"

#include <new>

#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGObjectAppearance_OLD.h"
#include "zkLinearGradient.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkRadialGradient.h"

zkShadow_OLD::zkShadow_OLD() : mClassName(kClassName)
{
    init();
    setDefaults();
    failIfError();
}

zkShadow_OLD::zkShadow_OLD(const zkPaint_OLD* paint) : mClassName(kClassName)
{
    init();
    setDefaults();
    setPaint(paint);
    failIfError();
}

zkShadow_OLD::zkShadow_OLD(const zkPaint_OLD* paint, float x, float y) : mClassName(kClassName)
{
    // set() starts with setDefaults() itself, so this constructor needs no call of its own.
    init();
    set(paint, x, y);
    failIfError();
}

zkShadow_OLD::zkShadow_OLD(const zkPaint_OLD* paint, float x, float y, float blur)
    : mClassName(kClassName)
{
    init();
    set(paint, x, y, blur);
    failIfError();
}

zkShadow_OLD::zkShadow_OLD(const zkShadow_OLD* other) : mClassName(kClassName)
{
    init();
    set(other);
    failIfError();
}

// What reading the statement records stays in the shadow for its creator to poll.
zkShadow_OLD::zkShadow_OLD(zkAssign* statement) : mClassName(kClassName)
{
    init();
    // Tests the pointer and not isError(): without an error object, nothing found while reading
    // the statement could be recorded, so construction stops here.
    if (!mError)
        throw zkConstructionFailure_OLD(nullptr);
    assign(statement);
}

// Defined here, where zkError and zkPaint_OLD can be complete types; the header only declares
// them, and unique_ptr needs the full type to delete its object.
zkShadow_OLD::~zkShadow_OLD() = default;

void zkShadow_OLD::init()
{
    mXOffset = kDefaultOffset;
    mYOffset = kDefaultOffset;
    mBlurRadius = kDefaultBlurRadius;
    // Running out of memory here is not thrown on: mError stays null, which isError() reports as
    // an error.
    try {
        mError = std::make_unique<zkError>();
    } catch (const std::bad_alloc&) {
    }
}

void zkShadow_OLD::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(mError.get());
}

void zkShadow_OLD::createDefaultPaint()
{
    // The old paint goes first, so a failed allocation leaves the shadow with no paint. The other
    // methods therefore test mPaint before using it.
    mPaint.reset();
    try {
        mPaint = std::make_unique<zkBasicPaint>(kDefaultColor[0], kDefaultColor[1],
                                                kDefaultColor[2], kDefaultColor[3]);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createPaint/1");
    }
}

// The shadow keeps ownership. The pointer dies when the paint is replaced, which setDefaults()
// does too, and changes made through it do not refresh the drop-shadow record.
zkPaint_OLD* zkShadow_OLD::getPaint() const { return mPaint.get(); }
bool zkShadow_OLD::hasShadow() const { return mPaint && !mPaint->isTransparent(); }
float zkShadow_OLD::getXOffset() const { return mXOffset; }
float zkShadow_OLD::getYOffset() const { return mYOffset; }

void zkShadow_OLD::getOffsets(float* out) const
{
    out[0] = mXOffset;
    out[1] = mYOffset;
}

float zkShadow_OLD::getBlurRadius() const { return mBlurRadius; }
bool zkShadow_OLD::isDimmed() const { return mPaint && mPaint->isDimmed(); }
bool zkShadow_OLD::isHilited() const { return mPaint && mPaint->isHilited(); }
// The flag lives in the paint, so a shadow without one reports 0 and setStateFlag() drops the
// value.
short zkShadow_OLD::getStateFlag() const { return mPaint ? mPaint->getStateFlag() : 0; }

void zkShadow_OLD::setStateFlag(short flag)
{
    if (mPaint)
        mPaint->setStateFlag(flag);
}

void zkShadow_OLD::setDefaults()
{
    // Errors are cleared before the paint is built, so that a failure in createDefaultPaint() is
    // the one that remains.
    resetError();
    mXOffset = kDefaultOffset;
    mYOffset = kDefaultOffset;
    mBlurRadius = kDefaultBlurRadius;
    createDefaultPaint();
    if (!isError())
        setV4Shadow();
}

void zkShadow_OLD::set(const zkShadow_OLD* other)
{
    // Without this test, setDefaults() would wipe the very values that are about to be copied.
    if (other == this)
        return;
    setDefaults();
    if (!other)
        return;
    // Takes over the error state of the source; if that leaves an error here, the shadow stays at
    // the defaults set above.
    setError(other->getError());
    if (isError())
        return;
    setPaint(other->getPaint());
    if (isError())
        return;
    mXOffset = other->mXOffset;
    mYOffset = other->mYOffset;
    mBlurRadius = other->mBlurRadius;
    // Needed although setPaint() has already written the record, because at that time the offsets
    // and blur were still the defaults.
    setV4Shadow();
}

void zkShadow_OLD::set(const zkPaint_OLD* paint, float x, float y)
{
    setDefaults();
    setPaint(paint);
    // After a failed paint copy the offsets stay at 3, 3 and the given x and y are ignored.
    if (isError())
        return;
    mXOffset = x;
    mYOffset = y;
    setV4Shadow();
}

void zkShadow_OLD::set(const zkPaint_OLD* paint, float x, float y, float blur)
{
    setDefaults();
    setPaint(paint);
    if (isError())
        return;
    mXOffset = x;
    mYOffset = y;
    mBlurRadius = blur;
    setV4Shadow();
}

void zkShadow_OLD::setPaint(const zkPaint_OLD* paint)
{
    if (!paint) {
        // A null paint asks for the default colour, not for a shadow without paint.
        createDefaultPaint();
    } else if (paint != mPaint.get()) {
        // Passing the shadow's own paint skips this branch; otherwise the reset would destroy the
        // source before it is copied.
        mPaint.reset();
        try {
            mPaint = zkGObjectAppearance_OLD::copyPaint(paint);
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mClassName + L"/createPaint/2");
        }
    }
    if (!isError())
        setV4Shadow();
}

void zkShadow_OLD::setXOffset(float x)
{
    mXOffset = x;
    setV4Shadow();
}

void zkShadow_OLD::setYOffset(float y)
{
    mYOffset = y;
    setV4Shadow();
}

void zkShadow_OLD::setOffsets(float both) { setOffsets(both, both); }

void zkShadow_OLD::setOffsets(float x, float y)
{
    mXOffset = x;
    mYOffset = y;
    setV4Shadow();
}

// Reads two consecutive floats, x then y; xy must not be null.
void zkShadow_OLD::setOffsets(const float* xy) { setOffsets(xy[0], xy[1]); }

void zkShadow_OLD::setBlurRadius(float radius)
{
    mBlurRadius = radius;
    setV4Shadow();
}

void zkShadow_OLD::assign(zkAssign* statement)
{
    setDefaults();
    if (!statement)
        return;
    // Item k holds the offsets with an optional blur, item k + 1 the colours. A missing or empty
    // list keeps the defaults.
    long const k = statement->getArgumentOffset();
    long const numOfOffsets = statement->getNumOfItems(k);
    long const numOfColors = statement->getNumOfItems(k + 1);
    // A single number serves both directions: {5} gives offsets 5, 5 with blur 2, {5, 1} gives 5,
    // 1 with blur 2, and {5, 1, 4} also sets the blur to 4.
    if (numOfOffsets == 1) {
        mXOffset = mYOffset = statement->getNthFloat(k, 0);
    } else if (numOfOffsets >= 2) {
        mXOffset = statement->getNthFloat(k, 0);
        mYOffset = statement->getNthFloat(k, 1);
        if (numOfOffsets >= 3)
            mBlurRadius = statement->getNthFloat(k, 2);
    }
    if (numOfColors > 0) {
        // createPaintFromStatement() reads at the current argument offset, so it is moved to the
        // colour list and then put back for whoever uses the statement next.
        statement->moveArgumentOffset(1);
        createPaintFromStatement(statement);
        statement->moveArgumentOffset(-1);
    }
    setV4Shadow();
}

void zkShadow_OLD::createPaintFromStatement(zkAssign* statement)
{
    long const k = statement->getArgumentOffset();
    long const n = statement->getNumOfItems(k);
    // Fewer than five items make a basic paint. From five on, the first item picks the gradient: 1
    // linear, 2 radial. Six items starting with 7 match neither, and the paint from setDefaults()
    // stays.
    short const kind = n >= 5 ? statement->getNthShort(k, 0) : 0;
    if (n >= 5 && kind != 1 && kind != 2)
        return;
    const wchar_t* location = n < 5       ? L"/createBasicPaint/1"
                              : kind == 1 ? L"/createLinearGradient/1"
                                          : L"/createRadialGradient/1";
    mPaint.reset();
    try {
        if (n < 5)
            mPaint = std::make_unique<zkBasicPaint>(statement);
        else if (kind == 1)
            mPaint = std::make_unique<zkLinearGradient>(statement);
        else
            mPaint = std::make_unique<zkRadialGradient>(statement);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + location);
        return;
    }
    // A paint can be built and still have failed to read its values; its error is passed up so
    // that polling the shadow is enough.
    if (mPaint->isError())
        setError(mPaint->getError());
}

// The filter colour takes the basic paint's alpha as a fraction of 255, so a
// translucent shadow stays translucent for the filter-shadow devices.
void zkShadow_OLD::setV4Shadow()
{
    if (!mPaint)
        return;
    // Paints other than basic ones have no single colour to take over, so their record gets black
    // with 0.3333 as its last component.
    zkGRAPH::zkColor color(0.0, 0.0, 0.0, 0.3333);
    if (mPaint->getID() == zkPaint_OLD::kBasic) {
        // The ID test above is what justifies this unchecked cast. An alpha of 51 becomes 51 /
        // 255.0 = 0.2.
        auto const* basic = static_cast<const zkBasicPaint*>(mPaint.get());
        color = zkGRAPH::zkColor(static_cast<unsigned long>(basic->getRed()),
                                 static_cast<unsigned long>(basic->getGreen()),
                                 static_cast<unsigned long>(basic->getBlue()),
                                 basic->getAlpha() / 255.0);
    }
    mPaint->setShadow(color, zkGRAPH::zkPoint2D(mXOffset, mYOffset), mBlurRadius);
}

zkError* zkShadow_OLD::getError() const { return mError.get(); }
// A missing error object counts as an error, so a shadow whose init() ran out of memory keeps
// reporting failure even after resetError().
bool zkShadow_OLD::isError() const { return !mError || mError->isError(); }

void zkShadow_OLD::setError(const zkError* error)
{
    // With no error object the details are dropped, but isError() is true already. The overloads
    // below behave alike.
    if (mError)
        mError->set(error);
}

void zkShadow_OLD::setError(short code)
{
    if (mError)
        mError->set(code);
}

void zkShadow_OLD::setError(short code, const std::wstring& location)
{
    if (mError)
        mError->set(code, location);
}

void zkShadow_OLD::setError(short code, const std::wstring& location, const std::wstring& detail)
{
    if (mError)
        mError->set(code, location, detail);
}

void zkShadow_OLD::setError(short code, short subCode)
{
    if (mError)
        mError->set(code, subCode);
}

void zkShadow_OLD::setError(short code, short subCode, const std::wstring& location)
{
    if (mError)
        mError->set(code, subCode, location);
}

void zkShadow_OLD::setError(short code, short subCode, const std::wstring& location,
                            const std::wstring& detail)
{
    if (mError)
        mError->set(code, subCode, location, detail);
}

void zkShadow_OLD::resetError()
{
    if (mError)
        mError->reset();
}

void zkShadow_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkShadow_OLD");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"float xOffset,yOffset: "), mXOffset, mYOffset);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float blurRadius: "), mBlurRadius);
    if (mPaint)
        mPaint->dump(frame.getSubLevel(), frame.getPath());
    if (mError)
        mError->dump(frame.getSubLevel(), frame.getPath());
}
