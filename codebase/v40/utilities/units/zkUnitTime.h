#ifndef ZK_UNIT_TIME_H
#define ZK_UNIT_TIME_H

#include <array>

#include "zkString_v3.h"

namespace zkGRAPH {

// Duration texts such as "250ms" or "1.5min" read as seconds.
class zkUnitTime {
public:
    zkUnitTime() = delete;

    static constexpr long kMilliseconds = 1;
    static constexpr long kSeconds = 2;
    static constexpr long kMinutes = 3;
    static constexpr long kHours = 4;
    static constexpr long kBaseMetricID = kSeconds;
    static constexpr long kNumOfMetrics = 4;
    static constexpr char const* kMetrics[kNumOfMetrics] = {"ms", "s", "min", "h"};
    // Row = the unit converted from, column = the unit converted to.
    static std::array<std::array<double, kNumOfMetrics>, kNumOfMetrics> const kMetricFactors;

    static long getBaseMetricID() { return kBaseMetricID; }
    // Throws kInvalidTimeUnit ("metricID") for an id outside 1 to 4.
    static double toBase(double value, long metricID);
    // Throws kInvalidTimeUnit with "s" (no digit) or "metric" (unknown unit name; case counts).
    static double toBase(zkString_v3 const& text);
};

} // namespace zkGRAPH

#endif
