// PDF documents read back: pages, boxes, version, encryption and permissions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <zkplatform/quartz_geometry.h>

namespace zkplatform {

// Why createFromData made no document.
enum class PdfOpening {
  Opened,
  Damaged,   // not a PDF, refused by the checks, or the worker that drew it failed
  NoMemory,  // memory ran out reading it (the worker's memory limit)
};

class PdfDocument {
 public:
  // The one way a PDF document is made from bytes: a picture's PDF is opened, checked and
  // drawn by the worker program zkpdfpicture, in a process of its own under hard limits, and
  // this process reads only the page the worker drew (cairo's own PDF). Null when the bytes
  // are not a PDF or cannot be drawn, with *opening (when given) saying why. A document that
  // needs a user password is still made: it is encrypted and not unlocked, has no readable
  // page and draws nothing.
  static std::unique_ptr<PdfDocument> createFromData(std::uint8_t const* data, std::size_t size,
                                                     PdfOpening* opening = nullptr);
  ~PdfDocument();
  PdfDocument(PdfDocument const&) = delete;
  PdfDocument& operator=(PdfDocument const&) = delete;

  int pageCount() const;
  // The media box of page pageNumber (from 1) in the page's own space; empty for no page.
  DrawRect mediaBox(int pageNumber) const;
  int majorVersion() const;
  int minorVersion() const;
  bool isEncrypted() const;  // the file has any encryption dictionary
  bool isUnlocked() const;   // it opens without a password
  bool allowsCopying() const;
  bool allowsPrinting() const;

  struct Content;

 private:
  friend class DrawCanvas;
  explicit PdfDocument(std::unique_ptr<Content> content);
  std::unique_ptr<Content> mContent;
};

// Reading PDFs and encrypting them needs a module of its own (zkpdfaccess.so), opened on
// first use from beside the program or plug-in, else from where the build put it. When it
// cannot be loaded, documents are not made, encryption fails, and this tells why (empty
// while nothing failed).
std::string pdfAccessError();
// Loads the module from path instead; only before its first use (false after).
bool setPdfAccessModulePath(std::string const& path);

// What draws the pages of pictures instead of the worker program: the whole answer of the
// worker for page pageNumber of the bytes (into pixelWidth x pixelHeight pixels, when not zero).
// For the fuzz harness, which runs the worker's checks and drawing in its own process; null
// gives the worker back.
using PdfPictureDrawer = std::vector<std::uint8_t> (*)(std::uint8_t const* data, std::size_t size, int pageNumber,
                                                       int pixelWidth, int pixelHeight);
void setPdfPictureDrawer(PdfPictureDrawer drawer);
// Gives up the pages of pictures kept so far (a drawing that holds one still draws it): for the
// fuzz harness, which draws all its pictures in one process and gives back after each what a
// process that drew only that picture gives back when it ends.
void forgetPdfPictureAnswers();
// One drawing's pictures, for as long as it lives (a drawing call, from OpenDrawing to
// CloseDrawing): the worker's processor time for a page, every request of it together (its PDF
// and each size of its pixels), with the host's reading of its PDF, is bounded by the worker's
// limit (kPdfWorkerCpuSeconds) within a drawing,
// and a page whose time is spent is given up on, refused at once afterwards, as one that passed
// the limit. A drawing is the outermost one open on its thread (it ends on the thread it began
// on): one opened within it is part of it, and drawings on other threads at the same time have
// their own time. What a drawing's pages took is forgotten when it ends, so that a page redrawn
// in later drawings (at their sizes) has the whole time in each; what is asked outside any
// drawing counts together, forgotten whenever no drawing is open.
class PdfPicturesDrawing {
 public:
  PdfPicturesDrawing();
  ~PdfPicturesDrawing();
  PdfPicturesDrawing(PdfPicturesDrawing const&) = delete;
  PdfPicturesDrawing& operator=(PdfPicturesDrawing const&) = delete;
};

// Ends the picture worker at the host's end (the plug-in's shutdown): nothing of it outlives the
// host. A picture after it starts the worker again.
void endPdfPictureWorker();

}  // namespace zkplatform
