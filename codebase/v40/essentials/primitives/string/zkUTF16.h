#ifndef ZKUTF16_H
#define ZKUTF16_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "zkplatform/utf.h"

// The engine's bridge between UTF-16 units (the host's texts, the "\u" escapes of a script,
// the text layer's input) and wide text, whose every element is one whole character. A
// character above U+FFFF is a pair of units in UTF-16 and one element in wide text; a half
// of a pair without its partner stands for no character and becomes U+FFFD. The rules are
// the platform's (zkplatform/utf.h); these are the engine's names for them.
namespace zkUTF16
{
    inline constexpr wchar_t kReplacement = wchar_t(zkplatform::kReplacementCharacter);

    inline bool isHighSurrogate(uint32_t unit) { return zkplatform::isHighSurrogate(unit); }
    inline bool isLowSurrogate(uint32_t unit) { return zkplatform::isLowSurrogate(unit); }
    inline bool isSurrogate(uint32_t unit) { return zkplatform::isSurrogate(unit); }

    // The character of a high and a low half.
    inline wchar_t joined(uint32_t high, uint32_t low)
    {
        return static_cast<wchar_t>(zkplatform::joinedSurrogates(high, low));
    }

    // Units to characters: each pair one character, a lone half U+FFFD.
    std::wstring toWide(char16_t const* units, std::size_t count);
    std::wstring toWide(std::u16string_view units);

    // Characters to units: above U+FFFF a pair; a surrogate value, or a value above U+10FFFF,
    // U+FFFD.
    void appendUnits(std::u16string& units, wchar_t character);
    std::u16string fromWide(wchar_t const* text, std::size_t length);
    std::u16string fromWide(std::wstring_view text);
}

#endif
