/*
 * Joins a zkDate and a zkTime into one value and reads the system clock in two further forms: a
 * wrapping millisecond count, which zkTimer uses, and a time stamp with its UTC offset. Setting,
 * comparing and serializing pass straight on to the two parts. The clock functions are static and
 * touch no stored value.
 */
#include "zkDateTime.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr char const* kDateTimeSourceName = "zkDateTime";
// This is 2^20 - 1, so a bitwise AND acts as a remainder by 1048576: second 1048577 becomes 1.
constexpr int64_t kTickSecondsMask = 1048575;

// Minutes since the start of year 0 of a broken-down time, enough to subtract two
// breakdowns of the same moment that lie at most a day apart.
int64_t getMinutesOf(std::tm const& parts)
{
    int64_t const year = parts.tm_year + 1900LL;
    // Leap days are counted up to the year before, because tm_yday already includes this year's.
    // From 31 December 2023 23:00 to 1 January 2024 01:00 the difference is 1440 + 60 - 1380 = 120
    // minutes.
    int64_t const daysBeforeYear =
        year * 365 + (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400;
    return ((daysBeforeYear + parts.tm_yday) * 24 + parts.tm_hour) * 60 + parts.tm_min;
}

} // namespace

zkDateTime::zkDateTime() = default;

// The time of day is left at midnight by zkTime's default constructor.
zkDateTime::zkDateTime(long year, long month, long day) : mDate(year, month, day) {}

zkDateTime::zkDateTime(long year, long month, long day, long hour, long minute, long second,
                       long milliSecond)
    : mDate(year, month, day), mTime(hour, minute, second, milliSecond)
{
}

zkDateTime::zkDateTime(zkDate const& date, zkTime const& time) : mDate(date), mTime(time) {}

zkDateTime::zkDateTime(zkDateTime const& other) = default;

zkDateTime& zkDateTime::operator=(zkDateTime const& other)
{
    if (this != &other)
        set(other);
    return *this;
}

zkDateTime::~zkDateTime() = default;

void zkDateTime::set(zkDateTime const& other)
{
    set(other.mDate, other.mTime);
}

void zkDateTime::set(zkDate const& date, zkTime const& time)
{
    mDate.set(date);
    mTime.set(time);
}

void zkDateTime::add(zkDateTime const&) {}

void zkDateTime::add(zkDate const&, zkTime const&) {}

void zkDateTime::add(zkTime const&) {}

zkDateTime zkDateTime::getCurrentDateTime()
{
    zkTime const time = zkTime::getCurrentTime();
    zkDate const date = zkDate::getCurrentDate();
    return zkDateTime(date, time);
}

long zkDateTime::getMilliSecondCount()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // The mask comes before the multiplication, which keeps the largest count at 1048575999,
    // within 32 bits.
    int64_t const seconds = static_cast<int64_t>(now.tv_sec) & kTickSecondsMask;
    return static_cast<long>(seconds * 1000 + now.tv_nsec / 1000000);
}

zkString_v3 zkDateTime::getTimeStamp()
{
    return getTimeStamp(std::time(nullptr));
}

zkString_v3 zkDateTime::getTimeStamp(std::time_t moment)
{
    std::tm local{};
    localtime_r(&moment, &local);
    std::tm utc{};
    int64_t offset = 0;
    // The offset is the difference between both breakdowns of the same moment, so it includes
    // daylight saving time in force then. If the UTC breakdown fails, the offset stays 0 and
    // prints as +00'00'.
    if (gmtime_r(&moment, &utc) != nullptr)
        offset = getMinutesOf(local) - getMinutesOf(utc);
    // Hours and minutes are split from the magnitude, as the sign is printed separately: -210
    // minutes gives -03'30'.
    int64_t const size = offset < 0 ? -offset : offset;
    char text[64];
    std::snprintf(text, sizeof text, "%d%02d%02d%02d%02d%02d%c%02lld'%02lld'",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, offset < 0 ? '-' : '+',
                  static_cast<long long>(size / 60), static_cast<long long>(size % 60));
    return zkString_v3(text);
}

bool zkDateTime::operator==(zkDateTime const& other) const
{
    return mDate == other.mDate && mTime == other.mTime;
}

bool zkDateTime::operator!=(zkDateTime const& other) const
{
    return !(*this == other);
}

zkString_v3 zkDateTime::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kDateTimeSourceName);
    if (writer.doAddVariables()) {
        zkString_v3 const childPath = writer.getNewPath(path, kDateTimeSourceName);
        // At levels 1 both parts receive 0 and return empty strings, so the class is written
        // without its contents.
        out << mDate.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mTime.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
