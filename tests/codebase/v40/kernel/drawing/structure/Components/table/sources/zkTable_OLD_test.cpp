/*
 * Checks the geometry of zkTable_OLD, which holds four corners and derives its bounds from them.
 * The bounds are a cached measurement: setting a rectangle leaves them stale until a query such as
 * getBounds or getWidth measures again. The tests cover moving, scaling and copying, and pin down
 * which queries refresh the cache.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkAssign.h"
#include "zkFunction.h"
#include "zkGObject_OLD.h"
#include "zkLayerManager.h"
#include "zkTable_OLD.h"
#include "zkUserSettings.h"

namespace {

// Compares the edges in the order left, top, right, bottom. getBounds measures first, so a
// rectangle set just before is taken into account.
void expectBounds(zkTable_OLD& table, std::vector<float> expected)
{
    const float* b = table.getBounds();
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(b[i], expected[static_cast<size_t>(i)]) << "edge " << i;
}

TEST(Table, IsAnEmptyPlaceholderOfItsView)
{
    zkUserSettings settings;
    zkTable_OLD table(&settings);
    EXPECT_EQ(table.getID(), zkGObject_OLD::kTable);
    EXPECT_FALSE(table.isError());
    EXPECT_FALSE(table.getSpecs(nullptr));
    // Without a rectangle its four corners lie at the origin.
    expectBounds(table, {0, 0, 0, 0});

    table.setIndex(7);
    zkLayerManager layers(&settings);
    // Setting up the layers passes on the table's index but adds no layer.
    table.setUpLayers(&layers);
    EXPECT_EQ(layers.getCurrentObjectIndex(), 7);
    EXPECT_EQ(layers.getNumOfLayers(), 0);

    zkAssign open(&settings, zkFunction::kOpenTable);
    table.setRect(10, 20, 100, 50);
    // Assigning the opening statement leaves the rectangle alone: right is 10 + 100 and bottom 20
    // + 50.
    table.assign(&open);
    expectBounds(table, {10, 20, 110, 70});
}

TEST(Table, MovesAndScalesFromItsSmallestCoordinates)
{
    zkUserSettings settings;
    zkTable_OLD table(&settings);
    // The corners start at the bottom edge, so the bounds must come from the smallest and largest
    // coordinates, not from the first corner.
    table.setRect(std::vector<float>{40, 140, 140, 40}, std::vector<float>{110, 110, 60, 60});
    expectBounds(table, {40, 60, 140, 110});
    // Moving keeps the size and resizing keeps the smallest corner: x goes from 40..140 to 0..100,
    // then to 0..50.
    table.setLeft(0);
    table.setTop(5);
    table.setWidth(50);
    table.setHeight(10);
    expectBounds(table, {0, 5, 50, 15});
    // The right and bottom edges belong to the table.
    EXPECT_TRUE(table.contains(50, 15));
    EXPECT_FALSE(table.contains(0, 4.5f, 10, 5));

    // A table without width cannot be scaled to one.
    table.setRect(10, 20, 0, 50);
    table.setWidth(30);
    EXPECT_EQ(table.getWidth(), 0.0f);
}

// The point test reads the bounds as last measured; every other query measures them first.
// However a table was built, it holds no point before its first measurement.
TEST(Table, ThePointTestAnswersForTheBoundsAsLastMeasured)
{
    zkUserSettings settings;
    zkAssign statement(&settings, zkFunction::kOpenTable);
    zkTable_OLD fromSettings(&settings);
    zkTable_OLD fromStatement(&statement);
    zkTable_OLD copy(&fromSettings);
    // Each table has its own cached bounds, so the whole sequence is run on all three.
    for (zkTable_OLD* table : {&fromSettings, &fromStatement, &copy}) {
        EXPECT_FALSE(table->contains(0.0f, 0.0f));
        // This query measures the bounds, which is what changes the next answer for the origin.
        EXPECT_EQ(table->getWidth(), 0.0f);
        EXPECT_TRUE(table->contains(0.0f, 0.0f)) << "four corners at the origin";

        table->setRect(10, 20, 100, 50);
        EXPECT_TRUE(table->contains(0.0f, 0.0f)) << "still the bounds before setRect";
        EXPECT_FALSE(table->contains(60.0f, 45.0f));
        EXPECT_TRUE(table->contains(10, 20, 100, 50)) << "this test measures first";
        float const inside[4] = {20, 30, 100, 60};
        EXPECT_TRUE(table->contains(inside));
        EXPECT_TRUE(table->contains(60.0f, 45.0f));
        EXPECT_FALSE(table->contains(0.0f, 0.0f));
        float centre[2];
        table->getBoundsCenter(centre);
        EXPECT_FLOAT_EQ(centre[0], 60);
        EXPECT_FLOAT_EQ(centre[1], 45);
    }
}

TEST(Table, ResizesFromItsSmallestCornerAndKeepsAFlatSide)
{
    zkUserSettings settings;
    zkTable_OLD table(&settings);
    table.setRect(10, 20, 100, 50);
    table.setWidth(200);
    expectBounds(table, {10, 20, 210, 70});
    table.setLeft(0);
    expectBounds(table, {0, 20, 200, 70});
    table.setRect(std::vector<float>{0, 10, 10, 0}, std::vector<float>{5, 5, 5, 5});
    // All four corners have y = 5, so there is no height to scale and the bottom stays at 5.
    table.setHeight(40);
    expectBounds(table, {0, 5, 10, 5});
}

TEST(Table, ACopyTakesOnlyTheSettings)
{
    zkUserSettings settings;
    zkTable_OLD table(&settings);
    table.setRect(10, 20, 100, 50);
    table.setIndex(3);
    zkTable_OLD copy(&table);
    EXPECT_EQ(copy.getUserSettings(), &settings);
    expectBounds(copy, {0, 0, 0, 0});
    // set leaves the rectangle behind too, just as the copy constructor does.
    copy.set(&table);
    expectBounds(copy, {0, 0, 0, 0});
}

} // namespace
