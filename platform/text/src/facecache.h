#pragma once
// Faces opened once per file and index, kept for the life of the process: FreeType for
// metrics and outlines, HarfBuzz (on the same FreeType face) for shaping, both unscaled.
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <zkplatform/font.h>

namespace zkplatform::detail {

struct OpenFace {
  FT_Face ft = nullptr;
  hb_font_t* hb = nullptr;  // scale = units per em, so positions are design units
  double unitsPerEm = 0;
};

// Null when the file cannot be read or holds no scalable face.
const OpenFace* openFace(const std::string& file, int index);
inline const OpenFace* openFace(const Font& font) { return openFace(font.file, font.faceIndex); }

// Points per design unit at the font's size.
inline double pointsPerUnit(const Font& font, const OpenFace& face) {
  return font.size / face.unitsPerEm;
}

}  // namespace zkplatform::detail
