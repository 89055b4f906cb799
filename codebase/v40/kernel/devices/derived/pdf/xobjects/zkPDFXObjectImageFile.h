#ifndef ZKPDFXOBJECTIMAGEFILE_H
#define ZKPDFXOBJECTIMAGEFILE_H

#include <cstdint>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkStreamParserBinary;

// The raw material of an image object from a picture file. PNG files are parsed here, chunk
// by chunk: grey, RGB and palette pictures keep their zlib stream, which a PDF reader decodes
// with the PNG predictors; pictures with alpha are inflated and unfiltered into interleaved
// pixels (colour bytes, then alpha bytes) for the image object to split. Files are untrusted:
// every chunk is checked against the bytes left and the decoded size is capped.
class zkPDFXObjectImageFile {
public:
    static constexpr uint32_t kMaxImageSize = 230400;
    // Beyond this an alpha picture is refused as too large (kPNGInvalidImageSize).
    static constexpr uint64_t kMaxNumOfDecodedBytes = 64ULL << 20;

    zkPDFXObjectImageFile();
    // Identifies the format by the extension and parses a PNG file; other formats stay empty,
    // and JPEG files are refused (kFileExtensionUnknown): nothing here reads their samples.
    explicit zkPDFXObjectImageFile(zkString_v3 const& filePath);

    // Sources of one path are one picture.
    bool operator==(zkPDFXObjectImageFile const& other) const { return mFilePath == other.mFilePath; }
    bool operator!=(zkPDFXObjectImageFile const& other) const { return !(*this == other); }

    void setUpFormatID();
    void parseFile();
    void parsePNGFile();
    void parseJPGFile();
    void parsePNGSignature(zkStreamParserBinary& parser);
    void parseHeaderTag(zkStreamParserBinary& parser);
    void parseImageSize(zkStreamParserBinary& parser);
    void parseBitDepth(zkStreamParserBinary& parser);
    void parseColorType(zkStreamParserBinary& parser);
    void parseCompressionMethod(zkStreamParserBinary& parser);
    void parseFilterMethod(zkStreamParserBinary& parser);
    void parseInterlaceMethod(zkStreamParserBinary& parser);
    // The parser stands behind the IHDR data.
    void parseChunks(zkStreamParserBinary& parser);
    void readPaletteData(zkStreamParserBinary& parser, unsigned long length);
    void readTransparencyData(zkStreamParserBinary& parser, unsigned long length);
    void readImageData(zkStreamParserBinary& parser, unsigned long length);

    bool isEmpty() const { return mImageWidth == 0 || mImageHeight == 0; }
    zkString_v3 const& getFilePath() const { return mFilePath; }
    long getFormatID() const { return mFormatID; }
    unsigned long getWidth() const { return mImageWidth; }
    unsigned long getHeight() const { return mImageHeight; }
    unsigned long getNumOfComponents() const { return mNumOfComponents; }
    unsigned long getBitsPerComponent() const { return mBitsPerComponent; }
    unsigned long getNumOfImageBytesPerPixel() const { return mNumOfImageBytesPerPixel; }
    unsigned long getNumOfMaskBytesPerPixel() const { return mNumOfMaskBytesPerPixel; }
    unsigned long getImageByteOffsetPerPixel() const { return mImageByteOffsetPerPixel; }
    unsigned long getMaskByteOffsetPerPixel() const { return mMaskByteOffsetPerPixel; }
    long getColorType() const { return mColorType; }
    bool getIsPaletteDataCompressed() const { return mIsPaletteDataCompressed; }
    std::vector<unsigned char> const& getPaletteData() const { return mPaletteData; }
    bool getIsImageDataCompressed() const { return mIsImageDataCompressed; }
    std::vector<unsigned char> const& getImageData() const { return mImageData; }
    bool getIsMaskDataCompressed() const { return mIsMaskDataCompressed; }
    std::vector<unsigned char> const& getMaskData() const { return mMaskData; }
    std::vector<double> const& getMatteData() const { return mMatteData; }
    long getFilterType() const { return mFilterType; }
    unsigned long getNumOfInterleavedColorComponents() const
    {
        return getNumOfInterleavedColorComponents(mColorType);
    }
    // RGB 3, RGB with alpha 4, every other colour type 1 (grey with alpha counts its grey).
    static unsigned long getNumOfInterleavedColorComponents(long colorType);
    long getMaskType() const;
    // The /DecodeParms dictionary of the zlib stream; empty when the samples are inflated.
    zkString_v3 getDecodeParmsData() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    [[noreturn]] void fail(long errorID, char const* operation, unsigned long line,
                           char const* property = nullptr, unsigned long value = 0) const;
    void inflateImageData();

    zkString_v3 mFilePath;
    uint32_t mFileLength;
    int32_t mFormatID;
    bool mDoSwitchEndians;
    uint32_t mImageWidth;
    uint32_t mImageHeight;
    uint32_t mNumOfComponents;
    uint32_t mBitsPerComponent;
    uint32_t mNumOfImageBytesPerPixel;
    uint32_t mNumOfMaskBytesPerPixel;
    uint32_t mImageByteOffsetPerPixel;
    uint32_t mMaskByteOffsetPerPixel;
    uint32_t mCompressionMethod;
    uint32_t mFilterMethod;
    uint32_t mInterlaceMethod;
    int32_t mColorType;
    bool mIsPaletteDataCompressed;
    std::vector<unsigned char> mPaletteData;
    bool mIsImageDataCompressed;
    std::vector<unsigned char> mImageData;
    bool mIsMaskDataCompressed;
    std::vector<unsigned char> mMaskData;
    std::vector<double> mMatteData;
    int32_t mFilterType;
};

} // namespace zkGRAPH

#endif
