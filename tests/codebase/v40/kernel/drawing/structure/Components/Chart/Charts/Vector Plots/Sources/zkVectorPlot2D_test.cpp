// The vector plot of x/y data: its statement, arrows at free points, the items it leaves out,
// its labels and the order of its layers.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkVectorPlot2D.h"

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkChart.h"
#include "zkLabel_OLD.h"
#include "zkLegend.h"
#include "zkLine2D_OLD.h"
#include "zkText_OLD.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using L = zkLayer_OLD;

struct VectorPlot2D : ::testing::Test, zkSeriesChartFixture<zkVectorPlot2D> {
    // x 0..4 across, y 0..3 upwards from 300, 100 points a unit each. Each four data series
    // are x, y, magnitudes, directions. Arrows without shapes end exactly at their heads.
    void drawn(const std::vector<std::wstring>& series,
               const std::vector<std::wstring>& statement = {})
    {
        layers.deleteLayers();
        make(zkFunction::kVectorPlot2D, statement);
        zkAssign options(&settings, zkFunction::kVectorPlotOptions);
        options.addVoid();
        options.addVoid();
        short const none[1] = {0};
        options.addShortArray(1, none);
        chart->assignOptions(&options);
        ASSERT_TRUE(give(series)) << zkDataTest::errorDetails(data->getError());
        scale(0, 4, 0, 3);
        ASSERT_TRUE(draw()) << error();
    }

    // The lines of the first layer of that type and series: the vectors come before the
    // labels of the same type.
    std::vector<std::vector<float>> arrows(long s = 0) const
    {
        std::vector<std::vector<float>> result;
        for (auto const& line : zkLinesOf(layer(L::kSeriesLabels, s)))
            if (line)
                result.push_back({line->getX1(), line->getY1(), line->getX2(), line->getY2()});
        return result;
    }

    std::vector<std::wstring> labelTexts(long s = 0) const
    {
        std::vector<std::wstring> texts;
        for (long i = 0; i < layers.getNumOfLayers(); ++i) {
            if (layers.getTypeID(i) != L::kSeriesLabels || layers.getSubTypeID(i) != s)
                continue;
            const zkLayer_OLD* l = layers.getLayer(i);
            for (long k = 0; k < l->getNumOfShapes(); ++k)
                if (const auto* label = dynamic_cast<const zkLabel_OLD*>(l->getShape(k)))
                    texts.push_back(label->getText()->getOutputString());
        }
        return texts;
    }
};

TEST_F(VectorPlot2D, TheStatementSetsAppearanceAndTheDataLayout)
{
    struct Case {
        std::vector<std::wstring> arguments;
        bool symbol;
        short marker;
    } const cases[] = {
        {{}, false, zkLegend::kMarkerTypeLine},
        {{L"4"}, true, zkLegend::kMarkerTypeLine + zkLegend::kMarkerTypeSymbol},
        // Horizontal, stacked, proportional and oval mean nothing here.
        {{L"127"}, true, zkLegend::kMarkerTypeLine + zkLegend::kMarkerTypeSymbol},
        {{L"8"}, false, zkLegend::kMarkerTypeLine},
    };
    for (const Case& c : cases) {
        make(zkFunction::kVectorPlot2D, c.arguments);
        EXPECT_EQ(chart->getID(), zkChart::kVectorPlot2D);
        EXPECT_EQ(chart->getHasSymbol(), c.symbol);
        EXPECT_FALSE(chart->getIsHorizontal() || chart->getIsStacked() ||
                     chart->getIsProportional() || chart->getIsOval());
        EXPECT_EQ(chart->getDefaultLegendMarkerType(), c.marker);
        EXPECT_EQ(chart->getDefaultLabelLocation(), zkAlignment::kCenterCenter);
        EXPECT_EQ(chart->getMinNumOfDataSeries(), 4);
        EXPECT_EQ(chart->getNumOfIntervalAxes(), 0);
        EXPECT_FALSE(chart->getDoShiftIntervalValues());
        EXPECT_DOUBLE_EQ(chart->getArrows().maxArrowLength, 30);
    }
}

// An item outside the axes or with a missing value is not shown at all; the items after it
// are drawn at their own points.
TEST_F(VectorPlot2D, ArrowsLieAtTheirPointsAndSkipHiddenItems)
{
    drawn({L"1 2 5 3 3", L"1 2 1 1 1", L"2 1 2 2 2", L"0 90 0 null 180"}, {L"4"});
    EXPECT_EQ(arrows(), (std::vector<std::vector<float>>{
                            {100, 200, 130, 200}, {200, 100, 200, 115}, {300, 200, 270, 200}}));
    EXPECT_EQ(centres(L::kSeriesSymbols, 0),
              (std::vector<std::pair<float, float>>{{100, 200}, {200, 100}, {300, 200}}));
    // The item at x 5 (500 points) adds nothing to the box of the arrows: its right edge is
    // the tail square (12 points) of the last item at x 300.
    const zkGRAPH::zkRect2D& box = chart->getBounds();
    EXPECT_NEAR(box.getRight(), 306, 1e-3);
}

// Labels show the magnitude where x, y, magnitude and direction all pass the label limits.
TEST_F(VectorPlot2D, LabelsNeedEveryValueWithinTheLabelLimits)
{
    make(zkFunction::kVectorPlot2D, {L"2"});
    ASSERT_TRUE(give({L"1 2 3", L"1 1 1", L"2 3 4", L"0 -45 90"}));
    scale(0, 4, 0, 3);
    style(zkFunction::kLabelOptions, {L"1", L"", L"", L"", L"0", L"100"});
    ASSERT_TRUE(draw()) << error();
    EXPECT_EQ(labelTexts(), (std::vector<std::wstring>{L"2", L"4"}));
}

TEST_F(VectorPlot2D, VectorsShareTheLabelLayerTypeInTheOrderOfTheCategoryPlot)
{
    drawn({L"1 2", L"1 1", L"2 1", L"0 0", L"1 2", L"2 2", L"1 1", L"90 90"}, {L"7"});
    EXPECT_EQ(order(), (std::vector<std::pair<long, long>>{
                           {L::kSeriesLabels, 1}, {L::kSeriesSymbolShadows, 1},
                           {L::kSeriesLabels, 0}, {L::kSeriesSymbolShadows, 0},
                           {L::kSeriesLabels, 1}, {L::kSeriesSymbols, 1},
                           {L::kSeriesLabels, 0}, {L::kSeriesSymbols, 0},
                           {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}));
    float offsets[2];
    chart->getShadowOffsets(0, offsets);
    EXPECT_EQ(arrows(0).at(0),
              (std::vector<float>{100 + offsets[0], 200 + offsets[1], 130 + offsets[0],
                                  200 + offsets[1]}))
        << "the shadow comes first";
}

TEST_F(VectorPlot2D, ACopyDrawsTheSameArrows)
{
    drawn({L"1 2", L"1 1", L"2 1", L"0 0"}, {L"4"});
    zkScaled<zkVectorPlot2D> copy(chart.get());
    EXPECT_EQ(copy.getID(), zkChart::kVectorPlot2D);
    EXPECT_TRUE(copy.getHasSymbol());
    EXPECT_EQ(copy.getArrows().arrowheadType, zkVectorPlot2D::kArrowheadNone);
    EXPECT_EQ(copy.getBounds(), chart->getBounds());
    EXPECT_EQ(copy.getMinNumOfDataSeries(), 4);
    EXPECT_FALSE(copy.isError());
}

} // namespace
