// The histogram: its statements and counting options, the bars of its classes side by side,
// stacked and horizontal, their symbols, and the frequency lines over them. The chart is given
// class frequencies directly here, as the data set-up leaves them.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkHistogram.h"

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkChart.h"
#include "zkLimits.h"

#include <gtest/gtest.h>

namespace {

struct Histogram : ::testing::Test, zkSeriesChartFixture<zkHistogram> {
    // Classes across the x axis 0..n (400 points), frequencies up the y axis 0..yHi (300
    // points, y 300 at 0); a horizontal chart takes the two the other way round.
    void drawn(const std::vector<std::wstring>& series, const std::vector<std::wstring>& statement,
               double yHi, const std::vector<std::wstring>& options = {})
    {
        make(zkFunction::kHistogram, statement);
        if (!options.empty())
            chart->assignOptions(
                zkDataTest::statement(settings, zkFunction::kHistogramOptions, options).get());
        ASSERT_TRUE(give(series)) << zkDataTest::errorDetails(data->getError());
        double const n = double(chart->getMaxNumOfItems());
        if (chart->getIsHorizontal())
            scale(0, yHi, 0, n);
        else
            scale(0, n, 0, yHi);
        ASSERT_TRUE(draw()) << error();
    }

    std::vector<float> bar(long s, long i) const
    {
        auto const k = static_cast<std::size_t>(s * chart->getMaxNumOfItems() + i);
        return {chart->getBarLeftDC()[k], chart->getBarTopDC()[k], chart->getBarRightDC()[k],
                chart->getBarBottomDC()[k]};
    }

    // The points of the one path of a layer, x and y in turn.
    std::vector<float> points(long type, long sub) const
    {
        std::vector<float> result;
        const zkLayer_OLD* l = layer(type, sub);
        if (l == nullptr || l->getNumOfShapes() != 1)
            return result;
        for (auto [px, py] : zkPointsOf(l->getShape(0)).points) {
            result.push_back(px);
            result.push_back(py);
        }
        return result;
    }

    // The centres of the symbols of a layer, x and y in turn.
    std::vector<float> centres(long type, long sub) const
    {
        std::vector<float> result;
        const zkLayer_OLD* l = layer(type, sub);
        for (long k = 0; l && k < l->getNumOfShapes(); ++k) {
            float c[2];
            const_cast<zkGObject_OLD*>(l->getShape(k))->getBoundsCenter(c);
            result.push_back(c[0]);
            result.push_back(c[1]);
        }
        return result;
    }
};

void expectFloatsNear(const std::vector<float>& got, const std::vector<float>& want,
                      const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t k = 0; k < got.size(); ++k)
        EXPECT_NEAR(got[k], want[k], 0.01) << what << " coordinate " << k;
}

TEST_F(Histogram, TheStatementSetsGapsAppearanceAndDefaults)
{
    struct Case {
        std::vector<std::wstring> arguments;
        float categoryGap, seriesGap;
        bool stacked;
        short labelLocation, legendMarker;
    } const cases[] = {
        {{}, 0, 0, false, zkAlignment::kBarSmartOut, 1},
        {{L"16"}, 0, -100, true, zkAlignment::kBarCenter, 1},
        {{L"16", L"50", L"0"}, 50, 0, true, zkAlignment::kBarCenter, 1},
        {{L"4", L"", L"20"}, 0, 20, false, zkAlignment::kBarSmartOut, 3},
        // The proportional bit alone stacks; the chart is never proportional or oval.
        {{L"32"}, 0, -100, true, zkAlignment::kBarCenter, 1},
        {{L"64"}, 0, 0, false, zkAlignment::kBarSmartOut, 1},
    };
    for (const Case& c : cases) {
        make(zkFunction::kHistogram, c.arguments);
        EXPECT_EQ(chart->getID(), zkChart::kHistogram);
        EXPECT_FLOAT_EQ(chart->getCategoryGapPercent(), c.categoryGap);
        EXPECT_FLOAT_EQ(chart->getSeriesGapPercent(), c.seriesGap);
        EXPECT_EQ(chart->getIsStacked(), c.stacked);
        EXPECT_FALSE(chart->getIsProportional());
        EXPECT_FALSE(chart->getIsOval());
        EXPECT_EQ(chart->getDefaultLabelLocation(), c.labelLocation);
        EXPECT_EQ(chart->getDefaultLegendMarkerType(), c.legendMarker);
        EXPECT_TRUE(chart->getUseRelativeDepth());
        EXPECT_FLOAT_EQ(chart->getDepthPercent(), 0);
        EXPECT_TRUE(chart->getDoShiftIntervalValues());
        EXPECT_FALSE(chart->getSpecs(nullptr));
    }
}

