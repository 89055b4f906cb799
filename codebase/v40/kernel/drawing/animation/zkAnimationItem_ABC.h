#ifndef ZK_ANIMATION_ITEM_ABC_H
#define ZK_ANIMATION_ITEM_ABC_H

#include <cstdint>

namespace zkGRAPH {

// What the four animation items share: key times and how values add up.
class zkAnimationItem_ABC {
public:
    zkAnimationItem_ABC() = delete;

    static constexpr uint32_t kNumOfKeyTimesMin = 0;
    static constexpr uint32_t kNumOfKeyTimesMax = 100;
    static constexpr double kKeyTimesMin = 0.0;
    static constexpr double kKeyTimesMax = 1.0;
    static constexpr bool kIsAdditiveDefault = false;
    static constexpr bool kIsCumulativeDefault = false;
};

} // namespace zkGRAPH

#endif
