/*
 * Builds a document from PDF bytes by having the worker draw page one, whose answer header also
 * carries the page count, version and permissions. Those facts are copied into Content, so the
 * plain getters never go back to the worker. Boxes of later pages come through Content::page,
 * which asks for a drawing on first use. Two helpers reduce a drawing to an outcome and then to a
 * canvas status.
 */
#include "pdfdoc_content.h"

#include <new>
#include <vector>

#include <zkplatform/quartz_status.h>

namespace zkplatform {
PdfDocument::PdfDocument(std::unique_ptr<Content> content) : mContent(std::move(content)) {}

PdfDocument::~PdfDocument() = default;

std::unique_ptr<PdfDocument> PdfDocument::createFromData(std::uint8_t const* data, std::size_t size,
                                                         PdfOpening* opening) {
  // Stays Damaged for empty data, no access or an unusable answer; only the memory paths change
  // it, and the caller sees it just when nothing was made.
  PdfOpening failed = PdfOpening::Damaged;
  std::unique_ptr<PdfDocument> made;
  try {
    made = [&]() -> std::unique_ptr<PdfDocument> {
    if (data == nullptr || size == 0) return nullptr;
    PdfAccess const* access = pdfAccess();
    if (access == nullptr) return nullptr;
    auto content = std::make_unique<Content>();
    content->access = access;
    content->digest = sha256(data, size);
    std::shared_ptr<PdfPageDrawing> first = pdfPageDrawing(content->digest, data, size, 1);
    if (first->outcome() == PdfWorkerOutcome::NoMemory) failed = PdfOpening::NoMemory;
    if (first->outcome() != PdfWorkerOutcome::Answered) return nullptr;
    PdfAnswerHeader const& h = first->header();
    if (h.document == kPdfDocumentNoMemory) failed = PdfOpening::NoMemory;
    // A locked document is still made, and the caller is told Opened for it.
    if (h.document != kPdfDocumentOpened && h.document != kPdfDocumentLocked) return nullptr;
    content->facts.encrypted = int(h.encrypted);
    content->facts.unlocked = int(h.unlocked);
    content->facts.copying = int(h.copying);
    content->facts.printing = int(h.printing);
    content->facts.major = int(h.major);
    content->facts.minor = int(h.minor);
    content->pages = int(h.pageCount);
    // Content::page looks here before it checks the range, so page one needs no second request,
    // even when no pages are counted.
    content->drawn.emplace(1, first);
    // Later pages are drawn after this call returns, when data may be gone, so the bytes are
    // copied.
    if (content->pages > 0) content->bytes = std::make_shared<std::vector<std::uint8_t> const>(data, data + size);
    return std::unique_ptr<PdfDocument>(new PdfDocument(std::move(content)));
    }();
  } catch (std::bad_alloc const&) {
    failed = PdfOpening::NoMemory;
  } catch (std::exception const&) {
  }
  if (opening != nullptr) *opening = made != nullptr ? PdfOpening::Opened : failed;
  return made;
}

int PdfDocument::pageCount() const { return mContent->pages; }

DrawRect PdfDocument::mediaBox(int pageNumber) const {
  std::shared_ptr<PdfPageDrawing> const drawing = mContent->page(pageNumber);
  if (drawing == nullptr || drawing->outcome() != PdfWorkerOutcome::Answered ||
      drawing->header().page == kPdfPageAnswerNone)
    return {};
  // The box holds two corners: 10, 20, 110, 220 becomes x 10, y 20, width 100, height 200.
  double const* box = drawing->header().cropBox;
  return DrawRect{box[0], box[1], box[2] - box[0], box[3] - box[1]}.standardized();
}

PdfPageOutcome drawnPageOutcome(PdfPageDrawing const* drawing) {
  if (drawing != nullptr && drawing->outcome() == PdfWorkerOutcome::NoMemory) return kPdfPageNoMemory;
  if (drawing == nullptr || drawing->outcome() != PdfWorkerOutcome::Answered) return kPdfPageDamaged;
  std::uint32_t const page = drawing->header().page;
  // Only these two values pass through; any other number in the header reads as damaged.
  return page == kPdfPageDrawn || page == kPdfPageNoMemory ? PdfPageOutcome(page) : kPdfPageDamaged;
}

int drawStatusOf(PdfPageOutcome outcome) {
  switch (outcome) {
    case kPdfPageDrawn: return kDrawOK;
    case kPdfPageNoMemory: return kDrawMemoryFull;
    default: return kDrawPageDamaged;
  }
}

int PdfDocument::majorVersion() const { return mContent->facts.major; }
int PdfDocument::minorVersion() const { return mContent->facts.minor; }
bool PdfDocument::isEncrypted() const { return mContent->facts.encrypted != 0; }
bool PdfDocument::isUnlocked() const { return mContent->facts.unlocked != 0; }
bool PdfDocument::allowsCopying() const { return mContent->facts.copying != 0; }
bool PdfDocument::allowsPrinting() const { return mContent->facts.printing != 0; }

}  // namespace zkplatform