// Each statement writes every argument; an empty one its default.
TEST_F(Histogram, OptionsAndRangesAreWrittenWhole)
{
    struct Step {
        long fnIndex;
        std::vector<std::wstring> arguments;
        bool countData, moveHigher, includeEnds;
        short lineType, sortFlag;
        long sortSeries;
        bool userMin, userMax;
        double min, max;
        long steps;
    } const steps[] = {
        {zkFunction::kHistogramOptions, {L"1", L"0", L"0", L"2", L"-2"},
         true, false, false, zkHistogram::kOgive, zkBaseChart::kSortDescending, 1, false, false, -zkLimits::kMaxDoubleValue, zkLimits::kMaxDoubleValue, 10},
        {zkFunction::kHistogramOptions, {L"", L"", L"", L"", L"3"},
         false, true, true, zkHistogram::kNone, zkBaseChart::kSortAscending, 2, false, false, -zkLimits::kMaxDoubleValue, zkLimits::kMaxDoubleValue, 10},
        {zkFunction::kHistogramRange, {L"10", L"20", L"20"},
         false, true, true, zkHistogram::kNone, zkBaseChart::kSortAscending, 2, true, true, 10, 20, 20},
        // An empty end comes from the data again; the value stays.
        {zkFunction::kHistogramRange, {L"", L"50"},
         false, true, true, zkHistogram::kNone, zkBaseChart::kSortAscending, 2, false, true, 10, 50, 10},
        {zkFunction::kHistogramOptions, {},
         false, true, true, zkHistogram::kNone, zkBaseChart::kNoSort, -1, false, true, 10, 50, 10},
    };
    make(zkFunction::kHistogram);
    for (const Step& s : steps) {
        chart->assignOptions(zkDataTest::statement(settings, s.fnIndex, s.arguments).get());
        EXPECT_EQ(chart->getDoCountData(), s.countData);
        EXPECT_EQ(chart->getDoMoveHigher(), s.moveHigher);
        EXPECT_EQ(chart->getDoIncludeEnds(), s.includeEnds);
        EXPECT_EQ(chart->getFrequencyLineType(), s.lineType);
        EXPECT_EQ(chart->doDrawOgives(), s.lineType == zkHistogram::kOgive);
        EXPECT_EQ(chart->getSortFlag(), s.sortFlag);
        EXPECT_EQ(chart->getSortSeriesIndex(), s.sortSeries);
        EXPECT_EQ(chart->getHasUserDefinedMinValue(), s.userMin);
        EXPECT_EQ(chart->getHasUserDefinedMaxValue(), s.userMax);
        EXPECT_DOUBLE_EQ(chart->getRangeMinValue(), s.min);
        EXPECT_DOUBLE_EQ(chart->getRangeMaxValue(), s.max);
        EXPECT_EQ(chart->getNumOfSteps(), s.steps);
    }
    // No class at all would leave no class width to count by.
    chart->setNumOfSteps(0);
    EXPECT_EQ(chart->getNumOfSteps(), 1);
    chart->setNumOfSteps(-5);
    EXPECT_EQ(chart->getNumOfSteps(), 1);
}

