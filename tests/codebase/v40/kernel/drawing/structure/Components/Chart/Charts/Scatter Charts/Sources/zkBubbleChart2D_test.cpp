// The bubble chart of x/y data: its statement and options, its bubbles at x/y positions with
// their radii, its labels and the order of its layers.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkBubbleChart2D.h"

#include "zkAlignment.h"
#include "zkChart.h"
#include "zkLegend.h"

#include <gtest/gtest.h>

namespace {

using L = zkLayer_OLD;

// Test fixture: drawn() runs a chart from its statement to its layers, and circles() turns the
// drawn paths back into centres and radii. A failed ASSERT in drawn() ends that helper, not the
// test that called it.
struct BubbleChart2D : ::testing::Test, zkSeriesChartFixture<zkBubbleChart2D> {
    // x 0..10 (40 points a unit), y 0..100 (3 points a unit, upwards from 300). Each triple
    // of data series is x values, y values and sizes.
    void drawn(const std::vector<std::wstring>& series,
               const std::vector<std::wstring>& statement = {},
               const std::vector<std::wstring>& options = {})
    {
        make(zkFunction::kBubbleChart2D, statement);
        // Without options no statement is sent, so the chart keeps the defaults it was made with.
        if (!options.empty())
            chart->assignOptions(
                zkDataTest::statement(settings, zkFunction::kBubbleChartOptions, options).get());
        ASSERT_TRUE(give(series)) << zkDataTest::errorDetails(data->getError());
        scale(0, 10, 0, 100);
        ASSERT_TRUE(draw()) << error();
    }

