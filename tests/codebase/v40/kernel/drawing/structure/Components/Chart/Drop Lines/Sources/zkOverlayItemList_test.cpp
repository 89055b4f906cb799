// The item list of the series-overlay managers (curve fittings, moving averages, error bars,
// drop lines): which items draw a series, and what an error of one series leaves the next.
#include "zkOverlayItemList.h"

#include "zkError.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Item : zkErrorHolder_OLD {
    long series = 0;
    long getSeriesIndex() const { return series; }
    void setSeriesIndex(long s) { series = s; }
};

struct List : zkOverlayItemList<Item> {
    using zkOverlayItemList<Item>::appendItem;
    using zkOverlayItemList<Item>::drawSeriesItems;
};

// Draws series 0 to 2 with an item that fails on series 1 (counted from 1 as items count);
// answers the series each drawing call saw, an item in error drawing nothing.
std::vector<long> drawThree(List& list)
{
    std::vector<long> drawn;
    for (long s = 0; s < 3; ++s)
        list.drawSeriesItems(s, [&](Item& item) {
            if (item.isError())
                return;
            drawn.push_back(item.getSeriesIndex());
            if (item.getSeriesIndex() == 1)
                item.setError(zkError::kNotEnoughData);
        });
    return drawn;
}

} // namespace

// The all-series item alone is lent each series in turn; what it could not draw for one series
// does not keep it from the next, and it is given back its own series index.
TEST(zkOverlayItemList, TheAllSeriesItemStartsEverySeriesWithoutAnEarlierError)
{
    List list;
    list.appendItem(std::make_unique<Item>());
    EXPECT_EQ(drawThree(list), (std::vector<long>{1, 2, 3}));
    EXPECT_FALSE(list.isError());
    EXPECT_EQ(list.getItem(0)->getSeriesIndex(), 0);
}

// Once a series is named only its own items draw, and the first that fails stops the drawing
// with its error.
TEST(zkOverlayItemList, NamedSeriesItemsDrawOnlyTheirSeriesAndStopAtAnError)
{
    List list;
    list.appendItem(std::make_unique<Item>());
    for (long s : {1, 3}) {
        list.appendItem(std::make_unique<Item>());
        list.getItem(list.getNumOfItems() - 1)->series = s;
    }
    EXPECT_EQ(drawThree(list), (std::vector<long>{1, 3}));
    ASSERT_TRUE(list.isError());
    EXPECT_EQ(list.getError()->getErrorCode(), zkError::kNotEnoughData);
}
