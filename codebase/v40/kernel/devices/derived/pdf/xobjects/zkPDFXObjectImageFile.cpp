/*
 * Reads a PNG file into the fields an image XObject is written from. The path constructor picks
 * the format by file extension, and for PNG one parser walks the file front to back: signature,
 * header fields, then chunks. Each step leaves the read position where the next begins, and later
 * steps use fields set by earlier ones, so their order is fixed. Grey, RGB and indexed samples
 * stay as the deflate stream found in the file, with decode parameters to describe it; samples
 * with alpha are inflated and unfiltered so that colour and alpha can be told apart. A failed
 * check throws a zkException carrying the path.
 */
#include "zkPDFXObjectImageFile.h"

#include <cstdlib>
#include <new>

#include "zkDictionary.h"
#include "zkEncodeFlate.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkPDFStream.h"
#include "zkPDFXObjectImage.h"
#include "zkSerialize.h"
#include "zkStreamParserBinary.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFXObjectImageFileSourceName = "zkPDFXObjectImageFile";
constexpr unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
// Signature, IHDR length, type and data: where the chunk scan begins.
constexpr uint64_t kHeaderEnd = 8 + 8 + 13;
// A chunk's length field does not count its CRC, so this is added separately when stepping from
// chunk to chunk.
constexpr unsigned long kCRCSize = 4;

// Closes the parser on every way out of a parse.
struct ParserCloser {
    zkStreamParserBinary& parser;
    ~ParserCloser() { parser.close(); }
};

// Picks the neighbour nearest to a + b - c, where a is left, b above and c above left. Ties go to
// a, then b, and this order must stay or decoded pixels change: a=6, b=12, c=10 gives p=8 with
// distances 2, 4 and 2, so the result is 6. The arithmetic is in int because p can lie outside 0
// to 255.
unsigned char paeth(int a, int b, int c)
{
    int const p = a + b - c;
    int const pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return static_cast<unsigned char>(a);
    return static_cast<unsigned char>(pb <= pc ? b : c);
}

// Undoes the PNG row filters of the scanlines and drops their filter-type bytes; false for a
// filter type PNG does not define.
bool unfilterRows(std::vector<unsigned char>& data, unsigned long rows, unsigned long rowBytes,
                  unsigned long bytesPerPixel)
{
    // The result is one byte per row shorter than the input: 2 rows of 6 bytes come in as 14 bytes
    // and leave as 12. The function does not check the size of data; the caller must have made
    // sure that it is rows * (rowBytes + 1).
    std::vector<unsigned char> pixels(rows * rowBytes);
    for (unsigned long y = 0; y < rows; ++y) {
        unsigned char const filter = data[y * (rowBytes + 1)];
        unsigned char const* in = &data[y * (rowBytes + 1) + 1];
        unsigned char* out = &pixels[y * rowBytes];
        // Neighbours are taken from the rows already restored, not from the filtered input, so
        // rows must be handled from top to bottom. The first row has nothing above it and uses
        // zeros.
        unsigned char const* above = y > 0 ? out - rowBytes : nullptr;
        for (unsigned long x = 0; x < rowBytes; ++x) {
            // The left neighbour is the same byte of the previous pixel, not the previous byte:
            // with 4 bytes per pixel, byte 5 looks at byte 1. The first pixel of a row uses zero.
            int const a = x >= bytesPerPixel ? out[x - bytesPerPixel] : 0;
            int const b = above ? above[x] : 0;
            int const c = above && x >= bytesPerPixel ? above[x - bytesPerPixel] : 0;
            int predicted = 0;
            switch (filter) {
            case 0: predicted = 0; break;
            case 1: predicted = a; break;
            case 2: predicted = b; break;
            // The sum is an int, so 200 and 100 average to 150 instead of wrapping first.
            case 3: predicted = (a + b) / 2; break;
            case 4: predicted = paeth(a, b, c); break;
            // Leaving here keeps data as it was, since the restored rows are swapped in only at
            // the end.
            default: return false;
            }
            // The cast wraps modulo 256 as PNG filtering expects: 250 plus a prediction of 10
            // gives 4.
            out[x] = static_cast<unsigned char>(in[x] + predicted);
        }
    }
    data.swap(pixels);
    return true;
}
} // namespace

