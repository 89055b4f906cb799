/*
 * Tests a chart legend from its statements to its placed entries. Statements sent through the
 * Legend fixture set texts and options; setUpTexts() then settles which entries remain,
 * setUpDimension() works out rows, columns and sizes, and setLeft() and setTop() or
 * setUpPositionOutside1() move the result into place before setUpLayer() draws it. The steps of a
 * test act on one shared legend, so what an earlier statement left behind can still count later.
 * The LegendEntry tests at the end measure single zkLegendStandardItem cells without a legend
 * around them.
 */
#include "zkLegend.h"

#include "zkAssign.h"
#include "zkBasicStroke.h"
#include "zkError.h"
#include "zkFont_OLD.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLegendStandardItem.h"
#include "zkLimits.h"
#include "zkLine2D_OLD.h"
#include "zkBasicSymbol.h"
#include "zkLocalization.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"
#include "zkShadow_OLD.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace {

using Rect = std::array<float, 4>;
// One statement argument: omitted, a text, a number or an array.
using Arg = std::variant<std::monostate, std::wstring, float, std::vector<float>,
                         std::vector<short>>;

struct Legend : ::testing::Test {
    zkUserSettings settings;
    // Built from the settings, which therefore have to be declared first.
    zkLegend legend{&settings};

    // Builds a statement from the arguments and assigns it to the target, or to the fixture's
    // legend when that is null. An omitted argument is added as a void one, so the arguments after
    // it keep their positions.
    void send(long fnIndex, const std::vector<Arg>& args, zkLegend* target = nullptr)
    {
        zkAssign statement(&settings, fnIndex);
        for (const Arg& a : args) {
            if (std::holds_alternative<std::monostate>(a))
                statement.addVoid();
            else if (auto* text = std::get_if<std::wstring>(&a))
                statement.addString(*text);
            else if (auto* number = std::get_if<float>(&a))
                statement.addFloat(*number);
            else if (auto* floats = std::get_if<std::vector<float>>(&a))
                statement.addFloatArray(static_cast<long>(floats->size()), floats->data());
            else {
                const auto& shorts = std::get<std::vector<short>>(a);
                statement.addShortArray(static_cast<long>(shorts.size()), shorts.data());
            }
        }
        (target ? target : &legend)->assign(&statement);
        // A failed assertion leaves only this helper; the calling test is marked as failed but
        // continues.
        ASSERT_FALSE((target ? target : &legend)->isError());
    }
    // n entries with the texts "E1".."En", all with data.
    void entries(long n)
    {
        std::vector<Arg> texts;
        for (long k = 1; k <= n; ++k)
            texts.push_back(L"E" + std::to_wstring(k));
        send(zkFunction::kLegendTexts, texts);
        // One flag for each entry: 0 keeps it, 1 drops it as having no data.
        legend.setUpTexts(std::vector<short>(static_cast<size_t>(n), 0));
    }
    static Rect boundsOf(zkGObject_OLD* part)
    {
        Rect r{};
        part->getBounds(r.data());
        return r;
    }
    float textLeft(long k) { return legend.getNthItem(k)->getText()->getLeft(); }
    float textTop(long k) { return legend.getNthItem(k)->getText()->getTop(); }
};

TEST_F(Legend, OmittedTextsAreTheDefaultTextOfTheirPosition)
{
    send(zkFunction::kLegendTexts, {std::wstring(L"A"), std::monostate{}, std::wstring(L"C")});
    // The number in the default text is the position in the statement counted from 1, not a count
    // of the gaps: the only omitted text is the second, so it becomes "Series 2".
    EXPECT_EQ(legend.getTexts(), (std::vector<std::wstring>{L"A", L"Series 2", L"C"}));

    // Set before the second legend is built and filled, so its default text comes out in German.
    settings.setLanguageID(zkLocalization::kLanguageIDGerman);
    zkLegend german(&settings);
    send(zkFunction::kLegendTexts, {std::wstring(L"A"), std::monostate{}}, &german);
    EXPECT_EQ(german.getTexts(), (std::vector<std::wstring>{L"A", L"Serie 2"}));
}

