// The category bar chart: statements, options, set-up order, bar dimensions and rectangles.
#include "zkBarChartTestSupport.h"

#include "zkAlignment.h"
#include "zkBarChartItem.h"
#include "zkBarChartItem2D.h"
#include "zkBarChartItem3D.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkLayerManager.h"
#include "zkChart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::FloatNear;

namespace {

// errorText reads the error of the current chart, so it can be used only after make.
struct BarChart : ::testing::Test, zkBarChartFixture {
    std::wstring errorText() const
    {
        return zkDataTest::errorDetails(chart->getError());
    }
};

// Pins the defaults that apply when every argument is left out; several tests below build on them.
// The category gap of 100 percent is one full bar width, and the series gap of 0 lets the bars of
// a category touch.
TEST_F(BarChart, AStatementWithoutArgumentsGivesAFlatSideBySideChart)
{
    make();
    EXPECT_EQ(chart->getID(), 9);
    EXPECT_EQ(chart->getChartID(), 9);
    EXPECT_FALSE(chart->getIsStacked());
    EXPECT_FALSE(chart->getIsHorizontal());
    EXPECT_FLOAT_EQ(chart->getCategoryGapPercent(), 100);
    EXPECT_FLOAT_EQ(chart->getSeriesGapPercent(), 0);
    EXPECT_FLOAT_EQ(chart->getDepthPercent(), 0);
    EXPECT_EQ(chart->getBarShape(), 1);
    EXPECT_TRUE(chart->getUseRelativeDepth());
    EXPECT_DOUBLE_EQ(chart->getReferenceValue(), 0.0);
    EXPECT_TRUE(chart->getHasReferenceValue());
    EXPECT_EQ(chart->getDefaultLabelLocation(), zkAlignment::kBarSmartOut);
    EXPECT_EQ(chart->getNumOfIntervalAxes(), 1);
    EXPECT_TRUE(chart->getDoShiftIntervalValues());
    // The default depth of 0 means a flat chart, which gets two-dimensional items in its set-up.
    EXPECT_FALSE(chart->hasDepth());
    EXPECT_FALSE(chart->isError());
}

TEST_F(BarChart, AppearanceKeywordsChooseTheKind)
{
    // Proportional (32) implies stacked. A series gap of -100 percent moves each following bar
    // back by its whole width, which puts the sections of a category in the same place. Labels
    // then default to the centre of the section rather than to the smart outside position. Only
    // the symbol bit 4 changes the type of the legend markers.
    struct Case {
        short appearance;
        bool stacked;
        bool proportional;
        float seriesGap;
        short labelLocation;
        short legendMarkers;
    } const cases[] = {
        {16, true, false, -100, zkAlignment::kBarCenter, 1},
        {32, true, true, -100, zkAlignment::kBarCenter, 1},
        {4, false, false, 0, zkAlignment::kBarSmartOut, 3},
        {64, false, false, 0, zkAlignment::kBarSmartOut, 1},
    };
    for (const Case& c : cases) {
        make(c.appearance);
        EXPECT_EQ(chart->getIsStacked(), c.stacked) << c.appearance;
        EXPECT_EQ(chart->getIsProportional(), c.proportional) << c.appearance;
        EXPECT_FALSE(chart->getIsOval()) << c.appearance;
        EXPECT_FLOAT_EQ(chart->getSeriesGapPercent(), c.seriesGap) << c.appearance;
        EXPECT_EQ(chart->getDefaultLabelLocation(), c.labelLocation) << c.appearance;
        EXPECT_EQ(chart->getDefaultLegendMarkerType(), c.legendMarkers) << c.appearance;
    }
}

// Both statements pass the same 20 as fourth argument; the sixth decides how it is read. addVoid
// holds the place of an omitted argument, so that the later ones keep their positions.
TEST_F(BarChart, TheDepthArgumentIsReadAsPercentOnlyWithRelativeDepth)
{
    const float depth[1] = {20};
    {
        zkAssign statement(&settings, zkFunction::kBarChart1D);
        statement.addVoid();
        statement.addFloat(50);
        statement.addVoid();
        statement.addFloatArray(1, depth);
        make(statement);
        // The sixth argument is absent, so relative depth stays on and the 20 becomes a
        // percentage.
        EXPECT_FLOAT_EQ(chart->getCategoryGapPercent(), 50);
        EXPECT_FLOAT_EQ(chart->getDepthPercent(), 20);
        EXPECT_TRUE(chart->getUseRelativeDepth());
    }
    {
        zkAssign statement(&settings, zkFunction::kBarChart1D);
        statement.addVoid();
        statement.addFloat(50);
        statement.addVoid();
        statement.addFloatArray(1, depth);
        statement.addShort(2);
        statement.addShort(0);
        make(statement);
        // With relative depth switched off, the percentage stays 0 and the 20 is used directly as
        // the depth in x and in y.
        EXPECT_FLOAT_EQ(chart->getDepthPercent(), 0);
        EXPECT_FALSE(chart->getUseRelativeDepth());
        EXPECT_EQ(chart->getBarShape(), 2);
        EXPECT_FLOAT_EQ(chart->getXDepth(), 20);
        EXPECT_FLOAT_EQ(chart->getYDepth(), 20);
    }
}

TEST_F(BarChart, OptionsSetFlagsAndTheReferenceValue)
{
    // The arguments are, in order, the connecting lines, the reference value, the split colours
    // and the whole-number bar width. The lambda hands over ownership, and the temporary statement
    // lives until the end of the line that calls assignOptions.
    auto options = [this](bool all) {
        auto a = std::make_unique<zkAssign>(&settings, zkFunction::kBarChartOptions);
        if (all) {
            a->addShort(1);
            a->addDouble(10);
            a->addShort(1);
            a->addShort(1);
        }
        return a;
    };
    make();
    chart->assignOptions(options(true).get());
    EXPECT_TRUE(chart->getShowConnectingLines());
    EXPECT_TRUE(chart->getDoSplitColors());
    EXPECT_TRUE(chart->getDoForceIntegerBarWidth());
    EXPECT_DOUBLE_EQ(chart->getReferenceValue(), 10);
    // A second statement without arguments resets them all.
    chart->assignOptions(options(false).get());
    // Omitted options go back to their defaults rather than keeping what the first statement set.
    EXPECT_FALSE(chart->getShowConnectingLines());
    EXPECT_FALSE(chart->getDoSplitColors());
    EXPECT_FALSE(chart->getDoForceIntegerBarWidth());
    EXPECT_DOUBLE_EQ(chart->getReferenceValue(), 0);
    // Proportional stacks keep their reference value 0.
    make(32);
    // The same statement still switches the lines on, so only its reference value of 10 is passed
    // over.
    chart->assignOptions(options(true).get());
    EXPECT_TRUE(chart->getShowConnectingLines());
    EXPECT_DOUBLE_EQ(chart->getReferenceValue(), 0);
    // Another statement is ignored.
    zkAssign other(&settings, zkFunction::kChartData);
    // Read as bar chart options, this leading 1 would switch the connecting lines on. That the
    // flag stays off shows that the function index of the statement is checked.
    other.addShort(1);
    make();
    chart->assignOptions(&other);
    EXPECT_FALSE(chart->getShowConnectingLines());
}

// The extent of the category axis sets the width, not the number of items: the second case spreads
// the same four items over an axis of five categories. Each category holds two bars and a gap of
// one bar width, which gives 400 / (4 * 3) = 33.3 and 400 / (5 * 3) = 26.7.
TEST_F(BarChart, BarWidthAndGapsComeFromTheCategoryAxis)
{
    struct Case {
        double categories; // extent of the interval scaling
        float width, offsetOfSeries1Item2;
    } const cases[] = {{4, 400.0f / 12, 250.0f}, {5, 0.8f * 400.0f / 12, 0.8f * 250.0f}};
    for (const Case& c : cases) {
        make();
        ASSERT_TRUE(give({L"10 20 30 40", L"5 15 25 35"}, c.categories));
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << errorText();
        EXPECT_NEAR(chart->getBarWidthDC(), c.width, 1e-3);
        EXPECT_NEAR(chart->getCategoryGapDC(), c.width, 1e-3);
        EXPECT_FLOAT_EQ(chart->getSeriesGapDC(), 0);
        // The offset is the start of the category, half a gap and the bars before it. With four
        // categories that is 2 * 100 + 16.7 + 33.3 = 250, with five 2 * 80 + 13.3 + 26.7 = 200.
        EXPECT_NEAR(chart->getIntervalOffsetDC(1, 2), c.offsetOfSeries1Item2, 1e-3);
    }
}

TEST_F(BarChart, StackedBarsOfOneCategoryShareTheirPlace)
{
    make(16);
    ASSERT_TRUE(give({L"1 2 3 4", L"1 2 3 4", L"1 2 3 4"}, 4));
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << errorText();
    // Three series count as a single bar in the width: a category of 100 holds one bar and one
    // gap, 50 each. Half the gap is the 25 in the offsets, which do not depend on the series s.
    EXPECT_NEAR(chart->getBarWidthDC(), 50, 1e-4);
    for (long s = 0; s < 3; ++s)
        for (long i = 0; i < 4; ++i)
            EXPECT_NEAR(chart->getIntervalOffsetDC(s, i), 100.0f * i + 25, 1e-3) << s << i;
}

TEST_F(BarChart, RelativeDepthFollowsTheBarWidth)
{
    const float depth[1] = {20};
    zkAssign statement(&settings, zkFunction::kBarChart1D);
    statement.addShort(16);
    statement.addVoid();
    statement.addVoid();
    statement.addFloatArray(1, depth);
    make(statement);
    ASSERT_TRUE(give({L"1 2 3 4"}, 4));
    const float plot[4] = {0, 0, 400, 300};
    // The relative depth is worked out before setUp, and it computes the bar width for that
    // purpose, so the scalings and the data must already be there. 20 percent of the width 50 is
    // 10, and split evenly over the two directions this gives 10 / sqrt(2) = 7.071 in x and in y.
    chart->setUpRelativeDepth(plot);
    EXPECT_NEAR(chart->getBarWidthDC(), 50, 1e-4);
    EXPECT_NEAR(chart->getXDepth(), 7.071f, 1e-3);
    EXPECT_NEAR(chart->getYDepth(), 7.071f, 1e-3);
    EXPECT_TRUE(chart->hasDepth());
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << errorText();
    // Once the chart has a depth, setUp creates three-dimensional items.
    EXPECT_NE(dynamic_cast<zkBarChartItem3D*>(chart->getBarItems()[0]), nullptr);
}

// No data is given, so the bar dimensions cannot be computed. The error details name the method
// and the place in it, and setUp stops before it creates any items.
TEST_F(BarChart, NoItemsIsADivisionByZero)
{
    make();
    chart->setUp();
    ASSERT_TRUE(chart->isError());
    EXPECT_EQ(chart->getError()->getErrorCode(), zkError::kDivisionByZero);
    EXPECT_THAT(errorText(), testing::HasSubstr(L"zkBarChart1D/setUpBarDimensions/1"));
    EXPECT_TRUE(chart->getBarItems().empty());
}

TEST_F(BarChart, SideBySideBarsGrowFromTheReferenceLine)
{
    make();
    ASSERT_TRUE(give({L"50 -20 0 null"}, 4));
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << errorText();
    // Width 50, half a gap of 25 before the first bar; y: 0 at 300, 100 at 0.
    EXPECT_THAT(rect(0, 0), ElementsAre(FloatNear(25, 1e-3), FloatNear(150, 1e-3),
                                        FloatNear(75, 1e-3), FloatNear(300, 1e-3)));
    // The -20 hangs from the reference line at 300 down to 360, beyond the plot's lower edge; the
    // rectangle is not cut off there. Top remains the smaller number, so for a negative value it
    // is the edge at the base.
    EXPECT_THAT(rect(0, 1), ElementsAre(FloatNear(125, 1e-3), FloatNear(300, 1e-3),
                                        FloatNear(175, 1e-3), FloatNear(360, 1e-3)));
    // A value on the reference line makes a bar of no height; a missing one makes none.
    EXPECT_THAT(rect(0, 2), ElementsAre(FloatNear(225, 1e-3), FloatNear(300, 1e-3),
                                        FloatNear(275, 1e-3), FloatNear(300, 1e-3)));
    EXPECT_NE(chart->getBarItems()[2], nullptr);
    EXPECT_THAT(rect(0, 3), ElementsAre(0, 0, 0, 0));
    // The list keeps a null entry for a missing value, so positions still match the data. Code
    // that walks through the items has to check for it.
    EXPECT_EQ(chart->getBarItems()[3], nullptr);
    EXPECT_EQ(chart->getBarItems()[0]->getBarDirection(), zkAlignment::kBarDirectionTop);
    EXPECT_EQ(chart->getBarItems()[1]->getBarDirection(), zkAlignment::kBarDirectionBottom);
    EXPECT_NE(dynamic_cast<zkBarChartItem2D*>(chart->getBarItems()[0]), nullptr);
    // An item exists for the value on the reference line, yet it does not count as a valid bar
    // value. The two conditions are therefore not interchangeable.
    EXPECT_FALSE(chart->isValidBarValue(0, 2));
    EXPECT_TRUE(chart->isValidBarValue(0, 1));
}

// Reversing an axis swaps sides, but the edges stay sorted, with left below right and top below
// bottom. The direction therefore has to be kept separately, as the rectangle alone does not tell
// which edge is the value end.
TEST_F(BarChart, ReversedScalingsTurnRectanglesAndDirections)
{
    struct Case {
        // The flags are those of the x and y scalings, whichever of them carries the values. For
        // horizontal bars a category takes 300 / 2 = 150, so the bar is 75 wide with half a gap of
        // 37.5. The value 50 covers 200 of the 400 along x; with x reversed it runs from 400 back
        // to 200.
        bool horizontal, reverseX, reverseY;
        std::vector<float> positive, negative; // item 0 (value 50), item 1 (value -20)
        short up, down;
    } const cases[] = {
        // Vertical, 200 per category (width 100, half gap 50); the script reversed the y
        // axis, so values grow downwards.
        {false, false, false, {50, 0, 150, 150}, {250, -60, 350, 0},
         zkAlignment::kBarDirectionBottom, zkAlignment::kBarDirectionTop},
        // Vertical with the categories reversed: the first category at the right.
        {false, true, true, {250, 150, 350, 300}, {50, 300, 150, 360},
         zkAlignment::kBarDirectionTop, zkAlignment::kBarDirectionBottom},
        // Horizontal: categories down the y axis (150 per category), values along x.
        {true, false, false, {0, 37.5f, 200, 112.5f}, {-80, 187.5f, 0, 262.5f},
         zkAlignment::kBarDirectionRight, zkAlignment::kBarDirectionLeft},
        {true, true, true, {200, 187.5f, 400, 262.5f}, {400, 37.5f, 480, 112.5f},
         zkAlignment::kBarDirectionLeft, zkAlignment::kBarDirectionRight},
    };
    for (const Case& c : cases) {
        make(0, {}, c.horizontal);
        ASSERT_TRUE(give({L"50 -20"}, 2, c.reverseX, c.reverseY));
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << errorText();
        std::string const label = std::to_string(c.horizontal) + std::to_string(c.reverseX) +
                                  std::to_string(c.reverseY);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(rect(0, 0)[k], c.positive[k], 1e-3) << label << " edge " << k;
            EXPECT_NEAR(rect(0, 1)[k], c.negative[k], 1e-3) << label << " edge " << k;
        }
        // The direction is asked from the chart by series and item here, not from the bar item.
        EXPECT_EQ(chart->getBarDirection(0, 0), c.up) << label;
        EXPECT_EQ(chart->getBarDirection(0, 1), c.down) << label;
    }
}

