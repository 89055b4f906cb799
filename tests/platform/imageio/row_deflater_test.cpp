#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../../../platform/imageio/src/row_deflater.h"
#include "deflate_fixture.h"

using zkplatform::detail::RowDeflater;
using zkimageio_test::Bytes;
using zkimageio_test::Inflated;
using zkimageio_test::inflateBytes;
using zkimageio_test::randomBytes;

namespace {

Inflated inflateRaw(Bytes const& deflated, std::size_t expectedSize) {
  return inflateBytes(deflated, expectedSize, -15);
}

Bytes deflateRows(Bytes const& data, std::size_t pixelBytes, std::size_t rowBytes, bool last = true) {
  RowDeflater deflater(pixelBytes, rowBytes);
  for (std::size_t at = 0; at < data.size(); at += rowBytes) {
    std::memcpy(deflater.nextRow(), data.data() + at, rowBytes);
    deflater.addRow();
  }
  deflater.finish(last);
  return Bytes(deflater.output().begin(), deflater.output().end());
}

// Filtered rows (Up filter, filter byte first) of an RGBA drawing on a clear ground: bars
// of flat colour with a horizontal rule, and small text-like blocks, some repeated.
Bytes drawingRows(std::size_t width, std::size_t height) {
  std::size_t const stride = width * 4;
  Bytes pixels(stride * height, 0);
  auto fill = [&](std::size_t x0, std::size_t y0, std::size_t w, std::size_t h, uint32_t rgba) {
    for (std::size_t y = y0; y < y0 + h && y < height; ++y)
      for (std::size_t x = x0; x < x0 + w && x < width; ++x)
        for (int c = 0; c < 4; ++c) pixels[y * stride + x * 4 + c] = static_cast<uint8_t>(rgba >> (8 * (3 - c)));
  };
  uint32_t const colours[3] = {0x3366CCFF, 0xDC3912FF, 0xFF9900FF};
  for (std::size_t bar = 0; bar < 12; ++bar)
    fill(40 + bar * 48, height / 3 + (bar * 37) % (height / 2), 30, height, colours[bar % 3]);
  fill(0, height - 40, width, 1, 0x000000FF);
  Bytes const glyph = randomBytes(8 * 10 * 4, 7);  // one glyph, met again along the axis
  for (std::size_t label = 0; label < 12; ++label)
    for (std::size_t y = 0; y < 10; ++y)
      std::memcpy(&pixels[(height - 30 + y) * stride + (44 + label * 48) * 4], &glyph[y * 32], 32);
  Bytes rows;
  for (std::size_t y = 0; y < height; ++y) {
    rows.push_back(2);
    for (std::size_t i = 0; i < stride; ++i)
      rows.push_back(static_cast<uint8_t>(pixels[y * stride + i] - (y > 0 ? pixels[(y - 1) * stride + i] : 0)));
  }
  return rows;
}

struct RowsCase {
  std::string name;
  std::size_t pixelBytes;
  std::size_t rowBytes;
  Bytes data;  // whole rows
};

std::vector<RowsCase> rowsCases() {
  std::vector<RowsCase> all;
  all.push_back({"all zero", 4, 2561, Bytes(2561 * 480, 0)});
  all.push_back({"random", 4, 1001, randomBytes(1001 * 300, 1)});
  all.push_back({"one byte repeated", 3, 301, Bytes(301 * 50, 0x7F)});
  for (std::size_t period : {3, 4}) {
    Bytes const pixel = randomBytes(period, 2);
    Bytes data(1 + period * 200);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = pixel[i % period];
    all.push_back({"period " + std::to_string(period), period, data.size(), data});
  }
  {
    Bytes const row = randomBytes(641, 3);
    Bytes data;
    for (int y = 0; y < 100; ++y) data.insert(data.end(), row.begin(), row.end());
    all.push_back({"every row the same", 4, 641, data});
  }
  {
    // Zero runs of every length from 1 to 600 between random bytes, over more than one
    // block and more than one move of the window.
    Bytes data;
    std::mt19937 random(4);
    for (std::size_t run = 1; data.size() < 600000; run = run % 600 + 1) {
      data.insert(data.end(), run, 0);
      for (int k = 0; k < 3; ++k) data.push_back(static_cast<uint8_t>(random() | 1));
    }
    data.resize(600000);
    all.push_back({"zero runs of every length", 4, 1000, data});
  }
  {
    // Runs that cross the ends of blocks: incompressible stretches long enough to end a
    // block on its symbol count, each followed by long zero runs and a short repeat.
    Bytes data;
    for (uint32_t seed = 10; seed < 16; ++seed) {
      Bytes const noise = randomBytes(40000 + seed * 1111, seed);
      data.insert(data.end(), noise.begin(), noise.end());
      data.insert(data.end(), 70000 + seed * 333, 0);
      data.insert(data.end(), noise.begin(), noise.begin() + 300);
    }
    data.resize(data.size() / 500 * 500);
    all.push_back({"runs across block ends", 4, 500, data});
  }
  all.push_back({"1 x 1, clear", 4, 5, Bytes{2, 0, 0, 0, 0}});
  all.push_back({"1 x 1, colour", 3, 4, Bytes{2, 0x12, 0x34, 0x56}});
  {
    Bytes row(1 + 32767 * 4, 0);
    Bytes const noise = randomBytes(20000, 5);
    std::memcpy(&row[50000], noise.data(), noise.size());
    std::memcpy(&row[100000], noise.data(), 5000);  // a repeat farther back than the window
    row[0] = 2;
    all.push_back({"very wide single row", 4, row.size(), row});
  }
  for (std::size_t rowBytes : {std::size_t{32768}, std::size_t{32769}}) {
    // The row above as far back as a repeat may reach, and one byte farther.
    Bytes const row = randomBytes(rowBytes, 6);
    Bytes data;
    for (int y = 0; y < 3; ++y) data.insert(data.end(), row.begin(), row.end());
    all.push_back({"rows of " + std::to_string(rowBytes) + " bytes repeated", 4, rowBytes, data});
  }
  all.push_back({"drawing", 4, 640 * 4 + 1, drawingRows(640, 480)});
  return all;
}

TEST(RowDeflater, ZlibInflatesExactlyTheRows) {
  for (RowsCase const& c : rowsCases()) {
    SCOPED_TRACE(c.name);
    Bytes const deflated = deflateRows(c.data, c.pixelBytes, c.rowBytes);
    Inflated const back = inflateRaw(deflated, c.data.size());
    EXPECT_EQ(back.status, Z_STREAM_END);
    EXPECT_TRUE(back.bytes == c.data);
  }
}

TEST(RowDeflater, RandomMixturesOfRunsRepeatsAndNoise) {
  // Pieces of every kind the search meets, in random order and lengths, over rows of random
  // widths: zero runs, runs of one byte, noise, and copies from the pixel before, the row
  // above and anywhere up to beyond the window.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto below = [&](uint32_t n) { return static_cast<std::size_t>(random() % n); };
    std::size_t const pixelBytes = 3 + below(2);
    std::size_t const rowBytes = 1 + pixelBytes * (1 + below(1500));
    std::size_t const rows = 1 + below(static_cast<uint32_t>(std::max<std::size_t>(1, 400000 / rowBytes)));
    Bytes data;
    data.reserve(rows * rowBytes + 6000);
    while (data.size() < rows * rowBytes) {
      std::size_t const length = 1 + below(below(8) == 0 ? 5000 : 300);
      switch (below(5)) {
        case 0:
          data.insert(data.end(), length, 0);
          break;
        case 1:
          data.insert(data.end(), length, static_cast<uint8_t>(random()));
          break;
        case 2:
          for (std::size_t k = 0; k < length; ++k) data.push_back(static_cast<uint8_t>(random()));
          break;
        default: {
          std::size_t const distances[] = {pixelBytes, rowBytes, 1 + below(40000)};
          std::size_t const distance = distances[below(3)];
          for (std::size_t k = 0; k < length; ++k)
            data.push_back(data.size() >= distance ? data[data.size() - distance] : static_cast<uint8_t>(k));
        }
      }
    }
    data.resize(rows * rowBytes);
    Inflated const back = inflateRaw(deflateRows(data, pixelBytes, rowBytes), data.size());
    EXPECT_EQ(back.status, Z_STREAM_END);
    EXPECT_TRUE(back.bytes == data);
  }
}

