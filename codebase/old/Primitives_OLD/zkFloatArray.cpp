/*
 * Gives the float array its class id and its constructors, each of which hands its arguments to
 * zkRealArray_OLD; toList is a static way to the inherited listValues that appends to the caller's
 * own vector and needs no array object.
 */
#include "zkFloatArray.h"

char const* const zkFloatArray::kUnitName = __FILE__;

zkFloatArray::zkFloatArray() = default;

zkFloatArray::zkFloatArray(long capacity) : zkRealArray_OLD(capacity)
{
}

zkFloatArray::zkFloatArray(long count, float const* values) : zkRealArray_OLD(count, values)
{
}

zkFloatArray::zkFloatArray(std::vector<float> const& values) : zkRealArray_OLD(values)
{
}

zkFloatArray::zkFloatArray(zkFloatArray const& other) = default;

zkFloatArray::zkFloatArray(zkFloatArray const* source) : zkRealArray_OLD(source)
{
}

zkFloatArray::~zkFloatArray() = default;

short zkFloatArray::getID() const
{
    return zkPrimitive::kFloatArray;
}

void zkFloatArray::toList(std::wstring const& text, std::vector<float>& values, wchar_t separator)
{
    listValues(text, values, separator);
}
