/*
 * Binds the shared scalar template to long: the value lives in the base's mValue, and the methods
 * here read it, store it or pass text and range work to the base and zkNumberText_OLD.
 */
#include "zkLong.h"

#include "zkCharacter.h"
#include "zkShort.h"

#include <cstddef>

char const* const zkLong::kUnitName = __FILE__;

zkLong::zkLong() = default;

zkLong::zkLong(long value) : zkScalarValue_OLD(value)
{
}

zkLong::zkLong(zkLong const* other) : zkScalarValue_OLD(other)
{
}

zkLong::zkLong(zkLong const& other) = default;

zkLong::~zkLong() = default;

short zkLong::getID() const
{
    return zkPrimitive::kLong;
}

long zkLong::getValue() const
{
    return mValue;
}

void zkLong::set(zkLong const* other)
{
    copyValue(other);
}

void zkLong::setValue(long value)
{
    mValue = value;
}

short zkLong::setValue(std::wstring const& text)
{
    return storeText(text);
}

short zkLong::verifyRange(long min, long max) const
{
    return verifyRange(mValue, min, max);
}

short zkLong::verifySyntax(std::wstring const& text)
{
    // Both integer types share one syntax; the width is checked when the text is read.
    return zkShort::verifySyntax(text);
}

long zkLong::toValue(std::wstring const& text)
{
    // The status of read is dropped, so a result of 0 may mean "0" or no number; verifySyntax
    // tells them apart.
    long value = 0;
    zkNumberText_OLD::read(text, value);
    return value;
}

short zkLong::verifyRange(long value, long min, long max)
{
    // The member form passes mValue here, so both give the same code.
    return zkNumberText_OLD::verifyRange<long>(value, min, max);
}