TEST_F(Legend, EveryOptionsStatementResetsWhatItDoesNotGive)
{
    // Gives values that differ from the defaults, so that the next statement's reset becomes
    // visible.
    send(zkFunction::kLegendOptions,
         {2.0f, 1.0f, 3.0f, 4.0f, std::vector<short>{2, 3, 1, 1, 1, 1, 1}, 5.0f, 20.0f, 10.0f,
          1.0f, 2.0f, 3.0f, 8.0f, 2.0f});
    EXPECT_EQ(legend.getNumOfRows(), 2);
    EXPECT_EQ(legend.getNumOfColumns(), 3);
    EXPECT_TRUE(legend.getDoArrangeColumnByColumn());
    EXPECT_TRUE(legend.getDoCenterIfIncomplete());
    EXPECT_EQ(legend.getMarkerType(), 5);
    EXPECT_EQ(legend.getTextLocation(), 8);

    // Only the location is given. Everything else has to return to its default instead of keeping
    // the values above.
    send(zkFunction::kLegendOptions, {4.0f});
    EXPECT_EQ(legend.getLocation(), 4);
    EXPECT_FALSE(legend.getDoPlaceInside());
    EXPECT_EQ(legend.getNumOfRows(), 10);
    // A count of -1 is left open and is worked out by setUpDimension().
    EXPECT_EQ(legend.getNumOfColumns(), -1);
    EXPECT_FALSE(legend.getDoArrangeColumnByColumn());
    EXPECT_FALSE(legend.getDoCenterIfIncomplete());
    EXPECT_EQ(legend.getMarkerType(), 0);
    EXPECT_FLOAT_EQ(legend.getMarkerWidthDC(), 12);
    EXPECT_FLOAT_EQ(legend.getMarkerHeightDC(), 12);
    // The marker gap of 6, the row gap of 4 and the column gap of 8 return as plain numbers in the
    // layout tests below.
    EXPECT_FLOAT_EQ(legend.getMarkerGap(), 6);
    EXPECT_FLOAT_EQ(legend.getRowGap(), 4);
    EXPECT_FLOAT_EQ(legend.getColumnGap(), 8);
    EXPECT_EQ(legend.getTextLocation(), 6);

    // Only the items given are read.
    send(zkFunction::kLegendOptions, {std::monostate{}, std::monostate{}, std::monostate{},
                                      std::monostate{}, std::vector<short>{2}});
    // The array ends after the row count, so the column count stays at its default of -1.
    EXPECT_EQ(legend.getNumOfRows(), 2);
    EXPECT_EQ(legend.getNumOfColumns(), -1);
    send(zkFunction::kLegendOptions, {std::monostate{}, std::monostate{}, std::monostate{},
                                      std::monostate{}, std::vector<short>{-1, 3, 1}});
    EXPECT_EQ(legend.getNumOfRows(), -1);
    EXPECT_EQ(legend.getNumOfColumns(), 3);
    EXPECT_TRUE(legend.getDoArrangeColumnByColumn());
}

TEST_F(Legend, StyleDefaultsArePlainAndLeftAligned)
{
    // Omits the first argument and gives the size of 14; the style and the alignment are left to
    // their defaults.
    send(zkFunction::kLegendStyle, {std::monostate{}, 14.0f});
    ASSERT_NE(legend.getReferenceText(), nullptr);
    EXPECT_EQ(legend.getReferenceText()->getFont()->getStyle(), zkFont_OLD::kPlain);
    EXPECT_EQ(legend.getReferenceText()->getHAlignment(), zkText_OLD::kHLeft);
    EXPECT_FLOAT_EQ(legend.getReferenceText()->getFont()->getSize(), 14);
}

TEST_F(Legend, BackgroundOptionsAndABackgroundStatement)
{
    // The leading 1 makes the margins relative. The two values after it serve opposite sides in
    // turn, so 5 and 6 become 5, 6, 5, 6.
    send(zkFunction::kLegendBackgroundOptions, {std::vector<float>{1, 5, 6}, 7.0f});
    ASSERT_NE(legend.getBackground(), nullptr);
    EXPECT_TRUE(legend.getUseRelativeMargins());
    std::array<float, 4> m{};
    legend.getMargins(m.data());
    EXPECT_EQ(m, (std::array<float, 4>{5, 6, 5, 6}));
    // Four items change nothing.
    send(zkFunction::kLegendBackgroundOptions, {std::vector<float>{0, 1, 2, 3}});
    legend.getMargins(m.data());
    EXPECT_EQ(m, (std::array<float, 4>{5, 6, 5, 6}));
    // A new background is the default rectangle again; the margins stay.
    send(zkFunction::kLegendBackground, {});
    // The bounds show that the statement has put a default rectangle in place, while the margins
    // belong to the legend and survive the exchange.
    EXPECT_EQ(boundsOf(legend.getBackground()), (Rect{0, 0, 100, 100}));
    legend.getMargins(m.data());
    EXPECT_EQ(m, (std::array<float, 4>{5, 6, 5, 6}));
}

