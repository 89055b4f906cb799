/*
 * Supplies the id, syntax check and range check for a short value, while storage, conversion and
 * parsing come from the shared scalar template.
 */
#include "zkShort.h"

#include "zkCharacter.h"

#include <cstddef>

char const* const zkShort::kUnitName = __FILE__;

zkShort::zkShort() = default;

zkShort::zkShort(short value) : zkScalarValue_OLD(value)
{
}

zkShort::zkShort(zkShort const* other) : zkScalarValue_OLD(other)
{
}

zkShort::zkShort(zkShort const& other) = default;

zkShort::~zkShort() = default;

short zkShort::getID() const
{
    return zkPrimitive::kShort;
}

short zkShort::getValue() const
{
    return mValue;
}

void zkShort::set(zkShort const* other)
{
    copyValue(other);
}

void zkShort::setValue(short value)
{
    mValue = value;
}

// On failure the old value stays: "40000" passes the syntax check but returns kOutOfRange.
short zkShort::setValue(std::wstring const& text)
{
    return storeText(text);
}

short zkShort::verifyRange(long min, long max) const
{
    return verifyRange(mValue, min, max);
}

// Accepts one optional sign followed by digits only; an empty text, a lone "+" and " 5" all fail.
short zkShort::verifySyntax(std::wstring const& text)
{
    std::size_t i = 0;
    if (!text.empty() && (text[0] == L'+' || text[0] == L'-'))
        i = 1;
    if (i == text.size())
        return zkError::kValueError;
    for (; i < text.size(); ++i) {
        if (!zkCharacter::isDigit(text[i]))
            return zkError::kValueError;
    }
    return zkError::kNoError;
}

// Skips the syntax check: "12ab" gives 12, "abc" 0 and "70000" the limit 32767.
short zkShort::toValue(std::wstring const& text)
{
    short value = 0;
    zkNumberText_OLD::read(text, value);
    return value;
}

// Compares as long, so bounds beyond the short range keep their value.
short zkShort::verifyRange(short value, long min, long max)
{
    return zkNumberText_OLD::verifyRange<long>(value, min, max);
}
