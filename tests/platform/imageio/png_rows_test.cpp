// A PNG is decoded as far as its rows reach: the image data behind the last row is neither
// inflated nor checked (it may inflate to gigabytes), while the chunks up to IEND must still be
// there.
#include <gtest/gtest.h>

#include <zkplatform/imageio.h>

#include <zlib.h>

#include <string>

using namespace zkplatform;

namespace {

using Bytes = std::vector<uint8_t>;

void appendBe32(Bytes& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void appendChunk(Bytes& png, const char* type, Bytes const& data) {
  appendBe32(png, static_cast<uint32_t>(data.size()));
  std::size_t const start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  appendBe32(png, static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// A grey picture of one pixel whose image data is `idat`.
Bytes onePixel(Bytes const& idat) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  appendBe32(header, 1);
  appendBe32(header, 1);
  header.insert(header.end(), {8, 0, 0, 0, 0});  // 8 bits of grey, not interlaced
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", idat);
  appendChunk(png, "IEND", {});
  return png;
}

// The row (filter byte and the grey value 0x80) and then `more` bytes, deflated as one stream.
Bytes rowAndMore(std::size_t more) {
  Bytes raw = {0x00, 0x80};
  raw.resize(2 + more, 0);
  Bytes out(compressBound(static_cast<uLong>(raw.size())));
  uLongf length = static_cast<uLongf>(out.size());
  EXPECT_EQ(compress2(out.data(), &length, raw.data(), static_cast<uLong>(raw.size()), 9), Z_OK);
  out.resize(length);
  return out;
}

// The row and 64 MB of zeros deflated, and then bytes that do not inflate at all.
Bytes rowAndMoreThenNoDeflate() {
  z_stream z{};
  EXPECT_EQ(deflateInit(&z, 9), Z_OK);
  Bytes out(1 << 20);
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  Bytes raw = {0x00, 0x80};
  raw.resize(std::size_t{1} << 20, 0);
  for (int block = 0; block < 64; ++block) {
    z.next_in = raw.data();
    z.avail_in = static_cast<uInt>(raw.size());
    EXPECT_EQ(deflate(&z, block == 63 ? Z_SYNC_FLUSH : Z_NO_FLUSH), Z_OK);
    raw.assign(raw.size(), 0);
  }
  out.resize(out.size() - z.avail_out);
  deflateEnd(&z);
  out.insert(out.end(), 16, 0xFF);
  return out;
}

TEST(PngRows, TheDataBehindTheLastRowIsNotInflated) {
  struct Case {
    const char* name;
    Bytes png;
  } const cases[] = {
      {"a row and 64 MB of zeros", onePixel(rowAndMore(std::size_t{64} << 20))},
      {"a row, 64 MB of zeros and bytes that do not inflate", onePixel(rowAndMoreThenNoDeflate())},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    RgbaImage image;
    ASSERT_EQ(decodeImage(c.png, image), kImageOk);
    ASSERT_EQ(image.width, 1);
    EXPECT_EQ(image.pixels, (Bytes{0x80, 0x80, 0x80, 0xFF}));
  }
}

TEST(PngRows, AFileCutBehindItsRowsIsStillCut) {
  Bytes const whole = onePixel(rowAndMore(0));
  for (std::size_t cut : {std::size_t{1}, std::size_t{12}, std::size_t{20}}) {
    Bytes const png(whole.begin(), whole.end() - static_cast<long>(cut));
    RgbaImage image;
    EXPECT_EQ(decodeImage(png, image), kImageUnexpectedEnd) << "cut by " << cut;
    EXPECT_TRUE(image.empty());
  }
}

}  // namespace
