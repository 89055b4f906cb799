/*
 * Checks how the string class trims, maps case, compares and parses numbers, largely by walking
 * tables of inputs and expected results. Besides the text, the tests watch the encoding tag:
 * trimming and the getters for upper and lower case return a string tagged undefined, while
 * mapping in place keeps the tag. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "zkString_v3.h"

using zkGRAPH::zkString_v3;

namespace {

// Both `mode` and `what` are plain longs so that rows can also pass values outside the named
// constants, such as mode 7 or class 9.
struct zkTrimCase {
    char const* name;
    long mode;
    long what;
    std::wstring text;
    std::wstring result;
};

// An unknown mode falls back to extraneous and an unknown class to white space, so trim() has no
// failing input. Extraneous joins two modes: in "  a   b  " the runs shrink to single spaces and
// both ends go, which leaves "a b".
TEST(zkString_v3Trim, ModesAndClasses)
{
    long const ws = zkString_v3::kTrimWhiteSpaces;
    long const sp = zkString_v3::kTrimSpaces;
    long const tab = zkString_v3::kTrimTabs;
    // White space means space, tab, line feed, carriage return and vertical tab; form feed and
    // U+2028 stay. With kTrimMultiple a run becomes one tab when the class is tabs and one space
    // otherwise, so two tabs trimmed as white space give a single space. That mode does not clear
    // the ends, which is why a text of white space alone keeps one space.
    zkTrimCase const cases[] = {
        { "ending white", zkString_v3::kTrimEnding, ws, L" \ta b \n", L"a b" },
        { "multiple white mixes", zkString_v3::kTrimMultiple, ws, L"a \t\n b", L"a b" },
        { "multiple white tabs", zkString_v3::kTrimMultiple, ws, L"a\t\tb", L"a b" },
        { "multiple tabs", zkString_v3::kTrimMultiple, tab, L"a\t\t\tb  c", L"a\tb  c" },
        { "multiple spaces", zkString_v3::kTrimMultiple, sp, L"  a   b\t\tc ", L" a b\t\tc " },
        { "all spaces", zkString_v3::kTrimAll, sp, L" a b ", L"ab" },
        { "all white", zkString_v3::kTrimAll, ws, L" a\r\nb\v", L"ab" },
        { "extraneous spaces", zkString_v3::kTrimExtraneous, sp, L"  a   b  ", L"a b" },
        { "mode 0 is extraneous", 0, sp, L"  a   b  ", L"a b" },
        { "mode 7 is extraneous", 7, sp, L"  a   b  ", L"a b" },
        { "mode -1 is extraneous", -1, sp, L"  a   b  ", L"a b" },
        { "leading spaces stop at tab", zkString_v3::kTrimLeading, sp, L"\t a", L"\t a" },
        { "leading white", zkString_v3::kTrimLeading, ws, L"\t a", L"a" },
        { "trailing white", zkString_v3::kTrimTrailing, ws, L" a \r", L" a" },
        { "trailing tabs", zkString_v3::kTrimTrailing, tab, L"a \t\t", L"a " },
        { "form feed is no white space", zkString_v3::kTrimEnding, ws, L"\fa\f", L"\fa\f" },
        { "any other class is white space", zkString_v3::kTrimEnding, 9, L"\n a \v", L"a" },
        { "empty leading", zkString_v3::kTrimLeading, ws, L"", L"" },
        { "empty multiple", zkString_v3::kTrimMultiple, ws, L"", L"" },
        { "empty all", zkString_v3::kTrimAll, ws, L"", L"" },
        { "only class leading", zkString_v3::kTrimLeading, ws, L" \t ", L"" },
        { "only class trailing", zkString_v3::kTrimTrailing, ws, L" \t ", L"" },
        { "only class ending", zkString_v3::kTrimEnding, ws, L" \t ", L"" },
        { "only class extraneous", zkString_v3::kTrimExtraneous, ws, L" \t ", L"" },
        { "only class all", zkString_v3::kTrimAll, ws, L" \t ", L"" },
        { "only class multiple keeps one", zkString_v3::kTrimMultiple, ws, L" \t ", L" " },
        { "non-Latin text untouched", zkString_v3::kTrimExtraneous, ws, L" \u20AC  \u2028 ", L"\u20AC \u2028" },
    };
    for (zkTrimCase const& c : cases) {
        SCOPED_TRACE(c.name);
        // The source is tagged UTF-8 so that the undefined tag expected below shows that trim()
        // does not hand the tag on.
        zkString_v3 const s(c.text, zkString_v3::kEncodingUTF8);
        zkString_v3 const t = s.trim(c.mode, c.what);
        EXPECT_EQ(t.getWStringSTL(), c.result);
        EXPECT_EQ(t.getEncoding(), zkString_v3::kEncodingUndefined);
        // trim() must build a new string; the source still holds every character afterwards.
        EXPECT_EQ(s.getWStringSTL(), c.text);
    }
}

// Without arguments the run " \t " inside shrinks to one space, and the leading space and the line
// feed at the end go.
TEST(zkString_v3Trim, DefaultTrimIsExtraneousWhiteSpace)
{
    EXPECT_EQ(zkString_v3(" a \t b\n").trim().getWStringSTL(), L"a b");
}

TEST(zkString_v3Case, MappingTouchesAsciiLettersOnly)
{
    struct zkCaseCase {
        std::wstring text;
        std::wstring upper;
        std::wstring lower;
    };
    // The characters in the third row are the direct neighbours of the letter ranges: @ and [
    // enclose A to Z, ` and { enclose a to z, so a range that is off by one fails here. The value
    // 0x10061 has the low 16 bits of 'a' and must still pass unchanged, so the mapping has to
    // compare whole wide characters.
    zkCaseCase const cases[] = {
        { L"abcXYZ09", L"ABCXYZ09", L"abcxyz09" },
        { L"\u00E9\u00C9", L"\u00E9\u00C9", L"\u00E9\u00C9" },
        { L"[`{@", L"[`{@", L"[`{@" },
        { std::wstring{ wchar_t(-65), L'a', wchar_t(0x10061) }, std::wstring{ wchar_t(-65), L'A', wchar_t(0x10061) },
          std::wstring{ wchar_t(-65), L'a', wchar_t(0x10061) } },
        { L"", L"", L"" },
    };
    for (zkCaseCase const& c : cases) {
        zkString_v3 const s(c.text, zkString_v3::kEncodingUTF8);
        EXPECT_EQ(s.getUpperCase().getWStringSTL(), c.upper);
        EXPECT_EQ(s.getLowerCase().getWStringSTL(), c.lower);
        EXPECT_EQ(s.getUpperCase().getEncoding(), zkString_v3::kEncodingUndefined);
        // The mapping in place works on a copy, because `s` is const and serves both directions.
        zkString_v3 up(s);
        up.toUpperCase();
        EXPECT_EQ(up.getWStringSTL(), c.upper);
        EXPECT_EQ(up.getEncoding(), zkString_v3::kEncodingUTF8);
        zkString_v3 down(s);
        down.toLowerCase();
        EXPECT_EQ(down.getWStringSTL(), c.lower);
    }
}

// The narrow text, the C string and the UTF-8 bytes must all follow the mapping. The second
// mapping comes after the upper-case forms were read, so a form kept from that read would show up
// as stale.
TEST(zkString_v3Case, InPlaceMappingRenewsEveryForm)
{
    zkString_v3 s("abc");
    s.toUpperCase();
    EXPECT_EQ(s.getStringSTL(), "ABC");
    EXPECT_STREQ(s.getString(), "ABC");
    s.toLowerCase();
    EXPECT_EQ(s.getUTF8(), (std::vector<unsigned char>{ 'a', 'b', 'c' }));
}

TEST(zkString_v3Case, IsEqualMayIgnoreCaseTagAndDirection)
{
    EXPECT_TRUE(zkString_v3("Abc").isEqual(zkString_v3("aBC"), true));
    EXPECT_FALSE(zkString_v3("Abc").isEqual(zkString_v3("aBC"), false));
    EXPECT_TRUE(zkString_v3("abc").isEqual(zkString_v3("abc"), false));
    // When case is ignored, the UTF-8 tag on one side does not prevent a match either. Folding
    // covers ASCII only, so the accented pair below stays unequal.
    zkString_v3 const tagged(L"ABC", zkString_v3::kEncodingUTF8);
    EXPECT_FALSE(zkString_v3("abc").isEqual(tagged, false));
    EXPECT_TRUE(zkString_v3("abc").isEqual(tagged, true));
    EXPECT_FALSE(zkString_v3(L"\u00E9").isEqual(zkString_v3(L"\u00C9"), true));
}

TEST(zkString_v3Values, Integers)
{
    struct zkIntCase {
        std::wstring text;
        long sint;
        unsigned long uint;
    };
    // Parsing skips leading white space, takes an optional sign and then digits up to the first
    // other character, so "0x10" stops at the x and gives 0. The sign must touch the digits.
    // Values that do not fit give 0 instead of being clamped or wrapped: "-7" is 0 as unsigned,
    // and ULONG_MAX is 0 as signed. The limits assume a 64-bit long.
    zkIntCase const cases[] = {
        { L"42abc", 42, 42 },
        { L"  -7", -7, 0 },
        { L"\t\n+15", 15, 15 },
        { L"0x10", 0, 0 },
        { L"3.9", 3, 3 },
        { L"abc", 0, 0 },
        { L"", 0, 0 },
        { L"- 5", 0, 0 },
        { L"99999999999999999999999", 0, 0 }, // does not fit
        { L"9223372036854775807", LONG_MAX, 9223372036854775807UL },
        { L"18446744073709551615", 0, ULONG_MAX },
    };
    for (zkIntCase const& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(zkString_v3(c.text).getAsSInt(), c.sint);
        EXPECT_EQ(zkString_v3(c.text).getAsUInt(), c.uint);
    }
}

TEST(zkString_v3Values, Reals)
{
    struct zkRealCase {
        std::wstring text;
        double value;
    };
    // A unit after the number is ignored, as in "-0.25mm", but an exponent mark without digits
    // spoils the whole number: "1e" gives 0, not 1. Overflow gives 0 as well, not infinity.
    zkRealCase const cases[] = {
        { L"3.5e2", 350.0 },
        { L" -0.25mm", -0.25 },
        { L".5", 0.5 },
        { L"1e", 0.0 },
        { L"x1", 0.0 },
        { L"", 0.0 },
        { L"1e999", 0.0 },
    };
    for (zkRealCase const& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_DOUBLE_EQ(zkString_v3(c.text).getAsReal(), c.value);
    }
}

TEST(zkString_v3Values, Booleans)
{
    struct zkBoolCase {
        std::wstring text;
        bool value;
    };
    // Only the whole word "true" counts, in any mix of cases. Nothing is trimmed first, so a space
    // on either side makes the value false.
    zkBoolCase const cases[] = {
        { L"true", true }, { L"TRUE", true }, { L"True", true }, { L"tRUe", true },
        { L"false", false }, { L"yes", false }, { L"1", false }, { L"", false },
        { L" true", false }, { L"true ", false },
    };
    for (zkBoolCase const& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(zkString_v3(c.text).getAsBool(), c.value);
        // The tag must not affect the comparison with "true".
        EXPECT_EQ(zkString_v3(c.text, zkString_v3::kEncodingUTF8).getAsBool(), c.value);
    }
}

} // namespace
