#include "zkError.h"
#include "zkLongArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(zkLongArray, ListTextAndLimits)
{
    zkLongArray a;
    long result[2];
    EXPECT_TRUE(a.addValues(L"12 -34 10000000", L' ', result));
    EXPECT_EQ(a.toString(), L"12 -34 10000000");
    EXPECT_FALSE(a.addValues(L"2147483647 2147483648", L' ', result));
    EXPECT_EQ(result[0], zkError::kOutOfRange);
    EXPECT_EQ(result[1], 1);
    EXPECT_EQ(a.getNumOfValues(), 4);
    EXPECT_EQ(a.addValues(L"2,5", L" "), zkError::kValueError);
    EXPECT_EQ(a.getID(), zkPrimitive::kLongArray);
}

TEST(zkLongArray, ConversionsKeepLow16Bits)
{
    zkLongArray a(std::vector<long>{70000, -70000});
    EXPECT_EQ(a.toShort(), 4464);
    EXPECT_EQ(a.toShortNth(1), -4464);
    EXPECT_EQ(a.toLongNth(1), -70000);
    EXPECT_FLOAT_EQ(a.toFloatNth(0), 70000.0F);
}

TEST(zkLongArray, CopyFromPointerAndToList)
{
    zkLongArray source(std::vector<long>{1, 2, 3});
    zkLongArray copy(&source);
    EXPECT_EQ(copy.getNumOfValues(), 3);
    EXPECT_EQ(copy.getNthValue(2), 3);
    EXPECT_EQ(copy.getNthValue(3), 0);
    std::vector<long> list;
    zkLongArray::toList(L";4;;5;", list, L';');
    EXPECT_EQ(list, (std::vector<long>{4, 5}));
}

} // namespace
