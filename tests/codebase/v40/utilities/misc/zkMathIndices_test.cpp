/*
 * Pins which position the extreme searches report and how the sorts pair values with indices. The
 * sort test is one chain: the ascending sort runs on the vectors the descending one left, so its
 * calls cannot be reordered.
 */
#include "zkMath.h"
#include "zkMathUtils.h"

#include <gtest/gtest.h>

using zkGRAPH::zkMath;
using zkGRAPH::zkMathUtils;

namespace {

TEST(zkMathIndices, ExtremeIndexIsTheLastOfEqualOnes)
{
    struct Case {
        std::vector<double> values;
        long maxAt;
        long minAt;
    };
    const Case cases[] = {
        {{}, 0, 0}, {{4}, 0, 0}, {{1, 3, 3, 0, 0}, 2, 4}, {{2, 2, 2}, 2, 2}, {{-1, 5, -1}, 1, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(zkMath::maxIndex(c.values), c.maxAt) << c.values.size();
        EXPECT_EQ(zkMath::minIndex(c.values), c.minAt) << c.values.size();
    }
    EXPECT_EQ(zkMath::max(std::vector<long>{}), 0);
    EXPECT_EQ(zkMath::max(std::vector<long>{-3, -7}), -3);
}

TEST(zkMathIndices, SortsCarryTheFormerPositions)
{
    std::vector<double> values{2, 5, 3, 1};
    // The stale 9 must vanish, because the sort replaces the index vector and does not append to
    // it.
    std::vector<long> indices{9};
    zkMathUtils::sortDownWithIndices(values, indices);
    EXPECT_EQ(values, (std::vector<double>{5, 3, 2, 1}));
    EXPECT_EQ(indices, (std::vector<long>{1, 2, 0, 3}));
    // Positions refer to the order at the start of this call, {5, 3, 2, 1}, so the smallest value
    // reports 3.
    zkMathUtils::sortUpWithIndices(values, indices);
    EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 5}));
    EXPECT_EQ(indices, (std::vector<long>{3, 2, 1, 0}));
    std::vector<double> empty;
    zkMathUtils::sortUpWithIndices(empty, indices);
    EXPECT_TRUE(indices.empty());
}

} // namespace
