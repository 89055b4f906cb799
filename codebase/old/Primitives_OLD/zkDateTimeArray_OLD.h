#ifndef ZKDATETIMEARRAY_OLD_H
#define ZKDATETIMEARRAY_OLD_H

// An ordered list of date-time values, the array member of the typed value family. Items
// are added one at a time (no list texts, no range checks); the array owns every item.

#include <string>
#include <vector>

#include "zkPrimitive.h"

class zkDateTime_OLD;

class zkDateTimeArray_OLD : public zkPrimitive
{
public:
    static constexpr wchar_t kClassName[] = L"zkDateTimeArray_OLD";

    zkDateTimeArray_OLD();
    // Fails with std::length_error for a negative capacity.
    explicit zkDateTimeArray_OLD(long capacity);
    explicit zkDateTimeArray_OLD(zkDateTimeArray_OLD const* other);
    zkDateTimeArray_OLD(zkDateTimeArray_OLD const& other);
    zkDateTimeArray_OLD& operator=(zkDateTimeArray_OLD const& other) = delete;
    ~zkDateTimeArray_OLD() override;

    short getID() const override;
    long getNumOfItems() const override;
    std::wstring toString() const override;
    // A date-time converts to 0, so these give 0 for every item.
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
    virtual long getNumOfValues() const;
    // Owned by the array; null for a position that does not exist.
    virtual zkDateTime_OLD* getNthValue(long n) const;
    // Null resets items, format and error; items are copied, a format only when other has one.
    virtual void set(zkDateTimeArray_OLD const* other);
    // A failed allocation records kOutOfMemory and appends nothing.
    virtual void addItem(zkDateTime_OLD const* value);
    virtual void addItem(double value);
    virtual void addItem(std::vector<short>& components);

private:
    void deleteValues();
    bool isPosition(long n) const;
    // Appends the item made by create; the suffix names the form in the error location.
    template <class Create>
    void append(Create create, wchar_t const* suffix);

    std::wstring mClassName;
    std::vector<zkDateTime_OLD*> mValues;
};

#endif
