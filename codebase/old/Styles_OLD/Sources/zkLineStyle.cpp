/*
 * Manages the stroke, paint and shape that make up a line style, each held by a unique_ptr and
 * exchanged as a whole. Creation goes through replace, which drops the old part, builds the new
 * one and records an out-of-memory error; only the paint read in assign takes another way. The set
 * methods copy a part by its kind, and the create methods fall back to a default when given null.
 * mHasUserDefinedPaint runs alongside the paint and tells a user's colour from the default of the
 * series.
 */
#include "zkLineStyle.h"

#include <new>

#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkCombinedStroke.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLineShape_OLD.h"
#include "zkLinearGradient.h"
#include "zkRadialGradient.h"
#include "zkTexturePaint_OLD.h"
#include "zkWaveStroke.h"

const short zkLineStyle::kDefaultLineShapeType = zkLineShape_OLD::kPoly;
const short zkLineStyle::kDefaultPatternIndex = zkBasicPaint::kNoPattern;

// Leaves stroke, paint and shape null; the constructors that delegate here fill them afterwards.
// The class name becomes the prefix of error locations.
zkLineStyle::zkLineStyle(const std::wstring& className)
    : mClassName(className), mHasUserDefinedPaint(false)
{
}

// Settings and series index come before createDefaults, because makeSeriesPaint chooses the paint
// by series index. Virtual calls made during construction stop at this class, so a derived class's
// overrides do not shape these defaults.
zkLineStyle::zkLineStyle(const zkUserSettings* settings, long series) : zkLineStyle(kClassName)
{
    setUserSettings(settings);
    setSeriesIndex(series);
    createDefaults();
    failIfError();
}

zkLineStyle::zkLineStyle(const zkUserSettings* settings) : zkLineStyle(kClassName)
{
    setUserSettings(settings);
    createDefaults();
    failIfError();
}

zkLineStyle::zkLineStyle(zkAssign* statement) : zkLineStyle(kClassName)
{
    setUserSettings(statement->getUserSettings());
    assign(statement);
    failIfError();
}

zkLineStyle::zkLineStyle(const zkLineStyle* source) : zkLineStyle(kClassName)
{
    set(source);
    failIfError();
}

zkLineStyle::~zkLineStyle() = default;

// Stops at the first failure, so later parts may be left as they were.
void zkLineStyle::createDefaults()
{
    createBasicStroke();
    if (!isError())
        createBasicPaint();
    if (!isError())
        createShape();
}

// Drops the old part before make runs, so make must not read from it; that is why setStroke,
// setPaint and setShape return early when handed the part already held. After a failed allocation
// the part is null and the error names the location.
template <class Part, class Make>
void zkLineStyle::replace(std::unique_ptr<Part>& part, Make make, const wchar_t* location)
{
    part.reset();
    try {
        part = make();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + location);
    }
}

std::unique_ptr<zkPaint_OLD> zkLineStyle::makeSeriesPaint(short pattern) const
{
    return makeDefaultPaint(getSeriesIndex(), kNumOfDefaultStyles, pattern);
}

std::unique_ptr<zkBasicStroke> zkLineStyle::makeDefaultStroke() const
{
    return std::make_unique<zkBasicStroke>(kDefaultLineWidth);
}

// Does nothing here. createBasicStroke(zkAssign*) calls it once a stroke has been read, as the
// place for adjustments to mStroke.
void zkLineStyle::finishStatementStroke() {}

// Tells assign whether the statement has a shape argument ahead of the stroke. A wrong answer
// shifts the stroke and colour reads by one argument.
bool zkLineStyle::readsShape(long fnIndex) const
{
    return fnIndex == zkFunction::kLineStyle || fnIndex == zkFunction::kMovingAverageLineStyle;
}

short zkLineStyle::getDefaultShapeType() const { return kDefaultLineShapeType; }
short zkLineStyle::getDefaultPatternIndex() const { return kDefaultPatternIndex; }

void zkLineStyle::set(const zkLineStyle* source)
{
    if (!source) {
        // The series index is kept, so the default paint is still that of this style's series.
        createDefaults();
        mHasUserDefinedPaint = false;
        return;
    }
    if (source == this)
        return;
    setSeriesIndex(source->getSeriesIndex());
    setItemIndices(source->getItemIndices());
    setStroke(source->getStroke());
    if (!isError())
        setPaint(source->getPaint());
    if (!isError())
        setShape(source->getShape());
    // Must come after setPaint, whose copying operations set the flag to true; otherwise a copied
    // default paint would count as the user's own.
    if (!isError())
        mHasUserDefinedPaint = source->mHasUserDefinedPaint;
}

