// Pictures written by the exporters are read back by an independent reader (ImageMagick),
// so a fault shared by our writer and our own reader cannot hide.
#include <gtest/gtest.h>

#include <zkplatform/imageio.h>

#include <cstdio>
#include <string>
#include <unistd.h>

using namespace zkplatform;

namespace {

constexpr char kConvert[] = "/usr/bin/convert";

// The command's exit status is dropped and a failed popen gives an empty string, so a failure
// shows only as text that the caller cannot parse.
std::string runCommand(std::string const& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        // A line longer than the buffer arrives in pieces of at most 255 characters, which the
        // appends join again.
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        pclose(pipe);
    }
    return output;
}

// Four opaque quadrants: red/yellow on the top row, magenta/blue below (blue 40 everywhere).
RgbaImage quadrants(int width, int height)
{
    RgbaImage image{width, height, std::vector<uint8_t>(std::size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &image.pixels[(std::size_t(y) * width + x) * 4];
            // The halves round down: at 37 x 21 the left one is columns 0 to 17 and the top one
            // rows 0 to 9, so the points sampled below, x 9 or 27 and y 5 or 15, lie well inside
            // their quadrants.
            p[0] = x < width / 2 ? 255 : 0;
            p[1] = y < height / 2 ? 255 : 0;
            p[2] = 40;
            p[3] = 255;
        }
    }
    return image;
}

TEST(OutsideReader, ReadsEveryExportedFormatWithItsSizeAndColours)
{
    if (access(kConvert, X_OK) != 0)
        GTEST_SKIP() << "ImageMagick is not installed";
    struct Case {
        char const* name;
        ImageTypeCode type;
        char const* extension;
        int tolerance;  // lossy formats may move a channel a little
    } const cases[] = {
        {"PICT", kTypePICT, "pct", 0}, {"BMP", kTypeBMP, "bmp", 0}, {"TIFF", kTypeTIFF, "tif", 0},
        {"PNG", kTypePNG, "png", 0},   {"JPEG", kTypeJPEG, "jpg", 24},
    };
    RgbaImage const image = quadrants(37, 21);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // The process id keeps test processes running at the same time from overwriting each
        // other's files.
        std::string const path = "/tmp/zkimageio-outside-" + std::to_string(getpid()) + "." + c.extension;
        ExportOptions options;
        options.codecQuality = kCodecMaxQuality;
        ASSERT_EQ(encodeImageFile(image, c.type, path, options), kImageOk);
        // width, height and the colour in the middle of each quadrant as "r,g,b" lines
        std::string const out = runCommand(std::string(kConvert) + " '" + path +
                                           "' -format '%w %h\\n%[fx:int(255*p{9,5}.r)],%[fx:int(255*p{9,5}.g)],%[fx:int(255*p{9,5}.b)]\\n"
                                           "%[fx:int(255*p{27,5}.r)],%[fx:int(255*p{27,5}.g)],%[fx:int(255*p{27,5}.b)]\\n"
                                           "%[fx:int(255*p{9,15}.r)],%[fx:int(255*p{9,15}.g)],%[fx:int(255*p{9,15}.b)]\\n"
                                           "%[fx:int(255*p{27,15}.r)],%[fx:int(255*p{27,15}.g)],%[fx:int(255*p{27,15}.b)]' info: 2>/dev/null");
        // Removed before the output is judged, so a failed assertion below leaves no file behind.
        std::remove(path.c_str());
        int width = 0, height = 0;
        int rgb[4][3] = {};
        // A space in the scanf pattern also matches the line breaks. Two sizes and four colours of
        // three channels make the 14 values required.
        int const read = std::sscanf(out.c_str(), "%d %d %d,%d,%d %d,%d,%d %d,%d,%d %d,%d,%d", &width, &height,
                                     &rgb[0][0], &rgb[0][1], &rgb[0][2], &rgb[1][0], &rgb[1][1], &rgb[1][2],
                                     &rgb[2][0], &rgb[2][1], &rgb[2][2], &rgb[3][0], &rgb[3][1], &rgb[3][2]);
        ASSERT_EQ(read, 14) << out;
        EXPECT_EQ(width, 37);
        EXPECT_EQ(height, 21);
        // Same order as the sampled points: top left, top right, bottom left, bottom right.
        int const expected[4][3] = {{255, 255, 40}, {0, 255, 40}, {255, 0, 40}, {0, 0, 40}};
        for (int q = 0; q < 4; ++q)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(rgb[q][k], expected[q][k], c.tolerance + 1) << "quadrant " << q << " channel " << k;
    }
}

}  // namespace
