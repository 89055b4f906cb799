#include "box_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zkplatform::detail {
namespace {

// The library's channel scaling: a colour of 16 bits, premultiplied, taken to its top 8.
std::uint32_t channelOf(double v) { return static_cast<std::uint32_t>(static_cast<std::uint16_t>(v * 65535.0 + 0.5)); }

double unit(float v) { return std::clamp(static_cast<double>(v), 0.0, 1.0); }

#if !defined(__SSE2__)
// Two channels at once (bits 0-7 and 16-23), each times a / 255 as the library's mix rounds.
std::uint32_t scaled2(std::uint32_t x, std::uint32_t a) {
  std::uint32_t const t = (x & 0x00ff00ffu) * a + 0x007f007fu;
  return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}
#endif

std::uint32_t sum2(std::uint32_t a, std::uint32_t b) {  // saturated per channel
  std::uint32_t t = a + b;
  t |= 0x01000100u - ((t >> 8) & 0x00ff00ffu);
  return t & 0x00ff00ffu;
}

// The same scaling as the compositing library rounds it (half up), two channels at once.
std::uint32_t times2(std::uint32_t x, std::uint32_t a) {
  std::uint32_t const t = (x & 0x00ff00ffu) * a + 0x00800080u;
  return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

std::uint32_t times4(std::uint32_t x, std::uint32_t a) { return times2(x, a) | (times2(x >> 8, a) << 8); }

class Composer {
 public:
  Composer(std::uint8_t* pixels, std::size_t stride, SolidPixel const& color)
      : mPixels(pixels), mStride(stride), mColor(color) {}
  // Pixels [from, to) of rows [top, top + rows), each covered by coverage / 255.
  void put(std::int32_t top, std::int32_t rows, std::int32_t from, std::int32_t to, std::uint32_t coverage) const {
    if (coverage == 0 || from >= to) return;
    std::uint32_t const src = mColor.pixel;
    std::int32_t const count = to - from;
    auto const each = [&](auto const& compose) {
      for (std::int32_t y = top; y < top + rows; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(mPixels + std::size_t(y) * mStride) + from;
        for (std::int32_t i = 0; i < count; ++i) row[i] = compose(row[i]);
      }
    };
    if (mColor.opaque && coverage == 255) {
#if defined(__SSE2__)
      __m128i const four = _mm_set1_epi32(static_cast<int>(src));
      for (std::int32_t y = top; y < top + rows; ++y) {
        std::uint8_t* const row = mPixels + std::size_t(y) * mStride + std::size_t(from) * 4;
        std::int32_t i = 0;
        for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + std::size_t(i) * 4), four);
        for (; i < count; ++i) std::memcpy(row + std::size_t(i) * 4, &src, 4);
      }
#else
      each([src](std::uint32_t) { return src; });
#endif
    } else if (mColor.opaque) {
#if defined(__SSE2__)
      mixRun(top, rows, from, count, coverage);
#else
      // The library's mix: the colour's share and the pixel's, each rounded, then added.
      std::uint32_t const a = coverage, na = 255u - a, rb = scaled2(src, a), ag = scaled2(src >> 8, a);
      each([=](std::uint32_t d) { return sum2(scaled2(d, na), rb) | (sum2(scaled2(d >> 8, na), ag) << 8); });
#endif
    } else {
      // The colour, scaled by the coverage, over the pixel.
      std::uint32_t const s = coverage == 255 ? src : times4(src, coverage), na = 255u - (s >> 24),
                          rb = s & 0x00ff00ffu, ag = (s >> 8) & 0x00ff00ffu;
      each([=](std::uint32_t d) { return sum2(times2(d, na), rb) | (sum2(times2(d >> 8, na), ag) << 8); });
    }
  }

  // Pixels [from, from + count) of rows [top, top + rows), pixel i covered by coverage[i] / 255.
  void putEach(std::int32_t top, std::int32_t rows, std::int32_t from, std::uint8_t const* coverage,
               std::int32_t count) const {
#if defined(__SSE2__)
    if (mColor.opaque) {
      if (rows == 1) return mixRow(top, from, coverage, count);
      for (std::int32_t at = 0; at < count; at += 4) mixFour(top, rows, from + at, coverage + at, std::min(4, count - at));
      return;
    }
#endif
    for (std::int32_t i = 0; i < count;) {
      std::int32_t next = i + 1;
      while (next < count && coverage[next] == coverage[i]) ++next;
      put(top, rows, from + i, from + next, coverage[i]);
      i = next;
    }
  }

 private:
#if defined(__SSE2__)
  static __m128i scaled(__m128i x, __m128i by) {
    __m128i const t = _mm_add_epi16(_mm_mullo_epi16(x, by), _mm_set1_epi16(0x7f));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  }

