/*
 * Builds the outline and the filled part of a round marker as paths and writes its state as text.
 * The constructor sets a default variant and then lets setUp read the node. From then on mVariant
 * decides how much getFillPath covers, while getStrokePath ignores it. Both paths use the same
 * square around the position, so fill and outline coincide.
 */
#include "zkMarkerCircle.h"

#include <string>

#include "zkLength.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// r is half the side, so the given point is the centre of the square, not its corner.
zkRect2D squareAround(double x, double y, double r)
{
    return zkRect2D(x - r, y - r, 2.0 * r, 2.0 * r);
}

} // namespace

zkMarkerCircle::zkMarkerCircle(zkSettings const& settings, zkObjectCounter& counter,
                               zkXMLNode const& node)
    : zkMarker_ABC(settings, counter, node), mVariant(kVariantDefault)
{
    // mVariant already holds kVariantDefault here, so it has a defined value before the node is
    // read.
    setUp(node);
}

zkMarkerCircle::zkMarkerCircle(zkMarkerCircle const& other) = default;

zkMarkerCircle& zkMarkerCircle::operator=(zkMarkerCircle const& other)
{
    if (this != &other) {
        // A hand-written assignment does not copy the base by itself; without this call the base
        // part would keep its old state.
        zkMarker_ABC::operator=(other);
        mVariant = other.mVariant;
    }
    return *this;
}

zkMarkerCircle::~zkMarkerCircle() = default;

zkMarkerCircle* zkMarkerCircle::clone() const
{
    return new zkMarkerCircle(*this);
}

void zkMarkerCircle::setUp(zkXMLNode const& node)
{
    readVariant(node, mVariant);
}

zkPath2D zkMarkerCircle::getStrokePath(zkLength const& x, zkLength const& y,
                                       zkLength const& size) const
{
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    path.addOval(squareAround(resolve(x), resolve(y), resolve(size) * 0.5));
    return path;
}

zkPath2D zkMarkerCircle::getFillPath(zkLength const& x, zkLength const& y,
                                     zkLength const& size) const
{
    zkRect2D const rect = squareAround(resolve(x), resolve(y), resolve(size) * 0.5);
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    // A variant outside 0 to 16 matches no branch and leaves the path empty. For example, half3
    // (3) starts at (3 - 1) * 45 = 90 degrees and sweeps 180, and quarter8 (16) starts at (16 - 9)
    // * 45 = 315 and sweeps 90, past the full turn.
    if (mVariant == kVariantFull)
        path.addOval(rect);
    else if (mVariant >= kVariantHalf1 && mVariant <= kVariantHalf8)
        addPie(path, rect, (mVariant - kVariantHalf1) * zkMath::kPi025, zkMath::kPi100);
    else if (isQuarter())
        addPie(path, rect, (mVariant - kVariantQuarter1) * zkMath::kPi025, zkMath::kPi050);
    return path;
}

zkString_v3 zkMarkerCircle::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kVariantFull", static_cast<long>(kVariantFull));
        // The names count from 1 while the first value is kVariantHalf1, hence the - 1; this holds
        // only while the eight constants stay consecutive.
        for (long i = 1; i <= 8; ++i)
            writer.addConstant(out, "tSInt", "kVariantHalf" + zkString_v3(std::to_string(i)),
                               kVariantHalf1 + i - 1);
        for (long i = 1; i <= 8; ++i)
            writer.addConstant(out, "tSInt", "kVariantQuarter" + zkString_v3(std::to_string(i)),
                               kVariantQuarter1 + i - 1);
        writer.addConstant(out, "tUInt", "kNumOfVariantConst",
                           static_cast<unsigned long>(kNumOfVariantConst));
        writer.addConstant(out, "tChar", "kVariantNames", kNumOfVariantConst, kVariantNames);
        writer.addConstant(out, "tSInt", "kVariantDefault", static_cast<long>(kVariantDefault));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables())
        writer.addVariable(out, "tSInt", "mVariant", static_cast<long>(mVariant));
    // Written before the class is closed, so the base's text nests inside this one, with one level
    // fewer to go.
    out << zkMarker_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
