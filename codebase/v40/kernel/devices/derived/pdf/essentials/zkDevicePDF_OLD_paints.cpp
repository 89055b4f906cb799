// Paint set-up of the old-interface PDF device: every old paint becomes colour operators, a
// pattern colour with its tiling pattern, a shading clipped to the caller's path or a picture
// pattern, each resource named by the page's registry.

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "zkAlignment2D.h"
#include "zkBasicPaint.h"
#include "zkColor.h"
#include "zkColor_OLD.h"
#include "zkDevicePDF_OLD.h"
#include "zkFill_v3.h"
#include "zkImageMapping_OLD.h"
#include "zkImageProperties.h"
#include "zkImage_OLD.h"
#include "zkLinearGradient.h"
#include "zkMetadata_v3.h"
#include "zkPDFColorSpace.h"
#include "zkPDFColorSpaceABC.h"
#include "zkPDFFormat.h"
#include "zkPDFShadingPattern.h"
#include "zkPDFStream.h"
#include "zkPDFTilingPattern.h"
#include "zkPDFXObjectImage.h"
#include "zkPatternBitmap_v3.h"
#include "zkPoint2D.h"
#include "zkRadialGradient.h"
#include "zkRect2D.h"
#include "zkTexturePaint_OLD.h"
#include "zkTexturePattern_v3.h"
#include "zkTransform2D.h"

using zkGRAPH::zkPDFFormat;
using zkGRAPH::zkRect2D;
using zkGRAPH::zkString_v3;

namespace {

// Turns a paint and its rectangle into PDF operators and registers the shadings, images and
// patterns they name in mResources. Fills and borders are written to mPage and report whether the
// caller must still add a painting operator, while a text gradient comes back as a string.
// Gradients whose stops share one alpha become shadings in fills and text; varying alpha, textures
// and gradient borders go through setUpPattern as rendered pictures. A resource that cannot be
// made gives an empty name, which is passed up before anything is written, so a failed paint adds
// no operators to the page.
zkString_v3 text(char const* ascii) { return zkString_v3(ascii); }

zkString_v3 decimal(double value) { return zkPDFFormat::toString(value); }

// Offset, red, green, blue and alpha of every stop, sorted by offset and kept within 0 to 1
// (a shading's bounds must not decrease), padded with a copy of the first stop when it
// starts above the low threshold and of the last when it ends below the high one, so that
// the end colours reach the ends.
std::vector<double> stopRecords(const zkGradientPaint& gradient, double low, double high)
{
    struct Stop {
        double offset;
        // Borrowed from the gradient, which must stay unchanged until the records are built.
        const zkColor_OLD* color;
    };
    std::vector<Stop> stops;
    for (long i = 0; i < gradient.getNumOfColors(); ++i) {
        double const offset = gradient.getNthOffset(i);
        // The NaN test comes first because clamp would let NaN through, and the sort below needs
        // offsets that can be ordered. An offset of 1.3 becomes 1.0 and -0.2 becomes 0.0.
        stops.push_back({std::isnan(offset) ? 0.0 : std::clamp(offset, 0.0, 1.0),
                         gradient.getNthColor(i)});
    }
    // Stable, so that stops sharing an offset keep the order they were added in; swapping them
    // would turn a hard colour edge round.
    std::stable_sort(stops.begin(), stops.end(),
                     [](Stop const& a, Stop const& b) { return a.offset < b.offset; });
    std::vector<double> records;
    auto add = [&records](Stop const& s) {
        records.insert(records.end(), {s.offset, s.color->getRedFactor(), s.color->getGreenFactor(),
                                       s.color->getBlueFactor(), s.color->getAlphaFactor()});
    };
    // front() and back() below need at least one stop. The set-up methods take empty records as a
    // gradient without a shading.
    if (stops.empty())
        return records;
    // The copy keeps the stop's own offset: stops at 0.2 and 0.9 give records at 0.2, 0.2, 0.9 and
    // 0.9, twenty numbers in all. A lone stop fails at least one of the two tests, so it yields
    // two or three records.
    if (stops.front().offset > low)
        add(stops.front());
    for (Stop const& s : stops)
        add(s);
    if (stops.back().offset < high)
        add(stops.back());
    return records;
}

bool isGradient(short kind)
{
    // Guards the casts to zkGradientPaint in the callers; a new gradient kind has to be added here
    // and in clippedShading, which takes whatever is not linear for radial.
    return kind == zkPaint_OLD::kLinearGradient || kind == zkPaint_OLD::kRadialGradient;
}

// The matrix that maps the unit square onto the rectangle.
zkString_v3 unitSquareMatrix(const zkRect2D& rect)
{
    // A rectangle at left 10, top 20, 100 wide and 50 high gives the matrix 100 0 0 50 10 20,
    // which takes the point (0.5, 0.5) to (60, 45).
    return decimal(rect.getWidth()) + text(" 0 0 ") + decimal(rect.getHeight()) + text(" ") +
           decimal(rect.getLeft()) + text(" ") + decimal(rect.getTop()) + text(" cm ");
}

} // namespace

