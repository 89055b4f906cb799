// The coding of a band of block rows for the highest-quality JPEG writer; jpeg_blocks.h says
// what it computes. jpeg_blocks_avx2.cpp compiles this file again for AVX2 processors.
#include "jpeg_blocks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

// Every function taking or giving the eight-lane vectors is internal to this file, so the
// calling convention that AVX would change for them is never crossed.
#if defined(__GNUC__)  // clang too
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#ifndef ZK_JPEG_BLOCKS_ISA
#define ZK_JPEG_BLOCKS_ISA portable
#endif

namespace zkplatform::detail::ZK_JPEG_BLOCKS_ISA {
namespace {

// Position k of the zigzag scan -> index in the block's natural (row-major) order.
constexpr uint8_t kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// Code and length of each symbol, from the standard tables of jpeg_writer.cpp, with room
// made for the extra bits that follow it (as many as the symbol's low four bits say): the
// code shifted left by that many, the length counting them.
struct Codes {
  std::array<uint32_t, 256> code{};
  std::array<uint8_t, 256> length{};
};

Codes makeCodes(JpegHuffmanTable const& table) {
  Codes codes;
  unsigned code = 0;
  std::size_t k = 0;
  for (int length = 1; length <= 16; ++length, code <<= 1) {
    for (int i = 0; i < table.bits[length - 1]; ++i, ++k, ++code) {
      int const extra = table.values[k] & 15;
      codes.code[table.values[k]] = code << extra;
      codes.length[table.values[k]] = static_cast<uint8_t>(length + extra);
    }
  }
  return codes;
}

// The AC codes by run of zeros and leading zeros of the coefficient's magnitude in 32 bits
// (32 less its size): index (run << 5) | leading zeros, so that the coder takes code and length
// straight from the count it makes.
struct AcCodes {
  std::array<uint32_t, 16 * 32> code{};
  std::array<uint8_t, 16 * 32> length{};
};

AcCodes byLeadingZeros(Codes const& codes) {
  AcCodes byZeros;
  for (unsigned run = 0; run < 16; ++run)
    for (unsigned size = 1; size < 16; ++size) {
      byZeros.code[run << 5 | (32 - size)] = codes.code[run << 4 | size];
      byZeros.length[run << 5 | (32 - size)] = codes.length[run << 4 | size];
    }
  return byZeros;
}

struct CodeSet {
  Codes dc[2], ac[2];  // luminance, chrominance
  AcCodes acByZeros[2];
  // A block of one colour whose DC values are those of the block before: each component's DC
  // difference 0 and end of block, all three put at once (14 bits with the standard tables).
  uint32_t repeat = 0;
  int repeatLength = 0;
  uint32_t repeatPair = 0;  // two of them (28 bits)
  // The chroma of a grey block after a block whose chroma DC values were 0: both components'
  // DC difference 0 and end of block (8 bits with the standard tables).
  uint32_t greyChroma = 0;
  int greyChromaLength = 0;
};

CodeSet const& codeSet() {
  static CodeSet const set = [] {
    CodeSet built;
    for (int t = 0; t < 2; ++t) {
      built.dc[t] = makeCodes(jpegDcTable(t));
      built.ac[t] = makeCodes(jpegAcTable(t));
      built.acByZeros[t] = byLeadingZeros(built.ac[t]);
    }
    for (int c = 0; c < 3; ++c) {
      Codes const &dc = built.dc[c == 0 ? 0 : 1], &ac = built.ac[c == 0 ? 0 : 1];
      built.repeat = (((built.repeat << dc.length[0]) | dc.code[0]) << ac.length[0]) | ac.code[0];
      built.repeatLength += dc.length[0] + ac.length[0];
      if (c > 0) {
        built.greyChroma = (((built.greyChroma << dc.length[0]) | dc.code[0]) << ac.length[0]) | ac.code[0];
        built.greyChromaLength += dc.length[0] + ac.length[0];
      }
    }
    built.repeatPair = built.repeat << built.repeatLength | built.repeat;
    return built;
  }();
  return set;
}

// The library's integer forward transform (its "islow"): rows, then columns, leaving the
// coefficients scaled by 8. T is one value or the values of several blocks side by side.
constexpr int kConstBits = 13;
constexpr int kPass1Bits = 2;

template <class T>
inline T descale(T x, int n) {
  return (x + (1 << (n - 1))) >> n;
}

template <class T>
inline void forwardTransform(T* data) {
  constexpr int32_t c0_298 = 2446, c0_390 = 3196, c0_541 = 4433, c0_765 = 6270, c0_899 = 7373,
                    c1_175 = 9633, c1_501 = 12299, c1_847 = 15137, c1_961 = 16069, c2_053 = 16819,
                    c2_562 = 20995, c3_072 = 25172;
  for (int pass = 0; pass < 2; ++pass) {
    int const step = pass == 0 ? 1 : 8;  // along a row, then down a column
    int const next = pass == 0 ? 8 : 1;
    int const oddShift = pass == 0 ? kConstBits - kPass1Bits : kConstBits + kPass1Bits;
    for (int line = 0; line < 8; ++line) {
      T* d = data + line * next;
      T const tmp0 = d[0] + d[7 * step], tmp7 = d[0] - d[7 * step];
      T const tmp1 = d[step] + d[6 * step], tmp6 = d[step] - d[6 * step];
      T const tmp2 = d[2 * step] + d[5 * step], tmp5 = d[2 * step] - d[5 * step];
      T const tmp3 = d[3 * step] + d[4 * step], tmp4 = d[3 * step] - d[4 * step];
      T const tmp10 = tmp0 + tmp3, tmp13 = tmp0 - tmp3;
      T const tmp11 = tmp1 + tmp2, tmp12 = tmp1 - tmp2;
      if (pass == 0) {
        d[0] = (tmp10 + tmp11) * (1 << kPass1Bits);
        d[4 * step] = (tmp10 - tmp11) * (1 << kPass1Bits);
      } else {
        d[0] = descale(tmp10 + tmp11, kPass1Bits);
        d[4 * step] = descale(tmp10 - tmp11, kPass1Bits);
      }
      T const z1e = (tmp12 + tmp13) * c0_541;
      d[2 * step] = descale(z1e + tmp13 * c0_765, oddShift);
      d[6 * step] = descale(z1e - tmp12 * c1_847, oddShift);
      T const z1 = tmp4 + tmp7, z2 = tmp5 + tmp6, z3 = tmp4 + tmp6, z4 = tmp5 + tmp7;
      T const z5 = (z3 + z4) * c1_175;
      T const n1 = z1 * -c0_899, n2 = z2 * -c2_562;
      T const n3 = z3 * -c1_961 + z5, n4 = z4 * -c0_390 + z5;
      d[7 * step] = descale(tmp4 * c0_298 + n1 + n3, oddShift);
      d[5 * step] = descale(tmp5 * c2_053 + n2 + n4, oddShift);
      d[3 * step] = descale(tmp6 * c3_072 + n2 + n3, oddShift);
      d[step] = descale(tmp7 * c1_501 + n1 + n4, oddShift);
    }
  }
}

// One value of eight blocks: the blocks that are not of one colour are transformed eight
// at a time, lane by lane, with the very arithmetic of one block.
constexpr int kLanes = 8;
using Lanes = int32_t __attribute__((vector_size(kLanes * sizeof(int32_t))));

// Quantiser 1 on coefficients scaled by 8: divided by 8, halves rounded away from zero. For
// x < 0 that is -floor((4 - x) / 8) = floor((x + 3) / 8): one shift rounding down for both.
inline void quantise(Lanes& x) { x = (x + 4 + (x >> 31)) >> 3; }

// Colour conversion in 16 fraction bits, as the library's tables hold it.
constexpr int kScaleBits = 16;
constexpr int32_t fix(double x) { return static_cast<int32_t>(x * (1 << kScaleBits) + 0.5); }
constexpr int32_t kRY = fix(0.29900), kGY = fix(0.58700), kBY = fix(0.11400);
constexpr int32_t kRCb = fix(0.16874), kGCb = fix(0.33126), kHalf = fix(0.50000);
constexpr int32_t kGCr = fix(0.41869), kBCr = fix(0.08131);
constexpr int32_t kRound = 1 << (kScaleBits - 1);
// Cb and Cr round by a half less a little, so that the largest value cannot pass 255.
constexpr int32_t kChromaRound = (128 << kScaleBits) + kRound - 1;

// Blocks transformed side by side (eight, or sixteen where the transform runs in 16-bit
// lanes): for each component and block its coefficients, quantised, in zigzag order (what the
// entropy coder reads, one block after the other), and which of them (bit z for zigzag
// position z) are not zero, the DC's bit left clear. Every coefficient of quantiser 1 fits in
// 16 bits (at most 1024 and a little). The AC coefficients below zero are kept less one, as
// their extra bits are written: the coder then takes those low bits as they are, and the
// magnitude is the kept value ^ (its sign).
#if defined(__AVX2__)
constexpr int kBatch = 16;
#else
constexpr int kBatch = kLanes;
#endif
struct Batch {
  int16_t zigzag[3][kBatch][64];
  uint64_t nonZero[kBatch][3];
};

#if defined(__AVX2__)
// Eight vectors of eight words as the rows of a matrix, transposed.
inline void transpose8x8(__m256i (&v)[8]) {
  __m256i const a0 = _mm256_unpacklo_epi32(v[0], v[1]), a1 = _mm256_unpackhi_epi32(v[0], v[1]);
  __m256i const a2 = _mm256_unpacklo_epi32(v[2], v[3]), a3 = _mm256_unpackhi_epi32(v[2], v[3]);
  __m256i const a4 = _mm256_unpacklo_epi32(v[4], v[5]), a5 = _mm256_unpackhi_epi32(v[4], v[5]);
  __m256i const a6 = _mm256_unpacklo_epi32(v[6], v[7]), a7 = _mm256_unpackhi_epi32(v[6], v[7]);
  __m256i const b0 = _mm256_unpacklo_epi64(a0, a2), b1 = _mm256_unpackhi_epi64(a0, a2);
  __m256i const b2 = _mm256_unpacklo_epi64(a1, a3), b3 = _mm256_unpackhi_epi64(a1, a3);
  __m256i const b4 = _mm256_unpacklo_epi64(a4, a6), b5 = _mm256_unpackhi_epi64(a4, a6);
  __m256i const b6 = _mm256_unpacklo_epi64(a5, a7), b7 = _mm256_unpackhi_epi64(a5, a7);
  v[0] = _mm256_permute2x128_si256(b0, b4, 0x20);
  v[1] = _mm256_permute2x128_si256(b1, b5, 0x20);
  v[2] = _mm256_permute2x128_si256(b2, b6, 0x20);
  v[3] = _mm256_permute2x128_si256(b3, b7, 0x20);
  v[4] = _mm256_permute2x128_si256(b0, b4, 0x31);
  v[5] = _mm256_permute2x128_si256(b1, b5, 0x31);
  v[6] = _mm256_permute2x128_si256(b2, b6, 0x31);
  v[7] = _mm256_permute2x128_si256(b3, b7, 0x31);
}
#endif

#if defined(__AVX2__)
// Sixteen values of 16 bits in a vector: slot s of a vector holds a value of block blockOf(s),
// as the conversion from eight words of 32 bits (two vectors packed, lane by lane) leaves them.
using Wide16 = __m256i;
constexpr int blockOf(int slot) { return slot < 4 || slot >= 12 ? slot : slot < 8 ? slot + 4 : slot - 4; }

// The library's integer transform, as its own 16-bit SIMD computes it: sums and differences in
// 16-bit lanes (every one fits: a pass's inputs are at most 128, then 4096 and a little, in
// magnitude, its sums of four at most four times that, and a column's sum of eight at most 32,768),
// products and their sums of two in 32 bits by pairwise multiply-adds. Integer arithmetic is
// exact, so the products regrouped (z1 to z5 folded into the constants beside them) give the
// very sums of the one-block transform above, and so its bits.
struct Products {
  __m256i lo, hi;  // lanes 0-3 and 4-7 of each half of a Wide16, in 32 bits
};
inline Products operator+(Products const& a, Products const& b) {
  return {_mm256_add_epi32(a.lo, b.lo), _mm256_add_epi32(a.hi, b.hi)};
}
struct Pair {
  __m256i lo, hi;  // a and b interleaved
};
inline Pair pairOf(Wide16 a, Wide16 b) { return {_mm256_unpacklo_epi16(a, b), _mm256_unpackhi_epi16(a, b)}; }
// a * ca + b * cb in 32 bits.
inline Products multiplyAdd(Pair const& ab, int16_t ca, int16_t cb) {
  __m256i const c = _mm256_set1_epi32(static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(cb)) << 16) |
                                                           static_cast<uint16_t>(ca)));
  return {_mm256_madd_epi16(ab.lo, c), _mm256_madd_epi16(ab.hi, c)};
}
// Rounded and shifted down by n, back in 16-bit lanes in their order (packing undoes the
// interleaving lane by lane).
inline Wide16 descale(Products const& x, int n) {
  __m256i const half = _mm256_set1_epi32(1 << (n - 1));
  return _mm256_packs_epi32(_mm256_srai_epi32(_mm256_add_epi32(x.lo, half), n),
                            _mm256_srai_epi32(_mm256_add_epi32(x.hi, half), n));
}

