#pragma once
// Outside text on its way to a terminal (a name from the command line, a piece of a script, what
// a library wrote to the error stream): each control character but tab, line feed and carriage
// return (U+0000 to U+001F, U+007F to U+009F) is shown as \xHH, so that none of it retitles,
// clears or moves the terminal. A NUL is \x00, an escape \x1b, a control sequence introducer
// (U+009B) \x9b. The engine, the host and the browsers show outside text through these alone.
#include <string>
#include <string_view>

namespace zkplatform {

bool isEscapedControl(char32_t c);

// Code points, as the engine's wide strings hold them.
std::u32string escapedControls(std::u32string_view text);

// UTF-8 bytes, or bytes that are not all UTF-8: the C1 characters are those of their UTF-8 form
// (C2 80 to C2 9F), and each byte that is no part of well-formed UTF-8 (utf.h) is shown as \xHH
// too, so that a lone 0x9B, which a terminal that takes 8-bit controls reads as a control
// sequence introducer, is \x9b as well. Every other character stays as it is.
std::string escapedControls(std::string_view bytes);

}  // namespace zkplatform
