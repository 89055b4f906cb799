/*
 * Checks how a picture number given as text becomes a resource id, then a gradient description or
 * a 64 by 64 picture read from a folder. The first tests need no files, while the two fixtures
 * point the environment variable ZKGRAPH_RESOURCES at a folder first: one the test fills itself,
 * or one filled by the build. Each source object gets its number through setInfo before anything
 * is asked of it. Failures are read back from the source as an error code plus a location text
 * that tells which step gave up.
 */
#include "zkReadResource_MAC.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "zkExternalsTestSupport.h"
#include "zkImage_OLD.h"
#include "zkMath.h"
#include "zkPaint_OLD.h"
#include "zkPictureFixtures.h"
#include "zkEncodeBase64.h"
#include "zkEncodePNG.h"
#include "zkTexturePattern_v3.h"

namespace {

using zkExternalsTest::World;
using zkExternalsTest::errorCode;
using zkExternalsTest::hasLocation;
namespace fixtures = zkPictureFixtures;

// Both ends of each range are tried with their nearest wrong neighbour, so an off-by-one in either
// check shows up. Pattern numbers share one number line with the pictures and end at 128.
TEST(zkReadResource, PictureNumbersAreOneToFortyTwo)
{
    EXPECT_TRUE(zkReadResource::verifyPictureIndex(1));
    EXPECT_TRUE(zkReadResource::verifyPictureIndex(42));
    EXPECT_FALSE(zkReadResource::verifyPictureIndex(0));
    EXPECT_FALSE(zkReadResource::verifyPictureIndex(43));
    EXPECT_TRUE(zkReadResource::verifyPatternIndex(128));
    EXPECT_FALSE(zkReadResource::verifyPatternIndex(129));
}

// Numbers up to 42 are added to 23000, so 7 gives 23007. Numbers from 65 to 128 are patterns: 64
// is taken off and the rest added to 23500, so 65 gives 23501 and 128 gives 23564. The number 50
// lies between the two ranges and gives 23300 without an error.
TEST(zkReadResource, InfoTextsGiveResourceIds)
{
    struct Case {
        wchar_t const* text;
        short id;
        bool error;
    };
    // A leading plus sign is accepted, but "12a" is refused as a whole instead of being read as
    // 12. A refused text gives id 0 together with the error.
    Case const cases[] = {
        {L"7", 23007, false},   {L"+12", 23012, false}, {L"42", 23042, false},
        {L"65", 23501, false},  {L"128", 23564, false}, {L"50", 23300, false},
        {L"12a", 0, true},      {L"", 0, true},
    };
    for (Case const& c : cases) {
        zkReadResource_MAC source;
        source.setInfo(c.text);
        EXPECT_EQ(source.getInfo(), c.text);
        EXPECT_EQ(source.getResourceID(), c.id) << c.text;
        EXPECT_EQ(source.isError(), c.error) << c.text;
        if (c.error) {
            EXPECT_EQ(errorCode(source), zkError::kValueError) << c.text;
            EXPECT_TRUE(hasLocation(source, L"zkReadResource/calculateResourceID/1")) << c.text;
        }
    }
    // The way back gives the pattern's own index, 12, and not the 76 a user would enter for it.
    EXPECT_EQ(zkReadResource::resourceIDToPatternIndex(23512), 12);
    EXPECT_EQ(zkReadResource::resourceIDToPictureIndex(23007), 7);
}

// A linear gradient is one angle followed by two stops of five numbers, position and then red,
// green, blue and alpha, 11 in all. A radial one has five leading numbers before its stops, 15 in
// all.
TEST(zkReadResource, PredefinedGradients)
{
    struct Case {
        long id;
        short kind;
        std::vector<double> parameters;
    };
    double const up = zkGRAPH::zkMath::kPi050;
    // The entry with 0x10000 added expects the same gradient as 23007, so only the low 16 bits of
    // the long id count. Ids 23000 and 23043 lie just outside the 42 pictures and must give
    // kUnknown with no parameters.
    Case const cases[] = {
        {23007, zkPaint_OLD::kLinearGradient, {up, 0, 250, 250, 0, 255, 1, 148, 213, 128, 255}},
        {23001, zkPaint_OLD::kLinearGradient, {up, 0, 255, 255, 255, 255, 1, 184, 184, 184, 255}},
        {23013, zkPaint_OLD::kLinearGradient, {0, 0, 148, 213, 128, 255, 1, 255, 255, 255, 255}},
        {23014, zkPaint_OLD::kLinearGradient, {0, 0, 255, 255, 255, 255, 1, 148, 213, 128, 255}},
        {23032, zkPaint_OLD::kLinearGradient,
         {zkGRAPH::zkMath::kPi075, 0, 250, 250, 0, 255, 1, 250, 100, 42, 255}},
        {23033, zkPaint_OLD::kRadialGradient,
         {0.5, 0.5, 1, 0.5, 0.5, 0, 184, 184, 184, 255, 1, 255, 255, 255, 255}},
        {23042, zkPaint_OLD::kRadialGradient,
         {0.5, 0.5, 0.7, 0.5, 0.5, 0, 250, 100, 42, 255, 1, 250, 250, 0, 255}},
        {0x10000 + 23007, zkPaint_OLD::kLinearGradient, {up, 0, 250, 250, 0, 255, 1, 148, 213, 128, 255}},
        {23000, zkPaint_OLD::kUnknown, {}},
        {23043, zkPaint_OLD::kUnknown, {}},
    };
    for (Case const& c : cases) {
        std::vector<double> parameters;
        EXPECT_EQ(zkReadResource::resourceToGradient(c.id, parameters), c.kind) << c.id;
        // The sizes must match before the loop below, which indexes both vectors by the same
        // counter.
        ASSERT_EQ(parameters.size(), c.parameters.size()) << c.id;
        for (std::size_t i = 0; i < parameters.size(); ++i)
            EXPECT_DOUBLE_EQ(parameters[i], c.parameters[i]) << c.id << " " << i;
    }
    // The call appends to the vector and does not clear it: 11 numbers for 23001 and 15 for 23033
    // make 26. A caller that reuses a vector has to empty it first.
    std::vector<double> both;
    zkReadResource::resourceToGradient(23001, both);
    zkReadResource::resourceToGradient(23033, both);
    EXPECT_EQ(both.size(), 26u);
}

// Gives each test an empty Resources folder under mRoot and makes it the place where sources look.
// The base SetUp runs before mRoot is used, and TearDown undoes the steps in reverse order, so the
// variable does not outlive the test.
class Resources : public World {
protected:
    void SetUp() override
    {
        World::SetUp();
        zkExternalsTest::fs::create_directories(mRoot + "/Resources");
        setenv("ZKGRAPH_RESOURCES", (mRoot + "/Resources").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("ZKGRAPH_RESOURCES");
        World::TearDown();
    }
};

// The files are only 2 by 2 pixels, yet the size must be 64 by 64, so it does not come from the
// PNG. Number 7 leads to BGRD007.png, and 76 is pattern 76 - 64 = 12, hence CPAT012.png.
TEST_F(Resources, PicturesMeasure64AndDrawFromTheirPng)
{
    fixtures::Bytes const png = fixtures::encoded(zkplatform::kTypePNG, 2, 2);
    writeFile(mRoot + "/Resources/BGRD007.png", std::string(png.begin(), png.end()));
    writeFile(mRoot + "/Resources/CPAT012.png", std::string(png.begin(), png.end()));
    for (wchar_t const* number : {L"7", L"76"}) {
        zkReadResource_MAC source;
        source.setInfo(number);
        EXPECT_EQ(source.getWidth(), 64) << number;
        EXPECT_EQ(source.getHeight(), 64) << number;
        fixtures::Device device(20, 20);
        // The area is 10 wide and 20 high on purpose. The probes at (5, 15) and (15, 5) mirror
        // each other, so a mix-up of the axes would fail both.
        float const destination[4] = {0, 0, 10, 20};
        source.draw(device.canvas(), destination);
        EXPECT_FALSE(source.isError()) << number;
        EXPECT_EQ(device.alphaAt(5, 15), 255) << number;
        EXPECT_EQ(device.alphaAt(15, 5), 0) << number;
    }
}

// Each case stops at a different step: for 1 there is no file, for 2 the file exists but does not
// decode, and "x" never gets a resource id. A source without any setInfo call stops at the same
// place as "x".
TEST_F(Resources, MissingPicturesAreResourceErrors)
{
    writeFile(mRoot + "/Resources/BGRD002.png", "not a png");
    struct Case {
        wchar_t const* number;
        std::wstring location;
    };
    Case const cases[] = {
        {L"1", L"zkReadResource_MAC/getImageRef/3"},
        {L"2", L"zkReadResource_MAC/getImageRef/4"},
        {L"x", L"zkReadResource_MAC/getImageRef/1"},
    };
    for (Case const& c : cases) {
        zkReadResource_MAC source;
        source.setInfo(c.number);
        EXPECT_EQ(source.getImageRef(), nullptr) << c.number;
        EXPECT_TRUE(hasLocation(source, c.location)) << c.number;
    }
    zkReadResource_MAC unset;
    EXPECT_EQ(unset.getImageRef(), nullptr);
    EXPECT_EQ(errorCode(unset), zkError::kResourceError);
    EXPECT_TRUE(hasLocation(unset, L"zkReadResource_MAC/getImageRef/1"));
    zkReadResource_MAC noFolder;
    // The variable changes after the source was constructed and still takes effect, so the folder
    // is looked up later than construction.
    setenv("ZKGRAPH_RESOURCES", (mRoot + "/none").c_str(), 1);
    noFolder.setInfo(L"3");
    EXPECT_EQ(noFolder.getImageRef(), nullptr);
    EXPECT_TRUE(hasLocation(noFolder, L"zkReadResource_MAC/getImageRef/2"));
}

// The pictures made at build time beside the plug-in module.
class BuiltPictures : public ::testing::Test {
protected:
    void SetUp() override { setenv("ZKGRAPH_RESOURCES", ZK_RESOURCE_PICTURES, 1); }
    void TearDown() override { unsetenv("ZKGRAPH_RESOURCES"); }

