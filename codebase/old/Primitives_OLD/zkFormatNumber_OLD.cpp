/*
 * Turns doubles into text by a compact specifier, pads texts to a common field width and chooses a
 * specifier that suits a set of values. toString has formatNumber parse the stored specifier,
 * scale the value and pass it to one routine per type, then adds prefix, postfix and padding.
 * Digits are first made with '.' as the point; the decimal character is exchanged next and
 * thousands separators go in last, since they are counted from the localized point. The
 * findMaxFieldWidth overloads store widths in the object, and toFixedWidthString and toString both
 * read them, so measuring must come before rendering a column.
 */
#include "zkFormatNumber_OLD.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <iterator>
#include <locale>
#include <sstream>
#include <type_traits>

#include "zkCharacter.h"
#include "zkDataConstants.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFormatSettings.h"
#include "zkLimits.h"
#include "zkMath.h"

using zkGRAPH::zkMath;

namespace
{
// The classic locale keeps grouping and a comma point from the program's global locale out of the
// text. The later steps search for '.' and count characters, so they depend on this.
std::wostringstream classicStream()
{
    std::wostringstream out;
    out.imbue(std::locale::classic());
    return out;
}

// Every tick label is a number: its text is made in a buffer (the same text as a classic-locale
// stream's, which prints as printf's "%.*g" and "%ld" do) instead of through a stream per value.
std::wstring wideText(char const* first, char const* last)
{
    // Widens char by char, which is enough because number texts hold only basic characters such as
    // digits, signs, '.', 'e', "inf" and "nan".
    return std::wstring(first, last);
}

// Prints as "%.*g" does: at most precision significant digits, no trailing zeros, and an exponent
// for very large or very small values. With 9 digits 0.5 gives "0.5" and 1234567890 gives
// "1.23456789e+09".
std::wstring generalText(double value, int precision)
{
    char buffer[128];
    auto const made = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::general, precision);
    // to_chars reports a text too long for the buffer as an error instead of writing past the end;
    // the stream then makes the same text without a length limit.
    if (made.ec == std::errc())
        return wideText(buffer, made.ptr);
    std::wostringstream out = classicStream();
    out << std::setprecision(precision) << value;
    return out.str();
}

// The significant digits of a mantissa's text at the given precision. A mantissa of up to
// four digits, as tick values have, is counted without printing it: where it times 10^k is
// a whole number not ending in 0, it stands within a few units of its last binary digit of
// those k + 1 digits, which any precision of five or more prints as they are.
long significantDigits(double mantissa, int precision)
{
    // The shortcut for 1.25 runs 1.25, 12.5, 125: whole at k = 2, so three digits. Below five
    // digits of precision a four-digit mantissa could be rounded when printed, so the shortcut
    // would count too many.
    if (precision >= 5 && mantissa >= 1.0 && mantissa < 10.0) {
        double scaled = mantissa;
        for (long k = 0; k <= 3; ++k, scaled *= 10.0) {
            if (scaled == std::floor(scaled)) {
                if (k == 0 || std::fmod(scaled, 10.0) != 0.0)
                    return k + 1;
                // A whole number ending in 0 cannot give the count directly, so the printed text
                // below decides.
                break;
            }
        }
    }
    std::wstring const text = generalText(mantissa, precision);
    // Only the point is taken off, so the mantissa must not be negative: a minus sign would count
    // as a digit. find() passes absolute values for this reason.
    return long(text.size()) - (text.find(L'.') != std::wstring::npos ? 1 : 0);
}

template <class T>
std::wstring decimalText(T value)
{
    // to_chars for a floating type would write a point or an exponent, and its text could outgrow
    // the buffer; 32 characters hold any 64-bit whole number with its sign.
    static_assert(std::is_integral_v<T>, "whole numbers only");
    char buffer[32];
    auto const made = std::to_chars(buffer, buffer + sizeof buffer, value);
    return wideText(buffer, made.ptr);
}

// Half away from zero to the given decimals, in double throughout: a 32-bit intermediate
// would cut wide values short.
double roundTo(double value, std::size_t decimals)
{
    // Example: 2.25 to one decimal is 22.5, rounded to 23, giving 2.3.
    double const scale = std::pow(10.0, double(decimals));
    return std::round(value * scale) / scale;
}

// An exponent text has no fraction to complete: it is aligned as a whole, so a column of
// very large or very small values stays readable instead of growing digits after "e+20".
bool isExponentText(std::wstring const& text)
{
    return text.find(L'e') != std::wstring::npos;
}

