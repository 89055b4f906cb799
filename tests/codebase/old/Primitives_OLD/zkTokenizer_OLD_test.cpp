/*
 * Checks how the tokenizer cuts wide strings: by repeated reads, by count, by index and by
 * delimiter set, with empty tokens skipped or kept. A tokenizer carries state between calls,
 * namely its place in the text and whether it stands inside quotes, so the order of calls within a
 * test matters. The table-driven tests build new tokenizers where earlier calls would disturb the
 * result. splitFlags is apart from this: it is static and spreads a number over an array of bools.
 */
#include "zkTokenizer_OLD.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct TokenSplitCase {
    wchar_t const* name;
    std::wstring text;
    std::wstring delimiters;
    bool skip;
    std::vector<std::wstring> tokens;  // successive getNextToken results
    // Can differ from the tokens read: "a \tb" without skipping reads as a, empty, b, yet counts
    // 2.
    long count;
};

// Reads as many tokens as the case lists.
std::vector<std::wstring> readTokens(zkTokenizer_OLD& tokenizer, std::size_t n)
{
    std::vector<std::wstring> tokens;
    // An empty token may be a kept item or the end of the text, so the loop cannot stop at one and
    // the caller gives the number.
    for (std::size_t i = 0; i < n; ++i) {
        tokens.push_back(tokenizer.getNextToken());
    }
    return tokens;
}
}  // namespace

TEST(zkTokenizer_OLD, SplitsWithAndWithoutSkipping)
{
    TokenSplitCase const cases[] = {
        {L"skip runs", L"  a  b  ", L" ", true, {L"a", L"b", L"", L""}, 2},
        {L"keep empty", L"a,,b", L",", false, {L"a", L"", L"b", L""}, 3},
        {L"keep ends", L",a,b,", L",", false, {L"", L"a", L"b", L""}, 4},
        {L"pair counts once", L"a \tb", L" \t", false, {L"a", L"", L"b", L""}, 2},
        {L"quoted then plain", L"\"a b\" c", L" \"", true, {L"a b", L"c", L""}, 2},
        {L"quoted among numbers", L"12 \"a b\" 34 56", L" \"", true,
         {L"12", L"a b", L"34", L"56", L""}, 4},
        {L"two quoted", L"\"a b\" \"c d\"", L" \"", true, {L"a b", L"c d", L""}, 2},
        {L"quoted without skipping", L"x \"a b\" y", L" \"", false,
         {L"x", L"", L"a b", L"", L"y", L""}, 2},
        {L"empty text", L"", L",", false, {L""}, 0},
    };
    for (TokenSplitCase const& c : cases) {
        SCOPED_TRACE(c.name);
        zkTokenizer_OLD reader(c.text, c.delimiters, c.skip);
        EXPECT_EQ(readTokens(reader, c.tokens.size()), c.tokens);
        // Counting gets its own tokenizer because it starts from the full text, and with skipping
        // on it would leave nothing to read.
        zkTokenizer_OLD counter(c.text, c.delimiters, c.skip);
        EXPECT_EQ(counter.getNumOfTokens(), c.count);
    }
}

TEST(zkTokenizer_OLD, QuoteModeFlipsOncePerQuote)
{
    zkTokenizer_OLD tokenizer(std::wstring(L" "), std::wstring(L" \""));
    // Asking about a quote is not a mere query: it flips the mode, so these four calls only hold
    // in this order.
    EXPECT_TRUE(tokenizer.isDelimiter(L'"'));   // opens
    EXPECT_FALSE(tokenizer.isDelimiter(L' '));  // inside quotes
    EXPECT_TRUE(tokenizer.isDelimiter(L'"'));   // closes
    EXPECT_TRUE(tokenizer.isDelimiter(L' '));

    // After a quoted item the mode is back outside quotes: the next item splits as usual.
    tokenizer.setTokens(L"\"a b\" c d");
    EXPECT_EQ(tokenizer.getNextToken(), L"a b");
    EXPECT_EQ(tokenizer.getNextToken(), L"c");
    EXPECT_EQ(tokenizer.getNextToken(), L"d");

    // Adding a blank to a set with a quote switches the quote mode off.
    tokenizer.addDelimiter(L' ');
    tokenizer.setTokens(L"\"a b\"");
    // The quote still separates, as the token has none in front, but the blank now cuts inside the
    // quotes too.
    EXPECT_EQ(tokenizer.getNextToken(), L"a");
}

