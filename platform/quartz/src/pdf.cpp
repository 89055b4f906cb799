/*
 * Draws pages into a PDF that the library builds in memory, and hands the finished bytes to a sink
 * or a file when the canvas is closed. The library writes through collect into the Writer's bytes,
 * which deliver encrypts first where the document information asks for it. Each beginPage puts a
 * new context on the one surface, and endPage emits the page and suspends drawing until the next.
 * No part of the document goes out before close, since its bytes are complete only once the
 * surface is finished.
 */
#include <zkplatform/quartz_pdf.h>

#include <cairo-pdf.h>
#include <zkplatform/characters.h>
#include <zkplatform/utf.h>

#include <cmath>
#include <cstdio>

#include "canvas_engine.h"
#include "pdf_encrypt.h"
#include "pdf_logwriter.h"
#include "no_throw.h"

namespace zkplatform {

// The surface holds a pointer to bytes, so a Writer has to stay at one address while its surface
// lives; the canvas owns it through a unique_ptr.
struct PdfCanvas::Writer {
  ByteSink sink;
  std::string path;  // used when there is no sink
  DrawRect mediaBox;
  PdfDocumentInfo info;
  std::vector<std::uint8_t> bytes;
  cairo_surface_t* surface = nullptr;
  bool pageOpen = false;
  bool closed = false;