  // The library's mix of an opaque colour over pixels [from, from + count) of rows [top, top +
  // rows), all covered alike, four pixels at a time in 16-bit lanes: both shares rounded as it
  // rounds them, the sum saturated.
  void mixRun(std::int32_t top, std::int32_t rows, std::int32_t from, std::int32_t count, std::uint32_t coverage) const {
    __m128i const zero = _mm_setzero_si128();
    __m128i const a = _mm_set1_epi16(static_cast<short>(coverage)), na = _mm_set1_epi16(static_cast<short>(255 - coverage));
    __m128i const share = scaled(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(mColor.pixel)), zero), a);
    std::int32_t y = top;
    if (count <= 2) y = twoRowsAtOnce(top, rows, from, count, na, share);
    for (; y < top + rows; ++y) {
      std::uint8_t* const row = mPixels + std::size_t(y) * mStride + std::size_t(from) * 4;
      for (std::int32_t at = 0; at < count; at += 4) {
        std::int32_t const n = std::min(4, count - at);
        __m128i const d = load(row + std::size_t(at) * 4, n);
        __m128i const low = _mm_add_epi16(scaled(_mm_unpacklo_epi8(d, zero), na), share);
        __m128i const high = _mm_add_epi16(scaled(_mm_unpackhi_epi8(d, zero), na), share);
        store(row + std::size_t(at) * 4, n, _mm_packus_epi16(low, high));
      }
    }
  }

  // The library's mix of an opaque colour over up to four pixels a row at once, in 16-bit lanes:
  // both shares rounded as it rounds them, the sum saturated.
  void mixFour(std::int32_t top, std::int32_t rows, std::int32_t from, std::uint8_t const* coverage,
               std::int32_t count) const {
    // Each pixel's coverage in the four 16-bit lanes of its channels, none past count.
    // Four at once by one load: bytes stored one by one and read back as a word wait for the stores to leave.
    std::int32_t packed = 0;
    if (count == 4)
      std::memcpy(&packed, coverage, 4);
    else
      std::memcpy(&packed, coverage, std::size_t(count));
    __m128i const full = _mm_set1_epi16(255), zero = _mm_setzero_si128();
    __m128i spread = _mm_cvtsi32_si128(packed);
    spread = _mm_unpacklo_epi8(spread, spread);
    spread = _mm_unpacklo_epi16(spread, spread);
    __m128i const aLow = _mm_unpacklo_epi8(spread, zero), aHigh = _mm_unpackhi_epi8(spread, zero);
    __m128i const naLow = _mm_sub_epi16(full, aLow), naHigh = _mm_sub_epi16(full, aHigh);
    __m128i const src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(mColor.pixel)), zero);
    __m128i const sLow = scaled(src, aLow), sHigh = scaled(src, aHigh);
    std::int32_t y = top;
    if (count <= 2) y = twoRowsAtOnce(top, rows, from, count, naLow, sLow);
    for (; y < top + rows; ++y) {
      std::uint8_t* const at = mPixels + std::size_t(y) * mStride + std::size_t(from) * 4;
      __m128i const d = load(at, count);
      __m128i const low = _mm_add_epi16(scaled(_mm_unpacklo_epi8(d, zero), naLow), sLow);
      __m128i const high = _mm_add_epi16(scaled(_mm_unpackhi_epi8(d, zero), naHigh), sHigh);
      __m128i const mixed = _mm_packus_epi16(low, high);
      store(at, count, mixed);
    }
  }

  // mixFour's mix of one row's pixels, four at a time, the colour's lanes made once; four pixels covered by none are
  // left as they are, as the mix leaves them (a channel's share of 255 rounds back to the channel, the colour's of
  // none to nothing).
  void mixRow(std::int32_t y, std::int32_t from, std::uint8_t const* coverage, std::int32_t count) const {
    __m128i const full = _mm_set1_epi16(255), zero = _mm_setzero_si128();
    __m128i const src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(mColor.pixel)), zero);
    std::uint8_t* at = mPixels + std::size_t(y) * mStride + std::size_t(from) * 4;
    for (std::int32_t i = 0; i < count; i += 4, at += 16) {
      std::int32_t const n = std::min(4, count - i);
      std::uint32_t packed = coverage[i];
      if (n == 4) {
        std::memcpy(&packed, coverage + i, 4);
      } else {
        if (n > 1) packed |= std::uint32_t(coverage[i + 1]) << 8;
        if (n > 2) packed |= std::uint32_t(coverage[i + 2]) << 16;
      }
      if (packed == 0) continue;
      __m128i spread = _mm_cvtsi32_si128(static_cast<int>(packed));
      spread = _mm_unpacklo_epi8(spread, spread);
      spread = _mm_unpacklo_epi16(spread, spread);
      __m128i const aLow = _mm_unpacklo_epi8(spread, zero), aHigh = _mm_unpackhi_epi8(spread, zero);
      __m128i const d = load(at, n);
      __m128i const low = _mm_add_epi16(scaled(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, aLow)), scaled(src, aLow));
      __m128i const high =
          _mm_add_epi16(scaled(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, aHigh)), scaled(src, aHigh));
      store(at, n, _mm_packus_epi16(low, high));
    }
  }

  // Exactly count pixels (1 to 4) read and written: the next ones may be another band's.
  static __m128i load(std::uint8_t const* at, std::int32_t count) {
    auto const word = [](std::uint8_t const* p) {
      std::int32_t w;
      std::memcpy(&w, p, 4);
      return _mm_cvtsi32_si128(w);
    };
    switch (count) {
      case 1:
        return word(at);
      case 2:
        return _mm_loadl_epi64(reinterpret_cast<__m128i const*>(at));
      case 3:
        return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<__m128i const*>(at)), word(at + 8));
      default:
        return _mm_loadu_si128(reinterpret_cast<__m128i const*>(at));
    }
  }
  // The mix of one or two pixels a row (a bar's outline or fill, mostly) two rows at a time, the
  // upper row's pixels in the low half of the lanes, the lower row's in the high half (two pixels
  // two such pairs of rows at a time), or one pixel four rows at a time, a row's pixel in each
  // quarter; na and share: the pixels' and the
  // colour's shares of two pixels. The row after the last rows so mixed.
  std::int32_t twoRowsAtOnce(std::int32_t top, std::int32_t rows, std::int32_t from, std::int32_t count, __m128i na,
                             __m128i share) const {
    __m128i const zero = _mm_setzero_si128();
    std::int32_t y = top;
    if (count == 1) {
      __m128i const na1 = _mm_unpacklo_epi64(na, na), share1 = _mm_unpacklo_epi64(share, share);
      for (; y + 3 < top + rows; y += 4) {
        std::uint8_t* const at = mPixels + std::size_t(y) * mStride + std::size_t(from) * 4;
        __m128i const d = _mm_unpacklo_epi64(_mm_unpacklo_epi32(load(at, 1), load(at + mStride, 1)),
                                             _mm_unpacklo_epi32(load(at + 2 * mStride, 1), load(at + 3 * mStride, 1)));
        __m128i const upper = _mm_add_epi16(scaled(_mm_unpacklo_epi8(d, zero), na1), share1);
        __m128i const lower = _mm_add_epi16(scaled(_mm_unpackhi_epi8(d, zero), na1), share1);
        __m128i const mixed = _mm_packus_epi16(upper, lower);
        for (int i = 0; i < 4; ++i) {
          std::int32_t const value = _mm_cvtsi128_si32(i == 0 ? mixed : i == 1 ? _mm_srli_si128(mixed, 4)
                                                             : i == 2 ? _mm_srli_si128(mixed, 8)
                                                                      : _mm_srli_si128(mixed, 12));
          std::memcpy(at + std::size_t(i) * mStride, &value, 4);
        }
      }
    }
    if (count == 2)
      // Two pixels four rows at a time, as two pairs of rows.
      for (; y + 3 < top + rows; y += 4) {
        std::uint8_t* const at = mPixels + std::size_t(y) * mStride + std::size_t(from) * 4;
        std::uint8_t* const below = at + 2 * mStride;
        __m128i const d = _mm_unpacklo_epi64(load(at, 2), load(at + mStride, 2));
        __m128i const e = _mm_unpacklo_epi64(load(below, 2), load(below + mStride, 2));
        __m128i const mixed = _mm_packus_epi16(_mm_add_epi16(scaled(_mm_unpacklo_epi8(d, zero), na), share),
                                               _mm_add_epi16(scaled(_mm_unpackhi_epi8(d, zero), na), share));
        __m128i const mixedBelow =
            _mm_packus_epi16(_mm_add_epi16(scaled(_mm_unpacklo_epi8(e, zero), na), share),
                             _mm_add_epi16(scaled(_mm_unpackhi_epi8(e, zero), na), share));
        store(at, 2, mixed);
        store(at + mStride, 2, _mm_srli_si128(mixed, 8));
        store(below, 2, mixedBelow);
        store(below + mStride, 2, _mm_srli_si128(mixedBelow, 8));
      }
    for (; y + 1 < top + rows; y += 2) {
      std::uint8_t* const at = mPixels + std::size_t(y) * mStride + std::size_t(from) * 4;
      __m128i const d = _mm_unpacklo_epi64(load(at, count), load(at + mStride, count));
      __m128i const upper = _mm_add_epi16(scaled(_mm_unpacklo_epi8(d, zero), na), share);
      __m128i const lower = _mm_add_epi16(scaled(_mm_unpackhi_epi8(d, zero), na), share);
      __m128i const mixed = _mm_packus_epi16(upper, lower);
      store(at, count, mixed);
      store(at + mStride, count, _mm_srli_si128(mixed, 8));
    }
    return y;
  }
  static void store(std::uint8_t* at, std::int32_t count, __m128i v) {
    auto const word = [](std::uint8_t* p, __m128i w) {
      std::int32_t const value = _mm_cvtsi128_si32(w);
      std::memcpy(p, &value, 4);
    };
    switch (count) {
      case 1:
        word(at, v);
        break;
      case 2:
        _mm_storel_epi64(reinterpret_cast<__m128i*>(at), v);
        break;
      case 3:
        _mm_storel_epi64(reinterpret_cast<__m128i*>(at), v);
        word(at + 8, _mm_srli_si128(v, 8));
        break;
      default:
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v);
    }
  }
#endif

  std::uint8_t* mPixels;
  std::size_t mStride;
  SolidPixel mColor;
};

// One run of rows, each covered by `cover` / 256 of its height, across the box's columns.
void boxRows(Composer const& out, std::int32_t top, std::int32_t rows, std::uint32_t cover, std::int32_t left,
             std::int32_t right) {
  std::int32_t x1 = left >> 8;
  std::int32_t const x2 = right >> 8;
  if (x2 > x1) {
    if ((left & 255) != 0) {
      out.put(top, rows, x1, x1 + 1, cover * (256u - std::uint32_t(left & 255)) >> 8);
      ++x1;
    }
    out.put(top, rows, x1, x2, cover - (cover >> 8));
    if ((right & 255) != 0) out.put(top, rows, x2, x2 + 1, cover * std::uint32_t(right & 255) >> 8);
  } else {
    out.put(top, rows, x2, x2 + 1, cover * std::uint32_t(right - left) >> 8);
  }
}

// The outline as the library's stroker gives it: two contours of points, one each side of the
// path, edges between consecutive points, the level ones left out.
struct Point {
  std::int32_t x, y;
};
struct Edge {
  Point top, bottom;  // top.y < bottom.y
  int dir;
  std::int32_t gridTop, gridBottom;  // in fifteenths of a row, as sampled
};

