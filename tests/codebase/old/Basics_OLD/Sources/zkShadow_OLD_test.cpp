/*
 * Checks that a shadow and the drop shadow filter held by its paint stay in step. A zkShadow_OLD
 * is built from defaults, from a statement record or from a paint, and the filter is then read
 * back through getPaint()->getShadow(). Offsets, blur and colour must agree on both sides after
 * construction and after each setter. The last two tests use the filter alone, for its rules on
 * presence, blur and comparison.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "zkBasicPaint.h"
#include "zkError.h"
#include "zkFilterDropShadow_OLD.h"
#include "zkLinearGradient.h"
#include "zkShadow_OLD.h"
#include "zkTestStatement.h"

namespace {

using zkGRAPH::zkColor;
using zkGRAPH::zkFilterDropShadow_OLD;
using zkGRAPH::zkPoint2D;

TEST(zkShadow_OLD, DefaultShadowAndItsFilter)
{
    zkShadow_OLD shadow;
    EXPECT_FLOAT_EQ(shadow.getXOffset(), 3.0f);
    EXPECT_FLOAT_EQ(shadow.getYOffset(), 3.0f);
    EXPECT_FLOAT_EQ(shadow.getBlurRadius(), 2.0f);
    EXPECT_TRUE(shadow.hasShadow());
    const zkFilterDropShadow_OLD& filter = shadow.getPaint()->getShadow();
    EXPECT_EQ(filter.getColor().getRGBRed255(), 136u);
    EXPECT_DOUBLE_EQ(filter.getColor().getAlpha(), 1.0);
    EXPECT_DOUBLE_EQ(filter.getOffsetX(), 3.0);
    EXPECT_DOUBLE_EQ(filter.getBlur(), 2.0);
}

// An empty list becomes an argument without value, for which the shadow keeps its default: offsets
// 3 and 3, blur 2, red 136.
struct ShadowStatementCase {
    std::vector<float> offsets, colour;
    float x, y, blur;
    short red;
};

TEST(zkShadow_OLD, OffsetsBlurAndColourFromAStatement)
{
    // A single offset serves both axes, so {5} gives 5 and 5; a second number sets y alone, and a
    // third sets the blur radius.
    const ShadowStatementCase cases[] = {
        {{5}, {}, 5, 5, 2, 136},
        {{5, -2}, {}, 5, -2, 2, 136},
        {{5, -2, 4}, {}, 5, -2, 4, 136},
        {{}, {255, 0, 0}, 3, 3, 2, 255},
        {{1, 1}, {10, 20, 30, 40}, 1, 1, 2, 10},
    };
    for (const ShadowStatementCase& c : cases) {
        // The leading {9} stands before the shadow's arguments; offset 1 makes reading start at
        // the offsets list. The constructor must leave that offset at 1, as checked at the end of
        // the loop.
        zkTestStatement s(zkFunction::kAddRect, {{9}, c.offsets, c.colour}, 1);
        zkShadow_OLD shadow(s.get());
        SCOPED_TRACE(testing::PrintToString(c.offsets));
        EXPECT_FALSE(shadow.isError());
        EXPECT_FLOAT_EQ(shadow.getXOffset(), c.x);
        EXPECT_FLOAT_EQ(shadow.getYOffset(), c.y);
        EXPECT_FLOAT_EQ(shadow.getBlurRadius(), c.blur);
        // The cast is unchecked and holds only while these colour lists produce a zkBasicPaint.
        EXPECT_EQ(static_cast<zkBasicPaint*>(shadow.getPaint())->getRed(), c.red);
        EXPECT_DOUBLE_EQ(shadow.getPaint()->getShadow().getOffsetX(), c.x);
        EXPECT_EQ(s.record->getArgumentOffset(), 1);
    }
}

TEST(zkShadow_OLD, GradientColourArgumentMakesAGradientPaint)
{
    zkTestStatement s(zkFunction::kAddRect,
                      {{2, 2}, {1, 45, 1, 0, 255, 0, 0, 255, 1, 0, 0, 255, 255}});
    zkShadow_OLD shadow(s.get());
    // The filter carries one colour even when the paint is a gradient; here it has red 0 and alpha
    // 0.3333.
    ASSERT_EQ(shadow.getPaint()->getID(), zkPaint_OLD::kLinearGradient);
    const zkColor& c = shadow.getPaint()->getShadow().getColor();
    EXPECT_EQ(c.getRGBRed255(), 0u);
    EXPECT_NEAR(c.getAlpha(), 0.3333, 1e-9);
}

// A translucent shadow keeps its translucency in the filter: the paint's alpha is a
// fraction of 255.
TEST(zkShadow_OLD, FilterAlphaFollowsThePaintAlpha)
{
    struct Case {
        short alpha;
        double filterAlpha;
        bool hasShadow;
    };
    // Alpha 128 becomes 128 / 255, about 0.502. With alpha 0 there is no shadow, although both
    // offsets are 4.
    const Case cases[] = {{255, 1.0, true}, {128, 128 / 255.0, true}, {0, 0.0, false}};
    for (const Case& c : cases) {
        zkBasicPaint paint;
        paint.set(short(10), short(20), short(30), c.alpha);
        zkShadow_OLD shadow(&paint, 4.0f, 4.0f);
        const zkFilterDropShadow_OLD& filter = shadow.getPaint()->getShadow();
        EXPECT_NEAR(filter.getColor().getAlpha(), c.filterAlpha, 1e-9) << c.alpha;
        EXPECT_EQ(filter.hasShadow(), c.hasShadow) << c.alpha;
        EXPECT_EQ(shadow.hasShadow(), c.hasShadow) << c.alpha;
    }
}

TEST(zkShadow_OLD, EveryChangeRewritesTheFilter)
{
    zkShadow_OLD shadow;
    shadow.setOffsets(7.0f, -1.0f);
    shadow.setBlurRadius(5.0f);
    // No separate update call comes between the setters and this read. The blur was set last, so
    // finding 7 and -1 here also shows that setBlurRadius keeps the offsets.
    const zkFilterDropShadow_OLD& filter = shadow.getPaint()->getShadow();
    EXPECT_DOUBLE_EQ(filter.getOffsetX(), 7.0);
    EXPECT_DOUBLE_EQ(filter.getOffsetY(), -1.0);
    EXPECT_DOUBLE_EQ(filter.getBlur(), 5.0);
}

TEST(zkShadow_OLD, CopyOfAShadowInErrorFailsConstruction)
{
    zkShadow_OLD broken;
    broken.setError(zkError::kValueError, L"zkTest/op/1");
    // Construction from a shadow in error throws, whereas set() on an existing shadow returns
    // normally and leaves the error in the target.
    EXPECT_THROW(zkShadow_OLD copy(&broken), std::bad_alloc);
    zkShadow_OLD target;
    target.setOffsets(9.0f);
    target.set(&broken);
    EXPECT_TRUE(target.isError());
}

TEST(zkFilterDropShadow_OLD, PresenceNeedsColourAndAnOffset)
{
    struct Case {
        zkColor color;
        double x;
        bool expected;
    };
    // The y offset is 0 throughout, so x alone decides: 0.00005 counts as no offset and 0.0002 as
    // one. An alpha of 0.002 is too faint to count, even with an offset of 5.
    const Case cases[] = {{zkColor(0.0, 0.0, 0.0, 1.0), 0.00005, false},
                          {zkColor(0.0, 0.0, 0.0, 1.0), 0.0002, true},
                          {zkColor(), 5.0, false},
                          {zkColor(0.0, 0.0, 0.0, 0.002), 5.0, false}};
    for (const Case& c : cases) {
        zkFilterDropShadow_OLD filter(c.color, zkPoint2D(c.x, 0), 0.0);
        EXPECT_EQ(filter.hasShadow(), c.expected) << c.x;
        EXPECT_EQ(filter.hasEffect(), c.expected) << c.x;
    }
    EXPECT_FALSE(zkFilterDropShadow_OLD().hasShadow());
}

TEST(zkFilterDropShadow_OLD, BlurIsNeverNegativeAndComparesWithinATolerance)
{
    // The negative blur of -4 is raised to 0 by the constructor.
    zkFilterDropShadow_OLD a(zkColor(0.1, 0.2, 0.3, 1.0), zkPoint2D(1, 1), -4.0);
    EXPECT_DOUBLE_EQ(a.getBlur(), 0.0);
    a.setBlur(1.0);
    zkFilterDropShadow_OLD b = a;
    // A difference of 0.00005 still compares equal and one of 0.0005 does not, so the tolerance
    // lies between them.
    b.setBlur(1.00005);
    EXPECT_TRUE(a == b);
    b.setBlur(1.0005);
    EXPECT_TRUE(a != b);
    // The third argument decides whether text comes out: 0 gives an empty string, 1 gives one that
    // names mBlur.
    EXPECT_TRUE(a.serialize(2, 3, 0, 0, zkGRAPH::zkString_v3()).getWStringSTL().empty());
    EXPECT_NE(a.serialize(2, 3, 1, 0, zkGRAPH::zkString_v3()).getWStringSTL().find(L"mBlur"),
              std::wstring::npos);
}

} // namespace