TEST(zkTokenizer_OLD, EngineStringSplitAtQuote)
{
    // What the engine string relies on: one character set as the delimiter, skipping on.
    zkTokenizer_OLD tokenizer(std::wstring(L"x\"y\"\"z"));
    tokenizer.setDelimiter(L'"');
    EXPECT_EQ(tokenizer.getNextToken(), L"x");
    EXPECT_EQ(tokenizer.getNextToken(), L"y");
    // The two quotes after y form one run, so z follows directly with no empty token between.
    EXPECT_EQ(tokenizer.getNextToken(), L"z");
    EXPECT_EQ(tokenizer.getNextToken(), L"");
}

TEST(zkTokenizer_OLD, NthToken)
{
    zkTokenizer_OLD plain(std::wstring(L"a,b"), L',', false);
    struct Case {
        long n;
        wchar_t const* token;
    };
    // Indexes start at 0. Without skipping, one past the end or below zero gives the last token,
    // here b.
    for (Case c : {Case{0, L"a"}, Case{1, L"b"}, Case{2, L"b"}, Case{-1, L"b"}}) {
        EXPECT_EQ(plain.getNthToken(c.n), c.token) << c.n;
    }
    zkTokenizer_OLD empties(std::wstring(L"a,,b"), L',', false);
    EXPECT_EQ(empties.getNthToken(1), L"");
    zkTokenizer_OLD skipping(std::wstring(L"a b "));
    EXPECT_EQ(skipping.getNthToken(2), L"");
    EXPECT_EQ(zkTokenizer_OLD().getNthToken(0), L"");
}

TEST(zkTokenizer_OLD, CountingWithSkippingUsesUpTheText)
{
    zkTokenizer_OLD tokenizer(std::wstring(L"a b"));
    EXPECT_EQ(tokenizer.getNumOfTokens(), 2);
    EXPECT_EQ(tokenizer.getNextToken(), L"");
    tokenizer.setTokens(L"c d");
    EXPECT_EQ(tokenizer.getNextToken(), L"c");
}

TEST(zkTokenizer_OLD, DelimiterFlags)
{
    zkTokenizer_OLD white(std::wstring(L"a\tb\nc\rd"), zkTokenizer_OLD::kDelimiterWhiteSpaces);
    EXPECT_EQ(white.getNumOfTokens(), 4);
    zkTokenizer_OLD tabs(std::wstring(L"a\tb c"), zkTokenizer_OLD::kDelimiterSpaceAndTab);
    EXPECT_EQ(tabs.getNumOfTokens(), 3);
    zkTokenizer_OLD other(std::wstring(L"a\tb c"), short(9));
    EXPECT_EQ(other.getNumOfTokens(), 2);
}

TEST(zkTokenizer_OLD, SplitFlags)
{
    struct Case {
        long value;
        bool flags[3];
    };
    // Flag k stands for 2 to the power k: 5 is 1 + 4 and sets flags 0 and 2. Values of 8 and up
    // are not simply cut to three bits: 12 sets none, though 9 sets flag 0.
    Case const cases[] = {
        {5, {true, false, true}},   {12, {false, false, false}}, {9, {true, false, false}},
        {0, {false, false, false}}, {-3, {false, false, false}}, {7, {true, true, true}},
    };
    for (Case const& c : cases) {
        // Starts all true, so a false in the result must have been written by the call.
        bool flags[3] = {true, true, true};
        zkTokenizer_OLD::splitFlags(3, flags, c.value);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(flags[k], c.flags[k]) << c.value << " bit " << k;
        }
    }
    bool untouched = true;
    zkTokenizer_OLD::splitFlags(0, &untouched, 1);
    EXPECT_TRUE(untouched);
}
