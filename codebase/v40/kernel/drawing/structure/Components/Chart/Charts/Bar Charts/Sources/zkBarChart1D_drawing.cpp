// The bars of a category bar chart on their layers: flat bars one layer per series (with the
// series' overlays after side-by-side bars), bars with depth all in one layer in the order
// that lets nearer bars cover farther ones.
#include "zkBarChart1D.h"

#include <cmath>
#include <utility>

#include "zkBarChartItem.h"
#include "zkBarRuns.h"
#include "zkError.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkMath.h"
#include "zkSeriesLayers.h"
#include "zkSeriesSymbolLayer.h"

// A slot can hold an item and still not be drawn: the set-up also makes items for values equal to
// the reference value, whose bars have no length. This test drops them, along with invalid values
// and items that have no place on the interval axis. With a reference of 0, a value of 0 gets an
// item but no outline, shadow or symbol.
bool zkBarChart1D::isDrawnValue(long series, long item) const
{
    return isValidValue(series, 1, item) && hasIntervalPlace(series, item) &&
           zkGRAPH::zkMath::abs(getValue(series, 1, item) - getReferenceValue()) >
               zkGRAPH::zkMath::kEpsilon;
}

// Slots are checked: a set-up that stopped early leaves fewer items than the data has.
zkBarChartItem* zkBarChart1D::getBarItem(long series, long item) const
{
    // Slots are stored series by series. With at most 5 items per series, item 2 of series 1 is
    // slot 7. The separate test for a negative item is needed because item -1 of series 1 would
    // give index 4, a slot that belongs to series 0.
    long const index = series * getMaxNumOfItems() + item;
    if (item < 0 || index < 0 || index >= static_cast<long>(mBarItems.size()))
        return nullptr;
    // Null here means that no bar was made for the slot, or that drawItem has already drawn and
    // deleted it.
    return mBarItems[static_cast<std::size_t>(index)];
}

void zkBarChart1D::drawItem(zkBarRuns& bars, long series, long item)
{
    zkBarChartItem* bar = getBarItem(series, item);
    if (!bar)
        return;
    // Paints, strokes and the drawing flag are looked up by style index, which differs from the
    // series when split colours are on. The slot itself is still found by the real series.
    long const k = getStyleIndex(series, item);
    bars.add(*bar, getBorderStroke(k, item), getBorderPaint(k, item), getFillPaint(k, item),
             getDrawingFlag(k));
    delete bar;
    // Clearing the slot keeps deleteItems from deleting the same bar twice, and makes a later
    // getBarItem report that there is no bar.
    mBarItems[static_cast<std::size_t>(series * getMaxNumOfItems() + item)] = nullptr;
}

void zkBarChart1D::addFlatBars(zkLayerManager* layers, bool withOverlays,
                               const wchar_t* operation)
{
    try {
        short const flag = calculateMetricsFlag();
        // Series are added from the last to the first, so the layer of series 0 is handed over
        // after all the others.
        for (long s = getNumOfChartSeries() - 1; s >= 0; --s) {
            zkLayer_OLD layer(zkLayer_OLD::kSeriesBars, s, getPlotBounds());
            layer.setUseFractionalMetricsFlag(flag);
            zkBarRuns bars(layer, getNumOfItems(s));
            for (long i = 0; i < getNumOfItems(s); ++i)
                if (isDrawnValue(s, i))
                    drawItem(bars, s, i);
            bars.finish();
            // A series without a drawn bar adds no layer, and its overlays are skipped with it.
            if (layer.isEmpty())
                continue;
            layers->addLayer(std::move(layer));
            if (isError(layers))
                return;
            // Overlays go in directly after the bars of their own series, before the next series'
            // layer. The symbols can still be placed although the items are gone by now, because
            // getSymbolCenterDC reads the stored rectangles.
            if (withOverlays) {
                addErrorBars(layers, s);
                addMovingAverages(layers, s);
                addCurveFittings(layers, s);
                addBarSymbols(layers, s);
            }
        }
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/" + operation + L"/1");
    }
}

