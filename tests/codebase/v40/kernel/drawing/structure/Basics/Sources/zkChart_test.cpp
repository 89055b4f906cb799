/*
 * Drives a chart by statements, the way a script does, and checks which parts it creates, how it
 * lays them out and what layers it produces. A statement goes through assign to the manager or
 * chart kind concerned; setUp then reads the data and fixes the bounds, and setUpLayers turns the
 * result into layers. That order matters: statements and bounds must be in place before setUp, and
 * layers are asked for only after a set-up without error. The fixtures build on each other, adding
 * a view and layers, then a title, then a legend. The copy tests use the plain chart class with
 * real chart kinds.
 */
#include "zkChart.h"

#include "../../../../../../old/Basics_OLD/Sources/zkTestStatement.h"
#include "../../Components/Chart/Charts/Core/Sources/zkTestChart.h"
#include "zkAssign.h"
#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkAxisScaling.h"
#include "zkCurveFittingManager.h"
#include "zkDataManager.h"
#include "zkDropLineManager.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGrid.h"
#include "zkGridManager.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLocalization.h"
#include "zkStyleManager.h"
#include "zkText_OLD.h"
#include "zkTitle.h"
#include "zkLegend.h"
#include "zkLegendItem.h"
#include "zkLineStyle.h"
#include "zkPath2D_OLD.h"
#include "zkBasicPaint.h"
#include "zkFillStyle.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

using Rect = std::array<float, 4>;

// A chart whose "LineChart" command makes the test-only chart kind.
class TestingChart : public zkChart {
public:
    using zkChart::zkChart;
    // Has to be set before the chart command, because it is read when the kind is created.
    bool failCreation = false;

protected:
    // Only the line chart command is intercepted; other chart commands still get their real kinds
    // from the base class. The thrown bad_alloc is expected to surface as an error code of the
    // chart and not to leave assign.
    std::unique_ptr<zkBaseChart> createChartType(zkAssign* statement) override
    {
        if (statement->getFnIndex() != zkFunction::kLineChart1D)
            return zkChart::createChartType(statement);
        if (failCreation)
            throw std::bad_alloc();
        return std::make_unique<zkTestChart>();
    }
};

struct ChartStatements : ::testing::Test {
    zkUserSettings settings;
    // Declared after the settings, whose address it is built with, and so destroyed before them.
    TestingChart chart{&settings};

    // Arguments travel as text, one string each, so this helper suits statements that accept
    // strings; others are built by hand with typed arguments.
    void send(long fnIndex, const std::vector<std::wstring>& texts = {})
    {
        zkAssign statement(&settings, fnIndex);
        for (const std::wstring& text : texts)
            statement.addString(text);
        chart.assign(&statement);
    }
    // Mostly streamed into assertions, where it is evaluated only on failure and therefore when
    // there is an error to read.
    std::wstring message() const
    {
        return chart.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"03");
    }
    // The cast is unchecked, so this is valid only while the line chart command was the last chart
    // command. Call it again after a further chart command, since the previous kind is gone by
    // then.
    zkTestChart* kind() const { return static_cast<zkTestChart*>(chart.getChart()); }
};

// The four numbers are left, top, right and bottom, whereas setBounds takes a width and a height:
// a chart set to 20, 30, 300, 200 is expected as 20, 30, 320, 230.
void expectRect(const float* actual, const Rect& expected)
{
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(actual[k], expected[k]) << "edge " << k;
}

TEST_F(ChartStatements, TheChartCommandMakesTheKindAndItsOptionsReachIt)
{
    EXPECT_FALSE(chart.hasChart());
    // The style manager exists before any statement has been sent, unlike the drop line and curve
    // fitting managers, which appear with their first statement.
    ASSERT_NE(chart.getStyleManager(), nullptr);
    send(zkFunction::kLineChart1D);
    ASSERT_TRUE(chart.hasChart());
    EXPECT_EQ(chart.getChart()->getID(), zkTestChart::kID);
    send(zkFunction::kLineChartOptions);
    send(zkFunction::kLineChartOptions);
    // Counting two option statements shows that both reached the same kind and that options do not
    // make a new one.
    EXPECT_EQ(kind()->numOfOptions, 2);
    EXPECT_FALSE(chart.isError());
}

TEST_F(ChartStatements, OptionsBeforeTheChartCommandFail)
{
    send(zkFunction::kLineChartOptions);
    EXPECT_EQ(chart.getError()->getErrorCode(), zkError::kNoChartDefined);
    EXPECT_NE(message().find(L"No chart function defined."), std::wstring::npos);
}

// Every chart command now has its kind; only the tag cloud leaves the chart without one, and
// without an error.
TEST_F(ChartStatements, EveryChartCommandMakesItsKindButTheTagCloud)
{
    struct Case {
        long fnIndex;
        short chartID;
    };
    // An id of -1 marks the command that leaves no kind behind; the id comparison below is skipped
    // for it because there is no chart to ask.
    const Case cases[] = {
        {zkFunction::kContourPlot, zkChart::kContourPlot},
        {zkFunction::kVectorPlot1D, zkChart::kVectorPlot1D},
        {zkFunction::kVectorPlot2D, zkChart::kVectorPlot2D},
        {zkFunction::kTagCloud, -1},
    };
    for (const Case& c : cases) {
        TestingChart fresh(&settings);
        zkAssign statement(&settings, c.fnIndex);
        fresh.assign(&statement);
        EXPECT_FALSE(fresh.isError()) << c.fnIndex;
        EXPECT_EQ(c.chartID != -1, fresh.hasChart()) << c.fnIndex;
        if (fresh.hasChart()) {
            EXPECT_EQ(c.chartID, fresh.getChart()->getChartID()) << c.fnIndex;
        }
    }
}

