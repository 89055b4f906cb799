// Whole chart scripts with moving averages: a bar chart draws each series' average right after
// its bars, cut at the plot area widened by 1.01 to the right and downwards.
#include "../../zkChartScriptSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

struct MovingAverageScript : zkChartScript {
    void run(const std::wstring& data, const std::wstring& statements)
    {
        runChart(data, statements);
    }
};

TEST_F(MovingAverageScript, EachSeriesGetsItsAverageAfterItsBarsInsideTheWidenedPlot)
{
    run(L"10 20 30 40;15 25 35 45", L"MovingAverage(all;2)");
    ASSERT_FALSE(drawing->isError()) << message();
    const std::vector<long> bars = indicesOf(zkLayer_OLD::kSeriesBars);
    const std::vector<long> averages = indicesOf(zkLayer_OLD::kSeriesMovingAverages);
    ASSERT_EQ(bars.size(), 2u);
    ASSERT_EQ(averages.size(), 2u);
    EXPECT_EQ(averages[0], bars[0] + 1);
    EXPECT_EQ(averages[1], bars[1] + 1);
    EXPECT_EQ(layers()->getSubTypeID(averages[0]), 2);

    // The bars' clip is the plot (grown by the strokes); the average's reaches 1.01 further to
    // the right and down, never further left or up.
    const float* barClip = layers()->getLayer(bars[0])->getClipRect();
    const float* clip = layers()->getLayer(averages[0])->getClipRect();
    EXPECT_GE(clip[0], barClip[0]);
    EXPECT_GE(clip[1], barClip[1]);
    EXPECT_LE(clip[2], 400.0f);
    EXPECT_LE(clip[3], 300.0f);

    // Three points: the means of neighbouring values, drawn at the later item.
    const auto paths = draw(averages[1], "drawPath2D");
    ASSERT_EQ(paths.size(), 1u);
    ASSERT_EQ(paths[0].xs.size(), 3u);
    EXPECT_LT(paths[0].xs[0], paths[0].xs[1]);
    EXPECT_GT(paths[0].ys[0], paths[0].ys[2]) << "rising values rise on the device";
}

TEST_F(MovingAverageScript, ASeriesItemWithTooFewPointsStopsTheDrawing)
{
    run(L"10 20 30", L"MovingAverage(1;5)");
    ASSERT_TRUE(drawing->isError());
    EXPECT_EQ(drawing->getError()->getErrorCode(), zkError::kMovingAverageError);
}

TEST_F(MovingAverageScript, TheAllSeriesAverageSkipsSeriesWithTooFewPoints)
{
    run(L"10 20 30", L"MovingAverage(all;5)");
    ASSERT_FALSE(drawing->isError());
    EXPECT_TRUE(indicesOf(zkLayer_OLD::kSeriesMovingAverages).empty());
}

} // namespace
