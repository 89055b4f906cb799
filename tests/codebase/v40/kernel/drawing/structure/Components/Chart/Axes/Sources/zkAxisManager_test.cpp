/*
 * Drives whole sets of axes through the manager, from the statements to the layers. Statements are
 * collected first; a set-up call then makes the axes, and the scalings, lines, tick marks and
 * titles follow in that order. The cartesian, histogram, polar, spider and radar layouts each have
 * their own variants of some of these steps. Statements name an axis by an index starting at 1,
 * with 0 for all axes, while the queries count from 0, so the y axis is 2 in a statement and 1 in
 * a query. An error from any part shows up in the manager.
 */
#include "zkAxisManager.h"

#include "zkAssign.h"
#include "zkAxisItem.h"
#include "zkAxisLabel.h"
#include "zkAxisScaling.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkBaseChartParameters.h"
#include "zkChart.h"
#include "zkDataConstants.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLabelArray.h"
#include "zkLabel_OLD.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLimits.h"
#include "zkLine2D_OLD.h"
#include "zkLineArray2D_OLD.h"
#include "zkMath.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using zkGRAPH::zkDataConstants;
using zkGRAPH::zkMath;

// Empty without an error, so it can be added to any assertion message.
std::wstring errorMessageOf(const zkErrorHolder_OLD& h)
{
    return h.getError() ? h.getError()->getErrorMessage(0, L"05") : std::wstring();
}

// One statement of the axes group as the interpreter hands it on, axis index first.
struct AxesStatement {
    // The builder methods return the object itself, so that a statement can be written as one
    // chained expression.
    zkAssign a;
    AxesStatement(const zkUserSettings* settings, long fn, long axis) : a(settings, fn)
    {
        a.addLong(axis);
    }
    AxesStatement& text(const std::wstring& t) { a.addString(t); return *this; }
    AxesStatement& num(float v) { a.addFloat(v); return *this; }
    AxesStatement& shortArg(short v) { a.addShort(v); return *this; }
    AxesStatement& none() { a.addVoid(); return *this; }
    // The offset is 0 because the manager reads the axis index itself to find the axis. The
    // pointer leads into this object; where the statement is a temporary, it is valid only until
    // the assign call has ended.
    zkAssign* passed() { a.setArgumentOffset(0); return &a; }
};

// Left, top, right and bottom: 400 points wide and 300 high.
const float kAxesPlot[4] = {60.0f, 20.0f, 460.0f, 320.0f};

// The cartesian sequence a chart runs: axes, scalings, lines, ticks and titles.
void setUpCartesian(zkAxisManager& m, double xMax = 100.0, double yMax = 50.0)
{
    // Each step needs the one before it: scalings need axes, lines and ticks need scalings, and
    // titles need the ticks they have to clear. No step is checked here, so callers ask isError
    // once at the end.
    zkBaseChartParameters params;
    params.setChartID(zkChart::kLineChart2D);
    m.setUpCartesianAxes(2);
    m.setUpCartesianScalings(kAxesPlot, {0.0, 0.0}, {xMax, yMax},
                             {zkDataConstants::kNumber, zkDataConstants::kNumber}, {0, 0},
                             {0, 0}, false, zkChart::kLineChart2D);
    m.setUpCartesianAxisLines(kAxesPlot);
    m.setUpCartesianTickMarks(&params);
    m.setUpCartesianAxisLabels(kAxesPlot);
}

// Counts axes' labels from 0; j must be below the number of labels, as nothing is checked here.
std::wstring labelText(const zkAxisTickMarks* t, long j)
{
    return t->getTickMarkLabels()->getNthLabel(j)->getText()->getOutputString();
}

