/*
 * Exercises the record that takes a point into a hit test and brings back the kind, state and
 * appearance of what was hit. A new point discards the previous findings, and a record made from a
 * null source starts at the default point.
 */
#include "zkObjectSpecs.h"

#include "zkGObject_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(zkObjectSpecs, ADefaultRecordHoldsNoPointAndNoKind)
{
    const zkObjectSpecs specs;
    EXPECT_EQ(specs.getXCursor(), -1.0f);
    EXPECT_EQ(specs.getYCursor(), -1.0f);
    EXPECT_EQ(specs.getID(), zkGObject_OLD::kUnknown);
    const float elsewhere[4] = {0, 0, 10, 10};
    EXPECT_FALSE(specs.contains(elsewhere));
}

TEST(zkObjectSpecs, ANewPointClearsWhatTheLastHitFound)
{
    zkObjectSpecs specs(5, 6);
    const float around[4] = {0, 0, 10, 10};
    EXPECT_TRUE(specs.contains(around));
    specs.setID(zkGObject_OLD::kLine2D);
    zkUserSettings settings;
    const zkLine2D_OLD line(&settings);
    specs.setObjectState(line.getState());
    specs.setObjectAppearance(line.getAppearance());
    // Proves the state was really filled in, so that the null checks after set() show a clearing
    // and not a field that was empty all along.
    ASSERT_NE(specs.getObjectState(), nullptr);
    specs.set(50, 60);
    EXPECT_EQ(specs.getID(), zkGObject_OLD::kUnknown);
    EXPECT_EQ(specs.getObjectState(), nullptr);
    EXPECT_EQ(specs.getObjectAppearance(), nullptr);
    EXPECT_EQ(specs.getXCursor(), 50.0f);
    EXPECT_FALSE(specs.contains(around));
    const zkObjectSpecs copy(&specs);
    EXPECT_EQ(copy.getYCursor(), 60.0f);
    const zkObjectSpecs none(nullptr);
    EXPECT_EQ(none.getXCursor(), -1.0f);
}

} // namespace
