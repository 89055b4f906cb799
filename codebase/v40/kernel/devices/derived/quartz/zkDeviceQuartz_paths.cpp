// The v40 CoreGraphics device: shapes, their fills, strokes and clips.
#include "zkDeviceQuartz.h"

#include <cmath>
#include <vector>

#include <zkplatform/quartz_canvas.h>
#include <zkplatform/quartz_path.h>
#include <zkplatform/quartz_status.h>

#include "zkClipping.h"
#include "zkColor.h"
#include "zkConverter_MAC.h"
#include "zkDashStyle.h"
#include "zkFill.h"
#include "zkGradientLinear.h"
#include "zkGradientRadial.h"
#include "zkImageMapping.h"
#include "zkObjShape_ABC.h"
#include "zkPaint_ABC.h"
#include "zkPath2D.h"
#include "zkPatternBitmap.h"
#include "zkPatternHatching.h"
#include "zkPatternHatchingLine.h"
#include "zkPatternSymbol.h"
#include "zkPenLine_ABC.h"
#include "zkPen_ABC.h"
#include "zkQuartzColor.h"
#include "zkQuartzGradient.h"
#include "zkQuartzImage.h"
#include "zkQuartzPattern.h"
#include "zkRect2D.h"
#include "zkStroke.h"
#include "zkStrokeOutline.h"
#include "zkTextureImage.h"

