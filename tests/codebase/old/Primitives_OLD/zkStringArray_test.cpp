/*
 * Exercises an array of wide texts: filling it by splitting or by adding, reading items back as
 * text or numbers, checking lengths, and copying. Most tests build an array, act on it and compare
 * its whole content through itemsOf. Calls that take a result array put an error code in slot 0
 * and an item index in slot 1, with -1 when no item is at fault. Copying by set and copying by
 * constructor treat the error record differently, which the last two tests pin down.
 */
#include "zkError.h"
#include "zkFormatNumber_OLD.h"
#include "zkStringArray.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::wstring>;

// Goes through the public count and index access, so a comparison covers number, order and text of
// the items at once.
Items itemsOf(zkStringArray const& a)
{
    Items items;
    for (long i = 0; i < a.getNumOfStrings(); ++i)
        items.push_back(a.getNthString(i));
    return items;
}

struct SplitCase {
    char const* name;
    std::wstring text;
    // Each character is a separator in its own right: "; " splits at a semicolon as well as at a
    // blank.
    std::wstring separators;
    Items items;
};

TEST(zkStringArray, SplittingSkipsRunsOfSeparators)
{
    // Runs of separators yield no empty items, at the ends or in between. With a quote among the
    // separators, the blank inside the quotes does not split, so "a b" stays one item and the
    // quotes are dropped.
    SplitCase const cases[] = {
        {"empty text", L"", L" ", {}},
        {"only separators", L"   ", L" ", {}},
        {"leading, doubled and trailing blanks", L" 12  ab ", L" ", {L"12", L"ab"}},
        {"two separators", L"a;b c", L"; ", {L"a", L"b", L"c"}},
        {"quoted text stays together", L"\"a b\" c", L" \"", {L"a b", L"c"}},
        {"a separator not in the text", L"a b", L";", {L"a b"}},
    };
    for (SplitCase const& c : cases) {
        SCOPED_TRACE(c.name);
        zkStringArray a;
        // The preset 99 differs from both expected values, so the call must write both slots even
        // on success.
        long result[2] = {99, 99};
        EXPECT_TRUE(a.addStrings(c.text, c.separators, result));
        EXPECT_EQ(result[0], zkError::kNoError);
        EXPECT_EQ(result[1], -1);
        EXPECT_EQ(itemsOf(a), c.items);
        EXPECT_FALSE(a.isError());
    }
}

TEST(zkStringArray, SplitFormsAppendToTheItemsThere)
{
    zkStringArray a(Items{L"x"});
    // The forms without a result array return the error code itself, while the form with one
    // returns true on success.
    EXPECT_EQ(a.addStrings(L"1 2", L' '), zkError::kNoError);
    long result[2];
    EXPECT_TRUE(a.addStrings(L"3,,4", L',', result));
    EXPECT_EQ(a.addStrings(L"5", L" "), zkError::kNoError);
    EXPECT_EQ(itemsOf(a), (Items{L"x", L"1", L"2", L"3", L"4", L"5"}));
    EXPECT_EQ(a.getNumOfItems(), 6);
}

TEST(zkStringArray, AddingSingleAndCountedTexts)
{
    std::wstring const texts[] = {L"a", L"", L"c"};
    zkStringArray a;
    a.addString(L"");
    EXPECT_EQ(a.getNumOfItems(), 1) << "an empty text is an item";
    // A count of 2 takes "a" and the empty text and leaves "c" out. Counts of 0 and -3 add
    // nothing, so the array ends with three items.
    a.addStrings(2, texts);
    a.addStrings(0, texts);
    a.addStrings(-3, texts);
    EXPECT_EQ(itemsOf(a), (Items{L"", L"a", L""}));
}