TEST_F(ChartStatements, TheFirstDropLineStatementMakesTheManagerThatTakesThemAll)
{
    EXPECT_EQ(chart.getDropLineManager(), nullptr);
    send(zkFunction::kDropLineReferenceSeries, {L"2", L"1"});
    ASSERT_FALSE(chart.isError()) << message();
    zkDropLineManager* manager = chart.getDropLineManager();
    ASSERT_NE(manager, nullptr);
    send(zkFunction::kDropLineStyle, {L"1", L"1"});
    // The same pointer shows that a later statement goes to the existing manager, so what earlier
    // statements set is not lost.
    EXPECT_EQ(chart.getDropLineManager(), manager);
    EXPECT_EQ(manager->getNumOfItems(), 3) << "all series, series 2 and series 1";
    // The local manager pointer is dangling from here on; only the chart may be asked.
    chart.deleteDropLineManager();
    EXPECT_EQ(chart.getDropLineManager(), nullptr);
}

TEST_F(ChartStatements, TheFirstCurveFittingStatementMakesTheManagerThatTakesThemAll)
{
    EXPECT_EQ(chart.getCurveFittingManager(), nullptr);
    send(zkFunction::kCurveFitting, {L"2", L"3"});
    ASSERT_FALSE(chart.isError()) << message();
    zkCurveFittingManager* manager = chart.getCurveFittingManager();
    ASSERT_NE(manager, nullptr);
    send(zkFunction::kCurveFittingLineStyle, {L"1", L"2"});
    EXPECT_EQ(chart.getCurveFittingManager(), manager);
    EXPECT_EQ(manager->getNumOfItems(), 3) << "all series, series 2 and series 1";
    // A kind the manager cannot make stops the script with the statement's name.
    send(zkFunction::kCurveFittingOptions, {L"1", L"11"});
    ASSERT_TRUE(chart.isError());
    EXPECT_EQ(message(), L"The statement curvefittingoptions(...) is not available in this version.");
    chart.deleteCurveFittingManager();
    EXPECT_EQ(chart.getCurveFittingManager(), nullptr);
}

// Outside the chart's own sequence the styles are set up on request: a hidden line gives up
// its width. Without styles there is nothing to set up.
TEST_F(ChartStatements, SettingUpTheStylesReachesTheStyleManager)
{
    // Removes the manager that the chart starts with, to show that setting up styles neither needs
    // one nor creates one.
    chart.deleteStyleManager();
    chart.setUpStyles();
    EXPECT_EQ(chart.getStyleManager(), nullptr);
    EXPECT_FALSE(chart.isError());
    // The first value picks the line style, number 2, and the last gives the width of 6 points.
    zkTestStatement hidden(zkFunction::kLineStyle, {{2}, {0}, {6}});
    chart.assign(hidden.get());
    ASSERT_FALSE(chart.isError()) << message();
    // The manager was deleted above, so the style statement must have made a new one.
    ASSERT_NE(chart.getStyleManager(), nullptr);
    EXPECT_FLOAT_EQ(chart.getStyleManager()->getLineStyle(2)->getLineWidth(), 6);
    chart.setUpStyles();
    // The width from the statement survives until the set-up, which then turns 6 into 0 for the
    // hidden line. Code that wants the script's width has to read it before this step.
    EXPECT_FLOAT_EQ(chart.getStyleManager()->getLineStyle(2)->getLineWidth(), 0);
    EXPECT_FALSE(chart.isError());
}

TEST_F(ChartStatements, ATagCloudLeavesTheChartWithoutAKindAndWithoutError)
{
    send(zkFunction::kLineChart1D);
    // The earlier line chart kind is dropped although nothing takes its place, and the options
    // statement below then fails as if no chart command had ever been sent.
    send(zkFunction::kTagCloud);
    EXPECT_FALSE(chart.hasChart());
    EXPECT_FALSE(chart.isError());
    send(zkFunction::kTagCloudOptions);
    EXPECT_EQ(chart.getError()->getErrorCode(), zkError::kNoChartDefined);
}

TEST_F(ChartStatements, ASecondChartCommandReplacesTheKindButNotTheManagers)
{
    // Data may come before any chart command; the chart keeps them in its own manager, independent
    // of the kind.
    send(zkFunction::kChartData, {L"1 2 3"});
    zkDataManager* data = chart.getDataManager();
    ASSERT_NE(data, nullptr);
    send(zkFunction::kLineChart1D);
    send(zkFunction::kLineChartOptions);
    send(zkFunction::kLineChart1D);
    EXPECT_NE(chart.getChart(), nullptr);
    // A zero count is what proves that the kind is new. Comparing addresses would not, since a new
    // object may be placed where the old one was.
    EXPECT_EQ(kind()->numOfOptions, 0);
    EXPECT_EQ(chart.getDataManager(), data);
    EXPECT_FALSE(chart.isError());
}

TEST_F(ChartStatements, AKindThatCannotBeMadeIsOutOfMemory)
{
    chart.failCreation = true;
    send(zkFunction::kLineChart1D);
    EXPECT_FALSE(chart.hasChart());
    EXPECT_EQ(chart.getError()->getErrorCode(), zkError::kOutOfMemory);
    // The detailed message names class, method and position of the failure, so the test ties the
    // error to the place where the kind is created.
    EXPECT_NE(chart.getError()->getErrorMessage(0, L"05").find(L"zkChart/setChart/1"),
              std::wstring::npos);
}

struct ChartSetUp : ChartStatements {
    zkLayerManager layers{&settings};
    // The rectangle handed to setUp; it is the drawing area around the chart and does not change
    // the chart's own bounds.
    const float view[4] = {0, 0, 400, 300};

    // Runs the whole sequence from chart command to layers. Bounds, title, legend and options must
    // be given before the call. An error in setUp ends it early, so a test can inspect that error
    // without layers being built on a failed layout. An empty list sends no data statement at all.
    void runWith(const std::vector<std::wstring>& data)
    {
        send(zkFunction::kLineChart1D);
        if (!data.empty())
            send(zkFunction::kChartData, data);
        chart.setUp(view);
        if (!chart.isError())
            chart.setUpLayers(&layers);
    }
};

TEST_F(ChartSetUp, AChartWithoutChartCommandStaysEmpty)
{
    // The steps are written out because runWith would send a chart command. Data without a kind
    // are no error, there is just nothing to draw.
    send(zkFunction::kChartData, {L"1 2 3"});
    chart.setBounds(0, 0, 200, 100);
    chart.setUp(view);
    chart.setUpLayers(&layers);
    EXPECT_FALSE(chart.isError());
    EXPECT_EQ(layers.getNumOfLayers(), 0);
}

