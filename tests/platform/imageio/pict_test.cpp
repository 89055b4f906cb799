/*
 * Holds the PICT writer to exact byte offsets and the reader to exact pixels. The writer tests
 * encode a generated image, look at its big-endian words, and decode it again to compare it with
 * the same image laid over white. The reader tests assemble pictures opcode by opcode with
 * PictBuilder, so they do not depend on the writer, and then check single pixels of the decoded
 * canvas. Sizes are asserted to be right before pixels are looked up, or are fixed by the frame
 * the test wrote, because the lookup helpers do no range checks.
 */
#include <gtest/gtest.h>

#include <zkplatform/imageio.h>

#include <algorithm>

#include "imageio_test_images.h"
#include "pict_fixture.h"

using namespace zkplatform;
using namespace zkimageio_test;

namespace {

// Both at and at + 1 must lie inside the vector.
unsigned be16(std::vector<uint8_t> const& b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }

using Pixel = std::vector<uint8_t>;
// Returns the four bytes in the order red, green, blue, alpha, as a copy that compares by value. x
// and y must lie on the canvas.
Pixel colorAt(RgbaImage const& image, int x, int y) {
  auto p = image.pixels.begin() + (static_cast<std::size_t>(y) * image.width + x) * 4;
  return {p, p + 4};
}

TEST(WritePict, StructureOfTheBarePicture) {
  RgbaImage image = makeImage(5, 3);
  std::vector<uint8_t> pict;
  // Without options encodeImage gives the bare picture, so the offsets below count from picSize. A
  // change in the length of an earlier field moves all those after it.
  ASSERT_EQ(encodeImage(image, kTypePICT, pict), kImageOk);
  // The field has 16 bits and keeps only the low part of the size: a picture of 70000 bytes would
  // hold 4464.
  EXPECT_EQ(be16(pict, 0), pict.size() & 0xFFFF);  // picSize
  EXPECT_EQ(be16(pict, 2), 0u);                    // picFrame top, left, bottom, right
  EXPECT_EQ(be16(pict, 4), 0u);
  EXPECT_EQ(be16(pict, 6), 3u);
  EXPECT_EQ(be16(pict, 8), 5u);
  EXPECT_EQ(be16(pict, 10), 0x0011u);  // version opcode, version 2
  EXPECT_EQ(be16(pict, 12), 0x02FFu);
  EXPECT_EQ(be16(pict, 14), 0x0C00u);  // header opcode: extended, 72 dpi
  EXPECT_EQ(be16(pict, 16), 0xFFFEu);
  EXPECT_EQ(be16(pict, 20), 0x0048u);
  EXPECT_EQ(be16(pict, 40), 0x0001u);  // clip region of 10 bytes
  // The region's length counts its own two bytes, so the next opcode stands at 42 + 10 = 52.
  EXPECT_EQ(be16(pict, 42), 10u);
  EXPECT_EQ(be16(pict, 52), 0x009Au);  // DirectBitsRect
  // Two opcode bytes and a four-byte base address come before this word. Five pixels of 4 bytes
  // make rows of 20, and the high bit tells a pixel map from a one-bit map.
  EXPECT_EQ(be16(pict, 58), 0x8000u | 20);  // pixel map, 4 bytes per pixel
  EXPECT_EQ(be16(pict, 70), 4u);            // packType 4
  EXPECT_EQ(be16(pict, 86), 32u);           // pixelSize
  EXPECT_EQ(be16(pict, 88), 3u);            // cmpCount
  // The end opcode must be the last word. Version 2 opcodes are word-aligned, so the total length
  // is even too.
  EXPECT_EQ(be16(pict, pict.size() - 2), 0x00FFu);
  EXPECT_EQ(pict.size() % 2, 0u);
  PictFrame frame;
  ASSERT_EQ(readPictFrame(pict.data(), pict.size(), frame), kImageOk);
  EXPECT_EQ(frame.bottom, 3);
  EXPECT_EQ(frame.right, 5);
}

TEST(WritePict, FileHeaderIsFiveHundredTwelveZeroBytes) {
  RgbaImage image = makeImage(6, 4);
  std::vector<uint8_t> bare, withHeader;
  ASSERT_EQ(encodeImage(image, kTypePICT, bare), kImageOk);
  ExportOptions options;
  options.pictHeader = PictHeader::With;
  ASSERT_EQ(encodeImage(image, kTypePICT, withHeader, options), kImageOk);
  ASSERT_EQ(withHeader.size(), bare.size() + kPICTFileHeaderSize);
  EXPECT_TRUE(std::all_of(withHeader.begin(), withHeader.begin() + 512, [](uint8_t v) { return v == 0; }));
  // Past the header the bytes are those of the bare picture; picSize does not count the 512 bytes
  // in front.
  EXPECT_TRUE(std::equal(bare.begin(), bare.end(), withHeader.begin() + 512));
  PictFrame frame;
  // The reader is not told about the header and has to find the frame behind it by itself.
  ASSERT_EQ(readPictFrame(withHeader.data(), withHeader.size(), frame), kImageOk);
  EXPECT_EQ(frame.right, 6);
  // A file gets the header unless the caller asks for the bare picture.
  std::string folder = makeTempFolder();
  // The default depends on the destination: the same default options gave a bare picture in memory
  // above.
  ASSERT_EQ(encodeImageFile(image, kTypePICT, folder + "a.pct"), kImageOk);
  std::vector<uint8_t> file;
  ASSERT_EQ(readFileBytes(folder + "a.pct", file), kImageOk);
  EXPECT_EQ(file, withHeader);
  options.pictHeader = PictHeader::Without;
  ASSERT_EQ(encodeImageFile(image, kTypePICT, folder + "b.pct", options), kImageOk);
  ASSERT_EQ(readFileBytes(folder + "b.pct", file), kImageOk);
  EXPECT_EQ(file, bare);
}

// One image width and the row storage it exercises; the text is shown when a check fails.
struct WidthCase {
  int width;
  const char* why;
};

class PictWidths : public ::testing::TestWithParam<WidthCase> {};

// The alpha of makeImage does not survive in a PICT, so the result is compared with the image over
// white. Comparing whole pixel vectors also catches a wrong height, since the width is already
// asserted.
TEST_P(PictWidths, ReadBackEqualsTheImageOverWhite) {
  RgbaImage image = makeImage(GetParam().width, 3);
  for (PictHeader header : {PictHeader::Without, PictHeader::With}) {
    std::vector<uint8_t> pict;
    ExportOptions options;
    options.pictHeader = header;
    ASSERT_EQ(encodeImage(image, kTypePICT, pict, options), kImageOk);
    RgbaImage back;
    ASSERT_EQ(decodeImage(pict, back), kImageOk) << GetParam().why;
    ASSERT_EQ(back.width, image.width);
    EXPECT_EQ(back.pixels, overWhite(image).pixels) << GetParam().why;
  }
}

// The widths sit around limits on the row length at 4 bytes a pixel: 1 gives 4 bytes, below the 8
// from which rows are packed; 2 gives exactly 8; 70 gives 280, above the 250 up to which a run
// count takes one byte; 4100 gives 16400, more than the 16383 that fit below the two top bits of
// rowBytes.
INSTANTIATE_TEST_SUITE_P(Rows, PictWidths,
                         ::testing::Values(WidthCase{1, "rows under 8 bytes are stored unpacked"},
                                           WidthCase{2, "one-byte run counts"},
                                           WidthCase{70, "two-byte run counts"},
                                           WidthCase{4100, "two bands of columns"}),
                         [](auto const& info) { return "width" + std::to_string(info.param.width); });

TEST(ReadPict, IndexedPackBitsRectWithColourTable) {
  PictBuilder b = PictBuilder::version2(0, 0, 2, 8);
  // Opcode, kind, length and three letters take 9 bytes, so align adds one. A reader that skipped
  // only the stated length would take the next opcode from an odd offset.
  b.u16(0x00A1).u16(100).u16(3).u8('a').u8('b').u8('c').align();  // a long comment is skipped
  b.u16(0x0098).u16(0x8000 | 8).rect(0, 0, 2, 8).pixMapFields(0, 8, 1);
  // Colour table: seed, flags, then the number of entries less one. Each entry is an index and
  // three 16-bit channels, here 0 for red and 1 for blue.
  b.u32(0).u16(0).u16(1).u16(0).u16(0xFFFF).u16(0).u16(0).u16(1).u16(0).u16(0).u16(0xFFFF);
  b.rect(0, 0, 2, 8).rect(0, 0, 2, 8).u16(0);
  // The leading 4 is the packed length of the row. 0xFD is -3 as a signed byte and repeats the
  // next byte 1 + 3 = 4 times.
  b.u8(4).raw({0xFD, 0, 0xFD, 1});                  // 0 0 0 0 1 1 1 1
  // A count byte of 7 copies the next 7 + 1 = 8 bytes as they are, which makes 9 packed bytes.
  b.u8(9).raw({0x07, 1, 0, 1, 0, 1, 0, 1, 0});      // 1 0 1 0 1 0 1 0
  // The two rows take 5 + 10 = 15 bytes, so a pad byte is needed before the end opcode.
  b.align().u16(0x00FF);
  RgbaImage image;
  ASSERT_EQ(decodeImage(b.bytes, image), kImageOk);
  const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  EXPECT_EQ(colorAt(image, 0, 0), red);
  EXPECT_EQ(colorAt(image, 7, 0), blue);
  EXPECT_EQ(colorAt(image, 0, 1), blue);
  EXPECT_EQ(colorAt(image, 1, 1), red);
}

TEST(ReadPict, VersionOneBitMapInAnOffsetFrame) {
  PictBuilder b;
  // Version 1 opcodes are single bytes without padding, so align is not used here.
  b.u16(0).rect(10, 20, 12, 28).u8(0x11).u8(0x01);
  b.u8(0x90).u16(2).rect(10, 20, 12, 28).rect(10, 20, 12, 28).rect(10, 20, 12, 28).u16(0);
  // Rows are two bytes wide though only 8 bits are drawn. Set bits are black: 0xF0 blackens
  // columns 0 to 3 of the first row, 0x0F columns 4 to 7 of the second. Canvas pixel (0, 0) is the
  // frame's corner at left 20, top 10.
  b.raw({0xF0, 0x00, 0x0F, 0x00}).u8(0xFF);
  EXPECT_EQ(identifyImage(b.bytes), ImageKind::PICT);
  RgbaImage image;
  ASSERT_EQ(decodeImage(b.bytes, image), kImageOk);
  ASSERT_EQ(image.width, 8);
  ASSERT_EQ(image.height, 2);
  const Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255};
  EXPECT_EQ(colorAt(image, 0, 0), black);
  EXPECT_EQ(colorAt(image, 4, 0), white);
  EXPECT_EQ(colorAt(image, 0, 1), white);
  EXPECT_EQ(colorAt(image, 7, 1), black);
}

