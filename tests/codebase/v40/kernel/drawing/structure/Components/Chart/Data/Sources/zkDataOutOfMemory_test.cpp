// Out-of-memory paths of the data classes: the test executable's operator new fails once.
#include "../../../../../../../../old/Basics_OLD/Sources/zkAllocationFailure.cpp"

#include "zkDataChartSeries.h"
#include "zkDataConstants.h"
#include "zkDataTestSupport.h"
#include "zkDataValueSeries.h"
#include "zkError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(OutOfMemory, AValueSeriesThatCannotTakeItsValuesStaysEmpty)
{
    zkDataValueSeries series(zkGRAPH::zkDataConstants::kNumber);
    const std::vector<double> values{1, 2, 3};
    zkAllocationFailure::failAt(1);
    series.fill(values, zkGRAPH::zkDataConstants::kDateTime, 0, 10, 0);
    zkAllocationFailure::disarm();
    EXPECT_EQ(series.getError()->getErrorCode(), zkError::kOutOfMemory);
    EXPECT_THAT(series.getError()->getErrorMessage(0, L"15"),
                testing::HasSubstr(L"zkDataValueSeries/fill/1"));
    EXPECT_EQ(series.getNumOfValues(), 0);
    EXPECT_EQ(series.getDataType(), zkGRAPH::zkDataConstants::kNumber);
}

// Limits other than the default ones take the block of the statistics: without room for it a
// fill leaves the series empty, a new limit leaves the limits as they were, and each says where.
TEST(OutOfMemory, LimitsWithoutRoomForTheirBlockAreNotTaken)
{
    double const d = zkGRAPH::zkDataConstants::kDefaultNumberLimit;
    zkDataValueSeries filled(zkGRAPH::zkDataConstants::kNumber);
    const std::vector<double> values{1, 5};
    zkAllocationFailure::failAt(1);
    filled.fill(values, zkGRAPH::zkDataConstants::kNumber, 2, 10, 0);
    zkAllocationFailure::disarm();
    ASSERT_NE(filled.getError(), nullptr);
    EXPECT_THAT(filled.getError()->getErrorMessage(0, L"15"),
                testing::HasSubstr(L"zkDataValueSeries/fill/2"));
    EXPECT_EQ(filled.getNumOfValues(), 0);
    EXPECT_EQ(filled.getLowerLimit(), -d);

    zkDataValueSeries limited({1, 5}, zkGRAPH::zkDataConstants::kNumber, -d, d, 0);
    zkAllocationFailure::failAt(1);
    limited.setUpperLimit(3);
    zkAllocationFailure::disarm();
    ASSERT_NE(limited.getError(), nullptr);
    EXPECT_THAT(limited.getError()->getErrorMessage(0, L"15"),
                testing::HasSubstr(L"zkDataValueSeries/setUpperLimit/1"));
    EXPECT_EQ(limited.getUpperLimit(), d);
    EXPECT_EQ(limited.getNumOfInvalidValues(), 0);
}

// The categories take the block of the statistics when it is not made yet: without room for
// it the series has no categories, says where the room was missing and keeps its values.
TEST(OutOfMemory, CategoriesWithoutRoomForTheirBlockAreNotMade)
{
    double const d = zkGRAPH::zkDataConstants::kDefaultNumberLimit;
    zkDataValueSeries series({2, 1, 2}, zkGRAPH::zkDataConstants::kNumber, -d, d, 0);
    zkAllocationFailure::failAt(1);
    series.setUpCategories();
    zkAllocationFailure::disarm();
    ASSERT_NE(series.getError(), nullptr);
    EXPECT_EQ(series.getError()->getErrorCode(), zkError::kOutOfMemory);
    EXPECT_THAT(series.getError()->getErrorMessage(0, L"15"),
                testing::HasSubstr(L"zkDataValueSeries/setUpCategories/1"));
    EXPECT_FALSE(series.hasCategories());
    EXPECT_EQ(series.getValues(), (std::vector<double>{2, 1, 2}));
    EXPECT_DOUBLE_EQ(series.getMaxValue(), 2.0);
    EXPECT_DOUBLE_EQ(series.getMean(), 5.0 / 3.0);
}

