// The axis limits of the chart families, the axis layouts of circular charts and histograms,
// the pie's own bounds and the background planes of relocated axes, read through the test
// kind with the chart id of each family.
#include "zkChart.h"

#include "../../Components/Chart/Charts/Core/Sources/zkTestChart.h"
#include "zkAssign.h"
#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkDataConstants.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkLimits.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The test kind with the options that particular kinds have, set by the test.
class zkFamilyChart : public zkTestChart {
public:
    bool ogives = false;
    float radius = 0.0f;
    short spokes = 0;
    // The chart gets this list by reference through getScalingAxisIndices, so it has to stay a
    // member.
    std::vector<long> scalingAxes{1};
    // While this is empty, setUpReferenceValue leaves the reference settings of the kind
    // untouched.
    std::optional<double> ownReference;
    // Empty until the chart calls setHasOnlyDateComponents, so a test can tell "never told" from
    // "told false".
    std::optional<bool> onlyDates;
    // A pie measures its labels: the plot is the graph area less an inset per set-up, or the
    // graph area is the plot and 15 points around it.
    std::function<float(int)> pieInset;
    bool pieLabels = false;
    int setUps = 0;

    bool doDrawOgives() const override { return ogives; }
    float getRadiusDC(long, long) const override { return radius; }
    short getNumOfSpokes() const override { return spokes; }
    const std::vector<long>& getScalingAxisIndices() const override { return scalingAxes; }
    void setHasOnlyDateComponents(bool flag) override { onlyDates = flag; }
    void setUpReferenceValue() override
    {
        if (!ownReference)
            return;
        setHasReferenceValue(true);
        setReferenceValue(*ownReference);
    }
    // Counts first, so pieInset sees 1 in the first pass. The plot is derived from the graph area
    // before the graph area is derived from the plot; a test uses one of the two switches, because
    // with both on the second step would overwrite the area the first one started from.
    void setUp() override
    {
        ++setUps;
        if (pieInset) {
            const float inset = pieInset(setUps);
            const float* g = getGraphBounds();
            const float plot[4] = {g[0] + inset, g[1] + inset, g[2] - inset, g[3] - inset};
            setPlotBounds(plot);
        }
        if (pieLabels) {
            const float* p = getPlotBounds();
            const float graph[4] = {p[0] - 15, p[1] - 15, p[2] + 15, p[3] + 15};
            setGraphBounds(graph);
        }
        zkTestChart::setUp();
    }
};

class FamilyChartFrame : public zkChart {
public:
    using zkChart::zkChart;

protected:
    // Ignores the statement and makes the family kind for whatever chart command arrives, which is
    // what lets Family cast the chart's kind without a check.
    std::unique_ptr<zkBaseChart> createChartType(zkAssign*) override
    {
        return std::make_unique<zkFamilyChart>();
    }
};

// A chart of the test kind in two dimensions, 400 by 300 points.
struct Family {
    zkUserSettings* settings;
    FamilyChartFrame chart;
    zkFamilyChart* kind;

    // The line chart command serves only to have the kind made. The chart owns the kind, so the
    // stored pointer is good until another chart command replaces it. Width and height are the
    // last two arguments of setBounds.
    explicit Family(zkUserSettings* s) : settings(s), chart(s)
    {
        zkAssign command(settings, zkFunction::kLineChart1D);
        chart.assign(&command);
        kind = static_cast<zkFamilyChart*>(chart.getChart());
        kind->setNumOfDimensions(2);
        chart.setBounds(0, 0, 400, 300);
    }
    // Sends one statement with a string per data row; options that affect how rows are grouped
    // have to be set on the kind before collect is called.
    void data(const std::vector<std::wstring>& texts)
    {
        zkAssign statement(settings, zkFunction::kChartData);
        for (const std::wstring& text : texts)
            statement.addString(text);
        chart.assign(&statement);
    }
    // The data as the kind reads them, then the axes and limits of the family.
    void collect(short id)
    {
        chart.setUpData();
        chart.setUpChartManagers();
        // The id changes only after the data and managers are set up, so that part runs under the
        // test kind's own id, while the axis items and limits below follow the rules of the
        // requested family.
        kind->setChartID(id);
        chart.setUpAxisItems();
        chart.setUpAxisLimits();
    }
};

