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

void zkMovingAverageManager::deleteMovingAverages() { mItems.clear(); }

// The default item: a mean of two intervals for all series.
void zkMovingAverageManager::setDefaults()
{
    deleteMovingAverages();
    try {
        mItems.push_back(std::make_unique<zkMovingAverageMean>(
            mUserSettings, zkMovingAverageItem::kDefaultSeriesIndex,
            zkMovingAverageItem::kDefaultNumOfIntervals));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setDefaults/1");
    }
}

zkMovingAverageItem* zkMovingAverageManager::getItem(long i) const
{
    return i >= 0 && i < getNumOfItems() ? mItems[static_cast<size_t>(i)].get() : nullptr;
}

bool zkMovingAverageManager::isError(long i)
{
    const zkMovingAverageItem* item = getItem(i);
    return item != nullptr && takeError(item);
}

bool zkMovingAverageManager::hasMovingAverages() const { return !mItems.empty(); }

zkMovingAverageItem* zkMovingAverageManager::findMovingAverage(long seriesIndex, short method,
                                                               long intervals) const
{
    for (const auto& item : mItems)
        if (item->getSeriesIndex() == seriesIndex && item->getCalculationMethod() == method &&
            item->getNumOfIntervals() == intervals)
            return item.get();
    return nullptr;
}

bool zkMovingAverageManager::hasMovingAverage(long seriesIndex, short method, long intervals) const
{
    return findMovingAverage(seriesIndex, method, intervals) != nullptr;
}

zkMovingAverageItem* zkMovingAverageManager::getMovingAverage(long seriesIndex, short method,
                                                              long intervals) const
{
    zkMovingAverageItem* item = findMovingAverage(seriesIndex, method, intervals);
    return item != nullptr ? item : getItem(0);
}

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
        mItems.push_back(std::move(item));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addMovingAverage/1");
        return;
    }
    if (getNumOfItems() == 1)
        return;
    zkMovingAverageItem* added = mItems.back().get();
    added->set(getItem(0));
    if (isError(getNumOfItems() - 1))
        return;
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
    statement->moveArgumentOffset(3);
    if (seriesIndex == 0) {
        assignAllSeries(statement, method, intervals);
        return;
    }
    if (!hasMovingAverage(seriesIndex, method, intervals)) {
        addMovingAverage(seriesIndex, method, intervals);
        if (isError())
            return;
    }
    zkMovingAverageItem* item = getMovingAverage(seriesIndex, method, intervals);
    item->assign(statement);
    takeError(item);
}

// There is one all-series average: a statement of another method or number of intervals
// replaces it by a new one that starts from its settings. A method that names no kind makes
// nothing and leaves every item as it is.
void zkMovingAverageManager::assignAllSeries(zkAssign* statement, short method, long intervals)
{
    long const offset = statement->getArgumentOffset();
    for (long i = 0; i < getNumOfItems(); ++i) {
        zkMovingAverageItem* item = getItem(i);
        if (item->getCalculationMethod() != method || item->getNumOfIntervals() != intervals)
            continue;
        item->assign(statement);
        if (isError(i))
            return;
        statement->setArgumentOffset(offset);
    }
    const zkMovingAverageItem* current = getItem(0);
    if (current != nullptr && current->getCalculationMethod() == method &&
        current->getNumOfIntervals() == intervals)
        return;
    long const before = getNumOfItems();
    addMovingAverage(zkMovingAverageItem::kDefaultSeriesIndex, method, intervals);
    if (isError() || getNumOfItems() == before)
        return;
    zkMovingAverageItem* added = mItems.back().get();
    added->assign(statement);
    if (isError(getNumOfItems() - 1))
        return;
    std::unique_ptr<zkMovingAverageItem> replacement = std::move(mItems.back());
    mItems.pop_back();
    if (mItems.empty())
        mItems.push_back(std::move(replacement));
    else
        mItems.front() = std::move(replacement);
}

void zkMovingAverageManager::setUp(const zkDataManager* dataManager,
                                   const zkAxisManager* axisManager)
{
    for (auto& item : mItems)
        item->setUp(dataManager, axisManager);
}

// The default item alone is lent each series in turn; a failure for one series (too few points)
// leaves that series without an average and is not carried over to the next.
void zkMovingAverageManager::setUpLayer(zkLayerManager* layerManager, long seriesIndex,
                                        bool isHorizontal)
{
    if (mItems.empty())
        return;
    if (mItems.size() == 1) {
        zkMovingAverageItem* item = mItems.front().get();
        item->resetError();
        item->setSeriesIndex(seriesIndex + 1);
        item->setUpLayer(layerManager, isHorizontal);
        item->setSeriesIndex(zkMovingAverageItem::kDefaultSeriesIndex);
        return;
    }
    for (long i = 1; i < getNumOfItems(); ++i) {
        zkMovingAverageItem* item = getItem(i);
        if (item->getSeriesIndex() != seriesIndex + 1)
            continue;
        item->setUpLayer(layerManager, isHorizontal);
        if (isError(i))
            return;
    }
}

void zkMovingAverageManager::getXLimits(double* limits) const
{
    for (const auto& item : mItems)
        item->getXLimits(limits);
}

void zkMovingAverageManager::getYLimits(double* limits) const
{
    for (const auto& item : mItems)
        item->getYLimits(limits);
}

void zkMovingAverageManager::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long numOfMovingAverages: ", getNumOfItems());
    for (const auto& item : mItems)
        item->dump(frame.getSubLevel(), frame.getPath());
}
