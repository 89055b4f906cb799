/*
 * Exercises a range that holds a real half for double and float and an integer half for short and
 * long, with each limit switched on separately. The argument type of a call picks the half, so a
 * limit set in one half leaves values of the other untouched. The vector form of isValid also
 * records the index of the failing element in the range object, so the calls in that test depend
 * on their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "zkRange_OLD.h"

using zkGRAPH::zkRange_OLD;

namespace {

TEST(zkRange_OLDTest, TrimAppliesOnlyEnabledRealLimits)
{
    zkRange_OLD none;
    zkRange_OLD low;
    low.setMinValue(0.0);
    zkRange_OLD both;
    both.setRange(0.0, 10.0);
    zkRange_OLD crossed;
    // With crossed limits the maximum wins: 5 ends at 10, as if raised to 20 and then capped.
    // Applying the maximum first would give 20.
    crossed.setRange(20.0, 10.0);
    struct Case {
        zkRange_OLD const* range;
        double in;
        double out;
    } const cases[] = {
        {&none, -3.5, -3.5}, {&low, -3.5, 0.0},  {&low, 1e9, 1e9},      {&both, 12.5, 10.0},
        {&both, -1.0, 0.0},  {&both, 10.0, 10.0}, {&crossed, 5.0, 10.0}, {&crossed, 25.0, 10.0},
    };
    for (auto const& c : cases) {
        EXPECT_DOUBLE_EQ(c.range->trim(c.in), c.out) << c.in;
    }
    // NaN compares false with both limits, so it comes back as NaN and is not pulled to a bound.
    EXPECT_TRUE(std::isnan(both.trim(std::nan(""))));
}

TEST(zkRange_OLDTest, CopiesKeepLimits)
{
    zkRange_OLD r;
    r.setMaxValue(4.0);
    zkRange_OLD const copy(r);
    zkRange_OLD assigned;
    assigned = r;
    EXPECT_DOUBLE_EQ(copy.trim(9.0), 4.0);
    EXPECT_DOUBLE_EQ(assigned.trim(9.0), 4.0);
    EXPECT_TRUE(r.serialize(2, 3, 0, 0, zkGRAPH::zkString_v3()).isEmpty());
}

TEST(zkRange_OLDTest, OneSidedRangesAndTheTwoHalves)
{
    zkRange_OLD const none;
    EXPECT_DOUBLE_EQ(-3.5, none.trim(-3.5));
    EXPECT_TRUE(none.isValid(-1e300));
    EXPECT_TRUE(none.isValid(static_cast<short>(-32768)));

    zkRange_OLD const low = zkRange_OLD::minValue(0.0);
    EXPECT_DOUBLE_EQ(0.0, low.trim(-3.5));
    EXPECT_DOUBLE_EQ(1e9, low.trim(1e9));
    // The limit was given as a double, so the long overload finds no minimum and returns -4
    // unchanged.
    EXPECT_EQ(-4L, low.trim(-4L));

    zkRange_OLD const real(0.0, 10.0);
    EXPECT_DOUBLE_EQ(10.0, real.trim(12.5));
    EXPECT_FLOAT_EQ(10.0f, real.trim(12.5f));
    EXPECT_TRUE(real.isValid(10.0));
    EXPECT_FALSE(real.isValid(10.0001));
    EXPECT_FALSE(real.isValid(-0.5f));
    EXPECT_EQ(12L, real.trim(12L));

    zkRange_OLD const integer(static_cast<short>(-3), static_cast<short>(3));
    EXPECT_EQ(3, integer.trim(static_cast<short>(9)));
    EXPECT_EQ(-3L, integer.trim(-9L));
    EXPECT_FALSE(integer.isValid(4L));
    EXPECT_DOUBLE_EQ(9.0, integer.trim(9.0));
    EXPECT_EQ(7L, zkRange_OLD::maxValue(7L).trim(9L));
    EXPECT_EQ(-9L, zkRange_OLD::maxValue(7L).trim(-9L));

    // The two flags enable the minimum and the maximum. Here the 5 is stored but switched off, so
    // 0 passes, while 11 is cut to 10.
    zkRange_OLD const flagged(false, true, 5L, 10L);
    EXPECT_EQ(0L, flagged.trim(0L));
    EXPECT_EQ(10L, flagged.trim(11L));

    zkRange_OLD const crossed(20.0, 10.0);
    for (double v : {5.0, 15.0, 25.0})
        EXPECT_DOUBLE_EQ(10.0, crossed.trim(v)) << v;
}

TEST(zkRange_OLDTest, VectorTestsLookBelowTheMinimumFirst)
{
    zkRange_OLD const range(5L, 10L);
    std::vector<long> const values = {7, 12, 3};
    EXPECT_EQ(zkRange_OLD::kNoErroneousElementIndex, range.getLastErroneousElementIndex());
    // Both 12 at index 1 and 3 at index 2 are out of range. Index 2 is reported because the values
    // are searched for one below the minimum before the maximum is looked at.
    EXPECT_FALSE(range.isValid(values));
    EXPECT_EQ(2, range.getLastErroneousElementIndex());
    // The extra arguments are a start index and a count. A start past the end tests nothing and
    // passes, and a negative count runs to the end of the vector.
    EXPECT_FALSE(range.isValid(values, 1, 1));
    EXPECT_EQ(1, range.getLastErroneousElementIndex());
    EXPECT_TRUE(range.isValid(values, 5));
    EXPECT_TRUE(range.isValid(values, 0, 1));
    // A start of -1 is not moved to 0 with the count kept, since that would reach the 12 and fail.
    EXPECT_TRUE(range.isValid(values, -1, 2));
    EXPECT_FALSE(range.isValid(values, 1, -1));
    EXPECT_EQ(2, range.getLastErroneousElementIndex());
    EXPECT_FALSE(range.isValid(std::vector<short>{5, 11}));
    EXPECT_EQ(1, range.getLastErroneousElementIndex());
    EXPECT_TRUE(range.isValid(std::vector<double>{-100.0, 100.0}));

    zkRange_OLD const real(0.0, 1.0);
    EXPECT_FALSE(real.isValid(std::vector<float>{0.5f, 2.0f, -1.0f}, 1));
    // The index counts from the front of the vector, not from the start argument.
    EXPECT_EQ(2, real.getLastErroneousElementIndex());

    zkRange_OLD const copy(range);
    EXPECT_EQ(-1, copy.getLastErroneousElementIndex());
    zkRange_OLD assigned;
    assigned = range;
    // Assignment takes the recorded index over, whereas the copy constructor begins at -1. The
    // value is still 1 because the passing call on doubles did not reset it.
    EXPECT_EQ(1, assigned.getLastErroneousElementIndex());
}

TEST(zkRange_OLDTest, EqualityLooksAtTheIntegerHalfOnly)
{
    zkRange_OLD a(1L, 4L);
    zkRange_OLD b(1L, 4L);
    a.setRange(0.0, 1.0);
    b.setRange(5.0, 9.0);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    b.setMaxValue(5L);
    EXPECT_TRUE(a != b);
    // The limits are equal here, but the switched-off maximum makes the ranges differ.
    EXPECT_FALSE(zkRange_OLD(true, false, 1L, 4L) == zkRange_OLD(1L, 4L));
}

} // namespace