void zkBarChart1D::addStacked2DBars(zkLayerManager* layers)
{
    addFlatBars(layers, false, L"addStacked2DBars");
}

void zkBarChart1D::addNonStacked2DBars(zkLayerManager* layers)
{
    addFlatBars(layers, true, L"addNonStacked2DBars");
}

// The items run backwards when their scaling runs against the device: a reversed x scaling in
// a vertical chart, a y scaling that is not reversed in a horizontal one.
bool zkBarChart1D::areItemsReversed() const
{
    return getIsHorizontal() ? !getDoReverseYScaling() : getDoReverseXScaling();
}

bool zkBarChart1D::areValuesReversed() const
{
    return getIsHorizontal() ? getDoReverseXScaling() : !getDoReverseYScaling();
}

// Bars are added from back to front. With 3 series, each item visits series 2, 1, 0 in the first
// pass and 0, 1, 2 in the second. For a stack with Below first, this walks from the far end of the
// lower side to the reference line and on to the far end of the upper side, so each section is
// added after the one it may cover.
void zkBarChart1D::addDepthBars(zkLayer_OLD& layer, bool itemsReversed, Side first, Side second,
                                const wchar_t* operation)
{
    try {
        long const n = getNumOfChartSeries();
        long const m = getMaxNumOfItems();
        double const r = getReferenceValue();
        zkBarRuns bars(layer, 0);
        auto drawSide = [&](long s, long i, Side side) {
            // The item loop runs to the longest series, so a shorter series has to be skipped here
            // before its value is read.
            if (side == Side::None || i >= getNumOfItems(s) || !isDrawnValue(s, i))
                return;
            bool const below = getValue(s, 1, i) < r;
            // A value equal to the reference counts as AtOrAbove, so the two sides never share a
            // bar and none is left out between them.
            if (side == Side::All || (side == Side::Below) == below)
                drawItem(bars, s, i);
        };
        for (long k = 0; k < m; ++k) {
            long const i = itemsReversed ? m - 1 - k : k;
            for (long s = n - 1; s >= 0; --s)
                drawSide(s, i, first);
            for (long s = 0; s < n; ++s)
                drawSide(s, i, second);
        }
        bars.finish();
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/" + operation + L"/1");
    }
}

void zkBarChart1D::addStacked3DBarsRegular(zkLayer_OLD& layer)
{
    addDepthBars(layer, false, Side::Below, Side::AtOrAbove, L"addStacked3DBarsRegular");
}

void zkBarChart1D::addStacked3DBarsXReversed(zkLayer_OLD& layer)
{
    addDepthBars(layer, true, Side::Below, Side::AtOrAbove, L"addStacked3DBarsXReversed");
}

// X in these names stands for the direction of the items and Y for that of the values, also in a
// horizontal chart, as areItemsReversed and areValuesReversed decide. Reversed values swap the two
// sides, so the upper side of the stack is walked first.
void zkBarChart1D::addStacked3DBarsYReversed(zkLayer_OLD& layer)
{
    addDepthBars(layer, false, Side::AtOrAbove, Side::Below, L"addStacked3DBarsYReversed");
}

void zkBarChart1D::addStacked3DBarsXYReversed(zkLayer_OLD& layer)
{
    addDepthBars(layer, true, Side::AtOrAbove, Side::Below, L"addStacked3DBarsXYReversed");
}

void zkBarChart1D::addNonStacked3DBarsRegular(zkLayer_OLD& layer)
{
    addDepthBars(layer, false, Side::None, Side::All, L"addNonStacked3DBarsRegular");
}

// This is the exact reverse of the regular order. With 2 items and 2 series, the regular order is
// item 0 series 0, item 0 series 1, item 1 series 0, item 1 series 1, and here the same bars come
// last to first.
void zkBarChart1D::addNonStacked3DBarsReversed(zkLayer_OLD& layer)
{
    addDepthBars(layer, true, Side::All, Side::None, L"addNonStacked3DBarsReversed");
}