TEST_F(ChartSetUp, AKindWithoutDataIsNotEnoughData)
{
    chart.setBounds(0, 0, 200, 100);
    runWith({});
    EXPECT_EQ(chart.getError()->getErrorCode(), zkError::kNotEnoughData);
    EXPECT_NE(message().find(L"Not enough data."), std::wstring::npos);
}

TEST_F(ChartSetUp, DataAndStylesReachTheKindWhichFillsItsLayers)
{
    chart.setIndex(3);
    chart.setBounds(20, 30, 300, 200);
    // The rows are read in pairs of x and y values, so four rows make two series.
    runWith({L"0 5 10", L"0 50 100", L"1 2", L"3 4"});
    ASSERT_FALSE(chart.isError()) << message();
    EXPECT_EQ(kind()->getDataRef(), chart.getDataManager());
    EXPECT_EQ(kind()->getNumOfChartSeries(), 2);
    // The kind counts its series from 0 and the style manager its styles from 1, so series 0 uses
    // style 1.
    EXPECT_EQ(kind()->getLineStyle(0), chart.getStyleManager()->getLineStyle(1));
    ASSERT_EQ(layers.getNumOfLayers(), 2);
    // The index given to the chart is passed on to its layers.
    EXPECT_EQ(layers.getObjectIndex(0), 3);
    EXPECT_EQ(layers.getTypeID(1), zkLayer_OLD::kSeriesLines);
    EXPECT_EQ(layers.getLayer(0)->getNumOfShapes(), 2);
}

TEST_F(ChartSetUp, AVariableChartKeepsItsMarginsAroundTheGraphAndInnerAreas)
{
    chart.setBounds(20, 30, 300, 200);
    runWith({L"1 2", L"3 4"});
    ASSERT_FALSE(chart.isError()) << message();
    expectRect(chart.getBounds(), {20, 30, 320, 230});
    // Each area is the one before it less a margin: 10 points between chart and graph area, 20 +
    // 10 = 30 and 320 - 10 = 310, then 8 points to the inner area, 38 and 302. The test kind has
    // no labels that need room, so the plot fills the graph area.
    expectRect(chart.getGraphBounds(), {30, 40, 310, 220});
    expectRect(chart.getPlotBounds(), {30, 40, 310, 220});
    expectRect(chart.getInnerBounds(), {38, 48, 302, 212});
    expectRect(kind()->getPlotBounds(), {30, 40, 310, 220});
    expectRect(kind()->getViewClipRect(), {0, 0, 400, 300});
}

TEST_F(ChartSetUp, AFixedPlotAreaGrowsTheChartOutwards)
{
    chart.setHasFixedPlotArea(true);
    chart.setBounds(50, 60, 100, 80);
    runWith({L"1 2", L"3 4"});
    ASSERT_FALSE(chart.isError()) << message();
    // Here the given rectangle is the plot and stays as it is. The chart bounds are derived from
    // it by adding the 10 point margin outside: 50 - 10 = 40 and 150 + 10 = 160.
    expectRect(chart.getPlotBounds(), {50, 60, 150, 140});
    expectRect(chart.getBounds(), {40, 50, 160, 150});
}

