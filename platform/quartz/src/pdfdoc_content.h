// What a read-back PDF document holds on the module side.
#pragma once

#include "pdf_access.h"

#include <zkplatform/quartz_pdfdoc.h>

namespace zkplatform {

struct PdfDocument::Content {
  PdfAccess const* access = nullptr;
  void* document = nullptr;  // null when a password is needed
  PdfAccessFacts facts;

  Content() = default;
  Content(Content const&) = delete;
  Content& operator=(Content const&) = delete;
  ~Content() {
    if (document != nullptr) access->close(document);
  }
  bool hasPage(int pageNumber) const {
    return document != nullptr && pageNumber >= 1 && pageNumber <= access->pageCount(document);
  }
};

}  // namespace zkplatform
