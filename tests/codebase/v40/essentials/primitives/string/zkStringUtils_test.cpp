/*
 * Tests the string helpers in both directions: searching and editing wide text, converting it to
 * Pascal, platform and UTF-8 strings, and turning numbers into text and back. Most tests are
 * tables of input and expected output that a short loop runs through. The conversions differ in
 * how they treat characters that don't fit, and the tables fix those differences. Reading numbers
 * reports failure by exception, which errorOf turns into an error id and a function name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkStringTestSupport.h"
#include "zkStringUtils.h"
#include "zkUTF16String.h"

using zkGRAPH::zkErrorConstants;
using zkGRAPH::zkString_v3;
using zkGRAPH::zkStringUtils;
using zkStringTestSupport::errorOf;

namespace {

using Bytes = std::vector<unsigned char>;

TEST(zkStringUtils, CountPattern)
{
    // Matches may overlap: aa is found in aaaa at 0, 1 and 2. An empty pattern matches before each
    // character and at the end, so abc gives 3 + 1 = 4.
    EXPECT_EQ(zkStringUtils::countPattern(L"aaaa", L"aa"), 3UL);
    EXPECT_EQ(zkStringUtils::countPattern(L"abc", L""), 4UL);
    EXPECT_EQ(zkStringUtils::countPattern(L"abc", L"x"), 0UL);
    EXPECT_EQ(zkStringUtils::countPattern(L"", L'a'), 0UL);
    EXPECT_EQ(zkStringUtils::countPattern(L"a,b,,c", L','), 3UL);
}

TEST(zkStringUtils, SmallSubstitutions)
{
    std::wstring number = L"1,5,6";
    // Just the first comma is changed, and the result tells whether there was one.
    EXPECT_TRUE(zkStringUtils::commaToPoint(number));
    EXPECT_EQ(number, L"1.5,6");
    std::wstring plain = L"15";
    EXPECT_FALSE(zkStringUtils::commaToPoint(plain));
    EXPECT_EQ(plain, L"15");

    std::wstring quoted = L"a'b\u2019c";
    // Both the straight quote and the curly U+2019 are replaced; the count covers the two kinds
    // together.
    EXPECT_EQ(zkStringUtils::quotesToColons(quoted), 2UL);
    EXPECT_EQ(quoted, L"a:b:c");
    std::wstring none = L"abc";
    EXPECT_EQ(zkStringUtils::quotesToColons(none), 0UL);
}

TEST(zkStringUtils, CaseMappingTouchesAsciiLettersOnly)
{
    std::wstring const text = L"aZ\u00E9\u00C9-1";
    EXPECT_EQ(zkStringUtils::toUppercase(text), L"AZ\u00E9\u00C9-1");
    EXPECT_EQ(zkStringUtils::toLowercase(text), L"az\u00E9\u00C9-1");
    std::wstring inPlace = text;
    zkStringUtils::toLowercase(inPlace);
    EXPECT_EQ(inPlace, L"az\u00E9\u00C9-1");
    zkStringUtils::toUppercase(inPlace);
    EXPECT_EQ(inPlace, L"AZ\u00E9\u00C9-1");

    // A writable array, because the pointer overloads change the text in place; a pointer to a
    // literal would not do.
    wchar_t buffer[] = L"mIx";
    zkStringUtils::toUppercase(buffer);
    EXPECT_STREQ(buffer, L"MIX");
    zkStringUtils::toLowercase(buffer);
    EXPECT_STREQ(buffer, L"mix");
    // The cast selects the pointer overload. A null pointer must be accepted and left alone.
    zkStringUtils::toLowercase(static_cast<wchar_t*>(nullptr));
}

TEST(zkStringUtils, BinarySearch)
{
    // Kept in ascending order, which a binary search depends on. The missing epsilon would belong
    // between delta and gamma, so the search has to end inside the table and not at its border.
    wchar_t const* table[] = { L"alpha", L"beta", L"delta", L"gamma" };
    EXPECT_EQ(zkStringUtils::binarySearch(4, table, L"alpha"), 0);
    EXPECT_EQ(zkStringUtils::binarySearch(4, table, L"gamma"), 3);
    EXPECT_EQ(zkStringUtils::binarySearch(4, table, L"delta"), 2);
    EXPECT_EQ(zkStringUtils::binarySearch(4, table, L"epsilon"), -1);
    // With a count of zero the table must not be touched, so null is fine; a negative count is
    // treated as empty too.
    EXPECT_EQ(zkStringUtils::binarySearch(0, nullptr, L"alpha"), -1);
    EXPECT_EQ(zkStringUtils::binarySearch(-3, table, L"alpha"), -1);
}

TEST(zkStringUtils, EqualityContainmentAndLines)
{
    EXPECT_TRUE(zkStringUtils::isEqual(L"ab", L"ab"));
    EXPECT_FALSE(zkStringUtils::isEqual(L"ab", L"abc"));
    // Empty text passes with any set of allowed characters, even an empty one, as no character
    // breaks the rule.
    EXPECT_TRUE(zkStringUtils::containsOnly(L"", L""));
    EXPECT_TRUE(zkStringUtils::containsOnly(L"1.5", L"0123456789."));
    EXPECT_FALSE(zkStringUtils::containsOnly(L"1,5", L"0123456789."));
    EXPECT_FALSE(zkStringUtils::containsOnly(L"a", L""));
    // Counts carriage returns, not lines: two separators give 2 although the text has three lines.
    // Line feeds don't count.
    EXPECT_EQ(zkStringUtils::getNumOfLines(L"a\rb\rc"), 2UL);
    EXPECT_EQ(zkStringUtils::getNumOfLines(L"a\nb\nc"), 0UL);
    EXPECT_EQ(zkStringUtils::getNumOfLines(L""), 0UL);
}

TEST(zkStringUtils, Rotate)
{
    struct zkRotateCase {
        std::wstring text;
        long shift;
        std::wstring result;
    };
    // A positive shift moves characters from the front to the end, so 2 turns abcde into cdeab; a
    // negative one goes the other way. Shifts wrap at the length: 4 on abc acts like 1. Empty text
    // needs its own care, as there is no length to wrap by.
    zkRotateCase const cases[] = {
        { L"abcde", 2, L"cdeab" }, { L"abcde", -1, L"eabcd" }, { L"abc", 3, L"abc" },
        { L"abc", -3, L"abc" },   { L"abc", 4, L"bca" },     { L"", 5, L"" },
        { L"abc", 0, L"abc" },
    };
    for (zkRotateCase const& c : cases)
        EXPECT_EQ(zkStringUtils::rotate(c.text, c.shift), c.result) << c.shift;
}

TEST(zkStringUtils, Replace)
{
    EXPECT_EQ(zkStringUtils::replace(L"abcabc", L"abc", L""), L"");
    // The inserted text is not searched again. Three letters become six; a rescan would find a new
    // a each time and never finish.
    EXPECT_EQ(zkStringUtils::replace(L"aaa", L"a", L"aa"), L"aaaaaa");
    EXPECT_EQ(zkStringUtils::replace(L"abc", L"x", L"y"), L"abc");
    EXPECT_EQ(zkStringUtils::replace(L"abc", L"", L"y"), L"abc"); // no endless scan
}

TEST(zkStringUtils, PascalStrings)
{
    // One length byte plus at most 255 characters, the largest Pascal string.
    unsigned char bytes[256];
    std::wstring const longText(300, L'x');
    // 300 characters are cut to 255, the most the length byte can hold, and the last one lands in
    // bytes[255].
    EXPECT_EQ(zkStringUtils::toPStr255(longText, bytes), 255);
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[255], 'x');
    EXPECT_EQ(zkStringUtils::toPStr255(L"", bytes), 0);
    EXPECT_EQ(bytes[0], 0);

    // The euro keeps its low byte; characters whose low byte is a terminator or a
    // path separator do not.
    EXPECT_EQ(zkStringUtils::toPStr255(L"\u20AC\u0100\u012F\u013A\u00E9", bytes), 5);
    EXPECT_EQ(Bytes(bytes, bytes + 6), (Bytes{ 5, 0xAC, '?', '?', '?', 0xE9 }));
    // The way back is not lossless: the euro's low byte 0xAC returns as U+00AC, and the question
    // marks stay.
    EXPECT_EQ(zkStringUtils::fromPStr255(bytes), L"\u00AC???\u00E9");
    EXPECT_EQ(zkStringUtils::fromPStr255(nullptr), L"");
}

TEST(zkStringUtils, PlatformStrings)
{
    // Four wide characters become five UTF-16 units, because 0x1F600 needs the pair D83D DE00.
    // Reading back yields these units one by one and doesn't join the pair. The lone surrogate
    // DC00 passes through unchanged.
    std::wstring const text{ L'a', 0x20AC, 0x1F600, 0xDC00 };
    auto const made = zkStringUtils::toCFString(text);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getLength(), 5);
    EXPECT_EQ(zkStringUtils::fromCFString(made.get()),
              (std::wstring{ L'a', 0x20AC, 0xD83D, 0xDE00, 0xDC00 }));

    // The temporary string lives until the end of this statement, so the pointer is valid during
    // the call. The text is cut to 255 characters.
    auto const cut = zkStringUtils::toCFString(std::wstring(300, L'y').c_str());
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->getLength(), 255);
    EXPECT_EQ(zkStringUtils::fromCFString(zkStringUtils::toCFString(L"caf\u00E9").get()), L"caf\u00E9");
    EXPECT_EQ(zkStringUtils::fromCFString(nullptr), L"");
}

TEST(zkStringUtils, UTF8Conversion)
{
    struct zkUTF8Case {
        std::wstring text;
        short mode;
        short result;
        Bytes bytes;
    };
    // The modes differ on lone surrogates: strict stops with an error, lenient encodes them as
    // three bytes, DC00 as ED B0 80. A high surrogate at the very end is reported as exhausted
    // source even in lenient mode. A value above 0x10FFFF becomes the replacement character U+FFFD
    // (EF BF BD) in both modes and counts as success.
    short const strict = zkStringUtils::kUnicodeStrictConversion;
    short const lenient = zkStringUtils::kUnicodeLenientConversion;
    zkUTF8Case const cases[] = {
        { L"A", strict, 0, { 0x41 } },
        { L"\u00E9", strict, 0, { 0xC3, 0xA9 } },
        { L"\u20AC", strict, 0, { 0xE2, 0x82, 0xAC } },
        { std::wstring{ 0xD83D, 0xDE00 }, strict, 0, { 0xF0, 0x9F, 0x98, 0x80 } },
        { std::wstring(1, wchar_t(0x1F600)), strict, 0, { 0xF0, 0x9F, 0x98, 0x80 } },
        { std::wstring{ L'a', 0xD83D }, lenient, zkStringUtils::kUnicodeSourceExhausted, { 'a' } },
        { std::wstring(1, wchar_t(0xDC00)), strict, zkStringUtils::kUnicodeSourceIllegal, {} },
        { std::wstring(1, wchar_t(0xDC00)), lenient, 0, { 0xED, 0xB0, 0x80 } },
        { std::wstring{ 0xD800, L'b' }, strict, zkStringUtils::kUnicodeSourceIllegal, {} },
        { std::wstring{ 0xD800, L'b' }, lenient, 0, { 0xED, 0xA0, 0x80, 'b' } },
        { std::wstring(1, wchar_t(0x110000)), strict, 0, { 0xEF, 0xBF, 0xBD } },
        { std::wstring(1, wchar_t(0x110000)), lenient, 0, { 0xEF, 0xBF, 0xBD } },
    };
    for (zkUTF8Case const& c : cases) {
        // A byte already in the buffer shows that the conversion appends. It must survive failing
        // cases too, along with what was converted before the error.
        Bytes bytes{ 0x7E };
        EXPECT_EQ(zkStringUtils::convertUTF16ToUTF8(c.text, bytes, c.mode), c.result);
        Bytes expected{ 0x7E };
        expected.insert(expected.end(), c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(bytes, expected);
    }
}

TEST(zkStringUtils, NarrowText)
{
    // Here the euro becomes a question mark, unlike in toPStr255, which keeps its low byte.
    EXPECT_EQ(zkStringUtils::toString(std::wstring(L"caf\u00E9 \u20AC")), "caf\xE9 ?");
    // The wide string really has five characters, but the narrow result ends at the NUL.
    EXPECT_EQ(zkStringUtils::toString(std::wstring(L"ab\0cd", 5)), "ab");
}

// ------------------------------------------------------------ values to text

TEST(zkStringUtils, NumbersToText)
{
    struct zkNumberCase {
        zkString_v3 text;
        std::wstring expected;
    };
    // Floating-point values print with six significant digits, so 1234567 is rounded to
    // 1.23457e+06 and the float 0.1f shows no trailing noise. 4294967295 would come out negative
    // if it passed through a signed 32-bit type.
    zkNumberCase const cases[] = {
        { zkStringUtils::toString(0.1), L"0.1" },
        { zkStringUtils::toString(100.0), L"100" },
        { zkStringUtils::toString(1234567.0), L"1.23457e+06" },
        { zkStringUtils::toString(0.00001), L"1e-05" },
        { zkStringUtils::toString(-2.5), L"-2.5" },
        { zkStringUtils::toString(0.1f), L"0.1" },
        { zkStringUtils::toString(4294967295UL), L"4294967295" },
        { zkStringUtils::toString(short(-32768)), L"-32768" },
        { zkStringUtils::toString(-7L), L"-7" },
    };
    for (zkNumberCase const& c : cases) {
        EXPECT_EQ(c.text.getWStringSTL(), c.expected);
        EXPECT_EQ(c.text.getEncoding(), zkString_v3::kEncodingUndefined);
    }
}

TEST(zkStringUtils, ListsToText)
{
    // The separator stands between elements, never after the last one, and is a single blank if
    // not given. An empty list gives empty text.
    EXPECT_EQ(zkStringUtils::toString(std::vector<double>{ 1.5, 2, 0.25 }, L";"), L"1.5;2;0.25");
    EXPECT_EQ(zkStringUtils::toString(std::vector<double>{ 1.5, 2, 0.25 }), L"1.5 2 0.25");
    EXPECT_EQ(zkStringUtils::toString(std::vector<float>{ 0.5f }, L", "), L"0.5");
    EXPECT_EQ(zkStringUtils::toString(std::vector<long>{}, L";"), L"");
    EXPECT_EQ(zkStringUtils::toString(std::vector<short>{}), L"");
    EXPECT_EQ(zkStringUtils::toString(std::vector<long>{ -1, 20 }), L"-1 20");
    EXPECT_EQ(zkStringUtils::toString(std::vector<short>{ 3, 4 }, L"|"), L"3|4");
}

TEST(zkStringUtils, ColoursToText)
{
    // Components are right-aligned to three places and joined by a blank, so 0 becomes two blanks
    // and a zero. Wider values such as 1000 are neither cut nor limited to 255.
    EXPECT_EQ(zkStringUtils::colorToString(255, 0, 64), L"255   0  64");
    EXPECT_EQ(zkStringUtils::colorToString(255, 0, 64, 128), L"255   0  64 128");
    EXPECT_EQ(zkStringUtils::colorToString(1, 2, 3, 4), L"  1   2   3   4");
    EXPECT_EQ(zkStringUtils::colorToString(-5, 1000, 10), L"  -5 1000  10");
    // A list of two is no colour and is joined without padding; three or four entries get the
    // aligned form.
    EXPECT_EQ(zkStringUtils::colorToString(std::vector<short>{ 1, 2 }), L"1 2");
    EXPECT_EQ(zkStringUtils::colorToString(std::vector<short>{ 1, 2, 3 }), L"  1   2   3");
    EXPECT_EQ(zkStringUtils::colorToString(std::vector<short>{ 1, 2, 3, 40 }), L"  1   2   3  40");
}

TEST(zkStringUtils, IndexLabels)
{
    struct zkIndexCase {
        long reference;
        long index;
        std::wstring label;
    };
    // The index is padded to the text width of the reference: 120 has three characters, so 7 gets
    // two blanks. A minus sign counts as well, so -1 gives width 2. An index longer than the
    // reference is printed in full.
    zkIndexCase const cases[] = {
        { 120, 7, L"[  7]" }, { 120, 45, L"[ 45]" }, { 5, 3, L"[3]" },  { 9, 0, L"[0]" },
        { 100, 0, L"[  0]" }, { -1, 5, L"[ 5]" },    { 10, 100, L"[100]" },
    };
    for (zkIndexCase const& c : cases)
        EXPECT_EQ(zkStringUtils::formatIndex(c.reference, c.index).getWStringSTL(), c.label);
}

TEST(zkStringUtils, ParameterTokens)
{
    EXPECT_EQ(zkStringUtils::toParamString(L"from %1 to %2", L"a", L"b"), L"from a to b");
    // Tokens are replaced one after the other, so inserted text can be hit again: %1 yields from
    // %2 to %2, then both become x.
    EXPECT_EQ(zkStringUtils::toParamString(L"from %1 to %2", L"%2", L"x"), L"from x to x");
    EXPECT_EQ(zkStringUtils::toParamString(L"no tokens", L"a"), L"no tokens");
    // A token without an argument stays in the text.
    EXPECT_EQ(zkStringUtils::toParamString(L"%1%2%3%4", L"a", L"b", L"c"), L"abc%4");
    EXPECT_EQ(zkStringUtils::toParamString(L"%4%3%2%1", L"a", L"b", L"c", L"d"), L"dcba");
    // Token numbers have one digit, so %10 reads as %1 followed by 0.
    EXPECT_EQ(zkStringUtils::toParamString(L"%10", L"x"), L"x0");
    // The list form leaves %5 alone even though a fifth entry is present.
    EXPECT_EQ(zkStringUtils::toParamString(L"%1 %2 %5", std::vector<std::wstring>{ L"a", L"b", L"c", L"d", L"e" }),
              L"a b %5");
    EXPECT_EQ(zkStringUtils::toParamString(L"%1", std::vector<std::wstring>{}), L"%1");
}

// ------------------------------------------------------------ text to values

TEST(zkStringUtils, TextToNumbers)
{
    // Leading blanks are skipped and reading stops at the first character that doesn't belong to
    // the number, so a unit such as mm is ignored.
    EXPECT_DOUBLE_EQ(zkStringUtils::toDouble(zkString_v3(" 3.25")), 3.25);
    EXPECT_DOUBLE_EQ(zkStringUtils::toDouble(zkString_v3("12.5mm")), 12.5);
    EXPECT_FLOAT_EQ(zkStringUtils::toFloat(zkString_v3("0.5")), 0.5f);
    EXPECT_EQ(zkStringUtils::toLong(zkString_v3("-12")), -12);
    EXPECT_EQ(zkStringUtils::toLong(zkString_v3("7 8")), 7);
    EXPECT_EQ(zkStringUtils::toShort(zkString_v3("32767")), 32767);
}

TEST(zkStringUtils, TextThatIsNoNumberThrowsStreamError)
{
    struct zkBadCase {
        char const* function;
        std::function<void()> call;
    };
    // Covers text without a number and numbers too large for the type: 1e40 exceeds the float
    // range of about 3.4e38, and 32768 is one more than a 16-bit short can hold.
    zkBadCase const cases[] = {
        { "toDouble", [] { zkStringUtils::toDouble(zkString_v3("abc")); } },
        { "toDouble", [] { zkStringUtils::toDouble(zkString_v3("")); } },
        { "toDouble", [] { zkStringUtils::toDouble(zkString_v3("   ")); } },
        { "toFloat", [] { zkStringUtils::toFloat(zkString_v3("1e40")); } },
        { "toShort", [] { zkStringUtils::toShort(zkString_v3("32768")); } },
        { "toLong", [] { zkStringUtils::toLong(zkString_v3("x1")); } },
    };
    for (zkBadCase const& c : cases) {
        // Fresh for each case: errorOf sets it only when a zkException is caught, so a name left
        // from the case before could hide a missing throw.
        std::string function;
        EXPECT_EQ(errorOf(c.call, &function), zkErrorConstants::kStreamError) << c.function;
        EXPECT_EQ(function, c.function);
    }
}

} // namespace
