#pragma once
// The encodings of Unicode text the layers read and write: UTF-8 read strictly (what is not well
// formed is the caller's to refuse or replace) and UTF-16 read leniently, as the host's texts come.
#include <cstddef>
#include <string>
#include <string_view>

namespace zkplatform {

// The character of the UTF-8 sequence that starts at a byte and the sequence's length in bytes;
// 0 when the sequence is not well formed (overlong forms, surrogates and values above U+10FFFF
// fail, as does a sequence cut by the end of the bytes).
int decodeUtf8At(std::string_view bytes, std::size_t at, char32_t& value);

// Strict decoding of a whole text, one sequence after the other as decodeUtf8At reads them.
bool decodeUtf8(std::string_view bytes, std::u32string& out);
void appendUtf8(char32_t c, std::string& out);

// The character of UTF-16 that starts at a unit, and the unit after it; a surrogate without its
// partner is U+FFFD.
char32_t decodeUtf16At(const char16_t* units, std::size_t total, std::size_t at, std::size_t& next);

}  // namespace zkplatform