TEST(zkStringArray, ReadingByIndex)
{
    // The rows with -1, 3 and 5 lie outside the three items: they must give an empty text and 0
    // instead of failing. Text that is no number gives 0 as well, and "-3.5" read as an integer
    // loses its fraction, giving -3.
    zkStringArray const a(Items{L"12", L"x", L"-3.5"});
    struct Case {
        long n;
        std::wstring text;
        short s;
        long l;
        double d;
    } const cases[] = {
        {0, L"12", 12, 12, 12.0},
        {1, L"x", 0, 0, 0.0},
        {2, L"-3.5", -3, -3, -3.5},
        {-1, L"", 0, 0, 0.0},
        {3, L"", 0, 0, 0.0},
        {5, L"", 0, 0, 0.0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(a.getNthString(c.n), c.text);
        EXPECT_EQ(a.toStringNth(c.n), c.text);
        EXPECT_EQ(a.toShortNth(c.n), c.s);
        EXPECT_EQ(a.toLongNth(c.n), c.l);
        EXPECT_FLOAT_EQ(a.toFloatNth(c.n), static_cast<float>(c.d));
        EXPECT_DOUBLE_EQ(a.toDoubleNth(c.n), c.d);
    }
}

TEST(zkStringArray, WholeArrayConversionsReadTheFirstItem)
{
    zkStringArray const a(Items{L"12", L"x"});
    // The second item "x" would give 0, so 12 shows that the first item is the one read.
    EXPECT_EQ(a.toShort(), 12);
    EXPECT_EQ(a.toLong(), 12);
    EXPECT_FLOAT_EQ(a.toFloat(), 12.0F);
    EXPECT_DOUBLE_EQ(a.toDouble(), 12.0);
    EXPECT_EQ(zkStringArray(Items{L"40000"}).toShort(), 32767) << "out of range saturates";
    zkStringArray const none;
    EXPECT_EQ(none.toShort(), 0);
    EXPECT_EQ(none.toDouble(), 0.0);
    EXPECT_EQ(none.toString(), L"");
    // Items are joined by one blank, so borders between them are lost: "a b" and "c" look like
    // three items afterwards. An empty last item still gets its blank, hence "a " in the next
    // check.
    EXPECT_EQ(zkStringArray(Items{L"a b", L"c"}).toString(), L"a b c");
    EXPECT_EQ(zkStringArray(Items{L"a", L""}).toString(), L"a ");
    EXPECT_EQ(a.getID(), zkPrimitive::kStringArray);
}

// The scan reports the first offender only: in "too long" both items 1 and 2 exceed 3 characters,
// and index 1 is expected. Both bounds are inclusive, and an array without items passes.
TEST(zkStringArray, VerifyLengthReportsTheFirstItemOutside)
{
    struct Case {
        char const* name;
        Items items;
        long min, max;
        long code, index;
    } const cases[] = {
        {"too long", {L"ab", L"abcd", L"abcdef"}, 1, 3, zkError::kOutOfRange, 1},
        {"too short", {L"ab", L""}, 1, 3, zkError::kOutOfRange, 1},
        {"bounds belong to the range", {L"a", L"abc"}, 1, 3, zkError::kNoError, -1},
        {"no items", {}, 1, 3, zkError::kNoError, -1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        zkStringArray const a(c.items);
        long result[2] = {99, 99};
        EXPECT_EQ(a.verifyLength(c.min, c.max, result), c.code == zkError::kNoError);
        EXPECT_EQ(result[0], c.code);
        EXPECT_EQ(result[1], c.index);
        EXPECT_EQ(a.verifyLength(c.min, c.max), c.code);
    }
}

TEST(zkStringArray, SetCopiesItemsAndTakesOverAFormat)
{
    // Declared ahead of the arrays because they are given its address; locals are destroyed in
    // reverse order, so it outlives them.
    zkFormatNumber_OLD const format;
    zkStringArray withFormat(Items{L"1", L"2"});
    withFormat.setFormat(&format);
    zkStringArray target(Items{L"old"});
    target.set(&withFormat);
    EXPECT_EQ(itemsOf(target), (Items{L"1", L"2"}));
    EXPECT_TRUE(target.hasFormat());

    zkStringArray const plain(Items{L"3"});
    target.set(&plain);
    EXPECT_EQ(itemsOf(target), Items{L"3"});
    EXPECT_TRUE(target.hasFormat()) << "a source without a format keeps the own";

    // A copy that cleared the target before reading the source would lose the items here.
    target.set(&target);
    EXPECT_EQ(itemsOf(target), Items{L"3"}) << "copying onto itself keeps the items";

    // The error is set so that the null source has something to clear. Null resets items, format
    // and error together, unlike a source without a format, which leaves the format in place.
    target.setError(zkError::kOutOfRange);
    target.set(nullptr);
    EXPECT_EQ(target.getNumOfItems(), 0);
    EXPECT_FALSE(target.hasFormat());
    EXPECT_FALSE(target.isError());
}

TEST(zkStringArray, Constructors)
{
    std::wstring const texts[] = {L"a", L"b"};
    EXPECT_EQ(itemsOf(zkStringArray(2, texts)), (Items{L"a", L"b"}));
    // A lone number reserves room at most; it does not create items. A negative one throws,
    // whereas addStrings quietly ignores a negative count.
    EXPECT_EQ(zkStringArray(10L).getNumOfItems(), 0);
    EXPECT_THROW(zkStringArray(-1L), std::length_error);
    EXPECT_THROW(zkStringArray(-1L, texts), std::length_error);

    zkFormatNumber_OLD const format;
    zkStringArray source(Items{L"a", L"b"});
    source.setFormat(&format);
    source.setError(zkError::kOutOfRange);
    zkStringArray const copy(source);
    EXPECT_EQ(itemsOf(copy), itemsOf(source));
    EXPECT_TRUE(copy.hasFormat());
    EXPECT_TRUE(copy.isError()) << "a copy carries the error record";

    zkStringArray const fromPointer(&source);
    EXPECT_EQ(itemsOf(fromPointer), itemsOf(source));
    EXPECT_FALSE(fromPointer.isError()) << "set does not copy the error record";
    // The cast gives the null a type, which selects the pointer constructor.
    EXPECT_EQ(zkStringArray(static_cast<zkStringArray const*>(nullptr)).getNumOfItems(), 0);
}

} // namespace
