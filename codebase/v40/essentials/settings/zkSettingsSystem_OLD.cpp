/*
 * Asks the platform which Mac OS is running and keeps the answer as a numeric id and a display
 * text, together with locale defaults and calendar names. The constructor fills in the defaults
 * and then runs sense(), which queries the version and copies the month and weekday names out of
 * temporary zkSystemSettings objects. A failed query touches neither version field, so the
 * defaults must be in place before sense() runs. Serialization only reads this state and writes
 * constants and variables as two separately switched blocks.
 */
#include "zkSettingsSystem_OLD.h"

#include <cstdio>
#include <string_view>

#include <zkplatform/macroman.h>
#include <zkplatform/system.h>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkSystemSettings.h"

namespace zkGRAPH {

namespace {

constexpr char const* kSettingsSystemOldSourceName = "zkSettingsSystem_OLD";

// Classic systems: the first row whose lower bound the answer reaches wins.
struct ClassicRow {
    int32_t from;
    int32_t id;
    wchar_t const* text;
};

// Rows must stay in descending order of the bound, because the scan stops at the first match. An
// answer of 0x0922 stops at 0x0920 and gives kMacOS92, while 0x0860 passes the 9.x rows and gives
// kMacOS85.
ClassicRow const kClassicRows[] = {
    {0x0920, zkSettingsSystem_OLD::kMacOS92, L"MacOS 9.2"},
    {0x0910, zkSettingsSystem_OLD::kMacOS91, L"MacOS 9.1"},
    {0x0900, zkSettingsSystem_OLD::kMacOS90, L"MacOS 9.0"},
    {0x0850, zkSettingsSystem_OLD::kMacOS85, L"MacOS 8.5"},
    {0x0800, zkSettingsSystem_OLD::kMacOS80, L"MacOS 8.0"},
    {0x0700, zkSettingsSystem_OLD::kMacOS70, L"MacOS 7.0"},
};

struct NamedID {
    char const* name;
    long value;
};

// The trailing blanks are part of each name. They pad the first group to 18 characters and the Mac
// group to 9, so the names within a group have equal width.
NamedID const kVersionConstants[] = {
    {"kUnknown          ", zkSettingsSystem_OLD::kUnknown},
    {"kWindows31        ", zkSettingsSystem_OLD::kWindows31},
    {"kWindows95        ", zkSettingsSystem_OLD::kWindows95},
    {"kWindows95OSR2    ", zkSettingsSystem_OLD::kWindows95OSR2},
    {"kWindows98        ", zkSettingsSystem_OLD::kWindows98},
    {"kWindows98SE      ", zkSettingsSystem_OLD::kWindows98SE},
    {"kWindowsME        ", zkSettingsSystem_OLD::kWindowsME},
    {"kWindowsNT351     ", zkSettingsSystem_OLD::kWindowsNT351},
    {"kWindowsNT4       ", zkSettingsSystem_OLD::kWindowsNT4},
    {"kWindows2000      ", zkSettingsSystem_OLD::kWindows2000},
    {"kWindowsXP        ", zkSettingsSystem_OLD::kWindowsXP},
    {"kWindowsServer2003", zkSettingsSystem_OLD::kWindowsServer2003},
    {"kMacOS70 ", zkSettingsSystem_OLD::kMacOS70},
    {"kMacOS80 ", zkSettingsSystem_OLD::kMacOS80},
    {"kMacOS85 ", zkSettingsSystem_OLD::kMacOS85},
    {"kMacOS90 ", zkSettingsSystem_OLD::kMacOS90},
    {"kMacOS91 ", zkSettingsSystem_OLD::kMacOS91},
    {"kMacOS92 ", zkSettingsSystem_OLD::kMacOS92},
    {"kMacOS100", zkSettingsSystem_OLD::kMacOS100},
    {"kMacOS101", zkSettingsSystem_OLD::kMacOS101},
    {"kMacOS102", zkSettingsSystem_OLD::kMacOS102},
    {"kMacOS103", zkSettingsSystem_OLD::kMacOS103},
    {"kMacOS104", zkSettingsSystem_OLD::kMacOS104},
    {"kMacOS105", zkSettingsSystem_OLD::kMacOS105},
    {"kMacOS106", zkSettingsSystem_OLD::kMacOS106},
};

zkString_v3 wide(std::wstring const& text)
{
    return zkString_v3(text);
}

} // namespace

// The version values set here are what remains when the query fails. The language id and the
// separators are not touched by sense(), so they keep these defaults.
zkSettingsSystem_OLD::zkSettingsSystem_OLD()
    : mIsWindowsOS(false), mUseWindowsGDIPlus(false), mIsMacOS(false), mIsMacOSX(false),
      mOSVersionID(kUnknown), mOSVersionString(kDefaultVersionString),
      mOSLanguageID(kDefaultLanguageID), mOSDecimalPointCharacter(kDefaultDecimalPointCharacter),
      mOSThousandsSeparator(kDefaultThousandsSeparator),
      mOSThousandsGrouping(kDefaultThousandsGrouping),
      mOSDirectorySeparator(kDefaultDirectorySeparator)
{
    sense();
}

// A copy takes over the values already sensed and does not query the system again.
zkSettingsSystem_OLD::zkSettingsSystem_OLD(zkSettingsSystem_OLD const& other) = default;

zkSettingsSystem_OLD& zkSettingsSystem_OLD::operator=(zkSettingsSystem_OLD const& other) = default;

zkSettingsSystem_OLD::~zkSettingsSystem_OLD() = default;

// A failed version query returns only from the first step, so the names are rebuilt either way.
// The two name steps each construct a zkSystemSettings, whose constructor senses too, so one call
// here queries the version three times.
void zkSettingsSystem_OLD::sense()
{
    setUpOSVersionInfo();
    setUpDefaultMonthNames();
    setUpDefaultWeekdayNames();
}

void zkSettingsSystem_OLD::setUpOSVersionInfo()
{
    int32_t response = 0;
    if (zkplatform::querySystemFact(zkplatform::kFactSystemVersion, response) !=
        zkplatform::kFactNoError)
        return;
    // Answers from 0x1000 up print as at least four hex digits, which the fixed positions below
    // rely on. 0x1068 prints as "1068" and gives the text "Mac OS 10.6.8".
    if (response >= 0x1000) {
        // A 32-bit value needs at most eight hex digits and the terminator, so the buffer cannot
        // cut the number short.
        char digits[16];
        std::snprintf(digits, sizeof digits, "%x", static_cast<unsigned>(response));
        std::wstring const d(digits, digits + 4);
        mOSVersionString = L"Mac OS " + d.substr(0, 2) + L"." + d.substr(2, 1) + L"." + d.substr(3, 1);
        // Dividing by 0x10 drops the last digit and leaves the minor version as the offset from
        // kMacOS100: 0x1068 gives 0x68 / 0x10 = 6, hence 2106. From 0x1070 on the id is kUnknown,
        // while the text still shows the digits.
        mOSVersionID = response <= 0x106F ? kMacOS100 + (response - 0x1000) / 0x10 : kUnknown;
        return;
    }
    for (ClassicRow const& row : kClassicRows) {
        if (response >= row.from) {
            mOSVersionID = row.id;
            mOSVersionString = row.text;
            return;
        }
    }
    // Reached by answers below 0x0700. The query did succeed, so earlier values are replaced
    // rather than kept.
    mOSVersionID = kUnknown;
    mOSVersionString = L"Mac OS";
}

// The names are those of the newer system settings, which hold the one copy of them.
void zkSettingsSystem_OLD::setUpDefaultMonthNames()
{
    zkSystemSettings const names;
    // The getters return references into the local object, so the lists have to be copied before
    // it goes out of scope.
    mOSMonthNames = names.getMonthNames();
    mOSShortMonthNames = names.getShortMonthNames();
}

void zkSettingsSystem_OLD::setUpDefaultWeekdayNames()
{
    zkSystemSettings const names;
    mOSWeekdayNames = names.getWeekdayNames();
    mOSShortWeekdayNames = names.getShortWeekdayNames();
}

std::wstring zkSettingsSystem_OLD::toString(unsigned char const* text) const
{
    // The system encoding is Mac OS Roman, in which every byte has a character, so the
    // conversion cannot fail once there is a text.
    if (text == nullptr)
        return std::wstring();
    // The first byte is the length, at most 255, and no terminator is looked for, so zero bytes
    // inside the text are kept. The bytes 3, 'a', 'b', 'c' give a view of "abc".
    std::string_view const bytes(reinterpret_cast<char const*>(text + 1), text[0]);
    std::u16string const units = zkplatform::decodeMacRoman(bytes);
    return std::wstring(units.begin(), units.end());
}

zkString_v3 zkSettingsSystem_OLD::serialize(long target, long what, long levels, long indent,
                                            zkString_v3 const& path) const
{
    // No nested object is written here, so levels matters only as zero or not zero.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSettingsSystemOldSourceName);
    if (writer.doAddConstants()) {
        for (NamedID const& constant : kVersionConstants)
            writer.addConstant(out, "long", constant.name, constant.value);
        writer.addConstant(out, "long   ", "kDefaultLanguageID             ",
                           static_cast<long>(kDefaultLanguageID));
        writer.addConstant(out, "wchar_t", "kDefaultVersionString[]        ",
                           wide(kDefaultVersionString).getString());
        writer.addConstant(out, "wchar_t", "kDefaultDecimalPointCharacter[]",
                           wide(kDefaultDecimalPointCharacter).getString());
        writer.addConstant(out, "wchar_t", "kDefaultThousandsSeparator[]   ",
                           wide(kDefaultThousandsSeparator).getString());
        writer.addConstant(out, "wchar_t", "kDefaultThousandsGrouping[]    ",
                           wide(kDefaultThousandsGrouping).getString());
        writer.addConstant(out, "wchar_t", "kDefaultDirectorySeparator[]   ",
                           wide(kDefaultDirectorySeparator).getString());
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "bool", "mIsMacOS    ", mIsMacOS);
        writer.addVariable(out, "bool", "mIsMacOSX   ", mIsMacOSX);
        writer.addVariable(out, "bool", "mIsWindowsOS", mIsWindowsOS);
        writer.addVariable(out, "long        ", "mOSVersionID    ",
                           static_cast<long>(mOSVersionID));
        writer.addVariable(out, "std::wstring", "mOSVersionString", wide(mOSVersionString));
        writer.addVariable(out, "long        ", "mOSLanguageID   ",
                           static_cast<long>(mOSLanguageID));
        writer.addVariable(out, "std::wstring", "mOSDecimalPointCharacter",
                           wide(mOSDecimalPointCharacter));
        writer.addVariable(out, "std::wstring", "mOSThousandsSeparator   ",
                           wide(mOSThousandsSeparator));
        writer.addVariable(out, "std::wstring", "mOSThousandsGrouping    ",
                           wide(mOSThousandsGrouping));
        writer.addVariable(out, "std::wstring", "mOSDirectorySeparator   ",
                           wide(mOSDirectorySeparator));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
