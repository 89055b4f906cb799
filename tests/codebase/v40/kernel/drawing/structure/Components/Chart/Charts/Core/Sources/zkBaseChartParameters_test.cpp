/*
 * Checks the parameter block and the depth block of a chart on their own, without a chart, a data
 * manager or any drawing. Values go in through the setters, or through a zkAssign record that
 * carries one statement argument, and come back through the getters. The tables of cases pin down
 * how the setters normalise what they are given, so the value read back often differs from the
 * value set. The depth tests also follow depth and indent into the eight corners of a bar.
 */
#include "zkBaseChartDepthInfo.h"
#include "zkBaseChartParameters.h"

#include "zkAssign.h"
#include "zkDataConstants.h"
#include "zkFunction.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <cmath>

using zkGRAPH::zkDataConstants;

namespace {

// The depth angle comes back in radians, while the tables list it in degrees.
constexpr double kDegree = 3.141592653589793 / 180.0;

TEST(zkBaseChartParameters, AnglesAreReducedAndRadiusClamped)
{
    struct Case {
        float startIn;
        float startOut;
    };
    // At most one full turn is added or taken off: -30 becomes 330 and 400 becomes 40, but -400
    // ends at -40, so a start angle read back may still be negative.
    const Case cases[] = {{-30, 330}, {400, 40}, {-400, -40}, {0, 0}, {360, 0}};
    zkBaseChartParameters parameters;
    for (const Case& c : cases) {
        parameters.setStartAngle(c.startIn);
        EXPECT_FLOAT_EQ(parameters.getStartAngle(), c.startOut) << c.startIn;
    }
    struct Arc {
        float angle;
        bool wedge;
        bool clockwise;
    };
    // Only a full turn, in either direction, is not a wedge; 359.9 already is one. A positive
    // angle runs clockwise, and an arc of 0 counts as a wedge that does not.
    const Arc arcs[] = {{360, false, true}, {-360, false, false}, {359.9f, true, true},
                        {-180, true, false}, {0, true, false}};
    for (const Arc& a : arcs) {
        parameters.setArcAngle(a.angle);
        EXPECT_EQ(parameters.getIsWedge(), a.wedge) << a.angle;
        EXPECT_EQ(parameters.getGoClockwise(), a.clockwise) << a.angle;
    }
    // The percentage is held between 0 and 100. Anything above 0 makes a doughnut, even 0.01,
    // while -5 leaves none.
    parameters.setInnerRadiusPercent(150);
    EXPECT_EQ(parameters.getInnerRadiusPercent(), 100.0f);
    parameters.setInnerRadiusPercent(-5);
    EXPECT_FALSE(parameters.getIsDoughnut());
    parameters.setInnerRadiusPercent(0.01f);
    EXPECT_TRUE(parameters.getIsDoughnut());
}

TEST(zkBaseChartParameters, ReferenceValueNeedsFlagAndALimitedValue)
{
    zkBaseChartParameters parameters;
    parameters.setReferenceValue(5.0);
    EXPECT_FALSE(parameters.getHasReferenceValue());
    parameters.setHasReferenceValue(true);
    EXPECT_TRUE(parameters.getHasReferenceValue());
    // The flag is still set here, but a value at the negative number limit stands for no value, so
    // the getter answers false.
    parameters.setReferenceValue(-zkDataConstants::kDefaultNumberLimit);
    EXPECT_FALSE(parameters.getHasReferenceValue());
}

TEST(zkBaseChartParameters, AppearanceBitsBecomeFlags)
{
    struct Case {
        short value;
        bool shadow, label, symbol, horizontal, stacked, proportional, oval;
    };
    // The values are sums of bits: 9 is 8 + 1 and gives shadow and horizontal, 127 sets all seven
    // flags. Proportional implies stacked, which is why 32 alone gives the same flags as 48 (32 +
    // 16).
    const Case cases[] = {
        {0, false, false, false, false, false, false, false},
        {48, false, false, false, false, true, true, false},
        {32, false, false, false, false, true, true, false},
        {9, true, false, false, true, false, false, false},
        {127, true, true, true, true, true, true, true},
    };
    zkUserSettings settings;
    for (const Case& c : cases) {
        zkAssign record(&settings, zkFunction::kUnknown);
        record.addShort(c.value);
        zkBaseChartParameters parameters;
        // Oval starts as true so that the rows expecting false prove that the assignment clears a
        // flag and does not merely leave it alone.
        parameters.setIsOval(true);
        parameters.assignAppearance(&record);
        // Reading the appearance uses up one argument, so the next reader of the record starts at
        // the second.
        EXPECT_EQ(record.getArgumentOffset(), 1);
        const bool got[] = {parameters.getHasShadow(),    parameters.getHasLabel(),
                            parameters.getHasSymbol(),    parameters.getIsHorizontal(),
                            parameters.getIsStacked(),    parameters.getIsProportional(),
                            parameters.getIsOval()};
        const bool want[] = {c.shadow, c.label, c.symbol, c.horizontal,
                             c.stacked, c.proportional, c.oval};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(got[i], want[i]) << c.value << " flag " << i;
    }
}

TEST(zkBaseChartParameters, FilterKeepsOnlyMaskedFlags)
{
    zkBaseChartParameters parameters;
    parameters.setHasShadow(true);
    parameters.setIsStacked(true);
    // The mask has the order of the flags in the test above, so index 4 is stacked. An entry of
    // true keeps the flag as it was.
    const bool mask[7] = {true, true, true, true, false, true, true};
    parameters.filterAppearance(mask);
    EXPECT_TRUE(parameters.getHasShadow());
    EXPECT_FALSE(parameters.getIsStacked());
}

TEST(zkBaseChartDepthInfo, DepthAngleFollowsTheYShare)
{
    struct Case {
        float x, y;
        double depth;
        double sigmaDegrees;
        bool hasDepth;
    };
    // The angle is 180 degrees plus the arc sine of y / depth: for (10, 10) that is 180 + 45 =
    // 225, for (10, -10) it is 180 - 45 = 135. The sign of x has no influence. The last depth,
    // about 0.07, is still reported as a length but is too small to count as depth, and its angle
    // is 0.
    const Case cases[] = {
        {10, 10, std::sqrt(200.0), 225, true},
        {-10, 10, std::sqrt(200.0), 225, true},
        {10, -10, std::sqrt(200.0), 135, true},
        {0.05f, 0.05f, std::sqrt(0.005), 0, false},
    };
    for (const Case& c : cases) {
        zkBaseChartDepthInfo info;
        info.setDepth(c.x, c.y);
        EXPECT_NEAR(info.getDepth(), c.depth, 1e-5) << c.x << "," << c.y;
        EXPECT_NEAR(info.getDepthAngle(), c.sigmaDegrees * kDegree, 1e-5) << c.x << "," << c.y;
        EXPECT_EQ(info.hasDepth(), c.hasDepth);
    }
}

TEST(zkBaseChartDepthInfo, DepthArrayOfTheChartStatement)
{
    struct Case {
        std::vector<float> items;
        float depth;
        double indent;
    };
    // The first item is the depth for both directions, the second the indent factor, which is
    // limited to 0.5. Without a second item the factor goes back to 0.25 and does not keep the 0.1
    // set below; a void argument also makes the depth 0.
    const Case cases[] = {{{15, 0.7f}, 15, 0.5}, {{15}, 15, 0.25}, {{}, 0, 0.25}};
    zkUserSettings settings;
    for (const Case& c : cases) {
        zkAssign record(&settings, zkFunction::kUnknown);
        if (c.items.empty())
            record.addVoid();
        else
            record.addFloatArray(static_cast<long>(c.items.size()), c.items.data());
        zkBaseChartDepthInfo info;
        info.setBarDepthIndentFactor(0.1);
        info.assign(&record);
        EXPECT_EQ(info.getXDepth(), c.depth);
        EXPECT_EQ(info.getYDepth(), c.depth);
        EXPECT_DOUBLE_EQ(info.getBarDepthIndentFactor(), c.indent);
        EXPECT_EQ(record.getArgumentOffset(), 0);
    }
}

TEST(zkBaseChartDepthInfo, BarCornersWithoutTiltOrIndent)
{
    zkBaseChartDepthInfo info;
    info.setDepth(4, 2);
    info.setBarDepthIndentFactor(0);
    const float rect[4] = {10, 20, 30, 60};
    float xs[8], ys[8];
    info.calculateBarBounds(rect, 1, 3, xs, ys);
    // The first four corners are the rectangle moved by the offsets, x to the left and y
    // downwards: 10 - 1 = 9 and 60 + 3 = 63. The last four add the depth (4, 2) in the same
    // directions: 9 - 4 = 5 and 63 + 2 = 65. Both groups run bottom left, bottom right, top right,
    // top left.
    const float wantX[8] = {9, 29, 29, 9, 5, 25, 25, 5};
    const float wantY[8] = {63, 63, 23, 23, 65, 65, 25, 25};
    for (int k = 0; k < 8; ++k) {
        EXPECT_FLOAT_EQ(xs[k], wantX[k]) << k;
        EXPECT_FLOAT_EQ(ys[k], wantY[k]) << k;
    }
    // The default indent moves front and back a quarter of the depth towards each other.
    info.setBarDepthIndentFactor(0.25);
    info.calculateBarBounds(rect, 1, 3, xs, ys);
    // A quarter of the depth (4, 2) is (1, 0.5). Corner 0 moves from (9, 63) to (8, 63.5) and
    // corner 4 from (5, 65) to (6, 64.5).
    EXPECT_FLOAT_EQ(xs[0], 8);
    EXPECT_FLOAT_EQ(ys[0], 63.5f);
    EXPECT_FLOAT_EQ(xs[4], 6);
    EXPECT_FLOAT_EQ(ys[4], 64.5f);
}

TEST(zkBaseChartDepthInfo, CopyTakesEveryMember)
{
    zkBaseChartDepthInfo info;
    info.setDepth(3, 4);
    info.setTiltAngle(1.0f);
    info.setBarDepthIndentFactor(0.9);
    const zkBaseChartDepthInfo copy(&info);
    EXPECT_EQ(copy.getDepth(), 5.0f);
    EXPECT_EQ(copy.getTiltAngle(), 1.0f);
    // The 0.9 was already cut to 0.5 by the setter, so the copy shows the limited value.
    EXPECT_DOUBLE_EQ(copy.getBarDepthIndentFactor(), 0.5);
    // A null source is allowed and gives the default state.
    const zkBaseChartDepthInfo defaults(nullptr);
    EXPECT_FALSE(defaults.hasDepth());
}

} // namespace
