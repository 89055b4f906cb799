/*
 * Checks the calendar arithmetic of zkDate: weekday, leap year, day of the year and week of the
 * year, next to plain storage, comparison and serialization. Fixed dates with known answers cover
 * the arithmetic, and the readings of today are compared with the same functions applied to one
 * stored date. Fields are stored without validation, so some cases pass months and days that no
 * calendar has.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkDate.h"
#include "zkSerialize.h"

using namespace zkGRAPH;

namespace {

struct WeekdayCase {
    // The index runs from 0 for Saturday to 6 for Friday.
    long year, month, day, index;
};

TEST(zkDate, WeekdaysCountFromSaturday)
{
    WeekdayCase const cases[] = {
        {2000, 1, 1, 0},   // Saturday
        {2024, 2, 29, 5},  // Thursday
        {2021, 1, 1, 6},   // Friday
        {2024, 12, 31, 3}, // Tuesday
        {1970, 1, 1, 5},   // Thursday
        {2023, 3, 5, 1},   // Sunday
        {1900, 3, 1, 5},   // Thursday
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.index, zkDate(c.year, c.month, c.day).getWeekdayIndex())
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(zkDate, LeapYearsAndDaysOfTheYear)
{
    // A century year is a leap year only if 400 divides it: 1900 is not, 2000 is.
    EXPECT_FALSE(zkDate(1900, 1, 1).isLeapYear());
    EXPECT_TRUE(zkDate(2000, 1, 1).isLeapYear());
    EXPECT_TRUE(zkDate(2024, 1, 1).isLeapYear());
    EXPECT_FALSE(zkDate(2023, 1, 1).isLeapYear());
    EXPECT_EQ(1, zkDate(2023, 1, 1).getDayOfYear());
    // 31 + 28 + 1 = 60; the leap day makes it 61 in 2024.
    EXPECT_EQ(60, zkDate(2023, 3, 1).getDayOfYear());
    EXPECT_EQ(61, zkDate(2024, 3, 1).getDayOfYear());
    EXPECT_EQ(365, zkDate(2023, 12, 31).getDayOfYear());
    EXPECT_EQ(366, zkDate(2024, 12, 31).getDayOfYear());
}

TEST(zkDate, MonthsOutsideTheCalendarAddNoDays)
{
    // A month outside 1..12 contributes no days before it, so only the day itself is left: 5.
    EXPECT_EQ(5, zkDate(2024, 0, 5).getDayOfYear());
    EXPECT_EQ(5, zkDate(2024, 13, 5).getDayOfYear());
    EXPECT_EQ(5, zkDate(2024, -40, 5).getDayOfYear());
    // The exact week has no meaning for such a month; the result just has to stay within the range
    // of a week number.
    long const week = zkDate(2024, 99, 5).getWeekOfYear(2);
    EXPECT_GE(week, 1);
    EXPECT_LE(week, 53);
}

struct WeekCase {
    // The day on which weeks begin, 1 for Sunday and 2 for Monday; 2 gives the ISO numbering.
    long year, month, day, firstDay, week;
};

TEST(zkDate, WeeksOfTheYear)
{
    // 2025-06-15 is a Sunday: it closes week 24 when weeks begin on Monday and opens week 25 when
    // they begin on Sunday. Days around New Year can belong to a week of the neighbouring year.
    WeekCase const cases[] = {
        {2021, 1, 1, 2, 53},  // a Friday: last ISO week of 2020
        {2024, 12, 31, 2, 1}, // a Tuesday: first ISO week of 2025
        {2022, 1, 1, 1, 52},  // a Saturday, weeks from Sunday: last week of 2021
        {2020, 12, 31, 2, 53},
        {2026, 12, 31, 2, 53},
        {2027, 1, 1, 2, 53},
        {2025, 6, 15, 2, 24},
        {2025, 6, 15, 1, 25},
        {2023, 1, 1, 2, 52},
        {2023, 1, 2, 2, 1},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.week, zkDate(c.year, c.month, c.day).getWeekOfYear(c.firstDay))
            << c.year << "-" << c.month << "-" << c.day << " from " << c.firstDay;
    // Week 1 is the first with at least four days in the year, so January 4 lies in it whichever
    // day weeks begin on.
    for (long year = 1990; year <= 2040; ++year)
        for (long firstDay = 1; firstDay <= 7; ++firstDay)
            EXPECT_EQ(1, zkDate(year, 1, 4).getWeekOfYear(firstDay)) << year << " " << firstDay;
}

TEST(zkDate, KeepsValuesAsGivenAndCompares)
{
    zkDate const empty;
    EXPECT_EQ(0, empty.getYear());
    EXPECT_EQ(0, empty.getMonth());
    EXPECT_EQ(0, empty.getDay());

    // Month 14 and day -3 are kept as they are, not turned into a valid date.
    zkDate date(2024, 14, -3);
    EXPECT_EQ(2024, date.getYear());
    EXPECT_EQ(14, date.getMonth());
    EXPECT_EQ(-3, date.getDay());
    EXPECT_TRUE(date != empty);

    zkDate copy(date);
    EXPECT_TRUE(copy == date);
    copy.set(2024, 14, -2);
    EXPECT_TRUE(copy != date);
    copy.set(date);
    EXPECT_EQ(date, copy);
    // A second name for the same object, so that the assignment below is a self-assignment, which
    // must leave the value unchanged.
    zkDate const& alias = copy;
    copy = alias;
    EXPECT_EQ(date, copy);
}

TEST(zkDate, TodayIsOneConsistentDate)
{
    zkDate const today = zkDate::getCurrentDate();
    EXPECT_GE(today.getYear(), 2024);
    EXPECT_GE(today.getMonth(), 1);
    EXPECT_LE(today.getMonth(), 12);
    EXPECT_GE(today.getDay(), 1);
    EXPECT_LE(today.getDay(), 31);
    // Readings a moment apart agree unless midnight passed in between.
    if (today == zkDate::getCurrentDate()) {
        // The static functions read the clock again, so they can be compared with today only
        // inside this check.
        EXPECT_EQ(today.getYear(), zkDate::getCurrentYear());
        EXPECT_EQ(today.getDayOfYear(), zkDate::getCurrentDayOfYear());
        EXPECT_EQ(today.getWeekdayIndex(), zkDate::getCurrentWeekdayIndex());
        EXPECT_EQ(today.getWeekOfYear(2), zkDate::getCurrentWeekOfYear(2));
    }
}

TEST(zkDate, SerializesItsThreeFields)
{
    zkDate const date(2024, 2, 29);
    EXPECT_TRUE(date.serialize(zkSerialize::kTargetDebug, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const text =
        date.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, text.find("zkDate")) << text;
    // Names are padded so that the values line up: two blanks after "mYear:" and three after the
    // shorter "mDay:".
    EXPECT_NE(std::string::npos, text.find("mYear:  2024")) << text;
    EXPECT_NE(std::string::npos, text.find("mDay:   29")) << text;
}

} // namespace
