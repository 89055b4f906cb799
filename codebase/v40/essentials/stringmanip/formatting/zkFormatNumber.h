#ifndef ZKFORMATNUMBER_H
#define ZKFORMATNUMBER_H

#include <string>
#include <vector>

#include "zkFormatABC.h"

namespace zkGRAPH {

class zkSettingsFormatNumber_OLD;

// Formats doubles by a specifier: an optional "+" (forced sign), an optional scale
// digit (with "-" for a negative power of ten), a type character of "uifeEgGhH"
// and, for every type but "u", one precision digit ("+-3f2", "e4", "u"). The
// decimal point, thousands separator, grouping and fill character come from the
// old number settings. Also chooses specifiers for lists and lines numbers up in
// fixed-width columns.
class zkFormatNumber : public zkFormatABC {
public:
    explicit zkFormatNumber(zkSettingsFormatNumber_OLD const& settings);
    zkFormatNumber(zkFormatNumber const& other) = default;
    zkFormatNumber& operator=(zkFormatNumber const& other);
    ~zkFormatNumber() override = default;

    long getTypeID() const override;
    // Throws kInvalidNumberFormat (info "specifier") for a rejected specifier.
    zkString_v3 toString(double value) override;
    // Never throws: a rejected format text or specifier gives the default form.
    zkString_v3 toString(double value, zkString_v3 const& format) override;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override;

    zkString_v3 formatNumber(double value, zkString_v3 const& specifier);
    zkString_v3 formatDefault(double value);
    zkString_v3 formatSInt(double value, unsigned long precision) const;
    zkString_v3 formatReal(double value, unsigned long precision) const;
    zkString_v3 formatExponential(double value, unsigned long precision, wchar_t type,
                                  bool showSign) const;
    zkString_v3 formatExponent(long exponent, wchar_t type) const;
    zkString_v3 addSign(zkString_v3 const& text, double value, long precision) const;
    zkString_v3 insertThousandsSeparators(zkString_v3 const& text) const;
    zkString_v3 localizeDecimalCharacter(zkString_v3 const& text) const;
    std::string correctNegativeZero(std::string const& text) const;

    // The same rules as the formatting itself.
    long verifySyntax(zkString_v3 const& format) const;

    bool hasFieldWidth() const;
    unsigned long getMaxNumOfIntDigits() const;
    unsigned long getMaxNumOfFracDigits() const;
    void setMaxNumOfIntDigits(unsigned long digits);
    void setMaxNumOfFracDigits(unsigned long digits);
    zkString_v3 getFillCharacter() const;
    zkString_v3 getDecimalPointCharacter() const;
    zkString_v3 getThousandsSeparator() const;
    zkString_v3 getThousandsGrouping() const;
    void setFillCharacter(zkString_v3 const& text);
    void setDecimalPointCharacter(zkString_v3 const& text);
    void setThousandsSeparator(zkString_v3 const& text);
    void setThousandsGrouping(zkString_v3 const& text);

    long toDigit(wchar_t c) const;
    static bool isFormatCharacter(wchar_t c);
    static bool isDefaultFormatCharacter(wchar_t c);
    static bool isIntegerFormatCharacter(wchar_t c);
    static bool isRealFormatCharacter(wchar_t c);
    static void testFormats();

    // A specifier ("u", "f<d>" or "e<d>") under which every value keeps its digits.
    zkString_v3 find(std::vector<double> const& values) const;
    zkString_v3 find(double value) const;
    // Column texts: the integer part right-aligned in the integer width, the
    // fraction padded to the fraction count; "?" when the integer part is wider.
    zkString_v3 toFixedWidthString(double value);
    zkString_v3 toFixedWidthString(long value);
    zkString_v3 toFixedWidthString(unsigned long value);
    void findMaxFieldWidth(std::vector<double> const& values);
    void findMaxFieldWidth(std::vector<long> const& values);
    void findMaxFieldWidth(std::vector<unsigned long> const& values);

private:
    struct zkSpecifier {
        wchar_t mType;
        unsigned long mPrecision;
        long mScale;
        bool mForceSign;
    };
    static bool parseSpecifier(std::wstring const& text, zkSpecifier& out);
    wchar_t fillCharacter() const;
    std::wstring padded(std::wstring const& text, unsigned long width) const;
    std::wstring withFractionDigits(std::wstring text, double value) const;

    unsigned long mMaxNumOfIntDigits;
    unsigned long mMaxNumOfFracDigits;
    zkString_v3 mFillCharacter;
    zkString_v3 mDecimalPointCharacter;
    zkString_v3 mThousandsSeparator;
    zkString_v3 mThousandsGrouping;
};

} // namespace zkGRAPH

#endif
