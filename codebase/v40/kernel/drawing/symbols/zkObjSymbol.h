#ifndef ZK_OBJ_SYMBOL_H
#define ZK_OBJ_SYMBOL_H

#include "zkLength.h"

namespace zkGRAPH {

// A use of a symbol definition; by default it fills its reference box.
class zkObjSymbol {
public:
    zkObjSymbol() = delete;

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
};

} // namespace zkGRAPH

#endif
