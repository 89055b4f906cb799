/*
 * Keeps a chart's moving averages and routes statements to them. A statement's first three
 * arguments choose the item by series, intervals and method; the item is created if needed and
 * then reads the remaining arguments itself. New items start as copies of item 0, so settings made
 * for all series carry over to averages added later. Storage, drawing order and limits come from
 * the base list, and item errors end up as the manager's error.
 */
#include "zkMovingAverageManager.h"

#include "zkAssign.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkMovingAverageMean.h"
#include "zkMovingAverageMedian.h"
#include "zkMovingAverageSmoothing.h"
#include "zkString_v3.h"

#include <new>

zkMovingAverageManager::zkMovingAverageManager(const zkUserSettings* settings)
    : mClassName(kClassName), mUserSettings(settings)
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
    // Qualified because a constructor runs this class's own version in any case, even if a derived
    // class overrides setDefaults.
    zkMovingAverageManager::setDefaults();
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

zkMovingAverageManager::zkMovingAverageManager(const zkMovingAverageManager*)
    : mClassName(kClassName), mUserSettings(nullptr)
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

zkMovingAverageManager::~zkMovingAverageManager() { deleteMovingAverages(); }

void zkMovingAverageManager::set(const zkMovingAverageManager*) {}

void zkMovingAverageManager::deleteMovingAverages() { deleteItems(); }

// The default item: a mean of two intervals for all series.
void zkMovingAverageManager::setDefaults()
{
    // Emptying the list first makes the new mean item 0, the place the other methods rely on. The
    // new item has no data or axis manager, so setUp must run again before it can draw.
    deleteMovingAverages();
    try {
        appendItem(std::make_unique<zkMovingAverageMean>(
            mUserSettings, zkMovingAverageItem::kDefaultSeriesIndex,
            zkMovingAverageItem::kDefaultNumOfIntervals));
    } catch (const std::bad_alloc&) {
        // Kept as an error here; during construction the caller turns it into an exception.
        setError(zkError::kOutOfMemory, mClassName + L"/setDefaults/1");
    }
}

bool zkMovingAverageManager::hasMovingAverages() const { return getNumOfItems() > 0; }

// All three keys must agree, so one series can carry several averages: a mean over 3 intervals and
// a mean over 5 are separate items.
zkMovingAverageItem* zkMovingAverageManager::findMovingAverage(long seriesIndex, short method,
                                                               long intervals) const
{
    for (long i = 0; i < getNumOfItems(); ++i) {
        zkMovingAverageItem* item = getItem(i);
        if (item->getSeriesIndex() == seriesIndex && item->getCalculationMethod() == method &&
            item->getNumOfIntervals() == intervals)
            return item;
    }
    return nullptr;
}

bool zkMovingAverageManager::hasMovingAverage(long seriesIndex, short method, long intervals) const
{
    return findMovingAverage(seriesIndex, method, intervals) != nullptr;
}

// The fallback hides a miss, so code that must know whether the average exists asks
// hasMovingAverage instead.
zkMovingAverageItem* zkMovingAverageManager::getMovingAverage(long seriesIndex, short method,
                                                              long intervals) const
{
    zkMovingAverageItem* item = findMovingAverage(seriesIndex, method, intervals);
    return item != nullptr ? item : getItem(0);
}

