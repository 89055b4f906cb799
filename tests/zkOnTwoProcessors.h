#ifndef ZK_ON_TWO_PROCESSORS_H
#define ZK_ON_TWO_PROCESSORS_H

// Keeps the calling thread (and so a host it starts) on at most two of its processors while it
// lives: what the module decides by the processors it may use, on a machine of two.

#include <sched.h>

class OnTwoProcessors {
public:
    OnTwoProcessors()
    {
        mSaved = ::sched_getaffinity(0, sizeof mAll, &mAll) == 0;
        if (!mSaved)
            return;
        cpu_set_t two;
        CPU_ZERO(&two);
        for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu)
            if (CPU_ISSET(cpu, &mAll)) {
                CPU_SET(cpu, &two);
                ++kept;
            }
        ::sched_setaffinity(0, sizeof two, &two);
    }
    ~OnTwoProcessors()
    {
        if (mSaved)
            ::sched_setaffinity(0, sizeof mAll, &mAll);
    }
    OnTwoProcessors(OnTwoProcessors const&) = delete;
    OnTwoProcessors& operator=(OnTwoProcessors const&) = delete;

private:
    cpu_set_t mAll;
    bool mSaved = false;
};

#endif
