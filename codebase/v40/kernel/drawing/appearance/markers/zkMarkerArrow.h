#ifndef ZK_MARKER_ARROW_H
#define ZK_MARKER_ARROW_H

#include <cstdint>

#include "zkLength.h"

namespace zkGRAPH {

// An arrow or arrow tip.
class zkMarkerArrow {
public:
    zkMarkerArrow() = delete;

    static constexpr int32_t kNumOfVariantConst = 6;
    static constexpr int32_t kVariantDefault = 3;
    static constexpr char const* kVariantNames[kNumOfVariantConst] = {
        "tip1", "tip2", "tip3", "arrow1", "arrow2", "arrow3"};
    static constexpr double kThicknessLengthDefault = 0.1;
    static constexpr double kThicknessLengthMin = 0.0;
    static constexpr double kThicknessLengthMax = 1000.0;
    static constexpr long kThicknessTypeDefault = zkLength::kAutomatic;
    static constexpr double kWidthLengthDefault = 0.4;
    static constexpr double kWidthLengthMin = 0.0;
    static constexpr double kWidthLengthMax = 100000.0;
    static constexpr long kWidthTypeDefault = zkLength::kUnitPercent;
    static constexpr double kAngleDefault = 0.0;
    static constexpr double kBarLengthDefault = 0.0;
    static constexpr double kBarLengthMin = -100000.0;
    static constexpr double kBarLengthMax = 100000.0;
    static constexpr long kBarTypeDefault = zkLength::kUnitPercent;
};

} // namespace zkGRAPH

#endif
