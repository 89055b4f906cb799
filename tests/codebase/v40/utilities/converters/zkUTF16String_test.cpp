/*
 * Checks how zkUTF16String decodes Pascal strings and copies ranges of its units into a caller's
 * buffer.
 */
#include "zkUTF16String.h"

#include <gtest/gtest.h>

#include <string>

using zkGRAPH::zkUTF16String;

namespace {

TEST(zkUTF16String, PascalStringDecodesAsLatin1)
{
    // Each byte becomes the unit of the same value, so 0x80 gives U+0080.
    unsigned char const pascal[] = {4, 'a', 0xE4, 0x80, 0xFF};
    auto s = zkUTF16String::createWithPascalString(pascal);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getLength(), 4);
    EXPECT_EQ(s->getUnits(), u"a\u00E4\u0080\u00FF");

    unsigned char const empty[] = {0};
    EXPECT_EQ(zkUTF16String::createWithPascalString(empty)->getLength(), 0);
    EXPECT_EQ(zkUTF16String::createWithPascalString(nullptr), nullptr);
}

TEST(zkUTF16String, GetCharactersStaysInsideTheText)
{
    zkUTF16String s(u"abcd");
    char16_t out[6] = {u'x', u'x', u'x', u'x', u'x', u'x'};
    s.getCharacters(1, 2, out);
    EXPECT_EQ(std::u16string(out, 3), u"bcx");
    // Only two units are left from 2, so the third place keeps its x.
    s.getCharacters(2, 10, out);
    EXPECT_EQ(std::u16string(out, 3), u"cdx");
    // None of these four calls may write, so the buffer still holds the earlier result.
    s.getCharacters(-1, 2, out);
    s.getCharacters(4, 1, out);
    s.getCharacters(0, 0, out);
    s.getCharacters(0, 2, nullptr);
    EXPECT_EQ(std::u16string(out, 3), u"cdx");
}

} // namespace
