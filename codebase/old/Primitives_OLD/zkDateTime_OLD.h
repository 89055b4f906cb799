#ifndef ZKDATETIME_OLD_H
#define ZKDATETIME_OLD_H

// The old date-time value. It keeps one date-time in two forms and converts lazily between
// them: the encoded double (integer part the Julian day number, fraction the milliseconds of
// the day times 1e-8, so a whole day is 0.864) and eight components (year, month, day, hour,
// minute, second, millisecond, time zone). A value of at most 1.0 has no date.
//
// The calendar is the proleptic Gregorian one; every time is a local time. "Now" comes from
// the C library's local time of a clock source that tests can replace.

#include <ctime>
#include <string>
#include <vector>

#include "zkPrimitive.h"

class zkFormatSettings;

class zkDateTime_OLD : public zkPrimitive
{
public:
    static constexpr wchar_t kClassName[] = L"zkDateTime_OLD";
    static constexpr short kNow = -1;
    static constexpr short kMaxNumOfComponents = 8;
    static constexpr short kAMFlag = 1;
    static constexpr short kPMFlag = 2;

    static constexpr short kDaysOfMonth[2][13] = {
        {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
        {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
    static constexpr short kDaysOfQuarter[2][5] = {{0, 90, 91, 92, 92}, {0, 91, 91, 92, 92}};
    static constexpr short kDaysBeforeMonth[2][13] = {
        {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
        {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};

    // The seconds since the epoch that stand for "now"; the default is time().
    using ClockSource = std::time_t (*)();
    // A null source restores the system clock.
    static void setClockSource(ClockSource source);

    zkDateTime_OLD();
    explicit zkDateTime_OLD(short now);
    zkDateTime_OLD(short year, short month, short day);
    zkDateTime_OLD(short year, short month, short day, short hour, short minute, short second);
    explicit zkDateTime_OLD(double value);
    explicit zkDateTime_OLD(std::vector<short> const& components);
    explicit zkDateTime_OLD(zkDateTime_OLD const* other);
    explicit zkDateTime_OLD(zkFormatSettings const* settings);
    zkDateTime_OLD(zkDateTime_OLD const& other);
    zkDateTime_OLD& operator=(zkDateTime_OLD const& other);
    ~zkDateTime_OLD() override;

    // The value slots
    short getID() const override;
    long getNumOfItems() const override;
    std::wstring toString() const override;
    short toShort() const override;
    long toLong() const override;
    float toFloat() const override;
    double toDouble() const override;
    std::wstring toStringNth(long n) const override;
    short toShortNth(long n) const override;
    long toLongNth(long n) const override;
    float toFloatNth(long n) const override;
    double toDoubleNth(long n) const override;
    void setDefaults() override;
    void dump(short level, std::wstring const& parentPath) const override;

    void set(zkDateTime_OLD const* other);

    // Setters: each makes one form current and clears the other.
    void setComponents(std::vector<short> const& components);
    void setDate(short year, short month, short day);
    void setTime(short hour, short minute, short second);
    void setValue(double value);
    void setNow();
    // From a text that passed verifySyntax with the same order; not checked again.
    void setValue(std::wstring const& text, std::wstring const& dateOrder);
    void setComponents(std::wstring const& text, std::wstring const& dateOrder);

    // Readers compute the missing form on demand.
    void getComponents(std::vector<short>& out);
    short getYear();
    short getMonth();
    short getDay();
    short getHour();
    short getMinute();
    short getSecond();
    short getMilliSecond();
    short getTimeZone();
    short getNthComponent(long n);
    double getValue();
    double getDateValue();
    double getTimeValue();
    void valueToComponents();
    void componentsToValue();
    bool hasDateComponent() const;
    bool hasTimeComponent() const;

    // Arithmetic on the value; afterwards only the value is current.
    void addTime(short hours, short minutes, short seconds, short milliseconds);
    void addTime(short hours, short minutes, short seconds);
    void addDate(short year, short month, short day);
    void addDateTime(std::vector<short> const& components);

    bool operator==(zkDateTime_OLD const& other) const;
    bool operator!=(zkDateTime_OLD const& other) const;
    static bool isEqual(std::vector<short> const& a, std::vector<short> const& b);
    bool isEqual(std::vector<short> const& components);
    bool isEqual(double value);
    bool isEqual(zkDateTime_OLD& other);

    // Calendar
    static long getJulianDays(short year, short month, short day);
    // Writes 8 components (out is resized); a value that is no finite day number has no date.
    static void valueToComponents(double value, std::vector<short>& out);
    static double componentsToValue(std::vector<short> const& components);
    static bool isLeapYear(short year);
    // Months outside 0 to 12 and quarters outside 0 to 4 give 0.
    static short getDaysOfMonth(short year, short month);
    static short getDaysOfQuarter(short year, short quarter);
    static short getDayOfYear(short year, short month, short day);
    static short getWeekdayIndex(short year, short month, short day);
    static short getWeekOfYear(short year, short month, short day, short firstDay);
    static long getSeconds(short hour, short minute, short second);
    static long getMilliSeconds(short hour, short minute, short second);
    static long getMilliSeconds(short hour, short minute, short second, short milliseconds);
    static bool isValidDate(short year, short month, short day);
    static bool isValidTime(short hour, short minute, short second);
    static bool isValid(std::vector<short> const& components);
    static short fromAMPM(short hour, short flag);
    static short toAMPM(short hour);
    static short longToShortYear(short year);
    static short shortToLongYear(short year);
    static bool hasDateComponent(double value);
    static bool hasTimeComponent(double value);
    static bool hasDateComponent(std::vector<short> const& components);
    static bool hasTimeComponent(std::vector<short> const& components);
    static double toDecimal(double value);
    static double fromDecimal(double decimal);
    static long getNumOfDays(double from, double to);
    static double getNumOfSeconds(double from, double to);
    static short getCurrentYear();
    static short getCurrentMonth();
    static short getCurrentDay();
    static short getCurrentDayOfYear();
    static short getCurrentWeekdayIndex();
    static short getCurrentWeekOfYear();

    // Texts
    static short verifySyntax(std::wstring const& text, std::wstring& dateOrder,
                              short* formatIds);
    static void toComponents(std::wstring const& text, std::wstring const& dateOrder,
                             std::vector<short>& components);
    static double toValue(std::wstring const& text, std::wstring const& dateOrder);
    static bool hasDateComponent(std::wstring const& text);
    static bool hasTimeComponent(std::wstring const& text);
    static bool verifyCharacters(std::wstring const& text);

private:
    static std::tm localNow();
    void clearComponents();
    void clearValue();
    void ensureComponents();
    void ensureValue();

    std::wstring mClassName;
    std::vector<short> mComponents;
    bool mHasComponents;
    double mValue;
    bool mHasValue;
};

#endif
