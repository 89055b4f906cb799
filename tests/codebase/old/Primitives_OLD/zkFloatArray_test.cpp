/*
 * Checks text input, scaling, range and whole-number tests of a float array. A failing call
 * returns false and leaves an error code in result[0] and, where checked, the index of the
 * offending element in result[1].
 */
#include "zkError.h"
#include "zkFloatArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(zkFloatArray, DecimalCommaAndFloatLimits)
{
    zkFloatArray a;
    long result[2];
    EXPECT_TRUE(a.addValues(L"2,5 3,75", L' ', result));
    EXPECT_EQ(a.getNthValue(0), 2.5F);
    EXPECT_EQ(a.getNthValue(1), 3.75F);
    EXPECT_FALSE(a.addValues(L"1e5", L' ', result));
    EXPECT_EQ(result[0], zkError::kValueError);
    // Beyond the largest float: reported, not stored as the largest float.
    EXPECT_FALSE(a.addValues(L"1 1000000000000000000000000000000000000000", L' ', result));
    EXPECT_EQ(result[0], zkError::kOutOfRange);
    EXPECT_EQ(result[1], 1);
    EXPECT_EQ(a.getID(), zkPrimitive::kFloatArray);
}

TEST(zkFloatArray, TransformInSinglePrecision)
{
    zkFloatArray a(std::vector<float>{180.0F});
    a.transform(0.0F, static_cast<float>(M_PI / 180));
    EXPECT_FLOAT_EQ(a.getNthValue(0), static_cast<float>(M_PI));
    // This comparison is exact, so the stored element must equal the product rounded to float, not
    // merely come close to it.
    EXPECT_EQ(a.getNthValue(0), 180.0F * static_cast<float>(M_PI / 180));
}

TEST(zkFloatArray, ChecksAndNaN)
{
    zkFloatArray a(std::vector<float>{1.0F, std::numeric_limits<float>::quiet_NaN()});
    long result[2];
    EXPECT_FALSE(a.verifyRange(-1e30, 1e30, result));
    EXPECT_EQ(result[0], zkError::kOutOfRange);
    EXPECT_EQ(result[1], 1);
    EXPECT_FALSE(a.isInteger(result));
    EXPECT_EQ(result[1], 1);
    EXPECT_EQ(a.toLongNth(1), 0);
    // Element 1 is NaN, so a true result shows that these arguments reach element 0 at most.
    EXPECT_TRUE(a.isInteger(0L, 1L));
    EXPECT_TRUE(a.isInteger(-7L, 1L));
}

} // namespace
