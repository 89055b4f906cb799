#include <zkplatform/textline.h>
#include <zkplatform/textstatus.h>

#include <algorithm>

#include "facecache.h"
#include "shaping.h"

namespace zkplatform {

namespace {

// The first unit of the range whose character belongs to a script of its own: the shaper takes a
// line's script and direction from that character, so the part of the line before it is shaped as
// text of no script when it stands alone.
unsigned firstScriptUnit(const detail::ShapedText& text) {
  hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
  unsigned const end = text.offset + text.length;
  for (unsigned unit = text.offset, next = 0; unit < end; unit = next) {
    hb_script_t const script = hb_unicode_script(unicode, text.at(unit, next));
    if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN) return unit;
  }
  return end;
}

// Shapes units [text.offset, end) of the text once, without the shape cache (nothing else asks
// for these lines), and notes where each tab ends.
int tabEndsOf(const Font& font, const detail::OpenFace& face, detail::ShapedText text, unsigned end,
              std::vector<detail::TabEnd>& ends, double& advance) {
  text.length = end - text.offset;
  GlyphRun run;
  ends.clear();
  int const status = detail::shapeText(font, face, text, run, &ends);
  advance = run.advance;
  std::stable_sort(ends.begin(), ends.end(),
                   [](const detail::TabEnd& a, const detail::TabEnd& b) { return a.unit < b.unit; });
  return status;
}

}  // namespace

// The line up to and with a tab ends at the stop that tab reaches, as in the whole line: each stop is
// where the pen stands after the tab's glyph in one shaping of the line. The text before the line's
// first character of a script of its own is shaped on its own, as a line that ends there is.
int tabbedPieceStarts(const Font& font, const char16_t* text, std::size_t offset, std::size_t length,
                      std::size_t total, std::vector<double>& starts) {
  starts.clear();
  if (text == nullptr || offset > total || length > total - offset || total > 0x3FFFFFFF) return kTextParameterError;
  if (std::find(text + offset, text + offset + length, u'\t') == text + offset + length) return kTextOK;
  const detail::OpenFace* face = detail::openFace(font);
  if (face == nullptr) return kTextNoFont;
  detail::ShapedText shaped;
  shaped.utf16 = text;
  shaped.total = static_cast<unsigned>(total);
  shaped.offset = static_cast<unsigned>(offset);
  shaped.length = static_cast<unsigned>(length);
  unsigned const end = shaped.offset + shaped.length;
  unsigned const scriptStart = firstScriptUnit(shaped);
  // The tabs before that character, then the others; a tab whose glyph the run does not place
  // itself (one a fallback face shapes with a mark it carries) ends where its own line ends.
  std::vector<detail::TabEnd> ends;
  double advance = 0;
  unsigned part = 0;
  for (unsigned unit = shaped.offset; unit < end; ++unit) {
    if (text[unit] != u'\t') continue;
    if (unit >= part) {
      part = end;
      if (unit < scriptStart && scriptStart < end) part = unit + 1;
      for (unsigned later = part; later < scriptStart; ++later)
        if (text[later] == u'\t') part = later + 1;
      if (int const status = tabEndsOf(font, *face, shaped, part, ends, advance); status != kTextOK) return status;
    }
    auto const found = std::lower_bound(ends.begin(), ends.end(), unit,
                                        [](const detail::TabEnd& e, unsigned u) { return e.unit < u; });
    if (found != ends.end() && found->unit == unit) {
      starts.push_back(found->pen);
      continue;
    }
    std::vector<detail::TabEnd> alone;
    double upToTab = 0;
    if (int const status = tabEndsOf(font, *face, shaped, unit + 1, alone, upToTab); status != kTextOK) return status;
    starts.push_back(upToTab);
  }
  return kTextOK;
}

}  // namespace zkplatform
