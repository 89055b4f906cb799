/*
 * Checks how zkString_v3 turns one text into its wide, UTF-8, UTF-16, narrow and script forms, and
 * how it stores them. A string keeps the form it was built with and makes another when a getter
 * first asks for it, so invalid input goes unnoticed at construction and fails in the getter.
 * Changing the string must drop the forms made earlier. The form table feeds two tests, one that
 * converts directly from the built form and one that goes through UTF-16 or UTF-8 first. Later
 * tests cover C texts with encoding tags, pointers into the string itself, and copies.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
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

// Converting char to unsigned char works modulo 256, so '\xC3' becomes 0xC3 whether or not char is
// signed. A literal argument ends at its first NUL, which is why the row with an embedded NUL
// spells out its bytes instead.
Bytes bytes(std::string const& s)
{
    return Bytes(s.begin(), s.end());
}

using zkStringTestSupport::errorOf;

// One way of making a string and every form it must show.
struct zkFormCase {
    char const* name;
    // Called anew for each getter, so that a form made by one check cannot serve the next.
    std::function<zkString_v3()> make;
    std::wstring wide;
    Bytes utf8;
    Units utf16;
    std::string narrow;
    std::string script;
};

std::vector<zkFormCase> formCases()
{
    // The rows with 0x1F600 and 0x110000 need a wchar_t wider than 16 bits. Such a character is
    // split into a pair for UTF-16, while text decoded from UTF-8 already holds the pair in its
    // wide form. Values that are not Unicode become U+FFFD: -23 is what byte E9 turns into when it
    // is widened with its sign (233 - 256), and it must not pass for U+00E9. A lone surrogate
    // followed by more text, or a lone low one, is encoded as three bytes rather than refused.
    return {
        { "empty", [] { return zkString_v3(); }, L"", {}, {}, "", "" },
        { "narrow C text", [] { return zkString_v3("abc"); }, L"abc", bytes("abc"), { 'a', 'b', 'c' }, "abc", "abc" },
        { "C text tagged UTF-8", [] { return zkString_v3("caf\xC3\xA9", zkString_v3::kEncodingUTF8); },
          L"caf\u00E9", bytes("caf\xC3\xA9"), { 0x63, 0x61, 0x66, 0xE9 }, "caf\xE9", "caf\\u00e9" },
        // Bytes are zero-extended to units: 0xE9 is 0x00E9, not 0xFFE9.
        { "C text tagged UTF-16", [] { return zkString_v3("ab\xE9", zkString_v3::kEncodingUTF16); },
          L"ab\u00E9", bytes("ab\xC3\xA9"), { 0x61, 0x62, 0xE9 }, "ab\xE9", "ab\\u00e9" },
        { "null C text", [] { return zkString_v3(static_cast<char const*>(nullptr)); }, L"", {}, {}, "", "" },
        { "null wide C text", [] { return zkString_v3(static_cast<wchar_t const*>(nullptr)); }, L"", {}, {}, "", "" },
        { "n copies of x", [] { return zkString_v3(3UL, 'x'); }, L"xxx", bytes("xxx"), { 'x', 'x', 'x' }, "xxx", "xxx" },
        { "n copies of byte E9", [] { return zkString_v3(1UL, '\xE9'); },
          L"\u00E9", bytes("\xC3\xA9"), { 0xE9 }, "\xE9", "\\u00e9" },
        { "std::string with NUL", [] { return zkString_v3(std::string("a\0b", 3)); },
          std::wstring(L"a\0b", 3), Bytes{ 'a', 0, 'b' }, { 'a', 0, 'b' }, std::string("a\0b", 3), "a\\u0000b" },
        { "std::string high bytes", [] { return zkString_v3(std::string("\xFF\x80")); },
          L"\u00FF\u0080", bytes("\xC3\xBF\xC2\x80"), { 0xFF, 0x80 }, "\xFF\x80", "\\u00ff\\u0080" },
        { "UTF-16 surrogate pair", [] { return zkString_v3(Units{ 0xD83D, 0xDE00 }); },
          std::wstring{ 0xD83D, 0xDE00 }, bytes("\xF0\x9F\x98\x80"), { 0xD83D, 0xDE00 }, "??", "\\ud83d\\ude00" },
        // One wide character beyond U+FFFF: pair in UTF-16 and in the script form.
        { "wide U+1F600", [] { return zkString_v3(std::wstring(1, wchar_t(0x1F600))); },
          std::wstring(1, wchar_t(0x1F600)), bytes("\xF0\x9F\x98\x80"), { 0xD83D, 0xDE00 }, "?", "\\ud83d\\ude00" },
        { "wide lone low surrogate", [] { return zkString_v3(std::wstring(1, wchar_t(0xDC00))); },
          std::wstring(1, wchar_t(0xDC00)), bytes("\xED\xB0\x80"), { 0xDC00 }, "?", "\\udc00" },
        { "wide high surrogate then letter", [] { return zkString_v3(std::wstring{ 0xD800, L'a' }); },
          std::wstring{ 0xD800, L'a' }, bytes("\xED\xA0\x80" "a"), { 0xD800, 'a' }, "?a", "\\ud800a" },
        { "wide beyond Unicode", [] { return zkString_v3(std::wstring(1, wchar_t(0x110000))); },
          std::wstring(1, wchar_t(0x110000)), bytes("\xEF\xBF\xBD"), { 0xFFFD }, "?", "\\ufffd" },
        { "wide negative", [] { return zkString_v3(std::wstring(1, wchar_t(-23))); },
          std::wstring(1, wchar_t(-23)), bytes("\xEF\xBF\xBD"), { 0xFFFD }, "?", "\\ufffd" },
        { "UTF-8 bytes 4-byte", [] { return zkString_v3(bytes("x\xF0\x9F\x98\x80")); },
          std::wstring{ L'x', 0xD83D, 0xDE00 }, bytes("x\xF0\x9F\x98\x80"), { 'x', 0xD83D, 0xDE00 }, "x??", "x\\ud83d\\ude00" },
        { "UTF-8 bytes 2 and 3-byte", [] { return zkString_v3(bytes("\xC2\xA9\xE2\x82\xAC")); },
          L"\u00A9\u20AC", bytes("\xC2\xA9\xE2\x82\xAC"), { 0xA9, 0x20AC }, "\xA9?", "\\u00a9\\u20ac" },
        { "char", [] { return zkString_v3('\xE9'); }, L"\u00E9", bytes("\xC3\xA9"), { 0xE9 }, "\xE9", "\\u00e9" },
        { "unsigned char", [] { return zkString_v3(static_cast<unsigned char>(0xFC)); },
          L"\u00FC", bytes("\xC3\xBC"), { 0xFC }, "\xFC", "\\u00fc" },
        { "wchar_t", [] { return zkString_v3(wchar_t(0x20AC)); }, L"\u20AC", bytes("\xE2\x82\xAC"), { 0x20AC }, "?", "\\u20ac" },
    };
}

// Every form is checked on a fresh string per getter, so each conversion path is
// taken from the form the string was built with, not from a cache filled earlier.
TEST(zkString_v3Test, EveryFormOfEveryConstructor)
{
    for (zkFormCase const& c : formCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make().getWStringSTL(), c.wide);
        EXPECT_EQ(c.make().getUTF8(), c.utf8);
        EXPECT_EQ(c.make().getUTF16(), c.utf16);
        EXPECT_EQ(c.make().getStringSTL(), c.narrow);
        EXPECT_EQ(c.make().toNarrowString(), c.narrow);
        EXPECT_EQ(c.make().getAsDOMString(), c.script);
        EXPECT_EQ(c.make().isEmpty(), c.wide.empty());

        // A named string is needed here because the returned pointers lead into it. Both sides are
        // read as C strings and so stop at the first NUL: the "a\0b" row compares only "a".
        zkString_v3 const s = c.make();
        EXPECT_EQ(std::wstring(s.getWCStr()), std::wstring(c.wide.c_str()));
        EXPECT_EQ(std::string(s.getCStr()), std::string(c.narrow.c_str()));
    }
}

// Forms reached from another converted form, in a chain, agree with the direct ones.
TEST(zkString_v3Test, FormsMadeFromEachOtherRoundTrip)
{
    for (zkFormCase const& c : formCases()) {
        SCOPED_TRACE(c.name);
        // The wide form is left out of this check on purpose, as it does not survive the trip:
        // U+1F600 in one wide character comes back as two surrogates, though its UTF-8 and script
        // forms stay the same.
        zkString_v3 const fromUTF16(c.make().getUTF16());
        EXPECT_EQ(fromUTF16.getUTF8(), c.utf8);
        EXPECT_EQ(fromUTF16.getAsDOMString(), c.script);

        // The UTF-8 encoding is lenient and the decoding strict: an encoded lone
        // surrogate (ED A0..BF ..) does not read back.
        bool encodedSurrogate = false;
        // Lead byte ED is legal with a second byte of 80 to 9F (U+D000 to U+D7FF); from A0 on it
        // encodes a surrogate. Writing the bound as i + 1 < size, not i < size - 1, keeps the
        // empty row from wrapping to a huge limit.
        for (std::size_t i = 0; i + 1 < c.utf8.size(); ++i)
            encodedSurrogate = encodedSurrogate || (c.utf8[i] == 0xED && c.utf8[i + 1] >= 0xA0);
        // getUTF8 returns a reference into the temporary string, which lives until the end of this
        // statement; the new string has to take its own copy of the bytes.
        zkString_v3 const fromUTF8(c.make().getUTF8());
        if (encodedSurrogate) {
            EXPECT_EQ(errorOf([&] { fromUTF8.getUTF16(); }), zkErrorConstants::kUnicodeSourceIllegal);
        } else {
            EXPECT_EQ(fromUTF8.getUTF16(), c.utf16);
            EXPECT_EQ(fromUTF8.getAsDOMString(), c.script);
        }
    }
}

struct zkScriptCase {
    std::wstring wide;
    // Expected narrow result. GetStringTruncatesSafely reuses this struct and puts the getString
    // text here instead of a script form.
    std::string script;
};

// The script form goes into literals of generated script code inside a page.
TEST(zkString_v3Test, ScriptFormEscapesEverythingThatCouldLeaveALiteral)
{
    zkScriptCase const cases[] = {
        { L"\"", "\\u0022" },
        { L"'", "\\u0027" },
        { L"\\", "\\u005c" },
        { L"<", "\\u003c" },
        { L">", "\\u003e" },
        { L"&", "\\u0026" },
        { L"</script>", "\\u003c/script\\u003e" },
        { L"\");alert(1);//", "\\u0022);alert(1);//" },
        { L"a b~!#$%()*+,-./09:;=?@AZ[]^_`az{|}", "a b~!#$%()*+,-./09:;=?@AZ[]^_`az{|}" },
        { L"\n\t\r", "\\u000a\\u0009\\u000d" },
        { L"\u007F\u0080", "\\u007f\\u0080" },
    };
    for (zkScriptCase const& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(zkString_v3(c.wide).getAsDOMString(), c.script);
    }
}

TEST(zkString_v3Test, DefaultStringIsEmptyInEveryFormWithoutFailure)
{
    zkString_v3 const s;
    EXPECT_TRUE(s.isEmpty());
    EXPECT_TRUE(s.getUTF8().empty());
    EXPECT_TRUE(s.getUTF16().empty());
    EXPECT_EQ(s.getAsDOMString(), "");
    EXPECT_STREQ(s.getString(), "");
    EXPECT_EQ(s.getEncoding(), zkString_v3::kEncodingUndefined);
    EXPECT_EQ(s.getTextDirectionFlag(), zkString_v3::kTextDirectionDefault);
}

TEST(zkString_v3Test, ConstantValues)
{
    // The value matters beyond its name: stepping back from index 0 wraps to exactly this number,
    // so it can stand for the position before the text as well as for "not found".
    EXPECT_EQ(zkString_v3::kNoPosition, ULONG_MAX);
    EXPECT_EQ(zkString_v3::kNoPosition, static_cast<unsigned long>(-1));
    EXPECT_EQ(zkString_v3::kEncodingUndefined, -1);
    EXPECT_EQ(zkString_v3::kEncodingAscii, 0);
    EXPECT_EQ(zkString_v3::kEncodingUTF8, 1);
    EXPECT_EQ(zkString_v3::kEncodingUTF16, 2);
    EXPECT_EQ(zkString_v3::kTextDirectionLeftToRight, 1);
    EXPECT_EQ(zkString_v3::kTextDirectionRightToLeft, 2);
}

// ------------------------------------------------------------ invalid input

struct zkBadUTF8Case {
    char const* name;
    Bytes utf8;
    // kUnicodeSourceExhausted means that the text ends before the sequence announced by the lead
    // byte is complete; kUnicodeSourceIllegal means that enough bytes are there but they are not
    // valid.
    long errorID;
};

std::vector<zkBadUTF8Case> badUTF8Cases()
{
    // Length is judged before validity, which is why FF alone counts as exhausted and turns
    // illegal only when five more bytes follow. C0 80 and E0 80 80 are longer than their values
    // need, and F4 90 80 80 would be U+110000, one past the last code point.
    return {
        { "C3 alone", { 0xC3 }, zkErrorConstants::kUnicodeSourceExhausted },
        { "FF alone", { 0xFF }, zkErrorConstants::kUnicodeSourceExhausted },
        { "E2 82 cut short", { 'a', 0xE2, 0x82 }, zkErrorConstants::kUnicodeSourceExhausted },
        { "FF 80 80 80 80 80", { 0xFF, 0x80, 0x80, 0x80, 0x80, 0x80 }, zkErrorConstants::kUnicodeSourceIllegal },
        { "C0 80 overlong", { 0xC0, 0x80 }, zkErrorConstants::kUnicodeSourceIllegal },
        { "E0 80 80 overlong", { 0xE0, 0x80, 0x80 }, zkErrorConstants::kUnicodeSourceIllegal },
        { "ED A0 80 surrogate", { 0xED, 0xA0, 0x80 }, zkErrorConstants::kUnicodeSourceIllegal },
        { "F4 90 80 80 beyond Unicode", { 0xF4, 0x90, 0x80, 0x80 }, zkErrorConstants::kUnicodeSourceIllegal },
        { "lone continuation byte", { 'a', 0x80 }, zkErrorConstants::kUnicodeSourceIllegal },
        { "third byte not a continuation", { 0xE2, 0x82, 0x41 }, zkErrorConstants::kUnicodeSourceIllegal },
        { "F5 lead byte", { 0xF5, 0x80, 0x80, 0x80 }, zkErrorConstants::kUnicodeSourceIllegal },
    };
}

TEST(zkString_v3Test, InvalidUTF8FailsWhenAnotherFormIsFirstMade)
{
    for (zkBadUTF8Case const& c : badUTF8Cases()) {
        SCOPED_TRACE(c.name);
        zkString_v3 const s(c.utf8); // the bytes are not checked here
        // Neither emptiness nor reading the bytes back may trigger decoding, or these two checks
        // would throw.
        EXPECT_FALSE(s.isEmpty());
        EXPECT_EQ(s.getUTF8(), c.utf8);

        std::string function;
        // The wide, script and narrow getters report the same error for these bytes, and the first
        // one names convertToWStringSTL as its source. UTF-16 is made from the bytes by a
        // converter of its own, so the function name below differs.
        EXPECT_EQ(errorOf([&] { s.getWStringSTL(); }, &function), c.errorID);
        EXPECT_EQ(function, "convertToWStringSTL");
        EXPECT_EQ(errorOf([&] { s.getAsDOMString(); }), c.errorID);
        EXPECT_EQ(errorOf([&] { s.getStringSTL(); }), c.errorID);

        zkString_v3 const t(c.utf8);
        EXPECT_EQ(errorOf([&] { t.getUTF16(); }, &function), c.errorID);
        EXPECT_EQ(function, "convertUTF8ToUTF16");

        // A failed conversion leaves the string as it was: it fails again, and the
        // bytes are still there.
        EXPECT_EQ(errorOf([&] { t.getUTF16(); }), c.errorID);
        EXPECT_EQ(t.getUTF8(), c.utf8);
    }
}

// The byte that failed travels in the exception's details; the dump shows them.
TEST(zkString_v3Test, InvalidUTF8ReportsTheOffendingByte)
{
    struct zkDetailCase {
        Bytes utf8;
        // Name under which the exception stores the byte: "*sourceIt" when the lead byte is
        // reported, "a" when the second byte is. C0 can never start a valid sequence and is blamed
        // itself; E0 is a valid lead, so in E0 80 80 the blame falls on the 80 after it.
        char const* property;
        char byte;
    };
    zkDetailCase const cases[] = {
        { { 0xC3 }, "*sourceIt", '\xC3' },
        { { 0xFF, 0x80, 0x80, 0x80, 0x80, 0x80 }, "*sourceIt", '\xFF' },
        { { 0xC0, 0x80 }, "*sourceIt", '\xC0' },
        { { 0xE0, 0x80, 0x80 }, "a", '\x80' },
        { { 0xED, 0xA0, 0x80 }, "a", '\xA0' },
        { { 0xF4, 0x90, 0x80, 0x80 }, "a", '\x90' },
    };
    for (zkDetailCase const& c : cases) {
        SCOPED_TRACE(c.property);
        try {
            zkString_v3(c.utf8).getWStringSTL();
            // Without this line a conversion that does not throw would let the test pass.
            ADD_FAILURE() << "no exception";
        } catch (zkException const& e) {
            std::string const dump = e.serialize(1, 3, 1, 0, zkString_v3()).getStringSTL();
            // The search starts at "mInfo" because a property named just "a" would otherwise match
            // a letter earlier in the dump. If "mInfo" is missing, the inner result is npos and
            // the outer search fails too.
            std::size_t const at = dump.find(c.property, dump.find("mInfo"));
            // This has to stop the test, not just record a failure: npos plus the length of the
            // name wraps to a small index, and the next search would then scan the dump from near
            // its start.
            ASSERT_NE(at, std::string::npos) << dump;
            EXPECT_NE(dump.find(c.byte, at + std::strlen(c.property)), std::string::npos) << dump;
        }
    }
}

// UTF-16 input is taken as it is; only the UTF-8 encoding can fail on it.
TEST(zkString_v3Test, InvalidUTF16)
{
    zkString_v3 const highLast(Units{ 'a', 0xD800 });
    EXPECT_EQ(highLast.getWStringSTL(), (std::wstring{ L'a', 0xD800 }));
    EXPECT_EQ(highLast.getUTF16(), (Units{ 'a', 0xD800 }));
    EXPECT_EQ(highLast.getAsDOMString(), "a\\ud800");
    std::string function;
    // A high surrogate needs the next unit to decide whether it forms a pair. Here the text ends
    // first, so encoding reports exhausted input instead of writing three bytes as it does for
    // D800 followed by a letter.
    EXPECT_EQ(errorOf([&] { highLast.getUTF8(); }, &function), zkErrorConstants::kUnicodeSourceExhausted);
    EXPECT_EQ(function, "convertUTF16ToUTF8");

    zkString_v3 const lowAlone(Units{ 0xDC00, 'b' });
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \x80 escape.
    EXPECT_EQ(lowAlone.getUTF8(), bytes("\xED\xB0\x80" "b"));
}

// The UTF-16 form comes straight from the wide form: no detour through UTF-8
// that would reject a lone surrogate.
TEST(zkString_v3Test, UTF16OfALoneSurrogateDoesNotFail)
{
    zkString_v3 const s(std::wstring{ L'x', 0xD800 });
    EXPECT_EQ(s.getUTF16(), (Units{ 'x', 0xD800 }));
    EXPECT_EQ(errorOf([&] { s.getUTF8(); }), zkErrorConstants::kUnicodeSourceExhausted);
}

// ------------------------------------------------------------ lazy forms and caches

TEST(zkString_v3Test, GettersReturnTheKeptForm)
{
    zkString_v3 const s(L"caf\u00E9");
    // Addresses are compared, not contents: the second call must return the stored form and not
    // build a new one. This holds for a const string too, so calling a getter can change its
    // internal state.
    EXPECT_EQ(&s.getUTF8(), &s.getUTF8());
    EXPECT_EQ(&s.getUTF16(), &s.getUTF16());
    EXPECT_EQ(&s.getAsDOMString(), &s.getAsDOMString());
    EXPECT_EQ(s.getWCStr(), s.getWCStr());
}

// Every change drops the forms made from the old text.
TEST(zkString_v3Test, ChangesDropEveryCachedForm)
{
    zkString_v3 s(L"old");
    // Fills the stored forms first, so that a change which forgot to drop one would show the text
    // "old" below.
    s.getUTF8();
    s.getUTF16();
    s.getAsDOMString();
    s.getStringSTL();

    struct zkChange {
        char const* name;
        std::function<void(zkString_v3&)> apply;
        std::wstring text;
    };
    // The rows build on each other, because the same s goes through all of them. "append UTF-8"
    // expects the "<c>" set just before it, so rows cannot be reordered or removed on their own.
    zkChange const changes[] = {
        { "set UTF-8", [](zkString_v3& t) { t.set(bytes("n\xC3\xA9w")); }, L"n\u00E9w" },
        { "set UTF-16", [](zkString_v3& t) { t.set(Units{ 'u', 0x20AC }); }, L"u\u20AC" },
        { "set C text", [](zkString_v3& t) { t.set("<c>"); }, L"<c>" },
        { "append UTF-8", [](zkString_v3& t) { t.append(bytes("\xE2\x82\xAC")); }, L"<c>\u20AC" },
        { "append UTF-16", [](zkString_v3& t) { t.append(Units{ 0xD83D, 0xDE00 }); }, std::wstring{ L'<', L'c', L'>', 0x20AC, 0xD83D, 0xDE00 } },
        { "assign", [](zkString_v3& t) { t = zkString_v3("x&y"); }, L"x&y" },
        { "clear", [](zkString_v3& t) { t.clear(); }, L"" },
    };
    for (zkChange const& c : changes) {
        SCOPED_TRACE(c.name);
        c.apply(s);
        // A string made directly from the expected text has no history, so its forms are the
        // reference for those of s. Reading them from s also fills its stored forms again before
        // the next change.
        zkString_v3 const expected(c.text);
        EXPECT_EQ(s.getWStringSTL(), c.text);
        EXPECT_EQ(s.getUTF8(), expected.getUTF8());
        EXPECT_EQ(s.getUTF16(), expected.getUTF16());
        EXPECT_EQ(s.getAsDOMString(), expected.getAsDOMString());
        EXPECT_EQ(s.getStringSTL(), expected.getStringSTL());
        EXPECT_STREQ(s.getString(), expected.getString());
    }
}

TEST(zkString_v3Test, AppendingOwnFormDoublesIt)
{
    zkString_v3 s(L"ab");
    // The argument refers to a form stored inside s, which the append itself must drop. The bytes
    // have to be used or copied before that happens, or the appended text would be lost.
    s.append(s.getUTF8());
    EXPECT_EQ(s.getWStringSTL(), L"abab");
    s.append(s.getUTF16());
    EXPECT_EQ(s.getWStringSTL(), L"abababab");
}

// ------------------------------------------------------------ C texts

struct zkCTextCase {
    char const* text;
    long encoding;
    std::wstring wide;
};

TEST(zkString_v3Test, SetFromCTextWithEveryTag)
{
    // Only the UTF-8 tag makes the bytes be decoded. With the other tags, including the unknown 7,
    // each byte becomes the character of the same number, so E9 is U+00E9. A UTF-16 tag does not
    // join bytes into units.
    zkCTextCase const cases[] = {
        { "plain", zkString_v3::kEncodingUndefined, L"plain" },
        { "ascii", zkString_v3::kEncodingAscii, L"ascii" },
        { "\xC3\xA9t\xC3\xA9", zkString_v3::kEncodingUTF8, L"\u00E9t\u00E9" },
        { "\xE9t\xE9", zkString_v3::kEncodingUTF16, L"\u00E9t\u00E9" },
        { "\xE9t\xE9", 7, L"\u00E9t\u00E9" },
    };
    for (zkCTextCase const& c : cases) {
        SCOPED_TRACE(c.text);
        zkString_v3 s(L"before");
        s.getUTF8();
        s.set(c.text, c.encoding);
        EXPECT_EQ(s.getEncoding(), c.encoding);
        EXPECT_EQ(s.getWStringSTL(), c.wide);
        EXPECT_EQ(s.getUTF8(), zkString_v3(c.wide).getUTF8());
        // getString gives back the C text exactly as it was passed. For the UTF-8 row that is C3
        // A9, not the single byte E9 that narrowing the wide text would give.
        EXPECT_STREQ(s.getString(), c.text);

        zkString_v3 const built(c.text, c.encoding);
        EXPECT_STREQ(built.getString(), c.text);
        EXPECT_EQ(built.getWStringSTL(), c.wide);
    }
}

TEST(zkString_v3Test, SetFromItsOwnCText)
{
    zkString_v3 s("self");
    // The pointer leads into s, so set must copy the text before releasing or overwriting its
    // buffer. The next call repeats this with the pointer from getCStr and also switches the tag.
    s.set(s.getString());
    EXPECT_EQ(s.getWStringSTL(), L"self");
    s.set(s.getCStr(), zkString_v3::kEncodingUTF16);
    EXPECT_EQ(s.getUTF16(), (Units{ 's', 'e', 'l', 'f' }));
}

TEST(zkString_v3Test, ANullCTextIsEmpty)
{
    zkString_v3 s("x");
    s.set(nullptr, zkString_v3::kEncodingUTF8);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_STREQ(s.getString(), "");
    // The cast selects the C text overload among the toWideString versions; null gives an empty
    // text there too.
    EXPECT_TRUE(s.toWideString(static_cast<char const*>(nullptr)).empty());
}

TEST(zkString_v3Test, ClearDropsTheCText)
{
    zkString_v3 s("abc", zkString_v3::kEncodingUTF8);
    s.clear();
    EXPECT_STREQ(s.getString(), "");
    EXPECT_EQ(s.getStringSTL(), "");
    // Clearing also resets the tag, so a string that is cleared and filled again does not remain
    // marked as UTF-8.
    EXPECT_EQ(s.getEncoding(), zkString_v3::kEncodingUndefined);
    EXPECT_TRUE(s.isEmpty());
}

TEST(zkString_v3Test, CopiesHaveNoCTextOfTheirOwn)
{
    zkString_v3 const original("abc");
    zkString_v3 const copy(original);
    EXPECT_STREQ(copy.getString(), "abc");
    // Equal text at different addresses: each string answers from its own buffer. A shared pointer
    // would dangle once the original was changed or destroyed.
    EXPECT_NE(copy.getString(), original.getString());

    zkString_v3 assigned(L"zz");
    assigned = original;
    EXPECT_STREQ(assigned.getString(), "abc");
    EXPECT_NE(assigned.getString(), original.getString());
}

// Truncation to the low byte must not create a terminator or a path separator.
TEST(zkString_v3Test, GetStringTruncatesSafely)
{
    // getString keeps the low byte of a wide character, so U+20AC gives AC. Where a character
    // above U+00FF would turn into NUL, "/" or ":" this way, "?" is used instead: U+0100 ends in
    // 00, U+012F in 2F and U+013A in 3A. U+012E ends in 2E and does become a dot.
    zkScriptCase const cases[] = {
        { L"a\u012Fb", "a?b" },
        { L"a\u013Ab", "a?b" },
        { L"\u0100x", "?x" },
        { L"a\u012Eb", "a.b" },
        { L"\u20AC", "\xAC" },
        { L"\u00E9", "\xE9" },
    };
    for (zkScriptCase const& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_STREQ(zkString_v3(c.wide).getString(), c.script.c_str());
    }
}

// In contrast to getString, no low byte is kept: a character above U+00FF becomes "?", so the euro
// sign gives "?" here and AC there.
TEST(zkString_v3Test, GetCStrNarrowsToQuestionMark)
{
    EXPECT_STREQ(zkString_v3(L"\u20AC1").getCStr(), "?1");
    EXPECT_STREQ(zkString_v3(L"\u00E9").getCStr(), "\xE9");
}

// ------------------------------------------------------------ copies

TEST(zkString_v3Test, CopyAssignAndCloneKeepTextEncodingAndDirection)
{
    zkString_v3 const source("d\xC3\xA9j\xC3\xA0", zkString_v3::kEncodingUTF8);
    zkString_v3 const copy(source);
    std::unique_ptr<zkString_v3> const clone(source.clone());
    zkString_v3 assigned;
    assigned = source;
    // The loop takes pointers so that the three strings themselves are checked and not further
    // copies of them.
    for (zkString_v3 const* s : std::vector<zkString_v3 const*>{ &copy, clone.get(), &assigned }) {
        EXPECT_EQ(s->getWStringSTL(), L"d\u00E9j\u00E0");
        EXPECT_EQ(s->getEncoding(), zkString_v3::kEncodingUTF8);
        EXPECT_EQ(s->getTextDirectionFlag(), zkString_v3::kTextDirectionDefault);
    }
    zkString_v3 const& itself = assigned;
    // Assigning a string to itself must not clear the target before reading the source, since they
    // are the same object.
    assigned = itself;
    EXPECT_EQ(assigned.getWStringSTL(), L"d\u00E9j\u00E0");

    // A copy of a string that cannot be decoded fails the same way.
    zkString_v3 const bad(Bytes{ 0xC3 });
    // Copying does not decode, so it succeeds even for bytes that cannot be read; the error
    // appears when the copy is first converted.
    zkString_v3 const badCopy(bad);
    EXPECT_EQ(errorOf([&] { badCopy.getWStringSTL(); }), zkErrorConstants::kUnicodeSourceExhausted);
}

TEST(zkString_v3Test, WideningHelpers)
{
    zkString_v3 const s(L"\u20ACx");
    // Only the call without arguments uses the text of s. The others widen their argument, taking
    // a char as unsigned so that E9 becomes U+00E9, and the std::string version goes by length and
    // so keeps an embedded NUL.
    EXPECT_EQ(s.toWideString(), L"?x"); // the narrow form, widened again
    EXPECT_EQ(s.toWideString('\xE9'), L"\u00E9");
    EXPECT_EQ(s.toWideString(static_cast<unsigned char>(0xE9)), L"\u00E9");
    EXPECT_EQ(s.toWideString(wchar_t(0x20AC)), L"\u20AC");
    EXPECT_EQ(s.toWideString(std::string("a\0\xE9", 3)), std::wstring(L"a\0\u00E9", 3));
    EXPECT_EQ(s.toWideString("a\xE9"), L"a\u00E9");
}

TEST(zkString_v3Test, ReserveKeepsTheText)
{
    zkString_v3 s("keep");
    // Reserving room is not a change of text, so both the wide text and the C text must still read
    // the same afterwards.
    s.reserve(100);
    EXPECT_EQ(s.getWStringSTL(), L"keep");
    EXPECT_STREQ(s.getString(), "keep");
}

} // namespace
