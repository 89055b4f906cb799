// Checks a PDF picture with qpdf, rewrites its fonts, and draws the page asked for with poppler
// into cairo's PDF surface: what the host then reads is cairo's own writing of the page.
#include "pdf_picture_draw.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <poppler.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include <zkplatform/pdf_drawn_page.h>
#include <zkplatform/pdf_font_programs.h>
#include <zkplatform/pdf_page_content.h>
#include <zkplatform/pdf_picture_answer.h>
#include <zkplatform/poppler_reading.h>
#include "pdf_page_document.h"
#include "pdf_picture_pixels.h"

namespace zkplatform {
namespace {

struct CheckedDocument {
  bool opened = false;
  bool passwordNeeded = false;
  bool noMemory = false;
  bool encrypted = false;
  bool copying = true;
  bool printing = true;
  bool readable = false;  // the first page's content and embedded fonts readable
  bool pageReadable = false;  // the same of the page asked for
  int pages = 0;
  std::size_t objectsCopied = 0;  // of the document, for the page asked for
  // The page asked for as the renderer reads it: a document of that page alone, written anew
  // from the objects checked here, so that a file whose cross-reference data the two readers
  // would mend differently cannot show the renderer other fonts than those checked, and without
  // the programs it may not hand on. Streams keep their bytes as they were. Of a document
  // without pages, or a page past its last, a document without pages.
  std::shared_ptr<Buffer> rewritten;
};

// Page `pageNumber` of `pdf` alone read as the checks read a page: its content (see
// pageContentReadable) and its embedded fonts read whole, the fonts rewritten in `alone`.
bool pageAloneReadable(QPDF& pdf, int pageNumber, QPDF& alone, std::size_t& objectsCopied) {
  alone.setSuppressWarnings(true);
  objectsCopied = copyPageAlone(pdf, pageNumber, alone);
  // The content first: the fonts' rewrite reads what the content shows.
  return pageContentReadable(alone, 1) && checkAndRewriteFontPrograms(alone);
}

std::shared_ptr<Buffer> written(QPDF& pdf, std::string const& version) {
  QPDFWriter writer(pdf);
  writer.setOutputMemory();
  writer.setStreamDataMode(qpdf_s_preserve);
  writer.setMinimumPDFVersion(version);
  writer.write();
  return writer.getBufferSharedPointer();
}

// The document as qpdf reads it: encryption and permissions as the file states them, read
// without a password; its first page read as pageAloneReadable reads it, and the page asked for
// when it is another. Only those pages are read, with what they use: a page of a document of
// thousands costs what that page holds.
CheckedDocument checkDocument(std::uint8_t const* data, std::size_t size, int pageNumber) {
  CheckedDocument s;
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("document", reinterpret_cast<char const*>(data), size, "");
    s.opened = true;
    s.encrypted = pdf.isEncrypted();
    s.copying = pdf.allowExtractAll();
    s.printing = pdf.allowPrintLowRes();
    std::string const version = pdf.getPDFVersion();
    s.pages = documentPages(pdf);
    QPDF first;
    // A document without pages is read: it is refused later, as having none.
    s.readable = s.pages == 0 || pageAloneReadable(pdf, 1, first, s.objectsCopied);
    if (!s.readable) return s;
    if (pageNumber > s.pages) {
      QPDF none;
      none.emptyPDF();
      s.rewritten = written(none, version);
      return s;
    }
    s.pageReadable = true;
    if (pageNumber == 1) {
      s.rewritten = written(first, version);
      return s;
    }
    QPDF asked;
    s.pageReadable = pageAloneReadable(pdf, pageNumber, asked, s.objectsCopied);
    s.rewritten = written(asked, version);
  } catch (QPDFExc const& e) {
    s.passwordNeeded = e.getErrorCode() == qpdf_e_password;
  } catch (std::bad_alloc const&) {
    s.noMemory = true;
  } catch (...) {
  }
  return s;
}

// "%PDF-M.m" near the start; the version is readable without a password.
void readHeaderVersion(std::uint8_t const* data, std::size_t size, std::uint32_t& major, std::uint32_t& minor) {
  std::size_t const window = std::min<std::size_t>(size, 1024);
  char const* begin = reinterpret_cast<char const*>(data);
  static char const kTag[] = "%PDF-";
  char const* tag = std::search(begin, begin + window, kTag, kTag + 5);
  if (tag + 8 > begin + window) return;
  if (tag[5] >= '0' && tag[5] <= '9' && tag[6] == '.' && tag[7] >= '0' && tag[7] <= '9') {
    major = std::uint32_t(tag[5] - '0');
    minor = std::uint32_t(tag[7] - '0');
  }
}

cairo_status_t appendTo(void* closure, unsigned char const* data, unsigned int length) {
  try {
    static_cast<std::vector<std::uint8_t>*>(closure)->insert(static_cast<std::vector<std::uint8_t>*>(closure)->end(),
                                                              data, data + length);
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    return CAIRO_STATUS_NO_MEMORY;
  }
}

// An invisible fill of the whole page (one rectangle twice, even-odd: nothing is inside it),
// drawn first. The PDF surface keeps the union of what its drawing operations cover as a region,
// which it grows at each operation by copying the whole region: the strokes of a map or a
// scatter plot, many small ones all over the page, make that union tens of thousands of
// rectangles, and the page's writing quadratic in its strokes (more than 20 s of processor time
// for 50,000 on a 600 x 400 page). Once the region is the page, one rectangle, each operation is
// found inside it at once. The fill stays in the page (a few dozen bytes), so the host's PDF
// output, which draws the page again, finds the same.
void coverPage(cairo_t* cr, double width, double height) {
  cairo_save(cr);
  cairo_rectangle(cr, -1.0, -1.0, width + 2.0, height + 2.0);
  cairo_rectangle(cr, -1.0, -1.0, width + 2.0, height + 2.0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The page from its shown box's top left, y down, into a PDF of the box's size at kPdfPageScale.
PdfPageOutcome drawPage(PopplerPage* page, PopplerRectangle const& box, std::vector<std::uint8_t>& out) {
  double const width = std::max(std::fabs(box.x2 - box.x1), 1.0), height = std::max(std::fabs(box.y2 - box.y1), 1.0);
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(appendTo, &out, width * kPdfPageScale, height * kPdfPageScale);
  cairo_t* cr = cairo_create(surface);
  PdfPageOutcome drawn = drawnUnderTry(cr, [&] {
    cairo_scale(cr, kPdfPageScale, kPdfPageScale);
    cairo_rectangle(cr, 0.0, 0.0, width, height);
    cairo_clip(cr);
    coverPage(cr, width, height);
    poppler_page_render(page, cr);
  });
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (drawn == kPdfPageDrawn) drawn = pdfPageOutcomeOf(cairo_surface_status(surface));
  cairo_surface_destroy(surface);
  if (drawn != kPdfPageDrawn) out.clear();
  return drawn;
}

// What the drawing of a page comes to once the page drawn is checked as the host checks it: a
// page that passed the checks of the picture can still draw more than the host takes of a
// drawn page (cairo writes each drawing of an image as an image of its own, so that a large
// image drawn a hundred times is a hundred large images), and is refused here as the host
// would refuse it, without handing it over.
PdfPageOutcome soundDrawing(PdfPageOutcome drawn, std::vector<std::uint8_t>& page) {
  if (drawn != kPdfPageDrawn || drawnPageSound(page.data(), page.size())) return drawn;
  std::vector<std::uint8_t>().swap(page);
  return kPdfPageDamaged;
}

// The page's crop box as it is shown: the renderer turns the page by its /Rotate, so that a page
// turned a quarter is drawn into a box of its sides swapped, as every viewer shows it. The box
// keeps its lower left corner; the host places the page by the box's size.
PopplerRectangle shownBox(PopplerPage* page) {
  PopplerRectangle crop{};
  poppler_page_get_crop_box(page, &crop);
  double width = 0.0, height = 0.0;
  poppler_page_get_size(page, &width, &height);
  double const x = std::min(crop.x1, crop.x2), y = std::min(crop.y1, crop.y2);
  return PopplerRectangle{x, y, x + width, y + height};
}

std::vector<std::uint8_t> answerOf(PdfAnswerHeader header, std::vector<std::uint8_t> const& drawn = {}) {
  header.drawnBytes = drawn.size();
  std::vector<std::uint8_t> answer(sizeof header);
  std::memcpy(answer.data(), &header, sizeof header);
  answer.insert(answer.end(), drawn.begin(), drawn.end());
  return answer;
}

// Nothing of a locked document can be read but its header's version, so nothing counts as
// allowed.
std::vector<std::uint8_t> lockedAnswer(std::uint8_t const* data, std::size_t size) {
  PdfAnswerHeader h = emptyPdfAnswer();
  h.page = kPdfPageAnswerNone;
  h.document = kPdfDocumentLocked;
  readHeaderVersion(data, size, h.major, h.minor);
  h.encrypted = 1;
  h.unlocked = h.copying = h.printing = 0;
  return answerOf(h);
}

std::vector<std::uint8_t> answerFor(std::uint8_t const* data, std::size_t size, int pageNumber, int pixelWidth,
                                    int pixelHeight) {
  PdfAnswerHeader h = emptyPdfAnswer();
  h.page = kPdfPageAnswerNone;
  h.document = kPdfDocumentDamaged;
  if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX) || pageNumber < 1) return answerOf(h);
  CheckedDocument const document = checkDocument(data, size, pageNumber);
  if (document.noMemory) {
    h.document = kPdfDocumentNoMemory;
    return answerOf(h);
  }
  if (document.passwordNeeded) return lockedAnswer(data, size);
  // What cannot be read whole is not read: only a document locked by a password is made
  // without its pages. The page asked for past the first is refused only when drawn.
  if (!document.opened || !document.rewritten || !document.readable) return answerOf(h);
  bool popplerLocked = false;
  PopplerDocument* doc = popplerDocumentOf(document.rewritten->getBuffer(), document.rewritten->getSize(), true, popplerLocked);
  if (doc == nullptr) return popplerLocked ? lockedAnswer(data, size) : answerOf(h);
  // The document read holds the page asked for alone, or no page past the last.
  bool const pageRead = firstPopplerPageReadable(doc);
  if (!pageRead && pageNumber == 1) {
    g_object_unref(doc);
    return answerOf(h);
  }
  guint major = 0, minor = 0;
  poppler_document_get_pdf_version(doc, &major, &minor);
  h.document = kPdfDocumentOpened;
  h.major = major <= 9 ? major : 9;
  h.minor = minor <= 9 ? minor : 9;
  h.encrypted = document.encrypted;
  h.copying = document.copying;
  h.printing = document.printing;
  int const pages = document.pages;
  if (pages > kMostAnsweredPages) {
    g_object_unref(doc);
    return answerOf(h);
  }
  h.pageCount = std::uint32_t(pages);
  std::vector<std::uint8_t> drawn;
  PopplerPage* page = pageNumber <= pages && pageRead ? poppler_document_get_page(doc, 0) : nullptr;
  if (page != nullptr) {
    PopplerRectangle const r = shownBox(page);
    if (std::isfinite(r.x1) && std::isfinite(r.y1) && std::isfinite(r.x2) && std::isfinite(r.y2)) {
      h.cropBox[0] = r.x1;
      h.cropBox[1] = r.y1;
      h.cropBox[2] = r.x2;
      h.cropBox[3] = r.y2;
    }
    if (!document.pageReadable)
      h.page = kPdfPageDamaged;
    else if (pixelWidth > 0)
      h.page = drawPagePixels(page, std::max(std::fabs(r.x2 - r.x1), 1.0), std::max(std::fabs(r.y2 - r.y1), 1.0),
                              pixelWidth, pixelHeight, drawn);
    else
      h.page = soundDrawing(drawPage(page, r, drawn), drawn);
    if (pixelWidth > 0 && h.page == kPdfPageDrawn) {
      h.pixelWidth = std::uint32_t(pixelWidth);
      h.pixelHeight = std::uint32_t(pixelHeight);
    }
    g_object_unref(page);
  } else if (pageNumber <= pages) {
    h.page = kPdfPageDamaged;
  }
  g_object_unref(doc);
  return answerOf(h, drawn);
}

}  // namespace

std::vector<std::uint8_t> drawPdfPicture(std::uint8_t const* data, std::size_t size, int pageNumber, int pixelWidth,
                                         int pixelHeight) {
  try {
    PdfPictureAsked asked;
    asked.page = pageNumber;
    asked.pixelWidth = pixelWidth;
    asked.pixelHeight = pixelHeight;
    if (asked.inPixels() && !asked.sound()) return answerFor(nullptr, 0, pageNumber, 0, 0);
    return answerFor(data, size, pageNumber, pixelWidth, pixelHeight);
  } catch (std::bad_alloc const&) {
    PdfAnswerHeader h = emptyPdfAnswer();
    h.page = kPdfPageAnswerNone;
    h.document = kPdfDocumentNoMemory;
    std::vector<std::uint8_t> answer(sizeof h);
    std::memcpy(answer.data(), &h, sizeof h);
    return answer;
  }
}

}  // namespace zkplatform
