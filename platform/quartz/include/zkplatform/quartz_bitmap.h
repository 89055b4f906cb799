// A canvas over an 8-bit RGBA buffer: alpha premultiplied and last, rows from the top.
// The caller's buffer holds the drawing after flush() and when the canvas is destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <zkplatform/quartz_canvas.h>

namespace zkplatform {

class BitmapCanvas : public DrawCanvas {
 public:
  // buffer: the caller's pixels (its content is the starting picture), or null for a buffer
  // of the canvas's own, all transparent. Null for a null, grey or CMYK space, a zero size,
  // or rows shorter than 4 x width.
  static std::unique_ptr<BitmapCanvas> create(std::uint8_t* buffer, std::size_t width, std::size_t height,
                                              std::size_t bytesPerRow, DrawColorSpace const* space);
  ~BitmapCanvas() override;

  std::size_t width() const { return mWidth; }
  std::size_t height() const { return mHeight; }
  std::size_t bytesPerRow() const { return mBytesPerRow; }
  // Writes the drawing so far into the buffer and answers it.
  std::uint8_t* flush();

 private:
  BitmapCanvas(std::uint8_t* buffer, std::size_t width, std::size_t height, std::size_t bytesPerRow);
  std::size_t mWidth, mHeight, mBytesPerRow;
  std::vector<std::uint8_t> mOwnBuffer;
  std::uint8_t* mBuffer;
};

}  // namespace zkplatform
