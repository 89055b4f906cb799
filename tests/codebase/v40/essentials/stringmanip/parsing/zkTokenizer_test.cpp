/*
 * Checks how a text such as a function call is split into a name and arguments, and how those
 * arguments are read as typed values. One read position moves through the text, shared by the
 * name, argument and token readers. The arguments have to be extracted by asking for their number
 * before the first one is fetched; each getter then consumes one argument. Unusable values give
 * the caller's default and leave a code and the offending text in the error information, while
 * reading past the last argument throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkLength.h"
#include "zkTokenizer.h"

using namespace zkGRAPH;

namespace {

std::vector<std::wstring> argumentsOf(zkTokenizer& t)
{
    std::vector<std::wstring> out;
    // Asking for the number is what extracts the arguments, so it has to come before the first
    // getNextArg.
    unsigned long const n = t.getNumOfArguments();
    for (unsigned long i = 0; i < n; ++i)
        out.push_back(t.getNextArg().getWStringSTL());
    return out;
}

std::string property(zkDictionary const& d, char const* name)
{
    // An absent property reads as "(none)", which keeps it apart from one that is present but
    // empty, as the value recorded for a lone percent sign is.
    return d.hasProperty(zkString_v3(name)) ? d.getProperty(zkString_v3(name)).getStringSTL() : "(none)";
}

struct zkSplitCase {
    std::wstring text;
    // Whether getFunctionName runs before the arguments are extracted. Without it the scan starts
    // at the first character, so "f(1)" fails at its parenthesis.
    bool nameFirst;
    std::wstring name;
    std::vector<std::wstring> arguments;
    bool okay;
};

TEST(zkTokenizer, NamesAndArguments)
{
    // White space and semicolons both separate. White space before a semicolon merges with it, so
    // "1 ;2" gives two arguments, but a space after one closes an empty argument, so "1; 2" gives
    // three. The closing parenthesis ends a last argument even if it is empty, hence two for
    // "f(1;)", while the bare "1;2;" also gives two, with no empty third. For "red" the name scan
    // uses up the text without meeting a parenthesis, which leaves neither name nor arguments.
    zkSplitCase const cases[] = {
        { L"f(1;2;3)", true, L"f", { L"1", L"2", L"3" }, true },
        { L"f(1 2 3)", true, L"f", { L"1", L"2", L"3" }, true },
        { L"f(1 ;2)", true, L"f", { L"1", L"2" }, true },
        { L"f(1; 2)", true, L"f", { L"1", L"", L"2" }, true },
        { L"f(1;;2)", true, L"f", { L"1", L"", L"2" }, true },
        { L"f(1;)", true, L"f", { L"1", L"" }, true },
        { L"f( 1 )", true, L"f", { L"1" }, true },
        { L"f()", true, L"f", { L"" }, true },
        { L"f(1;2", true, L"f", { L"1", L"2" }, true },
        { L"f(1;2) tail", true, L"f", { L"1", L"2" }, true },
        { L"f(1/2)", true, L"f", {}, false },
        { L"RGB (100%;50%;0%)", true, L"rgb", { L"100%", L"50%", L"0%" }, true },
        { L"#FF0000", true, L"", { L"#ff0000" }, true },
        { L"red", true, L"", {}, true },
        { L"rg b(1)", true, L"", {}, false }, // arguments start at the "b" and fail at "("
        { L"(1;2)", true, L"", { L"1", L"2" }, true },
        { L"", true, L"", {}, true },
        { L"Bold Italic", false, L"", { L"bold", L"italic" }, true },
        { L"1;2;", false, L"", { L"1", L"2" }, true },
        { L"f(1)", false, L"", {}, false },
        { L"a\u00E9b", false, L"", {}, false },
    };
    for (zkSplitCase const& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        zkTokenizer t{ zkString_v3(c.text) };
        if (c.nameFirst) {
            EXPECT_EQ(t.getFunctionName().getWStringSTL(), c.name);
        }
        EXPECT_EQ(argumentsOf(t), c.arguments);
        EXPECT_EQ(t.isStatusOkay(), c.okay);
        // Names and arguments come out in lower case, but the source text keeps its original
        // spelling.
        EXPECT_EQ(t.getSource().getWStringSTL(), c.text);
    }
}

TEST(zkTokenizer, SyntaxErrorRecordsTheArgumentSoFar)
{
    zkTokenizer t{ zkString_v3(L"f(1/2)") };
    t.getFunctionName();
    // The slash is not accepted in an argument, so extraction stops with none stored. The "1"
    // collected up to that point survives in the error information alone.
    EXPECT_EQ(t.getNumOfArguments(), 0UL);
    EXPECT_EQ(property(t.getErrorInfo(), "errorCode"), "1000");
    EXPECT_EQ(property(t.getErrorInfo(), "value"), "1");
}

TEST(zkTokenizer, TypedArguments)
{
    // The getters below consume these fourteen arguments from left to right, so the calls have to
    // stay in the order of this text.
    zkTokenizer t{ zkString_v3(L"f(50%;50;%;25%;12;12px;-3;+3;3.0;1e3;.5;5.;;x)") };
    t.getFunctionName();
    ASSERT_EQ(t.getNumOfArguments(), 14UL);
    // The percent sign divides by 100, giving 0.5 for "50%"; a plain 50 is taken as it stands.
    EXPECT_DOUBLE_EQ(t.getNextArgAsPercent(9), 0.5);
    EXPECT_DOUBLE_EQ(t.getNextArgAsPercent(9), 50);
    EXPECT_TRUE(t.isStatusOkay());
    EXPECT_DOUBLE_EQ(t.getNextArgAsPercent(9), 9); // a lone "%"
    EXPECT_EQ(property(t.getErrorInfo(), "errorCode"), "1140");
    EXPECT_EQ(property(t.getErrorInfo(), "value"), "");
    zkLength const fallback(7.0, zkLength::kUnitNumber);
    zkLength const percent = t.getNextArgAsLength(fallback);
    // A percentage becomes a length holding the fraction, 0.25 for "25%", with the percent unit
    // set.
    EXPECT_TRUE(percent.isUnitPercent());
    EXPECT_DOUBLE_EQ(percent.getLength(), 0.25);
    zkLength const number = t.getNextArgAsLength(fallback);
    EXPECT_FALSE(number.isUnitPercent());
    EXPECT_DOUBLE_EQ(number.getLength(), 12);
    EXPECT_DOUBLE_EQ(t.getNextArgAsLength(fallback).getLength(), 7); // 12px: no unit names
    EXPECT_EQ(property(t.getErrorInfo(), "value"), "12px");
    EXPECT_EQ(t.getNextArgAsSInt(0), -3);
    EXPECT_EQ(t.getNextArgAsSInt(0), 3);
    // The unsigned reader goes by syntax, not by value: "3.0" has a decimal point and is refused,
    // so the default 4 is returned.
    EXPECT_EQ(t.getNextArgAsUInt(4), 4UL); // 3.0
    EXPECT_EQ(property(t.getErrorInfo(), "value"), "3.0");
    EXPECT_DOUBLE_EQ(t.getNextArgAsReal(0), 1000);
    EXPECT_DOUBLE_EQ(t.getNextArgAsReal(0), 0.5);
    EXPECT_DOUBLE_EQ(t.getNextArgAsReal(0), 5);
    EXPECT_DOUBLE_EQ(t.getNextArgAsReal(8), 8); // empty
    EXPECT_DOUBLE_EQ(t.getNextArgAsReal(8), 8); // x
    EXPECT_EQ(property(t.getErrorInfo(), "value"), "x");
}

TEST(zkTokenizer, EmptyArgumentGivesTheDefaultSilently)
{
    zkTokenizer t{ zkString_v3(L"f()") };
    t.getFunctionName();
    ASSERT_EQ(t.getNumOfArguments(), 1UL);
    EXPECT_EQ(t.getNextArgAsUInt(6), 6UL);
    EXPECT_TRUE(t.isStatusOkay());
}

TEST(zkTokenizer, RangedArgumentsAreClampedAndRecorded)
{
    struct zkRangeCase {
        std::wstring text;
        unsigned long result;
        std::string errorCode;
        std::string value;
    };
    // The calls below use default 5 and range 10 to 20. A value outside goes to the nearer bound,
    // and the recorded value is the one before clamping: 30 gives 20 and records "30". For "-3"
    // the syntax is refused first, the default 5 takes its place and is raised to 10, and the
    // range error is the one that remains recorded.
    zkRangeCase const cases[] = {
        { L"f(3)", 10, "1120", "3" },
        { L"f(30)", 20, "1120", "30" },
        { L"f()", 10, "1120", "5" }, // the default is clamped too
        { L"f(15)", 15, "(none)", "(none)" },
        { L"f(-3)", 10, "1120", "5" }, // a value error, then the default clamped
    };
    for (zkRangeCase const& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        zkTokenizer t{ zkString_v3(c.text) };
        t.getFunctionName();
        ASSERT_EQ(t.getNumOfArguments(), 1UL);
        EXPECT_EQ(t.getNextArgAsUInt(5, 10, 20), c.result);
        EXPECT_EQ(property(t.getErrorInfo(), "errorCode"), c.errorCode);
        EXPECT_EQ(property(t.getErrorInfo(), "value"), c.value);
    }

    // The range applies to the converted number, so "150%" is checked and recorded as 1.5 before
    // it is clamped to 1. No function name is needed here, since spaces separate the arguments.
    zkTokenizer others{ zkString_v3(L"-7 2.5 150%") };
    others.getNumOfArguments();
    EXPECT_EQ(others.getNextArgAsSInt(0, -5, 5), -5);
    EXPECT_EQ(property(others.getErrorInfo(), "value"), "-7");
    EXPECT_DOUBLE_EQ(others.getNextArgAsReal(0, 0, 1), 1);
    EXPECT_EQ(property(others.getErrorInfo(), "value"), "2.5");
    EXPECT_DOUBLE_EQ(others.getNextArgAsPercent(0, 0, 1), 1);
    EXPECT_EQ(property(others.getErrorInfo(), "value"), "1.5");
}

TEST(zkTokenizer, ReadingPastTheLastArgumentThrows)
{
    zkTokenizer t{ zkString_v3(L"1 2") };
    ASSERT_EQ(t.getNumOfArguments(), 2UL);
    t.getNextArg();
    t.getNextArg();
    try {
        t.getNextArg();
        FAIL() << "no exception";
    } catch (zkException const& e) {
        EXPECT_EQ(e.getErrorID(), zkErrorConstants::kIndexOutOfRange);
        EXPECT_STREQ(e.getFunctionName(), "getNextArg");
    }
    zkTokenizer r{ zkString_v3(L"1 2") };
    r.getNumOfArguments();
    r.getNextArgAsReal(0);
    r.getNextArgAsReal(0);
    try {
        // The overload with a range reports the same function name as the one without.
        r.getNextArgAsReal(0, 0, 1);
        FAIL() << "no exception";
    } catch (zkException const& e) {
        EXPECT_EQ(e.getErrorID(), zkErrorConstants::kIndexOutOfRange);
        EXPECT_STREQ(e.getFunctionName(), "getNextArgAsReal");
    }
    // Running out of arguments is reported by the exception alone; the status concerns the text
    // and stays okay.
    EXPECT_TRUE(r.isStatusOkay());
    zkTokenizer none{ zkString_v3(L"1") };
    // The text does hold an argument, but extraction has not run, so the first read is already
    // past the end.
    EXPECT_THROW(none.getNextArgAsUInt(0), zkException); // arguments not extracted yet
}

TEST(zkTokenizer, SyntaxTests)
{
    // A real needs a digit on at least one side of the point, and an exponent needs digits of its
    // own without a point. The failure message shows the length, since a wide string has no
    // readable output on a narrow stream.
    for (wchar_t const* good : { L"-.5", L"5.", L"1e5", L"+1.5E-3", L".5e2", L"0" })
        EXPECT_TRUE(zkTokenizer::isValidSyntaxReal(good)) << std::wstring(good).size();
    for (wchar_t const* bad : { L".", L"e5", L"1e", L"1e+", L"5-", L"1.2.3", L"--5", L"1e5.0", L"", L" 1", L"1e5e5" })
        EXPECT_FALSE(zkTokenizer::isValidSyntaxReal(bad)) << std::wstring(bad).size();
    // A plus sign is allowed even for the unsigned form, but a sign without digits is no number.
    EXPECT_TRUE(zkTokenizer::isValidSyntaxUInt(L"+12"));
    EXPECT_FALSE(zkTokenizer::isValidSyntaxUInt(L"-12"));
    EXPECT_FALSE(zkTokenizer::isValidSyntaxUInt(L"+"));
    EXPECT_TRUE(zkTokenizer::isValidSyntaxSInt(L"-12"));
    EXPECT_FALSE(zkTokenizer::isValidSyntaxSInt(L"1.0"));
    EXPECT_FALSE(zkTokenizer::isValidSyntaxSInt(L""));
}

TEST(zkTokenizer, TokensShareTheReadPosition)
{
    // Tokens are trimmed and A to Z become lower case, while the accented capital stays as it is.
    // The comma ends "a", the first semicolon ends the next token, and the second one yields an
    // empty token. The white space reader skips the blank before "Rest(1)", and at the end of the
    // text the result is empty.
    zkTokenizer t{ zkString_v3(L" A,B \u00C9 ;; Rest(1)") };
    EXPECT_EQ(t.getNextTokenWithUniqueDelimiter(','), L"a");
    EXPECT_EQ(t.getNextTokenWithMultipleDelimiters(L";"), L"b \u00C9");
    EXPECT_EQ(t.getNextTokenWithMultipleDelimiters(L";"), L"");
    EXPECT_EQ(t.getNextTokenWithWhiteSpaceDelimiters(), L"rest(1)");
    EXPECT_EQ(t.getNextTokenWithWhiteSpaceDelimiters(), L"");
    zkTokenizer u{ zkString_v3(L"x y(2)") };
    EXPECT_EQ(u.getNextTokenWithWhiteSpaceDelimiters(), L"x");
    // The name reader goes on where the token reader stopped, after "x ", and so finds y.
    EXPECT_EQ(u.getFunctionName().getWStringSTL(), L"y");
    EXPECT_EQ(argumentsOf(u), (std::vector<std::wstring>{ L"2" }));
}

TEST(zkTokenizer, ClassesTrimAndDump)
{
    zkTokenizer t{ zkString_v3(L"f(1)") };
    EXPECT_EQ(t.trim(L" \t a b \n"), L"a b");
    EXPECT_EQ(t.trim(L"   "), L"");
    // Spaces, tabs and line feeds are trimmed, but a form feed is kept.
    EXPECT_EQ(t.trim(L"\fa\f"), L"\fa\f");
    EXPECT_TRUE(t.isValidFunctionChar(L'_'));
    EXPECT_FALSE(t.isValidFunctionChar(L'-'));
    EXPECT_TRUE(t.isValidArgumentChar(L'%'));
    EXPECT_FALSE(t.isValidArgumentChar(L'\u00E9'));
    // The conversion reads the leading number and ignores what follows; without a leading number
    // it gives 0.
    EXPECT_DOUBLE_EQ(t.toReal("2.5x"), 2.5);
    EXPECT_DOUBLE_EQ(t.toReal("x"), 0.0);
    t.getFunctionName();
    t.getNumOfArguments();
    EXPECT_TRUE(t.serialize(1, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const dump = t.serialize(1, 3, 1, 0, zkString_v3()).getStringSTL();
    for (char const* name : { "kFunctionOpenChar", "mSourceAsWString", "mDoExtractArguments", "mErrorInfo", "mArguments[]" })
        EXPECT_NE(dump.find(name), std::string::npos) << name << "\n" << dump;
}

} // namespace
