// Answers of the PDF picture worker as the host reads them: the header of a drawn page and the
// bytes of a whole answer.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <zkplatform/pdf_picture_answer.h>

namespace zkPdfAnswerFixtures {

// A document of `pageCount` pages, PDF 1.`minor`, whose page asked for was drawn with a crop box
// of width x height points from the origin.
inline zkplatform::PdfAnswerHeader drawnHeader(std::uint32_t pageCount, double width, double height,
                                               std::uint32_t minor)
{
    zkplatform::PdfAnswerHeader h = zkplatform::emptyPdfAnswer();
    h.document = zkplatform::kPdfDocumentOpened;
    h.page = zkplatform::kPdfPageDrawn;
    h.pageCount = pageCount;
    h.major = 1;
    h.minor = minor;
    h.cropBox[2] = width;
    h.cropBox[3] = height;
    return h;
}

// The header, its length of the drawn page set, followed by the drawn page.
inline std::vector<std::uint8_t> answerOf(zkplatform::PdfAnswerHeader h, std::string const& drawn)
{
    h.drawnBytes = drawn.size();
    std::vector<std::uint8_t> bytes(sizeof h);
    std::memcpy(bytes.data(), &h, sizeof h);
    bytes.insert(bytes.end(), drawn.begin(), drawn.end());
    return bytes;
}

}  // namespace zkPdfAnswerFixtures