TEST(zkAxisManager, AnAxisGoesIntoItsLayerWithTicksLabelsAndTitle)
{
    zkUserSettings settings;
    zkAxisManager m(&settings);
    // Only y gets a title, so that the x axis can show the case without one: a null label and one
    // shape less in its layer.
    m.assign(AxesStatement(&settings, zkFunction::kAxisLabelText, zkChart::kYAxisIndex)
                 .text(L"Revenues")
                 .passed());
    ASSERT_FALSE(m.isError()) << errorMessageOf(m);
    setUpCartesian(m);
    ASSERT_FALSE(m.isError()) << errorMessageOf(m);
    ASSERT_EQ(m.getNumOfAxes(), 2);

    // x: 0..100 on 400 points allows 16 intervals; the scaling picks whole steps.
    const zkAxisScaling* xs = m.getXScaling();
    EXPECT_DOUBLE_EQ(xs->getMinUC(), 0.0);
    EXPECT_DOUBLE_EQ(xs->getMaxUC(), 100.0);
    EXPECT_FLOAT_EQ(m.mapXValue(0.0), kAxesPlot[0]);
    EXPECT_FLOAT_EQ(m.mapXValue(100.0), kAxesPlot[2]);
    // y values grow upwards on the device.
    EXPECT_FLOAT_EQ(m.mapYValue(0.0), kAxesPlot[3]);
    // The mapping is turned over for y: the value 0 lies at the bottom edge, 320, and 50 at the
    // top edge, 20.
    EXPECT_FLOAT_EQ(m.mapYValue(50.0), kAxesPlot[1]);

    const zkAxisTickMarks* xt = m.getMajorTickMarks(0);
    ASSERT_NE(xt, nullptr);
    // One tick line and one label belong to each major value, so these counts have to agree.
    const long n = xt->getNumOfTickMarks();
    EXPECT_EQ(n, xs->getNumOfMajorValues());
    EXPECT_EQ(xt->getTickMarks()->getNumOfLines(), n);
    EXPECT_EQ(xt->getTickMarkLabels()->getNumOfLabels(), n);
    EXPECT_EQ(labelText(xt, 0), L"0");
    EXPECT_EQ(labelText(xt, n - 1), L"100");
    // Centred ticks of 5 points across the bottom axis line.
    float p[2];
    // The last major value, 100, lies on the lower right corner of the plot. The tick lines reach
    // 2.5 points to either side of the axis line, from 317.5 to 322.5.
    m.getMajorTickMarkDC(0, n - 1, p);
    EXPECT_FLOAT_EQ(p[0], kAxesPlot[2]);
    EXPECT_FLOAT_EQ(p[1], kAxesPlot[3]);
    EXPECT_FLOAT_EQ(xt->getTickMarks()->getNthY(0), kAxesPlot[3] - 2.5f);
    EXPECT_FLOAT_EQ(xt->getTickMarks()->getNthY(1), kAxesPlot[3] + 2.5f);
    // Tick labels hang below the ticks; the y labels stand left of the y axis.
    float r[4];
    xt->getTickMarkLabels()->getNthLabel(0)->getBounds(r);
    EXPECT_GT(r[1], kAxesPlot[3] + 2.5f);
    const zkAxisTickMarks* yt = m.getMajorTickMarks(1);
    yt->getTickMarkLabels()->getNthLabel(0)->getBounds(r);
    EXPECT_LT(r[2], kAxesPlot[0] - 2.5f);

    // The title of y: left of the y tick labels, centred on the plot height.
    const zkAxisLabel* title = m.getAxisLabel(1);
    // Stops the test before the null pointer could be used below.
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getLabel()->getText()->getOutputString(), L"Revenues");
    float yTicks[4], t[4];
    m.getMajorTickMarks(1)->getBounds(yTicks);
    title->getLabel()->getBounds(t);
    // Placed to the left of everything the ticks cover; its middle lies near (20 + 320) / 2 = 170.
    EXPECT_LT(t[2], yTicks[0]);
    EXPECT_NEAR((t[1] + t[3]) / 2.0f, (kAxesPlot[1] + kAxesPlot[3]) / 2.0f, 0.5f);
    EXPECT_EQ(m.getAxisLabel(0), nullptr);

    zkLayerManager layers(&settings);
    m.setUpLayer(&layers);
    ASSERT_FALSE(m.isError()) << errorMessageOf(m);
    // One layer for each axis, in axis order, with the axis index as its sub type.
    ASSERT_EQ(layers.getNumOfLayers(), 2);
    const zkLayer_OLD* yLayer = layers.getLayer(1);
    EXPECT_EQ(yLayer->getTypeID(), zkLayer_OLD::kAxis);
    EXPECT_EQ(yLayer->getSubTypeID(), zkChart::kYAxisIndex);
    // Axis line, tick lines, tick labels, title: in this order.
    ASSERT_EQ(yLayer->getNumOfShapes(), 4);
    EXPECT_EQ(yLayer->getShape(0)->getID(), zkGObject_OLD::kLine2D);
    EXPECT_EQ(yLayer->getShape(1)->getID(), zkGObject_OLD::kLineArray2D);
    EXPECT_EQ(yLayer->getShape(2)->getID(), zkGObject_OLD::kLabelArray);
    EXPECT_EQ(yLayer->getShape(3)->getID(), zkGObject_OLD::kLabel);
    EXPECT_EQ(layers.getLayer(0)->getNumOfShapes(), 3);

    // The bounds reach from the title on the left to below the x tick labels.
    float b[4];
    m.getBounds(b);
    // The title is the leftmost part of all, so the total bounds must start exactly at its left
    // edge.
    EXPECT_FLOAT_EQ(b[0], t[0]);
    EXPECT_GT(b[3], kAxesPlot[3] + 2.5f);
}