inline void forwardTransform16(Wide16* data) {
  constexpr int16_t c0_298 = 2446, c0_390 = 3196, c0_541 = 4433, c0_765 = 6270, c0_899 = 7373, c1_175 = 9633,
                    c1_501 = 12299, c1_847 = 15137, c1_961 = 16069, c2_053 = 16819, c2_562 = 20995,
                    c3_072 = 25172;
  for (int pass = 0; pass < 2; ++pass) {
    int const step = pass == 0 ? 1 : 8;
    int const next = pass == 0 ? 8 : 1;
    int const oddShift = pass == 0 ? kConstBits - kPass1Bits : kConstBits + kPass1Bits;
    for (int line = 0; line < 8; ++line) {
      Wide16* d = data + line * next;
      Wide16 const tmp0 = _mm256_add_epi16(d[0], d[7 * step]), tmp7 = _mm256_sub_epi16(d[0], d[7 * step]);
      Wide16 const tmp1 = _mm256_add_epi16(d[step], d[6 * step]), tmp6 = _mm256_sub_epi16(d[step], d[6 * step]);
      Wide16 const tmp2 = _mm256_add_epi16(d[2 * step], d[5 * step]), tmp5 = _mm256_sub_epi16(d[2 * step], d[5 * step]);
      Wide16 const tmp3 = _mm256_add_epi16(d[3 * step], d[4 * step]), tmp4 = _mm256_sub_epi16(d[3 * step], d[4 * step]);
      Wide16 const tmp10 = _mm256_add_epi16(tmp0, tmp3), tmp13 = _mm256_sub_epi16(tmp0, tmp3);
      Wide16 const tmp11 = _mm256_add_epi16(tmp1, tmp2), tmp12 = _mm256_sub_epi16(tmp1, tmp2);
      if (pass == 0) {
        d[0] = _mm256_slli_epi16(_mm256_add_epi16(tmp10, tmp11), kPass1Bits);
        d[4 * step] = _mm256_slli_epi16(_mm256_sub_epi16(tmp10, tmp11), kPass1Bits);
      } else {
        __m256i const half = _mm256_set1_epi16(1 << (kPass1Bits - 1));
        d[0] = _mm256_srai_epi16(_mm256_add_epi16(_mm256_add_epi16(tmp10, tmp11), half), kPass1Bits);
        d[4 * step] = _mm256_srai_epi16(_mm256_add_epi16(_mm256_sub_epi16(tmp10, tmp11), half), kPass1Bits);
      }
      Pair const t1312 = pairOf(tmp13, tmp12);
      d[2 * step] = descale(multiplyAdd(t1312, c0_541 + c0_765, c0_541), oddShift);
      d[6 * step] = descale(multiplyAdd(t1312, c0_541, c0_541 - c1_847), oddShift);
      Pair const t47 = pairOf(tmp4, tmp7), t56 = pairOf(tmp5, tmp6);
      Pair const z34 = pairOf(_mm256_add_epi16(tmp4, tmp6), _mm256_add_epi16(tmp5, tmp7));
      Products const n3 = multiplyAdd(z34, c1_175 - c1_961, c1_175), n4 = multiplyAdd(z34, c1_175, c1_175 - c0_390);
      d[7 * step] = descale(multiplyAdd(t47, c0_298 - c0_899, -c0_899) + n3, oddShift);
      d[step] = descale(multiplyAdd(t47, -c0_899, c1_501 - c0_899) + n4, oddShift);
      d[5 * step] = descale(multiplyAdd(t56, c2_053 - c2_562, -c2_562) + n4, oddShift);
      d[3 * step] = descale(multiplyAdd(t56, -c2_562, c3_072 - c2_562) + n3, oddShift);
    }
  }
}

