/*
 * Runs axis and grid statements through the harness and checks the typed values that reach the
 * view, the limits on counts and numbers, and the place named for a bad argument. Keywords,
 * decimal commas, dates, colours and lists are mixed within one statement to show that each
 * argument is read by its own type. Some tests run several scripts in one harness; the view's
 * record grows with each run, so last() is the statement to read after it. Tables of codes and
 * excerpts use a new harness per entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkScriptHarness.h"

namespace {

TEST(AxisStatements, ArgumentsReachTheViewTyped)
{
    zkScriptHarness h;
    ASSERT_EQ(h.run(zkInDrawing(L"Scaling(y;log;0,5;01/02/2010;month;-18;e;on)")), 0) << h.message();
    // The reference points into the view's vector, and the next run appends to that vector. Finish
    // reading s before calling run again; the same goes for t and u below.
    const zkReceivedStatement& s = h.view.last();
    EXPECT_EQ(s.fnIndex, zkFunction::kScaling);
    ASSERT_EQ(s.arguments.size(), 8u);
    EXPECT_EQ(s.arguments[0].number, 2.0);
    EXPECT_EQ(s.arguments[1].number, 3.0);
    EXPECT_EQ(s.arguments[2].number, 0.5);
    EXPECT_FALSE(s.arguments[3].empty);
    // month is a keyword with the negative value -3, which the receiver must tell from a plain
    // step width.
    EXPECT_EQ(s.arguments[4].number, -3.0);
    EXPECT_EQ(s.arguments[5].number, -18.0);
    // The tolerance is tight enough to need a double: e stored as a float would be off by about
    // 8e-8.
    EXPECT_NEAR(s.arguments[6].number, 2.718281828459045, 1e-12);
    EXPECT_EQ(s.arguments[7].number, 1.0);

    ASSERT_EQ(h.run(zkInDrawing(L"AxisMinorTickLabelOptions(x;out;-2,5;3;2 4 1000000;7;on)")), 0)
        << h.message();
    const zkReceivedStatement& t = h.view.last();
    EXPECT_EQ(t.fnIndex, zkFunction::kAxisMinorTickLabelOptions);
    EXPECT_EQ(t.arguments[1].number, 3.0);
    EXPECT_EQ(t.arguments[2].number, -2.5);
    // This list arrives as long integers, and its 1000000 would not fit into 16 bits.
    EXPECT_TRUE(t.arguments[4].longArray);
    EXPECT_EQ(t.arguments[4].elements, (std::vector<double>{2, 4, 1000000}));
    EXPECT_EQ(t.arguments[6].number, 1.0);

    ASSERT_EQ(h.run(zkInDrawing(L"AxisMajorTicks(all;4,5;0,5 2 2;#ff0000;gray;center)")), 0)
        << h.message();
    const zkReceivedStatement& u = h.view.last();
    EXPECT_EQ(u.arguments[1].number, 4.5);
    EXPECT_EQ(u.arguments[2].elements, (std::vector<double>{0.5, 2, 2}));
    // The hexadecimal colour is split into three components: ff is 255 and 00 is 0. The keyword
    // red is a different colour, 255 51 0.
    EXPECT_EQ(u.arguments[3].elements, (std::vector<double>{255, 0, 0}));
    EXPECT_EQ(u.arguments[4].number, 7.0);
    EXPECT_EQ(u.arguments[5].number, 2.0);

    ASSERT_EQ(h.run(zkInDrawing(L"AxisLabelText(z;\"Time\";\"in s\")")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments[0].number, 3.0);
    EXPECT_EQ(h.view.last().arguments[2].text, L"in s");
}

TEST(AxisStatements, CountsAndBounds)
{
    // The repeat count covers the added tail alone: AxisLabelText with 10000 texts has 10001
    // arguments, and the grid commands accept 1000 values after two leading arguments. Some limits
    // are open: the seventh argument of Scaling refuses 1 but takes 1,0001. Similar commands also
    // differ in length, as AxisMajorTickLabelOptions refuses a seventh argument, while its minor
    // counterpart is run with seven above.
    zkExpectCodes({
        {zkRepeated(L"AxisLabelText(1", 10000, L";\"t\""), 0},
        {zkRepeated(L"AxisLabelText(1", 10001, L";\"t\""), zkError::kTooManyArguments},
        {zkRepeated(L"AxisMinorTickLabelTexts(1", 10001, L";\"t\""), zkError::kTooManyArguments},
        {zkRepeated(L"MajorGridLineColors(0;1", 1000, L";red"), 0},
        {zkRepeated(L"MajorGridLineColors(0;1", 1001, L";red"), zkError::kTooManyArguments},
        {zkRepeated(L"MinorGridLineWidths(x;y", 1000, L";1"), 0},
        {zkRepeated(L"MinorGridStripePatterns(x;y", 1001, L";gray"), zkError::kTooManyArguments},
        // Axes number up to 10000, grids only the three directions and "all".
        {L"AxisLine(4)", 0},
        {L"AxisLine(10000)", 0},
        {L"AxisLine(10001)", zkError::kOutOfRange},
        {L"MajorGridLineColors(4)", zkError::kOutOfRange},
        {L"MajorGridStripeColors(0;4)", zkError::kOutOfRange},
        {L"GridFrame(4)", zkError::kOutOfRange},
        {L"Scaling(0;2;;;;;1)", zkError::kOutOfRange},
        {L"Scaling(0;2;;;;;1,0001)", 0},
        {L"Scaling(0;4)", zkError::kOutOfRange},
        {L"Scaling(0;;;;-19)", zkError::kOutOfRange},
        {L"Scaling(0;;;;;1001)", zkError::kOutOfRange},
        {L"AxisMajorTickLabelOptions(0;;;;0)", zkError::kOutOfRange},
        {L"AxisMajorTickLabelOptions(0;;;;1;1000001)", zkError::kOutOfRange},
        {L"AxisMajorTickLabelOptions(0;;;;;;1)", zkError::kTooManyArguments},
        {L"AxisLabelBackgroundOptions(1;1;1)", 0},
        {L"AxisLabelBackgroundOptions(1;1;1;1)", zkError::kTooManyArguments},
        {L"AxisLabelBackgroundOptions(1;8)", zkError::kOutOfRange},
        {L"AxisLabelStyle(x;;127;bold;;3;-360;-1;10000;4;-100 100;black)", 0},
        {L"AxisLabelStyle(x;;128)", zkError::kOutOfRange},
        {L"AxisOptions(x;front;on;1)", zkError::kTooManyArguments},
        {L"ScalingOptions(y;1;0;1)", 0},
        {L"GridLocation(1;3)", zkError::kOutOfRange},
        {L"GridFrame(1;2;blue;gray;1)", zkError::kTooManyArguments},
        // No argument of these commands is required.
        {L"AxisMinorTicks()", 0},
        {L"MinorGridLinePatterns()", 0},
    });
}

TEST(AxisStatements, KeywordValuesBeyondTheNumberBounds)
{
    // The keyword tables hold values that a written number may not take.
    zkScriptHarness h;
    // Written as a number, 4 is already too large for this argument, yet prob arrives as 5.
    // Likewise GridLocation refuses a written 3 but passes on partial as 3. Code that receives
    // these values cannot rely on the number bounds.
    ASSERT_EQ(h.run(zkInDrawing(L"Scaling(0;prob)")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments[1].number, 5.0);
    ASSERT_EQ(h.run(zkInDrawing(L"GridLocation(xz;partial)")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments[0].number, 2.0);
    EXPECT_EQ(h.view.last().arguments[1].number, 3.0);
}

TEST(AxisStatements, BadArgumentsNameTheirPlace)
{
    // The code depends on what the argument expects: q fails as an unknown keyword, abc as a
    // malformed number, and x inside a list as a bad element. In the colour with four components,
    // the 300 is reported for its range, not the list for its length.
    zkExpectExcerpts({
        {L"AxisMajorTickLabelOptions(0;;;;2 x 4)", zkError::kValueError,
         L"AxisMajorTickLabelOptions(0;;;;2 --->x<--- 4)"},
        {L"MajorGridLineColors(0;1;red;255 0 0 300)", zkError::kOutOfRange,
         L"MajorGridLineColors(0;1;red;255 0 0 --->300<---)"},
        {L"Scaling(x;linear;abc)", zkError::kSyntaxError, L"Scaling(x;linear;--->abc<---)"},
        {L"AxisOptions(q)", zkError::kInvalidConstant, L"AxisOptions(--->q<---)"},
    });
}

TEST(GridStatements, ValuesReachTheViewOnePerLineOrStripe)
{
    zkScriptHarness h;
    // Three notations for a colour stand side by side, and each becomes a list of three numbers.
    // The two leading arguments, x and y, arrive as 1 and 2.
    ASSERT_EQ(h.run(zkInDrawing(L"MajorGridLineColors(x;y;red;#0000ff;1 2 3)")), 0) << h.message();
    const zkReceivedStatement& colors = h.view.last();
    EXPECT_EQ(colors.fnIndex, zkFunction::kMajorGridLineColors);
    ASSERT_EQ(colors.arguments.size(), 5u);
    EXPECT_EQ(colors.arguments[0].number, 1.0);
    EXPECT_EQ(colors.arguments[1].number, 2.0);
    EXPECT_EQ(colors.arguments[2].elements, (std::vector<double>{255, 51, 0}));
    EXPECT_EQ(colors.arguments[3].elements, (std::vector<double>{0, 0, 255}));
    EXPECT_EQ(colors.arguments[4].elements, (std::vector<double>{1, 2, 3}));

    ASSERT_EQ(h.run(zkInDrawing(L"MinorGridLineWidths(0;1;0,5;1 2 2)")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments[2].elements, (std::vector<double>{0.5}));
    EXPECT_EQ(h.view.last().arguments[3].elements, (std::vector<double>{1, 2, 2}));

    // A keyword and a written number are equal here: gray becomes 7, and 8 stays 8.
    ASSERT_EQ(h.run(zkInDrawing(L"MajorGridStripePatterns(1;2;gray;8)")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments[2].number, 7.0);
    EXPECT_EQ(h.view.last().arguments[3].number, 8.0);

    ASSERT_EQ(h.run(zkInDrawing(L"GridFrame(yz;2;navy;black)")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments[0].number, 3.0);
    // black stands in the pattern argument, so it is looked up among the patterns and gives 2, not
    // a colour.
    EXPECT_EQ(h.view.last().arguments[3].number, 2.0);
}

} // namespace
