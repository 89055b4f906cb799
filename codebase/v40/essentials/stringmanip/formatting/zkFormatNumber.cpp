/*
 * Turns numbers into text under the control of a short specifier such as "+-3f2". toString() hands
 * the stored specifier to formatNumber(), which parses it, scales the value, picks one of the
 * number forms and then applies decimal character, thousands separators and sign in that order;
 * padding to a field width comes last. For columns, findMaxFieldWidth() measures a list and stores
 * the digit counts that toFixedWidthString() then uses for its values. find() goes the other way
 * and proposes a specifier that suits a list of numbers.
 */
#include "zkFormatNumber.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

#include "zkCharUtils.h"
#include "zkDataConstants.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkLatin1.h"
#include "zkMath.h"
#include "zkNumberConstants.h"
#include "zkSerialize.h"
#include "zkSettingsFormatNumber_OLD.h"
#include "zkStreamStringOut.h"
#include "zkStringUtils.h"

namespace zkGRAPH {

namespace {

// Marks a digit count that is not set. It must be tested for before any arithmetic, because as an
// unsigned number it would be taken for a real width.
constexpr unsigned long kUndefinedCount =
    static_cast<unsigned long>(static_cast<long>(zkNumberConstants::kUndefined));
// Upper bound for the padding in toString(), so that large digit counts cannot ask for an enormous
// text.
constexpr unsigned long kMaxFieldWidth = 32767;

// The stream's general form with the given number of significant digits.
std::wstring generalText(double value, int precision)
{
    // The classic locale guarantees "." and no grouping whatever the global locale is; the
    // formatter's own characters are put in later. Trailing zeros are dropped, and large or tiny
    // values switch to an exponent: with 9 digits, 1e10 gives "1e+10".
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out.precision(precision);
    out << value;
    return out.str();
}

bool hasExponentLetter(std::wstring const& text)
{
    return text.find_first_of(L"eEgGhH") != std::wstring::npos;
}

// Expects the text after the minus sign. "0", "0.", ".00" and "0.00" count as zero; "0.01" does
// not. The limit of 20 zeros is ample, as a specifier has a single precision digit and so asks for
// at most 9.
bool isNegativeZeroText(std::string const& rest)
{
    if (rest == "0" || rest == "0.")
        return true;
    std::size_t const point = rest == "" ? std::string::npos : rest.find('.');
    if (point == std::string::npos || point > 1 || (point == 1 && rest[0] != '0'))
        return false;
    std::size_t const zeros = rest.size() - point - 1;
    return zeros >= 1 && zeros <= 20 && rest.find_first_not_of('0', point + 1) == std::string::npos;
}

} // namespace

// Starts without a field width, so nothing is padded until one is set or measured. The default
// specifier is stored without a check; a malformed one shows up as an exception at the first
// formatNumber().
zkFormatNumber::zkFormatNumber(zkSettingsFormatNumber_OLD const& settings)
    : mMaxNumOfIntDigits(kUndefinedCount), mMaxNumOfFracDigits(kUndefinedCount),
      mFillCharacter(settings.getFillCharacter()),
      mDecimalPointCharacter(settings.getDecimalPointCharacter()),
      mThousandsSeparator(settings.getThousandsSeparator()),
      mThousandsGrouping(settings.getThousandsGrouping())
{
    mFormatSpecifier = settings.getDefaultNumberFormat();
}

zkFormatNumber& zkFormatNumber::operator=(zkFormatNumber const& other)
{
    if (this != &other) {
        // The base part has to be assigned explicitly, otherwise prefix, specifier and postfix
        // would keep their old values.
        zkFormatABC::operator=(other);
        mMaxNumOfIntDigits = other.mMaxNumOfIntDigits;
        mMaxNumOfFracDigits = other.mMaxNumOfFracDigits;
        mFillCharacter = other.mFillCharacter;
        mDecimalPointCharacter = other.mDecimalPointCharacter;
        mThousandsSeparator = other.mThousandsSeparator;
        mThousandsGrouping = other.mThousandsGrouping;
    }
    return *this;
}

long zkFormatNumber::getTypeID() const
{
    return kNumber;
}

// ---------------------------------------------------------------- formatting

// A text longer than the field keeps every character: cutting would drop leading
// digits and show a different number.
zkString_v3 zkFormatNumber::toString(double value)
{
    zkString_v3 text = mPrefixString;
    if (hasFormatSpecifier())
        text += formatNumber(value, mFormatSpecifier);
    text += mPostfixString;
    if (!hasFieldWidth())
        return text;
    // The width covers prefix and postfix as well, and the decimal point gets no extra place: with
    // 5 integer and 2 fraction digits, "1.50" is filled up to 7 characters. An unset fraction
    // count adds nothing.
    unsigned long const fraction = mMaxNumOfFracDigits == kUndefinedCount ? 0 : mMaxNumOfFracDigits;
    unsigned long const width = std::min(mMaxNumOfIntDigits + fraction, kMaxFieldWidth);
    return zkString_v3(padded(text.getWStringSTL(), width));
}

// The given format is stored and stays in force for later calls of toString(value). If anything
// throws, the handlers fall through to the plain default text, without prefix, postfix or padding.
zkString_v3 zkFormatNumber::toString(double value, zkString_v3 const& format)
{
    try {
        setFormat(format);
        return toString(value);
    } catch (zkException const&) {
    } catch (std::exception const&) {
    }
    return formatDefault(value);
}

// Reads from the back: precision digit, type letter, then the optional scale and sign. "+-3f2"
// gives a forced sign, scale -3, type f and precision 2. On a false return the output may be
// partly filled and must not be used.
bool zkFormatNumber::parseSpecifier(std::wstring const& text, zkSpecifier& out)
{
    if (text.empty())
        return false;
    std::size_t prefixLength;
    wchar_t const last = text.back();
    if (zkCharUtils::isDigit(last)) {
        // The length test comes first so that the look at the character before the digit stays
        // inside the text. "u" takes no precision, hence "u2" is rejected, while the other types
        // need one, hence "f" alone is rejected.
        if (text.size() < 2 || text[text.size() - 2] == L'u')
            return false;
        out.mType = text[text.size() - 2];
        out.mPrecision = static_cast<unsigned long>(last - L'0');
        prefixLength = text.size() - 2;
    } else {
        if (last != L'u')
            return false;
        out.mType = last;
        out.mPrecision = 0;
        prefixLength = text.size() - 1;
    }
    if (!isFormatCharacter(out.mType))
        return false;
    std::wstring prefix = text.substr(0, prefixLength);
    // The plus must stand before the minus: "+-3f2" is accepted, but "-+3f2" leaves "+3" after the
    // minus and fails the one-digit test.
    out.mForceSign = !prefix.empty() && prefix[0] == L'+';
    if (out.mForceSign)
        prefix.erase(0, 1);
    bool const negative = !prefix.empty() && prefix[0] == L'-';
    if (negative)
        prefix.erase(0, 1);
    // No scale digit means a scale of 0, but a minus without a digit, as in "-f2", is an error.
    if (prefix.empty()) {
        out.mScale = 0;
        return !negative;
    }
    if (prefix.size() != 1 || !zkCharUtils::isDigit(prefix[0]))
        return false;
    out.mScale = negative ? -(prefix[0] - L'0') : prefix[0] - L'0';
    return true;
}

zkString_v3 zkFormatNumber::formatNumber(double value, zkString_v3 const& specifier)
{
    std::wstring const text = specifier.getWStringSTL();
    if (text.empty())
        return zkString_v3();
    zkSpecifier spec{};
    if (!parseSpecifier(text, spec)) {
        zkDictionary info;
        info.addProperty(zkString_v3("specifier"), specifier);
        throw zkException(zkErrorConstants::kInvalidNumberFormat, __LINE__, "formatNumber", __FILE__,
                          info);
    }
    // The scale shifts the value by powers of ten before rounding: 12345 with "-3f1" becomes
    // 12.345 and shows as "12.3".
    double const x = value * zkMath::pow(10.0, static_cast<double>(spec.mScale));
    // Infinities and not-a-number have no digits to round or group.
    if (!std::isfinite(x))
        return formatDefault(x);
    zkString_v3 result;
    // The decimal character is set before grouping, because grouping looks for that character to
    // find the end of the integer digits. With "," as point and "." as separator, 1234567.89
    // becomes "1234567,89" and then "1.234.567,89".
    if (isDefaultFormatCharacter(spec.mType))
        result = insertThousandsSeparators(formatDefault(x));
    else if (isIntegerFormatCharacter(spec.mType))
        result = insertThousandsSeparators(formatSInt(x, spec.mPrecision));
    else if (isRealFormatCharacter(spec.mType))
        result = insertThousandsSeparators(localizeDecimalCharacter(formatReal(x, spec.mPrecision)));
    else
        return formatExponential(x, spec.mPrecision, spec.mType, spec.mForceSign);
    // The sign has to be added after grouping, which skips a leading "-" but not a "+": "+123" in
    // groups of three would turn into "+,123". The exponential form handles its sign itself.
    return spec.mForceSign ? addSign(result, x, static_cast<long>(spec.mPrecision)) : result;
}

zkString_v3 zkFormatNumber::formatDefault(double value)
{
    // At most 9 significant digits are kept, so 1234567891 shows as "1.23456789e+09".
    return localizeDecimalCharacter(zkString_v3(generalText(value, 9)));
}

// Rounds half away from zero to a multiple of 10^precision in floating point, so
// that values beyond 32 or 64 bits keep their digits.
zkString_v3 zkFormatNumber::formatSInt(double value, unsigned long precision) const
{
    // With precision 2 the step is 100: 1250 gives 12.5 + 0.5, truncated to 13, and shows as
    // "1300"; -1250 shows as "-1300" and 1249 as "1200".
    double const step = zkMath::pow(10.0, static_cast<double>(std::min(precision, 9UL)));
    double const quotient = std::trunc(value / step + (value < 0 ? -0.5 : 0.5));
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // Fixed notation with no decimals keeps large results from switching to an exponent.
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(0);
    out << (step * quotient + 0.0); // + 0.0 turns a negative zero into zero
    return zkString_v3(out.str());
}

zkString_v3 zkFormatNumber::formatReal(double value, unsigned long precision) const
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(static_cast<std::streamsize>(precision));
    out << value;
    // A small negative value can round to zero: -0.001 with two decimals prints "-0.00" and is
    // shown as "0.00".
    std::string text = correctNegativeZero(out.str());
    // A fixed stream prints no point at precision 0; it is added here, so 12 shows as "12." in the
    // real form.
    if (precision == 0)
        text += '.';
    return zkString_v3(text);
}

