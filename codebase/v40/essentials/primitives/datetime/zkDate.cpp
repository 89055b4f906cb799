/*
 * Stores year, month and day and derives weekday, day of the year and week number from them with
 * integer arithmetic. The week number builds on the day of the year and on the weekday of 1
 * January, and may look into the neighbouring year. The static getters read the local clock anew
 * on each call, so code that needs several matching fields should take one getCurrentDate and read
 * them from it.
 */
#include "zkDate.h"

#include <ctime>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr char const* kDateSourceName = "zkDate";

// Row 0 is for common years, row 1 for leap years. Column 0 is a filler so that months index from
// 1: 1 March is day 59 + 1 = 60, or 61 in a leap year.
constexpr int32_t kDaysBeforeMonth[2][13] = {
    {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};

bool isLeap(int32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Weekday of 1 January, 0 Sunday .. 6 Saturday.
int32_t getJanuaryFirstWeekday(int32_t year)
{
    int32_t const y = year - 1;
    int32_t const j = (year + y / 4 - y / 100 + y / 400) % 7;
    // The remainder takes the sign of the dividend, so years before 1 can give a negative one.
    // Sunday is 0 here, unlike in getWeekdayIndex, where Saturday is 0.
    return j < 0 ? j + 7 : j;
}

// Days of the week holding 1 January that lie before it.
int32_t getDaysBeforeFirstWeek(int32_t year, int32_t firstDayOfWeek)
{
    // For 2000, 1 January is a Saturday (6); with Monday first (2) this gives 12 % 7 = 5, the days
    // Monday to Friday.
    int32_t const s = (getJanuaryFirstWeekday(year) + 8 - firstDayOfWeek) % 7;
    return s < 0 ? s + 7 : s;
}

std::tm getLocalNow()
{
    std::time_t const now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

} // namespace

zkDate::zkDate() : mYear(0), mMonth(0), mDay(0) {}

zkDate::zkDate(long year, long month, long day)
    : mYear(static_cast<int32_t>(year)), mMonth(static_cast<int32_t>(month)),
      mDay(static_cast<int32_t>(day))
{
}

zkDate::zkDate(zkDate const& other) = default;

zkDate& zkDate::operator=(zkDate const& other)
{
    if (this != &other)
        set(other);
    return *this;
}

zkDate::~zkDate() = default;

void zkDate::set(zkDate const& other)
{
    set(other.mYear, other.mMonth, other.mDay);
}

void zkDate::set(long year, long month, long day)
{
    mYear = static_cast<int32_t>(year);
    mMonth = static_cast<int32_t>(month);
    mDay = static_cast<int32_t>(day);
}

long zkDate::getWeekdayIndex() const
{
    int32_t m = mMonth;
    int32_t y = mYear;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year. 1 January 2000 becomes month 13 of 1999: the sum is 2520,
    // the remainder 0, a Saturday.
    if (m < 3) {
        m += 12;
        y -= 1;
    }
    int32_t const h = mDay + 2 + y + 2 * m + y / 4 - y / 100 + y / 400 + (3 * m + 3) / 5;
    return h % 7;
}

bool zkDate::isLeapYear() const
{
    return isLeap(mYear);
}

long zkDate::getDayOfYear() const
{
    // The month may hold any number, so it is tested before it indexes the table.
    bool const inTable = mMonth >= 1 && mMonth <= 12;
    return mDay + (inTable ? kDaysBeforeMonth[isLeap(mYear) ? 1 : 0][mMonth] : 0);
}

long zkDate::getWeekOfYear(long firstDayOfWeek) const
{
    int32_t const f = static_cast<int32_t>(firstDayOfWeek);
    int32_t const s = getDaysBeforeFirstWeek(mYear, f);
    int32_t w = (s - 1 + static_cast<int32_t>(getDayOfYear())) / 7;
    // With s below 4 the first week has at least four days in this year and counts as week 1.
    if (s < 4)
        w += 1;
    // Early January days of a week that belongs mostly to the old year.
    if (w <= 0)
        return zkDate(mYear - 1, 12, 32 - s).getWeekOfYear(f);
    // The last days may belong to week 1 of the next year. With Monday first, 30 December 2024
    // reaches 53, but 2025 has s = 2, so the result is 1.
    if (w >= 53)
        return getDaysBeforeFirstWeek(mYear + 1, f) < 4 ? 1 : 53;
    return w;
}

zkDate zkDate::getCurrentDate()
{
    std::tm const now = getLocalNow();
    return zkDate(now.tm_year + 1900L, now.tm_mon + 1L, now.tm_mday);
}

long zkDate::getCurrentYear()
{
    return getCurrentDate().getYear();
}

long zkDate::getCurrentMonth()
{
    return getCurrentDate().getMonth();
}

long zkDate::getCurrentDay()
{
    return getCurrentDate().getDay();
}

long zkDate::getCurrentDayOfYear()
{
    return getCurrentDate().getDayOfYear();
}

long zkDate::getCurrentWeekdayIndex()
{
    return getCurrentDate().getWeekdayIndex();
}

long zkDate::getCurrentWeekOfYear(long firstDayOfWeek)
{
    return getCurrentDate().getWeekOfYear(firstDayOfWeek);
}

bool zkDate::operator==(zkDate const& other) const
{
    // Compares the fields as stored: 31 February and 3 March differ.
    return mYear == other.mYear && mMonth == other.mMonth && mDay == other.mDay;
}

bool zkDate::operator!=(zkDate const& other) const
{
    return !(*this == other);
}

zkString_v3 zkDate::serialize(long target, long what, long levels, long indent,
                              zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kDateSourceName);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mYear ", static_cast<long>(mYear));
        writer.addVariable(out, "tSInt", "mMonth", static_cast<long>(mMonth));
        writer.addVariable(out, "tSInt", "mDay  ", static_cast<long>(mDay));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
