// A few bytes must not buy a huge picture: a file whose declared size its data cannot fill is
// refused before the decoder allocates the picture, while genuinely well-compressed large
// pictures still decode.
#include <gtest/gtest.h>

#include <zkplatform/imageio.h>

#include <sys/resource.h>
#include <zlib.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>

#include "gif_fixture.h"
#include "pict_fixture.h"

using namespace zkplatform;
using namespace zkimageio_test;

// The largest single allocation through operator new since the last reset: the decoders'
// picture buffers are allocated that way, so a refusal "before allocating" is observable.
// Atomic: the codecs' worker threads allocate while a test reads and resets it.
static std::atomic<std::size_t> gLargestAllocation{0};

void* operator new(std::size_t size) {
  std::size_t seen = gLargestAllocation.load(std::memory_order_relaxed);
  while (size > seen && !gLargestAllocation.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

RgbaImage uniformImage(int width, int height) {
  RgbaImage image;
  image.width = width;
  image.height = height;
  image.pixels.assign(image.rowBytes() * height, 0);
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    image.pixels[i] = 200;
    image.pixels[i + 3] = 255;
  }
  return image;
}

std::vector<uint8_t> encoded(RgbaImage const& image, ImageTypeCode type) {
  std::vector<uint8_t> out;
  EXPECT_EQ(encodeImage(image, type, out), kImageOk);
  return out;
}

void patchBe16(std::vector<uint8_t>& bytes, std::size_t at, unsigned v) {
  bytes[at] = static_cast<uint8_t>(v >> 8);
  bytes[at + 1] = static_cast<uint8_t>(v);
}
void patchBe32(std::vector<uint8_t>& bytes, std::size_t at, uint32_t v) {
  patchBe16(bytes, at, v >> 16);
  patchBe16(bytes, at + 2, v & 0xFFFF);
}
void patchLe16(std::vector<uint8_t>& bytes, std::size_t at, unsigned v) {
  bytes[at] = static_cast<uint8_t>(v);
  bytes[at + 1] = static_cast<uint8_t>(v >> 8);
}

// A tiny PNG whose header (with a valid checksum) claims width x height.
std::vector<uint8_t> forgedPng(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png = encoded(uniformImage(2, 2), kTypePNG);
  // Signature (8), IHDR length (4), "IHDR" (4), then width and height.
  patchBe32(png, 16, width);
  patchBe32(png, 20, height);
  uint32_t crc = static_cast<uint32_t>(crc32(0, png.data() + 12, 17));
  patchBe32(png, 29, crc);
  return png;
}

// A tiny baseline JPEG whose frame header claims width x height.
std::vector<uint8_t> forgedJpeg(unsigned width, unsigned height) {
  std::vector<uint8_t> jpeg = encoded(uniformImage(8, 8), kTypeJPEG);
  for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      patchBe16(jpeg, i + 5, height);
      patchBe16(jpeg, i + 7, width);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no baseline frame header";
  return jpeg;
}

// A one-pixel GIF whose screen and frame both claim width x height.
std::vector<uint8_t> forgedGif(unsigned width, unsigned height) {
  std::vector<uint8_t> gif = makeGif({1, 1, 0, 0, 1, 1, false, -1, {0}});
  patchLe16(gif, 6, width);
  patchLe16(gif, 8, height);
  // Header (6), screen descriptor (7), four-colour table (12), then the image descriptor.
  EXPECT_EQ(gif[25], 0x2C);
  patchLe16(gif, 30, width);
  patchLe16(gif, 32, height);
  return gif;
}

struct ForgedCase {
  const char* name;
  std::function<std::vector<uint8_t>()> make;
};

TEST(ForgedSize, SmallFilesClaimingHugePicturesAreRefused) {
  const ForgedCase cases[] = {
      {"GIF 14608 x 4193", [] { return forgedGif(14608, 4193); }},
      {"GIF 8000 x 8000", [] { return forgedGif(8000, 8000); }},
      {"PNG 30000 x 2000", [] { return forgedPng(30000, 2000); }},
      {"PNG 8000 x 8000", [] { return forgedPng(8000, 8000); }},
      {"JPEG 30000 x 2000", [] { return forgedJpeg(30000, 2000); }},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> data = c.make();
    ASSERT_LT(data.size(), 1000u);
    RgbaImage image;
    gLargestAllocation = 0;
    EXPECT_EQ(decodeImage(data, image), kImageInvalidData);
    EXPECT_TRUE(image.empty());
    EXPECT_LT(gLargestAllocation, std::size_t{1} << 20);
    // The header alone still tells the size it claims.
    int width = 0, height = 0;
    EXPECT_EQ(readImageSize(data.data(), data.size(), width, height), kImageOk);
    EXPECT_GT(static_cast<int64_t>(width) * height, int64_t{1} << 20);
  }
}

long peakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A text chunk declaring 1.5 GB, then the file ends. libpng only warns about such a chunk and
// would allocate and clear its whole length before finding the data missing.
TEST(ForgedSize, HugeTextChunkBuysNoMemory) {
  std::vector<uint8_t> png = encoded(uniformImage(2, 2), kTypePNG);
  const std::size_t afterHeader = 8 + 25;  // signature, IHDR chunk
  std::vector<uint8_t> chunk(8 + 12, 'x');
  patchBe32(chunk, 0, 0x60000000u);
  std::memcpy(chunk.data() + 4, "tEXt", 4);
  png.insert(png.begin() + afterHeader, chunk.begin(), chunk.end());
  png.resize(afterHeader + chunk.size());

  long before = peakResidentKilobytes();
  RgbaImage image;
  EXPECT_NE(decodeImage(png, image), kImageOk);
  EXPECT_TRUE(image.empty());
  int width = 0, height = 0;
  EXPECT_NE(readImageSize(png.data(), png.size(), width, height), kImageOk);
  EXPECT_LT(peakResidentKilobytes() - before, 256L * 1024);
}

TEST(ForgedSize, WellCompressedLargePicturesStillDecode) {
  const struct {
    const char* name;
    std::vector<uint8_t> data;
    int width, height;
  } cases[] = {
      {"PNG", encoded(uniformImage(3000, 2000), kTypePNG), 3000, 2000},
      {"JPEG", encoded(uniformImage(3000, 2000), kTypeJPEG), 3000, 2000},
      {"GIF", makeGif({1500, 1000, 0, 0, 1500, 1000, false, -1,
                       std::vector<uint8_t>(1500 * 1000, 1)}),
       1500, 1000},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.name);
    RgbaImage image;
    ASSERT_EQ(decodeImage(c.data, image), kImageOk);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
  }
}

