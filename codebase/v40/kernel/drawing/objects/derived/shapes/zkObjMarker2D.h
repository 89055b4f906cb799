#ifndef ZK_OBJ_MARKER_2D_H
#define ZK_OBJ_MARKER_2D_H

#include "zkLength.h"

namespace zkGRAPH {

// A marker standing by itself at a point.
class zkObjMarker2D {
public:
    zkObjMarker2D() = delete;

    static constexpr double kXLengthDefault = 0.0;
    static constexpr long kXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kYLengthDefault = 0.0;
    static constexpr long kYTypeDefault = zkLength::kUnitNumber;
    static constexpr double kDiameterLengthDefault = 0.0;
    static constexpr double kDiameterLengthMin = 0.0;
    static constexpr double kDiameterLengthMax = 10000.0;
    static constexpr long kDiameterTypeDefault = zkLength::kUnitNumber;
};

} // namespace zkGRAPH

#endif
