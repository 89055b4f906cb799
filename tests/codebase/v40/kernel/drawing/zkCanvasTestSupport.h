#ifndef ZK_CANVAS_TEST_SUPPORT_H
#define ZK_CANVAS_TEST_SUPPORT_H

#include <cstddef>
#include <memory>

#include <zkplatform/quartz_bitmap.h>

#include "zkPath2D.h"

// Engine paths drawn on the platform canvas, in y-down user space as the devices draw them.
namespace zkCanvasTest {

// The path's verbs as the canvas's current path (arcs are cubics in an engine path).
inline void addToCanvas(zkplatform::DrawCanvas& canvas, zkGRAPH::zkPath2D const& path)
{
    std::vector<zkGRAPH::zkPoint2D> const& p = path.getPoints();
    std::size_t k = 0;
    for (long verb : path.getVerbs()) {
        if (verb == zkGRAPH::zkPath2D::kVerbMoveTo) {
            canvas.moveTo(p[k].x, p[k].y);
            k += 1;
        } else if (verb == zkGRAPH::zkPath2D::kVerbLineTo) {
            canvas.lineTo(p[k].x, p[k].y);
            k += 1;
        } else if (verb == zkGRAPH::zkPath2D::kVerbQuadraticTo) {
            canvas.quadTo(p[k].x, p[k].y, p[k + 1].x, p[k + 1].y);
            k += 2;
        } else if (verb == zkGRAPH::zkPath2D::kVerbCubicTo) {
            canvas.cubicTo(p[k].x, p[k].y, p[k + 1].x, p[k + 1].y, p[k + 2].x, p[k + 2].y);
            k += 3;
        } else if (verb == zkGRAPH::zkPath2D::kVerbClose) {
            canvas.closePath();
        }
    }
}

// A white square canvas of that side whose user space has its origin at the top left and
// y growing downwards; black fill and stroke paint.
inline std::unique_ptr<zkplatform::BitmapCanvas> whiteCanvas(int side)
{
    static zkplatform::DrawColorSpace const space =
        *zkplatform::DrawColorSpace::named(zkplatform::ColorSpaceName::GenericRGB);
    auto canvas = zkplatform::BitmapCanvas::create(nullptr, side, side, 0, &space);
    canvas->setFillRGBA(1, 1, 1, 1);
    canvas->fillRect({0, 0, double(side), double(side)});
    canvas->translate(0, side);
    canvas->scale(1, -1);
    canvas->setFillRGBA(0, 0, 0, 1);
    canvas->setStrokeRGBA(0, 0, 0, 1);
    return canvas;
}

inline zkplatform::FillRule fillRuleOf(zkGRAPH::zkPath2D const& path)
{
    return path.getFillRule() == zkGRAPH::zkPath2D::kFillRuleEvenOdd
               ? zkplatform::FillRule::EvenOdd
               : zkplatform::FillRule::NonZero;
}

} // namespace zkCanvasTest

#endif
