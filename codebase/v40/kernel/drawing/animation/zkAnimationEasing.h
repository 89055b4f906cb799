#ifndef ZK_ANIMATION_EASING_H
#define ZK_ANIMATION_EASING_H

#include <cstdint>

namespace zkGRAPH {

// The easing curve of an animation item: linear, or one of eleven curves eased in, out or
// in and out.
class zkAnimationEasing {
public:
    zkAnimationEasing() = delete;

    static constexpr int32_t kLinear = 0;
    static constexpr int32_t kQuadraticIn = 1;
    static constexpr int32_t kQuadraticOut = 2;
    static constexpr int32_t kQuadraticInOut = 3;
    static constexpr int32_t kCubicIn = 4;
    static constexpr int32_t kCubicOut = 5;
    static constexpr int32_t kCubicInOut = 6;
    static constexpr int32_t kQuarticIn = 7;
    static constexpr int32_t kQuarticOut = 8;
    static constexpr int32_t kQuarticInOut = 9;
    static constexpr int32_t kQuinticIn = 10;
    static constexpr int32_t kQuinticOut = 11;
    static constexpr int32_t kQuinticInOut = 12;
    static constexpr int32_t kCircleIn = 13;
    static constexpr int32_t kCircleOut = 14;
    static constexpr int32_t kCircleInOut = 15;
    static constexpr int32_t kSineIn = 16;
    static constexpr int32_t kSineOut = 17;
    static constexpr int32_t kSineInOut = 18;
    static constexpr int32_t kPowerIn = 19;
    static constexpr int32_t kPowerOut = 20;
    static constexpr int32_t kPowerInOut = 21;
    static constexpr int32_t kExponentialIn = 22;
    static constexpr int32_t kExponentialOut = 23;
    static constexpr int32_t kExponentialInOut = 24;
    static constexpr int32_t kBackIn = 25;
    static constexpr int32_t kBackOut = 26;
    static constexpr int32_t kBackInOut = 27;
    static constexpr int32_t kBounceIn = 28;
    static constexpr int32_t kBounceOut = 29;
    static constexpr int32_t kBounceInOut = 30;
    static constexpr int32_t kElasticIn = 31;
    static constexpr int32_t kElasticOut = 32;
    static constexpr int32_t kElasticInOut = 33;
    static constexpr int32_t kNumOfEasingConst = 34;
    static constexpr int32_t kEasingDefault = kLinear;
    static constexpr char const* kEasingNames[kNumOfEasingConst] = {
        "linear", "quadraticin", "quadraticout", "quadraticinout", "cubicin", "cubicout",
        "cubicinout", "quarticin", "quarticout", "quarticinout", "quinticin", "quinticout",
        "quinticinout", "circlein", "circleout", "circleinout", "sinein", "sineout", "sineinout",
        "powerin", "powerout", "powerinout", "exponentialin", "exponentialout", "exponentialinout",
        "backin", "backout", "backinout", "bouncein", "bounceout", "bounceinout", "elasticin",
        "elasticout", "elasticinout"};
    static constexpr uint32_t kNumOfParametersMin = 0;
    static constexpr uint32_t kNumOfParametersMax = 2;
};

} // namespace zkGRAPH

#endif
