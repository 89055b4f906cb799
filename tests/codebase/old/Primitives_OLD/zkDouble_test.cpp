/*
 * Checks how a double is read from text and tested for being whole. A table of texts goes through
 * the syntax check, and a second test looks at the character check alone. Further tests read text
 * into a value: setValue has to leave the old value in place when it reports an error, and toValue
 * has to agree with zkNumberText_OLD::read, the general reading, for each text tried.
 */
#include "zkDouble.h"
#include "zkError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

struct DoubleSyntaxCase
{
    std::wstring text;
    bool valid;
};

TEST(zkDouble, ExponentSyntaxTable)
{
    // A digit is required next to the point and after the exponent mark, so "1." and ".5" pass
    // while "." and "1e" fail. The exponent takes one sign and no fraction.
    DoubleSyntaxCase const cases[] = {
        {L"12", true},     {L"-12", true},    {L"+1.5", true},   {L".5", true},
        {L"-.5", true},    {L"1.", true},     {L"1e5", true},    {L"1.5E-3", true},
        {L"-1.e+2", true}, {L"0.0e0", true},
        {L"", false},      {L"-", false},     {L".", false},     {L"e5", false},
        {L".e5", false},   {L"1e", false},    {L"1e+", false},   {L"1e5.0", false},
        {L"1.2.3", false}, {L"1e2e3", false}, {L"1-2", false},   {L"+-1", false},
        {L" 1", false},    {L"1,5", false},   {L"1e+-2", false}, {L"1e2+", false},
        {L"inf", false},   {L"nan", false},   {L"1f", false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkDouble::verifySyntax(c.text),
                  c.valid ? zkError::kNoError : zkError::kValueError)
            << std::string(c.text.begin(), c.text.end());
}

TEST(zkDouble, CharacterCheck)
{
    EXPECT_TRUE(zkDouble::verifyCharacters(L"1e5"));
    EXPECT_TRUE(zkDouble::verifyCharacters(L""));
    // Only the set of characters counts here, not their order: this text passes although it is no
    // number.
    EXPECT_TRUE(zkDouble::verifyCharacters(L"+-.eE0123456789"));
    EXPECT_FALSE(zkDouble::verifyCharacters(L"1,5"));
    EXPECT_FALSE(zkDouble::verifyCharacters(L"1 5"));
}

TEST(zkDouble, IntegerTestAndIdentity)
{
    EXPECT_TRUE(zkDouble::isInteger(2.0));
    EXPECT_FALSE(zkDouble::isInteger(2.99999999999));
    EXPECT_FALSE(zkDouble::isInteger(std::nan("")));
    EXPECT_TRUE(zkDouble(-4.0).isInteger());
    EXPECT_EQ(zkDouble().getID(), zkPrimitive::kDouble);
}

TEST(zkDouble, SetValueRepairsTheFirstCommaOnly)
{
    zkDouble d(9.0);
    EXPECT_EQ(d.setValue(std::wstring(L"1,5")), zkError::kNoError);
    EXPECT_EQ(d.getValue(), 1.5);
    // With one comma replaced the text is "1.5,5", which still fails, so the 1.5 stored before
    // must survive.
    EXPECT_EQ(d.setValue(std::wstring(L"1,5,5")), zkError::kValueError);
    EXPECT_EQ(d.getValue(), 1.5);
}

} // namespace

namespace {

// A whole number's text is read straight from its digits: the value, sign of zero included,
// is the one the general reading gives; anything else is still read the general way.
TEST(zkDouble, WholeNumbersReadAsTheGeneralReadingDoes)
{
    std::wstring const cases[] = {
        L"0",  L"-0", L"+0", L"7", L"-7", L"+7", L"007", L"50", L"123456789012345",
        L"-999999999999999", L"1234567890123456", L"9007199254740993", L"-", L"+", L"",
        L"12a", L"1.5", L"-2.", L"1e3", L" 5", L"5 ", L"--5", L"+-5", L"4294967296",
    };
    for (std::wstring const& text : cases) {
        double expected = 0;
        zkNumberText_OLD::read(text, expected);
        double const value = zkDouble::toValue(text);
        EXPECT_EQ(value, expected) << text;
        // -0.0 compares equal to 0.0, so "-0" needs this separate look at the sign.
        EXPECT_EQ(std::signbit(value), std::signbit(expected)) << text;
    }
    // Every length up to the last the digits hold exactly, and one past it.
    std::uint64_t whole = 0;
    for (int digits = 1; digits <= 16; ++digits) {
        // Appends the digits 7, 4, 1, 8 and so on; as the first is not zero, the text has exactly
        // `digits` digits.
        whole = whole * 10 + static_cast<std::uint64_t>((digits * 7) % 10);
        for (std::wstring const& text : {std::to_wstring(whole), L"-" + std::to_wstring(whole)}) {
            double expected = 0;
            zkNumberText_OLD::read(text, expected);
            EXPECT_EQ(zkDouble::toValue(text), expected) << text;
        }
    }
}

} // namespace
