#include "zkString_OLD.h"

#include "zkCharacter.h"
#include "zkDouble.h"
#include "zkDumpFrame.h"
#include "zkFloat.h"
#include "zkLatin1.h"
#include "zkLogFile.h"
#include "zkLong.h"
#include "zkShort.h"
#include "zkString_v3.h"
#include "zkUTF16String.h"
#include "zkplatform/utf.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <locale>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

bool isWhiteSpace(wchar_t c)
{
    return c == zkCharacter::kSpace || c == zkCharacter::kTab || c == zkCharacter::kVerticalTab
        || c == zkCharacter::kNewLine || c == zkCharacter::kLineBreak;
}

bool isBlank(wchar_t c)
{
    return c == zkCharacter::kSpace;
}

using zkCharClass = bool (*)(wchar_t);

std::wstring dropLeading(std::wstring const& text, zkCharClass inClass)
{
    auto first = std::find_if_not(text.begin(), text.end(), inClass);
    return std::wstring(first, text.end());
}

std::wstring dropTrailing(std::wstring const& text, zkCharClass inClass)
{
    auto last = std::find_if_not(text.rbegin(), text.rend(), inClass);
    return std::wstring(text.begin(), last.base());
}

// Each run of class characters keeps its first character, also at the ends.
std::wstring dropMultiple(std::wstring const& text, zkCharClass inClass)
{
    std::wstring result;
    result.reserve(text.size());
    bool lastKeptOutside = true;
    for (wchar_t c : text) {
        if (!inClass(c)) {
            result.push_back(c);
            lastKeptOutside = true;
        } else if (lastKeptOutside) {
            result.push_back(c);
            lastKeptOutside = false;
        }
    }
    return result;
}

std::wstring dropAll(std::wstring const& text, zkCharClass inClass)
{
    std::wstring result;
    result.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(result),
                 [inClass](wchar_t c) { return !inClass(c); });
    return result;
}

template <class T>
std::wstring joinValues(std::vector<T> const& values, std::wstring const& separator)
{
    std::wstring result;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            result += separator;
        result += zkString_OLD::toString(values[i]);
    }
    return result;
}

// Fills the placeholders in one scan, so text that a parameter brings in is never
// searched again (user text inside a message must stay as it was typed).
std::wstring fillPlaceholders(std::wstring const& t, wchar_t firstDigit, long n,
                              std::wstring const* params)
{
    if (n <= 0 || params == nullptr)
        return t;
    std::wstring result;
    result.reserve(t.size());
    std::size_t i = 0;
    while (i < t.size()) {
        if (t[i] == L'%' && i + 1 < t.size()) {
            long const index = static_cast<long>(t[i + 1]) - static_cast<long>(firstDigit);
            if (index >= 0 && index < n) {
                result += params[index];
                i += 2;
                continue;
            }
        }
        result.push_back(t[i]);
        ++i;
    }
    return result;
}

// The width of a number by the thresholds 9, 99, ... 99999; 0 above 999999.
int indexWidth(long value)
{
    long limit = 9;
    for (int width = 1; width <= 6; ++width) {
        if (value <= limit)
            return width;
        limit = limit * 10 + 9;
    }
    return 0;
}

