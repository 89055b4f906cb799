/*
 * Exercises the bitmap pattern from construction to exported image. Masks come from a predefined
 * index, a text of digits or raw bytes, and the tests then read them back as bytes, as a raw RGBA
 * stream or as a PNG decoded independently. One convention runs through all of it: a 0 bit shows
 * the fore colour, a 1 bit the back colour, and the highest bit of a byte is the leftmost pixel.
 * The remaining tests cover the paint decision, the alignment point, copying and markup, which
 * supplies colours but no mask.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "zkAlignment2D.h"
#include "zkEncodeBase64.h"
#include "zkEncodeConstants.h"
#include "zkErrorConstants.h"
#include "zkImageProperties.h"
#include "zkPaintConstants_v3.h"
#include "zkPatternBitmap_v3.h"
#include "zkStreamBinary.h"

#include "../../../zkAppearanceTestSupport.h"
#include "../../../../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;
using zkAppearanceTest::failureOf;

namespace {

// Fore and back differ in alpha as well as in hue, so a mix-up of the two or a lost alpha channel
// is visible in the pixel checks. The default-constructed colour has no RGB definition and stands
// for a colour that was not set.
zkColor const kRed(255ul, 0ul, 0ul, 1.0);
zkColor const kBlue(0ul, 0ul, 255ul, 0.5);
zkColor const kNoColor;

// The index is signed so that the range test can pass -1 and see it reported as such.
zkPatternBitmap_v3 predefined(long index, zkColor const& fore = kRed,
                              zkColor const& back = kBlue, long alignment = 0)
{
    return zkPatternBitmap_v3(index, fore, back, alignment, zkFill_v3(), zkTransform2D(),
                              zkMetadata_v3());
}

// Goes through the text constructor, where a digit 1 means fore colour. The bits stored are
// therefore the inverse of the digits.
zkPatternBitmap_v3 fromText(std::string const& text, zkColor const& fore = kRed,
                            zkColor const& back = kBlue)
{
    return zkPatternBitmap_v3(zkString_v3(text), fore, back, 0, zkFill_v3(), zkTransform2D(),
                              zkMetadata_v3());
}

// Goes through the constructor for raw bytes, which takes the bits as they are and accepts a
// length that does not fill a square, even zero.
zkPatternBitmap_v3 fromBytes(std::vector<unsigned char> const& bytes,
                             zkColor const& fore = kRed, zkColor const& back = kBlue)
{
    return zkPatternBitmap_v3(bytes, fore, back, 0, zkFill_v3(), zkTransform2D(),
                              zkMetadata_v3());
}

// A text of `count` digits "1", broken into lines of eight with blanks between.
std::string digits(unsigned long count)
{
    // The separators are there on purpose: they must not be counted as pixels. For 63 digits the
    // last line stays one digit short, which gives the size check something to refuse.
    std::string text;
    for (unsigned long i = 0; i < count; ++i)
        text += (i % 8 == 7) ? "1\n" : "1 ";
    return text;
}

// A failed decode is recognised by width and height still being 0, so callers assert the size
// before they read pixels.
struct DecodedImage {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<unsigned char> rgba;
    std::array<unsigned char, 4> at(unsigned x, unsigned y) const
    {
        // Rows follow each other without padding at four bytes per pixel: in an image 8 wide,
        // pixel (7, 0) starts at byte 28 and pixel (0, 1) at byte 32. There is no range check, so
        // x and y must lie inside the decoded size.
        auto const* p = &rgba[(y * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// Decodes with libpng itself, so the check does not trust the engine's own reader.
DecodedImage decodeWithLibpng(std::vector<unsigned char> const& png)
{
    // The simplified libpng API expects a zeroed structure with the version set before the first
    // call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    DecodedImage decoded;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return decoded;
    // The format must be set before the size is computed, since PNG_IMAGE_SIZE depends on it. It
    // also makes libpng convert whatever the file holds to four 8-bit channels, so the pixel
    // checks do not depend on the colour type written.
    image.format = PNG_FORMAT_RGBA;
    decoded.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return decoded;
    }
    // The size is copied last, after the pixels were read. An early return therefore leaves it at
    // 0 by 0, even if the buffer was already resized.
    decoded.width = image.width;
    decoded.height = image.height;
    return decoded;
}

// Expected bytes for the two default colours. The back colour's alpha of 0.5 becomes 128, as 0.5 *
// 255 = 127.5 is rounded up.
std::array<unsigned char, 4> const kRedPixel{255, 0, 0, 255};
std::array<unsigned char, 4> const kBluePixel{0, 0, 255, 128};

} // namespace

TEST(zkPatternBitmap_v3, PredefinedBytesAreTheTable)
{
    // One byte per row, top row first. Index 0 is all 1 bits and thus all back colour, index 1 all
    // 0 bits and thus all fore colour.
    struct Case {
        long index;
        std::array<unsigned char, 8> bytes;
    } const cases[] = {
        {0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {1, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {5, {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}},
        {6, {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
        {19, {0x7C, 0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E}},
        {40, {0xB1, 0x30, 0x03, 0x1B, 0xB8, 0xC0, 0x0C, 0x8D}},
        {53, {0x7F, 0x7F, 0xBE, 0xC1, 0xF7, 0xF7, 0xEB, 0x1C}},
        {56, {0x88, 0x76, 0x70, 0x70, 0x88, 0x67, 0x07, 0x07}},
        {63, {0x7D, 0xBB, 0xC6, 0xBB, 0x7D, 0xFE, 0xFE, 0xFE}},
    };
    for (auto const& c : cases) {
        zkPatternBitmap_v3 const pattern = predefined(c.index);
        std::vector<unsigned char> mask;
        // The whole mask and the single bytes are two ways to read the same data, so both are
        // compared with the table.
        pattern.getByteMask(mask);
        EXPECT_EQ(mask, std::vector<unsigned char>(c.bytes.begin(), c.bytes.end()))
            << "pattern " << c.index;
        for (unsigned long i = 0; i < 8; ++i)
            EXPECT_EQ(pattern.getByte(i), c.bytes[i]) << "pattern " << c.index << " byte " << i;
        EXPECT_EQ(pattern.getWidth(), 8u);
        EXPECT_EQ(pattern.getHeight(), 8u);
        EXPECT_EQ(pattern.getBytesPerRow(), 1u);
        EXPECT_EQ(pattern.getNumOfBytes(), 8u);
        EXPECT_EQ(pattern.getClassID(), zkPaintConstants_v3::kPatternBitmap);
    }
}

TEST(zkPatternBitmap_v3, PredefinedIndexAndByteRanges)
{
    // The info text is the index followed by the count of 64. The negative index must appear as
    // -1, not as a huge unsigned number.
    struct Case {
        long index;
        char const* info;
    } const cases[] = {{64, "64 64"}, {-1, "-1 64"}};
    for (auto const& c : cases) {
        auto const failure = failureOf([&] { predefined(c.index); });
        EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
        EXPECT_TRUE(failure.hasInfo(c.info)) << failure.dump;
    }
    EXPECT_NO_THROW(predefined(63));
    // A predefined pattern has eight bytes, so 8 is the first byte index refused.
    EXPECT_TRUE(failureOf([] { predefined(3).getByte(8); }).hasInfo("8 8"));
}

TEST(zkPatternBitmap_v3, TextMasks)
{
    // The number of digits must give one of the square sizes: 256 digits make 16 by 16 pixels,
    // with 16 / 8 = 2 bytes per row and 32 bytes in all.
    struct Case {
        unsigned long digits;
        unsigned long side;
        unsigned long bytesPerRow;
    } const cases[] = {{64, 8, 1}, {256, 16, 2}, {1024, 32, 4}};
    for (auto const& c : cases) {
        zkPatternBitmap_v3 const pattern = fromText(digits(c.digits));
        EXPECT_EQ(pattern.getWidth(), c.side);
        EXPECT_EQ(pattern.getHeight(), c.side);
        EXPECT_EQ(pattern.getBytesPerRow(), c.bytesPerRow);
        EXPECT_EQ(pattern.getNumOfBytes(), c.digits / 8);
    }
    auto const failure = failureOf([] { fromText(digits(63)); });
    // The reported count is that of the digits, 63, without the blanks and line breaks in the
    // text.
    EXPECT_EQ(failure.errorID, zkErrorConstants::kInvalidBitmapPatternSize);
    EXPECT_TRUE(failure.hasInfo("63")) << failure.dump;
}

TEST(zkPatternBitmap_v3, TextDigitZeroIsBackColourAndAnythingElseFore)
{
    // The left four digits are 1, so fore colour, which is stored as 0 bits. The row 11110000 thus
    // becomes 00001111, or 0x0F.
    std::string halves;
    for (int row = 0; row < 8; ++row)
        halves += "11110000\n";
    std::vector<unsigned char> mask;
    fromText(halves).getByteMask(mask);
    EXPECT_EQ(mask, std::vector<unsigned char>(8, 0x0F));

    // A letter and a form feed count as fore-colour pixels, like the digit 1.
    std::string oddChars = "x\f" + std::string(62, '0');
    // The first row is two odd characters and six zeros, giving 00111111 or 0x3F. Had the form
    // feed been skipped like a blank or a line break, there would be 63 pixels and the text would
    // be refused. The mask vector still holds the previous result, which the call must replace,
    // not extend.
    fromText(oddChars).getByteMask(mask);
    EXPECT_EQ(mask[0], 0x3F);
    EXPECT_EQ(mask[1], 0xFF);
}

TEST(zkPatternBitmap_v3, UserByteRange)
{
    // 256 digits pack into 32 bytes, so the limit follows the mask held and is not the fixed 8 of
    // the predefined patterns.
    zkPatternBitmap_v3 const pattern = fromText(digits(256));
    EXPECT_NO_THROW(pattern.getByte(31));
    auto const failure = failureOf([&] { pattern.getByte(32); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_TRUE(failure.hasInfo("32 32")) << failure.dump;
}

TEST(zkPatternBitmap_v3, ByteMaskSideIsTheLargestWholeSquare)
{
    // The side is rounded down to a multiple of 8 so that rows consist of whole bytes. Twenty
    // bytes hold 160 pixels, whose root is about 12.6, so the side is 8; the next size, 16 by 16,
    // would need 32 bytes. Seven bytes hold 56 pixels, too few for 8 by 8, so the side is 0.
    struct Case {
        unsigned long bytes;
        unsigned long side;
    } const cases[] = {{8, 8}, {10, 8}, {20, 8}, {32, 16}, {72, 24}, {128, 32}, {7, 0}, {0, 0}};
    for (auto const& c : cases) {
        zkPatternBitmap_v3 const pattern = fromBytes(std::vector<unsigned char>(c.bytes, 0x55));
        EXPECT_EQ(pattern.getWidth(), c.side) << c.bytes << " bytes";
        EXPECT_EQ(pattern.getHeight(), c.side);
        // The rows the readers walk never reach past the bytes held.
        EXPECT_LE(pattern.getBytesPerRow() * pattern.getHeight(), c.bytes);
        // Surplus bytes are kept, so the byte count can exceed bytes per row times height: 10
        // bytes held, 8 of them used.
        EXPECT_EQ(pattern.getNumOfBytes(), c.bytes);
    }
}

TEST(zkPatternBitmap_v3, HasPaint)
{
    zkColor transparent(0ul, 0ul, 0ul, 0.0);
    std::vector<unsigned char> const kAllBack(8, 0xFF);
    std::vector<unsigned char> const kAllFore(8, 0x00);
    // Predefined and user masks are judged differently. Index 0 has no paint even with both
    // colours set, yet a user mask with the same all-1 bits has paint once the back colour is
    // defined. Index 1 has paint through its back colour, although its bits select just the fore
    // colour, while a user mask of all 0 bits with a back colour alone has none.
    struct Case {
        char const* name;
        zkPatternBitmap_v3 pattern;
        bool hasPaint;
    } const cases[] = {
        {"index 0 never paints", predefined(0, kRed, kRed), false},
        {"index 1, transparent fore, opaque back", predefined(1, transparent, kRed), true},
        {"predefined without colours", predefined(6, kNoColor, transparent), false},
        {"all back bytes, fore only", fromBytes(kAllBack, kRed, kNoColor), false},
        {"all back bytes, back defined", fromBytes(kAllBack, kNoColor, kRed), true},
        {"all fore bytes, back only", fromBytes(kAllFore, kNoColor, kRed), false},
        {"empty user mask", fromBytes({}, kRed, kRed), false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.pattern.hasPaint(), c.hasPaint) << c.name;
}

TEST(zkPatternBitmap_v3, RawImageStreamIsRGBAWithZeroBitsInForeColour)
{
    zkStreamBinary stream;
    predefined(6).getAsImageStream(stream, zkImageProperties::kImageFormatRaw,
                                   zkEncodeConstants::kNone);
    // The stream must describe itself completely, because raw pixels carry no header from which a
    // reader could take size or layout.
    zkImageProperties const& properties = stream.getImageProperties();
    EXPECT_EQ(properties.getWidth(), 8u);
    EXPECT_EQ(properties.getHeight(), 8u);
    EXPECT_EQ(properties.getPixelFormatID(), zkImageProperties::kPixelFormat32bppRGBA);
    EXPECT_EQ(properties.getColorTypeID(), zkImageProperties::kColorTypeRGBWithAlpha);
    EXPECT_EQ(properties.getNumOfBitsPerPixel(), 32u);
    EXPECT_EQ(properties.getImageFormatID(), zkImageProperties::kImageFormatRaw);
    EXPECT_EQ(properties.getEncodeFormatID(), zkEncodeConstants::kNone);
    // Asserted rather than expected, since the slices below would read past the end of a shorter
    // buffer.
    ASSERT_EQ(stream.getNumOfBytes(), 8u * 8u * 4u);
    // Row 0 is 0x55: 0 1 0 1 ... from the left, so fore, back, fore, ...
    std::vector<unsigned char> const& data = stream.getData();
    EXPECT_EQ(std::vector<unsigned char>(data.begin(), data.begin() + 4),
              std::vector<unsigned char>(kRedPixel.begin(), kRedPixel.end()));
    EXPECT_EQ(std::vector<unsigned char>(data.begin() + 4, data.begin() + 8),
              std::vector<unsigned char>(kBluePixel.begin(), kBluePixel.end()));
}

TEST(zkPatternBitmap_v3, PngImageStreamDecodesToTheMask)
{
    // The second mask is wider than one byte per row, so it also shows that the bytes of a row are
    // written in the right order. A swap of the two would exchange the colours at the top corners.
    struct Case {
        char const* name;
        zkPatternBitmap_v3 pattern;
        unsigned side;
    } const cases[] = {
        {"predefined 6", predefined(6), 8},
        {"16 x 16 left half fore", fromText([] {
             std::string text;
             for (int row = 0; row < 16; ++row)
                 text += "11111111 00000000\n";
             return text;
         }()), 16},
    };
    for (auto const& c : cases) {
        zkStreamBinary stream;
        c.pattern.getAsImageStream(stream, zkImageProperties::kImageFormatPNG,
                                   zkEncodeConstants::kNone);
        EXPECT_EQ(stream.getImageProperties().getImageFormatID(),
                  zkImageProperties::kImageFormatPNG);
        DecodedImage const image = decodeWithLibpng(stream.getData());
        // A failed decode yields size 0, and stopping here prevents pixel reads from an empty
        // buffer.
        ASSERT_EQ(image.width, c.side) << c.name;
        ASSERT_EQ(image.height, c.side) << c.name;
        EXPECT_EQ(image.at(0, 0), kRedPixel) << c.name;
        EXPECT_EQ(image.at(c.side - 1, 0), kBluePixel) << c.name;
        // Pattern 6 ends with the row 0xAA, or 10101010, whose last bit is 0 and shows the fore
        // colour. In the 16 by 16 mask the right half is back colour down to the bottom row.
        EXPECT_EQ(image.at(c.side - 1, c.side - 1), c.side == 8 ? kRedPixel : kBluePixel)
            << c.name;
    }
}

TEST(zkPatternBitmap_v3, Base64PngImageStreamDecodes)
{
    zkStreamBinary stream;
    predefined(48).getAsImageStream(stream, zkImageProperties::kImageFormatPNG,
                                    zkEncodeConstants::kBase64);
    EXPECT_EQ(stream.getImageProperties().getEncodeFormatID(), zkEncodeConstants::kBase64);
    std::string const text(stream.getData().begin(), stream.getData().end());
    // No character outside the Base64 alphabet may occur, which also rules out line breaks in the
    // output.
    EXPECT_EQ(text.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    std::vector<unsigned char> png;
    // Decoding back to PNG bytes first lets the pixels be checked, so a valid text with the wrong
    // content would still fail. The four corners below cover both halves of the mask in both
    // directions.
    zkEncodeBase64().decode(png, stream.getData(), 0);
    DecodedImage const image = decodeWithLibpng(png);
    ASSERT_EQ(image.width, 8u);
    // Pattern 48: rows 0-3 are 0x0F (left half fore), rows 4-7 0xF0 (right half fore).
    EXPECT_EQ(image.at(0, 0), kRedPixel);
    EXPECT_EQ(image.at(7, 0), kBluePixel);
    EXPECT_EQ(image.at(0, 7), kBluePixel);
    EXPECT_EQ(image.at(7, 7), kRedPixel);
}

TEST(zkPatternBitmap_v3, ImageStreamFailures)
{
    zkPatternBitmap_v3 const pattern = predefined(6);
    zkStreamBinary stream;
    auto failure =
        failureOf([&] { pattern.getAsImageStream(stream, 5, zkEncodeConstants::kNone); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kInvalidImageFormat);
    EXPECT_TRUE(failure.hasInfo("5")) << failure.dump;
    // Raw output takes no Flate encoding, even though the format itself is valid. Format and
    // encoding are refused with different error codes.
    failure = failureOf([&] {
        pattern.getAsImageStream(stream, zkImageProperties::kImageFormatRaw,
                                 zkEncodeConstants::kFlate);
    });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kInvalidEncodeFormat);
    EXPECT_TRUE(failure.hasInfo("1")) << failure.dump;

    // A mask too small for one square has no pixels: no PNG can hold it.
    failure = failureOf([&] {
        // Construction from seven bytes succeeds with side 0; the failure comes from the export.
        fromBytes(std::vector<unsigned char>(7, 0)).getAsImageStream(
            stream, zkImageProperties::kImageFormatPNG, zkEncodeConstants::kNone);
    });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kPNGInvalidImageSize);
}

TEST(zkPatternABC_v3, ReferencePointFollowsTheAlignment)
{
    // The rectangle spans x from 10 to 110 and y from 20 to 70, so its centre is (60, 45).
    // Alignment 0 and the unknown value 42 both fall back to that centre instead of failing.
    zkRect2D const rect(10, 20, 100, 50);
    struct Case {
        long alignment;
        double x;
        double y;
    } const cases[] = {
        {0, 60, 45},
        {zkAlignment2D::kTopLeft, 10, 20},
        {zkAlignment2D::kTopCenter, 60, 20},
        {zkAlignment2D::kTopRight, 110, 20},
        {zkAlignment2D::kCenterLeft, 10, 45},
        {zkAlignment2D::kCenterCenter, 60, 45},
        {zkAlignment2D::kCenterRight, 110, 45},
        {zkAlignment2D::kBottomLeft, 10, 70},
        {zkAlignment2D::kBottomCenter, 60, 70},
        {zkAlignment2D::kBottomRight, 110, 70},
        {42, 60, 45},
    };
    for (auto const& c : cases) {
        // The reference point belongs to the base class, so the choice of mask does not matter; a
        // bitmap merely serves as a concrete pattern.
        zkPoint2D const point = predefined(2, kRed, kBlue, c.alignment).getReferencePoint(rect);
        EXPECT_DOUBLE_EQ(point.getX(), c.x) << "alignment " << c.alignment;
        EXPECT_DOUBLE_EQ(point.getY(), c.y) << "alignment " << c.alignment;
    }
}

TEST(zkPatternBitmap_v3, PatternsNeverCompareEqualAndCopiesAreDeep)
{
    zkPatternBitmap_v3 const a = predefined(3);
    zkPatternBitmap_v3 const b = predefined(3);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    // The helper passes an empty fill and a default transform, and the getters then return null.
    // Callers have to test these pointers before use.
    EXPECT_EQ(a.getBackground(), nullptr);
    EXPECT_EQ(a.getTransform2D(), nullptr);

    zkPatternBitmap_v3 user = fromText(digits(64));
    std::unique_ptr<zkPatternABC_v3> const clone(user.clone());
    // The source is overwritten after cloning, with a predefined pattern in place of the user
    // mask. The clone must still show 0x00, the byte of eight fore pixels, while the source now
    // shows 0xFF. Shared mask data would make the two agree.
    user = predefined(0);
    EXPECT_EQ(static_cast<zkPatternBitmap_v3 const&>(*clone).getByte(0), 0x00);
    EXPECT_EQ(user.getByte(0), 0xFF);
}

TEST(zkPatternBitmap_v3, FromMarkupReadsColoursOnly)
{
    using namespace zkMarkupTest;
    zkXMLNodeCounter n;
    // Without child elements the pattern is valid but empty: it has no size, no bytes and no
    // colour, hence no paint.
    zkPatternBitmap_v3 const bare(element(n, 104, {{1, "p"}}));
    EXPECT_EQ(bare.getAlignment(), 0);
    EXPECT_EQ(bare.getWidth(), 0u);
    EXPECT_EQ(bare.getHeight(), 0u);
    EXPECT_EQ(bare.getNumOfBytes(), 0u);
    EXPECT_FALSE(bare.getPatternForeColor().hasRGBDefinition());
    EXPECT_FALSE(bare.hasPaint());

    // The text child looks like mask digits but must be ignored. Opacity comes before the colour
    // in one element and after it in another, so both orders have to give the same kind of result.
    zkPatternBitmap_v3 const pattern(element(
        n, 104, {},
        {element(n, zkXMLElement::kPatternBitmapForeColor, {colorAttribute(2001, "#00f")}),
         text(n, "0101"),
         element(n, zkXMLElement::kPatternBitmapBackColor,
                 {{2002, "0.5", true}, colorAttribute(2001, "#0f0")}),
         // A later fore colour overrides the earlier one; an element without attributes
         // leaves the colour as it is.
         element(n, zkXMLElement::kPatternBitmapForeColor,
                 {colorAttribute(2001, "#f00"), {2002, "0.25", true}}),
         element(n, zkXMLElement::kPatternBitmapBackColor, {})}));
    EXPECT_DOUBLE_EQ(pattern.getPatternForeColor().getRGBRed(), 1.0);
    EXPECT_DOUBLE_EQ(pattern.getPatternForeColor().getAlpha(), 0.25);
    EXPECT_DOUBLE_EQ(pattern.getPatternBackColor().getRGBGreen(), 1.0);
    EXPECT_DOUBLE_EQ(pattern.getPatternBackColor().getAlpha(), 0.5);
    EXPECT_EQ(pattern.getNumOfBytes(), 0u) << "markup never gives a mask";
    EXPECT_FALSE(pattern.hasPaint()) << "an empty mask shows neither colour";
}
