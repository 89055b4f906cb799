// The PDF reading and encrypting module: poppler reads and renders pages, qpdf inspects
// and writes encryption. Loaded by the drawing layer only when a PDF is read or encrypted.
#include "pdf_access.h"

#include <poppler.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>

#include "checked_documents.h"
#include "pdf_font_programs.h"
#include "pdf_page_content.h"

namespace zkplatform {
namespace {

struct Security {
  bool opened = false;
  bool passwordNeeded = false;
  bool encrypted = false;
  bool copying = true;
  bool printing = true;
  bool readable = false;  // the embedded fonts whole and the first page's content readable
  // The document as the renderer reads it: written anew from the objects checked here, so
  // that a file whose cross-reference data the two readers would mend differently cannot show
  // the renderer other fonts than those checked, and without the programs it may not hand
  // on. Streams keep their bytes as they were.
  std::shared_ptr<Buffer> checked;
};

// Encryption and permissions as the file states them, read without a password, the embedded
// fonts read whole and the first page's content read (see pageContentReadable).
Security inspectSecurity(std::uint8_t const* data, std::size_t size) {
  Security s;
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("document", reinterpret_cast<char const*>(data), size, "");
    s.opened = true;
    s.encrypted = pdf.isEncrypted();
    s.copying = pdf.allowExtractAll();
    s.printing = pdf.allowPrintLowRes();
    // A document without pages is read: it is refused later, as having none. The page first: the
    // fonts' rewrite reads what the content shows.
    s.readable = (pdf.getAllPages().empty() || pageContentReadable(pdf, 1)) && checkAndRewriteFontPrograms(pdf);
    if (!s.readable) return s;
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.setStreamDataMode(qpdf_s_preserve);
    writer.write();
    s.checked = writer.getBufferSharedPointer();
  } catch (QPDFExc const& e) {
    s.passwordNeeded = e.getErrorCode() == qpdf_e_password;
  } catch (...) {
  }
  return s;
}

// The checks of the documents opened last (see CheckedDocuments).
Security checkedSecurity(std::uint8_t const* data, std::size_t size) {
  static auto* documents = new CheckedDocuments<Security>;  // kept as long as the module
  return documents->find(data, size, inspectSecurity,
                         [](Security const& s) { return s.checked ? std::size_t(s.checked->getSize()) : 0; });
}

// "%PDF-M.m" near the start; the version is readable without a password.
void readHeaderVersion(std::uint8_t const* data, std::size_t size, int& major, int& minor) {
  std::size_t const window = std::min<std::size_t>(size, 1024);
  char const* begin = reinterpret_cast<char const*>(data);
  static char const kTag[] = "%PDF-";
  char const* tag = std::search(begin, begin + window, kTag, kTag + 5);
  if (tag + 8 > begin + window) return;
  if (tag[5] >= '0' && tag[5] <= '9' && tag[6] == '.' && tag[7] >= '0' && tag[7] <= '9') {
    major = tag[5] - '0';
    minor = tag[7] - '0';
  }
}

// A document as the drawing layer holds it. Only the first page is read before the document is
// opened; any other is read from the checked bytes when it is first drawn.
struct Document {
  PopplerDocument* poppler = nullptr;
  std::shared_ptr<Buffer> checked;
  std::mutex mutex;
  std::map<int, bool> readable{{1, true}};

