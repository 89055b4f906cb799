/*
 * Checks that the calendar is a plain rectangle: all zeros until it is given corners, and never an
 * answer to the hit test made here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkCalendar.h"
#include "zkUserSettings.h"

namespace {

TEST(Calendar, WithoutARectItsCornersAreTheOrigin)
{
    zkUserSettings settings;
    zkCalendar calendar(&settings);
    calendar.calculateBounds();
    const float* bounds = calendar.getBounds();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bounds[i], 0.0f) << i;
}

TEST(Calendar, TakesTheCornersItIsGivenAndDrawsNothing)
{
    zkUserSettings settings;
    zkCalendar calendar(&settings);
    // The corners start at the left bottom, so top is the smallest y, 60, not the first one, and
    // the height is 110 - 60 = 50.
    calendar.setRect(std::vector<float>{40, 140, 140, 40}, std::vector<float>{110, 110, 60, 60});
    EXPECT_EQ(calendar.getLeft(), 40.0f);
    EXPECT_EQ(calendar.getTop(), 60.0f);
    EXPECT_EQ(calendar.getWidth(), 100.0f);
    EXPECT_EQ(calendar.getHeight(), 50.0f);
    EXPECT_FALSE(calendar.getSpecs(nullptr));
    EXPECT_FALSE(calendar.isError());
}

} // namespace
