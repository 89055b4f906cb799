#include "pdfdoc_content.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>

#include <algorithm>
#include <cstring>
#include <vector>

#include <zkplatform/imageio.h>
#include "no_throw.h"

namespace zkplatform {
namespace {

struct Security {
  bool opened = false;
  bool passwordNeeded = false;
  bool encrypted = false;
  bool copying = true;
  bool printing = true;
};

// Encryption and permissions as the file states them, read without a password.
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
  } catch (QPDFExc const& e) {
    s.passwordNeeded = e.getErrorCode() == qpdf_e_password;
  } catch (...) {
  }
  return s;
}

// "%PDF-M.m" near the start; the version is readable without a password.
void readHeaderVersion(std::uint8_t const* data, std::size_t size, int& major, int& minor) {
  std::size_t const window = std::min<std::size_t>(size, 1024);
  char const* begin = reinterpret_cast<char const*>(data);
  char const* tag = std::search(begin, begin + window, "%PDF-", "%PDF-" + 5);
  if (tag + 8 > begin + window) return;
  if (tag[5] >= '0' && tag[5] <= '9' && tag[6] == '.' && tag[7] >= '0' && tag[7] <= '9') {
    major = tag[5] - '0';
    minor = tag[7] - '0';
  }
}

}  // namespace

PopplerPage* PdfDocument::Content::page(int pageNumber) const {
  if (document == nullptr || pageNumber < 1 || pageNumber > poppler_document_get_n_pages(document)) return nullptr;
  return poppler_document_get_page(document, pageNumber - 1);
}

PdfDocument::PdfDocument(std::unique_ptr<Content> content) : mContent(std::move(content)) {}

PdfDocument::~PdfDocument() = default;

std::unique_ptr<PdfDocument> PdfDocument::createFromData(std::uint8_t const* data, std::size_t size) {
  return nullOnFailure([&]() -> std::unique_ptr<PdfDocument> {
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    auto content = std::make_unique<Content>();
    Security const security = inspectSecurity(data, size);
    GBytes* bytes = g_bytes_new(data, size);
    GError* error = nullptr;
    content->document = poppler_document_new_from_bytes(bytes, nullptr, &error);
    g_bytes_unref(bytes);
    bool const locked = security.passwordNeeded ||
                        (error != nullptr && error->domain == POPPLER_ERROR && error->code == POPPLER_ERROR_ENCRYPTED);
    if (error != nullptr) g_error_free(error);
    if (content->document == nullptr && !locked) return nullptr;
    readHeaderVersion(data, size, content->major, content->minor);
    if (content->document != nullptr) {
      guint major = 0, minor = 0;
      poppler_document_get_pdf_version(content->document, &major, &minor);
      content->major = static_cast<int>(major);
      content->minor = static_cast<int>(minor);
    }
    if (content->document == nullptr) {
      // Nothing of a locked document can be read, so nothing counts as allowed.
      content->encrypted = true;
      content->unlocked = false;
      content->copying = false;
      content->printing = false;
    } else if (security.opened) {
      content->encrypted = security.encrypted;
      content->copying = security.copying;
      content->printing = security.printing;
    }
    return std::unique_ptr<PdfDocument>(new PdfDocument(std::move(content)));
  });
}

std::unique_ptr<PdfDocument> PdfDocument::createFromFile(std::string const& path) {
  return nullOnFailure([&]() -> std::unique_ptr<PdfDocument> {
    // Regular files of bounded size only: a script may name a pipe or a device.
    std::vector<std::uint8_t> bytes;
    if (readFileBytes(path, bytes) != kImageOk) return nullptr;
    return createFromData(bytes.data(), bytes.size());
  });
}

int PdfDocument::pageCount() const {
  return mContent->document == nullptr ? 0 : poppler_document_get_n_pages(mContent->document);
}

DrawRect PdfDocument::mediaBox(int pageNumber) const {
  PopplerPage* page = mContent->page(pageNumber);
  if (page == nullptr) return {};
  PopplerRectangle box{};
  poppler_page_get_crop_box(page, &box);
  g_object_unref(page);
  return DrawRect{box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1}.standardized();
}

int PdfDocument::majorVersion() const { return mContent->major; }
int PdfDocument::minorVersion() const { return mContent->minor; }
bool PdfDocument::isEncrypted() const { return mContent->encrypted; }
bool PdfDocument::isUnlocked() const { return mContent->unlocked; }
bool PdfDocument::allowsCopying() const { return mContent->copying; }
bool PdfDocument::allowsPrinting() const { return mContent->printing; }

}  // namespace zkplatform
