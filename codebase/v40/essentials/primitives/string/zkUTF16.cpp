#include "zkUTF16.h"

namespace zkUTF16
{
    std::wstring toWide(char16_t const* units, std::size_t count)
    {
        std::wstring wide;
        wide.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            uint32_t const unit = units[i];
            if (isHighSurrogate(unit) && i + 1 < count && isLowSurrogate(units[i + 1]))
                wide += joined(unit, units[++i]);
            else if (isSurrogate(unit))
                wide += kReplacement;
            else
                wide += static_cast<wchar_t>(unit);
        }
        return wide;
    }

    std::wstring toWide(std::u16string_view units) { return toWide(units.data(), units.size()); }

    void appendUnits(std::u16string& units, wchar_t character)
    {
        uint32_t const code = static_cast<uint32_t>(character);
        if (isSurrogate(code) || code > 0x10FFFF) {
            units += char16_t(kReplacement);
        } else if (code > 0xFFFF) {
            uint32_t const v = code - 0x10000;
            units += char16_t(0xD800 + (v >> 10));
            units += char16_t(0xDC00 + (v & 0x3FF));
        } else {
            units += char16_t(code);
        }
    }

    std::u16string fromWide(wchar_t const* text, std::size_t length)
    {
        std::u16string units;
        units.reserve(length);
        for (std::size_t i = 0; i < length; ++i)
            appendUnits(units, text[i]);
        return units;
    }

    std::u16string fromWide(std::wstring_view text) { return fromWide(text.data(), text.size()); }
}
