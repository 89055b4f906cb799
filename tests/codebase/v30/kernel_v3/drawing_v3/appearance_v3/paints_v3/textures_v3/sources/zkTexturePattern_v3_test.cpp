/*
 * Checks tile textures, both the predefined ones chosen by index and user tiles made from PNG
 * bytes. Pixels are read as packed RGB triples through getTextureData, or as PNG or raw streams,
 * plain or in base64, through getAsImageStream. The predefined tiles are judged by their PNG
 * structure, average colours, seamless edges and equality with the output of the generator script.
 * The remaining tests cover rejected formats and indices, alpha, copies, reference points and
 * markup. Tests share the helpers below, with predefined as the usual way to get a tile.
 */
#include "zkTexturePattern_v3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <zkplatform/imageio.h>

#include "zkEncodeBase64.h"
#include "zkEncodeConstants.h"
#include "zkEncodePNG.h"
#include "zkErrorConstants.h"
#include "zkImageProperties.h"
#include "zkPaintConstants_v3.h"
#include "zkXMLConstants.h"

#include "../../../zkAppearanceTestSupport.h"
#include "../../../../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;
using zkAppearanceTest::thrownBy;

namespace {

// 64 by 64 pixels of three bytes each, 12288 bytes without row padding.
constexpr unsigned long kTileBytes = 64 * 64 * 3;

// By default the tile is opaque and centred, as alignment 5 is the middle of the 3 by 3 grid of
// positions.
zkTexturePattern_v3 predefined(unsigned long index, double alpha = 1.0, long alignment = 5)
{
    return zkTexturePattern_v3(index, alpha, alignment, zkFill_v3(), zkTransform2D(),
                               zkMetadata_v3());
}

// Lists the chunk types in stream order. After the 8-byte signature each chunk has a 4-byte
// big-endian length, a 4-byte type, its data and a 4-byte checksum, so the next one starts 12 +
// length further on. With the 13 data bytes of IHDR the second chunk is at 8 + 12 + 13 = 33. The
// loop condition keeps the length and type inside the buffer; data and checksums are skipped
// unread.
std::vector<std::string> chunkTypes(std::vector<unsigned char> const& png)
{
    std::vector<std::string> types;
    for (std::size_t at = 8; at + 8 <= png.size();) {
        std::size_t const length = (std::size_t(png[at]) << 24) | (std::size_t(png[at + 1]) << 16) |
                                   (std::size_t(png[at + 2]) << 8) | png[at + 3];
        types.emplace_back(reinterpret_cast<char const*>(&png[at + 4]), 4);
        at += 12 + length;
    }
    return types;
}

struct Mean {
    double red = 0, green = 0, blue = 0;
};

// Averages each channel on the 0 to 255 scale of the bytes. An empty buffer would divide 0 by 0,
// so the caller asserts the size first.
Mean meanColour(std::vector<unsigned char> const& rgb)
{
    Mean m;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        m.red += rgb[i];
        m.green += rgb[i + 1];
        m.blue += rgb[i + 2];
    }
    double const n = static_cast<double>(rgb.size() / 3);
    return Mean{m.red / n, m.green / n, m.blue / n};
}

// Width and height differ, so a mix-up of rows and columns shows in the sizes and pixel positions
// that tests read back.
std::vector<unsigned char> smallPNG()
{
    // 3 x 2 pixels: red, green, blue / white, black, grey.
    std::vector<unsigned char> const pixels = {255, 0, 0, 0, 255, 0, 0, 0, 255,
                                               255, 255, 255, 0, 0, 0, 128, 128, 128};
    zkImageProperties properties;
    properties.setWidth(3);
    properties.setHeight(2);
    std::vector<unsigned char> png;
    zkEncodePNG().encode(png, pixels, properties);
    return png;
}

} // namespace

