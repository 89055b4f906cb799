/*
 * Holds a time of day as four independent numbers and can fill them from the local clock.
 * Constructor and assignment store values through set, whose four-argument form does the narrowing
 * to 32 bits. Nothing carries from one field to the next, which also governs comparison.
 */
#include "zkTime.h"

#include <ctime>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr char const* kTimeSourceName = "zkTime";

} // namespace

zkTime::zkTime() : mHour(0), mMinute(0), mSecond(0), mMilliSecond(0) {}

// Delegates to the default constructor first, so the fields are zero before set writes them.
zkTime::zkTime(long hour, long minute, long second, long milliSecond)
    : zkTime()
{
    set(hour, minute, second, milliSecond);
}

zkTime::zkTime(zkTime const& other) = default;

zkTime& zkTime::operator=(zkTime const& other)
{
    if (this != &other)
        set(other);
    return *this;
}

zkTime::~zkTime() = default;

void zkTime::set(zkTime const& other)
{
    set(other.mHour, other.mMinute, other.mSecond, other.mMilliSecond);
}

void zkTime::set(long hour, long minute, long second, long milliSecond)
{
    // Values are stored without carrying: 90 minutes stay 90 and do not become 1 hour 30.
    mHour = static_cast<int32_t>(hour);
    mMinute = static_cast<int32_t>(minute);
    mSecond = static_cast<int32_t>(second);
    mMilliSecond = static_cast<int32_t>(milliSecond);
}

zkTime zkTime::getCurrentTime()
{
    // std::time counts whole seconds, hence the 0 for the milliseconds below.
    std::time_t const now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return zkTime(parts.tm_hour, parts.tm_min, parts.tm_sec, 0);
}

// This getter and the two after it each read the clock again; for matching fields, call
// getCurrentTime once.
long zkTime::getCurrentHour()
{
    return getCurrentTime().getHour();
}

long zkTime::getCurrentMinute()
{
    return getCurrentTime().getMinute();
}

long zkTime::getCurrentSecond()
{
    return getCurrentTime().getSecond();
}

bool zkTime::operator==(zkTime const& other) const
{
    // Equal means the same four numbers: 0:60:00 and 1:00:00 differ.
    return mHour == other.mHour && mMinute == other.mMinute && mSecond == other.mSecond &&
           mMilliSecond == other.mMilliSecond;
}

bool zkTime::operator!=(zkTime const& other) const
{
    return !(*this == other);
}

zkString_v3 zkTime::serialize(long target, long what, long levels, long indent,
                              zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kTimeSourceName);
    if (writer.doAddVariables()) {
        // The names are padded to one length so that the values line up.
        writer.addVariable(out, "tSInt", "mHour       ", static_cast<long>(mHour));
        writer.addVariable(out, "tSInt", "mMinute     ", static_cast<long>(mMinute));
        writer.addVariable(out, "tSInt", "mSecond     ", static_cast<long>(mSecond));
        writer.addVariable(out, "tSInt", "mMilliSecond", static_cast<long>(mMilliSecond));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
