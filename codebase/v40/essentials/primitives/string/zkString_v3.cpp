/*
 * Holds one text in up to five interchangeable forms (narrow, wide, UTF-8, UTF-16 and an escaped
 * script form), each with a flag that tells whether its buffer is current. Setters and edits write
 * one or two forms and then call keepOnly, which marks the others stale; getters rebuild the form
 * they need on demand and leave it flagged for later calls. The wide form is the hub: indexing,
 * searching, trimming and case mapping work on it, and most conversions pass through it. Since
 * const methods fill these buffers too, an object shared between threads needs a lock even for
 * reading.
 */
#include "zkString_v3.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <locale>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "zkCharUtils.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkLatin1.h"
#include "zkTokenizer_OLD.h"
#include "zkplatform/utf.h"

namespace zkGRAPH {

namespace {

[[noreturn]] void throwError(long errorID, unsigned long line, char const* function,
                             zkDictionary const& info = zkDictionary())
{
    throw zkException(errorID, line, function, __FILE__, info);
}

[[noreturn]] void throwByteError(long errorID, unsigned long line, char const* function,
                                 char const* name, unsigned char byte)
{
    zkDictionary info;
    info.addProperty(zkString_v3(name), byte);
    throwError(errorID, line, function, info);
}

// written is the number of elements the output held when memory ran out, so the error shows how
// far the conversion came.
[[noreturn]] void throwOutOfMemory(unsigned long line, char const* function, char const* name,
                                   unsigned long written)
{
    zkDictionary info;
    info.addProperty(zkString_v3(name), written);
    throwError(zkErrorConstants::kOutOfMemory, line, function, info);
}

using zkplatform::isHighSurrogate;
using zkplatform::isLowSurrogate;

constexpr uint32_t kMaxCodePoint = 0x10FFFFu;
constexpr uint32_t kReplacementCharacter = zkplatform::kReplacementCharacter;

// Why the sequence at `at` is not UTF-8, with the byte that tells (utf.h).
[[noreturn]] void throwDecodingError(std::string_view text, std::size_t at, char const* function)
{
    zkplatform::Utf8Fault const fault = zkplatform::utf8FaultAt(text, at);
    unsigned char const told = static_cast<unsigned char>(text[fault.at]);
    if (fault.cut)
        throwByteError(zkErrorConstants::kUnicodeSourceExhausted, __LINE__, function, "*sourceIt", told);
    // The property name tells which byte failed: "*sourceIt" when it is the first byte of the
    // sequence, "a" when it is a later one.
    throwByteError(zkErrorConstants::kUnicodeSourceIllegal, __LINE__, function, fault.at == at ? "*sourceIt" : "a",
                   told);
}

// Expects c to be at most 0x10FFFF; for 0x110000 the first unit would come out as 0xDC00, which is
// a low surrogate, so callers replace larger values beforehand. Example: U+1F600 leaves v =
// 0xF600, whose upper bits 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
void appendUnits(std::vector<unsigned short>& units, uint32_t c)
{
    if (c <= 0xFFFFu) {
        units.push_back(static_cast<unsigned short>(c));
        return;
    }
    uint32_t const v = c - 0x10000u;
    units.push_back(static_cast<unsigned short>(0xD800u + (v >> 10)));
    units.push_back(static_cast<unsigned short>(0xDC00u + (v & 0x3FFu)));
}

// A lone surrogate is written as its own three bytes, as the wide form holds it; a value beyond
// Unicode as U+FFFD.
void appendUTF8(std::vector<unsigned char>& bytes, uint32_t c)
{
    char encoded[4];
    int length = zkplatform::encodeUtf8(char32_t(c), encoded);
    // A length of 0 means the value has no encoding, so the replacement character takes its place
    // and the text keeps a visible mark where the value stood.
    if (length == 0)
        length = zkplatform::encodeUtf8(char32_t(kReplacementCharacter), encoded);
    bytes.insert(bytes.end(), encoded, encoded + length);
}

// Four lowercase hex digits behind a backslash-u.
void appendEscape(std::string& out, uint32_t unit)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    // Takes four bits at a time from the top, so 0xE9 gives the digits 00e9. Bits above the lowest
    // sixteen are dropped, which is why larger characters have to be split into two units before
    // they get here.
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(unit >> shift) & 0xFu];
}

// Characters that would end or rewrite the script literal or the page around it.
bool needsEscape(uint32_t c)
{
    // Everything outside 0x20 to 0x7E is escaped, so the script form is plain ASCII and does not
    // depend on the encoding of the page. This also covers U+2028 and U+2029, which a script may
    // read as line ends.
    if (c < 0x20u || c > 0x7Eu)
        return true;
    switch (c) {
        case '"': case '\'': case '\\': case '<': case '>': case '&': return true;
        default: return false;
    }
}

} // namespace

// ---------------------------------------------------------------- construction

zkString_v3::zkString_v3()
    : mCString(), mIsValidUTF8(true), mIsValidUTF16(true), mIsValidSTL(true),
      mIsValidWSTL(true), mIsValidDOM(false), mEncoding(kEncodingUndefined),
      mTextDirection(kTextDirectionDefault), mIsCurrentCString(false)
{
}

// Bytes are taken unsigned, so 0xE9 is U+00E9 in the wide form and both forms agree.
zkString_v3::zkString_v3(unsigned long n, char c) : zkString_v3()
{
    mStringSTL.assign(n, c);
    mWStringSTL.assign(n, zkLatin1::widen(c));
    keepOnly(kFormSTL | kFormWSTL);
}

zkString_v3::zkString_v3(std::wstring const& s, long encoding) : zkString_v3()
{
    mWStringSTL = s;
    mEncoding = encoding;
    keepOnly(kFormWSTL);
}

// A null pointer gives the empty text, because the wide buffer simply stays as the default
// constructor left it.
zkString_v3::zkString_v3(wchar_t const* s, long encoding) : zkString_v3()
{
    if (s != nullptr)
        mWStringSTL = s;
    mEncoding = encoding;
    keepOnly(kFormWSTL);
}

