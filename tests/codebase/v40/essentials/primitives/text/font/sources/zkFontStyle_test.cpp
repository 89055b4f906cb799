/*
 * Checks the five style flags of zkFontStyle as set by keyword text, by numeric constant and by
 * the single setters. The helper flagsOf writes the state as five digits, so one comparison shows
 * both the flag that should change and those that should not. The dump test relies on the same
 * digit order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zkFontStyle.h"
#include "zkSerialize.h"

using namespace zkGRAPH;

namespace {

// The flags as the dump writes them: superscript first, bold last.
std::string flagsOf(zkFontStyle const& style)
{
    // This is also how std::bitset prints, highest bit first, so underline plus bold reads "00101"
    // here and in the dump.
    std::string flags;
    flags += style.isSuperscript() ? '1' : '0';
    flags += style.isSubscript() ? '1' : '0';
    flags += style.isUnderline() ? '1' : '0';
    flags += style.isItalic() ? '1' : '0';
    flags += style.isBold() ? '1' : '0';
    return flags;
}

} // namespace

TEST(zkFontStyle, TextsSetTheFlagsOfTheirKeywords)
{
    struct Case {
        char const* text;
        char const* flags;
    };
    // Case is ignored, and blanks and semicolons separate words. Unknown words such as "sub" are
    // passed over without ending the reading, and "plain" clears nothing: "bold plain" stays bold.
    Case const cases[] = {
        {"", "00000"},
        {" \t\n ", "00000"},
        {"bold italic", "00011"},
        {"bold;italic", "00011"},
        {"BoLd ; ITALIC", "00011"},
        {"Underline", "00100"},
        {"sub super plain", "00000"},
        {"bold plain", "00001"},
        {"subscript superscript", "11000"},
        {"bold bold", "00001"},
        // A refused character ends the reading and drops the word in progress.
        {"italic;bold(", "00010"},
        {"bold(", "00000"},
        {"italic 'bold'", "00010"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(flagsOf(zkFontStyle(zkString_v3(c.text))), c.flags);
        // Starting from bold exposes a setStyle that merely adds flags: the empty text would then
        // leave "00001" instead of "00000".
        zkFontStyle style(zkFontStyle::kBold);
        style.setStyle(zkString_v3(c.text));
        EXPECT_EQ(flagsOf(style), c.flags) << "setStyle starts from plain";
    }
    EXPECT_TRUE(zkFontStyle(zkString_v3("")).isPlain());
}

TEST(zkFontStyle, StyleConstantsSetOneFlagAndUnknownOnesNone)
{
    struct Case {
        long style;
        char const* flags;
    };
    // The constants 1 to 5 run from bold to superscript, each one higher than its bit index:
    // superscript is constant 5 but bit 4. Values outside that range leave the style plain.
    Case const cases[] = {{0, "00000"}, {1, "00001"}, {2, "00010"}, {3, "00100"},
                          {4, "01000"}, {5, "10000"}, {6, "00000"}, {-1, "00000"}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(flagsOf(zkFontStyle(c.style)), c.flags);
    }
}

TEST(zkFontStyle, SettersChangeOneFlagOnly)
{
    zkFontStyle style(zkString_v3("bold italic"));
    style.setBold(false);
    EXPECT_EQ(flagsOf(style), "00010");
    style.setSubscript(true);
    style.setSuperscript(true);
    style.setUnderline(true);
    // From "00010" the three setters add "01000", "10000" and "00100". Subscript and superscript
    // do not exclude each other.
    EXPECT_EQ(flagsOf(style), "11110");
    // The caller owns the clone, hence the unique_ptr.
    std::unique_ptr<zkFontStyle> const copy(style.clone());
    style.setPlain();
    EXPECT_TRUE(style.isPlain());
    EXPECT_EQ(flagsOf(*copy), "11110");
}

TEST(zkFontStyle, DumpShowsTheFlagsSuperscriptFirst)
{
    zkFontStyle style(zkFontStyle::kBold);
    style.setUnderline(true);
    std::string const text = style.serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants,
                                             zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    EXPECT_NE(text.find("std::bitset<5> mStyleFlags: \"00101\""), std::string::npos) << text;
    EXPECT_NE(text.find("kFlagSuperscript: 4"), std::string::npos) << text;
    EXPECT_NE(text.find("kPlain:       0"), std::string::npos) << text;
    // A sublevel count of 0 yields an empty text even though variables are requested.
    EXPECT_EQ(style.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 0, 0, "")
                  .getStringSTL(),
              "");
}
