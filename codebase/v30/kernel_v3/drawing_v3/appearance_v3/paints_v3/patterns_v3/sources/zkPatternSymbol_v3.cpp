/*
 * Implements a pattern made of symbol items, spaced by gaps. The constructors all end in the one
 * that takes a vector of items, which also marks the cached results as out of date. Getters for a
 * single item go through getItem(), which checks the position first. Bounds and outline bounds are
 * worked out on the first request and then kept, so a const object still changes its mutable
 * members when it is queried.
 */
#include "zkPatternSymbol_v3.h"

#include "zkPaintConstants_v3.h"
#include "zkPaintIndexError_v3.h"
#include "zkPenConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkStrokeOutline_v3.h"

namespace zkGRAPH {

namespace {

// Turns a predefined index into items before the pattern itself exists, so a bad index throws with
// nothing half built. Index 0 gives an empty vector, and 1 to 5 give one item whose shape has the
// same number.
std::vector<zkPatternSymbolItem_v3> makePredefinedItems(unsigned long index,
                                                        zkFill_v3 const& fill,
                                                        zkStroke_v3 const& stroke)
{
    // Also stops a negative index: kUserDefined (-1) passed as unsigned long becomes a huge value
    // and fails this test.
    if (index >= zkPatternSymbol_v3::kNumOfPredefinedPatterns)
        zkThrowPaintIndex_v3(__LINE__, "zkPatternSymbol_v3", __FILE__, index,
                             zkPatternSymbol_v3::kNumOfPredefinedPatterns);
    std::vector<zkPatternSymbolItem_v3> items;
    for (unsigned long i = 0; i < zkPatternSymbol_v3::getPredefinedNumOfSymbolItems(index); ++i)
        items.emplace_back(index, fill, stroke);
    return items;
}

} // namespace

zkPatternSymbol_v3::zkPatternSymbol_v3(unsigned long index, zkSize2D const& gaps,
                                       zkFill_v3 const& fill, zkStroke_v3 const& stroke,
                                       long alignment, zkFill_v3 const& background,
                                       zkTransform2D const& transform,
                                       zkMetadata_v3 const& metadata)
    : zkPatternSymbol_v3(makePredefinedItems(index, fill, stroke), gaps, alignment, background,
                         transform, metadata)
{
    // The delegated constructor has stored kUserDefined, so the real index must be set afterwards.
    // The cast cannot lose anything, since makePredefinedItems() has let through only 0 to 5.
    mPatternIndex = static_cast<int32_t>(index);
}

// The other constructors delegate here directly or in steps, so a new member needs its starting
// value only in this list. The caches start with their flags set to true and hold no usable result
// until the first query.
zkPatternSymbol_v3::zkPatternSymbol_v3(std::vector<zkPatternSymbolItem_v3> const& items,
                                       zkSize2D const& gaps, long alignment,
                                       zkFill_v3 const& background,
                                       zkTransform2D const& transform,
                                       zkMetadata_v3 const& metadata)
    : zkPatternABC_v3(alignment, background, transform, metadata),
      mPatternIndex(kUserDefined),
      mItems(items),
      mGaps(gaps),
      mOwnMetadata(),
      mBounds(),
      mDoRecalcBounds(true),
      mOutlineBounds(),
      mDoRecalcOutlineBounds(true),
      mHasPaint(false),
      mDoRecalcHasPaint(true)
{
}

// Wraps the item in a vector of one; the pattern index stays kUserDefined even if the item was
// made from a predefined shape.
zkPatternSymbol_v3::zkPatternSymbol_v3(zkPatternSymbolItem_v3 const& item, zkSize2D const& gaps,
                                       long alignment, zkFill_v3 const& background,
                                       zkTransform2D const& transform,
                                       zkMetadata_v3 const& metadata)
    : zkPatternSymbol_v3(std::vector<zkPatternSymbolItem_v3>{item}, gaps, alignment, background,
                         transform, metadata)
{
}

// Starts from no items, zero gaps and alignment 0, so the object is complete before setUp() runs.
zkPatternSymbol_v3::zkPatternSymbol_v3(zkXMLNode const& node)
    : zkPatternSymbol_v3(std::vector<zkPatternSymbolItem_v3>(), zkSize2D(0.0, 0.0), 0,
                         zkFill_v3(), zkTransform2D(), zkMetadata_v3())
{
    setUp(node);
}

// Copies the cached rectangles together with their flags and the items they were computed from, so
// a copy need not compute them again.
zkPatternSymbol_v3::zkPatternSymbol_v3(zkPatternSymbol_v3 const& other) = default;

zkPatternSymbol_v3& zkPatternSymbol_v3::operator=(zkPatternSymbol_v3 const& other) = default;

zkPatternSymbol_v3::~zkPatternSymbol_v3() = default;

// The caller owns the new object and must delete it.
zkPatternSymbol_v3* zkPatternSymbol_v3::clone() const
{
    return new zkPatternSymbol_v3(*this);
}

long zkPatternSymbol_v3::getClassID() const
{
    return zkPaintConstants_v3::kPatternSymbol;
}

bool zkPatternSymbol_v3::hasPaint() const
{
    if (mDoRecalcHasPaint)
        calculateHasPaint();
    return mHasPaint;
}

void zkPatternSymbol_v3::calculateHasPaint() const
{
    mHasPaint = false;
    mDoRecalcHasPaint = false;
}

// Index 0 is the transparent pattern and has no items; the other predefined patterns consist of a
// single shape. An index of 6 or more throws.
unsigned long zkPatternSymbol_v3::getPredefinedNumOfSymbolItems(unsigned long index)
{
    if (index >= kNumOfPredefinedPatterns)
        zkThrowPaintIndex_v3(__LINE__, "getPredefinedNumOfSymbolItems", __FILE__, index,
                             kNumOfPredefinedPatterns);
    return index == 0 ? 0 : 1;
}

// The one place where an item position is checked. The caller passes its own name so that the
// error points to the getter that was asked, not to this helper. With no items, position 0 already
// throws.
zkPatternSymbolItem_v3 const& zkPatternSymbol_v3::getItem(unsigned long i,
                                                          char const* function) const
{
    if (i >= mItems.size())
        zkThrowPaintIndex_v3(__LINE__, function, __FILE__, i, mItems.size());
    return mItems[i];
}

// The reference points into mItems and is valid only as long as the pattern lives and is not
// assigned to.
zkPath2D const& zkPatternSymbol_v3::getSymbolPath(unsigned long i) const
{
    return getItem(i, "getSymbolPath").getSymbolPath();
}

zkFill_v3 const& zkPatternSymbol_v3::getFill(unsigned long i) const
{
    return getItem(i, "getFill").getFill();
}

zkStroke_v3 const& zkPatternSymbol_v3::getStroke(unsigned long i) const
{
    return getItem(i, "getStroke").getStroke();
}

// The flag is tested on each call, but the items are walked only once. Code that changes mItems
// must set this flag and the one for the outline bounds back to true, or both queries go on
// returning old rectangles.
zkRect2D const& zkPatternSymbol_v3::getBounds() const
{
    if (mDoRecalcBounds)
        calculateBounds();
    return mBounds;
}

zkRect2D const& zkPatternSymbol_v3::getOutlineBounds() const
{
    if (mDoRecalcOutlineBounds)
        calculateOutlineBounds();
    return mOutlineBounds;
}

// Merges the bare paths and leaves pen widths and gaps out. A pattern with only the predefined
// square spans 0 to 8 in both directions, so getSymbolWidth() gives 8. Without items the rectangle
// stays as reset() left it.
void zkPatternSymbol_v3::calculateBounds() const
{
    mBounds.reset();
    for (zkPatternSymbolItem_v3 const& item : mItems)
        mBounds.merge(item.getSymbolPath().getBounds());
    mDoRecalcBounds = false;
}

// An item whose stroke holds no pen has no outline to measure; asking it for pen
// essentials would throw from this query.
void zkPatternSymbol_v3::calculateOutlineBounds() const
{
    // Must come before the loop, because merge() only adds to what is there and a second
    // calculation would otherwise keep the old extent.
    mOutlineBounds.reset();
    for (zkPatternSymbolItem_v3 const& item : mItems) {
        zkStroke_v3 const& stroke = item.getStroke();
        if (stroke.getPen().getClassID() == zkPenConstants_v3::kUndefined)
            continue;
        zkStrokeOutline_v3 const outline(item.getSymbolPath(), stroke.getPenEssentials());
        // One path can yield several outlines, and the result has to enclose them all.
        for (unsigned long j = 0; j < outline.getNumOfOutlines(); ++j) {
            zkPath2D const& path = outline.getOutlinePath(j);
            // An empty outline covers no area, so its bounds must not take part in the merge.
            if (!path.isEmpty())
                mOutlineBounds.merge(path.getBounds());
        }
    }
    // Set only after the loop has finished: if measuring an outline throws, the flag stays true
    // and the next query calculates again.
    mDoRecalcOutlineBounds = false;
}

// The markup element carries nothing this pattern reads.
void zkPatternSymbol_v3::setUp(zkXMLNode const&) {}

zkString_v3 zkPatternSymbol_v3::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    // levels is the remaining depth. It drops by one for nested objects, so with 1 this class
    // writes its own variables while its members return empty strings.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tUInt", "kNumOfPredefinedPatterns",
                           static_cast<unsigned long>(kNumOfPredefinedPatterns));
        // Pairs names with values so that one loop writes the signed constants. A new pattern
        // constant appears in the output only if it is added to this table too.
        struct Named {
            char const* name;
            long value;
        } const constants[] = {
            {"kUserDefined", kUserDefined}, {"kTransparent", kTransparent},
            {"kBullet", kBullet},           {"kSquare", kSquare},
            {"kDiamond", kDiamond},         {"kTriangleDown", kTriangleDown},
            {"kTriangleUp", kTriangleUp},
        };
        for (Named const& c : constants)
            writer.addConstant(out, "tSInt", c.name, c.value);
    }
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        writer.addVariable(out, "tSInt", "mPatternIndex", static_cast<long>(mPatternIndex));
        out << mGaps.serialize(target, what, levels - 1, indent + 1, subPath);
        // Writes the cached rectangle as it stands and calculates nothing. The flag on the next
        // line tells whether the values are current: true means that they are not.
        out << mBounds.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "tBool", "mDoRecalcBounds", mDoRecalcBounds);
        out << mOutlineBounds.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "tBool", "mDoRecalcOutlineBounds", mDoRecalcOutlineBounds);
        writer.addVariable(out, "tBool", "mHasPaint", mHasPaint);
        writer.addVariable(out, "tBool", "mDoRecalcHasPaint", mDoRecalcHasPaint);
        for (zkPatternSymbolItem_v3 const& item : mItems)
            out << item.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mOwnMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
        // The base part comes last and is named explicitly, since a plain call to serialize()
        // would enter this method again.
        out << zkPatternABC_v3::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