// Quantiser 1, as quantise does it, in 16-bit lanes.
inline Wide16 quantise16(Wide16 x) {
  return _mm256_srai_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(4)), _mm256_srai_epi16(x, 15)), 3);
}

// Component c of the batch from its blocks' coefficients side by side (values[p], natural
// order, slots as blockOf says), quantised on the way: each block's in zigzag order (eight
// positions at a time, the 8 x 8 matrices of each half turned over), then the masks of its
// first `count` blocks.
void scanBlocks16(Wide16 const (&values)[64], int c, int count, Batch& out) {
  for (int group = 0; group < 8; ++group) {
    Wide16 v[8];
    for (int j = 0; j < 8; ++j) {
      v[j] = quantise16(values[kZigzag[group * 8 + j]]);
      if (group > 0 || j > 0) v[j] = _mm256_add_epi16(v[j], _mm256_srai_epi16(v[j], 15));  // AC: less one below 0
    }
    __m256i a[8], b[8];
    for (int j = 0; j < 4; ++j) {
      a[2 * j] = _mm256_unpacklo_epi16(v[2 * j], v[2 * j + 1]);
      a[2 * j + 1] = _mm256_unpackhi_epi16(v[2 * j], v[2 * j + 1]);
    }
    for (int h = 0; h < 2; ++h) {  // v[0..3], then v[4..7]
      __m256i const* in = a + 4 * h;
      b[4 * h] = _mm256_unpacklo_epi32(in[0], in[2]);
      b[4 * h + 1] = _mm256_unpackhi_epi32(in[0], in[2]);
      b[4 * h + 2] = _mm256_unpacklo_epi32(in[1], in[3]);
      b[4 * h + 3] = _mm256_unpackhi_epi32(in[1], in[3]);
    }
    for (int j = 0; j < 4; ++j) {
      // Slots 2j and 2j + 1 in the first half of each, 8 + 2j and 9 + 2j in the second.
      __m256i const even = _mm256_unpacklo_epi64(b[j], b[4 + j]), odd = _mm256_unpackhi_epi64(b[j], b[4 + j]);
      _mm256_storeu2_m128i(reinterpret_cast<__m128i*>(out.zigzag[c][blockOf(8 + 2 * j)] + group * 8),
                           reinterpret_cast<__m128i*>(out.zigzag[c][blockOf(2 * j)] + group * 8), even);
      _mm256_storeu2_m128i(reinterpret_cast<__m128i*>(out.zigzag[c][blockOf(9 + 2 * j)] + group * 8),
                           reinterpret_cast<__m128i*>(out.zigzag[c][blockOf(2 * j + 1)] + group * 8), odd);
    }
  }
  __m256i const zero = _mm256_setzero_si256();
  for (int k = 0; k < count; ++k) {
    __m256i const* block = reinterpret_cast<__m256i const*>(out.zigzag[c][k]);
    uint64_t zeros = 0;
    for (int half = 0; half < 2; ++half) {
      __m256i const bytes = _mm256_packs_epi16(_mm256_cmpeq_epi16(_mm256_loadu_si256(block + 2 * half), zero),
                                               _mm256_cmpeq_epi16(_mm256_loadu_si256(block + 2 * half + 1), zero));
      zeros |= uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_permute4x64_epi64(bytes, 0xD8)))} << (32 * half);
    }
    out.nonZero[k][c] = ~zeros & ~uint64_t{1};
  }
}
#else
// Component c of the batch from its eight blocks' coefficients side by side (values[p], lane
// k for block k, natural order): each block's in zigzag order and its mask of those not zero.
void scanBlocks(Lanes const (&values)[64], int c, Batch& out) {
  uint64_t masks[kLanes] = {};
  for (int z = 0; z < 64; ++z) {
    Lanes const v = values[kZigzag[z]];
    for (int k = 0; k < kLanes; ++k) {
      out.zigzag[c][k][z] = static_cast<int16_t>(z > 0 ? v[k] + (v[k] >> 31) : v[k]);  // AC: less one below 0
      masks[k] |= uint64_t{v[k] != 0} << z;
    }
  }
  for (int k = 0; k < kLanes; ++k) out.nonZero[k][c] = masks[k] & ~uint64_t{1};
}
#endif