// Every byte counts, embedded zeros included: both forms hold the same text.
zkString_v3::zkString_v3(std::string const& s, long encoding) : zkString_v3()
{
    mStringSTL = s;
    mWStringSTL = zkLatin1::widen(s);
    mEncoding = encoding;
    keepOnly(kFormSTL | kFormWSTL);
}

zkString_v3::zkString_v3(char const* s, long encoding) : zkString_v3()
{
    set(s, encoding);
}

// The bytes are stored without being decoded. A malformed sequence therefore throws later, in the
// first call that needs the text in another form.
zkString_v3::zkString_v3(std::vector<unsigned char> const& utf8) : zkString_v3()
{
    mStringUTF8 = utf8;
    keepOnly(kFormUTF8);
}

zkString_v3::zkString_v3(std::vector<unsigned short> const& utf16) : zkString_v3()
{
    mStringUTF16 = utf16;
    keepOnly(kFormUTF16);
}

zkString_v3::zkString_v3(wchar_t c) : zkString_v3(std::wstring(1, c))
{
}

zkString_v3::zkString_v3(char c) : zkString_v3()
{
    mWStringSTL = toWideString(c);
    keepOnly(kFormWSTL);
}

zkString_v3::zkString_v3(unsigned char c) : zkString_v3()
{
    mWStringSTL = toWideString(c);
    keepOnly(kFormWSTL);
}

// The C text is owned by one object and stays with the source, so getString() on the copy works
// from the wide form instead.
zkString_v3::zkString_v3(zkString_v3 const& other)
    : mStringSTL(other.mStringSTL), mWStringSTL(other.mWStringSTL),
      mStringUTF8(other.mStringUTF8), mStringUTF16(other.mStringUTF16),
      mStringDOM(other.mStringDOM), mCString(), mIsValidUTF8(other.mIsValidUTF8),
      mIsValidUTF16(other.mIsValidUTF16), mIsValidSTL(other.mIsValidSTL),
      mIsValidWSTL(other.mIsValidWSTL), mIsValidDOM(other.mIsValidDOM),
      mEncoding(other.mEncoding), mTextDirection(other.mTextDirection),
      mIsCurrentCString(false)
{
}

zkString_v3::~zkString_v3() = default;

zkString_v3& zkString_v3::operator=(zkString_v3 const& other)
{
    // Without this test, assigning a string to itself would drop its C text below and leave
    // pointers handed out by getString() dangling.
    if (this == &other)
        return *this;
    mStringSTL = other.mStringSTL;
    mWStringSTL = other.mWStringSTL;
    mStringUTF8 = other.mStringUTF8;
    mStringUTF16 = other.mStringUTF16;
    mStringDOM = other.mStringDOM;
    mIsValidUTF8 = other.mIsValidUTF8;
    mIsValidUTF16 = other.mIsValidUTF16;
    mIsValidSTL = other.mIsValidSTL;
    mIsValidWSTL = other.mIsValidWSTL;
    mIsValidDOM = other.mIsValidDOM;
    mEncoding = other.mEncoding;
    mTextDirection = other.mTextDirection;
    // The C text belonged to the old value. Pointers that getString() returned from it end here.
    mCString.reset();
    mIsCurrentCString = false;
    return *this;
}

// The caller owns the returned object and has to delete it.
zkString_v3* zkString_v3::clone() const
{
    return new zkString_v3(*this);
}

// ---------------------------------------------------------------- setters

void zkString_v3::keepOnly(unsigned forms) const
{
    // Only flags change here; stale buffers keep their old contents until a conversion overwrites
    // them. A form named in forms must already hold the new text when this is called.
    mIsValidUTF8 = (forms & kFormUTF8) != 0;
    mIsValidUTF16 = (forms & kFormUTF16) != 0;
    mIsValidSTL = (forms & kFormSTL) != 0;
    mIsValidWSTL = (forms & kFormWSTL) != 0;
    mIsValidDOM = (forms & kFormDOM) != 0;
    mIsCurrentCString = false;
}

void zkString_v3::set(std::vector<unsigned char> const& utf8)
{
    // getUTF8() returns a reference to this member, so a caller may hand it straight back. There
    // is nothing to copy then, but the other forms are still marked stale.
    if (&utf8 != &mStringUTF8)
        mStringUTF8 = utf8;
    keepOnly(kFormUTF8);
}

void zkString_v3::set(std::vector<unsigned short> const& utf16)
{
    if (&utf16 != &mStringUTF16)
        mStringUTF16 = utf16;
    keepOnly(kFormUTF16);
}

// The copy is made before the forms are filled, so a text that points into this
// string's own buffers (its C text or a getCStr() result) is read intact.
void zkString_v3::set(char const* s, long encoding)
{
    if (s == nullptr)
        s = "";
    std::size_t const length = std::strlen(s);
    std::unique_ptr<char[]> copy(new char[length + 1]);
    std::memcpy(copy.get(), s, length + 1);
    mEncoding = encoding;
    fillFromCText(copy.get(), encoding);
    mCString = std::move(copy);
    // Has to come after fillFromCText, because keepOnly in there clears this flag.
    mIsCurrentCString = true;
}

void zkString_v3::fillFromCText(char const* s, long encoding)
{
    std::size_t const length = std::strlen(s);
    unsigned char const* bytes = reinterpret_cast<unsigned char const*>(s);
    // The encoding decides how the bytes are read. The bytes C3 A9 are stored as they are for
    // UTF-8 and later decode to the single character U+00E9; under an encoding other than the two
    // tested here they become the two characters U+00C3 and U+00A9.
    if (encoding == kEncodingUTF8) {
        mStringUTF8.assign(bytes, bytes + length);
        keepOnly(kFormUTF8);
    } else if (encoding == kEncodingUTF16) {
        // One unit per byte, zero-extended: 0xE9 is the unit 0x00E9.
        mStringUTF16.assign(bytes, bytes + length);
        keepOnly(kFormUTF16);
    } else {
        mStringSTL.assign(s, length);
        mWStringSTL = zkLatin1::widen(mStringSTL);
        keepOnly(kFormSTL | kFormWSTL);
    }
}

