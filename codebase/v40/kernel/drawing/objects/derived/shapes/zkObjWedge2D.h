#ifndef ZK_OBJ_WEDGE_2D_H
#define ZK_OBJ_WEDGE_2D_H

#include "zkLength.h"

namespace zkGRAPH {

// A wedge: a sector of an ellipse, hollowed out to an inner radius given as a share of
// the outer one.
class zkObjWedge2D {
public:
    zkObjWedge2D() = delete;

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
    static constexpr double kInnerRadiusDefault = 0.0;
    static constexpr double kInnerRadiusMin = 0.0;
    static constexpr double kInnerRadiusMax = 1.0;
};

} // namespace zkGRAPH

#endif
