/*
 * Tests the format text shared by the formatters: a prefix, a specifier and a postfix divided by
 * two bars. splitFormat does the division on a bare array, and setFormat builds on it, keeping the
 * last valid text and recording an error when the division fails. The tests use the number
 * formatter as the concrete class to reach this base behaviour.
 */
#include "zkFormat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "zkError.h"
#include "zkFormatNumber_OLD.h"

namespace
{
// The location and detail lines of a recorded error.
std::wstring detailsText(zkFormat const& format)
{
    // Dereferences the recorded error, so call it only for a format whose isError is true.
    return format.getError()->getErrorMessage(0, L"05");
}
}  // namespace

TEST(zkFormat, SplitsFormatTexts)
{
    struct Case {
        std::wstring text;
        std::wstring prefix;
        std::wstring specifier;
        std::wstring postfix;
    };
    // Only the first two bars divide; any later one stays in the postfix, as in b|c. A text
    // without bars is all prefix.
    Case const cases[] = {
        {L"Total", L"Total", L"", L""},
        {L"|u|", L"", L"u", L""},
        {L"Sum: |f2| EUR", L"Sum: ", L"f2", L" EUR"},
        {L"a|f2|b|c", L"a", L"f2", L"b|c"},
        {L"||", L"", L"", L""},
        {L"", L"", L"", L""},
        {L"x||", L"x", L"", L""},
    };
    for (Case const& c : cases) {
        // The middle element is both the input and the place for the specifier. The old texts
        // around it show that the outer parts are overwritten even when the result is empty.
        std::wstring parts[3] = {L"old", c.text, L"old"};
        EXPECT_EQ(zkFormat::splitFormat(parts), zkError::kNoError) << c.text;
        EXPECT_EQ(parts[0], c.prefix) << c.text;
        EXPECT_EQ(parts[1], c.specifier) << c.text;
        EXPECT_EQ(parts[2], c.postfix) << c.text;
    }
}

TEST(zkFormat, OneSeparatorIsInvalidAndLeavesPartialParts)
{
    std::wstring parts[3] = {L"old", L"a|f2", L"old"};
    EXPECT_EQ(zkFormat::splitFormat(parts), zkError::kInvalidNumberFormat);
    // The prefix is already written when the second bar is found missing, while the other two
    // elements are unchanged. A caller must therefore check the returned code before it uses the
    // parts.
    EXPECT_EQ(parts[0], L"a");
    EXPECT_EQ(parts[1], L"a|f2");
    EXPECT_EQ(parts[2], L"old");
}

TEST(zkFormat, GetFormatAlwaysHasTwoSeparators)
{
    zkFormatNumber_OLD format;
    format.setFormat(L"Total");
    EXPECT_FALSE(format.hasFormatSpecifier());
    EXPECT_EQ(format.getFormat(), L"Total||");
    format.setFormat(L" a |f2| b ");
    EXPECT_EQ(format.getPrefixString(), L" a ");
    EXPECT_EQ(format.getPostfixString(), L" b ");
    EXPECT_EQ(format.getFormat(), L" a |f2| b ");
    EXPECT_EQ(zkFormat::attachSeparators(L"u"), L"|u|");
}

TEST(zkFormat, InvalidTextRecordsStickyErrorUnderBaseName)
{
    for (std::wstring const text : {L"a|f2", L"|"}) {
        zkFormatNumber_OLD format;
        format.setFormat(L"<|e2|>");
        format.setFormat(text);
        ASSERT_TRUE(format.isError()) << text;
        EXPECT_EQ(format.getError()->getErrorCode(), zkError::kInvalidNumberFormat);
        // The subclass reports with the base's name: the split is the base's.
        EXPECT_THAT(detailsText(format), testing::HasSubstr(L"zkFormat/setFormat/1"));
        EXPECT_THAT(detailsText(format), testing::HasSubstr(text));
        // The partial split does not reach the object: the prefix is still < and not a.
        EXPECT_EQ(format.getFormat(), L"<|e2|>");

        format.setFormat(L"|f1|");
        EXPECT_EQ(format.getFormatSpecifier(), L"f1");
        EXPECT_TRUE(format.isError()) << "a later valid text keeps the error";
        format.resetError();
        EXPECT_FALSE(format.isError());
    }
}

TEST(zkFormat, SetDefaultsClearsErrorAndTexts)
{
    zkFormatNumber_OLD format;
    format.setFormat(L"a|b");
    // The qualified call runs the base version itself, even if the derived class has its own.
    format.zkFormat::setDefaults();
    EXPECT_FALSE(format.isError());
    EXPECT_EQ(format.getFormat(), L"||");
}

TEST(zkFormat, CopiesAreIndependent)
{
    auto original = std::make_unique<zkFormatNumber_OLD>();
    original->setFormat(L"p|f2|q");
    original->setFormat(L"bad|");
    zkFormatNumber_OLD copy(*original);
    EXPECT_TRUE(copy.isError());
    EXPECT_EQ(copy.getFormat(), L"p|f2|q");
    EXPECT_NE(copy.getError(), original->getError());
    // The original is destroyed before the copy's error is read, so a pointer shared between the
    // two would dangle here.
    original.reset();
    EXPECT_EQ(copy.getError()->getErrorCode(), zkError::kInvalidNumberFormat);
    copy.resetError();
    EXPECT_FALSE(copy.isError());
}

TEST(zkFormat, RangeCharacters)
{
    // The length is passed explicitly, so the comparison does not rely on a terminator. Opening
    // and closing signs mirror each other: position i pairs with 7 - i.
    std::wstring const brackets(zkFormat::kRangeCharacters, 8);
    EXPECT_EQ(brackets, L"<\u2264[()]\u2265>");
}
