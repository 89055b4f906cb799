// The Gantt chart: its statements and reference value, the slots and rectangles of its periods
// in both orientations and under every axis reversal, whole days, the period order, the bars,
// shadows and labels on their layers.
#include "../../../../../../../../../old/Shapes_OLD/Sources/zkShapeRunTestSupport.h"
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkGanttChart.h"

#include "zkAlignment.h"
#include "zkBarBoxes.h"
#include "zkBarChartItem.h"
#include "zkBarChartItem3D.h"
#include "zkChart.h"
#include "zkDataConstants.h"
#include "zkError.h"
#include "zkLabel_OLD.h"
#include "zkLimits.h"
#include "zkLineShape_OLD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

using zkGRAPH::zkDataConstants;

struct Gantt : ::testing::Test, zkSeriesChartFixture<zkGanttChart> {
    // Tasks 0..n along the task axis, values lo..hi along the time axis; the plot is 0..400
    // across and 0..300 down.
    void axes(double lo, double hi, bool revX, bool revY)
    {
        double const n = double(chart->getNumOfChartSeries());
        const float plot[4] = {0, 0, 400, 300};
        const float view[4] = {-50, -50, 450, 350};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(view);
        if (chart->getIsHorizontal()) {
            zkScale(x, lo, hi, 0, 400, revX);
            zkScale(y, 0, n, 0, 300, revY);
        } else {
            zkScale(x, 0, n, 0, 400, revX);
            zkScale(y, lo, hi, 0, 300, revY);
        }
        styles.setUp();
        // Each case draws afresh.
        layers.deleteLayers();
    }

    // A chart of the statement's appearance over the tasks, set up but not drawn.
    void setUp(const std::vector<std::wstring>& tasks, const std::wstring& appearance = L"0",
               double lo = 0, double hi = 20, bool revX = false, bool revY = false)
    {
        make(zkFunction::kGanttChart, {appearance});
        ASSERT_TRUE(give(tasks)) << error();
        axes(lo, hi, revX, revY);
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << error();
    }

    void options(const std::vector<std::wstring>& arguments)
    {
        chart->assignOptions(
            zkDataTest::statement(settings, zkFunction::kGanttChartOptions, arguments).get());
    }

    long slot(long s, long k) const { return s * (chart->getMaxNumOfItems() / 2) + k; }

    std::vector<float> rect(long at) const
    {
        auto const k = static_cast<std::size_t>(at);
        return {chart->getBarLeftDC()[k], chart->getBarTopDC()[k], chart->getBarRightDC()[k],
                chart->getBarBottomDC()[k]};
    }

    const zkBarChartItem* item(long at) const
    {
        return chart->getBarItems()[static_cast<std::size_t>(at)];
    }
};

void expectNear(const std::vector<float>& got, const std::vector<float>& want, const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t k = 0; k < got.size(); ++k)
        EXPECT_NEAR(got[k], want[k], 0.01) << what << " coordinate " << k;
}

TEST_F(Gantt, TheStatementReadsItsArgumentsByPosition)
{
    struct Case {
        std::vector<std::wstring> arguments;
        bool horizontal, shadow, label;
        float categoryGap, depth;
        short shape;
        bool relative;
    } const cases[] = {
        {{}, true, false, false, 100, 0, 1, true},
        // "horizontal" turns the chart into a vertical one.
        {{L"8"}, false, false, false, 100, 0, 1, true},
        // The symbol flag is cleared, shadow and label stay.
        {{L"7"}, true, true, true, 100, 0, 1, true},
        {{L"0", L"50", L"20", L"2"}, true, false, false, 50, 20, 2, true},
        // Without relative depth the depth argument is no percentage.
        {{L"0", L"", L"20", L"", L"0"}, true, false, false, 100, 0, 1, false},
    };
    for (const Case& c : cases) {
        make(zkFunction::kGanttChart, c.arguments);
        std::string const what = "arguments " + std::to_string(c.arguments.size());
        EXPECT_EQ(chart->getID(), zkChart::kGanttChart) << what;
        EXPECT_EQ(chart->getIsHorizontal(), c.horizontal) << what;
        EXPECT_EQ(chart->getHasShadow(), c.shadow) << what;
        EXPECT_EQ(chart->getHasLabel(), c.label) << what;
        EXPECT_FALSE(chart->getHasSymbol()) << what;
        EXPECT_FALSE(chart->getIsStacked()) << what;
        EXPECT_FLOAT_EQ(chart->getCategoryGapPercent(), c.categoryGap) << what;
        EXPECT_FLOAT_EQ(chart->getDepthPercent(), c.depth) << what;
        EXPECT_EQ(chart->getBarShape(), c.shape) << what;
        EXPECT_EQ(chart->getUseRelativeDepth(), c.relative) << what;
        EXPECT_EQ(chart->getNumOfSubValues(), 2) << what;
        EXPECT_EQ(chart->getDefaultLabelLocation(), zkAlignment::kBarSmartCenter) << what;
        EXPECT_FALSE(chart->getShowConnectingLines()) << what;
    }
}

