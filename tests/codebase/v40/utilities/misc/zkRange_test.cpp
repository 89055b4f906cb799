/*
 * Checks a range that holds separate limits for double, long and unsigned long, where the argument
 * type selects the pair used. Trimming and validity tests share these limits, both ends included.
 * The vector tests also record where they failed, and that record lives in the range object and
 * outlasts later calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "zkRange.h"

using zkGRAPH::zkRange;

namespace {

TEST(zkRange, EachTypeUsesItsOwnPair)
{
    zkRange const real(10.0, 20.0);
    EXPECT_DOUBLE_EQ(10.0, real.trim(5.0));
    EXPECT_DOUBLE_EQ(20.0, real.trim(25.0));
    EXPECT_DOUBLE_EQ(12.5, real.trim(12.5));
    // Constructing from doubles leaves the integer pairs at 0 to 0, so 7 is trimmed to 0 and 0 is
    // the valid long here.
    EXPECT_EQ(0L, real.trim(7L));
    EXPECT_EQ(0UL, real.trim(7UL));
    EXPECT_TRUE(real.isValid(20.0));
    EXPECT_FALSE(real.isValid(20.5));
    EXPECT_FALSE(real.isValid(1L));
    EXPECT_TRUE(real.isValid(0L));

    zkRange const signedRange(-5L, 5L);
    EXPECT_EQ(-5L, signedRange.trim(-9L));
    EXPECT_EQ(5L, signedRange.trim(9L));
    EXPECT_TRUE(signedRange.isValid(-5L));
    zkRange const unsignedRange(2UL, 4UL);
    EXPECT_EQ(2UL, unsignedRange.trim(0UL));
    EXPECT_EQ(4UL, unsignedRange.trim(9UL));
    EXPECT_FALSE(unsignedRange.isValid(5UL));
}

TEST(zkRange, AnInvertedPairTestsTheMinimumFirst)
{
    zkRange const inverted(20.0, 10.0);
    EXPECT_DOUBLE_EQ(20.0, inverted.trim(5.0));
    // 15 is below the minimum 20 and becomes 20 before the maximum 10 is looked at; 25 passes the
    // first test and falls to 10.
    EXPECT_DOUBLE_EQ(20.0, inverted.trim(15.0));
    EXPECT_DOUBLE_EQ(10.0, inverted.trim(25.0));
    EXPECT_FALSE(inverted.isValid(15.0));
}

TEST(zkRange, VectorTestsRecordTheFirstFailingIndex)
{
    zkRange const range(1.0, 2.0);
    EXPECT_EQ(zkRange::kNoErroneousElementIndex, range.getLastErroneousElementIndex());
    std::vector<double> const values = {1.5, 0.5, 3.0};
    EXPECT_TRUE(range.isValid(values, 0, 1));
    EXPECT_EQ(-1, range.getLastErroneousElementIndex());
    EXPECT_FALSE(range.isValid(values, 0, 3));
    EXPECT_EQ(1, range.getLastErroneousElementIndex());
    EXPECT_FALSE(range.isValid(values, 2, 3));
    EXPECT_EQ(2, range.getLastErroneousElementIndex());
    // The end index is excluded, so 2 to 2 and 3 to 0 test no element and succeed. Success leaves
    // the recorded index at 2.
    EXPECT_TRUE(range.isValid(values, 2, 2));
    EXPECT_TRUE(range.isValid(values, 3, 0));
    EXPECT_EQ(2, range.getLastErroneousElementIndex());

    std::unique_ptr<zkRange> const copy(range.clone());
    EXPECT_EQ(2, copy->getLastErroneousElementIndex());

    // Index 0 passes, then reading index 1 throws before anything is recorded. The vector with 0.0
    // fails at index 0 and so stops before the missing elements.
    EXPECT_THROW(range.isValid(std::vector<double>{1.5}, 0, 4), std::out_of_range);
    EXPECT_EQ(2, range.getLastErroneousElementIndex());
    EXPECT_FALSE(range.isValid(std::vector<double>{0.0}, 0, 4));

    zkRange const signedRange(0L, 9L);
    EXPECT_FALSE(signedRange.isValid(std::vector<long>{3, 9, 10}, 0, 3));
    EXPECT_EQ(2, signedRange.getLastErroneousElementIndex());
    zkRange const unsignedRange(1UL, 9UL);
    EXPECT_FALSE(unsignedRange.isValid(std::vector<unsigned long>{3, 0}, 0, 2));
    EXPECT_EQ(1, unsignedRange.getLastErroneousElementIndex());
}

} // namespace
