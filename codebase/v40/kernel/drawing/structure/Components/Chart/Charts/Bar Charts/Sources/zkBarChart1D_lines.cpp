// The connecting lines of a bar chart: a base line along the bars of the first series and, per
// series, a line along the value ends of its bars joined across the gaps by the series' line
// shape; with shadows the same lines moved by the shadow offsets.
#include "zkBarChart1D.h"

#include <memory>

#include "zkBarConnector.h"
#include "zkError.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkLineShape_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkSeriesLayers.h"

// Along the items: the entry and exit sides; across them: the value and base sides. A value
// counts by the side of the reference line it lies on, like its bar; one that is not a number
// counts as at or above it.
bool zkBarChart1D::getBarSides(long series, long item, BarSides& sides) const
{
    auto const k = static_cast<std::size_t>(series * getMaxNumOfItems() + item);
    if (item < 0 || k >= mBarLeftDC.size())
        return false;
    bool const horizontal = getIsHorizontal();
    bool const itemsReversed = horizontal ? getDoReverseYScaling() : getDoReverseXScaling();
    bool const valuesReversed = horizontal ? getDoReverseXScaling() : getDoReverseYScaling();
    bool const atOrAbove = !(getValue(series, 1, item) < getReferenceValue());
    float const low[2] = {horizontal ? mBarTopDC[k] : mBarLeftDC[k],
                          horizontal ? mBarLeftDC[k] : mBarTopDC[k]};
    float const high[2] = {horizontal ? mBarBottomDC[k] : mBarRightDC[k],
                           horizontal ? mBarRightDC[k] : mBarBottomDC[k]};
    sides.entry = itemsReversed ? high[0] : low[0];
    sides.exit = itemsReversed ? low[0] : high[0];
    // The value end is the low edge (left or top) when the side and the reversal agree.
    bool const valueLow = atOrAbove == valuesReversed;
    sides.value = valueLow ? low[1] : high[1];
    sides.base = valueLow ? high[1] : low[1];
    return true;
}


// An item in the middle of the series without a bar is bridged: the line goes on from the
// last drawn item to the next one. A series whose last item draws no bar gets no line.
bool zkBarChart1D::addSeriesConnectingLine(zkLayer_OLD& layer, long series, bool shadow)
{
    long const k = series + 1;
    long const n = getNumOfItems(series);
    if (n <= 0 || !(shadow ? hasLineShadows(k) : hasLines(k)))
        return false;
    const zkLineShape_OLD* shape = getLineShape(k);
    if (!shape || shape->getType() == zkLineShape_OLD::kNone || !isDrawnValue(series, n - 1))
        return false;
    float offsets[2] = {0.0f, 0.0f};
    if (shadow)
        getShadowOffsets(k, offsets);
    zkPath2D_OLD path(getUserSettings(), 4 * n);
    path.setBorderStroke(getLineStroke(k));
    path.setBorderPaint(shadow ? getShadowPaint(k) : getLinePaint(k));
    zkBarConnector line{path, getIsHorizontal(), offsets[0], offsets[1]};
    bool started = false;
    BarSides last{};
    for (long i = 0; i < n; ++i) {
        BarSides sides{};
        if (!isDrawnValue(series, i) || !getBarSides(series, i, sides))
            continue;
        if (!started) {
            line.moveTo(sides.entry, sides.value);
        } else {
            line.lineTo(last.exit, last.value);
            line.connect(shape->getType(), shape->getTensionFactor(), last.exit, last.value,
                         sides.entry, sides.value);
        }
        started = true;
        last = sides;
    }
    if (!started)
        return false;
    line.lineTo(last.exit, last.value);
    layer.addPath(path);
    return isError(layer);
}

// The base line runs along the base of the bars of the first series, from the first item's
// entry side to the last item's exit side; a first series without items has none.
bool zkBarChart1D::addBaseLine(zkLayer_OLD& layer, bool shadow)
{
    if (getNumOfChartSeries() <= 0 || getNumOfItems(0) <= 0 ||
        !(shadow ? hasLineShadows(0) : hasLines(0)))
        return false;
    const zkLineShape_OLD* shape = getLineShape(0);
    BarSides first{};
    BarSides last{};
    if (!shape || shape->getType() == zkLineShape_OLD::kNone || !getBarSides(0, 0, first) ||
        !getBarSides(0, getNumOfItems(0) - 1, last))
        return false;
    float offsets[2] = {0.0f, 0.0f};
    if (shadow)
        getShadowOffsets(0, offsets);
    zkLine2D_OLD base(getUserSettings(), getLineStroke(0),
                      shadow ? getShadowPaint(0) : getLinePaint(0));
    bool const horizontal = getIsHorizontal();
    float const a[2] = {first.entry, last.exit};
    for (int e = 0; e < 2; ++e) {
        float const x = (horizontal ? first.base : a[e]) + offsets[0];
        float const y = (horizontal ? a[e] : first.base) + offsets[1];
        if (e == 0)
            base.setP1(x, y);
        else
            base.setP2(x, y);
    }
    layer.addLine(base);
    return isError(layer);
}

void zkBarChart1D::addConnectingLineLayer(zkLayerManager* layers, bool shadow)
{
    if (!mShowConnectingLines)
        return;
    try {
        zkLayer_OLD layer(shadow ? zkLayer_OLD::kSeriesLineShadows : zkLayer_OLD::kSeriesLines, 0,
                          shadow ? getShadowClipRect() : getPlotClipRect());
        if (addBaseLine(layer, shadow))
            return;
        for (long s = getNumOfChartSeries() - 1; s >= 0; --s)
            if (addSeriesConnectingLine(layer, s, shadow))
                return;
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + (shadow ? L"/addConnectingLineShadows/1"
                                                                 : L"/addConnectingLines/1"));
    }
}

void zkBarChart1D::addConnectingLines(zkLayerManager* layers)
{
    addConnectingLineLayer(layers, false);
}

void zkBarChart1D::addConnectingLineShadows(zkLayerManager* layers)
{
    addConnectingLineLayer(layers, true);
}
