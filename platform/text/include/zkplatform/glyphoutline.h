#pragma once
// Glyph outlines in points, y up, origin at the glyph origin on the baseline.
#include <cstdint>
#include <optional>
#include <vector>

#include <zkplatform/font.h>
#include <zkplatform/textline.h>

namespace zkplatform {

enum class OutlineVerb { Move, Line, Quad, Cubic, Close };

struct OutlinePoint {
  double x = 0;
  double y = 0;
};

// Move and Line use p[0]; Quad uses p[0] (control) and p[1] (end); Cubic p[0], p[1]
// (controls) and p[2] (end); Close none.
struct OutlineElement {
  OutlineVerb verb = OutlineVerb::Move;
  OutlinePoint p[3];
};

using GlyphOutline = std::vector<OutlineElement>;

// The outline of a glyph at the font's size (without synthetic bold or slant, which the
// device applies); an empty outline for a blank. None for a glyph id outside the face or
// an unreadable face.
std::optional<GlyphOutline> glyphOutline(const Font& font, std::uint32_t glyph);

// The glyph's box as the font records it, in points, y up; none as above.
std::optional<InkBox> glyphBox(const Font& font, std::uint32_t glyph);

}  // namespace zkplatform