zkString_v3 zkFormatNumber::formatExponential(double value, unsigned long precision, wchar_t type,
                                              bool showSign) const
{
    double const epsilon = zkMath::getRealEpsilon();
    // The tolerance has a relative and an absolute share. A value within it counts as zero and
    // keeps exponent 0, so exponent and mantissa are not computed for it.
    double const tolerance = epsilon * zkMath::abs(value) + epsilon;
    double m = value;
    long e = 0;
    long digits = static_cast<long>(precision);
    if (zkMath::abs(value) > tolerance) {
        e = zkMath::exponent(zkMath::abs(value));
        m = zkMath::mantissa(value, e);
    }
    bool const belowOne = 1.0 - tolerance > zkMath::abs(m);
    if (type == L'g' || type == L'G') {
        // The general type stays in fixed form while the exponent fits the precision. With "g2",
        // 123.456 has exponent 2 and shows as "123.46", whereas 1234.5 has exponent 3 and goes on
        // to "1.23e+03".
        if (-5 < e && e <= digits) {
            zkString_v3 const text =
                insertThousandsSeparators(localizeDecimalCharacter(formatReal(value, precision)));
            return showSign ? addSign(text, value, digits) : text;
        }
        if (belowOne) {
            --e;
            m *= 10.0;
        }
    } else if (type == L'h' || type == L'H') {
        if (belowOne) {
            --e;
            m *= 10.0;
        }
        // Brings the exponent to a multiple of three. For 12345.6 with "h4" the exponent 4 gives
        // shift 1, one decimal fewer and "12.346e+03". Adding 3 is needed because the remainder of
        // a negative number is negative in C++: exponent -4 gives shift 2 and becomes -6.
        long const shift = ((e % 3) + 3) % 3;
        static constexpr double kShiftFactors[3] = { 1.0, 10.0, 100.0 };
        // The shifted digits come out of the fraction, which cannot go below none.
        digits = std::max(0L, digits - shift);
        m *= kShiftFactors[shift];
        e -= shift;
    } else {
        if (belowOne) {
            --e;
            m *= 10.0;
        }
        // The step above has moved the exponent of a zero to -1; this puts it back so that zero
        // shows "e+00". The tolerance grows with the value, and the first test keeps huge numbers,
        // whose tolerance exceeds their mantissa, from losing their exponent.
        if (1.0 > tolerance && zkMath::abs(m) < tolerance)
            e = 0;
    }
    // Without decimals the integer form is used, since formatReal() would leave a point in front
    // of the exponent, as in "1.e+03".
    zkString_v3 text = digits == 0
        ? formatSInt(m, 0)
        : localizeDecimalCharacter(formatReal(m, static_cast<unsigned long>(digits)));
    text += formatExponent(e, type);
    // A negative mantissa starts with "-", which is no digit, so it gets no second sign.
    if (showSign && zkCharUtils::isDigit(text.getChar(0)))
        return zkString_v3("+") + text;
    return text;
}

