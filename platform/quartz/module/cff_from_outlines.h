// A CFF or Type 1 program written anew from its glyphs' outlines as FreeType reads them.
// The PDF writer's readers of such programs follow their charstrings, subroutines and tables as
// given, and a program that loads may still lead them astray; a program of plain outlines
// written here holds nothing they could be led by (no subroutines, no hints, tables of our own
// making). It draws the very shapes the picture's program draws unhinted, as the PDF reader
// draws them, under the same glyph numbers and names and the same built-in encoding, or, for a
// CID-keyed program, as the glyphs numbered by their CIDs; the page's PDF keeps the typeface and
// its text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zkplatform {

struct OutlinesProgram {
  std::vector<std::uint8_t> cff;  // a bare CFF program; empty when the program could not be read so
  bool byCid = false;             // glyph n is CID n (the picture's program was CID-keyed)
};

OutlinesProgram cffFromOutlines(std::uint8_t const* data, std::size_t size);

}  // namespace zkplatform
