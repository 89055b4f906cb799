// Files as other writers make them: colour types, bit depths, interlacing and header
// variants that our own encoders never produce.
#include <gtest/gtest.h>

#include <zkplatform/imageio.h>

#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <cstring>

#include "imageio_test_images.h"
#include "library_jpeg.h"

using namespace zkplatform;
using namespace zkimageio_test;

namespace {

using Bytes = std::vector<uint8_t>;
using Pixel = std::vector<uint8_t>;

// The four bytes of one pixel, red, green, blue, alpha, with colour premultiplied as the decoders
// deliver it. Nothing is range-checked, so x and y must lie inside the image: in a picture 9 wide,
// (3, 5) starts at byte (5 * 9 + 3) * 4 = 192.
Pixel pixelAt(RgbaImage const& image, int x, int y) {
  auto p = image.pixels.begin() + (static_cast<std::size_t>(y) * image.width + x) * 4;
  return {p, p + 4};
}

// ---- PNG made with libpng directly (errors abort: the input here is always valid) ----

void appendPng(png_structp png, png_bytep data, png_size_t length) {
  // The io pointer is the Bytes that writePng registered. libpng hands over a file in many calls,
  // so the data is appended.
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

struct PngSpec {
  const char* name;
  int width, height, colourType, bitDepth;
  bool interlaced;
  std::vector<Bytes> rows;  // packed as the file stores them
  std::vector<png_color> palette;
  // Alpha values for the palette entries, in palette order; they become the tRNS chunk.
  Bytes transparency;
  // Pairs of (x, y) and the premultiplied pixel that decoding must give there.
  std::vector<std::pair<std::pair<int, int>, Pixel>> expected;
};

Bytes writePng(PngSpec const& spec) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, appendPng, nullptr);
  // The header fields, palette and transparency have to be set before png_write_info, which writes
  // them out ahead of the image data.
  png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colourType,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // An empty vector leaves its chunk out of the file.
  if (!spec.palette.empty())
    png_set_PLTE(png, info, spec.palette.data(), static_cast<int>(spec.palette.size()));
  if (!spec.transparency.empty())
    png_set_tRNS(png, info, spec.transparency.data(), static_cast<int>(spec.transparency.size()), nullptr);
  png_write_info(png, info);
  std::vector<png_bytep> rows;
  // png_write_image takes non-const row pointers. It also runs the Adam7 passes itself, so an
  // interlaced spec still lists full rows from top to bottom.
  for (Bytes const& row : spec.rows) rows.push_back(const_cast<png_bytep>(row.data()));
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

TEST(ForeignPng, ColourTypesDepthsAndInterlacing) {
  // Red tells the columns apart: x = 3 gives 60 and x = 8 gives 160, so a pixel put in the wrong
  // column by deinterlacing shows.
  Bytes interlacedRow;
  for (int x = 0; x < 9; ++x) interlacedRow.insert(interlacedRow.end(), {uint8_t(x * 20), 7, 200});
  // Packed samples start at the high bits: 0xAA is 10101010, white then black, and the palette
  // byte 0x01 is index 0, then index 1. Samples of 16 bits are big-endian: white with alpha 0x8000
  // becomes 128 in all four channels, and green with alpha 0x3333 becomes {0, 51, 0, 51}. In the
  // picture of 1 x 3 pixels, just Adam7 passes 1, 5 and 7 hold any, so the empty passes must be
  // skipped.
  const PngSpec cases[] = {
      {"gray 1 bit", 8, 2, PNG_COLOR_TYPE_GRAY, 1, false, {{0xAA}, {0xFF}}, {}, {},
       {{{0, 0}, {255, 255, 255, 255}}, {{1, 0}, {0, 0, 0, 255}}, {{5, 1}, {255, 255, 255, 255}}}},
      {"gray + alpha 16 bits", 2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, false,
       {{0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00, 0xFF, 0xFF}}, {}, {},
       {{{0, 0}, {128, 128, 128, 128}}, {{1, 0}, {0, 0, 0, 255}}}},
      {"palette 4 bits with transparency", 2, 1, PNG_COLOR_TYPE_PALETTE, 4, false, {{0x01}},
       {{255, 0, 0}, {0, 255, 0}}, {255, 0},
       {{{0, 0}, {255, 0, 0, 255}}, {{1, 0}, {0, 0, 0, 0}}}},
      {"RGB interlaced", 9, 9, PNG_COLOR_TYPE_RGB, 8, true, std::vector<Bytes>(9, interlacedRow), {}, {},
       {{{0, 0}, {0, 7, 200, 255}}, {{8, 8}, {160, 7, 200, 255}}, {{3, 5}, {60, 7, 200, 255}}}},
      {"RGBA 16 bits interlaced", 1, 3, PNG_COLOR_TYPE_RGB_ALPHA, 16, true,
       {{0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF}, {0, 0, 0, 0, 0xFF, 0xFF, 0, 0}, {0, 0, 0xFF, 0xFF, 0, 0, 0x33, 0x33}},
       {}, {},
       {{{0, 0}, {255, 0, 0, 255}}, {{0, 1}, {0, 0, 0, 0}}, {{0, 2}, {0, 51, 0, 51}}}},
  };
  for (PngSpec const& c : cases) {
    RgbaImage image;
    ASSERT_EQ(decodeImage(writePng(c), image), kImageOk) << c.name;
    // pixelAt uses the width as its row stride, so a wrong one has to stop the test before pixels
    // are looked up.
    ASSERT_EQ(image.width, c.width) << c.name;
    for (auto const& [at, pixel] : c.expected)
      EXPECT_EQ(pixelAt(image, at.first, at.second), pixel) << c.name << " at " << at.first << "," << at.second;
  }
}

// ---- JPEG made with libjpeg directly ------------------------------------------------

Bytes writeJpeg(int width, int height, bool gray, bool progressive) {
  LibraryJpeg settings;
  settings.components = gray ? 1 : 3;
  settings.progressive = progressive;
  // The cast keeps the low eight bits. At 32 x 24 the third component reaches 124 + 120 + 23 = 267
  // and is stored as 11, but values pass 255 just near the lower right corner, away from the pixel
  // the test samples.
  return libraryJpeg(width, height, settings, [&](int y, uint8_t* row) {
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < settings.components; ++c)
        row[x * settings.components + c] = static_cast<uint8_t>(x * 4 + c * 60 + y);
  });
}

