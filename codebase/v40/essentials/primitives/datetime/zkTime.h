/*
 * Declares a plain value type for a time of day, whose fields change only through set or
 * assignment.
 */
#ifndef ZK_TIME_H
#define ZK_TIME_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// A time of day kept exactly as given (nothing is validated).
class zkTime {
public:
    zkTime();
    // Out-of-range arguments are accepted and reported back unchanged by the getters.
    zkTime(long hour, long minute, long second, long milliSecond);
    zkTime(zkTime const& other);
    zkTime& operator=(zkTime const& other);
    ~zkTime();

    void set(zkTime const& other);
    void set(long hour, long minute, long second, long milliSecond);

    long getHour() const { return mHour; }
    long getMinute() const { return mMinute; }
    long getSecond() const { return mSecond; }
    long getMilliSecond() const { return mMilliSecond; }

    // The local time of day; the milliseconds are 0.
    static zkTime getCurrentTime();
    // Each of these takes its own clock reading.
    static long getCurrentHour();
    static long getCurrentMinute();
    static long getCurrentSecond();

    bool operator==(zkTime const& other) const;
    bool operator!=(zkTime const& other) const;

    // Gives an empty string when levels is 0.
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // Narrower than the long interface, so values must fit 32 bits.
    int32_t mHour;
    int32_t mMinute;
    int32_t mSecond;
    int32_t mMilliSecond;
};

} // namespace zkGRAPH

#endif
