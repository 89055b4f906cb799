#ifndef ZKLONGARRAY_H
#define ZKLONGARRAY_H

// An ordered list of 32-bit values (kept in longs), read from list texts such as
// "12 56 -34".

#include "zkNumberArray_OLD.h"
#include "zkLong.h"

#include <string>
#include <vector>

class zkLongArray : public zkNumberArray_OLD<zkLongArray, long, long, zkLong>
{
public:
    static constexpr wchar_t kClassName[] = L"zkLongArray";

    zkLongArray();
    // Fails with std::length_error for a negative capacity or count.
    explicit zkLongArray(long capacity);
    zkLongArray(long count, long const* values);
    explicit zkLongArray(std::vector<long> const& values);
    // Copies values, format and error record.
    zkLongArray(zkLongArray const& other);
    // set(source) on an empty array; fails with std::bad_alloc when the copy recorded an error.
    explicit zkLongArray(zkLongArray const* source);
    zkLongArray& operator=(zkLongArray const& other) = delete;
    ~zkLongArray() override;

    short getID() const override;

    // Appends the numbers of a list text without checking them (a bad item gives 0).
    static void toList(std::wstring const& text, std::vector<long>& values, wchar_t separator);

private:
    friend class zkNumberArray_OLD<zkLongArray, long, long, zkLong>;
    static constexpr wchar_t kDumpLabel[] = L"vector<long> values";
    // The source unit that names the dump.
    static char const* const kUnitName;
    static constexpr bool kDecimalComma = false;
};

#endif
