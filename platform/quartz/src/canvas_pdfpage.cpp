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

// The page's box lands on the same box of the current user space.
int renderPage(DrawCanvas::Engine& e, PdfDocument::Content const& content, int pageNumber, DrawRect const& box) {
  std::shared_ptr<PdfPageDrawing> const drawing = content.page(pageNumber);
  PdfPageOutcome outcome = drawnPageOutcome(drawing.get());
  if (outcome != kPdfPageDrawn) return drawStatusOf(outcome);
  cairo_surface_t* recording = nullptr;
  double unitsPerPoint = kPdfPageScale;
  outcome = drawing->recording(content.access, &recording, &unitsPerPoint);
  if (outcome != kPdfPageDrawn) return drawStatusOf(outcome);
  // The recording holds the reader's fonts: kept for a PDF that is finished later.
  keepAlive(e.kept, drawing);
  cairo_t* const cr = e.cr;
  cairo_save(cr);
  cairo_translate(cr, box.x, box.y + box.height);
  cairo_scale(cr, 1.0, -1.0);  // the page is recorded from the top left, y down
  cairo_rectangle(cr, 0.0, 0.0, box.width, box.height);
  cairo_clip(cr);
  cairo_scale(cr, 1.0 / unitsPerPoint, 1.0 / unitsPerPoint);
  paintRecording(cr, recording);
  cairo_restore(cr);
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
