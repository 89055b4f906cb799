// Whole scripts with box plots through a drawing: the layers they leave and the script errors
// that stop them, in English and in German.
#include "../../Core/Sources/zkChartScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(StatisticalChartScripts, ABoxPlotOfThreeSeriesFillsItsLayers)
{
    // Semicolons part the three series, which differ in length: ten values, four and four. The
    // last argument of BoxPlot, 2, selects interpolated percentiles.
    zkDrawnScript const d = zkRunScript(L"ChartData(1 2 3 4 5 6 7 8 9 30;2 4 6 8;5 5 6 7)\n"
                                        L"BoxPlot(horizontal+symbol+shadow;75;25;90;10;2)\n"
                                        L"BoxPlotOptions(50;off;on;on;on;on;off;40;99)");
    // A script that stopped with an error ends the test here with its message, before the layers
    // are compared.
    ASSERT_EQ(d.code, 0) << d.english;
    using L = zkLayer_OLD;
    // The comparison is exact in order and number. Both passes run from the last series to the
    // first, and every shadow comes before the first box, so none can cover a neighbour's box. A
    // symbol shadow's second number is one above that of the box shadow before it.
    EXPECT_EQ(d.series, (std::vector<std::pair<long, long>>{
                            {L::kSeriesBoxAndWiskerShadows, 2}, {L::kSeriesSymbolShadows, 3},
                            {L::kSeriesBoxAndWiskerShadows, 1}, {L::kSeriesSymbolShadows, 2},
                            {L::kSeriesBoxAndWiskerShadows, 0}, {L::kSeriesSymbolShadows, 1},
                            {L::kSeriesBoxAndWiskers, 2}, {L::kSeriesSymbols, 2},
                            {L::kSeriesBoxAndWiskers, 1}, {L::kSeriesSymbols, 1},
                            {L::kSeriesBoxAndWiskers, 0}, {L::kSeriesSymbols, 0}}));
}

TEST(StatisticalChartScripts, ScriptErrorsStopTheDrawingInBothLanguages)
{
    // Statement order matters: BoxPlotOptions ahead of BoxPlot finds no chart to change.
    zkExpectScriptErrors({
        {L"ChartData(1 2) BoxPlot(0;101)", zkError::kOutOfRange},
        // Quantiles (1) or interpolated percentiles (2).
        {L"ChartData(1 2) BoxPlot(0;75;25;90;10;3)", zkError::kOutOfRange},
        {L"ChartData(1 2) BoxPlot() BoxPlotOptions(1;2;3;4;5;6;7;8;9;10;11)",
         zkError::kTooManyArguments},
        {L"ChartData(1 2) BoxPlot() BoxPlotOptions(-101)", zkError::kOutOfRange},
        {L"ChartData(1 2) BoxPlotOptions(50) BoxPlot()", zkError::kNoChartDefined},
        {L"BoxPlot()", zkError::kNotEnoughData},
    });
}

} // namespace
