// The data and axis questions of the base chart, the mapping of a data point to the device
// and the reference value of logarithmic-like value axes.
#include "zkBaseChart.h"

#include "zkAxisScaling.h"
#include "zkBaseChartParameters.h"
#include "zkDataConstants.h"
#include "zkDataManager.h"
#include "zkMath.h"

#include <cmath>

using zkGRAPH::zkDataConstants;
using zkGRAPH::zkMath;

// Answers questions about the chart's data through mDataManager, with 0, false or the undefined
// type when there is none, and builds the mapping to the device on those answers. getPointDC and
// the interval width read values with getValue and turn them into coordinates with the x and y
// scalings; the horizontal flag decides which of the two serves the intervals and which the
// values. Value series 0 supplies the x value of an item. setUpReferenceValue is the one method
// here that changes chart state.
zkDataManager* zkBaseChart::getDataRef() const { return mDataManager; }

long zkBaseChart::getNumOfChartSeries() const
{
    return mDataManager ? mDataManager->getNumOfChartSeries() : 0;
}

long zkBaseChart::getNumOfValueSeries() const
{
    return mDataManager ? mDataManager->getNumOfValueSeries() : 0;
}

long zkBaseChart::getMaxNumOfItems() const
{
    return mDataManager ? mDataManager->getMaxNumOfItems() : 0;
}

long zkBaseChart::getNumOfItems(long s) const
{
    return mDataManager ? mDataManager->getNumOfItems(s) : 0;
}

template <class Valid>
long zkBaseChart::countContinuous(long s, long start, Valid valid) const
{
    const long n = getNumOfItems(s);
    long count = 0;
    // The range test also covers the start: a negative one, or one at or past n, gives 0. With n =
    // 6, start = 2 and item 4 invalid, the loop takes items 2 and 3 and the result is 2.
    for (long i = start; i >= 0 && i < n && valid(s, i); ++i)
        ++count;
    return count;
}

long zkBaseChart::getNumOfContinuousItems(long s, long start) const
{
    return countContinuous(s, start, [this](long c, long i) { return isValidItem(c, i); });
}

long zkBaseChart::getNumOfContinuousPoints(long s, long start) const
{
    // Asks the data manager directly, while getNumOfContinuousItems goes through this chart's
    // isValidItem. As isValidItem stands in this class, both count alike.
    return countContinuous(s, start, [this](long c, long i) {
        return mDataManager && mDataManager->isValidItem(c, i);
    });
}

short zkBaseChart::getDataType(long v) const
{
    return mDataManager ? mDataManager->getDataType(v) : zkDataConstants::kUndefined;
}

bool zkBaseChart::isValidChartSeries(long s) const
{
    return mDataManager && mDataManager->isValidChartSeries(s);
}

bool zkBaseChart::isValidSeries(long s, long v) const
{
    return mDataManager && mDataManager->isValidSeries(s, v);
}

bool zkBaseChart::isValidItem(long s, long i) const
{
    return mDataManager && mDataManager->isValidItem(s, i);
}

bool zkBaseChart::isValidPoint(long s, long i) const
{
    return mDataManager && mDataManager->isValidPoint(s, i);
}

bool zkBaseChart::isValidValue(long s, long v, long i) const
{
    return mDataManager && mDataManager->isValidValue(s, v, i);
}

long zkBaseChart::getItem(long s, long i, double* out) const
{
    // Without a manager out is left unwritten, so a caller must not read it after a 0 unless it
    // filled it beforehand.
    return mDataManager ? mDataManager->getItem(s, i, out) : 0;
}

double zkBaseChart::getValue(long s, long v, long i) const
{
    return mDataManager ? mDataManager->getValue(s, v, i) : 0.0;
}

double zkBaseChart::getStackedValue(long s, long i) const
{
    return mDataManager ? mDataManager->getStackedValue(s, i) : 0.0;
}

double zkBaseChart::getProportionalValue(long s, long i) const
{
    return mDataManager ? mDataManager->getProportionalValue(s, i) : 0.0;
}

