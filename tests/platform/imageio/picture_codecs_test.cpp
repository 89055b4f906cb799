// TIFF and GIF come from a module that the layer opens on the first such picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gif_fixture.h"
#include "imageio_test_images.h"
#include "../../zkProcessNames.h"

using namespace zkplatform;
using zkProcessNames::libraryMapped;
using namespace zkimageio_test;

namespace {

// Little-endian TIFF signature, then 8 as the offset of the first directory. That is just where
// these eight bytes end, so the data is recognisable as TIFF but holds no picture.
uint8_t const kBareTiffHeader[] = {'I', 'I', '*', 0, 8, 0, 0, 0};

// Builds a new vector on every call. A pointer from one call and a size from another still fit
// together, because the bytes are the same each time and both temporaries live to the end of the
// full expression.
std::vector<uint8_t> twoPixelGif() { return makeGif({2, 1, 0, 0, 2, 1, false, -1, {0, 1}}); }

// Each case runs in a fresh process of its own, where the module has not been loaded yet.
class PictureCodecsModule : public ::testing::Test {
 protected:
  // The threadsafe style starts the test binary again for the child. A plain fork would inherit
  // whatever modules the parent had already loaded.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

}  // namespace

TEST_F(PictureCodecsModule, PngAndJpegLeaveItUnloadedUntilATiffIsWritten) {
  // The results are folded into the exit code because a failed expectation inside the child would
  // not be reported by the parent. `before` must be computed between the PNG and JPEG work and the
  // first TIFF call. It uses || so that either sign of loading fails the case, while `after` needs
  // both.
  EXPECT_EXIT(
      {
        RgbaImage const image = makeImage(5, 4);
        std::vector<uint8_t> png;
        std::vector<uint8_t> jpeg;
        std::vector<uint8_t> tiff;
        RgbaImage back;
        bool const others = encodeImage(image, kTypePNG, png) == kImageOk &&
                            encodeImage(image, kTypeJPEG, jpeg) == kImageOk && decodeImage(png, back) == kImageOk &&
                            decodeImage(jpeg, back) == kImageOk;
        bool const before = pictureCodecsLoaded() || libraryMapped("zkpicturecodecs");
        bool const tiffRoundTrip = encodeImage(image, kTypeTIFF, tiff) == kImageOk &&
                                   decodeImage(tiff, back) == kImageOk && back.pixels == image.pixels;
        bool const after = pictureCodecsLoaded() && libraryMapped("zkpicturecodecs");
        std::exit(others && !before && tiffRoundTrip && after ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(PictureCodecsModule, AGifIsReadThroughIt) {
  // Pixels are four bytes each, so pixels[0] is the red of the first pixel and pixels[5] (4 + 1)
  // the green of the second.
  EXPECT_EXIT(
      {
        RgbaImage image;
        int width = 0;
        int height = 0;
        bool const sized = readImageSize(twoPixelGif().data(), twoPixelGif().size(), width, height) == kImageOk &&
                           width == 2 && height == 1;
        bool const read = decodeImage(twoPixelGif(), image) == kImageOk && image.pixels[0] == 255 && image.pixels[5] == 255;
        std::exit(sized && read && pictureCodecsLoaded() && pictureCodecsError().empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(PictureCodecsModule, WithoutItTiffAndGifFailWithTheReasonAndTheOtherFormatsWork) {
  // The path is set before any TIFF or GIF call, and setting another one after the failed attempts
  // must return false. Writing reports kImageNoExporter, reading kImageIncomplete. The last
  // argument is a pattern searched for in the child's stderr, so the reason must be printed as
  // well as returned by pictureCodecsError().
  EXPECT_EXIT(
      {
        bool const chosen = setPictureCodecsModulePath("/nonexistent/zkpicturecodecs.so");
        RgbaImage const image = makeImage(3, 2);
        std::vector<uint8_t> tiff;
        std::vector<uint8_t> png;
        RgbaImage back;
        bool const tiffRefused = encodeImage(image, kTypeTIFF, tiff) == kImageNoExporter && tiff.empty();
        bool const notRead = decodeImage(kBareTiffHeader, sizeof kBareTiffHeader, back) == kImageIncomplete && back.empty() &&
                             decodeImage(twoPixelGif(), back) == kImageIncomplete;
        bool const pngWorks = encodeImage(image, kTypePNG, png) == kImageOk && decodeImage(png, back) == kImageOk;
        bool const told = pictureCodecsError().find("/nonexistent/zkpicturecodecs.so") != std::string::npos &&
                          !pictureCodecsLoaded() && !setPictureCodecsModulePath("/elsewhere/zkpicturecodecs.so");
        std::exit(chosen && tiffRefused && notRead && pngWorks && told ? 0 : 1);
      },
      ::testing::ExitedWithCode(0),
      "zkGRAPH: TIFF and GIF pictures cannot be read or written: /nonexistent/zkpicturecodecs.so");
}