// The exponent carries a sign and at least two digits: 3 gives "e+03", -12 gives "e-12", 100 gives
// "e+100". The types g and h write the letter e too; the case follows the type.
zkString_v3 zkFormatNumber::formatExponent(long exponent, wchar_t type) const
{
    std::wstring text(1, (type == L'e' || type == L'g' || type == L'h') ? L'e' : L'E');
    text += exponent >= 0 ? L'+' : L'-';
    long const magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude <= 9)
        text += L'0';
    text += std::to_wstring(magnitude);
    return zkString_v3(text);
}

// A text that already carries its sign keeps it (the negative-zero fix has removed
// the minus of values that show as zero); every other text gets a "+".
zkString_v3 zkFormatNumber::addSign(zkString_v3 const& text, double, long) const
{
    // The decision rests on the text and not on the number: -0.001 with "+f2" arrives as "0.00"
    // and leaves as "+0.00".
    if (text.isEmpty())
        return zkString_v3();
    wchar_t const first = text.getChar(0);
    if (first == L'-' || first == L'+')
        return text;
    return zkString_v3("+") + text;
}

zkString_v3 zkFormatNumber::insertThousandsSeparators(zkString_v3 const& text) const
{
    std::wstring const separator = mThousandsSeparator.getWStringSTL();
    std::wstring result = text.getWStringSTL();
    // Texts with an exponent stay ungrouped, as counting from the right end would put separators
    // into the exponent.
    if (separator.empty() || hasExponentLetter(result))
        return text;
    long const group = zkStringUtils::toLong(mThousandsGrouping);
    // A group of no digits would never end; such a grouping groups nothing.
    if (group < 1)
        return text;
    std::size_t const n = static_cast<std::size_t>(group);
    std::size_t size = result.size();
    std::size_t const point = result.rfind(mDecimalPointCharacter.getWStringSTL());
    // The boundary is the distance from the right end to the next separator and includes the
    // fraction. For "1234567.89" in groups of three it is 3 + 3 = 6, giving "1234,567.89"; the
    // next one is 6 + 3 + 1 = 10, giving "1,234,567.89".
    std::size_t boundary = point == std::wstring::npos ? n : n + (size - point);
    while (size > boundary) {
        std::size_t const pos = size - boundary;
        // Prevents a separator right after the minus sign: "-123456" becomes "-123,456" and not
        // "-,123,456".
        if (result[pos - 1] != L'-') {
            result.insert(pos, separator);
            size += separator.size();
        }
        boundary += n + separator.size();
    }
    return zkString_v3(result);
}