// Frequencies 2 5 1 (and 1 1 1) over three classes of 133.33 points, 30 points a unit.
TEST_F(Histogram, BarsFillTheirClasses)
{
    float const w = 400.0f / 3.0f;
    auto y = [](double v) { return static_cast<float>(300.0 - 30.0 * v); };
    struct Case {
        std::vector<std::wstring> statement;
        std::vector<std::wstring> series;
        long s, i;
        std::vector<float> rect;
    } const cases[] = {
        // Neighbouring classes touch.
        {{}, {L"2 5 1"}, 0, 0, {0, y(2), w, 300}},
        {{}, {L"2 5 1"}, 0, 1, {w, y(5), 2 * w, 300}},
        // A class gap of one bar width: half the class, in its middle.
        {{L"", L"100"}, {L"2 5 1"}, 0, 1, {1.25f * w, y(5), 1.75f * w, 300}},
        // Two series side by side share a class.
        {{}, {L"2 5 1", L"1 1 1"}, 1, 1, {1.5f * w, y(1), 2 * w, 300}},
        // Stacked: the second bar starts where the first ends, in the same place...
        {{L"16"}, {L"2 5 1", L"1 1 1"}, 1, 1, {w, y(6), 2 * w, y(5)}},
        // ... or beside it with a series gap of 0.
        {{L"16", L"0", L"0"}, {L"2 5 1", L"1 1 1"}, 1, 1, {1.5f * w, y(6), 2 * w, y(5)}},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        drawn(c.series, c.statement, 10);
        expectFloatsNear(bar(c.s, c.i), c.rect,
                         "bar " + std::to_string(c.s) + "," + std::to_string(c.i));
    }
}

// The classes run up the y axis from its start at the bottom; the values along x, 40 points
// a unit.
TEST_F(Histogram, HorizontalBarsRunAlongTheXAxis)
{
    drawn({L"2 5 1"}, {L"8"}, 10);
    expectFloatsNear(bar(0, 0), {0, 200, 80, 300}, "class 0");
    expectFloatsNear(bar(0, 2), {0, 0, 40, 100}, "class 2");
    // The frequency polygon through the middles of the right edges.
    chart->setFrequencyLineType(zkHistogram::kFrequency);
    layers.deleteLayers();
    chart->setUpLayers(&layers);
    expectFloatsNear(points(zkLayer_OLD::kSeriesLines, 0), {80, 250, 200, 150, 40, 50}, "polygon");
}

// A bar of frequency 0 is not drawn, but its symbol stands on the reference line; a class
// without a valid frequency has neither bar nor symbol nor point of a line.
TEST_F(Histogram, EveryCountedClassCarriesASymbol)
{
    drawn({L"2 null 0"}, {L"4"}, 10);
    const zkLayer_OLD* bars = layer(zkLayer_OLD::kSeriesBars, 0);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->getNumOfShapes(), 1);
    float const w = 400.0f / 3.0f;
    expectFloatsNear(centres(zkLayer_OLD::kSeriesSymbols, 0), {0.5f * w, 240, 2.5f * w, 300},
                     "symbols");
    // The frequency polygon passes such a class by.
    chart->setFrequencyLineType(zkHistogram::kFrequency);
    layers.deleteLayers();
    chart->setUpLayers(&layers);
    expectFloatsNear(points(zkLayer_OLD::kSeriesLines, 0), {0.5f * w, 240, 2.5f * w, 300},
                     "polygon");
}

// Frequencies 2 5 1: the polygon through the bar tops; the ogive from 0 up to 2, 7 and 8 at
// the class borders; the reverse ogive down from 8 through 6 and 1 to 0 at the axis end.
TEST_F(Histogram, FrequencyLinesFollowTheClasses)
{
    float const w = 400.0f / 3.0f;
    auto y = [](double v) { return static_cast<float>(300.0 - 30.0 * v); };
    struct Case {
        std::wstring type;
        std::vector<float> line;
    } const cases[] = {
        {L"1", {0.5f * w, y(2), 1.5f * w, y(5), 2.5f * w, y(1)}},
        {L"2", {0, y(0), w, y(2), 2 * w, y(7), 400, y(8)}},
        {L"3", {0, y(8), w, y(6), 2 * w, y(1), 400, y(0)}},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        drawn({L"2 5 1"}, {L"4"}, 10, {L"", L"", L"", c.type});
        std::string const what = "line type " + std::string(c.type.begin(), c.type.end());
        expectFloatsNear(points(zkLayer_OLD::kSeriesLines, 0), c.line, what);
        // The symbols sit on the line's points, not on the bars.
        expectFloatsNear(centres(zkLayer_OLD::kSeriesSymbols, 0), c.line, what + " symbols");
    }
}

