#include "zkShortArray.h"

char const* const zkShortArray::kUnitName = __FILE__;

zkShortArray::zkShortArray() = default;

zkShortArray::zkShortArray(long capacity) : zkNumberArray_OLD(capacity)
{
}

zkShortArray::zkShortArray(long count, short const* values) : zkNumberArray_OLD(count, values)
{
}

zkShortArray::zkShortArray(std::vector<short> const& values) : zkNumberArray_OLD(values)
{
}

zkShortArray::zkShortArray(zkShortArray const& other) = default;

zkShortArray::zkShortArray(zkShortArray const* source) : zkNumberArray_OLD(source)
{
}

zkShortArray::~zkShortArray() = default;

short zkShortArray::getID() const
{
    return zkPrimitive::kShortArray;
}

void zkShortArray::toList(std::wstring const& text, std::vector<short>& values, wchar_t separator)
{
    listValues(text, values, separator);
}
