// A CFF or Type 1 program written anew from its glyphs' outlines as FreeType reads them.
// The PDF writer's readers of such programs follow their charstrings, subroutines and tables as
// given, and a program that loads may still lead them astray; a program of plain outlines
// written here holds nothing they could be led by (no subroutines, no hints, tables of our own
// making). It draws the very shapes the picture's program draws unhinted, as the PDF reader
// draws them, under the same glyph numbers and names and the same built-in encoding, or, for a
// CID-keyed program, CID-keyed again under the same CIDs; the page's PDF keeps the typeface and
// its text. Only the glyphs the picture can show are drawn: the others are written empty (a
// program named by its glyphs keeps their names and numbers) or, in a CID-keyed program, left out.
#pragma once

#include <cstddef>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include <zkplatform/pdf_bounds.h>

namespace zkplatform {

struct OutlinesProgram {
  std::vector<std::uint8_t> cff;  // a bare CFF program; empty when the program could not be read so
  bool byCid = false;             // CID-keyed, as the picture's program was
};

// What the fonts that name a program can show of it. Simple fonts show a glyph by the name their
// encoding gives a code: the program's own encodings, the Latin ones by the code's character, or
// the fonts' own differences; fonts of CIDs (whose codes are their CIDs) show glyphs by CID, or,
// in a program named by its glyphs, by glyph number.
struct ShownGlyphs {
  bool all = true;                 // every glyph (what the fonts show is not known)
  std::bitset<256> codes;          // the codes simple fonts show
  std::vector<std::string> names;  // the names the fonts' own differences give those codes
  std::vector<bool> cids;          // the CIDs (or glyph numbers) shown, by number
};

// The program written anew, or nothing where it is not a program FreeType reads whole, or it would
// take more than `mostBytes` or more than `mostSeconds` of the processor's time (the thread's).
OutlinesProgram cffFromOutlines(std::uint8_t const* data, std::size_t size, ShownGlyphs const& shown = {},
                                std::size_t mostBytes = kMaxRewrittenProgramBytes,
                                double mostSeconds = kMaxRewriteSeconds);

// The processor time this thread has taken, in seconds.
double threadSeconds();

}  // namespace zkplatform
