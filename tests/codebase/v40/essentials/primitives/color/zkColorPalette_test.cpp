/*
 * Covers zkColorPalette, which gives out colours by zero-based index from one of two built-in
 * tables or from a list supplied by the caller. The tests read chosen entries as RGBA hex text,
 * step past the end of each kind of palette, and compare and assign whole palettes. An unknown ID
 * or a bad index must raise a zkException that names the palette function concerned, which one
 * shared helper checks.
 */
#include "zkColorPalette.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

using zkGRAPH::zkColor;
using zkGRAPH::zkColorPalette;
using zkGRAPH::zkException;
using zkGRAPH::zkString_v3;

namespace {

// Includes alpha, so an entry with the right colour but the wrong opacity still fails.
std::string hexOf(const zkColor& c) { return c.getAsRGBAHexCode().getStringSTL(); }

// Takes the call as a function object so that constructors and getColor share one check. The
// exception must carry the expected function name, so an error raised deeper down, for instance
// inside zkColor, does not count.
void expectRefused(const std::function<void()>& call, const char* function, const char* what)
{
    try {
        call();
        ADD_FAILURE() << what;
    } catch (const zkException& e) {
        EXPECT_EQ(e.getErrorID(), zkGRAPH::zkErrorConstants::kIndexOutOfRange) << what;
        EXPECT_STREQ(e.getFunctionName(), function) << what;
        EXPECT_STREQ(e.getFileName(), "zkColorPalette") << what;
    }
}

} // namespace

TEST(zkColorPalette, BuiltInColours)
{
    struct Case {
        long palette;
        unsigned long index;
        const char* rgba;
    } const cases[] = {
        {zkColorPalette::kClassic, 0, "#ffffffff"},  {zkColorPalette::kClassic, 1, "#000000ff"},
        {zkColorPalette::kClassic, 12, "#111111ff"}, {zkColorPalette::kClassic, 78, "#777777ff"}, {zkColorPalette::kClassic, 87, "#ffccffff"},
        {zkColorPalette::kWeb, 0, "#000000ff"},      {zkColorPalette::kWeb, 6, "#3300ffff"},
        {zkColorPalette::kWeb, 12, "#660000ff"},     {zkColorPalette::kWeb, 107, "#66ffffff"},
        {zkColorPalette::kWeb, 108, "#99ff00ff"},    {zkColorPalette::kWeb, 114, "#ccffffff"},
        {zkColorPalette::kWeb, 215, "#ff00ffff"},
    };
    // The web rows show that an index is not a plain base-six count: entry 6 is #3300ff, with blue
    // at its highest, while entry 12 is #660000. Entries 87 and 215 are the last of their tables.
    for (const auto& c : cases)
        EXPECT_EQ(hexOf(zkColorPalette(c.palette).getColor(c.index)), c.rgba)
            << c.palette << " " << c.index;
    EXPECT_EQ(zkColorPalette(zkColorPalette::kClassic).getNumOfColors(), 88u);
    EXPECT_EQ(zkColorPalette(zkColorPalette::kWeb).getNumOfColors(), 216u);
}

TEST(zkColorPalette, RefusesUnknownPalettesAndIndicesPastTheEnd)
{
    // kUserDefined is a real ID but is refused here, since an ID alone brings no colours; such a
    // palette is built from a vector.
    for (long id : {long(zkColorPalette::kUserDefined), 0L, 3L})
        expectRefused([id] { zkColorPalette p(id); }, "zkColorPalette", "palette id");
    const zkColorPalette classic(zkColorPalette::kClassic);
    // With 88 colours the last index is 87, so 88 is the first one refused.
    expectRefused([&] { classic.getColor(88); }, "getColor", "classic 88");
    expectRefused([] { zkColorPalette(zkColorPalette::kWeb).getColor(216); }, "getColor", "web");
    // The braces matter: with parentheses this line would declare a function instead of a palette.
    const zkColorPalette empty{std::vector<zkColor>()};
    EXPECT_EQ(empty.getNumOfColors(), 0u);
    EXPECT_TRUE(empty.toString("%1").isEmpty());
    expectRefused([&] { empty.getColor(0); }, "getColor", "empty");
}

TEST(zkColorPalette, UserDefinedColoursAndComparison)
{
    const std::vector<zkColor> colors = {zkColor(zkColor::kRed, 1.0), zkColor(zkColor::kBlue, 0.5)};
    const zkColorPalette user(colors);
    EXPECT_EQ(user.getPaletteID(), zkColorPalette::kUserDefined);
    EXPECT_EQ(user.getNumOfColors(), 2u);
    EXPECT_EQ(hexOf(user.getColor(1)), "#0000dd80");

    // Built-in palettes are equal when their IDs match. User palettes compare their colours, and
    // both a shorter list and the same colours in another order count as different.
    EXPECT_EQ(zkColorPalette(zkColorPalette::kWeb), zkColorPalette(zkColorPalette::kWeb));
    EXPECT_NE(zkColorPalette(zkColorPalette::kClassic), zkColorPalette(zkColorPalette::kWeb));
    EXPECT_EQ(user, zkColorPalette(colors));
    EXPECT_NE(user, zkColorPalette(std::vector<zkColor>{colors[0]}));
    EXPECT_NE(user, zkColorPalette(std::vector<zkColor>{colors[1], colors[0]}));

    // Starts from a built-in palette, so assignment has to replace the ID as well as the colours
    // for the two to be equal.
    zkColorPalette assigned(zkColorPalette::kClassic);
    assigned = user;
    EXPECT_EQ(assigned, user);
}

TEST(zkColorPalette, TextHasOneLinePerColour)
{
    const zkColorPalette user(std::vector<zkColor>{zkColor(1.0, 0.0, 0.0, 1.0),
                                                   zkColor(0.0, 1.0, 0.0, 1.0)});
    const std::string text = user.toString("%1 %2 %3 %4").getStringSTL();
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind("0: ", 0), 0u) << text;
    EXPECT_NE(text.find("\n1: "), std::string::npos) << text;
    // The last line ends with a line break too, so appended text starts on a new line.
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('%'), std::string::npos) << text;

    const std::string dump = user.serialize(zkGRAPH::zkSerialize::kTargetDebug,
                                            zkGRAPH::zkSerialize::kAddVariablesAndConstants, -1,
                                            0, "")
                                 .getStringSTL();
    // mRGBRed belongs to the colours, so finding it shows that a depth of -1 descends into the
    // list entries.
    for (const char* part : {"kClassicColors[]", "mPaletteID", "mUserDefinedColors", "mRGBRed"})
        EXPECT_NE(dump.find(part), std::string::npos) << part << '\n' << dump;
}
