#include <gtest/gtest.h>
#include <zkplatform/imageio.h>

#include <zlib.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "deflate_fixture.h"

using zkimageio_test::Bytes;
using zkimageio_test::Inflated;
using zkimageio_test::inflateBytes;
using zkimageio_test::randomBytes;

namespace {

Bytes textBytes(std::string const& text) { return Bytes(text.begin(), text.end()); }

// A page's drawing operators as the PDF writer makes them: grid lines, bars, texts, with
// numbers that repeat within a line and lines that repeat with other numbers.
Bytes pageText(std::size_t atLeast, uint32_t seed) {
  std::mt19937 random(seed);
  auto number = [&] {
    char text[32];
    std::snprintf(text, sizeof text, "%u.%06u", static_cast<unsigned>(random() % 640),
                  static_cast<unsigned>(random() % 1000000));
    return std::string(text);
  };
  std::string page = "1 0 0 1 0 480 cm\n1 0 0 -1 0 0 cm\nq\n-1 -1 642 482 re W n\n";
  while (page.size() < atLeast) {
    std::string const y = number();
    page += "q\n0.533333 0.533333 0.533333 RG\n26 " + y + " m 630 " + y + " l S\nQ\n";
    page += "q\n0.2 0.4 0.8 rg\n" + number() + " " + number() + " 14 " + number() + " re f\nQ\n";
    if (random() % 4 == 0) page += "BT\n/F1 10 Tf\n1 0 0 -1 " + number() + " 470 Tm\n<0012001a0015> Tj\nET\n";
  }
  return textBytes(page);
}

Inflated inflateStream(Bytes const& stream, std::size_t expectedSize) {
  return inflateBytes(stream, expectedSize, 15);
}

Bytes deflated(Bytes const& data) {
  Bytes out;
  EXPECT_EQ(zkplatform::deflateToZlib(data.data(), data.size(), out), zkplatform::kImageOk);
  return out;
}

// zlib's fastest level, as PDF streams were written before.
std::size_t zlibFastestSize(Bytes const& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size);
  EXPECT_EQ(compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), 1), Z_OK);
  return size;
}

struct StreamCase {
  std::string name;
  Bytes data;
};

std::vector<StreamCase> streamCases() {
  std::vector<StreamCase> all;
  all.push_back({"empty", {}});
  all.push_back({"one byte", {0x41}});
  all.push_back({"three bytes", textBytes("q\nQ")});
  all.push_back({"four bytes", textBytes("q\nQ\n")});
  all.push_back({"a repeat ending at the last byte", textBytes("0 0 m 0 0 l 0 0 m 0 0 l")});
  all.push_back({"page text", pageText(13500, 1)});
  all.push_back({"random", randomBytes(5000, 2)});
  all.push_back({"run of one byte", Bytes(100000, 'x')});
  all.push_back({"run of zeros", Bytes(70001, 0)});
  {
    // Longer than the window: a repeat of text more than 32 KB back may not be used.
    Bytes data = pageText(20000, 3);
    Bytes const noise = randomBytes(40000, 4);
    Bytes const head(data.begin(), data.begin() + 300);
    data.insert(data.end(), noise.begin(), noise.end());
    data.insert(data.end(), head.begin(), head.end());
    all.push_back({"repeat beyond the window", data});
  }
  // More symbols than one block holds, in text and in bytes that do not compress.
  all.push_back({"page text over several blocks", pageText(400000, 5)});
  all.push_back({"random over several blocks", randomBytes(150000, 6)});
  {
    // Text, noise and runs in turn, so that blocks end within each kind.
    Bytes data;
    for (uint32_t seed = 10; seed < 16; ++seed) {
      Bytes const text = pageText(9000 + seed * 1000, seed);
      Bytes const noise = randomBytes(30000 + seed * 777, seed);
      data.insert(data.end(), text.begin(), text.end());
      data.insert(data.end(), noise.begin(), noise.end());
      data.insert(data.end(), 5000 + seed * 99, static_cast<uint8_t>(seed));
    }
    all.push_back({"text, noise and runs", data});
  }
  // One block of repeats over a megabyte: given in pieces, all of it is held until it ends.
  all.push_back({"a block longer than the pieces' room", Bytes(std::size_t{1} << 20, 'y')});
  return all;
}

// The stream of the bytes given in pieces of the size given, the last perhaps shorter; room
// for `reserved` bytes of it made first when not 0.
Bytes deflatedInPieces(Bytes const& data, std::size_t piece, std::size_t reserved = 0) {
  zkplatform::ZlibPieces pieces;
  if (reserved != 0) pieces.reserve(reserved);
  for (std::size_t at = 0; at < data.size(); at += piece)
    EXPECT_EQ(pieces.add(data.data() + at, std::min(piece, data.size() - at)), zkplatform::kImageOk);
  Bytes out;
  EXPECT_EQ(pieces.finish(out), zkplatform::kImageOk);
  return out;
}

