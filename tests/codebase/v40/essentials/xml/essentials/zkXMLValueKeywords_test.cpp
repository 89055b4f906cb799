#include <gtest/gtest.h>

#include "zkSettings.h"
#include "zkXMLValue.h"

using namespace zkGRAPH;

namespace {

zkXMLValue valueOf(char const* raw)
{
    static zkSettings const settings;
    zkXMLValue value(settings);
    value.setRawValue(zkString_v3(raw));
    return value;
}

} // namespace

TEST(zkXMLValue, KeywordsGiveTheirIndexIgnoringCaseAndSpacing)
{
    static char const* const kNames[] = {"left", "center", "right", "head and tail"};
    struct Case {
        char const* raw;
        long index;
    };
    Case const cases[] = {{"left", 0},   {" Center ", 1}, {"RIGHT", 2},
                          {"centre", 7}, {"", 7},         {"head \t and  TAIL", 3}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.raw);
        zkXMLValue value = valueOf(c.raw);
        value.evaluateValueList(4, kNames, 7);
        EXPECT_EQ(value.getSIntValue(), c.index);
        zkXMLValue const copy(value);
        EXPECT_EQ(copy.getSIntValue(), c.index);
    }
}

TEST(zkXMLValue, TruthValuesReadTrueAndFalseElseTheDefault)
{
    struct Case {
        char const* raw;
        bool fallback;
        bool result;
    };
    Case const cases[] = {{"true", false, true},  {"FALSE", true, false}, {"True", false, true},
                          {" true", false, false}, {"yes", true, true},   {"", false, false}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.raw);
        zkXMLValue value = valueOf(c.raw);
        value.evaluateBoolValue(c.fallback);
        EXPECT_EQ(value.getBoolValue(), c.result);
    }
}
