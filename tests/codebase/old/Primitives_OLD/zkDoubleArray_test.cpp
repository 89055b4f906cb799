/*
 * Checks an array of doubles that is filled from text or raw values, validated, rescaled, copied
 * and printed. Parsing and the range and integer checks report through a two-element result: an
 * error code, then the zero-based position of the first bad item, or -1 if there is none. Tables
 * drive these three groups, and most rows are run through the overloads with and without that
 * result. The remaining tests cover conversions, formats, copying and construction.
 */
#include "zkDoubleArray.h"
#include "zkError.h"
#include "zkFormatNumber_OLD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr long kOK = zkError::kNoError;
constexpr long kRange = zkError::kOutOfRange;
constexpr long kValue = zkError::kValueError;

std::vector<double> valuesOf(zkDoubleArray const& a)
{
    std::vector<double> v;
    for (long i = 0; i < a.getNumOfValues(); ++i)
        v.push_back(a.getNthValue(i));
    return v;
}

struct ListCase
{
    std::wstring text;
    std::wstring separators;
    bool ok;
    // The two expected entries of the result array: code goes with result[0] and position with
    // result[1]. The values are what the array holds after the call, including after a failure.
    long code;
    long position;
    std::vector<double> values;
};

TEST(zkDoubleArray, ListTextTable)
{
    // Reading stops at the first bad item and keeps what came before it: "12 abc 5" stores 12,
    // reports position 1 and never reaches 5. A comma serves as decimal point, so "2,5" is 2.5,
    // but a second comma spoils the item. Runs of separators count as one, so "1;2 ;;3" has three
    // items.
    ListCase const cases[] = {
        {L"12 56 -34 67 22", L" ", true, kOK, -1, {12, 56, -34, 67, 22}},
        {L"  12   56  ", L" ", true, kOK, -1, {12, 56}},
        {L"", L" ", true, kOK, -1, {}},
        {L"    ", L" ", true, kOK, -1, {}},
        {L"12 abc 5", L" ", false, kValue, 1, {12}},
        {L"NULL 1", L" ", false, kValue, 0, {}},
        {L"2,5 3,75", L" ", true, kOK, -1, {2.5, 3.75}},
        {L"1,5,7", L" ", false, kValue, 0, {}},
        {L"1;2 ;;3", L" ;", true, kOK, -1, {1, 2, 3}},
        {L"1e3 -2.5E-1", L" ", true, kOK, -1, {1000, -0.25}},
        // A number beyond double is reported, not stored as the largest double.
        {L"1 1e999 2", L" ", false, kRange, 1, {1}},
        {L"7 x", L" ", false, kValue, 1, {7}},
    };
    for (auto const& c : cases) {
        std::string const label(c.text.begin(), c.text.end());
        zkDoubleArray a;
        // Starts with values that no row expects, so a call that leaves the result unwritten
        // fails.
        long result[2] = {99, 99};
        EXPECT_EQ(a.addValues(c.text, c.separators, result), c.ok) << label;
        EXPECT_EQ(result[0], c.code) << label;
        EXPECT_EQ(result[1], c.position) << label;
        EXPECT_EQ(valuesOf(a), c.values) << label;
        // A parse failure is reported to the caller only; the array's own error record stays
        // clear.
        EXPECT_FALSE(a.isError()) << label;

        // Needs a fresh array because addValues appends. Without a result array the overload
        // returns the error code instead of a bool.
        zkDoubleArray b;
        EXPECT_EQ(b.addValues(c.text, c.separators), c.code) << label;
    }
}

TEST(zkDoubleArray, ItemCounterStartsAtZeroInEveryCall)
{
    zkDoubleArray a;
    long result[2];
    EXPECT_FALSE(a.addValues(L"12 abc 5", L' ', result));
    EXPECT_FALSE(a.addValues(L"7 x", L' ', result));
    EXPECT_EQ(result[0], kValue);
    // The position counts items within this call, not places in the array: x is item 1 of "7 x",
    // although 12 and 7 are already stored before it.
    EXPECT_EQ(result[1], 1);
    EXPECT_EQ(valuesOf(a), (std::vector<double>{12, 7}));
    EXPECT_EQ(a.addValues(L"8", L' '), zkError::kNoError);
    EXPECT_EQ(a.getNumOfItems(), 3);
}

struct RangeCase
{
    std::vector<double> values;
    double min, max;
    long start, count;
    bool ok;
    long code, position;
};

