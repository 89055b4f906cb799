// Clipping, path text, colours and alpha of the old-interface PDF device.

#include <algorithm>
#include <string>

#include "zkBasicPaint.h"
#include "zkClip2D.h"
#include "zkColor_OLD.h"
#include "zkDevicePDF_OLD.h"
#include "zkGObject2D.h"
#include "zkPDFFormat.h"
#include "zkPaint_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkReadExternal.h"

using zkGRAPH::zkPDFFormat;
using zkGRAPH::zkString_v3;

namespace {
std::string pair(double x, double y) { return zkPDFFormat::toString(x, y).getStringSTL(); }
} // namespace

void zkDevicePDF_OLD::resetClipRegion() { resetClippingPath(); }

// With an empty text writeClippingPath() adds no operators, and the blocks that follow are drawn
// unclipped.
void zkDevicePDF_OLD::resetClippingPath() { mClippingPath = zkString_v3(); }

void zkDevicePDF_OLD::writeClippingPath() { mPage.write(mClippingPath); }

void zkDevicePDF_OLD::setClipRect(const float* rect)
{
    setClipRect(rect, zkClip2D::kRegionIntersection);
}

void zkDevicePDF_OLD::setClipRect(const float* rect, short clipType)
{
    // Turns corners into origin and size: (10, 20, 110, 70) becomes x 10, y 20, width 100, height
    // 50.
    setClipRect(rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1], clipType);
}

void zkDevicePDF_OLD::setClipRect(float x, float y, float width, float height, short /*clipType*/)
{
    // The clip is only remembered as text here. A PDF clip can shrink but never grow within one
    // graphics state, so a new clip can replace the old one only because each drawing block writes
    // the text inside its own save and restore.
    resetClippingPath();
    double const l = x;
    double const t = y;
    double const r = l + double(width);
    double const b = t + double(height);
    // For x 10, y 20, width 100, height 50 the corners run (10, 70), (110, 70), (110, 20), (10,
    // 20). "W*" makes the path the clip and "n" ends it without painting, so it cannot leak into
    // the path drawn next.
    mClippingPath = zkString_v3(pair(l, b) + " m " + pair(r, b) + " l " + pair(r, t) + " l " +
                                pair(l, t) + " l h W* n ");
}

void zkDevicePDF_OLD::setClipRegion(const std::vector<short>& verbs, const std::vector<float>& xs,
                                    const std::vector<float>& ys, short windingRule,
                                    short /*clipType*/)
{
    // Any rule other than even-odd falls back to nonzero winding. The points are not moved, as
    // clips have no shadow offset.
    mClippingPath = toPDFPath(verbs, xs, ys, 0, 0) +
                    zkString_v3(windingRule == zkGObject2D::kWindingEvenOdd ? "h W* n " : "h W n ");
}

zkString_v3 zkDevicePDF_OLD::toPDFPath(const std::vector<short>& verbs,
                                       const std::vector<float>& xs, const std::vector<float>& ys,
                                       float dx, float dy) const
{
    // Coordinates of unequal length are read only as far as the shorter vector goes.
    std::size_t const count = std::min(xs.size(), ys.size());
    auto x = [&](std::size_t i) { return double(xs[i]) + double(dx); };
    auto y = [&](std::size_t i) { return double(ys[i]) + double(dy); };
    std::string text;
    std::size_t p = 0;
    // The current point and the start of its subpath, where a close returns to.
    double cx = 0, cy = 0, sx = 0, sy = 0;
    for (short const verb : verbs) {
        // Points the verb uses up; a close or an unknown verb takes none.
        std::size_t const needs = verb == zkPath2D_OLD::kVerbMoveTo || verb == zkPath2D_OLD::kVerbLineTo ? 1
                                  : verb == zkPath2D_OLD::kVerbQuadraticTo                              ? 2
                                  : verb == zkPath2D_OLD::kVerbCubicTo                                  ? 3
                                                                                                        : 0;
        // p never passes count, so this unsigned subtraction cannot wrap. Comparing before the
        // switch keeps the reads at p + 1 and p + 2 inside both vectors.
        if (count - p < needs)
            break;
        switch (verb) {
        case zkPath2D_OLD::kVerbMoveTo:
            text += pair(x(p), y(p)) + " m ";
            // A move starts a new subpath, so it sets both the current point and the point a later
            // close returns to.
            sx = cx = x(p);
            sy = cy = y(p);
            break;
        case zkPath2D_OLD::kVerbLineTo:
            text += pair(x(p), y(p)) + " l ";
            cx = x(p);
            cy = y(p);
            break;
        case zkPath2D_OLD::kVerbQuadraticTo: {
            // "v" would take the current point as the first control point: another curve.
            double const qx = x(p), qy = y(p), ex = x(p + 1), ey = y(p + 1);
            // Each cubic control point lies two thirds of the way from an end point to the
            // quadratic's control point. From (0, 0) with control (30, 60) and end (60, 0) they
            // are (20, 40) and (40, 40). The current point already includes dx and dy, so all
            // points share one frame.
            text += pair(cx + 2.0 / 3.0 * (qx - cx), cy + 2.0 / 3.0 * (qy - cy)) + " " +
                    pair(ex + 2.0 / 3.0 * (qx - ex), ey + 2.0 / 3.0 * (qy - ey)) + " " +
                    pair(ex, ey) + " c ";
            cx = ex;
            cy = ey;
            break;
        }
        case zkPath2D_OLD::kVerbCubicTo:
            text += pair(x(p), y(p)) + " " + pair(x(p + 1), y(p + 1)) + " " +
                    pair(x(p + 2), y(p + 2)) + " c ";
            cx = x(p + 2);
            cy = y(p + 2);
            break;
        case zkPath2D_OLD::kVerbClose:
            text += "h ";
            // PDF also goes back to the subpath's start after "h"; without this a quadratic right
            // after a close would be bent from the wrong point.
            cx = sx;
            cy = sy;
            break;
        default:
            break;
        }
        p += needs;
    }
    return zkString_v3(text);
}

