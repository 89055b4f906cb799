/*
 * Holds the value series of one chart series, interval series first and data series after them,
 * and answers questions about them by index. They lie in one block sized beforehand by makeRoom, a
 * single one inside the object itself. A lone interval series stands apart at index 0: it starts
 * kept, as just a value and a count, and made turns it into a real object when a call needs more
 * than that. For a kept series at answers null, so callers test isKept first or allow for null.
 * Errors of the inner series are taken over by this object.
 */
#include "zkDataChartSeries.h"

#include "zkDataConstants.h"
#include "zkDataRawInput.h"
#include "zkDataValueSeries.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

#include <algorithm>
#include <cstdint>
#include <new>

using zkGRAPH::zkDataConstants;

namespace {
// getCategories answers by reference, so a missing or kept series needs an empty vector that
// outlives the call.
const std::vector<double> kNoValues;
}

zkDataChartSeries::zkDataChartSeries() = default;

zkDataChartSeries::zkDataChartSeries(zkDataRawInput* raw, long offset, long numOfRoles,
                                     long numOfSubValues, long numOfIntervalAxes,
                                     long numOfDimensions)
    : mNumOfDimensions(static_cast<std::int16_t>(numOfDimensions))
{
    // A lone interval series takes no place in the block. One interval axis and one role thus need
    // room for 1 - 1 + 1 = 1 series, which fits inside the object; two axes and three roles need 5
    // on the heap.
    long const apart = numOfIntervalAxes == 1 ? 1 : 0;
    if (!makeRoom(std::max(0L, numOfIntervalAxes) - apart + std::max(0L, numOfRoles))) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/addIntervalSeries/1");
        return;
    }
    addIntervalSeries(numOfIntervalAxes);
    if (!isError())
        addDataSeries(raw, offset, numOfRoles, numOfSubValues);
}

zkDataChartSeries::~zkDataChartSeries() { deleteValueSeries(); }

zkDataValueSeries* zkDataChartSeries::at(long i) const
{
    if (i < 0 || i >= getNumOfValueSeries())
        return nullptr;
    if (mIntervalState == kInBlock)
        return places() + i;
    if (i == 0)
        return mIntervalState == kMade ? mInterval : nullptr;
    // Index 0 is the separate interval series, so the block is shifted by one: index 2 is place 1,
    // the second data series.
    return places() + (i - 1);
}

// Gives the object behind index i, first turning a kept interval series into one. mInterval and
// the state change only once the filling has succeeded: on failure the answer is null, and the
// value and count still stand. A made series stays made until deleteValueSeries clears everything.
zkDataValueSeries* zkDataChartSeries::made(long i)
{
    if (!isKept(i))
        return at(i);
    auto* series = new (std::nothrow) zkDataValueSeries(zkDataConstants::kInterval);
    if (series == nullptr) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/made/1");
        return nullptr;
    }
    if (mIntervalCount > 0) {
        try {
            const std::vector<double> values(static_cast<size_t>(mIntervalCount),
                                             mIntervalValue);
            // These are the very arguments canKeep insists on, so the made series gets what a
            // direct fill would have given it.
            series->fill(values, zkDataConstants::kInterval,
                         -zkDataConstants::kDefaultNumberLimit,
                         zkDataConstants::kDefaultNumberLimit, zkDataConstants::kRaw);
        } catch (const std::bad_alloc&) {
            series->setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/made/1");
        }
        if (takeError(series)) {
            delete series;
            return nullptr;
        }
    }
    mInterval = series;
    mIntervalState = kMade;
    return series;
}

bool zkDataChartSeries::isKeptValueValid() const
{
    return -zkDataConstants::kDefaultNumberLimit <= mIntervalValue &&
           mIntervalValue <= zkDataConstants::kDefaultNumberLimit;
}

