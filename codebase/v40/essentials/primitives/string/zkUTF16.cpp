/*
 * Converts between UTF-16 units and wide text by looping over the platform's one-character decode
 * and encode calls; the view overloads forward to the pointer ones.
 */
#include "zkUTF16.h"

namespace zkUTF16
{
    std::wstring toWide(char16_t const* units, std::size_t count)
    {
        std::wstring wide;
        wide.reserve(count);
        // The loop has no step of its own: decodeUtf16At moves i on, by two units for a pair.
        for (std::size_t i = 0; i < count;)
            wide += static_cast<wchar_t>(zkplatform::decodeUtf16At(units, count, i, i));
        return wide;
    }

    std::wstring toWide(std::u16string_view units) { return toWide(units.data(), units.size()); }

    void appendUnits(std::u16string& units, wchar_t character)
    {
        zkplatform::appendUtf16(zkplatform::wholeCharacter(static_cast<char32_t>(character)), units);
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
