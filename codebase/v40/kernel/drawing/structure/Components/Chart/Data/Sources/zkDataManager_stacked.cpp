/*
 * Builds one pile of stacked values for each item index across the chart series, and gathers the
 * chart-wide maxima and totals from the piles. A pile is filled in a fixed order: settings, size,
 * values, sums and, in a proportional chart, scaling. A failure in a pile ends the run early, with
 * the piles built so far left in place.
 */
#include "zkDataManager.h"

#include "zkBaseChartParameters.h"
#include "zkDataChartSeries.h"
#include "zkDataStackedSeries.h"
#include "zkError.h"

#include <new>

void zkDataManager::setUpStackedValues(const zkBaseChartParameters* parameters)
{
    if (!parameters->getIsStacked())
        return;
    const long numOfItems = getMaxNumOfItems();
    const long numOfSeries = getNumOfChartSeries();
    const bool proportional = parameters->getIsProportional();
    const double reference = parameters->getReferenceValue();
    // The chart maxima start at the reference value, so they never lie on its wrong side.
    mMaxPositiveStackedSum = mMaxNegativeStackedSum = reference;
    mPositiveStackedSumTotal = mNegativeStackedSumTotal = 0.0;
    deleteStackedSeries();
    try {
        for (long i = 0; i < numOfItems; ++i) {
            mStackedSeries.push_back(std::make_unique<zkDataStackedSeries>());
            zkDataStackedSeries& pile = *mStackedSeries.back();
            // The reference must be set before setUpStackedValues, which fills the list with it.
            pile.setReferenceValue(reference);
            pile.setDoSplitStackedValues(parameters->getDoSplitStackedValues());
            pile.setUpStackedValues(numOfSeries);
            if (isStackedSeriesError(i))
                return;
            for (long c = 0; c < numOfSeries; ++c) {
                // A series that is too short or has an invalid item here adds 0.0, so the pile
                // still has an entry for each series.
                const bool has = getNumOfItems(c) > i && isValidItem(c, i);
                pile.setValue(c, has ? getValue(c, 1, i) : 0.0);
            }
            pile.setUpSums();
            double positive = pile.getPositiveStackedSum();
            double negative = pile.getNegativeStackedSum();
            if (proportional) {
                // Scaling works on the sums that setUpSums has just left in the pile.
                pile.setUpProportionalValues();
                if (isStackedSeriesError(i))
                    return;
                positive = pile.getPositiveProportionalSum();
                negative = pile.getNegativeProportionalSum();
            }
            if (positive > mMaxPositiveStackedSum)
                mMaxPositiveStackedSum = positive;
            if (negative < mMaxNegativeStackedSum)
                mMaxNegativeStackedSum = negative;
            mPositiveStackedSumTotal += positive;
            mNegativeStackedSumTotal += negative;
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpStackedValues/1");
    }
}
