/*
 * Gives a glyph's path or its ink box, converted from the font's design units to points. Both
 * functions refuse a missing face or an out-of-range glyph with nullopt, then scale by
 * pointsPerUnit. For the path, FreeType walks the contours and calls the four callbacks, which
 * append to the caller's outline through an OutlineSink; the box comes from HarfBuzz's extents
 * instead.
 */
#include <zkplatform/glyphoutline.h>

#include "facecache.h"

#include FT_OUTLINE_H

namespace zkplatform {

namespace {

struct OutlineSink {
  GlyphOutline* outline;
  double scale;
  // True once a contour has been started, so the first move emits no Close.
  bool open = false;

  OutlinePoint point(const FT_Vector* v) const { return {v->x * scale, v->y * scale}; }
  void add(OutlineVerb verb, OutlinePoint a = {}, OutlinePoint b = {}, OutlinePoint c = {}) {
    outline->push_back({verb, {a, b, c}});
  }
};

OutlineSink& sinkOf(void* user) { return *static_cast<OutlineSink*>(user); }

// FreeType leaves contours implicitly closed; each move ends the previous one.
int moveTo(const FT_Vector* to, void* user) {
  auto& sink = sinkOf(user);
  if (sink.open) sink.add(OutlineVerb::Close);
  sink.add(OutlineVerb::Move, sink.point(to));
  sink.open = true;
  // Zero tells FreeType to go on; any other value would abort the walk.
  return 0;
}

int lineTo(const FT_Vector* to, void* user) {
  auto& sink = sinkOf(user);
  sink.add(OutlineVerb::Line, sink.point(to));
  return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto& sink = sinkOf(user);
  sink.add(OutlineVerb::Quad, sink.point(control), sink.point(to));
  return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto& sink = sinkOf(user);
  sink.add(OutlineVerb::Cubic, sink.point(c1), sink.point(c2), sink.point(to));
  return 0;
}

bool validGlyph(const detail::OpenFace* face, std::uint32_t glyph) {
  return face != nullptr && glyph < static_cast<std::uint32_t>(face->ft->num_glyphs);
}

}  // namespace

std::optional<GlyphOutline> glyphOutline(const Font& font, std::uint32_t glyph) {
  const detail::OpenFace* face = detail::openFace(font);
  if (!validGlyph(face, glyph)) return std::nullopt;
  // Unscaled loading keeps coordinates in design units, which the scale factor relies on.
  constexpr FT_Int32 kUnscaled = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
  if (FT_Load_Glyph(face->ft, glyph, kUnscaled) != 0) return std::nullopt;
  FT_GlyphSlot slot = face->ft->glyph;
  GlyphOutline outline;
  // A glyph that is not an outline yields an empty path rather than nullopt.
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return outline;
  OutlineSink sink{&outline, detail::pointsPerUnit(font, *face)};
  FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
  if (FT_Outline_Decompose(&slot->outline, &funcs, &sink) != 0) return std::nullopt;
  // No further move follows the last contour, so it is closed here.
  if (sink.open) sink.add(OutlineVerb::Close);
  return outline;
}

std::optional<InkBox> glyphBox(const Font& font, std::uint32_t glyph) {
  const detail::OpenFace* face = detail::openFace(font);
  if (!validGlyph(face, glyph)) return std::nullopt;
  hb_glyph_extents_t extents{};
  InkBox box;
  // Missing extents or a zero width or height return the box untouched, not nullopt.
  if (!hb_font_get_glyph_extents(face->hb, glyph, &extents) || extents.width == 0 ||
      extents.height == 0)
    return box;
  double scale = detail::pointsPerUnit(font, *face);
  box.empty = false;
  box.left = extents.x_bearing * scale;
  box.right = (extents.x_bearing + extents.width) * scale;
  box.top = extents.y_bearing * scale;
  // HarfBuzz measures height downwards from the top, normally as a negative number: a bearing of
  // 700 and height of -900 put the bottom at -200 units.
  box.bottom = (extents.y_bearing + extents.height) * scale;
  return box;
}

}  // namespace zkplatform
