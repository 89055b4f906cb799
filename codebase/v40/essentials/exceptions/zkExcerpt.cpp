#include "zkExcerpt.h"

#include <string_view>

#include "zkSettingsSource.h"
#include "zkplatform/characters.h"

namespace {

static_assert(sizeof(wchar_t) == sizeof(char32_t), "the engine's wide strings hold one code point an element");

std::u32string_view pointsOf(std::wstring const& text)
{
    return {reinterpret_cast<char32_t const*>(text.data()), text.size()};
}

bool isShownEscaped(wchar_t c)
{
    if (c == L'\t' || c == L'\n' || c == L'\r')
        return false;
    return (c >= 0 && c < 0x20) || (c >= 0x7F && c <= 0x9F);
}

} // namespace

namespace zkExcerpt {

std::size_t length() { return zkGRAPH::zkSettingsSource::kExcerptLength; }

std::wstring const& ellipsis()
{
    static std::wstring const kEllipsis(zkGRAPH::zkSettingsSource::kExcerptEllipsis);
    return kEllipsis;
}

std::wstring head(std::wstring const& text, std::size_t count)
{
    if (count >= text.size())
        return text;
    return text.substr(0, zkplatform::characterCutBefore(pointsOf(text), count));
}

std::wstring tail(std::wstring const& text, std::size_t count)
{
    if (count >= text.size())
        return text;
    return text.substr(zkplatform::characterCutAfter(pointsOf(text), text.size() - count));
}

std::wstring firstPart(std::wstring const& text)
{
    if (text.size() <= length())
        return text;
    return head(text, length()) + L" " + ellipsis();
}

std::wstring lastPart(std::wstring const& text)
{
    if (text.size() <= length())
        return text;
    return ellipsis() + L" " + tail(text, length());
}

std::wstring ends(std::wstring const& text)
{
    if (text.size() <= length())
        return text;
    std::size_t const half = length() / 2;
    return head(text, half) + L" " + ellipsis() + L" " + tail(text, half);
}

std::wstring escaped(std::wstring const& text)
{
    std::wstring shown;
    shown.reserve(text.size());
    for (wchar_t c : text) {
        if (!isShownEscaped(c)) {
            shown += c;
            continue;
        }
        static wchar_t const kDigits[] = L"0123456789abcdef";
        unsigned const code = static_cast<unsigned>(c);
        shown += L"\\x";
        shown += kDigits[(code >> 4) & 0xF];
        shown += kDigits[code & 0xF];
    }
    return shown;
}

} // namespace zkExcerpt
