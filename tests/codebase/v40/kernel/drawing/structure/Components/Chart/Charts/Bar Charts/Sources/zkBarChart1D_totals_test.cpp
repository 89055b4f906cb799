// Totals of stacked category bars: which totals a stack gets, in which order, and where they
// stand against the sections of their stack.
#include "../../Core/Sources/zkChartScriptTestSupport.h"

#include "zkLabel_OLD.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::vector<std::wstring>>;

// Series 30 -10 20 and 10 -5 -10: stack 0 grows to 40, stack 1 down to -15, stack 2 has a
// positive side of 20 and a negative one of -10. Section labels are switched off.
TEST(BarChartTotals, StacksGetTheirTotalsOrRunningTotals)
{
    struct Case {
        std::wstring statements;
        Texts labels;
    } const cases[] = {
        {L"LabelOptions(stacked;totalsout)", {{L"40", L"-15", L"20", L"-10"}}},
        {L"LabelOptions(stacked;totalsedge)", {{L"40", L"-15", L"20", L"-10"}}},
        {L"LabelOptions(stacked;runningtotalsout)",
         {{L"30", L"40", L"-10", L"-15", L"20", L"-10"}}},
        {L"LabelOptions(stacked;runningtotalsedge)",
         {{L"30", L"40", L"-10", L"-15", L"20", L"-10"}}},
        // The stacked label style places totals outside unless told otherwise.
        {L"", {{L"40", L"-15", L"20", L"-10"}}},
        // A location that is none of the totals' gives none.
        {L"LabelOptions(stacked;center)", {}},
        // The totals of a proportional chart are the proportions its value axis shows.
        {L"BarChart(proportional+label) LabelOptions(stacked;totalsout)",
         {{L"1", L"-1", L"1", L"-1"}}},
    };
    for (const Case& c : cases) {
        std::wstring const chart = c.statements.rfind(L"BarChart", 0) == 0 ? L"" : L"BarChart(stacked+label)\n";
        zkDrawnScript const d = zkRunScript(L"ChartData(30 -10 20;10 -5 -10)\n" + chart +
                                            L"LabelTexts(all;\"\") LabelTexts(stacked;\"|i0|\")\n" +
                                            c.statements);
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.labels, c.labels) << c.statements;
    }
}

// The centres of the labels of the layers of a drawing, layer by layer.
std::vector<std::vector<std::pair<float, float>>> labelCentres(const std::wstring& statements)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"OpenDrawing(400;300)\n" + statements + L"\nCloseDrawing()");
    std::vector<std::vector<std::pair<float, float>>> centres;
    EXPECT_FALSE(drawing.isError());
    const zkLayerManager* layers = drawing.getLayerManager();
    for (long i = 0; layers && i < layers->getNumOfLayers(); ++i) {
        if (layers->getTypeID(i) != zkLayer_OLD::kSeriesLabels)
            continue;
        std::vector<std::pair<float, float>> layer;
        for (long k = 0; k < layers->getLayer(i)->getNumOfShapes(); ++k)
            if (auto* label = dynamic_cast<zkLabel_OLD*>(
                    const_cast<zkGObject_OLD*>(layers->getLayer(i)->getShape(k)))) {
                float c[2];
                label->getBoundsCenter(c);
                layer.emplace_back(c[0], c[1]);
            }
        centres.push_back(layer);
    }
    return centres;
}

// A running total on the edge stands where the section that made it ends: on the same spot as
// that section's own label on its value end, in a vertical and in a horizontal chart, also
// with wide borders (each total is indented on its own, the stack's side is not).
TEST(BarChartTotals, RunningTotalsOnTheEdgeStandAtTheEndOfTheirSection)
{
    for (const wchar_t* chart : {L"BarChart(stacked+label)", L"BarChart(stacked+label+horizontal)"}) {
        auto const centres = labelCentres(
            std::wstring(L"ChartData(30 20;10 40;25 5)\n") + chart +
            L"\nBorderStyle(all;;6) LabelOptions(all;edge) LabelOptions(stacked;runningtotalsedge)"
            L" LabelTexts(stacked;\"|i0|\")");
        // Three section layers from the last series on, then the totals item by item.
        ASSERT_EQ(centres.size(), 4u) << chart;
        ASSERT_EQ(centres[3].size(), 6u) << chart;
        for (std::size_t s = 0; s < 3; ++s)
            for (std::size_t i = 0; i < 2; ++i) {
                auto const section = centres[2 - s][i];
                auto const total = centres[3][i * 3 + s];
                EXPECT_NEAR(total.first, section.first, 1.0) << chart << " s" << s << " i" << i;
                EXPECT_NEAR(total.second, section.second, 1.0) << chart << " s" << s << " i" << i;
            }
    }
}

// Oval bars show their top face beyond the value end: a total above or to the right of its
// stack moves left by half the visible x depth, and towards its stack by a quarter of the
// visible y depth above a stack, down by the whole of it beside one. Totals below or to the
// left stay. The depth is 20 points with the indent factor 0.25: 15 points show. Labels stand
// on whole device units.
TEST(BarChartTotals, TotalsOfOvalBarsMoveOffTheTopFace)
{
    struct Case {
        const wchar_t* appearance;
        float positive[2];
    } const cases[] = {
        {L"stacked+label", {-7.5f, 3.75f}},
        {L"stacked+label+horizontal", {-7.5f, 15.0f}},
    };
    for (const Case& c : cases) {
        auto centres = [&](int shape) {
            auto const layers = labelCentres(
                std::wstring(L"ChartData(30 -10;10 -5)\nBarChart(") + c.appearance +
                L";;;20;" + std::to_wstring(shape) +
                L";off)\nLabelTexts(all;\"\") LabelTexts(stacked;\"|i0|\")"
                L" LabelOptions(stacked;totalsout)");
            return layers.empty() ? std::vector<std::pair<float, float>>() : layers.back();
        };
        auto const box = centres(1);
        auto const oval = centres(2);
        // Stack 0 grows to 40, stack 1 down to -15.
        ASSERT_EQ(box.size(), 2u) << c.appearance;
        ASSERT_EQ(oval.size(), 2u) << c.appearance;
        EXPECT_NEAR(oval[0].first - box[0].first, c.positive[0], 1.0) << c.appearance;
        EXPECT_NEAR(oval[0].second - box[0].second, c.positive[1], 1.0) << c.appearance;
        EXPECT_NEAR(oval[1].first, box[1].first, 0.01) << c.appearance;
        EXPECT_NEAR(oval[1].second, box[1].second, 0.01) << c.appearance;
    }
}

} // namespace
