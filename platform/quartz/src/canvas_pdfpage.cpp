// PDF pages drawn onto a canvas.
#include "canvas_engine.h"
#include "pdfdoc_content.h"

#include <cmath>

namespace zkplatform {
namespace {

// The page's box lands on the same box of the current user space.
void renderPage(DrawCanvas::Engine& e, PdfDocument::Content const& content, int pageNumber, DrawRect const& box) {
  keepAlive(e.kept, content.document);
  cairo_t* const cr = e.cr;
  cairo_save(cr);
  cairo_translate(cr, box.x, box.y + box.height);
  cairo_scale(cr, 1.0, -1.0);  // the renderer draws from the top left, y down
  cairo_rectangle(cr, 0.0, 0.0, box.width, box.height);
  cairo_clip(cr);
  content.access->renderPage(content.handle(), pageNumber, cr);
  cairo_restore(cr);
}

}  // namespace

void DrawCanvas::drawPdfPage(PdfDocument const& document, int pageNumber) {
  Engine& e = engine();
  e.logIncomplete();
  if (!e.canDraw()) return;
  if (!document.mContent->hasPage(pageNumber)) return;
  PathKeeper keep(e.cr);
  renderPage(e, *document.mContent, pageNumber, document.mediaBox(pageNumber));
}

void DrawCanvas::drawPdfPageInRect(PdfDocument const& document, int pageNumber, DrawRect const& rect) {
  Engine& e = engine();
  e.logIncomplete();
  if (!e.canDraw() || !std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) ||
      !std::isfinite(rect.height))
    return;
  DrawRect const box = document.mediaBox(pageNumber);
  if (box.width <= 0.0 || box.height <= 0.0 || rect.isEmpty()) return;
  if (!document.mContent->hasPage(pageNumber)) return;
  PathKeeper keep(e.cr);
  cairo_save(e.cr);
  cairo_translate(e.cr, rect.x, rect.y);
  cairo_scale(e.cr, rect.width / box.width, rect.height / box.height);
  cairo_translate(e.cr, -box.x, -box.y);
  renderPage(e, *document.mContent, pageNumber, box);
  cairo_restore(e.cr);
}

}  // namespace zkplatform
