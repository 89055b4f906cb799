// Damaged input of every format gives a status, never a crash or a half image.
#include <gtest/gtest.h>

#include <zkplatform/imageio.h>

#include <zlib.h>

#include <functional>

#include "gif_fixture.h"
#include "imageio_test_images.h"

using namespace zkplatform;
using namespace zkimageio_test;

namespace {

using Bytes = std::vector<uint8_t>;

// The damage table counts on this size and on the encoders' layout: its BMP of 6 rows, for
// instance, is one row more than the 5 encoded here.
Bytes encoded(ImageTypeCode type) {
  Bytes bytes;
  encodeImage(makeImage(6, 5), type, bytes);
  return bytes;
}

// The 30 indices are one for each of the 6 x 5 pixels and run through the colours 0 to 3.
Bytes smallGif() {
  GifSpec spec{6, 5, 0, 0, 6, 5, false, 1, {}};
  for (int i = 0; i < 30; ++i) spec.indices.push_back(static_cast<uint8_t>(i % 4));
  return makeGif(spec);
}

struct Sample {
  const char* name;
  Bytes bytes;
  std::size_t completeAt;  // shortest prefix that may decode: all of it, except a GIF's trailer
};

std::vector<Sample> samples() {
  std::vector<Sample> list = {
      {"PNG", encoded(kTypePNG), 0},   {"JPEG", encoded(kTypeJPEG), 0},
      {"TIFF", encoded(kTypeTIFF), 0}, {"BMP", encoded(kTypeBMP), 0},
      {"PICT", encoded(kTypePICT), 0}, {"GIF", smallGif(), 0},
  };
  // Filled in afterwards because it needs the finished size. For the GIF it is one byte less, so
  // the loop over cuts leaves out the one that loses just the trailer.
  for (Sample& s : list) s.completeAt = s.bytes.size() - (std::string(s.name) == "GIF" ? 1 : 0);
  return list;
}

// Relies on the order of the status constants: whatever lies between these two counts as a read
// error, so moving or inserting a constant changes what the tests accept.
bool isReadStatus(int status) { return status >= kImageTooLarge && status <= kImageHeaderError; }

TEST(CorruptInput, EveryTruncationIsAnError) {
  for (Sample const& s : samples()) {
    ASSERT_GT(s.bytes.size(), 20u) << s.name;
    RgbaImage whole;
    // The undamaged sample must decode first, or errors on its cuts would prove nothing.
    ASSERT_EQ(decodeImage(s.bytes, whole), kImageOk) << s.name;
    for (std::size_t length = 0; length < s.completeAt; ++length) {
      // Starts with a picture in it, so that the check for empty shows that a failed decode clears
      // what the caller passed.
      RgbaImage image = makeImage(1, 1);
      int status = decodeImage(s.bytes.data(), length, image);
      EXPECT_TRUE(isReadStatus(status)) << s.name << " cut at " << length << ": " << status;
      EXPECT_TRUE(image.empty()) << s.name << " cut at " << length;
      int width, height;
      readImageSize(s.bytes.data(), length, width, height);  // must simply return
    }
  }
}

TEST(CorruptInput, TruncationAfterTheHeaderIsUnexpectedEnd) {
  for (Sample const& s : samples()) {
    // Two bytes and not one, since a GIF without its last byte may still decode.
    std::size_t length = s.bytes.size() - 2;  // header intact, content short
    RgbaImage image;
    int status = decodeImage(s.bytes.data(), length, image);
    EXPECT_EQ(status, kImageUnexpectedEnd) << s.name;
  }
}

TEST(CorruptInput, EveryDamagedByteIsSurvived) {
  // Flipping any one byte must give either an error or a whole image of sane size.
  for (Sample const& s : samples()) {
    for (std::size_t at = 0; at < s.bytes.size(); ++at) {
      // All bits, the top bit and the lowest bit: in a size or offset field these give both wild
      // values and values off by one.
      for (uint8_t mask : {0xFF, 0x80, 0x01}) {
        Bytes damaged = s.bytes;
        damaged[at] ^= mask;
        RgbaImage image;
        int status = decodeImage(damaged, image);
        if (status == kImageOk) {
          EXPECT_EQ(image.pixels.size(), image.rowBytes() * image.height) << s.name << " at " << at;
        } else {
          // kImageIncomplete is allowed by name beside the read errors; the unknown PICT opcode in
          // the damage table ends with it.
          EXPECT_TRUE(status == kImageIncomplete || isReadStatus(status)) << s.name << " at " << at;
          EXPECT_TRUE(image.empty());
        }
      }
    }
  }
}

// The put helpers overwrite bytes in place and never grow the vector, so the whole field must
// already exist. The high-byte-first ones serve PNG, JPEG and PICT, the low-byte-first ones TIFF,
// GIF and BMP.
void putBe32(Bytes& b, std::size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
void putLe32(Bytes& b, std::size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void putLe16(Bytes& b, std::size_t at, unsigned v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void putBe16(Bytes& b, std::size_t at, unsigned v) {
  b[at] = static_cast<uint8_t>(v >> 8);
  b[at + 1] = static_cast<uint8_t>(v);
}
// Rewrites the IHDR checksum so that only the changed field is wrong.
void fixIhdrCrc(Bytes& png) {
  // The checksum covers the chunk's type at 12 and its 13 data bytes, 17 in all, and is stored
  // right after them at 29. Left stale, it would itself be an error and hide the size the case is
  // about.
  uint32_t crc = static_cast<uint32_t>(crc32(0, png.data() + 12, 17));
  putBe32(png, 29, crc);
}
// Returns b.size() when the bytes are not found. Callers add an offset and write there without a
// check, so the marker they look for must be in the sample.
std::size_t find(Bytes const& b, std::initializer_list<uint8_t> what, std::size_t from = 0) {
  Bytes needle(what);
  auto it = std::search(b.begin() + static_cast<long>(from), b.end(), needle.begin(), needle.end());
  return static_cast<std::size_t>(it - b.begin());
}

struct Damage {
  const char* name;
  std::function<Bytes()> make;
  int status;
};

// Unlike the sweeps above, each row demands one exact status, so a row must damage just one thing,
// or an earlier check may answer for it.
TEST(CorruptInput, DamageTable) {
  const Damage cases[] = {
      {"PNG zero width", [] { Bytes b = encoded(kTypePNG); putBe32(b, 16, 0); fixIhdrCrc(b); return b; },
       kImageInvalidData},
      {"PNG width beyond limit", [] { Bytes b = encoded(kTypePNG); putBe32(b, 16, 100000); fixIhdrCrc(b); return b; },
       kImageTooLarge},
      {"PNG bomb 30000 x 30000", [] {
         Bytes b = encoded(kTypePNG);
         // Width is at 16 and height at 20. The file stays tiny while it claims 900 million
         // pixels, some 3.6 GB at four bytes each.
         putBe32(b, 16, 30000);
         putBe32(b, 20, 30000);
         fixIhdrCrc(b);
         return b;
       }, kImageTooLarge},
      {"PNG header checksum", [] { Bytes b = encoded(kTypePNG); b[30] ^= 0x55; return b; }, kImageInvalidData},
      {"PNG pixel data", [] {
         Bytes b = encoded(kTypePNG);
         std::size_t idat = find(b, {'I', 'D', 'A', 'T'});
         // The data starts four bytes after the chunk's name. 0xA5 as first byte names compression
         // method 5, where zlib knows only 8.
         for (std::size_t i = idat + 4; i < idat + 12; ++i) b[i] = 0xA5;
         return b;
       }, kImageInvalidData},
      {"JPEG frame of 0 lines", [] {
         Bytes b = encoded(kTypeJPEG);
         std::size_t sof = find(b, {0xFF, 0xC0});
         // After the marker come two bytes of length and one of precision, which puts the height
         // at 5 and the width at 7.
         putBe16(b, sof + 5, 0);
         return b;
       }, kImageInvalidData},
      {"JPEG bomb 60000 x 60000", [] {
         Bytes b = encoded(kTypeJPEG);
         std::size_t sof = find(b, {0xFF, 0xC0});
         putBe16(b, sof + 5, 60000);
         putBe16(b, sof + 7, 60000);
         return b;
       }, kImageTooLarge},
      {"JPEG Huffman table class", [] {
         Bytes b = encoded(kTypeJPEG);
         // The byte after marker and length holds the table's class in its upper half and its
         // number in the lower; 0x77 asks for class 7, where only 0 and 1 exist.
         b[find(b, {0xFF, 0xC4}) + 4] = 0x77;
         return b;
       }, kImageInvalidData},
      {"JPEG marker inside the scan", [] {
         Bytes b = encoded(kTypeJPEG);
         // Marker 2, length 2, component count 1, two bytes for each of 3 components and 3 closing
         // bytes make 14.
         std::size_t scan = find(b, {0xFF, 0xDA}) + 14;  // after the scan header of 3 components
         // In scan data a 0xFF is followed by a zero or a restart marker; 0xC4 announces a Huffman
         // table instead.
         b[scan + 2] = 0xFF;
         b[scan + 3] = 0xC4;
         return b;
       }, kImageInvalidData},
      {"TIFF directory beyond the end", [] { Bytes b = encoded(kTypeTIFF); putLe32(b, 4, 0x7FFFFFF0); return b; },
       kImageUnexpectedEnd},
      {"GIF empty screen", [] { Bytes b = smallGif(); putLe16(b, 6, 0); return b; }, kImageInvalidData},
      {"GIF bomb 60000 x 60000", [] {
         Bytes b = smallGif();
         putLe16(b, 6, 60000);
         putLe16(b, 8, 60000);
         return b;
       }, kImageTooLarge},
      {"GIF no image before trailer", [] {
         Bytes b = smallGif();
         // The 13 are 6 bytes of signature and 7 of screen, the 12 a table of four colours at
         // three bytes each. The trailer then follows directly.
         b.resize(13 + 12);  // header, screen, colour table
         b.push_back(0x3B);
         return b;
       }, kImageInvalidData},
      {"BMP 3 bits per pixel", [] { Bytes b = encoded(kTypeBMP); putLe16(b, 28, 3); return b; }, kImageInvalidData},
      {"BMP info header of 7 bytes", [] { Bytes b = encoded(kTypeBMP); putLe32(b, 14, 7); return b; },
       kImageInvalidData},
      {"BMP zero width", [] { Bytes b = encoded(kTypeBMP); putLe32(b, 18, 0); return b; }, kImageInvalidData},
      {"BMP bomb 30000 x 30000", [] {
         Bytes b = encoded(kTypeBMP);
         putLe32(b, 18, 30000);
         putLe32(b, 22, 30000);
         return b;
       }, kImageTooLarge},
      {"BMP run-length compression", [] { Bytes b = encoded(kTypeBMP); putLe32(b, 30, 1); return b; },
       kImageInvalidData},
      {"BMP pixels beyond the end", [] { Bytes b = encoded(kTypeBMP); putLe32(b, 10, 5000); return b; },
       kImageUnexpectedEnd},
      {"BMP taller than its pixels", [] { Bytes b = encoded(kTypeBMP); putLe32(b, 22, 6); return b; },
       kImageUnexpectedEnd},
      {"PICT empty frame", [] { Bytes b = encoded(kTypePICT); putBe16(b, 8, 0); return b; }, kImageInvalidData},
      {"PICT 7 bits per pixel", [] { Bytes b = encoded(kTypePICT); putBe16(b, 86, 7); return b; },
       kImageInvalidData},
      {"PICT planes fewer than colours", [] { Bytes b = encoded(kTypePICT); putBe16(b, 88, 1); return b; },
       kImageInvalidData},
      {"PICT bounds beyond limits", [] {
         Bytes b = encoded(kTypePICT);
         putBe16(b, 64, 0x8000);  // bounds top -32768: a map taller than any picture
         return b;
       }, kImageInvalidData},
      {"PICT run count beyond the data", [] {
         Bytes b = encoded(kTypePICT);
         // From the opcode at 52: 2 bytes of opcode, 4 of base address, 46 of pixel map, then 18
         // for two rectangles and the transfer mode, which gives 122.
         b[52 + 2 + 4 + 46 + 18] = 0xFF;  // first row's byte count
         return b;
       }, kImageUnexpectedEnd},
      {"PICT unknown opcode", [] { Bytes b = encoded(kTypePICT); putBe16(b, 52, 0x0070); return b; },
       kImageIncomplete},
  };
  for (Damage const& c : cases) {
    Bytes bytes = c.make();
    RgbaImage image;
    // The decode starts from an empty picture, so the check below shows that nothing half decoded
    // is left behind, also for kImageIncomplete.
    EXPECT_EQ(decodeImage(bytes, image), c.status) << c.name;
    EXPECT_TRUE(image.empty()) << c.name;
  }
}

}  // namespace
