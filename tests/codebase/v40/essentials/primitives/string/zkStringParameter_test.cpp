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
    p.add(zkString_v3("%1"), 3, zkString_v3("|u|"));
    EXPECT_EQ(p.evaluate(zkString_v3("%1"), 0).getStringSTL(), "3");
}

TEST(zkStringParameterTest, NumberFormatsUsedByTheGeometry)
{
    struct Case {
        double value;
        char const* format;
        unsigned long maxIntDigits;
        char const* result;
    } const cases[] = {
        {1234567891.0, "|u|", 0, "1.23456789e+09"},
        {0.1, "|u|", 0, "0.1"},
        {2.0, "|f3|", 0, "2.000"},
        {-2.5, "x=|f1| pt", 0, "x=-2.5 pt"},
        {2.0, "|f2|", 3, " 2.00"},
    };
    for (auto const& c : cases) {
        zkStringParameter p;
        p.add(zkString_v3("%1"), c.value, zkString_v3(c.format));
        EXPECT_EQ(p.evaluate(zkString_v3("%1"), c.maxIntDigits).getStringSTL(), c.result)
            << c.format;
    }
}

} // namespace
