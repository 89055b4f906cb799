#include <gtest/gtest.h>

#include <string>

#include "zkUTF16.h"

namespace {

// Units to characters and back: a pair is one character, a half without its partner U+FFFD.
TEST(zkUTF16Test, UnitsAndCharacters)
{
    struct Case {
        char const* name;
        std::u16string units;
        std::wstring wide;
        std::u16string back;  // the units of `wide`
    };
    Case const cases[] = {
        {"empty", u"", L"", u""},
        {"below U+FFFF", u"a\u00E9\u20AC\uFFFF", L"a\u00E9\u20AC\uFFFF", u"a\u00E9\u20AC\uFFFF"},
        {"pairs", u"\U0001F600 \U0001D6FC \U0010FFFF \U00010000", L"\U0001F600 \U0001D6FC \U0010FFFF \U00010000",
         u"\U0001F600 \U0001D6FC \U0010FFFF \U00010000"},
        {"lone high half", u"\xD83Dx", L"\uFFFDx", u"\uFFFDx"},
        {"high half at the end", u"x\xD83D", L"x\uFFFD", u"x\uFFFD"},
        {"lone low half", u"\xDE00x", L"\uFFFDx", u"\uFFFDx"},
        {"halves in the wrong order", u"\xDE00\xD83D", L"\uFFFD\uFFFD", u"\uFFFD\uFFFD"},
        {"two high halves, then a low", u"\xD83D\xD83D\xDE00", L"\uFFFD\U0001F600", u"\uFFFD\U0001F600"},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(zkUTF16::toWide(c.units), c.wide) << c.name;
        EXPECT_EQ(zkUTF16::fromWide(c.wide), c.back) << c.name;
    }
}

// A wide text that holds what no character is: a surrogate value, or a value above U+10FFFF.
TEST(zkUTF16Test, WhatIsNoCharacterBecomesTheReplacement)
{
    std::wstring const wide{L'a', wchar_t(0xD83D), wchar_t(0xDE00), wchar_t(0x110000), L'b'};
    EXPECT_EQ(zkUTF16::fromWide(wide), u"a\uFFFD\uFFFD\uFFFDb");
}

} // namespace