// Premultiplied pixels laid over white: each byte gains 255 - alpha, saturated, as
// compositeOverWhiteRGBX makes them (the alpha byte is left as it is: it is not read).
inline void layOverWhite(Lanes& w) {
#if defined(__AVX2__)
  // 255 - alpha is alpha's bits inverted: put into the three colour bytes, added saturated.
  __m256i const pixels = reinterpret_cast<__m256i>(w);
  __m256i const alphaToColours = _mm256_setr_epi8(3, 3, 3, -1, 7, 7, 7, -1, 11, 11, 11, -1, 15, 15, 15, -1, 3, 3, 3, -1,
                                                  7, 7, 7, -1, 11, 11, 11, -1, 15, 15, 15, -1);
  __m256i const back = _mm256_shuffle_epi8(_mm256_xor_si256(pixels, _mm256_set1_epi32(-1)), alphaToColours);
  w = reinterpret_cast<Lanes>(_mm256_adds_epu8(pixels, back));
#else
  Lanes const back = 255 - ((w >> 24) & 0xFF);
  Lanes r = (w & 0xFF) + back, g = ((w >> 8) & 0xFF) + back, b = ((w >> 16) & 0xFF) + back;
  r = r > 255 ? 255 : r;
  g = g > 255 ? 255 : g;
  b = b > 255 ? 255 : b;
  w = r | (g << 8) | (b << 16);
#endif
}

// Pixel p (row-major within the block) of the eight blocks at the given columns: words[p],
// lane k for block k, laid over white when `composite`.
void gatherPixels(uint32_t const* const rows[8], std::size_t const (&lane)[kLanes], bool composite,
                  Lanes (&words)[64]) {
#if defined(__AVX2__)
  // Each block's row of eight pixels is one load; eight of them transposed give the eight
  // pixel columns of that row.
  for (int r = 0; r < 8; ++r) {
    __m256i v[kLanes];
    for (int k = 0; k < kLanes; ++k) v[k] = _mm256_loadu_si256(reinterpret_cast<__m256i const*>(rows[r] + lane[k]));
    transpose8x8(v);
    for (int c = 0; c < 8; ++c) {
      words[r * 8 + c] = reinterpret_cast<Lanes>(v[c]);
      if (composite) layOverWhite(words[r * 8 + c]);
    }
  }
#else
  for (int p = 0; p < 64; ++p) {
    uint32_t const* row = rows[p / 8] + p % 8;
    for (int k = 0; k < kLanes; ++k) words[p][k] = static_cast<int32_t>(row[lane[k]]);
    if (composite) layOverWhite(words[p]);
  }
#endif
}

// The pixels of the eight blocks at columns xs[0 .. count) (count 1 to 8, the first repeated
// after them) of the block row `rows`, laid over white when `composite`.
void gatherBlocks(uint32_t const* const rows[8], std::size_t const* xs, int count, bool composite,
                  Lanes (&words)[64]) {
  static_assert(std::endian::native == std::endian::little, "pixels are read as words");
  std::size_t lane[kLanes];
  for (int k = 0; k < kLanes; ++k) lane[k] = xs[k < count ? k : 0];
  gatherPixels(rows, lane, composite, words);
}

#if defined(__AVX2__)
// Y, Cb and Cr less 128 of eight pixels, each as the high half of a word (shifted down): the
// weighted sums of pairs of their colours by pairwise multiply-adds, the weights too large
// for 16 bits (Y's green, Cb's blue and Cr's red) split in two. The sums are exact, so they
// are the conversion's own.
struct Converted {
  __m256i y, cb, cr;
};
inline Converted convertPixels(__m256i w, bool bgra) {
  // Bytes of (red, green), (blue, green) and (red, blue) as pairs of 16-bit values in each word.
  __m256i const rg = bgra ? _mm256_setr_epi8(2, -1, 1, -1, 6, -1, 5, -1, 10, -1, 9, -1, 14, -1, 13, -1, 2, -1, 1, -1, 6,
                                             -1, 5, -1, 10, -1, 9, -1, 14, -1, 13, -1)
                          : _mm256_setr_epi8(0, -1, 1, -1, 4, -1, 5, -1, 8, -1, 9, -1, 12, -1, 13, -1, 0, -1, 1, -1, 4,
                                             -1, 5, -1, 8, -1, 9, -1, 12, -1, 13, -1);
  __m256i const bg = bgra ? _mm256_setr_epi8(0, -1, 1, -1, 4, -1, 5, -1, 8, -1, 9, -1, 12, -1, 13, -1, 0, -1, 1, -1, 4,
                                             -1, 5, -1, 8, -1, 9, -1, 12, -1, 13, -1)
                          : _mm256_setr_epi8(2, -1, 1, -1, 6, -1, 5, -1, 10, -1, 9, -1, 14, -1, 13, -1, 2, -1, 1, -1, 6,
                                             -1, 5, -1, 10, -1, 9, -1, 14, -1, 13, -1);
  __m256i const rb = bgra ? _mm256_setr_epi8(2, -1, 0, -1, 6, -1, 4, -1, 10, -1, 8, -1, 14, -1, 12, -1, 2, -1, 0, -1, 6,
                                             -1, 4, -1, 10, -1, 8, -1, 14, -1, 12, -1)
                          : _mm256_setr_epi8(0, -1, 2, -1, 4, -1, 6, -1, 8, -1, 10, -1, 12, -1, 14, -1, 0, -1, 2, -1, 4,
                                             -1, 6, -1, 8, -1, 10, -1, 12, -1, 14, -1);
  auto weights = [](int32_t first, int32_t second) {
    return _mm256_set1_epi32(static_cast<int32_t>((static_cast<uint32_t>(second) << 16) |
                                                  (static_cast<uint32_t>(first) & 0xFFFF)));
  };
  constexpr int32_t kHalfOfHalf = kHalf / 2;
  static_assert(kGY - kHalfOfHalf < 32768 && kHalfOfHalf < 32768, "the split weights fit in 16 bits");
  __m256i const pairRG = _mm256_shuffle_epi8(w, rg), pairBG = _mm256_shuffle_epi8(w, bg),
                pairRB = _mm256_shuffle_epi8(w, rb);
  __m256i const y = _mm256_add_epi32(_mm256_madd_epi16(pairRG, weights(kRY, kGY - kHalfOfHalf)),
                                     _mm256_madd_epi16(pairBG, weights(kBY, kHalfOfHalf)));
  __m256i const cb = _mm256_add_epi32(_mm256_madd_epi16(pairRB, weights(-kRCb, kHalfOfHalf)),
                                      _mm256_madd_epi16(pairBG, weights(kHalfOfHalf, -kGCb)));
  __m256i const cr = _mm256_add_epi32(_mm256_madd_epi16(pairRG, weights(kHalfOfHalf, -kGCr)),
                                      _mm256_madd_epi16(pairRB, weights(kHalfOfHalf, -kBCr)));
  // Less 128 in the rounding: 128 whole units off a sum before it is shifted down.
  __m256i const yRound = _mm256_set1_epi32(kRound - (128 << kScaleBits));
  __m256i const chromaRound = _mm256_set1_epi32(kChromaRound - (128 << kScaleBits));
  return {_mm256_srai_epi32(_mm256_add_epi32(y, yRound), kScaleBits),
          _mm256_srai_epi32(_mm256_add_epi32(cb, chromaRound), kScaleBits),
          _mm256_srai_epi32(_mm256_add_epi32(cr, chromaRound), kScaleBits)};
}
#else
// The samples of the eight blocks of words: Y, Cb and Cr less 128 (only Y when grey), their
// pixels' bytes blue to red when `bgra`.
void convertBlocks(Lanes const (&words)[64], bool bgra, bool grey, Lanes (&samples)[3][64]) {
  for (int p = 0; p < 64; ++p) {
    Lanes const w = words[p];
    if (grey) {
      samples[0][p] = (w & 0xFF) - 128;
      continue;
    }
    Lanes const first = w & 0xFF, g = (w >> 8) & 0xFF, third = (w >> 16) & 0xFF;
    Lanes const r = bgra ? third : first, b = bgra ? first : third;
    samples[0][p] = ((r * kRY + g * kGY + b * kBY + kRound) >> kScaleBits) - 128;
    samples[1][p] = ((b * kHalf - r * kRCb - g * kGCb + kChromaRound) >> kScaleBits) - 128;
    samples[2][p] = ((r * kHalf - g * kGCr - b * kBCr + kChromaRound) >> kScaleBits) - 128;
  }
}
#endif