// A distance in device pixels to 24.8 fixed point, rounded to the nearest (ties to even).
std::int32_t fixedOf(double v) { return static_cast<std::int32_t>(std::nearbyint(v * 256.0)); }

// Rows are sampled 15 times each, at the middle of each fifteenth.
std::int32_t gridRow(std::int32_t fixedY) {
  return static_cast<std::int32_t>((std::int64_t(15) * fixedY + 128) >> 8);
}

// At most two points a corner and two to begin with, on each side: edges between them.
constexpr int kMostPoints = 14, kMostEdges = 2 * kMostPoints;

struct Outline {
  Edge edges[kMostEdges];
  int count = 0;
  void contour(Point const* points, int n, int dir) {
    for (int i = 1; i < n; ++i) {
      Point a = points[i - 1], b = points[i];
      int d = dir;
      if (a.y == b.y) continue;
      if (a.y > b.y) std::swap(a, b), d = -d;
      Edge const e{a, b, d, gridRow(a.y), gridRow(b.y)};
      if (e.gridBottom > e.gridTop) edges[count++] = e;
    }
  }
};

// An edge's column at a sample row, in 1/256 pixel, as the library steps it.
std::int32_t sampleColumn(Edge const& e, std::int32_t row) {
  if (e.top.x == e.bottom.x) return e.top.x;
  std::int64_t const ex = std::int64_t(e.bottom.x - e.top.x) * 256;
  std::int64_t const ey = std::int64_t(e.bottom.y - e.top.y) * 15 * 512;
  std::int64_t const t = ((std::int64_t(2) * row + 1) << 8) - std::int64_t(e.top.y) * 30;
  std::int64_t const n = t * ex;
  std::int64_t quo = n / ey, rem = n % ey;
  if (rem < 0) --quo, rem += ey;
  return static_cast<std::int32_t>(quo + e.top.x + (rem >= ey / 2 ? 1 : 0));
}

// The covered intervals of one sample row (non-zero winding) among the edges given, every one
// of which crosses it, added to the pixels' areas (each pixel's share in 1/256, twice, times
// weight, from pixel `first` on): the pixels at an interval's ends in `area`, those between as
// a run starting and ending in `run`, which the row adds up once.
void sampleRow(Edge const* const* edges, int count, std::int32_t row, std::int32_t* area, std::int32_t* run,
               std::int32_t first, int weight) {
  struct Crossing {
    std::int32_t x;
    int dir;
  } crossings[kMostEdges];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    Edge const& e = *edges[i];
    Crossing const c{sampleColumn(e, row), e.dir};
    int at = n++;
    for (; at > 0 && crossings[at - 1].x > c.x; --at) crossings[at] = crossings[at - 1];
    crossings[at] = c;
  }
  int winding = 0;
  for (int i = 0; i + 1 < n; ++i) {
    winding += crossings[i].dir;
    if (winding == 0) continue;
    std::int32_t const a = crossings[i].x, b = crossings[i + 1].x;
    if (a >= b) continue;
    std::int32_t const from = a >> 8, to = b >> 8;
    if (from == to) {
      area[from - first] += 2 * weight * (b - a);
      continue;
    }
    // The pixels between the two ends wholly, as a run that the row's sum spreads.
    area[from - first] += 2 * weight * ((from + 1) * 256 - a);
    run[from + 1 - first] += 2 * weight * 256;
    run[to - first] -= 2 * weight * 256;
    area[to - first] += 2 * weight * (b - to * 256);
  }
}

}  // namespace

SolidPixel solidPixel(std::array<float, 4> const& rgba) {
  double const alpha = unit(rgba[3]);
  std::uint32_t const a = channelOf(alpha), r = channelOf(unit(rgba[0]) * alpha), g = channelOf(unit(rgba[1]) * alpha),
                      b = channelOf(unit(rgba[2]) * alpha);
  SolidPixel out;
  out.pixel = (a >> 8) << 24 | (r >> 8) << 16 | (g & 0xff00u) | (b >> 8);
  out.opaque = a >= 0xff00u;
  out.clear = a < 0x0100u;
  return out;
}

void putCoverage(std::uint8_t* pixels, std::size_t stride, std::int32_t row, std::int32_t from,
                 std::uint8_t const* coverage, std::int32_t count, SolidPixel const& color) {
  if (color.clear || count <= 0) return;
  Composer(pixels, stride, color).putEach(row, 1, from, coverage, count);
}

void fillBox(std::uint8_t* pixels, std::size_t stride, std::int32_t left, std::int32_t top, std::int32_t right,
             std::int32_t bottom, PixelArea const& within, SolidPixel const& color) {
  if (color.clear) return;
  left = std::max(left, within.left * 256);
  top = std::max(top, within.top * 256);
  right = std::min(right, within.right * 256);
  bottom = std::min(bottom, within.bottom * 256);
  if (right <= left || bottom <= top) return;
  Composer const out(pixels, stride, color);
  std::int32_t y1 = top >> 8;
  std::int32_t const y2 = bottom >> 8;
  if (y2 > y1) {
    if ((top & 255) != 0) {
      boxRows(out, y1, 1, 256u - std::uint32_t(top & 255), left, right);
      ++y1;
    }
    if (y2 > y1) boxRows(out, y1, y2 - y1, 256, left, right);
    if ((bottom & 255) != 0) boxRows(out, y2, 1, std::uint32_t(bottom & 255), left, right);
  } else {
    boxRows(out, y1, 1, std::uint32_t(bottom - top), left, right);
  }
}

}  // namespace zkplatform::detail

