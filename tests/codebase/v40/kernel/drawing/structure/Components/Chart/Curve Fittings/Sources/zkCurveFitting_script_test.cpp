// Whole chart scripts with curve fittings: a bar chart draws each series' curve after its
// bars, cut at the plot area widened by 1.01 to the right and downwards, and the drawing keeps
// the coefficients of the curves of named series for the host.
#include "../../zkChartScriptSupport.h"

#include "zkCurveFittingData.h"
#include "zkCurveFittingDataItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CurveFittingScript : zkChartScript {
    const zkCurveFittingData* results() const { return drawing->getCurveFittingData(); }
};

TEST_F(CurveFittingScript, ALineOfANamedSeriesIsDrawnAndItsCoefficientsKept)
{
    runChart(L"2 4 6;6 5 1", L"CurveFitting(1;linear)");
    ASSERT_FALSE(drawing->isError()) << message();
    const std::vector<long> bars = indicesOf(zkLayer_OLD::kSeriesBars);
    const std::vector<long> curves = indicesOf(zkLayer_OLD::kSeriesCurveFittings);
    ASSERT_EQ(bars.size(), 2u);
    ASSERT_EQ(curves.size(), 1u) << "only series 1 has a curve";
    EXPECT_EQ(layers()->getSubTypeID(curves[0]), 1);
    EXPECT_GT(curves[0], bars[0]) << "drawn over the bars of its series";

    // The curve may reach 1.01 beyond the plot to the right and down, never past the view.
    const float* barClip = layers()->getLayer(bars[0])->getClipRect();
    const float* clip = layers()->getLayer(curves[0])->getClipRect();
    EXPECT_GE(clip[0], barClip[0]);
    EXPECT_GE(clip[1], barClip[1]);
    EXPECT_LE(clip[2], 400.0f);
    EXPECT_LE(clip[3], 300.0f);

    // A straight line on linear axes: two points, rising on the page as the values rise.
    const auto paths = draw(curves[0], "drawPath2D");
    ASSERT_EQ(paths.size(), 1u);
    ASSERT_GE(paths[0].xs.size(), 2u);
    EXPECT_LT(paths[0].xs.front(), paths[0].xs.back());
    EXPECT_GT(paths[0].ys.front(), paths[0].ys.back());

    ASSERT_NE(results(), nullptr);
    ASSERT_EQ(results()->getNumOfItems(), 1);
    EXPECT_EQ(results()->getNthItem(0)->getChartIndex(), 1);
    EXPECT_NEAR(results()->getNthCoefficient(1, 1, 1, 1), 2.0, 1e-9) << "the slope";
    EXPECT_NEAR(results()->getCorrCoefficient(1, 1, 1), 1.0, 1e-9);
}

TEST_F(CurveFittingScript, TheAllSeriesCurveIsDrawnForEverySeriesWithoutResults)
{
    runChart(L"2 4 6;6 5 1", L"CurveFitting()");
    ASSERT_FALSE(drawing->isError()) << message();
    EXPECT_EQ(indicesOf(zkLayer_OLD::kSeriesCurveFittings).size(), 2u);
    EXPECT_TRUE(results()->isEmpty());
}

TEST_F(CurveFittingScript, ANamedSeriesWithTooFewItemsStopsTheDrawing)
{
    runChart(L"2 4", L"CurveFitting(1;2)");
    ASSERT_TRUE(drawing->isError());
    EXPECT_EQ(drawing->getError()->getErrorCode(), zkError::kCurveFittingError);
    EXPECT_NE(message().find(L"Curve fitting: Not enough data."), std::wstring::npos) << message();
}

TEST_F(CurveFittingScript, TheAllSeriesCurveSkipsSeriesItCannotFit)
{
    runChart(L"2 4", L"CurveFitting(all;2)");
    ASSERT_FALSE(drawing->isError()) << message();
    EXPECT_TRUE(indicesOf(zkLayer_OLD::kSeriesCurveFittings).empty());
}

TEST_F(CurveFittingScript, ResultsCountOnlyChartsWithSeriesCurves)
{
    drawing = std::make_unique<zkDrawingOLD>(&settings);
    drawing->run(L"OpenDrawing(400;300)\n"
                 L"OpenChart(0;0;200;300)\nChartData(1 2 3)\nBarChart()\nCurveFitting()\n"
                 L"CloseChart()\n"
                 L"OpenChart(200;0;200;300)\nChartData(3 2 1)\nBarChart()\n"
                 L"CurveFitting(1;linear)\nCurveFittingOptions(1;linear;off;off;on)\n"
                 L"CloseChart()\nCloseDrawing()");
    ASSERT_FALSE(drawing->isError()) << message();
    ASSERT_EQ(results()->getNumOfItems(), 1);
    const zkCurveFittingDataItem* entry = results()->getNthItem(0);
    EXPECT_EQ(entry->getChartIndex(), 1) << "the first chart has no series curves";
    EXPECT_EQ(entry->getNumOfCoefficients(), 2) << "a constant 0 ahead of the slope";
    EXPECT_EQ(entry->getNthCoefficient(0), 0.0);
}

} // namespace