  bool pageReadable(int pageNumber) {
    std::lock_guard<std::mutex> lock(mutex);
    auto const known = readable.find(pageNumber);
    if (known != readable.end()) return known->second;
    bool ok = false;
    try {
      QPDF pdf;
      pdf.setSuppressWarnings(true);
      pdf.processMemoryFile("document", reinterpret_cast<char const*>(checked->getBuffer()), checked->getSize(), "");
      ok = pageContentReadable(pdf, pageNumber);
    } catch (...) {
    }
    readable.emplace(pageNumber, ok);
    return ok;
  }
};

PopplerDocument* popplerOf(void* document) {
  return document == nullptr ? nullptr : static_cast<Document*>(document)->poppler;
}

PopplerPage* pageOf(void* document, int pageNumber) {
  PopplerDocument* doc = popplerOf(document);
  if (doc == nullptr || pageNumber < 1 || pageNumber > poppler_document_get_n_pages(doc)) return nullptr;
  return poppler_document_get_page(doc, pageNumber - 1);
}

// A page that poppler counts but cannot read (its object damaged) has an empty box. A
// document without pages is read: it is refused later, as having none.
bool firstPageReadable(PopplerDocument* doc) {
  if (poppler_document_get_n_pages(doc) < 1) return true;
  PopplerPage* page = poppler_document_get_page(doc, 0);
  if (page == nullptr) return false;
  PopplerRectangle r{};
  poppler_page_get_crop_box(page, &r);
  g_object_unref(page);
  return std::isfinite(r.x2 - r.x1) && std::isfinite(r.y2 - r.y1) && r.x2 - r.x1 != 0.0 && r.y2 - r.y1 != 0.0;
}

PopplerDocument* popplerDocument(std::uint8_t const* data, std::size_t size, bool& locked) {
  GBytes* bytes = g_bytes_new(data, size);
  GError* error = nullptr;
  PopplerDocument* doc = poppler_document_new_from_bytes(bytes, nullptr, &error);
  g_bytes_unref(bytes);
  locked = error != nullptr && error->domain == POPPLER_ERROR && error->code == POPPLER_ERROR_ENCRYPTED;
  if (error != nullptr) g_error_free(error);
  return doc;
}

int openDocument(std::uint8_t const* data, std::size_t size, void** document, PdfAccessFacts* facts) {
  try {
    *document = nullptr;
    *facts = PdfAccessFacts{};
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return 0;
    Security const security = checkedSecurity(data, size);
    // What cannot be read whole is not read: only a document locked by a password is made
    // without its pages.
    if (!security.passwordNeeded && (!security.opened || !security.readable || !security.checked)) return 0;
    bool popplerLocked = false;
    PopplerDocument* doc = security.passwordNeeded
                               ? nullptr
                               : popplerDocument(security.checked->getBuffer(), security.checked->getSize(), popplerLocked);
    bool const locked = security.passwordNeeded || popplerLocked;
    if (doc != nullptr && !firstPageReadable(doc)) {
      g_object_unref(doc);
      return 0;
    }
    if (doc == nullptr && !locked) return 0;
    readHeaderVersion(data, size, facts->major, facts->minor);
    if (doc != nullptr) {
      guint major = 0, minor = 0;
      poppler_document_get_pdf_version(doc, &major, &minor);
      facts->major = static_cast<int>(major);
      facts->minor = static_cast<int>(minor);
    }
    if (doc == nullptr) {
      // Nothing of a locked document can be read, so nothing counts as allowed.
      facts->encrypted = 1;
      facts->unlocked = 0;
      facts->copying = 0;
      facts->printing = 0;
    } else {
      facts->encrypted = security.encrypted;
      facts->copying = security.copying;
      facts->printing = security.printing;
    }
    if (doc != nullptr) {
      Document* held = nullptr;
      try {
        held = new Document;
      } catch (...) {
        g_object_unref(doc);
        return 0;
      }
      held->poppler = doc;
      held->checked = security.checked;
      *document = held;
    }
    return 1;
  } catch (...) {
    return 0;
  }
}

void closeDocument(void* document) {
  if (document == nullptr) return;
  auto* held = static_cast<Document*>(document);
  g_object_unref(held->poppler);
  delete held;
}

int pageCount(void* document) {
  PopplerDocument* doc = popplerOf(document);
  return doc == nullptr ? 0 : poppler_document_get_n_pages(doc);
}

int cropBox(void* document, int pageNumber, double box[4]) {
  PopplerPage* page = pageOf(document, pageNumber);
  if (page == nullptr) return 0;
  PopplerRectangle r{};
  poppler_page_get_crop_box(page, &r);
  g_object_unref(page);
  box[0] = r.x1;
  box[1] = r.y1;
  box[2] = r.x2;
  box[3] = r.y2;
  return 1;
}

// What a library status says of a drawing: memory that ran out, or a page that drew what the
// library refuses (a dash of negative lengths puts cr in an error state, and nothing more is
// drawn on it).
int pageStatusOf(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return kPdfPageDrawn;
  return status == CAIRO_STATUS_NO_MEMORY ? kPdfPageNoMemory : kPdfPageDamaged;
}

int renderPage(void* document, int pageNumber, cairo_t* cr) {
  if (document == nullptr || !static_cast<Document*>(document)->pageReadable(pageNumber)) return kPdfPageDamaged;
  PopplerPage* page = pageOf(document, pageNumber);
  if (page == nullptr) return kPdfPageDamaged;
  int drawn = kPdfPageDrawn;
  try {
    poppler_page_render(page, cr);
  } catch (std::bad_alloc const&) {
    drawn = kPdfPageNoMemory;
  } catch (...) {
    drawn = kPdfPageDamaged;
  }
  g_object_unref(page);
  if (drawn != kPdfPageDrawn) return drawn;
  // An error state of cr ends its drawing, and one of its target ends the target's.
  drawn = pageStatusOf(cairo_status(cr));
  return drawn != kPdfPageDrawn ? drawn : pageStatusOf(cairo_surface_status(cairo_get_target(cr)));
}

int encrypt(std::uint8_t const* data, std::size_t size, char const* user, char const* owner, int keyLength, int print,
            int copy, std::uint8_t** out, std::size_t* outSize) {
  try {
    *out = nullptr;
    *outSize = 0;
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("document", reinterpret_cast<char const*>(data), size);
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    qpdf_r3_print_e const printMode = print ? qpdf_r3p_full : qpdf_r3p_none;
    if (keyLength <= 40)
      writer.setR2EncryptionParametersInsecure(user, owner, print, true, copy, true);
    else if (keyLength <= 128)
      writer.setR3EncryptionParametersInsecure(user, owner, true, copy, true, true, true, true, printMode);
    else
      writer.setR6EncryptionParameters(user, owner, true, copy, true, true, true, true, printMode, true);
    writer.write();
    std::shared_ptr<Buffer> result = writer.getBufferSharedPointer();
    std::size_t const n = result->getSize();
    auto* copyOut = static_cast<std::uint8_t*>(std::malloc(n == 0 ? 1 : n));
    if (copyOut == nullptr) return 0;
    if (n != 0) std::memcpy(copyOut, result->getBuffer(), n);
    *out = copyOut;
    *outSize = n;
    return 1;
  } catch (...) {
    return 0;
  }
}

void releaseBytes(std::uint8_t* bytes) { std::free(bytes); }

PdfAccess const kAccess = {kPdfAccessVersion, openDocument, closeDocument, pageCount, cropBox,
                           renderPage,        encrypt,      releaseBytes};

}  // namespace
}  // namespace zkplatform

extern "C" __attribute__((visibility("default"))) void const* zkPdfAccessEntry() {
  return &zkplatform::kAccess;
}