zkString_v3 zkFormatNumber::localizeDecimalCharacter(zkString_v3 const& text) const
{
    std::wstring const point = mDecimalPointCharacter.getWStringSTL();
    if (point == L"." || point.empty())
        return text;
    std::wstring result = text.getWStringSTL();
    // Only the first "." is replaced, which is enough because the stream output carries no
    // grouping. This is also why it must run before separators are inserted: one of them could be
    // a "." itself.
    std::size_t const at = result.find(L'.');
    if (at == std::wstring::npos)
        return text;
    result[at] = point[0];
    return zkString_v3(result);
}

std::string zkFormatNumber::correctNegativeZero(std::string const& text) const
{
    // Removes the minus from "-0.00" but leaves "-0.01" alone; a lone "-" is too short to hold a
    // number and is returned unchanged.
    if (text.size() < 2 || text[0] != '-')
        return text;
    std::string const rest = text.substr(1);
    return isNegativeZeroText(rest) ? rest : text;
}

// Checks a format without storing it or throwing. It uses the same splitter and parser as the real
// formatting, so both agree on what is valid. An empty specifier is valid, since a format may be
// plain text.
long zkFormatNumber::verifySyntax(zkString_v3 const& format) const
{
    zkString_v3 parts[3] = { zkString_v3(), format, zkString_v3() };
    long const result = splitFormat(parts);
    if (result != zkErrorConstants::kNoError)
        return result;
    std::wstring const specifier = parts[1].getWStringSTL();
    zkSpecifier spec{};
    if (specifier.empty() || parseSpecifier(specifier, spec))
        return zkErrorConstants::kNoError;
    return zkErrorConstants::kInvalidNumberFormat;
}

