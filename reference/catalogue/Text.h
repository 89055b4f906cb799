#pragma once
// Text helpers of the catalogue: its keys are ASCII, its texts UTF-8.
#include <cstddef>
#include <string_view>

namespace catalogue {

// Equality without regard to letter case, folding ASCII letters only.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// The number of characters (code points) of a UTF-8 text.
std::size_t characterCount(std::string_view text);

// The byte offset just past the first count characters of a UTF-8 text (its size if shorter).
std::size_t byteOffsetOfCharacter(std::string_view text, std::size_t count);

}  // namespace catalogue
