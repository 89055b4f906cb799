#ifndef ZK_ANIMATION_TIMING_H
#define ZK_ANIMATION_TIMING_H

#include <cstdint>

namespace zkGRAPH {

// When an animation item runs: begin and end events, durations, repetition, restart
// and freezing.
class zkAnimationTiming {
public:
    zkAnimationTiming() = delete;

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
};

} // namespace zkGRAPH

#endif
