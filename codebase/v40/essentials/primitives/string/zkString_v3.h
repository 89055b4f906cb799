#ifndef ZKSTRING_V3_H
#define ZKSTRING_V3_H

#include <memory>
#include <string>
#include <vector>

#include "zkStringIterator.h"

namespace zkGRAPH {

// The engine string. The text is kept in up to five forms (narrow, wide,
// UTF-8, UTF-16 and the escaped form for generated script code); a form is
// made from a valid one the first time somebody asks for it and kept until
// the text changes. Conversions therefore run inside const getters, which is
// why every member is mutable; a string is used by one thread at a time.
class zkString_v3 {
public:
    static constexpr unsigned long kNoPosition = static_cast<unsigned long>(-1);

    static constexpr long kEncodingUndefined = -1;
    static constexpr long kEncodingAscii = 0;
    static constexpr long kEncodingUTF8 = 1;
    static constexpr long kEncodingUTF16 = 2;

    static constexpr long kTextDirectionDefault = 0;
    static constexpr long kTextDirectionLeftToRight = 1;
    static constexpr long kTextDirectionRightToLeft = 2;

    static constexpr long kTrimLeading = 1;
    static constexpr long kTrimTrailing = 2;
    static constexpr long kTrimEnding = 3;
    static constexpr long kTrimMultiple = 4;
    static constexpr long kTrimExtraneous = 5;
    static constexpr long kTrimAll = 6;

    static constexpr long kTrimWhiteSpaces = 0;
    static constexpr long kTrimSpaces = 1;
    static constexpr long kTrimTabs = 2;

    zkString_v3();
    zkString_v3(unsigned long n, char c);
    zkString_v3(std::wstring const& s, long encoding = kEncodingUndefined);
    zkString_v3(wchar_t const* s, long encoding = kEncodingUndefined);
    zkString_v3(std::string const& s, long encoding = kEncodingUndefined);
    zkString_v3(char const* s, long encoding = kEncodingUndefined);
    zkString_v3(std::vector<unsigned char> const& utf8);
    zkString_v3(std::vector<unsigned short> const& utf16);
    zkString_v3(wchar_t c);
    zkString_v3(char c);
    zkString_v3(unsigned char c);
    zkString_v3(zkString_v3 const& other);
    // The characters between two iterators of one string, both ends included.
    zkString_v3(zkStringIterator const& it1, zkStringIterator const& it2);
    ~zkString_v3();

    zkString_v3& operator=(zkString_v3 const& other);
    zkString_v3* clone() const;

    void set(std::vector<unsigned char> const& utf8);
    void set(std::vector<unsigned short> const& utf16);
    void set(char const* s, long encoding = kEncodingUndefined);
    void append(std::vector<unsigned char> const& utf8);
    void append(std::vector<unsigned short> const& utf16);
    void clear() const;
    void reserve(unsigned long n);

    std::vector<unsigned char> const& getUTF8() const;
    std::vector<unsigned short> const& getUTF16() const;
    wchar_t const* getWCStr() const;
    std::wstring getWStringSTL() const;
    std::string getStringSTL() const;
    char const* getCStr() const;
    char const* getString(long unused = 0) const;
    std::string const& getAsDOMString() const;
    long getEncoding() const;
    long getTextDirectionFlag() const;
    bool isEmpty() const;

    std::wstring toWideString(char const* s) const;
    std::wstring toWideString(std::string const& s) const;
    std::wstring toWideString() const;
    std::wstring toWideString(char c) const;
    std::wstring toWideString(unsigned char c) const;
    std::wstring toWideString(wchar_t c) const;
    std::string toNarrowString() const;

    void convertToWStringSTL() const;
    void convertToStringSTL() const;
    void convertUTF16ToUTF8() const;
    void convertUTF8ToUTF16() const;
    void convertUTF8ToSTL() const;
    void convertUTF16ToSTL() const;
    void convertToDOMString() const;

    // Characters (wide characters) and positions.
    unsigned long getSize() const;
    unsigned long getNumOfGlyphs() const;
    wchar_t getChar(unsigned long i) const;
    zkString_v3 getGlyph(unsigned long i) const;
    zkString_v3 getFirstGlyph() const;
    zkString_v3 getLastGlyph() const;
    bool isLineBreak(unsigned long i) const;

