#ifndef ZKFORMATNUMBER_OLD_H
#define ZKFORMATNUMBER_OLD_H

// The old number format. A specifier is an optional "+" (always show the sign), an optional
// power of ten that scales the value ("-6f2" prints millions), a type of "uifeEgGhH" and a
// digit count ("u" takes none).
//
// Number texts come from wide streams in the classic locale; the decimal point and the
// thousands grouping of the settings are applied by hand afterwards, so the process locale
// never shows through.

#include <string>
#include <vector>

#include "zkFormat.h"

class zkFormatSettings;

class zkFormatNumber_OLD : public zkFormat
{
public:
    static constexpr wchar_t kClassName[] = L"zkFormatNumber_OLD";
    static constexpr wchar_t kFormatCharacters[] = L"uifeEgGhH";
    static constexpr short kUndefined = -1;
    static constexpr wchar_t kDefaultFormat[] = L"u";
    static constexpr short kDefaultThousandsGroupSize = 3;
    static constexpr wchar_t kDefaultFillCharacter = L' ';
    static constexpr wchar_t kDefaultDecimalPointCharacter = L'.';
    static constexpr wchar_t kDefaultThousandsSeparator = 0;

    zkFormatNumber_OLD();
    explicit zkFormatNumber_OLD(zkFormatSettings const* settings);
    zkFormatNumber_OLD(zkFormatSettings const* settings, std::wstring const& formatText);
    explicit zkFormatNumber_OLD(zkFormatNumber_OLD const* other);
    zkFormatNumber_OLD(zkFormatNumber_OLD const& other);
    zkFormatNumber_OLD& operator=(zkFormatNumber_OLD const& other);
    ~zkFormatNumber_OLD() override;

    short getID() const override;
    std::wstring toString(double value) override;
    // After any error (this text's or an earlier one) the plain general text of the value.
    std::wstring toString(double value, std::wstring const& formatText) override;
    void setDefaults() override;
    void dump(short level, std::wstring const& parentPath) const override;
    // What a new formatter with these settings answers for toString(value, formatText), made
    // without one when the format is the plain default "|u|" and the value a whole number
    // below 10^9 whose digits leave no room for a thousands separator (every axis of small
    // counts labels such numbers); false, with `text` untouched, for anything else.
    static bool shortWholeText(double value, std::wstring const& formatText,
                               zkFormatSettings const* settings, std::wstring& text);

    // Checks a whole format text; records nothing.
    virtual short verifySyntax(std::wstring const& formatText) const;
    virtual bool hasFieldWidth() const;
    virtual short getMaxNumOfIntDigits() const;
    virtual short getMaxNumOfFracDigits() const;
    virtual wchar_t getFillCharacter() const;
    virtual wchar_t getDecimalPointCharacter() const;
    virtual wchar_t getThousandsSeparator() const;
    virtual short getThousandsGroupSize() const;
    virtual void set(zkFormatNumber_OLD const* other);
    virtual void setMaxNumOfIntDigits(short digits);
    virtual void setMaxNumOfFracDigits(short digits);
    virtual void setFillCharacter(wchar_t c);
    virtual void setDecimalPointCharacter(wchar_t c);
    virtual void setThousandsSeparator(wchar_t c);
    virtual void setThousandsGroupSize(short size);
    virtual void findMaxFieldWidth(std::vector<short> const& values);
    virtual void findMaxFieldWidth(std::vector<long> const& values);
    virtual void findMaxFieldWidth(std::vector<float> const& values);
    virtual void findMaxFieldWidth(std::vector<double> const& values);
    virtual std::wstring toFixedWidthString(short value) const;
    virtual std::wstring toFixedWidthString(long value) const;
    virtual std::wstring toFixedWidthString(float value) const;
    virtual std::wstring toFixedWidthString(double value) const;

    // A specifier ("u", "f" or "e" with a digit count) that shows every value with at most
    // nine significant digits. Values beyond the data limit, zeros and values too small to
    // matter beside the largest are left out; nothing of the format is read or changed.
    virtual std::wstring find(double value) const;
    virtual std::wstring find(std::vector<double> const& values) const;

    // The number text of one specifier; an invalid one records error 2001 and gives "".
    std::wstring formatNumber(double value, std::wstring const& specifier);

    std::wstring formatDefault(double value);
    std::wstring formatSInt(double value, short digits) const;
    std::wstring formatReal(double value, short digits) const;
    std::wstring formatExponential(double value, short digits, wchar_t type, bool signFlag) const;
    std::wstring formatExponent(short exponent, wchar_t type) const;
    std::wstring localizeDecimalCharacter(std::wstring const& text) const;
    std::wstring insertThousandsSeparators(std::wstring const& text) const;
    std::wstring addSign(std::wstring const& text, double value, short digits) const;

    short toDigit(wchar_t c) const;
    static bool isFormatCharacter(wchar_t c);
    static bool isDefaultFormatCharacter(wchar_t c);
    static bool isIntegerFormatCharacter(wchar_t c);
    static bool isRealFormatCharacter(wchar_t c);

private:
    void setMemberDefaults();
    void copyMembers(zkFormatNumber_OLD const& other);
    void takeSettings(zkFormatSettings const* settings);
    void recordFormatError(short number, std::wstring const& specifier);
    std::wstring applyFieldWidth(std::wstring const& text) const;
    // The classic-locale fixed text before localizing: negative zero dropped, "f0" ending
    // in the decimal point.
    std::wstring fixedText(double value, short digits) const;

    template <class T>
    void measureIntegers(std::vector<T> const& values);
    template <class T>
    void measureReals(std::vector<T> const& values, int precision);
    std::wstring fixedWidth(double value, int precision) const;
    std::wstring padInteger(std::wstring const& text) const;

    std::wstring mClassName;
    short mMaxNumOfIntDigits;
    short mMaxNumOfFracDigits;
    wchar_t mFillCharacter;
    wchar_t mDecimalPointCharacter;
    wchar_t mThousandsSeparator;
    short mThousandsGroupSize;
};

#endif
