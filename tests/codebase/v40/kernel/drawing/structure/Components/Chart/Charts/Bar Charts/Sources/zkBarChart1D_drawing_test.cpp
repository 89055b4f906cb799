// Bars of the category bar chart on their layers: flat per series, with depth in the order of
// their variant, split colours and the fractional-metrics flag.
#include "zkBarChartTestSupport.h"

#include "zkBarBoxShape.h"
#include "zkBasicPaint.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkPath2D_OLD.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct BarDrawing : ::testing::Test, zkBarChartFixture {
    zkLayerManager layers{&settings};

    void setUpChart()
    {
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << zkDataTest::errorDetails(chart->getError());
        chart->setUpLayers(&layers);
        ASSERT_FALSE(chart->isError()) << zkDataTest::errorDetails(chart->getError());
    }

    // A bar alone in its run is read as the path it draws.
    const zkPath2D_OLD* path(const zkLayer_OLD* layer, long k)
    {
        if (auto const* box = dynamic_cast<const zkBarBoxShape*>(layer->getShape(k))) {
            made.push_back(box->makePath());
            return made.back().get();
        }
        return dynamic_cast<const zkPath2D_OLD*>(layer->getShape(k));
    }

    std::vector<std::unique_ptr<zkPath2D_OLD>> made;
};

TEST_F(BarDrawing, FlatBarsGetOneLayerPerSeriesFromTheLastSeriesOn)
{
    make();
    ASSERT_TRUE(give({L"10 0 30", L"5 null 25 40", L"null null null"}, 4));
    setUpChart();
    // The third series draws nothing and adds no layer.
    ASSERT_EQ(layers.getNumOfLayers(), 2);
    const float plot[4] = {0, 0, 400, 300};
    long const subIds[] = {1, 0};
    long const bars[] = {3, 2}; // a value on the reference line draws no bar
    for (long k = 0; k < 2; ++k) {
        const zkLayer_OLD* layer = layers.getLayer(k);
        EXPECT_EQ(layer->getTypeID(), zkLayer_OLD::kSeriesBars);
        EXPECT_EQ(layer->getSubTypeID(), subIds[k]);
        // A series' plain bars of one look are one run of boxes.
        EXPECT_EQ(layer->getNumOfShapes(), 1);
        EXPECT_EQ(layer->getNumOfDrawnShapes(), bars[k]);
        for (int e = 0; e < 4; ++e)
            EXPECT_FLOAT_EQ(layer->getClipRect()[e], plot[e]);
        EXPECT_EQ(layer->getUseFractionalMetricsFlag(), zkLayer_OLD::kOff);
    }
}

TEST_F(BarDrawing, SplitColoursTakeTheStylesInPairs)
{
    make();
    ASSERT_TRUE(give({L"10 -10", L"20 -20"}, 2));
    zkAssign options(&settings, zkFunction::kBarChartOptions);
    options.addShort(0);
    options.addDouble(0);
    options.addShort(1);
    chart->assignOptions(&options);
    setUpChart();
    ASSERT_EQ(layers.getNumOfLayers(), 2);
    // Layer 0 is series 1: style 2 above the reference value, 3 below; layer 1 series 0: 0, 1.
    struct Case {
        long layer, shape, style, item;
    } const cases[] = {{0, 0, 2, 0}, {0, 1, 3, 1}, {1, 0, 0, 0}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        auto const* drawn = dynamic_cast<const zkBasicPaint*>(
            path(layers.getLayer(c.layer), c.shape)->getFillPaint());
        auto const* styled = dynamic_cast<const zkBasicPaint*>(chart->getFillPaint(c.style, c.item));
        ASSERT_NE(drawn, nullptr);
        ASSERT_NE(styled, nullptr);
        EXPECT_EQ(drawn->getRed(), styled->getRed()) << c.style;
        EXPECT_EQ(drawn->getGreen(), styled->getGreen()) << c.style;
        EXPECT_EQ(drawn->getBlue(), styled->getBlue()) << c.style;
    }
}

std::wstring values(long count, double value)
{
    std::wstring text;
    for (long i = 0; i < count; ++i)
        text += (i ? L" " : L"") + std::to_wstring(value);
    return text;
}

TEST_F(BarDrawing, NarrowBarsAskForFractionalMetrics)
{
    struct Case {
        short appearance;
        float seriesGap;
        long series, items;
        long flag;
    } const cases[] = {
        {0, 50, 3, 20, zkLayer_OLD::kOn},   // width 4, series gap 2
        {0, 50, 2, 20, zkLayer_OLD::kOff},  // two series never
        {16, -100, 3, 50, zkLayer_OLD::kOn}, // stacked: width 4, category gap 4
        {16, -100, 3, 40, zkLayer_OLD::kOff}, // width exactly 5
        {0, 50, 1, 50, zkLayer_OLD::kOn},   // one series is judged like a stack
    };
    for (const Case& c : cases) {
        make(c.appearance, {100, c.seriesGap});
        ASSERT_TRUE(give(std::vector<std::wstring>(static_cast<std::size_t>(c.series),
                                                   values(c.items, 1)),
                         static_cast<double>(c.items)));
        chart->setUp();
        ASSERT_FALSE(chart->isError());
        EXPECT_EQ(chart->calculateMetricsFlag(), c.flag)
            << c.appearance << " " << c.series << " " << c.items << " width "
            << chart->getBarWidthDC();
    }
}