long zkBaseChart::getStackedMaxPositiveSeriesIndex(long i) const
{
    // 0 is also the index of the first series, so a 0 alone does not show that a manager answered.
    return mDataManager ? mDataManager->getStackedMaxPositiveSeriesIndex(i) : 0;
}

long zkBaseChart::getStackedMaxNegativeSeriesIndex(long i) const
{
    return mDataManager ? mDataManager->getStackedMaxNegativeSeriesIndex(i) : 0;
}

double zkBaseChart::getPositiveStackedSum(long i) const
{
    return mDataManager ? mDataManager->getPositiveStackedSum(i) : 0.0;
}

double zkBaseChart::getNegativeStackedSum(long i) const
{
    return mDataManager ? mDataManager->getNegativeStackedSum(i) : 0.0;
}

double zkBaseChart::getPositiveProportionalSum(long i) const
{
    return mDataManager ? mDataManager->getPositiveProportionalSum(i) : 0.0;
}

double zkBaseChart::getNegativeProportionalSum(long i) const
{
    return mDataManager ? mDataManager->getNegativeProportionalSum(i) : 0.0;
}

double zkBaseChart::getMinValue(long s, long v) const
{
    return mDataManager ? mDataManager->getMinValue(s, v) : 0.0;
}

double zkBaseChart::getMaxValue(long s, long v) const
{
    return mDataManager ? mDataManager->getMaxValue(s, v) : 0.0;
}

double zkBaseChart::getMinDifference(long s, long v) const
{
    return mDataManager ? mDataManager->getMinDifference(s, v) : 0.0;
}

double zkBaseChart::getMean(long s, long v) const
{
    return mDataManager ? mDataManager->getMean(s, v) : 0.0;
}

double zkBaseChart::getMedian(long s, long v) const
{
    return mDataManager ? mDataManager->getMedian(s, v) : 0.0;
}

double zkBaseChart::getStandardDeviation(long s, long v) const
{
    return mDataManager ? mDataManager->getStandardDeviation(s, v) : 0.0;
}

double zkBaseChart::getPercentile(long s, long v, double percent, long method) const
{
    return mDataManager ? mDataManager->getPercentile(s, v, percent, method) : 0.0;
}

long zkBaseChart::getMaxNumOfCategories() const
{
    return mDataManager ? mDataManager->getMaxNumOfCategories() : 0;
}

long zkBaseChart::getNumOfCategories(long s) const
{
    return mDataManager ? mDataManager->getNumOfCategories(s) : 0;
}

// The short form takes value series 1 as y, next to value series 0 as x.
void zkBaseChart::getPointDC(long s, long i, float* pt) const { getPointDC(s, 1, i, pt); }

void zkBaseChart::getPointDC(long s, long v, long i, float* pt) const
{
    // Set first, because the return on a missing scaling and a coordinate system that is neither
    // Cartesian nor polar both leave pt as it is here.
    pt[0] = 0.0f;
    pt[1] = 0.0f;
    const double x = getValue(s, 0, i);
    const double y = getValue(s, v, i);
    if (getCoordinateSystem() == zkDataConstants::kCartesian) {
        const zkAxisScaling* xs = getXScaling();
        const zkAxisScaling* ys = getYScaling();
        if (!xs || !ys)
            return;
        // In a horizontal chart the values run along x and the intervals along y, so the data
        // values swap scalings: an item (3, 40) gets its x from mapping 40 and its y from mapping
        // 3.
        if (getIsHorizontal()) {
            pt[0] = xs->mapValue(y);
            pt[1] = ys->mapValue(x);
        } else {
            pt[0] = xs->mapValue(x);
            pt[1] = ys->mapValue(y);
        }
    } else if (getCoordinateSystem() == zkDataConstants::kPolar) {
        // x goes in as r and y as a, and mapPolarValue turns them round for the manager: x = 5 and
        // y = 90 reach it as 90, 5.
        mapPolarValue(x, y, pt);
    }
}

zkAxisManager* zkBaseChart::getAxisMngRef() const { return mAxisManager; }

