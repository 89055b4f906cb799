/*
 * Turns a bitmap paint or a gradient paint into a tiling pattern of the drawing layer. A bitmap
 * paint goes straight to createPattern, which hands the drawing layer a callback that paints the
 * mask. A gradient is first drawn into a pixel buffer and then wrapped as an image:
 * setUpProperties sizes the cell, createBitmapContext allocates it, applyGradient draws and
 * createPattern packs the result. Each of these steps reads the members the step before has
 * filled, so their order is fixed. A failing step throws, so a finished constructor leaves a
 * usable pattern.
 */
#include "zkQuartzPattern.h"

#include <algorithm>
#include <new>

#include <zkplatform/quartz_bitmap.h>
#include <zkplatform/quartz_canvas.h>
#include <zkplatform/quartz_image.h>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkGradientLinear.h"
#include "zkGradientRadial.h"
#include "zkPatternBitmap.h"
#include "zkQuartzGradient.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

using zkplatform::DrawPoint;
using zkplatform::DrawRect;

namespace {

// The caller passes its own __LINE__, since one taken here would name this helper. As the function
// never returns, code after a null check may dereference the pointer.
[[noreturn]] void throwPatternError(long errorID, unsigned long line, char const* function)
{
    throw zkException(errorID, line, function, __FILE__, zkDictionary());
}

// The end colours carry on past the start and the end of the gradient; without this the parts of
// the cell beyond them would stay as cleared.
constexpr zkplatform::RampExtend kExtendTileGradientBothEnds{true, true};

// One pixel is one unit and the origin is 0, so an 8 by 8 mask gives {0, 0, 8, 8}.
DrawRect boundsOf(zkImageProperties const& properties)
{
    return {0.0, 0.0, double(properties.getWidth()), double(properties.getHeight())};
}

// The cell of a stencil pattern: the pattern's mask, drawn in the colour the pattern is set with.
void drawMaskPattern(zkplatform::DrawCanvas& cell, std::vector<std::uint8_t> const& byteMask,
                     zkImageProperties const& properties)
{
    // Declared before the mask and so destroyed after it: the samples are there for as long as the
    // mask can read them.
    std::vector<std::uint8_t> const samples(byteMask);
    std::unique_ptr<zkplatform::DrawImageMask> const mask = zkplatform::DrawImageMask::create(
        samples.data(), properties.getWidth(), properties.getHeight(),
        int(properties.getNumOfBitsPerComponent()), properties.getNumOfBytesPerRow(), false);
    // This is raised inside the pattern's draw callback, so it passes through the drawing layer's
    // code on its way out.
    if (!mask)
        throwPatternError(zkErrorConstants::kNullPointer, __LINE__, "zkQuartzPattern_DrawMaskPattern");
    cell.drawImageMask(*mask, boundsOf(properties));
}

} // namespace

zkQuartzPattern::zkQuartzPattern(Context const& context, ColorSpace const& colorSpace,
                                 zkplatform::DrawTransform const& matrix,
                                 zkPatternBitmap const* pattern)
    : mContext(context), mColorSpace(colorSpace)
{
    // Checked here because createPattern dereferences the paint without a test of its own.
    if (!pattern)
        throwPatternError(zkErrorConstants::kNullPointer, __LINE__, "zkQuartzPattern");
    // Has to come first: createPattern takes the size of the cell from mProperties, not from the
    // paint.
    mProperties = pattern->getProperties();
    createPattern(matrix, pattern);
}

zkQuartzPattern::zkQuartzPattern(Context const& context, ColorSpace const& colorSpace,
                                 zkplatform::DrawTransform const& matrix,
                                 zkGradientLinear const* gradient, zkRect2D const& rect,
                                 bool isFill)
    : mContext(context), mColorSpace(colorSpace)
{
    buildGradientCell(matrix, gradient, rect, isFill);
}

zkQuartzPattern::zkQuartzPattern(Context const& context, ColorSpace const& colorSpace,
                                 zkplatform::DrawTransform const& matrix,
                                 zkGradientRadial const* gradient, zkRect2D const& rect,
                                 bool isFill)
    : mContext(context), mColorSpace(colorSpace)
{
    buildGradientCell(matrix, gradient, rect, isFill);
}

