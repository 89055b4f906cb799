// Whole scripts with scatter and bubble charts through a drawing: the layers they leave and
// the script errors that stop them, in English and in German.
#include "../../Core/Sources/zkChartScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

using L = zkLayer_OLD;
using Layers = std::vector<std::pair<long, long>>;

TEST(ScatterChartScripts, ChartsWithOptionsAndStylesFillTheirLayers)
{
    struct Case {
        std::wstring statements;
        Layers series;
    } const cases[] = {
        {L"ChartData(10 null 30 40;5 15 25 35)\n"
         L"ScatterChart(shadow+label;on)\nScatterChartOptions(on;20)",
         {{L::kSeriesLineShadows, 1}, {L::kSeriesSymbolShadows, 1},
          {L::kSeriesLineShadows, 0}, {L::kSeriesSymbolShadows, 0},
          {L::kSeriesLines, 1}, {L::kSeriesSymbols, 1},
          {L::kSeriesLines, 0}, {L::kSeriesSymbols, 0},
          {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}},
        {L"ChartData(10 20 30)\nScatterChart(horizontal+stacked)", {{L::kSeriesSymbols, 0}}},
        // Values and sizes in pairs: a size of 0 has no bubble but keeps its symbol.
        {L"ChartData(10 20 30;4 0 2;30 40 50;1 1 1)\n"
         L"BubbleChart(symbol+label+shadow)\nBubbleChartOptions(40;diameterprop)",
         {{L::kSeriesBubbleShadows, 1}, {L::kSeriesSymbolShadows, 1},
          {L::kSeriesBubbleShadows, 0}, {L::kSeriesSymbolShadows, 0},
          {L::kSeriesBubbles, 1}, {L::kSeriesSymbols, 1},
          {L::kSeriesBubbles, 0}, {L::kSeriesSymbols, 0},
          {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(c.statements);
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.series, c.series) << c.statements;
    }
}

TEST(ScatterChartScripts, ScriptErrorsStopTheDrawingInBothLanguages)
{
    zkExpectScriptErrors({
        {L"ChartData(1 2) ScatterChart(200)", zkError::kOutOfRange},
        {L"ChartData(1 2) ScatterChart(0;1;1)", zkError::kTooManyArguments},
        {L"ChartData(1 2) ScatterChart() ScatterChartOptions(on;2;3)", zkError::kTooManyArguments},
        {L"ScatterChart()", zkError::kNotEnoughData},
        {L"ChartData(1 2;3 4) BubbleChart(128)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4) BubbleChart(0;1;1)", zkError::kTooManyArguments},
        {L"ChartData(1 2;3 4) BubbleChart() BubbleChartOptions(2000)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4) BubbleChart() BubbleChartOptions(30;3)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4) BubbleChart() BubbleChartOptions(30;1;on)",
         zkError::kTooManyArguments},
        {L"ChartData(1 2) BubbleChart()", zkError::kNotEnoughData},
    });
}

} // namespace