void zkString_v3::append(std::vector<unsigned char> const& utf8)
{
    // Brings this string's own text into UTF-8 first, as the new bytes would otherwise follow
    // whatever the stale buffer held. The added bytes are not decoded here, so a sequence may be
    // split over two appends as long as nothing reads the text in another form in between.
    convertUTF16ToUTF8();
    if (&utf8 == &mStringUTF8) {
        // Inserting a vector's own range into itself is undefined, since growing may move the
        // elements being read; the copy keeps them in place.
        std::vector<unsigned char> const copy(utf8);
        mStringUTF8.insert(mStringUTF8.end(), copy.begin(), copy.end());
    } else {
        mStringUTF8.insert(mStringUTF8.end(), utf8.begin(), utf8.end());
    }
    keepOnly(kFormUTF8);
}

void zkString_v3::append(std::vector<unsigned short> const& utf16)
{
    convertUTF8ToUTF16();
    if (&utf16 == &mStringUTF16) {
        std::vector<unsigned short> const copy(utf16);
        mStringUTF16.insert(mStringUTF16.end(), copy.begin(), copy.end());
    } else {
        mStringUTF16.insert(mStringUTF16.end(), utf16.begin(), utf16.end());
    }
    keepOnly(kFormUTF16);
}

// The C text goes too: after clear() getString() must not hand back the old text.
void zkString_v3::clear() const
{
    mStringSTL.clear();
    mWStringSTL.clear();
    mStringUTF8.clear();
    mStringUTF16.clear();
    mStringDOM.clear();
    keepOnly(kFormUTF8 | kFormUTF16 | kFormSTL | kFormWSTL);
    mCString.reset();
    mEncoding = kEncodingUndefined;
    mTextDirection = kTextDirectionDefault;
}

void zkString_v3::reserve(unsigned long n)
{
    // Only the wide buffer gets room, so this helps edits that end in the wide form. The text and
    // its flags stay the same, but a pointer from getWCStr() may become invalid.
    mWStringSTL.reserve(n);
}

// ---------------------------------------------------------------- getters

std::vector<unsigned char> const& zkString_v3::getUTF8() const
{
    convertUTF16ToUTF8();
    return mStringUTF8;
}

std::vector<unsigned short> const& zkString_v3::getUTF16() const
{
    convertUTF8ToUTF16();
    return mStringUTF16;
}

wchar_t const* zkString_v3::getWCStr() const
{
    convertToWStringSTL();
    // The pointer leads into mWStringSTL and is good only until that buffer is changed or the
    // string is destroyed.
    return mWStringSTL.c_str();
}

std::wstring zkString_v3::getWStringSTL() const
{
    convertToWStringSTL();
    return mWStringSTL;
}

std::string zkString_v3::getStringSTL() const
{
    if (mIsValidSTL)
        return mStringSTL;
    // The narrowed text is returned without being stored, so mStringSTL and its flag stay as they
    // were.
    return toNarrowString();
}

char const* zkString_v3::getCStr() const
{
    // getCStr() and getString() share this buffer, so a later call of either can invalidate the
    // pointer an earlier one returned. Copy the text if it has to last.
    mCStrBuffer = toNarrowString();
    return mCStrBuffer.c_str();
}

// Truncation keeps the low byte, but never lets a character beyond Latin-1 turn
// into a terminator or a path separator.
char const* zkString_v3::getString(long) const
{
    // A text that came in as C text goes back byte for byte, in the encoding it was given in.
    // After an edit keepOnly has cleared the flag, and the low bytes of the wide form are returned
    // instead.
    if (mIsCurrentCString && mCString)
        return mCString.get();
    convertToWStringSTL();
    mCStrBuffer = zkLatin1::truncateLow8(mWStringSTL);
    return mCStrBuffer.c_str();
}

std::string const& zkString_v3::getAsDOMString() const
{
    convertToDOMString();
    return mStringDOM;
}

long zkString_v3::getEncoding() const
{
    return mEncoding;
}

long zkString_v3::getTextDirectionFlag() const
{
    return mTextDirection;
}

bool zkString_v3::isEmpty() const
{
    // The first valid form answers, without any conversion, so even malformed UTF-8 can be tested
    // for emptiness without a decoding error.
    if (mIsValidWSTL) return mWStringSTL.empty();
    if (mIsValidSTL) return mStringSTL.empty();
    if (mIsValidUTF8) return mStringUTF8.empty();
    if (mIsValidUTF16) return mStringUTF16.empty();
    throwError(zkErrorConstants::kStringFailure, __LINE__, "isEmpty");
}

// ---------------------------------------------------------------- narrow <-> wide

std::wstring zkString_v3::toWideString(char const* s) const
{
    if (s == nullptr)
        return std::wstring();
    return zkLatin1::widen(std::string(s));
}

std::wstring zkString_v3::toWideString(std::string const& s) const
{
    return zkLatin1::widen(s);
}

std::wstring zkString_v3::toWideString() const
{
    // Goes through the narrow form on purpose of its result: a character beyond Latin-1, such as
    // U+20AC, comes back as "?". getWStringSTL() returns the text without that loss.
    convertToStringSTL();
    return zkLatin1::widen(mStringSTL);
}

std::wstring zkString_v3::toWideString(char c) const
{
    return std::wstring(1, zkLatin1::widen(c));
}

std::wstring zkString_v3::toWideString(unsigned char c) const
{
    return toWideString(static_cast<char>(c));
}

std::wstring zkString_v3::toWideString(wchar_t c) const
{
    return std::wstring(1, c);
}

std::string zkString_v3::toNarrowString() const
{
    convertToWStringSTL();
    return zkLatin1::narrow(mWStringSTL);
}

// ---------------------------------------------------------------- bringing forms up to date

