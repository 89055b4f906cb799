// The vector plot over categories: its statement and options, where its arrows lie, how long
// they are and which heads and tails they carry, the box of the arrows and the plot clip, the
// items it leaves out and the order of its layers.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkVectorPlot1D.h"

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkArrowSymbol.h"
#include "zkChart.h"
#include "zkLabel_OLD.h"
#include "zkLegend.h"
#include "zkLine2D_OLD.h"
#include "zkText_OLD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using L = zkLayer_OLD;

struct Arrow {
    float x1, y1, x2, y2;
};

// A VectorPlotOptions statement of texts as the interpreter hands it over: the shapes (2) and
// sizes (3) as lists of numbers, an empty text for an argument left out.
std::unique_ptr<zkAssign> vectorOptions(const zkUserSettings& settings,
                                        const std::vector<std::wstring>& texts)
{
    auto a = std::make_unique<zkAssign>(&settings, zkFunction::kVectorPlotOptions);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        std::wistringstream in(texts[k]);
        if (texts[k].empty()) {
            a->addVoid();
        } else if (k == 2) {
            std::vector<short> values;
            for (short v; in >> v;)
                values.push_back(v);
            a->addShortArray(long(values.size()), values.data());
        } else if (k == 3) {
            std::vector<float> values;
            for (float v; in >> v;)
                values.push_back(v);
            a->addFloatArray(long(values.size()), values.data());
        } else {
            a->addString(texts[k]);
        }
    }
    return a;
}

struct VectorPlot1D : ::testing::Test, zkSeriesChartFixture<zkVectorPlot1D> {
    // Categories 1, 2, ... on an x axis of 0..5 (80 points each), values 0..100 (3 points a
    // unit, upwards from 300). Each three data series are values, magnitudes, directions.
    void drawn(const std::vector<std::wstring>& series,
               const std::vector<std::wstring>& statement = {},
               const std::vector<std::vector<std::wstring>>& options = {})
    {
        layers.deleteLayers();
        make(zkFunction::kVectorPlot1D, statement);
        for (const auto& o : options)
            chart->assignOptions(vectorOptions(settings, o).get());
        ASSERT_TRUE(give(series)) << zkDataTest::errorDetails(data->getError());
        scale(0, 5, 0, 100);
        ASSERT_TRUE(draw()) << error();
    }

    std::vector<std::unique_ptr<zkLine2D_OLD>> lines(long type = L::kSeriesBubbles,
                                                     long s = 0) const
    {
        return zkLinesOf(layer(type, s));
    }

    // Tail and head of every arrow of the layer: the centres of its shapes where it has them
    // (the line stops short under a head), else its ends.
    std::vector<Arrow> arrows(long type = L::kSeriesBubbles, long s = 0) const
    {
        std::vector<Arrow> result;
        for (auto const& line : lines(type, s)) {
            if (line == nullptr)
                continue;
            float p1[2], p2[2];
            line->getP1(p1);
            line->getP2(p2);
            result.push_back({p1[0], p1[1], p2[0], p2[1]});
        }
        return result;
    }
};

void expectArrows(const std::vector<Arrow>& got, const std::vector<Arrow>& expected,
                  const std::string& what)
{
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_NEAR(got[k].x1, expected[k].x1, 1e-3) << what << " arrow " << k;
        EXPECT_NEAR(got[k].y1, expected[k].y1, 1e-3) << what << " arrow " << k;
        EXPECT_NEAR(got[k].x2, expected[k].x2, 1e-3) << what << " arrow " << k;
        EXPECT_NEAR(got[k].y2, expected[k].y2, 1e-3) << what << " arrow " << k;
    }
}

