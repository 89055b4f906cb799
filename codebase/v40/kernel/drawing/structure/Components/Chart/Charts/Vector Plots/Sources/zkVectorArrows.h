#ifndef ZKVECTORARROWS_H
#define ZKVECTORARROWS_H

#include "zkArrowLines.h"
#include "zkBaseChart.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkRect2D.h"
#include "zkSeriesLayers.h"

#include <memory>
#include <string>
#include <utility>

class zkAssign;
class zkLayerManager;

// What the vector plots over categories and over x/y data share: the options
// ("VectorPlotOptions"), the arrow of an item (value 2 its magnitude, value 3 its direction in
// degrees), the box of all arrows that widens the plot clip, the vector layers and the layer
// order. Each step takes the chart it serves, as zkBubbles does.
//
// The largest magnitude of the chart M is drawn maxArrowLength long; an item of magnitude m
// gets the length m / M of it, turned by its direction as the device counts angles (y grows
// downwards, so 90 degrees points down). M and the box are worked out at their first use and
// kept for the chart's life: only setDefaults marks them out of date.
struct zkVectorArrows {
    static constexpr long kArrowheadNone = 0;
    static constexpr long kArrowheadSquare = 1;
    static constexpr long kArrowheadBullet = 2;
    static constexpr long kArrowheadPlain = 3;
    static constexpr long kArrowheadFilled = 4;
    static constexpr long kArrowHeadFilledWithInset = 5;
    static constexpr long kArrowAnchorTail = 1;
    static constexpr long kArrowAnchorMid = 2;
    static constexpr long kArrowAnchorHead = 3;
    static constexpr long kDefaultArrowheadType = kArrowheadFilled;
    static constexpr long kDefaultArrowtailType = kArrowheadNone;
    static constexpr long kDefaultArrowAnchor = kArrowAnchorTail;
    static constexpr double kDefaultMaxArrowLength = 30.0;
    static constexpr double kDefaultMaxArrowheadSize = 12.0;
    static constexpr double kDefaultMaxArrowtailSize = 12.0;
    static constexpr bool kDefaultDoScaleArrowheads = true;

    double maxArrowLength = kDefaultMaxArrowLength;
    bool doScaleArrowheads = kDefaultDoScaleArrowheads;
    long arrowheadType = kDefaultArrowheadType;
    long arrowtailType = kDefaultArrowtailType;
    double maxArrowheadSize = kDefaultMaxArrowheadSize;
    double maxArrowtailSize = kDefaultMaxArrowtailSize;
    long arrowAnchor = kDefaultArrowAnchor;
    // Filled by questions that leave the chart otherwise untouched.
    mutable bool doRecalcMaxMagnitude = true;
    mutable double maxMagnitude = 0.0;
    mutable bool doRecalcBounds = true;
    mutable zkGRAPH::zkRect2D bounds;

    // The options' defaults, both caches out of date and the box empty.
    void setDefaults();
    // A left-out number or flag takes its default again; a left-out or empty list keeps the
    // shapes or sizes it would set. The caches stay as they are.
    void assignOptions(zkAssign* statement);

    double getMaxMagnitude(const zkBaseChart& chart) const;
    void calculateMaxMagnitude(const zkBaseChart& chart) const;
    // Tail and head of the arrow of item i of series s anchored at point, and the relative
    // magnitude f; false when the item gets no arrow (no valid magnitude, none positive in
    // the chart, too short).
    bool getEnds(const zkBaseChart& chart, const float* point, long s, long i, float* tail,
                 float* head, double& f) const;
    // The arrow of item i of series s anchored at point into line, with its head and tail
    // shapes; false when the item gets no arrow.
    bool setUpArrow(const zkBaseChart& chart, zkLine2D_OLD& line, const float* point, long s,
                    long i) const;

    // The box of the arrows, heads and tails of every item that pointOf(s, i, point) places.
    // Items without an arrow of their own count as well: what they reach does not depend on
    // whether their arrow is long enough to draw.
    template <class PointOf>
    const zkGRAPH::zkRect2D& getBounds(const zkBaseChart& chart, PointOf pointOf) const
    {
        if (doRecalcBounds)
            calculateBounds(chart, pointOf);
        return bounds;
    }

    template <class PointOf>
    void calculateBounds(const zkBaseChart& chart, PointOf pointOf) const
    {
        double const m = getMaxMagnitude(chart);
        bounds.reset();
        doRecalcBounds = false;
        if (chart.getNumOfChartSeries() <= 0 || m <= 0.0 || maxArrowLength < kEpsilon)
            return;
        double const scale = maxArrowLength / m;
        for (long s = 0; s < chart.getNumOfChartSeries(); ++s)
            for (long i = 0; i < chart.getNumOfItems(s); ++i) {
                float point[2];
                if (pointOf(s, i, point))
                    mergeArrow(point, chart.getValue(s, 2, i) * scale, chart.getValue(s, 3, i));
            }
    }