void zkString_v3::convertToWStringSTL() const
{
    if (mIsValidWSTL)
        return;
    if (mIsValidSTL) {
        mWStringSTL = zkLatin1::widen(mStringSTL);
    } else if (mIsValidUTF8) {
        // The decoded units are the UTF-16 form as well; keep them.
        std::vector<unsigned short> units;
        // Decoding into a local vector leaves the members and flags untouched when a malformed
        // byte throws.
        decodeUTF8(units, "convertToWStringSTL");
        // Each UTF-16 unit becomes one wide character, also where wchar_t has 32 bits. The bytes
        // F0 9F 98 80 (U+1F600) give D83D and DE00, so getSize() reports 2 and positions count
        // units.
        mWStringSTL.assign(units.begin(), units.end());
        mStringUTF16 = std::move(units);
        mIsValidUTF16 = true;
    } else if (mIsValidUTF16) {
        mWStringSTL.assign(mStringUTF16.begin(), mStringUTF16.end());
    } else {
        throwError(zkErrorConstants::kStringFailure, __LINE__, "convertToWStringSTL");
    }
    mIsValidWSTL = true;
}

void zkString_v3::convertToStringSTL() const
{
    if (mIsValidSTL)
        return;
    convertToWStringSTL();
    mStringSTL = zkLatin1::narrow(mWStringSTL);
    mIsValidSTL = true;
}

void zkString_v3::convertUTF16ToUTF8() const
{
    if (mIsValidUTF8)
        return;
    // Starts from the wide form whatever form the text came in; UTF-16 text is widened unit by
    // unit first, so surrogate pairs are still two elements and are joined in the loop below.
    convertToWStringSTL();
    mStringUTF8.clear();
    std::size_t const n = mWStringSTL.size();
    for (std::size_t i = 0; i < n; ++i) {
        uint32_t c = static_cast<uint32_t>(mWStringSTL[i]);
        if (isHighSurrogate(c)) {
            // A high surrogate as the very last element counts as a text cut short and throws. One
            // that is followed by something other than a low surrogate is written on its own.
            if (i + 1 == n)
                throwError(zkErrorConstants::kUnicodeSourceExhausted, __LINE__, "convertUTF16ToUTF8");
            uint32_t const next = static_cast<uint32_t>(mWStringSTL[i + 1]);
            if (isLowSurrogate(next)) {
                // Joins the pair: D83D and DE00 give (0x3D << 10) + 0x200 + 0x10000 = 0x1F600. The
                // extra step of i skips the low half, which would otherwise be written a second
                // time.
                c = ((c - 0xD800u) << 10) + (next - 0xDC00u) + 0x10000u;
                ++i;
            }
        }
        try {
            appendUTF8(mStringUTF8, c);
        } catch (std::bad_alloc const&) {
            throwOutOfMemory(__LINE__, "convertUTF16ToUTF8", "mStringUTF8.size()",
                             static_cast<unsigned long>(mStringUTF8.size()));
        }
    }
    // Set only after the whole loop. When an exception stops it midway, the partial buffer stays
    // marked stale, and the next call clears it and starts again.
    mIsValidUTF8 = true;
}

// The UTF-16 form is made straight from the wide form, so a lone surrogate held
// there stays one unit instead of failing a round trip through UTF-8. Only when
// the text exists as UTF-8 alone are the bytes decoded (strictly) into units.
void zkString_v3::convertUTF8ToUTF16() const
{
    if (mIsValidUTF16)
        return;
    if (!mIsValidWSTL && mIsValidUTF8) {
        std::vector<unsigned short> units;
        decodeUTF8(units, "convertUTF8ToUTF16");
        mStringUTF16 = std::move(units);
    } else {
        convertToWStringSTL();
        mStringUTF16.clear();
        encodeUTF16(mStringUTF16);
    }
    mIsValidUTF16 = true;
}

// Fills the wide form, not the narrow one. The UTF-8 bytes are the source whenever they are valid;
// without them the general conversion picks another form.
void zkString_v3::convertUTF8ToSTL() const
{
    if (mIsValidWSTL)
        return;
    if (!mIsValidUTF8) {
        convertToWStringSTL();
        return;
    }
    std::vector<unsigned short> units;
    decodeUTF8(units, "convertUTF8ToSTL");
    mWStringSTL.assign(units.begin(), units.end());
    mIsValidWSTL = true;
}

// Fills the wide form from the UTF-16 units, one wide character per unit, so a surrogate pair
// stays two characters.
void zkString_v3::convertUTF16ToSTL() const
{
    if (mIsValidWSTL)
        return;
    if (!mIsValidUTF16) {
        convertToWStringSTL();
        return;
    }
    mWStringSTL.assign(mStringUTF16.begin(), mStringUTF16.end());
    mIsValidWSTL = true;
}

// The script form ends up inside string literals of generated script code in a
// page: quotes, backslash and markup characters are escaped like every
// non-printable one, and characters beyond U+FFFF become a surrogate pair.
void zkString_v3::convertToDOMString() const
{
    if (mIsValidDOM)
        return;
    convertToWStringSTL();
    mStringDOM.clear();
    for (wchar_t w : mWStringSTL) {
        uint32_t const c = static_cast<uint32_t>(w);
        if (!needsEscape(c)) {
            // needsEscape lets only 0x20 to 0x7E through, so the cast to char loses nothing.
            mStringDOM += static_cast<char>(c);
        } else if (c <= 0xFFFFu) {
            // Surrogates that already stand as separate wide characters are escaped one by one
            // here, which gives the same two escapes as the branch below.
            appendEscape(mStringDOM, c);
        } else {
            // Reached only by wide characters above U+FFFF, which need a 32-bit wchar_t. U+1F600
            // becomes the escapes for D83D and DE00.
            std::vector<unsigned short> units;
            appendUnits(units, c <= kMaxCodePoint ? c : kReplacementCharacter);
            for (unsigned short unit : units)
                appendEscape(mStringDOM, unit);
        }
    }
    mIsValidDOM = true;
}

// ---------------------------------------------------------------- UTF helpers

