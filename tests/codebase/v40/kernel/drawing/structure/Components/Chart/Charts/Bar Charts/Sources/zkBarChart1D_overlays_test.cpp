// Shadows and symbols of the category bar chart: their layers in the chart's order, symbols on
// the value ends of the bars, shadows moved by the series' shadow offsets.
#include "zkBarChartTestSupport.h"

#include "zkBasicSymbol.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkPath2D_OLD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Bits of the appearance argument, combined with |: shadows and symbols together are 1 | 4 = 5,
// and with the 16 for stacked bars 21.
constexpr short kShadow = 1;
constexpr short kSymbol = 4;

// The layer manager belongs to the fixture and not to a single drawing, so layers pile up over
// several calls of draw. A test that draws more than once has to call deleteLayers in between.
struct BarOverlays : ::testing::Test, zkBarChartFixture {
    zkLayerManager layers{&settings};

    // Needs a chart from make and data from give. The set-up comes first because the layers are
    // built from the bars it computes. A failed ASSERT leaves only this method, so after an error
    // in setUp no layers are added, but the test itself goes on.
    void draw()
    {
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << zkDataTest::errorDetails(chart->getError());
        chart->setUpLayers(&layers);
        ASSERT_FALSE(chart->isError()) << zkDataTest::errorDetails(chart->getError());
    }

    // Pairs of type and sub type in the order of the layers, the sub type being the series index.
    std::vector<std::pair<long, long>> order() const
    {
        std::vector<std::pair<long, long>> kinds;
        for (long k = 0; k < layers.getNumOfLayers(); ++k)
            kinds.emplace_back(layers.getLayer(k)->getTypeID(), layers.getLayer(k)->getSubTypeID());
        return kinds;
    }

    // Gives the first layer that matches, or null, which the callers check before they use it.
    const zkLayer_OLD* find(long type, long sub) const
    {
        for (long k = 0; k < layers.getNumOfLayers(); ++k)
            if (layers.getLayer(k)->getTypeID() == type &&
                layers.getLayer(k)->getSubTypeID() == sub)
                return layers.getLayer(k);
        return nullptr;
    }

    // A shape that is no symbol is reported as a failure and yields the point 0, 0, so the caller
    // can index the result either way.
    static std::vector<float> centre(const zkLayer_OLD* layer, long k)
    {
        float c[2] = {0, 0};
        auto const* symbol = dynamic_cast<const zkBasicSymbol*>(layer->getShape(k));
        EXPECT_NE(symbol, nullptr);
        if (symbol)
            symbol->getCenter(c);
        return {c[0], c[1]};
    }
};

using L = zkLayer_OLD;

// Within each group series 1 comes before series 0. With all shadows in front of the first bar
// layer, the shadow of one series cannot fall on the bars of another.
TEST_F(BarOverlays, ShadowsOfEverySeriesComeBeforeTheBarsAndSymbolsFollowTheirBars)
{
    using Order = std::vector<std::pair<long, long>>;
    make(kShadow | kSymbol);
    ASSERT_TRUE(give({L"10 20", L"30 40"}, 2));
    draw();
    EXPECT_EQ(order(), (Order{{L::kSeriesBarShadows, 1}, {L::kSeriesSymbolShadows, 1},
                              {L::kSeriesBarShadows, 0}, {L::kSeriesSymbolShadows, 0},
                              {L::kSeriesBars, 1}, {L::kSeriesSymbols, 1},
                              {L::kSeriesBars, 0}, {L::kSeriesSymbols, 0}}));

    // Stacked bars take their symbols after all bars.
    layers.deleteLayers();
    // Appearance 21 differs from the first case only by the stacking bit. The shadow layers keep
    // their order; only the symbols move behind the last bar layer.
    make(kShadow | kSymbol | 16);
    ASSERT_TRUE(give({L"10 20", L"30 40"}, 2));
    draw();
    EXPECT_EQ(order(), (Order{{L::kSeriesBarShadows, 1}, {L::kSeriesSymbolShadows, 1},
                              {L::kSeriesBarShadows, 0}, {L::kSeriesSymbolShadows, 0},
                              {L::kSeriesBars, 1}, {L::kSeriesBars, 0},
                              {L::kSeriesSymbols, 1}, {L::kSeriesSymbols, 0}}));

    // Without the flags there is neither.
    layers.deleteLayers();
    make();
    ASSERT_TRUE(give({L"10 20", L"30 40"}, 2));
    draw();
    EXPECT_EQ(order(), (Order{{L::kSeriesBars, 1}, {L::kSeriesBars, 0}}));
}