// Every predefined tile renders into a PNG stream that a real decoder reads as 64 x 64.
TEST(zkTexturePattern_v3, EveryPredefinedTileRendersAsPNGStream)
{
    for (unsigned long index = 0; index < zkTexturePattern_v3::kNumOfPredefinedTextures; ++index) {
        SCOPED_TRACE(index);
        zkStreamBinary stream;
        predefined(index).getAsImageStream(stream, zkImageProperties::kImageFormatPNG,
                                           zkEncodeConstants::kNone);
        std::vector<unsigned char> const& png = stream.getData();
        // Must hold before the signature is compared, because memcmp reads 8 bytes whatever the
        // size.
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
        std::vector<std::string> const types = chunkTypes(png);
        // One header, at least one data chunk and the end chunk. Three chunk headers also
        // guarantee that the stream is long enough for the read of byte 25 below.
        ASSERT_GE(types.size(), 3u);
        EXPECT_EQ(types.front(), "IHDR");
        EXPECT_EQ(types.back(), "IEND");
        // Between the first and last chunk only image data may appear, so a palette or text chunk
        // in a tile fails here.
        for (std::size_t i = 1; i + 1 < types.size(); ++i)
            EXPECT_EQ(types[i], "IDAT");
        // The colour type follows the signature (8), the chunk's length and type (8), width and
        // height (8) and the bit depth (1), which puts it at offset 25.
        EXPECT_EQ(png[25], 2u) << "colour type RGB";
        zkplatform::RgbaImage image;
        ASSERT_EQ(zkplatform::decodeImage(png, image), 0);
        EXPECT_EQ(image.width, 64);
        EXPECT_EQ(image.height, 64);
        EXPECT_EQ(stream.getImageProperties().getWidth(), 64u);
        EXPECT_EQ(stream.getImageProperties().getImageFormatID(),
                  zkImageProperties::kImageFormatPNG);
        EXPECT_EQ(stream.getImageProperties().getPixelFormatID(),
                  zkImageProperties::kPixelFormat24bppRGB);
    }
}

TEST(zkTexturePattern_v3, SampleColoursMatchTheirKinds)
{
    // Each condition looks at channel averages only, so it notices a tile of the wrong colour but
    // not a wrong pattern. The bounds are loose: the grey row, for example, just wants red and
    // blue less than 2 levels apart.
    struct Case {
        unsigned long index;
        char const* kind;
        std::function<bool(Mean const&)> holds;
    } const cases[] = {
        {0, "pastel blue", [](Mean const& m) { return m.blue > m.red + 10 && m.red > 180; }},
        {1, "pastel pink", [](Mean const& m) { return m.red > m.green + 10 && m.green > 180; }},
        {10, "grey streaks", [](Mean const& m) { return std::abs(m.red - m.blue) < 2; }},
        {25, "dark blue canvas", [](Mean const& m) { return m.blue > m.red + 40; }},
        {31, "white plaster", [](Mean const& m) { return m.red > 200 && m.blue > 200; }},
        {58, "purple", [](Mean const& m) { return m.blue > m.green + 30 && m.red > m.green; }},
        {61, "orange-red", [](Mean const& m) { return m.red > 180 && m.red > m.blue + 100; }},
        {62, "fire", [](Mean const& m) { return m.red > m.green && m.green > m.blue; }},
        {63, "black marble", [](Mean const& m) { return m.red < 80 && m.blue < 80; }},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<unsigned char> rgb;
        predefined(c.index).getTextureData(rgb);
        ASSERT_EQ(rgb.size(), kTileBytes);
        EXPECT_TRUE(c.holds(meanColour(rgb)));
    }
}

