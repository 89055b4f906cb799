#ifndef ZKFORMATDATETIME_OLD_H
#define ZKFORMATDATETIME_OLD_H

// The old date and time format. Its specifier is a pattern in which the 41 tokens of
// kSpecifiers stand for parts of a date or time; every other character is copied. There is
// no escape character: a literal word that contains a token is formatted too.
//
// Month and weekday names and the week start come from the format settings of the drawing
// call (not owned). A format without settings uses the English names.

#include <string>
#include <vector>

#include "zkFormat.h"

class zkFormatSettings;

class zkFormatDateTime_OLD : public zkFormat
{
public:
    static constexpr wchar_t kClassName[] = L"zkFormatDateTime_OLD";

    static constexpr short kUndefined = -1;

    static constexpr short kYMD = 1;
    static constexpr short kMDY = 2;
    static constexpr short kDMY = 3;

    static constexpr short kDateSeparatorHyphen = 0;
    static constexpr short kDateSeparatorSlash = 1;
    static constexpr short kDateSeparatorDot = 2;
    static constexpr short kTimeSeparatorColon = 0;
    static constexpr short kTimeSeparatorQuote = 1;

    static constexpr short kNumOfSpecifiers = 41;

    // Longest first: the scan takes the first token that matches, so "MM" must be tried
    // before "M" and "Month" before "Mo".
    static constexpr wchar_t const* kSpecifiers[kNumOfSpecifiers] = {
        L"WEEKDAY", L"Weekday", L"MONTH", L"Month", L"AMPM", L"YYYY", L"ampm", L"hh12",
        L"DDY", L"MON", L"Mon", L"WD1", L"WD2", L"WD3", L"WWY", L"Wd2", L"Wd3", L"h12",
        L"DD", L"DX", L"DY", L"Dx", L"MM", L"Mo", L"QX", L"Qx", L"WY", L"YY", L"hh", L"mm",
        L"ss", L"z1", L"z2", L"z3",
        L"D", L"M", L"Q", L"W", L"h", L"m", L"s"};
    static constexpr short kSpecifierLengths[kNumOfSpecifiers] = {
        7, 7, 5, 5, 4, 4, 4, 4,
        3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
        2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
        1, 1, 1, 1, 1, 1, 1};
    static constexpr wchar_t const* kAMPMFormats[4] = {L"AM", L"PM", L"am", L"pm"};

    static constexpr short kWEEKDAY = 0;
    static constexpr short kWeekday = 1;
    static constexpr short kMONTH = 2;
    static constexpr short kMonth = 3;
    static constexpr short kAMPM = 4;
    static constexpr short kYYYY = 5;
    static constexpr short kampm = 6;
    static constexpr short khh12 = 7;
    static constexpr short kDDY = 8;
    static constexpr short kMON = 9;
    static constexpr short kMon = 10;
    static constexpr short kWD1 = 11;
    static constexpr short kWD2 = 12;
    static constexpr short kWD3 = 13;
    static constexpr short kWWY = 14;
    static constexpr short kWd2 = 15;
    static constexpr short kWd3 = 16;
    static constexpr short kh12 = 17;
    static constexpr short kDD = 18;
    static constexpr short kDX = 19;
    static constexpr short kDY = 20;
    static constexpr short kDx = 21;
    static constexpr short kMM = 22;
    static constexpr short kMo = 23;
    static constexpr short kQX = 24;
    static constexpr short kQx = 25;
    static constexpr short kWY = 26;
    static constexpr short kYY = 27;
    static constexpr short khh = 28;
    static constexpr short kmm = 29;
    static constexpr short kss = 30;
    static constexpr short kz1 = 31;
    static constexpr short kz2 = 32;
    static constexpr short kz3 = 33;
    static constexpr short kD = 34;
    static constexpr short kM = 35;
    static constexpr short kQ = 36;
    static constexpr short kW = 37;
    static constexpr short kh = 38;
    static constexpr short km = 39;
    static constexpr short ks = 40;

