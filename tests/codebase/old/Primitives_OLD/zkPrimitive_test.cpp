/*
 * Checks how a value keeps its error record and its format, with zkDouble as the concrete class. A
 * format handed in is copied according to its kind and its real class, and a null format resets
 * the whole value. Copies of a value take over the error state and get a format of their own. A
 * value may also lack a record; it then reads as in error until setting an error creates one.
 */
#include "zkDouble.h"
#include "zkError.h"
#include "zkFormat.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatNumber_OLD.h"
#include "zkPrimitive.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A format of neither known class; it reports the kind it is given.
class OtherFormat : public zkFormat
{
public:
    // Passing kNumber makes an object that claims a kind without being of that class, which shows
    // whether the value trusts the ID alone.
    explicit OtherFormat(short kind = zkFormat::kUnknown) : mKind(kind) {}
    short getID() const override { return mKind; }
    std::wstring toString(double) override { return L"other"; }
    std::wstring toString(double, std::wstring const&) override { return L"other"; }

private:
    short mKind;
};

TEST(zkPrimitive, NewValueHasRecordWithoutErrorAndNoFormat)
{
    zkDouble d;
    EXPECT_FALSE(d.isError());
    ASSERT_NE(d.getError(), nullptr);
    EXPECT_FALSE(d.hasFormat());
    EXPECT_EQ(d.getFormat(), nullptr);
}

TEST(zkPrimitive, SetFormatCopiesByKind)
{
    zkFormatNumber_OLD number;
    zkDouble d(2.5);
    d.setFormat(&number);
    ASSERT_TRUE(d.hasFormat());
    EXPECT_NE(d.getFormat(), &number) << "the value owns a copy";
    EXPECT_EQ(d.getFormat()->getID(), zkFormat::kNumber);

    zkFormatDateTime_OLD dateTime;
    d.setFormat(&dateTime);
    ASSERT_TRUE(d.hasFormat());
    EXPECT_EQ(d.getFormat()->getID(), zkFormat::kDateTime);

    OtherFormat other;
    // The address is compared because a format that was deleted and copied anew could still report
    // the same kind.
    zkFormat const* held = d.getFormat();
    d.setFormat(&other);
    EXPECT_EQ(d.getFormat(), held) << "a format of another kind changes nothing";
    OtherFormat impostor(zkFormat::kNumber);
    d.setFormat(&impostor);
    EXPECT_EQ(d.getFormat(), held) << "only a real number format is copied as one";
    EXPECT_FALSE(d.isError());
}

TEST(zkPrimitive, SetFormatWithoutFormatRunsTheValuesDefaults)
{
    // Value, format and error are all set first, so that each of the three resets can be seen.
    zkDouble d(2.5);
    d.setNumberFormat(nullptr, L"f2");
    d.setError(zkError::kValueError);
    d.setFormat(nullptr);
    EXPECT_EQ(d.getValue(), 0.0);
    EXPECT_FALSE(d.hasFormat());
    EXPECT_FALSE(d.isError());
}

TEST(zkPrimitive, TakingOverItsOwnFormatKeepsIt)
{
    zkDouble d(2.5);
    d.setNumberFormat(nullptr, L"<|f1|>");
    std::wstring const text = d.toString();
    // The argument is the format the value itself owns. If the old format were deleted before the
    // argument was read, the copy would be made from freed memory.
    d.setFormat(d.getFormat());
    ASSERT_TRUE(d.hasFormat());
    EXPECT_EQ(d.toString(), text);
    EXPECT_FALSE(d.isError());
}

TEST(zkPrimitive, TextThroughHeldFormat)
{
    zkDouble d(2.5);
    std::wstring const plain = d.toString();
    d.setNumberFormat(nullptr, L"<|f3|>");
    ASSERT_TRUE(d.hasFormat());
    EXPECT_NE(d.toString(), plain);
    // The characters outside the bars are copied literally, so the text must start with < and end
    // with >, whatever the digits between them are.
    EXPECT_EQ(d.toString().front(), L'<');
    EXPECT_EQ(d.toString().back(), L'>');
}

TEST(zkPrimitive, CopiesCarryErrorAndFormat)
{
    zkDouble d(1.0);
    d.setError(zkError::kValueError, L"here");
    d.setNumberFormat(nullptr, L"f1");
    zkDouble copy(d);
    EXPECT_TRUE(copy.isError());
    ASSERT_NE(copy.getError(), nullptr);
    EXPECT_EQ(copy.getError()->getErrorCode(), zkError::kValueError);
    EXPECT_TRUE(copy.hasFormat());
    // Two values sharing one format would both delete it, so the copy must have a different
    // address.
    EXPECT_NE(copy.getFormat(), d.getFormat());
}

TEST(zkPrimitive, ValueWithoutRecord)
{
    zkDouble d(1.0);
    d.deleteError();
    // After the deletion getError gives null and makes no new record, and the copy below behaves
    // the same way.
    EXPECT_EQ(d.getError(), nullptr);
    EXPECT_TRUE(d.isError());
    zkDouble copy(d);
    EXPECT_TRUE(copy.isError());
    EXPECT_EQ(copy.getError(), nullptr);

    // Resetting a missing record is harmless; setting an error first creates one.
    d.resetError();
    EXPECT_TRUE(d.isError());
    // The cast makes the argument a short; a plain 3 would be an int when the overload is chosen.
    d.setError(zkError::kOutOfRange, short(3), L"loc", L"detail");
    ASSERT_NE(d.getError(), nullptr);
    EXPECT_EQ(d.getError()->getErrorCode(), zkError::kOutOfRange);
    d.resetError();
    EXPECT_FALSE(d.isError());

    zkDouble other(2.0);
    other.deleteError();
    zkError source;
    source.set(zkError::kValueError);
    // Taking over a whole record must also create the missing one before the code can be stored.
    other.setError(&source);
    EXPECT_EQ(other.getError()->getErrorCode(), zkError::kValueError);
}

TEST(zkPrimitive, SetErrorFormsReachTheRecord)
{
    zkDouble d;
    // No reset stands between the calls, so each new code has to replace the one before.
    d.setError(zkError::kOutOfMemory);
    EXPECT_EQ(d.getError()->getErrorCode(), zkError::kOutOfMemory);
    d.setError(zkError::kValueError, L"zkDouble/x/1");
    EXPECT_EQ(d.getError()->getErrorCode(), zkError::kValueError);
    d.setError(zkError::kOutOfRange, short(2));
    EXPECT_EQ(d.getError()->getErrorCode(), zkError::kOutOfRange);
    d.setDefaults();
    EXPECT_FALSE(d.isError());
}

TEST(zkPrimitive, DumpAtLevelZeroIsHarmless)
{
    zkDouble d(1.0);
    d.setNumberFormat(nullptr, L"f1");
    d.dump(0, L"");
    EXPECT_FALSE(d.isError());
}

} // namespace
