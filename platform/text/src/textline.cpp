#include <zkplatform/textline.h>

#include <algorithm>
#include <functional>

#include <zkplatform/textstatus.h>

#include "facecache.h"
#include "utf.h"

namespace zkplatform {

namespace {

using BufferFiller = std::function<void(hb_buffer_t*)>;

// Shapes with the font's default features (kerning among them) at design units and
// scales to points, so nothing is hinted or rounded.
int shape(const Font& font, const BufferFiller& fill, GlyphRun& run) {
  run = GlyphRun{};
  run.font = font;
  const detail::OpenFace* face = detail::openFace(font);
  if (face == nullptr) return kTextNoFont;
  hb_buffer_t* buffer = hb_buffer_create();
  fill(buffer);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face->hb, buffer, nullptr, 0);
  if (!hb_buffer_allocation_successful(buffer)) {
    hb_buffer_destroy(buffer);
    return kTextShapingFailed;
  }
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  double scale = detail::pointsPerUnit(font, *face);
  double pen = 0;
  run.glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    PlacedGlyph glyph;
    glyph.glyph = infos[i].codepoint;
    glyph.cluster = infos[i].cluster;
    glyph.x = pen + positions[i].x_offset * scale;
    glyph.y = positions[i].y_offset * scale;
    glyph.advance = positions[i].x_advance * scale + font.extraAdvance;
    pen += glyph.advance;
    run.glyphs.push_back(glyph);
  }
  hb_buffer_destroy(buffer);
  run.advance = pen;
  run.underlinePosition = face->ft->underline_position * scale;
  run.underlineThickness = face->ft->underline_thickness * scale;
  return kTextOK;
}

std::optional<LineMeasure> measured(const Font& font, int status, const GlyphRun& run,
                                    int* statusOut) {
  auto metrics = status == kTextOK ? fontMetrics(font) : std::nullopt;
  if (status == kTextOK && !metrics) status = kTextNoFont;
  if (statusOut) *statusOut = status;
  if (status != kTextOK) return std::nullopt;
  return LineMeasure{run.advance, metrics->ascent, metrics->descent, metrics->leading};
}

}  // namespace

int shapeLine(const Font& font, const char16_t* text, std::size_t offset, std::size_t length,
              std::size_t total, GlyphRun& run) {
  if (text == nullptr || offset > total || length > total - offset || total > 0x3FFFFFFF) {
    run = GlyphRun{};
    run.font = font;
    return kTextParameterError;
  }
  auto fill = [&](hb_buffer_t* buffer) {
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text), static_cast<int>(total),
                        static_cast<unsigned>(offset), static_cast<int>(length));
  };
  return shape(font, fill, run);
}

int shapeLine(const Font& font, std::string_view utf8, GlyphRun& run) {
  std::u32string decoded;
  if (utf8.size() > 0x3FFFFFFF || !detail::decodeUtf8(utf8, decoded)) {
    run = GlyphRun{};
    run.font = font;
    return kTextInvalidEncoding;
  }
  auto fill = [&](hb_buffer_t* buffer) {
    int size = static_cast<int>(utf8.size());
    hb_buffer_add_utf8(buffer, utf8.data(), size, 0, size);
  };
  return shape(font, fill, run);
}

std::optional<LineMeasure> measureLine(const Font& font, std::string_view utf8, int* status) {
  GlyphRun run;
  int result = shapeLine(font, utf8, run);
  return measured(font, result, run, status);
}

std::optional<LineMeasure> measureLine(const Font& font, std::u16string_view utf16, int* status) {
  GlyphRun run;
  int result = shapeLine(font, utf16.data() ? utf16.data() : u"", 0, utf16.size(), utf16.size(), run);
  return measured(font, result, run, status);
}

InkBox inkBox(const GlyphRun& run) {
  InkBox box;
  const detail::OpenFace* face = detail::openFace(run.font);
  if (face == nullptr) return box;
  double scale = detail::pointsPerUnit(run.font, *face);
  for (const auto& glyph : run.glyphs) {
    hb_glyph_extents_t extents{};
    if (!hb_font_get_glyph_extents(face->hb, glyph.glyph, &extents)) continue;
    if (extents.width == 0 || extents.height == 0) continue;
    double left = glyph.x + extents.x_bearing * scale;
    double right = left + extents.width * scale;
    double top = glyph.y + extents.y_bearing * scale;
    double bottom = top + extents.height * scale;  // height is negative: y grows upward
    if (box.empty) {
      box = InkBox{false, left, bottom, right, top};
    } else {
      box.left = std::min(box.left, left);
      box.right = std::max(box.right, right);
      box.bottom = std::min(box.bottom, bottom);
      box.top = std::max(box.top, top);
    }
  }
  return box;
}

}  // namespace zkplatform
