/*
 * Holds one series of numbers with a data type and an inclusive validity range, and answers
 * questions about its values. fill() is the main way in: it copies the values, sets the limits,
 * restores encoded date-times and then reverses, sorts or removes duplicates as the flags ask.
 * Categories, statistics and non-default limits live in a separate block that is allocated on
 * first need. Counts of invalid, date and time values are computed on demand and cached, so code
 * that changes values or limits has to drop them. Failed allocations are mostly recorded through
 * setError() instead of being thrown to the caller.
 */
#include "zkDataValueSeries.h"

#include "zkDataConstants.h"
#include "zkDateTime_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_v3.h"

#include <algorithm>
#include <cmath>
#include <new>

using zkGRAPH::zkDataConstants;
using zkGRAPH::zkMath;

namespace {
// Has static lifetime because getCategories() hands out a reference to it when a series has no
// block of its own.
const std::vector<double> kNoSeriesCategories;
}

zkDataValueSeries::zkDataValueSeries(short dataType)
    : mIsAscendingSorted(false),
      mIsDescendingSorted(false),
      mIsUnique(false),
      mHasMinValue(false),
      mHasMaxValue(false),
      mDataType(dataType)
{
    resetCounts();
    resetStatistics();
}

// Starts with the undefined type and lets fill() set the real one. If fill() runs out of memory,
// the object is still usable: empty, of undefined type and carrying the error.
zkDataValueSeries::zkDataValueSeries(const std::vector<double>& values, short dataType,
                                     double lowerLimit, double upperLimit, short seriesFlags)
    : zkDataValueSeries(zkDataConstants::kUndefined)
{
    fill(values, dataType, lowerLimit, upperLimit, seriesFlags);
}

zkDataValueSeries::~zkDataValueSeries() = default;

// Both limits count as valid: with limits 0 and 10, the values 0 and 10 pass and 10.5 does not.
// NaN fails both comparisons and is therefore invalid under whatever limits are set.
bool zkDataValueSeries::isValidNumber(double v) const
{
    return lowerLimit() <= v && v <= upperLimit();
}

// -1 stands for "not counted yet", which keeps it apart from a real count of 0.
void zkDataValueSeries::resetCounts()
{
    mNumOfInvalidValues = -1;
    mNumOfDateComponents = -1;
    mNumOfTimeComponents = -1;
}

// Marks every cached statistic as absent but leaves the stored numbers in place, unlike
// resetStatistics(), which overwrites them as well.
void zkDataValueSeries::resetFlags()
{
    mHasMinValue = mHasMaxValue = false;
    if (!mExtras)
        return;
    Statistics& s = mExtras->statistics;
    for (Cached* entry : {&s.sum, &s.absoluteSum, &s.positiveSum, &s.negativeSum,
                          &s.absoluteMinValue, &s.absoluteMaxValue, &s.positiveMinValue,
                          &s.positiveMaxValue, &s.negativeMinValue, &s.negativeMaxValue,
                          &s.minDifference, &s.mean, &s.geometricMean, &s.harmonicMean,
                          &s.rootMeanSquare, &s.median, &s.meanDeviation, &s.medianDeviation,
                          &s.standardDeviation, &s.standardError, &s.variance})
        entry->has = false;
    for (int k = 0; k < kNumOfOrders; ++k)
        s.moment[k].has = s.momentMean[k].has = false;
}

// The block stays once made: a statistic being computed may reset the others.
void zkDataValueSeries::resetStatistics()
{
    mMinValue = mMaxValue = 0.0;
    mHasMinValue = mHasMaxValue = false;
    // Replaces only the statistics part of the block; the limits and categories beside it survive.
    if (mExtras)
        mExtras->statistics = Statistics();
}

