/*
 * Chart statements are replayed against a grid manager, and the state they leave on its XY, XZ and
 * YZ grids is read back. A statement is a function index plus short arguments, of which the
 * leading ones name a plane or a pair of axes. The layer tests add a layer list and check the
 * drawing order after reordering, which depends on the grid location set beforehand and on the
 * list's current object. Each test gets a fresh fixture, so nothing carries over between them.
 */
#include "zkGridManager.h"

#include "zkAssign.h"
#include "zkChart.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGrid.h"
#include "zkGridFrame.h"
#include "zkGridLines.h"
#include "zkGridStripes.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkLocalization.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Grids : ::testing::Test {
    zkUserSettings settings;
    // Must stay declared after settings: members are built in declaration order, and the manager
    // is given the address of settings.
    zkGridManager manager{&settings};

    // The statement lives only for this call. Arguments are added in list order, so the plane or
    // axis indices have to come first.
    void send(long fnIndex, std::vector<short> arguments)
    {
        zkAssign statement(&settings, fnIndex);
        for (short a : arguments)
            statement.addShort(a);
        manager.assign(&statement);
    }

    // Always in XY, XZ, YZ order. The grids are dereferenced unchecked, so the manager must
    // already hold all three.
    std::vector<short> locations() const
    {
        return {manager.getXYGrid()->getGridLocation(), manager.getXZGrid()->getGridLocation(),
                manager.getYZGrid()->getGridLocation()};
    }
};

TEST_F(Grids, OneGridPerPlaneInPlaneOrder)
{
    ASSERT_EQ(manager.getNumOfGrids(), 3);
    EXPECT_EQ(manager.getXYGrid()->getPlaneIndex(), zkChart::kXYPlaneIndex);
    EXPECT_EQ(manager.getXZGrid()->getPlaneIndex(), zkChart::kXZPlaneIndex);
    EXPECT_EQ(manager.getYZGrid()->getPlaneIndex(), zkChart::kYZPlaneIndex);
    // Valid indices run from 0 to 2; one past either end gives null.
    EXPECT_EQ(manager.getGrid(3), nullptr);
    EXPECT_EQ(manager.getGrid(-1), nullptr);
    EXPECT_EQ(locations(), (std::vector<short>{zkGrid::kBack, zkGrid::kBack, zkGrid::kBack}));
}

TEST_F(Grids, TheLocationReachesThePlanesItNames)
{
    send(zkFunction::kGridLocation, {static_cast<short>(zkChart::kXZPlaneIndex), zkGrid::kFront});
    EXPECT_EQ(locations(), (std::vector<short>{zkGrid::kBack, zkGrid::kFront, zkGrid::kBack}));
    send(zkFunction::kGridLocation, {static_cast<short>(zkChart::kAllPlaneIndices), zkGrid::kNone});
    EXPECT_EQ(locations(), (std::vector<short>{zkGrid::kNone, zkGrid::kNone, zkGrid::kNone}));
    // Without a location argument a grid lies behind the series.
    send(zkFunction::kGridLocation, {static_cast<short>(zkChart::kXYPlaneIndex)});
    // XY was at kNone just before, so kBack here shows a real reset, while the planes not named
    // keep kNone.
    EXPECT_EQ(locations(), (std::vector<short>{zkGrid::kBack, zkGrid::kNone, zkGrid::kNone}));
    EXPECT_FALSE(manager.isError());
}

TEST_F(Grids, LineStatementsNeedTwoDifferentAxes)
{
    const short x = static_cast<short>(zkChart::kXAxisIndex);
    // X paired with itself spans no plane, so no grid direction matches and the statement is
    // refused.
    send(zkFunction::kMajorGridLineColors, {x, x});
    ASSERT_TRUE(manager.isError());
    EXPECT_EQ(manager.getError()->getErrorCode(), zkError::kInvalidAxisIndex);
    EXPECT_EQ(manager.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13"),
              L"1300: Invalid axis index.\n");
}

