// The polar chart in whole scripts: its statement and options, the place of its points around
// the centre, its outlines with and without a hole, its arrows and the order of its layers.
#include "../../../zkChartScriptSupport.h"
#include "../../Core/Sources/zkSeriesChartTestSupport.h"

#include "zkArrowSymbol.h"
#include "zkAxisManager.h"
#include "zkBasicPaint.h"
#include "zkChart.h"
#include "zkGrid.h"
#include "zkLine2D_OLD.h"
#include "zkPath2D.h"
#include "zkPath2D_OLD.h"
#include "zkPolarChart.h"
#include "zkView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Runs short chart scripts from text to finished drawing and checks the polar chart that results,
// both through its getters and through the shapes in its layers. A test calls run() first. The
// helpers then read the shared drawing: frame() and polar() reach the chart objects, while
// order(), outline() and centre() turn layers and geometry into plain values to compare. Expected
// positions are worked out in device coordinates, where y grows downwards, from the chart's own
// centre and scale. A test that runs several scripts reads the chart again after each one. Scripts
// meant to fail go through runChart() directly.
struct PolarScript : zkChartScript {
    // The data is a matrix with rows split by semicolons, the statements follow the chart
    // statement, and kind is the chart statement itself. A failed assertion here leaves only this
    // function, not the calling test, so tests still check polar() for null before they use it.
    void run(const std::wstring& data, const std::wstring& statements,
             const std::wstring& kind = L"PolarChart()")
    {
        runChart(data, statements, kind);
        ASSERT_FALSE(drawing->isError()) << message();
    }
    // Relies on the chart frame being the first object of the view; the cast gives null if it is
    // of another type.
    zkChart* frame() const { return dynamic_cast<zkChart*>(drawing->getView()->getObject(0)); }
    zkPolarChart* polar() const
    {
        return frame() ? dynamic_cast<zkPolarChart*>(frame()->getChart()) : nullptr;
    }
    // Packs layer type and series into one number, type * 10 + series, so series 1 of type 3 would
    // read 31. This stays unambiguous only while series indices are below 10. Types above
    // kSeriesLabels are left out.
    std::vector<long> order() const
    {
        std::vector<long> types;
        for (long i = 0; i < layers()->getNumOfLayers(); ++i)
            if (layers()->getTypeID(i) <= zkLayer_OLD::kSeriesLabels)
                types.push_back(layers()->getTypeID(i) * 10 + layers()->getSubTypeID(i));
        return types;
    }
    // The points of the one path of the layer of that type and series.
    zkPathPoints outline(long type, long s = 0) const
    {
        for (long i = 0; i < layers()->getNumOfLayers(); ++i)
            if (layers()->getTypeID(i) == type && layers()->getSubTypeID(i) == s)
                return zkPointsOf(layers()->getLayer(i)->getShape(0));
        // With no matching layer the result is empty, so a test that expects points fails on the
        // count and not on a null shape.
        return {};
    }
    // Device coordinates of the centre. polar() is not checked here, so the script must have made
    // a polar chart.
    std::pair<float, float> centre() const
    {
        float c[2];
        polar()->getCenterPointDC(c);
        return {c[0], c[1]};
    }
};

TEST_F(PolarScript, TheStatementSetsAppearanceAnglesAndDefaults)
{
    run(L"1 2;3 4", L"");
    zkPolarChart* p = polar();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getID(), zkChart::kPolarChart);
    EXPECT_FALSE(p->getHasShadow() || p->getHasLabel() || p->getHasSymbol() || p->getIsOval());
    EXPECT_FLOAT_EQ(p->getStartAngle(), 0.0f);
    EXPECT_FLOAT_EQ(p->getArcAngle(), 360.0f);
    EXPECT_EQ(p->getGridShape(), zkGrid::kOval);
    EXPECT_EQ(p->getNumOfSpokes(), 12);
    EXPECT_TRUE(p->getDoClose());
    EXPECT_FALSE(p->getDoAddArrows());
    EXPECT_FALSE(p->getIsDonut());
    EXPECT_EQ(p->getScalingAxisIndices(), std::vector<long>{1});

    run(L"1 2;3 4", L"", L"PolarChart(symbol+label+shadow;30;-180)");
    p = polar();
    EXPECT_TRUE(p->getHasShadow() && p->getHasLabel() && p->getHasSymbol());
    EXPECT_EQ(p->getDefaultLegendMarkerType(), 3);
    EXPECT_FLOAT_EQ(p->getStartAngle(), 30.0f);
    EXPECT_FLOAT_EQ(p->getArcAngle(), -180.0f);
    // Horizontal, stacked and proportional have no meaning around a centre; oval stays.
    run(L"1 2;3 4", L"", L"PolarChart(127)");
    p = polar();
    // 127 sets the seven lowest bits, so every appearance flag is asked for at once; 128 is
    // already out of range, as the error test shows.
    EXPECT_FALSE(p->getIsHorizontal() || p->getIsStacked() || p->getIsProportional());
    EXPECT_TRUE(p->getIsOval() && p->getHasShadow());
}

