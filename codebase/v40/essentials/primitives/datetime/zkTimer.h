#ifndef ZK_TIMER_H
#define ZK_TIMER_H

#include <cstdint>

namespace zkGRAPH {

// A millisecond stopwatch over zkDateTime's tick count.
class zkTimer {
public:
    // The tick count wraps to 0 after this many milliseconds.
    static constexpr int32_t kTickCountPeriod = 1048576000;

    zkTimer();
    zkTimer(zkTimer const& other);
    zkTimer& operator=(zkTimer const& other);
    ~zkTimer();

    // Stores the tick count and returns it.
    long start();
    // Stores and returns the milliseconds since start(), also across one wrap of the count.
    long stop();
    long getMilliSeconds() const { return mMilliSeconds; }

    // The milliseconds from one tick count to a later one, the later one possibly
    // read after the count wrapped.
    static long getElapsed(long startCount, long stopCount);

private:
    int32_t mMilliSeconds;
};

} // namespace zkGRAPH

#endif
