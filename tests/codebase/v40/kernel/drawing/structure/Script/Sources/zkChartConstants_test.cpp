/*
 * Checks the keyword tables that turn a word such as "off" into a position and from there into a
 * value text. A hand-written list of ids, sizes and combinable flags drives the broad tests, which
 * walk through each listed table and each of its positions. Further tests pin single names and
 * values, the sorted colour table, and the results for bad ids, positions and names. The lookups
 * are static and need no object; one is built only for the dump.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkChartConstants.h"
#include "zkSerialize.h"
#include "zkString_v3.h"

namespace {

using zkGRAPH::zkChartConstants;
using C = zkChartConstants;

// What is expected of one table: its id, its number of keywords, and whether its values may be
// added together as bits. A keyword added to a table needs a new count here and a new total in the
// test below.
struct TableRow {
    short id;
    short count;
    bool isCombinable;
};

// Every table of the vocabulary in the order of its ids.
constexpr TableRow kTableRows[] = {
    {C::kFlagConst, 2, false}, {C::kAbsRelConst, 2, false}, {C::kAngleUnitConst, 3, false},
    {C::kMathConst, 2, false}, {C::kBarCapConst, 11, false}, {C::kBarProfileConst, 7, false},
    {C::kColorConst, 144, false}, {C::kPatternConst, 5, false}, {C::kSymbolConst, 19, false},
    {C::kStyleConst, 4, true}, {C::kLineShapeConst, 5, false},
    {C::kArrowHeadLocationConst, 3, true}, {C::kHAlignmentConst, 3, false},
    {C::kVAlignmentConst, 3, false}, {C::kVTextAlignmentConst, 4, false},
    {C::kLocationConst, 10, false}, {C::kLabelLocationConst, 23, false},
    {C::kTextWidthConst, 1, false}, {C::kTextHeightConst, 1, false},
    {C::kTextEllipsisConst, 5, false}, {C::kPlaneIndexConst, 4, false},
    {C::kExplodeConst, 4, false}, {C::kBubbleTypeConst, 2, false},
    {C::kHighLowTypeConst, 3, false}, {C::kFrequencyLineConst, 4, false},
    {C::kBarChart1DAppConst, 7, true}, {C::kBarChart2DAppConst, 7, true},
    {C::kGanttChartAppConst, 4, true}, {C::kLineChart1DAppConst, 7, true},
    {C::kLineChart2DAppConst, 4, true}, {C::kScatterChart1DAppConst, 6, true},
    {C::kScatterChart2DAppConst, 3, true}, {C::kAreaChart1DAppConst, 7, true},
    {C::kAreaChart2DAppConst, 4, true}, {C::kPieChartAppConst, 4, true},
    {C::kPolarChartAppConst, 5, true}, {C::kRadarChartAppConst, 5, true},
    {C::kBubbleChart1DAppConst, 7, true}, {C::kBubbleChart2DAppConst, 4, true},
    {C::kHighLowChart1DAppConst, 5, true}, {C::kHighLowChart2DAppConst, 5, true},
    {C::kCandlestickChart1DAppConst, 3, true}, {C::kCandlestickChart2DAppConst, 3, true},
    {C::kHistogramAppConst, 6, true}, {C::kBoxPlotAppConst, 4, true},
    {C::kSeriesIndexConst, 2, false}, {C::kSeriesFlagConst, 4, true},
    {C::kScanConst, 2, false}, {C::kDateOrderConst, 3, false}, {C::kAxisIndexConst, 4, false},
    {C::kAxisLocationConst, 3, false}, {C::kTickMarkLocationConst, 3, false},
    {C::kScalingTypeConst, 6, false}, {C::kDateTimeScalingConst, 18, false},
    {C::kGridShapeConst, 4, false}, {C::kGridLocationConst, 4, false},
    {C::kLegendMarkerConst, 6, true}, {C::kPictAdjustmentConst, 5, false},
    {C::kPictSourceTypeConst, 3, false}, {C::kJPEGCompressionConst, 5, false},
    {C::kFileFlagConst, 3, false}, {C::kErrorBarTypeConst, 6, false},
    {C::kErrorBarDirectionConst, 4, false}, {C::kErrorBarShapeConst, 3, false},
    {C::kMACalculationConst, 4, false}, {C::kMADirectionConst, 4, false},
    {C::kCurveFittingConst, 5, false}, {C::kClippingConst, 3, false},
};

TEST(ChartConstants, SixtyEightTablesHold478KeywordsAnd24AreCombinable)
{
    // The array takes its size from its rows, so this catches a row that was dropped or added by
    // mistake before the totals are compared.
    ASSERT_EQ(std::size(kTableRows), 68u);
    long keywords = 0;
    long combinable = 0;
    short previous = 0;
    for (TableRow const& row : kTableRows) {
        // Strictly rising ids also prove that no table is listed twice, which would distort both
        // totals.
        EXPECT_GT(row.id, previous);
        previous = row.id;
        EXPECT_EQ(C::getNumOfConstants(row.id), row.count) << row.id;
        EXPECT_EQ(C::isCombinable(row.id), row.isCombinable) << row.id;
        // The sums use what the class returns, not the expected row, so the totals check the class
        // itself.
        keywords += C::getNumOfConstants(row.id);
        combinable += C::isCombinable(row.id) ? 1 : 0;
    }
    EXPECT_EQ(keywords, 478);
    EXPECT_EQ(combinable, 24);
}

TEST(ChartConstants, TablesOfTheInterpreterOnlyAndUnknownIdsAreEmpty)
{
    // Colour schemes, their variants, contour and vector plot appearances, arrowheads and
    // arrow anchors have no table here.
    for (short id : {short(0), short(1004), short(1099), short(1110), short(1111), short(1630),
                     short(1640), short(1641), short(2600), short(2601), short(-1)}) {
        // An id without a table is no error: counts are 0, positions are kUnknown and texts are
        // empty, so a caller can pass any id without asking first.
        EXPECT_EQ(C::getNumOfConstants(id), 0) << id;
        EXPECT_FALSE(C::isCombinable(id)) << id;
        EXPECT_EQ(C::getIndex(id, L"off"), C::kUnknown) << id;
        EXPECT_EQ(C::getIndex(id, std::wstring(L"none")), C::kUnknown) << id;
        EXPECT_EQ(C::getName(id, 0), L"") << id;
        EXPECT_EQ(C::getValue(id, 0), L"") << id;
    }
}

TEST(ChartConstants, EveryKeywordIsFoundAtItsPositionInAnyCase)
{
    for (TableRow const& row : kTableRows) {
        for (short i = 0; i < row.count; ++i) {
            std::wstring const name = C::getName(row.id, i);
            ASSERT_FALSE(name.empty()) << row.id << " " << i;
            // Only a to z are raised here; digits and signs stay, so "1/x" becomes "1/X".
            std::wstring upper = name;
            for (wchar_t& c : upper)
                c = (c >= L'a' && c <= L'z') ? wchar_t(c - L'a' + L'A') : c;
            // The way back from name to position also proves that names are unique within a table:
            // of two equal names, one would be found at the other's position. The pointer form is
            // used here, the std::wstring form on the next line.
            EXPECT_EQ(C::getIndex(row.id, name.c_str()), i) << name;
            EXPECT_EQ(C::getIndex(row.id, upper), i) << upper;
            EXPECT_FALSE(C::getValue(row.id, i).empty()) << name;
        }
    }
}

TEST(ChartConstants, ColoursAreSortedAndFoundByHalves)
{
    // The loop below has 144 built in, so a wrong size ends the test here.
    ASSERT_EQ(C::getNumOfConstants(C::kColorConst), 144);
    // A search by halves needs this order. A colour inserted out of place could make itself or its
    // neighbours impossible to find, even though the names are all there.
    for (short i = 1; i < 144; ++i)
        EXPECT_LT(C::getName(C::kColorConst, short(i - 1)), C::getName(C::kColorConst, i)) << i;
    // A mixed-case name in the middle, then both ends of the table, 0 and 143. The misses are one
    // letter longer than the last and the first name, so a match on the beginning alone would show
    // up.
    EXPECT_EQ(C::getIndex(C::kColorConst, L"LightGoldenrodYellow"), 68);
    EXPECT_EQ(C::getIndex(C::kColorConst, L"aliceblue"), 0);
    EXPECT_EQ(C::getIndex(C::kColorConst, L"yellowgreen"), 143);
    EXPECT_EQ(C::getIndex(C::kColorConst, L"yellowgreens"), C::kUnknown);
    EXPECT_EQ(C::getIndex(C::kColorConst, L"aliceblues"), C::kUnknown);
    EXPECT_EQ(C::getIndex(C::kColorConst, L"none"), C::kUnknown);
}

TEST(ChartConstants, CombinableValuesAreZeroOrDistinctBits)
{
    for (TableRow const& row : kTableRows) {
        if (!row.isCombinable)
            continue;
        long seen = 0;
        for (short i = 0; i < row.count; ++i) {
            // std::stol throws on a text that does not start with a number, so a combinable table
            // must hold whole numbers as its values.
            long const value = std::stol(C::getValue(row.id, i));
            // Taking away 1 flips the lowest set bit and those below it, so the result is 0 only
            // for zero or a single bit: 4 & 3 = 0, but 6 & 5 = 4.
            EXPECT_EQ(value & (value - 1), 0) << row.id << " " << i;
            // The variable seen collects the bits of the earlier keywords. With values 1, 2 and 4
            // a sum such as 5 can be split in one way only; a shared bit would make it ambiguous.
            // Zero shares no bit and passes.
            EXPECT_EQ(seen & value, 0) << row.id << " " << i;
            seen |= value;
        }
    }
}

TEST(ChartConstants, ValueTextsAreKeptAsWritten)
{
    struct Case {
        short table;
        short index;
        wchar_t const* name;
        wchar_t const* value;
    };
    // Values are compared as text, so the blanks in "  0 255 255" and the last digit of pi count.
    // Position and value are separate things: "center" stands at position 14 of its table but has
    // the value 5.
    Case const cases[] = {
        {C::kFlagConst, 0, L"off", L"0"},
        {C::kMathConst, 0, L"e", L"2.7182818284590452"},
        {C::kMathConst, 1, L"pi", L"3.1415926535897932"},
        {C::kColorConst, 0, L"aliceblue", L"240 248 255"},
        {C::kColorConst, 2, L"aqua", L"  0 255 255"},
        {C::kColorConst, 58, L"indigo", L"75    0 130"},
        {C::kColorConst, 143, L"yellowgreen", L"154 205  50"},
        {C::kLabelLocationConst, 14, L"center", L"5"},
        {C::kLabelLocationConst, 22, L"runningtotalsedge", L"4"},
        {C::kTextWidthConst, 0, L"none", L"-1.0"},
        {C::kTextHeightConst, 0, L"none", L"-1.0"},
        {C::kScalingTypeConst, 5, L"1/x", L"6"},
        {C::kDateTimeScalingConst, 17, L"second", L"-18"},
        {C::kLegendMarkerConst, 5, L"diamond", L"16"},
        {C::kCurveFittingConst, 0, L"log", L"-4"},
        {C::kCurveFittingConst, 4, L"linear", L"1"},
        {C::kClippingConst, 2, L"union", L"3"},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(C::getName(c.table, c.index), c.name) << c.name;
        EXPECT_EQ(C::getValue(c.table, c.index), c.value) << c.name;
        EXPECT_EQ(C::getIndex(c.table, c.name), c.index) << c.name;
    }
}

TEST(ChartConstants, LookupsLowerCaseButKeepBlanksAndLength)
{
    // One name is 40 letters long. The other has 3 + 997 = 1000 characters and starts with the
    // real keyword "off", so neither a long name nor a matching beginning may count as a hit.
    std::wstring const forty(40, L'a');
    std::wstring const long1000 = L"off" + std::wstring(997, L' ');
    struct Case {
        short table;
        std::wstring name;
        short index;
    };
    // Case is ignored, but blanks are not trimmed: "on" is found while " on" and "on " are not. A
    // number such as "-5" is not a keyword either, and kNoConst has no table to search.
    Case const cases[] = {
        {C::kStyleConst, L"underline", 3},
        {C::kFlagConst, L"On", 1},
        {C::kFlagConst, L"ON", 1},
        {C::kMathConst, L"PI", 1},
        {C::kVAlignmentConst, L"center", 1},
        {C::kScalingTypeConst, L"1/X", 5},
        {C::kFlagConst, L" on", C::kUnknown},
        {C::kFlagConst, L"on ", C::kUnknown},
        {C::kFlagConst, L"", C::kUnknown},
        {C::kFlagConst, forty, C::kUnknown},
        {C::kFlagConst, long1000, C::kUnknown},
        {C::kCurveFittingConst, L"-5", C::kUnknown},
        {C::kNoConst, L"off", C::kUnknown},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(C::getIndex(c.table, c.name), c.index) << c.name.size();
        EXPECT_EQ(C::getIndex(c.table, c.name.c_str()), c.index) << c.name.size();
    }
    // The usual way from word to value takes two steps: "underline" is at position 3, and position
    // 3 holds "4".
    EXPECT_EQ(C::getValue(C::kStyleConst, C::getIndex(C::kStyleConst, L"underline")), L"4");
    EXPECT_EQ(C::getValue(C::kVAlignmentConst, 1), L"2");
}

TEST(ChartConstants, NullNamesAndPositionsOutsideATableFindNothing)
{
    // The cast gives the null the type of the pointer form. Two tables are tried because the
    // colours are searched by halves.
    EXPECT_EQ(C::getIndex(C::kFlagConst, static_cast<wchar_t const*>(nullptr)), C::kUnknown);
    EXPECT_EQ(C::getIndex(C::kColorConst, static_cast<wchar_t const*>(nullptr)), C::kUnknown);
    // The table holds positions 0 and 1, so 2 is the first one outside; a negative position must
    // not reach into memory before the table.
    for (short index : {short(-1), short(2), short(1000)}) {
        EXPECT_EQ(C::getName(C::kFlagConst, index), L"") << index;
        EXPECT_EQ(C::getValue(C::kFlagConst, index), L"") << index;
    }
    EXPECT_EQ(C::getName(C::kColorConst, 144), L"");
    // In a table with a single keyword, position 0 is both first and last, and 1 is already
    // outside.
    EXPECT_EQ(C::getName(C::kTextWidthConst, 0), L"none");
    EXPECT_EQ(C::getName(C::kTextWidthConst, 1), L"");
}

TEST(ChartConstants, DumpIsAnEmptyClassBlock)
{
    using zkGRAPH::zkSerialize;
    using zkGRAPH::zkString_v3;
    C const constants;
    zkString_v3 const none("", zkString_v3::kEncodingUndefined);
    EXPECT_TRUE(constants.serialize(zkSerialize::kTargetXML, 3, 0, 0, none).isEmpty());
    EXPECT_EQ(constants.serialize(zkSerialize::kTargetXML, 3, 1, 0, none).getStringSTL(),
              "<class name=\"zkChartConstants\">\n</class>\n");
    // A depth of -1 still gives the block. The debug form starts from the name passed in and joins
    // the class name to it with a slash.
    std::string const debug =
        constants.serialize(zkSerialize::kTargetDebug, 3, -1, 0, zkString_v3("top"))
            .getStringSTL();
    EXPECT_NE(debug.find("top/zkChartConstants\n"), std::string::npos) << debug;
}

} // namespace
