/*
 * Checks the stroke's own logic with test doubles whose thickness and paint flag are set directly,
 * so no markup or real pen kind is involved. It covers when a stroke counts as visible, and
 * whether copies, assignments and clones keep their parts apart.
 */
#include <gtest/gtest.h>

#include <memory>

#include "zkException.h"
#include "zkStroke_v3.h"

#include "../../../zkAppearanceTestDoubles.h"

using namespace zkGRAPH;
using zkAppearanceTest::TestPaint;
using zkAppearanceTest::TestPen;

TEST(zkStroke_v3, DefaultStrokeIsSolidWithoutPenOrPaint)
{
    zkStroke_v3 const stroke;
    EXPECT_FALSE(stroke.hasStroke());
    EXPECT_FALSE(stroke.isDashed());
    EXPECT_EQ(stroke.getDashing().getDashPatternIndex(), zkStrokeDashing_v3::kSolid);
    // A try block is used because the error ID matters too; FAIL reports the case where the getter
    // returns normally.
    try {
        stroke.getPenEssentials();
        FAIL() << "a stroke without pen has no essentials";
    } catch (zkException const& e) {
        EXPECT_EQ(e.getErrorID(), zkErrorConstants::kNullPointer);
    }
}

TEST(zkStroke_v3, HasStrokeNeedsAVisiblePenAndAPaint)
{
    // Both conditions must hold. Thickness 0.0001 with a working paint still gives no stroke, as
    // the limit itself is excluded.
    struct Case {
        double thickness;
        bool paints;
        bool hasStroke;
    } const cases[] = {
        {1.0, true, true}, {1.0, false, false}, {0.0001, true, false}, {0.5, true, true},
    };
    for (auto const& c : cases) {
        zkStroke_v3 const stroke(zkPen_v3(TestPen(c.thickness)),
                                 zkPaint_v3(TestPaint(1, c.paints)), zkMetadata_v3());
        EXPECT_EQ(stroke.hasStroke(), c.hasStroke) << c.thickness << " " << c.paints;
        EXPECT_DOUBLE_EQ(stroke.getPenEssentials().getThickness(), c.thickness);
    }
}

TEST(zkStroke_v3, CopiesAreDeepAndSelfAssignmentKeepsAllFields)
{
    zkStrokeDashing_v3 const dashed(zkStrokeDashing_v3::kDash, 0.0, zkMetadata_v3());
    zkStroke_v3 original(zkPen_v3(TestPen(2.0)), zkPaint_v3(TestPaint(1, true)), dashed,
                         zkMetadata_v3());
    zkStroke_v3 copy(original);
    // If the copy shared its parts, the original would now show thickness 3.0, no paint and no
    // dashes.
    copy = zkStroke_v3(zkPen_v3(TestPen(3.0)), zkPaint_v3(TestPaint(2, false)),
                       zkMetadata_v3());
    EXPECT_TRUE(original.getPaint().hasPaint());
    EXPECT_TRUE(original.isDashed());
    EXPECT_DOUBLE_EQ(original.getPenEssentials().getThickness(), 2.0);
    EXPECT_FALSE(copy.getPaint().hasPaint());
    EXPECT_FALSE(copy.isDashed());

    // Source and target are one object here. An assignment that released its parts before copying
    // them would lose the pen, paint or dashing.
    zkStroke_v3& alias = original;
    original = alias;
    EXPECT_TRUE(original.hasStroke());
    EXPECT_TRUE(original.isDashed());

    // The caller owns what clone() returns. Emptying the original afterwards shows that the clone
    // does not lean on it.
    std::unique_ptr<zkStroke_v3> const clone(original.clone());
    original = zkStroke_v3();
    EXPECT_TRUE(clone->hasStroke());
}
