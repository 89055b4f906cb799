// The bubble chart over categories: its statement and options, the sizes of its bubbles,
// where bubbles, symbols and labels lie, its plot clip and the order of its layers.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkBubbleChart1D.h"

#include "zkAlignment.h"
#include "zkChart.h"
#include "zkLabel_OLD.h"
#include "zkLegend.h"
#include "zkText_OLD.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using L = zkLayer_OLD;

// The box of a path's points: left, top, right, bottom.
std::vector<float> boxOf(const zkPathPoints& path)
{
    // The box starts inside out, so the first point sets all four sides. A path without points
    // returns it unchanged, with left 1e9 greater than right -1e9.
    std::vector<float> box = {1e9f, 1e9f, -1e9f, -1e9f};
    for (auto const& p : path.points) {
        box[0] = std::min(box[0], p.first);
        box[1] = std::min(box[1], p.second);
        box[2] = std::max(box[2], p.first);
        box[3] = std::max(box[3], p.second);
    }
    return box;
}

// Test fixture: drawn() takes one chart through statement, options, data, scaling and drawing, and
// bubbles() reads back what landed in the layers. The ASSERT macros in drawn() leave only that
// helper, so after a failure there the calling test still runs on.
struct BubbleChart1D : ::testing::Test, zkSeriesChartFixture<zkBubbleChart1D> {
    // Categories 1, 2, ... on an x axis of 0..5 (80 points each), values 0..100 (3 points a
    // unit, upwards from 300). Each pair of data series is values, then sizes.
    void drawn(const std::vector<std::wstring>& series,
               const std::vector<std::wstring>& statement = {},
               const std::vector<std::wstring>& options = {})
    {
        // The chart has to exist before options can be assigned to it, and data, scales and draw
        // follow in that order.
        make(zkFunction::kBubbleChart1D, statement);
        // An empty list means that no options statement is given at all. To send a statement with
        // its arguments left out, a test has to call assignOptions itself, as the options test
        // does.
        if (!options.empty())
            chart->assignOptions(
                zkDataTest::statement(settings, zkFunction::kBubbleChartOptions, options).get());
        ASSERT_TRUE(give(series)) << zkDataTest::errorDetails(data->getError());
        scale(0, 5, 0, 100);
        ASSERT_TRUE(draw()) << error();
    }

    // Returns one box per path of the layer, so the size of the result is also the number of
    // bubbles drawn. With sizes 4 and 1 at values 10 and 20, the first box is {65, 255, 95, 285}.
    std::vector<std::vector<float>> bubbles(long type = L::kSeriesBubbles, long s = 0) const
    {
        std::vector<std::vector<float>> result;
        for (const zkPathPoints& p : paths(type, s))
            result.push_back(boxOf(p));
        return result;
    }
};

TEST_F(BubbleChart1D, TheStatementSetsAppearanceLegendMarkersAndCentredLabels)
{
    // The first argument is a sum of flags: 6 and 127 both contain the 4 that shows symbols, 48
    // does not. A symbol also adds its marker type to the area marker of the legend. The second
    // argument shifts the items.
    struct Case {
        std::vector<std::wstring> arguments;
        bool symbol, horizontal, shifted;
        short marker;
    } const cases[] = {
        {{}, false, false, false, zkLegend::kMarkerTypeArea},
        {{L"6"}, true, false, false, zkLegend::kMarkerTypeArea + zkLegend::kMarkerTypeSymbol},
        {{L"48", L"1"}, false, false, true, zkLegend::kMarkerTypeArea},
        {{L"127"}, true, true, false, zkLegend::kMarkerTypeArea + zkLegend::kMarkerTypeSymbol},
    };
    for (const Case& c : cases) {
        make(zkFunction::kBubbleChart1D, c.arguments);
        EXPECT_EQ(chart->getID(), zkChart::kBubbleChart1D);
        EXPECT_EQ(chart->getHasSymbol(), c.symbol);
        EXPECT_EQ(chart->getIsHorizontal(), c.horizontal);
        EXPECT_FALSE(chart->getIsStacked());
        EXPECT_FALSE(chart->getIsProportional());
        EXPECT_FALSE(chart->getIsOval());
        EXPECT_EQ(chart->getDoShiftIntervalValues(), c.shifted);
        EXPECT_EQ(chart->getDefaultLegendMarkerType(), c.marker);
        EXPECT_EQ(chart->getDefaultLabelLocation(), zkAlignment::kCenterCenter);
        // One chart series needs two data series, values and sizes.
        EXPECT_EQ(chart->getMinNumOfDataSeries(), 2);
        EXPECT_FALSE(chart->getHasReferenceValue());
        EXPECT_EQ(chart->getBubbleType(), zkBubbleChart1D::kAreaProp);
        EXPECT_FLOAT_EQ(chart->getMaxDiameterDC(), 30);
        EXPECT_FALSE(chart->getShowConnectingLines());
    }
}

