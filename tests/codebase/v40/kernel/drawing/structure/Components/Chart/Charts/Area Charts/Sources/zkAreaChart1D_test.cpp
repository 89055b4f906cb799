// The area chart over categories: its statement and options, the stack rows, the polygon
// of a series, its outlines and the order of its layers.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkAreaChart1D.h"

#include "zkAlignment.h"
#include "zkLineShape_OLD.h"
#include "zkTexturePaint_OLD.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct AreaChart1D : ::testing::Test, zkSeriesChartFixture<zkAreaChart1D> {
    // Items at categories 1, 2, ... on an x axis of 0..5 (80 points a category); values
    // -50..50 over the height, 3 points a unit upwards: v lies at 150 - 3v.
    void made(const std::vector<std::wstring>& series, const std::vector<std::wstring>& statement = {},
              const std::vector<std::wstring>& options = {})
    {
        make(zkFunction::kAreaChart1D, statement);
        if (!options.empty())
            chart->assignOptions(zkDataTest::statement(settings, zkFunction::kAreaChartOptions, options).get());
        ASSERT_TRUE(give(series)) << zkDataTest::errorDetails(data->getError());
        scale(0, 5, -50, 50);
    }

    // Entry (row, item) of a stack row vector.
    float at(const std::vector<float>& rows, long row, long item) const
    {
        return rows[static_cast<std::size_t>(row * chart->getMaxNumOfItems() + item)];
    }

    static float dc(double v) { return static_cast<float>(150.0 - 3.0 * v); }
};

TEST_F(AreaChart1D, TheStatementSetsAppearanceAndTheOptionsTheirDefaults)
{
    make(zkFunction::kAreaChart1D, {L"127", L"1"});
    EXPECT_TRUE(chart->getIsStacked() && chart->getIsProportional() && chart->getIsHorizontal());
    EXPECT_FALSE(chart->getIsOval());
    EXPECT_TRUE(chart->getDoShiftIntervalValues());
    EXPECT_EQ(chart->getDefaultLegendMarkerType(), 3);
    EXPECT_EQ(chart->getDefaultLabelLocation(), zkAlignment::kCenterCenter);
    EXPECT_TRUE(chart->getHasReferenceValue());
    EXPECT_TRUE(chart->getDoSplitStackedValues());

    struct Case {
        std::wstring appearance;
        std::vector<std::wstring> options;
        bool lines;
        double reference;
        bool split;
    } const cases[] = {
        {L"0", {L"", L"", L""}, false, 0.0, true},
        {L"0", {L"1", L"25", L"0"}, true, 25.0, false},
        {L"16", {L"0", L"-5"}, false, -5.0, true},
        // A proportional chart keeps its reference value at 0.
        {L"32", {L"1", L"25", L"1"}, true, 0.0, true},
    };
    for (const Case& c : cases) {
        make(zkFunction::kAreaChart1D, {c.appearance});
        chart->assignOptions(zkDataTest::statement(settings, zkFunction::kAreaChartOptions, c.options).get());
        EXPECT_EQ(chart->getUseLineStyles(), c.lines) << c.appearance;
        EXPECT_DOUBLE_EQ(chart->getReferenceValue(), c.reference) << c.appearance;
        EXPECT_EQ(chart->getDoSplitStackedValues(), c.split) << c.appearance;
    }
}

// Values 5, 3, -2, -1 at one item: positive and negative piles apart, or one pile.
TEST_F(AreaChart1D, StackRowsPilePositiveAndNegativeValuesApartOrTogether)
{
    struct Case {
        std::wstring split;
        std::vector<double> positive;  // rows 0..4 at item 0, in user values
        std::vector<double> negative;
    } const cases[] = {
        {L"1", {0, 5, 8, 8, 8}, {0, 0, 0, -2, -3}},
        {L"0", {0, 5, 8, 6, 5}, {0, 5, 8, 6, 5}},
    };
    for (const Case& c : cases) {
        made({L"5", L"3", L"-2", L"-1"}, {L"16"}, {L"0", L"0", c.split});
        ASSERT_TRUE(draw()) << error();
        for (long r = 0; r < 5; ++r) {
            EXPECT_FLOAT_EQ(at(chart->getPositiveValuesDC(), r, 0), dc(c.positive[r])) << r;
            EXPECT_FLOAT_EQ(at(chart->getNegativeValuesDC(), r, 0), dc(c.negative[r])) << r;
        }
    }
}

