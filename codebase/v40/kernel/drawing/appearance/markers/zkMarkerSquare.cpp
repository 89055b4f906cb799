/*
 * Draws a square or a diamond around a centre, with sharp or rounded corners, and writes the
 * marker's state out as text. The constructor sets the default variant and then lets setUp read
 * the chosen one from the XML node. getPath branches on that variant, scales the resolved diameter
 * by a factor of the variant's own and adds one closed shape to a fresh path. Stroke and fill both
 * return that same path.
 */
#include "zkMarkerSquare.h"

#include <vector>

#include "zkLength.h"
#include "zkRoundings.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Four corners, each cut at the same share of the diameter and bridged by a quadratic curve.
void addRoundedCorners(zkPath2D& path, std::vector<zkPoint2D> const& corners, double factor,
                       double diameter)
{
    // The rounding is measured against the diameter handed in and not against the side of the
    // scaled shape, so changing a scaling factor leaves it alone. A factor of 0.2 with diameter 10
    // stands for 2.
    zkRoundings const roundings(zkLength(factor, zkLength::kUnitPercent), diameter);
    path.addRoundPolygon(corners, roundings, zkPath2D::kFirstPointMoveTo,
                         zkPath2D::kLastPointClose, 0, corners.size());
}

} // namespace

zkMarkerSquare::zkMarkerSquare(zkSettings const& settings, zkObjectCounter& counter,
                               zkXMLNode const& node)
    : zkMarker_ABC(settings, counter, node), mVariant(kVariantDefault)
{
    // Has to come after mVariant is initialised, since setUp passes the field on by name to be
    // filled in.
    setUp(node);
}

zkMarkerSquare::zkMarkerSquare(zkMarkerSquare const& other) = default;

zkMarkerSquare& zkMarkerSquare::operator=(zkMarkerSquare const& other)
{
    // Assigns the base part first and then the one field of this class. A further field needs a
    // line here, while the defaulted copy constructor would take it along unasked.
    if (this != &other) {
        zkMarker_ABC::operator=(other);
        mVariant = other.mVariant;
    }
    return *this;
}

zkMarkerSquare::~zkMarkerSquare() = default;

// The caller owns the new object.
zkMarkerSquare* zkMarkerSquare::clone() const
{
    return new zkMarkerSquare(*this);
}

void zkMarkerSquare::setUp(zkXMLNode const& node)
{
    readVariant(node, mVariant);
}

zkPath2D zkMarkerSquare::getPath(zkLength const& x, zkLength const& y,
                                 zkLength const& size) const
{
    // Position and size are resolved on each call and nothing is cached, so the same marker can be
    // drawn at several places and sizes.
    double const cx = resolve(x);
    double const cy = resolve(y);
    double const d = resolve(size);
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    if (mVariant == kVariantSquare) {
        // addRect takes a corner and full side lengths, so half the side is taken off the centre.
        // With s = 8 around (10, 10) the rectangle starts at (6, 6).
        double const s = kScalingFactorSquare * d;
        path.addRect(cx - s / 2.0, cy - s / 2.0, s, s);
    } else if (mVariant == kVariantRoundSquare) {
        // Here h is half a side, because the corners are written as the centre plus or minus h.
        // They are listed in order round the square; swapping two of them would make the outline
        // cross itself.
        double const h = 0.5 * kScalingFactorRoundSquare * d;
        addRoundedCorners(path,
                          {{cx - h, cy - h}, {cx + h, cy - h}, {cx + h, cy + h}, {cx - h, cy + h}},
                          kRoundingFactorSquare, d);
    } else if (mVariant == kVariantDiamond) {
        // Here h is half a diagonal. With h = 5 around (10, 10) the corners are (10, 5), (15, 10),
        // (10, 15) and (5, 10).
        double const h = 0.5 * kScalingFactorDiamond * d;
        addClosedPolygon(path, {{cx, cy - h}, {cx + h, cy}, {cx, cy + h}, {cx - h, cy}});
    } else if (mVariant == kVariantRoundDiamond) {
        // The same corner order as the sharp diamond, but with its own scaling factor, so the two
        // variants can be tuned apart.
        double const h = 0.5 * kScalingFactorRoundDiamond * d;
        addRoundedCorners(path, {{cx, cy - h}, {cx + h, cy}, {cx, cy + h}, {cx - h, cy}},
                          kRoundingFactorDiamond, d);
    }
    return path;
}

zkPath2D zkMarkerSquare::getStrokePath(zkLength const& x, zkLength const& y,
                                       zkLength const& size) const
{
    return getPath(x, y, size);
}

zkPath2D zkMarkerSquare::getFillPath(zkLength const& x, zkLength const& y,
                                     zkLength const& size) const
{
    return getPath(x, y, size);
}

zkString_v3 zkMarkerSquare::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    // Ends the descent through the base classes: every step down passes one level less.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kVariantSquare", static_cast<long>(kVariantSquare));
        writer.addConstant(out, "tSInt", "kVariantRoundSquare",
                           static_cast<long>(kVariantRoundSquare));
        writer.addConstant(out, "tSInt", "kVariantDiamond", static_cast<long>(kVariantDiamond));
        writer.addConstant(out, "tSInt", "kVariantRoundDiamond",
                           static_cast<long>(kVariantRoundDiamond));
        writer.addConstant(out, "tUInt", "kNumOfVariantConst",
                           static_cast<unsigned long>(kNumOfVariantConst));
        writer.addConstant(out, "tChar", "kVariantNames", kNumOfVariantConst, kVariantNames);
        writer.addConstant(out, "tSInt", "kVariantDefault", static_cast<long>(kVariantDefault));
        writer.addConstant(out, "tReal", "kRoundingFactorSquare", kRoundingFactorSquare);
        writer.addConstant(out, "tReal", "kRoundingFactorDiamond", kRoundingFactorDiamond);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables())
        writer.addVariable(out, "tSInt", "mVariant", static_cast<long>(mVariant));
    // The base part is nested inside this class's block, one indent deeper, so it has to be
    // written before the block is closed.
    out << zkMarker_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
