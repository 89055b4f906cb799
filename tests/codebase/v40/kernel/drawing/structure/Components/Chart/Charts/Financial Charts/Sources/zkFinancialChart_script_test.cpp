// Whole scripts with high-low and candlestick charts through a drawing: the layers they
// leave, their labels and the script errors that stop them, in English and in German.
#include "../../Core/Sources/zkChartScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Layers = std::vector<std::pair<long, long>>;
using L = zkLayer_OLD;

// Two chart series of high, low and close; a label per quantity in the value's format.
TEST(FinancialChartScripts, AHighLowChartWithLabelsFillsItsLayers)
{
    zkDrawnScript const d = zkRunScript(L"ChartData(14 16;6 8;12 15;24 26;16 18;22 null)\n"
                                        L"HighLowChart(label+symbol;;highlowclose)\n"
                                        L"LabelTexts(all;\"|f1|\")");
    ASSERT_EQ(d.code, 0) << d.english;
    EXPECT_EQ(d.series, (Layers{{L::kSeriesHighLows, 1}, {L::kSeriesSymbols, 1},
                                {L::kSeriesHighLows, 0}, {L::kSeriesSymbols, 0},
                                {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}));
    // The second series' second item has no close: it is left out.
    EXPECT_EQ(d.labels, (std::vector<std::vector<std::wstring>>{
                            {L"24.0", L"16.0", L"22.0"},
                            {L"14.0", L"6.0", L"12.0", L"16.0", L"8.0", L"15.0"}}));
}

// Shadows under all candles; neither labels nor symbols, whatever the styles say.
TEST(FinancialChartScripts, ACandlestickChartFillsItsLayers)
{
    zkDrawnScript const d = zkRunScript(L"ChartData(31 32;29 30;30.5 30.2;29.5 31;"
                                        L"41 42;39 40;40.5 40.2;39.5 41)\n"
                                        L"CandlestickChart(shadow+horizontal)\n"
                                        L"LabelTexts(all;\"|f1|\")\n"
                                        L"CandlestickChartOptions()");
    ASSERT_EQ(d.code, 0) << d.english;
    EXPECT_EQ(d.series, (Layers{{L::kSeriesCandleStickShadows, 1},
                                {L::kSeriesCandleStickShadows, 0},
                                {L::kSeriesCandleSticks, 1}, {L::kSeriesCandleSticks, 0}}));
}

TEST(FinancialChartScripts, ScriptErrorsStopTheDrawingInBothLanguages)
{
    zkExpectScriptErrors({
        {L"ChartData(2;1) HighLowChart(;;4)", zkError::kOutOfRange},
        {L"ChartData(2;1) HighLowChart(;;;101)", zkError::kOutOfRange},
        {L"ChartData(1;2;3;4;5) HighLowChart2D(;1;1;1;1;1;1;1;1;1;1)", zkError::kTooManyArguments},
        {L"ChartData(2;1) HighLowChartOption() HighLowChart()", zkError::kNoChartDefined},
        {L"HighLowChart()", zkError::kNotEnoughData},
        // Open, high, low and close need four data series, at x values five.
        {L"ChartData(1;3;1;2;2) CandlestickChart(200)", zkError::kOutOfRange},
        {L"ChartData(1;3;1;2;2) CandlestickChart2D(;;;;;;1)", zkError::kTooManyArguments},
        {L"ChartData(3;1;2;2) CandlestickChartOptions() CandlestickChart()",
         zkError::kNoChartDefined},
        {L"CandlestickChart2D()", zkError::kNotEnoughData},
    });
}

} // namespace
