#ifndef ZKLINECHARTLAYERS_H
#define ZKLINECHARTLAYERS_H

#include "zkSeriesLayers.h"

class zkLayerManager;

// The layer order that both line charts and the scatter chart over categories share; the
// scatter chart of x/y data shares its shadows. Shadows come first, every series from the
// last to the first; then the plain layers in the same order; the labels lie over all.
// Within a series the line comes before its overlays and its symbols.
struct zkLineChartLayers {
    template <class Chart>
    static void setUp(Chart& chart, zkLayerManager* layers)
    {
        chart.setUpPlotClipRect();
        if (addShadows(chart, layers))
            return;
        chart.addDropLines(layers);
        if (chart.isError() ||
            zkSeriesLayers::forEachSeries(
                chart, [&](long s) { chart.addLines(layers, s); },
                [&](long s) { chart.addErrorBars(layers, s); },
                [&](long s) { chart.addMovingAverages(layers, s); },
                [&](long s) { chart.addCurveFittings(layers, s); },
                [&](long s) { chart.addSymbols(layers, s); }))
            return;
        chart.addLabels(layers);
    }

    // The shadow layers of that order, when the chart casts shadows; true when the chart
    // then reports an error.
    template <class Chart>
    static bool addShadows(Chart& chart, zkLayerManager* layers)
    {
        if (!chart.getHasShadow())
            return false;
        chart.setUpShadowClipRect();
        chart.addDropLineShadows(layers);
        return chart.isError() ||
               zkSeriesLayers::forEachSeries(
                   chart, [&](long s) { chart.addLineShadows(layers, s); },
                   [&](long s) { chart.addErrorBarShadows(layers, s); },
                   [&](long s) { chart.addMovingAverageShadows(layers, s); },
                   [&](long s) { chart.addCurveFittingShadows(layers, s); },
                   [&](long s) { chart.addSymbolShadows(layers, s); });
    }
};

#endif
