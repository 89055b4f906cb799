#pragma once
// Services of the old generation's fonts: numeric font ids, styles with the classic style
// bits, style metrics and line bounds in whole points.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <zkplatform/font.h>

namespace zkplatform {

// Style bits. Bold and italic take the family's bold or italic face and synthesise it
// when the family has none; underline is drawn by the device; condensed and extended
// narrow or widen every glyph's advance by one point, as the classic bits meant.
constexpr int kStyleBold = 1;
constexpr int kStyleItalic = 2;
constexpr int kStyleUnderline = 4;
constexpr int kStyleCondensed = 32;
constexpr int kStyleExtended = 64;

struct TextColor {
  double red = 0, green = 0, blue = 0, alpha = 1;
};

struct TextStyle {
  std::uint32_t fontId = 0;
  Font font;              // face, size, synthesis and extra advance to measure and draw with
  TextColor color;
  int styleBits = 0;
  bool underline = false;
  bool antialias = true;  // the device's rendering choice for this style
};

// The id of the plain face of a family (the family table applies), 0 when the family is
// not available. Ids are non-zero, stable for the process, one per face.
std::uint32_t findFontId(std::string_view familyName);

// The installed family of a font id; empty for 0 or an unknown id.
std::string fontIdFamily(std::uint32_t fontId);

// kTextNoFont for an unknown id, kTextParameterError for a size that is not positive.
// A null colour means opaque black.
int createTextStyle(std::uint32_t fontId, double size, const TextColor* color, int styleBits,
                    TextStyle& style);

int styleMetrics(const TextStyle& style, FontMetrics& metrics);

// A rectangle in whole points, y down from the baseline (top is minus the ascent).
struct WholeRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct LineBounds {
  WholeRect bounds;  // (-R(before), -R(ascent), R(after), R(descent)), R rounding half up
  WholeRect image;   // ink of the glyphs, outward to whole points
  double before = 0, after = 0, ascent = 0, descent = 0;  // unrounded, points
};

// Bounds of units [offset, offset + length) of a UTF-16 text of total units laid out as one
// line in the style, ignoring the font's leading. The width in whole points is
// bounds.right - bounds.left. kTextParameterError for a null text or style or a range
// outside the text.
int measureStyledLine(const TextStyle* style, const char16_t* text, std::size_t offset,
                      std::size_t length, std::size_t total, LineBounds& bounds);

}  // namespace zkplatform