// The ogive of a stacked series adds up the tops of its stacked bars: 3, 6 and 2 here.
TEST_F(Histogram, AStackedOgiveAddsTheStackTops)
{
    drawn({L"2 5 1", L"1 1 1"}, {L"16"}, 20, {L"", L"", L"", L"2"});
    float const w = 400.0f / 3.0f;
    auto y = [](double v) { return static_cast<float>(300.0 - 15.0 * v); };
    expectFloatsNear(points(zkLayer_OLD::kSeriesLines, 1), {0, y(0), w, y(3), 2 * w, y(9), 400,
                                                            y(11)},
                     "ogive");
}

// A line's shadow lies in a layer of the bar shadows' type, moved by the shadow offsets, and
// so do its symbol shadows; the line and its symbols stay.
TEST_F(Histogram, LineShadowsMoveByTheOffsets)
{
    make(zkFunction::kHistogram, {L"5"});
    chart->assignOptions(zkDataTest::statement(settings, zkFunction::kHistogramOptions,
                                               {L"", L"", L"", L"1"}).get());
    ASSERT_TRUE(give({L"2 5 1"}));
    scale(0, 3, 0, 10);
    zkAssign offsets(&settings, zkFunction::kShadowStyle);
    const float all[1] = {0};
    const float dxdy[2] = {3, 5};
    offsets.addFloatArray(1, all);
    offsets.addFloatArray(2, dxdy);
    styles.assign(&offsets);
    ASSERT_TRUE(draw()) << error();
    const zkLayer_OLD* lineShadow = nullptr;
    for (long k = 0; k < layers.getNumOfLayers(); ++k)
        if (layers.getTypeID(k) == zkLayer_OLD::kSeriesBarShadows && layers.getLayer(k)->getNumOfShapes() == 1 &&
            zkPointsOf(layers.getLayer(k)->getShape(0)).points.size() == 3)
            lineShadow = layers.getLayer(k);
    ASSERT_NE(lineShadow, nullptr);
    std::vector<float> const line = points(zkLayer_OLD::kSeriesLines, 0);
    std::vector<float> shifted;
    for (auto [px, py] : zkPointsOf(lineShadow->getShape(0)).points) {
        shifted.push_back(px - 3);
        shifted.push_back(py - 5);
    }
    expectFloatsNear(shifted, line, "line shadow");
    std::vector<float> symbolShadows = centres(zkLayer_OLD::kSeriesSymbolShadows, 0);
    for (std::size_t k = 0; k < symbolShadows.size(); ++k)
        symbolShadows[k] -= k % 2 == 0 ? 3.0f : 5.0f;
    expectFloatsNear(symbolShadows, centres(zkLayer_OLD::kSeriesSymbols, 0), "symbol shadows");
}

TEST_F(Histogram, ACopyKeepsItsOptionsAndBars)
{
    drawn({L"2 5 1"}, {L"16", L"20"}, 10, {L"", L"0", L"0", L"3"});
    zkHistogram copy(static_cast<const zkHistogram*>(chart.get()));
    EXPECT_TRUE(copy.getIsStacked());
    EXPECT_FLOAT_EQ(copy.getCategoryGapPercent(), 20);
    EXPECT_FALSE(copy.getDoMoveHigher());
    EXPECT_FALSE(copy.getDoIncludeEnds());
    EXPECT_EQ(copy.getFrequencyLineType(), zkHistogram::kReverseOgive);
    EXPECT_EQ(copy.getBarTopDC(), chart->getBarTopDC());
    EXPECT_FLOAT_EQ(copy.getBarWidthDC(), chart->getBarWidthDC());
    copy.set(nullptr);
    EXPECT_TRUE(copy.getBarTopDC().empty());
    EXPECT_EQ(copy.getFrequencyLineType(), zkHistogram::kNone);
}

} // namespace
