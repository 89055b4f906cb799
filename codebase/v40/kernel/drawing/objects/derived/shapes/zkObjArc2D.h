#ifndef ZK_OBJ_ARC_2D_H
#define ZK_OBJ_ARC_2D_H

#include "zkLength.h"

namespace zkGRAPH {

// An arc of an ellipse about a centre.
class zkObjArc2D {
public:
    zkObjArc2D() = delete;

    static constexpr double kCxLengthDefault = 0.0;
    static constexpr long kCxTypeDefault = zkLength::kUnitNumber;
    static constexpr double kCyLengthDefault = 0.0;
    static constexpr long kCyTypeDefault = zkLength::kUnitNumber;
    static constexpr double kRxLengthDefault = 0.0;
    static constexpr double kRxLengthMin = 0.0;
    static constexpr double kRxLengthMax = 10000.0;
    static constexpr long kRxTypeDefault = zkLength::kUnitNumber;
    static constexpr double kRyLengthDefault = 0.0;
    static constexpr double kRyLengthMin = 0.0;
    static constexpr double kRyLengthMax = 10000.0;
    static constexpr long kRyTypeDefault = zkLength::kUnitNumber;
    static constexpr double kStartAngleDefault = 0.0;
    static constexpr double kArcAngleDefault = 0.0;
};

} // namespace zkGRAPH

#endif