TEST_F(ChartSetUp, AFrameWithoutRoomForThePlotIsTooSmall)
{
    struct Case {
        bool fixed;
        float width;
        bool fails;
        const wchar_t* location;
    };
    // The limit is tried from both sides. A variable chart loses 10 points at either edge, so a
    // width of 21 leaves 1 point and passes, while 20.5 leaves half a point and fails. With a
    // fixed plot area the width is the plot's own, so the same two remainders are given directly.
    const Case cases[] = {
        {false, 21.0f, false, nullptr},
        {false, 20.5f, true, L"zkChart/isGraphAreaTooSmall/1"},
        {true, 1.0f, false, nullptr},
        {true, 0.5f, true, L"zkChart/isPlotAreaTooSmall/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // A new chart per case, so that an error from one case cannot spill into the next.
        TestingChart fresh(&settings);
        zkAssign command(&settings, zkFunction::kLineChart1D);
        fresh.assign(&command);
        zkAssign data(&settings, zkFunction::kChartData);
        data.addString(L"1 2");
        data.addString(L"3 4");
        fresh.assign(&data);
        fresh.setHasFixedPlotArea(c.fixed);
        fresh.setBounds(0, 0, c.width, 100);
        fresh.setUp(view);
        EXPECT_EQ(fresh.isError(), c.fails);
        if (c.fails) {
            EXPECT_EQ(fresh.getError()->getErrorCode(), zkError::kChartTooSmall);
            EXPECT_NE(fresh.getError()->getErrorMessage(0, L"05").find(c.location),
                      std::wstring::npos);
        }
    }
}

TEST_F(ChartSetUp, TheBackWallIsLayeredBeforeTheKindsLayers)
{
    chart.setBounds(20, 30, 300, 200);
    zkAssign wall(&settings, zkFunction::kChartBackground);
    wall.addShort(static_cast<short>(zkChart::kXYPlaneIndex));
    // The background statement comes before the chart command and has to survive it. The wall is
    // layer 0, so that the series are painted over it.
    chart.assign(&wall);
    ASSERT_FALSE(chart.isError()) << message();
    runWith({L"1 2", L"3 4"});
    ASSERT_FALSE(chart.isError()) << message();
    ASSERT_EQ(layers.getNumOfLayers(), 2);
    EXPECT_EQ(layers.getTypeID(0), zkLayer_OLD::kChartBackground);
    EXPECT_EQ(layers.getSubTypeID(0), zkChart::kXYPlaneIndex);
    EXPECT_EQ(layers.getTypeID(1), zkLayer_OLD::kSeriesLines);
}

// Two numeric axes: the limits come from the x values and the y values, the axes take
// room inside the graph area and are layered before the kind's series.
TEST_F(ChartSetUp, AxesShowTheDataLimitsAndAreLayeredBeforeTheSeries)
{
    chart.setBounds(0, 0, 400, 300);
    send(zkFunction::kLineChart1D);
    // Set on the kind after the chart command, because a further command would bring a new kind
    // with default dimensions.
    kind()->setNumOfDimensions(2);
    // The first and third rows are x values, the second and fourth y values. The limits span both
    // series: x from 1 to 9, y from -3 in the first series to 10 in the second.
    send(zkFunction::kChartData, {L"1 4 9", L"-3 5 7", L"2 3", L"10 0"});
    chart.setUp(view);
    ASSERT_FALSE(chart.isError()) << message();
    ASSERT_NE(chart.getAxisManager(), nullptr);
    EXPECT_EQ(chart.getAxisManager()->getNumOfAxes(), 2);
    EXPECT_EQ(chart.getAxisMinValues(), (std::vector<double>{1, -3}));
    EXPECT_EQ(chart.getAxisMaxValues(), (std::vector<double>{9, 10}));
    // The kind reads the scalings of the axes it was handed.
    zkAxisScaling* x = chart.getAxisManager()->getXScaling();
    ASSERT_NE(x, nullptr);
    // The qualified call bypasses virtual dispatch and reads what the base class holds, so an
    // override in the test kind cannot hide a scaling that was never handed over.
    EXPECT_EQ(kind()->zkBaseChart::getXScaling(), x);
    EXPECT_EQ(kind()->zkBaseChart::getYScaling(), chart.getAxisManager()->getYScaling());
    const float* plot = chart.getPlotBounds();
    const float* graph = chart.getGraphBounds();
    // The y axis takes its room at the left and the x axis at the bottom, which is why these two
    // edges are the ones that move.
    EXPECT_GT(plot[0], graph[0]);
    EXPECT_LT(plot[3], graph[3]);
    // The smallest value must land on the left edge of the final plot. A scaling set up with
    // bounds from before the axes took their room would miss it.
    EXPECT_NEAR(x->mapValue(x->getMinUC()), plot[0], 0.5);

    chart.setUpLayers(&layers);
    ASSERT_FALSE(chart.isError()) << message();
    long firstAxis = -1;
    long firstSeries = -1;
    for (long i = 0; i < layers.getNumOfLayers(); ++i) {
        const long type = layers.getTypeID(i);
        // Relies on the axis layer types lying next to each other between these two constants; a
        // type added elsewhere would not be counted as an axis.
        if (type >= zkLayer_OLD::kAxis && type <= zkLayer_OLD::kAxisTickMarkLabels && firstAxis < 0)
            firstAxis = i;
        if (type == zkLayer_OLD::kSeriesLines && firstSeries < 0)
            firstSeries = i;
    }
    ASSERT_GE(firstAxis, 0);
    EXPECT_GT(firstSeries, firstAxis);
}

// Grid statements before the chart command stay with the grids; the set-up hands the grids
// the kind's shape and the kind its grid manager. A pie has no grids at all.
TEST_F(ChartSetUp, GridsKeepTheirStatementsAndTakeTheKindsShape)
{
    struct Case {
        short chartID;
        bool hasGrids;
    };
    for (const Case c : {Case{zkTestChart::kID, true}, Case{zkChart::kPieChart, false}}) {
        SCOPED_TRACE(c.chartID);
        TestingChart fresh(&settings);
        fresh.setBounds(20, 30, 300, 200);
        zkAssign location(&settings, zkFunction::kGridLocation);
        location.addShort(static_cast<short>(zkChart::kXYPlaneIndex));
        location.addShort(zkGrid::kFront);
        fresh.assign(&location);
        ASSERT_NE(fresh.getGridManager(), nullptr);
        zkAssign command(&settings, zkFunction::kLineChart1D);
        fresh.assign(&command);
        zkAssign data(&settings, zkFunction::kChartData);
        for (const wchar_t* text : {L"0 5 10", L"0 50 100"})
            data.addString(text);
        fresh.assign(&data);
        auto* k = static_cast<zkTestChart*>(fresh.getChart());
        // The kind is given another id after its creation, since the set-up decides by this id
        // whether there are grids. The location statement has already made a grid manager, so for
        // a pie the set-up must remove it again.
        k->setChartID(c.chartID);
        k->setGridShape(zkGrid::kRect);
        // A pie places its own plot inside the graph area; the test kind keeps the one given.
        const float piePlot[4] = {40, 50, 300, 210};
        k->setPlotBounds(piePlot);
        fresh.setUp(view);
        ASSERT_FALSE(fresh.isError());
        const zkGridManager* grids = fresh.getGridManager();
        EXPECT_EQ(grids != nullptr, c.hasGrids);
        // Checked for the pie too: the kind's reference must be null when the manager is gone, or
        // it would point to a deleted object.
        EXPECT_EQ(k->getGridMngRef(), grids);
        if (grids == nullptr)
            continue;
        EXPECT_EQ(grids->getXYGrid()->getGridLocation(), zkGrid::kFront);
        EXPECT_EQ(grids->getGridShape(static_cast<short>(zkChart::kXYPlaneIndex)), zkGrid::kRect);
    }
}

TEST_F(ChartStatements, CircularKindsThatAreNotOvalGetSquarePlots)
{
    struct Case {
        short chartID;
        bool oval;
        Rect expected;
    };
    // In 300 by 200 points the square has the side 200 and is centred, (300 - 200) / 2 = 50,
    // giving 50 to 250. An oval pie and a line chart keep the full rectangle.
    const Case cases[] = {
        {zkChart::kPolarChart, false, {50, 0, 250, 200}},
        {zkChart::kRadarChart, false, {50, 0, 250, 200}},
        {zkChart::kPieChart, false, {50, 0, 250, 200}},
        {zkChart::kPieChart, true, {0, 0, 300, 200}},
        {zkChart::kLineChart1D, false, {0, 0, 300, 200}},
    };
    send(zkFunction::kLineChart1D);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chartID);
        kind()->setChartID(c.chartID);
        kind()->setIsOval(c.oval);
        // The rectangle is changed in place, so every case starts from its own copy.
        float bounds[4] = {0, 0, 300, 200};
        chart.makeSquareBounds(bounds);
        expectRect(bounds, c.expected);
    }
    // A side half way between two whole points goes to the even one; the corner is rounded
    // half away from zero.
    kind()->setChartID(zkChart::kPolarChart);
    kind()->setIsOval(false);
    // The smaller side 200.5 becomes the even 200. The left edge is (301 - 200) / 2 = 50.5 and
    // rounds to 51, the top is 0.25 and rounds to 0, so the square runs from 51 to 251 and from 0
    // to 200.
    float odd[4] = {0, 0, 301, 200.5f};
    chart.makeSquareBounds(odd);
    expectRect(odd, {51, 0, 251, 200});
}

