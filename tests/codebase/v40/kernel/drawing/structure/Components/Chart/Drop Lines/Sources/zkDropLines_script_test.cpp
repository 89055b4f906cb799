// Whole chart scripts with drop lines: the script reaches the drop-line manager through the
// view and the chart, the bar chart adds the drop-line layers, and the lines reach a device.
#include "../../zkChartScriptSupport.h"
#include "zkStroke_OLD.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Segment = std::array<float, 4>;

// run() draws a whole chart; the other methods read back its layers and the calls each layer made
// to the device.
struct DropLineScript : zkChartScript {
    // A bar chart with the given data and drop-line statements.
    void run(const std::wstring& data, const std::wstring& statements)
    {
        // A failed assertion leaves run() only, so the test that called it still goes on to its
        // own checks.
        runChart(data, statements);
        ASSERT_FALSE(drawing->isError()) << message();
    }
    std::vector<long> dropLineLayers() const { return indicesOf(zkLayer_OLD::kSeriesDropLines); }

    // Each segment is {x, y, x2, y2} from start to end, in drawing order. Tests rely on both,
    // since the direction of a line and its place in the list carry meaning.
    std::vector<Segment> lines(long layer) const
    {
        std::vector<Segment> found;
        for (const auto& call : draw(layer, "drawLine2D"))
            found.push_back({call.x, call.y, call.x2, call.y2});
        return found;
    }
    // The bars of the first bar layer, as fill bounds.
    std::vector<std::array<float, 4>> bars() const
    {
        // A bar may be filled as a path or as a polygon, so both calls are collected. In the
        // bounds, [0] and [2] are the left and right sides, [1] is the value end and [3] the end
        // on the X axis.
        std::vector<std::array<float, 4>> found;
        for (const auto& call : draw(indicesOf(zkLayer_OLD::kSeriesBars).at(0), "fillPath2D"))
            found.push_back(call.bounds);
        for (const auto& call : draw(indicesOf(zkLayer_OLD::kSeriesBars).at(0), "fillPolygon2D"))
            found.push_back(call.bounds);
        return found;
    }
};

TEST_F(DropLineScript, LinesRunFromEveryBarTopDownToTheXAxis)
{
    run(L"12 56 34", L"DropLineStyle(all;x)");
    const std::vector<long> found = dropLineLayers();
    ASSERT_EQ(found.size(), 1u);
    // After the axes, before the bars: the bars cover the lines.
    EXPECT_LT(indicesOf(zkLayer_OLD::kAxis).back(), found[0]);
    EXPECT_LT(found[0], indicesOf(zkLayer_OLD::kSeriesBars).at(0));
    // The sub-type of a drop-line layer is its series, counted from 1.
    EXPECT_EQ(layers()->getSubTypeID(found[0]), 1);
    EXPECT_EQ(layers()->getObjectIndex(found[0]), 1) << "the chart's layer";

    const std::vector<Segment> drawn = lines(found[0]);
    const auto tops = bars();
    ASSERT_EQ(drawn.size(), 3u);
    ASSERT_EQ(tops.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Segment& s = drawn[k];
        EXPECT_FLOAT_EQ(s[0], s[2]) << "vertical";
        // The line must lie strictly between the sides of its bar; its exact place within the
        // width is left open.
        EXPECT_GT(s[0], tops[k][0]);
        EXPECT_LT(s[0], tops[k][2]);
        EXPECT_NEAR(s[1], tops[k][1], 0.01) << "from the value";
        EXPECT_NEAR(s[3], tops[k][3], 0.01) << "to the X axis the bar stands on";
    }
    const auto calls = draw(found[0], "drawLine2D");
    ASSERT_NE(calls[0].stroke, nullptr);
    EXPECT_FLOAT_EQ(calls[0].stroke->getLineWidth(), 1.0f);
}

TEST_F(DropLineScript, LinesToTheYAxisRunLeftToThePlotEdge)
{
    run(L"12 56 34", L"DropLineStyle(all;y)");
    const std::vector<long> found = dropLineLayers();
    ASSERT_EQ(found.size(), 1u);
    const std::vector<Segment> drawn = lines(found[0]);
    ASSERT_EQ(drawn.size(), 3u);
    for (const Segment& s : drawn) {
        EXPECT_FLOAT_EQ(s[1], s[3]) << "horizontal";
        // The first line serves as the measure for the others: a shared end x means a common
        // vertical edge, and the next check puts that edge to the left of each start.
        EXPECT_FLOAT_EQ(s[2], drawn[0][2]) << "all end on the Y axis";
        EXPECT_LT(s[2], s[0]);
    }
}

TEST_F(DropLineScript, TheAllSeriesItemDrawsEverySeriesFromTheLastToTheFirst)
{
    run(L"12 56 34;20 30 40", L"DropLineStyle(all;x)");
    const std::vector<long> found = dropLineLayers();
    ASSERT_EQ(found.size(), 2u);
    // One layer per series, with series 2 ahead of series 1.
    EXPECT_EQ(layers()->getSubTypeID(found[0]), 2);
    EXPECT_EQ(layers()->getSubTypeID(found[1]), 1);
}

// "DropLineStyle(all;x)" then "DropLineStyle(1;all;1;blue;gray)".
TEST_F(DropLineScript, OnceASeriesIsNamedOnlyItsOwnLinesAreDrawn)
{
    run(L"12 56 34;20 30 40", L"DropLineStyle(all;x)\nDropLineStyle(1;all;1;blue;gray)");
    const std::vector<long> found = dropLineLayers();
    // The all-series item still exists but no longer draws; if it did, series 2 would bring a
    // layer too. The X lines come in the first layer and the Y lines in the second.
    ASSERT_EQ(found.size(), 2u) << "X and Y lines of series 1";
    for (long i : found)
        EXPECT_EQ(layers()->getSubTypeID(i), 1);
    const std::vector<Segment> toX = lines(found[0]);
    const std::vector<Segment> toY = lines(found[1]);
    ASSERT_EQ(toX.size(), 3u);
    ASSERT_EQ(toY.size(), 3u);
    EXPECT_FLOAT_EQ(toX[0][0], toX[0][2]);
    EXPECT_FLOAT_EQ(toY[0][1], toY[0][3]);
}

