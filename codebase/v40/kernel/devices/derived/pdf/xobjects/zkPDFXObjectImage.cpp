/*
 * Turns an image held as raw or already encoded samples into PDF objects. The constructors bring
 * their different inputs into one set of fields and turn colour types with alpha into a plain
 * colour type plus a mask type. getData writes the image and getMaskData its companion mask; in
 * both, writeHead opens the dictionary and writeStream picks the samples, applies the filter,
 * closes the dictionary and appends the result. The image names its mask by object number, so
 * mMaskObjectID must be set before getData is called for a masked image.
 */
#include "zkPDFXObjectImage.h"

#include "zkDictionary.h"
#include "zkEncodeFlate.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkPDFColorSpaceDeviceRGB.h"
#include "zkPDFColorSpaceIndexed.h"
#include "zkPDFConstants.h"
#include "zkPDFFormat.h"
#include "zkPDFStream.h"
#include "zkPDFXObjectImageClipboard.h"
#include "zkPDFXObjectImageFile.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFXObjectImageSourceName = "zkPDFXObjectImage";

// Dictionary text and binary samples end up in one byte buffer; copying by iterator range keeps
// zero bytes, which a C string copy would stop at.
void append(std::vector<unsigned char>& bytes, zkStreamStringOut const& text)
{
    std::string const s = text.getBuffer()->str();
    bytes.insert(bytes.end(), s.begin(), s.end());
}

// Throws with one named value as the detail. The line is a parameter because __LINE__ written in
// here would report this helper instead of the place that refused.
[[noreturn]] void refuse(char const* operation, unsigned long line, char const* property,
                         unsigned long value)
{
    zkDictionary info;
    info.addProperty(zkString_v3(property), value);
    throw zkException(zkErrorConstants::kIndexOutOfRange, line, operation, __FILE__, info);
}
} // namespace

// The other constructors delegate here first, so a field they do not set still has a defined
// value, such as both object numbers being undefined.
zkPDFXObjectImage::zkPDFXObjectImage()
    : mObjectID(zkPDFConstants::kUndefined), mMaskObjectID(zkPDFConstants::kUndefined), mWidth(0),
      mHeight(0), mBitsPerComponent(0), mNumOfImageBytesPerPixel(0), mNumOfMaskBytesPerPixel(0),
      mImageByteOffsetPerPixel(0), mMaskByteOffsetPerPixel(0),
      mColorType(zkImageProperties::kColorTypeUndefined), mIsPaletteDataCompressed(false),
      mIsImageDataCompressed(false), mMaskType(kPDFMaskNone), mIsMaskDataCompressed(false),
      mFilterType(zkPDFStream::kFilterNone), mDoInterpolate(false), mStructParent(0)
{
}

// Builds an image from samples already in memory. Palette, matte colour and decode parameters stay
// empty, and both compressed flags stay false, so with the Flate filter the samples are taken as
// raw and compressed on writing.
zkPDFXObjectImage::zkPDFXObjectImage(unsigned long width, unsigned long height,
                                     unsigned long bitsPerComponent,
                                     unsigned long imageBytesPerPixel,
                                     unsigned long maskBytesPerPixel,
                                     unsigned long imageByteOffsetPerPixel,
                                     unsigned long maskByteOffsetPerPixel, long colorType,
                                     long maskType, long filterType,
                                     std::vector<unsigned char> const& imageData,
                                     std::vector<unsigned char> const& maskData)
    : zkPDFXObjectImage()
{
    mWidth = static_cast<uint32_t>(width);
    mHeight = static_cast<uint32_t>(height);
    mBitsPerComponent = static_cast<uint32_t>(bitsPerComponent);
    mNumOfImageBytesPerPixel = static_cast<uint32_t>(imageBytesPerPixel);
    mNumOfMaskBytesPerPixel = static_cast<uint32_t>(maskBytesPerPixel);
    mImageByteOffsetPerPixel = static_cast<uint32_t>(imageByteOffsetPerPixel);
    mMaskByteOffsetPerPixel = static_cast<uint32_t>(maskByteOffsetPerPixel);
    mColorType = static_cast<int32_t>(colorType);
    mMaskType = static_cast<int32_t>(maskType);
    mFilterType = static_cast<int32_t>(filterType);
    mImageData = imageData;
    mMaskData = maskData;
    mDoInterpolate = true;
    // Alpha is looked for inside the image samples only when no separate mask bytes came along.
    // With separate ones, the colour and mask types stay as the caller passed them.
    if (mMaskData.empty())
        normaliseAlpha();
}

