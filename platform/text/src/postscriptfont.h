#pragma once
// Type 1 faces, which the catalogue and the face cache treat apart from OpenType and TrueType
// faces: which listed faces are Type 1 and when they are taken, the metrics file beside the font,
// and the HarfBuzz font that FreeType answers for, the face having no tables of its own.
#include <string>
#include <string_view>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

namespace zkplatform::detail {

// Whether fontconfig's name of a font's format is Type 1's. Among faces of the same traits an
// OpenType or TrueType face is taken before a Type 1 face, which a family such as the URW fonts
// also installs, so that the face shaped is the one with the layout tables.
bool isType1Format(std::string_view fontFormat);

// A HarfBuzz font for a face without SFNT tables (Type 1) read from the file: characters through
// FreeType's own character maps (a symbol font's codes 32 to 255 through its built-in encoding),
// advances, kerning and glyph boxes through FreeType, in design units. HarfBuzz's face is taken
// from ft. The kerning pairs of the font's metrics file, when one lies beside it, are attached
// to ft first.
hb_font_t* createPostScriptFont(FT_Face ft, hb_face_t* face, const std::string& file);

}  // namespace zkplatform::detail
