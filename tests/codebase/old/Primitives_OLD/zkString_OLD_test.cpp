/*
 * Pins down a wide-string class by tables: trimming, case mapping, counting, searching, replacing,
 * message parameters, number texts, and conversion to Pascal strings, platform strings and UTF-8.
 * Most tests call static routines that take a text and return a new one, while a few change their
 * argument in place. The last two tests cover the object itself, with its encoding tag, comparison
 * and reading of numbers. The UTF tables share one set of return codes: 0 for success, 1 for input
 * that ends inside a character, 3 for an illegal sequence. The tests share no changing state, so
 * they can run in any order.
 */
#include "zkString_OLD.h"

#include "zkError.h"
#include "zkUTF16String.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Routine = std::wstring (*)(std::wstring const&);

struct TrimCase
{
    char const* name;
    // A plain function pointer lets one loop drive all the trimming routines, provided each takes
    // a const text and returns a copy.
    Routine routine;
    std::wstring text;
    std::wstring expected;
};

// Has white space at both ends and a blank inside, so stripping the wrong end or touching the
// middle gives a different text.
std::wstring const kMixed = L"\t a b \r\n";

// The "Ending" routines strip both ends, while "Trailing" strips the right end alone. "Multiple"
// shrinks a run to its first character, so a tab followed by two blanks becomes the tab, and
// "Extraneous" also trims the ends. The "Blanks" family treats the space character alone as a
// blank and leaves tabs in place.
TEST(zkString_OLD_Trim, RoutinesGiveTheirDocumentedResults)
{
    TrimCase const cases[] = {
        {"ws ending", zkString_OLD::dropWhiteSpacesEnding, kMixed, L"a b"},
        {"ws trailing", zkString_OLD::dropWhiteSpacesTrailing, kMixed, L"\t a b"},
        {"ws leading", zkString_OLD::dropWhiteSpacesLeading, kMixed, L"a b \r\n"},
        {"ws multiple", zkString_OLD::dropWhiteSpacesMultiple, L"  a  b ", L" a b "},
        {"ws multiple keeps first of run", zkString_OLD::dropWhiteSpacesMultiple, L"a\t  b",
         L"a\tb"},
        {"ws extraneous", zkString_OLD::dropWhiteSpacesExtraneous, L"a\t  b", L"a\tb"},
        {"ws extraneous ends", zkString_OLD::dropWhiteSpacesExtraneous, L"  a  b  ", L"a b"},
        {"ws all", zkString_OLD::dropWhiteSpacesAll, L" a\tb\r\nc\v", L"abc"},
        {"ws keeps form feed and nbsp", zkString_OLD::dropWhiteSpacesAll, L"\f\u00A0",
         L"\f\u00A0"},
        {"blanks ending keeps tab", zkString_OLD::dropBlanksEnding, L"\t", L"\t"},
        {"blanks ending", zkString_OLD::dropBlanksEnding, L"  a \t ", L"a \t"},
        {"blanks leading", zkString_OLD::dropBlanksLeading, L"  a ", L"a "},
        {"blanks trailing", zkString_OLD::dropBlanksTrailing, L"  a ", L"  a"},
        {"blanks multiple", zkString_OLD::dropBlanksMultiple, L"a   b\t\tc", L"a b\t\tc"},
        {"blanks extraneous", zkString_OLD::dropBlanksExtraneous, L"  a   b  ", L"a b"},
        {"blanks all", zkString_OLD::dropBlanksAll, L" a b\t", L"ab\t"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.routine(c.text), c.expected) << c.name;
}

TEST(zkString_OLD_Trim, WhiteSpaceOnlyGivesEmptyForEveryWhiteSpaceRoutine)
{
    // The "Multiple" routine is left out because it keeps one character of a run, as the check
    // after the loop shows.
    Routine const routines[] = {
        zkString_OLD::dropWhiteSpacesLeading, zkString_OLD::dropWhiteSpacesTrailing,
        zkString_OLD::dropWhiteSpacesEnding, zkString_OLD::dropWhiteSpacesExtraneous,
        zkString_OLD::dropWhiteSpacesAll};
    for (Routine r : routines) {
        EXPECT_EQ(r(L" \t\r\n\v"), L"");
        EXPECT_EQ(r(L""), L"");
    }
    // Multiple keeps the first character of the one run.
    EXPECT_EQ(zkString_OLD::dropWhiteSpacesMultiple(L"\t \r"), L"\t");
}

// White space only is what dropping it at both ends leaves empty.
TEST(zkString_OLD_Trim, WhiteSpaceOnlyIsWhatTrimmingEmpties)
{
    // Form feed and no-break space are not white space here, so texts holding them must neither
    // test as white space nor trim to nothing.
    std::wstring const texts[] = {L"", L" \t\r\n\v", kMixed, L"\f", L"\u00A0 ", L" x"};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(zkString_OLD::isWhiteSpaceOnly(texts[i]),
                  zkString_OLD::dropWhiteSpacesEnding(texts[i]).empty())
            << i;
    EXPECT_TRUE(zkString_OLD::isWhiteSpaceOnly(L"\v\n"));
    EXPECT_FALSE(zkString_OLD::isWhiteSpaceOnly(L"\f"));
}

TEST(zkString_OLD_Case, MapsLettersBeyondAsciiToo)
{
    std::wstring text = L"Abc-\u00E4Z\u0142";
    zkString_OLD::toUppercase(text);
    EXPECT_EQ(text, L"ABC-\u00C4Z\u0141");
    zkString_OLD::toLowercase(text);
    EXPECT_EQ(text, L"abc-\u00E4z\u0142");

    // This must be a writable array, since the overload for C texts maps the characters in place.
    wchar_t cText[] = L"mIx";
    zkString_OLD::toUppercase(cText);
    EXPECT_STREQ(cText, L"MIX");
    zkString_OLD::toLowercase(cText);
    EXPECT_STREQ(cText, L"mix");

    std::wstring const original = L"MiX";
    EXPECT_EQ(zkString_OLD::toLowercaseAsCopy(original), L"mix");
    // The const text selects the overload that returns a copy; the check below confirms that the
    // source is untouched.
    EXPECT_EQ(zkString_OLD::toUppercase(original), L"MIX");
    EXPECT_EQ(original, L"MiX");
}

// ASCII takes a short way: it must map exactly as the full mapping does (letters only).
TEST(zkString_OLD_Case, AsciiMapsLettersOnly)
{
    for (wchar_t c = 0; c < 0x80; ++c) {
        std::wstring lower(1, c);
        std::wstring upper(1, c);
        zkString_OLD::toLowercase(lower);
        zkString_OLD::toUppercase(upper);
        // Upper and lower case lie 32 apart in ASCII, as with A at 65 and a at 97. Neighbours such
        // as @ at 64 and [ at 91 must stay as they are, which a range test off by one would break.
        bool const isUpper = c >= L'A' && c <= L'Z';
        bool const isLower = c >= L'a' && c <= L'z';
        EXPECT_EQ(lower[0], isUpper ? wchar_t(c + 32) : c) << int(c);
        EXPECT_EQ(upper[0], isLower ? wchar_t(c - 32) : c) << int(c);
    }
    // The first characters past ASCII still take the full mapping.
    std::wstring text = L"\u0080\u00C0\u00FF";
    // The last character, U+00FF, has its capital at U+0178, outside the 8-bit range, so a fixed
    // offset of 32 cannot produce it. U+0080 has no case and U+00C0 is a capital already.
    zkString_OLD::toUppercase(text);
    EXPECT_EQ(text, L"\u0080\u00C0\u0178");
}

// A word starts at the beginning of the text or after a blank. Tab and carriage return start none,
// so x and y stay small. The remaining letters are not lowered: "wORLD" becomes "WORLD".
TEST(zkString_OLD_Case, CapitalizeStartsWordsAfterBlanksOnly)
{
    EXPECT_EQ(zkString_OLD::capitalize(std::wstring(L"hello  wORLD\tx\ry")), L"Hello  WORLD\tx\ry");
    EXPECT_EQ(zkString_OLD::capitalize(std::wstring(L" a")), L" A");
    EXPECT_EQ(zkString_OLD::capitalize(std::string("ab cd")), "Ab Cd");
}

TEST(zkString_OLD_Case, NarrowCapitalizeLeavesBytesAbove127)
{
    // 0xE4 would be a negative char handed to the C library's mapping.
    std::string const text = "\xE4x \xFF" "b";
    // The word "\xFF" "b" begins with the byte, so b is not its first character and stays small.
    // The literal is split because b would otherwise be read as another hex digit of the escape.
    EXPECT_EQ(zkString_OLD::capitalize(text), "\xE4x \xFF" "b");
}

TEST(zkString_OLD_Count, PatternsLinesAndAllowedCharacters)
{
    // Matches may overlap: "aa" occurs in "aaaa" at 0, 1 and 2.
    EXPECT_EQ(zkString_OLD::countPattern(L"aaaa", std::wstring(L"aa")), 3);
    // An empty pattern matches before each character and at the end, giving 3 + 1 = 4.
    EXPECT_EQ(zkString_OLD::countPattern(L"abc", std::wstring()), 4);
    EXPECT_EQ(zkString_OLD::countPattern(L"abc", std::wstring(L"x")), 0);
    EXPECT_EQ(zkString_OLD::countPattern(L"a,b,,c", L','), 3);
    // Carriage returns are what is counted, so a last line without one does not add to the number
    // and line feeds count for nothing.
    EXPECT_EQ(zkString_OLD::getNumOfLines(std::wstring(L"a\rb\rc")), 2);
    EXPECT_EQ(zkString_OLD::getNumOfLines(std::wstring(L"a\nb\n")), 0);
    EXPECT_EQ(zkString_OLD::getNumOfLines(std::wstring()), 0);
    // An empty text holds no forbidden character and therefore passes.
    EXPECT_TRUE(zkString_OLD::containsOnly(L"", L"abc"));
    EXPECT_TRUE(zkString_OLD::containsOnly(L"cab", L"abc"));
    EXPECT_FALSE(zkString_OLD::containsOnly(L"cad", L"abc"));
}

TEST(zkString_OLD_Search, BinarySearchInSortedList)
{
    // Sorted by codes: a shorter text comes before its extensions.
    wchar_t const* sorted[] = {L"alpha", L"bet", L"beta", L"gamma", L"zeta"};
    // Looking up each entry covers the first and last positions, where a wrong bound in the
    // halving would show.
    for (long i = 0; i < 5; ++i)
        EXPECT_EQ(zkString_OLD::binarySearch(5, sorted, sorted[i]), i);
    // "delta" falls between two entries and "zz" behind the last, so the search has to end without
    // a match in both places. Counts of 0 and below give -1 as well.
    EXPECT_EQ(zkString_OLD::binarySearch(5, sorted, L"delta"), -1);
    EXPECT_EQ(zkString_OLD::binarySearch(5, sorted, L"zz"), -1);
    EXPECT_EQ(zkString_OLD::binarySearch(0, sorted, L"alpha"), -1);
    EXPECT_EQ(zkString_OLD::binarySearch(-3, sorted, L"alpha"), -1);
    EXPECT_TRUE(zkString_OLD::isEqual(L"ab", L"ab"));
    EXPECT_FALSE(zkString_OLD::isEqual(L"ab", L"abc"));
}

struct ReplaceCase
{
    std::wstring text, search, replacement, expected;
};

// Inserted text is not searched again: each a in "aaa" becomes "aa" once, giving six letters,
// where rescanning would go on without end. An empty search text leaves the input unchanged.
TEST(zkString_OLD_Replace, Table)
{
    ReplaceCase const cases[] = {
        {L"aaa", L"a", L"aa", L"aaaaaa"},
        {L"abcabc", L"abc", L"", L""},
        {L"xyz", L"q", L"r", L"xyz"},
        {L"a-b-c", L"-", L"--", L"a--b--c"},
        // An empty search text used to loop for ever.
        {L"abc", L"", L"x", L"abc"},
        {L"abc", L"", L"", L"abc"},
        {L"", L"", L"x", L""},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkString_OLD::replace(c.text, c.search, c.replacement), c.expected)
            << std::string(c.text.begin(), c.text.end());
}

// A single text fills %0, while two or more fill %1 onwards. Placeholders without a matching text
// stay in the output.
TEST(zkString_OLD_Params, FillsPlaceholders)
{
    EXPECT_EQ(zkString_OLD::toParamString(L"%0 and %1", L"x"), L"x and %1");
    EXPECT_EQ(zkString_OLD::toParamString(L"%1/%2/%3", L"a", L"b"), L"a/b/%3");
    EXPECT_EQ(zkString_OLD::toParamString(L"%3%2%1", L"a", L"b", L"c"), L"cba");
    EXPECT_EQ(zkString_OLD::toParamString(L"%1%2%3%4%5", L"a", L"b", L"c", L"d"), L"abcd%5");
    std::wstring const six[] = {L"1", L"2", L"3", L"4", L"5", L"6"};
    // Of the six texts only the first four are used, so %5 and %6 remain even though texts for
    // them are supplied.
    EXPECT_EQ(zkString_OLD::toParamString(L"%1%2%3%4%5%6", 6, six), L"1234%5%6");
    // The counted form numbers from %1 even for a single text, unlike the one-text form above.
    EXPECT_EQ(zkString_OLD::toParamString(L"%1%2", 1, six), L"1%2");
    EXPECT_EQ(zkString_OLD::toParamString(L"%1", 0, six), L"%1");
    EXPECT_EQ(zkString_OLD::toParamString(L"%1", -2, six), L"%1");
    EXPECT_EQ(zkString_OLD::toParamString(L"[%2|%1]", std::vector<std::wstring>{L"p", L"q"}),
              L"[q|p]");
    EXPECT_EQ(zkString_OLD::toParamString(L"%1", std::vector<std::wstring>{}), L"%1");
}

// Filling %1 and then searching the result for %2 would turn "x%2" into "xy" and give "xy-y".
// Placeholders must therefore be found in the original message alone.
TEST(zkString_OLD_Params, ParameterTextIsNeverRewritten)
{
    // User text inside a message keeps its own placeholders.
    EXPECT_EQ(zkString_OLD::toParamString(L"%1-%2", L"x%2", L"y"), L"x%2-y");
    EXPECT_EQ(zkString_OLD::toParamString(L"%1", L"%0"), L"%1");
    EXPECT_EQ(zkString_OLD::toParamString(L"%0", L"%0%0"), L"%0%0");
}

TEST(zkString_OLD_Repairs, CommaAndQuotes)
{
    std::wstring number = L"1,5,6";
    // Only the first comma changes, so "1,5,6" keeps its second one.
    zkString_OLD::commaToPoint(number);
    EXPECT_EQ(number, L"1.5,6");
    std::wstring time = L"12'30\u201945";
    // Both the straight apostrophe and the typographic one, U+2019, become colons.
    zkString_OLD::quotesToColons(time);
    EXPECT_EQ(time, L"12:30:45");
}

struct RotateCase
{
    std::wstring text;
    // A positive n moves characters from the front to the end, a negative n from the end to the
    // front.
    long n;
    std::wstring expected;
};

TEST(zkString_OLD_Rearrange, RotateTable)
{
    // Amounts beyond the length wrap round: for "abc", 7 leaves 1 after two full turns and gives
    // "bca", and -4 acts as -1 and gives "cab".
    RotateCase const cases[] = {
        {L"abcde", 2, L"cdeab"}, {L"abcde", -2, L"deabc"}, {L"abcde", 5, L"abcde"},
        {L"abcde", -5, L"abcde"}, {L"abcde", 0, L"abcde"}, {L"abc", -4, L"cab"},
        {L"abc", 7, L"bca"},
        // The empty text used to be taken modulo 0.
        {L"", 3, L""}, {L"", -1, L""},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkString_OLD::rotate(c.text, c.n), c.expected) << c.n;
    EXPECT_EQ(zkString_OLD::reverse(L"abc"), L"cba");
    EXPECT_EQ(zkString_OLD::reverse(L""), L"");
}

TEST(zkString_OLD_Texts, NumbersInDefaultNotation)
{
    // Numbers show at most six significant digits without trailing zeros, so this text does not
    // always read back as the same value. Large and small magnitudes switch to an exponent:
    // 1234567 becomes 1.23457e+06.
    EXPECT_EQ(zkString_OLD::toString(3.14159265), L"3.14159");
    EXPECT_EQ(zkString_OLD::toString(1234567.0), L"1.23457e+06");
    EXPECT_EQ(zkString_OLD::toString(0.5), L"0.5");
    EXPECT_EQ(zkString_OLD::toString(2.0), L"2");
    EXPECT_EQ(zkString_OLD::toString(0.00001), L"1e-05");
    EXPECT_EQ(zkString_OLD::toString(2.5F), L"2.5");
    EXPECT_EQ(zkString_OLD::toString(-42L), L"-42");
    EXPECT_EQ(zkString_OLD::toString(short(-7)), L"-7");
    EXPECT_EQ(zkString_OLD::toString(L'x'), L"x");
    // The cast picks the overload for C texts; null gives an empty text.
    EXPECT_EQ(zkString_OLD::toString(static_cast<wchar_t const*>(nullptr)), L"");
    // Without a second argument the items are joined by one blank.
    EXPECT_EQ(zkString_OLD::toString(std::vector<double>{1.5, -2, 1e7}), L"1.5 -2 1e+07");
    EXPECT_EQ(zkString_OLD::toString(std::vector<long>{1, 2}, L", "), L"1, 2");
    EXPECT_EQ(zkString_OLD::toString(std::vector<short>{}), L"");
    EXPECT_EQ(zkString_OLD::toString(std::vector<float>{0.25F}), L"0.25");
}

struct IndexCase
{
    long count, index;
    std::wstring expected;
};

// The width comes from the digits of the count, so that a list lines up: 250 has three digits and
// pads 7 to "[  7] ". An index wider than that is not cut, as 12 shows with a count of 9. From a
// count of 1000000 on, the expected text is empty, with 999999 as the last count that gives one.
TEST(zkString_OLD_Texts, FormatIndexTable)
{
    IndexCase const cases[] = {
        {250, 7, L"[  7] "}, {250, 42, L"[ 42] "}, {9, 12, L"[12] "},
        {0, 5, L"[5] "},     {1000000, 1, L""},    {999999, 3, L"[     3] "},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkString_OLD::formatIndex(c.count, c.index), c.expected) << c.count;
}

TEST(zkString_OLD_Encodings, PascalStringsAndNarrowing)
{
    // One length byte and up to 255 characters fill this exactly; the text of 300 is cut to fit.
    unsigned char buffer[256];
    EXPECT_EQ(zkString_OLD::toPStr255(std::wstring(300, L'x'), buffer), 255);
    EXPECT_EQ(buffer[0], 255);
    EXPECT_EQ(buffer[255], 'x');
    // The low byte of a character is kept: U+20AC becomes 0xAC, although that is a different
    // character in an 8-bit set.
    EXPECT_EQ(zkString_OLD::toPStr255(L"\u00E4\u20AC", buffer), 2);
    EXPECT_EQ(buffer[1], 0xE4);
    EXPECT_EQ(buffer[2], 0xAC);
    EXPECT_EQ(zkString_OLD::wstringToString(L"A\u00E4\u20AC"), std::string("A\xE4\xAC"));
    // Narrowing must not forge a terminator or a path separator out of another character.
    EXPECT_EQ(zkString_OLD::wstringToString(L"\u012F\u013A\u0100"), "???");
    // The low byte of U+012F is 0x2F, a slash, so a question mark takes its place and the length
    // stays 3.
    EXPECT_EQ(zkString_OLD::toPStr255(L"a\u012Fb", buffer), 3);
    EXPECT_EQ(buffer[2], '?');

    // The first byte is the length and no terminator follows, so reading must stop after three
    // characters.
    unsigned char const pascal[] = {3, 'a', 0xE4, 'z'};
    EXPECT_EQ(zkString_OLD::fromPtoWString(pascal), L"a\u00E4z");
    EXPECT_EQ(zkString_OLD::fromPtoWString(nullptr), L"");
}

TEST(zkString_OLD_Encodings, PlatformStringsKeepTheirCharacters)
{
    // Characters above U+00FF used to be narrowed to 8 bits and decoded as others.
    auto s = zkString_OLD::stringToCFString(L"\u00E4\u20AC\U0001F600");
    // Stops the test here on null, because the next lines dereference the pointer.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getUnits(), u"\u00E4\u20AC\U0001F600");
    // The string counts UTF-16 units: one each for the first two characters and a surrogate pair
    // for U+1F600.
    EXPECT_EQ(s->getLength(), 4);

    // The temporary text lives until the end of the full expression, so its pointer holds during
    // the call. The limit is 255 units, which makes index 254 the last.
    auto cut = zkString_OLD::cStrToCFString(std::wstring(300, L'\u0100').c_str());
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getLength(), 255);
    EXPECT_EQ(cut->getUnits()[254], u'\u0100');
    // A null text yields an empty string object, not a null pointer.
    auto empty = zkString_OLD::cStrToCFString(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getLength(), 0);
}