TEST_F(Gantt, TheReferenceTextBecomesTheReferenceValue)
{
    double const april = [&] {
        make(zkFunction::kGanttChart);
        EXPECT_TRUE(give({L"04/01/2009 04/02/2009"})) << error();
        return chart->getValue(0, 1, 0);
    }();
    struct Case {
        std::vector<std::wstring> arguments;
        bool lines, hasReference;
        double reference;
        long error;
    } const cases[] = {
        {{}, false, false, 0, zkError::kNoError},
        // "null" sets the most negative double, which the chart parameters then report as
        // no reference at all: it lies beyond every value and off every axis.
        {{L"1", L"null"}, true, false, -zkLimits::kMaxDoubleValue, zkError::kNoError},
        {{L"0", L"5.5"}, false, true, 5.5, zkError::kNoError},
        // A date in the user's date order, month first here.
        {{L"", L"04/01/2009"}, false, true, april, zkError::kNoError},
        {{L"", L"2009-04-01"}, false, false, 0, zkError::kSyntaxError},
        // Neither "null" nor a number nor a date: the reference stays as it was.
        {{L"1", L"soon"}, true, false, 0, zkError::kSyntaxError},
        // "null" is exact.
        {{L"1", L"NULL"}, true, false, 0, zkError::kSyntaxError},
    };
    for (const Case& c : cases) {
        make(zkFunction::kGanttChart);
        ASSERT_TRUE(give({L"04/01/2009 04/02/2009"})) << error();
        options(c.arguments);
        chart->setUpReferenceValue();
        std::string const what = "case " + std::to_string(&c - cases);
        EXPECT_EQ(chart->getShowConnectingLines(), c.lines) << what;
        EXPECT_EQ(chart->getHasReferenceValue(), c.hasReference) << what;
        EXPECT_DOUBLE_EQ(chart->getReferenceValue(), c.reference) << what;
        EXPECT_EQ(chart->getError()->getErrorCode(), c.error) << what;
        if (c.error != zkError::kNoError) {
            EXPECT_NE(error().find(L"zkGanttChart/setUpReferenceValue/1"), std::wstring::npos);
        }
    }
}

// Two tasks over a task axis 0..2: bars of a quarter of the axis, gaps of the same width,
// task 0 half a gap from the start of the axis.
TEST_F(Gantt, PeriodsLieInTheirTaskRowBetweenTheirEnds)
{
    struct Case {
        const char* what;
        std::wstring appearance;
        bool revX, revY;
        std::vector<float> first, second, other;
        short direction;
    } const cases[] = {
        {"horizontal", L"0", false, false, {60, 37.5, 160, 112.5}, {200, 37.5, 240, 112.5},
         {100, 187.5, 120, 262.5}, zkAlignment::kBarDirectionRight},
        {"horizontal, time reversed", L"0", true, false, {240, 37.5, 340, 112.5},
         {160, 37.5, 200, 112.5}, {280, 187.5, 300, 262.5}, zkAlignment::kBarDirectionLeft},
        {"horizontal, tasks reversed", L"0", false, true, {60, 187.5, 160, 262.5},
         {200, 187.5, 240, 262.5}, {100, 37.5, 120, 112.5}, zkAlignment::kBarDirectionRight},
        {"vertical", L"8", false, false, {50, 45, 150, 120}, {50, 150, 150, 180},
         {250, 75, 350, 90}, zkAlignment::kBarDirectionBottom},
        {"vertical, time reversed", L"8", false, true, {50, 180, 150, 255}, {50, 120, 150, 150},
         {250, 210, 350, 225}, zkAlignment::kBarDirectionTop},
        {"vertical, tasks reversed", L"8", true, false, {250, 45, 350, 120}, {250, 150, 350, 180},
         {50, 75, 150, 90}, zkAlignment::kBarDirectionBottom},
    };
    for (const Case& c : cases) {
        setUp({L"3 8 10 12", L"5 6"}, c.appearance, 0, 20, c.revX, c.revY);
        bool const horizontal = chart->getIsHorizontal();
        float const length = horizontal ? 300.0f : 400.0f;
        EXPECT_FLOAT_EQ(chart->getBarWidthDC(), length / 4) << c.what;
        EXPECT_FLOAT_EQ(chart->getCategoryGapDC(), length / 4) << c.what;
        ASSERT_EQ(chart->getBarItems().size(), 4u) << c.what;
        // Periods sort along the device: backwards where the time axis runs against it.
        long const first = (horizontal ? c.revX : !c.revY) ? 1 : 0;
        expectNear(rect(slot(0, first)), c.first, std::string(c.what) + ", period 0");
        expectNear(rect(slot(0, 1 - first)), c.second, std::string(c.what) + ", period 1");
        expectNear(rect(slot(1, 0)), c.other, std::string(c.what) + ", task 1");
        ASSERT_NE(item(slot(0, first)), nullptr) << c.what;
        EXPECT_EQ(item(slot(0, first))->getBarDirection(), c.direction) << c.what;
        // Task 1 has one period: its second slot stays empty.
        EXPECT_EQ(item(slot(1, 1)), nullptr) << c.what;
        expectNear(rect(slot(1, 1)), {0, 0, 0, 0}, c.what);
    }
}

