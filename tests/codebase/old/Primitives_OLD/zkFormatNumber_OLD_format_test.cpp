/*
 * Checks how numbers are turned into text by a specifier such as "+-3f2": an optional sign, an
 * optional power of ten, a letter and a digit. setFormat takes a text with the specifier between
 * two bars, setFormatSpecifier the bare specifier, and toString formats the number, groups its
 * digits, adds the surrounding text and pads the result. Errors are kept in the format object and
 * change later calls until resetError, so most tests build a new format for each row. Further
 * tests cover the looser syntax check, the values taken from settings and copying between formats.
 */
#include "zkFormatNumber_OLD.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include "zkError.h"
#include "zkFormatSettings.h"

namespace
{
struct NumberCase {
    wchar_t const* specifier;
    double value;
    wchar_t const* expected;
};

// Formats one value with a fresh default format and the given separators.
std::wstring formatted(wchar_t const* specifier, double value, wchar_t point = L'.',
                       wchar_t separator = 0, short group = 3)
{
    // A new object for each value, since an error from one specifier would otherwise stay for the
    // next. A separator of 0 leaves the digits ungrouped.
    zkFormatNumber_OLD format;
    format.setDecimalPointCharacter(point);
    format.setThousandsSeparator(separator);
    format.setThousandsGroupSize(group);
    format.setFormatSpecifier(specifier);
    std::wstring const text = format.toString(value);
    EXPECT_FALSE(format.isError()) << specifier;
    return text;
}

// Dereferences the stored error, so it may be called only after isError has been confirmed.
std::wstring errorDetails(zkFormat const& format)
{
    return format.getError()->getErrorMessage(0, L"05");
}
}  // namespace

