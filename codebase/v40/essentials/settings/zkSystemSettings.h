#ifndef ZKSYSTEMSETTINGS_H
#define ZKSYSTEMSETTINGS_H

#include <string>
#include <vector>

// What the engine needs to know about the running system, sensed once at construction:
// the OS version as an ordered id and as a text, and the fixed English calendar names
// that date formatting starts from. A short-lived value: build one where it is needed.
class zkSystemSettings {
public:
    static constexpr wchar_t kClassName[] = L"zkSystemSettings";

    // Version ids, ordered by release within each family: compare with <= and >.
    static constexpr short kUnknown = 0;
    static constexpr short kWindows31 = 1010;
    static constexpr short kWindows95 = 1020;
    static constexpr short kWindows95OSR2 = 1021;
    static constexpr short kWindows98 = 1030;
    static constexpr short kWindows98SE = 1031;
    static constexpr short kWindowsME = 1040;
    static constexpr short kWindowsNT351 = 1100;
    static constexpr short kWindowsNT4 = 1110;
    static constexpr short kWindows2000 = 1120;
    static constexpr short kWindowsXP = 1130;
    static constexpr short kWindowsServer2003 = 1140;
    static constexpr short kMacOS70 = 2070;
    static constexpr short kMacOS80 = 2080;
    static constexpr short kMacOS85 = 2085;
    static constexpr short kMacOS90 = 2090;
    static constexpr short kMacOS91 = 2091;
    static constexpr short kMacOS92 = 2092;
    static constexpr short kMacOS100 = 2100;
    static constexpr short kMacOS101 = 2101;
    static constexpr short kMacOS102 = 2102;
    static constexpr short kMacOS103 = 2103;
    static constexpr short kMacOS104 = 2104;
    static constexpr short kMacOS105 = 2105;

    zkSystemSettings();
    zkSystemSettings(zkSystemSettings const& other);
    virtual ~zkSystemSettings();

    virtual void dump(short level, std::wstring const& parentPath) const;

    bool getIsWindowsOS() const;
    bool getUseWindowsGDIPlus() const;
    bool getIsMacOS() const;
    bool getIsMacOSX() const;
    bool getIsMacOSClassic() const;
    short getVersionID() const;
    short getLanguageID() const;
    wchar_t getDecimalPointCharacter() const;
    wchar_t getThousandsSeparator() const;
    wchar_t getDirectorySeparator() const;
    std::wstring getVersionString() const;
    std::vector<std::wstring> const& getMonthNames() const;
    std::vector<std::wstring> const& getShortMonthNames() const;
    std::vector<std::wstring> const& getWeekdayNames() const;
    std::vector<std::wstring> const& getShortWeekdayNames() const;

private:
    // Rebuilds the name lists and reads the version again.
    void sense();
    void setUpVersionInfo();

    std::wstring mClassName;
    bool mIsWindowsOS = false;
    bool mUseWindowsGDIPlus = false;
    bool mIsMacOS = false;
    bool mIsMacOSX = false;
    short mVersionID = kUnknown;
    std::wstring mVersionString;
    short mLanguageID = 0;
    wchar_t mDecimalPointCharacter = L'.';
    wchar_t mThousandsSeparator = 0;
    wchar_t mDirectorySeparator = L'/';
    std::vector<std::wstring> mMonthNames;
    std::vector<std::wstring> mShortMonthNames;
    std::vector<std::wstring> mWeekdayNames;
    std::vector<std::wstring> mShortWeekdayNames;
};

#endif