bool zkDataChartSeries::canKeep(const std::vector<double>& values, short dataType,
                                double lowerLimit, double upperLimit, short seriesFlags)
{
    // A kept series has no place for a type, limits or flags, so only a fill with these fixed ones
    // can be kept.
    if (dataType != zkDataConstants::kInterval ||
        lowerLimit != -zkDataConstants::kDefaultNumberLimit ||
        upperLimit != zkDataConstants::kDefaultNumberLimit ||
        seriesFlags != zkDataConstants::kRaw)
        return false;
    if (values.size() > static_cast<size_t>(INT32_MAX))
        return false;
    // An empty list passes, as front is then not reached. {3, 3, 3} can be kept and {3, 3, 4}
    // cannot; a NaN differs even from itself, so a list with one is refused.
    return std::all_of(values.begin(), values.end(),
                       [&values](double v) { return v == values.front(); });
}

bool zkDataChartSeries::makeRoom(long count)
{
    deleteValueSeries();
    if (count < 1)
        return true;
    // Beyond what the counts hold there is no room either.
    if (count > INT16_MAX)
        return false;
    if (count == 1) {
        mRoomOfValueSeries = 1;
        return true;
    }
    // This is raw memory: a series comes into being only when an adder constructs it in the place
    // that nextPlace hands out.
    void* room = ::operator new(static_cast<size_t>(count) * sizeof(zkDataValueSeries),
                                std::nothrow);
    if (room == nullptr)
        return false;
    mValueSeries = static_cast<zkDataValueSeries*>(room);
    mRoomOfValueSeries = static_cast<std::int16_t>(count);
    return true;
}

void* zkDataChartSeries::nextPlace() const
{
    // The room never grows. The adders turn the null into bad_alloc, so a full block and a failed
    // allocation end in the same handler.
    if (mNumOfValueSeries >= mRoomOfValueSeries)
        return nullptr;
    if (mRoomOfValueSeries == 1)
        return const_cast<unsigned char*>(mOneValueSeries);
    return mValueSeries + mNumOfValueSeries;
}

zkDataValueSeries* zkDataChartSeries::places() const
{
    if (mRoomOfValueSeries != 1)
        return mValueSeries;
    // The series is never copied or moved, so the one made inside stays where it was made.
    return std::launder(reinterpret_cast<zkDataValueSeries*>(
        const_cast<unsigned char*>(mOneValueSeries)));
}

