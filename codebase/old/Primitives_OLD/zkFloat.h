#ifndef ZKFLOAT_H
#define ZKFLOAT_H

// A single-precision value. Its text syntax is a decimal number without exponent; a
// decimal comma is repaired before the check.

#include "zkScalarValue_OLD.h"

#include <string>

class zkFloat : public zkScalarValue_OLD<zkFloat, float>
{
public:
    static constexpr wchar_t kClassName[] = L"zkFloat";

    zkFloat();
    explicit zkFloat(float value);
    explicit zkFloat(zkFloat const* other);
    zkFloat(zkFloat const& other);
    zkFloat& operator=(zkFloat const& other) = delete;
    ~zkFloat() override;

    short getID() const override;
    virtual bool isInteger() const;
    virtual float getValue() const;
    // Null resets the value, its format and its error.
    virtual void set(zkFloat const* other);
    virtual void setValue(float value);
    // kValueError for a bad text (the value stays), kOutOfRange for a number beyond the type.
    virtual short setValue(std::wstring const& text);
    virtual short verifyRange(double min, double max) const;

    static short verifySyntax(std::wstring const& text);
    // The number at the start of the text; 0 when there is none, the nearest limit of the
    // type when it lies beyond.
    static float toValue(std::wstring const& text);
    static short verifyRange(float value, double min, double max);
    static bool isInteger(float value);

private:
    friend class zkScalarValue_OLD<zkFloat, float>;
    static constexpr wchar_t kDumpLabel[] = L"float value: ";
    // The source unit that names the dump.
    static char const* const kUnitName;
};

#endif
