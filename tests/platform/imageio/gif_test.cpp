/*
 * Decodes small generated GIFs and compares single pixels with the palette colour their index
 * stands for. Each test describes a frame in a GifSpec, has makeGif encode it and reads the
 * decoded picture through rgbaAt. Between them they cover transparency, interlacing, a frame
 * smaller than its screen, and reading from disk.
 */
#include <gtest/gtest.h>

#include <zkplatform/imageio.h>

#include <cstdio>

#include "gif_fixture.h"

using namespace zkplatform;
using namespace zkimageio_test;

namespace {

// Rows are packed four bytes to a pixel: in a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 +
// 1) * 4 = 36. There is no bounds check, so x and y must lie inside the picture.
std::vector<uint8_t> rgbaAt(RgbaImage const& image, int x, int y) {
  auto p = image.pixels.begin() + (static_cast<std::size_t>(y) * image.width + x) * 4;
  return {p, p + 4};
}

using Pixel = std::vector<uint8_t>;
// kClear is zero in all four bytes, so a transparent pixel that kept its palette colour would not
// match.
const Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kClear{0, 0, 0, 0};

TEST(DecodeGif, FirstFrameWithTransparentIndex) {
  GifSpec spec{4, 3, 0, 0, 4, 3, false, 2, {0, 1, 2, 0,  //
                                            1, 2, 0, 1,  //
                                            2, 0, 1, 2}};
  std::vector<uint8_t> gif = makeGif(spec);
  ASSERT_FALSE(gif.empty());
  EXPECT_EQ(identifyImage(gif), ImageKind::GIF);
  RgbaImage image;
  ASSERT_EQ(decodeImage(gif, image), kImageOk);
  ASSERT_EQ(image.width, 4);
  ASSERT_EQ(image.height, 3);
  EXPECT_EQ(rgbaAt(image, 0, 0), kRed);
  EXPECT_EQ(rgbaAt(image, 1, 0), kGreen);
  EXPECT_EQ(rgbaAt(image, 2, 0), kClear);  // index 2 is the transparent one
  EXPECT_EQ(rgbaAt(image, 0, 2), kClear);
  EXPECT_EQ(rgbaAt(image, 1, 2), kRed);
}

TEST(DecodeGif, WithoutTransparencyEveryIndexIsOpaque) {
  // Index 2 again, but with no transparent index it has to come out blue.
  GifSpec spec{2, 1, 0, 0, 2, 1, false, -1, {2, 3}};
  RgbaImage image;
  ASSERT_EQ(decodeImage(makeGif(spec), image), kImageOk);
  EXPECT_EQ(rgbaAt(image, 0, 0), kBlue);
  EXPECT_EQ(rgbaAt(image, 1, 0), (Pixel{255, 255, 255, 255}));
}

TEST(DecodeGif, InterlacedRowsLandInPlace) {
  GifSpec spec{1, 11, 0, 0, 1, 11, true, -1, {}};
  for (int y = 0; y < 11; ++y) spec.indices.push_back(static_cast<uint8_t>(y % 3));
  RgbaImage image;
  ASSERT_EQ(decodeImage(makeGif(spec), image), kImageOk);
  const Pixel* expected[] = {&kRed, &kGreen, &kBlue};
  for (int y = 0; y < 11; ++y) EXPECT_EQ(rgbaAt(image, 0, y), *expected[y % 3]) << "row " << y;
}

TEST(DecodeGif, FrameSmallerThanScreenLeavesTheRestClear) {
  // The 2 x 2 frame at (2, 1) covers columns 2 to 3 and rows 1 to 2; the corners checked below lie
  // outside it.
  GifSpec spec{5, 4, 2, 1, 2, 2, false, -1, {0, 0, 1, 1}};
  std::vector<uint8_t> gif = makeGif(spec);
  int width = 0, height = 0;
  EXPECT_EQ(readImageSize(gif.data(), gif.size(), width, height), kImageOk);
  EXPECT_EQ(width, 5);  // the logical screen
  EXPECT_EQ(height, 4);
  RgbaImage image;
  ASSERT_EQ(decodeImage(gif, image), kImageOk);
  EXPECT_EQ(rgbaAt(image, 2, 1), kRed);
  EXPECT_EQ(rgbaAt(image, 3, 2), kGreen);
  EXPECT_EQ(rgbaAt(image, 0, 0), kClear);
  EXPECT_EQ(rgbaAt(image, 4, 3), kClear);
}

TEST(DecodeGif, FromFile) {
  std::string path = std::string(::testing::TempDir()) + "zkimageio_frame.gif";
  std::vector<uint8_t> gif = makeGif({2, 2, 0, 0, 2, 2, false, -1, {0, 1, 2, 3}});
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(gif.data(), 1, gif.size(), file);
  std::fclose(file);
  RgbaImage image;
  ASSERT_EQ(decodeImageFile(path, image), kImageOk);
  // Pixel (1, 1) is the fourth index, 3, which is white.
  EXPECT_EQ(rgbaAt(image, 1, 1), (Pixel{255, 255, 255, 255}));
  std::remove(path.c_str());
}

}  // namespace