// A template, so it accepts a source class that offers these getters. The filter is not copied
// here; each constructor sets it afterwards.
template <typename Source>
void zkPDFXObjectImage::copySource(Source const& source)
{
    mWidth = static_cast<uint32_t>(source.getWidth());
    mHeight = static_cast<uint32_t>(source.getHeight());
    mBitsPerComponent = static_cast<uint32_t>(source.getBitsPerComponent());
    mNumOfImageBytesPerPixel = static_cast<uint32_t>(source.getNumOfImageBytesPerPixel());
    mNumOfMaskBytesPerPixel = static_cast<uint32_t>(source.getNumOfMaskBytesPerPixel());
    mImageByteOffsetPerPixel = static_cast<uint32_t>(source.getImageByteOffsetPerPixel());
    mMaskByteOffsetPerPixel = static_cast<uint32_t>(source.getMaskByteOffsetPerPixel());
    mColorType = static_cast<int32_t>(source.getColorType());
    mIsPaletteDataCompressed = source.getIsPaletteDataCompressed();
    mPaletteData = source.getPaletteData();
    mIsImageDataCompressed = source.getIsImageDataCompressed();
    mImageData = source.getImageData();
    mMaskType = static_cast<int32_t>(source.getMaskType());
    mIsMaskDataCompressed = source.getIsMaskDataCompressed();
    mMaskData = source.getMaskData();
    mMatteColor = source.getMatteData();
    mDecodeParms = source.getDecodeParmsData();
    mDoInterpolate = true;
    // Has to follow the copies above, because it reads mColorType and may overwrite both that and
    // mMaskType.
    normaliseAlpha();
}

zkPDFXObjectImage::zkPDFXObjectImage(zkPDFXObjectImageFile const& source) : zkPDFXObjectImage()
{
    copySource(source);
    // A file source does not choose its filter: its samples go out as Flate, either compressed
    // already or compressed in writeStream.
    mFilterType = zkPDFStream::kFilterFlate;
}

zkPDFXObjectImage::zkPDFXObjectImage(zkPDFXObjectImageClipboard const& source)
    : zkPDFXObjectImage()
{
    copySource(source);
    mFilterType = static_cast<int32_t>(source.getFilterType());
}

// PDF has no colour space with an alpha channel. An RGB image with alpha therefore becomes plain
// RGB with the alpha channel mask type, while its bytes stay interleaved in mImageData. getData
// later steps over the alpha bytes and getSoftMaskAlphaChannelData collects them.
void zkPDFXObjectImage::normaliseAlpha()
{
    if (mColorType == zkImageProperties::kColorTypeRGBWithAlpha) {
        mColorType = zkImageProperties::kColorTypeRGB;
        mMaskType = kPDFSoftMaskAlphaChannel;
    } else if (mColorType == zkImageProperties::kColorTypeGrayWithAlpha) {
        mColorType = zkImageProperties::kColorTypeGray;
        mMaskType = kPDFSoftMaskAlphaChannel;
    }
}

bool zkPDFXObjectImage::hasMatteColor() const
{
    return (mColorType == zkImageProperties::kColorTypeGrayWithAlpha && mMatteColor.size() == 1) ||
           (mColorType == zkImageProperties::kColorTypeRGBWithAlpha && mMatteColor.size() == 3);
}

