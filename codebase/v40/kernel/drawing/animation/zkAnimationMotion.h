#ifndef ZK_ANIMATION_MOTION_H
#define ZK_ANIMATION_MOTION_H

#include <cstdint>

namespace zkGRAPH {

// Moves an object along a path.
class zkAnimationMotion {
public:
    zkAnimationMotion() = delete;

    static constexpr uint32_t kNumOfKeyPointsMin = 0;
    static constexpr uint32_t kNumOfKeyPointsMax = 100;
    static constexpr double kKeyPointsMin = 0.0;
    static constexpr double kKeyPointsMax = 1.0;
    static constexpr double kRotationDefault = 0.0;
};

} // namespace zkGRAPH

#endif
