#include <gtest/gtest.h>

#include <new>

#include "zkAllocationFailure.h"
#include "zkError.h"
#include "zkErrorHolder_OLD.h"

namespace {

// A holder's record is made when something is recorded in it or it is handed out: polling,
// clearing and taking over "no error" make none; a deleted record still reads as an error
// without one until it is made again.
TEST(zkErrorHolder_OLD, RecordIsMadeWhenSomethingIsRecorded)
{
    zkErrorHolder_OLD holder;
    zkErrorHolder_OLD const clean;
    zkAllocationFailure::failAt(1);
    try {
        EXPECT_FALSE(holder.isError());
        holder.resetError();
        holder.setError(clean.isError() ? clean.getError() : nullptr);
        zkAllocationFailure::disarm();
    } catch (const std::bad_alloc&) {
        zkAllocationFailure::disarm();
        ADD_FAILURE() << "reading or clearing the error made a record";
    }
    holder.setError(zkError::kNotEnoughData, L"zkChartData_OLD/read/1");
    ASSERT_NE(holder.getError(), nullptr);
    EXPECT_EQ(holder.getError()->getErrorCode(), zkError::kNotEnoughData);

    holder.deleteError();
    EXPECT_TRUE(holder.isError());
    EXPECT_EQ(holder.getError(), nullptr);
    holder.setError(zkError::kPathError);
    EXPECT_EQ(holder.getError(), nullptr);
    holder.createError();
    EXPECT_FALSE(holder.isError());
    EXPECT_TRUE(holder.getError()->isBlank());
}

} // namespace