// The blocks at columns xs[0 .. count) (count 1 to kBatch) of the block row `rows` into out,
// laid over white first when `composite`, their pixels' bytes blue to red when `bgra`. When
// every pixel of them is grey (red, green and blue equal), their Cb and Cr are 0 everywhere
// (each colour's weights add up to exactly 0, and Y's to exactly 1), so their chroma has no
// coefficients and is not transformed.
void transformBlocks(uint32_t const* const rows[8], std::size_t const* xs, int count, bool composite, bool bgra,
                     bool grey, Batch& out) {
  static_assert(kRY + kGY + kBY == 1 << kScaleBits && kHalf == kRCb + kGCb && kHalf == kGCr + kBCr &&
                    kChromaRound >> kScaleBits == 128,
                "grey pixels have Y = their grey and Cb = Cr = 0");
  if (grey)
    for (int c = 1; c < 3; ++c)
      for (int k = 0; k < count; ++k) {
        out.zigzag[c][k][0] = 0;
        out.nonZero[k][c] = 0;
      }
  int const components = grey ? 1 : 3;
#if defined(__AVX2__)
  // Two sets of eight blocks' pixels (the second the first again when there are no more),
  // their samples packed into 16-bit lanes.
  Lanes words[2][64];
  gatherBlocks(rows, xs, std::min(count, kLanes), composite, words[0]);
  if (count > kLanes) gatherBlocks(rows, xs + kLanes, count - kLanes, composite, words[1]);
  Lanes const(&second)[64] = words[count > kLanes ? 1 : 0];
  Wide16 values[3][64];
  for (int p = 0; p < 64; ++p) {
    __m256i const w0 = reinterpret_cast<__m256i>(words[0][p]), w1 = reinterpret_cast<__m256i>(second[p]);
    if (grey) {
      __m256i const low = _mm256_set1_epi32(0xFF);
      values[0][p] = _mm256_sub_epi16(_mm256_packs_epi32(_mm256_and_si256(w0, low), _mm256_and_si256(w1, low)),
                                      _mm256_set1_epi16(128));
      continue;
    }
    Converted const a = convertPixels(w0, bgra), b = convertPixels(w1, bgra);
    values[0][p] = _mm256_packs_epi32(a.y, b.y);
    values[1][p] = _mm256_packs_epi32(a.cb, b.cb);
    values[2][p] = _mm256_packs_epi32(a.cr, b.cr);
  }
  for (int c = 0; c < components; ++c) {
    forwardTransform16(values[c]);
    scanBlocks16(values[c], c, count, out);
  }
#else
  Lanes words[64];
  gatherBlocks(rows, xs, count, composite, words);
  Lanes samples[3][64];
  convertBlocks(words, bgra, grey, samples);
  for (int c = 0; c < components; ++c) {
    Lanes(&values)[64] = samples[c];
    forwardTransform(values);
    for (int p = 0; p < 64; ++p) quantise(values[p]);
    scanBlocks(values, c, out);
  }
#endif
}

// The DC values of a block of one colour: its only coefficients.
std::array<int, 3> uniformDc(uint32_t pixel, bool bgra) {
  int32_t const first = pixel & 0xFF, g = (pixel >> 8) & 0xFF, third = (pixel >> 16) & 0xFF;
  int32_t const r = bgra ? third : first, b = bgra ? first : third;
  int32_t const y = (r * kRY + g * kGY + b * kBY + kRound) >> kScaleBits;
  int32_t const cb = (b * kHalf - r * kRCb - g * kGCb + kChromaRound) >> kScaleBits;
  int32_t const cr = (r * kHalf - g * kGCr - b * kBCr + kChromaRound) >> kScaleBits;
  return {8 * (y - 128), 8 * (cb - 128), 8 * (cr - 128)};
}

// The bits of a block coded apart, to be put again: 32 at a time, the last `tailBits` in
// `tail`.
struct KeptBits {
  std::vector<uint32_t> words;
  uint32_t tail = 0;
  int tailBits = 0;
};

// Bits most significant first into the band's buffer, in room made for the blocks being
// coded beforehand. The place written at is the writer's own (a byte stored through the band's
// pointer could be the band's size, which would then be read again after every store). The
// bits gather at the low end of a 64-bit word, `mFree` of whose bits are still to fill; a put
// that does not fit fills it up, stores it whole (eight bytes) and starts the next word with
// its own bits (those already stored stay above, shifted out before the next store). A writer
// is kept to the function coding with it (every function given one is inlined), so that its
// word, count and place stay in registers: the stores through a byte pointer could be the
// writer's own bytes if it were seen from outside.
class BitWriter {
 public:
  explicit BitWriter(JpegBand& band) : mBand(band), mAt(band.data ? band.data.get() + band.size : nullptr) {}
  // Room for `blocks` more blocks: at most 3 x 64 x 27 bits each.
  void reserveFor(std::size_t blocks) {
    mBand.size = written();
    mBand.reserve(mBand.size + blocks * 3 * 64 * 27 / 8 + 16);
    mAt = mBand.data.get() + mBand.size;
  }
  // count <= 32, bits < 1 << count
  [[gnu::always_inline]] void put(uint32_t bits, int count) {
    mFree -= count;
    if (mFree >= 0) [[likely]] {
      mAcc = (mAcc << count) | bits;
      return;
    }
    // The word's last free bits (count + mFree, fewer than count) take the first of these.
    uint64_t const word = (mAcc << (count + mFree)) | (uint64_t{bits} >> -mFree);
    uint64_t const stored = __builtin_bswap64(word);  // most significant first
    std::memcpy(mAt, &stored, 8);
    mAt += 8;
    mAcc = bits;
    mFree += 64;
  }
  [[gnu::always_inline]] void putKept(KeptBits const& bits) {
    for (uint32_t word : bits.words) put(word, 32);
    if (bits.tailBits) put(bits.tail, bits.tailBits);
  }
  // Takes up where `copy` (a copy of this writer, written with since) left off.
  void resume(BitWriter const& copy) {
    mAt = copy.mAt;
    mAcc = copy.mAcc;
    mFree = copy.mFree;
  }
  void finish() {
    reserveFor(0);
    int count = 64 - mFree;
    while (count >= 8) {
      count -= 8;
      mBand.data[mBand.size++] = static_cast<uint8_t>(mAcc >> count);
    }
    mBand.tail = mAcc & ((uint64_t{1} << count) - 1);
    mBand.tailBits = count;
  }

 private:
  std::size_t written() const { return static_cast<std::size_t>(mAt - mBand.data.get()); }
  JpegBand& mBand;
  uint8_t* mAt;
  uint64_t mAcc = 0;
  int mFree = 64;
};

struct BlockCoder {
  CodeSet const& codes;
  BitWriter& out;
  int last[3];  // the DC before, per component

