#ifndef ZKSERIESOVERLAYMANAGER_H
#define ZKSERIESOVERLAYMANAGER_H

#include "zkAssign.h"
#include "zkConstructionFailure_OLD.h"
#include "zkError.h"
#include "zkOverlayItemList.h"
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
class zkSeriesOverlayManager : public zkOverlayItemList<Item> {
public:
    const std::wstring& getClassName() const { return mClassName; }
    const zkUserSettings* getUserSettings() const { return mUserSettings; }
    using zkOverlayItemList<Item>::getNumOfItems;
    using zkOverlayItemList<Item>::getItem;

protected:
    using zkOverlayItemList<Item>::appendItem;
    using zkOverlayItemList<Item>::deleteItems;
    using zkOverlayItemList<Item>::isItemError;

    zkSeriesOverlayManager(const wchar_t* className, const zkUserSettings* settings)
        : mClassName(className), mUserSettings(settings)
    {
    }
    ~zkSeriesOverlayManager() override = default;

    // A manager that could not make its all-series item is not made at all.
    void failIfError() const
    {
        if (this->isError())
            throw zkConstructionFailure_OLD(this->getError());
    }

    void resetItems()
    {
        deleteItems();
        try {
            appendItem(std::make_unique<Item>(mUserSettings, 0));
        } catch (const std::bad_alloc&) {
            this->setError(zkError::kOutOfMemory, mClassName + L"/setDefaults/1");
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
            appendItem(std::make_unique<Item>(mUserSettings, seriesIndex));
        } catch (const std::bad_alloc&) {
            this->setError(zkError::kOutOfMemory, mClassName + L"/" + operation + L"/1");
            return;
        }
        if (getNumOfItems() == 1)
            return;
        Item* item = getItem(getNumOfItems() - 1);
        item->set(getItem(0));
        if (!isItemError(getNumOfItems() - 1))
            item->setSeriesIndex(seriesIndex);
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
            if (this->isError())
                return;
        }
        Item* item = getSeriesItem(seriesIndex);
        item->assign(statement);
        this->takeError(item);
    }

    using zkOverlayItemList<Item>::setUpItems;
    using zkOverlayItemList<Item>::getItemXLimits;
    using zkOverlayItemList<Item>::getItemYLimits;
    using zkOverlayItemList<Item>::dumpItems;

    // While item 0 is alone it draws every series and its failures never stop the drawing.
    template <class Draw>
    void setUpSeriesLayer(long series, Draw draw)
    {
        this->drawSeriesItems(series, draw);
    }

    std::wstring mClassName;
    const zkUserSettings* mUserSettings;

private:
    Item* findSeriesItem(long seriesIndex) const
    {
        for (long k = 0; k < getNumOfItems(); ++k)
            if (getItem(k)->getSeriesIndex() == seriesIndex)
                return getItem(k);
        return nullptr;
    }
};

#endif