TEST(DeflateToZlib, ZlibInflatesExactlyTheBytes) {
  for (StreamCase const& c : streamCases()) {
    SCOPED_TRACE(c.name);
    Bytes const stream = deflated(c.data);
    ASSERT_GE(stream.size(), 6u);
    EXPECT_EQ(stream[0], 0x78);
    EXPECT_EQ((stream[0] * 256 + stream[1]) % 31, 0);  // the header's check bits
    Inflated const back = inflateStream(stream, c.data.size());
    EXPECT_EQ(back.status, Z_STREAM_END);
    EXPECT_TRUE(back.bytes == c.data);
  }
}

TEST(DeflateToZlib, RoomMadeAheadMakesTheSameStream) {
  // Room for much less than the stream, about as much, and far more: the same bytes, also
  // when the pieces are deflated on another thread than the one that made the room.
  for (StreamCase const& c : streamCases()) {
    SCOPED_TRACE(c.name);
    Bytes const whole = deflated(c.data);
    for (std::size_t reserved : {std::size_t{1}, whole.size() / 4, whole.size(), 3 * whole.size() + 4096}) {
      SCOPED_TRACE(reserved);
      EXPECT_TRUE(deflatedInPieces(c.data, 4096, reserved) == whole);
    }
    zkplatform::ZlibPieces pieces;
    pieces.reserve(whole.size());
    std::thread other([&] {
      for (std::size_t at = 0; at < c.data.size(); at += 40000)
        EXPECT_EQ(pieces.add(c.data.data() + at, std::min<std::size_t>(40000, c.data.size() - at)),
                  zkplatform::kImageOk);
    });
    other.join();
    Bytes out;
    EXPECT_EQ(pieces.finish(out), zkplatform::kImageOk);
    EXPECT_TRUE(out == whole);
  }
}

TEST(DeflateToZlib, BytesInPiecesMakeTheStreamOfTheWhole) {
  // Pieces shorter and longer than a longest repeat (258), than the window and than the room
  // the pieces are gathered in; single bytes only where the data are short.
  for (StreamCase const& c : streamCases()) {
    SCOPED_TRACE(c.name);
    Bytes const whole = deflated(c.data);
    for (std::size_t piece : {1, 7, 257, 258, 259, 4096, 40000, 200000}) {
      if (piece == 1 && c.data.size() > 20000) continue;
      SCOPED_TRACE(piece);
      EXPECT_TRUE(deflatedInPieces(c.data, piece) == whole);
    }
  }
}

TEST(DeflateToZlib, PageTextsAboutAsSmallAsZlibsFastestLevel) {
  for (uint32_t seed : {20u, 21u, 22u}) {
    for (std::size_t size : {std::size_t{2000}, std::size_t{13500}, std::size_t{60000}}) {
      SCOPED_TRACE(std::to_string(seed) + ", " + std::to_string(size));
      Bytes const text = pageText(size, seed);
      EXPECT_LE(static_cast<double>(deflated(text).size()), 1.15 * static_cast<double>(zlibFastestSize(text)));
    }
  }
}

TEST(DeflateToZlib, IncompressibleBytesGrowByStoredBlocksOnly) {
  for (std::size_t size : {std::size_t{7}, std::size_t{40000}, std::size_t{300000}}) {
    SCOPED_TRACE(size);
    Bytes const data = randomBytes(size, static_cast<uint32_t>(size));
    // Header and checksum, and per stored block of at most 64 KB a byte of header bits and
    // four bytes of lengths.
    EXPECT_LE(deflated(data).size(), 6 + size + 5 * (size / 32768 + 1));
  }
}

TEST(DeflateToZlib, SameBytesSameStream) {
  // Whatever was deflated before on the thread: the string table is kept from one stream to
  // the next, and its old entries must never be taken. A fresh thread starts with none.
  Bytes const text = pageText(13500, 30);
  Bytes fresh;
  std::thread([&] { fresh = deflated(text); }).join();
  EXPECT_EQ(deflated(text), fresh);
  for (uint32_t seed : {31u, 32u, 33u}) {
    deflated(pageText(6000 * seed % 20000, seed));  // the same kind of text, other numbers
    EXPECT_EQ(deflated(text), fresh);
  }
  deflated(randomBytes(70000, 34));
  std::vector<uint8_t> png;  // the PNG writer's rows use a table of their own
  zkplatform::RgbaImage image;
  image.width = 100;
  image.height = 50;
  image.pixels.assign(100 * 50 * 4, 0x80);
  ASSERT_EQ(zkplatform::encodeImage(image, zkplatform::kTypePNG, png), zkplatform::kImageOk);
  EXPECT_EQ(deflated(text), fresh);
  // Streams made in pieces share the thread's table and buffers with the others.
  EXPECT_EQ(deflatedInPieces(text, 1000), fresh);
  ASSERT_EQ(zkplatform::encodeImage(image, zkplatform::kTypePNG, png), zkplatform::kImageOk);
  EXPECT_EQ(deflatedInPieces(text, 333), fresh);
  EXPECT_EQ(deflated(text), fresh);
}

TEST(DeflateToZlib, NullDataWithASizeIsRefused) {
  Bytes out{1, 2, 3};
  EXPECT_EQ(zkplatform::deflateToZlib(nullptr, 10, out), zkplatform::kImageParameterError);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(zkplatform::deflateToZlib(nullptr, 0, out), zkplatform::kImageOk);
  EXPECT_EQ(inflateStream(out, 0).status, Z_STREAM_END);
}

}  // namespace