zkPDFXObjectImageFile::zkPDFXObjectImageFile()
    : mFileLength(0), mFormatID(zkImageProperties::kImageFormatUnknown), mDoSwitchEndians(true),
      mImageWidth(0), mImageHeight(0), mNumOfComponents(0), mBitsPerComponent(0),
      mNumOfImageBytesPerPixel(0), mNumOfMaskBytesPerPixel(0), mImageByteOffsetPerPixel(0),
      mMaskByteOffsetPerPixel(0), mCompressionMethod(0), mFilterMethod(0), mInterlaceMethod(0),
      mColorType(zkImageProperties::kColorTypeUndefined), mIsPaletteDataCompressed(false),
      mIsImageDataCompressed(false), mIsMaskDataCompressed(false),
      mFilterType(zkPDFStream::kFilterNone)
{
}

// Delegating first gives every field a defined value before parsing starts. A recognised format
// other than JPG and PNG is accepted without reading the file, which leaves the format ID set and
// the picture empty.
zkPDFXObjectImageFile::zkPDFXObjectImageFile(zkString_v3 const& filePath) : zkPDFXObjectImageFile()
{
    mFilePath = filePath;
    mFilterType = zkPDFStream::kFilterFlate;
    setUpFormatID();
    // JPG is a known extension but is refused here with the same error as an unknown one.
    if (mFormatID == zkImageProperties::kImageFormatJPG)
        fail(zkErrorConstants::kFileExtensionUnknown, "zkPDFXObjectImageFile", __LINE__);
    if (mFormatID == zkImageProperties::kImageFormatPNG)
        parsePNGFile();
}

// This never returns, so callers need no return after it. They pass their own __LINE__, which
// makes the exception point at the check that failed rather than at this helper. A null property
// adds nothing but the path.
void zkPDFXObjectImageFile::fail(long errorID, char const* operation, unsigned long line,
                                 char const* property, unsigned long value) const
{
    zkDictionary info;
    info.addProperty(zkString_v3("mFilePath"), mFilePath);
    if (property != nullptr)
        info.addProperty(zkString_v3(property), value);
    throw zkException(errorID, line, operation, __FILE__, info);
}