// A proportional chart piles the shares of the larger pile: the same values 5, 3, -2, -1
// divided by 8, on a value axis of -1..1 (v at 150 - 150v).
TEST_F(AreaChart1D, ProportionalRowsPileTheSharesOfTheLargerPile)
{
    made({L"5", L"3", L"-2", L"-1"}, {L"32"});
    scale(0, 5, -1, 1);
    ASSERT_TRUE(draw()) << error();
    EXPECT_TRUE(chart->getIsStacked());
    std::vector<double> const positive = {0, 0.625, 1, 1, 1};
    std::vector<double> const negative = {0, 0, 0, -0.25, -0.375};
    for (long r = 0; r < 5; ++r) {
        EXPECT_NEAR(at(chart->getPositiveValuesDC(), r, 0), 150 - 150 * positive[r], 1e-3) << r;
        EXPECT_NEAR(at(chart->getNegativeValuesDC(), r, 0), 150 - 150 * negative[r], 1e-3) << r;
    }
    // Series 2 lies between the reference line and its share -0.25.
    chart->setUpStackedSeriesPolygon(2);
    EXPECT_EQ(chart->getYDC().size(), 2u);
    EXPECT_NEAR(chart->getYDC()[0], 187.5, 1e-3);
    EXPECT_NEAR(chart->getYDC()[1], 150, 1e-3);
}

// A picture that stands for 10 values in a pile is drawn at the length of 10 values on the
// value axis: 30 points here (3 points a unit).
TEST_F(AreaChart1D, AStackedPictureTakesTheLengthOfItsValues)
{
    made({L"10 20", L"5 5"}, {L"16"});
    style(zkFunction::kPictureStyle, {L"1", L"2", L"17", L"10"});
    ASSERT_TRUE(draw()) << error();
    const auto* texture = dynamic_cast<const zkTexturePaint_OLD*>(chart->getFillPaint(0, 0));
    ASSERT_NE(texture, nullptr);
    EXPECT_FLOAT_EQ(texture->getStackValueDC(), 30);
    // A series whose picture names no value keeps none.
    const auto* other = dynamic_cast<const zkTexturePaint_OLD*>(chart->getFillPaint(1, 0));
    EXPECT_TRUE(other == nullptr || !other->hasStackValueDC());
}

// The polygon runs along the values from the first item to the last and back along the
// base; in a stacked chart the base is the edge the series before left.
TEST_F(AreaChart1D, ThePolygonRunsAlongTheValuesAndBackAlongTheBase)
{
    made({L"10 20 30", L"5 -5 5"}, {L"16"});
    ASSERT_TRUE(draw()) << error();
    chart->setUpStackedSeriesPolygon(1);
    EXPECT_EQ(chart->getXDC(), (std::vector<float>{80, 160, 240, 240, 160, 80}));
    // Item 1 of series 1 is negative: it lies between 0 and -5, the others on series 0.
    EXPECT_EQ(chart->getYDC(),
              (std::vector<float>{dc(15), dc(-5), dc(35), dc(30), dc(0), dc(10)}));

    made({L"10 20 30"});
    ASSERT_TRUE(draw()) << error();
    chart->setUpSeriesPolygon(0);
    EXPECT_EQ(chart->getYDC(), (std::vector<float>{dc(10), dc(20), dc(30), dc(0), dc(0), dc(0)}));
}

// A missing value adds nothing to the pile: the series above keeps its base, and the
// series' own band closes at that item instead of reaching for the reference line.
TEST_F(AreaChart1D, AMissingValueCarriesThePileOver)
{
    made({L"5 null 5", L"3 3 3"}, {L"16"});
    ASSERT_TRUE(draw()) << error();
    EXPECT_FLOAT_EQ(at(chart->getPositiveValuesDC(), 1, 1), dc(0));
    EXPECT_FLOAT_EQ(at(chart->getPositiveValuesDC(), 2, 1), dc(3));
    chart->setUpStackedSeriesPolygon(0);
    EXPECT_FLOAT_EQ(chart->getXDC()[1], 160);
    EXPECT_FLOAT_EQ(chart->getYDC()[1], dc(0));
    EXPECT_FLOAT_EQ(chart->getXDC()[4], 160);
    EXPECT_FLOAT_EQ(chart->getYDC()[4], dc(0));

    made({L"5 null 5"});
    ASSERT_TRUE(draw()) << error();
    chart->setUpSeriesPolygon(0);
    EXPECT_EQ(chart->getXDC(), (std::vector<float>{80, 160, 240, 240, 160, 80}));
    EXPECT_FLOAT_EQ(chart->getYDC()[1], dc(0));
}

