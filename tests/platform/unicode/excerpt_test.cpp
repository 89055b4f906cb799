#include <zkplatform/excerpt.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using zkplatform::excerptEnds;

std::string times(std::size_t n, std::string const& piece)
{
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
        text += piece;
    return text;
}

// A text of up to 100 characters is shown whole; a longer one as its first and last 50 around
// " ... ", whatever its bytes: a character of several bytes counts once, a byte that is no part
// of UTF-8 counts once and is kept as it is, and no character as a reader sees it is parted.
TEST(Excerpt, OutsideBytesAreCutToTheirEndsBetweenWholeCharacters)
{
    std::string const e = "\xc3\xa9";           // é
    std::string const accented = "e\xcc\x81";   // e and a combining acute accent
    struct {
        char const* what;
        std::string given, shown;
    } const cases[] = {
        {"empty", "", ""},
        {"a hundred characters", times(100, "x"), times(100, "x")},
        {"a hundred and one", times(101, "x"), times(50, "x") + " ... " + times(50, "x")},
        {"100,000 bytes", times(100000, "x"), times(50, "x") + " ... " + times(50, "x")},
        {"a hundred two-byte characters", times(100, e), times(100, e)},
        {"three hundred two-byte characters", times(300, e), times(50, e) + " ... " + times(50, e)},
        {"bytes that are no UTF-8", times(200, "\x9b"), times(50, "\x9b") + " ... " + times(50, "\x9b")},
        {"a cut sequence at each end", "\xe2\x82" + times(200, "y") + "\xe2",
         "\xe2\x82" + times(48, "y") + " ... " + times(49, "y") + "\xe2"},
        {"an accent across the cuts", times(49, "a") + accented + times(100, "b") + accented + times(49, "c"),
         times(49, "a") + " ... " + times(49, "c")},
    };
    for (auto const& c : cases)
        EXPECT_EQ(excerptEnds(std::string_view(c.given)), c.shown) << c.what;
}

TEST(Excerpt, CodePointsTakeTheLengthAndEllipsisGiven)
{
    EXPECT_EQ(excerptEnds(std::u32string_view(U"abcdefgh"), 4, U"\u2026"), U"ab \u2026 gh");
    EXPECT_EQ(excerptEnds(std::u32string_view(U"abcd"), 4, U"\u2026"), U"abcd");
    std::u32string const flags = U"\U0001F1E9\U0001F1EA\U0001F1E9\U0001F1EA";  // two flags, DE DE
    EXPECT_EQ(excerptEnds(std::u32string_view(U"x" + flags + U"y"), 4, U"..."), U"x ... y");
}

}  // namespace
