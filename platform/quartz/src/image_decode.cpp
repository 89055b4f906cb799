// Images from encoded bytes go through the codec layer.
#include <zkplatform/imageio.h>
#include <zkplatform/quartz_image.h>
#include "no_throw.h"

namespace zkplatform {

std::unique_ptr<DrawImage> DrawImage::createFromEncoded(std::uint8_t const* data, std::size_t size,
                                                        Encoding encoding, bool interpolate) {
  return nullOnFailure([&]() -> std::unique_ptr<DrawImage> {
    if (data == nullptr || size == 0) return nullptr;
    RgbaImage decoded;
    // Any encoding other than PNG is decoded as JPEG.
    ImageKind const kind = encoding == Encoding::PNG ? ImageKind::PNG : ImageKind::JPEG;
    if (decodeImageOfKind(kind, data, size, decoded) != kImageOk || decoded.empty()) return nullptr;
    std::size_t const w = static_cast<std::size_t>(decoded.width), h = static_cast<std::size_t>(decoded.height);
    // The decoder's buffer is measured against its own stated size before an image is built on it,
    // since createWithMask indexes pixels by width and height alone. A longer buffer is accepted,
    // and it is moved into the image, not copied.
    if (decoded.pixels.size() < w * h * 4) return nullptr;
    return std::unique_ptr<DrawImage>(new DrawImage(w, h, std::move(decoded.pixels), interpolate));
  });
}

}  // namespace zkplatform
