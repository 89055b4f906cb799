#include <zkplatform/quartz_bitmap.h>

#include "canvas_engine.h"
#include "no_throw.h"
#include "pixel_order.h"

namespace zkplatform {
namespace {

// The library's largest image side.
constexpr std::size_t kMaxSide = 32767;

}  // namespace

BitmapCanvas::BitmapCanvas(std::uint8_t* buffer, std::size_t width, std::size_t height, std::size_t bytesPerRow)
    : mWidth(width), mHeight(height), mBytesPerRow(bytesPerRow), mBuffer(buffer) {
  if (mBuffer == nullptr) {
    mOwnBuffer.assign(bytesPerRow * height, 0);
    mBuffer = mOwnBuffer.data();
  }
}

std::unique_ptr<BitmapCanvas> BitmapCanvas::create(std::uint8_t* buffer, std::size_t width, std::size_t height,
                                                   std::size_t bytesPerRow, DrawColorSpace const* space) {
  return nullOnFailure([&]() -> std::unique_ptr<BitmapCanvas> {
    if (space == nullptr || space->model() != ColorModel::RGB) return nullptr;
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    if (buffer == nullptr && bytesPerRow == 0) bytesPerRow = width * 4;
    if (bytesPerRow / 4 < width) return nullptr;
    std::unique_ptr<BitmapCanvas> canvas(new BitmapCanvas(buffer, width, height, bytesPerRow));
    // The drawing lives in the library's own pixel order until it is handed back.
    cairo_surface_t* surface = makeImageSurface(canvas->mBuffer, width, height, bytesPerRow);
    if (surface == nullptr) return nullptr;
    cairo_t* cr = cairo_create(surface);
    cairo_surface_destroy(surface);  // the context keeps it
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
      cairo_destroy(cr);
      return nullptr;
    }
    canvas->engine().reset(cr, DrawTransform{1, 0, 0, -1, 0, static_cast<double>(height)});
    return canvas;
  });
}

BitmapCanvas::~BitmapCanvas() { flush(); }

std::uint8_t* BitmapCanvas::flush() {
  cairo_t* cr = engine().cr;
  if (cr == nullptr) return mBuffer;
  cairo_surface_t* surface = cairo_get_target(cr);
  cairo_surface_flush(surface);
  unsigned char const* src = cairo_image_surface_get_data(surface);
  // A surface that a failed drawing left in an error state has no pixels to hand back: the
  // buffer keeps what it held, and the failure is the drawing's status to report.
  if (src == nullptr) return mBuffer;
  std::size_t const stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
  nativeToRgba(src, stride, mBuffer, mBytesPerRow, mWidth, mHeight);
  return mBuffer;
}

}  // namespace zkplatform
