#ifndef ZK_UNIT_LENGTH_H
#define ZK_UNIT_LENGTH_H

#include <array>

#include "zkString_v3.h"

namespace zkGRAPH {

// Length texts such as "12mm" or "3 in" read as pixels (a pixel is a point, 72 per inch).
class zkUnitLength {
public:
    zkUnitLength() = delete;

    static constexpr long kPixel = 1;
    static constexpr long kPoint = 2;
    static constexpr long kPica = 3;
    static constexpr long kMillimeter = 4;
    static constexpr long kCentimeter = 5;
    static constexpr long kMeter = 6;
    static constexpr long kInch = 7;
    static constexpr long kFoot = 8;
    static constexpr long kBaseMetricID = kPixel;
    static constexpr long kNumOfMetrics = 8;
    static constexpr char const* kMetrics[kNumOfMetrics] = {"px", "pt", "pc", "mm", "cm", "m", "in", "ft"};
    // Row = the unit converted from, column = the unit converted to.
    static std::array<std::array<double, kNumOfMetrics>, kNumOfMetrics> const kMetricFactors;

    static long getBaseMetricID() { return kBaseMetricID; }
    // Throws kInvalidLengthUnit ("metricID") for an id outside 1 to 8.
    static double toBase(double value, long metricID);
    // Throws kInvalidLengthUnit with "s" (no digit) or "metric" (unknown unit name; case counts).
    static double toBase(zkString_v3 const& text);
};

} // namespace zkGRAPH

#endif
