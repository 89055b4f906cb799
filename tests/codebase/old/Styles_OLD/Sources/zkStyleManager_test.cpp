/*
 * Feeds style statements to a zkStyleManager and checks which style a lookup by series and item
 * then returns. A lookup prefers a style made by a statement and otherwise falls back to a
 * repeating cycle of defaults, whose colours a scheme can replace. The order of statements
 * matters: a later one can take items from an earlier one, and one for all series drops the styles
 * of single series. The last tests build their managers directly, to check copies, settings and
 * defaults that are made at first use.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "zkArrowStyle.h"
#include "zkBarStyle.h"
#include "zkBasicPaint.h"
#include "zkBorderStyle.h"
#include "zkError.h"
#include "zkFillStyle.h"
#include "zkLabelStyle.h"
#include "zkLabel_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkLineShape_OLD.h"
#include "zkLineStyle.h"
#include "zkShadowStyle.h"
#include "zkStyleManager.h"
#include "zkStyleTestHelpers.h"
#include "zkSymbol.h"
#include "zkSymbolStyle.h"

using RGBAP = std::array<short, 5>;

namespace {

// Each test gets a fresh manager. The settings must be declared before it: the manager is given
// their address, and members are built in order of declaration and destroyed in reverse, so the
// settings outlive the manager.
struct ManagerFixture : ::testing::Test {
    zkUserSettings settings;
    zkStyleManager manager{&settings};

    // Runs one statement the way the chart hands it over: a fresh record, offset 0.
    void run(long fn, std::initializer_list<std::vector<float>> arguments)
    {
        zkTestStatement s(fn, arguments);
        manager.assign(s.get());
        // A failed ASSERT returns from run only, not from the test that called it, so the test's
        // later checks still execute.
        ASSERT_FALSE(manager.isError());
    }
};

} // namespace

TEST_F(ManagerFixture, DefaultCyclesOfEachKind)
{
    // Addresses are collected, not values: 16 different pointers show that each of the series 1 to
    // 16 has a default object of its own.
    std::set<const void*> fills, lines;
    for (long s = 1; s <= 16; ++s) {
        fills.insert(manager.getFillStyle(s));
        lines.insert(manager.getLineStyle(s));
    }
    EXPECT_EQ(fills.size(), 16u);
    EXPECT_EQ(lines.size(), 16u);
    EXPECT_EQ(manager.getFillStyle(17), manager.getFillStyle(1));
    EXPECT_EQ(manager.getLineStyle(17), manager.getLineStyle(1));
    // Symbols repeat after 12 instead of 16, so series 13 is back at the first style while series
    // 12 still has its own.
    EXPECT_EQ(manager.getSymbolStyle(13), manager.getSymbolStyle(1));
    EXPECT_NE(manager.getSymbolStyle(12), manager.getSymbolStyle(1));
    // Bars, borders and shadows do not cycle: series 2, 7 and 30 share the default of series 1.
    for (long s : {2L, 7L, 30L}) {
        EXPECT_EQ(manager.getBarStyle(s), manager.getBarStyle(1));
        EXPECT_EQ(manager.getBorderStyle(s), manager.getBorderStyle(1));
        EXPECT_EQ(manager.getShadowStyle(s), manager.getShadowStyle(1));
    }
    EXPECT_EQ(rgbaPattern(manager.getFillStyle(2)->getPaint()), (RGBAP{0, 0, 222, 255, 0}));
    EXPECT_TRUE(manager.hasFills(1));
    EXPECT_TRUE(manager.hasLines(1));
    EXPECT_TRUE(manager.hasSymbols(1));
    EXPECT_TRUE(manager.hasBorders(1));
    EXPECT_TRUE(manager.hasShadows(1));
}

TEST_F(ManagerFixture, SeriesBelowOneUseTheFirstDefault)
{
    // Numbers below 1 do not fail in a lookup but resolve to the first default, also when an item
    // is asked for.
    for (long s : {0L, -1L, -20L}) {
        EXPECT_EQ(manager.getFillStyle(s), manager.getFillStyle(1));
        EXPECT_EQ(manager.getSymbolStyle(s), manager.getSymbolStyle(1));
        EXPECT_EQ(manager.getLineStyle(s, 3), manager.getLineStyle(1));
    }
    // Statements for all series' items copy that default and paint it black.
    run(zkFunction::kFillStyle, {{0, 3}});
    run(zkFunction::kSymbolStyle, {{0, 3}, {2}});
    // The list {0, 3} names item 3 of all series, so one item style is added and the defaults
    // stay. getFillStyle(0) finds it although no item is given, because a series lookup falls back
    // to the first style of that series.
    EXPECT_EQ(manager.getNumOfFillStyles(), 1);
    EXPECT_EQ(rgbaPattern(manager.getFillStyle(0)->getPaint()), (RGBAP{0, 0, 0, 255, 0}));
    EXPECT_EQ(rgbaPattern(manager.getSymbolStyle(0)->getSymbol()->getFillPaint()),
              (RGBAP{0, 0, 0, 255, 0}));
}

TEST_F(ManagerFixture, StatementForOneSeries)
{
    run(zkFunction::kFillStyle, {{2}, {255, 0, 0}});
    run(zkFunction::kFillStyle, {{2}, {0, 255, 0}});
    // The second statement finds the style that the first one made for series 2 and recolours it,
    // so the count stays at 1.
    EXPECT_EQ(manager.getNumOfFillStyles(), 1);
    EXPECT_EQ(rgbaPattern(manager.getFillStyle(2)->getPaint()), (RGBAP{0, 255, 0, 255, 0}));
    EXPECT_EQ(manager.getFillStyle(2)->getSeriesIndex(), 2);
    // 19 - 16 = 3, so both lookups reach the same default, untouched by the statements for series
    // 2.
    EXPECT_EQ(manager.getFillStyle(3), manager.getFillStyle(19));
    EXPECT_EQ(rgbaPattern(manager.getFillStyle(1)->getPaint()), (RGBAP{255, 49, 0, 255, 0}));

    // A picture statement changes the same fill style.
    run(zkFunction::kPictureStyle, {{2}, {1}});
    EXPECT_EQ(manager.getNumOfFillStyles(), 1);
    EXPECT_EQ(manager.getFillStyle(2)->getPaint()->getID(), zkPaint_OLD::kTexture);
}

TEST_F(ManagerFixture, ItemStatementsTakeItemsFromEachOther)
{
    run(zkFunction::kFillStyle, {{2, 3, 4}, {255, 0, 0}});
    run(zkFunction::kFillStyle, {{2, 4, 5}, {0, 255, 0}});
    ASSERT_EQ(manager.getNumOfFillStyles(), 2);
    // Item 4 belongs to one style at a time: the second statement takes it from {3, 4}, which
    // leaves {3} and {4, 5}.
    EXPECT_EQ(manager.getFillStyle(2, 3)->getItemIndices(), (std::vector<long>{3}));
    EXPECT_EQ(manager.getFillStyle(2, 4)->getItemIndices(), (std::vector<long>{4, 5}));
    // Item 6 falls back to the default of series 2, the series lookup to the first style.
    EXPECT_EQ(rgbaPattern(manager.getFillStyle(2, 6)->getPaint()), (RGBAP{0, 0, 222, 255, 0}));
    EXPECT_EQ(manager.getFillStyle(2), manager.getFillStyle(2, 3));

    // These lists are exactly the ones the two styles now hold, so the count stays at 2 instead of
    // growing to 4.
    run(zkFunction::kFillStyle, {{2, 3}, {9}});
    run(zkFunction::kFillStyle, {{2, 4, 5}, {10}});
    EXPECT_EQ(manager.getNumOfFillStyles(), 2);
}

TEST_F(ManagerFixture, SeriesAndItemStylesTogether)
{
    run(zkFunction::kLineStyle, {{2}, {}, {2}});
    run(zkFunction::kLineStyle, {{2, 3, 4}, {}, {5}});
    // An item's own style wins over the series style. Items 3 and 4 get width 5, while item 7 and
    // the lookup without an item get the series width 2.
    EXPECT_FLOAT_EQ(manager.getLineStyle(2, 3)->getLineWidth(), 5);
    EXPECT_FLOAT_EQ(manager.getLineStyle(2, 4)->getLineWidth(), 5);
    EXPECT_FLOAT_EQ(manager.getLineStyle(2, 7)->getLineWidth(), 2);
    EXPECT_FLOAT_EQ(manager.getLineStyle(2)->getLineWidth(), 2);
    EXPECT_TRUE(manager.hasItemLineStyle(2));
    EXPECT_FALSE(manager.hasItemLineStyle(3));
    // The maximum covers item styles as well, so 5 beats the series width of 2.
    EXPECT_FLOAT_EQ(manager.getMaxLineWidth(), 5);
}

TEST_F(ManagerFixture, AllSeriesItemStyles)
{
    run(zkFunction::kFillStyle, {{0, 3}, {255, 0, 0}});
    const zkFillStyle* allItems = manager.getFillStyle(0, 3);
    // Series 2 has no item style of its own, so the all-series item style stays unused.
    EXPECT_NE(manager.getFillStyle(2, 3), allItems);
    // Giving series 2 an item style of its own, even for item 5, is what makes the lookup of item
    // 3 reach the style for all series.
    run(zkFunction::kFillStyle, {{2, 5}, {0, 255, 0}});
    EXPECT_EQ(manager.getFillStyle(2, 3), allItems);

    // The existing style for all series is changed in place: its list goes from {3} to {5}. That
    // is why the allItems pointer can still be read and the count stays at 2.
    run(zkFunction::kFillStyle, {{0, 5}, {0, 0, 255}});
    EXPECT_EQ(manager.getNumOfFillStyles(), 2);
    EXPECT_EQ(allItems->getItemIndices(), (std::vector<long>{5}));
}

TEST_F(ManagerFixture, StatementForAllSeries)
{
    run(zkFunction::kFillStyle, {{2}, {255, 0, 0}});
    run(zkFunction::kFillStyle, {{3}, {255, 0, 0}});
    // An empty index list addresses all series. The styles of series 2 and 3 are dropped and the
    // sixteen defaults themselves are changed; the 1 in the third list makes them transparent.
    run(zkFunction::kFillStyle, {{}, {}, {1}});
    EXPECT_EQ(manager.getNumOfFillStyles(), 0);
    for (long s = 1; s <= 16; ++s)
        EXPECT_TRUE(manager.getFillStyle(s)->isTransparent()) << s;
    // A transparent fill does not count as a fill.
    EXPECT_FALSE(manager.hasFills(5));

    // A later statement for one series starts from the changed default.
    run(zkFunction::kFillStyle, {{4}});
    EXPECT_EQ(manager.getNumOfFillStyles(), 1);
    // Turning the default transparent did not cost it its paint, so the colour of series 4 is
    // still there for the new style.
    EXPECT_EQ(rgbaPattern(manager.getFillStyle(4)->getPaint()), (RGBAP{206, 156, 0, 255, 0}));

    run(zkFunction::kSymbolStyle, {{}, {2}, {5}});
    // Twelve lookups cover the whole symbol cycle, so no default may have missed the change.
    for (long s = 1; s <= 12; ++s) {
        EXPECT_EQ(manager.getSymbolStyle(s)->getType(), 2);
        EXPECT_FLOAT_EQ(manager.getSymbolStyle(s)->getSize(), 5);
    }
    EXPECT_FLOAT_EQ(manager.getMaxSymbolSize(), manager.getSymbolStyle(1)->getMaxSize());
    // Symbols start at size 9, so one default left unchanged would push the maximum up to at least
    // that.
    EXPECT_LT(manager.getMaxSymbolSize(), 9);
}

TEST_F(ManagerFixture, FillColourScheme)
{
    run(zkFunction::kFillColorScheme, {});
    const zkFillStyle* s1 = manager.getFillStyle(1);
    EXPECT_EQ(rgbaPattern(s1->getPaint()), (RGBAP{0x3E, 0x76, 0x9B, 255, 0}));
    const zkFillStyle* s2 = manager.getFillStyle(2);
    EXPECT_EQ(rgbaPattern(s2->getPaint()), (RGBAP{0xBB, 0xD0, 0xDF, 255, 0}));
    // The first series keeps its colour after the second one was looked up.
    EXPECT_EQ(rgbaPattern(s1->getPaint()), (RGBAP{0x3E, 0x76, 0x9B, 255, 0}));

    // A colour from a statement wins over the scheme, which is still switched on.
    run(zkFunction::kFillStyle, {{2}, {255, 0, 0}});
    EXPECT_EQ(rgbaPattern(manager.getFillStyle(2)->getPaint()), (RGBAP{255, 0, 0, 255, 0}));

    // Scheme 3 shaded; the statement counts variants from 1.
    run(zkFunction::kFillColorScheme, {{3}, {2}});
    // The second list picks the variant: 2 gives a gradient here, and 1 below gives a plain
    // colour.
    EXPECT_EQ(manager.getFillStyle(1)->getPaint()->getID(), zkPaint_OLD::kLinearGradient);
    run(zkFunction::kFillColorScheme, {{3}, {1}});
    EXPECT_EQ(rgbaPattern(manager.getFillStyle(1)->getPaint()), (RGBAP{0x39, 0x79, 0xAA, 255, 0}));

    // Scheme 0 switches the schemes off, and series 1 is back at its default colour.
    run(zkFunction::kFillColorScheme, {{0}});
    EXPECT_EQ(rgbaPattern(manager.getFillStyle(1)->getPaint()), (RGBAP{255, 49, 0, 255, 0}));
}

TEST_F(ManagerFixture, LineColourSchemeKeepsTheSeriesShapeAndStroke)
{
    run(zkFunction::kLineStyle, {{2}, {2}, {4}});
    run(zkFunction::kLineColorScheme, {{1}});
    // The scheme supplies only the paint. Width 4 and the step shape come from the earlier
    // statement, while series 3, which had none, keeps the default kPoly.
    const zkLineStyle* line = manager.getLineStyle(2);
    EXPECT_FLOAT_EQ(line->getLineWidth(), 4);
    EXPECT_EQ(line->getLineShapeType(), zkLineShape_OLD::kStep);
    EXPECT_EQ(rgbaPattern(line->getPaint()), (RGBAP{0xBB, 0xD0, 0xDF, 255, 0}));
    EXPECT_EQ(manager.getLineStyle(3)->getLineShapeType(), zkLineShape_OLD::kPoly);

    // The first statement left the colour empty, so the scheme could fill it in. This one names
    // red, and the scheme gives way.
    run(zkFunction::kLineStyle, {{2}, {2}, {4}, {255, 0, 0}});
    EXPECT_EQ(rgbaPattern(manager.getLineStyle(2)->getPaint()), (RGBAP{255, 0, 0, 255, 0}));
}

TEST_F(ManagerFixture, SymbolAndBorderColourSchemes)
{
    run(zkFunction::kSymbolColorScheme, {{2}});
    run(zkFunction::kBorderColorScheme, {{2}});
    const zkSymbolStyle* symbol = manager.getSymbolStyle(3);
    // The scheme recolours the symbol but leaves its shape, so series 3 still has type 3.
    EXPECT_EQ(symbol->getType(), 3);
    EXPECT_EQ(rgbaPattern(symbol->getSymbol()->getFillPaint()), (RGBAP{0x6E, 0x12, 0x5A, 255, 0}));
    EXPECT_EQ(rgbaPattern(manager.getBorderStyle(1)->getPaint()), (RGBAP{0xDB, 0x63, 0x19, 255, 0}));
}

// A chart asks for a series' border stroke, then for its paint: the stroke it holds must not
// be replaced by the second lookup.
TEST_F(ManagerFixture, SchemeStylesKeepTheirPartsFromOneLookupToTheNext)
{
    run(zkFunction::kBorderColorScheme, {{1}});
    run(zkFunction::kLineColorScheme, {{1}});
    run(zkFunction::kFillColorScheme, {{1}});
    for (long series : {1L, 2L}) {
        // Pointers are compared because a style rebuilt at each lookup would look equal and still
        // leave the caller holding a stroke that is gone.
        const zkStroke_OLD* stroke = manager.getBorderStyle(series)->getStroke();
        const zkPaint_OLD* paint = manager.getBorderStyle(series)->getPaint();
        EXPECT_EQ(manager.getBorderStyle(series)->getStroke(), stroke);
        EXPECT_EQ(manager.getBorderStyle(series)->getPaint(), paint);
        const zkStroke_OLD* line = manager.getLineStyle(series)->getStroke();
        EXPECT_EQ(manager.getLineStyle(series)->getStroke(), line);
        const zkPaint_OLD* fill = manager.getFillStyle(series)->getPaint();
        EXPECT_EQ(manager.getFillStyle(series)->getPaint(), fill);
    }
    // Without a scheme the two series share one border style. With one they differ in colour, so
    // each needs its own.
    EXPECT_NE(manager.getBorderStyle(1), manager.getBorderStyle(2));
    // A later statement still reaches the scheme style.
    run(zkFunction::kBorderStyle, {{1}, {}, {5}});
    EXPECT_FLOAT_EQ(manager.getBorderStyle(1)->getLineWidth(), 5);
}

TEST_F(ManagerFixture, SetUpZeroesHiddenLines)
{
    // Shape 0 hides the line, yet its width of 6 still counts towards the maximum until setUp sets
    // it to 0. After that the widest line is a default of width 1.
    run(zkFunction::kLineStyle, {{2}, {0}, {6}});
    EXPECT_FLOAT_EQ(manager.getMaxLineWidth(), 6);
    manager.setUp();
    EXPECT_FLOAT_EQ(manager.getLineStyle(2)->getLineWidth(), 0);
    EXPECT_FLOAT_EQ(manager.getMaxLineWidth(), 1);
    EXPECT_FALSE(manager.hasLines(2));
}

TEST_F(ManagerFixture, ShadowOffsetRangeSpansZero)
{
    float out[4];
    // The four values are the smallest x and y, then the largest x and y. The range includes 0, so
    // the default offset of 3 gives {0, 0, 3, 3} and not four times 3.
    manager.getMaxShadowOffsets(out);
    EXPECT_EQ((std::array<float, 4>{out[0], out[1], out[2], out[3]}),
              (std::array<float, 4>{0, 0, 3, 3}));
    // x = -2 lowers the smallest x and y = 5 raises the largest y. The smallest y stays 0, and the
    // largest x is still the 3 of the default shadow.
    run(zkFunction::kShadowStyle, {{2}, {-2, 5}});
    manager.getMaxShadowOffsets(out);
    EXPECT_EQ((std::array<float, 4>{out[0], out[1], out[2], out[3]}),
              (std::array<float, 4>{-2, 0, 3, 5}));
}

TEST_F(ManagerFixture, BarAndBorderItemStyles)
{
    run(zkFunction::kBarStyle, {{1, 2}, {5}});
    // Item 2 gets cap 5, while item 3 of the same series falls back to the default bar with cap 0.
    EXPECT_EQ(manager.getBarStyle(1, 2)->getStartCapType(), 5);
    EXPECT_EQ(manager.getBarStyle(1, 3)->getStartCapType(), 0);
    run(zkFunction::kBorderStyle, {{1, 2}, {}, {3}});
    EXPECT_FLOAT_EQ(manager.getBorderStyle(1, 2)->getLineWidth(), 3);
    EXPECT_FLOAT_EQ(manager.getMaxBorderWidth(), 3);
}

TEST_F(ManagerFixture, StyleErrorsReachTheManager)
{
    // An index past the end answers false instead of failing: no statement has made a fill style
    // yet, and 99 lies beyond the sixteen defaults.
    EXPECT_FALSE(manager.isFillStyleError(0));
    EXPECT_FALSE(manager.isDefaultFillStyleError(99));
    // The error is set on the style alone, and the manager finds it when asked. Series count from
    // 1 but default indices from 0, so series 1 is index 0 below.
    manager.getFillStyle(1)->setError(zkError::kOutOfMemory, L"here");
    EXPECT_TRUE(manager.isDefaultFillStyleError(0));
    EXPECT_TRUE(manager.isError());
    EXPECT_EQ(manager.getError()->getErrorCode(), zkError::kOutOfMemory);
}

TEST(zkStyleManager, CopyGetsItsOwnDefaults)
{
    zkUserSettings settings;
    zkStyleManager source(&settings);
    zkStyleManager copy(&source);
    EXPECT_EQ(copy.getNumOfDefaultFillStyles(), 16);
    ASSERT_NE(copy.getFillStyle(5), nullptr);
    // Different addresses mean that changing a default in one manager leaves the other alone.
    EXPECT_NE(copy.getFillStyle(5), source.getFillStyle(5));
    EXPECT_EQ(copy.getLineStyle(20), copy.getLineStyle(4));
}

// Symbol, arrow and label defaults are made when first asked for: they must still belong to
// the settings the manager had when it made its defaults, and deleted ones must stay deleted.
TEST(zkStyleManager, DefaultsMadeAtFirstUseKeepTheirSettings)
{
    zkUserSettings first;
    zkUserSettings second;
    zkStyleManager manager(&first);
    zkStyleManager other(&second);
    // set takes over the settings of the other manager but does not start the defaults over, so a
    // symbol first asked for after this call must still belong to the first settings.
    manager.set(&other);
    ASSERT_NE(manager.getSymbolStyle(3), nullptr);
    EXPECT_EQ(manager.getSymbolStyle(3)->getUserSettings(), &first);
    EXPECT_EQ(manager.getSymbolStyle(3)->getSymbol()->getUserSettings(), &first);
    ASSERT_NE(manager.getArrowStyle(1), nullptr);
    EXPECT_EQ(manager.getArrowStyle(1)->getUserSettings(), &first);
    EXPECT_EQ(manager.getArrowStyle(1)->getArrow()->getUserSettings(), &first);
    // One label default serves every series.
    ASSERT_NE(manager.getLabelStyle(2), nullptr);
    EXPECT_EQ(manager.getLabelStyle(2), manager.getLabelStyle(1, 4));
    EXPECT_EQ(manager.getLabelStyle(2)->getUserSettings(), &first);
    ASSERT_NE(manager.getLabelStyle(2)->getNthLabel(0), nullptr);
    EXPECT_EQ(manager.getLabelStyle(2)->getNthLabel(0)->getUserSettings(), &first);

    // Only starting the defaults over ties them to the second settings.
    manager.setDefaults();
    EXPECT_EQ(manager.getSymbolStyle(3)->getUserSettings(), &second);
    EXPECT_EQ(manager.getArrowStyle(1)->getArrow()->getUserSettings(), &second);
    EXPECT_EQ(manager.getLabelStyle(1)->getNthLabel(0)->getUserSettings(), &second);

    // The lookups above have already made some defaults. Starting over first means that the
    // deletes meet defaults not yet made, and a later lookup must return null and not make them
    // after all.
    manager.setDefaults();
    manager.deleteDefaultSymbolStyles();
    manager.deleteDefaultArrowStyles();
    manager.deleteDefaultLabelStyles();
    EXPECT_EQ(manager.getSymbolStyle(1), nullptr);
    EXPECT_EQ(manager.getArrowStyle(1), nullptr);
    EXPECT_EQ(manager.getLabelStyle(1), nullptr);
    // An empty set of defaults gives size 0 and no symbols, without raising an error.
    EXPECT_FLOAT_EQ(manager.getMaxSymbolSize(), 0.0f);
    EXPECT_FALSE(manager.hasSymbols(1));
    EXPECT_FALSE(manager.isError());
}

// A look-up builds its series' fill alone; building the rest later keeps it and the order.
TEST(zkStyleManager, FillsBuiltOneByOneMatchTheWholeSet)
{
    zkUserSettings settings;
    zkStyleManager piecewise(&settings);
    zkStyleManager whole(&settings);
    // Asking for the count builds all sixteen fills at once, while the other manager starts with
    // series 2 alone.
    ASSERT_EQ(whole.getNumOfDefaultFillStyles(), 16);
    const zkFillStyle* second = piecewise.getFillStyle(2);
    ASSERT_NE(second, nullptr);
    // 18 - 16 = 2, so this must find the fill that was just built and not make another.
    EXPECT_EQ(piecewise.getFillStyle(18), second);
    EXPECT_EQ(piecewise.getNumOfDefaultFillStyles(), 16);
    // The count call above built the other fifteen. The earlier pointer must still be the one in
    // the set, or callers holding it would be left with a stale style.
    EXPECT_EQ(piecewise.getFillStyle(2), second);
    for (long s = 1; s <= 16; ++s) {
        EXPECT_EQ(rgbaPattern(piecewise.getFillStyle(s)->getPaint()),
                  rgbaPattern(whole.getFillStyle(s)->getPaint()))
            << s;
        EXPECT_EQ(piecewise.getFillStyle(s)->getSeriesIndex(), s);
    }
}

// Line defaults are built when first asked for: the widest line and the set-up answer as if
// all sixteen had been built, and a default built alone is the one the whole set holds.
TEST(zkStyleManager, LineDefaultsBuiltAtFirstUseAnswerAsTheWholeSet)
{
    zkUserSettings settings;
    struct Case {
        const char* name;
        std::function<void(zkStyleManager&)> before;  // looks and changes before the set-up
        float widest;
    };
    // A default not yet built counts with its width of 1. Widening one line to 4 therefore gives
    // 4, and narrowing one to 0.5 still gives 1 because of the other fifteen. Only when all
    // sixteen are narrowed does the answer drop to 0.5.
    const Case cases[] = {
        {"none asked for", [](zkStyleManager&) {}, 1.0f},
        {"one asked for", [](zkStyleManager& m) { m.getLineStyle(3); }, 1.0f},
        {"one widened", [](zkStyleManager& m) { m.getLineStyle(3)->getStroke()->setLineWidth(4.0f); },
         4.0f},
        {"all asked for, one narrowed",
         [](zkStyleManager& m) {
             for (long s = 1; s <= zkLineStyle::kNumOfDefaultStyles; ++s)
                 m.getLineStyle(s);
             m.getLineStyle(5)->getStroke()->setLineWidth(0.5f);
         },
         1.0f},
        {"all asked for, all narrowed",
         [](zkStyleManager& m) {
             for (long s = 1; s <= zkLineStyle::kNumOfDefaultStyles; ++s)
                 m.getLineStyle(s)->getStroke()->setLineWidth(0.5f);
         },
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkStyleManager manager(&settings);
        c.before(manager);
        // Measured before and after setUp: none of these lines is hidden, so setUp must not change
        // the widest one.
        EXPECT_FLOAT_EQ(manager.getMaxLineWidth(), c.widest);
        manager.setUp();
        EXPECT_FLOAT_EQ(manager.getMaxLineWidth(), c.widest);
        EXPECT_FALSE(manager.isError());
    }
    zkStyleManager piecewise(&settings);
    zkStyleManager whole(&settings);
    ASSERT_FALSE(whole.isDefaultLineStyleError(0));  // builds the whole set
    // Going from the last series to the first builds the defaults against their order, so a
    // default that depended on those before it would show up here.
    for (long s = zkLineStyle::kNumOfDefaultStyles; s >= 1; --s) {
        const zkLineStyle* one = piecewise.getLineStyle(s);
        const zkLineStyle* all = whole.getLineStyle(s);
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(one->getSeriesIndex(), s);
        EXPECT_EQ(one->getLineShapeType(), all->getLineShapeType());
        EXPECT_FLOAT_EQ(one->getLineWidth(), all->getLineWidth());
        EXPECT_EQ(rgbaPattern(one->getPaint()), rgbaPattern(all->getPaint())) << s;
    }
}