TEST_F(PolarScript, EveryOptionsStatementSetsAllSevenOptions)
{
    struct Case {
        std::wstring options;
        std::vector<long> indices;
        short grid;
        // The fourth option switches the outline to open, so "on" there is expected as closed ==
        // false.
        bool arrows, closed;
        short spokes;
        // The sixth option is a number in the script but is read back here as a flag: 25 gives a
        // doughnut, leaving it out gives none.
        bool donut, fillDoughnut;
    } const cases[] = {
        {L"PolarChartOptions()", {1}, zkGrid::kOval, false, true, 12, false, true},
        {L"PolarChartOptions(0 2 3)", {0, 2, 3}, zkGrid::kOval, false, true, 12, false, true},
        {L"PolarChartOptions(;rect)", {1}, zkGrid::kNone, false, true, 12, false, true},
        {L"PolarChartOptions(;none)", {1}, zkGrid::kNone, false, true, 12, false, true},
        {L"PolarChartOptions(;poly;on;on;8;25;off)", {1}, zkGrid::kPolygonal, true, false, 8, true,
         false},
        // A second statement returns what it leaves out to the defaults.
        {L"PolarChartOptions(2;poly;on;on;8;25;off)\nPolarChartOptions()", {1}, zkGrid::kOval,
         false, true, 12, false, true},
    };
    for (const Case& c : cases) {
        run(L"1 2 3;3 4 1", c.options);
        zkPolarChart* p = polar();
        ASSERT_NE(p, nullptr) << c.options;
        EXPECT_EQ(p->getScalingAxisIndices(), c.indices) << c.options;
        EXPECT_EQ(p->getGridShape(), c.grid) << c.options;
        EXPECT_EQ(p->getDoAddArrows(), c.arrows) << c.options;
        EXPECT_EQ(p->getDoClose(), c.closed) << c.options;
        EXPECT_EQ(p->getNumOfSpokes(), c.spokes) << c.options;
        EXPECT_EQ(p->getIsDonut(), c.donut) << c.options;
        EXPECT_EQ(p->getDoFillDoughnut(), c.fillDoughnut) << c.options;
    }
}

