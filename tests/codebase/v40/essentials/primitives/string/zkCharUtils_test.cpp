/*
 * Pins down the character tests and constants of zkCharUtils with tables of expected answers. Two
 * tables drive the classification tests, one row per character, while further tests compare the
 * character lists and named constants with their codes. The rows sit mostly at range borders and
 * at values outside ASCII, where a wrong comparison or a narrowing cast would show. The tests
 * share nothing but these constant tables, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "zkCharUtils.h"

using zkGRAPH::zkCharUtils;

namespace {

// One character and the answers expected for it. The flags are filled by position, so their order
// must match the columns of the table below.
struct zkClassCase {
    wchar_t c;
    bool whiteSpace, lineBreak, alphaNum, letter, digit;
};

// The rows @ (0x40) and [ (0x5B) are the direct neighbours of A and Z and catch a range that is
// one too wide. Line feed is white space but no line break here; carriage return is both. The
// value -1 checks that a wide character with all bits set falls into no class.
zkClassCase const kClassCases[] = {
    { L' ', true, false, false, false, false },
    { 0x09, true, false, false, false, false },
    { 0x0B, true, false, false, false, false },
    { 0x0A, true, false, false, false, false },
    { 0x0D, true, true, false, false, false },
    { 0x0C, false, false, false, false, false }, // form feed is no white space
    { 0xA0, false, false, false, false, false },
    { L'a', false, false, true, true, false },
    { L'z', false, false, true, true, false },
    { L'A', false, false, true, true, false },
    { L'Z', false, false, true, true, false },
    { L'0', false, false, true, false, true },
    { L'9', false, false, true, false, true },
    { L'_', false, false, false, false, false },
    { L'@', false, false, false, false, false },
    { L'[', false, false, false, false, false },
    { 0xE9, false, false, false, false, false },   // no letters beyond ASCII
    { 0x0661, false, false, false, false, false }, // no digits beyond ASCII
    { static_cast<wchar_t>(-1), false, false, false, false, false },
};

TEST(zkCharUtilsTest, ClassificationTable)
{
    for (zkClassCase const& k : kClassCases) {
        // Names the row in a failure message. The cast makes the code print as a hex number, so
        // L'a' shows up as U+61.
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(k.c));
        EXPECT_EQ(zkCharUtils::isWhiteSpace(k.c), k.whiteSpace);
        EXPECT_EQ(zkCharUtils::isLineBreak(k.c), k.lineBreak);
        EXPECT_EQ(zkCharUtils::isAlphaNum(k.c), k.alphaNum);
        EXPECT_EQ(zkCharUtils::isLetter(k.c), k.letter);
        EXPECT_EQ(zkCharUtils::isDigit(k.c), k.digit);
    }
}

TEST(zkCharUtilsTest, AsciiTableIndexedByCharacterMinusSpace)
{
    // The printable range 0x20 to 0x7E has 0x7E - 0x20 + 1 = 95 characters. As strlen stops at the
    // first NUL, this also proves that none lies inside the list.
    EXPECT_EQ(std::strlen(zkCharUtils::kAsciiChars), 95u);
    // Position and code differ by 0x20: A (0x41) is expected at index 33 and ~ (0x7E) at index 94,
    // the last one.
    for (int c = 0x20; c <= 0x7E; ++c)
        EXPECT_EQ(zkCharUtils::kAsciiChars[c - 0x20], static_cast<char>(c));
}

// Same layout idea as zkClassCase for the other five tests; here too the flags are matched to the
// table by position.
struct zkMoreClassCase {
    wchar_t c;
    bool upper, lower, hexDigit, space, wordBreak;
};

// The tests shared with the old character classes answer exactly as those do; only
// isSpace differs: the no-break space is no space here.
zkMoreClassCase const kMoreClassCases[] = {
    { L'A', true, false, true, false, false },
    { L'F', true, false, true, false, false },
    { L'G', true, false, false, false, false },
    { L'Z', true, false, false, false, false },
    { L'a', false, true, true, false, false },
    { L'f', false, true, true, false, false },
    { L'g', false, true, false, false, false },
    { L'z', false, true, false, false, false },
    { L'0', false, false, true, false, false },
    { L'9', false, false, true, false, false },
    { L'@', false, false, false, false, false },
    { L'[', false, false, false, false, false },
    { L'`', false, false, false, false, false },
    { L'{', false, false, false, false, false },
    { L' ', false, false, false, true, true },
    { 0x09, false, false, false, true, false },
    { 0x0A, false, false, false, false, false },
    { 0x0C, false, false, false, false, false },
    { 0xA0, false, false, false, false, false },
    { 0xC9, false, false, false, false, false },
    { 0xE9, false, false, false, false, false },
    { 0xDF, false, false, false, false, false },
    { 0xFF21, false, false, false, false, false }, // full-width A
    { static_cast<wchar_t>(-1), false, false, false, false, false },
    { static_cast<wchar_t>(0x10041), false, false, false, false, false },
};

TEST(zkCharUtilsTest, CaseHexSpaceAndWordBreakTable)
{
    // Tab is a space but no word break, and line feed is neither, although isWhiteSpace accepts
    // it; the tests are not interchangeable. F and G mark the end of the hex digits. The row
    // 0x10041 would turn into A (0x41) if a test cut the character to 16 bits.
    for (zkMoreClassCase const& k : kMoreClassCases) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(k.c));
        EXPECT_EQ(zkCharUtils::isUpper(k.c), k.upper);
        EXPECT_EQ(zkCharUtils::isLower(k.c), k.lower);
        EXPECT_EQ(zkCharUtils::isHexDigit(k.c), k.hexDigit);
        EXPECT_EQ(zkCharUtils::isSpace(k.c), k.space);
        EXPECT_EQ(zkCharUtils::isWordBreak(k.c), k.wordBreak);
    }
}

TEST(zkCharUtilsTest, LetterAndDigitTablesMatchTheirTests)
{
    EXPECT_EQ(std::strlen(zkCharUtils::kUpperCaseChars), 26u);
    EXPECT_EQ(std::strlen(zkCharUtils::kLowerCaseChars), 26u);
    EXPECT_EQ(std::strlen(zkCharUtils::kDigits), 10u);
    for (int i = 0; i < 26; ++i) {
        // Going through unsigned char keeps the widened value from being negative on platforms
        // where char is signed.
        EXPECT_TRUE(zkCharUtils::isUpper(static_cast<unsigned char>(zkCharUtils::kUpperCaseChars[i])));
        EXPECT_TRUE(zkCharUtils::isLower(static_cast<unsigned char>(zkCharUtils::kLowerCaseChars[i])));
        // Upper and lower case letters at the same index must belong together: a (97) minus A (65)
        // is 32. A list in another order would break this even if its length were right.
        EXPECT_EQ(zkCharUtils::kLowerCaseChars[i] - zkCharUtils::kUpperCaseChars[i], 32);
    }
    // Digit i must stand at index i, so that a value from 0 to 9 can be used directly as the
    // index.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(zkCharUtils::kDigits[i], '0' + i);
}

TEST(zkCharUtilsTest, NamedCharacters)
{
    // The expected code is kept as a number, so character literals and codes beyond ASCII such as
    // 0x2026 fit the same column.
    struct Named {
        wchar_t constant;
        unsigned code;
    };
    Named const named[] = {
        { zkCharUtils::kLineFeed, 10 },     { zkCharUtils::kFormFeed, 12 },
        { zkCharUtils::kCarriageReturn, 13 }, { zkCharUtils::kExclam, '!' },
        { zkCharUtils::kDoubleQuote, '"' }, { zkCharUtils::kAmpersand, '&' },
        { zkCharUtils::kSingleQuote, '\'' }, { zkCharUtils::kParenLeft, '(' },
        { zkCharUtils::kParenRight, ')' },  { zkCharUtils::kHyphen, '-' },
        { zkCharUtils::kPeriod, '.' },      { zkCharUtils::kFraction, '/' },
        { zkCharUtils::kColon, ':' },       { zkCharUtils::kSemicolon, ';' },
        { zkCharUtils::kLess, '<' },        { zkCharUtils::kEqual, '=' },
        { zkCharUtils::kGreater, '>' },     { zkCharUtils::kQuestion, '?' },
        { zkCharUtils::kA, 'A' },           { zkCharUtils::kZ, 'Z' },
        { zkCharUtils::ka, 'a' },           { zkCharUtils::kz, 'z' },
        { zkCharUtils::kBracketLeft, '[' }, { zkCharUtils::kBackSlash, '\\' },
        { zkCharUtils::kBracketRight, ']' }, { zkCharUtils::kUnderscore, '_' },
        { zkCharUtils::kNextLine, 0x85 },   { zkCharUtils::kEllipsis, 0x2026 },
        { zkCharUtils::kLineSeparator, 0x2028 }, { zkCharUtils::kParagraphSeparator, 0x2029 },
    };
    // Comparing as unsigned makes a failure print the two codes as numbers.
    for (Named const& n : named)
        EXPECT_EQ(static_cast<unsigned>(n.constant), n.code);
    // The German pairs both close with U+201C; the third English pair is U+201D twice.
    EXPECT_EQ(zkCharUtils::kCurlyQuotesGerman2Open, wchar_t(0x201E));
    EXPECT_EQ(zkCharUtils::kCurlyQuotesGerman1Close, zkCharUtils::kCurlyQuotesGerman2Close);
    EXPECT_EQ(zkCharUtils::kCurlyQuotesEnglish3Open, zkCharUtils::kCurlyQuotesEnglish3Close);
}

} // namespace