// What a statement leaves out takes its default again; no statement switches connecting
// lines on or gives a reference value.
TEST_F(BubbleChart1D, OptionsSetTheLargestDiameterAndTheBubbleType)
{
    // The steps run on one chart, so each starts from the state the previous one left. The scatter
    // options in the second step must leave 60 and 2 alone, and the empty first argument in the
    // third must bring back 30 rather than keep 60.
    struct Step {
        long fnIndex;
        std::vector<std::wstring> arguments;
        float diameter;
        short type;
    } const steps[] = {
        {zkFunction::kBubbleChartOptions, {L"60", L"2"}, 60, 2},
        {zkFunction::kScatterChartOptions, {L"1", L"5"}, 60, 2},
        {zkFunction::kBubbleChartOptions, {L"", L"2"}, 30, 2},
        {zkFunction::kBubbleChartOptions, {}, 30, 1},
    };
    make(zkFunction::kBubbleChart1D);
    for (const Step& step : steps) {
        chart->assignOptions(zkDataTest::statement(settings, step.fnIndex, step.arguments).get());
        EXPECT_FLOAT_EQ(chart->getMaxDiameterDC(), step.diameter);
        EXPECT_EQ(chart->getBubbleType(), step.type);
        EXPECT_FALSE(chart->getShowConnectingLines());
        EXPECT_FALSE(chart->getHasReferenceValue());
    }
    // A statement meant for another chart type is passed over without putting the chart into
    // error.
    EXPECT_FALSE(chart->isError());
}

// The largest size is drawn maxDiameter wide; the others by area or by diameter. Sizes that
// are not positive have no bubble.
TEST_F(BubbleChart1D, SizesScaleToRadiiByAreaOrDiameter)
{
    // With a largest size of 4 and a diameter of 30, the area factor is 30 * 30 / 4 = 225, so size
    // 1 is sqrt(225 * 1) = 15 wide and has radius 7.5. By diameter the factor is 30 / 4 = 7.5, and
    // size 1 gets radius 3.75. A size as small as 1e-11 counts as zero. Without a positive size
    // the factor is -1, while a largest diameter of 0 gives factor 0.
    struct Case {
        std::vector<std::wstring> options;
        std::wstring sizes;
        std::vector<float> radii;
        float factor;
    } const cases[] = {
        {{}, L"4 1 0 -2", {15, 7.5f, 0, 0}, 225},
        {{L"", L"2"}, L"4 1 0 -2", {15, 3.75f, 0, 0}, 7.5f},
        {{L"60"}, L"4 1 1e-11 -2", {30, 15, 0, 0}, 900},
        {{}, L"0 -1 0 0", {0, 0, 0, 0}, -1},
        {{L"0"}, L"4 1 2 3", {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        drawn({L"10 20 30 40", c.sizes}, {}, c.options);
        for (long i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(chart->getRadiusDC(0, i), c.radii[static_cast<std::size_t>(i)])
                << c.sizes << " " << i;
            // The stored and the freshly calculated radius must agree for all four items,
            // including those without a bubble.
            EXPECT_FLOAT_EQ(chart->calculateRadiusDC(0, i), c.radii[static_cast<std::size_t>(i)])
                << c.sizes << " " << i;
        }
        EXPECT_FLOAT_EQ(chart->getBubbleScalingFactor(), c.factor) << c.sizes;
    }
}

TEST_F(BubbleChart1D, ANewTypeOrDiameterScalesAgain)
{
    drawn({L"10 20", L"4 1"});
    // The setters work on a chart that is already drawn, and the new radii are read without
    // drawing again. Size 4 is now 60 wide, hence radius 30.
    chart->setMaxDiameterDC(60);
    EXPECT_FLOAT_EQ(chart->getRadiusDC(0, 0), 30);
    chart->setBubbleType(zkBubbleChart1D::kDiameterProp);
    // By diameter the factor is 60 / 4 = 15, so size 1 is 15 wide and has radius 7.5.
    EXPECT_FLOAT_EQ(chart->getRadiusDC(0, 1), 7.5f);
    // A type that is neither by area nor by diameter leaves no valid factor: it becomes -1 and the
    // radii become 0.
    chart->setBubbleType(3);
    EXPECT_FLOAT_EQ(chart->getBubbleScalingFactor(), -1);
    EXPECT_FLOAT_EQ(chart->getRadiusDC(0, 0), 0);
}

// A bubble of size 0 leaves its symbol and its label; a missing size takes the whole item.
TEST_F(BubbleChart1D, BubblesSymbolsAndLabelsOfTheShownItems)
{
    // The second item has size 0, the third no size, and the fourth has a value of 150 above the
    // axis, so its positive size does not help it.
    drawn({L"10 20 30 150", L"4 0 null 4"}, {L"6"});
    // Value 10 in category 1 lies at x = 80, y = 300 - 30 = 270. Size 4 is the largest, so the
    // radius of 15 gives the box 65 to 95 by 255 to 285.
    EXPECT_EQ(bubbles(), (std::vector<std::vector<float>>{{65, 255, 95, 285}}));
    auto const symbols = centres(L::kSeriesSymbols, 0);
    EXPECT_EQ(symbols, (std::vector<std::pair<float, float>>{{80, 270}, {160, 240}}));
    const zkLayer_OLD* labels = layer(L::kSeriesLabels, 0);
    ASSERT_NE(labels, nullptr);
    std::vector<std::wstring> texts;
    // The layer may hold shapes other than labels; the cast passes over them.
    for (long k = 0; k < labels->getNumOfShapes(); ++k)
        if (auto const* label = dynamic_cast<const zkLabel_OLD*>(labels->getShape(k)))
            texts.push_back(label->getText()->getOutputString());
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"4", L"0"})) << "labels show the sizes";
    // The two data series make up one chart series, so index 1 has no layer.
    EXPECT_EQ(layer(L::kSeriesSymbols, 1), nullptr);
}