// All series share one layer because the covering order goes item by item across the series, which
// separate layers per series could not express.
void zkBarChart1D::addDepthLayer(zkLayerManager* layers, bool stacked)
{
    try {
        zkLayer_OLD layer(zkLayer_OLD::kSeriesBars, 0, getPlotClipRect());
        layer.setUseFractionalMetricsFlag(calculateMetricsFlag());
        bool const items = areItemsReversed();
        if (!stacked) {
            if (items)
                addNonStacked3DBarsReversed(layer);
            else
                addNonStacked3DBarsRegular(layer);
        } else if (areValuesReversed()) {
            if (items)
                addStacked3DBarsXYReversed(layer);
            else
                addStacked3DBarsYReversed(layer);
        } else if (items) {
            addStacked3DBarsXReversed(layer);
        } else {
            addStacked3DBarsRegular(layer);
        }
        if (!layer.isEmpty()) {
            layers->addLayer(std::move(layer));
            isError(layers);
        }
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() +
                                            (stacked ? L"/addStacked3DBars/1"
                                                     : L"/addNonStacked3DBars/1"));
    }
}

void zkBarChart1D::addStacked3DBars(zkLayerManager* layers) { addDepthLayer(layers, true); }

void zkBarChart1D::addNonStacked3DBars(zkLayerManager* layers) { addDepthLayer(layers, false); }

// Bars with depth cast their shadows in plain item order: a shadow layer has no faces that
// could hide one another. Shadows keep the series' own style, also with split colours.
void zkBarChart1D::addBarShadows(zkLayerManager* layers, long series)
{
    try {
        zkLayer_OLD layer(zkLayer_OLD::kSeriesBarShadows, series, getShadowClipRect());
        layer.setUseFractionalMetricsFlag(calculateMetricsFlag());
        zkBarRuns bars(layer, getNumOfItems(series));
        for (long i = 0; i < getNumOfItems(series); ++i) {
            zkBarChartItem* bar = getBarItem(series, i);
            if (bar && isDrawnValue(series, i))
                bars.add(*bar, getBorderStroke(series, i), getShadow(series, i),
                         getDrawingFlag(series));
        }
        bars.finish();
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addBarShadows/1");
    }
}

// A symbol sits centred on the value end of its bar, whichever side of the reference line the
// value lies on.
bool zkBarChart1D::getSymbolCenterDC(long series, long item, float* point) const
{
    // A negative series wraps to a huge index and fails the size test, as does any item while the
    // rectangles are empty.
    auto const k = static_cast<std::size_t>(series * getMaxNumOfItems() + item);
    if (item < 0 || k >= mBarLeftDC.size() || !isDrawnValue(series, item))
        return false;
    bool const reversed = getIsHorizontal() ? getDoReverseXScaling() : getDoReverseYScaling();
    bool const atOrAbove = getValue(series, 1, item) >= getReferenceValue();
    // The value end is the left or top edge exactly when the value's side and the scaling
    // direction agree, the same rule setUpBarRect uses. In a vertical chart with reversed y
    // scaling, a value above the reference has its symbol on the top edge and one below it on the
    // bottom edge.
    bool const lowEdge = atOrAbove == reversed;
    if (getIsHorizontal()) {
        point[0] = lowEdge ? mBarLeftDC[k] : mBarRightDC[k];
        point[1] = (mBarTopDC[k] + mBarBottomDC[k]) * 0.5f;
    } else {
        point[0] = (mBarLeftDC[k] + mBarRightDC[k]) * 0.5f;
        point[1] = lowEdge ? mBarTopDC[k] : mBarBottomDC[k];
    }
    return true;
}

void zkBarChart1D::addBarSymbolLayer(zkLayerManager* layers, long series, bool shadow)
{
    // The callback returns false for items without a drawn bar, so symbols and their shadows share
    // one placement rule.
    zkSeriesSymbolLayer::addLayer(*this, layers, series, shadow, [&](long i, float* point) {
        return getSymbolCenterDC(series, i, point);
    });
}

void zkBarChart1D::addBarSymbols(zkLayerManager* layers, long series)
{
    addBarSymbolLayer(layers, series, false);
}

void zkBarChart1D::addBarSymbolShadows(zkLayerManager* layers, long series)
{
    addBarSymbolLayer(layers, series, true);
}