TEST(ForeignJpeg, ProgressiveAndGrayscale) {
  struct {
    const char* name;
    bool gray, progressive;
  } const cases[] = {{"baseline colour", false, false}, {"progressive colour", false, true},
                     {"grayscale", true, false}, {"progressive grayscale", true, true}};
  for (auto const& c : cases) {
    RgbaImage image;
    ASSERT_EQ(decodeImage(writeJpeg(32, 24, c.gray, c.progressive), image), kImageOk) << c.name;
    ASSERT_EQ(image.width, 32);
    Pixel p = pixelAt(image, 10, 5);
    // x * 4 + component * 60 + y, within the codec's error
    EXPECT_NEAR(p[0], 45, 6) << c.name;
    // A gray file has one component, which must be spread over all three channels: 40 + 5 = 45 in
    // each. In colour, green is 40 + 60 + 5 = 105 and blue 165.
    EXPECT_NEAR(p[1], c.gray ? 45 : 105, 6) << c.name;
    EXPECT_NEAR(p[2], c.gray ? 45 : 165, 6) << c.name;
    // JPEG carries no alpha, so this is exact, with no codec error allowed for.
    EXPECT_EQ(p[3], 255) << c.name;
  }
}

TEST(ForeignJpeg, AdobeCmykBecomesRgb) {
  // CMYK with the Adobe marker: values stored inverted.
  LibraryJpeg settings;
  settings.components = 4;
  settings.quality = 100;
  Bytes const jpeg = libraryJpeg(16, 8, settings, [](int, uint8_t* row) {
    for (int x = 0; x < 16; ++x, row += 4) {  // no cyan, full M and Y
      // Inverted, 255 is no ink and 0 is full ink, so the last sample means no black and the pixel
      // is pure red. Read as plain ink amounts, the same bytes would give black.
      row[0] = 255;
      row[1] = 0;
      row[2] = 0;
      row[3] = 255;
    }
  });
  RgbaImage image;
  ASSERT_EQ(decodeImage(jpeg, image), kImageOk);
  Pixel p = pixelAt(image, 5, 3);
  EXPECT_NEAR(p[0], 255, 3);
  EXPECT_NEAR(p[1], 0, 3);
  EXPECT_NEAR(p[2], 0, 3);
}

