/*
 * Draws a round or square outline crossed by two lines and fills two opposite sectors between
 * them. One variant number carries every choice: its range gives the outline, and remainders by 2,
 * 4 and 8 give the line direction, the filled pair and the line length. getStrokePath and
 * getFillPath decode it separately but derive the same centre and extents, so a change to the
 * numbering or the geometry has to be made in both. The constructor sets the default variant
 * before setUp reads the node.
 */
#include "zkMarkerCrosshair.h"

#include <string>

#include "zkLength.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// The variants come in groups of four: plus and diagonal lines ending on the outline, then
// plus and diagonal lines again with the other pair of sectors filled; the second half of
// each group of eight extends the lines.
bool isDiagonal(long variant)
{
    return variant % 2 == 1;
}

// Square variants start at 8, so the remainder treats them like the round ones: square6 is 13, 13
// % 8 = 5, extended, and 13 % 2 = 1, diagonal.
bool isExtended(long variant)
{
    return variant % 8 >= 4;
}

} // namespace

zkMarkerCrosshair::zkMarkerCrosshair(zkSettings const& settings, zkObjectCounter& counter,
                                     zkXMLNode const& node)
    : zkMarker_ABC(settings, counter, node), mVariant(kVariantDefault)
{
    setUp(node);
}

zkMarkerCrosshair::zkMarkerCrosshair(zkMarkerCrosshair const& other) = default;

zkMarkerCrosshair& zkMarkerCrosshair::operator=(zkMarkerCrosshair const& other)
{
    if (this != &other) {
        // Copies the base part, which this hand-written operator would otherwise leave unchanged.
        zkMarker_ABC::operator=(other);
        mVariant = other.mVariant;
    }
    return *this;
}

zkMarkerCrosshair::~zkMarkerCrosshair() = default;

zkMarkerCrosshair* zkMarkerCrosshair::clone() const
{
    return new zkMarkerCrosshair(*this);
}

void zkMarkerCrosshair::setUp(zkXMLNode const& node)
{
    readVariant(node, mVariant);
}

zkPath2D zkMarkerCrosshair::getStrokePath(zkLength const& x, zkLength const& y,
                                          zkLength const& size) const
{
    double const cx = resolve(x);
    double const cy = resolve(y);
    double const r = resolve(size) * 0.5;
    // Half the side of the square outline; the round variants use r instead.
    double const s = r * kScalingFactorSquare;
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    // Without this test an unknown variant would fall into the else branch below and be drawn as a
    // square.
    if (mVariant < kVariantRound1 || mVariant > kVariantSquare8)
        return path;
    // The reach of a line from the centre along each axis, not its length. On a diagonal both
    // coordinates move by arm, so the end lies arm * sqrt(2) away.
    double arm = 0.0;
    if (isRound()) {
        path.addOval(cx - r, cy - r, 2.0 * r, 2.0 * r);
        // With r = 10 a diagonal gets arm = 7.07, which puts its end at distance 10, on the
        // circle. Extended, arm becomes 10.6 and the distance 15, the same as for extended upright
        // lines.
        arm = isDiagonal(mVariant) ? r * zkMath::kSqrt2 / 2.0 : r;
        if (isExtended(mVariant))
            arm *= kExtendedLinesFactor;
    } else {
        // The corner is already s away on both axes, so a plain diagonal needs no sqrt(2)
        // correction here. With s = 10 an extended diagonal has arm = 13.54, which is 3.54 per
        // axis or 5 along the line beyond the corner; an extended upright line has arm = 15, also
        // 5 beyond the edge.
        path.addRect(cx - s, cy - s, 2.0 * s, 2.0 * s);
        // An extended diagonal reaches s / 2 beyond the corner, along the line.
        arm = !isExtended(mVariant)    ? s
              : isDiagonal(mVariant) ? s * (1.0 + zkMath::kSqrt2 / 4.0)
                                     : s * kExtendedLinesFactor;
    }
    if (isDiagonal(mVariant)) {
        path.addLine(cx - arm, cy - arm, cx + arm, cy + arm);
        path.addLine(cx + arm, cy - arm, cx - arm, cy + arm);
    } else {
        path.addLine(cx, cy - arm, cx, cy + arm);
        path.addLine(cx - arm, cy, cx + arm, cy);
    }
    return path;
}

