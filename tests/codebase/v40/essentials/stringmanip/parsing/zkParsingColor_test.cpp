/*
 * Each row hands the colour parser a text, settings that turn silent fallbacks on or off, and the
 * starting colour kStart, then compares the colour that comes out. Parsing is finished once the
 * constructor returns, so the tests read status, error info and colour straight from a const
 * parser. With strict settings a refused text records a failure and gives kStart back. With silent
 * fallbacks nothing is recorded, and whatever could be read is kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkColor.h"
#include "../../zkMarkupValueTestSupport.h"
#include "zkParsingColor.h"

using namespace zkGRAPH;
using zkMarkupValueTest::sourceSettings;
using zkMarkupValueTest::textOf;

namespace {

// Half-transparent blue: the colour a text that fails leaves, and the alpha that the forms
// without an alpha of their own keep.
zkColor const kStart(0.0, 0.0, 1.0, 0.5);

// Channels run from 0 to 1. The member order matters, because rows and one temporary further down
// are filled by position.
struct zkColorCase {
    char const* text;
    double red, green, blue, alpha;
};

// The tolerance absorbs rounding in values such as 128 / 255.0 but still tells 0.3333 from 1/3,
// which differ by about 3.3e-5. The lighten and darken rows therefore pin the default amount to
// exactly 0.3333.
void expectColor(zkColor const& color, zkColorCase const& c)
{
    EXPECT_NEAR(color.getRGBRed(), c.red, 1e-9);
    EXPECT_NEAR(color.getRGBGreen(), c.green, 1e-9);
    EXPECT_NEAR(color.getRGBBlue(), c.blue, 1e-9);
    EXPECT_NEAR(color.getAlpha(), c.alpha, 1e-9);
}

} // namespace

TEST(zkParsingColor, ReadsNamesHexCodesAndFunctions)
{
    // The argument of gray is the amount of black: gray(25%) gives 1 - 0.25 = 0.75, and an empty
    // one counts as full black, while empty rgb parts count as 0. Hues wrap at a full turn, so 480
    // - 360 = 120 is green. The third argument of blend is the share of the second colour: 0.25
    // leaves 0.75 red and adds 0.25 blue, and without it the share is 0.5.
    zkColorCase const cases[] = {
        {"", 0.0, 0.0, 1.0, 0.5},
        // The engine's own red, at the starting alpha.
        {"red", 1.0, 0.2, 0.0, 0.5},
        {"RED", 1.0, 0.2, 0.0, 0.5},
        {"#F00", 1.0, 0.0, 0.0, 0.5},
        {"#F008", 1.0, 0.0, 0.0, 0x88 / 255.0},
        {"#00ff00", 0.0, 1.0, 0.0, 0.5},
        {"#ff000080", 1.0, 0.0, 0.0, 128 / 255.0},
        {"rgb(100%;50%;0)", 1.0, 0.5, 0.0, 0.5},
        {"RGB(0;0;1)", 0.0, 0.0, 1.0, 0.5},
        {"rgb (0 0.25 1)", 0.0, 0.25, 1.0, 0.5},
        {"rgb(;;)", 0.0, 0.0, 0.0, 0.5},
        {"rgb(0;0;1", 0.0, 0.0, 1.0, 0.5},
        {"gray(0)", 1.0, 1.0, 1.0, 0.5},
        {"gray(1)", 0.0, 0.0, 0.0, 0.5},
        {"gray(25%)", 0.75, 0.75, 0.75, 0.5},
        {"gray()", 0.0, 0.0, 0.0, 0.5},
        {"hsb(120;1;1)", 0.0, 1.0, 0.0, 0.5},
        {"hsb(480;100%;100%)", 0.0, 1.0, 0.0, 0.5},
        // The base colour replaces the whole colour, alpha included.
        {"lighten(#f00)", 1.0, 0.3333, 0.3333, 1.0},
        {"darken(#ffffff;0.25)", 0.75, 0.75, 0.75, 1.0},
        {"darken(#ffffff80;1)", 0.0, 0.0, 0.0, 128 / 255.0},
        {"blend(#f00;#00f)", 0.5, 0.0, 0.5, 1.0},
        {"blend(#f00;#00f;0.25)", 0.75, 0.0, 0.25, 1.0},
    };
    for (zkColorCase const& c : cases) {
        SCOPED_TRACE(c.text);
        zkParsingColor const parser(sourceSettings(false), zkString_v3(c.text), kStart);
        EXPECT_TRUE(parser.isStatusOkay()) << textOf(parser.getErrorInfo());
        expectColor(parser.getColor(), c);
    }
}

TEST(zkParsingColor, NoneAndFourInkColours)
{
    // Unlike the other names, this one drops the starting alpha of 0.5 to 0 and leaves no RGB
    // definition.
    zkParsingColor const none(sourceSettings(false), zkString_v3("None"), kStart);
    EXPECT_FALSE(none.getColor().hasRGBDefinition());
    EXPECT_DOUBLE_EQ(none.getColor().getAlpha(), 0.0);

    // Empty inks count as 1.0, the opposite of empty rgb parts, which count as 0.
    zkParsingColor const cmyk(sourceSettings(false), zkString_v3("cmyk(;;;)"), kStart);
    EXPECT_TRUE(cmyk.getColor().hasCMYKDefinition());
    EXPECT_DOUBLE_EQ(cmyk.getColor().getCMYKCyan(), 1.0);
    EXPECT_DOUBLE_EQ(cmyk.getColor().getCMYKBlack(), 1.0);
    EXPECT_DOUBLE_EQ(cmyk.getColor().getAlpha(), 0.5);
}

// Every refused text records exactly one failure and leaves the starting colour.
TEST(zkParsingColor, RefusedTextsRecordTheirFirstFailure)
{
    struct Case {
        char const* text;
        // The complete error info, one key and value per line, so a second recorded field would
        // fail the comparison as well.
        char const* info;
    } const cases[] = {
        {"redd", "argument: redd\nerrorCode: 3107\n"},
        {"rgb", "argument: rgb\nerrorCode: 3107\n"},
        {" red", "argument:  red\nerrorCode: 3107\n"},
        {"#12345", "argument: #12345\nerrorCode: 3108\n"},
        {"#GG0000", "argument: #GG0000\nerrorCode: 3108\n"},
        {"#", "argument: #\nerrorCode: 3108\n"},
        {"foo(1)", "errorCode: 1010\nfnName: foo\n"},
        {"rgb(255;0;0)", "errorCode: 1120\nvalue: 255\n"},
        {"rgb(1;x;0)", "errorCode: 1140\nvalue: x\n"},
        {"rgb(1;0)", "errorCode: 1100\n"},
        {"rgb(1;0;0;1)", "errorCode: 1101\n"},
        {"blend(red)", "errorCode: 1100\n"},
        {"blend(red;bleu)", "argument: bleu\nerrorCode: 3107\n"},
        {"darken(red;2)", "errorCode: 1120\nvalue: 2\n"},
        // The splitter stops at the inner "(" before any argument is complete.
        {"lighten(rgb(1;0;0))", "errorCode: 1100\n"},
        {"gray(0.5;x(1))", "errorCode: 1000\nvalue: x\n"},
        // No number is read after the base, yet the broken text behind it is refused.
        {"darken(red;x(1))", "errorCode: 1000\nvalue: x\n"},
        // A second call, or any text, behind the closing parenthesis.
        {"rgb(0;0;1)xyz", "errorCode: 1000\nvalue: xyz\n"},
        {"gray(1) gray(0)", "errorCode: 1000\nvalue: gray(0)\n"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        zkParsingColor const parser(sourceSettings(false), zkString_v3(c.text), kStart);
        EXPECT_FALSE(parser.isStatusOkay());
        EXPECT_EQ(textOf(parser.getErrorInfo()), c.info);
        // These are the channels of kStart. A part read before the failure must not leak out: in
        // "rgb(1;x;0)" the red of 1 is already read when x is refused.
        expectColor(parser.getColor(), {c.text, 0.0, 0.0, 1.0, 0.5});
    }
}

TEST(zkParsingColor, SilentFallbacksRecordNothing)
{
    // The second blend colour adds nothing, so half of the red remains: 0.5. For darken the
    // unreadable amount falls back to the default, 1.0 - 0.3333. "rgb(0;0;1)xyz" yields the same
    // values as kStart, so the row with red is the one that shows the call before the stray text
    // is kept.
    zkColorCase const cases[] = {
        {"redd", 0.0, 0.0, 1.0, 0.5},
        {"foo(1)", 0.0, 0.0, 1.0, 0.5},
        {"rgb(255;0;0)", 0.0, 0.0, 1.0, 0.5},
        {"rgb(1;0)", 0.0, 0.0, 1.0, 0.5},
        // An unreadable base counts as black without a definition.
        {"blend(#f00;bleu)", 0.5, 0.0, 0.0, 1.0},
        {"darken(#f00;x(1))", 1.0 - 0.3333, 0.0, 0.0, 1.0},
        {"rgb(0;0;1)xyz", 0.0, 0.0, 1.0, 0.5},
        {"rgb(1;0;0)xyz", 1.0, 0.0, 0.0, 0.5},
    };
    for (zkColorCase const& c : cases) {
        SCOPED_TRACE(c.text);
        zkParsingColor const parser(sourceSettings(true), zkString_v3(c.text), kStart);
        EXPECT_TRUE(parser.isStatusOkay());
        expectColor(parser.getColor(), c);
    }
}
