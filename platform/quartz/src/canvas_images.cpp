// Images, image masks and tiled images.
#include "canvas_engine.h"

#include <cmath>

namespace zkplatform {
namespace {

bool usableRect(DrawRect const& r) {
  // Negative sides pass, since pixelsToUser standardizes the rectangle. A zero side would give a
  // scale of 0, which imagePattern could not invert.
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
         r.width != 0.0 && r.height != 0.0;
}

// Image pixel space (rows from the top) -> user space: the first row at the rect's max y.
DrawTransform pixelsToUser(DrawRect const& rect, std::size_t w, std::size_t h) {
  DrawRect const r = rect.standardized();
  // For a 100 by 50 image in the rectangle (10, 20, 200, 100) the scales are 2 and -2 and the
  // offset is (10, 120): pixel corner (0, 0) lands on (10, 120) and (100, 50) on (210, 20).
  return {r.width / static_cast<double>(w), 0.0, 0.0, -r.height / static_cast<double>(h), r.x, r.y + r.height};
}

cairo_pattern_t* imagePattern(cairo_surface_t* surface, bool interpolate, cairo_extend_t extend,
                              DrawTransform const& toUser) {
  cairo_pattern_t* p = cairo_pattern_create_for_surface(surface);
  cairo_pattern_set_filter(p, interpolate ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_pattern_set_extend(p, extend);
  // cairo's pattern matrix leads from user space to the pattern's pixels, hence the inverse. The
  // caller owns the returned pattern and destroys it.
  cairo_matrix_t const m = toCairo(toUser.inverted());
  cairo_pattern_set_matrix(p, &m);
  return p;
}

}  // namespace

DrawImage::Surface const* DrawCanvas::surfaceOf(DrawImage const& image) {
  // The surface is made on first use and kept with the image for later draws. A failure stores
  // nothing, so the next draw tries again.
  if (!image.mSurface) {
    auto made = std::make_shared<DrawImage::Surface>();
    made->surface = makeImageSurface(image.pixels().data(), image.width(), image.height(), image.width() * 4);
    if (made->surface == nullptr) return nullptr;
    image.mSurface = std::move(made);
  }
  return image.mSurface.get();
}

void DrawCanvas::drawImage(DrawImage const& image, DrawRect const& rect) {
  Engine& e = engine();
  // Comes before the checks, so the log is marked and the bands abandoned even if nothing gets
  // drawn.
  e.logIncomplete();
  if (!e.canDraw() || !usableRect(rect)) return;
  DrawImage::Surface const* cached = surfaceOf(image);
  if (cached == nullptr) return;
  cairo_surface_t* s = cached->surface;
  PathKeeper keep(e.cr);
  // Padding keeps the edges crisp where the filter reaches past the last pixel.
  cairo_pattern_t* p =
      imagePattern(s, image.interpolates(), CAIRO_EXTEND_PAD, pixelsToUser(rect, image.width(), image.height()));
  DrawRect const r = rect.standardized();
  cairo_rectangle(e.cr, r.x, r.y, r.width, r.height);
  cairo_set_source(e.cr, p);
  cairo_set_fill_rule(e.cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(e.cr);
  cairo_pattern_destroy(p);
}

// The rectangle gives the size and position of one tile; cairo_paint then repeats it over the
// whole clip, not just the rectangle. No path is used, so none has to be kept.
void DrawCanvas::drawTiledImage(DrawImage const& image, DrawRect const& rect) {
  Engine& e = engine();
  e.logIncomplete();
  if (!e.canDraw() || !usableRect(rect)) return;
  DrawImage::Surface const* cached = surfaceOf(image);
  if (cached == nullptr) return;
  cairo_surface_t* s = cached->surface;
  cairo_pattern_t* p =
      imagePattern(s, image.interpolates(), CAIRO_EXTEND_REPEAT, pixelsToUser(rect, image.width(), image.height()));
  cairo_set_source(e.cr, p);
  cairo_paint(e.cr);
  cairo_pattern_destroy(p);
}

void DrawCanvas::drawImageMask(DrawImageMask const& mask, DrawRect const& rect) {
  Engine& e = engine();
  e.logIncomplete();
  if (!e.canDraw() || !usableRect(rect)) return;
  int const w = static_cast<int>(mask.width()), h = static_cast<int>(mask.height());
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return;
  }
  // Writing to the pixels directly calls for this flush before and cairo_surface_mark_dirty after.
  // Rows are stride bytes apart, which can exceed the width: cairo pads a row of 5 to 8 bytes.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int const stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      data[y * stride + x] = mask.coverage()[static_cast<std::size_t>(y) * mask.width() + static_cast<std::size_t>(x)];
  cairo_surface_mark_dirty(s);
  cairo_pattern_t* p =
      imagePattern(s, mask.interpolates(), CAIRO_EXTEND_NONE, pixelsToUser(rect, mask.width(), mask.height()));
  // The fill paint, colour or pattern, shows through in proportion to the mask's coverage. Beyond
  // the mask's edges EXTEND_NONE gives no coverage, which confines cairo_mask to the rectangle.
  e.useSource(e.state.fill);
  cairo_mask(e.cr, p);
  cairo_pattern_destroy(p);
  cairo_surface_destroy(s);
}

}  // namespace zkplatform
