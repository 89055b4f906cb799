// The line chart over categories: its statement and options, where its lines, symbols and
// labels lie, and the order of its layers.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkLineChart1D.h"

#include "zkBasicSymbol.h"
#include "zkLabel_OLD.h"
#include "zkLineShape_OLD.h"
#include "zkText_OLD.h"

#include "zkChart.h"

#include <gtest/gtest.h>

namespace {

struct LineChart1D : ::testing::Test, zkSeriesChartFixture<zkLineChart1D> {
    // Items sit at their category positions 1, 2, ... (0.5, 1.5, ... when shifted) on an
    // x axis of 0..5 (80 points a category) and values 0..100 (3 points a unit, upwards).
    void drawn(const std::vector<std::wstring>& series, const std::vector<std::wstring>& statement = {})
    {
        make(zkFunction::kLineChart1D, statement);
        ASSERT_TRUE(give(series)) << zkDataTest::errorDetails(data->getError());
        scale(0, 5, 0, 100);
        ASSERT_TRUE(draw()) << error();
    }
};

TEST_F(LineChart1D, TheStatementSetsAppearanceShiftAndLegendMarkers)
{
    struct Case {
        std::vector<std::wstring> arguments;
        bool symbol, horizontal, shifted;
        short marker;
    } const cases[] = {
        {{}, false, false, false, 4},
        {{L"4"}, true, false, false, 6},
        {{L"8", L"1"}, false, true, true, 4},
        // Stacked and proportional are not line chart appearances: every series keeps its values.
        {{L"48"}, false, false, false, 4},
        {{L"127"}, true, true, false, 6},
    };
    for (const Case& c : cases) {
        make(zkFunction::kLineChart1D, c.arguments);
        EXPECT_EQ(chart->getID(), zkChart::kLineChart1D);
        EXPECT_EQ(chart->getHasSymbol(), c.symbol);
        EXPECT_EQ(chart->getIsHorizontal(), c.horizontal);
        EXPECT_FALSE(chart->getIsStacked());
        EXPECT_FALSE(chart->getIsProportional());
        EXPECT_FALSE(chart->getIsOval());
        EXPECT_EQ(chart->getDoShiftIntervalValues(), c.shifted);
        EXPECT_EQ(chart->getDefaultLegendMarkerType(), c.marker);
        EXPECT_FALSE(chart->getHasReferenceValue());
        EXPECT_EQ(chart->getGridShape(), 1);
        EXPECT_EQ(chart->getMinNumOfDataSeries(), 1);
        EXPECT_EQ(chart->getNumOfIntervalAxes(), 1);
    }
}

TEST_F(LineChart1D, OptionsGiveTheReferenceValueAndOtherStatementsNothing)
{
    make(zkFunction::kLineChart1D);
    auto options = zkDataTest::doubles(settings, zkFunction::kLineChartOptions, {25.0});
    chart->assignOptions(options.get());
    EXPECT_TRUE(chart->getHasReferenceValue());
    EXPECT_DOUBLE_EQ(chart->getReferenceValue(), 25.0);

    auto other = zkDataTest::doubles(settings, zkFunction::kAreaChartOptions, {1.0, 7.0});
    chart->assignOptions(other.get());
    EXPECT_DOUBLE_EQ(chart->getReferenceValue(), 25.0);

    auto empty = zkDataTest::statement(settings, zkFunction::kLineChartOptions, {L""});
    chart->assignOptions(empty.get());
    EXPECT_FALSE(chart->getHasReferenceValue());
    EXPECT_DOUBLE_EQ(chart->getReferenceValue(), 0.0);
    EXPECT_FALSE(chart->isError());
}

TEST_F(LineChart1D, CategoryPositionsAndValueRowsFollowTheScalings)
{
    make(zkFunction::kLineChart1D);
    auto options = zkDataTest::doubles(settings, zkFunction::kLineChartOptions, {20.0});
    chart->assignOptions(options.get());
    ASSERT_TRUE(give({L"10 null 30 40", L"50 60"}));
    scale(0, 5, 0, 100);
    ASSERT_TRUE(draw()) << error();
    EXPECT_EQ(chart->getIntervalValuesDC(), (std::vector<float>{80, 160, 240, 320}));
    // Row 0 the reference value; a missing value and the items past a series' end keep 0.
    EXPECT_EQ(chart->getPositiveValuesDC(),
              (std::vector<float>{240, 240, 240, 240, 270, 0, 210, 180, 150, 120, 0, 0}));
}

TEST_F(LineChart1D, LinesRunThroughRunsOfValidItemsOnly)
{
    struct Case {
        std::wstring values;
        std::vector<std::size_t> points;  // of every path
        float firstX;                     // of the first path
    } const cases[] = {
        {L"10 20 30 40", {4}, 80},
        {L"10 null 30 40", {2}, 240},
        {L"null 20 30 null 50 60 70", {2, 3}, 160},
        {L"10 null 30 null 50", {}, 0},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        drawn({c.values});
        std::vector<zkPathPoints> const lines = paths(zkLayer_OLD::kSeriesLines, 0);
        EXPECT_EQ(layer(zkLayer_OLD::kSeriesLines, 0) != nullptr, !c.points.empty()) << c.values;
        ASSERT_EQ(lines.size(), c.points.size()) << c.values;
        for (std::size_t k = 0; k < lines.size(); ++k)
            EXPECT_EQ(lines[k].points.size(), c.points[k]) << c.values;
        if (!lines.empty()) {
            EXPECT_FLOAT_EQ(lines[0].points[0].first, c.firstX) << c.values;
        }
    }
}

TEST_F(LineChart1D, AMissingValueKeepsTheSymbolAndLabelOfALoneItem)
{
    drawn({L"10 null 30 40"}, {L"6"});
    const zkLayer_OLD* symbols = layer(zkLayer_OLD::kSeriesSymbols, 0);
    ASSERT_NE(symbols, nullptr);
    ASSERT_EQ(symbols->getNumOfShapes(), 3);
    auto* first = dynamic_cast<zkBasicSymbol*>(const_cast<zkGObject_OLD*>(symbols->getShape(0)));
    ASSERT_NE(first, nullptr);
    float centre[2];
    first->getBoundsCenter(centre);
    EXPECT_NEAR(centre[0], 80, 0.01);
    EXPECT_NEAR(centre[1], 270, 0.01);
    const zkLayer_OLD* labels = layer(zkLayer_OLD::kSeriesLabels, 0);
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->getNumOfShapes(), 3);
    auto const* label = dynamic_cast<const zkLabel_OLD*>(labels->getShape(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getText()->getOutputString(), L"10");
}

TEST_F(LineChart1D, HorizontalChartsSwapTheCoordinates)
{
    make(zkFunction::kLineChart1D, {L"8"});
    ASSERT_TRUE(give({L"10 20"}));
    scale(0, 100, 0, 5);
    ASSERT_TRUE(draw()) << error();
    std::vector<zkPathPoints> const lines = paths(zkLayer_OLD::kSeriesLines, 0);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].points.size(), 2u);
    // Values along x (4 points a unit), categories down y (60 points a category, upwards).
    EXPECT_FLOAT_EQ(lines[0].points[0].first, 40);
    EXPECT_FLOAT_EQ(lines[0].points[0].second, 240);
    EXPECT_FLOAT_EQ(lines[0].points[1].first, 80);
    EXPECT_FLOAT_EQ(lines[0].points[1].second, 180);
}

