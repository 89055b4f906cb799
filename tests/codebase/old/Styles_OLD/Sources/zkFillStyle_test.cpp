/*
 * Checks which paint a fill style ends up with: the default colour of its series, a plain paint, a
 * gradient or a texture from a statement, or a copy of another style's paint. Paints are compared
 * as red, green, blue, alpha and pattern in one array. Styles made without settings are enough for
 * most of this.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "zkFillStyle.h"
#include "zkLinearGradient.h"
#include "zkStyleTestHelpers.h"

using RGBAP = std::array<short, 5>;

TEST(zkFillStyle, DefaultPaintCyclesThroughSixteenColours)
{
    struct Case {
        long series;
        RGBAP paint;
    };
    // The colours repeat after sixteen, so series 17 has the colour of series 1. Series 0 and -1
    // do not wrap around; they give black.
    const Case cases[] = {
        {1, {255, 49, 0, 255, 0}},  {2, {0, 0, 222, 255, 0}},     {16, {255, 102, 255, 255, 0}},
        {17, {255, 49, 0, 255, 0}}, {0, {0, 0, 0, 255, 0}},       {-1, {0, 0, 0, 255, 0}},
    };
    for (const Case& c : cases) {
        zkFillStyle style(nullptr, c.series);
        EXPECT_EQ(rgbaPattern(style.getPaint()), c.paint) << c.series;
    }
}

TEST(zkFillStyle, StatementColourRule)
{
    struct Case {
        const char* name;
        std::vector<float> colour;
        std::vector<float> pattern;
        short kind;
        RGBAP paint;
    };
    // What a statement leaves out comes from the default of series 2, which is 0, 0, 222. A longer
    // colour list is a gradient whose first number picks the kind, 1 linear or 2 radial; an
    // unknown 3 falls back to the default paint. The row of -1 is what the helper gives for a
    // paint that is not plain.
    const Case cases[] = {
        {"colour and pattern", {255, 0, 0}, {5}, zkPaint_OLD::kBasic, {255, 0, 0, 255, 5}},
        {"pattern only", {}, {1}, zkPaint_OLD::kBasic, {0, 0, 222, 255, 1}},
        {"nothing", {}, {}, zkPaint_OLD::kBasic, {0, 0, 222, 255, 0}},
        {"linear gradient", {1, 0, 0, 0, 255, 0, 0, 255}, {}, zkPaint_OLD::kLinearGradient,
         {-1, -1, -1, -1, -1}},
        {"radial gradient", {2, 0.5f, 0.5f, 0, 255, 0, 0, 255}, {}, zkPaint_OLD::kRadialGradient,
         {-1, -1, -1, -1, -1}},
        {"unknown gradient kind", {3, 0, 0, 0, 255, 0, 0, 255}, {}, zkPaint_OLD::kBasic,
         {0, 0, 222, 255, 0}},
    };
    for (const Case& c : cases) {
        zkTestStatement s(zkFunction::kFillStyle, {{2}, c.colour, c.pattern}, 1);
        zkFillStyle style(nullptr, 2);
        style.assign(s.get());
        // The paint is read through the pointer next, so a null has to end the test here.
        ASSERT_NE(style.getPaint(), nullptr) << c.name;
        EXPECT_EQ(style.getPaint()->getID(), c.kind) << c.name;
        EXPECT_EQ(rgbaPattern(style.getPaint()), c.paint) << c.name;
    }
}

TEST(zkFillStyle, TransparentPatternAndMissingPaint)
{
    // Pattern 1 is what makes the style transparent; no colour is given.
    zkTestStatement s(zkFunction::kFillStyle, {{}, {}, {1}}, 1);
    zkFillStyle style(nullptr, 4);
    style.assign(s.get());
    EXPECT_TRUE(style.isTransparent());
    // With its paint deleted the style must still answer, and it counts as not transparent.
    style.deletePaint();
    EXPECT_FALSE(style.isTransparent());
    // A null paint is not handed back: the next request gives the default colour of series 4.
    style.setPaint(nullptr);
    EXPECT_EQ(rgbaPattern(style.getPaint()), (RGBAP{206, 156, 0, 255, 0}));
}

TEST(zkFillStyle, CopiesTakeSeriesItemsAndPaintButNoSettings)
{
    zkUserSettings settings;
    zkFillStyle source(&settings, 3);
    source.setItemIndices({2, 4});
    zkFillStyle copy(&source);
    EXPECT_EQ(copy.getSeriesIndex(), 3);
    EXPECT_EQ(copy.getItemIndices(), (std::vector<long>{2, 4}));
    EXPECT_EQ(rgbaPattern(copy.getPaint()), rgbaPattern(source.getPaint()));
    // The copy has a paint of its own, equal in value, so changing or deleting one leaves the
    // other alone.
    EXPECT_NE(copy.getPaint(), source.getPaint());
    EXPECT_EQ(copy.getUserSettings(), nullptr);
    // Setting a style from itself must not lose the paint, as it would if the old one were deleted
    // before being copied.
    copy.set(&copy);
    EXPECT_NE(copy.getPaint(), nullptr);
}

TEST(zkFillStyle, PictureStatementGivesATexturePaint)
{
    zkTestStatement s(zkFunction::kPictureStyle, {{1}, {1}}, 1);
    zkFillStyle style(nullptr, 1);
    style.assign(s.get());
    ASSERT_NE(style.getPaint(), nullptr);
    EXPECT_EQ(style.getPaint()->getID(), zkPaint_OLD::kTexture);
}
