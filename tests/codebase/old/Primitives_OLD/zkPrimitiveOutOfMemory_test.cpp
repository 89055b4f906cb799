#include "zkDouble.h"
#include "zkDoubleArray.h"
#include "zkError.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatNumber_OLD.h"
#include "zkLongArray.h"
#include "zkPointArray2D_OLD.h"
#include "zkTestPoints.h"
#include "zkStringArray.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "../../zkRefusedAllocation.h"

// A value that runs out of memory records kOutOfMemory with the location of the failing
// operation and carries on; the allocation of an armed size is refused.
namespace {

// The recorded code, location and detail, as the record shows them at the fullest level.
std::wstring recorded(zkPrimitive const& value)
{
    return value.getError() != nullptr ? value.getError()->getErrorMessage(1, L"15")
                                       : std::wstring(L"no record");
}

struct FormatCase {
    char const* name;
    std::size_t refusedSize;
    std::function<void(zkDouble&)> run;
    std::wstring message;
};

// The base's own failure sites name the base class, also in a subclass object.
TEST(zkPrimitiveOutOfMemory, FailedFormatLeavesNoFormatAndRecordsItsLocation)
{
    zkFormatNumber_OLD const number;
    zkFormatDateTime_OLD const dateTime;
    FormatCase const cases[] = {
        {"number format from a text", sizeof(zkFormatNumber_OLD),
         [](zkDouble& d) { d.setNumberFormat(nullptr, L"|f2|"); },
         L"5000: Out of memory.\nzkPrimitive/createNumberFormat/2\n|f2|\n"},
        {"date-time format from a text", sizeof(zkFormatDateTime_OLD),
         [](zkDouble& d) { d.setDateTimeFormat(nullptr, L"d.m.y"); },
         L"5000: Out of memory.\nzkPrimitive/createDateTimeFormat/2\nd.m.y\n"},
        {"copy of a number format", sizeof(zkFormatNumber_OLD),
         [&number](zkDouble& d) { d.setFormat(&number); },
         L"5000: Out of memory.\nzkPrimitive/createNumberFormat/1\n"},
        {"copy of a date-time format", sizeof(zkFormatDateTime_OLD),
         [&dateTime](zkDouble& d) { d.setFormat(&dateTime); },
         L"5000: Out of memory.\nzkPrimitive/createDateTimeFormat/1\n"},
    };
    for (FormatCase const& c : cases) {
        SCOPED_TRACE(c.name);
        zkDouble d(2.5);
        d.setFormat(&number);
        ASSERT_TRUE(d.hasFormat());
        gRefusedSize = c.refusedSize;
        c.run(d);
        EXPECT_EQ(gRefusedSize, 0u) << "the format was not allocated with this size";
        EXPECT_FALSE(d.hasFormat()) << "the old format is gone and no new one came";
        EXPECT_TRUE(d.isError());
        EXPECT_EQ(recorded(d), c.message);
        EXPECT_EQ(d.getValue(), 2.5);
    }
}

// Reading a list: the items read before the failure stay, and the caller learns where the
// reading stopped. The third value makes the vector grow from 2 to 4 doubles.
TEST(zkPrimitiveOutOfMemory, ListReadingKeepsTheItemsBeforeTheFailure)
{
    zkDoubleArray a;
    long result[2] = {0, 0};
    gRefusedSize = 4 * sizeof(double);
    EXPECT_FALSE(a.addValues(L"1 2 3", L' ', result));
    EXPECT_EQ(gRefusedSize, 0u);
    EXPECT_EQ(result[0], zkError::kOutOfMemory);
    EXPECT_EQ(result[1], 2);
    EXPECT_EQ(a.getNumOfValues(), 2);
    EXPECT_EQ(recorded(a), L"5000: Out of memory.\nzkDoubleArray/addValues/3\n");

    zkLongArray b;
    gRefusedSize = 4 * sizeof(long);
    EXPECT_EQ(b.addValues(L"7 8 9", L" "), zkError::kOutOfMemory);
    EXPECT_EQ(gRefusedSize, 0u);
    EXPECT_EQ(b.getNumOfValues(), 2);
    EXPECT_EQ(recorded(b), L"5000: Out of memory.\nzkLongArray/addValues/2\n");
}

// Splitting a text: the pieces before the failure stay, and both forms name their own
// location. The third piece makes the vector grow from 2 to 4 texts.
TEST(zkPrimitiveOutOfMemory, SplittingKeepsThePiecesBeforeTheFailure)
{
    zkStringArray a;
    long result[2] = {0, 0};
    gRefusedSize = 4 * sizeof(std::wstring);
    EXPECT_FALSE(a.addStrings(L"a b c", L' ', result));
    EXPECT_EQ(gRefusedSize, 0u);
    EXPECT_EQ(result[0], zkError::kOutOfMemory);
    EXPECT_EQ(result[1], 2);
    EXPECT_EQ(a.getNumOfStrings(), 2);
    EXPECT_EQ(recorded(a), L"5000: Out of memory.\nzkStringArray/addStrings/3\n");

    zkStringArray b;
    gRefusedSize = 4 * sizeof(std::wstring);
    EXPECT_EQ(b.addStrings(L"a b c", L" "), zkError::kOutOfMemory);
    EXPECT_EQ(gRefusedSize, 0u);
    EXPECT_EQ(b.getNthString(1), L"b");
    EXPECT_EQ(recorded(b), L"5000: Out of memory.\nzkStringArray/addStrings/2\n");
}

// Each case runs on an empty array whose next allocation of the armed size fails.
template <class Array>
struct AppendCase {
    char const* name;
    std::size_t refusedSize;
    std::function<void(Array&)> run;
    std::wstring location;
};

template <class Array, std::size_t N>
void expectAppendFailures(AppendCase<Array> const (&cases)[N])
{
    for (AppendCase<Array> const& c : cases) {
        SCOPED_TRACE(c.name);
        Array a;
        gRefusedSize = c.refusedSize;
        c.run(a);
        EXPECT_EQ(gRefusedSize, 0u);
        EXPECT_EQ(a.getNumOfItems(), 0);
        EXPECT_EQ(recorded(a), L"5000: Out of memory.\n" + c.location + L"\n");
    }
}

TEST(zkPrimitiveOutOfMemory, AppendingAndCopyingTextsRecordTheirLocation)
{
    static std::wstring const raw[] = {L"a", L"b", L"c"};
    static zkStringArray const source(3, raw);
    AppendCase<zkStringArray> const cases[] = {
        {"one text", sizeof(std::wstring), [](zkStringArray& a) { a.addString(L"x"); },
         L"zkStringArray/addString/1"},
        {"a C array", 3 * sizeof(std::wstring), [](zkStringArray& a) { a.addStrings(3, raw); },
         L"zkStringArray/addStrings/1"},
        {"a copy", 3 * sizeof(std::wstring), [](zkStringArray& a) { a.set(&source); },
         L"zkStringArray/set/1"},
    };
    expectAppendFailures(cases);
    gRefusedSize = sizeof(std::wstring) * 3;
    EXPECT_THROW(zkStringArray copy(&source), std::bad_alloc);
    gRefusedSize = 0;
}

TEST(zkPrimitiveOutOfMemory, AppendingAndCopyingRecordTheirLocation)
{
    static double const raw[] = {1, 2, 3};
    static zkDoubleArray const source(3, raw);
    AppendCase<zkDoubleArray> const cases[] = {
        {"one value", sizeof(double), [](zkDoubleArray& a) { a.addValue(4); },
         L"zkDoubleArray/addValue/1"},
        {"a C array", 3 * sizeof(double), [](zkDoubleArray& a) { a.addValues(3, raw); },
         L"zkDoubleArray/addValues/1"},
        {"a copy", 3 * sizeof(double), [](zkDoubleArray& a) { a.set(&source); },
         L"zkDoubleArray/set/1"},
    };
    expectAppendFailures(cases);
}


// A failed append leaves no half point, and each form names its own location.
TEST(zkPrimitiveOutOfMemory, PointsRecordTheirLocation)
{
    static std::vector<float> const xs{1, 2, 3};
    static Points const source(xs, xs);
    AppendCase<Points> const cases[] = {
        {"one point", sizeof(float), [](Points& p) { p.addPoint(1, 2); },
         L"zkPointArray2D_OLD/addPoint/1"},
        {"two vectors", 3 * sizeof(float), [](Points& p) { p.set(xs, xs); },
         L"zkPointArray2D_OLD/set/1"},
        {"another array", 3 * sizeof(float), [](Points& p) { p.set(&source); },
         L"zkPointArray2D_OLD/set/1"},
    };
    expectAppendFailures(cases);
}

} // namespace