namespace zkplatform::detail {

bool strokeBevelledBox(std::uint8_t* pixels, std::size_t stride, std::int32_t const* x, std::int32_t const* y,
                       int corners, double width, double xx, double yy, bool squareCaps, PixelArea const& page,
                       PixelArea const& within, SolidPixel const& color) {
  // Each side's offset to its left (in the path's direction, as the library turns it), and the
  // faces at its two ends.
  double const half = width / 2.0;
  bool const positive = xx * yy >= 0.0;
  struct Face {
    Point point, ccw, cw;
    std::int32_t dx, dy;
  };
  Face start[4], end[4];
  if (corners != 2 && corners != 4) return false;
  for (int i = 0; i < corners; ++i) {
    int const j = (i + 1) % corners;
    std::int32_t const dx = x[j] - x[i], dy = y[j] - y[i];
    if ((dx == 0) == (dy == 0)) return false;  // a side of no length, or not level or upright
    // The user space's unit slope: only the signs survive the inverse scales.
    double const ux = dx == 0 ? 0.0 : ((dx > 0) == (xx > 0) ? 1.0 : -1.0);
    double const uy = dy == 0 ? 0.0 : ((dy > 0) == (yy > 0) ? 1.0 : -1.0);
    double const fx = positive ? -uy * half : uy * half, fy = positive ? ux * half : -ux * half;
    Point const o{fixedOf(xx * fx), fixedOf(yy * fy)};
    if (o.x == 0 && o.y == 0) return false;  // thinner than the library's units: its joins differ
    Point const p{x[i], y[i]};
    start[i] = {p, {p.x + o.x, p.y + o.y}, {p.x - o.x, p.y - o.y}, dx, dy};
    end[i] = {{x[j], y[j]}, {start[i].ccw.x + dx, start[i].ccw.y + dy}, {start[i].cw.x + dx, start[i].cw.y + dy}, dx, dy};
  }
  // As the library compares the slopes: perpendicular sides never alike, and a line back along
  // itself (a box of no width or height) turning counter-clockwise.
  auto const turnsClockwise = [](Face const& in, Face const& out) {
    std::int64_t const a = std::int64_t(in.dy) * out.dx, b = std::int64_t(out.dy) * in.dx;
    return a < b;
  };
  struct Side {
    Point points[kMostPoints];
    int count = 0;
    void add(Point p) { points[count++] = p; }
  } cw, ccw;
  cw.add(start[0].cw), cw.add(end[0].cw), ccw.add(start[0].ccw), ccw.add(end[0].ccw);
  for (int i = 1; i <= corners; ++i) {
    Face const& in = end[i - 1];
    Face const& out = start[i % corners];
    bool const clockwise = turnsClockwise(in, out);
    Side& outer = clockwise ? cw : ccw;
    Side& inner = clockwise ? ccw : cw;
    outer.add(clockwise ? out.cw : out.ccw);
    inner.add(in.point);
    inner.add(clockwise ? out.ccw : out.cw);
    if (i < corners) {
      cw.add(end[i].cw);
      ccw.add(end[i].ccw);
    }
  }
  // The box the library reckons the stroke to reach, in whole pixels: the path's corners and as
  // far past them as the caps could reach under the transform's scales, but for a transform of
  // determinant 1 or -1 (within 1/256) as far as in user space, which under scales other than 1
  // can be short of the outline. The library draws only the pixels within it, each as it would
  // have drawn it (the outline's edges are not cut there, unlike at the page's and clip's edges).
  std::int32_t minX = x[0], maxX = x[0], minY = y[0], maxY = y[0];
  for (int i = 1; i < corners; ++i) {
    minX = std::min(minX, x[i]), maxX = std::max(maxX, x[i]);
    minY = std::min(minY, y[i]), maxY = std::max(maxY, y[i]);
  }
  double const reach = (squareCaps ? M_SQRT1_2 : 0.5) * width;
  double const determinant = xx * yy;
  bool const unitArea = std::fabs(determinant * determinant - 1.0) < 1.0 / 256.0;
  std::int32_t const reachX = fixedOf(unitArea ? reach : reach * std::fabs(xx));
  std::int32_t const reachY = fixedOf(unitArea ? reach : reach * std::fabs(yy));
  PixelArea const reckoned{(minX - reachX) >> 8, (minY - reachY) >> 8, (maxX + reachX + 255) >> 8,
                           (maxY + reachY + 255) >> 8};
  PixelArea const limits{std::max(page.left, reckoned.left), std::max(page.top, reckoned.top),
                         std::min(page.right, reckoned.right), std::min(page.bottom, reckoned.bottom)};
  Outline outline;
  outline.contour(cw.points, cw.count, 1);
  outline.contour(ccw.points, ccw.count, -1);
  Edge const* const edges = outline.edges;
  int const edgeCount = outline.count;
  if (edgeCount == 0) return true;
  // The library cuts an edge's slanted part where the page or its clip cuts it, moving it; and it samples
  // a slanted edge as this does only within rows it does not cover from top to bottom.
  std::int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
  for (Edge const& e : std::span(edges, std::size_t(edgeCount))) {
    left = std::min({left, e.top.x, e.bottom.x});
    right = std::max({right, e.top.x, e.bottom.x});
    top = std::min(top, e.gridTop);
    bottom = std::max(bottom, e.gridBottom);
    if (e.top.x != e.bottom.x &&
        (e.gridBottom - e.gridTop >= 15 || std::min(e.top.x, e.bottom.x) < page.left * 256 ||
         std::max(e.top.x, e.bottom.x) > page.right * 256))
      return false;
  }
  if (color.clear) return true;
  PixelArea const area{std::max(within.left, limits.left), std::max(within.top, limits.top),
                       std::min(within.right, limits.right), std::min(within.bottom, limits.bottom)};
  std::int32_t const firstPixel = left >> 8, lastPixel = (right - 1) >> 8;
  std::int32_t const firstRow = std::max(top / 15, area.top), endRow = std::min((bottom + 14) / 15, area.bottom);
  std::int32_t const from = std::max(firstPixel, area.left), to = std::min(lastPixel + 1, area.right);
  if (firstRow >= endRow || from >= to) return true;
  Composer const out(pixels, stride, color);
  // A bar's outline is a few pixels wide; a frame's is the picture's.
  std::size_t const span = std::size_t(lastPixel - firstPixel + 1);
  constexpr std::size_t kHere = 64;
  std::int32_t areasHere[kHere + 1], runsHere[kHere + 1];
  std::uint8_t alphasHere[kHere];
  std::vector<std::int32_t> areasElsewhere, runsElsewhere;
  std::vector<std::uint8_t> alphasElsewhere;
  if (span > kHere) areasElsewhere.resize(span + 1), runsElsewhere.resize(span + 1), alphasElsewhere.resize(span);
  std::int32_t* const areas = span > kHere ? areasElsewhere.data() : areasHere;
  std::int32_t* const runs = span > kHere ? runsElsewhere.data() : runsHere;
  std::uint8_t* const alphas = span > kHere ? alphasElsewhere.data() : alphasHere;
  // Where a sample row's edges start or end.
  std::int32_t changes[2 * kMostEdges];
  int changeCount = 0;
  // Few, and most of them alike (a bar's edges start and end at a handful of sample rows):
  // kept in order as they are added, each once.
  auto const addChange = [&](std::int32_t c) {
    int at = changeCount;
    while (at > 0 && changes[at - 1] > c) --at;
    if (at > 0 && changes[at - 1] == c) return;
    for (int i = changeCount; i > at; --i) changes[i] = changes[i - 1];
    changes[at] = c;
    ++changeCount;
  };
  for (int i = 0; i < edgeCount; ++i) addChange(edges[i].gridTop), addChange(edges[i].gridBottom);
  Edge const* active[kMostEdges];
  auto const compose = [&](std::int32_t row, std::int32_t rows) {
    for (std::int32_t i = 0, whole = 0; i < std::int32_t(span); ++i) {
      whole += runs[i];
      areas[i] += whole;
    }
    // Left and right, the pixels no sample row covers stay as they are.
    std::int32_t first = from, end = to;
    while (first < end && areas[first - firstPixel] == 0) ++first;
    while (end > first && areas[end - 1 - firstPixel] == 0) --end;
    for (std::int32_t x = first; x < end; ++x) {
      std::int32_t const c = areas[x - firstPixel];
      alphas[x - first] = static_cast<std::uint8_t>(std::uint32_t(c + (c << 4) + 256) >> 9);
    }
    // A pixel of no coverage stays as it is: only the runs between them are composed (an
    // outline's sides, not the rows of pixels inside it).
    for (std::int32_t x = first; x < end;) {
      std::int32_t run = x;
      while (run < end && alphas[run - first] != 0) ++run;
      if (run > x) out.putEach(row, rows, x, alphas + (x - first), run - x);
      x = run + 1;
    }
  };
  for (std::int32_t row = firstRow; row < endRow;) {
    std::int32_t const sample = row * 15;
    // The next change at or after this row's first sample.
    std::int32_t const* const next = std::lower_bound(changes, changes + changeCount, sample + 1);
    int activeCount = 0;
    bool slanted = false;  // an edge among them not upright
    for (int i = 0; i < edgeCount; ++i) {
      Edge const& e = edges[i];
      if (e.gridTop >= sample + 15 || sample >= e.gridBottom) continue;
      active[activeCount++] = &e;
      slanted = slanted || e.top.x != e.bottom.x;
    }
    std::fill(areas, areas + span + 1, 0);
    std::fill(runs, runs + span + 1, 0);
    if (!slanted && (next == changes + changeCount || *next >= sample + 15)) {
      // Every sample of the row alike, and of the rows after it up to the next change: every
      // edge of the row crosses its first sample.
      std::int32_t const rows = std::max(std::min(endRow, next == changes + changeCount ? endRow : *next / 15) - row, 1);
      sampleRow(active, activeCount, sample, areas, runs, firstPixel, 15);
      compose(row, rows);
      row += rows;
    } else {
      // The row's samples by runs between the edges' starts and ends, one at a time where a
      // slanted edge is among them. No edge starts or ends inside a run: the edges it crosses
      // are those its first sample crosses.
      std::int32_t const* change = next;
      for (std::int32_t k = sample; k < sample + 15;) {
        while (change != changes + changeCount && *change <= k) ++change;
        std::int32_t const until = std::min(sample + 15, change == changes + changeCount ? sample + 15 : *change);
        Edge const* crossed[kMostEdges];
        int crossedCount = 0;
        bool slantedHere = false;
        for (int i = 0; i < activeCount; ++i) {
          Edge const& e = *active[i];
          if (e.gridTop > k || k >= e.gridBottom) continue;
          crossed[crossedCount++] = &e;
          slantedHere = slantedHere || e.top.x != e.bottom.x;
        }
        if (slantedHere)
          for (; k < until; ++k) sampleRow(crossed, crossedCount, k, areas, runs, firstPixel, 1);
        else if (crossedCount > 0)
          sampleRow(crossed, crossedCount, k, areas, runs, firstPixel, until - k);
        k = until;
      }
      compose(row, 1);
      ++row;
    }
  }
  return true;
}

bool levelLineHalfWidths(double width, double xx, double yy, std::int32_t& halfX, std::int32_t& halfY) {
  if (!(width > 0.0)) return false;
  halfX = fixedOf(std::fabs(xx) * width / 2.0), halfY = fixedOf(std::fabs(yy) * width / 2.0);
  return halfX > 0 && halfY > 0 && halfX <= (1 << 28) && halfY <= (1 << 28);
}

bool levelLineBox(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by, std::int32_t halfX,
                  std::int32_t halfY, bool squareCaps, LineBox& box) {
  if ((ax == bx) == (ay == by)) return false;  // of no length, or slanted
  for (std::int32_t v : {ax, ay, bx, by})
    if (v < -(1 << 28) || v > (1 << 28)) return false;
  if (ay == by) {
    std::int32_t const cap = squareCaps ? halfX : 0;
    box = {std::min(ax, bx) - cap, ay - halfY, std::max(ax, bx) + cap, ay + halfY};
  } else {
    std::int32_t const cap = squareCaps ? halfY : 0;
    box = {ax - halfX, std::min(ay, by) - cap, ax + halfX, std::max(ay, by) + cap};
  }
  return true;
}

bool levelLineBoxes(std::int32_t const* x, std::int32_t const* y, int lines, double width, double xx, double yy,
                    bool squareCaps, LineBox* boxes) {
  std::int32_t halfX = 0, halfY = 0;
  if (lines <= 0 || lines > kMostLevelLines || !levelLineHalfWidths(width, xx, yy, halfX, halfY)) return false;
  for (int i = 0; i < lines; ++i) {
    LineBox& b = boxes[i];
    if (!levelLineBox(x[2 * i], y[2 * i], x[2 * i + 1], y[2 * i + 1], halfX, halfY, squareCaps, b)) return false;
    // The pixels each box touches, against those of the boxes before it.
    for (int k = 0; k < i; ++k) {
      LineBox const& o = boxes[k];
      bool const apart = (b.right + 255) >> 8 <= o.left >> 8 || (o.right + 255) >> 8 <= b.left >> 8 ||
                         (b.bottom + 255) >> 8 <= o.top >> 8 || (o.bottom + 255) >> 8 <= b.top >> 8;
      if (!apart) return false;
    }
  }
  return true;
}

bool strokeLevelLines(std::uint8_t* pixels, std::size_t stride, std::int32_t const* x, std::int32_t const* y,
                      int lines, double width, double xx, double yy, bool squareCaps, PixelArea const& within,
                      SolidPixel const& color) {
  LineBox boxes[kMostLevelLines];
  if (!levelLineBoxes(x, y, lines, width, xx, yy, squareCaps, boxes)) return false;
  for (int i = 0; i < lines; ++i)
    fillBox(pixels, stride, boxes[i].left, boxes[i].top, boxes[i].right, boxes[i].bottom, within, color);
  return true;
}

}  // namespace zkplatform::detail

