/*
 * Checks how zkFormatNumber turns numbers into text. The first tests run values through toString
 * with different specifiers, covering rounding, signs, exponents, separators, padding and refused
 * texts, then come syntax checks, small helpers, copying and dumps. The last group picks a
 * specifier for a list of values and measures column widths, which toFixedWidthString then uses to
 * line the texts up. Settings persist in the format object, so within a test the order of the
 * setters matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkFormatNumber.h"
#include "zkNumberConstants.h"
#include "zkSettingsFormatNumber_OLD.h"

using namespace zkGRAPH;

namespace {

std::wstring formatted(zkFormatNumber& format, double value, std::wstring const& text)
{
    return format.toString(value, zkString_v3(text)).getWStringSTL();
}

// ReferenceTable stores bare specifiers such as "f2", while the forced sign test stores them with
// separators as "|f2|".
struct zkSpecifierCase {
    double value;
    wchar_t const* specifier;
    wchar_t const* text;
};

// The formatter's reference table, defaults from settings.
TEST(zkFormatNumber, ReferenceTable)
{
    // A number before the letter is a power of ten applied to the value: 0.5 with "2i0" is 0.5 *
    // 100 = 50, and 12345 with "-3f1" is 12.345, shown as 12.3. For "i" the number behind it
    // counts places rounded to zero, so "i2" makes 12345 into 12300. With "e1", 9.96 becomes
    // "10.0e+00", since rounding the mantissa does not raise the exponent again.
    zkSpecifierCase const cases[] = {
        { 1234.567, L"f2", L"1234.57" },   { 2.7, L"f0", L"3." },
        { 12345, L"i2", L"12300" },        { -2.5, L"i0", L"-3" },
        { 0.5, L"2i0", L"50" },            { 12345, L"-3f1", L"12.3" },
        { 3.14159, L"+f1", L"+3.1" },      { 1234.5, L"+-3f2", L"+1.23" },
        { 5, L"+i0", L"+5" },              { 0, L"+u", L"+0" },
        { 1234.5, L"u", L"1234.5" },       { 1e10, L"u", L"1e+10" },
        { -0.001, L"f2", L"0.00" },        { -0.001, L"+f2", L"+0.00" },
        { -0.007, L"f2", L"-0.01" },       { 12345, L"e2", L"1.23e+04" },
        { 0.000123, L"E3", L"1.230E-04" }, { 0, L"e2", L"0.00e+00" },
        { 0, L"+e2", L"+0.00e+00" },       { -1234.5, L"+e1", L"-1.2e+03" },
        { 9.96, L"e1", L"10.0e+00" },      { 123.456, L"g2", L"123.46" },
        { 12345, L"G2", L"1.23E+04" },     { 12345, L"h2", L"12.3e+03" },
        { 12345, L"h1", L"12e+03" },       { 0.05, L"h2", L"50.0e-03" },
    };
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    for (zkSpecifierCase const& c : cases) {
        // Without the separators "f2" would be read as a prefix and printed literally.
        std::wstring const text = zkFormatABC::attachSeparators(zkString_v3(c.specifier)).getWStringSTL();
        EXPECT_EQ(formatted(format, c.value, text), c.text) << c.value << " " << std::string(text.begin(), text.end());
    }
}

// A forced sign never turns a negative value positive.
TEST(zkFormatNumber, ForcedSignKeepsNegativeValuesNegative)
{
    // The sign follows the rounded value: -0.4 with "+i0" rounds to zero and shows "+0", while
    // -0.007 with "+f2" is still -0.01 after rounding and keeps its minus.
    zkSpecifierCase const cases[] = {
        { -0.007, L"|+f2|", L"-0.01" },   { -0.5, L"|+u|", L"-0.5" },
        { 0.5, L"|+u|", L"+0.5" },        { -12, L"|+i0|", L"-12" },
        { -0.4, L"|+i0|", L"+0" },        { -5, L"|+g2|", L"-5.00" },
        { 7, L"|+h0|", L"+7e+00" },       { -1e-9, L"|+f3|", L"+0.000" },
    };
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    for (zkSpecifierCase const& c : cases)
        EXPECT_EQ(formatted(format, c.value, c.specifier), c.text) << c.value;
}

TEST(zkFormatNumber, PrefixPostfixAndRejectedTexts)
{
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    EXPECT_EQ(formatted(format, 12.5, L"Total: |f2| EUR"), L"Total: 12.50 EUR");
    // A text without separators has no specifier, so only the prefix is printed and the value does
    // not appear.
    EXPECT_EQ(formatted(format, 12.5, L"abc"), L"abc");
    // With a text passed in, toString does not throw for a malformed one but falls back to the
    // plain form of the value.
    for (wchar_t const* rejected : { L"a|b", L"|f|", L"|u2|", L"|x2|", L"|++f2|", L"|5|", L"|abcu|", L"|-u|", L"|12f2|" })
        EXPECT_EQ(formatted(format, 12.5, rejected), L"12.5") << std::wstring(rejected).size();
}

TEST(zkFormatNumber, RejectedSpecifierThrowsFromToString)
{
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    // The setter accepts the unknown letter unchecked; the error appears only when a number is
    // formatted, hence "formatNumber" as the function name.
    format.setFormatSpecifier(zkString_v3(L"x2"));
    try {
        format.toString(1.0);
        FAIL() << "no exception";
    } catch (zkException const& e) {
        EXPECT_EQ(e.getErrorID(), zkErrorConstants::kInvalidNumberFormat);
        EXPECT_STREQ(e.getFunctionName(), "formatNumber");
    }
}

TEST(zkFormatNumber, LargeIntegersKeepTheirDigits)
{
    // These values exceed 32 bits, and 1e20 exceeds even a 64-bit integer, so converting to an
    // integer type on the way would lose digits.
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    EXPECT_EQ(formatted(format, 1e10, L"|i0|"), L"10000000000");
    EXPECT_EQ(formatted(format, -3e12, L"|i3|"), L"-3000000000000");
    EXPECT_EQ(formatted(format, 1e20, L"|i0|"), L"100000000000000000000");
    EXPECT_EQ(formatted(format, -0.2, L"|i0|"), L"0");
}

TEST(zkFormatNumber, NonFiniteValuesUseTheDefaultForm)
{
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    double const inf = std::numeric_limits<double>::infinity();
    // Infinity and nan ignore the specifier, so no exponent, precision or rounding is applied to
    // them.
    for (wchar_t const* spec : { L"|f2|", L"|e3|", L"|h2|", L"|i0|", L"|u|" }) {
        EXPECT_EQ(formatted(format, inf, spec), L"inf");
        EXPECT_EQ(formatted(format, -inf, spec), L"-inf");
        EXPECT_EQ(formatted(format, std::nan(""), spec), L"nan");
    }
}

TEST(zkFormatNumber, EngineeringShiftNeverMakesANegativePrecision)
{
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    // The exponent 4 of 12345 drops to the multiple of three below it, which moves one digit in
    // front of the point. That leaves 0 - 1 = -1 decimals, which has to be held at 0.
    EXPECT_EQ(formatted(format, 12345, L"|h0|"), L"12e+03");
    // Here two digits move, so 1 - 2 = -1 is held at 0 as well and all three leading digits
    // remain.
    EXPECT_EQ(formatted(format, 123456, L"|h1|"), L"123e+03");
}

TEST(zkFormatNumber, ThousandsSeparatorsAndDecimalPoint)
{
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    format.setThousandsSeparator(zkString_v3(L","));
    EXPECT_EQ(formatted(format, 1234567.891, L"|f2|"), L"1,234,567.89");
    EXPECT_EQ(formatted(format, -1234567, L"|i0|"), L"-1,234,567");
    EXPECT_EQ(formatted(format, 1234.5, L"|+f1|"), L"+1,234.5");
    // Grouping must leave the exponent form alone.
    EXPECT_EQ(formatted(format, 1e21, L"|u|"), L"1e+21");
    EXPECT_EQ(formatted(format, 123, L"|f0|"), L"123.");
    // Six digits fill two whole groups, so this catches a separator placed between the minus and
    // the first digit, as in "-,123,456".
    EXPECT_EQ(formatted(format, -123456, L"|i0|"), L"-123,456");

    // Swapping the two characters shows that grouping and decimal point do not get mixed up when
    // the separator is the usual decimal point.
    format.setDecimalPointCharacter(zkString_v3(L","));
    format.setThousandsSeparator(zkString_v3(L"."));
    EXPECT_EQ(formatted(format, 1234567.891, L"|f2|"), L"1.234.567,89");
    EXPECT_EQ(formatted(format, 1234.5, L"|u|"), L"1.234,5");

    // A group of no digits groups nothing instead of looping.
    format.setThousandsGrouping(zkString_v3(L"0"));
    EXPECT_EQ(formatted(format, 1234567, L"|i0|"), L"1234567");
    // A grouping that is no number fails the formatting; the default form remains.
    format.setThousandsGrouping(zkString_v3(L"x"));
    EXPECT_EQ(formatted(format, 1234567, L"|i0|"), L"1234567");
}

TEST(zkFormatNumber, FieldWidthPadsAndNeverCuts)
{
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    format.setMaxNumOfIntDigits(6);
    EXPECT_TRUE(format.hasFieldWidth());
    EXPECT_EQ(formatted(format, 42, L"|i0|"), L"    42");
    EXPECT_EQ(formatted(format, 12345678, L"|i0|"), L"12345678");
    // Padding applies to the whole text including prefix and postfix: "x3.5y" has five characters,
    // so one blank goes in front of the prefix.
    EXPECT_EQ(formatted(format, 3.5, L"x|f1|y"), L" x3.5y");
    format.setMaxNumOfFracDigits(2);
    format.setFillCharacter(zkString_v3(L"*"));
    // The field is now 6 + 2 = 8 characters wide; the decimal point gets no extra place here, so
    // "3.5" receives five fill characters.
    EXPECT_EQ(formatted(format, 3.5, L"|f1|"), L"*****3.5");
}

TEST(zkFormatNumber, SyntaxCheckUsesTheFormattingRules)
{
    zkFormatNumber const format{ zkSettingsFormatNumber_OLD() };
    // An empty specifier and a text of prefix only count as valid, as does a scale in front of
    // "u". The scale is a single digit with an optional sign, so "12f2" and "-f2" below are
    // refused.
    for (wchar_t const* good : { L"|+-3f2|", L"|u|", L"||", L"abc", L"|+u|", L"|-5u|", L"|9e9|" })
        EXPECT_EQ(format.verifySyntax(zkString_v3(good)), zkErrorConstants::kNoError);
    for (wchar_t const* bad : { L"a|b", L"|f|", L"|12f2|", L"|abcu|", L"|u2|", L"|x2|", L"|-f2|" })
        EXPECT_EQ(format.verifySyntax(zkString_v3(bad)), zkErrorConstants::kInvalidNumberFormat);
}

TEST(zkFormatNumber, Pieces)
{
    zkFormatNumber const format{ zkSettingsFormatNumber_OLD() };
    // The minus is dropped only when at least one digit follows and all digits are zero; "-0.001"
    // and a lone "-" stay unchanged.
    EXPECT_EQ(format.correctNegativeZero("-0"), "0");
    EXPECT_EQ(format.correctNegativeZero("-0."), "0.");
    EXPECT_EQ(format.correctNegativeZero("-0.000"), "0.000");
    EXPECT_EQ(format.correctNegativeZero("-.00"), ".00");
    EXPECT_EQ(format.correctNegativeZero("-0.001"), "-0.001");
    EXPECT_EQ(format.correctNegativeZero("-1"), "-1");
    EXPECT_EQ(format.correctNegativeZero("-"), "-");
    // The exponent has at least two digits and a sign, and grows to three for 100. Of the format
    // letter only its case survives: "h" writes "e" and "G" writes "E".
    EXPECT_EQ(format.formatExponent(4, L'e').getWStringSTL(), L"e+04");
    EXPECT_EQ(format.formatExponent(-5, L'E').getWStringSTL(), L"E-05");
    EXPECT_EQ(format.formatExponent(100, L'h').getWStringSTL(), L"e+100");
    EXPECT_EQ(format.formatExponent(10, L'G').getWStringSTL(), L"E+10");
    EXPECT_EQ(format.toDigit(L'7'), 7);
    EXPECT_EQ(format.toDigit(L'0'), 0);
    // A character that is no digit also gives 0, so the result alone cannot tell it from a real
    // zero.
    EXPECT_EQ(format.toDigit(L'x'), 0);
    EXPECT_TRUE(zkFormatNumber::isFormatCharacter(L'H'));
    EXPECT_FALSE(zkFormatNumber::isFormatCharacter(L'x'));
    EXPECT_FALSE(zkFormatNumber::isFormatCharacter(0));
    EXPECT_EQ(format.getTypeID(), zkFormatABC::kNumber);
}

TEST(zkFormatNumber, DefaultsComeFromTheSettings)
{
    zkFormatNumber const format{ zkSettingsFormatNumber_OLD() };
    EXPECT_EQ(format.getFormatSpecifier().getWStringSTL(), L"u");
    EXPECT_FALSE(format.hasFieldWidth());
    // The getter returns an unsigned value, so the undefined constant goes through the same
    // conversion before the comparison.
    EXPECT_EQ(format.getMaxNumOfFracDigits(), static_cast<unsigned long>(long(zkNumberConstants::kUndefined)));
    EXPECT_EQ(format.getDecimalPointCharacter().getWStringSTL(), L".");
    EXPECT_EQ(format.getThousandsGrouping().getWStringSTL(), L"3");
    zkFormatNumber copy(format);
    copy.setThousandsSeparator(zkString_v3(L","));
    zkFormatNumber assigned{ zkSettingsFormatNumber_OLD() };
    assigned = copy;
    EXPECT_EQ(assigned.getThousandsSeparator().getWStringSTL(), L",");
    // The separator set on the copy must not reach the object it was copied from.
    EXPECT_TRUE(format.getThousandsSeparator().isEmpty());
}

TEST(zkFormatNumber, DumpHoldsTheSettingsAndTheParts)
{
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    format.setFormat(zkString_v3(L"a|f2|b"));
    std::string const dump = format.serialize(1, 3, 2, 0, zkString_v3()).getStringSTL();
    for (char const* name : { "mMaxNumOfIntDigits", "mThousandsGrouping", "mFormatSpecifier", "f2" })
        EXPECT_NE(dump.find(name), std::string::npos) << name << "\n" << dump;
    EXPECT_TRUE(format.serialize(1, 3, 0, 0, zkString_v3()).isEmpty());
}

// ------------------------------------------------------------ lists and columns

TEST(zkFormatNumber, SpecifierChoice)
{
    struct zkFindCase {
        std::vector<double> values;
        wchar_t const* specifier;
    };
    double const inf = std::numeric_limits<double>::infinity();
    // Whole numbers of moderate size need no decimals and get "u", as does an empty list.
    // Otherwise the decimals needed count: 1.5, 2.25 and 10 give "f2". Very large or very small
    // values switch to "e", with 0.00001234 = 1.234e-05 needing three decimals. Infinity and nan
    // are passed over, so 0.5 alone decides on "f1".
    zkFindCase const cases[] = {
        { {}, L"u" },
        { { 0 }, L"u" },
        { { 1, 2, 3 }, L"u" },
        { { 100, 2000 }, L"u" },
        { { 0.5 }, L"f1" },
        { { 1.5, 2.25, 10 }, L"f2" },
        { { -3.75, 12 }, L"f2" },
        { { 123456.789, 0.123456789 }, L"f3" },
        { { 1.5e12 }, L"e1" },
        { { 0.00001234 }, L"e3" },
        { { 1.5e12, 0.5 }, L"e1" },
        { { 0.5, inf, std::nan("") }, L"f1" },
        { { 1.79e308, 0.25 }, L"f2" },
    };
    zkFormatNumber const format{ zkSettingsFormatNumber_OLD() };
    for (zkFindCase const& c : cases)
        EXPECT_EQ(format.find(c.values).getWStringSTL(), c.specifier) << c.values.size();
    EXPECT_EQ(format.find(0.5).getWStringSTL(), L"f1");
}

TEST(zkFormatNumber, ColumnTexts)
{
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    // Before any width is set the text is neither padded nor extended with zeros.
    EXPECT_EQ(format.toFixedWidthString(1.5).getWStringSTL(), L"1.5");
    format.setMaxNumOfIntDigits(3);
    format.setMaxNumOfFracDigits(2);
    // Three integer places, the point and two decimals make six characters, so 1.5 gets two blanks
    // and one trailing zero.
    EXPECT_EQ(format.toFixedWidthString(1.5).getWStringSTL(), L"  1.50");
    // The sum is slightly above 0.3 in binary floating point; rounding to the column's two
    // decimals must hide that.
    EXPECT_EQ(format.toFixedWidthString(0.1 + 0.2).getWStringSTL(), L"  0.30");
    EXPECT_EQ(format.toFixedWidthString(1.006).getWStringSTL(), L"  1.01");
    EXPECT_EQ(format.toFixedWidthString(2.0).getWStringSTL(), L"  2.00");
    // A value that needs more integer places than the column has becomes "?", unlike toString,
    // which prints it in full beyond the field width.
    EXPECT_EQ(format.toFixedWidthString(1234.5).getWStringSTL(), L"?");
    // The integer overloads use only the integer places and ignore the two decimals still set.
    EXPECT_EQ(format.toFixedWidthString(7L).getWStringSTL(), L"  7");
    EXPECT_EQ(format.toFixedWidthString(1234L).getWStringSTL(), L"?");
    EXPECT_EQ(format.toFixedWidthString(7UL).getWStringSTL(), L"  7");
    format.setMaxNumOfIntDigits(10);
    // Values above 2147483647 would turn negative if they passed through a signed 32-bit integer.
    EXPECT_EQ(format.toFixedWidthString(4294967295UL).getWStringSTL(), L"4294967295");
    EXPECT_EQ(format.toFixedWidthString(2147483648UL).getWStringSTL(), L"2147483648");
}

TEST(zkFormatNumber, MeasuredColumnsLineUp)
{
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    std::vector<double> const reals{ 1.5, -12.25, 100 };
    // The width covers the widest entry: "-12" with its minus and "100" both take three places,
    // and 12.25 sets two decimals for the whole column.
    format.findMaxFieldWidth(reals);
    EXPECT_EQ(format.getMaxNumOfIntDigits(), 3UL);
    EXPECT_EQ(format.getMaxNumOfFracDigits(), 2UL);
    std::vector<std::wstring> texts;
    for (double v : reals)
        texts.push_back(format.toFixedWidthString(v).getWStringSTL());
    EXPECT_EQ(texts, (std::vector<std::wstring>{ L"  1.50", L"-12.25", L"100.00" }));

    unsigned long const undefined = static_cast<unsigned long>(long(zkNumberConstants::kUndefined));
    std::vector<double> const wholes{ 3, -12, 100 };
    // Measuring again replaces both widths. The two decimals from the previous list must go back
    // to undefined, or whole numbers would still be printed with a fraction.
    format.findMaxFieldWidth(wholes);
    EXPECT_EQ(format.getMaxNumOfIntDigits(), 3UL);
    EXPECT_EQ(format.getMaxNumOfFracDigits(), undefined);
    texts.clear();
    for (double v : wholes)
        texts.push_back(format.toFixedWidthString(v).getWStringSTL());
    EXPECT_EQ(texts, (std::vector<std::wstring>{ L"  3", L"-12", L"100" }));

    format.findMaxFieldWidth(std::vector<long>{ 3, -12, 100 });
    EXPECT_EQ(format.getMaxNumOfIntDigits(), 3UL);
    EXPECT_EQ(format.getMaxNumOfFracDigits(), undefined);
    format.findMaxFieldWidth(std::vector<unsigned long>{ 4294967295UL });
    EXPECT_EQ(format.getMaxNumOfIntDigits(), 10UL);
    // An empty list gives a width of 0 integer places rather than undefined, while the decimals
    // are undefined.
    format.findMaxFieldWidth(std::vector<double>{});
    EXPECT_EQ(format.getMaxNumOfIntDigits(), 0UL);
    EXPECT_EQ(format.getMaxNumOfFracDigits(), undefined);
}

} // namespace
