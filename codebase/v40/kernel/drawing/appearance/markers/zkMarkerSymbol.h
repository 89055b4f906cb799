#ifndef ZK_MARKER_SYMBOL_H
#define ZK_MARKER_SYMBOL_H

#include "zkLength.h"

namespace zkGRAPH {

// A marker that draws a symbol definition about a reference point.
class zkMarkerSymbol {
public:
    zkMarkerSymbol() = delete;

    static constexpr double kRefXLengthDefault = 0.0;
    static constexpr double kRefXLengthMin = -100000.0;
    static constexpr double kRefXLengthMax = 100000.0;
    static constexpr long kRefXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kRefYLengthDefault = 0.0;
    static constexpr double kRefYLengthMin = -100000.0;
    static constexpr double kRefYLengthMax = 100000.0;
    static constexpr long kRefYTypeDefault = zkLength::kUnitNumber;
};

} // namespace zkGRAPH

#endif