// The pointer's type selects the applyGradient overload, so a new kind of gradient needs an
// overload there and a constructor here.
template <typename Gradient>
void zkQuartzPattern::buildGradientCell(zkplatform::DrawTransform const& matrix,
                                        Gradient const* gradient, zkRect2D const& rect,
                                        bool isFill)
{
    if (!gradient)
        throwPatternError(zkErrorConstants::kNullPointer, __LINE__, "zkQuartzPattern");
    setUpProperties(rect);
    createBitmapContext();
    applyGradient(gradient, rect);
    createPattern(matrix, isFill);
}

// Defined here, where BitmapCanvas is a complete type; the header only declares it, and unique_ptr
// can't delete an incomplete type.
zkQuartzPattern::~zkQuartzPattern() = default;

// Null stands for "no colour space set". Otherwise the pointer leads into the caller's optional
// and is valid only as long as that is.
zkplatform::DrawColorSpace const* zkQuartzPattern::space() const
{
    return mColorSpace ? &*mColorSpace : nullptr;
}

zkplatform::DrawPattern const& zkQuartzPattern::getPatternRef() const
{
    // The pattern is missing after a createPattern call that threw, because both overloads drop
    // the old pattern first.
    if (!mPattern)
        throwPatternError(zkErrorConstants::kNullPointer, __LINE__, "getPatternRef");
    return *mPattern;
}

// The flip comes first, then the shift. For left 10, bottom 50, height 40 and a drawing 200 high
// the shift is (9.5, 149.5), so the cell's y of 0 to 40 lands on 149.5 down to 109.5. The cells
// repeat every 41 units, so the next one up covers 150.5 to 190.5, which is the rectangle's 150 to
// 190 moved by half a unit.
zkplatform::DrawTransform zkQuartzPattern::getGradientPatternMatrix(zkRect2D const& rect,
                                                                   double drawingHeight)
{
    using zkplatform::DrawTransform;
    // The half-unit shift centres the cell's pixels on the box's edges.
    return DrawTransform::scaling(1.0, -1.0).then(DrawTransform::translation(
        rect.getLeft() - 0.5, drawingHeight - rect.getBottom() - 0.5));
}

// A width of 10.7 gives 10 pixels; zero, negative and NaN sizes give 0, which also keeps the cast
// to an unsigned type in range.
void zkQuartzPattern::setUpProperties(zkRect2D const& rect)
{
    // Cut, not rounded: the cell never reaches past the rectangle.
    auto whole = [](double v) { return v > 0.0 ? static_cast<unsigned long>(v) : 0ul; };
    mProperties = zkImageProperties();
    mProperties.setWidth(whole(rect.getWidth()));
    mProperties.setHeight(whole(rect.getHeight()));
    // Four components of 8 bits make the 32 bits of a pixel, the layout createFromRGBA is given
    // later.
    mProperties.setBitsPerComponent(8);
    mProperties.setBitsPerPixel(32);
}

void zkQuartzPattern::createBitmapContext()
{
    try {
        mBitmapData.assign(mProperties.getNumOfBytes(), 0);
    } catch (std::bad_alloc const&) {
        throwPatternError(zkErrorConstants::kOutOfMemory, __LINE__, "createBitmapContext");
    }
    mBitmapContext.reset();
    // The canvas draws into mBitmapData, so the vector must not be resized while the canvas is in
    // use.
    mBitmapContext = zkplatform::BitmapCanvas::create(mBitmapData.data(), mProperties.getWidth(),
                                                      mProperties.getHeight(),
                                                      mProperties.getNumOfBytesPerRow(), space());
    if (!mBitmapContext) {
        mBitmapData.clear();
        throwPatternError(zkErrorConstants::kNullPointer, __LINE__, "createBitmapContext");
    }
    mBitmapContext->clearRect(boundsOf(mProperties));
}

void zkQuartzPattern::applyGradient(zkGradientLinear const* gradient, zkRect2D const& rect)
{
    applyLinearGradient(gradient, rect);
}

void zkQuartzPattern::applyGradient(zkGradientRadial const* gradient, zkRect2D const& rect)
{
    applyRadialGradient(gradient, rect);
}

// The gradient's points are in the drawing's coordinates, while the cell starts at 0. With left 10
// and top 20 a start point of (15, 20) becomes (5, 0). createBitmapContext must have run before.
void zkQuartzPattern::applyLinearGradient(zkGradientLinear const* gradient, zkRect2D const& rect)
{
    zkQuartzGradient const quartz(mColorSpace, gradient, rect);
    DrawPoint const start = quartz.getStartPoint(), end = quartz.getEndPoint();
    mBitmapContext->drawLinearGradient(quartz.getGradientRef(),
                                       {start.x - rect.getLeft(), start.y - rect.getTop()},
                                       {end.x - rect.getLeft(), end.y - rect.getTop()},
                                       kExtendTileGradientBothEnds);
}

