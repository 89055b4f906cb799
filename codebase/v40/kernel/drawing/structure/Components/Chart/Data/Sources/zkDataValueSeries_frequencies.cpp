/*
 * Turns a series of values into a frequency distribution, either over equal classes of a range or
 * over a given list of values. Both routes allocate a separate vector of counts, write the class
 * borders or the list into the categories, and count the valid values. takeCounts then puts the
 * counts in place of the values, so a further call would count the counts.
 */
#include "zkDataValueSeries.h"

#include "zkError.h"

#include <new>

void zkDataValueSeries::setUpRangeFrequencies(bool doMoveHigher, bool doIncludeEnds,
                                              double minValue, double maxValue, long numOfBins,
                                              bool doKeepRangeEnd)
{
    const std::wstring at = std::wstring(kClassName) + L"/setUpRangeFrequencies/";
    // No class, or a range that runs backwards, has no class width to count by.
    if (numOfBins < 1 || !(minValue <= maxValue)) {
        setError(zkError::kIndexOutOfRange, at + L"6");
        return;
    }
    const double width = (maxValue - minValue) / static_cast<double>(numOfBins);
    // Shifting by a billionth of the range settles border values in spite of rounding. From 0 to
    // 10 in 5 classes, a 4 becomes 4.00000001 with doMoveHigher and falls in the class from 4 to
    // 6, else 3.99999999 and the class from 2 to 4.
    const double tolerance = (maxValue - minValue) * 1e-9;
    const long numOfCounts = doIncludeEnds ? numOfBins + 2 : numOfBins;
    const long firstInner = doIncludeEnds ? 1 : 0;
    const long lastInner = firstInner + numOfBins - 1;
    std::vector<long> counts;
    try {
        counts.assign(static_cast<size_t>(numOfCounts), 0);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, at + L"5");
        return;
    }
    try {
        std::vector<double>* categories = this->categories();
        if (categories == nullptr)
            throw std::bad_alloc();
        categories->clear();
        categories->reserve(static_cast<size_t>(numOfCounts));
        // Without end classes a category is the lower border of its class: 0, 2, 4, 6, 8 for 0 to
        // 10 in 5 classes. With them the list runs on to 12 and a category is the upper border.
        double bound = minValue;
        for (long i = 0; i < numOfCounts; ++i) {
            categories->push_back(bound);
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
        // When minValue equals maxValue, one of the two tests holds for every number, so the
        // division by a zero width is not reached.
        if (below || above) {
            const bool atFarEnd = doMoveHigher ? above && v <= maxValue : below && v >= minValue;
            if (doIncludeEnds)
                ++counts[below ? 0 : static_cast<size_t>(numOfCounts - 1)];
            else if (doKeepRangeEnd && atFarEnd)
                ++counts[static_cast<size_t>(doMoveHigher ? lastInner : firstInner)];
            continue;
        }
        const double position = (d - minValue) / width;
        if (!(position >= 0.0 && position <= static_cast<double>(numOfBins))) {
            setError(zkError::kIndexOutOfRange, at + (doMoveHigher ? L"2" : L"3"));
            return;
        }
        // A value just inside the far end may round onto the end itself: it stays in the
        // last class.
        const long index = firstInner + static_cast<long>(position);
        ++counts[static_cast<size_t>(index > lastInner ? lastInner : index)];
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
        std::vector<double>* categories = this->categories();
        if (categories == nullptr)
            throw std::bad_alloc();
        *categories = dataValues;
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, at + L"1");
        return;
    }
    for (double v : mValues) {
        if (!isValidNumber(v))
            continue;
        for (size_t i = 0; i < dataValues.size(); ++i) {
            // The comparison is exact and the first match wins: with dataValues 1, 2, 2 the values
            // 2, 2, 5 give the counts 0, 2, 0.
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
    // Cleared only after assign has succeeded, as a failed one keeps the old values. A sorted flag
    // left set would let getFirstValidPosition skip its sort.
    mIsAscendingSorted = mIsDescendingSorted = mIsUnique = false;
    resetCounts();
    resetFlags();
    return true;
}
