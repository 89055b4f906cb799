// What a read-back PDF document holds on the module side.
#pragma once

#include "pdf_access.h"

#include <memory>

#include <zkplatform/quartz_pdfdoc.h>

namespace zkplatform {

struct PdfDocument::Content {
  PdfAccess const* access = nullptr;
  // Null when a password is needed. Shared with the drawings its pages were drawn into,
  // which the reader may be asked to finish later (see KeptAlive).
  std::shared_ptr<void> document;
  PdfAccessFacts facts;

  Content() = default;
  Content(Content const&) = delete;
  Content& operator=(Content const&) = delete;
  void* handle() const { return document.get(); }
  bool hasPage(int pageNumber) const {
    return document != nullptr && pageNumber >= 1 && pageNumber <= access->pageCount(handle());
  }
};

}  // namespace zkplatform