// A value's error record is made when it is first needed; when it cannot be made then, the
// value is left without one and reads as in error, as a value whose record could not be made
// with it did.
TEST(zkPrimitiveOutOfMemory, RecordThatCannotBeMadeOnFirstUseLeavesTheValueWithoutOne)
{
    struct RecordCase {
        char const* name;
        std::function<void(zkDouble&)> use;
    };
    RecordCase const cases[] = {
        {"an error recorded", [](zkDouble& d) { d.setError(zkError::kValueError, L"here"); }},
        {"the record handed out", [](zkDouble& d) { EXPECT_EQ(d.getError(), nullptr); }},
    };
    for (RecordCase const& c : cases) {
        SCOPED_TRACE(c.name);
        zkDouble d(2.5);
        zkDouble const blankCopy(d);
        EXPECT_FALSE(blankCopy.isError());
        gRefusedSize = sizeof(zkError);
        c.use(d);
        EXPECT_EQ(gRefusedSize, 0u) << "no record was asked for";
        gRefusedSize = 0;
        EXPECT_TRUE(d.isError());
        EXPECT_EQ(d.getError(), nullptr);
        d.createError();
        EXPECT_FALSE(d.isError()) << "a fresh record is blank";
        ASSERT_NE(d.getError(), nullptr);
    }

    zkDouble failed(1.0);
    failed.setError(zkError::kValueError);
    gRefusedSize = sizeof(zkError);
    zkDouble const copy(failed);
    EXPECT_EQ(gRefusedSize, 0u) << "the copy asked for no record";
    gRefusedSize = 0;
    EXPECT_TRUE(copy.isError()) << "an error of the source is an error of the copy";
    EXPECT_EQ(copy.getError(), nullptr);
}