zkString_v3 zkPDFXObjectImage::getMatteColor() const
{
    unsigned long needed = 0;
    if (mColorType == zkImageProperties::kColorTypeGrayWithAlpha)
        needed = 1;
    else if (mColorType == zkImageProperties::kColorTypeRGBWithAlpha)
        needed = 3;
    // This check must precede the range below, since begin() + needed may not pass the end of the
    // vector. For a colour type without alpha, needed stays 0 and the result is an array without
    // numbers.
    if (mMatteColor.size() < needed) {
        zkDictionary info;
        info.addProperty(zkString_v3("mMatteColor.size()"), static_cast<unsigned long>(mMatteColor.size()));
        info.addProperty(zkString_v3("mBitsPerComponent"), static_cast<unsigned long>(mBitsPerComponent));
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getMatteColor", __FILE__, info);
    }
    return zkPDFFormat::toArray(std::vector<double>(mMatteColor.begin(), mMatteColor.begin() + needed));
}

// The types with alpha share the names of the plain ones because alpha never belongs to the colour
// space. An indexed image gets its palette embedded, with device RGB as the base of its entries.
void zkPDFXObjectImage::getColorSpaceData(zkStreamStringOut& out) const
{
    switch (mColorType) {
    case zkImageProperties::kColorTypeGray:
    case zkImageProperties::kColorTypeGrayWithAlpha:
        out << "/DeviceGray";
        break;
    case zkImageProperties::kColorTypeRGB:
    case zkImageProperties::kColorTypeRGBWithAlpha:
        out << "/DeviceRGB";
        break;
    case zkImageProperties::kColorTypeIndexed:
        zkPDFColorSpaceIndexed(zkPDFColorSpaceDeviceRGB(false), mPaletteData).getData(out);
        break;
    default:
        break;
    }
}

// Counts the units an uncompressed stream must hold: pixels from 8 bits per component upwards,
// bytes below that. A 1-bit grey image 10 wide and 4 high needs (10 + 7) / 8 = 2 bytes a row, so 8
// units; at 8 bits it has 40.
uint64_t zkPDFXObjectImage::getNumOfPixelUnits() const
{
    // The cast widens before multiplying: 70000 by 70000 is 4900000000, which does not fit in 32
    // bits.
    uint64_t const pixels = static_cast<uint64_t>(mWidth) * mHeight;
    if (mBitsPerComponent >= 8)
        return pixels;
    // Packed rows, each byte one unit.
    uint64_t const components = mColorType == zkImageProperties::kColorTypeRGB ? 3 : 1;
    return mHeight * ((mWidth * components * mBitsPerComponent + 7) / 8);
}

// Leaves the dictionary open on purpose: writeStream still has to add the filter, the decode
// parameters, the length and the closing brackets.
void zkPDFXObjectImage::writeHead(zkStreamStringOut& out, bool asMask, bool withMatte) const
{
    out << "<< /Type /XObject /Subtype /Image /Width " << static_cast<unsigned long>(mWidth)
        << " /Height " << static_cast<unsigned long>(mHeight) << " /BitsPerComponent "
        << static_cast<unsigned long>(mBitsPerComponent);
    // A mask has one channel, so it is plain grey whatever the image's colour space, and it names
    // no further mask.
    if (asMask)
        out << " /ColorSpace /DeviceGray";
    else
        writeColorSpaceAndMask(out);
    if (mDoInterpolate)
        out << " /Interpolate true";
    if (withMatte && hasMatteColor())
        out << " /Matte " << getMatteColor();
}

