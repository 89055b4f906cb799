#ifndef ZK_OBJ_TEXT_BOX_H
#define ZK_OBJ_TEXT_BOX_H

#include <cstdint>

#include "zkAlignment2D.h"
#include "zkLength.h"

namespace zkGRAPH {

// One frame of a text flow; by default it fills its reference box.
class zkObjTextBox {
public:
    zkObjTextBox() = delete;

    static constexpr double kXLengthDefault = 0.0;
    static constexpr long kXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kYLengthDefault = 0.0;
    static constexpr long kYTypeDefault = zkLength::kUnitNumber;
    static constexpr double kWidthLengthDefault = 1.0;
    static constexpr double kWidthLengthMin = 0.0;
    static constexpr double kWidthLengthMax = 14400.0;
    static constexpr long kWidthTypeDefault = zkLength::kUnitPercent;
    static constexpr double kHeightLengthDefault = 1.0;
    static constexpr double kHeightLengthMin = 0.0;
    static constexpr double kHeightLengthMax = 14400.0;
    static constexpr long kHeightTypeDefault = zkLength::kUnitPercent;
    static constexpr int32_t kAlignXDefault = zkAlignment2D::cLeft();
    static constexpr int32_t kAlignYDefault = zkAlignment2D::cTop();
};

} // namespace zkGRAPH

#endif
