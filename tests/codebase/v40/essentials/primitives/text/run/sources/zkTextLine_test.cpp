/*
 * Checks that a line built without arguments has zero heights, no entries and a start point at the
 * origin. The same start point must come through copy construction followed by assignment, and the
 * debug dump must name the start point member.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkSerialize.h"
#include "zkTextLine.h"

using namespace zkGRAPH;

TEST(zkTextLine, StartsEmptyAndCopiesItsHeightsAndStart)
{
    zkTextLine const line;
    EXPECT_DOUBLE_EQ(line.getLineHeight(), 0.0);
    EXPECT_DOUBLE_EQ(line.getStringHeight(), 0.0);
    EXPECT_EQ(line.getStartPoint(), zkPoint2D(0, 0));
    EXPECT_EQ(line.getNumOfEntries(), 0u);
    zkTextLine copy(line);
    copy = line;
    EXPECT_EQ(copy.getStartPoint(), line.getStartPoint());
    std::string const text = line.serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesOnly,
                                            zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    EXPECT_NE(text.find("mStartPoint"), std::string::npos) << text;
}