  // Needed when the canvas's constructor throws, as its destructor, and so close, does not run
  // then. The members are still alive in this body, so whatever the library writes while being
  // destroyed still finds bytes.
  ~Writer() {
    if (surface != nullptr) cairo_surface_destroy(surface);
  }
  int deliver();
};

namespace {

cairo_status_t collect(void* closure, unsigned char const* data, unsigned int length) {
  try {  // nothing may be thrown back through the library
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    return CAIRO_STATUS_NO_MEMORY;
  }
}

// Negative sizes pass, because the box is standardized before its size is used; zero, infinite and
// NaN ones do not.
bool usableBox(DrawRect const& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
         r.width != 0.0 && r.height != 0.0;
}

// Base space of a page: the media box's own coordinates, y up.
DrawTransform pageBase(DrawRect const& box) { return {1, 0, 0, -1, -box.x, box.y + box.height}; }

// The library refuses a whole document for one noncharacter in its information (U+FDD0 to
// U+FDEF and the last two code points of every plane), which the layer's own writer keeps:
// each becomes U+FFFD, which readers show for a noncharacter anyway.
std::string withoutNoncharacters(std::string const& validUtf8) {
  // Takes valid UTF-8 only, which setInfo ensures with pdfValidUtf8. A noncharacter takes three or
  // four bytes and its replacement three, so the reserved room is enough.
  std::string out;
  out.reserve(validUtf8.size());
  for (std::size_t i = 0; i < validUtf8.size();) {
    char32_t c = 0;
    std::size_t const n = static_cast<std::size_t>(decodeUtf8At(validUtf8, i, c));
    if (isNoncharacter(c))
      out += "\xEF\xBF\xBD";
    else
      out.append(validUtf8, i, n);
    i += n;
  }
  return out;
}

void setInfo(cairo_surface_t* surface, PdfDocumentInfo const& info) {
  struct Entry {
    cairo_pdf_metadata_t key;
    std::string const* text;
  };
  Entry const entries[] = {{CAIRO_PDF_METADATA_TITLE, &info.title},
                           {CAIRO_PDF_METADATA_AUTHOR, &info.author},
                           {CAIRO_PDF_METADATA_CREATOR, &info.creator},
                           {CAIRO_PDF_METADATA_SUBJECT, &info.subject},
                           {CAIRO_PDF_METADATA_KEYWORDS, &info.keywords}};
  for (Entry const& e : entries)
    if (!e.text->empty()) cairo_pdf_surface_set_metadata(surface, e.key, withoutNoncharacters(pdfValidUtf8(*e.text)).c_str());
}

}  // namespace

// Called by close after the surface is finished. When encryption fails nothing is handed over, so
// an unencrypted document does not go out in place of a protected one.
int PdfCanvas::Writer::deliver() {
  if (pdfNeedsEncryption(info)) {
    int const status = encryptPdf(bytes, info);
    if (status != kDrawOK) return status;
  }
  if (sink) {
    sink(bytes.data(), bytes.size());
    return kDrawOK;
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return kDrawIOError;
  bool const ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The file is closed even after a short write, and the result of closing counts, since buffered
  // bytes may fail to reach the disk only then.
  return (std::fclose(f) == 0 && ok) ? kDrawOK : kDrawIOError;
}

PdfCanvas::PdfCanvas(std::unique_ptr<Writer> writer) : mWriter(std::move(writer)) {
  DrawRect const box = mWriter->mediaBox.standardized();
  mWriter->surface = cairo_pdf_surface_create_for_stream(collect, &mWriter->bytes, box.width, box.height);
  setInfo(mWriter->surface, mWriter->info);
  engine().vector = true;
  engine().reset(cairo_create(mWriter->surface), pageBase(box));
  engine().suspended = true;  // nothing is drawn before the first page begins
}

std::unique_ptr<PdfCanvas> PdfCanvas::createForSink(ByteSink sink, DrawRect const& mediaBox,
                                                    PdfDocumentInfo const& info) {
  return nullOnFailure([&]() -> std::unique_ptr<PdfCanvas> {
    if (!sink || !usableBox(mediaBox)) return nullptr;
    auto writer = std::make_unique<Writer>();
    writer->sink = std::move(sink);
    writer->mediaBox = mediaBox;
    writer->info = info;
    std::unique_ptr<PdfCanvas> canvas(new PdfCanvas(std::move(writer)));
    // Returning null destroys the canvas; its close finds the same error on the surface and
    // returns before deliver, so the sink is not called.
    if (cairo_surface_status(canvas->mWriter->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    return canvas;
  });
}

std::unique_ptr<PdfCanvas> PdfCanvas::createForFile(std::string const& path, DrawRect const& mediaBox,
                                                    PdfDocumentInfo const& info) {
  return nullOnFailure([&]() -> std::unique_ptr<PdfCanvas> {
    if (path.empty() || !usableBox(mediaBox)) return nullptr;
    std::FILE* f = std::fopen(path.c_str(), "wb");  // fail now, not when the drawing is done
    if (f == nullptr) return nullptr;
    // The trial open has created the file or emptied an existing one; deliver opens it again to
    // write.
    std::fclose(f);
    auto writer = std::make_unique<Writer>();
    writer->path = path;
    writer->mediaBox = mediaBox;
    writer->info = info;
    std::unique_ptr<PdfCanvas> canvas(new PdfCanvas(std::move(writer)));
    if (cairo_surface_status(canvas->mWriter->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    return canvas;
  });
}

// The status is lost here: a caller that must know whether the document was delivered calls close
// itself.
PdfCanvas::~PdfCanvas() {
  if (!mWriter->closed) close();
}

void PdfCanvas::beginPage(DrawRect const* mediaBox) {
  if (mWriter->closed) return;
  if (mWriter->pageOpen) endPage();
  // A null or unusable box falls back to the document's own, which was checked at creation.
  DrawRect const box = (mediaBox != nullptr && usableBox(*mediaBox) ? *mediaBox : mWriter->mediaBox).standardized();
  // The library wants the size set before anything is drawn on the page.
  cairo_pdf_surface_set_size(mWriter->surface, box.width, box.height);
  // A new context leaves the last page's clip and transform behind. With a box at (10, 20) of 100
  // x 200, the point (10, 20) maps to (0, 200), the bottom left corner.
  engine().reset(cairo_create(mWriter->surface), pageBase(box));
  engine().suspended = false;
  mWriter->pageOpen = true;
}

void PdfCanvas::endPage() {
  if (mWriter->closed || !mWriter->pageOpen) return;
  cairo_show_page(engine().cr);
  engine().suspended = true;
  mWriter->pageOpen = false;
}

int PdfCanvas::close() {
  if (mWriter->closed) return kDrawStateError;
  // Has to come before closed is set, as endPage does nothing on a closed canvas and the last page
  // would be lost.
  endPage();
  mWriter->closed = true;
  engine().reset(nullptr, {});
  // Finishing writes the rest of the document through collect, so bytes is complete and the status
  // final only after this. The status is read before the surface is destroyed.
  cairo_surface_finish(mWriter->surface);
  cairo_status_t const status = cairo_surface_status(mWriter->surface);
  cairo_surface_destroy(mWriter->surface);
  mWriter->surface = nullptr;
  if (status == CAIRO_STATUS_NO_MEMORY) return kDrawMemoryFull;
  if (status != CAIRO_STATUS_SUCCESS) return kDrawLibraryError;
  // Exceptions from encrypting or from the sink end here as a status, because close also runs in
  // the destructor, where one getting out would end the process.
  try {
    return mWriter->deliver();
  } catch (std::exception const&) {
    return kDrawMemoryFull;
  }
}

}  // namespace zkplatform
