#include <gtest/gtest.h>

#include <zkplatform/characters.h>

#include <string>
#include <vector>

namespace {

// The UTF-16 units of a text of code points, and where each code point's units begin (with the
// units' count at the end).
std::u16string unitsOf(std::u32string const& text, std::vector<std::size_t>& starts)
{
    std::u16string units;
    for (char32_t c : text) {
        starts.push_back(units.size());
        if (c >= 0x10000) {
            units += char16_t(0xD800 + ((c - 0x10000) >> 10));
            units += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += char16_t(c);
        }
    }
    starts.push_back(units.size());
    return units;
}

// Where a reader's characters begin and end, as the positions of the cuts between them; the same
// in code points and in UTF-16 units, where no cut parts a pair.
TEST(Characters, CutsFallBetweenWholeCharactersOnly)
{
    struct Case {
        char const* what;
        std::u32string text;
        std::vector<std::size_t> cuts;
    };
    Case const cases[] = {
        {"plain letters", U"abc", {0, 1, 2, 3}},
        {"a letter and its combining marks", U"e\u0301\u0323x", {0, 3, 4}},
        {"an enclosing circle and a variation selector", U"1\u20DD\u2764\uFE0F", {0, 2, 4}},
        {"a family joined by U+200D", U"\U0001F468\u200D\U0001F469\u200D\U0001F467!", {0, 5, 6}},
        {"a heart on fire: selector, joiner, pictograph", U"\u2764\uFE0F\u200D\U0001F525", {0, 4}},
        {"a skin tone", U"\U0001F44D\U0001F3FD\U0001F44D", {0, 2, 3}},
        {"a joiner after a letter joins no pictograph", U"a\u200D\U0001F600", {0, 2, 3}},
        {"two flags", U"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", {0, 2, 4}},
        {"a flag and a lone indicator", U"\U0001F1E9\U0001F1EA\U0001F1EB", {0, 2, 3}},
        {"Hangul syllables", U"\uD55C\uAE00", {0, 1, 2}},
        {"a syllable of jamo", U"\u1100\u1161\u11A8\u1100", {0, 3, 4}},
        {"a syllable LV and a trailing jamo", U"\uAC00\u11A8\uAC01\u11A8", {0, 2, 4}},
        {"CR LF is one", U"a\r\nb", {0, 1, 3, 4}},
        {"LF CR are two", U"\n\r", {0, 1, 2}},
        {"a NUL stands alone, a mark after it too", std::u32string(U"a\0\u0301b", 4), {0, 1, 2, 3, 4}},
        {"a spacing vowel sign", U"\u0915\u093E\u0915", {0, 2, 3}},
        {"a prepended mark", U"\u06001", {0, 2}},
        {"a mark after a tab is no tab's", U"\t\u0301", {0, 1, 2}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::size_t> cuts;
        for (std::size_t at = 0; at <= c.text.size(); ++at)
            if (zkplatform::isCharacterBoundary(c.text, at)) cuts.push_back(at);
        EXPECT_EQ(cuts, c.cuts);

        std::vector<std::size_t> starts;
        std::u16string const units = unitsOf(c.text, starts);
        std::vector<std::size_t> unitCuts, expected;
        for (std::size_t at = 0; at <= units.size(); ++at)
            if (zkplatform::isCharacterBoundary(units, at)) unitCuts.push_back(at);
        for (std::size_t cut : c.cuts) expected.push_back(starts[cut]);
        EXPECT_EQ(unitCuts, expected);

        // Every position moves to the nearest cut on its side.
        for (std::size_t at = 0; at <= c.text.size(); ++at) {
            std::size_t before = 0;
            for (std::size_t cut : c.cuts)
                if (cut <= at) before = cut;
            std::size_t after = c.text.size();
            for (auto cut = c.cuts.rbegin(); cut != c.cuts.rend(); ++cut)
                if (*cut >= at) after = *cut;
            EXPECT_EQ(zkplatform::characterCutBefore(c.text, at), before) << at;
            EXPECT_EQ(zkplatform::characterCutAfter(c.text, at), after) << at;
            EXPECT_EQ(zkplatform::characterCutBefore(units, starts[at]), starts[before]) << at;
            EXPECT_EQ(zkplatform::characterCutAfter(units, starts[at]), starts[after]) << at;
        }
    }
}

// A cut beyond the end stays at the end; a surrogate without its partner is a character.
TEST(Characters, EndsAndLoneSurrogates)
{
    EXPECT_EQ(zkplatform::characterCutBefore(std::u32string_view(U"ab"), 7), 2u);
    EXPECT_EQ(zkplatform::characterCutAfter(std::u32string_view(U"ab"), 7), 2u);
    std::u16string const lone{u'a', char16_t(0xDC00), char16_t(0xD800), u'b'};
    for (std::size_t at = 0; at <= lone.size(); ++at) EXPECT_TRUE(zkplatform::isCharacterBoundary(lone, at)) << at;
    std::u16string const pair{char16_t(0xD83D), char16_t(0xDE00)};
    EXPECT_FALSE(zkplatform::isCharacterBoundary(pair, 1));
}

// The noncharacters are the 32 of U+FDD0 to U+FDEF and the last two code points of each of the 17
// planes; their neighbours are characters.
TEST(Characters, NoncharactersAreTheThirtyTwoAndEachPlanesLastTwo)
{
    struct Case {
        char32_t c;
        bool noncharacter;
    } const cases[] = {{0xFDCF, false},   {0xFDD0, true},    {0xFDEF, true},     {0xFDF0, false},
                       {0xFFFD, false},   {0xFFFE, true},    {0xFFFF, true},     {0x10000, false},
                       {0x1FFFD, false},  {0x1FFFE, true},   {0x1FFFF, true},    {0x10FFFE, true},
                       {0x10FFFF, true},  {U'a', false},     {0x1F600, false},   {0xEFFFD, false}};
    for (Case const& c : cases) EXPECT_EQ(zkplatform::isNoncharacter(c.c), c.noncharacter) << std::hex << unsigned(c.c);
    int counted = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) counted += zkplatform::isNoncharacter(c) ? 1 : 0;
    EXPECT_EQ(counted, 32 + 2 * 17);
}

}  // namespace
