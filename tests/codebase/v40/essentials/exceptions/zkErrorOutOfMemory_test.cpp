#include "zkError.h"
#include "zkParsingError.h"
#include "zkRuntimeError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// The record must survive a failed allocation of its sub-record. This executable's global
// operator new refuses one allocation of an armed size; nothing else changes.
namespace {
std::size_t gRefusedSize = 0;
}

void* operator new(std::size_t size)
{
    if (gRefusedSize != 0 && size == gRefusedSize) {
        gRefusedSize = 0;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// The replaced operator new above takes its memory from malloc, so free is the match;
// the compiler cannot see that through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#pragma GCC diagnostic pop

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
    gRefusedSize = sizeof(zkParsingError);
    target.set(&source);
    EXPECT_EQ(target.getErrorCode(), zkError::kOutOfMemory);
}

} // namespace
