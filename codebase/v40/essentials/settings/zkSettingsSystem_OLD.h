/*
 * Declares a snapshot of operating system facts for the old settings, taken at construction and
 * refreshed by sense(). The getters read the stored state without asking the system. Flags, ids
 * and texts are returned by value, while the name lists are returned as references into the
 * object, so a caller that keeps one sees the effect of a later sense().
 */
#ifndef ZK_SETTINGS_SYSTEM_OLD_H
#define ZK_SETTINGS_SYSTEM_OLD_H

#include <cstdint>
#include <string>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// The older form of the system settings: a 32-bit version id that knows 10.6, a version
// text composed from the digits the system reports, and the separators as texts.
class zkSettingsSystem_OLD {
public:
    // Zero marks a system that was not recognised and lies outside both id families.
    static constexpr int32_t kUnknown = 0;
    // Windows ids rise in the order listed. The 95, 98 and ME line stays below 1100, where the NT
    // line starts.
    static constexpr int32_t kWindows31 = 1010;
    static constexpr int32_t kWindows95 = 1020;
    static constexpr int32_t kWindows95OSR2 = 1021;
    static constexpr int32_t kWindows98 = 1030;
    static constexpr int32_t kWindows98SE = 1031;
    static constexpr int32_t kWindowsME = 1040;
    static constexpr int32_t kWindowsNT351 = 1100;
    static constexpr int32_t kWindowsNT4 = 1110;
    static constexpr int32_t kWindows2000 = 1120;
    static constexpr int32_t kWindowsXP = 1130;
    static constexpr int32_t kWindowsServer2003 = 1140;
    // Mac ids are 2000 plus the version without its point: 8.5 gives 2085 and 10.4 gives 2104.
    static constexpr int32_t kMacOS70 = 2070;
    static constexpr int32_t kMacOS80 = 2080;
    static constexpr int32_t kMacOS85 = 2085;
    static constexpr int32_t kMacOS90 = 2090;
    static constexpr int32_t kMacOS91 = 2091;
    static constexpr int32_t kMacOS92 = 2092;
    // The ids from here to kMacOS106 must stay consecutive, because setUpOSVersionInfo() adds the
    // minor version to this one.
    static constexpr int32_t kMacOS100 = 2100;
    static constexpr int32_t kMacOS101 = 2101;
    static constexpr int32_t kMacOS102 = 2102;
    static constexpr int32_t kMacOS103 = 2103;
    static constexpr int32_t kMacOS104 = 2104;
    static constexpr int32_t kMacOS105 = 2105;
    static constexpr int32_t kMacOS106 = 2106;

    static constexpr int32_t kDefaultLanguageID = 0;
    static constexpr wchar_t kDefaultVersionString[] = L"Unknown";
    static constexpr wchar_t kDefaultDecimalPointCharacter[] = L".";
    static constexpr wchar_t kDefaultThousandsSeparator[] = L"";
    static constexpr wchar_t kDefaultThousandsGrouping[] = L"3";
    static constexpr wchar_t kDefaultDirectorySeparator[] = L"/";

    zkSettingsSystem_OLD();
    zkSettingsSystem_OLD(zkSettingsSystem_OLD const& other);
    zkSettingsSystem_OLD& operator=(zkSettingsSystem_OLD const& other);
    ~zkSettingsSystem_OLD();

    // Reads the version again and rebuilds the name lists; a failing query keeps the
    // previous version id and text.
    void sense();

    bool getIsWindowsOS() const { return mIsWindowsOS; }
    bool getUseWindowsGDIPlus() const { return mUseWindowsGDIPlus; }
    bool getIsMacOS() const { return mIsMacOS; }
    bool getIsMacOSX() const { return mIsMacOSX; }
    // Derived from two flags, so it is false whenever mIsMacOS is false.
    bool getIsMacOSClassic() const { return mIsMacOS && !mIsMacOSX; }
    int32_t getOSVersionID() const { return mOSVersionID; }
    int32_t getOSLanguageID() const { return mOSLanguageID; }
    // Returned by value, so a text already fetched does not change with a later sense().
    std::wstring getOSVersionString() const { return mOSVersionString; }
    std::wstring getOSDecimalPointCharacter() const { return mOSDecimalPointCharacter; }
    std::wstring getOSThousandsSeparator() const { return mOSThousandsSeparator; }
    std::wstring getOSThousandsGrouping() const { return mOSThousandsGrouping; }
    std::wstring getOSDirectorySeparator() const { return mOSDirectorySeparator; }
    // sense() assigns new contents to this list, so iterators and references to single names
    // should not be kept across it.
    std::vector<std::wstring> const& getOSMonthNames() const { return mOSMonthNames; }
    std::vector<std::wstring> const& getOSShortMonthNames() const { return mOSShortMonthNames; }
    std::vector<std::wstring> const& getOSWeekdayNames() const { return mOSWeekdayNames; }
    std::vector<std::wstring> const& getOSShortWeekdayNames() const
    {
        return mOSShortWeekdayNames;
    }

    // A count byte and that many bytes in the system's encoding, as wide text (one wide
    // character per UTF-16 unit). A null text gives the empty text.
    std::wstring toString(unsigned char const* text) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // Leaves both version fields alone when the query fails, so they must already hold usable
    // values; the constructor sees to that.
    void setUpOSVersionInfo();
    void setUpDefaultMonthNames();
    void setUpDefaultWeekdayNames();

    bool mIsWindowsOS;
    bool mUseWindowsGDIPlus;
    bool mIsMacOS;
    bool mIsMacOSX;
    // Changed together with mOSVersionString, so that both describe the same answer.
    int32_t mOSVersionID;
    std::wstring mOSVersionString;
    int32_t mOSLanguageID;
    std::wstring mOSDecimalPointCharacter;
    std::wstring mOSThousandsSeparator;
    std::wstring mOSThousandsGrouping;
    std::wstring mOSDirectorySeparator;
    std::vector<std::wstring> mOSMonthNames;
    std::vector<std::wstring> mOSShortMonthNames;
    std::vector<std::wstring> mOSWeekdayNames;
    std::vector<std::wstring> mOSShortWeekdayNames;
};

} // namespace zkGRAPH

#endif