// A copy owns copies of every part the original has, and the bounds the script gave it.
TEST(ChartCopy, ACopyOwnsCopiesOfEveryPart)
{
    zkUserSettings settings;
    zkAssign open(&settings, zkFunction::kOpenChart);
    for (float v : {10.0f, 20.0f, 400.0f, 300.0f})
        open.addFloat(v);
    // Opens the chart by statement: the four numbers are left, top, width and height, which the
    // copy reports as 10, 20, 410 and 320.
    zkChart original(&open);
    zkAssign data(&settings, zkFunction::kChartData);
    data.addString(L"12 56 34");
    original.assign(&data);
    zkAssign command(&settings, zkFunction::kBarChart1D);
    original.assign(&command);
    zkAssign location(&settings, zkFunction::kGridLocation);
    location.addShort(static_cast<short>(zkChart::kXYPlaneIndex));
    location.addShort(zkGrid::kFront);
    original.assign(&location);
    zkAssign dropLines(&settings, zkFunction::kDropLineStyle);
    dropLines.addLong(2);
    original.assign(&dropLines);
    zkAssign curve(&settings, zkFunction::kCurveFitting);
    curve.addLong(1);
    original.assign(&curve);
    ASSERT_FALSE(original.isError());

    // The parts are compared by address below: two charts that shared a part would both delete it.
    zkChart copy(&original);
    ASSERT_FALSE(copy.isError());
    ASSERT_TRUE(copy.hasChart());
    EXPECT_NE(copy.getChart(), original.getChart());
    EXPECT_EQ(copy.getChart()->getID(), zkChart::kBarChart1D);
    ASSERT_NE(copy.getDataManager(), nullptr);
    EXPECT_NE(copy.getDataManager(), original.getDataManager());
    EXPECT_NE(copy.getStyleManager(), original.getStyleManager());
    // The grid manager's copy holds no grid until its defaults (as its own copy rule says).
    ASSERT_NE(copy.getGridManager(), nullptr);
    EXPECT_NE(copy.getGridManager(), original.getGridManager());
    // So does the drop-line manager's copy: it takes over the settings, not the items.
    ASSERT_NE(copy.getDropLineManager(), nullptr);
    EXPECT_NE(copy.getDropLineManager(), original.getDropLineManager());
    EXPECT_EQ(copy.getDropLineManager()->getNumOfItems(), 0);
    ASSERT_NE(copy.getCurveFittingManager(), nullptr);
    EXPECT_NE(copy.getCurveFittingManager(), original.getCurveFittingManager());
    EXPECT_EQ(copy.getCurveFittingManager()->getNumOfItems(), 0);
    // No statement of the original called for axes or a background, so neither it nor the copy has
    // these managers.
    EXPECT_EQ(copy.getAxisManager(), nullptr);
    EXPECT_EQ(copy.getBackgroundManager(), nullptr);
    EXPECT_FALSE(copy.getHasFixedPlotArea());
    expectRect(copy.getBounds(), {10, 20, 410, 320});
}

TEST_F(ChartStatements, ACopyOfAKindThisBuildCannotCopyHasNone)
{
    send(zkFunction::kLineChart1D);
    send(zkFunction::kChartData, {L"1 2 3"});
    chart.setBounds(10, 20, 100, 50);
    // The copy is a plain chart made from a chart whose kind is the test kind. The missing kind is
    // no error; data and bounds are still taken over, and the copy can be given a new chart
    // command.
    zkChart copy(&chart);
    EXPECT_FALSE(copy.isError());
    EXPECT_FALSE(copy.hasChart());
    EXPECT_NE(copy.getDataManager(), nullptr);
    expectRect(copy.getBounds(), {10, 20, 110, 70});
    // Setting from nothing must leave a usable chart: no kind, but a style manager as in a newly
    // made chart.
    copy.set(nullptr);
    EXPECT_FALSE(copy.hasChart());
    EXPECT_NE(copy.getStyleManager(), nullptr);
}

TEST_F(ChartStatements, AxisStatementsReachTheAxisManager)
{
    // Sent without arguments and before any chart command, the statement is still enough to have
    // the axis manager made.
    zkAssign line(&settings, zkFunction::kAxisLine);
    chart.assign(&line);
    EXPECT_FALSE(chart.isError()) << message();
    EXPECT_NE(chart.getAxisManager(), nullptr);
}

