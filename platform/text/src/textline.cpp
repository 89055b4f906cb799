#include <zkplatform/textline.h>

#include <algorithm>

#include <zkplatform/characters.h>
#include <zkplatform/shapecache.h>
#include <zkplatform/textstatus.h>
#include <zkplatform/utf.h>

#include "facecache.h"
#include "shaping.h"

namespace zkplatform {

namespace {

// The key of the line being shaped, built in a buffer each thread keeps.
std::string& keyBuffer() {
  thread_local std::string key;
  return key;
}

// Starts the run afresh for the font, keeping the storage it has (a run the caller keeps
// for line after line allocates nothing once warm).
void restart(const Font& font, GlyphRun& run) {
  run.font = font;
  run.glyphs.clear();
  run.fallbackFonts.clear();
  run.missingTexts.clear();
  run.joinedTexts.clear();
  run.advance = 0;
  run.underlinePosition = 0;
  run.underlineThickness = 0;
}

// Starts the run afresh and fills it from the shape cache; true when the key was held.
bool cachedShape(const Font& font, const std::string& key, GlyphRun& run, bool glyphs) {
  restart(font, run);
  return ShapeCache::shared().find(key, run, glyphs);
}

// Shapes with the font's default features (kerning among them) at design units and
// scales to points, so nothing is hinted or rounded. The script, direction and language
// are guessed from the text and the process's locale, which stays the same for the life of
// the shaping library, and the fallback faces are fontconfig's for the life of the process, so
// the key (face, size, extra advance, text) is all a line depends on.
int shape(const Font& font, const detail::ShapedText& text, const std::string& key, GlyphRun& run) {
  restart(font, run);
  const detail::OpenFace* face = detail::openFace(font);
  if (face == nullptr) return kTextNoFont;
  int const status = detail::shapeText(font, *face, text, run);
  if (status != kTextOK) return status;
  double const scale = detail::pointsPerUnit(font, *face);
  run.underlinePosition = face->ft->underline_position * scale;
  run.underlineThickness = face->ft->underline_thickness * scale;
  ShapeCache::shared().store(key, run);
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

bool validUtf16(const char16_t* text, std::size_t offset, std::size_t length,
                std::size_t total) {
  return text != nullptr && offset <= total && length <= total - offset && total <= 0x3FFFFFFF;
}

void utf16Key(const Font& font, const char16_t* text, std::size_t offset, std::size_t length,
              std::size_t total, std::string& key) {
  std::string_view bytes(reinterpret_cast<const char*>(text), total * sizeof(char16_t));
  ShapeCache::makeKey(font, '6', offset, length, bytes, key);
}

void utf8Key(const Font& font, std::string_view utf8, std::string& key) {
  ShapeCache::makeKey(font, '8', 0, utf8.size(), utf8, key);
}

// Shapes a line of UTF-16 whose key is built already.
int shapeUtf16(const Font& font, const char16_t* text, std::size_t offset, std::size_t length,
               std::size_t total, const std::string& key, GlyphRun& run) {
  detail::ShapedText shaped;
  shaped.utf16 = text;
  shaped.total = static_cast<unsigned>(total);
  shaped.offset = static_cast<unsigned>(offset);
  shaped.length = static_cast<unsigned>(length);
  return shape(font, shaped, key, run);
}

// Shapes a line of UTF-8 whose key is built already; only well-formed text is ever shaped,
// so a line the cache holds needs no second check.
int shapeUtf8(const Font& font, std::string_view utf8, const std::string& key, GlyphRun& run) {
  std::u32string decoded;
  if (utf8.size() > 0x3FFFFFFF || !decodeUtf8(utf8, decoded)) {
    restart(font, run);
    return kTextInvalidEncoding;
  }
  detail::ShapedText shaped;
  shaped.utf8 = utf8;
  shaped.total = shaped.length = static_cast<unsigned>(utf8.size());
  return shape(font, shaped, key, run);
}

}  // namespace

int shapeLine(const Font& font, const char16_t* text, std::size_t offset, std::size_t length,
              std::size_t total, GlyphRun& run) {
  if (!validUtf16(text, offset, length, total)) {
    restart(font, run);
    return kTextParameterError;
  }
  std::string& key = keyBuffer();
  utf16Key(font, text, offset, length, total, key);
  if (cachedShape(font, key, run, true)) return kTextOK;
  return shapeUtf16(font, text, offset, length, total, key, run);
}

int shapeLine(const Font& font, std::string_view utf8, GlyphRun& run) {
  std::string& key = keyBuffer();
  utf8Key(font, utf8, key);
  if (cachedShape(font, key, run, true)) return kTextOK;
  return shapeUtf8(font, utf8, key, run);
}

// A measure needs only the advance: a line found in the cache copies no glyphs.
std::optional<LineMeasure> measureLine(const Font& font, std::string_view utf8, int* status) {
  GlyphRun run;
  std::string& key = keyBuffer();
  utf8Key(font, utf8, key);
  int result = cachedShape(font, key, run, false) ? kTextOK : shapeUtf8(font, utf8, key, run);
  return measured(font, result, run, status);
}

std::optional<LineMeasure> measureLine(const Font& font, std::u16string_view utf16, int* status) {
  GlyphRun run;
  const char16_t* text = utf16.data() ? utf16.data() : u"";
  std::string& key = keyBuffer();
  utf16Key(font, text, 0, utf16.size(), utf16.size(), key);
  int result = cachedShape(font, key, run, false)
                   ? kTextOK
                   : shapeUtf16(font, text, 0, utf16.size(), utf16.size(), key, run);
  return measured(font, result, run, status);
}

int measureLineInk(const Font& font, const char16_t* text, std::size_t offset, std::size_t length,
                   std::size_t total, double& advance, InkBox& ink) {
  if (!validUtf16(text, offset, length, total)) return kTextParameterError;
  std::string& key = keyBuffer();
  utf16Key(font, text, offset, length, total, key);
  ShapeCache& cache = ShapeCache::shared();
  if (cache.findInk(key, advance, ink)) return kTextOK;
  GlyphRun run;
  if (!cachedShape(font, key, run, true)) {
    int status = shapeUtf16(font, text, offset, length, total, key, run);
    if (status != kTextOK) return status;
  }
  advance = run.advance;
  ink = inkBox(run);
  cache.storeInk(key, ink);
  return kTextOK;
}

InkBox inkBox(const GlyphRun& run) {
  InkBox box;
  for (const auto& glyph : run.glyphs) {
    const Font& font = fontOf(run, glyph);
    const detail::OpenFace* face = detail::openFace(font);
    if (face == nullptr) continue;
    double scale = detail::pointsPerUnit(font, *face);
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

bool fontHasEveryCharacter(const Font& font, std::u16string_view text) {
  const detail::OpenFace* face = detail::openFace(font);
  if (face == nullptr) return false;
  for (std::size_t at = 0, next = 0; at < text.size(); at = next) {
    char32_t const c = decodeUtf16At(text.data(), text.size(), at, next);
    hb_codepoint_t glyph = 0;
    if (!isControlCharacter(c) && (!hb_font_get_nominal_glyph(face->hb, c, &glyph) || glyph == 0)) return false;
  }
  return true;
}

}  // namespace zkplatform
