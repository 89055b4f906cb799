/*
 * Turns a run of polygon vertices into path segments in the form that a border shape type asks
 * for, so that a chart can outline the stretch along its series apart from the base. The caller
 * passes the type, while the shift and tension factors come from the series' own border shape.
 * Errors stay in the path for the caller to check.
 */
#include "zkAreaOutline.h"

#include "zkLineShape_OLD.h"
#include "zkPath2D_OLD.h"

short zkAreaOutline::getType(const zkLineShape_OLD* shape)
{
    return shape ? shape->getType() : zkLineShape_OLD::kDefaultType;
}

bool zkAreaOutline::addRange(const zkBaseChart& chart, zkPath2D_OLD& path, short type, long s,
                             const std::vector<float>& xs, const std::vector<float>& ys,
                             long first, long count, short direction)
{
    const zkLineShape_OLD* border = chart.getBorderShape(s);
    switch (type) {
    case zkLineShape_OLD::kJump:
        // A series without a line shape adds no jump here, yet the result is still true.
        if (const zkLineShape_OLD* line = chart.getLineShape(s))
            path.addJumpPolygon(xs, ys, first, count, direction, 0.0f, 0.0f,
                                line->getShiftFactor(), line->getLengthFactor());
        return true;
    case zkLineShape_OLD::kStep:
        path.addStepPolygon(xs, ys, first, count, direction, 0.0f, 0.0f,
                            border->getShiftFactor());
        return true;
    case zkLineShape_OLD::kPoly:
        path.addPolygon(xs, ys, first, count, false);
        return true;
    case zkLineShape_OLD::kSmooth:
        path.addSmoothPolygon(xs, ys, first, count, false, border->getTensionFactor());
        return true;
    default:
        return false;
    }
}