// A point lies in the direction of (x, y), y upwards, as far from the centre as its length.
TEST_F(PolarScript, PointsLieInTheDirectionOfXAndYAtTheirLength)
{
    // The first row holds the x values and the second the y values, so the items are (2, 0), (0,
    // 2), (-1, 0), (0, -1), (3, 4) and (0, 0).
    run(L"2 0 -1 0 3 0;0 2 0 -1 4 0", L"");
    zkPolarChart* p = polar();
    ASSERT_NE(p, nullptr);
    auto const [cx, cy] = centre();
    // The centre stands for the value 0, which lets the scale below be measured with a plain 0.0
    // as the base.
    EXPECT_NEAR(p->getCenterUC(), 0.0, 1e-9);
    struct Case {
        long item;
        double dx, dy; // direction on the device, y downwards
        double length; // in user units
    } const cases[] = {
        {0, 1, 0, 2}, {1, 0, -1, 2}, {2, -1, 0, 1}, {3, 0, 1, 1}, {4, 0.6, -0.8, 5},
    };
    float unit[2];
    p->getPointDC(0, 0, 0.0, unit);
    // Item 0 is (2, 0), so its horizontal distance from the centre covers two user units, and half
    // of it is the device length of one.
    double const perUnit = (unit[0] - cx) / 2.0;
    // With a scale near zero all points would fall on the centre and the comparisons below would
    // pass without proving anything.
    ASSERT_GT(perUnit, 1.0);
    for (const Case& c : cases) {
        float pt[2];
        p->getPointDC(0, c.item, p->getCenterUC(), pt);
        // Item 4 is (3, 4) with length 5: 0.6 * 5 = 3 units to the right and -0.8 * 5 = -4 units,
        // which is upwards on the device.
        EXPECT_NEAR(pt[0] - cx, c.dx * c.length * perUnit, 0.01) << c.item;
        EXPECT_NEAR(pt[1] - cy, c.dy * c.length * perUnit, 0.01) << c.item;
    }
    // The point (0, 0) is the centre; the longest item reaches the plot circle.
    float origin[2];
    p->getPointDC(0, 5, p->getCenterUC(), origin);
    EXPECT_NEAR(origin[0], cx, 0.01);
    EXPECT_NEAR(origin[1], cy, 0.01);
    float radii[2];
    frame()->getAxisManager()->getOvalRadiusDC(radii);
    // Item 4 is the longest with 5 units, so five times the scale must match the plot radius, here
    // to half a device unit.
    EXPECT_NEAR(5 * perUnit, radii[0], 0.5);
}

TEST_F(PolarScript, OutlinesAreClosedOrOpenAndLeaveMissingItemsOut)
{
    struct Case {
        std::wstring data, options;
        std::size_t points;
        bool closed;
    } const cases[] = {
        {L"1 0 -1 0;0 1 0 -1", L"", 4, true},
        {L"1 0 -1 0;0 1 0 -1", L"PolarChartOptions(;;;on)", 4, false},
        // The item without a y value neither appears nor pulls the outline to a corner.
        {L"1 0 -1 0;0 null 0 -1", L"", 3, true},
    };
    for (const Case& c : cases) {
        run(c.data, c.options);
        zkPathPoints const path = outline(zkLayer_OLD::kSeriesFills);
        ASSERT_EQ(path.points.size(), c.points) << c.data << c.options;
        // A closed outline is known by its last verb; the point count is the same either way, as
        // the first two cases show with 4 points each.
        bool const closed = !path.verbs.empty() && path.verbs.back() == zkPath2D_OLD::kVerbClose;
        EXPECT_EQ(closed, c.closed) << c.data << c.options;
        auto const [cx, cy] = centre();
        // Item 1 has x = 0, so a missing y taken as 0 would put a point right on the centre. No
        // valid item lies there, hence the minimum distance.
        for (auto const& [x, y] : path.points)
            EXPECT_GT(std::hypot(x - cx, y - cy), 1.0f) << c.data;
    }
}

TEST_F(PolarScript, TheHoleFlagComparesTheBoxesOfOutlineAndHole)
{
    using zkGRAPH::zkPoint2D;
    run(L"1 2;3 4", L"");
    zkPolarChart* p = polar();
    // The hole's box runs from 40 to 60 both ways. Equal boxes still count as enclosed, and
    // touching at one corner, (60, 40), counts as intersecting; moving the left edge to 61
    // separates them.
    std::vector<zkPoint2D> const hole = {{40, 40}, {60, 40}, {60, 60}, {40, 60}};
    struct Case {
        std::vector<zkPoint2D> points;
        long flag;
    } const cases[] = {
        {{{45, 45}, {55, 55}}, zkPolarChart::kPathDonutEnclose},
        {{{40, 40}, {60, 60}}, zkPolarChart::kPathDonutEnclose},
        {{{30, 30}, {50, 50}}, zkPolarChart::kPathDonutIntersect},
        {{{60, 10}, {90, 40}}, zkPolarChart::kPathDonutIntersect},
        {{{61, 10}, {90, 40}}, zkPolarChart::kPathDonutExclude},
        {{{50, 50}}, zkPolarChart::kPathDonutExclude},
    };
    for (const Case& c : cases)
        EXPECT_EQ(p->calculatePathDounutFlag(hole, c.points), c.flag) << c.points[0].x;
    // A single point is no area: it gives the exclude flag both as an outline, even at the middle
    // of the hole, and as the hole itself.
    EXPECT_EQ(p->calculatePathDounutFlag({{50, 50}}, cases[0].points),
              zkPolarChart::kPathDonutExclude);
}

