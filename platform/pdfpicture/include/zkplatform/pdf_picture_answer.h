// What the PDF picture worker's child answers the host, on the request's answer channel (its
// standard output): one fixed header, then the page drawn by the worker into a PDF of cairo's own
// (its own font subsets, no picture's objects), which the host records and draws from the
// recording, or, asked for pixels, the page drawn into exactly those pixels, which the host places
// in its bitmaps as they are. Both sides are built together, so the header is the same struct in
// the same byte order; the host still trusts nothing in it that it has not checked (see
// readPdfAnswer).
//
// The request (pdf_worker_protocol.h) is a message to the fork server: what is asked
// (PdfPictureAsked) with the channels, the picture's bytes on the picture channel until its end.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <zkplatform/pdf_page_outcome.h>
#include <zkplatform/pdf_picture_limits.h>
#include <zkplatform/pdf_worker_protocol.h>

namespace zkplatform {

// What became of the document.
enum PdfDocumentAnswer : std::uint32_t {
  kPdfDocumentOpened = 0,
  kPdfDocumentDamaged = 1,   // not a PDF, or refused by the checks
  kPdfDocumentLocked = 2,    // needs a user password: no pages can be read
  kPdfDocumentNoMemory = 3,  // memory ran out while reading it
};

// What became of the page asked for (of an opened document only): how its drawing came out (a
// PdfPageOutcome; the PDF after the header holds a page drawn), or this for a page that the
// document does not have.
inline constexpr std::uint32_t kPdfPageAnswerNone = 3;

struct PdfAnswerHeader {
  char magic[8];
  std::uint32_t document;
  std::uint32_t page;
  std::uint32_t pageCount;
  std::uint32_t encrypted, unlocked, copying, printing;
  std::uint32_t major, minor;
  std::uint32_t reserved;
  double cropBox[4];  // x1, y1, x2, y2 of the page asked for, as it is shown (turned by its /Rotate)
  std::uint64_t drawnBytes;
  // Of a page drawn into pixels: their size, as asked; the page's bytes are its rows from the
  // top, four bytes a pixel in the drawing library's own order (ARGB32, alpha premultiplied),
  // none between rows. Zero for a page drawn into a PDF.
  std::uint32_t pixelWidth, pixelHeight;
};

// The worker draws the page at this many units a point (its PDF's page that many times the
// crop box's size), and the host records it so. Images do not follow the scale: drawing for
// the screen, the renderer never shrinks an image to the size the page draws it at, but hands
// the drawing library each image whole, at its own size, decoded anew for every time the page
// draws it, and the library's PDF writes each drawing as an image of its own. An image of
// thousands of pixels drawn a hundred times as thumbnails comes back as a hundred images of
// thousands of pixels, which the worker refuses past kMaxPageImagesPixels as the host would;
// lines keep their width at a quarter of a point.
inline constexpr double kPdfPageScale = 4.0;

// The most pages an answer counts: a document of more is refused.
inline constexpr int kMostAnsweredPages = 1 << 24;

inline constexpr char kPdfAnswerMagic[8] = {'z', 'k', 'P', 'D', 'F', 'a', '1', '\n'};

// An answer as the host holds it once checked.
struct PdfAnswer {
  PdfAnswerHeader header{};
  std::vector<std::uint8_t> drawn;  // the cairo-written PDF of the page, or its pixels
};

// The bytes a page drawn into the pixels asked for takes (zero for a PDF page).
inline std::uint64_t pdfAnswerPixelBytes(PdfPictureAsked const& asked) {
  return asked.inPixels() ? std::uint64_t(asked.pixelWidth) * std::uint64_t(asked.pixelHeight) * 4 : 0;
}

// The header of an answer, for the worker to fill in.
inline PdfAnswerHeader emptyPdfAnswer() {
  PdfAnswerHeader h{};
  std::memcpy(h.magic, kPdfAnswerMagic, sizeof h.magic);
  h.unlocked = h.copying = h.printing = 1;
  return h;
}

// True when `bytes` is a whole answer for what was asked that makes sense: a known status, facts
// of 0 or 1, a bounded page count and a finite box; a page that is there exactly when the count
// says so; for a drawn page a box that is not empty and exactly the PDF it announces, or, asked
// for pixels, exactly the pixels asked for (their size, and their bytes to the last).
inline bool readPdfAnswer(std::vector<std::uint8_t>&& bytes, PdfPictureAsked const& asked, PdfAnswer& answer) {
  if (bytes.size() < sizeof(PdfAnswerHeader) || (asked.inPixels() && !asked.sound())) return false;
  int const pageNumber = asked.page;
  PdfAnswerHeader h;
  std::memcpy(&h, bytes.data(), sizeof h);
  if (std::memcmp(h.magic, kPdfAnswerMagic, sizeof h.magic) != 0 || h.document > kPdfDocumentNoMemory ||
      h.page > kPdfPageAnswerNone || h.reserved != 0)
    return false;
  for (std::uint32_t fact : {h.encrypted, h.unlocked, h.copying, h.printing})
    if (fact > 1) return false;
  if (h.major > 9 || h.minor > 9 || h.pageCount > std::uint32_t(kMostAnsweredPages)) return false;
  for (double v : h.cropBox)
    if (!std::isfinite(v) || std::fabs(v) > 1e7) return false;
  std::size_t const rest = bytes.size() - sizeof h;
  bool const drawn = h.document == kPdfDocumentOpened && h.page == kPdfPageDrawn;
  if (h.drawnBytes != rest || (drawn != (rest > 0)) || rest > kPdfWorkerAnswerBytes) return false;
  if (asked.inPixels()) {
    if (drawn && (h.pixelWidth != std::uint32_t(asked.pixelWidth) ||
                  h.pixelHeight != std::uint32_t(asked.pixelHeight) || h.drawnBytes != pdfAnswerPixelBytes(asked)))
      return false;
    if (!drawn && (h.pixelWidth != 0 || h.pixelHeight != 0)) return false;
  } else if (h.pixelWidth != 0 || h.pixelHeight != 0 ||
             (drawn && (rest < 5 || std::memcmp(bytes.data() + sizeof h, "%PDF-", 5) != 0))) {
    return false;
  }
  // The worker draws no page of an empty box (as the reader cannot place one).
  if (drawn && (h.cropBox[2] == h.cropBox[0] || h.cropBox[3] == h.cropBox[1])) return false;
  if (h.document != kPdfDocumentOpened && (h.pageCount != 0 || h.page != kPdfPageAnswerNone)) return false;
  bool const counted = pageNumber >= 1 && std::uint32_t(pageNumber) <= h.pageCount;
  if (h.document == kPdfDocumentOpened && counted != (h.page != kPdfPageAnswerNone)) return false;
  answer.header = h;
  bytes.erase(bytes.begin(), bytes.begin() + sizeof h);
  answer.drawn = std::move(bytes);
  return true;
}

inline bool readPdfAnswer(std::vector<std::uint8_t>&& bytes, int pageNumber, PdfAnswer& answer) {
  PdfPictureAsked asked;
  asked.page = pageNumber;
  return readPdfAnswer(std::move(bytes), asked, answer);
}

}  // namespace zkplatform
