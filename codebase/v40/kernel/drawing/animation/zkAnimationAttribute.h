#ifndef ZK_ANIMATION_ATTRIBUTE_H
#define ZK_ANIMATION_ATTRIBUTE_H

#include <cstdint>

namespace zkGRAPH {

// Animates a length-valued attribute through key values.
class zkAnimationAttribute {
public:
    zkAnimationAttribute() = delete;

    static constexpr uint32_t kNumOfKeyValuesMin = 0;
    static constexpr uint32_t kNumOfKeyValuesMax = 100;
};

} // namespace zkGRAPH

#endif
