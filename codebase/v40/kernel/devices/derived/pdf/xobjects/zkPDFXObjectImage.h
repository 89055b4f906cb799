#ifndef ZKPDFXOBJECTIMAGE_H
#define ZKPDFXOBJECTIMAGE_H

#include <cstdint>
#include <vector>

#include "zkPDFColorRenderingIntent.h"
#include "zkPDFOpenPrepressInterface.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkPDFXObjectImageClipboard;
class zkPDFXObjectImageFile;
class zkStreamStringOut;

// One raster image of the page with its transparency, written as an image XObject and, for a
// mask, a mask object before it. Pixels are interleaved: each holds its colour bytes and its
// alpha bytes at fixed offsets. Packed samples (below 8 bits) are held row by row and count
// one byte as one pixel. Streams the library cannot write are never written: a failed
// compression falls back to no filter, DCT data pass through as they are, and any other
// filter, or samples that do not fill the image, raise kIndexOutOfRange.
class zkPDFXObjectImage {
public:
    static constexpr long kPDFMaskNone = 0;
    static constexpr long kPDFColorKeyMask = 1;
    static constexpr long kPDFMaskImage = 2;
    static constexpr long kPDFSoftMaskImage = 3;
    static constexpr long kPDFSoftMaskAlphaChannel = 4;

    zkPDFXObjectImage();
    // An alpha colour type without mask data becomes its colour type alone, its alpha bytes
    // the soft mask.
    zkPDFXObjectImage(unsigned long width, unsigned long height, unsigned long bitsPerComponent,
                      unsigned long imageBytesPerPixel, unsigned long maskBytesPerPixel,
                      unsigned long imageByteOffsetPerPixel, unsigned long maskByteOffsetPerPixel,
                      long colorType, long maskType, long filterType,
                      std::vector<unsigned char> const& imageData,
                      std::vector<unsigned char> const& maskData);
    // Flate always, the source's predictor parameters; alpha colour types become their colour
    // type alone with the alpha channel as soft mask.
    explicit zkPDFXObjectImage(zkPDFXObjectImageFile const& source);
    // The same with the source's filter.
    explicit zkPDFXObjectImage(zkPDFXObjectImageClipboard const& source);

    long getObjectID() const { return mObjectID; }
    void setObjectID(long id) { mObjectID = id; }
    long getMaskObjectID() const { return mMaskObjectID; }
    void setMaskObjectID(long id) { mMaskObjectID = id; }
    long getColorType() const { return mColorType; }
    long getMaskType() const { return mMaskType; }
    long getFilterType() const { return mFilterType; }
    bool hasMask() const { return mMaskType != kPDFMaskNone; }
    bool hasMatteColor() const;
    // Fewer matte values than the colour type needs raise kIndexOutOfRange.
    zkString_v3 getMatteColor() const;
    void getColorSpaceData(zkStreamStringOut& out) const;

    // The bodies of the image object and of its mask object (nothing without a mask).
    void getData(std::vector<unsigned char>& bytes) const;
    void getMaskData(std::vector<unsigned char>& bytes) const;
    void getColorKeyMaskData(std::vector<unsigned char>& bytes) const;
    void getMaskImageData(std::vector<unsigned char>& bytes) const;
    void getSoftMaskImageData(std::vector<unsigned char>& bytes) const;
    void getSoftMaskAlphaChannelData(std::vector<unsigned char>& bytes) const;

    // Everything but the two object numbers.
    bool operator==(zkPDFXObjectImage const& other) const;
    bool operator!=(zkPDFXObjectImage const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // Which bytes of which vector a stream carries: count bytes at offset of every pixel of
    // stride bytes; units is the number of pixels the image needs (0: all the vector holds).
    struct Samples {
        std::vector<unsigned char> const* data;
        unsigned long stride, count, offset;
        uint64_t units;
    };
    template <typename Source> void copySource(Source const& source);
    void normaliseAlpha();
    uint64_t getNumOfPixelUnits() const;
    void writeHead(zkStreamStringOut& out, bool asMask, bool withMatte) const;
    void writeColorSpaceAndMask(zkStreamStringOut& head) const;
    void writeStream(std::vector<unsigned char>& bytes, zkStreamStringOut& head,
                     Samples const& samples, bool isCompressed, bool withDecodeParms) const;

    int32_t mObjectID;
    int32_t mMaskObjectID;
    uint32_t mWidth;
    uint32_t mHeight;
    uint32_t mBitsPerComponent;
    uint32_t mNumOfImageBytesPerPixel;
    uint32_t mNumOfMaskBytesPerPixel;
    uint32_t mImageByteOffsetPerPixel;
    uint32_t mMaskByteOffsetPerPixel;
    int32_t mColorType;
    bool mIsPaletteDataCompressed;
    std::vector<unsigned char> mPaletteData;
    bool mIsImageDataCompressed;
    std::vector<unsigned char> mImageData;
    int32_t mMaskType;
    bool mIsMaskDataCompressed;
    std::vector<unsigned char> mMaskData;
    std::vector<double> mMatteColor;
    int32_t mFilterType;
    zkString_v3 mDecodeParms;
    zkPDFColorRenderingIntent mColorRenderingIntent;
    zkString_v3 mDecodeArray;
    bool mDoInterpolate;
    zkString_v3 mAlternates;
    int32_t mStructParent;
    zkString_v3 mWebCaptureID;
    zkPDFOpenPrepressInterface mOpenPrepressInterface;
    zkString_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