// ---------------------------------------------------------------- accessors

bool zkFormatNumber::hasFieldWidth() const { return mMaxNumOfIntDigits != kUndefinedCount; }
unsigned long zkFormatNumber::getMaxNumOfIntDigits() const { return mMaxNumOfIntDigits; }
unsigned long zkFormatNumber::getMaxNumOfFracDigits() const { return mMaxNumOfFracDigits; }
// Setting this count is what switches the field width on: toString() then pads, and
// toFixedWidthString() answers "?" for numbers that do not fit.
void zkFormatNumber::setMaxNumOfIntDigits(unsigned long digits) { mMaxNumOfIntDigits = digits; }
void zkFormatNumber::setMaxNumOfFracDigits(unsigned long digits) { mMaxNumOfFracDigits = digits; }
zkString_v3 zkFormatNumber::getFillCharacter() const { return mFillCharacter; }
zkString_v3 zkFormatNumber::getDecimalPointCharacter() const { return mDecimalPointCharacter; }
zkString_v3 zkFormatNumber::getThousandsSeparator() const { return mThousandsSeparator; }
zkString_v3 zkFormatNumber::getThousandsGrouping() const { return mThousandsGrouping; }
void zkFormatNumber::setFillCharacter(zkString_v3 const& text) { mFillCharacter = text; }
void zkFormatNumber::setDecimalPointCharacter(zkString_v3 const& text) { mDecimalPointCharacter = text; }
void zkFormatNumber::setThousandsSeparator(zkString_v3 const& text) { mThousandsSeparator = text; }
// The grouping is kept as text and converted at each use; a number below 1 turns grouping off.
void zkFormatNumber::setThousandsGrouping(zkString_v3 const& text) { mThousandsGrouping = text; }

