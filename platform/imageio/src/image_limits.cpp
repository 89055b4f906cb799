// The size checks every decoder makes before it allocates. Built into the picture codecs
// module as well, which decodes with the same limits.
#include "codecs.h"

#include <new>

namespace zkplatform::detail {

int checkImageSize(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) return kImageInvalidData;
  if (width > kMaxImageDimension || height > kMaxImageDimension) return kImageTooLarge;
  if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxImagePixels) return kImageTooLarge;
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

}  // namespace zkplatform::detail
