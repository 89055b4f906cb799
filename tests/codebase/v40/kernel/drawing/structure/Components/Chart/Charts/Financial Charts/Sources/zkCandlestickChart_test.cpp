// The candlestick charts: box widths from the gap, filled and hollow boxes, wicks and tick
// marks on one outline, horizontal candles, candles at x values and the layer order.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkCandlestickChart1D.h"
#include "zkCandlestickChart2D.h"

#include "zkGObject_OLD.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct CandlestickChart1D : ::testing::Test, zkSeriesChartFixture<zkCandlestickChart1D> {
    // An x axis of 0..2 (200 points a category, the candles in the middle at 100, 300, ...);
    // values 0..100 upwards: v at 300 - 3v.
    void drawn(const std::vector<std::wstring>& series, const std::vector<std::wstring>& statement = {})
    {
        make(zkFunction::kCandlestickChart1D, statement);
        ASSERT_TRUE(give(series)) << zkDataTest::errorDetails(data->getError());
        scale(0, 2, 0, 100);
        ASSERT_TRUE(draw()) << error();
    }
};

TEST_F(CandlestickChart1D, TheStatementKeepsShadowAndHorizontalOnly)
{
    make(zkFunction::kCandlestickChart1D, {L"127", L"50", L"20", L"3", L"10", L"1"});
    EXPECT_TRUE(chart->getHasShadow() && chart->getIsHorizontal());
    EXPECT_FALSE(chart->getHasLabel() || chart->getHasSymbol() || chart->getIsStacked());
    EXPECT_TRUE(chart->getDoShiftIntervalValues());
    EXPECT_EQ(chart->getMinNumOfDataSeries(), 4);
    EXPECT_FLOAT_EQ(chart->getItemGapPercent(), 50);
    EXPECT_FLOAT_EQ(chart->getTickMarkLengthPercent(0), 20);
    EXPECT_EQ(chart->getTickMarkLocation(0), 3);
    EXPECT_FLOAT_EQ(chart->getTickMarkLengthPercent(1), 10);
    EXPECT_EQ(chart->getTickMarkLocation(-1), 1);
    make(zkFunction::kCandlestickChart1D);
    EXPECT_FLOAT_EQ(chart->getItemGapPercent(), 100);
    EXPECT_FLOAT_EQ(chart->getTickMarkLengthPercent(0), 0);
    EXPECT_EQ(chart->getTickMarkLocation(1), 2);
}

TEST_F(CandlestickChart1D, BoxAndGapShareTheCategory)
{
    struct Case {
        std::wstring gap;
        float box;
    } const cases[] = {{L"", 100}, {L"0", 200}, {L"300", 50}, {L"50", 200.0f / 1.5f}};
    for (const Case& c : cases) {
        drawn({L"50 50", L"10 10", L"40 20", L"20 40"}, {L"", c.gap});
        EXPECT_FLOAT_EQ(chart->getBoxWidthDC(), c.box) << c.gap;
    }
}

// A falling price (open above close) gets a filled box before its outline; a rising one or
// an unchanged one only the outline.
TEST_F(CandlestickChart1D, FallingPricesAreFilledAndRisingOnesHollow)
{
    drawn({L"50 50 50", L"10 10 10", L"40 20 30", L"20 40 30"});
    const zkLayer_OLD* candles = layer(zkLayer_OLD::kSeriesCandleSticks, 0);
    ASSERT_NE(candles, nullptr);
    // The layer keeps a filled box as a path of its own with a fill and no border.
    std::vector<bool> filled;
    for (long k = 0; k < candles->getNumOfShapes(); ++k)
        filled.push_back(const_cast<zkGObject_OLD*>(candles->getShape(k))->getFillPaint() != nullptr);
    EXPECT_EQ(filled, (std::vector<bool>{false, true, false, false}));
    // The rising item: box from close (40) down to open (20), 100 wide round x = 100.
    zkPathPoints const rising = zkPointsOf(candles->getShape(0));
    ASSERT_GE(rising.points.size(), 4u);
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (std::size_t k = 0; k < 4; ++k) {
        left = std::min(left, rising.points[k].first);
        right = std::max(right, rising.points[k].first);
        top = std::min(top, rising.points[k].second);
        bottom = std::max(bottom, rising.points[k].second);
    }
    float const x = 100;
    float const box = chart->getBoxWidthDC();
    EXPECT_FLOAT_EQ(box, 100);
    EXPECT_NEAR(left, x - box / 2, 1e-3);
    EXPECT_NEAR(right, x + box / 2, 1e-3);
    EXPECT_NEAR(top, 180, 1e-3);
    EXPECT_NEAR(bottom, 240, 1e-3);
}

