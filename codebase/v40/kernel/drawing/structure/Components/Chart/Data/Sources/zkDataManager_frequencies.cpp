/*
 * Gives the chart series their interval positions and turns their values into histogram
 * frequencies. In a Cartesian system the positions are running numbers, in a polar one they are
 * angles, and they rely on the item counts found earlier in setUp. The frequency methods first
 * find limits or categories common to all chart series and only then let each series count, so
 * that the classes match across the chart. Sorting applies one permutation to all series, and the
 * item counts are refreshed at the end of each frequency method.
 */
#include "zkDataManager.h"

#include "zkBaseChartParameters.h"
#include "zkDataChartSeries.h"
#include "zkDataConstants.h"
#include "zkDataStackedSeries.h"
#include "zkError.h"
#include "zkMath.h"
#include "zkMathUtils.h"

#include <algorithm>
#include <new>

using zkGRAPH::zkDataConstants;
using zkGRAPH::zkMath;
using zkGRAPH::zkMathUtils;

namespace {

// Sort flags of the histogram.
constexpr short kSortAscending = 1;
// Flags other than these two make sortDataFrequencies return without a change.
constexpr short kSortDescending = 2;

} // namespace

// Coordinate systems other than Cartesian and polar get no interval values from here, and neither
// does a chart without interval axes.
void zkDataManager::setUpIntervalValues(const zkBaseChartParameters* parameters)
{
    if (parameters->getNumOfIntervalAxes() < 1 || mChartSeries.empty())
        return;
    if (parameters->getCoordinateSystem() == zkDataConstants::kCartesian)
        insertIntervalIndices(parameters);
    else if (parameters->getCoordinateSystem() == zkDataConstants::kPolar)
        insertIntervalAngles(parameters);
}

void zkDataManager::fillIntervalSeries(long c, long numOfIntervalAxes,
                                       const std::vector<double>& values)
{
    for (long j = 0; j < numOfIntervalAxes; ++j) {
        at(c)->fill(j, values, zkDataConstants::kInterval, -zkDataConstants::kDefaultNumberLimit,
                    zkDataConstants::kDefaultNumberLimit, zkDataConstants::kRaw);
        // Stops at the first axis that fails. The method returns nothing, so its callers test
        // isError() before going on to the next chart series.
        if (isChartSeriesError(c))
            return;
    }
}