// The symbol sits in the middle of the bar's value end: the edge at the mapped value, which
// is the top or the bottom (left or right) edge by the sign and the value axis' direction.
TEST_F(BarOverlays, SymbolsSitOnTheValueEndOfTheirBars)
{
    // The flag reversed refers to the value axis, which is y for vertical bars and x for
    // horizontal ones. As y grows downwards, a vertical chart needs it set for larger values to
    // lie higher up, while a horizontal one runs to the right without it. The category axis of the
    // horizontal cases is always passed as reversed.
    struct Case {
        bool horizontal, reversed;
        const char* what;
    } const cases[] = {
        {false, true, "vertical, larger values higher up"},
        {false, false, "vertical, value axis turned"},
        {true, false, "horizontal, larger values to the right"},
        {true, true, "horizontal, value axis turned"},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        make(kSymbol, {}, c.horizontal);
        // 0 lies on the reference line: no bar, no symbol.
        ASSERT_TRUE(give({L"60 -20 0"}, 3, c.horizontal && c.reversed,
                         c.horizontal ? true : c.reversed));
        draw();
        const zkLayer_OLD* symbols = find(L::kSeriesSymbols, 0);
        ASSERT_NE(symbols, nullptr) << c.what;
        // The skipped 0 is the last of the three values, so symbol i still belongs to item i in
        // the loop below.
        ASSERT_EQ(symbols->getNumOfShapes(), 2) << c.what;
        float const axis = chart->getValueScaling()->mapValue(60.0);
        // The -20 lies below the axis range from 0 to 100 and is still mapped, to a point beyond
        // the plot's edge. With 0 at 300 and 100 at 0 it comes to 360, and the 60 to 120.
        float const below = chart->getValueScaling()->mapValue(-20.0);
        for (long i = 0; i < 2; ++i) {
            auto const r = rect(0, i);
            float const end = i == 0 ? axis : below;
            // Along the value axis the symbol is at the mapped value, across it in the middle of
            // the bar's rectangle.
            std::vector<float> const expected =
                c.horizontal ? std::vector<float>{end, 0.5f * (r[1] + r[3])}
                             : std::vector<float>{0.5f * (r[0] + r[2]), end};
            auto const got = centre(symbols, i);
            EXPECT_NEAR(got[0], expected[0], 1e-3) << c.what << " item " << i;
            EXPECT_NEAR(got[1], expected[1], 1e-3) << c.what << " item " << i;
        }
    }
}

TEST_F(BarOverlays, ShadowsLieAtTheBarsAndSymbolsMovedByTheShadowOffsets)
{
    make(kShadow | kSymbol);
    // The 0 stands in the middle here, so that shape numbers and item numbers differ after the
    // first bar.
    ASSERT_TRUE(give({L"60 0 30"}, 3));
    draw();
    float off[2];
    chart->getShadowOffsets(0, off);
    // Offsets of zero would let shadows without any displacement pass.
    ASSERT_TRUE(off[0] != 0.0f || off[1] != 0.0f);

    const zkLayer_OLD* shadows = find(L::kSeriesBarShadows, 0);
    ASSERT_NE(shadows, nullptr);
    // The shadow layer takes its metrics flag from the chart, and its clipping from the chart's
    // clip rectangle for shadows.
    EXPECT_EQ(shadows->getUseFractionalMetricsFlag(), chart->calculateMetricsFlag());
    for (int e = 0; e < 4; ++e)
        EXPECT_FLOAT_EQ(shadows->getClipRect()[e], chart->getShadowClipRect()[e]);
    // The value on the reference line casts no shadow.
    auto const paths = zkPathsOf(shadows);
    ASSERT_EQ(paths.size(), 2u);
    // Shape 0 is the shadow of item 0 and shape 1 that of item 2, since item 1 has none.
    long const items[] = {0, 2};
    for (long k = 0; k < 2; ++k) {
        auto const* path = paths[std::size_t(k)].get();
        ASSERT_NE(path, nullptr);
        auto const xs = path->getX();
        auto const ys = path->getY();
        auto const r = rect(0, items[k]);
        // All four edges are compared, so a shadow must keep the size of its bar as well as move
        // with it. Item 0, for example, has a category of 400 / 3 = 133.3 with a bar of 66.7, from
        // 33.3 to 100 before the offset is added.
        EXPECT_NEAR(*std::min_element(xs.begin(), xs.end()), r[0] + off[0], 1e-3);
        EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), r[2] + off[0], 1e-3);
        EXPECT_NEAR(*std::min_element(ys.begin(), ys.end()), r[1] + off[1], 1e-3);
        EXPECT_NEAR(*std::max_element(ys.begin(), ys.end()), r[3] + off[1], 1e-3);
        EXPECT_NE(path->getFillPaint(), nullptr);
    }

    const zkLayer_OLD* symbols = find(L::kSeriesSymbols, 0);
    const zkLayer_OLD* symbolShadows = find(L::kSeriesSymbolShadows, 0);
    ASSERT_NE(symbols, nullptr);
    ASSERT_NE(symbolShadows, nullptr);
    // Symbols and their shadows leave out the same item, so equal shape numbers belong together.
    ASSERT_EQ(symbolShadows->getNumOfShapes(), 2);
    for (long k = 0; k < 2; ++k) {
        auto const at = centre(symbols, k);
        auto const moved = centre(symbolShadows, k);
        EXPECT_NEAR(moved[0], at[0] + off[0], 1e-3);
        EXPECT_NEAR(moved[1], at[1] + off[1], 1e-3);
    }
}

} // namespace
