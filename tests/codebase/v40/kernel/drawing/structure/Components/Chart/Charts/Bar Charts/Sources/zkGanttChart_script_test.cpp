// Whole scripts with Gantt charts through a drawing: the durations their labels show for dates
// and numbers, the order of the layers and the script errors that stop them, in English and in
// German.
#include "../../Core/Sources/zkChartScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::vector<std::wstring>>;
using L = zkLayer_OLD;

TEST(GanttScripts, LabelsShowTheDurationOfEveryPeriod)
{
    struct Case {
        std::wstring statements;
        Texts labels;
    } const cases[] = {
        // Whole dates count their first and their last day.
        {L"ChartData(01.04.2009 07.04.2009 20.04.2009 20.04.2009) GanttChart(label)",
         {{L"7", L"1"}}},
        {L"ChartData(3 8 12 10) GanttChart(label)", {{L"5", L"2"}}},
        {L"ChartData(3 8) GanttChart(label) LabelTexts(all;\"|u| to |u|\")", {{L"3 to 8"}}},
        // A period of no length is no period for numbers.
        {L"ChartData(3 3 4 9) GanttChart(label)", {{L"5"}}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(c.statements);
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.labels, c.labels) << c.statements;
    }
}

// Shadows first, labels last; the shadows from the last task to the first, the flat bars of
// all tasks in one layer.
TEST(GanttScripts, LayersComeInDrawingOrder)
{
    zkDrawnScript const d = zkRunScript(L"ChartData(1 2 4 6;3 5)\n"
                                        L"GanttChart(shadow+label)\n");
    ASSERT_EQ(d.code, 0) << d.english;
    std::vector<std::pair<long, long>> const want = {{L::kSeriesBarShadows, 1},
                                                     {L::kSeriesBarShadows, 0},
                                                     {L::kSeriesBars, L::kUndefined},
                                                     {L::kSeriesLabels, L::kUndefined}};
    EXPECT_EQ(d.series, want);
}

TEST(GanttScripts, ScriptErrorsStopTheDrawingInBothLanguages)
{
    zkExpectScriptErrors({
        {L"ChartData(1 2) GanttChart(0;1001)", zkError::kOutOfRange},
        {L"ChartData(1 2) GanttChart(0;0;0;3)", zkError::kOutOfRange},
        // "symbol" is no appearance of a Gantt chart.
        {L"ChartData(1 2) GanttChart(symbol)", zkError::kInvalidConstant},
        {L"ChartData(1 2) GanttChart(0;0;0;1;0;1)", zkError::kTooManyArguments},
        {L"ChartData(1 2) GanttChartOptions() GanttChart()", zkError::kNoChartDefined},
        {L"ChartData(1 2) GanttChart(label) LabelTexts(all;\"|q|\")", zkError::kInvalidNumberFormat},
        {L"GanttChart()", zkError::kNotEnoughData},
    });
}

} // namespace
