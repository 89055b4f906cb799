#include "zkGridStripes.h"

#include "zkGridTestAxes.h"

#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkBaseChartDepthInfo.h"
#include "zkBasicPaint.h"
#include "zkChart.h"
#include "zkFunction.h"
#include "zkGrid.h"
#include "zkLayer_OLD.h"
#include "zkPaint_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr short kXY = static_cast<short>(zkChart::kXYPlaneIndex);
constexpr short kXZ = static_cast<short>(zkChart::kXZPlaneIndex);
const float kClip[4] = {0, 0, 400, 300};

// The corners of a four-sided stripe.
std::vector<Point> corners(const zkGObject_OLD* shape)
{
    const auto* path = dynamic_cast<const zkPath2D_OLD*>(shape);
    std::vector<Point> out;
    if (path == nullptr)
        return out;
    const std::vector<float> xs = path->getX();
    const std::vector<float> ys = path->getY();
    for (size_t k = 0; k < xs.size(); ++k)
        out.push_back({xs[k], ys[k]});
    return out;
}

struct StripesFixture : ::testing::Test {
    zkUserSettings settings;
    zkGridTestAxes axes{&settings};
    zkBaseChartDepthInfo depth;

    StripesFixture()
    {
        // X from (50, 250) to (350, 250); Y up to (50, 50) with four major ticks and the
        // minor ticks between them.
        axes.axes = {
            {{50, 250}, {350, 250}, {{50, 250}, {350, 250}}, {}},
            {{50, 250},
             {50, 10},
             {{50, 250}, {50, 190}, {50, 130}, {50, 70}},
             {{50, 230}, {50, 210}, {50, 170}, {50, 150}, {50, 110}, {50, 90}}},
        };
        axes.setDepthInfo(&depth);
    }

    std::unique_ptr<zkLayer_OLD> draw(zkGridStripes& stripes, short shape = zkGrid::kRect)
    {
        stripes.setUp(nullptr, &axes);
        auto layer = std::make_unique<zkLayer_OLD>(zkLayer_OLD::kGrid, kXY, kClip);
        stripes.setUpLayer(*layer, shape);
        EXPECT_FALSE(stripes.isError());
        return layer;
    }

    std::vector<float> bottoms(const zkLayer_OLD& layer)
    {
        std::vector<float> out;
        for (long k = 0; k < layer.getNumOfShapes(); ++k)
            out.push_back(corners(layer.getShape(k)).at(0)[1]);
        return out;
    }
};

// Bands between neighbouring major ticks, nothing past the first and the last; two colours
// alternate from the first band.
TEST_F(StripesFixture, MajorStripesFillEveryIntervalInTurn)
{
    zkGridStripes stripes(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMajor);
    zkAssign colors(&settings, zkFunction::kMajorGridStripeColors);
    colors.addShort(1);
    colors.addShort(2);
    const short red[3] = {255, 0, 0};
    const short blue[3] = {0, 0, 255};
    colors.addShortArray(3, red);
    colors.addShortArray(3, blue);
    colors.setArgumentOffset(2);
    stripes.assignColors(&colors);
    const auto layer = draw(stripes);
    ASSERT_EQ(layer->getNumOfShapes(), 3);
    EXPECT_EQ(corners(layer->getShape(0)),
              (std::vector<Point>{{50, 250}, {350, 250}, {350, 190}, {50, 190}}));
    for (long k = 0; k < 3; ++k) {
        const auto* paint = dynamic_cast<const zkBasicPaint*>(layer->getShape(k)->getFillPaint());
        ASSERT_NE(paint, nullptr);
        EXPECT_EQ(paint->getRed(), k % 2 == 0 ? 255 : 0) << k;
        EXPECT_EQ(layer->getShape(k)->getBorderStroke(), nullptr) << "stripes have no outline";
    }
}

// Two minor ticks in each of three major intervals: the boundaries run major 0, minor 0, 1,
// major 1, minor 2, 3, major 2, minor 4, 5, major 3; without minor ticks the major bands.
TEST_F(StripesFixture, MinorStripesWalkMajorAndMinorTicksInTurn)
{
    zkGridStripes stripes(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMinor);
    EXPECT_EQ(bottoms(*draw(stripes)),
              (std::vector<float>{250, 230, 210, 190, 170, 150, 130, 110, 90}));
    axes.axes[1].minor.clear();
    EXPECT_EQ(bottoms(*draw(stripes)), (std::vector<float>{250, 190, 130}));
}

// A date-time scaling as the stripes see it: its minor base and the minor intervals of each
// major interval.
class DateTimeScaling : public zkAxisScaling {
public:
    DateTimeScaling(const zkUserSettings* settings, short minorBase, std::vector<long> counts)
        : zkAxisScaling(settings), mMinorBase(minorBase), mCounts(std::move(counts))
    {
    }
    bool isDateTimeScaling() const override { return true; }
    short getMinorScalingBase() const override { return mMinorBase; }
    const std::vector<long>& getNumOfMinorDateTimeIntervals() const override { return mCounts; }

private:
    short mMinorBase;
    std::vector<long> mCounts;
};

