// The scatter chart over categories: its statement and options, where its symbols, lines and
// labels lie, and the order of its layers.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkScatterChart1D.h"

#include "zkBasicSymbol.h"
#include "zkChart.h"
#include "zkLabel_OLD.h"
#include "zkLegend.h"
#include "zkLineShape_OLD.h"
#include "zkText_OLD.h"

#include <gtest/gtest.h>

namespace {

using L = zkLayer_OLD;

struct ScatterChart1D : ::testing::Test, zkSeriesChartFixture<zkScatterChart1D> {
    // Items at their category positions 1, 2, ... (0.5, 1.5, ... when shifted) on an x axis
    // of 0..5 (80 points a category), values 0..100 (3 points a unit, upwards from 300).
    void drawn(const std::vector<std::wstring>& series,
               const std::vector<std::wstring>& statement = {},
               const std::vector<std::wstring>& options = {})
    {
        make(zkFunction::kScatterChart1D, statement);
        if (!options.empty())
            chart->assignOptions(
                zkDataTest::statement(settings, zkFunction::kScatterChartOptions, options).get());
        ASSERT_TRUE(give(series)) << zkDataTest::errorDetails(data->getError());
        if (chart->getIsHorizontal())
            scale(0, 100, 0, 5);
        else
            scale(0, 5, 0, 100);
        ASSERT_TRUE(draw()) << error();
    }

    void shape(short type)
    {
        zkLineShape_OLD* line = chart->getLineShape(0);
        ASSERT_NE(line, nullptr);
        line->setDefaults();
        line->setType(type);
    }
};

TEST_F(ScatterChart1D, TheStatementSetsAppearanceAndShiftAndAlwaysShowsSymbols)
{
    struct Case {
        std::vector<std::wstring> arguments;
        bool shadow, label, horizontal, shifted;
    } const cases[] = {
        {{}, false, false, false, false},
        {{L"8", L"1"}, false, false, true, true},
        // Stacked and proportional are accepted and change nothing.
        {{L"48"}, false, false, false, false},
        {{L"127"}, true, true, true, false},
    };
    for (const Case& c : cases) {
        make(zkFunction::kScatterChart1D, c.arguments);
        EXPECT_EQ(chart->getID(), zkChart::kScatterChart1D);
        EXPECT_EQ(chart->getHasShadow(), c.shadow);
        EXPECT_EQ(chart->getHasLabel(), c.label);
        EXPECT_TRUE(chart->getHasSymbol());
        EXPECT_EQ(chart->getIsHorizontal(), c.horizontal);
        EXPECT_FALSE(chart->getIsStacked());
        EXPECT_FALSE(chart->getIsProportional());
        EXPECT_FALSE(chart->getIsOval());
        EXPECT_EQ(chart->getDoShiftIntervalValues(), c.shifted);
        EXPECT_EQ(chart->getDefaultLegendMarkerType(), zkLegend::kMarkerTypeSymbol);
        EXPECT_FALSE(chart->getHasReferenceValue());
        EXPECT_FALSE(chart->getShowConnectingLines());
        EXPECT_EQ(chart->getGridShape(), 1);
        EXPECT_EQ(chart->getNumOfIntervalAxes(), 1);
        EXPECT_EQ(chart->getMinNumOfDataSeries(), 1);
        EXPECT_FALSE(chart->getSpecs(nullptr));
    }
}

// Every options statement sets both options anew; the legend keeps its symbol marker.
TEST_F(ScatterChart1D, OptionsSetTheLinesAndTheReferenceValueAnew)
{
    struct Step {
        long fnIndex;
        std::vector<std::wstring> arguments;
        bool lines, hasReference;
        double reference;
    } const steps[] = {
        {zkFunction::kScatterChartOptions, {L"1"}, true, false, 0},
        {zkFunction::kScatterChartOptions, {L"", L"5"}, false, true, 5},
        {zkFunction::kLineChartOptions, {L"7"}, false, true, 5},
        {zkFunction::kScatterChartOptions, {L"1", L""}, true, false, 0},
    };
    make(zkFunction::kScatterChart1D);
    for (const Step& step : steps) {
        chart->assignOptions(zkDataTest::statement(settings, step.fnIndex, step.arguments).get());
        EXPECT_EQ(chart->getShowConnectingLines(), step.lines);
        EXPECT_EQ(chart->getHasReferenceValue(), step.hasReference);
        EXPECT_DOUBLE_EQ(chart->getReferenceValue(), step.reference);
        EXPECT_EQ(chart->getDefaultLegendMarkerType(), zkLegend::kMarkerTypeSymbol);
    }
    EXPECT_FALSE(chart->isError());
}

// The categories start at the first item's interval value and count one per item; row 0
// holds the reference value, the other rows the series, 0 where no valid value is.
TEST_F(ScatterChart1D, PointTablesFollowTheScalings)
{
    drawn({L"10 null 30 40", L"50 60"}, {}, {L"", L"20"});
    const zkCategoryPoints& p = chart->getPoints();
    EXPECT_EQ(p.intervalValuesDC, (std::vector<float>{80, 160, 240, 320}));
    EXPECT_EQ(p.positiveValuesDC,
              (std::vector<float>{240, 240, 240, 240, 270, 0, 210, 180, 150, 120, 0, 0}));
    EXPECT_EQ(p.negativeValuesDC, std::vector<float>(12, 0.0f));
}

TEST_F(ScatterChart1D, SymbolsMarkTheItemsInsideTheAxisRanges)
{
    struct Case {
        std::vector<std::wstring> statement;
        std::wstring values;
        std::vector<std::pair<float, float>> centres;
    } const cases[] = {
        {{}, L"10 null 30", {{80, 270}, {240, 210}}},
        // 150 lies above the value axis.
        {{}, L"10 150 30", {{80, 270}, {240, 210}}},
        // Values along x (4 points a unit), categories up the y axis (60 points each).
        {{L"8"}, L"10 20", {{40, 240}, {80, 180}}},
        // Shifted items sit in the middles of their categories.
        {{L"0", L"1"}, L"10 20", {{40, 270}, {120, 240}}},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        drawn({c.values}, c.statement);
        std::vector<std::pair<float, float>> const got = centres(L::kSeriesSymbols, 0);
        ASSERT_EQ(got.size(), c.centres.size()) << c.values;
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].first, c.centres[k].first, 0.01) << c.values << " " << k;
            EXPECT_NEAR(got[k].second, c.centres[k].second, 0.01) << c.values << " " << k;
        }
    }
}

