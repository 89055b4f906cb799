#pragma once
// The Mac OS Roman character set (current mapping: 0xDB is the euro sign), for Pascal
// strings and exports that the engine writes in it.
#include <string>
#include <string_view>

namespace zkplatform {

char32_t macRomanToUnicode(unsigned char byte);

// Every byte becomes one character.
std::u16string decodeMacRoman(std::string_view bytes);

// Characters without a Mac OS Roman byte (surrogates included) become `replacement`;
// `complete`, when given, tells whether every character converted.
std::string encodeMacRoman(std::u16string_view text, char replacement = '?',
                           bool* complete = nullptr);

}  // namespace zkplatform