// A tile repeats without seams when the step across its wrapped edge is no larger than the
// largest step between two neighbouring columns (rows) inside it, give or take noise.
TEST(zkTexturePattern_v3, TilesRepeatWithoutSeams)
{
    // Rows are stored one after another: green (c = 1) at x = 2, y = 1 is byte (64 + 2) * 3 + 1 =
    // 199.
    auto at = [](std::vector<unsigned char> const& rgb, int x, int y, int c) {
        return static_cast<double>(rgb[(static_cast<std::size_t>(y) * 64 + x) * 3 + c]);
    };
    // The summed difference between column (or row) a and b.
    auto step = [&](std::vector<unsigned char> const& rgb, int a, int b, bool columns) {
        double sum = 0.0;
        for (int i = 0; i < 64; ++i)
            for (int c = 0; c < 3; ++c)
                sum += columns ? std::abs(at(rgb, a, i, c) - at(rgb, b, i, c))
                               : std::abs(at(rgb, i, a, c) - at(rgb, i, b, c));
        return sum;
    };
    for (unsigned long index = 0; index < zkTexturePattern_v3::kNumOfPredefinedTextures; ++index) {
        SCOPED_TRACE(index);
        std::vector<unsigned char> rgb;
        predefined(index).getTextureData(rgb);
        for (bool const columns : {true, false}) {
            double largest = 0.0;
            // Covers the 63 steps inside the tile, from 0-1 to 62-63; the step from 63 back to 0
            // is the one under test and must stay out of the maximum.
            for (int k = 0; k < 63; ++k)
                largest = std::max(largest, step(rgb, k, k + 1, columns));
            // A step sums 64 * 3 = 192 differences, so the extra 64 allows about a third of a
            // level per value. With a largest inner step of 1000 the wrapped one may reach 1164,
            // and a completely flat tile still has a margin of 64.
            EXPECT_LE(step(rgb, 63, 0, columns), 1.1 * largest + 64.0) << (columns ? "x" : "y");
        }
    }
}

