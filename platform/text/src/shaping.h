#pragma once
// The steps of shaping one line: the text shaped in the line's font, its control characters made
// white space or nothing, the characters the font lacks shaped in fallback faces, and the glyphs
// placed one after the other.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <zkplatform/textline.h>

#include "facecache.h"

namespace zkplatform::detail {

// A text handed to the shaper: the whole text, which is context, and the range shaped, in code
// units (bytes of UTF-8 or units of UTF-16).
struct ShapedText {
  const char16_t* utf16 = nullptr;  // null for UTF-8
  std::string_view utf8;
  unsigned total = 0;
  unsigned offset = 0;
  unsigned length = 0;

  void addTo(hb_buffer_t* buffer, unsigned from, unsigned count) const;
  char32_t unit(unsigned i) const;
  // The character that starts at a unit and the unit after it; an unpaired surrogate is U+FFFD.
  char32_t at(unsigned unit, unsigned& next) const;
};

// Where the pen stands right after a tab's glyph as the run is placed, by the tab's unit, and after
// the last glyph of the tab's cluster (a mark on the tab). A tab that a fallback face shapes with
// a mark it carries is no tab to the run (not own): its cluster's glyphs take their own advances.
struct TabEnd {
  unsigned unit = 0;
  double pen = 0;
  double clusterEnd = 0;
  bool own = true;
};

// Shapes the text's range into the run: glyph offsets, advances and clusters as the shaper gives
// them, the run's pen positions and total advance set. kTextOK or kTextShapingFailed. With
// tabEnds, each tab's end is noted there too, in the order the glyphs are placed.
int shapeText(const Font& font, const OpenFace& face, const ShapedText& text, GlyphRun& run,
              std::vector<TabEnd>* tabEnds = nullptr);

}  // namespace zkplatform::detail
