// Marker symbols of the old-interface PDF device: the 18 kinds with their box, path and the
// points that fit linear gradients; a fill block for the filled kinds, then the outline block.

#include <memory>
#include <string>
#include <vector>

#include "zkBasicStroke.h"
#include "zkBasicSymbol.h"
#include "zkBezierCubic2D.h"
#include "zkDevicePDF_OLD.h"
#include "zkPDFFormat.h"
#include "zkPaint_OLD.h"
#include "zkRect2D.h"
#include "zkShadow_OLD.h"
#include "zkStroke_OLD.h"

using zkGRAPH::zkPDFFormat;
using zkGRAPH::zkRect2D;
using zkGRAPH::zkString_v3;

namespace {

std::string number(double value) { return zkPDFFormat::toString(value).getStringSTL(); }

std::string moveTo(double x, double y) { return number(x) + " " + number(y) + " m "; }

std::string lineTo(double x, double y) { return number(x) + " " + number(y) + " l "; }

bool isVisible(const zkPaint_OLD* paint) { return paint && !paint->isTransparent(); }

// One marker as the blocks draw it.
struct Marker {
    // Geometric extent of the marker before any stroke growth; the fill is set up against it as it
    // stands, the outline against an enlarged copy.
    zkRect2D box;
    std::string path;
    std::vector<double> xs, ys; // the points that fit a linear gradient; none for some kinds
    // Set for the solid kinds alone; a hollow kind shares its twin's path and differs by this
    // flag, so it skips the fill block.
    bool filled = false;
    bool oval = false;
    bool flatCap = false;
    double growX = 0.0, growY = 0.0; // the paint box's growth on each side
};

// False for the kinds that draw nothing, and for an oval too thin to have a curve.
bool makeMarker(short kind, double s, double x, double y, double w, float fx, float fy,
                float fs, Marker& m)
{
    using S = zkBasicSymbol;
    // The range test leans on kCross being the lowest kind and kBottomBar the highest, so a new
    // kind has to be numbered between them to be drawn.
    if (kind < S::kCross || kind > S::kBottomBar)
        return false;
    zkRect2D const centred(x - s / 2.0, y - s / 2.0, s, s);
    switch (kind) {
    case S::kBullet:
        // One unit wider and higher than the centred box, extending right and down: size 8 at
        // (100, 50) spans 96 to 105 and 46 to 55, where a circle spans 96 to 104 and 46 to 54.
        m.box = zkRect2D(x - s / 2.0, y - s / 2.0, s + 1.0, s + 1.0);
        break;
    case S::kHBar:
        // A bar's box takes the line width as its thickness, so it already covers the stroked area
        // and the bar kinds need no growth.
        m.box = zkRect2D(x - s / 2.0, y - w / 2.0, s, w);
        break;
    case S::kVBar:
        m.box = zkRect2D(x - w / 2.0, y - s / 2.0, w, s);
        break;
    case S::kLeftBar:
        // The subtraction is done in float and widened afterwards, unlike the double arithmetic of
        // the other boxes. Size 8 at x 100 gives a box from 92 to 100, ending at the marker's
        // point.
        m.box = zkRect2D(double(fx - fs), y - w / 2.0, s, w);
        break;
    case S::kRightBar:
        m.box = zkRect2D(x, y - w / 2.0, s, w);
        break;
    case S::kTopBar:
        m.box = zkRect2D(x - w / 2.0, double(fy - fs), w, s);
        break;
    case S::kBottomBar:
        m.box = zkRect2D(x - w / 2.0, y, w, s);
        break;
    default:
        m.box = centred;
        break;
    }
    // The page runs downward, so T is the smaller y and B the larger.
    double const L = m.box.getLeft(), T = m.box.getTop(), R = m.box.getRight(),
                 B = m.box.getBottom();
    auto lists = [&m](std::vector<double> xs, std::vector<double> ys) {
        m.xs = std::move(xs);
        m.ys = std::move(ys);
    };
    switch (kind) {
    case S::kCross:
        m.path = moveTo(L, T) + lineTo(R, B) + moveTo(R, T) + lineTo(L, B);
        m.flatCap = true;
        m.growX = m.growY = 0.5;
        break;
    case S::kBullet:
    case S::kCircle: {
        zkGRAPH::zkBezierCubic2D curve;
        curve.convertOval(m.box);
        if (curve.getNumOfBezierSegments() == 0)
            return false;
        // Segments share their end points: segment i uses points 3i+1 to 3i+3 and begins where the
        // previous one ended. Two segments would read points 0 to 6, which is why only point 0
        // gets a move.
        m.path = zkPDFFormat::toString(curve.getPoint(0)).getStringSTL() + " m ";
        for (unsigned long i = 0; i < curve.getNumOfBezierSegments(); ++i)
            m.path += zkPDFFormat::toString(curve.getPoint(3 * i + 1)).getStringSTL() + " " +
                      zkPDFFormat::toString(curve.getPoint(3 * i + 2)).getStringSTL() + " " +
                      zkPDFFormat::toString(curve.getPoint(3 * i + 3)).getStringSTL() + " c ";
        // These are the corners of the box, not points on the curve; markerPaint passes them
        // through setUpOvalGradientBounds before the gradient is fitted.
        lists({L, R, R, L}, {T, T, B, B});
        m.oval = true;
        m.flatCap = true;
        m.filled = kind == S::kBullet;
        m.growX = m.growY = kind == S::kBullet ? 0.5 : 0.55;
        break;
    }
    case S::kSquare:
    case S::kHollowSquare:
        // No gradient points are listed for squares, so markerPaint hands back the caller's paint
        // and the box alone places a gradient.
        m.path = number(L) + " " + number(T) + " " + number(m.box.getWidth()) + " " +
                 number(m.box.getHeight()) + " re ";
        m.filled = kind == S::kSquare;
        m.growX = m.growY = 0.5;
        break;
    case S::kDiamond:
    case S::kHollowDiamond:
        // The closing h makes the last corner a join; without it the outline would have two loose
        // ends at the top point.
        m.path = moveTo(x, T) + lineTo(R, y) + lineTo(x, B) + lineTo(L, y) + "h ";
        lists({x, R, x, L}, {T, y, B, y});
        m.filled = kind == S::kDiamond;
        m.growX = m.growY = 0.707;
        break;
    case S::kDownTriangle:
    case S::kHollowDownTriangle:
        m.path = moveTo(L, T) + lineTo(R, T) + lineTo(x, B) + "h ";
        lists({L, R, x}, {T, T, B});
        m.filled = kind == S::kDownTriangle;
        m.growX = 1.0;
        m.growY = 1.118;
        break;
    case S::kUpTriangle:
    case S::kHollowUpTriangle:
        m.path = moveTo(x, T) + lineTo(R, B) + lineTo(L, B) + "h ";
        lists({x, R, L}, {T, B, B});
        m.filled = kind == S::kUpTriangle;
        m.growX = 1.0;
        m.growY = 1.118;
        break;
    case S::kPlus:
        m.path = moveTo(x, T) + lineTo(x, B) + moveTo(L, y) + lineTo(R, y);
        lists({x, R, x, L}, {T, y, B, y});
        m.flatCap = true;
        break;
    case S::kHBar:
        m.path = moveTo(L, y) + lineTo(R, y);
        break;
    case S::kVBar:
        m.path = moveTo(x, T) + lineTo(x, B);
        break;
    case S::kLeftBar:
        m.path = moveTo(L, y) + lineTo(x, y);
        break;
    case S::kRightBar:
        m.path = moveTo(x, y) + lineTo(R, y);
        break;
    case S::kTopBar:
        m.path = moveTo(x, T) + lineTo(x, y);
        break;
    case S::kBottomBar:
        m.path = moveTo(x, y) + lineTo(x, B);
        break;
    default:
        break;
    }
    // Compares by number, so it covers the horizontal bar and every kind numbered after it,
    // whichever case built the path.
    if (kind >= S::kHBar)
        m.flatCap = true;
    return true;
}

// The paint of one block, a linear gradient fitted to the marker on a copy of its own.
zkPaint_OLD* markerPaint(const zkDevice_OLD& device, zkPaint_OLD* paint, const Marker& marker,
                         std::unique_ptr<zkPaint_OLD>& holder)
{
    // Without points there is nothing to fit: the caller's own paint is returned and holder stays
    // empty.
    if (marker.xs.empty())
        return paint;
    // Worked on as copies because the same marker serves the fill block and then the outline
    // block, and each has to start from the original points.
    std::vector<double> xs = marker.xs, ys = marker.ys;
    if (marker.oval)
        device.setUpOvalGradientBounds(paint, xs, ys, marker.box);
    // A fitted copy belongs to holder, so the caller keeps holder alive for as long as it uses the
    // returned pointer.
    return device.fitGradientCopy(paint, xs, ys, marker.box, holder);
}

} // namespace