struct UTF16Case
{
    char const* name;
    // An element may be a UTF-16 unit or a whole code point. The table's value 0x110000 needs a
    // wchar_t wider than 16 bits.
    std::wstring units;
    short mode;
    short expectedCode;
    // On failure these are the bytes written before the bad character, which stay in the output.
    std::vector<unsigned char> expectedBytes;
};

constexpr short kStrict = zkString_OLD::kUnicodeStrictConversion;
constexpr short kLenient = zkString_OLD::kUnicodeLenientConversion;

TEST(zkString_OLD_Unicode, UTF16ToUTF8Table)
{
    UTF16Case const cases[] = {
        {"ascii", L"Az", kStrict, 0, {0x41, 0x7A}},
        {"two bytes", L"\u00E4", kStrict, 0, {0xC3, 0xA4}},
        {"three bytes", L"\u20AC", kStrict, 0, {0xE2, 0x82, 0xAC}},
        {"pair", {wchar_t(0xD83D), wchar_t(0xDE00)}, kStrict, 0, {0xF0, 0x9F, 0x98, 0x80}},
        {"whole code point", L"\U0001F600", kStrict, 0, {0xF0, 0x9F, 0x98, 0x80}},
        {"bom kept", L"\uFEFF", kStrict, 0, {0xEF, 0xBB, 0xBF}},
        {"lone high lenient", {wchar_t(0xD800), L'A'}, kLenient, 0, {0xED, 0xA0, 0x80, 0x41}},
        {"lone high strict", {wchar_t(0xD800), L'A'}, kStrict, 3, {}},
        {"lone low lenient", {wchar_t(0xDC00)}, kLenient, 0, {0xED, 0xB0, 0x80}},
        {"lone low strict", {L'x', wchar_t(0xDC00)}, kStrict, 3, {0x78}},
        {"high at end", {L'A', wchar_t(0xD800)}, kLenient, 1, {0x41}},
        {"high at end strict", {L'A', wchar_t(0xD800)}, kStrict, 1, {0x41}},
        {"beyond unicode", {wchar_t(0x110000)}, kStrict, 0, {0xEF, 0xBF, 0xBD}},
        {"negative", {wchar_t(-1)}, kLenient, 0, {0xEF, 0xBF, 0xBD}},
        {"empty", L"", kStrict, 0, {}},
    };
    for (auto const& c : cases) {
        std::vector<unsigned char> bytes;
        EXPECT_EQ(zkString_OLD::convertUTF16ToUTF8(c.units, bytes, c.mode), c.expectedCode)
            << c.name;
        EXPECT_EQ(bytes, c.expectedBytes) << c.name;
    }
}

