#ifndef ZK_MARKER_PATH_H
#define ZK_MARKER_PATH_H

#include "zkLength.h"

namespace zkGRAPH {

// A marker drawn from path data about a reference point.
class zkMarkerPath {
public:
    zkMarkerPath() = delete;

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