// Bars with depth: the drawing order shows in the back faces (the first of each bar's six
// faces), which lie at the bar's rectangle moved by the depth indent.
struct DepthDrawing : BarDrawing {
    void makeWithDepth(bool horizontal)
    {
        const float depth[1] = {8};
        zkAssign statement(&settings, zkFunction::kBarChart1D);
        statement.addShort(static_cast<short>(16 | (horizontal ? 8 : 0)));
        statement.addVoid();
        statement.addVoid();
        statement.addFloatArray(1, depth);
        statement.addVoid();
        statement.addShort(0);
        make(statement);
    }

    std::vector<std::pair<long, long>> order()
    {
        std::vector<std::pair<long, long>> drawn;
        EXPECT_EQ(layers.getNumOfLayers(), 1);
        if (layers.getNumOfLayers() != 1)
            return drawn;
        const zkLayer_OLD* layer = layers.getLayer(0);
        EXPECT_EQ(layer->getSubTypeID(), 0);
        float const shift = 8 * 0.25f;
        for (long k = 0; k < layer->getNumOfShapes(); k += 6) {
            const zkPath2D_OLD* back = path(layer, k);
            for (long s = 0; s < 2; ++s)
                for (long i = 0; i < 2; ++i) {
                    auto const r = rect(s, i);
                    if (std::abs(back->getNthX(0) - (r[0] - shift)) < 1e-3 &&
                        std::abs(back->getNthY(0) - (r[3] + shift)) < 1e-3)
                        drawn.emplace_back(s, i);
                }
        }
        return drawn;
    }
};

TEST_F(DepthDrawing, StackedBarsDrawInTheOrderOfTheirVariant)
{
    using Order = std::vector<std::pair<long, long>>;
    // Series 0: 5, -3; series 1: -2, 4.
    makeWithDepth(false);
    ASSERT_TRUE(give({L"5 -3", L"-2 4"}, 2, false, false));
    setUpChart();
    // Vertical, nothing reversed: per item the values at or above the reference from the
    // last series down, then those below from the first series up.
    EXPECT_EQ(order(), (Order{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));

    layers.deleteLayers();
    makeWithDepth(true);
    ASSERT_TRUE(give({L"5 -3", L"-2 4"}, 2, false, false));
    setUpChart();
    // Horizontal, nothing reversed: items from the last, values below the reference first.
    EXPECT_EQ(order(), (Order{{0, 1}, {1, 1}, {1, 0}, {0, 0}}));
}

TEST_F(DepthDrawing, EveryBoxHasSixFacesAndNoSymbols)
{
    makeWithDepth(false);
    ASSERT_TRUE(give({L"5 -3", L"-2 0"}, 2));
    setUpChart();
    ASSERT_EQ(layers.getNumOfLayers(), 1);
    // Three bars (the value 0 is skipped) of six faces each.
    EXPECT_EQ(layers.getLayer(0)->getNumOfShapes(), 18);
}

// Each item goes once its bar is in the bars' layer, after its shadow's: the layers hold every
// bar and shadow, the rectangles stay, and a set-up made again gives the same bars.
TEST_F(DepthDrawing, TheItemsGoOnceTheLayersHoldTheBars)
{
    struct Case {
        const char* name;
        short appearance; // 1: shadows, 16: stacked; -1: stacked with depth
        long bars, shadows; // shapes in the bars' and the shadows' layers
    } const cases[] = {
        {"flat", 0, 5, 0}, {"shadows", 1, 5, 5}, {"stacked", 16, 5, 0}, {"depth", -1, 30, 0}};
    // Every path of every layer (a run of boxes as its boxes'): its layer, points and first
    // point.
    auto outlines = [this] {
        std::vector<std::vector<float>> drawn;
        for (long k = 0; k < layers.getNumOfLayers(); ++k)
            for (auto const& p : zkPathsOf(layers.getLayer(k)))
                if (p)
                    drawn.push_back({float(k), float(p->getNumOfPoints()), p->getNthX(0),
                                     p->getNthY(0)});
        return drawn;
    };
    auto shapes = [this](long type) { return zkShapesOfType(layers, type); };
    for (const Case& c : cases) {
        layers.deleteLayers();
        if (c.appearance < 0)
            makeWithDepth(false);
        else
            make(c.appearance);
        // Six slots; the value on the reference line and the missing one draw no bar.
        ASSERT_TRUE(give({L"10 -5 30", L"5 null 0", L"null 25 null"}, 3)) << c.name;
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << c.name;
        ASSERT_EQ(chart->getBarItems().size(), 9u) << c.name;
        EXPECT_NE(chart->getBarItems()[5], nullptr) << c.name;
        std::vector<float> const left = chart->getBarLeftDC();
        chart->setUpLayers(&layers);
        ASSERT_FALSE(chart->isError()) << c.name;
        EXPECT_TRUE(chart->getBarItems().empty()) << c.name;
        EXPECT_EQ(chart->getBarLeftDC(), left) << c.name;
        EXPECT_EQ(shapes(zkLayer_OLD::kSeriesBars), c.bars) << c.name;
        EXPECT_EQ(shapes(zkLayer_OLD::kSeriesBarShadows), c.shadows) << c.name;
        auto const first = outlines();

        layers.deleteLayers();
        chart->setUp();
        EXPECT_EQ(chart->getBarItems().size(), 9u) << c.name;
        chart->setUpLayers(&layers);
        ASSERT_FALSE(chart->isError()) << c.name;
        EXPECT_EQ(outlines(), first) << c.name;
    }
}

} // namespace