// Output is added behind the bytes already there, so a caller who wants only the new text must
// pass an empty vector.
TEST(zkString_OLD_Unicode, UTF16ToUTF8Appends)
{
    std::vector<unsigned char> bytes = {0x01};
    EXPECT_EQ(zkString_OLD::convertUTF16ToUTF8(L"b", bytes, kLenient), 0);
    EXPECT_EQ(bytes, (std::vector<unsigned char>{0x01, 0x62}));
}

struct UTF8Case
{
    char const* name;
    std::vector<unsigned char> bytes;
    short expectedCode;
    std::wstring expectedUnits;
};

TEST(zkString_OLD_Unicode, UTF8ToUTF16Table)
{
    // Overlong forms are refused: E0 80 80 and C0 80 would both decode to 0, which has a one-byte
    // form. F4 90 80 80 would be 0x110000, just past the last code point. A sequence cut short
    // returns 1, but a wrong follower byte returns 3.
    UTF8Case const cases[] = {
        {"three bytes", {0xE0, 0xA4, 0xA0}, 0, L"\u0920"},
        {"last before surrogates", {0xED, 0x9F, 0xBF}, 0, L"\uD7FF"},
        {"four bytes", {0xF0, 0x9F, 0x98, 0x80}, 0, {wchar_t(0xD83D), wchar_t(0xDE00)}},
        {"ascii", {0x41, 0x42}, 0, L"AB"},
        {"bom", {0xEF, 0xBB, 0xBF}, 0, L"\uFEFF"},
        {"overlong three", {0xE0, 0x80, 0x80}, 3, L""},
        {"overlong two", {0xC0, 0x80}, 3, L""},
        {"surrogate", {0xED, 0xA0, 0x80}, 3, L""},
        {"beyond unicode", {0xF4, 0x90, 0x80, 0x80}, 3, L""},
        {"lone continuation", {0x41, 0x80}, 3, L"A"},
        {"five bytes", {0xF8, 0x88, 0x80, 0x80, 0x80}, 3, L""},
        {"bad follower", {0xC3, 0x41}, 3, L""},
        {"lone lead", {0xC3}, 1, L""},
        {"cut after good", {0x41, 0xE2, 0x82}, 1, L"A"},
    };
    for (auto const& c : cases) {
        // Both modes must agree in this direction: lenient mode does not admit encoded surrogates
        // or overlong forms here.
        for (short mode : {kStrict, kLenient}) {
            std::wstring units;
            EXPECT_EQ(zkString_OLD::convertUTF8ToUTF16(c.bytes.data(), c.bytes.size(), units, mode),
                      c.expectedCode)
                << c.name;
            EXPECT_EQ(units, c.expectedUnits) << c.name;
        }
    }
}

