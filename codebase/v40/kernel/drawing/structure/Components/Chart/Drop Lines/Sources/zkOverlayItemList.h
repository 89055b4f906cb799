#ifndef ZKOVERLAYITEMLIST_H
#define ZKOVERLAYITEMLIST_H

#include "zkDumpFrame.h"
#include "zkErrorHolder_OLD.h"
#include "zkLogFile.h"

#include <memory>
#include <string>
#include <vector>

class zkAxisManager;
class zkDataManager;

// The items every series-overlay manager owns: item 0 stands for all series (series index 0),
// every further item belongs to a series a statement named (from 1). The managers decide how
// statements reach and make items; the list sets them up, draws a series and gathers their
// limits and dumps.
template <class Item>
class zkOverlayItemList : public zkErrorHolder_OLD {
public:
    long getNumOfItems() const { return static_cast<long>(mItems.size()); }
    Item* getItem(long k) const
    {
        return k >= 0 && k < getNumOfItems() ? mItems[static_cast<size_t>(k)].get() : nullptr;
    }

protected:
    zkOverlayItemList() = default;
    ~zkOverlayItemList() override = default;

    std::vector<std::unique_ptr<Item>>& items() { return mItems; }
    void deleteItems() { mItems.clear(); }
    void appendItem(std::unique_ptr<Item> item) { mItems.push_back(std::move(item)); }

    // Takes over item k's error; false for an index outside the list.
    bool isItemError(long k)
    {
        const Item* item = getItem(k);
        return item != nullptr && takeError(item);
    }

    void setUpItems(const zkDataManager* dataManager, const zkAxisManager* axisManager)
    {
        for (auto& item : mItems)
            item->setUp(dataManager, axisManager);
    }

    // series counts from 0 as the chart counts; the items count from 1. While item 0 is alone
    // it is lent the series for the call, its error of an earlier series cleared, so a series
    // it cannot draw leaves the others theirs. Otherwise the series' own items are drawn in
    // order and the first that fails stops the drawing (its error becomes the manager's).
    template <class Draw>
    void drawSeriesItems(long series, Draw draw)
    {
        if (mItems.empty())
            return;
        if (mItems.size() == 1) {
            Item* item = mItems.front().get();
            long const saved = item->getSeriesIndex();
            item->setSeriesIndex(series + 1);
            item->resetError();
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

private:
    std::vector<std::unique_ptr<Item>> mItems;
};

#endif
