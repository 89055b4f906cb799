/*
 * Checks what styles have in common, the item list and the row of the default colour, and then
 * line shapes, bar styles and shadow styles on their own. Statements reach an object through its
 * constructor or through assign, and the getters show which fields were set and which went back to
 * their defaults.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkBarStyle.h"
#include "zkLineShape_OLD.h"
#include "zkShadowStyle.h"
#include "zkStyleTestHelpers.h"

TEST(zkStyle, ItemIndicesNarrowTheStyle)
{
    zkBarStyle style(nullptr, 1);
    EXPECT_EQ(style.getSeriesIndex(), 1);
    EXPECT_FALSE(style.isItemStyle());
    // A style without items covers its whole series, yet it does not match a single item number.
    EXPECT_FALSE(style.doMatchItemIndex(1));

    // Item 3 is given twice, and removing it once must take out both, leaving {5, 7}. Removing 4,
    // which is not in the list, changes nothing.
    style.setItemIndices({3, 5, 3, 7});
    EXPECT_TRUE(style.isItemStyle());
    EXPECT_TRUE(style.doMatchItemIndex(7));
    style.removeItemIndex(3);
    EXPECT_EQ(style.getItemIndices(), (std::vector<long>{5, 7}));
    style.removeItemIndex(4);
    EXPECT_EQ(style.getItemIndices(), (std::vector<long>{5, 7}));
    style.setItemIndices({});
    EXPECT_FALSE(style.isItemStyle());

    EXPECT_FALSE(style.isError());
    // This takes away the error object itself, and a style without one reports an error.
    style.deleteError();
    EXPECT_TRUE(style.isError());
}

TEST(zkStyle, DefaultColourRows)
{
    // Rows count from 0 and series from 1, and the cycle length is the second argument: (17 - 1) %
    // 16 = 0 and (13 - 1) % 12 = 0. Series below 1 have no row and give -1.
    EXPECT_EQ(zkStyle::defaultColorRow(1, 16), 0);
    EXPECT_EQ(zkStyle::defaultColorRow(17, 16), 0);
    EXPECT_EQ(zkStyle::defaultColorRow(13, 12), 0);
    EXPECT_EQ(zkStyle::defaultColorRow(0, 16), -1);
    EXPECT_EQ(zkStyle::defaultColorRow(-1, 12), -1);
}

TEST(zkLineShape_OLD, ArgumentsByType)
{
    struct Case {
        std::vector<float> items;
        short type;
        bool startFlag, endFlag;
        float start, end, shift, length, tension;
    };
    // The first number is the type and decides what the rest mean. Types 1 and 2 read start
    // outdent, end outdent and shift, and type 1 also a length; type 4 reads a tension, so its 1.6
    // lands in the last column. Values left out stay at 0, 0, 0.5, 1 and 1, and an empty list
    // gives type 3.
    const Case cases[] = {
        {{}, 3, false, false, 0, 0, 0.5f, 1, 1},
        {{1}, 1, false, false, 0, 0, 0.5f, 1, 1},
        {{1, 0.2f}, 1, true, false, 0.2f, 0, 0.5f, 1, 1},
        {{1, 0.2f, 0.3f, 0.4f, 1.5f}, 1, true, true, 0.2f, 0.3f, 0.4f, 1.5f, 1},
        {{2, 0.5f, 0.5f, 0.3f}, 2, true, true, 0.5f, 0.5f, 0.3f, 1, 1},
        {{4, 1.6f}, 4, false, false, 0, 0, 0.5f, 1, 1.6f},
        {{3}, 3, false, false, 0, 0, 0.5f, 1, 1},
        {{0}, 0, false, false, 0, 0, 0.5f, 1, 1},
    };
    for (const Case& c : cases) {
        zkTestStatement s(zkFunction::kLineStyle, {c.items});
        zkLineShape_OLD shape(s.get());
        EXPECT_EQ(shape.getType(), c.type);
        EXPECT_EQ(shape.getHasUserDefinedStartOutdent(), c.startFlag);
        EXPECT_EQ(shape.getHasUserDefinedEndOutdent(), c.endFlag);
        EXPECT_FLOAT_EQ(shape.getStartOutdentFactor(), c.start);
        EXPECT_FLOAT_EQ(shape.getEndOutdentFactor(), c.end);
        EXPECT_FLOAT_EQ(shape.getShiftFactor(), c.shift);
        EXPECT_FLOAT_EQ(shape.getLengthFactor(), c.length);
        EXPECT_FLOAT_EQ(shape.getTensionFactor(), c.tension);
        // Reading the shape leaves the record's argument offset where it was.
        EXPECT_EQ(s.record->getArgumentOffset(), 0);
    }
}

TEST(zkLineShape_OLD, SettersAndCopies)
{
    zkLineShape_OLD shape(zkLineShape_OLD::kStep);
    // 0 is also the default, so only the flag tells an outdent set to 0 from one never set.
    shape.setStartOutdentFactor(0);
    EXPECT_TRUE(shape.getHasUserDefinedStartOutdent());
    zkLineShape_OLD copy(&shape);
    EXPECT_EQ(copy.getType(), zkLineShape_OLD::kStep);
    EXPECT_TRUE(copy.getHasUserDefinedStartOutdent());
    copy.set(nullptr);
    EXPECT_EQ(copy.getType(), zkLineShape_OLD::kPoly);
    EXPECT_FALSE(copy.getHasUserDefinedStartOutdent());
    // The cast selects the constructor that copies another shape; given null, it falls back to
    // kPoly.
    zkLineShape_OLD none(static_cast<const zkLineShape_OLD*>(nullptr));
    EXPECT_EQ(none.getType(), zkLineShape_OLD::kPoly);
}

TEST(zkBarStyle, EmptyArgumentsResetTheirFields)
{
    zkTestStatement first(zkFunction::kBarStyle, {{2}, {1}, {20}, {2}, {30}, {4}, {15}, {3}}, 1);
    zkBarStyle style(nullptr, 1);
    style.assign(first.get());
    EXPECT_EQ(style.getEndCapType(), 2);
    EXPECT_EQ(style.getProfileFlag(), 3);

    // Unlike a symbol style, a bar style does not keep what an argument leaves out. Only start cap
    // 5 is given, so end cap 2 goes back to 0 and flag 3 to 0, and both cap sizes become 50.
    zkTestStatement roundOnly(zkFunction::kBarStyle, {{2}, {5}}, 1);
    style.assign(roundOnly.get());
    EXPECT_EQ(style.getStartCapType(), zkBarStyle::kCapRound);
    EXPECT_FLOAT_EQ(style.getStartCapSizePercent(), 50);
    EXPECT_EQ(style.getEndCapType(), 0);
    EXPECT_FLOAT_EQ(style.getEndCapSizePercent(), 50);
    EXPECT_EQ(style.getProfileType(), 1);
    EXPECT_FLOAT_EQ(style.getProfileAngle(), 0);
    EXPECT_EQ(style.getProfileFlag(), 0);

    style.setItemIndices({4});
    zkBarStyle copy(&style);
    EXPECT_EQ(copy.getStartCapType(), zkBarStyle::kCapRound);
    EXPECT_EQ(copy.getItemIndices(), (std::vector<long>{4}));
    EXPECT_EQ(copy.getUserSettings(), nullptr);
}

TEST(zkShadowStyle, OffsetsFromTheStatement)
{
    zkShadowStyle style(nullptr, 1);
    EXPECT_TRUE(style.hasShadow());
    EXPECT_FLOAT_EQ(style.getXOffset(), 3);
    // A single offset serves both directions, so 1 replaces the default in x and in y.
    zkTestStatement s(zkFunction::kShadowStyle, {{}, {1}}, 1);
    style.assign(s.get());
    EXPECT_FLOAT_EQ(style.getXOffset(), 1);
    EXPECT_FLOAT_EQ(style.getYOffset(), 1);
    zkShadowStyle copy(&style);
    EXPECT_FLOAT_EQ(copy.getYOffset(), 1);
}
