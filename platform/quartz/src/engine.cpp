// Conversions between the layer's values and the library's, and the canvas engine itself.
#include "canvas_engine.h"

#include <algorithm>
#include <cmath>

namespace zkplatform {

cairo_matrix_t toCairo(DrawTransform const& t) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
  return m;
}

DrawTransform fromCairo(cairo_matrix_t const& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

cairo_pattern_t* makeRampPattern(ColorRamp const& ramp, bool radial, DrawPoint start, double startRadius,
                                 DrawPoint end, double endRadius, bool pad) {
  cairo_pattern_t* p = radial ? cairo_pattern_create_radial(start.x, start.y, startRadius, end.x, end.y, endRadius)
                              : cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
  std::size_t const perStop = static_cast<std::size_t>(ramp.space.componentCount() + 1);
  for (std::size_t i = 0; i < ramp.locations.size(); ++i) {
    std::array<float, 4> const c = ramp.space.toRGBA(&ramp.components[i * perStop]);
    double const at = std::clamp(static_cast<double>(ramp.locations[i]), 0.0, 1.0);
    cairo_pattern_add_color_stop_rgba(p, at, c[0], c[1], c[2], c[3]);
  }
  cairo_pattern_set_extend(p, pad ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
  return p;
}

cairo_surface_t* makeImageSurface(std::uint8_t const* rgba, std::size_t width, std::size_t height,
                                  std::size_t bytesPerRow) {
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  cairo_surface_flush(s);
  unsigned char* dst = cairo_image_surface_get_data(s);
  int const stride = cairo_image_surface_get_stride(s);
  for (std::size_t y = 0; y < height; ++y) {
    std::uint8_t const* src = rgba + y * bytesPerRow;
    auto* row = reinterpret_cast<std::uint32_t*>(dst + y * static_cast<std::size_t>(stride));
    for (std::size_t x = 0; x < width; ++x, src += 4) {
      // Premultiplied components can never exceed alpha; clamp so bad input stays harmless.
      std::uint32_t const a = src[3];
      std::uint32_t const r = std::min<std::uint32_t>(src[0], a), g = std::min<std::uint32_t>(src[1], a),
                          b = std::min<std::uint32_t>(src[2], a);
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

// Without a current point the path is empty (the layer never starts a sub-path without a
// point), and there is nothing to keep.
PathKeeper::PathKeeper(cairo_t* cr) : mCr(cr), mPath(cairo_has_current_point(cr) ? cairo_copy_path(cr) : nullptr) {
  if (mPath != nullptr) cairo_new_path(cr);
}

PathKeeper::~PathKeeper() {
  cairo_new_path(mCr);
  if (mPath == nullptr) return;
  if (mPath->status == CAIRO_STATUS_SUCCESS) cairo_append_path(mCr, mPath);
  cairo_path_destroy(mPath);
}

DrawPattern::Cell::~Cell() {
  if (recording != nullptr) cairo_surface_destroy(recording);
}

DrawCanvas::Engine::~Engine() {
  if (cr != nullptr) cairo_destroy(cr);
}

void DrawCanvas::Engine::reset(cairo_t* newCr, DrawTransform const& base) {
  if (cr != nullptr) cairo_destroy(cr);
  cr = newCr;
  baseToDevice = base;
  state = State{};
  saved.clear();
  textMatrix = DrawTransform{};
  if (cr != nullptr) {
    cairo_matrix_t const m = toCairo(base);
    cairo_set_matrix(cr, &m);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, 10.0);
  }
}

DrawTransform DrawCanvas::Engine::userToDevice() const {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  return fromCairo(m);
}

DrawTransform DrawCanvas::Engine::userToBase() const { return userToDevice().then(baseToDevice.inverted()); }

void DrawCanvas::Engine::useSource(Paint const& paint) {
  if (!paint.pattern) {
    cairo_set_source_rgba(cr, paint.rgba[0], paint.rgba[1], paint.rgba[2], paint.rgba[3]);
    return;
  }
  DrawPattern::Cell const& cell = *paint.pattern;
  cairo_pattern_t* tiles = cairo_pattern_create_for_surface(cell.recording);
  cairo_pattern_set_extend(tiles, CAIRO_EXTEND_REPEAT);
  // user -> base -> pattern space -> recorded cell
  cairo_matrix_t const m = toCairo(userToBase().then(cell.matrix.inverted()).then(cell.patternToCell));
  cairo_pattern_set_matrix(tiles, &m);
  cairo_push_group(cr);
  if (cell.colored) {
    cairo_set_source(cr, tiles);
    cairo_paint_with_alpha(cr, std::clamp(static_cast<double>(paint.components[0]), 0.0, 1.0));
  } else {
    std::array<float, 4> const c = cell.base.toRGBA(paint.components.data());
    cairo_set_source_rgba(cr, c[0], c[1], c[2], c[3]);
    cairo_mask(cr, tiles);
  }
  cairo_pattern_destroy(tiles);
  cairo_pop_group_to_source(cr);
}

}  // namespace zkplatform

namespace zkplatform {
namespace {

// Clips to the whole device pixels around the user-space box, leaving the current path as
// it was. Whole pixels keep the clip's edges from fading the shape's own antialiased edges.
void clipToDevicePixels(cairo_t* cr, double x1, double y1, double x2, double y2) {
  double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  for (int i = 0; i < 4; ++i) cairo_user_to_device(cr, &xs[i], &ys[i]);
  double const left = std::floor(std::min({xs[0], xs[1], xs[2], xs[3]}));
  double const top = std::floor(std::min({ys[0], ys[1], ys[2], ys[3]}));
  double const right = std::ceil(std::max({xs[0], xs[1], xs[2], xs[3]}));
  double const bottom = std::ceil(std::max({ys[0], ys[1], ys[2], ys[3]}));
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_new_path(cr);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, left, top, right - left, bottom - top);
  cairo_clip(cr);
  cairo_set_matrix(cr, &m);
  if (path->status == CAIRO_STATUS_SUCCESS) cairo_append_path(cr, path);
  cairo_path_destroy(path);
}

}  // namespace

void DrawCanvas::Engine::paintPath(Paint const& paint, bool stroke) {
  // The path the log copies is the bands' too where it is in device units already.
  struct Copied {
    cairo_path_t* path = nullptr;
    ~Copied() {
      if (path != nullptr) cairo_path_destroy(path);
    }
  } copied;
  if (log != nullptr) {
    if (paint.pattern) {
      logIncomplete();
    } else {
      copied.path = cairo_copy_path(cr);
      if (stroke)
        log->stroke(copied.path, paint.rgba, PdfOpLog::lineStyleOf(cr));
      else
        log->fill(copied.path, cairo_get_fill_rule(cr) == CAIRO_FILL_RULE_EVEN_ODD, paint.rgba);
    }
  }
  if (bands != nullptr && !paint.pattern &&
      (stroke ? bands->stroke(cr, paint.rgba, copied.path) : bands->fill(cr, paint.rgba, copied.path))) {
    cairo_new_path(cr);
    return;
  }
  if (paint.pattern) {
    // A pattern paint is composed in a group; keeping the group to the shape's box spares
    // painting the whole page for every small shape.
    cairo_save(cr);
    double x1, y1, x2, y2;
    if (stroke)
      cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
    else
      cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    clipToDevicePixels(cr, x1, y1, x2, y2);
  }
  useSource(paint);
  if (stroke)
    cairo_stroke(cr);
  else
    cairo_fill(cr);
  if (paint.pattern) cairo_restore(cr);
}

}  // namespace zkplatform
