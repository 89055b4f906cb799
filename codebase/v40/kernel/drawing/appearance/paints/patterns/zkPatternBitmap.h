#ifndef ZK_PATTERN_BITMAP_H
#define ZK_PATTERN_BITMAP_H

#include <cstdint>
#include <memory>
#include <vector>

#include "zkColor.h"
#include "zkImageProperties.h"
#include "zkLength.h"
#include "zkPaint_ABC.h"
#include "zkSolidColor.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkStreamBinary;

// The bitmap pattern paint: a square two-colour mask of 8, 16 or 32 pixels repeated like a
// tile. It also holds the shared rule for bitmap masks that the markup reads its "pattern"
// values with: the predefined and the named patterns, the mask tests and the two converters.
// A mask holds the pixels row by row, eight to a byte, the first pixel in the highest bit; a
// clear bit shows the fore colour, a set bit the back colour. The constants are compile-time
// values, so no start-up order matters.
class zkPatternBitmap : public zkPaint_ABC {
public:
    static constexpr uint32_t kBitsPerByte = 8;
    static constexpr uint32_t kBitsPerComponent = 1;
    static constexpr uint32_t kBitsPerPixel = 1;
    static constexpr uint32_t kPredefinedPatternNumOfBytes = 8;
    static constexpr uint32_t kNumOfPredefinedPatterns = 64;

    static constexpr uint32_t kWhite = 0;
    static constexpr uint32_t kGray10 = 1;
    static constexpr uint32_t kGray20 = 2;
    static constexpr uint32_t kGray30 = 3;
    static constexpr uint32_t kGray40 = 4;
    static constexpr uint32_t kGray50 = 5;
    static constexpr uint32_t kGray60 = 6;
    static constexpr uint32_t kGray70 = 7;
    static constexpr uint32_t kGray80 = 8;
    static constexpr uint32_t kGray90 = 9;
    static constexpr uint32_t kBlack = 10;
    static constexpr uint32_t kNumOfPatternConst = 11;
    static constexpr char const* kPatternNames[kNumOfPatternConst] = {
        "white",  "gray10", "gray20", "gray30", "gray40", "gray50",
        "gray60", "gray70", "gray80", "gray90", "black"};
    static constexpr int32_t kPatternDefault = kGray50;

    static constexpr double kOriginXValueDefault = 0.5;
    static constexpr double kOriginXValueMin = -100000.0;
    static constexpr double kOriginXValueMax = 100000.0;
    static constexpr long kOriginXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kOriginYValueDefault = 0.5;
    static constexpr double kOriginYValueMin = -100000.0;
    static constexpr double kOriginYValueMax = 100000.0;
    static constexpr long kOriginYTypeDefault = zkLength::kUnitNumber;
    static constexpr long kBackColorDefault = zkColor::kWhite;
    static constexpr long kForeColorDefault = zkColor::kBlack;
    static constexpr double kBackOpacityDefault = 1.0;
    static constexpr double kForeOpacityDefault = 1.0;

