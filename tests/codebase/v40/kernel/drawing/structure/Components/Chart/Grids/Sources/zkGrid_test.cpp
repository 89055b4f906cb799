/*
 * Tests chart grids in two ways, through whole chart scripts and on zkGrid objects driven by hand.
 * A script test builds a ChartScript, whose constructor runs the script to its end, then looks up
 * the grid's layer by type and replays it on a recording device. The recorded lines, fills and
 * paints are compared with the tick positions that the chart's own axis manager reports, so few
 * coordinates are written down here. The later tests hand zkAssign statements or a zkGridTestAxes
 * directly to a zkGrid and check which line items exist and whether a layer results.
 */
#include "zkGrid.h"

#include "../../../../../../devices/base/zkRecordingDevice_OLD.h"
#include "zkAssign.h"
#include "zkAxisManager.h"
#include "zkAxisScaling.h"
#include "zkBasicPaint.h"
#include "zkChart.h"
#include "zkDrawingOLD.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGridLines.h"
#include "zkGridManager.h"
#include "zkGridTestAxes.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLocalization.h"
#include "zkPath2D_OLD.h"
#include "zkUserSettings.h"
#include "zkStroke_OLD.h"
#include "zkView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A bar chart run from its script through the scene.
struct ChartScript {
    // Declared before the drawing, which is constructed with its address; destruction runs in
    // reverse, so the settings also outlive the drawing.
    zkUserSettings settings;
    zkDrawingOLD drawing{&settings};

    // The statements go in after the data and before the chart type, and each has to bring its own
    // line break. A failing script shows only in drawing.isError(), so a test checks that before
    // it looks at layers or axes.
    explicit ChartScript(const std::wstring& statements, const std::wstring& data = L"12 56 34",
                         const std::wstring& kind = L"BarChart()\n")
    {
        drawing.run(L"OpenDrawing(400;300)\nOpenChart(0;0;400;300)\nChartData(" + data +
                    L")\nChartBackground(1;255 255 0)\n" + statements + kind +
                    L"CloseChart()\nCloseDrawing()");
    }

    std::wstring error() const
    {
        return drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");
    }
    const zkLayerManager* layers() const { return drawing.getLayerManager(); }
    // Null when the first object of the view is not a chart.
    zkChart* chart() const { return dynamic_cast<zkChart*>(drawing.getView()->getObject(0)); }

    // Returns the first match in the order of layer numbers, or -1 for none. A negative subType
    // accepts every sub type; for grid layers the sub type is the plane.
    long find(long type, long subType = -1) const
    {
        for (long i = 0; i < layers()->getNumOfLayers(); ++i)
            if (layers()->getTypeID(i) == type && (subType < 0 || layers()->getSubTypeID(i) == subType))
                return i;
        return -1;
    }

    // Replays the layer on a fresh device and keeps the calls in their drawing order, which the
    // tests on stripes under lines and on the frame rely on. A null name keeps every call. The
    // manager hands out const layers, so the const is cast away for draw().
    std::vector<zkRecordingDevice_OLD::Call> calls(long layer, const char* name = nullptr) const
    {
        zkRecordingDevice_OLD device;
        const_cast<zkLayer_OLD*>(layers()->getLayer(layer))->draw(&device);
        std::vector<zkRecordingDevice_OLD::Call> out;
        for (const auto& call : device.calls)
            if (name == nullptr || call.name == name)
                out.push_back(call);
        return out;
    }
    std::vector<zkRecordingDevice_OLD::Call> draw(long layer) const
    {
        return calls(layer, "drawLine2D");
    }

    // Collects the device y of each major tick on axis 1, the value axis of the bar chart, in tick
    // order. Without an axis manager the list is empty.
    std::vector<float> valueTicks() const
    {
        const zkAxisManager* axes = chart()->getAxisManager();
        std::vector<float> ticks;
        for (long i = 0; axes != nullptr && i < axes->getNumOfMajorTickMarks(1); ++i) {
            float t[2];
            axes->getMajorTickMarkDC(1, i, t);
            ticks.push_back(t[1]);
        }
        return ticks;
    }
};

