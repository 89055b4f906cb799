/*
 * Checks how one recorded statement stores its arguments and gives them back, also as another kind
 * than they were recorded in. The fixture records four arguments before each test; the tests read
 * them by position, append more from position 4 on, or empty the record with init. A read that
 * finds no value falls back to a default, so values and fallbacks are checked side by side. Error
 * state and auxiliary texts live in the same record.
 */
#include <gtest/gtest.h>

#include "zkAssign.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkStringArray.h"
#include "zkUserSettings.h"

namespace {

struct Record : ::testing::Test {
    zkUserSettings settings;
    // Takes the address of settings, so settings must stay declared first: members are built in
    // order and destroyed in reverse.
    zkAssign record{&settings, zkFunction::kAddRect};

    void SetUp() override
    {
        short const shorts[3] = {3, 4, 5};
        record.addShortArray(3, shorts);
        record.addVoid();
        record.addString(L"abc");
        record.addFloat(2.5f);
    }
};

TEST_F(Record, EmptyAndMissingArgumentsGiveTheDefault)
{
    struct Case {
        long index;
        bool empty;
        long items;
        short value;
    };
    // The float 2.5 at position 3 reads as the short 2. Position 1 is recorded but void, 4 lies
    // just past the end and -1 before the start; all three return the caller's 7.
    const Case cases[] = {
        {0, false, 3, 3}, {1, true, 0, 7}, {3, false, 1, 2}, {4, true, 0, 7}, {-1, true, 0, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(record.isEmpty(c.index), c.empty) << c.index;
        EXPECT_EQ(record.getNumOfItems(c.index), c.items) << c.index;
        EXPECT_EQ(record.getShort(c.index, short(7)), c.value) << c.index;
    }
    EXPECT_EQ(record.getNumOfArguments(), 4);
    EXPECT_EQ(record.getString(2), L"abc");
    EXPECT_EQ(record.getString(1), L"");
    // Items count from 0, so item 2 of 3, 4, 5 is 5. A single float has no item 1 and gives 0.
    EXPECT_EQ(record.getNthShort(0, 2), 5);
    EXPECT_EQ(record.getNthShort(3, 1), 0);
    EXPECT_TRUE(record.getBoolean(3));
}

TEST_F(Record, CursorAndInit)
{
    // Moves are relative: 1 + 2 + 2 = 5, and the cursor is not held back at the four recorded
    // arguments.
    record.setArgumentOffset(1);
    record.moveArgumentOffset(2);
    record.moveArgumentOffset(2);
    EXPECT_EQ(record.getArgumentOffset(), 5);
    record.init(zkFunction::kAddText);
    EXPECT_EQ(record.getNumOfArguments(), 0);
    EXPECT_EQ(record.getArgumentOffset(), 0);
    EXPECT_EQ(record.getFnIndex(), zkFunction::kAddText);
    EXPECT_EQ(record.getStyleSettings(), settings.getStyleSettings());
}

TEST_F(Record, CharactersAndTypedArrays)
{
    // Becomes argument 4: present but without a character, so it falls back like the void argument
    // 1.
    record.addString(L"");
    EXPECT_EQ(record.getCharacter(2), L'a');
    EXPECT_EQ(record.getCharacter(4), L'\0');
    EXPECT_EQ(record.getCharacter(4, L'.'), L'.');
    EXPECT_EQ(record.getCharacter(1, L'.'), L'.');
    EXPECT_EQ(record.getNthCharacter(0, 1), L'4');
    EXPECT_NE(record.getShortArray(0), nullptr);
    // An array getter never hands out a value of another kind.
    EXPECT_EQ(record.getFloatArray(0), nullptr);
    EXPECT_EQ(record.getShortArray(3), nullptr);
    EXPECT_EQ(record.getShortArray(1), nullptr);
    EXPECT_EQ(record.getGroupIndex(), zkFunction::kGroupPrimitives);
}

TEST_F(Record, TextListsAreCopiedAndReadByItem)
{
    zkStringArray list;
    list.addStrings(L"12 ab", L' ');
    record.addStringArray(list);
    list.addString(L"later");
    std::wstring const texts[] = {L"x", L"-3"};
    record.addStringArray(2, texts);
    EXPECT_EQ(record.getNumOfItems(4), 2) << "the record keeps its own copy";
    EXPECT_EQ(record.getString(4), L"12 ab");
    EXPECT_EQ(record.getNthString(4, 1), L"ab");
    EXPECT_EQ(record.getNthString(4, 2), L"");
    // A list read as a number gives its first item, here "12".
    EXPECT_EQ(record.getShort(4), 12);
    EXPECT_EQ(record.getNthShort(5, 1), -3);
    EXPECT_EQ(record.getNthCharacter(5, 0), L'x');
    EXPECT_EQ(record.getShortArray(4), nullptr);
    EXPECT_FALSE(record.isError());
}

// A text the caller keeps is copied; one made for the statement is taken over. Both read
// back the same, items and numbers alike, and the caller's own text stays as it was.
TEST_F(Record, ATextIsCopiedOrTakenOverAndReadsTheSame)
{
    std::wstring const kept = L"12 56 -34 too long to sit inside the text itself";
    record.addString(kept);
    std::wstring made = kept;
    record.addString(std::move(made));
    EXPECT_EQ(kept, L"12 56 -34 too long to sit inside the text itself");
    EXPECT_EQ(record.getNumOfArguments(), 6);
    // Blanks do not split a plain text into items, and the number is read from its front: one
    // item, value 12.
    for (long i : {4L, 5L}) {
        EXPECT_EQ(record.getString(i), kept) << i;
        EXPECT_EQ(record.getNumOfItems(i), 1) << i;
        EXPECT_EQ(record.getShort(i), 12) << i;
        EXPECT_EQ(record.getCharacter(i), L'1') << i;
    }
    EXPECT_FALSE(record.isError());
}

TEST_F(Record, AuxTextsLastForOneStatement)
{
    record.addAuxData(1, L"12:00");
    record.addAuxData(1, L"24:00");
    EXPECT_EQ(record.getAuxData(1), L"24:00");
    EXPECT_EQ(record.getAuxData(2), L"");
    // A later statement with a plain number at the same position must not see the time.
    record.init(zkFunction::kScaling);
    EXPECT_EQ(record.getAuxData(1), L"");
}

TEST_F(Record, ErrorsAreHandedToTheRecord)
{
    EXPECT_FALSE(record.isError());
    record.setError(zkError::kOutOfMemory, L"zkAssign/addShort/1");
    EXPECT_TRUE(record.isError());
    EXPECT_EQ(record.getError()->getErrorCode(), zkError::kOutOfMemory);
    record.resetError();
    EXPECT_FALSE(record.isError());
    // resetError clears the state, whereas deleteError leaves the record reporting an error, so it
    // comes last.
    record.deleteError();
    EXPECT_TRUE(record.isError());
}

} // namespace
