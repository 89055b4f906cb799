/*
 * Builds tree maps from statements and checks the rectangles their layouts give to items of known
 * value. A tree map reads its place and layout from the statement, takes its items as children of
 * its root, and writes the results back as item bounds. Some tests go that way through
 * calculateLayout; others hand a plain list of items straight to one layout method, where the
 * first and last index choose the items. The rest cover empty or zero input, indices outside the
 * list, deep copies, reset and serialization.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "zkAssign.h"
#include "zkFunction.h"
#include "zkGObject_OLD.h"
#include "zkSerialize.h"
#include "zkTreeMap.h"
#include "zkTreeMapItem.h"
#include "zkUserSettings.h"

using zkGRAPH::zkRect2D;
using zkGRAPH::zkTreeMap;
using zkGRAPH::zkTreeMapItem;

namespace {

// A tree map over (left, top, width, height) with the layout, built as a statement would.
struct Map {
    // The statement keeps the address of these settings, so they must be declared, and so
    // constructed, before it.
    zkUserSettings settings;
    zkAssign statement{&settings, zkFunction::kBarcode1D};
    std::unique_ptr<zkTreeMap> map;
    // The statement's arguments are read by position: left, top, width, height, then layout. The
    // map is made after all five are added, and the values become children of its root in the
    // order given, so rects() lines up with them index by index.
    Map(double l, double t, double w, double h, short layout, std::vector<double> const& values)
    {
        statement.addFloat(static_cast<float>(l));
        statement.addFloat(static_cast<float>(t));
        statement.addFloat(static_cast<float>(w));
        statement.addFloat(static_cast<float>(h));
        statement.addShort(layout);
        map = std::make_unique<zkTreeMap>(&statement);
        for (double v : values)
            map->getRoot().addChild(zkTreeMapItem(v));
    }
    std::vector<zkRect2D> rects() const
    {
        // Bounds are copied from the direct children of the root, in child order; grandchildren
        // are not visited.
        std::vector<zkRect2D> out;
        for (zkTreeMapItem const& item : map->getRoot().getChildren())
            out.push_back(item.getBounds());
        return out;
    }
};

// Makes items that have a value but no layout yet; the layout methods under test fill in their
// bounds in place.
zkTreeMap::Items itemsOf(std::vector<double> const& values)
{
    zkTreeMap::Items items;
    for (double v : values)
        items.emplace_back(v);
    return items;
}

void expectRect(zkRect2D const& r, double l, double t, double w, double h, std::string const& what)
{
    EXPECT_NEAR(r.getLeft(), l, 1e-9) << what;
    EXPECT_NEAR(r.getTop(), t, 1e-9) << what;
    EXPECT_NEAR(r.getWidth(), w, 1e-9) << what;
    EXPECT_NEAR(r.getHeight(), h, 1e-9) << what;
}

// The shared width and height are the smaller far edge minus the larger near edge. Both must be
// positive: without that test two negative differences would multiply to a positive area for
// rectangles that lie apart diagonally. Rectangles that merely touch give 0.
double overlap(zkRect2D const& a, zkRect2D const& b)
{
    double const w = std::min(a.getRight(), b.getRight()) - std::max(a.getLeft(), b.getLeft());
    double const h = std::min(a.getBottom(), b.getBottom()) - std::max(a.getTop(), b.getTop());
    return w > 0 && h > 0 ? w * h : 0.0;
}

TEST(TreeMap, EveryLayoutTilesItsRectangleInProportionToTheValues)
{
    // The sets cover a single item, equal values, one dominant value, a zero among others, and
    // values that are neither whole nor sorted. The order matters, as results are compared with
    // the value at the same index.
    std::vector<std::vector<double>> const valueSets = {
        {1, 2, 2, 3, 4, 6, 6}, {5}, {1, 1}, {10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {3, 0, 3, 2},
        {0.5, 7, 2.25, 9, 1, 4, 4, 12, 0.75}};
    for (short layout : {zkTreeMap::kLayoutSliced, zkTreeMap::kLayoutStriped,
                         zkTreeMap::kLayoutSquared}) {
        for (auto const& values : valueSets) {
            Map m(10, 20, 60, 40, layout, values);
            m.map->calculateLayout();
            std::vector<zkRect2D> const r = m.rects();
            double sum = 0;
            for (double v : values)
                sum += v;
            std::string const what = "layout " + std::to_string(layout) + ", " +
                                     std::to_string(values.size()) + " items";
            double covered = 0;
            for (std::size_t i = 0; i < r.size(); ++i) {
                // The rectangle is 60 by 40, so 2400 is shared out. In the first set the sum is
                // 24, so value 1 gets 100 and value 6 gets 600; the zero in {3, 0, 3, 2} must get
                // no area.
                EXPECT_NEAR(r[i].getArea(), 2400.0 * values[i] / sum, 1e-6) << what << " item " << i;
                EXPECT_GE(r[i].getLeft(), 10 - 1e-9) << what;
                EXPECT_GE(r[i].getTop(), 20 - 1e-9) << what;
                EXPECT_LE(r[i].getRight(), 70 + 1e-9) << what;
                EXPECT_LE(r[i].getBottom(), 60 + 1e-9) << what;
                for (std::size_t k = i + 1; k < r.size(); ++k)
                    EXPECT_LT(overlap(r[i], r[k]), 1e-6) << what << " items " << i << ", " << k;
                covered += r[i].getArea();
            }
            // Inside the rectangle, without overlaps and adding up to its full area, the items can
            // leave no gap.
            EXPECT_NEAR(covered, 2400.0, 1e-6) << what;
        }
    }
}

TEST(TreeMap, SlicesRunAcrossTheLongerSide)
{
    zkUserSettings settings;
    zkAssign statement(&settings, zkFunction::kBarcode1D);
    zkTreeMap map(&statement);
    zkTreeMap::Items items = itemsOf({1, 1, 2});
    // The last index is inclusive here: 0 to 2 places three items. The rectangle is wider than
    // high, so its width is cut: values 1, 1, 2 of 4 take 25, 25 and 50 of 100.
    map.calculateSlicedLayout(zkRect2D(0, 0, 100, 50), items, 0, 2);
    expectRect(items[0].getBounds(), 0, 0, 25, 50, "side by side 0");
    expectRect(items[1].getBounds(), 25, 0, 25, 50, "side by side 1");
    expectRect(items[2].getBounds(), 50, 0, 50, 50, "side by side 2");
    // The same items are laid out again, so the earlier bounds have to be overwritten. Now the
    // height is the longer side and is cut from top 20: 25, 25 and 50.
    map.calculateSlicedLayout(zkRect2D(10, 20, 50, 100), items, 0, 2);
    expectRect(items[0].getBounds(), 10, 20, 50, 25, "stacked 0");
    expectRect(items[1].getBounds(), 10, 45, 50, 25, "stacked 1");
    expectRect(items[2].getBounds(), 10, 70, 50, 50, "stacked 2");
    // A square is sliced side by side; one or two items are squared as they are sliced.
    map.calculateSlicedLayout(zkRect2D(0, 0, 10, 10), items, 0, 1);
    expectRect(items[1].getBounds(), 5, 0, 5, 10, "square");
    zkTreeMap::Items squared = itemsOf({1, 3});
    // Value 1 of 4 takes a quarter of the width, so the second item starts at 2.5.
    map.calculateSquaredLayout(zkRect2D(0, 0, 10, 10), squared, 0, 1);
    expectRect(squared[1].getBounds(), 2.5, 0, 7.5, 10, "two squared");

    zkTreeMap::Items row = itemsOf({2, 6});
    // In this method the second index is one past the last item. The values are taken as areas: 2
    // + 6 over width 4 gives a row 2 high, and widths 2 / 2 = 1 and 6 / 2 = 3. The row starts at
    // 0, 0, and neither the rectangle's position nor its height of 99 shows in the result.
    map.calculateHorizontalBoxLayout(zkRect2D(7, 7, 4, 99), row, 0, 2);
    expectRect(row[0].getBounds(), 0, 0, 1, 2, "box 0");
    expectRect(row[1].getBounds(), 1, 0, 3, 2, "box 1");
}

TEST(TreeMap, MeasuresAspectRatios)
{
    zkUserSettings settings;
    zkAssign statement(&settings, zkFunction::kBarcode1D);
    zkTreeMap map(&statement);
    zkTreeMap::Items items = itemsOf({1, 1});
    items[0].setBounds(zkRect2D(0, 0, 3, 3));
    items[1].setBounds(zkRect2D(0, 0, 0, 3));
    // The end index is exclusive here: 0 to 1 measures the 3 by 3 item alone, and 0 to 2 averages
    // its ratio 1 with the 0 of the item without width.
    EXPECT_DOUBLE_EQ(map.getAverageAspectRatio(items, 0, 1), 1.0);
    EXPECT_DOUBLE_EQ(map.getAverageAspectRatio(items, 0, 2), 0.5) << "a flat item still counts";
    // An empty range gives 0 instead of dividing by a count of zero.
    EXPECT_DOUBLE_EQ(map.getAverageAspectRatio(items, 0, 0), 0.0);
    // Swapping the two sides gives the same ratio of 2, so wide and tall shapes compare alike.
    EXPECT_DOUBLE_EQ(map.getNormAspectRatio(1, 2, 1, 1), 2.0);
    EXPECT_DOUBLE_EQ(map.getNormAspectRatio(2, 1, 1, 1), 2.0);
    zkTreeMap::Items one = itemsOf({4});
    EXPECT_EQ(map.calculateOneStripedLayout(zkRect2D(0, 0, 2, 2), one, 0, 0), 1);
    EXPECT_TRUE(zkTreeMap::compareTreeMapItemValues(zkTreeMapItem(1), zkTreeMapItem(2)));
    // Equal values compare false, as a strict ordering for the standard sort requires.
    EXPECT_FALSE(zkTreeMap::compareTreeMapItemValues(zkTreeMapItem(2), zkTreeMapItem(2)));
    // Both indices are inclusive, so 1 to 2 adds 2 + 3; a range whose end lies before its start
    // adds nothing.
    EXPECT_DOUBLE_EQ(map.getSumOfTreeValues(itemsOf({1, 2, 3}), 1, 2), 5.0);
    EXPECT_DOUBLE_EQ(map.getSumOfTreeValues(itemsOf({1, 2, 3}), 2, 1), 0.0);
}

TEST(TreeMap, PlacesNothingWithoutValuesOrRoomAndRefusesIndicesOutside)
{
    for (short layout : {zkTreeMap::kLayoutSliced, zkTreeMap::kLayoutStriped,
                         zkTreeMap::kLayoutSquared}) {
        Map empty(0, 0, 10, 10, layout, {});
        EXPECT_NO_THROW(empty.map->calculateLayout());
        // The values add up to 0, so there is no proportion to share the room by; the items must
        // keep empty bounds.
        Map zeros(0, 0, 10, 10, layout, {0, 0, 0});
        zeros.map->calculateLayout();
        for (zkRect2D const& r : zeros.rects())
            EXPECT_TRUE(r.isEmpty()) << layout;
    }
    zkUserSettings settings;
    zkAssign statement(&settings, zkFunction::kBarcode1D);
    zkTreeMap map(&statement);
    zkTreeMap::Items items = itemsOf({1, 2});
    // With an inclusive last index, 2 is already outside a list of two items.
    EXPECT_THROW(map.calculateSlicedLayout(zkRect2D(0, 0, 10, 10), items, 0, 2), std::out_of_range);
    EXPECT_THROW(map.calculateSquaredLayout(zkRect2D(0, 0, 10, 10), items, 0, 4), std::out_of_range);
}

TEST(TreeMap, IsAPlaceholderShapeWithATree)
{
    zkUserSettings settings;
    zkAssign statement(&settings, zkFunction::kBarcode1D);
    // The statement has no arguments, so what is read back here are the defaults.
    zkTreeMap defaults(&statement);
    EXPECT_EQ(defaults.getID(), zkGObject_OLD::kTreeMap);
    EXPECT_EQ(defaults.getLayoutType(), zkTreeMap::kLayoutSquared);
    EXPECT_FLOAT_EQ(defaults.getWidth(), 100);
    EXPECT_EQ(defaults.getBounds(), nullptr);
    EXPECT_FALSE(defaults.contains(50, 50));

    Map m(1, 2, 30, 40, zkTreeMap::kLayoutStriped, {1, 2});
    zkTreeMapItem child(5);
    child.addChild(zkTreeMapItem(7));
    child.setBounds(zkRect2D(1, 1, 1, 1));
    m.map->getRoot().addChild(child);
    // The copy must take the whole tree, down to the grandchild with value 7, not just the direct
    // children.
    zkTreeMap copy(m.map.get());
    EXPECT_EQ(copy.getLayoutType(), zkTreeMap::kLayoutStriped);
    EXPECT_FLOAT_EQ(copy.getHeight(), 40);
    ASSERT_EQ(copy.getRoot().getChildren().size(), 3u);
    EXPECT_EQ(copy.getRoot().getChildren()[2].getChildren()[0].getValue(), 7);

    // This is a copy by value, so resetting it leaves the map's own tree as it was for the
    // serialization below.
    zkTreeMapItem tree = m.map->getRoot();
    // Reset clears values and bounds at all levels but keeps the nodes themselves.
    tree.reset();
    ASSERT_EQ(tree.getChildren().size(), 3u);
    ASSERT_EQ(tree.getChildren()[2].getChildren().size(), 1u);
    EXPECT_EQ(tree.getChildren()[2].getValue(), 0);
    EXPECT_EQ(tree.getChildren()[2].getChildren()[0].getValue(), 0);
    EXPECT_TRUE(tree.getChildren()[2].getBounds().isEmpty());

    using zkGRAPH::zkSerialize;
    // The third argument limits the depth: 0 gives nothing at all, while -1 below goes down to the
    // grandchild.
    EXPECT_TRUE(m.map->serialize(zkSerialize::kTargetXML, zkSerialize::kAddVariablesOnly, 0, 0, "")
                    .isEmpty());
    std::string const all =
        m.map->serialize(zkSerialize::kTargetXML, zkSerialize::kAddVariablesOnly, -1, 0, "")
            .getStringSTL();
    for (char const* part : {"zkTreeMap", "mLayoutType", "zkTreeMapItem", "mValue", "mBounds"})
        EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
    // One item element per node: the root, its three children and the grandchild.
    std::size_t items = 0;
    // The closing quote in the search text keeps the map's own element, whose name is shorter, out
    // of the count; searching on from at + 1 avoids finding the same place again.
    for (std::size_t at = all.find("<class name=\"zkTreeMapItem\""); at != std::string::npos;
         at = all.find("<class name=\"zkTreeMapItem\"", at + 1))
        ++items;
    EXPECT_EQ(items, 5u) << all;
}

} // namespace
