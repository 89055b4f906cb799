/*
 * Supplies the length units' names, sizes and error id to the shared conversion in
 * zkUnitMetricText, which does the parsing and the checks.
 */
#include "zkUnitLength.h"

#include "zkErrorConstants.h"
#include "zkUnitMetricText.h"

namespace zkGRAPH {

namespace {

constexpr char const* kUnitLengthSourceName = "zkUnitLength";

// Unit sizes in 1/127 point, so that every ratio is one exact division (1 mm = 360/127 pt).
constexpr double kSizes[zkUnitLength::kNumOfMetrics] = {127, 127, 1524, 360, 3600, 360000, 9144, 109728};

} // namespace

// The sizes must stand in the order of the metric ids, as must kMetrics. One inch to pixels is
// 9144 / 127 = 72.
std::array<std::array<double, zkUnitLength::kNumOfMetrics>, zkUnitLength::kNumOfMetrics> const
    zkUnitLength::kMetricFactors =
    zkUnitMetricText::factorTable(kSizes);

double zkUnitLength::toBase(double value, long metricID)
{
    // The table is handed over as a flat array, row after row: 12 with kMillimeter picks row 4,
    // column 1 and gives 12 * 360 / 127, about 34.02.
    return zkUnitMetricText::toBase(value, metricID, kNumOfMetrics, &kMetricFactors[0][0], kBaseMetricID,
                                    zkErrorConstants::kInvalidLengthUnit, kUnitLengthSourceName);
}

double zkUnitLength::toBase(zkString_v3 const& text)
{
    return zkUnitMetricText::toBase(text, kMetrics, kNumOfMetrics, &kMetricFactors[0][0], kBaseMetricID,
                                    zkErrorConstants::kInvalidLengthUnit, kUnitLengthSourceName);
}

} // namespace zkGRAPH
