#ifndef ZKKINDEDOVERLAYMANAGER_H
#define ZKKINDEDOVERLAYMANAGER_H

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkErrorHolder_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

#include <memory>
#include <string>
#include <vector>

class zkAxisManager;
class zkDataManager;
class zkLayerManager;

// The item list that the moving-average and the curve-fitting managers keep alike. Item 0
// stands for all series (series index 0); every further item belongs to a series a statement
// named (from 1) and to a kind, at most one per pair. While item 0 is alone it is lent every
// series in turn and a series it cannot draw goes without; once a statement has named a
// series, only the items of the named series are drawn and their failures stop the drawing.
//
// An item offers getSeriesIndex/setSeriesIndex, assign, setUp, setUpLayer(layers, horizontal),
// getXLimits/getYLimits, the error protocol and dump.
template <class Item>
class zkKindedOverlayManager : public zkErrorHolder_OLD {
public:
    long getNumOfItems() const { return static_cast<long>(mItems.size()); }
    Item* getItem(long i) const
    {
        return i >= 0 && i < getNumOfItems() ? mItems[static_cast<size_t>(i)].get() : nullptr;
    }
    using zkErrorHolder_OLD::isError;
    // Takes over item i's error; false for an index outside the list.
    bool isError(long i)
    {
        const Item* item = getItem(i);
        return item != nullptr && takeError(item);
    }

protected:
    zkKindedOverlayManager() = default;
    ~zkKindedOverlayManager() override = default;

    void deleteItems() { mItems.clear(); }
    void appendItem(std::unique_ptr<Item> item) { mItems.push_back(std::move(item)); }

    // A statement for all series reaches every item that matches it, the argument offset set
    // back for each. Unless item 0 matches, a new item made by add (which appends one, or none
    // when the kind cannot be made) takes the statement and item 0's place. Answers false when
    // add made no item.
    template <class Matches, class Add>
    bool assignAllSeries(zkAssign* statement, Matches matches, Add add)
    {
        long const offset = statement->getArgumentOffset();
        for (long i = 0; i < getNumOfItems(); ++i) {
            Item* item = getItem(i);
            if (!matches(*item))
                continue;
            item->assign(statement);
            if (isError(i))
                return true;
            statement->setArgumentOffset(offset);
        }
        const Item* current = getItem(0);
        if (current != nullptr && matches(*current))
            return true;
        long const before = getNumOfItems();
        add();
        if (isError())
            return true;
        if (getNumOfItems() == before)
            return false;
        Item* added = mItems.back().get();
        added->assign(statement);
        if (isError(getNumOfItems() - 1))
            return true;
        std::unique_ptr<Item> replacement = std::move(mItems.back());
        mItems.pop_back();
        if (mItems.empty())
            mItems.push_back(std::move(replacement));
        else
            mItems.front() = std::move(replacement);
        return true;
    }

    void setUpItems(const zkDataManager* dataManager, const zkAxisManager* axisManager)
    {
        for (auto& item : mItems)
            item->setUp(dataManager, axisManager);
    }

    // series counts from 0 as the chart counts. The all-series item's error is cleared before
    // each series, so a series it cannot draw leaves the others their items.
    void setUpSeriesLayer(zkLayerManager* layerManager, long series, bool isHorizontal)
    {
        if (mItems.empty())
            return;
        if (mItems.size() == 1) {
            Item* item = mItems.front().get();
            long const saved = item->getSeriesIndex();
            item->resetError();
            item->setSeriesIndex(series + 1);
            item->setUpLayer(layerManager, isHorizontal);
            item->setSeriesIndex(saved);
            return;
        }
        for (long i = 1; i < getNumOfItems(); ++i) {
            Item* item = getItem(i);
            if (item->getSeriesIndex() != series + 1)
                continue;
            item->setUpLayer(layerManager, isHorizontal);
            if (isError(i))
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

private:
    std::vector<std::unique_ptr<Item>> mItems;
};

#endif
