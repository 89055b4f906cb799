#include "pdfdoc_content.h"

#include <vector>

#include <zkplatform/imageio.h>
#include "no_throw.h"

namespace zkplatform {

PdfDocument::PdfDocument(std::unique_ptr<Content> content) : mContent(std::move(content)) {}

PdfDocument::~PdfDocument() = default;

std::unique_ptr<PdfDocument> PdfDocument::createFromData(std::uint8_t const* data, std::size_t size) {
  return nullOnFailure([&]() -> std::unique_ptr<PdfDocument> {
    if (data == nullptr || size == 0) return nullptr;
    PdfAccess const* access = pdfAccess();
    if (access == nullptr) return nullptr;
    auto content = std::make_unique<Content>();
    content->access = access;
    void* document = nullptr;
    if (access->open(data, size, &document, &content->facts) == 0) return nullptr;
    if (document != nullptr) content->document.reset(document, access->close);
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
  return mContent->document == nullptr ? 0 : mContent->access->pageCount(mContent->handle());
}

DrawRect PdfDocument::mediaBox(int pageNumber) const {
  double box[4] = {};
  if (mContent->document == nullptr || mContent->access->cropBox(mContent->handle(), pageNumber, box) == 0) return {};
  return DrawRect{box[0], box[1], box[2] - box[0], box[3] - box[1]}.standardized();
}

int PdfDocument::majorVersion() const { return mContent->facts.major; }
int PdfDocument::minorVersion() const { return mContent->facts.minor; }
bool PdfDocument::isEncrypted() const { return mContent->facts.encrypted != 0; }
bool PdfDocument::isUnlocked() const { return mContent->facts.unlocked != 0; }
bool PdfDocument::allowsCopying() const { return mContent->facts.copying != 0; }
bool PdfDocument::allowsPrinting() const { return mContent->facts.printing != 0; }

}  // namespace zkplatform