// ---- TIFF with unassociated alpha --------------------------------------------------

TEST(ForeignTiff, UnassociatedAlphaArrivesPremultiplied) {
  std::string path = makeTempFolder() + "straight.tif";
  TIFF* tiff = TIFFOpen(path.c_str(), "w");
  ASSERT_NE(tiff, nullptr);
  // Marks the fourth sample as straight alpha, which the decoder has to multiply into the colours.
  uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 2);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 1);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4);
  TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  uint8_t row[] = {255, 0, 0, 128, 0, 255, 0, 255};
  ASSERT_EQ(TIFFWriteScanline(tiff, row, 0, 0), 1);
  // Closing writes the directory that makes the file readable, so it must come before decoding.
  TIFFClose(tiff);
  RgbaImage image;
  ASSERT_EQ(decodeImageFile(path, image), kImageOk);
  // 255 * 128 / 255 = 128 for red; the opaque neighbour keeps its full green.
  EXPECT_EQ(pixelAt(image, 0, 0), (Pixel{128, 0, 0, 128}));
  EXPECT_EQ(pixelAt(image, 1, 0), (Pixel{0, 255, 0, 255}));
}

// ---- BMP variants built by hand ----------------------------------------------------

struct BmpBuilder {
  // The file from its first byte on, so b.size() is also the offset of the next byte written.
  Bytes b;
  BmpBuilder& u8(unsigned v) {
    b.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  // Low byte first, as BMP stores numbers: 0x7C00 goes out as 00 7C.
  BmpBuilder& u16(unsigned v) { return u8(v & 0xFF).u8(v >> 8); }
  // Palette entries are stored blue, green, red, reserved, so a value passed here reads as
  // 0x00RRGGBB: 0x00FF0000 is red.
  BmpBuilder& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  BmpBuilder& bytes(Bytes const& more) {
    b.insert(b.end(), more.begin(), more.end());
    return *this;
  }
  // File header plus a 40-byte info header; the pixel offset is patched by finish().
  static BmpBuilder info(int width, int height, int bits, uint32_t compression, uint32_t colours = 0) {
    BmpBuilder m;
    // File size and pixel offset start as zero. The offset is filled in by pixelsStartHere; the
    // size stays zero, and decoding has to succeed regardless.
    m.u8('B').u8('M').u32(0).u32(0).u32(0);
    // A negative height goes out in two's complement, -1 as 0xFFFFFFFF, which marks rows stored
    // top-down.
    m.u32(40).u32(static_cast<uint32_t>(width)).u32(static_cast<uint32_t>(height)).u16(1).u16(bits);
    m.u32(compression).u32(0).u32(2835).u32(2835).u32(colours).u32(0);
    return m;
  }
  // Call this after the palette or masks and before the first pixel byte, since it records the
  // current size as the pixel offset at byte 10. With two palette entries that is 14 + 40 + 8 =
  // 62.
  BmpBuilder& pixelsStartHere() {
    uint32_t at = static_cast<uint32_t>(b.size());
    std::memcpy(b.data() + 10, &at, 4);  // little-endian host
    return *this;
  }
};

struct BmpCase {
  const char* name;
  Bytes bytes;
  int width, height;
  std::vector<std::pair<std::pair<int, int>, Pixel>> expected;
};

TEST(ForeignBmp, BitDepthsAndHeaders) {
  const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255}, black{0, 0, 0, 255};
  std::vector<BmpCase> cases;
  {  // 1 bit, bottom-up: the first stored row is the bottom one
    BmpBuilder m = BmpBuilder::info(3, 2, 1, 0, 2);
    m.u32(0x00000000).u32(0x00FFFFFF).pixelsStartHere();
    // Rows are padded to four bytes. 0xA0 starts with bits 101, white, black, white for the bottom
    // row; 0x40 starts with 010 for the top one.
    m.bytes({0xA0, 0, 0, 0, 0x40, 0, 0, 0});
    cases.push_back({"1 bit", m.b, 3, 2, {{{0, 1}, white}, {{1, 1}, black}, {{1, 0}, white}, {{0, 0}, black}}});
  }
  {  // 4 bits, top-down (negative height), palette of two used entries
    BmpBuilder m = BmpBuilder::info(3, -1, 4, 0, 2);
    m.u32(0x000000FF).u32(0x00FF0000).pixelsStartHere();
    // Three indices of four bits, 0, 1, 0, fill a byte and a half; the rest is padding. The height
    // must come back as 1, not -1.
    m.bytes({0x01, 0x00, 0, 0});
    cases.push_back({"4 bits top-down", m.b, 3, 1, {{{0, 0}, blue}, {{1, 0}, red}, {{2, 0}, blue}}});
  }
  {  // 8 bits with an index beyond the palette: black
    BmpBuilder m = BmpBuilder::info(2, 1, 8, 0, 1);
    m.u32(0x00FF0000).pixelsStartHere();
    // Index 9 has no entry in a palette of one, yet the file still decodes.
    m.bytes({0, 9, 0, 0});
    cases.push_back({"8 bits", m.b, 2, 1, {{{0, 0}, red}, {{1, 0}, black}}});
  }
  {  // 16 bits, 5-5-5
    BmpBuilder m = BmpBuilder::info(2, 1, 16, 0);
    // Five bits per channel with red highest: 0x7C00 is red 31, which must widen to 255.
    m.pixelsStartHere().u16(0x7C00).u16(0x001F);
    cases.push_back({"16 bits", m.b, 2, 1, {{{0, 0}, red}, {{1, 0}, blue}}});
  }
  {  // 32 bits with bit fields in an unusual order, after a 40-byte header
    BmpBuilder m = BmpBuilder::info(2, 1, 32, 3);
    // Compression 3 puts the red, green and blue masks between header and pixels. Red lies in the
    // low byte here, so 0x00FF0000 is blue.
    m.u32(0x000000FF).u32(0x0000FF00).u32(0x00FF0000).pixelsStartHere();
    m.u32(0x00FF0000).u32(0x000000FF);
    cases.push_back({"32 bits bit fields", m.b, 2, 1, {{{0, 0}, blue}, {{1, 0}, red}}});
  }
  {  // 32 bits BI_RGB: the fourth byte is padding, never alpha
    BmpBuilder m = BmpBuilder::info(1, 1, 32, 0);
    m.pixelsStartHere().u32(0x0000FF00);
    cases.push_back({"32 bits plain", m.b, 1, 1, {{{0, 0}, {0, 255, 0, 255}}}});
  }
  {  // version 4 header: masks inside the header, alpha used
    BmpBuilder m;
    m.u8('B').u8('M').u32(0).u32(0).u32(0);
    m.u32(108).u32(1).u32(1).u16(1).u16(32).u32(3).u32(0).u32(2835).u32(2835).u32(0).u32(0);
    m.u32(0x00FF0000).u32(0x0000FF00).u32(0x000000FF).u32(0xFF000000);
    while (m.b.size() < 14 + 108) m.u8(0);
    // The pixels start at 14 + 108 = 122. Alpha 0x80 over full red premultiplies to {128, 0, 0,
    // 128}.
    m.pixelsStartHere().u32(0x80FF0000);
    cases.push_back({"32 bits version 4 with alpha", m.b, 1, 1, {{{0, 0}, {128, 0, 0, 128}}}});
  }
  {  // OS/2 core header: 16-bit sizes, three-byte palette entries
    BmpBuilder m;
    m.u8('B').u8('M').u32(0).u32(0).u32(0);
    m.u32(12).u16(2).u16(1).u16(1).u16(8);
    // Entries are blue, green, red with no reserved byte: index 0 is red and index 1 blue. This
    // header has no colour count, and the two entries end where the pixels start, at 14 + 12 + 6 =
    // 32.
    m.u8(0).u8(0).u8(255).u8(255).u8(0).u8(0).pixelsStartHere();
    m.bytes({1, 0, 0, 0});
    cases.push_back({"core header", m.b, 2, 1, {{{0, 0}, blue}, {{1, 0}, red}}});
  }
  for (BmpCase const& c : cases) {
    RgbaImage image;
    ASSERT_EQ(decodeImage(c.bytes, image), kImageOk) << c.name;
    ASSERT_EQ(image.width, c.width) << c.name;
    ASSERT_EQ(image.height, c.height) << c.name;
    for (auto const& [at, pixel] : c.expected)
      EXPECT_EQ(pixelAt(image, at.first, at.second), pixel) << c.name << " at " << at.first << "," << at.second;
  }
}

}  // namespace
