/*
 * Compares the numeric bounds with std::numeric_limits of fixed-width types, then reads the text
 * that a dump writes. The dump test runs the call inside captureTrace and searches the returned
 * wide string, so the spacing of the dump counts as part of the result.
 */
#include "zkLimits.h"

#include "../../v40/essentials/exceptions/zkTraceCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The old generation's long is 32-bit, whatever the platform's long is.
TEST(zkLimits, BoundsOfTheOldBaseTypes)
{
    EXPECT_EQ(zkLimits::kMinShortValue, std::numeric_limits<int16_t>::min());
    EXPECT_EQ(zkLimits::kMaxShortValue, std::numeric_limits<int16_t>::max());
    EXPECT_EQ(zkLimits::kMinLongValue, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(zkLimits::kMaxLongValue, std::numeric_limits<int32_t>::max());
    // For floating types min() is the smallest positive normal value, about 1.18e-38 for float,
    // not the most negative one, so this constant cannot serve as a lower bound for signed data.
    EXPECT_EQ(zkLimits::kMinFloatValue, std::numeric_limits<float>::min());
    EXPECT_EQ(zkLimits::kMaxFloatValue, std::numeric_limits<float>::max());
    EXPECT_EQ(zkLimits::kFloatEpsilon, std::numeric_limits<float>::epsilon());
    EXPECT_EQ(zkLimits::kMinDoubleValue, std::numeric_limits<double>::min());
    EXPECT_EQ(zkLimits::kMaxDoubleValue, std::numeric_limits<double>::max());
    EXPECT_EQ(zkLimits::kDoubleEpsilon, std::numeric_limits<double>::epsilon());
}

TEST(zkLimits, DumpWritesThirteenConstantsWithoutTheSubViewLevels)
{
    std::wstring const trace = captureTrace([] { zkLimits::dump(); });
    EXPECT_NE(trace.find(L"   zkLimits\n"), std::wstring::npos);
    EXPECT_NE(trace.find(L"   static const short kMinShortValue:   -32768\n"), std::wstring::npos);
    EXPECT_NE(trace.find(L"   static const long kMinLongValue:     -2147483648\n"),
              std::wstring::npos);
    EXPECT_NE(trace.find(L"   static const long kMaxNumOfStyles:   10000\n"), std::wstring::npos);
    std::size_t lines = 0;
    // The search restarts one character past each hit, so a hit is not counted twice, and it ends
    // at npos.
    for (std::size_t at = trace.find(L"static const"); at != std::wstring::npos;
         at = trace.find(L"static const", at + 1))
        ++lines;
    EXPECT_EQ(lines, 13u);
    EXPECT_EQ(trace.find(L"kMaxSubViewLevels"), std::wstring::npos);
}

} // namespace