// Indexed by the power itself, 0 to 9 only. formatSInt checks the range before it looks here, and
// formatExponential uses just 0 to 2.
double const kPowersOfTen[10] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

bool isUpperExponentType(wchar_t type)
{
    return type == L'E' || type == L'G' || type == L'H';
}

// What a parsed specifier asks for.
struct Specifier {
    // The defaults describe a bare "u". digits is the number after the type: decimals for 'f', the
    // power of ten to round to for 'i'. power shifts the value by that power of ten before
    // printing, and signFlag asks for a plus sign on values that are not negative.
    wchar_t type = L'u';
    short digits = 0;
    short power = 0;
    bool signFlag = false;
};
}  // namespace

// ---------------------------------------------------------------- construction

zkFormatNumber_OLD::zkFormatNumber_OLD() : mClassName(kClassName)
{
    setDefaults();
}

zkFormatNumber_OLD::zkFormatNumber_OLD(zkFormatSettings const* settings)
    : mClassName(kClassName)
{
    // The characters are copied out of the settings and the pointer is not kept here, so later
    // changes to the settings do not reach this format.
    takeSettings(settings);
    if (settings)
        setFormatSpecifier(settings->getDefaultNumberFormat());
    else
        setFormatSpecifier(kDefaultFormat);
}

zkFormatNumber_OLD::zkFormatNumber_OLD(zkFormatSettings const* settings,
                                       std::wstring const& formatText)
    : mClassName(kClassName)
{
    takeSettings(settings);
    setFormat(formatText);
}

zkFormatNumber_OLD::zkFormatNumber_OLD(zkFormatNumber_OLD const* other) : mClassName(kClassName)
{
    // set() copies nothing when beginCopy refuses the source, so the members need their defaults
    // first.
    setMemberDefaults();
    set(other);
}

zkFormatNumber_OLD::zkFormatNumber_OLD(zkFormatNumber_OLD const& other)
    : zkFormat(other), mClassName(other.mClassName)
{
    copyMembers(other);
}

zkFormatNumber_OLD& zkFormatNumber_OLD::operator=(zkFormatNumber_OLD const& other)
{
    if (this != &other) {
        zkFormat::operator=(other);
        copyMembers(other);
    }
    return *this;
}

zkFormatNumber_OLD::~zkFormatNumber_OLD() = default;

// Covers only the members declared by this class; the specifier and the base class state are reset
// separately in setDefaults().
void zkFormatNumber_OLD::setMemberDefaults()
{
    mMaxNumOfIntDigits = kUndefined;
    mMaxNumOfFracDigits = kUndefined;
    mFillCharacter = kDefaultFillCharacter;
    mDecimalPointCharacter = kDefaultDecimalPointCharacter;
    mThousandsSeparator = kDefaultThousandsSeparator;
    mThousandsGroupSize = kDefaultThousandsGroupSize;
}

// Shared by the copy constructor, the assignment and set(). A new member must be added here and in
// setMemberDefaults(), or copies will lose it.
void zkFormatNumber_OLD::copyMembers(zkFormatNumber_OLD const& other)
{
    mMaxNumOfIntDigits = other.mMaxNumOfIntDigits;
    mMaxNumOfFracDigits = other.mMaxNumOfFracDigits;
    mFillCharacter = other.mFillCharacter;
    mDecimalPointCharacter = other.mDecimalPointCharacter;
    mThousandsSeparator = other.mThousandsSeparator;
    mThousandsGroupSize = other.mThousandsGroupSize;
}

void zkFormatNumber_OLD::takeSettings(zkFormatSettings const* settings)
{
    // Defaults come first, so null settings still leave every member defined and the field width
    // starts out undefined in both cases.
    setMemberDefaults();
    if (!settings)
        return;
    mFillCharacter = settings->getFillCharacter();
    mDecimalPointCharacter = settings->getDecimalPointCharacter();
    mThousandsSeparator = settings->getThousandsSeparator();
    mThousandsGroupSize = settings->getThousandsGroupSize();
}

// ---------------------------------------------------------------- settings

short zkFormatNumber_OLD::getID() const { return zkFormat::kNumber; }

void zkFormatNumber_OLD::setDefaults()
{
    zkFormat::setDefaults();
    setMemberDefaults();
    setFormatSpecifier(kDefaultFormat);
}

void zkFormatNumber_OLD::set(zkFormatNumber_OLD const* other)
{
    // On refusal the number members stay as they are.
    if (!beginCopy(other))
        return;
    copyMembers(*other);
}

