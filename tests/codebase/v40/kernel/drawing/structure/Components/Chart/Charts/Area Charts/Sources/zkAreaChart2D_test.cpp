// The area chart at x values: the polygon through the items or down to a base line along
// an axis, its outlines and its layers.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkAreaChart2D.h"

#include "zkLineShape_OLD.h"

#include "zkChart.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Points = std::vector<std::pair<float, float>>;

struct AreaChart2D : ::testing::Test, zkSeriesChartFixture<zkAreaChart2D> {
    // x 0..10 over 0..400 (40 points a unit), y 0..100 over 300..0 (3 points a unit up).
    void made(const std::vector<std::wstring>& series, const std::vector<std::wstring>& statement = {},
              const std::vector<std::wstring>& options = {})
    {
        make(zkFunction::kAreaChart2D, statement);
        if (!options.empty())
            chart->assignOptions(zkDataTest::statement(settings, zkFunction::kAreaChartOptions, options).get());
        ASSERT_TRUE(give(series)) << zkDataTest::errorDetails(data->getError());
        scale(0, 10, 0, 100);
    }

    Points polygon() const
    {
        Points p;
        for (std::size_t k = 0; k < chart->getXDC().size(); ++k)
            p.push_back({chart->getXDC()[k], chart->getYDC()[k]});
        return p;
    }

    zkPathPoints path(long type, long s = 0) const
    {
        const zkLayer_OLD* l = layer(type, s);
        return l ? zkPointsOf(l->getShape(0)) : zkPathPoints();
    }
};

TEST_F(AreaChart2D, TheStatementAndItsOptions)
{
    made({L"1 2", L"10 20"}, {L"127", L"2"}, {L"1", L"25", L"0"});
    EXPECT_TRUE(chart->getHasShadow() && chart->getHasLabel() && chart->getHasSymbol());
    EXPECT_FALSE(chart->getIsHorizontal() || chart->getIsStacked() || chart->getIsProportional() ||
                 chart->getIsOval());
    EXPECT_EQ(chart->getID(), zkChart::kAreaChart2D);
    EXPECT_EQ(chart->getFillAreaToAxis(), zkAreaChart2D::kFillAreaToYAxis);
    EXPECT_EQ(chart->getDefaultLegendMarkerType(), 3);
    EXPECT_TRUE(chart->getUseLineStyles());
    EXPECT_DOUBLE_EQ(chart->getReferenceValue(), 25.0);
    EXPECT_TRUE(chart->getDoSplitStackedValues()) << "the split has no meaning here";
}

// Down to the x axis: from the first extreme to the base, along it, up to the second
// extreme and back along the run of items between them that spans more positions.
TEST_F(AreaChart2D, ThePolygonToTheXAxisRunsDownAlongTheBaseAndBack)
{
    struct Case {
        std::wstring name, xs, ys;
        Points expected;
    } const cases[] = {
        // Increasing x, all values above the reference 0: the base is the axis' bottom.
        {L"increasing", L"1 2 3 4", L"20 40 30 50",
         {{40, 240}, {40, 300}, {160, 300}, {160, 150}, {120, 210}, {80, 180}, {40, 240}}},
        // The reference 0 lies among the values: the base runs at 0.
        {L"crossing", L"1 2 3", L"-10 20 10",
         {{40, 330}, {40, 300}, {120, 300}, {120, 270}, {80, 240}, {40, 330}}},
        // One x for all items: the first is both extremes; the rest follow forwards.
        {L"one x", L"2 2 2", L"10 20 30",
         {{80, 270}, {80, 300}, {80, 300}, {80, 270}, {80, 240}, {80, 210}, {80, 270}}},
        // x runs out and back: the run from the larger extreme forward, wrapping round.
        {L"loop", L"1 4 3 2", L"10 20 30 40",
         {{40, 270}, {40, 300}, {160, 300}, {160, 240}, {120, 210}, {80, 180}, {40, 270}}},
        {L"one item", L"null 2 3", L"10 20 null", {{80, 240}, {80, 300}, {80, 300}, {80, 240}}},
    };
    for (const Case& c : cases) {
        made({c.xs, c.ys}, {L"0", L"1"});
        chart->setUpSeriesPolygon(0, true);
        EXPECT_EQ(polygon(), c.expected) << c.name;
    }
}

