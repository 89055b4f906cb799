/*
 * Checks what a bar item answers about itself without drawing it: its defaults, the style values
 * it passes on, the meaning of its flags, the heights of its caps and its error record. Most tests
 * build one bar on the fixture's style and change the style afterwards, which works because the
 * item reads the style when asked. The error tests go through the states of the record in order,
 * so their steps depend on each other.
 */
#include "zkBarChartItem2D.h"
#include "zkBarStyle.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

namespace {

const float kItemClip[4] = {0, 0, 500, 500};
const float kRect[4] = {10, 20, 30, 100};

struct BarItem : ::testing::Test {
    // Must stay ahead of the style, which is built with its address.
    zkUserSettings settings;
    zkBarStyle style{&settings, 0};
};

// Null settings and a null style are accepted by the constructor and by these getters, and neither
// counts as an error.
TEST_F(BarItem, ANewItemHasNoDirectionAndTheRectProfile)
{
    zkBarChartItem2D bar(nullptr, kRect, 0, nullptr);
    EXPECT_EQ(bar.getBarDirection(), 0);
    EXPECT_EQ(bar.getBarProfile(), 1);
    EXPECT_EQ(bar.getUserSettings(), nullptr);
    EXPECT_EQ(bar.getBarStyle(), nullptr);
    EXPECT_FALSE(bar.isError());
}

TEST_F(BarItem, TheProfileIsTheItemsOwnNotTheStyles)
{
    // Set before the bar is built, so the profile 1 below cannot come from a style that was
    // changed too late.
    style.setProfileType(zkBarStyle::kProfileOval);
    zkBarChartItem2D bar(&settings, kRect, 1, &style);
    EXPECT_EQ(bar.getBarProfile(), 1);
    EXPECT_EQ(bar.getBarProfileType(), 1);
}

TEST_F(BarItem, ProfileFlagDecidesWhichEndsCollapse)
{
    // The flag works as two bits, 1 for the start and 2 for the end, but a negative value
    // collapses neither, although -1 has both bits set and -3 has the lowest one.
    struct Case {
        short flag;
        bool start;
        bool end;
    } const cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true},
                       {-1, false, false}, {-3, false, false}};
    zkBarChartItem2D bar(&settings, kRect, 1, &style);
    for (const Case& c : cases) {
        style.setProfileFlag(c.flag);
        EXPECT_EQ(bar.doCollapseStart(), c.start) << c.flag;
        EXPECT_EQ(bar.doCollapseEnd(), c.end) << c.flag;
    }
}

TEST_F(BarItem, FillAndBorderFlags)
{
    // Bit 1 is the fill and bit 2 the border. As with the profile flag, a negative value means
    // neither, even though -1 has both bits set.
    struct Case {
        short flags;
        bool fill;
        bool border;
    } const cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true},
                       {-1, false, false}};
    zkBarChartItem2D bar(&settings, kRect, 1, &style);
    for (const Case& c : cases) {
        EXPECT_EQ(bar.hasFill(c.flags), c.fill) << c.flags;
        EXPECT_EQ(bar.hasBorder(c.flags), c.border) << c.flags;
    }
}

TEST_F(BarItem, CapHeightsShareTheBarLengthWhenTheyExceedIt)
{
    // A cap's height is its percentage of the width at its end. If both together exceed the
    // length, each is multiplied by length / sum. For 150 and 50 percent of 40 on a length of 60:
    // 60 + 20 = 80, the factor is 0.75, and the heights become 45 and 15.
    struct Case {
        float startPercent, endPercent, length, startWidth, endWidth;
        float start, end;
    } const cases[] = {
        {50, 50, 60, 20, 20, 10, 10},     // fits
        {300, 300, 60, 20, 20, 30, 30},   // 60 + 60 on 60: halved
        {100, 0, 12, 20, 20, 12, 0},      // 20 + 0 on 12
        {150, 50, 60, 40, 40, 45, 15},    // keeps the ratio
        {100, 50, 60, 40, 40, 40, 20},    // exactly fills: not scaled
        {0, 0, 60, 40, 40, 0, 0},         // no caps
        {50, 50, 0, 40, 40, 0, 0},        // no length
    };
    zkBarChartItem2D bar(&settings, kRect, 1, &style);
    for (const Case& c : cases) {
        style.setStartCapSizePercent(c.startPercent);
        style.setEndCapSizePercent(c.endPercent);
        // Starts at -1, which no case expects, so a height left unwritten fails even where the
        // answer is 0.
        float heights[2] = {-1, -1};
        bar.calculateCapHeights(c.length, c.startWidth, c.endWidth, heights);
        EXPECT_NEAR(heights[0], c.start, 1e-4) << c.startPercent << " " << c.endPercent;
        EXPECT_NEAR(heights[1], c.end, 1e-4) << c.startPercent << " " << c.endPercent;
    }
}

// Start and end get different values, so an answer taken from the wrong end shows.
TEST_F(BarItem, StyleAnswersComeFromTheBarStyle)
{
    style.setStartCapType(zkBarStyle::kCapPike);
    style.setEndCapType(zkBarStyle::kCapRoundNotch);
    style.setStartCapSizePercent(30);
    style.setEndCapSizePercent(70);
    style.setProfileAngle(-20);
    zkBarChartItem2D bar(&settings, kRect, 1, &style);
    EXPECT_EQ(bar.getBarStartCapType(), zkBarStyle::kCapPike);
    EXPECT_EQ(bar.getBarEndCapType(), zkBarStyle::kCapRoundNotch);
    EXPECT_FLOAT_EQ(bar.getBarStartCapSizePercent(), 30);
    EXPECT_FLOAT_EQ(bar.getBarEndCapSizePercent(), 70);
    EXPECT_FLOAT_EQ(bar.getBarProfileAngle(), -20);
}

TEST_F(BarItem, ALayerErrorIsCopiedIntoTheItem)
{
    zkBarChartItem2D bar(&settings, kRect, 1, &style);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesBars, kItemClip);
    // The form that takes a layer does more than ask: it copies the layer's error into the item,
    // which the plain isError() then reports.
    EXPECT_FALSE(bar.isError(layer));
    EXPECT_FALSE(bar.isError());
    layer.setError(zkError::kIndexOutOfRange, std::wstring(L"zkLayer_OLD/test/1"));
    EXPECT_TRUE(bar.isError(layer));
    EXPECT_TRUE(bar.isError());
    EXPECT_EQ(bar.getError()->getErrorCode(), zkError::kIndexOutOfRange);
    // Clears the item's own record only. The layer is not asked again, so its error does not come
    // back.
    bar.resetError();
    EXPECT_FALSE(bar.isError());
}

// Neither setError nor resetError creates a missing record, so the item stays in error until
// createError gives it a new one, which starts without an error.
TEST_F(BarItem, WithoutARecordTheItemCountsAsInError)
{
    zkBarChartItem2D bar(&settings, kRect, 1, &style);
    bar.deleteError();
    EXPECT_TRUE(bar.isError());
    bar.setError(zkError::kOutOfMemory); // nothing to record into, and no crash
    bar.resetError();
    EXPECT_TRUE(bar.isError());
    bar.createError();
    EXPECT_FALSE(bar.isError());
}

} // namespace