// Positive and negative sections are added up separately, and a missing value leaves both sums as
// they were. The third series therefore rests on the first in both categories.
TEST_F(BarChart, StackedSectionsContinueOnTheirOwnSide)
{
    make(16);
    ASSERT_TRUE(give({L"5 4", L"null -2", L"3 6"}, 2));
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << errorText();
    // y: 3 per unit from 300. Item 0: 5 then (missing) then 3 on top of the 5.
    EXPECT_NEAR(rect(0, 0)[1], 285, 1e-3);
    EXPECT_NEAR(rect(0, 0)[3], 300, 1e-3);
    EXPECT_THAT(rect(1, 0), ElementsAre(0, 0, 0, 0));
    // The 3 covers 9 units of y above the 285 where the 5 ended, up to 276.
    EXPECT_NEAR(rect(2, 0)[1], 276, 1e-3);
    EXPECT_NEAR(rect(2, 0)[3], 285, 1e-3);
    // Item 1: 4 up, -2 down from the reference line, then 6 on top of the 4.
    EXPECT_NEAR(rect(0, 1)[1], 288, 1e-3);
    EXPECT_NEAR(rect(1, 1)[1], 300, 1e-3);
    EXPECT_NEAR(rect(1, 1)[3], 306, 1e-3);
    // The 6 starts at 288, the end of the 4, and rises by 18 to 270; the -2 in between has no
    // influence on it.
    EXPECT_NEAR(rect(2, 1)[1], 270, 1e-3);
    EXPECT_NEAR(rect(2, 1)[3], 288, 1e-3);
    // Items are stored series by series, so series 1, item 1 with two items per series is at 1 * 2
    // + 1 = 3.
    EXPECT_EQ(chart->getBarItems()[1 * 2 + 1]->getBarDirection(), zkAlignment::kBarDirectionBottom);
}

