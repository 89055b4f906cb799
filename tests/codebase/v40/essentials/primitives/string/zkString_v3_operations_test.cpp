/*
 * Exercises zkString_v3 as a value type: indexing, iterators, comparison, concatenation,
 * searching, changing and splitting. Many tests run from a table whose rows are built into
 * strings, passed through one operation and compared as wide text, because the narrow form would
 * flatten characters above U+00FF to "?". Where the stored form matters, as in equality and
 * append, the rows hold factories, so an operation starts from strings that no earlier check has
 * converted. Failures come in two kinds: library errors, read through errorOf as an id and a
 * function name, and plain std::out_of_range for positions past the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkString_v3.h"
#include "zkStringTestSupport.h"

using zkGRAPH::zkErrorConstants;
using zkGRAPH::zkException;
using zkGRAPH::zkString_v3;

namespace {

using Bytes = std::vector<unsigned char>;
using Units = std::vector<unsigned short>;

using zkStringTestSupport::errorOf;

// Comparing wide texts rather than strings keeps the encoding tag out of the result, since
// operator== treats equal letters with different tags as different.
std::vector<std::wstring> wideTexts(std::vector<zkString_v3> const& strings)
{
    std::vector<std::wstring> out;
    for (zkString_v3 const& s : strings)
        out.push_back(s.getWStringSTL());
    return out;
}

// ------------------------------------------------------------ length and indexing

TEST(zkString_v3Operations, LengthCountsWideCharacters)
{
    // Size is counted in stored wide characters, not in bytes or code points. The four bytes F0 9F
    // 98 80 decode to the surrogates D83D DE00, so with the "x" the size is 1 + 2 = 3. The five
    // bytes of the tagged C text give four glyphs, because C3 A9 becomes the single U+00E9.
    EXPECT_EQ(zkString_v3().getSize(), 0UL);
    EXPECT_EQ(zkString_v3(Bytes{ 'x', 0xF0, 0x9F, 0x98, 0x80 }).getSize(), 3UL); // pair = 2
    EXPECT_EQ(zkString_v3("caf\xC3\xA9", zkString_v3::kEncodingUTF8).getNumOfGlyphs(), 4UL);
}

TEST(zkString_v3Operations, IndexingAndItsFailures)
{
    zkString_v3 const s(L"abc");
    EXPECT_EQ(s.getChar(0), L'a');
    EXPECT_EQ(s.getChar(2), L'c');
    std::string function;
    // Index 3 equals the size and is the first one out of range. errorOf returns the error id and
    // stores the name of the failing function through its second argument, so the test also pins
    // which method raised the error.
    EXPECT_EQ(errorOf([&] { s.getChar(3); }, &function), zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(function, "getChar");
    EXPECT_EQ(errorOf([&] { s.isLineBreak(3); }, &function), zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(function, "isLineBreak");

    // Glyphs follow the rules of std::wstring::substr with a count of one, not those of getChar: a
    // position equal to the size gives an empty string, and only one beyond it throws. The first
    // glyph of an empty string is therefore empty, while asking for its last glyph throws.
    EXPECT_EQ(s.getGlyph(1).getWStringSTL(), L"b");
    EXPECT_TRUE(s.getGlyph(3).isEmpty());
    EXPECT_THROW(s.getGlyph(4), std::out_of_range);
    EXPECT_EQ(s.getFirstGlyph().getWStringSTL(), L"a");
    EXPECT_EQ(s.getLastGlyph().getWStringSTL(), L"c");
    EXPECT_TRUE(zkString_v3().getFirstGlyph().isEmpty());
    EXPECT_THROW(zkString_v3().getLastGlyph(), std::out_of_range);
}

// This per-index test is narrower than splitIntoLines, which also breaks at LF, U+2028 and U+2029.
// In CR LF only the CR counts, so a caller that looks for breaks by index sees one break there,
// not two.
TEST(zkString_v3Operations, OnlyCarriageReturnIsALineBreakAtAnIndex)
{
    zkString_v3 const s(L"a\r\n");
    EXPECT_FALSE(s.isLineBreak(0));
    EXPECT_TRUE(s.isLineBreak(1));
    EXPECT_FALSE(s.isLineBreak(2));
}

// ------------------------------------------------------------ iterators

TEST(zkString_v3Operations, IteratorPositions)
{
    zkString_v3 const s(L"abc");
    EXPECT_EQ(s.begin().mIndex, 0UL);
    EXPECT_EQ(s.end().mIndex, 3UL);
    EXPECT_EQ(s.rbegin().mIndex, 2UL);
    // The position before index 0 is kNoPosition, which is 0 - 1 wrapped in unsigned arithmetic.
    // In an empty string the last index is also 0 - 1, so rbegin equals rend and a reverse loop
    // does not run.
    EXPECT_EQ(s.rend().mIndex, zkString_v3::kNoPosition);
    zkString_v3 const empty;
    EXPECT_EQ(empty.rbegin(), empty.rend());
}

TEST(zkString_v3Operations, StringBetweenTwoIterators)
{
    // The second iterator is included in the range, unlike in the standard library: 1 to 3 gives
    // the three characters "bcd". A last position past the end is cut to the text, which lets
    // s.end() work as well. A backward range covers the same characters but keeps them in reading
    // order, so 4 back to 2 is "cde", and s.rend() as last means back to index 0.
    zkString_v3 const s(L"abcdef", zkString_v3::kEncodingUTF8);
    struct zkRangeCase {
        zkGRAPH::zkStringIterator first;
        zkGRAPH::zkStringIterator last;
        std::wstring text;
    };
    using It = zkGRAPH::zkStringIterator;
    bool const back = It::kGoBackwards;
    zkRangeCase const cases[] = {
        { It(&s, 1, false), It(&s, 3, false), L"bcd" },
        { It(&s, 2, false), It(&s, zkString_v3::kNoPosition, false), L"cdef" },
        { It(&s, 4, false), It(&s, 99, false), L"ef" },
        { It(&s, 4, back), It(&s, 2, back), L"cde" },
        { It(&s, 2, back), s.rend(), L"abc" },
        { s.begin(), s.end(), L"abcdef" },
    };
    for (zkRangeCase const& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        zkString_v3 const piece(c.first, c.last);
        EXPECT_EQ(piece.getWStringSTL(), c.text);
        // The piece takes over the tag of the string that the iterators point into.
        EXPECT_EQ(piece.getEncoding(), zkString_v3::kEncodingUTF8);
    }
}

TEST(zkString_v3Operations, IteratorsThatDoNotMakeARange)
{
    zkString_v3 const s(L"abc");
    zkString_v3 const t(L"abc");
    using It = zkGRAPH::zkStringIterator;
    // Both iterators must belong to the same string object and run in the same direction; equal
    // text in s and t is not enough. Default-constructed iterators point to no string and get the
    // same error.
    EXPECT_EQ(errorOf([&] { zkString_v3(It(&s, 0, false), It(&t, 1, false)); }),
              zkErrorConstants::kInvalidPointer);
    EXPECT_EQ(errorOf([&] { zkString_v3(It(&s, 0, false), It(&s, 1, true)); }),
              zkErrorConstants::kInvalidPointer);
    EXPECT_EQ(errorOf([&] { zkString_v3(It(), It()); }), zkErrorConstants::kInvalidPointer);
    // Here the iterators do match, but a position is wrong. Starting at rend is a library error,
    // whereas a forward start beyond the size, 4 in a text of 3, surfaces as std::out_of_range, so
    // a caller has to expect both exception types.
    EXPECT_EQ(errorOf([&] { zkString_v3(s.rend(), s.rend()); }), zkErrorConstants::kIndexOutOfRange);
    EXPECT_THROW(zkString_v3(It(&s, 4, false), It(&s, 5, false)), std::out_of_range);
}

// ------------------------------------------------------------ comparison

struct zkEqualCase {
    char const* name;
    // Factories rather than finished strings: a comparison may depend on the form a string was
    // built with, so both sides are made anew for each check.
    std::function<zkString_v3()> a;
    std::function<zkString_v3()> b;
    bool equal;
};

// Two strings are equal when tag and characters agree, whatever form holds the characters. Latin-1
// byte E9 and the UTF-8 bytes C3 A9 both mean U+00E9 and match. The euro and kip rows have already
// made their narrow form, "?" on both sides, so a shortcut through that form would wrongly call
// them equal.
TEST(zkString_v3Operations, EqualityAcrossForms)
{
    zkEqualCase const cases[] = {
        { "same wide", [] { return zkString_v3(L"abc"); }, [] { return zkString_v3(L"abc"); }, true },
        { "different tag", [] { return zkString_v3(L"abc"); },
          [] { return zkString_v3(L"abc", zkString_v3::kEncodingUTF8); }, false },
        { "C text vs UTF-8 bytes", [] { return zkString_v3("abc"); },
          [] { return zkString_v3(Bytes{ 'a', 'b', 'c' }); }, true },
        { "Latin-1 C text vs UTF-8 bytes", [] { return zkString_v3("caf\xE9"); },
          [] { return zkString_v3(Bytes{ 'c', 'a', 'f', 0xC3, 0xA9 }); }, true },
        { "UTF-8 vs UTF-16", [] { return zkString_v3(Bytes{ 0xE2, 0x82, 0xAC }); },
          [] { return zkString_v3(Units{ 0x20AC }); }, true },
        { "UTF-16 vs wide", [] { return zkString_v3(Units{ 'a', 0x20AC }); },
          [] { return zkString_v3(L"a\u20AC"); }, true },
        // Narrowing both to "?" must not make different texts equal.
        { "euro vs pound narrow C text", [] { return zkString_v3("\xA3"); },
          [] { return zkString_v3(L"\u20AC"); }, false },
        { "euro vs question mark", [] { return zkString_v3("?"); },
          [] { return zkString_v3(L"\u20AC"); }, false },
        { "euro vs kip, both narrowed", [] { zkString_v3 s(L"\u20AC"); s.convertToStringSTL(); return s; },
          [] { zkString_v3 s(L"\u20AD"); s.convertToStringSTL(); return s; }, false },
        { "different length", [] { return zkString_v3("ab"); }, [] { return zkString_v3(L"abc"); }, false },
        { "both empty, different forms", [] { return zkString_v3(Bytes{}); }, [] { return zkString_v3(""); }, true },
    };
    for (zkEqualCase const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a() == c.b(), c.equal);
        // The order is swapped because the left operand's form may select a different comparison
        // path; the result must not depend on it.
        EXPECT_EQ(c.b() == c.a(), c.equal);
        EXPECT_EQ(c.a() != c.b(), !c.equal);
    }
}

TEST(zkString_v3Operations, ComparisonLeavesTheFormsAlone)
{
    zkString_v3 const utf8(Bytes{ 'a', 'b' });
    zkString_v3 const narrow("ab");
    EXPECT_TRUE(utf8 == narrow);
    // A second string built from the same bytes still compares byte-wise, so
    // nothing was decoded into the first one; an ill-formed twin proves it.
    zkString_v3 const bad(Bytes{ 0xC3 });
    // Decoding a lone C3 throws, so a true result here means that the bytes were compared
    // directly.
    EXPECT_TRUE(bad == zkString_v3(Bytes{ 0xC3 }));
}

TEST(zkString_v3Operations, FreeComparisonOperators)
{
    // With the literal on the left a member operator cannot be used, hence the free ones. The
    // literal counts as a string with an undefined tag, so it differs from a UTF-8 tagged string
    // with the same letters.
    zkString_v3 const s(L"abc");
    EXPECT_TRUE(L"abc" == s);
    EXPECT_TRUE("abc" == s);
    EXPECT_TRUE(L"abd" != s);
    EXPECT_TRUE("ab" != s);
    EXPECT_FALSE("abc" == zkString_v3(L"abc", zkString_v3::kEncodingUTF8));
}

// Order is decided character by character, and a prefix comes before the longer text. The row with
// wchar_t(-1) relies on a platform where wchar_t is signed; there the value is below every letter.
TEST(zkString_v3Operations, Ordering)
{
    struct zkLessCase {
        std::wstring a;
        std::wstring b;
        bool less;
    };
    zkLessCase const cases[] = {
        { L"ab", L"abc", true },
        { L"abd", L"abc", false },
        { L"abc", L"abc", false },
        { L"", L"a", true },
        { L"a", L"", false },
        { std::wstring(1, wchar_t(-1)), L"a", true }, // signed elements
    };
    for (zkLessCase const& c : cases) {
        SCOPED_TRACE(std::string(c.a.begin(), c.a.end()));
        EXPECT_EQ(zkString_v3(c.a) < zkString_v3(c.b), c.less);
    }
    // The same letter with a UTF-8 tag on the left is not less, although operator== tells the two
    // apart.
    EXPECT_FALSE(zkString_v3(L"a", zkString_v3::kEncodingUTF8) < zkString_v3(L"a"));
}

// ------------------------------------------------------------ concatenation

struct zkAppendCase {
    char const* name;
    std::function<zkString_v3()> a;
    std::function<zkString_v3()> b;
    std::wstring whole;
};

TEST(zkString_v3Operations, AppendKeepsEveryCharacter)
{
    zkAppendCase const cases[] = {
        { "narrow + narrow", [] { return zkString_v3("ab"); }, [] { return zkString_v3("c\xE9"); }, L"abc\u00E9" },
        { "narrow + euro", [] { return zkString_v3("x"); }, [] { return zkString_v3(L"\u20AC"); }, L"x\u20AC" },
        { "UTF-8 + wide", [] { return zkString_v3(Bytes{ 0xC3, 0xA9 }); }, [] { return zkString_v3(L"z"); }, L"\u00E9z" },
        { "UTF-8 + UTF-8", [] { return zkString_v3(Bytes{ 'a' }); }, [] { return zkString_v3(Bytes{ 0xE2, 0x82, 0xAC }); }, L"a\u20AC" },
        { "UTF-16 + UTF-16", [] { return zkString_v3(Units{ 'a' }); }, [] { return zkString_v3(Units{ 0xD83D, 0xDE00 }); },
          std::wstring{ L'a', 0xD83D, 0xDE00 } },
        { "UTF-16 + narrow", [] { return zkString_v3(Units{ 0x20AC }); }, [] { return zkString_v3("b"); }, L"\u20ACb" },
        { "narrow-only + euro", [] { zkString_v3 s("a"); s += zkString_v3("b"); return s; },
          [] { return zkString_v3(L"\u20AC"); }, L"ab\u20AC" },
        { "empty + empty", [] { return zkString_v3(); }, [] { return zkString_v3(); }, L"" },
    };
    for (zkAppendCase const& c : cases) {
        SCOPED_TRACE(c.name);
        zkString_v3 s = c.a();
        s += c.b();
        EXPECT_EQ(s.getWStringSTL(), c.whole);
        // Built from the factories again, since += has already changed s.
        EXPECT_EQ((c.a() + c.b()).getWStringSTL(), c.whole);
    }
}

TEST(zkString_v3Operations, AppendKeepsTheTagAndDropsTheCText)
{
    // The left operand's tag wins. It was built from the C text "abc", and getString must not go
    // on returning that text after the append, so the stored copy has to be dropped.
    zkString_v3 s("abc", zkString_v3::kEncodingAscii);
    s += zkString_v3(L"d", zkString_v3::kEncodingUTF8);
    EXPECT_EQ(s.getEncoding(), zkString_v3::kEncodingAscii);
    EXPECT_STREQ(s.getString(), "abcd");

    zkString_v3 self(L"ab");
    // Source and target are one object here, so the append must not read from text that it has
    // already emptied or moved.
    self += self;
    EXPECT_EQ(self.getWStringSTL(), L"abab");
    EXPECT_EQ(self.getAsDOMString(), "abab");
}

TEST(zkString_v3Operations, FreeConcatenation)
{
    zkString_v3 const euro(L"\u20AC");
    EXPECT_EQ(("x" + euro).getWStringSTL(), L"x\u20AC");
    EXPECT_EQ((L"y" + euro).getWStringSTL(), L"y\u20AC");
    // A null C text counts as empty. The cast is needed to pick the char overload, because a bare
    // nullptr would fit the wchar_t one too.
    EXPECT_EQ((static_cast<char const*>(nullptr) + euro).getWStringSTL(), L"\u20AC");
    EXPECT_EQ(("x" + euro).getEncoding(), zkString_v3::kEncodingUndefined);
    zkString_v3 const tagged(L"a", zkString_v3::kEncodingUTF8);
    EXPECT_EQ((tagged + euro).getEncoding(), zkString_v3::kEncodingUTF8);
}

// ------------------------------------------------------------ substrings and search

TEST(zkString_v3Operations, SubStrings)
{
    // Count and position are treated differently: a count that runs past the end is cut, so (4,
    // 10) gives "ef", while a start beyond the size throws. A start equal to the size is still
    // valid and gives an empty string.
    zkString_v3 const s(L"abcdef");
    EXPECT_EQ(s.getSubString(2, 3).getWStringSTL(), L"cde");
    EXPECT_EQ(s.getSubString(4, 10).getWStringSTL(), L"ef");
    EXPECT_EQ(s.getSubString(2).getWStringSTL(), L"cdef");
    EXPECT_TRUE(s.getSubString(6).isEmpty());
    EXPECT_THROW(s.getSubString(7), std::out_of_range);
}

TEST(zkString_v3Operations, Search)
{
    // One pos serves both directions: find wants the first match starting at or after it, rfind
    // the last match starting at or before it. For "bc" in "abcabc" with pos 2 the matches start
    // at 1 and 4, so found is 4 and rfound is 1. An empty pattern matches at pos itself up to the
    // size; beyond that find fails and rfind falls back to the size.
    struct zkFindCase {
        std::wstring text;
        std::wstring pattern;
        unsigned long pos;
        unsigned long found;
        unsigned long rfound;
    };
    unsigned long const none = zkString_v3::kNoPosition;
    zkFindCase const cases[] = {
        { L"abcabc", L"bc", 0, 1, none },
        { L"abcabc", L"bc", 2, 4, 1 },
        { L"abcabc", L"bc", none, none, 4 },
        { L"abcabc", L"x", 0, none, none },
        { L"abc", L"", 0, 0, 0 },
        { L"abc", L"", 3, 3, 3 },
        { L"abc", L"", 4, none, 3 },
        { L"", L"", 0, 0, 0 },
    };
    for (zkFindCase const& c : cases) {
        SCOPED_TRACE(std::string(c.pattern.begin(), c.pattern.end()) + " at " + std::to_string(c.pos));
        EXPECT_EQ(zkString_v3(c.text).find(zkString_v3(c.pattern), c.pos), c.found);
        EXPECT_EQ(zkString_v3(c.text).rfind(zkString_v3(c.pattern), c.pos), c.rfound);
    }
    EXPECT_EQ(zkString_v3(L"abab").find(zkString_v3(L"b")), 1UL);
    EXPECT_EQ(zkString_v3(L"abab").rfind(zkString_v3(L"b")), 3UL);
}

// ------------------------------------------------------------ changing

TEST(zkString_v3Operations, Insert)
{
    zkString_v3 s("ac");
    s.insert(1, zkString_v3(L"\u20AC"));
    EXPECT_EQ(s.getWStringSTL(), L"a\u20ACc");
    // Inserting at the size appends. Position 5 in a text of 4 throws and must leave the text as
    // it was.
    s.insert(3, zkString_v3("d"));
    EXPECT_EQ(s.getWStringSTL(), L"a\u20ACcd");
    EXPECT_THROW(s.insert(5, zkString_v3("x")), std::out_of_range);
    EXPECT_EQ(s.getWStringSTL(), L"a\u20ACcd");
}

// Matches are taken from left to right without overlap, and inserted text is not searched again.
// In "aab" the match at index 1 becomes "b", giving "ab"; a second look would find "ab" again and
// shrink it to "b". For "x" to "xx" searching the new text would never end.
TEST(zkString_v3Operations, Replace)
{
    struct zkReplaceCase {
        std::wstring text;
        std::wstring from;
        std::wstring to;
        std::wstring result;
    };
    zkReplaceCase const cases[] = {
        { L"aab", L"ab", L"b", L"ab" },
        { L"xax", L"x", L"xx", L"xxaxx" },
        { L"a\\b\\", L"\\", L"\\\\", L"a\\\\b\\\\" },
        { L"aaaa", L"aa", L"b", L"bb" },
        { L"abc", L"x", L"y", L"abc" },
        { L"abc", L"abc", L"", L"" },
        { L"abc", L"", L"x", L"abc" }, // an empty pattern changes nothing
        { L"", L"", L"x", L"" },
    };
    for (zkReplaceCase const& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        zkString_v3 s(c.text);
        s.replace(zkString_v3(c.from), zkString_v3(c.to));
        EXPECT_EQ(s.getWStringSTL(), c.result);
    }
    // The replacement cannot be held in narrow form, so the string must keep the wide text and
    // show "?" only when narrowed.
    zkString_v3 s("abc");
    s.replace(zkString_v3("b"), zkString_v3(L"\u20AC"));
    EXPECT_EQ(s.getStringSTL(), "a?c");
    EXPECT_EQ(s.getWStringSTL(), L"a\u20ACc");
}

// ------------------------------------------------------------ splitting

TEST(zkString_v3Operations, SplitAtACharacter)
{
    // Empty pieces are dropped, so ",a,,b," gives just two. The separator is a char that must be
    // widened without its sign: '\xE9' has to match U+00E9, which a sign-extended value would
    // miss.
    struct zkSplitCase {
        std::wstring text;
        char c;
        std::vector<std::wstring> pieces;
    };
    zkSplitCase const cases[] = {
        { L",a,,b,", ',', { L"a", L"b" } },
        { L"", ',', {} },
        { L"abc", ',', { L"abc" } },
        { L"a;b c", ';', { L"a", L"b c" } },
        { L"x\u00E9y\u00E9z", '\xE9', { L"x", L"y", L"z" } },
    };
    for (zkSplitCase const& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        // The old entry must disappear, because split replaces the content of the vector.
        std::vector<zkString_v3> out{ zkString_v3("stale") };
        zkString_v3(c.text).split(out, c.c);
        EXPECT_EQ(wideTexts(out), c.pieces);
    }
}

// CR LF counts as one break but LF CR as two, which puts an empty line between "a" and "b". At the
// end of the text one LF after "a" leaves an empty last line, a second LF adds no further one, and
// CR LF leaves none. Callers that count lines depend on these end cases.
TEST(zkString_v3Operations, SplitIntoLines)
{
    struct zkLinesCase {
        char const* name;
        std::wstring text;
        std::vector<std::wstring> lines;
    };
    zkLinesCase const cases[] = {
        { "empty", L"", {} },
        { "one line", L"a", { L"a" } },
        { "LF between", L"a\nb", { L"a", L"b" } },
        { "LF at end", L"a\n", { L"a", L"" } },
        { "two LF at end", L"a\n\n", { L"a", L"" } },
        { "single LF", L"\n", { L"" } },
        { "CR LF at end", L"a\r\n", { L"a" } },
        { "LF LF between", L"a\n\nb", { L"a", L"", L"b" } },
        { "CR between", L"a\rb", { L"a", L"b" } },
        { "CR LF between", L"ab\r\ncd", { L"ab", L"cd" } },
        { "LF CR is two breaks", L"a\n\rb", { L"a", L"", L"b" } },
        { "line separator alone", L"\u2028", { L"" } },
        { "paragraph separator", L"a\u2029b", { L"a", L"b" } },
        { "long last line", L"a\nbcd", { L"a", L"bcd" } },
    };
    for (zkLinesCase const& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<zkString_v3> out;
        zkString_v3(c.text).splitIntoLines(out);
        EXPECT_EQ(wideTexts(out), c.lines);
    }
    // Unlike split, this method adds to the vector and keeps what is there, so a caller reusing
    // one must clear it first.
    std::vector<zkString_v3> kept{ zkString_v3("first") };
    zkString_v3(L"x").splitIntoLines(kept);
    EXPECT_EQ(wideTexts(kept), (std::vector<std::wstring>{ L"first", L"x" }));
}

} // namespace
