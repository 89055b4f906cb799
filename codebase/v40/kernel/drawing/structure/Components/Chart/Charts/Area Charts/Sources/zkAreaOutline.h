#ifndef ZKAREAOUTLINE_H
#define ZKAREAOUTLINE_H

#include <vector>

#include "zkBaseChart.h"
#include "zkSeriesLayers.h"

class zkLayerManager;
class zkLineShape_OLD;
class zkPath2D_OLD;

// What the two area charts (over categories and at x values) share in drawing their series:
// the outline a border shape gives a run of vertices, the outline layers shaped by the chart's
// own addSingleFill, addSingleBorder and addSingleLine, and the order of the layers around the
// fills: the shadows of everything under them, borders, lines, symbols, moving averages and
// labels over them. Each step stops at the first error of the chart.
class zkAreaOutline {
public:
    zkAreaOutline() = delete;

    // The type of the shape; the default type without one.
    static short getType(const zkLineShape_OLD* shape);

    // The vertices first .. first + count - 1 of xs and ys as the border shape of series s of
    // that type shapes them, steps and jumps along the direction (1 x, 2 y); a jump takes its
    // shift and length from the series' line shape. False for a type that adds nothing.
    static bool addRange(const zkBaseChart& chart, zkPath2D_OLD& path, short type, long s,
                         const std::vector<float>& xs, const std::vector<float>& ys, long first,
                         long count, short direction);

    // The outline layers of every series that setUpPolygon(s) admits, each path shaped by the
    // chart's step for the outline.
    template <class Chart, class SetUpPolygon>
    static void addLayers(Chart& chart, zkLayerManager* layers, zkSeriesLayers::Outline outline,
                          bool shadow, std::vector<float>& xs, std::vector<float>& ys,
                          SetUpPolygon setUpPolygon)
    {
        using Outline = zkSeriesLayers::Outline;
        zkSeriesLayers::addOutlineLayers(chart, layers, outline, shadow, xs, ys, setUpPolygon,
                                         [&](zkPath2D_OLD& path, long s) {
                                             if (outline == Outline::Fill)
                                                 chart.addSingleFill(path, s);
                                             else if (outline == Outline::Border)
                                                 chart.addSingleBorder(path, s);
                                             else
                                                 chart.addSingleLine(path, s);
                                         });
    }

    // With shadows, the shadows of fills, borders, lines, symbols and moving averages, under
    // everything else. True when the chart then reports an error.
    template <class Chart>
    static bool addShadowLayers(Chart& chart, zkLayerManager* layers)
    {
        if (!chart.getHasShadow())
            return false;
        chart.setUpShadowClipRect();
        return zkSeriesLayers::runSteps(chart, layers,
                                        {&Chart::addFillShadows, &Chart::addBorderShadows,
                                         &Chart::addLineShadows, &Chart::addSymbolShadows}) ||
               zkSeriesLayers::forEachSeries(
                   chart, [&](long s) { chart.addMovingAverageShadows(layers, s); });
    }

    // Over the fills: borders, lines, symbols and the moving averages, the labels on top.
    template <class Chart>
    static void addLayersOverFills(Chart& chart, zkLayerManager* layers)
    {
        if (zkSeriesLayers::runSteps(chart, layers,
                                     {&Chart::addBorders, &Chart::addLines, &Chart::addSymbols}) ||
            zkSeriesLayers::forEachSeries(chart,
                                          [&](long s) { chart.addMovingAverages(layers, s); }))
            return;
        chart.addLabels(layers);
    }
};

#endif
