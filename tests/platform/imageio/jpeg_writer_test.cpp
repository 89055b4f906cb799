// The highest-quality JPEG is written by the layer's own writer; its bytes must be those the
// library writes for the same picture and settings, whatever the picture, its size, its bands
// and the processor's instructions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../../../platform/imageio/src/jpeg_blocks.h"
#include "imageio_test_images.h"
#include "library_jpeg.h"

using namespace zkplatform;
using namespace zkimageio_test;

namespace {

using Bytes = std::vector<uint8_t>;

// The library at quality 100, full chroma, 72 dpi, fed the picture laid over white.
Bytes libraryJpeg(RgbaImage const& picture) {
  RgbaImage const opaque = overWhite(picture);
  LibraryJpeg settings;
  settings.quality = 100;
  settings.fullChroma = true;
  settings.dpi72 = true;
  return libraryJpeg(picture.width, picture.height, settings, [&](int y, uint8_t* row) {
    uint8_t const* source = opaque.pixels.data() + std::size_t(y) * picture.width * 4;
    for (int x = 0; x < picture.width; ++x, row += 3, source += 4) std::copy(source, source + 3, row);
  });
}

RgbaImage filled(int width, int height, uint32_t seed, int colours, bool opaque) {
  // Runs of a few colours, some partly covered: blocks of one colour and blocks of several.
  std::mt19937 random(seed);
  RgbaImage image{width, height, std::vector<uint8_t>(std::size_t(width) * height * 4)};
  std::vector<std::array<uint8_t, 4>> palette;
  for (int i = 0; i < colours; ++i) {
    uint8_t const a = opaque || i % 3 ? 255 : uint8_t(random() % 256);
    palette.push_back({uint8_t(random() % (a + 1)), uint8_t(random() % (a + 1)), uint8_t(random() % (a + 1)), a});
  }
  std::size_t at = 0;
  while (at < image.pixels.size() / 4) {
    std::size_t const run = 1 + random() % 200;
    auto const& colour = palette[random() % palette.size()];
    for (std::size_t i = 0; i < run && at < image.pixels.size() / 4; ++i, ++at)
      std::copy(colour.begin(), colour.end(), image.pixels.begin() + static_cast<std::ptrdiff_t>(at * 4));
  }
  return image;
}

RgbaImage noise(int width, int height, uint32_t seed) {
  std::mt19937 random(seed);
  RgbaImage image{width, height, std::vector<uint8_t>(std::size_t(width) * height * 4)};
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    uint8_t const a = uint8_t(random() % 256);
    for (int c = 0; c < 3; ++c) image.pixels[i + c] = uint8_t(random() % (a + 1));
    image.pixels[i + 3] = a;
  }
  return image;
}

// Blocks of pixels that differ but are all white over white (clear, opaque white, half-clear
// grey at half its alpha), beside blocks of one such pixel each: blocks of one colour only
// once laid over white, and runs of blocks whose pixels differ with the same colour.
RgbaImage whitesOverWhite(int width, int height) {
  std::array<std::array<uint8_t, 4>, 3> const whites = {{{0, 0, 0, 0}, {255, 255, 255, 255}, {128, 128, 128, 128}}};
  RgbaImage image{width, height, std::vector<uint8_t>(std::size_t(width) * height * 4)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int const block = x / 8 + y / 8;
      auto const& colour = block % 4 == 3 ? whites[std::size_t(x + y) % 3] : whites[std::size_t(block % 4) % 3];
      std::copy(colour.begin(), colour.end(), image.pixels.begin() + (std::ptrdiff_t(y) * width + x) * 4);
    }
  // A dark mark, so that the picture is not one colour.
  image.pixels[std::size_t(width / 2) * 4 + 3] = 255;
  return image;
}

// Noise in grey blocks and coloured ones, so that block rows hold runs of both of them.
RgbaImage greyAndColourNoise(int width, int height, uint32_t seed) {
  RgbaImage image = noise(width, height, seed);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if ((x / 8 + y / 8) % 11 < 7) {
        uint8_t* pixel = image.pixels.data() + (std::size_t(y) * width + x) * 4;
        pixel[1] = pixel[2] = pixel[0];
      }
  return image;
}

