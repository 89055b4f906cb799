#ifndef ZK_OBJ_LINE_2D_H
#define ZK_OBJ_LINE_2D_H

#include "zkLength.h"

namespace zkGRAPH {

// A straight line between two end points.
class zkObjLine2D {
public:
    zkObjLine2D() = delete;

    static constexpr double kX1LengthDefault = 0.0;
    static constexpr long kX1TypeDefault = zkLength::kUnitNumber;
    static constexpr double kY1LengthDefault = 0.0;
    static constexpr long kY1TypeDefault = zkLength::kUnitNumber;
    static constexpr double kX2LengthDefault = 0.0;
    static constexpr long kX2TypeDefault = zkLength::kUnitNumber;
    static constexpr double kY2LengthDefault = 0.0;
    static constexpr long kY2TypeDefault = zkLength::kUnitNumber;
};

} // namespace zkGRAPH

#endif
