#include "box_fill.h"

#include <algorithm>
#include <cstring>

namespace zkplatform::detail {
namespace {

// The library's channel scaling: a colour of 16 bits, premultiplied, taken to its top 8.
std::uint32_t channelOf(double v) { return static_cast<std::uint32_t>(static_cast<std::uint16_t>(v * 65535.0 + 0.5)); }

double unit(float v) { return std::clamp(static_cast<double>(v), 0.0, 1.0); }

// Two channels at once (bits 0-7 and 16-23), each times a / 255 as the library's mix rounds.
std::uint32_t scaled2(std::uint32_t x, std::uint32_t a) {
  std::uint32_t const t = (x & 0x00ff00ffu) * a + 0x007f007fu;
  return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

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
      each([src](std::uint32_t) { return src; });
    } else if (mColor.opaque) {
      // The library's mix: the colour's share and the pixel's, each rounded, then added.
      std::uint32_t const a = coverage, na = 255u - a, rb = scaled2(src, a), ag = scaled2(src >> 8, a);
      each([=](std::uint32_t d) { return sum2(scaled2(d, na), rb) | (sum2(scaled2(d >> 8, na), ag) << 8); });
    } else {
      // The colour, scaled by the coverage, over the pixel.
      std::uint32_t const s = coverage == 255 ? src : times4(src, coverage), na = 255u - (s >> 24),
                          rb = s & 0x00ff00ffu, ag = (s >> 8) & 0x00ff00ffu;
      each([=](std::uint32_t d) { return sum2(times2(d, na), rb) | (sum2(times2(d >> 8, na), ag) << 8); });
    }
  }

 private:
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
