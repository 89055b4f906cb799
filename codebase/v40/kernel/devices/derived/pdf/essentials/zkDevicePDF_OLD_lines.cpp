// Lines, line arrays, polygons, paths and fills of the old-interface PDF device. Each is one
// self-contained block "q " ... "Q": stroke state, the clip set again, the path, the paint and
// its painting operator; a black-and-white pattern gets a white block under it.

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkDevicePDF_OLD.h"
#include "zkGObject2D.h"
#include "zkLogFile.h"
#include "zkPDFFormat.h"
#include "zkPaint_OLD.h"
#include "zkPoint.h"
#include "zkRect2D.h"
#include "zkShadow_OLD.h"
#include "zkStroke_OLD.h"

using zkGRAPH::zkPDFFormat;
using zkGRAPH::zkRect2D;
using zkGRAPH::zkString_v3;

namespace {

void traceLines(unsigned long line, char const* function, char const* message)
{
    zkLogFile::trace(line, function, __FILE__, zkString_v3(message));
}

std::string numberText(double value) { return zkPDFFormat::toString(value).getStringSTL(); }

std::string pointText(double x, double y) { return zkPDFFormat::toString(x, y).getStringSTL(); }

// Bounds as a paint rectangle, grown by g on every side; empty without bounds.
zkRect2D paintRect(const float* bounds, double g = 0.0, double extra = 0.0)
{
    if (!bounds)
        return zkRect2D();
    // extra widens the rectangle on the right and bottom only: bounds (10, 20, 110, 70) with extra
    // 1 give width 101 and height 51 from the same corner.
    zkRect2D rect(bounds[0], bounds[1], double(bounds[2]) - bounds[0] + extra,
                  double(bounds[3]) - bounds[1] + extra);
    // A negative indent moves the sides outwards.
    if (g != 0.0)
        rect.indent(-g);
    return rect;
}

std::size_t pointCount(const std::vector<float>& xs, const std::vector<float>& ys)
{
    return std::min(xs.size(), ys.size());
}

std::string polygonPath(const std::vector<float>& xs, const std::vector<float>& ys, float dx,
                        float dy)
{
    // Reads the first point without a check, so callers must have made sure that there is one;
    // they return when pointCount() is below 2. The path is left open, and closing it is up to the
    // painting operator.
    std::string path = pointText(double(xs[0]) + dx, double(ys[0]) + dy) + " m ";
    for (std::size_t i = 1; i < pointCount(xs, ys); ++i)
        path += pointText(double(xs[i]) + dx, double(ys[i]) + dy) + " l ";
    return path;
}

char const* fillOperator(short winding)
{
    // Any value other than even-odd fills by the nonzero rule.
    return winding == zkGObject2D::kWindingEvenOdd ? "f* " : "f ";
}

} // namespace

void zkDevicePDF_OLD::setUpBasicStroke(zkBasicStroke* stroke)
{
    if (zkLogFile::mDoDebug)
        stroke->dump(SHRT_MAX, L"");
    // Only differences from PDF's initial pen are written: width 1, butt caps, mitred joins, miter
    // limit 10, no dashes. This works because each block sets its pen inside its own saved state;
    // a pen left changed at page level would show through wherever a value is omitted here.
    std::string out;
    double const w = stroke->getLineWidth();
    // The tolerance treats float noise as the default: 1.0005 writes nothing, 1.5 writes a width.
    if (std::fabs(w - 1.0) > 0.001)
        out += numberText(w) + " w ";
    bool const dashed = stroke->hasDashStyle();
    short const cap = stroke->getLineCap();
    // Dashed lines get butt caps whatever the stroke asks for. Square or round caps add half the
    // width to both ends of each dash, so at width 3 square caps would fill gaps of 3 completely.
    if (dashed)
        out += "0 J ";
    else if (cap == zkStroke_OLD::kCapRound)
        out += "1 J ";
    else if (cap == zkStroke_OLD::kCapSquare)
        out += "2 J ";
    short const join = stroke->getLineJoin();
    // Relies on the join constants lying one above PDF's numbers 0, 1 and 2; renumbering them
    // would change the joins in the document.
    if (join != zkStroke_OLD::kJoinMiter)
        out += std::to_string(join - 1) + " j ";
    double const limit = stroke->getMiterLimit();
    if (std::fabs(limit - 10.0) > 0.001)
        out += numberText(limit) + " M ";
    if (dashed) {
        // The stroke answers a pattern that strokes nothing as no segments: a solid line,
        // where an all-zero array would be refused by readers.
        std::vector<double> lengths;
        for (short i = 0; i < stroke->getNumOfDashSegments(); ++i)
            lengths.push_back(stroke->getNthDashSegment(i));
        out += zkPDFFormat::toArray(lengths).getStringSTL() + " " +
               numberText(stroke->getDashOffset()) + " d ";
    }
    mPage.write(zkString_v3(out));
}

