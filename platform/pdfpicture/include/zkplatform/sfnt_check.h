// Whether a TrueType or OpenType font program holds together where a PDF writer trusts it.
// A page drawn into a PDF canvas embeds the fonts of any PDF picture on it, and the font
// subsetter that does so takes the counts and offsets of the name, cmap and glyph tables as
// given: a damaged one makes it read (and write) past the tables it loaded. So a font
// program read back from a PDF is checked here first.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zkplatform {

// True when the tables a font cannot be loaded without are there (head, hhea, maxp, and glyf
// with loca or CFF), the table directory and every table lie inside the bytes, no tag is named
// twice (a table of no bytes counts as missing, as FreeType counts it), the name
// records and their strings inside the name table, the cmap subtables inside the cmap table,
// the glyph locations inside loca, and each composite glyph's parts inside its glyph, naming
// glyphs that exist, none of them itself through its components, each glyph expanding within
// kMostGlyphNesting, kMostGlyphComponents and kMostGlyphPoints, its outline within kMostGlyphEms
// (pdf_bounds.h). A collection is
// checked by its first font, the one a reader takes.
bool sfntTablesSound(std::uint8_t const* data, std::size_t size);

// Whether the (sound) program draws its glyphs from TrueType outlines (glyf) rather than CFF.
bool sfntHasTrueTypeOutlines(std::uint8_t const* data, std::size_t size);

// Whether the bytes begin as a TrueType, OpenType or collection font program does.
bool looksLikeSfnt(std::uint8_t const* data, std::size_t size);

}  // namespace zkplatform
