// The coding of a band of block rows for the highest-quality JPEG writer (jpeg_writer.cpp):
// colour conversion, the library's integer transform, quantiser 1 and the standard Huffman
// codes, as libjpeg-turbo computes them bit for bit. A block of one colour is coded from that
// colour without being transformed: its coefficients are its DC and nothing else.
//
// The same code is compiled twice, for the baseline processor and for one with AVX2 (see
// jpeg_blocks.cpp and jpeg_blocks_avx2.cpp), each time in a namespace of its own.
#pragma once

#include "codecs.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <algorithm>
#include <vector>

namespace zkplatform::detail {

// Bits in order, most significant first, before any byte stuffing. The bytes are not
// cleared when the buffer grows: only the first `size` are ever read.
struct JpegBand {
  std::unique_ptr<uint8_t[]> data;
  std::size_t size = 0;
  std::size_t capacity = 0;
  uint64_t tail = 0;  // the last tailBits bits, not yet a whole byte
  int tailBits = 0;

  void reserve(std::size_t bytes) {
    if (bytes <= capacity) return;
    std::size_t const grown = std::max(bytes, capacity * 2);
    std::unique_ptr<uint8_t[]> larger(new uint8_t[grown]);
    if (size) std::memcpy(larger.get(), data.get(), size);
    data = std::move(larger);
    capacity = grown;
  }
};

// A standard Huffman table: the number of codes of each length 1 to 16, then the symbols.
struct JpegHuffmanTable {
  uint8_t const* bits;
  uint8_t const* values;
};
// 0: luminance, 1: chrominance.
JpegHuffmanTable jpegDcTable(int table);
JpegHuffmanTable jpegAcTable(int table);

// Codes block rows [first, end) of the picture (laid over white unless opaque; its pixels in
// either order) into band, starting from the DC values of the block before the first.
using JpegBandCoder = void (*)(RgbaImage const& image, bool opaque, std::size_t first, std::size_t end,
                               JpegBand& band);

// True when the processor runs avx2::codeJpegBand: AVX2 with BMI1, BMI2 and LZCNT.
bool jpegAvx2Usable();

// makeBandScratch makes the calling thread's scratch of that coder (see makeThreadScratch).
namespace portable {
void codeJpegBand(RgbaImage const& image, bool opaque, std::size_t first, std::size_t end, JpegBand& band);
void makeBandScratch();
}
namespace avx2 {
void codeJpegBand(RgbaImage const& image, bool opaque, std::size_t first, std::size_t end, JpegBand& band);
void makeBandScratch();
}

// Blocks per band (of 8 x 8 pixels): a band is coded in about a quarter of a millisecond.
constexpr std::size_t kJpegBlocksPerBand = 2048;

// encodeJpegFullQuality (codecs.h) with the band coder given instead of the one the processor
// runs best, and bands of whole block rows of about blocksPerBand blocks (at least one row).
int encodeJpegFullQuality(RgbaImage const& image, bool opaque, std::vector<uint8_t>& out, JpegBandCoder code,
                          std::size_t blocksPerBand);

}  // namespace zkplatform::detail
