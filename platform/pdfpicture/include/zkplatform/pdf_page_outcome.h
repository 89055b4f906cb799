// What became of the drawing of a PDF page, wherever one is drawn: by the picture worker into its
// answer, by the reading module into the host's recording, and from that recording onto a
// canvas. The worker's answer carries it as it is (pdf_picture_answer.h), so its values never
// change.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <new>

namespace zkplatform {

enum PdfPageOutcome : std::uint32_t {
  kPdfPageDrawn = 0,
  kPdfPageDamaged = 1,   // refused by the checks, unreadable, or the drawing library refused what it drew
  kPdfPageNoMemory = 2,  // the drawing ran out of memory
};

// What a library status says of a drawing: memory that ran out, or a page that drew what the
// library refuses (a dash of negative lengths puts cr in an error state, and nothing more is
// drawn on it).
inline PdfPageOutcome pdfPageOutcomeOf(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return kPdfPageDrawn;
  return status == CAIRO_STATUS_NO_MEMORY ? kPdfPageNoMemory : kPdfPageDamaged;
}

// What the drawing on cr came to: an error state of cr ends its drawing, and one of its target
// ends the target's.
inline PdfPageOutcome pdfPageOutcomeOf(cairo_t* cr) {
  PdfPageOutcome const drawn = pdfPageOutcomeOf(cairo_status(cr));
  return drawn != kPdfPageDrawn ? drawn : pdfPageOutcomeOf(cairo_surface_status(cairo_get_target(cr)));
}

// What a drawing onto cr came to, drawn under try: the renderer throws out of its drawing, when
// memory runs out (the picture's "Out of memory.") and when it meets what it cannot go on with
// (a damaged page); else what cr says.
template <typename Draw>
PdfPageOutcome drawnUnderTry(cairo_t* cr, Draw&& draw) {
  try {
    draw();
  } catch (std::bad_alloc const&) {
    return kPdfPageNoMemory;
  } catch (...) {
    return kPdfPageDamaged;
  }
  return pdfPageOutcomeOf(cr);
}

}  // namespace zkplatform
