#ifndef ZK_DASH_STYLE_H
#define ZK_DASH_STYLE_H

#include <cstdint>
#include <vector>

#include "zkLength.h"

namespace zkGRAPH {

// The dash pattern of a stroke. So far it holds what the markup reads its "pattern" values
// with: the predefined patterns and the limits of a written one. A pattern lists dash and
// gap lengths in turn, each a percentage of the reference length (with stroke-thickness
// units, of the stroke thickness). The constants are compile-time values, so no start-up
// order matters.
class zkDashStyle {
public:
    static constexpr uint32_t kNumOfPatternSegmentsMin = 0;
    static constexpr uint32_t kNumOfPatternSegmentsMax = 100;

    static constexpr int32_t kDash = 0;
    static constexpr int32_t kLongDash = 1;
    static constexpr int32_t kDashLongDash = 2;
    static constexpr int32_t kDot = 3;
    static constexpr int32_t kDotDash = 4;
    static constexpr int32_t kDotLongDash = 5;
    static constexpr int32_t kDotDotDash = 6;
    static constexpr int32_t kDotDotLongDash = 7;
    static constexpr uint32_t kNumOfPatternConst = 8;
    static constexpr char const* kPatternNames[kNumOfPatternConst] = {
        "dash",    "longdash",    "dashlongdash", "dot",
        "dotdash", "dotlongdash", "dotdotdash",   "dotdotlongdash"};
    static constexpr int32_t kPatternDefault = kDash;

    static constexpr int32_t kUnitsUserSpace = 0;
    static constexpr int32_t kUnitsStrokeThickness = 1;
    static constexpr uint32_t kNumOfUnitsConst = 2;
    static constexpr char const* kUnitsNames[kNumOfUnitsConst] = {"userspace", "strokethickness"};
    static constexpr int32_t kUnitsDefault = kUnitsStrokeThickness;

    zkDashStyle() = delete;

    // The segments of a predefined pattern; any other id gives none, a solid line.
    static std::vector<zkLength> getPredefinedPattern(long id);
};

} // namespace zkGRAPH

#endif
