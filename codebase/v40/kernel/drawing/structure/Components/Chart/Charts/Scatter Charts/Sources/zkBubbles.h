#ifndef ZKBUBBLES_H
#define ZKBUBBLES_H

#include "zkBaseChart.h"
#include "zkBubbleOvals.h"
#include "zkSeriesLayers.h"

#include <memory>

class zkAssign;
class zkLayerManager;

// What the bubble charts over categories and of x/y data share: the options, the scaling of
// sizes (value 2 of an item) to bubble radii, the plot clip that makes room for whole bubbles
// at the plot's edges, the bubble layers and the layer order.
//
// The largest size of the chart is drawn maxDiameterDC wide; a smaller size gets a bubble of
// proportional area or diameter. The factor from sizes to radii is kept until the options
// change; it is computed at the first question, which the chart container asks while it fits
// the axes around the bubbles, before the chart's set-up. A chart without any positive size
// has no factor (-1) and asks again at every question.
struct zkBubbles {
    static constexpr short kAreaProp = 1;
    static constexpr short kDiameterProp = 2;
    static constexpr short kDefaultBubbleType = kAreaProp;
    static constexpr float kDefaultMaxDiameterDC = 30.0f;
    static constexpr bool kDefaultShowConnectingLines = false;

    short bubbleType = kDefaultBubbleType;
    float maxDiameterDC = kDefaultMaxDiameterDC;
    bool showConnectingLines = kDefaultShowConnectingLines;
    // Refreshed by questions that leave the chart otherwise untouched.
    mutable bool mDoRecalcBubbleScalingFactor = true;
    mutable float mBubbleScalingFactor = 0.0f;

    // The defaults of the options; whether the factor is out of date stays as it is.
    void setDefaults();
    // "BubbleChartOptions": the largest diameter and the bubble type from the statement's
    // argument offset on; what the statement leaves out takes its default again.
    void assignOptions(zkAssign* statement);
    void setBubbleType(short type);
    void setMaxDiameterDC(float diameter);

    float getBubbleScalingFactor(const zkBaseChart& chart) const;
    void calculateBubbleScalingFactor(const zkBaseChart& chart) const;
    // The radius of the bubble of item i of series s in points: 0 for an item without a
    // valid positive size.
    float getRadiusDC(const zkBaseChart& chart, long s, long i) const;
    // After the base chart's plot clip: where it leaves less than half a bubble (and half the
    // widest border) beyond the plot's left or top edge, the plot widened by that much on
    // every side, within the view's clip.
    void widenPlotClipRect(zkBaseChart& chart) const;

    // The bubble layer (or bubble shadow layer) of series s: a circle at every item that
    // centre(i, point) places, filled and bordered by the series' styles (in the shadow's
    // paint, moved by its offsets), all of them in one run of ovals.
    template <class Centre>
    void addBubbles(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow,
                    Centre centre) const
    {
        if (!canDraw(chart, s, shadow))
            return;
        try {
            zkLayer_OLD layer(shadow ? zkLayer_OLD::kSeriesBubbleShadows : zkLayer_OLD::kSeriesBubbles,
                              s, shadow ? chart.getShadowClipRect() : chart.getPlotClipRect());
            float offsets[2] = {0.0f, 0.0f};
            if (shadow)
                chart.getShadowOffsets(s, offsets);
            std::unique_ptr<zkBubbleOvals> ovals = makeOvals(chart, s, shadow);
            if (!ovals)
                return;
            ovals->reserve(chart.getNumOfItems(s));
            for (long i = 0; i < chart.getNumOfItems(s); ++i) {
                float point[2];
                if (!centre(i, point))
                    continue;
                float const r = getRadiusDC(chart, s, i);
                if (r < 1e-10f)
                    continue;
                ovals->add(point[0] + offsets[0], point[1] + offsets[1], r);
            }
            if (addOvals(chart, layer, std::move(ovals)))
                return;
            zkSeriesLayers::handOver(chart, layers, layer);
        } catch (...) {
            chart.setError(zkError::kOutOfMemory, chart.getClassName() +
                                                      (shadow ? L"/addBubbleShadows/1"
                                                              : L"/addBubbles/1"));
        }
    }

    // Shadows first, every series from the last to the first: lines, bubbles, error bars and
    // symbols; then the same without shadows; labels over all.
    template <class Chart>
    static void setUpLayers(Chart& chart, zkLayerManager* layers)
    {
        chart.setUpPlotClipRect();
        if (chart.getHasShadow()) {
            chart.setUpShadowClipRect();
            chart.addDropLineShadows(layers);
            if (chart.isError() ||
                zkSeriesLayers::forEachSeries(
                    chart, [&](long s) { chart.addLineShadows(layers, s); },
                    [&](long s) { chart.addBubbleShadows(layers, s); },
                    [&](long s) { chart.addErrorBarShadows(layers, s); },
                    [&](long s) { chart.addSymbolShadows(layers, s); }))
                return;
        }
        chart.addDropLines(layers);
        if (chart.isError() ||
            zkSeriesLayers::forEachSeries(
                chart, [&](long s) { chart.addLines(layers, s); },
                [&](long s) { chart.addBubbles(layers, s); },
                [&](long s) { chart.addErrorBars(layers, s); },
                [&](long s) { chart.addSymbols(layers, s); }))
            return;
        chart.addLabels(layers);
    }

    void dump() const;

private:
    // A factor, a fill or border style, and for a shadow the series' shadow.
    bool canDraw(const zkBaseChart& chart, long s, bool shadow) const;
    // The run that takes the series' bubbles, with their fill and border (in the shadow's
    // paint for a shadow); null when the chart then reports an error.
    static std::unique_ptr<zkBubbleOvals> makeOvals(zkBaseChart& chart, long s, bool shadow);
    // The run into the layer unless it is empty; true when the chart then reports an error.
    static bool addOvals(zkBaseChart& chart, zkLayer_OLD& layer,
                         std::unique_ptr<zkBubbleOvals> ovals);
};

#endif
