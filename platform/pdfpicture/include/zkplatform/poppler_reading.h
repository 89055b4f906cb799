// Opening a PDF with poppler, as the picture worker opens a picture and the module opens the
// page the worker drew.
#pragma once

#include <poppler.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace zkplatform {

// Null when poppler cannot open the bytes; `locked` when that is for want of a password. The
// bytes are copied unless they outlive the document (`kept`).
inline PopplerDocument* popplerDocumentOf(std::uint8_t const* data, std::size_t size, bool kept, bool& locked) {
  GBytes* bytes = kept ? g_bytes_new_static(data, size) : g_bytes_new(data, size);
  GError* error = nullptr;
  PopplerDocument* doc = poppler_document_new_from_bytes(bytes, nullptr, &error);
  g_bytes_unref(bytes);
  locked = error != nullptr && error->domain == POPPLER_ERROR && error->code == POPPLER_ERROR_ENCRYPTED;
  if (error != nullptr) g_error_free(error);
  return doc;
}

// A page that poppler counts but cannot read (its object damaged) has an empty box. A
// document without pages is read: it is refused later, as having none.
inline bool firstPopplerPageReadable(PopplerDocument* doc) {
  if (poppler_document_get_n_pages(doc) < 1) return true;
  PopplerPage* page = poppler_document_get_page(doc, 0);
  if (page == nullptr) return false;
  PopplerRectangle r{};
  poppler_page_get_crop_box(page, &r);
  g_object_unref(page);
  return std::isfinite(r.x2 - r.x1) && std::isfinite(r.y2 - r.y1) && r.x2 - r.x1 != 0.0 && r.y2 - r.y1 != 0.0;
}

}  // namespace zkplatform
