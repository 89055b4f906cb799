/*
 * Checks how the number formatter measures columns, pads values to them, picks a specifier for a
 * set of values and writes whole numbers by a short cut. The column tests share one path:
 * findMaxFieldWidth or the two digit setters fix the width, and toFixedWidthString then fits
 * single values into it. The find tests hand a value set to find and compare the specifier text it
 * returns. The last test compares the static shortWholeText with the full toString path over a
 * grid of settings, formats and values.
 */
#include "zkFormatNumber_OLD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "zkFormatSettings.h"

TEST(zkFormatNumber_OLD, MeasuresAndAlignsDoubles)
{
    // A sign takes up an integer place: -20.25 needs three, as 300 does. With two fraction digits
    // every text is 3 + 1 + 2 = 6 characters long, so 1.5 becomes two blanks and 1.50. A fraction
    // count of -1 means no decimal point at all, and an empty vector yields 0 and -1.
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
    // A value that needs more integer digits than the width allows gives a question mark instead
    // of a longer text, so a column never shifts.
    EXPECT_EQ(format.toFixedWidthString(1234.5), L"?");
    // The long overload ignores the fraction setting: 7 is padded to the three integer places
    // only, without a point.
    EXPECT_EQ(format.toFixedWidthString(7L), L"  7");
    EXPECT_EQ(format.toFixedWidthString(1234L), L"?");
    // Rounding keeps wide values whole (no 32-bit intermediate).
    format.setMaxNumOfIntDigits(12);
    // The fraction .125 is exact in binary, so this is a true tie, and .13 shows that it rounds
    // away from zero; rounding half to even would give .12.
    EXPECT_EQ(format.toFixedWidthString(123456789012.125), L"123456789012.13");

    zkFormatNumber_OLD fractionOnly;
    fractionOnly.setMaxNumOfFracDigits(3);
    // No integer width was set here, and that does not count as too narrow: the integer part is
    // written at its own length.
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
    // A second measurement replaces the first. The width drops from 5, for -1234, to 3, so the
    // text for 3 has two blanks and not four.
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
    // The padding applies to the part before the point, and a text with an exponent counts whole.
    // 1.23457e+07 has 11 characters, so the 0 of 0.1 and the last digit of 1e+06 both land in
    // column 11, and .1 follows behind it.
    EXPECT_EQ(format.toFixedWidthString(0.1f), L"          0.1");  // widest: 1.23457e+07
    EXPECT_EQ(format.toFixedWidthString(1e6f), L"      1e+06");
}

TEST(zkFormatNumber_OLD, FindChoosesSpecifierForValueSets)
{
    double const inf = std::numeric_limits<double>::infinity();
    double const nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> values;
        wchar_t const* specifier;
    };
    // Integer and fraction digits share a budget of nine: 123456.789 keeps three decimals (6 + 3),
    // while 1234567.891 keeps two (7 + 2). Whole values stay plain up to 999999999, and 1e9 turns
    // scientific. Small values turn at the fifth decimal: 0.00012 still fits f5, 0.000012 becomes
    // e1. A NaN is passed over wherever it stands in the set.
    Case const cases[] = {
        {{}, L"u"},
        {{0, 0}, L"u"},
        {{1, 2, 3}, L"u"},
        {{-7, 12}, L"u"},
        {{0.5}, L"f1"},
        {{0.25, 0.5, 0.75, 1}, L"f2"},
        {{1234.5678}, L"f4"},
        {{123456.789}, L"f3"},
        {{1234567.891}, L"f2"},
        {{1234567.89, 7654321.12}, L"f2"},
        {{123456789.1}, L"u"},
        {{999999999}, L"u"},
        {{1e9}, L"e0"},
        {{1.5, 123456789}, L"f1"},
        // The fraction limit follows the integer digits seen before the first fraction.
        {{123456789, 1.5}, L"f0"},
        {{0.00012}, L"f5"},
        {{0.000012}, L"e1"},
        {{-0.000012}, L"e1"},
        {{1e10}, L"e0"},
        // Once scientific, later values only widen the significant digits.
        {{1e10, 1.2345}, L"e4"},
        {{1e-20, 1}, L"u"},
        // Whole mantissas, as most tick values have, beside ones with digits.
        {{10, 20, 80, 90}, L"u"},
        {{0.003, 0.05}, L"f3"},
        {{7e-6}, L"e0"},
        {{7e-6, 2.5e-6}, L"e1"},
        {{15, 25, 75}, L"u"},
        {{1.1, 2.2}, L"f1"},
        {{1.001}, L"f3"},
        {{1234.5, 0.25}, L"f2"},
        {{12345.6789}, L"f4"},
        // Nine digits round this mantissa up to 10.
        {{9.999999999, 2}, L"f1"},
        // Beyond the data limit: skipped, yet it still sets the tolerance.
        {{1.79e308, 0.5}, L"u"},
        {{inf, 0.5}, L"u"},
        {{-inf, 2.5}, L"u"},
        {{nan}, L"u"},
        {{nan, 0.5}, L"f1"},
        {{0.5, nan, 0.25}, L"f2"},
    };
    zkFormatNumber_OLD const format;
    for (Case const& c : cases) {
        EXPECT_EQ(format.find(c.values), c.specifier) << ::testing::PrintToString(c.values);
    }
    EXPECT_EQ(format.find(0.125), L"f3");
    EXPECT_EQ(format.find(42.0), L"u");
}

