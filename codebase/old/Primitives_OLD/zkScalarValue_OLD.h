#ifndef ZKSCALARVALUE_OLD_H
#define ZKSCALARVALUE_OLD_H

// Private to the old value classes: the number-text reading and writing they share, and the
// one template behind zkShort, zkLong, zkFloat and zkDouble. The script reads its numbers
// through zkNumberText_OLD too, so both read a text alike; no other callers.

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFormat.h"
#include "zkLogFile.h"
#include "zkPrimitive.h"
#include "zkString_v3.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

// Texts are read and written by wide streams in the classic locale, so the process locale
// never changes a decimal point.
struct zkNumberText_OLD
{
    static constexpr short kRead = 0;
    static constexpr short kNoNumber = 1;
    static constexpr short kOverflow = 2;

    // The number at the start of the text. No number gives 0; a number beyond the type gives
    // its nearest limit. Integers are 16 (short) or 32 bits (long) wide whatever the platform.
    template <class T>
    static short read(std::wstring const& text, T& value)
    {
        if constexpr (std::is_integral_v<T>) {
            long long wide = 0;
            bool const failed = !readPlain(text, wide) && readFails(text, wide);
            using Limits = std::numeric_limits<
                std::conditional_t<sizeof(T) == sizeof(short), int16_t, int32_t>>;
            if (failed && wide == 0) {
                value = 0;
                return kNoNumber;
            }
            if (failed || wide > Limits::max() || wide < Limits::min()) {
                value = static_cast<T>(wide < 0 ? Limits::min() : Limits::max());
                return kOverflow;
            }
            value = static_cast<T>(wide);
            return kRead;
        } else {
            T real = 0;
            if (!readPlain(text, real) && readFails(text, real)) {
                // The stream gives 0 when nothing was read, the type's limit on overflow.
                value = real;
                return real == 0 ? kNoNumber : kOverflow;
            }
            value = real;
            return kRead;
        }
    }

    // Nearly every text is a plain decimal ("12", "-3.25", "+7"), read here without a stream
    // (a stream and its locale cost more than the rest of reading a chart's data). Both ways
    // round correctly, so the value is the stream's, and the stream stops where this does: at
    // the first character that cannot continue the number. Anything else (leading spaces,
    // an exponent, a point without digits on both sides, a value the stream would refuse)
    // gives false and is left to the stream.
    template <class T>
    static bool readPlain(std::wstring const& text, T& value)
    {
        char chars[64];
        std::size_t n = 0;
        std::size_t i = 0;
        auto isDigit = [&text](std::size_t k) {
            return k < text.size() && text[k] >= L'0' && text[k] <= L'9';
        };
        auto copyDigits = [&]() {
            std::size_t const start = i;
            for (; isDigit(i) && n < sizeof chars; ++i)
                chars[n++] = static_cast<char>(text[i]);
            return i > start;
        };
        if (!text.empty() && (text[0] == L'-' || text[0] == L'+')) {
            if (text[0] == L'-')
                chars[n++] = '-';
            ++i;
        }
        if (!copyDigits())
            return false;
        if constexpr (std::is_floating_point_v<T>) {
            if (i < text.size() && text[i] == L'.' && n < sizeof chars) {
                chars[n++] = '.';
                ++i;
                if (!copyDigits())
                    return false;
            }
            if (i < text.size() &&
                (text[i] == L'.' || text[i] == L'e' || text[i] == L'E'))
                return false;
        }
        if (isDigit(i))
            return false;
        T read = 0;
        auto const result = std::from_chars(chars, chars + n, read);
        if (result.ec != std::errc() || result.ptr != chars + n)
            return false;
        value = read;
        return true;
    }

    // True when the classic-locale stream fails; value is then what the stream leaves.
    template <class T>
    static bool readFails(std::wstring const& text, T& value)
    {
        std::wistringstream stream(text);
        stream.imbue(std::locale::classic());
        stream >> value;
        return stream.fail();
    }

    // Default notation: decimal integers; reals in general notation with 6 digits.
    template <class T>
    static std::wstring write(T value)
    {
        std::wostringstream stream;
        stream.imbue(std::locale::classic());
        if constexpr (std::is_same_v<T, float>)
            stream << static_cast<double>(value);
        else
            stream << value;
        return stream.str();
    }