TEST(zkFormatNumber_OLD, SpecifierTable)
{
    // The leading number shifts the value by a power of ten: "-3f2" turns 1234.5678 into 1.23 and
    // "2f1" into 123456.8. For i the digit names the place to round to, so "i2" gives 1200 and
    // "i4" gives 0, with halves going away from zero: 2.5 becomes 3. f0 keeps its point and rounds
    // 2.5 to "2.". A negative value that rounds to zero loses its minus. The h forms keep the
    // exponent a multiple of three: 12345.678 with "h2" is "12.3e+03".
    NumberCase const cases[] = {
        {L"u", 0, L"0"}, {L"u", 1234.5678, L"1234.5678"}, {L"u", -0.00012, L"-0.00012"},
        {L"u", 1e20, L"1e+20"}, {L"u", 123456789, L"123456789"}, {L"u", 1234567890, L"1.23456789e+09"},
        {L"+u", 0, L"+0"}, {L"+u", 1234.5678, L"+1234.5678"}, {L"+u", -0.00012, L"-0.00012"},
        {L"+u", 1e20, L"+1e+20"},
        {L"i0", 0, L"0"}, {L"i0", 1234.5678, L"1235"}, {L"i0", -0.00012, L"0"},
        {L"i2", 1234.5678, L"1200"}, {L"i1", 1234.5678, L"1230"}, {L"i4", 1234.5678, L"0"},
        {L"i0", 2.5, L"3"}, {L"i0", -2.5, L"-3"},
        {L"f0", 0, L"0."}, {L"f0", 1234.5678, L"1235."}, {L"f0", -0.00012, L"0."},
        {L"f0", -0.3, L"0."}, {L"f0", 2.5, L"2."}, {L"f0", -7.6, L"-8."},
        {L"f2", 0, L"0.00"}, {L"f2", 1234.5678, L"1234.57"}, {L"f2", -0.00012, L"0.00"},
        {L"f2", 1e20, L"100000000000000000000.00"},
        {L"f5", 1234.5678, L"1234.56780"}, {L"f1", 1234.5678, L"1234.6"},
        {L"+f2", 0, L"+0.00"}, {L"+f2", 1234.5678, L"+1234.57"}, {L"+f2", -0.00012, L"+0.00"},
        {L"+f2", -0.004, L"+0.00"}, {L"+f2", -0.0123, L"-0.01"},
        {L"e2", 0, L"0.00e+00"}, {L"e2", 1234.5678, L"1.23e+03"}, {L"e2", -0.00012, L"-1.20e-04"},
        {L"e2", 1e20, L"1.00e+20"}, {L"e2", 9.9996, L"10.00e+00"}, {L"e3", 1234.5678, L"1.235e+03"},
        {L"E2", 0, L"0.00E+00"}, {L"E2", 1234.5678, L"1.23E+03"}, {L"E2", -0.00012, L"-1.20E-04"},
        {L"E2", 1e20, L"1.00E+20"},
        {L"e0", 0, L"0e+00"}, {L"e0", 1234.5678, L"1e+03"}, {L"e0", -0.00012, L"-1e-04"},
        // values below the double epsilon keep their exponent
        {L"e2", 1e-20, L"1.00e-20"}, {L"e2", -3.5e-300, L"-3.50e-300"}, {L"h2", 4.5e-17, L"45.0e-18"},
        // denormals, whose power of ten is no double
        {L"e3", 4.9406564584124654e-324, L"4.941e-324"}, {L"e2", -3.5e-310, L"-3.50e-310"},
        {L"E1", 2.5e-320, L"2.5E-320"}, {L"h2", 4.9406564584124654e-324, L"4.94e-324"},
        {L"g2", 1.5e-315, L"1.50e-315"}, {L"e2", 2.2250738585072014e-308, L"2.23e-308"},
        {L"e0", 1e20, L"1e+20"},
        {L"+e2", 0, L"+0.00e+00"}, {L"+e2", 1234.5678, L"+1.23e+03"},
        {L"+e2", -0.00012, L"-1.20e-04"}, {L"+e2", 1e20, L"+1.00e+20"},
        {L"g2", 0, L"0.00"}, {L"g2", 1234.5678, L"1.23e+03"}, {L"g2", -0.00012, L"0.00"},
        {L"g2", 1e20, L"1.00e+20"}, {L"g6", 0.00012345678, L"0.000123"},
        {L"g4", 0.00000012345678, L"1.2346e-07"}, {L"G4", 0.00000012345678, L"1.2346E-07"},
        {L"h2", 0, L"0.00e+00"}, {L"h2", 1234.5678, L"1.23e+03"}, {L"h2", -0.00012, L"-120e-06"},
        {L"h2", 1e20, L"100e+18"}, {L"h2", 12345.678, L"12.3e+03"}, {L"h1", 12345.678, L"12e+03"},
        {L"H2", 0, L"0.00E+00"}, {L"H2", -0.00012, L"-120E-06"}, {L"H2", 1e20, L"100E+18"},
        {L"h3", 1e16, L"10.00e+15"}, {L"+h2", 1e20, L"+100e+18"},
        {L"-3f2", 0, L"0.00"}, {L"-3f2", 1234.5678, L"1.23"}, {L"-3f2", -0.00012, L"0.00"},
        {L"-3f2", 1e20, L"100000000000000000.00"},
        {L"+-3f2", 0, L"+0.00"}, {L"+-3f2", 1234.5678, L"+1.23"}, {L"+-3f2", 1e20, L"+100000000000000000.00"},
        {L"2f1", 1234.5678, L"123456.8"}, {L"-2f3", 1234.5678, L"12.346"},
        {L"+-2f1", 1234.5678, L"+12.3"}, {L"+1E3", 1234.5678, L"+1.235E+04"},
        {L"3u", 1.5, L"1500"}, {L"+2i0", 0.256, L"+26"},
    };
    for (NumberCase const& c : cases)
        EXPECT_EQ(formatted(c.specifier, c.value), c.expected) << c.specifier << " " << c.value;
}

TEST(zkFormatNumber_OLD, DecimalPointAndGrouping)
{
    struct Case {
        wchar_t const* specifier;
        double value;
        wchar_t point;
        wchar_t separator;
        short group;
        wchar_t const* expected;
    };
    // Digits are grouped from the point to the left, and the sign gets no separator: -123456 gives
    // "-123,456". u holds nine significant digits, so 1234567.891 has already been cut to
    // 1234567.89 before the separators go in. With a group size of 2 the odd digit stands in
    // front: "1'23'45'67".
    Case const cases[] = {
        {L"u", 1234567.891, L',', L'.', 3, L"1.234.567,89"},
        {L"f2", -1234.5, L',', L'.', 3, L"-1.234,50"},
        {L"f0", 12.5, L',', L'.', 3, L"12,"},
        {L"e2", 1234567.891, L',', L'.', 3, L"1,23e+06"},
        {L"f2", 1234567.891, L'.', L',', 3, L"1,234,567.89"},
        {L"i0", -123456, L'.', L',', 3, L"-123,456"},
        {L"i0", -12345, L'.', L',', 3, L"-12,345"},
        {L"i0", 999, L'.', L',', 3, L"999"},
        {L"i0", 1234567, L'.', L'\'', 2, L"1'23'45'67"},
        // Grouping counts from the last ",", which is the decimal point here.
        {L"f1", 1234567.5, L',', L',', 3, L"1,234,567,5"},
        // A g text that falls back to fixed is grouped, one with an exponent is not.
        {L"g5", 12345.678, L'.', L',', 3, L"12,345.67800"},
        {L"g2", 12345.678, L'.', L',', 3, L"1.23e+04"},
        {L"h2", 12345678, L'.', L',', 3, L"12.3e+06"},
        // A group size below 1 means no grouping (it would never end).
        {L"i0", 1234567, L'.', L',', 0, L"1234567"},
        {L"i0", 1234567, L'.', L',', -2, L"1234567"},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(formatted(c.specifier, c.value, c.point, c.separator, c.group), c.expected)
            << c.specifier << " " << c.value;
    }
}

