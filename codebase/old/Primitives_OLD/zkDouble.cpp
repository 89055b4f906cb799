/*
 * Holds one double value and reads it from text. Assigning a text repairs the decimal comma in a
 * copy and hands that copy to the base class's storeText. The syntax check walks the text once
 * with a small state record and accepts or refuses it as a whole, while toValue converts without
 * judging the syntax. Member functions such as isInteger and verifyRange forward to static
 * overloads that work on a plain number, so the rules apply without an object too.
 */
#include "zkDouble.h"

#include "zkCharacter.h"
#include "zkMath.h"
#include "zkString_OLD.h"

#include <cstddef>
#include <cstdint>

// Defined here because __FILE__ names the file it is written in; in the header it would give the
// header's path.
char const* const zkDouble::kUnitName = __FILE__;

zkDouble::zkDouble() = default;

zkDouble::zkDouble(double value) : zkScalarValue_OLD(value)
{
}

zkDouble::zkDouble(zkDouble const* other) : zkScalarValue_OLD(other)
{
}

zkDouble::zkDouble(zkDouble const& other) = default;

zkDouble::~zkDouble() = default;

short zkDouble::getID() const
{
    return zkPrimitive::kDouble;
}

bool zkDouble::isInteger() const
{
    return isInteger(mValue);
}

double zkDouble::getValue() const
{
    return mValue;
}

void zkDouble::set(zkDouble const* other)
{
    copyValue(other);
}

void zkDouble::setValue(double value)
{
    mValue = value;
}

// The caller's text stays as it is: "2,5" becomes "2.5" in the copy, since verifySyntax knows the
// point alone as decimal mark.
short zkDouble::setValue(std::wstring const& text)
{
    std::wstring repaired = text;
    zkString_OLD::commaToPoint(repaired);
    return storeText(repaired);
}

short zkDouble::verifyRange(double min, double max) const
{
    return verifyRange(mValue, min, max);
}

namespace {

bool isSign(wchar_t c)
{
    return c == L'+' || c == L'-';
}

bool isExponentLetter(wchar_t c)
{
    return c == L'e' || c == L'E';
}

// What has been seen so far of a number text.
struct zkNumberScan
{
    bool mantissaDigit = false;
    bool sign = false;
    bool point = false;
    bool exponent = false;
    bool exponentDigit = false;
    bool exponentSign = false;

    bool first(wchar_t c)
    {
        if (zkCharacter::isDigit(c))
            mantissaDigit = true;
        else if (isSign(c))
            sign = true;
        else if (c == L'.')
            point = true;
        else
            return false;
        return true;
    }

    // A flag that is set stays set, so each test asks what came earlier. "1.5e-3" sets
    // mantissaDigit, point, exponent, exponentSign and exponentDigit in turn; "1.5.2" fails at its
    // second point.
    bool next(wchar_t c)
    {
        if (zkCharacter::isDigit(c)) {
            (exponent ? exponentDigit : mantissaDigit) = true;
        } else if (isSign(c)) {
            if (exponent) {
                if (exponentDigit || exponentSign)
                    return false;
                exponentSign = true;
            } else {
                if (mantissaDigit || sign || point)
                    return false;
                sign = true;
            }
        } else if (c == L'.') {
            if (exponent || point)
                return false;
            point = true;
        } else if (isExponentLetter(c)) {
            if (exponent || !mantissaDigit)
                return false;
            exponent = true;
        } else {
            return false;
        }
        return true;
    }

    // The text must not end early: "1e" and "1e-" lack the exponent's digit, "-" and "." lack any
    // digit. "5." and ".5" both pass.
    bool complete() const
    {
        return exponent ? exponentDigit : mantissaDigit;
    }
};

} // namespace

short zkDouble::verifySyntax(std::wstring const& text)
{
    if (text.empty())
        return zkError::kValueError;
    zkNumberScan scan;
    if (!scan.first(text[0]))
        return zkError::kValueError;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!scan.next(text[i]))
            return zkError::kValueError;
    }
    return scan.complete() ? zkError::kNoError : zkError::kValueError;
}

// Checks the alphabet but not the order: "1-2" passes here and fails in verifySyntax.
bool zkDouble::verifyCharacters(std::wstring const& text)
{
    return text.find_first_not_of(L"0123456789-.+eE") == std::wstring::npos;
}

double zkDouble::toValue(std::wstring const& text)
{
    // A whole number of up to 15 digits, signed or not (most of a chart's data), is held
    // exactly: the value any correct reading gives, -0 for "-0" too.
    std::size_t const size = text.size();
    std::size_t i = size > 0 && (text[0] == L'-' || text[0] == L'+') ? 1 : 0;
    // Fifteen digits reach at most 999999999999999, which is below 2^53. For "-12", i is 1 and
    // whole becomes 12, giving -12; "12.5" stops at k = 2 and goes to the general reader below.
    if (size > i && size - i <= 15) {
        std::uint64_t whole = 0;
        std::size_t k = i;
        for (; k < size && text[k] >= L'0' && text[k] <= L'9'; ++k)
            whole = whole * 10 + static_cast<std::uint64_t>(text[k] - L'0');
        if (k == size) {
            double const magnitude = static_cast<double>(whole);
            return text[0] == L'-' ? -magnitude : magnitude;
        }
    }
    double value = 0;
    zkNumberText_OLD::read(text, value);
    return value;
}

short zkDouble::verifyRange(double value, double min, double max)
{
    return zkNumberText_OLD::verifyRange<double>(value, min, max);
}

bool zkDouble::isInteger(double value)
{
    return zkGRAPH::zkMath::isInteger(static_cast<double>(value));
}
