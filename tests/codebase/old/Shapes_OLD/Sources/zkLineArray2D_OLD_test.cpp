/*
 * Feeds points into a line array, which reads them in consecutive pairs as lines, and checks what
 * the array then reports and draws. The fixture gives each test a fresh array and a recording
 * device, whose stored calls show the order, bounds and coordinates of what was drawn. Queries,
 * edge setters, flips, hit tests, copies and resets all work on the same stored points.
 */
#include "zkLineArray2D_OLD.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkError.h"
#include "zkLimits.h"
#include "zkShadow_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Bounds = std::array<float, 4>;
constexpr float kMax = zkLimits::kMaxFloatValue;

Bounds boundsOf(zkGObject_OLD& object)
{
    Bounds b;
    object.getBounds(b.data());
    return b;
}

class zkLineArray2D_OLD_Test : public ::testing::Test {
protected:
    zkUserSettings mSettings;
    zkLineArray2D_OLD mLines{&mSettings};
    zkRecordingDevice_OLD mDevice;
};

TEST_F(zkLineArray2D_OLD_Test, NewArrayIsEmptyAndDrawsNothing)
{
    EXPECT_EQ(mLines.getNumOfPoints(), 0);
    EXPECT_EQ(mLines.getNumOfLines(), 0);
    EXPECT_TRUE(mLines.isEmpty());
    // Empty bounds are inverted: left and top hold the largest float, right and bottom its
    // negative.
    EXPECT_EQ(boundsOf(mLines), (Bounds{kMax, kMax, -kMax, -kMax}));
    mLines.draw(&mDevice);
    EXPECT_TRUE(mDevice.calls.empty());
    EXPECT_NE(mLines.getBorderStroke(), nullptr);
}

TEST_F(zkLineArray2D_OLD_Test, CountsAndBounds)
{
    mLines.addPoint(0, 0);
    mLines.addPoint(10, 5);
    mLines.addPoint(-3, 20);
    // The third point has no partner and makes no line, yet it still widens the bounds: -3 and 20
    // come from it.
    EXPECT_EQ(mLines.getNumOfLines(), 1);
    EXPECT_EQ(boundsOf(mLines), (Bounds{-3, 0, 10, 20}));

    zkLineArray2D_OLD lonely(&mSettings);
    lonely.addX(5);
    EXPECT_EQ(lonely.getNumOfPoints(), 0);
    EXPECT_TRUE(lonely.isEmpty());
    EXPECT_EQ(boundsOf(lonely), (Bounds{kMax, kMax, -kMax, -kMax}));
}

TEST_F(zkLineArray2D_OLD_Test, PointAndMiddleQueries)
{
    mLines.addLine(0, 0, 0, 10);
    mLines.addLine(5, 20, 5, 30);
    // Valid indexes are 0 to 3 for points and 0 to 1 for lines; outside them the getters give 0.
    EXPECT_EQ(mLines.getNthX(-1), 0);
    EXPECT_EQ(mLines.getNthX(mLines.getNumOfPoints()), 0);
    EXPECT_EQ(mLines.getNthY(3), 30);
    EXPECT_EQ(mLines.getNthMidY(1), 25);
    EXPECT_EQ(mLines.getNthMidX(2), 0);
    EXPECT_EQ(mLines.getNthMidX(-1), 0);
}

TEST_F(zkLineArray2D_OLD_Test, EdgeSettersAndFlips)
{
    mLines.addLine(2, 0, 6, 10);
    mLines.setWidth(10);
    EXPECT_EQ(mLines.getNthX(0), 2);
    EXPECT_EQ(mLines.getNthX(1), 12);

    zkLineArray2D_OLD upright(&mSettings);
    upright.addLine(4, 0, 4, 10);
    // Left and right coincide here, so neither end counts as the right edge and x stays 4 instead
    // of moving to 14.
    upright.setWidth(10);
    EXPECT_EQ(upright.getNthX(1), 4);

    Bounds const before = boundsOf(mLines);
    mLines.flip(2);
    EXPECT_EQ(boundsOf(mLines), before);
    EXPECT_EQ(mLines.getNthY(0), 10);

    mLines.setTop(5);
    EXPECT_EQ(mLines.getTop(), 5);
}

TEST_F(zkLineArray2D_OLD_Test, ContainsTestsTheBoundsOnly)
{
    mLines.addLine(0, 0, 0, 10);
    mLines.addLine(10, 0, 10, 10);
    // (5, 5) touches neither vertical line but lies within the bounds, and the edge itself counts
    // as inside.
    EXPECT_TRUE(mLines.contains(5, 5));
    EXPECT_TRUE(mLines.contains(10, 10));
    EXPECT_FALSE(mLines.contains(11, 5));
    float const inner[4] = {1, 1, 9, 9};
    EXPECT_TRUE(mLines.contains(inner));
}

TEST_F(zkLineArray2D_OLD_Test, DrawsAllSegmentsInOneCallShadowFirst)
{
    zkBasicPaint const gray(short(90), short(90), short(90));
    zkShadow_OLD const shadow(&gray, 2, 3);
    mLines.setShadow(&shadow);
    mLines.addLine(0, 0, 10, 0);
    mLines.addLine(0, 5, 10, 5);
    mLines.draw(&mDevice);
    ASSERT_EQ(mDevice.names(), (std::vector<std::string>{"drawLineArray2D*", "drawLineArray2D"}));
    // The shadow is recorded first, so the lines cover it. Its bounds are 0, 0, 10, 5 moved by 2
    // and 3.
    EXPECT_EQ(mDevice.calls[0].bounds, (Bounds{2, 3, 12, 8}));
    EXPECT_EQ(mDevice.calls[1].xs, (std::vector<float>{0, 10, 0, 10}));
    EXPECT_EQ(mDevice.calls[1].ys, (std::vector<float>{0, 0, 5, 5}));
}

TEST_F(zkLineArray2D_OLD_Test, CopiesAndResets)
{
    mLines.addLine(1, 2, 3, 4);
    mLines.addX(9);
    zkLineArray2D_OLD const copy(&mLines);
    EXPECT_EQ(copy.getNumOfPoints(), 2);
    EXPECT_EQ(copy.getNthX(1), 3);

    mLines.setError(zkError::kValueError);
    // The cast selects the pointer overload; a null source empties the array and also clears the
    // error set just before.
    mLines.set(static_cast<const zkLineArray2D_OLD*>(nullptr));
    EXPECT_FALSE(mLines.isError());
    EXPECT_TRUE(mLines.isEmpty());

    mLines.set(std::vector<float>{1, 2, 3}, std::vector<float>{4, 5});
    EXPECT_EQ(mLines.getNumOfPoints(), 2);
}

} // namespace