namespace zkplatform::detail {
namespace {

// The outline of slanted lines as the library's scan converter steps it, row by row: its edges in a list ordered by
// where each crosses the current sample row (as it orders and reorders them, ties included), the rows computed
// from each edge's ends where no edge starts, ends or passes another in them and sampled fifteen times elsewhere,
// each pixel's coverage gathered as the converter gathers it.
class SlantedOutline {
 public:
  static constexpr int kMostEdges = 4 * kMostSlantedLines;

  // An edge from a (above) to b, cut to the sample rows [firstRow, endRow) * 15.
  void add(Point a, Point b, int dir, std::int32_t firstRow, std::int32_t endRow) {
    std::int32_t const top = std::max(gridRow(a.y), firstRow * 15);
    std::int32_t const bottom = std::min(gridRow(b.y), endRow * 15);
    if (bottom <= top) return;
    Edge& e = mEdges[mCount++];
    e.top = top;
    e.height = bottom - top;
    e.dir = dir;
    std::int64_t const ex = std::int64_t(b.x - a.x) * 256, dy = std::int64_t(b.y - a.y) * 15 * 512;
    e.dy = std::int32_t(dy);
    e.half = std::int32_t(dy / 2);
    e.step = {std::int32_t(ex * 512 / dy), std::int32_t(ex * 512 % dy)};
    std::int64_t const t = ((std::int64_t(2) * top + 1) << 8) - std::int64_t(a.y) * 30;
    e.x = {std::int32_t(t * ex / dy + a.x), std::int32_t(t * ex % dy)};
    carry(e.x, e.dy);
    e.row = e.height >= 15 ? Step{std::int32_t(ex * 7680 / dy), std::int32_t(ex * 7680 % dy)} : Step{0, 0};
    e.cell = cellOf(e.x, e.half);
  }

  // The coverage of every row, handed to put(row, uncovered, heights): each pixel's cell (the area left of the
  // edges in it and the height they cover, in the converter's units) from pixel `first` on, `span` of them
  // (1 to kMostSpan).
  template <typename Put>
  void convert(std::int32_t first, std::int32_t span, Put const& put) {
    if (mCount == 0) return;
    std::int16_t uncovered[kMostSpan], height[kMostSpan];
    mFirst = first;
    mSpan = span;
    mUncovered = uncovered;
    mHeight = height;
    mNext[kHead] = kTail, mPrev[kTail] = kHead;
    mCells[kHead] = INT32_MIN, mCells[kTail] = INT32_MAX;
    for (int i = 0; i < mCount; ++i) mCells[i] = mEdges[i].cell;
    bool waiting[kMostEdges];
    for (bool& each : waiting) each = true;
    int left = mCount;
    std::int32_t row = INT32_MAX;
    for (int i = 0; i < mCount; ++i) row = std::min(row, mEdges[i].top / 15);
    while (left > 0 || mNext[kHead] != kTail) {
      // The edges starting in this row by their first sample row, each group in the order they were added.
      int group[15][kMostEdges], groupCount[15] = {}, lastSub = 0;
      for (int i = 0; i < mCount; ++i) {
        if (!waiting[i] || mEdges[i].top / 15 != row) continue;
        waiting[i] = false, --left;
        int const sub = mEdges[i].top - row * 15;
        group[sub][groupCount[sub]++] = i;
        lastSub = std::max(lastSub, sub);
        mMinHeight = std::min(mMinHeight, mEdges[i].height);
      }
      // Edges starting at the row's first sample only still let it be computed whole.
      bool whole = false;
      if (lastSub == 0) {
        if (groupCount[0] != 0) activate(group[0], groupCount[0]), groupCount[0] = 0;
        if (mNext[kHead] == kTail) {
          mMinHeight = INT32_MAX;
          std::int32_t next = INT32_MAX;
          for (int i = 0; i < mCount; ++i)
            if (waiting[i]) next = std::min(next, mEdges[i].top / 15);
          row = next;
          continue;
        }
        whole = fullRowAllowed();
      }
      std::fill(uncovered, uncovered + span, std::int16_t(0));
      std::fill(height, height + span, std::int16_t(0));
      if (whole) {
        fullRow();
      } else {
        for (int sub = 0; sub < 15; ++sub) {
          if (groupCount[sub] != 0) activate(group[sub], groupCount[sub]);
          sampleRow();
        }
      }
      put(row, uncovered, height);
      mMinHeight -= 15;
      ++row;
    }
  }

  static constexpr std::int32_t kMostSpan = 256;

 private:
  // In 32 bits: the lines' lengths are limited so that a step's remainder and dy stay below 2^28.
  struct Step {
    std::int32_t quo, rem;
  };
  struct Edge {
    std::int32_t top, height;
    int dir;
    std::int32_t dy, half;  // half: dy / 2, where x rounds up to the next unit
    Step x, step, row;
    std::int32_t cell;
  };
  static constexpr int kHead = kMostEdges, kTail = kMostEdges + 1;