// A picture of bitmaps each a few bytes long, every one stretched over the whole frame.
std::vector<uint8_t> stretchedBitMaps(int width, int height, int count) {
  PictBuilder b = PictBuilder::version2(0, 0, height, width);
  for (int i = 0; i < count; ++i) b.bitMap(8, {0xA5, 0}, 0, 0, height, width);
  b.u16(0x00FF);
  return b.bytes;
}

// A picture's frame costs its canvas, and every bitmap may cost that canvas again: a picture
// cut short, or one that draws far more than its data holds, is refused before its canvas is
// allocated.
TEST(ForgedSize, PicturesCostingMoreThanTheirDataAreRefused) {
  const struct {
    const char* name;
    std::vector<uint8_t> data;
    int status;
  } cases[] = {
      {"frame of 12545 x 4078 cut short after 16 bytes",
       {0x00, 0x32, 0x01, 0x11, 0x01, 0x00, 0x10, 0xFF, 0x32, 0x01, 0x11, 0x01, 0x00, 0x10, 0xFF, 0xC0},
       kImageUnexpectedEnd},
      {"frame of 8000 x 8000 cut short", PictBuilder::version2(0, 0, 8000, 8000).bytes, kImageUnexpectedEnd},
      {"500 bitmaps stretched over 8000 x 8000", stretchedBitMaps(8000, 8000, 500), kImageInvalidData},
      {"6 bitmaps stretched over 4000 x 4000", stretchedBitMaps(4000, 4000, 6), kImageInvalidData},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.name);
    RgbaImage image;
    gLargestAllocation = 0;
    EXPECT_EQ(decodeImage(c.data, image), c.status);
    EXPECT_TRUE(image.empty());
    EXPECT_LT(gLargestAllocation, std::size_t{1} << 20);
  }
}

// Stretching a small bitmap over a large frame is fine while the picture draws its canvas
// only a few times over.
TEST(ForgedSize, AFewStretchedBitMapsStillDecode) {
  RgbaImage image;
  ASSERT_EQ(decodeImage(stretchedBitMaps(4000, 3000, 4), image), kImageOk);
  ASSERT_EQ(image.width, 4000);
  ASSERT_EQ(image.height, 3000);
  const std::vector<uint8_t> black{0, 0, 0, 255}, white{255, 255, 255, 255};
  auto pixel = [&](int x, int y) {
    auto p = image.pixels.begin() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    return std::vector<uint8_t>(p, p + 4);
  };
  EXPECT_EQ(pixel(0, 0), black);       // 0xA5: 1 0 1 0 0 1 0 1, each bit 500 columns wide
  EXPECT_EQ(pixel(999, 2999), white);
  EXPECT_EQ(pixel(3999, 1500), black);
}

}  // namespace
