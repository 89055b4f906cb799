#ifndef ZK_OBJ_IMAGE_H
#define ZK_OBJ_IMAGE_H

#include "zkLength.h"

namespace zkGRAPH {

// A picture placed in a drawing.
class zkObjImage {
public:
    zkObjImage() = delete;

    static constexpr double kXLengthDefault = 0.0;
    static constexpr long kXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kYLengthDefault = 0.0;
    static constexpr long kYTypeDefault = zkLength::kUnitNumber;
    static constexpr double kWidthLengthDefault = 0.0;
    static constexpr double kWidthLengthMin = 0.0;
    static constexpr double kWidthLengthMax = 14400.0;
    static constexpr long kWidthTypeDefault = zkLength::kUnitNumber;
    static constexpr double kHeightLengthDefault = 0.0;
    static constexpr double kHeightLengthMin = 0.0;
    static constexpr double kHeightLengthMax = 14400.0;
    static constexpr long kHeightTypeDefault = zkLength::kUnitNumber;
    static constexpr double kOpacityDefault = 1.0;
    static constexpr double kOpacityMin = 0.0;
    static constexpr double kOpacityMax = 1.0;
};

} // namespace zkGRAPH

#endif
