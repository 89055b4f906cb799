#ifndef ZK_ANIMATION_TIMING_H
#define ZK_ANIMATION_TIMING_H

#include <cstdint>
#include <vector>

#include "zkClockValue.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// When an animation item runs: begin and end events, durations, repetition, restart
// and freezing. The values are kept as read: an empty list or a clock value without a
// value was not given, a repeat count of 0 or less means none.
class zkAnimationTiming {
public:

    static constexpr uint32_t kNumOfBeginElementsMin = 0;
    static constexpr uint32_t kNumOfBeginElementsMax = 100;
    static constexpr uint32_t kNumOfBeginCharsMin = 0;
    static constexpr uint32_t kNumOfBeginCharsMax = 100;
    static constexpr uint32_t kNumOfEndElementsMin = 0;
    static constexpr uint32_t kNumOfEndElementsMax = 100;
    static constexpr uint32_t kNumOfEndCharsMin = 0;
    static constexpr uint32_t kNumOfEndCharsMax = 100;
    static constexpr double kRepeatCountUndefined = 0.0;
    static constexpr int32_t kRestartAlways = 0;
    static constexpr int32_t kRestartWhenNotActive = 1;
    static constexpr int32_t kRestartNever = 2;
    static constexpr int32_t kNumOfRestartConst = 3;
    static constexpr int32_t kRestartDefault = kRestartAlways;
    static constexpr char const* kRestartNames[kNumOfRestartConst] = {
        "always", "whennotactive", "never"};
    static constexpr bool kDoFreezeDefault = false;

    zkAnimationTiming(zkSettings const& settings, zkObjectCounter& counter,
                      zkXMLNode const& node);
    // A copy keeps the reference id of its source.
    zkAnimationTiming(zkAnimationTiming const& other);
    // Keeps this object's settings and counter.
    zkAnimationTiming& operator=(zkAnimationTiming const& other);
    ~zkAnimationTiming();

    zkAnimationTiming* clone() const;

    void setUp(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }
    std::vector<zkString_v3> const& getBegin() const { return mBegin; }
    std::vector<zkString_v3> const& getEnd() const { return mEnd; }
    zkClockValue const& getMin() const { return mMin; }
    zkClockValue const& getMax() const { return mMax; }
    zkClockValue const& getDuration() const { return mDuration; }
    zkClockValue const& getRepeatDuration() const { return mRepeatDuration; }
    double getRepeatCount() const { return mRepeatCount; }
    long getRestart() const { return mRestart; }
    bool getDoFreeze() const { return mDoFreeze; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
    std::vector<zkString_v3> mBegin;
    std::vector<zkString_v3> mEnd;
    zkClockValue mMin;
    zkClockValue mMax;
    zkClockValue mDuration;
    zkClockValue mRepeatDuration;
    double mRepeatCount;
    int32_t mRestart;
    bool mDoFreeze;
};

} // namespace zkGRAPH

#endif
