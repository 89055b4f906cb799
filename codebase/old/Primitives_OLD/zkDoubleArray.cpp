/*
 * Gives the double array its class id and its constructors, each of which hands its capacity,
 * buffer, vector or source array to zkRealArray_OLD; toList is a static way to the inherited
 * listValues that appends to the caller's own vector.
 */
#include "zkDoubleArray.h"

char const* const zkDoubleArray::kUnitName = __FILE__;

zkDoubleArray::zkDoubleArray() = default;

zkDoubleArray::zkDoubleArray(long capacity) : zkRealArray_OLD(capacity)
{
}

zkDoubleArray::zkDoubleArray(long count, double const* values) : zkRealArray_OLD(count, values)
{
}

zkDoubleArray::zkDoubleArray(std::vector<double> const& values) : zkRealArray_OLD(values)
{
}

zkDoubleArray::zkDoubleArray(zkDoubleArray const& other) = default;

zkDoubleArray::zkDoubleArray(zkDoubleArray const* source) : zkRealArray_OLD(source)
{
}

zkDoubleArray::~zkDoubleArray() = default;

short zkDoubleArray::getID() const
{
    return zkPrimitive::kDoubleArray;
}

void zkDoubleArray::toList(std::wstring const& text, std::vector<double>& values, wchar_t separator)
{
    listValues(text, values, separator);
}