zkAxisScaling* zkBaseChart::getIntervalScaling() const
{
    // Has to stay the opposite of getValueScaling and agree with the swap in getPointDC; otherwise
    // widths would be measured along the wrong axis.
    return getIsHorizontal() ? getYScaling() : getXScaling();
}

zkAxisScaling* zkBaseChart::getValueScaling() const
{
    return getIsHorizontal() ? getXScaling() : getYScaling();
}

bool zkBaseChart::getDoReverseXScaling() const
{
    const zkAxisScaling* scaling = getXScaling();
    return scaling && scaling->getDoReverseScaling();
}

bool zkBaseChart::getDoReverseYScaling() const
{
    const zkAxisScaling* scaling = getYScaling();
    return scaling && scaling->getDoReverseScaling();
}

float zkBaseChart::getIntervalAxisLengthDC() const
{
    // Entries 0 and 2 are the x edges, 1 and 3 the y edges: bounds of {10, 20, 110, 80} give 100
    // for a vertical chart and 60 for a horizontal one.
    return getIsHorizontal() ? mPlotBounds[3] - mPlotBounds[1] : mPlotBounds[2] - mPlotBounds[0];
}

// Measures the device distance between the first two intervals. With unevenly spaced data the
// result is the width of that first gap, not an average or a minimum.
float zkBaseChart::getIntervalWidthDC() const
{
    const zkAxisScaling* scaling = getIntervalScaling();
    if (getDoShowOneSeriesPerInterval()) {
        // A single interval has no neighbour to measure against and takes the whole axis. This is
        // decided before the scaling is tested, so it also holds without one.
        if (getNumOfChartSeries() < 2)
            return getIntervalAxisLengthDC();
        if (!scaling)
            return 0.0f;
        // Here each series has an interval of its own, so the first items of series 0 and 1 give
        // the spacing. The absolute value keeps the width positive on a reversed axis: positions
        // 80 and 50 give 30.
        return std::fabs(scaling->mapValue(getValue(0, 0, 0)) -
                         scaling->mapValue(getValue(1, 0, 0)));
    }
    if (getMaxNumOfItems() < 2)
        return getIntervalAxisLengthDC();
    if (!scaling || !mDataManager)
        return 0.0f;
    // Two items are certain only for the longest series, so the gap is read there and not from
    // series 0, which may be shorter.
    const long s = mDataManager->getLongestSeries();
    return std::fabs(scaling->mapValue(getValue(s, 0, 0)) - scaling->mapValue(getValue(s, 0, 1)));
}

bool zkBaseChart::isVisibleValue(long a, double v) const
{
    // An axis without a scaling shows no value, so the answer is false. The overload without an
    // axis index asks the value axis, be it x or y.
    zkAxisScaling* scaling = getScaling(a);
    return scaling && scaling->isWithinRange(v);
}

bool zkBaseChart::isVisibleValue(double v) const
{
    zkAxisScaling* scaling = getValueScaling();
    return scaling && scaling->isWithinRange(v);
}

void zkBaseChart::setUpReferenceValue()
{
    // Only scaling types that come after kPercent go on from here, so the test depends on the
    // order of the type constants. Zero and negative values have no logarithm, which is why such
    // an axis needs a positive reference.
    const zkAxisScaling* scaling = getValueScaling();
    if (!getHasReferenceValue() || !scaling || scaling->getType() <= zkAxisScaling::kPercent)
        return;
    // A value from kEpsilon up can be mapped and is kept, even if it lies outside the axis range.
    if (getReferenceValue() >= zkMath::kEpsilon)
        return;
    // The cases are tried in order. A minimum of 10 gives 10; a minimum of 0 with a maximum of 500
    // gives 1; a minimum of 0 with a maximum of 0.5 and base 10 gives 0.05, one power of the base
    // below the maximum.
    if (scaling->getMinUC() >= zkMath::kEpsilon)
        setReferenceValue(scaling->getMinUC());
    else if (scaling->getMaxUC() >= 1.0)
        setReferenceValue(1.0);
    else
        setReferenceValue(scaling->getMaxUC() / scaling->getBase());
}
