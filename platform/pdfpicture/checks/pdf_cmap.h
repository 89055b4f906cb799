// The CIDs that a font's own CMap (a stream, not a named one) gives the codes of its strings, read
// so far as the codes can be told apart without the font: a CMap whose codes all take one byte,
// or all two, read from a string's start.
#pragma once

#include <cstdint>
#include <vector>

namespace zkplatform {

struct CodeMap {
  int bytes = 0;                  // of each code: 1 or 2
  std::vector<std::int32_t> cid;  // by code; -1 where the CMap maps none (CID 0 is drawn then)
};

// False where the CMap holds more than is followed here: codes of mixed or other lengths, another
// CMap it uses, ranges past what real CMaps hold, or text that is no CMap.
bool readCMap(std::vector<std::uint8_t> const& text, CodeMap& map);

// What the renderer takes to read a map of codes to Unicode text (a font's ToUnicode): the codes
// its bfchar and bfrange sections map, every code of a range, and its highest code and one, the
// length of the table the renderer keeps of it. UINT64_MAX where it holds what is not followed
// here, which the drawing library's PDF writer never writes: usecmap, a code of more than two
// bytes, a section holding other words than codes and their text.
std::uint64_t toUnicodeCost(std::vector<std::uint8_t> const& text);

}  // namespace zkplatform
