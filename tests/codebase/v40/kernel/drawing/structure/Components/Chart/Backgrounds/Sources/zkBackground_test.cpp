/*
 * Gives ChartBackground statements to a zkBackgroundManager and checks the outlines, layers and
 * drawing order that follow for a chart with known plot bounds. A statement is assigned first,
 * then setUp builds the outline of a plane from the chart, and setUpLayer hands it to a layer
 * manager. Flat and deep charts take their outline from the plot rectangle and the depth, pies
 * from their ellipse, and polar, radar and spider charts from the axis and grid managers the chart
 * refers to.
 */
#include "zkBackground.h"

#include "../../Charts/Core/Sources/zkTestChart.h"
#include "zkAssign.h"
#include "zkAxisManager.h"
#include "zkDataConstants.h"
#include "zkBackgroundManager.h"
#include "zkChart.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGrid.h"
#include "zkGridManager.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

using Rect = std::array<float, 4>;

// Every test gets a new fixture, so statements and layers do not carry over between tests. The
// settings are declared before the managers because these are built with their address.
struct ChartBackgrounds : ::testing::Test {
    zkUserSettings settings;
    zkBackgroundManager manager{&settings};
    zkLayerManager layers{&settings};
    zkTestChart chart;

    ChartBackgrounds()
    {
        // Left, top, right, bottom: a square of 200 by 200 points. The circular charts below rely
        // on it being square.
        const float plot[4] = {100, 50, 300, 250};
        chart.setPlotBounds(plot);
    }

    // "ChartBackground" for a plane with a red fill and a black border of the given width.
    void give(short plane, float width) { giveTo(manager, plane, width); }
    // Arguments are read by position: plane, fill colour, a void, border width, border colour, a
    // void. The voids hold the places of settings that are left alone, so dropping the first would
    // move the width and the border colour.
    void giveTo(zkBackgroundManager& to, short plane, float width)
    {
        zkAssign a(&settings, zkFunction::kChartBackground);
        const float fill[3] = {255, 0, 0};
        const float border[3] = {0, 0, 0};
        a.addShort(plane);
        a.addFloatArray(3, fill);
        a.addVoid();
        a.addFloatArray(1, &width);
        a.addFloatArray(3, border);
        a.addVoid();
        to.assign(&a);
        // A failed ASSERT leaves only this helper. The calling test is marked as failed but runs
        // on.
        ASSERT_FALSE(to.isError());
    }

    // Needs a path with at least one point, since the smallest and largest elements are
    // dereferenced. Control points of curves count too; those of the quarter arcs of an ellipse do
    // not reach beyond its bounding box, so the result is still the box of the ellipse.
    static Rect boundsOf(const zkPath2D_OLD* path)
    {
        const std::vector<float> xs = path->getX();
        const std::vector<float> ys = path->getY();
        return {*std::min_element(xs.begin(), xs.end()), *std::min_element(ys.begin(), ys.end()),
                *std::max_element(xs.begin(), xs.end()), *std::max_element(ys.begin(), ys.end())};
    }
};

// Edges are numbered left, top, right, bottom, so a failure at edge 2 concerns the right side.
void expectRect(const Rect& actual, const Rect& expected)
{
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(actual[k], expected[k]) << "edge " << k;
}