TEST_F(Legend, TextsFollowTheCandidatesBeforeThoseWithoutDataDropOut)
{
    send(zkFunction::kLegendTexts, {std::wstring(L"A"), std::wstring(L"B"), std::wstring(L"C")});
    // The second flag is set, so B goes and the others close up.
    legend.setUpTexts({0, 1, 0});
    EXPECT_EQ(legend.getTexts(), (std::vector<std::wstring>{L"A", L"C"}));

    send(zkFunction::kLegendTexts, {std::wstring(L"A"), std::wstring(L"B"), std::wstring(L"C")});
    // Two flags mean two candidates: C is cut off although nothing marks it as lacking data.
    legend.setUpTexts({0, 0});
    EXPECT_EQ(legend.getTexts(), (std::vector<std::wstring>{L"A", L"B"}));

    send(zkFunction::kLegendTexts, {std::wstring(L"A")});
    // Three candidates for one text: the missing ones are filled up with the default texts of
    // positions 2 and 3.
    legend.setUpTexts({0, 0, 0});
    EXPECT_EQ(legend.getTexts(), (std::vector<std::wstring>{L"A", L"Series 2", L"Series 3"}));

    // Each candidate lacks data, which leaves an empty list and is no error.
    legend.setUpTexts({1, 1});
    EXPECT_TRUE(legend.getTexts().empty());
}

TEST_F(Legend, RowsAndColumnsFollowTheRequestAndTheNumberOfEntries)
{
    struct Case {
        long entries;
        std::vector<short> arrangement;
        long rows, columns;
    };
    // Two open counts give a nearly square grid: 7 entries make 3 by 3 and 4 make 2 by 2. One open
    // count follows from the other, as 5 entries in 2 columns need 3 rows. A request that is too
    // large shrinks, 10 by 4 for 6 entries becoming 2 by 3, and one that is too small stays as it
    // is.
    const Case cases[] = {
        {7, {}, 7, 1},
        {7, {-1, -1}, 3, 3},
        {7, {-1, -1, 1}, 3, 3},
        {6, {10, 4}, 2, 3},
        {5, {-1, 2}, 3, 2},
        {4, {-1, -1}, 2, 2},
        {12, {2, 3}, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        // Clears the arrangement of the previous case, which would otherwise still apply where a
        // case sends none.
        legend.setDefaults();
        if (!c.arrangement.empty())
            send(zkFunction::kLegendOptions, {std::monostate{}, std::monostate{}, std::monostate{},
                                              std::monostate{}, c.arrangement});
        entries(c.entries);
        legend.setUpDimension();
        EXPECT_EQ(legend.getNumOfRows(), c.rows);
        EXPECT_EQ(legend.getNumOfColumns(), c.columns);
        // There is an item for each entry, even for the 12 entries whose grid has only 6 cells.
        EXPECT_EQ(legend.getNumOfItems(), c.entries);
    }
}

TEST_F(Legend, ATooSmallGridShowsTheFirstEntriesOrReversedTheLast)
{
    const float clip[4] = {0, 0, 400, 300};
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        legend.setDefaults();
        // The array asks for 2 rows and 3 columns, and its fourth value reverses the order of the
        // entries.
        send(zkFunction::kLegendOptions,
             {std::monostate{}, std::monostate{}, std::monostate{}, std::monostate{},
              std::vector<short>{2, 3, 0, static_cast<short>(reversed)}});
        entries(12);
        legend.setUpDimension();
        // Two rows of three cells hold 6 of the 12 texts.
        EXPECT_EQ(legend.getTexts().size(), 6u);
        legend.setLeft(0);
        legend.setTop(0);
        zkLayerManager layers(&settings);
        layers.setCurrentClipRect(clip);
        legend.setUpLayer(&layers);
        ASSERT_EQ(layers.getNumOfLayers(), 1);
        const zkLayer_OLD* layer = layers.getLayer(0);
        // No marker type was chosen: the layer holds only the six texts.
        ASSERT_EQ(layer->getNumOfShapes(), 6);
        const auto* first = static_cast<const zkText_OLD*>(layer->getShape(0));
        // Reversed, the grid shows E7 to E12. The shapes still start with the lowest of them, E7,
        // while the first cell on the page holds E12, whose index is 11.
        EXPECT_EQ(first->getInputString(), reversed ? L"E7" : L"E1");
        // The first cell holds the first entry, or reversed the very last one.
        const long firstCell = reversed ? 11 : 0;
        // Without a marker the text starts one marker gap into the cell.
        EXPECT_FLOAT_EQ(textLeft(firstCell), 6);
        EXPECT_FLOAT_EQ(textTop(firstCell), 0);
    }
}

