// The areas of an area chart at x values on their layers: outlines by the border shape of
// each series, then fills (cut at the plot bounds), borders, lines, symbols and labels
// with their shadows, series by series from the last to the first.
#include "zkAreaChart2D.h"

#include "zkAreaOutline.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkLineShape_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkPoint.h"
#include "zkSeriesLayers.h"
#include "zkSeriesSymbolLayer.h"

// Steps and jumps go along y when the area fills to the y axis.
short zkAreaChart2D::getDirection() const { return mFillAreaToAxis == kFillAreaToYAxis ? 2 : 1; }

// Filled to an axis, a smooth outline keeps the base straight: the first four points run
// from the first extreme down to the base line, along it and up to the second extreme.
void zkAreaChart2D::addSingleFill(zkPath2D_OLD& path, long s)
{
    const zkLineShape_OLD* shape = getBorderShape(s);
    switch (zkAreaOutline::getType(shape)) {
    case zkLineShape_OLD::kNone:
    case zkLineShape_OLD::kPoly:
        path.addPolygon(mXDC, mYDC, false);
        break;
    case zkLineShape_OLD::kJump:
        path.addJumpPolygon(mXDC, mYDC, getDirection());
        break;
    case zkLineShape_OLD::kStep:
        path.addStepPolygon(mXDC, mYDC, getDirection());
        break;
    case zkLineShape_OLD::kSmooth:
        if (mFillAreaToAxis == kFillNotAreaToAxis) {
            path.addSmoothPolygon(mXDC, mYDC, false, shape->getTensionFactor());
        } else {
            path.addPolygon(mXDC, mYDC, 0, 4, false);
            addSeriesPart(path, s);
        }
        break;
    default:
        return;
    }
    isError(path);
}

// A straight border whose ends meet is closed without repeating its first point.
void zkAreaChart2D::addSingleBorder(zkPath2D_OLD& path, long s)
{
    short const type = zkAreaOutline::getType(getBorderShape(s));
    if (type == zkLineShape_OLD::kPoly) {
        long const m = static_cast<long>(mXDC.size());
        if (m > 1 && zkPoint::isEqual(mXDC.front(), mYDC.front(), mXDC.back(), mYDC.back()))
            path.addPolygon(mXDC, mYDC, 0, m - 1, true);
        else
            path.addPolygon(mXDC, mYDC, false);
        isError(path);
    } else if (type != zkLineShape_OLD::kNone) {
        addSingleFill(path, s);
    }
}

// The series line leaves out the base: it runs from the second extreme along the series.
void zkAreaChart2D::addSingleLine(zkPath2D_OLD& path, long s)
{
    if (zkAreaOutline::getType(getBorderShape(s)) == zkLineShape_OLD::kNone)
        return;
    addSeriesPart(path, s);
}

void zkAreaChart2D::addSeriesPart(zkPath2D_OLD& path, long s)
{
    long const count = static_cast<long>(mXDC.size()) - 3;
    if (zkAreaOutline::addRange(*this, path, zkAreaOutline::getType(getBorderShape(s)), s, mXDC,
                                mYDC, 3, count, getDirection()))
        isError(path);
}

// The series line is drawn only with a fill to an axis and when the options ask for it.
bool zkAreaChart2D::isDrawn(long s, Outline outline, bool shadow) const
{
    return (outline != Outline::Line ||
            (mUseLineStyles && mFillAreaToAxis != kFillNotAreaToAxis)) &&
           zkSeriesLayers::hasOutline(*this, s, outline, shadow);
}

// A series without a valid item adds no layer.
void zkAreaChart2D::addPathLayers(zkLayerManager* layers, Outline outline, bool shadow)
{
    zkAreaOutline::addLayers(*this, layers, outline, shadow, mXDC, mYDC, [&](long s) {
        if (!isDrawn(s, outline, shadow))
            return false;
        setUpSeriesPolygon(s, true);
        return !mXDC.empty();
    });
}

void zkAreaChart2D::addFills(zkLayerManager* layers)
{
    addPathLayers(layers, Outline::Fill, false);
}

void zkAreaChart2D::addFillShadows(zkLayerManager* layers)
{
    addPathLayers(layers, Outline::Fill, true);
}

void zkAreaChart2D::addBorders(zkLayerManager* layers)
{
    addPathLayers(layers, Outline::Border, false);
}

void zkAreaChart2D::addBorderShadows(zkLayerManager* layers)
{
    addPathLayers(layers, Outline::Border, true);
}

void zkAreaChart2D::addLines(zkLayerManager* layers)
{
    addPathLayers(layers, Outline::Line, false);
}

void zkAreaChart2D::addLineShadows(zkLayerManager* layers)
{
    addPathLayers(layers, Outline::Line, true);
}

void zkAreaChart2D::addSymbolLayers(zkLayerManager* layers, bool shadow)
{
    zkSeriesLayers::forEachSeries(*this, [&](long s) {
        zkSeriesSymbolLayer::addLayer(*this, layers, s, shadow, [&](long i, float* point) {
            if (!doShowItem(s, i))
                return false;
            getPointDC(s, i, point);
            return true;
        });
    });
}

void zkAreaChart2D::addSymbols(zkLayerManager* layers) { addSymbolLayers(layers, false); }

void zkAreaChart2D::addSymbolShadows(zkLayerManager* layers) { addSymbolLayers(layers, true); }

void zkAreaChart2D::addLabels(zkLayerManager* layers)
{
    if (getHasLabel())
        zkSeriesLayers::addItemLabels(*this, layers,
                                      [this](long s, long i) { return doShowLabel(s, i); });
}

// Shadows first; the fills cut exactly at the plot bounds; borders, lines, symbols and the
// moving averages over them, and the labels on top.
void zkAreaChart2D::setUpLayers(zkLayerManager* layers)
{
    // Without both scalings (no axes) no item has a place.
    if (!getIntervalScaling() || !getValueScaling())
        return;
    setUpPlotClipRect();
    if (zkAreaOutline::addShadowLayers(*this, layers))
        return;
    setUpPlotClipRect2();
    addFills(layers);
    if (isError())
        return;
    setUpPlotClipRect();
    zkAreaOutline::addLayersOverFills(*this, layers);
}