// Each period's direction follows its own start value against the reference value.
TEST_F(Gantt, EachPeriodTakesItsDirectionFromItsOwnStart)
{
    make(zkFunction::kGanttChart);
    ASSERT_TRUE(give({L"3 8 10 12"})) << error();
    options({L"0", L"9"});
    axes(0, 20, false, false);
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << error();
    EXPECT_EQ(chart->getBarDirection(0, 0), zkAlignment::kBarDirectionLeft);
    EXPECT_EQ(chart->getBarDirection(0, 1), zkAlignment::kBarDirectionRight);
    EXPECT_EQ(item(slot(0, 1))->getBarDirection(), zkAlignment::kBarDirectionRight);

    // "null" puts the reference below every value.
    make(zkFunction::kGanttChart);
    ASSERT_TRUE(give({L"-3 8 10 12"})) << error();
    options({L"0", L"null"});
    axes(-5, 20, false, false);
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << error();
    EXPECT_EQ(chart->getBarDirection(0, 0), zkAlignment::kBarDirectionRight);
    EXPECT_EQ(chart->getBarDirection(0, 1), zkAlignment::kBarDirectionRight);
}

// The end cap lies at the end its direction names: a period starting below the reference
// value points to the left, one starting above it to the right; the base stays straight.
TEST_F(Gantt, EndCapsPointTheWayOfTheirPeriodsOwnDirection)
{
    make(zkFunction::kGanttChart);
    ASSERT_TRUE(give({L"3 8 10 12"})) << error();
    options({L"0", L"9"});
    axes(0, 20, false, false);
    // A pike of 10 % of the bar width at the value end, a straight base.
    style(zkFunction::kBarStyle, {L"1", L"0", L"0", L"1", L"10"});
    ASSERT_TRUE(draw()) << error();
    std::vector<zkPathPoints> const bars = paths(zkLayer_OLD::kSeriesBars, 0);
    ASSERT_EQ(bars.size(), 2u);
    struct Want {
        float tip, base;
    } const wants[] = {{60, 160}, {240, 200}};
    for (std::size_t p = 0; p < 2; ++p) {
        auto at = [&](float x) {
            long n = 0;
            for (auto const& [px, py] : bars[p].points)
                n += std::fabs(px - x) < 1e-3f ? 1 : 0;
            return n;
        };
        EXPECT_EQ(at(wants[p].tip), 1) << "period " << p << ": the pike's tip alone";
        EXPECT_EQ(at(wants[p].base), 2) << "period " << p << ": both corners of the base";
    }
}

TEST_F(Gantt, OnlyValidAndVisiblePeriodsGetABar)
{
    struct Case {
        const char* what;
        std::wstring values;
        bool wholeDays;
        bool drawn;
        float left, right;
    } const cases[] = {
        {"a period", L"3 8", false, true, 60, 160},
        {"end before start", L"8 3", false, true, 60, 160},
        {"no length", L"5 5", false, false, 0, 0},
        {"no length, whole days: one day", L"5 5", true, true, 100, 120},
        {"whole days: the later end gains the day", L"9 6", true, true, 120, 200},
        {"wholly before the axis", L"-8 -3", false, false, 0, 0},
        {"wholly after the axis", L"21 25", false, false, 0, 0},
        {"across the start", L"-3 4", false, true, -60, 80},
        {"across the end", L"18 25", false, true, 360, 500},
        {"a missing end", L"3 null", false, false, 0, 0},
        // The odd last value belongs to no period.
        {"an odd value", L"3 8 9", false, true, 60, 160},
    };
    for (const Case& c : cases) {
        make(zkFunction::kGanttChart);
        ASSERT_TRUE(give({c.values})) << c.what << ": " << error();
        chart->setHasOnlyDateComponents(c.wholeDays);
        axes(0, 20, false, false);
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << c.what << ": " << error();
        ASSERT_FALSE(chart->getBarItems().empty()) << c.what;
        EXPECT_EQ(item(0) != nullptr, c.drawn) << c.what;
        EXPECT_NEAR(rect(0)[0], c.left, 0.01) << c.what;
        EXPECT_NEAR(rect(0)[2], c.right, 0.01) << c.what;
    }
}

// Whole dates: a period of one date covers that day, the axis counts days from its minimum.
TEST_F(Gantt, DatedPeriodsEndAtTheEndOfTheirLastDay)
{
    make(zkFunction::kGanttChart);
    ASSERT_TRUE(give({L"02.04.2009 02.04.2009 05.04.2009 03.04.2009"})) << error();
    ASSERT_EQ(chart->getDataType(1), zkDataConstants::kDateTime);
    double const first = chart->getValue(0, 1, 0);
    EXPECT_DOUBLE_EQ(chart->getValue(0, 1, 2) - first, 3.0);
    chart->setHasOnlyDateComponents(true);
    // Twenty days of 20 points each, from the day before the first date.
    axes(first - 1, first + 19, false, false);
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << error();
    expectNear(rect(slot(0, 0)), {20, 75, 40, 225}, "one day");
    expectNear(rect(slot(0, 1)), {40, 75, 100, 225}, "three days, given backwards");
}

