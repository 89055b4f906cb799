// Images (8-bit RGBA, alpha premultiplied and last, rows from the top) and image masks
// (grey samples where 0 paints fully and the maximum not at all).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <zkplatform/quartz_color.h>

namespace zkplatform {

class DrawImage {
 public:
  // Copies the pixels. Null for null pixels, a zero size, rows shorter than 4 x width,
  // or a space that cannot hold RGBA pixels (null, grey, CMYK).
  static std::unique_ptr<DrawImage> createFromRGBA(std::uint8_t const* pixels, std::size_t width, std::size_t height,
                                                   std::size_t bytesPerRow, DrawColorSpace const* space,
                                                   bool interpolate);
  // PNG or JPEG bytes, decoded by the image codec layer; null when they are not of that
  // kind or do not decode.
  enum class Encoding { PNG, JPEG };
  static std::unique_ptr<DrawImage> createFromEncoded(std::uint8_t const* data, std::size_t size, Encoding encoding,
                                                      bool interpolate);
  // The image seen through the mask (stretched to the image's size when the sizes differ):
  // a mask sample s leaves (max - s) / max of each pixel.
  static std::unique_ptr<DrawImage> createWithMask(DrawImage const& image, class DrawImageMask const& mask);

  std::size_t width() const { return mWidth; }
  std::size_t height() const { return mHeight; }
  bool interpolates() const { return mInterpolate; }
  // width x height x 4 bytes, rows from the top, premultiplied RGBA.
  std::vector<std::uint8_t> const& pixels() const { return mPixels; }

  // The pixels in the drawing library's form, made once so that a PDF embeds them once
  // however often they are drawn.
  struct Surface;

 private:
  friend class DrawCanvas;
  DrawImage(std::size_t w, std::size_t h, std::vector<std::uint8_t> px, bool interpolate)
      : mWidth(w), mHeight(h), mInterpolate(interpolate), mPixels(std::move(px)) {}
  std::size_t mWidth, mHeight;
  bool mInterpolate;
  std::vector<std::uint8_t> mPixels;
  mutable std::shared_ptr<Surface> mSurface;
};

class DrawImageMask {
 public:
  // 1 or 8 bits per sample, rows from the top. Null for anything else, a null buffer,
  // a zero size or rows too short for the width.
  static std::unique_ptr<DrawImageMask> create(std::uint8_t const* samples, std::size_t width, std::size_t height,
                                               int bitsPerSample, std::size_t bytesPerRow, bool interpolate);

  std::size_t width() const { return mWidth; }
  std::size_t height() const { return mHeight; }
  bool interpolates() const { return mInterpolate; }
  // The coverage the mask lets through, 0..255 per sample (255 = paints fully), width x height.
  std::vector<std::uint8_t> const& coverage() const { return mCoverage; }

 private:
  DrawImageMask(std::size_t w, std::size_t h, std::vector<std::uint8_t> coverage, bool interpolate)
      : mWidth(w), mHeight(h), mInterpolate(interpolate), mCoverage(std::move(coverage)) {}
  std::size_t mWidth, mHeight;
  bool mInterpolate;
  std::vector<std::uint8_t> mCoverage;
};

}  // namespace zkplatform
