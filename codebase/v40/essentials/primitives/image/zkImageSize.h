#ifndef ZK_IMAGE_SIZE_H
#define ZK_IMAGE_SIZE_H

#include <cstdint>
#include <memory>
#include <vector>

#include <functional>

#include "zkMetadata_v3.h"
#include "zkString_v3.h"

namespace zkplatform {
class DrawImage;
class PdfDocument;
}

namespace zkGRAPH {

// What the image sources share: images and PDF documents made from encoded bytes, and the
// size of either.
namespace zkImageSize {

// PNG (pngNotJpeg) or JPEG bytes decoded; throws kOutOfMemory from `function` when they do
// not decode.
std::unique_ptr<zkplatform::DrawImage> decodeImage(std::vector<uint8_t> const& bytes, bool pngNotJpeg,
                                                   char const* function);
// Page 1's media box of the document, else the image's pixel size; throws kOutOfMemory from
// "determineImageSize" for a document without page 1.
void measure(zkplatform::PdfDocument const* document, zkplatform::DrawImage const* image,
             double& width, double& height);
// measure, stored as the width and height entries of the group.
void storeSize(zkMetadata_v3& metadata, zkString_v3 const& group,
               zkplatform::PdfDocument const* document, zkplatform::DrawImage const* image);
// The real entry of the group, determined first when it is missing.
double cachedReal(zkMetadata_v3& metadata, zkString_v3 const& group, char const* key,
                  std::function<void()> const& determine);

} // namespace zkImageSize

} // namespace zkGRAPH

#endif