long zkFormatNumber::toDigit(wchar_t c) const
{
    // The digit 0 and characters that are not digits both give 0, so the result alone does not
    // tell them apart.
    return (c >= L'1' && c <= L'9') ? static_cast<long>(c - L'0') : 0;
}

bool zkFormatNumber::isFormatCharacter(wchar_t c)
{
    return c != 0 && std::wstring(zkNumberConstants::kFormatCharacters).find(c) != std::wstring::npos;
}

// The position in kFormatCharacters decides the meaning: the first character is the default form,
// the second integer, the third real. Reordering that constant would change how specifiers are
// formatted.
bool zkFormatNumber::isDefaultFormatCharacter(wchar_t c) { return c == zkNumberConstants::kFormatCharacters[0]; }
bool zkFormatNumber::isIntegerFormatCharacter(wchar_t c) { return c == zkNumberConstants::kFormatCharacters[1]; }
bool zkFormatNumber::isRealFormatCharacter(wchar_t c) { return c == zkNumberConstants::kFormatCharacters[2]; }

void zkFormatNumber::testFormats()
{
    std::vector<zkString_v3> specifiers;
    for (wchar_t const type : { L'i', L'f', L'e', L'g', L'h' }) {
        for (wchar_t digit = L'0'; digit <= L'9'; ++digit)
            specifiers.push_back(zkString_v3(std::wstring{ type, digit }));
        for (wchar_t digit = L'0'; digit <= L'9'; ++digit)
            specifiers.push_back(zkString_v3(std::wstring{ L'+', type, digit }));
    }
}

// ---------------------------------------------------------------- lists and columns

zkString_v3 zkFormatNumber::find(std::vector<double> const& values) const
{
    // An empty list has nothing to measure and gets the default form. The same answer results when
    // no value needs decimals or an exponent.
    if (values.empty())
        return zkString_v3("u");
    // Values that are skipped (not finite, or beyond the data limit) must not set the
    // tolerance either, or one of them would hide every real value of the list.
    double const epsilon = zkMath::getRealEpsilon();
    double const limit = zkDataConstants::kDefaultNumberLimit;
    double largest = 0.0;
    for (double x : values) {
        if (std::isfinite(x) && zkMath::abs(x) <= limit)
            largest = std::max(largest, zkMath::abs(x));
    }
    // Values tiny in comparison with the largest one are treated as zero and do not ask for extra
    // decimals.
    double const tolerance = epsilon + epsilon * largest;
    enum { kDefault, kFixed, kExponential } mode = kDefault;
    short decimals = 9, digitsMax = 0, intMax = 0, fracMax = 0;
    for (double x : values) {
        if (!std::isfinite(x) || x > limit || x < -limit || zkMath::abs(x) < tolerance)
            continue;
        long const e = zkMath::exponent(zkMath::abs(x));
        // The length of the mantissa without its point is the number of significant digits. 12.345
        // has exponent 1 and mantissa "1.2345": 5 digits, 2 of them before the point, so 3
        // decimals. For 1200 the decimals come out as -2, which means none are needed.
        std::wstring const text = generalText(zkMath::mantissa(zkMath::abs(x), e), 9);
        short const digits =
            static_cast<short>(text.size() - (text.find(L'.') == std::wstring::npos ? 0 : 1));
        digitsMax = std::max(digitsMax, digits);
        // The exponential form is final for the whole list; from here on only the largest digit
        // count still matters.
        if (mode == kExponential)
            continue;
        short const intDigits = static_cast<short>(e + 1);
        short const fracDigits = static_cast<short>(digits - intDigits);
        intMax = std::max(intMax, intDigits);
        fracMax = std::max(fracMax, fracDigits);
        // Ten or more integer digits do not fit, and neither do tiny values with many decimals:
        // 0.00001 needs 5 decimals and stays fixed, 0.000012 needs 6 and goes exponential.
        if (intDigits > 9 || (e < -4 && fracDigits > 5)) {
            mode = kExponential;
        } else if (fracDigits > 0) {
            mode = kFixed;
            // Keeps the total at 9 digits. The list 12345.6 and 0.123456 would need 5 + 6 places,
            // so the decimals are cut to 4 and the result is "f4".
            if (intMax + fracMax > 9)
                decimals = static_cast<short>(9 - intMax);
        }
    }
    if (mode == kFixed)
        return zkString_v3(L"f" + std::to_wstring(std::min(decimals, fracMax)));
    // One digit stands before the point of the mantissa, so the decimals are one fewer than the
    // digits: 0.000012 gives "e1".
    if (mode == kExponential)
        return zkString_v3(L"e" + std::to_wstring(std::min<short>(digitsMax - 1, 9)));
    return zkString_v3("u");
}