TEST(RowDeflater, IncompressibleRowsGrowNoMoreThanStoredBlocks) {
  for (std::size_t size : {std::size_t{5}, std::size_t{70000}, std::size_t{1} << 20}) {
    SCOPED_TRACE(size);
    Bytes const data = randomBytes(size, static_cast<uint32_t>(size));
    Bytes const deflated = deflateRows(data, 4, size);
    // Each stored block (one at least every 32 KB) adds at most a byte of header bits and
    // four bytes of lengths.
    EXPECT_LE(deflated.size(), size + 5 * (size / 32768 + 1));
    EXPECT_TRUE(inflateRaw(deflated, size).bytes == data);
  }
}

TEST(RowDeflater, DrawingsShrinkToAFewPercent) {
  // A picture's flat parts cost almost nothing: zero rows, repeated rows, flat runs.
  struct Expectation {
    std::string name;
    double largestShare;
  };
  Expectation const expected[] = {{"all zero", 0.002},
                                  {"one byte repeated", 0.02},
                                  {"every row the same", 0.05},
                                  {"rows of 32768 bytes repeated", 0.34},  // the first row stays
                                  {"drawing", 0.02}};
  std::vector<RowsCase> const all = rowsCases();
  for (Expectation const& e : expected) {
    SCOPED_TRACE(e.name);
    for (RowsCase const& c : all) {
      if (c.name != e.name) continue;
      Bytes const deflated = deflateRows(c.data, c.pixelBytes, c.rowBytes);
      EXPECT_LT(static_cast<double>(deflated.size()), e.largestShare * static_cast<double>(c.data.size()));
    }
  }
}