// The Y axis of a bar chart carries the values: the XY grid draws a line across the plot at
// each of its major ticks, behind the bars and over the back wall.
TEST(GridScript, ABarChartDrawsItsMajorGridLinesAtTheValueTicks)
{
    ChartScript script(L"");
    ASSERT_FALSE(script.drawing.isError()) << script.error();
    const long grid = script.find(zkLayer_OLD::kGrid, zkChart::kXYPlaneIndex);
    ASSERT_GE(grid, 0);
    EXPECT_LT(script.find(zkLayer_OLD::kChartBackground), grid);
    EXPECT_LT(grid, script.find(zkLayer_OLD::kAxis));
    EXPECT_LT(grid, script.find(zkLayer_OLD::kSeriesBars));
    // A layer's number and its turn in the drawing order are separate things, so both are checked.
    // drawnAt() turns a number into its position in the drawing order.
    const std::vector<long>& order = script.layers()->getDrawingIndices();
    const auto drawnAt = [&order](long layer) {
        return std::find(order.begin(), order.end(), layer) - order.begin();
    };
    EXPECT_LT(drawnAt(script.find(zkLayer_OLD::kChartBackground)), drawnAt(grid));
    EXPECT_LT(drawnAt(grid), drawnAt(script.find(zkLayer_OLD::kSeriesBars)));

    const zkAxisManager* axes = script.chart()->getAxisManager();
    ASSERT_NE(axes, nullptr);
    float xStart[2];
    float xEnd[2];
    axes->getAxisStartPointDC(0, xStart);
    axes->getAxisEndPointDC(0, xEnd);
    std::vector<float> ticks;
    for (long i = 0; i < axes->getNumOfMajorTickMarks(1); ++i) {
        float t[2];
        axes->getMajorTickMarkDC(1, i, t);
        ticks.push_back(t[1]);
    }
    ASSERT_GE(ticks.size(), 2u);

    std::vector<float> horizontal;
    for (const auto& line : script.draw(grid)) {
        // Lines whose ends differ in y belong to the other direction and are placed by the X axis,
        // so they are left out.
        if (std::fabs(line.y - line.y2) > 0.001f)
            continue;
        horizontal.push_back(line.y);
        // The smaller and the larger x are compared because a line may be recorded from either
        // end.
        EXPECT_NEAR(std::min(line.x, line.x2), xStart[0], 0.01);
        EXPECT_NEAR(std::max(line.x, line.x2), xEnd[0], 0.01);
        const auto* paint = dynamic_cast<const zkBasicPaint*>(line.paint);
        ASSERT_NE(paint, nullptr);
        EXPECT_EQ(paint->getRed(), 136);
    }
    // Keeps the horizontal lines within 0.01 of a tick, in the order they were drawn. The
    // comparison with the ticks afterwards is exact, so it checks the number, the order and the
    // precise position of the major lines together.
    std::vector<float> majors;
    const bool hasMinor = axes->getScaling(1)->hasMinorScaling();
    for (float y : horizontal)
        if (std::any_of(ticks.begin(), ticks.end(), [y](float t) { return std::fabs(t - y) < 0.01f; }))
            majors.push_back(y);
    EXPECT_EQ(majors, ticks);
    // Horizontal lines beyond the number of major ticks can only be minor ones, so a surplus has
    // to go together with minor scaling on the value axis.
    EXPECT_EQ(horizontal.size() > ticks.size(), hasMinor) << "minor lines come with minor ticks";
}

// The axes name the direction (along X) and the distribution (by Y): the horizontal lines
// of the XY plane; the vertical lines keep their defaults.
TEST(GridScript, StatementsStyleTheLinesTheyName)
{
    ChartScript script(L"MajorGridLineColors(1;2;255 0 0;0 0 255)\nMajorGridLineWidths(1;2;3)\n");
    ASSERT_FALSE(script.drawing.isError()) << script.error();
    const long grid = script.find(zkLayer_OLD::kGrid);
    ASSERT_GE(grid, 0);
    std::vector<short> reds;
    long vertical = 0;
    for (const auto& line : script.draw(grid)) {
        const auto* paint = dynamic_cast<const zkBasicPaint*>(line.paint);
        ASSERT_NE(paint, nullptr);
        if (paint->getRed() == 221)
            continue; // a minor line
        // Equal x at both ends marks a vertical line, which the two statements do not address: it
        // must still have the default colour and a width of 1.
        if (std::fabs(line.x - line.x2) < 0.001f) {
            ++vertical;
            EXPECT_EQ(paint->getRed(), 136);
            EXPECT_FLOAT_EQ(line.stroke->getLineWidth(), 1.0f);
            continue;
        }
        reds.push_back(paint->getRed());
        EXPECT_FLOAT_EQ(line.stroke->getLineWidth(), 3.0f);
    }
    // Without a single vertical line the checks on the defaults above would never have run.
    EXPECT_GT(vertical, 0);
    ASSERT_GE(reds.size(), 2u);
    for (size_t i = 0; i < reds.size(); ++i)
        EXPECT_EQ(reds[i], i % 2 == 0 ? 255 : 0) << i;
}