zkString_v3 zkFormatNumber::find(double value) const
{
    return find(std::vector<double>{ value });
}

wchar_t zkFormatNumber::fillCharacter() const
{
    // Only the first character of the fill text counts, and it passes through the Latin-1
    // conversion and back.
    return zkLatin1::widen(zkLatin1::narrow(mFillCharacter.getChar(0)));
}

// The last 'width' characters of width fill characters followed by the text; a
// longer text stays whole.
std::wstring zkFormatNumber::padded(std::wstring const& text, unsigned long width) const
{
    // Besides keeping long texts whole, this test stops the unsigned subtraction below from
    // wrapping around.
    if (text.size() >= width)
        return text;
    return std::wstring(width - text.size(), fillCharacter()) + text;
}

std::wstring zkFormatNumber::withFractionDigits(std::wstring text, double value) const
{
    // Must be called only with a fraction count that is set, as the count is used directly as a
    // number of zeros. With a count of 2, "7" becomes "7.00" and "2.5" becomes "2.50".
    std::wstring const point = mDecimalPointCharacter.getWStringSTL();
    std::size_t at = text.find(point);
    if (at != std::wstring::npos && text.size() - at - point.size() > mMaxNumOfFracDigits) {
        text = generalText(zkMath::round(value, mMaxNumOfFracDigits), 15);
        // The point has to be searched again, because rounding can remove it: 2.999 with two
        // digits becomes "3" and is then completed to "3.00".
        at = text.find(point);
    }
    if (at == std::wstring::npos)
        return text + point + std::wstring(mMaxNumOfFracDigits, L'0');
    std::size_t const shown = text.size() - at - point.size();
    if (shown < mMaxNumOfFracDigits)
        text.append(mMaxNumOfFracDigits - shown, L'0');
    return text;
}

zkString_v3 zkFormatNumber::toFixedWidthString(double value)
{
    // Prefix, specifier and postfix play no part here; the value is written with up to 15
    // significant digits.
    std::wstring text = generalText(value, 15);
    if (mMaxNumOfFracDigits != kUndefinedCount)
        text = withFractionDigits(text, value);
    if (!hasFieldWidth())
        return zkString_v3(text);
    std::size_t const at = text.find(mDecimalPointCharacter.getWStringSTL());
    if (at == std::wstring::npos)
        return text.size() <= mMaxNumOfIntDigits ? zkString_v3(padded(text, mMaxNumOfIntDigits))
                                                 : zkString_v3("?");
    // A number too wide for the column is replaced by "?" and not cut. The test also protects the
    // subtraction below. With 4 integer and 2 fraction digits, 12.5 becomes "12.50" with two fill
    // characters in front.
    if (at > mMaxNumOfIntDigits)
        return zkString_v3("?");
    return zkString_v3(std::wstring(mMaxNumOfIntDigits - at, fillCharacter()) + text);
}

zkString_v3 zkFormatNumber::toFixedWidthString(long value)
{
    std::wstring const text = std::to_wstring(value);
    if (!hasFieldWidth())
        return zkString_v3(text);
    // A minus sign takes up one of the places, so -12 needs a count of 3.
    return text.size() <= mMaxNumOfIntDigits ? zkString_v3(padded(text, mMaxNumOfIntDigits))
                                             : zkString_v3("?");
}

