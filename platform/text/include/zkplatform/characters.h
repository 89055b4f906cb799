#pragma once
// What a character is to the layout of text, from the Unicode character database that the
// shaper carries.

namespace zkplatform {

// A mark that the shaper draws on the character before it (general category Mn, Mc or Me:
// accents, vowel signs, enclosing circles, variation selectors). A text cut right before
// one separates it from its letter.
bool isCombiningMark(char32_t c);

// A control character (C0, DEL or C1): it takes no room and draws nothing in a line, the tab aside,
// which is white space up to the next tab stop. An output that hands its reader the text itself
// (an SVG's text, a PDF's) leaves them out as the drawing does, whatever the font (the codes 0x80
// to 0x9F, at which no symbol font has a glyph, among them).
bool isControlCharacter(char32_t c);

}  // namespace zkplatform