TEST_F(VectorPlot1D, TheStatementSetsAppearanceLegendMarkersAndCentredLabels)
{
    struct Case {
        std::vector<std::wstring> arguments;
        bool symbol, horizontal, shifted;
        short marker;
    } const cases[] = {
        {{}, false, false, false, zkLegend::kMarkerTypeLine},
        {{L"6"}, true, false, false, zkLegend::kMarkerTypeLine + zkLegend::kMarkerTypeSymbol},
        {{L"8", L"1"}, false, true, true, zkLegend::kMarkerTypeLine},
        // Stacked, proportional and oval are accepted and mean nothing here.
        {{L"127"}, true, true, false, zkLegend::kMarkerTypeLine + zkLegend::kMarkerTypeSymbol},
    };
    for (const Case& c : cases) {
        make(zkFunction::kVectorPlot1D, c.arguments);
        EXPECT_EQ(chart->getID(), zkChart::kVectorPlot1D);
        EXPECT_EQ(chart->getHasSymbol(), c.symbol);
        EXPECT_EQ(chart->getIsHorizontal(), c.horizontal);
        EXPECT_FALSE(chart->getIsStacked() || chart->getIsProportional() || chart->getIsOval());
        EXPECT_EQ(chart->getDoShiftIntervalValues(), c.shifted);
        EXPECT_EQ(chart->getDefaultLegendMarkerType(), c.marker);
        EXPECT_EQ(chart->getDefaultLabelLocation(), zkAlignment::kCenterCenter);
        EXPECT_EQ(chart->getMinNumOfDataSeries(), 3);
        EXPECT_EQ(chart->getNumOfIntervalAxes(), 1);
        EXPECT_FALSE(chart->getHasReferenceValue());
        const zkVectorArrows& a = chart->getArrows();
        EXPECT_DOUBLE_EQ(a.maxArrowLength, 30);
        EXPECT_TRUE(a.doScaleArrowheads);
        EXPECT_EQ(a.arrowheadType, zkVectorPlot1D::kArrowheadFilled);
        EXPECT_EQ(a.arrowtailType, zkVectorPlot1D::kArrowheadNone);
        EXPECT_DOUBLE_EQ(a.maxArrowheadSize, 12);
        EXPECT_DOUBLE_EQ(a.maxArrowtailSize, 12);
        EXPECT_EQ(a.arrowAnchor, zkVectorPlot1D::kArrowAnchorTail);
    }
}

// A left-out number or flag takes its default again; a left-out list keeps its members.
TEST_F(VectorPlot1D, OptionsStatementsSetLengthShapesSizesAndAnchor)
{
    struct Step {
        long fnIndex;
        std::vector<std::wstring> arguments;
        double length;
        bool scaled;
        long head, tail;
        double headSize, tailSize;
        long anchor;
    } const steps[] = {
        {zkFunction::kVectorPlotOptions, {L"20", L"0", L"3 5", L"8 6", L"3", L"50"}, 20, false, 3, 5,
         8, 6, 3},
        {zkFunction::kBubbleChartOptions, {L"5", L"1"}, 20, false, 3, 5, 8, 6, 3},
        // Only the shapes: length and scaling back to their defaults, sizes kept.
        {zkFunction::kVectorPlotOptions, {L"", L"", L"1"}, 30, true, 1, 5, 8, 6, 1},
        {zkFunction::kVectorPlotOptions, {L"40", L"", L"", L"9", L"2"}, 40, true, 1, 5, 9, 6, 2},
        {zkFunction::kVectorPlotOptions, {L"", L"", L"", L""}, 30, true, 1, 5, 9, 6, 1},
    };
    make(zkFunction::kVectorPlot1D);
    for (const Step& step : steps) {
        chart->assignOptions(step.fnIndex == zkFunction::kVectorPlotOptions
                                 ? vectorOptions(settings, step.arguments).get()
                                 : zkDataTest::statement(settings, step.fnIndex, step.arguments).get());
        const zkVectorArrows& a = chart->getArrows();
        std::string const what = std::to_string(step.length);
        EXPECT_DOUBLE_EQ(a.maxArrowLength, step.length) << what;
        EXPECT_EQ(a.doScaleArrowheads, step.scaled) << what;
        EXPECT_EQ(a.arrowheadType, step.head) << what;
        EXPECT_EQ(a.arrowtailType, step.tail) << what;
        EXPECT_DOUBLE_EQ(a.maxArrowheadSize, step.headSize) << what;
        EXPECT_DOUBLE_EQ(a.maxArrowtailSize, step.tailSize) << what;
        EXPECT_EQ(a.arrowAnchor, step.anchor) << what;
    }
    EXPECT_FALSE(chart->isError());
}

