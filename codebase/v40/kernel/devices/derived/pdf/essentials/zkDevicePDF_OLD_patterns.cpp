// Picture patterns of the old-interface PDF device: gradients and textures that PDF operators
// cannot paint are rendered into a picture of the paint rectangle, which becomes an image with
// its alpha as soft mask and the one cell of a tiling pattern laid exactly on the rectangle.

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "zkDevicePDF_OLD.h"
#include "zkDeviceQuartz_OLD.h"
#include "zkError.h"
#include "zkImageMapping_OLD.h"
#include "zkImageProperties.h"
#include "zkImage_OLD.h"
#include "zkLinearGradient.h"
#include "zkPDFStream.h"
#include "zkPDFTilingPattern.h"
#include "zkPDFXObjectImage.h"
#include "zkPaint_OLD.h"
#include "zkPoint2D.h"
#include "zkRadialGradient.h"
#include "zkReadClipboard_MAC.h"
#include "zkReadFile_MAC.h"
#include "zkReadResource.h"
#include "zkRect2D.h"
#include "zkTexturePaint_OLD.h"
#include "zkplatform/quartz_bitmap.h"

using zkGRAPH::zkRect2D;
using zkGRAPH::zkString_v3;

namespace {

// Pixels of a picture side: the rectangle's side rounded up, 0 for none or no number.
std::uint64_t pictureSide(double side)
{
    if (!(side > 0.0))
        return 0;
    return std::uint64_t(std::min(std::ceil(side), 4294967295.0));
}

// The canvas writes premultiplied colour; an image with a soft mask and no /Matte is read
// as colour that is not, and would come out too dark where it is translucent.
void unpremultiply(std::vector<unsigned char>& data)
{
    for (std::size_t i = 0; i + 3 < data.size(); i += 4) {
        unsigned const a = data[i + 3];
        if (a == 0 || a == 255)
            continue;
        for (std::size_t k = 0; k < 3; ++k)
            data[i + k] = static_cast<unsigned char>(std::min(255u, (data[i + k] * 255u + a / 2) / a));
    }
}

// Source rectangles (left, top, right, bottom) moved into the picture of rect.
void toPicture(float* ltrb, const zkRect2D& rect)
{
    ltrb[0] -= float(rect.getLeft());
    ltrb[2] -= float(rect.getLeft());
    ltrb[1] -= float(rect.getTop());
    ltrb[3] -= float(rect.getTop());
}

} // namespace

// Sizes the data for the picture of rect and opens a canvas on it whose y grows downwards
// from the top row. Null when there is nothing to draw (an empty rectangle) or after
// recording the failure under the operation's step: "/1" the data cannot be made, the
// colour space's step (none for 0) and the canvas's step, which empty the data.
std::unique_ptr<zkplatform::BitmapCanvas>
zkDevicePDF_OLD::openPicture(std::vector<unsigned char>& data, const zkRect2D& rect,
                             const wchar_t* operation, int spaceStep, int canvasStep)
{
    std::uint64_t const w = pictureSide(rect.getWidth());
    std::uint64_t const h = pictureSide(rect.getHeight());
    if (w == 0 || h == 0)
        return nullptr;
    std::wstring const location = mClassName + L"/" + operation + L"/";
    if (w * h > kMaxPicturePixels) {
        setError(zkError::kOutOfMemory, location + L"1");
        return nullptr;
    }
    try {
        data.assign(std::size_t(w * h * 4), 0);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, location + L"1");
        return nullptr;
    }
    auto const space = zkplatform::DrawColorSpace::named(zkplatform::ColorSpaceName::GenericRGB);
    if (!space) {
        if (spaceStep != 0) {
            data.clear();
            setError(zkError::kOutOfMemory, location + std::to_wstring(spaceStep));
        }
        return nullptr;
    }
    auto canvas = zkplatform::BitmapCanvas::create(data.data(), std::size_t(w), std::size_t(h),
                                                   std::size_t(w) * 4, &*space);
    if (!canvas) {
        data.clear();
        setError(zkError::kOutOfMemory, location + std::to_wstring(canvasStep));
        return nullptr;
    }
    canvas->clearRect({0.0, 0.0, double(w), double(h)});
    canvas->translate(0.0, double(h));
    canvas->scale(1.0, -1.0);
    return canvas;
}

void zkDevicePDF_OLD::closePicture(std::unique_ptr<zkplatform::BitmapCanvas> canvas,
                                   std::vector<unsigned char>& data)
{
    canvas->flush();
    canvas.reset();
    unpremultiply(data);
}