TEST(zkFormatNumber_OLD, FoundSpecifierFormatsTheValues)
{
    zkFormatNumber_OLD format;
    std::vector<double> const values = {0.25, 12.5, 3};
    std::wstring const specifier = format.find(values);
    // find returns the bare specifier, but toString expects a full format text, so the bars must
    // be attached first. The two decimals come from 0.25, the value with the longest fraction.
    EXPECT_EQ(format.toString(12.5, zkFormat::attachSeparators(specifier)), L"12.50");
    EXPECT_FALSE(format.isError());
}

// The whole-number short cut answers what a new formatter with the same settings makes, or
// nothing: values around every power of ten up to past the 32-bit range, both zeros,
// fractions and non-numbers, under plain, decorated and other formats, with and without
// thousands separators and with decimal points that are digits.
TEST(zkFormatNumber_OLD, ShortWholeTextIsTheFormattersText)
{
    double const inf = std::numeric_limits<double>::infinity();
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1e-300, 4.9e-324, 999999999.5, 1e15, 1e300,
                                  std::nan(""), inf, -inf, 123456789.0, -123456789.0, 2147483647.0};
    // Powers of ten are exact in a double up to this size, so the loop ends after 1e10. For each p
    // it adds p-1, p, p+1 and 7p with both signs; p = 10 gives 9, 10, 11 and 70.
    for (double p = 1; p <= 1e10; p *= 10)
        for (double const d : {-1.0, 0.0, 1.0, 7.0 * p - p})
            values.insert(values.end(), {p + d, -(p + d)});
    std::wstring const formats[] = {L"|u|", L"u", L"|u", L"||", L"|u|x", L"x|u|", L"|i|", L"|f2|",
                                    L"|u2|", L"|+u|", L"", L"|U|"};
    auto settings = [](wchar_t separator, short group, wchar_t point) {
        auto made = std::make_unique<zkFormatSettings>();
        made->setThousandsSeparator(separator);
        made->setThousandsGroupSize(group);
        made->setDecimalPointCharacter(point);
        return made;
    };
    // The kinds run from no settings at all to a decimal point that is itself a digit. With such a
    // point, code that searches the text for it would hit ordinary digits.
    std::unique_ptr<zkFormatSettings> const kinds[] = {
        nullptr,
        std::make_unique<zkFormatSettings>(),
        settings(L',', 3, L'.'),
        settings(L'.', 3, L','),
        settings(L'\'', 1, L'.'),
        settings(L',', 0, L'.'),
        settings(L',', 9, L'.'),
        settings(L',', 2, L'1'),
        settings(0, 3, L'0'),
    };
    int made = 0;
    for (auto const& kind : kinds)
        for (std::wstring const& format : formats)
            for (double const value : values) {
                std::wstring text = L"untouched";
                bool const taken = zkFormatNumber_OLD::shortWholeText(value, format, kind.get(), text);
                // A new formatter is built for each value, so no error or format left by an
                // earlier call can affect the expected text.
                std::wstring const expected = zkFormatNumber_OLD(kind.get()).toString(value, format);
                // When the short cut declines, it must leave the output argument as it was,
                // because a caller then goes on to the full path.
                EXPECT_EQ(text, taken ? expected : L"untouched")
                    << value << " " << std::string(format.begin(), format.end());
                made += taken ? 1 : 0;
            }
    // Declining every value would satisfy the loop above as well, so this proves that the short
    // cut is really taken.
    EXPECT_GT(made, 100);
    std::wstring text;
    ASSERT_TRUE(zkFormatNumber_OLD::shortWholeText(-100, L"|u|", nullptr, text));
    EXPECT_EQ(text, L"-100");
}
