/*
 * Holds a moment in two forms: components from year to time zone, and a double with a Julian day
 * number as integer part and the milliseconds of the day times 1e-8 as fraction. Setting one form
 * clears the other; ensureComponents and ensureValue derive the missing one on demand, so many
 * getters are not const. The double has no place for the time zone, which that conversion drops.
 * Texts are checked by verifySyntax, which can also settle the date order, while toComponents
 * reads them without checking. The current date comes from one replaceable clock shared by all
 * objects.
 */
#include "zkDateTime_OLD.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <locale>
#include <sstream>

#include "zkCharacter.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFormat.h"
#include "zkFormatDateTime_OLD.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_OLD.h"
#include "zkString_v3.h"

using zkGRAPH::zkMath;

namespace
{
double const kEpsilon = zkLimits::kDoubleEpsilon;
int64_t const kMillisecondsPerDay = 86400000;

std::time_t systemClock() { return std::time(nullptr); }

// Shared by all objects, so replacing it also moves the two-digit year window of shortToLongYear.
zkDateTime_OLD::ClockSource gClockSource = &systemClock;

// Lets the routines take component lists of any length: a missing entry reads as 0. The order is
// year, month, day, hour, minute, second, millisecond, time zone.
short at(std::vector<short> const& c, std::size_t i) { return i < c.size() ? c[i] : short(0); }

int64_t millisecondsOf(std::vector<short> const& c)
{
    return int64_t(at(c, 3)) * 3600000 + int64_t(at(c, 4)) * 60000 + int64_t(at(c, 5)) * 1000 +
           int64_t(at(c, 6));
}

// The milliseconds of the day held in a value's fraction.
int64_t fractionMilliseconds(double value)
{
    // Beside a day number of about 2.4 million a double's fraction is off by up to some hundredths
    // of a millisecond after scaling. Rounding removes that, where cutting off could lose a whole
    // millisecond.
    return int64_t(zkMath::roundToLong(zkMath::frac(value) * 1e8));
}

// Day numbers far beyond the year 32767 have no date that fits the components.
double const kMaxDayNumber = 2147483647.0 - 68569.0;
}  // namespace

void zkDateTime_OLD::setClockSource(ClockSource source)
{
    // Null puts the system clock back, so localNow can call the pointer without a test.
    gClockSource = source ? source : &systemClock;
}

std::tm zkDateTime_OLD::localNow()
{
    std::time_t const now = gClockSource();
    std::tm parts{};
    // localtime_r fills the caller's own struct, unlike localtime with its shared static buffer.
    localtime_r(&now, &parts);
    return parts;
}

// ---------------------------------------------------------------- construction

zkDateTime_OLD::zkDateTime_OLD()
    : mClassName(kClassName), mComponents(kMaxNumOfComponents, 0), mHasComponents(false),
      mValue(0.0), mHasValue(false)
{
    setDefaults();
}

zkDateTime_OLD::zkDateTime_OLD(short now) : zkDateTime_OLD()
{
    // A number other than kNow leaves the object empty.
    if (now == kNow)
        setNow();
}

zkDateTime_OLD::zkDateTime_OLD(short year, short month, short day) : zkDateTime_OLD()
{
    setDate(year, month, day);
}

zkDateTime_OLD::zkDateTime_OLD(short year, short month, short day, short hour, short minute,
                               short second)
    : zkDateTime_OLD()
{
    setComponents({year, month, day, hour, minute, second, 0, 0});
}

zkDateTime_OLD::zkDateTime_OLD(double value) : zkDateTime_OLD()
{
    setValue(value);
}

zkDateTime_OLD::zkDateTime_OLD(std::vector<short> const& components) : zkDateTime_OLD()
{
    setComponents(components);
}

zkDateTime_OLD::zkDateTime_OLD(zkDateTime_OLD const* other)
    : mClassName(kClassName), mComponents(kMaxNumOfComponents, 0), mHasComponents(false),
      mValue(0.0), mHasValue(false)
{
    set(other);
}

zkDateTime_OLD::zkDateTime_OLD(zkFormatSettings const* settings) : zkDateTime_OLD()
{
    zkFormatDateTime_OLD const format(settings);
    setFormat(&format);
}

zkDateTime_OLD::zkDateTime_OLD(zkDateTime_OLD const& other)
    : zkPrimitive(other), mClassName(other.mClassName), mComponents(other.mComponents),
      mHasComponents(other.mHasComponents), mValue(other.mValue), mHasValue(other.mHasValue)
{
    // Keeps the list at its full length, which getNthComponent and hasTimeComponent rely on when
    // they index without a check.
    mComponents.resize(kMaxNumOfComponents, 0);
}

zkDateTime_OLD& zkDateTime_OLD::operator=(zkDateTime_OLD const& other)
{
    // Only the two forms and their flags are assigned. The format stays as it is; set is the
    // method that carries it over.
    if (this != &other) {
        mComponents = other.mComponents;
        mComponents.resize(kMaxNumOfComponents, 0);
        mHasComponents = other.mHasComponents;
        mValue = other.mValue;
        mHasValue = other.mHasValue;
    }
    return *this;
}

zkDateTime_OLD::~zkDateTime_OLD() = default;

void zkDateTime_OLD::set(zkDateTime_OLD const* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    // Copying its own format would read the format while replacing it.
    if (other == this)
        return;
    if (other->hasFormat())
        setFormat(other->getFormat());
    *this = *other;
}

// ---------------------------------------------------------------- value slots

short zkDateTime_OLD::getID() const { return zkPrimitive::kDateTime; }
long zkDateTime_OLD::getNumOfItems() const { return 1; }

std::wstring zkDateTime_OLD::toString() const
{
    // With a format the double is preferred and components are converted on the fly, without
    // storing the result, because this method is const. Without a format the components come
    // first.
    if (hasFormat()) {
        zkFormat* format = getWritableFormat();
        if (mHasValue)
            return format->toString(mValue);
        if (mHasComponents)
            return format->toString(componentsToValue(mComponents));
        return std::wstring();
    }
    if (mHasComponents) {
        std::wostringstream out;
        // The classic locale keeps digit grouping out, so the year 2024 is not written as "2,024".
        out.imbue(std::locale::classic());
        for (std::size_t i = 0; i < mComponents.size(); ++i)
            out << (i ? L" " : L"") << mComponents[i];
        return out.str();
    }
    if (mHasValue)
        return zkString_OLD::toString(mValue);
    return std::wstring();
}

