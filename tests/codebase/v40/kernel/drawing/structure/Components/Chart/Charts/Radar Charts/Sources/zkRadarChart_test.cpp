// The radar chart: its statement and options, the outline of a series on and between the
// spokes, on a full circle, a wedge and a ring, where its arrows, symbols and labels lie, and
// the order of its layers.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkRadarChart.h"

#include "zkAssign.h"
#include "zkAxisManager.h"
#include "zkBasicSymbol.h"
#include "zkChart.h"
#include "zkDataConstants.h"
#include "zkGrid.h"
#include "zkLabel_OLD.h"
#include "zkLegend.h"
#include "zkLine2D_OLD.h"
#include "zkLineShape_OLD.h"
#include "zkMath.h"
#include "zkBasicStroke.h"
#include "zkStroke_OLD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using L = zkLayer_OLD;
using P = std::pair<float, float>;

constexpr short kMove = zkPath2D_OLD::kVerbMoveTo;
constexpr short kLine = zkPath2D_OLD::kVerbLineTo;
constexpr short kCubic = zkPath2D_OLD::kVerbCubicTo;
constexpr short kClose = zkPath2D_OLD::kVerbClose;

// A square plot 200 points wide: the centre at (100, 100), the outer ring 100 points away.
constexpr float kPlot[4] = {0, 0, 200, 200};

struct RadarChart : ::testing::Test, zkSeriesChartFixture<zkRadarChart> {
    std::unique_ptr<zkAxisManager> axes;

    void options(const std::vector<long>& indices, const std::vector<std::wstring>& rest)
    {
        zkAssign a(&settings, zkFunction::kRadarChartOptions);
        if (indices.empty())
            a.addVoid();
        else
            a.addLongArray(static_cast<long>(indices.size()), indices.data());
        for (const std::wstring& text : rest) {
            if (text.empty())
                a.addVoid();
            else
                a.addString(text);
        }
        chart->assignOptions(&a);
    }

    // The spokes as the chart container makes them: one per item (one more between the
    // spokes of a wedge), scaled from 0 or the smallest value to the largest.
    bool drawn(const std::vector<std::wstring>& series)
    {
        if (!give(series))
            return false;
        long n = data->getMaxNumOfItems();
        if (chart->getDoShiftIntervalValues() && chart->getIsWedge())
            ++n;
        double lo = 0.0, hi = 0.0;
        for (long s = 0; s < data->getNumOfChartSeries(); ++s) {
            lo = std::min(lo, data->getMinValue(s, 0));
            hi = std::max(hi, data->getMaxValue(s, 0));
        }
        axes = std::make_unique<zkAxisManager>(&settings);
        axes->setUpPolarAxes(n);
        axes->setUpRadarScalings(kPlot, chart->getStartAngle(), chart->getArcAngle(),
                                 chart->getInnerRadiusPercent(), {lo}, {hi},
                                 {zkGRAPH::zkDataConstants::kNumber}, {0}, {0},
                                 zkChart::kRadarChart);
        axes->setUpPolarAxisLines(axes->getCenterValue());
        if (axes->isError())
            return false;
        chart->setReferences(data.get(), axes.get(), nullptr, &styles, nullptr, nullptr, nullptr,
                             nullptr);
        chart->xScaling = axes->getScaling(0);
        chart->yScaling = axes->getScaling(0);
        const float view[4] = {-50, -50, 250, 250};
        chart->setPlotBounds(kPlot);
        chart->setPlotClipRect(kPlot);
        chart->setViewClipRect(view);
        styles.setUp();
        return draw();
    }

    // Value v on spoke k, and at angle a (radians from 12 o'clock).
    P on(long k, double v) const
    {
        float p[2];
        axes->mapPolarValue(k, v, p, axes->getCenterValue());
        return {p[0], p[1]};
    }
    P at(double a, double v) const
    {
        float p[2];
        axes->mapPolarValue(a, v, p, axes->getCenterValue());
        return {p[0], p[1]};
    }
    P inner(long k) const
    {
        float p[2];
        axes->getAxisStartPointDC(k, p);
        return {p[0], p[1]};
    }
    static P centre() { return {100, 100}; }
};

