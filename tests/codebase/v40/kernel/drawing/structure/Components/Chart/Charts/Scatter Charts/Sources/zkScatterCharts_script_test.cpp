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

// Type and sub id of every series and overlay layer of a script, in draw order.
Layers seriesAndOverlays(const std::wstring& statements)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"OpenDrawing(400;300)\n" + statements + L"\nCloseDrawing()");
    EXPECT_FALSE(drawing.isError()) << statements;
    Layers result;
    const zkLayerManager* layers = drawing.getLayerManager();
    for (long i = 0; layers && i < layers->getNumOfLayers(); ++i)
        if (layers->getTypeID(i) <= L::kSeriesMovingAverages)
            result.push_back({layers->getTypeID(i), layers->getSubTypeID(i)});
    return result;
}

// Over categories the overlays lie under the symbols; over x/y data the fitted curves and
// moving averages lie over them; bubble charts draw neither. Overlay layers count their
// series from 1.
TEST(ScatterChartScripts, OverlaysTakeTheirPlaceInEachKind)
{
    struct Case {
        std::wstring statements;
        Layers layers;
    } const cases[] = {
        {L"ChartData(1 2 3 4;10 20 25 40) ScatterChart2D() CurveFitting(1;linear) "
         L"MovingAverage(1;2)",
         {{L::kSeriesSymbols, 0}, {L::kSeriesCurveFittings, 1}, {L::kSeriesMovingAverages, 1}}},
        {L"ChartData(10 20 25 40) ScatterChart() CurveFitting(1;linear) MovingAverage(1;2)",
         {{L::kSeriesMovingAverages, 1}, {L::kSeriesCurveFittings, 1}, {L::kSeriesSymbols, 0}}},
        {L"ChartData(1 2 3 4;10 20 25 40;1 2 3 4) BubbleChart2D() CurveFitting(1;linear) "
         L"MovingAverage(1;2)",
         {{L::kSeriesBubbles, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(seriesAndOverlays(c.statements), c.layers) << c.statements;
}

// Scatter labels show the y values the label limits accept; bubble labels show the sizes
// when the limits accept x, y and size.
TEST(ScatterChartScripts, LabelsFollowTheLabelLimits)
{
    struct Case {
        std::wstring statements;
        std::vector<std::wstring> texts;
    } const cases[] = {
        {L"ChartData(1 2 3;10 20 30) ScatterChart2D(label) LabelOptions(1;;;;0;25)",
         {L"10", L"20"}},
        {L"ChartData(1 2 3;10 20 30;5 6 7) BubbleChart2D(label) LabelOptions(1;;;;0;25)",
         {L"5", L"6"}},
        {L"ChartData(1 2 3;10 20 30;5 6 7) BubbleChart2D(label) LabelOptions(1;;;;2;25)",
         {L"6"}},
        {L"ChartData(10 20 30;5 6 7) BubbleChart(label) LabelOptions(1;;;;0;8)",
         {L"5", L"6", L"7"}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(c.statements);
        ASSERT_EQ(d.code, 0) << d.english;
        ASSERT_EQ(d.labels.size(), 1u) << c.statements;
        EXPECT_EQ(d.labels[0], c.texts) << c.statements;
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
        {L"ChartData(1 2;3 4) ScatterChart2D(128)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4) ScatterChart2D(0;1)", zkError::kTooManyArguments},
        {L"ChartData(1 2;3 4) BubbleChart2D(0;1)", zkError::kTooManyArguments},
        {L"ChartData(1 2;3 4) BubbleChart2D()", zkError::kNotEnoughData},
        {L"ScatterChart2D()", zkError::kNotEnoughData},
    });
}

} // namespace
