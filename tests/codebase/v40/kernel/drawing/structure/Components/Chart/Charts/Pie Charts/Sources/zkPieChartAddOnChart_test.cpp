// The add-on chart record: its settings from "PieChartAddOn" and the small slices it gathers.
#include "zkPieChartAddOnChart.h"

#include "zkAssign.h"
#include "zkFunction.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

namespace {

// A fresh record is off yet already holds a threshold of 5. The test then checks that assign takes
// the arguments by position and that a second assign replaces what the first one set.
TEST(PieAddOnChart, ReadsTheThresholdAfterTheKeywordThenLocationAndKind)
{
    zkUserSettings settings;
    zkPieChartAddOnChart addOn;
    EXPECT_FALSE(addOn.getShowAddOnChart());
    EXPECT_FLOAT_EQ(addOn.getAddOnChartThreshold(), 5.0f);
    zkAssign statement(&settings, zkFunction::kPieChartAddOn);
    statement.addShort(2);     // "relative"
    statement.addDouble(7.5);  // the required threshold
    statement.addShort(3);     // bottom
    statement.addShort(2);     // bar chart
    addOn.assign(&statement);
    EXPECT_TRUE(addOn.getShowAddOnChart());
    EXPECT_FLOAT_EQ(addOn.getAddOnChartThreshold(), 7.5f);
    EXPECT_EQ(addOn.getAddOnChartLocation(), zkPieChartAddOnChart::kAddOnChartBottom);
    EXPECT_EQ(addOn.getAddOnChartType(), zkPieChartAddOnChart::kAddOnBarChart);
    // A later statement with only its threshold sets everything again.
    zkAssign later(&settings, zkFunction::kPieChartAddOn);
    // The empty first argument keeps the threshold in second place. Location and kind are left off
    // the end, so they fall back to right and pie instead of keeping bottom and bar from the first
    // statement.
    later.addVoid();
    later.addDouble(2);
    addOn.assign(&later);
    EXPECT_FLOAT_EQ(addOn.getAddOnChartThreshold(), 2.0f);
    EXPECT_EQ(addOn.getAddOnChartLocation(), zkPieChartAddOnChart::kAddOnChartRight);
    EXPECT_EQ(addOn.getAddOnChartType(), zkPieChartAddOnChart::kAddOnPieChart);
}

TEST(PieAddOnChart, GathersTheSlicesAtOrBelowTheThreshold)
{
    // The limit is inclusive: at 5 the values 3 and 5 are gathered, with a total of 8. The items
    // come back as the numbers handed to setUp (10, 11), not as positions in the list. A negative
    // threshold gathers nothing here.
    struct Case {
        float threshold;
        std::vector<double> values;
        long count;
        double total;
        std::vector<long> items;
    } const cases[] = {
        {5, {3, 5, 12}, 2, 8, {10, 11}},
        {2, {3, 5, 12}, 0, 0, {}},
        {-1, {3, 5, 12}, 0, 0, {}},
        {12, {3, 5, 12}, 3, 20, {10, 11, 12}},
    };
    zkUserSettings settings;
    for (const Case& c : cases) {
        zkPieChartAddOnChart addOn;
        zkAssign statement(&settings, zkFunction::kPieChartAddOn);
        statement.addVoid();
        statement.addDouble(c.threshold);
        addOn.assign(&statement);
        addOn.setUp({10, 11, 12}, c.values);
        EXPECT_EQ(addOn.getNumOfAddOnItems(), c.count) << c.threshold;
        EXPECT_DOUBLE_EQ(addOn.getAddOnTotal(), c.total) << c.threshold;
        EXPECT_EQ(addOn.getAddOnIndices(), c.items) << c.threshold;
    }
    // Without a statement nothing is gathered.
    zkPieChartAddOnChart idle;
    // The value 1 lies below the default threshold of 5, so only the missing statement keeps the
    // count at 0.
    idle.setUp({0}, {1});
    EXPECT_EQ(idle.getNumOfAddOnItems(), 0);
}

} // namespace