void expectPoints(const std::vector<P>& actual, const std::vector<P>& expected,
                  const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t k = 0; k < actual.size(); ++k) {
        EXPECT_NEAR(actual[k].first, expected[k].first, 1e-3) << what << " point " << k;
        EXPECT_NEAR(actual[k].second, expected[k].second, 1e-3) << what << " point " << k;
    }
}

TEST_F(RadarChart, TheStatementKeepsShadowLabelSymbolAndOval)
{
    struct Case {
        std::vector<std::wstring> arguments;
        bool shadow, label, symbol, oval;
        float start, arc;
        bool wedge, clockwise, shifted;
        short marker;
    } const cases[] = {
        {{}, false, false, false, false, 0, 360, false, true, false, zkLegend::kMarkerTypeArea},
        // Horizontal, stacked and proportional are accepted and change nothing.
        {{L"127", L"-90", L"-360", L"1"}, true, true, true, true, 270, -360, false, false, true,
         zkLegend::kMarkerTypeArea + zkLegend::kMarkerTypeSymbol},
        {{L"56", L"45", L"-90"}, false, false, false, false, 45, -90, true, false, false,
         zkLegend::kMarkerTypeArea},
        {{L"4", L"", L"180"}, false, false, true, false, 0, 180, true, true, false,
         zkLegend::kMarkerTypeArea + zkLegend::kMarkerTypeSymbol},
    };
    for (const Case& c : cases) {
        make(zkFunction::kRadarChart, c.arguments);
        std::string const what = std::to_string(c.arguments.size()) + " arguments";
        EXPECT_EQ(chart->getID(), zkChart::kRadarChart);
        EXPECT_EQ(chart->getCoordinateSystem(), zkGRAPH::zkDataConstants::kPolar);
        EXPECT_EQ(chart->getHasShadow(), c.shadow) << what;
        EXPECT_EQ(chart->getHasLabel(), c.label) << what;
        EXPECT_EQ(chart->getHasSymbol(), c.symbol) << what;
        EXPECT_EQ(chart->getIsOval(), c.oval) << what;
        EXPECT_FALSE(chart->getIsHorizontal());
        EXPECT_FALSE(chart->getIsStacked());
        EXPECT_FALSE(chart->getIsProportional());
        EXPECT_FLOAT_EQ(chart->getStartAngle(), c.start) << what;
        EXPECT_FLOAT_EQ(chart->getArcAngle(), c.arc) << what;
        EXPECT_EQ(chart->getIsWedge(), c.wedge) << what;
        EXPECT_EQ(chart->getGoClockwise(), c.clockwise) << what;
        EXPECT_EQ(chart->getDoShiftIntervalValues(), c.shifted) << what;
        EXPECT_EQ(chart->getDefaultLegendMarkerType(), c.marker) << what;
        EXPECT_EQ(chart->getGridShape(), zkGrid::kOval);
        EXPECT_EQ(chart->getScalingAxisIndices(), std::vector<long>{1});
        EXPECT_FALSE(chart->getDoAddArrows());
        EXPECT_TRUE(chart->getDoClose());
        EXPECT_TRUE(chart->getDoFillDoughnut());
        EXPECT_FALSE(chart->getSpecs(nullptr));
    }
}

