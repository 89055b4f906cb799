/*
 * Texts with one length per corner are parsed and compared as lists of value and unit. An empty
 * item becomes an automatic length, and an empty text one single automatic length. Strict settings
 * give up the whole list at the first bad item, while silent fallbacks keep the items already
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../zkMarkupValueTestSupport.h"
#include "zkParsingRoundings.h"

using namespace zkGRAPH;
using zkMarkupValueTest::sourceSettings;
using zkMarkupValueTest::textOf;

namespace {

zkLength const kAuto(zkLength::kAutomatic);

zkLength number(double value)
{
    return zkLength(value, zkLength::kUnitNumber);
}

// Takes a fraction, so "10%" is written as percent(0.1).
zkLength percent(double fraction)
{
    return zkLength(fraction, zkLength::kUnitPercent);
}

void expectLengths(std::vector<zkLength> const& read, std::vector<zkLength> const& expected)
{
    // Leaves the helper on a wrong size, before the loop could index past the shorter list.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        // The unit is compared as well, since a number and a percentage may hold the same value.
        EXPECT_EQ(read[i].getUnitID(), expected[i].getUnitID()) << "rounding " << i;
        EXPECT_DOUBLE_EQ(read[i].getLength(), expected[i].getLength()) << "rounding " << i;
    }
}

} // namespace

TEST(zkParsingRoundings, ReadsALengthPerCorner)
{
    // Under fallbacks two kinds of bad item differ: abc keeps its place as an automatic length, so
    // "4;abc" has two items, but x(2) ends the list and "4;x(2)" has one.
    struct Case {
        char const* text;
        bool silent;
        std::vector<zkLength> roundings;
        char const* info;
    } const cases[] = {
        {"", false, {kAuto}, ""},
        {"10%", false, {percent(0.1)}, ""},
        {"3", false, {number(3)}, ""},
        {"4;8;4;8", false, {number(4), number(8), number(4), number(8)}, ""},
        {"4 8", false, {number(4), number(8)}, ""},
        {"4;;8", false, {number(4), kAuto, number(8)}, ""},
        {"4;abc", false, {kAuto}, "errorCode: 1140\nvalue: abc\n"},
        {"4;abc", true, {number(4), kAuto}, ""},
        {"4;x(2)", false, {kAuto}, "errorCode: 1000\nvalue: x\n"},
        {"4;x(2)", true, {number(4)}, ""},
        // The "(" comes before any item is complete: no item, but the text is still refused.
        {"rounding(4)", false, {kAuto}, "errorCode: 1000\nvalue: rounding\n"},
        {"rounding(4)", true, {kAuto}, ""},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.silent ? " silent" : ""));
        zkParsingRoundings const parser(sourceSettings(c.silent), zkString_v3(c.text));
        EXPECT_EQ(textOf(parser.getErrorInfo()), c.info);
        expectLengths(parser.getRoundings(), c.roundings);
    }
}
