#ifndef ZKSERIESLAYERS_H
#define ZKSERIESLAYERS_H

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "zkBaseChart.h"
#include "zkBaseChartParameters.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkPath2D_OLD.h"

class zkLabel_OLD;
class zkLayerManager;

// Steps of the series layers that the kinds drawing lines, areas and price ranges share.
// Each takes the chart whose styles it reads and into which it copies any error; those
// that answer a bool answer true when the chart reports an error afterwards, so that the
// caller stops.
class zkSeriesLayers {
public:
    // What an outline path of a series draws: the fill, the border or the line.
    enum class Outline { Fill, Border, Line };

    // Hands a layer that holds something to the layer manager, which takes its objects;
    // an empty layer is dropped.
    static bool handOver(zkBaseChart& chart, zkLayerManager* layers, zkLayer_OLD& layer);

    // A layer of one path for series s; nothing for a null path.
    static bool addPathLayer(zkBaseChart& chart, zkLayerManager* layers, long type, long s,
                             const float* clip, std::unique_ptr<zkPath2D_OLD> path);

    // An empty path with room for capacity points, stroked with the line style of series s
    // in the line's paint or, for a shadow, the shadow's paint. Its ends are cut flat: the
    // line ends exactly at its first and last item.
    static std::unique_ptr<zkPath2D_OLD> createLinePath(const zkBaseChart& chart, long s,
                                                        bool shadow, long capacity);

    // The same for the fill (the fill paint) or the border (border stroke and paint) of
    // series s, a shadow in the shadow's paint.
    static std::unique_ptr<zkPath2D_OLD> createOutlinePath(const zkBaseChart& chart, long s,
                                                           Outline outline, bool shadow,
                                                           long capacity);

    // Whether series s has the style of the outline (and a shadow, for a shadow).
    static bool hasOutline(const zkBaseChart& chart, long s, Outline outline, bool shadow);

    // The layer type of an outline or its shadow, and the name of the step that adds them.
    static long getOutlineLayerType(Outline outline, bool shadow);
    static const wchar_t* getOutlineStep(Outline outline, bool shadow);

    // The outline layers of every series from the last to the first, one path each: for a
    // series that setUpPolygon(s) admits, its polygon in xs and ys (a shadow's moved by the
    // offsets) becomes a path of the outline's look, which addOutline(path, s) shapes.
    template <class SetUpPolygon, class AddOutline>
    static void addOutlineLayers(zkBaseChart& chart, zkLayerManager* layers, Outline outline,
                                 bool shadow, std::vector<float>& xs, std::vector<float>& ys,
                                 SetUpPolygon setUpPolygon, AddOutline addOutline)
    {
        const float* clip = shadow ? chart.getShadowClipRect() : chart.getPlotClipRect();
        try {
            for (long s = chart.getNumOfChartSeries() - 1; s >= 0; --s) {
                bool const admitted = setUpPolygon(s);
                if (chart.isError())
                    return;
                if (!admitted)
                    continue;
                if (shadow)
                    addShadowOffsets(chart, s, xs, ys);
                std::unique_ptr<zkPath2D_OLD> path = createOutlinePath(
                    chart, s, outline, shadow, static_cast<long>(xs.size()) + 1);
                addOutline(*path, s);
                if (chart.isError() ||
                    addPathLayer(chart, layers, getOutlineLayerType(outline, shadow), s, clip,
                                 std::move(path)))
                    return;
            }
        } catch (...) {
            chart.setError(zkError::kOutOfMemory, chart.getClassName() + L"/" +
                                                      getOutlineStep(outline, shadow) + L"/1");
        }
    }

    // Whether item i of series s is valid and its x value (value 0) lies within the range of
    // the x axis and its y value (value 1) within that of the y axis; a horizontal chart
    // shows value 0 on the y axis and value 1 on the x axis.
    static bool isInsideAxes(const zkBaseChart& chart, long s, long i);

    // The device points of the valid items of series s in item order: x (value 0) by the
    // interval scaling, y (value 1) by the value scaling; none without both scalings. Throws
    // when there is no room for them.
    static void setUpValidPoints(const zkBaseChart& chart, long s, std::vector<float>& xs,
                                 std::vector<float>& ys);

    // Moves every point by the shadow offsets of series s.
    static void addShadowOffsets(const zkBaseChart& chart, long s, std::vector<float>& xs,
                                 std::vector<float>& ys);

    // Runs the steps for every series from the last to the first, all steps of a series
    // before the next series; stops at the first error.
    template <class Chart, class... Steps>
    static bool forEachSeries(Chart& chart, Steps... steps)
    {
        for (long s = chart.getNumOfChartSeries() - 1; s >= 0; --s)
            if (!((steps(s), !chart.isError()) && ...))
                return true;
        return false;
    }

    // Runs layer steps of the chart one after the other; stops at the first error.
    template <class Chart>
    static bool runSteps(Chart& chart, zkLayerManager* layers,
                         std::initializer_list<void (Chart::*)(zkLayerManager*)> steps)
    {
        for (auto step : steps) {
            (chart.*step)(layers);
            if (chart.isError())
                return true;
        }
        return false;
    }