// Line shape (for the statements that carry one), stroke, then colour and pattern.
void zkLineStyle::assign(zkAssign* statement)
{
    // Reading the shape leaves the offset alone, so it is moved by hand. From offset 3 the shape
    // is read at 3 and the stroke at 4; without a shape argument the stroke is read at 3 and the
    // shape takes its default.
    if (readsShape(statement->getFnIndex())) {
        createShape(statement);
        statement->moveArgumentOffset(1);
    } else {
        createShape();
    }
    createBasicStroke(statement);
    statement->moveArgumentOffset(1);
    long const colour = statement->getArgumentOffset();
    // Passed to readPaint with the paint maker for this series, and read back below to decide
    // about the flag.
    bool fromStatement = false;
    mPaint.reset();
    mPaint = readPaint(
        statement, colour, [this](short pattern) { return makeSeriesPaint(pattern); },
        getDefaultPatternIndex(), mClassName, fromStatement);
    // The flag is only ever raised here: a statement that supplies no paint does not clear an
    // earlier true.
    if (fromStatement)
        mHasUserDefinedPaint = true;
}

// Copies the stroke according to its ID. The casts rely on getID matching the real class, and the
// default branch takes any other ID for a zkBasicStroke, so a new kind of stroke needs its own
// case.
void zkLineStyle::setStroke(const zkStroke_OLD* stroke)
{
    if (!stroke)
        return createBasicStroke();
    if (stroke == mStroke.get())
        return;
    switch (stroke->getID()) {
    case zkStroke_OLD::kWave:
        return createWaveStroke(static_cast<const zkWaveStroke*>(stroke));
    case zkStroke_OLD::kCombined:
        return createCombinedStroke(static_cast<const zkCombinedStroke*>(stroke));
    default:
        return createBasicStroke(static_cast<const zkBasicStroke*>(stroke));
    }
}

// Works like setStroke: null gives the default paint, the paint already held is left alone, and an
// ID without a case is cast to zkBasicPaint.
void zkLineStyle::setPaint(const zkPaint_OLD* paint)
{
    if (!paint)
        return createBasicPaint();
    if (paint == mPaint.get())
        return;
    switch (paint->getID()) {
    case zkPaint_OLD::kLinearGradient:
        return createLinearGradient(static_cast<const zkLinearGradient*>(paint));
    case zkPaint_OLD::kRadialGradient:
        return createRadialGradient(static_cast<const zkRadialGradient*>(paint));
    case zkPaint_OLD::kTexture:
        return createTexturePaint(static_cast<const zkTexturePaint_OLD*>(paint));
    default:
        return createBasicPaint(static_cast<const zkBasicPaint*>(paint));
    }
}

void zkLineStyle::setShape(const zkLineShape_OLD* shape)
{
    // The second test matters when both pointers are null: they compare equal, yet a default shape
    // still has to be made.
    if (shape != mShape.get() || !shape)
        createShape(shape);
}

zkStroke_OLD* zkLineStyle::getStroke() const { return mStroke.get(); }
zkPaint_OLD* zkLineStyle::getPaint() const { return mPaint.get(); }
zkLineShape_OLD* zkLineStyle::getShape() const { return mShape.get(); }

// Without a shape the default type decides alone. Otherwise the line needs a type other than
// kNone, a visible stroke and a paint that is not transparent; a missing stroke or paint makes it
// invisible.
bool zkLineStyle::isVisible() const
{
    if (!mShape)
        return getDefaultShapeType() != zkLineShape_OLD::kNone;
    return mShape->getType() != zkLineShape_OLD::kNone && mStroke && mStroke->isVisible() &&
           mPaint && !mPaint->isTransparent();
}

// A missing stroke counts as width 0.
float zkLineStyle::getLineWidth() const { return mStroke ? mStroke->getLineWidth() : 0.0f; }

short zkLineStyle::getLineShapeType() const
{
    return mShape ? mShape->getType() : getDefaultShapeType();
}

bool zkLineStyle::getHasUserDefinedPaint() const { return mHasUserDefinedPaint; }
void zkLineStyle::setHasUserDefinedPaint(bool flag) { mHasUserDefinedPaint = flag; }

void zkLineStyle::createBasicStroke()
{
    replace(mStroke, [this] { return makeDefaultStroke(); }, L"/createBasicStroke/1");
}

void zkLineStyle::createBasicStroke(const zkBasicStroke* stroke)
{
    if (!stroke)
        return createBasicStroke();
    replace(mStroke, [stroke] { return std::make_unique<zkBasicStroke>(stroke); },
            L"/createBasicStroke/2");
}

void zkLineStyle::createBasicStroke(zkAssign* statement)
{
    if (!statement)
        return createBasicStroke();
    replace(mStroke, [statement] { return std::make_unique<zkBasicStroke>(statement); },
            L"/createBasicStroke/3");
    // Skipped after a failed allocation, when there is no stroke to finish.
    if (mStroke)
        finishStatementStroke();
}