TEST(zkFormatNumber_OLD, IntegersBeyond32BitsPrintWhole)
{
    // These values lie at or beyond the limits of a 32-bit integer, so going through such a type
    // on the way would spoil them. "i9" rounds 2.5e9 to the nearest 1e9, the half going up to
    // 3000000000.
    NumberCase const cases[] = {
        {L"i0", 1e20, L"100000000000000000000"},
        {L"i2", 1e20, L"100000000000000000000"},
        {L"i0", 3e9, L"3000000000"},
        {L"i0", -5000000000.4, L"-5000000000"},
        {L"i9", 2.5e9, L"3000000000"},
        {L"i0", 2147483647, L"2147483647"},
        {L"i0", -2147483648.0, L"-2147483648"},
    };
    for (NumberCase const& c : cases)
        EXPECT_EQ(formatted(c.specifier, c.value), c.expected) << c.specifier << " " << c.value;
}

TEST(zkFormatNumber_OLD, NonFiniteValuesPrintLibraryTexts)
{
    double const inf = std::numeric_limits<double>::infinity();
    double const nan = std::numeric_limits<double>::quiet_NaN();
    // Infinity and NaN get no digits, point or exponent, whatever the specifier; only the forced
    // plus is still added to a positive infinity.
    NumberCase const cases[] = {
        {L"u", inf, L"inf"}, {L"f2", -inf, L"-inf"}, {L"i0", inf, L"inf"}, {L"i2", nan, L"nan"},
        {L"e2", -inf, L"-inf"}, {L"h2", nan, L"nan"}, {L"g3", inf, L"inf"}, {L"+E2", inf, L"+inf"},
    };
    for (NumberCase const& c : cases)
        EXPECT_EQ(formatted(c.specifier, c.value), c.expected) << c.specifier;
}

// Plain and significant-digit texts are those of a classic-locale stream, for every kind of value.
TEST(zkFormatNumber_OLD, GeneralTextsAreTheClassicStreamTexts)
{
    // 9.9999999995e8 rounds up to 1e+09 at nine digits, which switches it from fixed to exponent
    // form; the others cover signed zero, the ends of the range and values that are not finite.
    double const values[] = {0.0, -0.0, 1.0, -1.5, 0.1 + 0.2, 1.0 / 3.0, 123456789.0, 1234567891.0,
                             1e-5, 0.0001, 9.9999999995e8, 1e300, -2.5e-300, 4.9e-324,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::quiet_NaN()};
    for (double value : values) {
        std::wostringstream stream;
        // The reference stream must not follow the global locale, which could bring in another
        // decimal point or grouping.
        stream.imbue(std::locale::classic());
        stream << std::setprecision(9) << value;
        EXPECT_EQ(formatted(L"u", value), stream.str()) << value;
    }
}

TEST(zkFormatNumber_OLD, SpecifierErrors)
{
    struct Case {
        wchar_t const* specifier;
        int site;
    };
    // Each site number is the place in the specifier check that rejects the text, and it shows in
    // the error message as the end of the location. "f" lacks its digit and stops at 1, "--2f2"
    // gets as far as 6. Renumbering or reordering those places means changing this table too.
    Case const cases[] = {
        {L"f", 1}, {L"uu2", 2}, {L"u2", 2}, {L"xu", 3}, {L"*2f2", 4}, {L"+xf2", 5},
        {L"--2f2", 6}, {L"+-xf2", 7}, {L"+-22f2", 8}, {L"q2", 9}, {L"5", 9}, {L"55", 9},
    };
    for (Case const& c : cases) {
        zkFormatNumber_OLD format;
        format.setFormat(std::wstring(L"<|") + c.specifier + L"|>");
        // A rejected specifier prints as nothing, while the text around the bars is kept.
        EXPECT_EQ(format.toString(12.5), L"<>") << c.specifier;
        // Has to stop the test on failure, because the next lines use the stored error through its
        // pointer.
        ASSERT_TRUE(format.isError()) << c.specifier;
        EXPECT_EQ(format.getError()->getErrorCode(), zkError::kInvalidNumberFormat);
        std::wstring const location = L"zkFormatNumber_OLD/format/" + std::to_wstring(c.site);
        EXPECT_THAT(errorDetails(format), testing::HasSubstr(location)) << c.specifier;
        EXPECT_THAT(errorDetails(format), testing::HasSubstr(c.specifier));
    }
}