    // The line layer (or line shadow layer) of series s when it has lines (and shadows, for
    // a shadow): one path through all points, which joins its neighbours across a missing
    // value. setUpPoints() fills xs and ys, which a shadow moves by its offsets; addLine(path)
    // adds the line. The layer holds the path also when it stays empty.
    template <class SetUpPoints, class AddLine>
    static void addLinePath(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow,
                            std::vector<float>& xs, std::vector<float>& ys,
                            SetUpPoints setUpPoints, AddLine addLine)
    {
        if (!hasOutline(chart, s, Outline::Line, shadow))
            return;
        try {
            setUpPoints();
            if (chart.isError())
                return;
            if (shadow)
                addShadowOffsets(chart, s, xs, ys);
            std::unique_ptr<zkPath2D_OLD> path =
                createLinePath(chart, s, shadow, static_cast<long>(xs.size()) + 1);
            addLine(*path);
            if (chart.isError())
                return;
            addPathLayer(chart, layers,
                         shadow ? zkLayer_OLD::kSeriesLineShadows : zkLayer_OLD::kSeriesLines, s,
                         shadow ? chart.getShadowClipRect() : chart.getPlotClipRect(),
                         std::move(path));
        } catch (...) {
            chart.setError(zkError::kOutOfMemory,
                           chart.getClassName() + (shadow ? L"/addLineShadows/1" : L"/addLines/1"));
        }
    }

    // The line layer (or line shadow layer) of series s when it has lines (and shadows, for
    // a shadow): one path per run of at least two valid items, so that a missing value
    // breaks the line. setUpPolygon() fills xs and ys, which a shadow moves by its offsets;
    // addRun(path, item, position, count) adds the run that starts at the item, position
    // counting the valid items before it.
    template <class SetUpPolygon, class AddRun>
    static void addLineRuns(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow,
                            std::vector<float>& xs, std::vector<float>& ys,
                            SetUpPolygon setUpPolygon, AddRun addRun)
    {
        if (!hasOutline(chart, s, Outline::Line, shadow))
            return;
        try {
            setUpPolygon();
            if (chart.isError())
                return;
            if (shadow)
                addShadowOffsets(chart, s, xs, ys);
            zkLayer_OLD layer(shadow ? zkLayer_OLD::kSeriesLineShadows : zkLayer_OLD::kSeriesLines,
                              s, shadow ? chart.getShadowClipRect() : chart.getPlotClipRect());
            long position = 0;
            for (long i = 0; i < chart.getNumOfItems(s);) {
                long const run = chart.getNumOfContinuousItems(s, i);
                if (run > 1) {
                    std::unique_ptr<zkPath2D_OLD> path = createLinePath(chart, s, shadow, run + 1);
                    addRun(*path, i, position, run);
                    if (chart.isError())
                        return;
                    layer.addPath(std::move(path));
                    if (chart.isError(layer))
                        return;
                    i += run;
                } else {
                    ++i;
                }
                position += run;
            }
            handOver(chart, layers, layer);
        } catch (...) {
            chart.setError(zkError::kOutOfMemory,
                           chart.getClassName() + (shadow ? L"/addLineShadows/1" : L"/addLines/1"));
        }
    }

    // A copy of the label template with the text, placed at point by the location (moved off
    // the symbol of series s first) and the label offsets of item i; nothing without a template.
    static bool addLabel(zkBaseChart& chart, zkLayer_OLD& layer, const zkLabel_OLD* source,
                         long s, long i, const std::wstring& text, short location, float* point);
    // The same with the given offsets, with or without the gap a label keeps from its point.
    static bool addLabel(zkBaseChart& chart, zkLayer_OLD& layer, const zkLabel_OLD* source,
                         long s, long i, const std::wstring& text, short location, float* point,
                         const float* offsets, bool addGap);

    // The value labels of series s in one layer: at every item that at(i, point) places, the
    // item's label with value v put in. True when the chart then reports an error.
    template <class At>
    static bool addSeriesLabels(zkBaseChart& chart, zkLayerManager* layers, long s, long v, At at)
    {
        zkLayer_OLD layer(zkLayer_OLD::kSeriesLabels, s, chart.getLabelClipRect());
        for (long i = 0; i < chart.getNumOfItems(s); ++i) {
            float point[2];
            if (!at(i, point))
                continue;
            std::wstring const text = chart.evaluateLabelString(s, i, {v});
            if (chart.isError())
                return true;
            if (text.empty())
                continue;
            if (addLabel(chart, layer, chart.getLabel(s, i), s, i, text,
                         chart.getLabelLocation(s, i), point))
                return true;
        }
        return handOver(chart, layers, layer);
    }

    // The value labels of every series, from the last to the first, one layer each: at the
    // point of every item that show(s, i) admits, the item's label with value v (the y value
    // unless told otherwise).
    template <class Show>
    static void addItemLabels(zkBaseChart& chart, zkLayerManager* layers, Show show, long v = 1)
    {
        chart.setUpLabelClipRect();
        try {
            for (long s = chart.getNumOfChartSeries() - 1; s >= 0; --s) {
                if (addSeriesLabels(chart, layers, s, v, [&](long i, float* point) {
                        if (!show(s, i))
                            return false;
                        chart.getPointDC(s, i, point);
                        return true;
                    }))
                    return;
            }
        } catch (...) {
            chart.setError(zkError::kOutOfMemory, chart.getClassName() + L"/addLabels/1");
        }
    }

    // Makes the chart a cartesian kind on a rectangular grid with one sub-value per item and
    // no reference value: its id, its dimensions, its interval axes and how many data series
    // make one chart series.
    static void setCartesianKind(zkBaseChart& chart, short id, long dimensions,
                                 long intervalAxes, long minDataSeries);

    // Gives a new chart the parameters of the chart it copies (the base part copies none, so
    // the copy would neither look nor read its data like the original) and the rest through
    // the kind's set; a failed copy ends with an exception.
    template <class Kind>
    static void copyChart(Kind& chart, const Kind* other)
    {
        if (other != nullptr)
            *chart.getBasicParameters() = *other->getBasicParameters();
        chart.set(other);
        if (chart.isError())
            throw std::runtime_error("the chart could not be copied");
    }
};

#endif
