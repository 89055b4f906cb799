// The scatter chart of x/y data: its statement and options, its points in data order, its
// connecting lines, symbols and labels, and the order of its layers.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkScatterChart2D.h"

#include "zkChart.h"
#include "zkLabel_OLD.h"
#include "zkLegend.h"
#include "zkLineShape_OLD.h"
#include "zkText_OLD.h"

#include <gtest/gtest.h>

namespace {

using L = zkLayer_OLD;
using Points = std::vector<std::pair<float, float>>;

struct ScatterChart2D : ::testing::Test, zkSeriesChartFixture<zkScatterChart2D> {
    // x 0..10 (40 points a unit), y 0..100 (3 points a unit, upwards from 300). Each pair of
    // data series is x values, then y values.
    void drawn(const std::vector<std::wstring>& series,
               const std::vector<std::wstring>& statement = {}, bool lines = false)
    {
        make(zkFunction::kScatterChart2D, statement);
        chart->setShowConnectingLines(lines);
        ASSERT_TRUE(give(series)) << zkDataTest::errorDetails(data->getError());
        scale(0, 10, 0, 100);
        ASSERT_TRUE(draw()) << error();
    }
};

TEST_F(ScatterChart2D, TheStatementKeepsShadowLabelAndSymbolsUpright)
{
    struct Case {
        std::vector<std::wstring> arguments;
        bool shadow, label;
    } const cases[] = {
        {{}, false, false},
        {{L"3"}, true, true},
        // Horizontal, stacked, proportional and oval do not apply to x/y data.
        {{L"120"}, false, false},
    };
    for (const Case& c : cases) {
        make(zkFunction::kScatterChart2D, c.arguments);
        EXPECT_EQ(chart->getID(), zkChart::kScatterChart2D);
        EXPECT_EQ(chart->getHasShadow(), c.shadow);
        EXPECT_EQ(chart->getHasLabel(), c.label);
        EXPECT_TRUE(chart->getHasSymbol());
        EXPECT_FALSE(chart->getIsHorizontal());
        EXPECT_FALSE(chart->getIsStacked());
        EXPECT_FALSE(chart->getIsOval());
        EXPECT_EQ(chart->getDefaultLegendMarkerType(), zkLegend::kMarkerTypeSymbol);
        EXPECT_EQ(chart->getNumOfDimensions(), 2);
        EXPECT_EQ(chart->getMinNumOfDataSeries(), 2);
        EXPECT_EQ(chart->getNumOfIntervalAxes(), 0);
        EXPECT_FALSE(chart->getShowConnectingLines());
    }
}

TEST_F(ScatterChart2D, OptionsSwitchTheConnectingLines)
{
    struct Step {
        long fnIndex;
        std::vector<std::wstring> arguments;
        bool lines;
    } const steps[] = {
        {zkFunction::kScatterChartOptions, {L"1", L"5"}, true},
        {zkFunction::kBubbleChartOptions, {L"0"}, true},
        {zkFunction::kScatterChartOptions, {}, false},
    };
    make(zkFunction::kScatterChart2D);
    for (const Step& step : steps) {
        chart->assignOptions(zkDataTest::statement(settings, step.fnIndex, step.arguments).get());
        EXPECT_EQ(chart->getShowConnectingLines(), step.lines);
        EXPECT_FALSE(chart->getHasReferenceValue());
    }
}

// Points stay in data order; an item without x or y is left out of the line, which runs on to
// the next; an item beyond the axes keeps its place on the line but shows no symbol.
TEST_F(ScatterChart2D, LinesJoinThePointsInDataOrderAndSymbolsMarkTheShownOnes)
{
    struct Case {
        std::wstring xs, ys;
        Points line, symbols;
    } const cases[] = {
        {L"5 1 3", L"10 20 30", {{200, 270}, {40, 240}, {120, 210}},
         {{200, 270}, {40, 240}, {120, 210}}},
        {L"1 null 3 4", L"10 20 null 40", {{40, 270}, {160, 180}}, {{40, 270}, {160, 180}}},
        {L"1 12 3", L"10 20 30", {{40, 270}, {480, 240}, {120, 210}}, {{40, 270}, {120, 210}}},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        drawn({c.xs, c.ys}, {}, true);
        std::vector<zkPathPoints> const lines = paths(L::kSeriesLines, 0);
        ASSERT_EQ(lines.size(), 1u) << c.xs;
        EXPECT_EQ(lines[0].points, c.line) << c.xs;
        EXPECT_EQ(centres(L::kSeriesSymbols, 0), c.symbols) << c.xs;
    }
}

// Steps take the line shape's default factors: no reach beyond the end points, whatever
// the shape says.
TEST_F(ScatterChart2D, StepLinesIgnoreTheOutdentsOfTheirShape)
{
    make(zkFunction::kScatterChart2D);
    chart->setShowConnectingLines(true);
    ASSERT_TRUE(give({L"1 3", L"10 20"}));
    scale(0, 10, 0, 100);
    zkLineShape_OLD* shape = chart->getLineShape(0);
    ASSERT_NE(shape, nullptr);
    shape->setDefaults();
    shape->setType(zkLineShape_OLD::kStep);
    shape->setStartOutdentFactor(0.5f);
    ASSERT_TRUE(draw()) << error();
    std::vector<zkPathPoints> const lines = paths(L::kSeriesLines, 0);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_FALSE(lines[0].points.empty());
    EXPECT_FLOAT_EQ(lines[0].points.front().first, 40);
    EXPECT_FLOAT_EQ(lines[0].points.back().first, 120);
}

TEST_F(ScatterChart2D, ASeriesWithoutValidItemsKeepsAnEmptyLine)
{
    drawn({L"1 2", L"null null", L"1 2", L"5 6"}, {L"2"}, true);
    std::vector<zkPathPoints> const lines = paths(L::kSeriesLines, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].points.empty());
    EXPECT_EQ(layer(L::kSeriesSymbols, 0), nullptr);
    EXPECT_EQ(layer(L::kSeriesLabels, 0), nullptr);
    EXPECT_NE(layer(L::kSeriesLabels, 1), nullptr);
}

TEST_F(ScatterChart2D, ShadowsFirstThenLinesAndSymbolsLastSeriesFirstThenLabels)
{
    drawn({L"1 2", L"10 20", L"3 4", L"30 40"}, {L"3"}, true);
    EXPECT_EQ(order(), (std::vector<std::pair<long, long>>{
                           {L::kSeriesLineShadows, 1}, {L::kSeriesSymbolShadows, 1},
                           {L::kSeriesLineShadows, 0}, {L::kSeriesSymbolShadows, 0},
                           {L::kSeriesLines, 1}, {L::kSeriesSymbols, 1},
                           {L::kSeriesLines, 0}, {L::kSeriesSymbols, 0},
                           {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}));
}

TEST_F(ScatterChart2D, ACopyDrawsTheSameChart)
{
    drawn({L"1 2", L"10 20"}, {L"1"}, true);
    zkScaled<zkScatterChart2D> copy(chart.get());
    EXPECT_EQ(copy.getID(), zkChart::kScatterChart2D);
    EXPECT_TRUE(copy.getHasShadow());
    EXPECT_TRUE(copy.getShowConnectingLines());
    EXPECT_EQ(copy.getMinNumOfDataSeries(), 2);
    EXPECT_FALSE(copy.isError());
}

} // namespace
