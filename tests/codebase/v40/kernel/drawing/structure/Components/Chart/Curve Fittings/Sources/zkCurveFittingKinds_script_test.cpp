// Whole chart scripts with the exponential, logarithmic, power and P-spline fits: a bar chart
// draws each fitted curve right after its series' bars, and the drawing keeps the results.
#include "../../zkChartScriptSupport.h"
#include "zkCurveFittingData.h"
#include "zkCurveFittingItem.h"
#include "zkView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct CurveFittingKindScript : zkChartScript {
    const zkCurveFittingData& results() const { return *drawing->getCurveFittingData(); }
};

TEST_F(CurveFittingKindScript, AnExponentialCurveFollowsItsSeriesBars)
{
    runChart(L"10 20 40 80", L"CurveFitting(1;exp)");
    ASSERT_FALSE(drawing->isError()) << message();
    const std::vector<long> bars = indicesOf(zkLayer_OLD::kSeriesBars);
    const std::vector<long> curves = indicesOf(zkLayer_OLD::kSeriesCurveFittings);
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0], bars[0] + 1);
    EXPECT_EQ(layers()->getSubTypeID(curves[0]), 1);
    const auto paths = draw(curves[0], "drawPath2D");
    ASSERT_EQ(paths.size(), 1u);
    ASSERT_GE(paths[0].xs.size(), 100u);
    EXPECT_LT(paths[0].xs.front(), paths[0].xs.back());
    EXPECT_GT(paths[0].ys.front(), paths[0].ys.back()) << "rising values rise on the device";

    // Doubling from item to item: the rate is ln 2 whatever the positions, the fit exact.
    const short kind = zkCurveFittingItem::kExponential;
    EXPECT_NEAR(results().getNthCoefficient(1, 1, kind, 1), std::log(2.0), 1e-9);
    EXPECT_NEAR(results().getCorrCoefficient(1, 1, kind), 1.0, 1e-9);
}

// A missing value is left out of the fit: the rest still double from item to item.
TEST_F(CurveFittingKindScript, AMissingValueIsLeftOutOfAnExponentialFit)
{
    runChart(L"10 null 40 80", L"CurveFitting(1;exp)");
    ASSERT_FALSE(drawing->isError()) << message();
    const short kind = zkCurveFittingItem::kExponential;
    EXPECT_NEAR(results().getNthCoefficient(1, 1, kind, 1), std::log(2.0), 1e-9);
    EXPECT_NEAR(results().getCorrCoefficient(1, 1, kind), 1.0, 1e-9);
}

TEST_F(CurveFittingKindScript, APSplineLeavesItsCentresSmoothedAndFittedValues)
{
    runChart(L"3 1 4 1 5 9 2 6",
             L"CurveFitting(1;pspline)\nCurveFittingOptions(1;pspline;;;;10;5)");
    ASSERT_FALSE(drawing->isError()) << message();
    EXPECT_EQ(indicesOf(zkLayer_OLD::kSeriesCurveFittings).size(), 1u);
    EXPECT_EQ(results().getPSplineData(1, 1, 1).size(), 10u);
    EXPECT_EQ(results().getPSplineData(1, 1, 2).size(), 10u);
    EXPECT_EQ(results().getPSplineData(1, 1, 3).size(), 8u);
}

TEST_F(CurveFittingKindScript, LogarithmicValuesBelowOneTenBillionthStopTheScript)
{
    for (const wchar_t* kind : {L"exp", L"pow"}) {
        SCOPED_TRACE(kind);
        runChart(L"10 0 40", std::wstring(L"CurveFitting(1;") + kind + L")");
        ASSERT_TRUE(drawing->isError());
        EXPECT_EQ(drawing->getError()->getErrorCode(), zkError::kInvalidLogValue);
        EXPECT_TRUE(indicesOf(zkLayer_OLD::kSeriesCurveFittings).empty());
    }
    // The logarithmic fit restricts the positions only.
    runChart(L"10 0 40", L"CurveFitting(1;log)");
    EXPECT_FALSE(drawing->isError()) << message();
    EXPECT_EQ(indicesOf(zkLayer_OLD::kSeriesCurveFittings).size(), 1u);
}

// A record that keeps no more results.
struct FullRecord : zkCurveFittingData {
    bool attachItem(zkCurveFittingDataItem const*) override { return false; }
};

// A result that cannot be kept would read back as 0.0, as if the fit had found it: the chart
// and its view report the loss instead, and the drawing stops with it.
TEST_F(CurveFittingKindScript, AResultThatCannotBeKeptStopsTheCollection)
{
    runChart(L"10 20 40 80", L"CurveFitting(1;exp)");
    ASSERT_FALSE(drawing->isError()) << message();
    zkView* view = drawing->getView();
    FullRecord full;
    view->collectCurveFittingData(&full);
    ASSERT_TRUE(view->getObject(0)->isError()) << "the chart";
    ASSERT_TRUE(view->isError());
    EXPECT_EQ(view->getError()->getErrorCode(), zkError::kOutOfMemory);
    std::wstring const details =
        view->getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"15");
    EXPECT_NE(details.find(L"zkCurveFittingManager/collectData/1"), std::wstring::npos) << details;
}

} // namespace