void zkDevicePDF_OLD::setUpStroke(zkStroke_OLD* stroke)
{
    // A null stroke or one of another kind writes nothing, so the block strokes with PDF's initial
    // pen.
    if (stroke && stroke->getID() == zkStroke_OLD::kBasic)
        setUpBasicStroke(static_cast<zkBasicStroke*>(stroke));
}

void zkDevicePDF_OLD::writePaintOperator(PaintResult result, char const* op)
{
    // kPaintDone writes nothing, because the shading has already painted and used up the path.
    // With kPaintNothing the path is still pending, and "n" has to end it before the block closes.
    if (result == kPaintWithOperator)
        mPage.write(zkString_v3(op));
    else if (result == kPaintNothing)
        mPage.write(zkString_v3("n "));
}

// The white under a black-and-white pattern, whose unmarked cells would show what lies below.
void zkDevicePDF_OLD::writeWhiteUnderlay(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                         const zkString_v3& path, char const* op)
{
    if (!doDrawWhiteBackground(paint))
        return;
    // The underlay has its own save and restore, so its white colour and alpha do not carry over
    // into the pattern's block.
    mPage.writeSaveGraphicsState();
    if (stroke)
        setUpStroke(stroke);
    writeClippingPath();
    // A stroke pointer selects the stroking side and null the filling side, for colour and alpha
    // alike.
    std::string white = stroke ? "1 G " : "1 g ";
    // The white takes the pattern's own alpha; opaque white under a half-transparent pattern would
    // hide what lies below. The cast holds because doDrawWhiteBackground() answers true only for
    // basic paints.
    if (!paint->isOpaque()) {
        double const alpha = static_cast<zkBasicPaint*>(paint)->getAlphaFactor();
        white += (stroke ? addStrokeAlpha(alpha) : addFillAlpha(alpha)).getStringSTL() + " gs ";
    }
    mPage.write(path + zkString_v3(white + op));
    mPage.writeRestoreGraphicsState();
}

void zkDevicePDF_OLD::strokeBlocks(zkStroke_OLD* stroke, zkPaint_OLD* paint, const zkString_v3& path,
                                   const zkRect2D& rect, char const* op)
{
    // The white has to be on the page first, as later blocks paint over earlier ones. It uses the
    // same path and operator, so it covers the same area as the stroke.
    writeWhiteUnderlay(stroke, paint, path, op);
    mPage.writeSaveGraphicsState();
    setUpStroke(stroke);
    // The clip must be written before the drawing path: its closing "n" ends whatever path is
    // pending and would discard this one. Being inside the saved state, it is undone by the
    // restore below.
    writeClippingPath();
    mPage.write(path);
    writePaintOperator(setUpBorderPaint(paint, rect), op);
    mPage.writeRestoreGraphicsState();
}

void zkDevicePDF_OLD::fillBlocks(zkPaint_OLD* paint, const zkString_v3& path, const zkRect2D& rect,
                                 short winding)
{
    char const* op = fillOperator(winding);
    // Null in place of a stroke makes the underlay fill, with the same winding operator, so that
    // holes stay holes in both layers.
    writeWhiteUnderlay(nullptr, paint, path, op);
    mPage.writeSaveGraphicsState();
    writeClippingPath();
    mPage.write(path);
    writePaintOperator(setUpFillPaint(paint, rect), op);
    mPage.writeRestoreGraphicsState();
}

