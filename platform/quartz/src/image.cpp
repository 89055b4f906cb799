/*
 * Makes images and masks that own tightly packed copies of the caller's pixels, whatever the row
 * stride given. An image holds four bytes a pixel and a mask one coverage byte, 255 keeping a
 * pixel whole and 0 clearing it. Masking yields a new image and leaves both sources as they were.
 */
#include <zkplatform/quartz_image.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include "no_throw.h"

namespace zkplatform {

std::unique_ptr<DrawImage> DrawImage::createFromRGBA(std::uint8_t const* pixels, std::size_t width,
                                                     std::size_t height, std::size_t bytesPerRow,
                                                     DrawColorSpace const* space, bool interpolate) {
  return nullOnFailure([&]() -> std::unique_ptr<DrawImage> {
    if (pixels == nullptr || width == 0 || height == 0 || space == nullptr) return nullptr;
    // Dividing the stride keeps width * 4 from wrapping: 10 pixels in 39 bytes are refused, since
    // 39 / 4 is 9.
    if (space->model() != ColorModel::RGB || width > bytesPerRow / 4) return nullptr;
    if (height > SIZE_MAX / 4 / width) return nullptr;  // the copy's size must not wrap
    std::vector<std::uint8_t> px(width * height * 4);
    for (std::size_t y = 0; y < height; ++y) {
      std::uint8_t const* row = pixels + y * bytesPerRow;
      std::copy(row, row + width * 4, px.begin() + static_cast<std::ptrdiff_t>(y * width * 4));
    }
    return std::unique_ptr<DrawImage>(new DrawImage(width, height, std::move(px), interpolate));
  });
}

std::unique_ptr<DrawImage> DrawImage::createWithMask(DrawImage const& image, DrawImageMask const& mask) {
  return nullOnFailure([&]() -> std::unique_ptr<DrawImage> {
    std::vector<std::uint8_t> px = image.mPixels;
    std::size_t const w = image.mWidth, h = image.mHeight;
    for (std::size_t y = 0; y < h; ++y) {
      // The mask is stretched over the image by nearest sample, rounding down: with 2 mask rows
      // over 4 image rows, rows 0 and 1 read mask row 0, rows 2 and 3 read row 1.
      std::size_t const my = y * mask.height() / h;
      for (std::size_t x = 0; x < w; ++x) {
        unsigned const keep = mask.coverage()[my * mask.width() + x * mask.width() / w];
        std::uint8_t* p = &px[(y * w + x) * 4];
        // Alpha is scaled along with the colours. Adding 127 rounds to nearest: 200 at coverage
        // 128 gives 25727 / 255 = 100.
        for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>((p[i] * keep + 127) / 255);
      }
    }
    return std::unique_ptr<DrawImage>(new DrawImage(w, h, std::move(px), image.mInterpolate));
  });
}

std::unique_ptr<DrawImageMask> DrawImageMask::create(std::uint8_t const* samples, std::size_t width,
                                                     std::size_t height, int bitsPerSample, std::size_t bytesPerRow,
                                                     bool interpolate) {
  return nullOnFailure([&]() -> std::unique_ptr<DrawImageMask> {
    if (samples == nullptr || width == 0 || height == 0) return nullptr;
    if (bitsPerSample != 1 && bitsPerSample != 8) return nullptr;
    // One-bit rows are padded to whole bytes: 10 samples take 2.
    std::size_t const rowBytes = bitsPerSample == 8 ? width : (width + 7) / 8;
    if (bytesPerRow < rowBytes || height > SIZE_MAX / width) return nullptr;
    std::vector<std::uint8_t> coverage(width * height);
    for (std::size_t y = 0; y < height; ++y) {
      std::uint8_t const* row = samples + y * bytesPerRow;
      for (std::size_t x = 0; x < width; ++x) {
        // Bits are read from the highest down, so x = 0 is bit 7 of the first byte; a set bit
        // becomes 255 and so ends as coverage 0.
        unsigned const s = bitsPerSample == 8 ? row[x] : ((row[x / 8] >> (7 - x % 8)) & 1u) * 255u;
        coverage[y * width + x] = static_cast<std::uint8_t>(255u - s);  // 0 paints fully
      }
    }
    return std::unique_ptr<DrawImageMask>(new DrawImageMask(width, height, std::move(coverage), interpolate));
  });
}

}  // namespace zkplatform