// A line joins the valid items straight across a missing value and runs through items beyond
// the axis ranges; the plot clip cuts it there.
TEST_F(ScatterChart1D, ConnectingLinesJoinEveryValidItem)
{
    struct Case {
        std::wstring values;
        std::vector<std::pair<float, float>> points;
    } const cases[] = {
        {L"10 null 30 40", {{80, 270}, {240, 210}, {320, 180}}},
        {L"10 150", {{80, 270}, {160, -150}}},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        drawn({c.values}, {}, {L"1"});
        std::vector<zkPathPoints> const lines = paths(L::kSeriesLines, 0);
        ASSERT_EQ(lines.size(), 1u) << c.values;
        EXPECT_EQ(lines[0].points, c.points) << c.values;
    }
    layers.deleteLayers();
    drawn({L"10 20"});
    EXPECT_EQ(layer(L::kSeriesLines, 0), nullptr) << "no lines without the option";
}

// Steps and jumps reach beyond the end items by the line shape's outdents, else by half a
// category when the items are shifted; a single item's level line reaches both plot edges.
TEST_F(ScatterChart1D, StepLinesReachOutByTheirOutdents)
{
    struct Case {
        std::wstring values;
        std::wstring shift;
        short type;
        float userStart;  // below 0: none
        float first, last; // along x
    } const cases[] = {
        {L"10 20", L"0", zkLineShape_OLD::kStep, -1, 80, 160},
        {L"10 20", L"1", zkLineShape_OLD::kStep, -1, 0, 160},
        {L"10 20", L"1", zkLineShape_OLD::kStep, 0.25f, 20, 160},
        {L"10 20", L"1", zkLineShape_OLD::kJump, -1, 0, 160},
        {L"10", L"0", zkLineShape_OLD::kStep, -1, 0, 400},
        {L"null 20 null", L"1", zkLineShape_OLD::kJump, -1, 0, 400},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        make(zkFunction::kScatterChart1D, {L"0", c.shift});
        chart->setShowConnectingLines(true);
        ASSERT_TRUE(give({c.values}));
        scale(0, 5, 0, 100);
        shape(c.type);
        if (c.userStart >= 0)
            chart->getLineShape(0)->setStartOutdentFactor(c.userStart);
        ASSERT_TRUE(draw()) << error();
        std::vector<zkPathPoints> const lines = paths(L::kSeriesLines, 0);
        ASSERT_EQ(lines.size(), 1u) << c.values;
        ASSERT_FALSE(lines[0].points.empty()) << c.values;
        float lo = 1e9f, hi = -1e9f;
        for (auto const& p : lines[0].points) {
            lo = std::min(lo, p.first);
            hi = std::max(hi, p.first);
        }
        EXPECT_NEAR(lo, c.first, 0.01) << c.values << " " << c.type;
        EXPECT_NEAR(hi, c.last, 0.01) << c.values << " " << c.type;
    }
}