// Item 0 at category 1, value 50: the point (80, 150). The largest magnitude (4) is 30 points
// long; directions turn as the device counts, so 90 degrees points down.
TEST_F(VectorPlot1D, ArrowsStartAtTheirAnchorAndRunAsFarAsTheirMagnitude)
{
    std::vector<std::wstring> const data = {L"50 50 50 50", L"4 2 4 1", L"0 90 180 -45"};
    float const h = 15 * std::sqrt(0.5f) * 0.5f; // half the 45-degree arrow of length 7.5
    struct Case {
        std::wstring anchor;
        std::vector<Arrow> arrows;
    } const cases[] = {
        {L"1",
         {{80, 150, 110, 150}, {160, 150, 160, 165}, {240, 150, 210, 150}, {320, 150, 320 + h, 150 - h}}},
        {L"2",
         {{65, 150, 95, 150}, {160, 142.5f, 160, 157.5f}, {255, 150, 225, 150},
          {320 - h / 2, 150 + h / 2, 320 + h / 2, 150 - h / 2}}},
        {L"3",
         {{50, 150, 80, 150}, {160, 135, 160, 150}, {270, 150, 240, 150}, {320 - h, 150 + h, 320, 150}}},
    };
    for (const Case& c : cases) {
        // Without shapes the line runs from tail to head exactly.
        drawn(data, {}, {{L"", L"", L"0 0", L"", c.anchor}});
        expectArrows(arrows(), c.arrows, std::string(c.anchor.begin(), c.anchor.end()));
        EXPECT_DOUBLE_EQ(chart->getMaxMagnitude(), 4);
    }
}

// Head first, then tail; each sized by the arrow's share of the largest magnitude unless
// sizes do not scale. Squares and bullets leave a plain line end.
TEST_F(VectorPlot1D, HeadsAndTailsFollowTheirTypesAndSizes)
{
    struct Shape {
        bool atHead;
        float length, width, inset;
        bool hollow;
    };
    struct Case {
        std::vector<std::wstring> options;
        std::vector<Shape> shapes; // of the arrow of magnitude 2 (half the largest)
    } const cases[] = {
        {{}, {{true, 6, 3, 0, false}}},
        {{L"", L"0"}, {{true, 12, 6, 0, false}}},
        // plain head, filledWithInset tail
        {{L"", L"", L"3 5", L"10 20"}, {{true, 5, 3.5f, 5, true}, {false, 10, 5, 2.5f, false}}},
        // square head, bullet tail
        {{L"", L"", L"1 2"}, {}},
        {{L"", L"", L"4 4", L"0 1e-11"}, {}},
        // sizes not scaled, no head, a plain tail, the head on the item
        {{L"", L"0", L"0 3", L"", L"3"}, {{false, 12, 8.4f, 12, true}}},
    };
    for (const Case& c : cases) {
        drawn({L"50 50", L"4 2", L"0 0"}, {}, {c.options});
        auto const all = lines();
        ASSERT_EQ(all.size(), 2u);
        const zkLine2D_OLD* line = all[1].get();
        ASSERT_EQ(line->getNumOfSymbols(), static_cast<long>(c.shapes.size()));
        float tail[2] = {160, 150};
        float head[2] = {175, 150};
        if (c.options.size() > 4) {
            tail[0] = 145;
            head[0] = 160;
        }
        for (std::size_t k = 0; k < c.shapes.size(); ++k) {
            const auto* shape = dynamic_cast<const zkArrowSymbol*>(line->getNthSymbol(long(k)));
            ASSERT_NE(shape, nullptr);
            const Shape& e = c.shapes[k];
            EXPECT_FLOAT_EQ(shape->getHeadLength(), e.length) << k;
            EXPECT_FLOAT_EQ(shape->getHeadWidth(), e.width) << k;
            EXPECT_FLOAT_EQ(shape->getHeadInset(), e.inset) << k;
            EXPECT_EQ(shape->getHeadIsHollow(), e.hollow) << k;
            const float* at = e.atHead ? head : tail;
            EXPECT_NEAR(shape->getXCenter(), at[0], 1e-3) << k;
            EXPECT_NEAR(shape->getYCenter(), at[1], 1e-3) << k;
        }
    }
}