TEST_F(Legend, NoRowsMeansNoEntriesAndNoLayer)
{
    // A background is present on purpose: without entries not even the empty box may produce a
    // layer.
    send(zkFunction::kLegendBackground, {});
    send(zkFunction::kLegendOptions, {std::monostate{}, std::monostate{}, std::monostate{},
                                      std::monostate{}, std::vector<short>{0}});
    entries(3);
    legend.setUpDimension();
    // An explicit 0 differs from -1: it is not worked out from the three entries but leaves the
    // legend without items.
    EXPECT_EQ(legend.getNumOfItems(), 0);
    zkLayerManager layers(&settings);
    legend.setUpLayer(&layers);
    EXPECT_EQ(layers.getNumOfLayers(), 0);
}

TEST_F(Legend, CellsAreAsWideAsTheirColumnAndTheIncompleteRowIsCentred)
{
    send(zkFunction::kLegendOptions,
         {std::monostate{}, std::monostate{}, std::monostate{}, std::monostate{},
          std::vector<short>{-1, 2, 0, 0, 0, 0, 1}, 1.0f});
    // The array asks for 2 columns and leaves the rows open, so 5 entries need 3 rows; its last
    // value centres the incomplete row.
    entries(5);
    legend.setUpDimension();
    ASSERT_EQ(legend.getNumOfRows(), 3);
    ASSERT_EQ(legend.getNumOfColumns(), 2);
    const std::vector<float>& w = legend.getColumnWidthsDC();
    ASSERT_EQ(w.size(), 2u);
    const float gap = 8;
    // No background was requested, so nothing but the two columns and the gap between them adds to
    // the width.
    EXPECT_FLOAT_EQ(legend.getWidth(), w[0] + w[1] + gap);
    legend.setLeft(100);
    legend.setTop(50);
    // Row by row: E1 E2 / E3 E4 / E5, the last one moved by half the last column.
    EXPECT_FLOAT_EQ(legend.getNthItem(0)->getArea()->getLeft(), 100);
    EXPECT_FLOAT_EQ(legend.getNthItem(1)->getArea()->getLeft(), 100 + w[0] + gap);
    // E5 is alone in a row meant for two. It moves by half the width of the missing cell, and the
    // column gap does not enter into the shift.
    EXPECT_FLOAT_EQ(legend.getNthItem(4)->getArea()->getLeft(), 100 + w[1] / 2);
    const std::vector<float>& h = legend.getRowHeightsDC();
    // E3 opens the second row, which begins one row height and the row gap of 4 below the first.
    EXPECT_FLOAT_EQ(legend.getNthItem(2)->getArea()->getTop(), 50 + h[0] + 4);
}

TEST_F(Legend, BorderAndMarginsInsetTheFirstCell)
{
    // The third argument is the width of the border, here 2.
    send(zkFunction::kLegendBackground, {std::monostate{}, std::monostate{}, 2.0f});
    entries(1);
    legend.setUpDimension();
    legend.setLeft(10);
    legend.setTop(20);
    // Text right of a missing marker: the text starts at the cell's left edge plus the gap.
    EXPECT_FLOAT_EQ(textLeft(0), 10 + 3 + 1 + 1 + 6);
    // The sums come to 21 across and 24 down; the marker gap of 6 counts only across.
    EXPECT_FLOAT_EQ(textTop(0), 20 + 3 + 1);
}

TEST_F(Legend, RelativeMarginsAreHundredthsOfTheLineHeight)
{
    // The leading 1 makes the margin relative, and the single 50 applies to both sides: half the
    // line height each.
    send(zkFunction::kLegendBackgroundOptions, {std::vector<float>{1, 50}});
    entries(1);
    legend.setUpDimension();
    // The legend rounds its margin to a whole number, so the expected value is rounded in the same
    // way. A line height of 16 gives 8.
    const float m = zkGRAPH::zkMath::roundToShort(legend.getLineHeight() * 0.5f);
    const float border = 1;
    const float cell = legend.getColumnWidthsDC()[0];
    // One cell, a margin on either side and the border's full width counted once.
    EXPECT_FLOAT_EQ(legend.getWidth(), cell + 2 * m + border);
}

