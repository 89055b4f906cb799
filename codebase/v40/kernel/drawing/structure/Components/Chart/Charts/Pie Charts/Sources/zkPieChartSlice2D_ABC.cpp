/*
 * Draws a flat pie slice as one layer path per pass, either the slice itself or its shadow. Both
 * passes read the fill and border flags, add nothing when neither is set, and otherwise build a
 * path, give it its paints, scale the radial stops, set the bounds and hand the path to the layer.
 * They keep no state between calls, so the caller decides which pass reaches the layer first.
 */
#include "zkPieChartSlice2D_ABC.h"

#include "zkLayer_OLD.h"
#include "zkPaint_OLD.h"
#include "zkPath2D.h"
#include "zkPath2D_OLD.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkShadow_OLD.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPieChartSlice2D_ABC::zkPieChartSlice2D_ABC(double startAngle, double arcAngle)
    : zkPieChartSlice_ABC(startAngle, arcAngle)
{
}

zkPieChartSlice2D_ABC::zkPieChartSlice2D_ABC(const zkPieChartSlice2D_ABC& other) = default;

zkPieChartSlice2D_ABC& zkPieChartSlice2D_ABC::operator=(const zkPieChartSlice2D_ABC& other) =
    default;

zkPieChartSlice2D_ABC::~zkPieChartSlice2D_ABC() = default;

void zkPieChartSlice2D_ABC::addOutline(zkLayer_OLD& layer, const zkPath2D& outline,
                                       bool isArcOutline, const zkRect2D& bounds,
                                       const zkStroke_OLD* borderStroke,
                                       const zkPaint_OLD* borderPaint,
                                       const zkPaint_OLD* fillPaint,
                                       const std::vector<long>& flags) const
{
    bool const fill = hasFill(flags);
    bool const border = hasBorder(flags);
    if (!fill && !border)
        return;
    auto path = makeLayerPath(outline);
    // A spoke encloses no area, so the fill paint is set here for an arc alone.
    if (isArcOutline && fill)
        path->setFillPaint(fillPaint);
    if (border) {
        path->setBorderStroke(borderStroke);
        path->setBorderPaint(borderPaint);
    } else if (!isArcOutline) {
        // Reached when only fill is asked for and the outline is a spoke: the line takes the fill
        // paint, or the slice would leave no mark.
        path->setBorderStroke();
        path->setBorderPaint(fillPaint);
    }
    // The scaling works on the paints the path already has, so both calls have to follow the
    // setters above.
    scaleRadialFillStops(*path);
    scaleRadialBorderStops(*path);
    path->setBounds(bounds);
    layer.addPath(std::move(path));
}

void zkPieChartSlice2D_ABC::addOutlineShadow(zkLayer_OLD& layer, const zkPath2D& outline,
                                             bool isArcOutline, const zkRect2D& bounds,
                                             const zkStroke_OLD* borderStroke,
                                             const zkShadow_OLD* shadow,
                                             const std::vector<long>& flags) const
{
    if (shadow == nullptr)
        return;
    bool const fill = hasFill(flags);
    bool const border = hasBorder(flags);
    if (!fill && !border)
        return;
    double const dx = shadow->getXOffset();
    double const dy = shadow->getYOffset();
    // The outline is const, so a copy is moved: offsets of 3 and 2 take a point at (10, 10) to
    // (13, 12).
    zkPath2D moved(outline);
    moved.translate(dx, dy);
    auto path = makeLayerPath(moved);
    const zkPaint_OLD* paint = shadow->getPaint();
    if (isArcOutline && fill)
        path->setFillPaint(paint);
    if (border || !isArcOutline) {
        path->setBorderStroke(borderStroke);
        path->setBorderPaint(paint);
    }
    scaleRadialFillStops(*path);
    scaleRadialBorderStops(*path);
    zkRect2D movedBounds(bounds);
    movedBounds.translate(dx, dy);
    path->setBounds(movedBounds);
    layer.addPath(std::move(path));
}

zkString_v3 zkPieChartSlice2D_ABC::serialize(long target, long what, long levels, long indent,
                                             const zkString_v3& path) const
{
    // A level count of 0 gives an empty string; a negative one passes this test and goes on
    // counting down.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkPieChartSlice2D_ABC");
    out << zkPieChartSlice_ABC::serialize(target, what, levels - 1, indent + 1,
                                          writer.getNewPath(path, "zkPieChartSlice2D_ABC"));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