    // Red, green, blue of the picture's pixel (the pictures are opaque).
    static std::vector<int> rgbAt(zkplatform::DrawImage const& image, std::size_t x, std::size_t y)
    {
        // Pixels are four bytes each in rows without padding, so in a picture 64 wide the pixel
        // (1, 2) starts at (2 * 64 + 1) * 4 = 516. The position is not checked here, so callers
        // must stay within the picture.
        std::size_t const at = (y * image.width() + x) * 4;
        return {image.pixels()[at], image.pixels()[at + 1], image.pixels()[at + 2]};
    }
};

// Allows a difference of 2 per channel, because a pixel samples the gradient near a stop and not
// exactly on it. In picture 7 blue climbs from 0 to 128 over 64 rows, about 2 a row, so even the
// first row can be slightly off.
MATCHER_P(NearColour, expected, "")
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(arg[i] - expected[i]) > 2)
            return false;
    }
    return true;
}

TEST_F(BuiltPictures, GradientPicturesPaintTheTable)
{
    struct Case {
        wchar_t const* number;
        std::size_t x, y;
        std::vector<int> rgb;
    };
    Case const cases[] = {
        {L"7", 32, 0, {250, 250, 0}},      // top to bottom: yellow to green
        {L"7", 32, 63, {148, 213, 128}},
        {L"9", 0, 32, {255, 255, 255}},    // left to right: white to grey
        {L"9", 63, 32, {184, 184, 184}},
        {L"33", 32, 32, {184, 184, 184}},  // radial: grey in the middle
        {L"42", 32, 32, {250, 100, 42}},
    };
    for (Case const& c : cases) {
        zkReadResource_MAC source;
        source.setInfo(c.number);
        std::unique_ptr<zkplatform::DrawImage> const image = source.getImageRef();
        // A null picture ends the test here, since the lines below dereference it.
        ASSERT_NE(image, nullptr) << c.number;
        EXPECT_FALSE(source.isError()) << c.number;
        EXPECT_EQ(image->width(), 64u);
        EXPECT_EQ(image->height(), 64u);
        EXPECT_THAT(rgbAt(*image, c.x, c.y), NearColour(c.rgb)) << c.number << " " << c.x << "," << c.y;
    }
    // The radial picture runs from its centre outwards.
    zkReadResource_MAC radial;
    radial.setInfo(L"33");
    std::unique_ptr<zkplatform::DrawImage> const image = radial.getImageRef();
    ASSERT_NE(image, nullptr);
    // Picture 33 goes from grey 184 to white 255, so the corner must be brighter than (16, 16),
    // which is nearer the centre. Comparing two pixels avoids fixing their exact values.
    EXPECT_GT(rgbAt(*image, 0, 0)[0], rgbAt(*image, 16, 16)[0]);
}

