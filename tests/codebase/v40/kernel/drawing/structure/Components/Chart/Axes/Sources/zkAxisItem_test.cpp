/*
 * Takes single chart axes through their set-up and checks the geometry, texts, error codes and
 * layer contents that come out. Statements go to the axis first, through assign, because the later
 * set-up steps act on the options they leave behind. The steps build on each other: the scaling
 * maps values to the plot, the axis line and tick marks are placed with it, and the title goes
 * beside the ticks. setUpLayer then hands the finished shapes to a layer manager. Errors are held
 * by the axis instead of being thrown, so the tests ask isError after the steps.
 */
#include "zkAxisItem.h"

#include "zkAssign.h"
#include "zkAxisLabel.h"
#include "zkAxisScaling.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkBaseChartDepthInfo.h"
#include "zkBaseChartParameters.h"
#include "zkBasicPaint.h"
#include "zkChart.h"
#include "zkDataConstants.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkLabel_OLD.h"
#include "zkLabelArray.h"
#include "zkLayer_OLD.h"
#include "zkText_OLD.h"
#include "zkLimits.h"
#include "zkLine2D_OLD.h"
#include "zkMath.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zkGRAPH::zkDataConstants;

// Left, top, right and bottom of the plot, 400 points wide and 300 high. Device y grows downwards,
// so the bottom edge has the larger value, 320.
const float kPlot[4] = {50.0f, 20.0f, 450.0f, 320.0f};

// Returns an empty text when no error is held, so it can be streamed into any assertion without
// checking the pointer first.
std::wstring errorText(const zkErrorHolder_OLD& h)
{
    return h.getError() ? h.getError()->getErrorMessage(0, L"05") : std::wstring();
}

// An x axis of numbers 0..10 set up like the cartesian layout does it.
void setUpX(zkAxisItem& x, const zkBaseChartDepthInfo* depth = nullptr)
{
    // The parameters live only for this call; they tell the tick mark step which kind of chart it
    // works for.
    zkBaseChartParameters params;
    params.setChartID(zkChart::kLineChart2D);
    x.setAxisIndex(zkChart::kXAxisIndex);
    x.setAxisType(zkDataConstants::kNumber);
    // A quarter turn, the direction of a horizontal axis; angle 0 points up.
    x.setAngle(static_cast<float>(zkGRAPH::zkMath::kPi050));
    x.setDepthInfo(depth);
    x.setUpHScaling(kPlot, 0.0, 10.0, false, false, false, false, zkChart::kLineChart2D);
    x.setUpCartesianAxisLine(kPlot);
    x.setUpCartesianTickMarks(&params, depth);
    x.setUpCartesianAxisLabel(kPlot);
}

// The count depends on the data type as well as on the length: 100 points allow 4 number intervals
// but 25 date intervals. A number axis of 10 points still gets one interval, while an undefined
// type gets none.
TEST(zkAxisItem, LargestNumberOfMajorIntervals)
{
    // An angle of 0 stands for an upright axis, where category labels are stacked; 1.5708, a
    // quarter turn, is a horizontal one with the labels side by side. The range matters for
    // categories: 1 to 7 gives 7 even on 100 points, while 120 categories on 600 points are cut to
    // 40.
    struct Case {
        const char* name;
        short type;
        float phi;
        double min, max;
        float length;
        long expected;
    } cases[] = {
        {"number, 240 points", zkDataConstants::kNumber, 0, 0, 1, 240, 10},
        {"number, 100 points", zkDataConstants::kNumber, 0, 0, 1, 100, 4},
        {"number, 10 points", zkDataConstants::kNumber, 0, 0, 1, 10, 1},
        {"date, 100 points", zkDataConstants::kDateTime, 0, 0, 1, 100, 25},
        {"date, 1200 points", zkDataConstants::kDateTime, 0, 0, 1, 1200, 50},
        {"13 stacked categories", zkDataConstants::kInterval, 0, 1, 13, 150, 12},
        {"13 categories side by side", zkDataConstants::kInterval, 1.5708f, 1, 13, 300, 13},
        {"7 categories side by side", zkDataConstants::kInterval, 1.5708f, 1, 7, 100, 7},
        {"120 categories side by side", zkDataConstants::kInterval, 1.5708f, 1, 120, 600, 40},
        {"undefined type", zkDataConstants::kUndefined, 0, 0, 1, 600, 0},
    };
    for (const Case& c : cases) {
        // A new item for each case, so that no type or angle is carried over from the case before.
        zkUserSettings settings;
        zkAxisItem item(&settings);
        item.setAxisType(c.type);
        item.setAngle(c.phi);
        EXPECT_EQ(item.calculateMaxNumOfIntervals(c.min, c.max, c.length), c.expected) << c.name;
    }
}