    // Truncation toward zero into 32 bits; NaN gives 0 and values beyond saturate.
    static int32_t toInt32(double value)
    {
        if (std::isnan(value))
            return 0;
        if (value >= 2147483647.0)
            return std::numeric_limits<int32_t>::max();
        if (value <= -2147483648.0)
            return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }

    // The low 16 bits of a 32-bit integer read as a signed short.
    static short lowShort(int64_t value)
    {
        return static_cast<short>(static_cast<int16_t>(static_cast<uint16_t>(
            static_cast<uint64_t>(value) & 0xFFFFu)));
    }

    template <class T>
    static short toShort(T value)
    {
        if constexpr (std::is_integral_v<T>)
            return lowShort(static_cast<int32_t>(value));
        else
            return lowShort(toInt32(static_cast<double>(value)));
    }

    template <class T>
    static long toLong(T value)
    {
        if constexpr (std::is_integral_v<T>)
            return static_cast<long>(value);
        else
            return static_cast<long>(toInt32(static_cast<double>(value)));
    }

    // Both bounds belong to the range; a NaN lies outside every range.
    template <class B>
    static short verifyRange(B value, B min, B max)
    {
        if constexpr (std::is_floating_point_v<B>) {
            if (std::isnan(value))
                return zkError::kOutOfRange;
        }
        return (min > value || value > max) ? zkError::kOutOfRange : zkError::kNoError;
    }
};

// One value of type T. Derived gives getID(), its own virtual operations, its syntax check
// and the private constants kDumpLabel and kUnitName (it befriends this template).
template <class Derived, class T>
class zkScalarValue_OLD : public zkPrimitive
{
public:
    long getNumOfItems() const override { return 1; }

    std::wstring toString() const override
    {
        if (zkFormat* format = getWritableFormat())
            return format->toString(static_cast<double>(mValue));
        return zkNumberText_OLD::write(mValue);
    }

    short toShort() const override { return zkNumberText_OLD::toShort(mValue); }
    long toLong() const override { return zkNumberText_OLD::toLong(mValue); }
    float toFloat() const override { return static_cast<float>(mValue); }
    double toDouble() const override { return static_cast<double>(mValue); }

    std::wstring toStringNth(long n) const override
    {
        return n == 0 ? toString() : std::wstring();
    }
    short toShortNth(long n) const override { return n == 0 ? toShort() : short(0); }
    long toLongNth(long n) const override { return n == 0 ? toLong() : 0L; }
    float toFloatNth(long n) const override { return n == 0 ? toFloat() : 0.0F; }
    double toDoubleNth(long n) const override { return n == 0 ? toDouble() : 0.0; }

    void setDefaults() override
    {
        zkPrimitive::setDefaults();
        mValue = 0;
    }

    void dump(short level, std::wstring const& parentPath) const override
    {
        zkDumpFrame frame(level, parentPath, Derived::kUnitName);
        if (!frame.isActive())
            return;
        zkLogFile::write(zkGRAPH::zkString_v3(Derived::kDumpLabel), mValue);
        zkPrimitive::dump(level, frame.getPath());
    }

protected:
    zkScalarValue_OLD() : mValue(0)
    {
        zkPrimitive::setDefaults();
    }
    explicit zkScalarValue_OLD(T value) : mValue(value) {}
    explicit zkScalarValue_OLD(Derived const* other) : mValue(0)
    {
        if (other != nullptr)
            mValue = other->mValue;
        else
            setDefaults();
    }
    zkScalarValue_OLD(zkScalarValue_OLD const& other)
        : zkPrimitive(other), mValue(other.mValue)
    {
    }

    void copyValue(Derived const* other)
    {
        if (other != nullptr)
            mValue = other->mValue;
        else
            setDefaults();
    }

    // Checks the text with the class's syntax and stores its value. A number beyond the type
    // is reported rather than stored saturated, so a range check cannot pass it.
    short storeText(std::wstring const& text)
    {
        short const syntax = Derived::verifySyntax(text);
        if (syntax != zkError::kNoError)
            return syntax;
        T value = 0;
        if (zkNumberText_OLD::read(text, value) != zkNumberText_OLD::kRead)
            return zkError::kOutOfRange;
        mValue = value;
        return zkError::kNoError;
    }

    T mValue;
};

#endif
