#ifndef ZKKINDEDOVERLAYMANAGER_H
#define ZKKINDEDOVERLAYMANAGER_H

#include "zkAssign.h"
#include "zkOverlayItemList.h"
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
class zkKindedOverlayManager : public zkOverlayItemList<Item> {
public:
    using zkOverlayItemList<Item>::getNumOfItems;
    using zkOverlayItemList<Item>::getItem;
    using zkErrorHolder_OLD::isError;
    // Takes over item i's error; false for an index outside the list.
    bool isError(long i) { return this->isItemError(i); }

protected:
    zkKindedOverlayManager() = default;
    ~zkKindedOverlayManager() override = default;

    using zkOverlayItemList<Item>::deleteItems;
    using zkOverlayItemList<Item>::appendItem;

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
        if (this->isError())
            return true;
        if (getNumOfItems() == before)
            return false;
        std::vector<std::unique_ptr<Item>>& items = this->items();
        Item* added = items.back().get();
        added->assign(statement);
        if (isError(getNumOfItems() - 1))
            return true;
        std::unique_ptr<Item> replacement = std::move(items.back());
        items.pop_back();
        if (items.empty())
            items.push_back(std::move(replacement));
        else
            items.front() = std::move(replacement);
        return true;
    }

    using zkOverlayItemList<Item>::setUpItems;
    using zkOverlayItemList<Item>::getItemXLimits;
    using zkOverlayItemList<Item>::getItemYLimits;
    using zkOverlayItemList<Item>::dumpItems;

    // series counts from 0 as the chart counts.
    void setUpSeriesLayer(zkLayerManager* layerManager, long series, bool isHorizontal)
    {
        this->drawSeriesItems(
            series, [&](Item& item) { item.setUpLayer(layerManager, isHorizontal); });
    }
};

#endif