TEST(zkAxisItem, AnAxisShorterThanAPointIsAScalingError)
{
    zkUserSettings settings;
    zkAxisItem item(&settings);
    item.setAxisType(zkDataConstants::kNumber);
    // Half a point wide but exactly one point high. The same rectangle therefore fails as a
    // horizontal axis (10.5 - 10 = 0.5) and passes as a vertical one (11 - 10 = 1), which pins the
    // limit: a length of exactly one point is still allowed.
    const float narrow[4] = {10.0f, 10.0f, 10.5f, 11.0f};
    item.setUpHScaling(narrow, 0.0, 1.0, false, false, false, false, zkChart::kLineChart2D);
    ASSERT_TRUE(item.isError());
    EXPECT_EQ(item.getError()->getErrorCode(), zkError::kScalingError);
    // The message names the place that raised the error, so this also proves that the horizontal
    // set-up itself refused the length and not a later step.
    EXPECT_NE(errorText(item).find(L"zkAxisItem/setUpHScaling/1"), std::wstring::npos);
    zkAxisItem tall(&settings);
    tall.setAxisType(zkDataConstants::kNumber);
    tall.setUpVScaling(narrow, 0.0, 1.0, false, false, false, false, zkChart::kLineChart2D);
    EXPECT_FALSE(tall.isError()) << errorText(tall);
}

TEST(zkAxisItem, LineTicksAndTitleOfAnXAxis)
{
    zkUserSettings settings;
    zkAxisItem x(&settings);
    // The first argument is the axis index and the text follows it. The item does not read the
    // index itself, so the argument offset of 1 makes it start at the text.
    zkAssign title(&settings, zkFunction::kAxisLabelText);
    title.addLong(1);
    title.addString(L"Axis |u|");
    title.setArgumentOffset(1);
    x.assign(&title);
    setUpX(x);
    ASSERT_FALSE(x.isError()) << errorText(x);
    // Not relocated, the axis line runs along the bottom edge, y = 320, and ends at the right
    // edge, x = 450.
    EXPECT_FLOAT_EQ(x.getAxisLine()->getY1(), kPlot[3]);
    EXPECT_FLOAT_EQ(x.getAxisLine()->getX2(), kPlot[2]);
    // A title with a specifier shows the axis index.
    EXPECT_EQ(x.getAxisLabel()->getLabel()->getText()->getOutputString(), L"Axis 1");
    // It spans the plot width and lies below the tick labels.
    float ticks[4], t[4];
    // Bounds are left, top, right, bottom. The top of the title must be larger than the bottom of
    // the ticks, and its middle lies near (50 + 450) / 2 = 250.
    x.getMajorTickMarks()->getBounds(ticks);
    x.getAxisLabel()->getBounds(t);
    EXPECT_GT(t[1], ticks[3]);
    EXPECT_NEAR((t[0] + t[2]) / 2.0f, (kPlot[0] + kPlot[2]) / 2.0f, 0.5f);
    // The scaling has no minor values: no minor tick marks.
    EXPECT_FALSE(x.hasMinorTickMarks());

    zkLayerManager layers(&settings);
    x.setUpLayer(&layers);
    ASSERT_EQ(layers.getNumOfLayers(), 1);
    // The four shapes are the axis line, the tick lines, the tick labels and the title. Without a
    // title statement there would be three.
    EXPECT_EQ(layers.getLayer(0)->getNumOfShapes(), 4);
}