// The order the slots were first laid out by: a bubble sort over the task's periods that swaps
// neighbours only when both ends of the first lie beyond both ends of the second.
std::vector<long> bubbleOrder(const zkGanttChart& chart, long s)
{
    long const k = chart.getNumOfItems(s) / 2;
    std::vector<long> order(static_cast<std::size_t>(k));
    for (long p = 0; p < k; ++p)
        order[std::size_t(p)] = p;
    bool const ascending =
        chart.getIsHorizontal() ? !chart.getDoReverseXScaling() : chart.getDoReverseYScaling();
    auto ends = [&](long p) {
        double const a = chart.getValue(s, 1, 2 * p);
        double const b = chart.getValue(s, 1, 2 * p + 1);
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    for (long last = k - 1; last >= 0; --last)
        for (long j = 1; j <= last; ++j) {
            auto const [x1, x2] = ends(order[std::size_t(j - 1)]);
            auto const [y1, y2] = ends(order[std::size_t(j)]);
            if (ascending ? (x1 > y1 && x2 > y2) : (y1 > x1 && y2 > x2))
                std::swap(order[std::size_t(j - 1)], order[std::size_t(j)]);
        }
    return order;
}

TEST_F(Gantt, PeriodsAreSortedOnlyWhenBothEndsAgree)
{
    struct Case {
        std::wstring values;
        std::wstring appearance;
        std::vector<long> order;
    } const cases[] = {
        {L"3 8 10 12", L"0", {0, 1}},
        {L"10 12 3 8", L"0", {1, 0}},
        {L"12 10 8 3", L"0", {1, 0}},
        {L"3 8 3 5", L"0", {0, 1}},
        {L"2 12 3 8", L"0", {0, 1}},
        {L"10 12 5 6 1 2", L"0", {2, 1, 0}},
        {L"3 8 3 8 1 2", L"0", {2, 0, 1}},
        // Nested periods tie with each other but not with a third: the order is the one the
        // neighbours' swaps give, not one a general sort would (2, 3, 0, 1 here).
        {L"2 8 2 4 3 0 5 0", L"0", {2, 0, 1, 3}},
        {L"5 6 0 10 1 2", L"0", {0, 1, 2}},
        {L"1 8 5 3 8 6 0 6", L"0", {0, 1, 3, 2}},
        {L"5 4 0 8 0 3 1 5 3 6", L"0", {0, 1, 2, 3, 4}},
        // A vertical chart whose time axis runs down the device sorts the other way.
        {L"3 8 10 12", L"8", {1, 0}},
        {L"8 2 8 6 7 10 5 10", L"8", {2, 0, 1, 3}},
        // An odd last value belongs to no period.
        {L"4 5 1 2 0", L"0", {1, 0}},
        {L"7", L"0", {}},
    };
    for (const Case& c : cases) {
        setUp({c.values}, c.appearance);
        std::vector<long> order;
        chart->sortPeriods(0, order);
        EXPECT_EQ(order, c.order) << c.values << " appearance " << c.appearance;
        EXPECT_EQ(order, bubbleOrder(*chart, 0)) << c.values << " appearance " << c.appearance;
        // Period p lives in the slot of its place in the order.
        for (std::size_t p = 0; p < order.size(); ++p) {
            auto const* bar = item(slot(0, order[p]));
            ASSERT_NE(bar, nullptr);
        }
    }
}

// Tasks of up to 60 periods of few distinct values (many tie or nest), in every orientation and
// reversal, against the bubble sort.
TEST_F(Gantt, ThePeriodOrderIsTheBubbleSortsForEveryTask)
{
    std::uint32_t seed = 7;
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 80; ++round) {
        std::uint32_t const spread = 2 + next(12);
        std::vector<std::wstring> tasks;
        for (int s = 0; s < 3; ++s) {
            std::wstring values;
            std::uint32_t const count = next(121);
            for (std::uint32_t i = 0; i < count; ++i)
                values += std::to_wstring(next(spread)) + L" ";
            tasks.push_back(values.empty() ? L"1" : values);
        }
        bool const revX = round % 2 == 1;
        bool const revY = round % 4 >= 2;
        std::wstring const appearance = round % 8 >= 4 ? L"8" : L"0";
        setUp(tasks, appearance, 0, 20, revX, revY);
        for (long s = 0; s < 3; ++s) {
            std::vector<long> order;
            chart->sortPeriods(s, order);
            ASSERT_EQ(order, bubbleOrder(*chart, s)) << "round " << round << " task " << s;
        }
    }
}

TEST_F(Gantt, NoTasksLeaveNoRoomForBars)
{
    make(zkFunction::kGanttChart);
    chart->setUpBarDimensions();
    EXPECT_EQ(chart->getError()->getErrorCode(), zkError::kDivisionByZero);
    EXPECT_NE(error().find(L"zkGanttChart/setUpBarDimensions/1"), std::wstring::npos);
}

TEST_F(Gantt, ShadowsBarsAndLabelsArriveInLayerOrder)
{
    setUp({L"3 8 10 12", L"5 6"}, L"3");
    chart->setUpLayers(&layers);
    ASSERT_FALSE(chart->isError()) << error();
    std::vector<std::pair<long, long>> const want = {
        {zkLayer_OLD::kSeriesBarShadows, 1}, {zkLayer_OLD::kSeriesBarShadows, 0},
        {zkLayer_OLD::kSeriesBars, 1}, {zkLayer_OLD::kSeriesBars, 0},
        {zkLayer_OLD::kSeriesLabels, zkLayer_OLD::kUndefined}};
    EXPECT_EQ(order(), want);
    for (long s = 0; s < 2; ++s) {
        ASSERT_NE(layer(zkLayer_OLD::kSeriesBars, s), nullptr) << s;
        EXPECT_EQ(layer(zkLayer_OLD::kSeriesBars, s)->getUseFractionalMetricsFlag(), zkLayer_OLD::kOff);
    }
    EXPECT_EQ(layer(zkLayer_OLD::kSeriesLabels, zkLayer_OLD::kUndefined)->getNumOfShapes(), 3);
}