TEST_F(DropLineScript, ASeriesTheChartDoesNotHaveDrawsNothing)
{
    run(L"12 56 34", L"DropLineStyle(5;x)");
    EXPECT_TRUE(dropLineLayers().empty());
    // An axis that is neither x nor y switches on no line, and it is no error either, since run()
    // would fail on one.
    run(L"12 56 34", L"DropLineStyle(all;z)");
    EXPECT_TRUE(dropLineLayers().empty());
}

TEST_F(DropLineScript, LinesRadiateFromAReferencePointDrawnAsABullet)
{
    // The empty first argument addresses all series; the point is at 0, 0 in chart coordinates.
    run(L"12 56 34", L"DropLineReferencePoint(;0;0)");
    const std::vector<long> found = dropLineLayers();
    ASSERT_EQ(found.size(), 1u);
    const std::vector<Segment> drawn = lines(found[0]);
    ASSERT_EQ(drawn.size(), 3u);
    const auto symbols = draw(found[0], "drawSymbol");
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_FLOAT_EQ(symbols[0].size, 9.0f);
    const auto tops = bars();
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // These lines start at the reference point and end at the data, whereas lines to an axis
        // start at the data.
        EXPECT_FLOAT_EQ(drawn[k][0], symbols[0].x) << "from the point";
        EXPECT_FLOAT_EQ(drawn[k][1], symbols[0].y);
        EXPECT_NEAR(drawn[k][3], tops[k][1], 0.01) << "to the data point";
    }
    EXPECT_NEAR(symbols[0].y, tops[0][3], 0.01) << "y 0 lies on the X axis";
}

TEST_F(DropLineScript, APointHidesALineGivenBeforeIt)
{
    // Both statements go to the all-series item, which then holds a line and a point; the point is
    // the one drawn, whatever was given first.
    run(L"12 56 34", L"DropLineReferenceLine(;0;0;4;40)\nDropLineReferencePoint(;0;0)");
    const std::vector<long> found = dropLineLayers();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(draw(found[0], "drawSymbol").size(), 1u);
}

TEST_F(DropLineScript, LinesRunVerticallyToAReferenceLineOrItsExtension)
{
    run(L"12 56 34", L"DropLineReferenceLine(1;0;0;4;40;;red)");
    const std::vector<long> found = dropLineLayers();
    ASSERT_EQ(found.size(), 1u);
    const std::vector<Segment> drawn = lines(found[0]);
    ASSERT_EQ(drawn.size(), 4u) << "three drop lines, then the reference line";
    // The reference line is drawn last, so it follows the three drop lines at index 3.
    const Segment& ab = drawn[3];
    const auto tops = bars();
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Segment& s = drawn[k];
        EXPECT_FLOAT_EQ(s[0], s[2]) << "vertical";
        EXPECT_NEAR(s[1], tops[k][1], 0.01);
        // The end lies on the line through A and B.
        const double cross =
            (ab[2] - ab[0]) * (s[3] - ab[1]) - (ab[3] - ab[1]) * (s[2] - ab[0]);
        // The cross product divided by the length of AB is the distance of the end from the line
        // through A and B, so the tolerance does not depend on how long AB is. For A (0, 0), B (3,
        // 4) and an end at (3, 5), cross is 3 * 5 - 4 * 3 = 3 and the distance 3 / 5 = 0.6, which
        // would fail.
        EXPECT_NEAR(cross / std::hypot(ab[2] - ab[0], ab[3] - ab[1]), 0.0, 0.01);
    }
}

TEST_F(DropLineScript, AVerticalReferenceLineMeetsNoDropLine)
{
    // A and B share x 2, so the reference line is parallel to the vertical drop lines and gives
    // them no single point to end on.
    run(L"12 56 34", L"DropLineReferenceLine(1;2;0;2;40)");
    const std::vector<long> found = dropLineLayers();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(lines(found[0]).size(), 1u) << "only the reference line";
}

TEST_F(DropLineScript, ReferenceSeriesAreJoinedItemByItem)
{
    // Series 2 to series 1, to itself (nothing), to a series the chart lacks (nothing) and 0.
    run(L"12 56 34;20 30 40", L"DropLineReferenceSeries(2;1;2;7;0)");
    const std::vector<long> found = dropLineLayers();
    // Four references make one layer, because the layer belongs to the series that holds the item,
    // here series 2.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(layers()->getSubTypeID(found[0]), 2);
    const std::vector<Segment> drawn = lines(found[0]);
    // Three segments, one per category, all from the reference to series 1; the other three
    // references add none.
    ASSERT_EQ(drawn.size(), 3u);
    const double values[2][3] = {{12, 56, 34}, {20, 30, 40}};
    // Both points of an item share the category: the lines are vertical, and longer for a
    // larger difference.
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(drawn[k][0], drawn[k][2]);
        // Lines start at series 2 and end at series 1, and device y grows downwards, so the larger
        // value has the smaller y. For k 0, 20 > 12 and the start lies above the end; for k 1, 30
        // < 56 and it lies below.
        EXPECT_EQ(drawn[k][1] < drawn[k][3], values[1][k] > values[0][k]) << k;
    }
}

} // namespace
