#include "postscriptfont.h"

#include <unistd.h>

#include FT_ADVANCES_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <array>

namespace zkplatform::detail {

namespace {

// What HarfBuzz asks of a face that has no tables of its own, answered by FreeType in design
// units (the font's scale is its units per em).
struct PostScriptFace {
  FT_Face ft = nullptr;
  // A symbol font's own glyphs for the codes 32 to 255, as its built-in encoding places them;
  // all 0 for a text font.
  std::array<FT_UInt, 256> codeGlyphs{};
};

constexpr FT_Int32 kDesignUnits = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

FT_CharMap charMapOf(FT_Face ft, FT_Encoding encoding) {
  for (int i = 0; i < ft->num_charmaps; ++i)
    if (ft->charmaps[i]->encoding == encoding) return ft->charmaps[i];
  return nullptr;
}

// A symbol font's glyph names are no letters: its Unicode map, made from them, has no Latin
// letter, and its characters are the codes of its own encoding (the letter a is alpha).
void readSymbolCodes(PostScriptFace& face) {
  FT_CharMap own = charMapOf(face.ft, FT_ENCODING_ADOBE_CUSTOM);
  FT_CharMap unicode = charMapOf(face.ft, FT_ENCODING_UNICODE);
  if (own == nullptr) return;
  if (unicode != nullptr && (FT_Get_Char_Index(face.ft, U'a') != 0 || FT_Get_Char_Index(face.ft, U'A') != 0))
    return;
  if (FT_Set_Charmap(face.ft, own) != 0) return;
  for (FT_ULong code = 32; code < face.codeGlyphs.size(); ++code)
    face.codeGlyphs[code] = FT_Get_Char_Index(face.ft, code);
  if (unicode != nullptr) FT_Set_Charmap(face.ft, unicode);
}

// A Type 1 font keeps its kerning pairs in a metrics file beside it, named as the font. Only the
// pairs are taken: such files may give an ascender and descender of 0, and FreeType takes those.
void attachMetrics(FT_Face face, const std::string& file) {
  std::size_t const dot = file.rfind('.');
  if (dot == std::string::npos || file.find('/', dot) != std::string::npos) return;
  std::string const metrics = file.substr(0, dot) + ".afm";
  if (access(metrics.c_str(), R_OK) != 0) return;
  FT_Short const ascender = face->ascender, descender = face->descender, height = face->height;
  FT_Attach_File(face, metrics.c_str());
  face->ascender = ascender;
  face->descender = descender;
  face->height = height;
}

const PostScriptFace& faceOf(void* data) { return *static_cast<const PostScriptFace*>(data); }

hb_bool_t nominalGlyph(hb_font_t*, void* data, hb_codepoint_t unicode, hb_codepoint_t* glyph, void*) {
  const PostScriptFace& face = faceOf(data);
  *glyph = unicode < face.codeGlyphs.size() ? face.codeGlyphs[unicode] : 0;
  if (*glyph == 0 && face.ft->charmap != nullptr && face.ft->charmap->encoding == FT_ENCODING_UNICODE)
    *glyph = FT_Get_Char_Index(face.ft, unicode);
  return *glyph != 0;
}

hb_position_t horizontalAdvance(hb_font_t*, void* data, hb_codepoint_t glyph, void*) {
  FT_Fixed advance = 0;
  if (FT_Get_Advance(faceOf(data).ft, glyph, kDesignUnits, &advance) != 0) return 0;
  return static_cast<hb_position_t>(advance);
}

hb_bool_t glyphExtents(hb_font_t*, void* data, hb_codepoint_t glyph, hb_glyph_extents_t* extents, void*) {
  FT_Face ft = faceOf(data).ft;
  if (FT_Load_Glyph(ft, glyph, kDesignUnits) != 0 || ft->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  FT_BBox box;
  if (FT_Outline_Get_BBox(&ft->glyph->outline, &box) != 0) return false;
  *extents = {static_cast<hb_position_t>(box.xMin), static_cast<hb_position_t>(box.yMax),
              static_cast<hb_position_t>(box.xMax - box.xMin), static_cast<hb_position_t>(box.yMin - box.yMax)};
  return true;
}

// The pairs of the font's metrics file, when one was attached.
hb_position_t horizontalKerning(hb_font_t*, void* data, hb_codepoint_t left, hb_codepoint_t right, void*) {
  FT_Vector kerning{};
  if (FT_Get_Kerning(faceOf(data).ft, left, right, FT_KERNING_UNSCALED, &kerning) != 0) return 0;
  return static_cast<hb_position_t>(kerning.x);
}

hb_bool_t lineExtents(hb_font_t*, void* data, hb_font_extents_t* extents, void*) {
  FT_Face ft = faceOf(data).ft;
  *extents = hb_font_extents_t{};
  extents->ascender = ft->ascender;
  extents->descender = ft->descender;
  extents->line_gap = ft->height - (ft->ascender - ft->descender);
  return true;
}

hb_font_funcs_t* postScriptFuncs() {
  static hb_font_funcs_t* const funcs = [] {
    hb_font_funcs_t* made = hb_font_funcs_create();
    hb_font_funcs_set_nominal_glyph_func(made, nominalGlyph, nullptr, nullptr);
    hb_font_funcs_set_glyph_h_advance_func(made, horizontalAdvance, nullptr, nullptr);
    hb_font_funcs_set_glyph_extents_func(made, glyphExtents, nullptr, nullptr);
    hb_font_funcs_set_glyph_h_kerning_func(made, horizontalKerning, nullptr, nullptr);
    hb_font_funcs_set_font_h_extents_func(made, lineExtents, nullptr, nullptr);
    hb_font_funcs_make_immutable(made);
    return made;
  }();
  return funcs;
}

}  // namespace

bool isType1Format(std::string_view fontFormat) { return fontFormat == "Type 1"; }

hb_font_t* createPostScriptFont(FT_Face ft, hb_face_t* face, const std::string& file) {
  attachMetrics(ft, file);
  auto* data = new PostScriptFace{ft, {}};
  readSymbolCodes(*data);
  hb_font_t* font = hb_font_create(face);
  hb_font_set_funcs(font, postScriptFuncs(), data, [](void* made) { delete static_cast<PostScriptFace*>(made); });
  return font;
}

}  // namespace zkplatform::detail
