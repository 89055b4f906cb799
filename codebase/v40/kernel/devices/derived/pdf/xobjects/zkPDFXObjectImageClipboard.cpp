/*
 * Gives a clipboard picture the same set of answers a file source gives when a zkPDFXObjectImage
 * is built from it, but with nothing behind them. Construction sets zero sizes, an undefined
 * colour type and no filter, and these values stay because the class has no code that fills them.
 * The count of colour components is borrowed from zkPDFXObjectImageFile so that both sources
 * follow one rule. Comparison covers the whole state, while the serialized text covers part of it.
 */
#include "zkPDFXObjectImageClipboard.h"

#include "zkImageProperties.h"
#include "zkPDFStream.h"
#include "zkPDFXObjectImage.h"
#include "zkPDFXObjectImageFile.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFXObjectImageClipboardSourceName = "zkPDFXObjectImageClipboard";
}

// The byte and matte vectors are not listed because they start empty by themselves. Zero width and
// height make isEmpty() true from the start.
zkPDFXObjectImageClipboard::zkPDFXObjectImageClipboard()
    : mFormatID(zkImageProperties::kImageFormatUnknown), mDoSwitchEndians(true), mImageWidth(0),
      mImageHeight(0), mNumOfComponents(0), mBitsPerComponent(0), mNumOfImageBytesPerPixel(0),
      mNumOfMaskBytesPerPixel(0), mImageByteOffsetPerPixel(0), mMaskByteOffsetPerPixel(0),
      mColorType(zkImageProperties::kColorTypeUndefined), mIsPaletteDataCompressed(false),
      mIsImageDataCompressed(false), mIsMaskDataCompressed(false),
      mFilterType(zkPDFStream::kFilterNone)
{
}

// The && chain stops at the first difference, so nearly all scalars are tested before the byte
// vectors, which can be long. A field added to the class has to be added here by hand.
bool zkPDFXObjectImageClipboard::operator==(zkPDFXObjectImageClipboard const& other) const
{
    // Vectors of doubles compare element by element, so a NaN matte never matches.
    return mFormatID == other.mFormatID && mDoSwitchEndians == other.mDoSwitchEndians &&
           mImageWidth == other.mImageWidth && mImageHeight == other.mImageHeight &&
           mNumOfComponents == other.mNumOfComponents &&
           mBitsPerComponent == other.mBitsPerComponent &&
           mNumOfImageBytesPerPixel == other.mNumOfImageBytesPerPixel &&
           mNumOfMaskBytesPerPixel == other.mNumOfMaskBytesPerPixel &&
           mImageByteOffsetPerPixel == other.mImageByteOffsetPerPixel &&
           mMaskByteOffsetPerPixel == other.mMaskByteOffsetPerPixel &&
           mColorType == other.mColorType &&
           mIsPaletteDataCompressed == other.mIsPaletteDataCompressed &&
           mIsImageDataCompressed == other.mIsImageDataCompressed &&
           mIsMaskDataCompressed == other.mIsMaskDataCompressed &&
           mPaletteData == other.mPaletteData && mImageData == other.mImageData &&
           mMaskData == other.mMaskData && mMatteData == other.mMatteData &&
           mFilterType == other.mFilterType;
}

unsigned long zkPDFXObjectImageClipboard::getNumOfInterleavedColorComponents() const
{
    // The undefined colour type set by the constructor falls into the shared rule's default and
    // gives 1, not 0.
    return zkPDFXObjectImageFile::getNumOfInterleavedColorComponents(mColorType);
}

long zkPDFXObjectImageClipboard::getMaskType() const
{
    return zkPDFXObjectImage::kPDFMaskNone;
}

zkString_v3 zkPDFXObjectImageClipboard::serialize(long target, long what, long levels,
                                                  long indent, zkString_v3 const& path) const
{
    // Just the value 0 stops here, with an empty string and no class tags; a negative count still
    // writes the object.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFXObjectImageClipboardSourceName);
    // Seven fields are written. The offsets, palette, mask and matte are left out, so equal text
    // does not prove that operator== would hold.
    if (writer.doAddVariables()) {
        auto const u = [](uint32_t v) { return static_cast<unsigned long>(v); };
        writer.addVariable(out, "tSInt", "mFormatID", static_cast<long>(mFormatID));
        writer.addVariable(out, "tUInt", "mImageWidth", u(mImageWidth));
        writer.addVariable(out, "tUInt", "mImageHeight", u(mImageHeight));
        writer.addVariable(out, "tUInt", "mBitsPerComponent", u(mBitsPerComponent));
        writer.addVariable(out, "tSInt", "mColorType", static_cast<long>(mColorType));
        writer.addVariable(out, "tUInt8", "mImageData", mImageData);
        writer.addVariable(out, "tSInt", "mFilterType", static_cast<long>(mFilterType));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
