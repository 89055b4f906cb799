#include "zkLength.h"

#include <gtest/gtest.h>

#include "zkRange.h"

using zkGRAPH::zkLength;
using zkGRAPH::zkRange;

TEST(zkLength, ResolvesByUnit)
{
    struct Case {
        double value;
        long unit;
        double points;
    };
    Case const cases[] = {
        {2.5, zkLength::kUnitPica, 30.0},
        {1.0, zkLength::kUnitMillimeter, 2.8346456692913384},
        {3.0, zkLength::kUnitFoot, 2592.0},
        {2.0, zkLength::kUnitInch, 144.0},
        {7.0, zkLength::kAutomatic, 7.0},
        {0.5, zkLength::kUnitPercent, 0.5},
        {4.0, zkLength::kUnitEm, 4.0},
    };
    for (Case const& c : cases) {
        EXPECT_DOUBLE_EQ(zkLength(c.value, c.unit).getLength(), c.points) << c.unit;
    }
    EXPECT_DOUBLE_EQ(zkLength(0.5, zkLength::kUnitPercent).getLength(200.0), 100.0);
    EXPECT_DOUBLE_EQ(zkLength(2.0, zkLength::kUnitInch).getLength(200.0), 144.0);

    zkLength const plain;
    EXPECT_FALSE(plain.isAutomatic());
    EXPECT_EQ(plain.getUnitID(), zkLength::kUnitNumber);
    EXPECT_DOUBLE_EQ(plain.getLength(), 0.0);
}

TEST(zkLength, RangeClampsAndTravelsWithCopies)
{
    zkLength big(3.0, zkLength::kUnitInch);
    big.setRange(zkRange(0.0, 10.0));
    EXPECT_DOUBLE_EQ(big.getLength(), 10.0);
    zkLength negative(-1.0, zkLength::kUnitInch);
    negative.setRange(zkRange(0.0, 10.0));
    EXPECT_DOUBLE_EQ(negative.getLength(), 0.0);

    zkLength copy(big);
    zkLength assigned;
    assigned = big;
    big.setRange(zkRange(0.0, 1000.0));
    EXPECT_DOUBLE_EQ(copy.getLength(), 10.0);
    EXPECT_DOUBLE_EQ(assigned.getLength(), 10.0);
    EXPECT_DOUBLE_EQ(big.getLength(), 216.0);

    big.set(zkLength::kUnitPixel);
    big.set(2000.0, zkLength::kUnitPixel);
    EXPECT_DOUBLE_EQ(big.getLength(), 1000.0) << "set keeps the range";

    // An inverted pair: below the minimum gives it, anything else the maximum.
    zkRange const inverted(20.0, 10.0);
    EXPECT_DOUBLE_EQ(inverted.trim(5.0), 20.0);
    EXPECT_DOUBLE_EQ(inverted.trim(15.0), 20.0);
    EXPECT_DOUBLE_EQ(inverted.trim(25.0), 10.0);
}
