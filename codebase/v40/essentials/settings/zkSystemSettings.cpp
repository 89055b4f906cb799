/*
 * Asks the platform for the system version, translates it through a table into an id and a text,
 * and supplies English month and weekday names. The constructor runs sense(), which sizes the name
 * lists, looks up the version and then fills the lists. The getters and dump() only read what was
 * stored, and the copy constructor takes over another object's results without a new query.
 */
#include "zkSystemSettings.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

#include <zkplatform/system.h>

#include <cstdint>
#include <iterator>

namespace {

// Index 0 is January here and in the short names, so one month index fits both tables.
wchar_t const* const kMonthNames[] = {L"January", L"February", L"March",     L"April",
                                      L"May",     L"June",     L"July",      L"August",
                                      L"September", L"October", L"November", L"December"};
wchar_t const* const kShortMonthNames[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                           L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
// Index 0 is Sunday in both weekday tables.
wchar_t const* const kWeekdayNames[] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                        L"Thursday", L"Friday", L"Saturday"};
wchar_t const* const kShortWeekdayNames[] = {L"Sun", L"Mon", L"Tue", L"Wed",
                                             L"Thu", L"Fri", L"Sat"};

// The packed version answer (major in the high byte, then minor and patch nibbles) to the
// id and text; the first row whose lower bound the answer reaches wins.
struct VersionRow {
    // Inclusive lower bound; the row above sets the upper end.
    int32_t from;
    short id;
    wchar_t const* text;
};

// Keep the bounds descending, or a lower bound would catch later versions first. 0x1058 fails
// 0x1060 and stops at 0x1050. Answers from 0x1060 up share the id kMacOS105 with 10.5, so only the
// text tells them apart.
VersionRow const kVersionRows[] = {
    {0x1060, zkSystemSettings::kMacOS105, L"MacOS 10.6 or greater"},
    {0x1050, zkSystemSettings::kMacOS105, L"MacOS 10.5"},
    {0x1040, zkSystemSettings::kMacOS104, L"MacOS 10.4"},
    {0x1030, zkSystemSettings::kMacOS103, L"MacOS 10.3"},
    {0x1020, zkSystemSettings::kMacOS102, L"MacOS 10.2"},
    {0x1010, zkSystemSettings::kMacOS101, L"MacOS 10.1"},
    {0x1000, zkSystemSettings::kMacOS100, L"MacOS 10.0"},
    {0x0920, zkSystemSettings::kMacOS92, L"MacOS 9.2"},
    {0x0910, zkSystemSettings::kMacOS91, L"MacOS 9.1"},
    {0x0900, zkSystemSettings::kMacOS90, L"MacOS 9.0"},
    {0x0850, zkSystemSettings::kMacOS85, L"MacOS 8.5"},
    {0x0800, zkSystemSettings::kMacOS80, L"MacOS 8.0"},
    {0x0700, zkSystemSettings::kMacOS70, L"MacOS 7.0"},
};

// Dump labels; their padding is part of the trace text.
wchar_t const* const kFlagLabels[] = {
    L"bool    isMacOS:               ",
    L"bool    isMacOSX:              ",
    L"bool    isWindowsOS:           ",
    L"bool    useWindowsGDIPlus:     ",
};
wchar_t const kVersionStringLabel[] = L"wstring versionString:         ";
wchar_t const kVersionIDLabel[] = L"short   versionID:             ";
wchar_t const kLanguageIDLabel[] = L"short languageID:              ";
// Same order as the lists array in dump(), which pairs label and list by index.
wchar_t const* const kCalendarNameLabels[] = {
    L"std::vector<std::wstring> monthNames:        ",
    L"std::vector<std::wstring> shortMonthNames:   ",
    L"std::vector<std::wstring> weekdayNames:      ",
    L"std::vector<std::wstring> shortWeekdayNames: ",
};

// Writes by index without growing the list, so the list must already hold at least N entries;
// sense() sees to that. N is deduced from the array, so it follows the table's length.
template <std::size_t N>
void fill(std::vector<std::wstring>& list, wchar_t const* const (&names)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        list[i] = names[i];
}

} // namespace

zkSystemSettings::zkSystemSettings()
    : mClassName(kClassName)
{
    sense();
}

// Names the members one by one, so a member added to the class has to be added here as well, or
// the copy will not take it over. mClassName is set from the constant rather than from other.
zkSystemSettings::zkSystemSettings(zkSystemSettings const& other)
    : mClassName(kClassName),
      mIsWindowsOS(other.mIsWindowsOS),
      mUseWindowsGDIPlus(other.mUseWindowsGDIPlus),
      mIsMacOS(other.mIsMacOS),
      mIsMacOSX(other.mIsMacOSX),
      mVersionID(other.mVersionID),
      mVersionString(other.mVersionString),
      mLanguageID(other.mLanguageID),
      mDecimalPointCharacter(other.mDecimalPointCharacter),
      mThousandsSeparator(other.mThousandsSeparator),
      mDirectorySeparator(other.mDirectorySeparator),
      mMonthNames(other.mMonthNames),
      mShortMonthNames(other.mShortMonthNames),
      mWeekdayNames(other.mWeekdayNames),
      mShortWeekdayNames(other.mShortWeekdayNames)
{
}