// The committed tiles are what the generator makes: its raw pixels equal the decoded table.
TEST(zkTexturePattern_v3, GeneratorReproducesCommittedTiles)
{
    // A nonzero status means python3 couldn't be run, and the test is skipped instead of failing
    // on machines without it.
    if (std::system("python3 --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not installed";
    // The process ID keeps test runs going on at the same time from writing to each other's file.
    std::string const raw = ::testing::TempDir() + "zkTexturePattern_v3_raw." +
                            std::to_string(getpid()) + ".bin";
    std::string const command = std::string("python3 ") + ZK_SOURCE_DIR +
                                "/scripts/generate-textures.py --raw " + raw;
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(raw, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a vector.
    std::vector<unsigned char> const generated((std::istreambuf_iterator<char>(in)),
                                               std::istreambuf_iterator<char>());
    // The bytes are already in memory, so the file can go before the size check, which would
    // otherwise leave it behind on failure.
    std::remove(raw.c_str());
    // The file holds the tiles back to back in index order. This size keeps the comparisons in
    // range: tile 63 starts at 63 * 12288 = 774144 and ends at 786432, the end of the buffer.
    ASSERT_EQ(generated.size(), kTileBytes * 64);
    for (unsigned long index = 0; index < 64; ++index) {
        std::vector<unsigned char> rgb;
        predefined(index).getTextureData(rgb);
        EXPECT_TRUE(std::equal(rgb.begin(), rgb.end(), generated.begin() + index * kTileBytes))
            << "tile " << index;
    }
}

// The table already holds base64 text of PNG data, so this combination must return the entry byte
// for byte, without its terminating zero.
TEST(zkTexturePattern_v3, Base64PNGStreamIsTheStoredText)
{
    zkStreamBinary stream;
    predefined(7).getAsImageStream(stream, zkImageProperties::kImageFormatPNG,
                                   zkEncodeConstants::kBase64);
    char const* text = zkTexturePattern_v3::kPredefinedTextures[7];
    // Has to stop the test on a mismatch, since the memcmp below reads as many bytes as the text
    // has.
    ASSERT_EQ(stream.getNumOfBytes(), std::strlen(text));
    EXPECT_EQ(std::memcmp(stream.getData().data(), text, std::strlen(text)), 0);
    zkImageProperties const& p = stream.getImageProperties();
    EXPECT_EQ(p.getWidth(), 64u);
    EXPECT_EQ(p.getHeight(), 64u);
    EXPECT_EQ(p.getImageFormatID(), zkImageProperties::kImageFormatPNG);
    EXPECT_EQ(p.getEncodeFormatID(), zkEncodeConstants::kBase64);
    EXPECT_EQ(p.getPixelFormatID(), zkImageProperties::kPixelFormat24bppRGB);
}

// Raw output must equal what getTextureData gives. The base64 form is checked by decoding it back
// to the same pixels, so the test doesn't depend on how the text is laid out.
TEST(zkTexturePattern_v3, RawStreamsHoldThePixels)
{
    zkTexturePattern_v3 const texture = predefined(40);
    std::vector<unsigned char> pixels;
    texture.getTextureData(pixels);
    zkStreamBinary plain;
    texture.getAsImageStream(plain, zkImageProperties::kImageFormatRaw, zkEncodeConstants::kNone);
    EXPECT_EQ(plain.getData(), pixels);
    EXPECT_EQ(plain.getImageProperties().getImageFormatID(), zkImageProperties::kImageFormatRaw);

    zkStreamBinary encoded;
    texture.getAsImageStream(encoded, zkImageProperties::kImageFormatRaw,
                             zkEncodeConstants::kBase64);
    std::vector<unsigned char> decoded;
    zkEncodeBase64().decode(decoded, reinterpret_cast<char const*>(encoded.getData().data()),
                            encoded.getNumOfBytes(), 0);
    EXPECT_EQ(decoded, pixels);
    EXPECT_EQ(encoded.getImageProperties().getEncodeFormatID(), zkEncodeConstants::kBase64);
}

// The info text is the rejected ID, of the format or of the encoding. "1" occurs for both JPG and
// flate, so only the error ID tells which argument was refused. The last two rows repeat the check
// on a user tile.
TEST(zkTexturePattern_v3, BadFormatsThrowAndLeaveStreamAlone)
{
    struct Case {
        char const* label;
        bool predefinedTile;
        long format;
        long encoding;
        long error;
        char const* info;
    } const cases[] = {
        {"jpeg", true, zkImageProperties::kImageFormatJPG, zkEncodeConstants::kNone,
         zkErrorConstants::kInvalidImageFormat, "1"},
        {"unknown", true, zkImageProperties::kImageFormatUnknown, zkEncodeConstants::kNone,
         zkErrorConstants::kInvalidImageFormat, "-3"},
        {"flate", true, zkImageProperties::kImageFormatPNG, zkEncodeConstants::kFlate,
         zkErrorConstants::kInvalidEncodeFormat, "1"},
        {"user jpeg", false, zkImageProperties::kImageFormatJPG, zkEncodeConstants::kNone,
         zkErrorConstants::kInvalidImageFormat, "1"},
        {"user ascii85", false, zkImageProperties::kImageFormatRaw,
         zkEncodeConstants::kAscii85, zkErrorConstants::kInvalidEncodeFormat, "3"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        zkTexturePattern_v3 const texture =
            c.predefinedTile ? predefined(3)
                             : zkTexturePattern_v3(smallPNG(), 1.0, 5, zkFill_v3(),
                                                   zkTransform2D(), zkMetadata_v3());
        zkStreamBinary stream;
        // Known bytes go in first, so the check at the end proves that a refused call neither
        // clears nor partly writes the stream.
        stream.setData(std::vector<unsigned char>{1, 2, 3});
        auto const thrown =
            thrownBy([&] { texture.getAsImageStream(stream, c.format, c.encoding); });
        EXPECT_EQ(thrown.errorID, c.error);
        EXPECT_EQ(thrown.info, c.info);
        EXPECT_EQ(stream.getData(), (std::vector<unsigned char>{1, 2, 3}));
    }
}

TEST(zkTexturePattern_v3, PredefinedIndexIsChecked)
{
    // 64 is the first index past the end, and the info gives index and count. For -1 the expected
    // text is the 32-bit value 4294967295, whatever the width of unsigned long.
    struct Case {
        unsigned long index;
        char const* info;
    } const cases[] = {{64, "64 64"}, {static_cast<unsigned long>(-1), "4294967295 64"}};
    for (auto const& c : cases) {
        auto const thrown = thrownBy([&] { predefined(c.index); });
        EXPECT_EQ(thrown.errorID, zkErrorConstants::kIndexOutOfRange);
        EXPECT_EQ(thrown.info, c.info);
    }
    EXPECT_EQ(predefined(63).getTextureIndex(), 63);
}

TEST(zkTexturePattern_v3, AlphaAndConstantAnswers)
{
    struct Case {
        // Results are rounded and held within 0 to 255: 0.5 * 255 = 127.5 becomes 128, 1.2 becomes
        // 255 and -0.2 becomes 0. A predefined tile reports paint even at alpha 0, so hasPaint
        // can't be used to find out whether it is visible.
        double alpha;
        uint32_t alpha255;
    } const cases[] = {{0.5, 128}, {1.2, 255}, {-0.2, 0}, {0.0, 0}, {1.0, 255}};
    for (auto const& c : cases) {
        zkTexturePattern_v3 const texture = predefined(0, c.alpha);
        EXPECT_EQ(texture.getAlpha255(), c.alpha255) << c.alpha;
        EXPECT_TRUE(texture.hasPaint());
    }
    zkTexturePattern_v3 const texture = predefined(0);
    EXPECT_EQ(texture.getClassID(), zkPaintConstants_v3::kTexturePattern);
    EXPECT_EQ(texture.getBitsPerPixel(), 24u);
    // 64 pixels of 3 bytes, with no padding at the end of a row.
    EXPECT_EQ(texture.getBytesPerRow(), 192u);
    EXPECT_EQ(texture.getSize(), zkSize2D(64, 64));
    // The two operators stay opposites, but a texture is unequal even to itself.
    EXPECT_FALSE(texture == texture);
    EXPECT_TRUE(texture != texture);
}

// A user tile's pixels are RGB triples too: its row length and size follow its PNG header.
TEST(zkTexturePattern_v3, UserTileSizeComesFromItsPNG)
{
    zkTexturePattern_v3 const texture(smallPNG(), 0.5, 1, zkFill_v3(), zkTransform2D(),
                                      zkMetadata_v3());
    EXPECT_EQ(texture.getTextureIndex(), zkTexturePattern_v3::kUserDefined);
    EXPECT_EQ(texture.getWidth(), 3u);
    EXPECT_EQ(texture.getHeight(), 2u);
    // 3 pixels of 3 bytes give 9: rows aren't padded to a multiple of four.
    EXPECT_EQ(texture.getBytesPerRow(), 9u);
    std::vector<unsigned char> rgb;
    texture.getTextureData(rgb);
    ASSERT_EQ(rgb.size(), 18u);
    // Byte 4 is the green channel of the second pixel. Below, pixel 5 is row 1 * 3 + column 2,
    // whose red channel is byte 15.
    EXPECT_EQ(rgb[3 * 1 + 1], 255u) << "green at column 1";
    EXPECT_EQ(rgb[3 * 5], 128u) << "grey at row 1, column 2";

    zkStreamBinary stream;
    texture.getAsImageStream(stream, zkImageProperties::kImageFormatPNG, zkEncodeConstants::kNone);
    // A user tile hands back the PNG bytes it was given; the comparison relies on the encoder
    // producing the same bytes for the same pixels.
    EXPECT_EQ(stream.getData(), smallPNG());
    EXPECT_EQ(stream.getImageProperties().getWidth(), 3u);

    // Bytes that aren't a PNG are accepted by the constructor and give a width of 0. The error
    // comes only when the pixels are requested, and the caller's vector then keeps its contents.
    zkTexturePattern_v3 const broken(std::vector<unsigned char>{1, 2, 3}, 1.0, 1, zkFill_v3(),
                                     zkTransform2D(), zkMetadata_v3());
    EXPECT_EQ(broken.getWidth(), 0u);
    std::vector<unsigned char> untouched{9};
    EXPECT_NE(thrownBy([&] { broken.getTextureData(untouched); }).errorID, 0);
    EXPECT_EQ(untouched, std::vector<unsigned char>{9});
}

TEST(zkTexturePattern_v3, CopiesAndReferencePoints)
{
    zkTexturePattern_v3 texture = predefined(12, 0.25, 1);
    texture.setID("tile");
    std::unique_ptr<zkTextureABC_v3> clone(texture.clone());
    EXPECT_EQ(clone->getClassID(), zkPaintConstants_v3::kTexturePattern);
    EXPECT_EQ(static_cast<zkTexturePattern_v3&>(*clone).getTextureIndex(), 12);
    // The ID set on the source lives in its metadata, so finding it here shows that cloning
    // carries the metadata along with the tile.
    EXPECT_EQ(clone->getMetadata().getAsString("$OBJECT", "$kObjectName").getStringSTL(), "tile");
    zkTexturePattern_v3 other = predefined(1);
    other = texture;
    EXPECT_DOUBLE_EQ(other.getAlpha(), 0.25);

    // Alignments 1 to 9 run row by row from the top left, with x at 10, 60 or 110 and y at 20, 45
    // or 70. For 6, column (6 - 1) % 3 = 2 and row (6 - 1) / 3 = 1 give (110, 45). Values outside
    // that range, here 0 and 10, fall back to the centre.
    zkRect2D const rect(10, 20, 100, 50);
    struct Case {
        long alignment;
        double x, y;
    } const cases[] = {{1, 10, 20},  {2, 60, 20},  {3, 110, 20}, {4, 10, 45}, {5, 60, 45},
                       {6, 110, 45}, {7, 10, 70},  {8, 60, 70},  {9, 110, 70},
                       {0, 60, 45},  {10, 60, 45}};
    for (auto const& c : cases) {
        zkPoint2D const p = predefined(0, 1.0, c.alignment).getReferencePoint(rect);
        EXPECT_EQ(p, zkPoint2D(c.x, c.y)) << c.alignment;
    }
    EXPECT_FALSE(texture.serialize(2, 3, 2, 0, "").isEmpty());
}

TEST(zkTexturePattern_v3, MarkupTileReadsOnlyOpacity)
{
    using zkMarkupTest::element;
    zkXMLNodeCounter n;
    // Without an opacity attribute alpha is 0.0, not the 1.0 that the constructor calls above
    // usually pass. When the attribute is repeated, the later value replaces the earlier one, so
    // 0.4 followed by 0.7 gives 0.7.
    struct Case {
        char const* label;
        zkXMLNode node;
        double alpha;
    } const cases[] = {
        {"no opacity",
         element(n, zkXMLElement::kTextureImage, {{zkXMLConstants::kAttrConstID, "t"}}), 0.0},
        {"last opacity wins",
         element(n, zkXMLElement::kTextureImage,
                 {{zkXMLConstants::kAttrConstOpacity, "0.4", true},
                  {zkXMLConstants::kAttrConstOpacity, "0.7", true}}),
         0.7},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        zkTexturePattern_v3 const texture(c.node);
        EXPECT_DOUBLE_EQ(texture.getAlpha(), c.alpha);
        EXPECT_FALSE(texture.isPredefined());
        EXPECT_EQ(texture.getAlignment(), 5);
        // Holds for the first row too, although its element has an ID attribute: the ID isn't
        // taken over into the metadata.
        EXPECT_TRUE(texture.getMetadata().isEmpty());
    }
}