bool isHighSurrogate(uint32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(uint32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// A lone surrogate is written as its own three bytes (the lenient conversion keeps it); a
// value beyond Unicode as U+FFFD.
void appendUTF8(uint32_t c, std::vector<unsigned char>& bytes)
{
    char encoded[4];
    int length = zkplatform::encodeUtf8(char32_t(c), encoded);
    if (length == 0)
        length = zkplatform::encodeUtf8(U'\uFFFD', encoded);
    bytes.insert(bytes.end(), encoded, encoded + length);
}

// The number of bytes that follow a lead byte.
unsigned trailingBytes(unsigned char lead)
{
    if (lead < 0xC0)
        return 0;
    if (lead < 0xE0)
        return 1;
    if (lead < 0xF0)
        return 2;
    if (lead < 0xF8)
        return 3;
    if (lead < 0xFC)
        return 4;
    return 5;
}

} // namespace

// --- the value ---------------------------------------------------------------------------

zkString_OLD::zkString_OLD() : mEncoding(kDefaultEncoding)
{
    zkPrimitive::setDefaults();
}

zkString_OLD::zkString_OLD(std::wstring const& text) : zkString_OLD()
{
    mString = text;
}

zkString_OLD::zkString_OLD(std::wstring&& text) : zkString_OLD()
{
    mString = std::move(text);
}

zkString_OLD::zkString_OLD(std::wstring const& text, short encoding)
    : mString(text), mEncoding(encoding)
{
}

zkString_OLD::zkString_OLD(zkString_OLD const& other)
    : zkPrimitive(other), mString(other.mString), mEncoding(other.mEncoding)
{
}

zkString_OLD::~zkString_OLD() = default;

short zkString_OLD::getID() const
{
    return zkPrimitive::kString;
}

long zkString_OLD::getNumOfItems() const
{
    return 1;
}

std::wstring zkString_OLD::toString() const
{
    return mString;
}

short zkString_OLD::toShort() const
{
    return zkShort::toValue(mString);
}

long zkString_OLD::toLong() const
{
    return zkLong::toValue(mString);
}

float zkString_OLD::toFloat() const
{
    return zkFloat::toValue(mString);
}

double zkString_OLD::toDouble() const
{
    return zkDouble::toValue(mString);
}

std::wstring zkString_OLD::toStringNth(long n) const
{
    return n == 0 ? mString : std::wstring();
}

short zkString_OLD::toShortNth(long n) const
{
    return n == 0 ? toShort() : short(0);
}

long zkString_OLD::toLongNth(long n) const
{
    return n == 0 ? toLong() : 0L;
}

float zkString_OLD::toFloatNth(long n) const
{
    return n == 0 ? toFloat() : 0.0F;
}

double zkString_OLD::toDoubleNth(long n) const
{
    return n == 0 ? toDouble() : 0.0;
}

void zkString_OLD::setDefaults()
{
    zkPrimitive::setDefaults();
    mEncoding = kDefaultEncoding;
    mString.clear();
}

void zkString_OLD::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"wstring s:      "),
                     zkGRAPH::zkString_v3(mString, zkGRAPH::zkString_v3::kEncodingUndefined));
    zkLogFile::write(zkGRAPH::zkString_v3(L"short encoding: "), mEncoding);
}

std::wstring zkString_OLD::getString() const
{
    return mString;
}

short zkString_OLD::getEncoding() const
{
    return mEncoding;
}

void zkString_OLD::setString(wchar_t const* text)
{
    mString = toString(text);
}

void zkString_OLD::setString(std::wstring const& text)
{
    mString = text;
}

void zkString_OLD::setEncoding(short encoding)
{
    mEncoding = encoding;
}

bool zkString_OLD::isEmpty() const
{
    return mString.empty();
}

bool zkString_OLD::isEqual(wchar_t const* text) const
{
    return text != nullptr && mString == text;
}

bool zkString_OLD::isEqual(std::wstring const& text) const
{
    return mString == text;
}

bool zkString_OLD::isEqual(zkString_OLD* other) const
{
    return other != nullptr && mString == other->mString && mEncoding == other->mEncoding;
}

long zkString_OLD::getNumOfLines() const
{
    return getNumOfLines(mString);
}

short zkString_OLD::toPStr255(unsigned char* buffer)
{
    return toPStr255(mString, buffer);
}

void zkString_OLD::setString(unsigned char const* pascalString)
{
    mString = fromPtoWString(pascalString);
}

// --- trimming ----------------------------------------------------------------------------

std::wstring zkString_OLD::dropWhiteSpacesLeading(std::wstring const& text)
{
    return dropLeading(text, isWhiteSpace);
}