TEST_F(BubbleChart1D, WithoutAFillOrABorderThereAreNoBubbles)
{
    // The steps of drawn() are written out because the styles have to be set before drawing. The
    // statement asks for shadows, so their absence below is due to the styles.
    make(zkFunction::kBubbleChart1D, {L"1"});
    ASSERT_TRUE(give({L"10 20", L"4 1"}));
    scale(0, 5, 0, 100);
    style(zkFunction::kFillStyle, {L"1", L"", L"1"});
    style(zkFunction::kBorderStyle, {L"1", L"0"});
    // Both must be off first, otherwise the missing layers would prove nothing.
    ASSERT_FALSE(chart->hasFills(0));
    ASSERT_FALSE(chart->hasBorders(0));
    ASSERT_TRUE(draw()) << error();
    EXPECT_EQ(layer(L::kSeriesBubbles, 0), nullptr);
    EXPECT_EQ(layer(L::kSeriesBubbleShadows, 0), nullptr);
}

TEST_F(BubbleChart1D, ShadowsFirstThenBubblesAndSymbolsLastSeriesFirstThenLabels)
{
    drawn({L"10 20", L"4 1", L"30 40", L"2 2"}, {L"7"});
    EXPECT_EQ(order(), (std::vector<std::pair<long, long>>{
                           {L::kSeriesBubbleShadows, 1}, {L::kSeriesSymbolShadows, 1},
                           {L::kSeriesBubbleShadows, 0}, {L::kSeriesSymbolShadows, 0},
                           {L::kSeriesBubbles, 1}, {L::kSeriesSymbols, 1},
                           {L::kSeriesBubbles, 0}, {L::kSeriesSymbols, 0},
                           {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}));
    // The shadow is the bubble moved by the offsets: its left edge is compared in x, its bottom
    // edge in y.
    float offsets[2];
    chart->getShadowOffsets(0, offsets);
    auto const bubble = bubbles(L::kSeriesBubbles, 0)[0];
    auto const shadow = bubbles(L::kSeriesBubbleShadows, 0)[0];
    EXPECT_FLOAT_EQ(shadow[0], bubble[0] + offsets[0]);
    EXPECT_FLOAT_EQ(shadow[3], bubble[3] + offsets[1]);
}

// Half the largest bubble (and half the widest border) must fit beyond the plot's edges.
TEST_F(BubbleChart1D, ThePlotClipMakesRoomForWholeBubbles)
{
    struct Case {
        std::vector<std::wstring> options;
        bool widened;
    } const cases[] = {{{}, true}, {{L"100"}, true}, {{L"0"}, false}};
    for (const Case& c : cases) {
        drawn({L"10 20", L"4 1"}, {}, c.options);
        const float* clip = chart->getPlotClipRect();
        // With the default diameter of 30, d is 15 plus half the border width. With 100 it is at
        // least 50, so the cut to the view applies.
        float const d = 0.5f * (chart->getMaxBorderWidth() + chart->getMaxDiameterDC());
        if (c.widened) {
            // Cut to the view, which reaches 50 beyond the plot.
            float const reach = std::min(d, 50.0f);
            EXPECT_FLOAT_EQ(clip[0], -reach);
            EXPECT_FLOAT_EQ(clip[3], 300 + reach);
        } else {
            // Without bubbles the clip still reaches slightly past the plot's edge, by less than
            // 5.
            EXPECT_LT(clip[0], 0);
            EXPECT_GT(clip[0], -5);
        }
    }
}

TEST_F(BubbleChart1D, ACopyDrawsTheSameBubbles)
{
    // Diameter 50 and type 2 differ from the defaults 30 and 1, so a copy that fell back to
    // defaults would be noticed.
    drawn({L"10 20", L"4 1"}, {L"4"}, {L"50", L"2"});
    zkScaled<zkBubbleChart1D> copy(chart.get());
    EXPECT_EQ(copy.getID(), zkChart::kBubbleChart1D);
    EXPECT_TRUE(copy.getHasSymbol());
    EXPECT_EQ(copy.getBubbleType(), zkBubbleChart1D::kDiameterProp);
    EXPECT_FLOAT_EQ(copy.getMaxDiameterDC(), 50);
    // The copy is neither given data nor drawn here, yet it must know the radius, which is 25 for
    // the largest size.
    EXPECT_FLOAT_EQ(copy.getRadiusDC(0, 0), chart->getRadiusDC(0, 0));
    EXPECT_EQ(copy.getDefaultLabelLocation(), zkAlignment::kCenterCenter);
    EXPECT_FALSE(copy.isError());
}

} // namespace
