// Whole scripts with labelled category bar charts: which bars carry labels, their texts in
// side-by-side, stacked and proportional charts, the layer order with shadows and symbols,
// and the script errors in English and in German.
#include "../../Core/Sources/zkChartScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::vector<std::wstring>>;
using L = zkLayer_OLD;

// Two series 30 0 -10 and 10 20 30: a value on the reference line has no bar and no label;
// layers come from the last series to the first.
TEST(BarChartLabelScripts, LabelsShowTheValuesOfTheDrawnBars)
{
    struct Case {
        std::wstring statements;
        Texts labels;
    } const cases[] = {
        {L"BarChart(label)", {{L"10", L"20", L"30"}, {L"30", L"-10"}}},
        // The reference value moves with the options: only the 10 lies on it.
        {L"BarChart(label) BarChartOptions(;10)", {{L"20", L"30"}, {L"30", L"0", L"-10"}}},
        // A stacked section shows its share of its side of the stack in a second specifier.
        {L"BarChart(stacked+label) LabelTexts(all;\"|i0| (|i0|%)\")",
         {{L"10 (25%)", L"20 (100%)", L"30 (100%)"}, {L"30 (75%)", L"-10 (100%)"}}},
        // With one specifier a section shows its value only.
        {L"BarChart(stacked+label) LabelTexts(all;\"|i0|\")",
         {{L"10", L"20", L"30"}, {L"30", L"-10"}}},
        // A proportional section shows the data value, not its proportion.
        {L"BarChart(proportional+label) LabelTexts(all;\"|i0|\")",
         {{L"10", L"20", L"30"}, {L"30", L"-10"}}},
        // A text that comes out empty adds no label, and no layer without a label.
        {L"BarChart(label) LabelTexts(2;\"\")", {{L"30", L"-10"}}},
        {L"BarChart()", {}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(L"ChartData(30 0 -10;10 20 30)\n" + c.statements);
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.labels, c.labels) << c.statements;
    }
}

TEST(BarChartLabelScripts, LayersComeInDrawingOrder)
{
    struct Case {
        std::wstring chart;
        std::vector<std::pair<long, long>> order;
    } const cases[] = {
        {L"BarChart(shadow+symbol+label)",
         {{L::kSeriesBarShadows, 1}, {L::kSeriesSymbolShadows, 1}, {L::kSeriesBarShadows, 0},
          {L::kSeriesSymbolShadows, 0}, {L::kSeriesBars, 1}, {L::kSeriesSymbols, 1},
          {L::kSeriesBars, 0}, {L::kSeriesSymbols, 0}, {L::kSeriesLabels, 1},
          {L::kSeriesLabels, 0}}},
        {L"BarChart(stacked+shadow+symbol+label)",
         {{L::kSeriesBarShadows, 1}, {L::kSeriesSymbolShadows, 1}, {L::kSeriesBarShadows, 0},
          {L::kSeriesSymbolShadows, 0}, {L::kSeriesBars, 1}, {L::kSeriesBars, 0},
          {L::kSeriesSymbols, 1}, {L::kSeriesSymbols, 0}, {L::kSeriesLabels, 1},
          {L::kSeriesLabels, 0}}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(L"ChartData(1 2;3 4)\n" + c.chart);
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.series, c.order) << c.chart;
    }
}

TEST(BarChartLabelScripts, ScriptErrorsStopTheDrawingInBothLanguages)
{
    zkExpectScriptErrors({
        {L"ChartData(1 2) BarChart(label+symbol+shadow;1001)", zkError::kOutOfRange},
        {L"ChartData(1 2) BarChart(label+oval)", zkError::kInvalidConstant},
        {L"ChartData(1 2) BarChartOptions(on)", zkError::kNoChartDefined},
        // An opening '|' without its closing one is no number format.
        {L"ChartData(1 2;3 4) BarChart(stacked+label) LabelTexts(all;\"|i0| |i0\")",
         zkError::kInvalidNumberFormat},
    });
}

} // namespace