struct ChartFamilies : ::testing::Test {
    zkUserSettings settings;
    // Settings come before the family, which keeps a pointer to them; chart and kind are shortcuts
    // into the family and own nothing.
    Family family{&settings};
    FamilyChartFrame& chart = family.chart;
    zkFamilyChart* kind = family.kind;

    void data(const std::vector<std::wstring>& texts) { family.data(texts); }
    void collect(short id)
    {
        family.collect(id);
        // A fatal assertion in a helper leaves only the helper, so the calling test still runs on
        // after a failure here.
        ASSERT_FALSE(chart.isError());
    }
    short errorCode() const { return chart.getError()->getErrorCode(); }
};

TEST_F(ChartFamilies, EachFamilyCollectsTheLimitsOfItsAxes)
{
    const double maxDouble = zkLimits::kMaxDoubleValue;
    // Bubbles of 10 points: y per point (7 - -3) / ((300 - 20) / 1.25), x (9 - 1) / ((400 - 20) / 1.25).
    const double dy = 10.0 * 10.0 / 224.0;
    // In numbers dy is about 0.446 and dx about 0.263, so bubbles of radius 10 turn the y range -3
    // to 7 into roughly -3.446 to 7.446.
    const double dx = 10.0 * 8.0 / 304.0;
    struct Case {
        const char* what;
        short id;
        std::function<void(zkFamilyChart&)> options;
        std::vector<std::wstring> data;
        // Index 0 is the x axis and index 1 the y axis, in the order of the chart's limit vectors.
        double min0, max0, min1, max1;
    };
    // The ogive limit is the sum of the row, -3 + 5 + 7 = 9, where plain frequencies stop at the
    // largest value 7. A Gantt reference of 10 lifts the maximum from 7 to 10, while the most
    // negative double means no reference and leaves 7. Periods that are all 5 have no length, and
    // the axis falls back to 0 to 1.
    const std::vector<Case> cases = {
        {"histogram: frequencies from zero", zkChart::kHistogram, nullptr,
         {L"1 4 9", L"-3 5 7"}, 1, 9, 0, 7},
        {"histogram with ogives: up to the series total", zkChart::kHistogram,
         [](zkFamilyChart& k) { k.ogives = true; }, {L"1 4 9", L"-3 5 7"}, 1, 9, 0, 9},
        {"box plot", zkChart::kBoxPlot, nullptr, {L"1 4 9", L"-3 5 7"}, 1, 9, -3, 7},
        {"Gantt with its own reference value", zkChart::kGanttChart,
         [](zkFamilyChart& k) { k.ownReference = 10; }, {L"1 4 9", L"-3 5 7"}, 1, 9, -3, 10},
        {"Gantt with the no-reference marker", zkChart::kGanttChart,
         [&](zkFamilyChart& k) { k.ownReference = -maxDouble; }, {L"1 4 9", L"-3 5 7"}, 1, 9,
         -3, 7},
        {"Gantt periods of no length give an empty axis", zkChart::kGanttChart, nullptr,
         {L"1 4 9", L"5 5 5"}, 1, 9, 0, 1},
        {"bubbles in one dimension widen y only", zkChart::kBubbleChart1D,
         [](zkFamilyChart& k) {
             // The minimum must match the rows supplied: three rows make a bubble series here, and
             // four rows a vector series further down.
             k.setMinNumOfDataSeries(3);
             k.radius = 10;
         },
         {L"1 4 9", L"-3 5 7", L"1 2 3"}, 1, 9, -3 - dy, 7 + dy},
        {"bubbles in two dimensions widen both", zkChart::kBubbleChart2D,
         [](zkFamilyChart& k) {
             k.setMinNumOfDataSeries(3);
             k.radius = 10;
         },
         {L"1 4 9", L"-3 5 7", L"1 2 3"}, 1 - dx, 9 + dx, -3 - dy, 7 + dy},
        {"vectors in two dimensions widen both", zkChart::kVectorPlot2D,
         [](zkFamilyChart& k) {
             k.setMinNumOfDataSeries(4);
             k.radius = 10;
         },
         {L"1 4 9", L"-3 5 7", L"1 2 3", L"1 1 1"}, 1 - dx, 9 + dx, -3 - dy, 7 + dy},
        {"2-D bars: one interval before the first position", zkChart::kBarChart2D, nullptr,
         {L"1 4 9", L"-3 5 7"}, 0, 9, -3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Family f(&settings);
        // An empty option function would throw when called, so cases without options are skipped.
        // The options have to reach the kind before the data are read.
        if (c.options)
            c.options(*f.kind);
        f.data(c.data);
        f.collect(c.id);
        const zkChart& fresh = f.chart;
        ASSERT_FALSE(fresh.isError());
        // Stops before the indexing below could run past the end of a shorter vector.
        ASSERT_GE(fresh.getAxisMinValues().size(), 2u);
        EXPECT_NEAR(fresh.getAxisMinValues()[0], c.min0, 1e-9);
        EXPECT_NEAR(fresh.getAxisMaxValues()[0], c.max0, 1e-9);
        EXPECT_NEAR(fresh.getAxisMinValues()[1], c.min1, 1e-9);
        EXPECT_NEAR(fresh.getAxisMaxValues()[1], c.max1, 1e-9);
    }
}

TEST_F(ChartFamilies, TwoDimensionalBarsCountTheirPositionsAsIntervals)
{
    data({L"1 4 9", L"-3 5 7"});
    collect(zkChart::kBarChart2D);
    EXPECT_EQ(chart.getAxisDataTypes()[0], zkGRAPH::zkDataConstants::kInterval);
}

TEST_F(ChartFamilies, CircularChartsShareOneRangeOnEveryAxis)
{
    struct Case {
        const char* what;
        short id;
        std::vector<std::wstring> data;
        double min, max;
    };
    // The polar range comes from distances: the points lie 5 and 10 from the centre, so it is 0 to
    // 10. For radar charts the first row gives the values, and zero is drawn into the range from
    // either side: 3 to 9 becomes 0 to 9, and -4 to -1 becomes -4 to 0. The second row leaves no
    // trace in the limits.
    const Case cases[] = {
        {"polar: the farthest point (3, 4), (-6, 8)", zkChart::kPolarChart, {L"3 -6", L"4 8"}, 0,
         10},
        {"radar values 3 to 9 reach zero", zkChart::kRadarChart, {L"3 9 5", L"1 2 3"}, 0, 9},
        {"radar values -4 to -1 reach zero", zkChart::kRadarChart, {L"-4 -1 -2", L"1 2 3"}, -4,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Family f(&settings);
        f.kind->spokes = 4;
        f.data(c.data);
        f.collect(c.id);
        const zkChart& fresh = f.chart;
        ASSERT_FALSE(fresh.isError());
        // Without this check an empty vector would let the loop pass without comparing anything.
        ASSERT_FALSE(fresh.getAxisMinValues().empty());
        for (size_t j = 0; j < fresh.getAxisMinValues().size(); ++j) {
            EXPECT_DOUBLE_EQ(fresh.getAxisMinValues()[j], c.min) << "axis " << j;
            EXPECT_DOUBLE_EQ(fresh.getAxisMaxValues()[j], c.max) << "axis " << j;
        }
    }
}

TEST_F(ChartFamilies, AGanttChartLearnsWhetherItsPeriodsAreWholeDays)
{
    data({L"1 2", L"01.04.2009 15.04.2009"});
    collect(zkChart::kGanttChart);
    // The flag must have been delivered at all before its value is read.
    ASSERT_TRUE(kind->onlyDates.has_value());
    EXPECT_TRUE(*kind->onlyDates);
    const double first = chart.getAxisMinValues()[1];
    const double last = chart.getAxisMaxValues()[1];
    EXPECT_LT(first, last);

    // A reference after the last day makes room for that day.
    Family f(&settings);
    // The dates are turned into numbers by the chart, so the reference is placed relative to the
    // maximum found in the first run, not at a fixed number.
    f.kind->ownReference = last + 10;
    f.data({L"1 2", L"01.04.2009 15.04.2009"});
    f.collect(zkChart::kGanttChart);
    const zkChart& dated = f.chart;
    ASSERT_FALSE(dated.isError());
    EXPECT_DOUBLE_EQ(dated.getAxisMinValues()[1], first);
    // Ten days further on plus one for the length of the reference day itself. With plain numbers
    // nothing is added: the reference of 10 in the earlier table gives a maximum of exactly 10.
    EXPECT_DOUBLE_EQ(dated.getAxisMaxValues()[1], last + 11);
}

TEST_F(ChartFamilies, ARadarChartNeedsTwoItemsAndAddsASpokeForAShiftedWedge)
{
    // Each row has a single item, one short of what a radar chart needs. The steps of collect are
    // repeated by hand because the error already arises while the axis items are set up, and
    // collect would report it as a failure.
    data({L"3", L"1"});
    chart.setUpData();
    chart.setUpChartManagers();
    kind->setChartID(zkChart::kRadarChart);
    chart.setUpAxisItems();
    ASSERT_TRUE(chart.isAxisError());
    EXPECT_EQ(errorCode(), zkError::kNotEnoughData);

    struct Case {
        const char* what;
        bool shift;
        float arc;
        long axes;
    };
    // Five items give five spokes. Shifting values into the intervals needs an edge on both sides
    // of each interval: five intervals have six edges in a half circle, but on a full circle the
    // last edge falls on the first, so five remain.
    const Case cases[] = {
        {"full circle", false, 360, 5},
        {"shifted full circle", true, 360, 5},
        {"shifted wedge", true, 180, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Family f(&settings);
        f.kind->setDoShiftIntervalValues(c.shift);
        f.kind->setArcAngle(c.arc);
        f.data({L"1 2 3 4 5", L"5 4 3 2 1"});
        f.collect(zkChart::kRadarChart);
        zkChart& fresh = f.chart;
        ASSERT_FALSE(fresh.isError() || fresh.isAxisError());
        EXPECT_EQ(fresh.getAxisManager()->getNumOfAxes(), c.axes);
    }
}

// A polar plot is square, and its radial scaling starts at the centre with 0.
TEST_F(ChartFamilies, APolarChartGetsASquarePlotAndTheCentreValueOfItsScaling)
{
    data({L"3 -6", L"4 8"});
    kind->setChartID(zkChart::kPolarChart);
    kind->spokes = 4;
    // This test runs the complete set-up instead of collect, since the plot bounds and the centre
    // value come from the layout. The view is wider than high, so a square plot cannot arise by
    // chance.
    const float view[4] = {0, 0, 400, 300};
    chart.setUp(view);
    ASSERT_FALSE(chart.isError()) << errorCode();
    const float* plot = chart.getPlotBounds();
    EXPECT_FLOAT_EQ(plot[2] - plot[0], plot[3] - plot[1]);
    EXPECT_NEAR(chart.getCenterValue(), 0.0, 1e-6);
}

TEST_F(ChartFamilies, AVariablePieIteratesUntilItsPlotSettles)
{
    struct Case {
        const char* what;
        std::function<float(int)> inset;
        int passes;
    };
    // The first insets are 40, 10.5 and about 10.33: the plot moves by 29.5 and then by less than
    // 0.2, which counts as settled. The second function moves the plot by 10 points in every pass,
    // so the limit of five passes ends it.
    const Case cases[] = {
        {"settles in the third pass", [](int n) { return n == 1 ? 40.0f : 10.0f + 1.0f / n; }, 3},
        {"never settles: five passes", [](int n) { return 10.0f * n; }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Family f(&settings);
        zkFamilyChart* k = f.kind;
        k->setChartID(zkChart::kPieChart);
        k->pieInset = c.inset;
        zkChart& fresh = f.chart;
        fresh.calculateBounds();
        ASSERT_FALSE(fresh.isError());
        EXPECT_EQ(k->setUps, c.passes);
        const float* plot = fresh.getPlotBounds();
        // The graph area starts 10 points inside the chart, and the plot of the last pass is the
        // one that stays: the unsettled pie ends at 10 + 50 = 60.
        EXPECT_FLOAT_EQ(plot[0], 10 + c.inset(c.passes));
    }
}

TEST_F(ChartFamilies, AFixedPieIsSquaredAndTheGraphAreaIsWhatItsLabelsNeed)
{
    kind->setChartID(zkChart::kPieChart);
    kind->pieLabels = true;
    // With a fixed plot area the bounds given below describe the plot, not the whole chart. The
    // square side is 200, centred in 300 points from 50 to 250, and 15 points for the labels on
    // both sides give 35 and 265.
    chart.setHasFixedPlotArea(true);
    chart.setBounds(0, 0, 300, 200);
    chart.calculateBounds();
    ASSERT_FALSE(chart.isError());
    const float* plot = chart.getPlotBounds();
    EXPECT_FLOAT_EQ(plot[0], 50);
    EXPECT_FLOAT_EQ(plot[2], 250);
    EXPECT_FLOAT_EQ(plot[3] - plot[1], 200);
    const float* graph = chart.getGraphBounds();
    EXPECT_FLOAT_EQ(graph[0], 35);
    EXPECT_FLOAT_EQ(graph[2], 265);
}

// With depth the floor and side wall follow their axes to the opposite side.
TEST_F(ChartFamilies, RelocatedAxesMoveTheirWallsToTheOppositeSide)
{
    zkAssign wall(&settings, zkFunction::kChartBackground);
    wall.addShort(static_cast<short>(zkChart::kAllPlaneIndices));
    chart.assign(&wall);
    data({L"1 4 9", L"-3 5 7"});
    kind->setDepth(10, 10);
    const float view[4] = {0, 0, 400, 300};
    chart.setUp(view);
    ASSERT_FALSE(chart.isError()) << errorCode();
    struct Case {
        const char* what;
        bool x, y;
        std::vector<short> planes;
    };
    // The entries are plane indices read from the layers' subtypes, in layer order. Relocating the
    // x axis replaces plane 2 by 5, relocating the y axis replaces 3 by 6, and plane 1 stays in
    // front of both.
    const Case cases[] = {
        {"in place", false, false, {1, 2, 3}},
        {"X axis relocated", true, false, {1, 5, 3}},
        {"both relocated", true, true, {1, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chart.getAxisManager()->getXAxis()->setDoRelocateAxis(c.x);
        chart.getAxisManager()->getYAxis()->setDoRelocateAxis(c.y);
        // The planes are chosen in this call, so it has to follow the relocation flags and come
        // before the layers. Both flags are written in every case because the chart is reused.
        chart.setUpBackground();
        // A new layer manager per case keeps the planes of the previous case out of the list.
        zkLayerManager layers(&settings);
        chart.setUpBackgroundLayer(&layers);
        ASSERT_FALSE(chart.isError());
        std::vector<short> planes;
        for (long j = 0; j < layers.getNumOfLayers(); ++j)
            planes.push_back(static_cast<short>(layers.getSubTypeID(j)));
        EXPECT_EQ(planes, c.planes);
    }
}

} // namespace
