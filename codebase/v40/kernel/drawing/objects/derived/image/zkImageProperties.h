/*
 * Holds a plain value that describes image data without owning any pixels. The fields are
 * independent: a setter changes one of them and neither checks the number nor adjusts the others,
 * so whoever fills the object must keep size, pixel format and bit counts in step. Row and total
 * byte counts, bounds and size are worked out from the fields at each call, so they follow the
 * latest setters.
 */
#ifndef ZK_IMAGE_PROPERTIES_H
#define ZK_IMAGE_PROPERTIES_H

#include <cstdint>

#include "zkEncodeConstants.h"
#include "zkRect2D.h"
#include "zkSize2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// Describes a block of image data: size, kind of data, encoding and pixel layout.
class zkImageProperties {
public:
    // The ids from 0 upwards double as indexes into kImageFormatNames, so their numbers and the
    // order of that array must change together. The negative ids and kImageFormatJS have no entry
    // there; test the range before using an id as an index.
    static constexpr int32_t kImageFormatUnknown = -3;
    static constexpr int32_t kImageFormatPCT = -2;
    static constexpr int32_t kImageFormatRaw = -1;
    static constexpr int32_t kImageFormatPNG = 0;
    static constexpr int32_t kImageFormatJPG = 1;
    static constexpr int32_t kImageFormatTIF = 2;
    static constexpr int32_t kImageFormatGIF = 3;
    static constexpr int32_t kImageFormatBMP = 4;
    static constexpr int32_t kImageFormatEMF = 5;
    static constexpr int32_t kImageFormatPDF = 6;
    static constexpr int32_t kImageFormatSVG = 7;
    static constexpr int32_t kImageFormatSWF = 8;
    static constexpr int32_t kImageFormatXAML = 9;
    static constexpr int32_t kImageFormatJS = 10;

    // constexpr, so that constants of other classes defined from it never depend on
    // the order in which units are initialised.
    static constexpr long cImageFormatPNG() { return kImageFormatPNG; }

    // These ids start at 1, so 0 matches no pixel format. They are labels and not bit counts:
    // kPixelFormat24bppRGB is 4, while the 24 is kept separately in mBitsPerPixel.
    static constexpr int32_t kPixelFormat1bppIndexed = 1;
    static constexpr int32_t kPixelFormat4bppIndexed = 2;
    static constexpr int32_t kPixelFormat8bppIndexed = 3;
    static constexpr int32_t kPixelFormat24bppRGB = 4;
    static constexpr int32_t kPixelFormat32bppARGB = 5;
    static constexpr int32_t kPixelFormat32bppRGBA = 6;

    static constexpr int32_t kColorTypeUndefined = 0;
    static constexpr int32_t kColorTypeGray = 1;
    static constexpr int32_t kColorTypeRGB = 2;
    static constexpr int32_t kColorTypeIndexed = 3;
    static constexpr int32_t kColorTypeGrayWithAlpha = 4;
    static constexpr int32_t kColorTypeRGBWithAlpha = 5;
    static constexpr int32_t kColorTypeMaskIndexed = 6;
    static constexpr int32_t kColorTypeMaskColor = 7;
    static constexpr int32_t kColorTypeMaskAlpha = 8;

    // Names of the image formats 0 to 9.
    static constexpr long kNumOfImageFormatConst = 10;
    // Position is meaning here: kImageFormatGIF is 3 and entry 3 is gif. Inserting a name in the
    // middle would shift the names of all later formats.
    static constexpr char const* kImageFormatNames[kNumOfImageFormatConst] = {
        "png", "jpg", "tif", "gif", "bmp", "emf", "pdf", "svg", "swf", "xaml"};

    zkImageProperties() = default;

