// Whole scripts with area charts through a drawing: value labels with their shares of the
// pile, stack totals and running totals, the legend, and the errors that stop a script.
#include "../../../../../../../devices/base/zkRecordingDevice_OLD.h"
#include "../../Core/Sources/zkChartScriptTestSupport.h"
#include "zkBasicPaint.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Texts = std::vector<std::vector<std::wstring>>;

// The value goes into the first section of the label text, its share of the pile of its
// sign into the next. An item whose pile is 0 gets no share.
TEST(AreaChartScripts, StackedValueLabelsShowTheirShareOfThePile)
{
    zkDrawnScript const d = zkRunScript(L"ChartData(5 10 0;15 10 0)\n"
                                        L"AreaChart(stacked+label)\n"
                                        L"LabelTexts(all;\"|i0| (|i0|%)\")");
    ASSERT_EQ(d.code, 0) << d.english;
    EXPECT_EQ(d.labels, (Texts{{L"15 (75%)", L"10 (50%)", L"0 (|i0|%)"},
                              {L"5 (25%)", L"10 (50%)", L"0 (|i0|%)"}}));
}

// A proportional chart prints the item's share first (of the larger pile, here the whole
// item); an item whose values are all 0 has no share and gets no label.
TEST(AreaChartScripts, ProportionalLabelsPrintTheShareThenThePercentage)
{
    zkDrawnScript const d = zkRunScript(L"ChartData(5 0;15 0)\n"
                                        L"AreaChart(proportional+label)\n"
                                        L"LabelTexts(all;\"|f2| (|i0|%)\")");
    ASSERT_EQ(d.code, 0) << d.english;
    EXPECT_EQ(d.labels, (Texts{{L"0.75 (75%)"}, {L"0.25 (25%)"}}));
}

// Values +5, +3 and -2: the totals are carried by the outermost series of each pile, the
// running totals by every series.
TEST(AreaChartScripts, StackTotalsAndRunningTotals)
{
    struct Case {
        std::wstring location;
        Texts totals;  // the layers after the value labels
    } const cases[] = {
        {L"totalsout", {{L"-2"}, {L"8"}}},
        {L"runningtotalsedge", {{L"-2"}, {L"8"}, {L"5"}}},
        // A location that names no totals falls back to the chart's, the centre: no totals.
        {L"centercenter", {}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(L"ChartData(5;3;-2)\n"
                                            L"AreaChart(stacked+label)\n"
                                            L"LabelTexts(all;\"\")\n"
                                            L"LabelOptions(stacked;" + c.location + L")\n"
                                            L"LabelTexts(stacked;\"|i0|\")");
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.labels, c.totals) << c.location;
    }
}

TEST(AreaChartScripts, WithoutTheLabelFlagNoLabels)
{
    zkDrawnScript const d =
        zkRunScript(L"ChartData(5;3) AreaChart(stacked) LabelOptions(stacked;totalsout)");
    ASSERT_EQ(d.code, 0) << d.english;
    EXPECT_TRUE(d.labels.empty());
}

// The colour that outlines the legend marker of the one series named "A".
std::array<short, 3> legendOutline(const std::wstring& options)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"OpenDrawing(400;300)\nOpenChart(0;0;400;300)\nChartData(5 10 15)\nAreaChart()\n" +
                options + L"LineStyle(all;poly;2;navy)\nLegendTexts(\"A\")\nCloseChart()\nCloseDrawing()");
    EXPECT_FALSE(drawing.isError());
    zkRecordingDevice_OLD device;
    drawing.getLayerManager()->draw(&device);
    const zkPaint_OLD* outline = nullptr;
    for (const auto& call : device.calls) {
        if (call.name == "drawText2D" && call.text == L"A")
            break;
        if (call.name == "drawPath2D" || call.name == "drawPolygon2D")
            outline = call.paint;
    }
    const auto* paint = dynamic_cast<const zkBasicPaint*>(outline);
    if (paint == nullptr)
        return {-1, -1, -1};
    return {paint->getRed(), paint->getGreen(), paint->getBlue()};
}

// With lines along the values, the legend outlines the series with its line style.
TEST(AreaChartScripts, TheLegendOutlinesWithTheLineStyleWhenTheAreasDrawLines)
{
    std::array<short, 3> const navy = legendOutline(L"AreaChartOptions(on)\n");
    EXPECT_EQ(navy, (std::array<short, 3>{0, 0, 128}));
    EXPECT_NE(legendOutline(L""), navy);
}

TEST(AreaChartScripts, ScriptErrorsStopTheDrawingInBothLanguages)
{
    zkExpectScriptErrors({
        {L"ChartData(1 2) AreaChart(128)", zkError::kOutOfRange},
        {L"ChartData(1 2) AreaChart(0;0;0)", zkError::kTooManyArguments},
        {L"ChartData(1 2) AreaChart() AreaChartOptions(1;0;1;1)", zkError::kTooManyArguments},
        {L"ChartData(1 2) AreaChartOptions(1) AreaChart()", zkError::kNoChartDefined},
        {L"AreaChart()", zkError::kNotEnoughData},
        // At x values: fills to no axis, the x axis or the y axis only; x values need y values.
        {L"ChartData(1 2;3 4) AreaChart2D(0;3)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4) AreaChart2D(0;1;0)", zkError::kTooManyArguments},
        {L"ChartData(1 2) AreaChart2D()", zkError::kNotEnoughData},
    });
}

} // namespace
