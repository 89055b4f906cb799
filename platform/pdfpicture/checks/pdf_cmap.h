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

}  // namespace zkplatform