// Blocks at the extremes of the transform: each block the signs of one of its 64 cosine
// patterns (and of the pattern negated) as 0 and 255, which drives that coefficient and the
// sums on the way to it as far as 8-bit pixels can. `kind` 0: grey; 1: red, green and blue
// from three different patterns; 2: grey made by alpha alone (black or clear). Blocks laid
// `across` to a block row.
RgbaImage cosineSigns(int across, int kind) {
  int const blocks = 128, width = across * 8, height = (blocks + across - 1) / across * 8;
  RgbaImage image{width, height, std::vector<uint8_t>(std::size_t(width) * height * 4, 255)};
  auto positive = [](int u, int v, int m, int n) {
    double const pi = 3.14159265358979323846;
    return std::cos((2 * m + 1) * u * pi / 16) * std::cos((2 * n + 1) * v * pi / 16) > 0;
  };
  for (int block = 0; block < blocks; ++block) {
    int const u = block / 2 % 8, v = block / 16, negated = block % 2;
    for (int m = 0; m < 8; ++m)
      for (int n = 0; n < 8; ++n) {
        uint8_t* pixel = image.pixels.data() + ((std::size_t(block / across) * 8 + m) * width + block % across * 8 + n) * 4;
        uint8_t const grey = positive(u, v, m, n) != bool(negated) ? 255 : 0;
        if (kind == 0) pixel[0] = pixel[1] = pixel[2] = grey;
        if (kind == 1) {
          pixel[0] = grey;
          pixel[1] = positive(v, u, m, n) ? 0 : 255;
          pixel[2] = positive((u + 3) % 8, (v + 5) % 8, m, n) != bool(negated) ? 255 : 0;
        }
        if (kind == 2) {
          pixel[0] = pixel[1] = pixel[2] = 0;
          pixel[3] = 255 - grey;
        }
      }
  }
  return image;
}

// Block rows of runs of blocks of one colour (1 to 9 blocks: odd and even runs, runs that go
// on from the row before and across the picture's edge), of clear, opaque white (the same
// once laid over white), two reds and a half-clear red, with now and then a block of noise
// between them.
RgbaImage colourRuns(int width, int height, uint32_t seed) {
  constexpr uint8_t kColours[5][4] = {
      {0, 0, 0, 0}, {255, 255, 255, 255}, {200, 30, 30, 255}, {201, 30, 30, 255}, {100, 15, 15, 128}};
  std::mt19937 random(seed);
  RgbaImage image{width, height, std::vector<uint8_t>(std::size_t(width) * height * 4)};
  int const across = (width + 7) / 8, down = (height + 7) / 8;
  int left = 0;
  uint8_t const* colour = kColours[0];
  for (int block = 0; block < across * down; ++block, --left) {
    if (left == 0) {
      left = 1 + int(random() % 9);
      colour = kColours[random() % 5];
    }
    bool const speckled = random() % 23 == 0;
    int const bx = block % across, by = block / across;
    for (int y = by * 8; y < std::min(height, by * 8 + 8); ++y)
      for (int x = bx * 8; x < std::min(width, bx * 8 + 8); ++x) {
        uint8_t* pixel = image.pixels.data() + (std::size_t(y) * width + x) * 4;
        std::copy_n(colour, 4, pixel);
        if (speckled) pixel[3] = std::max(pixel[0], uint8_t(random() % 256));
      }
  }
  return image;
}

