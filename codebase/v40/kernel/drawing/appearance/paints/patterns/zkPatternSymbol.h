#ifndef ZK_PATTERN_SYMBOL_H
#define ZK_PATTERN_SYMBOL_H

#include <cstdint>

#include "zkLength.h"

namespace zkGRAPH {

// A pattern that repeats drawing objects on a grid, every other row or column shifted by
// half a step if asked.
class zkPatternSymbol {
public:
    zkPatternSymbol() = delete;

    static constexpr double kGapValueDefault = 1.0;
    static constexpr double kGapValueMin = -100000.0;
    static constexpr double kGapValueMax = 100000.0;
    static constexpr long kGapTypeDefault = zkLength::kUnitNumber;
    static constexpr double kAngleDefault = 0.0;
    static constexpr double kOriginXValueDefault = 0.5;
    static constexpr double kOriginXValueMin = -100000.0;
    static constexpr double kOriginXValueMax = 100000.0;
    static constexpr long kOriginXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kOriginYValueDefault = 0.5;
    static constexpr double kOriginYValueMin = -100000.0;
    static constexpr double kOriginYValueMax = 100000.0;
    static constexpr long kOriginYTypeDefault = zkLength::kUnitNumber;

    static constexpr int32_t kStaggeringNone = 0;
    static constexpr int32_t kStaggeringHalfX = 1;
    static constexpr int32_t kStaggeringHalfY = 2;
    static constexpr int32_t kNumOfStaggeringConst = 3;
    static constexpr int32_t kStaggeringDefault = kStaggeringNone;
    static constexpr char const* kStaggeringNames[kNumOfStaggeringConst] = {"none", "halfx",
                                                                            "halfy"};
};

} // namespace zkGRAPH

#endif