// Stripes fill the bands between the value ticks in turn, under the grid lines.
TEST(GridScript, StripesAlternateBetweenTheValueTicksUnderTheLines)
{
    ChartScript script(L"MajorGridStripeColors(1;2;255 0 0;0 0 255)\n");
    ASSERT_FALSE(script.drawing.isError()) << script.error();
    const long grid = script.find(zkLayer_OLD::kGrid);
    ASSERT_GE(grid, 0);
    const std::vector<float> ticks = script.valueTicks();
    ASSERT_GE(ticks.size(), 2u);
    std::vector<zkRecordingDevice_OLD::Call> fills;
    // Stays true from the first line onwards, so a fill recorded after any line fails, not just
    // one directly after it.
    bool lineSeen = false;
    for (const auto& call : script.calls(grid)) {
        if (call.name == "drawLine2D")
            lineSeen = true;
        if (call.name != "fillPath2D")
            continue;
        EXPECT_FALSE(lineSeen) << "a stripe over a line";
        fills.push_back(call);
    }
    // A stripe needs a tick on both sides: 4 ticks bound 3 bands.
    ASSERT_EQ(fills.size(), ticks.size() - 1);
    for (size_t k = 0; k < fills.size(); ++k) {
        SCOPED_TRACE(k);
        const auto* paint = dynamic_cast<const zkBasicPaint*>(fills[k].paint);
        ASSERT_NE(paint, nullptr);
        EXPECT_EQ(paint->getRed(), k % 2 == 0 ? 255 : 0);
        const auto [low, high] = std::minmax_element(fills[k].ys.begin(), fills[k].ys.end());
        // Stripe k lies between ticks k and k + 1. Taking the larger and the smaller of the two
        // keeps the check independent of whether y falls or rises along the axis.
        EXPECT_NEAR(*high, std::max(ticks[k], ticks[k + 1]), 0.01);
        EXPECT_NEAR(*low, std::min(ticks[k], ticks[k + 1]), 0.01);
    }
}