void zkDevicePDF_OLD::drawLine2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, float x1, float y1,
                                 float x2, float y2, const float* bounds)
{
    // A line whose ends coincide is left out altogether, even where a round cap would make a dot.
    if (!stroke || !paint || !stroke->isVisible() || paint->isTransparent() ||
        zkPoint::isEqual(x1, y1, x2, y2))
        return;
    traceLines(__LINE__, "drawLine2D", "[zkDevicePDF_OLD::drawLine2D] START:");
    double const w = stroke->getLineWidth();
    // 0.707 times the width is half the width along both axes, the farthest a square cap's corner
    // reaches from an end point. A width of 4 grows the rectangle by about 2.83 on each side.
    zkRect2D const rect = paintRect(bounds, 0.707 * w);
    // The stroked line's outline fits a linear gradient; without bounds the line's own box
    // gives the scale, where the empty rectangle's diagonal of 0 would divide by zero.
    double diagonal = rect.getDiagonal();
    if (!(diagonal > 0.0))
        diagonal = std::hypot(double(x2) - x1, double(y2) - y1);
    // (u, v) is perpendicular to the line, and the four corners lie on either side of its ends.
    // Without bounds, a line from (0, 0) to (30, 40) of width 10 has a diagonal of 50 and k = 0.1,
    // so the offset is (4, -3), 5 long or half the width. The corners are then (4, -3), (34, 37),
    // (26, 43) and (-4, 3).
    double const k = 0.5 * w / diagonal;
    double const u = (double(y2) - y1) * k;
    double const v = (double(x1) - x2) * k;
    std::vector<double> const xs = {x1 + u, x2 + u, x2 - u, x1 - u};
    std::vector<double> const ys = {y1 + v, y2 + v, y2 - v, y1 - v};
    // Declared out here so that a paint it comes to own lives until strokeBlocks() has used the
    // pointer.
    std::unique_ptr<zkPaint_OLD> fitted;
    zkPaint_OLD* const used = fitGradientCopy(paint, xs, ys, rect, fitted);
    strokeBlocks(stroke, used, zkString_v3(pointText(x1, y1) + " m " + pointText(x2, y2) + " l "),
                 rect, "S ");
    traceLines(__LINE__, "drawLine2D", "[zkDevicePDF_OLD::drawLine2D] END:");
}

void zkDevicePDF_OLD::drawLine2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, float x1, float y1,
                                 float x2, float y2, const float* bounds)
{
    if (!stroke || !shadow || !stroke->isVisible() || !shadow->hasShadow())
        return;
    float const dx = shadow->getXOffset(), dy = shadow->getYOffset();
    // Goes through the paint form, which also turns away a missing or transparent shadow paint and
    // equal ends. The ends are moved before the call, so here a gradient is fitted to the moved
    // line, whereas the other shadow forms fit it to the unmoved points.
    drawLine2D(stroke, shadow->getPaint(), x1 + dx, y1 + dy, x2 + dx, y2 + dy, bounds);
}

void zkDevicePDF_OLD::strokeLineArray(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                      const std::vector<float>& xs, const std::vector<float>& ys,
                                      const float* bounds, float dx, float dy)
{
    std::string path;
    std::size_t const n = pointCount(xs, ys);
    // Points are taken in pairs, one line for each pair, and a last point without a partner is
    // ignored: five points give two lines. Writing i + 1 < n also avoids the wrap that n - 1 would
    // have at zero.
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        // Pairs of equal points are dropped one by one, and the rest of the array is still drawn.
        if (zkPoint::isEqual(xs[i], ys[i], xs[i + 1], ys[i + 1]))
            continue;
        path += pointText(double(xs[i]) + dx, double(ys[i]) + dy) + " m " +
                pointText(double(xs[i + 1]) + dx, double(ys[i + 1]) + dy) + " l ";
    }
    zkRect2D const rect = paintRect(bounds, 0.707 * stroke->getLineWidth());
    std::unique_ptr<zkPaint_OLD> fitted;
    // The paint is fitted to all the points at once, so a gradient runs across the whole array and
    // does not start again on each line.
    strokeBlocks(stroke, fitGradientCopy(paint, xs, ys, rect, fitted), zkString_v3(path), rect, "S ");
}