  [[gnu::always_inline]] void dc(int component, int value) {
    int const diff = value - last[component];
    last[component] = value;
    Codes const& table = codes.dc[component == 0 ? 0 : 1];
    uint32_t const magnitude = static_cast<uint32_t>(diff < 0 ? -diff : diff);
    int const n = std::bit_width(magnitude);
    uint32_t const extra = static_cast<uint32_t>(diff < 0 ? diff - 1 : diff) & ((1u << n) - 1);
    out.put(table.code[n] | extra, table.length[n]);
  }
  // Component c of lane k of a batch.
  [[gnu::always_inline]] void block(Batch const& batch, int k, int component) {
    dc(component, batch.zigzag[component][k][0]);
    ac(batch, k, component, out);
  }
  // Its AC coefficients alone, into `to` (through a copy of it, which nothing else sees).
  [[gnu::always_inline]] void ac(Batch const& batch, int k, int component, BitWriter& into) const {
    BitWriter to(into);
    // The mask from the first AC coefficient on, shifted past each coefficient coded: the
    // count of its trailing zeros is the run before the next one.
    int16_t const* at = batch.zigzag[component][k] + 1;
    int16_t const* const end = batch.zigzag[component][k] + 64;
    Codes const& table = codes.ac[component == 0 ? 0 : 1];
    AcCodes const& byZeros = codes.acByZeros[component == 0 ? 0 : 1];
    uint64_t bits = batch.nonZero[k][component] >> 1;
    while (bits) {
      unsigned run = static_cast<unsigned>(std::countr_zero(bits));  // at most 62
      bits >>= run + 1;
      int const kept = at[run];  // less one below zero
      at += run + 1;
      if (run > 15) [[unlikely]]
        for (; run > 15; run -= 16) to.put(table.code[0xF0], table.length[0xF0]);
      unsigned const zeros = static_cast<unsigned>(std::countl_zero(static_cast<uint32_t>(kept ^ (kept >> 31))));
      unsigned const index = run << 5 | zeros;
      uint32_t const extra = static_cast<uint32_t>(kept) & (~0u >> zeros);
      to.put(byZeros.code[index] | extra, byZeros.length[index]);
    }
    if (at != end) to.put(table.code[0], table.length[0]);
    into.resume(to);
  }
  // A block of one colour whose DC values are those of the block before.
  // Lane k of a batch of grey blocks.
  [[gnu::always_inline]] void grey(Batch const& batch, int k) {
    block(batch, k, 0);
    greyChroma();
  }
  // A grey block's chroma: DC values 0 and no AC coefficients.
  [[gnu::always_inline]] void greyChroma() {
    if ((last[1] | last[2]) != 0) {
      for (int c = 1; c < 3; ++c) {
        dc(c, 0);
        out.put(codes.ac[1].code[0], codes.ac[1].length[0]);
      }
    } else {
      out.put(codes.greyChroma, codes.greyChromaLength);
    }
  }
  [[gnu::always_inline]] void repeat() {
    out.put(codes.repeat, codes.repeatLength);
  }
  // `count` such blocks, two at a time.
  [[gnu::always_inline]] void repeats(std::size_t count) {
    for (; count >= 2; count -= 2) out.put(codes.repeatPair, 2 * codes.repeatLength);
    if (count) repeat();
  }
  [[gnu::always_inline]] void uniform(std::array<int, 3> const& dcs) {
    for (int c = 0; c < 3; ++c) {
      dc(c, dcs[c]);
      Codes const& table = codes.ac[c == 0 ? 0 : 1];
      out.put(table.code[0], table.length[0]);
    }
  }
};

// The picture as rows of words, each as wide as its blocks (the last pixel repeated), the
// last row repeated below the picture: what the library codes once laid over white. A
// picture as wide as its blocks is read in place, and only the pixels of the blocks that are
// transformed are laid over white (`composite`): a page is mostly blocks of one colour. A
// block of one colour before compositing is one after it; one that becomes one colour only
// after it (clear beside white) is transformed, which codes the same bits.
class BlockRows {
 public:
  // rows: storage for the rows of a picture that is not read in place.
  BlockRows(RgbaImage const& image, bool opaque, std::vector<uint32_t>& rows)
      : mImage(image), mOpaque(opaque), mPadded(across(image) * 8), mRows(rows) {
    mDirect = mPadded == static_cast<std::size_t>(image.width);
    if (!mDirect && mRows.size() < 8 * mPadded) mRows.resize(8 * mPadded);
  }
  // True when the rows' pixels are still to be laid over white.
  bool composite() const { return mDirect && !mOpaque; }
  // True when the picture is read in place: the rows of one block row stay as they are while
  // another's are loaded.
  bool direct() const { return mDirect; }
  bool bgra() const { return mImage.order == PixelOrder::bgra; }
  uint32_t colour(uint32_t pixel) const {
    if (!composite()) return pixel;
    uint32_t over;
    compositeOverWhiteRGBX(reinterpret_cast<uint8_t const*>(&pixel), reinterpret_cast<uint8_t*>(&over), 1);
    return over;
  }
  static std::size_t across(RgbaImage const& image) { return (static_cast<std::size_t>(image.width) + 7) / 8; }

  // The eight rows of block row `by`, as words.
  void load(std::size_t by, uint32_t const* rows[8]) {
    std::size_t const width = static_cast<std::size_t>(mImage.width);
    for (int r = 0; r < 8; ++r) {
      std::size_t const y = std::min(by * 8 + r, static_cast<std::size_t>(mImage.height) - 1);
      uint8_t const* source = mImage.pixels.data() + y * width * 4;
      if (mDirect) {
        rows[r] = reinterpret_cast<uint32_t const*>(source);
        continue;
      }
      uint32_t* row = mRows.data() + r * mPadded;
      if (mOpaque)
        std::memcpy(row, source, width * 4);
      else
        compositeOverWhiteRGBX(source, reinterpret_cast<uint8_t*>(row), width);
      std::fill(row + width, row + mPadded, row[width - 1]);
      rows[r] = row;
    }
  }

 private:
  RgbaImage const& mImage;
  bool mOpaque;
  bool mDirect = false;
  std::size_t mPadded;
  std::vector<uint32_t>& mRows;
};

// What the 8 x 8 words at column x hold. Grey before compositing is grey after it (every
// colour gains the same).
enum class BlockKind { uniform, grey, colour };

inline BlockKind blockKind(uint32_t const* const rows[8], std::size_t x) {
#if defined(__AVX2__)
  // Most blocks of a page are of one colour: whether they are grey is asked only of the others.
  __m256i const first = _mm256_set1_epi32(static_cast<int>(rows[0][x]));
  __m256i differ = _mm256_setzero_si256(), tint = _mm256_setzero_si256();
  for (int r = 0; r < 8; ++r)
    differ = _mm256_or_si256(differ, _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<__m256i const*>(rows[r] + x)), first));
  if (_mm256_testz_si256(differ, differ)) return BlockKind::uniform;
  for (int r = 0; r < 8; ++r) {
    __m256i const v = _mm256_loadu_si256(reinterpret_cast<__m256i const*>(rows[r] + x));
    tint = _mm256_or_si256(tint, _mm256_xor_si256(v, _mm256_srli_epi32(v, 8)));
  }
  return _mm256_testz_si256(tint, _mm256_set1_epi32(0xFFFF)) ? BlockKind::grey : BlockKind::colour;