// With the doughnut left unfilled the hole is cut out as a second figure of the outline.
TEST_F(PolarScript, AnUnfilledDoughnutCutsItsHoleOutOfTheOutline)
{
    // Two figures need both a hole size above 0 and the fill option off; the first and last cases
    // each miss one of these and keep a single figure.
    struct Case {
        std::wstring options;
        std::size_t figures;
    } const cases[] = {
        {L"PolarChartOptions(;oval;;;;30)", 1},
        {L"PolarChartOptions(;oval;;;;30;off)", 2},
        {L"PolarChartOptions(;poly;;;6;30;off)", 2},
        {L"PolarChartOptions(;;;;;0;off)", 1},
    };
    for (const Case& c : cases) {
        run(L"4 0 -4 0;0 4 0 -4", c.options);
        zkPathPoints const path = outline(zkLayer_OLD::kSeriesFills);
        // Each figure opens with a move, so counting the move verbs counts the figures.
        std::size_t moves = 0;
        for (short v : path.verbs)
            moves += v == zkPath2D_OLD::kVerbMoveTo;
        EXPECT_EQ(moves, c.figures) << c.options;
    }
    // The polygonal hole runs through the inner ends of the spokes.
    run(L"4 0 -4 0;0 4 0 -4", L"PolarChartOptions(;poly;;;6;30;off)");
    zkPathPoints const path = outline(zkLayer_OLD::kSeriesFills);
    // Four data points come first, then one corner for each of the six spokes, so the hole's
    // points start at index 4.
    ASSERT_EQ(path.points.size(), 4u + 6u);
    auto const [cx, cy] = centre();
    float start[2];
    frame()->getAxisManager()->getAxisStartPointDC(0, start);
    // The axis starts at the rim of the hole, so its distance from the centre is the radius each
    // hole corner must have.
    float const innerRadius = std::hypot(start[0] - cx, start[1] - cy);
    EXPECT_GT(innerRadius, 1.0f);
    for (std::size_t k = 4; k < path.points.size(); ++k)
        EXPECT_NEAR(std::hypot(path.points[k].first - cx, path.points[k].second - cy), innerRadius,
                    0.01)
            << k;
}

TEST_F(PolarScript, LayersComeInTheirOrderFromTheLastSeries)
{
    // Four rows make two series, each an x row and a y row. The arrow option is needed too, as the
    // arrow layers exist only with it.
    run(L"1 2 3;3 2 1;2 1 2;1 1 3",
        L"PolarChartOptions(;;on)",
        L"PolarChart(shadow+symbol+label)");
    using L = zkLayer_OLD;
    // Shadows come before everything else. Within shadows and again within the real shapes, the
    // fills of both series precede any border, so one series' fill does not come after another's
    // lines. Borders, symbols and arrows are then grouped by series, and labels close the list.
    std::vector<long> const expected = {
        L::kSeriesFillShadows * 10 + 1,   L::kSeriesFillShadows * 10,
        L::kSeriesBorderShadows * 10 + 1, L::kSeriesSymbolShadows * 10 + 1,
        L::kSeriesArrowShadows * 10 + 1,  L::kSeriesBorderShadows * 10,
        L::kSeriesSymbolShadows * 10,     L::kSeriesArrowShadows * 10,
        L::kSeriesFills * 10 + 1,         L::kSeriesFills * 10,
        L::kSeriesBorders * 10 + 1,       L::kSeriesSymbols * 10 + 1,
        L::kSeriesArrows * 10 + 1,        L::kSeriesBorders * 10,
        L::kSeriesSymbols * 10,           L::kSeriesArrows * 10,
        L::kSeriesLabels * 10 + 1,        L::kSeriesLabels * 10,
    };
    EXPECT_EQ(order(), expected);
}