zkSystemSettings::~zkSystemSettings() = default;

void zkSystemSettings::sense()
{
    // Gives the lists their full length, 12 or 7 entries, before fill() writes into them by index.
    // On a repeated call this also drops the old contents.
    mMonthNames.assign(std::size(kMonthNames), std::wstring());
    mShortMonthNames.assign(std::size(kShortMonthNames), std::wstring());
    mWeekdayNames.assign(std::size(kWeekdayNames), std::wstring());
    mShortWeekdayNames.assign(std::size(kShortWeekdayNames), std::wstring());
    // An early return inside ends only the version step; the names are filled in regardless.
    setUpVersionInfo();
    fill(mMonthNames, kMonthNames);
    fill(mShortMonthNames, kShortMonthNames);
    fill(mWeekdayNames, kWeekdayNames);
    fill(mShortWeekdayNames, kShortWeekdayNames);
}

void zkSystemSettings::setUpVersionInfo()
{
    // Resetting first means that a failed query or an answer below 0x0700 leaves kUnknown and an
    // empty text, not the values of an earlier call.
    mVersionString.clear();
    mVersionID = kUnknown;
    int32_t response = 0;
    if (zkplatform::querySystemFact(zkplatform::kFactSystemVersion, response) !=
        zkplatform::kFactNoError)
        return; // callers then take their oldest paths, which work everywhere
    for (VersionRow const& row : kVersionRows) {
        if (response >= row.from) {
            mVersionID = row.id;
            mVersionString = row.text;
            return;
        }
    }
}

void zkSystemSettings::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkSystemSettings");
    if (!frame.isActive())
        return;
    // The order must match kFlagLabels, since label and value are paired by index.
    bool const flags[] = {mIsMacOS, mIsMacOSX, mIsWindowsOS, mUseWindowsGDIPlus};
    for (std::size_t i = 0; i < std::size(flags); ++i)
        zkLogFile::write(kFlagLabels[i], flags[i]);
    zkLogFile::write(kVersionStringLabel, zkGRAPH::zkString_v3(mVersionString));
    zkLogFile::write(kVersionIDLabel, mVersionID);
    zkLogFile::write(kLanguageIDLabel, mLanguageID);
    // Holds pointers so that the lists are not copied for the dump.
    std::vector<std::wstring> const* lists[] = {&mMonthNames, &mShortMonthNames, &mWeekdayNames,
                                                &mShortWeekdayNames};
    for (std::size_t i = 0; i < std::size(lists); ++i)
        zkLogFile::write(kCalendarNameLabels[i], *lists[i]);
}

bool zkSystemSettings::getIsWindowsOS() const { return mIsWindowsOS; }
bool zkSystemSettings::getUseWindowsGDIPlus() const { return mUseWindowsGDIPlus; }
bool zkSystemSettings::getIsMacOS() const { return mIsMacOS; }
bool zkSystemSettings::getIsMacOSX() const { return mIsMacOSX; }
// The two flags alone decide this; the version id is not consulted.
bool zkSystemSettings::getIsMacOSClassic() const { return mIsMacOS && !mIsMacOSX; }
short zkSystemSettings::getVersionID() const { return mVersionID; }
short zkSystemSettings::getLanguageID() const { return mLanguageID; }
wchar_t zkSystemSettings::getDecimalPointCharacter() const { return mDecimalPointCharacter; }
wchar_t zkSystemSettings::getThousandsSeparator() const { return mThousandsSeparator; }
wchar_t zkSystemSettings::getDirectorySeparator() const { return mDirectorySeparator; }
// Returns a copy, which is empty when the version was not recognised.
std::wstring zkSystemSettings::getVersionString() const { return mVersionString; }

// The reference points into this object and must not outlive it. A caller that needs the names for
// longer copies them, as zkSettingsSystem_OLD does with its temporary objects.
std::vector<std::wstring> const& zkSystemSettings::getMonthNames() const
{
    return mMonthNames;
}

std::vector<std::wstring> const& zkSystemSettings::getShortMonthNames() const
{
    return mShortMonthNames;
}

std::vector<std::wstring> const& zkSystemSettings::getWeekdayNames() const
{
    return mWeekdayNames;
}

std::vector<std::wstring> const& zkSystemSettings::getShortWeekdayNames() const
{
    return mShortWeekdayNames;
}