    zkStringIterator begin() const;
    zkStringIterator end() const;
    zkStringIterator rbegin() const;
    zkStringIterator rend() const;

    // Equal texts, encoding tags and directions.
    bool operator==(zkString_v3 const& other) const;
    bool operator!=(zkString_v3 const& other) const;
    bool operator<(zkString_v3 const& other) const;
    bool isEqual(zkString_v3 const& other, bool ignoreCase) const;

    zkString_v3& operator+=(zkString_v3 const& other);

    zkString_v3 getSubString(unsigned long pos, unsigned long count) const;
    zkString_v3 getSubString(unsigned long pos) const;
    unsigned long find(zkString_v3 const& s, unsigned long pos = 0) const;
    unsigned long rfind(zkString_v3 const& s, unsigned long pos = kNoPosition) const;

    void insert(unsigned long pos, zkString_v3 const& s);
    // Every occurrence, left to right; replaced text is not searched again. An
    // empty 'from' changes nothing.
    void replace(zkString_v3 const& from, zkString_v3 const& to);

    void split(std::vector<zkString_v3>& out, char c) const;
    void splitIntoLines(std::vector<zkString_v3>& out) const;

    // Trimming by mode (kTrimLeading ...) and character class (kTrimWhiteSpaces ...).
    zkString_v3 trim(long mode = kTrimExtraneous, long what = kTrimWhiteSpaces) const;
    std::wstring trimLeading(std::wstring const& s, long what) const;
    std::wstring trimTrailing(std::wstring const& s, long what) const;
    std::wstring trimEnding(std::wstring const& s, long what) const;
    std::wstring trimMultiple(std::wstring const& s, long what) const;
    std::wstring trimExtraneous(std::wstring const& s, long what) const;
    std::wstring trimAll(std::wstring const& s, long what) const;

    // ASCII letters only; every other character stays as it is.
    void toUpperCase();
    void toLowerCase();
    zkString_v3 getUpperCase() const;
    zkString_v3 getLowerCase() const;

    // The number at the start of the text (leading white space skipped, the rest
    // ignored); 0 when the text does not begin with a number that fits.
    long getAsSInt() const;
    unsigned long getAsUInt() const;
    double getAsReal() const;
    bool getAsBool() const;

private:
    enum zkForm : unsigned {
        kFormUTF8 = 1u, kFormUTF16 = 2u, kFormSTL = 4u, kFormWSTL = 8u, kFormDOM = 16u
    };

    // Marks exactly the given forms valid; the C text stops matching the text.
    void keepOnly(unsigned forms) const;
    void fillFromCText(char const* s, long encoding);
    void decodeUTF8(std::vector<unsigned short>& units, char const* function) const;
    void encodeUTF16(std::vector<unsigned short>& units) const;
    // The wide text without changing which forms of this string are valid.
    std::wstring wideCopy() const;
    bool hasNoTextForm() const;
    void setWide(std::wstring const& text);

    mutable std::string mStringSTL;
    mutable std::wstring mWStringSTL;
    mutable std::vector<unsigned char> mStringUTF8;
    mutable std::vector<unsigned short> mStringUTF16;
    mutable std::string mStringDOM;
    mutable std::unique_ptr<char[]> mCString;
    mutable bool mIsValidUTF8;
    mutable bool mIsValidUTF16;
    mutable bool mIsValidSTL;
    mutable bool mIsValidWSTL;
    mutable bool mIsValidDOM;
    mutable long mEncoding;
    mutable long mTextDirection;

    // mCString still holds the current text (it is dropped by every change).
    mutable bool mIsCurrentCString;
    // Backing store of the texts returned by getCStr() and getString().
    mutable std::string mCStrBuffer;
};

bool operator==(wchar_t const* a, zkString_v3 const& s);
bool operator==(char const* a, zkString_v3 const& s);
bool operator!=(wchar_t const* a, zkString_v3 const& s);
bool operator!=(char const* a, zkString_v3 const& s);

zkString_v3 operator+(zkString_v3 const& a, zkString_v3 const& b);
zkString_v3 operator+(wchar_t const* a, zkString_v3 const& s);
zkString_v3 operator+(char const* a, zkString_v3 const& s);

} // namespace zkGRAPH

#endif
