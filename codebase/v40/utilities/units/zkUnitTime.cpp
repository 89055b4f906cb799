/*
 * Supplies the time units' names, sizes and error id to the shared conversion in zkUnitMetricText.
 * Sizes are in milliseconds but results are in seconds, because the base column is that of
 * kSeconds.
 */
#include "zkUnitTime.h"

#include "zkErrorConstants.h"
#include "zkUnitMetricText.h"

namespace zkGRAPH {

namespace {

constexpr char const* kUnitTimeSourceName = "zkUnitTime";

// Unit sizes in milliseconds.
constexpr double kUnitMilliseconds[zkUnitTime::kNumOfMetrics] = {1, 1000, 60000, 3600000};

} // namespace

// Each entry is the row's size over the column's, so hours to seconds is 3600000 / 1000 = 3600.
// The sizes must follow the order of the metric ids.
std::array<std::array<double, zkUnitTime::kNumOfMetrics>, zkUnitTime::kNumOfMetrics> const
    zkUnitTime::kMetricFactors =
    zkUnitMetricText::factorTable(kUnitMilliseconds);

double zkUnitTime::toBase(double value, long metricID)
{
    return zkUnitMetricText::toBase(value, metricID, kNumOfMetrics, &kMetricFactors[0][0], kBaseMetricID,
                                    zkErrorConstants::kInvalidTimeUnit, kUnitTimeSourceName);
}

double zkUnitTime::toBase(zkString_v3 const& text)
{
    // "250ms" takes the factor 1 / 1000 and gives 0.25, while a bare "250" stays 250 seconds.
    return zkUnitMetricText::toBase(text, kMetrics, kNumOfMetrics, &kMetricFactors[0][0], kBaseMetricID,
                                    zkErrorConstants::kInvalidTimeUnit, kUnitTimeSourceName);
}

} // namespace zkGRAPH