// A chart series makes the room for all its value series at once; without it the series
// holds none and answers every question about them neutrally.
TEST(OutOfMemory, AChartSeriesWithoutRoomForItsValueSeriesHoldsNone)
{
    zkAllocationFailure::failAt(1);
    zkDataChartSeries series(nullptr, 0, 0, 0, 2, 1);
    zkAllocationFailure::disarm();
    ASSERT_NE(series.getError(), nullptr);
    EXPECT_EQ(series.getError()->getErrorCode(), zkError::kOutOfMemory);
    EXPECT_THAT(series.getError()->getErrorMessage(0, L"15"),
                testing::HasSubstr(L"zkDataChartSeries/addIntervalSeries/1"));
    EXPECT_EQ(series.getNumOfValueSeries(), 0);
    EXPECT_EQ(series.getDataType(0), zkGRAPH::zkDataConstants::kUndefined);
    EXPECT_TRUE(series.getValues(1).empty());
    EXPECT_TRUE(series.isValid());

    zkDataChartSeries made(nullptr, 0, 0, 0, 2, 1);
    EXPECT_FALSE(made.isError());
    EXPECT_EQ(made.getNumOfValueSeries(), 2);
    EXPECT_EQ(made.getDataType(1), zkGRAPH::zkDataConstants::kInterval);
    made.fill(1, {3, 4}, zkGRAPH::zkDataConstants::kInterval, 0, 10, 0);
    EXPECT_DOUBLE_EQ(made.getValue(1, 1), 4.0);
    EXPECT_EQ(made.getNumOfValues(0), 0);
}

// A kept interval series is made at the first question its value and count cannot answer:
// without room for it the question gets a neutral answer, the series says where the room was
// missing and still answers from its value and count.
TEST(OutOfMemory, AKeptIntervalSeriesWithoutRoomToBeMadeStaysKept)
{
    zkDataChartSeries series(nullptr, 0, 0, 0, 1, 1);
    series.fill(0, {2, 2}, zkGRAPH::zkDataConstants::kInterval,
                -zkGRAPH::zkDataConstants::kDefaultNumberLimit,
                zkGRAPH::zkDataConstants::kDefaultNumberLimit, zkGRAPH::zkDataConstants::kRaw);
    zkAllocationFailure::failAt(1);
    const double mean = series.getMean(0);
    zkAllocationFailure::disarm();
    EXPECT_EQ(mean, 0.0);
    ASSERT_TRUE(series.isError());
    EXPECT_EQ(series.getError()->getErrorCode(), zkError::kOutOfMemory);
    EXPECT_THAT(series.getError()->getErrorMessage(0, L"15"),
                testing::HasSubstr(L"zkDataChartSeries/made/1"));
    EXPECT_EQ(series.getValues(0), (std::vector<double>{2, 2}));
    EXPECT_EQ(series.getMaxValue(0), 2.0);
    EXPECT_EQ(series.getMean(0), 2.0);
}

// Every allocation of a chart's set-up failing in turn, for chart series that hold their one
// value series inside and for those that hold two in a block: the set-up stops out of memory
// and the manager goes cleanly, or it makes every value series whole.
TEST(OutOfMemory, EveryAllocationOfTheChartSeriesSetUpFailingInTurn)
{
    using namespace zkDataTest;
    for (long roles : {1L, 2L}) {
        SCOPED_TRACE(roles);
        zkUserSettings settings;
        bool complete = false;
        for (long n = 1; n < 400 && !complete; ++n) {
            SCOPED_TRACE(n);
            zkDataManager m(&settings);
            m.assign(statement(settings, zkFunction::kChartData,
                               {L"1 2 3 4 5", L"6 7", L"8 9 10 11 12"})
                         .get());
            ASSERT_FALSE(m.isError());
            zkAllocationFailure::failAt(n);
            complete = setUp(m, parameters(roles));
            zkAllocationFailure::disarm();
            if (!complete) {
                ASSERT_TRUE(m.isError());
                if (m.getError()) {
                    EXPECT_EQ(m.getError()->getErrorCode(), zkError::kOutOfMemory);
                }
                continue;
            }
            if (roles == 1) {
                ASSERT_EQ(m.getNumOfChartSeries(), 3);
                EXPECT_EQ(valuesOf(m, 0, 0), (std::vector<double>{1, 2, 3, 4, 5}));
                EXPECT_EQ(valuesOf(m, 1, 0), (std::vector<double>{6, 7}));
                EXPECT_EQ(valuesOf(m, 2, 0), (std::vector<double>{8, 9, 10, 11, 12}));
            } else {
                ASSERT_EQ(m.getNumOfChartSeries(), 1);
                EXPECT_EQ(valuesOf(m, 0, 0), (std::vector<double>{1, 2}));
                EXPECT_EQ(valuesOf(m, 0, 1), (std::vector<double>{6, 7}));
            }
        }
        EXPECT_TRUE(complete);
    }
}

} // namespace
