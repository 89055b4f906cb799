#ifndef ZK_GRADIENT_RADIAL_H
#define ZK_GRADIENT_RADIAL_H

#include "zkLength.h"

namespace zkGRAPH {

// A gradient from a focus out to a circle, by default centred in the painted box.
class zkGradientRadial {
public:
    zkGradientRadial() = delete;

    static constexpr double kCxValueDefault = 0.5;
    static constexpr long kCxTypeDefault = zkLength::kUnitPercent;
    static constexpr double kCyValueDefault = 0.5;
    static constexpr long kCyTypeDefault = zkLength::kUnitPercent;
    static constexpr double kRValueDefault = 0.5;
    static constexpr long kRTypeDefault = zkLength::kUnitPercent;
    static constexpr double kFxValueDefault = 0.5;
    static constexpr long kFxTypeDefault = zkLength::kUnitPercent;
    static constexpr double kFyValueDefault = 0.5;
    static constexpr long kFyTypeDefault = zkLength::kUnitPercent;
};

} // namespace zkGRAPH

#endif
