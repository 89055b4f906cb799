/*
 * Checks what the system settings derive from the packed version number and what they hold
 * regardless of it. The answer set by answerVersion, or the failure set by failVersionQuery, is
 * read when the object is constructed, so it must be in place first. A copy takes over the sensed
 * values, and dump is tested through its captured trace, down to the padding of the labels.
 */
#include "zkSystemSettings.h"

#include "../exceptions/zkTraceCapture.h"

#include "zkVersionAnswerTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using zkSystemSettingsTest = zkVersionAnswerTest;

struct PackedVersionCase {
    int32_t packed;
    short id;
    wchar_t const* text;
};

TEST_F(zkSystemSettingsTest, PackedVersionMapsToIdAndText)
{
    // The last hex digit does not reach the text: 0x1049 gives 10.4. Ids end at kMacOS105, so from
    // 0x1060 up the text alone tells a newer system apart. A value between two releases takes the
    // lower one, as 0x0FFF takes 9.2. Below 0x0700 the version is unknown, and negative numbers
    // fall there too.
    PackedVersionCase const cases[] = {
        {0x1068, zkSystemSettings::kMacOS105, L"MacOS 10.6 or greater"},
        {0x1060, zkSystemSettings::kMacOS105, L"MacOS 10.6 or greater"},
        {0x1234, zkSystemSettings::kMacOS105, L"MacOS 10.6 or greater"},
        {0x105F, zkSystemSettings::kMacOS105, L"MacOS 10.5"},
        {0x1050, zkSystemSettings::kMacOS105, L"MacOS 10.5"},
        {0x1049, zkSystemSettings::kMacOS104, L"MacOS 10.4"},
        {0x1039, zkSystemSettings::kMacOS103, L"MacOS 10.3"},
        {0x1020, zkSystemSettings::kMacOS102, L"MacOS 10.2"},
        {0x101F, zkSystemSettings::kMacOS101, L"MacOS 10.1"},
        {0x1004, zkSystemSettings::kMacOS100, L"MacOS 10.0"},
        {0x0FFF, zkSystemSettings::kMacOS92, L"MacOS 9.2"},
        {0x0A00, zkSystemSettings::kMacOS92, L"MacOS 9.2"},
        {0x0920, zkSystemSettings::kMacOS92, L"MacOS 9.2"},
        {0x091F, zkSystemSettings::kMacOS91, L"MacOS 9.1"},
        {0x0904, zkSystemSettings::kMacOS90, L"MacOS 9.0"},
        {0x08FF, zkSystemSettings::kMacOS85, L"MacOS 8.5"},
        {0x0850, zkSystemSettings::kMacOS85, L"MacOS 8.5"},
        {0x084F, zkSystemSettings::kMacOS80, L"MacOS 8.0"},
        {0x0700, zkSystemSettings::kMacOS70, L"MacOS 7.0"},
        {0x06FF, zkSystemSettings::kUnknown, L""},
        {0, zkSystemSettings::kUnknown, L""},
        {-1, zkSystemSettings::kUnknown, L""},
        {INT32_MIN, zkSystemSettings::kUnknown, L""},
    };
    for (PackedVersionCase const& c : cases) {
        answerVersion(c.packed);
        zkSystemSettings settings;
        EXPECT_EQ(settings.getVersionID(), c.id) << std::hex << c.packed;
        EXPECT_EQ(settings.getVersionString(), c.text) << std::hex << c.packed;
    }
}

TEST_F(zkSystemSettingsTest, FailingQueryGivesUnknownAndNoText)
{
    // A failed query ends in the same state as a version too low to be known.
    failVersionQuery();
    zkSystemSettings settings;
    EXPECT_EQ(settings.getVersionID(), zkSystemSettings::kUnknown);
    EXPECT_TRUE(settings.getVersionString().empty());
    // The 10.2-and-earlier paths are the ones taken then.
    EXPECT_LE(settings.getVersionID(), zkSystemSettings::kMacOS102);
}

TEST_F(zkSystemSettingsTest, DefaultPlatformAnswerIsModern)
{
    // No answer is set here, so the fixture's own starting state counts; the id has to lie above
    // 10.2 in the order of the ids.
    zkSystemSettings settings;
    EXPECT_GT(settings.getVersionID(), zkSystemSettings::kMacOS102);
}