// Bars with depth are cylinders of the statement's bar shape, clipped by the plot's clip
// rectangle (which reaches around the depth), not by the plot. They arrive from the lowest or
// leftmost task row on the device, so that each bar covers the depth of the one before it.
TEST_F(Gantt, BarsWithDepthArriveFromTheLowestOrLeftmostTaskRow)
{
    struct Case {
        const char* what;
        std::wstring appearance;
        bool revX, revY;
        std::vector<long> tasks;
    } const cases[] = {
        {"horizontal", L"0", false, false, {1, 0}},
        {"horizontal, tasks reversed", L"0", false, true, {0, 1}},
        {"vertical", L"8", false, false, {0, 1}},
        {"vertical, tasks reversed", L"8", true, false, {1, 0}},
    };
    for (const Case& c : cases) {
        make(zkFunction::kGanttChart, {c.appearance, L"", L"20", L"2"});
        ASSERT_TRUE(give({L"3 8", L"5 6"})) << error();
        axes(0, 20, c.revX, c.revY);
        chart->setUp();
        ASSERT_TRUE(chart->hasDepth()) << c.what;
        for (long s = 0; s < 2; ++s) {
            auto const* bar = dynamic_cast<const zkBarChartItem3D*>(item(slot(s, 0)));
            ASSERT_NE(bar, nullptr) << c.what;
            EXPECT_EQ(bar->getBarProfileType(), 2) << c.what;
        }
        ASSERT_TRUE(draw()) << c.what << " " << error();
        const float* clip = chart->getPlotClipRect();
        const float* plot = chart->getPlotBounds();
        EXPECT_TRUE(clip[0] != plot[0] || clip[1] != plot[1] || clip[2] != plot[2] ||
                    clip[3] != plot[3])
            << c.what;
        std::vector<long> tasks;
        for (auto const& [type, sub] : order())
            if (type == zkLayer_OLD::kSeriesBars)
                tasks.push_back(sub);
        EXPECT_EQ(tasks, c.tasks) << c.what;
        for (long s = 0; s < 2; ++s) {
            const zkLayer_OLD* bars = layer(zkLayer_OLD::kSeriesBars, s);
            ASSERT_NE(bars, nullptr) << c.what;
            // The hidden half, two end ovals, the visible half and the closing empty path.
            EXPECT_EQ(bars->getNumOfShapes(), 5) << c.what;
            for (int k = 0; k < 4; ++k)
                EXPECT_FLOAT_EQ(bars->getClipRect()[k], clip[k]) << c.what;
        }
    }
}

// Each item goes once its bar is in its task's layer, after its shadow's: the layers hold
// every bar, shadow, connecting line and label, the rectangles stay, and a set-up made again
// gives the same shapes.
TEST_F(Gantt, TheItemsGoOnceTheLayersHoldTheBars)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> arguments;
        long bars, shadows, labels;
    } const cases[] = {
        {"flat", {L"0"}, 3, 0, 0},
        {"shadows and labels", {L"3"}, 3, 3, 3},
        {"depth", {L"0", L"", L"20", L"2"}, 15, 0, 0},
    };
    auto shapes = [this](long type) { return zkShapesOfType(layers, type); };
    // Every shape of every layer (a run as its boxes): its layer and its points.
    auto drawn = [this] {
        std::vector<std::vector<float>> result;
        for (long k = 0; k < layers.getNumOfLayers(); ++k)
            for (auto const& path : paths(layers.getTypeID(k), layers.getSubTypeID(k))) {
                std::vector<float> shape = {float(k)};
                for (auto [px, py] : path.points) {
                    shape.push_back(px);
                    shape.push_back(py);
                }
                result.push_back(shape);
            }
        return result;
    };
    for (const Case& c : cases) {
        make(zkFunction::kGanttChart, c.arguments);
        ASSERT_TRUE(give({L"3 8 10 12", L"5 6"})) << error();
        options({L"1"});
        axes(0, 20, false, false);
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << c.what << " " << error();
        ASSERT_NE(item(slot(1, 0)), nullptr) << c.what;
        std::vector<float> const left = chart->getBarLeftDC();
        chart->setUpLayers(&layers);
        ASSERT_FALSE(chart->isError()) << c.what << " " << error();
        EXPECT_TRUE(chart->getBarItems().empty()) << c.what;
        EXPECT_EQ(chart->getBarLeftDC(), left) << c.what;
        EXPECT_EQ(shapes(zkLayer_OLD::kSeriesBars), c.bars) << c.what;
        EXPECT_EQ(shapes(zkLayer_OLD::kSeriesBarShadows), c.shadows) << c.what;
        EXPECT_EQ(shapes(zkLayer_OLD::kSeriesLabels), c.labels) << c.what;
        // The base line and one line a task.
        EXPECT_EQ(shapes(zkLayer_OLD::kSeriesLines), 3) << c.what;
        auto const first = drawn();

        layers.deleteLayers();
        ASSERT_TRUE(draw()) << c.what << " " << error();
        EXPECT_EQ(drawn(), first) << c.what;
    }
}