// A date-time has no numeric conversion; getValue() is the way to the number.
short zkDateTime_OLD::toShort() const { return 0; }
long zkDateTime_OLD::toLong() const { return 0; }
float zkDateTime_OLD::toFloat() const { return 0.0f; }
double zkDateTime_OLD::toDouble() const { return 0.0; }
std::wstring zkDateTime_OLD::toStringNth(long n) const { return n == 0 ? toString() : L""; }
short zkDateTime_OLD::toShortNth(long n) const { return n == 0 ? toShort() : short(0); }
long zkDateTime_OLD::toLongNth(long n) const { return n == 0 ? toLong() : 0; }
float zkDateTime_OLD::toFloatNth(long n) const { return n == 0 ? toFloat() : 0.0f; }
double zkDateTime_OLD::toDoubleNth(long n) const { return n == 0 ? toDouble() : 0.0; }

void zkDateTime_OLD::setDefaults()
{
    zkPrimitive::setDefaults();
    clearComponents();
    clearValue();
}

void zkDateTime_OLD::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkDateTime_OLD");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"std::vector<short> components: ", mComponents);
    zkLogFile::write(L"double value:       ", mValue);
    zkLogFile::write(L"bool hasComponents: ", mHasComponents);
    zkLogFile::write(L"bool hasValue:      ", mHasValue);
    zkPrimitive::dump(level, frame.getPath());
}

// ---------------------------------------------------------------- forms

void zkDateTime_OLD::clearComponents()
{
    mComponents.assign(kMaxNumOfComponents, 0);
    mHasComponents = false;
}

void zkDateTime_OLD::clearValue()
{
    mValue = 0.0;
    mHasValue = false;
}

void zkDateTime_OLD::ensureComponents()
{
    // An object holding neither form is converted from 0.0: it gets components of 0 and from then
    // on counts as holding them, so toString no longer gives an empty text.
    if (!mHasComponents)
        valueToComponents();
}

void zkDateTime_OLD::ensureValue()
{
    // The components stay in place, so both forms are held afterwards until the next setter clears
    // one.
    if (!mHasValue)
        componentsToValue();
}

void zkDateTime_OLD::setComponents(std::vector<short> const& components)
{
    // A short list is filled up with zeros and surplus entries are ignored.
    for (std::size_t i = 0; i < std::size_t(kMaxNumOfComponents); ++i)
        mComponents[i] = at(components, i);
    mHasComponents = true;
    // Without this a value derived from the old components would survive and be returned by
    // getValue.
    clearValue();
}

void zkDateTime_OLD::setDate(short year, short month, short day)
{
    setComponents({year, month, day, 0, 0, 0, 0, 0});
}

void zkDateTime_OLD::setTime(short hour, short minute, short second)
{
    // A date of zeros marks a pure time: componentsToValue then leaves the day number at 0.
    setComponents({0, 0, 0, hour, minute, second, 0, 0});
}

void zkDateTime_OLD::setValue(double value)
{
    clearComponents();
    mValue = value;
    mHasValue = true;
}

void zkDateTime_OLD::setNow()
{
    // The clock is read once, so the date and time parts belong to the same moment even around
    // midnight. tm_year counts from 1900 and tm_mon from 0.
    std::tm const now = localNow();
    setComponents({short(now.tm_year + 1900), short(now.tm_mon + 1), short(now.tm_mday),
                   short(now.tm_hour), short(now.tm_min), short(now.tm_sec), 0, 0});
}

void zkDateTime_OLD::setValue(std::wstring const& text, std::wstring const& dateOrder)
{
    // The text is not checked here; verifySyntax has to be called first if it may be malformed.
    setValue(toValue(text, dateOrder));
}

void zkDateTime_OLD::setComponents(std::wstring const& text, std::wstring const& dateOrder)
{
    std::vector<short> components;
    toComponents(text, dateOrder, components);
    setComponents(components);
}

void zkDateTime_OLD::getComponents(std::vector<short>& out)
{
    ensureComponents();
    out = mComponents;
}

short zkDateTime_OLD::getYear() { return getNthComponent(0); }
short zkDateTime_OLD::getMonth() { return getNthComponent(1); }
short zkDateTime_OLD::getDay() { return getNthComponent(2); }
short zkDateTime_OLD::getHour() { return getNthComponent(3); }
short zkDateTime_OLD::getMinute() { return getNthComponent(4); }
short zkDateTime_OLD::getSecond() { return getNthComponent(5); }
short zkDateTime_OLD::getMilliSecond() { return getNthComponent(6); }
short zkDateTime_OLD::getTimeZone() { return getNthComponent(7); }

short zkDateTime_OLD::getNthComponent(long n)
{
    // The unsigned cast covers both bounds in one test: -1 becomes 4294967295 and fails like a
    // position that is too large.
    if (uint32_t(n) >= uint32_t(kMaxNumOfComponents))
        return 0;
    ensureComponents();
    return mComponents[std::size_t(n)];
}

double zkDateTime_OLD::getValue()
{
    ensureValue();
    return mValue;
}

double zkDateTime_OLD::getDateValue() { return zkMath::integ(getValue()); }
double zkDateTime_OLD::getTimeValue() { return zkMath::frac(getValue()); }

void zkDateTime_OLD::valueToComponents()
{
    valueToComponents(mValue, mComponents);
    mHasComponents = true;
}

void zkDateTime_OLD::componentsToValue()
{
    mValue = componentsToValue(mComponents);
    mHasValue = true;
}

bool zkDateTime_OLD::hasDateComponent() const
{
    if (mHasValue)
        return zkMath::integ(mValue) > kEpsilon;
    // The year counts here, whereas the static form for component lists looks at month and day
    // only.
    return mComponents[0] != 0 || mComponents[1] != 0 || mComponents[2] != 0;
}