    explicit zkFormatDateTime_OLD(zkFormatSettings const* settings);
    zkFormatDateTime_OLD(zkFormatSettings const* settings, std::wstring const& formatText);
    zkFormatDateTime_OLD();
    zkFormatDateTime_OLD(zkFormatDateTime_OLD const& other);
    explicit zkFormatDateTime_OLD(zkFormatDateTime_OLD const* other);
    zkFormatDateTime_OLD& operator=(zkFormatDateTime_OLD const& other);
    ~zkFormatDateTime_OLD() override;

    static short toDateSeparatorID(wchar_t c);
    static short toTimeSeparatorID(wchar_t c);
    static wchar_t toDateSeparator(short id);
    static wchar_t toTimeSeparator(short id);
    static std::wstring toDateOrder(short id);
    static short toDateOrderID(std::wstring const& order);

    short getID() const override;
    // The value's magnitude in the pattern; no specifier prints prefix and postfix only.
    std::wstring toString(double value) override;
    // A faulty text (or an earlier error) falls back to the default pattern.
    std::wstring toString(double value, std::wstring const& formatText) override;
    void setDefaults() override;
    void dump(short level, std::wstring const& parentPath) const override;

    virtual short verifySyntax(std::wstring const& formatText) const;
    virtual void set(zkFormatDateTime_OLD const* other);

    std::wstring getSpecifier(short id) const;
    std::wstring getDateSeparator(short id) const;
    std::wstring getTimeSeparator(short id) const;

    std::wstring formatComponent(short id, std::vector<short> const& components) const;
    std::wstring formatDateTime(std::vector<short> const& components,
                                std::wstring const& pattern) const;
    std::wstring formatDateTime(double value, std::wstring const& pattern) const;
    bool hasTimeSpecifier(std::wstring const& pattern) const;
    bool hasDateSpecifier(std::wstring const& pattern) const;

    // The default patterns built from the settings (unset settings: "M-D-YYYY", "h:mm").
    std::wstring getDateFormat() const;
    std::wstring getTimeFormat() const;
    // The time pattern for the parts present; decimals 1 to 3 add fractions of the second.
    std::wstring prepareTimeFormat(bool hours, bool minutes, bool seconds, short decimals) const;
    std::wstring formatDefault(double value) const;
    std::wstring formatDefault(std::vector<short> const& components) const;

    // Automatic patterns: the specifier part of a format text, without "|".
    virtual std::wstring find(double value) const;
    virtual std::wstring find(std::vector<double> const& values) const;
    // The label pattern of the major or minor ticks of a date axis unit (zkAxisScaling).
    virtual std::wstring find(std::vector<double> const& values, short unit, short minorUnit,
                              short tickKind) const;
    // Whether the labels of a date unit sit between the ticks: only when the pattern shows
    // nothing finer than the unit.
    static bool doShiftLabels(short unit, std::wstring const& pattern);

    // A period length: total hours and minutes, or the number of days between two dates.
    virtual std::wstring diffToString(double value1, double value2);
    // The period as days plus a time of day, printed with a format text (set on this object).
    virtual std::wstring diffToString(double value1, double value2, std::wstring const& formatText);

    zkFormatSettings const* getSettings() const;

    // The id of the first specifier that matches at pos, or -1.
    static short matchSpecifier(std::wstring const& pattern, std::size_t pos);

private:
    bool hasSpecifierOf(std::wstring const& pattern, bool timeSet) const;

    std::wstring monthName(short index, bool isShort) const;
    std::wstring weekdayName(short index, bool isShort) const;
    short weekStartIndex() const;
    std::wstring formatName(short id, std::vector<short> const& c) const;
    std::wstring formatCalendar(short id, std::vector<short> const& c) const;
    std::wstring formatTime(short id, std::vector<short> const& c) const;
    std::wstring hourText() const;
    std::wstring minuteText() const;
    std::wstring timeSeparator() const;
    std::wstring joinPattern(bool hasDate, bool hasTime, std::wstring const& timePattern) const;

    std::wstring mClassName;
    zkFormatSettings const* mSettings;
};

#endif
