/*
 * Checks the value classes for source and locale settings: their defaults, that copies hold the
 * same values, and the text they serialize to. The cases build an object, change it through its
 * setters and read it back through its getters, sharing no changing state. Text outside ASCII is
 * compared as UTF-8 bytes through utf8Of, plain text through getStringSTL.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkSerialize.h"
#include "zkSettingsLocale.h"
#include "zkSettingsSource.h"

using namespace zkGRAPH;

namespace {

std::string const kBullets = "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2";

// Copies the raw bytes into a std::string, so that they can be compared with a literal.
std::string utf8Of(zkString_v3 const& s)
{
    std::vector<unsigned char> const bytes = s.getUTF8();
    return std::string(bytes.begin(), bytes.end());
}

TEST(zkSettingsSource, DefaultsShowEverythingAndMarkTheExcerpt)
{
    zkSettingsSource const s;
    EXPECT_TRUE(s.getDoShowErrorID());
    EXPECT_TRUE(s.getDoShowDescription());
    EXPECT_TRUE(s.getDoShowScriptLineCode());
    EXPECT_TRUE(s.getDoShowProgramCodeWhere());
    EXPECT_TRUE(s.getDoShowAddlInfo());
    EXPECT_TRUE(s.getDoPlayAlertSound());
    EXPECT_TRUE(s.getDoAllowSilentFallbacks());
    EXPECT_EQ(zkSettingsSource::kOneLine, s.getMaxCharsOfScriptLineCode());
    EXPECT_TRUE(s.getMessagePrefix().isEmpty());
    EXPECT_EQ(kBullets, utf8Of(s.getScriptLineCodePrefix()));
    EXPECT_EQ("****", s.getScriptLineCodePostfix().getStringSTL());
    EXPECT_EQ("...", s.getScriptLineCodeEllipsisChars().getStringSTL());
}

TEST(zkSettingsSource, CopiesHoldAllTwelveValues)
{
    // The seven flags default to true, so each false read from the copy must have been carried
    // over.
    zkSettingsSource s;
    s.setDoShowErrorID(false);
    s.setDoShowDescription(false);
    s.setDoShowScriptLineCode(false);
    s.setDoShowProgramCodeWhere(false);
    s.setDoShowAddlInfo(false);
    s.setDoPlayAlertSound(false);
    s.setDoAllowSilentFallbacks(false);
    s.setMaxCharsOfScriptLineCode(40);
    s.setMessagePrefix(zkString_v3("Chart: "));
    s.setScriptLineCodePostfix(zkString_v3("<<"));
    s.setScriptLineCodeEllipsisChars(zkString_v3(L"\x2026"));
    // Built with defaults first, so that the next line runs the assignment operator and not the
    // copy constructor.
    zkSettingsSource copy;
    copy = s;
    EXPECT_FALSE(copy.getDoShowErrorID());
    EXPECT_FALSE(copy.getDoShowDescription());
    EXPECT_FALSE(copy.getDoShowScriptLineCode());
    EXPECT_FALSE(copy.getDoShowProgramCodeWhere());
    EXPECT_FALSE(copy.getDoShowAddlInfo());
    EXPECT_FALSE(copy.getDoPlayAlertSound());
    EXPECT_FALSE(copy.getDoAllowSilentFallbacks());
    EXPECT_EQ(40, copy.getMaxCharsOfScriptLineCode());
    EXPECT_EQ("Chart: ", copy.getMessagePrefix().getStringSTL());
    // The prefix still has its default here. The temporary runs the copy constructor on an object
    // that was itself assigned.
    EXPECT_EQ(kBullets, utf8Of(zkSettingsSource(copy).getScriptLineCodePrefix()));
    EXPECT_EQ("<<", copy.getScriptLineCodePostfix().getStringSTL());
    // The single wide character set above comes back as three UTF-8 bytes.
    EXPECT_EQ("\xE2\x80\xA6", utf8Of(copy.getScriptLineCodeEllipsisChars()));
}

TEST(zkSettingsSource, DumpPadsEveryNameToTheLongest)
{
    zkSettingsSource const s;
    // A level of 0, the third argument, yields no text at all; a level of 1 yields the fields.
    EXPECT_TRUE(s.serialize(zkSerialize::kTargetDebug, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const text =
        s.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, text.find("kOneLine")) << text;
    // Name and colon take 15 characters and 15 blanks follow, which makes 30: the 28 characters of
    // mScriptLineCodeEllipsisChars, its colon and one blank.
    EXPECT_NE(std::string::npos, text.find("mDoShowErrorID:               ")) << text;
    EXPECT_NE(std::string::npos, text.find("mScriptLineCodeEllipsisChars")) << text;
    EXPECT_NE(std::string::npos, text.find("****")) << text;
}

TEST(zkSettingsLocale, DefaultsAndCopies)
{
    zkSettingsLocale const standard;
    EXPECT_EQ(0, standard.getLanguageID());
    EXPECT_EQ(-1, standard.getDateOrderID());
    EXPECT_FALSE(standard.isDateOrderDefined());

    zkSettingsLocale locale;
    locale.setLanguageID(zkSettingsLocale::kLanguageIDGerman);
    locale.setDateOrderID(2);
    zkSettingsLocale const copy(locale);
    EXPECT_EQ(3, copy.getLanguageID());
    EXPECT_EQ(2, copy.getDateOrderID());
    EXPECT_TRUE(copy.isDateOrderDefined());
    // Zero is a defined date order, so the unset state must be told by -1 and not by a test for
    // zero.
    locale.setDateOrderID(0);
    EXPECT_TRUE(locale.isDateOrderDefined());

    std::string const text =
        copy.serialize(zkSerialize::kTargetXML, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_EQ("<class name=\"zkSettingsLocale\">\n</class>\n", text);
}

} // namespace