// The layer takes the placed tick labels themselves; the axis keeps their bounds, and its
// next set-up places the same labels again.
TEST(zkAxisItem, TheLayerTakesTheTickLabelsAndTheNextSetUpMakesThemAgain)
{
    // Keeps plain values and no label pointers, because the labels leave the axis during the test.
    struct Placed {
        std::wstring text;
        float left, top;
    };
    auto placed = [](const zkLabelArray& labels) {
        std::vector<Placed> out;
        for (long i = 0; i < labels.getNumOfLabels(); ++i) {
            zkLabel_OLD* label = labels.getNthLabel(i);
            out.push_back({label->getText()->getOutputString(), label->getLeft(), label->getTop()});
        }
        return out;
    };
    // Positions are compared exactly, without a tolerance: a repeated set-up has to reach the very
    // same floats. The size check comes first and leaves the lambda on a mismatch, so the loop
    // can't run past the shorter list.
    auto expectSame = [](const std::vector<Placed>& a, const std::vector<Placed>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].text, b[i].text) << i;
            EXPECT_EQ(a[i].left, b[i].left) << i;
            EXPECT_EQ(a[i].top, b[i].top) << i;
        }
    };
    // Finds the label array by its shape ID, so it doesn't depend on the order of shapes in the
    // layer. It returns null when there is no first layer or no label array in it, which is why
    // callers assert on the result.
    auto layerLabels = [](const zkLayerManager& layers) -> const zkLabelArray* {
        const zkLayer_OLD* layer = layers.getLayer(0);
        for (long k = 0; layer && k < layer->getNumOfShapes(); ++k)
            if (layer->getShape(k)->getID() == zkGObject_OLD::kLabelArray)
                return static_cast<const zkLabelArray*>(layer->getShape(k));
        return nullptr;
    };

    zkUserSettings settings;
    zkAxisItem x(&settings);
    setUpX(x);
    ASSERT_FALSE(x.isError()) << errorText(x);
    // This pointer is used again after setUpLayer and after the second setUpX, so the axis has to
    // keep the same label object through both.
    zkAxisTickMarkLabels* ticks = x.getMajorTickMarks()->getTickMarkLabels();
    ASSERT_GT(ticks->getNumOfLabels(), 1);
    // placed() reads a zkLabelArray, so the labels of the axis are gathered into one first. This
    // has to happen before setUpLayer, which leaves the axis with no labels.
    zkLabelArray before(&settings);
    for (long i = 0; i < ticks->getNumOfLabels(); ++i)
        before.addLabel(ticks->getNthLabel(i));
    const std::vector<Placed> expected = placed(before);
    float bounds[4];
    ticks->getBounds(bounds);

    zkLayerManager layers(&settings);
    x.setUpLayer(&layers);
    ASSERT_FALSE(x.isError()) << errorText(x);
    const zkLabelArray* taken = layerLabels(layers);
    ASSERT_NE(taken, nullptr);
    expectSame(placed(*taken), expected);
    EXPECT_EQ(ticks->getNumOfLabels(), 0);
    // The bounds must outlive the labels: the axis has none left here, yet reports the same
    // rectangle as before.
    float after[4];
    ticks->getBounds(after);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(after[i], bounds[i]) << i;

    setUpX(x);
    ASSERT_FALSE(x.isError()) << errorText(x);
    zkLabelArray again(&settings);
    for (long i = 0; i < ticks->getNumOfLabels(); ++i)
        again.addLabel(ticks->getNthLabel(i));
    expectSame(placed(again), expected);
    // A second hand-over must give the same result as the first, so setting up and drawing can be
    // repeated on one axis.
    zkLayerManager second(&settings);
    x.setUpLayer(&second);
    ASSERT_NE(layerLabels(second), nullptr);
    expectSame(placed(*layerLabels(second)), expected);
}

TEST(zkAxisItem, RelocatedAxesAndReversedScalings)
{
    zkUserSettings settings;
    zkAxisItem x(&settings);
    // After the axis index come the location and the relocation flag. The void leaves the location
    // at its default, kBack, and the 1 switches relocation on.
    zkAssign options(&settings, zkFunction::kAxisOptions);
    options.addLong(1);
    options.addVoid();
    options.addShort(1);
    options.setArgumentOffset(1);
    x.assign(&options);
    EXPECT_TRUE(x.getDoRelocateAxis());
    EXPECT_EQ(x.getAxisLocation(), zkAxisItem::kBack);
    // Set before the set-up because the axis line takes its direction from the scaling: reversed,
    // it starts at the right edge, 450, and ends at the left one, 50. Relocation moves it to the
    // top, y = 20.
    x.getScaling()->setDoReverseScaling(true);
    setUpX(x);
    ASSERT_FALSE(x.isError()) << errorText(x);
    EXPECT_FLOAT_EQ(x.getAxisLine()->getY1(), kPlot[1]);
    EXPECT_FLOAT_EQ(x.getAxisLine()->getX1(), kPlot[2]);
    EXPECT_FLOAT_EQ(x.getAxisLine()->getX2(), kPlot[0]);
}

