#ifndef ZKSHORTARRAY_H
#define ZKSHORTARRAY_H

// An ordered list of 16-bit values, read from list texts such as "12 56 -34".

#include "zkNumberArray_OLD.h"
#include "zkShort.h"

#include <string>
#include <vector>

class zkShortArray : public zkNumberArray_OLD<zkShortArray, short, long, zkShort>
{
public:
    static constexpr wchar_t kClassName[] = L"zkShortArray";

    zkShortArray();
    // Fails with std::length_error for a negative capacity or count.
    explicit zkShortArray(long capacity);
    zkShortArray(long count, short const* values);
    explicit zkShortArray(std::vector<short> const& values);
    // Copies values, format and error record.
    zkShortArray(zkShortArray const& other);
    // set(source) on an empty array; fails with std::bad_alloc when the copy recorded an error.
    explicit zkShortArray(zkShortArray const* source);
    zkShortArray& operator=(zkShortArray const& other) = delete;
    ~zkShortArray() override;

    short getID() const override;

    // Appends the numbers of a list text without checking them (a bad item gives 0).
    static void toList(std::wstring const& text, std::vector<short>& values, wchar_t separator);

private:
    friend class zkNumberArray_OLD<zkShortArray, short, long, zkShort>;
    static constexpr wchar_t kDumpLabel[] = L"vector<short> values: ";
    // The source unit that names the dump.
    static char const* const kUnitName;
    static constexpr bool kDecimalComma = false;
};

#endif