// Blocks of one cosine pattern each over mid grey: every one of the 64 positions at amplitudes
// from 1 to 127 (at and about the powers of two, where a coefficient's size changes), added and
// taken away; small amplitudes leave that coefficient alone in its block (runs of zeros of
// every length before it, and after it up to the block's end or none). Grey blocks, coloured
// ones (red, green and blue from three patterns) and, between them, blocks of one extreme
// colour (black, white, red, blue: the largest DC differences).
RgbaImage cosineAmplitudes(int across) {
  constexpr int kAmplitudes[] = {1, 2, 3, 4, 7, 8, 9, 15, 16, 31, 32, 33, 63, 64, 65, 127};
  constexpr uint8_t kExtremes[4][3] = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 0, 255}};
  int const perKind = 64 * int(std::size(kAmplitudes)) * 2, blocks = perKind * 2 * 5 / 4;
  int const width = across * 8, height = (blocks + across - 1) / across * 8;
  RgbaImage image{width, height, std::vector<uint8_t>(std::size_t(width) * height * 4, 255)};
  auto pattern = [](int position, int m, int n) {
    double const pi = 3.14159265358979323846;
    int const u = position / 8, v = position % 8;
    return std::cos((2 * m + 1) * u * pi / 16) * std::cos((2 * n + 1) * v * pi / 16);
  };
  int patterned = 0;
  for (int block = 0; block < blocks; ++block) {
    uint8_t* corner = image.pixels.data() + (std::size_t(block / across) * 8 * width + block % across * 8) * 4;
    for (int m = 0; m < 8; ++m)
      for (int n = 0; n < 8; ++n) {
        uint8_t* pixel = corner + (std::size_t(m) * width + n) * 4;
        if (block % 5 == 4) {
          std::copy_n(kExtremes[block / 5 % 4], 3, pixel);
          continue;
        }
        int const i = patterned % perKind, coloured = patterned / perKind % 2;
        int const position = i % 64, amplitude = kAmplitudes[i / 64 % std::size(kAmplitudes)];
        int const sign = i / (64 * int(std::size(kAmplitudes))) ? -1 : 1;
        for (int c = 0; c < 3; ++c) {
          int const from = coloured ? (position + 21 * c) % 64 : position;
          pixel[c] = uint8_t(std::lround(128 + sign * amplitude * pattern(from, m, n)));
        }
      }
    if (block % 5 != 4) ++patterned;
  }
  return image;
}

// Block rows of runs of blocks with the same pixels (1 to 40 of them, the row's first and
// last blocks among them): tiles of noise with alpha, grey noise, coloured noise and lines,
// and blocks of one colour between the runs, as lines across a page and repeated marks give.
RgbaImage repeatedBlocks(int width, int height, uint32_t seed) {
  std::mt19937 random(seed);
  RgbaImage image{width, height, std::vector<uint8_t>(std::size_t(width) * height * 4)};
  int const across = (width + 7) / 8;
  for (int by = 0; by * 8 < height; ++by) {
    int bx = 0;
    while (bx < across) {
      int const run = 1 + int(random() % 40), kind = int(random() % 5);
      std::array<uint8_t, 8 * 8 * 4> tile{};
      for (int i = 0; i < 64; ++i) {
        uint8_t* pixel = tile.data() + i * 4;
        uint8_t const a = kind == 0 ? uint8_t(random() % 256) : 255;
        for (int c = 0; c < 3; ++c) pixel[c] = uint8_t(random() % (a + 1));
        if (kind == 1) pixel[1] = pixel[2] = pixel[0];
        if (kind == 3) pixel[0] = pixel[1] = pixel[2] = i / 8 == 3 ? 90 : i / 8 == 4 ? 200 : 255;
        if (kind == 4) std::fill(pixel, pixel + 3, uint8_t(seed * 37));  // one colour
        pixel[3] = a;
      }
      for (int b = bx; b < std::min(across, bx + run); ++b)
        for (int r = 0; r < 8 && by * 8 + r < height; ++r)
          for (int c = 0; c < 8 && b * 8 + c < width; ++c)
            std::copy_n(tile.data() + (r * 8 + c) * 4, 4, image.pixels.data() + (std::size_t(by * 8 + r) * width + b * 8 + c) * 4);
      bx += run;
    }
  }
  return image;
}

