/*
 * A script reader is run over short scripts, and what it reports is compared with tables of
 * expected statements, lines and errors. Each getNextFunction call moves to the next statement and
 * leaves its name, line and raw arguments in the reader until the script ends and it returns
 * false. Failures arrive as zkExceptionInput, which failureOf turns into plain values. The
 * evaluate calls work on the arguments of the current statement, so a statement has to be read
 * before them. A reader keeps its place in the script, hence a fresh one for each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkExceptionInput.h"
#include "zkParsingFNCScript.h"
#include "zkSettings_OLD.h"

namespace zkGRAPH {

// Reads the reader's state for the tests.
struct zkParsingFNCScriptProbe {
    static std::wstring const& name(zkParsingFNCScript const& r) { return r.mFunctionName; }
    static int32_t line(zkParsingFNCScript const& r) { return r.mLineNumber; }
    // Returned without const so that a test can replace the arguments, and likewise clear the
    // positions below, without having to find a script that leads to that state.
    static std::vector<std::wstring>& arguments(zkParsingFNCScript& r) { return r.mArguments; }
    static std::vector<int32_t>& positions(zkParsingFNCScript& r) { return r.mCharPositions; }
};

} // namespace zkGRAPH

using namespace zkGRAPH;
using Probe = zkParsingFNCScriptProbe;

namespace {

// An id of 0 means that nothing was thrown, which the evaluation table uses as its sign of
// success.
struct zkFailure {
    long id = 0;
    long line = 0;
    std::string function;
};

// Only zkExceptionInput is turned into a value. An exception of another type passes through and
// fails the test in the framework.
zkFailure failureOf(std::function<void()> const& call)
{
    zkFailure f;
    try {
        call();
    } catch (zkExceptionInput const& e) {
        f.id = e.getErrorID();
        f.line = e.getLineNumber();
        // This is the C++ method that threw, such as "skipComment", not the name of the script
        // statement. The copy outlives the exception.
        f.function = e.getFunctionName();
    }
    return f;
}

// The names of the statements read and the line of each.
std::vector<std::pair<std::wstring, int32_t>> statementsOf(zkParsingFNCScript& reader)
{
    std::vector<std::pair<std::wstring, int32_t>> out;
    // Name and line have to be taken before the next call, which moves the reader on to another
    // statement.
    while (reader.getNextFunction())
        out.emplace_back(Probe::name(reader), Probe::line(reader));
    return out;
}

// Shared by the tests as a constant with static lifetime, so it outlives the readers built on it.
zkSettings_OLD const kSettings;

TEST(zkParsingFNCScript, GoodScripts)
{
    using Statements = std::vector<std::pair<std::wstring, int32_t>>;
    struct zkScriptCase {
        char const* name;
        std::wstring script;
        Statements statements;
    };
    zkScriptCase const cases[] = {
        { "empty", L"", {} },
        { "blanks and comments only", L"  // note\r /* a\nb */ \t", {} },
        { "one statement", L"OpenDrawing(300;200)", { { L"OpenDrawing", 1 } } },
        { "CR LF is one line", L"A()\r\nB()", { { L"A", 1 }, { L"B", 2 } } },
        { "LF and vertical tab separate lines", L"A()\nB()\vC()", { { L"A", 1 }, { L"B", 2 }, { L"C", 3 } } },
        { "name then line then parenthesis", L"Bar\r()", { { L"Bar", 2 } } },
        { "line comment before the parenthesis", L"BarChart // note\r()", { { L"BarChart", 2 } } },
        { "block comment inside the name stays out", L"Bar/* x */()", { { L"Bar", 1 } } },
        { "digits first", L"3D()", { { L"3D", 1 } } },
        { "comment in arguments", L"A(1 /* ) */ 2) B()", { { L"A", 1 }, { L"B", 1 } } },
    };
    for (zkScriptCase const& c : cases) {
        SCOPED_TRACE(c.name);
        zkParsingFNCScript reader(kSettings, c.script);
        EXPECT_EQ(statementsOf(reader), c.statements);
        // Asking again after the end must keep returning false instead of starting over or
        // throwing.
        EXPECT_FALSE(reader.getNextFunction());
        // Reading statements does not fill the token record. It stays empty until an evaluate call
        // adds to it.
        EXPECT_EQ(reader.getTokenFunction().getFnIndex(), 0);
        EXPECT_TRUE(reader.getTokenFunction().getArguments().empty());
    }
}

