/*
 * Splits list texts into shorts and checks stored values against long bounds, with the two result
 * slots carrying an error code and the zero-based index of the offending item, or -1.
 */
#include "zkError.h"
#include "zkShortArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ShortListCase
{
    std::wstring text;
    bool ok;
    long code;
    long position;
    long count;
};

TEST(zkShortArray, ListTextTable)
{
    ShortListCase const cases[] = {
        {L"12 56 -34", true, zkError::kNoError, -1, 3},
        {L"2,5", false, zkError::kValueError, 0, 0},
        {L"1 2.0", false, zkError::kValueError, 1, 1},
        {L"32767 -32768", true, zkError::kNoError, -1, 2},
        // 40000 used to arrive as 32767 and pass a 0..32767 range check.
        {L"1 40000 2", false, zkError::kOutOfRange, 1, 1},
        {L"-32769", false, zkError::kOutOfRange, 0, 0},
    };
    for (auto const& c : cases) {
        std::string const label(c.text.begin(), c.text.end());
        zkShortArray a;
        // No case expects 99, so a slot left unwritten fails the comparison.
        long result[2] = {99, 99};
        EXPECT_EQ(a.addValues(c.text, L' ', result), c.ok) << label;
        EXPECT_EQ(result[0], c.code) << label;
        EXPECT_EQ(result[1], c.position) << label;
        // Values read before a bad item stay: "1 40000 2" stops at index 1 and holds one value.
        EXPECT_EQ(a.getNumOfValues(), c.count) << label;
    }
}

TEST(zkShortArray, RangeUsesLongBounds)
{
    zkShortArray a(std::vector<short>{-5, 0, 7});
    long result[2];
    EXPECT_TRUE(a.verifyRange(-5L, 7L, result));
    EXPECT_FALSE(a.verifyRange(-4L, 7L, result));
    EXPECT_EQ(result[1], 0);
    // The item -5 is below 0 too, yet index 2 is reported: the third and fourth arguments limit
    // the check to items 1 to 2.
    EXPECT_FALSE(a.verifyRange(0L, 6L, 1L, 2L, result));
    EXPECT_EQ(result[1], 2);
    EXPECT_EQ(a.getID(), zkPrimitive::kShortArray);
    EXPECT_EQ(a.toString(), L"-5 0 7");
    EXPECT_EQ(a.toDoubleNth(2), 7.0);
}

} // namespace