  static std::int32_t cellOf(Step const& x, std::int32_t half) { return x.quo + (x.rem >= half ? 1 : 0); }
  // The remainder brought back within [0, dy), by one unit at most.
  static void carry(Step& x, std::int32_t dy) {
    if (x.rem < 0) {
      --x.quo, x.rem += dy;
    } else if (x.rem >= dy) {
      ++x.quo, x.rem -= dy;
    }
  }
  static Step added(Step x, Step const& by, std::int32_t dy) {
    x.quo += by.quo, x.rem += by.rem;
    carry(x, dy);
    return x;
  }
  void advance(int i, Step const& by) {
    Edge& e = mEdges[i];
    e.x = added(e.x, by, e.dy);
    mCells[i] = e.cell = cellOf(e.x, e.half);
  }
  void unlink(int i) {
    mNext[mPrev[i]] = mNext[i];
    mPrev[mNext[i]] = mPrev[i];
  }

  // Merges sorted runs as the converter does: from one while its next is no further than the other's first, then
  // from the other likewise.
  int merge(int const* a, int na, int const* b, int nb, int* out) const {
    int i = 0, j = 0, n = 0;
    bool fromA = mCells[a[0]] <= mCells[b[0]];
    while (true) {
      if (fromA) {
        while (i < na && mCells[a[i]] <= mCells[b[j]]) out[n++] = a[i++];
        if (i == na) break;
      } else {
        while (j < nb && mCells[b[j]] <= mCells[a[i]]) out[n++] = b[j++];
        if (j == nb) break;
      }
      fromA = !fromA;
    }
    while (i < na) out[n++] = a[i++];
    while (j < nb) out[n++] = b[j++];
    return n;
  }
  // The converter's sort of a new group: pairs, then runs of two, four, ... merged in.
  int sortFrom(int const* list, int count, int at, unsigned level, int* out, int& n) const {
    if (at + 1 >= count) {
      out[0] = list[at];
      n = 1;
      return count;
    }
    int const a = list[at], b = list[at + 1];
    if (mCells[a] <= mCells[b]) out[0] = a, out[1] = b;
    else out[0] = b, out[1] = a;
    n = 2;
    at += 2;
    for (unsigned i = 0; i < level && at < count; ++i) {
      int other[kMostEdges], merged[kMostEdges], m = 0;
      at = sortFrom(list, count, at, i, other, m);
      n = merge(out, n, other, m, merged);
      std::copy(merged, merged + n, out);
    }
    return at;
  }
  void activate(int const* group, int count) {
    int sorted[kMostEdges], n = 0, active[kMostEdges], na = 0, merged[2 * kMostEdges];
    sortFrom(group, count, 0, ~0u, sorted, n);
    for (int i = mNext[kHead]; i != kTail; i = mNext[i]) active[na++] = i;
    int const total = na == 0 ? (std::copy(sorted, sorted + n, merged), n) : merge(active, na, sorted, n, merged);
    int at = kHead;
    for (int k = 0; k < total; ++k) mNext[at] = merged[k], mPrev[merged[k]] = at, at = merged[k];
    mNext[at] = kTail, mPrev[kTail] = at;
  }

  void addSpan(std::int32_t x1, std::int32_t x2) {
    if (x1 == x2) return;
    std::int32_t const ix1 = x1 >> 8, fx1 = x1 & 255, ix2 = x2 >> 8, fx2 = x2 & 255;
    if (ix1 != ix2) {
      cover(ix1, 2 * fx1, 1);
      cover(ix2, -2 * fx2, -1);
    } else {
      cover(ix1, 2 * (fx1 - fx2), 0);
    }
  }

  // One sample row: the spans of non-zero winding, each edge stepped to the next sample row and moved back
  // among those before it where it passed them.
  void sampleRow() {
    std::int32_t start = INT32_MIN, previous = INT32_MIN;
    int winding = 0;
    for (int e = mNext[kHead]; e != kTail;) {
      int const next = mNext[e];
      std::int32_t const end = mCells[e];
      if (--mEdges[e].height != 0) {
        advance(e, mEdges[e].step);
        if (mCells[e] < previous) {
          int at = mPrev[e];
          mNext[at] = next, mPrev[next] = at;
          do at = mPrev[at];
          while (mCells[e] < mCells[at]);
          mPrev[mNext[at]] = e, mNext[e] = mNext[at], mPrev[e] = at, mNext[at] = e;
        } else {
          previous = mCells[e];
        }
        mMinHeight = -1;
      } else {
        unlink(e);
      }
      winding += mEdges[e].dir;
      if (winding == 0) {
        if (mCells[next] != end) addSpan(start, end), start = INT32_MIN;
      } else if (start == INT32_MIN) {
        start = end;
      }
      e = next;
    }
  }

  bool fullRowAllowed() {
    if (mMinHeight <= 0) {
      mMinHeight = INT32_MAX;
      for (int e = mNext[kHead]; e != kTail; e = mNext[e]) mMinHeight = std::min(mMinHeight, mEdges[e].height);
    }
    if (mMinHeight < 15) return false;
    std::int32_t previous = INT32_MIN;
    for (int e = mNext[kHead]; e != kTail; e = mNext[e]) {
      std::int32_t const cell = cellOf(added(mEdges[e].x, mEdges[e].row, mEdges[e].dy), mEdges[e].half);
      if (cell < previous) return false;
      previous = cell;
    }
    return true;
  }

  void leave(int e) {
    mEdges[e].height -= 15;
    if (mEdges[e].height == 0) unlink(e), mMinHeight = -1;
  }

  // A whole row at once: each pair of edges bounding a span of non-zero winding, its coverage from where each
  // edge enters and leaves the row. The winding of closed outlines comes back to none by the row's last edge.
  void fullRow() {
    for (int left = mNext[kHead]; left != kTail;) {
      leave(left);
      int winding = mEdges[left].dir;
      int right = mNext[left];
      while (true) {
        if (right == kTail) return;
        leave(right);
        winding += mEdges[right].dir;
        if (winding == 0 && mCells[mNext[right]] != mCells[right]) break;
        advance(right, mEdges[right].row);
        right = mNext[right];
      }
      crossRow(left, 1);
      crossRow(right, -1);
      left = mNext[right];
    }
  }

  // A cell past either end of the pixels kept counts only by its height, and only for the pixels after it (the
  // first and last pixels kept are never drawn).
  void cover(std::int32_t x, int uncovered, int height) {
    std::int32_t const at = std::max(x - mFirst, 0);
    if (at >= mSpan) return;
    mUncovered[at] = std::int16_t(mUncovered[at] + uncovered);
    mHeight[at] = std::int16_t(mHeight[at] + height);
  }
  // Where the edge crosses the row, from half a sample row above its first sample to half one above the next
  // row's, in exact fractions of its steps: the area to its right in each pixel it passes.
  void crossRow(int e, int sign) {
    Edge const& edge = mEdges[e];
    Step const halfBack{-(edge.step.quo / 2), -(edge.step.rem / 2)};
    Step x1 = added(edge.x, halfBack, edge.dy);
    advance(e, edge.row);
    Step x2 = added(edge.x, halfBack, edge.dy);
    std::int32_t ix1 = x1.quo >> 8, fx1 = x1.quo & 255, ix2 = x2.quo >> 8, fx2 = x2.quo & 255;
    if (ix1 == ix2) {
      cover(ix1, sign * (fx1 + fx2) * 15, sign * 15);
      return;
    }
    if (ix2 < ix1) std::swap(ix1, ix2), std::swap(fx1, fx2), std::swap(x1, x2);
    std::int64_t const dy = edge.dy;
    std::int64_t const dx = std::int64_t(x2.quo - x1.quo) * dy + (x2.rem - x1.rem);
    std::int64_t const t = ((std::int64_t(ix1) + 1) * 256 * dy - (std::int64_t(x1.quo) * dy + x1.rem)) * 15;
    std::int32_t quo = static_cast<std::int32_t>(t / dx);
    std::int64_t rem = t % dx;
    cover(ix1, sign * quo * (256 + fx1), sign * quo);
    std::int32_t last = quo;
    if (ix1 + 1 < ix2) {
      std::int64_t const acrossQuo = 15 * 256 * dy / dx, acrossRem = 15 * 256 * dy % dx;
      for (std::int32_t x = ix1 + 1; x != ix2; ++x) {
        quo += static_cast<std::int32_t>(acrossQuo);
        rem += acrossRem;
        if (rem >= dx) ++quo, rem -= dx;
        cover(x, sign * (quo - last) * 256, sign * (quo - last));
        last = quo;
      }
    }
    cover(ix2, sign * (15 - last) * fx2, sign * (15 - last));
  }

