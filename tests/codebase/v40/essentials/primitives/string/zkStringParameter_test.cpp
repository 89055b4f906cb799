/*
 * Tests the replacement of named placeholders by formatted numbers. Calls to add register a name
 * with its value and format, and evaluate then puts the formatted values into a pattern. The
 * formats mark the number with bars: u gives the general form, and f with a digit gives that many
 * decimals.
 */
#include <gtest/gtest.h>

#include "zkStringParameter.h"

using zkGRAPH::zkString_v3;
using zkGRAPH::zkStringParameter;

namespace {

TEST(zkStringParameterTest, EvaluateReplacesEveryOccurrence)
{
    zkStringParameter p;
    p.add(zkString_v3("%1"), 1.5, zkString_v3("|u|"));
    p.add(zkString_v3("%2"), 2, zkString_v3("|u|"));
    struct Case {
        char const* pattern;
        char const* result;
    } const cases[] = {
        {"(%1, %2)", "(1.5, 2)"},
        {"no names", "no names"},
        {"%1%1", "1.51.5"},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(p.evaluate(zkString_v3(c.pattern), 0).getStringSTL(), c.result);
    }
    // Adding a known name again replaces its value: the result is 3, no longer 1.5.
    p.add(zkString_v3("%1"), 3, zkString_v3("|u|"));
    EXPECT_EQ(p.evaluate(zkString_v3("%1"), 0).getStringSTL(), "3");
}

TEST(zkStringParameterTest, NumberFormatsUsedByTheGeometry)
{
    struct Case {
        double value;
        char const* format;
        // Works as a minimum width of the number's text: 2.00 has four characters, so 6 adds two
        // blanks in front, and 3 adds none. Zero means no padding.
        unsigned long maxIntDigits;
        char const* result;
    } const cases[] = {
        {1234567891.0, "|u|", 0, "1.23456789e+09"},
        {0.1, "|u|", 0, "0.1"},
        {2.0, "|f3|", 0, "2.000"},
        {-2.5, "x=|f1| pt", 0, "x=-2.5 pt"},
        {2.0, "|f2|", 6, "  2.00"},
        {2.0, "|f2|", 3, "2.00"},
    };
    for (auto const& c : cases) {
        zkStringParameter p;
        p.add(zkString_v3("%1"), c.value, zkString_v3(c.format));
        EXPECT_EQ(p.evaluate(zkString_v3("%1"), c.maxIntDigits).getStringSTL(), c.result)
            << c.format;
    }
}

// Names are applied in the engine string's order: "%1" before "%10".
TEST(zkStringParameterTest, ShorterNameIsReplacedFirst)
{
    // Added in reverse to show that insertion order doesn't count. %1 is replaced first and turns
    // %10 into 10, so the value 7 never appears.
    zkStringParameter p;
    p.add(zkString_v3("%10"), 7, zkString_v3("|u|"));
    p.add(zkString_v3("%1"), 1, zkString_v3("|u|"));
    EXPECT_EQ(p.evaluate(zkString_v3("%10 %1"), 0).getStringSTL(), "10 1");
}

TEST(zkStringParameterTest, EmptyNameIsIgnoredAndBadFormatsFallBack)
{
    zkStringParameter p;
    // An empty name has no text to look for, so it must leave the pattern alone. The unknown
    // format x9 prints 2.5 just as u would.
    p.add(zkString_v3(""), 5, zkString_v3("|u|"));
    p.add(zkString_v3("%1"), 2.5, zkString_v3("|x9|"));
    EXPECT_EQ(p.evaluate(zkString_v3("a%1b"), 0).getStringSTL(), "a2.5b");
}

TEST(zkStringParameterTest, DumpListsTheParametersInNameOrder)
{
    zkStringParameter p;
    p.add(zkString_v3("%2"), 2, zkString_v3("|f1|"));
    p.add(zkString_v3("%1"), 1.5, zkString_v3("|u|"));
    // With 0 as third argument the dump is empty; the next call passes 1 and gets the entries.
    EXPECT_TRUE(p.serialize(1, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const dump = p.serialize(1, 3, 1, 0, zkString_v3()).getStringSTL();
    std::size_t const first = dump.find("keyID: %1 value: 1.5 format specifier: |u|");
    std::size_t const second = dump.find("keyID: %2 value: 2 format specifier: |f1|");
    EXPECT_NE(first, std::string::npos) << dump;
    EXPECT_NE(second, std::string::npos) << dump;
    EXPECT_LT(first, second);

    zkStringParameter copy;
    copy = p;
    // The assignment carries formats as well as values: 2 with f1 gives 2.0.
    EXPECT_EQ(copy.evaluate(zkString_v3("%1/%2"), 0).getStringSTL(), "1.5/2.0");
}

} // namespace
