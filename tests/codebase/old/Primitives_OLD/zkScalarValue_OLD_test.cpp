/*
 * Checks the short, long, float and double values side by side: reading texts, converting between
 * number types, default texts, item access, range checks and copying. The helpers make and
 * setValue choose the class from a Type, so that one table serves all four; both must get the same
 * Type for an object. setValue reads strictly and reports a code, while toValue makes a number
 * from whatever it gets. The last test compares zkNumberText_OLD::read with a classic-locale
 * stream, which serves as the reference for code and value.
 */
#include "zkDouble.h"
#include "zkError.h"
#include "zkFloat.h"
#include "zkLong.h"
#include "zkScalarValue_OLD.h"
#include "zkShort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <typeinfo>
#include <limits>
#include <locale>
#include <memory>
#include <sstream>
#include <string>

namespace {

enum class Type { Short, Long, Float, Double };

// The default branch stands for Double here and in the two helpers below, so each path returns
// something.
char const* name(Type t)
{
    switch (t) {
    case Type::Short: return "short";
    case Type::Long: return "long";
    case Type::Float: return "float";
    default: return "double";
    }
}

// The start value comes as a double and is cast to the class's own type, so it should be a number
// that all four can hold, such as 5.
std::unique_ptr<zkPrimitive> make(Type t, double start)
{
    switch (t) {
    case Type::Short: return std::make_unique<zkShort>(static_cast<short>(start));
    case Type::Long: return std::make_unique<zkLong>(static_cast<long>(start));
    case Type::Float: return std::make_unique<zkFloat>(static_cast<float>(start));
    default: return std::make_unique<zkDouble>(start);
    }
}

// The downcasts are unchecked: t must be the type the object was made with, or the behavior is
// undefined.
short setValue(zkPrimitive& value, Type t, std::wstring const& text)
{
    switch (t) {
    case Type::Short: return static_cast<zkShort&>(value).setValue(text);
    case Type::Long: return static_cast<zkLong&>(value).setValue(text);
    case Type::Float: return static_cast<zkFloat&>(value).setValue(text);
    default: return static_cast<zkDouble&>(value).setValue(text);
    }
}

struct TextCase
{
    std::wstring text;
    Type type;
    short expectedCode;
    double expectedValue; // ignored unless the code is kNoError
};

constexpr short kNoError = zkError::kNoError;
// kSyntax means that the text does not have the form of a number for this type; kOutOfRange means
// that the form is right but the number does not fit.
constexpr short kSyntax = zkError::kValueError;
constexpr short kOutOfRange = zkError::kOutOfRange;

TEST(zkScalarValue_OLD, SetValueFromTextTable)
{
    // The rules differ by type. A comma serves as decimal sign for float and double, but only
    // once, and an exponent is accepted for double alone. Blanks before or after the number are
    // refused everywhere. A number too small for a double, such as 1e-400, is read as 0 and is no
    // error.
    TextCase const cases[] = {
        {L"12", Type::Short, kNoError, 12},     {L"-12", Type::Long, kNoError, -12},
        {L"+7", Type::Float, kNoError, 7},      {L"+7", Type::Double, kNoError, 7},
        {L"", Type::Short, kSyntax, 0},    {L"", Type::Double, kSyntax, 0},
        {L"+", Type::Long, kSyntax, 0},    {L"--1", Type::Float, kSyntax, 0},
        {L" 12", Type::Double, kSyntax, 0}, {L"12 ", Type::Short, kSyntax, 0},
        {L"NULL", Type::Double, kSyntax, 0}, {L"1.0", Type::Short, kSyntax, 0},
        {L"1.0", Type::Long, kSyntax, 0},  {L"1,5", Type::Short, kSyntax, 0},
        {L"1,5", Type::Float, kNoError, 1.5},   {L"1,5", Type::Double, kNoError, 1.5},
        {L"1,5,5", Type::Double, kSyntax, 0}, {L"1e5", Type::Float, kSyntax, 0},
        {L"1e5", Type::Double, kNoError, 1e5},  {L"1e5", Type::Long, kSyntax, 0},
        // Limits of the 16-bit short: the syntax passes, the value does not fit.
        {L"32767", Type::Short, kNoError, 32767}, {L"-32768", Type::Short, kNoError, -32768},
        {L"32768", Type::Short, kOutOfRange, 0}, {L"-32769", Type::Short, kOutOfRange, 0},
        {L"40000", Type::Short, kOutOfRange, 0}, {L"99999999999999999999", Type::Short,
                                                  kOutOfRange, 0},
        // Limits of the 32-bit long, whatever the platform's long.
        {L"2147483647", Type::Long, kNoError, 2147483647.0},
        {L"-2147483648", Type::Long, kNoError, -2147483648.0},
        {L"2147483648", Type::Long, kOutOfRange, 0}, {L"-2147483649", Type::Long, kOutOfRange, 0},
        {L"99999999999999999999", Type::Long, kOutOfRange, 0},
        // Limits of float and double.
        {L"340282000000000000000000000000000000000", Type::Float, kNoError, 3.40282e38},
        {L"1000000000000000000000000000000000000000", Type::Float, kOutOfRange, 0},
        {L"-1000000000000000000000000000000000000000", Type::Float, kOutOfRange, 0},
        {L"1000000000000000000000000000000000000000", Type::Double, kNoError, 1e39},
        {L"1e308", Type::Double, kNoError, 1e308},
        {L"1e309", Type::Double, kOutOfRange, 0},     {L"-1e999", Type::Double, kOutOfRange, 0},
        {L"1e-400", Type::Double, kNoError, 0.0},
    };
    for (auto const& c : cases) {
        // Starting at 5 makes a refused text visible: the value must still be 5 afterwards,
        // whereas a reset to 0 would show.
        auto value = make(c.type, 5);
        short const code = setValue(*value, c.type, c.text);
        std::string const label =
            std::string(name(c.type)) + " '" + std::string(c.text.begin(), c.text.end()) + "'";
        EXPECT_EQ(code, c.expectedCode) << label;
        // The tolerance is relative because a float holds 3.40282e38 only approximately. For an
        // expected 0 it is 0, so the comparison is exact there.
        if (c.expectedCode == kNoError)
            EXPECT_NEAR(value->toDouble(), c.expectedValue, std::abs(c.expectedValue) * 1e-6)
                << label;
        else
            EXPECT_EQ(value->toDouble(), 5.0) << label << " changed the value";
        // A refused text is reported through the returned code alone and leaves the value's own
        // error record blank.
        EXPECT_FALSE(value->isError()) << label << " touched the error record";
    }
}

TEST(zkScalarValue_OLD, ToValueGivesZeroForNoNumberAndTheLimitBeyond)
{
    EXPECT_EQ(zkShort::toValue(L"abc"), 0);
    EXPECT_EQ(zkLong::toValue(L""), 0);
    EXPECT_EQ(zkFloat::toValue(L"x1"), 0.0F);
    EXPECT_EQ(zkDouble::toValue(L"-"), 0.0);
    // Unlike setValue, toValue skips leading blanks and ignores what follows the number.
    EXPECT_EQ(zkShort::toValue(L"12abc"), 12);
    EXPECT_EQ(zkShort::toValue(L"  -3"), -3);
    // Too large a number becomes the nearest limit of the type: 32767 for a short, the 32-bit
    // limit for a long on every platform, and the largest finite double instead of infinity.
    EXPECT_EQ(zkShort::toValue(L"40000"), 32767);
    EXPECT_EQ(zkShort::toValue(L"-40000"), -32768);
    EXPECT_EQ(zkLong::toValue(L"3000000000"), 2147483647L);
    EXPECT_EQ(zkDouble::toValue(L"1e999"), std::numeric_limits<double>::max());
    EXPECT_DOUBLE_EQ(zkDouble::toValue(L"1.5E-3"), 0.0015);
    EXPECT_FLOAT_EQ(zkFloat::toValue(L"2.25"), 2.25F);
}

struct ConversionCase
{
    char const* name;
    double value;
    long expectedLong;
    // Follows from the long result, of which only the low 16 bits are kept as a signed number.
    short expectedShort;
};

TEST(zkScalarValue_OLD, RealToIntegerConversionsTable)
{
    double const nan = std::numeric_limits<double>::quiet_NaN();
    double const inf = std::numeric_limits<double>::infinity();
    // Fractions are cut off towards zero. 40000 does not fit into 16 bits and becomes 40000 -
    // 65536 = -25536; 70000 becomes 70000 - 65536 = 4464. The largest 32-bit number has its low 16
    // bits all set, which reads as -1, and the smallest has them all clear, which reads as 0. The
    // smallest is written as a difference because 2147483648 does not fit a 32-bit long before the
    // minus is applied.
    ConversionCase const cases[] = {
        {"40000.7", 40000.7, 40000, -25536},
        {"-2.9", -2.9, -2, -2},
        {"70000.7", 70000.7, 70000, 4464},
        {"-70000.7", -70000.7, -70000, -4464},
        // Beyond 32 bits: saturated, then the low 16 bits.
        {"1e10", 1e10, 2147483647L, -1},
        {"-1e10", -1e10, -2147483647L - 1, 0},
        {"inf", inf, 2147483647L, -1},
        {"-inf", -inf, -2147483647L - 1, 0},
        {"nan", nan, 0, 0},
    };
    for (auto const& c : cases) {
        zkDouble d(c.value);
        EXPECT_EQ(d.toLong(), c.expectedLong) << c.name;
        EXPECT_EQ(d.toShort(), c.expectedShort) << c.name;
        zkFloat f(static_cast<float>(c.value));
        // The float is checked for the rows below a million and for infinity and NaN. The rows of
        // 1e10 are left to the double; the line with 3e9F after the loop covers saturation for
        // float.
        if (std::abs(c.value) < 1e6 || !std::isfinite(c.value)) {
            EXPECT_EQ(f.toLong(), c.expectedLong) << c.name << " float";
            EXPECT_EQ(f.toShort(), c.expectedShort) << c.name << " float";
        }
    }
    EXPECT_EQ(zkFloat(3e9F).toLong(), 2147483647L);
    EXPECT_EQ(zkLong(70000).toShort(), 4464);
    EXPECT_EQ(zkLong(-70000).toShort(), -4464);
    EXPECT_EQ(zkShort(-5).toLong(), -5);
    EXPECT_FLOAT_EQ(zkDouble(0.1).toFloat(), 0.1F);
}

TEST(zkScalarValue_OLD, DefaultTexts)
{
    EXPECT_EQ(zkDouble(100).toString(), L"100");
    EXPECT_EQ(zkDouble(0.1).toString(), L"0.1");
    // Six significant digits are written, so 1234567 is rounded to 1.23457e+06. The same limit
    // hides the inexact binary form of 0.1F.
    EXPECT_EQ(zkDouble(1234567).toString(), L"1.23457e+06");
    EXPECT_EQ(zkDouble(-0.000012345).toString(), L"-1.2345e-05");
    EXPECT_EQ(zkFloat(0.1F).toString(), L"0.1");
    EXPECT_EQ(zkShort(-5).toString(), L"-5");
    EXPECT_EQ(zkLong(2147483647L).toString(), L"2147483647");
}

TEST(zkScalarValue_OLD, NthItemsExistOnlyAtZero)
{
    zkDouble d(2.5);
    EXPECT_EQ(d.getNumOfItems(), 1);
    EXPECT_EQ(d.toStringNth(0), L"2.5");
    // A scalar has the single item 0. Any other index tried here, also a negative one, gives an
    // empty text or zero and no failure.
    EXPECT_EQ(d.toStringNth(1), L"");
    EXPECT_EQ(d.toShortNth(1), 0);
    EXPECT_EQ(d.toLongNth(-1), 0);
    EXPECT_EQ(d.toFloatNth(0), 2.5F);
    EXPECT_EQ(d.toDoubleNth(2), 0.0);
}

TEST(zkScalarValue_OLD, RangeChecksIncludeBothBoundsAndRejectNaN)
{
    EXPECT_EQ(zkLong::verifyRange(5L, 5L, 5L), kNoError);
    EXPECT_EQ(zkLong::verifyRange(6L, 1L, 5L), kOutOfRange);
    EXPECT_EQ(zkShort::verifyRange(short(-1), 0L, 10L), kOutOfRange);
    EXPECT_EQ(zkDouble::verifyRange(1.0, 1.0, 2.0), kNoError);
    EXPECT_EQ(zkDouble::verifyRange(2.0000001, 1.0, 2.0), kOutOfRange);
    // Every ordered comparison with NaN is false, so a check that only asks "below the minimum or
    // above the maximum" would accept it. The check has to reject whatever is not proven to be
    // inside.
    double const nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(zkDouble::verifyRange(nan, -1e300, 1e300), kOutOfRange);
    EXPECT_EQ(zkFloat::verifyRange(std::nanf(""), -1.0, 1.0), kOutOfRange);
    // The member form tests the value held by the object, the static form the one passed in.
    EXPECT_EQ(zkDouble(nan).verifyRange(-1.0, 1.0), kOutOfRange);
    EXPECT_EQ(zkShort(7).verifyRange(0L, 7L), kNoError);
}

TEST(zkScalarValue_OLD, ObjectsCopyAndReset)
{
    zkDouble source(4.5);
    zkDouble fromPointer(&source);
    EXPECT_EQ(fromPointer.getValue(), 4.5);
    // The cast picks the constructor that takes a pointer to another value; null gives the default
    // 0.
    zkDouble fromNull(static_cast<zkDouble const*>(nullptr));
    EXPECT_EQ(fromNull.getValue(), 0.0);

    zkLong target(3);
    zkLong other(9);
    target.set(&other);
    EXPECT_EQ(target.getValue(), 9);

    zkFloat f(2.5F);
    // The format is set so that the null argument can be seen to clear it along with the number.
    f.setNumberFormat(nullptr, L"f2");
    ASSERT_TRUE(f.hasFormat());
    f.set(nullptr);
    EXPECT_EQ(f.getValue(), 0.0F);
    EXPECT_FALSE(f.hasFormat());

    zkShort s(3);
    s.setError(zkError::kValueError);
    // The copy is taken while the error is set, so it must carry both the error and the 3.
    // Resetting the source comes afterwards.
    zkShort copy(s);
    EXPECT_TRUE(copy.isError());
    EXPECT_EQ(copy.getValue(), 3);
    s.setDefaults();
    EXPECT_FALSE(s.isError());
    EXPECT_EQ(s.getValue(), 0);
}

// What a classic-locale stream makes of a text: the reading's outcome must not depend on
// whether the text took the short way or went through the stream.
template <class T>
short readByStream(std::wstring const& text, T& value)
{
    std::wistringstream stream(text);
    // The stream would otherwise use the global locale, where the decimal sign and digit grouping
    // may differ.
    stream.imbue(std::locale::classic());
    if constexpr (std::is_integral_v<T>) {
        // Integers are read into a wider type first, so that a number beyond the 16 or 32 bits can
        // be told from a valid one. The limits go by these widths and not by the platform's long,
        // which may have 64 bits.
        long long wide = 0;
        stream >> wide;
        using Limits = std::numeric_limits<
            std::conditional_t<sizeof(T) == sizeof(short), int16_t, int32_t>>;
        // The stream fails in two ways: without a number it stores 0, beyond the range of long
        // long it stores that type's limit. So a failure with 0 means no number, and this must be
        // asked before the overflow test.
        if (stream.fail() && wide == 0) {
            value = 0;
            return zkNumberText_OLD::kNoNumber;
        }
        if (stream.fail() || wide > Limits::max() || wide < Limits::min()) {
            // The sign selects the limit: 32768 read as a short gives 32767 with kOverflow, and
            // -32769 gives -32768.
            value = static_cast<T>(wide < 0 ? Limits::min() : Limits::max());
            return zkNumberText_OLD::kOverflow;
        }
        value = static_cast<T>(wide);
        return zkNumberText_OLD::kRead;
    } else {
        T real = 0;
        stream >> real;
        value = real;
        // The same distinction for reals: on overflow the stream fails but stores the largest
        // finite number with its sign, which is not 0.
        if (stream.fail())
            return real == 0 ? zkNumberText_OLD::kNoNumber : zkNumberText_OLD::kOverflow;
        return zkNumberText_OLD::kRead;
    }
}

template <class T>
void expectReadLikeTheStream(std::wstring const& text)
{
    // Both start at 1, so a reader that leaves its output untouched on failure differs from the
    // reference, which stores 0.
    T expected = 1;
    T read = 1;
    short const expectedCode = readByStream(text, expected);
    short const code = zkNumberText_OLD::read(text, read);
    EXPECT_EQ(code, expectedCode) << typeid(T).name() << " \"" << std::string(text.begin(), text.end()) << "\"";
    // Reals are compared by their bytes, since == would take -0 and 0 as equal. A difference in
    // the last bit from rounding shows up as well.
    if constexpr (std::is_floating_point_v<T>)
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof(T)), 0)
            << typeid(T).name() << " \"" << std::string(text.begin(), text.end()) << "\" "
            << read << " " << expected;
    else
        EXPECT_EQ(read, expected) << typeid(T).name() << " \"" << std::string(text.begin(), text.end()) << "\"";
}

