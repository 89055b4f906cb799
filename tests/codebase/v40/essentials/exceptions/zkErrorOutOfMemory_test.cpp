/*
 * Makes the allocation of an error's sub-record fail and checks that the record then reports out
 * of memory. Each test arms gRefusedSize with the size of one sub-record type right before the
 * call that allocates it, so nothing else of that size may be allocated in between.
 */
#include "zkError.h"
#include "zkParsingError.h"
#include "zkRuntimeError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "../../../zkRefusedAllocation.h"

// The record must survive a failed allocation of its sub-record; the allocation of an
// armed size is refused.
namespace {

TEST(zkErrorOutOfMemory, FailedParsingSubRecordLeavesOutOfMemoryWithItsLocation)
{
    zkError error;
    gRefusedSize = sizeof(zkParsingError);
    error.set(zkError::kSyntaxError, 3L, L"Bar(1,2");
    EXPECT_EQ(gRefusedSize, 0u) << "the sub-record was not allocated with this size";
    EXPECT_EQ(error.getErrorCode(), zkError::kOutOfMemory);
    EXPECT_EQ(error.getErrorMessage(1, L"14"),
              L"5000: Out of memory.\nzkError/createParsingError/1\n");
}

TEST(zkErrorOutOfMemory, FailedRuntimeSubRecordLeavesOutOfMemoryWithItsLocation)
{
    zkError error;
    gRefusedSize = sizeof(zkRuntimeError);
    error.set(zkError::kQuickDrawError, short(-108));
    EXPECT_EQ(gRefusedSize, 0u);
    EXPECT_EQ(error.getErrorMessage(2, L"14"),
              L"5000: Ungenuegend Speicher.\nzkError/createRuntimeError/1\n");
}

TEST(zkErrorOutOfMemory, FailedCopyKeepsTheOutOfMemoryError)
{
    zkError source;
    source.set(zkError::kSyntaxError, 3L, L"Bar(1,2");
    zkError target;
    // Armed only after the source has its own parsing sub-record; arming earlier would refuse that
    // one and leave the copy untested.
    gRefusedSize = sizeof(zkParsingError);
    target.set(&source);
    EXPECT_EQ(target.getErrorCode(), zkError::kOutOfMemory);
}

} // namespace