// Every option statement sets all six options anew; "rect" draws no grid, as "none".
TEST_F(RadarChart, OptionsSetAllSixAnew)
{
    struct Step {
        std::vector<long> indices;
        std::vector<std::wstring> rest;
        std::vector<long> scaled;
        short grid;
        bool arrows, close;
        float inner;
        bool fillDoughnut;
    } const steps[] = {
        {{3, 1}, {L"1", L"1", L"1", L"30", L"0"}, {3, 1}, zkGrid::kNone, true, false, 30, false},
        {{}, {}, {1}, zkGrid::kOval, false, true, 0, true},
        {{-1}, {L"2", L"", L"", L"0.5"}, {-1}, 2, false, true, 0.5f, true},
        {{0}, {L"0"}, {0}, zkGrid::kNone, false, true, 0, true},
    };
    make(zkFunction::kRadarChart);
    for (const Step& step : steps) {
        options(step.indices, step.rest);
        EXPECT_EQ(chart->getScalingAxisIndices(), step.scaled);
        EXPECT_EQ(chart->getGridShape(), step.grid);
        EXPECT_EQ(chart->getDoAddArrows(), step.arrows);
        EXPECT_EQ(chart->getDoClose(), step.close);
        EXPECT_FLOAT_EQ(chart->getInnerRadiusPercent(), step.inner);
        EXPECT_EQ(chart->getDoFillDoughnut(), step.fillDoughnut);
    }
    // Another kind's options leave the chart alone.
    auto other = zkDataTest::statement(settings, zkFunction::kScatterChartOptions, {L"1"});
    chart->assignOptions(other.get());
    EXPECT_EQ(chart->getScalingAxisIndices(), std::vector<long>{0});
    EXPECT_FALSE(chart->isError());
}

// The value at the top of the scale lies on the outer ring, 0 at the centre; spokes follow
// each other clockwise from the start angle.
TEST_F(RadarChart, SymbolsSitOnTheSpokesAtTheirValues)
{
    make(zkFunction::kRadarChart, {L"4", L"90"});
    ASSERT_TRUE(drawn({L"10 5 0 null"})) << error();
    ASSERT_DOUBLE_EQ(axes->getMaxUC(0), 10.0);
    ASSERT_DOUBLE_EQ(chart->getCenterUC(), 0.0);
    std::vector<P> const symbols = centres(L::kSeriesSymbols, 0);
    expectPoints(symbols, {{200, 100}, {100, 150}, {100, 100}}, "spokes at 3, 6 and 9 o'clock");
}

// Values between the spokes lie in the middle of their interval: on an oval grid on the
// value's circle at the middle angle, on other grids in the middle of the chord. The last
// interval of a full circle ends on spoke 0, and counter-clockwise charts take the same
// intervals.
TEST_F(RadarChart, ValuesBetweenTheSpokesSitInTheMiddleOfTheirInterval)
{
    double const r45 = std::sqrt(0.5);
    struct Case {
        std::vector<std::wstring> statement;
        std::wstring grid;
        std::vector<P> expected;
    } const cases[] = {
        {{L"4", L"0", L"360", L"1"}, L"3",
         {{100 + 100 * r45, 100 - 100 * r45}, {100 + 50 * r45, 100 + 50 * r45},
          {100 - 100 * r45, 100 - 100 * r45}}},
        {{L"4", L"0", L"360", L"1"}, L"2", {{150, 50}, {125, 125}, {50, 50}}},
        {{L"4", L"0", L"-360", L"1"}, L"3",
         {{100 - 100 * r45, 100 - 100 * r45}, {100 - 50 * r45, 100 + 50 * r45},
          {100 + 100 * r45, 100 - 100 * r45}}},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        make(zkFunction::kRadarChart, c.statement);
        options({}, {c.grid});
        ASSERT_TRUE(drawn({L"10 5 null 10"})) << error();
        ASSERT_DOUBLE_EQ(axes->getMaxUC(0), 10.0);
        expectPoints(centres(L::kSeriesSymbols, 0), c.expected, "grid " + std::string(
                                                                     c.grid.begin(), c.grid.end()));
    }
}

