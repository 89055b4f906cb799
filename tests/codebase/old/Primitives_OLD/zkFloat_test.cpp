/*
 * Checks the decimal syntax of float texts, which unlike that of doubles has no exponent, and the
 * test for whole values.
 */
#include "zkError.h"
#include "zkFloat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FloatSyntaxCase
{
    std::wstring text;
    short expected;
};

TEST(zkFloat, DecimalSyntaxTable)
{
    // A sign may stand only in front, and one side of the point may be empty but not both: "5."
    // passes, "." and "1.-5" fail.
    FloatSyntaxCase const cases[] = {
        {L"1.5", zkError::kNoError},  {L"-.5", zkError::kNoError},
        {L"5.", zkError::kNoError},   {L"+12", zkError::kNoError},
        {L".", zkError::kValueError}, {L"-.", zkError::kValueError},
        {L"1e5", zkError::kValueError}, {L"1.2.3", zkError::kValueError},
        {L"1.-5", zkError::kValueError}, {L"", zkError::kValueError},
        {L"1,5", zkError::kValueError}, {L"+-1", zkError::kValueError},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkFloat::verifySyntax(c.text), c.expected)
            << std::string(c.text.begin(), c.text.end());
}

TEST(zkFloat, IntegerTest)
{
    EXPECT_TRUE(zkFloat::isInteger(3.0F));
    EXPECT_FALSE(zkFloat::isInteger(-2.5F));
    EXPECT_TRUE(zkFloat(-7.0F).isInteger());
    EXPECT_FALSE(zkFloat(0.1F).isInteger());
    EXPECT_EQ(zkFloat().getID(), zkPrimitive::kFloat);
}

} // namespace
