#include <gtest/gtest.h>

#include <cmath>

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

} // namespace