// Appends one finished stream object. A unit is a run of stride bytes, of which count bytes from
// offset are wanted; this cuts either colour or alpha out of interleaved pixels. The bytes buffer
// is touched only after the payload is complete, so a refusal leaves it as it was.
void zkPDFXObjectImage::writeStream(std::vector<unsigned char>& bytes, zkStreamStringOut& head,
                                    Samples const& samples, bool isCompressed,
                                    bool withDecodeParms) const
{
    std::vector<unsigned char> const& data = *samples.data;
    long filter = mFilterType;
    std::vector<unsigned char> payload;
    // DCT data counts as encoded regardless of the flag, while Flate data does so only when the
    // flag says it. This branch ignores stride, offset and units, because encoded bytes cannot be
    // cut by pixel.
    if (filter == zkPDFStream::kFilterDCT || (filter == zkPDFStream::kFilterFlate && isCompressed)) {
        // Encoded already: carried as it is.
        payload = data;
    } else {
        // Rules out a division by zero just below and a unit whose wanted bytes would reach into
        // the next one, or past the end of the data at the last one.
        if (samples.stride == 0 || samples.offset + samples.count > samples.stride)
            refuse("writeStream", __LINE__, "stride", samples.stride);
        // Whole units only: 14 bytes with a stride of 4 give 3 units, and the last 2 bytes are
        // dropped.
        uint64_t const available = data.size() / samples.stride;
        uint64_t units = available;
        // Raw samples must match the size stated in the dictionary, so surplus units are cut off
        // and too few are refused. A units value of 0 means no expected count, and whatever is
        // there is taken.
        if (filter == zkPDFStream::kFilterNone && samples.units != 0) {
            if (samples.units > available)
                refuse("writeStream", __LINE__, "numOfPixels", static_cast<unsigned long>(available));
            units = samples.units;
        }
        std::vector<unsigned char> gathered;
        gathered.reserve(units * samples.count);
        for (uint64_t i = 0; i < units; ++i) {
            // For RGB with alpha, stride 4: unit 2 starts at byte 8. Colour, with count 3 and
            // offset 0, takes bytes 8 to 10; alpha, with count 1 and offset 3, takes byte 11.
            auto const first = data.begin() + static_cast<long>(i * samples.stride + samples.offset);
            gathered.insert(gathered.end(), first, first + static_cast<long>(samples.count));
        }
        if (filter == zkPDFStream::kFilterFlate) {
            zkEncodeFlate encoder;
            // On success the payload holds the compressed samples, and gathered is no longer
            // needed.
            if (encoder.encode(payload, gathered)) {
                gathered.clear();
            } else {
                // Uncompressed rather than a stream without its data.
                filter = zkPDFStream::kFilterNone;
                // The decode parameters describe how to undo a filter, so they must not accompany
                // data that has none.
                withDecodeParms = false;
                // The size rule for raw samples was skipped above because the filter was still
                // Flate; it applies now that the samples go out uncompressed.
                if (samples.units > available)
                    refuse("writeStream", __LINE__, "numOfPixels", static_cast<unsigned long>(available));
                // Can only shorten, since units was just found to be no more than available, so no
                // padding is added.
                if (samples.units != 0)
                    gathered.resize(samples.units * samples.count);
                payload.swap(gathered);
            }
        } else if (filter == zkPDFStream::kFilterASCIIHex) {
            // The helper returns a whole stream with its keywords, but the dictionary and keywords
            // are written below. The cuts are 6 letters plus a 2-byte line end in front, and a
            // 2-byte line end plus 9 letters behind.
            zkString_v3 const text = zkPDFFormat::toHexStream(gathered, 1, 1, 0);
            std::string const s = text.getStringSTL();
            // Between "stream" with its line end and the line end before "endstream".
            payload.assign(s.begin() + 8, s.end() - 11);
        } else if (filter == zkPDFStream::kFilterNone) {
            payload.swap(gathered);
        } else {
            refuse("writeStream", __LINE__, "mFilterType", static_cast<unsigned long>(filter));
        }
    }
    // Uses the local filter instead of mFilterType, because a failed compression has changed it to
    // none.
    head << zkPDFFormat::toFilter(filter);
    if (withDecodeParms && !mDecodeParms.isEmpty())
        head << " /DecodeParms " << mDecodeParms;
    // The length counts the payload alone. The line end before the closing keyword is not part of
    // the data, and the payload must be complete before this number can be printed.
    head << " /Length " << static_cast<unsigned long>(payload.size()) << " >>"
         << zkPDFConstants::kEndOfLine << "stream" << zkPDFConstants::kEndOfLine;
    append(bytes, head);
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    zkStreamStringOut tail;
    tail << zkPDFConstants::kEndOfLine << "endstream";
    append(bytes, tail);
}