zkString_v3 zkDevicePDF_OLD::setUpPattern(zkPaint_OLD* paint, const zkRect2D& rect)
{
    if (!paint)
        return zkString_v3();
    std::vector<unsigned char> data;
    short const kind = paint->getID();
    if (kind == zkPaint_OLD::kLinearGradient || kind == zkPaint_OLD::kRadialGradient) {
        setUpGradientImageData(paint, data, rect);
    } else if (kind == zkPaint_OLD::kTexture) {
        auto* texture = static_cast<zkTexturePaint_OLD*>(paint);
        if (!texture->getImage())
            return zkString_v3();
        if (texture->useResource())
            setUpResourceImageData(paint, data, rect);
        else
            setUpTextureImageData(paint, data, rect);
    }
    if (data.empty())
        return zkString_v3();
    auto const w = static_cast<unsigned long>(pictureSide(rect.getWidth()));
    auto const h = static_cast<unsigned long>(pictureSide(rect.getHeight()));
    zkGRAPH::zkPDFXObjectImage const image(
        w, h, 8, 3, 1, 0, 3, zkGRAPH::zkImageProperties::kColorTypeRGBWithAlpha,
        zkGRAPH::zkPDFXObjectImage::kPDFSoftMaskAlphaChannel, zkGRAPH::zkPDFStream::kFilterFlate,
        data, {});
    zkGRAPH::zkPDFTilingPattern pattern(mResources.add(image), zkGRAPH::zkPDFTilingPattern::kColored,
                                        zkGRAPH::zkPDFTilingPattern::kConstantSpacingWithFasterTiling,
                                        zkRect2D(0, 0, 1, 1), 1.0, 1.0);
    // Patterns live in the page's default space, y up: the cells repeat from the
    // rectangle's top edge, so the one below it covers the rectangle with the picture's
    // first row at the top.
    pattern.setMatrix({rect.getWidth(), 0.0, 0.0, rect.getHeight(), rect.getLeft(),
                       double(getHeight()) - rect.getTop()});
    return mResources.add(pattern);
}

void zkDevicePDF_OLD::setUpGradientImageData(zkPaint_OLD* paint, std::vector<unsigned char>& data,
                                             const zkRect2D& rect)
{
    auto canvas = openPicture(data, rect, L"setUpGradientImageData", 0, 2);
    if (!canvas)
        return;
    double const w = double(canvas->width()), h = double(canvas->height());
    zkDeviceQuartz_OLD painter(mSettings);
    painter.open();
    if (paint->getID() == zkPaint_OLD::kLinearGradient) {
        painter.setUpLinearGradient(canvas.get(), static_cast<zkLinearGradient*>(paint),
                                    zkRect2D(0, 0, w, h));
    } else {
        // Drawn in a square that the scale squeezes onto the picture.
        if (rect.getWidth() > rect.getHeight())
            canvas->scale(1.0, h / w);
        else
            canvas->scale(w / h, 1.0);
        double const s = std::max(w, h);
        painter.setUpRadialGradient(canvas.get(), static_cast<zkRadialGradient*>(paint),
                                    zkRect2D(0, 0, s, s));
    }
    painter.close();
    closePicture(std::move(canvas), data);
}

void zkDevicePDF_OLD::setUpTextureImageData(zkPaint_OLD* paint, std::vector<unsigned char>& data,
                                            const zkRect2D& rect)
{
    zkImage_OLD* image = static_cast<zkTexturePaint_OLD*>(paint)->getImage();
    if (!image || !image->getMapping() || image->hasBitmap() || !image->hasSource())
        return;
    zkReadExternal* source = image->getSource();
    auto canvas = openPicture(data, rect, L"setUpTextureImageData", 2, 3);
    if (!canvas)
        return;
    float destination[4], anchor[4];
    image->getMapping()->getDestinationRect(destination);
    image->getMapping()->getAnchorRect(anchor);
    toPicture(destination, rect);
    toPicture(anchor, rect);
    short const id = source->getSourceID();
    if (id == zkExternal::kClipboard) {
        if (auto* reader = dynamic_cast<zkReadClipboard_MAC*>(source))
            reader->draw(canvas.get(), destination, anchor);
    } else if (id == zkExternal::kFile) {
        if (auto* reader = dynamic_cast<zkReadFile_MAC*>(source))
            reader->draw(canvas.get(), destination, anchor);
    }
    closePicture(std::move(canvas), data);
}

