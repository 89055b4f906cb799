/*
 * Checks how a value with a unit is resolved to points, limited by a range, written as text and
 * dumped. The value is converted by its unit first and the result is then trimmed, so each test
 * changes a length and reads it back. A range stays with its object when value or unit change.
 */
#include "zkLength.h"

#include <gtest/gtest.h>

#include "zkRange.h"

#include <string>

using zkGRAPH::zkLength;
using zkGRAPH::zkRange;

TEST(zkLength, ResolvesByUnit)
{
    struct Case {
        double value;
        long unit;
        double points;
    };
    // An inch is 72 points, so 2.5 picas of 12 give 30 and 3 feet of 864 give 2592. Automatic,
    // percent and em values come back unconverted without a reference length.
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
    // A percentage is a fraction of the reference, 0.5 * 200 = 100; an inch ignores it.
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

    // Both copies are taken before the range of big is widened, so they must keep the limit of 10
    // while big reaches 3 * 72 = 216.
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
    // 15 exceeds the maximum too, but the minimum is tested first.
    EXPECT_DOUBLE_EQ(inverted.trim(15.0), 20.0);
    EXPECT_DOUBLE_EQ(inverted.trim(25.0), 10.0);
}

TEST(zkLength, TextForms)
{
    struct Case {
        zkLength length;
        char const* text;
    };
    // Automatic drops its value, a third is written with six significant digits, and a unit id
    // without a suffix gives empty text.
    Case const cases[] = {
        {zkLength(), "0"},
        {zkLength(7.0, zkLength::kAutomatic), "auto"},
        {zkLength(0.5, zkLength::kUnitPercent), "0.5%"},
        {zkLength(12.0, zkLength::kUnitMillimeter), "12mm"},
        {zkLength(1.0 / 3.0, zkLength::kUnitInch), "0.333333in"},
        {zkLength(2.0, 13), ""},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.length.toString().getStringSTL(), c.text);
    }
}

TEST(zkLength, DumpShowsTheRangeOrItsAbsence)
{
    zkLength length(3.0, zkLength::kUnitInch);
    std::string const plain = length.serialize(2, 3, -1, 0, zkGRAPH::zkString_v3()).getStringSTL();
    EXPECT_NE(plain.find("ZK_NULL_PTR"), std::string::npos) << plain;
    EXPECT_NE(plain.find("kUnitFoot: 12"), std::string::npos) << plain;
    length.setRange(zkRange(0.0, 10.0));
    std::string const ranged = length.serialize(2, 3, -1, 0, zkGRAPH::zkString_v3()).getStringSTL();
    EXPECT_EQ(ranged.find("ZK_NULL_PTR"), std::string::npos) << ranged;
    EXPECT_NE(ranged.find("zkLength/zkRange"), std::string::npos) << ranged;
    EXPECT_NE(ranged.find("mMaxRealValue: 10"), std::string::npos) << ranged;
    // A third argument of 0 yields no dump, where -1 gave the full one.
    EXPECT_TRUE(length.serialize(2, 3, 0, 0, zkGRAPH::zkString_v3()).getStringSTL().empty());
}