// Writes from the opening brackets to the end of the stream; the lines that number the object are
// not added here.
void zkPDFXObjectImage::getData(std::vector<unsigned char>& bytes) const
{
    zkStreamStringOut head;
    writeHead(head, false, false);
    // The stride covers colour and mask bytes together but only the colour bytes are wanted, which
    // drops interleaved alpha. Without mask bytes the stride equals the count and the samples are
    // copied in full.
    Samples const samples{&mImageData, mNumOfImageBytesPerPixel + mNumOfMaskBytesPerPixel,
                          mNumOfImageBytesPerPixel, mImageByteOffsetPerPixel, getNumOfPixelUnits()};
    writeStream(bytes, head, samples, mIsImageDataCompressed, true);
}

void zkPDFXObjectImage::writeColorSpaceAndMask(zkStreamStringOut& head) const
{
    // A 1-bit image without a mask is written as a stencil, painted in the current fill colour.
    // PDF does not allow a colour space next to /ImageMask, hence the either-or.
    if (mBitsPerComponent == 1 && mMaskType == kPDFMaskNone) {
        head << " /ImageMask true";
    } else {
        head << " /ColorSpace ";
        getColorSpaceData(head);
    }
    // Both keys refer to the mask object by number. /Mask covers hard masking by colour or shape
    // and /SMask carries graded opacity; without a mask type neither key is written.
    if (mMaskType == kPDFColorKeyMask || mMaskType == kPDFMaskImage)
        head << " /Mask " << static_cast<long>(mMaskObjectID) << " 0 R";
    else if (mMaskType == kPDFSoftMaskImage || mMaskType == kPDFSoftMaskAlphaChannel)
        head << " /SMask " << static_cast<long>(mMaskObjectID) << " 0 R";
}

// Produces the object that the image's mask reference points to. For an image without a mask,
// bytes stays unchanged.
void zkPDFXObjectImage::getMaskData(std::vector<unsigned char>& bytes) const
{
    switch (mMaskType) {
    case kPDFColorKeyMask: getColorKeyMaskData(bytes); break;
    case kPDFMaskImage: getMaskImageData(bytes); break;
    case kPDFSoftMaskImage: getSoftMaskImageData(bytes); break;
    case kPDFSoftMaskAlphaChannel: getSoftMaskAlphaChannelData(bytes); break;
    default: break;
    }
}

// Writes an array rather than a stream: a lowest and highest sample value for each component,
// where a matching pixel is not painted. Both ends are the same here, so exactly one colour is
// masked.
void zkPDFXObjectImage::getColorKeyMaskData(std::vector<unsigned char>& bytes) const
{
    zkStreamStringOut out;
    auto const range = [&](unsigned long v) { out << v << " " << v; };
    out << "[";
    if (mColorType == zkImageProperties::kColorTypeGray && mMaskData.size() >= 2) {
        // The second byte of each pair is taken. Grey bytes 0, 7 give [7 7], and RGB bytes 0, 255,
        // 0, 128, 0, 0 give [255 255 128 128 0 0].
        range(mMaskData[1]);
    } else if (mColorType == zkImageProperties::kColorTypeRGB && mMaskData.size() >= 6) {
        range(mMaskData[1]);
        out << " ";
        range(mMaskData[3]);
        out << " ";
        range(mMaskData[5]);
    } else if (mColorType == zkImageProperties::kColorTypeIndexed) {
        // Here the position is the result: the first zero byte marks the transparent palette
        // entry. Bytes 255, 255, 0, 0 give [2 2]; the search stops there because an indexed image
        // has one component and so room for one range.
        for (std::size_t i = 0; i < mMaskData.size(); ++i) {
            if (mMaskData[i] == 0) {
                range(static_cast<unsigned long>(i));
                break;
            }
        }
    }
    out << "]";
    append(bytes, out);
}

