#ifndef ZKSTRINGARRAY_H
#define ZKSTRINGARRAY_H

// An ordered list of wide texts, split from an argument text by the script interpreter.
// Items may be empty. Checks that report where they failed write a result record: two longs
// that the caller provides, the code and the index of the item at fault (-1 for none), or
// after a lack of memory the number of items added before it.

#include "zkPrimitive.h"

#include <string>
#include <vector>

class zkStringArray : public zkPrimitive
{
public:
    static constexpr wchar_t kClassName[] = L"zkStringArray";

    zkStringArray();
    // Fails with std::length_error for a negative capacity or count.
    explicit zkStringArray(long capacity);
    zkStringArray(long count, std::wstring const* texts);
    explicit zkStringArray(std::vector<std::wstring> const& texts);
    // Copies items, format and error record.
    zkStringArray(zkStringArray const& other);
    // set(source) on an empty array; fails with std::bad_alloc when the copy recorded an error.
    explicit zkStringArray(zkStringArray const* source);
    zkStringArray& operator=(zkStringArray const& other) = delete;
    ~zkStringArray() override;

    short getID() const override;
    long getNumOfItems() const override;
    // The items joined by single blanks, without quoting; the format is not used.
    std::wstring toString() const override;
    // The first item, read without a syntax check; 0 without items.
    short toShort() const override;
    long toLong() const override;
    float toFloat() const override;
    double toDouble() const override;
    std::wstring toStringNth(long n) const override;
    short toShortNth(long n) const override;
    long toLongNth(long n) const override;
    float toFloatNth(long n) const override;
    double toDoubleNth(long n) const override;
    void setDefaults() override;
    void dump(short level, std::wstring const& parentPath) const override;

    virtual void clear();
    virtual long getNumOfStrings() const;
    // An empty text for an index that does not exist.
    virtual std::wstring getNthString(long n) const;
    // Null resets items, format and error. A source without a format keeps this format;
    // the error record is not copied.
    virtual void set(zkStringArray const* source);
    virtual void addString(std::wstring const& text);
    // A count below 1 appends nothing.
    virtual void addStrings(long count, std::wstring const* texts);
    // Splitting skips runs of separators, so no empty items arise; a double quote among the
    // separators keeps quoted text together.
    virtual short addStrings(std::wstring const& text, wchar_t separator);
    virtual short addStrings(std::wstring const& text, std::wstring const& separators);
    virtual bool addStrings(std::wstring const& text, wchar_t separator, long* result);
    virtual bool addStrings(std::wstring const& text, std::wstring const& separators,
                            long* result);
    // Lengths in characters; both bounds belong to the range; no items pass.
    virtual short verifyLength(long min, long max) const;
    virtual bool verifyLength(long min, long max, long* result) const;

private:
    static char const* const kUnitName;

    bool isIndex(long n) const;
    // Appends the pieces of a text; the record gets {code, items added}.
    bool split(std::wstring const& text, std::wstring const& separators, long* record,
               wchar_t const* memorySuffix);

    std::wstring mClassName;
    std::vector<std::wstring> mStrings;
};

#endif
