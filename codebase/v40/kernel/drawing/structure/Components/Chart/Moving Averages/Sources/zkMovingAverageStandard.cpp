/*
 * Carries what surrounds a moving average, while a derived class computes the window values in
 * smooth. Drawing and limits both go through setUpCurve, which sizes the two coordinate vectors by
 * getNumOfPoints, fills the positions, calls smooth and then extrapolate. Inside smooth, the
 * derived class passes its results to writeWindows, which places them in the curve. These steps
 * must agree on direction, number of intervals and the extrapolation flag, because a point's value
 * and position are matched by index alone.
 */
#include "zkMovingAverageStandard.h"

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

#include <algorithm>
#include <new>

zkMovingAverageStandard::zkMovingAverageStandard(const zkUserSettings* settings, long seriesIndex,
                                                 long numOfIntervals)
    : mStandardClassName(kClassName), mDirection(kDefaultDirection),
      mDoExtrapolate(kDefaultDoExtrapolate)
{
    // smooth and getKindName are pure virtual here, so construct must not lead to a call of
    // either: the derived part does not exist yet.
    construct(settings, seriesIndex, numOfIntervals);
}

zkMovingAverageStandard::~zkMovingAverageStandard() = default;

void zkMovingAverageStandard::setDefaults()
{
    zkMovingAverageItem::setDefaults();
    mDirection = kDefaultDirection;
    mDoExtrapolate = kDefaultDoExtrapolate;
    deleteWeights();
}

// Exponential smoothing has no alignment or weights: a copy from it keeps its own.
void zkMovingAverageStandard::set(const zkMovingAverageItem* other)
{
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (const auto* standard = dynamic_cast<const zkMovingAverageStandard*>(other)) {
        mDirection = standard->mDirection;
        mDoExtrapolate = standard->mDoExtrapolate;
        // Copying the list may allocate. On failure the error is recorded and the base's settings
        // are not copied.
        try {
            mWeights = standard->mWeights;
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mStandardClassName + L"/set/1");
            return;
        }
    }
    zkMovingAverageItem::set(other);
}

void zkMovingAverageStandard::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return;
    long const k = statement->getArgumentOffset();
    switch (statement->getFnIndex()) {
    case zkFunction::kMovingAverage:
        // The list replaces the former weights instead of adding to them, and an empty one leaves
        // every item at weight 1. With 2, 3 the first item counts double, the second threefold and
        // the rest once.
        deleteWeights();
        try {
            for (long i = 0; i < statement->getNumOfItems(k); ++i)
                mWeights.push_back(statement->getNthDouble(k, i));
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mStandardClassName + L"/assign/1");
        }
        return;
    case zkFunction::kMovingAverageOptions:
        mDirection = statement->getShort(k, kDefaultDirection);
        mDoExtrapolate = statement->getBoolean(k + 1, kDefaultDoExtrapolate);
        // Moves past the two options just read, so that the base finds its own at the current
        // offset.
        statement->moveArgumentOffset(2);
        zkMovingAverageItem::assign(statement);
        return;
    default:
        zkMovingAverageItem::assign(statement);
        return;
    }
}

void zkMovingAverageStandard::deleteWeights() { mWeights.clear(); }

double zkMovingAverageStandard::getNthWeight(long i) const
{
    return i >= 0 && i < static_cast<long>(mWeights.size()) ? mWeights[static_cast<size_t>(i)]
                                                             : 1.0;
}

short zkMovingAverageStandard::getDirection() const { return mDirection; }
bool zkMovingAverageStandard::getDoExtrapolate() const { return mDoExtrapolate; }
void zkMovingAverageStandard::setDirection(short direction) { mDirection = direction; }
void zkMovingAverageStandard::setDoExtrapolate(bool flag) { mDoExtrapolate = flag; }

// The item of the first window at which that window's value is drawn. For n = 4 backward gives 3,
// forward 0, centred backward 2 and centred forward 1; for an odd n both centred kinds meet in the
// middle, at 2 for n = 5.
long zkMovingAverageStandard::getStartIndex() const
{
    long const n = getNumOfIntervals();
    switch (mDirection) {
    case kBackward:
        return n - 1;
    case kForward:
        return 0;
    case kCenteredBackward:
        return n / 2;
    case kCenteredForward:
        return (n - 1) / 2;
    default:
        return 0;
    }
}

long zkMovingAverageStandard::getNumOfPoints() const
{
    long const items = getNumOfItems();
    long const n = getNumOfIntervals();
    if (items < n || n < 1)
        return 0;
    // 10 items with n = 3 have 8 windows, hence 8 points, or 10 when the curve is extended over
    // every item.
    return mDoExtrapolate ? items : items - n + 1;
}

