/*
 * Rewrites control characters in text as visible `\xNN` escapes, keeping tab, line feed and
 * carriage return; UTF-32 goes character by character, while UTF-8 must find the two-byte C1
 * characters itself.
 */
#include "zkplatform/control_characters.h"

namespace zkplatform {
namespace {

// The UTF-8 lead byte of U+0080 to U+00BF, and the second byte's range of the C1 characters.
constexpr unsigned char kLatinLead = 0xC2;
constexpr unsigned char kC1First = 0x80;
constexpr unsigned char kC1Last = 0x9F;

template <class Text>
void appendEscape(Text& shown, unsigned code)
{
    static char const kDigits[] = "0123456789abcdef";
    shown += typename Text::value_type('\\');
    shown += typename Text::value_type('x');
    // Two digits suffice, since no caller passes a code above 0x9F: 0x1B gives `\x1b`.
    shown += typename Text::value_type(kDigits[(code >> 4) & 0xF]);
    shown += typename Text::value_type(kDigits[code & 0xF]);
}

}  // namespace

bool isEscapedControl(char32_t c)
{
    if (c == U'\t' || c == U'\n' || c == U'\r')
        return false;
    return c < 0x20 || (c >= 0x7F && c <= kC1Last);
}

std::u32string escapedControls(std::u32string_view text)
{
    std::u32string shown;
    shown.reserve(text.size());
    for (char32_t c : text) {
        if (isEscapedControl(c))
            appendEscape(shown, unsigned(c));
        else
            shown += c;
    }
    return shown;
}

std::string escapedControls(std::string_view bytes)
{
    std::string shown;
    shown.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        unsigned char const c = static_cast<unsigned char>(bytes[at]);
        // After the last byte this is 0, outside the C1 range, so a lead byte cut off at the end
        // is copied as it is.
        unsigned char const next = at + 1 < bytes.size() ? static_cast<unsigned char>(bytes[at + 1]) : 0;
        if (c == kLatinLead && next >= kC1First && next <= kC1Last) {
            appendEscape(shown, next);
            // The second byte is already in the escape: C2 85 becomes `\x85`, with neither byte
            // copied.
            ++at;
        } else if (c < 0x80 && isEscapedControl(c)) {
            // Without the bound at 0x80, continuation bytes such as the 89 in C3 89 would be
            // escaped and their characters broken.
            appendEscape(shown, c);
        } else {
            shown += char(c);
        }
    }
    return shown;
}

}  // namespace zkplatform