void zkDataChartSeries::addIntervalSeries(long numOfIntervalAxes)
{
    // The one interval series of a series without others yet starts kept, with no values.
    if (numOfIntervalAxes == 1 && getNumOfValueSeries() == 0) {
        mIntervalValue = 0.0;
        mIntervalCount = 0;
        mIntervalState = kKept;
        return;
    }
    try {
        for (long a = 0; a < numOfIntervalAxes; ++a) {
            void* place = nextPlace();
            if (place == nullptr)
                throw std::bad_alloc();
            new (place) zkDataValueSeries(zkDataConstants::kInterval);
            // The series is counted only once constructed, so deleteValueSeries never destroys a
            // place whose constructor threw. The test that follows looks at the last series, which
            // is now this one.
            ++mNumOfValueSeries;
            if (isValueSeriesError())
                return;
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/addIntervalSeries/1");
    }
}

void zkDataChartSeries::addDataSeries(zkDataRawInput* raw, long offset, long numOfRoles,
                                      long numOfSubValues)
{
    mNumOfItems = 0;
    try {
        std::vector<double> values;
        for (long i = 0; i < numOfRoles; ++i) {
            const long k = offset + i;
            values.clear();
            raw->extractNthSeries(values, k);
            if (takeError(raw))
                return;
            const long n = static_cast<long>(values.size());
            // The shortest data series sets the number of items: lengths of 12, 10 and 11 give 10.
            mNumOfItems = static_cast<std::int32_t>(i == 0 ? n : std::min<long>(mNumOfItems, n));
            void* place = nextPlace();
            if (place == nullptr)
                throw std::bad_alloc();
            new (place) zkDataValueSeries(values, raw->getNthDataType(k), raw->getNthLowerLimit(k),
                                          raw->getNthUpperLimit(k), raw->getNthSeriesFlag(k));
            ++mNumOfValueSeries;
            if (isValueSeriesError())
                return;
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/addDataSeries/1");
        return;
    }
    // Every item has all its sub-values; a chart kind without sub-values counts one.
    const long subValues = std::max(1L, numOfSubValues);
    // An incomplete last item is dropped: 10 values with 3 sub-values to an item leave 10 - 10 % 3
    // = 9. The series are then cut to that length.
    mNumOfItems = static_cast<std::int32_t>(mNumOfItems - mNumOfItems % subValues);
    truncateSeries(mNumOfItems);
}

void zkDataChartSeries::deleteValueSeries()
{
    // The series are destroyed from last to first, and before mRoomOfValueSeries is reset, as
    // places uses it to tell the inner buffer from the heap block. Only room for more than one was
    // allocated, so a single series is destroyed but no memory is released for it.
    while (mNumOfValueSeries > 0)
        places()[--mNumOfValueSeries].~zkDataValueSeries();
    if (mRoomOfValueSeries > 1)
        ::operator delete(mValueSeries);
    mValueSeries = nullptr;
    mRoomOfValueSeries = 0;
    // A made interval series is an allocation of its own outside the block. Afterwards the state
    // is kInBlock, meaning no separate series, which lets addIntervalSeries start a new kept one.
    if (mIntervalState == kMade)
        delete mInterval;
    mIntervalValue = 0.0;
    mIntervalCount = 0;
    mIntervalState = kInBlock;
}

void zkDataChartSeries::truncateSeries(long numOfValues)
{
    for (long i = 0; i < getNumOfValueSeries(); ++i) {
        if (isKept(i)) {
            // The count can only shrink: a kept series of 5 values cut to 3 counts 3, cut to 8 it
            // stays at 5, and a negative length changes nothing.
            if (numOfValues >= 0 && numOfValues < mIntervalCount)
                mIntervalCount = static_cast<std::int32_t>(numOfValues);
            continue;
        }
        at(i)->truncateSeries(numOfValues);
    }
}

void zkDataChartSeries::truncateValues(long i)
{
    if (zkDataValueSeries* series = made(i))
        series->truncateValues();
}

void zkDataChartSeries::rearrange(long i, const std::vector<long>& order)
{
    if (zkDataValueSeries* series = made(i)) {
        series->rearrange(order);
        isValueSeriesError(i);
    }
}

void zkDataChartSeries::fill(long i, const std::vector<double>& values, short dataType,
                             double lowerLimit, double upperLimit, short seriesFlags)
{
    // While constant values keep coming, only the value and count are replaced and no series is
    // allocated: {5, 5, 5} is stored as 5 and 3. Once the series is made, even constant values go
    // into the object.
    if (isKept(i) && canKeep(values, dataType, lowerLimit, upperLimit, seriesFlags)) {
        mIntervalValue = values.empty() ? 0.0 : values.front();
        mIntervalCount = static_cast<std::int32_t>(values.size());
        return;
    }
    if (zkDataValueSeries* series = made(i)) {
        series->fill(values, dataType, lowerLimit, upperLimit, seriesFlags);
        isValueSeriesError(i);
    }
}

bool zkDataChartSeries::isValueSeriesError(long i) { return takeError(at(i)); }

bool zkDataChartSeries::isValueSeriesError() { return isValueSeriesError(getNumOfValueSeries() - 1); }

void zkDataChartSeries::setUpCategories()
{
    for (long i = 0; i < getNumOfValueSeries(); ++i) {
        // This passes over data series of interval type as well as the interval series. It also
        // rules out the null that at gives for a kept series, since getDataType answers kInterval
        // for one.
        if (getDataType(i) == zkDataConstants::kInterval)
            continue;
        at(i)->setUpCategories();
        if (isValueSeriesError(i))
            return;
    }
}

void zkDataChartSeries::attachCategories(std::vector<double>& categories)
{
    for (long i = 0; i < getNumOfValueSeries(); ++i) {
        if (getDataType(i) == zkDataConstants::kInterval)
            continue;
        at(i)->attachCategories(categories);
        if (isValueSeriesError(i))
            return;
    }
}

void zkDataChartSeries::setUpDataFrequencies(const std::vector<double>& dataValues)
{
    for (long i = 0; i < getNumOfValueSeries(); ++i) {
        // Frequencies need an object to hold them, so a kept series is made here. If that fails,
        // mNumOfItems stays as it was.
        zkDataValueSeries* series = made(i);
        if (series == nullptr)
            return;
        series->setUpDataFrequencies(dataValues);
        if (isValueSeriesError(i))
            return;
    }
    // From here on an item is a category and no longer a data value; the series with the most
    // categories gives the number.
    mNumOfItems = static_cast<std::int32_t>(getNumOfCategories());
}

void zkDataChartSeries::setUpRangeFrequencies(bool doMoveHigher, bool doIncludeEnds,
                                              double minValue, double maxValue, long numOfBins,
                                              bool doKeepRangeEnd)
{
    for (long i = 0; i < getNumOfValueSeries(); ++i) {
        zkDataValueSeries* series = made(i);
        if (series == nullptr)
            return;
        series->setUpRangeFrequencies(doMoveHigher, doIncludeEnds, minValue, maxValue, numOfBins,
                                      doKeepRangeEnd);
        if (isValueSeriesError(i))
            return;
    }
    mNumOfItems = static_cast<std::int32_t>(getNumOfCategories());
}

long zkDataChartSeries::getNumOfItems() const { return mNumOfItems; }

long zkDataChartSeries::getNumOfValueSeries() const
{
    return mNumOfValueSeries + (mIntervalState == kInBlock ? 0 : 1);
}

// Runs call on the object behind index i, making a kept series first, which is why the statistics
// built on it are not const. Without an object, because the index is out of range or made failed,
// the answer is 0.0, so a zero alone does not prove that there was a value.
template <class Call>
double zkDataChartSeries::forward(long i, Call call)
{
    zkDataValueSeries* series = made(i);
    return series ? call(*series) : 0.0;
}

long zkDataChartSeries::getNumOfValues(long i) const
{
    if (isKept(i))
        return mIntervalCount;
    const zkDataValueSeries* series = at(i);
    return series ? series->getNumOfValues() : 0;
}

// clang-format off
double zkDataChartSeries::getSum(long i) { return forward(i, [](auto& s) { return s.getSum(); }); }
double zkDataChartSeries::getAbsoluteSum(long i) { return forward(i, [](auto& s) { return s.getAbsoluteSum(); }); }
double zkDataChartSeries::getPositiveSum(long i) { return forward(i, [](auto& s) { return s.getPositiveSum(); }); }
double zkDataChartSeries::getNegativeSum(long i) { return forward(i, [](auto& s) { return s.getNegativeSum(); }); }
double zkDataChartSeries::getAbsoluteMinValue(long i) { return forward(i, [](auto& s) { return s.getAbsoluteMinValue(); }); }
double zkDataChartSeries::getAbsoluteMaxValue(long i) { return forward(i, [](auto& s) { return s.getAbsoluteMaxValue(); }); }
double zkDataChartSeries::getPositiveMinValue(long i) { return forward(i, [](auto& s) { return s.getPositiveMinValue(); }); }
double zkDataChartSeries::getPositiveMaxValue(long i) { return forward(i, [](auto& s) { return s.getPositiveMaxValue(); }); }
double zkDataChartSeries::getNegativeMinValue(long i) { return forward(i, [](auto& s) { return s.getNegativeMinValue(); }); }
double zkDataChartSeries::getNegativeMaxValue(long i) { return forward(i, [](auto& s) { return s.getNegativeMaxValue(); }); }
double zkDataChartSeries::getMinDifference(long i) { return forward(i, [](auto& s) { return s.getMinDifference(); }); }
double zkDataChartSeries::getRange(long i) { return forward(i, [](auto& s) { return s.getRange(); }); }
double zkDataChartSeries::getMean(long i) { return forward(i, [](auto& s) { return s.getMean(); }); }
double zkDataChartSeries::getGeometricMean(long i) { return forward(i, [](auto& s) { return s.getGeometricMean(); }); }
double zkDataChartSeries::getHarmonicMean(long i) { return forward(i, [](auto& s) { return s.getHarmonicMean(); }); }
double zkDataChartSeries::getRootMeanSquare(long i) { return forward(i, [](auto& s) { return s.getRootMeanSquare(); }); }
double zkDataChartSeries::getMedian(long i) { return forward(i, [](auto& s) { return s.getMedian(); }); }
double zkDataChartSeries::getMeanDeviation(long i) { return forward(i, [](auto& s) { return s.getMeanDeviation(); }); }
double zkDataChartSeries::getMedianDeviation(long i) { return forward(i, [](auto& s) { return s.getMedianDeviation(); }); }
double zkDataChartSeries::getStandardDeviation(long i) { return forward(i, [](auto& s) { return s.getStandardDeviation(); }); }
double zkDataChartSeries::getVariance(long i) { return forward(i, [](auto& s) { return s.getVariance(); }); }
double zkDataChartSeries::getStandardError(long i) { return forward(i, [](auto& s) { return s.getStandardError(); }); }
// clang-format on

// The extremes of the valid values; with none, the largest number and its negative.
double zkDataChartSeries::getMinValue(long i)
{
    // Answered without making the series. A kept 0 with a count of 4 gives 0 for both extremes;
    // with a count of 0, or a value beyond the number limits, this gives the largest number, which
    // a search for the smallest over several series passes over.
    if (isKept(i)) {
        const double none = zkLimits::kMaxDoubleValue;
        return mIntervalCount > 0 && isKeptValueValid() ? std::min(mIntervalValue, none) : none;
    }
    return forward(i, [](auto& s) { return s.getMinValue(); });
}

double zkDataChartSeries::getMaxValue(long i)
{
    if (isKept(i)) {
        const double none = -zkLimits::kMaxDoubleValue;
        return mIntervalCount > 0 && isKeptValueValid() ? std::max(mIntervalValue, none) : none;
    }
    return forward(i, [](auto& s) { return s.getMaxValue(); });
}

double zkDataChartSeries::getMoment(long i, short order)
{
    return forward(i, [order](auto& s) { return s.getMoment(order); });
}

double zkDataChartSeries::getMomentMean(long i, short order)
{
    return forward(i, [order](auto& s) { return s.getMomentMean(order); });
}

double zkDataChartSeries::getMomentOrigin(long i, short order, double origin)
{
    return forward(i, [order, origin](auto& s) { return s.getMomentOrigin(order, origin); });
}

double zkDataChartSeries::getPercentile(long i, double percent, long method)
{
    return forward(i, [percent, method](auto& s) { return s.getPercentile(percent, method); });
}

short zkDataChartSeries::getDataType(long i) const
{
    if (isKept(i))
        return zkDataConstants::kInterval;
    auto* series = at(i);
    return series ? series->getDataType() : zkDataConstants::kUndefined;
}

std::vector<double> zkDataChartSeries::getValues(long i) const
{
    if (isKept(i))
        return std::vector<double>(static_cast<size_t>(mIntervalCount), mIntervalValue);
    auto* series = at(i);
    return series ? series->getValues() : std::vector<double>();
}

const std::vector<double>& zkDataChartSeries::getCategories(long i) const
{
    auto* series = at(i);
    return series ? series->getCategories() : kNoValues;
}

bool zkDataChartSeries::hasCategories() const
{
    for (long i = 0; i < getNumOfValueSeries(); ++i) {
        // The kept test must come first, as at gives null for a kept series; such a series counts
        // as having no categories.
        if (!isKept(i) && at(i)->hasCategories())
            return true;
    }
    return false;
}

long zkDataChartSeries::getNumOfCategories() const
{
    long n = 0;
    for (long i = 0; i < getNumOfValueSeries(); ++i) {
        if (!isKept(i))
            n = std::max(n, at(i)->getNumOfCategories());
    }
    return n;
}

bool zkDataChartSeries::hasDateComponents(long i)
{
    auto* series = at(i);
    return series && series->hasDateComponents();
}
bool zkDataChartSeries::hasTimeComponents(long i)
{
    auto* series = at(i);
    return series && series->hasTimeComponents();
}

bool zkDataChartSeries::isValid()
{
    for (long i = 0; i < getNumOfValueSeries(); ++i) {
        if (!isValidSeries(i))
            return false;
    }
    return true;
}

bool zkDataChartSeries::isValidSeries(long i)
{
    // An empty kept series is valid as a whole, though isValidValue answers false for each place
    // in it.
    if (isKept(i))
        return mIntervalCount == 0 || isKeptValueValid();
    auto* series = at(i);
    return series && series->isValid();
}

bool zkDataChartSeries::isValidValue(long i, long item) const
{
    if (isKept(i))
        return item >= 0 && item < mIntervalCount && isKeptValueValid();
    auto* series = at(i);
    return series && series->isValidValue(item);
}

double zkDataChartSeries::getValue(long i, long item) const
{
    // A place outside the count reads as 0.0, just like a real zero; isValidValue tells the two
    // apart.
    if (isKept(i))
        return item >= 0 && item < mIntervalCount ? mIntervalValue : 0.0;
    const zkDataValueSeries* series = at(i);
    return series ? series->getValue(item) : 0.0;
}

bool zkDataChartSeries::isValidItem(long item) const
{
    for (long i = 0; i < getNumOfValueSeries(); ++i) {
        if (!isValidValue(i, item))
            return false;
    }
    return true;
}

long zkDataChartSeries::getNumOfPointValues() const
{
    // One and two dimensions both make a point of two values. With fewer series than a point needs
    // there is no point at all: three dimensions over two series give 0, not 2.
    const long n = mNumOfDimensions < 3 ? 2 : mNumOfDimensions;
    return n <= getNumOfValueSeries() ? n : 0;
}

bool zkDataChartSeries::isValidPoint(long item) const
{
    const long n = getNumOfPointValues();
    for (long i = 0; i < n; ++i) {
        if (!isValidValue(i, item))
            return false;
    }
    // Without point values the loop tests nothing, and that must not pass as a valid point.
    // isValidItem differs: it tests the whole set of series and answers true when there are none.
    return n > 0;
}

long zkDataChartSeries::getItem(long item, double* out) const
{
    // out needs room for one value from each series, getNumOfValueSeries in all.
    for (long i = 0; i < getNumOfValueSeries(); ++i)
        out[i] = getValue(i, item);
    return getNumOfValueSeries();
}

long zkDataChartSeries::getPoint(long item, double* out) const
{
    const long n = getNumOfPointValues();
    // Where no point can be formed nothing is written and the answer is 0. Otherwise out gets just
    // the leading values, while getItem goes through all series.
    for (long i = 0; i < n; ++i)
        out[i] = getValue(i, item);
    return n;
}

void zkDataChartSeries::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    if (getError())
        getError()->dump(frame.getSubLevel(), frame.getPath());
    zkLogFile::write(L"long numOfItems: ", static_cast<long>(mNumOfItems));
    zkLogFile::write(L"Number of value series: ", getNumOfValueSeries());
    for (long i = 0; i < getNumOfValueSeries(); ++i) {
        // dump is const and cannot call made, so a kept series is shown through a temporary object
        // and stays kept.
        if (!isKept(i)) {
            at(i)->dump(frame.getSubLevel(), frame.getPath());
            continue;
        }
        // The kept interval series as it would be made from its value and count.
        zkDataValueSeries series(zkDataConstants::kInterval);
        if (mIntervalCount > 0)
            series.fill(getValues(0), zkDataConstants::kInterval,
                        -zkDataConstants::kDefaultNumberLimit,
                        zkDataConstants::kDefaultNumberLimit, zkDataConstants::kRaw);
        series.dump(frame.getSubLevel(), frame.getPath());
    }
}