TEST(ReadPict, DrawingOpcodesMakeThePictureIncomplete) {
  PictBuilder b = PictBuilder::version2(0, 0, 10, 10);
  b.u16(0x0031).rect(0, 0, 5, 5).u16(0x00FF);  // paintRect: a vector opcode
  RgbaImage image;
  // A picture with drawing the decoder does not carry out is reported as incomplete and gives no
  // pixels, rather than an image with parts left out.
  EXPECT_EQ(decodeImage(b.bytes, image), kImageIncomplete);
  EXPECT_TRUE(image.empty());
  int width = 0, height = 0;  // the frame is still readable
  EXPECT_EQ(readImageSize(b.bytes.data(), b.bytes.size(), width, height), kImageOk);
  EXPECT_EQ(width, 10);
}

// Each bitmap is drawn over just the canvas rows and columns its destination covers, scaled
// from the header's coordinate space (twice the frame here) to the canvas; the rest of the
// canvas stays clear.
TEST(ReadPict, StretchedBitMapCoversOnlyItsDestination) {
  PictBuilder b = PictBuilder::version2Extended(4, 8, 8, 16);
  // 0x80 sets the left pixel of the first row and 0x40 the right one of the second. After halving,
  // a source pixel covers two columns and one row, so black lands on columns 2-3 of row 1 and 4-5
  // of row 2. Unset bits are painted opaque white, unlike the untouched canvas.
  b.bitMap(2, {0x80, 0, 0x40, 0}, 2, 4, 6, 12);  // canvas rows 1-2, columns 2-5
  b.u16(0x00FF);
  RgbaImage image;
  ASSERT_EQ(decodeImage(b.bytes, image), kImageOk);
  ASSERT_EQ(image.width, 8);
  ASSERT_EQ(image.height, 4);
  const Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255}, clear{0, 0, 0, 0};
  const struct {
    int x, y;
    Pixel expected;
  } cases[] = {
      {2, 1, black}, {3, 1, black}, {4, 1, white}, {5, 1, white},
      {2, 2, white}, {3, 2, white}, {4, 2, black}, {5, 2, black},
      {1, 1, clear}, {6, 1, clear}, {2, 0, clear}, {5, 3, clear}, {7, 3, clear},
  };
  for (auto const& c : cases) EXPECT_EQ(colorAt(image, c.x, c.y), c.expected) << c.x << "," << c.y;
}

