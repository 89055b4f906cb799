// The pages that the picture worker drew, kept by the host: a picture placed many times in a
// drawing, or in many drawings of one process, is drawn by the worker once, and its page read
// back and recorded once, so its images are decoded once however often it is drawn.
#pragma once

#include <cairo.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include <zkplatform/pdf_worker.h>
#include <zkplatform/quartz_pdfdoc.h>

#include "pdf_access.h"
#include "sha256.h"

namespace zkplatform {

// One page of one picture as the worker answered it.
class PdfPageDrawing : public std::enable_shared_from_this<PdfPageDrawing> {
 public:
  PdfPageDrawing(PdfWorkerOutcome outcome, PdfAnswer&& answer, Sha256Digest const& digest, int pageNumber,
                 int pixelWidth = 0, int pixelHeight = 0);
  ~PdfPageDrawing();
  PdfPageDrawing(PdfPageDrawing const&) = delete;
  PdfPageDrawing& operator=(PdfPageDrawing const&) = delete;

  PdfWorkerOutcome outcome() const { return mOutcome; }
  PdfAnswerHeader const& header() const { return mHeader; }
  // What the host holds of it: the worker's PDF and, once recorded, the decoded images that
  // the recording holds.
  std::size_t keptBytes() const { return mKeptBytes; }
  // The page read back from the worker's PDF and recorded, on the first call (drawn with
  // *recording set, to be drawn from the box's top left, y down, at *unitsPerPoint units a
  // point: kPdfPageScale, as the worker drew it, or fewer for a page too large to be recorded
  // so).
  PdfPageOutcome recording(PdfAccess const* access, cairo_surface_t** recording, double* unitsPerPoint);
  // The worker's PDF of the page opened by the reading module, which checks it as it opens it
  // (drawn when it passed), without drawing it: a page placed only in bitmaps is refused where
  // its PDF would be.
  PdfPageOutcome checked(PdfAccess const* access);
  // Of a page the worker drew into pixels: the pixels as an image of the drawing library (null
  // for a PDF page, or one not drawn), alive as long as this drawing.
  cairo_surface_t* pixels();

 private:
  PdfWorkerOutcome mOutcome;
  PdfAnswerHeader mHeader;
  std::vector<std::uint8_t> mDrawn;  // given up once recorded; the pixels of a page drawn into them
  std::atomic<std::size_t> mKeptBytes;
  Sha256Digest mDigest;
  int mPageNumber;
  std::once_flag mOpened, mRecorded;
  PdfPageOutcome mOpenedOutcome = kPdfPageDamaged;
  PdfPageOutcome mRecordingOutcome = kPdfPageDamaged;
  std::shared_ptr<void> mDocument;  // holds the fonts the recording draws with
  cairo_surface_t* mRecording = nullptr;
  double mUnitsPerPoint = kPdfPageScale;
  int mPixelWidth, mPixelHeight;
  std::once_flag mImaged;
  cairo_surface_t* mPixels = nullptr;
};

// Page `pageNumber` of the picture of these bytes (whose digest is `digest`): kept, or drawn by
// the worker (or by the drawer that setPdfPictureDrawer chose) and kept, within
// kPdfAnswersKeptBytes of what the kept pages hold (a page that holds more on its own is drawn
// and not kept).
std::shared_ptr<PdfPageDrawing> pdfPageDrawing(Sha256Digest const& digest, std::uint8_t const* data, std::size_t size,
                                               int pageNumber);
// The same page drawn by the worker into exactly pixelWidth x pixelHeight pixels, kept apart from
// its PDF and from its other sizes.
std::shared_ptr<PdfPageDrawing> pdfPagePixels(Sha256Digest const& digest, std::uint8_t const* data, std::size_t size,
                                              int pageNumber, int pixelWidth, int pixelHeight);

// The worker is asked for a page, in any form or size, with what is left of the page's processor
// time in its drawing (PdfPicturesDrawing), and charged what its child took (as is the
// host's reading of the page's PDF); a page whose time is spent is given up on, as one the worker
// gave up on.
//
// True when the worker gave up on that page, asked for it in any form or size: its later asks
// are refused at once, and a page drawn before stands refused in every output.
bool pdfPageGivenUp(Sha256Digest const& digest, int pageNumber);

// The processor time left of the page's budget in this thread's drawing (PdfPicturesDrawing), in
// milliseconds, and the time charged to it: what the worker's child took for a request of the
// page, or the host's reading of it.
std::int32_t pdfPageProcessorLeft(Sha256Digest const& digest, int pageNumber);
void chargePdfPageProcessor(Sha256Digest const& digest, int pageNumber, std::int32_t milliseconds);

// What the kept pages hold, in bytes.
std::size_t keptPdfAnswersBytes();

}  // namespace zkplatform