// The later statement wins. A statement for all axes also overwrites what was set for a single
// axis before it.
TEST(zkAxisManager, StatementsForAllAxesAndForOneAxis)
{
    struct Case {
        const char* name;
        std::vector<long> order; // axis index of each "AxisMajorTicks" statement in turn
        float xLength, yLength;
    } cases[] = {
        {"all, then x", {0, 1}, 8.0f, 7.0f},
        {"x, then all", {1, 0}, 7.0f, 7.0f},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkAxisManager m(&settings);
        for (size_t k = 0; k < c.order.size(); ++k) {
            // All axes get length 7 and the single axis 8, so the length of an axis tells which
            // statement reached it last. With x before all, both end at 7.
            const float length = c.order[k] == 0 ? 7.0f : 8.0f;
            m.assign(AxesStatement(&settings, zkFunction::kAxisMajorTicks, c.order[k])
                         .num(length)
                         .passed());
        }
        ASSERT_FALSE(m.isError()) << c.name;
        setUpCartesian(m);
        ASSERT_FALSE(m.isError()) << c.name << errorMessageOf(m);
        EXPECT_FLOAT_EQ(m.getMajorTickMarks(0)->getLength(), c.xLength) << c.name;
        EXPECT_FLOAT_EQ(m.getMajorTickMarks(1)->getLength(), c.yLength) << c.name;
    }
}

TEST(zkAxisManager, AStatementForAnAxisNoLayoutHasChangesNothing)
{
    zkUserSettings settings;
    zkAxisManager m(&settings);
    // The location given for axis 4 must not reach x and y, which keep their default.
    m.assign(AxesStatement(&settings, zkFunction::kAxisOptions, 4).shortArg(0).passed());
    EXPECT_EQ(m.getNumOfInputAxes(), 2);
    setUpCartesian(m);
    ASSERT_FALSE(m.isError());
    EXPECT_EQ(m.getXAxis()->getAxisLocation(), zkAxisItem::kBack);
    EXPECT_EQ(m.getYAxis()->getAxisLocation(), zkAxisItem::kBack);
    // The input axes exist only until the set-up has made the real ones from them: two before it,
    // none afterwards.
    EXPECT_EQ(m.getNumOfInputAxes(), 0);
}

TEST(zkAxisManager, ABadTickLabelFormatStopsTheSetUp)
{
    zkUserSettings settings;
    zkAxisManager m(&settings);
    // Reading the statement is fine; the format is checked when the labels are made.
    m.assign(AxesStatement(&settings, zkFunction::kAxisMajorTickLabelTexts, zkChart::kXAxisIndex)
                 .text(L"|f1")
                 .passed());
    ASSERT_FALSE(m.isError());
    // The title step still runs after the tick labels have failed. The error found at the end must
    // be the one from the labels, so a later step may not replace it.
    setUpCartesian(m);
    ASSERT_TRUE(m.isError());
    EXPECT_EQ(m.getError()->getErrorCode(), zkError::kInvalidNumberFormat);
    EXPECT_NE(errorMessageOf(m).find(L"zkAxisTickMarkLabels/setUpFormats/3"), std::wstring::npos)
        << errorMessageOf(m);
}

