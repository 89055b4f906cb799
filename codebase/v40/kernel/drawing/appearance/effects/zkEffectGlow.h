#ifndef ZK_EFFECT_GLOW_H
#define ZK_EFFECT_GLOW_H

#include "zkColor.h"
#include "zkLength.h"

namespace zkGRAPH {

// A glow of a colour around the object.
class zkEffectGlow {
public:
    zkEffectGlow() = delete;

    static constexpr double kBlurLengthDefault = 2.0;
    static constexpr double kBlurLengthMin = 0.0;
    static constexpr double kBlurLengthMax = 1000.0;
    static constexpr long kBlurTypeDefault = zkLength::kUnitNumber;
    static constexpr long kColorDefault = zkColor::kBlack;
    static constexpr double kOpacityDefault = 0.5;
};

} // namespace zkGRAPH

#endif