// Blocks that repeat the block above them (the edges of upright bars) or before them (lines
// across) in any mix: each block a new tile (noise with alpha, grey or coloured noise, an
// upright edge, one colour), the one above's or the one before's.
RgbaImage repeatedAcrossAndDown(int width, int height, uint32_t seed) {
  std::mt19937 random(seed);
  int const across = (width + 7) / 8, down = (height + 7) / 8;
  std::vector<std::array<uint8_t, 8 * 8 * 4>> tiles(std::size_t(across) * down);
  for (int by = 0; by < down; ++by)
    for (int bx = 0; bx < across; ++bx) {
      auto& tile = tiles[std::size_t(by) * across + bx];
      int const pick = int(random() % 10);
      if (pick < 6 && by > 0) {
        tile = tiles[std::size_t(by - 1) * across + bx];
        continue;
      }
      if (pick < 8 && bx > 0) {
        tile = tiles[std::size_t(by) * across + bx - 1];
        continue;
      }
      int const kind = int(random() % 5);
      uint8_t const edge = uint8_t(random() % 8), colour = uint8_t(random() % 256);
      for (int i = 0; i < 64; ++i) {
        uint8_t* pixel = tile.data() + i * 4;
        uint8_t const a = kind == 0 ? uint8_t(random() % 256) : 255;
        for (int c = 0; c < 3; ++c) pixel[c] = uint8_t(random() % (a + 1));
        if (kind == 1) pixel[1] = pixel[2] = pixel[0];
        if (kind == 3) {
          pixel[0] = i % 8 < edge ? 255 : colour;
          pixel[1] = i % 8 < edge ? 255 : 40;
          pixel[2] = i % 8 < edge ? 255 : uint8_t(255 - colour);
        }
        if (kind == 4) std::fill(pixel, pixel + 3, colour);
        pixel[3] = a;
      }
    }
  RgbaImage image{width, height, std::vector<uint8_t>(std::size_t(width) * height * 4)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      std::copy_n(tiles[std::size_t(y / 8) * across + x / 8].data() + (y % 8 * 8 + x % 8) * 4, 4,
                  image.pixels.data() + (std::size_t(y) * width + x) * 4);
  return image;
}

struct Picture {
  std::string name;
  RgbaImage image;
};

std::vector<Picture> pictures() {
  RgbaImage white{640, 480, std::vector<uint8_t>(640 * 480 * 4, 0)};
  return {
      {"one pixel", makeImage(1, 1, true)},
      {"one block", makeImage(8, 8)},
      {"7 x 9, edges repeated", makeImage(7, 9)},
      {"61 x 43, partly covered", makeImage(61, 43)},
      {"all clear: white", white},
      {"runs of colours, opaque", filled(200, 120, 1, 5, true)},
      {"runs of colours with alpha", filled(333, 277, 2, 9, false)},
      {"noise", noise(129, 65, 3)},
      {"noise with alpha, as wide as its blocks", noise(64, 21, 6)},
      {"whites over white", whitesOverWhite(48, 40)},
      {"grey and coloured noise", greyAndColourNoise(200, 24, 7)},
      {"grey and coloured noise, 75 x 19", greyAndColourNoise(75, 19, 8)},
      {"whites over white, 43 x 29", whitesOverWhite(43, 29)},
      {"grey cosine signs, 128 blocks a row", cosineSigns(128, 0)},
      {"coloured cosine signs, 128 blocks a row", cosineSigns(128, 1)},
      {"cosine signs in alpha, 128 blocks a row", cosineSigns(128, 2)},
      {"grey cosine signs, 16 blocks a row", cosineSigns(16, 0)},
      {"coloured cosine signs, 11 blocks a row", cosineSigns(11, 1)},
      {"cosine patterns of every position and size, 64 blocks a row", cosineAmplitudes(64)},
      {"runs of blocks of one colour, 400 x 96", colourRuns(400, 96, 27)},
      {"runs of blocks of one colour, 203 x 61", colourRuns(203, 61, 28)},
      {"cosine patterns of every position and size, 37 blocks a row", cosineAmplitudes(37)},
      {"runs of repeated blocks, 203 x 45", repeatedBlocks(203, 45, 21)},
      {"runs of repeated blocks, as wide as its blocks", repeatedBlocks(256, 64, 22)},
      {"blocks repeated across and down, as wide as its blocks", repeatedAcrossAndDown(160, 200, 24)},
      {"blocks repeated across and down, 157 x 61", repeatedAcrossAndDown(157, 61, 25)},
      // Several bands (of 2048 blocks), joined at bit positions that are not whole bytes.
      {"noise in 3 bands", noise(1000, 300, 4)},
      {"runs in 5 bands", filled(1024, 600, 5, 4, false)},
      {"runs of repeated blocks in 2 bands", repeatedBlocks(1024, 160, 23)},
      {"blocks repeated across and down in 3 bands", repeatedAcrossAndDown(512, 280, 26)},
  };
}

TEST(JpegWriter, HighestQualityHasTheLibrarysBytes) {
  for (Picture const& p : pictures()) {
    Bytes ours;
    ExportOptions options;
    options.codecQuality = kCodecMaxQuality;
    ASSERT_EQ(encodeImage(p.image, kTypeJPEG, ours, options), kImageOk) << p.name;
    EXPECT_EQ(ours, libraryJpeg(p.image)) << p.name;
  }
}

TEST(JpegWriter, EveryBandCoderWritesTheSameBytes) {
  struct Coder {
    char const* name;
    detail::JpegBandCoder code;
    bool runs;
  } const coders[] = {{"baseline", detail::portable::codeJpegBand, true},
                      {"AVX2", detail::avx2::codeJpegBand, detail::jpegAvx2Usable()}};
  for (Picture const& p : pictures()) {
    Bytes const expected = libraryJpeg(p.image);
    // The same picture as a drawing library keeps it: red and blue swapped, read as it is.
    RgbaImage swapped = p.image;
    swapped.order = PixelOrder::bgra;
    for (std::size_t i = 0; i < swapped.pixels.size(); i += 4) std::swap(swapped.pixels[i], swapped.pixels[i + 2]);
    for (Coder const& coder : coders) {
      if (!coder.runs) continue;
      bool const opaque = p.image.pixels.size() >= 4 && overWhite(p.image).pixels == p.image.pixels;
      for (RgbaImage const* image : {&p.image, static_cast<RgbaImage const*>(&swapped)}) {
        Bytes ours;
        ASSERT_EQ(detail::encodeJpegFullQuality(*image, opaque, ours, coder.code, detail::kJpegBlocksPerBand), kImageOk);
        EXPECT_EQ(ours, expected) << p.name << ", " << coder.name << (image == &swapped ? ", BGRA" : "");
      }
    }
  }
}

// Bands are coded on several threads and joined as they come, in whatever order the threads
// end them: bands of one or a few block rows give many joins at bit positions that are not
// whole bytes, and must give the bytes of the picture coded as one band.
TEST(JpegWriter, BandsOfAnySizeJoinToTheBytesOfOneBand) {
  struct Case {
    char const* name;
    RgbaImage image;
  } const cases[] = {
      {"one pixel", makeImage(1, 1, true)},
      {"7 x 9: two block rows, edges repeated", makeImage(7, 9)},
      {"one block row, 1000 x 5", noise(1000, 5, 11)},
      {"one block column, 8 x 120", noise(8, 120, 12)},
      {"61 x 43, partly covered", makeImage(61, 43)},
      {"runs of colours with alpha, 333 x 277", filled(333, 277, 13, 9, false)},
      {"whites over white, 43 x 77", whitesOverWhite(43, 77)},
      {"grey and coloured noise, 75 x 99", greyAndColourNoise(75, 99, 14)},
      {"runs of repeated blocks, 99 x 37", repeatedBlocks(99, 37, 15)},
      {"blocks repeated across and down, 96 x 120", repeatedAcrossAndDown(96, 120, 16)},
      {"runs of blocks of one colour, 77 x 90", colourRuns(77, 90, 17)},
  };
  for (Case const& c : cases) {
    std::size_t const across = (std::size_t(c.image.width) + 7) / 8, down = (std::size_t(c.image.height) + 7) / 8;
    bool const opaque = overWhite(c.image).pixels == c.image.pixels;
    Bytes whole;
    ASSERT_EQ(detail::encodeJpegFullQuality(c.image, opaque, whole, detail::portable::codeJpegBand, across * down),
              kImageOk);
    EXPECT_EQ(whole, libraryJpeg(c.image)) << c.name;
    for (std::size_t rows : {std::size_t{1}, std::size_t{2}, std::size_t{3}})
      for (detail::JpegBandCoder code : {detail::portable::codeJpegBand, detail::avx2::codeJpegBand}) {
        if (code == detail::avx2::codeJpegBand && !detail::jpegAvx2Usable()) continue;
        Bytes banded;
        ASSERT_EQ(detail::encodeJpegFullQuality(c.image, opaque, banded, code, across * rows), kImageOk);
        EXPECT_EQ(banded, whole) << c.name << ", bands of " << rows << " block rows"
                                 << (code == detail::portable::codeJpegBand ? "" : ", AVX2");
      }
  }
}

}  // namespace
