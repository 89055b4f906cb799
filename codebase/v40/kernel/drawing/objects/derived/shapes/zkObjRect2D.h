#ifndef ZK_OBJ_RECT_2D_H
#define ZK_OBJ_RECT_2D_H

#include "zkLength.h"

namespace zkGRAPH {

// A rectangle, optionally with rounded corners.
class zkObjRect2D {
public:
    zkObjRect2D() = delete;

    static constexpr double kXLengthDefault = 0.0;
    static constexpr long kXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kYLengthDefault = 0.0;
    static constexpr long kYTypeDefault = zkLength::kUnitNumber;
    static constexpr double kWidthLengthDefault = 0.0;
    static constexpr double kWidthLengthMin = 0.0;
    static constexpr double kWidthLengthMax = 10000.0;
    static constexpr long kWidthTypeDefault = zkLength::kUnitNumber;
    static constexpr double kHeightLengthDefault = 0.0;
    static constexpr double kHeightLengthMin = 0.0;
    static constexpr double kHeightLengthMax = 10000.0;
    static constexpr long kHeightTypeDefault = zkLength::kUnitNumber;
};

} // namespace zkGRAPH

#endif
