/*
 * Holds one finished curve fit as plain values, detached from the curve that produced it. One
 * constructor fills a fixed array of coefficients, the other stores the three value lists of a
 * penalised spline and leaves the coefficients at zero. Readers clamp or test against both the
 * stored count and the array size, since the count is kept as it was given.
 */
#include "zkCurveFittingDataItem.h"

#include <algorithm>

#include "zkCurveFittingItem.h"
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkCurveFittingDataItem::zkCurveFittingDataItem(long chartIndex, long seriesIndex, short type,
                                               double corrCoefficient, long numOfCoefficients,
                                               double const* coefficients)
    : mChartIndex(chartIndex), mSeriesIndex(seriesIndex), mType(type),
      mCorrCoefficient(corrCoefficient), mNumOfCoefficients(numOfCoefficients)
{
    // The stored count stays as given; only places that exist are copied.
    long const n = std::clamp(numOfCoefficients, 0L, kNumOfCoefficients);
    // A null list leaves all places at 0.0. With a count of 15, places 0 to 10 are filled while
    // getNumOfCoefficients still answers 15.
    for (long i = 0; coefficients && i < n; ++i)
        mC[i] = coefficients[i];
}

zkCurveFittingDataItem::zkCurveFittingDataItem(long chartIndex, long seriesIndex,
                                               std::vector<double> const& xValues,
                                               std::vector<double> const& yValues,
                                               std::vector<double> const& fittedYValues)
    : mChartIndex(chartIndex), mSeriesIndex(seriesIndex), mType(zkCurveFittingItem::kPSpline),
      mCorrCoefficient(0.0), mNumOfCoefficients(2), mXValues(xValues), mYValues(yValues),
      mFittedYValues(fittedYValues)
{
}

// Delegates to the implicit copy constructor, which duplicates the array and the three lists, so
// the copy shares nothing with the source. other must not be null, as it is dereferenced at once.
zkCurveFittingDataItem::zkCurveFittingDataItem(zkCurveFittingDataItem const* other)
    : zkCurveFittingDataItem(*other)
{
}

double zkCurveFittingDataItem::getNthCoefficient(long n) const
{
    // Both upper bounds are needed: with a stored count of 15, n = 12 passes the first but lies
    // beyond the array.
    if (n < 0 || n >= mNumOfCoefficients || n >= kNumOfCoefficients)
        return 0.0;
    return mC[n];
}

void zkCurveFittingDataItem::getCoefficients(double* out) const
{
    // The caller's buffer needs room for the stored count, at most 11 values; places beyond the
    // count are not written.
    long const n = std::clamp(mNumOfCoefficients, 0L, kNumOfCoefficients);
    for (long i = 0; out && i < n; ++i)
        out[i] = mC[i];
}

std::vector<double> const& zkCurveFittingDataItem::getPSplineData(unsigned long which) const
{
    if (which == 1)
        return mXValues;
    if (which == 2)
        return mYValues;
    return mFittedYValues;
}

void zkCurveFittingDataItem::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkCurveFittingDataItem");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long seriesIndex: ", mSeriesIndex);
    zkLogFile::write(L"short type: ", mType);
    zkLogFile::write(L"double corrCoefficient: ", static_cast<long double>(mCorrCoefficient));
    zkLogFile::write(L"long numOfCoefficients: ", mNumOfCoefficients);
    // Writes the whole array whatever the stored count is; unused places show as 0.
    zkLogFile::write(L"double c[11]: ", kNumOfCoefficients, mC);
}