zkPath2D zkMarkerCrosshair::getFillPath(zkLength const& x, zkLength const& y,
                                        zkLength const& size) const
{
    double const cx = resolve(x);
    double const cy = resolve(y);
    double const r = resolve(size) * 0.5;
    double const s = r * kScalingFactorSquare;
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    if (isRound()) {
        zkRect2D const rect(cx - r, cy - r, 2.0 * r, 2.0 * r);
        // The remainder by 4 drops the line length, so round3 (2) and round7 (6) fill alike:
        // sectors of 90 degrees starting at 90 and at 270.
        double const start = (mVariant % 4) * zkMath::kPi025;
        addPie(path, rect, start, zkMath::kPi050);
        addPie(path, rect, start + zkMath::kPi100, zkMath::kPi050);
        return path;
    }
    // The range test comes after the round case, so only unknown variants leave here with an empty
    // path.
    if (mVariant < kVariantSquare1 || mVariant > kVariantSquare8)
        return path;
    // One polygon through the centre twice; the non-zero rule fills both lobes.
    switch (mVariant % 4) {
    // The third edge and the closing edge both cross the centre. The lobes, larger x with smaller
    // y and the opposite quadrant, wind in opposite directions, which the non-zero rule still
    // counts as inside. The order of the points matters: it makes the crossing.
    case 0:
        addClosedPolygon(path, {{cx, cy - s}, {cx + s, cy - s}, {cx + s, cy}, {cx - s, cy},
                                {cx - s, cy + s}, {cx, cy + s}});
        break;
    // The corners are visited so that two edges are the diagonals; this fills the triangles on the
    // left and right sides.
    case 1:
        addClosedPolygon(path, {{cx + s, cy - s}, {cx + s, cy + s}, {cx - s, cy - s},
                                {cx - s, cy + s}});
        break;
    // The two quadrants that case 0 leaves open.
    case 2:
        addClosedPolygon(path, {{cx + s, cy}, {cx + s, cy + s}, {cx, cy + s}, {cx, cy - s},
                                {cx - s, cy - s}, {cx - s, cy}});
        break;
    // The triangles at the smaller and larger y, which case 1 leaves open.
    case 3:
        addClosedPolygon(path, {{cx + s, cy + s}, {cx - s, cy + s}, {cx + s, cy - s},
                                {cx - s, cy - s}});
        break;
    default:
        break;
    }
    return path;
}

zkString_v3 zkMarkerCrosshair::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // Names are built from i and values from the first constant, so both groups must stay
        // consecutive: square8 is 8 + 8 - 1 = 15.
        for (long i = 1; i <= 8; ++i)
            writer.addConstant(out, "tSInt", "kVariantRound" + zkString_v3(std::to_string(i)),
                               kVariantRound1 + i - 1);
        for (long i = 1; i <= 8; ++i)
            writer.addConstant(out, "tSInt", "kVariantSquare" + zkString_v3(std::to_string(i)),
                               kVariantSquare1 + i - 1);
        writer.addConstant(out, "tUInt", "kNumOfVariantConst",
                           static_cast<unsigned long>(kNumOfVariantConst));
        writer.addConstant(out, "tChar", "kVariantNames", kNumOfVariantConst, kVariantNames);
        writer.addConstant(out, "tSInt", "kVariantDefault", static_cast<long>(kVariantDefault));
        writer.addConstant(out, "tReal", "kExtendedLinesFactor", kExtendedLinesFactor);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables())
        writer.addVariable(out, "tSInt", "mVariant", static_cast<long>(mVariant));
    out << zkMarker_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