// Unsigned all the way: values from 2^31 up are not read back as negative numbers.
zkString_v3 zkFormatNumber::toFixedWidthString(unsigned long value)
{
    std::wstring const text = std::to_wstring(value);
    if (!hasFieldWidth())
        return zkString_v3(text);
    return text.size() <= mMaxNumOfIntDigits ? zkString_v3(padded(text, mMaxNumOfIntDigits))
                                             : zkString_v3("?");
}

void zkFormatNumber::findMaxFieldWidth(std::vector<double> const& values)
{
    std::wstring const point = mDecimalPointCharacter.getWStringSTL();
    // Both counts restart from zero, so an earlier measurement does not carry over. An empty list
    // leaves an integer count of 0, which is a set width in which no number fits.
    mMaxNumOfIntDigits = 0;
    mMaxNumOfFracDigits = 0;
    bool sawPoint = false;
    for (double value : values) {
        // Uses the same 15 digits as toFixedWidthString(), so the measured and the written texts
        // agree. For 1.5, -20.25 and 300 the counts become 3 and 2, with the minus included.
        std::wstring const text = generalText(value, 15);
        std::size_t const at = text.find(point);
        if (at == std::wstring::npos) {
            mMaxNumOfIntDigits = std::max<unsigned long>(mMaxNumOfIntDigits, text.size());
            continue;
        }
        sawPoint = true;
        mMaxNumOfFracDigits = std::max<unsigned long>(mMaxNumOfFracDigits, text.size() - at - point.size());
        mMaxNumOfIntDigits = std::max<unsigned long>(mMaxNumOfIntDigits, at);
    }
    // If no value has a point, the fraction count is unset again, so that whole numbers are
    // written without one.
    if (!sawPoint)
        mMaxNumOfFracDigits = kUndefinedCount;
}

void zkFormatNumber::findMaxFieldWidth(std::vector<long> const& values)
{
    mMaxNumOfIntDigits = 0;
    // Whole numbers have no fraction, and leaving the count unset keeps the width to the integer
    // digits alone.
    mMaxNumOfFracDigits = kUndefinedCount;
    for (long value : values)
        mMaxNumOfIntDigits = std::max<unsigned long>(mMaxNumOfIntDigits, std::to_wstring(value).size());
}

void zkFormatNumber::findMaxFieldWidth(std::vector<unsigned long> const& values)
{
    mMaxNumOfIntDigits = 0;
    mMaxNumOfFracDigits = kUndefinedCount;
    for (unsigned long value : values)
        mMaxNumOfIntDigits = std::max<unsigned long>(mMaxNumOfIntDigits, std::to_wstring(value).size());
}

// ---------------------------------------------------------------- dump

zkString_v3 zkFormatNumber::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        // The cast back to long makes an unset count show up as the signed constant it was made
        // from.
        writer.addVariable(out, "tUInt   ", "mMaxNumOfIntDigits    ", static_cast<long>(mMaxNumOfIntDigits));
        writer.addVariable(out, "tUInt   ", "mMaxNumOfFracDigits   ", static_cast<long>(mMaxNumOfFracDigits));
        writer.addVariable(out, "zkString_v3", "mFillCharacter        ", mFillCharacter);
        writer.addVariable(out, "zkString_v3", "mDecimalPointCharacter", mDecimalPointCharacter);
        writer.addVariable(out, "zkString_v3", "mThousandsSeparator   ", mThousandsSeparator);
        writer.addVariable(out, "zkString_v3", "mThousandsGrouping    ", mThousandsGrouping);
    }
    // The base part is nested one step deeper and uses up one level, so with levels equal to 1 it
    // contributes an empty text.
    out << zkFormatABC::serialize(target, what, levels - 1, indent + 1,
                                  writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