// Does not look for an existing match; callers check first, or a second item with the same keys
// would be appended.
void zkMovingAverageManager::addMovingAverage(long seriesIndex, short method, long intervals)
{
    std::unique_ptr<zkMovingAverageItem> item;
    try {
        if (method == zkMovingAverageItem::kMeanAverage)
            item = std::make_unique<zkMovingAverageMean>(mUserSettings, seriesIndex, intervals);
        else if (method == zkMovingAverageItem::kMedianAverage)
            item = std::make_unique<zkMovingAverageMedian>(mUserSettings, seriesIndex, intervals);
        else if (method == zkMovingAverageItem::kExponentialSmoothing)
            item = std::make_unique<zkMovingAverageSmoothing>(mUserSettings, seriesIndex,
                                                              intervals);
        else
            return;
        appendItem(std::move(item));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addMovingAverage/1");
        return;
    }
    // The only item in the list is the default itself and has nothing to copy from.
    if (getNumOfItems() == 1)
        return;
    zkMovingAverageItem* added = getItem(getNumOfItems() - 1);
    // Brings over item 0's shifts, styles, settings and managers, so an average added after setUp
    // can read data and draw without another setUp.
    added->set(getItem(0));
    if (isError(getNumOfItems() - 1))
        return;
    // The copy has also overwritten the keys given to the constructor, so they are put back. For
    // series 3 with 5 intervals and an untouched default, set leaves 0 and 2, and these lines
    // restore 3 and 5. The method needs no such repair because it belongs to the item's class.
    added->setSeriesIndex(seriesIndex);
    added->setNumOfIntervals(intervals);
}

// The series index, the number of intervals and the method come first; the item reads the rest.
void zkMovingAverageManager::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return;
    long const k = statement->getArgumentOffset();
    long const seriesIndex = statement->getLong(k, zkMovingAverageItem::kDefaultSeriesIndex);
    long const intervals = statement->getLong(k + 1, zkMovingAverageItem::kDefaultNumOfIntervals);
    short const method =
        statement->getShort(k + 2, zkMovingAverageItem::kDefaultCalculationMethod);
    // Must come before any item sees the statement, since an item reads from the current offset.
    // Starting at 0, the keys are arguments 0 to 2 and the item's own begin at 3.
    statement->moveArgumentOffset(3);
    // There is one all-series average: a statement of another method or number of intervals
    // replaces it by a new one that starts from its settings. A method that names no kind
    // makes nothing and leaves every item as it is.
    if (seriesIndex == 0) {
        // The match ignores the series, so items of named series are changed too. Say item 0 is a
        // mean over 2 and item 1 a mean over 3 for series 1: a statement for all series with a
        // mean over 3 changes item 1, then puts a new mean over 3 in place of item 0.
        assignAllSeries(
            statement,
            [method, intervals](const zkMovingAverageItem& item) {
                return item.getCalculationMethod() == method &&
                       item.getNumOfIntervals() == intervals;
            },
            [this, method, intervals] {
                addMovingAverage(zkMovingAverageItem::kDefaultSeriesIndex, method, intervals);
            });
        return;
    }
    // A repeated statement for the same three keys changes the existing item instead of adding
    // another.
    if (!hasMovingAverage(seriesIndex, method, intervals)) {
        addMovingAverage(seriesIndex, method, intervals);
        if (isError())
            return;
    }
    zkMovingAverageItem* item = getMovingAverage(seriesIndex, method, intervals);
    item->assign(statement);
    // Callers look at the manager's error, so the item's is moved up at once.
    takeError(item);
}

void zkMovingAverageManager::setUp(const zkDataManager* dataManager,
                                   const zkAxisManager* axisManager)
{
    setUpItems(dataManager, axisManager);
}

// The default item alone is lent each series in turn; a failure for one series (too few points)
// leaves that series without an average and is not carried over to the next.
void zkMovingAverageManager::setUpLayer(zkLayerManager* layerManager, long seriesIndex,
                                        bool isHorizontal)
{
    // The series is passed on counted from 0, although the items count theirs from 1.
    setUpSeriesLayer(layerManager, seriesIndex, isHorizontal);
}

void zkMovingAverageManager::getXLimits(double* limits) const { getItemXLimits(limits); }
void zkMovingAverageManager::getYLimits(double* limits) const { getItemYLimits(limits); }

void zkMovingAverageManager::dump(short level, const std::wstring& parentPath) const
{
    dumpItems(level, parentPath, __FILE__, L"long numOfMovingAverages: ");
}