TEST(RowDeflater, PiecesLaidEndToEndAreOneStream) {
  // Bands of a picture are deflated apart; each but the last ends byte-aligned and open.
  Bytes const first = drawingRows(200, 90);
  Bytes const second = randomBytes(801 * 20, 9);
  Bytes stream = deflateRows(first, 4, 801, false);
  ASSERT_GE(stream.size(), 4u);
  EXPECT_EQ(Bytes(stream.end() - 4, stream.end()), (Bytes{0x00, 0x00, 0xFF, 0xFF}));
  Bytes const tail = deflateRows(second, 4, 801, true);
  stream.insert(stream.end(), tail.begin(), tail.end());
  Bytes whole = first;
  whole.insert(whole.end(), second.begin(), second.end());
  Inflated const back = inflateRaw(stream, whole.size());
  EXPECT_EQ(back.status, Z_STREAM_END);
  EXPECT_TRUE(back.bytes == whole);
}

TEST(RowDeflater, SameRowsSameBytes) {
  // Whatever was deflated before on the thread (its buffers are kept for the next picture).
  Bytes const rows = drawingRows(320, 200);
  Bytes const first = deflateRows(rows, 4, 1281);
  Bytes const wide = randomBytes(200001 * 2, 8);
  EXPECT_FALSE(deflateRows(wide, 4, 200001).empty());
  EXPECT_EQ(deflateRows(rows, 4, 1281), first);
  EXPECT_EQ(deflateRows(drawingRows(64, 30), 4, 257), deflateRows(drawingRows(64, 30), 4, 257));
  EXPECT_EQ(deflateRows(rows, 4, 1281), first);
}

TEST(RowDeflater, DeflatersAliveTogetherOnAThreadEachHaveTheirOwnRoom) {
  // A thread keeps one deflater's buffers for the next; a second one made while the first
  // lives (a picture's bands deflated on the thread that waits for them) must not share them.
  Bytes const rows = drawingRows(320, 200);
  Bytes const alone = deflateRows(rows, 4, 1281);
  RowDeflater outer(4, 1281);
  Bytes const inner = deflateRows(rows, 4, 1281);
  for (std::size_t at = 0; at < rows.size(); at += 1281) {
    std::memcpy(outer.nextRow(), rows.data() + at, 1281);
    outer.addRow();
  }
  outer.finish(true);
  EXPECT_EQ(inner, alone);
  EXPECT_EQ(Bytes(outer.output().begin(), outer.output().end()), alone);
}

}  // namespace