void zkMovingAverageStandard::setUpIntervals(std::vector<double>& positions) const
{
    // Without extrapolation point 0 belongs to the first window and lies at its aligned item,
    // which is item 2 for n = 3 backward. An extended curve starts at item 0.
    long const first = mDoExtrapolate ? 0 : getStartIndex();
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = getXDataValue(first + static_cast<long>(i));
}

void zkMovingAverageStandard::writeWindows(std::vector<double>& values,
                                           const std::vector<double>& windows,
                                           const std::vector<bool>& hasValue) const
{
    // The counterpart of setUpIntervals: an extended curve has entries ahead of the first window,
    // so the values start further in, where a plain curve moves the positions instead.
    size_t const first = mDoExtrapolate ? static_cast<size_t>(getStartIndex()) : 0;
    auto const firstValid = std::find(hasValue.begin(), hasValue.end(), true);
    // Without a single valid window there is nothing to repeat, and values keeps what the caller
    // put in.
    if (firstValid == hasValue.end())
        return;
    // Starting from the first valid window gives leading gaps its value: gap, 5, gap, 7 is written
    // as 5, 5, 5, 7.
    double last = windows[static_cast<size_t>(firstValid - hasValue.begin())];
    for (size_t j = 0; j < windows.size() && first + j < values.size(); ++j) {
        if (hasValue[j])
            last = windows[j];
        values[first + j] = last;
    }
}

// The entries outside the window values repeat the nearest window value.
void zkMovingAverageStandard::extrapolate(std::vector<double>& values) const
{
    if (!mDoExtrapolate || values.empty())
        return;
    long const count = static_cast<long>(values.size());
    long const n = getNumOfIntervals();
    // head is the index of the first window value and tail the one just after the last. With 6
    // entries and n = 4, centred backward gives head 2 and tail 5: entries 0 and 1 copy entry 2,
    // and entry 5 copies entry 4.
    long head = 0;
    long tail = count;
    switch (mDirection) {
    case kForward:
        tail = count - n + 1;
        break;
    case kBackward:
        head = n - 1;
        break;
    case kCenteredBackward:
        head = n / 2;
        tail = count - (n - 1) / 2;
        break;
    case kCenteredForward:
        head = (n - 1) / 2;
        tail = count - n / 2;
        break;
    default:
        return;
    }
    // Coming from setUpCurve, count is at least n and the bounds already fit. The clamps serve a
    // direct call with a shorter vector, where head or tail - 1 would lie outside it.
    head = std::clamp(head, 0L, count - 1);
    tail = std::clamp(tail, 1L, count);
    for (long i = 0; i < head; ++i)
        values[static_cast<size_t>(i)] = values[static_cast<size_t>(head)];
    for (long i = tail; i < count; ++i)
        values[static_cast<size_t>(i)] = values[static_cast<size_t>(tail - 1)];
}

bool zkMovingAverageStandard::setUpCurve(std::vector<double>& positions,
                                         std::vector<double>& values) const
{
    long const p = getNumOfPoints();
    if (p == 0)
        return false;
    positions.assign(static_cast<size_t>(p), 0.0);
    values.assign(static_cast<size_t>(p), 0.0);
    setUpIntervals(positions);
    // values must have its final size before this call, since writeWindows stops at its end;
    // extrapolate has to follow, as it copies entries written here.
    smooth(values);
    extrapolate(values);
    return true;
}

// A horizontal chart draws the values across and the positions down.
void zkMovingAverageStandard::setUpLayer(zkLayerManager* layerManager, bool isHorizontal)
{
    try {
        std::vector<double> positions;
        std::vector<double> values;
        // A series too short for one window is an error when drawn, whereas getYLimits passes over
        // it and leaves the limits as they are.
        if (!setUpCurve(positions, values)) {
            setError(zkError::kMovingAverageError, std::wstring(getKindName()) + L"/setUpLayer/1");
            return;
        }
        std::vector<double>& across = isHorizontal ? values : positions;
        std::vector<double>& down = isHorizontal ? positions : values;
        shiftHorizontally(across);
        shiftVertically(down);
        addCurve(layerManager, across, down);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(getKindName()) + L"/setUpLayer/2");
    }
}

void zkMovingAverageStandard::getYLimits(double* limits)
{
    try {
        std::vector<double> positions;
        std::vector<double> values;
        if (!setUpCurve(positions, values))
            return;
        shiftVertically(values);
        widen(limits, values);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(getKindName()) + L"/getYLimits/1");
    }
}

// The kind's header, then the window settings, then the base's part.
void zkMovingAverageStandard::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"CLASS NAME:      ", std::wstring(getKindName()));
    zkLogFile::write(L"short direction:      ", mDirection);
    zkLogFile::write(L"bool  doExtrapolate:  ", mDoExtrapolate);
    zkLogFile::write(L"vector<double> weights: ", mWeights);
    dumpBase();
}