// Outlines of one series on four spokes, values 2, 4, 6, 8 on a scale of 0..8 (or with gaps):
// the fill and the border of each case.
TEST_F(RadarChart, OutlinesFollowTheRunsOfValidValues)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> statement;
        std::vector<std::wstring> options;
        std::wstring values;
        // Items as spoke indices (-1 for the centre), in path order, and the path's verbs.
        std::vector<long> fill, border;
        std::vector<short> fillVerbs, borderVerbs;
    } const cases[] = {
        {"all valid", {}, {}, L"2 4 6 8", {0, 1, 2, 3}, {0, 1, 2, 3},
         {kMove, kLine, kLine, kLine, kClose}, {kMove, kLine, kLine, kLine, kClose}},
        {"open", {}, {L"", L"", L"1"}, L"2 4 6 8", {0, 1, 2, 3, -1}, {0, 1, 2, 3},
         {kMove, kLine, kLine, kLine, kLine, kClose}, {kMove, kLine, kLine, kLine}},
        // The runs on either side of spoke 0 join across it.
        {"gap", {}, {}, L"2 4 null 8", {3, 0, 1, -1}, {3, 0, 1, -1},
         {kMove, kLine, kLine, kLine, kClose}, {kMove, kLine, kLine, kLine, kClose}},
        // A lone value between two gaps draws nothing.
        {"lone", {}, {}, L"null 4 null 8", {}, {}, {}, {}},
        // A wedge never joins its ends.
        {"wedge", {L"0", L"0", L"270"}, {}, L"2 4 6 8", {0, 1, 2, 3, -1}, {0, 1, 2, 3, -1},
         {kMove, kLine, kLine, kLine, kLine, kClose}, {kMove, kLine, kLine, kLine, kLine, kClose}},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        make(zkFunction::kRadarChart, c.statement);
        if (!c.options.empty())
            options({}, c.options);
        ASSERT_TRUE(drawn({c.values})) << c.what << " " << error();
        ASSERT_DOUBLE_EQ(axes->getMaxUC(0), 8.0) << c.what;
        auto expected = [&](const std::vector<long>& spokes) {
            std::vector<P> result;
            for (long k : spokes)
                result.push_back(k < 0 ? centre() : on(k, 2.0 * (k + 1)));
            return result;
        };
        for (bool fill : {true, false}) {
            std::vector<zkPathPoints> const drawnPaths =
                paths(fill ? L::kSeriesFills : L::kSeriesBorders, 0);
            const std::vector<long>& spokes = fill ? c.fill : c.border;
            std::string const what = std::string(c.what) + (fill ? " fill" : " border");
            if (spokes.empty()) {
                EXPECT_TRUE(drawnPaths.empty()) << what;
                continue;
            }
            ASSERT_EQ(drawnPaths.size(), 1u) << what;
            EXPECT_EQ(drawnPaths[0].verbs, fill ? c.fillVerbs : c.borderVerbs) << what;
            expectPoints(drawnPaths[0].points, expected(spokes), what);
        }
    }
}

// A smooth border shape turns the polygon into curves through the values; values between
// the spokes ignore it.
TEST_F(RadarChart, ASmoothBorderCurvesThroughTheValues)
{
    for (bool shifted : {false, true}) {
        layers.deleteLayers();
        make(zkFunction::kRadarChart, {L"0", L"0", L"360", shifted ? L"1" : L"0"});
        options({}, {L"2"});
        style(zkFunction::kBorderStyle, {L"1", L"4"});
        ASSERT_TRUE(drawn({L"2 4 6 8"})) << error();
        ASSERT_EQ(chart->getBorderShape(0)->getType(), zkLineShape_OLD::kSmooth);
        std::vector<zkPathPoints> const borders = paths(L::kSeriesBorders, 0);
        ASSERT_EQ(borders.size(), 1u);
        const std::vector<short>& verbs = borders[0].verbs;
        EXPECT_EQ(std::count(verbs.begin(), verbs.end(), kCubic) > 0, !shifted);
        EXPECT_EQ(verbs.back(), kClose);
        expectPoints({borders[0].points.front()}, {on(0, 2)}, "start");
    }
}