// The box spans every arrow from tail to head and the squares of its head and tail sizes,
// whatever shapes it draws; the plot clip is the plot joined with it.
TEST_F(VectorPlot1D, ThePlotClipReachesAroundArrowsOutOfThePlot)
{
    // Item 0 at the plot's top (80, 0) points up, item 4 on its right edge (400, 150) points
    // right; the items between have no length and add nothing.
    std::vector<std::wstring> const reaching = {L"100 0 0 0 50", L"4 0 0 0 4", L"-90 0 0 0 0"};
    struct Case {
        std::vector<std::wstring> data;
        std::vector<std::wstring> options;
        std::vector<double> box; // left, top, right, bottom; empty for none
        std::vector<float> clip;
    } const cases[] = {
        {reaching, {}, {74, -36, 436, 156}, {0, -36, 436, 300}},
        {reaching, {L"", L"", L"", L"0 0"}, {80, -30, 430, 150}, {0, -30, 430, 300}},
        // No positive magnitude, or no length: no box, the plot alone.
        {{L"50", L"0", L"0"}, {}, {}, {0, 0, 400, 300}},
        {{L"50", L"-3", L"0"}, {}, {}, {0, 0, 400, 300}},
        {{L"100", L"4", L"0"}, {L"0"}, {}, {0, 0, 400, 300}},
    };
    for (const Case& c : cases) {
        drawn(c.data, {}, {c.options});
        std::string const what = c.options.size() > 3 ? "no shapes" : "default shapes";
        const zkGRAPH::zkRect2D& box = chart->getBounds();
        if (c.box.empty()) {
            EXPECT_TRUE(box.isEmpty()) << what;
        } else {
            EXPECT_NEAR(box.getLeft(), c.box[0], 1e-3) << what;
            EXPECT_NEAR(box.getTop(), c.box[1], 1e-3) << what;
            EXPECT_NEAR(box.getRight(), c.box[2], 1e-3) << what;
            EXPECT_NEAR(box.getBottom(), c.box[3], 1e-3) << what;
        }
        const float* clip = chart->getPlotClipRect();
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(clip[k], c.clip[static_cast<std::size_t>(k)], 1e-3) << what << " clip " << k;
    }
}

// Missing values hide the whole item; a magnitude of 0 or below keeps symbol and label but
// draws no arrow.
TEST_F(VectorPlot1D, ItemsWithoutArrowsKeepTheirSymbolsAndLabelsUnlessAValueIsMissing)
{
    drawn({L"10 20 30 40 50", L"4 0 -2 null 2", L"0 0 0 0 null"}, {L"6"}, {{L"", L"", L"0"}});
    auto const got = arrows();
    expectArrows(got, {{80, 270, 110, 270}}, "shown arrows");
    EXPECT_EQ(centres(L::kSeriesSymbols, 0),
              (std::vector<std::pair<float, float>>{{80, 270}, {160, 240}, {240, 210}}));
    const zkLayer_OLD* labels = layer(L::kSeriesLabels, 0);
    ASSERT_NE(labels, nullptr);
    std::vector<std::wstring> texts;
    for (long k = 0; k < labels->getNumOfShapes(); ++k)
        if (auto const* label = dynamic_cast<const zkLabel_OLD*>(labels->getShape(k)))
            texts.push_back(label->getText()->getOutputString());
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"4", L"0", L"-2"})) << "labels show magnitudes";

    // No magnitude above 0 anywhere: no vector layer at all, the symbols stay.
    drawn({L"10 20", L"0 -1", L"0 0"}, {L"4"});
    EXPECT_EQ(layer(L::kSeriesBubbles, 0), nullptr);
    EXPECT_EQ(centres(L::kSeriesSymbols, 0).size(), 2u);
}

