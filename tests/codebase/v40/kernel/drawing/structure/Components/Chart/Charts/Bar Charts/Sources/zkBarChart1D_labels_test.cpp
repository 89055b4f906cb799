// Whole scripts with labelled category bar charts: which bars carry labels, their texts in
// side-by-side, stacked and proportional charts, the layer order with shadows and symbols,
// where they stand against their bars, and the script errors in English and in German.
#include "../../Core/Sources/zkChartScriptTestSupport.h"

#include "zkBarBoxes.h"
#include "zkLabel_OLD.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::vector<std::wstring>>;
using L = zkLayer_OLD;

// Two series 30 0 -10 and 10 20 30: a value on the reference line has no bar and no label;
// layers come from the last series to the first.
TEST(BarChartLabelScripts, LabelsShowTheValuesOfTheDrawnBars)
{
    struct Case {
        std::wstring statements;
        Texts labels;
    } const cases[] = {
        {L"BarChart(label)", {{L"10", L"20", L"30"}, {L"30", L"-10"}}},
        // The reference value moves with the options: only the 10 lies on it.
        {L"BarChart(label) BarChartOptions(;10)", {{L"20", L"30"}, {L"30", L"0", L"-10"}}},
        // A stacked section shows its share of its side of the stack in a second specifier.
        {L"BarChart(stacked+label) LabelTexts(all;\"|i0| (|i0|%)\")",
         {{L"10 (25%)", L"20 (100%)", L"30 (100%)"}, {L"30 (75%)", L"-10 (100%)"}}},
        // With one specifier a section shows its value only.
        {L"BarChart(stacked+label) LabelTexts(all;\"|i0|\")",
         {{L"10", L"20", L"30"}, {L"30", L"-10"}}},
        // A proportional section shows the data value, not its proportion.
        {L"BarChart(proportional+label) LabelTexts(all;\"|i0|\")",
         {{L"10", L"20", L"30"}, {L"30", L"-10"}}},
        // A text that comes out empty adds no label, and no layer without a label.
        {L"BarChart(label) LabelTexts(2;\"\")", {{L"30", L"-10"}}},
        {L"BarChart()", {}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(L"ChartData(30 0 -10;10 20 30)\n" + c.statements);
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.labels, c.labels) << c.statements;
    }
}

// Left, top, right, bottom of every shape of the first layer of a type (of each box of a run
// of boxes).
using Boxes = std::vector<std::array<float, 4>>;

Boxes boundsOf(const zkLayerManager* layers, long type)
{
    Boxes boxes;
    auto const add = [&](zkGObject_OLD& shape) {
        std::array<float, 4> box{};
        shape.getBounds(box.data());
        boxes.push_back(box);
    };
    for (long i = 0; layers && i < layers->getNumOfLayers(); ++i) {
        if (layers->getTypeID(i) != type)
            continue;
        const zkLayer_OLD* layer = layers->getLayer(i);
        for (long k = 0; k < layer->getNumOfShapes(); ++k) {
            if (auto const* run = dynamic_cast<const zkBarBoxes*>(layer->getShape(k))) {
                for (long b = 0; b < run->getNumOfBoxes(); ++b)
                    add(*run->makePath(b));
                continue;
            }
            add(*const_cast<zkGObject_OLD*>(layer->getShape(k)));
        }
        break;
    }
    return boxes;
}