    // Centre and radius of every bubble of a layer, from the box of its points.
    std::vector<std::vector<float>> circles(long type, long s) const
    {
        std::vector<std::vector<float>> result;
        for (const zkPathPoints& p : paths(type, s)) {
            // The limits start inside out so that the first point replaces them. A path without
            // points would give radius -1e9, which cannot pass for a real bubble.
            float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
            for (auto const& q : p.points) {
                lo[0] = std::min(lo[0], q.first);
                lo[1] = std::min(lo[1], q.second);
                hi[0] = std::max(hi[0], q.first);
                hi[1] = std::max(hi[1], q.second);
            }
            // The radius is half the width alone; the height only enters the centre.
            result.push_back({(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (hi[0] - lo[0]) / 2});
        }
        return result;
    }
};

TEST_F(BubbleChart2D, TheStatementSetsAppearanceMarkersAndCentredLabels)
{
    // 4 switches the symbols on. 120 does not contain it, and the chart stays upright whatever the
    // statement says.
    struct Case {
        std::vector<std::wstring> arguments;
        bool symbol;
        short marker;
    } const cases[] = {
        {{}, false, zkLegend::kMarkerTypeArea},
        {{L"4"}, true, zkLegend::kMarkerTypeArea + zkLegend::kMarkerTypeSymbol},
        {{L"120"}, false, zkLegend::kMarkerTypeArea},
    };
    for (const Case& c : cases) {
        make(zkFunction::kBubbleChart2D, c.arguments);
        EXPECT_EQ(chart->getID(), zkChart::kBubbleChart2D);
        EXPECT_EQ(chart->getHasSymbol(), c.symbol);
        EXPECT_FALSE(chart->getIsHorizontal());
        EXPECT_EQ(chart->getDefaultLegendMarkerType(), c.marker);
        EXPECT_EQ(chart->getDefaultLabelLocation(), zkAlignment::kCenterCenter);
        // One chart series takes three data series: x values, y values and sizes.
        EXPECT_EQ(chart->getMinNumOfDataSeries(), 3);
        EXPECT_EQ(chart->getNumOfDimensions(), 2);
    }
}

// The largest size of all series is drawn 30 points wide; the others by area or diameter.
TEST_F(BubbleChart2D, BubblesLieAtTheirPointsWithRadiiByTheLargestSize)
{
    // The largest size, 40, belongs to the second series but also scales the first. Size 10 gets
    // 15 * sqrt(10 / 40) = 7.5 by area and 15 * 10 / 40 = 3.75 by diameter.
    struct Case {
        std::vector<std::wstring> options;
        float small;  // the radius of size 10
    } const cases[] = {{{}, 7.5f}, {{L"", L"2"}, 3.75f}};
    for (const Case& c : cases) {
        // Clears what the previous case drew, so that the counts below belong to this case.
        layers.deleteLayers();
        drawn({L"1 2", L"10 20", L"10 0", L"3 4", L"30 40", L"40 -1"}, {}, c.options);
        std::vector<std::vector<float>> const first = circles(L::kSeriesBubbles, 0);
        // One bubble for two items, as size 0 has none. The check has to stop the test because the
        // lines below index into the result.
        ASSERT_EQ(first.size(), 1u);
        // The point x = 1, y = 10 lies at 1 * 40 = 40 and 300 - 10 * 3 = 270.
        EXPECT_NEAR(first[0][0], 40, 0.01);
        EXPECT_NEAR(first[0][1], 270, 0.01);
        EXPECT_NEAR(first[0][2], c.small, 0.01);
        std::vector<std::vector<float>> const second = circles(L::kSeriesBubbles, 1);
        ASSERT_EQ(second.size(), 1u);
        // Size 40 is the largest and gets half of the 30 points; size -1 beside it has no bubble.
        EXPECT_NEAR(second[0][2], 15, 0.01);
        EXPECT_FLOAT_EQ(chart->getRadiusDC(0, 1), 0);
        EXPECT_FLOAT_EQ(chart->getRadiusDC(1, 1), 0);
        for (long s : {0L, 1L}) {
            // Calculating the radius anew must give the same as the drawn bubble, for both series.
            EXPECT_NEAR(chart->calculateRadiusDC(s, 0), s == 0 ? c.small : 15.0f, 0.01);
            EXPECT_FLOAT_EQ(chart->calculateRadiusDC(s, 1), 0);
        }
    }
}

TEST_F(BubbleChart2D, WithoutAnyPositiveSizeThereAreNoBubbles)
{
    drawn({L"1 2", L"10 20", L"0 0"}, {L"6"});
    // -1 marks that there is no largest size to scale by. Only the bubbles depend on it: both
    // symbols and the label layer remain.
    EXPECT_FLOAT_EQ(chart->getBubbleScalingFactor(), -1);
    EXPECT_EQ(layer(L::kSeriesBubbles, 0), nullptr);
    EXPECT_EQ(centres(L::kSeriesSymbols, 0).size(), 2u);
    EXPECT_NE(layer(L::kSeriesLabels, 0), nullptr);
}

// A missing size takes the whole item: no bubble, symbol or label.
TEST_F(BubbleChart2D, AMissingValueTakesTheWholeItem)
{
    // The second item lacks its size and the third its y value, so only the first is left, at 40,
    // 270.
    drawn({L"1 2 3", L"10 20 null", L"5 null 5"}, {L"6"});
    EXPECT_EQ(circles(L::kSeriesBubbles, 0).size(), 1u);
    EXPECT_EQ(centres(L::kSeriesSymbols, 0),
              (std::vector<std::pair<float, float>>{{40, 270}}));
}

TEST_F(BubbleChart2D, ShadowsFirstThenBubblesAndSymbolsLastSeriesFirstThenLabels)
{
    // Six data series make two chart series, and 7 asks for shadows, labels and symbols together.
    drawn({L"1 2", L"10 20", L"1 2", L"3 4", L"30 40", L"2 2"}, {L"7"});
    EXPECT_EQ(order(), (std::vector<std::pair<long, long>>{
                           {L::kSeriesBubbleShadows, 1}, {L::kSeriesSymbolShadows, 1},
                           {L::kSeriesBubbleShadows, 0}, {L::kSeriesSymbolShadows, 0},
                           {L::kSeriesBubbles, 1}, {L::kSeriesSymbols, 1},
                           {L::kSeriesBubbles, 0}, {L::kSeriesSymbols, 0},
                           {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}));
    // The shadow's centre moves by the offsets while its radius stays that of the bubble.
    float offsets[2];
    chart->getShadowOffsets(1, offsets);
    auto const bubble = circles(L::kSeriesBubbles, 1)[0];
    auto const shadow = circles(L::kSeriesBubbleShadows, 1)[0];
    EXPECT_NEAR(shadow[0], bubble[0] + offsets[0], 0.01);
    EXPECT_NEAR(shadow[1], bubble[1] + offsets[1], 0.01);
    EXPECT_NEAR(shadow[2], bubble[2], 0.01);
}

TEST_F(BubbleChart2D, ACopyDrawsTheSameBubbles)
{
    // The options differ from the defaults, so the copy has to take them over from the chart.
    drawn({L"1 2", L"10 20", L"1 2"}, {L"4"}, {L"50", L"2"});
    zkScaled<zkBubbleChart2D> copy(chart.get());
    EXPECT_EQ(copy.getID(), zkChart::kBubbleChart2D);
    EXPECT_EQ(copy.getBubbleType(), zkBubbleChart2D::kDiameterProp);
    // Item 1 has the largest size, 2, so both radii should be 50 / 2 = 25, although the copy
    // itself is not drawn.
    EXPECT_FLOAT_EQ(copy.getRadiusDC(0, 1), chart->getRadiusDC(0, 1));
    EXPECT_FALSE(copy.isError());
}

} // namespace