std::wstring zkString_OLD::dropWhiteSpacesTrailing(std::wstring const& text)
{
    return dropTrailing(text, isWhiteSpace);
}

std::wstring zkString_OLD::dropWhiteSpacesEnding(std::wstring const& text)
{
    return dropLeading(dropTrailing(text, isWhiteSpace), isWhiteSpace);
}

bool zkString_OLD::isWhiteSpaceOnly(std::wstring const& text)
{
    return std::all_of(text.begin(), text.end(), isWhiteSpace);
}

std::wstring zkString_OLD::dropWhiteSpacesMultiple(std::wstring const& text)
{
    return dropMultiple(text, isWhiteSpace);
}

std::wstring zkString_OLD::dropWhiteSpacesExtraneous(std::wstring const& text)
{
    return dropMultiple(dropWhiteSpacesEnding(text), isWhiteSpace);
}

std::wstring zkString_OLD::dropWhiteSpacesAll(std::wstring const& text)
{
    return dropAll(text, isWhiteSpace);
}

std::wstring zkString_OLD::dropBlanksLeading(std::wstring const& text)
{
    return dropLeading(text, isBlank);
}

std::wstring zkString_OLD::dropBlanksTrailing(std::wstring const& text)
{
    return dropTrailing(text, isBlank);
}

std::wstring zkString_OLD::dropBlanksEnding(std::wstring const& text)
{
    return dropLeading(dropTrailing(text, isBlank), isBlank);
}

std::wstring zkString_OLD::dropBlanksMultiple(std::wstring const& text)
{
    return dropMultiple(text, isBlank);
}

std::wstring zkString_OLD::dropBlanksExtraneous(std::wstring const& text)
{
    return dropMultiple(dropBlanksEnding(text), isBlank);
}

std::wstring zkString_OLD::dropBlanksAll(std::wstring const& text)
{
    return dropAll(text, isBlank);
}

// --- case --------------------------------------------------------------------------------