// One graphics state covers the whole shading, so the first colour's alpha stands for all stops.
// That holds because setUpFillPaint and setUpTextGradient test hasConstantAlpha before they come
// here. The count is tested before the first colour is read.
zkString_v3 zkDevicePDF_OLD::shadingAlpha(zkGradientPaint* gradient)
{
    if (gradient->isOpaque() || gradient->getNumOfColors() == 0)
        return zkString_v3();
    return addFillAlpha(gradient->getFirstColor()->getAlphaFactor()) + text(" gs ");
}

// "h W n " (or the glyph clip's "W n ") and the shading of a gradient whose stops share one
// alpha; empty when the gradient is none or has no shading.
zkString_v3 zkDevicePDF_OLD::clippedShading(zkPaint_OLD* paint, const zkRect2D& rect,
                                            char const* clip)
{
    auto* gradient = static_cast<zkGradientPaint*>(paint);
    if (paint->getID() == zkPaint_OLD::kLinearGradient) {
        // The shading is made before any operator is put together, so a failure returns an empty
        // string and not a clip with nothing to paint. No matrix is needed here, as the axis is
        // already mapped into the rectangle.
        zkString_v3 const name = setUpLinearGradient(static_cast<zkLinearGradient*>(paint), rect);
        if (name.isEmpty())
            return name;
        return text(clip) + shadingAlpha(gradient) + name + text(" sh ");
    }
    zkString_v3 const name = setUpRadialGradient(static_cast<zkRadialGradient*>(paint), rect);
    if (name.isEmpty())
        return name;
    // The clip has to come first: it ends the current path, and cm may not stand between a path
    // and the operator that ends it. The clip, matrix and alpha stay in force afterwards, since no
    // q or Q is written here.
    return text(clip) + unitSquareMatrix(rect) + shadingAlpha(gradient) + name + text(" sh ");
}

// The pattern colour of a picture pattern with the colour-space and colour operators given;
// empty when no picture could be made.
zkString_v3 zkDevicePDF_OLD::picturePattern(zkPaint_OLD* paint, const zkRect2D& rect,
                                            char const* space, char const* color)
{
    zkString_v3 const name = setUpPattern(paint, rect);
    if (name.isEmpty())
        return name;
    // The operator strings bring their own leading spaces: a colour space named A and a pattern
    // named B give "A cs B scn ". The space is requested after the name is known, so a failed
    // picture asks for none.
    return addColorSpace(zkGRAPH::zkPDFColorSpaceABC::kPattern) + text(space) + name + text(color);
}