namespace zkGRAPH {

using zkplatform::DrawPoint;
using zkplatform::DrawTransform;

namespace {

// Both ends are extended so that a gradient drawn straight into a clip also colours the parts of
// the figure lying before its first stop and after its last.
constexpr zkplatform::RampExtend kExtendShapeGradientBothEnds{true, true};
// The size below which a picture or its destination has nothing to show.
constexpr double kMinPictureSize = 0.001;
// A symbol pattern's tiles step on by more than this, and an area holds at most so many.
constexpr double kMinSymbolStep = 0.01;
constexpr double kMaxSymbolTiles = 1000000.0;

// Fills and clips both ask here, so a figure covers the same area either way. Anything but
// even-odd counts as non-zero: two nested squares wound the same way leave a hole under even-odd
// and are filled throughout under non-zero.
zkplatform::FillRule ruleOf(zkPath2D const& path)
{
    return path.getFillRule() == zkPath2D::kFillRuleEvenOdd ? zkplatform::FillRule::EvenOdd
                                                             : zkplatform::FillRule::NonZero;
}

// A paint is laid over the bounds of the figure it fills; a figure without area shows none
// of it (and a pattern cell of no pixels could not be made).
bool hasNoArea(zkRect2D const& rect)
{
    // The comparisons are negated so that a NaN width or height also counts as no area; a plain
    // "<= 0.0" would let it through.
    return !(rect.getWidth() > 0.0) || !(rect.getHeight() > 0.0);
}

// Gives the stroke's pen as a line pen, or null when there is no pen or it is of another class.
// The class ID must be tested before the static_cast, which checks nothing itself. Callers take
// null to mean default caps and joins.
zkPenLine_ABC const* linePenOf(zkStroke const* stroke)
{
    if (!stroke->hasPen())
        return nullptr;
    long const id = stroke->getPen().getClassID();
    if (id != zkPen_ABC::kBasic && id != zkPen_ABC::kWave)
        return nullptr;
    return static_cast<zkPenLine_ABC const*>(&stroke->getPen());
}

} // namespace

// Draws a shape in layers: fill, then stroke, then line markers, each over the one before and all
// under the shape's clip. The outer save and restore keep that clip from reaching whatever is
// drawn next.
void zkDeviceQuartz::drawShape(zkObjShape_ABC const* shape)
{
    if (!shape || shape->getBounds().isEmpty())
        return;
    saveGraphicsState();
    if (shape->hasClipping())
        clipPath(&shape->getClipping(), shape->getSize());
    if (shape->hasFill())
        fillPath(shape->getPath(), &shape->getFill());
    if (shape->hasStroke())
        strokePath(shape->getPath(), &shape->getStroke());
    if (shape->hasLineMarkers())
        drawLineMarkers(shape->getPath(), shape->getLineMarkers());
    restoreGraphicsState();
}

// Walks the verbs with k as the index of the next unread point; each verb moves k on by the number
// of points it takes. With the verbs move, line, cubic and only four points, the cubic finds k = 2
// and 2 + 3 > 4, so the result ends after the line.
zkplatform::DrawPath zkDeviceQuartz::createCGPath(zkPath2D const& path) const
{
    zkplatform::DrawPath result;
    std::vector<zkPoint2D> const& points = path.getPoints();
    std::size_t k = 0;
    // A path whose verbs ask for more points than it holds ends at its last point.
    auto has = [&](std::size_t n) { return k + n <= points.size(); };
    for (long const verb : path.getVerbs()) {
        switch (verb) {
        case zkPath2D::kVerbMoveTo:
            if (!has(1))
                return result;
            result.moveTo(points[k].getX(), points[k].getY());
            k += 1;
            break;
        case zkPath2D::kVerbLineTo:
            if (!has(1))
                return result;
            result.lineTo(points[k].getX(), points[k].getY());
            k += 1;
            break;
        case zkPath2D::kVerbQuadraticTo:
            if (!has(2))
                return result;
            result.quadTo(points[k].getX(), points[k].getY(), points[k + 1].getX(),
                          points[k + 1].getY());
            k += 2;
            break;
        case zkPath2D::kVerbCubicTo:
            if (!has(3))
                return result;
            result.cubicTo(points[k].getX(), points[k].getY(), points[k + 1].getX(),
                           points[k + 1].getY(), points[k + 2].getX(), points[k + 2].getY());
            k += 3;
            break;
        case zkPath2D::kVerbClose:
            result.close();
            break;
        default:
            // Arcs and unknown verbs add nothing and take no point.
            break;
        }
    }
    return result;
}

// Only appends to the context's current path; nothing shows until a later fill, stroke or clip
// call uses it.
void zkDeviceQuartz::addPath(zkPath2D const& path)
{
    mContext->addPath(createCGPath(path));
}

// Fills

void zkDeviceQuartz::fillPath(zkPath2D const& path, zkFill const* fill)
{
    // The solid colour goes down first and the paint over it, so a translucent paint lets the
    // colour show through. The paint is laid out over the path's own bounds; fillStrokeOutline
    // calls fillPathWithPaint directly in order to pass other bounds.
    if (path.isEmpty())
        return;
    if (fill->useSolidColor())
        fillPathWithSolidColor(path, fill->getSolidColor());
    if (fill->hasPaint())
        fillPathWithPaint(path, fill->getPaint(), path.getBounds());
}

// Picks the fill method by class ID, which also makes the static_cast valid; a new paint class
// needs a case here and in strokePathWithPaint. The rectangle is the area the paint is laid out
// over and may be larger than the path. Other paints draw nothing.
void zkDeviceQuartz::fillPathWithPaint(zkPath2D const& path, zkPaint_ABC const& paint,
                                       zkRect2D const& rect)
{
    switch (paint.getClassID()) {
    case zkPaint_ABC::kGradientLinear:
        fillPathWithGradientLinear(path, static_cast<zkGradientLinear const*>(&paint), rect);
        break;
    case zkPaint_ABC::kGradientRadial:
        fillPathWithGradientRadial(path, static_cast<zkGradientRadial const*>(&paint), rect);
        break;
    case zkPaint_ABC::kPatternBitmap:
        fillPathWithPatternBitmap(path, static_cast<zkPatternBitmap const*>(&paint), rect);
        break;
    case zkPaint_ABC::kPatternHatching:
        fillPathWithPatternHatching(path, static_cast<zkPatternHatching const*>(&paint), rect);
        break;
    case zkPaint_ABC::kPatternSymbol:
        fillPathWithPatternSymbol(path, static_cast<zkPatternSymbol const*>(&paint), rect);
        break;
    case zkPaint_ABC::kTextureImage:
        fillPathWithTextureImage(path, static_cast<zkTextureImage const*>(&paint), rect);
        break;
    default:
        break;
    }
}

void zkDeviceQuartz::fillPathWithSolidColor(zkPath2D const& path, zkColor const& color)
{
    // The fill colour is part of the graphics state, so saving it here keeps this colour from
    // leaking into later fills.
    saveGraphicsState();
    addPath(path);
    zkQuartzColor const quartz(mColorSpace, color);
    mContext->setFillColor(quartz.getColorRef());
    mContext->fillPath(ruleOf(path));
    restoreGraphicsState();
}

void zkDeviceQuartz::fillPathWithGradientLinear(zkPath2D const& path,
                                                zkGradientLinear const* gradient,
                                                zkRect2D const& rect)
{
    fillPathWithGradient(path, gradient, rect);
}

void zkDeviceQuartz::fillPathWithGradientRadial(zkPath2D const& path,
                                                zkGradientRadial const* gradient,
                                                zkRect2D const& rect)
{
    fillPathWithGradient(path, gradient, rect);
}

namespace {

// The two overloads share one signature so that fillPathWithGradient can call either by the
// gradient's type. The linear one needs neither the gradient nor the rectangle, as the start and
// end points already come from the quartz object.
void drawGradient(zkplatform::DrawCanvas& context, zkGradientLinear const*,
                  zkQuartzGradient const& quartz, zkRect2D const&)
{
    context.drawLinearGradient(quartz.getGradientRef(), quartz.getStartPoint(),
                               quartz.getEndPoint(), kExtendShapeGradientBothEnds);
}

void drawGradient(zkplatform::DrawCanvas& context, zkGradientRadial const* gradient,
                  zkQuartzGradient const& quartz, zkRect2D const& rect)
{
    // The circles stretched onto the rectangle.
    double sx = 1.0, sy = 1.0, tx = 0.0, ty = 0.0;
    // The scaling changes the context's transform and is not undone here, so the caller must
    // restore the state. The translation is applied before the scale, so x lands at x * sx + tx:
    // with sx = 2 and tx = 10, x = 5 is drawn at 20.
    gradient->calculateScalingFactors(rect, quartz.getEndRadius(), sx, sy, tx, ty);
    context.translate(tx, ty);
    context.scale(sx, sy);
    context.drawRadialGradient(quartz.getGradientRef(), quartz.getStartPoint(),
                               quartz.getStartRadius(), quartz.getEndPoint(),
                               quartz.getEndRadius(), kExtendShapeGradientBothEnds);
}

} // namespace

// Common body for linear and radial gradients. Both branches start from the path added here: the
// opaque one turns it into a clip and draws the gradient into that, the other fills it with a
// pattern.
template <typename Gradient>
void zkDeviceQuartz::fillPathWithGradient(zkPath2D const& path, Gradient const* gradient,
                                          zkRect2D const& rect)
{
    // A gradient without colours has nothing to paint (and could not be made).
    if (hasNoArea(rect) || gradient->getColorStops().empty())
        return;
    saveGraphicsState();
    addPath(path);
    if (gradient->isOpaque()) {
        // Drawing a gradient covers the whole clip, not a path, so the clip must be narrowed to
        // the figure first.
        mContext->clipToPath(ruleOf(path));
        zkQuartzGradient const quartz(mColorSpace, gradient, rect);
        drawGradient(*mContext, gradient, quartz, rect);
    } else {
        // Translucent stops go through a pattern cell of the gradient.
        zkRect2D cell(rect);
        // The rounding is done on a copy, because the pattern needs a rounded cell while the
        // caller's rectangle must stay as it is.
        cell.roundUpSize();
        zkQuartzPattern const pattern(mContext, mColorSpace,
                                      zkQuartzPattern::getGradientPatternMatrix(cell, getDrawingHeight()),
                                      gradient, cell, kDoFill);
        // The pattern brings its own colours, so the single component passed with it is an overall
        // alpha; 1 leaves the translucency of the stops as they are.
        float const alpha = 1.0f;
        mContext->setFillPattern(pattern.getPatternRef(), {&alpha, 1});
        mContext->fillPath(ruleOf(path));
    }
    restoreGraphicsState();
}

// Paints the figure twice: first wholly in the back colour, then through the stencil in the fore
// colour, so the back colour shows wherever the stencil leaves gaps.
void zkDeviceQuartz::fillPathWithPatternBitmap(zkPath2D const& path,
                                               zkPatternBitmap const* pattern,
                                               zkRect2D const& rect)
{
    if (hasNoArea(rect))
        return;
    saveGraphicsState();
    addPath(path);
    zkQuartzColor const back(mColorSpace, pattern->getBackColor());
    mContext->setFillColor(back.getColorRef());
    mContext->fillPath(ruleOf(path));
    // Filling uses up the context's current path, so it has to be added again for the second
    // layer.
    addPath(path);
    zkQuartzPattern const stencil(mContext, mColorSpace, DrawTransform::identity(), pattern);
    zkQuartzColor const fore(mColorSpace, pattern->getForeColor());
    // The stencil carries shape but no colour; the fore colour's components supply it.
    mContext->setFillPattern(stencil.getPatternRef(), fore.getComponents());
    mContext->fillPath(ruleOf(path));
    restoreGraphicsState();
}

// Hatching lines are laid out over the rectangle and drawn as ordinary strokes, with the clip
// trimming them to the figure. They go through strokePath, so a line's stroke can have its own
// dashes, alignment or paint.
void zkDeviceQuartz::fillPathWithPatternHatching(zkPath2D const& path,
                                                 zkPatternHatching const* hatching,
                                                 zkRect2D const& rect)
{
    if (hasNoArea(rect))
        return;
    saveGraphicsState();
    addPath(path);
    mContext->clipToPath(ruleOf(path));
    for (zkPatternHatchingLine const& line : hatching->getHatchings()) {
        if (!line.hasStroke())
            continue;
        zkPath2D const linePath = line.getHatchingPath(rect);
        if (!linePath.isEmpty())
            strokePath(linePath, &line.getStroke());
    }
    restoreGraphicsState();
}

// Repeats the pattern's symbols in a grid over the rectangle, clipped to the path. All the early
// returns come before the graphics state is saved, so none of them has anything to restore.
void zkDeviceQuartz::fillPathWithPatternSymbol(zkPath2D const& path,
                                               zkPatternSymbol const* pattern,
                                               zkRect2D const& rect)
{
    if (hasNoArea(rect))
        return;
    zkRect2D const& tile = pattern->getBounds();
    double const gap = pattern->getGap();
    // The gap is added to the tile size, so a negative gap makes tiles overlap: a tile 10 wide
    // with a gap of -4 steps on by 6. The check below also rejects NaN, since it is written as a
    // negated comparison.
    double const dx = tile.getWidth() + gap, dy = tile.getHeight() + gap;
    // Tiles that barely move on would repeat all but forever in one place.
    if (!(dx > kMinSymbolStep) || !(dy > kMinSymbolStep))
        return;
    // The symbols are sifted once here rather than for every tile. The list holds plain pointers
    // into the pattern, which must outlive the loop. Markers, images and texts are left out, as
    // are shapes with an empty path or with neither fill nor stroke.
    std::vector<zkObjShape_ABC const*> shapes;
    for (auto const& symbol : pattern->getSymbols()) {
        long const id = symbol->getClassID();
        if (id == zkObj_ABC::kMarker2D || id == zkObj_ABC::kImage || id == zkObj_ABC::kText)
            continue;
        auto const* shape = dynamic_cast<zkObjShape_ABC const*>(symbol.get());
        if (shape && !shape->getPath().isEmpty() && (shape->hasFill() || shape->hasStroke()))
            shapes.push_back(shape);
    }
    if (shapes.empty())
        return;
    double const ox = pattern->getOriginX(), oy = pattern->getOriginY();
    // Finds the last grid position at or before the left edge, so that tiles line up with the
    // pattern's origin and not with the figure. With ox = 0 and dx = 10, a left edge of 25 gives
    // 20, and one of -3 gives -10, since floor rounds down for negative values too.
    double const x0 = ox + std::floor((rect.getLeft() - ox) / dx) * dx;
    double const y0 = oy + std::floor((rect.getTop() - oy) / dy) * dy;
    // Tiles so small that the area holds more than the cap are finer than any page shows; the
    // pattern draws nothing rather than walking millions of them.
    double const columns = std::ceil((rect.getRight() - x0) / dx);
    // The counts are kept as doubles, so a huge product cannot overflow as an integer would. A
    // step of 0.05 over an area of 100 by 100 gives about 2000 * 2000 = 4,000,000 tiles and draws
    // nothing; a step of 1 gives 10,000 and is drawn.
    double const rows = std::ceil((rect.getBottom() - y0) / dy);
    if (!(columns * rows <= kMaxSymbolTiles))
        return;
    saveGraphicsState();
    addPath(path);
    mContext->clipToPath(ruleOf(path));
    double y = y0;
    // Each row starts again at x0, and y and x already include the origin. For x0 = 20, dx = 10
    // and a right edge of 60, tiles stand at 20, 30, 40 and 50.
    do {
        double x = x0;
        do {
            for (zkObjShape_ABC const* shape : shapes) {
                // The translation works on a copy because the shape's own path is needed unshifted
                // for the next tile. The copy goes through fillPath and strokePath, so paints
                // inside a symbol are laid out anew over each tile's copy.
                zkPath2D copy(shape->getPath());
                copy.translate(x, y);
                if (shape->hasFill())
                    fillPath(copy, &shape->getFill());
                if (shape->hasStroke())
                    strokePath(copy, &shape->getStroke());
            }
            x += dx;
        } while (x < rect.getRight());
        y += dy;
    } while (y < rect.getBottom());
    restoreGraphicsState();
}

// Lays a picture over the rectangle, once or tiled, and clips it to the path. A PDF page is drawn
// tile by tile through the transform; any other picture is handed to the context in one call.
void zkDeviceQuartz::fillPathWithTextureImage(zkPath2D const& path,
                                              zkTextureImage const* texture,
                                              zkRect2D const& rect)
{
    if (hasNoArea(rect) || !texture->hasImage())
        return;
    saveGraphicsState();
    addPath(path);
    mContext->clipToPath(ruleOf(path));
    zkQuartzImage const image(mColorSpace, texture);
    zkSize2D const s = image.getSize();
    zkImageMapping const& mapping = texture->getMapping();
    // A picture without size skips the mapping and gets a zero destination, so it leaves by the
    // return below. That return also protects the divisions by the picture's size further down.
    // The state is already saved by then, so this way out needs its own restore.
    zkSize2D const d = s.getWidth() < kMinPictureSize || s.getHeight() < kMinPictureSize
                           ? zkSize2D(0.0, 0.0)
                           : mapping.getDestinationSize(rect, s);
    if (d.getWidth() < kMinPictureSize || d.getHeight() < kMinPictureSize) {
        restoreGraphicsState();
        return;
    }
    zkPoint2D const a = mapping.getAnchorPoint(rect, d);
    float const ax = float(a.getX()), ay = float(a.getY());
    float const dw = float(d.getWidth()), dh = float(d.getHeight());
    bool const doTile = mapping.doTile();
    int drawn = zkplatform::kDrawOK;
    if (image.isOpaquePDF()) {
        // Here bottom is the lower edge of the current row, which is why it starts one tile height
        // below the anchor.
        int const page = image.getPDFPageRef();
        // Rightward and downward from the anchor only.
        for (double bottom = ay + dh;; bottom += dh) {
            for (double x = ax;; x += dw) {
                saveGraphicsState();
                mContext->translate(x, bottom);
                // The negative y scale turns the page upright, as its y axis runs upward while the
                // device's runs downward. A page of 200 by 100 for a destination of 50 by 50 is
                // scaled by 0.25 and -0.5 and so reaches upward from bottom.
                mContext->scale(dw / s.getWidth(), -dh / s.getHeight());
                int const status = mContext->drawPdfPage(image.getPDFDocumentRef(), page);
                // Only the first failing status is kept; the remaining tiles are still attempted.
                if (drawn == zkplatform::kDrawOK)
                    drawn = status;
                restoreGraphicsState();
                // The small tolerance prevents an extra tile that would show only a sliver. With
                // ax = 0, dw = 50 and a right edge of 100, the second tile ends at 100, which is
                // not below 99.999, so the row stops at two.
                if (!doTile || !(x + dw < rect.getRight() - kMinPictureSize))
                    break;
            }
            if (!doTile || !(bottom < rect.getBottom() - kMinPictureSize))
                break;
        }
    } else {
        // Moving to the lower edge and flipping y makes the image stand upright in a cell that
        // starts at the origin.
        mContext->translate(ax, ay + dh);
        mContext->scale(1.0, -1.0);
        zkplatform::DrawRect const cell{0.0, 0.0, dw, dh};
        if (doTile)
            mContext->drawTiledImage(image.getImageRef(), cell);
        else
            mContext->drawImage(image.getImageRef(), cell);
    }
    restoreGraphicsState();
    // The status is checked only after the restore, so the graphics state is balanced however the
    // check ends. Pictures that are not drawn as PDF pages arrive here with the initial OK.
    zkQuartzImage::checkPageDrawn(drawn, "fillPathWithTextureImage");
}

// Strokes

void zkDeviceQuartz::strokePath(zkPath2D const& path, zkStroke const* stroke)
{
    if (path.isEmpty())
        return;
    // Strokes are drawn centred on their path, so inner and outer alignment is reached by moving
    // the path itself. Everything after this works on the aligned path and must not align it
    // again.
    long const align = stroke->getAlign();
    zkPath2D const aligned = align == zkStroke::kAlignIn || align == zkStroke::kAlignOut
                                 ? stroke->alignPath(path)
                                 : path;
    if (stroke->useSolidColor())
        strokePathWithSolidColor(aligned, stroke);
    if (stroke->hasPaint())
        strokePathWithPaint(aligned, stroke);
}

// Unlike the fill side, the stroke is passed on whole, since each method also needs its thickness,
// pen and dashing. The gradient and bitmap methods cast the paint again themselves and rely on the
// class having been matched here.
void zkDeviceQuartz::strokePathWithPaint(zkPath2D const& path, zkStroke const* stroke)
{
    switch (stroke->getPaint().getClassID()) {
    case zkPaint_ABC::kGradientLinear:
        strokePathWithGradientLinear(path, stroke);
        break;
    case zkPaint_ABC::kGradientRadial:
        strokePathWithGradientRadial(path, stroke);
        break;
    case zkPaint_ABC::kPatternBitmap:
        strokePathWithPatternBitmap(path, stroke);
        break;
    case zkPaint_ABC::kPatternHatching:
        strokePathWithPatternHatching(path, stroke);
        break;
    case zkPaint_ABC::kPatternSymbol:
        strokePathWithPatternSymbol(path, stroke);
        break;
    case zkPaint_ABC::kTextureImage:
        strokePathWithTextureImage(path, stroke);
        break;
    default:
        break;
    }
}

// Custom caps cannot be expressed as context line caps, so a false result sends the callers to
// filling the stroke's outline instead. A stroke without a line pen counts as regular.
bool zkDeviceQuartz::hasRegularLineCaps(zkStroke const* stroke) const
{
    zkPenLine_ABC const* pen = linePenOf(stroke);
    return !pen || !(pen->hasCustomCapStart() || pen->hasCustomCapEnd());
}

// Changes width, caps and joins in the current graphics state, so the caller must have saved it. A
// dashed stroke must call this before strokeDashedPath, which replaces the cap with that of the
// dash.
void zkDeviceQuartz::setUpStroke(zkStroke const* stroke)
{
    double const width = stroke->getThickness();
    // A marker or text pen strokes the plain line: its markers and texts are not placed.
    if (zkPenLine_ABC const* pen = linePenOf(stroke))
        setUpStrokeEssentials(width, pen->getLineCaps(), pen->getLineJoins(), pen->getMiterLimit());
    else
        setUpStrokeEssentials(width);
}

void zkDeviceQuartz::setUpStrokeEssentials(double width)
{
    setUpStrokeEssentials(width, zkStroke::kLineCapSquare, zkStroke::kLineJoinMiter,
                          zkStroke::kMiterLimit);
}

void zkDeviceQuartz::setUpStrokeEssentials(double width, long lineCaps, long lineJoins,
                                           double miterLimit)
{
    using zkplatform::LineCap;
    using zkplatform::LineJoin;
    mContext->setLineWidth(width);
    // A cap that is neither flat nor round becomes square, and a join that is neither bevel nor
    // round becomes a miter. The miter limit is set only for miter joins, as the others do not use
    // it.
    mContext->setLineCap(lineCaps == zkStroke::kLineCapFlat    ? LineCap::Butt
                         : lineCaps == zkStroke::kLineCapRound ? LineCap::Round
                                                               : LineCap::Square);
    if (lineJoins == zkStroke::kLineJoinBevel) {
        mContext->setLineJoin(LineJoin::Bevel);
    } else if (lineJoins == zkStroke::kLineJoinRound) {
        mContext->setLineJoin(LineJoin::Round);
    } else {
        mContext->setLineJoin(LineJoin::Miter);
        mContext->setMiterLimit(miterLimit);
    }
}

void zkDeviceQuartz::strokeSolidPath(zkPath2D const& path)
{
    addPath(path);
    mContext->strokePath();
}

void zkDeviceQuartz::strokePathWithSolidColor(zkPath2D const& path, zkStroke const* stroke)
{
    // With custom caps the stroke becomes one or more closed figures, each filled on its own in
    // the stroke's colour. This path needs no stroke setup and returns before the state is saved.
    if (!hasRegularLineCaps(stroke)) {
        zkStrokeOutline const outline(path, stroke);
        zkColor const color = stroke->getSolidColor();
        for (unsigned long i = 0; i < outline.getNumOfOutlines(); ++i)
            if (!outline.getOutlinePath(i).isEmpty())
                fillPathWithSolidColor(outline.getOutlinePath(i), color);
        return;
    }
    saveGraphicsState();
    setUpStroke(stroke);
    zkQuartzColor const quartz(mColorSpace, stroke->getSolidColor());
    mContext->setStrokeColor(quartz.getColorRef());
    if (stroke->isDashed())
        strokeDashedPath(path, stroke);
    else
        strokeSolidPath(path);
    restoreGraphicsState();
}

// Expects width, joins and colour or pattern to be set already, and leaves its cap and dash
// pattern in the context for the caller's restore to undo.
void zkDeviceQuartz::strokeDashedPath(zkPath2D const& path, zkStroke const* stroke)
{
    // A copy, because the reference size and the fine-tuning below change the style. Lengths
    // measured in stroke thicknesses refer to the thickness both ways; other units refer to the
    // device's reference size.
    zkDashStyle style(stroke->getDashing());
    double const thickness = stroke->getThickness();
    style.setRefSize(style.getUnits() == zkDashStyle::kUnitsStrokeThickness
                         ? zkSize2D(thickness, thickness)
                         : getReferenceSize());
    long const cap = style.getDashCap();
    mContext->setLineCap(cap == zkStroke::kLineCapSquare  ? zkplatform::LineCap::Square
                         : cap == zkStroke::kLineCapRound ? zkplatform::LineCap::Round
                                                          : zkplatform::LineCap::Butt);
    unsigned long const n = style.getNumOfPatternSegments();
    // The lengths are read from the style anew for each piece, since finetune changes the style
    // between calls. Setting the dash again before each stroke is what applies the new values.
    auto strokeWithPattern = [&](zkPath2D const& piece) {
        std::vector<double> lengths(n);
        for (unsigned long i = 0; i < n; ++i)
            lengths[i] = double(float(style.getPatternSegment(i)));
        mContext->setLineDash(style.getPhase(), lengths);
        strokeSolidPath(piece);
    };
    // Every sub-path starts the pattern afresh; fine-tuned, every smooth piece of it.
    std::vector<zkPath2D> subPaths;
    path.splitUpSubPaths(subPaths);
    for (zkPath2D const& subPath : subPaths) {
        if (!style.getDoFinetune()) {
            strokeWithPattern(subPath);
            continue;
        }
        std::vector<zkPath2D> pieces;
        subPath.splitIntoSmoothPathSegments(pieces);
        for (zkPath2D const& piece : pieces) {
            style.finetune(piece);
            strokeWithPattern(piece);
        }
    }
}

void zkDeviceQuartz::strokePathWithGradientLinear(zkPath2D const& path, zkStroke const* stroke)
{
    strokePathWithGradient<zkGradientLinear>(path, stroke);
}

void zkDeviceQuartz::strokePathWithGradientRadial(zkPath2D const& path, zkStroke const* stroke)
{
    strokePathWithGradient<zkGradientRadial>(path, stroke);
}

// Strokes with a pattern cell that holds the gradient. Gradient cannot be deduced from the
// arguments, so callers name it, and it must match the class of the stroke's paint.
template <typename Gradient>
void zkDeviceQuartz::strokePathWithGradient(zkPath2D const& path, zkStroke const* stroke)
{
    if (!hasRegularLineCaps(stroke)) {
        fillStrokeOutline(path, stroke);
        return;
    }
    auto const* gradient = static_cast<Gradient const*>(&stroke->getPaint());
    if (gradient->getColorStops().empty())
        return;
    zkStrokeOutline const outline(path, stroke);
    // The cell comes from the stroke's outline rather than from the path, because a straight
    // horizontal path has bounds without height and would otherwise count as having no area.
    zkRect2D cell(outline.getOutlineBounds());
    cell.roundUpSize();
    if (hasNoArea(cell))
        return;
    saveGraphicsState();
    setUpStroke(stroke);
    // Opaque and translucent gradients alike go through the pattern.
    zkQuartzPattern const pattern(mContext, mColorSpace,
                                  zkQuartzPattern::getGradientPatternMatrix(cell, getDrawingHeight()),
                                  gradient, cell, !kDoFill);
    float const alpha = 1.0f;
    mContext->setStrokePattern(pattern.getPatternRef(), {&alpha, 1});
    if (stroke->isDashed())
        strokeDashedPath(path, stroke);
    else
        strokeSolidPath(path);
    restoreGraphicsState();
}

// The stroke version of the two-layer bitmap fill: a solid line in the back colour, then the same
// line through the stencil in the fore colour. The path is added anew for each layer by
// strokeSolidPath.
void zkDeviceQuartz::strokePathWithPatternBitmap(zkPath2D const& path, zkStroke const* stroke)
{
    if (!hasRegularLineCaps(stroke)) {
        fillStrokeOutline(path, stroke);
        return;
    }
    auto const* pattern = static_cast<zkPatternBitmap const*>(&stroke->getPaint());
    saveGraphicsState();
    setUpStroke(stroke);
    zkQuartzColor const back(mColorSpace, pattern->getBackColor());
    mContext->setStrokeColor(back.getColorRef());
    strokeSolidPath(path);
    zkQuartzPattern const stencil(mContext, mColorSpace, DrawTransform::identity(), pattern);
    zkQuartzColor const fore(mColorSpace, pattern->getForeColor());
    mContext->setStrokePattern(stencil.getPatternRef(), fore.getComponents());
    // The dash style is not applied.
    strokeSolidPath(path);
    restoreGraphicsState();
}

void zkDeviceQuartz::strokePathWithPatternHatching(zkPath2D const& path, zkStroke const* stroke)
{
    fillStrokeOutline(path, stroke);
}

void zkDeviceQuartz::strokePathWithPatternSymbol(zkPath2D const& path, zkStroke const* stroke)
{
    fillStrokeOutline(path, stroke);
}

void zkDeviceQuartz::strokePathWithTextureImage(zkPath2D const& path, zkStroke const* stroke)
{
    fillStrokeOutline(path, stroke);
}

// Turns the stroke into figures and fills them with its paint, which lets hatchings, symbols and
// textures reuse the fill code. All pieces share the bounds of the whole outline, so the paint
// runs on from one piece to the next instead of starting afresh in each.
void zkDeviceQuartz::fillStrokeOutline(zkPath2D const& path, zkStroke const* stroke)
{
    zkStrokeOutline const outline(path, stroke);
    zkRect2D const& bounds = outline.getOutlineBounds();
    for (unsigned long i = 0; i < outline.getNumOfOutlines(); ++i)
        if (!outline.getOutlinePath(i).isEmpty())
            fillPathWithPaint(outline.getOutlinePath(i), stroke->getPaint(), bounds);
}

// Clips

void zkDeviceQuartz::clipPath(zkClipping const* clipping, zkSize2D const& objectSize)
{
    // Relative clip paths are scaled by the object's own size or by the device's reference size,
    // depending on the units the clipping uses.
    zkPath2D const& path =
        clipping->getPath(clipping->useObjectBoundingBoxUnits() ? objectSize : getReferenceSize());
    if (path.isEmpty())
        return;
    // A rectangle is clipped directly from its bounds, without building a path; the fill rule
    // makes no difference to it.
    if (path.isRect()) {
        mContext->clipToRect(zkConverter_MAC::toRect(path.getBounds()));
        return;
    }
    addPath(path);
    mContext->clipToPath(ruleOf(path));
}

} // namespace zkGRAPH
