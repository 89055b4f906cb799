/*
 * Builds the outline of a flat pie wedge once, at construction, and hands it to the drawing
 * routines of its base. The constructor classifies the arc on the frame and setUp then lays out
 * the path; both addToLayer forms pass on that stored path, its frame and whether it is a real
 * arc. Nothing rebuilds the path on drawing, so it has to agree with mBounds and mArcType from the
 * start, and a copy takes over all three.
 */
#include "zkPieChartWedge2D.h"

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPieChartWedge2D::zkPieChartWedge2D(const zkRect2D& bounds, double startAngle, double arcAngle)
    : zkPieChartSlice2D_ABC(startAngle, arcAngle), mBounds(bounds),
      mArcType(getArcType(bounds)), mPath(zkPath2D::kFillRuleNonZero)
{
    // Has to run last: it reads mBounds and mArcType and appends to a path that must still be
    // empty.
    setUp();
}

zkPieChartWedge2D::zkPieChartWedge2D(const zkPieChartWedge2D& other) = default;

zkPieChartWedge2D& zkPieChartWedge2D::operator=(const zkPieChartWedge2D& other) = default;

zkPieChartWedge2D::~zkPieChartWedge2D() = default;

// The caller owns the copy.
zkPieChartSlice_ABC* zkPieChartWedge2D::clone() const { return new zkPieChartWedge2D(*this); }

void zkPieChartWedge2D::setUp()
{
    double const s = getStartAngle();
    zkPoint2D const centre = mBounds.getMidPoint();
    // The outline is a move, the arc's curves (two but for wide wedges), a line to the centre
    // and a close, or a line from the rim to the centre where the arc is too short to draw.
    if (isArc(mArcType)) {
        // Five verbs and eight points: one point for the move, three for each of two cubics and
        // one for the line.
        mPath.reserve(5, 8);
        mPath.addArc(mBounds, s, getArcAngle(), 0.0, zkPath2D::kFirstPointMoveTo,
                     zkPath2D::kLastPointRegular);
        mPath.lineTo(centre);
        mPath.close();
        return;
    }
    mPath.reserve(2, 2);
    // On a frame 200 by 100 centred at (100, 50), a start of pi/2 gives the rim point (200, 50).
    // The spoke is left open, as it encloses no area.
    mPath.moveTo(zkPoint2D(centre.getX() + mBounds.getWidth() / 2.0 * zkMath::sin(s),
                           centre.getY() - mBounds.getHeight() / 2.0 * zkMath::cos(s)));
    mPath.lineTo(centre);
}


void zkPieChartWedge2D::addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                   const zkStroke_OLD*, const zkPaint_OLD* borderPaint,
                                   const zkPaint_OLD*, const zkPaint_OLD* fillPaint,
                                   const std::vector<long>& flags) const
{
    addOutline(layer, mPath, isArc(mArcType), mBounds, borderStroke, borderPaint, fillPaint, flags);
}

void zkPieChartWedge2D::addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                   const zkStroke_OLD*, const zkShadow_OLD* shadow,
                                   const std::vector<long>& flags) const
{
    addOutlineShadow(layer, mPath, isArc(mArcType), mBounds, borderStroke, shadow, flags);
}

zkString_v3 zkPieChartWedge2D::serialize(long target, long what, long levels, long indent,
                                         const zkString_v3& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkPieChartWedge2D");
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkRect2D", "mBounds ", mBounds);
        writer.addVariable(out, "tSInt", "mArcType", mArcType);
        writer.addVariable(out, "zkPath2D", "mPath   ", mPath);
    }
    out << zkPieChartSlice2D_ABC::serialize(target, what, levels - 1, indent + 1,
                                            writer.getNewPath(path, "zkPieChartWedge2D"));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
