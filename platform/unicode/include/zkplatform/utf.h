#pragma once
// The encodings of Unicode text that every program and module reads and writes, here alone: UTF-8
// read strictly (what is not well formed is the caller's to refuse or to show escaped) and UTF-16
// read leniently, as the host's texts come.
#include <cstddef>
#include <string>
#include <string_view>

namespace zkplatform {

// What stands for a character that a text cannot hold: a half of a UTF-16 pair without its
// partner, a value above U+10FFFF.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

inline bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
inline bool isSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// The character of a high and a low half.
inline char32_t joinedSurrogates(char32_t high, char32_t low) { return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00); }

// The value as a character: a surrogate, which is no character alone, and a value above
// U+10FFFF are kReplacementCharacter. What a lone surrogate becomes is decided here, for every
// conversion that writes only characters.
inline char32_t wholeCharacter(char32_t c) { return isSurrogate(c) || c > 0x10FFFF ? kReplacementCharacter : c; }

// The character of the UTF-8 sequence that starts at a byte and the sequence's length in bytes;
// 0 when the sequence is not well formed (overlong forms, surrogates and values above U+10FFFF
// fail, as does a sequence cut by the end of the bytes).
int decodeUtf8At(std::string_view bytes, std::size_t at, char32_t& value);

// Strict decoding of a whole text, one sequence after the other as decodeUtf8At reads them.
bool decodeUtf8(std::string_view bytes, std::u32string& out);

// Where the first byte stands that is no part of a well-formed sequence (a stray continuation
// byte, 0xC0, 0xC1, 0xF5 to 0xFF, the lead of an overlong, surrogate, too large or cut sequence);
// npos where every byte is.
std::size_t firstNonUtf8Byte(std::string_view bytes);
inline bool isUtf8(std::string_view bytes) { return firstNonUtf8Byte(bytes) == std::string_view::npos; }

// Where a sequence that decodeUtf8At refuses fails. `cut`: the end of the bytes comes before the
// bytes that its lead announces (up to five). Otherwise `at` is the byte that tells: among the
// trailing bytes of a sequence of at most four, the last that is no continuation byte, else the
// second where it lies outside the range that its lead allows (an overlong form, a surrogate, a
// value above U+10FFFF), else the lead itself.
struct Utf8Fault {
  bool cut;
  std::size_t at;
};
Utf8Fault utf8FaultAt(std::string_view bytes, std::size_t at);

// The UTF-8 form of a character; a value that is none (a surrogate, one above U+10FFFF) is
// written as U+FFFD, so that nothing written here is refused when it is read back.
void appendUtf8(char32_t c, std::string& out);

// The bytes of any value up to U+10FFFF into `bytes` (room for 4), a surrogate's too, which the
// engine's strings write in their lenient conversions; their number, 0 for a larger value.
// appendUtf8 writes through it.
int encodeUtf8(char32_t c, char* bytes);

// The character of UTF-16 that starts at a unit, and the unit after it; a surrogate without its
// partner is U+FFFD.
char32_t decodeUtf16At(const char16_t* units, std::size_t total, std::size_t at, std::size_t& next);
// The same over wide elements, which may hold the two halves of a pair as a host's UTF-16 came;
// an element outside the surrogates is the value it is.
char32_t decodeUtf16At(const char32_t* units, std::size_t total, std::size_t at, std::size_t& next);

// The UTF-16 form of a character: a pair for the supplementary planes, U+FFFD for a value
// above U+10FFFF; a surrogate stays the one unit it is.
void appendUtf16(char32_t c, std::u16string& out);

}  // namespace zkplatform
