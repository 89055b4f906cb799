/*
 * Checks that a fill owns its paint and metadata: a default fill has neither, and clones, copies
 * and self-assigned fills still have a paint once the source is overwritten.
 */
#include <gtest/gtest.h>

#include <memory>

#include "zkFill_v3.h"
#include "zkPaintConstants_v3.h"

#include "../../zkAppearanceTestDoubles.h"

using namespace zkGRAPH;
using zkAppearanceTest::TestPaint;

TEST(zkFill_v3, DefaultFillHasNoFill)
{
    zkFill_v3 const fill;
    EXPECT_FALSE(fill.hasFill());
    EXPECT_EQ(fill.getPaint().getClassID(), zkPaintConstants_v3::kUndefined);
    EXPECT_TRUE(fill.getMetadata().isEmpty());
}

TEST(zkFill_v3, CopiesAndClonesAreDeep)
{
    zkMetadata_v3 metadata;
    metadata.set("$OBJECT", "$kObjectName", "background");
    zkFill_v3 fill(zkPaint_v3(TestPaint(1, true)), metadata);
    EXPECT_TRUE(fill.hasFill());

    std::unique_ptr<zkFill_v3> const clone(fill.clone());
    zkFill_v3 copy(fill);
    fill = zkFill_v3();
    EXPECT_FALSE(fill.hasFill());
    EXPECT_TRUE(clone->hasFill());
    EXPECT_TRUE(copy.hasFill());
    EXPECT_EQ(copy.getMetadata().getAsString("$OBJECT", "$kObjectName").getStringSTL(),
              "background");

    // The alias makes this a self-assignment; an operator that dropped its paint before cloning
    // the source's would lose it here.
    zkFill_v3& alias = copy;
    copy = alias;
    EXPECT_TRUE(copy.hasFill());
}