// Null gives the default basic stroke, not a default wave; the other wave and combined variants do
// the same.
void zkLineStyle::createWaveStroke(const zkWaveStroke* stroke)
{
    if (!stroke)
        return createBasicStroke();
    replace(mStroke, [stroke] { return std::make_unique<zkWaveStroke>(stroke); },
            L"/createWaveStroke/1");
}

void zkLineStyle::createWaveStroke(zkAssign* statement)
{
    if (!statement)
        return createBasicStroke();
    replace(mStroke, [statement] { return std::make_unique<zkWaveStroke>(statement); },
            L"/createWaveStroke/2");
}

void zkLineStyle::createCombinedStroke(const zkCombinedStroke* stroke)
{
    if (!stroke)
        return createBasicStroke();
    replace(mStroke, [stroke] { return std::make_unique<zkCombinedStroke>(stroke); },
            L"/createCombinedStroke/1");
}

void zkLineStyle::createCombinedStroke(zkAssign* statement)
{
    if (!statement)
        return createBasicStroke();
    replace(mStroke, [statement] { return std::make_unique<zkCombinedStroke>(statement); },
            L"/createCombinedStroke/2");
}

void zkLineStyle::createShape()
{
    replace(mShape, [this] { return std::make_unique<zkLineShape_OLD>(getDefaultShapeType()); },
            L"/createShape/1");
}

void zkLineStyle::createShape(const zkLineShape_OLD* shape)
{
    if (!shape)
        return createShape();
    replace(mShape, [shape] { return std::make_unique<zkLineShape_OLD>(shape); },
            L"/createShape/2");
}

void zkLineStyle::createShape(zkAssign* statement)
{
    if (!statement)
        return createShape();
    replace(mShape, [statement] { return std::make_unique<zkLineShape_OLD>(statement); },
            L"/createShape/3");
}

// This and the next overload make a default paint of the series and leave mHasUserDefinedPaint as
// it was.
void zkLineStyle::createBasicPaint()
{
    replace(mPaint, [this] { return makeSeriesPaint(getDefaultPatternIndex()); },
            L"/createBasicPaint/1");
}

void zkLineStyle::createBasicPaint(short pattern)
{
    replace(mPaint, [this, pattern] { return makeSeriesPaint(pattern); }, L"/createBasicPaint/2");
}

// The copying and reading paint operations give the style a colour of the user's own.
#define ZK_USER_PAINT(Operation, Kind, Arg, Location)                                            \
    void zkLineStyle::Operation(Arg source)                                                      \
    {                                                                                            \
        if (!source)                                                                             \
            return createBasicPaint();                                                           \
        replace(mPaint, [source] { return std::make_unique<Kind>(source); }, Location);         \
        if (mPaint)                                                                              \
            mHasUserDefinedPaint = true;                                                         \
    }

// Each line defines one overload, chosen by whether the source is a paint to copy or a statement
// to read. Null falls back to the default paint without raising the flag, and the flag is raised
// only if the new paint was really made. The number at the end of the location tells which
// overload failed.
ZK_USER_PAINT(createBasicPaint, zkBasicPaint, const zkBasicPaint*, L"/createBasicPaint/3")
ZK_USER_PAINT(createBasicPaint, zkBasicPaint, zkAssign*, L"/createBasicPaint/4")
ZK_USER_PAINT(createLinearGradient, zkLinearGradient, const zkLinearGradient*,
              L"/createLinearGradient/1")
ZK_USER_PAINT(createLinearGradient, zkLinearGradient, zkAssign*, L"/createLinearGradient/2")
ZK_USER_PAINT(createRadialGradient, zkRadialGradient, const zkRadialGradient*,
              L"/createRadialGradient/1")
ZK_USER_PAINT(createRadialGradient, zkRadialGradient, zkAssign*, L"/createRadialGradient/2")
ZK_USER_PAINT(createTexturePaint, zkTexturePaint_OLD, const zkTexturePaint_OLD*,
              L"/createTexturePaint/1")
ZK_USER_PAINT(createTexturePaint, zkTexturePaint_OLD, zkAssign*, L"/createTexturePaint/2")
#undef ZK_USER_PAINT

void zkLineStyle::deleteStroke() { mStroke.reset(); }
// Removes the paint but not mHasUserDefinedPaint. getPaint returns null until a new paint is made.
void zkLineStyle::deletePaint() { mPaint.reset(); }
void zkLineStyle::deleteShape() { mShape.reset(); }

void zkLineStyle::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Styles_OLD/Sources/zkLineStyle");
    if (!frame.isActive())
        return;
    // Parts may be null after a delete method or a failed allocation, so each is tested before it
    // is dumped one level down.
    if (mStroke)
        mStroke->dump(frame.getSubLevel(), frame.getPath());
    if (mPaint)
        mPaint->dump(frame.getSubLevel(), frame.getPath());
    if (mShape)
        mShape->dump(frame.getSubLevel(), frame.getPath());
    // The base class writes its own fields at the same level, under this object's path.
    zkStyle::dump(level, frame.getPath());
}