// The integer width alone decides whether toString pads; a fraction width without it has no effect
// there.
bool zkFormatNumber_OLD::hasFieldWidth() const { return mMaxNumOfIntDigits != kUndefined; }
short zkFormatNumber_OLD::getMaxNumOfIntDigits() const { return mMaxNumOfIntDigits; }
short zkFormatNumber_OLD::getMaxNumOfFracDigits() const { return mMaxNumOfFracDigits; }
wchar_t zkFormatNumber_OLD::getFillCharacter() const { return mFillCharacter; }
wchar_t zkFormatNumber_OLD::getDecimalPointCharacter() const { return mDecimalPointCharacter; }
wchar_t zkFormatNumber_OLD::getThousandsSeparator() const { return mThousandsSeparator; }
short zkFormatNumber_OLD::getThousandsGroupSize() const { return mThousandsGroupSize; }
void zkFormatNumber_OLD::setMaxNumOfIntDigits(short digits) { mMaxNumOfIntDigits = digits; }
void zkFormatNumber_OLD::setMaxNumOfFracDigits(short digits) { mMaxNumOfFracDigits = digits; }
void zkFormatNumber_OLD::setFillCharacter(wchar_t c) { mFillCharacter = c; }
void zkFormatNumber_OLD::setDecimalPointCharacter(wchar_t c) { mDecimalPointCharacter = c; }
void zkFormatNumber_OLD::setThousandsSeparator(wchar_t c) { mThousandsSeparator = c; }
void zkFormatNumber_OLD::setThousandsGroupSize(short size) { mThousandsGroupSize = size; }

void zkFormatNumber_OLD::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkFormatNumber_OLD");
    if (!frame.isActive())
        return;
    zkFormat::dump(level, frame.getPath());
}

// ---------------------------------------------------------------- formatting

std::wstring zkFormatNumber_OLD::toString(double value)
{
    // Without a specifier, or when formatNumber records an error and returns an empty text, the
    // result is just prefix and postfix, still padded to the field width.
    std::wstring text = getPrefixString();
    if (hasFormatSpecifier())
        text += formatNumber(value, getFormatSpecifier());
    text += getPostfixString();
    return applyFieldWidth(text);
}

std::wstring zkFormatNumber_OLD::toString(double value, std::wstring const& formatText)
{
    // The format text is stored, not borrowed for one call: later calls of toString(value) use it
    // too. After an error the plain default text is returned, without prefix, postfix, thousands
    // separators or padding.
    setFormat(formatText);
    if (isError())
        return formatDefault(value);
    return toString(value);
}

// Shortcut for a format text that is just the default specifier between two separators. False
// means the case is not covered: text is then left untouched and the value needs the full
// formatting. The comparison with 1e9 is negated so that NaN is turned away as well.
bool zkFormatNumber_OLD::shortWholeText(double value, std::wstring const& formatText,
                                        zkFormatSettings const* settings, std::wstring& text)
{
    // "%.9g" writes a whole number below 10^9 as its digits; -0 keeps its sign there.
    if (formatText.size() != 3 || formatText[0] != zkFormat::kSeparator[0] ||
        formatText[1] != kDefaultFormat[0] || formatText[2] != zkFormat::kSeparator[0] ||
        !(std::fabs(value) < 1e9) || std::trunc(value) != value ||
        (value == 0 && std::signbit(value)))
        return false;
    // Below 10^9 the value fits a 32-bit integer, and sign plus nine digits fit the buffer.
    char buffer[16];
    auto const made = std::to_chars(buffer, buffer + sizeof buffer, std::int32_t(value));
    // Separators go in only where more than a group of digits stands before the point.
    wchar_t const separator =
        settings ? settings->getThousandsSeparator() : kDefaultThousandsSeparator;
    // The length includes a minus sign, so with groups of three "-123" is also declined, although
    // it would get no separator.
    short const group = settings ? settings->getThousandsGroupSize() : kDefaultThousandsGroupSize;
    if (separator != 0 && group >= 1 && made.ptr - buffer > group)
        return false;
    text.assign(buffer, made.ptr);
    return true;
}

// A text longer than the field keeps all its characters: cutting the left ones off would
// show a different number.
std::wstring zkFormatNumber_OLD::applyFieldWidth(std::wstring const& text) const
{
    if (!hasFieldWidth())
        return text;
    // The width is integer plus fraction digits, while the text's length includes point, sign,
    // prefix and postfix. With widths 3 and 2, "1.25" gets one fill character in front.
    long width = mMaxNumOfIntDigits;
    if (mMaxNumOfFracDigits != kUndefined)
        width += mMaxNumOfFracDigits;
    if (width <= long(text.size()))
        return text;
    return std::wstring(std::size_t(width) - text.size(), mFillCharacter) + text;
}

