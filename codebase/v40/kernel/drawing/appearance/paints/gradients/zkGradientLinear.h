#ifndef ZK_GRADIENT_LINEAR_H
#define ZK_GRADIENT_LINEAR_H

#include "zkLength.h"

namespace zkGRAPH {

// A gradient along a line, by default across the painted box from left to right.
class zkGradientLinear {
public:
    zkGradientLinear() = delete;

    static constexpr double kX1ValueDefault = 0.0;
    static constexpr long kX1TypeDefault = zkLength::kUnitPercent;
    static constexpr double kY1ValueDefault = 0.0;
    static constexpr long kY1TypeDefault = zkLength::kUnitPercent;
    static constexpr double kX2ValueDefault = 1.0;
    static constexpr long kX2TypeDefault = zkLength::kUnitPercent;
    static constexpr double kY2ValueDefault = 0.0;
    static constexpr long kY2TypeDefault = zkLength::kUnitPercent;
};

} // namespace zkGRAPH

#endif