#elif defined(__SSE2__)
  __m128i const first = _mm_set1_epi32(static_cast<int>(rows[0][x]));
  __m128i differ = _mm_setzero_si128(), tint = _mm_setzero_si128();
  for (int r = 0; r < 8; ++r)
    for (int half = 0; half < 2; ++half) {
      __m128i const v = _mm_loadu_si128(reinterpret_cast<__m128i const*>(rows[r] + x + 4 * half));
      differ = _mm_or_si128(differ, _mm_xor_si128(v, first));
      tint = _mm_or_si128(tint, _mm_xor_si128(v, _mm_srli_epi32(v, 8)));
    }
  __m128i const zero = _mm_setzero_si128();
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(differ, zero)) == 0xFFFF) return BlockKind::uniform;
  tint = _mm_and_si128(tint, _mm_set1_epi32(0xFFFF));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(tint, zero)) == 0xFFFF ? BlockKind::grey : BlockKind::colour;
#else
  uint32_t differ = 0, tint = 0;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      differ |= rows[r][x + c] ^ rows[0][x];
      tint |= rows[r][x + c] ^ (rows[r][x + c] >> 8);
    }
  if (differ == 0) return BlockKind::uniform;
  return (tint & 0xFFFF) == 0 ? BlockKind::grey : BlockKind::colour;
#endif
}

// True when the 8 x 8 words at column xa of rows a and at column xb of rows b are the same:
// the two blocks then have the same coefficients.
inline bool sameBlock(uint32_t const* const a[8], std::size_t xa, uint32_t const* const b[8], std::size_t xb) {
#if defined(__AVX2__)
  __m256i differ = _mm256_setzero_si256();
  for (int r = 0; r < 8; ++r)
    differ = _mm256_or_si256(differ, _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<__m256i const*>(a[r] + xa)),
                                                      _mm256_loadu_si256(reinterpret_cast<__m256i const*>(b[r] + xb))));
  return _mm256_testz_si256(differ, differ);
#else
  for (int r = 0; r < 8; ++r)
    if (std::memcmp(a[r] + xa, b[r] + xb, 8 * sizeof(uint32_t)) != 0) return false;
  return true;
#endif
}

// What a thread keeps for its next band: fresh memory costs a page fault per page. The
// blocks of more than one colour, grey ones and others in batches of their own: their
// columns, and for each block of the row its place (batch x lanes + lane, the colour ones
// counted from the first batch after the grey ones; kOneColour for a block of one colour,
// kColourOfLeft for one of the colour of the block of one colour before it in the row,
// kSameAsLeft for one whose pixels are those of the block before it in the row, kSameAsAbove
// for one whose pixels are those of the block above it, whose AC bits are kept); the rows of
// a picture not read in place; a repeated block's bits; for each column, the kept AC bits
// and DC values of its block in the row before, whether they hold for the block of this row
// (above) and whether the next row's block will take them (below).
struct ColumnBits {
  KeptBits ac[3];
  int dc[3];
  bool grey;
};
struct BandScratch {
  std::vector<std::size_t> greyXs, colourXs, places;
  std::vector<Batch> batches;
  std::vector<uint32_t> rows;
  JpegBand repeated;
  KeptBits repeatedBits;
  std::vector<ColumnBits> columns;
  std::vector<uint8_t> above, below;
};
constexpr std::size_t kOneColour = ~std::size_t{0};
constexpr std::size_t kSameAsLeft = kOneColour - 1;
constexpr std::size_t kSameAsAbove = kOneColour - 2;
constexpr std::size_t kColourOfLeft = kOneColour - 3;
// The coloured blocks' places count down from here.
constexpr std::size_t kFirstColourPlace = kOneColour - 4;

// The thread's own, found through a call the compiler cannot see into: where the variable
// is named it may look the address up again at every use, and in a loaded module each look
// is a call.
[[gnu::noinline]] BandScratch& bandScratch() {
  thread_local BandScratch scratch;
  return scratch;
}

// Where the block at `place` (as BandScratch keeps it) is in the row's batches.
struct Lane {
  Batch const& batch;
  int k;
  bool grey;
};
inline Lane laneOf(std::size_t greys, std::size_t greyBatches, std::vector<Batch> const& batches, std::size_t place) {
  if (place < greys) return {batches[place / kBatch], static_cast<int>(place % kBatch), true};
  place = greyBatches * kBatch + (kFirstColourPlace - place);
  return {batches[place / kBatch], static_cast<int>(place % kBatch), false};
}

[[gnu::always_inline]] inline void codeBlock(BlockCoder& coder, std::size_t greys, std::size_t greyBatches,
                                             std::vector<Batch> const& batches, std::size_t place) {
  Lane const lane = laneOf(greys, greyBatches, batches, place);
  if (lane.grey) {
    coder.grey(lane.batch, lane.k);
    return;
  }
  for (int c = 0; c < 3; ++c) coder.block(lane.batch, lane.k, c);
}

void keptFrom(JpegBand const& band, KeptBits& bits);

// The block at `place` coded, its AC bits kept in `column` for the blocks below it.
[[gnu::always_inline]] inline void codeKeepingAc(BlockCoder& coder, std::size_t greys, std::size_t greyBatches, std::vector<Batch> const& batches,
                   std::size_t place, ColumnBits& column, JpegBand& apart) {
  Lane const lane = laneOf(greys, greyBatches, batches, place);
  column.grey = lane.grey;
  for (int c = 0; c < (lane.grey ? 1 : 3); ++c) {
    column.dc[c] = lane.batch.zigzag[c][lane.k][0];
    coder.dc(c, column.dc[c]);
    apart.size = 0;
    BitWriter ac(apart);
    ac.reserveFor(1);
    coder.ac(lane.batch, lane.k, c, ac);
    ac.finish();
    keptFrom(apart, column.ac[c]);
    coder.out.putKept(column.ac[c]);
  }
  if (lane.grey) coder.greyChroma();
}

// A block of the pixels of the one above it, from the bits kept for it.
[[gnu::always_inline]] inline void codeFromColumn(BlockCoder& coder, ColumnBits const& column) {
  for (int c = 0; c < (column.grey ? 1 : 3); ++c) {
    coder.dc(c, column.dc[c]);
    coder.out.putKept(column.ac[c]);
  }
  if (column.grey) coder.greyChroma();
}

// The bits of the block at `place` coded after DC values `last`, into `bits`.
void keepBits(CodeSet const& codes, int const (&last)[3], std::size_t greys, std::size_t greyBatches,
              std::vector<Batch> const& batches, std::size_t place, JpegBand& band, KeptBits& bits) {
  band.size = 0;
  BitWriter apart(band);
  apart.reserveFor(1);
  BlockCoder coder{codes, apart, {last[0], last[1], last[2]}};
  codeBlock(coder, greys, greyBatches, batches, place);
  apart.finish();
  keptFrom(band, bits);
}