// Each arrow runs from the centre towards its item and carries one head, whose tip is the
// item: the line itself stops a little short, under the head.
TEST_F(PolarScript, ArrowsRunFromTheCentreWithOneHeadEach)
{
    run(L"2 0 -1 null;0 2 0 1", L"PolarChartOptions(;;on)");
    std::vector<long> const arrows = indicesOf(zkLayer_OLD::kSeriesArrows);
    ASSERT_EQ(arrows.size(), 1u);
    const zkLayer_OLD* layer = layers()->getLayer(arrows[0]);
    // The item without an x value has no arrow.
    ASSERT_EQ(layer->getNumOfShapes(), 3);
    // Replays the layer on a recording device, so the line really drawn can be compared with the
    // stored shape.
    std::vector<zkRecordingDevice_OLD::Call> const strokes = draw(arrows[0], "drawLine2D");
    ASSERT_EQ(strokes.size(), 3u);
    auto const [cx, cy] = centre();
    for (long i = 0; i < 3; ++i) {
        const auto* line = dynamic_cast<const zkLine2D_OLD*>(layer->getShape(i));
        ASSERT_NE(line, nullptr);
        float start[2], end[2], pt[2];
        line->getP1(start);
        line->getP2(end);
        polar()->getPointDC(0, i, polar()->getCenterUC(), pt);
        EXPECT_NEAR(start[0], cx, 0.01);
        EXPECT_NEAR(start[1], cy, 0.01);
        EXPECT_EQ(line->getNumOfSymbols(), 1) << i;
        float const shortBy = std::hypot(end[0] - pt[0], end[1] - pt[1]);
        EXPECT_LT(shortBy, 5.0f) << i;
        // The two parts add up to the full distance from centre to item only if the line's end
        // lies on the straight way between them; an end off to the side would make the sum larger.
        EXPECT_NEAR(std::hypot(end[0] - cx, end[1] - cy) + shortBy,
                    std::hypot(pt[0] - cx, pt[1] - cy), 0.01)
            << i;
        EXPECT_NEAR(strokes[i].x2, end[0], 0.01) << i;
        EXPECT_NEAR(strokes[i].y2, end[1], 0.01) << i;
    }
    // Without the option no arrow layer is made, whatever the styles say.
    run(L"2 0;0 2", L"");
    EXPECT_TRUE(indicesOf(zkLayer_OLD::kSeriesArrows).empty());
}

TEST_F(PolarScript, ErrorsStopTheScriptInEnglishAndGerman)
{
    struct Case {
        std::wstring statements;
        short code;
        const wchar_t* english;
        const wchar_t* german;
    } const cases[] = {
        {L"PolarChart(0;0;360;1)", 1101, L"Too many arguments.", L"Zu viele Argumente."},
        {L"PolarChart(128)", 1120, L"Value out of range.", L"Wert ausserhalb"},
        {L"PolarChart(;400)", 1120, L"Value out of range.", L"Wert ausserhalb"},
        {L"PolarChart()\nPolarChartOptions(;4)", 1120, L"Value out of range.", L"Wert ausserhalb"},
        {L"PolarChart()\nPolarChartOptions(;;;;1)", 1120, L"Value out of range.",
         L"Wert ausserhalb"},
        {L"PolarChart()\nPolarChartOptions(;;;;;101)", 1120, L"Value out of range.",
         L"Wert ausserhalb"},
    };
    for (const Case& c : cases) {
        // Calls runChart() and not run(), which would report the expected error as a failure. The
        // statements go in as the chart statement, so each case can replace it whole or add
        // options to it.
        runChart(L"1 2;3 4", L"", c.statements);
        // Must hold before the error object is read below.
        ASSERT_TRUE(drawing->isError()) << c.statements;
        EXPECT_EQ(drawing->getError()->getErrorCode(), c.code) << c.statements;
        std::wstring const english =
            drawing->getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");
        std::wstring const german =
            drawing->getError()->getErrorMessage(zkLocalization::kLanguageIDGerman, L"13");
        // Looks for a part of the message only, so the German range text can be given by its
        // beginning.
        EXPECT_NE(english.find(c.english), std::wstring::npos) << english;
        EXPECT_NE(german.find(c.german), std::wstring::npos) << german;
    }
}

} // namespace