// Decodes the built-in texture text from base64 to PNG to raw pixels and expects the picture file
// to hold the same values. No tolerance is given, as both sides should carry identical pixels.
TEST_F(BuiltPictures, ColourPatternPicturesAreTheTextureTiles)
{
    for (int pattern : {1, 12, 64}) {
        zkReadResource_MAC source;
        source.setInfo(std::to_wstring(64 + pattern));
        std::unique_ptr<zkplatform::DrawImage> const image = source.getImageRef();
        ASSERT_NE(image, nullptr) << pattern;
        // Pattern numbers start at 1 and the table at 0, so pattern 12 is entered as "76" and
        // compared with entry 11.
        char const* const text = zkGRAPH::zkTexturePattern_v3::kPredefinedTextures[pattern - 1];
        std::vector<unsigned char> png;
        zkGRAPH::zkEncodeBase64().decode(png, text, static_cast<unsigned long>(std::strlen(text)), 0);
        std::vector<unsigned char> tile;
        zkGRAPH::zkEncodePNG().decode(tile, png);
        ASSERT_EQ(tile.size(), 64u * 64u * 3u);
        ASSERT_EQ(image->width(), 64u);
        for (std::size_t y : {0u, 31u, 63u}) {
            for (std::size_t x : {0u, 17u, 63u}) {
                // The tile has three bytes per pixel while rgbAt steps by four, so the offsets
                // differ: (17, 31) starts at (31 * 64 + 17) * 3 = 6003 here. The size check above
                // keeps these offsets inside the tile.
                std::size_t const at = (y * 64 + x) * 3;
                EXPECT_EQ(rgbAt(*image, x, y), (std::vector<int>{tile[at], tile[at + 1], tile[at + 2]}))
                    << pattern << " " << x << "," << y;
            }
        }
    }
}

}  // namespace
