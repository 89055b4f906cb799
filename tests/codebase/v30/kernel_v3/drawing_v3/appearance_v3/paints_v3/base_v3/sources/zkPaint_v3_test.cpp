/*
 * Tests the holder zkPaint_v3, which can be empty or own one paint kind, and which answers for
 * class id, paint, typed getters, equality and dump according to that kind. It can be built from a
 * colour, a part or a whole kind. The shared samples supply real parts, while the double TestPaint
 * reports whatever id and paint flag it is given and can be told to fail its next clone. Copies
 * must stay independent, and a failed assignment must change nothing.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include <functional>

#include "zkColor.h"
#include "zkColorGradientLinear_v3.h"
#include "zkColorGradientRadial_v3.h"
#include "zkColorSolid_v3.h"
#include "zkPaintConstants_v3.h"
#include "zkPaintTexture_v3.h"
#include "zkPaint_v3.h"
#include "zkPatternBitmap_v3.h"
#include "zkPatternHatching_v3.h"
#include "zkPatternSymbol_v3.h"
#include "zkSerialize.h"
#include "zkTextureImage_v3.h"
#include "zkTexturePattern_v3.h"

#include "../../../zkAppearanceTestDoubles.h"
#include "zkPaintTestKinds.h"

using namespace zkGRAPH;
using zkAppearanceTest::TestPaint;
using namespace zkPaintTest;

TEST(zkPaint_v3, EmptyHolder)
{
    zkPaint_v3 const paint;
    EXPECT_EQ(paint.getClassID(), zkPaintConstants_v3::kUndefined);
    EXPECT_FALSE(paint.hasPaint());
    EXPECT_EQ(zkPaint_v3(paint).getClassID(), zkPaintConstants_v3::kUndefined);
    std::string const dump = paint.serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesOnly, 2, 0, "")
                                 .getStringSTL();
    // Only the empty holder writes an mPaint entry; a filled one dumps its kind, as the last test
    // checks.
    EXPECT_NE(dump.find("mPaint"), std::string::npos);
    // The same call with 0 instead of 2 as third argument yields an empty result.
    EXPECT_TRUE(paint.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 0, 0,
                                "")
                    .isEmpty());
}

TEST(zkPaint_v3, ForwardsClassIdAndHasPaint)
{
    // The first argument of the double is the class id it reports, here 1 for a solid colour, and
    // the second is its answer to hasPaint().
    EXPECT_EQ(zkPaint_v3(TestPaint(1, true)).getClassID(), zkPaintConstants_v3::kColorSolid);
    EXPECT_TRUE(zkPaint_v3(TestPaint(1, true)).hasPaint());
    EXPECT_FALSE(zkPaint_v3(TestPaint(1, false)).hasPaint());
}

TEST(zkPaint_v3, AssigningACopyLeavesTheOriginalAndSelfAssignmentKeepsThePaint)
{
    zkPaint_v3 original{TestPaint(1, true)};
    zkPaint_v3 copy(original);
    // The new paint differs from the old in both id and flag, so a copy that shared its kind with
    // the original would change the original's answer to false.
    copy = zkPaint_v3(TestPaint(2, false));
    EXPECT_TRUE(original.hasPaint());
    EXPECT_FALSE(copy.hasPaint());

    zkPaint_v3& alias = original;
    original = alias;
    EXPECT_TRUE(original.hasPaint());

    // Assigning an empty holder has to drop the paint held so far, not skip the copy because there
    // is nothing to clone.
    original = zkPaint_v3();
    EXPECT_EQ(original.getClassID(), zkPaintConstants_v3::kUndefined);
}

TEST(zkPaint_v3, FailedCopyLeavesTheTargetAsItWas)
{
    zkPaint_v3 target{TestPaint(1, true)};
    zkPaint_v3 const source{TestPaint(2, false)};
    // The flag is static and hits the next clone of any TestPaint, so it is set only after both
    // holders are built; the failure then falls on the assignment.
    TestPaint::sFailNextClone = true;
    EXPECT_THROW(target = source, std::bad_alloc);
    // The target still reports id 1 with paint, not the source's id 2 without. This holds only if
    // the new kind is cloned before the old one is released.
    EXPECT_TRUE(target.hasPaint());
    EXPECT_EQ(target.getClassID(), zkPaintConstants_v3::kColorSolid);
}

TEST(zkPaintABC_v3, BaseComparesEqualAndAssignsNothing)
{
    TestPaint a(1, true);
    TestPaint const b(2, false);
    // Seen through the base class, kinds with different tags and flags compare equal, so an
    // equality that depends on a kind's content has to come from the kind's own class.
    EXPECT_TRUE(static_cast<zkPaintABC_v3 const&>(a) == b);
    EXPECT_FALSE(static_cast<zkPaintABC_v3 const&>(a) != b);
    // Assigning through the base copies nothing of the derived object: the tag stays 1 and does
    // not become 2.
    static_cast<zkPaintABC_v3&>(a) = b;
    EXPECT_EQ(a.getTag(), 1);
}

namespace {

// One letter per typed getter of the holder that answers (not null).
std::string answeringGetters(zkPaint_v3 const& paint)
{
    // All eight getters are asked whatever the class id is, so a holder that answers through a
    // wrong getter shows up as an extra letter. An empty holder gives an empty string.
    std::string answered;
    answered += paint.getColorSolid() ? "S" : "";
    answered += paint.getColorGradientLinear() ? "L" : "";
    answered += paint.getColorGradientRadial() ? "R" : "";
    answered += paint.getPatternBitmap() ? "B" : "";
    answered += paint.getPatternHatching() ? "H" : "";
    answered += paint.getPatternSymbol() ? "Y" : "";
    answered += paint.getTexturePattern() ? "P" : "";
    answered += paint.getTextureImage() ? "I" : "";
    return answered;
}

std::string dumpOf(zkPaint_v3 const& paint)
{
    return paint.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 4, 0, "")
        .getStringSTL();
}

} // namespace

TEST(zkPaint_v3, FromAColourOnlyWhenTheColourShows)
{
    // A colour too faint to see leaves the holder empty instead of making a solid paint. The limit
    // lies between alpha 0.002 and 0.003, and a colour without definition is treated like an
    // invisible one.
    struct Case {
        char const* label;
        zkColor color;
        long classID;
    } const cases[] = {
        {"no definition", zkColor(), zkPaintConstants_v3::kUndefined},
        {"alpha 0.002", zkColor(1.0, 0.0, 0.0, 0.002), zkPaintConstants_v3::kUndefined},
        {"alpha 0.003", zkColor(1.0, 0.0, 0.0, 0.003), zkPaintConstants_v3::kColorSolid},
        {"opaque", kRed, zkPaintConstants_v3::kColorSolid},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.label);
        zkPaint_v3 const paint(c.color);
        EXPECT_EQ(paint.getClassID(), c.classID);
        EXPECT_EQ(paint.hasPaint(), c.classID != zkPaintConstants_v3::kUndefined);
        if (c.classID == zkPaintConstants_v3::kColorSolid) {
            // ASSERT stops the test here, because the next line dereferences the pointer.
            ASSERT_NE(paint.getColorSolid(), nullptr);
            EXPECT_EQ(paint.getColorSolid()->getColor(), c.color);
        }
    }
}

TEST(zkPaint_v3, FromEachPartOnlyItsOwnTypedGetterAnswers)
{
    // The id 0 of the empty holder is kUndefined; 1 to 8 follow the order of the getters in
    // answeringGetters().
    struct Case {
        char const* label;
        std::function<zkPaint_v3()> make;
        long classID;
        char const* getters;
    } const cases[] = {
        {"empty", [] { return zkPaint_v3(); }, 0, ""},
        {"solid", [] { return zkPaint_v3(solid()); }, 1, "S"},
        {"linear", [] { return zkPaint_v3(linear()); }, 2, "L"},
        {"radial", [] { return zkPaint_v3(radial()); }, 3, "R"},
        {"bitmap", [] { return zkPaint_v3(bitmap()); }, 4, "B"},
        {"hatching", [] { return zkPaint_v3(hatching()); }, 5, "H"},
        {"symbol", [] { return zkPaint_v3(symbol()); }, 6, "Y"},
        {"texture", [] { return zkPaint_v3(texturePattern()); }, 7, "P"},
        {"image", [] { return zkPaint_v3(textureImage()); }, 8, "I"},
        // A kind that is none of the three reports a colour id: no getter may take it for
        // a colour kind.
        {"foreign kind", [] { return zkPaint_v3(TestPaint(1, true)); }, 1, ""},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        zkPaint_v3 const paint = c.make();
        EXPECT_EQ(paint.getClassID(), c.classID);
        EXPECT_EQ(answeringGetters(paint), c.getters);
        // The copy has to keep the concrete class of the kind. Copying only the base part would
        // lose the typed getter.
        zkPaint_v3 const copy(paint);
        EXPECT_EQ(answeringGetters(copy), c.getters);
    }
}

TEST(zkPaint_v3, CopiesHoldTheirOwnPart)
{
    zkPaint_v3 const original(solid());
    zkPaint_v3 copy(original);
    ASSERT_NE(copy.getColorSolid(), nullptr);
    // Different addresses show that the copy cloned the solid colour instead of sharing it.
    EXPECT_NE(copy.getColorSolid(), original.getColorSolid());
    copy = zkPaint_v3(bitmap());
    // After the change to a bitmap the colour getter must return null and not the address of the
    // part just replaced.
    EXPECT_EQ(copy.getColorSolid(), nullptr);
    EXPECT_NE(original.getColorSolid(), nullptr);
}

// Parts never compare equal, so a holder is equal only to itself or, when empty, to
// another empty holder.
TEST(zkPaint_v3, EqualityByClassIdThenByKind)
{
    zkPaint_v3 const empty;
    zkPaint_v3 const paint(solid());
    // Two empty holders have the same id and no kind to compare, so they are equal. Against a
    // filled holder the empty one is unequal from either side, which also exercises a missing kind
    // on the left and on the right.
    EXPECT_TRUE(empty == zkPaint_v3());
    EXPECT_TRUE(empty != paint);
    EXPECT_TRUE(paint != empty);
    EXPECT_TRUE(paint == paint);
    EXPECT_TRUE(paint != zkPaint_v3(linear())) << "class ids differ";
    EXPECT_TRUE(paint != zkPaint_v3(paint)) << "a copied part is another part";
    // Both doubles report id 1 and the base operator calls such kinds equal, yet the holders must
    // differ: matching ids are not enough for a foreign kind.
    EXPECT_TRUE(zkPaint_v3(TestPaint(1, true)) != zkPaint_v3(TestPaint(1, true)));

    zkPaintTexture_v3 texture(texturePattern());
    texture.setHorizontalAnchorOffsets({0.0, 0.5, 1.0});
    zkPaint_v3 const textured(texture);
    EXPECT_TRUE(textured == textured);
    EXPECT_TRUE(textured != zkPaint_v3(texturePattern()));
}

TEST(zkPaint_v3, DumpHoldsTheKindChosenByItsClass)
{
    // The colour and pattern rows look for the class name of the part, the texture row for the
    // offsets, which belong to the kind itself. That shows the dump passes through the kind and
    // does not go straight to the part.
    zkPaintTexture_v3 texture(textureImage());
    texture.setHorizontalAnchorOffsets({0.0, 1.0});
    struct Case {
        char const* label;
        zkPaint_v3 paint;
        char const* expected;
    } const cases[] = {
        {"colour", zkPaint_v3(solid()), "zkColorSolid_v3"},
        {"pattern", zkPaint_v3(bitmap()), "zkPatternBitmap_v3"},
        {"texture", zkPaint_v3(texture), "mHorizontalAnchorOffsets"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.label);
        std::string const dump = dumpOf(c.paint);
        EXPECT_NE(dump.find(c.expected), std::string::npos) << dump;
        EXPECT_EQ(dump.find("mPaint"), std::string::npos);
    }
}