namespace {

// The built-in gradient picture of a resource id; null for the resources that are none.
std::unique_ptr<zkGradientPaint> resourceGradient(short kind, const std::vector<double>& p)
{
    auto addStop = [&p](zkGradientPaint& g, std::size_t at) {
        g.addColor(short(p[at + 1]), short(p[at + 2]), short(p[at + 3]), short(p[at + 4]),
                   float(p[at]));
    };
    if (kind == zkPaint_OLD::kLinearGradient && p.size() >= 11) {
        auto g = std::make_unique<zkLinearGradient>(p[0], true);
        addStop(*g, 1);
        addStop(*g, 6);
        return g;
    }
    if (kind == zkPaint_OLD::kRadialGradient && p.size() >= 15) {
        auto g = std::make_unique<zkRadialGradient>(zkGRAPH::zkPoint2D(p[0], p[1]), p[2], true);
        g->setFocalPoint(zkGRAPH::zkPoint2D(p[3], p[4]));
        addStop(*g, 5);
        addStop(*g, 10);
        return g;
    }
    return nullptr;
}

// The first and one past the last copy of a grid, starting at origin with steps of step,
// whose extent reaches into 0 .. limit: copies outside the picture are not drawn.
void visibleCopies(double origin, double step, double extent, double limit, long count,
                   long& first, long& end)
{
    auto index = [count](double v, double low) { return long(std::clamp(v, low, double(count))); };
    first = index(std::floor((-extent - origin) / step), 0.0);
    end = index(std::ceil((limit - origin) / step) + 1.0, double(first));
}

} // namespace

void zkDevicePDF_OLD::setUpResourceImageData(zkPaint_OLD* paint, std::vector<unsigned char>& data,
                                             const zkRect2D& rect)
{
    zkImage_OLD* image = static_cast<zkTexturePaint_OLD*>(paint)->getImage();
    auto* source = dynamic_cast<zkReadResource*>(image ? image->getSource() : nullptr);
    zkImageMapping_OLD const* mapping = image ? image->getMapping() : nullptr;
    if (!source || !mapping)
        return;
    float destination[4], anchor[4], origin[2];
    long counts[2];
    mapping->getDestinationRect(destination);
    mapping->getAnchorRect(anchor);
    toPicture(destination, rect);
    toPicture(anchor, rect);
    source->prepareMapping(destination, anchor, origin, counts);
    auto canvas = openPicture(data, rect, L"setUpResourceImageData", 2, 3);
    if (!canvas)
        return;
    std::vector<double> values;
    short const kind = zkReadResource::resourceToGradient(source->getResourceID(), values);
    std::unique_ptr<zkGradientPaint> gradient = resourceGradient(kind, values);
    if (!gradient) {
        closePicture(std::move(canvas), data);
        return;
    }
    double const tw = double(anchor[2]) - anchor[0];
    double const th = double(anchor[3]) - anchor[1];
    bool const radial = kind == zkPaint_OLD::kRadialGradient;
    double sx = 1.0, sy = 1.0;
    if (radial && !mapping->getIsProportional() && !mapping->isTiled()) {
        if (rect.getWidth() > rect.getHeight())
            sy = th / tw;
        else
            sx = tw / th;
        canvas->scale(sx, sy);
    }
    short const adjustment = mapping->getAdjustment();
    bool const clipTiles = !(radial && !mapping->getIsProportional() &&
                             (adjustment == zkImageMapping_OLD::kEnlarge ||
                              adjustment == zkImageMapping_OLD::kReduceOrEnlarge));
    double const s = std::max(tw, th);
    long firstRow, endRow, firstColumn, endColumn;
    visibleCopies(origin[1], th, s, double(canvas->height()) / sy, counts[0], firstRow, endRow);
    visibleCopies(origin[0], tw, s, double(canvas->width()) / sx, counts[1], firstColumn, endColumn);
    zkDeviceQuartz_OLD painter(mSettings);
    painter.open();
    for (long r = firstRow; r < endRow; ++r) {
        for (long c = firstColumn; c < endColumn; ++c) {
            double const x = origin[0] + double(c) * tw;
            double const y = origin[1] + double(r) * th;
            canvas->saveState();
            if (clipTiles)
                canvas->clipToRect({x, y, tw, th});
            if (radial)
                painter.setUpRadialGradient(canvas.get(), static_cast<zkRadialGradient*>(gradient.get()),
                                            zkRect2D(x, y, s, s));
            else
                painter.setUpLinearGradient(canvas.get(), static_cast<zkLinearGradient*>(gradient.get()),
                                            zkRect2D(x, y, tw, th));
            canvas->restoreState();
        }
    }
    painter.close();
    closePicture(std::move(canvas), data);
}
