// The areas of an area chart over categories on their layers: outlines by the border shape
// of each series, then fills, borders, lines and symbols with their shadows, series by
// series from the last to the first.
#include "zkAreaChart1D.h"

#include "zkAreaOutline.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkLineShape_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkSeriesLayers.h"
#include "zkSeriesSymbolLayer.h"

void zkAreaChart1D::setUpPolygonOf(long s)
{
    if (getIsStacked())
        setUpStackedSeriesPolygon(s);
    else
        setUpSeriesPolygon(s);
}

// Down the base from the last item to the first, straight, and closed.
void zkAreaChart1D::addClosingBase(zkPath2D_OLD& path)
{
    long const n = static_cast<long>(mXDC.size()) / 2;
    path.addPolygon(mXDC, mYDC, n - 1, n + 1, true);
}

// Over to the base, along it by the shape, and back to the first vertex.
void zkAreaChart1D::returnOverBase(zkPath2D_OLD& path, short type, float shift, float tension)
{
    long const n = static_cast<long>(mXDC.size()) / 2;
    auto const first = static_cast<std::size_t>(n);
    path.lineTo(mXDC[first], mYDC[first]);
    if (type == zkLineShape_OLD::kSmooth)
        path.addSmoothPolygon(mXDC, mYDC, n, n, false, tension);
    else
        path.addStepPolygon(mXDC, mYDC, n, n, getIsHorizontal() ? 2 : 1, 0.0f, 0.0f, shift);
    path.lineTo(mXDC[0], mYDC[0]);
}

void zkAreaChart1D::addShapedRange(zkPath2D_OLD& path, short type, long first, long count, long s)
{
    zkAreaOutline::addRange(*this, path, type, s, mXDC, mYDC, first, count,
                            getIsHorizontal() ? 2 : 1);
}

// A stacked smooth area over another series returns along that series' own shape, so that
// it meets the area below without a gap.
void zkAreaChart1D::addSingleFill(zkPath2D_OLD& path, long s)
{
    long const n = static_cast<long>(mXDC.size()) / 2;
    const zkLineShape_OLD* shape = getBorderShape(s);
    short const type = zkAreaOutline::getType(shape);
    bool const stacked = getIsStacked();
    if (n > 0 && (type == zkLineShape_OLD::kJump || type == zkLineShape_OLD::kStep)) {
        float const shift = shape->getShiftFactor();
        path.addStepPolygon(mXDC, mYDC, 0, n, getIsHorizontal() ? 2 : 1, 0.0f, 0.0f, shift);
        if (stacked)
            returnOverBase(path, zkLineShape_OLD::kStep, shift, 0.0f);
        else
            addClosingBase(path);
    } else if (n > 0 && type == zkLineShape_OLD::kSmooth) {
        float const tension = shape->getTensionFactor();
        path.addSmoothPolygon(mXDC, mYDC, 0, n, false, tension);
        const zkLineShape_OLD* previous = stacked && s > 0 ? getBorderShape(s - 1) : nullptr;
        short const below = zkAreaOutline::getType(previous);
        if (previous && (below == zkLineShape_OLD::kJump || below == zkLineShape_OLD::kStep))
            returnOverBase(path, zkLineShape_OLD::kStep, previous->getShiftFactor(), 0.0f);
        else if (previous && below == zkLineShape_OLD::kSmooth)
            returnOverBase(path, zkLineShape_OLD::kSmooth, 0.0f, tension);
        else
            addClosingBase(path);
    } else {
        path.addPolygon(mXDC, mYDC, true);
    }
    isError(path);
}

void zkAreaChart1D::addSingleBorder(zkPath2D_OLD& path, long s)
{
    long const n = static_cast<long>(mXDC.size()) / 2;
    short const type = zkAreaOutline::getType(getBorderShape(s));
    if (type == zkLineShape_OLD::kNone)
        return;
    if (type == zkLineShape_OLD::kPoly) {
        path.addPolygon(mXDC, mYDC, true);
    } else if (n > 0) {
        addShapedRange(path, type, 0, n, s);
        if (getIsStacked()) {
            path.lineTo(mXDC[static_cast<std::size_t>(n)], mYDC[static_cast<std::size_t>(n)]);
            addShapedRange(path, type, n, n, s);
            path.lineTo(mXDC[0], mYDC[0]);
        } else {
            addClosingBase(path);
        }
    }
    isError(path);
}

void zkAreaChart1D::addSingleLine(zkPath2D_OLD& path, long s)
{
    short const type = zkAreaOutline::getType(getBorderShape(s));
    if (type == zkLineShape_OLD::kNone)
        return;
    addShapedRange(path, type, 0, static_cast<long>(mXDC.size()) / 2, s);
    isError(path);
}

// Lines along the values are drawn only when the options ask for the line styles.
bool zkAreaChart1D::isDrawn(long s, Outline outline, bool shadow) const
{
    return (outline != Outline::Line || mUseLineStyles) &&
           zkSeriesLayers::hasOutline(*this, s, outline, shadow);
}

void zkAreaChart1D::addPathLayers(zkLayerManager* layers, Outline outline, bool shadow)
{
    zkAreaOutline::addLayers(*this, layers, outline, shadow, mXDC, mYDC, [&](long s) {
        if (!isDrawn(s, outline, shadow))
            return false;
        setUpPolygonOf(s);
        return true;
    });
}

void zkAreaChart1D::addFills(zkLayerManager* layers)
{
    addPathLayers(layers, Outline::Fill, false);
}

void zkAreaChart1D::addFillShadows(zkLayerManager* layers)
{
    addPathLayers(layers, Outline::Fill, true);
}

void zkAreaChart1D::addBorders(zkLayerManager* layers)
{
    addPathLayers(layers, Outline::Border, false);
}

void zkAreaChart1D::addBorderShadows(zkLayerManager* layers)
{
    addPathLayers(layers, Outline::Border, true);
}

void zkAreaChart1D::addLines(zkLayerManager* layers)
{
    addPathLayers(layers, Outline::Line, false);
}

void zkAreaChart1D::addLineShadows(zkLayerManager* layers)
{
    addPathLayers(layers, Outline::Line, true);
}

// Every item gets its symbol, also one that is not valid: it sits where its rows lie.
void zkAreaChart1D::addSymbolLayers(zkLayerManager* layers, bool shadow)
{
    double const reference = getReferenceValue();
    long const m = getMaxNumOfItems();
    zkSeriesLayers::forEachSeries(*this, [&](long s) {
        zkSeriesSymbolLayer::addLayer(*this, layers, s, shadow, [&](long i, float* point) {
            setUpSinglePoint(s, i, (s + 1) * m, reference, point);
            return true;
        });
    });
}

void zkAreaChart1D::addSymbols(zkLayerManager* layers) { addSymbolLayers(layers, false); }

void zkAreaChart1D::addSymbolShadows(zkLayerManager* layers) { addSymbolLayers(layers, true); }

// Shadows under everything, then fills, borders, lines and symbols, each kind for all
// series before the next kind; the moving averages over them and the labels on top.
void zkAreaChart1D::setUpLayers(zkLayerManager* layers)
{
    // Without both scalings (no axes) no item has a place.
    if (!getIntervalScaling() || !getValueScaling())
        return;
    setUpPlotClipRect();
    if (zkAreaOutline::addShadowLayers(*this, layers))
        return;
    addFills(layers);
    if (!isError())
        zkAreaOutline::addLayersOverFills(*this, layers);
}
