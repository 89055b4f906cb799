/*
 * Slides a window of n items over the series in one pass and hands one mean per window to the
 * base's writeWindows, which aligns the results and fills the gaps.
 */
#include "zkMovingAverageMean.h"

zkMovingAverageMean::zkMovingAverageMean(const zkUserSettings* settings, long seriesIndex,
                                         long numOfIntervals)
    : zkMovingAverageStandard(settings, seriesIndex, numOfIntervals)
{
}

zkMovingAverageMean::~zkMovingAverageMean() = default;

// The item entering the window is added when valid, the window's value is taken, then the item
// leaving at the front is taken away.
void zkMovingAverageMean::smooth(std::vector<double>& values) const
{
    long const count = getNumOfItems();
    long const n = getNumOfIntervals();
    if (count < n || n < 1)
        return;
    std::vector<double> windows(static_cast<size_t>(count - n + 1), 0.0);
    std::vector<bool> hasValue(windows.size(), false);
    double sum = 0.0;
    long valid = 0;
    for (long i = 0; i < count; ++i) {
        if (isValidItem(static_cast<unsigned long>(i))) {
            sum += getNthWeight(i) * getYDataValue(i);
            ++valid;
        }
        long const j = i - n + 1;
        if (j < 0)
            continue;
        // The divisor is the count of valid items, not the sum of the weights. Unweighted items 1,
        // 2, 3, 4 with n = 3 give 6 / 3 = 2, then 9 / 3 = 3.
        if (valid > 0) {
            windows[static_cast<size_t>(j)] = sum / static_cast<double>(valid);
            hasValue[static_cast<size_t>(j)] = true;
        }
        // A weight belongs to the item's place in the series, not in the window, so what is taken
        // away here matches what was added on entry.
        if (isValidItem(static_cast<unsigned long>(j))) {
            sum -= getNthWeight(j) * getYDataValue(j);
            --valid;
        }
    }
    writeWindows(values, windows, hasValue);
}
