/*
 * Exercises zkColor through its predefined names, its hex codes and its text output. Names map to
 * indices, indices to components, and components to hex text, and several tests follow that path
 * forwards and back again. A colour can hold an RGB definition, a CMYK definition, both or
 * neither, and the tests check which are present, because output depends on it and can even add
 * one. An index outside the table is reported by a zkException, whereas malformed hex text quietly
 * gives a colour.
 */
#include "zkColor.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using zkGRAPH::zkColor;
using zkGRAPH::zkException;
using zkGRAPH::zkString_v3;

namespace {

// Alphas such as 136.0 / 255.0 have no exact binary form, so fractions are compared within this
// margin.
constexpr double kTolerance = 1e-12;

// Compares the colour parts as whole numbers from 0 to 255 but alpha as a fraction. The label
// names the table row in a failure, since the helper's own line number would not.
void expectRGBA255(zkColor const& c, unsigned long r, unsigned long g, unsigned long b,
                   double alpha, std::string const& what)
{
    EXPECT_EQ(c.getRGBRed255(), r) << what;
    EXPECT_EQ(c.getRGBGreen255(), g) << what;
    EXPECT_EQ(c.getRGBBlue255(), b) << what;
    EXPECT_NEAR(c.getAlpha(), alpha, kTolerance) << what;
}

} // namespace

TEST(zkColorNames, TableIsSortedSoHalvingFindsEveryName)
{
    // The comparison is strict, so a duplicate name fails as well as a misplaced one. It starts
    // with entries 1 and 2 because entry 0, the name for no colour, stands outside the sorted run.
    for (unsigned long i = 2; i <= zkColor::kNumOfPredefinedColors; ++i)
        EXPECT_LT(std::strcmp(zkColor::kColorNames[i - 1], zkColor::kColorNames[i]), 0) << i;
    for (long i = 0; i <= static_cast<long>(zkColor::kNumOfPredefinedColors); ++i) {
        // The round trip does include entry 0, and repeating it in upper case shows that lookup
        // ignores case.
        const zkString_v3 name = zkColor::getName(i);
        EXPECT_EQ(zkColor::getIndex(name), i) << name.getStringSTL();
        EXPECT_EQ(zkColor::getIndex(name.getUpperCase()), i) << name.getStringSTL();
    }
}

TEST(zkColorNames, LookupOfNames)
{
    struct Case {
        char const* name;
        long index;
    } const cases[] = {
        {"AliceBlue", zkColor::kAliceBlue},
        {"NONE", zkColor::kNone},
        {"yellowgreen", zkColor::kYellowGreen},
        {"lightgoldenrodyellow", zkColor::kLightGoldenrodYellow},
        {"grey", zkColor::kUnknown},
        {"", zkColor::kUnknown},
        {" red", zkColor::kUnknown},
        {"red ", zkColor::kUnknown},
        {"re", zkColor::kUnknown},
        {"redd", zkColor::kUnknown},
        {"zzz", zkColor::kUnknown},
        {"a", zkColor::kUnknown},
    };
    // Lookup needs the whole name: blanks are not trimmed, and neither the prefix "re" nor the
    // longer "redd" finds red. The texts "a" and "zzz" sort before the first and after the last
    // name, which tests both ends of the search.
    for (auto const& c : cases)
        EXPECT_EQ(zkColor::getIndex(c.name), c.index) << '"' << c.name << '"';
}

TEST(zkColorNames, TableValuesAreThisTablesOwn)
{
    struct Case {
        long index;
        unsigned long r, g, b;
    } const cases[] = {
        {zkColor::kBlue, 0, 0, 221},
        {zkColor::kRed, 255, 51, 0},
        {zkColor::kGray, 136, 136, 136},
        {zkColor::kDarkGray, 102, 102, 102},
        {zkColor::kWhite, 255, 255, 255},
        {zkColor::kYellowGreen, 154, 205, 50},
    };
    // Several values differ from the CSS colours of the same name: blue is 0, 0, 221 instead of 0,
    // 0, 255, and red is 255, 51, 0. Replacing the table with the CSS values would break these
    // rows.
    for (auto const& c : cases)
        expectRGBA255(zkColor(c.index, zkColor::kOpaque), c.r, c.g, c.b, 1.0,
                      zkColor::getName(c.index).getStringSTL());
    // These numbers are positions in the sorted table, so inserting a name ahead of one of them
    // shifts it.
    EXPECT_EQ(zkColor::cBlack(), 8);
    EXPECT_EQ(zkColor::cWhite(), 141);
    EXPECT_EQ(zkColor::getName(zkColor::cBlack()), "black");
    EXPECT_EQ(zkColor::getName(zkColor::cWhite()), "white");
}

