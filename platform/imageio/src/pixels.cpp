#include <cstring>
#include "codecs.h"

#include <new>

namespace zkplatform::detail {

int checkImageSize(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0 || width > kMaxImageDimension || height > kMaxImageDimension)
    return kImageInvalidData;
  if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxImagePixels)
    return kImageInvalidData;
  return kImageOk;
}

int checkDataCapacity(int64_t width, int64_t height, std::size_t dataBytes, uint64_t pixelsPerByte) {
  // The slack keeps small pictures out of any argument about headers and end markers.
  constexpr uint64_t kSlackPixels = uint64_t{1} << 16;
  if (width <= 0 || height <= 0) return kImageInvalidData;
  uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  uint64_t capacity = static_cast<uint64_t>(dataBytes) * pixelsPerByte + kSlackPixels;
  return pixels <= capacity ? kImageOk : kImageInvalidData;
}

int allocateImage(RgbaImage& image, int width, int height) {
  int status = checkImageSize(width, height);
  if (status != kImageOk) return status;
  try {
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  } catch (std::bad_alloc const&) {
    image = {};
    return kImageMemoryFull;
  }
  image.width = width;
  image.height = height;
  return kImageOk;
}

bool isOpaque(uint8_t const* pixels, std::size_t pixelCount) {
  for (std::size_t i = 0; i < pixelCount; ++i)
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

void unpremultiply(uint8_t const* src, uint8_t* dst, std::size_t pixelCount) {
  // Drawings are mostly opaque or empty pixels: those two are copied whole, only the
  // partly covered ones need the division.
  for (std::size_t i = 0; i < pixelCount; ++i, src += 4, dst += 4) {
    unsigned a = src[3];
    if (a == 255) {
      std::memcpy(dst, src, 4);
    } else if (a == 0) {
      std::memset(dst, 0, 4);
    } else {
      for (int c = 0; c < 3; ++c) {
        unsigned v = (src[c] * 255u + a / 2) / a;
        dst[c] = static_cast<uint8_t>(v > 255 ? 255 : v);
      }
      dst[3] = static_cast<uint8_t>(a);
    }
  }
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

}  // namespace zkplatform::detail
