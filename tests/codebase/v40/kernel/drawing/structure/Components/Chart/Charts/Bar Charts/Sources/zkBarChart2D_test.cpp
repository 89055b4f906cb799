// The bar chart at x values: its kind, the width of one x unit, the unit each bar stands in,
// date axes counted in whole days, copies through the chart frame, and whole scripts.
#include "../../../../../../../../essentials/exceptions/zkTraceCapture.h"
#include "../../Core/Sources/zkChartScriptTestSupport.h"
#include "../../Core/Sources/zkSeriesChartTestSupport.h"

#include "zkAxisScaling.h"
#include "zkBarChart2D.h"
#include "zkBarChartItem.h"
#include "zkChart.h"
#include "zkError.h"
#include "zkStyleManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class ScaledBarChart2D : public zkBarChart2D {
public:
    using zkBarChart2D::zkBarChart2D;
    zkAxisScaling* getXScaling() const override { return xScaling; }
    zkAxisScaling* getYScaling() const override { return yScaling; }
    zkAxisScaling* xScaling = nullptr;
    zkAxisScaling* yScaling = nullptr;
};

// Plot 0..500 across and 0..300 down; values 0..100 up the y axis.
struct BarChart2D : ::testing::Test {
    zkUserSettings settings;
    zkStyleManager styles{&settings};
    std::unique_ptr<zkDataManager> data;
    zkAxisScaling x{&settings};
    zkAxisScaling y{&settings};
    std::unique_ptr<ScaledBarChart2D> chart;

    void make(short appearance = 0)
    {
        zkAssign statement(&settings, zkFunction::kBarChart2D);
        statement.addShort(appearance);
        chart = std::make_unique<ScaledBarChart2D>(&statement);
        data = std::make_unique<zkDataManager>(&settings);
        chart->setReferences(data.get(), nullptr, nullptr, &styles, nullptr, nullptr, nullptr, nullptr);
        chart->xScaling = &x;
        chart->yScaling = &y;
    }

    // x values and bar values of each chart series in turn; the x axis runs lo..hi.
    bool give(const std::vector<std::wstring>& series, double lo, double hi, bool dates = false,
              bool times = false)
    {
        data->assign(zkDataTest::statement(settings, zkFunction::kChartData, series).get());
        if (!zkDataTest::setUp(*data, *chart->getBasicParameters()))
            return false;
        const float plot[4] = {0, 0, 500, 300};
        chart->setPlotBounds(plot);
        zkScale(x, lo, hi, 0, 500, false);
        x.setHasDateComponents(dates);
        x.setHasTimeComponents(times);
        zkScale(y, 0, 100, 0, 300, true);
        return true;
    }

    float left(long series, long item) const
    {
        return chart->getBarLeftDC()[static_cast<std::size_t>(series * chart->getMaxNumOfItems() + item)];
    }

    std::wstring error() const { return zkDataTest::errorDetails(chart->getError()); }
};

TEST_F(BarChart2D, TheStatementMakesABarChartOfXAndBarValues)
{
    make(16);
    EXPECT_EQ(chart->getID(), 10);
    EXPECT_EQ(chart->getChartID(), 10);
    EXPECT_EQ(chart->getNumOfDimensions(), 2);
    EXPECT_EQ(chart->getMinNumOfDataSeries(), 2);
    EXPECT_EQ(chart->getNumOfIntervalAxes(), 0);
    EXPECT_TRUE(chart->getIsStacked());
    EXPECT_FLOAT_EQ(chart->getSeriesGapPercent(), -100);
    EXPECT_TRUE(chart->getHasReferenceValue());
    EXPECT_FALSE(chart->isError());
}