// Steps reach half a category beyond the end items when the items sit in the middle of
// their categories, unless the line shape says how far; horizontal steps go along y.
TEST_F(LineChart1D, StepLinesReachOutByTheOutdentOfTheirShape)
{
    struct Case {
        std::wstring shift;
        bool horizontal;
        float userOutdent;  // below 0: none
        float firstAlong;   // of the first point, along the category axis
    } const cases[] = {
        {L"0", false, -1, 80},   // items at 1, 2: no reach
        {L"1", false, -1, 0},    // items at 0.5, 1.5: half of 80 before the first
        {L"1", false, 0.25f, 20},
        {L"1", true, -1, 300},   // categories upwards on y: the first item lies at 0.5 of 0..5 -> 270, reach 30
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        make(zkFunction::kLineChart1D, {c.horizontal ? L"8" : L"0", c.shift});
        ASSERT_TRUE(give({L"10 20"}));
        if (c.horizontal)
            scale(0, 100, 0, 5);
        else
            scale(0, 5, 0, 100);
        zkLineShape_OLD* shape = chart->getLineShape(0);
        ASSERT_NE(shape, nullptr);
        shape->setDefaults();
        shape->setType(zkLineShape_OLD::kStep);
        if (c.userOutdent >= 0)
            shape->setStartOutdentFactor(c.userOutdent);
        ASSERT_TRUE(draw()) << error();
        std::vector<zkPathPoints> const lines = paths(zkLayer_OLD::kSeriesLines, 0);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_FALSE(lines[0].points.empty());
        auto const first = lines[0].points.front();
        EXPECT_FLOAT_EQ(c.horizontal ? first.second : first.first, c.firstAlong)
            << c.shift << " " << c.userOutdent;
    }
}

