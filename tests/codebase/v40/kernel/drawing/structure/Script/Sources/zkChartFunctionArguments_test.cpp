/*
 * Checks the argument descriptions that each chart command carries: types, limits, repeat counts,
 * required flags and keyword tables. Building a command from its group and index fills in its
 * records, which the tests read in two ways: getArgument gives the record itself, and the getArg
 * methods answer by position, even past the end. One table fixes the number of records per
 * command, general loops check rules that hold for all commands or whole groups, and the remaining
 * tests spell out single commands in full. Keyword tables are looked up in the constants class, so
 * a record and its table must agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkChartConstants.h"
#include "zkChartFunction.h"
#include "zkSerialize.h"
#include "zkString_v3.h"

namespace {

using zkGRAPH::zkChartArgument;
using zkGRAPH::zkChartConstants;
using zkGRAPH::zkChartFunction;
using A = zkChartArgument;
using F = zkChartFunction;
using K = zkChartConstants;

// A command's definition as a client builds it: under the group of its index.
F definitionOf(long index) { return F(F::getGroupIndex(index), index); }

// Expected number of records for one command, named by its index. A count of 0 is a real entry:
// the command is known but takes no arguments.
struct Count {
    long index;
    long records;
};

// How many records each command with a line has, by group.
constexpr Count kCounts[] = {
    // chart background
    {65, 9}, {66, 2}, {67, 6},
    // layout
    {76, 0}, {77, 0}, {79, 0}, {134, 5}, {135, 6}, {137, 4},
    // drop lines
    {85, 8}, {86, 8}, {87, 2}, {88, 5},
    // grids
    {96, 4}, {97, 2}, {118, 3}, {119, 3}, {120, 3}, {121, 3}, {122, 3}, {123, 3}, {124, 3},
    {125, 3}, {126, 3}, {127, 3},
    // axes
    {30, 9}, {31, 3}, {32, 4}, {33, 10}, {34, 2}, {35, 4}, {36, 9}, {37, 3}, {38, 6}, {39, 10},
    {40, 2}, {41, 6}, {42, 9}, {43, 3}, {44, 7}, {45, 10}, {46, 2}, {47, 6}, {48, 3}, {170, 8},
    {171, 4},
    // data
    {68, 1}, {69, 1}, {70, 1}, {71, 4}, {72, 1}, {73, 1}, {74, 7},
    // title
    {182, 8}, {183, 3}, {184, 6}, {185, 9}, {186, 9}, {187, 2},
    // legend
    {109, 8}, {110, 3}, {111, 13}, {112, 9}, {113, 1},
    // moving averages
    {128, 4}, {129, 7}, {130, 9}, {131, 8},
    // curve fittings
    {80, 2}, {81, 5}, {82, 6}, {83, 7},
    // error bars
    {89, 5}, {90, 5}, {91, 7}, {92, 7},
    // background
    {49, 8}, {50, 0}, {51, 5},
    // primitives
    {0, 9}, {1, 12}, {2, 5}, {3, 2}, {4, 3}, {5, 5}, {6, 0}, {7, 7}, {8, 8}, {9, 3}, {10, 7},
    {11, 7}, {12, 7}, {13, 6}, {14, 9}, {15, 9}, {16, 4}, {17, 5}, {18, 6}, {19, 9}, {20, 8},
    {21, 9}, {22, 4}, {23, 5}, {24, 7}, {25, 13},
    // styles
    {29, 9}, {55, 8}, {56, 5}, {93, 3}, {104, 9}, {105, 3}, {106, 6}, {107, 10}, {108, 2}, {117, 5},
    {138, 4}, {180, 4}, {181, 6},
    // chart options
    {28, 3}, {54, 4}, {58, 10}, {61, 2}, {64, 0}, {95, 0}, {100, 0}, {102, 5}, {103, 3}, {116, 1},
    {140, 5}, {141, 6}, {142, 8}, {143, 3}, {144, 2}, {145, 9}, {146, 1}, {147, 2}, {148, 2},
    {149, 8}, {150, 3}, {151, 2}, {152, 9}, {153, 1}, {154, 3}, {155, 1}, {157, 5}, {159, 6},
    // charts
    {26, 2}, {27, 2}, {52, 6}, {53, 6}, {57, 5}, {59, 2}, {60, 1}, {62, 6}, {63, 6}, {94, 5},
    {98, 11}, {99, 10}, {101, 3}, {114, 2}, {115, 1}, {139, 5}, {156, 3}, {158, 4}, {172, 2},
    {173, 1},
    // misc
    {84, 2}, {132, 3}, {176, 1}, {177, 1}, {178, 2}, {179, 1},
    // output
    {160, 3}, {161, 2}, {162, 3}, {163, 4}, {164, 8}, {165, 3}, {166, 3}, {167, 6}, {168, 3},
    {169, 3}, {175, 0},
};

// One expected record. The tests fill it by position in braces, so the order of these fields must
// not change: the two doubles, or the short fields at either end, could trade places without a
// compile error.
struct Rec {
    short type;
    double minValue;
    double maxValue;
    long maxRepeat;
    bool isRequired;
    short constantType;
};

// Compares all records of a command with the expected list, field by field. The limits are
// compared exactly, which works because they are stored as given and never calculated.
void expectRecords(long index, std::vector<Rec> const& expected)
{
    F const definition = definitionOf(index);
    // The count must match before the loop uses it. A failed ASSERT leaves only this helper; the
    // calling test goes on with its next command.
    ASSERT_EQ(definition.getNumOfArguments(), long(expected.size())) << index;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // getArgument returns null outside the list, so the pointer is checked before it is used.
        zkChartArgument const* record = definition.getArgument(i);
        ASSERT_NE(record, nullptr);
        Rec const& e = expected[i];
        EXPECT_EQ(record->getType(), e.type) << index << " " << i;
        EXPECT_EQ(record->getMinValue(), e.minValue) << index << " " << i;
        EXPECT_EQ(record->getMaxValue(), e.maxValue) << index << " " << i;
        EXPECT_EQ(record->getMaxRepeat(), e.maxRepeat) << index << " " << i;
        EXPECT_EQ(record->getIsRequired(), e.isRequired) << index << " " << i;
        EXPECT_EQ(record->getConstantType(), e.constantType) << index << " " << i;
    }
}

// Calls check(index, position, record) for every record of every command of the group.
template <class Check>
void forEachRecordOf(long group, Check check)
{
    // Goes through all command indexes and builds a definition for those of the wanted group. The
    // record passed on is reached through that local definition, so check must use it at once and
    // not keep its address.
    for (long index = 0; index < F::kNumOfFunctions; ++index) {
        if (F::getGroupIndex(index) != group)
            continue;
        F const definition(group, index);
        for (long i = 0; i < definition.getNumOfArguments(); ++i)
            check(index, i, *definition.getArgument(i));
    }
}

TEST(ChartFunctionArguments, EveryCommandHasItsNumberOfRecords)
{
    long total = 0;
    // One mark per command index, all false at the start; the second half of the test reads the
    // marks again.
    bool listed[F::kNumOfFunctions] = {};
    for (Count const& c : kCounts) {
        EXPECT_EQ(definitionOf(c.index).getNumOfArguments(), c.records) << c.index;
        // Must come before the mark is set: a mark that is already there means that the command
        // stands in kCounts twice, and its records would be added to the total twice.
        EXPECT_FALSE(listed[c.index]) << c.index;
        listed[c.index] = true;
        total += c.records;
    }
    // The number of rows and the sum of their records are fixed as well, so a new command or
    // argument has to be entered in kCounts and in these two totals.
    EXPECT_EQ(std::size(kCounts), 183u);
    EXPECT_EQ(total, 861);
    // The table and calendar commands and the scatter chart options have no line at all.
    long const unlisted[] = {F::kCloseCalendar, F::kCloseTable, F::kOpenCalendar, F::kOpenTable,
                             F::kScatterChartOptions};
    // These commands must be missing from kCounts and also have no records, which keeps them apart
    // from the commands listed there with 0.
    for (long index : unlisted) {
        EXPECT_FALSE(listed[index]) << index;
        EXPECT_EQ(definitionOf(index).getNumOfArguments(), 0) << index;
    }
}

TEST(ChartFunctionArguments, RecordsNameKnownTypesKeywordTablesAndOrderedRanges)
{
    for (long index = 0; index < F::kNumOfFunctions; ++index) {
        F const definition = definitionOf(index);
        for (long i = 0; i < definition.getNumOfArguments(); ++i) {
            zkChartArgument const* record = definition.getArgument(i);
            // The two bounds are the lowest and the highest type. A type numbered outside them
            // needs these lines changed too.
            EXPECT_GE(record->getType(), A::kString) << index << " " << i;
            EXPECT_LE(record->getType(), A::kIndexArray) << index << " " << i;
            EXPECT_LE(record->getMinValue(), record->getMaxValue()) << index << " " << i;
            EXPECT_GE(record->getMaxRepeat(), 1) << index << " " << i;
            short const table = record->getConstantType();
            // kNoConst means that the argument takes no keywords, so there is no table to look
            // for. Any other id must lead to a table with entries, otherwise a keyword given for
            // this argument could never be found.
            if (table != K::kNoConst) {
                EXPECT_GT(K::getNumOfConstants(table), 0) << index << " " << i;
            }
        }
    }
}

TEST(ChartFunctionArguments, LayoutCommands)
{
    // Only the two leading floats are required, and they start at 1, so 0 is below their range.
    // The four records behind them may be left out.
    expectRecords(F::kOpenDrawing, {{A::kFloat, 1, 10000, 1, true, K::kNoConst},
                                    {A::kFloat, 1, 10000, 1, true, K::kNoConst},
                                    {A::kShort, -1, 1, 1, false, K::kNoConst},
                                    {A::kShort, 0, 3, 1, false, K::kNoConst},
                                    {A::kString, 0, 100, 1, false, K::kNoConst},
                                    {A::kShort, 0, 1, 1, false, K::kNoConst}});
    // The first two floats reach down to -10000 while the next two start at 1, though all four are
    // required. The last record uses the flag table, so "off" may stand for 0.
    expectRecords(F::kOpenChart, {{A::kFloat, -10000, 10000, 1, true, K::kNoConst},
                                  {A::kFloat, -10000, 10000, 1, true, K::kNoConst},
                                  {A::kFloat, 1, 10000, 1, true, K::kNoConst},
                                  {A::kFloat, 1, 10000, 1, true, K::kNoConst},
                                  {A::kShort, 0, 1, 1, false, K::kFlagConst}});
    for (long index : {F::kCloseChart, F::kCloseDrawing, F::kCloseView})
        EXPECT_EQ(definitionOf(index).getNumOfArguments(), 0) << index;
}

TEST(ChartFunctionArguments, TheLastRecordAnswersForEveryFurtherPosition)
{
    F const drawing(F::kGroupLayout, F::kOpenDrawing);
    EXPECT_EQ(drawing.getArgType(0), A::kFloat);
    EXPECT_TRUE(drawing.getArgIsRequired(1));
    EXPECT_EQ(drawing.getArgType(5), A::kShort);
    // Past the end, the last record answers: positions 6 and 100 both give record 5, an optional
    // kShort with the maximum 1. A position of -1 gives that same last record, not the first.
    for (long i : {6L, 100L, -1L}) {
        EXPECT_EQ(drawing.getArgType(i), A::kShort) << i;
        EXPECT_EQ(drawing.getArgMaxValue(i), 1.0) << i;
        EXPECT_FALSE(drawing.getArgIsRequired(i)) << i;
    }
    // Unlike the getArg methods, getArgument does not fall back to the last record, so a loop over
    // the records has to stop at getNumOfArguments.
    EXPECT_EQ(drawing.getArgument(6), nullptr);

    F const data(F::kGroupData, F::kChartData);
    EXPECT_EQ(data.getNumOfArguments(), 1);
    // One record describes a whole list of values: it may repeat up to 10000 times, and positions
    // 0 and 3 are both answered by it.
    EXPECT_EQ(data.getArgMaxRepeat(0), 10000);
    EXPECT_EQ(data.getArgMaxRepeat(3), 10000);
    EXPECT_EQ(data.getArgType(3), A::kDataArray);
    EXPECT_EQ(data.getArgMinValue(3), -9e99);
}

TEST(ChartFunctionArguments, DataCommands)
{
    // Reading needs a kSourceName and writing below needs a kTargetName; in both commands that
    // name is the only required argument.
    expectRecords(F::kChartDataRead, {{A::kSourceName, 1, 1000, 1, true, K::kNoConst},
                                      {A::kShort, 0, 1, 1, false, K::kFlagConst},
                                      {A::kString, 1, 1, 1, false, K::kNoConst},
                                      {A::kString, 1, 1, 1, false, K::kNoConst}});
    // The last record may repeat up to 10000 times. It has to stay last, since the record at the
    // end is the one that answers for all further positions.
    expectRecords(F::kChartDataWrite, {{A::kTargetName, 1, 1000, 1, true, K::kNoConst},
                                       {A::kShort, 1, 3, 1, false, K::kFileFlagConst},
                                       {A::kString, 4, 4, 1, false, K::kNoConst},
                                       {A::kShort, 0, 1, 1, false, K::kFlagConst},
                                       {A::kString, 1, 1, 1, false, K::kNoConst},
                                       {A::kString, 1, 1, 1, false, K::kNoConst},
                                       {A::kString, 0, 1000, 10000, false, K::kNoConst}});
    // Both commands have the same single record, so one expected list serves for the two. It is
    // optional, so either command may stand without a value.
    for (long index : {F::kChartDataLowerLimits, F::kChartDataUpperLimits})
        expectRecords(index, {{A::kDouble, -9e99, 9e99, 10000, false, K::kNoConst}});
    expectRecords(F::kChartDataTypes, {{A::kShort, 1, 3, 1, false, K::kAngleUnitConst}});
}

TEST(ChartFunctionArguments, GridAxisAndLegendCommands)
{
    // Counts through the command numbers, so it relies on these commands following each other
    // without a gap. A command numbered in between would also need three records, an axis index
    // first and a third one that repeats.
    for (long index = F::kMajorGridLineColors; index <= F::kMinorGridStripePatterns; ++index) {
        F const grid = definitionOf(index);
        ASSERT_EQ(grid.getNumOfArguments(), 3) << index;
        EXPECT_EQ(grid.getArgConstantType(0), K::kAxisIndexConst) << index;
        EXPECT_EQ(grid.getArgMaxRepeat(2), 1000) << index;
    }
    expectRecords(F::kGridLocation, {{A::kShort, 0, 3, 1, false, K::kPlaneIndexConst},
                                     {A::kShort, 0, 2, 1, false, K::kGridLocationConst}});
    // The limits have to let the keyword values through: "second" stands for -18, which is why the
    // two kLong records with date and time keywords start at -18. In the same way "e", about
    // 2.718, lies above the minimum 1.0001 of the kDouble.
    expectRecords(F::kScaling, {{A::kLong, 0, 10000, 1, false, K::kAxisIndexConst},
                                {A::kShort, 1, 3, 1, false, K::kScalingTypeConst},
                                {A::kDataItem, -9e99, 9e99, 1, false, K::kNoConst},
                                {A::kDataItem, -9e99, 9e99, 1, false, K::kNoConst},
                                {A::kLong, -18, 1000, 1, false, K::kDateTimeScalingConst},
                                {A::kLong, -18, 1000, 1, false, K::kDateTimeScalingConst},
                                {A::kDouble, 1.0001, 9e99, 1, false, K::kMathConst},
                                {A::kShort, 0, 1, 1, false, K::kFlagConst}});
    // The axis text styles lead with an axis index and end with their kShort 0..4.
    expectRecords(F::kAxisLabelStyle, {{A::kLong, 0, 10000, 1, false, K::kAxisIndexConst},
                                       {A::kFontName, 0, 255, 1, false, K::kNoConst},
                                       {A::kShort, 0, 127, 1, false, K::kNoConst},
                                       {A::kShort, 0, 7, 1, false, K::kStyleConst},
                                       {A::kColor, 0, 255, 1, false, K::kColorConst},
                                       {A::kShort, 1, 3, 1, false, K::kHAlignmentConst},
                                       {A::kAngle, -360, 360, 1, false, K::kNoConst},
                                       {A::kFloat, -1, 10000, 1, false, K::kNoConst},
                                       {A::kFloat, -1, 10000, 1, false, K::kNoConst},
                                       {A::kShort, 0, 4, 1, false, K::kNoConst}});
    // Only the unusual ones of the thirteen records are checked: a short array that takes up to 7
    // values from -1 on, the legend marker keywords, and a closing kShort that starts at 1 instead
    // of 0.
    F const legend = definitionOf(F::kLegendOptions);
    ASSERT_EQ(legend.getNumOfArguments(), 13);
    EXPECT_EQ(legend.getArgType(4), A::kShortArray);
    EXPECT_EQ(legend.getArgMinValue(4), -1.0);
    EXPECT_EQ(legend.getArgMaxValue(4), 1000.0);
    EXPECT_EQ(legend.getArgMaxRepeat(4), 7);
    EXPECT_EQ(legend.getArgConstantType(5), K::kLegendMarkerConst);
    EXPECT_EQ(legend.getArgType(12), A::kShort);
    EXPECT_EQ(legend.getArgMinValue(12), 1.0);
    EXPECT_EQ(legend.getArgMaxValue(12), 6.0);
    expectRecords(F::kTitleText, {{A::kString, 0, 1000, 1, false, K::kNoConst},
                                  {A::kString, 0, 1000, 1, false, K::kNoConst}});
}

TEST(ChartFunctionArguments, OverlayAndBackgroundCommands)
{
    // This command belongs to the background group and has an entry of its own, yet it takes no
    // arguments.
    EXPECT_EQ(definitionOf(F::kBackgroundOptions).getNumOfArguments(), 0);
    // The two kDouble records cover the whole number range, so their limits turn no ordinary value
    // away. Each of the nine records is optional and stands for one value.
    expectRecords(F::kMovingAverageOptions,
                  {{A::kLong, 0, 10000, 1, false, K::kSeriesIndexConst},
                   {A::kLong, 1, 10000, 1, false, K::kNoConst},
                   {A::kShort, 0, 3, 1, false, K::kMACalculationConst},
                   {A::kShort, 1, 4, 1, false, K::kMADirectionConst},
                   {A::kShort, 0, 1, 1, false, K::kFlagConst},
                   {A::kDouble, -9e99, 9e99, 1, false, K::kNoConst},
                   {A::kDouble, -9e99, 9e99, 1, false, K::kNoConst},
                   {A::kShort, 0, 1, 1, false, K::kFlagConst},
                   {A::kShort, 0, 1, 1, false, K::kFlagConst}});
    F const line = definitionOf(F::kMovingAverageLineStyle);
    EXPECT_EQ(line.getArgType(3), A::kLineShape);
    EXPECT_EQ(line.getArgMaxValue(3), 5.0);
    // All curve fitting commands share the record at position 1. Its range from -5 to 10 takes in
    // the values behind the keywords, such as -4 for "log" and 1 for "linear".
    for (long index = F::kCurveFitting; index <= F::kCurveFittingSymbolStyle; ++index) {
        F const fitting = definitionOf(index);
        EXPECT_EQ(fitting.getArgMinValue(1), -5.0) << index;
        EXPECT_EQ(fitting.getArgMaxValue(1), 10.0) << index;
        EXPECT_EQ(fitting.getArgConstantType(1), K::kCurveFittingConst) << index;
    }
    F const options = definitionOf(F::kCurveFittingOptions);
    ASSERT_EQ(options.getNumOfArguments(), 6);
    EXPECT_EQ(options.getArgType(5), A::kLong);
    EXPECT_EQ(options.getArgMinValue(5), 10.0);
    EXPECT_EQ(options.getArgMaxValue(5), 1000.0);
    // The last record takes up to 4 values and starts at 0, so a negative one is out of range. It
    // is the one repeat allowed in the loop over these groups below.
    expectRecords(F::kErrorBars, {{A::kIndexArray, 0, 10000, 1, false, K::kSeriesIndexConst},
                                  {A::kShort, 0, 3, 1, false, K::kAxisIndexConst},
                                  {A::kShort, 0, 3, 1, false, K::kErrorBarDirectionConst},
                                  {A::kShort, 0, 5, 1, false, K::kErrorBarTypeConst},
                                  {A::kDouble, 0, 9e99, 4, false, K::kNoConst}});
    expectRecords(F::kBackgroundPict, {{A::kShort, 1, 4, 1, false, K::kPictSourceTypeConst},
                                       {A::kSourceName, 0, 1000, 1, false, K::kNoConst},
                                       {A::kShort, 1, 9, 1, false, K::kLocationConst},
                                       {A::kShort, 1, 5, 1, false, K::kPictAdjustmentConst},
                                       {A::kShort, 0, 1, 1, false, K::kFlagConst}});
    // Nothing of these groups is required, and only the error values repeat.
    for (long group : {F::kGroupMovingAverages, F::kGroupCurveFittings, F::kGroupErrorBars,
                       F::kGroupBackground}) {
        forEachRecordOf(group, [](long index, long i, zkChartArgument const& record) {
            EXPECT_FALSE(record.getIsRequired()) << index << " " << i;
            // The conditional operator binds more loosely than &&, so both comparisons together
            // choose between 4 and 1. Position 4 of kErrorBars expects 4; position 3 of the same
            // command expects 1.
            long const repeat = index == F::kErrorBars && i == 4 ? 4 : 1;
            EXPECT_EQ(record.getMaxRepeat(), repeat) << index << " " << i;
        });
    }
}

TEST(ChartFunctionArguments, PrimitiveCommands)
{
    EXPECT_EQ(definitionOf(F::kAddClipReset).getNumOfArguments(), 0);
    // The style record ends at 7 because its keywords can be combined: "underline" is 4, and
    // together with the lower bits 1 and 2 the sum is 7.
    expectRecords(F::kAddText, {{A::kFloat, -9e99, 9e99, 1, true, K::kNoConst},
                                {A::kFloat, -9e99, 9e99, 1, true, K::kNoConst},
                                {A::kString, 0, 10000, 1, false, K::kNoConst},
                                {A::kFontName, 0, 255, 1, false, K::kNoConst},
                                {A::kShort, 0, 1023, 1, false, K::kNoConst},
                                {A::kShort, 0, 7, 1, false, K::kStyleConst},
                                {A::kColor, 0, 255, 1, false, K::kColorConst},
                                {A::kShort, 1, 3, 1, false, K::kHAlignmentConst},
                                {A::kShort, 1, 4, 1, false, K::kVTextAlignmentConst},
                                {A::kAngle, -360, 360, 1, false, K::kNoConst},
                                {A::kFloat, -1, 10000, 1, false, K::kNoConst},
                                {A::kFloat, -1, 10000, 1, false, K::kNoConst},
                                {A::kShort, 0, 4, 1, false, K::kNoConst}});
    // Of the four leading floats only the first two are required. The other two are optional and
    // start at 0, so 0 is a valid value for them.
    expectRecords(F::kAddPicture, {{A::kFloat, -9e99, 9e99, 1, true, K::kNoConst},
                                   {A::kFloat, -9e99, 9e99, 1, true, K::kNoConst},
                                   {A::kFloat, 0, 10000, 1, false, K::kNoConst},
                                   {A::kFloat, 0, 10000, 1, false, K::kNoConst},
                                   {A::kShort, 1, 4, 1, false, K::kPictSourceTypeConst},
                                   {A::kSourceName, 0, 1000, 1, false, K::kNoConst},
                                   {A::kShort, 1, 9, 1, false, K::kLocationConst},
                                   {A::kShort, 1, 5, 1, false, K::kPictAdjustmentConst},
                                   {A::kShort, 0, 1, 1, false, K::kFlagConst}});
    // A required argument need not come first: here the polygon follows two optional records, so
    // code that reads these lists must not stop at the first optional one.
    expectRecords(F::kAddClipSmoothPolygon,
                  {{A::kShort, 1, 3, 1, false, K::kClippingConst},
                   {A::kShort, 1, 2, 1, false, K::kScanConst},
                   {A::kPolygon, -9e99, 9e99, 1, true, K::kNoConst}});
    // Whole-range coordinates and outlines are required, nothing else; nothing repeats; the
    // path alone starts with its outline and carries a shadow.
    for (long index = F::kAddArc; index <= F::kAddText; ++index) {
        // The group is fixed while the index counts up, so all commands from kAddArc to kAddText
        // must belong to the primitives. For a command of another group the definition would stay
        // empty and the checks would pass without testing anything.
        F const definition(F::kGroupPrimitives, index);
        for (long i = 0; i < definition.getNumOfArguments(); ++i) {
            short const type = definition.getArgType(i);
            // Tells required records by their range and type. In kAddText position 0 is a float
            // from -9e99 and counts as whole, while position 10 is a float from -1 and does not.
            // The exact comparison holds because both sides come from the same literal.
            bool const whole = definition.getArgMinValue(i) == -9e99 &&
                               (type == A::kFloat || type == A::kPolygon);
            EXPECT_EQ(definition.getArgIsRequired(i), whole) << index << " " << i;
            EXPECT_EQ(definition.getArgMaxRepeat(i), 1) << index << " " << i;
            // Comparing two truth values checks both directions at once: position 6 of kAddPath
            // must be a shadow, and no other record of these commands may be one.
            EXPECT_EQ(type == A::kShadow, index == F::kAddPath && i == 6) << index << " " << i;
        }
        // kAddClipReset has no records, so there is no first type to ask for and not even a last
        // record to fall back on.
        if (definition.getNumOfArguments() > 0) {
            EXPECT_EQ(definition.getArgType(0) == A::kPolygon, index == F::kAddPath) << index;
        }
    }
}

TEST(ChartFunctionArguments, StyleAndChartOptionCommands)
{
    // These three commands have entries with a count of 0, so they can be called but describe
    // nothing to pass.
    for (long index : {F::kCandlestickChartOptions, F::kGanttChartOptions,
                       F::kHighLowChartOptions})
        EXPECT_EQ(definitionOf(index).getNumOfArguments(), 0) << index;
    // The required kDouble stands behind an optional flag, so the flag's place has to be kept even
    // when it is left empty. The closing kLong may repeat up to 1000 times.
    expectRecords(F::kPieChartAddOn, {{A::kShort, 0, 1, 1, false, K::kAbsRelConst},
                                      {A::kDouble, -9e99, 9e99, 1, true, K::kNoConst},
                                      {A::kShort, 1, 4, 1, false, K::kNoConst},
                                      {A::kShort, 1, 2, 1, false, K::kNoConst},
                                      {A::kLong, 1, 1000, 1000, false, K::kNoConst}});
    // Only the add-on's threshold is required; these repeat.
    struct Repeat {
        long index;
        long position;
        long count;
    };
    // Lists the exceptions by command, position and count. A record that is not in the list is
    // expected to take exactly one value, so a new repeating argument in these groups needs a row
    // here.
    Repeat const repeats[] = {{F::kLabelTexts, 1, 10000},
                              {F::kPieChartAddOn, 4, 1000},
                              {F::kPieChartExplodeDepths, 1, 1000},
                              {F::kPieChartExplodeRadials, 1, 1000},
                              {F::kPieChartInnerLabelTexts, 0, 10000}};
    for (long group : {F::kGroupStyles, F::kGroupChartOptions}) {
        forEachRecordOf(group, [&](long index, long i, zkChartArgument const& record) {
            // Checks both directions: position 1 of kPieChartAddOn must be required and every
            // other record of the two groups must not be.
            EXPECT_EQ(record.getIsRequired(), index == F::kPieChartAddOn && i == 1)
                << index << " " << i;
            // Starts with the ordinary count of 1 and is replaced only when both command and
            // position match: kLabelTexts gives 10000 at position 1 and stays at 1 elsewhere.
            long repeat = 1;
            for (Repeat const& r : repeats)
                if (r.index == index && r.position == i)
                    repeat = r.count;
            EXPECT_EQ(record.getMaxRepeat(), repeat) << index << " " << i;
        });
    }
    expectRecords(F::kPieChartCenterLabelText, {{A::kString, 0, 1000, 1, false, K::kNoConst}});
    // This maximum stays just under 100, so 100 itself is out of range, while position 0 of the
    // same command goes up to 1000.
    EXPECT_EQ(definitionOf(F::kBoxPlotOptions).getArgMaxValue(8), 99.9999);
    EXPECT_EQ(definitionOf(F::kBoxPlotOptions).getArgMaxValue(0), 1000.0);
    EXPECT_EQ(definitionOf(F::kBarStyle).getArgMaxValue(5), 12.0);
    EXPECT_EQ(definitionOf(F::kPictureStyle).getArgMaxValue(1), 4.0);
    // The first record starts at -1 rather than 0, and the two floats near the end start at -2,
    // one lower than in the axis label style, so the two lists cannot be exchanged.
    expectRecords(F::kLabelStyle, {{A::kIndexArray, -1, 10000, 1, false, K::kSeriesIndexConst},
                                   {A::kFontName, 0, 255, 1, false, K::kNoConst},
                                   {A::kShort, 0, 127, 1, false, K::kNoConst},
                                   {A::kShort, 0, 7, 1, false, K::kStyleConst},
                                   {A::kColor, 0, 255, 1, false, K::kColorConst},
                                   {A::kShort, 1, 3, 1, false, K::kHAlignmentConst},
                                   {A::kAngle, -360, 360, 1, false, K::kNoConst},
                                   {A::kFloat, -2, 10000, 1, false, K::kNoConst},
                                   {A::kFloat, -2, 10000, 1, false, K::kNoConst},
                                   {A::kShort, 0, 4, 1, false, K::kNoConst}});
    // These styles have no leading index, so each record stands one place earlier than in
    // kLabelStyle: the range up to 127 moves from position 2 to 1, and the two floats move from 7
    // and 8 to 6 and 7. Those floats start at -1 here, not at -2.
    for (long index : {F::kPieChartCenterLabelStyle, F::kPieChartInnerLabelStyle}) {
        F const style = definitionOf(index);
        ASSERT_EQ(style.getNumOfArguments(), 9) << index;
        EXPECT_EQ(style.getArgMaxValue(1), 127.0) << index;
        EXPECT_EQ(style.getArgMinValue(6), -1.0) << index;
        EXPECT_EQ(style.getArgMinValue(7), -1.0) << index;
    }
    // The radar and polar options differ at position 4: a flag in the first, a kLong from 2 to 100
    // in the second.
    F const radar = definitionOf(F::kRadarChartOptions);
    EXPECT_EQ(radar.getArgType(4), A::kShort);
    EXPECT_EQ(radar.getArgConstantType(4), K::kFlagConst);
    F const polar = definitionOf(F::kPolarChartOptions);
    ASSERT_EQ(polar.getNumOfArguments(), 5);
    EXPECT_EQ(polar.getArgType(4), A::kLong);
    EXPECT_EQ(polar.getArgMinValue(4), 2.0);
    EXPECT_EQ(polar.getArgMaxValue(4), 100.0);
}

TEST(ChartFunctionArguments, ChartCommandsLeadWithTheirAppearanceTable)
{
    // Pairs a chart command with the table that holds its appearance keywords. The tables differ
    // from chart to chart, so a mix-up would accept the words of another chart.
    struct Chart {
        long index;
        short table;
    };
    Chart const charts[] = {
        {F::kAreaChart1D, K::kAreaChart1DAppConst},
        {F::kAreaChart2D, K::kAreaChart2DAppConst},
        {F::kBarChart1D, K::kBarChart1DAppConst},
        {F::kBarChart2D, K::kBarChart2DAppConst},
        {F::kBoxPlot, K::kBoxPlotAppConst},
        {F::kBubbleChart1D, K::kBubbleChart1DAppConst},
        {F::kBubbleChart2D, K::kBubbleChart2DAppConst},
        {F::kCandlestickChart1D, K::kCandlestickChart1DAppConst},
        {F::kCandlestickChart2D, K::kCandlestickChart2DAppConst},
        {F::kGanttChart, K::kGanttChartAppConst},
        {F::kHighLowChart1D, K::kHighLowChart1DAppConst},
        {F::kHighLowChart2D, K::kHighLowChart2DAppConst},
        {F::kHistogram, K::kHistogramAppConst},
        {F::kLineChart1D, K::kLineChart1DAppConst},
        {F::kLineChart2D, K::kLineChart2DAppConst},
        {F::kPieChart, K::kPieChartAppConst},
        {F::kPolarChart, K::kPolarChartAppConst},
        {F::kRadarChart, K::kRadarChartAppConst},
        {F::kScatterChart1D, K::kScatterChart1DAppConst},
        {F::kScatterChart2D, K::kScatterChart2DAppConst},
    };
    for (Chart const& c : charts) {
        F const chart = definitionOf(c.index);
        ASSERT_GE(chart.getNumOfArguments(), 1) << c.index;
        EXPECT_EQ(chart.getArgType(0), A::kShort) << c.index;
        EXPECT_EQ(chart.getArgMinValue(0), 0.0) << c.index;
        // The values in these tables are single bits that may be added. The limit 127 is 64 + 32 +
        // 16 + 8 + 4 + 2 + 1, room for seven bits, and it is the same for charts whose table holds
        // fewer keywords.
        EXPECT_EQ(chart.getArgMaxValue(0), 127.0) << c.index;
        EXPECT_EQ(chart.getArgConstantType(0), c.table) << c.index;
        for (long i = 0; i < chart.getNumOfArguments(); ++i)
            EXPECT_FALSE(chart.getArgIsRequired(i)) << c.index << " " << i;
    }
    // These charts have the appearance record and nothing else, so that record also answers for
    // each later position.
    for (long index : {F::kBubbleChart2D, F::kLineChart2D, F::kScatterChart2D})
        EXPECT_EQ(definitionOf(index).getNumOfArguments(), 1) << index;
    // The 2-D high-low chart is the 1-D one without the flag at position 2.
    F const high1 = definitionOf(F::kHighLowChart1D);
    F const high2 = definitionOf(F::kHighLowChart2D);
    ASSERT_EQ(high1.getNumOfArguments(), 11);
    ASSERT_EQ(high2.getNumOfArguments(), 10);
    EXPECT_EQ(high1.getArgConstantType(1), K::kFlagConst);
    // Index 0 is left out because the two charts use different appearance tables. From there on
    // the records are shifted by one: 1 is compared with 2, and 9 with 10, the last pair.
    for (long i = 1; i < 10; ++i) {
        EXPECT_EQ(high2.getArgType(i), high1.getArgType(i + 1)) << i;
        EXPECT_EQ(high2.getArgMaxValue(i), high1.getArgMaxValue(i + 1)) << i;
        EXPECT_EQ(high2.getArgConstantType(i), high1.getArgConstantType(i + 1)) << i;
    }
    EXPECT_EQ(definitionOf(F::kCandlestickChart1D).getArgMaxValue(1), 1000.0);
    EXPECT_EQ(definitionOf(F::kBoxPlot).getArgType(4), A::kFloat);
}

TEST(ChartFunctionArguments, MiscAndOutputCommands)
{
    // The two text records differ only in their minimum, 1 here and 0 for the thousands separator.
    // Both are required, so neither command may stand without its text.
    expectRecords(F::kSetDecimalPoint, {{A::kString, 1, 1, 1, true, K::kNoConst}});
    expectRecords(F::kSetThousandsSep, {{A::kString, 0, 1, 1, true, K::kNoConst},
                                        {A::kShortArray, 0, 10, 1, false, K::kNoConst}});
    expectRecords(F::kDateTimeOptions, {{A::kShort, 1, 3, 1, false, K::kDateOrderConst},
                                        {A::kShort, 1, 7, 1, false, K::kNoConst}});
    EXPECT_EQ(definitionOf(F::kSendToClipboard).getNumOfArguments(), 0);
    // This is the shortest of the save commands, with a file name and a flag for the file but no
    // third record.
    expectRecords(F::kSaveAsEMFFile, {{A::kTargetName, 1, 1000, 1, true, K::kNoConst},
                                      {A::kShort, 1, 3, 1, false, K::kFileFlagConst}});
    // Counts through the save commands and builds each one directly in the output group, so their
    // numbers must follow each other without a gap and stay inside that group.
    for (long index = F::kSaveAsBMPFile; index <= F::kSaveAsTIFFile; ++index) {
        F const save(F::kGroupOutput, index);
        EXPECT_EQ(save.getArgType(0), A::kTargetName) << index;
        EXPECT_TRUE(save.getArgIsRequired(0)) << index;
        EXPECT_EQ(save.getArgConstantType(1), K::kFileFlagConst) << index;
        // kSaveAsEMFFile has only two records. Asked for position 2, it would answer with its last
        // record, a kShort, and the check for a text would fail.
        if (index != F::kSaveAsEMFFile) {
            EXPECT_EQ(save.getArgType(2), A::kString) << index;
            EXPECT_EQ(save.getArgMinValue(2), 4.0) << index;
            EXPECT_EQ(save.getArgMaxValue(2), 4.0) << index;
        }
        for (long i = 1; i < save.getNumOfArguments(); ++i)
            EXPECT_FALSE(save.getArgIsRequired(i)) << index << " " << i;
    }
    // Behind the three leading records each format has its own: five for PDF that start at 0, and
    // three for SVG that start at 1. The counts are checked first, as a missing record would
    // otherwise be hidden by the answer of the last one.
    F const pdf = definitionOf(F::kSaveAsPDFFile);
    ASSERT_EQ(pdf.getNumOfArguments(), 8);
    for (long i = 3; i < 8; ++i)
        EXPECT_EQ(pdf.getArgMinValue(i), 0.0) << i;
    F const svg = definitionOf(F::kSaveAsSVGFile);
    ASSERT_EQ(svg.getNumOfArguments(), 6);
    for (long i = 3; i < 6; ++i)
        EXPECT_EQ(svg.getArgMinValue(i), 1.0) << i;
    EXPECT_EQ(definitionOf(F::kSaveAsJPGFile).getArgConstantType(3), K::kJPEGCompressionConst);
}

TEST(ChartFunctionArguments, AnInitFunctionAppendsOnlyTheCommandsOfItsGroup)
{
    // kOpenTable has no records, so the definition starts empty, and whatever is counted later was
    // added by the init calls below.
    F definition(F::kGroupTables, F::kOpenTable);
    // The first two calls name a command of another group and must add nothing. The third names a
    // command of its own group, but that one has no records, so the list is still empty.
    definition.initMovingAveragesFunctions(F::kAddArc);
    definition.initPrimitiveFunctions(F::kBackground);
    definition.initBackgroundFunctions(F::kBackgroundOptions);
    EXPECT_EQ(definition.getNumOfArguments(), 0);
    // The init function goes by the index it is given, not by the command the definition was built
    // for: four moving average records are added to a table command.
    definition.initMovingAveragesFunctions(F::kMovingAverage);
    EXPECT_EQ(definition.getNumOfArguments(), 4);
    EXPECT_EQ(definition.getArgType(3), A::kDoubleArray);
}

TEST(ChartFunctionArguments, DumpHoldsOneBlockPerRecordOneLevelDeeper)
{
    using zkGRAPH::zkSerialize;
    using zkGRAPH::zkString_v3;
    F const drawing(F::kGroupLayout, F::kOpenDrawing);
    zkString_v3 const none("", zkString_v3::kEncodingUndefined);
    // The values after the target are the selection, the depth and the indentation. Depth 0 gives
    // an empty text whatever is selected.
    EXPECT_TRUE(drawing.serialize(zkSerialize::kTargetXML, 3, 0, 0, none).isEmpty());
    // One level: the records' blocks are empty.
    EXPECT_EQ(drawing.serialize(zkSerialize::kTargetXML, 3, 1, 0, none).getStringSTL(),
              "<class name=\"zkChartFunction\">\n</class>\n");
    std::string expected = "<class name=\"zkChartFunction\">\n";
    // kOpenDrawing has six records and so gives six inner blocks, each indented by three blanks
    // for its one level. A change to that command's list has to be followed here.
    for (int i = 0; i < 6; ++i)
        expected += "   <class name=\"zkChartArgument\">\n   </class>\n";
    expected += "</class>\n";
    // Depth 2 reaches the records inside the command. The selection 1 includes them, while the
    // selection 2 in the next check leaves only the outer block.
    EXPECT_EQ(drawing.serialize(zkSerialize::kTargetXML, 1, 2, 0, none).getStringSTL(), expected);
    // Constants only: no records.
    EXPECT_EQ(drawing.serialize(zkSerialize::kTargetXML, 2, 2, 0, none).getStringSTL(),
              "<class name=\"zkChartFunction\">\n</class>\n");
    // A depth of -1 does not cut the dump off before the records. In the debug form the nesting
    // shows as a path, the command's class name and then the record's, joined by a slash.
    std::string const debug =
        drawing.serialize(zkSerialize::kTargetDebug, 3, -1, 0, none).getStringSTL();
    EXPECT_NE(debug.find("zkChartFunction/zkChartArgument\n"), std::string::npos) << debug;
}

} // namespace
