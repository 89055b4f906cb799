/*
 * Checks character classes and case mapping against tables, one character at a time, then the
 * quote constants and the trace dump. Apart from 160, which counts as a space, the non-ASCII
 * characters in the tables belong to no class and map to themselves.
 */
#include "zkCharacter.h"

#include "../../v40/essentials/exceptions/zkTraceCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row per character: the expected answer of every test.
struct ClassCase {
    wchar_t c;
    bool letter, upper, lower, digit, hex, space, lineBreak, wordBreak, alphaNum;
};

// Many rows sit on the edges of a range: @ and [ enclose A to Z, the backquote and { enclose a to
// z, and f and g part the hex digits from the other letters. 0x141 and 0x10041 end in 0x41, the
// code of A, so a check that cuts the value to 8 or 16 bits would call them letters. Of the two
// line end characters only the carriage return is a line break, and neither is a space.
std::vector<ClassCase> const kClassCases = {
    //  c        letter upper  lower  digit  hex    space  lineBr wordBr alnum
    {L'A',      true,  true,  false, false, true,  false, false, false, true},
    {L'Z',      true,  true,  false, false, false, false, false, false, true},
    {L'a',      true,  false, true,  false, true,  false, false, false, true},
    {L'f',      true,  false, true,  false, true,  false, false, false, true},
    {L'g',      true,  false, true,  false, false, false, false, false, true},
    {L'z',      true,  false, true,  false, false, false, false, false, true},
    {L'0',      false, false, false, true,  true,  false, false, false, true},
    {L'9',      false, false, false, true,  true,  false, false, false, true},
    {L'@',      false, false, false, false, false, false, false, false, false},
    {L'[',      false, false, false, false, false, false, false, false, false},
    {L'`',      false, false, false, false, false, false, false, false, false},
    {L'{',      false, false, false, false, false, false, false, false, false},
    {L' ',      false, false, false, false, false, true,  false, true,  false},
    {L'\t',     false, false, false, false, false, true,  false, false, false},
    {L'\n',     false, false, false, false, false, false, false, false, false},
    {L'\r',     false, false, false, false, false, false, true,  false, false},
    {wchar_t(160), false, false, false, false, false, true, false, false, false},
    {wchar_t(0xE9), false, false, false, false, false, false, false, false, false},
    {wchar_t(0xDF), false, false, false, false, false, false, false, false, false},
    {wchar_t(0x141), false, false, false, false, false, false, false, false, false},
    {wchar_t(-1), false, false, false, false, false, false, false, false, false},
    {wchar_t(0x10041), false, false, false, false, false, false, false, false, false},
};

TEST(zkCharacter, ClassesAreAsciiOnly)
{
    for (ClassCase const& c : kClassCases) {
        // Adds the numeric code to a failure message, since some rows hold characters that cannot
        // be printed.
        SCOPED_TRACE(static_cast<long>(c.c));
        EXPECT_EQ(zkCharacter::isLetter(c.c), c.letter);
        EXPECT_EQ(zkCharacter::isUpper(c.c), c.upper);
        EXPECT_EQ(zkCharacter::isLower(c.c), c.lower);
        EXPECT_EQ(zkCharacter::isDigit(c.c), c.digit);
        EXPECT_EQ(zkCharacter::isHexDigit(c.c), c.hex);
        EXPECT_EQ(zkCharacter::isSpace(c.c), c.space);
        EXPECT_EQ(zkCharacter::isLineBreak(c.c), c.lineBreak);
        EXPECT_EQ(zkCharacter::isWordBreak(c.c), c.wordBreak);
        EXPECT_EQ(zkCharacter::isAlphaNum(c.c), c.alphaNum);
    }
}

struct CaseMapping {
    wchar_t in;
    wchar_t lower;
    wchar_t upper;
};

// Non-ASCII characters come back whole: U+0141 must not turn into an 'A' (0x41).
std::vector<CaseMapping> const kCaseMappings = {
    {L'Q', L'q', L'Q'},
    {L'q', L'q', L'Q'},
    {L'1', L'1', L'1'},
    {L'@', L'@', L'@'},
    {L'[', L'[', L'['},
    {wchar_t(0xE9), wchar_t(0xE9), wchar_t(0xE9)},
    {wchar_t(0xC9), wchar_t(0xC9), wchar_t(0xC9)},
    {wchar_t(0x141), wchar_t(0x141), wchar_t(0x141)},
    {wchar_t(0x161), wchar_t(0x161), wchar_t(0x161)},
    {wchar_t(0x20AC), wchar_t(0x20AC), wchar_t(0x20AC)},
};

TEST(zkCharacter, CaseMappingKeepsEveryOtherCharacterWhole)
{
    // ASCII cases lie 0x20 apart, so @ and [, just outside the letters, reveal a range that is one
    // too wide: [ plus 0x20 would become {. 0xE9 and 0xC9 are 0x20 apart as well, yet neither may
    // turn into the other.
    for (CaseMapping const& m : kCaseMappings) {
        SCOPED_TRACE(static_cast<long>(m.in));
        EXPECT_EQ(zkCharacter::toLower(m.in), m.lower);
        EXPECT_EQ(zkCharacter::toUpper(m.in), m.upper);
    }
}

TEST(zkCharacter, CurlyQuotes)
{
    // The German pairs both close with U+201C; the third English pair is U+201D twice.
    EXPECT_EQ(zkCharacter::kCurlyQuotesGerman1Open, wchar_t(0x201C));
    EXPECT_EQ(zkCharacter::kCurlyQuotesGerman2Open, wchar_t(0x201E));
    EXPECT_EQ(zkCharacter::kCurlyQuotesGerman1Close, zkCharacter::kCurlyQuotesGerman2Close);
    // Where both ends are the same character, the character alone does not tell whether a
    // quotation opens or closes.
    EXPECT_EQ(zkCharacter::kCurlyQuotesEnglish3Open, zkCharacter::kCurlyQuotesEnglish3Close);
    // This agrees with the class table, where the carriage return is a line break and the newline
    // is not.
    EXPECT_EQ(zkCharacter::kLineBreak, zkCharacter::kCarriageReturn);
}

TEST(zkCharacter, DumpWritesTheHeaderAlone)
{
    // The captured text is compared as a whole, so even one extra line after the header fails.
    EXPECT_EQ(captureTrace([] { zkCharacter::dump(); }),
              L"   -----------\n   zkCharacter\n   -----------\n");
}

} // namespace
