// PDF pages drawn onto a canvas: the page the picture worker drew, recorded once and drawn
// from the recording every time after.
#include "canvas_engine.h"
#include "pdfdoc_content.h"

#include <algorithm>
#include <cmath>

namespace zkplatform {
namespace {

// The recording painted through a recording of its own for each drawing: a PDF surface names a
// source as often as it is painted in one resource dictionary, and a page that painted the same
// recording twice would name it twice there. Each drawing's own recording names it once, and
// the page's recording itself, with its images, is still written once.
//
// The drawing library's PDF writer fails an assertion (and ends the host) on a recording drawn
// at less than about 1/400 of its size, as a page placed a hundredth as large as it is: drawn
// so small, the page is drawn as pixels instead, four to a unit of the device.
constexpr double kSmallestRecordingScale = 1.0 / 256.0;
constexpr double kPixelsPerDeviceUnit = 4.0;

void paintRecording(cairo_t* cr, cairo_surface_t* recording) {
  cairo_rectangle_t extents{};
  cairo_recording_surface_get_extents(recording, &extents);
  double ux = 1.0, uy = 0.0, vx = 0.0, vy = 1.0;
  cairo_user_to_device_distance(cr, &ux, &uy);
  cairo_user_to_device_distance(cr, &vx, &vy);
  double const scale = std::max(std::hypot(ux, uy), std::hypot(vx, vy));
  if (scale < kSmallestRecordingScale) {
    double const perUnit = scale * kPixelsPerDeviceUnit;
    int const width = std::max(1, int(std::ceil(extents.width * perUnit)));
    int const height = std::max(1, int(std::ceil(extents.height * perUnit)));
    cairo_surface_t* const pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* const inner = cairo_create(pixels);
    cairo_scale(inner, perUnit, perUnit);
    cairo_set_source_surface(inner, recording, 0.0, 0.0);
    cairo_paint(inner);
    cairo_destroy(inner);
    cairo_save(cr);
    cairo_scale(cr, 1.0 / perUnit, 1.0 / perUnit);
    cairo_set_source_surface(cr, pixels, 0.0, 0.0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(pixels);
    return;
  }
  cairo_surface_t* const once = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
  cairo_t* const inner = cairo_create(once);
  cairo_set_source_surface(inner, recording, 0.0, 0.0);
  cairo_paint(inner);
  cairo_destroy(inner);
  cairo_set_source_surface(cr, once, 0.0, 0.0);
  cairo_paint(cr);
  cairo_surface_destroy(once);
}

// The page as vectors: recorded once from the worker's PDF, then painted from the recording.
int paintVectors(DrawCanvas::Engine& e, std::shared_ptr<PdfPageDrawing> const& drawing, PdfAccess const* access,
                 DrawRect const& box) {
  cairo_surface_t* recording = nullptr;
  double unitsPerPoint = kPdfPageScale;
  PdfPageOutcome const outcome = drawing->recording(access, &recording, &unitsPerPoint);
  if (outcome != kPdfPageDrawn) return drawStatusOf(outcome);
  // The recording holds the reader's fonts: kept for a PDF that is finished later.
  keepAlive(e.kept, drawing);
  cairo_t* const cr = e.cr;
  cairo_save(cr);
  cairo_rectangle(cr, 0.0, 0.0, box.width, box.height);
  cairo_clip(cr);
  cairo_scale(cr, 1.0 / unitsPerPoint, 1.0 / unitsPerPoint);
  paintRecording(cr, recording);
  cairo_restore(cr);
  return kDrawOK;
}

// Where a page's box, from its top left, y down, falls in the target's pixels (perUnit of them
// to a unit of the library's device): an upright box lands on whole pixels, its pixels one to
// one; any other is drawn into pixels of its sides' lengths, which the library scales into place.
struct PixelPlacement {
  int width = 0, height = 0;
  bool upright = false;
  double x = 0.0, y = 0.0;          // upright: the pixel the page's top left lands on
  double xStep = 1.0, yStep = 1.0;  // upright: +1 or -1, the page mirrored in the target
};

int pixelSide(double length) {
  if (!(length > 0.0)) return 0;
  return int(std::clamp(std::round(length), 1.0, double(kPdfWorkerMostSide)));
}

PixelPlacement placementOf(cairo_matrix_t const& m, double width, double height, double perUnit) {
  PixelPlacement p;
  double const ux = m.xx * width * perUnit, uy = m.yx * width * perUnit;
  double const vx = m.xy * height * perUnit, vy = m.yy * height * perUnit;
  double const x0 = m.x0 * perUnit, y0 = m.y0 * perUnit;
  p.upright = std::fabs(uy) < 1e-9 * std::fabs(ux) && std::fabs(vx) < 1e-9 * std::fabs(vy);
  if (p.upright) {
    double const left = std::round(std::min(x0, x0 + ux)), right = std::round(std::max(x0, x0 + ux));
    double const top = std::round(std::min(y0, y0 + vy)), bottom = std::round(std::max(y0, y0 + vy));
    p.width = pixelSide(std::max(right - left, 1.0));
    p.height = pixelSide(std::max(bottom - top, 1.0));
    p.xStep = ux >= 0.0 ? 1.0 : -1.0;
    p.yStep = vy >= 0.0 ? 1.0 : -1.0;
    p.x = ux >= 0.0 ? left : left + p.width;
    p.y = vy >= 0.0 ? top : top + p.height;
  } else {
    p.width = pixelSide(std::hypot(ux, uy));
    p.height = pixelSide(std::hypot(vx, vy));
  }
  // A page placed larger than the worker draws is drawn into fewer pixels and scaled up.
  double const area = double(p.width) * double(p.height);
  if (area > double(kPdfWorkerMostPixels)) {
    double const shrink = std::sqrt(double(kPdfWorkerMostPixels) / area);
    p.width = std::max(1, int(std::floor(p.width * shrink)));
    p.height = std::max(1, int(std::floor(p.height * shrink)));
    p.upright = false;
  }
  return p;
}

// The page as the worker drew it into the pixels of its placement: the host draws none of its
// vectors, and places the pixels.
int paintPixels(DrawCanvas::Engine& e, PdfDocument::Content const& content, int pageNumber, DrawRect const& box,
                double perUnit) {
  cairo_t* const cr = e.cr;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  PixelPlacement const p = placementOf(m, box.width, box.height, perUnit);
  if (p.width < 1 || p.height < 1) return kDrawOK;
  std::shared_ptr<PdfPageDrawing> const pixels = content.pixels(pageNumber, p.width, p.height);
  PdfPageOutcome const outcome = drawnPageOutcome(pixels.get());
  if (outcome != kPdfPageDrawn) return drawStatusOf(outcome);
  cairo_surface_t* const image = pixels->pixels();
  if (image == nullptr) return kDrawPageDamaged;
  // A recording keeps the image's pixels by reference: they live as long as what it draws.
  keepAlive(e.kept, pixels);
  cairo_save(cr);
  if (p.upright) {
    cairo_identity_matrix(cr);
    cairo_scale(cr, 1.0 / perUnit, 1.0 / perUnit);
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, p.xStep, p.yStep);
  } else {
    cairo_scale(cr, box.width / p.width, box.height / p.height);
  }
  cairo_set_source_surface(cr, image, 0.0, 0.0);
  cairo_pattern_set_filter(cairo_get_source(cr), p.upright ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_rectangle(cr, 0.0, 0.0, p.width, p.height);
  cairo_fill(cr);
  cairo_restore(cr);
  return kDrawOK;
}

// The page's box lands on the same box of the current user space. Pixels of the target are
// pixels of the worker's: on a bitmap, on a recording made for bitmaps alone, and on the
// bitmaps' side of a recording (whose document keeps the page's vectors). The worker's PDF of the
// page is checked as it is for a document either way, so that a page is refused alike in
// every output.
int renderPage(DrawCanvas::Engine& e, PdfDocument::Content const& content, int pageNumber, DrawRect const& box) {
  std::shared_ptr<PdfPageDrawing> const drawing = content.page(pageNumber);
  PdfPageOutcome const outcome = drawnPageOutcome(drawing.get());
  if (outcome != kPdfPageDrawn) return drawStatusOf(outcome);
  // The document's page may have been drawn before the worker gave up on its pixels.
  if (pdfPageGivenUp(content.digest, pageNumber)) return kDrawPageDamaged;
  cairo_t* const cr = e.cr;
  bool const onPixels = cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE;
  double const pixelsPerUnit = onPixels ? 1.0 : e.pagePixelsPerUnit;
  if (pixelsPerUnit > 0.0 && drawing->checked(content.access) != kPdfPageDrawn) return kDrawPageDamaged;
  cairo_save(cr);
  cairo_translate(cr, box.x, box.y + box.height);
  cairo_scale(cr, 1.0, -1.0);  // the page is drawn from the top left, y down
  int status = kDrawOK;
  if (pixelsPerUnit > 0.0) {
    status = paintPixels(e, content, pageNumber, box, pixelsPerUnit);
  } else if (e.tracks != nullptr) {
    // The pixels first: a page the worker cannot draw into them is refused before the host
    // records its vectors (which may hold each drawing of an image decoded).
    e.tracks->onlyVectors();  // the bitmaps' recording made, as the drawing stands before the page
    if (e.tracks->onlyPixels()) status = paintPixels(e, content, pageNumber, box, e.tracks->pixelsPerUnit);
    if (status == kDrawOK) {
      e.tracks->onlyVectors();
      status = paintVectors(e, drawing, content.access, box);
    }
    e.tracks->both();
  } else {
    status = paintVectors(e, drawing, content.access, box);
  }
  cairo_restore(cr);
  if (status != kDrawOK) return status;
  return drawStatusOf(pdfPageOutcomeOf(cr));
}

}  // namespace

int DrawCanvas::drawPdfPage(PdfDocument const& document, int pageNumber) {
  Engine& e = engine();
  e.logIncomplete();
  if (!e.canDraw()) return kDrawOK;
  if (!document.mContent->hasPage(pageNumber)) return kDrawOK;
  PathKeeper keep(e.cr);
  return renderPage(e, *document.mContent, pageNumber, document.mediaBox(pageNumber));
}

int DrawCanvas::drawPdfPageInRect(PdfDocument const& document, int pageNumber, DrawRect const& rect) {
  Engine& e = engine();
  e.logIncomplete();
  if (!e.canDraw() || !std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) ||
      !std::isfinite(rect.height))
    return kDrawOK;
  DrawRect const box = document.mediaBox(pageNumber);
  if (box.width <= 0.0 || box.height <= 0.0 || rect.isEmpty()) return kDrawOK;
  if (!document.mContent->hasPage(pageNumber)) return kDrawOK;
  PathKeeper keep(e.cr);
  cairo_save(e.cr);
  cairo_translate(e.cr, rect.x, rect.y);
  cairo_scale(e.cr, rect.width / box.width, rect.height / box.height);
  cairo_translate(e.cr, -box.x, -box.y);
  int const drawn = renderPage(e, *document.mContent, pageNumber, box);
  cairo_restore(e.cr);
  return drawn;
}

}  // namespace zkplatform