namespace {

// The process stays in the "C" locale, where towupper knows ASCII only; month and weekday
// names need the full Unicode case mapping, so it comes from a locale of its own.
std::ctype<wchar_t> const* unicodeCase()
{
    static std::ctype<wchar_t> const* facet = []() -> std::ctype<wchar_t> const* {
        try {
            static std::locale const unicode("C.UTF-8");
            return &std::use_facet<std::ctype<wchar_t>>(unicode);
        } catch (std::exception const&) {
            return nullptr;
        }
    }();
    return facet;
}

// Function names, font names and keywords are ASCII, where the full mapping changes A-Z only
// and costs a facet call per character.
bool isAscii(wchar_t c) { return static_cast<std::make_unsigned_t<wchar_t>>(c) < 0x80; }

wchar_t upperOf(wchar_t c)
{
    if (isAscii(c))
        return c >= L'a' && c <= L'z' ? wchar_t(c - L'a' + L'A') : c;
    std::ctype<wchar_t> const* facet = unicodeCase();
    return facet ? facet->toupper(c) : static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
}

wchar_t lowerOf(wchar_t c)
{
    if (isAscii(c))
        return c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c;
    std::ctype<wchar_t> const* facet = unicodeCase();
    return facet ? facet->tolower(c) : static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

}  // namespace

void zkString_OLD::toLowercase(std::wstring& text)
{
    for (wchar_t& c : text)
        c = lowerOf(c);
}

void zkString_OLD::toUppercase(std::wstring& text)
{
    for (wchar_t& c : text)
        c = upperOf(c);
}

void zkString_OLD::toLowercase(wchar_t* text)
{
    for (; text != nullptr && *text != 0; ++text)
        *text = lowerOf(*text);
}

void zkString_OLD::toUppercase(wchar_t* text)
{
    for (; text != nullptr && *text != 0; ++text)
        *text = upperOf(*text);
}

std::wstring zkString_OLD::toLowercaseAsCopy(std::wstring const& text)
{
    std::wstring copy = text;
    toLowercase(copy);
    return copy;
}

std::wstring zkString_OLD::toUppercase(std::wstring const& text)
{
    std::wstring copy = text;
    toUppercase(copy);
    return copy;
}

std::wstring zkString_OLD::capitalize(std::wstring const& text)
{
    std::wstring result = text;
    bool wordStart = true;
    for (wchar_t& c : result) {
        if (wordStart && !isBlank(c)) {
            c = upperOf(c);
            wordStart = false;
        } else {
            wordStart = isBlank(c);
        }
    }
    return result;
}

std::string zkString_OLD::capitalize(std::string const& text)
{
    std::string result = text;
    bool wordStart = true;
    for (char& c : result) {
        unsigned char const byte = static_cast<unsigned char>(c);
        if (wordStart && byte != ' ') {
            // Bytes above 127 are no characters of their own in a narrow text; keep them.
            if (byte < 128)
                c = static_cast<char>(std::toupper(byte));
            wordStart = false;
        } else {
            wordStart = byte == ' ';
        }
    }
    return result;
}

// --- counting, searching and comparing ---------------------------------------------------

long zkString_OLD::countPattern(std::wstring const& text, wchar_t c)
{
    return static_cast<long>(std::count(text.begin(), text.end(), c));
}

long zkString_OLD::countPattern(std::wstring const& text, std::wstring const& pattern)
{
    long count = 0;
    std::size_t from = 0;
    for (;;) {
        std::size_t const found = text.find(pattern, from);
        if (found == std::wstring::npos)
            return count;
        ++count;
        from = found + 1;
    }
}

bool zkString_OLD::containsOnly(std::wstring const& text, std::wstring const& allowed)
{
    return text.find_first_not_of(allowed) == std::wstring::npos;
}

long zkString_OLD::getNumOfLines(std::wstring const& text)
{
    return static_cast<long>(std::count_if(text.begin(), text.end(), zkCharacter::isLineBreak));
}

bool zkString_OLD::isEqual(wchar_t const* a, wchar_t const* b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    return std::wcscmp(a, b) == 0;
}

long zkString_OLD::binarySearch(long n, wchar_t const** list, wchar_t const* key)
{
    if (list == nullptr || key == nullptr)
        return -1;
    long low = 0;
    long high = n - 1;
    while (low <= high) {
        long const mid = (low + high) / 2;
        int const order = std::wcscmp(key, list[mid]);
        if (order == 0)
            return mid;
        if (order < 0)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return -1;
}

// --- replacing and templates -------------------------------------------------------------

std::wstring zkString_OLD::replace(std::wstring const& text, std::wstring const& search,
                                   std::wstring const& replacement)
{
    // An empty search text matches everywhere and would never end the scan.
    if (search.empty())
        return text;
    std::wstring result = text;
    std::size_t position = 0;
    for (;;) {
        std::size_t const found = result.find(search, position);
        if (found == std::wstring::npos)
            break;
        result.replace(found, search.size(), replacement);
        position = found + replacement.size();
        if (position >= result.size())
            break;
    }
    return result;
}

std::wstring zkString_OLD::toParamString(std::wstring const& t, std::wstring const& p)
{
    return fillPlaceholders(t, L'0', 1, &p);
}

std::wstring zkString_OLD::toParamString(std::wstring const& t, std::wstring const& p1,
                                         std::wstring const& p2)
{
    std::wstring const params[] = {p1, p2};
    return fillPlaceholders(t, L'1', 2, params);
}

std::wstring zkString_OLD::toParamString(std::wstring const& t, std::wstring const& p1,
                                         std::wstring const& p2, std::wstring const& p3)
{
    std::wstring const params[] = {p1, p2, p3};
    return fillPlaceholders(t, L'1', 3, params);
}

std::wstring zkString_OLD::toParamString(std::wstring const& t, std::wstring const& p1,
                                         std::wstring const& p2, std::wstring const& p3,
                                         std::wstring const& p4)
{
    std::wstring const params[] = {p1, p2, p3, p4};
    return fillPlaceholders(t, L'1', 4, params);
}

std::wstring zkString_OLD::toParamString(std::wstring const& t, long n, std::wstring const* params)
{
    return fillPlaceholders(t, L'1', std::min(n, 4L), params);
}

std::wstring zkString_OLD::toParamString(std::wstring const& t,
                                         std::vector<std::wstring> const& params)
{
    return toParamString(t, static_cast<long>(params.size()), params.data());
}

// --- repairs -----------------------------------------------------------------------------

void zkString_OLD::commaToPoint(std::wstring& text)
{
    std::size_t const comma = text.find(L',');
    if (comma != std::wstring::npos)
        text[comma] = L'.';
}

void zkString_OLD::quotesToColons(std::wstring& text)
{
    for (wchar_t& c : text) {
        if (c == L'\'' || c == zkCharacter::kCurlyQuotesEnglish1Close)
            c = L':';
    }
}

// --- rearranging -------------------------------------------------------------------------

std::wstring zkString_OLD::reverse(std::wstring const& text)
{
    return std::wstring(text.rbegin(), text.rend());
}

std::wstring zkString_OLD::rotate(std::wstring const& text, long n)
{
    if (n == 0 || text.empty())
        return text;
    long const length = static_cast<long>(text.size());
    long const start = n > 0 ? n % length : (length - ((-n) % length)) % length;
    std::wstring result;
    result.reserve(text.size());
    for (long i = 0; i < length; ++i)
        result.push_back(text[static_cast<std::size_t>((start + i) % length)]);
    return result;
}

// --- texts of values ---------------------------------------------------------------------

std::wstring zkString_OLD::toString(long value)
{
    return zkNumberText_OLD::write(value);
}

std::wstring zkString_OLD::toString(short value)
{
    return zkNumberText_OLD::write(value);
}

std::wstring zkString_OLD::toString(double value)
{
    return zkNumberText_OLD::write(value);
}

std::wstring zkString_OLD::toString(float value)
{
    return zkNumberText_OLD::write(value);
}

std::wstring zkString_OLD::toString(wchar_t const* text)
{
    return text != nullptr ? std::wstring(text) : std::wstring();
}

std::wstring zkString_OLD::toString(wchar_t c)
{
    return std::wstring(1, c);
}

std::wstring zkString_OLD::toString(std::vector<double> const& values,
                                    std::wstring const& separator)
{
    return joinValues(values, separator);
}

std::wstring zkString_OLD::toString(std::vector<float> const& values,
                                    std::wstring const& separator)
{
    return joinValues(values, separator);
}

std::wstring zkString_OLD::toString(std::vector<long> const& values, std::wstring const& separator)
{
    return joinValues(values, separator);
}

std::wstring zkString_OLD::toString(std::vector<short> const& values,
                                    std::wstring const& separator)
{
    return joinValues(values, separator);
}

std::wstring zkString_OLD::toString(std::vector<double> const& values)
{
    return joinValues(values, L" ");
}

std::wstring zkString_OLD::toString(std::vector<float> const& values)
{
    return joinValues(values, L" ");
}

std::wstring zkString_OLD::toString(std::vector<long> const& values)
{
    return joinValues(values, L" ");
}

std::wstring zkString_OLD::toString(std::vector<short> const& values)
{
    return joinValues(values, L" ");
}

std::wstring zkString_OLD::formatIndex(long count, long index)
{
    int const countWidth = indexWidth(count);
    if (countWidth == 0)
        return std::wstring();
    int const gap = std::max(0, countWidth - indexWidth(index));
    return L"[" + std::wstring(static_cast<std::size_t>(gap), L' ') + toString(index) + L"] ";
}

// --- encodings ---------------------------------------------------------------------------

short zkString_OLD::toPStr255(std::wstring const& text, unsigned char* buffer)
{
    if (buffer == nullptr)
        return 0;
    std::size_t const length = std::min<std::size_t>(255, text.size());
    buffer[0] = static_cast<unsigned char>(length);
    for (std::size_t i = 0; i < length; ++i)
        buffer[i + 1] = static_cast<unsigned char>(zkLatin1::truncateLow8(text[i]));
    return static_cast<short>(length);
}

short zkString_OLD::toPStr255(wchar_t const* text, unsigned char* buffer)
{
    return toPStr255(toString(text), buffer);
}

std::string zkString_OLD::wstringToString(std::wstring const& text)
{
    return zkLatin1::truncateLow8(text);
}

std::wstring zkString_OLD::fromPtoWString(unsigned char const* pascalString)
{
    auto decoded = zkGRAPH::zkUTF16String::createWithPascalString(pascalString);
    if (!decoded)
        return std::wstring();
    std::u16string units(static_cast<std::size_t>(decoded->getLength()), u'\0');
    decoded->getCharacters(0, decoded->getLength(), units.data());
    return std::wstring(units.begin(), units.end());
}

std::unique_ptr<zkGRAPH::zkUTF16String> zkString_OLD::stringToCFString(std::wstring const& text)
{
    // Built from the characters themselves: a round trip through 8 bits would turn every
    // character above U+00FF into another one.
    std::u16string units;
    std::size_t const length = std::min<std::size_t>(255, text.size());
    for (std::size_t i = 0; i < length; ++i)
        zkplatform::appendUtf16(static_cast<char32_t>(text[i]), units);
    return std::make_unique<zkGRAPH::zkUTF16String>(std::move(units));
}

std::unique_ptr<zkGRAPH::zkUTF16String> zkString_OLD::cStrToCFString(wchar_t const* text)
{
    return stringToCFString(toString(text));
}

short zkString_OLD::convertUTF16ToUTF8(std::wstring const& units,
                                       std::vector<unsigned char>& bytes, short mode)
{
    bool const strict = mode == kUnicodeStrictConversion;
    // Font names are converted per text drawn: one block for the usual all-ASCII name
    // instead of the vector's doublings.
    bytes.reserve(bytes.size() + units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        uint32_t c = static_cast<uint32_t>(units[i]);
        if (isHighSurrogate(c)) {
            if (i + 1 == units.size())
                return kUnicodeSourceExhausted;
            uint32_t const next = static_cast<uint32_t>(units[i + 1]);
            if (isLowSurrogate(next)) {
                c = ((c - 0xD800) << 10) + (next - 0xDC00) + 0x10000;
                ++i;
            } else if (strict) {
                return kUnicodeSourceIllegal;
            }
        } else if (isLowSurrogate(c) && strict) {
            return kUnicodeSourceIllegal;
        }
        appendUTF8(c, bytes);
    }
    return kUnicodeConversionOK;
}

short zkString_OLD::convertUTF8ToUTF16(unsigned char const* bytes, unsigned long count,
                                       std::wstring& units, short /*mode*/)
{
    if (bytes == nullptr)
        return count == 0 ? kUnicodeConversionOK : kUnicodeSourceIllegal;
    std::u16string decoded;
    short result = kUnicodeConversionOK;
    unsigned long i = 0;
    std::string_view const text(reinterpret_cast<char const*>(bytes), count);
    while (i < count) {
        char32_t value = 0;
        int const length = zkplatform::decodeUtf8At(text, i, value);
        if (length == 0) {
            // A sequence that the end cuts short is told apart from one that is wrong.
            result = count - i < trailingBytes(bytes[i]) + 1 ? kUnicodeSourceExhausted : kUnicodeSourceIllegal;
            break;
        }
        zkplatform::appendUtf16(value, decoded);
        i += unsigned(length);
    }
    units.append(decoded.begin(), decoded.end());
    return result;
}