// The end point of every verb of a path, a run of curves as one entry; a close has none.
std::vector<std::pair<short, P>> segmentsOf(const zkPathPoints& path)
{
    std::vector<std::pair<short, P>> result;
    std::size_t point = 0;
    for (short verb : path.verbs) {
        if (verb == kClose) {
            result.push_back({kClose, {0, 0}});
            continue;
        }
        point += verb == kCubic ? 3 : 1;
        P const end = path.points.at(point - 1);
        if (verb == kCubic && !result.empty() && result.back().first == kCubic)
            result.back().second = end;
        else
            result.push_back({verb, end});
    }
    return result;
}

// Between the spokes of a polygonal grid each value is a chord between its two spokes, the
// chords joined along the spokes; on an oval grid each value is an arc, and a value at the
// centre gives lines through the centre.
TEST_F(RadarChart, ValuesBetweenTheSpokesDrawChordsOrArcs)
{
    make(zkFunction::kRadarChart, {L"0", L"0", L"360", L"1"});
    options({}, {L"2"});
    ASSERT_TRUE(drawn({L"2 4 6 8"})) << error();
    std::vector<zkPathPoints> const chords = paths(L::kSeriesBorders, 0);
    ASSERT_EQ(chords.size(), 1u);
    expectPoints(chords[0].points,
                 {on(0, 2), on(1, 2), on(1, 4), on(2, 4), on(2, 6), on(3, 6), on(3, 8), on(0, 8)},
                 "chords");
    EXPECT_EQ(chords[0].verbs.back(), kClose);

    using Segments = std::vector<std::pair<short, P>>;
    struct Case {
        std::wstring values;
        Segments expected;
    } const cases[] = {
        {L"4 0 6 8",
         {{kMove, on(0, 4)}, {kCubic, on(1, 4)}, {kLine, centre()}, {kLine, centre()},
          {kLine, on(2, 6)}, {kCubic, on(3, 6)}, {kLine, on(3, 8)}, {kCubic, on(0, 8)},
          {kClose, {0, 0}}}},
        {L"0 4 6 8",
         {{kMove, centre()}, {kLine, on(1, 4)}, {kCubic, on(2, 4)}, {kLine, on(2, 6)},
          {kCubic, on(3, 6)}, {kLine, on(3, 8)}, {kCubic, on(0, 8)}, {kClose, {0, 0}}}},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        make(zkFunction::kRadarChart, {L"0", L"0", L"360", L"1"});
        ASSERT_TRUE(drawn({c.values})) << error();
        std::vector<zkPathPoints> const arcs = paths(L::kSeriesBorders, 0);
        ASSERT_EQ(arcs.size(), 1u);
        Segments const segments = segmentsOf(arcs[0]);
        ASSERT_EQ(segments.size(), c.expected.size());
        for (std::size_t k = 0; k < segments.size(); ++k) {
            EXPECT_EQ(segments[k].first, c.expected[k].first) << "segment " << k;
            EXPECT_NEAR(segments[k].second.first, c.expected[k].second.first, 1e-3) << k;
            EXPECT_NEAR(segments[k].second.second, c.expected[k].second.second, 1e-3) << k;
        }
    }
}