bool zkDateTime_OLD::hasTimeComponent() const
{
    if (mHasValue)
        return zkMath::frac(mValue) > kEpsilon;
    return mComponents[3] != 0 || mComponents[4] != 0 || mComponents[5] != 0 ||
           mComponents[6] != 0;
}

// ---------------------------------------------------------------- arithmetic

// The millisecond count is 64-bit: shorts of hours alone reach 32767 h, far beyond the
// 24.8 days that 32 bits hold.
void zkDateTime_OLD::addTime(short hours, short minutes, short seconds, short milliseconds)
{
    // The arithmetic works on the double. setValue at the end drops the components, and a time
    // zone set with them goes too.
    ensureValue();
    int64_t const t = fractionMilliseconds(mValue) + int64_t(hours) * 3600000 +
                      int64_t(minutes) * 60000 + int64_t(seconds) * 1000 + milliseconds;
    double value = mValue;
    // The time of day is part of t, so the old fraction is cut off by integ and rebuilt. 23:00
    // plus 2 hours is 82800000 + 7200000 = 90000000 ms: one day is carried and 3600000 ms remain,
    // written as .036.
    if (t >= 0) {
        value += double(t / kMillisecondsPerDay);
        value = zkMath::integ(value) + double(t % kMillisecondsPerDay) * 1e-8;
    } else {
        // A negative sum borrows from the day. Midnight of day 2451545 minus one hour gives n =
        // 3600000, whole = 0 and r = 3600000, so the result is day 2451544 with 82800000 ms, which
        // is 2451544.828 or 23:00.
        int64_t const n = -t;
        double const whole = double(n / kMillisecondsPerDay);
        int64_t const r = n % kMillisecondsPerDay;
        // With a rest of 0 the result is exactly midnight, and borrowing another day would be one
        // too many.
        if (r > 0)
            value = zkMath::integ(value - whole - 1.0) + double(kMillisecondsPerDay - r) * 1e-8;
        else
            value = zkMath::integ(value - whole);
    }
    setValue(value);
}

void zkDateTime_OLD::addTime(short hours, short minutes, short seconds)
{
    addTime(hours, minutes, seconds, 0);
}

void zkDateTime_OLD::addDate(short year, short month, short day)
{
    ensureValue();
    setValue(mValue + double(getJulianDays(year, month, day)));
}

void zkDateTime_OLD::addDateTime(std::vector<short> const& components)
{
    ensureValue();
    int64_t const t = fractionMilliseconds(mValue) + millisecondsOf(components);
    double value = mValue + double(getJulianDays(at(components, 0), at(components, 1),
                                                 at(components, 2)));
    value += double(t / kMillisecondsPerDay);
    value = zkMath::integ(value) + double(t % kMillisecondsPerDay) * 1e-8;
    setValue(value);
}

// ---------------------------------------------------------------- comparisons

bool zkDateTime_OLD::operator==(zkDateTime_OLD const& other) const
{
    // Compares the stored state, not the moment: an object set by value and one set by components
    // differ even for the same time, and a getter that derives the second form can change the
    // result. isEqual compares the moment's components.
    return mComponents == other.mComponents && mHasComponents == other.mHasComponents &&
           mValue == other.mValue && mHasValue == other.mHasValue;
}

bool zkDateTime_OLD::operator!=(zkDateTime_OLD const& other) const { return !(*this == other); }

bool zkDateTime_OLD::isEqual(std::vector<short> const& a, std::vector<short> const& b)
{
    for (std::size_t i = 0; i < std::size_t(kMaxNumOfComponents); ++i) {
        // The time zone takes part as well; components derived from a double have it at 0.
        if (at(a, i) != at(b, i))
            return false;
    }
    return true;
}

bool zkDateTime_OLD::isEqual(std::vector<short> const& components)
{
    ensureComponents();
    return isEqual(mComponents, components);
}

bool zkDateTime_OLD::isEqual(double value)
{
    std::vector<short> other;
    // Both sides are compared as components, so differences that round away below one millisecond
    // do not count.
    valueToComponents(value, other);
    return isEqual(other);
}

bool zkDateTime_OLD::isEqual(zkDateTime_OLD& other)
{
    std::vector<short> components;
    // This may derive and store the components of other, which is why the parameter is not const.
    other.getComponents(components);
    return isEqual(components);
}

// ---------------------------------------------------------------- calendar

long zkDateTime_OLD::getJulianDays(short year, short month, short day)
{
    // Years are counted from March, which puts the leap day at the end: January and February
    // become months 13 and 14 of the year before. One more is added to the month for the factor
    // 30.6001 below.
    int32_t m = month;
    int32_t y = year;
    if (month > 2) {
        m = month + 1;
    } else {
        m = month + 13;
        y = year - 1;
    }
    int32_t const a = int32_t(y < 0 ? zkMath::integ(365.25 * y - 0.75) : zkMath::integ(365.25 * y));
    // 30.6001 times the shifted month gives the days before it, with the month lengths 31 and 30
    // falling out of the truncation. The extra 0.0001 keeps 30.6 * 5 = 153 from ending just below
    // 153 in binary.
    int32_t const b = int32_t(zkMath::integ(30.6001 * m));
    // The term for 100 years takes out the leap days that 365.25 puts into century years, and the
    // one for 400 puts every fourth back. 1 January 2000 gives 1 + 4 + 1720997 - 19 + 730134 + 428
    // = 2451545.
    return long(day + y / 400 + 1720997 - y / 100 + a + b);
}