TEST_F(ChartSetUp, AxisLimitsIncludeTheReferenceValueAndTurnWithTheChart)
{
    struct Case {
        const char* what;
        bool horizontal;
        bool reference;
        std::vector<double> min, max;
    };
    // The reference value 10 lies above the largest y value 7 and lifts that maximum. In a
    // horizontal chart the two axes change places in the vectors, so the y range -3 to 7 comes
    // first.
    const Case cases[] = {
        {"plain", false, false, {1, -3}, {9, 7}},
        {"reference value 10", false, true, {1, -3}, {9, 10}},
        {"horizontal", true, false, {-3, 1}, {7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestingChart fresh(&settings);
        zkAssign command(&settings, zkFunction::kLineChart1D);
        fresh.assign(&command);
        auto* k = static_cast<zkTestChart*>(fresh.getChart());
        k->setNumOfDimensions(2);
        k->setIsHorizontal(c.horizontal);
        k->setHasReferenceValue(c.reference);
        // The value is set in every case and only the flag differs, so the plain case also shows
        // that a value without its flag is ignored.
        k->setReferenceValue(10);
        zkAssign data(&settings, zkFunction::kChartData);
        for (const wchar_t* text : {L"1 4 9", L"-3 5 7"})
            data.addString(text);
        fresh.assign(&data);
        fresh.setBounds(0, 0, 400, 300);
        fresh.setUp(view);
        ASSERT_FALSE(fresh.isError());
        EXPECT_EQ(fresh.getAxisMinValues(), c.min);
        EXPECT_EQ(fresh.getAxisMaxValues(), c.max);
    }
}

// The chart (20, 30, 300 x 200) of the test kind, whose plot fills the graph area.
struct ChartTitle : ChartSetUp {
    // The location is a position number; in these tests 1 is top left, 2 top centre and 8 below
    // the plot. The second number chooses between the outside, 0, and the inner area, 1. Call it
    // before runWith, as the layout reserves the room during setUp.
    void title(const std::wstring& text, float location, float inside)
    {
        zkAssign words(&settings, zkFunction::kTitleText);
        words.addString(text);
        chart.assign(&words);
        zkAssign options(&settings, zkFunction::kTitleOptions);
        options.addFloat(location);
        options.addFloat(inside);
        chart.assign(&options);
        ASSERT_FALSE(chart.isError()) << message();
    }
    float titleHeight() { return chart.getTitle()->getHeight(); }
    float titleWidth() { return chart.getTitle()->getWidth(); }
};

TEST_F(ChartTitle, AnOutsideTitleTakesItsRoomFromTheTopOfTheGraphArea)
{
    chart.setBounds(20, 30, 300, 200);
    title(L"Sales", 2, 0);
    runWith({L"1 2", L"3 4"});
    ASSERT_FALSE(chart.isError()) << message();
    const float h = titleHeight();
    ASSERT_GT(h, 0);
    // The title begins at the top of the graph area, 30 + 10 = 40. Below it comes a margin of 8,
    // so all three areas start lower by h + 8 while their other edges stay put. The height is read
    // from the title because it depends on the font.
    expectRect(chart.getGraphBounds(), {30, 40 + h + 8, 310, 220});
    expectRect(chart.getPlotBounds(), {30, 40 + h + 8, 310, 220});
    expectRect(chart.getInnerBounds(), {38, 48 + h + 8, 302, 212});
    EXPECT_FLOAT_EQ(chart.getTitle()->getTop(), 40);
    // Centred on the final plot area.
    EXPECT_FLOAT_EQ(chart.getTitle()->getLeft() + titleWidth() / 2, 170);
    // The title layer comes after the kind's layers.
    ASSERT_EQ(layers.getNumOfLayers(), 2);
    EXPECT_EQ(layers.getTypeID(1), zkLayer_OLD::kTitle);
    EXPECT_EQ(layers.getLayer(1)->getNumOfShapes(), 1);
}

TEST_F(ChartTitle, AroundAFixedPlotTheChartGrowsByTheTitle)
{
    chart.setHasFixedPlotArea(true);
    chart.setBounds(50, 60, 100, 80);
    title(L"Sales", 8, 0);
    runWith({L"1 2", L"3 4"});
    ASSERT_FALSE(chart.isError()) << message();
    const float h = titleHeight();
    expectRect(chart.getPlotBounds(), {50, 60, 150, 140});
    // Graph margin, title, then chart margin below the plot.
    expectRect(chart.getBounds(), {32, 42, 168, 148 + h + 10});
    EXPECT_FLOAT_EQ(chart.getTitle()->getTop(), 148);
}

TEST_F(ChartTitle, AnInsideTitleTakesItsRoomFromTheInnerArea)
{
    chart.setBounds(20, 30, 300, 200);
    title(L"Sales", 1, 1);
    runWith({L"1 2", L"3 4"});
    ASSERT_FALSE(chart.isError()) << message();
    const float w = titleWidth(), h = titleHeight();
    expectRect(chart.getPlotBounds(), {30, 40, 310, 220});
    EXPECT_FLOAT_EQ(chart.getTitle()->getLeft(), 38);
    EXPECT_FLOAT_EQ(chart.getTitle()->getTop(), 48);
    // An inside title in the corner costs room in both directions, plus an 8 point margin on all
    // sides: from 38 to 38 + w + 8 at the left, and from 302 to 294 at the right. The plot itself
    // keeps its size.
    expectRect(chart.getInnerBounds(), {38 + w + 8, 48 + h + 8, 294, 204});
}

TEST_F(ChartTitle, AnEmptyTitleTakesNoRoomButTheGraphMargin)
{
    chart.setBounds(20, 30, 300, 200);
    zkAssign words(&settings, zkFunction::kTitleText);
    // The statement carries no text, yet the title object is made. With height 0 only the 8 point
    // margin is left, so the graph area starts at 48 instead of 40.
    chart.assign(&words);
    ASSERT_NE(chart.getTitle(), nullptr);
    runWith({L"1 2", L"3 4"});
    ASSERT_FALSE(chart.isError()) << message();
    expectRect(chart.getGraphBounds(), {30, 48, 310, 220});
    EXPECT_EQ(layers.getNumOfLayers(), 1) << "no parts, no title layer";
}

TEST_F(ChartTitle, ATitleTallerThanTheChartLeavesTooSmallAFrame)
{
    // 10 points of graph area between the chart margins cannot hold a line and its margin.
    chart.setBounds(0, 0, 200, 30);
    title(L"Sales", 2, 0);
    runWith({L"1 2", L"3 4"});
    ASSERT_TRUE(chart.isError());
    // The title does not fail by itself; the shortage shows up in the same check that rejects a
    // chart that is too narrow.
    EXPECT_EQ(chart.getError()->getErrorCode(), zkError::kChartTooSmall);
    EXPECT_NE(chart.getError()->getErrorMessage(0, L"05").find(L"zkChart/isGraphAreaTooSmall/1"),
              std::wstring::npos);
}

TEST(ChartCopy, ACopyOwnsACopyOfTheTitle)
{
    zkUserSettings settings;
    zkChart original(&settings);
    zkAssign words(&settings, zkFunction::kTitleText);
    words.addString(L"Sales");
    original.assign(&words);
    ASSERT_NE(original.getTitle(), nullptr);
    zkChart copy(&original);
    ASSERT_FALSE(copy.isError());
    ASSERT_NE(copy.getTitle(), nullptr);
    EXPECT_NE(copy.getTitle(), original.getTitle());
    EXPECT_EQ(copy.getTitle()->getTitle()->getInputString(), L"Sales");
}

struct ChartLegend : ChartTitle {
    // Uses the same position numbers and the same inside switch as the title; 6 is the right side,
    // halfway down.
    void legend(float location, float inside)
    {
        zkAssign options(&settings, zkFunction::kLegendOptions);
        options.addFloat(location);
        options.addFloat(inside);
        chart.assign(&options);
        ASSERT_FALSE(chart.isError()) << message();
    }
    // Takes the corner from the bounds and adds width and height, so that edges can be compared
    // directly with those of the chart's areas.
    Rect legendBox()
    {
        zkLegend* l = chart.getLegend();
        const float* b = l->getBounds();
        return {b[0], b[1], b[0] + l->getWidth(), b[1] + l->getHeight()};
    }
};

// Three series of which the second has no value: two entries, the second with the styles of
// the third series.
TEST_F(ChartLegend, SeriesWithoutDataGetNoEntryAndTheRestKeepTheirStyles)
{
    chart.setBounds(20, 30, 300, 200);
    legend(6, 0);
    // Six rows make three series, and the second has only null values.
    runWith({L"1 2", L"3 4", L"1 2", L"null null", L"1 2", L"5 6"});
    ASSERT_FALSE(chart.isError()) << message();
    zkLegend* l = chart.getLegend();
    ASSERT_EQ(l->getNumOfItems(), 2);
    EXPECT_EQ(l->getTexts(), (std::vector<std::wstring>{L"Series 1", L"Series 3"}));
    EXPECT_EQ(l->getMarkerType(), zkLegend::kMarkerTypeArea) << "the kind's default";
    for (long k : {0L, 1L}) {
        SCOPED_TRACE(k);
        const auto* entry = static_cast<const zkBasicPaint*>(l->getNthItem(k)->getArea()->getFillPaint());
        // The legend entries are numbered without gaps, 0 and 1, while the series keep their own
        // index, 0 and 2, hence the factor 2. Using the entry number for the style would give the
        // third series the colour of the second.
        const auto* series = static_cast<const zkBasicPaint*>(kind()->getFillStyle(2 * k)->getPaint());
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(series, nullptr);
        EXPECT_EQ(entry->getRed(), series->getRed());
        EXPECT_EQ(entry->getGreen(), series->getGreen());
        EXPECT_EQ(entry->getBlue(), series->getBlue());
    }
    // Centre right, outside: the graph area gives up the legend's width and a margin.
    const Rect box = legendBox();
    EXPECT_FLOAT_EQ(box[2], 310);
    EXPECT_FLOAT_EQ(chart.getGraphBounds()[2], 310 - l->getWidth() - 8);
    // One line layer per series, then the legend.
    ASSERT_EQ(layers.getNumOfLayers(), 4);
    EXPECT_EQ(layers.getTypeID(2), zkLayer_OLD::kSeriesLines);
    EXPECT_EQ(layers.getTypeID(3), zkLayer_OLD::kLegend);
    EXPECT_EQ(layers.getLayer(3)->getNumOfShapes(), 4) << "two markers, two texts";
}

TEST_F(ChartLegend, OutsideOnTheSameSideTheLegendFollowsTheTitleOneGapAway)
{
    chart.setBounds(20, 30, 300, 200);
    title(L"Sales", 2, 0);
    legend(1, 0);
    runWith({L"1 2", L"3 4", L"1 2", L"5 6"});
    ASSERT_FALSE(chart.isError()) << message();
    const Rect box = legendBox();
    EXPECT_FLOAT_EQ(chart.getTitle()->getTop(), 40);
    // The legend is placed on whole points, but the graph area below is computed from the
    // unrounded sum, so the two can differ by up to half a point.
    EXPECT_FLOAT_EQ(box[1], std::round(40 + titleHeight() + 8));
    EXPECT_FLOAT_EQ(box[0], 30);
    EXPECT_FLOAT_EQ(chart.getGraphBounds()[1], 40 + titleHeight() + 8 + chart.getLegend()->getHeight() + 8);
    // The layers end with the legend, then the title.
    ASSERT_EQ(layers.getNumOfLayers(), 4);
    // The legend comes after the two series layers and the title last, whatever order the
    // statements were sent in.
    EXPECT_EQ(layers.getTypeID(2), zkLayer_OLD::kLegend);
    EXPECT_EQ(layers.getTypeID(3), zkLayer_OLD::kTitle);
}

TEST_F(ChartLegend, AroundAFixedPlotTheTitleLiesOutsideTheLegend)
{
    chart.setHasFixedPlotArea(true);
    chart.setBounds(50, 60, 100, 80);
    title(L"Sales", 8, 0);
    legend(8, 0);
    runWith({L"1 2", L"3 4", L"1 2", L"5 6"});
    ASSERT_FALSE(chart.isError()) << message();
    const float lh = chart.getLegend()->getHeight();
    const Rect box = legendBox();
    // Plot 60..140 is the graph area; a graph margin, the legend, a gap, the title, a chart
    // margin.
    EXPECT_FLOAT_EQ(box[1], 148);
    EXPECT_FLOAT_EQ(chart.getTitle()->getTop(), 148 + lh + 8);
    EXPECT_FLOAT_EQ(chart.getBounds()[3], 148 + lh + 8 + titleHeight() + 10);
}

TEST_F(ChartLegend, InsideTheLegendFollowsAnInsideTitleOneGapAway)
{
    chart.setBounds(20, 30, 300, 200);
    title(L"Sales", 2, 1);
    legend(2, 1);
    runWith({L"1 2", L"3 4", L"1 2", L"5 6"});
    ASSERT_FALSE(chart.isError()) << message();
    const Rect box = legendBox();
    EXPECT_FLOAT_EQ(chart.getTitle()->getTop(), 48);
    EXPECT_FLOAT_EQ(box[1], std::round(48 + titleHeight() + 8));
    EXPECT_FLOAT_EQ(chart.getInnerBounds()[1], 48 + titleHeight() + 8 + chart.getLegend()->getHeight() + 8);
    // Inside parts shrink the inner area only; the plot has the same bounds as without a title and
    // a legend.
    expectRect(chart.getPlotBounds(), {30, 40, 310, 220});
}

TEST_F(ChartLegend, ALegendLargerThanTheChartLeavesTooSmallAFrame)
{
    // Of 60 points 40 remain between the chart margins, too few for the legend and its margin
    // beside a plot.
    chart.setBounds(0, 0, 60, 200);
    legend(6, 0);
    runWith({L"1 2", L"3 4", L"1 2", L"5 6"});
    ASSERT_TRUE(chart.isError());
    EXPECT_EQ(chart.getError()->getErrorCode(), zkError::kChartTooSmall);
}

TEST_F(ChartLegend, ALegendWithoutRowsIsRemovedBeforeTheLayout)
{
    chart.setBounds(20, 30, 300, 200);
    zkAssign options(&settings, zkFunction::kLegendOptions);
    // The four empty arguments leave the options before the row list at their defaults and bring
    // the array to the fifth place.
    for (int k = 0; k < 4; ++k)
        options.addVoid();
    const short rows[1] = {0};
    options.addShortArray(1, rows);
    chart.assign(&options);
    runWith({L"1 2", L"3 4"});
    ASSERT_FALSE(chart.isError()) << message();
    // The legend must be gone before the areas are computed, otherwise it would still take its
    // margin from the graph area, as an empty title does.
    EXPECT_EQ(chart.getLegend(), nullptr);
    expectRect(chart.getGraphBounds(), {30, 40, 310, 220});
}

TEST(ChartCopy, ACopyOwnsACopyOfTheLegend)
{
    zkUserSettings settings;
    zkChart original(&settings);
    zkAssign options(&settings, zkFunction::kLegendOptions);
    options.addFloat(3);
    original.assign(&options);
    ASSERT_NE(original.getLegend(), nullptr);
    zkChart copy(&original);
    ASSERT_FALSE(copy.isError());
    ASSERT_NE(copy.getLegend(), nullptr);
    EXPECT_NE(copy.getLegend(), original.getLegend());
    // The location is the one option given, so it shows that the settings were copied along with
    // the object.
    EXPECT_EQ(copy.getLegend()->getLocation(), 3);
}

// Major and minor interval counts of a "Scaling" statement on the value and the category
// axes of bar and line charts, with the data's limits and with the widest the language allows:
// each set of tick marks has a label for each tick whose flag is set, however many there are.
TEST(ChartTickLabels, EveryVisibleTickHasItsLabelOnEveryAxisKind)
{
    struct Case {
        long command;
        long axis;   // 1 x, the categories; 2 y, the values
        long items;  // one series of this many values
        // A majors count of 0 is not sent as a number but as an empty argument, which leaves the
        // choice to the chart.
        long majors, minors;
        bool widest;
    } const cases[] = {
        {zkFunction::kBarChart1D, 2, 3, 200, 500, false},  // 150 major intervals on 600 points
        {zkFunction::kBarChart1D, 1, 66, 0, 1000, false},
        {zkFunction::kBarChart1D, 2, 3, 1000, 67, true},
        {zkFunction::kLineChart1D, 2, 3, 300, 300, false}, // 200 major intervals
        {zkFunction::kLineChart1D, 1, 3, 1000, 67, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command << " axis " << c.axis << " " << c.majors
                                        << ";" << c.minors << (c.widest ? " widest" : ""));
        zkUserSettings settings;
        zkChart chart(&settings);
        chart.setBounds(0, 0, 800, 600);
        std::wstring values;
        for (long i = 1; i <= c.items; ++i)
            values += (i > 1 ? L" " : L"") + std::to_wstring(i);
        zkAssign data(&settings, zkFunction::kChartData);
        data.addString(values);
        chart.assign(&data);
        zkAssign kind(&settings, c.command);
        chart.assign(&kind);
        zkAssign scaling(&settings, zkFunction::kScaling);
        // The arguments go by position: axis, one left empty, minimum, maximum, major and minor
        // count. Empty arguments keep the later ones in their places.
        scaling.addLong(c.axis);
        scaling.addVoid();
        if (c.widest) {
            // Both limits must be sent together with a sign each, so that the range spans almost
            // twice the largest value and strains the tick arithmetic.
            scaling.addDouble(-9e99);
            scaling.addDouble(9e99);
        } else {
            scaling.addVoid();
            scaling.addVoid();
        }
        if (c.majors > 0)
            scaling.addLong(c.majors);
        else
            scaling.addVoid();
        scaling.addLong(c.minors);
        chart.assign(&scaling);
        const float view[4] = {0, 0, 800, 600};
        chart.setUp(view);
        ASSERT_FALSE(chart.isError());
        const zkAxisManager* axes = chart.getAxisManager();
        ASSERT_NE(axes, nullptr);
        long minorLabels = 0;
        for (long p = 0; p < axes->getNumOfAxes(); ++p) {
            for (const zkAxisTickMarks* ticks : {axes->getMajorTickMarks(p), axes->getMinorTickMarks(p)}) {
                // An axis may have no tick marks of one kind, or tick marks without labels; both
                // are passed over.
                const zkAxisTickMarkLabels* labels = ticks ? ticks->getTickMarkLabels() : nullptr;
                if (!labels)
                    continue;
                const std::vector<short>& flags = labels->getVisibilityFlags();
                // Labels are stored only for visible ticks while the flags cover every tick, so
                // code that walks both lists depends on these counts agreeing.
                EXPECT_EQ(labels->getNumOfLabels(),
                          std::count(flags.begin(), flags.end(), zkAxisTickMarkLabels::kVisible));
                if (ticks == axes->getMinorTickMarks(p))
                    minorLabels += labels->getNumOfLabels();
            }
        }
        // The statement's ticks are there, more than a short counts.
        EXPECT_GT(minorLabels, 32767);
    }
}

} // namespace