void zkPDFXObjectImage::getMaskImageData(std::vector<unsigned char>& bytes) const
{
    zkStreamStringOut head;
    writeHead(head, true, false);
    // Stride and count of 1 take the mask bytes one after another, and units of 0 asks for no
    // particular number of them.
    writeStream(bytes, head, Samples{&mMaskData, 1, 1, 0, 0}, false, true);
}

void zkPDFXObjectImage::getSoftMaskImageData(std::vector<unsigned char>& bytes) const
{
    zkStreamStringOut head;
    writeHead(head, true, true);
    // Without a filter the mask bytes are read as one plain run. Otherwise, where samples are
    // gathered, mMaskData is read in the same interleaved layout as the image pixels, and the mask
    // bytes are cut out at their offset.
    if (mFilterType == zkPDFStream::kFilterNone)
        writeStream(bytes, head, Samples{&mMaskData, 1, 1, 0, 0}, false, true);
    else
        writeStream(bytes, head,
                    Samples{&mMaskData, mNumOfImageBytesPerPixel + mNumOfMaskBytesPerPixel,
                            mNumOfMaskBytesPerPixel, mMaskByteOffsetPerPixel, 0},
                    false, true);
}

void zkPDFXObjectImage::getSoftMaskAlphaChannelData(std::vector<unsigned char>& bytes) const
{
    // Alpha bytes inside a zlib stream cannot be cut out; a mask the image names must not be
    // left empty.
    if (mIsImageDataCompressed || mIsMaskDataCompressed)
        refuse("getSoftMaskAlphaChannelData", __LINE__, "mIsImageDataCompressed", 1);
    zkStreamStringOut head;
    writeHead(head, true, true);
    // Reads mImageData, not mMaskData, since the alpha sits between the colour bytes. One mask
    // unit per pixel is expected, so the count is width times height; for raw output, fewer are
    // refused.
    writeStream(bytes, head,
                Samples{&mImageData, mNumOfImageBytesPerPixel + mNumOfMaskBytesPerPixel,
                        mNumOfMaskBytesPerPixel, mMaskByteOffsetPerPixel,
                        static_cast<uint64_t>(mWidth) * mHeight},
                false, true);
}

// Both object numbers are left out, so the same picture compares equal whatever numbers it and its
// mask carry. Sizes and formats come before the sample vectors, so images that differ there are
// told apart without reading their bytes.
bool zkPDFXObjectImage::operator==(zkPDFXObjectImage const& other) const
{
    return mWidth == other.mWidth && mHeight == other.mHeight &&
           mBitsPerComponent == other.mBitsPerComponent &&
           mNumOfImageBytesPerPixel == other.mNumOfImageBytesPerPixel &&
           mNumOfMaskBytesPerPixel == other.mNumOfMaskBytesPerPixel &&
           mImageByteOffsetPerPixel == other.mImageByteOffsetPerPixel &&
           mMaskByteOffsetPerPixel == other.mMaskByteOffsetPerPixel &&
           mColorType == other.mColorType && mIsPaletteDataCompressed == other.mIsPaletteDataCompressed &&
           mPaletteData == other.mPaletteData && mIsImageDataCompressed == other.mIsImageDataCompressed &&
           mImageData == other.mImageData && mMaskType == other.mMaskType &&
           mIsMaskDataCompressed == other.mIsMaskDataCompressed && mMaskData == other.mMaskData &&
           mMatteColor == other.mMatteColor && mFilterType == other.mFilterType &&
           mDecodeParms == other.mDecodeParms &&
           mColorRenderingIntent == other.mColorRenderingIntent &&
           mDecodeArray == other.mDecodeArray && mDoInterpolate == other.mDoInterpolate &&
           mAlternates == other.mAlternates && mStructParent == other.mStructParent &&
           mWebCaptureID == other.mWebCaptureID &&
           mOpenPrepressInterface == other.mOpenPrepressInterface && mMetadata == other.mMetadata;
}