// Destinations reaching beyond the frame on either side are clipped to the canvas.
TEST(ReadPict, DestinationsBeyondTheFrameAreClipped) {
  PictBuilder b = PictBuilder::version2(0, 0, 3, 6);
  // Each source pixel becomes 2 x 2. The black one at the top right covers columns 1-2 and rows -1
  // to 0, leaving only row 0 visible; the one at the bottom left covers columns -1 to 0 and rows
  // 1-2, leaving only column 0. Clipping must not shift or rescale the source.
  b.bitMap(2, {0x40, 0, 0x80, 0}, -1, -1, 3, 3);  // 2 x 2 stretched to 4 x 4 from (-1, -1)
  // Columns 4-5 and rows 1-2 remain, all from the black top left source pixel.
  b.bitMap(2, {0x80, 0, 0x80, 0}, 1, 4, 5, 8);    // its first quarter is on the canvas
  b.u16(0x00FF);
  RgbaImage image;
  ASSERT_EQ(decodeImage(b.bytes, image), kImageOk);
  const Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255}, clear{0, 0, 0, 0};
  const struct {
    int x, y;
    Pixel expected;
  } cases[] = {
      {0, 0, white}, {1, 0, black}, {2, 0, black}, {0, 1, black}, {1, 1, white}, {2, 2, white},
      {4, 1, black}, {5, 2, black}, {3, 1, clear}, {4, 0, clear}, {3, 2, clear},
  };
  for (auto const& c : cases) EXPECT_EQ(colorAt(image, c.x, c.y), c.expected) << c.x << "," << c.y;
}

}  // namespace
