#ifndef ZK_PATTERN_BITMAP_V3_H
#define ZK_PATTERN_BITMAP_V3_H

#include <cstdint>
#include <vector>

#include "zkColor.h"
#include "zkFill_v3.h"
#include "zkMetadata_v3.h"
#include "zkPatternABC_v3.h"
#include "zkSize2D.h"
#include "zkStreamBinary.h"
#include "zkString_v3.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

class zkXMLNode;

// A square one-bit mask with a fore and a back colour: one of 64 predefined 8 x 8 masks,
// or a user mask of 8 x 8, 16 x 16 or 32 x 32 pixels. Rows run top-down, pixels left to
// right from the most significant bit; a 0 bit shows the fore colour, a 1 bit the back
// colour, as an image mask paints its 0 samples.
class zkPatternBitmap_v3 : public zkPatternABC_v3 {
public:
    static constexpr uint32_t kNumOfPredefinedPatterns = 64;
    static constexpr int32_t kUserDefined = -1;
    static constexpr int32_t kTransparent = 0;
    static constexpr int32_t kBlack = 1;
    static constexpr int32_t kDarkGray = 5;
    static constexpr int32_t kGray = 6;
    static constexpr int32_t kLightGray = 7;
    static constexpr uint32_t kBitsPerByte = 8;
    static constexpr uint32_t kBitsPerComponent = 1;
    static constexpr uint32_t kBitsPerPixel = 1;
    static constexpr uint32_t kPredefinedPatternWidth = 8;
    static constexpr uint32_t kPredefinedPatternHeight = 8;
    static constexpr uint32_t kPredefinedPatternNumOfBytes = 8;

    // Predefined pattern `index` (0 to 63).
    zkPatternBitmap_v3(long index, zkColor const& foreColor, zkColor const& backColor,
                       long alignment, zkFill_v3 const& background, zkTransform2D const& transform,
                       zkMetadata_v3 const& metadata);
    // User mask from a text of digits: "0" is a back-colour pixel, any other character
    // but white space a fore-colour pixel.
    zkPatternBitmap_v3(zkString_v3 const& text, zkColor const& foreColor,
                       zkColor const& backColor, long alignment, zkFill_v3 const& background,
                       zkTransform2D const& transform, zkMetadata_v3 const& metadata);
    // User mask from booleans: true is a fore-colour pixel.
    zkPatternBitmap_v3(std::vector<bool> const& bits, zkColor const& foreColor,
                       zkColor const& backColor, long alignment, zkFill_v3 const& background,
                       zkTransform2D const& transform, zkMetadata_v3 const& metadata);
    // User mask bytes, taken as they are; the size only decides the side (see getWidth).
    zkPatternBitmap_v3(std::vector<unsigned char> const& bytes, zkColor const& foreColor,
                       zkColor const& backColor, long alignment, zkFill_v3 const& background,
                       zkTransform2D const& transform, zkMetadata_v3 const& metadata);
    // A user pattern with no colour defined and an empty mask, then read from a
    // "pattern_bitmap" element: markup sets the colours only, never a mask.
    explicit zkPatternBitmap_v3(zkXMLNode const& node);
    zkPatternBitmap_v3(zkPatternBitmap_v3 const& other);
    zkPatternBitmap_v3& operator=(zkPatternBitmap_v3 const& other);
    ~zkPatternBitmap_v3() override;

    zkPatternABC_v3* clone() const override;
    long getClassID() const override;
    bool hasPaint() const override;

    unsigned long getBitsPerByte() const { return kBitsPerByte; }
    unsigned long getBitsPerComponent() const { return kBitsPerComponent; }
    unsigned long getBitsPerPixel() const { return kBitsPerPixel; }
    unsigned long getNumOfBytes() const;
    // The side of the largest square of whole bytes the mask holds: 8 x floor(sqrt(
    // floor(n / 8))) pixels, so width x height never needs more than the n bytes held.
    unsigned long getWidth() const;
    unsigned long getHeight() const;
    unsigned long getBytesPerRow() const;
    zkSize2D getSize() const;
    zkColor const& getPatternForeColor() const { return mForeColor; }
    zkColor const& getPatternBackColor() const { return mBackColor; }

    unsigned char getByte(unsigned long i) const;
    unsigned char getPredefinedPatternByte(unsigned long i) const;
    void getByteMask(std::vector<unsigned char>& out) const;

    // The pattern as a 32-bit RGBA image, raw or PNG, optionally Base64 encoded.
    void getAsImageStream(zkStreamBinary& stream, long imageFormat, long encodeFormat) const;

    void setBitMask(std::vector<bool> const& bits);
    void setCharBitMask(zkString_v3 const& text);
    void verifyMaskSize(unsigned long bits) const;
    void resizeMask(unsigned long bits);

    // The fore and back colour children, in document order; the node's attributes are not read.
    void setUp(zkXMLNode const& node);
    void setUpForeColor(zkXMLNode const& node);
    void setUpBackColor(zkXMLNode const& node);
    void setUpByteMask(zkXMLNode const& node);
    void setUpConstant(zkXMLNode const& node);

    bool operator==(zkPatternBitmap_v3 const& other) const;
    bool operator!=(zkPatternBitmap_v3 const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool isPredefined() const { return mIndex != kUserDefined; }
    static void readColor(zkXMLNode const& node, zkColor& color);
    void encodeImage(std::vector<unsigned char>& bytes, zkImageProperties& properties,
                     long imageFormat, long encodeFormat) const;

    int32_t mIndex;
    zkColor mForeColor;
    zkColor mBackColor;
    std::vector<unsigned char> mByteMask;
};

} // namespace zkGRAPH

#endif
