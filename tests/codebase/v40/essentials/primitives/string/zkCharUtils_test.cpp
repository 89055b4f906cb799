#include <gtest/gtest.h>

#include <cstring>

#include "zkCharUtils.h"

using zkGRAPH::zkCharUtils;

namespace {

struct zkClassCase {
    wchar_t c;
    bool whiteSpace, lineBreak, alphaNum, letter, digit;
};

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
    EXPECT_EQ(std::strlen(zkCharUtils::kAsciiChars), 95u);
    for (int c = 0x20; c <= 0x7E; ++c)
        EXPECT_EQ(zkCharUtils::kAsciiChars[c - 0x20], static_cast<char>(c));
}

} // namespace
