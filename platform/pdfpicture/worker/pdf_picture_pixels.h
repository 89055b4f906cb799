// A picture's page drawn into pixels for the host's bitmaps: the host places them as they are,
// so the page's every part (paths, text, images, its box) is scaled alike into them, and its
// images are shrunk with the renderer's own filtering, as its command-line tools draw pages.
#pragma once

#include <poppler.h>

#include <cstdint>
#include <vector>

#include <zkplatform/pdf_page_outcome.h>

namespace zkplatform {

// The page (its crop box from the top left, width x height points) into exactly pixelWidth x
// pixelHeight pixels (the answer's layout: ARGB32 rows from the top, none between them) over
// transparency; `out` is empty unless the page was drawn.
PdfPageOutcome drawPagePixels(PopplerPage* page, double width, double height, int pixelWidth, int pixelHeight,
                              std::vector<std::uint8_t>& out);

}  // namespace zkplatform
