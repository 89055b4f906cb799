/*
 * Collects the markers of one series in a single layer. One marker object is styled from an item's
 * symbol, moved to each point and added; handOver must come last, since it moves the layer away.
 */
#include "zkSeriesSymbolLayer.h"

#include "zkBaseChart.h"
#include "zkGObject_OLD.h"
#include "zkSeriesLayers.h"
#include "zkSymbol.h"

zkSeriesSymbolLayer::zkSeriesSymbolLayer(zkBaseChart& chart, long s, bool shadow)
    : zkSeriesSymbolLayer(chart, s, shadow, s)
{
}

zkSeriesSymbolLayer::zkSeriesSymbolLayer(zkBaseChart& chart, long s, bool shadow, long subID)
    : mChart(chart), mSeries(s), mShadow(shadow), mOffsets{0.0f, 0.0f},
      mLayer(shadow ? zkLayer_OLD::kSeriesSymbolShadows : zkLayer_OLD::kSeriesSymbols, subID,
             shadow ? chart.getShadowClipRect() : chart.getPlotClipRect()),
      mMarker(chart.getUserSettings()), mSource(nullptr)
{
    // Without a shadow the offsets stay zero, so add can apply them in both cases.
    if (shadow)
        chart.getShadowOffsets(s, mOffsets);
}

bool zkSeriesSymbolLayer::add(long i, const float* point)
{
    const zkSymbol* symbol = mChart.getSymbol(mSeries, i);
    // An item without a basic symbol is skipped, which is not an error.
    if (symbol == nullptr || symbol->getID() != zkGObject_OLD::kBasicSymbol)
        return false;
    if (symbol != mSource) {
        mMarker.set(static_cast<const zkBasicSymbol*>(symbol));
        // Copying the symbol also brings its own paints, so the shadow paint has to be set again
        // after each copy.
        if (mShadow) {
            mMarker.setBorderPaint(mChart.getShadowPaint(mSeries));
            mMarker.setFillPaint(mChart.getShadowPaint(mSeries));
        }
        if (mChart.isError(mMarker))
            return true;
        mSource = symbol;
    }
    mMarker.setCenter(point[0] + mOffsets[0], point[1] + mOffsets[1]);
    mLayer.addSymbol(mMarker);
    return mChart.isError(mLayer);
}

bool zkSeriesSymbolLayer::handOver(zkLayerManager* layers)
{
    return zkSeriesLayers::handOver(mChart, layers, mLayer);
}