TEST(zkParsingFNCScript, BadScripts)
{
    struct zkBadCase {
        char const* name;
        std::wstring script;
        long id;
        long line;
        char const* function;
    };
    // One line break between name and parenthesis is accepted in the good scripts, but a second
    // one is refused here. Comments are looked for without regard to quotes, so the slash in "a/b"
    // fails in skipComment. In the same way the quoted parenthesis of A(")") ends the arguments,
    // and the rest, a quote and a parenthesis, is then refused as a name.
    zkBadCase const cases[] = {
        { "blank inside the name", L"Open Drawing()", 1000, 1, "extractFunctionName" },
        { "blank then line", L"Open \r()", 1000, 1, "extractFunctionName" },
        { "two lines after the name", L"\rOpen\r\r()", 1000, 2, "extractFunctionName" },
        { "no name", L"()", 1000, 1, "extractFunctionName" },
        { "bad name character", L"Bar-Chart()", 1000, 1, "extractFunctionName" },
        { "no parenthesis", L"BarChart", 1000, 2, "extractFunctionName" }, // past the closing line separator
        { "no closing parenthesis", L"BarChart(1;2", 1130, 2, "extractArguments" },
        { "open block comment", L"A() /* never closed", 1001, 1, "skipComment" },
        { "slash alone", L"a/b()", 1000, 1, "skipComment" },
        { "slash in quotes", L"A(\"a/b\")", 1000, 1, "skipComment" },
        { "quote after the statement", L"A(\")\")", 1000, 1, "extractFunctionName" },
        { "error on a later line", L"A()\r\nB(\r\n/x", 1000, 3, "skipComment" },
    };
    for (zkBadCase const& c : cases) {
        SCOPED_TRACE(c.name);
        zkParsingFNCScript reader(kSettings, c.script);
        // The loop passes over good statements such as the A() before B( and ends with the call
        // that throws. Were nothing thrown, the id would stay 0 and match no row.
        zkFailure const f = failureOf([&] { while (reader.getNextFunction()) {} });
        EXPECT_EQ(f.id, c.id);
        EXPECT_EQ(f.line, c.line);
        EXPECT_EQ(f.function, c.function);
    }
}

TEST(zkParsingFNCScript, Strings)
{
    struct zkStringCase {
        std::wstring script;
        std::wstring text;
    };
    zkStringCase const cases[] = {
        { L"\"a\"\"b\"", L"\"a\"b\"" },
        { L"\u201Ex\u201C", L"\"x\"" },
        { L"\u201Cx\u201D", L"\"x\"" },
        { L"\u201Cx\u201C", L"\"x\"" },
        { L"\u2018it\u2019\u2019s\u2019", L"\"it\u2019s\"" },
        { L"\u2018it\u2019s\u2019", L"\"it\"" },
        { L"\"a\\\"b\"", L"\"a\"b\"" },   // backslash: the next character as it stands
        { L"\"a\\\\b\"", L"\"a\\b\"" },
        { L"\"a\rb\"", L"\"a\rb\"" },
    };
    for (zkStringCase const& c : cases) {
        zkParsingFNCScript reader(kSettings, c.script);
        // This check has to come before extractString, because the opening quote decides which
        // characters may close the string.
        ASSERT_TRUE(reader.isStringOpenSpecifier(c.script[0]));
        EXPECT_EQ(reader.extractString(), c.text);
        // The line break inside the last text does not raise the line count here.
        EXPECT_EQ(Probe::line(reader), 1);
    }
    // The second text ends right after its backslash, so there is no next character to take over.
    for (std::wstring const unclosed : { L"\"abc", L"\"abc\\" }) {
        zkParsingFNCScript reader(kSettings, unclosed);
        // Called for its effect on the reader. The answer is already covered by the cases above.
        reader.isStringOpenSpecifier(unclosed[0]);
        EXPECT_EQ(failureOf([&] { reader.extractString(); }).id, zkErrorConstants::kInvalidString);
    }
    zkParsingFNCScript reader(kSettings, L"");
    EXPECT_FALSE(reader.isStringOpenSpecifier(L'x'));
    EXPECT_FALSE(reader.isStringCloseSpecifier(L'"'));
    EXPECT_FALSE(reader.isStringOpenSpecifier(L'\u2019'));
}

