/*
 * Checks the vector overloads that reduce a list to one value, one position or one equality
 * verdict. Tables hold the double cases, while separate expectations cover short, long and float,
 * where wrapping and precision differ. Empty lists and lists without a value of the wanted sign
 * are part of the contract.
 */
#include "zkMath.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using zkGRAPH::zkMath;

namespace {

using D = std::vector<double>;
using L = std::vector<long>;

} // namespace

TEST(zkMathReductions, ValueReductionsOfDoubles)
{
    using Fn = double (*)(const D&);
    struct Case {
        const char* what;
        // The exact pointer type selects the vector-of-double overload from each overloaded name.
        Fn fn;
        D values;
        double expected;
    } const cases[] = {
        {"max empty", zkMath::max, {}, 0.0},
        {"max one", zkMath::max, {-5}, -5.0},
        {"max", zkMath::max, {-5, -3}, -3.0},
        {"min", zkMath::min, {2.5, -1.5, 0.0}, -1.5},
        {"sum", zkMath::sum, {0.5, 1.25, -2}, -0.25},
        {"absMax", zkMath::absMax, {-7, 3}, 7.0},
        {"absMin", zkMath::absMin, {-7, 3}, 3.0},
        {"negMax", zkMath::negMax, {5, -3, -1}, -1.0},
        {"negMin", zkMath::negMin, {5, -3, -1}, -3.0},
        {"negMax none", zkMath::negMax, {4, 6}, 1.0},
        {"negMax zero", zkMath::negMax, {0, 4}, 0.0},
        {"posMax none", zkMath::posMax, {-1, -2}, -1.0},
        {"posMin zero", zkMath::posMin, {0, 2}, 0.0},
        {"posMin empty", zkMath::posMin, {}, 0.0},
    };
    // When no element has the wanted sign, the result is a marker of the opposite sign: negMax of
    // {4, 6} is 1 and posMax of {-1, -2} is -1. Zero counts for both signs, so negMax of {0, 4} is
    // 0.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.fn(c.values), c.expected) << c.what;
}

TEST(zkMathReductions, IntegerSumsWrapAndSignedSearchesOfLongs)
{
    // The sum is kept in the element type: 60000 - 65536 = -5536.
    EXPECT_EQ(zkMath::sum(std::vector<short>{30000, 30000}), short(-5536));
    // Longs wrap at 32 bits even where long is wider, so one past 2147483647 is -2147483648.
    EXPECT_EQ(zkMath::sum(L{2147483647L, 1L}), -2147483648L);
    EXPECT_EQ(zkMath::absMin(L{-7, 3}), 3L);
    EXPECT_EQ(zkMath::posMin(L{-1, 5, 3}), 3L);
    EXPECT_EQ(zkMath::negMin(std::vector<short>{4, 6}), short(1));
    EXPECT_FLOAT_EQ(zkMath::min(std::vector<float>{2.5f, -1.5f, 0.0f}), -1.5f);
    EXPECT_FLOAT_EQ(zkMath::sum(std::vector<float>{0.1f, 0.2f}), 0.1f + 0.2f);
}

TEST(zkMathReductions, PositionsTakeTheLastOfEqualExtremes)
{
    EXPECT_EQ(zkMath::maxIndex(D{1, 3, 3, 2}), 2);
    EXPECT_EQ(zkMath::minIndex(D{2, 1, 1}), 2);
    EXPECT_EQ(zkMath::maxIndex(D{}), 0);
    EXPECT_EQ(zkMath::maxIndex(D{9}), 0);
}

TEST(zkMathReductions, VectorEquality)
{
    struct Case {
        D a, b;
        bool equal0001;
        bool equal01;
    } const cases[] = {
        {{}, {}, true, true},
        {{1}, {1, 2}, false, false},
        {{1, 2}, {1.00005, 2}, true, true},
        {{1, 2}, {1.005, 2}, false, true},
        {{1, 2}, {1, 2.5}, false, false},
    };
    // Unequal lengths are never equal. A difference of 0.005 fails the 0.0001 limit but passes the
    // 0.01 limit.
    for (const auto& c : cases) {
        EXPECT_EQ(zkMath::isEqual0001(c.a, c.b), c.equal0001);
        EXPECT_EQ(zkMath::isEqual01(c.a, c.b), c.equal01);
    }
    EXPECT_TRUE(zkMath::isEqual(D{1.0, 2.0}, D{1.0, 2.0}));
    EXPECT_FALSE(zkMath::isEqual001(D{1.0}, D{1.01}));
}