// One series 60 -40 on a value axis from -100 to 100 (-40 to 60 where the bars reach the plot's
// edge), upwards and downwards or to the right and to the left. Each label keeps to its side of
// the value end or the base by its location, centred across the bar.
TEST(BarChartLabelScripts, LabelsStandInsideOrOutsideTheirBarsByTheirLocation)
{
    enum Where { Beyond, InsideAtValue, Centre, InsideAtBase, OnEdge };
    struct Case {
        const char* location;
        bool horizontal;
        double top;
        Where where;
    } const cases[] = {
        {"out", false, 100, Beyond},
        {"out", true, 100, Beyond},
        {"end", false, 100, InsideAtValue},
        {"end", true, 100, InsideAtValue},
        {"center", false, 100, Centre},
        {"begin", false, 100, InsideAtBase},
        {"begin", true, 100, InsideAtBase},
        {"edge", false, 100, OnEdge},
        {"smartout", false, 100, Beyond},
        // No room up to the plot's edge: inside at the value end.
        {"smartout", false, 60, InsideAtValue},
    };
    for (const Case& c : cases) {
        std::string const what = c.location;
        std::wstring const script =
            std::wstring(L"OpenDrawing(400;300)\nChartData(60 -40)\nBarChart(") +
            (c.horizontal ? L"label+horizontal" : L"label") + L")\nScaling(y;linear;" +
            (c.top < 100 ? L"-40;" : L"-100;") + std::to_wstring(int(c.top)) +
            L")\nLabelOptions(all;" + std::wstring(what.begin(), what.end()) + L")\nCloseDrawing()";
        zkUserSettings settings;
        zkDrawingOLD drawing(&settings);
        drawing.run(script);
        ASSERT_FALSE(drawing.isError()) << script;
        Boxes const bars = boundsOf(drawing.getLayerManager(), zkLayer_OLD::kSeriesBars);
        Boxes const labels = boundsOf(drawing.getLayerManager(), zkLayer_OLD::kSeriesLabels);
        ASSERT_EQ(bars.size(), 2u) << script;
        ASSERT_EQ(labels.size(), 2u) << script;
        for (std::size_t k = 0; k < 2; ++k) {
            // Along the bar: a is the axis across which the value end lies; the value end of
            // the positive bar is its top (or right) side, of the negative one its bottom (or
            // left) side, and "ahead" means away from the base.
            int const lo = c.horizontal ? 0 : 1, hi = c.horizontal ? 2 : 3;
            bool const up = k == 0;
            float const sign = (up != c.horizontal) ? -1.0f : 1.0f;
            auto const& bar = bars[k];
            auto const& label = labels[k];
            float const value = up == !c.horizontal ? bar[lo] : bar[hi];
            float const base = up == !c.horizontal ? bar[hi] : bar[lo];
            float const labelNear = sign < 0 ? label[hi] : label[lo]; // side facing the base
            float const labelFar = sign < 0 ? label[lo] : label[hi];  // side facing ahead
            float const middle = 0.5f * (label[lo] + label[hi]);
            float const size = label[hi] - label[lo];
            std::string const at = what + (c.horizontal ? " horizontal" : "") + " bar " + std::to_string(k);
            switch (c.where) {
            case Beyond:
                EXPECT_GT(sign * (labelNear - value), 0.0f) << at;
                EXPECT_LT(sign * (labelNear - value), size) << at;
                break;
            case InsideAtValue:
                EXPECT_LT(sign * (labelFar - value), 0.0f) << at;
                EXPECT_GT(sign * (middle - 0.5f * (value + base)), 0.0f) << at;
                break;
            case InsideAtBase:
                EXPECT_GT(sign * (labelNear - base), 0.0f) << at;
                EXPECT_LT(sign * (middle - 0.5f * (value + base)), 0.0f) << at;
                break;
            case Centre:
                EXPECT_NEAR(middle, 0.5f * (value + base), 1.0f) << at;
                break;
            case OnEdge:
                EXPECT_NEAR(middle, value, 1.0f) << at;
                break;
            }
            // Across the bar every label is centred on it.
            int const across0 = c.horizontal ? 1 : 0, across1 = c.horizontal ? 3 : 2;
            EXPECT_NEAR(label[across0] + label[across1], bar[across0] + bar[across1], 2.0f) << at;
        }
    }
}

TEST(BarChartLabelScripts, LayersComeInDrawingOrder)
{
    struct Case {
        std::wstring chart;
        std::vector<std::pair<long, long>> order;
    } const cases[] = {
        {L"BarChart(shadow+symbol+label)",
         {{L::kSeriesBarShadows, 1}, {L::kSeriesSymbolShadows, 1}, {L::kSeriesBarShadows, 0},
          {L::kSeriesSymbolShadows, 0}, {L::kSeriesBars, 1}, {L::kSeriesSymbols, 1},
          {L::kSeriesBars, 0}, {L::kSeriesSymbols, 0}, {L::kSeriesLabels, 1},
          {L::kSeriesLabels, 0}}},
        {L"BarChart(stacked+shadow+symbol+label)",
         {{L::kSeriesBarShadows, 1}, {L::kSeriesSymbolShadows, 1}, {L::kSeriesBarShadows, 0},
          {L::kSeriesSymbolShadows, 0}, {L::kSeriesBars, 1}, {L::kSeriesBars, 0},
          {L::kSeriesSymbols, 1}, {L::kSeriesSymbols, 0}, {L::kSeriesLabels, 1},
          {L::kSeriesLabels, 0}}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(L"ChartData(1 2;3 4)\n" + c.chart);
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.series, c.order) << c.chart;
    }
}

TEST(BarChartLabelScripts, ScriptErrorsStopTheDrawingInBothLanguages)
{
    zkExpectScriptErrors({
        {L"ChartData(1 2) BarChart(label+symbol+shadow;1001)", zkError::kOutOfRange},
        {L"ChartData(1 2) BarChart(label+oval)", zkError::kInvalidConstant},
        {L"ChartData(1 2) BarChartOptions(on)", zkError::kNoChartDefined},
        // An opening '|' without its closing one is no number format.
        {L"ChartData(1 2;3 4) BarChart(stacked+label) LabelTexts(all;\"|i0| |i0\")",
         zkError::kInvalidNumberFormat},
    });
}

} // namespace
