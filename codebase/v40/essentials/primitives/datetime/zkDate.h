#ifndef ZK_DATE_H
#define ZK_DATE_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// A calendar date kept exactly as given: nothing is validated, and the calendar
// operations assume a Gregorian date with a month from 1 to 12.
class zkDate {
public:
    zkDate();
    zkDate(long year, long month, long day);
    zkDate(zkDate const& other);
    zkDate& operator=(zkDate const& other);
    ~zkDate();

    void set(zkDate const& other);
    void set(long year, long month, long day);

    long getYear() const { return mYear; }
    long getMonth() const { return mMonth; }
    long getDay() const { return mDay; }

    // 0 Saturday, 1 Sunday, ..., 6 Friday.
    long getWeekdayIndex() const;
    bool isLeapYear() const;
    // 1 January is 1. A month outside 1..12 adds no days before it.
    long getDayOfYear() const;
    // Week 1..53; firstDayOfWeek counts 1 Sunday .. 7 Saturday (2 gives the ISO week).
    long getWeekOfYear(long firstDayOfWeek) const;

    static zkDate getCurrentDate();
    static long getCurrentYear();
    static long getCurrentMonth();
    static long getCurrentDay();
    static long getCurrentDayOfYear();
    static long getCurrentWeekdayIndex();
    static long getCurrentWeekOfYear(long firstDayOfWeek);

    bool operator==(zkDate const& other) const;
    bool operator!=(zkDate const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mYear;
    int32_t mMonth;
    int32_t mDay;
};

} // namespace zkGRAPH

#endif