TEST_F(ChartBackgrounds, TheBackWallOfAFlatChartIsThePlotRectangleInsideItsBorder)
{
    struct Case {
        float width;
        // Half the border width, except that a border of 1 needs no inset. Width 4 moves each side
        // in by 2 and gives 102, 52, 298, 248.
        float inset;
    };
    const Case cases[] = {{1, 0}, {2, 1}, {4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // New managers for each case, so that the layer count starts at 0 and no earlier border
        // width remains.
        zkBackgroundManager m(&settings);
        zkLayerManager lm(&settings);
        giveTo(m, static_cast<short>(zkChart::kXYPlaneIndex), c.width);
        m.setUp(&chart, zkChart::kXYPlaneIndex);
        m.setUpLayer(&lm, zkChart::kXYPlaneIndex);
        ASSERT_FALSE(m.isError());
        ASSERT_EQ(lm.getNumOfLayers(), 1);
        EXPECT_EQ(lm.getTypeID(0), zkLayer_OLD::kChartBackground);
        EXPECT_EQ(lm.getSubTypeID(0), zkChart::kXYPlaneIndex);
        const zkPath2D_OLD* path = m.getXYBackground()->getBackground();
        EXPECT_EQ(path->getNumOfPoints(), 4);
        const float i = c.inset;
        expectRect(boundsOf(path), {100 + i, 50 + i, 300 - i, 250 - i});
    }
}

TEST_F(ChartBackgrounds, AllPlanesTakeTheStatementButAFlatChartDrawsOnlyTheBackWall)
{
    // One statement for all planes reaches the back wall, the floor and the side wall, but not the
    // opposite floor, which stays inactive.
    give(static_cast<short>(zkChart::kAllPlaneIndices), 1);
    EXPECT_TRUE(manager.getXYBackground()->hasBackground());
    EXPECT_TRUE(manager.getXZBackground()->hasBackground());
    EXPECT_TRUE(manager.getYZBackground()->hasBackground());
    EXPECT_FALSE(manager.getOppositeXZBackground()->isActive());
    manager.setUp(&chart, zkChart::kXYPlaneIndex);
    // Adds a layer for the named plane only, although the floor and the side wall have a
    // background as well.
    manager.setUpLayer(&layers, zkChart::kXYPlaneIndex);
    EXPECT_EQ(layers.getNumOfLayers(), 1);
}

TEST_F(ChartBackgrounds, APlaneWithoutStatementAddsNoLayer)
{
    give(static_cast<short>(zkChart::kXZPlaneIndex), 1);
    manager.setUp(&chart, zkChart::kXYPlaneIndex);
    // Asks for all planes, but only one with a statement adds a layer. The floor gets its layer
    // even though setUp ran for the back wall alone.
    manager.setUpLayer(&layers, zkChart::kAllPlaneIndices);
    ASSERT_EQ(layers.getNumOfLayers(), 1);
    EXPECT_EQ(layers.getSubTypeID(0), zkChart::kXZPlaneIndex);
}

TEST_F(ChartBackgrounds, TheFloorAndTheSideWallFollowTheDepth)
{
    chart.setDepth(20, 10);
    give(static_cast<short>(zkChart::kAllPlaneIndices), 1);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (short p : {short(zkChart::kXYPlaneIndex), short(zkChart::kXZPlaneIndex),
                    short(zkChart::kYZPlaneIndex)})
        manager.setUp(&chart, p);
    ASSERT_FALSE(manager.isError());
    // The expected rectangles use the depths the chart reports, not the numbers passed to
    // setDepth, which need not be the same.
    const float xd = chart.getXDepth();
    const float yd = chart.getYDepth();
    // The floor joins the bottom edge of the plot to the same edge moved by the depth. The minima
    // and maxima make this hold for either sign: depths of 20 and -10 would give 80 to 300 across
    // and 240 to 250 down.
    expectRect(boundsOf(manager.getXZBackground()->getBackground()),
               {std::min(100.0f, 100 - xd), std::min(250.0f, 250 + yd),
                std::max(300.0f, 300 - xd), std::max(250.0f, 250 + yd)});
    // The side wall does the same with the left edge: depths of 20 and -10 would give 80 to 100
    // across and 40 to 250 down.
    expectRect(boundsOf(manager.getYZBackground()->getBackground()),
               {std::min(100.0f, 100 - xd), std::min(50.0f, 50 + yd), std::max(100.0f, 100 - xd),
                std::max(250.0f, 250 + yd)});
    // The side wall casts no shadow; the back wall and the floor keep theirs.
    EXPECT_FALSE(manager.getYZBackground()->getBackground()->hasShadow());
}

TEST_F(ChartBackgrounds, AnOppositeFloorDrawsTheFloorStatementsAfterTheChartsOtherLayers)
{
    chart.setDepth(20, -10);
    give(static_cast<short>(zkChart::kXZPlaneIndex), 1);
    // Layers are recorded under the current object. Index 1 stands for the chart here and index 2
    // for the component after it.
    layers.setCurrentObjectIndex(1);
    manager.setUp(&chart, zkChart::kOppositeXZPlaneIndex);
    // The floor's own background moves to the opposite plane and keeps its statement. The separate
    // opposite background gives up its plane, so the two do not both claim it.
    EXPECT_EQ(manager.getXZBackground()->getPlaneIndex(), zkChart::kOppositeXZPlaneIndex);
    EXPECT_EQ(manager.getOppositeXZBackground()->getPlaneIndex(), zkChart::kUndefinedPlaneIndex);
    manager.setUpLayer(&layers, zkChart::kOppositeXZPlaneIndex);
    ASSERT_EQ(layers.getNumOfLayers(), 1);
    // The chart's series layer follows, then the next component's layer.
    zkLayer_OLD series(zkLayer_OLD::kSeriesLines, 0, layers.getCurrentClipRect());
    zkLine2D_OLD line(&settings);
    series.addLine(line);
    layers.addLayer(series);
    layers.setCurrentObjectIndex(2);
    layers.addLayer(series);
    // Back to the chart, whose layers are to be reordered, before reorderLayers is called.
    layers.setCurrentObjectIndex(1);
    // The layers were added as 0 floor, 1 series, 2 next component. The floor moves behind the
    // chart's last layer, which gives 1, 0, 2.
    manager.reorderLayers(&layers);
    // Drawn after the chart's series layer and before the next component.
    EXPECT_EQ(layers.getDrawingIndices(), (std::vector<long>{1, 0, 2}));
}

TEST_F(ChartBackgrounds, CircularChartsWithoutTheirManagersHaveNoOutline)
{
    chart.setChartID(zkChart::kRadarChart);
    give(static_cast<short>(zkChart::kXYPlaneIndex), 1);
    // With no axis or grid manager to supply a centre and a shape, the path stays empty.
    manager.setUp(&chart, zkChart::kXYPlaneIndex);
    EXPECT_EQ(manager.getXYBackground()->getBackground()->getNumOfPoints(), 0);
}

TEST_F(ChartBackgrounds, APieIsOutlinedByItsEllipseInsideTheBorder)
{
    struct Case {
        float width;
        std::array<float, 4> pie; // centre x, centre y, width, height
        Rect expected;            // empty when there is no outline
    };
    // The box is the centre plus and minus half the size: 200 - 80 = 120 and 150 - 50 = 100. A
    // border of 4 takes 2 off each side. A border of 20 would take 10 off each side of a pie that
    // is only 8 wide on either side of its centre.
    const Case cases[] = {
        {1, {200, 150, 160, 100}, {120, 100, 280, 200}},
        {4, {200, 150, 160, 100}, {122, 102, 278, 198}},
        // A border as wide as the pie leaves nothing to fill.
        {20, {200, 150, 16, 100}, {}},
    };
    chart.setChartID(zkChart::kPieChart);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        zkBackgroundManager m(&settings);
        giveTo(m, static_cast<short>(zkChart::kXYPlaneIndex), c.width);
        // Has to be set before setUp, which takes the outline from this ellipse and not from the
        // plot rectangle.
        chart.pie = c.pie;
        m.setUp(&chart, zkChart::kXYPlaneIndex);
        ASSERT_FALSE(m.isError());
        const zkPath2D_OLD* path = m.getXYBackground()->getBackground();
        // An all-zero rectangle marks the case without an outline. It is handled first because
        // boundsOf cannot take an empty path.
        if (c.expected == Rect{}) {
            EXPECT_EQ(path->getNumOfPoints(), 0);
            continue;
        }
        // One start point and four quarter arcs of three points each.
        EXPECT_EQ(path->getNumOfPoints(), 13);
        expectRect(boundsOf(path), c.expected);
    }
}