TEST_F(zkSystemSettingsTest, FixedValuesDoNotDependOnTheSystem)
{
    answerVersion(0x1049);
    zkSystemSettings settings;
    EXPECT_FALSE(settings.getIsMacOS());
    EXPECT_FALSE(settings.getIsMacOSX());
    EXPECT_FALSE(settings.getIsMacOSClassic());
    EXPECT_FALSE(settings.getIsWindowsOS());
    EXPECT_FALSE(settings.getUseWindowsGDIPlus());
    EXPECT_EQ(settings.getLanguageID(), 0);
    EXPECT_EQ(settings.getDecimalPointCharacter(), L'.');
    // A null character stands for no separator, since a single wchar_t cannot be empty.
    EXPECT_EQ(settings.getThousandsSeparator(), L'\0');
    EXPECT_EQ(settings.getDirectorySeparator(), L'/');
}

TEST_F(zkSystemSettingsTest, EnglishCalendarNames)
{
    zkSystemSettings settings;
    struct ListCase {
        // A reference into settings, which is declared before the table and so outlives it.
        std::vector<std::wstring> const& list;
        std::vector<std::wstring> expected;
    };
    ListCase const cases[] = {
        {settings.getMonthNames(),
         {L"January", L"February", L"March", L"April", L"May", L"June", L"July", L"August",
          L"September", L"October", L"November", L"December"}},
        {settings.getShortMonthNames(),
         {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun", L"Jul", L"Aug", L"Sep", L"Oct",
          L"Nov", L"Dec"}},
        {settings.getWeekdayNames(),
         {L"Sunday", L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday",
          L"Saturday"}},
        {settings.getShortWeekdayNames(),
         {L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"}},
    };
    for (ListCase const& c : cases)
        EXPECT_EQ(c.list, c.expected);
    // May is the one month whose short form is the full name; 4 is its index counted from zero.
    EXPECT_EQ(settings.getShortMonthNames()[4], settings.getMonthNames()[4]);
}

TEST_F(zkSystemSettingsTest, CopyHoldsWhatTheSourceSensed)
{
    answerVersion(0x1031);
    zkSystemSettings source;
    answerVersion(0x1068); // a copy does not sense again
    zkSystemSettings const copy(source);
    // 0x1031 and the later 0x1068 map to different ids, so sensing again in the copy would show as
    // kMacOS105.
    EXPECT_EQ(copy.getVersionID(), zkSystemSettings::kMacOS103);
    EXPECT_EQ(copy.getVersionString(), L"MacOS 10.3");
    EXPECT_EQ(copy.getMonthNames(), source.getMonthNames());
    EXPECT_EQ(copy.getShortWeekdayNames(), source.getShortWeekdayNames());
    EXPECT_EQ(copy.getDirectorySeparator(), source.getDirectorySeparator());
    EXPECT_EQ(copy.getIsMacOSX(), source.getIsMacOSX());
}

TEST_F(zkSystemSettingsTest, DumpWritesNothingAtLevelZero)
{
    zkSystemSettings settings;
    EXPECT_TRUE(captureTrace([&] { settings.dump(0, L"root"); }).empty());
}

TEST_F(zkSystemSettingsTest, DumpAtNegativeLevelWritesAllLinesWithPaddedLabels)
{
    answerVersion(0x1049);
    zkSystemSettings settings;
    // Level -1 writes the full set of lines, unlike 0, which writes none.
    std::wstring const trace = captureTrace([&] { settings.dump(-1, L"root"); });
    EXPECT_NE(trace.find(L"root/zkSystemSettings"), std::wstring::npos);
    wchar_t const* const labels[] = {
        L"bool    isMacOS:               ",
        L"bool    isMacOSX:              ",
        L"bool    isWindowsOS:           ",
        L"bool    useWindowsGDIPlus:     ",
        L"wstring versionString:         ",
        L"short   versionID:             ",
        L"short languageID:              ",
        L"std::vector<std::wstring> monthNames:        ",
        L"std::vector<std::wstring> shortMonthNames:   ",
        L"std::vector<std::wstring> weekdayNames:      ",
        L"std::vector<std::wstring> shortWeekdayNames: ",
    };
    std::size_t previous = 0;
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        // Guards the expected texts themselves: the first seven labels are padded to 31 characters
        // and the four vector labels to 45, so that values line up within each group.
        EXPECT_EQ(std::wstring(labels[i]).size(), i < 7 ? 31u : 45u) << i;
        std::size_t const at = trace.find(labels[i]);
        ASSERT_NE(at, std::wstring::npos) << i;
        // Searching from the start and comparing with the last position proves the order; the
        // header line keeps the first match above 0.
        EXPECT_GT(at, previous) << "label " << i << " out of order";
        previous = at;
    }
    // With the value right behind the padded label, 0x1049 shows as 2104.
    EXPECT_NE(trace.find(L"short   versionID:             2104\n"), std::wstring::npos);
    EXPECT_NE(trace.find(L"bool    isMacOS:               false\n"), std::wstring::npos);
    EXPECT_NE(trace.find(L"Saturday"), std::wstring::npos);
}

} // namespace
