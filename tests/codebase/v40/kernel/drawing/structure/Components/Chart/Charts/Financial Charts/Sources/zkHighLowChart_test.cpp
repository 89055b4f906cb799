// The high-low charts: their statements, range lines with tick marks over categories and at
// x values, symbols at the quantities, the widened plot clip and the order of the layers.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkHighLowChart1D.h"
#include "zkHighLowChart2D.h"

#include "zkChart.h"
#include "zkLineArray2D_OLD.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Segment = std::array<float, 4>;

// The segments of the line array of a range layer.
std::vector<Segment> segmentsOf(const zkLayer_OLD* layer)
{
    std::vector<Segment> result;
    const auto* lines = layer ? dynamic_cast<const zkLineArray2D_OLD*>(layer->getShape(0)) : nullptr;
    if (lines == nullptr)
        return result;
    for (long k = 0; k + 1 < lines->getNumOfPoints(); k += 2)
        result.push_back({lines->getNthX(k), lines->getNthY(k), lines->getNthX(k + 1),
                          lines->getNthY(k + 1)});
    return result;
}

struct HighLowChart1D : ::testing::Test, zkSeriesChartFixture<zkHighLowChart1D> {
    // Categories 1, 2, ... 80 points apart on x; values 0..100 upwards: v at 300 - 3v.
    void drawn(const std::vector<std::wstring>& series, const std::vector<std::wstring>& statement = {})
    {
        make(zkFunction::kHighLowChart1D, statement);
        ASSERT_TRUE(give(series)) << zkDataTest::errorDetails(data->getError());
        scale(0, 5, 0, 100);
        ASSERT_TRUE(draw()) << error();
    }
};

TEST_F(HighLowChart1D, TheStatementReadsThePairsOfTheDrawnQuantitiesOnly)
{
    struct Case {
        std::vector<std::wstring> arguments;
        short quantities;
        long series;  // data series per chart series
        std::array<float, 4> lengths;
        std::array<short, 4> locations;
    } const cases[] = {
        {{}, 2, 2, {25, 25, 25, 25}, {2, 2, 2, 2}},
        {{L"", L"", L"3", L"10", L"3", L"10", L"3", L"20", L"3", L"20", L"1"}, 4, 4,
         {10, 10, 20, 20}, {3, 3, 3, 1}},
        // Type "highlow": the pairs of close and open are not read.
        {{L"", L"", L"1", L"10", L"1", L"10", L"1", L"20", L"3", L"20", L"3"}, 2, 2,
         {10, 10, 25, 25}, {1, 1, 2, 2}},
    };
    for (const Case& c : cases) {
        make(zkFunction::kHighLowChart1D, c.arguments);
        EXPECT_EQ(chart->getNumOfQuantities(), c.quantities);
        EXPECT_EQ(chart->getMinNumOfDataSeries(), c.series);
        for (short q = 0; q < 4; ++q) {
            EXPECT_FLOAT_EQ(chart->getTickMarkLengthPercent(q), c.lengths[q]) << q;
            EXPECT_EQ(chart->getTickMarkLocation(q), c.locations[q]) << q;
        }
    }
}