// A finished band's bits as words to put again.
void keptFrom(JpegBand const& band, KeptBits& bits) {
  std::size_t const whole = band.size / 4;
  bits.words.resize(whole);
  uint8_t const* data = band.data.get();
  for (std::size_t i = 0; i < whole; ++i, data += 4)
    bits.words[i] = uint32_t{data[0]} << 24 | uint32_t{data[1]} << 16 | uint32_t{data[2]} << 8 | data[3];
  bits.tail = 0;
  bits.tailBits = 0;
  for (std::size_t i = whole * 4; i < band.size; ++i, ++data) {
    bits.tail = bits.tail << 8 | *data;
    bits.tailBits += 8;
  }
  bits.tail = static_cast<uint32_t>(bits.tail << band.tailBits | band.tail);
  bits.tailBits += band.tailBits;
}

}  // namespace

void codeJpegBand(RgbaImage const& image, bool opaque, std::size_t first, std::size_t end, JpegBand& band) {
  CodeSet const& codes = codeSet();
  BandScratch& scratch = bandScratch();
  BlockRows rows(image, opaque, scratch.rows);
  std::size_t const across = BlockRows::across(image);
  // Room for a block row, made once: the loops below store through plain pointers.
  if (scratch.places.size() < across) {
    scratch.greyXs.resize(across);
    scratch.colourXs.resize(across);
    scratch.places.resize(across);
  }
  std::size_t* const greyXs = scratch.greyXs.data();
  std::size_t* const colourXs = scratch.colourXs.data();
  std::size_t* const places = scratch.places.data();
  std::vector<Batch>& batches = scratch.batches;
  if (batches.size() < (across + kBatch - 1) / kBatch + 1) batches.resize((across + kBatch - 1) / kBatch + 1);
  BitWriter writer(band);
  BlockCoder coder{codes, writer, {0, 0, 0}};
  uint32_t const* row[8];
  if (first > 0) {
    rows.load(first - 1, row);
    std::size_t const x = (across - 1) * 8;
    if (blockKind(row, x) == BlockKind::uniform) {
      std::array<int, 3> const dc = uniformDc(rows.colour(row[0][x]), rows.bgra());
      std::copy(dc.begin(), dc.end(), coder.last);
    } else {
      transformBlocks(row, &x, 1, rows.composite(), rows.bgra(), false, batches[0]);
      for (int c = 0; c < 3; ++c) coder.last[c] = batches[0].zigzag[c][0][0];
    }
  }
  if (scratch.columns.size() < across) scratch.columns.resize(across);
  scratch.above.assign(across, 0);
  scratch.below.assign(across, 0);
  ColumnBits* const columns = scratch.columns.data();
  constexpr std::size_t kAhead = 64;  // pixels: four cache lines of a row
  // After a block of one colour, the next block of that colour codes as a fixed pattern.
  uint32_t runColour = 0;
  bool inRun = false;
  for (std::size_t by = first; by < end; ++by) {
    rows.load(by, row);
    // The next row's blocks are compared with this row's where the picture is read in place.
    uint32_t const* rowBelow[8];
    bool const lookBelow = rows.direct() && by + 1 < end;
    if (lookBelow) rows.load(by + 1, rowBelow);
    uint8_t const* const above = scratch.above.data();
    uint8_t* const below = scratch.below.data();
    std::size_t greys = 0, colours = 0;
    constexpr uint64_t kNoColour = uint64_t{1} << 32;
    uint64_t leftColour = kNoColour;  // the block before's colour when it is of one colour
    for (std::size_t bx = 0; bx < across; ++bx) {
      std::size_t const x = bx * 8;
      // The next block row's eight rows are asked for a few blocks ahead (a cache line of
      // each every two blocks): a page's pixels are mostly read here for the first time since
      // they were drawn, and waiting for each line as it is read took a fifth of a large
      // page's coding.
      if (lookBelow && (bx & 1) == 0 && x + kAhead < across * 8)
        for (int r = 0; r < 8; ++r) __builtin_prefetch(rowBelow[r] + x + kAhead);
      BlockKind const kind = blockKind(row, x);
      below[bx] = 0;
      if (kind == BlockKind::uniform) {
        // Runs of clear blocks and of a fill's inside: coded below as a run, without a look
        // at each block's colour again.
        uint32_t const colour = row[0][x];
        places[bx] = colour == leftColour ? kColourOfLeft : kOneColour;
        leftColour = colour;
        continue;
      }
      bool const afterOneColour = leftColour != kNoColour;
      leftColour = kNoColour;
      if (bx > 0 && !afterOneColour && places[bx - 1] != kSameAsAbove && sameBlock(row, x - 8, row, x)) {
        // Lines across a page and repeated marks: neither transformed nor coded again.
        places[bx] = kSameAsLeft;
        continue;
      }
      if (above[bx]) {
        // The edges of upright bars and lines: only the DC values coded again.
        places[bx] = kSameAsAbove;
      } else if (kind == BlockKind::grey) {
        places[bx] = greys;
        greyXs[greys++] = x;
      } else {
        places[bx] = kFirstColourPlace - colours;  // counted down, made a place below
        colourXs[colours++] = x;
      }
      below[bx] = lookBelow && sameBlock(row, x, rowBelow, x);
    }
    std::size_t const greyBatches = (greys + kBatch - 1) / kBatch;
    for (std::size_t i = 0; i < greys; i += kBatch)
      transformBlocks(row, &greyXs[i], static_cast<int>(std::min<std::size_t>(kBatch, greys - i)), rows.composite(),
                      rows.bgra(), true, batches[i / kBatch]);
    for (std::size_t i = 0; i < colours; i += kBatch)
      transformBlocks(row, &colourXs[i], static_cast<int>(std::min<std::size_t>(kBatch, colours - i)),
                      rows.composite(), rows.bgra(), false, batches[greyBatches + i / kBatch]);
    writer.reserveFor(across);
    // The place of the last block coded from a batch, and whether the bits of a block of the
    // same pixels after it are kept: every further one is those bits again (its DC values
    // are those of the block before, as the first one's were).
    std::size_t coded = 0;
    bool kept = false;
    for (std::size_t bx = 0; bx < across; ++bx) {
      std::size_t place = places[bx];
      if (place == kSameAsLeft) {
        if (!kept) {
          keepBits(codes, coder.last, greys, greyBatches, batches, coded, scratch.repeated, scratch.repeatedBits);
          kept = true;
        }
        writer.putKept(scratch.repeatedBits);
        continue;
      }
      kept = false;
      if (place == kColourOfLeft) {
        // The block before was of this colour (its DC values are these): this one and those
        // after it of the same colour each put the fixed pattern.
        std::size_t count = 1;
        while (bx + 1 < across && places[bx + 1] == kColourOfLeft) {
          ++bx;
          ++count;
        }
        coder.repeats(count);
        continue;
      }
      if (place == kSameAsAbove) {
        inRun = false;
        codeFromColumn(coder, columns[bx]);
      } else if (place != kOneColour) {
        inRun = false;
        coded = place;
        if (below[bx])
          codeKeepingAc(coder, greys, greyBatches, batches, place, columns[bx], scratch.repeated);
        else
          codeBlock(coder, greys, greyBatches, batches, place);
      } else if (uint32_t const colour = row[0][bx * 8]; inRun && colour == runColour) {
        coder.repeat();
      } else {
        runColour = colour;
        inRun = true;
        coder.uniform(uniformDc(rows.colour(runColour), rows.bgra()));
      }
    }
    scratch.above.swap(scratch.below);
  }
  writer.finish();
}

void makeBandScratch() { bandScratch(); }

}  // namespace zkplatform::detail::ZK_JPEG_BLOCKS_ISA
