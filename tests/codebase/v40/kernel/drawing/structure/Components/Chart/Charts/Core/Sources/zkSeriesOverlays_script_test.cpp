// Whole scripts that ask every series overlay of each line, area and financial chart: which
// overlays a kind draws and where their layers lie among its own.
#include "zkChartScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Layers = std::vector<std::pair<long, long>>;
using L = zkLayer_OLD;

// Drop lines, error bars, moving averages and a curve fitting for both series.
const wchar_t* const kEveryOverlay = L"DropLineStyle(all;x)\n"
                                     L"ErrorBars(all;y;both;constant;;;2;2)\n"
                                     L"MovingAverage(all;2)\n"
                                     L"CurveFitting(1;linear)\n"
                                     L"CurveFitting(2;linear)";

// The overlays' layers count their series from 1, the chart's own from 0.
TEST(SeriesOverlays, EachKindDrawsItsOverlaysInItsLayerOrder)
{
    struct Case {
        std::wstring chart;
        Layers layers;
    } const cases[] = {
        // Line charts: the drop lines under all series; each series' line, then its error
        // bars, moving average and curve fitting, then its symbols.
        {L"ChartData(10 20 30 40;15 25 35 45)\nLineChart(symbol)",
         {{L::kSeriesDropLines, 2}, {L::kSeriesDropLines, 1},
          {L::kSeriesLines, 1}, {L::kSeriesErrorBars, 2}, {L::kSeriesMovingAverages, 2},
          {L::kSeriesCurveFittings, 2}, {L::kSeriesSymbols, 1},
          {L::kSeriesLines, 0}, {L::kSeriesErrorBars, 1}, {L::kSeriesMovingAverages, 1},
          {L::kSeriesCurveFittings, 1}, {L::kSeriesSymbols, 0}}},
        // Area charts: only moving averages, over all areas.
        {L"ChartData(10 20 30 40;15 25 35 45)\nAreaChart()",
         {{L::kSeriesFills, 1}, {L::kSeriesFills, 0}, {L::kSeriesBorders, 1},
          {L::kSeriesBorders, 0}, {L::kSeriesMovingAverages, 2}, {L::kSeriesMovingAverages, 1}}},
        {L"ChartData(1 2 3 4;10 20 30 40;1 2 3 4;15 25 35 45)\nAreaChart2D()",
         {{L::kSeriesFills, 1}, {L::kSeriesFills, 0}, {L::kSeriesBorders, 1},
          {L::kSeriesBorders, 0}, {L::kSeriesMovingAverages, 2}, {L::kSeriesMovingAverages, 1}}},
        // High-low charts: each series' moving average between its ranges and its symbols.
        {L"ChartData(30 40 50;10 20 30;60 70 80;40 50 60)\nHighLowChart(symbol)",
         {{L::kSeriesHighLows, 1}, {L::kSeriesMovingAverages, 2}, {L::kSeriesSymbols, 1},
          {L::kSeriesHighLows, 0}, {L::kSeriesMovingAverages, 1}, {L::kSeriesSymbols, 0}}},
        // Candlestick charts draw no overlay.
        {L"ChartData(50 50;10 10;40 20;20 40)\nCandlestickChart()",
         {{L::kSeriesCandleSticks, 0}}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(c.chart + L"\n" + kEveryOverlay);
        ASSERT_EQ(d.code, 0) << c.chart << "\n" << d.english;
        EXPECT_EQ(d.series, c.layers) << c.chart;
    }
}

} // namespace