void zkDateTime_OLD::valueToComponents(double value, std::vector<short>& out)
{
    out.assign(kMaxNumOfComponents, 0);
    // Infinity and NaN give all zeros; converting them to an integer below would be undefined.
    if (!std::isfinite(value))
        return;
    if (value > 1.0 + kEpsilon && value <= kMaxDayNumber) {
        // Integer inverse of getJulianDays: n counts centuries, i the years within one and k the
        // months from March, and k / 11 moves January and February into the next year. Day 2451545
        // gives n = 68, i = 99 and k = 11, hence day 1, month 1 and year 100 * 19 + 99 + 1 = 2000.
        int64_t j = int64_t(zkMath::integ(value)) + 68569;
        int64_t const n = 4 * j / 146097;
        j = j - (146097 * n + 3) / 4;
        int64_t const i = 4000 * (j + 1) / 1461001;
        j = j - 1461 * i / 4 + 31;
        int64_t const k = 80 * j / 2447;
        int64_t const day = j - 2447 * k / 80;
        j = k / 11;
        int64_t const month = k + 2 - 12 * j;
        int64_t const year = 100 * (n - 49) + i + j;
        // Beyond the range of a short the date stays 0, as narrowing would yield some unrelated
        // year.
        if (year <= 32767) {
            out[0] = short(year);
            out[1] = short(month);
            out[2] = short(day);
        }
    }
    // A whole day number has no time to split, so the zeros from assign stand.
    if (!(zkMath::frac(value) > kEpsilon) && !(value < 1.0 + kEpsilon))
        return;
    // The value 1 gives hour 24 without a date.
    if (std::fabs(value - 1.0) < kEpsilon) {
        out[3] = 24;
        return;
    }
    int64_t const t = fractionMilliseconds(value);
    int64_t const s = t / 1000;
    int64_t const hour = s / 3600;
    int64_t const minute = (s - 3600 * hour) / 60;
    out[3] = short(hour);
    out[4] = short(minute);
    out[5] = short(s - 3600 * hour - 60 * minute);
    out[6] = short(t - 1000 * s);
}

double zkDateTime_OLD::componentsToValue(std::vector<short> const& c)
{
    double date = 0.0;
    // A list with neither month nor day is a pure time, so its value stays below the range of day
    // numbers. 1 January 2000 at 12:00 gives 2451545 + 43200000 * 1e-8 = 2451545.432.
    if (at(c, 1) != 0 || at(c, 2) != 0)
        date = double(getJulianDays(at(c, 0), at(c, 1), at(c, 2)));
    if (!hasTimeComponent(c))
        return date;
    return double(millisecondsOf(c)) * 1e-8 + date;
}

