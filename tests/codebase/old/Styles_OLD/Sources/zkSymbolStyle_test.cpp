/*
 * Checks how a symbol style gets its type, size and colour from the series number, from a
 * statement and from another style. A style is first built with the defaults of its series, then
 * assign lays a statement over it, and empty arguments decide which defaults show through. The
 * last test takes the symbol away and checks that the style can still be used.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "zkBasicSymbol.h"
#include "zkStyleTestHelpers.h"
#include "zkSymbolStyle.h"

using RGBAP = std::array<short, 5>;

TEST(zkSymbolStyle, DefaultsCycleThroughTwelveShapesAndColours)
{
    struct Case {
        long series;
        short type;
        RGBAP paint;
    };
    // Series 13 is back at the cross of series 1, since both shapes and colours repeat after 12.
    // Series 0 and -1 also get the cross, but in black.
    const Case cases[] = {
        {1, zkBasicSymbol::kCross, {255, 49, 0, 255, 0}},
        {3, zkBasicSymbol::kSquare, {255, 255, 0, 255, 0}},
        {12, zkBasicSymbol::kHollowUpTriangle, {255, 156, 99, 255, 0}},
        {13, zkBasicSymbol::kCross, {255, 49, 0, 255, 0}},
        {0, zkBasicSymbol::kCross, {0, 0, 0, 255, 0}},
        {-1, zkBasicSymbol::kCross, {0, 0, 0, 255, 0}},
    };
    for (const Case& c : cases) {
        zkSymbolStyle style(nullptr, c.series);
        EXPECT_EQ(style.getType(), c.type) << c.series;
        EXPECT_FLOAT_EQ(style.getSize(), 9) << c.series;
        ASSERT_NE(style.getSymbol(), nullptr);
        EXPECT_EQ(rgbaPattern(style.getSymbol()->getFillPaint()), c.paint) << c.series;
        EXPECT_EQ(rgbaPattern(style.getSymbol()->getBorderPaint()), c.paint) << c.series;
    }
}

TEST(zkSymbolStyle, StatementKeepsDefaultsForEmptyArguments)
{
    zkTestStatement none(zkFunction::kSymbolStyle, {{2}, {0}}, 1);
    zkSymbolStyle style(nullptr, 2);
    style.assign(none.get());
    // Type 0 hides the symbol without removing it: the object is still there and keeps size 9 and
    // the blue of series 2.
    EXPECT_EQ(style.getType(), zkBasicSymbol::kNone);
    EXPECT_FLOAT_EQ(style.getSize(), 9);
    EXPECT_FALSE(style.hasSymbol());
    EXPECT_FALSE(style.getHasUserDefinedPaint());
    EXPECT_EQ(rgbaPattern(style.getSymbol()->getFillPaint()), (RGBAP{0, 0, 222, 255, 0}));

    // The same style is assigned a second time. The fourth list is empty and the green in the
    // fifth sets the fill, which also marks the paint as the user's.
    zkTestStatement coloured(zkFunction::kSymbolStyle, {{2}, {2}, {5}, {}, {0, 255, 0}}, 1);
    style.assign(coloured.get());
    EXPECT_EQ(style.getType(), zkBasicSymbol::kBullet);
    EXPECT_FLOAT_EQ(style.getSize(), 5);
    EXPECT_TRUE(style.getHasUserDefinedPaint());
    EXPECT_EQ(rgbaPattern(style.getSymbol()->getFillPaint()), (RGBAP{0, 255, 0, 255, 0}));

    zkSymbolStyle copy(&style);
    EXPECT_TRUE(copy.getHasUserDefinedPaint());
    EXPECT_EQ(copy.getType(), zkBasicSymbol::kBullet);
}

// "SymbolStyle(3;...)" refines the series' own symbol, a yellow square of size 9: an empty
// type or size keeps it. The overlays' statements fall back to the symbol's own bullet of 7.
TEST(zkSymbolStyle, EmptyTypeOrSizeKeepsTheDefaultOfTheStatement)
{
    struct Case {
        const char* name;
        long fn;
        std::vector<float> type;
        std::vector<float> size;
        short expectedType;
        float expectedSize;
    };
    const Case cases[] = {
        {"type none", zkFunction::kSymbolStyle, {0}, {}, zkBasicSymbol::kNone, 9},
        {"size only", zkFunction::kSymbolStyle, {}, {12}, zkBasicSymbol::kSquare, 12},
        {"neither", zkFunction::kSymbolStyle, {}, {}, zkBasicSymbol::kSquare, 9},
        {"both", zkFunction::kSymbolStyle, {4}, {5}, zkBasicSymbol::kDiamond, 5},
        {"curve fitting, neither", zkFunction::kCurveFittingSymbolStyle, {}, {},
         zkBasicSymbol::kBullet, 7},
        {"moving average, type only", zkFunction::kMovingAverageSymbolStyle, {4}, {},
         zkBasicSymbol::kDiamond, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case has series 3 and offset 1, so the size of 7 for the overlays comes from the
        // kind of statement and not from the series.
        zkTestStatement statement(c.fn, {{3}, c.type, c.size}, 1);
        zkSymbolStyle style(nullptr, 3);
        style.assign(statement.get());
        ASSERT_FALSE(style.isError());
        EXPECT_EQ(style.getType(), c.expectedType);
        EXPECT_FLOAT_EQ(style.getSize(), c.expectedSize);
        float dimension[2];
        style.getSymbol()->getDimension(dimension);
        // A symbol of type kNone takes up no room although its size still reads 9. For the other
        // types the first dimension equals the size.
        EXPECT_FLOAT_EQ(dimension[0], c.expectedType == zkBasicSymbol::kNone ? 0 : c.expectedSize);
        if (c.fn == zkFunction::kSymbolStyle) {
            EXPECT_EQ(rgbaPattern(style.getSymbol()->getFillPaint()), (RGBAP{255, 255, 0, 255, 0}))
                << "the series' own colour";
        }
    }
}

TEST(zkSymbolStyle, WithoutSymbol)
{
    zkUserSettings settings;
    zkSymbolStyle style(&settings, 1);
    zkSymbolStyle copy(&style);
    // The copy points to the same settings object as its source, so the settings must outlive
    // both.
    EXPECT_EQ(copy.getUserSettings(), &settings);
    // From here on the style has no symbol, so type and sizes read as 0 and the stroke as null.
    style.deleteSymbol();
    EXPECT_EQ(style.getType(), 0);
    EXPECT_FLOAT_EQ(style.getSize(), 0);
    EXPECT_FLOAT_EQ(style.getMaxSize(), 0);
    EXPECT_FALSE(style.hasSymbol());
    // There is no symbol to receive a type or a paint; both calls must simply return.
    style.setType(3);
    style.setPaint(nullptr);
    EXPECT_EQ(style.getStroke(), nullptr);
}
