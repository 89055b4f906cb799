#include <gtest/gtest.h>

#include <new>
#include <string>

#include "zkPaintConstants_v3.h"
#include "zkPaint_v3.h"
#include "zkSerialize.h"

#include "../../../zkAppearanceTestDoubles.h"

using namespace zkGRAPH;
using zkAppearanceTest::TestPaint;

TEST(zkPaint_v3, EmptyHolder)
{
    zkPaint_v3 const paint;
    EXPECT_EQ(paint.getClassID(), zkPaintConstants_v3::kUndefined);
    EXPECT_FALSE(paint.hasPaint());
    EXPECT_EQ(zkPaint_v3(paint).getClassID(), zkPaintConstants_v3::kUndefined);
    std::string const dump = paint.serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesOnly, 2, 0, "")
                                 .getStringSTL();
    EXPECT_NE(dump.find("mPaint"), std::string::npos);
    EXPECT_TRUE(paint.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 0, 0,
                                "")
                    .isEmpty());
}

TEST(zkPaint_v3, ForwardsClassIdAndHasPaint)
{
    EXPECT_EQ(zkPaint_v3(TestPaint(1, true)).getClassID(), zkPaintConstants_v3::kColorSolid);
    EXPECT_TRUE(zkPaint_v3(TestPaint(1, true)).hasPaint());
    EXPECT_FALSE(zkPaint_v3(TestPaint(1, false)).hasPaint());
}

TEST(zkPaint_v3, AssigningACopyLeavesTheOriginalAndSelfAssignmentKeepsThePaint)
{
    zkPaint_v3 original{TestPaint(1, true)};
    zkPaint_v3 copy(original);
    copy = zkPaint_v3(TestPaint(2, false));
    EXPECT_TRUE(original.hasPaint());
    EXPECT_FALSE(copy.hasPaint());

    zkPaint_v3& alias = original;
    original = alias;
    EXPECT_TRUE(original.hasPaint());

    original = zkPaint_v3();
    EXPECT_EQ(original.getClassID(), zkPaintConstants_v3::kUndefined);
}

TEST(zkPaint_v3, FailedCopyLeavesTheTargetAsItWas)
{
    zkPaint_v3 target{TestPaint(1, true)};
    zkPaint_v3 const source{TestPaint(2, false)};
    TestPaint::sFailNextClone = true;
    EXPECT_THROW(target = source, std::bad_alloc);
    EXPECT_TRUE(target.hasPaint());
    EXPECT_EQ(target.getClassID(), zkPaintConstants_v3::kColorSolid);
}

TEST(zkPaintABC_v3, BaseComparesEqualAndAssignsNothing)
{
    TestPaint a(1, true);
    TestPaint const b(2, false);
    EXPECT_TRUE(static_cast<zkPaintABC_v3 const&>(a) == b);
    EXPECT_FALSE(static_cast<zkPaintABC_v3 const&>(a) != b);
    static_cast<zkPaintABC_v3&>(a) = b;
    EXPECT_EQ(a.getTag(), 1);
}