TEST(zkString_OLD_Unicode, RoundTripOfEveryPlaneSample)
{
    std::wstring const text = L"a\u00E4\u0800\uFFFD\U00010000\U0010FFFF";
    std::vector<unsigned char> bytes;
    ASSERT_EQ(zkString_OLD::convertUTF16ToUTF8(text, bytes, kStrict), 0);
    std::wstring units;
    ASSERT_EQ(zkString_OLD::convertUTF8ToUTF16(bytes.data(), bytes.size(), units, kStrict), 0);
    std::vector<unsigned char> again;
    ASSERT_EQ(zkString_OLD::convertUTF16ToUTF8(units, again, kStrict), 0);
    // Bytes are compared, not the wide texts: the two characters above U+FFFF come back as
    // surrogate pairs, so six elements turn into eight.
    EXPECT_EQ(again, bytes);
}

TEST(zkString_OLD_Value, ConstructionAndFamilyOperations)
{
    // Reading a number skips the leading blank and stops at the first letter, giving 12.
    zkString_OLD s(L" 12abc");
    EXPECT_EQ(s.getID(), zkPrimitive::kString);
    EXPECT_EQ(s.getNumOfItems(), 1);
    EXPECT_EQ(s.getEncoding(), zkString_OLD::kDefaultEncoding);
    EXPECT_FALSE(s.isError());
    EXPECT_EQ(s.toShort(), 12);
    EXPECT_EQ(s.toLongNth(0), 12);
    // The object counts as a list of one item, so any index but 0 gives 0 or an empty text.
    EXPECT_EQ(s.toShortNth(-1), 0);
    EXPECT_EQ(s.toStringNth(0), L" 12abc");
    EXPECT_EQ(s.toStringNth(1), L"");

    zkString_OLD tagged(L"x", zkString_OLD::kUTF8Encoding);
    EXPECT_EQ(tagged.getEncoding(), zkString_OLD::kUTF8Encoding);
    zkString_OLD copy(tagged);
    EXPECT_TRUE(copy.isEqual(&tagged));
    zkString_OLD other(L"x");
    EXPECT_TRUE(other.isEqual(L"x"));
    EXPECT_TRUE(other.isEqual(std::wstring(L"x")));
    // Both hold "x", so the difference lies in the encoding, which takes part when two objects are
    // compared. Comparison with a plain text looks at the characters alone.
    EXPECT_FALSE(other.isEqual(&tagged));
    EXPECT_FALSE(other.isEqual(static_cast<zkString_OLD*>(nullptr)));
    EXPECT_FALSE(other.isEqual(static_cast<wchar_t const*>(nullptr)));

    other.setDefaults();
    EXPECT_TRUE(other.isEmpty());
    unsigned char const pascal[] = {2, 'h', 'i'};
    other.setString(pascal);
    EXPECT_EQ(other.getString(), L"hi");
    other.setString(L"a\rb\r");
    EXPECT_EQ(other.getNumOfLines(), 2);
}