// Handles fills and strokes alike; isFill picks the lower-case or upper-case operators and the
// matching alpha, which PDF keeps apart for the two. The page is written once, at the end, so the
// early returns leave it untouched.
zkDevicePDF_OLD::PaintResult zkDevicePDF_OLD::setUpBasicPaint(zkBasicPaint* paint,
                                                              const zkRect2D& rect, bool isFill)
{
    char const* space = isFill ? " cs " : " CS ";
    char const* color = isFill ? " scn " : " SCN ";
    zkString_v3 out;
    if (paint->hasBWPattern()) {
        zkString_v3 const name = addBWPattern(static_cast<unsigned long>(paint->getPatternIndex()));
        if (name.isEmpty())
            return kPaintNothing;
        // An uncoloured pattern holds a shape but no colour, so the paint's red, green and blue
        // stand before the pattern name as operands of the colour operator.
        out = addColorSpace(zkGRAPH::zkPDFColorSpaceABC::kPattern) + text(space) +
              decimal(paint->getRedFactor()) + text(" ") + decimal(paint->getGreenFactor()) +
              text(" ") + decimal(paint->getBlueFactor()) + text(" ") + name + text(color);
    } else if (paint->hasColorPattern()) {
        // Colour patterns are numbered after the black-and-white ones: index kNumOfBWPatterns + 1
        // becomes 1 here, and addColorPattern takes off one more to reach texture 0.
        zkString_v3 const name = setUpPNGColorPattern(
            static_cast<unsigned long>(paint->getPatternIndex() - zkBasicPaint::kNumOfBWPatterns), rect);
        if (name.isEmpty())
            return kPaintNothing;
        out = addColorSpace(zkGRAPH::zkPDFColorSpaceABC::kPattern) + text(space) + name + text(color);
    } else {
        out = isFill ? getFillColor(paint) : getStrokeColor(paint);
    }
    // Applies to patterns as well as plain colours, because the colour operators carry no alpha.
    if (!paint->isOpaque()) {
        double const alpha = paint->getAlphaFactor();
        out = out + (isFill ? addFillAlpha(alpha) : addStrokeAlpha(alpha)) + text(" gs ");
    }
    mPage.write(out);
    return kPaintWithOperator;
}

// The result tells the caller how to go on. After kPaintWithOperator the colour is set and the
// path still needs its fill operator; after kPaintDone the path has been used up as a clip and the
// shading painted, so no fill operator may follow; after kPaintNothing no operators were written.
zkDevicePDF_OLD::PaintResult zkDevicePDF_OLD::setUpFillPaint(zkPaint_OLD* paint, const zkRect2D& rect)
{
    if (!paint)
        return kPaintNothing;
    short const kind = paint->getID();
    if (kind == zkPaint_OLD::kBasic)
        return setUpBasicPaint(static_cast<zkBasicPaint*>(paint), rect, true);
    zkString_v3 out;
    PaintResult result = kPaintWithOperator;
    // A DeviceRGB shading has no alpha of its own, so one alpha state can serve it only if all
    // stops agree. Other gradients become a picture with a soft mask.
    if (isGradient(kind) && static_cast<zkGradientPaint*>(paint)->hasConstantAlpha()) {
        out = clippedShading(paint, rect, "h W n ");
        result = kPaintDone;
    } else if (isGradient(kind)) {
        out = picturePattern(paint, rect, " cs ", " scn ");
    } else if (kind == zkPaint_OLD::kTexture) {
        auto* texture = static_cast<zkTexturePaint_OLD*>(paint);
        zkImage_OLD* image = texture->getImage();
        if (!image || !image->getMapping())
            return kPaintNothing;
        float const frame[4] = {float(rect.getLeft()), float(rect.getTop()), float(rect.getRight()),
                                float(rect.getBottom())};
        // Must run before picturePattern, because the drawing of the texture reads the destination
        // and anchor rectangles back from this mapping. The mapping belongs to the image and keeps
        // the new rectangles after the call.
        if (texture->doStackImage())
            image->getMapping()->setUpDestinationRect(frame, texture->getAnchorBounds(),
                                                      texture->getAlignment());
        else
            image->getMapping()->setUpDestinationRect(frame);
        out = picturePattern(paint, rect, " cs ", " scn ");
    }
    // Also catches paint kinds that none of the branches handle, for which out is still empty.
    if (out.isEmpty())
        return kPaintNothing;
    mPage.write(out);
    return result;
}

zkDevicePDF_OLD::PaintResult zkDevicePDF_OLD::setUpBorderPaint(zkPaint_OLD* paint,
                                                               const zkRect2D& rect)
{
    if (!paint)
        return kPaintNothing;
    if (paint->getID() == zkPaint_OLD::kBasic)
        return setUpBasicPaint(static_cast<zkBasicPaint*>(paint), rect, false);
    if (!doOutlineStroke(paint))
        return kPaintNothing;
    // Even a gradient with constant alpha takes the picture route here: sh fills the clip region
    // and cannot follow a stroke, whereas a pattern colour can be stroked with.
    zkString_v3 const out = picturePattern(paint, rect, " CS ", " SCN ");
    if (out.isEmpty())
        return kPaintNothing;
    mPage.write(out);
    return kPaintWithOperator;
}