// Quantity indices wrap into the four slots, also below 0; setters ignore bad ones.
TEST_F(HighLowChart1D, QuantityIndicesWrapIntoTheFourSlots)
{
    make(zkFunction::kHighLowChart1D);
    chart->setTickMarkLengthPercent(3, 40);
    chart->setTickMarkLengthPercent(4, 90);
    chart->setTickMarkLengthPercent(-1, 90);
    struct Case {
        short q;
        float percent;
    } const cases[] = {{3, 40}, {7, 40}, {-1, 40}, {-4, 25}, {-5, 40}, {0, 25}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(chart->getTickMarkLengthPercent(c.q), c.percent) << c.q;
    chart->setNumOfQuantities(9);
    EXPECT_EQ(chart->getNumOfQuantities(), 4);
    chart->setNumOfQuantities(1);
    EXPECT_EQ(chart->getNumOfQuantities(), 2);
}

TEST_F(HighLowChart1D, RangesRunFromLowToHighWithTickMarksInPercentOfTheCategory)
{
    drawn({L"30 40", L"10 null"});
    // Item 1 has no low value: it gets nothing.
    std::vector<Segment> const segments = segmentsOf(layer(zkLayer_OLD::kSeriesHighLows, 0));
    EXPECT_EQ(segments, (std::vector<Segment>{{80, 270, 80, 210},     // low to high
                                              {70, 210, 90, 210},     // centred, 25 % of 80
                                              {70, 270, 90, 270}}));
}

TEST_F(HighLowChart1D, TickMarksPointToTheirSideAndVanishAtZeroLength)
{
    struct Case {
        std::wstring location;
        std::wstring length;
        bool horizontal;
        std::vector<Segment> ticks;  // at the high
    } const cases[] = {
        // One item: its category is the whole axis, 400 points, and it sits in its middle.
        {L"1", L"25", false, {{40, 210, -60, 210}}},
        {L"3", L"25", false, {{40, 210, 140, 210}}},
        {L"3", L"0", false, {}},
        // Horizontal: left points to smaller y, the axis is 300 points; values along x.
        {L"1", L"25", true, {{120, 270, 120, 195}}},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        make(zkFunction::kHighLowChart1D,
             {c.horizontal ? L"8" : L"0", L"", L"1", c.length, c.location, L"0"});
        ASSERT_TRUE(give({L"30", L"10"}));
        if (c.horizontal)
            scale(0, 100, 0, 5);
        else
            scale(0, 5, 0, 100);
        ASSERT_TRUE(draw()) << error();
        std::vector<Segment> segments = segmentsOf(layer(zkLayer_OLD::kSeriesHighLows, 0));
        ASSERT_FALSE(segments.empty());
        segments.erase(segments.begin());
        EXPECT_EQ(segments, c.ticks) << c.location << " " << c.length << " " << c.horizontal;
    }
}

// A category of 400 points makes tick marks of 100 at 25 %: longer than the margin the
// lines and symbols leave, so the clip grows by them, within the view.
TEST_F(HighLowChart1D, LongTickMarksWidenThePlotClip)
{
    make(zkFunction::kHighLowChart1D);
    ASSERT_TRUE(give({L"30", L"10"}));
    scale(0, 5, 0, 100);
    ASSERT_TRUE(draw()) << error();
    EXPECT_FLOAT_EQ(chart->getTickMarkLengthDC(0), 100);
    float clip[4];
    chart->getPlotClipRect(clip);
    EXPECT_EQ(std::vector<float>(clip, clip + 4), (std::vector<float>{-50, -50, 450, 350}));
}

TEST_F(HighLowChart1D, SymbolsMarkEveryQuantityAndLayersGoLastSeriesFirst)
{
    drawn({L"30 40", L"10 20", L"50 60", L"40 50"}, {L"7"});
    using L = zkLayer_OLD;
    EXPECT_EQ(order(), (std::vector<std::pair<long, long>>{
                           {L::kSeriesHighLowShadows, 1}, {L::kSeriesSymbolShadows, 1},
                           {L::kSeriesHighLowShadows, 0}, {L::kSeriesSymbolShadows, 0},
                           {L::kSeriesHighLows, 1}, {L::kSeriesSymbols, 1},
                           {L::kSeriesHighLows, 0}, {L::kSeriesSymbols, 0},
                           {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}));
    EXPECT_EQ(layer(L::kSeriesSymbols, 0)->getNumOfShapes(), 4);
    EXPECT_EQ(layer(L::kSeriesLabels, 0)->getNumOfShapes(), 4);
}

struct HighLowChart2D : ::testing::Test, zkSeriesChartFixture<zkHighLowChart2D> {};

// Without the shift argument every argument sits one position earlier.
TEST_F(HighLowChart2D, TheStatementHasNoShiftArgument)
{
    make(zkFunction::kHighLowChart2D, {L"", L"2", L"5", L"1"});
    EXPECT_EQ(chart->getID(), zkChart::kHighLowChart2D);
    EXPECT_EQ(chart->getNumOfQuantities(), 3);
    EXPECT_EQ(chart->getMinNumOfDataSeries(), 4) << "one more for the x values";
    EXPECT_FLOAT_EQ(chart->getTickMarkLengthPercent(0), 5);
    EXPECT_EQ(chart->getTickMarkLocation(0), 1);
    EXPECT_FALSE(chart->getDoShiftIntervalValues());
}

// At x values the tick marks take their percent of one x unit at the smallest x value,
// however far apart the items are.
TEST_F(HighLowChart2D, TickMarksArePercentsOfOneXUnit)
{
    make(zkFunction::kHighLowChart2D, {L"", L"1", L"50"});
    ASSERT_TRUE(give({L"2 7", L"30 40", L"10 20"}));
    scale(0, 10, 0, 100);
    ASSERT_TRUE(draw()) << error();
    EXPECT_DOUBLE_EQ(chart->getMinIntervalValueUC(), 2.0);
    EXPECT_DOUBLE_EQ(chart->getMinIntervalDifferenceUC(), 1.0);
    EXPECT_FLOAT_EQ(chart->getIntervalWidthDC(), 40);
    EXPECT_FLOAT_EQ(chart->getTickMarkLengthDC(0), 20);
    std::vector<Segment> const segments = segmentsOf(layer(zkLayer_OLD::kSeriesHighLows, 0));
    ASSERT_EQ(segments.size(), 6u);
    EXPECT_EQ(segments[3], (Segment{280, 240, 280, 180}));
}

} // namespace