struct NumberTextCase
{
    std::wstring text;
    short s;
    long l;
    double d;
};

TEST(zkString_OLD_Value, NumbersAtTheStartOfTheText)
{
    // The longest number at the start counts and the rest is ignored: "1,5" gives 1 because a
    // comma ends it, and "0x1A" gives 0 because hexadecimal is not read. The long result is held
    // to 32-bit limits even where long is wider. Its lower limit is written as a subtraction since
    // 2147483648 does not fit a 32-bit long.
    NumberTextCase const cases[] = {
        {L" 7", 7, 7, 7.0},       {L"12abc", 12, 12, 12.0}, {L"1,5", 1, 1, 1.0},
        {L"0x1A", 0, 0, 0.0},     {L"2.75", 2, 2, 2.75},
        // No number gives 0 rather than an unset value.
        {L"abc", 0, 0, 0.0},      {L"", 0, 0, 0.0},         {L"-", 0, 0, 0.0},
        // Beyond the type: the nearest limit.
        {L"40000", 32767, 40000, 40000.0},
        {L"-99999999999", -32768, -2147483647L - 1, -99999999999.0},
    };
    for (auto const& c : cases) {
        zkString_OLD s(c.text);
        EXPECT_EQ(s.toShort(), c.s) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(s.toLong(), c.l) << std::string(c.text.begin(), c.text.end());
        EXPECT_DOUBLE_EQ(s.toDouble(), c.d) << std::string(c.text.begin(), c.text.end());
    }
    EXPECT_FLOAT_EQ(zkString_OLD(L"2.5").toFloatNth(0), 2.5F);
    // Index 3 lies past the single item, so the result is 0 although the text holds a number.
    EXPECT_EQ(zkString_OLD(L"2.5").toDoubleNth(3), 0.0);
}

} // namespace