// Around a centre the first direction fills the sectors between neighbouring spokes and the
// second the rings between the ticks of the radial scale: curved on the oval grid of a polar
// chart, straight on a radar chart's polygonal grid. Red and blue alternate from spoke 0 and
// from the centre outwards, and every stripe lies under the lines.
TEST(GridScript, PolarAndRadarChartsStripeSectorsAndRings)
{
    struct Case {
        const char* name;
        std::wstring data, kind;
        // sectors selects the axis pair of the stripe statement and how many fills are expected;
        // curved tells whether the outlines must contain cubic segments.
        bool sectors, curved;
    } const cases[] = {
        {"polar sectors", L"2 3 -1 -2;1 -2 -3 2", L"PolarChart()\nPolarChartOptions(;;;;6)\n", true, true},
        {"polar rings", L"2 3 -1 -2;1 -2 -3 2", L"PolarChart()\nPolarChartOptions(;;;;6)\n", false, true},
        {"radar sectors", L"3 5 2 4 6", L"RadarChart()\nRadarChartOptions(;2)\n", true, false},
        {"radar rings", L"3 5 2 4 6", L"RadarChart()\nRadarChartOptions(;2)\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of the two axes decides what is striped: 1;2 addresses the sectors and 2;1 the
        // rings.
        const std::wstring stripes = c.sectors ? L"MajorGridStripeColors(1;2;255 0 0;0 0 255)\n"
                                               : L"MajorGridStripeColors(2;1;255 0 0;0 0 255)\n";
        ChartScript script(stripes + L"MajorGridLineColors(0;0;0 255 0)\n", c.data, c.kind);
        ASSERT_FALSE(script.drawing.isError()) << script.error();
        const long grid = script.find(zkLayer_OLD::kGrid);
        ASSERT_GE(grid, 0);
        const zkAxisManager* axes = script.chart()->getAxisManager();
        // Sectors close around the centre, so there are as many as spokes, while rings lie between
        // ticks and are one fewer: 6 spokes give 6 sectors, 4 ticks give 3 rings.
        const long expected = c.sectors ? axes->getNumOfAxes() : axes->getNumOfMajorTickMarks(0) - 1;
        // With a single stripe the alternation of the colours could not be seen.
        ASSERT_GE(expected, 2);
        float centre[2];
        axes->getCenterPointDC(centre);
        std::vector<zkRecordingDevice_OLD::Call> fills;
        bool lineSeen = false;
        for (const auto& call : script.calls(grid)) {
            // Grid lines may be recorded as paths or as single lines, so either call counts as a
            // line already drawn.
            lineSeen = lineSeen || call.name == "drawPath2D" || call.name == "drawLine2D";
            if (call.name != "fillPath2D")
                continue;
            EXPECT_FALSE(lineSeen) << "a stripe over a line";
            fills.push_back(call);
        }
        ASSERT_EQ(static_cast<long>(fills.size()), expected);
        float previous = 0.0f;
        for (size_t k = 0; k < fills.size(); ++k) {
            SCOPED_TRACE(k);
            const auto* paint = dynamic_cast<const zkBasicPaint*>(fills[k].paint);
            ASSERT_NE(paint, nullptr);
            EXPECT_EQ(paint->getRed(), k % 2 == 0 ? 255 : 0);
            const auto& verbs = fills[k].verbs;
            // Checks both ways: a curved stripe needs at least one cubic segment, and a straight
            // one must have none.
            EXPECT_EQ(c.curved, std::find(verbs.begin(), verbs.end(), zkPath2D_OLD::kVerbCubicTo) != verbs.end());
            const auto [left, right] = std::minmax_element(fills[k].xs.begin(), fills[k].xs.end());
            const auto [top, bottom] = std::minmax_element(fills[k].ys.begin(), fills[k].ys.end());
            // A sector's bounding box has to contain the centre within 0.01, whichever way the
            // sector points. Rings get the stricter checks on nesting and centring below.
            if (c.sectors) {
                // Each sector reaches from the centre to its two spokes' ends.
                EXPECT_LE(*left, centre[0] + 0.01f);
                EXPECT_GE(*right, centre[0] - 0.01f);
                EXPECT_LE(*top, centre[1] + 0.01f);
                EXPECT_GE(*bottom, centre[1] - 0.01f);
                continue;
            }
            // Rings lie around the centre, each reaching further out than the one inside it.
            const float reach = std::max(centre[0] - *left, *right - centre[0]);
            // The comparison is strict and starts from 0, so the innermost ring must have an
            // extent and two rings of equal size fail. The larger of the two horizontal distances
            // is used because a polygon need not reach equally far to both sides.
            EXPECT_GT(reach, previous);
            previous = reach;
            // A ring is centred when its edges add up to twice the centre: from 150 to 250 around
            // 200 the sum is 400. Polygons are left out, since one with an odd number of corners
            // is not symmetric in both directions.
            if (c.curved) {
                EXPECT_NEAR(*left + *right, 2 * centre[0], 0.05);
                EXPECT_NEAR(*top + *bottom, 2 * centre[1], 0.05);
            }
        }
    }
}

// The frame runs through the first and last ticks of both axes and is drawn last.
TEST(GridScript, TheFrameOutlinesTheTickRangesOverTheOtherItems)
{
    ChartScript script(L"GridFrame(1;2;255 0 0)\n");
    ASSERT_FALSE(script.drawing.isError()) << script.error();
    const long grid = script.find(zkLayer_OLD::kGrid);
    ASSERT_GE(grid, 0);
    const auto all = script.calls(grid);
    ASSERT_FALSE(all.empty());
    // The last recorded call has to be the frame; anything drawn after it would take its place
    // here and fail the checks that follow.
    const auto& frame = all.back();
    ASSERT_EQ(frame.name, "drawPath2D");
    EXPECT_FLOAT_EQ(frame.stroke->getLineWidth(), 2.0f);
    const auto* paint = dynamic_cast<const zkBasicPaint*>(frame.paint);
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->getRed(), 255);
    const std::vector<float> ticks = script.valueTicks();
    // The vertical extent is compared with the smallest and largest tick, so the direction of the
    // value axis does not matter.
    const auto [low, high] = std::minmax_element(frame.ys.begin(), frame.ys.end());
    EXPECT_NEAR(*low, *std::min_element(ticks.begin(), ticks.end()), 0.01);
    EXPECT_NEAR(*high, *std::max_element(ticks.begin(), ticks.end()), 0.01);
}

