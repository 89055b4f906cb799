#ifndef ZK_PATTERN_HATCHING_H
#define ZK_PATTERN_HATCHING_H

#include "zkLength.h"

namespace zkGRAPH {

// A hatching: families of parallel lines drawn from an origin.
class zkPatternHatching {
public:
    zkPatternHatching() = delete;

    static constexpr double kOriginXValueDefault = 0.5;
    static constexpr double kOriginXValueMin = -100000.0;
    static constexpr double kOriginXValueMax = 100000.0;
    static constexpr long kOriginXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kOriginYValueDefault = 0.5;
    static constexpr double kOriginYValueMin = -100000.0;
    static constexpr double kOriginYValueMax = 100000.0;
    static constexpr long kOriginYTypeDefault = zkLength::kUnitNumber;
};

} // namespace zkGRAPH

#endif
