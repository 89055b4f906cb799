// Gradients and shadings: each paints the whole clip area.
#include "canvas_engine.h"

#include <cmath>

namespace zkplatform {
namespace {

// Limits an axial ramp to one side of the line through p perpendicular to the axis: the
// side the axis points to (keepAhead) or the other one.
void clipHalfPlane(cairo_t* cr, DrawPoint p, double ux, double uy, bool keepAhead) {
  // Large enough to cover the clip area, small enough for the library's fixed-point range.
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  double const far = std::hypot(x2 - x1, y2 - y1) + std::hypot(p.x - x1, p.y - y1) + 1.0;
  double const nx = -uy, ny = ux;
  double const s = keepAhead ? far : -far;
  cairo_move_to(cr, p.x + nx * far, p.y + ny * far);
  cairo_line_to(cr, p.x - nx * far, p.y - ny * far);
  cairo_line_to(cr, p.x - nx * far + ux * s, p.y - ny * far + uy * s);
  cairo_line_to(cr, p.x + nx * far + ux * s, p.y + ny * far + uy * s);
  cairo_close_path(cr);
  cairo_clip(cr);
}

void paintRamp(DrawCanvas::Engine& e, ColorRamp const& ramp, bool radial, DrawPoint start, double startRadius,
               DrawPoint end, double endRadius, RampExtend extend) {
  e.logIncomplete();
  if (!e.canDraw()) return;
  PathKeeper keep(e.cr);
  cairo_save(e.cr);
  bool pad = extend.beforeStart || extend.afterEnd;
  if (!radial && extend.beforeStart != extend.afterEnd) {
    double const dx = end.x - start.x, dy = end.y - start.y;
    double const len = std::hypot(dx, dy);
    if (len > 0.0) {
      if (!extend.beforeStart) clipHalfPlane(e.cr, start, dx / len, dy / len, true);
      if (!extend.afterEnd) clipHalfPlane(e.cr, end, dx / len, dy / len, false);
    }
  }
  // Circles before the start exist only when the start circle is the larger one; the
  // library extends both ends or neither, so one-sided radial ramps follow the end flag.
  if (radial) pad = extend.afterEnd;
  cairo_pattern_t* p = makeRampPattern(ramp, radial, start, startRadius, end, endRadius, pad);
  cairo_set_source(e.cr, p);
  cairo_paint(e.cr);
  cairo_pattern_destroy(p);
  cairo_restore(e.cr);
}

}  // namespace

void DrawCanvas::drawLinearGradient(DrawGradient const& gradient, DrawPoint start, DrawPoint end, RampExtend extend) {
  paintRamp(engine(), gradient.ramp(), false, start, 0.0, end, 0.0, extend);
}

void DrawCanvas::drawRadialGradient(DrawGradient const& gradient, DrawPoint startCentre, double startRadius,
                                    DrawPoint endCentre, double endRadius, RampExtend extend) {
  if (!(startRadius >= 0.0) || !(endRadius >= 0.0)) return;
  paintRamp(engine(), gradient.ramp(), true, startCentre, startRadius, endCentre, endRadius, extend);
}

void DrawCanvas::drawShading(DrawShading const& s) {
  paintRamp(engine(), s.ramp(), s.kind() == DrawShading::Kind::Radial, s.start(), s.startRadius(), s.end(),
            s.endRadius(), s.extend());
}

}  // namespace zkplatform
