/*
 * Runs one table of texts through the integer syntax check of both the short and the long type, so
 * that the two cannot drift apart, then checks type ids, the zero default and conversion to
 * double.
 */
#include "zkError.h"
#include "zkLong.h"
#include "zkShort.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShortSyntaxCase
{
    std::wstring text;
    short expected;
};

TEST(zkShort, IntegerSyntaxTableIsSharedWithLong)
{
    ShortSyntaxCase const cases[] = {
        {L"12", zkError::kNoError},    {L"-12", zkError::kNoError},
        {L"+7", zkError::kNoError},    {L"0", zkError::kNoError},
        {L"99999", zkError::kNoError}, // the width is checked when the text is read
        {L"", zkError::kValueError},   {L"+", zkError::kValueError},
        {L"-", zkError::kValueError},  {L"--1", zkError::kValueError},
        {L"1-2", zkError::kValueError}, {L" 12", zkError::kValueError},
        {L"12 ", zkError::kValueError}, {L"1.0", zkError::kValueError},
        {L"1e5", zkError::kValueError}, {L"0x1A", zkError::kValueError},
        {L"\u0661", zkError::kValueError}, // an Arabic-Indic digit is no digit here
    };
    for (auto const& c : cases) {
        // Narrowing serves the failure message alone, and U+0661 shows up there as "a", its low
        // byte 0x61.
        std::string const label(c.text.begin(), c.text.end());
        EXPECT_EQ(zkShort::verifySyntax(c.text), c.expected) << label;
        EXPECT_EQ(zkLong::verifySyntax(c.text), c.expected) << label;
    }
}

TEST(zkShort, IdentityAndDefaults)
{
    // A fresh value has to be 0 and free of error before anything is set.
    zkShort s;
    EXPECT_EQ(s.getID(), zkPrimitive::kShort);
    EXPECT_EQ(s.getValue(), 0);
    EXPECT_FALSE(s.isError());
    s.setValue(short(-4));
    EXPECT_EQ(s.toDouble(), -4.0);
    EXPECT_EQ(zkLong(1).getID(), zkPrimitive::kLong);
}

} // namespace