TEST_F(Legend, PlacementReservesTheShadowAndMovesAwayFromIt)
{
    // A border of 0 keeps the sums below free of it.
    send(zkFunction::kLegendBackground, {std::monostate{}, std::monostate{}, 0.0f});
    zkShadow_OLD shadow;
    // The shadow sticks out 4 to the left, the side on which the legend is placed next to the
    // area.
    shadow.setXOffset(-4);
    shadow.setYOffset(0);
    legend.getBackground()->setShadow(&shadow);
    send(zkFunction::kLegendOptions, {1.0f});
    entries(2);
    legend.setUpDimension();
    const float w = legend.getWidth();
    Rect area{10, 10, 300, 200};
    const float view[4] = {0, 0, 400, 300};
    const float gaps[4] = {8, 8, 8, 8};
    // The area is read and changed: it comes back reduced by the room the legend takes.
    legend.setUpPositionOutside1(view, gaps, area.data());
    // The free area starts at 10. The background moves to 14 so that its shadow, 4 further left,
    // still begins at 10.
    EXPECT_FLOAT_EQ(legend.getBackground()->getLeft(), 14);
    // The plot area gives up the legend's width, the 4 of the shadow and the gap of 8.
    EXPECT_FLOAT_EQ(area[0], 10 + w + 4 + 8);
}

TEST_F(Legend, AUserLocationGoesToTheAnchorAndTakesNoRoom)
{
    send(zkFunction::kLegendBackground, {std::monostate{}, std::monostate{}, 0.0f});
    // Location 0 is the user's own position, with 5 and 7 as its distances from the anchor's left
    // and top.
    send(zkFunction::kLegendOptions, {0.0f, 0.0f, 5.0f, 7.0f});
    entries(2);
    legend.setUpDimension();
    Rect area{10, 10, 300, 200};
    const float anchor[4] = {40, 30, 400, 300};
    const float gaps[4] = {8, 8, 8, 8};
    legend.setUpPositionOutside1(anchor, gaps, area.data());
    EXPECT_EQ(area, (Rect{10, 10, 300, 200}));
    // From the anchor at (40,30) the distances lead to (45,37).
    EXPECT_FLOAT_EQ(legend.getBackground()->getLeft(), 45);
    EXPECT_FLOAT_EQ(legend.getBackground()->getTop(), 37);
}

TEST_F(Legend, EntriesWrapAroundAndAnEmptyLegendHasInvertedBounds)
{
    EXPECT_EQ(legend.getNthItem(0), nullptr);
    legend.calculateBounds();
    // The left edge holds the largest float and the right edge its negative. No point lies between
    // them, so contains() is false even for the origin.
    EXPECT_FLOAT_EQ(legend.getBounds()[0], zkLimits::kMaxFloatValue);
    EXPECT_FLOAT_EQ(legend.getBounds()[2], -zkLimits::kMaxFloatValue);
    EXPECT_FALSE(legend.contains(0, 0));
    entries(3);
    legend.setUpDimension();
    // Item numbers wrap around the 3 entries: 5 modulo 3 is 2.
    EXPECT_EQ(legend.getNthItem(5), legend.getNthItem(2));
}

TEST_F(Legend, ACopyHasTheOptionsButNoTexts)
{
    send(zkFunction::kLegendTexts, {std::wstring(L"A")});
    send(zkFunction::kLegendOptions, {3.0f, 1.0f});
    send(zkFunction::kLegendBackground, {});
    zkLegend copy(&legend);
    ASSERT_FALSE(copy.isError());
    EXPECT_EQ(copy.getLocation(), 3);
    EXPECT_TRUE(copy.getDoPlaceInside());
    ASSERT_NE(copy.getBackground(), nullptr);
    // The copy has a background of its own, so changing one legend's background leaves the other's
    // alone.
    EXPECT_NE(copy.getBackground(), legend.getBackground());
    ASSERT_NE(copy.getReferenceText(), nullptr);
    EXPECT_TRUE(copy.getTexts().empty());
    // With no texts taken over, the one candidate receives the default text and not the "A" of the
    // source.
    copy.setUpTexts({0});
    EXPECT_EQ(copy.getTexts(), (std::vector<std::wstring>{L"Series 1"}));
}

