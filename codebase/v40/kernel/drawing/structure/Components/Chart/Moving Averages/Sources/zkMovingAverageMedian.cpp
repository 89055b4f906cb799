/*
 * Collects the weighted valid values of each window, takes the middle of the sorted list and
 * leaves alignment and gaps to the base's writeWindows.
 */
#include "zkMovingAverageMedian.h"

#include <algorithm>

zkMovingAverageMedian::zkMovingAverageMedian(const zkUserSettings* settings, long seriesIndex,
                                             long numOfIntervals)
    : zkMovingAverageStandard(settings, seriesIndex, numOfIntervals)
{
}

zkMovingAverageMedian::~zkMovingAverageMedian() = default;

// Every window is sorted anew: the weight scales a value, it does not repeat it.
void zkMovingAverageMedian::smooth(std::vector<double>& values) const
{
    long const count = getNumOfItems();
    long const n = getNumOfIntervals();
    if (count < n || n < 1)
        return;
    std::vector<double> windows(static_cast<size_t>(count - n + 1), 0.0);
    std::vector<bool> hasValue(windows.size(), false);
    std::vector<double> window;
    for (long j = 0; j + n <= count; ++j) {
        window.clear();
        for (long i = j; i < j + n; ++i)
            if (isValidItem(static_cast<unsigned long>(i)))
                window.push_back(getNthWeight(i) * getYDataValue(i));
        // A window whose items are all missing keeps hasValue false, so writeWindows fills it from
        // another window instead of using the 0.0 it was created with.
        if (window.empty())
            continue;
        std::sort(window.begin(), window.end());
        // Missing items shrink the count, so the parity is that of the valid values: 4, 9, 1, 6
        // sorts to 1, 4, 6, 9 and gives 0.5 * (4 + 6) = 5.
        size_t const c = window.size();
        windows[static_cast<size_t>(j)] =
            c % 2 == 1 ? window[c / 2] : 0.5 * (window[c / 2 - 1] + window[c / 2]);
        hasValue[static_cast<size_t>(j)] = true;
    }
    writeWindows(values, windows, hasValue);
}
