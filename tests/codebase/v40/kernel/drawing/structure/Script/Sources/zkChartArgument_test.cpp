/*
 * Checks that an argument's description is a plain holder: constructor and setters store what they
 * are given, getters return it unchanged, and the dump names the class without showing its fields.
 */
#include <gtest/gtest.h>

#include "zkChartArgument.h"
#include "zkChartConstants.h"
#include "zkSerialize.h"
#include "zkString_v3.h"

namespace {

using zkGRAPH::zkChartArgument;
using zkGRAPH::zkChartConstants;

TEST(ChartArgument, HoldsItsLimitsUncheckedAndEachSetterReplacesOneField)
{
    // The values are type, minimum, maximum, repeat count, required flag and keyword table, in
    // that order; minimum and maximum are both doubles, so swapping them would still compile.
    zkChartArgument argument(zkChartArgument::kDouble, 1.0001, 9e99, 10000, true,
                             zkChartConstants::kMathConst);
    EXPECT_EQ(argument.getType(), zkChartArgument::kDouble);
    EXPECT_EQ(argument.getMinValue(), 1.0001);
    EXPECT_EQ(argument.getMaxValue(), 9e99);
    EXPECT_EQ(argument.getMaxRepeat(), 10000);
    EXPECT_TRUE(argument.getIsRequired());
    EXPECT_EQ(argument.getConstantType(), zkChartConstants::kMathConst);

    // A record stores limits it would never accept: minimum above maximum, no repeat.
    argument.setType(zkChartArgument::kIndexArray);
    argument.setMinValue(5);
    argument.setMaxValue(-5);
    argument.setMaxRepeat(0);
    argument.setIsRequired(false);
    argument.setConstantType(zkChartConstants::kNoConst);
    EXPECT_EQ(argument.getType(), zkChartArgument::kIndexArray);
    EXPECT_EQ(argument.getMinValue(), 5.0);
    EXPECT_EQ(argument.getMaxValue(), -5.0);
    EXPECT_EQ(argument.getMaxRepeat(), 0);
    EXPECT_FALSE(argument.getIsRequired());
    EXPECT_EQ(argument.getConstantType(), zkChartConstants::kNoConst);
}

TEST(ChartArgument, DumpIsAnEmptyClassBlock)
{
    using zkGRAPH::zkSerialize;
    using zkGRAPH::zkString_v3;
    zkChartArgument const argument(zkChartArgument::kShort, 0, 1, 1, false,
                                   zkChartConstants::kFlagConst);
    zkString_v3 const none("", zkString_v3::kEncodingUndefined);
    // The third value is the depth of the dump: 0 gives no text at all, 1 gives this object's own
    // block.
    EXPECT_TRUE(argument.serialize(zkSerialize::kTargetXML, 3, 0, 0, none).isEmpty());
    // The fourth value is the indentation level: 1 puts three blanks before the opening and the
    // closing line.
    EXPECT_EQ(argument.serialize(zkSerialize::kTargetXML, 3, 1, 1, none).getStringSTL(),
              "   <class name=\"zkChartArgument\">\n   </class>\n");
}

} // namespace
