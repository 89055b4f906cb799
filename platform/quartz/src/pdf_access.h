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

namespace zkplatform {

struct PdfAccessFacts {
  int encrypted = 0;  // any encryption dictionary
  int unlocked = 1;   // opens without a password
  int copying = 1;
  int printing = 1;
  int major = 0;
  int minor = 0;
  // What the document's image XObjects take decoded (four bytes a pixel): what a recording of
  // its page holds of them.
  double imageBytes = 0;
};

// What renderPage answers.
constexpr int kPdfPageDrawn = 0;
constexpr int kPdfPageDamaged = 1;
constexpr int kPdfPageNoMemory = 2;

// Raise when a member changes meaning or moves; the loader refuses a module of another.
constexpr int kPdfAccessVersion = 4;

struct PdfAccess {
  int version;
  // 1 with *document and its version set; 0 when the bytes are not a PDF or cannot be read.
  int (*open)(std::uint8_t const* data, std::size_t size, void** document, PdfAccessFacts* facts);
  void (*close)(void* document);
  int (*pageCount)(void* document);
  // The crop box of page pageNumber (from 1) as x1, y1, x2, y2; 0 when there is no such page.
  int (*cropBox)(void* document, int pageNumber, double box[4]);
  // Draws the page from the top left, y down, into the current user space of cr. Answers
  // kPdfPageDrawn, kPdfPageNoMemory when the drawing ran out of memory, or kPdfPageDamaged when
  // the page could not be read or left cr or its target in another error state.
  int (*renderPage)(void* document, int pageNumber, cairo_t* cr);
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
