#ifndef ZKSTRING_OLD_H
#define ZKSTRING_OLD_H

// The old string value, and the static text routines that the whole old generation calls
// without an object. No routine records an error; the conversions that can fail return a
// result code.
//
// White space is blank, tab, vertical tab, line feed and carriage return; a blank is U+0020
// alone; a line break is the carriage return alone.

#include "zkPrimitive.h"

#include <memory>
#include <string>
#include <vector>

namespace zkGRAPH {
class zkUTF16String;
}

class zkString_OLD : public zkPrimitive
{
public:
    static constexpr wchar_t kClassName[] = L"zkString_OLD";

    // The encoding tag only records what the text came from; nothing converts by it.
    static constexpr short kASCIIEncoding = 1;
    static constexpr short kUTF8Encoding = 2;
    static constexpr short kUnicodeEncoding = 3;
    static constexpr short kDefaultEncoding = 3;

    static constexpr short kUnicodeConversionOK = 0;
    static constexpr short kUnicodeSourceExhausted = 1;
    // Never returned: the outputs grow.
    static constexpr short kUnicodeTargetExhausted = 2;
    static constexpr short kUnicodeSourceIllegal = 3;

    static constexpr short kUnicodeStrictConversion = 0;
    static constexpr short kUnicodeLenientConversion = 1;

    zkString_OLD();
    explicit zkString_OLD(std::wstring const& text);
    // Takes the text over instead of copying it.
    explicit zkString_OLD(std::wstring&& text);
    zkString_OLD(std::wstring const& text, short encoding);
    zkString_OLD(zkString_OLD const& other);
    ~zkString_OLD() override;

    short getID() const override;
    long getNumOfItems() const override;
    std::wstring toString() const override;
    // The number at the start of the text; 0 when it starts with none.
    short toShort() const override;
    long toLong() const override;
    float toFloat() const override;
    double toDouble() const override;
    std::wstring toStringNth(long n) const override;
    short toShortNth(long n) const override;
    long toLongNth(long n) const override;
    float toFloatNth(long n) const override;
    double toDoubleNth(long n) const override;
    void setDefaults() override;
    void dump(short level, std::wstring const& parentPath) const override;

    virtual std::wstring getString() const;
    virtual short getEncoding() const;
    virtual void setString(wchar_t const* text);
    virtual void setString(std::wstring const& text);
    virtual void setEncoding(short encoding);
    virtual bool isEmpty() const;
    virtual bool isEqual(wchar_t const* text) const;
    virtual bool isEqual(std::wstring const& text) const;
    // False for a null argument; otherwise equal texts and equal encoding tags.
    virtual bool isEqual(zkString_OLD* other) const;
    virtual long getNumOfLines() const;
    virtual short toPStr255(unsigned char* buffer);
    virtual void setString(unsigned char const* pascalString);

    // Trimming
    static std::wstring dropWhiteSpacesLeading(std::wstring const& text);
    static std::wstring dropWhiteSpacesTrailing(std::wstring const& text);
    static std::wstring dropWhiteSpacesEnding(std::wstring const& text);
    static std::wstring dropWhiteSpacesMultiple(std::wstring const& text);
    static std::wstring dropWhiteSpacesExtraneous(std::wstring const& text);
    static std::wstring dropWhiteSpacesAll(std::wstring const& text);
    static std::wstring dropBlanksLeading(std::wstring const& text);
    static std::wstring dropBlanksTrailing(std::wstring const& text);
    static std::wstring dropBlanksEnding(std::wstring const& text);
    static std::wstring dropBlanksMultiple(std::wstring const& text);
    static std::wstring dropBlanksExtraneous(std::wstring const& text);
    static std::wstring dropBlanksAll(std::wstring const& text);
    // True when the text holds nothing but the white space the routines above drop (or
    // nothing), without making the trimmed text.
    static bool isWhiteSpaceOnly(std::wstring const& text);

    // Case, by the C library's mapping of the current locale
    static void toLowercase(std::wstring& text);
    static void toUppercase(std::wstring& text);
    static void toLowercase(wchar_t* text);
    static void toUppercase(wchar_t* text);
    static std::wstring toLowercaseAsCopy(std::wstring const& text);
    static std::wstring toUppercase(std::wstring const& text);
    static std::wstring capitalize(std::wstring const& text);
    // Only bytes 0 to 127 are mapped; the others are copied.
    static std::string capitalize(std::string const& text);