// A front axis is drawn over the series but stays below their labels.
TEST(zkAxisManager, FrontAxesMoveBeforeTheSeriesLabels)
{
    struct Case {
        const char* name;
        bool seriesLabels;
        // The layers are added as x axis, y axis, lines and last layer, at positions 0 to 3. With
        // symbols last, y moves to the end, position 3. With labels last, it stops in front of
        // them, at 2.
        long expectedIndex; // draw position of the y axis layer afterwards
    } cases[] = {
        {"only chart layers follow", false, 3},
        {"series labels follow", true, 2},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkAxisManager m(&settings);
        m.assign(AxesStatement(&settings, zkFunction::kAxisOptions, zkChart::kYAxisIndex)
                     .shortArg(zkAxisItem::kFront)
                     .passed());
        setUpCartesian(m);
        zkLayerManager layers(&settings);
        m.setUpLayer(&layers);
        const float clip[4] = {0, 0, 500, 400};
        // One plain line serves as content for both series layers; its coordinates don't matter
        // here.
        zkLine2D_OLD line(&settings);
        zkLayer_OLD lines(zkLayer_OLD::kSeriesLines, 0, clip);
        lines.addLine(line);
        layers.addLayer(lines);
        zkLayer_OLD last(c.seriesLabels ? zkLayer_OLD::kSeriesLabels
                                        : zkLayer_OLD::kSeriesSymbols,
                         0, clip);
        last.addLine(line);
        layers.addLayer(last);
        // Has to run after the series layers have been added, since it moves the axis in relation
        // to them. What changes is the drawing order; the layers are still found under their old
        // indices.
        m.reorderLayers(&layers);
        ASSERT_FALSE(m.isError()) << c.name;
        const std::vector<long>& order = layers.getDrawingIndices();
        // Stays -1 if the y axis layer is missing from the order, which fails the comparison
        // below.
        long yPosition = -1;
        for (size_t k = 0; k < order.size(); ++k)
            if (layers.getTypeID(order[k]) == zkLayer_OLD::kAxis &&
                layers.getSubTypeID(order[k]) == zkChart::kYAxisIndex)
                yPosition = static_cast<long>(k);
        EXPECT_EQ(yPosition, c.expectedIndex) << c.name;
    }
}

TEST(zkAxisManager, HistogramClassesLabelTheCategoryAxis)
{
    zkUserSettings settings;
    zkAxisManager m(&settings);
    zkBaseChartParameters params;
    params.setChartID(zkChart::kHistogram);
    m.setUpCartesianAxes(2);
    // The classes lie on an interval axis by their positions 0 to 3, not by their limits. The
    // limits come in only with the tick marks.
    const std::vector<short> types = {zkDataConstants::kInterval, zkDataConstants::kNumber};
    m.setUpHistogramScalings(kAxesPlot, {0.0, 0.0}, {3.0, 12.0}, types, {0, 0}, {0, 0},
                             zkChart::kHistogram);
    ASSERT_FALSE(m.isError()) << errorMessageOf(m);
    // One interval per category at most, in whole steps.
    const zkAxisScaling* xs = m.getXScaling();
    EXPECT_TRUE(xs->getUseIntegersOnly());
    // Positions 0 to 3 make four categories, and so at most four intervals.
    EXPECT_EQ(xs->getMaxNumOfMajorIntervals(), 4);
    m.setUpCartesianAxisLines(kAxesPlot);
    // The four values are the lower limits of the classes. The last class has no following limit
    // and is closed one step further on, at 8 + 2 = 10.
    m.setUpHistogramTickMarks(&params, types, {2.0, 4.0, 6.0, 8.0}, {}, false, false, true);
    m.setUpCartesianAxisLabels(kAxesPlot);
    ASSERT_FALSE(m.isError()) << errorMessageOf(m);
    const zkAxisTickMarks* xt = m.getMajorTickMarks(0);
    ASSERT_NE(xt, nullptr);
    // Four classes closed below; the fifth limit closes the last one and gets no label.
    ASSERT_EQ(xt->getTickMarkLabels()->getNumOfLabels(), 4);
    EXPECT_EQ(labelText(xt, 0), L"[2,4)");
    EXPECT_EQ(labelText(xt, 3), L"[8,10)");
    // The value axis keeps its number labels.
    EXPECT_EQ(labelText(m.getMajorTickMarks(1), 0), L"0");
}

