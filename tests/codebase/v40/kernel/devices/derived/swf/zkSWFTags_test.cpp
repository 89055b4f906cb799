/*
 * Compares whole SWF tags, header and body, for the fixed tags, shapes, bitmaps and texts. A
 * shape, bitmap or text object holds a tag code and a body; getData puts the header in front, with
 * the length of the body at that moment. The constructors fill the body, the addHeader calls throw
 * it away and begin a new one, and the other add calls append to it, so the tests depend on the
 * order of these calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkColor.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkPath2D.h"
#include "zkRect2D.h"
#include "zkSWFBitmap.h"
#include "zkSWFControlTags.h"
#include "zkSWFDefinitionTags.h"
#include "zkSWFShape.h"
#include "zkSWFStream.h"
#include "zkSWFText.h"
#include "zkText.h"
#include "zkTextConstants.h"
#include "zkTextLayoutAnchor.h"
#include "zkTextRun.h"
#include "zkTransform2D.h"

using namespace zkGRAPH;

namespace {

using Bytes = std::vector<unsigned char>;

// The first argument is taken by value and extended, so calls can be nested and shared constants
// stay unchanged.
Bytes concat(Bytes a, Bytes const& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(zkSWFDefinitionTags, CountersAndFixedTags)
{
    zkSWFDefinitionTags tags;
    // Character IDs and depths count separately, each from 1. That leaves 0 free, which
    // getPlaceObject takes to mean no character.
    EXPECT_EQ(tags.getNewCharacterID(), 1u);
    EXPECT_EQ(tags.getNewCharacterID(), 2u);
    EXPECT_EQ(tags.getNewDepthIndex(), 1u);
    EXPECT_EQ(tags.getNewDepthIndex(), 2u);

    // getPlaceObject takes the depth first, then the character. The first body byte tells which
    // parts follow: 0x02 a character ID, 0x04 a matrix. An identity transform is left out
    // altogether, so the body has 5 bytes with a character, 3 without and 9 with the four-byte
    // matrix.
    struct Case {
        char const* what;
        Bytes tag, expected;
    } const cases[] = {
        {"End", tags.getEnd(), {0x00, 0x00}},
        {"ShowFrame", tags.getShowFrame(), {0x40, 0x00}},
        {"FileAttributes", tags.getFileAttributes(), {0x44, 0x11, 0x00, 0x00, 0x00, 0x00}},
        {"SetBackgroundColor", tags.getSetBackgroundColor(zkColor(255ul, 255ul, 255ul, 1.0)),
         {0x43, 0x02, 0xFF, 0xFF, 0xFF}},
        {"PlaceObject2 new at 1", tags.getPlaceObject(1, 1, zkTransform2D()),
         {0x85, 0x06, 0x02, 0x01, 0x00, 0x01, 0x00}},
        {"PlaceObject2 no character", tags.getPlaceObject(1, 0, zkTransform2D()),
         {0x83, 0x06, 0x00, 0x01, 0x00}},
        {"PlaceObject2 moved", tags.getPlaceObject(1, 1, zkTransform2D(1, 0, 0, 1, 10, 20)),
         {0x89, 0x06, 0x06, 0x01, 0x00, 0x01, 0x00, 0x14, 0x64, 0x32, 0x00}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.tag, c.expected) << c.what;
    // Depths and ids are 16-bit fields.
    EXPECT_THROW(tags.getPlaceObject(65536, 1, zkTransform2D()), zkException);
    // Only construction is tested: a const object without an initializer has to compile.
    zkSWFControlTags const control;
    (void)control;
}

// The rectangle of 300 by 200 units, 6000 by 4000 twips in 14-bit fields. The shape and text tests
// both use it.
Bytes const kRect300x200 = {0x70, 0x00, 0x0B, 0xB8, 0x00, 0x00, 0x7D, 0x00};

TEST(zkSWFShape, HeadsOfFilledShapesAndNoneOfStrokedOnes)
{
    zkPath2D const path(zkRect2D(0, 0, 300, 200));
    // The null pointer is cast to choose the constructor for a solid fill. The body is the 2-byte
    // ID and the 8-byte bounds taken from the path, hence the length 0x0A in the header.
    zkSWFShape const solid(zkSWFDefinitionTags::kTypeDefineShape3, 1, path,
                           static_cast<zkSolidColor const*>(nullptr));
    EXPECT_EQ(solid.getData(), concat({0x0A, 0x08, 0x01, 0x00}, kRect300x200));
    zkSWFShape const wide(zkSWFDefinitionTags::kTypeDefineShape3, 2, path, 3ul);
    EXPECT_EQ(wide.getData(), concat({0x0A, 0x08, 0x02, 0x00}, kRect300x200));
    // DefineShape4 (code 83, 19 bytes): id, shape and edge bounds, the scaling-strokes flag.
    zkSWFShape const linear(zkSWFDefinitionTags::kTypeDefineShape4, 3, path,
                            static_cast<zkGradientLinear const*>(nullptr), zkRect2D());
    // The path's bounds appear twice, as shape and as edge bounds. The empty rectangle passed to
    // the constructor does not show up: 2 + 8 + 8 + 1 = 19 bytes.
    Bytes const shape4 =
        concat(concat(concat({0xD3, 0x14, 0x03, 0x00}, kRect300x200), kRect300x200), {0x01});
    EXPECT_EQ(linear.getData(), shape4);
    zkSWFShape radial(zkSWFDefinitionTags::kTypeDefineShape4, 3, path,
                      static_cast<zkGradientRadial const*>(nullptr), zkRect2D());
    EXPECT_EQ(radial.getData(), shape4);
    // A header replaces the body.
    radial.addHeader3(4, zkRect2D());
    // The tag code stays that of the constructor, only the body is new: the ID 4 and the two bytes
    // of an empty rectangle.
    EXPECT_EQ(radial.getData(), (Bytes{0xC4, 0x14, 0x04, 0x00, 0x10, 0x00}));
    // Asking twice gives the same bytes, so getData does not add its header to the stored body.
    EXPECT_EQ(radial.getData(), radial.getData());
}

TEST(zkSWFBitmap, HeadsAndCompressedPixels)
{
    zkSWFBitmap pattern(zkSWFDefinitionTags::kTypeDefineBitsLossless, 1,
                        static_cast<zkPatternBitmap const*>(nullptr));
    Bytes const emptyZlib = {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};
    // Without a pattern the body is still a compressed stream of no data, 8 bytes long. A missing
    // texture, below, leaves the body empty and the length 0.
    EXPECT_EQ(pattern.getData(), concat({0x08, 0x05}, emptyZlib));
    zkSWFBitmap texture(zkSWFDefinitionTags::kTypeDefineBitsLossless2, 1,
                        static_cast<zkTextureImage const*>(nullptr));
    EXPECT_EQ(texture.getData(), (Bytes{0x00, 0x09}));
    texture.addTextureImage(nullptr);
    EXPECT_EQ(texture.getData(), (Bytes{0x00, 0x09}));

    texture.addHeader(7, zkSWFBitmap::kFormat32BitARGB, 64, 300);
    // The ID 7, the format, then width 64 and height 300 as 16-bit values, low byte first: 300 is
    // 0x012C.
    Bytes const head = {0x07, 0x00, 0x05, 0x40, 0x00, 0x2C, 0x01};
    EXPECT_EQ(texture.getData(), concat({0x07, 0x09}, head));
    texture.addPatternBitmap(nullptr);
    // The compressed data goes behind the head, so the length grows from 7 to 7 + 8 = 15, or 0x0F.
    EXPECT_EQ(texture.getData(), concat(concat({0x0F, 0x09}, head), emptyZlib));
    // A body of 63 bytes or more takes the long header.
    zkSWFStream pixels;
    // The 200 bytes all differ, so compression finds no repeats and the body stays above the 62
    // bytes a short header can express.
    for (unsigned long i = 0; i < 200; ++i)
        pixels.addUInt8(i);
    texture.addHeader(7, zkSWFBitmap::kFormat24BitRGB, 10, 20);
    texture.addBitmapData(pixels);
    Bytes const tag = texture.getData();
    ASSERT_GE(tag.size(), 6u);
    EXPECT_EQ(tag[0], 0x3F);
    EXPECT_EQ(tag[1], 0x09);
    // The long header takes 6 bytes, 2 for code and marker and 4 for the length. The lower two
    // length bytes are enough for a body this small. The compressed bytes themselves are not
    // compared.
    EXPECT_EQ(std::size_t(tag[2] | tag[3] << 8), tag.size() - 6);
    EXPECT_GE(tag.size() - 6, 63u);
    EXPECT_THROW(texture.addHeader(1, zkSWFBitmap::kFormat24BitRGB, 65536, 1), zkException);
}

TEST(zkSWFText, HeadAndRecords)
{
    zkTextFont const font(zkFontFamily({zkString_v3("Helvetica")}),
                          zkFontSize(zkLength(12, zkLength::kUnitNumber)), zkFontStyle(zkFontStyle::kPlain));
    zkTextRun const run(zkString_v3("Total"), font, zkTextPaint(), zkTextStroke(),
                        zkTextKerning({}, {}, {}, {}));
    zkText const text(run, new zkTextLayoutAnchor(zkTextAnchor(zkPoint2D(10, 20), 1, 1,
                                                               zkTextConstants::kNoMaxWidth, 20.0),
                                                  0.0, zkTextTruncation()));
    // The expected bounds are measured on the text itself, so the test does not depend on the
    // metrics of the font in use.
    zkSWFStream bounds;
    bounds.addRect(text.getBounds());
    zkSWFText swf(zkSWFDefinitionTags::kTypeDefineText2, 5, text);
    // id, bounds, the identity matrix, GlyphBits 1 for glyph index 0, AdvanceBits 0.
    Bytes const body = concat(concat({0x05, 0x00}, bounds.getData()), {0x00, 0x01, 0x00});
    // Combining the length with 0x40 works only while the body is shorter than 63 bytes; beyond
    // that the tag would take the long header.
    Bytes const header = {static_cast<unsigned char>(0x40 | body.size()), 0x08};
    EXPECT_EQ(swf.getData(), concat(header, body));
    swf.addTextRecord(text);
    // The record is appended to the body and ends with this byte.
    EXPECT_EQ(swf.getData().back(), 0x80);
    // The new head also discards the text record. The largest glyph index is now 255, which needs
    // 8 bits where index 0 needed 1, so the byte before the last is 0x08. The body is 2 + 8 + 4 +
    // 2 = 16 bytes, giving 0x40 + 0x10 = 0x50.
    swf.addHeader(5, zkRect2D(0, 0, 300, 200), zkTransform2D(1, 0, 0, 1, 10, 20), 255);
    EXPECT_EQ(swf.getData(),
              concat(concat({0x50, 0x08, 0x05, 0x00}, kRect300x200), {0x14, 0x64, 0x32, 0x00, 0x08, 0x00}));
}

} // namespace
