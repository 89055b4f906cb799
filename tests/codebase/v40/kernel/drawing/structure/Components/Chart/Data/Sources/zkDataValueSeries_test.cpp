/*
 * Checks a series of doubles from filling to statistics: which values count as valid, how flags
 * and later calls reshape them, and how they are turned into frequencies. Validity comes from the
 * limits and the missing-value mark, and the statistics and categories are formed from the valid
 * values. Results are cached, so many tests ask a question, change the limits or values and ask
 * again. Some questions also reorder the stored values, and the frequency calls replace them with
 * counts, so the order of calls within a test matters.
 */
#include "zkDataValueSeries.h"

#include "zkDataConstants.h"
#include "zkError.h"
#include "zkLimits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using zkGRAPH::zkDataConstants;

namespace {

// The mark of a missing value is the lowest finite double, so an ascending sort puts it in front
// of the real values.
const double kMissing = -zkLimits::kMaxDoubleValue;
const double kBig = zkLimits::kMaxDoubleValue;

// Uses the default limits, under which ordinary numbers are valid; tests of other limits call the
// constructor or the setters themselves.
zkDataValueSeries makeSeries(const std::vector<double>& values, short flags = 0,
                             short type = zkDataConstants::kNumber)
{
    return zkDataValueSeries(values, type, -zkDataConstants::kDefaultNumberLimit,
                             zkDataConstants::kDefaultNumberLimit, flags);
}

// Dereferences the recorded error, so it may only be called when the series has one. Streamed
// behind an ASSERT_FALSE it is evaluated only if that assertion fails.
std::wstring errorDetails(const zkDataValueSeries& series)
{
    return series.getError()->getErrorMessage(0, L"05");
}

TEST(zkDataValueSeries, EmptySeriesIsValidAndAnswersNeutrally)
{
    zkDataValueSeries series = makeSeries({});
    EXPECT_EQ(series.getNumOfValues(), 0);
    EXPECT_TRUE(series.isValid());
    EXPECT_EQ(series.getNumOfInvalidValues(), 0);
    EXPECT_FALSE(series.hasCategories());
    EXPECT_EQ(series.getValue(0), 0.0);
    EXPECT_FALSE(series.isValidValue(0));
    EXPECT_FALSE(series.isError());
}

TEST(zkDataValueSeries, MissingValueIsKeptButInvalid)
{
    zkDataValueSeries series = makeSeries({1.0, kMissing, 3.0});
    EXPECT_TRUE(series.isValidValue(0));
    EXPECT_FALSE(series.isValidValue(1));
    // The stored mark comes back unchanged, whereas an index outside the series gives 0. A caller
    // can tell neither case from a real value by the number alone and has to ask isValidValue.
    EXPECT_EQ(series.getValue(1), kMissing);
    EXPECT_EQ(series.getNumOfInvalidValues(), 1);
    EXPECT_FALSE(series.isValid());
    for (long index : {-1L, 3L}) {
        EXPECT_EQ(series.getValue(index), 0.0) << index;
        EXPECT_FALSE(series.isValidValue(index)) << index;
        EXPECT_EQ(series.getCategory(index), 0.0) << index;
    }
}

TEST(zkDataValueSeries, LimitsDecideValidity)
{
    zkDataValueSeries series({1.0, 5.0, 10.0}, zkDataConstants::kNumber, 2.0, 10.0, 0);
    // Both limits belong to the valid range: with 2 to 10, the value 10 is valid and 1 is not, so
    // the sum is 5 + 10 = 15. Lowering the upper limit to 9 leaves only the 5.
    EXPECT_FALSE(series.isValidValue(0));
    EXPECT_TRUE(series.isValidValue(1));
    EXPECT_TRUE(series.isValidValue(2));
    EXPECT_EQ(series.getSum(), 15.0);
    // A new limit drops the cached statistics.
    series.setUpperLimit(9.0);
    EXPECT_EQ(series.getSum(), 5.0);
}

// Limits other than the default ones are kept in the block of the statistics and the
// categories: they stay through the block's other uses and go with a fill of the default ones.
TEST(zkDataValueSeries, LimitsAreKeptBesideTheStatisticsAndCategories)
{
    const double d = zkDataConstants::kDefaultNumberLimit;
    auto limits = [](const zkDataValueSeries& s) {
        return std::vector<double>{s.getLowerLimit(), s.getUpperLimit()};
    };
    zkDataValueSeries series({1.0, 5.0, 10.0}, zkDataConstants::kNumber, 2.0, 10.0, 0);
    EXPECT_EQ(limits(series), (std::vector<double>{2.0, 10.0}));
    // Only 5 and 10 lie within the limits: 15 / 2 = 7.5.
    EXPECT_DOUBLE_EQ(series.getMean(), 7.5);
    series.setUpCategories();
    EXPECT_EQ(series.getCategories(), (std::vector<double>{5, 10}));
    series.setUpperLimit(9.0);
    EXPECT_EQ(limits(series), (std::vector<double>{2.0, 9.0}));
    // Now 1 is too low and 10 too high. The categories still list 10, because they are a snapshot
    // taken when they were made and do not follow a later limit.
    EXPECT_EQ(series.getNumOfInvalidValues(), 2);
    EXPECT_EQ(series.getCategories(), (std::vector<double>{5, 10}));
    series.fill({1.0, 5.0, 10.0}, zkDataConstants::kNumber, -d, d, 0);
    EXPECT_EQ(limits(series), (std::vector<double>{-d, d}));
    EXPECT_EQ(series.getNumOfInvalidValues(), 0);

    zkDataValueSeries plain = makeSeries({1.0, 5.0, 10.0});
    EXPECT_EQ(limits(plain), (std::vector<double>{-d, d}));
    plain.setLowerLimit(2.0);
    EXPECT_EQ(limits(plain), (std::vector<double>{2.0, d}));
    EXPECT_FALSE(plain.isValidValue(0));
    EXPECT_EQ(plain.getMinValue(), 5.0);
    // Limits only mask values and do not remove them: with the default limit back, 1 is valid
    // again and is the minimum once more.
    plain.setLowerLimit(-d);
    EXPECT_EQ(limits(plain), (std::vector<double>{-d, d}));
    EXPECT_TRUE(plain.isValidValue(0));
    EXPECT_EQ(plain.getMinValue(), 1.0);
    EXPECT_FALSE(plain.isError());
}

TEST(zkDataValueSeries, SeriesFlagsShapeTheValues)
{
    struct Case {
        short flags;
        std::vector<double> expected;
    };
    // The flags are bits that combine: 1 reverses, 2 sorts ascending, 4 drops duplicates; 8 leaves
    // the order and the duplicates alone. Without sorting, the first of equal values stays, and
    // this happens before the reversal: flags 5 turn {3, 1, 3, 2} into {3, 1, 2} and then {2, 1,
    // 3}. Reversing first would have given {2, 3, 1}.
    const Case cases[] = {
        {0, {3, 1, 3, 2}},   {1, {2, 3, 1, 3}}, {2, {1, 2, 3, 3}}, {3, {3, 3, 2, 1}},
        {4, {3, 1, 2}},      {5, {2, 1, 3}},    {6, {1, 2, 3}},    {7, {3, 2, 1}},
        {8, {3, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        zkDataValueSeries series = makeSeries({3, 1, 3, 2}, c.flags);
        EXPECT_EQ(series.getValues(), c.expected) << "flags " << c.flags;
    }
}

TEST(zkDataValueSeries, DescendingUniqueSeriesStaysSortedForStatistics)
{
    zkDataValueSeries series = makeSeries({3, 1, 3, 2}, 7);
    // The descending series is not marked ascending, so the median sorts it.
    EXPECT_EQ(series.getMedian(), 2.0);
    // Asking for the median has a lasting side effect: the stored order changes from {3, 2, 1} to
    // ascending. Code that depends on the order has to read the values first.
    EXPECT_EQ(series.getValues(), (std::vector<double>{1, 2, 3}));
}

TEST(zkDataValueSeries, NegatedDateTimesAreRestoredAndCounted)
{
    // 2455928.5 is a date with a time of day; the raw input hands it over negated.
    zkDataValueSeries series({-2455928.5, 2455929.0, -2455930.25, kMissing},
                             zkDataConstants::kDateTime, -zkDataConstants::kDefaultNumberLimit,
                             zkDataConstants::kDefaultNumberLimit, 0);
    EXPECT_EQ(series.getValue(0), 2455928.5);
    EXPECT_EQ(series.getValue(2), 2455930.25);
    // The missing mark is negative as well, so restoring the sign must leave it out; otherwise it
    // would turn into a huge positive date.
    EXPECT_EQ(series.getValue(3), kMissing);
    EXPECT_TRUE(series.hasDateComponents());
    EXPECT_TRUE(series.hasTimeComponents());
}

TEST(zkDataValueSeries, DateComponentsAreCountedOnDemand)
{
    struct Case {
        std::vector<double> values;
        bool date;
        bool time;
    };
    // The whole part of a value stands for the date and the fraction for the time of day:
    // 2455929.0 has only a date, 0.5 only a time. One value with a part is enough for the series
    // to have it.
    const Case cases[] = {
        {{2455929.0, 2455930.0}, true, false},
        {{0.5}, false, true},
        {{2455929.0, 0.25}, true, true},
    };
    for (const Case& c : cases) {
        zkDataValueSeries series = makeSeries(c.values, 0, zkDataConstants::kDateTime);
        EXPECT_EQ(series.hasDateComponents(), c.date) << c.values[0];
        EXPECT_EQ(series.hasTimeComponents(), c.time) << c.values[0];
    }
    // The same kind of number in a series of plain numbers has neither part, since the data type
    // decides first.
    zkDataValueSeries numbers = makeSeries({2455929.5});
    EXPECT_FALSE(numbers.hasDateComponents());
    EXPECT_FALSE(numbers.hasTimeComponents());
}

TEST(zkDataValueSeries, CategoriesAreTheDistinctValidValues)
{
    zkDataValueSeries series = makeSeries({5, kMissing, 2, 5, 2});
    series.setUpCategories();
    EXPECT_EQ(series.getCategories(), (std::vector<double>{2, 5}));
    // Making the categories also sorts the stored values, with the missing one in front. It is no
    // category, but it stays in the series.
    EXPECT_EQ(series.getValues(), (std::vector<double>{kMissing, 2, 2, 5, 5}));
    // Attaching appends to the target and keeps what is already there.
    std::vector<double> target{9};
    series.attachCategories(target);
    EXPECT_EQ(target, (std::vector<double>{9, 2, 5}));
}

// Up to two values live inside the series and more in a block of their own: filling,
// reshaping and rearranging across that border keep every value.
TEST(zkDataValueSeries, ValuesCrossingTheRoomInsideTheSeriesStayWhole)
{
    using Step = void (*)(zkDataValueSeries&);
    struct Case {
        const char* name;
        std::vector<double> values;
        short flags;
        Step step;
        std::vector<double> expected;
    };
    // The cases go from more than two values to two or fewer and back, or stay on one side of that
    // border: {3, 1, 3, 1, 3} shrinks from five values to two, while a refill of {1} grows to
    // four.
    const Case cases[] = {
        {"refilled with fewer", {1, 2, 3}, 0,
         [](zkDataValueSeries& s) { s.fill({7}, zkDataConstants::kNumber, -10, 10, 0); }, {7}},
        {"refilled with more", {1}, 0,
         [](zkDataValueSeries& s) { s.fill({4, 3, 2, 1}, zkDataConstants::kNumber, -10, 10, 0); },
         {4, 3, 2, 1}},
        {"cut to two", {1, 2, 3, 4}, 0, [](zkDataValueSeries& s) { s.truncateSeries(2); }, {1, 2}},
        {"cut to three", {1, 2, 3, 4}, 0, [](zkDataValueSeries& s) { s.truncateSeries(3); },
         {1, 2, 3}},
        {"sorted duplicates", {3, 1, 3, 1}, zkDataConstants::kSort + zkDataConstants::kUnique,
         [](zkDataValueSeries&) {}, {1, 3}},
        {"unsorted duplicates", {3, 1, 3, 1, 3}, zkDataConstants::kUnique,
         [](zkDataValueSeries&) {}, {3, 1}},
        {"rearranged inside", {5, 6}, 0, [](zkDataValueSeries& s) { s.rearrange({1, 0}); },
         {6, 5}},
        {"emptied", {1, 2, 3}, 0, [](zkDataValueSeries& s) { s.deleteValues(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkDataValueSeries series = makeSeries(c.values, c.flags);
        c.step(series);
        EXPECT_EQ(series.getValues(), c.expected);
        ASSERT_EQ(series.getNumOfValues(), static_cast<long>(c.expected.size()));
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(series.getValue(static_cast<long>(i)), c.expected[i]) << i;
        // One past the end must answer 0 and not a value left from before: after {1, 2, 3, 4} is
        // cut to two, index 2 may not give 3.
        EXPECT_EQ(series.getValue(static_cast<long>(c.expected.size())), 0.0);
        // The standard algorithms return the end iterator for an empty list, which must not be
        // dereferenced.
        if (!c.expected.empty()) {
            EXPECT_DOUBLE_EQ(series.getMaxValue(),
                             *std::max_element(c.expected.begin(), c.expected.end()));
            EXPECT_DOUBLE_EQ(series.getMinValue(),
                             *std::min_element(c.expected.begin(), c.expected.end()));
        }
    }
}

// The categories and the statistics beyond the extremes share one block: forgetting the
// statistics keeps the categories, and categories made after a statistic keep it.
TEST(zkDataValueSeries, CategoriesOutliveForgottenStatistics)
{
    zkDataValueSeries series = makeSeries({5, 1, 2, 2});
    series.setUpCategories();
    EXPECT_DOUBLE_EQ(series.getMean(), 2.5);
    EXPECT_DOUBLE_EQ(series.getMinValue(), 1.0);
    // Drops the 1 from the statistics only: the mean becomes (5 + 2 + 2) / 3 = 3, while the
    // categories made earlier still hold 1.
    series.setLowerLimit(2);
    EXPECT_EQ(series.getCategories(), (std::vector<double>{1, 2, 5}));
    EXPECT_DOUBLE_EQ(series.getMean(), 3.0);
    EXPECT_DOUBLE_EQ(series.getMinValue(), 2.0);

    zkDataValueSeries asked = makeSeries({4, 1, 4});
    EXPECT_DOUBLE_EQ(asked.getMean(), 3.0);
    EXPECT_DOUBLE_EQ(asked.getMaxValue(), 4.0);
    // Replaces the values with counts: {4, 1, 4} holds 1 once and 4 twice, so the series becomes
    // {1, 2}. Mean and maximum must now describe these counts, so the cached 3 and 4 may not
    // survive.
    asked.setUpDataFrequencies({1, 4});
    EXPECT_EQ(asked.getCategories(), (std::vector<double>{1, 4}));
    EXPECT_EQ(asked.getValues(), (std::vector<double>{1, 2}));
    EXPECT_DOUBLE_EQ(asked.getMean(), 1.5);
    EXPECT_DOUBLE_EQ(asked.getMaxValue(), 2.0);
    asked.deleteCategories();
    EXPECT_FALSE(asked.hasCategories());
    EXPECT_DOUBLE_EQ(asked.getCategory(0), 0.0);
}

// Values that are not numbers gather behind the numbers in either direction, so the valid
// values stay one sorted block for the median, the percentiles and the categories.
TEST(zkDataValueSeries, SortingPutsNotANumberBehindTheNumbers)
{
    // NaN is neither less than nor greater than a number, so an ordinary comparison gives a sort
    // no consistent order; it needs a rule of its own.
    const double nan = std::nan("");
    struct Case {
        short flags;
        std::vector<double> numbers;
    };
    const Case cases[] = {
        {zkDataConstants::kSort, {0, 1, 2, 3}},
        {zkDataConstants::kReverse + zkDataConstants::kSort, {3, 2, 1, 0}},
        {zkDataConstants::kReverse + zkDataConstants::kSort + zkDataConstants::kUnique,
         {3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        zkDataValueSeries series = makeSeries({3, nan, 1, 2, nan, 0}, c.flags);
        const std::vector<double>& values = series.getValues();
        // Both NaN survive even when duplicates are dropped, since NaN does not compare equal to
        // itself. For the same reason the last two are tested with isnan and not by comparing
        // lists.
        ASSERT_EQ(values.size(), 6u);
        EXPECT_EQ(std::vector<double>(values.begin(), values.begin() + 4), c.numbers);
        EXPECT_TRUE(std::isnan(values[4]) && std::isnan(values[5]));
    }
    zkDataValueSeries series = makeSeries({3, nan, 1, 2, nan, kMissing, 0});
    // The two NaN and the missing mark are invalid. Sorted, the mark lies in front and the NaN
    // behind, with 0, 1, 2, 3 between them: the median is (1 + 2) / 2, and percentiles 0 and 100
    // must hit 0 and 3, not their invalid neighbours.
    EXPECT_EQ(series.getNumOfInvalidValues(), 3);
    EXPECT_DOUBLE_EQ(series.getMedian(), 1.5);
    EXPECT_DOUBLE_EQ(series.getPercentile(100, zkDataConstants::kQuantile), 3.0);
    EXPECT_DOUBLE_EQ(series.getPercentile(0, zkDataConstants::kPercentile), 0.0);
    series.setUpCategories();
    EXPECT_EQ(series.getCategories(), (std::vector<double>{0, 1, 2, 3}));
}

// Reshaping the values drops what was counted and computed from the old ones.
TEST(zkDataValueSeries, ReshapingDropsCachedStatisticsAndCounts)
{
    struct Case {
        const char* name;
        std::vector<double> values;
        void (*reshape)(zkDataValueSeries&);
        double sum;
        double minDifference;
        long numOfInvalidValues;
    };
    // The difference follows the stored order, and a missing value separates its neighbours: {2,
    // missing, 7} has no valid pair and gives kBig, not 5. Rearranging {1, 5, 2} to {1, 2, 5}
    // leaves the sum at 8, so there the difference reveals a stale cache: the closest neighbours
    // were 3 apart and are now 1 apart.
    const Case cases[] = {
        {"truncateSeries", {1, 2, 3}, [](zkDataValueSeries& s) { s.truncateSeries(2); }, 3, 1, 0},
        {"truncateSeries past a missing value", {1, 4, kMissing},
         [](zkDataValueSeries& s) { s.truncateSeries(2); }, 5, 3, 0},
        {"removeDuplicates", {2, 2, kMissing, kMissing, 7},
         [](zkDataValueSeries& s) { s.removeDuplicates(); }, 9, kBig, 1},
        {"truncateValues", {1.5, 2.5, 4.5}, [](zkDataValueSeries& s) { s.truncateValues(); }, 7,
         1, 0},
        {"rearrange", {1, 5, 2}, [](zkDataValueSeries& s) { s.rearrange({0, 2, 1}); }, 8, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkDataValueSeries series = makeSeries(c.values);
        // The results are ignored on purpose: these calls fill the caches before the reshaping.
        // Without them everything would be computed afresh afterwards and a stale cache could not
        // show.
        series.getSum();
        series.getMinDifference();
        series.getNumOfInvalidValues();
        c.reshape(series);
        EXPECT_DOUBLE_EQ(series.getSum(), c.sum);
        // The mean divides by the number of valid values, so the invalid ones are taken off the
        // count.
        EXPECT_DOUBLE_EQ(series.getMean(), c.sum / double(series.getNumOfValues() -
                                                          c.numOfInvalidValues));
        EXPECT_DOUBLE_EQ(series.getMinDifference(), c.minDifference);
        EXPECT_EQ(series.getNumOfInvalidValues(), c.numOfInvalidValues);
    }
}

// A series without a valid value spans nothing; its extremes stay the far ends of the doubles.
TEST(zkDataValueSeries, RangeWithoutValidValuesIsZero)
{
    for (const std::vector<double>& values : {std::vector<double>{}, {kMissing, kMissing}}) {
        zkDataValueSeries series = makeSeries(values);
        // Subtracting the untouched extremes, -kBig - kBig, would overflow to minus infinity, so
        // the range needs its own answer when no value is valid.
        EXPECT_EQ(series.getRange(), 0.0) << values.size();
        EXPECT_EQ(series.getMaxValue(), -kBig) << values.size();
    }
    // Here values exist, but both lie below the lower limit, which has to count as having none.
    zkDataValueSeries limited({1.0, 5.0}, zkDataConstants::kNumber, 10.0, 20.0, 0);
    EXPECT_EQ(limited.getRange(), 0.0);
}

TEST(zkDataValueSeries, TruncationKeepsFirstValuesAndIntegerParts)
{
    zkDataValueSeries series = makeSeries({-2.7, 2.7, 4.0});
    series.truncateSeries(3);
    EXPECT_EQ(series.getNumOfValues(), 3);
    // A negative length is ignored, as is one equal to the present count; only 0 empties the
    // series.
    series.truncateSeries(-1);
    EXPECT_EQ(series.getNumOfValues(), 3);
    series.truncateValues();
    // The fraction is cut off towards zero: -2.7 becomes -2, where rounding down would give -3.
    EXPECT_EQ(series.getValues(), (std::vector<double>{-2, 2, 4}));
    series.truncateSeries(1);
    EXPECT_EQ(series.getValues(), (std::vector<double>{-2}));
    series.truncateSeries(0);
    EXPECT_EQ(series.getNumOfValues(), 0);
}

TEST(zkDataValueSeries, RearrangeMovesValuesAndCategoriesTogether)
{
    zkDataValueSeries series = makeSeries({1, 2, 3});
    series.setUpDataFrequencies({1, 2, 3});
    // Each entry names the old position whose content moves here: {2, 0, 1} takes the third, the
    // first and then the second. The counts are 1 throughout, so the categories show the move.
    series.rearrange({2, 0, 1});
    EXPECT_EQ(series.getCategories(), (std::vector<double>{3, 1, 2}));
    // A wrong index keeps the value in place instead of reading outside the list.
    series.rearrange({7, 0});
    // Starting from {3, 1, 2}, index 7 does not exist and leaves the 3, index 0 copies the old
    // first entry into the second place, and the third place, which the short list does not reach,
    // keeps its 2.
    EXPECT_EQ(series.getCategories(), (std::vector<double>{3, 3, 2}));
}

TEST(zkDataValueSeries, StatisticsOfOneToFour)
{
    zkDataValueSeries series = makeSeries({1, 2, 3, 4});
    EXPECT_DOUBLE_EQ(series.getMean(), 2.5);
    EXPECT_DOUBLE_EQ(series.getStandardDeviation(), std::sqrt(1.25));
    // The squared deviations are divided by the number of values, not by one less: (2.25 + 0.25 +
    // 0.25 + 2.25) / 4 = 1.25. The standard error divides the deviation by the root of that
    // number, here 2.
    EXPECT_DOUBLE_EQ(series.getVariance(), 1.25);
    EXPECT_DOUBLE_EQ(series.getStandardError(), std::sqrt(1.25) / 2.0);
    EXPECT_DOUBLE_EQ(series.getMeanDeviation(), 1.0);
    EXPECT_DOUBLE_EQ(series.getMedian(), 2.5);
    EXPECT_DOUBLE_EQ(series.getMedianDeviation(), 1.0);
    EXPECT_DOUBLE_EQ(series.getRootMeanSquare(), std::sqrt(7.5));
    EXPECT_DOUBLE_EQ(series.getHarmonicMean(), 4.0 / (1 + 0.5 + 1.0 / 3 + 0.25));
    EXPECT_DOUBLE_EQ(series.getGeometricMean(), std::pow(24.0, 0.25));
    EXPECT_DOUBLE_EQ(series.getMoment(1), 2.5);
    // A moment is the mean of the powers of the values, (1 + 4 + 9 + 16) / 4 = 7.5. getMomentMean
    // measures from the mean and getMomentOrigin from the given point, so the first moment about 1
    // is 2.5 - 1 = 1.5.
    EXPECT_DOUBLE_EQ(series.getMoment(2), 7.5);
    EXPECT_DOUBLE_EQ(series.getMoment(4), (1 + 16 + 81 + 256) / 4.0);
    EXPECT_NEAR(series.getMomentMean(1), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(series.getMomentMean(2), 1.25);
    EXPECT_DOUBLE_EQ(series.getMomentOrigin(1, 1.0), 1.5);
    EXPECT_DOUBLE_EQ(series.getRange(), 3.0);
    EXPECT_FALSE(series.isError());
}

// The extremes are kept apart from the other statistics, which are made at the first
// question of one of them: either way a change of the limits drops what was known.
TEST(zkDataValueSeries, StatisticsFollowTheLimitsBeforeAndAfterTheFirstQuestion)
{
    zkDataValueSeries series = makeSeries({1, 2, 3, 4});
    EXPECT_EQ(series.getMaxValue(), 4.0);
    series.setUpperLimit(3.0);
    EXPECT_EQ(series.getMaxValue(), 3.0);
    EXPECT_EQ(series.getMinValue(), 1.0);
    EXPECT_DOUBLE_EQ(series.getMean(), 2.0);
    // Values 1, 2, 3 are left: (1 + 4 + 9) / 3. Asked again after the next limit, the moment must
    // not reuse the old count or sum.
    EXPECT_DOUBLE_EQ(series.getMomentOrigin(2, 0.0), 14.0 / 3.0);
    series.setLowerLimit(2.0);
    EXPECT_EQ(series.getMinValue(), 2.0);
    EXPECT_DOUBLE_EQ(series.getMean(), 2.5);
    EXPECT_DOUBLE_EQ(series.getMomentOrigin(1, 0.0), 2.5);
    // The lower limit now lies above the upper one, so no value is valid. The mean and the moment
    // must answer 0 and not divide by a count of zero.
    series.setLowerLimit(10.0);
    EXPECT_EQ(series.getSum(), 0.0);
    EXPECT_EQ(series.getMean(), 0.0);
    EXPECT_EQ(series.getMomentOrigin(1, 0.0), 0.0);
}

TEST(zkDataValueSeries, StatisticsSkipMissingValuesAndSortForTheMedian)
{
    zkDataValueSeries series = makeSeries({4, kMissing, 1, 3});
    EXPECT_EQ(series.getSum(), 8.0);
    EXPECT_DOUBLE_EQ(series.getMean(), 8.0 / 3.0);
    // The median of the valid values 1, 3, 4 is 3. Counting the missing one as well would shift
    // the middle.
    EXPECT_EQ(series.getMedian(), 3.0);
    EXPECT_EQ(series.getValues(), (std::vector<double>{kMissing, 1, 3, 4}));
}

TEST(zkDataValueSeries, EmptySeriesStatistics)
{
    zkDataValueSeries series = makeSeries({});
    EXPECT_EQ(series.getSum(), 0.0);
    // With nothing to compare, the minimum and maximum stay at opposite far ends, so that a first
    // value would replace them. Callers must check for valid values before using them as a range.
    EXPECT_EQ(series.getMinValue(), kBig);
    EXPECT_EQ(series.getMaxValue(), -kBig);
    EXPECT_EQ(series.getAbsoluteMinValue(), kBig);
    EXPECT_EQ(series.getAbsoluteMaxValue(), 0.0);
    EXPECT_EQ(series.getPositiveMinValue(), 0.0);
    EXPECT_EQ(series.getNegativeMaxValue(), 0.0);
    // The value -1 marks a series too short to have neighbours; a real difference is not negative.
    EXPECT_EQ(series.getMinDifference(), -1.0);
    for (double v : {series.getMean(), series.getGeometricMean(), series.getHarmonicMean(),
                     series.getRootMeanSquare(), series.getMedian(), series.getMeanDeviation(),
                     series.getMedianDeviation(), series.getVariance(),
                     series.getStandardError(), series.getMoment(2), series.getMomentMean(2),
                     series.getPercentile(50, zkDataConstants::kQuantile)})
        EXPECT_EQ(v, 0.0);
    EXPECT_FALSE(series.isError());
}

TEST(zkDataValueSeries, SignedExtremes)
{
    zkDataValueSeries series = makeSeries({-2, 0, 3});
    // Zero belongs to neither sign: the smallest positive value is 3 and the largest negative one
    // -2. It does count for the absolute extremes, whose minimum is 0.
    EXPECT_EQ(series.getPositiveMinValue(), 3.0);
    EXPECT_EQ(series.getPositiveMaxValue(), 3.0);
    EXPECT_EQ(series.getNegativeMinValue(), -2.0);
    EXPECT_EQ(series.getNegativeMaxValue(), -2.0);
    EXPECT_EQ(series.getAbsoluteMinValue(), 0.0);
    EXPECT_EQ(series.getAbsoluteMaxValue(), 3.0);
    EXPECT_EQ(series.getPositiveSum(), 3.0);
    EXPECT_EQ(series.getNegativeSum(), -2.0);
    EXPECT_EQ(series.getAbsoluteSum(), 5.0);
}

// The minimum and the maximum are cached each on its own: whichever is asked first, the other
// is still computed from the values, and a new limit or fill drops both.
TEST(zkDataValueSeries, EachExtremeIsCachedOnItsOwn)
{
    struct Case {
        const char* name;
        std::vector<double> values;
        double min, max;
        double upperLimit;
        double limitedMin, limitedMax;
    };
    // An upper limit of 2 removes the maximum 3 but not the minimum, 9 removes nothing, and 0
    // leaves only -6, which then is both extremes.
    const Case cases[] = {
        {"three values", {3, 1, 2}, 1, 3, 2, 1, 2},
        {"one value", {5}, 5, 5, 9, 5, 5},
        {"a missing value between", {4, kMissing, -6}, -6, 4, 0, -6, -6},
    };
    for (const Case& c : cases) {
        for (bool maxFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (maxFirst ? ", maximum first" : ", minimum first"));
            zkDataValueSeries series = makeSeries(c.values);
            auto expectExtremes = [&series, maxFirst](double min, double max) {
                // The first round computes the extremes and the second reads them from the cache;
                // both must agree. The maximum is asked ahead of the minimum only if maxFirst is
                // set, so either one can be the first to be computed.
                for (int round = 0; round < 2; ++round) {
                    if (maxFirst) {
                        EXPECT_EQ(series.getMaxValue(), max);
                    }
                    EXPECT_EQ(series.getMinValue(), min);
                    EXPECT_EQ(series.getMaxValue(), max);
                }
            };
            expectExtremes(c.min, c.max);
            series.setUpperLimit(c.upperLimit);
            expectExtremes(c.limitedMin, c.limitedMax);
            series.fill({-1, 8}, zkDataConstants::kNumber, -zkDataConstants::kDefaultNumberLimit,
                        zkDataConstants::kDefaultNumberLimit, 0);
            expectExtremes(-1, 8);
        }
    }
}

TEST(zkDataValueSeries, MeansThatCannotBeFormedRecordTheirError)
{
    struct Case {
        std::vector<double> values;
        bool harmonic;
        short code;
        const wchar_t* location;
    };
    // The harmonic mean fails in two places: at a value of 0, which has no reciprocal, and at the
    // end when the reciprocals cancel out, as -0.5 + 0.5 does for {-2, 2}. The geometric mean
    // works with logarithms, which do not exist for zero or negative values.
    const Case cases[] = {
        {{-2, 0, 3}, true, zkError::kDivisionByZero, L"zkDataValueSeries/calculateHarmonicMean/1"},
        {{-2, 2}, true, zkError::kDivisionByZero, L"zkDataValueSeries/calculateHarmonicMean/2"},
        {{-2, 0, 3}, false, zkError::kInvalidLogValue,
         L"zkDataValueSeries/calculateGeometricMean/1"},
    };
    for (const Case& c : cases) {
        zkDataValueSeries series = makeSeries(c.values);
        // A failed mean is answered with 0, which is also a possible number, so the recorded error
        // is what tells the two apart.
        EXPECT_EQ(c.harmonic ? series.getHarmonicMean() : series.getGeometricMean(), 0.0);
        EXPECT_EQ(series.getError()->getErrorCode(), c.code) << c.location;
        EXPECT_THAT(errorDetails(series), testing::HasSubstr(c.location));
    }
}

TEST(zkDataValueSeries, MinimumDifferenceOfNeighbours)
{
    struct Case {
        std::vector<double> values;
        double expected;
    };
    // Equal neighbours are skipped, so {1, 1, 1} finds no difference and stays at kBig. In {5, 1,
    // 3} the neighbours are 4 and 2 apart, which gives 2. A single value gives -1.
    const Case cases[] = {
        {{1, 1, 1}, kBig}, {{5, 1, 3}, 2.0}, {{7}, -1.0}, {{1, 4, 10}, 3.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeSeries(c.values).getMinDifference(), c.expected) << c.values.size();
}

TEST(zkDataValueSeries, PercentilesByBothMethods)
{
    struct Case {
        double percent;
        long method;
        double expected;
    };
    // Both methods start from percent times count, over the sorted values 1 to 10. For 25 that is
    // position 2.5: the quantile rounds up to the third value, 3, while the percentile
    // interpolates between the second and third, 2.5. Position 0 is raised to the first value, and
    // a negative percentage is answered with 0.
    const Case cases[] = {
        {25, zkDataConstants::kQuantile, 3},   {25, zkDataConstants::kPercentile, 2.5},
        {10, zkDataConstants::kQuantile, 1},   {95, zkDataConstants::kPercentile, 9.5},
        {50, zkDataConstants::kQuantile, 5},   {50, zkDataConstants::kPercentile, 5},
        {100, zkDataConstants::kQuantile, 10}, {100, zkDataConstants::kPercentile, 10},
        {0, zkDataConstants::kQuantile, 1},    {0, zkDataConstants::kPercentile, 1},
        {-50, zkDataConstants::kPercentile, 0},
    };
    zkDataValueSeries series = makeSeries({10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(series.getPercentile(c.percent, c.method), c.expected)
            << c.percent << " method " << c.method;
    // The median averages the two middle values, (5 + 6) / 2, so it differs from the 50 percent
    // answer of 5 under both methods.
    EXPECT_DOUBLE_EQ(series.getMedian(), 5.5);
}

TEST(zkDataValueSeries, RangeFrequencies)
{
    struct Case {
        bool moveHigher;
        bool includeEnds;
        std::vector<double> counts;
        std::vector<double> categories;
    };
    // Five classes of width 2 cover 0 to 10. moveHigher decides where a value on a border goes: if
    // false, 2 counts in 0 to 2 and the 0 falls out at the bottom; if true, 2 counts in 2 to 4 and
    // the 10 falls out at the top. End classes add one on each side, which take the 0 and the 11,
    // and the categories then run on to 12.
    const Case cases[] = {
        {false, false, {1, 2, 0, 0, 1}, {0, 2, 4, 6, 8}},
        {true, false, {1, 2, 1, 0, 0}, {0, 2, 4, 6, 8}},
        {false, true, {1, 1, 2, 0, 0, 1, 1}, {0, 2, 4, 6, 8, 10, 12}},
    };
    for (const Case& c : cases) {
        zkDataValueSeries series = makeSeries({0, 2, 2.5, 4, 10, 11, kMissing});
        series.setUpRangeFrequencies(c.moveHigher, c.includeEnds, 0, 10, 5);
        EXPECT_FALSE(series.isError());
        EXPECT_EQ(series.getValues(), c.counts) << c.moveHigher << c.includeEnds;
        EXPECT_EQ(series.getCategories(), c.categories) << c.moveHigher << c.includeEnds;
        // Statistics count the counts, not the former data.
        EXPECT_EQ(series.getMaxValue(), 2.0);
    }
}

TEST(zkDataValueSeries, RangeFrequenciesOfAnEmptyRange)
{
    zkDataValueSeries low = makeSeries({5, 5});
    // Equal borders are allowed here although the class width is 0. Values on the border go whole
    // into an end class, the lower one when counting down and the upper one when counting up.
    low.setUpRangeFrequencies(false, true, 5, 5, 2);
    EXPECT_EQ(low.getValues(), (std::vector<double>{2, 0, 0, 0}));
    zkDataValueSeries high = makeSeries({5, 5});
    high.setUpRangeFrequencies(true, true, 5, 5, 2);
    EXPECT_EQ(high.getValues(), (std::vector<double>{0, 0, 0, 2}));
}

// No class, or a range that runs backwards, has no width to count by: an index error, and
// the values stay as they were.
TEST(zkDataValueSeries, RangeFrequenciesWithoutAClassWidthAreRefused)
{
    struct Case {
        double min, max;
        long bins;
    } const cases[] = {{0, 10, 0}, {0, 10, -3}, {10, 0, 5}, {0, std::nan(""), 5}};
    // NaN has no order relative to the other border, so it is refused along with the backward
    // range, and no division by a useless width takes place.
    for (const Case& c : cases) {
        zkDataValueSeries series = makeSeries({1, 2});
        series.setUpRangeFrequencies(true, true, c.min, c.max, c.bins);
        ASSERT_TRUE(series.isError()) << c.min << " " << c.max << " " << c.bins;
        EXPECT_EQ(series.getError()->getErrorCode(), zkError::kIndexOutOfRange);
        EXPECT_NE(errorDetails(series).find(L"/setUpRangeFrequencies/6"), std::wstring::npos)
            << errorDetails(series);
        EXPECT_EQ(series.getValues(), (std::vector<double>{1, 2}));
        EXPECT_FALSE(series.hasCategories());
    }
}

// Counting down, a value that lies exactly the tolerance above the last border is measured
// on the border itself; it stays in the last class instead of one past it.
TEST(zkDataValueSeries, RangeFrequenciesKeepAValueOnTheFarBorderInTheLastClass)
{
    zkDataValueSeries series = makeSeries({10.00000001, 9});
    // The last class runs from 8 to 10 and holds the 9 in any case; the count of 2 shows that
    // 10.00000001 joined it.
    series.setUpRangeFrequencies(false, false, 0, 10, 5);
    ASSERT_FALSE(series.isError()) << errorDetails(series);
    EXPECT_EQ(series.getValues(), (std::vector<double>{0, 0, 0, 0, 2}));
}

// A range from the data: without end classes the far end's value counts in the class beside
// it; with end classes, and for a range the script gave, the classes stay as they are.
TEST(zkDataValueSeries, RangeFrequenciesOfARangeFromTheData)
{
    struct Case {
        bool moveHigher, includeEnds, keepEnd;
        std::vector<double> counts;
    } const cases[] = {
        {true, false, true, {2, 1, 0, 1, 2}},
        {true, false, false, {2, 1, 0, 1, 0}},
        {false, false, true, {3, 0, 0, 1, 2}},
        {false, false, false, {2, 0, 0, 1, 2}},
        {true, true, true, {0, 2, 1, 0, 1, 0, 2}},
        {false, true, true, {1, 2, 0, 0, 1, 2, 0}},
    };
    for (const Case& c : cases) {
        zkDataValueSeries series = makeSeries({0, 1, 2, 7, 10, 10, kMissing});
        series.setUpRangeFrequencies(c.moveHigher, c.includeEnds, 0, 10, 5, c.keepEnd);
        ASSERT_FALSE(series.isError()) << errorDetails(series);
        EXPECT_EQ(series.getValues(), c.counts) << c.moveHigher << c.includeEnds << c.keepEnd;
    }
    // All values alike: the one value still counts, in the first or the last class.
    zkDataValueSeries up = makeSeries({4, 4});
    up.setUpRangeFrequencies(true, false, 4, 4, 3, true);
    EXPECT_EQ(up.getValues(), (std::vector<double>{0, 0, 2}));
    zkDataValueSeries down = makeSeries({4, 4});
    down.setUpRangeFrequencies(false, false, 4, 4, 3, true);
    EXPECT_EQ(down.getValues(), (std::vector<double>{2, 0, 0}));
}

TEST(zkDataValueSeries, DataFrequencies)
{
    zkDataValueSeries series = makeSeries({2, 2, 5, 3, kMissing});
    series.setUpDataFrequencies({1, 2, 3});
    // Only exact matches with the listed values count: 5 is not listed and drops out like the
    // missing one, while the listed 1, which does not occur, keeps its place with a count of 0.
    EXPECT_EQ(series.getValues(), (std::vector<double>{0, 2, 1}));
    EXPECT_EQ(series.getCategories(), (std::vector<double>{1, 2, 3}));
    // An empty list leaves neither counts nor categories, so nothing of the previous result may
    // remain.
    series.setUpDataFrequencies({});
    EXPECT_EQ(series.getNumOfValues(), 0);
    EXPECT_EQ(series.getNumOfCategories(), 0);
}

} // namespace