// Nothing is written to the page. With constant alpha the string clips and paints by itself,
// otherwise it only sets the fill colour and the glyphs must still be painted, so the caller has
// to tell the two apart. Textures and basic paints give an empty string.
zkString_v3 zkDevicePDF_OLD::setUpTextGradient(zkPaint_OLD* paint, const zkRect2D& rect)
{
    if (!paint || !isGradient(paint->getID()))
        return zkString_v3();
    if (static_cast<zkGradientPaint*>(paint)->hasConstantAlpha())
        return clippedShading(paint, rect, "W n ");
    return picturePattern(paint, rect, " cs ", " scn ");
}

// A shading over an empty rectangle would have no axis, or map the unit square onto a line.
zkString_v3 zkDevicePDF_OLD::setUpLinearGradient(zkLinearGradient* gradient, const zkRect2D& rect)
{
    if (!gradient || rect.isEmpty())
        return zkString_v3();
    std::vector<double> records = stopRecords(*gradient, 0.001, 0.999);
    if (records.empty())
        return zkString_v3();
    zkGRAPH::zkPoint2D start, end;
    // map fills in start and end from the rectangle, in the rectangle's own coordinates, which is
    // why clippedShading adds no matrix for this kind.
    gradient->map(rect, start, end);
    zkGRAPH::zkPDFShadingPattern shading(
        zkGRAPH::zkPDFShadingPattern::kTypeAxialShading,
        {start.getX(), start.getY(), end.getX(), end.getY()}, records,
        addColorSpace(zkGRAPH::zkPDFColorSpaceABC::kDeviceRGB));
    // Without extension, the parts of the rectangle that lie before the start or beyond the end of
    // the axis would stay unpainted.
    shading.setDoExtendStartColor(true);
    shading.setDoExtendEndColor(true);
    return mResources.add(shading);
}

// Works in the unit square, not in page coordinates, so its shading is only right under the matrix
// from unitSquareMatrix that clippedShading puts before it.
zkString_v3 zkDevicePDF_OLD::setUpRadialGradient(zkRadialGradient* gradient, const zkRect2D& rect)
{
    if (!gradient || rect.isEmpty())
        return zkString_v3();
    std::vector<double> records = stopRecords(*gradient, 0.01, 0.99);
    if (records.empty())
        return zkString_v3();
    zkGRAPH::zkPoint2D const c = gradient->getCenterPoint();
    zkGRAPH::zkPoint2D f = gradient->getFocalPoint();
    double r = gradient->getIsRadiusScalable() ? gradient->getScaledRadius(1.0, 1.0)
                                                : gradient->getRadius() * 0.707;
    // The two circle centres may lie at most this far apart, 0.01 less than the radius. A radius
    // below 0.01 is raised to 0.01 and the limit set to 0, so that any offset is then pulled in.
    double limit = r - 0.01;
    if (r < 0.01) {
        r = 0.01;
        limit = 0.0;
    }
    double const d = std::hypot(f.getX() - c.getX(), f.getY() - c.getY());
    if (d > limit) {
        // Moves the focal point along its line from the centre until it is closer than r. With r
        // 0.5 and a distance of 0.8, k is 0.5 / 0.81, about 0.617, and the new distance about
        // 0.494.
        double const k = r / (d + 0.01);
        f = zkGRAPH::zkPoint2D(c.getX() + k * (f.getX() - c.getX()), c.getY() + k * (f.getY() - c.getY()));
    }
    zkGRAPH::zkPDFShadingPattern shading(
        zkGRAPH::zkPDFShadingPattern::kTypeRadialShading,
        {c.getX(), c.getY(), 0.0, f.getX(), f.getY(), r}, records,
        addColorSpace(zkGRAPH::zkPDFColorSpaceABC::kDeviceRGB));
    shading.setDoExtendStartColor(true);
    shading.setDoExtendEndColor(true);
    return mResources.add(shading);
}