// The shared decoder reads; where it stops, the error says whether the end cut the sequence
// short or which byte is wrong.
void zkString_v3::decodeUTF8(std::vector<unsigned short>& units, char const* function) const
{
    // Reads mStringUTF8 without looking at its flag, so callers must first make sure that
    // mIsValidUTF8 is set.
    std::vector<unsigned char> const& src = mStringUTF8;
    std::string_view const text(reinterpret_cast<char const*>(src.data()), src.size());
    std::size_t const n = src.size();
    std::size_t i = 0;
    while (i < n) {
        char32_t value = 0;
        int const length = zkplatform::decodeUtf8At(text, i, value);
        // A length of 0 marks a sequence that cannot be decoded. The throw is also what ends the
        // loop in that case, since i would not advance.
        if (length == 0)
            throwDecodingError(text, i, function);
        i += std::size_t(length);
        try {
            appendUnits(units, value);
        } catch (std::bad_alloc const&) {
            throwOutOfMemory(__LINE__, function, "mStringUTF16.size()",
                             static_cast<unsigned long>(units.size()));
        }
    }
}

// Characters up to U+FFFF (lone surrogates included) are one unit each, the
// supplementary planes a pair; values beyond Unicode become U+FFFD, as in UTF-8.
void zkString_v3::encodeUTF16(std::vector<unsigned short>& units) const
{
    try {
        // This is a lower bound: a character above U+FFFF takes two units, and the vector then
        // grows as needed.
        units.reserve(mWStringSTL.size());
        for (wchar_t w : mWStringSTL) {
            uint32_t const c = static_cast<uint32_t>(w);
            appendUnits(units, c <= kMaxCodePoint ? c : kReplacementCharacter);
        }
    } catch (std::bad_alloc const&) {
        throwOutOfMemory(__LINE__, "convertUTF8ToUTF16", "mStringUTF16.size()",
                         static_cast<unsigned long>(units.size()));
    }
}

// ---------------------------------------------------------------- characters

namespace {

[[noreturn]] void throwIndexError(unsigned long line, char const* function, char const* name,
                                  unsigned long index)
{
    zkDictionary info;
    info.addProperty(zkString_v3(name), index);
    throwError(zkErrorConstants::kIndexOutOfRange, line, function, info);
}

bool isLineBreakCharacter(wchar_t c)
{
    return c == 0x0A || c == 0x0D || c == 0x2028 || c == 0x2029;
}

bool isOfTrimClass(wchar_t c, long what)
{
    if (what == zkString_v3::kTrimSpaces)
        return c == zkCharUtils::kSpace;
    if (what == zkString_v3::kTrimTabs)
        return c == zkCharUtils::kTab;
    // Any value of what other than the two tested above means white space in general.
    return zkCharUtils::isWhiteSpace(c);
}

bool isLatin1(std::wstring const& text)
{
    // The cast to unsigned matters where wchar_t is signed: a negative value becomes a huge one
    // and is refused.
    return std::all_of(text.begin(), text.end(),
                       [](wchar_t c) { return static_cast<uint32_t>(c) <= 0xFFu; });
}

// Reads the number at the start of the text the way a default wide input stream
// does; a text that does not begin with a number that fits gives 0.
template <typename T>
T readNumber(std::wstring const& text)
{
    std::wistringstream in(text);
    // The classic locale fixes the point as decimal sign and allows no digit grouping, so results
    // do not change with the global locale of the program.
    in.imbue(std::locale::classic());
    T value = 0;
    in >> value;
    // On overflow the stream stores the limit of the type and sets its fail state, so the state
    // has to be tested and not the value. "12abc" gives 12, while "abc" and a number too large for
    // T give 0.
    return in.fail() ? T(0) : value;
}

} // namespace

std::wstring zkString_v3::wideCopy() const
{
    if (mIsValidWSTL)
        return mWStringSTL;
    // The conversion runs on a copy, so the flags of this object stay as they are; operator== and
    // operator+= choose their path by those flags.
    zkString_v3 const copy(*this);
    return copy.getWStringSTL();
}

bool zkString_v3::hasNoTextForm() const
{
    // The script form does not count, because no conversion here leads from it back to the text.
    return !mIsValidUTF8 && !mIsValidUTF16 && !mIsValidSTL && !mIsValidWSTL;
}

void zkString_v3::setWide(std::wstring const& text)
{
    mWStringSTL = text;
    keepOnly(kFormWSTL);
}

unsigned long zkString_v3::getSize() const
{
    convertToWStringSTL();
    return static_cast<unsigned long>(mWStringSTL.size());
}

unsigned long zkString_v3::getNumOfGlyphs() const
{
    // Counts wide characters, not drawn signs: a combining mark, or each half of a surrogate pair,
    // counts by itself.
    return getSize();
}

wchar_t zkString_v3::getChar(unsigned long i) const
{
    convertToWStringSTL();
    if (i >= mWStringSTL.size())
        throwIndexError(__LINE__, "getChar", "index", i);
    return mWStringSTL[i];
}

zkString_v3 zkString_v3::getGlyph(unsigned long i) const
{
    convertToWStringSTL();
    // An index equal to the length gives an empty text. One beyond it throws std::out_of_range,
    // unlike getChar(), which throws a zkException for both.
    return zkString_v3(mWStringSTL.substr(i, 1));
}

zkString_v3 zkString_v3::getFirstGlyph() const
{
    convertToWStringSTL();
    return zkString_v3(mWStringSTL.substr(0, 1));
}

zkString_v3 zkString_v3::getLastGlyph() const
{
    convertToWStringSTL();
    // An empty text is an error here, whereas getFirstGlyph() returns an empty text for it.
    if (mWStringSTL.empty())
        throw std::out_of_range("zkString_v3::getLastGlyph of an empty text");
    return zkString_v3(mWStringSTL.substr(mWStringSTL.size() - 1));
}

bool zkString_v3::isLineBreak(unsigned long i) const
{
    convertToWStringSTL();
    if (i >= mWStringSTL.size())
        throwIndexError(__LINE__, "isLineBreak", "index", i);
    // Only a carriage return counts. A line feed, U+2028 and U+2029 give false here although
    // splitIntoLines() breaks at them.
    return mWStringSTL[i] == zkCharUtils::kCarriageReturn;
}