// The XY grid object still exists after this statement, but it has lost its major lines in both
// directions. No sub type is passed to find(), so the -1 covers grid layers of all planes.
TEST(GridScript, AGridWithoutLocationAddsNoLayer)
{
    ChartScript script(L"GridLocation(0;0)\n");
    ASSERT_FALSE(script.drawing.isError()) << script.error();
    EXPECT_EQ(script.find(zkLayer_OLD::kGrid), -1);
    const zkGrid* xy = script.chart()->getGridManager()->getXYGrid();
    EXPECT_EQ(xy->getMajorGridLines(zkGrid::kDirection1), nullptr);
    EXPECT_EQ(xy->getMajorGridLines(zkGrid::kDirection2), nullptr);
}

// Minor lines follow the minor ticks of the axis that places them: a minor statement for an
// axis without minor ticks is accepted and draws nothing.
TEST(GridScript, MinorLinesExistExactlyWithMinorTicks)
{
    ChartScript script(L"MinorGridLineColors(2;1;255 0 0)\nMinorGridLineColors(1;2;0 255 0)\n");
    ASSERT_FALSE(script.drawing.isError()) << script.error();
    const zkAxisManager* axes = script.chart()->getAxisManager();
    const zkGrid* xy = script.chart()->getGridManager()->getXYGrid();
    for (short d : {zkGrid::kDirection1, zkGrid::kDirection2}) {
        // Scripts number the axes from 1 and the axis manager from 0. Lines of direction 1 run
        // along X and are placed by the script's axis 2, which is number 1 here; lines of
        // direction 2 are placed by number 0.
        const long distribution = d == zkGrid::kDirection1 ? 1 : 0;
        // Both directions were given a minor statement, so an item that is missing here was
        // removed for want of minor ticks and not because nobody asked for it.
        EXPECT_EQ(xy->getMinorGridLines(d) != nullptr,
                  axes->getScaling(distribution)->hasMinorScaling())
            << d;
    }
}

// The first two arguments name the axis a line runs along and the axis that places it. The same
// axis twice describes no line, and the error reaches the drawing with its code intact.
TEST(GridScript, EqualAxesInALineStatementStopTheScript)
{
    ChartScript script(L"MajorGridLinePatterns(2;2;5)\n");
    ASSERT_TRUE(script.drawing.isError());
    EXPECT_EQ(script.drawing.getError()->getErrorCode(), zkError::kInvalidAxisIndex);
}

// Grid units without a chart ---------------------------------------------------------

TEST(Grid, ANewGridHasMajorLinesInBothDirectionsOnly)
{
    zkUserSettings settings;
    zkGrid grid(&settings, zkChart::kXZPlaneIndex);
    for (short d : {zkGrid::kDirection1, zkGrid::kDirection2}) {
        ASSERT_NE(grid.getMajorGridLines(d), nullptr);
        EXPECT_TRUE(grid.getMajorGridLines(d)->isMajor());
        EXPECT_EQ(grid.getMajorGridLines(d)->getPlaneIndex(), zkChart::kXZPlaneIndex);
        EXPECT_EQ(grid.getMajorGridLines(d)->getGridDirection(), d);
        // Minor lines come into being only through a statement, unlike the major ones.
        EXPECT_EQ(grid.getMinorGridLines(d), nullptr);
    }
    // The copy keeps the plane but answers null for its major lines, although a newly built grid
    // would make them at first use.
    const zkGrid copy(grid);
    EXPECT_EQ(copy.getPlaneIndex(), zkChart::kXZPlaneIndex);
    EXPECT_EQ(copy.getMajorGridLines(zkGrid::kDirection1), nullptr) << "items are not copied";
}

// A grid's major lines are made when first asked for: lines deleted before that stay deleted,
// and lines asked for after the grid took its defaults still belong to the plane it had.
TEST(Grid, MajorLinesMadeAtFirstUseKeepDeletionsAndThePlane)
{
    zkUserSettings settings;
    zkGrid deleted(&settings, zkChart::kYZPlaneIndex);
    // Called before any getter, so there is no line object yet; the grid has to remember the
    // deletion, or the getter below would make the lines after all.
    deleted.deleteMajorGridLines(zkGrid::kDirection1);
    EXPECT_EQ(deleted.getMajorGridLines(zkGrid::kDirection1), nullptr);
    ASSERT_NE(deleted.getMajorGridLines(zkGrid::kDirection2), nullptr);
    EXPECT_EQ(deleted.getMajorGridLines(zkGrid::kDirection2)->getPlaneIndex(), zkChart::kYZPlaneIndex);

    zkGrid reset(&settings, zkChart::kXZPlaneIndex);
    reset.setDefaults();
    // The grid itself moves to the XY plane, which makes it differ from the plane expected of its
    // lines below.
    EXPECT_EQ(reset.getPlaneIndex(), zkChart::kXYPlaneIndex);
    for (short d : {zkGrid::kDirection1, zkGrid::kDirection2}) {
        ASSERT_NE(reset.getMajorGridLines(d), nullptr);
        EXPECT_EQ(reset.getMajorGridLines(d)->getPlaneIndex(), zkChart::kXZPlaneIndex) << d;
    }
    EXPECT_FALSE(reset.isError());
}