TEST_F(AreaChart2D, ThePolygonToTheYAxisSwapsTheRoles)
{
    made({L"2 4 6", L"10 20 30"}, {L"0", L"2"});
    chart->setUpSeriesPolygon(0, true);
    // The reference 0 lies left of every x: the base is the x axis' left end.
    EXPECT_EQ(polygon(), (Points{{80, 270}, {0, 270}, {0, 210}, {240, 210}, {160, 240}, {80, 270}}));
    chart->setUpSeriesPolygon(0, false);
    EXPECT_EQ(polygon(), (Points{{80, 270}, {160, 240}, {240, 210}}));
}

TEST_F(AreaChart2D, ABorderWhoseEndsMeetIsClosedWithoutTheRepeatedPoint)
{
    made({L"1 5 3 1", L"10 10 50 10"});
    ASSERT_TRUE(draw()) << error();
    zkPathPoints const border = path(zkLayer_OLD::kSeriesBorders);
    EXPECT_EQ(border.points.size(), 3u);
    EXPECT_NE(std::find(border.verbs.begin(), border.verbs.end(), zkPath2D_OLD::kVerbClose),
              border.verbs.end());
}

// The series line is the series part of the polygon: from the second extreme back to the
// first, without the base. It needs a fill to an axis and the option.
TEST_F(AreaChart2D, TheSeriesLineNeedsAFillToAnAxisAndTheOption)
{
    struct Case {
        std::wstring fill, option;
        std::size_t points;  // 0: no line layer
    } const cases[] = {
        {L"1", L"1", 4},
        {L"0", L"1", 0},
        {L"1", L"0", 0},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        made({L"1 2 3 4", L"20 40 30 50"}, {L"0", c.fill}, {c.option});
        ASSERT_TRUE(draw()) << error();
        EXPECT_EQ(layer(zkLayer_OLD::kSeriesLines, 0) != nullptr, c.points > 0) << c.fill << c.option;
        if (c.points > 0) {
            zkPathPoints const line = path(zkLayer_OLD::kSeriesLines);
            EXPECT_EQ(line.points.size(), c.points);
            EXPECT_FLOAT_EQ(line.points.front().first, 160);
        }
    }
}

TEST_F(AreaChart2D, ASmoothOutlineKeepsItsBaseStraight)
{
    made({L"1 2 3 4", L"20 40 30 50"}, {L"0", L"1"});
    chart->getBorderShape(0)->setType(zkLineShape_OLD::kSmooth);
    ASSERT_TRUE(draw()) << error();
    zkPathPoints const fill = path(zkLayer_OLD::kSeriesFills);
    ASSERT_GE(fill.verbs.size(), 5u);
    EXPECT_EQ(fill.verbs[0], zkPath2D_OLD::kVerbMoveTo);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(fill.verbs[k], zkPath2D_OLD::kVerbLineTo) << k;
    EXPECT_EQ(fill.verbs[4], zkPath2D_OLD::kVerbCubicTo);
}

// Shadows first; the fills cut at the plot bounds, everything else at the widened clip.
TEST_F(AreaChart2D, FillsAreCutAtThePlotBoundsAndTheRestAtTheWidenedClip)
{
    made({L"1 2", L"10 20", L"1 2", L"30 40"}, {L"5", L"1"}, {L"1"});
    ASSERT_TRUE(draw()) << error();
    using L = zkLayer_OLD;
    std::vector<std::pair<long, long>> expected;
    for (long type : {L::kSeriesFillShadows, L::kSeriesBorderShadows, L::kSeriesLineShadows,
                      L::kSeriesSymbolShadows, L::kSeriesFills, L::kSeriesBorders, L::kSeriesLines,
                      L::kSeriesSymbols})
        for (long s : {1, 0})
            expected.push_back({type, s});
    EXPECT_EQ(order(), expected);
    float fill[4], border[4];
    layer(L::kSeriesFills, 0)->getClipRect(fill);
    layer(L::kSeriesBorders, 0)->getClipRect(border);
    EXPECT_EQ(std::vector<float>(fill, fill + 4), (std::vector<float>{0, 0, 400, 300}));
    EXPECT_LT(border[0], fill[0]);
}

} // namespace