// Minor counts (3, 0, 2): three, one and two stripes; weekly minor ticks: only between them.
TEST_F(StripesFixture, DateTimeMinorStripesFollowTheirIntervals)
{
    zkGridStripes stripes(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMinor);
    const DateTimeScaling counted(&settings, 0, {3, 0, 2});
    axes.scaling = &counted;
    axes.axes[1].minor = {{50, 230}, {50, 210}, {50, 110}};
    EXPECT_EQ(bottoms(*draw(stripes)), (std::vector<float>{250, 230, 210, 190, 130, 110}));
    const DateTimeScaling weekly(&settings, zkAxisScaling::kWeek, {});
    axes.scaling = &weekly;
    EXPECT_EQ(bottoms(*draw(stripes)), (std::vector<float>{230, 210}));
}

TEST_F(StripesFixture, AFloorWithoutZAxisIsOneStripeAcrossTheDepth)
{
    depth.setDepth(20, 10);
    zkGridStripes major(&settings, kXZ, zkGrid::kDirection1, zkAxisScaling::kMajor);
    const auto layer = draw(major);
    ASSERT_EQ(layer->getNumOfShapes(), 1);
    EXPECT_EQ(corners(layer->getShape(0)),
              (std::vector<Point>{{50, 250}, {350, 250}, {330, 260}, {30, 260}}));
    zkGridStripes minor(&settings, kXZ, zkGrid::kDirection1, zkAxisScaling::kMinor);
    EXPECT_EQ(draw(minor)->getNumOfShapes(), 0);
}

// Six spokes: six sectors around the centre, five for a wedge; four minor pieces per sector.
TEST_F(StripesFixture, PolygonalSectorsFollowTheAxes)
{
    axes.axes.clear();
    for (int a = 0; a < 6; ++a)
        axes.axes.push_back({{200, 150}, {200.0f + a, 50.0f + a}, {}, {}});
    axes.centre = {200, 150};
    zkGridStripes major(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMajor);
    EXPECT_EQ(draw(major, zkGrid::kPolygonal)->getNumOfShapes(), 6);
    axes.wedge = true;
    EXPECT_EQ(draw(major, zkGrid::kPolygonal)->getNumOfShapes(), 5);
    axes.wedge = false;
    zkGridStripes minor(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMinor);
    axes.radialMinorIntervals = 4;
    EXPECT_EQ(draw(minor, zkGrid::kPolygonal)->getNumOfShapes(), 24);
    axes.radialMinorIntervals = 1;
    EXPECT_EQ(draw(minor, zkGrid::kPolygonal)->getNumOfShapes(), 0);
}

TEST_F(StripesFixture, OvalSectorsReachTheLastMajorTick)
{
    axes.axes.clear();
    for (int a = 0; a < 4; ++a)
        axes.axes.push_back({{200, 150}, {200, 50}, {{200, 150}, {200, 100}, {200, 50}}, {}});
    axes.angles = {0.0f, 1.5707964f, 3.1415927f, 4.712389f};
    axes.majorFrames = {{200, 150, 200, 150}, {150, 100, 250, 200}, {100, 50, 300, 250}};
    axes.centre = {200, 150};
    zkGridStripes major(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMajor);
    const auto layer = draw(major, zkGrid::kOval);
    ASSERT_EQ(layer->getNumOfShapes(), 4);
    const std::vector<Point> first = corners(layer->getShape(0));
    ASSERT_GE(first.size(), 5u);
    EXPECT_NEAR(first.front()[0], 200, 0.01) << "starts at the top of the outer oval";
    EXPECT_NEAR(first.front()[1], 50, 0.01);
    EXPECT_NEAR(first.back()[0], 200, 0.01) << "ends at the centre";
    EXPECT_NEAR(first.back()[1], 150, 0.01);
}

TEST(GridStripeStyles, DefaultsAndPatternsFollowTheOrder)
{
    zkUserSettings settings;
    for (short order : {zkAxisScaling::kMajor, zkAxisScaling::kMinor}) {
        zkGridStripes stripes(&settings, kXY, zkGrid::kDirection2, order);
        const auto* paint = dynamic_cast<const zkBasicPaint*>(stripes.getFillPaint(3));
        ASSERT_NE(paint, nullptr);
        EXPECT_EQ(paint->getRed(), order == zkAxisScaling::kMajor ? 136 : 221);
        zkAssign patterns(&settings, zkFunction::kMajorGridStripePatterns);
        patterns.addShort(2);
        patterns.addShort(1);
        patterns.addShort(7);
        patterns.addShort(0);
        patterns.setArgumentOffset(2);
        stripes.assignPatterns(&patterns);
        EXPECT_EQ(stripes.getFillPatterns(), (std::vector<short>{7, 0}));
        EXPECT_EQ(dynamic_cast<const zkBasicPaint*>(stripes.getFillPaint(0))->getPatternIndex(), 7);
        EXPECT_EQ(dynamic_cast<const zkBasicPaint*>(stripes.getFillPaint(1))->getPatternIndex(), 7)
            << "a 0 entry keeps the pattern the paint carries";
        zkAssign none(&settings, zkFunction::kMajorGridStripePatterns);
        none.addShort(2);
        none.addShort(1);
        none.setArgumentOffset(2);
        stripes.assignPatterns(&none);
        EXPECT_EQ(stripes.getFillPatterns(), (std::vector<short>{0}));
    }
}

} // namespace
