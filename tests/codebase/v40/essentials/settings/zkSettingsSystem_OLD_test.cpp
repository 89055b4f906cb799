/*
 * Checks how the packed system version becomes an id and a text, and what the settings object
 * holds besides: fixed flags and separators, English calendar names, and a reader for
 * length-prefixed text. The fixture's answerVersion and failVersionQuery decide what a query
 * returns, so they must be called before the object is built or sense is run. Copies keep what the
 * source sensed.
 */
#include "zkSettingsSystem_OLD.h"

#include "zkSerialize.h"

#include "zkVersionAnswerTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using zkGRAPH::zkSettingsSystem_OLD;

namespace {

using zkSettingsSystem_OLDTest = zkVersionAnswerTest;

struct VersionCase {
    int32_t packed;
    int32_t id;
    wchar_t const* text;
};

TEST_F(zkSettingsSystem_OLDTest, VersionAnswersGiveIdAndText)
{
    // From 0x1000 up, the last two hex digits give the text and the first of them the id: 0x1049
    // is 10.4.9 and 2100 + 4. The digits are printed in hex, so 0x102F ends in f. For 0x1070 the
    // id is 0, but the text is still built. Below 0x1000 a value takes the nearest known release
    // at or under it, so 0x084F reads as 8.0, while 0x0650 matches none.
    VersionCase const cases[] = {
        {0x1049, 2104, L"Mac OS 10.4.9"},
        {0x1068, 2106, L"Mac OS 10.6.8"},
        {0x1070, 0, L"Mac OS 10.7.0"},
        {0x10000, 0, L"Mac OS 10.0.0"},
        {0x1000, 2100, L"Mac OS 10.0.0"},
        {0x102F, 2102, L"Mac OS 10.2.f"},
        {0x105A, 2105, L"Mac OS 10.5.a"},
        {0x0A00, 2092, L"MacOS 9.2"},
        {0x0920, 2092, L"MacOS 9.2"},
        {0x091F, 2091, L"MacOS 9.1"},
        {0x0900, 2090, L"MacOS 9.0"},
        {0x0850, 2085, L"MacOS 8.5"},
        {0x084F, 2080, L"MacOS 8.0"},
        {0x0700, 2070, L"MacOS 7.0"},
        {0x0650, 0, L"Mac OS"},
        {-5, 0, L"Mac OS"},
    };
    for (auto const& c : cases) {
        answerVersion(c.packed);
        zkSettingsSystem_OLD const system;
        EXPECT_EQ(c.id, system.getOSVersionID()) << std::hex << c.packed;
        EXPECT_EQ(c.text, system.getOSVersionString()) << std::hex << c.packed;
    }
}

TEST_F(zkSettingsSystem_OLDTest, AFailedQueryKeepsWhatWasThere)
{
    failVersionQuery();
    zkSettingsSystem_OLD system;
    EXPECT_EQ(0, system.getOSVersionID());
    EXPECT_EQ(L"Unknown", system.getOSVersionString());

    answerVersion(0x1049);
    system.sense();
    EXPECT_EQ(2104, system.getOSVersionID());
    // A query that fails must leave the earlier answer in place, so the object stays at 2104
    // instead of going back to 0.
    failVersionQuery();
    system.sense();
    EXPECT_EQ(2104, system.getOSVersionID());
    EXPECT_EQ(L"Mac OS 10.4.9", system.getOSVersionString());
    // After three rounds of sensing the list still has twelve names, so sensing does not append to
    // it.
    EXPECT_EQ(12u, system.getOSMonthNames().size());
}

TEST_F(zkSettingsSystem_OLDTest, FixedValuesAndNames)
{
    answerVersion(0x1060);
    zkSettingsSystem_OLD const system;
    EXPECT_FALSE(system.getIsWindowsOS());
    EXPECT_FALSE(system.getUseWindowsGDIPlus());
    EXPECT_FALSE(system.getIsMacOS());
    EXPECT_FALSE(system.getIsMacOSX());
    EXPECT_FALSE(system.getIsMacOSClassic());
    EXPECT_EQ(0, system.getOSLanguageID());
    EXPECT_EQ(L".", system.getOSDecimalPointCharacter());
    EXPECT_EQ(L"", system.getOSThousandsSeparator());
    EXPECT_EQ(L"3", system.getOSThousandsGrouping());
    EXPECT_EQ(L"/", system.getOSDirectorySeparator());
    ASSERT_EQ(12u, system.getOSMonthNames().size());
    EXPECT_EQ(L"January", system.getOSMonthNames()[0]);
    EXPECT_EQ(L"Dec", system.getOSShortMonthNames()[11]);
    ASSERT_EQ(7u, system.getOSWeekdayNames().size());
    EXPECT_EQ(L"Sunday", system.getOSWeekdayNames()[0]);
    EXPECT_EQ(L"Sat", system.getOSShortWeekdayNames()[6]);

    zkSettingsSystem_OLD copy(system);
    EXPECT_EQ(system.getOSVersionString(), copy.getOSVersionString());
    EXPECT_EQ(system.getOSWeekdayNames(), copy.getOSWeekdayNames());
    // The new answer makes other start as 2104, so 2106 can come from the assignment alone.
    answerVersion(0x1049);
    zkSettingsSystem_OLD other;
    other = system;
    EXPECT_EQ(2106, other.getOSVersionID());
}

TEST_F(zkSettingsSystem_OLDTest, LengthPrefixedTextsAreReadInTheSystemEncoding)
{
    zkSettingsSystem_OLD const system;
    // The first byte counts the characters that follow; bytes beyond that count, such as this x
    // and the z below, do not reach the result.
    unsigned char const empty[] = {0, 'x'};
    EXPECT_EQ(L"", system.toString(empty));
    unsigned char const cafe[] = {5, 'C', 'a', 'f', 0x8E, '!', 'z'};  // 0x8E: e acute
    EXPECT_EQ(L"Caf\x00E9!", system.toString(cafe));
    // In the Mac Roman encoding 0xDB is the euro sign.
    unsigned char const euro[] = {1, 0xDB};
    EXPECT_EQ(L"\x20AC", system.toString(euro));
    // No text at all reads as the empty text instead of failing.
    EXPECT_EQ(L"", system.toString(nullptr));
}

TEST_F(zkSettingsSystem_OLDTest, SerializeWritesPaddedConstantsAndMembers)
{
    answerVersion(0x1049);
    zkSettingsSystem_OLD const system;
    EXPECT_TRUE(system.serialize(zkGRAPH::zkSerialize::kTargetDebug, 3, 0, 5,
                                 zkGRAPH::zkString_v3("x")).isEmpty());
    std::string const text = system.serialize(zkGRAPH::zkSerialize::kTargetDebug, 3, 1, 0,
                                              zkGRAPH::zkString_v3()).getStringSTL();
    for (char const* part : {"zkSettingsSystem_OLD", "kWindowsServer2003", "kMacOS106",
                             "kDefaultDecimalPointCharacter[]", "mIsWindowsOS",
                             "mOSVersionString", "Mac OS 10.4.9", "mOSDirectorySeparator:    "})
        EXPECT_NE(std::string::npos, text.find(part)) << part << "\n" << text;
    // The dump leaves out the GDI+ flag and the calendar names.
    EXPECT_EQ(std::string::npos, text.find("mUseWindowsGDIPlus")) << text;
    EXPECT_EQ(std::string::npos, text.find("January")) << text;
}

} // namespace