// A grid requested by the options but never measured has no cells: moving the legend moves
// only its bounds.
TEST_F(Legend, MovingALegendBeforeItsDimensionLaysNothingOut)
{
    send(zkFunction::kLegendOptions, {std::monostate{}, std::monostate{}, std::monostate{},
                                      std::monostate{}, std::vector<short>{2, 3}});
    entries(4);
    // Makes the items without measuring them, so no column widths exist when the legend is moved.
    // The layout has to cope with that although 2 rows and 3 columns were requested.
    legend.createItems();
    legend.setLeft(10);
    legend.setTop(20);
    EXPECT_FLOAT_EQ(legend.getWidth(), 0);
    EXPECT_TRUE(legend.getColumnWidthsDC().empty());
    EXPECT_FALSE(legend.isError());
}

// ---------------------------------------------------------------- entries

struct LegendEntry : ::testing::Test {
    zkUserSettings settings;
};

TEST_F(LegendEntry, AnAreaAndALineShareTheWiderMarkerBox)
{
    zkLegendStandardItem item(&settings, 5, 1, 12, 12, 6, 6);
    ASSERT_TRUE(item.hasArea());
    ASSERT_TRUE(item.hasLine());
    EXPECT_FALSE(item.hasSymbol());
    // The combined marker is wider than the 12 asked for, namely 1.8 times as wide, and the area
    // takes up the whole box.
    EXPECT_NEAR(item.getArea()->getWidth(), 21.6, 1e-4);
    EXPECT_NEAR(item.getMarkerWidth(), 21.6, 1e-4);
    // The cell receives its size before its position, because the parts are placed within the
    // width and height of the cell.
    item.setColumnWidth(item.getWidth());
    item.setRowHeight(item.getHeight());
    item.setLeft(0);
    item.setTop(0);
    float line[4];
    item.getLine()->getBounds(line);
    // The area is 12 high and starts at 0, so the middle of the line has to be at 6.
    EXPECT_NEAR((line[1] + line[3]) / 2, 6, 1e-4) << "through the middle of the area";
}

TEST_F(LegendEntry, CellSizesFollowTheTextLocation)
{
    zkText_OLD text(&settings);
    text.setString(L"North");
    struct Case {
        short type;
        short location;
        bool side;
    };
    // Type 0 has no marker, yet with the text at the side the marker gap is still part of the
    // width. At location 5 the text does not stand beside the marker, so the wider of the two
    // decides.
    for (const Case c : {Case{0, 6, true}, Case{1, 6, true}, Case{1, 5, false}}) {
        SCOPED_TRACE(c.location);
        zkLegendStandardItem item(&settings, c.type, 1, 12, 12, 6, c.location);
        item.setText(text);
        const float tw = item.getTextWidth(), mw = item.getMarkerWidth();
        EXPECT_FLOAT_EQ(item.getWidth(), c.side ? tw + mw + 6 : std::max(tw, mw));
    }
}

TEST_F(LegendEntry, TextOnTheLeftPushesBothToTheRightEdge)
{
    zkText_OLD text(&settings);
    text.setString(L"North");
    zkLegendStandardItem item(&settings, 1, 1, 12, 12, 6, 4);
    item.setText(text);
    // Far wider than the content, so that alignment to the right edge shows.
    item.setColumnWidth(200);
    item.setRowHeight(item.getHeight());
    item.setLeft(0);
    // The marker takes the last 12 units and starts at 188. The text ends one gap of 6 before it,
    // at 182.
    EXPECT_FLOAT_EQ(item.getArea()->getLeft(), 200 - 12);
    EXPECT_FLOAT_EQ(item.getText()->getLeft(), 200 - 12 - 6 - item.getTextWidth());
}

TEST_F(LegendEntry, ASymbolWithoutASymbolMarkerIsIgnored)
{
    zkLegendStandardItem item(&settings, 1, 1, 12, 12, 6, 6);
    // Serves only to supply the symbol for the entry under test.
    zkLegendStandardItem other(&settings, 2, 1, 12, 12, 6, 6);
    // The call has no effect on an entry whose marker type has no symbol: none is added and no
    // error is set.
    item.setSymbol(other.getSymbol());
    EXPECT_FALSE(item.hasSymbol());
    EXPECT_FALSE(item.isError());
}

} // namespace