// A line statement styles the lines of every grid direction its two axes name, creating
// minor lines on first use.
TEST_F(Grids, LineStatementsReachTheDirectionsTheirAxesName)
{
    const short all = static_cast<short>(zkChart::kAllAxisIndices);
    const short y = static_cast<short>(zkChart::kYAxisIndex);
    // No width follows the two axes, yet the lines are still created. The XZ plane has no Y axis
    // and so gets none.
    send(zkFunction::kMinorGridLineWidths, {y, all});
    ASSERT_FALSE(manager.isError());
    // Y along X (XY direction 2) and Y along Z (YZ direction 1).
    EXPECT_EQ(manager.getXYGrid()->getMinorGridLines(zkGrid::kDirection1), nullptr);
    EXPECT_NE(manager.getXYGrid()->getMinorGridLines(zkGrid::kDirection2), nullptr);
    EXPECT_EQ(manager.getXZGrid()->getMinorGridLines(zkGrid::kDirection1), nullptr);
    EXPECT_EQ(manager.getXZGrid()->getMinorGridLines(zkGrid::kDirection2), nullptr);
    EXPECT_NE(manager.getYZGrid()->getMinorGridLines(zkGrid::kDirection1), nullptr);
    EXPECT_EQ(manager.getYZGrid()->getMinorGridLines(zkGrid::kDirection2), nullptr);
    // Naming all axes twice is accepted, unlike the same single axis twice.
    send(zkFunction::kMajorGridLineColors, {all, all});
    EXPECT_FALSE(manager.isError());
}

// Stripe statements reach the directions their axes name, a frame statement the planes it
// names; each makes its item on first use.
TEST_F(Grids, StripeAndFrameStatementsMakeTheirItems)
{
    const short all = static_cast<short>(zkChart::kAllAxisIndices);
    // The 5 after the two axes is the pattern list, read back below from YZ direction 1.
    send(zkFunction::kMinorGridStripePatterns, {static_cast<short>(zkChart::kYAxisIndex), all, 5});
    // X and Z meet only in the XZ plane, so XY must stay without major stripes.
    send(zkFunction::kMajorGridStripeColors, {static_cast<short>(zkChart::kXAxisIndex),
                                              static_cast<short>(zkChart::kZAxisIndex)});
    send(zkFunction::kGridFrame, {static_cast<short>(zkChart::kXZPlaneIndex)});
    ASSERT_FALSE(manager.isError());
    const zkGrid* xy = manager.getXYGrid();
    const zkGrid* xz = manager.getXZGrid();
    const zkGrid* yz = manager.getYZGrid();
    EXPECT_NE(xy->getMinorGridStripes(zkGrid::kDirection2), nullptr);
    EXPECT_NE(yz->getMinorGridStripes(zkGrid::kDirection1), nullptr);
    EXPECT_EQ(xy->getMinorGridStripes(zkGrid::kDirection1), nullptr);
    EXPECT_EQ(xy->getMajorGridStripes(zkGrid::kDirection1), nullptr);
    EXPECT_NE(xz->getMajorGridStripes(zkGrid::kDirection1), nullptr);
    EXPECT_EQ(xy->getGridFrame(), nullptr);
    EXPECT_NE(xz->getGridFrame(), nullptr);
    EXPECT_EQ(yz->getGridFrame(), nullptr);
    EXPECT_EQ(yz->getMinorGridStripes(zkGrid::kDirection1)->getFillPatterns(),
              (std::vector<short>{5}));
}

TEST_F(Grids, TheShapeIsAskedForOnePlane)
{
    manager.setGridShape(static_cast<short>(zkChart::kAllPlaneIndices), zkGrid::kPolygonal);
    // Setting accepts all planes at once, but a query for all of them gives kUndefined even when
    // the three shapes agree.
    EXPECT_EQ(manager.getGridShape(static_cast<short>(zkChart::kAllPlaneIndices)),
              zkGrid::kUndefined);
    EXPECT_EQ(manager.getGridShape(static_cast<short>(zkChart::kYZPlaneIndex)),
              zkGrid::kPolygonal);
    manager.setGridShape(static_cast<short>(zkChart::kXYPlaneIndex), zkGrid::kOval);
    EXPECT_EQ(manager.getGridShape(static_cast<short>(zkChart::kXYPlaneIndex)), zkGrid::kOval);
    EXPECT_EQ(manager.getGridShape(static_cast<short>(zkChart::kXZPlaneIndex)),
              zkGrid::kPolygonal);
}

