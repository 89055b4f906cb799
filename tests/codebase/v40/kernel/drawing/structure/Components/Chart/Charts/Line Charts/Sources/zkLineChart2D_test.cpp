// The line chart at x values: its polygon of valid items, the runs its lines follow and
// closed straight lines.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkLineChart2D.h"

#include "zkLineShape_OLD.h"

#include "zkChart.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct LineChart2D : ::testing::Test, zkSeriesChartFixture<zkLineChart2D> {
    // x 0..10 over 0..400 (40 points a unit), y 0..100 over 300..0 (3 points a unit).
    void drawn(const std::vector<std::wstring>& series, short shape = zkLineShape_OLD::kPoly,
               const std::vector<std::wstring>& statement = {})
    {
        make(zkFunction::kLineChart2D, statement);
        ASSERT_TRUE(give(series)) << zkDataTest::errorDetails(data->getError());
        scale(0, 10, 0, 100);
        for (long s = 0; s < chart->getNumOfChartSeries(); ++s)
            chart->getLineShape(s)->setType(shape);
        ASSERT_TRUE(draw()) << error();
    }

    std::vector<zkPathPoints> lines(long s = 0) const
    {
        std::vector<zkPathPoints> result;
        if (const zkLayer_OLD* l = layer(zkLayer_OLD::kSeriesLines, s))
            for (long k = 0; k < l->getNumOfShapes(); ++k)
                result.push_back(zkPointsOf(l->getShape(k)));
        return result;
    }
};

TEST_F(LineChart2D, TheStatementKeepsShadowLabelAndSymbolOnly)
{
    for (std::wstring const appearance : {L"8", L"16", L"32", L"64"}) {
        make(zkFunction::kLineChart2D, {appearance});
        EXPECT_FALSE(chart->getIsHorizontal() || chart->getIsStacked() ||
                     chart->getIsProportional() || chart->getIsOval())
            << appearance;
    }
    make(zkFunction::kLineChart2D, {L"7"});
    EXPECT_TRUE(chart->getHasShadow() && chart->getHasLabel() && chart->getHasSymbol());
    EXPECT_EQ(chart->getID(), zkChart::kLineChart2D);
    EXPECT_EQ(chart->getDefaultLegendMarkerType(), 6);
    EXPECT_EQ(chart->getNumOfDimensions(), 2);
    EXPECT_EQ(chart->getMinNumOfDataSeries(), 2);
    // Its options statement is taken without an error and changes nothing.
    auto options = zkDataTest::doubles(settings, zkFunction::kLineChartOptions, {25.0});
    chart->assignOptions(options.get());
    EXPECT_FALSE(chart->getHasReferenceValue());
    EXPECT_FALSE(chart->isError());
}

TEST_F(LineChart2D, ThePolygonHoldsTheValidItemsInDataOrder)
{
    make(zkFunction::kLineChart2D);
    ASSERT_TRUE(give({L"1 3 2 null 5", L"10 20 null 40 50"}));
    scale(0, 10, 0, 100);
    chart->setUpSeriesPolygon(0);
    // Item 2 has no y and item 3 no x: both are left out, and the rest keep the data's order.
    EXPECT_EQ(chart->getXDC(), (std::vector<float>{40, 120, 200}));
    EXPECT_EQ(chart->getYDC(), (std::vector<float>{270, 240, 150}));
}

TEST_F(LineChart2D, MissingValuesSplitTheLineIntoRuns)
{
    struct Case {
        std::wstring xs, ys;
        std::vector<std::vector<float>> runs;  // x of the points of every path
    } const cases[] = {
        {L"1 3 2", L"10 20 30", {{40, 120, 80}}},
        {L"1 2 3 4 5", L"10 20 null 40 50", {{40, 80}, {160, 200}}},
        {L"1 2 3 4 5", L"10 null 30 null 50", {}},
        {L"1 2 3 4 5 6", L"null 20 30 null 50 60", {{80, 120}, {200, 240}}},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        drawn({c.xs, c.ys});
        std::vector<zkPathPoints> const paths = lines();
        ASSERT_EQ(paths.size(), c.runs.size()) << c.ys;
        for (std::size_t k = 0; k < paths.size(); ++k) {
            ASSERT_EQ(paths[k].points.size(), c.runs[k].size()) << c.ys;
            for (std::size_t p = 0; p < paths[k].points.size(); ++p)
                EXPECT_FLOAT_EQ(paths[k].points[p].first, c.runs[k][p]) << c.ys;
        }
    }
}

// A straight line whose ends meet within a thousandth of a point is closed without
// repeating its first point; a smooth one stays open.
TEST_F(LineChart2D, AStraightLineWhoseEndsMeetIsClosed)
{
    struct Case {
        short shape;
        std::size_t points;
        bool closed;
    } const cases[] = {
        {zkLineShape_OLD::kPoly, 3, true},
        {zkLineShape_OLD::kSmooth, 0, false},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        drawn({L"1 5 3 1", L"10 10 50 10"}, c.shape);
        std::vector<zkPathPoints> const paths = lines();
        ASSERT_EQ(paths.size(), 1u);
        std::vector<short> const& verbs = paths[0].verbs;
        bool const closed = std::find(verbs.begin(), verbs.end(), zkPath2D_OLD::kVerbClose) != verbs.end();
        EXPECT_EQ(closed, c.closed) << c.shape;
        if (c.points > 0) {
            EXPECT_EQ(paths[0].points.size(), c.points);
        }
    }
}

TEST_F(LineChart2D, SymbolsAndLabelsLieAtTheItemsInsideTheAxes)
{
    drawn({L"1 2 30 4", L"10 20 30 null"}, zkLineShape_OLD::kPoly, {L"6"});
    // Item 2 lies beyond the x axis, item 3 has no y: one symbol and one label each for 0 and 1.
    const zkLayer_OLD* symbols = layer(zkLayer_OLD::kSeriesSymbols, 0);
    ASSERT_NE(symbols, nullptr);
    EXPECT_EQ(symbols->getNumOfShapes(), 2);
    ASSERT_NE(layer(zkLayer_OLD::kSeriesLabels, 0), nullptr);
    EXPECT_EQ(layer(zkLayer_OLD::kSeriesLabels, 0)->getNumOfShapes(), 2);
}

TEST_F(LineChart2D, LayersFollowTheLineChartOrder)
{
    drawn({L"1 2 3", L"10 20 30", L"1 2 3", L"40 50 60"}, zkLineShape_OLD::kPoly, {L"7"});
    using L = zkLayer_OLD;
    EXPECT_EQ(order(), (std::vector<std::pair<long, long>>{
                           {L::kSeriesLineShadows, 1}, {L::kSeriesSymbolShadows, 1},
                           {L::kSeriesLineShadows, 0}, {L::kSeriesSymbolShadows, 0},
                           {L::kSeriesLines, 1}, {L::kSeriesSymbols, 1},
                           {L::kSeriesLines, 0}, {L::kSeriesSymbols, 0},
                           {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}));
}

} // namespace