void zkQuartzPattern::applyRadialGradient(zkGradientRadial const* gradient, zkRect2D const& rect)
{
    zkQuartzGradient const quartz(mColorSpace, gradient, rect);
    // A circle of radius 0 would draw nothing at all.
    double const radius = std::max(double(quartz.getEndRadius()), 0.0001);
    double sx = 1.0, sy = 1.0, tx = 0.0, ty = 0.0;
    // Measured against the cell in whole pixels, not the rectangle in the drawing, since it is the
    // cell's canvas that gets scaled. The raised radius goes in here and into the drawing call, so
    // the two agree.
    gradient->calculateScalingFactors(
        zkRect2D(0.0, 0.0, double(mProperties.getWidth()), double(mProperties.getHeight())),
        radius, sx, sy, tx, ty);
    // Translating first keeps the offset in unscaled units: with tx 10 and sx 2 a point x lands on
    // 10 + 2x, in the other order on 20 + 2x. The change stays on the canvas for whatever is drawn
    // next.
    mBitmapContext->translate(tx, ty);
    mBitmapContext->scale(sx, sy);
    DrawPoint const start = quartz.getStartPoint(), end = quartz.getEndPoint();
    mBitmapContext->drawRadialGradient(quartz.getGradientRef(),
                                       {start.x - rect.getLeft(), start.y - rect.getTop()},
                                       quartz.getStartRadius(),
                                       {end.x - rect.getLeft(), end.y - rect.getTop()}, radius,
                                       kExtendTileGradientBothEnds);
}

void zkQuartzPattern::createPattern(zkplatform::DrawTransform const& matrix,
                                    zkPatternBitmap const* pattern)
{
    mPattern.reset();
    // The cell keeps a copy of the paint's mask, so the paint may go before the pattern.
    auto const byteMask = std::make_shared<std::vector<std::uint8_t> const>(pattern->getByteMask());
    // The callback captures copies and not this object, because a pattern set on a canvas can
    // outlive it.
    zkImageProperties const properties = mProperties;
    DrawRect const bounds = boundsOf(mProperties);
    // The steps equal the size of the cell, so the stencil's tiles touch without a gap.
    mPattern = zkplatform::DrawPattern::createUncolored(
        space(), bounds, matrix, bounds.width, bounds.height,
        [byteMask, properties](zkplatform::DrawCanvas& cell) {
            drawMaskPattern(cell, *byteMask, properties);
        });
    if (!mPattern)
        throwPatternError(zkErrorConstants::kNullPointer, __LINE__, "createPattern");
}

void zkQuartzPattern::createPattern(zkplatform::DrawTransform const& matrix, bool /*isFill*/)
{
    mPattern.reset();
    // The canvas takes fill and stroke patterns apart when they are set; it must exist.
    if (!mContext)
        throwPatternError(zkErrorConstants::kNullPointer, __LINE__, "createPattern");
    // Takes the pixels as they are now; anything drawn into the bitmap canvas must be done before
    // this call.
    std::shared_ptr<zkplatform::DrawImage const> const image = zkplatform::DrawImage::createFromRGBA(
        mBitmapContext->flush(), mProperties.getWidth(), mProperties.getHeight(),
        mProperties.getNumOfBytesPerRow(), space(), false);
    if (!image)
        throwPatternError(zkErrorConstants::kNullPointer, __LINE__, "createPattern");
    // A cell 10 wide is repeated every 11 units.
    DrawRect const bounds = boundsOf(mProperties);
    // One unit between the cells, as the rectangles they stand for are measured.
    mPattern = zkplatform::DrawPattern::createColored(
        bounds, matrix, bounds.width + 1.0, bounds.height + 1.0,
        [image](zkplatform::DrawCanvas& cell) {
            cell.drawImage(*image, {0.0, 0.0, double(image->width()), double(image->height())});
        });
    if (!mPattern)
        throwPatternError(zkErrorConstants::kNullPointer, __LINE__, "createPattern");
}

zkString_v3 zkQuartzPattern::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    // Each nested call gets one level less, so the count limits how deep the output goes.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    out << mProperties.serialize(target, what, levels - 1, indent + 1,
                                 writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