// A task's flat bars are one run of boxes; a task of one bar, and its shadow, is the box alone;
// bars with depth keep their faces' paths.
TEST_F(Gantt, ATasksPlainBarsAreHeldAsTheirBoxes)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> arguments;
        long type, task;
        long shapes, drawn;
        bool run, alone;
    } const cases[] = {
        {"flat bars", {L"0"}, zkLayer_OLD::kSeriesBars, 0, 1, 2, true, false},
        {"one flat bar", {L"0"}, zkLayer_OLD::kSeriesBars, 1, 1, 1, false, true},
        {"one bar's shadow", {L"3"}, zkLayer_OLD::kSeriesBarShadows, 1, 1, 1, false, true},
        {"depth", {L"0", L"", L"20", L"2"}, zkLayer_OLD::kSeriesBars, 1, 5, 5, false, false},
    };
    for (const Case& c : cases) {
        make(zkFunction::kGanttChart, c.arguments);
        ASSERT_TRUE(give({L"3 8 10 12", L"5 6"})) << error();
        axes(0, 20, false, false);
        chart->setUp();
        chart->setUpLayers(&layers);
        ASSERT_FALSE(chart->isError()) << c.what << " " << error();
        const zkLayer_OLD* bars = layer(c.type, c.task);
        ASSERT_NE(bars, nullptr) << c.what;
        ASSERT_EQ(bars->getNumOfShapes(), c.shapes) << c.what;
        EXPECT_EQ(bars->getNumOfDrawnShapes(), c.drawn) << c.what;
        EXPECT_EQ(dynamic_cast<const zkBarBoxes*>(bars->getShape(0)) != nullptr, c.run) << c.what;
        EXPECT_EQ(dynamic_cast<const zkBarBoxShape*>(bars->getShape(0)) != nullptr, c.alone)
            << c.what;
    }
}

// Each task's flat bars lie in a layer of their own, its sub id the task, from the last task to
// the first; a task without a bar adds no layer. Each period's bar comes in data order with its
// task's look (the tasks go round the series' colours), clipped by the plot.
TEST_F(Gantt, FlatBarsComeInALayerATaskFromTheLastTaskToTheFirst)
{
    make(zkFunction::kGanttChart, {L"0"});
    // Task 1 lies wholly after the time axis, task 3 has no period.
    ASSERT_TRUE(give({L"3 8 10 12", L"30 40", L"5 6", L"1 2 4 9", L"7"})) << error();
    axes(0, 20, false, false);
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << error();
    struct Want {
        float left;
        int fill;
    };
    std::vector<std::vector<Want>> wants(5);
    for (long s = 0; s < 5; ++s)
        for (long p = 0; p < chart->getNumOfItems(s) / 2; ++p)
            if (item(slot(s, p)) != nullptr)
                wants[std::size_t(s)].push_back(
                    {chart->getBarLeftDC()[std::size_t(slot(s, p))], zkRgbOf(chart->getFillPaint(s, p))});
    chart->setUpLayers(&layers);
    ASSERT_FALSE(chart->isError()) << error();
    std::vector<std::pair<long, long>> const want = {
        {zkLayer_OLD::kSeriesBars, 3}, {zkLayer_OLD::kSeriesBars, 2}, {zkLayer_OLD::kSeriesBars, 0}};
    EXPECT_EQ(order(), want);
    for (long s : {3L, 2L, 0L}) {
        const zkLayer_OLD* bars = layer(zkLayer_OLD::kSeriesBars, s);
        ASSERT_NE(bars, nullptr) << s;
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(bars->getClipRect()[k], chart->getPlotBounds()[k]) << s;
        auto const drawn = zkPathsOf(bars);
        auto const& task = wants[std::size_t(s)];
        ASSERT_EQ(drawn.size(), task.size()) << s;
        for (std::size_t k = 0; k < task.size(); ++k) {
            ASSERT_NE(drawn[k], nullptr) << s << " " << k;
            EXPECT_EQ(zkRgbOf(drawn[k]->getFillPaint()), task[k].fill) << s << " " << k;
            float left = drawn[k]->getX()[0];
            for (float x : drawn[k]->getX())
                left = std::min(left, x);
            EXPECT_FLOAT_EQ(left, task[k].left) << s << " " << k;
        }
    }
    ASSERT_EQ(wants[0].size(), 2u);
    ASSERT_EQ(wants[2].size(), 1u);
    ASSERT_EQ(wants[3].size(), 2u);
    EXPECT_NE(wants[0][0].fill, wants[2][0].fill);
    EXPECT_NE(wants[2][0].fill, wants[3][0].fill);
}

TEST_F(Gantt, NarrowBarsOfThreeTasksUseFractionalMetrics)
{
    make(zkFunction::kGanttChart, {L"0", L"1000"});
    ASSERT_TRUE(give({L"1 2", L"3 4", L"5 6"})) << error();
    axes(0, 20, false, false);
    const float plot[4] = {0, 0, 400, 150};
    chart->setPlotBounds(plot);
    ASSERT_TRUE(draw()) << error();
    EXPECT_LT(chart->getBarWidthDC(), 5.0f);
    for (long s = 0; s < 3; ++s) {
        ASSERT_NE(layer(zkLayer_OLD::kSeriesBars, s), nullptr) << s;
        EXPECT_EQ(layer(zkLayer_OLD::kSeriesBars, s)->getUseFractionalMetricsFlag(), zkLayer_OLD::kOn);
    }
}

