// What a read-back PDF document holds on the library side.
#pragma once

#include <poppler.h>

#include <zkplatform/quartz_pdfdoc.h>

namespace zkplatform {

struct PdfDocument::Content {
  PopplerDocument* document = nullptr;  // null when a password is needed
  bool encrypted = false;
  bool unlocked = true;
  bool copying = true;
  bool printing = true;
  int major = 0;
  int minor = 0;

  Content() = default;
  Content(Content const&) = delete;
  Content& operator=(Content const&) = delete;
  ~Content() {
    if (document != nullptr) g_object_unref(document);
  }
  // Page pageNumber (from 1) with a reference the caller drops, or null.
  PopplerPage* page(int pageNumber) const;
};

}  // namespace zkplatform
