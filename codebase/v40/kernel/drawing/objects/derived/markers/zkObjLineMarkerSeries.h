#ifndef ZK_OBJ_LINE_MARKER_SERIES_H
#define ZK_OBJ_LINE_MARKER_SERIES_H

#include "zkLength.h"

namespace zkGRAPH {

// Markers repeated along a path at an interval. An interval may not be zero.
class zkObjLineMarkerSeries {
public:
    zkObjLineMarkerSeries() = delete;

    static constexpr double kIntervalLengthDefault = 1.0;
    static constexpr double kIntervalLengthMin = 0.0005;
    static constexpr double kIntervalLengthMax = 10000.0;
    static constexpr long kIntervalTypeDefault = zkLength::kUnitPercent;
    static constexpr double kIndentLengthDefault = 0.0;
    static constexpr double kIndentLengthMin = 0.0;
    static constexpr double kIndentLengthMax = 10000.0;
    static constexpr long kIndentTypeDefault = zkLength::kUnitNumber;
};

} // namespace zkGRAPH

#endif
