/*
 * Binds the shared number array template to long, with zkLong reading the items; storage, list
 * parsing and range checks run in the base.
 */
#include "zkLongArray.h"

char const* const zkLongArray::kUnitName = __FILE__;

zkLongArray::zkLongArray() = default;

zkLongArray::zkLongArray(long capacity) : zkNumberArray_OLD(capacity)
{
}

zkLongArray::zkLongArray(long count, long const* values) : zkNumberArray_OLD(count, values)
{
}

zkLongArray::zkLongArray(std::vector<long> const& values) : zkNumberArray_OLD(values)
{
}

zkLongArray::zkLongArray(zkLongArray const& other) = default;

zkLongArray::zkLongArray(zkLongArray const* source) : zkNumberArray_OLD(source)
{
}

zkLongArray::~zkLongArray() = default;

short zkLongArray::getID() const
{
    return zkPrimitive::kLongArray;
}

void zkLongArray::toList(std::wstring const& text, std::vector<long>& values, wchar_t separator)
{
    // Items go through zkLong::toValue, so an oversized one is stored as the nearest limit, where
    // addValues stops with kOutOfRange.
    listValues(text, values, separator);
}
