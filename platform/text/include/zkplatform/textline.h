#pragma once
// One line of text shaped in one font (kerning and the font's default features on,
// unhinted design metrics): its typographic measure, and its glyphs for drawing. A character
// the font lacks is drawn from the first installed face that has it, in fontconfig's order of
// fallbacks for the font's family; a character no installed face has shows a missing-glyph box,
// the font's own where its missing glyph draws one, else that of the first face in the same order
// whose missing glyph draws, so that no character vanishes. A tab is white space up to the next
// tab stop, every kTabInterval points from the line's start; other control characters take no
// room and draw nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <zkplatform/font.h>

namespace zkplatform {

// Typographic measure of a line in points: width is the sum of the shaped advances,
// trailing blanks included; ascent, descent and leading are the font's.
struct LineMeasure {
  double width = 0;
  double ascent = 0;
  double descent = 0;
  double leading = 0;
};

// Ink box of glyphs in points, y up from the baseline; empty when nothing is inked.
struct InkBox {
  bool empty = true;
  double left = 0, bottom = 0, right = 0, top = 0;
};

constexpr double kTabInterval = 28.0;

struct PlacedGlyph {
  std::uint32_t glyph = 0;  // glyph id in the font's face
  // The embedding level of its characters by the bidirectional algorithm: odd where they run
  // right to left, shaped so; a line of one direction is all 0 or all 1.
  std::uint8_t level = 0;
  double x = 0;             // origin in points from the line's origin, y up
  double y = 0;
  double advance = 0;       // points, extra advance included
  std::uint32_t cluster = 0;  // first code unit (byte of UTF-8, unit of UTF-16) of its text
  std::uint32_t font = 0;     // 0 the run's font, n its fallback font n (fallbackFonts[n - 1])
};

// The glyphs of one cluster that shows characters no installed face has, and its text: a device
// that keeps a text's characters beside its glyphs (a PDF) says from it what the boxes stand for.
struct MissingText {
  std::uint32_t first = 0;  // the cluster's first glyph in the run
  std::uint32_t count = 0;  // its number of glyphs
  std::string utf8;         // the cluster's characters but controls and noncharacters; may be empty
};

// A glyph that stands alone for several characters of its cluster (a ligature: "fi" shaped as one
// glyph), or for one character in the place of that character's own glyph (a joined Arabic
// letter's form): a device that keeps a text's characters beside its glyphs says from it which
// characters the glyph shows, where the face's character map would give the ligature's or the
// form's own character ("ﬁ", the presentation form U+FE91) or none.
struct JoinedText {
  std::uint32_t glyph = 0;  // the glyph's place in the run
  std::string utf8;         // the cluster's characters but controls and noncharacters
};

struct GlyphRun {
  Font font;                       // the face, size and synthesis to draw with
  // In visual order: the line's stretches of one direction ordered by the bidirectional algorithm,
  // each shaped in its own direction.
  std::vector<PlacedGlyph> glyphs;
  double advance = 0;              // total width in points
  double underlinePosition = 0;    // centre of an underline, points, y up (negative below)
  double underlineThickness = 0;   // points
  std::vector<Font> fallbackFonts; // faces of the characters the font lacks; mostly none
  std::vector<MissingText> missingTexts;  // in the order of their glyphs; mostly none
  std::vector<JoinedText> joinedTexts;    // in the order of their glyphs; mostly none
};

// The font a glyph of the run is drawn with.
inline const Font& fontOf(const GlyphRun& run, const PlacedGlyph& glyph) {
  return glyph.font == 0 || glyph.font > run.fallbackFonts.size() ? run.font : run.fallbackFonts[glyph.font - 1];
}

// Text given as UTF-8 must be well-formed; anything else gives kTextInvalidEncoding.
// UTF-16 text may hold unpaired surrogates: each measures as U+FFFD.
std::optional<LineMeasure> measureLine(const Font& font, std::string_view utf8, int* status = nullptr);
std::optional<LineMeasure> measureLine(const Font& font, std::u16string_view utf16,
                                       int* status = nullptr);

// Shapes units [offset, offset + length) of a text of total units, the rest serving as
// context; status kTextParameterError for a null text or a range outside it.
int shapeLine(const Font& font, const char16_t* text, std::size_t offset, std::size_t length,
              std::size_t total, GlyphRun& run);
int shapeLine(const Font& font, std::string_view utf8, GlyphRun& run);

// Whether the font's own face has a glyph for every character of the UTF-16 text but its
// control characters (which draw nothing): its line then needs no fallback face and shows no
// missing-glyph box. Much cheaper than shaping the line, for an output that asks of many lines.
bool fontHasEveryCharacter(const Font& font, std::u16string_view text);

// The ink box of a shaped run (glyph boxes at their positions).
InkBox inkBox(const GlyphRun& run);

// The advance and ink box of units [offset, offset + length) of a UTF-16 text of total units,
// exactly as shapeLine and inkBox give them; a line measured before is not shaped again.
// Statuses as shapeLine's.
int measureLineInk(const Font& font, const char16_t* text, std::size_t offset, std::size_t length,
                   std::size_t total, double& advance, InkBox& ink);

// Where the text right of each tab of units [offset, offset + length) of a UTF-16 text of total
// units begins, in points from the line's start, exactly as shapeLine places it (at the tab stop
// the tab reaches): one position per tab, in order. For an output that places the pieces between
// tabs itself. A line that the shaper runs right to left (its first character of a script of its
// own writes so) is drawn from its end: right of each tab stands the piece before it, and the
// line's last piece at its start; *rightToLeft, when given, says whether the line runs so.
// Statuses as shapeLine's; no position on failure.
int tabbedPieceStarts(const Font& font, const char16_t* text, std::size_t offset, std::size_t length,
                      std::size_t total, std::vector<double>& starts, bool* rightToLeft = nullptr);

}  // namespace zkplatform
