#pragma once
// What a reader sees as one character: the extended grapheme clusters of Unicode's text
// segmentation (a letter with its combining marks, an emoji sequence joined by U+200D, a
// flag's pair of regional indicators, a Hangul syllable of its jamo, CR LF). A text cut between
// two clusters shows every character whole; a cut inside one parts it.

#include <cstddef>
#include <string_view>

namespace zkplatform {

// Whether a cut right before text[at] falls between two characters as a reader sees them; the
// start and the end of the text always do. Texts of code points, or of UTF-16 units, in which
// a cut between the units of a pair parts a character (a lone surrogate is a character).
bool isCharacterBoundary(std::u32string_view text, std::size_t at);
bool isCharacterBoundary(std::u16string_view text, std::size_t at);

// The nearest such cut at or before `at` (0 at the least), and at or after it (the text's
// size at the most).
std::size_t characterCutBefore(std::u32string_view text, std::size_t at);
std::size_t characterCutAfter(std::u32string_view text, std::size_t at);
std::size_t characterCutBefore(std::u16string_view text, std::size_t at);
std::size_t characterCutAfter(std::u16string_view text, std::size_t at);

// A control character (C0, DEL or C1): it takes no room and draws nothing in a line, the tab aside,
// which is white space up to the next tab stop. An output that hands its reader the text itself
// (an SVG's text, a PDF's) leaves them out as the drawing does, whatever the font (the codes 0x80
// to 0x9F, at which no symbol font has a glyph, among them).
bool isControlCharacter(char32_t c);

// A noncharacter (U+FDD0 to U+FDEF and the last two code points of every plane), which Unicode
// keeps out of interchange: no document's text takes one.
bool isNoncharacter(char32_t c);

}  // namespace zkplatform
