#include "zkFormatNumber_OLD.h"

#include <gtest/gtest.h>

#include <vector>

TEST(zkFormatNumber_OLD, MeasuresAndAlignsDoubles)
{
    struct Case {
        std::vector<double> values;
        short intDigits;
        short fracDigits;
        std::vector<std::wstring> texts;
    };
    Case const cases[] = {
        {{1.5, -20.25, 300}, 3, 2, {L"  1.50", L"-20.25", L"300.00"}},
        {{3.14159, 12, -1.5}, 2, 5, {L" 3.14159", L"12.00000", L"-1.50000"}},
        {{1, 2, 10}, 2, -1, {L" 1", L" 2", L"10"}},
        {{0.1 + 0.2, 1.0 / 3.0}, 1, 15, {L"0.300000000000000", L"0.333333333333333"}},
        {{}, 0, -1, {}},
    };
    for (Case const& c : cases) {
        zkFormatNumber_OLD format;
        format.findMaxFieldWidth(c.values);
        EXPECT_EQ(format.getMaxNumOfIntDigits(), c.intDigits);
        EXPECT_EQ(format.getMaxNumOfFracDigits(), c.fracDigits);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(format.toFixedWidthString(c.values[i]), c.texts[i]);
        }
    }
}

TEST(zkFormatNumber_OLD, FixedWidthRules)
{
    zkFormatNumber_OLD format;
    format.setMaxNumOfIntDigits(3);
    format.setMaxNumOfFracDigits(2);
    EXPECT_EQ(format.toFixedWidthString(1.5), L"  1.50");
    EXPECT_EQ(format.toFixedWidthString(0.1 + 0.2), L"  0.30");
    EXPECT_EQ(format.toFixedWidthString(1.005), L"  1.00");  // 1.005 is below the half
    EXPECT_EQ(format.toFixedWidthString(1234.5), L"?");
    EXPECT_EQ(format.toFixedWidthString(7L), L"  7");
    EXPECT_EQ(format.toFixedWidthString(1234L), L"?");
    // Rounding keeps wide values whole (no 32-bit intermediate).
    format.setMaxNumOfIntDigits(12);
    EXPECT_EQ(format.toFixedWidthString(123456789012.125), L"123456789012.13");

    zkFormatNumber_OLD fractionOnly;
    fractionOnly.setMaxNumOfFracDigits(3);
    EXPECT_EQ(fractionOnly.toFixedWidthString(2.0), L"2.000");

    zkFormatNumber_OLD zeros;
    zeros.setMaxNumOfIntDigits(2);
    zeros.setFillCharacter(L'0');
    EXPECT_EQ(zeros.toFixedWidthString(7L), L"07");
}

TEST(zkFormatNumber_OLD, IntegerColumns)
{
    zkFormatNumber_OLD format;
    format.findMaxFieldWidth(std::vector<long>{-1234, 56});
    EXPECT_EQ(format.getMaxNumOfIntDigits(), 5);
    EXPECT_EQ(format.getMaxNumOfFracDigits(), -1);
    EXPECT_EQ(format.toFixedWidthString(56L), L"   56");
    format.findMaxFieldWidth(std::vector<short>{3, -12, 100});
    EXPECT_EQ(format.toFixedWidthString(short(3)), L"  3");
}

TEST(zkFormatNumber_OLD, FloatsMeasureAndRenderAtSixDigits)
{
    std::vector<float> const values = {0.1f, 1e6f, 12345678.0f, 1e-5f, 2.5f};
    zkFormatNumber_OLD format;
    format.findMaxFieldWidth(values);
    for (float v : values) {
        EXPECT_NE(format.toFixedWidthString(v), L"?") << v;
    }
    EXPECT_EQ(format.toFixedWidthString(0.1f), L"          0.1");  // widest: 1.23457e+07
    EXPECT_EQ(format.toFixedWidthString(1e6f), L"      1e+06");
}