// With the default gaps one bar and its gap fill one x unit. Numbers fill the unit that ends at
// them, whole dates the day that begins at them; bars whose x values lie in the same unit
// share its place, and an empty unit stays empty.
TEST_F(BarChart2D, EachBarStandsInTheXUnitOfItsValue)
{
    struct Case {
        const char* what;
        std::wstring xs, ys;
        double lo, hi;
        bool dates;
        std::vector<float> lefts;
    } const cases[] = {
        {"numbers", L"3 4 6", L"10 20 30", 2, 7, false, {25, 125, 325}},
        {"numbers in one unit", L"1.0 1.4 2.2", L"10 20 30", 0, 5, false, {25, 25, 125}},
        {"whole dates", L"3 4 6", L"10 20 30", 2, 7, true, {125, 225, 425}},
    };
    for (const Case& c : cases) {
        make();
        ASSERT_TRUE(give({c.xs, c.ys}, c.lo, c.hi, c.dates)) << c.what;
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << c.what << " " << error();
        EXPECT_NEAR(chart->getIntervalWidthDC(), 100, 1e-3) << c.what;
        EXPECT_NEAR(chart->getBarWidthDC(), 50, 1e-3) << c.what;
        for (std::size_t i = 0; i < c.lefts.size(); ++i)
            EXPECT_NEAR(left(0, long(i)), c.lefts[i], 1e-3) << c.what << " item " << i;
    }
}

TEST_F(BarChart2D, TheSmallestXValueOfAllSeriesIsTheOrigin)
{
    make();
    ASSERT_TRUE(give({L"5 6", L"10 20", L"2 3", L"30 40"}, 0, 10)) << error();
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << error();
    EXPECT_DOUBLE_EQ(chart->getMinIntervalValueUC(), 2);
    // Ten units over 500 points; two series and a gap of one bar share a unit.
    EXPECT_NEAR(chart->getIntervalWidthDC(), 50, 1e-3);
    EXPECT_NEAR(chart->getBarWidthDC(), 50.0f / 3, 1e-3);
    // Series 1 at x 2 fills the unit before 2, beside series 0's slot of that unit.
    EXPECT_NEAR(left(1, 0), 100 - 50 + 25.0f / 3 + 50.0f / 3, 1e-3);
}

TEST_F(BarChart2D, ADateAxisCountsItsWholeDays)
{
    double const day = 2454923.0;
    struct Case {
        double days;
        float width;
        long error;
    } const cases[] = {
        {7, 500.0f / 14, zkError::kNoError},
        {7.5, 500.0f / 7.5f / 2, zkError::kNoError},
        {0.5, 0, zkError::kDivisionByZero},
    };
    for (const Case& c : cases) {
        make();
        ASSERT_TRUE(give({L"2454923 2454924", L"10 20"}, day, day + c.days, true)) << error();
        chart->setUp();
        if (c.error != zkError::kNoError) {
            ASSERT_TRUE(chart->isError()) << c.days;
            EXPECT_EQ(chart->getError()->getErrorCode(), c.error);
            EXPECT_NE(error().find(L"zkBarChart2D/setUpBarDimensions/2"), std::wstring::npos)
                << error();
            continue;
        }
        ASSERT_FALSE(chart->isError()) << c.days << " " << error();
        EXPECT_NEAR(chart->getBarWidthDC(), c.width, 1e-3) << c.days;
    }
}

// An item without an x value has no place: it gets no bar. An x value too far away for any
// axis still gives a bar with finite edges, beyond the plot.
TEST_F(BarChart2D, XValuesThatAreMissingOrHugeGiveNoBarOrOneFarAway)
{
    make();
    ASSERT_TRUE(give({L"3 null 4 1e300", L"10 20 30 40"}, 2, 7)) << error();
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << error();
    auto const& items = chart->getBarItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_NE(items[0], nullptr);
    EXPECT_EQ(items[1], nullptr);
    EXPECT_EQ(left(0, 1), 0.0f);
    EXPECT_NE(items[2], nullptr);
    ASSERT_NE(items[3], nullptr);
    EXPECT_TRUE(std::isfinite(left(0, 3)));
    EXPECT_GT(left(0, 3), 500.0f);
    zkLayerManager layers(&settings);
    styles.setUp();
    chart->setUpLayers(&layers);
    EXPECT_FALSE(chart->isError()) << error();
}

