#ifndef ZKSHORT_H
#define ZKSHORT_H

// A 16-bit signed value. Its text syntax is an optional sign and digits; the range of the
// type is checked when the text is converted, not by the syntax.

#include "zkScalarValue_OLD.h"

#include <string>

class zkShort : public zkScalarValue_OLD<zkShort, short>
{
public:
    static constexpr wchar_t kClassName[] = L"zkShort";

    zkShort();
    explicit zkShort(short value);
    explicit zkShort(zkShort const* other);
    zkShort(zkShort const& other);
    zkShort& operator=(zkShort const& other) = delete;
    ~zkShort() override;

    short getID() const override;
    virtual short getValue() const;
    // Null resets the value, its format and its error.
    virtual void set(zkShort const* other);
    virtual void setValue(short value);
    // kValueError for a bad text (the value stays), kOutOfRange for a number beyond the type.
    virtual short setValue(std::wstring const& text);
    virtual short verifyRange(long min, long max) const;

    static short verifySyntax(std::wstring const& text);
    // The number at the start of the text; 0 when there is none, the nearest limit of the
    // type when it lies beyond.
    static short toValue(std::wstring const& text);
    static short verifyRange(short value, long min, long max);

private:
    friend class zkScalarValue_OLD<zkShort, short>;
    static constexpr wchar_t kDumpLabel[] = L"short value: ";
    // The source unit that names the dump.
    static char const* const kUnitName;
};

#endif
