/*
 * Checks the static tables behind zkChartFunction and the answers of a definition object that has
 * no arguments. The first four tests go through static lookups that turn an index into a name, a
 * name into an index and an index into a group. The last two build definitions from a group and an
 * index, then query and serialize them. The tests share no state, so they can run in any order,
 * but they lean on the same fixed numbering of 0 to 187.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkChartConstants.h"
#include "zkChartFunction.h"
#include "zkSerialize.h"
#include "zkString_v3.h"

namespace {

using zkGRAPH::zkChartArgument;
using zkGRAPH::zkChartConstants;
using zkGRAPH::zkChartFunction;
using F = zkChartFunction;

TEST(ChartFunction, The188NamesAreSortedAndEachIsFoundAtItsIndex)
{
    // The names are sorted, so a new one shifts every index after it. Adding one means changing
    // this count, the literal indexes in the lookup test and the totals per group.
    ASSERT_EQ(F::kNumOfFunctions, 188);
    for (long i = 0; i < F::kNumOfFunctions; ++i) {
        std::wstring const name = F::getFunctionName(i);
        ASSERT_FALSE(name.empty()) << i;
        if (i > 0) {
            // Strictly less, so a duplicate name fails as well as one out of order.
            EXPECT_LT(F::getFunctionName(i - 1), name) << i;
        }
        EXPECT_EQ(F::getFunctionIndex(name), i) << name;
        // The pointer overload must agree with the std::wstring one.
        EXPECT_EQ(F::getFunctionIndex(name.c_str()), i) << name;
    }
    EXPECT_EQ(F::getFunctionName(F::kAddArc), L"addarc");
    EXPECT_EQ(F::getFunctionName(F::kTitleText), L"titletext");
    // 188 is one past the last index. Out of range on either side gives an empty name, not an
    // error.
    EXPECT_EQ(F::getFunctionName(188), L"");
    EXPECT_EQ(F::getFunctionName(-1), L"");
}

// For the first fourteen rows the stored name differs from the lowercased constant: kBarChart1D is
// "barchart", not "barchart1d". The last three rows are the contrast, where the two agree.
TEST(ChartFunction, FourteenCommandsKeepAStoredNameOfTheirOwn)
{
    struct Case {
        long index;
        wchar_t const* name;
    };
    Case const cases[] = {
        {F::kAreaChart1D, L"areachart"},
        {F::kBarChart1D, L"barchart"},
        {F::kBubbleChart1D, L"bubblechart"},
        {F::kCandlestickChart1D, L"candlestickchart"},
        {F::kCloseCalendar, L"closecalendarbeta"},
        {F::kCloseTable, L"closetablebeta"},
        {F::kHighLowChart1D, L"highlowchart"},
        {F::kHighLowChartOptions, L"highlowchartoption"},
        {F::kLineChart1D, L"linechart"},
        {F::kOpenCalendar, L"opencalendarbeta"},
        {F::kOpenTable, L"opentablebeta"},
        {F::kPieChartExplodeRadials, L"piechartexplodes"},
        {F::kSaveAsPCTFile, L"saveaspictfile"},
        {F::kScatterChart1D, L"scatterchart"},
        // and names made from their constants
        {F::kAreaChart2D, L"areachart2d"},
        {F::kPieChartExplodeDepths, L"piechartexplodedepths"},
        {F::kSetThousandsSep, L"setthousandssep"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(F::getFunctionName(c.index), c.name) << c.index;
}

// Case is ignored, but every character counts: one blank before or after "barchart" makes it
// unknown. Names built from a constant, such as "saveaspctfile", are unknown too when the stored
// spelling differs.
TEST(ChartFunction, NamesAreFoundInAnyCaseButNotTrimmedNorTooLong)
{
    struct Case {
        std::wstring name;
        long index;
    };
    // Indexes are literals here, so a shift in the sorted order shows up. "barchart" at 52 comes
    // just before "barchart2d" at 53, since a prefix sorts first. The 35 characters of the axis
    // name are still found, while both 40-character inputs are not.
    Case const cases[] = {
        {L"BarChart", 52},
        {L"barchart", 52},
        {L"barchart2d", 53},
        {L"PieChartExplodes", 148},
        {L"SaveAsPICTFile", 165},
        {L"addarc", 0},
        {L"TITLETEXT", 187},
        {L"axismajorticklabelbackgroundoptions", 37},
        {L"saveasxamlfile", F::kUnknown},
        {L"saveaspctfile", F::kUnknown},
        {L"barchart1d", F::kUnknown},
        {L"", F::kUnknown},
        {L"barchart ", F::kUnknown},
        {L" barchart", F::kUnknown},
        {std::wstring(40, L'a'), F::kUnknown},
        {L"barchart" + std::wstring(32, L' '), F::kUnknown},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(F::getFunctionIndex(c.name), c.index) << c.name.size();
        EXPECT_EQ(F::getFunctionIndex(c.name.c_str()), c.index) << c.name.size();
    }
    // The cast selects the pointer overload, for which null is an unknown name.
    EXPECT_EQ(F::getFunctionIndex(static_cast<wchar_t const*>(nullptr)), F::kUnknown);
}

TEST(ChartFunction, EveryCommandBelongsToOneOfTwentyTwoGroups)
{
    struct Group {
        long group;
        long count;
    };
    // Rows must stay in the order of the group numbers, because the row position is compared with
    // the constant and also picks the counter. The counts add up to 188, and two groups hold no
    // command.
    Group const groups[] = {
        {F::kGroupGlobals, 0},        {F::kGroupLayout, 6},         {F::kGroupPrimitives, 26},
        {F::kGroupBackground, 3},     {F::kGroupOutput, 11},        {F::kGroupMisc, 6},
        {F::kGroupCharts, 20},        {F::kGroupChartOptions, 29},  {F::kGroupChartLayers, 0},
        {F::kGroupStyles, 13},        {F::kGroupData, 7},           {F::kGroupAxes, 21},
        {F::kGroupGrids, 12},         {F::kGroupDropLines, 4},      {F::kGroupErrorBars, 4},
        {F::kGroupCurveFittings, 4},  {F::kGroupMovingAverages, 4}, {F::kGroupLegend, 5},
        {F::kGroupTitle, 6},          {F::kGroupChartBackground, 3}, {F::kGroupTables, 2},
        {F::kGroupCalendars, 2},
    };
    ASSERT_EQ(std::size(groups), 22u);
    long counts[22] = {};
    for (long i = 0; i < F::kNumOfFunctions; ++i) {
        long const group = F::getGroupIndex(i);
        // These two stop the test before a bad group, such as kUnknown, could index outside
        // counts.
        ASSERT_GE(group, 0) << i;
        ASSERT_LT(group, 22) << i;
        ++counts[group];
    }
    for (long g = 0; g < 22; ++g) {
        EXPECT_EQ(groups[g].group, g);
        EXPECT_EQ(counts[g], groups[g].count) << g;
    }
    EXPECT_EQ(F::getGroupIndex(F::kCloseCalendar), F::kGroupCalendars);
    EXPECT_EQ(F::getGroupIndex(F::kOpenTable), F::kGroupTables);
    EXPECT_EQ(F::getGroupIndex(F::kOpenDrawing), F::kGroupLayout);
    EXPECT_EQ(F::getGroupIndex(F::kAddArc), F::kGroupPrimitives);
    EXPECT_EQ(F::getGroupIndex(F::kSendToClipboard), F::kGroupOutput);
    EXPECT_EQ(F::getGroupIndex(F::kScatterChartOptions), F::kGroupChartOptions);
    EXPECT_EQ(F::getGroupIndex(F::kTitleText), F::kGroupTitle);
    EXPECT_EQ(F::getGroupIndex(188), F::kUnknown);
    EXPECT_EQ(F::getGroupIndex(-1), F::kUnknown);
}

TEST(ChartFunction, AnEmptyListAnswersVoidForEveryPosition)
{
    // Groups without init function, unknown groups and a group that does not hold the index.
    F const definitions[] = {F(F::kGroupTables, F::kOpenTable),
                             F(F::kGroupCalendars, F::kOpenCalendar),
                             F(22, F::kAddArc),
                             F(-1, F::kAddArc),
                             F(F::kGroupAxes, F::kOpenDrawing),
                             F(F::kGroupLayout, F::kOpenTable),
                             F(F::kGroupChartOptions, F::kScatterChartOptions)};
    for (F const& definition : definitions) {
        EXPECT_EQ(definition.getNumOfArguments(), 0);
        EXPECT_EQ(definition.getArgument(0), nullptr);
        // With an empty list even position 0 is out of range, so all three positions must give the
        // same neutral answers.
        for (long i : {0L, 1L, -1L}) {
            EXPECT_EQ(definition.getArgType(i), zkChartArgument::kVoid);
            EXPECT_EQ(definition.getArgMinValue(i), 0.0);
            EXPECT_EQ(definition.getArgMaxValue(i), 0.0);
            EXPECT_EQ(definition.getArgMaxRepeat(i), 0);
            EXPECT_FALSE(definition.getArgIsRequired(i));
            EXPECT_EQ(definition.getArgConstantType(i), zkChartConstants::kNoConst);
        }
    }
}

TEST(ChartFunction, DumpOfAnEmptyDefinitionIsItsClassBlock)
{
    using zkGRAPH::zkSerialize;
    using zkGRAPH::zkString_v3;
    F const definition(F::kGroupTables, F::kOpenTable);
    zkString_v3 const none("", zkString_v3::kEncodingUndefined);
    EXPECT_TRUE(definition.serialize(zkSerialize::kTargetXML, 3, 0, 0, none).isEmpty());
    // Only the second number differs from the call above: with 0 the result is empty, with 2 it is
    // the class block with nothing between its tags.
    EXPECT_EQ(definition.serialize(zkSerialize::kTargetXML, 3, 2, 0, none).getStringSTL(),
              "<class name=\"zkChartFunction\">\n</class>\n");
}

} // namespace
