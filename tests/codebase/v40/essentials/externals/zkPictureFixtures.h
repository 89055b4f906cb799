#ifndef ZKPICTUREFIXTURES_H
#define ZKPICTUREFIXTURES_H

// Pictures of every readable kind, made in memory for the source tests, and a canvas that
// looks at the device as the old devices do (origin top left, y down).

#include <cstdint>
#include <memory>
#include <vector>

#include "zkplatform/imageio.h"
#include "zkplatform/quartz_bitmap.h"
#include "zkplatform/quartz_pdf.h"

namespace zkPictureFixtures {

using Bytes = std::vector<uint8_t>;

// An opaque image of one colour.
inline zkplatform::RgbaImage solid(int width, int height, uint8_t red, uint8_t green, uint8_t blue)
{
    zkplatform::RgbaImage image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), {red, green, blue, 255});
    return image;
}

inline Bytes encoded(zkplatform::ImageTypeCode type, int width = 3, int height = 2)
{
    Bytes out;
    zkplatform::encodeImage(solid(width, height, 255, 0, 0), type, out);
    return out;
}

// 1 x 1, the pixel red.
inline Bytes gif()
{
    return {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF, 0x00,
            0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02,
            0x02, 0x44, 0x01, 0x00, 0x3B};
}

// A one-page PDF filled red; a user password encrypts it.
inline Bytes pdf(double width, double height, zkplatform::PdfDocumentInfo const& info = {})
{
    Bytes out;
    auto canvas = zkplatform::PdfCanvas::createForSink(
        [&out](uint8_t const* bytes, std::size_t count) { out.insert(out.end(), bytes, bytes + count); },
        zkplatform::DrawRect{0, 0, width, height}, info);
    canvas->beginPage();
    canvas->setFillRGBA(1, 0, 0, 1);
    canvas->fillRect(zkplatform::DrawRect{0, 0, width, height});
    canvas->endPage();
    canvas->close();
    return out;
}

// A 20 x 10 page whose left half is red.
inline Bytes halfRedPdf()
{
    Bytes out;
    auto canvas = zkplatform::PdfCanvas::createForSink(
        [&out](uint8_t const* bytes, std::size_t count) { out.insert(out.end(), bytes, bytes + count); },
        zkplatform::DrawRect{0, 0, 20, 10}, {});
    canvas->beginPage();
    canvas->setFillRGBA(1, 0, 0, 1);
    canvas->fillRect(zkplatform::DrawRect{0, 0, 10, 10});
    canvas->endPage();
    canvas->close();
    return out;
}

// A transparent device of width x height pixels, y pointing down.
class Device {
public:
    Device(int width, int height) : mWidth(width), mHeight(height)
    {
        auto space = zkplatform::DrawColorSpace::named(zkplatform::ColorSpaceName::GenericRGB);
        mCanvas = zkplatform::BitmapCanvas::create(nullptr, std::size_t(width), std::size_t(height),
                                                   std::size_t(width) * 4, &*space);
        mCanvas->translate(0, height);
        mCanvas->scale(1, -1);
    }
    zkplatform::DrawCanvas* canvas() { return mCanvas.get(); }
    // Alpha of the device pixel at column x, row y from the top.
    int alphaAt(int x, int y)
    {
        uint8_t const* pixels = mCanvas->flush();
        return pixels[(std::size_t(y) * std::size_t(mWidth) + std::size_t(x)) * 4 + 3];
    }
    int redAt(int x, int y)
    {
        uint8_t const* pixels = mCanvas->flush();
        return pixels[(std::size_t(y) * std::size_t(mWidth) + std::size_t(x)) * 4];
    }

private:
    int mWidth;
    int mHeight;
    std::unique_ptr<zkplatform::BitmapCanvas> mCanvas;
};

}  // namespace zkPictureFixtures

#endif
