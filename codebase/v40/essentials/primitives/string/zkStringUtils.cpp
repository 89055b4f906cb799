#include "zkStringUtils.h"

#include <algorithm>
#include <cwchar>
#include <locale>
#include <sstream>

#include "zkCharUtils.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkLatin1.h"
#include "zkScalarValue_OLD.h"
#include "zkString_OLD.h"
#include "zkUTF16String.h"

namespace zkGRAPH {

namespace {

// The old number text writes the same default stream form (six significant digits).
template <typename T>
zkString_v3 numberText(T value)
{
    return zkString_v3(zkNumberText_OLD::write(value), zkString_v3::kEncodingUndefined);
}

template <typename T>
T parsed(zkString_v3 const& s, char const* function)
{
    std::wistringstream in(s.getWStringSTL());
    in.imbue(std::locale::classic());
    T value = 0;
    in >> value;
    if (in.fail()) {
        zkDictionary info;
        info.addProperty(zkString_v3("s"), s);
        throw zkException(zkErrorConstants::kStreamError, __LINE__, function, __FILE__, info);
    }
    return value;
}

// Right-aligned in three characters by the component's own size.
std::wstring colorField(short c)
{
    if (c < 0 || c > 999)
        return (c <= 9 ? L"  " : L"") + std::to_wstring(c);
    wchar_t const field[3] = {c > 99 ? wchar_t(L'0' + c / 100) : L' ',
                              c > 9 ? wchar_t(L'0' + c / 10 % 10) : L' ', wchar_t(L'0' + c % 10)};
    return std::wstring(field, 3);
}

} // namespace

// ---------------------------------------------------------------- counting and substitutions

unsigned long zkStringUtils::countPattern(std::wstring const& text, std::wstring const& pattern)
{
    return static_cast<unsigned long>(zkString_OLD::countPattern(text, pattern));
}

unsigned long zkStringUtils::countPattern(std::wstring const& text, wchar_t c)
{
    return static_cast<unsigned long>(std::count(text.begin(), text.end(), c));
}

bool zkStringUtils::commaToPoint(std::wstring& text)
{
    std::size_t const comma = text.find(L',');
    if (comma == std::wstring::npos)
        return false;
    text[comma] = L'.';
    return true;
}

unsigned long zkStringUtils::quotesToColons(std::wstring& text)
{
    unsigned long count = 0;
    for (wchar_t const quote : { zkCharUtils::kSingleQuote, zkCharUtils::kCurlyQuotesEnglish1Close }) {
        for (wchar_t& c : text) {
            if (c == quote) {
                c = zkCharUtils::kColon;
                ++count;
            }
        }
    }
    return count;
}

// ---------------------------------------------------------------- case mapping

void zkStringUtils::toLowercase(wchar_t* text)
{
    for (; text != nullptr && *text != 0; ++text)
        *text = zkCharUtils::toLower(*text);
}

void zkStringUtils::toUppercase(wchar_t* text)
{
    for (; text != nullptr && *text != 0; ++text)
        *text = zkCharUtils::toUpper(*text);
}

void zkStringUtils::toLowercase(std::wstring& text)
{
    std::transform(text.begin(), text.end(), text.begin(), zkCharUtils::toLower);
}

void zkStringUtils::toUppercase(std::wstring& text)
{
    std::transform(text.begin(), text.end(), text.begin(), zkCharUtils::toUpper);
}

std::wstring zkStringUtils::toLowercase(std::wstring const& text)
{
    std::wstring copy(text);
    toLowercase(copy);
    return copy;
}

std::wstring zkStringUtils::toUppercase(std::wstring const& text)
{
    std::wstring copy(text);
    toUppercase(copy);
    return copy;
}

// ---------------------------------------------------------------- search and shape

long zkStringUtils::binarySearch(long count, wchar_t const** table, wchar_t const* key)
{
    return zkString_OLD::binarySearch(count, table, key);
}

bool zkStringUtils::isEqual(wchar_t const* a, wchar_t const* b)
{
    return zkString_OLD::isEqual(a, b);
}

bool zkStringUtils::containsOnly(std::wstring const& text, std::wstring const& allowed)
{
    return zkString_OLD::containsOnly(text, allowed);
}

unsigned long zkStringUtils::getNumOfLines(std::wstring const& text)
{
    return static_cast<unsigned long>(
        std::count_if(text.begin(), text.end(), zkCharUtils::isLineBreak));
}

std::wstring zkStringUtils::rotate(std::wstring const& text, long shift)
{
    return zkString_OLD::rotate(text, shift);
}

std::wstring zkStringUtils::replace(std::wstring const& text, std::wstring const& pattern,
                                    std::wstring const& replacement)
{
    return zkString_OLD::replace(text, pattern, replacement);
}

// ---------------------------------------------------------------- byte strings and UTF-8

short zkStringUtils::toPStr255(wchar_t const* text, unsigned char* target)
{
    return zkString_OLD::toPStr255(text, target);
}

short zkStringUtils::toPStr255(std::wstring const& text, unsigned char* target)
{
    return zkString_OLD::toPStr255(text, target);
}

std::wstring zkStringUtils::fromPStr255(unsigned char const* source)
{
    return fromCFString(zkUTF16String::createWithPascalString(source).get());
}

// Built from the characters' own UTF-16 units: a character beyond U+FFFF becomes a
// pair and an unpaired surrogate stays one unit instead of failing to decode.
std::unique_ptr<zkUTF16String> zkStringUtils::toCFString(std::wstring const& text)
{
    zkString_v3 const string(text);
    std::vector<unsigned short> const& units = string.getUTF16();
    return std::make_unique<zkUTF16String>(std::u16string(units.begin(), units.end()));
}

std::unique_ptr<zkUTF16String> zkStringUtils::toCFString(wchar_t const* text)
{
    unsigned char bytes[256];
    toPStr255(text, bytes);
    return zkUTF16String::createWithPascalString(bytes);
}

std::wstring zkStringUtils::fromCFString(zkUTF16String const* string)
{
    if (string == nullptr)
        return std::wstring();
    std::u16string const& units = string->getUnits();
    return std::wstring(units.begin(), units.end());
}

short zkStringUtils::convertUTF16ToUTF8(std::wstring const& text, std::vector<unsigned char>& bytes,
                                        short mode)
{
    return zkString_OLD::convertUTF16ToUTF8(text, bytes, mode);
}

std::string zkStringUtils::toString(std::wstring const& text)
{
    std::string const narrow = zkLatin1::narrow(text);
    return narrow.substr(0, narrow.find('\0'));
}

// ---------------------------------------------------------------- numbers to text

zkString_v3 zkStringUtils::toString(double value) { return numberText(value); }
zkString_v3 zkStringUtils::toString(float value) { return numberText(static_cast<double>(value)); }
zkString_v3 zkStringUtils::toString(unsigned long value) { return numberText(value); }
zkString_v3 zkStringUtils::toString(short value) { return numberText(value); }
zkString_v3 zkStringUtils::toString(long value) { return numberText(value); }

std::wstring zkStringUtils::toString(std::vector<double> const& values, std::wstring const& separator)
{
    return zkString_OLD::toString(values, separator);
}

std::wstring zkStringUtils::toString(std::vector<float> const& values, std::wstring const& separator)
{
    return zkString_OLD::toString(values, separator);
}

std::wstring zkStringUtils::toString(std::vector<long> const& values, std::wstring const& separator)
{
    return zkString_OLD::toString(values, separator);
}

std::wstring zkStringUtils::toString(std::vector<short> const& values, std::wstring const& separator)
{
    return zkString_OLD::toString(values, separator);
}

std::wstring zkStringUtils::toString(std::vector<double> const& values) { return toString(values, L" "); }
std::wstring zkStringUtils::toString(std::vector<float> const& values) { return toString(values, L" "); }
std::wstring zkStringUtils::toString(std::vector<long> const& values) { return toString(values, L" "); }
std::wstring zkStringUtils::toString(std::vector<short> const& values) { return toString(values, L" "); }

std::wstring zkStringUtils::colorToString(short red, short green, short blue)
{
    return colorField(red) + L" " + colorField(green) + L" " + colorField(blue);
}

std::wstring zkStringUtils::colorToString(short red, short green, short blue, short alpha)
{
    return colorToString(red, green, blue) + L" " + colorField(alpha);
}

std::wstring zkStringUtils::colorToString(std::vector<short> const& components)
{
    if (components.size() == 3)
        return colorToString(components[0], components[1], components[2]);
    if (components.size() == 4)
        return colorToString(components[0], components[1], components[2], components[3]);
    return toString(components, L" ");
}

zkString_v3 zkStringUtils::formatIndex(long reference, long index)
{
    zkString_v3 const width = toString(reference);
    zkString_v3 const shown = toString(index);
    unsigned long const padding =
        width.getSize() > shown.getSize() ? width.getSize() - shown.getSize() : 0;
    return zkString_v3("[") + zkString_v3(padding, ' ') + shown + zkString_v3("]");
}

// ---------------------------------------------------------------- parameter tokens

std::wstring zkStringUtils::toParamString(std::wstring const& text, std::wstring const& first)
{
    return toParamString(text, std::vector<std::wstring>{ first });
}

std::wstring zkStringUtils::toParamString(std::wstring const& text, std::wstring const& first,
                                          std::wstring const& second)
{
    return toParamString(text, std::vector<std::wstring>{ first, second });
}

std::wstring zkStringUtils::toParamString(std::wstring const& text, std::wstring const& first,
                                          std::wstring const& second, std::wstring const& third)
{
    return toParamString(text, std::vector<std::wstring>{ first, second, third });
}

std::wstring zkStringUtils::toParamString(std::wstring const& text, std::wstring const& first,
                                          std::wstring const& second, std::wstring const& third,
                                          std::wstring const& fourth)
{
    return toParamString(text, std::vector<std::wstring>{ first, second, third, fourth });
}

std::wstring zkStringUtils::toParamString(std::wstring const& text,
                                          std::vector<std::wstring> const& parameters)
{
    static wchar_t const* const kTokens[] = { kParamToken1, kParamToken2, kParamToken3, kParamToken4 };
    std::wstring result(text);
    std::size_t const count = std::min<std::size_t>(parameters.size(), 4);
    for (std::size_t i = 0; i < count; ++i)
        result = replace(result, kTokens[i], parameters[i]);
    return result;
}

// ---------------------------------------------------------------- text to numbers

double zkStringUtils::toDouble(zkString_v3 const& s) { return parsed<double>(s, "toDouble"); }
float zkStringUtils::toFloat(zkString_v3 const& s) { return parsed<float>(s, "toFloat"); }
short zkStringUtils::toShort(zkString_v3 const& s) { return parsed<short>(s, "toShort"); }
long zkStringUtils::toLong(zkString_v3 const& s) { return parsed<long>(s, "toLong"); }

} // namespace zkGRAPH