TEST_F(AreaChart1D, HorizontalChartsLayTheCategoriesAlongY)
{
    make(zkFunction::kAreaChart1D, {L"8"});
    ASSERT_TRUE(give({L"10 20"}));
    scale(-50, 50, 0, 5);
    ASSERT_TRUE(draw()) << error();
    chart->setUpSeriesPolygon(0);
    // Values along x (4 points a unit from 200), categories up y (60 points a category).
    EXPECT_EQ(chart->getXDC(), (std::vector<float>{240, 280, 200, 200}));
    EXPECT_EQ(chart->getYDC(), (std::vector<float>{240, 180, 180, 240}));
}

// The outlines of a series by its border shape: a straight polygon closed, steps along the
// values closed down the base, and nothing of the border for the shape none.
TEST_F(AreaChart1D, OutlinesFollowTheBorderShape)
{
    struct Case {
        short shape;
        bool border;   // a border path with points
        bool closed;   // the fill closes its figure
    } const cases[] = {
        {zkLineShape_OLD::kPoly, true, true},
        {zkLineShape_OLD::kStep, true, true},
        {zkLineShape_OLD::kSmooth, true, true},
        {zkLineShape_OLD::kNone, false, true},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        made({L"10 20 30"});
        chart->getBorderShape(0)->setType(c.shape);
        ASSERT_TRUE(draw()) << error();
        const zkLayer_OLD* fills = layer(zkLayer_OLD::kSeriesFills, 0);
        ASSERT_NE(fills, nullptr) << c.shape;
        zkPathPoints const fill = zkPointsOf(fills->getShape(0));
        bool const closed = std::find(fill.verbs.begin(), fill.verbs.end(),
                                      zkPath2D_OLD::kVerbClose) != fill.verbs.end();
        EXPECT_EQ(closed, c.closed) << c.shape;
        const zkLayer_OLD* borders = layer(zkLayer_OLD::kSeriesBorders, 0);
        bool const border = borders && !zkPointsOf(borders->getShape(0)).points.empty();
        EXPECT_EQ(border, c.border) << c.shape;
    }
}

TEST_F(AreaChart1D, LinesAlongTheValuesComeOnlyWithTheOption)
{
    for (std::wstring const option : {L"0", L"1"}) {
        layers.deleteLayers();
        made({L"10 20 30"}, {}, {option});
        ASSERT_TRUE(draw()) << error();
        const zkLayer_OLD* lines = layer(zkLayer_OLD::kSeriesLines, 0);
        EXPECT_EQ(lines != nullptr, option == L"1");
        if (lines) {
            // The edge only: three points, not closed.
            zkPathPoints const line = zkPointsOf(lines->getShape(0));
            EXPECT_EQ(line.points.size(), 3u);
        }
    }
}

TEST_F(AreaChart1D, EachKindOfLayerComesForAllSeriesBeforeTheNext)
{
    made({L"10 20", L"30 40"}, {L"5"}, {L"1"});
    ASSERT_TRUE(draw()) << error();
    using L = zkLayer_OLD;
    std::vector<std::pair<long, long>> expected;
    for (long type : {L::kSeriesFillShadows, L::kSeriesBorderShadows, L::kSeriesLineShadows,
                      L::kSeriesSymbolShadows, L::kSeriesFills, L::kSeriesBorders, L::kSeriesLines,
                      L::kSeriesSymbols})
        for (long s : {1, 0})
            expected.push_back({type, s});
    EXPECT_EQ(order(), expected);
    EXPECT_EQ(layer(L::kSeriesSymbols, 1)->getNumOfShapes(), 2);
}

} // namespace