TEST(zkAxisItem, AnAxisLocatedNowhereDrawsNothing)
{
    zkUserSettings settings;
    zkAxisItem x(&settings);
    zkAssign options(&settings, zkFunction::kAxisOptions);
    options.addLong(1);
    options.addShort(zkAxisItem::kNone);
    options.setArgumentOffset(1);
    x.assign(&options);
    setUpX(x);
    zkLayerManager layers(&settings);
    x.setUpLayer(&layers);
    EXPECT_EQ(layers.getNumOfLayers(), 0);
    // The bounds of an undrawn axis are turned inside out, with the left edge at the largest float
    // and the right edge at its negative. Merging them into other bounds by minimum and maximum
    // then changes nothing.
    float b[4];
    x.getBounds(b);
    EXPECT_FLOAT_EQ(b[0], zkLimits::kMaxFloatValue);
    EXPECT_FLOAT_EQ(b[2], -zkLimits::kMaxFloatValue);
}

TEST(zkAxisItem, WithDepthTheAxisIsAParallelogram)
{
    zkUserSettings settings;
    zkBaseChartDepthInfo depth;
    // The x depth is subtracted and the y depth is added to reach the back plane: the corner (50,
    // 320) moves to (50 - 10, 320 - 6) = (40, 314).
    depth.setDepth(10.0f, -6.0f);
    ASSERT_TRUE(depth.hasDepth());
    zkAxisItem x(&settings);
    setUpX(x, &depth);
    ASSERT_FALSE(x.isError()) << errorText(x);
    zkLayerManager layers(&settings);
    x.setUpLayer(&layers);
    const zkLayer_OLD* layer = layers.getLayer(0);
    // Four edges, then the tick lines and their labels.
    ASSERT_EQ(layer->getNumOfShapes(), 6);
    // Shape 1 is the edge on the back plane. The cast gives null for any other kind of shape, so
    // the next check also guards the reads below.
    const auto* back = dynamic_cast<const zkLine2D_OLD*>(layer->getShape(1));
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getX1(), kPlot[0] - 10.0f);
    EXPECT_FLOAT_EQ(back->getY1(), kPlot[3] - 6.0f);
    // The ticks sit on the back plane.
    float p[2];
    x.getMajorTickMarkDC(0, p);
    EXPECT_FLOAT_EQ(p[0], kPlot[0] - 10.0f);
    EXPECT_FLOAT_EQ(p[1], kPlot[3] - 6.0f);

    // Index 3 is neither x (1) nor y (2), so the cartesian step makes no edges for it, even with
    // depth. The layer is still added.
    zkAxisItem other(&settings);
    other.setAxisIndex(3);
    other.setDepthInfo(&depth);
    other.setUpCartesianAxisLine(kPlot);
    zkLayerManager none(&settings);
    other.setUpLayer(&none);
    EXPECT_EQ(none.getNumOfLayers(), 1);
    EXPECT_EQ(none.getLayer(0)->getNumOfShapes(), 0 + 1); // only the empty tick-line array
}

