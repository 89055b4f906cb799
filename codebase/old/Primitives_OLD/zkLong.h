#ifndef ZKLONG_H
#define ZKLONG_H

// A 32-bit signed value (kept in a long). Its text syntax is an optional sign and digits;
// the range of the type is checked when the text is converted, not by the syntax.

#include "zkScalarValue_OLD.h"

#include <string>

class zkLong : public zkScalarValue_OLD<zkLong, long>
{
public:
    static constexpr wchar_t kClassName[] = L"zkLong";

    zkLong();
    explicit zkLong(long value);
    explicit zkLong(zkLong const* other);
    zkLong(zkLong const& other);
    zkLong& operator=(zkLong const& other) = delete;
    ~zkLong() override;

    short getID() const override;
    virtual long getValue() const;
    // Null resets the value, its format and its error.
    virtual void set(zkLong const* other);
    virtual void setValue(long value);
    // kValueError for a bad text (the value stays), kOutOfRange for a number beyond the type.
    virtual short setValue(std::wstring const& text);
    virtual short verifyRange(long min, long max) const;

    static short verifySyntax(std::wstring const& text);
    // The number at the start of the text; 0 when there is none, the nearest limit of the
    // type when it lies beyond.
    static long toValue(std::wstring const& text);
    static short verifyRange(long value, long min, long max);

private:
    friend class zkScalarValue_OLD<zkLong, long>;
    static constexpr wchar_t kDumpLabel[] = L"long value: ";
    // The source unit that names the dump.
    static char const* const kUnitName;
};

#endif
