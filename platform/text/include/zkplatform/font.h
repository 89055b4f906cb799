#pragma once
// A font: one face of an installed family at a size, with what a device needs to draw it
// (the font file and face index) and the synthesis it must apply.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zkplatform {

struct Font {
  std::string family;            // installed family
  std::string file;              // font file of the face
  int faceIndex = 0;
  double size = 0;               // points
  bool bold = false;             // traits of the face itself
  bool italic = false;
  bool syntheticBold = false;    // a drawing device emboldens the outlines
  bool syntheticItalic = false;  // a drawing device slants the outlines
  double extraAdvance = 0;       // points added after every glyph
};

using FontHandle = std::shared_ptr<const Font>;

// Typographic metrics in points, all positive or zero.
struct FontMetrics {
  double ascent = 0;
  double descent = 0;
  double leading = 0;
};

// The plain face of a family at a size; none when the family is not available.
std::optional<FontHandle> findFamily(std::string_view name, double points);

// The user-interface font ("sans-serif") at a size. Never fails: when no stand-in is
// installed it takes any installed face, and with no fonts at all it returns a font
// without a file, which measures as kTextNoFont.
FontHandle systemFont(double points);

// The same family and size with exactly these traits; none when the family has no such
// face (nothing is synthesised).
std::optional<FontHandle> withTraits(const Font& font, bool bold, bool italic);

// Ascender, descender and line gap of the face scaled to the size; none when the face
// cannot be read.
std::optional<FontMetrics> fontMetrics(const Font& font);

}  // namespace zkplatform