// Creates the block on first use and returns null when memory is short, so callers have to test
// the result. The non-throwing new lets const-like questions on small series go without exceptions
// here.
zkDataValueSeries::Statistics* zkDataValueSeries::statistics()
{
    if (!mExtras)
        mExtras.reset(new (std::nothrow) Extras());
    return mExtras ? &mExtras->statistics : nullptr;
}

std::vector<double>* zkDataValueSeries::categories()
{
    return statistics() ? &mExtras->categories : nullptr;
}

void zkDataValueSeries::fill(const std::vector<double>& values, short dataType,
                             double lowerLimit, double upperLimit, short seriesFlags)
{
    // Returns to the default limits first, so a failure further down does not leave the previous
    // series' range behind. This call cannot fail: without a block the defaults need none, and
    // with a block nothing is allocated.
    keepLimits(-zkDataConstants::kDefaultNumberLimit, zkDataConstants::kDefaultNumberLimit);
    // The order flags must be cleared before setUpValues(), since removeDuplicates() trusts them
    // to choose its method.
    mIsAscendingSorted = mIsDescendingSorted = mIsUnique = false;
    resetStatistics();
    resetCounts();
    long numOfDates = -1;
    long numOfTimes = -1;
    try {
        mValues.assign(values.begin(), values.end());
    } catch (const std::bad_alloc&) {
        mValues.clear();
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/fill/1");
        return;
    }
    // Without room for the requested limits the values are dropped too, as they would otherwise be
    // judged against the default range.
    if (!keepLimits(lowerLimit, upperLimit)) {
        mValues.clear();
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/fill/2");
        return;
    }
    mDataType = dataType;
    // Needs the data type and the limits already in place, because it reads both to decide which
    // values to restore.
    negateDateTimes(numOfDates, numOfTimes);
    setUpValues(seriesFlags);
    // Stored last because setUpValues() resets the counts. When no value was restored they are
    // still -1, and the first question counts them.
    mNumOfDateComponents = static_cast<std::int32_t>(numOfDates);
    mNumOfTimeComponents = static_cast<std::int32_t>(numOfTimes);
}

// The raw input stores a date with a time of day negated; such a value is restored and
// counted as having both parts.
void zkDataValueSeries::negateDateTimes(long& numOfDates, long& numOfTimes)
{
    if (mDataType != zkDataConstants::kDateTime)
        return;
    for (double& v : mValues) {
        if (isValidNumber(v) && v < 0.0) {
            // The first hit goes from -1 straight to 1, since -1 is a marker and not a number to
            // add to. For example -3.5 becomes 3.5 and both counts become 1.
            numOfDates = numOfDates < 0 ? 1 : numOfDates + 1;
            numOfTimes = numOfTimes < 0 ? 1 : numOfTimes + 1;
            v = -v;
        }
    }
}

// The flags are added together to form one case; a combination not listed leaves the values in
// their given order.
void zkDataValueSeries::setUpValues(short seriesFlags)
{
    resetCounts();
    resetFlags();
    switch (seriesFlags) {
    case zkDataConstants::kRaw:
        break;
    case zkDataConstants::kReverse:
        std::reverse(mValues.begin(), mValues.end());
        break;
    case zkDataConstants::kSort:
        sortAscending();
        break;
    case zkDataConstants::kReverse + zkDataConstants::kSort:
        sortDescending();
        break;
    case zkDataConstants::kUnique:
        removeDuplicates();
        break;
    case zkDataConstants::kReverse + zkDataConstants::kUnique:
        // Duplicates go before the reversal, so the first occurrence in the given order is the one
        // kept: 1, 2, 1 becomes 1, 2 and then 2, 1. Reversing first would end with 1, 2.
        removeDuplicates();
        std::reverse(mValues.begin(), mValues.end());
        break;
    case zkDataConstants::kSort + zkDataConstants::kUnique:
        // Sorting first makes equal values neighbours, which lets removeDuplicates() finish in a
        // single pass.
        sortAscending();
        removeDuplicates();
        break;
    case zkDataConstants::kReverse + zkDataConstants::kSort + zkDataConstants::kUnique:
        sortDescending();
        removeDuplicates();
        break;
    default:
        break;
    }
}

