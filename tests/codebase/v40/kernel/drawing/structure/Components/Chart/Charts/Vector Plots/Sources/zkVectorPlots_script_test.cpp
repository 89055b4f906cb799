// Whole scripts with vector plots through a drawing: the layers they leave, their labels and
// the script errors that stop them, in English and in German.
#include "../../../zkChartScriptSupport.h"
#include "../../Core/Sources/zkChartScriptTestSupport.h"
#include "../../Core/Sources/zkSeriesChartTestSupport.h"

#include "zkArrowSymbol.h"
#include "zkBasicPaint.h"
#include "zkLine2D_OLD.h"

#include <gtest/gtest.h>

namespace {

using L = zkLayer_OLD;
using Layers = std::vector<std::pair<long, long>>;

TEST(VectorPlotScripts, ChartsWithOptionsFillTheirLayers)
{
    struct Case {
        std::wstring statements;
        Layers series;
    } const cases[] = {
        {L"ChartData(10 20;4 2;0 90;30 40;2 2;45 45)\n"
         L"VectorPlot(shadow+symbol+label;on)\n"
         L"VectorPlotOptions(40;off;3 5;10 8;mid;50)",
         {{L::kSeriesBubbleShadows, 1}, {L::kSeriesSymbolShadows, 1},
          {L::kSeriesBubbleShadows, 0}, {L::kSeriesSymbolShadows, 0},
          {L::kSeriesBubbles, 1}, {L::kSeriesSymbols, 1},
          {L::kSeriesBubbles, 0}, {L::kSeriesSymbols, 0},
          {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}},
        // No magnitude above 0: symbols only.
        {L"ChartData(10 20;0 -1;0 90)\nVectorPlot(symbol+horizontal)", {{L::kSeriesSymbols, 0}}},
        {L"ChartData(10 20;4 2;0 90)\nVectorPlot()\nVectorPlotOptions(0)", {}},
        // Drop lines over the shadows and under the vectors, error bars over a series' vectors;
        // overlay layers count their series from 1.
        {L"ChartData(10 20;4 2;0 90)\nVectorPlot(shadow)\nDropLineStyle(all;x)\n"
         L"ErrorBars(all;y;both;constant;;;2;2)",
         {{L::kSeriesBubbleShadows, 0}, {L::kSeriesDropLines, 1}, {L::kSeriesBubbles, 0},
          {L::kSeriesErrorBars, 1}}},
        {L"ChartData(1 2;1 2;4 2;0 90)\nVectorPlot2D(shadow+symbol+label)\n"
         L"VectorPlotOptions(;;1 2;;head)",
         {{L::kSeriesLabels, 0}, {L::kSeriesSymbolShadows, 0}, {L::kSeriesLabels, 0},
          {L::kSeriesSymbols, 0}, {L::kSeriesLabels, 0}}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(c.statements);
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.series, c.series) << c.statements;
    }
}

// Over categories every shown item shows its magnitude; over x/y data only where the label
// limits accept x, y, magnitude and direction.
TEST(VectorPlotScripts, LabelsShowTheMagnitudes)
{
    struct Case {
        std::wstring statements;
        std::vector<std::wstring> texts;
    } const cases[] = {
        {L"ChartData(10 20 30;4 0 -2;0 0 0) VectorPlot(label) LabelOptions(1;;;;5;25)",
         {L"4", L"0", L"-2"}},
        {L"ChartData(1 2 3;1 2 3;4 5 6;0 -45 90) VectorPlot2D(label) LabelOptions(1;;;;0;100)",
         {L"4", L"6"}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(c.statements);
        ASSERT_EQ(d.code, 0) << d.english;
        ASSERT_FALSE(d.labels.empty()) << c.statements;
        EXPECT_EQ(d.labels.back(), c.texts) << c.statements;
    }
}

// Arrows take the series' line colour, their heads as border and fill; every arrow has a line
// of its own with one head, and draws as one stroke on the device.
struct VectorPlotColours : zkChartScript {};

TEST_F(VectorPlotColours, ArrowsAndTheirHeadsTakeTheLineColour)
{
    runChart(L"10 20 30;4 2 3;0 90 45", L"LineStyle(1;poly;2;0 128 0)\nVectorPlotOptions(;;plain)",
             L"VectorPlot()");
    ASSERT_FALSE(drawing->isError()) << message();
    std::vector<long> const vectors = indicesOf(L::kSeriesBubbles);
    ASSERT_EQ(vectors.size(), 1u);
    auto const lines = zkLinesOf(layers()->getLayer(vectors[0]));
    ASSERT_EQ(lines.size(), 3u);
    for (long k = 0; k < 3; ++k) {
        const zkLine2D_OLD* line = lines[std::size_t(k)].get();
        ASSERT_NE(line, nullptr);
        const auto* paint = dynamic_cast<const zkBasicPaint*>(line->getBorderPaint());
        ASSERT_NE(paint, nullptr);
        EXPECT_EQ(paint->getRed(), 0) << k;
        EXPECT_EQ(paint->getGreen(), 128) << k;
        ASSERT_EQ(line->getNumOfSymbols(), 1) << k;
        const auto* head = dynamic_cast<const zkArrowSymbol*>(line->getNthSymbol(0));
        ASSERT_NE(head, nullptr);
        EXPECT_TRUE(head->getHeadIsHollow());
        for (const zkPaint_OLD* p : {head->getFillPaint(), head->getBorderPaint()}) {
            const auto* basic = dynamic_cast<const zkBasicPaint*>(p);
            ASSERT_NE(basic, nullptr);
            EXPECT_EQ(basic->getGreen(), 128) << k;
        }
    }
    EXPECT_EQ(draw(vectors[0], "drawLine2D").size(), 3u);
}

TEST(VectorPlotScripts, ScriptErrorsStopTheDrawingInBothLanguages)
{
    zkExpectScriptErrors({
        {L"ChartData(1 2;3 4;5 6) VectorPlot(128)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4;5 6) VectorPlot(0;2)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4;5 6) VectorPlot(0;1;1)", zkError::kTooManyArguments},
        {L"ChartData(1 2;3 4) VectorPlot()", zkError::kNotEnoughData},
        {L"ChartData(1 2;3 4;5 6;7 8) VectorPlot2D(128)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4;5 6;7 8) VectorPlot2D(0;1)", zkError::kTooManyArguments},
        {L"ChartData(1 2;3 4;5 6) VectorPlot2D()", zkError::kNotEnoughData},
        {L"ChartData(1 2;3 4;5 6) VectorPlot() VectorPlotOptions(10001)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4;5 6) VectorPlot() VectorPlotOptions(;2)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4;5 6) VectorPlot() VectorPlotOptions(;;6)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4;5 6) VectorPlot() VectorPlotOptions(;;;1001)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4;5 6) VectorPlot() VectorPlotOptions(;;;;4)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4;5 6) VectorPlot() VectorPlotOptions(;;;;;101)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4;5 6) VectorPlot() VectorPlotOptions(;;;;;;1)",
         zkError::kTooManyArguments},
    });
}

} // namespace
