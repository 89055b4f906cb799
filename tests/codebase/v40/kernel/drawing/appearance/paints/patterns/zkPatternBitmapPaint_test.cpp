/*
 * Checks a two-colour bitmap pattern from its markup to the image it writes. Pattern parses one
 * element and holds the paint together with what it was built from; the tests read the mask,
 * colours and origin, then have getAsImageStream write pixels into a binary stream. A clear mask
 * bit stands for the fore colour and a set bit for the back colour, which both the raw and the PNG
 * test rely on. The PNG test needs a writable temporary directory and ImageMagick's identify
 * command.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "../../../zkMarkupTestSupport.h"
#include "zkEncodeBase64.h"
#include "zkEncodeConstants.h"
#include "zkErrorConstants.h"
#include "zkObjectCounter.h"
#include "zkPatternBitmap.h"
#include "zkSettings.h"
#include "zkSize2D.h"
#include "zkStreamBinary.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;
using zkMarkupValueTest::failureOf;

namespace {

using Bytes = std::vector<uint8_t>;

struct Pattern {
    explicit Pattern(std::string const& attributes, std::string const& children = "")
        : tree(treeOf("<drawing><circle><fill><pattern_bitmap" + attributes + ">" + children +
                      "</pattern_bitmap></fill></circle></drawing>")),
          value(settings, counter, elementFrom(tree, "drawing/circle/fill/pattern_bitmap"))
    {
    }
    // Declared ahead of value because members are initialised in this order and value is built
    // from all three.
    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
    zkPatternBitmap value;
};

// Returns what the command writes to its standard output. The exit status is not looked at, so a
// failing command shows up only as an unexpected answer.
std::string run(std::string const& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    // A text that no expected answer matches, so the comparison fails with a readable reason.
    if (!pipe)
        return "no pipe";
    std::array<char, 256> buffer{};
    std::string answer;
    // One pass reads at most 255 characters and longer lines arrive in pieces, so the parts are
    // appended until the output ends.
    while (fgets(buffer.data(), buffer.size(), pipe))
        answer += buffer.data();
    pclose(pipe);
    return answer;
}

} // namespace

TEST(zkPatternBitmap, WithoutAttributesAndChildren)
{
    Pattern const p("");
    EXPECT_EQ(p.value.getClassID(), zkPaint_ABC::kPatternBitmap);
    EXPECT_EQ(p.value.getByteMask(), (Bytes{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}));
    EXPECT_EQ(p.value.getWidth(), 8ul);
    EXPECT_EQ(p.value.getHeight(), 8ul);
    EXPECT_EQ(p.value.getForeColor(), zkColor(zkColor::kBlack, 1.0));
    EXPECT_EQ(p.value.getBackColor(), zkColor(zkColor::kWhite, 1.0));
    // The getters above answer with defaults, while the has-methods tell whether the markup gave a
    // value; black and white were not given here.
    EXPECT_FALSE(p.value.hasForeColor());
    EXPECT_FALSE(p.value.hasBackOpacity());
    EXPECT_EQ(p.value.getPatternUnits(), zkPaint_ABC::kUnitsObjectBoundingBox);
    EXPECT_EQ(p.value.getOriginX(), 0.5);
    EXPECT_EQ(p.value.getOriginY(), 0.5);
    zkImageProperties const& properties = p.value.getProperties();
    EXPECT_EQ(properties.getWidth(), 8ul);
    EXPECT_EQ(properties.getHeight(), 8ul);
    EXPECT_EQ(properties.getImageFormatID(), zkImageProperties::kImageFormatRaw);
    EXPECT_EQ(properties.getPixelFormatID(), zkImageProperties::kPixelFormat1bppIndexed);
    EXPECT_EQ(properties.getColorTypeID(), zkImageProperties::kColorTypeMaskColor);
    EXPECT_EQ(properties.getNumOfBitsPerPixel(), 1ul);
    EXPECT_EQ(properties.getEncodeFormatID(), zkEncodeConstants::kNone);
}

TEST(zkPatternBitmap, MaskSizesAndOrigins)
{
    struct Case {
        char const* pattern;
        unsigned long side;
    };
    // One digit per pixel of a square mask: 256 digits make 16 by 16 and 1024 make 32 by 32.
    std::string const bits16(256, '1');
    std::string const bits32(1024, '0');
    Case const cases[] = {
        {"black", 8},
        {"64", 8},
    };
    for (Case const& c : cases) {
        Pattern const p(std::string(" pattern=\"") + c.pattern + "\"");
        EXPECT_EQ(p.value.getWidth(), c.side) << c.pattern;
    }
    Pattern const p16(" pattern=\"bitmask(" + bits16 + ")\"");
    // Digits are stored inverted, so 256 ones become 256 / 8 = 32 bytes of zero.
    EXPECT_EQ(p16.value.getByteMask(), Bytes(32, 0x00));
    EXPECT_EQ(p16.value.getWidth(), 16ul);
    Pattern const p32(" pattern=\"bitmask(" + bits32 + ")\"");
    // 1024 bits fill 128 bytes.
    EXPECT_EQ(p32.value.getByteMask().size(), 128u);
    EXPECT_EQ(p32.value.getProperties().getWidth(), 32ul);

    Pattern origin(" origin_x=\"50%\" origin_y=\"3\" pattern_units=\"userspace\"");
    // The percentage resolves against the width, 50% of 300 being 150; the plain 3 is left alone.
    origin.value.setRefSize(zkSize2D(300, 400));
    EXPECT_NEAR(origin.value.getOriginX(), 150, 1e-9);
    EXPECT_NEAR(origin.value.getOriginY(), 3, 1e-9);
    EXPECT_EQ(origin.value.getPatternUnits(), zkPaint_ABC::kUnitsUserSpace);
}

TEST(zkPatternBitmap, ColourElements)
{
    Pattern const p("", "<pattern_bitmap_forecolor color=\"red\" opacity=\"0.25\"/>"
                        "<pattern_bitmap_backcolor opacity=\"0.5\"/>");
    EXPECT_TRUE(p.value.hasForeColor());
    EXPECT_TRUE(p.value.hasForeOpacity());
    EXPECT_EQ(p.value.getForeColor().getRGBRed255(), 255ul);
    EXPECT_NEAR(p.value.getForeColor().getAlpha(), 0.25, 1e-9);
    EXPECT_FALSE(p.value.hasBackColor());
    EXPECT_TRUE(p.value.hasBackOpacity());
    // The element gives an opacity but no colour, so the blue of 255 comes from the default white
    // and only the alpha changes.
    EXPECT_EQ(p.value.getBackColor().getRGBBlue255(), 255ul);
    EXPECT_NEAR(p.value.getBackColor().getAlpha(), 0.5, 1e-9);
    // A colour's own alpha stays without an opacity.
    Pattern const q("", "<pattern_bitmap_forecolor color=\"#00FF0080\"/>");
    EXPECT_NEAR(q.value.getForeColor().getAlpha(), 128 / 255.0, 1e-9);
}

TEST(zkPatternBitmap, RawImageStream)
{
    Pattern const p("");
    zkStreamBinary stream;
    p.value.getAsImageStream(stream, zkImageProperties::kImageFormatRaw, zkEncodeConstants::kNone);
    std::vector<unsigned char> const& pixels = stream.getData();
    // 8 * 8 pixels of four bytes each, in the order red, green, blue, alpha.
    ASSERT_EQ(pixels.size(), 256u);
    std::vector<unsigned char> const black{0, 0, 0, 255}, white{255, 255, 255, 255};
    // Two rows are enough to see the default mask, as its two row bytes simply alternate.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 8; ++column) {
            // The offset counts whole rows of eight pixels: row 1, column 2 starts at byte (8 + 2)
            // * 4 = 40.
            auto const at = pixels.begin() + (row * 8 + column) * 4;
            // Row 0 is 0x55, binary 01010101 with the highest bit at the left, so column 0 is
            // clear and takes the fore colour. Row 1 is 0xAA and starts the other way round.
            bool const isFore = (row + column) % 2 == 0;
            EXPECT_EQ(std::vector<unsigned char>(at, at + 4), isFore ? black : white)
                << row << " " << column;
        }
    // These describe the pixels just written, 32 bits each, and not the pattern's own mask of one
    // bit per pixel.
    zkImageProperties const& properties = stream.getImageProperties();
    EXPECT_EQ(properties.getWidth(), 8ul);
    EXPECT_EQ(properties.getImageFormatID(), zkImageProperties::kImageFormatRaw);
    EXPECT_EQ(properties.getPixelFormatID(), zkImageProperties::kPixelFormat32bppRGBA);
    EXPECT_EQ(properties.getColorTypeID(), zkImageProperties::kColorTypeRGBWithAlpha);
    EXPECT_EQ(properties.getNumOfBitsPerPixel(), 32ul);
    EXPECT_EQ(properties.getEncodeFormatID(), zkEncodeConstants::kNone);
}

TEST(zkPatternBitmap, AFormatOrEncodingItCannotWriteLeavesTheStream)
{
    Pattern const p("");
    struct Case {
        long format, encoding;
        long error;
        char const* info;
    };
    // In the second row both values are refused and the error names the format, so the format is
    // checked before the encoding.
    Case const cases[] = {
        {1, zkEncodeConstants::kNone, zkErrorConstants::kInvalidImageFormat, "imageTypeID: 1\n"},
        {7, 9, zkErrorConstants::kInvalidImageFormat, "imageTypeID: 7\n"},
        {zkImageProperties::kImageFormatPNG, 1, zkErrorConstants::kInvalidEncodeFormat,
         "encodingID: 1\n"},
    };
    for (Case const& c : cases) {
        zkStreamBinary stream;
        // Marker bytes that have to survive the failed call, which means nothing may be cleared or
        // written before both checks have passed.
        stream.setData(std::vector<unsigned char>{1, 2, 3});
        auto const failure = failureOf([&] { p.value.getAsImageStream(stream, c.format, c.encoding); });
        EXPECT_EQ(failure.errorID, c.error);
        EXPECT_EQ(failure.info, c.info);
        EXPECT_EQ(stream.getData(), (std::vector<unsigned char>{1, 2, 3}));
    }
}

// The PNG in Base64 decodes to a picture that ImageMagick reads with every mask pixel in
// the fore or the back colour.
TEST(zkPatternBitmap, PNGImageStreamInBase64IsReadByImageMagick)
{
    Pattern const p(" pattern=\"17\"", "<pattern_bitmap_forecolor color=\"#FF0000\"/>"
                                       "<pattern_bitmap_backcolor color=\"#0000FF\" opacity=\"0.5\"/>");
    zkStreamBinary stream;
    p.value.getAsImageStream(stream, zkImageProperties::kImageFormatPNG, zkEncodeConstants::kBase64);
    EXPECT_EQ(stream.getImageProperties().getImageFormatID(), zkImageProperties::kImageFormatPNG);
    EXPECT_EQ(stream.getImageProperties().getEncodeFormatID(), zkEncodeConstants::kBase64);
    std::string const text(stream.getData().begin(), stream.getData().end());
    // The encoded text has to be a single line.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    std::vector<unsigned char> png;
    zkEncodeBase64().decode(png, stream.getData(), 0);

    // The process id keeps test runs going on at the same time from sharing a file.
    std::filesystem::path const file = std::filesystem::temp_directory_path() /
                                       ("zkPatternBitmap_" + std::to_string(::getpid()) + ".png");
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before identify opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<char const*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Asks for the format name, the width and the height, followed by three numbers for each
    // pixel.
    std::string format = "%m %w %h";
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            std::string const at = "p{" + std::to_string(x) + "," + std::to_string(y) + "}";
            // Channels come as 0 to 1; scaling by 255 and adding 0.5 before the cut to an integer
            // rounds them. Red, blue and alpha are enough to tell the two colours apart.
            format += " %[fx:int(255*" + at + ".r+0.5)],%[fx:int(255*" + at + ".b+0.5)],%[fx:int(255*" +
                      at + ".a+0.5)]";
        }
    // The single quotes keep the shell from interpreting the parentheses, braces and spaces of the
    // format.
    std::string const answer = run("identify -format '" + format + "' '" + file.string() + "'");
    std::filesystem::remove(file);

    std::string expected = "PNG 8 8";
    // The same number as in the markup, so the expected pixels follow from the predefined mask
    // itself.
    Bytes const mask = zkPatternBitmap::getPredefinedPattern(17);
    // A set bit expects the blue back colour, whose opacity of 0.5 reads as 128, and a clear bit
    // the opaque red fore colour.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            expected += (mask[y] & (0x80 >> x)) ? " 0,255,128" : " 255,0,255";
    EXPECT_EQ(answer, expected);
}

TEST(zkPatternBitmap, CopiesOwnTheirColourElements)
{
    auto source = std::make_unique<Pattern>(" id=\"b\" pattern=\"black\"",
                                            "<pattern_bitmap_forecolor color=\"red\"/>");
    std::unique_ptr<zkPaint_ABC> const cloned(source->value.clone());
    // Starts with a back colour and no fore colour, the opposite of the source, so the assignment
    // must both add one element and drop the other.
    Pattern target("", "<pattern_bitmap_backcolor color=\"green\"/>");
    target.value = source->value;
    source.reset();
    auto const& clonedPattern = static_cast<zkPatternBitmap const&>(*cloned);
    // as_const gives both pointers the same type, without which the list in the loop could not be
    // deduced.
    for (zkPatternBitmap const* copy_ : {&clonedPattern, &std::as_const(target.value)}) {
        zkPatternBitmap const& copy = *copy_;
        EXPECT_EQ(copy.getID().getStringSTL(), "b");
        EXPECT_EQ(copy.getRefID(), 1);
        // The pattern named black is a mask of clear bits, all in the fore colour.
        EXPECT_EQ(copy.getByteMask(), Bytes(8, 0x00));
        EXPECT_EQ(copy.getForeColor().getRGBRed255(), 255ul);
        EXPECT_FALSE(copy.hasBackColor());
    }
    EXPECT_EQ(&target.value.getCounter(), &target.counter);
    std::string const dump =
        clonedPattern
            .serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                       zkSerialize::kAddAllSubLevels, 0, "")
            .getStringSTL();
    // The names reach from the pattern down to its colour element, so the dump has to descend into
    // the objects it owns.
    for (char const* name : {"kPatternNames", "mByteMask", "zkSolidColor.cpp", "mBackColor",
                             "mDoRecalcProperties", "kSpreadNames"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}
