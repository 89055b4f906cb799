// The PDF reading and encrypting module: poppler reads and renders the pages that the picture
// worker drew, qpdf writes encryption. Loaded by the drawing layer only when a PDF is read or
// encrypted. Pictures' own PDFs are never read here: the worker (zkpdfpicture) opens, checks
// and draws them in a process of its own.
#include "pdf_access.h"
#include <zkplatform/poppler_reading.h>
#include <zkplatform/pdf_drawn_page.h>

#include <poppler.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>


namespace zkplatform {
namespace {

// A document as the drawing layer holds it: a page that the picture worker drew, in cairo's
// own PDF, which the worker's checks stand behind (see zkpdfpicture).
struct Document {
  PopplerDocument* poppler = nullptr;
};

PopplerDocument* popplerOf(void* document) {
  return document == nullptr ? nullptr : static_cast<Document*>(document)->poppler;
}

PopplerPage* pageOf(void* document) {
  PopplerDocument* doc = popplerOf(document);
  if (doc == nullptr || poppler_document_get_n_pages(doc) < 1) return nullptr;
  return poppler_document_get_page(doc, 0);
}


// The bytes that the renderer's image of the image XObject `image` (a stream's dictionary)
// takes once decoded: four a pixel at most, whatever its colours.
double decodedImageBytes(QPDFObjectHandle image) {
  auto const side = [&](char const* key) {
    QPDFObjectHandle v = image.getKey(key);
    return v.isInteger() ? std::max(0.0, static_cast<double>(v.getIntValue())) : 0.0;
  };
  return side("/Width") * side("/Height") * 4.0;
}

int openDocument(std::uint8_t const* data, std::size_t size, void** document, double* imageBytes) {
  try {
    *document = nullptr;
    *imageBytes = 0;
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return 0;
    // The worker asked the same of the page before answering it; the host still trusts nothing
    // of the answer it has not checked. *imageBytes is what the page's images take decoded,
    // which a recording of the page holds.
    if (!drawnPageSound(data, size, [&](QPDFObjectHandle image) { *imageBytes += decodedImageBytes(image); })) return 0;
    bool locked = false;
    PopplerDocument* doc = popplerDocumentOf(data, size, false, locked);
    if (doc == nullptr) return 0;
    if (!firstPopplerPageReadable(doc)) {
      g_object_unref(doc);
      return 0;
    }
    Document* held = nullptr;
    try {
      held = new Document;
    } catch (...) {
      g_object_unref(doc);
      return 0;
    }
    held->poppler = doc;
    *document = held;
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

int cropBox(void* document, double box[4]) {
  PopplerPage* page = pageOf(document);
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

PdfPageOutcome renderPage(void* document, cairo_t* cr) {
  PopplerPage* page = pageOf(document);
  if (page == nullptr) return kPdfPageDamaged;
  PdfPageOutcome const drawn = drawnUnderTry(cr, [&] { poppler_page_render(page, cr); });
  g_object_unref(page);
  return drawn;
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

PdfAccess const kAccess = {kPdfAccessVersion, openDocument, closeDocument, cropBox, renderPage, encrypt, releaseBytes};

}  // namespace
}  // namespace zkplatform

extern "C" __attribute__((visibility("default"))) void const* zkPdfAccessEntry() {
  return &zkplatform::kAccess;
}
