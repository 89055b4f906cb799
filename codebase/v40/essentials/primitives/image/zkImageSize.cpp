#include "zkImageSize.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkplatform/quartz_image.h"
#include "zkplatform/quartz_pdfdoc.h"

namespace zkGRAPH {

namespace zkImageSize {

std::unique_ptr<zkplatform::DrawImage> decodeImage(std::vector<uint8_t> const& bytes, bool pngNotJpeg,
                                                   char const* function)
{
    auto image = zkplatform::DrawImage::createFromEncoded(
        bytes.data(), bytes.size(),
        pngNotJpeg ? zkplatform::DrawImage::Encoding::PNG : zkplatform::DrawImage::Encoding::JPEG, true);
    if (!image)
        throw zkException(zkErrorConstants::kOutOfMemory, __LINE__, function, __FILE__, zkDictionary());
    return image;
}

void measure(zkplatform::PdfDocument const* document, zkplatform::DrawImage const* image,
             double& width, double& height)
{
    width = 0.0;
    height = 0.0;
    if (document != nullptr) {
        if (document->pageCount() < 1)
            throw zkException(zkErrorConstants::kOutOfMemory, __LINE__, "determineImageSize", __FILE__,
                              zkDictionary());
        zkplatform::DrawRect const box = document->mediaBox(1).standardized();
        width = box.width;
        height = box.height;
    } else if (image != nullptr) {
        width = double(image->width());
        height = double(image->height());
    }
}

void storeSize(zkMetadata_v3& metadata, zkString_v3 const& group,
               zkplatform::PdfDocument const* document, zkplatform::DrawImage const* image)
{
    double width = 0.0;
    double height = 0.0;
    measure(document, image, width, height);
    metadata.set(group, zkString_v3(zkMetadata_v3::kImageWidth, zkString_v3::kEncodingUndefined), width);
    metadata.set(group, zkString_v3(zkMetadata_v3::kImageHeight, zkString_v3::kEncodingUndefined), height);
}

double cachedReal(zkMetadata_v3& metadata, zkString_v3 const& group, char const* key,
                  std::function<void()> const& determine)
{
    zkString_v3 const name(key, zkString_v3::kEncodingUndefined);
    if (!metadata.has(group, name))
        determine();
    return metadata.getAsReal(group, name);
}

} // namespace zkImageSize

} // namespace zkGRAPH
