/*
 * Checks the fit results kept per chart, series and fit type: single items hold coefficients or
 * spline values, and a collection of them answers lookups by those keys. Items are built on the
 * stack and attached by pointer, then read back through the collection. A lookup that finds
 * nothing yields 0.0, an empty vector or a null pointer instead of an error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkCurveFittingData.h"
#include "zkCurveFittingDataItem.h"
#include "zkCurveFittingItem.h"

namespace {

// The vector dies with this call, so the returned item must not depend on its storage.
zkCurveFittingDataItem line(long chart, long series, double corr, std::vector<double> c)
{
    return zkCurveFittingDataItem(chart, series, zkCurveFittingItem::kLinear, corr, long(c.size()), c.data());
}

} // namespace

TEST(zkCurveFittingData, LookupsByChartSeriesAndType)
{
    zkCurveFittingData data;
    EXPECT_TRUE(data.isEmpty());
    EXPECT_EQ(data.getNextChartIndex(), 1);
    zkCurveFittingDataItem const first = line(1, 1, 0.9, {2.0, 3.0});
    // Same chart, series and type as the first item: lookups must keep answering 0.9 and 2.0, not
    // 0.1 and 7.0.
    zkCurveFittingDataItem const twin = line(1, 1, 0.1, {7.0, 8.0});
    zkCurveFittingDataItem const spline(2, 1, {1, 2}, {3, 4}, {5, 6});
    EXPECT_TRUE(data.attachItem(&first));
    EXPECT_TRUE(data.attachItem(&twin));
    EXPECT_TRUE(data.attachItem(&spline));
    EXPECT_FALSE(data.attachItem(nullptr)) << "nothing to keep";
    EXPECT_EQ(data.getNumOfItems(), 3);
    // Three items but only charts 1 and 2, so the next index is 3; it does not follow the item
    // count.
    EXPECT_EQ(data.getNextChartIndex(), 3);

    struct Case {
        long chart, series;
        short type;
        long n;  // -1: the correlation value
        double value;
    };
    for (Case const c : {Case{1, 1, 1, -1, 0.9}, Case{1, 1, 1, 0, 2.0}, Case{1, 1, 1, 1, 3.0},
                         Case{1, 1, 1, 2, 0.0}, Case{1, 1, 1, -2, 0.0}, Case{1, 1, 2, -1, 0.0},
                         Case{1, 3, 1, 0, 0.0}, Case{2, 1, -5, 0, 0.0}}) {
        double const got = c.n == -1 ? data.getCorrCoefficient(c.chart, c.series, c.type)
                                     : data.getNthCoefficient(c.chart, c.series, c.type, c.n);
        EXPECT_DOUBLE_EQ(got, c.value) << c.chart << " " << c.series << " " << c.type << " " << c.n;
    }
    EXPECT_EQ(data.getPSplineData(2, 1, 1), (std::vector<double>{1, 2}));
    EXPECT_EQ(data.getPSplineData(2, 1, 2), (std::vector<double>{3, 4}));
    // Selectors 1 and 2 pick the first two arrays; 9 shows that another number falls to the third.
    EXPECT_EQ(data.getPSplineData(2, 1, 9), (std::vector<double>{5, 6}));
    EXPECT_TRUE(data.getPSplineData(1, 1, 1).empty()) << "a straight line is no spline";
    EXPECT_EQ(data.getNthItem(3), nullptr);
    EXPECT_EQ(data.getNthItem(-1), nullptr);
}

TEST(zkCurveFittingData, CopiesAreIndependent)
{
    zkCurveFittingData data;
    zkCurveFittingDataItem const item = line(1, 1, 0.5, {1.0});
    data.attachItem(&item);
    zkCurveFittingData copy;
    copy.set(&data);
    // Setting a collection from itself must not empty it first, or the 0.5 below would be lost.
    copy.set(&copy);
    data.clear();
    EXPECT_TRUE(data.isEmpty());
    EXPECT_DOUBLE_EQ(copy.getCorrCoefficient(1, 1, 1), 0.5);
    copy.set(nullptr);
    EXPECT_TRUE(copy.isEmpty());
}

TEST(zkCurveFittingDataItem, CoefficientsBeyondTheCountReadZero)
{
    double const c[] = {1, 2, 3};
    // The count of 2 rules, not the array's length: the 3 is never taken, and out[2] keeps its 9.
    zkCurveFittingDataItem const item(1, 1, short(2), 0.25, 2L, c);
    double out[3] = {9, 9, 9};
    item.getCoefficients(out);
    EXPECT_EQ(std::vector<double>(out, out + 3), (std::vector<double>{1, 2, 9}));
    EXPECT_DOUBLE_EQ(item.getNthCoefficient(2), 0.0);
    // Index 20 lies below the stated count of 40, so checking against that count alone would not
    // stop the read.
    zkCurveFittingDataItem const many(1, 1, short(10), 0.0, 40L, nullptr);
    EXPECT_DOUBLE_EQ(many.getNthCoefficient(20), 0.0) << "never past the eleven places";
}