    // After the base chart's plot clip: the plot bounds joined with the box of the arrows,
    // so that arrows reaching out of the plot are drawn whole.
    template <class PointOf>
    void setUpPlotClipRect(zkBaseChart& chart, PointOf pointOf) const
    {
        const float* plot = chart.getPlotBounds();
        zkGRAPH::zkRect2D clip(plot[0], plot[1], plot[2] - plot[0], plot[3] - plot[1]);
        clip.merge(getBounds(chart, pointOf));
        float const rect[4] = {static_cast<float>(clip.getLeft()),
                               static_cast<float>(clip.getTop()),
                               static_cast<float>(clip.getRight()),
                               static_cast<float>(clip.getBottom())};
        chart.setPlotClipRect(rect);
    }

    // The vector layer (or vector shadow layer) of series s in a layer of that type: the
    // arrow of every item that pointOf(i, point) places, a line of the series' line style
    // with flat ends, in the shadow's paint and moved by its offsets for a shadow.
    template <class PointOf>
    void addVectors(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow, long type,
                    PointOf pointOf) const
    {
        if (maxArrowLength < kEpsilon || !chart.hasLines(s) || (shadow && !chart.hasShadows(s)))
            return;
        try {
            float offsets[2] = {0.0f, 0.0f};
            if (shadow)
                chart.getShadowOffsets(s, offsets);
            zkLayer_OLD layer(type, s, shadow ? chart.getShadowClipRect() : chart.getPlotClipRect());
            auto const look = createLine(chart, s, shadow);
            if (chart.isError(*look))
                return;
            // The arrows that hold no symbols (one head the line draws itself) are kept as runs
            // of their ends; any other arrow is a line of its own between the runs, in order.
            std::unique_ptr<zkArrowLines> run;
            auto const addRun = [&] {
                if (run)
                    layer.addShape(std::move(run));
                run.reset();
                return !chart.isError(layer);
            };
            for (long i = 0; i < chart.getNumOfItems(s); ++i) {
                float point[2];
                if (!pointOf(i, point))
                    continue;
                point[0] += offsets[0];
                point[1] += offsets[1];
                // A line of its own for every item: a shared one would keep earlier heads.
                auto line = createLine(chart, s, shadow);
                if (chart.isError(*line))
                    return;
                if (!setUpArrow(chart, *line, point, s, i))
                    continue;
                zkLine2D_OLD::Ends ends{};
                if (line->getEnds(ends)) {
                    if (!run)
                        run = std::make_unique<zkArrowLines>(*look);
                    run->add(ends);
                    continue;
                }
                if (!addRun())
                    return;
                layer.addLine(std::move(line));
                if (chart.isError(layer))
                    return;
            }
            if (!addRun())
                return;
            zkSeriesLayers::handOver(chart, layers, layer);
        } catch (...) {
            chart.setError(zkError::kOutOfMemory, chart.getClassName() + (shadow
                                                                              ? L"/addVectorShadows/1"
                                                                              : L"/addVectors/1"));
        }
    }

    // Shadows first, every series from the last to the first: vectors, error bars and symbols
    // (drop lines under all of them); then the same without shadows; labels over all.
    template <class Chart>
    static void setUpLayers(Chart& chart, zkLayerManager* layers)
    {
        chart.setUpPlotClipRect();
        if (chart.isError())
            return;
        if (chart.getHasShadow()) {
            chart.setUpShadowClipRect();
            chart.addDropLineShadows(layers);
            if (chart.isError() ||
                zkSeriesLayers::forEachSeries(
                    chart, [&](long s) { chart.addVectorShadows(layers, s); },
                    [&](long s) { chart.addErrorBarShadows(layers, s); },
                    [&](long s) { chart.addSymbolShadows(layers, s); }))
                return;
        }
        chart.addDropLines(layers);
        if (chart.isError() ||
            zkSeriesLayers::forEachSeries(
                chart, [&](long s) { chart.addVectors(layers, s); },
                [&](long s) { chart.addErrorBars(layers, s); },
                [&](long s) { chart.addSymbols(layers, s); }))
            return;
        chart.addLabels(layers);
    }

    void dump() const;

private:
    static constexpr double kEpsilon = 1e-10;

    static std::unique_ptr<zkLine2D_OLD> createLine(const zkBaseChart& chart, long s, bool shadow);
    // Adds the head or tail shape of that type and size at the line's end or beginning.
    static void addShape(zkLine2D_OLD& line, short location, long type, double size);
    void getSizes(double f, double& tailSize, double& headSize) const;
    // The rectangle from tail to head and the squares of the tail and head sizes around them.
    void mergeArrow(const float* point, double length, double degrees) const;
};

#endif
