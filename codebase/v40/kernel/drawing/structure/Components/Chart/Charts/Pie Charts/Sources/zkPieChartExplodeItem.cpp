/*
 * Works out which slices of a pie one explode statement pulls out, and holds the offset for them.
 * setUpExplodeFlags turns the stored selectors into one flag per slice; doExplode and hasExplodes
 * only read these flags, so they answer false until it has run. The offset and its factor play no
 * part in the flags and survive a new set-up.
 */
#include "zkPieChartExplodeItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkPieChartExplodeItem::zkPieChartExplodeItem() : mRelativeOffset(0.0f), mAbsoluteFactor(1.0f) {}

zkPieChartExplodeItem::zkPieChartExplodeItem(const std::vector<long>& selectors,
                                             float relativeOffset)
    : mRelativeOffset(relativeOffset), mAbsoluteFactor(1.0f), mExplodeIndices(selectors)
{
}

bool zkPieChartExplodeItem::hasSelector(long selector) const
{
    return std::find(mExplodeIndices.begin(), mExplodeIndices.end(), selector) !=
           mExplodeIndices.end();
}

// Selectors only ever set flags, so the selectors of one statement combine as a union and
// their order does not matter.
void zkPieChartExplodeItem::setUpExplodeFlags(long numOfItems, const std::vector<long>& indices,
                                              const std::vector<double>& values)
{
    // Old flags are dropped first, so a repeated set-up cannot keep a slice of earlier data
    // flagged.
    mExplodeFlags.assign(indices.size(), 0);
    if (mExplodeIndices.empty())
        return;
    if (hasSelector(kExplodeAll)) {
        std::fill(mExplodeFlags.begin(), mExplodeFlags.end(), short(1));
        return;
    }
    // Selectors count items from 1, indices from 0: with indices {2, 0} and 4 items, selector 3
    // flags slice 0, while selector 5 is ignored.
    for (std::size_t i = 0; i < indices.size(); ++i)
        for (long k : mExplodeIndices)
            if (k >= 1 && k <= numOfItems && k == indices[i] + 1)
                mExplodeFlags[i] = 1;
    // min_element and max_element below need at least one value to point at.
    if (values.empty())
        return;
    // Slices whose values differ by rounding only count as tied.
    double largest = 0.0;
    for (double v : values)
        largest = std::max(largest, std::fabs(v));
    double const epsilon = std::numeric_limits<double>::epsilon();
    // The added epsilon keeps the tolerance above zero when all values are 0; flagTies compares
    // strictly and would otherwise flag nothing. Values {10, 30, 30} give 31 * epsilon, about
    // 6.9e-15.
    double const tolerance = largest * epsilon + epsilon;
    if (hasSelector(kExplodeMin))
        flagTies(values, *std::min_element(values.begin(), values.end()), tolerance);
    if (hasSelector(kExplodeMax))
        flagTies(values, *std::max_element(values.begin(), values.end()), tolerance);
}

void zkPieChartExplodeItem::flagTies(const std::vector<double>& values, double target,
                                     double tolerance)
{
    for (std::size_t i = 0; i < values.size() && i < mExplodeFlags.size(); ++i)
        if (tolerance > std::fabs(values[i] - target))
            mExplodeFlags[i] = 1;
}

bool zkPieChartExplodeItem::doExplode(long slice) const
{
    // A slice outside the flags, negative ones included, counts as not exploded.
    return slice >= 0 && static_cast<std::size_t>(slice) < mExplodeFlags.size() &&
           mExplodeFlags[static_cast<std::size_t>(slice)] != 0;
}

bool zkPieChartExplodeItem::hasExplodes() const
{
    return std::any_of(mExplodeFlags.begin(), mExplodeFlags.end(),
                       [](short flag) { return flag != 0; });
}

void zkPieChartExplodeItem::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float relativeOffset: ", mRelativeOffset);
    zkLogFile::write(L"float absoluteFactor: ", mAbsoluteFactor);
    zkLogFile::write(L"std::vector<long> explodeIndices: ", mExplodeIndices);
    zkLogFile::write(L"std::vector<short> explodeFlags: ", mExplodeFlags);
}
