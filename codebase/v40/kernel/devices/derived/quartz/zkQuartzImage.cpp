/*
 * Loads a texture's picture and leaves it either as a bitmap in mImageRef or, for an opaque PDF
 * file, as an open document in mPDFDocumentRef. The constructor tries the source path, then
 * embedded data if there is still no bitmap, and applies the opacity last, because the mask needs
 * the finished bitmap and its size. A texture with neither source nor data is accepted when
 * opaque; the getters then throw. Callers should ask isOpaquePDF before choosing between
 * getImageRef and getPDFDocumentRef. Failures from the platform layer are translated into
 * zkException codes along the way.
 */
#include "zkQuartzImage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include <zkplatform/imageio.h>
#include <zkplatform/quartz_bitmap.h>
#include <zkplatform/quartz_status.h>

#include "zkColor.h"
#include "zkConverter_MAC.h"
#include "zkDictionary.h"
#include "zkEncodeBase64.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageData.h"
#include "zkImageProperties.h"
#include "zkPictureDrawing.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextureImage.h"

namespace zkGRAPH {

namespace {

// The line is a parameter because __LINE__ written here would name this helper instead of the
// place that failed. Without info the exception carries an empty dictionary.
[[noreturn]] void throwImageError(long errorID, unsigned long line, char const* function,
                                   zkDictionary const& info = zkDictionary())
{
    throw zkException(errorID, line, function, __FILE__, info);
}

// Builds a dictionary with one entry, so that an exception can carry the value that caused it,
// such as the path or a format number.
zkDictionary detail(char const* key, zkString_v3 const& value)
{
    zkDictionary info;
    info.addProperty(zkString_v3(key), value);
    return info;
}

zkDictionary detail(char const* key, long value)
{
    zkDictionary info;
    info.addProperty(zkString_v3(key), value);
    return info;
}

// What a texture's PDF that is refused throws, indexed by zkPictureDrawing::PdfRefusal; a
// texture does not ask its picture's permissions.
std::array<long, zkPictureDrawing::kPdfRefusals> const kPdfRefusalErrors = {
    0,                               // opened
    zkErrorConstants::kNullPointer,  // damaged
    zkErrorConstants::kOutOfMemory,  // no memory
    zkErrorConstants::kNullPointer,  // locked: it has no page
    0,                               // restricted: not asked
    zkErrorConstants::kNullPointer,  // no pages
};

// Translates an image source status into a file error. A status without a case of its own becomes
// kFileReadError, so a new platform status still gives an error.
long errorOfSourceStatus(int status)
{
    switch (status) {
    case zkplatform::kImageUnexpectedEnd:
        return zkErrorConstants::kFileUnexpectedEOF;
    case zkplatform::kImageInvalidData:
        return zkErrorConstants::kFileInvalidData;
    case zkplatform::kImageUnknownType:
        return zkErrorConstants::kFileUnknownType;
    case zkplatform::kImageHeaderError:
        return zkErrorConstants::kFileReadingHeaderError;
    case zkplatform::kImageIncomplete:
        return zkErrorConstants::kFileIncomplete;
    case zkplatform::kImageTooLarge:
        return zkErrorConstants::kInvalidImageDimension;
    case zkplatform::kImageFileTooLarge:
        return zkErrorConstants::kFileSizeError;
    default:
        return zkErrorConstants::kFileReadError;
    }
}

// Decoded pixels are RGBA whatever the device draws in.
zkplatform::DrawColorSpace const& pixelSpace()
{
    // Created on the first call and shared by all later ones; the returned reference stays valid
    // until the program ends.
    static zkplatform::DrawColorSpace const space =
        *zkplatform::DrawColorSpace::named(zkplatform::ColorSpaceName::GenericRGB);
    return space;
}

} // namespace

zkQuartzImage::zkQuartzImage(ColorSpace const& colorSpace, zkTextureImage const* texture)
    : mColorSpace(colorSpace), mSize(0.0, 0.0)
{
    if (!texture)
        throwImageError(zkErrorConstants::kNullPointer, __LINE__, "zkQuartzImage");
    // Read before loading, because createImageFromFile decides by it whether a PDF is kept as a
    // document or rasterised.
    mOpacity = texture->getOpacity();
    // A file that cannot be loaded throws from here, so embedded data does not stand in for a
    // broken or missing source.
    if (!texture->getSource().isEmpty())
        createImageFromFile(texture->getSource());
    if (!mImageRef && texture->hasData())
        createImageWithData(&texture->getData());
    applyOpacityMask();
}

zkQuartzImage::~zkQuartzImage() = default;

zkplatform::DrawImage const& zkQuartzImage::getImageRef() const
{
    if (!mImageRef)
        throwImageError(zkErrorConstants::kNullPointer, __LINE__, "getImageRef");
    return *mImageRef;
}

zkplatform::PdfDocument const& zkQuartzImage::getPDFDocumentRef() const
{
    if (!mPDFDocumentRef)
        throwImageError(zkErrorConstants::kNullPointer, __LINE__, "getPDFDocumentRef");
    return *mPDFDocumentRef;
}

int zkQuartzImage::getPDFPageRef() const
{
    // getPDFDocumentRef throws first when no document is held, so this covers both a missing
    // document and one without pages. Pages count from 1, the same page whose media box gave
    // mSize.
    if (getPDFDocumentRef().pageCount() < 1)
        throwImageError(zkErrorConstants::kNullPointer, __LINE__, "getPDFPageRef");
    return 1;
}

void zkQuartzImage::createImageFromFile(zkString_v3 const& path)
{
    // Prepared up front so that the errors thrown directly in this method name the path.
    zkDictionary const info = detail("source", path);
    zkplatform::FileSpec url;
    try {
        // The path is read in HFS style. Any zkException from the conversion is reported as
        // kFileNotFound, since a path that cannot be converted leads to no file.
        url = zkConverter_MAC::createCFURL(path, zkConverter_MAC::kPathStyleHFS);
    } catch (zkException const&) {
        throwImageError(zkErrorConstants::kFileNotFound, __LINE__, "createImageFromFile", info);
    }
    zkplatform::ImageSource const source = zkplatform::ImageSource::fromFile(url.path);
    // Handled apart from the other statuses: errorOfSourceStatus has no case for a missing file
    // and would report it as a general read error.
    if (source.status() == zkplatform::kImageFileMissing)
        throwImageError(zkErrorConstants::kFileNotFound, __LINE__, "createImageFromFile", info);
    if (source.status() != zkplatform::kImageOk)
        throwImageError(errorOfSourceStatus(source.status()), __LINE__, "createImageFromFile", info);
    if (source.kind() == zkplatform::ImageKind::PDF) {
        zkPictureDrawing::PdfPicture picture = zkPictureDrawing::openPdfPicture(
            source.data().data(), source.data().size(), zkPictureDrawing::PdfPermissions::NotAsked);
        // The refusal indexes kPdfRefusalErrors, so that table must keep the order of the
        // PdfRefusal values.
        if (!picture.document)
            throwImageError(kPdfRefusalErrors[static_cast<std::size_t>(picture.refusal)], __LINE__,
                            "createImageFromFile", info);
        std::unique_ptr<zkplatform::PdfDocument> document = std::move(picture.document);
        zkplatform::DrawRect const box = document->mediaBox(1);
        mSize = zkSize2D(box.width, box.height);
        // An opaque page needs no mask and stays a document. mImageRef remains empty on this path,
        // and mSize keeps the media box with any fractions.
        if (zkColor::isOpaque(mOpacity)) {
            mPDFDocumentRef = std::move(document);
            return;
        }
        // The page at one pixel a point, which the opacity mask can then apply to.
        std::size_t const w = std::size_t(box.width), h = std::size_t(box.height);
        // The conversion to whole pixels drops fractions: a box of 595.28 x 841.89 gives 595 x 841
        // pixels, with rows of 4 * 595 = 2380 bytes, four for each RGBA pixel.
        std::unique_ptr<zkplatform::BitmapCanvas> const page =
            zkplatform::BitmapCanvas::create(nullptr, w, h, 4 * w, &pixelSpace());
        if (!page)
            throwImageError(zkErrorConstants::kNullPointer, __LINE__, "createImageFromFile", info);
        // Checked before the pixels are taken, so a page that failed partway does not become the
        // image.
        checkPageDrawn(page->drawPdfPageInRect(*document, 1, {0.0, 0.0, double(w), double(h)}),
                       "createImageFromFile");
        mImageRef = zkplatform::DrawImage::createFromRGBA(page->flush(), w, h, 4 * w,
                                                          &pixelSpace(), true);
    } else {
        zkplatform::RgbaImage pixels;
        // A decoding failure is not thrown here; it leaves mImageRef empty and is caught by the
        // shared test below.
        if (source.imageAtIndex(0, pixels) == zkplatform::kImageOk)
            mImageRef = zkplatform::DrawImage::createFromRGBA(
                pixels.pixels.data(), std::size_t(pixels.width), std::size_t(pixels.height),
                pixels.rowBytes(), &pixelSpace(), true);
    }
    if (!mImageRef)
        throwImageError(zkErrorConstants::kNullPointer, __LINE__, "createImageFromFile", info);
    // For a rasterised PDF this replaces the media box with the whole pixel size, which
    // applyOpacityMask needs to build a mask of matching dimensions.
    mSize = zkSize2D(double(mImageRef->width()), double(mImageRef->height()));
}

// Memory shortage is told apart from the rest; any other status that is not kDrawOK counts as
// damaged content.
void zkQuartzImage::checkPageDrawn(int status, char const* function)
{
    if (status == zkplatform::kDrawMemoryFull)
        throwImageError(zkErrorConstants::kOutOfMemory, __LINE__, function);
    if (status != zkplatform::kDrawOK)
        throwImageError(zkErrorConstants::kFileInvalidData, __LINE__, function);
}

// Accepts only PNG in Base64. Format, encoding and emptiness are tested before decoding, each with
// its own error, and the first two carry the offending identifier.
void zkQuartzImage::createImageWithData(zkImageData const* imageData)
{
    if (!imageData)
        throwImageError(zkErrorConstants::kNullPointer, __LINE__, "createImageWithData");
    zkImageProperties const& properties = imageData->getProperties();
    if (!properties.isImageFormatPNG())
        throwImageError(zkErrorConstants::kInvalidImageFormat, __LINE__, "createImageWithData",
                        detail("imageFormatID", properties.getImageFormatID()));
    if (!properties.isEncodeFormatBase64())
        throwImageError(zkErrorConstants::kInvalidEncodeFormat, __LINE__, "createImageWithData",
                        detail("encodeID", properties.getEncodeFormatID()));
    if (imageData->getData().empty())
        throwImageError(zkErrorConstants::kNotEnoughData, __LINE__, "createImageWithData");
    std::vector<unsigned char> png;
    try {
        // Only a failed allocation is translated here; other exceptions from the decoder pass
        // through unchanged.
        zkEncodeBase64().decode(png, imageData->getData(), 0);
    } catch (std::bad_alloc const&) {
        throwImageError(zkErrorConstants::kOutOfMemory, __LINE__, "createImageWithData");
    }
    mImageRef = zkplatform::DrawImage::createFromEncoded(png.data(), png.size(),
                                                         zkplatform::DrawImage::Encoding::PNG, false);
    if (!mImageRef)
        throwImageError(zkErrorConstants::kNullPointer, __LINE__, "createImageWithData");
    mSize = zkSize2D(double(mImageRef->width()), double(mImageRef->height()));
}

void zkQuartzImage::applyOpacityMask()
{
    // This return is also what lets an opaque PDF through: it has no bitmap, and the test for
    // mImageRef below would throw.
    if (zkColor::isOpaque(mOpacity))
        return;
    std::size_t const w = std::size_t(mSize.getWidth()), h = std::size_t(mSize.getHeight());
    std::vector<std::uint8_t> samples;
    try {
        // The mask is uniform, one byte a pixel, and holds the complement of the opacity: at 0.25
        // each sample is toAlpha255(0.75), so a fainter texture gets larger samples.
        samples.assign(w * h, std::uint8_t(zkColor::toAlpha255(1.0 - mOpacity)));
    } catch (std::bad_alloc const&) {
        throwImageError(zkErrorConstants::kOutOfMemory, __LINE__, "applyOpacityMask");
    }
    std::unique_ptr<zkplatform::DrawImageMask> const mask =
        zkplatform::DrawImageMask::create(samples.data(), w, h, 8, w, true);
    // A translucent texture without any picture ends here with kNullPointer, whereas an opaque one
    // has already returned.
    if (!mask || !mImageRef)
        throwImageError(zkErrorConstants::kNullPointer, __LINE__, "applyOpacityMask");
    std::shared_ptr<zkplatform::DrawImage const> masked =
        zkplatform::DrawImage::createWithMask(*mImageRef, *mask);
    if (!masked)
        throwImageError(zkErrorConstants::kNullPointer, __LINE__, "applyOpacityMask");
    // Replaced only once masking has succeeded, so a throw above leaves the unmasked image in
    // place. A second call would start from the masked image.
    mImageRef = std::move(masked);
}

// Writes just the size and the opacity; whether a bitmap or a PDF is held does not show. A levels
// of 0 gives an empty string.
zkString_v3 zkQuartzImage::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkSize2D", "mSize", mSize);
        writer.addVariable(out, "tReal", "mOpacity", mOpacity);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
