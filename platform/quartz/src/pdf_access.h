// The boundary between the drawing layer and its PDF reading and encrypting module.
// The PDFs it reads are the pages that the picture worker drew (pdf_worker.h), never a
// picture's own bytes. Reading them and encrypting finished ones need two large libraries that a chart
// which only writes pictures never touches; they live in a module of their own that the
// layer opens on first use. Plain C types only: the module is built apart, with its own
// language level where the libraries' headers need it.
#pragma once

#include <cstddef>
#include <cstdint>

#include <cairo.h>

#include <zkplatform/pdf_page_outcome.h>

namespace zkplatform {

// Raise when a member changes meaning or moves; the loader refuses a module of another.
constexpr int kPdfAccessVersion = 5;

// The documents it opens are pages that the worker drew: one page each, in cairo's own PDF.
struct PdfAccess {
  int version;
  // 1 with *document set and *imageBytes what its image XObjects take decoded (four bytes a
  // pixel), which a recording of its page holds; 0 when the bytes are not a PDF or cannot be read.
  int (*open)(std::uint8_t const* data, std::size_t size, void** document, double* imageBytes);
  void (*close)(void* document);
  // The crop box of its page as x1, y1, x2, y2; 0 when the page cannot be read.
  int (*cropBox)(void* document, double box[4]);
  // Draws its page from the top left, y down, into the current user space of cr: damaged also
  // when the page could not be read.
  PdfPageOutcome (*renderPage)(void* document, cairo_t* cr);
  // 1 with *out (freed by releaseBytes) holding the encrypted document; 0 on any failure.
  int (*encrypt)(std::uint8_t const* data, std::size_t size, char const* userPassword, char const* ownerPassword,
                 int keyLength, int allowsPrinting, int allowsCopying, std::uint8_t** out, std::size_t* outSize);
  void (*releaseBytes)(std::uint8_t* bytes);
};

// The module's one exported entry, answering its PdfAccess table.
#define ZK_PDF_ACCESS_ENTRY "zkPdfAccessEntry"

// The module's functions, loaded on the first call; null (with pdfAccessError() saying why,
// and one line on standard error) when the module cannot be loaded.
PdfAccess const* pdfAccess();

}  // namespace zkplatform
