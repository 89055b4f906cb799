/*
 * Checks the helpers that carry text between the host and the plug-in: conversion in both
 * directions, evaluation of a calculation and reading the host's version. The conversions need no
 * host, while the other tests fill the answer table of a zkFakeHost and also look at what is left
 * in the caller's string when the host gives no answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkFMHelpers.h"
#include "zkFakeHost.h"

// Each wide character is one whole character of the host's text: a surrogate pair is the one
// character above U+FFFF it stands for, a half without its partner U+FFFD.
TEST(FMHelpers, TextBecomesItsCharacters)
{
    struct Case {
        char const* name;
        std::u16string units;
        std::wstring wide;
    };
    // The literal with "a" after the lone half is split because a hex escape would swallow the
    // letter as one more digit. In the last two surrogate cases one half has no partner and
    // becomes U+FFFD, while D83D DE00 after it still joins to U+1F600.
    for (Case const& c : {Case{"empty", u"", L""},
                          Case{"a, e acute, euro", u"a\u00E9\u20AC", L"a\u00E9\u20AC"},
                          Case{"pairs joined", u"x\U0001F600\U0001D6FC", L"x\U0001F600\U0001D6FC"},
                          Case{"lone high half", u"\xD83D" u"a", L"\uFFFDa"},
                          Case{"lone high half at the end", u"a\xD83D", L"a\uFFFD"},
                          Case{"lone low half", u"\xDE00\xD83D\xDE00", L"\uFFFD\U0001F600"},
                          Case{"two high halves", u"\xD83D\xD83D\xDE00", L"\uFFFD\U0001F600"},
                          Case{"no line-end change", u" a\r\n", L" a\r\n"}})
        EXPECT_EQ(zkTextAutoPtrToWString(zkplatform::HostText(c.units), 0), c.wide) << c.name;
}

TEST(FMHelpers, EvaluationReplacesTheTextOnlyOnSuccess)
{
    zkFakeHost host;
    host.answers = {{"Get(WindowTop)", "42"}, {"Get(Empty)", ""}};
    // The same string carries the calculation in and the answer out, so it has to be set anew
    // before each call.
    std::wstring calc = L"Get(WindowTop)";
    EXPECT_EQ(zkEvaluateFMFunction(calc, host.env()), 0);
    EXPECT_EQ(calc, L"42");
    // An empty answer is a success and empties the string, unlike the unknown calculation below,
    // which leaves it as it was.
    calc = L"Get(Empty)";
    EXPECT_EQ(zkEvaluateFMFunction(calc, host.env()), 0);
    EXPECT_EQ(calc, L"");
    calc = L"Get(Unknown)";
    EXPECT_EQ(zkEvaluateFMFunction(calc, host.env()), zkplatform::kHostUnknownCalculation);
    EXPECT_EQ(calc, L"Get(Unknown)");
}

TEST(FMHelpers, VersionIsTheNumberAfterTheFirstBlank)
{
    struct Case {
        char const* answer;
        std::wstring version;
    };
    // The number ends at the first character that does not belong to it, so "11.0v3" gives 11.0.
    // "12.0.1" has no blank and "Pro x" no number after it; both give an empty version with code
    // 0.
    for (Case const& c : {Case{"Pro 11.0v3", L"11.0"}, Case{"Pro 10.0 Advanced", L"10.0"}, Case{"Pro", L""},
                          Case{"Pro ", L""}, Case{"Pro x", L""}, Case{"12.0.1", L""}}) {
        zkFakeHost host;
        host.answers = {{"Get(ApplicationVersion)", c.answer}};
        // Starts with a wrong value to show that the result is overwritten even when no version is
        // found.
        std::wstring version = L"stale";
        EXPECT_EQ(zkGetFMVersion(host.env(), version), 0) << c.answer;
        EXPECT_EQ(version, c.version) << c.answer;
    }
    zkFakeHost silent;
    std::wstring version = L"stale";
    EXPECT_EQ(zkGetFMVersion(silent.env(), version), zkplatform::kHostUnknownCalculation);
    EXPECT_EQ(version, L"");
}

// The way back: a character above U+FFFF goes to the host as its surrogate pair.
TEST(FMHelpers, TextResultWritesPairs)
{
    zkplatform::HostData result;
    zkSetTextResult(result, L"x\U0001F600\U0001D6FC");
    // Three characters become five units: x, then D83D DE00, then D835 DEFC.
    EXPECT_EQ(result.getAsText().units(), u"x\U0001F600\U0001D6FC");
    EXPECT_EQ(zkTextAutoPtrToWString(result.getAsText(), 0), L"x\U0001F600\U0001D6FC");
}