TEST(zkParsingFNCScript, EvaluatingStrings)
{
    struct zkEvaluateCase {
        std::wstring text;
        long id;
        std::size_t arguments;
    };
    // The unquoted abc is the quiet case: no exception, but no argument in the record either.
    // Empty text and an empty pair of quotes both add one argument.
    zkEvaluateCase const cases[] = {
        { L"", 0, 1 }, { L"\"\"", 0, 1 }, { L"\"abc\"", zkErrorConstants::kStringTooLong, 0 },
        { L"abc", 0, 0 }, { L"12", zkErrorConstants::kInvalidString, 0 },
    };
    for (zkEvaluateCase const& c : cases) {
        zkParsingFNCScript reader(kSettings, L"A()");
        ASSERT_TRUE(reader.getNextFunction());
        // Puts the text in place directly, so it reaches evaluateString exactly as written,
        // without the script reading in between.
        Probe::arguments(reader) = { c.text };
        EXPECT_EQ(failureOf([&] { reader.evaluateString(); }).id, c.id);
        zkTokenFunction const& record = reader.getTokenFunction();
        ASSERT_EQ(record.getArguments().size(), c.arguments);
        // For the empty text just the number of arguments is checked, not what the argument holds.
        if (c.arguments == 1 && !c.text.empty()) {
            EXPECT_EQ(record.getNthArgument(0).getNthString(0), L"");
        }
        // The argument put in above is still there, and for this statement one is already too
        // many, whatever evaluateString did before.
        EXPECT_EQ(failureOf([&] { reader.evaluateArguments(); }).id, zkErrorConstants::kTooManyArguments);
    }
}

TEST(zkParsingFNCScript, TwentyFourHours)
{
    zkParsingFNCScript const reader(kSettings, L"");
    // The hour 24 passes when the parts after it are zeros. Seconds, a fraction and a trailing
    // colon are optional.
    for (wchar_t const* yes : { L"24:0", L"24:00", L"24:00:00", L"24:00:00.000", L"24:00:" })
        EXPECT_TRUE(reader.is24HourDataItem(yes)) << std::wstring(yes).size();
    // Refused are a digit other than zero, a trailing blank, an empty part between colons, a point
    // before the last part or without a digit ahead of it, another hour, and the hour alone.
    for (wchar_t const* no : { L"24:01", L"24:00 ", L"24:00::00", L"24:00.0:0", L"24:00:.0", L"23:00", L"24" })
        EXPECT_FALSE(reader.is24HourDataItem(no)) << std::wstring(no).size();
}

TEST(zkParsingFNCScript, ArgumentPositions)
{
    zkParsingFNCScript reader(kSettings, L"ABCD(a   )");
    ASSERT_TRUE(reader.getNextFunction());
    // Offsets count from 0: the parenthesis of "ABCD(" is at 4, a at 5, the blanks at 6 to 8 and
    // the closing parenthesis at 9.
    EXPECT_EQ(Probe::positions(reader), (std::vector<int32_t>{ 5, 5, 9, 9 }));
    EXPECT_EQ(reader.getCharPositionFrom(1, false), 9);
    EXPECT_EQ(reader.getCharPositionFrom(1, true), 5);
    EXPECT_EQ(reader.getCharPositionFrom(2, false), 9);
    EXPECT_EQ(reader.getCharPositionFrom(0, false), 5);
    // An end lies one before a recorded position: 5 - 1 = 4 for index 0 and 9 - 1 = 8 for index 1.
    // Index 2 yields the last position, 9, unreduced.
    EXPECT_EQ(reader.getCharPositionTo(0, false), 4);
    EXPECT_EQ(reader.getCharPositionTo(1, false), 8);
    EXPECT_EQ(reader.getCharPositionTo(2, false), 9);
    // Without recorded positions both methods answer 0 instead of reading from the empty list.
    Probe::positions(reader).clear();
    EXPECT_EQ(reader.getCharPositionFrom(1, false), 0);
    EXPECT_EQ(reader.getCharPositionTo(1, false), 0);
}

TEST(zkParsingFNCScript, ThrowExceptionCarriesTheStatement)
{
    zkParsingFNCScript reader(kSettings, L"\rName()");
    ASSERT_TRUE(reader.getNextFunction());
    try {
        reader.throwException(zkErrorConstants::kValueError);
        FAIL() << "no exception";
    } catch (zkExceptionInput const& e) {
        EXPECT_EQ(e.getErrorID(), zkErrorConstants::kValueError);
        EXPECT_EQ(e.getLineNumber(), 2);
        // Two names travel in the exception: getFnName holds the statement from the script,
        // getFunctionName the C++ method that threw.
        EXPECT_EQ(e.getFnName().getWStringSTL(), L"Name");
        EXPECT_STREQ(e.getFunctionName(), "throwException");
    }
    EXPECT_TRUE(reader.serialize(1, 3, 1, 0, zkString_v3()).isEmpty());
}

} // namespace
