#ifndef ZKSERIESSYMBOLLAYER_H
#define ZKSERIESSYMBOLLAYER_H

#include "zkBaseChart.h"
#include "zkBasicSymbol.h"
#include "zkError.h"
#include "zkLayer_OLD.h"

class zkLayerManager;
class zkSymbol;

// The symbol layer (or symbol shadow layer) of one series while a chart kind fills it: a
// marker per item point, copied from the item's symbol. A shadow marker lies at the point
// moved by the series' shadow offsets and is painted, border and fill, with the shadow's
// paint. Only basic symbols mark points; a layer holds no other kind of symbol.
class zkSeriesSymbolLayer {
public:
    zkSeriesSymbolLayer(zkBaseChart& chart, long s, bool shadow);
    // The layer under another sub id than the series index.
    zkSeriesSymbolLayer(zkBaseChart& chart, long s, bool shadow, long subID);
    zkSeriesSymbolLayer(const zkSeriesSymbolLayer&) = delete;
    zkSeriesSymbolLayer& operator=(const zkSeriesSymbolLayer&) = delete;

    // Adds the marker of item i at point; true when the chart then reports an error.
    bool add(long i, const float* point);
    // Hands a layer that holds a marker to the layer manager; true on an error.
    bool handOver(zkLayerManager* layers);

    // The whole layer of series s when the series has symbols (and shadows, for a shadow):
    // a marker at every item that at(i, point) places, answering false for an item without
    // one. True when the chart then reports an error.
    template <class At>
    static bool addLayer(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow, At at)
    {
        return addLayer(chart, layers, s, shadow, s, at);
    }

    template <class At>
    static bool addLayer(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow,
                         long subID, At at)
    {
        return addLayer(chart, layers, s, shadow, subID, chart.getNumOfItems(s), at);
    }

    // The same for count points, which need not be items of the series.
    template <class At>
    static bool addLayer(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow,
                         long subID, long count, At at)
    {
        if (shadow ? !chart.hasSymbolShadows(s) : !chart.hasSymbols(s))
            return false;
        try {
            zkSeriesSymbolLayer symbols(chart, s, shadow, subID);
            for (long i = 0; i < count; ++i) {
                float point[2];
                if (at(i, point) && symbols.add(i, point))
                    return true;
            }
            return symbols.handOver(layers);
        } catch (...) {
            chart.setError(zkError::kOutOfMemory,
                           chart.getClassName() +
                               (shadow ? L"/addSymbolShadows/1" : L"/addSymbols/1"));
            return true;
        }
    }

private:
    zkBaseChart& mChart;
    long mSeries;
    bool mShadow;
    float mOffsets[2];
    zkLayer_OLD mLayer;
    zkBasicSymbol mMarker;
    // The style symbol the marker was copied from: items sharing it share one copy.
    const zkSymbol* mSource;
};

#endif
