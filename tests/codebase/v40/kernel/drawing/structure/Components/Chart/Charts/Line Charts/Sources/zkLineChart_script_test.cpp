// Whole scripts with line charts through a drawing: the layers they leave and the script
// errors that stop them, in English and in German.
#include "../../Core/Sources/zkChartScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Layers = std::vector<std::pair<long, long>>;
using L = zkLayer_OLD;

TEST(LineChartScripts, AChartWithOptionsAndStylesFillsItsLayers)
{
    zkDrawnScript const d = zkRunScript(L"ChartData(10 null 30 40;5 15 25 35)\n"
                                        L"LineChart(symbol+label+shadow;on)\n"
                                        L"LineChartOptions(20)");
    ASSERT_EQ(d.code, 0) << d.english;
    EXPECT_EQ(d.series, (Layers{{L::kSeriesLineShadows, 1}, {L::kSeriesSymbolShadows, 1},
                                {L::kSeriesLineShadows, 0}, {L::kSeriesSymbolShadows, 0},
                                {L::kSeriesLines, 1}, {L::kSeriesSymbols, 1},
                                {L::kSeriesLines, 0}, {L::kSeriesSymbols, 0},
                                {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}));
}

// Dates on the x axis: each pair of data series is one line at its dates.
TEST(LineChartScripts, AChartAtDatesFillsItsLayers)
{
    zkDrawnScript const d = zkRunScript(L"ChartData(3/1/2010 3/2/2010 3/5/2010;10 20 15;"
                                        L"3/1/2010 3/3/2010 3/4/2010;5 null 25)\n"
                                        L"LineChart2D(symbol)\n"
                                        L"LineChartOptions(20)");
    ASSERT_EQ(d.code, 0) << d.english;
    // The second pair's missing value leaves it no run of two: no line, two symbols.
    EXPECT_EQ(d.series,
              (Layers{{L::kSeriesSymbols, 1}, {L::kSeriesLines, 0}, {L::kSeriesSymbols, 0}}));
}

TEST(LineChartScripts, ScriptErrorsStopTheDrawingInBothLanguages)
{
    zkExpectScriptErrors({
        {L"ChartData(1 2) LineChart(200)", zkError::kOutOfRange},
        {L"ChartData(1 2) LineChart(0;1;1)", zkError::kTooManyArguments},
        {L"ChartData(1 2) LineChart() LineChartOptions(1;2)", zkError::kTooManyArguments},
        {L"ChartData(1 2) LineChartOptions(5) LineChart()", zkError::kNoChartDefined},
        {L"LineChart()", zkError::kNotEnoughData},
        // The x values need their y values.
        {L"ChartData(1 2 3) LineChart2D()", zkError::kNotEnoughData},
        {L"ChartData(1 2;3 4) LineChart2D(0;1)", zkError::kTooManyArguments},
    });
}

} // namespace