TEST(zkAxisItem, DateLabelOptionByUnitAndChart)
{
    struct Case {
        const char* name;
        short major;
        short chart;
        bool shifted;
    } cases[] = {
        {"months on a line chart", -3, zkChart::kLineChart2D, true},
        {"days on a line chart", -5, zkChart::kLineChart2D, false},
        {"days on a bar chart", -5, zkChart::kBarChart2D, true},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkAxisItem x(&settings);
        // The major unit is the fourth argument after the axis index. The two voids before it
        // leave their options unset.
        zkAssign a(&settings, zkFunction::kScaling);
        a.addLong(1);
        a.addShort(1);
        a.addVoid();
        a.addVoid();
        a.addShort(c.major);
        a.setArgumentOffset(1);
        x.assign(&a);
        ASSERT_FALSE(x.isError()) << c.name << errorText(x);
        zkBaseChartParameters params;
        params.setChartID(c.chart);
        x.setAxisIndex(zkChart::kXAxisIndex);
        // The type has to be known before the scaling, whose limits are Julian day numbers here.
        // They lie 111 days apart: 92 days lead from March 1 to June 1 and 19 more to June 20.
        x.setAxisType(zkDataConstants::kDateTime);
        // 2009-03-01 .. 2009-06-20, dates only.
        x.setUpHScaling(kPlot, 2454892.0, 2455003.0, false, false, true, false, c.chart);
        ASSERT_FALSE(x.isError()) << c.name << errorText(x);
        x.setUpCartesianAxisLine(kPlot);
        x.setUpCartesianTickMarks(&params, nullptr);
        ASSERT_FALSE(x.isError()) << c.name << errorText(x);
        EXPECT_EQ(x.getMajorTickMarks()->getTickMarkLabels()->getDoShiftLabels(), c.shifted)
            << c.name;
    }
}

TEST(zkAxisItem, MinorTickMarksFollowTheScaling)
{
    zkUserSettings settings;
    zkAxisItem x(&settings);
    // The length of 4 given here doesn't survive the first set-up. That is why the ticks made
    // later are expected to have the default length.
    zkAssign ticks(&settings, zkFunction::kAxisMinorTicks);
    ticks.addLong(1);
    ticks.addFloat(4.0f);
    ticks.setArgumentOffset(1);
    x.assign(&ticks);
    ASSERT_TRUE(x.hasMinorTickMarks());
    // The scaling has no minor values: the statement's minor ticks go.
    setUpX(x);
    EXPECT_FALSE(x.hasMinorTickMarks());
    // With minor values a later set-up makes default ones.
    zkAssign scaling(&settings, zkFunction::kScaling);
    scaling.addLong(1);
    scaling.addShort(zkAxisScaling::kLinear);
    scaling.addVoid();
    scaling.addVoid();
    scaling.addVoid();
    // The minor unit is the fifth argument after the axis index, right behind the major one, which
    // stays void.
    scaling.addShort(2);
    scaling.setArgumentOffset(1);
    x.assign(&scaling);
    setUpX(x);
    ASSERT_FALSE(x.isError()) << errorText(x);
    ASSERT_TRUE(x.hasMinorTickMarks());
    EXPECT_FLOAT_EQ(x.getMinorTickMarks()->getLength(), zkAxisTickMarks::kDefaultMinorLength);
    // There is one tick mark for each minor value of the scaling, so the two counts must stay
    // equal.
    EXPECT_EQ(x.getMinorTickMarks()->getNumOfTickMarks(), x.getScaling()->getNumOfMinorValues());
}

TEST(zkAxisItem, CopiesCarryEveryPart)
{
    zkUserSettings settings;
    zkAxisItem source(&settings);
    zkAssign ticks(&settings, zkFunction::kAxisMinorTicks);
    ticks.addLong(1);
    ticks.addFloat(4.0f);
    ticks.setArgumentOffset(1);
    source.assign(&ticks);
    zkAssign title(&settings, zkFunction::kAxisLabelText);
    title.addLong(1);
    title.addString(L"T");
    title.setArgumentOffset(1);
    source.assign(&title);
    // An index that no set-up step gives, so it can only have reached the copy from the source.
    source.setAxisIndex(7);
    zkAxisItem copy(&source);
    ASSERT_FALSE(copy.isError());
    EXPECT_EQ(copy.getAxisIndex(), 7);
    ASSERT_TRUE(copy.hasMinorTickMarks());
    EXPECT_FLOAT_EQ(copy.getMinorTickMarks()->getLength(), 4.0f);
    ASSERT_TRUE(copy.hasAxisLabel());
    // The title must be an object of its own; with a shared pointer, a change to one axis would
    // show in the other.
    EXPECT_NE(copy.getAxisLabel(), source.getAxisLabel());
    zkAxisItem defaults(&settings);
    // set() has to remove optional parts that its source lacks, and not just overwrite those it
    // has.
    copy.set(&defaults);
    EXPECT_FALSE(copy.hasAxisLabel());
    EXPECT_FALSE(copy.hasMinorTickMarks());
}

} // namespace
