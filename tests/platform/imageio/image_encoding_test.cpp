// Encodings begun on the layer's kept threads give what encoding on the caller's thread gives,
// whatever order they are taken in, and a handle dropped untaken leaves nothing running; so
// does storage made aside.
#include <gtest/gtest.h>

#include <zkplatform/imageio.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "imageio_test_images.h"

using namespace zkplatform;
using namespace zkimageio_test;

namespace {

struct Case {
  char const* name;
  ImageTypeCode type;
  int quality;
};

Case const kCases[] = {
    {"PNG", kTypePNG, kCodecNormalQuality},          {"JPEG, highest quality", kTypeJPEG, kCodecMaxQuality},
    {"JPEG, normal quality", kTypeJPEG, kCodecNormalQuality}, {"TIFF", kTypeTIFF, kCodecNormalQuality},
    {"BMP", kTypeBMP, kCodecNormalQuality},          {"PICT", kTypePICT, kCodecNormalQuality},
    {"no exporter", imageTypeCode("GIFf"), kCodecNormalQuality},
};

TEST(ImageEncoding, GivesWhatEncodingHereGivesInAnyOrder) {
  RgbaImage const picture = makeImage(301, 157);
  std::vector<std::unique_ptr<ImageEncoding>> begun;
  for (Case const& c : kCases) {
    ExportOptions options;
    options.codecQuality = c.quality;
    begun.push_back(ImageEncoding::start(picture, c.type, options));
  }
  for (std::size_t i = begun.size(); i-- > 0;) {
    Case const& c = kCases[i];
    ExportOptions options;
    options.codecQuality = c.quality;
    std::vector<uint8_t> expected, taken;
    int const status = encodeImage(picture, c.type, expected, options);
    EXPECT_EQ(begun[i]->take(taken), status) << c.name;
    EXPECT_EQ(taken, expected) << c.name;
  }
}

// Helped by the caller before it is taken, an encoding gives the same bytes:
// pictures of one band, of a few, and of enough for the kept threads to help too.
TEST(ImageEncoding, HelpedByTheCallerGivesTheSameBytes) {
  struct Helped {
    Case const& format;
    int width, height;
  };
  Case const& png = kCases[0];
  Case const& jpeg = kCases[1];
  Helped const cases[] = {{png, 64, 48}, {png, 640, 480}, {jpeg, 64, 48}, {jpeg, 640, 480}, {jpeg, 1024, 1024}};
  for (Helped const& c : cases) {
    SCOPED_TRACE(std::string(c.format.name) + " " + std::to_string(c.width));
    RgbaImage const picture = makeImage(c.width, c.height);
    ExportOptions options;
    options.codecQuality = c.format.quality;
    std::vector<uint8_t> expected;
    int const status = encodeImage(picture, c.format.type, expected, options);
    auto encoding = ImageEncoding::start(picture, c.format.type, options);
    encoding->help();
    encoding->help();  // again: what is left is no thread's to take
    std::vector<uint8_t> taken;
    EXPECT_EQ(encoding->take(taken), status);
    EXPECT_EQ(taken, expected);
    encoding->help();  // taken: nothing left to help with
  }
}

// A page kept in a drawing library's byte order gives every exporter's bytes of the same
// page in RGBA order, the highest-quality JPEG read as it is, the others from a copy.
TEST(EncodeImage, PixelsWithRedAndBlueSwappedGiveTheSameBytes) {
  RgbaImage const picture = makeImage(301, 157);
  RgbaImage swapped = picture;
  swapped.order = PixelOrder::bgra;
  for (std::size_t i = 0; i < swapped.pixels.size(); i += 4) std::swap(swapped.pixels[i], swapped.pixels[i + 2]);
  RgbaImage const kept = swapped;
  for (Case const& c : kCases) {
    ExportOptions options;
    options.codecQuality = c.quality;
    std::vector<uint8_t> expected, ours;
    int const status = encodeImage(picture, c.type, expected, options);
    EXPECT_EQ(encodeImage(swapped, c.type, ours, options), status) << c.name;
    EXPECT_EQ(ours, expected) << c.name;
    EXPECT_EQ(swapped.pixels, kept.pixels) << c.name;
  }
}

TEST(ImageEncoding, AHandleDroppedUntakenLeavesThePictureFree) {
  for (int round = 0; round < 20; ++round) {
    auto picture = std::make_unique<RgbaImage>(makeImage(640, 480));
    auto encoding = ImageEncoding::start(*picture, kTypeJPEG);
    encoding.reset();
    picture.reset();  // a thread still reading it would read freed memory
  }
  RgbaImage const picture = makeImage(64, 48);
  auto encoding = ImageEncoding::start(picture, kTypePNG);
  std::vector<uint8_t> bytes;
  ASSERT_EQ(encoding->take(bytes), kImageOk);
  EXPECT_EQ(encoding->take(bytes), kImageParameterError);  // taken once
  EXPECT_TRUE(bytes.empty());
}

// Storage made aside is as large as asked and all zeros, whichever thread made it; taken once,
// and a handle dropped untaken, begun or not, leaves nothing behind.
TEST(FreshStorage, GivesZeroedStorageOfTheSizeOnce) {
  std::size_t const sizes[] = {0, 1, 3 * 4096 + 5, std::size_t{1} << 20};
  std::vector<std::unique_ptr<FreshStorage>> begun;
  for (std::size_t size : sizes) begun.push_back(FreshStorage::start(size));
  for (std::size_t i = std::size(sizes); i-- > 0;) {  // taken in the other order
    SCOPED_TRACE(sizes[i]);
    EXPECT_EQ(begun[i]->size(), sizes[i]);
    std::vector<uint8_t> const storage = begun[i]->take();
    ASSERT_EQ(storage.size(), sizes[i]);
    EXPECT_EQ(std::count(storage.begin(), storage.end(), uint8_t{0}), static_cast<std::ptrdiff_t>(sizes[i]));
    EXPECT_TRUE(begun[i]->take().empty());
  }
  for (int round = 0; round < 20; ++round) FreshStorage::start(std::size_t{1} << 20).reset();
}

}  // namespace