// On a full turn the axes divide the arc by their number, 360 / 4 = 90 degrees, because an axis at
// 360 would fall on the first one. On a wedge both ends carry an axis, so the divisor is one less:
// 180 / (3 - 1) = 90.
TEST(zkAxisManager, AxisAnglesOfThePolarLayout)
{
    struct Case {
        // A negative arc runs counterclockwise, and its angles are still given between 0 and a
        // full turn: the second of four axes lies at 270 degrees instead of -90. An arc of 359.9
        // is not a full turn and counts as a wedge.
        float arc;
        long n;
        std::vector<double> angles;
        bool wedge;
    } cases[] = {
        {360.0f, 4, {0.0, zkMath::kPi050, 2 * zkMath::kPi050, 3 * zkMath::kPi050}, false},
        {180.0f, 3, {0.0, zkMath::kPi050, 2 * zkMath::kPi050}, true},
        {-360.0f, 4, {0.0, 3 * zkMath::kPi050, 2 * zkMath::kPi050, zkMath::kPi050}, false},
        {359.9f, 2, {0.0, zkMath::degToRad(359.9f)}, true},
        // As many spokes as a long series has values, each at its share of the turn: the last
        // stays short of the first.
        {360.0f, 50000, {}, false},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkAxisManager m(&settings);
        m.setUpPolarAxes(c.n);
        // One minimum, maximum and type are enough for any number of spokes, as they share the
        // radial scaling.
        m.setUpPolarScalings(kAxesPlot, 0.0f, c.arc, 0.0f, {0.0}, {10.0},
                             {zkDataConstants::kNumber}, {0}, {0}, zkChart::kPolarChart);
        ASSERT_FALSE(m.isError()) << c.arc << errorMessageOf(m);
        EXPECT_EQ(m.isWedge(), c.wedge) << c.arc;
        EXPECT_EQ(m.goClockwise(), c.arc >= 0.0f);
        // The spoke farthest from its angle.
        double most = 0.0;
        // Only the worst spoke is reported, so a failure with 50000 spokes gives one message and
        // not thousands.
        long worst = 0;
        for (long p = 0; p < c.n; ++p) {
            // Without a list, the expected angle is the spoke's share of the full turn. For 50000
            // spokes the step is about 0.000126, so the tolerance of 0.00001 is under a tenth of a
            // step and small errors may not add up from spoke to spoke.
            const double expected = c.angles.empty() ? zkMath::kPi200 * static_cast<double>(p) / c.n
                                                     : c.angles[static_cast<size_t>(p)];
            const double off = zkMath::abs(m.getAxisAngle(p) - expected);
            if (off > most) {
                most = off;
                worst = p;
            }
        }
        EXPECT_LT(most, 1e-5) << c.arc << " axis " << worst << " of " << c.n;
        // Every spoke shares the radial scaling of the first one.
        EXPECT_DOUBLE_EQ(m.getMaxUC(c.n - 1), m.getMaxUC(0));
    }
}

