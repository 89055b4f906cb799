#ifndef ZK_EFFECT_SHADOW_H
#define ZK_EFFECT_SHADOW_H

#include "zkColor.h"
#include "zkLength.h"

namespace zkGRAPH {

// A drop shadow, cast at a distance and an angle.
class zkEffectShadow {
public:
    zkEffectShadow() = delete;

    static constexpr double kDistanceLengthDefault = 3.0;
    static constexpr double kDistanceLengthMin = 0.0;
    static constexpr double kDistanceLengthMax = 1000.0;
    static constexpr long kDistanceTypeDefault = zkLength::kUnitNumber;
    // Radians: light from the upper left.
    static constexpr double kAngleDefault = 2.356;
    static constexpr double kBlurLengthDefault = 2.0;
    static constexpr double kBlurLengthMin = 0.0;
    static constexpr double kBlurLengthMax = 1000.0;
    static constexpr long kBlurTypeDefault = zkLength::kUnitNumber;
    static constexpr long kColorDefault = zkColor::kBlack;
    static constexpr double kOpacityDefault = 0.5;
};

} // namespace zkGRAPH

#endif
