#ifndef ZK_EXCERPT_H
#define ZK_EXCERPT_H

#include <cstddef>
#include <string>

// Outside text that a message repeats (a piece of the script, a value of a data file): cut to
// the length of an excerpt between whole characters as a reader sees them, so that a message
// about a 50 MB word does not repeat it, and with its control characters shown as the script
// writes them, so that none reaches a terminal.
namespace zkExcerpt {

// The most characters of each piece shown whole (the platform's excerpt length), and the mark
// for what a longer piece leaves out (zkSettingsSource's).
std::size_t length();
std::wstring const& ellipsis();

// The first `count` characters of the text, or fewer, ending between whole characters; the
// last `count`, or fewer, beginning between them.
std::wstring head(std::wstring const& text, std::size_t count);
std::wstring tail(std::wstring const& text, std::size_t count);

// A piece of at most length() characters whole; a longer one as its start and an ellipsis
// (firstPart), an ellipsis and its end (lastPart), or both its ends around one (ends).
std::wstring firstPart(std::wstring const& text);
std::wstring lastPart(std::wstring const& text);
std::wstring ends(std::wstring const& text);

// The text with each control character but tab, line feed and carriage return (U+0000 to
// U+001F, U+007F to U+009F) as \xHH: a NUL is \x00, an escape \x1b.
std::wstring escaped(std::wstring const& text);

} // namespace zkExcerpt

#endif