    // Counting, searching and comparing
    static long countPattern(std::wstring const& text, wchar_t c);
    // Overlapping matches count; an empty pattern counts the length + 1.
    static long countPattern(std::wstring const& text, std::wstring const& pattern);
    static bool containsOnly(std::wstring const& text, std::wstring const& allowed);
    // The number of carriage returns, not that number plus one.
    static long getNumOfLines(std::wstring const& text);
    static bool isEqual(wchar_t const* a, wchar_t const* b);
    // The list is sorted by character codes; -1 when the key is missing.
    static long binarySearch(long n, wchar_t const** list, wchar_t const* key);

    // Replacing and templates
    // An empty search text gives the text unchanged.
    static std::wstring replace(std::wstring const& text, std::wstring const& search,
                                std::wstring const& replacement);
    // Placeholders are filled in one pass: a parameter's own "%n" stays as it is.
    static std::wstring toParamString(std::wstring const& t, std::wstring const& p);
    static std::wstring toParamString(std::wstring const& t, std::wstring const& p1,
                                      std::wstring const& p2);
    static std::wstring toParamString(std::wstring const& t, std::wstring const& p1,
                                      std::wstring const& p2, std::wstring const& p3);
    static std::wstring toParamString(std::wstring const& t, std::wstring const& p1,
                                      std::wstring const& p2, std::wstring const& p3,
                                      std::wstring const& p4);
    static std::wstring toParamString(std::wstring const& t, long n, std::wstring const* params);
    static std::wstring toParamString(std::wstring const& t,
                                      std::vector<std::wstring> const& params);

    // Repairs of number and time texts, in place
    static void commaToPoint(std::wstring& text);
    static void quotesToColons(std::wstring& text);

    // Rearranging
    static std::wstring reverse(std::wstring const& text);
    // Left by n, right for negative n, modulo the length; the empty text stays empty.
    static std::wstring rotate(std::wstring const& text, long n);

    // Texts of values, in a wide stream's default notation
    static std::wstring toString(long value);
    static std::wstring toString(short value);
    static std::wstring toString(double value);
    static std::wstring toString(float value);
    static std::wstring toString(wchar_t const* text);
    static std::wstring toString(wchar_t c);
    static std::wstring toString(std::vector<double> const& values, std::wstring const& separator);
    static std::wstring toString(std::vector<float> const& values, std::wstring const& separator);
    static std::wstring toString(std::vector<long> const& values, std::wstring const& separator);
    static std::wstring toString(std::vector<short> const& values, std::wstring const& separator);
    static std::wstring toString(std::vector<double> const& values);
    static std::wstring toString(std::vector<float> const& values);
    static std::wstring toString(std::vector<long> const& values);
    static std::wstring toString(std::vector<short> const& values);
    static std::wstring formatIndex(long count, long index);

    // Encodings
    // Writes the length byte and the low 8 bits of at most 255 characters; the buffer holds
    // 256 bytes. A character above U+00FF never becomes NUL, '/' or ':' ('?' instead). Not
    // for file names: those go to the file layer as UTF-8 (convertUTF16ToUTF8).
    static short toPStr255(std::wstring const& text, unsigned char* buffer);
    static short toPStr255(wchar_t const* text, unsigned char* buffer);
    // The low 8 bits of every character, with the same guard as toPStr255.
    static std::string wstringToString(std::wstring const& text);
    static std::wstring fromPtoWString(unsigned char const* pascalString);
    // Made from the text's own characters (UTF-16), cut at 255 characters; the caller owns it.
    static std::unique_ptr<zkGRAPH::zkUTF16String> stringToCFString(std::wstring const& text);
    static std::unique_ptr<zkGRAPH::zkUTF16String> cStrToCFString(wchar_t const* text);
    // Appends to bytes; a unit above 0xFFFF is taken as a whole code point.
    static short convertUTF16ToUTF8(std::wstring const& units, std::vector<unsigned char>& bytes,
                                    short mode);
    // Appends one UTF-16 unit per wchar_t.
    static short convertUTF8ToUTF16(unsigned char const* bytes, unsigned long count,
                                    std::wstring& units, short mode);

private:
    std::wstring mString;
    short mEncoding;
};

#endif
