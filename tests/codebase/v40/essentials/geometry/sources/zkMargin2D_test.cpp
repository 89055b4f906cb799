/*
 * Checks margins that are either absolute lengths or fractions of a reference size, and the limits
 * applied to them. A getter scales a relative margin by the size it is given, then raises it to
 * the minimum and last cuts it to the maximum.
 */
#include <gtest/gtest.h>

#include "zkMargin2D.h"

using zkGRAPH::zkMargin2D;
using zkGRAPH::zkString_v3;

namespace {

struct SideValues {
    double left, top, right, bottom;
};

// Left and right are resolved against the width, top and bottom against the height.
SideValues resolved(zkMargin2D const& m, double width, double height)
{
    return {m.getLeftMargin(width), m.getTopMargin(height), m.getRightMargin(width),
            m.getBottomMargin(height)};
}

TEST(zkMargin2DTest, DefaultIsAbsoluteZero)
{
    zkMargin2D const m;
    for (double ref : {0.0, 50.0, -3.0}) {
        SideValues const v = resolved(m, ref, ref);
        EXPECT_DOUBLE_EQ(v.left + v.top + v.right + v.bottom, 0.0);
    }
    // Zero margins still differ when one is absolute and the other relative.
    EXPECT_NE(m, zkMargin2D(0.0, false));
}

TEST(zkMargin2DTest, RelativeMarginsAreTrimmedAfterScaling)
{
    zkMargin2D m(0.1, false);
    EXPECT_DOUBLE_EQ(m.getLeftMargin(200), 20);
    EXPECT_DOUBLE_EQ(m.getTopMargin(50), 5);
    m.setMarginRange(5, 15);
    struct Case {
        double got;
        double expected;
    } const cases[] = {
        {m.getLeftMargin(200), 15},
        {m.getTopMargin(50), 5},
        {m.getTopMargin(10), 5},
        {m.getRightMargin(100), 10},
        {m.getLeftMargin(), 5},
    };
    for (auto const& c : cases) {
        EXPECT_DOUBLE_EQ(c.got, c.expected);
    }
}

TEST(zkMargin2DTest, MaximumWinsOverHigherMinimum)
{
    zkMargin2D m(1, 2, 30, 40, true);
    // The minimum lies above the maximum on purpose: 1 is raised to 10 and then cut to 4. The
    // opposite order would end at 10.
    m.setMarginMin(10);
    m.setMarginMax(4);
    SideValues const v = resolved(m, 100, 100);
    EXPECT_DOUBLE_EQ(v.left, 4);
    EXPECT_DOUBLE_EQ(v.top, 4);
    EXPECT_DOUBLE_EQ(v.right, 4);
    EXPECT_DOUBLE_EQ(v.bottom, 4);
    EXPECT_DOUBLE_EQ(m.getBottomMargin(), 4);
}

TEST(zkMargin2DTest, ConstructorsAndScale)
{
    // The first value sets left and right, the second top and bottom; scale takes its two factors
    // the same way.
    zkMargin2D m(2, 3, true);
    SideValues v = resolved(m, 0, 0);
    EXPECT_DOUBLE_EQ(v.left, 2);
    EXPECT_DOUBLE_EQ(v.top, 3);
    EXPECT_DOUBLE_EQ(v.right, 2);
    EXPECT_DOUBLE_EQ(v.bottom, 3);
    m.scale(2, 10);
    v = resolved(m, 0, 0);
    EXPECT_DOUBLE_EQ(v.left, 4);
    EXPECT_DOUBLE_EQ(v.top, 30);
    EXPECT_DOUBLE_EQ(v.right, 4);
    EXPECT_DOUBLE_EQ(v.bottom, 30);
}

TEST(zkMargin2DTest, EqualityIgnoresRangesAndUsesStrictTolerance)
{
    zkMargin2D const base(1, 1, 1, 1, true);
    zkMargin2D withRange(base);
    withRange.setMarginRange(3, 4);
    struct Case {
        zkMargin2D other;
        bool equal;
    } const cases[] = {
        {zkMargin2D(1.00009, 1, 1, 1, true), true},
        {zkMargin2D(1, 1, 1, 1.0002, true), false},
        {zkMargin2D(1, 1, 1, 1, false), false},
        {withRange, true},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(base == c.other, c.equal);
        EXPECT_EQ(base != c.other, !c.equal);
    }
}

TEST(zkMargin2DTest, CopyKeepsRanges)
{
    zkMargin2D m(0.5, false);
    m.setMarginMax(3);
    zkMargin2D copy;
    copy = m;
    // Comparing with == would not notice a lost maximum, so the copy is checked through a getter:
    // 0.5 * 100 = 50 comes out as 3.
    EXPECT_DOUBLE_EQ(copy.getLeftMargin(100), 3);
    EXPECT_TRUE(m.serialize(2, 3, 0, 0, zkString_v3()).isEmpty());
}

} // namespace
