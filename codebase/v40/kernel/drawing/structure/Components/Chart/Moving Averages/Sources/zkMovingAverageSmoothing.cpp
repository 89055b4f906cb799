/*
 * Turns a chart series into exponentially smoothed curves. The factor and the optional start value
 * are settings of the item; smooth walks the items once with them and yields the smoothed values
 * together with the bounds of the runs. Drawing and limits each call smooth anew, so no result is
 * cached and a changed setting shows in the next call. Drawing then cuts the shifted values into
 * one curve per run, while the limits take the valid ones together. An allocation failure in
 * either is recorded as an error of the item.
 */
#include "zkMovingAverageSmoothing.h"

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

#include <algorithm>
#include <new>

zkMovingAverageSmoothing::zkMovingAverageSmoothing(const zkUserSettings* settings,
                                                   long seriesIndex, long numOfIntervals)
    : mSmoothingClassName(kClassName), mSmoothingFactor(kDefaultSmoothingFactor),
      mHasStartValue(false), mStartValue(kDefaultStartValue)
{
    construct(settings, seriesIndex, numOfIntervals);
}

zkMovingAverageSmoothing::~zkMovingAverageSmoothing() = default;

void zkMovingAverageSmoothing::setDefaults()
{
    zkMovingAverageItem::setDefaults();
    mSmoothingFactor = kDefaultSmoothingFactor;
    mStartValue = kDefaultStartValue;
    mHasStartValue = false;
}

// A source of another kind, such as a mean, has no factor to give: this item then keeps its own
// smoothing settings and takes over the base's part alone.
void zkMovingAverageSmoothing::set(const zkMovingAverageItem* other)
{
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (const auto* smoothing = dynamic_cast<const zkMovingAverageSmoothing*>(other)) {
        mSmoothingFactor = smoothing->mSmoothingFactor;
        mHasStartValue = smoothing->mHasStartValue;
        mStartValue = smoothing->mStartValue;
    }
    zkMovingAverageItem::set(other);
}

// The constants: the factor, then a start value; further numbers are ignored.
void zkMovingAverageSmoothing::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return;
    long const k = statement->getArgumentOffset();
    switch (statement->getFnIndex()) {
    case zkFunction::kMovingAverage: {
        long const n = statement->getNumOfItems(k);
        // The argument at k is a list: 0.3, 10 gives factor 0.3 and start value 10, while 0.3
        // alone leaves the start value off. An empty list brings back the defaults, so nothing
        // stays from an earlier statement.
        mSmoothingFactor = n > 0 ? statement->getNthDouble(k, 0) : kDefaultSmoothingFactor;
        mHasStartValue = n > 1;
        mStartValue = n > 1 ? statement->getNthDouble(k, 1) : kDefaultStartValue;
        return;
    }
    case zkFunction::kMovingAverageOptions:
        // Smoothing has no alignment and no extrapolation.
        statement->moveArgumentOffset(2);
        // The base reads from the third option on, the same position as for the windowed averages,
        // whose first two options are direction and extrapolation.
        zkMovingAverageItem::assign(statement);
        return;
    default:
        zkMovingAverageItem::assign(statement);
        return;
    }
}

double zkMovingAverageSmoothing::getSmoothingFactor() const { return mSmoothingFactor; }
double zkMovingAverageSmoothing::getStartValue() const { return mStartValue; }
bool zkMovingAverageSmoothing::getHasStartValue() const { return mHasStartValue; }
void zkMovingAverageSmoothing::setSmoothingFactor(double factor) { mSmoothingFactor = factor; }
void zkMovingAverageSmoothing::setStartValue(double value) { mStartValue = value; }

// A run starts again from the raw value; the start value serves the first run only.
void zkMovingAverageSmoothing::smooth(std::vector<double>& values,
                                      std::vector<unsigned long>& runs) const
{
    bool inRun = false;
    bool first = true;
    double const a = mSmoothingFactor;
    // With a = 0.5 and the items 10, 20, missing, 30 the values become 10, 15, untouched, 30 and
    // runs becomes 0, 2, 3. A start value of 0 would turn the first two into 5 and 12.5.
    for (size_t i = 0; i < values.size(); ++i) {
        if (!isValidItem(i)) {
            if (inRun)
                runs.push_back(i);
            inRun = false;
            continue;
        }
        double const y = getYDataValue(static_cast<long>(i));
        if (inRun) {
            // inRun means that the item before was valid, so i is at least 1 and values[i - 1]
            // already holds a smoothed value.
            values[i] = values[i - 1] + a * (y - values[i - 1]);
            continue;
        }
        runs.push_back(i);
        inRun = true;
        values[i] = first && mHasStartValue ? mStartValue + a * (y - mStartValue) : y;
        first = false;
    }
}

void zkMovingAverageSmoothing::setUpLayer(zkLayerManager* layerManager, bool isHorizontal)
{
    try {
        // A negative count would become a huge size in the cast, hence the floor of 0.
        size_t const n = static_cast<size_t>(std::max(getNumOfItems(), 0L));
        std::vector<double> positions(n, 0.0);
        std::vector<double> values(n, 0.0);
        std::vector<unsigned long> runs;
        setUpIntervals(positions);
        smooth(values, runs);
        std::vector<double>& across = isHorizontal ? values : positions;
        std::vector<double>& down = isHorizontal ? positions : values;
        shiftHorizontally(across);
        shiftVertically(down);
        // The bounds come in pairs with an exclusive end. An odd length means that the last run
        // reaches the final item, so n closes it: 0, 2, 3 with n = 4 gives items 0 to 1 and item
        // 3.
        for (size_t r = 0; r < runs.size() && !isError(); r += 2) {
            auto const begin = static_cast<std::ptrdiff_t>(runs[r]);
            auto const end = static_cast<std::ptrdiff_t>(r + 1 < runs.size() ? runs[r + 1] : n);
            std::vector<double> x(across.begin() + begin, across.begin() + end);
            std::vector<double> y(down.begin() + begin, down.begin() + end);
            addCurve(layerManager, x, y);
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mSmoothingClassName + L"/setUpLayer/1");
    }
}

void zkMovingAverageSmoothing::getYLimits(double* limits)
{
    try {
        std::vector<double> values(static_cast<size_t>(std::max(getNumOfItems(), 0L)), 0.0);
        std::vector<unsigned long> runs;
        smooth(values, runs);
        shiftVertically(values);
        // Entries of missing items were never smoothed and hold no value of the series; left in,
        // they could pull the limits towards a point that is not drawn.
        std::vector<double> valid;
        for (size_t i = 0; i < values.size(); ++i)
            if (isValidItem(i))
                valid.push_back(values[i]);
        widen(limits, valid);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mSmoothingClassName + L"/getYLimits/1");
    }
}

void zkMovingAverageSmoothing::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"double smoothingFactor: ", mSmoothingFactor);
    zkLogFile::write(L"double startValue:      ", mStartValue);
    zkLogFile::write(L"bool   hasStartValue:   ", mHasStartValue);
    dumpBase();
}
