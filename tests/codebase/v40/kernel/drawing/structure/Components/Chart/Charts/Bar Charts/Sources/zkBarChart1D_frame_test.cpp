// The chart container makes a category bar chart from "BarChart" and hands it its options.
#include "zkBarChart1D.h"
#include "zkChart.h"

#include "zkAssign.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

namespace {

// Data, chart and options go to one container in the order a script gives them, and the chart it
// holds is then read back.
TEST(BarChartInTheContainer, TheBarChartCommandMakesACategoryBarChart)
{
    zkUserSettings settings;
    zkChart chart(&settings);
    zkAssign data(&settings, zkFunction::kChartData);
    data.addString(L"12 56 -34");
    chart.assign(&data);
    zkAssign bar(&settings, zkFunction::kBarChart1D);
    // 16 is the stacked bit of the appearance, so getIsStacked() must be true below.
    bar.addShort(16);
    chart.assign(&bar);
    ASSERT_TRUE(chart.hasChart());
    ASSERT_FALSE(chart.isError());
    auto* kind = dynamic_cast<zkBarChart1D*>(chart.getChart());
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->getID(), 9);
    EXPECT_TRUE(kind->getIsStacked());

    // The options come after the chart because they must reach the object kind already points to;
    // a replaced chart would leave that pointer stale.
    zkAssign options(&settings, zkFunction::kBarChartOptions);
    options.addShort(1);
    options.addDouble(5);
    chart.assign(&options);
    EXPECT_TRUE(kind->getShowConnectingLines());
    EXPECT_DOUBLE_EQ(kind->getReferenceValue(), 5);
}

} // namespace