// A copy made before the set-up is the same chart: kind, appearance, depth and managers,
// so its own set-up gives the same bars and the same layers.
TEST_F(BarChart, ACopySetsUpAndDrawsTheSameBarsAsTheOriginal)
{
    const float depth[1] = {12};
    zkAssign statement(&settings, zkFunction::kBarChart1D);
    statement.addShort(16); // stacked
    statement.addVoid();
    statement.addVoid();
    statement.addFloatArray(1, depth);
    statement.addShort(1);
    statement.addShort(0); // the depth in points
    make(statement);
    // The cast to the base class selects the constructor that copies a zkBarChart1D. The test then
    // gives the copy the scalings of the original, so that both map values alike.
    zkScaledBarChart copy(static_cast<const zkBarChart1D*>(chart.get()));
    copy.xScaling = &x;
    copy.yScaling = &y;
    EXPECT_EQ(copy.getChartID(), zkChart::kBarChart1D);
    EXPECT_EQ(copy.getNumOfIntervalAxes(), 1);
    EXPECT_TRUE(copy.getIsStacked());
    // The depth of 12 and the way it is read have to be copied together: taken as a percentage,
    // the same number would give another depth.
    EXPECT_FLOAT_EQ(copy.getXDepth(), 12);
    EXPECT_FALSE(copy.getUseRelativeDepth());

    // The data arrives after the copy was made and is given only once. The copy can still set
    // itself up from it because it refers to the same managers as the original.
    ASSERT_TRUE(give({L"10 20 30", L"5 -6 7"}, 3));
    // The chart frame hands both the plot it computed.
    copy.setPlotBounds(chart->getPlotBounds());
    zkLayerManager originalLayers(&settings);
    zkLayerManager copyLayers(&settings);
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << errorText();
    chart->setUpLayers(&originalLayers);
    copy.setUp();
    ASSERT_FALSE(copy.isError()) << zkDataTest::errorDetails(copy.getError());
    copy.setUpLayers(&copyLayers);
    ASSERT_FALSE(copy.isError()) << zkDataTest::errorDetails(copy.getError());

    // Two series of three items make six rectangles. Without this check, two empty lists would
    // compare as equal below; the test for at least one layer serves the same purpose.
    ASSERT_EQ(copy.getBarLeftDC().size(), 6u);
    EXPECT_EQ(copy.getBarLeftDC(), chart->getBarLeftDC());
    EXPECT_EQ(copy.getBarTopDC(), chart->getBarTopDC());
    EXPECT_EQ(copy.getBarRightDC(), chart->getBarRightDC());
    EXPECT_EQ(copy.getBarBottomDC(), chart->getBarBottomDC());
    ASSERT_EQ(copyLayers.getNumOfLayers(), originalLayers.getNumOfLayers());
    ASSERT_GT(copyLayers.getNumOfLayers(), 0);
    for (long k = 0; k < originalLayers.getNumOfLayers(); ++k) {
        EXPECT_EQ(copyLayers.getTypeID(k), originalLayers.getTypeID(k)) << "layer " << k;
        EXPECT_EQ(copyLayers.getLayer(k)->getNumOfShapes(),
                  originalLayers.getLayer(k)->getNumOfShapes())
            << "layer " << k;
    }
}

// Here the copy is made after the set-up. It takes over the computed edges and widths, but the
// list of items starts empty, so code that works on a copy cannot rely on getBarItems before a
// set-up of its own.
TEST_F(BarChart, ACopyHasTheRectanglesButNoItems)
{
    make();
    ASSERT_TRUE(give({L"10 20 30 40"}, 4));
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << errorText();
    zkBarChart1D copy(static_cast<const zkBarChart1D*>(chart.get()));
    EXPECT_EQ(copy.getBarLeftDC(), chart->getBarLeftDC());
    EXPECT_EQ(copy.getBarTopDC(), chart->getBarTopDC());
    EXPECT_FLOAT_EQ(copy.getBarWidthDC(), chart->getBarWidthDC());
    EXPECT_TRUE(copy.getBarItems().empty());
    // A null source is accepted and returns the chart to its empty state, with no rectangles and a
    // bar width of 0.
    copy.set(nullptr);
    EXPECT_TRUE(copy.getBarLeftDC().empty());
    EXPECT_FLOAT_EQ(copy.getBarWidthDC(), 0);
}

} // namespace