// The number goes into the error's location text and tells which check in formatNumber failed, so
// each keeps its value.
void zkFormatNumber_OLD::recordFormatError(short number, std::wstring const& specifier)
{
    setError(zkError::kInvalidNumberFormat,
             std::wstring(kClassName) + L"/format/" + std::to_wstring(number), specifier);
}

// Reads the specifier from its end: an optional digit, the type before it, and up to three
// characters of sign flag and power in front. Any error is recorded and gives an empty text.
// Example: "+-3f2" means plus sign, power -3, 'f', two decimals, so 1234 becomes 1.234 and prints
// as "+1.23".
std::wstring zkFormatNumber_OLD::formatNumber(double value, std::wstring const& specifier)
{
    if (specifier.empty())
        return std::wstring();
    Specifier spec;
    std::size_t const n = specifier.size();
    std::size_t typeIndex = n - 1;
    // A closing digit belongs to the type before it, so a lone digit is an error. 'u' is the one
    // type that takes no digit and the only one that may end the specifier.
    if (zkCharacter::isDigit(specifier[n - 1])) {
        if (n < 2) {
            recordFormatError(9, specifier);
            return std::wstring();
        }
        typeIndex = n - 2;
        spec.digits = short(specifier[n - 1] - L'0');
        if (isDefaultFormatCharacter(specifier[typeIndex])) {
            recordFormatError(2, specifier);
            return std::wstring();
        }
    } else if (!isDefaultFormatCharacter(specifier[n - 1])) {
        recordFormatError(1, specifier);
        return std::wstring();
    }
    spec.type = specifier[typeIndex];

    wchar_t const* head = specifier.c_str();
    short error = 0;
    // typeIndex equals the number of characters before the type. One is a power digit or '+'; two
    // are a sign and a digit, where '+' sets the sign flag with a positive power and '-' makes the
    // power negative; three are '+', '-' and a digit.
    switch (typeIndex) {
    case 0:
        break;
    case 1:
        if (zkCharacter::isDigit(head[0]))
            spec.power = short(head[0] - L'0');
        else if (head[0] == L'+')
            spec.signFlag = true;
        else
            error = 3;
        break;
    case 2:
        if (!zkCharacter::isDigit(head[1]))
            error = 5;
        else if (head[0] != L'+' && head[0] != L'-')
            error = 4;
        else {
            spec.power = short(head[1] - L'0');
            if (head[0] == L'-')
                spec.power = short(-spec.power);
            else
                spec.signFlag = true;
        }
        break;
    case 3:
        if (!zkCharacter::isDigit(head[2]))
            error = 7;
        else if (head[0] != L'+' || head[1] != L'-')
            error = 6;
        else {
            spec.power = short(-(head[2] - L'0'));
            spec.signFlag = true;
        }
        break;
    default:
        error = 8;
        break;
    }
    // Checked after the head, so a fault in the head is the one reported.
    if (error == 0 && !isFormatCharacter(spec.type))
        error = 9;
    if (error != 0) {
        recordFormatError(error, specifier);
        return std::wstring();
    }

    if (spec.power != 0)
        value *= zkMath::pow(10.0, double(spec.power));

    std::wstring text;
    switch (spec.type) {
    case L'u':
        text = insertThousandsSeparators(formatDefault(value));
        break;
    case L'i':
        text = insertThousandsSeparators(formatSInt(value, spec.digits));
        break;
    case L'f':
        text = insertThousandsSeparators(formatReal(value, spec.digits));
        break;
    // The exponential types return directly: formatExponential places separators and the plus sign
    // itself, because only it knows whether the text ended up with an exponent.
    default:
        return formatExponential(value, spec.digits, spec.type, spec.signFlag);
    }
    return spec.signFlag ? addSign(text, value, spec.digits) : text;
}

std::wstring zkFormatNumber_OLD::formatDefault(double value)
{
    // Nine significant digits, the precision find() also plans with.
    return localizeDecimalCharacter(generalText(value, 9));
}

