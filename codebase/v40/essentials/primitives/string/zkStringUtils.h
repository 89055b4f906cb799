#ifndef ZKSTRINGUTILS_H
#define ZKSTRINGUTILS_H

#include <memory>
#include <string>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkUTF16String;

// Static helpers on wide texts: counting, small substitutions, case mapping,
// search, rotation, replacement, the byte-string and UTF-8 conversions, numbers
// to text and back, and the "%1".."%4" parameter tokens.
class zkStringUtils {
public:
    zkStringUtils() = delete;

    static constexpr short kUnicodeConversionOK = 0;
    static constexpr short kUnicodeSourceExhausted = 1;
    static constexpr short kUnicodeTargetExhausted = 2;
    static constexpr short kUnicodeSourceIllegal = 3;
    static constexpr short kUnicodeStrictConversion = 0;
    static constexpr short kUnicodeLenientConversion = 1;

    static constexpr wchar_t const* kParamToken1 = L"%1";
    static constexpr wchar_t const* kParamToken2 = L"%2";
    static constexpr wchar_t const* kParamToken3 = L"%3";
    static constexpr wchar_t const* kParamToken4 = L"%4";

    // Overlapping occurrences count; an empty pattern counts length + 1.
    static unsigned long countPattern(std::wstring const& text, std::wstring const& pattern);
    static unsigned long countPattern(std::wstring const& text, wchar_t c);
    // The first comma only; true when there was one.
    static bool commaToPoint(std::wstring& text);
    // Apostrophes and right single quotation marks; returns how many.
    static unsigned long quotesToColons(std::wstring& text);

    // ASCII letters only; a null text is left alone.
    static void toLowercase(wchar_t* text);
    static void toUppercase(wchar_t* text);
    static void toLowercase(std::wstring& text);
    static void toUppercase(std::wstring& text);
    static std::wstring toLowercase(std::wstring const& text);
    static std::wstring toUppercase(std::wstring const& text);

    // -1 when absent (or the table or key is null).
    static long binarySearch(long count, wchar_t const** table, wchar_t const* key);
    static bool isEqual(wchar_t const* a, wchar_t const* b);
    static bool containsOnly(std::wstring const& text, std::wstring const& allowed);
    // The number of carriage returns.
    static unsigned long getNumOfLines(std::wstring const& text);
    // A positive shift moves the characters to the left.
    static std::wstring rotate(std::wstring const& text, long shift);
    // Left to right, inserted text is not searched again; an empty pattern changes nothing.
    static std::wstring replace(std::wstring const& text, std::wstring const& pattern,
                                std::wstring const& replacement);

    // Length byte and the low 8 bits of at most 255 characters into 256 bytes; a
    // character above U+00FF never turns into NUL, '/' or ':' ('?' instead).
    static short toPStr255(wchar_t const* text, unsigned char* target);
    static short toPStr255(std::wstring const& text, unsigned char* target);
    static std::wstring fromPStr255(unsigned char const* source);
    // The caller owns the strings made here.
    static std::unique_ptr<zkUTF16String> toCFString(std::wstring const& text);
    static std::unique_ptr<zkUTF16String> toCFString(wchar_t const* text);
    static std::wstring fromCFString(zkUTF16String const* string);
    // Appends to bytes; returns one of the kUnicode... result codes.
    static short convertUTF16ToUTF8(std::wstring const& text, std::vector<unsigned char>& bytes,
                                    short mode);
    // Latin-1 narrowing ("?" for what has no byte), ending before the first NUL.
    static std::string toString(std::wstring const& text);

    // Numbers in the stream's default form (six significant digits).
    static zkString_v3 toString(double value);
    static zkString_v3 toString(float value);
    static zkString_v3 toString(unsigned long value);
    static zkString_v3 toString(short value);
    static zkString_v3 toString(long value);
    static std::wstring toString(std::vector<double> const& values, std::wstring const& separator);
    static std::wstring toString(std::vector<float> const& values, std::wstring const& separator);
    static std::wstring toString(std::vector<long> const& values, std::wstring const& separator);
    static std::wstring toString(std::vector<short> const& values, std::wstring const& separator);
    static std::wstring toString(std::vector<double> const& values);
    static std::wstring toString(std::vector<float> const& values);
    static std::wstring toString(std::vector<long> const& values);
    static std::wstring toString(std::vector<short> const& values);

    // Components right-aligned in fields of three, one blank apart.
    static std::wstring colorToString(short red, short green, short blue);
    static std::wstring colorToString(short red, short green, short blue, short alpha);
    static std::wstring colorToString(std::vector<short> const& components);

    // "[", the index padded to the width of the reference, "]".
    static zkString_v3 formatIndex(long reference, long index);

    // "%1".."%4" replaced one token after the other.
    static std::wstring toParamString(std::wstring const& text, std::wstring const& first);
    static std::wstring toParamString(std::wstring const& text, std::wstring const& first,
                                      std::wstring const& second);
    static std::wstring toParamString(std::wstring const& text, std::wstring const& first,
                                      std::wstring const& second, std::wstring const& third);
    static std::wstring toParamString(std::wstring const& text, std::wstring const& first,
                                      std::wstring const& second, std::wstring const& third,
                                      std::wstring const& fourth);
    static std::wstring toParamString(std::wstring const& text,
                                      std::vector<std::wstring> const& parameters);

    // The number at the start of the text; throws kStreamError (info "s") when
    // there is none or it does not fit the type.
    static double toDouble(zkString_v3 const& s);
    static float toFloat(zkString_v3 const& s);
    static short toShort(zkString_v3 const& s);
    static long toLong(zkString_v3 const& s);
};

} // namespace zkGRAPH

#endif
