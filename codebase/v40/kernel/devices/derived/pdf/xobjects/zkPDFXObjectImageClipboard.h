/*
 * Keeps a picture's size, sample layout, colour type, filter and byte vectors behind read-only
 * getters, from which a zkPDFXObjectImage can be constructed. There are no setters and the parse
 * operations have empty bodies, so the fields change only when a whole object is assigned. Mask
 * type and decode parameters are fixed answers rather than values derived from the fields.
 */
#ifndef ZKPDFXOBJECTIMAGECLIPBOARD_H
#define ZKPDFXOBJECTIMAGECLIPBOARD_H

#include <cstdint>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// A forward declaration is enough, since the parser is only taken by reference and never used in
// the bodies below.
class zkStreamParserBinary;

// The raw material of an image object from a clipboard picture. Nothing reads one yet: its
// reading operations do nothing, so a clipboard source stays empty.
class zkPDFXObjectImageClipboard {
public:
    zkPDFXObjectImageClipboard();

    // Every field takes part.
    bool operator==(zkPDFXObjectImageClipboard const& other) const;
    bool operator!=(zkPDFXObjectImageClipboard const& other) const { return !(*this == other); }

    // These may be called in any order: they neither change a field nor move the parser they are
    // given.
    void setUpFormatID() {}
    void parseFile() {}
    void parseJPGFile() {}
    void parsePNGFile() {}
    void parsePNGSignature(zkStreamParserBinary&) {}
    void parseHeaderTag(zkStreamParserBinary&) {}
    void parseColorType(zkStreamParserBinary&) {}
    void parseCompressionMethod(zkStreamParserBinary&) {}
    void parseFilterMethod(zkStreamParserBinary&) {}
    void parseInterlaceMethod(zkStreamParserBinary&) {}
    void parseChunks(zkStreamParserBinary&) {}

    // One zero dimension is enough, as 0 by 5 holds no pixels. The byte vectors are not looked at.
    bool isEmpty() const { return mImageWidth == 0 || mImageHeight == 0; }
    long getFormatID() const { return mFormatID; }
    unsigned long getWidth() const { return mImageWidth; }
    unsigned long getHeight() const { return mImageHeight; }
    unsigned long getBitsPerComponent() const { return mBitsPerComponent; }
    unsigned long getNumOfImageBytesPerPixel() const { return mNumOfImageBytesPerPixel; }
    unsigned long getNumOfMaskBytesPerPixel() const { return mNumOfMaskBytesPerPixel; }
    unsigned long getImageByteOffsetPerPixel() const { return mImageByteOffsetPerPixel; }
    unsigned long getMaskByteOffsetPerPixel() const { return mMaskByteOffsetPerPixel; }
    long getColorType() const { return mColorType; }
    bool getIsPaletteDataCompressed() const { return mIsPaletteDataCompressed; }
    // The vectors are returned by reference, so a caller must not keep them longer than this
    // object lives.
    std::vector<unsigned char> const& getPaletteData() const { return mPaletteData; }
    bool getIsImageDataCompressed() const { return mIsImageDataCompressed; }
    std::vector<unsigned char> const& getImageData() const { return mImageData; }
    bool getIsMaskDataCompressed() const { return mIsMaskDataCompressed; }
    std::vector<unsigned char> const& getMaskData() const { return mMaskData; }
    std::vector<double> const& getMatteData() const { return mMatteData; }
    long getFilterType() const { return mFilterType; }
    // Grey with alpha counts its grey alone.
    unsigned long getNumOfInterleavedColorComponents() const;
    // It never holds data: no mask.
    long getMaskType() const;
    // Decode parameters describe the row predictor of compressed samples; with none held, there is
    // nothing to describe.
    zkString_v3 getDecodeParmsData() const { return zkString_v3(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mFormatID;
    bool mDoSwitchEndians;
    uint32_t mImageWidth;
    uint32_t mImageHeight;
    uint32_t mNumOfComponents;
    uint32_t mBitsPerComponent;
    uint32_t mNumOfImageBytesPerPixel;
    uint32_t mNumOfMaskBytesPerPixel;
    // Offsets count from the start of an interleaved pixel: with 3 colour bytes and then 1 alpha
    // byte, the image offset is 0 and the mask offset 3.
    uint32_t mImageByteOffsetPerPixel;
    uint32_t mMaskByteOffsetPerPixel;
    int32_t mColorType;
    // Each of these flags tells whether the vector declared after it already holds compressed
    // bytes.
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
