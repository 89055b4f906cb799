#ifndef ZK_EFFECT_BLUR_H
#define ZK_EFFECT_BLUR_H

#include "zkLength.h"

namespace zkGRAPH {

// A blur of the whole object.
class zkEffectBlur {
public:
    zkEffectBlur() = delete;

    static constexpr double kBlurLengthDefault = 2.0;
    static constexpr double kBlurLengthMin = 0.0;
    static constexpr double kBlurLengthMax = 1000.0;
    static constexpr long kBlurTypeDefault = zkLength::kUnitNumber;
};

} // namespace zkGRAPH

#endif
