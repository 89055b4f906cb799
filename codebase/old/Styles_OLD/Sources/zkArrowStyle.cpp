/*
 * Builds, copies and hands out the single line object that draws a series' arrow, and remembers
 * whether its colour came from a statement. Every new arrow goes through replaceArrow, which
 * leaves mArrow null when memory runs out, so the methods that work on the arrow test it first.
 * The constructors call failIfError last, after the steps that can record an error.
 */
#include "zkArrowStyle.h"

#include <new>

#include "zkArrowSymbol.h"
#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLine2D_OLD.h"
#include "zkPaint_OLD.h"
#include "zkStroke_OLD.h"

// Defined here because the header only forward-declares zkLine2D_OLD and so cannot use its
// constants.
const short zkArrowStyle::kDefaultLocation = zkLine2D_OLD::kArrowOnTheEnd;

zkArrowStyle::zkArrowStyle(const zkUserSettings* settings, long series)
    : mClassName(kClassName), mHasUserDefinedPaint(false)
{
    setUserSettings(settings);
    setSeriesIndex(series);
    // Must follow setUserSettings: the default line is built from getUserSettings().
    createArrow();
    failIfError();
}

zkArrowStyle::zkArrowStyle(zkAssign* statement) : mClassName(kClassName), mHasUserDefinedPaint(false)
{
    assign(statement);
    failIfError();
}

zkArrowStyle::zkArrowStyle(const zkArrowStyle* source)
    : mClassName(kClassName), mHasUserDefinedPaint(false)
{
    set(source);
    failIfError();
}

// Defaulted here, where zkLine2D_OLD is a complete type; unique_ptr needs that to delete it.
zkArrowStyle::~zkArrowStyle() = default;

template <class Make>
void zkArrowStyle::replaceArrow(Make make, const wchar_t* location)
{
    // The old arrow is destroyed before make runs, so make must not read from it. On bad_alloc
    // mArrow stays null and the error names the overload, as in "zkArrowStyle/createArrow/2".
    mArrow.reset();
    try {
        mArrow = make();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + location);
    }
}

void zkArrowStyle::createArrow()
{
    replaceArrow(
        [this] {
            auto arrow = std::make_unique<zkLine2D_OLD>(getUserSettings());
            arrow->addArrow(kDefaultLocation, zkArrowSymbol::kDefaultHeadLength,
                            zkArrowSymbol::kDefaultHeadWidth, zkArrowSymbol::kDefaultHeadInset,
                            zkArrowSymbol::kDefaultHeadIsHollow);
            return arrow;
        },
        L"/createArrow/1");
}

// The argument must not be this style's own arrow, which is gone before the copy is made.
void zkArrowStyle::createArrow(const zkLine2D_OLD* arrow)
{
    if (!arrow)
        return createArrow();
    replaceArrow([arrow] { return std::make_unique<zkLine2D_OLD>(arrow); }, L"/createArrow/2");
}

void zkArrowStyle::createArrow(zkAssign* statement)
{
    if (!statement)
        return createArrow();
    replaceArrow([statement] { return std::make_unique<zkLine2D_OLD>(statement); },
                 L"/createArrow/3");
}

void zkArrowStyle::set(const zkArrowStyle* source)
{
    if (!source)
        return createArrow();
    if (source == this)
        return;
    setSeriesIndex(source->getSeriesIndex());
    setItemIndices(source->getItemIndices());
    // A source whose arrow was deleted passes null here, so the copy gets the default arrow rather
    // than none.
    createArrow(source->mArrow.get());
    if (!isError())
        mHasUserDefinedPaint = source->mHasUserDefinedPaint;
}

// Argument 2, counting the series indices as 0, is the shaft colour.
void zkArrowStyle::assign(zkAssign* statement)
{
    createArrow(statement);
    // Written either way, so a statement with an empty colour also clears a flag set earlier.
    mHasUserDefinedPaint = !statement->isEmpty(2);
}

// Without an arrow the stroke is dropped, not kept for an arrow created later; setPaint does the
// same.
void zkArrowStyle::setStroke(const zkStroke_OLD* stroke)
{
    if (mArrow)
        mArrow->setBorderStroke(stroke);
}

void zkArrowStyle::setPaint(const zkPaint_OLD* paint)
{
    if (mArrow)
        mArrow->setBorderPaint(paint);
}

zkLine2D_OLD* zkArrowStyle::getArrow() const { return mArrow.get(); }
zkStroke_OLD* zkArrowStyle::getStroke() const { return mArrow ? mArrow->getBorderStroke() : nullptr; }
zkPaint_OLD* zkArrowStyle::getPaint() const { return mArrow ? mArrow->getBorderPaint() : nullptr; }

// A missing stroke or paint counts as invisible; the heads are not looked at.
bool zkArrowStyle::isVisible() const
{
    const zkStroke_OLD* stroke = getStroke();
    const zkPaint_OLD* paint = getPaint();
    return stroke && stroke->isVisible() && paint && !paint->isTransparent();
}

// The line adds heads to those it has; the style's heads are replaced instead.
void zkArrowStyle::setArrowHead(short location, float length, float width, float inset, bool hollow)
{
    if (!mArrow)
        return;
    mArrow->deleteSymbols();
    mArrow->addArrow(location, length, width, inset, hollow);
}

bool zkArrowStyle::getHasUserDefinedPaint() const { return mHasUserDefinedPaint; }
void zkArrowStyle::setHasUserDefinedPaint(bool flag) { mHasUserDefinedPaint = flag; }

// takePartError runs only if there is an arrow and it reports an error.
bool zkArrowStyle::isArrowError()
{
    return mArrow && mArrow->isError() && takePartError(mArrow->getError());
}

// Until an arrow is created again, the getters return null and isVisible is false.
void zkArrowStyle::deleteArrow() { mArrow.reset(); }

void zkArrowStyle::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Styles_OLD/Sources/zkArrowStyle");
    if (!frame.isActive())
        return;
    if (mArrow)
        mArrow->dump(frame.getSubLevel(), frame.getPath());
    zkStyle::dump(level, frame.getPath());
}