  Edge mEdges[kMostEdges];
  int mCount = 0;
  std::int32_t mCells[kMostEdges + 2];
  int mNext[kMostEdges + 2], mPrev[kMostEdges + 2];
  std::int32_t mMinHeight = 0;
  std::int32_t mFirst = 0, mSpan = 0;
  std::int16_t* mUncovered = nullptr;
  std::int16_t* mHeight = nullptr;
};

// The coverage of outlines converted before, by their corners taken to a whole pixel's corner: where no row limit
// cuts an edge, the converter's every step (sample rows, cells, their order) moves with the outline by whole
// pixels, so an outline met again whole pixels away covers its pixels alike. Charts place markers at
// few fractions of a pixel (values on a scale), so most of theirs are met again. Each thread keeps its own.
class SlantedCoverage {
 public:
  static constexpr int kMostKey = 8 * kMostSlantedLines;
  struct Key {
    int count = 0;  // of v's
    std::int32_t v[kMostKey];
    std::uint32_t hash() const {
      std::uint32_t h = 2166136261u;
      for (int i = 0; i < count; ++i) h = (h ^ std::uint32_t(v[i])) * 16777619u;
      return h;
    }
    bool operator==(Key const& o) const {
      return count == o.count && std::memcmp(v, o.v, sizeof(std::int32_t) * std::size_t(count)) == 0;
    }
  };
  struct Shape {
    Key key;
    std::int32_t firstRow, rows;  // relative to the key's row, every row's covered pixels and its span of alphas
    std::size_t at;               // in mAlphas
    std::int32_t lo, hi;          // the covered pixels of every row lie in [lo, hi) of its span
  };

  Shape const* find(Key const& key) const {
    if (mSlots.empty()) return nullptr;
    for (std::uint32_t slot = key.hash() >> (32 - kSlotBits);; slot = (slot + 1) & (kSlots - 1)) {
      std::int32_t const i = mSlots[slot];
      if (i == 0) return nullptr;
      if (mShapes[std::size_t(i - 1)].key == key) return &mShapes[std::size_t(i - 1)];
    }
  }
  std::uint8_t const* alphas(Shape const& shape) const { return mAlphas.data() + shape.at; }

  // Keeps the shape's rows (rows * (span + 2) bytes) while there is room; never throws.
  void add(Key const& key, std::int32_t firstRow, std::int32_t rows, std::uint8_t const* alphas, std::size_t size,
           std::int32_t lo, std::int32_t hi) {
    if (mFailed || mShapes.size() == kMostShapes || mAlphas.size() + size > kMostAlphas || find(key) != nullptr) return;
    if (mSlots.empty()) {
      try {
        mShapes.reserve(kMostShapes);
        mAlphas.reserve(kMostAlphas);
        mSlots.assign(kSlots, 0);
      } catch (...) {
        mFailed = true;
        mShapes = {}, mAlphas = {}, mSlots = {};
        return;
      }
    }
    std::uint32_t slot = key.hash() >> (32 - kSlotBits);
    while (mSlots[slot] != 0) slot = (slot + 1) & (kSlots - 1);
    mShapes.push_back({key, firstRow, rows, mAlphas.size(), lo, hi});
    mAlphas.insert(mAlphas.end(), alphas, alphas + size);
    mSlots[slot] = std::int32_t(mShapes.size());
  }

  // The calling thread's, or none where there is no memory for it.
  static SlantedCoverage* mine() noexcept {
    thread_local std::unique_ptr<SlantedCoverage> kept;
    if (kept == nullptr) {
      try {
        kept = std::make_unique<SlantedCoverage>();
      } catch (...) {
        return nullptr;
      }
    }
    return kept.get();
  }