void zkDevicePDF_OLD::drawLineArray2D(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                      const std::vector<float>& xs, const std::vector<float>& ys,
                                      const float* bounds)
{
    if (!stroke || !paint || !stroke->isVisible() || paint->isTransparent() || pointCount(xs, ys) < 2)
        return;
    traceLines(__LINE__, "drawLineArray2D", "[zkDevicePDF_OLD::drawLineArray2D] START:");
    strokeLineArray(stroke, paint, xs, ys, bounds, 0, 0);
    traceLines(__LINE__, "drawLineArray2D", "[zkDevicePDF_OLD::drawLineArray2D] END:");
}

void zkDevicePDF_OLD::drawLineArray2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                                      const std::vector<float>& xs, const std::vector<float>& ys,
                                      const float* bounds)
{
    if (!stroke || !shadow || !stroke->isVisible() || !shadow->hasShadow() || pointCount(xs, ys) < 2)
        return;
    // Only the offset differs from the paint form: it moves the path, while bounds and gradient
    // points stay where the shape is.
    strokeLineArray(stroke, shadow->getPaint(), xs, ys, bounds, shadow->getXOffset(),
                    shadow->getYOffset());
}

void zkDevicePDF_OLD::strokeOutline(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                    const zkString_v3& path, const std::vector<float>& xs,
                                    const std::vector<float>& ys, const float* bounds, char const* op)
{
    // Mitred corners stick out beyond half the line width, so the margin is wider than for single
    // lines: a width of 2 adds 8 on every side, and bounds from 0 to 100 become -8 to 108.
    zkRect2D const rect = paintRect(bounds, 4.0 * stroke->getLineWidth());
    std::unique_ptr<zkPaint_OLD> fitted;
    strokeBlocks(stroke, fitGradientCopy(paint, xs, ys, rect, fitted), path, rect, op);
}

void zkDevicePDF_OLD::drawPolygon2D(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                    const std::vector<float>& xs, const std::vector<float>& ys,
                                    const float* bounds, bool closed)
{
    if (!stroke || !paint || !stroke->isVisible() || paint->isTransparent() || pointCount(xs, ys) < 2)
        return;
    traceLines(__LINE__, "drawPolygon2D", "[zkDevicePDF_OLD::drawPolygon2D] START:");
    // "s" closes the path before stroking, which gives a join at the first point; "S" leaves the
    // two ends with caps. Repeating the first point instead would leave caps there, not a join.
    strokeOutline(stroke, paint, zkString_v3(polygonPath(xs, ys, 0, 0)), xs, ys, bounds,
                  closed ? "s " : "S ");
    traceLines(__LINE__, "drawPolygon2D", "[zkDevicePDF_OLD::drawPolygon2D] END:");
}

void zkDevicePDF_OLD::drawPolygon2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                                    const std::vector<float>& xs, const std::vector<float>& ys,
                                    const float* bounds, bool closed)
{
    if (!stroke || !shadow || !stroke->isVisible() || !shadow->hasShadow() || pointCount(xs, ys) < 2)
        return;
    // The path text carries the shadow's offset already, so strokeOutline() needs no offset of its
    // own.
    strokeOutline(stroke, shadow->getPaint(),
                  zkString_v3(polygonPath(xs, ys, shadow->getXOffset(), shadow->getYOffset())), xs,
                  ys, bounds, closed ? "s " : "S ");
}

void zkDevicePDF_OLD::drawPath2D(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                 const std::vector<short>& verbs, const std::vector<float>& xs,
                                 const std::vector<float>& ys, const float* bounds)
{
    if (!stroke || !paint || !stroke->isVisible() || paint->isTransparent())
        return;
    traceLines(__LINE__, "drawPath2D", "[zkDevicePDF_OLD::drawPath2D] START:");
    // There is no test of the point count as for polygons, because toPDFPath() copes with empty or
    // short vectors. Subpaths are closed by their own verbs, so the operator is always the one
    // that does not close.
    strokeOutline(stroke, paint, toPDFPath(verbs, xs, ys, 0, 0), xs, ys, bounds, "S ");
    traceLines(__LINE__, "drawPath2D", "[zkDevicePDF_OLD::drawPath2D] END:");
}

