// Whole scripts that reach the category bar chart through the interpreter, and the script
// errors that keep a bar chart from being made.
#include "../../../../../Script/Sources/zkScriptHarness.h"
#include "zkBarChartTestSupport.h"

#include "zkLayerManager.h"
#include "zkLayer_OLD.h"

#include <gtest/gtest.h>

namespace {

// Hands the data and bar chart statements of a script to a data manager and a bar chart.
class BarChartView : public zkRecordingView {
public:
    BarChartView(const zkUserSettings* settings, zkBarChartFixture& fixture)
        : zkRecordingView(settings), mFixture(fixture)
    {
    }

    zkView* assign(zkAssign* statement) override
    {
        switch (statement->getFnIndex()) {
        case zkFunction::kChartData:
            mFixture.data->assign(statement);
            break;
        case zkFunction::kBarChart1D:
            mFixture.chart = std::make_unique<zkScaledBarChart>(statement);
            mFixture.chart->setReferences(mFixture.data.get(), nullptr, nullptr,
                                          &mFixture.styles, nullptr, nullptr, nullptr, nullptr);
            mFixture.chart->xScaling = &mFixture.x;
            mFixture.chart->yScaling = &mFixture.y;
            break;
        case zkFunction::kBarChartOptions:
            if (mFixture.chart)
                mFixture.chart->assignOptions(statement);
            break;
        default:
            break;
        }
        return zkRecordingView::assign(statement);
    }

private:
    zkBarChartFixture& mFixture;
};

struct BarChartScript : ::testing::Test, zkBarChartFixture {
    zkDrawingSpecs specs;
    BarChartView view{&settings, *this};
    zkRecordingOutput output;
    zkScript_OLD script{&settings, &specs, &view, &output};

    BarChartScript() { data = std::make_unique<zkDataManager>(&settings); }

    short run(const std::wstring& text)
    {
        script.tokenize(text);
        return script.getError()->getErrorCode();
    }

    // The data set up for the chart and the axes it would get: categories over the width,
    // values 0 to 100 over the height.
    void setUpAxes(double categories)
    {
        ASSERT_TRUE(zkDataTest::setUp(*data, *chart->getBasicParameters()))
            << zkDataTest::errorDetails(data->getError());
        const float plot[4] = {0, 0, 400, 300};
        chart->setPlotBounds(plot);
        zkScale(chart->getIsHorizontal() ? y : x, 0, categories, 0,
                chart->getIsHorizontal() ? 300 : 400, true);
        zkScale(chart->getIsHorizontal() ? x : y, 0, 100, 0, chart->getIsHorizontal() ? 400 : 300,
                !chart->getIsHorizontal());
    }
};

TEST_F(BarChartScript, AStackedChartWithOptionsDrawsItsSeries)
{
    ASSERT_EQ(run(L"OpenDrawing(300;200)\n"
                  L"ChartData(10 20 -5;4 8 12)\n"
                  L"BarChart(stacked+shadow;50)\n"
                  L"BarChartOptions(on;2;on)\n"
                  L"CloseDrawing()"),
              0)
        << script.getError()->getErrorMessage(0, L"13");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->getIsStacked());
    EXPECT_TRUE(chart->getHasShadow());
    EXPECT_FLOAT_EQ(chart->getCategoryGapPercent(), 50);
    EXPECT_FLOAT_EQ(chart->getSeriesGapPercent(), -100);
    EXPECT_TRUE(chart->getShowConnectingLines());
    EXPECT_DOUBLE_EQ(chart->getReferenceValue(), 2);
    EXPECT_TRUE(chart->getDoSplitColors());

    setUpAxes(3);
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << zkDataTest::errorDetails(chart->getError());
    EXPECT_EQ(chart->getNumOfChartSeries(), 2);
    // Width: 400 over 3 categories of one bar and half a bar of gap each.
    EXPECT_NEAR(chart->getBarWidthDC(), 400.0f / 4.5f, 1e-3);
    zkLayerManager layers(&settings);
    chart->setUpLayers(&layers);
    ASSERT_FALSE(chart->isError()) << zkDataTest::errorDetails(chart->getError());
    // The shadows of the connecting lines and of the bars of both series come first, then
    // the connecting lines and the bars.
    ASSERT_EQ(layers.getNumOfLayers(), 6);
    struct Layer {
        long type, sub;
    } const expected[] = {{zkLayer_OLD::kSeriesLineShadows, 0}, {zkLayer_OLD::kSeriesBarShadows, 1},
                          {zkLayer_OLD::kSeriesBarShadows, 0}, {zkLayer_OLD::kSeriesLines, 0},
                          {zkLayer_OLD::kSeriesBars, 1},       {zkLayer_OLD::kSeriesBars, 0}};
    for (long k = 0; k < 6; ++k) {
        EXPECT_EQ(layers.getLayer(k)->getTypeID(), expected[k].type) << k;
        EXPECT_EQ(layers.getLayer(k)->getSubTypeID(), expected[k].sub) << k;
        // Three lines (a base line and two) or three bars.
        EXPECT_EQ(layers.getLayer(k)->getNumOfDrawnShapes(), 3) << k;
    }
}

TEST_F(BarChartScript, AHorizontalChartWithFixedDepthDrawsBoxes)
{
    ASSERT_EQ(run(L"OpenDrawing(300;200) ChartData(30 60) BarChart(horizontal;;;10;;off) "
                  L"CloseDrawing()"),
              0)
        << script.getError()->getErrorMessage(0, L"13");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->getIsHorizontal());
    EXPECT_FALSE(chart->getUseRelativeDepth());
    setUpAxes(2);
    chart->setUp();
    ASSERT_FALSE(chart->isError());
    zkLayerManager layers(&settings);
    chart->setUpLayers(&layers);
    ASSERT_EQ(layers.getNumOfLayers(), 1);
    EXPECT_EQ(layers.getLayer(0)->getNumOfShapes(), 12); // two boxes of six faces
}

TEST_F(BarChartScript, ScriptErrorsStopBeforeTheChartIsMade)
{
    struct Case {
        std::wstring statement;
        short code;
    } const cases[] = {
        {L"BarChart(200)", 1120},                 // appearance beyond 127
        {L"BarChart(;2000)", 1120},               // category gap beyond 1000
        {L"BarChart(;;-101)", 1120},              // series gap below -100
        {L"BarChart(;;;;3)", 1120},               // bar shape 1 or 2
        {L"BarChart(shadow+oval)", 1160},         // no oval bars in a bar chart
        {L"BarChart(;;;;;maybe)", 1160},          // relative depth is on or off
        {L"BarChart(0;100;0;0;1;on;1)", 1101},    // one argument too many
        {L"BarChartOptions(on;0;on;on;on)", 1101},
    };
    for (const Case& c : cases) {
        chart.reset();
        zkDrawingSpecs caseSpecs;
        BarChartView caseView(&settings, *this);
        zkRecordingOutput caseOutput;
        zkScript_OLD caseScript(&settings, &caseSpecs, &caseView, &caseOutput);
        caseScript.tokenize(L"OpenDrawing(300;200) ChartData(1 2) " + c.statement +
                            L" CloseDrawing()");
        EXPECT_EQ(caseScript.getError()->getErrorCode(), c.code) << c.statement;
        if (c.statement.rfind(L"BarChart(", 0) == 0) {
            EXPECT_EQ(chart, nullptr) << c.statement;
        }
    }
}

} // namespace
