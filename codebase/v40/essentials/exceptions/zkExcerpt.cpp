/*
 * Shortens and escapes text for messages by viewing wide strings as UTF-32 and leaving the search
 * for character boundaries to the platform layer. The three shortening functions return text of up
 * to length() elements unchanged, and otherwise join the kept part or parts with the ellipsis.
 */
#include "zkExcerpt.h"

#include <string_view>

#include "zkSettingsSource.h"
#include "zkplatform/characters.h"
#include "zkplatform/control_characters.h"
#include "zkplatform/excerpt.h"

namespace {

static_assert(sizeof(wchar_t) == sizeof(char32_t), "the engine's wide strings hold one code point an element");

std::u32string_view pointsOf(std::wstring const& text)
{
    // The cast relies on the size check above. The view borrows the string's memory, so the text
    // must outlive it.
    return {reinterpret_cast<char32_t const*>(text.data()), text.size()};
}

} // namespace

namespace zkExcerpt {

std::size_t length() { return zkplatform::kExcerptLength; }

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
    // This check also keeps the subtraction below from wrapping around. With 10 elements and a
    // count of 3, the cut is sought from position 7.
    if (count >= text.size())
        return text;
    return text.substr(zkplatform::characterCutAfter(pointsOf(text), text.size() - count));
}

std::wstring firstPart(std::wstring const& text)
{
    if (text.size() <= length())
        return text;
    // The limit covers only the kept text; the space and the ellipsis come on top of it.
    return head(text, length()) + L" " + ellipsis();
}

std::wstring lastPart(std::wstring const& text)
{
    if (text.size() <= length())
        return text;
    return ellipsis() + L" " + tail(text, length());
}

// The host and the browsers cut the outside text of their messages the same way.
std::wstring ends(std::wstring const& text)
{
    if (text.size() <= length())
        return text;
    std::u32string const shown = zkplatform::excerptEnds(pointsOf(text), length(), pointsOf(ellipsis()));
    return std::wstring(shown.begin(), shown.end());
}

std::wstring escaped(std::wstring const& text)
{
    std::u32string const shown = zkplatform::escapedControls(pointsOf(text));
    return std::wstring(shown.begin(), shown.end());
}

} // namespace zkExcerpt
