/*
 * Holds a list of line families over the shared pattern base and turns each into a path of
 * segments covering a rectangle. The constructors all end in the one that takes a vector of items;
 * the predefined one first builds its items from an index, and the markup one starts with no
 * items. The per-family getters go through getItem, which checks the index. getHatchingPath reads
 * angle, phase and spacing through them, then limits the number of lines so that a tiny spacing
 * over a large area stays affordable.
 */
#include "zkPatternHatching_v3.h"

#include <algorithm>
#include <cmath>

#include "zkMath.h"
#include "zkPaintConstants_v3.h"
#include "zkPaintIndexError_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// Runs while the constructor's arguments are evaluated, so a bad index throws before any part of
// the hatching exists. Index 5, for example, gives two items with the same stroke and spacing 6.0,
// at angles 0.0 and kPi050.
std::vector<zkPatternHatchingItem_v3> makePredefinedItems(unsigned long index,
                                                          zkStroke_v3 const& stroke)
{
    if (index >= zkPatternHatching_v3::kNumOfPredefinedPatterns)
        zkThrowPaintIndex_v3(__LINE__, "zkPatternHatching_v3", __FILE__, index,
                             zkPatternHatching_v3::kNumOfPredefinedPatterns);
    std::vector<zkPatternHatchingItem_v3> items;
    for (unsigned long i = 0; i < zkPatternHatching_v3::getPredefinedNumOfHatchings(index); ++i)
        items.emplace_back(index, i, stroke);
    return items;
}

} // namespace

zkPatternHatching_v3::zkPatternHatching_v3(unsigned long index, zkStroke_v3 const& stroke,
                                           long alignment, zkFill_v3 const& background,
                                           zkTransform2D const& transform,
                                           zkMetadata_v3 const& metadata)
    : zkPatternHatching_v3(makePredefinedItems(index, stroke), alignment, background, transform,
                           metadata)
{
    // This must come after the delegated constructor, which has marked the pattern as
    // kUserDefined. The index has passed the range check in makePredefinedItems by now.
    mPatternIndex = static_cast<int32_t>(index);
}

// The metadata argument goes to the base class; mOwnMetadata starts empty and is filled by setUp.
// The recalculation flag starts true so that the first hasPaint call does not return an unset
// result.
zkPatternHatching_v3::zkPatternHatching_v3(std::vector<zkPatternHatchingItem_v3> const& items,
                                           long alignment, zkFill_v3 const& background,
                                           zkTransform2D const& transform,
                                           zkMetadata_v3 const& metadata)
    : zkPatternABC_v3(alignment, background, transform, metadata),
      mPatternIndex(kUserDefined),
      mItems(items),
      mOwnMetadata(),
      mHasPaint(false),
      mDoRecalcHasPaint(true)
{
}

zkPatternHatching_v3::zkPatternHatching_v3(zkPatternHatchingItem_v3 const& item, long alignment,
                                           zkFill_v3 const& background,
                                           zkTransform2D const& transform,
                                           zkMetadata_v3 const& metadata)
    : zkPatternHatching_v3(std::vector<zkPatternHatchingItem_v3>{item}, alignment, background,
                           transform, metadata)
{
}

zkPatternHatching_v3::zkPatternHatching_v3(zkXMLNode const& node)
    : zkPatternHatching_v3(std::vector<zkPatternHatchingItem_v3>(), 0, zkFill_v3(),
                           zkTransform2D(), zkMetadata_v3())
{
    setUp(node);
}

// The lines' ids name the hatching; no item is made from markup.
void zkPatternHatching_v3::setUp(zkXMLNode const& node)
{
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        // Other child elements are skipped, so they may stand between the lines without effect.
        if (child.getElementID() != zkXMLElement::kPatternHatchingLine)
            continue;
        zkXMLAttributes const& attributes = child.getAttributes();
        for (unsigned long j = 0; j < attributes.getNumOfAttributes(); ++j)
            if (attributes.getID(j) == zkXMLConstants::kAttrConstID)
                mOwnMetadata.set(zkDictionary_v3::kObject, zkMetadata_v3::kObjectName,
                                 attributes.getString(j));
    }
}

zkPatternHatching_v3::zkPatternHatching_v3(zkPatternHatching_v3 const& other) = default;

zkPatternHatching_v3& zkPatternHatching_v3::operator=(zkPatternHatching_v3 const& other) = default;

zkPatternHatching_v3::~zkPatternHatching_v3() = default;

// The caller owns the new object and must delete it.
zkPatternHatching_v3* zkPatternHatching_v3::clone() const
{
    return new zkPatternHatching_v3(*this);
}

long zkPatternHatching_v3::getClassID() const
{
    return zkPaintConstants_v3::kPatternHatching;
}

bool zkPatternHatching_v3::hasPaint() const
{
    // calculateHasPaint clears the flag, so later calls return the stored value. A copy takes over
    // both the value and the flag.
    if (mDoRecalcHasPaint)
        calculateHasPaint();
    return mHasPaint;
}

void zkPatternHatching_v3::calculateHasPaint() const
{
    mHasPaint = false;
    mDoRecalcHasPaint = false;
}

unsigned long zkPatternHatching_v3::getPredefinedNumOfHatchings(unsigned long index)
{
    if (index >= kNumOfPredefinedPatterns)
        zkThrowPaintIndex_v3(__LINE__, "getPredefinedNumOfHatchings", __FILE__, index,
                             kNumOfPredefinedPatterns);
    if (index == 0)
        return 0;
    // Indices 1 to 4 are a single family and the remaining ones a crossed pair, matching the item
    // numbers 0 and 1 that getPredefinedHatchingAngle tells apart.
    return index < 5 ? 1 : 2;
}

