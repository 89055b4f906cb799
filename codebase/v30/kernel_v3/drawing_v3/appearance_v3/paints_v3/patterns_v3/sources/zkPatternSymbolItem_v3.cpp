/*
 * Builds one shape of a symbol: a path with the fill and stroke that belong to it. The path is
 * either given by the caller or drawn from a small table of shapes, all fitted into a box of 8 by
 * 8 units. An item is a plain value that copies its three members and writes them out in the order
 * path, fill, stroke.
 */
#include "zkPatternSymbolItem_v3.h"

#include <vector>

#include "zkPaintIndexError_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Upper limit passed to the index error. It counts index 0 as well, which has no shape of its own.
constexpr unsigned long kNumOfPredefinedSymbols = 6;

// Needs at least one point, since front() on an empty vector is undefined. The first point starts
// the path, so the loop begins at 1, and close() draws the last edge back to the start.
zkPath2D polygon(std::vector<zkPoint2D> const& points)
{
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    path.close();
    return path;
}

// A circle of radius 4 around (4, 4), made of two half arcs. The ends (4, 0) and (4, 8) lie one
// diameter apart; a single arc ending where it began would not determine a circle.
zkPath2D bullet()
{
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    path.moveTo(zkPoint2D(4, 0));
    path.arcTo(zkPoint2D(4, 8), 4.0, true);
    path.arcTo(zkPoint2D(4, 0), 4.0, true);
    path.close();
    return path;
}

} // namespace

zkPatternSymbolItem_v3::zkPatternSymbolItem_v3()
    : mSymbolPath(zkPath2D::kFillRuleNonZero), mFill(), mStroke()
{
}

// The node is not read: the result equals a default item.
zkPatternSymbolItem_v3::zkPatternSymbolItem_v3(zkXMLNode const&) : zkPatternSymbolItem_v3() {}

zkPatternSymbolItem_v3::zkPatternSymbolItem_v3(zkPath2D const& path, zkFill_v3 const& fill,
                                               zkStroke_v3 const& stroke)
    : mSymbolPath(path), mFill(fill), mStroke(stroke)
{
}

zkPatternSymbolItem_v3::zkPatternSymbolItem_v3(unsigned long index, zkFill_v3 const& fill,
                                               zkStroke_v3 const& stroke)
    : mSymbolPath(getPredefinedSymbolPath(index)), mFill(fill), mStroke(stroke)
{
}

zkPatternSymbolItem_v3::zkPatternSymbolItem_v3(zkPatternSymbolItem_v3 const& other) = default;

zkPatternSymbolItem_v3& zkPatternSymbolItem_v3::operator=(zkPatternSymbolItem_v3 const& other)
{
    if (this != &other) {
        mSymbolPath = other.mSymbolPath;
        mFill = other.mFill;
        mStroke = other.mStroke;
    }
    return *this;
}

zkPatternSymbolItem_v3::~zkPatternSymbolItem_v3() = default;

// Index 0 ends in the error branch like 6 and above, because the transparent pattern has no items
// and so never asks for a shape.
zkPath2D zkPatternSymbolItem_v3::getPredefinedSymbolPath(unsigned long index)
{
    switch (index) {
    case 1:
        return bullet();
    case 2:
        return polygon({{0, 0}, {8, 0}, {8, 8}, {0, 8}});
    case 3:
        return polygon({{4, 0}, {8, 4}, {4, 8}, {0, 4}});
    case 4:
        return polygon({{0, 0}, {8, 0}, {4, 8}});
    case 5:
        return polygon({{0, 8}, {8, 8}, {4, 0}});
    default:
        zkThrowPaintIndex_v3(__LINE__, "getPredefinedSymbolPath", __FILE__, index,
                             kNumOfPredefinedSymbols);
    }
}

void zkPatternSymbolItem_v3::setUp(zkXMLNode const&) {}

zkString_v3 zkPatternSymbolItem_v3::serialize(long target, long what, long levels, long indent,
                                              zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mSymbolPath.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mFill.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mStroke.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