// Draws up to two self-contained blocks, fill first so that the outline lies over its edge. An
// invisible stroke suppresses both, even when the fill paint is visible.
void zkDevicePDF_OLD::drawSymbol(zkStroke_OLD* stroke, zkPaint_OLD* borderPaint,
                                 zkPaint_OLD* fillPaint, short kind, float size, float x, float y)
{
    if (!stroke || !stroke->isVisible())
        return;
    double const w = stroke->getLineWidth();
    Marker m;
    // Kinds in this range may still have a fill to show, so they go on without a visible border;
    // all others consist of an outline only and stop here.
    bool const filledKind = kind >= zkBasicSymbol::kBullet && kind <= zkBasicSymbol::kUpTriangle;
    if (kind < zkBasicSymbol::kCross || kind > zkBasicSymbol::kBottomBar ||
        (!filledKind && !isVisible(borderPaint)))
        return;
    if (!makeMarker(kind, size, x, y, w, x, y, size, m))
        return;
    // The range test above also lets hollow kinds through, so the marker's own flag decides
    // whether a fill is written.
    if (m.filled && isVisible(fillPaint)) {
        std::unique_ptr<zkPaint_OLD> fitted;
        zkPaint_OLD* const paint = markerPaint(*this, fillPaint, m, fitted);
        mPage.writeSaveGraphicsState();
        // Markers keep to the device clip, as on the CoreGraphics device.
        writeClippingPath();
        mPage.write(zkString_v3(m.path));
        writePaintOperator(setUpFillPaint(paint, m.box), "f ");
        mPage.writeRestoreGraphicsState();
    }
    if (!isVisible(borderPaint))
        return;
    // The border paint is fitted separately from the fill, with a holder that lives until this
    // block is written.
    std::unique_ptr<zkPaint_OLD> fitted;
    zkPaint_OLD* const paint = markerPaint(*this, borderPaint, m, fitted);
    mPage.writeSaveGraphicsState();
    writeClippingPath();
    mPage.write(zkString_v3(m.path));
    // The flat cap stays on the caller's stroke, as the CoreGraphics device leaves it.
    if (m.flatCap)
        stroke->setLineCap(zkStroke_OLD::kCapFlat);
    // Has to follow the change of cap, or the stroke would be set up with the caller's old cap.
    setUpStroke(stroke);
    zkRect2D box = m.box;
    if (m.growX != 0.0 || m.growY != 0.0)
        box.indent(-m.growX * w, -m.growY * w);
    writePaintOperator(setUpBorderPaint(paint, box), "S ");
    mPage.writeRestoreGraphicsState();
}

// Runs the ordinary marker drawing with the shadow's paint as both border and fill, at a shifted
// point: offsets 3 and 2 move (100, 50) to (103, 52). The caller's stroke is passed along, so a
// flat cap set there stays on it too.
void zkDevicePDF_OLD::drawSymbol(zkStroke_OLD* stroke, zkShadow_OLD* shadow, short kind,
                                 float size, float x, float y)
{
    if (!stroke || !shadow || !stroke->isVisible() || !shadow->hasShadow())
        return;
    zkPaint_OLD* paint = shadow->getPaint();
    drawSymbol(stroke, paint, paint, kind, size, x + shadow->getXOffset(), y + shadow->getYOffset());
}
