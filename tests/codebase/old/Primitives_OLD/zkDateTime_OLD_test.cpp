/*
 * Checks a date-time primitive and its static calendar helpers against known dates, hand-computed
 * tables and the C library. A moment is encoded as a double whose whole part is a Julian day
 * number and whose fraction counts time at 1e-5 per second, so a full day spans 0.864 and not 1.
 * The same moment can be held as eight shorts, from year down to millisecond plus one more slot.
 * Some tests call the static conversions directly, others use objects that hold either form or
 * both. Tests that depend on the current time go through the fixture, because the clock source is
 * static state.
 */
#include "zkDateTime_OLD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <vector>

#include "zkFormatDateTime_OLD.h"

namespace
{
using Components = std::vector<short>;

// 2026-06-15 12:00:00 UTC: the year is 2026 in every time zone.
std::time_t midJune2026() { return 1781524800; }

// Fixes "now" for the pivot and clock tests; the system clock comes back afterwards.
class zkDateTime_OLDClock : public testing::Test
{
protected:
    void SetUp() override { zkDateTime_OLD::setClockSource(&midJune2026); }
    // The clock source belongs to the class and not to an object, so without this reset later
    // tests in the same process would still see June 2026.
    void TearDown() override { zkDateTime_OLD::setClockSource(nullptr); }
};

// Day number of 2000-01-01, the first row of the table below. Adding a fraction gives a time on
// that day: kJ2000 + 0.432 is 43200 seconds, or noon.
long const kJ2000 = 2451545;

// Passes in an empty vector, so it relies on valueToComponents to size it. The tests compare the
// result with full eight-element lists.
Components componentsOf(double value)
{
    Components c;
    zkDateTime_OLD::valueToComponents(value, c);
    return c;
}
}  // namespace

