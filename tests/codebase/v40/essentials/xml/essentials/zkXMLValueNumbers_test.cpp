/*
 * Checks the evaluations of zkXMLValue that give a single truth value, integer, real or
 * percentage, and the two steps getReal and isNumber. The tables run through expectCases, which
 * takes the evaluate call and the getter as functions and compares the results as doubles,
 * whatever their type. Strict reading wants the whole text to be a number within the range. Silent
 * reading takes the number at the start of the text, falls back to the default when there is none,
 * and moves the result to the nearest bound.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "zkErrorConstants.h"
#include "../../zkMarkupValueTestSupport.h"
#include "zkXMLValue.h"

using namespace zkGRAPH;
using zkMarkupValueTest::Failure;
using zkMarkupValueTest::failureOf;
using zkMarkupValueTest::settings;
using zkMarkupValueTest::valueOf;

namespace {

// One evaluation: either a result or the failure it throws, with every info property.
struct zkNumberCase {
    char const* raw;
    bool silent;
    // A double for each result type: truth values become 1 or 0, and 32-bit integers fit in a
    // double without rounding. It is ignored when errorID is not 0.
    double result;
    long errorID;
    char const* info;
};

// The getter is called just when no failure is expected. It runs outside failureOf, so a throw
// from it would leave the loop instead of being recorded for the row.
void expectCases(zkNumberCase const* cases, std::size_t count,
                 std::function<void(zkXMLValue&)> const& evaluate,
                 std::function<double(zkXMLValue const&)> const& result)
{
    for (std::size_t i = 0; i < count; ++i) {
        zkNumberCase const& c = cases[i];
        SCOPED_TRACE(std::string("'") + c.raw + "'" + (c.silent ? " silent" : " strict"));
        zkXMLValue value = valueOf(c.raw, c.silent);
        Failure const failure = failureOf([&] { evaluate(value); });
        EXPECT_EQ(failure.errorID, c.errorID);
        EXPECT_EQ(failure.info, c.info);
        if (c.errorID == 0) {
            EXPECT_DOUBLE_EQ(result(value), c.result);
        }
    }
}

long const kNumberSyntax = zkErrorConstants::kSyntaxError;
long const kRange = zkErrorConstants::kIndexOutOfRange;

} // namespace

TEST(zkXMLValue, TruthValues)
{
    // Strict reading does not trim a truth value: " true" is refused, and its info has two spaces
    // after the colon, the second from the text itself. The silent default is true, hence the 1
    // for the empty text.
    zkNumberCase const cases[] = {
        {"TRUE", false, 1, 0, ""},
        {"False", false, 0, 0, ""},
        {" true", true, 1, 0, ""},
        {" true", false, 0, kNumberSyntax, "mRawValue:  true\n"},
        {"", true, 1, 0, ""},
        {"", false, 0, kNumberSyntax, "mRawValue: \n"},
        {"yes", false, 0, kNumberSyntax, "mRawValue: yes\n"},
    };
    expectCases(cases, std::size(cases), [](zkXMLValue& v) { v.evaluateBoolValue(true); },
                [](zkXMLValue const& v) { return v.getBoolValue() ? 1.0 : 0.0; });
}

TEST(zkXMLValue, UnsignedIntegers)
{
    // The default is 5 and the range 1 to 10. Strict reading accepts "7.0" because its value is
    // whole; silent reading cuts "7.5" to 7. "x7" does not start with a number and gives 5, while
    // "-3" first becomes 0 and is then raised to 1.
    zkNumberCase const cases[] = {
        {"7", false, 7, 0, ""},
        {"7.0", false, 7, 0, ""},
        {"7.5", false, 0, kNumberSyntax, "mRawValue: 7.5\n"},
        {"", false, 0, kNumberSyntax, "mRawValue: \n"},
        // A negative number is 0 and then meets the range.
        {"-3", false, 0, kRange, "mUIntValue: 0\nmaxValue: 10\nminValue: 1\n"},
        {"12", false, 0, kRange, "mUIntValue: 12\nmaxValue: 10\nminValue: 1\n"},
        {"7.5", true, 7, 0, ""},
        {" 7x", true, 7, 0, ""},
        {"x7", true, 5, 0, ""},
        {"", true, 5, 0, ""},
        {"-3", true, 1, 0, ""},
        {"99999999999", true, 10, 0, ""},
    };
    expectCases(cases, std::size(cases), [](zkXMLValue& v) { v.evaluateUIntValue(5, 1, 10); },
                [](zkXMLValue const& v) { return v.getUIntValue(); });

    // Beyond 32 bits the value stays at the largest one.
    zkXMLValue huge = valueOf("99999999999", true);
    huge.evaluateUIntValue(5, 0, 4294967295u);
    EXPECT_EQ(huge.getUIntValue(), 4294967295u);
}

TEST(zkXMLValue, SignedIntegers)
{
    // The default is 9 and the range -100 to 100. An exponent is allowed: "1e12" is a whole
    // number, is held at 2147483647 and only then meets the range, which is why the info reports
    // that number and the failure is not a syntax error.
    zkNumberCase const cases[] = {
        {"-3", false, -3, 0, ""},
        {"+4", false, 4, 0, ""},
        {"2.5", false, 0, kNumberSyntax, "mRawValue: 2.5\n"},
        {"1e12", false, 0, kRange, "mSIntValue: 2147483647\nmaxValue: 100\nminValue: -100\n"},
        {"-3", true, -3, 0, ""},
        {" 12abc", true, 12, 0, ""},
        {"abc", true, 9, 0, ""},
        {"-1000", true, -100, 0, ""},
    };
    expectCases(cases, std::size(cases), [](zkXMLValue& v) { v.evaluateSIntValue(9, -100, 100); },
                [](zkXMLValue const& v) { return v.getSIntValue(); });
}

TEST(zkXMLValue, Reals)
{
    // The default is 1 and the range 0 to 10. The default is for texts without a leading number,
    // such as "abc"; "12" is readable and goes to the bound 10 instead.
    zkNumberCase const cases[] = {
        {"12", true, 10, 0, ""},
        {"-1", true, 0, 0, ""},
        {"3abc", true, 3, 0, ""},
        {" 2.5", true, 2.5, 0, ""},
        {"abc", true, 1, 0, ""},
        {"12", false, 0, kRange, "mRealValue: 12\nmaxValue: 10\nminValue: 0\n"},
        {"abc", false, 0, kNumberSyntax, "mRawValue: abc\n"},
    };
    expectCases(cases, std::size(cases), [](zkXMLValue& v) { v.evaluateRealValue(1, 0, 10); },
                [](zkXMLValue const& v) { return v.getRealValue(); });

    // Without a range any number stands; crossed bounds give the upper one.
    zkXMLValue value = valueOf("-1e6", false);
    value.evaluateRealValue(1);
    EXPECT_DOUBLE_EQ(value.getRealValue(), -1e6);
    zkXMLValue crossed = valueOf("5", true);
    // The minimum is 8 and the maximum 2, so 5 violates both. The result is the same as raising it
    // to 8 first and then cutting it to 2.
    crossed.evaluateRealValue(1, 8, 2);
    EXPECT_DOUBLE_EQ(crossed.getRealValue(), 2);
}

TEST(zkXMLValue, Percentages)
{
    // Results, range and default are fractions: "25%" and "0.25" both give 0.25, and "150%" is
    // compared as 1.5 with the maximum of 1. The default 0.5 is taken for "%" without being
    // divided by 100.
    zkNumberCase const cases[] = {
        {"25%", false, 0.25, 0, ""},
        {"0.25", false, 0.25, 0, ""},
        // White space around the number is no part of it.
        {"25% ", false, 0.25, 0, ""},
        {" 25%\t", true, 0.25, 0, ""},
        {"150%", true, 1, 0, ""},
        {"150%", false, 0, kRange, "mRealValue: 1.5\nmaxValue: 1\nminValue: 0\n"},
        {"%", true, 0.5, 0, ""},
        {"%", false, 0, kNumberSyntax, "mRawValue: %\n"},
        {"x%", true, 0.5, 0, ""},
    };
    expectCases(cases, std::size(cases), [](zkXMLValue& v) { v.evaluatePercent(0.5, 0, 1); },
                [](zkXMLValue const& v) { return v.getRealValue(); });

    // The empty text takes the default as it is, outside the range too.
    for (bool const silent : {true, false}) {
        zkXMLValue value = valueOf("", silent);
        value.evaluatePercent(5, 0, 1);
        EXPECT_DOUBLE_EQ(value.getRealValue(), 5);
    }
}

TEST(zkXMLValue, NumberSteps)
{
    // The value is const: getReal and isNumber work on the text passed in and store no result. The
    // raw text matters just for the failure's info.
    zkXMLValue const strict = valueOf("whole text", false);
    // Text after the number is ignored even by a strict value; getReal fails just when no number
    // can be read at the start. A caller that must refuse trailing text has to check for it
    // separately, as isNumber does.
    EXPECT_DOUBLE_EQ(strict.getReal(L"2.5 mm", 7), 2.5);
    // The failure names the whole raw text, not the part read.
    Failure const failure = failureOf([&] { strict.getReal(L"mm", 7); });
    EXPECT_EQ(failure.errorID, kNumberSyntax);
    EXPECT_EQ(failure.function, "getReal");
    EXPECT_EQ(failure.info, "mRawValue: whole text\n");
    // A silent value returns the default 7 where the strict one above throws.
    EXPECT_DOUBLE_EQ(valueOf("", true).getReal(L"mm", 7), 7);

    // The whole text must be used up by the number. White space before it is accepted, white space
    // after it is not, so callers have to trim the end first.
    struct Case {
        wchar_t const* text;
        bool isNumber;
    } const cases[] = {{L"12", true},    {L"-1.5e3", true}, {L" 12", true}, {L"12 ", false},
                       {L"12a", false},  {L"", false},      {L"a", false}};
    for (auto const& c : cases)
        EXPECT_EQ(strict.isNumber(c.text), c.isNumber) << std::wstring(c.text).size();
}
