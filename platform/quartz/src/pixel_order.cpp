#include "pixel_order.h"

#include <bit>
#include <cstring>

namespace zkplatform {
namespace {

// One row; each word is read and written at the same place, so the buffers may be one.
void rowToRgba(std::uint8_t const* src, std::uint8_t* dst, std::size_t width) {
  for (std::size_t x = 0; x < width; ++x) {
    std::uint32_t p;
    std::memcpy(&p, src + x * 4, 4);
    std::uint32_t q;
    if constexpr (std::endian::native == std::endian::little)
      q = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);  // bytes B G R A -> R G B A
    else
      q = (p << 8) | (p >> 24);  // bytes A R G B -> R G B A
    std::memcpy(dst + x * 4, &q, 4);
  }
}

}  // namespace

void nativeToRgba(std::uint8_t const* src, std::size_t srcBytesPerRow, std::uint8_t* dst, std::size_t dstBytesPerRow,
                  std::size_t width, std::size_t height) {
  for (std::size_t y = 0; y < height; ++y) rowToRgba(src + y * srcBytesPerRow, dst + y * dstBytesPerRow, width);
}

}  // namespace zkplatform