void zkDevicePDF_OLD::writePath(const std::vector<short>& verbs, const std::vector<float>& xs,
                                const std::vector<float>& ys, float dx, float dy)
{
    mPage.write(toPDFPath(verbs, xs, ys, dx, dy));
}

namespace {
std::string colorText(const zkBasicPaint* paint, char const* gray, char const* rgb)
{
    // A grey needs one component, and red stands for it. The grey operator text brings its own
    // leading blank, whereas the blank before the RGB operator is added below.
    if (paint->getColor()->isGray())
        return zkPDFFormat::toString(double(paint->getRedFactor())).getStringSTL() + gray;
    return zkPDFFormat::toString(double(paint->getRedFactor())).getStringSTL() + " " +
           zkPDFFormat::toString(double(paint->getGreenFactor())).getStringSTL() + " " +
           zkPDFFormat::toString(double(paint->getBlueFactor())).getStringSTL() + " " + rgb;
}
} // namespace

zkString_v3 zkDevicePDF_OLD::getStrokeColor(const zkBasicPaint* paint) const
{
    // In PDF upper-case colour operators set the stroking colour and lower-case ones the filling
    // colour.
    return zkString_v3(colorText(paint, " G ", "RG "));
}

zkString_v3 zkDevicePDF_OLD::getFillColor(const zkBasicPaint* paint) const
{
    return zkString_v3(colorText(paint, " g ", "rg "));
}

zkString_v3 zkDevicePDF_OLD::addColorSpace(long kind) { return mResources.addColorSpace(kind); }

zkString_v3 zkDevicePDF_OLD::addStrokeAlpha(double alpha) { return mResources.addStrokeAlpha(alpha); }

// The name alone changes nothing: the caller has to write it with "gs" inside its block, as
// writeWhiteUnderlay() does.
zkString_v3 zkDevicePDF_OLD::addFillAlpha(double alpha) { return mResources.addFillAlpha(alpha); }

void zkDevicePDF_OLD::prepareMapping(const float* bounds, const float* tile, float* origin,
                                     long* counts) const
{
    zkReadExternal::mapTiles(bounds, tile, origin, counts);
}

bool zkDevicePDF_OLD::doOutlineStroke(zkPaint_OLD* paint) const
{
    if (!paint)
        return false;
    short const kind = paint->getID();
    return kind == zkPaint_OLD::kLinearGradient || kind == zkPaint_OLD::kRadialGradient ||
           kind == zkPaint_OLD::kTexture;
}

bool zkDevicePDF_OLD::doDrawWhiteBackground(const zkPaint_OLD* paint) const
{
    // The id is tested before the cast, so only a basic paint is read as one; a null paint answers
    // false.
    return paint && paint->getID() == zkPaint_OLD::kBasic &&
           static_cast<const zkBasicPaint*>(paint)->hasBWPattern();
}