// ---------------------------------------------------------------- iterators

zkStringIterator zkString_v3::begin() const
{
    // The iterator works through a pointer to this string, so the string has to outlive it.
    return zkStringIterator(this, 0, false);
}

zkStringIterator zkString_v3::end() const
{
    return zkStringIterator(this, getSize(), false);
}

zkStringIterator zkString_v3::rbegin() const
{
    // Wraps to kNoPosition for an empty text, where the reverse end stands.
    return zkStringIterator(this, getSize() - 1, zkStringIterator::kGoBackwards);
}

zkStringIterator zkString_v3::rend() const
{
    return zkStringIterator(this, kNoPosition, zkStringIterator::kGoBackwards);
}

zkString_v3::zkString_v3(zkStringIterator const& it1, zkStringIterator const& it2)
    : zkString_v3()
{
    // Both iterators must stand on the same string object and run in the same direction; equal
    // text in two objects is not enough.
    if (it1.mString == nullptr || it1.mString != it2.mString
        || it1.mGoBackwards != it2.mGoBackwards)
        throwError(zkErrorConstants::kInvalidPointer, __LINE__, "zkString_v3");
    // Also catches rbegin() of an empty text, which stands at this position.
    if (it1.mIndex == kNoPosition)
        throwIndexError(__LINE__, "zkString_v3", "it1.mIndex", it1.mIndex);
    std::wstring const text = it1.mString->getWStringSTL();
    std::wstring::size_type start;
    std::wstring::size_type count;
    if (!it1.mGoBackwards) {
        start = it1.mIndex;
        // The character under it2 is included: positions 2 and 4 on "abcdef" give a count of 3 and
        // the text "cde". With it2 at end() the count is one too large, which substr cuts to the
        // length of the text.
        count = it2.mIndex == kNoPosition ? std::wstring::npos : it2.mIndex + 1 - it1.mIndex;
    } else {
        // Going backwards, it1 marks the right end and it2 the left one, and rend() stands for the
        // start of the text. The characters keep their reading order: rbegin() to rend() on "abc"
        // gives "abc", not "cba".
        start = it2.mIndex == kNoPosition ? 0 : it2.mIndex;
        count = it1.mIndex + 1 - start;
    }
    setWide(text.substr(start, count));
    mEncoding = it1.mString->getEncoding();
}

// ---------------------------------------------------------------- comparison

// Forms are compared directly only where they hold the text exactly: the wide
// form, the Unicode encodings, or two narrow forms made from narrow text. A
// narrow form made by narrowing may have lost characters ("?"), so everything
// else is compared in the wide form of copies.
bool zkString_v3::operator==(zkString_v3 const& other) const
{
    if (hasNoTextForm() || other.hasNoTextForm())
        throwError(zkErrorConstants::kStringFailure, __LINE__, "operator==");
    // Encoding and direction belong to the value: "a" set as UTF-8 does not equal "a" with
    // kEncodingUndefined.
    if (mEncoding != other.mEncoding || mTextDirection != other.mTextDirection)
        return false;
    if (mIsValidWSTL && other.mIsValidWSTL)
        return mWStringSTL == other.mWStringSTL;
    if (mIsValidUTF8 && other.mIsValidUTF8)
        return mStringUTF8 == other.mStringUTF8;
    if (mIsValidUTF16 && other.mIsValidUTF16)
        return mStringUTF16 == other.mStringUTF16;
    return wideCopy() == other.wideCopy();
}

bool zkString_v3::operator!=(zkString_v3 const& other) const
{
    return !(*this == other);
}

// Strings are map keys, so the wide forms are compared in place where they are valid.
bool zkString_v3::operator<(zkString_v3 const& other) const
{
    std::wstring scratchA;
    std::wstring scratchB;
    // Both branches name an existing string, so the reference binds without a copy when the wide
    // form is valid. The scratch strings are declared outside because they must live as long as
    // the references.
    std::wstring const& a = mIsValidWSTL ? mWStringSTL : (scratchA = wideCopy());
    std::wstring const& b = other.mIsValidWSTL ? other.mWStringSTL : (scratchB = other.wideCopy());
    std::size_t const n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Casting to a signed 32-bit type gives the same order whether wchar_t is signed or not.
        // Encoding and direction play no part, so two strings that differ under operator== can
        // still be the same map key.
        int32_t const x = static_cast<int32_t>(a[i]);
        int32_t const y = static_cast<int32_t>(b[i]);
        if (x != y)
            return x < y;
    }
    // When one text begins with the other, the shorter sorts first: "ab" comes before "abc".
    return a.size() < b.size();
}

bool zkString_v3::isEqual(zkString_v3 const& other, bool ignoreCase) const
{
    if (*this == other)
        return true;
    // The lower case copies carry neither the encoding nor the direction of their sources, so with
    // ignoreCase two strings that differ only in these are equal.
    return ignoreCase && getLowerCase() == other.getLowerCase();
}

bool operator==(wchar_t const* a, zkString_v3 const& s)
{
    // The pointer is wrapped with kEncodingUndefined, so the result is false for a string with
    // another encoding, even if the characters match.
    return zkString_v3(a, zkString_v3::kEncodingUndefined) == s;
}

bool operator==(char const* a, zkString_v3 const& s)
{
    return zkString_v3(a, zkString_v3::kEncodingUndefined) == s;
}

bool operator!=(wchar_t const* a, zkString_v3 const& s)
{
    return !(a == s);
}

bool operator!=(char const* a, zkString_v3 const& s)
{
    return !(a == s);
}

// ---------------------------------------------------------------- concatenation

