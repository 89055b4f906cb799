#ifndef ZK_IMAGE_SOURCES_H
#define ZK_IMAGE_SOURCES_H

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "zkDictionary.h"
#include "zkMetadata_v3.h"
#include "zkPictureDrawing.h"
#include "zkString_v3.h"

namespace zkplatform {
class DrawImage;
class PdfDocument;
}

namespace zkGRAPH {

// What the image file and the clipboard image share: their entries read from the metadata,
// derived first when missing; their images and documents made from bytes by the picture
// sources' own decoding and PDF door, so that a rule of which bytes give a picture is never
// written here; and the size of either.
namespace zkImageSources {

// The key of the group's entry, after `determine` has stored the entry when it was missing.
zkString_v3 ensureEntry(zkMetadata_v3 const& metadata, zkString_v3 const& group, char const* key,
                        std::function<void()> const& determine);

// True for the two image types an image is made of (PNG and JPEG).
bool isDecodedType(long imageTypeID);

// PNG or JPEG bytes (by the type) decoded; bytes that do not decode throw kOutOfMemory from
// "createCGImageRef".
std::unique_ptr<zkplatform::DrawImage> decodeImage(std::vector<uint8_t> const& bytes, long imageTypeID);

// What a refused document throws, by zkPictureDrawing::PdfRefusal: the error id (0 for
// none), and whether the caller's details go with it.
struct PdfRefusalError {
    long errorID;
    bool withDetails;
};
using PdfRefusalErrors = std::array<PdfRefusalError, zkPictureDrawing::kPdfRefusals>;

// The bytes opened through the picture door, their permissions not asked (a locked document
// is refused all the same); a refusal throws its error from "createCGPDFDocumentRef".
std::unique_ptr<zkplatform::PdfDocument> openDocument(std::vector<uint8_t> const& bytes,
                                                      PdfRefusalErrors const& errors,
                                                      zkDictionary const& details);

// Page 1's media box of the document for the PDF type, else the image's pixel size (0 by 0
// when the type makes no image), stored as the width and height entries of the group. A
// document without page 1 throws kOutOfMemory from "determineImageSize".
void storeSize(zkMetadata_v3& metadata, zkString_v3 const& group, long imageTypeID,
               std::function<std::unique_ptr<zkplatform::PdfDocument>()> const& createDocument,
               std::function<std::unique_ptr<zkplatform::DrawImage>()> const& createImage);

} // namespace zkImageSources

} // namespace zkGRAPH

#endif
