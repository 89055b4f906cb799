// The PDF picture worker's work, apart from its process: check a picture as the checks of
// platform/pdfpicture/checks/ do, then draw the page asked for into a PDF of cairo's own. The
// worker program answers with it; the fuzz harness calls it in its own process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zkplatform {

// The whole answer (see pdf_picture_answer.h) for page `pageNumber` (from 1) of the picture: the
// page drawn into cairo's PDF, or, given a pixel size (within pdf_worker_protocol.h's bounds),
// into exactly those pixels.
std::vector<std::uint8_t> drawPdfPicture(std::uint8_t const* data, std::size_t size, int pageNumber, int pixelWidth = 0,
                                         int pixelHeight = 0);

}  // namespace zkplatform
