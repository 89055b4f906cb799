// What a read-back PDF document holds on the layer's side: the facts the worker found and the
// pages it drew, each asked for when first wanted.
#pragma once

#include "pdf_access.h"
#include "pdf_answers.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <zkplatform/quartz_pdfdoc.h>

namespace zkplatform {

struct PdfDocument::Content {
  PdfAccess const* access = nullptr;
  // What the worker found of the document.
  struct Facts {
    int encrypted = 0;  // any encryption dictionary
    int unlocked = 1;   // opens without a password
    int copying = 1;
    int printing = 1;
    int major = 0;
    int minor = 0;
  } facts;
  int pages = 0;  // none when a password is needed
  Sha256Digest digest{};
  // The picture's bytes, for the pages past the first and for the pixels of any page.
  std::shared_ptr<std::vector<std::uint8_t> const> bytes;

  Content() = default;
  Content(Content const&) = delete;
  Content& operator=(Content const&) = delete;
  bool hasPage(int pageNumber) const { return pageNumber >= 1 && pageNumber <= pages; }
  // The worker's drawing of the page: the first as the document was made, another when first asked.
  std::shared_ptr<PdfPageDrawing> page(int pageNumber) const {
    std::lock_guard<std::mutex> const lock(mutex);
    auto const known = drawn.find(pageNumber);
    if (known != drawn.end()) return known->second;
    if (!hasPage(pageNumber) || bytes == nullptr) return nullptr;
    auto drawing = pdfPageDrawing(digest, bytes->data(), bytes->size(), pageNumber);
    drawn.emplace(pageNumber, drawing);
    return drawing;
  }

  // The worker's drawing of the page into exactly these pixels (kept with the worker's answers,
  // not here: a page placed at many sizes is not held at all of them).
  std::shared_ptr<PdfPageDrawing> pixels(int pageNumber, int pixelWidth, int pixelHeight) const {
    if (!hasPage(pageNumber) || bytes == nullptr) return nullptr;
    return pdfPagePixels(digest, bytes->data(), bytes->size(), pageNumber, pixelWidth, pixelHeight);
  }

  mutable std::mutex mutex;
  mutable std::map<int, std::shared_ptr<PdfPageDrawing>> drawn;
};

// What became of the worker's drawing of a page (damaged for none).
PdfPageOutcome drawnPageOutcome(PdfPageDrawing const* drawing);

// A page's outcome as the canvas answers it: kDrawOK, kDrawMemoryFull or kDrawPageDamaged.
int drawStatusOf(PdfPageOutcome outcome);

}  // namespace zkplatform