// The text is appended in a form that holds both parts exactly: a shared wide or
// Unicode form first; the narrow form only when the appended text narrows without
// loss; otherwise this string's text moves to the wide form.
zkString_v3& zkString_v3::operator+=(zkString_v3 const& other)
{
    if (hasNoTextForm() || other.hasNoTextForm())
        throwError(zkErrorConstants::kStringFailure, __LINE__, "operator+=");
    // Appending bytes makes the other forms stale, so this path is left to strings that have no
    // wide form to lose.
    if (!mIsValidWSTL && mIsValidUTF8 && other.mIsValidUTF8) {
        // other may be this same string, and its bytes must not move while they are being
        // inserted; hence the copy.
        std::vector<unsigned char> const bytes(other.mStringUTF8);
        mStringUTF8.insert(mStringUTF8.end(), bytes.begin(), bytes.end());
        keepOnly(kFormUTF8);
        return *this;
    }
    if (!mIsValidWSTL && mIsValidUTF16 && other.mIsValidUTF16) {
        std::vector<unsigned short> const units(other.mStringUTF16);
        mStringUTF16.insert(mStringUTF16.end(), units.begin(), units.end());
        keepOnly(kFormUTF16);
        return *this;
    }
    // A separate string, so s += s works here as well. This string's encoding and direction stay
    // in force, and those of other are ignored.
    std::wstring const added = other.wideCopy();
    if (!mIsValidWSTL && mIsValidSTL && isLatin1(added)) {
        mStringSTL += zkLatin1::narrow(added);
        keepOnly(kFormSTL);
        return *this;
    }
    convertToWStringSTL();
    mWStringSTL += added;
    keepOnly(kFormWSTL);
    return *this;
}

zkString_v3 operator+(zkString_v3 const& a, zkString_v3 const& b)
{
    // Starting from a copy of a gives the result the encoding and direction of a.
    zkString_v3 result(a);
    result += b;
    return result;
}

namespace {

zkString_v3 concatenate(zkString_v3 const& first, zkString_v3 const& s)
{
    // Starts from a default string, so the result has no encoding of its own even if s has one.
    // Its wide form is valid from the start, so both additions go into the buffer reserved below.
    zkString_v3 result;
    result.reserve(first.getSize() + s.getSize());
    result += first;
    result += s;
    return result;
}

} // namespace

zkString_v3 operator+(wchar_t const* a, zkString_v3 const& s)
{
    return concatenate(zkString_v3(a, zkString_v3::kEncodingUndefined), s);
}

zkString_v3 operator+(char const* a, zkString_v3 const& s)
{
    return concatenate(zkString_v3(a, zkString_v3::kEncodingUndefined), s);
}

// ---------------------------------------------------------------- substrings and search

zkString_v3 zkString_v3::getSubString(unsigned long pos, unsigned long count) const
{
    convertToWStringSTL();
    // count may reach past the end and is cut there. A pos equal to the length gives an empty
    // text, and a larger one throws std::out_of_range.
    return zkString_v3(mWStringSTL.substr(pos, count));
}

zkString_v3 zkString_v3::getSubString(unsigned long pos) const
{
    return getSubString(pos, kNoPosition);
}

unsigned long zkString_v3::find(zkString_v3 const& s, unsigned long pos) const
{
    std::wstring const pattern = s.wideCopy();
    convertToWStringSTL();
    // When nothing is found the result is std::wstring::npos converted to unsigned long, so
    // compare it before using it as an index.
    return static_cast<unsigned long>(mWStringSTL.find(pattern, pos));
}

unsigned long zkString_v3::rfind(zkString_v3 const& s, unsigned long pos) const
{
    std::wstring const pattern = s.wideCopy();
    convertToWStringSTL();
    // pos is the last place where a match may start: "abc" in "abcabc" is found at 3 for pos 3,
    // but at 0 for pos 2.
    return static_cast<unsigned long>(mWStringSTL.rfind(pattern, pos));
}

// ---------------------------------------------------------------- changing the text

void zkString_v3::insert(unsigned long pos, zkString_v3 const& s)
{
    std::wstring const added = s.wideCopy();
    convertToWStringSTL();
    // A pos equal to the length is allowed and appends the text.
    if (pos > mWStringSTL.size())
        throw std::out_of_range("zkString_v3::insert beyond the end");
    mWStringSTL.insert(pos, added);
    keepOnly(kFormWSTL);
}

void zkString_v3::replace(zkString_v3 const& from, zkString_v3 const& to)
{
    std::wstring const pattern = from.wideCopy();
    // An empty pattern matches at every position, so the loop below would go on inserting without
    // ever reaching the end.
    if (pattern.empty())
        return;
    // Taken before the text changes, because from or to may be this very string.
    std::wstring const replacement = to.wideCopy();
    convertToWStringSTL();
    std::wstring::size_type p = 0;
    while (p < mWStringSTL.size()) {
        std::wstring::size_type const found = mWStringSTL.find(pattern, p);
        if (found == std::wstring::npos)
            break;
        mWStringSTL.replace(found, pattern.size(), replacement);
        // Continues behind the inserted text, so a replacement that contains the pattern ends
        // properly: "a" to "aa" in "aba" gives "aabaa".
        p = found + replacement.size();
    }
    keepOnly(kFormWSTL);
}

// ---------------------------------------------------------------- splitting

void zkString_v3::split(std::vector<zkString_v3>& out, char c) const
{
    // The old contents of out are dropped here, whereas splitIntoLines() adds to what is already
    // there.
    out.clear();
    zkTokenizer_OLD tokenizer(getWStringSTL());
    tokenizer.setDelimiter(zkLatin1::widen(c));
    for (std::wstring token = tokenizer.getNextToken(); !token.empty();
         token = tokenizer.getNextToken())
        out.push_back(zkString_v3(token));
}

