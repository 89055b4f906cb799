// State, transforms, paths, clipping, fills and strokes of every canvas.
#include "canvas_engine.h"

#include <cmath>
#include <utility>

namespace zkplatform {
namespace {

bool finite(double v) { return std::isfinite(v); }
bool finite(DrawRect const& r) { return finite(r.x) && finite(r.y) && finite(r.width) && finite(r.height); }

void addRectToPath(cairo_t* cr, DrawRect const& r) { cairo_rectangle(cr, r.x, r.y, r.width, r.height); }

cairo_fill_rule_t toCairo(FillRule rule) {
  return rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

}  // namespace

// The new engine's cr is null until Engine::reset hands it a context; until then the path and
// painting calls below return without effect.
DrawCanvas::DrawCanvas() : mEngine(std::make_unique<Engine>()) {}

DrawCanvas::~DrawCanvas() = default;

// Four stacks move in step: the engine's own State, cairo's graphics state, and the log's and the
// bands' where there are any. The current path belongs to none of the first two, so it survives a
// save and restore.
void DrawCanvas::saveState() {
  Engine& e = engine();
  if (e.cr == nullptr) return;
  e.saved.push_back(e.state);
  cairo_save(e.cr);
  if (e.log != nullptr) e.log->save();
  if (e.bands != nullptr) e.bands->save();
}

void DrawCanvas::restoreState() {
  Engine& e = engine();
  // An unmatched restore is dropped here, because cairo_restore without a save would put the
  // context in an error state for good, and cairo then ignores all later drawing.
  if (e.cr == nullptr || e.saved.empty()) return;
  e.state = std::move(e.saved.back());
  e.saved.pop_back();
  cairo_restore(e.cr);
  if (e.log != nullptr) e.log->restore();
  if (e.bands != nullptr) e.bands->restore();
}

void DrawCanvas::concat(DrawTransform const& t) {
  Engine& e = engine();
  if (!e.canBuildPath()) return;
  // cairo_transform with a matrix that has no inverse would leave the context in a lasting error
  // state. The state is flagged instead, which turns off path building and drawing until
  // restoreState brings back a state saved before the flag was set.
  if (!t.isInvertible() || !finite(t.tx) || !finite(t.ty)) {
    e.state.singular = true;
    return;
  }
  // The new transform acts on coordinates before the ones already in force: after translate(10, 0)
  // and scale(2, 2), x = 3 lands at 2 * 3 + 10 = 16. Path points already added stay where they
  // are, since cairo transforms points as they are added.
  cairo_matrix_t const m = toCairo(t);
  cairo_transform(e.cr, &m);
  if (e.log != nullptr) e.log->concat(t);
}

void DrawCanvas::translate(double tx, double ty) { concat(DrawTransform::translation(tx, ty)); }
void DrawCanvas::scale(double sx, double sy) { concat(DrawTransform::scaling(sx, sy)); }
void DrawCanvas::rotate(double radians) {
  // A non-finite angle is ignored, whereas a non-finite offset given to translate reaches concat
  // and marks the state singular.
  if (finite(radians)) concat(DrawTransform::rotation(radians));
}

DrawTransform DrawCanvas::currentTransform() const {
  Engine const& e = engine();
  return e.cr == nullptr ? DrawTransform{} : e.userToBase();
}

void DrawCanvas::clipToRect(DrawRect const& rect) {
  Engine& e = engine();
  if (!e.canBuildPath() || !finite(rect)) return;
  // The clip consumes the path it is made from, so the caller's unfinished path is set aside and
  // comes back when keep goes out of scope. No fill rule is set, as a single rectangle encloses
  // the same area under either.
  PathKeeper keep(e.cr);
  addRectToPath(e.cr, rect);
  if (e.bands != nullptr) e.bands->clip(e.cr);
  cairo_clip(e.cr);
  if (e.log != nullptr) e.log->clipRect(rect);
}

// Intersects the clip with the current path and consumes that path. Under a singular transform the
// clip stays as it was, but the path still goes, so that it cannot leak into the next figure.
void DrawCanvas::clipToPath(FillRule rule) {
  Engine& e = engine();
  if (e.cr == nullptr) return;
  if (e.state.singular) {
    cairo_new_path(e.cr);
    return;
  }
  cairo_set_fill_rule(e.cr, toCairo(rule));
  // The log and the bands must see the path before cairo_clip, which empties it. The copy is
  // destroyed right after the log's call, so the log may not hold on to the pointer.
  if (e.log != nullptr) {
    cairo_path_t* path = cairo_copy_path(e.cr);
    e.log->clipPath(path, rule == FillRule::EvenOdd);
    cairo_path_destroy(path);
  }
  if (e.bands != nullptr) e.bands->clip(e.cr);
  cairo_clip(e.cr);
}

void DrawCanvas::setShouldAntialias(bool on) {
  if (engine().cr != nullptr) cairo_set_antialias(engine().cr, on ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void DrawCanvas::setRenderingIntent(RenderingIntent) {}

void DrawCanvas::beginPath() {
  // Needs only a context, not canBuildPath, so an old path can be dropped under a singular
  // transform too.
  if (engine().cr != nullptr) cairo_new_path(engine().cr);
}

void DrawCanvas::moveTo(double x, double y) {
  if (engine().canBuildPath()) cairo_move_to(engine().cr, x, y);
}

void DrawCanvas::lineTo(double x, double y) {
  if (engine().canBuildPath()) cairo_line_to(engine().cr, x, y);
}

void DrawCanvas::quadTo(double cx, double cy, double x, double y) {
  Engine& e = engine();
  // Without a current point the curve is skipped; cairo_curve_to alone would start one at its
  // first control point. As an example of the conversion below, a curve from (0, 0) with control
  // (3, 3) to (6, 0) gets the control points (2, 2) and (4, 2).
  if (!e.canBuildPath() || !cairo_has_current_point(e.cr)) return;
  double x0, y0;
  cairo_get_current_point(e.cr, &x0, &y0);
  // The cubic with control points two thirds of the way to the quadratic's control point
  // is the same curve.
  cairo_curve_to(e.cr, x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0), x + 2.0 / 3.0 * (cx - x),
                 y + 2.0 / 3.0 * (cy - y), x, y);
}

void DrawCanvas::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  Engine& e = engine();
  if (e.canBuildPath() && cairo_has_current_point(e.cr)) cairo_curve_to(e.cr, c1x, c1y, c2x, c2y, x, y);
}

void DrawCanvas::closePath() {
  if (engine().canBuildPath()) cairo_close_path(engine().cr);
}

void DrawCanvas::addRect(DrawRect const& rect) {
  if (engine().canBuildPath() && finite(rect)) addRectToPath(engine().cr, rect);
}

void DrawCanvas::addArc(double cx, double cy, double radius, double startAngle, double endAngle, bool clockwise) {
  Engine& e = engine();
  // Written as a negated comparison so that a NaN radius is refused along with negative ones; zero
  // is let through.
  if (!e.canBuildPath() || !(radius >= 0.0) || !finite(startAngle) || !finite(endAngle)) return;
  // In the y-up base space growing angles turn counter-clockwise.
  double const end = startAngle + DrawPath::arcSweep(startAngle, endAngle, clockwise);
  // cairo_arc raises an end angle below the start by whole turns and cairo_arc_negative lowers one
  // above it, so the sign of the sweep has to agree with the branch taken. Either one first joins
  // an existing current point to the arc's start with a straight line.
  if (clockwise)
    cairo_arc_negative(e.cr, cx, cy, radius, startAngle, end);
  else
    cairo_arc(e.cr, cx, cy, radius, startAngle, end);
}

// Appends to the current path, so a caller that wants this figure alone clears the path first.
// Curves go through quadTo and cubicTo and are skipped where there is no current point.
void DrawCanvas::addPath(DrawPath const& path) {
  Engine& e = engine();
  if (!e.canBuildPath()) return;
  // Checked once for the whole path: nothing below changes what the checks see.
  for (DrawPath::Element const& el : path.elements()) {
    DrawPoint const* p = el.points;
    switch (el.verb) {
      case DrawPath::Verb::Move:
        cairo_move_to(e.cr, p[0].x, p[0].y);
        break;
      case DrawPath::Verb::Line:
        cairo_line_to(e.cr, p[0].x, p[0].y);
        break;
      case DrawPath::Verb::Quad:
        quadTo(p[0].x, p[0].y, p[1].x, p[1].y);
        break;
      case DrawPath::Verb::Cubic:
        cubicTo(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
        break;
      case DrawPath::Verb::Close:
        cairo_close_path(e.cr);
        break;
    }
  }
}

void DrawCanvas::fillPath(FillRule rule) {
  Engine& e = engine();
  if (e.cr == nullptr) return;
  // The path is consumed even when nothing may be drawn, as it would be by a real fill.
  if (!e.canDraw()) {
    cairo_new_path(e.cr);
    return;
  }
  cairo_set_fill_rule(e.cr, toCairo(rule));
  e.paintPath(e.state.fill, false);
}

void DrawCanvas::strokePath() {
  Engine& e = engine();
  if (e.cr == nullptr) return;
  if (!e.canDraw()) {
    cairo_new_path(e.cr);
    return;
  }
  e.paintPath(e.state.stroke, true);
}

void DrawCanvas::fillPath(DrawPath const& figure, FillRule rule) {
  Engine& e = engine();
  if (e.cr == nullptr) return;
  cairo_new_path(e.cr);
  if (!e.canDraw()) return;
  // Set before paintFigure, which is given no rule of its own and expects the current path to be
  // empty.
  cairo_set_fill_rule(e.cr, toCairo(rule));
  // True means the figure is already painted; false means nothing was done, so it takes the
  // ordinary way through the current path.
  if (e.paintFigure(figure, e.state.fill, false)) return;
  addPath(figure);
  e.paintPath(e.state.fill, false);
}

void DrawCanvas::strokePath(DrawPath const& figure) {
  Engine& e = engine();
  if (e.cr == nullptr) return;
  cairo_new_path(e.cr);
  // The order matters: paintFigure is tried only once canDraw holds, and true from it ends the
  // call.
  if (!e.canDraw() || e.paintFigure(figure, e.state.stroke, true)) return;
  addPath(figure);
  e.paintPath(e.state.stroke, true);
}

void DrawCanvas::fillRect(DrawRect const& rect) {
  Engine& e = engine();
  if (!e.canDraw() || !finite(rect)) return;
  PathKeeper keep(e.cr);
  addRectToPath(e.cr, rect);
  cairo_set_fill_rule(e.cr, CAIRO_FILL_RULE_WINDING);
  e.paintPath(e.state.fill, false);
}

void DrawCanvas::clearRect(DrawRect const& rect) {
  Engine& e = engine();
  // A PDF page starts empty and cannot be erased; clearing would only force rasterising.
  if (!e.canDraw() || e.vector || !finite(rect)) return;
  PathKeeper keep(e.cr);
  // The save confines the CLEAR operator to this fill. The fill makes the rectangle transparent
  // within the current clip.
  cairo_save(e.cr);
  addRectToPath(e.cr, rect);
  cairo_set_operator(e.cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(e.cr);
  cairo_restore(e.cr);
}

void DrawCanvas::setLineWidth(double width) {
  // Negative widths become 0, non-finite ones are ignored. Like the cap, join, mitre limit, dash
  // and antialiasing, the width lives in cairo's state, so cairo_save and cairo_restore carry it
  // rather than Engine::State.
  if (engine().cr != nullptr && finite(width)) cairo_set_line_width(engine().cr, width < 0.0 ? 0.0 : width);
}

void DrawCanvas::setLineCap(LineCap cap) {
  if (engine().cr == nullptr) return;
  cairo_set_line_cap(engine().cr, cap == LineCap::Round    ? CAIRO_LINE_CAP_ROUND
                                  : cap == LineCap::Square ? CAIRO_LINE_CAP_SQUARE
                                                           : CAIRO_LINE_CAP_BUTT);
}

void DrawCanvas::setLineJoin(LineJoin join) {
  if (engine().cr == nullptr) return;
  cairo_set_line_join(engine().cr, join == LineJoin::Round   ? CAIRO_LINE_JOIN_ROUND
                                   : join == LineJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                             : CAIRO_LINE_JOIN_MITER);
}

void DrawCanvas::setMiterLimit(double limit) {
  if (engine().cr != nullptr && finite(limit)) cairo_set_miter_limit(engine().cr, limit);
}

void DrawCanvas::setLineDash(double phase, std::span<double const> lengths) {
  if (engine().cr == nullptr) return;
  // cairo puts the context in an error state for a negative length or for lengths that are all
  // zero. Such a list, like an empty or non-finite one, gives a solid line instead: {4, 2} dashes,
  // {0, 0} does not.
  bool usable = !lengths.empty() && finite(phase);
  bool anyPositive = false;
  for (double l : lengths) {
    if (!(l >= 0.0) || !finite(l)) usable = false;
    if (l > 0.0) anyPositive = true;
  }
  if (usable && anyPositive)
    cairo_set_dash(engine().cr, lengths.data(), static_cast<int>(lengths.size()), phase);
  else
    cairo_set_dash(engine().cr, nullptr, 0, 0.0);
}

void DrawCanvas::setFillColor(DrawColor const& color) {
  // Only the state changes here; the paint becomes cairo's source when something is drawn with it.
  // The null cell marks a plain colour and lets go of an earlier pattern.
  engine().state.fill = Engine::Paint{color.toRGBA(), nullptr, {}};
}

void DrawCanvas::setStrokeColor(DrawColor const& color) {
  engine().state.stroke = Engine::Paint{color.toRGBA(), nullptr, {}};
}

namespace {

// What a colour of the generic RGB space paints, without making the colour (and its list of
// components) for every fill and stroke.
std::array<float, 4> genericRGBA(float r, float g, float b, float a) {
  // Looked up once, on the first call, and kept for the life of the process.
  static DrawColorSpace const space = *DrawColorSpace::named(ColorSpaceName::GenericRGB);
  float const components[4] = {r, g, b, a};
  return space.toRGBA(components);
}

}  // namespace

void DrawCanvas::setFillRGBA(float r, float g, float b, float a) {
  engine().state.fill = Engine::Paint{genericRGBA(r, g, b, a), nullptr, {}};
}

void DrawCanvas::setStrokeRGBA(float r, float g, float b, float a) {
  engine().state.stroke = Engine::Paint{genericRGBA(r, g, b, a), nullptr, {}};
}

namespace {

int setPatternPaint(DrawCanvas::Engine::Paint& paint, std::shared_ptr<DrawPattern::Cell> const& cell,
                    std::span<float const> components) {
  // A refused call leaves the earlier paint in place. There must be exactly as many components as
  // the cell declares.
  if (!cell || components.size() != static_cast<std::size_t>(cell->componentCount)) return kDrawParamError;
  // The paint shares ownership of the cell and copies the components, so neither the pattern
  // object nor the caller's array has to outlive this call.
  paint = DrawCanvas::Engine::Paint{{0, 0, 0, 1}, cell, std::vector<float>(components.begin(), components.end())};
  return kDrawOK;
}

}  // namespace

int DrawCanvas::setFillPattern(DrawPattern const& pattern, std::span<float const> components) {
  return setPatternPaint(engine().state.fill, pattern.mCell, components);
}

int DrawCanvas::setStrokePattern(DrawPattern const& pattern, std::span<float const> components) {
  return setPatternPaint(engine().state.stroke, pattern.mCell, components);
}

}  // namespace zkplatform
