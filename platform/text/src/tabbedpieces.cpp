#include <zkplatform/textline.h>
#include <zkplatform/textstatus.h>

#include <algorithm>

#include "facecache.h"
#include "shaping.h"

namespace zkplatform {

namespace {

// The first unit of the range whose character belongs to a script of its own: the shaper takes a
// line's script and direction from that character, so the part of the line before it is shaped as
// text of no script when it stands alone. Its script's direction is the line's.
unsigned firstScriptUnit(const detail::ShapedText& text, bool& rightToLeft) {
  hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
  unsigned const end = text.offset + text.length;
  rightToLeft = false;
  for (unsigned unit = text.offset, next = 0; unit < end; unit = next) {
    hb_script_t const script = hb_unicode_script(unicode, text.at(unit, next));
    if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN) {
      rightToLeft = hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
      return unit;
    }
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

const detail::TabEnd* tabEndAt(const std::vector<detail::TabEnd>& ends, unsigned unit) {
  auto const found = std::lower_bound(ends.begin(), ends.end(), unit,
                                      [](const detail::TabEnd& e, unsigned u) { return e.unit < u; });
  return found != ends.end() && found->unit == unit ? &*found : nullptr;
}

// A line run right to left is one shaping, its first tab at its right end: the pen after each
// tab's cluster (with a mark on the tab) is where the piece before that tab begins.
int rightToLeftStarts(const Font& font, const detail::OpenFace& face, const detail::ShapedText& text,
                      std::vector<double>& starts) {
  std::vector<detail::TabEnd> ends;
  double advance = 0;
  unsigned const end = text.offset + text.length;
  if (int const status = tabEndsOf(font, face, text, end, ends, advance); status != kTextOK) return status;
  for (unsigned unit = text.offset; unit < end; ++unit) {
    if (text.utf16[unit] != u'\t') continue;
    const detail::TabEnd* found = tabEndAt(ends, unit);
    if (found == nullptr) return kTextShapingFailed;
    starts.push_back(found->clusterEnd);
  }
  return kTextOK;
}

// A line run left to right: its pieces before its first character of a script of its own are
// shaped as a line that ends there is, the rest in one shaping.
int leftToRightStarts(const Font& font, const detail::OpenFace& face, const detail::ShapedText& text,
                      unsigned scriptStart, std::vector<double>& starts) {
  const char16_t* const units = text.utf16;
  unsigned const end = text.offset + text.length;
  // The tabs before that character, then the others; a tab whose glyph the run does not place
  // itself (one a fallback face shapes with a mark it carries) ends where its own line ends.
  std::vector<detail::TabEnd> ends;
  double advance = 0;
  unsigned part = 0;
  for (unsigned unit = text.offset; unit < end; ++unit) {
    if (units[unit] != u'\t') continue;
    if (unit >= part) {
      part = end;
      if (unit < scriptStart && scriptStart < end) part = unit + 1;
      for (unsigned later = part; later < scriptStart; ++later)
        if (units[later] == u'\t') part = later + 1;
      if (int const status = tabEndsOf(font, face, text, part, ends, advance); status != kTextOK) return status;
    }
    if (const detail::TabEnd* found = tabEndAt(ends, unit); found != nullptr && found->own) {
      starts.push_back(found->pen);
      continue;
    }
    std::vector<detail::TabEnd> alone;
    double upToTab = 0;
    if (int const status = tabEndsOf(font, face, text, unit + 1, alone, upToTab); status != kTextOK) return status;
    starts.push_back(upToTab);
  }
  return kTextOK;
}

}  // namespace

// Each stop is where the pen stands after the tab's glyph in one shaping of the line, as the
// line is drawn.
int tabbedPieceStarts(const Font& font, const char16_t* text, std::size_t offset, std::size_t length,
                      std::size_t total, std::vector<double>& starts, bool* rightToLeft) {
  starts.clear();
  if (rightToLeft != nullptr) *rightToLeft = false;
  if (text == nullptr || offset > total || length > total - offset || total > 0x3FFFFFFF) return kTextParameterError;
  if (std::find(text + offset, text + offset + length, u'\t') == text + offset + length) return kTextOK;
  const detail::OpenFace* face = detail::openFace(font);
  if (face == nullptr) return kTextNoFont;
  detail::ShapedText shaped;
  shaped.utf16 = text;
  shaped.total = static_cast<unsigned>(total);
  shaped.offset = static_cast<unsigned>(offset);
  shaped.length = static_cast<unsigned>(length);
  bool backward = false;
  unsigned const scriptStart = firstScriptUnit(shaped, backward);
  int const status = backward ? rightToLeftStarts(font, *face, shaped, starts)
                              : leftToRightStarts(font, *face, shaped, scriptStart, starts);
  if (status != kTextOK) starts.clear();
  if (rightToLeft != nullptr) *rightToLeft = status == kTextOK && backward;
  return status;
}

}  // namespace zkplatform
