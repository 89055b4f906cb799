/*
 * Checks the arithmetic of a 2D point that also serves as a vector: tolerant comparison,
 * normalizing, angles, distances, in-place changes, free operators and text output. Tables of
 * small inputs cover the limits of each tolerance as well as zero vectors and NaN. The tolerances
 * are absolute and do not grow with the coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "zkPoint2D.h"

using zkGRAPH::zkPoint2D;
using zkGRAPH::zkString_v3;

namespace {

double const kNaN = std::numeric_limits<double>::quiet_NaN();

struct EqualityCase {
    zkPoint2D a;
    zkPoint2D b;
    bool equal;
};

TEST(zkPoint2DTest, EqualityIsAbsoluteWithinOneThousandthInclusive)
{
    // At 1e9 doubles are still about 1e-7 apart, so offsets of 0.0005 and 0.01 can be told apart.
    // A NaN in either coordinate makes the points unequal.
    EqualityCase const cases[] = {
        {{0, 0}, {0.001, -0.001}, true},
        {{0, 0}, {0.0011, 0}, false},
        {{0, 0}, {0, -0.0011}, false},
        {{1e9, 1e9}, {1e9 + 0.0005, 1e9}, true},
        {{1e9, 1e9}, {1e9 + 0.01, 1e9}, false},
        {{kNaN, 0}, {kNaN, 0}, false},
        {{0, kNaN}, {0, 0}, false},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.x << "," << c.a.y << " vs " << c.b.x << "," << c.b.y;
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
    zkPoint2D const nan(kNaN, 1);
    // A point with a NaN is unequal even to itself, and != has to stay the exact opposite of ==.
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
}

TEST(zkPoint2DTest, NormalizeLeavesVectorsShorterThanEpsilon)
{
    struct Case {
        zkPoint2D in;
        zkPoint2D out;
    } const cases[] = {
        {{0, 0}, {0, 0}},
        {{3, 4}, {0.6, 0.8}},
        {{1e-17, 0}, {1e-17, 0}},
        {{0, -5}, {0, -1}},
    };
    for (auto const& c : cases) {
        zkPoint2D p = c.in;
        p.normalize();
        EXPECT_DOUBLE_EQ(p.x, c.out.x);
        EXPECT_DOUBLE_EQ(p.y, c.out.y);
    }
}

TEST(zkPoint2DTest, CosinusOfZeroVectorIsZeroAndUnclamped)
{
    struct Case {
        zkPoint2D a;
        zkPoint2D b;
        double cosinus;
    } const cases[] = {
        {{0, 0}, {1, 0}, 0.0},
        {{1, 0}, {0, 0}, 0.0},
        {{1, 0}, {0, 2}, 0.0},
        {{1, 0}, {-3, 0}, -1.0},
        {{2, 2}, {5, 5}, 1.0},
    };
    for (auto const& c : cases) {
        // The cosine is not clamped, so rounding may carry it slightly past 1 or -1; the last case
        // is 20 / (sqrt(8) * sqrt(50)) = 1.
        EXPECT_NEAR(c.a.cosinus(c.b), c.cosinus, 1e-15);
    }
}

TEST(zkPoint2DTest, HasKinkUsesAbsoluteTolerance)
{
    struct Case {
        zkPoint2D a;
        zkPoint2D b;
        bool kink;
    } const cases[] = {
        {{1, 0}, {2, 0}, false},
        {{1, 0}, {0, 1}, true},
        {{1, 0}, {-1, 0}, true},
        {{1, 0}, {-2, 0}, false},
        {{1, 0}, {1, 0.00005}, false},
        {{0, 1}, {0, -1}, true},
        {{kNaN, 0}, {1, 0}, true},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.a.hasKink(c.b), c.kink) << c.a.x << "," << c.a.y << " / " << c.b.x << ","
                                            << c.b.y;
    }
}

TEST(zkPoint2DTest, VectorMeasures)
{
    zkPoint2D const a(1, 2);
    zkPoint2D const b(4, 6);
    EXPECT_DOUBLE_EQ(a.distanceSq(b), 25.0);
    EXPECT_DOUBLE_EQ(a.distance(b), 5.0);
    EXPECT_DOUBLE_EQ(a.distance(4, 6), 5.0);
    EXPECT_DOUBLE_EQ(b.length(), std::sqrt(52.0));
    EXPECT_DOUBLE_EQ(a.scalarProd(b), 16.0);
    // The sum of the absolute differences, |1 - (-1)| + |2 - 5| = 5, not the straight distance,
    // which would be sqrt(13).
    EXPECT_DOUBLE_EQ(a.errorDiff(zkPoint2D(-1, 5)), 5.0);
}

TEST(zkPoint2DTest, InPlaceChanges)
{
    zkPoint2D p(1, 1);
    p.offset(1, 2);
    // translate returns the point itself, so the chained calls change p: (2, 3), then (3, 4), then
    // (0, 4).
    p.translate(zkPoint2D(1, 1)).translate(-3, 0);
    EXPECT_EQ(p, zkPoint2D(0, 4));
    p.scale(2, -1);
    EXPECT_EQ(p, zkPoint2D(0, -4));
    p += zkPoint2D(5, 5);
    p -= zkPoint2D(1, 0);
    EXPECT_DOUBLE_EQ(p.x, 4);
    EXPECT_DOUBLE_EQ(p.y, 1);
    p.offsetX(1);
    p.offsetY(-1);
    EXPECT_DOUBLE_EQ(p.getX(), 5);
    EXPECT_DOUBLE_EQ(p.getY(), 0);
}

TEST(zkPoint2DTest, FreeOperatorsAreComponentWiseAndUnchecked)
{
    zkPoint2D const a(2, 8);
    zkPoint2D const b(4, -2);
    struct Case {
        zkPoint2D result;
        double x;
        double y;
    } const cases[] = {
        {-a, -2, -8},     {+a, 2, 8},        {a + b, 6, 6},     {a - b, -2, 10},
        {a * b, 8, -16},  {a * 0.5, 1, 4},   {3.0 * a, 6, 24},  {a / b, 0.5, -4},
        {a / 2.0, 1, 4},  {16.0 / a, 8, 2},
    };
    for (auto const& c : cases) {
        EXPECT_DOUBLE_EQ(c.result.x, c.x);
        EXPECT_DOUBLE_EQ(c.result.y, c.y);
    }
    // Division by zero is not intercepted and follows floating point rules: 3 / 0 is infinite and
    // 0 / 0 is NaN, while the other component stays usable.
    zkPoint2D const q = 3.0 / zkPoint2D(0, 2);
    EXPECT_TRUE(std::isinf(q.x));
    EXPECT_DOUBLE_EQ(q.y, 1.5);
    EXPECT_TRUE(std::isnan((0.0 / zkPoint2D(0, 1)).x));
}

TEST(zkPoint2DTest, ToStringFillsBothPlaceholders)
{
    zkPoint2D const p(1.5, -2);
    // %1 takes x and %2 takes y, each written in the given number format: |u| leaves out trailing
    // zeros and |f3| writes three decimals.
    EXPECT_EQ(p.toString(zkString_v3("(%1, %2)"), zkString_v3("|u|"), 0).getStringSTL(),
              "(1.5, -2)");
    EXPECT_EQ(p.toString(zkString_v3("%1 %2"), zkString_v3("|f3|"), 0).getStringSTL(),
              "1.500 -2.000");
}

} // namespace
