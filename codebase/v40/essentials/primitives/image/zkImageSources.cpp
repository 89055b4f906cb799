#include "zkImageSources.h"

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkplatform/quartz_image.h"
#include "zkplatform/quartz_pdfdoc.h"

namespace zkGRAPH {

namespace zkImageSources {

namespace {

[[noreturn]] void failSource(long id, unsigned long line, char const* function,
                       zkDictionary const& details = zkDictionary())
{
    throw zkException(id, line, function, __FILE__, details);
}

zkString_v3 sourceEntry(char const* name) { return zkString_v3(name, zkString_v3::kEncodingUndefined); }

} // namespace

zkString_v3 ensureEntry(zkMetadata_v3 const& metadata, zkString_v3 const& group, char const* name,
                        std::function<void()> const& determine)
{
    zkString_v3 entry = sourceEntry(name);
    if (!metadata.has(group, entry))
        determine();
    return entry;
}

bool isDecodedType(long imageTypeID)
{
    return imageTypeID == zkImageProperties::kImageFormatPNG || imageTypeID == zkImageProperties::kImageFormatJPG;
}

std::unique_ptr<zkplatform::DrawImage> decodeImage(std::vector<uint8_t> const& bytes, long imageTypeID)
{
    zkplatform::ImageKind const kind =
        imageTypeID == zkImageProperties::kImageFormatPNG ? zkplatform::ImageKind::PNG : zkplatform::ImageKind::JPEG;
    zkPictureDrawing::Image decoded = zkPictureDrawing::decodeImage(kind, bytes);
    if (!decoded.image)
        failSource(zkErrorConstants::kOutOfMemory, __LINE__, "createCGImageRef");
    return std::move(decoded.image);
}

std::unique_ptr<zkplatform::PdfDocument> openDocument(std::vector<uint8_t> const& bytes,
                                                      PdfRefusalErrors const& errors,
                                                      zkDictionary const& details)
{
    zkPictureDrawing::PdfPicture picture =
        zkPictureDrawing::openPdfPicture(bytes.data(), bytes.size(), zkPictureDrawing::PdfPermissions::NotAsked);
    if (picture.document)
        return std::move(picture.document);
    PdfRefusalError const& error = errors[static_cast<std::size_t>(picture.refusal)];
    failSource(error.errorID, __LINE__, "createCGPDFDocumentRef", error.withDetails ? details : zkDictionary());
}

void storeSize(zkMetadata_v3& metadata, zkString_v3 const& group, long imageTypeID,
               std::function<std::unique_ptr<zkplatform::PdfDocument>()> const& createDocument,
               std::function<std::unique_ptr<zkplatform::DrawImage>()> const& createImage)
{
    double width = 0.0;
    double height = 0.0;
    if (imageTypeID == zkImageProperties::kImageFormatPDF) {
        std::unique_ptr<zkplatform::PdfDocument> const document = createDocument();
        if (document->pageCount() < 1)
            failSource(zkErrorConstants::kOutOfMemory, __LINE__, "determineImageSize");
        zkPictureDrawing::pageSize(*document, width, height);
    } else if (std::unique_ptr<zkplatform::DrawImage> const image = createImage()) {
        width = double(image->width());
        height = double(image->height());
    }
    metadata.set(group, sourceEntry(zkMetadata_v3::kImageWidth), width);
    metadata.set(group, sourceEntry(zkMetadata_v3::kImageHeight), height);
}

} // namespace zkImageSources

} // namespace zkGRAPH