// Rounds to a multiple of 10^digits, half away from zero. Values beyond the 32-bit range
// are rounded in double and printed whole instead of wrapping.
std::wstring zkFormatNumber_OLD::formatSInt(double value, short digits) const
{
    // Infinity and NaN have no digits to round and come out as "inf" or "nan".
    if (!std::isfinite(value))
        return generalText(value, 9);
    double const p = (digits >= 0 && digits <= 9) ? kPowersOfTen[digits]
                                                  : zkMath::pow(10.0, double(digits));
    // Adding half and cutting gives half away from zero: 1250 with digits 2 is 12.5, then 13, then
    // 1300.
    double const q = std::trunc(value >= 0.0 ? value / p + 0.5 : value / p - 0.5);
    double const whole = q * p;
    // The cast also drops the sign of a negative zero, so -0.4 prints as "0", not "-0".
    if (whole >= -2147483648.0 && whole <= 2147483647.0)
        return decimalText(long(int32_t(whole)));
    std::wostringstream out = classicStream();
    out << std::fixed << std::setprecision(0) << whole;
    return out.str();
}

std::wstring zkFormatNumber_OLD::fixedText(double value, short digits) const
{
    std::wostringstream out = classicStream();
    out << std::fixed << std::setprecision(digits < 0 ? 0 : digits) << value;
    std::wstring text = out.str();
    if (!std::isfinite(value))
        return text;
    // A value that rounds to zero loses its minus: -0.001 with two digits gives "0.00". With
    // digits 0 the text keeps a closing point, so 5 gives "5." and -0.2 gives "0.".
    if (digits >= 1 && digits <= 9) {
        if (text == L"-0." + std::wstring(std::size_t(digits), L'0'))
            text.erase(0, 1);
    } else if (digits == 0) {
        if (text == L"-0")
            text = L"0.";
        else
            text += L'.';
    }
    return text;
}

std::wstring zkFormatNumber_OLD::formatReal(double value, short digits) const
{
    return localizeDecimalCharacter(fixedText(value, digits));
}

// Splits the value into mantissa m and decimal exponent x, adjusts both together, and prints the
// mantissa by formatReal or formatSInt. Each step must keep m times 10^x equal to the value.
std::wstring zkFormatNumber_OLD::formatExponential(double value, short digits, wchar_t type,
                                                   bool signFlag) const
{
    if (!std::isfinite(value)) {
        std::wstring const text = generalText(value, 9);
        return (signFlag && value > 0.0) ? L"+" + text : text;
    }
    double const eps = zkLimits::kDoubleEpsilon;
    double const tol = std::fabs(value) * eps + eps;
    long x = 0;
    double m = value;
    // Only zero itself has no exponent: an absolute tolerance here would print every value
    // below the epsilon, however well defined, as zero.
    if (value != 0.0) {
        x = zkMath::exponent(std::fabs(value));
        m = zkMath::mantissa(value, x);
    }
    // The 'g' types stay in fixed notation while the exponent lies between -4 and digits: with
    // "g3" 1234 prints with three decimals, and 12345 gets an exponent.
    if ((type == L'g' || type == L'G') && x >= -4 && x <= digits) {
        std::wstring text = insertThousandsSeparators(formatReal(value, digits));
        return signFlag ? addSign(text, value, digits) : text;
    }
    // Brings a mantissa that came out just under 1 back to one digit before the point. Zero also
    // passes through here and leaves with x = -1.
    if (std::fabs(m) < 1.0 - tol) {
        x -= 1;
        m *= 10.0;
    }
    // Guarded by tol < 1 for every type: for huge values tol exceeds any mantissa, and the
    // value would print as zero.
    if (tol < 1.0 && std::fabs(m) < tol)
        x = 0;
    // Makes the exponent a multiple of three by moving k digits before the point and taking k
    // decimals away, so the number of printed digits stays the same. 12300 with "h3" has x = 4 and
    // k = 1: "12.30e+03". For negative exponents x = -4 gives k = 2 and x = -6.
    if (type == L'h' || type == L'H') {
        long k = 0;
        if (x >= 0)
            k = x % 3;
        else
            k = (-x % 3 == 1) ? 2 : ((-x % 3 == 2) ? 1 : 0);
        digits = short(digits - k);
        m *= kPowersOfTen[k];
        x -= k;
    }
    // With no decimals left the mantissa is rounded as a whole number, to a multiple of
    // 10^-digits: 12345 with "h0" has digits -1 and mantissa 12.345, which gives "10e+03".
    std::wstring text = digits > 0 ? formatReal(m, digits) : formatSInt(m, short(-digits));
    text += formatExponent(short(x), type);
    // A negative mantissa starts with '-', not a digit, and so gets no plus.
    if (signFlag && !text.empty() && zkCharacter::isDigit(text[0]))
        text.insert(text.begin(), L'+');
    return text;
}

