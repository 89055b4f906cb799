#include <cstring>
#include "codecs.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <utility>

namespace zkplatform::detail {

namespace {

// The alpha byte of an RGBA pixel read as one 32-bit word, whatever the byte order.
uint32_t alphaBits() {
  uint8_t const bytes[4] = {0, 0, 0, 255};
  uint32_t word;
  std::memcpy(&word, bytes, 4);
  return word;
}
uint32_t const kAlphaBits = alphaBits();

// ceil(2^32 / a) for every alpha: (n * kReciprocal[a]) >> 32 is n / a, rounded down, for
// every n below 2^16, which covers c * 255 + a / 2. A division costs as much as a dozen
// pixels copied, and the edges of a drawing have many partly covered pixels.
constexpr auto kReciprocal = [] {
  std::array<uint64_t, 256> table{};
  for (uint64_t a = 1; a < 256; ++a) table[a] = ((uint64_t{1} << 32) + a - 1) / a;
  return table;
}();

// The straight value of every premultiplied colour under every alpha, one row of 256 per
// alpha: a look-up instead of two multiplications per channel. Built on first use (64 KB).
using StraightTable = std::array<std::array<uint8_t, 256>, 256>;
StraightTable const& straightTable() {
  static StraightTable const table = [] {
    StraightTable t{};
    for (unsigned a = 1; a < 256; ++a) {
      for (unsigned c = 0; c < 256; ++c) {
        uint64_t const v = ((c * 255u + a / 2) * kReciprocal[a]) >> 32;
        t[a][c] = static_cast<uint8_t>(v > 255 ? 255 : v);
      }
    }
    return t;
  }();
  return table;
}

void unpremultiplyPixels(uint8_t const* src, uint8_t* dst, std::size_t pixelCount) {
  StraightTable const* table = nullptr;
  for (std::size_t i = 0; i < pixelCount; ++i, src += 4, dst += 4) {
    unsigned a = src[3];
    if (a == 255) {
      std::memcpy(dst, src, 4);
    } else if (a == 0) {
      std::memset(dst, 0, 4);
    } else {
      if (table == nullptr) table = &straightTable();
      auto const& straight = (*table)[a];
      dst[0] = straight[src[0]];
      dst[1] = straight[src[1]];
      dst[2] = straight[src[2]];
      dst[3] = static_cast<uint8_t>(a);
    }
  }
}

}  // namespace

bool isOpaque(uint8_t const* pixels, std::size_t pixelCount) {
  // Whole blocks are tested at once (the loop vectorises); most pictures that are not
  // opaque show it in their first block.
  constexpr std::size_t kBlock = 64;
  std::size_t i = 0;
  for (; i + kBlock <= pixelCount; i += kBlock) {
    uint32_t words[kBlock];
    std::memcpy(words, pixels + i * 4, sizeof words);
    uint32_t all = ~uint32_t{0};
    for (uint32_t w : words) all &= w;
    if ((all & kAlphaBits) != kAlphaBits) return false;
  }
  for (; i < pixelCount; ++i)
    if (pixels[i * 4 + 3] != 255) return false;
  return true;
}

void dropAlpha(uint8_t const* src, uint8_t* rgb, std::size_t pixelCount) {
  for (std::size_t i = 0; i < pixelCount; ++i, src += 4, rgb += 3) {
    rgb[0] = src[0];
    rgb[1] = src[1];
    rgb[2] = src[2];
  }
}

namespace {

// Drawings are mostly opaque or empty pixels: those are copied whole, four at a time where
// four alike follow each other; only the partly covered ones need the division.
void unpremultiplyFour(uint8_t const* src, uint8_t* dst) {
  uint32_t p[4];
  std::memcpy(p, src, 16);
  uint32_t const all = p[0] & p[1] & p[2] & p[3];
  uint32_t const any = p[0] | p[1] | p[2] | p[3];
  if ((all & kAlphaBits) == kAlphaBits) {
    std::memcpy(dst, src, 16);
  } else if ((any & kAlphaBits) == 0) {
    std::memset(dst, 0, 16);
  } else {
    unpremultiplyPixels(src, dst, 4);
  }
}

}  // namespace

void unpremultiply(uint8_t const* src, uint8_t* dst, std::size_t pixelCount) {
  std::size_t i = 0;
  for (; i + 4 <= pixelCount; i += 4, src += 16, dst += 16) unpremultiplyFour(src, dst);
  unpremultiplyPixels(src, dst, pixelCount - i);
}

bool filterUpUnpremultiplied(uint8_t const* row, uint8_t const* above, uint8_t* straightAbove, uint8_t* filtered,
                             std::size_t pixelCount) {
  // Where the row repeats the row above, nothing is converted (its straight pixels are those
  // above): most of a drawing's rows differ from the row above in a few places only.
  uint64_t anyGroup = 0;
  std::size_t i = 0;
  for (; i + 4 <= pixelCount; i += 4, row += 16, above += 16, straightAbove += 16, filtered += 16) {
    uint64_t r[2], a[2];
    std::memcpy(r, row, 16);
    std::memcpy(a, above, 16);
    if (r[0] == a[0] && r[1] == a[1]) {
      std::memset(filtered, 0, 16);
      continue;
    }
    // In local arrays, so that the difference is one vector operation.
    uint8_t straight[16], before[16], difference[16];
    unpremultiplyFour(row, straight);
    std::memcpy(before, straightAbove, 16);
    for (int k = 0; k < 16; ++k) difference[k] = static_cast<uint8_t>(straight[k] - before[k]);
    std::memcpy(filtered, difference, 16);
    std::memcpy(straightAbove, straight, 16);
    uint64_t d[2];
    std::memcpy(d, difference, 16);
    anyGroup |= d[0] | d[1];
  }
  uint8_t any = anyGroup != 0;
  for (; i < pixelCount; ++i, row += 4, straightAbove += 4, filtered += 4) {
    uint8_t straight[4];
    unpremultiplyPixels(row, straight, 1);
    for (int k = 0; k < 4; ++k) {
      filtered[k] = static_cast<uint8_t>(straight[k] - straightAbove[k]);
      any |= filtered[k];
    }
    std::memcpy(straightAbove, straight, 4);
  }
  return any != 0;
}

bool filterUpWithoutAlpha(uint8_t const* row, uint8_t const* above, uint8_t* filtered, std::size_t pixelCount) {
  uint8_t any = 0;
  for (std::size_t i = 0; i < pixelCount; ++i, row += 4, above += 4, filtered += 3) {
    for (int k = 0; k < 3; ++k) {
      filtered[k] = static_cast<uint8_t>(row[k] - above[k]);
      any |= filtered[k];
    }
  }
  return any != 0;
}

void premultiply(uint8_t* pixels, std::size_t pixelCount) {
  for (std::size_t i = 0; i < pixelCount; ++i, pixels += 4) {
    unsigned a = pixels[3];
    if (a == 255) continue;
    for (int c = 0; c < 3; ++c) pixels[c] = static_cast<uint8_t>((pixels[c] * a + 127) / 255);
  }
}

void compositeOverWhite(uint8_t const* src, uint8_t* rgb, std::size_t pixelCount) {
  // Premultiplied source over white: c + 255 * (1 - a), which never exceeds 255 for valid
  // premultiplied input; clamp anyway for pixels whose colour exceeds their alpha.
  for (std::size_t i = 0; i < pixelCount; ++i, src += 4, rgb += 3) {
    unsigned back = 255u - src[3];
    for (int c = 0; c < 3; ++c) {
      unsigned v = src[c] + back;
      rgb[c] = static_cast<uint8_t>(v > 255 ? 255 : v);
    }
  }
}

void compositeOverWhiteRGBX(uint8_t const* src, uint8_t* rgbx, std::size_t pixelCount) {
  // Each byte gains 255 - alpha, saturated: the colours as compositeOverWhite makes them, and
  // the alpha byte 255. A page is mostly empty or opaque pixels, so four pixels go at once.
  std::size_t i = 0;
#if defined(__SSE2__)
  __m128i const ones = _mm_set1_epi32(-1);
  for (; i + 4 <= pixelCount; i += 4) {
    __m128i const pixels = _mm_loadu_si128(reinterpret_cast<__m128i const*>(src + i * 4));
    __m128i const back = _mm_srli_epi32(_mm_xor_si128(pixels, ones), 24);
    __m128i const spread = _mm_or_si128(_mm_or_si128(back, _mm_slli_epi32(back, 8)),
                                        _mm_or_si128(_mm_slli_epi32(back, 16), _mm_slli_epi32(back, 24)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rgbx + i * 4), _mm_adds_epu8(pixels, spread));
  }
#endif
  for (; i < pixelCount; ++i) {
    unsigned back = 255u - src[i * 4 + 3];
    for (int c = 0; c < 4; ++c) {
      unsigned v = src[i * 4 + c] + back;
      rgbx[i * 4 + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
    }
  }
}

void swapRedAndBlue(uint8_t* pixels, std::size_t pixelCount) {
  for (std::size_t i = 0; i < pixelCount; ++i, pixels += 4) std::swap(pixels[0], pixels[2]);
}

}  // namespace zkplatform::detail
