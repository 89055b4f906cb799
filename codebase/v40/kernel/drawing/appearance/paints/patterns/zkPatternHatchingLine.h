#ifndef ZK_PATTERN_HATCHING_LINE_H
#define ZK_PATTERN_HATCHING_LINE_H

#include "zkLength.h"

namespace zkGRAPH {

// One family of parallel lines of a hatching: their gap, angle and offset.
class zkPatternHatchingLine {
public:
    zkPatternHatchingLine() = delete;

    static constexpr double kGapValueDefault = 0.1;
    static constexpr double kGapValueMin = -100000.0;
    static constexpr double kGapValueMax = 100000.0;
    static constexpr long kGapTypeDefault = zkLength::kUnitNumber;
    static constexpr double kAngleDefault = 0.0;
    static constexpr double kOffsetValueDefault = 0.0;
    static constexpr double kOffsetValueMin = -100000.0;
    static constexpr double kOffsetValueMax = 100000.0;
    static constexpr long kOffsetTypeDefault = zkLength::kUnitNumber;
};

} // namespace zkGRAPH

#endif
