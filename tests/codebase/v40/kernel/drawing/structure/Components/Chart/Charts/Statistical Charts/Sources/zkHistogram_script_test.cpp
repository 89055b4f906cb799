// Whole scripts with histograms through a drawing: the class frequencies their labels show for
// ranges and counting options, the shares and totals of stacked classes, the order of the
// layers and the script errors that stop them, in English and in German.
#include "../../Core/Sources/zkChartScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::vector<std::wstring>>;
using L = zkLayer_OLD;

// Ten values 1, 2 2, 3 3 3, 4 4 4 4 (one missing); every class with members shows its count.
// A range from the data ends at the largest value, which counts in the last class when there
// are no end classes; a range the script gives keeps its classes as they are.
TEST(HistogramScripts, LabelsShowTheClassFrequencies)
{
    struct Case {
        std::wstring statements;
        std::vector<std::wstring> counts;
    } const cases[] = {
        // [1,2) [2,3) [3,4) and the end classes; 4 lies in the upper one.
        {L"HistogramRange(;;3)", {L"1", L"2", L"3", L"4"}},
        {L"HistogramRange(;;3) HistogramOptions(;;off)", {L"1", L"2", L"7"}},
        {L"HistogramRange(2;4;2)", {L"1", L"2", L"3", L"4"}},
        {L"HistogramRange(2;4;2) HistogramOptions(;;off)", {L"2", L"3"}},
        // Borders counting downwards: (1,2] (2,3] (3,4], the smallest value in the first.
        {L"HistogramRange(;;3) HistogramOptions(;off;off)", {L"3", L"3", L"4"}},
        {L"HistogramRange(;;3) HistogramOptions(;off)", {L"1", L"2", L"3", L"4"}},
        // Distinct values, then sorted by their frequencies, largest first.
        {L"HistogramOptions(on)", {L"1", L"2", L"3", L"4"}},
        {L"HistogramOptions(on;;;;-1)", {L"4", L"3", L"2", L"1"}},
        // An empty third argument gives ten classes again: 1 to 4 in steps of 0.3.
        {L"HistogramRange(;;3) HistogramRange(;)", {L"1", L"2", L"3", L"4"}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(L"ChartData(1 2 2 null 3 3 3 4 4 4 4)\n"
                                            L"Histogram(label)\n" + c.statements);
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.labels, Texts{c.counts}) << c.statements;
    }
}

// Class [1,2) holds 1 and 3 values of the two series, class [2,3) 1 and 1: a stacked bar's
// label shows its share of the class in its own format; the totals, or the running totals,
// of each class follow in one layer.
TEST(HistogramScripts, StackedClassesShowSharesAndTotals)
{
    struct Case {
        std::wstring statements;
        Texts labels;
    } const cases[] = {
        {L"LabelTexts(all;\"|i0|%\")", {{L"75%", L"50%"}, {L"25%", L"50%"}}},
        {L"LabelTexts(all;\"|i0|%\") LabelOptions(stacked;totalsout) LabelTexts(stacked;\"|i0|\")",
         {{L"75%", L"50%"}, {L"25%", L"50%"}, {L"4", L"2"}}},
        {L"LabelTexts(all;\"\") LabelOptions(stacked;runningtotalsedge) LabelTexts(stacked;\"|i0|\")",
         {{L"1", L"4", L"1", L"2"}}},
        // The default format shows the share itself.
        {L"", {{L"75", L"50"}, {L"25", L"50"}}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(L"ChartData(1 2;1 1 1 2)\n"
                                            L"Histogram(stacked+label)\n"
                                            L"HistogramRange(1;3;2) HistogramOptions(;;off)\n" +
                                            c.statements);
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.labels, c.labels) << c.statements;
    }
}

// Shadows first, then the bars, the frequency lines with their symbols and the labels; every
// pass from the last series to the first. With a frequency line the bars carry no symbols.
TEST(HistogramScripts, LayersComeInDrawingOrder)
{
    struct Case {
        std::wstring options;
        std::vector<std::pair<long, long>> order;
    } const cases[] = {
        {L"",
         {{L::kSeriesBarShadows, 1}, {L::kSeriesBarShadows, 0}, {L::kSeriesSymbolShadows, 1},
          {L::kSeriesSymbolShadows, 0}, {L::kSeriesBars, 1}, {L::kSeriesBars, 0},
          {L::kSeriesSymbols, 1}, {L::kSeriesSymbols, 0}, {L::kSeriesLabels, 1},
          {L::kSeriesLabels, 0}}},
        {L"HistogramOptions(;;;ogive)",
         {{L::kSeriesBarShadows, 1}, {L::kSeriesBarShadows, 0}, {L::kSeriesBars, 1},
          {L::kSeriesBars, 0}, {L::kSeriesBarShadows, 1}, {L::kSeriesSymbolShadows, 1},
          {L::kSeriesBarShadows, 0}, {L::kSeriesSymbolShadows, 0}, {L::kSeriesLines, 1},
          {L::kSeriesSymbols, 1}, {L::kSeriesLines, 0}, {L::kSeriesSymbols, 0},
          {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(L"ChartData(1 2 2 3;2 3 3 4)\n"
                                            L"Histogram(shadow+symbol+label)\n"
                                            L"LineStyle(all;poly;1;black)\n" + c.options);
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.series, c.order) << c.options;
    }
}

TEST(HistogramScripts, ScriptErrorsStopTheDrawingInBothLanguages)
{
    zkExpectScriptErrors({
        {L"ChartData(1 2) Histogram(0;1001)", zkError::kOutOfRange},
        {L"ChartData(1 2) Histogram(0;0;-101)", zkError::kOutOfRange},
        {L"ChartData(1 2) Histogram() HistogramRange(;;0)", zkError::kOutOfRange},
        {L"ChartData(1 2) Histogram() HistogramRange(;;10001)", zkError::kOutOfRange},
        {L"ChartData(1 2) Histogram() HistogramOptions(;;;4)", zkError::kOutOfRange},
        {L"ChartData(1 2) Histogram() HistogramOptions(;;;;10001)", zkError::kOutOfRange},
        {L"ChartData(1 2) Histogram() HistogramOptions(0;1;1;0;0;0)", zkError::kTooManyArguments},
        {L"ChartData(1 2) HistogramRange(1;2) Histogram()", zkError::kNoChartDefined},
        {L"Histogram()", zkError::kNotEnoughData},
    });
}

} // namespace
