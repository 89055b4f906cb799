#ifndef ZK_OBJ_VIEW_2D_H
#define ZK_OBJ_VIEW_2D_H

#include "zkLength.h"

namespace zkGRAPH {

// A view: a box of drawing objects that may nest other views.
class zkObjView2D {
public:
    zkObjView2D() = delete;

    static constexpr double kWidthLengthDefault = 0.0;
    static constexpr double kWidthLengthMin = 0.0;
    static constexpr double kWidthLengthMax = 14400.0;
    static constexpr long kWidthTypeDefault = zkLength::kUnitNumber;
    static constexpr double kHeightLengthDefault = 0.0;
    static constexpr double kHeightLengthMin = 0.0;
    static constexpr double kHeightLengthMax = 14400.0;
    static constexpr long kHeightTypeDefault = zkLength::kUnitNumber;
};

} // namespace zkGRAPH

#endif
