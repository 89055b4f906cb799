/*
 * Measures elapsed milliseconds with zkDateTime's wrapping count. One field holds the start count
 * after start and the elapsed time after stop, so each stop needs its own start before it.
 */
#include "zkTimer.h"

#include "zkDateTime.h"

namespace zkGRAPH {

zkTimer::zkTimer() : mMilliSeconds(0) {}

zkTimer::zkTimer(zkTimer const& other) = default;

zkTimer& zkTimer::operator=(zkTimer const& other)
{
    if (this != &other)
        mMilliSeconds = other.mMilliSeconds;
    return *this;
}

zkTimer::~zkTimer() = default;

long zkTimer::start()
{
    mMilliSeconds = static_cast<int32_t>(zkDateTime::getMilliSecondCount());
    return mMilliSeconds;
}

long zkTimer::stop()
{
    mMilliSeconds =
        static_cast<int32_t>(getElapsed(mMilliSeconds, zkDateTime::getMilliSecondCount()));
    return mMilliSeconds;
}

long zkTimer::getElapsed(long startCount, long stopCount)
{
    int32_t elapsed = static_cast<int32_t>(stopCount) - static_cast<int32_t>(startCount);
    // A negative difference means the count wrapped; one period repairs one wrap.
    if (elapsed < 0)
        elapsed += kTickCountPeriod;
    return elapsed;
}

} // namespace zkGRAPH
