/*
 * Describes one ring slice of a flat pie as a single path running along an outer and an inner arc.
 * The constructor builds the path once from the two bounds and the angles, and both addToLayer
 * overloads, one for the slice and one for its shadow, pass that stored path to inherited helpers.
 * Where the outer bounds give no arc, the path is just a line.
 */
#include "zkPieChartDoughnut2D.h"

#include "zkArc2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPieChartDoughnut2D::zkPieChartDoughnut2D(const zkRect2D& outerBounds,
                                           const zkRect2D& innerBounds, double startAngle,
                                           double arcAngle)
    : zkPieChartSlice2D_ABC(startAngle, arcAngle), mOuterBounds(outerBounds),
      mInnerBounds(innerBounds), mOuterArcType(zkPieChartSlice_ABC::getArcType(outerBounds)),
      mInnerArcType(zkPieChartSlice_ABC::getArcType(innerBounds)),
      mPath(zkPath2D::kFillRuleNonZero)
{
    // Runs last because it reads the outer arc type and appends to the still empty path.
    setUp();
}

// Copies take over the finished path, so setUp does not run again for them.
zkPieChartDoughnut2D::zkPieChartDoughnut2D(const zkPieChartDoughnut2D& other) = default;

zkPieChartDoughnut2D& zkPieChartDoughnut2D::operator=(const zkPieChartDoughnut2D& other) = default;

zkPieChartDoughnut2D::~zkPieChartDoughnut2D() = default;

zkPieChartSlice_ABC* zkPieChartDoughnut2D::clone() const
{
    // The caller owns the new object.
    return new zkPieChartDoughnut2D(*this);
}

// Closing after the inner arc draws the radial edge at the start angle; with the non-zero
// rule a whole ring (outer arc clockwise, inner anticlockwise) leaves the hole unfilled.
void zkPieChartDoughnut2D::setUp()
{
    // The path is extended, not cleared, so a second run on the same object would add a second
    // outline.
    double const s = getStartAngle();
    double const a = getArcAngle();
    // The outer type alone picks the branch, for the inner arc as well.
    if (isArc(mOuterArcType)) {
        // The last point stays regular, leaving the outline open for the inner arc to join.
        mPath.addArc(mOuterBounds, s, a, 0.0, zkPath2D::kFirstPointMoveTo,
                     zkPath2D::kLastPointRegular);
        // Runs backwards from the end angle, so the joining line is the radial edge there. For a
        // slice from 0 to pi/2, the outer arc goes 0 to pi/2, a line leads inwards, and the inner
        // arc returns from pi/2 to 0.
        mPath.addArc(mInnerBounds, getEndAngle(), -a, 0.0, zkPath2D::kFirstPointLineTo,
                     zkPath2D::kLastPointClose);
        return;
    }
    // These arcs are built only for their start points; the path becomes one open line between
    // them, enclosing no area.
    zkArc2D const outer(mOuterBounds, s, a, 0.0, zkArc2D::kShapeOpen);
    zkArc2D const inner(mInnerBounds, s, a, 0.0, zkArc2D::kShapeOpen);
    mPath.moveTo(outer.getStartPoint());
    mPath.lineTo(inner.getStartPoint());
}

void zkPieChartDoughnut2D::addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                      const zkStroke_OLD*, const zkPaint_OLD* borderPaint,
                                      const zkPaint_OLD*, const zkPaint_OLD* fillPaint,
                                      const std::vector<long>& flags) const
{
    // Passes on the same arc test that chose the branch in setUp, so the helper knows which kind
    // of path it gets. The unnamed second stroke and paint are ignored.
    addOutline(layer, mPath, isArc(mOuterArcType), mOuterBounds, borderStroke, borderPaint, fillPaint, flags);
}

void zkPieChartDoughnut2D::addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                      const zkStroke_OLD*, const zkShadow_OLD* shadow,
                                      const std::vector<long>& flags) const
{
    addOutlineShadow(layer, mPath, isArc(mOuterArcType), mOuterBounds, borderStroke, shadow, flags);
}

zkString_v3 zkPieChartDoughnut2D::serialize(long target, long what, long levels, long indent,
                                            const zkString_v3& path) const
{
    // Levels limits the nesting: the base class part is written with one level less and one indent
    // more.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkPieChartDoughnut2D");
    if (writer.doAddVariables()) {
        // Names are padded to the width of the longest, so the output lines up.
        writer.addVariable(out, "zkRect2D", "mOuterBounds ", mOuterBounds);
        writer.addVariable(out, "zkRect2D", "mInnerBounds ", mInnerBounds);
        writer.addVariable(out, "tSInt", "mOuterArcType", mOuterArcType);
        writer.addVariable(out, "tSInt", "mInnerArcType", mInnerArcType);
        writer.addVariable(out, "zkPath2D", "mPath        ", mPath);
    }
    out << zkPieChartSlice2D_ABC::serialize(target, what, levels - 1, indent + 1,
                                            writer.getNewPath(path, "zkPieChartDoughnut2D"));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