TEST(Grid, AStatementForAnotherDirectionChangesNothing)
{
    zkUserSettings settings;
    zkGrid grid(&settings, zkChart::kXYPlaneIndex);
    zkAssign statement(&settings, zkFunction::kMinorGridLineColors);
    statement.addShort(1);
    statement.addShort(2);
    // Skips the two axis numbers, which the grid does not read itself. No colours follow them, and
    // the statement still creates the minor item in the last step.
    statement.setArgumentOffset(2);
    // The plain number 2 is not kDirection2. Neither it nor -1 names a direction, and the grid
    // ignores both without an error.
    grid.assign(2, &statement);
    grid.assign(-1, &statement);
    EXPECT_FALSE(grid.isError());
    EXPECT_EQ(grid.getMinorGridLines(zkGrid::kDirection1), nullptr);
    EXPECT_EQ(grid.getMinorGridLines(zkGrid::kDirection2), nullptr);
    // The same statement with a real direction does create the lines, so the two calls above were
    // ignored for their direction and not for their arguments.
    grid.assign(zkGrid::kDirection2, &statement);
    EXPECT_NE(grid.getMinorGridLines(zkGrid::kDirection2), nullptr);
}

// Minor lines a statement asked for stay when the set-up has no axes to decide by.
TEST(Grid, WithoutAxesTheMinorItemsStayAsTheStatementsMadeThem)
{
    zkUserSettings settings;
    zkAssign statement(&settings, zkFunction::kMinorGridLineColors);
    statement.addShort(1);
    statement.addShort(2);
    statement.setArgumentOffset(2);
    zkGridTestAxes none(&settings);
    none.axes.clear();
    // Covers both ways of having no axes, a null manager and a manager with an empty list. The
    // casts give the two list elements one common type, which the range needs.
    for (const zkAxisManager* axes : {static_cast<const zkAxisManager*>(nullptr),
                                      static_cast<const zkAxisManager*>(&none)}) {
        zkGrid grid(&settings, zkChart::kXYPlaneIndex);
        grid.assign(zkGrid::kDirection2, &statement);
        // Confirms that the statement made the item, so its presence after setUp() shows that it
        // was kept.
        ASSERT_NE(grid.getMinorGridLines(zkGrid::kDirection2), nullptr);
        grid.setUp(nullptr, axes);
        EXPECT_FALSE(grid.isError());
        EXPECT_NE(grid.getMinorGridLines(zkGrid::kDirection2), nullptr) << (axes ? "no axes" : "no manager");
    }
}

// Nothing of a grid whose items fail reaches the layer manager.
TEST(Grid, AFailingItemDiscardsTheWholeLayer)
{
    zkUserSettings settings;
    zkGrid grid(&settings, zkChart::kXYPlaneIndex);
    grid.setGridShape(zkGrid::kRect);
    zkGridTestAxes axes(&settings);
    // An X axis from (0,100) to (100,100) and a Y axis from (0,100) up to (0,0), each with major
    // ticks at its two ends and no minor ticks.
    axes.axes = {{{0, 100}, {100, 100}, {{0, 100}, {100, 100}}, {}},
                 {{0, 100}, {0, 0}, {{0, 100}, {0, 0}}, {}}};
    grid.setUp(nullptr, &axes);
    // Direction 1 draws before direction 2 fails.
    grid.getMajorGridLines(zkGrid::kDirection2)->setError(zkError::kOutOfMemory, L"test/1");
    zkLayerManager layers(&settings);
    grid.setUpLayer(&layers);
    // The grid takes over the error of its item, and the layer begun for direction 1 is not handed
    // on.
    EXPECT_TRUE(grid.isError());
    EXPECT_EQ(layers.getNumOfLayers(), 0);
}

} // namespace