TEST(zkColorNames, IndexOutsideTheTableThrowsAndKeepsTheColour)
{
    // -1 and 145 lie directly outside the valid range of 0 to 144, so an off-by-one in either
    // bound is caught.
    for (long index : {-1L, 145L, 100000L}) {
        try {
            zkColor::getName(index);
            // Reached only if getName did not throw.
            ADD_FAILURE() << index;
        } catch (zkException const& e) {
            EXPECT_EQ(e.getErrorID(), zkGRAPH::zkErrorConstants::kIndexOutOfRange);
            EXPECT_STREQ(e.getFunctionName(), "getName");
            EXPECT_STREQ(e.getFileName(), "zkColor");
        }
        // Starts with an alpha other than the 1.0 passed to setRGBColor. Finding 0.5 afterwards
        // shows that the index is checked before any member changes.
        zkColor c(0.25, 0.5, 0.75, 0.5);
        try {
            c.setRGBColor(index, 1.0);
            ADD_FAILURE() << index;
        } catch (zkException const& e) {
            EXPECT_STREQ(e.getFunctionName(), "setRGBColor");
        }
        EXPECT_TRUE(c.hasRGBDefinition());
        EXPECT_NEAR(c.getRGBGreen(), 0.5, kTolerance);
        EXPECT_NEAR(c.getAlpha(), 0.5, kTolerance);
        EXPECT_THROW(zkColor(index, 1.0), zkException);
    }
}

TEST(zkColorNames, IndexConstructor)
{
    const zkColor red(zkColor::kRed, zkColor::kOpaque);
    EXPECT_TRUE(red.hasRGBDefinition());
    EXPECT_FALSE(red.hasCMYKDefinition());
    EXPECT_NEAR(red.getRGBRed(), 1.0, kTolerance);
    // The table holds 51 for the green of red, and 51 / 255 is 0.2.
    EXPECT_NEAR(red.getRGBGreen(), 0.2, kTolerance);
    EXPECT_NEAR(red.getRGBBlue(), 0.0, kTolerance);

    const zkColor none(zkColor::kNone, 1.0);
    EXPECT_FALSE(none.hasColor());
    EXPECT_FALSE(none.hasRGBDefinition());
    // The requested alpha of 1.0 is dropped, because an undefined colour has alpha 0.
    EXPECT_NEAR(none.getAlpha(), 0.0, kTolerance);

    // The alpha is kept as given; only the codes clamp it.
    const zkColor blue(zkColor::kBlue, 1.5);
    EXPECT_NEAR(blue.getAlpha(), 1.5, kTolerance);
    EXPECT_EQ(blue.getAsRGBAHexCode(), "#0000ddff");

    zkColor chained;
    // index returns the object itself, so calls can be chained.
    EXPECT_EQ(&chained.index(zkColor::kTeal, 0.5), &chained);
    expectRGBA255(chained, 0, 128, 128, 0.5, "teal");
}

TEST(zkColorNames, HexInput)
{
    struct Case {
        char const* text;
        unsigned long r, g, b;
        double alpha;
        bool cmyk;
    } const cases[] = {
        {"#f80", 255, 136, 0, 1.0, false},
        {"#f808", 255, 136, 0, 136.0 / 255.0, false},
        {"#FF8000", 255, 128, 0, 1.0, false},
        {"#ff800080", 255, 128, 0, 128.0 / 255.0, false},
        {"#ff80", 255, 255, 136, 0.0, false},
        {"#gg0000", 0, 0, 0, 1.0, false},
        {"x123456", 0x12, 0x34, 0x56, 1.0, false},
        // Any other length is black with both definitions.
        {"ff8000", 0, 0, 0, 1.0, true},
        {"#ff8000 ", 0, 0, 0, 1.0, true},
        {"", 0, 0, 0, 1.0, true},
        {"#", 0, 0, 0, 1.0, true},
    };
    // The length of the text, with its first character included, selects the format. That
    // character is not checked, so x123456 is read like #123456, while ff8000 is one character
    // short and becomes black. An invalid digit counts as zero, as in #gg0000, and #ff80 is a
    // short code whose last digit sets alpha to 0.
    for (auto const& c : cases) {
        const zkColor color{zkString_v3(c.text)};
        expectRGBA255(color, c.r, c.g, c.b, c.alpha, c.text);
        EXPECT_TRUE(color.hasRGBDefinition()) << c.text;
        EXPECT_EQ(color.hasCMYKDefinition(), c.cmyk) << c.text;
    }
    zkColor chained(zkColor::kRed, 0.5);
    EXPECT_EQ(&chained.rgbhex("#00ff00"), &chained);
    // The earlier alpha of 0.5 is gone: a code without alpha digits sets it to 1.0 and does not
    // keep the old value.
    expectRGBA255(chained, 0, 255, 0, 1.0, "rgbhex");
}