// A carriage return followed by a line feed is one break; a break at the very end
// gives one empty last line.
void zkString_v3::splitIntoLines(std::vector<zkString_v3>& out) const
{
    convertToWStringSTL();
    std::wstring const& text = mWStringSTL;
    if (text.empty())
        return;
    std::size_t const last = text.size() - 1;
    std::size_t start = 0;
    std::size_t i = 0;
    // Stops one short of the end so that text[i + 1] can always be read; the last character is
    // handled after the loop. For "a", CR, LF, "b", LF the loop stores "a" and jumps over both
    // break characters, and the code below adds "b" and an empty line.
    while (i < last) {
        wchar_t const c = text[i];
        if (!isLineBreakCharacter(c)) {
            ++i;
            continue;
        }
        out.push_back(zkString_v3(text.substr(start, i - start)));
        i += (c == zkCharUtils::kCarriageReturn && text[i + 1] == zkCharUtils::kLineFeed) ? 2 : 1;
        start = i;
    }
    if (start > last)
        return;
    if (!isLineBreakCharacter(text[last])) {
        out.push_back(zkString_v3(text.substr(start)));
        return;
    }
    if (last > start)
        out.push_back(zkString_v3(text.substr(start, last - start)));
    out.push_back(zkString_v3());
}

// ---------------------------------------------------------------- trimming

zkString_v3 zkString_v3::trim(long mode, long what) const
{
    std::wstring const text = getWStringSTL();
    switch (mode) {
        case kTrimLeading: return zkString_v3(trimLeading(text, what));
        case kTrimTrailing: return zkString_v3(trimTrailing(text, what));
        case kTrimEnding: return zkString_v3(trimEnding(text, what));
        case kTrimMultiple: return zkString_v3(trimMultiple(text, what));
        case kTrimAll: return zkString_v3(trimAll(text, what));
        // Any mode not listed above ends up here: both ends are trimmed and inner runs are reduced
        // to one character.
        default: return zkString_v3(trimExtraneous(text, what));
    }
}

std::wstring zkString_v3::trimLeading(std::wstring const& s, long what) const
{
    std::size_t n = 0;
    while (n < s.size() && isOfTrimClass(s[n], what))
        ++n;
    return s.substr(n);
}

std::wstring zkString_v3::trimTrailing(std::wstring const& s, long what) const
{
    std::size_t n = s.size();
    // Testing n > 0 first keeps s[n - 1] in range when the whole text consists of trimmed
    // characters; the result is then empty.
    while (n > 0 && isOfTrimClass(s[n - 1], what))
        --n;
    return s.substr(0, n);
}

std::wstring zkString_v3::trimEnding(std::wstring const& s, long what) const
{
    // Works on both ends of the text, not only on its end.
    return trimLeading(trimTrailing(s, what), what);
}

// A run of white space becomes one space whatever it was made of; a run of
// spaces or tabs keeps one of its own character.
std::wstring zkString_v3::trimMultiple(std::wstring const& s, long what) const
{
    wchar_t const kept = what == kTrimTabs ? zkCharUtils::kTab : zkCharUtils::kSpace;
    std::wstring result;
    result.reserve(s.size());
    bool inRun = false;
    for (wchar_t c : s) {
        // Only characters of the chosen class form a run. "a", tab, space, "b" becomes "a b" for
        // white space in general, but stays as it is for kTrimTabs, where the single tab is a run
        // of one and the space is ordinary text.
        if (!isOfTrimClass(c, what)) {
            result += c;
            inRun = false;
        } else if (!inRun) {
            result += kept;
            inRun = true;
        }
    }
    return result;
}

std::wstring zkString_v3::trimExtraneous(std::wstring const& s, long what) const
{
    // trimMultiple alone would leave one character of each outer run standing; with trimEnding
    // before it, "  a   b " becomes "a b".
    return trimMultiple(trimEnding(s, what), what);
}

std::wstring zkString_v3::trimAll(std::wstring const& s, long what) const
{
    std::wstring result;
    result.reserve(s.size());
    for (wchar_t c : s) {
        if (!isOfTrimClass(c, what))
            result += c;
    }
    return result;
}

// ---------------------------------------------------------------- case mapping

void zkString_v3::toUpperCase()
{
    convertToWStringSTL();
    // Maps character by character in place, so the length never changes and a letter cannot turn
    // into two.
    std::transform(mWStringSTL.begin(), mWStringSTL.end(), mWStringSTL.begin(),
                   zkCharUtils::toUpper);
    keepOnly(kFormWSTL);
}

void zkString_v3::toLowerCase()
{
    convertToWStringSTL();
    std::transform(mWStringSTL.begin(), mWStringSTL.end(), mWStringSTL.begin(),
                   zkCharUtils::toLower);
    keepOnly(kFormWSTL);
}

zkString_v3 zkString_v3::getUpperCase() const
{
    std::wstring text = getWStringSTL();
    std::transform(text.begin(), text.end(), text.begin(), zkCharUtils::toUpper);
    // Only the text goes into the result; the encoding and direction of this string are not passed
    // on.
    return zkString_v3(text);
}

zkString_v3 zkString_v3::getLowerCase() const
{
    std::wstring text = getWStringSTL();
    std::transform(text.begin(), text.end(), text.begin(), zkCharUtils::toLower);
    return zkString_v3(text);
}

// ---------------------------------------------------------------- values

long zkString_v3::getAsSInt() const
{
    return readNumber<long>(getWStringSTL());
}

// A negative text has no unsigned value: it reads as 0 instead of wrapping around.
unsigned long zkString_v3::getAsUInt() const
{
    std::wstring const text = getWStringSTL();
    std::size_t first = 0;
    // The stream would skip leading white space as well, so it has to be passed over here for the
    // sign in " -5" to be seen.
    while (first < text.size() && zkCharUtils::isWhiteSpace(text[first]))
        ++first;
    if (first < text.size() && text[first] == zkCharUtils::kHyphen)
        return 0;
    return readNumber<unsigned long>(text);
}

double zkString_v3::getAsReal() const
{
    return readNumber<double>(getWStringSTL());
}

bool zkString_v3::getAsBool() const
{
    std::wstring const text = getWStringSTL();
    if (text == L"true")
        return true;
    if (text == L"false")
        return false;
    // Other spellings such as "TRUE" are accepted through the lower case copy. Nothing is trimmed
    // and numbers are not read, so " true" and "1" are false.
    return getLowerCase() == zkString_v3("true");
}

} // namespace zkGRAPH
