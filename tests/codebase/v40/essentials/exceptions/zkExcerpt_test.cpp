#include "zkExcerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring repeated(std::wstring const& text, std::size_t times)
{
    std::wstring all;
    for (std::size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

// A cut of a long piece falls between the characters a reader sees: the ellipsis stands for
// whole characters only, so each end is a little shorter where a character would be parted.
TEST(zkExcerpt, LongPiecesAreCutBetweenWholeCharacters)
{
    std::wstring const family = L"\U0001F468\u200D\U0001F469\u200D\U0001F467";  // five code points
    std::wstring const flag = L"\U0001F1E9\U0001F1EA";                           // two regional indicators
    std::wstring const accented = L"e\u0301\u0323";                              // a letter and two marks
    std::wstring const jamo = L"\u1100\u1161\u11A8";                              // one syllable of three jamo
    std::wstring const nul(1, L'\0');
    struct Case {
        char const* what;
        std::wstring text;
        std::wstring ends;
        std::wstring first;
    };
    Case const cases[] = {
        {"joined emoji", L"<" + repeated(family, 100) + L">", L"<" + repeated(family, 9) + L" ... " + repeated(family, 9) + L">",
         L"<" + repeated(family, 19) + L" ..."},
        {"flags from an odd start", L"<" + repeated(flag, 200) + L">", L"<" + repeated(flag, 24) + L" ... " + repeated(flag, 24) + L">",
         L"<" + repeated(flag, 49) + L" ..."},
        {"combining marks", L"<" + repeated(accented, 100) + L">",
         L"<" + repeated(accented, 16) + L" ... " + repeated(accented, 16) + L">", L"<" + repeated(accented, 33) + L" ..."},
        {"Hangul jamo", L"<" + repeated(jamo, 100) + L">", L"<" + repeated(jamo, 16) + L" ... " + repeated(jamo, 16) + L">",
         L"<" + repeated(jamo, 33) + L" ..."},
        {"CR LF", L"<" + repeated(L"\r\n", 100) + L">", L"<" + repeated(L"\r\n", 24) + L" ... " + repeated(L"\r\n", 24) + L">",
         L"<" + repeated(L"\r\n", 49) + L" ..."},
        {"NUL is a character of its own", repeated(L"a" + nul, 100), repeated(L"a" + nul, 25) + L" ... " + repeated(L"a" + nul, 25),
         repeated(L"a" + nul, 50) + L" ..."},
        {"a piece of the length is whole", repeated(family, 20), repeated(family, 20), repeated(family, 20)},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(zkExcerpt::ends(c.text), c.ends);
        EXPECT_EQ(zkExcerpt::firstPart(c.text), c.first);
    }
    // The end next to the marked part: the last whole characters.
    EXPECT_EQ(zkExcerpt::lastPart(L"<" + repeated(flag, 200)), L"... " + repeated(flag, 50));
    EXPECT_EQ(zkExcerpt::lastPart(L"<" + repeated(family, 100)), L"... " + repeated(family, 20));
}

// Control characters are written as the script writes them, so that none reaches a terminal:
// tab and the line ends stay, the rest of C0, DEL and C1 become \xHH; the rest is kept.
TEST(zkExcerpt, ControlCharactersAreShownEscaped)
{
    struct Case {
        std::wstring text;
        std::wstring shown;
    };
    Case const cases[] = {
        {std::wstring(L"a\0b", 3), L"a\\x00b"},
        {L"\x1b[31mred\x07", L"\\x1b[31mred\\x07"},
        {L"\x7f\x80\x9b\x9f\xa0", L"\\x7f\\x80\\x9b\\x9f\xa0"},
        {L"tab\tline\nreturn\r", L"tab\tline\nreturn\r"},
        {L"\\x1b \u00e9 \U0001F600", L"\\x1b \u00e9 \U0001F600"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(zkExcerpt::escaped(c.text), c.shown);
}

} // namespace