TEST(zkColorNames, HexOutput)
{
    struct Case {
        zkColor color;
        char const* rgb;
        char const* rgba;
        char const* argb;
    } const cases[] = {
        {zkColor(1.0, 0.5, 0.0, 1.0), "#ff8000", "#ff8000ff", "#ffff8000"},
        {zkColor(1.0, 0.5, 0.0, 0.5), "#ff8000", "#ff800080", "#80ff8000"},
        {zkColor(zkColor::kBlack, 0.0), "#000000", "#00000000", "#00000000"},
        {zkColor(0.0, 0.0, 0.0, -1.0), "#000000", "#00000000", "#00000000"},
    };
    // A component of 0.5 is 127.5 on the byte scale and rounds up to 0x80, for colour and alpha
    // alike. The ARGB form moves the alpha byte to the front, and an alpha of -1.0 is written as
    // 00.
    for (auto const& c : cases) {
        EXPECT_EQ(c.color.getAsRGBHexCode(), c.rgb);
        EXPECT_EQ(c.color.getAsRGBAHexCode(), c.rgba);
        EXPECT_EQ(c.color.getAsARGBHexCode(), c.argb);
    }
    // Comparing text with text avoids rounding differences between the stored fractions. Index 0
    // is left out because it has no colour to write.
    for (long i = 1; i <= static_cast<long>(zkColor::kNumOfPredefinedColors); ++i) {
        const zkColor named(i, 1.0);
        const zkColor reread(named.getAsRGBAHexCode());
        EXPECT_EQ(reread.getAsRGBAHexCode(), named.getAsRGBAHexCode()) << i;
    }
}

TEST(zkColorNames, HexOutputOfACMYKColourConvertsItFirst)
{
    zkColor c;
    c.setCMYKColor(0.0, 1.0, 1.0, 0.0, 1.0);
    EXPECT_FALSE(c.hasRGBDefinition());
    // Asking for the code changes the object: the CMYK values are converted and the RGB result is
    // stored beside them, so both definitions exist afterwards. Full magenta and yellow without
    // cyan or black leave pure red.
    EXPECT_EQ(c.getAsRGBHexCode(), "#ff0000");
    EXPECT_TRUE(c.hasRGBDefinition());
    EXPECT_TRUE(c.hasCMYKDefinition());
}

TEST(zkColorNames, TextOfTheComponents)
{
    const zkString_v3 pattern("%1 %2 %3 %4 %5");
    // A colour without any definition gives empty text, whatever the pattern holds.
    EXPECT_TRUE(zkColor().toString(pattern).isEmpty());

    const std::string rgb = zkColor(1.0, 0.5, 0.0, 1.0).toString(pattern).getStringSTL();
    EXPECT_EQ(rgb.find("%"), std::string::npos) << rgb;
    // The " = " separates the RGB part from the CMYK part, so it must be missing while only one
    // definition exists.
    EXPECT_EQ(rgb.find(" = "), std::string::npos) << rgb;

    zkColor cmyk;
    cmyk.setCMYKColor(0.0, 1.0, 1.0, 0.0, 1.0);
    const std::string cmykText = cmyk.toString(pattern).getStringSTL();
    EXPECT_EQ(cmykText.find(" = "), std::string::npos) << cmykText;

    cmyk.convertToRGB();
    const std::string both = cmyk.toString(pattern).getStringSTL();
    const auto separator = both.find(" = ");
    // This has to stop the test on failure, because separator - 1 is used as an index below.
    ASSERT_NE(separator, std::string::npos) << both;
    // The RGB part stops before "%5" and keeps no trailing blank.
    EXPECT_NE(both[separator - 1], ' ') << both;
    EXPECT_EQ(both.find("%"), std::string::npos) << both;
}

TEST(zkColorNames, DiagnosticListing)
{
    const zkColor c(zkColor::kRed, 1.0);
    // The third argument limits the depth: 0 yields nothing, while 1 lists the object.
    EXPECT_TRUE(c.serialize(zkGRAPH::zkSerialize::kTargetDebug,
                            zkGRAPH::zkSerialize::kAddVariablesAndConstants, 0, 0, "")
                    .isEmpty());
    const std::string all =
        c.serialize(zkGRAPH::zkSerialize::kTargetDebug,
                    zkGRAPH::zkSerialize::kAddVariablesAndConstants, 1, 0, "")
            .getStringSTL();
    // The index constants line up in one column with kUnknown.
    for (char const* line : {"zkColor", "kHexCodeSpecifier: #", "kUnknown:              -1",
                             "kNone:                 0", "kYellowGreen:          144",
                             "kOpacityTolerance:      0.997", "mHasCMYKDefinition",
                             "mCMYKMagenta", "mAlpha"})
        EXPECT_NE(all.find(line), std::string::npos) << line << '\n' << all;
    const std::string variables =
        c.serialize(zkGRAPH::zkSerialize::kTargetDebug, zkGRAPH::zkSerialize::kAddVariablesOnly,
                    1, 0, "")
            .getStringSTL();
    // With variables only, the index constants disappear but the members stay.
    EXPECT_EQ(variables.find("kYellowGreen"), std::string::npos);
    EXPECT_NE(variables.find("mRGBRed"), std::string::npos);
}
