/*
 * Checks how an arrow style gets its paint, stroke and heads: by default, from a statement given
 * to it directly, and through the style manager. A directly assigned style reads from the second
 * argument on, while the manager takes the first as the series. The last test depends on the order
 * of two statements, heads first and colour scheme second.
 */
#include <gtest/gtest.h>

#include <array>

#include "zkArrowStyle.h"
#include "zkArrowSymbol.h"
#include "zkLine2D_OLD.h"
#include "zkStroke_OLD.h"
#include "zkStyleManager.h"
#include "zkStyleTestHelpers.h"

using RGBAP = std::array<short, 5>;

TEST(zkArrowStyle, DefaultArrowHasAHeadAtTheEnd)
{
    zkUserSettings settings;
    zkArrowStyle style(&settings, 1);
    ASSERT_NE(style.getArrow(), nullptr);
    EXPECT_EQ(style.getArrow()->getArrowHeadLocation(), zkLine2D_OLD::kArrowOnTheEnd);
    ASSERT_EQ(style.getArrow()->getNumOfSymbols(), 1);
    // Symbols come back as a base type; the cast gives null for another kind, hence the assertion
    // before the head is read.
    auto const* head = dynamic_cast<const zkArrowSymbol*>(style.getArrow()->getNthSymbol(0));
    ASSERT_NE(head, nullptr);
    EXPECT_FLOAT_EQ(head->getHeadLength(), 16);
    EXPECT_FLOAT_EQ(head->getHeadWidth(), 8);
    EXPECT_FALSE(style.getHasUserDefinedPaint());
}

TEST(zkArrowStyle, StatementWithColourAndBothHeads)
{
    // After the series come line width 1, red, a skipped argument and head location 3, which means
    // both sides and so gives two symbols.
    zkTestStatement s(zkFunction::kArrowStyle, {{2}, {1}, {255, 0, 0}, {}, {3}}, 1);
    zkArrowStyle style(&s.settings, 2);
    style.assign(s.get());
    EXPECT_TRUE(style.getHasUserDefinedPaint());
    EXPECT_EQ(rgbaPattern(style.getPaint()), (RGBAP{255, 0, 0, 255, 0}));
    ASSERT_NE(style.getStroke(), nullptr);
    EXPECT_FLOAT_EQ(style.getStroke()->getLineWidth(), 1);
    EXPECT_EQ(style.getArrow()->getArrowHeadLocation(), zkLine2D_OLD::kArrowsOnBothSides);
    EXPECT_EQ(style.getArrow()->getNumOfSymbols(), 2);
    EXPECT_TRUE(style.isVisible());

    // A statement without values resets the style: the colour from the one before must not linger.
    zkTestStatement empty(zkFunction::kArrowStyle, {{}}, 1);
    style.assign(empty.get());
    EXPECT_FALSE(style.getHasUserDefinedPaint());
}

TEST(zkArrowStyle, ArrowColourSchemeKeepsTheSeriesHeads)
{
    zkUserSettings settings;
    zkStyleManager manager(&settings);
    // Gives series 2 a width of 3, a head at the beginning and a head length of 20, but no colour.
    zkTestStatement heads(zkFunction::kArrowStyle, {{2}, {3}, {}, {}, {1}, {20}});
    manager.assign(heads.get());
    zkTestStatement scheme(zkFunction::kArrowColorScheme, {{1}});
    manager.assign(scheme.get());
    ASSERT_FALSE(manager.isError());
    zkArrowStyle* style = manager.getArrowStyle(2);
    // Only the colour comes from the scheme; the width, location and head length below are those
    // of the earlier statement.
    EXPECT_EQ(rgbaPattern(style->getPaint()), (RGBAP{0xBB, 0xD0, 0xDF, 255, 0}));
    EXPECT_FLOAT_EQ(style->getStroke()->getLineWidth(), 3);
    EXPECT_EQ(style->getArrow()->getArrowHeadLocation(), zkLine2D_OLD::kArrowAtTheBeginning);
    ASSERT_EQ(style->getArrow()->getNumOfSymbols(), 1);
    auto const* head = dynamic_cast<const zkArrowSymbol*>(style->getArrow()->getNthSymbol(0));
    ASSERT_NE(head, nullptr);
    EXPECT_FLOAT_EQ(head->getHeadLength(), 20);
    // Each series has a scheme arrow of its own, the same at every lookup.
    EXPECT_NE(manager.getArrowStyle(1), style);
    EXPECT_EQ(manager.getArrowStyle(2), style);
}
