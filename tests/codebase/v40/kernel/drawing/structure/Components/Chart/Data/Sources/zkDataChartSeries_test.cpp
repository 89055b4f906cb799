#include "zkDataChartSeries.h"

#include "zkDataConstants.h"
#include "zkDataValueSeries.h"
#include "zkError.h"
#include "zkLimits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using zkGRAPH::zkDataConstants;

namespace {

const double kLimit = zkDataConstants::kDefaultNumberLimit;

struct Fill {
    std::vector<double> values;
    double lower = -kLimit;
    double upper = kLimit;
    short flags = zkDataConstants::kRaw;
};

// Equal numbers, or both not a number.
bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool same(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i]))
            return false;
    }
    return true;
}

// A chart series of one interval axis and no roles, its interval series filled so.
void fillInterval(zkDataChartSeries& series, const Fill& fill)
{
    series.fill(0, fill.values, zkDataConstants::kInterval, fill.lower, fill.upper, fill.flags);
}

// What the chart series answers about its interval series against a value series filled
// the same way.
void expectSameAnswers(zkDataChartSeries& series, zkDataValueSeries& reference)
{
    ASSERT_EQ(series.getNumOfValueSeries(), 1);
    const long n = reference.getNumOfValues();
    EXPECT_EQ(series.getNumOfValues(0), n);
    EXPECT_EQ(series.getDataType(0), reference.getDataType());
    EXPECT_TRUE(same(series.getValues(0), reference.getValues()));
    for (long k = -1; k <= n; ++k) {
        EXPECT_TRUE(same(series.getValue(0, k), reference.getValue(k))) << k;
        EXPECT_EQ(series.isValidValue(0, k), reference.isValidValue(k)) << k;
        EXPECT_EQ(series.isValidItem(k), reference.isValidValue(k)) << k;
    }
    EXPECT_EQ(series.getMinValue(0), reference.getMinValue());
    EXPECT_EQ(series.getMaxValue(0), reference.getMaxValue());
    EXPECT_EQ(series.isValidSeries(0), reference.isValid());
    EXPECT_EQ(series.isValid(), reference.isValid());
    EXPECT_EQ(series.hasCategories(), reference.hasCategories());
    EXPECT_EQ(series.getNumOfCategories(), reference.getNumOfCategories());
    EXPECT_EQ(series.hasDateComponents(0), reference.hasDateComponents());
    EXPECT_EQ(series.hasTimeComponents(0), reference.hasTimeComponents());
    EXPECT_FALSE(series.isValueSeriesError(0));
}