TEST(zkDoubleArray, VerifyRangeTable)
{
    double const nan = std::numeric_limits<double>::quiet_NaN();
    // Larger than any list in the table, so these rows also show that a count past the end is cut
    // to the values present.
    long const all = 1000;
    // Both limits belong to the range, as {0, 100} shows. Positions refer to the whole array and
    // not to the start: with start 3 only the value 99 is checked, and position 3 is reported. A
    // start past the end or a count of zero or less checks nothing and succeeds.
    RangeCase const cases[] = {
        {{5, 100, 101}, 0, 100, 0, all, false, kRange, 2},
        {{}, 0, 100, 0, all, true, kOK, -1},
        {{0, 100}, 0, 100, 0, all, true, kOK, -1},
        {{-1, 50}, 0, 100, 0, all, false, kRange, 0},
        {{1, 2, 3, 99}, 0, 10, 3, 5, false, kRange, 3},
        {{1, 2, 3, 99}, 0, 10, 4, 5, true, kOK, -1},
        {{1, 2, 99, 4}, 0, 10, 0, 2, true, kOK, -1},
        {{1, 2, 99, 4}, 0, 10, 1, 2, false, kRange, 2},
        {{1, 2, 3}, 0, 10, 1, 0, true, kOK, -1},
        {{1, 2, 3}, 0, 10, 1, -4, true, kOK, -1},
        // A negative start counts as 0 instead of reading before the values.
        {{99, 1}, 0, 10, -3, all, false, kRange, 0},
        {{1, 99}, 0, 10, -1, 1, true, kOK, -1},
        // A NaN is out of every range.
        {{1, nan}, -1e300, 1e300, 0, all, false, kRange, 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto const& c = cases[i];
        zkDoubleArray a(c.values);
        long result[2] = {99, 99};
        EXPECT_EQ(a.verifyRange(c.min, c.max, c.start, c.count, result), c.ok) << "case " << i;
        EXPECT_EQ(result[0], c.code) << "case " << i;
        EXPECT_EQ(result[1], c.position) << "case " << i;
        EXPECT_EQ(a.verifyRange(c.min, c.max, c.start, c.count), c.code) << "case " << i;
    }
}

TEST(zkDoubleArray, ShorterRangeFormsCheckToTheEnd)
{
    zkDoubleArray a(std::vector<double>{5, 100, 101});
    long result[2];
    EXPECT_FALSE(a.verifyRange(0.0, 100.0, result));
    EXPECT_EQ(result[1], 2);
    // The long argument is the start. Only 101 at index 2 is checked, and it lies above 100.
    EXPECT_FALSE(a.verifyRange(0.0, 100.0, 2L, result));
    EXPECT_EQ(a.verifyRange(0.0, 100.0), zkError::kOutOfRange);
    EXPECT_EQ(a.verifyRange(0.0, 101.0, 1L), zkError::kNoError);
}

struct IntegerCase
{
    std::vector<double> values;
    long start, count;
    bool ok;
    long code, position;
};

TEST(zkDoubleArray, IsIntegerTable)
{
    double const nan = std::numeric_limits<double>::quiet_NaN();
    // The test is exact, with no tolerance: 2.99999999999 is not an integer. In the row with start
    // -5 and count 1, the start is first raised to 0 and the count applied afterwards, so 1.5 is
    // still checked.
    IntegerCase const cases[] = {
        {{3, 4.5}, 0, 10, false, kValue, 1},
        {{-2.5}, 0, 10, false, kValue, 0},
        {{}, 0, 10, true, kOK, -1},
        {{1, 2, 3}, 0, 10, true, kOK, -1},
        {{1.5, 2, 3}, 1, 2, true, kOK, -1},
        {{1, 2, 2.99999999999}, 0, 10, false, kValue, 2},
        {{1.5, 2}, -5, 1, false, kValue, 0},
        {{1, nan}, 0, 10, false, kValue, 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto const& c = cases[i];
        zkDoubleArray a(c.values);
        long result[2] = {99, 99};
        EXPECT_EQ(a.isInteger(c.start, c.count, result), c.ok) << "case " << i;
        EXPECT_EQ(result[0], c.code) << "case " << i;
        EXPECT_EQ(result[1], c.position) << "case " << i;
        // Unlike verifyRange, the overload without a result returns a bool and not an error code.
        EXPECT_EQ(a.isInteger(c.start, c.count), c.ok) << "case " << i;
    }
    zkDoubleArray a(std::vector<double>{1, 2.5, 3});
    EXPECT_FALSE(a.isInteger());
    // 2L is the start, so 2.5 at index 1 is skipped and only 3 is checked.
    EXPECT_TRUE(a.isInteger(2L));
    long result[2];
    EXPECT_FALSE(a.isInteger(result));
    EXPECT_EQ(result[1], 1);
    EXPECT_TRUE(a.isNthInteger(0));
    EXPECT_FALSE(a.isNthInteger(1));
    // An index outside the array counts as not an integer instead of failing.
    EXPECT_FALSE(a.isNthInteger(7));
    EXPECT_FALSE(a.isNthInteger(-1));
}

TEST(zkDoubleArray, ConversionsAndTexts)
{
    zkDoubleArray a(std::vector<double>{70000.7, 56.5, -34, 1e7});
    EXPECT_EQ(a.getID(), zkPrimitive::kDoubleArray);
    // The value is cut to 70000 and then wrapped to 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(a.toShortNth(0), 4464);
    EXPECT_EQ(a.toLong(), 70000);
    EXPECT_EQ(a.toLongNth(-1), 0);
    EXPECT_EQ(a.toStringNth(5), L"");
    EXPECT_EQ(a.toStringNth(1), L"56.5");
    EXPECT_EQ(zkDoubleArray().toDouble(), 0.0);
    // Plain texts use six significant digits, so 10000000 appears as 1e+07, and a single space
    // separates the values.
    EXPECT_EQ(zkDoubleArray(std::vector<double>{12, 56.5, -34, 10000000}).toString(),
              L"12 56.5 -34 1e+07");
    EXPECT_EQ(zkDoubleArray(std::vector<double>{3}).toString(), L"3");
    EXPECT_EQ(zkDoubleArray().toString(), L"");
    EXPECT_EQ(zkDoubleArray(std::vector<double>{1e10, std::nan("")}).toShortNth(1), 0);
}

TEST(zkDoubleArray, FormattedTextsFollowEachOther)
{
    zkDoubleArray a(std::vector<double>{1, 2});
    a.setNumberFormat(nullptr, L"[|u|]");
    ASSERT_TRUE(a.hasFormat());
    std::wstring const one = a.toStringNth(0);
    // With a format the texts are joined without the space used for plain numbers, so any gap has
    // to come from the format itself.
    EXPECT_EQ(a.toString(), one + a.toStringNth(1));
    EXPECT_NE(one, L"1");
}

TEST(zkDoubleArray, TransformRescales)
{
    zkDoubleArray a(std::vector<double>{180, 1});
    a.transform(0, M_PI / 180);
    EXPECT_DOUBLE_EQ(a.getNthValue(0), M_PI);
    zkDoubleArray b(std::vector<double>{1, -2});
    // The first argument is added after scaling by the second: 5 + 2 * 1 = 7 and 5 + 2 * -2 = 1.
    // Adding first would give 12 and 6.
    b.transform(5, 2);
    EXPECT_EQ(valuesOf(b), (std::vector<double>{7, 1}));
}

TEST(zkDoubleArray, CopyingAndSet)
{
    zkDoubleArray source(std::vector<double>{1, 2});
    source.setNumberFormat(nullptr, L"f1");
    source.setError(zkError::kValueError);

    // The copy constructor takes over the values, the format and the error record.
    zkDoubleArray copy(source);
    EXPECT_EQ(valuesOf(copy), valuesOf(source));
    EXPECT_TRUE(copy.isError());
    EXPECT_TRUE(copy.hasFormat());

    zkDoubleArray target(std::vector<double>{9});
    target.setNumberFormat(nullptr, L"f3");
    zkDoubleArray plain(std::vector<double>{4, 5});
    target.set(&plain);
    EXPECT_EQ(valuesOf(target), (std::vector<double>{4, 5}));
    EXPECT_TRUE(target.hasFormat()) << "a source without a format keeps this one";

    target.setError(zkError::kValueError);
    // A null source resets the array completely: values, format and error record.
    target.set(nullptr);
    EXPECT_EQ(target.getNumOfValues(), 0);
    EXPECT_FALSE(target.hasFormat());
    EXPECT_FALSE(target.isError());

    // Setting from itself must not clear the values before they are read.
    copy.set(&copy);
    EXPECT_EQ(valuesOf(copy), (std::vector<double>{1, 2})) << "set from itself keeps the values";
    EXPECT_TRUE(copy.hasFormat());

    source.resetError();
    zkDoubleArray fromPointer(&source);
    EXPECT_EQ(valuesOf(fromPointer), valuesOf(source));
    EXPECT_FALSE(fromPointer.isError()) << "set does not copy the error record";
}

TEST(zkDoubleArray, ConstructorsAndAppending)
{
    double const raw[] = {1, 2, 3};
    zkDoubleArray a(3, raw);
    EXPECT_EQ(valuesOf(a), (std::vector<double>{1, 2, 3}));
    a.addValue(4);
    a.addValues(2, raw);
    // Counts of zero or less append nothing, so the total is 3 + 1 + 2 = 6. The constructors below
    // throw on a negative count instead.
    a.addValues(0, raw);
    a.addValues(-1, raw);
    EXPECT_EQ(a.getNumOfValues(), 6);
    // A single long is a capacity, not a size: the array starts empty.
    zkDoubleArray reserved(100L);
    EXPECT_EQ(reserved.getNumOfValues(), 0);
    EXPECT_THROW(zkDoubleArray(-1L), std::length_error);
    EXPECT_THROW(zkDoubleArray(-1, raw), std::length_error);
    a.clear();
    EXPECT_EQ(a.getNumOfValues(), 0);

    std::vector<double> list = {0.5};
    // toList appends to the list and is more lenient than addValues: an unreadable item becomes 0
    // instead of stopping the call. The comma is no decimal point here, so "2,5" gives 2.
    zkDoubleArray::toList(L"1 2,5 x", list, L' ');
    EXPECT_EQ(list, (std::vector<double>{0.5, 1, 2, 0}));
}

} // namespace