// A gradient or texture shadow would fill the outline of the stroke, which is not made: such a
// shadow is left out, where a clip to an empty path would let its shading flood the page.
void zkDevicePDF_OLD::drawPath2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                                 const std::vector<short>& verbs, const std::vector<float>& xs,
                                 const std::vector<float>& ys, const float* bounds)
{
    if (!stroke || !shadow || !stroke->isVisible() || !shadow->hasShadow() ||
        doOutlineStroke(shadow->getPaint()))
        return;
    strokeOutline(stroke, shadow->getPaint(),
                  toPDFPath(verbs, xs, ys, shadow->getXOffset(), shadow->getYOffset()), xs, ys,
                  bounds, "S ");
}

void zkDevicePDF_OLD::fillPolygon2D(zkPaint_OLD* paint, const std::vector<float>& xs,
                                    const std::vector<float>& ys, const float* bounds, short winding)
{
    // The test on the point count also protects polygonPath(), which reads the first point
    // unchecked.
    if (!paint || paint->isTransparent() || pointCount(xs, ys) < 2)
        return;
    // No margin is needed, as a fill does not reach beyond its outline the way a stroke does.
    zkRect2D const rect = paintRect(bounds);
    std::unique_ptr<zkPaint_OLD> fitted;
    fillBlocks(fitGradientCopy(paint, xs, ys, rect, fitted), zkString_v3(polygonPath(xs, ys, 0, 0)),
               rect, winding);
}

void zkDevicePDF_OLD::fillPolygon2D(zkShadow_OLD* shadow, const std::vector<float>& xs,
                                    const std::vector<float>& ys, const float* bounds, short winding)
{
    if (!shadow || !shadow->hasShadow() || pointCount(xs, ys) < 2)
        return;
    zkRect2D const rect = paintRect(bounds);
    std::unique_ptr<zkPaint_OLD> fitted;
    // With an offset of (3, 3) a corner at (10, 10) is written as (13, 13), while the gradient is
    // still fitted to (10, 10) and the paint rectangle does not move.
    fillBlocks(fitGradientCopy(shadow->getPaint(), xs, ys, rect, fitted),
               zkString_v3(polygonPath(xs, ys, shadow->getXOffset(), shadow->getYOffset())), rect,
               winding);
}

void zkDevicePDF_OLD::fillPath2D(zkPaint_OLD* paint, const std::vector<short>& verbs,
                                 const std::vector<float>& xs, const std::vector<float>& ys,
                                 const float* bounds, short winding)
{
    if (!paint || paint->isTransparent())
        return;
    // The paint rectangle is one unit larger to the right and bottom: bounds (0, 0, 50, 20) give
    // 51 by 21. The path itself is unchanged, so this affects only how the paint is placed and
    // scaled.
    zkRect2D const rect = paintRect(bounds, 0.0, 1.0);
    std::unique_ptr<zkPaint_OLD> fitted;
    fillBlocks(fitGradientCopy(paint, xs, ys, rect, fitted), toPDFPath(verbs, xs, ys, 0, 0), rect,
               winding);
}

void zkDevicePDF_OLD::fillPath2D(zkShadow_OLD* shadow, const std::vector<short>& verbs,
                                 const std::vector<float>& xs, const std::vector<float>& ys,
                                 const float* bounds, short winding)
{
    if (!shadow || !shadow->hasShadow())
        return;
    // Unlike the paint form this one adds no extra unit, so the same bounds give 50 by 20 here.
    zkRect2D const rect = paintRect(bounds);
    std::unique_ptr<zkPaint_OLD> fitted;
    // Path and paint part ways here as for polygons: only the path text moves by the shadow's
    // offset.
    fillBlocks(fitGradientCopy(shadow->getPaint(), xs, ys, rect, fitted),
               toPDFPath(verbs, xs, ys, shadow->getXOffset(), shadow->getYOffset()), rect, winding);
}
