#ifndef ZK_ANIMATION_TRANSFORM_H
#define ZK_ANIMATION_TRANSFORM_H

#include <cstdint>

namespace zkGRAPH {

// Animates a translation, scaling, rotation or shear.
class zkAnimationTransform {
public:
    zkAnimationTransform() = delete;

    static constexpr int32_t kTypeTranslate = 0;
    static constexpr int32_t kTypeScale = 1;
    static constexpr int32_t kTypeRotate = 2;
    static constexpr int32_t kTypeShear = 3;
    static constexpr int32_t kNumOfTypeConst = 4;
    static constexpr int32_t kTypeDefault = kTypeTranslate;
    static constexpr char const* kTypeNames[kNumOfTypeConst] = {
        "translate", "scale", "rotate", "shear"};
    static constexpr uint32_t kNumOfKeyValuesMin = 0;
    static constexpr uint32_t kNumOfKeyValuesMax = 100;
};

} // namespace zkGRAPH

#endif