TEST_F(LineChart1D, ItemsOutsideTheAxisRangesGetNoSymbolOrLabel)
{
    make(zkFunction::kLineChart1D, {L"6"});
    ASSERT_TRUE(give({L"10 150 30"}));
    scale(0, 5, 0, 100);
    ASSERT_TRUE(draw()) << error();
    EXPECT_EQ(layer(zkLayer_OLD::kSeriesSymbols, 0)->getNumOfShapes(), 2);
    EXPECT_EQ(layer(zkLayer_OLD::kSeriesLabels, 0)->getNumOfShapes(), 2);
    // The line still runs through all three: the plot clip cuts it.
    std::vector<zkPathPoints> const lines = paths(zkLayer_OLD::kSeriesLines, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points.size(), 3u);
}

TEST_F(LineChart1D, ShadowsComeFirstThenLinesAndSymbolsLastSeriesFirstThenLabels)
{
    drawn({L"10 20 30", L"40 50 60"}, {L"7"});
    using L = zkLayer_OLD;
    EXPECT_EQ(order(), (std::vector<std::pair<long, long>>{
                           {L::kSeriesLineShadows, 1}, {L::kSeriesSymbolShadows, 1},
                           {L::kSeriesLineShadows, 0}, {L::kSeriesSymbolShadows, 0},
                           {L::kSeriesLines, 1}, {L::kSeriesSymbols, 1},
                           {L::kSeriesLines, 0}, {L::kSeriesSymbols, 0},
                           {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}));
    // A shadow lies by the shadow offsets beside its line.
    float offsets[2];
    chart->getShadowOffsets(0, offsets);
    zkPathPoints const line = paths(L::kSeriesLines, 0)[0];
    zkPathPoints const shadow = paths(L::kSeriesLineShadows, 0)[0];
    ASSERT_EQ(line.points.size(), shadow.points.size());
    EXPECT_FLOAT_EQ(shadow.points[1].first, line.points[1].first + offsets[0]);
    EXPECT_FLOAT_EQ(shadow.points[1].second, line.points[1].second + offsets[1]);
}

TEST_F(LineChart1D, ACopyDrawsTheSameLines)
{
    drawn({L"10 20 30"}, {L"12", L"1"});
    zkLineChart1D copy(chart.get());
    EXPECT_EQ(copy.getID(), zkChart::kLineChart1D);
    EXPECT_TRUE(copy.getIsHorizontal());
    EXPECT_TRUE(copy.getHasSymbol());
    EXPECT_TRUE(copy.getDoShiftIntervalValues());
    EXPECT_EQ(copy.getPositiveValuesDC(), chart->getPositiveValuesDC());
    EXPECT_EQ(copy.getIntervalValuesDC(), chart->getIntervalValuesDC());
    EXPECT_FALSE(copy.isError());
}

} // namespace