// Reset charts keep their items but no rectangles: drawing them adds nothing.
TEST_F(Gantt, AResetChartDrawsNothing)
{
    setUp({L"3 8 10 12", L"5 6"}, L"3");
    chart->setDefaults();
    chart->setHasLabel(true);
    chart->setHasShadow(true);
    chart->setUpLayers(&layers);
    EXPECT_FALSE(chart->isError()) << error();
    EXPECT_EQ(layers.getNumOfLayers(), 0);
}

TEST_F(Gantt, ACopyDrawsTheSameBars)
{
    setUp({L"3 8 10 12", L"5 6"}, L"2");
    options({L"1", L"4"});
    zkScaled<zkGanttChart> copy(chart.get());
    EXPECT_TRUE(copy.getHasLabel());
    EXPECT_TRUE(copy.getIsHorizontal());
    EXPECT_TRUE(copy.getShowConnectingLines());
    EXPECT_EQ(copy.getReferenceArgument(), L"4");
    EXPECT_EQ(copy.getBarLeftDC(), chart->getBarLeftDC());
    EXPECT_TRUE(copy.getBarItems().empty());
}

TEST_F(Gantt, ALabelShowsTheDurationOrBothEnds)
{
    make(zkFunction::kGanttChart);
    ASSERT_TRUE(give({L"3 8"})) << error();
    double const day = 2454923.0; // 02.04.2009
    struct Case {
        const char* what;
        short type;
        double start, end;
        std::wstring format, text;
        long error;
    } const cases[] = {
        {"no format", zkDataConstants::kNumber, 3, 8, L"", L"", zkError::kNoError},
        {"number, default", zkDataConstants::kNumber, 3, 8, L"DEFAULT_FORMAT", L"5", zkError::kNoError},
        {"number, one specifier", zkDataConstants::kNumber, 3, 8, L"<|u| h>", L"<5 h>", zkError::kNoError},
        {"number, two specifiers", zkDataConstants::kNumber, 3, 8, L"|u| to |u|", L"3 to 8", zkError::kNoError},
        {"number, bad format", zkDataConstants::kNumber, 3, 8, L"|q|", L"", zkError::kInvalidNumberFormat},
        {"interval: the text itself", zkDataConstants::kInterval, 3, 8, L"|u|", L"|u|", zkError::kNoError},
        {"whole days, default: both days count", zkDataConstants::kDateTime, day, day + 1, L"DEFAULT_FORMAT", L"2", zkError::kNoError},
        {"whole days, one specifier counts days", zkDataConstants::kDateTime, day, day + 1, L"|u| days", L"2 days", zkError::kNoError},
        {"date, bad format", zkDataConstants::kDateTime, day, day + 1, L"|YYYY", L"", zkError::kInvalidDateTimeFormat},
    };
    for (const Case& c : cases) {
        chart->resetError();
        EXPECT_EQ(chart->formatLabel(c.type, c.start, c.end, c.format), c.text) << c.what;
        EXPECT_EQ(chart->getError()->getErrorCode(), c.error) << c.what;
    }
    EXPECT_NE(error().find(L"zkGanttChart/formatLabel/2"), std::wstring::npos);
}

TEST_F(Gantt, LabelsSkipEmptyPeriodsAndBarsOutsideThePlot)
{
    make(zkFunction::kGanttChart, {L"2"});
    // Zero length, a period seen on the axis but beyond the plot, and one inside.
    ASSERT_TRUE(give({L"4 4 17 19 3 8"})) << error();
    chart->setHasOnlyDateComponents(false);
    axes(0, 20, false, false);
    const float plot[4] = {0, 0, 300, 300};
    chart->setPlotBounds(plot);
    ASSERT_TRUE(draw()) << error();
    const zkLayer_OLD* labels = layer(zkLayer_OLD::kSeriesLabels, zkLayer_OLD::kUndefined);
    ASSERT_NE(labels, nullptr);
    ASSERT_EQ(labels->getNumOfShapes(), 1);
    float c[2];
    const_cast<zkGObject_OLD*>(labels->getShape(0))->getBoundsCenter(c);
    EXPECT_NEAR(c[0], 110, 1.0);
}

TEST_F(Gantt, NoLabelAppearanceNoLabelLayer)
{
    setUp({L"3 8"}, L"0");
    chart->setUpLayers(&layers);
    EXPECT_EQ(layer(zkLayer_OLD::kSeriesLabels, zkLayer_OLD::kUndefined), nullptr);
}

// The points of the path of task s in the line layer (the base line comes first).
std::vector<float> linePoints(const zkLayer_OLD* layer, long shape)
{
    std::vector<float> result;
    if (layer == nullptr || shape >= layer->getNumOfShapes())
        return result;
    for (auto [px, py] : zkPointsOf(layer->getShape(shape)).points) {
        result.push_back(px);
        result.push_back(py);
    }
    return result;
}

