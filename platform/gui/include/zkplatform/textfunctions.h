#pragma once
// The text functions of the browser. Texts are UTF-8; lengths and positions count characters
// (code points), not bytes, and positions count from 1. Comparisons disregard letter case,
// folding ASCII letters only and never through the process locale.
#include <cstddef>
#include <string>

namespace zkplatform {

// Negative, zero or positive as a sorts before, equal to or after b.
int CompareText(const std::string& a, const std::string& b);
// The first n characters of a text, and its number of characters.
std::string LeftChars(const std::string& text, std::size_t n);
std::size_t CharCount(const std::string& text);
// Field n (from 1) of a text split at a separator, the empty text beyond the last; the number
// of fields (the empty text has one).
std::string NthField(const std::string& text, const std::string& separator, int n);
int CountFields(const std::string& text, const std::string& separator);
// The line end of text areas: a carriage return.
const std::string& EndOfLine();
// The text in the Mac OS Roman encoding, one byte a character, letters with combining marks
// composed first; false (and no bytes) when a character has no code there, for a caller that
// must not write a substitute.
bool ConvertToMacRoman(const std::string& text, std::string& bytes);

}  // namespace zkplatform