TEST_F(Grids, ACopyHoldsNoGridUntilItsDefaults)
{
    manager.setGridShape(static_cast<short>(zkChart::kAllPlaneIndices), zkGrid::kRect);
    zkGridManager copy(&manager);
    // The source holds three grids, but the copy starts empty and answers shape queries with
    // kUndefined until setDefaults creates its own.
    EXPECT_EQ(copy.getNumOfGrids(), 0);
    EXPECT_EQ(copy.getGridShape(static_cast<short>(zkChart::kXYPlaneIndex)), zkGrid::kUndefined);
    EXPECT_FALSE(copy.setDefaults());
    EXPECT_EQ(copy.getNumOfGrids(), 3);
}

// Layers of one chart (object 1): the XY grid, two series layers, the series labels, then the
// next component (object 2).
struct GridLayers : Grids {
    zkLayerManager layers{&settings};
    zkLine2D_OLD line{&settings};

    // Makes the given object current and leaves it so. All layers share one line and differ only
    // in object, type and subtype.
    void add(long object, long type, long subType)
    {
        layers.setCurrentObjectIndex(object);
        zkLayer_OLD layer(type, subType, layers.getCurrentClipRect());
        layer.addLine(line);
        layers.addLayer(layer);
    }

    // Layer indices follow the order of these calls: 0 is the grid, 1 and 2 the series, 3 the
    // labels, 4 the layer of object 2.
    GridLayers()
    {
        add(1, zkLayer_OLD::kGrid, zkChart::kXYPlaneIndex);
        add(1, zkLayer_OLD::kSeriesLines, 0);
        add(1, zkLayer_OLD::kSeriesLines, 1);
        add(1, zkLayer_OLD::kSeriesLabels, 0);
        add(2, zkLayer_OLD::kAdditions, 0);
        // The last add left object 2 current; reordering is meant to act on object 1.
        layers.setCurrentObjectIndex(1);
    }
};

TEST_F(GridLayers, AGridBehindTheSeriesStaysFirst)
{
    manager.reorderLayers(&layers);
    EXPECT_EQ(layers.getDrawingIndices(), (std::vector<long>{0, 1, 2, 3, 4}));
}

TEST_F(GridLayers, AFrontGridIsDrawnOverTheSeriesAndBelowTheirLabels)
{
    send(zkFunction::kGridLocation, {static_cast<short>(zkChart::kXYPlaneIndex), zkGrid::kFront});
    manager.reorderLayers(&layers);
    // Entries are layer indices in drawing order: grid 0 moves past series 1 and 2 but stops
    // before labels 3.
    EXPECT_EQ(layers.getDrawingIndices(), (std::vector<long>{1, 2, 0, 3, 4}));
}

TEST_F(GridLayers, AFrontGridOfTheLastObjectIsDrawnLast)
{
    send(zkFunction::kGridLocation, {static_cast<short>(zkChart::kXYPlaneIndex), zkGrid::kFront});
    layers.setCurrentObjectIndex(2);
    add(2, zkLayer_OLD::kGrid, zkChart::kXYPlaneIndex);
    add(2, zkLayer_OLD::kSeriesLines, 0);
    manager.reorderLayers(&layers);
    // Grid 5 moves behind series 6, with no labels after it to stop at. Grid 0 stays first
    // although its plane is also set to the front, because object 1 is not current.
    EXPECT_EQ(layers.getDrawingIndices(), (std::vector<long>{0, 1, 2, 3, 4, 6, 5}));
}

} // namespace