TEST_F(ChartBackgrounds, APieWithoutItsEllipseHasNoOutline)
{
    chart.setChartID(zkChart::kPieChart);
    give(static_cast<short>(zkChart::kXYPlaneIndex), 1);
    // The ellipse has not been set here; that gives an empty outline, not an error.
    manager.setUp(&chart, zkChart::kXYPlaneIndex);
    EXPECT_FALSE(manager.isError());
    EXPECT_EQ(manager.getXYBackground()->getBackground()->getNumOfPoints(), 0);
}

// A grid manager that answers one shape for every plane.
struct ShapedGrids : zkGridManager {
    short shape;
    ShapedGrids(const zkUserSettings* settings, short s) : zkGridManager(settings), shape(s) {}
    // Ignores the plane. The chart holds this object as a plain zkGridManager, so the override
    // lets a case choose a shape without setting up any grid.
    short getGridShape(short) const override { return shape; }
};

TEST_F(ChartBackgrounds, CircularChartsFollowTheirGridShape)
{
    struct Case {
        short chartID;
        short shape;
        float arc; // degrees; below 360 a wedge
        long spokes;
        long points; // 0: no outline
        bool fromCentre;
    };
    // A rectangle has 4 points and a full oval 13, as for a pie. A polygon has one corner for each
    // spoke, and a wedge adds the centre: 3 + 1 = 4. The count of -1 means that the number is not
    // compared exactly, since it belongs to a partial arc.
    const Case cases[] = {
        {zkChart::kPolarChart, zkGrid::kRect, 360, 4, 4, false},
        {zkChart::kPolarChart, zkGrid::kOval, 360, 4, 13, false},
        {zkChart::kRadarChart, zkGrid::kPolygonal, 360, 5, 5, false},
        {zkChart::kSpiderChart, zkGrid::kPolygonal, 180, 3, 4, false},
        {zkChart::kPolarChart, zkGrid::kUndefined, 360, 4, 0, false},
        {zkChart::kPolarChart, zkGrid::kOval, 180, 3, -1, true},
    };
    const float* plot = chart.getPlotBounds();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chartID << " shape " << c.shape << " arc " << c.arc);
        zkBackgroundManager m(&settings);
        zkAssign a(&settings, zkFunction::kChartBackground);
        // The plane alone is enough to make the background active. No border width is given, and
        // the outline reaches the plot edges without an inset.
        a.addShort(static_cast<short>(zkChart::kXYPlaneIndex));
        m.assign(&a);
        zkAxisManager axes(&settings);
        // The spokes are created first, then scaled to the plot and the arc, and only then given
        // their lines, whose end points are compared below.
        axes.setUpPolarAxes(c.spokes);
        axes.setUpPolarScalings(plot, 0.0f, c.arc, 0.0f, {0.0}, {10.0},
                                {zkGRAPH::zkDataConstants::kNumber}, {0}, {0}, c.chartID);
        axes.setUpPolarAxisLines(0.0);
        ASSERT_FALSE(axes.isError());
        ShapedGrids grids(&settings, c.shape);
        chart.setChartID(c.chartID);
        // The chart keeps pointers to objects that live for one pass of the loop, so they are set
        // again in every pass before setUp uses them.
        chart.setReferences(nullptr, &axes, &grids, nullptr, nullptr, nullptr, nullptr, nullptr);
        m.setUp(&chart, zkChart::kXYPlaneIndex);
        ASSERT_FALSE(m.isError());
        const zkPath2D_OLD* path = m.getXYBackground()->getBackground();
        if (c.points >= 0) {
            EXPECT_EQ(path->getNumOfPoints(), c.points);
        }
        // Leaves out the undefined shape, as the checks below read the first point and the bounds.
        if (path->getNumOfPoints() == 0)
            continue;
        const std::vector<float> xs = path->getX();
        const std::vector<float> ys = path->getY();
        float centre[2];
        axes.getCenterPointDC(centre);
        if (c.shape == zkGrid::kPolygonal) {
            // The corners are the spokes' ends, closed through the centre for a wedge.
            for (long p = 0; p < c.spokes; ++p) {
                float end[2];
                axes.getAxisEndPointDC(p, end);
                EXPECT_FLOAT_EQ(xs[size_t(p)], end[0]) << "spoke " << p;
                EXPECT_FLOAT_EQ(ys[size_t(p)], end[1]) << "spoke " << p;
            }
            // A polygonal wedge ends with the centre, after its last corner, whereas an oval wedge
            // starts from it.
            if (axes.isWedge()) {
                EXPECT_FLOAT_EQ(xs.back(), centre[0]);
                EXPECT_FLOAT_EQ(ys.back(), centre[1]);
            }
        } else if (c.fromCentre) {
            EXPECT_FLOAT_EQ(xs[0], centre[0]);
            EXPECT_FLOAT_EQ(ys[0], centre[1]);
            EXPECT_GT(path->getNumOfPoints(), 4);
        } else {
            // The plot is square, so a full circle touches all four of its sides just as the
            // rectangle does.
            expectRect(boundsOf(path), {plot[0], plot[1], plot[2], plot[3]});
        }
        // Every outline stays inside the plot rectangle.
        const Rect b = boundsOf(path);
        EXPECT_GE(b[0], plot[0] - 1e-3f);
        EXPECT_GE(b[1], plot[1] - 1e-3f);
        EXPECT_LE(b[2], plot[2] + 1e-3f);
        EXPECT_LE(b[3], plot[3] + 1e-3f);
    }
    // The axes and grids of the last pass are gone by now while the chart lives on, so its
    // pointers to them are cleared.
    chart.setReferences(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(ChartBackgrounds, AWallWithThicknessIsABoxOfSixFaces)
{
    chart.setDepth(20, 10);
    give(static_cast<short>(zkChart::kXYPlaneIndex), 1);
    zkBackground* wall = manager.getXYBackground();
    // Thickness and depth both go in before setUp3DBackground, which builds the faces of the box.
    wall->setThickness(5);
    wall->setDepth(chart.getXDepth(), chart.getYDepth());
    ASSERT_TRUE(wall->hasThickness());
    // A wall that casts a shadow gets its front face once more, first.
    const bool shadow = wall->getBackground()->hasShadow();
    // The shadow flag is read before this call because the path no longer has a shadow afterwards,
    // whatever it had before.
    wall->setUp3DBackground(&chart);
    ASSERT_FALSE(wall->isError());
    // Four points a face: 24 for the six faces, or 28 with the additional front face.
    EXPECT_EQ(wall->getBackground()->getNumOfPoints(), (shadow ? 7 : 6) * 4);
    EXPECT_FALSE(wall->getBackground()->hasShadow());
}

TEST_F(ChartBackgrounds, AStatementForANonexistentPlaneIsIgnored)
{
    zkAssign a(&settings, zkFunction::kChartBackground);
    // No plane has the number 7, so the statement is dropped without an error and the back wall
    // stays inactive.
    a.addShort(7);
    manager.assign(&a);
    EXPECT_FALSE(manager.isError());
    EXPECT_FALSE(manager.getXYBackground()->isActive());
}

} // namespace
