// A PDF file opened as the engine opens a picture file's PDF: its bytes read as the image layer
// reads a file (a regular file of bounded size), then handed to the PDF picture door.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <zkplatform/imageio.h>
#include <zkplatform/quartz_pdfdoc.h>

inline std::unique_ptr<zkplatform::PdfDocument> zkPdfDocumentOfFile(std::string const& path)
{
    std::vector<std::uint8_t> bytes;
    if (zkplatform::readFileBytes(path, bytes) != zkplatform::kImageOk)
        return nullptr;
    return zkplatform::PdfDocument::createFromData(bytes.data(), bytes.size());
}
