/*
 * Checks that zkAlignment::rectWithinFrame moves a rectangle in place, keeping its size, to the
 * position an alignment names inside the frame less its margins. A few constants of zkAlignment2D
 * are checked as well.
 */
#include <gtest/gtest.h>

#include "zkAlignment.h"
#include "zkAlignment2D.h"

using namespace zkGRAPH;

namespace {

struct PlacementCase {
    short alignment;
    float left, top, right, bottom;
};

TEST(zkAlignment, RectanglesMoveWithinTheFrame)
{
    float const frame[4] = {0, 0, 100, 50};
    float const margins[4] = {5, 5, 5, 5};
    // The rectangle is 20 by 10 and the margins leave 5 to 95 across and 5 to 45 down. Centred
    // across, it spans 50 - 10 = 40 to 60. The last three alignments, including the plain number
    // 10, leave it where it was.
    PlacementCase const cases[] = {
        {zkAlignment::kCenterCenter, 40, 20, 60, 30},
        {zkAlignment::kBottomRight, 75, 35, 95, 45},
        {zkAlignment::kTopLeft, 5, 5, 25, 15},
        {zkAlignment::kTopCenter, 40, 5, 60, 15},
        {zkAlignment::kCenterLeft, 5, 20, 25, 30},
        {zkAlignment::kBottomLeft, 5, 35, 25, 45},
        {zkAlignment::kUserDefined, 12, 7, 32, 17},
        {zkAlignment::kUndefined, 12, 7, 32, 17},
        {10, 12, 7, 32, 17},
    };
    for (auto const& c : cases) {
        float rect[4] = {12, 7, 32, 17};
        zkAlignment::rectWithinFrame(c.alignment, rect, frame, margins);
        EXPECT_FLOAT_EQ(c.left, rect[0]) << c.alignment;
        EXPECT_FLOAT_EQ(c.top, rect[1]) << c.alignment;
        EXPECT_FLOAT_EQ(c.right, rect[2]) << c.alignment;
        EXPECT_FLOAT_EQ(c.bottom, rect[3]) << c.alignment;
    }
    // A rectangle larger than the frame sticks out on the far side.
    float big[4] = {0, 0, 150, 10};
    zkAlignment::rectWithinFrame(zkAlignment::kTopLeft, big, frame, margins);
    // The left edge goes to the margin at 5 and the width stays 150, so the right edge lands at
    // 155.
    EXPECT_FLOAT_EQ(155, big[2]);
    EXPECT_EQ(3, zkAlignment2D::kNumOfAlignYConst);
    EXPECT_STREQ("baseline", zkAlignment2D::kAlignYNames[zkAlignment2D::kTextBaseline]);
}

} // namespace
