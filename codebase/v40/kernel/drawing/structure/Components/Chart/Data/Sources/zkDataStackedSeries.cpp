/*
 * Stacks the values of several series at one item position and finds how far the pile reaches on
 * each side of a reference value. The list of ends has one entry more than there are series: entry
 * 0 is the reference and entry k + 1 is the end of series k. Split mode keeps separate piles above
 * and below the reference, the other mode keeps one running sum. Calls build on each other, from
 * reference and flag through setUpStackedValues, setValue and setUpSums to
 * setUpProportionalValues.
 */
#include "zkDataStackedSeries.h"

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_v3.h"

#include <new>

using zkGRAPH::zkMath;

zkDataStackedSeries::zkDataStackedSeries()
{
    // An error found right after the base class is built becomes bad_alloc, which
    // zkDataManager::setUpStackedValues catches and reports as lack of memory.
    if (isError())
        throw std::bad_alloc();
    setDefaults();
}

// The base is built anew, so an error held by the other object is not taken over.
zkDataStackedSeries::zkDataStackedSeries(const zkDataStackedSeries& other)
    : zkErrorHolder_OLD(),
      mStackedValues(other.mStackedValues),
      mProportionalValues(other.mProportionalValues),
      mNumOfPositiveValues(other.mNumOfPositiveValues),
      mNumOfNegativeValues(other.mNumOfNegativeValues),
      mMaxPositiveSeriesIndex(other.mMaxPositiveSeriesIndex),
      mMaxNegativeSeriesIndex(other.mMaxNegativeSeriesIndex),
      mReferenceValue(other.mReferenceValue),
      mDoSplitStackedValues(other.mDoSplitStackedValues),
      mPositiveStackedSum(other.mPositiveStackedSum),
      mNegativeStackedSum(other.mNegativeStackedSum),
      mPositiveProportionalSum(other.mPositiveProportionalSum),
      mNegativeProportionalSum(other.mNegativeProportionalSum)
{
}

zkDataStackedSeries::~zkDataStackedSeries() = default;

void zkDataStackedSeries::setDefaults()
{
    mNumOfPositiveValues = mNumOfNegativeValues = 0;
    mMaxPositiveSeriesIndex = mMaxNegativeSeriesIndex = 0;
    mDoSplitStackedValues = true;
    mReferenceValue = 0.0;
    mPositiveStackedSum = mNegativeStackedSum = 0.0;
    mPositiveProportionalSum = mNegativeProportionalSum = 0.0;
}

void zkDataStackedSeries::setUpStackedValues(long numOfSeries)
{
    try {
        // Three series give 4 entries, all at the reference. A negative count is treated as 0 and
        // leaves just entry 0.
        mStackedValues.assign(static_cast<size_t>(std::max(0L, numOfSeries) + 1), mReferenceValue);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpStackedValues/1");
    }
}

void zkDataStackedSeries::setValue(long k, double value)
{
    // Values must be set in rising order of k, because each end is built on the entries before it.
    // An index outside the list is ignored.
    if (k < 0 || k + 1 >= getNumOfItems())
        return;
    std::vector<double>& L = mStackedValues;
    const size_t end = static_cast<size_t>(k + 1);
    if (!mDoSplitStackedValues) {
        // With reference 0 and values 3, -5, 4 the entries become 0, 3, -2, 2.
        L[end] = L[end - 1] + value;
        return;
    }
    // A value that is not a number piles like a positive one.
    const bool down = value < 0.0;
    // Searches back for the latest end on the same side. With reference 0 and values 3, -5, 4 the
    // entries become 0, 3, -5, 7: the 4 passes over -5 and lands on 3.
    for (long j = k; j >= 0; --j) {
        const double top = L[static_cast<size_t>(j)];
        if (down ? top < mReferenceValue : top >= mReferenceValue) {
            L[end] = top + value;
            return;
        }
    }
    // The first downward value gets here, since entry 0 equals the reference and does not lie
    // below it.
    L[end] = mReferenceValue + value;
}

void zkDataStackedSeries::setUpSums()
{
    const std::vector<double>& L = mStackedValues;
    mNumOfPositiveValues = mNumOfNegativeValues = 0;
    mMaxPositiveSeriesIndex = mMaxNegativeSeriesIndex = 0;
    // With no entries the counts are cleared, but the sums keep their former values.
    if (L.empty())
        return;
    mPositiveStackedSum = mNegativeStackedSum = L[0];
    for (size_t i = 1; i < L.size(); ++i) {
        // The side is judged by the end, not by the sign of the value: a running sum of 5 and -2
        // from 0 has ends 5 and 3, and both count as positive.
        if (L[i] < L[0]) {
            ++mNumOfNegativeValues;
            // A running sum goes up and down, so its extreme must be searched for. In split mode
            // each pile grows only outward, so the last end on a side is its extreme: 0, 3, -5, 7
            // gives 7 and -5.
            if (!mDoSplitStackedValues)
                mNegativeStackedSum = zkMath::min(mNegativeStackedSum, L[i]);
            else
                mNegativeStackedSum = L[i];
        } else {
            ++mNumOfPositiveValues;
            if (!mDoSplitStackedValues)
                mPositiveStackedSum = zkMath::max(mPositiveStackedSum, L[i]);
            else
                mPositiveStackedSum = L[i];
        }
    }
    if (!mDoSplitStackedValues) {
        const long maxAt = zkMath::maxIndex(L);
        const long minAt = zkMath::minIndex(L);
        // Turns a list entry into a series index. For 0, 3, -2, 2 the largest is entry 1, series
        // 0, and the smallest is entry 2, series 1. Entry 0, the reference, also yields 0.
        mMaxPositiveSeriesIndex = maxAt > 0 ? maxAt - 1 : maxAt;
        mMaxNegativeSeriesIndex = minAt > 0 ? minAt - 1 : minAt;
    } else {
        // The first series whose end reaches the end of its pile.
        auto firstAt = [&L](double sum) {
            for (size_t i = 1; i < L.size(); ++i) {
                // The first match matters because a later value of 0.0 repeats the same end
                // without adding to it. If no end matches, the index is 0.
                if (zkMath::abs(L[i] - sum) <= 1e-10)
                    return static_cast<long>(i) - 1;
            }
            return 0L;
        };
        mMaxPositiveSeriesIndex = firstAt(mPositiveStackedSum);
        mMaxNegativeSeriesIndex = firstAt(mNegativeStackedSum);
    }
    // These begin as plain copies for setUpProportionalValues to scale in place, so setUpSums must
    // run again before each new scaling.
    mPositiveProportionalSum = mPositiveStackedSum;
    mNegativeProportionalSum = mNegativeStackedSum;
}