 private:
  // Half the slots at most taken; some 850 KB at most a thread, in reserved room touched as used.
  static constexpr int kSlotBits = 12;
  static constexpr std::uint32_t kSlots = 1u << kSlotBits;
  static constexpr std::size_t kMostShapes = kSlots / 2, kMostAlphas = std::size_t(1) << 19;
  std::vector<Shape> mShapes;
  std::vector<std::uint8_t> mAlphas;
  std::vector<std::int32_t> mSlots;  // a shape's index + 1, or 0
  bool mFailed = false;
};

}  // namespace

void makeSlantedScratch() { SlantedCoverage::mine(); }

bool strokeSlantedLines(std::uint8_t* pixels, std::size_t stride, std::int32_t const* x, std::int32_t const* y,
                        int lines, double width, cairo_matrix_t const& ctm, PixelArea const& within,
                        SolidPixel const& color, LineBox const* inside, PixelArea const* only) {
  constexpr std::int32_t kLongestSlanted = 64 * 256;  // the converter's products stay well within 64 bits
  if (lines <= 0 || lines > kMostSlantedLines || !(width > 0.0) || ctm.xy != 0.0 || ctm.yx != 0.0) return false;
  cairo_matrix_t inverse = ctm;
  if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return false;
  bool const identity = inverse.xx == 1.0 && inverse.yx == 0.0 && inverse.xy == 0.0 && inverse.yy == 1.0 &&
                        inverse.x0 == 0.0 && inverse.y0 == 0.0;
  bool const positive = ctm.xx * ctm.yy - ctm.yx * ctm.xy >= 0.0;
  double const half = width / 2.0;
  // Each line's four corners as the library's stroker offsets them: its unit slope in device space, taken to user
  // space and made a unit again, turned a quarter and scaled to half the width there, back to device space.
  struct Corners {
    Point startCw, startCcw, endCw, endCcw;
  } corners[kMostSlantedLines];
  std::int32_t left = INT32_MAX, right = INT32_MIN;
  for (int i = 0; i < lines; ++i) {
    Point const a{x[2 * i], y[2 * i]}, b{x[2 * i + 1], y[2 * i + 1]};
    for (std::int32_t v : {a.x, a.y, b.x, b.y})
      if (v < -(1 << 20) || v > (1 << 20)) return false;
    std::int32_t const dx = b.x - a.x, dy = b.y - a.y;
    if (dx == 0 || dy == 0 || std::abs(dx) > kLongestSlanted || std::abs(dy) > kLongestSlanted ||
        std::int64_t(dx) * dx + std::int64_t(dy) * dy < 256 * 256)
      return false;
    double sx = dx / 256.0, sy = dy / 256.0;
    double length = std::hypot(sx, sy);
    sx /= length, sy /= length;
    double fx, fy;
    if (!identity) {
      cairo_matrix_transform_distance(&inverse, &sx, &sy);
      if (sx == 0.0 || sy == 0.0) return false;
      length = std::hypot(sx, sy);
      sx /= length, sy /= length;
      fx = positive ? -sy * half : sy * half;
      fy = positive ? sx * half : -sx * half;
      cairo_matrix_transform_distance(&ctm, &fx, &fy);
    } else {
      fx = -sy * half;
      fy = sx * half;
    }
    Point const o{fixedOf(fx), fixedOf(fy)};
    if (o.x == 0 || o.y == 0 || std::int64_t(o.x) * o.x + std::int64_t(o.y) * o.y < 64 * 64) return false;
    corners[i] = {{a.x - o.x, a.y - o.y}, {a.x + o.x, a.y + o.y}, {b.x - o.x, b.y - o.y}, {b.x + o.x, b.y + o.y}};
    for (Point const& p : {corners[i].startCw, corners[i].startCcw, corners[i].endCw, corners[i].endCcw}) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      if (inside != nullptr && (p.x < inside->left || p.x > inside->right || p.y < inside->top || p.y > inside->bottom))
        return false;
    }
  }
  // Past the columns the library cuts the slanted edges, moving them.
  if (left < within.left * 256 || right > within.right * 256) return false;
  PixelArea const written = only != nullptr ? PixelArea{std::max(within.left, only->left), std::max(within.top, only->top),
                                                        std::min(within.right, only->right),
                                                        std::min(within.bottom, only->bottom)}
                                              : within;
  if (written.right <= written.left || written.bottom <= written.top || color.clear) return true;
  // Where no row limit cuts the outline, its coverage may have been converted before, whole pixels away.
  std::int32_t const topLimit = within.top * 256, bottomLimit = within.bottom * 256;
  std::int32_t const originX = corners[0].startCw.x >> 8, originY = corners[0].startCw.y >> 8;
  SlantedCoverage::Key key;
  bool keyed = topLimit >= 0;
  for (int i = 0; keyed && i < lines; ++i)
    for (Point const& p : {corners[i].startCw, corners[i].startCcw, corners[i].endCw, corners[i].endCcw}) {
      keyed = keyed && p.y >= topLimit && p.y <= bottomLimit;
      key.v[key.count++] = p.x - originX * 256;
      key.v[key.count++] = p.y - originY * 256;
    }
  SlantedCoverage* const kept = keyed ? SlantedCoverage::mine() : nullptr;
  SlantedCoverage::Shape const* const known = kept != nullptr ? kept->find(key) : nullptr;
  // The outline's edges in the stroker's order: the counter-clockwise side and the end's cap, the start's cap, the
  // clockwise side; the level ones left out.
  // The library keeps to the columns of the outline's extent within those rows (each edge's ends where the rows
  // cut it), rounded out.
  SlantedOutline outline;
  std::int32_t reachLeft = INT32_MAX, reachRight = INT32_MIN;
  auto const edge = [&](Point a, Point b, int dir) {
    if (a.y == b.y) return;
    if (a.y > b.y) std::swap(a, b), dir = -dir;
    std::int32_t const top = std::max(a.y, topLimit), bottom = std::min(b.y, bottomLimit);
    if (top >= bottom) return;
    auto const at = [&](std::int32_t y) {
      return y == a.y ? a.x : y == b.y ? b.x : a.x + std::int32_t(std::int64_t(y - a.y) * (b.x - a.x) / (b.y - a.y));
    };
    for (std::int32_t x : {at(top), at(bottom)}) {
      reachLeft = std::min(reachLeft, x);
      reachRight = std::max(reachRight, x);
    }
    if (known == nullptr) outline.add(a, b, dir, within.top, within.bottom);
  };
  for (int i = 0; i < lines; ++i) {
    Corners const& c = corners[i];
    edge(c.startCcw, c.endCcw, -1);
    edge(c.endCcw, c.endCw, -1);
    edge(c.startCw, c.startCcw, -1);
    edge(c.startCw, c.endCw, 1);
  }
  std::int32_t const first = (left >> 8) - 2, span = ((right >> 8) + 3) - first;
  if (span > SlantedOutline::kMostSpan) return false;  // not reached: the lines are short
  Composer const out(pixels, stride, color);
  if (reachLeft > reachRight) return true;
  std::int32_t const from = std::max({reachLeft >> 8, within.left, written.left}),
                     to = std::min({(reachRight + 255) >> 8, within.right, written.right});
  // A row's pixels from its first covered one to its last, alphas[lo, hi) of its span: the mixes leave a pixel
  // they cover by none as it is, so those between are laid over too, at the pace of the covered ones.
  auto const write = [&](std::int32_t row, std::uint8_t const* alphas, std::int32_t lo, std::int32_t hi) {
    std::int32_t const begin = std::max(from, first + lo), end = std::min(to, first + hi);
    if (begin < end) out.putEach(row, 1, begin, alphas + (begin - first), end - begin);
  };
  // A kept row: its first covered pixel and their count (none where both are 0), then its span of alphas.
  std::size_t const keptRow = std::size_t(span) + 2;
  if (known != nullptr) {
    std::uint8_t const* at = kept->alphas(*known);
    std::int32_t const top = originY + known->firstRow;
    // Every row and covered pixel within those written: each row laid whole, from its first covered pixel to its last.
    if (top >= written.top && top + known->rows <= written.bottom && first + known->lo >= from &&
        first + known->hi <= to) {
#if defined(__SSE2__)
      for (std::int32_t r = 0; r < known->rows; ++r) {
        std::uint8_t const* const cells = at + std::size_t(r) * keptRow;
        if (cells[1] != 0)
          _mm_prefetch(reinterpret_cast<char const*>(pixels + std::size_t(top + r) * stride +
                                                     std::size_t(first + cells[0]) * 4),
                       _MM_HINT_T0);
      }
#endif
      for (std::int32_t r = 0; r < known->rows; ++r, at += keptRow)
        if (at[1] != 0) out.putEach(top + r, 1, first + at[0], at + 2 + at[0], at[1]);
      return true;
    }
#if defined(__SSE2__)
    // The rows' pixels asked for ahead: the markers lie anywhere on the page, mostly out of the nearest cache.
    for (std::int32_t r = 0; r < known->rows; ++r) {
      std::int32_t const row = originY + known->firstRow + r;
      std::uint8_t const* const cells = at + std::size_t(r) * keptRow;
      if (row >= written.top && row < written.bottom && cells[1] != 0)
        _mm_prefetch(reinterpret_cast<char const*>(pixels + std::size_t(row) * stride +
                                                   std::size_t(std::max(from, first + cells[0])) * 4),
                     _MM_HINT_T0);
    }
#endif
    for (std::int32_t r = 0; r < known->rows; ++r, at += keptRow) {
      std::int32_t const row = originY + known->firstRow + r;
      if (row >= written.top && row < written.bottom) write(row, at + 2, at[0], at[0] + at[1]);
    }
    return true;
  }
  // Every row's alphas kept, the rows the converter passes over (none covered) as none.
  constexpr std::size_t kMostKept = 4096;
  std::uint8_t keptAlphas[kMostKept];
  std::int32_t keptFirst = 0, keptRows = 0, keptLo = span, keptHi = 0;
  bool keeping = kept != nullptr;
  std::uint8_t alphas[SlantedOutline::kMostSpan];
  outline.convert(first, span, [&](std::int32_t row, std::int16_t const* uncovered, std::int16_t const* height) {
    bool const shown = row >= written.top && row < written.bottom;
    if (keeping) {
      if (keptRows == 0) keptFirst = row;
      std::int32_t const rows = row - keptFirst + 1;
      if (std::size_t(rows) * keptRow > kMostKept) {
        keeping = false;
      } else {
        std::memset(keptAlphas + std::size_t(keptRows) * keptRow, 0, std::size_t(rows - 1 - keptRows) * keptRow);
        keptRows = rows;
      }
    }
    if (!shown && !keeping) return;
    std::int16_t cover = 0;
    std::int32_t lo = span, hi = 0;
    for (std::int32_t i = 0; i < span; ++i) {
      cover = std::int16_t(cover + height[i] * 512);
      std::int32_t const area = std::int16_t(cover - uncovered[i]);
      alphas[i] = static_cast<std::uint8_t>((area + (area << 4) + 256) >> 9);
      if (alphas[i] != 0) lo = std::min(lo, i), hi = i + 1;
    }
    if (lo >= hi) lo = hi = 0;
    if (keeping && (lo > 255 || hi - lo > 255)) keeping = false;
    if (keeping) {
      std::uint8_t* const at = keptAlphas + std::size_t(keptRows - 1) * keptRow;
      at[0] = std::uint8_t(lo), at[1] = std::uint8_t(hi - lo);
      std::memcpy(at + 2, alphas, std::size_t(span));
      if (lo < hi) keptLo = std::min(keptLo, lo), keptHi = std::max(keptHi, hi);
    }
    if (shown) write(row, alphas, lo, hi);
  });
  if (keeping && keptRows > 0)
    kept->add(key, keptFirst - originY, keptRows, keptAlphas, std::size_t(keptRows) * keptRow, keptLo, keptHi);
  return true;
}

}  // namespace zkplatform::detail
