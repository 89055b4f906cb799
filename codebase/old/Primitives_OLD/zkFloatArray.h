#ifndef ZKFLOATARRAY_H
#define ZKFLOATARRAY_H

// An ordered list of single-precision values, read from list texts such as "2,5 3.75"
// (the first comma of an item is a decimal point).

#include "zkNumberArray_OLD.h"
#include "zkFloat.h"

#include <string>
#include <vector>

class zkFloatArray : public zkRealArray_OLD<zkFloatArray, float, zkFloat>
{
public:
    static constexpr wchar_t kClassName[] = L"zkFloatArray";

    zkFloatArray();
    // Fails with std::length_error for a negative capacity or count.
    explicit zkFloatArray(long capacity);
    zkFloatArray(long count, float const* values);
    explicit zkFloatArray(std::vector<float> const& values);
    // Copies values, format and error record.
    zkFloatArray(zkFloatArray const& other);
    // set(source) on an empty array; fails with std::bad_alloc when the copy recorded an error.
    explicit zkFloatArray(zkFloatArray const* source);
    zkFloatArray& operator=(zkFloatArray const& other) = delete;
    ~zkFloatArray() override;

    short getID() const override;

    // Appends the numbers of a list text without checking them (a bad item gives 0).
    static void toList(std::wstring const& text, std::vector<float>& values, wchar_t separator);

private:
    friend class zkNumberArray_OLD<zkFloatArray, float, double, zkFloat>;
    static constexpr wchar_t kDumpLabel[] = L"vector<float> values";
    // The source unit that names the dump.
    static char const* const kUnitName;
    static constexpr bool kDecimalComma = true;
};

#endif
