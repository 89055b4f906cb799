#ifndef ZK_DATE_TIME_H
#define ZK_DATE_TIME_H

#include <ctime>

#include "zkDate.h"
#include "zkString_v3.h"
#include "zkTime.h"

namespace zkGRAPH {

// A date and a time of day, without a time zone. It does no date arithmetic.
class zkDateTime {
public:
    zkDateTime();
    zkDateTime(long year, long month, long day);
    zkDateTime(long year, long month, long day, long hour, long minute, long second,
               long milliSecond);
    zkDateTime(zkDate const& date, zkTime const& time);
    zkDateTime(zkDateTime const& other);
    zkDateTime& operator=(zkDateTime const& other);
    ~zkDateTime();

    void set(zkDateTime const& other);
    void set(zkDate const& date, zkTime const& time);

    zkDate const& getDate() const { return mDate; }
    zkTime const& getTime() const { return mTime; }
    long getYear() const { return mDate.getYear(); }
    long getMonth() const { return mDate.getMonth(); }
    long getDay() const { return mDate.getDay(); }
    long getHour() const { return mTime.getHour(); }
    long getMinute() const { return mTime.getMinute(); }
    long getSecond() const { return mTime.getSecond(); }
    long getMilliSecond() const { return mTime.getMilliSecond(); }
    long getTimeZone() const { return 0; }

    // Kept for callers that expect them; they leave the value as it is.
    void add(zkDateTime const& other);
    void add(zkDate const& date, zkTime const& time);
    void add(zkTime const& time);

    static zkDateTime getCurrentDateTime();
    // Milliseconds of the wall clock, seconds cut to their low 20 bits: the count stays
    // below 2^31 and wraps to 0 every 1048576 seconds.
    static long getMilliSecondCount();
    // "yyyymmddhhmmss+hh'mm'": the local time and its offset from UTC.
    static zkString_v3 getTimeStamp();
    // The same for a given moment in seconds since the epoch.
    static zkString_v3 getTimeStamp(std::time_t moment);

    bool operator==(zkDateTime const& other) const;
    bool operator!=(zkDateTime const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkDate mDate;
    zkTime mTime;
};

} // namespace zkGRAPH

#endif
