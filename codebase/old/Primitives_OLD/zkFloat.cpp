/*
 * Holds one float value and reads it from text, repairing a decimal comma in a copy before the
 * base class's storeText gets it. The static functions carry the rules for syntax, conversion and
 * range, and the members apply them to the stored value.
 */
#include "zkFloat.h"

#include "zkCharacter.h"
#include "zkMath.h"
#include "zkString_OLD.h"

#include <cstddef>

char const* const zkFloat::kUnitName = __FILE__;

zkFloat::zkFloat() = default;

zkFloat::zkFloat(float value) : zkScalarValue_OLD(value)
{
}

zkFloat::zkFloat(zkFloat const* other) : zkScalarValue_OLD(other)
{
}

zkFloat::zkFloat(zkFloat const& other) = default;

zkFloat::~zkFloat() = default;

short zkFloat::getID() const
{
    return zkPrimitive::kFloat;
}

bool zkFloat::isInteger() const
{
    return isInteger(mValue);
}

float zkFloat::getValue() const
{
    return mValue;
}

void zkFloat::set(zkFloat const* other)
{
    copyValue(other);
}

void zkFloat::setValue(float value)
{
    mValue = value;
}

short zkFloat::setValue(std::wstring const& text)
{
    std::wstring repaired = text;
    zkString_OLD::commaToPoint(repaired);
    return storeText(repaired);
}

short zkFloat::verifyRange(double min, double max) const
{
    return verifyRange(mValue, min, max);
}

// One leading sign is skipped, then digits and at most one point may follow. "-.5" passes; "1e5",
// "1.2.3" and a sign after the first place fail. An empty text or a lone "-" fails because no
// digit was seen.
short zkFloat::verifySyntax(std::wstring const& text)
{
    std::size_t i = 0;
    if (!text.empty() && (text[0] == L'+' || text[0] == L'-'))
        i = 1;
    bool hasDigit = false;
    bool hasPoint = false;
    for (; i < text.size(); ++i) {
        wchar_t const c = text[i];
        if (zkCharacter::isDigit(c))
            hasDigit = true;
        else if (c == L'.' && !hasPoint)
            hasPoint = true;
        else
            return zkError::kValueError;
    }
    return hasDigit ? zkError::kNoError : zkError::kValueError;
}

float zkFloat::toValue(std::wstring const& text)
{
    float value = 0;
    zkNumberText_OLD::read(text, value);
    return value;
}

short zkFloat::verifyRange(float value, double min, double max)
{
    return zkNumberText_OLD::verifyRange<double>(value, min, max);
}

// Widening a float to double is exact, so the shared double test gives the float's own answer.
bool zkFloat::isInteger(float value)
{
    return zkGRAPH::zkMath::isInteger(static_cast<double>(value));
}
