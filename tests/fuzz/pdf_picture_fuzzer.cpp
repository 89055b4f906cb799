// A PDF picture of arbitrary bytes, read and drawn as a page draws it: into a page's PDF,
// whose closing embeds the picture's fonts again, and into a bitmap. A document is either
// refused or drawn; nothing may crash, hang or read past what the picture holds. The picture
// worker's checks and drawing run here, in the harness's process, instead of in the worker, and
// under the worker's bound of memory as the checked worker takes it on (see __asan_default_options).
#include <zkplatform/quartz_bitmap.h>
#include <zkplatform/quartz_color.h>
#include <zkplatform/quartz_pdf.h>
#include <zkplatform/quartz_pdfdoc.h>
#include <zkplatform/quartz_status.h>
#include <zkplatform/pdf_picture_limits.h>

#include "pdf_picture_draw.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The worker draws under its address space (kPdfWorkerAddressSpace), where an allocation larger
// than that fails, null, and the renderer and the drawing library give up what they drew it for:
// a damaged picture whose page the checks' PDF library does not find but the renderer recovers,
// drawing an inline image of 30,000 x 30,000, is drawn blank by the worker in a tenth of a
// second, and took the harness, which allocated the image's 3.6 GB and drew it, 108 s and 7.5 GB. The checked worker takes on the same bound as this option under the
// address checker (pdf_picture_main.cpp), which reserves too much address space to be limited
// by it; the worker's bound of resident memory is not taken on here, where one process reads
// input after input and what the renderer's font cache never releases adds up.
static_assert(zkplatform::kPdfWorkerAddressSpace == std::uint64_t{2048} << 20,
              "max_allocation_size_mb below is the worker's address space");
extern "C" char const* __asan_default_options() { return "allocator_may_return_null=1:max_allocation_size_mb=2048"; }

namespace {

void drawIntoPagePdf(zkplatform::PdfDocument const& document) {
  auto canvas = zkplatform::PdfCanvas::createForSink([](std::uint8_t const*, std::size_t) {}, {0, 0, 300, 200}, {});
  if (!canvas) return;
  canvas->beginPage();
  canvas->drawPdfPageInRect(document, 1, {10, 10, 100, 80});
  canvas->close();
}

void drawIntoBitmap(zkplatform::PdfDocument const& document) {
  std::size_t const side = 48;
  std::vector<std::uint8_t> pixels(side * side * 4);
  auto const space = zkplatform::DrawColorSpace::named(zkplatform::ColorSpaceName::GenericRGB);
  auto canvas = zkplatform::BitmapCanvas::create(pixels.data(), side, side, side * 4, &*space);
  if (!canvas) return;
  canvas->drawPdfPageInRect(document, 1, {0, 0, double(side), double(side)});
  canvas->flush();
}

void drawPicture(const uint8_t* data, std::size_t size) {
  auto document = zkplatform::PdfDocument::createFromData(data, size);
  if (!document) return;
  document->mediaBox(1);
  drawIntoPagePdf(*document);
  drawIntoBitmap(*document);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zkplatform::setPdfPictureDrawer(zkplatform::drawPdfPicture);
  return 0;
}

// Each input is a process's life of its own: the pages the layer kept of it (with their
// recordings' decoded images and the documents they were read from) are given up after it, as
// they are when a host that drew only that picture ends, so that what the harness finds is a
// fault of one picture's drawing, not the sum of thousands that no process keeps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  drawPicture(data, size);
  zkplatform::forgetPdfPictureAnswers();
  return 0;
}
