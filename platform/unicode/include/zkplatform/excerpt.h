#pragma once
// Outside text that a message repeats (a name, a piece of a script, a value of a data file) is
// cut, so that a message about a 50 MB word does not repeat it: a text of more than
// kExcerptLength characters as its first and its last kExcerptLength / 2 characters around
// " ... ", each end cut between whole characters as a reader sees them (characters.h). The
// engine, the host and the browsers cut with these alone.
#include <cstddef>
#include <string>
#include <string_view>

namespace zkplatform {

inline constexpr std::size_t kExcerptLength = 100;
inline constexpr char32_t kExcerptEllipsis[] = U"...";

// A text of at most `length` characters whole; a longer one as both its ends around the
// ellipsis (with a space either side).
std::u32string excerptEnds(std::u32string_view text, std::size_t length = kExcerptLength,
                           std::u32string_view ellipsis = kExcerptEllipsis);

// The same cut of bytes that need not be UTF-8: each byte that is no part of well-formed UTF-8
// counts as one character and is kept as it is, for escapedControls to show.
std::string excerptEnds(std::string_view bytes);

}  // namespace zkplatform