std::wstring zkFormatNumber_OLD::formatExponent(short exponent, wchar_t type) const
{
    // The exponent has at least two digits, as in printf: -3 gives "e-03", 12 gives "e+12" and 100
    // gives "e+100".
    std::wstring text(1, isUpperExponentType(type) ? L'E' : L'e');
    if (exponent < -9)
        text += L'-';
    else if (exponent < 0)
        text += L"-0";
    else if (exponent <= 9)
        text += L"+0";
    else
        text += L'+';
    return text + decimalText(long(exponent < 0 ? -long(exponent) : long(exponent)));
}

// Replaces the first '.', which is the decimal point only as long as no thousands separator has
// been inserted; a settings pair of ',' for decimals and '.' for thousands depends on that order.
std::wstring zkFormatNumber_OLD::localizeDecimalCharacter(std::wstring const& text) const
{
    if (mDecimalPointCharacter == L'.')
        return text;
    std::wstring result = text;
    std::size_t const p = result.find(L'.');
    if (p != std::wstring::npos)
        result[p] = mDecimalPointCharacter;
    return result;
}

// A group size below 1 would never move the insertion point: such a size means no grouping.
std::wstring zkFormatNumber_OLD::insertThousandsSeparators(std::wstring const& text) const
{
    if (mThousandsSeparator == 0 || mThousandsGroupSize < 1)
        return text;
    // The digits of an exponent must not be grouped, and one of these letters marks such a text.
    if (text.find_first_of(L"eEgGhH") != std::wstring::npos)
        return text;
    long const group = mThousandsGroupSize;
    long length = long(text.size());
    std::size_t const point = text.rfind(mDecimalPointCharacter);
    // distance counts from the end of the text, so it stays valid while insertions lengthen the
    // front. "12345.67" has a tail of 3 and starts at 6, which gives "12,345.67"; the next
    // distance, 10, exceeds the length and ends the loop.
    long distance = group;
    if (point != std::wstring::npos)
        distance += length - long(point);
    std::wstring result = text;
    while (length > distance) {
        long const index = length - distance;
        // Prevents "-,123,456": no separator goes directly behind the minus sign.
        if (result[std::size_t(index - 1)] != L'-') {
            result.insert(std::size_t(index), 1, mThousandsSeparator);
            ++length;
        }
        // The extra one steps over the separator just inserted.
        distance += group + 1;
    }
    return result;
}

std::wstring zkFormatNumber_OLD::addSign(std::wstring const& text, double value,
                                         short /*digits*/) const
{
    if (text.empty())
        return text;
    bool hasDigit = false;
    bool allZero = true;
    for (wchar_t c : text) {
        if (zkCharacter::isDigit(c)) {
            hasDigit = true;
            allZero = allZero && c == L'0';
        }
    }
    // Decided by the printed digits, not the value: a small negative value that was rounded to
    // zero shows "+0.00", never "-0.00".
    if (hasDigit && allZero)
        return L"+" + (text[0] == L'-' ? text.substr(1) : text);
    if (value < 0.0)
        return text;
    return L"+" + text;
}

// ---------------------------------------------------------------- syntax

short zkFormatNumber_OLD::verifySyntax(std::wstring const& formatText) const
{
    // splitFormat takes the whole format text in parts[1] and leaves the specifier there; prefix
    // and postfix are not checked here.
    std::wstring parts[3];
    parts[1] = formatText;
    if (splitFormat(parts) != zkError::kNoError)
        return zkError::kInvalidNumberFormat;
    std::wstring const& s = parts[1];
    std::size_t const n = s.size();
    if (n == 0 || isDefaultFormatCharacter(s[n - 1]))
        return zkError::kNoError;
    if (!zkCharacter::isDigit(s[n - 1]) || n < 2 || !isFormatCharacter(s[n - 2]))
        return zkError::kInvalidNumberFormat;
    // By now the last two characters are a type and its digit, so n fixes the length of the head:
    // "f2", then "+f2" or "3f2", then "+3f2" or "-3f2", then "+-3f2". These forms must stay in
    // step with the switch in formatNumber.
    bool valid = false;
    switch (n) {
    case 2:
        valid = true;
        break;
    case 3:
        valid = s[0] == L'+' || zkCharacter::isDigit(s[0]);
        break;
    case 4:
        valid = (s[0] == L'+' || s[0] == L'-') && zkCharacter::isDigit(s[1]);
        break;
    case 5:
        valid = s[0] == L'+' && s[1] == L'-' && zkCharacter::isDigit(s[2]);
        break;
    default:
        break;
    }
    return valid ? zkError::kNoError : zkError::kInvalidNumberFormat;
}