// The chart dumps as one class: the x unit after the depth, the smallest x value last, then its
// items and its base part, all under its own unit.
TEST_F(BarChart2D, TheDumpWritesTheTwoFieldsAmongTheBarChartFields)
{
    make();
    ASSERT_TRUE(give({L"3 4 6", L"10 20 30"}, 2, 7)) << error();
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << error();
    EXPECT_TRUE(captureTrace([&] { chart->dump(0, L"chart"); }).empty());
    std::wstring const trace = captureTrace([&] { chart->dump(1, L"chart"); });
    std::vector<std::size_t> at;
    for (const wchar_t* label :
         {L"Bar Charts/Sources/zkBarChart2D.cpp", L"float depthPercent: ", L"float mIntervalWidthDC: 100",
          L"float barWidthDC: ", L"bool doSplitColors: ", L"double mMinIntervalValueUC: 3",
          L"zkBaseChart"}) {
        at.push_back(trace.find(label));
        EXPECT_NE(at.back(), std::wstring::npos) << label << "\n" << trace;
    }
    for (std::size_t k = 1; k < at.size(); ++k)
        EXPECT_LT(at[k - 1], at[k]) << k << "\n" << trace;
    EXPECT_EQ(trace.find(L"zkBarChart1D.cpp"), std::wstring::npos) << trace;
}

TEST(BarChart2DCopy, TheChartFrameCopiesTheChartWithItsArguments)
{
    zkUserSettings settings;
    zkChart original(&settings);
    zkAssign statement(&settings, zkFunction::kBarChart2D);
    statement.addShort(16);
    statement.addFloat(50);
    original.assign(&statement);
    ASSERT_NE(dynamic_cast<zkBarChart2D*>(original.getChart()), nullptr);
    zkChart copy(&original);
    ASSERT_FALSE(copy.isError());
    auto const* chart = dynamic_cast<const zkBarChart2D*>(copy.getChart());
    ASSERT_NE(chart, nullptr);
    EXPECT_NE(chart, original.getChart());
    EXPECT_EQ(chart->getID(), 10);
    EXPECT_TRUE(chart->getIsStacked());
    EXPECT_FLOAT_EQ(chart->getCategoryGapPercent(), 50);
}

using Texts = std::vector<std::vector<std::wstring>>;

TEST(BarChart2DScripts, BarsAtNumbersAndDatesCarryTheirLabels)
{
    struct Case {
        std::wstring statements;
        Texts labels;
    } const cases[] = {
        {L"ChartData(3 4 6;10 20 30) BarChart2D(label)", {{L"10", L"20", L"30"}}},
        {L"ChartData(01.04.2009 03.04.2009;5 8) BarChart2D(label)", {{L"5", L"8"}}},
        {L"ChartData(1 2;5 8;1 2;3 4) BarChart2D(stacked+label) LabelOptions(stacked;totalsout)"
         L" LabelTexts(stacked;\"|i0|\")",
         {{L"3", L"4"}, {L"5", L"8"}, {L"8", L"12"}}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(c.statements);
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.labels, c.labels) << c.statements;
    }
}

TEST(BarChart2DScripts, ScriptErrorsStopTheDrawingInBothLanguages)
{
    zkExpectScriptErrors({
        {L"ChartData(1 2;3 4) BarChart2D(0;1001)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4) BarChart2D(0;0;0;0;3)", zkError::kOutOfRange},
        {L"ChartData(1 2;3 4) BarChart2D(0;0;0;0;1;0;1)", zkError::kTooManyArguments},
        {L"ChartData(1 2;3 4) BarChartOptions() BarChart2D()", zkError::kNoChartDefined},
        {L"BarChart2D()", zkError::kNotEnoughData},
    });
}

} // namespace
