/*
 * Tests the command index, which turns a name into a number and a number into a group, and the
 * argument definitions behind it. A zkFunction is built from a group and an index and answers
 * questions about the command's arguments by position. The tests first check the name index alone,
 * then the definitions of some known commands, and last the pairs that have none, where the
 * answers must match those of a default zkArgument.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkArgument.h"
#include "zkConstants.h"
#include "zkFunction.h"

namespace {

TEST(Function, NamesResolveToIndicesWithoutRegardToCase)
{
    struct Case {
        const wchar_t* name;
        long index;
    };
    // The script name and the enumerator can differ: HighLowChartOption is found under
    // kHighLowChartOptions, while the plural text is unknown. The same holds for SaveAsPICTFile
    // and kSaveAsPCTFile. Indices 0 and 203 are the two ends of the index.
    const Case cases[] = {
        {L"OpenDrawing", zkFunction::kOpenDrawing},
        {L"OPENDRAWING", 143},
        {L"opendrawing", 143},
        {L"HighLowChartOption", zkFunction::kHighLowChartOptions},
        {L"HighLowChartOptions", zkFunction::kUnknown},
        {L"SaveAsPICTFile", zkFunction::kSaveAsPCTFile},
        {L"SaveAsPCTFile", zkFunction::kUnknown},
        {L"PieChartExplodes", zkFunction::kPieChartExplodeRadials},
        {L"addarc", 0},
        {L"vectorplotoptions", 203},
        {L"", zkFunction::kUnknown},
        {L"piechartcenterlabelbackgroundoptions", 151},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zkFunction::getFunctionIndex(std::wstring(c.name)), c.index) << c.name;
    // The longest name in the table above has 36 characters; this one has 40 and must simply not
    // be found.
    EXPECT_EQ(zkFunction::getFunctionIndex(std::wstring(40, L'a')), zkFunction::kUnknown);
    EXPECT_EQ(zkFunction::getFunctionIndex(static_cast<const wchar_t*>(nullptr)),
              zkFunction::kUnknown);
}

TEST(Function, TheIndexIsSortedAndEveryGroupIsKnown)
{
    // Starts at 1 because each name is compared with the one before it. A new command therefore
    // has to go in at its sorted place, which shifts the indices after it.
    for (long i = 1; i < zkFunction::kNumOfFunctions; ++i)
        EXPECT_LT(zkFunction::getFunctionName(i - 1), zkFunction::getFunctionName(i)) << i;
    for (long i = 0; i < zkFunction::kNumOfFunctions; ++i) {
        long const group = zkFunction::getGroupIndex(i);
        // Groups run from 1 to 21, and no command belongs to group 8.
        EXPECT_TRUE(group >= 1 && group <= 21 && group != 8) << i;
        EXPECT_EQ(zkFunction::getFunctionIndex(zkFunction::getFunctionName(i)), i);
    }
    EXPECT_EQ(zkFunction::getFunctionName(203), L"vectorplotoptions");
    // The last name is at 203, so 204 and -1 test both sides of the index.
    EXPECT_EQ(zkFunction::getFunctionName(204), L"");
    EXPECT_EQ(zkFunction::getFunctionName(-1), L"");
    EXPECT_EQ(zkFunction::getGroupIndex(141), zkFunction::kGroupCalendars);
    EXPECT_EQ(zkFunction::getGroupIndex(144), zkFunction::kGroupTables);
    EXPECT_EQ(zkFunction::getGroupIndex(143), zkFunction::kGroupLayout);
    EXPECT_EQ(zkFunction::getGroupIndex(204), zkFunction::kUnknown);
}

TEST(Function, DefinitionsOfACommand)
{
    zkFunction const drawing(zkFunction::kGroupLayout, zkFunction::kOpenDrawing);
    ASSERT_EQ(drawing.getNumOfArguments(), 6);
    EXPECT_EQ(drawing.getArgType(0), zkArgument::kFloat);
    EXPECT_TRUE(drawing.getArgIsRequired(1));
    EXPECT_EQ(drawing.getArgType(4), zkArgument::kString);
    EXPECT_EQ(drawing.getArgMaxValue(4), 100.0);
    // Positions at or past the end, and negative ones, read the last definition.
    EXPECT_EQ(drawing.getArgMaxValue(5), 1.0);
    EXPECT_EQ(drawing.getArgMaxValue(1000), 1.0);
    EXPECT_EQ(drawing.getArgMaxValue(-1), 1.0);

    zkFunction const write(zkFunction::kGroupData, zkFunction::kChartDataWrite);
    // Adding up the repeat limits gives the largest number of arguments the command can take, here
    // 10006.
    long most = 0;
    for (long j = 0; j < write.getNumOfArguments(); ++j)
        most += write.getArgMaxRepeat(j);
    EXPECT_EQ(most, 10006);

    zkFunction const pict(zkFunction::kGroupChartBackground, zkFunction::kChartBackgroundPict);
    EXPECT_EQ(pict.getArgConstantType(1), zkConstants::kPictSourceTypeConst);
    EXPECT_EQ(pict.getArgType(2), zkArgument::kSourceName);
}

TEST(Function, CommandsWithoutDefinitions)
{
    struct Case {
        long group;
        long index;
    };
    // Some rows pair a command with a foreign group, such as kOpenDrawing with the globals; -1 and
    // 22 lie just outside the group range. Others are plain commands such as kCloseDrawing. A
    // count of zero does not tell these cases apart.
    const Case cases[] = {
        {zkFunction::kGroupGlobals, zkFunction::kOpenDrawing},
        {zkFunction::kGroupChartLayers, zkFunction::kOpenDrawing},
        {zkFunction::kGroupTables, zkFunction::kOpenTable},
        {-1, zkFunction::kOpenDrawing},
        {22, zkFunction::kOpenDrawing},
        {zkFunction::kGroupLayout, zkFunction::kCloseDrawing},
        {zkFunction::kGroupLayout, zkFunction::kOpenCalendar},
        {zkFunction::kGroupBackground, zkFunction::kBackgroundOptions},
        {zkFunction::kGroupOutput, zkFunction::kSendToClipboard},
        {zkFunction::kGroupLayout, zkFunction::kChartData},
    };
    for (const Case& c : cases) {
        zkFunction const f(c.group, c.index);
        EXPECT_EQ(f.getNumOfArguments(), 0) << c.group << " " << c.index;
        // No definition at all reads as a default one instead of past the end of the list.
        EXPECT_EQ(f.getArgType(0), zkArgument::kVoid);
        // Unlike getArgType, which falls back to a default, this returns a null pointer, so
        // callers must check it.
        EXPECT_EQ(f.getNthArgument(0), nullptr);
    }
    zkArgument const plain;
    EXPECT_EQ(plain.getType(), zkArgument::kVoid);
    EXPECT_EQ(plain.getMaxRepeat(), 1);
    EXPECT_FALSE(plain.getIsRequired());
    EXPECT_EQ(plain.getConstantType(), -1);
}

} // namespace