namespace {

// A value that is not a number compares with nothing, which would break the sort's ordering:
// such values go together behind all numbers, in either direction.
bool isBeforeAscending(double a, double b)
{
    return std::isnan(b) ? !std::isnan(a) : a < b;
}

// A separate rule rather than a reversed ascending sort, which would bring NaN to the front: 3,
// NaN, 1 becomes 3, 1, NaN here.
bool isBeforeDescending(double a, double b)
{
    return std::isnan(b) ? !std::isnan(a) : a > b;
}

} // namespace

void zkDataValueSeries::sortAscending()
{
    std::sort(mValues.begin(), mValues.end(), isBeforeAscending);
    mIsAscendingSorted = true;
    mIsDescendingSorted = false;
}

void zkDataValueSeries::sortDescending()
{
    std::sort(mValues.begin(), mValues.end(), isBeforeDescending);
    mIsAscendingSorted = false;
    mIsDescendingSorted = true;
}

// Keeps one of each value and leaves the order of the rest alone. NaN equals nothing, itself
// included, so several NaN values all stay.
void zkDataValueSeries::removeDuplicates()
{
    try {
        // An unsorted series may hold equal values far apart, so each value is looked up among
        // those already kept: 3, 1, 3, 2 becomes 3, 1, 2. The time grows with the square of the
        // length in the worst case.
        if (!mIsAscendingSorted && !mIsDescendingSorted) {
            std::vector<double> unique;
            for (double v : mValues) {
                if (std::find(unique.begin(), unique.end(), v) == unique.end())
                    unique.push_back(v);
            }
            mValues.assign(unique.begin(), unique.end());
        } else {
            // Equal neighbours collapse in either sort direction.
            double* const last = std::unique(mValues.begin(), mValues.end());
            // std::unique only moves the kept values to the front; the leftover tail is cut off
            // here.
            mValues.shrink(static_cast<size_t>(last - mValues.begin()));
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/removeDuplicates/1");
        return;
    }
    forgetStatistics();
    mIsUnique = true;
}

// Counts and statistics describe the values they were taken from: a change of the values
// drops them, and the next question computes them again.
void zkDataValueSeries::forgetStatistics()
{
    resetStatistics();
    resetCounts();
}

void zkDataValueSeries::truncateValues()
{
    for (double& v : mValues)
        v = zkMath::integ(v);
    forgetStatistics();
    // Must follow forgetStatistics(), which sets this count to -1. With 0 stored,
    // hasTimeComponents() answers false without looking at the values.
    mNumOfTimeComponents = 0;
}

// Keeps the first numOfValues values. A negative number, or one not below the current length,
// changes nothing, while 0 empties the series.
void zkDataValueSeries::truncateSeries(long numOfValues)
{
    if (numOfValues < 0 || numOfValues >= getNumOfValues())
        return;
    mValues.shrink(static_cast<size_t>(numOfValues));
    forgetStatistics();
    // Both start at -1 after the reset above. Values already restored by fill() are no longer
    // negative, so normally nothing is negated twice and the counts wait for the next question.
    long numOfDates = mNumOfDateComponents;
    long numOfTimes = mNumOfTimeComponents;
    negateDateTimes(numOfDates, numOfTimes);
    mNumOfDateComponents = static_cast<std::int32_t>(numOfDates);
    mNumOfTimeComponents = static_cast<std::int32_t>(numOfTimes);
}

// Position i receives the value that stood at indices[i]: 10, 20, 30 with indices 2, 0, 1 becomes
// 30, 10, 20. Positions beyond the end of a shorter index list keep their values, and categories
// are reordered by the same indices.
void zkDataValueSeries::rearrange(const std::vector<long>& indices)
{
    auto reorder = [&indices](auto& list) {
        // Reads from a copy, since a value may be needed after its old position has been
        // overwritten.
        const std::vector<double> copy(list.begin(), list.end());
        const size_t k = std::min(indices.size(), copy.size());
        for (size_t i = 0; i < k; ++i) {
            const long from = indices[i];
            // A position outside the list keeps the value where it is.
            if (from >= 0 && static_cast<size_t>(from) < copy.size())
                list[i] = copy[static_cast<size_t>(from)];
        }
    };
    reorder(mValues);
    if (mExtras)
        reorder(mExtras->categories);
    forgetStatistics();
}

// Builds the ascending list of distinct valid values. It sorts the series itself to do so, so the
// positions of values can change: 5, 2, NaN, 2 becomes 2, 2, 5, NaN and gives the categories 2 and
// 5.
void zkDataValueSeries::setUpCategories()
{
    std::vector<double>* categories = this->categories();
    try {
        // Sends a missing block through the same handler as a failed assign().
        if (categories == nullptr)
            throw std::bad_alloc();
        // Sized for the worst case, in which all values are valid and distinct; the unused end is
        // removed after the loop.
        categories->assign(mValues.size(), 0.0);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpCategories/1");
        return;
    }
    if (!mIsAscendingSorted)
        sortAscending();
    size_t count = 0;
    for (double v : mValues) {
        if (!isValidNumber(v))
            continue;
        // The test for the first entry has to come first, as there is no previous category to
        // compare with. Comparing with the last one alone is enough because the values are sorted.
        if (count == 0 || v != (*categories)[count - 1])
            (*categories)[count++] = v;
    }
    categories->resize(count);
    categories->shrink_to_fit();
}

// Appends to what target already holds. Categories are not built here, so a series without a prior
// setUpCategories() adds nothing.
void zkDataValueSeries::attachCategories(std::vector<double>& target)
{
    try {
        const std::vector<double>& categories = getCategories();
        target.insert(target.end(), categories.begin(), categories.end());
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/attachCategories/1");
    }
}

short zkDataValueSeries::getDataType() const { return mDataType; }
long zkDataValueSeries::getNumOfValues() const { return static_cast<long>(mValues.size()); }

// An index outside the series gives 0.0, which looks like a stored zero; isValidValue() tells the
// two apart, returning false for such an index.
double zkDataValueSeries::getValue(long index) const
{
    return index >= 0 && index < getNumOfValues() ? mValues[static_cast<size_t>(index)] : 0.0;
}

bool zkDataValueSeries::isValidValue(long index) const
{
    return index >= 0 && index < getNumOfValues() &&
           isValidNumber(mValues[static_cast<size_t>(index)]);
}

std::vector<double> zkDataValueSeries::getValues() const
{
    return std::vector<double>(mValues.begin(), mValues.end());
}
// Returns a reference, not a copy, so its contents change when the categories are rebuilt,
// reordered or deleted.
const std::vector<double>& zkDataValueSeries::getCategories() const
{
    return mExtras ? mExtras->categories : kNoSeriesCategories;
}

bool zkDataValueSeries::hasCategories() const { return !getCategories().empty(); }

long zkDataValueSeries::getNumOfCategories() const
{
    return static_cast<long>(getCategories().size());
}

double zkDataValueSeries::getCategory(long index) const
{
    return index >= 0 && index < getNumOfCategories()
               ? getCategories()[static_cast<size_t>(index)]
               : 0.0;
}

double zkDataValueSeries::getLowerLimit() const { return lowerLimit(); }
double zkDataValueSeries::getUpperLimit() const { return upperLimit(); }

// Returns false only when the block cannot be allocated. Default limits on a series without a
// block are not stored at all, which spares ordinary series the allocation.
bool zkDataValueSeries::keepLimits(double lower, double upper)
{
    if (!mExtras && lower == -zkDataConstants::kDefaultNumberLimit &&
        upper == zkDataConstants::kDefaultNumberLimit)
        return true;
    if (!statistics())
        return false;
    mExtras->lowerLimit = lower;
    mExtras->upperLimit = upper;
    return true;
}

void zkDataValueSeries::setLowerLimit(double limit)
{
    // Which values are valid depends on the limits, so everything derived from the old range is
    // dropped first.
    resetStatistics();
    resetCounts();
    if (!keepLimits(limit, upperLimit()))
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setLowerLimit/1");
}

void zkDataValueSeries::setUpperLimit(double limit)
{
    resetStatistics();
    resetCounts();
    if (!keepLimits(lowerLimit(), limit))
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpperLimit/1");
}

// Counts once and keeps the result until resetCounts() is called.
long zkDataValueSeries::getNumOfInvalidValues()
{
    if (mNumOfInvalidValues < 0) {
        mNumOfInvalidValues = static_cast<std::int32_t>(std::count_if(
            mValues.begin(), mValues.end(), [this](double v) { return !isValidNumber(v); }));
    }
    return mNumOfInvalidValues;
}

long zkDataValueSeries::getNumOfValidValues() { return getNumOfValues() - getNumOfInvalidValues(); }

// An empty series has no invalid values and so counts as valid.
bool zkDataValueSeries::isValid() { return getNumOfInvalidValues() == 0; }

// Only whether the count is above zero matters. After fill() it may cover just the restored
// values: -5.25 and 7 give 1, whatever parts the 7 has, and the answer is already yes.
bool zkDataValueSeries::hasDateComponents()
{
    if (mDataType != zkDataConstants::kDateTime)
        return false;
    if (mNumOfDateComponents < 0) {
        mNumOfDateComponents = static_cast<std::int32_t>(
            std::count_if(mValues.begin(), mValues.end(), [this](double v) {
                return isValidNumber(v) && zkDateTime_OLD::hasDateComponent(v);
            }));
    }
    return mNumOfDateComponents > 0;
}

bool zkDataValueSeries::hasTimeComponents()
{
    if (mDataType != zkDataConstants::kDateTime)
        return false;
    if (mNumOfTimeComponents < 0) {
        mNumOfTimeComponents = static_cast<std::int32_t>(
            std::count_if(mValues.begin(), mValues.end(), [this](double v) {
                return isValidNumber(v) && zkDateTime_OLD::hasTimeComponent(v);
            }));
    }
    return mNumOfTimeComponents > 0;
}

void zkDataValueSeries::deleteValues() { mValues.clear(); }
// Empties the list but keeps the block, which also holds the limits and statistics.
void zkDataValueSeries::deleteCategories()
{
    if (mExtras)
        mExtras->categories.clear();
}

void zkDataValueSeries::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short dataType: ", mDataType);
    zkLogFile::write(L"double lowerLimit: ", lowerLimit());
    zkLogFile::write(L"double upperLimit: ", upperLimit());
    for (double v : mValues)
        zkLogFile::write(L"double values: ", v);
    for (double v : getCategories())
        zkLogFile::write(L"double categories: ", v);
    // Written as cached, without starting a count, so -1 in the log means that nobody has asked
    // yet.
    zkLogFile::write(L"long numOfInvalidValues: ", static_cast<long>(mNumOfInvalidValues));
    zkLogFile::write(L"long numOfDateComponents: ", static_cast<long>(mNumOfDateComponents));
    zkLogFile::write(L"long numOfTimeComponents: ", static_cast<long>(mNumOfTimeComponents));
    zkLogFile::write(L"bool isAscendingSorted: ", mIsAscendingSorted);
    zkLogFile::write(L"bool isDescendingSorted: ", mIsDescendingSorted);
    zkLogFile::write(L"bool isUnique: ", mIsUnique);
    if (getError())
        getError()->dump(frame.getSubLevel(), frame.getPath());
}
