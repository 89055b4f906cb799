#ifndef ZK_UNIT_ANGLE_H
#define ZK_UNIT_ANGLE_H

#include "zkString_v3.h"

namespace zkGRAPH {

// Angle texts read as radians.
class zkUnitAngle {
public:
    zkUnitAngle() = delete;

    static constexpr long kRad = 1;
    static constexpr long kDeg = 2;
    static constexpr long kGrad = 3;
    static constexpr long kNumOfMetrics = 3;
    static constexpr char const* kMetrics[kNumOfMetrics] = {"rad", "deg", "grad"};

    // A bare number counts degrees; a number followed by "rad", "deg" or "grad" (blanks
    // around the name allowed) is read in that unit. A text without a number or with any
    // other unit name gives 0.
    static double toRad(zkString_v3 const& text);
};

} // namespace zkGRAPH

#endif
