/*
 * Runs script statements for drop lines, error bars, fitted curves and moving averages and checks
 * how the interpreter takes their arguments. Tables of single statements go to zkExpectCodes for
 * the error code, or to zkExpectExcerpts for the code and the marked excerpt. The other tests wrap
 * a statement with zkInDrawing, run it in a zkScriptHarness and read what arrived from
 * h.view.last(). The run must succeed before last() is read, hence the ASSERT_EQ around it: after
 * a failure last() could show a different statement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkScriptHarness.h"

namespace {

// Many rows stand in pairs at a limit, one value that passes next to one that fails: CurveFitting
// takes 10 and refuses 11. The count is judged apart from the content.
// DropLineReferenceLine(1;;3;4;5) has enough arguments, so its empty coordinate gives
// kNotEnoughData and not kTooFewArguments.
TEST(OverlayStatements, CountsAndBounds)
{
    // An optional leading argument still counts towards the minimum, so
    // DropLineReferencePoint(1;2) passes with two arguments. Coordinates reach to 9e99 on either
    // side, and 1e100 is refused.
    zkExpectCodes({
        // Only the drop-line coordinates are required.
        {L"DropLineReferenceLine(1;2;3)", zkError::kTooFewArguments},
        {L"DropLineReferenceLine(1;;3;4;5)", zkError::kNotEnoughData},
        {L"DropLineReferenceLine(1;2;3;4;5;1;red;gray)", 0},
        {L"DropLineReferenceLine(1;2;3;4;5;1;red;gray;1)", zkError::kTooManyArguments},
        {L"DropLineReferencePoint(1)", zkError::kTooFewArguments},
        {L"DropLineReferencePoint(1;2)", 0},
        {L"DropLineReferencePoint(;9e99;-9e99;bullet;100)", 0},
        {L"DropLineReferencePoint(;1e100;0)", zkError::kOutOfRange},
        {L"DropLineReferencePoint(;1;2;19)", zkError::kOutOfRange},
        {zkRepeated(L"DropLineReferenceSeries(1", 1000, L";2"), 0},
        {zkRepeated(L"DropLineReferenceSeries(1", 1001, L";2"), zkError::kTooManyArguments},
        {L"DropLineReferenceSeries(1;10001)", zkError::kOutOfRange},
        {L"DropLineStyle(1;4)", zkError::kOutOfRange},
        {L"ErrorBars(1;x;both;stddev;1;2;3;4)", 0},
        {L"ErrorBars(1;x;both;stddev;1;2;3;4;5)", zkError::kTooManyArguments},
        {L"ErrorBars(1;x;both;stddev;-1)", zkError::kOutOfRange},
        {L"ErrorBars(1;x;both;6)", zkError::kOutOfRange},
        {L"ErrorBarData(1;1 2;3 4;5 6;7 8)", 0},
        {L"ErrorBarData(1;1 2;3 4;5 6;7 8;9)", zkError::kTooManyArguments},
        {L"ErrorBarStyle(1;0;0 1 1;0 100)", 0},
        {L"ErrorBarStyle(1;0;0 2)", zkError::kOutOfRange},
        {L"ErrorBarStyle(1;0;;100,5)", zkError::kOutOfRange},
        {L"ErrorBarStyle2D(1;3)", zkError::kOutOfRange},
        {L"CurveFitting(1;-1)", 0},
        {L"CurveFitting(1;10)", 0},
        {L"CurveFitting(1;11)", zkError::kOutOfRange},
        {L"CurveFitting(1;-6)", zkError::kOutOfRange},
        {L"CurveFittingOptions(1;linear;on;off;on;9)", zkError::kOutOfRange},
        {L"CurveFittingOptions(1;linear;on;off;on;1000;1000000)", 0},
        {L"CurveFittingOptions(1;linear;on;off;on;1000;0,5)", zkError::kOutOfRange},
        {L"CurveFittingSymbolStyle(1;pspline;18;100;1;red;gray;1)", zkError::kTooManyArguments},
        {L"MovingAverage(1;0)", zkError::kOutOfRange},
        {L"MovingAverage(1;10000;median;1 2 3)", 0},
        {L"MovingAverage(1;10001)", zkError::kOutOfRange},
        {L"MovingAverageLineStyle(1;2;1;6)", zkError::kOutOfRange},
        {L"MovingAverageOptions(1;2;1;5)", zkError::kOutOfRange},
        {L"MovingAverageOptions(1;2;1;centeredforward;on;-9e99;9e99;on;off)", 0},
        {L"MovingAverageSymbolStyle(1;2;1;19)", zkError::kOutOfRange},
        // None of the curve-fitting or moving-average arguments is required.
        {L"CurveFittingLineStyle()", 0},
        {L"MovingAverageSymbolStyle()", 0},
    });
}

TEST(OverlayStatements, ArgumentsReachTheViewTyped)
{
    zkScriptHarness h;
    // Three coordinates after the series indices: the record holds no fifth argument.
    ASSERT_EQ(h.run(zkInDrawing(L"DropLineReferenceLine(1 2;1,5;-2;3e2)")), 0) << h.message();
    // The reference is read before the next run adds further statements to the view; the later
    // blocks take a new one after their own run.
    const zkReceivedStatement& line = h.view.last();
    EXPECT_EQ(line.fnIndex, zkFunction::kDropLineReferenceLine);
    ASSERT_EQ(line.arguments.size(), 4u);
    EXPECT_EQ(line.arguments[0].elements, (std::vector<double>{1, 2}));
    EXPECT_EQ(line.arguments[1].number, 1.5);
    EXPECT_EQ(line.arguments[3].number, 300.0);

    // Keywords arrive as their numbers: y as 2, minus as 2 and constant as 4. The comma in 0,5 is
    // a decimal sign, because arguments are separated by semicolons.
    ASSERT_EQ(h.run(zkInDrawing(L"ErrorBars(all;y;minus;constant;0,5;2)")), 0) << h.message();
    const zkReceivedStatement& bars = h.view.last();
    EXPECT_EQ(bars.arguments[1].number, 2.0);
    EXPECT_EQ(bars.arguments[2].number, 2.0);
    EXPECT_EQ(bars.arguments[3].number, 4.0);
    EXPECT_EQ(bars.arguments[4].number, 0.5);
    EXPECT_EQ(bars.arguments[5].number, 2.0);

    // Blanks separate the numbers of one list, so the second argument holds three elements. The
    // two arguments left empty keep their places, which puts the 7 at index 4 as a list of one.
    ASSERT_EQ(h.run(zkInDrawing(L"ErrorBarData(3;1 -2,5 1e5;;;7)")), 0) << h.message();
    const zkReceivedStatement& data = h.view.last();
    EXPECT_TRUE(data.arguments[1].doubleArray);
    EXPECT_EQ(data.arguments[1].elements, (std::vector<double>{1, -2.5, 100000}));
    EXPECT_TRUE(data.arguments[2].empty);
    EXPECT_EQ(data.arguments[4].elements, (std::vector<double>{7}));

    // The value of pspline, -5, is the lowest the bounds allow, as CurveFitting(1;-6) is out of
    // range in the table above.
    ASSERT_EQ(h.run(zkInDrawing(L"CurveFitting(stacked;pspline)")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments[0].number, -1.0);
    EXPECT_EQ(h.view.last().arguments[1].number, -5.0);

    ASSERT_EQ(h.run(zkInDrawing(L"MovingAverage(2;3;exponential;0,5 0,25 0,25)")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments[2].number, 3.0);
    EXPECT_EQ(h.view.last().arguments[3].elements, (std::vector<double>{0.5, 0.25, 0.25}));
}

TEST(OverlayStatements, KeywordsInListArgumentsGiveOneValue)
{
    // A keyword where a number list is expected stands for one number, not for a list;
    // series indices read the keyword's value as a list of indices.
    zkScriptHarness h;
    // The same kind of keyword ends up in two forms here. For the series indices, stacked becomes
    // the list {-1}, while on in the third argument sets number to 1 and leaves shortArray false.
    // A receiver must therefore look at the flag before it reads elements.
    ASSERT_EQ(h.run(zkInDrawing(L"ErrorBarStyle(stacked;0;on)")), 0) << h.message();
    const zkReceivedStatement& s = h.view.last();
    EXPECT_TRUE(s.arguments[0].longArray);
    EXPECT_EQ(s.arguments[0].elements, (std::vector<double>{-1}));
    EXPECT_EQ(s.arguments[2].number, 1.0);
    EXPECT_FALSE(s.arguments[2].shortArray);
    ASSERT_EQ(h.run(zkInDrawing(L"DropLineStyle(all;z)")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments[0].elements, (std::vector<double>{0}));
    EXPECT_EQ(h.view.last().arguments[1].number, 3.0);
    // Written as a list, the keyword is not looked up.
    EXPECT_EQ(h.run(zkInDrawing(L"DropLineStyle(all 1 2)")), zkError::kInvalidConstant);
}

TEST(OverlayStatements, MovingAverageLinesTakeOneShapeMore)
{
    zkScriptHarness h;
    // A number written out is read as a list, so 5 is found in elements. The keyword smooth in the
    // run below is found in number as 4.
    ASSERT_EQ(h.run(zkInDrawing(L"MovingAverageLineStyle(1;2;1;5)")), 0) << h.message();
    const zkReceivedArgument& shape = h.view.last().arguments.at(3);
    EXPECT_TRUE(shape.floatArray);
    EXPECT_EQ(shape.elements, (std::vector<double>{5}));
    ASSERT_EQ(h.run(zkInDrawing(L"MovingAverageLineStyle(1;2;1;smooth;2;red)")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments.at(3).number, 4.0);
    // The border and line styles stop at smooth.
    EXPECT_EQ(h.run(zkInDrawing(L"LineStyle(1;5)")), zkError::kOutOfRange);
}

TEST(OverlayStatements, BadArgumentsNameTheirPlace)
{
    // The arrows enclose just the faulty piece, such as the x in the list 1 2 x, and not the whole
    // argument. An unknown word is kInvalidConstant where keywords are accepted, as with cubic,
    // and kValueError where a number is expected, as with abc.
    zkExpectExcerpts({
        {L"ErrorBarData(1;1 2 x)", zkError::kValueError, L"ErrorBarData(1;1 2 --->x<---)"},
        {L"DropLineReferenceSeries(1;2;abc)", zkError::kValueError,
         L"DropLineReferenceSeries(1;2;--->abc<---)"},
        {L"CurveFitting(1;cubic)", zkError::kInvalidConstant, L"CurveFitting(1;--->cubic<---)"},
        {L"MovingAverageOptions(1;2;1;4;on;1;2;on;2)", zkError::kOutOfRange,
         L"MovingAverageOptions(1;2;1;4;on;1;2;on;--->2<---)"},
    });
}

} // namespace
