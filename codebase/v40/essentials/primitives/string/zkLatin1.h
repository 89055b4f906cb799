#ifndef ZKLATIN1_H
#define ZKLATIN1_H

#include <cstdint>
#include <string>

// The engine's only bridge between narrow and wide text. Narrow text is
// Latin-1: the byte 0xNN is the character U+00NN. The process locale is never consulted,
// so results do not depend on the machine the engine runs on.
namespace zkLatin1
{
    // The character that replaces a wide character with no Latin-1 byte.
    inline constexpr char kReplacement = '?';

    // Byte -> U+00xx (bytes are taken as unsigned; never sign-extended).
    wchar_t widen(char c);
    std::wstring widen(std::string const& s);

    // U+0000..U+00FF -> that byte; anything above -> '?'.
    char narrow(wchar_t c);
    std::string narrow(std::wstring const& s);

    // Keeps the low 8 bits of a character, for callers that must reproduce
    // byte truncation (Pascal strings, byte-per-character C texts). A
    // character above 0xFF whose low byte would be NUL, '/' or ':' gives '?'
    // instead: truncation must never forge a terminator or a path separator.
    char truncateLow8(wchar_t c);
    std::string truncateLow8(std::wstring const& s);
}

#endif