TEST(zkDateTime_OLD, JulianDaysOfKnownDates)
{
    struct Case {
        short year, month, day;
        long julian;
    };
    // 1721426 for 0001-01-01 shows that Gregorian rules also run backwards before October 1582.
    // 1900-03-01 lies 59 days after 1 January, because 1900 has no leap day. The all-zero date is
    // not refused: month 0 and day 0 count back from 1 January of year 0, which is 1721060, by 31
    // days and then one more, giving 1721028.
    Case const cases[] = {
        {2000, 1, 1, 2451545}, {1970, 1, 1, 2440588}, {1582, 10, 15, 2299161},
        {1858, 11, 17, 2400001}, {2026, 12, 17, 2461392}, {2012, 7, 31, 2456140},
        {1, 1, 1, 1721426},     {9999, 12, 31, 5373484}, {2000, 2, 29, 2451604},
        {1900, 3, 1, 2415080},  {0, 0, 0, 1721028},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(zkDateTime_OLD::getJulianDays(c.year, c.month, c.day), c.julian)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

// Walks about 3.65 million day numbers in one loop. The ASSERT forms matter here: they stop at the
// first bad day instead of printing a failure for each later one.
TEST(zkDateTime_OLD, EveryDayOfYears1To9999RoundTrips)
{
    long const first = zkDateTime_OLD::getJulianDays(1, 1, 1);
    long const last = zkDateTime_OLD::getJulianDays(9999, 12, 31);
    Components c;
    // Stands for the day before 0001-01-01, so the first pass of the loop meets the month-change
    // condition without a special case.
    Components previous{0, 12, 31};
    for (long j = first; j <= last; ++j) {
        zkDateTime_OLD::valueToComponents(double(j), c);
        ASSERT_TRUE(zkDateTime_OLD::isValidDate(c[0], c[1], c[2])) << j;
        ASSERT_EQ(zkDateTime_OLD::getJulianDays(c[0], c[1], c[2]), j);
        // Consecutive day numbers are consecutive dates.
        bool const nextDay = c[2] == previous[2] + 1 && c[1] == previous[1];
        // The year is not compared here. A wrong year would already fail the round trip through
        // getJulianDays above.
        bool const nextMonth = c[2] == 1 && (c[1] == previous[1] + 1 || (c[1] == 1 && previous[1] == 12));
        ASSERT_TRUE(nextDay || nextMonth) << j;
        previous = c;
    }
}

TEST(zkDateTime_OLD, ComponentsValueRoundTripWithTimes)
{
    // One millisecond is 1e-8 in the encoded value, while doubles near day 5373484 are about 1e-9
    // apart, so the conversion back has to round to the nearest millisecond. 23:59:59.999 must not
    // round up into the next day.
    Components const times[] = {
        {0, 0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 12, 0, 0, 0, 0}, {0, 0, 0, 23, 59, 59, 999, 0},
        {0, 0, 0, 6, 30, 15, 250, 0},
    };
    Components const dates[] = {{1, 1, 1}, {1999, 12, 31}, {2000, 2, 29}, {9999, 12, 31}};
    for (Components const& d : dates) {
        // Taken by value because the date is written into the first three slots; the table entry
        // has to stay free of a date for the next pass.
        for (Components t : times) {
            t[0] = d[0];
            t[1] = d[1];
            t[2] = d[2];
            EXPECT_EQ(componentsOf(zkDateTime_OLD::componentsToValue(t)), t)
                << t[0] << "-" << t[1] << "-" << t[2] << " " << t[3] << ":" << t[4];
        }
    }
}

TEST(zkDateTime_OLD, EncodedValues)
{
    EXPECT_EQ(componentsOf(kJ2000 + 0.432), (Components{2000, 1, 1, 12, 0, 0, 0, 0}));
    // Without a date only the fraction remains: 6:30 is 23400 seconds, and 23400 * 1e-5 = 0.234.
    EXPECT_NEAR(zkDateTime_OLD::componentsToValue({0, 0, 0, 6, 30, 0, 0, 0}), 0.234, 1e-12);
    // A year without month and day does not make a date, so it adds nothing to the value.
    EXPECT_EQ(zkDateTime_OLD::componentsToValue({2000, 0, 0, 0, 0, 0, 0, 0}), 0.0);
    // At 1e-5 per second, 1.0 would be 27:46:40. The expected result is 24:00:00 with no date, so
    // a value this small is not read as day number 1.
    EXPECT_EQ(componentsOf(1.0), (Components{0, 0, 0, 24, 0, 0, 0, 0}));
    EXPECT_EQ(componentsOf(0.0), Components(8, 0));
    // Zero counts as the time midnight, not as an empty value. A bare day number is the opposite
    // case: it has a date but no time, so midnight on a known day reports no time component.
    EXPECT_TRUE(zkDateTime_OLD::hasTimeComponent(0.0));
    EXPECT_FALSE(zkDateTime_OLD::hasDateComponent(0.0));
    EXPECT_TRUE(zkDateTime_OLD::hasDateComponent(double(kJ2000)));
    EXPECT_FALSE(zkDateTime_OLD::hasTimeComponent(double(kJ2000)));
    EXPECT_TRUE(zkDateTime_OLD::hasTimeComponent(kJ2000 + 0.00001));
    // The decimal form uses an ordinary day fraction, so the time part is divided by 0.864: 0.432
    // / 0.864 = 0.5. fromDecimal multiplies it back.
    EXPECT_NEAR(zkDateTime_OLD::toDecimal(kJ2000 + 0.432), kJ2000 + 0.5, 1e-9);
    EXPECT_NEAR(zkDateTime_OLD::fromDecimal(kJ2000 + 0.5), kJ2000 + 0.432, 1e-9);
}

TEST(zkDateTime_OLD, ValuesWithoutADayNumberHaveNoDate)
{
    double const inf = std::numeric_limits<double>::infinity();
    // Infinities, NaN and 1e300 cannot be converted to an integer day, and 4e9 is finite but
    // beyond a 32-bit one. All of them give eight zeros instead of a made-up date.
    for (double value : {inf, -inf, std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300,
                         4e9}) {
        EXPECT_EQ(componentsOf(value), Components(8, 0)) << value;
    }
    // A day number whose year does not fit the components keeps its time of day only.
    EXPECT_EQ(componentsOf(20000000.036), (Components{0, 0, 0, 1, 0, 0, 0, 0}));
}

TEST(zkDateTime_OLD, CalendarTables)
{
    EXPECT_EQ(zkDateTime_OLD::getDayOfYear(2000, 12, 31), 366);
    // 31 + 28 + 1 = 60; in a leap year the same date would be day 61.
    EXPECT_EQ(zkDateTime_OLD::getDayOfYear(2001, 3, 1), 60);
    EXPECT_EQ(zkDateTime_OLD::getDaysOfMonth(1900, 2), 28);
    EXPECT_EQ(zkDateTime_OLD::getDaysOfMonth(2000, 2), 29);
    EXPECT_EQ(zkDateTime_OLD::getDaysOfMonth(2023, 4), 30);
    EXPECT_EQ(zkDateTime_OLD::getDaysOfQuarter(2001, 1), 90);
    EXPECT_EQ(zkDateTime_OLD::getDaysOfQuarter(2004, 1), 91);
    EXPECT_EQ(zkDateTime_OLD::getDaysOfQuarter(2004, 4), 92);
    // Indexes outside the tables give 0.
    EXPECT_EQ(zkDateTime_OLD::getDaysOfMonth(2000, 13), 0);
    EXPECT_EQ(zkDateTime_OLD::getDaysOfMonth(2000, -1), 0);
    EXPECT_EQ(zkDateTime_OLD::getDaysOfQuarter(2000, 5), 0);
    EXPECT_EQ(zkDateTime_OLD::getDayOfYear(2000, 14, 1), 0);
    EXPECT_TRUE(zkDateTime_OLD::isLeapYear(2000));
    EXPECT_FALSE(zkDateTime_OLD::isLeapYear(1900));
    EXPECT_TRUE(zkDateTime_OLD::isLeapYear(2024));
    EXPECT_FALSE(zkDateTime_OLD::isLeapYear(2023));
}

TEST(zkDateTime_OLD, Validity)
{
    EXPECT_TRUE(zkDateTime_OLD::isValidDate(2000, 2, 29));
    EXPECT_FALSE(zkDateTime_OLD::isValidDate(1900, 2, 29));
    EXPECT_FALSE(zkDateTime_OLD::isValidDate(-1, 1, 1));
    EXPECT_FALSE(zkDateTime_OLD::isValidDate(10000, 1, 1));
    // Year 0 is accepted while -1 and 10000 are not, so valid years run from 0 to 9999.
    EXPECT_TRUE(zkDateTime_OLD::isValidDate(0, 1, 1));
    EXPECT_FALSE(zkDateTime_OLD::isValidDate(2000, 4, 31));
    EXPECT_FALSE(zkDateTime_OLD::isValidDate(2000, 0, 1));
    EXPECT_TRUE(zkDateTime_OLD::isValidTime(23, 59, 59));
    EXPECT_FALSE(zkDateTime_OLD::isValidTime(24, 0, 0));
    EXPECT_FALSE(zkDateTime_OLD::isValidTime(-1, 0, 0));
    EXPECT_FALSE(zkDateTime_OLD::isValidTime(0, 60, 0));
    // The eighth slot may be negative. Its magnitude must stay below 1440, the number of minutes
    // in a day.
    EXPECT_TRUE(zkDateTime_OLD::isValid({2012, 7, 31, 14, 5, 32, 999, -1439}));
    EXPECT_FALSE(zkDateTime_OLD::isValid({2012, 7, 31, 14, 5, 32, 1000, 0}));
    EXPECT_FALSE(zkDateTime_OLD::isValid({2012, 7, 31, 14, 5, 32, 0, 1440}));
    // A valid time does not rescue an all-zero date: isValid needs both parts, so a time-only
    // component list fails it.
    EXPECT_FALSE(zkDateTime_OLD::isValid({0, 0, 0, 14, 5, 32, 0, 0}));
}

// The weekday formula and the ISO week numbers agree with the C library for every day of
// half a century.
TEST(zkDateTime_OLD, WeekdaysAndIsoWeeksMatchTheCLibrary)
{
    std::tm day{};
    day.tm_year = 1990 - 1900;
    day.tm_mon = 0;
    day.tm_mday = 1;
    day.tm_hour = 12;
    // timegm reads the fields as UTC, so steps of 86400 seconds move exactly one calendar day
    // without daylight saving shifts. The loop runs into February 2040, which needs a time_t wider
    // than 32 bits.
    std::time_t t = timegm(&day);
    for (int i = 0; i < 50 * 366; ++i, t += 86400) {
        std::tm parts{};
        gmtime_r(&t, &parts);
        short const y = short(parts.tm_year + 1900);
        short const m = short(parts.tm_mon + 1);
        short const d = short(parts.tm_mday);
        // tm_wday starts with Sunday as 0, the index here with Saturday as 0. Saturday maps from 6
        // to (6 + 1) % 7 = 0 and Sunday from 0 to 1.
        ASSERT_EQ(zkDateTime_OLD::getWeekdayIndex(y, m, d), (parts.tm_wday + 1) % 7)
            << y << "-" << m << "-" << d;
        char iso[4] = {};
        // %V writes the ISO week as two digits, such as 01 or 53, and atoi drops the leading zero.
        // The last argument 2 of getWeekOfYear selects weeks that start on Monday, as ISO
        // requires.
        std::strftime(iso, sizeof iso, "%V", &parts);
        ASSERT_EQ(zkDateTime_OLD::getWeekOfYear(y, m, d, 2), std::atoi(iso))
            << y << "-" << m << "-" << d;
    }
}

TEST(zkDateTime_OLD, WeekdaysAndWeeks)
{
    EXPECT_EQ(zkDateTime_OLD::getWeekdayIndex(2000, 1, 1), 0);
    EXPECT_EQ(zkDateTime_OLD::getWeekdayIndex(2000, 1, 2), 1);
    EXPECT_EQ(zkDateTime_OLD::getWeekdayIndex(2024, 2, 29), 5);
    // The week can belong to a neighbouring year: 1 January 2021 is a Friday in the last week of
    // 2020, and 30 December 2019 is a Monday that opens week 1 of 2020. The function returns the
    // number alone, without that year.
    EXPECT_EQ(zkDateTime_OLD::getWeekOfYear(2021, 1, 1, 2), 53);
    EXPECT_EQ(zkDateTime_OLD::getWeekOfYear(2019, 12, 30, 2), 1);
    EXPECT_EQ(zkDateTime_OLD::getWeekOfYear(2021, 1, 4, 2), 1);
    // Weeks starting on Sunday: 3 January 2021 is a Sunday and opens week 1.
    EXPECT_EQ(zkDateTime_OLD::getWeekOfYear(2021, 1, 3, 1), 1);
    EXPECT_EQ(zkDateTime_OLD::getWeekOfYear(2021, 1, 2, 1), 53);
    // Week 1 opens on Sunday 4 January 2026. The Sunday before 17 December is day 347 of the year,
    // and (347 - 4) / 7 = 49 full weeks later makes week 50.
    EXPECT_EQ(zkDateTime_OLD::getWeekOfYear(2026, 12, 17, 1), 50);
}

TEST(zkDateTime_OLD, Clock12Hours)
{
    EXPECT_EQ(zkDateTime_OLD::toAMPM(0), 12);
    EXPECT_EQ(zkDateTime_OLD::toAMPM(12), 12);
    EXPECT_EQ(zkDateTime_OLD::toAMPM(13), 1);
    EXPECT_EQ(zkDateTime_OLD::toAMPM(11), 11);
    // Hours past one day wrap around: 25 is 1 o'clock.
    EXPECT_EQ(zkDateTime_OLD::toAMPM(25), 1);
    EXPECT_EQ(zkDateTime_OLD::fromAMPM(12, zkDateTime_OLD::kAMFlag), 0);
    EXPECT_EQ(zkDateTime_OLD::fromAMPM(12, zkDateTime_OLD::kPMFlag), 12);
    EXPECT_EQ(zkDateTime_OLD::fromAMPM(1, zkDateTime_OLD::kPMFlag), 13);
    // A flag that is neither AM nor PM leaves the hour unchanged.
    EXPECT_EQ(zkDateTime_OLD::fromAMPM(1, 7), 1);
    EXPECT_EQ(zkDateTime_OLD::longToShortYear(2026), 26);
}

TEST_F(zkDateTime_OLDClock, TwoDigitYearPivot)
{
    struct Case {
        short twoDigits, year;
    };
    // With "now" in 2026 the window runs from 1957 to 2056: 56 still means 30 years ahead, while
    // 57 falls back a century. The expected years hold only for the fixed clock.
    Case const cases[] = {{0, 2000}, {26, 2026}, {56, 2056}, {57, 1957}, {99, 1999}};
    for (Case const& c : cases)
        EXPECT_EQ(zkDateTime_OLD::shortToLongYear(c.twoDigits), c.year) << c.twoDigits;
}

TEST_F(zkDateTime_OLDClock, CurrentDateComesFromTheClockSource)
{
    std::time_t const now = midJune2026();
    // The expected values come from localtime_r because the day and hour depend on the time zone:
    // noon UTC on 15 June is already 16 June at UTC+14.
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(zkDateTime_OLD::getCurrentYear(), 2026);
    EXPECT_EQ(zkDateTime_OLD::getCurrentMonth(), local.tm_mon + 1);
    EXPECT_EQ(zkDateTime_OLD::getCurrentDay(), local.tm_mday);
    EXPECT_EQ(zkDateTime_OLD::getCurrentDayOfYear(), local.tm_yday + 1);
    EXPECT_EQ(zkDateTime_OLD::getCurrentWeekdayIndex(), (local.tm_wday + 1) % 7);
    EXPECT_EQ(zkDateTime_OLD::getCurrentWeekOfYear(),
              zkDateTime_OLD::getWeekOfYear(2026, short(local.tm_mon + 1), short(local.tm_mday), 1));

    zkDateTime_OLD value(zkDateTime_OLD::kNow);
    Components c;
    value.getComponents(c);
    EXPECT_EQ(c, (Components{2026, short(local.tm_mon + 1), short(local.tm_mday),
                             short(local.tm_hour), short(local.tm_min), short(local.tm_sec), 0, 0}));
    // Flag 5 sets neither a date nor a time, so the object stays empty and prints as empty text.
    zkDateTime_OLD nothing(short(5));
    EXPECT_EQ(nothing.toString(), L"");
}

TEST(zkDateTime_OLD, AddTimeCarriesDays)
{
    struct Case {
        Components start;
        short hours, minutes, seconds, milliseconds;
        Components expected;
    };
    // Carries work in both directions. In the third row 00:00:30 minus 31 seconds is one second
    // before midnight, which lands on 29 February because 2012 is a leap year. In the last row
    // 32767 minutes and 32767 seconds make 1998787 seconds, or 23 days and 3:13:07, added to 6:00.
    Case const cases[] = {
        {{2012, 7, 31, 23, 30, 0, 0, 0}, 1, 0, 0, 0, {2012, 8, 1, 0, 30, 0, 0, 0}},
        {{2012, 7, 31, 0, 0, 0, 0, 0}, -24, 0, 0, 0, {2012, 7, 30, 0, 0, 0, 0, 0}},
        {{2012, 3, 1, 0, 0, 30, 0, 0}, 0, 0, -31, 0, {2012, 2, 29, 23, 59, 59, 0, 0}},
        {{2012, 7, 31, 12, 0, 0, 0, 0}, 0, 0, 0, 999, {2012, 7, 31, 12, 0, 0, 999, 0}},
        // Beyond the 24.8 days of a 32-bit millisecond count.
        {{2012, 7, 31, 6, 0, 0, 0, 0}, 24000, 0, 0, 0, {2015, 4, 27, 6, 0, 0, 0, 0}},
        {{2012, 7, 31, 6, 0, 0, 0, 0}, -24000, 0, 0, 0, {2009, 11, 4, 6, 0, 0, 0, 0}},
        {{2012, 7, 31, 6, 0, 0, 0, 0}, 0, 32767, 32767, 0, {2012, 8, 23, 9, 13, 7, 0, 0}},
    };
    for (Case const& c : cases) {
        zkDateTime_OLD value(c.start);
        value.addTime(c.hours, c.minutes, c.seconds, c.milliseconds);
        Components result;
        value.getComponents(result);
        EXPECT_EQ(result, c.expected) << c.hours << "h " << c.minutes << "m " << c.seconds << "s";
        // The time part must stay below one full day of 0.864; a carry left in the fraction would
        // show here.
        EXPECT_LT(value.getTimeValue(), 0.864);
    }
}

TEST(zkDateTime_OLD, AddDateAndDateTime)
{
    zkDateTime_OLD time(short(0), short(0), short(0), short(6), short(30), short(0));
    time.addDate(2012, 7, 31);
    // Only the value is current: without a format it prints as a plain number.
    EXPECT_EQ(time.toString(), L"2.45614e+06");
    Components c;
    time.getComponents(c);
    EXPECT_EQ(c, (Components{2012, 7, 31, 6, 30, 0, 0, 0}));

    zkDateTime_OLD base(0.0);
    // Hour 25 is not a valid time, but addition accepts it and carries: one day and one hour past
    // 31 July.
    base.addDateTime({2012, 7, 31, 25, 0, 0, 0, 0});
    base.getComponents(c);
    EXPECT_EQ(c, (Components{2012, 8, 1, 1, 0, 0, 0, 0}));
}

TEST(zkDateTime_OLD, DayAndSecondCounts)
{
    double const a = kJ2000 + 0.828;  // 23:00
    double const b = kJ2000 + 1 + 0.036;  // 01:00 next day
    // Counts the calendar days touched, both ends included. The same moment gives 1, and 23:00 to
    // 01:00 gives 2 although only two hours pass.
    EXPECT_EQ(zkDateTime_OLD::getNumOfDays(a, a), 1);
    EXPECT_EQ(zkDateTime_OLD::getNumOfDays(a, b), 2);
    EXPECT_EQ(zkDateTime_OLD::getNumOfSeconds(a, b), 7200.0);
    EXPECT_EQ(zkDateTime_OLD::getNumOfSeconds(kJ2000 + 0.036, kJ2000 + 0.03601), 1.0);
    EXPECT_EQ(zkDateTime_OLD::getSeconds(1, 2, 3), 3723);
    EXPECT_EQ(zkDateTime_OLD::getMilliSeconds(1, 2, 3, 4), 3723004);
    // 32767 hours are about 1.18e11 milliseconds, so the product has to be computed in a 64-bit
    // long.
    EXPECT_EQ(zkDateTime_OLD::getMilliSeconds(32767, 0, 0), 32767L * 3600000L);
}

TEST(zkDateTime_OLD, FormsConvertLazily)
{
    zkDateTime_OLD value(short(2012), short(7), short(31), short(14), short(5), short(32));
    // Built from components and without a format, so the text is the eight numbers separated by
    // spaces. An object that holds only the encoded value prints that number instead.
    EXPECT_EQ(value.toString(), L"2012 7 31 14 5 32 0 0");
    EXPECT_TRUE(value.hasDateComponent());
    EXPECT_TRUE(value.hasTimeComponent());
    double const encoded = value.getValue();
    // 14:05:32 is 50732 seconds, so the fraction is 0.50732.
    EXPECT_NEAR(encoded, 2456140 + (14 * 3600 + 5 * 60 + 32) * 1e-5, 1e-9);
    EXPECT_EQ(value.getDateValue(), 2456140.0);

    zkDateTime_OLD fromValue(encoded);
    EXPECT_EQ(fromValue.getHour(), 14);
    EXPECT_EQ(fromValue.getSecond(), 32);
    // Valid indexes are 0 to 7; others give 0 instead of reading past the components.
    EXPECT_EQ(fromValue.getNthComponent(-1), 0);
    EXPECT_EQ(fromValue.getNthComponent(8), 0);
    EXPECT_TRUE(fromValue.isEqual(encoded));
    EXPECT_TRUE(fromValue.isEqual(value));
    EXPECT_TRUE(value.isEqual(Components{2012, 7, 31, 14, 5, 32, 0, 0}));

    // A short vector is resized instead of overrun.
    Components tooShort(2, 0);
    fromValue.getComponents(tooShort);
    EXPECT_EQ(tooShort.size(), 8u);

    zkDateTime_OLD time;
    time.setTime(6, 30, 0);
    EXPECT_FALSE(time.hasDateComponent());
    EXPECT_NEAR(time.getValue(), 0.234, 1e-12);
}

TEST(zkDateTime_OLD, EqualityComparesBothForms)
{
    zkDateTime_OLD a(short(2012), short(7), short(31));
    zkDateTime_OLD b(short(2012), short(7), short(31));
    EXPECT_TRUE(a == b);
    // Called for its side effect: it stores the encoded value next to the components. The
    // operators compare what each object holds, so the same date now counts as different, whereas
    // isEqual above matches an object built from a value with one built from components.
    b.getValue();
    EXPECT_TRUE(a != b) << "b now holds both forms";
    zkDateTime_OLD c(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(c == c);
    zkDateTime_OLD copy(a);
    EXPECT_TRUE(copy == a);
}

TEST(zkDateTime_OLD, ValueSlots)
{
    zkDateTime_OLD value(kJ2000 + 0.432);
    EXPECT_EQ(value.getID(), zkPrimitive::kDateTime);
    EXPECT_EQ(value.getNumOfItems(), 1);
    // The numeric conversions do not expose the encoded value: they give 0 even though this object
    // holds a date. getValue is the way to read it.
    EXPECT_EQ(value.toShort(), 0);
    EXPECT_EQ(value.toLong(), 0);
    EXPECT_EQ(value.toFloat(), 0.0f);
    EXPECT_EQ(value.toDouble(), 0.0);
    EXPECT_EQ(value.toDoubleNth(0), 0.0);
    EXPECT_EQ(value.toStringNth(1), L"");
    EXPECT_EQ(value.toStringNth(0), value.toString());
    EXPECT_EQ(zkDateTime_OLD().toString(), L"");
}

TEST(zkDateTime_OLD, TextThroughAFormat)
{
    zkFormatDateTime_OLD const format(nullptr, L"<|YYYY-MM-DD hh:mm|>");
    zkDateTime_OLD value(kJ2000 + 0.432);
    value.setFormat(&format);
    EXPECT_EQ(value.toString(), L"<2000-01-01 12:00>");
    // New components must replace the earlier value; if the old encoded form survived, the text
    // would still show 2000-01-01.
    value.setComponents({2012, 7, 31, 6, 5, 0, 0, 0});
    EXPECT_EQ(value.toString(), L"<2012-07-31 06:05>");

    zkDateTime_OLD copy(&value);
    ASSERT_TRUE(copy.hasFormat());
    // The copy has a format object of its own, so the two do not share one pointer.
    EXPECT_NE(copy.getFormat(), value.getFormat());
    EXPECT_EQ(copy.toString(), value.toString());

    // The cast picks the constructor that takes settings; a bare nullptr could also match the one
    // that takes a pointer to another object. Null settings still produce a date-time format.
    zkDateTime_OLD withSettings(static_cast<zkFormatSettings const*>(nullptr));
    ASSERT_TRUE(withSettings.hasFormat());
    EXPECT_EQ(withSettings.getFormat()->getID(), zkFormat::kDateTime);
    withSettings.setDefaults();
    EXPECT_FALSE(withSettings.hasFormat());
}