// A pattern of the image in cells of its own pixel size from the page's origin.
zkString_v3 zkDevicePDF_OLD::addImageTiles(const zkGRAPH::zkPDFXObjectImage& image, long paintType,
                                           unsigned long width, unsigned long height)
{
    // PDF draws an image into the unit square, so the cell and both steps are 1 and the matrix
    // alone gives the size.
    zkGRAPH::zkPDFTilingPattern pattern(mResources.add(image), paintType,
                                        zkGRAPH::zkPDFTilingPattern::kConstantSpacing,
                                        zkRect2D(0, 0, 1, 1), 1.0, 1.0);
    // One pixel becomes one unit of the page's default space. With no offset in the matrix, shapes
    // using the same pattern share one grid and their tiles line up.
    pattern.setMatrix({double(width), 0.0, 0.0, double(height), 0.0, 0.0});
    return mResources.add(pattern);
}

zkString_v3 zkDevicePDF_OLD::addBWPattern(unsigned long index)
{
    try {
        // Patterns are counted from 1 by the caller and from 0 by the bitmap class.
        zkGRAPH::zkPatternBitmap_v3 const bits(
            index - 1, zkGRAPH::zkColor(0.0, 0.0, 0.0, 1.0), zkGRAPH::zkColor(1.0, 1.0, 1.0, 1.0),
            zkGRAPH::zkAlignment2D::kCenterCenter, zkGRAPH::zkFill_v3(), zkGRAPH::zkTransform2D(),
            zkGRAPH::zkMetadata_v3());
        std::vector<unsigned char> mask;
        bits.getByteMask(mask);
        unsigned long const w = bits.getWidth(), h = bits.getHeight();
        // One bit per sample and no mask kind: an image mask, whose 0 bits take the colour.
        zkGRAPH::zkPDFXObjectImage const image(w, h, bits.getBitsPerComponent(), 1, 0, 0, 0,
                                               zkGRAPH::zkImageProperties::kColorTypeUndefined,
                                               zkGRAPH::zkPDFXObjectImage::kPDFMaskNone,
                                               zkGRAPH::zkPDFStream::kFilterASCIIHex, mask, {});
        // Uncoloured to match the image mask; the colour comes from the operands that
        // setUpBasicPaint writes before the name.
        return addImageTiles(image, zkGRAPH::zkPDFTilingPattern::kUncolored, w, h);
    } catch (const std::exception&) {
        // An exception ends here as an empty name, which setUpBasicPaint turns into kPaintNothing.
        return zkString_v3();
    }
}

// The texture's PNG file is no picture of W x H pixels: the texture is tiled at its own size
// instead, as the CoreGraphics device tiles it.
zkString_v3 zkDevicePDF_OLD::setUpPNGColorPattern(unsigned long n, const zkRect2D& /*rect*/)
{
    return addColorPattern(n);
}

zkString_v3 zkDevicePDF_OLD::addColorPattern(unsigned long n)
{
    try {
        zkGRAPH::zkTexturePattern_v3 const texture(
            n - 1, zkGRAPH::zkColor::kOpaque, zkGRAPH::zkAlignment2D::kCenterCenter,
            zkGRAPH::zkFill_v3(), zkGRAPH::zkTransform2D(), zkGRAPH::zkMetadata_v3());
        std::vector<unsigned char> pixels;
        texture.getTextureData(pixels);
        unsigned long const w = texture.getWidth(), h = texture.getHeight();
        // Three components of 8 bits and no mask: the texture brings its own colours, so the
        // pattern is coloured and the paint's red, green and blue are not used. A translucent
        // paint still acts through the alpha state.
        zkGRAPH::zkPDFXObjectImage const image(w, h, 8, 3, 0, 0, 0,
                                               zkGRAPH::zkImageProperties::kColorTypeRGB,
                                               zkGRAPH::zkPDFXObjectImage::kPDFMaskNone,
                                               zkGRAPH::zkPDFStream::kFilterFlate, pixels, {});
        return addImageTiles(image, zkGRAPH::zkPDFTilingPattern::kColored, w, h);
    } catch (const std::exception&) {
        return zkString_v3();
    }
}
