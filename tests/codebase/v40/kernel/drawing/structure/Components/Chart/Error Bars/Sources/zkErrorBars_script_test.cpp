// Whole chart scripts with error bars: the bar chart places the bars of each series on the
// centre lines of its bars, between the bars and the bar symbols.
#include "../../zkChartScriptSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Box = std::array<float, 4>;

struct ErrorBarScript : zkChartScript {
    void run(const std::wstring& data, const std::wstring& statements,
             const std::wstring& kind = L"BarChart()")
    {
        runChart(data, statements, kind);
        ASSERT_FALSE(drawing->isError()) << message();
    }
    std::vector<Box> lines(long layer) const
    {
        std::vector<Box> found;
        for (const auto& call : draw(layer, "drawLine2D"))
            found.push_back({call.x, call.y, call.x2, call.y2});
        return found;
    }
    std::vector<Box> bars(long layer) const
    {
        std::vector<Box> found;
        for (const char* name : {"fillPath2D", "fillPolygon2D"})
            for (const auto& call : draw(layer, name))
                found.push_back(call.bounds);
        return found;
    }
};

TEST_F(ErrorBarScript, EachSeriesGetsItsBarsRightAfterItsOwnBars)
{
    run(L"10 20 30;15 25 35", L"ErrorBars(all;y;both;constant;;;2;2)");
    const std::vector<long> bars = indicesOf(zkLayer_OLD::kSeriesBars);
    const std::vector<long> errors = indicesOf(zkLayer_OLD::kSeriesErrorBars);
    ASSERT_EQ(bars.size(), 2u);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], bars[0] + 1);
    EXPECT_EQ(errors[1], bars[1] + 1);
    EXPECT_EQ(layers()->getSubTypeID(errors[0]), 2) << "the last series first";
    EXPECT_EQ(layers()->getSubTypeID(errors[1]), 1);
}

TEST_F(ErrorBarScript, BarsStandOnTheCentreLinesOfTheirBars)
{
    // Series 2 holds the axis maximum, so that the bars of series 1 stay inside the range.
    run(L"10 20 30;15 25 50", L"ErrorBars(1;all;both;constant;1;1;2;2)");
    ASSERT_EQ(indicesOf(zkLayer_OLD::kSeriesErrorBars).size(), 1u);
    {
        const long barLayer = indicesOf(zkLayer_OLD::kSeriesBars).back();
        EXPECT_EQ(layers()->getSubTypeID(barLayer + 1), 1);
        const std::vector<Box> boxes = bars(barLayer);
        const std::vector<Box> drawn = lines(barLayer + 1);
        ASSERT_EQ(boxes.size(), 3u);
        // The category axis carries no numbers: only Y bars, each with two caps.
        ASSERT_EQ(drawn.size(), 9u);
        for (size_t i = 0; i < 3; ++i) {
            const Box& box = boxes[i];
            const Box& bar = drawn[3 * i + 2];
            const float centre = (box[0] + box[2]) / 2;
            EXPECT_NEAR(bar[0], centre, 0.01);
            EXPECT_NEAR(bar[2], centre, 0.01);
            // From 2 below the value to 2 above it: the value lies in the middle.
            EXPECT_NEAR((bar[1] + bar[3]) / 2, box[1], 0.01);
            const Box& cap = drawn[3 * i];
            EXPECT_NEAR(cap[2] - cap[0], 5.0, 0.01) << "caps five points wide";
            EXPECT_NEAR(cap[1], bar[3], 0.01) << "the upper cap at the upper end";
        }
    }
}

TEST_F(ErrorBarScript, OnceASeriesIsNamedOnlyItsBarsAreDrawn)
{
    run(L"10 20 50;15 25 35",
        L"ErrorBars(all;y;both;percent;;;10;10)\nErrorBarStyle(2;y;on;2;2)");
    const std::vector<long> errors = indicesOf(zkLayer_OLD::kSeriesErrorBars);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(layers()->getSubTypeID(errors[0]), 2);
    // Caps only: two caps per item, 2 points long, no bar.
    const std::vector<Box> drawn = lines(errors[0]);
    ASSERT_EQ(drawn.size(), 6u);
    for (const Box& cap : drawn)
        EXPECT_NEAR(cap[2] - cap[0], 2.0, 0.01);
}

TEST_F(ErrorBarScript, StackedBarsAndBarsWithDepthGetNone)
{
    run(L"10 20 30", L"ErrorBars(all;y)", L"BarChart(stacked)");
    EXPECT_TRUE(indicesOf(zkLayer_OLD::kSeriesErrorBars).empty());
}

} // namespace
