// The pages that the picture worker drew, kept by the host: a picture placed many times in a
// drawing, or in many drawings of one process, is drawn by the worker once, and its page read
// back and recorded once, so its images are decoded once however often it is drawn.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include <zkplatform/quartz_pdfdoc.h>

#include "pdf_access.h"
#include "pdf_worker.h"
#include "sha256.h"

namespace zkplatform {

// One page of one picture as the worker answered it.
class PdfPageDrawing {
 public:
  PdfPageDrawing(PdfWorkerOutcome outcome, PdfAnswer&& answer);
  ~PdfPageDrawing();
  PdfPageDrawing(PdfPageDrawing const&) = delete;
  PdfPageDrawing& operator=(PdfPageDrawing const&) = delete;

  PdfWorkerOutcome outcome() const { return mOutcome; }
  PdfAnswerHeader const& header() const { return mHeader; }
  std::size_t keptBytes() const { return mKeptBytes; }
  // The page read back from the worker's PDF and recorded, on the first call: a drawing
  // status (kDrawOK with *recording set, to be drawn from the box's top left, y down, at
  // *unitsPerPoint units a point: kPdfPageScale, as the worker drew it, or fewer for a page
  // too large to be recorded so).
  int recording(PdfAccess const* access, cairo_surface_t** recording, double* unitsPerPoint);

 private:
  PdfWorkerOutcome mOutcome;
  PdfAnswerHeader mHeader;
  std::vector<std::uint8_t> mDrawn;  // given up once recorded
  std::size_t mKeptBytes;
  std::once_flag mRecorded;
  int mStatus = 0;
  std::shared_ptr<void> mDocument;  // holds the fonts the recording draws with
  cairo_surface_t* mRecording = nullptr;
  double mUnitsPerPoint = kPdfPageScale;
};

// Page `pageNumber` of the picture of these bytes (whose digest is `digest`): kept, or drawn by
// the worker (or by the drawer that setPdfPictureDrawer chose) and kept.
std::shared_ptr<PdfPageDrawing> pdfPageDrawing(Sha256Digest const& digest, std::uint8_t const* data, std::size_t size,
                                               int pageNumber);

}  // namespace zkplatform