void zkPDFXObjectImageFile::setUpFormatID()
{
    struct Extension {
        char const* text;
        int32_t format;
    } static const kExtensions[] = {
        {"gif", zkImageProperties::kImageFormatGIF}, {"jpg", zkImageProperties::kImageFormatJPG},
        {"jpeg", zkImageProperties::kImageFormatJPG}, {"jpe", zkImageProperties::kImageFormatJPG},
        {"tif", zkImageProperties::kImageFormatTIF}, {"tiff", zkImageProperties::kImageFormatTIF},
        {"png", zkImageProperties::kImageFormatPNG}, {"bmp", zkImageProperties::kImageFormatBMP},
        {"wmf", zkImageProperties::kImageFormatEMF}, {"emf", zkImageProperties::kImageFormatEMF},
        {"pdf", zkImageProperties::kImageFormatPDF}, {"svg", zkImageProperties::kImageFormatSVG},
        {"swf", zkImageProperties::kImageFormatSWF},
    };
    // The extension is what follows the last dot, so "a.b.PNG" gives "png". A path without a dot
    // gives an empty extension, and a dot in a folder name alone gives text such as "x/file";
    // neither matches the table, and both end in the error below.
    std::wstring const path = mFilePath.getWStringSTL();
    std::size_t const dot = path.rfind(L'.');
    std::wstring extension = dot == std::wstring::npos ? std::wstring() : path.substr(dot + 1);
    // Only the letters A to Z are lowered, which keeps the match independent of the locale.
    for (wchar_t& c : extension)
        c = (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    mFormatID = zkImageProperties::kImageFormatUnknown;
    for (auto const& known : kExtensions) {
        if (extension == zkString_v3(known.text).getWStringSTL()) {
            mFormatID = known.format;
            return;
        }
    }
    fail(zkErrorConstants::kFileExtensionUnknown, "setUpFormatID", __LINE__);
}

void zkPDFXObjectImageFile::parseFile()
{
    if (mFormatID == zkImageProperties::kImageFormatPNG)
        parsePNGFile();
}

void zkPDFXObjectImageFile::parsePNGFile()
{
    zkStreamParserBinary parser(zkString_v3(mFilePath), mDoSwitchEndians);
    if (!parser.isOpen())
        fail(zkErrorConstants::kFileOpenError, "parsePNGFile", __LINE__);
    // Declared after the parser, so it is destroyed before it and its reference stays valid. The
    // steps below report errors by throwing, and this closes the file then too.
    ParserCloser const closer{parser};
    unsigned long const size = parser.getSize();
    // mFileLength has 32 bits; a larger size would be cut and upset the byte count in parseChunks.
    if (size > UINT32_MAX)
        fail(zkErrorConstants::kPNGInvalidFile, "parsePNGFile", __LINE__);
    mFileLength = static_cast<uint32_t>(size);
    parser.setPointerAbs(0);
    // The signature and the chunk's length and type take 16 bytes, and the header fields
    // 4+4+1+1+1+1+1 = 13, so parseChunks starts at byte 29, which is kHeaderEnd. The bit depth has
    // to be known before the colour type, which checks it and scales by it.
    parsePNGSignature(parser);
    parseHeaderTag(parser);
    parseImageSize(parser);
    parseBitDepth(parser);
    parseColorType(parser);
    parseCompressionMethod(parser);
    parseFilterMethod(parser);
    parseInterlaceMethod(parser);
    parseChunks(parser);
}

void zkPDFXObjectImageFile::parseJPGFile()
{
    zkStreamParserBinary parser(mFilePath, false);
    if (!parser.isOpen())
        fail(zkErrorConstants::kFileOpenError, "parseJPGFile", __LINE__);
    parser.close();
    mFilterType = zkPDFStream::kFilterDCT;
}

void zkPDFXObjectImageFile::parsePNGSignature(zkStreamParserBinary& parser)
{
    for (unsigned char const expected : kSignature) {
        // isGood() is asked after the read, so a file that ends early fails even if the value
        // returned happens to match.
        if (parser.readUInt8() != expected || !parser.isGood())
            fail(zkErrorConstants::kPNGInvalidFile, "parsePNGSignature", __LINE__);
    }
}

void zkPDFXObjectImageFile::parseHeaderTag(zkStreamParserBinary& parser)
{
    // The four length bytes are stepped over, because the steps that follow read the header data
    // by its fixed layout.
    parser.setPointerRel(4);
    if (parser.readString(4) != zkString_v3("IHDR"))
        fail(zkErrorConstants::kPNGInvalidFileHeader, "parseHeaderTag", __LINE__);
}

void zkPDFXObjectImageFile::parseImageSize(zkStreamParserBinary& parser)
{
    // One isGood() test after both reads covers them together. Refusing zero here means later row
    // arithmetic always has at least one row and one pixel.
    mImageWidth = static_cast<uint32_t>(parser.readUInt32());
    mImageHeight = static_cast<uint32_t>(parser.readUInt32());
    auto const fits = [](uint32_t v) { return v >= 1 && v <= kMaxImageSize; };
    if (!parser.isGood() || !fits(mImageWidth) || !fits(mImageHeight))
        fail(zkErrorConstants::kPNGInvalidImageSize, "parseImageSize", __LINE__);
}

void zkPDFXObjectImageFile::parseBitDepth(zkStreamParserBinary& parser)
{
    mBitsPerComponent = static_cast<uint32_t>(parser.readUInt8());
    // The accepted depths are all powers of two, and parseColorType relies on this to use the
    // depth as a bit mask.
    switch (mBitsPerComponent) {
    case 1: case 2: case 4: case 8: case 16:
        return;
    default:
        fail(zkErrorConstants::kPNGInvalidBitDepth, "parseBitDepth", __LINE__);
    }
}

void zkPDFXObjectImageFile::parseColorType(zkStreamParserBinary& parser)
{
    // Indexed images have 3 components but 1 image byte, since a sample is an index and the three
    // colours are in the palette. The two alpha layouts are marked as not compressed because PDF
    // wants alpha in a separate mask image, so their samples must be unpacked by inflateImageData.
    struct Layout {
        unsigned long pngType;
        int32_t colorType;
        unsigned depths; // a bit per allowed depth
        uint32_t components, imageBytes, maskBytes; // at depth 8; doubled at 16
        bool compressed;
    } static const kLayouts[] = {
        {0, zkImageProperties::kColorTypeGray, 1 | 2 | 4 | 8 | 16, 1, 1, 0, true},
        {2, zkImageProperties::kColorTypeRGB, 8 | 16, 3, 3, 0, true},
        {3, zkImageProperties::kColorTypeIndexed, 1 | 2 | 4 | 8, 3, 1, 0, true},
        {4, zkImageProperties::kColorTypeGrayWithAlpha, 8 | 16, 2, 1, 1, false},
        {6, zkImageProperties::kColorTypeRGBWithAlpha, 8 | 16, 4, 3, 1, false},
    };
    unsigned long const type = parser.readUInt8();
    for (auto const& layout : kLayouts) {
        if (layout.pngType != type)
            continue;
        // The depth is its own mask bit: 16 & (8 | 16) is not zero and passes, while 4 & (8 | 16)
        // is zero and fails.
        if ((layout.depths & mBitsPerComponent) == 0)
            fail(zkErrorConstants::kPNGInvalidBitDepth, "parseColorType", __LINE__,
                 "mBitsPerComponent", mBitsPerComponent);
        // At depth 16 a sample takes two bytes, so RGB with alpha has 6 image bytes and 2 mask
        // bytes, with the mask at offset 6.
        uint32_t const scale = mBitsPerComponent == 16 ? 2 : 1;
        mColorType = layout.colorType;
        mNumOfComponents = layout.components;
        mNumOfImageBytesPerPixel = layout.imageBytes * scale;
        mNumOfMaskBytesPerPixel = layout.maskBytes * scale;
        mImageByteOffsetPerPixel = 0;
        mMaskByteOffsetPerPixel = layout.maskBytes == 0 ? 0 : mNumOfImageBytesPerPixel;
        mIsImageDataCompressed = layout.compressed;
        return;
    }
    fail(zkErrorConstants::kPNGInvalidColorSpace, "parseColorType", __LINE__, "mColorType",
         static_cast<unsigned long>(mColorType));
}

void zkPDFXObjectImageFile::parseCompressionMethod(zkStreamParserBinary& parser)
{
    mCompressionMethod = static_cast<uint32_t>(parser.readUInt8());
    if (mCompressionMethod != 0)
        fail(zkErrorConstants::kPNGInvalidCompressionMethod, "parseCompressionMethod", __LINE__,
             "mCompressionMethod", mCompressionMethod);
}

void zkPDFXObjectImageFile::parseFilterMethod(zkStreamParserBinary& parser)
{
    mFilterMethod = static_cast<uint32_t>(parser.readUInt8());
    // Method 0 is the per-row filtering that unfilterRows undoes and that /Predictor 15 announces;
    // both would be wrong for another method.
    if (mFilterMethod != 0)
        fail(zkErrorConstants::kPNGInvalidFilterMethod, "parseFilterMethod", __LINE__,
             "mFilterMethod", mFilterMethod);
}

void zkPDFXObjectImageFile::parseInterlaceMethod(zkStreamParserBinary& parser)
{
    mInterlaceMethod = static_cast<uint32_t>(parser.readUInt8());
    // Interlaced samples are handed on as stored, which PDF cannot read: refused as well.
    if (mInterlaceMethod != 0)
        fail(zkErrorConstants::kPNGInvalidInterlaceMethod, "parseInterlaceMethod", __LINE__,
             "mInterlaceMethod", mInterlaceMethod);
}

void zkPDFXObjectImageFile::parseChunks(zkStreamParserBinary& parser)
{
    // The read functions append, so without clearing a second parse would add its bytes to those
    // of the first.
    mImageData.clear();
    mPaletteData.clear();
    mMaskData.clear();
    mMatteData.clear();
    // Tested before the unsigned subtraction below, which would wrap for a file shorter than 33
    // bytes.
    if (mFileLength < kHeaderEnd + kCRCSize)
        fail(zkErrorConstants::kPNGInvalidFile, "parseChunks", __LINE__);
    parser.setPointerRel(kCRCSize);
    // From here on, left is the number of bytes between the read position and the end of the file.
    uint64_t left = mFileLength - kHeaderEnd - kCRCSize;
    for (;;) {
        // A file that ends before IEND is cut off.
        if (left < 8 + kCRCSize)
            fail(zkErrorConstants::kPNGInvalidFile, "parseChunks", __LINE__);
        unsigned long const length = parser.readUInt32();
        zkString_v3 const type = parser.readString(4);
        left -= 8;
        // The test above left at least 4 bytes here, so left - kCRCSize cannot wrap. With 24 bytes
        // left before the chunk, 16 remain after its length and type, and the data may take up to
        // 12. Checking this before reading keeps a false length from asking for a huge block.
        if (!parser.isGood() || length > left - kCRCSize)
            fail(zkErrorConstants::kPNGInvalidFile, "parseChunks", __LINE__, "length", length);
        if (type == zkString_v3("IEND"))
            break;
        if (type == zkString_v3("PLTE"))
            readPaletteData(parser, length);
        else if (type == zkString_v3("tRNS"))
            readTransparencyData(parser, length);
        else if (type == zkString_v3("IDAT"))
            readImageData(parser, length);
        else
            parser.setPointerRel(length);
        // Each branch above must have consumed exactly length bytes, or this step would land
        // inside the data and the next length would be misread.
        parser.setPointerRel(kCRCSize);
        left -= length + kCRCSize;
    }
    // Only indexed samples depend on a palette; for other colour types its absence is no error.
    if (mColorType == zkImageProperties::kColorTypeIndexed && mPaletteData.empty())
        fail(zkErrorConstants::kPNGMissingColorPalette, "parseChunks", __LINE__);
    // Inflating waits until all chunks are read because one deflate stream may be spread over
    // several IDAT chunks.
    if (!mIsImageDataCompressed)
        inflateImageData();
}

void zkPDFXObjectImageFile::inflateImageData()
{
    uint64_t const bytesPerPixel = mNumOfImageBytesPerPixel + mNumOfMaskBytesPerPixel;
    uint64_t const rowBytes = static_cast<uint64_t>(mImageWidth) * bytesPerPixel;
    // Every row has one filter-type byte before its pixels: 10 by 4 pixels of 4 bytes give rows of
    // 40 bytes and 4 * 41 = 164 in all. The product is computed in 64 bits and compared with the
    // limit before it is used as a decoding size.
    uint64_t const expected = static_cast<uint64_t>(mImageHeight) * (rowBytes + 1);
    if (expected > kMaxNumOfDecodedBytes)
        fail(zkErrorConstants::kPNGInvalidImageSize, "parseChunks", __LINE__);
    std::vector<unsigned char> inflated;
    zkEncodeFlate decoder;
    // The order of these tests matters: unfilterRows indexes by row without checking, so the exact
    // size must be established first.
    if (!decoder.decode(inflated, static_cast<unsigned long>(expected), mImageData) ||
        inflated.size() != expected ||
        !unfilterRows(inflated, mImageHeight, static_cast<unsigned long>(rowBytes),
                      static_cast<unsigned long>(bytesPerPixel)))
        fail(zkErrorConstants::kPNGInvalidFile, "parseChunks", __LINE__);
    mImageData.swap(inflated);
}

void zkPDFXObjectImageFile::readPaletteData(zkStreamParserBinary& parser, unsigned long length)
{
    // A palette cannot have more entries than a sample can number: at depth 4 that is 16 entries,
    // or 48 bytes. An empty palette passes here and is caught for indexed images at the end of
    // parseChunks.
    uint64_t const maxEntries = 1ULL << mBitsPerComponent;
    if (length % 3 != 0 || length / 3 > maxEntries)
        fail(zkErrorConstants::kPNGInvalidColorPalette, "readPaletteData", __LINE__);
    parser.readBlock(length, mPaletteData, mPaletteData.size());
    mIsPaletteDataCompressed = false;
}

void zkPDFXObjectImageFile::readTransparencyData(zkStreamParserBinary& parser, unsigned long length)
{
    // The bytes are kept as stored, since their meaning depends on the colour type: a colour key
    // for grey and RGB, alpha values by palette entry for indexed. getMaskType sorts this out.
    parser.readBlock(length, mMaskData, mMaskData.size());
}

void zkPDFXObjectImageFile::readImageData(zkStreamParserBinary& parser, unsigned long length)
{
    // The current size is passed as the place for the new block, so the pieces of the stream join
    // in file order.
    parser.readBlock(length, mImageData, mImageData.size());
}

unsigned long zkPDFXObjectImageFile::getNumOfInterleavedColorComponents(long colorType)
{
    switch (colorType) {
    case zkImageProperties::kColorTypeRGB: return 3;
    case zkImageProperties::kColorTypeRGBWithAlpha: return 4;
    default: return 1;
    }
}

long zkPDFXObjectImageFile::getMaskType() const
{
    // A colour key has two bytes per component, hence at least 2 bytes for grey and 6 for RGB;
    // shorter data count as no mask. For indexed images one fully transparent entry is enough:
    // alphas 255, 0 give a colour key, while 128, 255 give no mask. The alpha types ignore
    // mMaskData, as their alpha lies among the samples.
    switch (mColorType) {
    case zkImageProperties::kColorTypeGray:
        return mMaskData.size() >= 2 ? zkPDFXObjectImage::kPDFColorKeyMask : zkPDFXObjectImage::kPDFMaskNone;
    case zkImageProperties::kColorTypeRGB:
        return mMaskData.size() > 5 ? zkPDFXObjectImage::kPDFColorKeyMask : zkPDFXObjectImage::kPDFMaskNone;
    case zkImageProperties::kColorTypeIndexed:
        for (unsigned char const alpha : mMaskData) {
            if (alpha == 0)
                return zkPDFXObjectImage::kPDFColorKeyMask;
        }
        return zkPDFXObjectImage::kPDFMaskNone;
    case zkImageProperties::kColorTypeGrayWithAlpha:
    case zkImageProperties::kColorTypeRGBWithAlpha:
        return zkPDFXObjectImage::kPDFSoftMaskImage;
    default:
        return zkPDFXObjectImage::kPDFMaskNone;
    }
}

zkString_v3 zkPDFXObjectImageFile::getDecodeParmsData() const
{
    // Inflated samples have lost their filter bytes, so announcing a predictor for them would make
    // a reader decode them wrongly.
    if (!mIsImageDataCompressed)
        return zkString_v3();
    zkStreamStringOut out;
    // Predictor 15 tells a PDF reader that each row begins with its own PNG filter type. An 8-bit
    // RGB image 100 pixels wide gives /Colors 3, /BitsPerComponent 8 and /Columns 100; a wrong
    // value would shift the row boundaries.
    out << "<< /Predictor 15 /Colors " << getNumOfInterleavedColorComponents()
        << " /BitsPerComponent " << static_cast<unsigned long>(mBitsPerComponent) << " /Columns "
        << static_cast<unsigned long>(mImageWidth) << " >>";
    return out.getString();
}

zkString_v3 zkPDFXObjectImageFile::serialize(long target, long what, long levels, long indent,
                                             zkString_v3 const& path) const
{
    // Zero levels give an empty string, without even the class tags.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFXObjectImageFileSourceName);
    if (writer.doAddVariables()) {
        auto const u = [](uint32_t v) { return static_cast<unsigned long>(v); };
        writer.addVariable(out, "zkString_v3", "mFilePath", mFilePath);
        writer.addVariable(out, "tUInt", "mFileLength", u(mFileLength));
        writer.addVariable(out, "tSInt", "mFormatID", static_cast<long>(mFormatID));
        writer.addVariable(out, "tBool", "mDoSwitchEndians", mDoSwitchEndians);
        writer.addVariable(out, "tUInt", "mImageWidth", u(mImageWidth));
        writer.addVariable(out, "tUInt", "mImageHeight", u(mImageHeight));
        writer.addVariable(out, "tUInt", "mNumOfComponents", u(mNumOfComponents));
        writer.addVariable(out, "tUInt", "mBitsPerComponent", u(mBitsPerComponent));
        writer.addVariable(out, "tUInt", "mNumOfImageBytesPerPixel", u(mNumOfImageBytesPerPixel));
        writer.addVariable(out, "tUInt", "mNumOfMaskBytesPerPixel", u(mNumOfMaskBytesPerPixel));
        writer.addVariable(out, "tUInt", "mImageByteOffsetPerPixel", u(mImageByteOffsetPerPixel));
        writer.addVariable(out, "tUInt", "mMaskByteOffsetPerPixel", u(mMaskByteOffsetPerPixel));
        writer.addVariable(out, "tUInt", "mCompressionMethod", u(mCompressionMethod));
        writer.addVariable(out, "tUInt", "mFilterMethod", u(mFilterMethod));
        writer.addVariable(out, "tUInt", "mInterlaceMethod", u(mInterlaceMethod));
        writer.addVariable(out, "tSInt", "mColorType", static_cast<long>(mColorType));
        writer.addVariable(out, "tBool", "mIsPaletteDataCompressed", mIsPaletteDataCompressed);
        writer.addVariable(out, "tUInt8", "mPaletteData", mPaletteData);
        writer.addVariable(out, "tBool", "mIsImageDataCompressed", mIsImageDataCompressed);
        // The bytes appear as held, either the file's deflate stream or plain samples, so they
        // have to be read together with mIsImageDataCompressed.
        writer.addVariable(out, "tUInt8", "mImageData", mImageData);
        writer.addVariable(out, "tBool", "mIsMaskDataCompressed", mIsMaskDataCompressed);
        writer.addVariable(out, "tUInt8", "mMaskData", mMaskData);
        writer.addVariable(out, "tDouble", "mMatteData", mMatteData);
        writer.addVariable(out, "tSInt", "mFilterType", static_cast<long>(mFilterType));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
