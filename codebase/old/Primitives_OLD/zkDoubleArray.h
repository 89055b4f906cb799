#ifndef ZKDOUBLEARRAY_H
#define ZKDOUBLEARRAY_H

// An ordered list of double-precision values, read from list texts such as "2,5 1e-3"
// (the first comma of an item is a decimal point).

#include "zkNumberArray_OLD.h"
#include "zkDouble.h"

#include <string>
#include <vector>

class zkDoubleArray : public zkRealArray_OLD<zkDoubleArray, double, zkDouble>
{
public:
    static constexpr wchar_t kClassName[] = L"zkDoubleArray";

    zkDoubleArray();
    // Fails with std::length_error for a negative capacity or count.
    explicit zkDoubleArray(long capacity);
    zkDoubleArray(long count, double const* values);
    explicit zkDoubleArray(std::vector<double> const& values);
    // Copies values, format and error record.
    zkDoubleArray(zkDoubleArray const& other);
    // set(source) on an empty array; fails with std::bad_alloc when the copy recorded an error.
    explicit zkDoubleArray(zkDoubleArray const* source);
    zkDoubleArray& operator=(zkDoubleArray const& other) = delete;
    ~zkDoubleArray() override;

    short getID() const override;

    // Appends the numbers of a list text without checking them (a bad item gives 0).
    static void toList(std::wstring const& text, std::vector<double>& values, wchar_t separator);

private:
    friend class zkNumberArray_OLD<zkDoubleArray, double, double, zkDouble>;
    static constexpr wchar_t kDumpLabel[] = L"vector<double> values";
    // The source unit that names the dump.
    static char const* const kUnitName;
    static constexpr bool kDecimalComma = true;
};

#endif