short zkFormatNumber_OLD::toDigit(wchar_t c) const
{
    // '0' and characters that are not digits both give 0, so the result alone does not tell them
    // apart.
    return (c >= L'1' && c <= L'9') ? short(c - L'0') : short(0);
}

bool zkFormatNumber_OLD::isFormatCharacter(wchar_t c)
{
    return c != 0 && std::wstring(kFormatCharacters).find(c) != std::wstring::npos;
}

bool zkFormatNumber_OLD::isDefaultFormatCharacter(wchar_t c) { return c == L'u'; }
bool zkFormatNumber_OLD::isIntegerFormatCharacter(wchar_t c) { return c == L'i'; }
bool zkFormatNumber_OLD::isRealFormatCharacter(wchar_t c) { return c == L'f'; }

// ---------------------------------------------------------------- fixed-width texts

template <class T>
void zkFormatNumber_OLD::measureIntegers(std::vector<T> const& values)
{
    // The width includes a minus sign. An empty list gives width 0, after which padInteger answers
    // "?" for every value.
    std::size_t widest = 0;
    for (T value : values)
        widest = std::max(widest, decimalText(value).size());
    mMaxNumOfIntDigits = short(widest);
    mMaxNumOfFracDigits = -1;
}

template <class T>
void zkFormatNumber_OLD::measureReals(std::vector<T> const& values, int precision)
{
    // The two sides of the point are measured separately, so the column can be aligned at the
    // point even if the widest integer part and the longest fraction come from different values. A
    // text without a point, or with an exponent, counts whole as integer part.
    std::size_t integer = 0;
    std::size_t fraction = 0;
    bool sawPoint = false;
    for (T value : values) {
        std::wstring const text = generalText(double(value), precision);
        std::size_t const p = text.find(mDecimalPointCharacter);
        if (p == std::wstring::npos || isExponentText(text)) {
            integer = std::max(integer, text.size());
        } else {
            fraction = std::max(fraction, text.size() - p - 1);
            integer = std::max(integer, p);
            sawPoint = true;
        }
    }
    // These are the members toString pads with, so measuring also affects this object's ordinary
    // output.
    mMaxNumOfIntDigits = short(integer);
    mMaxNumOfFracDigits = sawPoint ? short(fraction) : short(-1);
}

void zkFormatNumber_OLD::findMaxFieldWidth(std::vector<short> const& values)
{
    measureIntegers(values);
}

void zkFormatNumber_OLD::findMaxFieldWidth(std::vector<long> const& values)
{
    measureIntegers(values);
}

void zkFormatNumber_OLD::findMaxFieldWidth(std::vector<double> const& values)
{
    // 15 digits are what a double always holds, so 0.1 measures as "0.1" without binary noise.
    // toFixedWidthString(double) must use the same precision or texts may not fit.
    measureReals(values, 15);
}

// Floats are measured and rendered at the same 6 digits, so every measured value fits.
void zkFormatNumber_OLD::findMaxFieldWidth(std::vector<float> const& values)
{
    measureReals(values, 6);
}

std::wstring zkFormatNumber_OLD::padInteger(std::wstring const& text) const
{
    // -1 means no integer width was set, and the text passes unpadded.
    if (mMaxNumOfIntDigits == -1)
        return text;
    std::size_t const width = std::size_t(mMaxNumOfIntDigits < 0 ? 0 : mMaxNumOfIntDigits);
    std::size_t p = text.find(mDecimalPointCharacter);
    if (p == std::wstring::npos || isExponentText(text))
        p = text.size();
    // Unlike applyFieldWidth, a value too wide for the column is replaced by "?", which keeps the
    // column's alignment.
    if (p > width)
        return L"?";
    return std::wstring(width - p, mFillCharacter) + text;
}