// Values run from the centre outwards to an oval that has a radius of its own in x and in y.
TEST(zkAxisManager, PolarSpokesMapFromTheCentreOutwards)
{
    zkUserSettings settings;
    zkAxisManager m(&settings);
    m.setUpPolarAxes(4);
    m.setUpPolarScalings(kAxesPlot, 0.0f, 360.0f, 0.0f, {0.0}, {10.0}, {zkDataConstants::kNumber},
                         {0}, {0}, zkChart::kPolarChart);
    ASSERT_FALSE(m.isError()) << errorMessageOf(m);
    float c[2], r[2], p[2];
    m.getCenterPointDC(c);
    m.getOvalRadiusDC(r);
    // The centre of the plot: (60 + 460) / 2 = 260 and (20 + 320) / 2 = 170.
    EXPECT_FLOAT_EQ(c[0], 260.0f);
    EXPECT_FLOAT_EQ(c[1], 170.0f);
    // Axis 0 points up, axis 1 to the right; the largest value lies on the oval.
    m.mapPolarValue(0L, m.getMaxUC(0), p, 0.0);
    EXPECT_NEAR(p[0], c[0], 1e-3);
    EXPECT_NEAR(p[1], c[1] - r[1], 1e-3);
    m.mapPolarValue(1L, m.getMaxUC(0), p, 0.0);
    EXPECT_NEAR(p[0], c[0] + r[0], 1e-3);
    EXPECT_NEAR(p[1], c[1], 1e-3);
    // A pair (3, 4) lies at radial value 5 in its own direction.
    m.mapCartesianToPolarValue(3.0, 4.0, p, 0.0);
    // The length of (3, 4) is 5, which gives the share of the radius. The direction is 3 / 5 = 0.6
    // to the right and 4 / 5 = 0.8 upwards, subtracted because device y grows downwards.
    const double radial = 5.0 / m.getMaxUC(0);
    EXPECT_NEAR(p[0], c[0] + 0.6 * radial * r[0], 1e-3);
    EXPECT_NEAR(p[1], c[1] - 0.8 * radial * r[1], 1e-3);
    // The pair (0, 0) has no direction, yet it must still land on the centre.
    m.mapCartesianToPolarValue(0.0, 0.0, p, 0.0);
    EXPECT_NEAR(p[0], c[0], 1e-3);
    EXPECT_NEAR(p[1], c[1], 1e-3);

    m.setUpPolarAxisLines(0.0);
    float start[2];
    m.getAxisStartPointDC(2, start);
    EXPECT_FALSE(m.isDoughnut());
    // The third of four axes points straight down, so it ends one y radius below the centre.
    m.getAxisEndPointDC(2, p);
    EXPECT_NEAR(p[1], c[1] + r[1], 1e-3);
}

// -1 stands for all spokes, while 0 or an empty list means none. Other entries count from 1 and
// may repeat: {3, 1, 3} gives ticks to spokes 0 and 2.
TEST(zkAxisManager, ScalingAxisIndicesChooseTheSpokesWithTicks)
{
    struct Case {
        std::vector<long> indices;
        std::vector<bool> ticks;
    } cases[] = {
        {{-1}, {true, true, true, true}},
        {{0}, {false, false, false, false}},
        {{}, {false, false, false, false}},
        {{3, 1, 3}, {true, false, true, false}},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkAxisManager m(&settings);
        m.setUpPolarAxes(4);
        // Given before the tick marks are made, since that step decides which spokes get them.
        m.setScalingAxisIndices(c.indices);
        m.setUpPolarScalings(kAxesPlot, 0.0f, 360.0f, 0.0f, {0.0}, {10.0},
                             {zkDataConstants::kNumber}, {0}, {0}, zkChart::kPolarChart);
        m.setUpPolarAxisLines(0.0);
        m.setUpPolarTickMarks({zkDataConstants::kNumber}, 0.0);
        ASSERT_FALSE(m.isError()) << errorMessageOf(m);
        for (long p = 0; p < 4; ++p) {
            const zkAxisTickMarks* t = m.getMajorTickMarks(p);
            // A spoke without ticks may have no tick marks object, no line array or an empty one;
            // all three count as none.
            const bool hasTicks = t && t->getTickMarks() && t->getTickMarks()->getNumOfLines() > 0;
            EXPECT_EQ(hasTicks, c.ticks[static_cast<size_t>(p)]) << "spoke " << p;
        }
    }
}