// A ring (inner radius) keeps its hole empty unless the doughnut is filled: the outline returns
// along the inner ends of its spokes, or a separate figure runs round the hole.
TEST_F(RadarChart, ARingReturnsAlongItsInnerSpokeEnds)
{
    struct Case {
        const char* what;
        std::wstring values;
        std::wstring fillDoughnut;
        std::vector<P> (*expected)(const RadarChart&);
        std::vector<short> verbs;
    } const cases[] = {
        {"all valid, hole", L"2 4 6 8", L"0",
         [](const RadarChart& t) {
             return std::vector<P>{t.on(0, 2), t.on(1, 4), t.on(2, 6), t.on(3, 8),
                                   t.inner(3), t.inner(2), t.inner(1), t.inner(0)};
         },
         {kMove, kLine, kLine, kLine, kClose, kMove, kLine, kLine, kLine, kClose}},
        {"gap, back along the ring", L"2 null 6 8", L"0",
         [](const RadarChart& t) {
             return std::vector<P>{t.on(2, 6), t.on(3, 8), t.on(0, 2),
                                   t.inner(0), t.inner(3), t.inner(2)};
         },
         {kMove, kLine, kLine, kLine, kLine, kLine, kClose}},
        {"gap, filled doughnut", L"2 null 6 8", L"1",
         [](const RadarChart& t) {
             return std::vector<P>{t.on(2, 6), t.on(3, 8), t.on(0, 2), RadarChart::centre()};
         },
         {kMove, kLine, kLine, kLine, kClose}},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        make(zkFunction::kRadarChart);
        options({}, {L"2", L"", L"", L"20", c.fillDoughnut});
        ASSERT_TRUE(drawn({c.values})) << c.what << " " << error();
        std::vector<zkPathPoints> const fills = paths(L::kSeriesFills, 0);
        ASSERT_EQ(fills.size(), 1u) << c.what;
        EXPECT_EQ(fills[0].verbs, c.verbs) << c.what;
        expectPoints(fills[0].points, c.expected(*this), c.what);
    }
}

// On an oval grid the hole of a ring is an oval of the inner radius, drawn against the
// outline.
TEST_F(RadarChart, TheHoleOfAnOvalRingIsAnOval)
{
    make(zkFunction::kRadarChart);
    options({}, {L"3", L"", L"", L"20", L"0"});
    ASSERT_TRUE(drawn({L"2 4 6 8"})) << error();
    std::vector<zkPathPoints> const fills = paths(L::kSeriesFills, 0);
    ASSERT_EQ(fills.size(), 1u);
    const zkPathPoints& f = fills[0];
    ASSERT_EQ(std::count(f.verbs.begin(), f.verbs.end(), kMove), 2);
    float lo = 1e9f, hi = -1e9f;
    std::size_t const hole = static_cast<std::size_t>(
        std::find(f.verbs.begin() + 1, f.verbs.end(), kMove) - f.verbs.begin());
    // Verbs and points of lines and moves count one point each up to the hole.
    std::size_t point = 0;
    for (std::size_t k = 0; k < hole; ++k)
        point += f.verbs[k] == kCubic ? 3 : f.verbs[k] == kClose ? 0 : 1;
    for (std::size_t k = point; k < f.points.size(); ++k) {
        lo = std::min(lo, f.points[k].first);
        hi = std::max(hi, f.points[k].first);
    }
    float const r = inner(1).first - 100.0f;
    EXPECT_GT(r, 1.0f);
    EXPECT_NEAR(lo, 100.0f - r, 1e-3);
    EXPECT_NEAR(hi, 100.0f + r, 1e-3);
}

