/*
 * Runs short scripts with fill, stroke, shadow, pattern, line and text style arguments and checks
 * what arrives at the recording view. A statement is placed after OpenDrawing, run in a harness of
 * its own, and then read back as the last one received. Failing statements are compared by error
 * code, and mostly also by the excerpt that sets the faulty place between arrows. Two small
 * helpers build long inputs: one joins list elements with blanks, the other joins arguments with
 * semicolons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkScriptHarness.h"
#include "zkStringArray.h"

namespace {

// n numbers of the value v, separated by spaces.
std::wstring numbers(int n, const wchar_t* v)
{
    std::wstring text;
    // The separator goes in front of each item but the first, so n items have n - 1 blanks and no
    // empty element at either end.
    for (int i = 0; i < n; ++i)
        text += (i ? L" " : L"") + std::wstring(v);
    return text;
}

// Background's blocks: fill colour, fill pattern, border stroke, border colour, border
// pattern, shadow, shadow colour, shadow pattern.
TEST(AppearanceArguments, StrokesAndShadowsAreBoundedNumberLists)
{
    // The argument position counts from zero: in Background(;;2) the two semicolons put the 2 at
    // position 2.
    struct Case {
        std::wstring statement;
        long argument;
        std::vector<double> numbers;
    };
    // Semicolons part arguments and blanks part list elements, which leaves the comma free as a
    // decimal sign: "0,5 4 2" is three numbers.
    const Case cases[] = {
        {L"Background(;;2)", 2, {2}},
        {L"Background(;;0,5 4 2)", 2, {0.5, 4, 2}},
        {L"Background(;;;;;3 3)", 5, {3, 3}},
        {L"Background(;;;;;-100 100 0)", 5, {-100, 100, 0}},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        // This must be an ASSERT: after a failed run, last() need not be the statement under test,
        // and the checks below would read the wrong arguments.
        ASSERT_EQ(h.run(zkInDrawing(c.statement)), 0) << c.statement << L" " << h.message();
        const zkReceivedArgument& a = h.view.last().arguments.at(c.argument);
        EXPECT_TRUE(a.floatArray) << c.statement;
        EXPECT_EQ(a.elements, c.numbers) << c.statement;
    }
    zkScriptHarness h;
    // 102 numbers are the longest stroke list accepted; the next test shows 103 being refused.
    ASSERT_EQ(h.run(zkInDrawing(L"Background(;;" + numbers(102, L"1") + L")")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments.at(2).items, 102);
}

TEST(AppearanceArguments, BadStrokesAndShadowsNameTheirPlace)
{
    // A bad element is marked alone, but a list that is too long is marked as a whole. The 103
    // ones make 205 characters, of which the excerpt keeps 25 ones from either end.
    zkExpectExcerpts({
        {L"Background(;;-1)", 1120, L"Background(;;--->-1<---)"},
        {L"Background(;;1 101)", 1120, L"Background(;;1 --->101<---)"},
        {L"Background(;;1 x)", 1140, L"Background(;;1 --->x<---)"},
        // A marked list longer than an excerpt shows keeps its two ends.
        {L"Background(;;" + numbers(103, L"1") + L")", 1111,
         L"Background(;;--->" + numbers(25, L"1") + L" ... " + numbers(25, L"1") + L"<---)"},
        {L"Background(;;;;;3 3 2 1)", 1111, L"Background(;;;;;--->3 3 2 1<---)"},
        {L"Background(;;;;;3 300)", 1120, L"Background(;;;;;3 --->300<---)"},
        {L"Background(;;;;;dark)", 1140, L"Background(;;;;;--->dark<---)"},
    });
}

TEST(AppearanceArguments, PatternsAreNumbersOrListsOfTexts)
{
    struct Case {
        std::wstring pattern;
        bool texts; // a list of texts, else one short
        std::vector<std::wstring> elements;
        double number;
    };
    // One element becomes a number, and the keyword gray gives the same 7 as the digit. Several
    // elements stay texts, because the last ones may be hexadecimal like ff00ff00, which no number
    // list could hold. Quotes around such an element are dropped.
    const Case cases[] = {
        {L"gray", false, {}, 7},
        {L"7", false, {}, 7},
        {L"2 1 2 3", true, {L"2", L"1", L"2", L"3"}, 0},
        {L"3 9", true, {L"3", L"9"}, 0},
        {L"1 255 0 0 255 12", true, {L"1", L"255", L"0", L"0", L"255", L"12"}, 0},
        {L"1 255 0 0 255 \"ff00ff00\"", true,
         {L"1", L"255", L"0", L"0", L"255", L"ff00ff00"}, 0},
        {L"1 255 0 0 255 ff00 9", true, {L"1", L"255", L"0", L"0", L"255", L"ff00", L"9"}, 0},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        ASSERT_EQ(h.run(zkInDrawing(L"Background(;" + c.pattern + L")")), 0) << c.pattern << L" "
                                                                       << h.message();
        const zkReceivedArgument& a = h.view.last().arguments.at(1);
        if (!c.texts) {
            EXPECT_EQ(a.items, 1) << c.pattern;
            EXPECT_EQ(a.number, c.number) << c.pattern;
            // The text and array checks below apply to lists, so the single values stop here.
            continue;
        }
        EXPECT_FALSE(a.floatArray || a.shortArray) << c.pattern;
        EXPECT_EQ(a.texts, c.elements) << c.pattern;
    }
}

// The pattern checks accept any list, also ones whose elements no pattern could use.
TEST(AppearanceArguments, ThePatternChecksAcceptEveryList)
{
    for (const wchar_t* text : {L"", L"1 255 0 0 255 ff00ff00", L"2 1 2 3", L"3 9", L"x y -5 1e99"}) {
        zkStringArray elements;
        long out[2] = {zkError::kNoError, -1};
        elements.addStrings(text, zkScript_OLD::kElementSeparator, out);
        // A start value that stands for no position: finding it unchanged shows that an accepted
        // list leaves the index alone.
        long index = -7;
        EXPECT_TRUE(zkScript_OLD::verifyPatternBitmap(elements, &index)) << text;
        EXPECT_TRUE(zkScript_OLD::verifyPatternHatching(elements, &index)) << text;
        EXPECT_TRUE(zkScript_OLD::verifyPatternSymbol(elements, &index)) << text;
        EXPECT_EQ(index, -7) << text;
    }
}

TEST(AppearanceArguments, BadPatternsNameTheirPlace)
{
    // For a list with a bad first element, such as "4 1 2" or "x1 1 2", the whole argument is
    // marked, unlike a stroke list, where the element is marked. For a lone number both 0 and 129
    // are out of range.
    zkExpectExcerpts({
        {L"Background(;4 1 2)", 1112, L"Background(;--->4 1 2<---)"},
        {L"Background(;x1 1 2)", 1160, L"Background(;--->x1 1 2<---)"},
        {L"Background(;129)", 1120, L"Background(;--->129<---)"},
        {L"Background(;0)", 1120, L"Background(;--->0<---)"},
        {L"Background(;plaid)", 1160, L"Background(;--->plaid<---)"},
    });
}

} // namespace

namespace {

TEST(AppearanceArguments, LineShapesAreKindsWithTheirParameters)
{
    struct Case {
        std::wstring shape;
        std::vector<double> numbers;
    };
    // The first number is the kind and the rest are its parameters. A keyword gives the kind
    // alone, so smooth arrives as a list holding just 4. Both 1.5 and 0,5 are read as fractions.
    const Case cases[] = {
        {L"smooth", {4}},
        {L"4 1.5", {4, 1.5}},
        {L"1 5 10000 1 2", {1, 5, 10000, 1, 2}},
        {L"2 0 0 0,5", {2, 0, 0, 0.5}},
        {L"3", {3}},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        ASSERT_EQ(h.run(zkInDrawing(L"LineStyle(1;" + c.shape + L")")), 0) << c.shape << L" " << h.message();
        EXPECT_EQ(h.view.last().arguments.at(1).elements, c.numbers) << c.shape;
    }
    // The permitted length depends on the kind: kind 0 takes no parameter, kind 4 one and kind 2
    // three, so "4 1 1" and "2 1 2 3 4" fail as too long. The kind itself must be whole, and 2.5
    // is refused rather than rounded.
    zkExpectExcerpts({
        {L"LineStyle(1;4 2.5)", 1120, L"LineStyle(1;4 --->2.5<---)"},
        {L"LineStyle(1;4 1 1)", 1111, L"LineStyle(1;--->4 1 1<---)"},
        {L"LineStyle(1;1 -5 0 0.5 3)", 1120, L"LineStyle(1;1 -5 0 0.5 --->3<---)"},
        {L"LineStyle(1;2 1 2 3 4)", 1111, L"LineStyle(1;--->2 1 2 3 4<---)"},
        {L"LineStyle(1;2.5)", 1140, L"LineStyle(1;--->2.5<---)"},
        {L"LineStyle(1;7)", 1120, L"LineStyle(1;--->7<---)"},
        {L"LineStyle(1;0 1)", 1111, L"LineStyle(1;--->0 1<---)"},
        {L"LineStyle(1;wavy)", 1160, L"LineStyle(1;--->wavy<---)"},
    });
}

} // namespace

namespace {

std::wstring repeated(int n, const wchar_t* argument)
{
    // Arguments are joined without a trailing semicolon, since that would open one more argument.
    // With empty arguments, 13 of them are just twelve semicolons.
    std::wstring text;
    for (int i = 0; i < n; ++i)
        text += (i ? L";" : L"") + std::wstring(argument);
    return text;
}

// Styles, legend and title: argument counts and the bounds that differ between commands.
TEST(StyleStatements, CountsAndBounds)
{
    // LegendOptions takes 13 + 6 = 19 arguments and refuses 20. The same number can be valid for
    // one command and not for another: -1 passes in LabelStyle but not in FillStyle. For
    // LabelTexts the limit of 10000 counts the texts after the first argument, not the arguments
    // as a whole.
    zkExpectCodes({
        {L"LegendOptions(" + repeated(13, L"") + L";" + repeated(6, L"6") + L")", 0},
        {L"LegendOptions(" + repeated(13, L"") + L";" + repeated(6, L"7") + L")", 1120},
        {L"LegendOptions(" + repeated(20, L"") + L")", 1101},
        {L"LabelStyle(-1)", 0},
        {L"FillStyle(-1)", 1120},
        {L"TitleText(\"a\";\"b\")", 0},
        {L"TitleText(\"a\";\"b\";\"c\")", 1101},
        {L"LabelTexts(1;" + repeated(10000, L"\"t\"") + L")", 0},
        {L"LabelTexts(1;" + repeated(10001, L"\"t\"") + L")", 1101},
        {L"FillColorScheme(21)", 1120},
        {L"LegendBackground(red;gray;1 2;blue;;2 2;#000;lightgray)", 0},
        {L"TitleStyle(;;;;;;;;;;5 5)", 1112},
    });
}

} // namespace