// A series' line layer holds one path also where the path stays empty: a lone point of a
// straight line, no valid item at all. A line style without a shape draws no line layer.
TEST_F(ScatterChart1D, LinesWithoutPointsStayEmpty)
{
    struct Case {
        std::wstring values;
        short type;
        bool layered;
    } const cases[] = {
        {L"null 20 null", zkLineShape_OLD::kPoly, true},
        {L"null 20 null", zkLineShape_OLD::kSmooth, true},
        {L"null null", zkLineShape_OLD::kStep, true},
        {L"10 20 30", zkLineShape_OLD::kNone, false},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        make(zkFunction::kScatterChart1D);
        chart->setShowConnectingLines(true);
        ASSERT_TRUE(give({c.values, L"1 2 3"}));
        scale(0, 5, 0, 100);
        shape(c.type);
        ASSERT_TRUE(draw()) << error();
        std::vector<zkPathPoints> const lines = paths(L::kSeriesLines, 0);
        ASSERT_EQ(lines.size(), c.layered ? 1u : 0u) << c.values << " " << c.type;
        if (c.layered) {
            EXPECT_TRUE(lines[0].points.empty()) << c.values << " " << c.type;
        } else {
            EXPECT_NE(layer(L::kSeriesSymbols, 0), nullptr) << "the symbols stay";
        }
    }
}

TEST_F(ScatterChart1D, LabelsShowTheValuesOfTheShownItems)
{
    drawn({L"10 null 150 40"}, {L"2"});
    const zkLayer_OLD* labels = layer(L::kSeriesLabels, 0);
    ASSERT_NE(labels, nullptr);
    std::vector<std::wstring> texts;
    for (long k = 0; k < labels->getNumOfShapes(); ++k)
        if (auto const* label = dynamic_cast<const zkLabel_OLD*>(labels->getShape(k)))
            texts.push_back(label->getText()->getOutputString());
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"10", L"40"}));
}

TEST_F(ScatterChart1D, ShadowsFirstThenLinesAndSymbolsLastSeriesFirstThenLabels)
{
    drawn({L"10 20 30", L"40 50 60"}, {L"3"}, {L"1"});
    EXPECT_EQ(order(), (std::vector<std::pair<long, long>>{
                           {L::kSeriesLineShadows, 1}, {L::kSeriesSymbolShadows, 1},
                           {L::kSeriesLineShadows, 0}, {L::kSeriesSymbolShadows, 0},
                           {L::kSeriesLines, 1}, {L::kSeriesSymbols, 1},
                           {L::kSeriesLines, 0}, {L::kSeriesSymbols, 0},
                           {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}));
    float offsets[2];
    chart->getShadowOffsets(0, offsets);
    auto const symbols = centres(L::kSeriesSymbols, 0);
    auto const shadows = centres(L::kSeriesSymbolShadows, 0);
    ASSERT_EQ(symbols.size(), shadows.size());
    EXPECT_NEAR(shadows[1].first, symbols[1].first + offsets[0], 0.01);
    EXPECT_NEAR(shadows[1].second, symbols[1].second + offsets[1], 0.01);
}

TEST_F(ScatterChart1D, ACopyDrawsTheSameChart)
{
    drawn({L"10 20 30"}, {L"12", L"1"}, {L"1", L"30"});
    auto copy = std::make_unique<zkScaled<zkScatterChart1D>>(chart.get());
    EXPECT_EQ(copy->getID(), zkChart::kScatterChart1D);
    EXPECT_TRUE(copy->getIsHorizontal());
    EXPECT_TRUE(copy->getHasSymbol());
    EXPECT_TRUE(copy->getDoShiftIntervalValues());
    EXPECT_TRUE(copy->getShowConnectingLines());
    EXPECT_DOUBLE_EQ(copy->getReferenceValue(), 30);
    EXPECT_EQ(copy->getPoints().positiveValuesDC, chart->getPoints().positiveValuesDC);
    EXPECT_FALSE(copy->isError());
}

} // namespace