bool zkDateTime_OLD::isLeapYear(short year)
{
    // The century rule makes 1900 a common year, while the 400 rule makes 2000 a leap year.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

short zkDateTime_OLD::getDaysOfMonth(short year, short month)
{
    // Month 0 passes and reads entry 0 of the table; the table is thus indexed from 0 to 12, with
    // the second row for leap years.
    if (month < 0 || month > 12)
        return 0;
    return kDaysOfMonth[isLeapYear(year) ? 1 : 0][month];
}

short zkDateTime_OLD::getDaysOfQuarter(short year, short quarter)
{
    if (quarter < 0 || quarter > 4)
        return 0;
    return kDaysOfQuarter[isLeapYear(year) ? 1 : 0][quarter];
}

short zkDateTime_OLD::getDayOfYear(short year, short month, short day)
{
    if (month < 0 || month > 12)
        return 0;
    // The day is added unchecked, so a day past the month's end runs on into the following days of
    // the year.
    return short(day + kDaysBeforeMonth[isLeapYear(year) ? 1 : 0][month]);
}

short zkDateTime_OLD::getWeekdayIndex(short year, short month, short day)
{
    int32_t m = month;
    int32_t y = year;
    if (month <= 2) {
        m += 12;
        y -= 1;
    }
    // The result is 0 for Saturday, 1 for Sunday and so on to 6 for Friday. 1 January 2000, a
    // Saturday, is taken as month 13 of 1999: 1 + 1999 + 2 + 26 + 499 + 4 - 19 + 8 = 2520, which
    // leaves 0.
    int32_t const r = (day + y + 2 + 2 * m + y / 4 + y / 400 - y / 100 + (3 * m + 3) / 5) % 7;
    // Years before 0 would give a negative remainder.
    return short(r < 0 ? r + 7 : r);
}

namespace
{
// The place of 1 January of the year after y1 within its week.
int32_t januaryOffset(int32_t y1, int32_t firstDay)
{
    // w is the weekday of that 1 January with Sunday as 0. firstDay counts Sunday as 1 and Monday
    // as 2, so the result tells how many days of the week lie before 1 January: for 2024, a
    // Monday, it is 0 with firstDay 2 and 1 with firstDay 1.
    int32_t const w = ((y1 + y1 / 4 + 37 + y1 / 400 - y1 / 100) % 7 + 6) % 7;
    return (w + 1 + 7 - firstDay) % 7;
}
}  // namespace

short zkDateTime_OLD::getWeekOfYear(short year, short month, short day, short firstDay)
{
    int32_t const d = getDayOfYear(year, month, day);
    int32_t const offset = januaryOffset(year - 1, firstDay);
    int32_t const q = (d + offset - 1) / 7;
    // The week of 1 January is week 1 only if at least four of its days fall in the new year,
    // meaning an offset below 4. Otherwise it counts as week 0 and is resolved below.
    int32_t const week = offset < 4 ? q + 1 : q;
    // Such a day belongs to the last week of the year before, and 32 - offset is the December day
    // on which that week starts. With firstDay 2, 1 January 2021 has offset 4, so 28 December 2020
    // is asked and gives 53. A date that late never gives week 0, so the recursion ends.
    if (week == 0)
        return getWeekOfYear(short(year - 1), 12, short(32 - offset), firstDay);
    // The last days of December belong to week 1 of the next year when that year claims the week:
    // 30 December 2024 with firstDay 2 gives 53 here, the offset of 2025 is 2, and the result is
    // 1.
    if (week == 53)
        return januaryOffset(year, firstDay) < 4 ? 1 : 53;
    return short(week);
}

long zkDateTime_OLD::getSeconds(short hour, short minute, short second)
{
    return long(hour) * 3600 + long(minute) * 60 + second;
}

long zkDateTime_OLD::getMilliSeconds(short hour, short minute, short second)
{
    return getMilliSeconds(hour, minute, second, 0);
}

long zkDateTime_OLD::getMilliSeconds(short hour, short minute, short second, short milliseconds)
{
    return long(millisecondsOf({0, 0, 0, hour, minute, second, milliseconds, 0}));
}

bool zkDateTime_OLD::isValidDate(short year, short month, short day)
{
    // The unsigned cast rejects negative years in the same test, as they become 32768 or more. The
    // month is checked before the day, so the table is asked for real months only.
    return uint16_t(year) <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= getDaysOfMonth(year, month);
}

bool zkDateTime_OLD::isValidTime(short hour, short minute, short second)
{
    return uint16_t(hour) <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

bool zkDateTime_OLD::isValid(std::vector<short> const& c)
{
    return isValidDate(at(c, 0), at(c, 1), at(c, 2)) && isValidTime(at(c, 3), at(c, 4), at(c, 5)) &&
           at(c, 6) >= 0 && at(c, 6) <= 999 && at(c, 7) >= -1439 && at(c, 7) <= 1439;
}

short zkDateTime_OLD::fromAMPM(short hour, short flag)
{
    // 12 AM is hour 0 and 12 PM stays 12. An hour already above 11 is left alone with PM, so 15 PM
    // stays 15.
    if (flag == kAMFlag)
        return hour == 12 ? short(0) : hour;
    if (flag == kPMFlag)
        return hour <= 11 ? short(hour + 12) : hour;
    return hour;
}

short zkDateTime_OLD::toAMPM(short hour)
{
    // Hours 0, 12 and 24 all give 12, and 13 gives 1. The AM or PM half is lost, so the caller has
    // to work it out from the original hour.
    short const h = short(hour % 24);
    if (h > 12)
        return short(h - 12);
    if (h == 0 || h == 12)
        return 12;
    return h;
}

short zkDateTime_OLD::longToShortYear(short year) { return short(year % 100); }

short zkDateTime_OLD::shortToLongYear(short year)
{
    int32_t const current = getCurrentYear();
    int32_t const century = (current / 100) * 100;
    // The window reaches 30 years ahead of the current year. With 2024 as the current year 54
    // becomes 2054 and 55 becomes 1955, so the result for the same text shifts as the clock moves
    // on.
    if (year > (current - century) + 30)
        return short(century + year - 100);
    return short(century + year);
}

bool zkDateTime_OLD::hasDateComponent(double value) { return value > 1.0 + kEpsilon; }

bool zkDateTime_OLD::hasTimeComponent(double value)
{
    // A value without a day number counts as a time even when its fraction is 0, so 0.0 is
    // midnight and not an empty value.
    return zkMath::frac(value) > kEpsilon || value < 1.0 + kEpsilon;
}

bool zkDateTime_OLD::hasDateComponent(std::vector<short> const& c)
{
    return at(c, 1) != 0 || at(c, 2) != 0;
}

bool zkDateTime_OLD::hasTimeComponent(std::vector<short> const& c)
{
    return at(c, 3) != 0 || at(c, 4) != 0 || at(c, 5) != 0 || at(c, 6) != 0;
}

double zkDateTime_OLD::toDecimal(double value)
{
    // Stretches the fraction from its own scale, where a day ends at .864, to a true decimal part
    // of a day: noon goes from .432 to .5. Values must come back through fromDecimal before other
    // methods here read them.
    return zkMath::integ(value) + zkMath::frac(value) / 0.864;
}

double zkDateTime_OLD::fromDecimal(double decimal)
{
    return zkMath::integ(decimal) + zkMath::frac(decimal) * 0.864;
}

long zkDateTime_OLD::getNumOfDays(double from, double to)
{
    // Both end days are counted, so two moments on the same day give 1, and day 2451545 to day
    // 2451547 gives 3.
    double const days = zkMath::integ(to) + 1.0 - zkMath::integ(from);
    return long(zkMath::roundToLong(zkMath::integ(days)));
}

double zkDateTime_OLD::getNumOfSeconds(double from, double to)
{
    double const days = zkMath::integ(zkMath::integ(to) + 1.0 - zkMath::integ(from));
    // A fraction times 100000 is the seconds of the day, as .864 gives 86400. From 23:00 to 01:00
    // on the next day this difference is 3600 - 82800 = -79200; days is 2, so the line below adds
    // 86400 and the result is 7200.
    double const seconds =
        zkMath::round(zkMath::frac(to) * 100000.0 - zkMath::frac(from) * 100000.0, 0);
    return days > 1.0 ? seconds + (days - 1.0) * 86400.0 : seconds;
}

short zkDateTime_OLD::getCurrentYear() { return short(localNow().tm_year + 1900); }
short zkDateTime_OLD::getCurrentMonth() { return short(localNow().tm_mon + 1); }
short zkDateTime_OLD::getCurrentDay() { return short(localNow().tm_mday); }
short zkDateTime_OLD::getCurrentDayOfYear() { return short(localNow().tm_yday + 1); }

short zkDateTime_OLD::getCurrentWeekdayIndex()
{
    // One clock reading supplies year, month and day; three separate ones could straddle midnight
    // and mix two dates.
    std::tm const now = localNow();
    return getWeekdayIndex(short(now.tm_year + 1900), short(now.tm_mon + 1), short(now.tm_mday));
}

short zkDateTime_OLD::getCurrentWeekOfYear()
{
    std::tm const now = localNow();
    // The 1 makes weeks start on Sunday, see januaryOffset.
    return getWeekOfYear(short(now.tm_year + 1900), short(now.tm_mon + 1), short(now.tm_mday), 1);
}

// ---------------------------------------------------------------- texts

namespace
{
bool isDateSeparator(wchar_t c) { return c == L'-' || c == L'/' || c == L'.'; }
bool isTimeSeparator(wchar_t c) { return c == L':' || c == L'\''; }
bool isJoiner(wchar_t c) { return c == L' ' || c == L'&'; }
bool isAMPMStart(wchar_t c) { return c == L'a' || c == L'A' || c == L'p' || c == L'P'; }
bool isAMPMEnd(wchar_t c) { return c == L'm' || c == L'M'; }

// The first date or time separator of a text, or 0.
wchar_t firstSeparator(std::wstring const& text)
{
    for (wchar_t c : text) {
        if (isDateSeparator(c) || isTimeSeparator(c))
            return c;
    }
    return 0;
}

// A number of a date or time text and how many digits wrote it: "0099" is the year 99,
// "99" a two-digit year.
struct Number {
    int32_t value = 0;
    int32_t digits = 0;
};

// The single pass of verifySyntax. It writes the separator ids as it meets them, so they
// stay written when the text fails later.
class SyntaxScanner
{
public:
    explicit SyntaxScanner(short* formatIds) : mIds(formatIds) {}

    bool scan(std::wstring const& text)
    {
        for (wchar_t c : text) {
            if (!step(c))
                return false;
        }
        return finish();
    }

    // The date state counts the date separators met, and 2 means three numbers.
    bool hasDate() const { return mDateState == 2; }
    // 0 is no time, 1 hour and minute, 2 with seconds and 3 with milliseconds, so the time has one
    // number more than the state when it is not 0.
    short timeState() const { return mTimeState; }
    short marker() const { return mMarker; }
    std::vector<Number> const& numbers() const { return mNumbers; }

private:
    // A position without digits has no value: such texts fail like every other rejection.
    bool closeNumber()
    {
        if (mOpen.digits == 0)
            return false;
        mNumbers.push_back(mOpen);
        mOpen = Number();
        return true;
    }

    bool step(wchar_t c)
    {
        if (zkCharacter::isDigit(c))
            return digit(c);
        // Must come before the date separator test: after the seconds a point starts the
        // milliseconds, while elsewhere it separates date numbers.
        if (c == L'.' && mTimeState == 2) {
            mTimeState = 3;
            return closeNumber();
        }
        if (isDateSeparator(c))
            return dateSeparator(c);
        if (isTimeSeparator(c))
            return timeSeparator(c);
        if (isJoiner(c))
            return joiner();
        if (isAMPMStart(c)) {
            // A marker needs a time that has begun and may occur once. The flag itself is set at
            // the following m.
            if (mTimeState == 0 || mAP != 0)
                return false;
            mAP = (c == L'a' || c == L'A') ? L'a' : L'p';
            return true;
        }
        if (isAMPMEnd(c)) {
            if (mAP == 0)
                return false;
            mMarker = mAP == L'a' ? zkDateTime_OLD::kAMFlag : zkDateTime_OLD::kPMFlag;
            return true;
        }
        return false;
    }

    bool digit(wchar_t c)
    {
        // Milliseconds are gathered apart from the other numbers: digits after the third are
        // accepted and counted but do not change the value.
        if (mTimeState == 3) {
            if (mMillisDigits < 3)
                mMillis = mMillis * 10 + (c - L'0');
            ++mMillisDigits;
            return true;
        }
        mOpen.value = mOpen.value * 10 + (c - L'0');
        // A number has at most four digits, so the fifth one rejects the text and the value cannot
        // overflow.
        return ++mOpen.digits < 5;
    }

    bool dateSeparator(wchar_t c)
    {
        // The date stands before the time; once a time has begun a date separator is an error.
        if (mTimeState != 0)
            return false;
        if (mDateState == 0) {
            if (!closeNumber())
                return false;
            mDateSeparator = c;
            mDateState = 1;
        } else if (mDateState == 1 && c == mDateSeparator) {
            if (!closeNumber())
                return false;
            mDateState = 2;
        } else {
            return false;
        }
        // An id that is already set is kept, even if this text uses another separator.
        if (mIds[0] == zkFormatDateTime_OLD::kUndefined)
            mIds[0] = zkFormatDateTime_OLD::toDateSeparatorID(c);
        return true;
    }

    bool timeSeparator(wchar_t c)
    {
        if (mTimeState == 0) {
            // A time follows a whole date only after its joiner.
            if (mDateState == 1 || (mDateState == 2 && !mJoined))
                return false;
            if (!closeNumber())
                return false;
            mTimeSeparator = c;
            mTimeState = 1;
        } else if (mTimeState == 1 && c == mTimeSeparator) {
            if (!closeNumber())
                return false;
            mTimeState = 2;
        } else {
            return false;
        }
        if (mIds[1] == zkFormatDateTime_OLD::kUndefined)
            mIds[1] = zkFormatDateTime_OLD::toTimeSeparatorID(c);
        return true;
    }

    bool joiner()
    {
        // The first joiner after a whole date closes its third number, and a second one in a row
        // is rejected. Once the time has begun joiners are accepted, as before AM or PM. In front
        // of everything else they fail.
        if (mDateState == 2 && mTimeState == 0) {
            if (mJoined)
                return false;
            mJoined = true;
            return closeNumber();
        }
        if (mDateState == 1)
            return false;
        return mTimeState > 0;
    }

    bool finish()
    {
        if (mTimeState == 0) {
            // A lone number or half a date is not enough; without a time three date numbers are
            // required.
            if (mDateState != 2)
                return false;
            // After the joiner a time must follow, not a lone number.
            if (mJoined)
                return mOpen.digits == 0;
            return closeNumber();
        }
        if (mTimeState < 3)
            return closeNumber();
        if (mMillisDigits == 0)
            return false;
        // Scales by the number of digits, because they are decimal places: "5" is 500 ms, "25" is
        // 250 and "250" is 250.
        int32_t const scale[3] = {100, 10, 1};
        mNumbers.push_back({mMillis * scale[mMillisDigits < 3 ? mMillisDigits - 1 : 2], 3});
        return true;
    }

    short* mIds;
    std::vector<Number> mNumbers;
    Number mOpen;
    int32_t mMillis = 0;
    int32_t mMillisDigits = 0;
    short mDateState = 0;
    short mTimeState = 0;
    wchar_t mDateSeparator = 0;
    wchar_t mTimeSeparator = 0;
    wchar_t mAP = 0;
    short mMarker = 0;
    bool mJoined = false;
};

// The four-digit year of a date number; writes the year width when asked.
short yearOf(Number const& n, short* ids, bool writeId)
{
    // The written width decides, not the value: up to two digits go through the year window, while
    // more digits are taken as they stand.
    if (n.digits <= 2) {
        if (writeId && ids[2] == zkFormatDateTime_OLD::kUndefined)
            ids[2] = zkFormatDateTime_OLD::kYY;
        return zkDateTime_OLD::shortToLongYear(short(n.value));
    }
    // A long year overrides a recorded two-digit width, whereas a short one fills only an
    // undefined entry.
    if (writeId)
        ids[2] = zkFormatDateTime_OLD::kYYYY;
    return short(n.value);
}

bool isValidYMD(short year, int32_t month, int32_t day)
{
    return zkDateTime_OLD::isValidDate(year, short(month), short(day));
}

// Decides which number is year, month and day, checks the date and, on success only,
// moves an open order towards a known one.
bool checkDateOrder(std::vector<Number> const& n, std::wstring& dateOrder, short* ids)
{
    wchar_t const first = dateOrder.empty() ? 0 : dateOrder[0];
    wchar_t const third = dateOrder.size() > 2 ? dateOrder[2] : 0;
    int32_t const n0 = n[0].value;
    int32_t const n1 = n[1].value;
    int32_t const n2 = n[2].value;
    if (first == L'Y')
        return isValidYMD(yearOf(n[0], ids, true), n1, n2);
    if (first == L'M')
        return isValidYMD(yearOf(n[2], ids, true), n0, n1);
    if (first == L'D')
        return isValidYMD(yearOf(n[2], ids, true), n1, n0);

    bool ok = false;
    std::wstring order;
    if (third == L'Y') {
        short const year = yearOf(n[2], ids, true);
        // A second number above 12 can only be a day, which settles month first: 3/25/2024 is MDY.
        // If both are at most 12 the order stays open, and a first number above 12 settles DMY.
        if (n0 <= 12 && n1 > 12) {
            ok = isValidYMD(year, n0, n1);
            order = L"MDY";
        } else if (n0 <= 12) {
            ok = n0 >= 1 && n1 >= 1;
        } else {
            ok = isValidYMD(year, n1, n0);
            order = L"DMY";
        }
    } else if (n0 < 32 && n1 > 12) {
        // The tests below build on each other, so their sequence matters: a second number above 12
        // is taken as the day here, and the later cases can count on it being at most 12.
        ok = isValidYMD(yearOf(n[2], ids, true), n0, n1);
        order = L"MDY";
    } else if (n0 < 32 && n1 <= 12 && n2 < 32) {
        // Nothing tells the order yet; the date must be a real one in either order.
        short const year = yearOf(n[2], ids, false);
        ok = isValidYMD(year, n0, n1) || isValidYMD(year, n1, n0);
    } else if (n0 <= 12 && n1 <= 12 && n2 >= 32) {
        // A third number from 32 on must be the year, but 5/6/2024 can still be read both ways.
        // Days up to 12 exist in every month, so it is enough that both numbers are at least 1.
        yearOf(n[2], ids, true);
        ok = n0 >= 1 && n1 >= 1;
        order = L"??Y";
    } else if (n0 < 32 && n1 <= 12 && n2 >= 32) {
        // The case above took the first numbers up to 12, so this one lies between 13 and 31 and
        // is the day, as in 25/6/2024.
        ok = isValidYMD(yearOf(n[2], ids, true), n1, n0);
        order = L"DMY";
    } else {
        // A first number from 32 on fits neither day nor month, so it has to be the year.
        ok = isValidYMD(yearOf(n[0], ids, true), n1, n2);
        order = L"YMD";
    }
    // A failed date leaves the caller's order untouched, so one bad text cannot spoil the order
    // found in earlier ones.
    if (ok && !order.empty())
        dateOrder = order;
    return ok;
}

bool checkTime(std::vector<Number> const& n, std::size_t first, short timeState, short marker)
{
    int32_t hour = n[first].value;
    // The marker is applied before the range test: 12 AM becomes 0 and 11 PM becomes 23.
    if (marker == zkDateTime_OLD::kAMFlag && hour == 12)
        hour = 0;
    else if (marker == zkDateTime_OLD::kPMFlag && hour <= 11)
        hour += 12;
    // The scanner yields no negative numbers, so upper bounds are enough.
    if (hour > 23 || n[first + 1].value > 59)
        return false;
    if (timeState >= 2 && n[first + 2].value > 59)
        return false;
    return timeState < 3 || n[first + 3].value <= 999;
}
}  // namespace

short zkDateTime_OLD::verifySyntax(std::wstring const& text, std::wstring& dateOrder,
                                   short* formatIds)
{
    short scratch[3] = {zkFormatDateTime_OLD::kUndefined, zkFormatDateTime_OLD::kUndefined,
                        zkFormatDateTime_OLD::kUndefined};
    // Without an array from the caller the ids go to a scratch one, so the scanner and
    // checkDateOrder can write without testing for null.
    short* ids = formatIds ? formatIds : scratch;
    if (text.empty())
        return zkError::kInvalidDateTimeFormat;
    SyntaxScanner scanner(ids);
    if (!scanner.scan(text))
        return zkError::kInvalidDateTimeFormat;
    std::vector<Number> const& numbers = scanner.numbers();
    std::size_t const first = scanner.hasDate() ? 3 : 0;
    std::size_t const timeCount = scanner.timeState() == 0 ? 0 : std::size_t(scanner.timeState()) + 1;
    // Guarantees that the fixed indexes used by checkDateOrder and checkTime exist.
    if (numbers.size() != first + timeCount)
        return zkError::kInvalidDateTimeFormat;
    // dateOrder is input and output: passing the same string for a series of texts lets an
    // unambiguous one, such as 25/6/2024, settle how later ones like 5/6/2024 are read.
    if (scanner.hasDate() && !checkDateOrder(numbers, dateOrder, ids))
        return zkError::kInvalidDateTimeFormat;
    if (timeCount > 0 && !checkTime(numbers, first, scanner.timeState(), scanner.marker()))
        return zkError::kInvalidDateTimeFormat;
    return zkError::kNoError;
}

namespace
{
bool isComponentDelimiter(wchar_t c)
{
    // The apostrophe separates numbers as the colon does ("3'13").
    return std::wstring(L"/.-:&+apmAPM '").find(c) != std::wstring::npos;
}

std::vector<std::wstring> numberRuns(std::wstring const& text)
{
    std::vector<std::wstring> runs;
    std::wstring run;
    for (wchar_t c : text) {
        // Runs of delimiters leave no empty entry, so ", PM" style gaps aside, "10:30 PM" gives
        // just "10" and "30". Characters that are no delimiters stay in the run.
        if (isComponentDelimiter(c)) {
            if (!run.empty())
                runs.push_back(run);
            run.clear();
        } else {
            run += c;
        }
    }
    if (!run.empty())
        runs.push_back(run);
    return runs;
}

// The leading digits of a run, limited to what a short holds.
short runValue(std::wstring const& run)
{
    int32_t value = 0;
    for (wchar_t c : run) {
        if (!zkCharacter::isDigit(c))
            break;
        // Limiting at each step keeps the product below 327680, so a run of any length cannot
        // overflow.
        value = std::min<int32_t>(value * 10 + (c - L'0'), 32767);
    }
    return short(value);
}

// The digits d1 d2 d3 d4 ... read as d1d2d3.d4... and rounded half away from zero.
short millisecondsOf(std::wstring const& run)
{
    double whole = 0.0;
    double fraction = 0.0;
    double weight = 0.1;
    std::size_t count = 0;
    for (wchar_t c : run) {
        if (!zkCharacter::isDigit(c))
            break;
        if (count < 3) {
            whole = whole * 10.0 + (c - L'0');
        } else {
            fraction += (c - L'0') * weight;
            weight *= 0.1;
        }
        ++count;
    }
    // Missing digits are filled up as decimal places, so "5" becomes 500. With more than three
    // digits the rest goes into the fraction: "1234" is 123.4 and rounds to 123, "9996" is 999.6
    // and rounds to 1000.
    for (std::size_t i = count; i < 3; ++i)
        whole *= 10.0;
    return zkMath::roundToShort(whole + fraction);
}

struct TimeMarks {
    int separators = 0;
    bool millisecondPoint = false;
    short ampm = 0;
};

TimeMarks timeMarks(std::wstring const& text)
{
    TimeMarks marks;
    for (wchar_t c : text) {
        if (isTimeSeparator(c))
            ++marks.separators;
        else if (c == L'.' && marks.separators >= 2)
            marks.millisecondPoint = true;
        else if (marks.separators >= 1 && (c == L'a' || c == L'A'))
            marks.ampm = zkDateTime_OLD::kAMFlag;
        else if (marks.separators >= 1 && (c == L'p' || c == L'P'))
            marks.ampm = zkDateTime_OLD::kPMFlag;
    }
    return marks;
}

void assignDate(std::vector<std::wstring> const& runs, wchar_t order, std::vector<short>& c)
{
    int yearIndex = 0;
    int monthIndex = 1;
    int dayIndex = 2;
    if (order == L'M') {
        monthIndex = 0;
        dayIndex = 1;
        yearIndex = 2;
    } else if (order == L'D') {
        dayIndex = 0;
        monthIndex = 1;
        yearIndex = 2;
    } else if (order != L'Y') {
        return;
    }
    auto runAt = [&runs](int i) { return std::size_t(i) < runs.size() ? runs[i] : L""; };
    std::wstring const year = runAt(yearIndex);
    c[0] = runValue(year);
    if (year.size() <= 2 && c[0] < 100)
        c[0] = zkDateTime_OLD::shortToLongYear(c[0]);
    c[1] = runValue(runAt(monthIndex));
    c[2] = runValue(runAt(dayIndex));
}

// 9996 milliseconds round to 1000: carry into the second, and on up.
void carryMilliseconds(std::vector<short>& c)
{
    if (c[6] < 1000)
        return;
    c[6] = short(c[6] - 1000);
    c[5] = short(c[5] + 1);
    if (c[5] >= 60) {
        c[5] = short(c[5] - 60);
        c[4] = short(c[4] + 1);
    }
    if (c[4] >= 60) {
        c[4] = short(c[4] - 60);
        c[3] = short(c[3] + 1);
    }
}
}  // namespace

void zkDateTime_OLD::toComponents(std::wstring const& text, std::wstring const& dateOrder,
                                  std::vector<short>& components)
{
    components.assign(kMaxNumOfComponents, 0);
    bool const hasDate = isDateSeparator(firstSeparator(text));
    std::vector<std::wstring> const runs = numberRuns(text);
    if (hasDate)
        assignDate(runs, dateOrder.empty() ? L'?' : dateOrder[0], components);
    TimeMarks const marks = timeMarks(text);
    std::size_t const first = hasDate ? 3 : 0;
    auto take = [&runs](std::size_t i) { return i < runs.size() ? runValue(runs[i]) : short(0); };
    components[3] = take(first);
    components[4] = take(first + 1);
    if (marks.separators >= 2)
        components[5] = take(first + 2);
    if (marks.millisecondPoint && first + 3 < runs.size())
        components[6] = millisecondsOf(runs[first + 3]);
    if (marks.ampm != 0)
        components[3] = fromAMPM(components[3], marks.ampm);
    carryMilliseconds(components);
}

double zkDateTime_OLD::toValue(std::wstring const& text, std::wstring const& dateOrder)
{
    std::vector<short> components;
    toComponents(text, dateOrder, components);
    return componentsToValue(components);
}

bool zkDateTime_OLD::hasDateComponent(std::wstring const& text)
{
    return isDateSeparator(firstSeparator(text));
}

bool zkDateTime_OLD::hasTimeComponent(std::wstring const& text)
{
    return text.find_first_of(L":'") != std::wstring::npos;
}

// The apostrophe is a time separator of the grammar, so a time such as 3'13 passes too.
bool zkDateTime_OLD::verifyCharacters(std::wstring const& text)
{
    return text.find_first_not_of(L"0123456789/.-:'&+apmAPM ") == std::wstring::npos;
}
