#ifndef ZK_EFFECT_BEVEL_H
#define ZK_EFFECT_BEVEL_H

#include "zkColor.h"
#include "zkLength.h"

namespace zkGRAPH {

// A bevel: a highlight and a shadow along the edges, lit from an angle.
class zkEffectBevel {
public:
    zkEffectBevel() = delete;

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
    static constexpr long kHighlightColorDefault = zkColor::kBlack;
    static constexpr double kHighlightOpacityDefault = 1.0;
    static constexpr long kShadowColorDefault = zkColor::kBlack;
    static constexpr double kShadowOpacityDefault = 0.5;
};

} // namespace zkGRAPH

#endif
