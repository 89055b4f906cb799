#ifndef ZKDOUBLE_H
#define ZKDOUBLE_H

// A double-precision value. Its text syntax is a decimal number with an optional exponent;
// a decimal comma is repaired before the check.

#include "zkScalarValue_OLD.h"

#include <string>

class zkDouble : public zkScalarValue_OLD<zkDouble, double>
{
public:
    static constexpr wchar_t kClassName[] = L"zkDouble";

    zkDouble();
    explicit zkDouble(double value);
    explicit zkDouble(zkDouble const* other);
    zkDouble(zkDouble const& other);
    zkDouble& operator=(zkDouble const& other) = delete;
    ~zkDouble() override;

    short getID() const override;
    virtual bool isInteger() const;
    virtual double getValue() const;
    // Null resets the value, its format and its error.
    virtual void set(zkDouble const* other);
    virtual void setValue(double value);
    // kValueError for a bad text (the value stays), kOutOfRange for a number beyond the type.
    virtual short setValue(std::wstring const& text);
    virtual short verifyRange(double min, double max) const;

    static short verifySyntax(std::wstring const& text);
    // The number at the start of the text; 0 when there is none, the nearest limit of the
    // type when it lies beyond.
    static double toValue(std::wstring const& text);
    static short verifyRange(double value, double min, double max);
    static bool isInteger(double value);
    // Every character one of "0123456789-.+eE"; true for the empty text.
    static bool verifyCharacters(std::wstring const& text);

private:
    friend class zkScalarValue_OLD<zkDouble, double>;
    static constexpr wchar_t kDumpLabel[] = L"double value: ";
    // The source unit that names the dump.
    static char const* const kUnitName;
};

#endif
