// Out-of-memory paths of the data classes: the test executable's operator new fails once.
#include "../../../../../../../../old/Basics_OLD/Sources/zkAllocationFailure.cpp"

#include "zkDataConstants.h"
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

} // namespace
