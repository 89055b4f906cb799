// The drawing library keeps a pixel as one native 32-bit word, alpha in the high byte, then
// red, green and blue; the layer hands pixels out as RGBA bytes (alpha premultiplied, last).
#pragma once

#include <cstddef>
#include <cstdint>

namespace zkplatform {

// Reorders width x height pixels from the library's words at src into RGBA bytes at dst.
// src and dst may be the same buffer (with the same row length).
void nativeToRgba(std::uint8_t const* src, std::size_t srcBytesPerRow, std::uint8_t* dst, std::size_t dstBytesPerRow,
                  std::size_t width, std::size_t height);

}  // namespace zkplatform
