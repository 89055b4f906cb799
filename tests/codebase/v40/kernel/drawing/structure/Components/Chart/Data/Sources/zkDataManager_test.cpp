/*
 * Checks the path from chart statements to answers: assign hands a statement to the manager, setUp
 * reads the texts as numbers or dates and groups them by role into chart series, and the getters
 * then answer by chart series, value series and item, counted from 0. The user settings take part
 * as well, because setUp reads the date order from them and writes back what the data decide.
 * Failures are checked through the error code and the details, which name the place in the data or
 * in the code.
 */
#include "zkDataManager.h"

#include "zkDataChartSeries.h"
#include "zkDataRawInput.h"
#include "zkDataTestSupport.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zkDataTest;
using zkGRAPH::zkDataConstants;

namespace {

// settings is declared before manager because manager is initialized with its address. Tests that
// loop over cases make a new manager on the same settings, so that no data carry over from one
// case to the next.
struct Data : ::testing::Test {
    zkUserSettings settings;
    zkDataManager manager{&settings};

    void give(long fnIndex, const std::vector<std::wstring>& texts)
    {
        manager.assign(statement(settings, fnIndex, texts).get());
    }
    void data(const std::vector<std::wstring>& texts) { give(zkFunction::kChartData, texts); }
    void scanByItem() { manager.assign(shorts(settings, zkFunction::kChartDataOptions, {2}).get()); }
};

TEST_F(Data, ArgumentsBecomeChartSeriesByRoles)
{
    struct Case {
        long roles;
        bool byItem;
        std::vector<std::wstring> texts;
        long numOfChartSeries;
        std::vector<std::vector<double>> firstSeries;
    };
    // Read by series, a text is one value series and two roles take two texts, so five texts give
    // two chart series and the fifth is left over. Read by item, a text holds one item of every
    // series: "1 4", "2 5", "3 6" become 1 2 3 and 4 5 6, and a text that is too short leaves a
    // gap. Null texts at both ends are dropped, while one in the middle stays as a missing item.
    const Case cases[] = {
        {1, false, {L"1 2 3", L"4 5 6"}, 2, {{1, 2, 3}}},
        {2, false, {L"1 2 3", L"4 5 6"}, 1, {{1, 2, 3}, {4, 5, 6}}},
        {2, true, {L"1 4", L"2 5", L"3 6"}, 1, {{1, 2, 3}, {4, 5, 6}}},
        {2, true, {L"1 4", L"2", L"3 6"}, 1, {{1, 2, 3}, {4, kMissing, 6}}},
        {1, true, {L"null", L"1 4", L"null", L"3 6", L"null"}, 2, {{1, kMissing, 3}}},
        {2, false, {L"1", L"2", L"3", L"4", L"5"}, 2, {{1}, {2}}},
    };
    for (const Case& c : cases) {
        zkDataManager m(&settings);
        if (c.byItem)
            m.assign(shorts(settings, zkFunction::kChartDataOptions, {2}).get());
        m.assign(statement(settings, zkFunction::kChartData, c.texts).get());
        ASSERT_TRUE(setUp(m, parameters(c.roles))) << errorDetails(m.getError());
        EXPECT_EQ(m.getNumOfChartSeries(), c.numOfChartSeries) << c.texts[0];
        for (size_t v = 0; v < c.firstSeries.size(); ++v)
            EXPECT_EQ(valuesOf(m, 0, static_cast<long>(v)), c.firstSeries[v]) << c.texts[0];
    }
}

// A chart series holds its value series inside itself when it has one (beside an interval
// series kept as a value or without one) and in a block when it has more: either way each
// value series answers with its own values and extremes, as few as the room inside the value
// series or more.
TEST_F(Data, ValueSeriesHeldInsideTheirChartSeriesOrInABlockAnswerAlike)
{
    struct Case {
        const char* name;
        long roles;
        long intervalAxes;
        std::vector<std::wstring> texts;
        // The values of each chart series' data value series, role by role.
        std::vector<std::vector<std::vector<double>>> values;
    };
    const Case cases[] = {
        {"one role", 1, 0, {L"7", L"1 2 3 4 5"}, {{{7}}, {{1, 2, 3, 4, 5}}}},
        {"one role beside its interval series", 1, 1, {L"4 5", L"9 8 7 6 5"},
         {{{4, 5}}, {{9, 8, 7, 6, 5}}}},
        {"two roles", 2, 0, {L"1 2 3 4 5", L"6 7 8 9 10"}, {{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}}},
        {"two roles beside their interval series", 2, 1, {L"1 2", L"3 4"}, {{{1, 2}, {3, 4}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkDataManager m(&settings);
        m.assign(statement(settings, zkFunction::kChartData, c.texts).get());
        ASSERT_TRUE(setUp(m, parameters(c.roles, c.intervalAxes)))
            << errorDetails(m.getError());
        ASSERT_EQ(m.getNumOfChartSeries(), static_cast<long>(c.values.size()));
        for (size_t s = 0; s < c.values.size(); ++s) {
            const long cs = static_cast<long>(s);
            for (size_t r = 0; r < c.values[s].size(); ++r) {
                // The interval series come first, so the roles stand behind them: with one
                // interval axis, role 0 is value series 1.
                const long v = c.intervalAxes + static_cast<long>(r);
                const std::vector<double>& expected = c.values[s][r];
                EXPECT_EQ(valuesOf(m, cs, v), expected) << s << ", " << r;
                EXPECT_EQ(m.getMinValue(cs, v), *std::min_element(expected.begin(), expected.end()));
                EXPECT_EQ(m.getMaxValue(cs, v), *std::max_element(expected.begin(), expected.end()));
            }
        }
        EXPECT_FALSE(m.isError());
    }
}

TEST_F(Data, WithoutValuesThereIsNotEnoughData)
{
    // No text at all and one text for two roles fail alike, because neither fills a chart series,
    // although the values of the second are readable.
    for (const std::vector<std::wstring>& texts :
         {std::vector<std::wstring>{}, std::vector<std::wstring>{L"1 2"}}) {
        zkDataManager m(&settings);
        m.assign(statement(settings, zkFunction::kChartData, texts).get());
        EXPECT_FALSE(setUp(m, parameters(2)));
        EXPECT_EQ(m.getError()->getErrorCode(), zkError::kNotEnoughData);
        EXPECT_THAT(errorDetails(m.getError()), testing::HasSubstr(L"zkDataManager/setUpChartSeries/1"));
    }
}

TEST_F(Data, ASecondDataStatementReplacesTheFirst)
{
    // Statements do not add up: with one role, keeping both would give three chart series instead
    // of one.
    data({L"1 2", L"3 4"});
    data({L"7 8 9"});
    ASSERT_TRUE(setUp(manager, parameters(1))) << errorDetails(manager.getError());
    EXPECT_EQ(manager.getNumOfChartSeries(), 1);
    EXPECT_EQ(valuesOf(manager, 0, 0), (std::vector<double>{7, 8, 9}));
}

TEST_F(Data, LimitsAreUsedCyclically)
{
    data({L"50 150 250", L"50 150 250", L"50 150 250"});
    manager.assign(doubles(settings, zkFunction::kChartDataUpperLimits, {100, 200}).get());
    ASSERT_TRUE(setUp(manager, parameters(1))) << errorDetails(manager.getError());
    // The two limits serve the three series as 100, 200, 100, so 150 is valid in the middle series
    // but not in its neighbours.
    const bool expected[3][3] = {{true, false, false}, {true, true, false}, {true, false, false}};
    for (long c = 0; c < 3; ++c) {
        for (long i = 0; i < 3; ++i)
            EXPECT_EQ(manager.isValidValue(c, 0, i), expected[c][i]) << c << "," << i;
    }
    // A value beyond the limit does not count for the extremes either: 250 is passed over.
    EXPECT_EQ(manager.getMaxValue(1, 0), 150.0);
}

TEST_F(Data, ItemsAreReadAsNumbersOrMissing)
{
    data({L"12 98.3 -0.67 1.2e04 1,5 null Null NULL"});
    ASSERT_TRUE(setUp(manager, parameters(1))) << errorDetails(manager.getError());
    // A comma alone is read as a decimal point, and null is missing in all three spellings. The
    // vectors are compared with ==, so kMissing has to be equal to itself and cannot be NaN.
    EXPECT_EQ(valuesOf(manager, 0, 0),
              (std::vector<double>{12, 98.3, -0.67, 12000, 1.5, kMissing, kMissing, kMissing}));
    EXPECT_EQ(manager.getDataType(0), zkDataConstants::kNumber);
}

TEST_F(Data, RunsOfSeparatorsCountAsOneAndTheEndsGiveNoItem)
{
    struct Case {
        std::wstring series;
        std::vector<double> values;
    };
    // An empty item before, between or after the numbers would change how many there are, and the
    // vector comparison covers the count as well as the values.
    const Case cases[] = {
        {L"1", {1}},
        {L"  12345678   -2.5  ", {12345678, -2.5}},
        {L"7    123456.75 8", {7, 123456.75, 8}},
    };
    for (const Case& c : cases) {
        zkDataManager m(&settings);
        m.assign(statement(settings, zkFunction::kChartData, {c.series}).get());
        ASSERT_TRUE(setUp(m, parameters(1))) << errorDetails(m.getError());
        EXPECT_EQ(valuesOf(m, 0, 0), c.values) << std::string(c.series.begin(), c.series.end());
    }
}

TEST_F(Data, BadItemsNameTheirSeriesAndElement)
{
    struct Case {
        std::vector<std::wstring> texts;
        const wchar_t* detail;
    };
    // Series and elements are counted from 1 here, unlike the indices of the getters, and a
    // missing item takes up a number: the quoted 10 after null is element 2. An item is also
    // refused when it disagrees with earlier ones, such as a date after numbers, or 1/13/2012 once
    // 13/1/2012 has made the order day first.
    const Case cases[] = {
        // Each item as it was given, not as it was changed to be read.
        {{L"1 1,234.56"}, L"Series 1, Element 2: 1,234.56"},
        {{L"1 Nope"}, L"Series 1, Element 2: Nope"},
        {{L"1.234,5 1"}, L"Series 1, Element 1: 1.234,5"},
        {{L"1 2", L"3 nan"}, L"Series 2, Element 2: nan"},
        {{L"1 2 3/4/2012"}, L"Series 1, Element 3: 3/4/2012"},
        {{L"13/1/2012 1/13/2012"}, L"Series 1, Element 2: 1/13/2012"},
        // A series without a number or a date: its first item that is not missing.
        {{L"x y", L"1"}, L"Series 1, Element 1: x"},
        {{L"1", L"null \"10\""}, L"Series 2, Element 2: \"10\""},
    };
    for (const Case& c : cases) {
        zkDataManager m(&settings);
        m.assign(statement(settings, zkFunction::kChartData, c.texts).get());
        EXPECT_FALSE(setUp(m, parameters(1))) << c.detail;
        EXPECT_EQ(m.getError()->getErrorCode(), zkError::kInvalidChartData) << c.detail;
        EXPECT_THAT(errorDetails(m.getError()), testing::HasSubstr(c.detail));
    }
}

TEST_F(Data, ARoleTakesItsTypeFromTheFirstSeriesThatHasOne)
{
    // The first series has nothing but missing items and so no type of its own. It is kept, with
    // invalid items, while the role becomes numeric through the second series.
    data({L"null null", L"1 2"});
    ASSERT_TRUE(setUp(manager, parameters(1))) << errorDetails(manager.getError());
    EXPECT_EQ(manager.getNumOfChartSeries(), 2);
    EXPECT_FALSE(manager.isValidValue(0, 0, 0));
    EXPECT_EQ(manager.getValue(1, 0, 1), 2.0);
}

// The date order the data decide, from what the settings say before.
TEST(DataDates, OrderIsDecidedByTheData)
{
    struct Case {
        const wchar_t* items;
        short settingsOrder;
        short decided;
    };
    // 12/4/2012 fits day first and month first, so an order in the settings stands, and with -1
    // there it becomes month first. A number above 12 decides even against the settings: 1/13/2012
    // turns day first into month first. A leading year gives year first, and dots give day first
    // over a month-first setting.
    const Case cases[] = {
        {L"1/2/2012 12/4/2012", -1, zkFormatDateTime_OLD::kMDY},
        {L"1/2/2012 12/4/2012", zkFormatDateTime_OLD::kDMY, zkFormatDateTime_OLD::kDMY},
        {L"13/1/2012 1/2/2012", -1, zkFormatDateTime_OLD::kDMY},
        {L"1/13/2012", zkFormatDateTime_OLD::kDMY, zkFormatDateTime_OLD::kMDY},
        {L"2012-02-01", -1, zkFormatDateTime_OLD::kYMD},
        {L"1.2.2012 5.3.2012", zkFormatDateTime_OLD::kMDY, zkFormatDateTime_OLD::kDMY},
    };
    for (const Case& c : cases) {
        // setUp writes the decided order back, so with shared settings one case would influence
        // the next.
        zkUserSettings settings;
        settings.getFormatSettings()->setDateOrderID(c.settingsOrder);
        zkDataManager m(&settings);
        m.assign(statement(settings, zkFunction::kChartData, {c.items}).get());
        ASSERT_TRUE(setUp(m, parameters(1))) << errorDetails(m.getError());
        EXPECT_EQ(m.getDataType(0), zkDataConstants::kDateTime) << c.items;
        EXPECT_EQ(settings.getFormatSettings()->getDateOrderID(), c.decided) << c.items;
    }
}

TEST(DataDates, HyphenatedDatesGetTwoDigitMonthsAndDays)
{
    zkUserSettings settings;
    zkDataManager m(&settings);
    m.assign(statement(settings, zkFunction::kChartData, {L"2012-02-01 2012-03-01"}).get());
    ASSERT_TRUE(setUp(m, parameters(1)));
    // Besides the order, setUp stores how the dates look, so the separator and the leading zeros
    // of the items can be read from the settings afterwards.
    EXPECT_EQ(settings.getFormatSettings()->getDateSeparatorID(),
              zkFormatDateTime_OLD::kDateSeparatorHyphen);
    EXPECT_EQ(settings.getFormatSettings()->getMonthFormatID(), zkFormatDateTime_OLD::kMM);
    EXPECT_EQ(settings.getFormatSettings()->getDayFormatID(), zkFormatDateTime_OLD::kDD);
}

TEST(DataDates, YearLastAgainstAYearFirstOrderIsRefused)
{
    zkUserSettings settings;
    // The year at the end contradicts year first, and no number above 12 shows which of the other
    // two orders is meant. The refusal leaves the order in the settings as it was.
    settings.getFormatSettings()->setDateOrderID(zkFormatDateTime_OLD::kYMD);
    zkDataManager m(&settings);
    m.assign(statement(settings, zkFunction::kChartData, {L"1/2/2012 3/4/2012"}).get());
    EXPECT_FALSE(setUp(m, parameters(1)));
    EXPECT_EQ(m.getError()->getErrorCode(), zkError::kInvalidChartData);
    EXPECT_THAT(errorDetails(m.getError()), testing::HasSubstr(L"/determineDateTimeOrder/1"));
    EXPECT_EQ(settings.getFormatSettings()->getDateOrderID(), zkFormatDateTime_OLD::kYMD);
}

TEST(DataDates, ALaterChartInheritsTheDecidedOrder)
{
    zkUserSettings settings;
    zkDataManager first(&settings);
    first.assign(statement(settings, zkFunction::kChartData, {L"13/1/2012"}).get());
    ASSERT_TRUE(setUp(first, parameters(1)));
    // Nothing but the settings links the two managers. The 13 makes the first setUp store day
    // first, and the second chart, whose own items fit two orders, is read by it. For this, first
    // has to be set up before second.
    zkDataManager second(&settings);
    second.assign(statement(settings, zkFunction::kChartData, {L"1/2/2012 3/4/2012"}).get());
    ASSERT_TRUE(setUp(second, parameters(1)));
    // 1 February, read day first.
    const double firstDate = second.getValue(0, 0, 0);
    const double secondDate = second.getValue(0, 0, 1);
    EXPECT_NEAR(secondDate - firstDate, 62.0, 1e-9);
}

TEST(DataDates, DatesWithATimeOfDayAreMarkedAndRestored)
{
    zkUserSettings settings;
    zkDataManager m(&settings);
    // The ampersand ties a time to its date, since a space would start a new item.
    m.assign(statement(settings, zkFunction::kChartData,
                       {L"2012-01-01&11:22 2012-01-02"})
                 .get());
    ASSERT_TRUE(setUp(m, parameters(1))) << errorDetails(m.getError());
    EXPECT_GT(m.getValue(0, 0, 0), 0.0);
    EXPECT_TRUE(m.hasDateComponents(0, 0));
    EXPECT_TRUE(m.hasTimeComponents(0, 0));
    // A day counts as 1, but a time is added as its seconds times 1e-5 and not as a fraction of
    // the day: 11:22 is 40920 seconds or 0.4092, where the fraction would be about 0.4736. The
    // next date therefore lies 0.5908 further on.
    EXPECT_NEAR(m.getValue(0, 0, 1) - m.getValue(0, 0, 0), 1.0 - (11 * 3600 + 22 * 60) * 1e-5,
                1e-9);
}

TEST(DataDates, TimesAloneHaveNoDate)
{
    zkUserSettings settings;
    zkDataManager m(&settings);
    m.assign(statement(settings, zkFunction::kChartData, {L"1:00 14:01:38"}).get());
    ASSERT_TRUE(setUp(m, parameters(1))) << errorDetails(m.getError());
    // Times without a date share the data type of dates, and the component flags tell them apart.
    EXPECT_EQ(m.getDataType(0), zkDataConstants::kDateTime);
    EXPECT_FALSE(m.hasDateComponents(0, 0));
    EXPECT_TRUE(m.hasTimeComponents(0, 0));
}

TEST_F(Data, SeriesAreCutToTheShortestAndToWholeItems)
{
    struct Case {
        std::vector<std::wstring> texts;
        long subValues;
        long items;
    };
    // Both roles belong to one chart series, so they are cut to the shorter: 10 and 7 items leave
    // 7. With two sub-values per item, 7 is rounded down to 6, a multiple of 2. Zero sub-values
    // work like one.
    const Case cases[] = {
        {{L"1 2 3 4 5 6 7 8 9 10", L"1 2 3 4 5 6 7"}, 1, 7},
        {{L"1 2 3 4 5 6 7", L"1 2 3 4 5 6 7"}, 2, 6},
        {{L"1 2 3", L"1 2 3"}, 0, 3},
    };
    for (const Case& c : cases) {
        zkDataManager m(&settings);
        m.assign(statement(settings, zkFunction::kChartData, c.texts).get());
        ASSERT_TRUE(setUp(m, parameters(2, 0, c.subValues)));
        EXPECT_EQ(m.getNumOfItems(0), c.items);
        for (long v = 0; v < 2; ++v)
            EXPECT_EQ(static_cast<long>(valuesOf(m, 0, v).size()), c.items);
        // The valid indices end at c.items - 1, even for a series that was given more values than
        // were kept.
        EXPECT_FALSE(m.isValidValue(0, 0, c.items));
    }
}

TEST_F(Data, PointsReadIntervalPositionsAndValues)
{
    data({L"5 6 7"});
    ASSERT_TRUE(setUp(manager, parameters(1, 1)));
    double point[3] = {-1, -1, -1};
    // The result is the number of coordinates written: the position, 2 for the item at index 1
    // because unshifted positions start at 1, and the value 6.
    EXPECT_EQ(manager.getPoint(0, 1, point), 2);
    EXPECT_EQ(point[0], 2.0);
    EXPECT_EQ(point[1], 6.0);
    double item[3] = {-1, -1, -1};
    EXPECT_EQ(manager.getItem(0, 1, item), 2);
    EXPECT_EQ(item[1], 6.0);
    EXPECT_EQ(manager.getDataType(0), zkDataConstants::kInterval);
}

TEST_F(Data, ABubbleHasThreeCoordinatesAndIsInvalidWhenOneIsMissing)
{
    // Taken across the three roles, item 0 is 1, 3, 5 and item 1 is 2, 4 and a gap, and one gap is
    // enough to make a point invalid.
    data({L"1 2", L"3 4", L"5 null"});
    ASSERT_TRUE(setUp(manager, parameters(3, 0, 1, 3)));
    double point[3];
    EXPECT_EQ(manager.getPoint(0, 0, point), 3);
    EXPECT_EQ(point[2], 5.0);
    EXPECT_TRUE(manager.isValidPoint(0, 0));
    EXPECT_FALSE(manager.isValidPoint(0, 1));
}

TEST_F(Data, AValueSeriesThatCannotMakeAPointGivesNone)
{
    data({L"1 2"});
    ASSERT_TRUE(setUp(manager, parameters(1))) << errorDetails(manager.getError());
    double point[2] = {-1, -1};
    // One value series without an interval series beside it has a single coordinate, so the count
    // is 0 and the buffer stays as it was.
    EXPECT_EQ(manager.getPoint(0, 0, point), 0);
    EXPECT_EQ(point[0], -1.0);
    EXPECT_FALSE(manager.isValidPoint(0, 0));
}

TEST_F(Data, InvalidIndicesGetNeutralAnswers)
{
    data({L"1 2 3"});
    ASSERT_TRUE(setUp(manager, parameters(1))) << errorDetails(manager.getError());
    double buffer[2] = {7, 7};
    // With one chart series, -1 and 1 are the nearest indices on either side of the valid 0. A
    // wrong index gives 0, false or an empty list, leaves the buffer alone and sets no error, so a
    // caller cannot tell it from a real 0 by the answer.
    for (long c : {-1L, 1L}) {
        EXPECT_EQ(manager.getValue(c, 0, 0), 0.0);
        EXPECT_EQ(manager.getItem(c, 0, buffer), 0);
        EXPECT_EQ(manager.getNumOfItems(c), 0);
        EXPECT_FALSE(manager.isValidItem(c, 0));
        EXPECT_EQ(manager.getMean(c, 0), 0.0);
        EXPECT_TRUE(manager.getCategories(c, 0).empty());
        EXPECT_EQ(manager.getStackedValue(c, 0), 0.0);
    }
    EXPECT_EQ(buffer[0], 7.0);
    EXPECT_EQ(manager.getValue(0, 5, 0), 0.0);
    EXPECT_EQ(manager.getDataType(5), zkDataConstants::kUndefined);
    EXPECT_TRUE(manager.getCategories(0, 5).empty());
    EXPECT_FALSE(manager.isError());
}

TEST_F(Data, StatisticsGoThroughTheFacade)
{
    data({L"1 2 3 4", L"10 null 30"});
    ASSERT_TRUE(setUp(manager, parameters(1))) << errorDetails(manager.getError());
    EXPECT_EQ(manager.getSum(0, 0), 10.0);
    // The squared distances are divided by the number of values, not by one less: around the mean
    // 2.5 they add up to 5, and 5 / 4 = 1.25.
    EXPECT_DOUBLE_EQ(manager.getStandardDeviation(0, 0), std::sqrt(1.25));
    // The missing item is left out of the sum and of the divisor: (10 + 30) / 2.
    EXPECT_EQ(manager.getMean(1, 0), 20.0);
    // The answer is one of the values given, not the midpoint 2.5 between 2 and 3.
    EXPECT_EQ(manager.getPercentile(0, 0, 50, zkDataConstants::kQuantile), 2.0);
    EXPECT_EQ(manager.getMinDifference(0), 1.0);
    // One missing item makes the value series invalid, although its mean can still be computed.
    EXPECT_FALSE(manager.isValidSeries(1, 0));
    EXPECT_TRUE(manager.isValidChartSeries(0));
}

TEST_F(Data, LongestAndShortestSeries)
{
    struct Case {
        std::vector<std::wstring> texts;
        long longest;
        long shortest;
        long minItems;
        long maxItems;
    };
    // With one role a text is a chart series of its own and keeps its length. On a tie for the
    // longest the lower index wins, 1 in the first case. When the lengths are all equal there is
    // still a longest series, 0, but no shortest, -1.
    const Case cases[] = {
        {{L"1 2 3", L"1 2 3 4 5", L"1 2 3 4 5"}, 1, 0, 3, 5},
        {{L"1 2 3 4 5", L"1 2 3 4 5", L"1 2 3 4 5"}, 0, -1, 5, 5},
        {{L"1 2 3 4", L"1", L"1 2 3 4 5 6"}, 2, 1, 1, 6},
    };
    for (const Case& c : cases) {
        zkDataManager m(&settings);
        m.assign(statement(settings, zkFunction::kChartData, c.texts).get());
        ASSERT_TRUE(setUp(m, parameters(1)));
        EXPECT_EQ(m.getLongestSeries(), c.longest);
        EXPECT_EQ(m.getShortestSeries(), c.shortest);
        EXPECT_EQ(m.getMinNumOfItems(), c.minItems);
        EXPECT_EQ(m.getMaxNumOfItems(), c.maxItems);
    }
}

TEST_F(Data, ACopiedManagerHasNoData)
{
    data({L"1 2 3"});
    ASSERT_TRUE(setUp(manager, parameters(1))) << errorDetails(manager.getError());
    // The copy starts without chart series, and the smallest difference is then -1 instead of a
    // distance. It has raw input that can receive a statement, while the source, already set up,
    // has none left.
    zkDataManager copy(&manager);
    EXPECT_EQ(copy.getNumOfChartSeries(), 0);
    EXPECT_EQ(copy.getMinDifference(0), -1.0);
    EXPECT_NE(copy.getRawInput(), nullptr);
    EXPECT_EQ(manager.getRawInput(), nullptr);
}

TEST_F(Data, BarChartsAtXValuesKeepWholeNumbers)
{
    data({L"1.7 -2.5", L"3 4"});
    ASSERT_TRUE(setUp(manager, parameters(2)));
    // Truncation goes towards zero, so -2.5 becomes -2 and not -3.
    manager.truncateValues(0, 0);
    // There is no chart series 5, so this call has to pass without changing the values of series
    // 0.
    manager.truncateValues(5, 0);
    EXPECT_EQ(valuesOf(manager, 0, 0), (std::vector<double>{1, -2}));
}

} // namespace