    // The setters take wide integers and keep the low 32 bits, so a larger value is stored reduced
    // and not rejected.
    void setWidth(unsigned long width) { mWidth = static_cast<uint32_t>(width); }
    void setHeight(unsigned long height) { mHeight = static_cast<uint32_t>(height); }
    void setEncodeFormatID(long id) { mEncodeFormatID = static_cast<int32_t>(id); }
    void setImageFormatID(long id) { mImageFormatID = static_cast<int32_t>(id); }
    // Changes the id alone. For a format with another depth the caller also sets the colour type
    // and the bit counts, since the byte counts below use only the latter.
    void setPixelFormatID(long id) { mPixelFormatID = static_cast<int32_t>(id); }
    void setColorTypeID(long id) { mColorTypeID = static_cast<int32_t>(id); }
    void setBitsPerPixel(unsigned long n) { mBitsPerPixel = static_cast<uint32_t>(n); }
    void setBitsPerComponent(unsigned long n) { mBitsPerComponent = static_cast<uint32_t>(n); }
    void setBitsPerByte(unsigned long n) { mBitsPerByte = static_cast<uint32_t>(n); }

    unsigned long getWidth() const { return mWidth; }
    unsigned long getHeight() const { return mHeight; }
    long getEncodeFormatID() const { return mEncodeFormatID; }
    long getImageFormatID() const { return mImageFormatID; }
    long getPixelFormatID() const { return mPixelFormatID; }
    long getColorTypeID() const { return mColorTypeID; }
    unsigned long getNumOfBitsPerPixel() const { return mBitsPerPixel; }
    unsigned long getNumOfBitsPerComponent() const { return mBitsPerComponent; }
    unsigned long getNumOfBitsPerByte() const { return mBitsPerByte; }

    // 32-bit arithmetic on purpose: the stored sizes are 32-bit values.
    unsigned long getNumOfBytesPerRow() const
    {
        // Zero bits per byte would divide by zero, so it yields 0 instead. With the default 24
        // bits per pixel and 8 per byte, a width of 100 gives 2400 / 8 = 300 bytes.
        return mBitsPerByte == 0 ? 0 : (mWidth * mBitsPerPixel) / mBitsPerByte;
    }
    unsigned long getNumOfBytes() const
    {
        // unsigned long is 32 or 64 bits wide depending on the platform; the cast keeps the low 32
        // bits so that the result is the same on both. Rows of 300 bytes and a height of 50 give
        // 15000.
        return static_cast<uint32_t>(getNumOfBytesPerRow() * mHeight);
    }

    // The box starts at the origin with one unit per pixel. A double holds every 32-bit integer
    // exactly, so the conversion loses nothing.
    zkRect2D getBounds() const { return zkRect2D(0.0, 0.0, double(mWidth), double(mHeight)); }
    zkSize2D getSize() const { return zkSize2D(double(mWidth), double(mHeight)); }

    // Each test compares with a single id, so at most one of the format tests is true. For the
    // unknown, PCT, XAML and JS ids all of them are false, so a caller needs a branch for no
    // match.
    bool isImageFormatRaw() const { return mImageFormatID == kImageFormatRaw; }
    bool isImageFormatPNG() const { return mImageFormatID == kImageFormatPNG; }
    bool isImageFormatJPG() const { return mImageFormatID == kImageFormatJPG; }
    bool isImageFormatTIF() const { return mImageFormatID == kImageFormatTIF; }
    bool isImageFormatGIF() const { return mImageFormatID == kImageFormatGIF; }
    bool isImageFormatBMP() const { return mImageFormatID == kImageFormatBMP; }
    bool isImageFormatEMF() const { return mImageFormatID == kImageFormatEMF; }
    bool isImageFormatPDF() const { return mImageFormatID == kImageFormatPDF; }
    bool isImageFormatSVG() const { return mImageFormatID == kImageFormatSVG; }
    bool isImageFormatSWF() const { return mImageFormatID == kImageFormatSWF; }
    bool isEncodeFormatBase64() const { return mEncodeFormatID == zkEncodeConstants::kBase64; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // A new object describes an empty picture of unknown format: both sizes are 0, so the byte
    // counts are 0 too. The layout defaults agree with each other, as 24 bits per pixel are three
    // RGB components of 8 bits.
    uint32_t mWidth = 0;
    uint32_t mHeight = 0;
    int32_t mEncodeFormatID = 0;
    int32_t mImageFormatID = kImageFormatUnknown;
    int32_t mPixelFormatID = kPixelFormat24bppRGB;
    int32_t mColorTypeID = kColorTypeRGB;
    uint32_t mBitsPerPixel = 24;
    uint32_t mBitsPerComponent = 8;
    uint32_t mBitsPerByte = 8;
};

} // namespace zkGRAPH

#endif