TEST(zkFormatNumber_OLD, EmptySpecifierPrintsTheLiteralText)
{
    zkFormatNumber_OLD format;
    // No bars means no specifier, so the number does not appear at all; the empty pair of bars
    // below does the same between its brackets.
    format.setFormat(L"n/a");
    EXPECT_EQ(format.toString(3.25), L"n/a");
    format.setFormat(L"[||]");
    EXPECT_EQ(format.toString(3.25), L"[]");
    EXPECT_FALSE(format.isError());
    EXPECT_EQ(format.formatNumber(3.25, L""), L"");
}

TEST(zkFormatNumber_OLD, FieldWidthPadsAndKeepsLongTexts)
{
    struct Case {
        short intDigits;
        short fracDigits;
        wchar_t fill;
        wchar_t const* formatText;
        double value;
        wchar_t const* expected;
    };
    // The width is the sum of both digit counts, with -1 for the fraction adding nothing: 3 and 2
    // make five characters, " 1.50". The fill goes in front of the complete text, literal parts
    // included, so "<7>" in a width of 4 becomes "*<7>". An integer count of -1 switches the field
    // off even if a fraction count is set, and a width of 0 pads nothing.
    Case const cases[] = {
        {2, -1, L'0', L"|u|", 5, L"05"},
        {2, -1, L'0', L"|u|", 123, L"123"},  // never cut to "23"
        {3, 2, L' ', L"|f2|", 1.5, L" 1.50"},
        {4, -1, L'*', L"<|i0|>", 7, L"*<7>"},
        {-1, 3, L'0', L"|u|", 5, L"5"},
        {0, -1, L'0', L"|u|", 5, L"5"},
    };
    for (Case const& c : cases) {
        zkFormatNumber_OLD format;
        format.setMaxNumOfIntDigits(c.intDigits);
        format.setMaxNumOfFracDigits(c.fracDigits);
        format.setFillCharacter(c.fill);
        format.setFormat(c.formatText);
        EXPECT_EQ(format.hasFieldWidth(), c.intDigits != -1);
        EXPECT_EQ(format.toString(c.value), c.expected) << c.formatText << " " << c.value;
    }
}

TEST(zkFormatNumber_OLD, ToStringWithTextFallsBackAfterAnyError)
{
    zkFormatNumber_OLD format;
    format.setDecimalPointCharacter(L',');
    format.setThousandsSeparator(L'.');
    EXPECT_EQ(format.toString(1234.5, L"<|f2|>"), L"<1.234,50>");
    // The closing bar is missing, so the number comes out in the default form, with the decimal
    // comma but without grouping.
    EXPECT_EQ(format.toString(1234.5, L"<|f2"), L"1234,5");
    EXPECT_EQ(format.toString(1234.5, L"<|f2|>"), L"1234,5") << "the error sticks";
    format.resetError();
    EXPECT_EQ(format.toString(-1234.5, L"|+f1|"), L"-1.234,5");
    // The bars are fine here and the specifier fails only while formatting, so this call gives an
    // empty text. The error it leaves behind makes the next call, valid in itself, fall back to
    // the plain number.
    EXPECT_EQ(format.toString(1234.5, L"|f|"), L"");
    EXPECT_EQ(format.toString(1234.5, L"|f1|"), L"1234,5");
}

TEST(zkFormatNumber_OLD, VerifySyntax)
{
    zkFormatNumber_OLD const format;
    // This check is looser than formatting: "|xu|" and "|u5|" pass, although formatting reports an
    // error for specifiers like "xu" and "u2". A result of kNoError therefore does not promise
    // that a number will be printed.
    for (std::wstring const valid : {L"", L"Total", L"||", L"|u|", L"|+u|", L"|xu|", L"|u5|",
                                     L"|f2|", L"|+f2|", L"|3f2|", L"|+3f2|", L"|-3f2|",
                                     L"|+-3f2|", L"a|H9|b", L"|abcdeu|"}) {
        EXPECT_EQ(format.verifySyntax(valid), zkError::kNoError) << valid;
    }
    for (std::wstring const invalid : {L"a|f2", L"|f|", L"|5|", L"|x2|", L"|*3f2|", L"|++3f2|",
                                       L"|+-3f22|", L"|+f|", L"|-f2|", L"|+-+3f2|"}) {
        EXPECT_EQ(format.verifySyntax(invalid), zkError::kInvalidNumberFormat) << invalid;
    }
    // The check returns its result without recording it, so the rejected texts above leave the
    // format usable.
    EXPECT_FALSE(format.isError());
}