zkString_v3 zkPDFXObjectImage::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    // The depth is used up; the empty text adds nothing to the parent's dump.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFXObjectImageSourceName);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kPDFMaskNone", kPDFMaskNone);
        writer.addConstant(out, "tSInt", "kPDFColorKeyMask", kPDFColorKeyMask);
        writer.addConstant(out, "tSInt", "kPDFMaskImage", kPDFMaskImage);
        writer.addConstant(out, "tSInt", "kPDFSoftMaskImage", kPDFSoftMaskImage);
        writer.addConstant(out, "tSInt", "kPDFSoftMaskAlphaChannel", kPDFSoftMaskAlphaChannel);
    }
    if (writer.doAddVariables()) {
        // These two widen the 32-bit fields to unsigned long and long before they reach the
        // writer.
        auto const u = [](uint32_t v) { return static_cast<unsigned long>(v); };
        auto const s = [](int32_t v) { return static_cast<long>(v); };
        writer.addVariable(out, "tSInt", "mObjectID", s(mObjectID));
        writer.addVariable(out, "tSInt", "mMaskObjectID", s(mMaskObjectID));
        writer.addVariable(out, "tUInt", "mWidth", u(mWidth));
        writer.addVariable(out, "tUInt", "mHeight", u(mHeight));
        writer.addVariable(out, "tUInt", "mBitsPerComponent", u(mBitsPerComponent));
        writer.addVariable(out, "tUInt", "mNumOfImageBytesPerPixel", u(mNumOfImageBytesPerPixel));
        writer.addVariable(out, "tUInt", "mNumOfMaskBytesPerPixel", u(mNumOfMaskBytesPerPixel));
        writer.addVariable(out, "tUInt", "mImageByteOffsetPerPixel", u(mImageByteOffsetPerPixel));
        writer.addVariable(out, "tUInt", "mMaskByteOffsetPerPixel", u(mMaskByteOffsetPerPixel));
        writer.addVariable(out, "tSInt", "mColorType", s(mColorType));
        writer.addVariable(out, "tBool", "mIsPaletteDataCompressed", mIsPaletteDataCompressed);
        writer.addVariable(out, "tUInt8", "mPaletteData", mPaletteData);
        writer.addVariable(out, "tBool", "mIsImageDataCompressed", mIsImageDataCompressed);
        writer.addVariable(out, "tUInt8", "mImageData", mImageData);
        writer.addVariable(out, "tSInt", "mMaskType", s(mMaskType));
        writer.addVariable(out, "tBool", "mIsMaskDataCompressed", mIsMaskDataCompressed);
        writer.addVariable(out, "tUInt8", "mMaskData", mMaskData);
        writer.addVariable(out, "tDouble", "mMatteColor", mMatteColor);
        writer.addVariable(out, "tSInt", "mFilterType", s(mFilterType));
        writer.addVariable(out, "zkString_v3", "mDecodeParms", mDecodeParms);
        writer.addVariable(out, "zkString_v3", "mDecodeArray", mDecodeArray);
        writer.addVariable(out, "tBool", "mDoInterpolate", mDoInterpolate);
        writer.addVariable(out, "zkString_v3", "mAlternates", mAlternates);
        writer.addVariable(out, "tSInt", "mStructParent", s(mStructParent));
        writer.addVariable(out, "zkString_v3", "mWebCaptureID", mWebCaptureID);
        writer.addVariable(out, "zkString_v3", "mMetadata", mMetadata);
        // The nested objects are dumped after the plain fields, under a path extended by this
        // class and with one level less, so the depth limit also holds for them.
        zkString_v3 const childPath = writer.getNewPath(path, kPDFXObjectImageSourceName);
        out << mColorRenderingIntent.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mOpenPrepressInterface.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
