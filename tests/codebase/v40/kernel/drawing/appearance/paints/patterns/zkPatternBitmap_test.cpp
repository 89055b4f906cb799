/*
 * Checks the 8 by 8 pattern table and the mask text helpers of zkPatternBitmap through its static
 * functions, so the tests share no state. Patterns are looked up by an ID that starts at 1, names
 * by an index that starts at 0, and out-of-range values of both come back as errors through
 * failureOf. A clear bit stands for a fore-colour pixel, which the darkness counts and the byte
 * conversion both rest on.
 */
#include <gtest/gtest.h>

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "../../../../../essentials/zkMarkupValueTestSupport.h"
#include "zkPatternBitmap.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;

namespace {

using Bytes = std::vector<uint8_t>;

// Eight minus the set bits of a byte gives its fore-colour pixels: 0x55 has four bits set and adds
// 4, so pattern 7 totals 32.
unsigned long clearBitsOf(Bytes const& bytes)
{
    unsigned long count = 0;
    for (uint8_t const byte : bytes)
        count += 8 - std::bitset<8>(byte).count();
    return count;
}

} // namespace

TEST(zkPatternBitmap, PredefinedPatterns)
{
    EXPECT_EQ(zkPatternBitmap::getPredefinedPattern(1), Bytes(8, 0xFF));
    EXPECT_EQ(zkPatternBitmap::getPredefinedPattern(2), Bytes(8, 0x00));
    EXPECT_EQ(zkPatternBitmap::getPredefinedPattern(7),
              (Bytes{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}));
    EXPECT_EQ(zkPatternBitmap::getPredefinedPattern(17),
              (Bytes{0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88}));
    EXPECT_EQ(zkPatternBitmap::getPredefinedPattern(64),
              (Bytes{0x7D, 0xBB, 0xC6, 0xBB, 0x7D, 0xFE, 0xFE, 0xFE}));
    EXPECT_EQ(zkPatternBitmap::getDefaultPattern(), zkPatternBitmap::getPredefinedPattern(7));
    // The error reports the zero-based position, not the ID passed in: 0 is reported as -1 and 65
    // as 64.
    for (long const id : {0L, 65L, -1L}) {
        SCOPED_TRACE(id);
        auto const failure = failureOf([id] { zkPatternBitmap::getPredefinedPattern(id); });
        EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
        EXPECT_EQ(failure.info,
                  "kNumOfPredefinedPatterns: 64\npatternID: " + std::to_string(id - 1) + "\n");
    }
}

// From white to black each named pattern shows more fore-colour pixels.
TEST(zkPatternBitmap, NamedPatternsDarkenInOrder)
{
    long const ids[] = {1, 15, 13, 12, 8, 7, 6, 5, 4, 3, 2};
    unsigned long const forePixels[] = {0, 2, 4, 8, 16, 32, 48, 56, 60, 62, 64};
    // Both arrays are indexed up to kNumOfPatternConst, so a new named pattern needs an entry in
    // each, at the same position.
    for (unsigned long i = 0; i < zkPatternBitmap::kNumOfPatternConst; ++i) {
        SCOPED_TRACE(zkPatternBitmap::kPatternNames[i]);
        EXPECT_EQ(zkPatternBitmap::getPatternID(i), ids[i]);
        EXPECT_EQ(clearBitsOf(zkPatternBitmap::getPredefinedPattern(ids[i])), forePixels[i]);
    }
    auto const failure = failureOf([] { zkPatternBitmap::getPatternID(11); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(failure.info, "index: 11\n");
}

TEST(zkPatternBitmap, MaskTestsAndConverters)
{
    // Going by the expected values, isValidBitMask accepts hexadecimal digits while
    // isValidByteMask accepts just 0 and 1. Blanks and tabs are skipped, and empty text passes
    // both.
    struct Case {
        char const* text;
        bool isBitMask, isByteMask;
    } const cases[] = {
        {"", true, true},       {"0 1\t1", true, true}, {"09afAF", true, false},
        {"0g", false, false},   {"1%", false, false},   {"012", true, false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zkPatternBitmap::isValidBitMask(zkString_v3(c.text)), c.isBitMask);
        EXPECT_EQ(zkPatternBitmap::isValidByteMask(zkString_v3(c.text)), c.isByteMask);
    }
    for (unsigned long const bits : {64UL, 256UL, 1024UL})
        EXPECT_TRUE(zkPatternBitmap::isValidMaskSize(bits)) << bits;
    for (unsigned long const bits : {0UL, 8UL, 63UL, 128UL, 512UL})
        EXPECT_FALSE(zkPatternBitmap::isValidMaskSize(bits)) << bits;

    // Whitespace yields no bit, and the non-zero digit a counts as one set bit, so six characters
    // give four bits.
    EXPECT_EQ(zkPatternBitmap::toBitMask(zkString_v3("0 1a\t0")),
              (std::vector<bool>{false, true, true, false}));
    // True bits are fore-colour pixels, clear in the mask; the first bit is the highest.
    EXPECT_EQ(zkPatternBitmap::toByteMask({true, false, false, false, false, false, false, true,
                                           false, true, true, true, true, true, true, true}),
              (Bytes{0x7E, 0x80}));
}