TEST(zkFormatNumber_OLD, TakesSettings)
{
    zkFormatSettings settings;
    settings.setDecimalPointCharacter(L',');
    settings.setThousandsSeparator(L'.');
    settings.setThousandsGroupSize(3);
    settings.setFillCharacter(L'_');
    settings.setDefaultNumberFormat(L"f2");
    settings.setFieldWidth(12);

    // The default number format in the settings is a bare specifier without bars, and it applies
    // only when no text is passed along, unlike in the next format.
    zkFormatNumber_OLD byDefault(&settings);
    EXPECT_EQ(byDefault.getFormatSpecifier(), L"f2");
    EXPECT_FALSE(byDefault.hasFieldWidth()) << "the settings' field width is not read";
    EXPECT_EQ(byDefault.getFillCharacter(), L'_');
    EXPECT_EQ(byDefault.toString(1234.5), L"1.234,50");

    zkFormatNumber_OLD withText(&settings, L"x|e1|y");
    EXPECT_EQ(withText.toString(1234.5), L"x1,2e+03y");

    zkFormatNumber_OLD broken(&settings, L"x|e1");
    EXPECT_TRUE(broken.isError());
    // A text that fails leaves an empty specifier, not the default "f2" from the settings.
    EXPECT_EQ(broken.getFormat(), L"||");
}

TEST(zkFormatNumber_OLD, SetCopiesAllOrOnlyTheError)
{
    zkFormatNumber_OLD source;
    source.setFormat(L"a|+f1|b");
    source.setDecimalPointCharacter(L',');
    source.setThousandsGroupSize(2);
    source.setMaxNumOfIntDigits(9);

    zkFormatNumber_OLD copy(&source);
    EXPECT_FALSE(copy.isError());
    EXPECT_EQ(copy.getFormat(), L"a|+f1|b");
    EXPECT_EQ(copy.getDecimalPointCharacter(), L',');
    EXPECT_EQ(copy.getThousandsGroupSize(), 2);
    // Both objects must print alike, which also covers members that have no check of their own
    // here.
    EXPECT_EQ(copy.toString(2.25), source.toString(2.25));

    // One bar puts the source in error. A format built from it takes over that error alone and
    // starts with its own defaults, so the decimal comma set above does not come across.
    source.setFormat(L"broken|");
    zkFormatNumber_OLD fromBroken(&source);
    EXPECT_TRUE(fromBroken.isError());
    EXPECT_EQ(fromBroken.getFormat(), L"||");
    EXPECT_EQ(fromBroken.getDecimalPointCharacter(), L'.');

    // The cast is needed because the constructor also accepts a pointer to settings. A null source
    // leaves the default format "|u|".
    zkFormatNumber_OLD fromNull(static_cast<zkFormatNumber_OLD const*>(nullptr));
    EXPECT_EQ(fromNull.getFormat(), L"|u|");
    EXPECT_EQ(fromNull.getID(), zkFormat::kNumber);
}

TEST(zkFormatNumber_OLD, CharacterTests)
{
    zkFormatNumber_OLD const format;
    EXPECT_EQ(format.toDigit(L'7'), 7);
    EXPECT_EQ(format.toDigit(L'0'), 0);
    // A character that is no digit gives 0 just like L'0', so a caller has to test for a digit
    // first if the difference matters.
    EXPECT_EQ(format.toDigit(L'x'), 0);
    for (wchar_t c : std::wstring(L"uifeEgGhH"))
        EXPECT_TRUE(zkFormatNumber_OLD::isFormatCharacter(c)) << int(c);
    EXPECT_FALSE(zkFormatNumber_OLD::isFormatCharacter(L'x'));
    EXPECT_FALSE(zkFormatNumber_OLD::isFormatCharacter(0));
    EXPECT_TRUE(zkFormatNumber_OLD::isDefaultFormatCharacter(L'u'));
    EXPECT_TRUE(zkFormatNumber_OLD::isIntegerFormatCharacter(L'i'));
    EXPECT_TRUE(zkFormatNumber_OLD::isRealFormatCharacter(L'f'));
}
