/*
 * Checks how zkColor_OLD validates component lists and how colours keep their error records apart.
 * The range table sends lists of different lengths through the static verifyRange and compares the
 * returned code. The record tests change the error state of one colour and then look at another,
 * so they hold only while a copy or a fresh colour has a record of its own.
 */
#include "zkColor_OLD.h"

#include "zkError.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(zkColor_OLD, VerifyRangeChecksThreeOrFourComponents)
{
    struct Case {
        std::vector<short> values;
        short code;
    };
    Case const cases[] = {
        {{0, 128, 255}, zkError::kNoError},
        {{0, 128, 255, 0}, zkError::kNoError},
        {{256, 0, 0}, zkError::kOutOfRange},
        {{0, 0, -1}, zkError::kOutOfRange},
        {{0, 0, 0, 300}, zkError::kOutOfRange},
        {{0, 0}, zkError::kInvalidNumOfElements},
        {{0, 0, 0, 0, 0}, zkError::kInvalidNumOfElements},
    };
    for (Case const& c : cases) {
        // The count travels separately from the data and decides first what kind of list it is:
        // {0, 0} fails for its length although both values are in range, while {0, 0, 0, 300} has
        // a valid length and fails on its fourth value.
        EXPECT_EQ(zkColor_OLD::verifyRange(short(c.values.size()), c.values.data()), c.code)
            << ::testing::PrintToString(c.values);
    }
}

} // namespace

namespace {

// A copy takes the source's error (or none) into its own record: what the copy records or
// clears later never shows in the source, and the reverse.
TEST(zkColor_OLD, ACopysErrorRecordIsItsOwn)
{
    struct Case {
        const char* name;
        bool sourceInError;
    };
    const Case cases[] = {{"source without an error", false}, {"source in error", true}};
    for (const Case& c : cases) {
        zkColor_OLD source(short(10), short(20), short(30));
        if (c.sourceInError)
            source.setError(zkError::kOutOfRange, L"zkTest/source/1");
        // Kept as text before the copy exists, so the later comparisons are against what the
        // source said at this point.
        std::wstring const sourceMessage = source.getError()->getErrorMessage(1, L"15");

        zkColor_OLD copy(&source);
        ASSERT_NE(copy.getError(), nullptr) << c.name;
        EXPECT_NE(copy.getError(), source.getError()) << c.name;
        EXPECT_EQ(copy.isError(), c.sourceInError) << c.name;
        EXPECT_EQ(copy.getError()->getErrorMessage(1, L"15"), sourceMessage) << c.name;

        copy.setError(zkError::kValueError, L"zkTest/copy/1");
        EXPECT_EQ(copy.getError()->getErrorCode(), zkError::kValueError) << c.name;
        EXPECT_EQ(source.isError(), c.sourceInError) << c.name;
        EXPECT_EQ(source.getError()->getErrorMessage(1, L"15"), sourceMessage) << c.name;

        copy.resetError();
        EXPECT_FALSE(copy.isError()) << c.name;
        EXPECT_EQ(copy.getError()->getErrorCode(), zkError::kNoError) << c.name;
        EXPECT_EQ(source.isError(), c.sourceInError) << c.name;

        source.resetError();
        // The source is clean in both cases by now, so an error set on the copy would turn
        // source.isError() true if the two shared a record.
        copy.setError(zkError::kOutOfRange);
        EXPECT_FALSE(source.isError()) << c.name;
    }
}

TEST(zkColor_OLD, FreshColoursHoldSeparateEmptyRecords)
{
    zkColor_OLD first;
    zkColor_OLD second;
    ASSERT_NE(first.getError(), nullptr);
    EXPECT_EQ(first.getError()->getErrorCode(), zkError::kNoError);
    // Writes through the pointer itself instead of setError, which would expose a record shared by
    // default-constructed colours.
    first.getError()->set(zkError::kOutOfRange, std::wstring(L"zkTest/direct/1"));
    EXPECT_TRUE(first.isError());
    EXPECT_FALSE(second.isError());
    EXPECT_EQ(zkColor_OLD().getError()->getErrorCode(), zkError::kNoError);
}

} // namespace
