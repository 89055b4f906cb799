// PDF pages drawn onto a canvas.
#include "canvas_engine.h"
#include "pdfdoc_content.h"

#include <cmath>

namespace zkplatform {
namespace {

// The page's box lands on the same box of the current user space.
int renderPage(DrawCanvas::Engine& e, PdfDocument::Content const& content, int pageNumber, DrawRect const& box) {
  keepAlive(e.kept, content.document);
  cairo_t* const cr = e.cr;
  cairo_save(cr);
  cairo_translate(cr, box.x, box.y + box.height);
  cairo_scale(cr, 1.0, -1.0);  // the renderer draws from the top left, y down
  cairo_rectangle(cr, 0.0, 0.0, box.width, box.height);
  cairo_clip(cr);
  int const drawn = content.access->renderPage(content.handle(), pageNumber, cr);
  cairo_restore(cr);
  if (drawn == kPdfPageDrawn) return kDrawOK;
  return drawn == kPdfPageNoMemory ? kDrawMemoryFull : kDrawPageDamaged;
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
