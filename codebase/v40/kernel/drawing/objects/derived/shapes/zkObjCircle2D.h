#ifndef ZK_OBJ_CIRCLE_2D_H
#define ZK_OBJ_CIRCLE_2D_H

#include "zkLength.h"

namespace zkGRAPH {

// A circle about a centre.
class zkObjCircle2D {
public:
    zkObjCircle2D() = delete;

    static constexpr double kCxLengthDefault = 0.0;
    static constexpr long kCxTypeDefault = zkLength::kUnitNumber;
    static constexpr double kCyLengthDefault = 0.0;
    static constexpr long kCyTypeDefault = zkLength::kUnitNumber;
    static constexpr double kRLengthDefault = 0.0;
    static constexpr double kRLengthMin = 0.0;
    static constexpr double kRLengthMax = 10000.0;
    static constexpr long kRTypeDefault = zkLength::kUnitNumber;
};

} // namespace zkGRAPH

#endif