void zkDataManager::insertIntervalIndices(const zkBaseChartParameters* parameters)
{
    const long axes = parameters->getNumOfIntervalAxes();
    // Three items get 1, 2 and 3, or 0.5, 1.5 and 2.5 when shifted. The shift also applies when
    // the shortest series has a single item.
    double start = mMinNumOfItems == 1 || parameters->getDoShiftIntervalValues() ? 0.5 : 1.0;
    const bool perInterval = parameters->getDoShowOneSeriesPerInterval();
    // With one series per interval a step of 0 puts all items of a series at the same position,
    // and start moves on by 1 per series: the first series stands at 1.0, the second at 2.0.
    const double step = perInterval ? 0.0 : 1.0;
    try {
        for (long c = 0; c < getNumOfChartSeries(); ++c) {
            // A series with categories needs one position per category, which can differ from its
            // number of items.
            const long n = at(c)->hasCategories() ? at(c)->getNumOfCategories()
                                                  : at(c)->getNumOfItems();
            std::vector<double> values;
            for (long k = 0; k < n; ++k)
                values.push_back(start + static_cast<double>(k) * step);
            fillIntervalSeries(c, axes, values);
            if (isError())
                return;
            if (perInterval)
                start += 1.0;
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/insertIntervalIndices/1");
    }
}

void zkDataManager::insertIntervalAngles(const zkBaseChartParameters* parameters)
{
    const long axes = parameters->getNumOfIntervalAxes();
    const double start = zkMath::degToRad(parameters->getStartAngle());
    const double arc = zkMath::degToRad(parameters->getArcAngle());
    double step = 0.0;
    // With fewer than two items the step stays 0, which also avoids a division by zero for an arc.
    // Four items on 360 degrees from 0 stand at 0, 90, 180 and 270; on an arc of 180 degrees they
    // stand at 0, 60, 120 and 180. The small tolerance lets a full circle be recognised despite
    // rounding in the conversion to radians.
    if (mMaxNumOfItems >= 2) {
        // A full circle leaves a gap before the first item; an arc ends on its last item.
        step = zkMath::abs(arc) > zkMath::kPi200 - 1e-9
                   ? arc / static_cast<double>(mMaxNumOfItems)
                   : arc / static_cast<double>(mMaxNumOfItems - 1);
    }
    try {
        for (long c = 0; c < getNumOfChartSeries(); ++c) {
            std::vector<double> values;
            // The step comes from the longest series, so a shorter one stops before the end of the
            // arc but keeps its items at the same angles as the others.
            for (long k = 0; k < at(c)->getNumOfItems(); ++k)
                values.push_back(start + static_cast<double>(k) * step);
            fillIntervalSeries(c, axes, values);
            if (isError())
                return;
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/insertIntervalAngles/1");
    }
}

void zkDataManager::setUpRangeFrequencies(double rangeMin, double rangeMax,
                                          bool hasUserDefinedMin, bool hasUserDefinedMax,
                                          long numOfSteps, bool doMoveHigher, bool doIncludeEnds)
{
    if (mChartSeries.empty())
        return;
    const long numOfValueSeries = mChartSeries[0]->getNumOfValueSeries();
    for (long v = 0; v < numOfValueSeries; ++v) {
        if (mChartSeries[0]->getDataType(v) == zkDataConstants::kInterval)
            continue;
        // The limits start afresh for each value series and cover all chart series before one of
        // them is classified. Series running from 2 to 9 and from 4 to 12 both get classes between
        // 2 and 12, unless the user fixed a limit.
        double lo = rangeMin;
        double hi = rangeMax;
        for (long c = 0; c < getNumOfChartSeries(); ++c) {
            if (!hasUserDefinedMin)
                lo = c == 0 ? at(c)->getMinValue(v) : zkMath::min(lo, at(c)->getMinValue(v));
            if (!hasUserDefinedMax)
                hi = c == 0 ? at(c)->getMaxValue(v) : zkMath::max(hi, at(c)->getMaxValue(v));
        }
        for (long c = 0; c < getNumOfChartSeries(); ++c) {
            at(c)->setUpRangeFrequencies(
                doMoveHigher, doIncludeEnds, lo, hi, numOfSteps,
                doKeepRangeEnd(hasUserDefinedMin, hasUserDefinedMax, doMoveHigher));
            if (isChartSeriesError(c))
                return;
        }
    }
    setUpMinMaxNumOfItems();
}

void zkDataManager::setUpDataFrequencies()
{
    // Collects the categories of all series. The counting needs the complete list, which is why it
    // has a second loop of its own: a category that occurs only in the last series must be known
    // to the first.
    std::vector<double> categories;
    try {
        for (long c = 0; c < getNumOfChartSeries(); ++c) {
            at(c)->setUpCategories();
            if (isChartSeriesError(c))
                return;
            at(c)->attachCategories(categories);
            if (isChartSeriesError(c))
                return;
            // std::unique removes only neighbouring duplicates, so the sort has to come first: 3,
            // 1, 3 becomes 1, 3, 3 and then 1, 3.
            std::sort(categories.begin(), categories.end());
            categories.erase(std::unique(categories.begin(), categories.end()), categories.end());
        }
        for (long c = 0; c < getNumOfChartSeries(); ++c) {
            at(c)->setUpDataFrequencies(categories);
            if (isChartSeriesError(c))
                return;
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpDataFrequencies/1");
        return;
    }
    setUpMinMaxNumOfItems();
}

void zkDataManager::sortDataFrequencies(long seriesIndex, short sortFlag, bool isStacked)
{
    if (!at(seriesIndex) || (sortFlag != kSortAscending && sortFlag != kSortDescending))
        return;
    // The keys are the positive sums of the piles or, without stacking, value series 1 of the
    // chosen chart series. Keys of 4, 9 and 2 in descending order give the indices 1, 0 and 2.
    std::vector<double> keys;
    if (isStacked) {
        for (const auto& pile : mStackedSeries)
            keys.push_back(pile->getPositiveStackedSum());
    } else {
        keys = at(seriesIndex)->getValues(1);
    }
    if (sortFlag == kSortDescending)
        zkMathUtils::sortDownWithIndices(keys, mSortIndices);
    else
        zkMathUtils::sortUpWithIndices(keys, mSortIndices);
    // The piles are copied into a new list in sorted order, and the swap follows only when that
    // list is complete.
    if (isStacked) {
        std::vector<std::unique_ptr<zkDataStackedSeries>> sorted;
        for (long k : mSortIndices)
            sorted.push_back(std::make_unique<zkDataStackedSeries>(*mStackedSeries[static_cast<size_t>(k)]));
        mStackedSeries.swap(sorted);
    }
    // Each chart series follows the same permutation, even though only one supplied the keys, so
    // that items at one position still belong together.
    for (long c = 0; c < getNumOfChartSeries(); ++c) {
        at(c)->rearrange(0, mSortIndices);
        at(c)->rearrange(1, mSortIndices);
    }
    setUpMinMaxNumOfItems();
}
