// Whole scripts with radar charts through a drawing: the layers they leave, their labels and
// the script errors that stop them, in English and in German.
#include "../../Core/Sources/zkChartScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

using L = zkLayer_OLD;
using Layers = std::vector<std::pair<long, long>>;

// Each script runs on its own, and the layers it leaves are compared as an ordered list, so a
// missing, extra or misplaced layer fails. In the two-series case series 1 comes before series 0,
// and all shadows come before the first fill. Fills and labels are grouped by kind, but borders,
// symbols and arrows by series.
TEST(RadarChartScripts, ChartsWithOptionsAndStylesFillTheirLayers)
{
    // Each pair in series holds a layer type and a zero-based series index.
    struct Case {
        std::wstring statements;
        Layers series;
    } const cases[] = {
        {L"ChartData(4 6 8 5)\nRadarChart()", {{L::kSeriesFills, 0}, {L::kSeriesBorders, 0}}},
        {L"ChartData(4 6 8 5;5 null 3 6)\nRadarChart(shadow+symbol+label;45;-300;on)\n"
         L"RadarChartOptions(-1;poly;on;on;20;off)\nArrowStyle(1 2;1;red)",
         {{L::kSeriesFillShadows, 1}, {L::kSeriesFillShadows, 0},
          {L::kSeriesBorderShadows, 1}, {L::kSeriesSymbolShadows, 1},
          {L::kSeriesArrowShadows, 1}, {L::kSeriesBorderShadows, 0},
          {L::kSeriesSymbolShadows, 0}, {L::kSeriesArrowShadows, 0},
          {L::kSeriesFills, 1}, {L::kSeriesFills, 0},
          {L::kSeriesBorders, 1}, {L::kSeriesSymbols, 1}, {L::kSeriesArrows, 1},
          {L::kSeriesBorders, 0}, {L::kSeriesSymbols, 0}, {L::kSeriesArrows, 0},
          {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}},
        // A series without any valid value draws nothing at all.
        {L"ChartData(4 6 8;null null null)\nRadarChart(symbol)",
         {{L::kSeriesFills, 0}, {L::kSeriesBorders, 0}, {L::kSeriesSymbols, 0}}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(c.statements);
        // A script error ends the whole test here, so later cases don't run; a layer mismatch
        // below lets the loop go on.
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.series, c.series) << c.statements;
    }
}

// Labels show the valid values their label limits accept.
TEST(RadarChartScripts, LabelsShowTheValidValues)
{
    // The limits 0 and 7 drop the 8, and the null has no value to show, which leaves 4 and 5.
    zkDrawnScript const d =
        zkRunScript(L"ChartData(4 null 8 5) RadarChart(label) LabelOptions(1;;;;0;7)");
    ASSERT_EQ(d.code, 0) << d.english;
    // Must be fatal, because the next line reads the first entry.
    ASSERT_EQ(d.labels.size(), 1u);
    EXPECT_EQ(d.labels[0], (std::vector<std::wstring>{L"4", L"5"}));
}

TEST(RadarChartScripts, ScriptErrorsStopTheDrawingInBothLanguages)
{
    // Several rows go just past a limit: 128 is one more than all the option bits together (127),
    // and -361 is one degree beyond a full turn. RadarChart takes four arguments at most,
    // RadarChartOptions six. In "5;7" the semicolon separates series, so each has one item and the
    // chart only one spoke.
    zkExpectScriptErrors({
        {L"ChartData(1 2 3) RadarChart(128)", zkError::kOutOfRange},
        {L"ChartData(1 2 3) RadarChart(0;400)", zkError::kOutOfRange},
        {L"ChartData(1 2 3) RadarChart(0;0;-361)", zkError::kOutOfRange},
        {L"ChartData(1 2 3) RadarChart(0;0;360;2)", zkError::kOutOfRange},
        {L"ChartData(1 2 3) RadarChart(0;0;360;0;1)", zkError::kTooManyArguments},
        {L"ChartData(1 2 3) RadarChart() RadarChartOptions(1001)", zkError::kOutOfRange},
        {L"ChartData(1 2 3) RadarChart() RadarChartOptions(1;4)", zkError::kOutOfRange},
        {L"ChartData(1 2 3) RadarChart() RadarChartOptions(1;3;0;0;101)", zkError::kOutOfRange},
        {L"ChartData(1 2 3) RadarChart() RadarChartOptions(1;3;0;0;0;1;1)",
         zkError::kTooManyArguments},
        // A radar needs two spokes at least.
        {L"ChartData(5;7) RadarChart()", zkError::kNotEnoughData},
        {L"RadarChart()", zkError::kNotEnoughData},
    });
}

} // namespace