    // Predefined pattern n (1 to 64) at index n - 1, its top row first.
    static constexpr uint8_t kPredefinedPatterns[kNumOfPredefinedPatterns]
                                                [kPredefinedPatternNumOfBytes] = {
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // 1
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // 2
        {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}, // 3
        {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}, // 4
        {0x00, 0x11, 0x00, 0x44, 0x00, 0x11, 0x00, 0x44}, // 5
        {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}, // 6
        {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}, // 7
        {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}, // 8
        {0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF}, // 9
        {0x55, 0xFF, 0xBB, 0xFF, 0x55, 0xFF, 0xEE, 0xFF}, // 10
        {0x77, 0xFF, 0x55, 0xFF, 0x77, 0xFF, 0x55, 0xFF}, // 11
        {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}, // 12
        {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF}, // 13
        {0xFF, 0xFF, 0xFF, 0xEE, 0xFF, 0xFF, 0xFF, 0xEE}, // 14
        {0x7F, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF}, // 15
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}, // 16
        {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88}, // 17
        {0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66}, // 18
        {0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77}, // 19
        {0x7C, 0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E}, // 20
        {0xFC, 0xF9, 0xF3, 0xE7, 0xCF, 0x9F, 0x3F, 0x7E}, // 21
        {0xFE, 0xFD, 0xFB, 0xF7, 0xEF, 0xDF, 0xBF, 0x7F}, // 22
        {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // 23
        {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // 24
        {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}, // 25
        {0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99, 0xCC}, // 26
        {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE}, // 27
        {0x1F, 0x8F, 0xC7, 0xE3, 0xF1, 0xF8, 0x7C, 0x3E}, // 28
        {0x3F, 0x9F, 0xCF, 0xE7, 0xF3, 0xF9, 0xFC, 0x7E}, // 29
        {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE}, // 30
        {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F}, // 31
        {0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F}, // 32
        {0x00, 0x55, 0x00, 0x55, 0x00, 0x55, 0x00, 0x55}, // 33
        {0x1B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B}, // 34
        {0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF}, // 35
        {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}, // 36
        {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF}, // 37
        {0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF}, // 38
        {0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77}, // 39
        {0x00, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F}, // 40
        {0xB1, 0x30, 0x03, 0x1B, 0xB8, 0xC0, 0x0C, 0x8D}, // 41
        {0x9F, 0xF9, 0xC9, 0x4E, 0x7E, 0xE7, 0xE4, 0x9C}, // 42
        {0xDF, 0xFB, 0xBF, 0xFD, 0xEF, 0x7F, 0xF7, 0xFE}, // 43
        {0x6F, 0x9F, 0xF9, 0xF6, 0x6F, 0x9F, 0xF9, 0xF6}, // 44
        {0x77, 0xEB, 0xDD, 0xBE, 0x77, 0xFF, 0x55, 0xFF}, // 45
        {0xDF, 0xAF, 0x77, 0x77, 0x77, 0x77, 0xFA, 0xFD}, // 46
        {0x55, 0xFF, 0x7F, 0xFF, 0x77, 0xFF, 0x7F, 0xFF}, // 47
        {0xDF, 0xBF, 0x7F, 0xFF, 0xF7, 0xFB, 0xFD, 0xFF}, // 48
        {0x0F, 0x0F, 0x0F, 0x0F, 0xF0, 0xF0, 0xF0, 0xF0}, // 49
        {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88}, // 50
        {0x00, 0x77, 0x77, 0x77, 0x00, 0x77, 0x77, 0x77}, // 51
        {0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE}, // 52
        {0x7D, 0xBB, 0xD7, 0xEF, 0xD7, 0xBB, 0x7D, 0xFE}, // 53
        {0x7F, 0x7F, 0xBE, 0xC1, 0xF7, 0xF7, 0xEB, 0x1C}, // 54
        {0x7E, 0xBD, 0xDB, 0xE7, 0xEF, 0xDF, 0xBF, 0x7F}, // 55
        {0xBF, 0x5F, 0xFF, 0xFF, 0xFB, 0xF5, 0xFF, 0xFF}, // 56
        {0x88, 0x76, 0x70, 0x70, 0x88, 0x67, 0x07, 0x07}, // 57
        {0x0E, 0x07, 0x93, 0x39, 0x70, 0xE0, 0xC9, 0x9C}, // 58
        {0x40, 0xFF, 0x40, 0x40, 0x4F, 0x4F, 0x4F, 0x4F}, // 59
        {0x00, 0x7F, 0x7F, 0x7F, 0x00, 0xF7, 0xF7, 0xF7}, // 60
        {0xEF, 0xDF, 0xAB, 0x55, 0x00, 0xFD, 0xFB, 0xF7}, // 61
        {0xFF, 0xF7, 0xEB, 0xD5, 0xAA, 0xD5, 0xEB, 0xF7}, // 62
        {0xAA, 0x5F, 0xBF, 0xBF, 0xAA, 0xF5, 0xFB, 0xFB}, // 63
        {0x7D, 0xBB, 0xC6, 0xBB, 0x7D, 0xFE, 0xFE, 0xFE}, // 64
    };

    zkPatternBitmap(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkPatternBitmap(zkPatternBitmap const& other);
    zkPatternBitmap& operator=(zkPatternBitmap const& other);
    ~zkPatternBitmap() override;

    zkPatternBitmap* clone() const override;
    long getClassID() const override { return kPatternBitmap; }

    void setUp(zkXMLNode const& node);

    std::vector<uint8_t> const& getByteMask() const { return mByteMask; }
    // The side of the square mask: 8, 16 or 32 for 8, 32 or 128 bytes.
    unsigned long getWidth() const;
    unsigned long getHeight() const { return getWidth(); }
    // The mask as a 1-bit stencil, described afresh after every change.
    zkImageProperties const& getProperties() const;
    // Opaque black and opaque white unless written; a written opacity replaces the alpha.
    zkColor getForeColor() const;
    zkColor getBackColor() const;
    bool hasForeColor() const { return mForeColor && mForeColor->hasColor(); }
    bool hasBackColor() const { return mBackColor && mBackColor->hasColor(); }
    bool hasForeOpacity() const { return mForeColor && mForeColor->hasOpacity(); }
    bool hasBackOpacity() const { return mBackColor && mBackColor->hasOpacity(); }
    double getOriginX() const { return mOriginX.getLength(getRefLengthX()); }
    double getOriginY() const { return mOriginY.getLength(getRefLengthY()); }
    long getPatternUnits() const { return mPatternUnits; }

    // The pattern in its two colours as straight RGBA pixels, raw or PNG, plain or Base64
    // without line breaks; kInvalidImageFormat or kInvalidEncodeFormat for anything else,
    // the target untouched.
    void getAsImageStream(zkStreamBinary& target, long imageFormatID, long encodingID) const;

    // The predefined pattern of a named pattern; kIndexOutOfRange from kNumOfPatternConst on.
    static long getPatternID(unsigned long index);
    // The bytes of predefined pattern 1 to 64; kIndexOutOfRange for any other number.
    static std::vector<uint8_t> getPredefinedPattern(long id);
    static std::vector<uint8_t> getDefaultPattern();

    // Every character white space or a hexadecimal digit; the empty text passes.
    static bool isValidBitMask(zkString_v3 const& text);
    // Every character white space, 0 or 1; the empty text passes.
    static bool isValidByteMask(zkString_v3 const& text);
    // The pixel count of an 8, 16 or 32 pixel square.
    static bool isValidMaskSize(unsigned long bits);
    // One bit per character that is not white space: "0" gives false, any other true.
    static std::vector<bool> toBitMask(zkString_v3 const& text);
    // The bits eight to a byte, the first in the highest bit, each inverted: a true bit is a
    // fore-colour pixel and so a clear bit of the mask.
    static std::vector<uint8_t> toByteMask(std::vector<bool> const& bits);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void calculateProperties() const;

    std::vector<uint8_t> mByteMask;
    zkLength mOriginX;
    zkLength mOriginY;
    int32_t mPatternUnits;
    std::unique_ptr<zkSolidColor> mForeColor;
    std::unique_ptr<zkSolidColor> mBackColor;
    mutable zkImageProperties mProperties;
    mutable bool mDoRecalcProperties;
};

} // namespace zkGRAPH

#endif