std::wstring zkFormatNumber_OLD::fixedWidth(double value, int precision) const
{
    std::wstring text = generalText(value, precision);
    short const fraction = mMaxNumOfFracDigits;
    // An exponent text skips this block and is only padded on the left.
    if (fraction != -1 && !isExponentText(text)) {
        std::size_t const wanted = std::size_t(fraction < 0 ? 0 : fraction);
        std::size_t p = text.find(mDecimalPointCharacter);
        // Values other than the measured ones may have more decimals than the column. They are
        // rounded and printed again, not cut: 2.25 in a column with one decimal becomes 2.3.
        if (p != std::wstring::npos && text.size() - p - 1 > wanted) {
            text = generalText(roundTo(value, wanted), precision);
            p = text.find(mDecimalPointCharacter);
        }
        // A whole number gets a point, then the zeros below: 7 with two decimals becomes "7.00".
        if (p == std::wstring::npos) {
            p = text.size();
            text += mDecimalPointCharacter;
        }
        text += std::wstring(wanted - (text.size() - p - 1), L'0');
    }
    return padInteger(text);
}

std::wstring zkFormatNumber_OLD::toFixedWidthString(long value) const
{
    return padInteger(decimalText(value));
}

std::wstring zkFormatNumber_OLD::toFixedWidthString(short value) const
{
    return toFixedWidthString(long(value));
}

std::wstring zkFormatNumber_OLD::toFixedWidthString(double value) const
{
    return fixedWidth(value, 15);
}

std::wstring zkFormatNumber_OLD::toFixedWidthString(float value) const
{
    return fixedWidth(double(value), 6);
}

// ---------------------------------------------------------------- automatic specifiers

std::wstring zkFormatNumber_OLD::find(double value) const
{
    return find(std::vector<double>(1, value));
}

// Returns the bare specifier with no separators: the default for plain values, "f" with the
// decimals needed, or "e" when some value is too large or too small for fixed notation. Example:
// 0.5 needs one decimal and 12.25 two, so both together give "f2".
std::wstring zkFormatNumber_OLD::find(std::vector<double> const& values) const
{
    static constexpr short kMaxDigits = 9;
    enum class State { general, fixed, scientific };

    if (values.empty())
        return kDefaultFormat;
    // NaN has no magnitude: left in, it would make the tolerance NaN and let every value through.
    std::vector<double> numbers;
    std::copy_if(values.begin(), values.end(), std::back_inserter(numbers),
                 [](double v) { return !std::isnan(v); });
    // The tolerance grows with the largest value, so rounding remainders, such as a tick near 0 on
    // a wide axis, do not ask for extra decimals. Zero is below it too and never reaches
    // exponent(). An infinite value makes the tolerance infinite, and the default results.
    double const tol = zkMath::absMax(numbers) * zkLimits::kDoubleEpsilon + zkLimits::kDoubleEpsilon;
    double const limit = zkGRAPH::zkDataConstants::kDefaultNumberLimit;

    State state = State::general;
    long fractionLimit = kMaxDigits;
    long mostSignificant = 0;
    long mostInteger = 0;
    long mostFraction = 0;
    for (double v : numbers) {
        if (v > limit || v < -limit || std::fabs(v) < tol)
            continue;
        long const x = zkMath::exponent(std::fabs(v));
        long const s = significantDigits(zkMath::mantissa(std::fabs(v), x), kMaxDigits);
        // Taken before the scientific check, because the digits after "e" must cover all the
        // counted values, including those after the one that switched the state.
        mostSignificant = std::max(mostSignificant, s);
        if (state == State::scientific)
            continue;
        // i is the number of digits before the point and f the number after it: 12.25 has x = 1
        // and s = 4, so i = 2 and f = 2. For 0.5, i is 0.
        long const i = x + 1;
        long const f = s - i;
        mostInteger = std::max(mostInteger, i);
        mostFraction = std::max(mostFraction, f);
        // Tiny values stay fixed while they are short: 0.00001 has f = 5 and gives "f5", but
        // 0.000012 has f = 6 and gives "e1".
        if (i > kMaxDigits || (x < -4 && f >= 6)) {
            state = State::scientific;
        } else if (f > 0) {
            state = State::fixed;
            // Integer and fraction digits share a budget of nine. 12345.5 followed by 0.123456
            // needs 5 + 6, so the fraction is limited to 4 and the result is "f4".
            if (mostInteger + mostFraction > kMaxDigits)
                fractionLimit = kMaxDigits - mostInteger;
        }
    }
    if (state == State::fixed)
        return L"f" + decimalText(std::min(fractionLimit, mostFraction));
    // One significant digit stands before the point, hence the minus one: 1.5e10 has two and gives
    // "e1".
    if (state == State::scientific)
        return L"e" + decimalText(std::min(mostSignificant - 1, long(kMaxDigits)));
    return kDefaultFormat;
}