// The function name is passed in so that the error names the public getter that was called. With
// no items, every index throws. The reference points into mItems and lasts only as long as that
// vector is unchanged.
zkPatternHatchingItem_v3 const& zkPatternHatching_v3::getItem(unsigned long i,
                                                              char const* function) const
{
    if (i >= mItems.size())
        zkThrowPaintIndex_v3(__LINE__, function, __FILE__, i, mItems.size());
    return mItems[i];
}

zkStroke_v3 const& zkPatternHatching_v3::getStroke(unsigned long i) const
{
    return getItem(i, "getStroke").getStroke();
}

double zkPatternHatching_v3::getOffset(unsigned long i) const
{
    return getItem(i, "getOffset").getOffset();
}

double zkPatternHatching_v3::getOrigin(unsigned long i) const
{
    return getItem(i, "getOrigin").getOrigin();
}

double zkPatternHatching_v3::getAngle(unsigned long i) const
{
    return getItem(i, "getAngle").getAngle();
}

// Lines run along (c, s), and t measures position along the normal (-s, c). For a rectangle from
// (0, 0) to (100, 50), angle 0, spacing 6 and origin 0, t runs from 0 to 50 and lines fall at 0,
// 6, up to 48, nine in all. A bad index throws in getAngle before anything is built.
zkPath2D zkPatternHatching_v3::getHatchingPath(unsigned long i, zkRect2D const& rect) const
{
    double const angle = getAngle(i);
    double const origin = getOrigin(i);
    double d = getOffset(i);
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    double const s = std::sin(angle);
    double const c = std::cos(angle);
    double tMin = 0.0;
    double tMax = 0.0;
    bool first = true;
    for (zkPoint2D const& v : rect.getVertices()) {
        // Projecting the corners on the normal gives the range of t that the rectangle covers. The
        // first corner sets both limits, because the starting 0.0 may lie outside that range.
        double const t = c * v.y - s * v.x;
        tMin = first ? t : std::min(tMin, t);
        tMax = first ? t : std::max(tMax, t);
        first = false;
    }
    // The negated test also catches NaN, which a plain d < kMinOffset would let through. Zero and
    // negative spacings are raised as well.
    if (!(d >= zkPatternHatchingItem_v3::kMinOffset))
        d = zkPatternHatchingItem_v3::kMinOffset;
    // Extent of the rectangle along the line direction. A segment of this length, centred level
    // with the rectangle's middle, spans it at any angle.
    double const length = rect.getWidth() * std::fabs(c) + rect.getHeight() * std::fabs(s);
    // An infinite or NaN value would spoil the stepping below, so such input gives an empty path.
    if (!std::isfinite(tMin) || !std::isfinite(tMax) || !std::isfinite(origin) ||
        !std::isfinite(d) || !std::isfinite(length))
        return path;
    // Thinning keeps every n-th line of the family, so the lines stay on their phase grid.
    double const count = (tMax - tMin) / d;
    // With a count 2.5 times the limit, the spacing is tripled and every third line remains.
    if (count > kMaxNumOfLines)
        d *= zkMath::ceil(count / kMaxNumOfLines);
    // First grid position at or above tMin. With tMin 10, origin 2 and spacing 6, ceil(8 / 6) is
    // 2, so t starts at 14.
    double t = origin + zkMath::ceil((tMin - origin) / d) * d;
    zkPoint2D const half(c * length / 2.0, s * length / 2.0);
    // The rectangle's centre projects to the middle of the t range, so u is the signed distance
    // from it to the first line, and moving by u along the normal puts the segment's midpoint on
    // that line.
    double const u = t - (tMin + tMax) / 2.0;
    zkPoint2D const centre(rect.getMidX() - u * s, rect.getMidY() + u * c);
    zkPoint2D a = centre + half;
    zkPoint2D b = centre - half;
    zkPoint2D const step(-d * s, d * c);
    // Both end points and t must advance together, as t alone decides when to stop. A line exactly
    // at tMax is left out, while one at tMin is drawn, so a range of zero width gives no lines.
    while (tMax > t) {
        path.moveTo(a);
        path.lineTo(b);
        a += step;
        b += step;
        t += d;
    }
    return path;
}

zkString_v3 zkPatternHatching_v3::serialize(long target, long what, long levels, long indent,
                                            zkString_v3 const& path) const
{
    // Zero levels ends the descent with an empty string; items, metadata and the base part each
    // receive one level less.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tUInt", "kNumOfPredefinedPatterns",
                           static_cast<unsigned long>(kNumOfPredefinedPatterns));
        struct Named {
            char const* name;
            long value;
        } const constants[] = {
            {"kUserDefined", kUserDefined},         {"kTransparent", kTransparent},
            {"kHorizontal", kHorizontal},           {"kVertical", kVertical},
            {"kDiagonalUpward", kDiagonalUpward},   {"kDiagonalDownward", kDiagonalDownward},
            {"kCross", kCross},                     {"kCrossDiagonal", kCrossDiagonal},
        };
        for (Named const& c : constants)
            writer.addConstant(out, "tSInt", c.name, c.value);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mPatternIndex", static_cast<long>(mPatternIndex));
        // The stored result and its flag are written as they stand, without calling hasPaint, so
        // the output shows whether the value has been worked out yet.
        writer.addVariable(out, "tBool", "mHasPaint", mHasPaint);
        writer.addVariable(out, "tBool", "mDoRecalcHasPaint", mDoRecalcHasPaint);
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        for (zkPatternHatchingItem_v3 const& item : mItems)
            out << item.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mOwnMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
        out << zkPatternABC_v3::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
