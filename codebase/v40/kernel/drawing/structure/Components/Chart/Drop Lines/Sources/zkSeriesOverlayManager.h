#ifndef ZKSERIESOVERLAYMANAGER_H
#define ZKSERIESOVERLAYMANAGER_H

#include "zkAssign.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkErrorHolder_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

class zkAxisManager;
class zkDataManager;
class zkUserSettings;

// The item list that the drop-line and the error-bar managers keep alike. Item 0 stands for
// all series (series index 0); every further item belongs to the series a statement named
// first (series indices from 1, no two alike). While item 0 is alone it draws every series in
// turn and its failures never stop the drawing; once a statement has named a series, only
// the series with an item of their own are drawn and their failures stop it.
//
// An item offers a constructor from the user settings and a series index (throwing when it
// cannot be made), getSeriesIndex/setSeriesIndex, set(const Item*), assign, setUp,
// getXLimits/getYLimits, the error protocol and dump.
template <class Item>
class zkSeriesOverlayManager : public zkErrorHolder_OLD {
public:
    const std::wstring& getClassName() const { return mClassName; }
    const zkUserSettings* getUserSettings() const { return mUserSettings; }
    long getNumOfItems() const { return static_cast<long>(mItems.size()); }
    Item* getItem(long k) const
    {
        return k >= 0 && k < getNumOfItems() ? mItems[static_cast<size_t>(k)].get() : nullptr;
    }

protected:
    zkSeriesOverlayManager(const wchar_t* className, const zkUserSettings* settings)
        : mClassName(className), mUserSettings(settings)
    {
    }
    ~zkSeriesOverlayManager() override = default;

    // A manager that could not make its all-series item is not made at all.
    void failIfError() const
    {
        if (isError())
            throw zkConstructionFailure_OLD(getError());
    }

    void deleteItems() { mItems.clear(); }

    void resetItems()
    {
        deleteItems();
        try {
            mItems.push_back(std::make_unique<Item>(mUserSettings, 0));
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mClassName + L"/setDefaults/1");
        }
    }

    bool hasSeriesItem(long seriesIndex) const { return findSeriesItem(seriesIndex) != nullptr; }

    // The item of a series; the all-series item when the series has none.
    Item* getSeriesItem(long seriesIndex) const
    {
        Item* item = findSeriesItem(seriesIndex);
        return item != nullptr ? item : getItem(0);
    }

    // A new series item starts with everything the all-series statements gave so far.
    void addSeriesItem(long seriesIndex, const std::wstring& operation)
    {
        try {
            mItems.push_back(std::make_unique<Item>(mUserSettings, seriesIndex));
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mClassName + L"/" + operation + L"/1");
            return;
        }
        if (getNumOfItems() == 1)
            return;
        Item* item = mItems.back().get();
        item->set(getItem(0));
        if (!isItemError(getNumOfItems() - 1))
            item->setSeriesIndex(seriesIndex);
    }

    bool isItemError(long k)
    {
        const Item* item = getItem(k);
        return item != nullptr && takeError(item);
    }

    // The series index comes first; "all" reaches every item there is, a series only its own.
    void assignItems(zkAssign* statement, const std::wstring& addOperation)
    {
        if (statement == nullptr)
            return;
        long const seriesIndex = statement->getLong(statement->getArgumentOffset(), 0);
        statement->moveArgumentOffset(1);
        if (seriesIndex == 0) {
            long const offset = statement->getArgumentOffset();
            for (long k = 0; k < getNumOfItems(); ++k) {
                getItem(k)->assign(statement);
                if (isItemError(k))
                    return;
                statement->setArgumentOffset(offset);
            }
            return;
        }
        if (!hasSeriesItem(seriesIndex)) {
            addSeriesItem(seriesIndex, addOperation);
            if (isError())
                return;
        }
        Item* item = getSeriesItem(seriesIndex);
        item->assign(statement);
        takeError(item);
    }

    void setUpItems(const zkDataManager* dataManager, const zkAxisManager* axisManager)
    {
        for (auto& item : mItems)
            item->setUp(dataManager, axisManager);
    }

    // series counts from 0 as the chart counts; the items count from 1.
    template <class Draw>
    void setUpSeriesLayer(long series, Draw draw)
    {
        if (mItems.empty())
            return;
        if (mItems.size() == 1) {
            Item* item = mItems.front().get();
            long const saved = item->getSeriesIndex();
            item->setSeriesIndex(series + 1);
            draw(*item);
            item->setSeriesIndex(saved);
            return;
        }
        for (long k = 1; k < getNumOfItems(); ++k) {
            Item* item = getItem(k);
            if (item->getSeriesIndex() != series + 1)
                continue;
            draw(*item);
            if (isItemError(k))
                return;
        }
    }

    void getItemXLimits(double* limits) const
    {
        for (const auto& item : mItems)
            item->getXLimits(limits);
    }

    void getItemYLimits(double* limits) const
    {
        for (const auto& item : mItems)
            item->getYLimits(limits);
    }

    void dumpItems(short level, const std::wstring& parentPath, const char* unit,
                   const wchar_t* countLabel) const
    {
        zkDumpFrame frame(level, parentPath, unit);
        if (!frame.isActive())
            return;
        zkLogFile::write(countLabel, getNumOfItems());
        for (const auto& item : mItems)
            item->dump(frame.getSubLevel(), frame.getPath());
    }

    std::wstring mClassName;
    const zkUserSettings* mUserSettings;

private:
    Item* findSeriesItem(long seriesIndex) const
    {
        for (const auto& item : mItems)
            if (item->getSeriesIndex() == seriesIndex)
                return item.get();
        return nullptr;
    }

    std::vector<std::unique_ptr<Item>> mItems;
};

#endif