// A horizontal chart swaps the point's coordinates; the direction still counts on the device.
TEST_F(VectorPlot1D, AHorizontalChartSwapsThePointButNotTheDirection)
{
    make(zkFunction::kVectorPlot1D, {L"8"});
    chart->assignOptions(vectorOptions(settings, {L"", L"", L"0"}).get());
    ASSERT_TRUE(give({L"2", L"4", L"90"}));
    // Values across (0..4, 100 points a unit), categories on the vertical axis.
    scale(0, 4, 0, 3);
    ASSERT_TRUE(draw()) << error();
    // The value across by the x scaling, the category down by the y scaling.
    float const x = chart->getValueScaling()->mapValue(2.0);
    float const y = chart->getIntervalScaling()->mapValue(chart->getValue(0, 0, 0));
    ASSERT_FLOAT_EQ(x, 200);
    expectArrows(arrows(), {{x, y, x, y + 30}}, "horizontal");
}

TEST_F(VectorPlot1D, ShadowsFirstThenVectorsAndSymbolsLastSeriesFirstThenLabels)
{
    drawn({L"10 20", L"4 1", L"0 90", L"30 40", L"2 2", L"45 45"}, {L"7"});
    EXPECT_EQ(order(), (std::vector<std::pair<long, long>>{
                           {L::kSeriesBubbleShadows, 1}, {L::kSeriesSymbolShadows, 1},
                           {L::kSeriesBubbleShadows, 0}, {L::kSeriesSymbolShadows, 0},
                           {L::kSeriesBubbles, 1}, {L::kSeriesSymbols, 1},
                           {L::kSeriesBubbles, 0}, {L::kSeriesSymbols, 0},
                           {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}));
    float offsets[2];
    chart->getShadowOffsets(0, offsets);
    auto const vectorLines = lines(L::kSeriesBubbles, 0);
    auto const shadowLines = lines(L::kSeriesBubbleShadows, 0);
    ASSERT_FALSE(vectorLines.empty());
    ASSERT_FALSE(shadowLines.empty());
    const zkLine2D_OLD* arrow = vectorLines[0].get();
    const zkLine2D_OLD* shadow = shadowLines[0].get();
    EXPECT_FLOAT_EQ(shadow->getX1(), arrow->getX1() + offsets[0]);
    EXPECT_FLOAT_EQ(shadow->getY1(), arrow->getY1() + offsets[1]);
    EXPECT_EQ(shadow->getNumOfSymbols(), 1) << "one head per arrow, shadows too";
}

TEST_F(VectorPlot1D, ACopyDrawsTheSameArrows)
{
    drawn({L"10 20", L"4 2", L"0 45"}, {L"4"}, {{L"50", L"0", L"3", L"", L"2"}});
    zkScaled<zkVectorPlot1D> copy(chart.get());
    EXPECT_EQ(copy.getID(), zkChart::kVectorPlot1D);
    EXPECT_TRUE(copy.getHasSymbol());
    EXPECT_DOUBLE_EQ(copy.getArrows().maxArrowLength, 50);
    EXPECT_FALSE(copy.getArrows().doScaleArrowheads);
    EXPECT_EQ(copy.getArrows().arrowheadType, zkVectorPlot1D::kArrowheadPlain);
    EXPECT_EQ(copy.getArrows().arrowAnchor, zkVectorPlot1D::kArrowAnchorMid);
    EXPECT_EQ(copy.getBounds(), chart->getBounds());
    EXPECT_EQ(copy.getMinNumOfDataSeries(), 3);
    EXPECT_FALSE(copy.isError());
}

} // namespace