// One line per valid value from the centre, each with its own head only.
TEST_F(RadarChart, ArrowsRunFromTheCentreToEveryValue)
{
    make(zkFunction::kRadarChart, {L"1"});
    options({}, {L"", L"1"});
    style(zkFunction::kArrowStyle, {L"1", L"", L"", L"", L"2", L"10", L"6"});
    ASSERT_TRUE(drawn({L"2 null 6 8"})) << error();
    for (bool shadow : {false, true}) {
        const zkLayer_OLD* layer = this->layer(shadow ? L::kSeriesArrowShadows : L::kSeriesArrows, 0);
        ASSERT_NE(layer, nullptr) << shadow;
        ASSERT_EQ(layer->getNumOfShapes(), 3) << shadow;
        float offsets[2] = {0, 0};
        if (shadow)
            chart->getShadowOffsets(0, offsets);
        float const d = offsets[0];
        ASSERT_FLOAT_EQ(offsets[0], offsets[1]);
        std::vector<P> const ends = {on(0, 2), on(2, 6), on(3, 8)};
        for (long k = 0; k < 3; ++k) {
            const auto* line = dynamic_cast<const zkLine2D_OLD*>(layer->getShape(k));
            ASSERT_NE(line, nullptr);
            EXPECT_NEAR(line->getX1(), 100 + d, 1e-3) << shadow;
            EXPECT_NEAR(line->getY1(), 100 + d, 1e-3) << shadow;
            EXPECT_EQ(line->getNumOfSymbols(), 1) << "item " << k << " shadow " << shadow;
            EXPECT_EQ(line->getArrowHeadLocation(), zkLine2D_OLD::kArrowOnTheEnd);
        }
        // A head shortens its line: the far end lies on the way to the value.
        for (long k = 0; k < 3; ++k) {
            const auto* line = dynamic_cast<const zkLine2D_OLD*>(layer->getShape(k));
            float const dx = ends[k].first + d - line->getX1();
            float const dy = ends[k].second + d - line->getY1();
            float const ex = line->getX2() - line->getX1();
            float const ey = line->getY2() - line->getY1();
            EXPECT_NEAR(dx * ey - dy * ex, 0.0f, 1e-2) << "item " << k;
        }
    }
    // Without the option no arrows at all.
    layers.deleteLayers();
    make(zkFunction::kRadarChart);
    ASSERT_TRUE(drawn({L"2 4 6 8"})) << error();
    EXPECT_EQ(layer(L::kSeriesArrows, 0), nullptr);
}

// Label offsets of values between the spokes turn with the interval: (10, 0) moves a label 10
// points outwards along the middle of its interval.
TEST_F(RadarChart, LabelOffsetsBetweenTheSpokesArePolar)
{
    auto labelCentre = [&](const std::wstring& distance) {
        layers.deleteLayers();
        make(zkFunction::kRadarChart, {L"2", L"0", L"360", L"1"});
        options({}, {L"3"});
        style(zkFunction::kLabelOptions, {L"1", L"", distance, L"0"});
        EXPECT_TRUE(drawn({L"8 4 6 8"})) << error();
        const zkLayer_OLD* layer = this->layer(L::kSeriesLabels, 0);
        P c{-1, -1};
        if (layer == nullptr || layer->getNumOfShapes() != 4)
            return c;
        float b[2];
        const_cast<zkGObject_OLD*>(layer->getShape(1))->getBoundsCenter(b);
        return P{b[0], b[1]};
    };
    P const plain = labelCentre(L"0");
    P const moved = labelCentre(L"10");
    ASSERT_NE(plain.first, -1);
    // Item 1 lies between spokes 1 (3 o'clock) and 2 (6 o'clock): outwards is down and right.
    double const m = 0.75 * zkGRAPH::zkMath::kPi100;
    EXPECT_NEAR(moved.first - plain.first, 10 * std::sin(m), 1e-2);
    EXPECT_NEAR(moved.second - plain.second, -10 * std::cos(m), 1e-2);
}