// Wicks join the box to the high and the low; a side tick mark continues the wick, a
// centred one is a piece of its own.
TEST_F(CandlestickChart1D, TickMarksEndTheWicks)
{
    drawn({L"50", L"10", L"40", L"20"}, {L"", L"", L"20", L"3", L"20", L"2"});
    const zkLayer_OLD* candles = layer(zkLayer_OLD::kSeriesCandleSticks, 0);
    ASSERT_NE(candles, nullptr);
    zkPathPoints const outline = zkPointsOf(candles->getShape(0));
    using P = zkPath2D_OLD;
    // Box: move, 3 lines, close; wick up: move, line, then the right mark; wick down: move,
    // line; centred mark: move, line.
    EXPECT_EQ(outline.verbs, (std::vector<short>{P::kVerbMoveTo, P::kVerbLineTo, P::kVerbLineTo,
                                                 P::kVerbLineTo, P::kVerbClose, P::kVerbMoveTo,
                                                 P::kVerbLineTo, P::kVerbLineTo, P::kVerbMoveTo,
                                                 P::kVerbLineTo, P::kVerbMoveTo, P::kVerbLineTo}));
    // One item: its category is the whole axis of 400 points, the candle at 100, its box
    // 200 wide and the marks 40 long.
    auto const last = outline.points.back();
    EXPECT_FLOAT_EQ(last.first, 120);
    EXPECT_FLOAT_EQ(last.second, 270);
}

TEST_F(CandlestickChart1D, HorizontalCandlesLieAlongTheValueAxis)
{
    make(zkFunction::kCandlestickChart1D, {L"8"});
    ASSERT_TRUE(give({L"50", L"10", L"40", L"20"}));
    scale(0, 100, 0, 1);
    ASSERT_TRUE(draw()) << error();
    zkPathPoints const outline =
        zkPointsOf(layer(zkLayer_OLD::kSeriesCandleSticks, 0)->getShape(0));
    // Values along x (4 points a unit), the candle at y 150, its box 150 high.
    float xs[2] = {1e9f, -1e9f}, ys[2] = {1e9f, -1e9f};
    for (std::size_t k = 0; k < 4; ++k) {
        xs[0] = std::min(xs[0], outline.points[k].first);
        xs[1] = std::max(xs[1], outline.points[k].first);
        ys[0] = std::min(ys[0], outline.points[k].second);
        ys[1] = std::max(ys[1], outline.points[k].second);
    }
    EXPECT_FLOAT_EQ(xs[0], 80);
    EXPECT_FLOAT_EQ(xs[1], 160);
    EXPECT_FLOAT_EQ(ys[0], 75);
    EXPECT_FLOAT_EQ(ys[1], 225);
}

TEST_F(CandlestickChart1D, ShadowLayersComeBeforeAllCandles)
{
    drawn({L"50", L"10", L"40", L"20", L"60", L"30", L"35", L"55"}, {L"1"});
    using L = zkLayer_OLD;
    EXPECT_EQ(order(), (std::vector<std::pair<long, long>>{{L::kSeriesCandleStickShadows, 1},
                                                           {L::kSeriesCandleStickShadows, 0},
                                                           {L::kSeriesCandleSticks, 1},
                                                           {L::kSeriesCandleSticks, 0}}));
}

struct CandlestickChart2D : ::testing::Test, zkSeriesChartFixture<zkCandlestickChart2D> {};

TEST_F(CandlestickChart2D, BoxesAreMeasuredInOneXUnit)
{
    make(zkFunction::kCandlestickChart2D);
    EXPECT_EQ(chart->getMinNumOfDataSeries(), 5);
    ASSERT_TRUE(give({L"3 8", L"50 50", L"10 10", L"40 20", L"20 40"}));
    scale(0, 10, 0, 100);
    ASSERT_TRUE(draw()) << error();
    // One unit is 40 points: box and gap 20 each.
    EXPECT_FLOAT_EQ(chart->getBoxWidthDC(), 20);
    EXPECT_EQ(layer(zkLayer_OLD::kSeriesCandleSticks, 0)->getNumOfShapes(), 3);
}

} // namespace
