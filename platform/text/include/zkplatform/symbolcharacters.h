#pragma once
// The characters that the glyphs of the symbol fonts show. A symbol font's glyphs stand at the
// codes of its own encoding (in Symbol the letter a draws alpha, in Zapf Dingbats a cross), so an
// output that hands its reader characters to draw or to search (an SVG's text, a PDF's text)
// gives the characters the glyphs show instead of the codes. The encodings are Adobe's Symbol
// encoding and the ITC Zapf Dingbats encoding as their public correspondences with Unicode give
// them, with the Greek letters taken as letters (not the micro, ohm and increment signs) and the
// pieces of tall brackets and the serif and sans copyright marks as the characters Unicode has for
// them rather than private codes that no other font draws.
#include <cstdint>
#include <string>
#include <string_view>

#include <zkplatform/font.h>

namespace zkplatform {

struct SymbolEncoding;

// The encoding of an installed family: that of the families that stand in for Symbol and for
// Zapf Dingbats; null for every other family, whose codes are its characters.
const SymbolEncoding* symbolEncodingOf(std::string_view installedFamily);

// The character a code shows in the encoding; the code itself for a null encoding and for a code
// at which the encoding has no glyph (which another face then draws as itself, or, for a control
// character such as the codes 0x80 to 0x9F, nothing draws: see isControlCharacter).
char32_t shownCharacter(const SymbolEncoding* encoding, char32_t code);

// The character a glyph of the font shows when the font's family has a symbol encoding: that of
// the lowest code the face draws with the glyph. 0 for any other glyph or font.
char32_t shownCharacterOfGlyph(const Font& font, std::uint32_t glyph);
// That character's UTF-8 appended to the text; false, and nothing appended, where it is 0.
bool appendShownCharacterOfGlyph(const Font& font, std::uint32_t glyph, std::string& utf8);
// The character a document's text reads a glyph of the font as when it is shown without its
// text: that it shows in a face of a symbol family, as above, else the lowest code at which the
// face draws it. 0 for a glyph that no code draws.
char32_t characterOfGlyph(const Font& font, std::uint32_t glyph);

}  // namespace zkplatform