// The interval series of one interval axis is kept as a value and a count while it holds
// one value within the default limits, and made once anything else is filled or asked: in
// every case it answers as the value series it stands for.
TEST(zkDataChartSeries, TheIntervalSeriesAnswersAsItsValueSeries)
{
    struct Case {
        const char* name;
        std::vector<Fill> fills;
    };
    const Case cases[] = {
        {"no values", {}},
        {"one position", {{{2.5}}}},
        {"one position for every item", {{{1.5, 1.5, 1.5}}}},
        {"positions along the axis", {{{0.5, 1.5, 2.5}}}},
        {"kept, then along the axis", {{{1.5, 1.5}}, {{0.5, 1.5}}}},
        {"along the axis, then one position", {{{0.5, 1.5}}, {{3.5, 3.5}}}},
        {"kept, then emptied", {{{1.5, 1.5}}, {{}}}},
        {"outside its own limits", {{{3, 3}, 0, 1}}},
        {"sorted", {{{2, 2}, -kLimit, kLimit, zkDataConstants::kSort}}},
        {"not a number", {{{std::nan(""), std::nan("")}}}},
        {"beyond the default limits", {{{zkLimits::kMaxDoubleValue}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkDataChartSeries series(nullptr, 0, 0, 0, 1, 1);
        zkDataValueSeries reference(zkDataConstants::kInterval);
        for (const Fill& f : c.fills) {
            fillInterval(series, f);
            reference.fill(f.values, zkDataConstants::kInterval, f.lower, f.upper, f.flags);
        }
        expectSameAnswers(series, reference);
        // Statistics beyond the extremes make the series, which answers the same after.
        EXPECT_TRUE(same(series.getSum(0), reference.getSum()));
        EXPECT_TRUE(same(series.getMedian(0), reference.getMedian()));
        EXPECT_TRUE(same(series.getStandardDeviation(0), reference.getStandardDeviation()));
        EXPECT_TRUE(same(series.getPositiveMinValue(0), reference.getPositiveMinValue()));
        expectSameAnswers(series, reference);
        EXPECT_FALSE(series.isError());
    }
}

// Cutting, truncating and rearranging a kept interval series change it as they change a
// value series.
TEST(zkDataChartSeries, AKeptIntervalSeriesIsReshapedAsItsValueSeries)
{
    using Step = void (*)(zkDataChartSeries&, zkDataValueSeries&);
    struct Case {
        const char* name;
        Step step;
    };
    const Case cases[] = {
        {"cut to one", [](zkDataChartSeries& s, zkDataValueSeries& r) {
             s.truncateSeries(1);
             r.truncateSeries(1);
         }},
        {"cut to more than it holds", [](zkDataChartSeries& s, zkDataValueSeries& r) {
             s.truncateSeries(9);
             r.truncateSeries(9);
         }},
        {"whole numbers", [](zkDataChartSeries& s, zkDataValueSeries& r) {
             s.truncateValues(0);
             r.truncateValues();
         }},
        {"rearranged", [](zkDataChartSeries& s, zkDataValueSeries& r) {
             s.rearrange(0, {2, 0, 1});
             r.rearrange({2, 0, 1});
         }},
        {"counted in classes", [](zkDataChartSeries& s, zkDataValueSeries& r) {
             s.setUpRangeFrequencies(true, false, 0, 4, 2);
             r.setUpRangeFrequencies(true, false, 0, 4, 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkDataChartSeries series(nullptr, 0, 0, 0, 1, 1);
        zkDataValueSeries reference(zkDataConstants::kInterval);
        const std::vector<double> values{2.5, 2.5, 2.5};
        fillInterval(series, {values});
        reference.fill(values, zkDataConstants::kInterval, -kLimit, kLimit, zkDataConstants::kRaw);
        c.step(series, reference);
        expectSameAnswers(series, reference);
        EXPECT_EQ(series.getCategories(0), reference.getCategories());
    }
}

// Two interval axes keep both interval series in the block with the data series; deleting the
// value series leaves none, kept or made.
TEST(zkDataChartSeries, IntervalSeriesOfMoreAxesAndDeletedSeries)
{
    zkDataChartSeries two(nullptr, 0, 0, 0, 2, 1);
    ASSERT_EQ(two.getNumOfValueSeries(), 2);
    two.fill(1, {4, 4}, zkDataConstants::kInterval, -kLimit, kLimit, zkDataConstants::kRaw);
    EXPECT_EQ(two.getValues(1), (std::vector<double>{4, 4}));
    EXPECT_EQ(two.getNumOfValues(0), 0);

    for (bool made : {false, true}) {
        SCOPED_TRACE(made);
        zkDataChartSeries one(nullptr, 0, 0, 0, 1, 1);
        one.fill(0, {4, 4}, zkDataConstants::kInterval, -kLimit, kLimit, zkDataConstants::kRaw);
        if (made) {
            EXPECT_EQ(one.getMean(0), 4.0);
        }
        one.deleteValueSeries();
        EXPECT_EQ(one.getNumOfValueSeries(), 0);
        EXPECT_EQ(one.getValue(0, 0), 0.0);
        EXPECT_EQ(one.getDataType(0), zkDataConstants::kUndefined);
        EXPECT_EQ(one.getMean(0), 0.0);
    }
}

// The counts of value series a chart series keeps hold 32,767: room for that many is made, room
// for more is refused as room that cannot be made, leaving no value series.
TEST(zkDataChartSeries, RoomForMoreValueSeriesThanItsCountsHoldIsRefused)
{
    zkDataChartSeries most(nullptr, 0, 0, 0, 32767, 1);
    EXPECT_FALSE(most.isError());
    EXPECT_EQ(most.getNumOfValueSeries(), 32767);
    EXPECT_EQ(most.getDataType(32766), zkDataConstants::kInterval);

    zkDataChartSeries tooMany(nullptr, 0, 0, 0, 32768, 1);
    ASSERT_TRUE(tooMany.isError());
    ASSERT_NE(tooMany.getError(), nullptr);
    EXPECT_EQ(tooMany.getError()->getErrorCode(), zkError::kOutOfMemory);
    EXPECT_EQ(tooMany.getNumOfValueSeries(), 0);
    EXPECT_EQ(tooMany.getDataType(0), zkDataConstants::kUndefined);
}

} // namespace