// In contrast to the polar layout, each spoke has a minimum, maximum and type of its own, so the
// lists need one entry per axis.
TEST(zkAxisManager, SpiderSpokesScaleOnTheirOwn)
{
    zkUserSettings settings;
    zkAxisManager m(&settings);
    m.assign(AxesStatement(&settings, zkFunction::kAxisLabelText, 2).text(L"Spoke |u|").passed());
    m.setUpSpiderAxes(3);
    const std::vector<short> types(3, zkDataConstants::kNumber);
    m.setUpSpiderScalings(kAxesPlot, 0.0f, 360.0f, 0.0f, {0.0, 0.0, 0.0}, {10.0, 100.0, 1000.0},
                          types, {0, 0, 0}, {0, 0, 0}, zkChart::kSpiderChart);
    ASSERT_FALSE(m.isError()) << errorMessageOf(m);
    EXPECT_DOUBLE_EQ(m.getMaxUC(0), 10.0);
    EXPECT_DOUBLE_EQ(m.getMaxUC(1), 100.0);
    EXPECT_DOUBLE_EQ(m.getMaxUC(2), 1000.0);
    m.setUpSpiderTickMarks(types);
    m.setUpSpiderAxisLabels();
    ASSERT_FALSE(m.isError()) << errorMessageOf(m);
    // The ticks of a spoke have to follow its own scaling and not that of the first spoke.
    EXPECT_EQ(m.getNumOfMajorTickMarks(2), m.getScaling(2)->getNumOfMajorValues());
    // Only the axis named by the statement has a title; it shows its index.
    EXPECT_EQ(m.getAxisLabel(0), nullptr);
    // The statement names axis 2, which the query finds at position 1. The specifier shows the
    // index as the statement counts it.
    ASSERT_NE(m.getAxisLabel(1), nullptr);
    EXPECT_EQ(m.getAxisLabel(1)->getLabel()->getText()->getOutputString(), L"Spoke 2");
}

TEST(zkAxisManager, RadarTitlesTakeTheTextsInTurn)
{
    zkUserSettings settings;
    zkAxisManager m(&settings);
    // One statement for the x axis supplies the titles of all the spokes.
    m.assign(AxesStatement(&settings, zkFunction::kAxisLabelText, zkChart::kXAxisIndex)
                 .text(L"A")
                 .text(L"B")
                 .text(L"C")
                 .passed());
    m.setUpPolarAxes(5);
    m.setUpRadarScalings(kAxesPlot, 0.0f, 360.0f, 0.0f, {0.0}, {10.0}, {zkDataConstants::kNumber},
                         {0}, {0}, zkChart::kRadarChart);
    m.setUpPolarAxisLines(0.0);
    m.setUpRadarAxisLabels(false, 1);
    ASSERT_FALSE(m.isError()) << errorMessageOf(m);
    // Five spokes share three texts, so the fourth starts again with "A".
    const wchar_t* expected[] = {L"A", L"B", L"C", L"A", L"B"};
    for (long p = 0; p < 5; ++p)
        EXPECT_EQ(m.getAxisLabel(p)->getLabel()->getText()->getOutputString(), expected[p]);
    // The first title stands above the oval, the one of the spoke to the right beside it.
    float t[4], c[2], r[2];
    m.getCenterPointDC(c);
    m.getOvalRadiusDC(r);
    m.getAxisLabel(0)->getLabel()->getBounds(t);
    // The bottom of the title must lie above the top of the oval, which means a smaller y.
    EXPECT_LT(t[3], c[1] - r[1]);
}

// Before any set-up the queries answer with null, 0 or bounds turned inside out, so callers can
// ask without checking for axes first.
TEST(zkAxisManager, QueriesWithoutAxesAnswerNeutrally)
{
    zkUserSettings settings;
    zkAxisManager m(&settings);
    EXPECT_EQ(m.getAxis(0), nullptr);
    EXPECT_EQ(m.getScaling(3), nullptr);
    EXPECT_FLOAT_EQ(m.mapXValue(5.0), 0.0f);
    EXPECT_DOUBLE_EQ(m.getMinUC(0), 0.0);
    EXPECT_EQ(m.getNumOfMajorTickMarks(0), 0);
    float b[4];
    m.getBounds(b);
    EXPECT_FLOAT_EQ(b[0], zkLimits::kMaxFloatValue);
    EXPECT_FLOAT_EQ(b[2], -zkLimits::kMaxFloatValue);
    // With axes the index wraps around.
    setUpCartesian(m);
    // With two axes, index 2 wraps around to 0. Without axes there is no number to wrap by, which
    // is why that case needs the separate answers above.
    EXPECT_EQ(m.getAxis(2), m.getAxis(0));
}

} // namespace