TEST_F(RadarChart, LayersLieShadowsFillsBordersSymbolsArrowsAndLabels)
{
    make(zkFunction::kRadarChart, {L"7"});
    options({}, {L"", L"1"});
    ASSERT_TRUE(drawn({L"2 4 6 8", L"3 5 7 8"})) << error();
    EXPECT_EQ(order(), (std::vector<std::pair<long, long>>{
                           {L::kSeriesFillShadows, 1}, {L::kSeriesFillShadows, 0},
                           {L::kSeriesBorderShadows, 1}, {L::kSeriesSymbolShadows, 1},
                           {L::kSeriesArrowShadows, 1}, {L::kSeriesBorderShadows, 0},
                           {L::kSeriesSymbolShadows, 0}, {L::kSeriesArrowShadows, 0},
                           {L::kSeriesFills, 1}, {L::kSeriesFills, 0},
                           {L::kSeriesBorders, 1}, {L::kSeriesSymbols, 1}, {L::kSeriesArrows, 1},
                           {L::kSeriesBorders, 0}, {L::kSeriesSymbols, 0}, {L::kSeriesArrows, 0},
                           {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}));
}

// Every border and border shadow ends flat on one stroke, shared by the series whose strokes
// are equal, and the series' own strokes keep their caps.
TEST_F(RadarChart, BordersEndFlatOnOneSharedStroke)
{
    make(zkFunction::kRadarChart, {L"7"});
    ASSERT_TRUE(drawn({L"2 4 6 8", L"3 5 7 8", L"1 2 3 4"})) << error();
    for (long type : {L::kSeriesBorders, L::kSeriesBorderShadows}) {
        const zkStroke_OLD* first = nullptr;
        for (long s = 0; s < 3; ++s) {
            const zkLayer_OLD* l = layer(type, s);
            ASSERT_NE(l, nullptr) << type << " " << s;
            ASSERT_EQ(l->getNumOfShapes(), 1) << type << " " << s;
            const zkStroke_OLD* stroke =
                l->getShape(0)->getAppearance()->getSharedBorderStroke();
            ASSERT_NE(stroke, nullptr) << type << " " << s;
            EXPECT_EQ(stroke->getLineCap(), zkStroke_OLD::kCapFlat) << type << " " << s;
            EXPECT_FLOAT_EQ(stroke->getLineWidth(), chart->getBorderStroke(s)->getLineWidth())
                << type << " " << s;
            if (first == nullptr)
                first = stroke;
            EXPECT_EQ(stroke, first) << type << " " << s;
            EXPECT_EQ(chart->getBorderStroke(s)->getLineCap(), zkBasicStroke::kDefaultLineCap)
                << type << " " << s;
        }
    }
}

// An axis manager whose first scaling has no length: every spoke starts and ends at the centre.
struct FlatAxes : zkAxisManager {
    using zkAxisManager::zkAxisManager;
    zkAxisScaling* getHScaling(long) const override { return flat; }
    zkAxisScaling* flat = nullptr;
};

// A scaling without length puts its minimum at the centre instead of dividing by zero.
TEST_F(RadarChart, AScalingWithoutLengthPutsItsMinimumAtTheCentre)
{
    make(zkFunction::kRadarChart);
    FlatAxes flatAxes(&settings);
    zkAxisScaling flat(&settings);
    zkScale(flat, 3, 9, 0, 0, false);
    flatAxes.flat = &flat;
    chart->setReferences(data.get(), &flatAxes, nullptr, &styles, nullptr, nullptr, nullptr,
                         nullptr);
    EXPECT_DOUBLE_EQ(chart->getCenterUC(), 3.0);
}

// The copy draws the same chart.
TEST_F(RadarChart, TheCopyKeepsStatementAndOptions)
{
    make(zkFunction::kRadarChart, {L"68", L"30", L"-180", L"1"});
    options({2, 4}, {L"2", L"1", L"1", L"25", L"0"});
    zkRadarChart const copy(chart.get());
    EXPECT_TRUE(copy.getHasSymbol());
    EXPECT_TRUE(copy.getIsOval());
    EXPECT_FLOAT_EQ(copy.getStartAngle(), 30);
    EXPECT_FLOAT_EQ(copy.getArcAngle(), -180);
    EXPECT_TRUE(copy.getDoShiftIntervalValues());
    EXPECT_EQ(copy.getScalingAxisIndices(), (std::vector<long>{2, 4}));
    EXPECT_EQ(copy.getGridShape(), 2);
    EXPECT_TRUE(copy.getDoAddArrows());
    EXPECT_FALSE(copy.getDoClose());
    EXPECT_FLOAT_EQ(copy.getInnerRadiusPercent(), 25);
    EXPECT_FALSE(copy.getDoFillDoughnut());
}

} // namespace
