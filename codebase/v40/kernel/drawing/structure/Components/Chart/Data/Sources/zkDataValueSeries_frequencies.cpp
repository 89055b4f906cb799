#include "zkDataValueSeries.h"

#include "zkError.h"

#include <new>

void zkDataValueSeries::setUpRangeFrequencies(bool doMoveHigher, bool doIncludeEnds,
                                              double minValue, double maxValue, long numOfBins)
{
    const std::wstring at = std::wstring(kClassName) + L"/setUpRangeFrequencies/";
    const double width = (maxValue - minValue) / static_cast<double>(numOfBins);
    const double tolerance = (maxValue - minValue) * 1e-9;
    const long numOfCounts = doIncludeEnds ? numOfBins + 2 : numOfBins;
    if (numOfBins < 1 || numOfCounts < 1) {
        // No class to count into; a class index would always lie outside the counts.
        setError(zkError::kIndexOutOfRange, at + (doMoveHigher ? L"2" : L"3"));
        return;
    }
    std::vector<long> counts;
    try {
        counts.assign(static_cast<size_t>(numOfCounts), 0);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, at + L"5");
        return;
    }
    try {
        mCategories.clear();
        mCategories.reserve(static_cast<size_t>(numOfCounts));
        double bound = minValue;
        for (long i = 0; i < numOfCounts; ++i) {
            mCategories.push_back(bound);
            bound += width;
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, at + L"1");
        return;
    }
    for (double v : mValues) {
        if (!isValidNumber(v))
            continue;
        const double d = doMoveHigher ? v + tolerance : v - tolerance;
        const bool below = doMoveHigher ? d < minValue : d <= minValue;
        const bool above = doMoveHigher ? d >= maxValue : d > maxValue;
        if (below || above) {
            if (doIncludeEnds)
                ++counts[below ? 0 : static_cast<size_t>(numOfCounts - 1)];
            continue;
        }
        const double position = (d - minValue) / width + (doIncludeEnds ? 1.0 : 0.0);
        if (!(position >= 0.0 && position < static_cast<double>(numOfCounts))) {
            setError(zkError::kIndexOutOfRange, at + (doMoveHigher ? L"2" : L"3"));
            return;
        }
        ++counts[static_cast<size_t>(position)];
    }
    takeCounts(counts, at + L"4");
}

void zkDataValueSeries::setUpDataFrequencies(const std::vector<double>& dataValues)
{
    const std::wstring at = std::wstring(kClassName) + L"/setUpDataFrequencies/";
    std::vector<long> counts;
    try {
        counts.assign(dataValues.size(), 0);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, at + L"3");
        return;
    }
    try {
        mCategories = dataValues;
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, at + L"1");
        return;
    }
    for (double v : mValues) {
        if (!isValidNumber(v))
            continue;
        for (size_t i = 0; i < dataValues.size(); ++i) {
            if (dataValues[i] == v) {
                ++counts[i];
                break;
            }
        }
    }
    takeCounts(counts, at + L"2");
}

bool zkDataValueSeries::takeCounts(const std::vector<long>& counts, const std::wstring& location)
{
    try {
        mValues.assign(counts.begin(), counts.end());
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, location);
        return false;
    }
    mIsAscendingSorted = mIsDescendingSorted = mIsUnique = false;
    resetCounts();
    resetFlags();
    return true;
}