// Task 0 has periods at 60..160 and 200..240 in the row 37.5..112.5, task 1 one at 100..120 in
// the row 187.5..262.5; the line crosses a row at each period's later end.
TEST_F(Gantt, ConnectingLinesCrossTheBandAtEveryPeriodsEnd)
{
    struct Case {
        const char* what;
        short type;
        std::vector<float> task0;
    } const cases[] = {
        {"poly", zkLineShape_OLD::kPoly, {240, 37.5, 240, 112.5, 160, 37.5, 160, 112.5}},
        {"step", zkLineShape_OLD::kStep,
         {240, 37.5, 240, 112.5, 240, 75, 160, 75, 160, 37.5, 160, 112.5}},
        {"jump", zkLineShape_OLD::kJump,
         {240, 37.5, 240, 112.5, 240, 75, 160, 75, 160, 37.5, 160, 112.5}},
    };
    for (const Case& c : cases) {
        make(zkFunction::kGanttChart);
        ASSERT_TRUE(give({L"10 12 3 8", L"5 6"})) << error();
        options({L"1"});
        axes(0, 20, false, false);
        for (long k = 0; k < 3; ++k)
            chart->getLineShape(k)->setType(c.type);
        ASSERT_TRUE(draw()) << error();
        const zkLayer_OLD* lines = layer(zkLayer_OLD::kSeriesLines, 0);
        ASSERT_NE(lines, nullptr) << c.what;
        ASSERT_EQ(lines->getNumOfShapes(), 3) << c.what;
        // The line follows the periods in the order of the data, the later one first here.
        for (long k = 0; k < 3; ++k)
            ASSERT_EQ(chart->getLineShape(k)->getType(), c.type) << c.what;
        expectNear(linePoints(lines, 2), c.task0, std::string(c.what) + ", task 0");
        expectNear(linePoints(lines, 1), {120, 187.5, 120, 262.5}, std::string(c.what) + ", task 1");
    }
}

TEST_F(Gantt, TheBaseLineAndTheShadowsOfConnectingLines)
{
    make(zkFunction::kGanttChart, {L"1"});
    ASSERT_TRUE(give({L"3 8 10 12", L"5 6"})) << error();
    options({L"1"});
    axes(0, 20, false, false);
    ASSERT_TRUE(draw()) << error();
    const zkLayer_OLD* lines = layer(zkLayer_OLD::kSeriesLines, 0);
    ASSERT_NE(lines, nullptr);
    float bounds[4];
    const_cast<zkGObject_OLD*>(lines->getShape(0))->getBounds(bounds);
    // At the base of task 0's first slot, across its band.
    EXPECT_NEAR(bounds[0], 60, 0.5);
    EXPECT_NEAR(bounds[2], 60, 0.5);
    EXPECT_NEAR(bounds[1], 37.5, 0.5);
    EXPECT_NEAR(bounds[3], 112.5, 0.5);

    const zkLayer_OLD* shadows = layer(zkLayer_OLD::kSeriesLineShadows, zkLayer_OLD::kUndefined);
    ASSERT_NE(shadows, nullptr);
    ASSERT_EQ(shadows->getNumOfShapes(), lines->getNumOfShapes());
    float offsets[2];
    chart->getShadowOffsets(1, offsets);
    std::vector<float> moved = linePoints(lines, 2);
    for (std::size_t k = 0; k < moved.size(); ++k)
        moved[k] += offsets[k % 2];
    expectNear(linePoints(shadows, 2), moved, "task 0 shadow");

    std::vector<std::pair<long, long>> const want = {
        {zkLayer_OLD::kSeriesLineShadows, zkLayer_OLD::kUndefined},
        {zkLayer_OLD::kSeriesBarShadows, 1}, {zkLayer_OLD::kSeriesBarShadows, 0},
        {zkLayer_OLD::kSeriesLines, 0},
        {zkLayer_OLD::kSeriesBars, 1}, {zkLayer_OLD::kSeriesBars, 0}};
    EXPECT_EQ(order(), want);
}

TEST_F(Gantt, ATaskWithoutALastPeriodOrALineStyleGetsNoLine)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> tasks;
        short type;
        long paths;
    } const cases[] = {
        {"off by default", {L"3 8"}, zkLineShape_OLD::kPoly, -1},
        {"last period beyond the axis", {L"3 8 25 30"}, zkLineShape_OLD::kPoly, 1},
        {"a period in between beyond the axis is bridged", {L"3 8 25 30 10 12"}, zkLineShape_OLD::kPoly, 2},
        {"no line shape", {L"3 8"}, zkLineShape_OLD::kNone, 0},
    };
    for (const Case& c : cases) {
        make(zkFunction::kGanttChart);
        ASSERT_TRUE(give(c.tasks)) << error();
        if (c.paths >= 0)
            options({L"1"});
        axes(0, 20, false, false);
        for (long k = 0; k < 2; ++k)
            chart->getLineShape(k)->setType(c.type);
        ASSERT_TRUE(draw()) << c.what << ": " << error();
        const zkLayer_OLD* lines = layer(zkLayer_OLD::kSeriesLines, 0);
        if (c.paths <= 0) {
            EXPECT_EQ(lines, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(lines, nullptr) << c.what;
        EXPECT_EQ(lines->getNumOfShapes(), c.paths) << c.what;
        // The bridge runs from the first period straight to the third.
        if (c.paths == 2)
            expectNear(linePoints(lines, 1), {160, 75, 160, 225, 240, 75, 240, 225},
                       c.what);
    }
}

} // namespace
