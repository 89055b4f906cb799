#ifndef ZK_ANIMATION_COLOR_H
#define ZK_ANIMATION_COLOR_H

#include <cstdint>

namespace zkGRAPH {

// Animates a colour-valued attribute through key colours.
class zkAnimationColor {
public:
    zkAnimationColor() = delete;

    static constexpr uint32_t kNumOfKeyColorsMin = 0;
    static constexpr uint32_t kNumOfKeyColorsMax = 100;
};

} // namespace zkGRAPH

#endif