TEST(zkScalarValue_OLD, TextsAreReadAsTheClassicStreamReadsThem)
{
    // Three lengths beyond ordinary numbers: forty nines exceed the integers and float but fit a
    // double, the 1 with 69 zeros does so by far more, and the third is a tiny fraction with 61
    // decimals.
    std::wstring const long40(40, L'9');
    std::wstring const long70 = L"1" + std::wstring(69, L'0');
    std::wstring const tiny = L"0." + std::wstring(60, L'0') + L"1";
    // The list gathers the places where two readers could part: both sides of the 16, 32 and
    // 64-bit limits, 9007199254740993, which is 2^53 + 1 and has no exact double, unfinished
    // exponents such as 1e+, lone or doubled signs, leading blanks and trailing characters.
    std::wstring const texts[] = {
        L"0", L"-0", L"+0", L"7", L"+7", L"-7", L"12", L"007", L"-3.25", L"+3.25", L"0.1",
        L"0.3", L"1.5", L"2.675", L"1234567.891", L"3.4028235e38", L"123456789012345678",
        L"9007199254740993", L"0.30000000000000004", L"32767", L"32768", L"-32768", L"-32769",
        L"2147483647", L"2147483648", L"-2147483648", L"-2147483649", L"9223372036854775807",
        L"9223372036854775808", L"-9223372036854775809", long40, long70, tiny,
        L"340282356779733661637539395458142568448", L"1e3", L"1E-3", L"-2.5e+2", L"1e", L"1e+",
        L"1.", L".5", L"-.5", L"-", L"+", L"+-1", L"--1", L"", L" 12", L"\t-4.5", L"12 ", L"12abc",
        L"12.5.3", L"1,5", L"12-3", L"12+3", L"0x1A", L"inf", L"nan", L"abc", L"1.5e400",
        L"-1.5e400", L"1e-400", L"12.", L"3.1415926535897932384626433832795028841971",
    };
    // Each text goes through all four types, whether it suits them or not: 12.5.3 read as a short
    // must stop at the first point and give 12.
    for (std::wstring const& text : texts) {
        expectReadLikeTheStream<short>(text);
        expectReadLikeTheStream<long>(text);
        expectReadLikeTheStream<float>(text);
        expectReadLikeTheStream<double>(text);
    }
}

} // namespace