void zkDataStackedSeries::setUpProportionalValues()
{
    try {
        mProportionalValues.clear();
        mProportionalValues.reserve(mStackedValues.size());
        // The longer side becomes 1 and the other keeps its ratio: sums 7 and -5 give scale 7, and
        // so 1 and about -0.714.
        const double scale = zkMath::max(mPositiveStackedSum, -mNegativeStackedSum);
        // A pile with practically no height gets zeros throughout, which avoids dividing by zero.
        if (scale < 1e-10) {
            mPositiveProportionalSum = mNegativeProportionalSum = 0.0;
            mProportionalValues.assign(mStackedValues.size(), 0.0);
            return;
        }
        const double f = 1.0 / scale;
        mPositiveProportionalSum *= f;
        mNegativeProportionalSum *= f;
        for (double v : mStackedValues)
            mProportionalValues.push_back(v * f);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpProportionalValues/1");
    }
}

long zkDataStackedSeries::getNumOfItems() const { return static_cast<long>(mStackedValues.size()); }
long zkDataStackedSeries::getNumOfPositiveValues() const { return mNumOfPositiveValues; }
long zkDataStackedSeries::getNumOfNegativeValues() const { return mNumOfNegativeValues; }
long zkDataStackedSeries::getMaxPositiveSeriesIndex() const { return mMaxPositiveSeriesIndex; }
long zkDataStackedSeries::getMaxNegativeSeriesIndex() const { return mMaxNegativeSeriesIndex; }

static double entryAfter(const std::vector<double>& list, long k)
{
    // Skips the reference at entry 0, so k = 0 reads entry 1. An index out of range, or a list not
    // yet filled, gives 0.0.
    return k >= 0 && k + 1 < static_cast<long>(list.size()) ? list[static_cast<size_t>(k + 1)]
                                                           : 0.0;
}

double zkDataStackedSeries::getStackedValue(long k) const { return entryAfter(mStackedValues, k); }

double zkDataStackedSeries::getProportionalValue(long k) const
{
    return entryAfter(mProportionalValues, k);
}

double zkDataStackedSeries::getReferenceValue() const { return mReferenceValue; }
double zkDataStackedSeries::getPositiveStackedSum() const { return mPositiveStackedSum; }
double zkDataStackedSeries::getNegativeStackedSum() const { return mNegativeStackedSum; }
double zkDataStackedSeries::getPositiveProportionalSum() const { return mPositiveProportionalSum; }
double zkDataStackedSeries::getNegativeProportionalSum() const { return mNegativeProportionalSum; }
// Entries already filled do not move with the new reference; it takes effect at the next
// setUpStackedValues.
void zkDataStackedSeries::setReferenceValue(double value) { mReferenceValue = value; }
void zkDataStackedSeries::setDoSplitStackedValues(bool flag) { mDoSplitStackedValues = flag; }
void zkDataStackedSeries::deleteStackedValues() { mStackedValues.clear(); }
void zkDataStackedSeries::deleteProportionalValues() { mProportionalValues.clear(); }

void zkDataStackedSeries::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long numOfPositiveValues: ", mNumOfPositiveValues);
    zkLogFile::write(L"long numOfNegativeValues: ", mNumOfNegativeValues);
    zkLogFile::write(L"long maxPositiveSeriesIndex: ", mMaxPositiveSeriesIndex);
    zkLogFile::write(L"long maxNegativeSeriesIndex: ", mMaxNegativeSeriesIndex);
    zkLogFile::write(L"double referenceValue: ", mReferenceValue);
    zkLogFile::write(L"bool doSplitStackedValues: ", mDoSplitStackedValues);
    zkLogFile::write(L"double positiveStackedSum: ", mPositiveStackedSum);
    zkLogFile::write(L"double negativeStackedSum: ", mNegativeStackedSum);
    zkLogFile::write(L"double positiveProportionalSum: ", mPositiveProportionalSum);
    zkLogFile::write(L"double negativeProportionalSum: ", mNegativeProportionalSum);
    // Both lists are handed over whole, entry 0 included, so entry k + 1 belongs to series k.
    zkLogFile::write(L"vector<double> stackedValues: ", mStackedValues);
    zkLogFile::write(L"vector<double> proportionalValues: ", mProportionalValues);
}
