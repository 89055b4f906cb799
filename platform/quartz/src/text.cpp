// Glyph runs drawn on a canvas: filled, stroked, clipped to, as the text drawing mode says.
#include "canvas_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <zkplatform/macroman.h>
#include <zkplatform/symbolcharacters.h>
#include <zkplatform/textline.h>
#include <zkplatform/textstatus.h>
#include <zkplatform/utf.h>

namespace zkplatform {
namespace {

// The slope a slanted face is drawn with: x grows by this much per unit of height.
constexpr double kSyntheticSlant = 0.2;

bool fills(TextDrawingMode m) {
  return m == TextDrawingMode::Fill || m == TextDrawingMode::FillStroke || m == TextDrawingMode::FillClip ||
         m == TextDrawingMode::FillStrokeClip;
}

bool strokes(TextDrawingMode m) {
  return m == TextDrawingMode::Stroke || m == TextDrawingMode::FillStroke || m == TextDrawingMode::StrokeClip ||
         m == TextDrawingMode::FillStrokeClip;
}

bool clips(TextDrawingMode m) { return static_cast<int>(m) >= static_cast<int>(TextDrawingMode::FillClip); }

// The library's font space (em units, y down) -> user space: scaled to the size, flipped to
// glyph space (y up), slanted when the face is, then the text matrix's linear part.
cairo_matrix_t fontMatrix(DrawTransform const& text, double size, bool slanted) {
  double const k = slanted ? kSyntheticSlant : 0.0;
  cairo_matrix_t m;
  cairo_matrix_init(&m, text.a * size, text.b * size, -size * (text.a * k + text.c), -size * (text.b * k + text.d),
                    0.0, 0.0);
  return m;
}

// The glyph-space point in user space, the baseline point standing for the translation.
DrawPoint toUser(DrawTransform const& text, DrawPoint baseline, double x, double y) {
  return {baseline.x + text.a * x + text.c * y, baseline.y + text.b * x + text.d * y};
}

void addUnderline(cairo_t* cr, GlyphRun const& run, DrawTransform const& text, DrawPoint baseline) {
  double thickness = run.underlineThickness;
  double centre = run.underlinePosition;
  if (!(thickness > 0.0)) {  // a face without underline metrics: a common stand-in
    thickness = run.font.size / 14.0;
    centre = -run.font.size / 10.0;
  }
  double const bottom = centre - thickness / 2.0, top = centre + thickness / 2.0;
  DrawPoint const corners[4] = {toUser(text, baseline, 0.0, bottom), toUser(text, baseline, run.advance, bottom),
                                toUser(text, baseline, run.advance, top), toUser(text, baseline, 0.0, top)};
  cairo_move_to(cr, corners[0].x, corners[0].y);
  for (int i = 1; i < 4; ++i) cairo_line_to(cr, corners[i].x, corners[i].y);
  cairo_close_path(cr);
}

// Calls f(font, first, end) for each stretch [first, end) of the run's glyphs drawn in one font:
// the characters the run's font lacks come from fallback faces. A line of both directions is
// shown a stretch of one direction at a time, those in the order of their text, each one's
// glyphs from the left: a reader that keeps a document's order of glyphs reads the line as typed.
template <class F>
void forEachFontSpan(GlyphRun const& run, F&& f) {
  std::vector<PlacedGlyph> const& glyphs = run.glyphs;
  struct Stretch {
    std::size_t first, end;
    std::uint32_t from;  // its first unit of the text
  };
  std::vector<Stretch> stretches;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (stretches.empty() || glyphs[i].level != glyphs[i - 1].level) stretches.push_back({i, i, glyphs[i].cluster});
    stretches.back().end = i + 1;
    stretches.back().from = std::min(stretches.back().from, glyphs[i].cluster);
  }
  std::stable_sort(stretches.begin(), stretches.end(), [](Stretch const& a, Stretch const& b) { return a.from < b.from; });
  for (Stretch const& stretch : stretches) {
    std::size_t first = stretch.first;
    for (std::size_t i = first + 1; i <= stretch.end; ++i) {
      if (i < stretch.end && glyphs[i].font == glyphs[first].font) continue;
      f(fontOf(run, glyphs[first]), first, i);
      first = i;
    }
  }
}

// The library's face and font matrix for a stretch of the run; false when the face cannot be read.
bool useFont(cairo_t* cr, Font const& font, DrawTransform const& text) {
  cairo_font_face_t* face = cachedFontFace(font.file, font.faceIndex, font.syntheticBold);
  if (face == nullptr) return false;
  cairo_matrix_t const fm = fontMatrix(text, font.size, font.syntheticItalic);
  cairo_set_font_face(cr, face);
  cairo_set_font_matrix(cr, &fm);
  return true;
}

struct GlyphShapes {
  std::vector<cairo_glyph_t> const& glyphs;
  GlyphRun const& run;
  DrawTransform const& text;
  DrawPoint baseline;
  bool underline;

  void addPath(cairo_t* cr) const {
    cairo_new_path(cr);
    forEachFontSpan(run, [&](Font const& font, std::size_t first, std::size_t end) {
      if (useFont(cr, font, text)) cairo_glyph_path(cr, glyphs.data() + first, static_cast<int>(end - first));
    });
    if (underline) addUnderline(cr, run, text, baseline);
  }
};

// A document's text is read from each face's character map, which gives a symbol font's codes
// ("m" for its mu): its glyphs are shown with the characters they show. Pixels have no text.
void showGlyphs(cairo_t* cr, Font const& font, PlacedGlyph const* placed, cairo_glyph_t const* glyphs, int count) {
  if (cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE ||
      symbolEncodingOf(font.family) == nullptr)
    return cairo_show_glyphs(cr, glyphs, count);
  std::string text;
  std::vector<cairo_text_cluster_t> clusters(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::size_t const before = text.size();
    appendShownCharacterOfGlyph(font, placed[i].glyph, text);
    clusters[static_cast<std::size_t>(i)] = {static_cast<int>(text.size() - before), 1};
  }
  cairo_show_text_glyphs(cr, text.data(), static_cast<int>(text.size()), glyphs, count, clusters.data(), count,
                         cairo_text_cluster_flags_t(0));
}

// A stretch of a run's glyphs shown with the characters it reads as: a ligature or a joined form,
// or a piece of a cluster of missing-glyph boxes.
struct TextPiece {
  std::size_t from = 0;
  std::size_t count = 0;
  std::string utf8;
  bool box = false;  // of a cluster of boxes
};

// The pieces a cluster of boxes is shown in, one glyph each, with the cluster's characters in
// their order: one a glyph, those beyond the glyphs' number with the last, none for the glyphs
// beyond the characters' number. The library reads a face's missing glyph that it meets first in
// a cluster of several glyphs or of several characters as the face's character 0: it writes the
// face as a simple font then, which gives that code no width, and reads the face's boxes as
// nothing they were shown for. The first box of each face therefore takes one character alone:
// the characters of a glyph of no advance (a joiner or a selector, which the library leaves out
// when it shows it alone, as it inks nothing) go with a later box of a face met before, or the
// glyph after. A cluster of one glyph or of no character is one piece.
void addClusterPieces(GlyphRun const& run, MissingText const& missing, std::vector<TextPiece>& pieces) {
  std::u32string characters;
  std::size_t const n = missing.count;
  if (n <= 1 || missing.utf8.empty() || !decodeUtf8(missing.utf8, characters) || characters.empty()) {
    pieces.push_back({missing.first, missing.count, missing.utf8, true});
    return;
  }
  std::size_t const k = characters.size();
  std::vector<std::uint32_t> facesMet;  // the faces whose first box has taken its character
  std::string carried;                  // for the glyph after glyphs of no advance
  bool afterFirstBox = false;
  for (std::size_t i = 0, next = 0; i < n; ++i) {
    PlacedGlyph const& glyph = run.glyphs[missing.first + i];
    std::size_t const taken = next >= k ? 0 : i + 1 == n ? k - next : 1;
    std::string own;
    for (std::size_t c = next; c < next + taken; ++c) appendUtf8(characters[c], own);
    next += taken;
    bool const box = glyph.glyph == 0;
    bool const firstBox = box && std::find(facesMet.begin(), facesMet.end(), glyph.font) == facesMet.end();
    std::string utf8;
    if (!box && glyph.advance == 0.0 && i + 1 < n) {
      bool const ontoBox = i > 0 && run.glyphs[missing.first + i - 1].glyph == 0 && !afterFirstBox;
      (ontoBox ? pieces.back().utf8 : carried) += own;
    } else if (firstBox) {
      facesMet.push_back(glyph.font);
      if (!carried.empty()) pieces.back().utf8 += carried;  // a glyph of no advance came before
      carried.clear();
      utf8 = std::move(own);
    } else {
      utf8 = carried + own;
      carried.clear();
    }
    afterFirstBox = firstBox;
    pieces.push_back({missing.first + i, 1, std::move(utf8), true});
  }
}

// The run's ligatures and pieces of clusters of boxes, in the order of their glyphs.
std::vector<TextPiece> textPiecesOf(GlyphRun const& run) {
  std::vector<TextPiece> pieces;
  auto missing = run.missingTexts.begin();
  auto joined = run.joinedTexts.begin();
  while (missing != run.missingTexts.end() || joined != run.joinedTexts.end()) {
    if (joined == run.joinedTexts.end() || (missing != run.missingTexts.end() && missing->first < joined->glyph)) {
      addClusterPieces(run, *missing++, pieces);
    } else {
      pieces.push_back({joined->glyph, 1, joined->utf8, false});
      ++joined;
    }
  }
  return pieces;
}

// Shows glyphs [first, end) of the run, each piece of a cluster of missing-glyph boxes with the
// characters it stands for, none for a box of no character, and each ligature or joined form with
// the characters it shows: a PDF's text then holds those characters (the boxes being one glyph, a document would
// otherwise say the same of all of them; a ligature's glyph is the character map's "ﬁ", not
// "fi", and a joined Arabic letter's form its presentation form). A cluster drawn in several faces (a box of a fallback face with the run's own mark) is
// shown a face at a time, each of its pieces in its own. A box of no character is filled as its
// outline where the drawing is kept as vectors: shown without text, the library's document would
// take it for the font's character 0, which its simple fonts give no width, and the letters after
// it would be drawn over it.
// A stretch of a span's glyphs shown in one call: with no text (the document reads the face's
// character map), with the texts of its clusters, or filled as its outline.
struct ShownStretch {
  enum Kind { kMapped, kTexts, kOutline };
  Kind kind = kMapped;
  std::size_t from = 0;
  std::size_t count = 0;
  std::string utf8;
  std::vector<cairo_text_cluster_t> clusters;
};

bool inksNothing(cairo_t* cr, cairo_glyph_t const* glyphs, std::size_t count) {
  cairo_text_extents_t ink;
  cairo_glyph_extents(cr, glyphs, static_cast<int>(count), &ink);
  return !(ink.width > 0.0) || !(ink.height > 0.0);
}

// The library leaves out of a document a call whose glyphs ink nothing, text and all (a face
// whose letters are empty glyphs, a blank such as U+2800 between two boxes): such a stretch is
// shown with the stretch of texts after it, or else before it, that inks, each of its glyphs a
// cluster with the character the face's map gives it.
void joinStretchesThatInkNothing(cairo_t* cr, Font const& font, GlyphRun const& run, cairo_glyph_t const* glyphs,
                                 std::vector<ShownStretch>& stretches) {
  if (stretches.size() < 2) return;
  auto const inks = [&](std::size_t i) {
    return i < stretches.size() && stretches[i].kind == ShownStretch::kTexts && stretches[i].count > 0 &&
           !inksNothing(cr, glyphs + stretches[i].from, stretches[i].count);
  };
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    ShownStretch& blank = stretches[i];
    if (blank.kind != ShownStretch::kMapped || !inksNothing(cr, glyphs + blank.from, blank.count)) continue;
    bool const after = inks(i + 1);
    if (!after && (i == 0 || !inks(i - 1))) continue;
    std::string utf8;
    std::vector<cairo_text_cluster_t> clusters;
    for (std::size_t g = blank.from; g < blank.from + blank.count; ++g) {
      std::size_t const before = utf8.size();
      if (char32_t const c = characterOfGlyph(font, run.glyphs[g].glyph); c != 0) appendUtf8(c, utf8);
      clusters.push_back({static_cast<int>(utf8.size() - before), 1});
    }
    ShownStretch& joined = stretches[after ? i + 1 : i - 1];
    if (after) {
      joined.from = blank.from;
      joined.utf8.insert(0, utf8);
      joined.clusters.insert(joined.clusters.begin(), clusters.begin(), clusters.end());
    } else {
      joined.utf8 += utf8;
      joined.clusters.insert(joined.clusters.end(), clusters.begin(), clusters.end());
    }
    joined.count += blank.count;
    blank.count = 0;
  }
}

// Shows glyphs [first, end) of the run, each piece of a cluster of missing-glyph boxes with the
// characters it stands for, none for a box of no character, and each ligature or joined form with
// the characters it shows: a PDF's text then holds those characters (the boxes being one glyph, a document would
// otherwise say the same of all of them; a ligature's glyph is the character map's "ﬁ", not
// "fi", and a joined Arabic letter's form its presentation form). A cluster drawn in several faces (a box of a fallback face with the run's own mark) is
// shown a face at a time, each of its pieces in its own. A box of no character is filled as its
// outline where the drawing is kept as vectors: shown without text, the library's document would
// take it for the font's character 0, which its simple fonts give no width, and the letters after
// it would be drawn over it.
void showWithClusterTexts(cairo_t* cr, Font const& font, GlyphRun const& run, std::vector<TextPiece> const& pieces,
                          cairo_glyph_t const* glyphs, std::size_t first, std::size_t end) {
  bool const vectors = cairo_surface_get_type(cairo_get_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE;
  std::vector<ShownStretch> stretches;
  std::size_t at = first;
  // The pieces stand in the order of their glyphs: a line of both directions is shown in as many
  // spans as it has stretches, and each span looks at its own pieces only.
  auto piece = std::lower_bound(pieces.begin(), pieces.end(), first,
                                [](TextPiece const& p, std::size_t glyph) { return p.from < glyph; });
  for (; piece != pieces.end() && piece->from < end; ++piece) {
    if (piece->from < at || piece->from + piece->count > end || piece->count == 0) continue;
    if (piece->from > at) stretches.push_back({ShownStretch::kMapped, at, piece->from - at, {}, {}});
    if (piece->box && piece->utf8.empty() && vectors)
      stretches.push_back({ShownStretch::kOutline, piece->from, piece->count, {}, {}});
    else
      stretches.push_back({ShownStretch::kTexts, piece->from, piece->count, piece->utf8,
                           {{static_cast<int>(piece->utf8.size()), static_cast<int>(piece->count)}}});
    at = piece->from + piece->count;
  }
  if (end > at) stretches.push_back({ShownStretch::kMapped, at, end - at, {}, {}});
  if (vectors) joinStretchesThatInkNothing(cr, font, run, glyphs, stretches);
  for (ShownStretch const& stretch : stretches) {
    if (stretch.count == 0) continue;
    cairo_glyph_t const* shown = glyphs + stretch.from;
    int const count = static_cast<int>(stretch.count);
    switch (stretch.kind) {
      case ShownStretch::kMapped:
        showGlyphs(cr, font, run.glyphs.data() + stretch.from, shown, count);
        break;
      case ShownStretch::kOutline:
        cairo_new_path(cr);
        cairo_glyph_path(cr, shown, count);
        cairo_fill(cr);
        break;
      case ShownStretch::kTexts:
        cairo_show_text_glyphs(cr, stretch.utf8.data(), static_cast<int>(stretch.utf8.size()), shown, count,
                               stretch.clusters.data(), static_cast<int>(stretch.clusters.size()),
                               cairo_text_cluster_flags_t{});
        break;
    }
  }
}

bool finite(DrawPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Design outlines, unhinted, placed where the shaper put them; antialiasing follows the
// canvas, as for every other shape.
cairo_font_options_t* makeGlyphOptions(cairo_antialias_t antialias) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, antialias);
  return options;
}

// Made once for the process: the library copies them into each context.
cairo_font_options_t const* glyphOptions(bool antialias) {
  static cairo_font_options_t* const gray = makeGlyphOptions(CAIRO_ANTIALIAS_GRAY);
  static cairo_font_options_t* const none = makeGlyphOptions(CAIRO_ANTIALIAS_NONE);
  return antialias ? gray : none;
}

// The run as the recording's log keeps it: the text matrix with size and slant, glyphs in
// text space from the baseline point, the underline as a shape of its own.
void logGlyphRun(DrawCanvas::Engine& e, GlyphRun const& run, DrawPoint baseline, bool underline) {
  TextDrawingMode const mode = e.state.textMode;
  bool const fill = fills(mode), stroke = strokes(mode);
  PdfOpLog& log = *e.log;
  bool emboldened = run.font.syntheticBold;
  for (Font const& font : run.fallbackFonts) emboldened = emboldened || font.syntheticBold;
  // The layer's own document would show a missing-glyph box as the face's glyph 0, which viewers
  // leave undrawn, and could not say what it stands for: the library's document does both.
  if (emboldened || clips(mode) || (fill && e.state.fill.pattern) || (stroke && e.state.stroke.pattern) ||
      !run.missingTexts.empty())
    return e.logIncomplete();
  DrawTransform const& text = e.textMatrix;
  PdfOpLog::LineStyle const style = PdfOpLog::lineStyleOf(e.cr);
  forEachFontSpan(run, [&](Font const& font, std::size_t first, std::size_t end) {
    double const size = font.size, k = font.syntheticItalic ? kSyntheticSlant : 0.0;
    std::array<double, 4> const tm{text.a * size, text.b * size, size * (text.a * k + text.c),
                                   size * (text.b * k + text.d)};
    std::vector<PdfOpLog::Glyph> glyphs;
    glyphs.reserve(end - first);
    for (std::size_t i = first; i < end; ++i) {
      PlacedGlyph const& g = run.glyphs[i];
      glyphs.push_back({g.glyph, (g.x - k * g.y) / size, g.y / size});
    }
    PdfOpLog::JoinedTexts joined;
    auto j = std::lower_bound(run.joinedTexts.begin(), run.joinedTexts.end(), first,
                              [](JoinedText const& t, std::size_t glyph) { return t.glyph < glyph; });
    for (; j != run.joinedTexts.end() && j->glyph < end; ++j) joined.emplace_back(run.glyphs[j->glyph].glyph, j->utf8);
    log.showGlyphs(font.file, font.faceIndex, tm, baseline, std::move(glyphs), fill, stroke, e.state.fill.rgba,
                   e.state.stroke.rgba, style, joined);
  });
  if (!underline) return;
  PathKeeper keep(e.cr);
  addUnderline(e.cr, run, text, baseline);
  cairo_path_t* path = cairo_copy_path(e.cr);
  if (fill) log.fill(path, false, e.state.fill.rgba);
  if (stroke) log.stroke(path, e.state.stroke.rgba, style);
  cairo_path_destroy(path);
}

// Keeps the library's own steps of a run out of the log, which has the run already.
class LogMute {
 public:
  explicit LogMute(DrawCanvas::Engine& e) : mEngine(e), mLog(e.log) { e.log = nullptr; }
  ~LogMute() { mEngine.log = mLog; }
  LogMute(LogMute const&) = delete;
  LogMute& operator=(LogMute const&) = delete;

 private:
  DrawCanvas::Engine& mEngine;
  PdfOpLog* mLog;
};

}  // namespace

void DrawCanvas::setTextMatrix(DrawTransform const& matrix) { engine().textMatrix = matrix; }

DrawTransform DrawCanvas::textMatrix() const { return engine().textMatrix; }

void DrawCanvas::setTextDrawingMode(TextDrawingMode mode) {
  if (static_cast<int>(mode) >= 0 && static_cast<int>(mode) <= 7) engine().state.textMode = mode;
}

TextDrawingMode DrawCanvas::textDrawingMode() const { return engine().state.textMode; }

namespace {

// Runs are drawn by the thousand: their glyphs go through a buffer each thread keeps.
std::vector<cairo_glyph_t>& keptGlyphs() {
  thread_local std::vector<cairo_glyph_t> glyphs;
  return glyphs;
}

}  // namespace

void makeGlyphScratch() { keptGlyphs(); }

int DrawCanvas::showGlyphRun(GlyphRun const& run, DrawPoint baseline, bool underline) {
  Engine& e = engine();
  if (e.cr == nullptr || e.suspended) return kDrawStateError;
  if (!(run.font.size > 0.0) || !std::isfinite(run.font.size) || !finite(baseline)) return kDrawParamError;
  cairo_font_face_t* face = cachedFontFace(run.font.file, run.font.faceIndex, run.font.syntheticBold);
  if (face == nullptr) return kDrawNoFont;
  TextDrawingMode const mode = e.state.textMode;
  DrawTransform const& text = e.textMatrix;
  cairo_matrix_t const fm = fontMatrix(text, run.font.size, run.font.syntheticItalic);
  cairo_matrix_t check = fm;
  // A flat text matrix gives glyphs of no area, and the library refuses such a font.
  if (e.state.singular || mode == TextDrawingMode::Invisible || !text.isInvertible() ||
      cairo_matrix_invert(&check) != CAIRO_STATUS_SUCCESS)
    return kDrawOK;

  std::vector<cairo_glyph_t>& glyphs = keptGlyphs();
  glyphs.clear();
  glyphs.reserve(run.glyphs.size());
  for (PlacedGlyph const& g : run.glyphs) {
    DrawPoint const at = toUser(text, baseline, g.x, g.y);
    glyphs.push_back({g.glyph, at.x, at.y});
  }

  if (e.log != nullptr) logGlyphRun(e, run, baseline, underline);
  LogMute mute(e);
  PathKeeper keep(e.cr);
  cairo_t* cr = e.cr;
  cairo_set_font_options(cr, glyphOptions(cairo_get_antialias(cr) != CAIRO_ANTIALIAS_NONE));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

  GlyphShapes const shapes{glyphs, run, text, baseline, underline};
  if (fills(mode)) {
    if (!e.state.fill.pattern) {
      // Glyphs shown as text stay text in a PDF: the face is embedded, not outlined.
      cairo_font_options_t const* options = glyphOptions(cairo_get_antialias(cr) != CAIRO_ANTIALIAS_NONE);
      std::vector<TextPiece> const pieces = textPiecesOf(run);
      forEachFontSpan(run, [&](Font const& font, std::size_t first, std::size_t end) {
        if (!useFont(cr, font, text)) return;
        cairo_glyph_t const* shown = glyphs.data() + first;
        int const count = static_cast<int>(end - first);
        if (e.bands == nullptr || !e.bands->showGlyphs(cr, shown, count, options, e.state.fill.rgba)) {
          e.useSource(e.state.fill);
          showWithClusterTexts(cr, font, run, pieces, glyphs.data(), first, end);
        }
      });
      if (underline) {
        cairo_new_path(cr);
        addUnderline(cr, run, text, baseline);
        if (e.bands == nullptr || !e.bands->fill(cr, e.state.fill.rgba)) {
          e.useSource(e.state.fill);
          cairo_fill(cr);
        } else {
          cairo_new_path(cr);
        }
      }
    } else {
      shapes.addPath(cr);
      e.paintPath(e.state.fill, false);
    }
  }
  if (strokes(mode)) {
    shapes.addPath(cr);
    e.paintPath(e.state.stroke, true);
  }
  if (clips(mode)) {
    shapes.addPath(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
  }
  return cairo_status(cr) == CAIRO_STATUS_SUCCESS ? kDrawOK : kDrawLibraryError;
}

int DrawCanvas::selectFont(std::string_view family, double size, TextEncoding encoding) {
  Engine& e = engine();
  e.state.font.reset();
  if (!(size > 0.0) || !std::isfinite(size)) return kDrawParamError;
  if (encoding != TextEncoding::MacRoman && encoding != TextEncoding::UTF8) return kDrawParamError;
  std::optional<FontHandle> found = findFamily(family, size);
  if (!found || !*found) return kDrawNoFont;
  e.state.font = *found;
  e.state.encoding = encoding;
  return kDrawOK;
}

int DrawCanvas::showTextAtPoint(double x, double y, std::string_view bytes) {
  Engine& e = engine();
  if (!e.state.font) return kDrawNoFont;
  GlyphRun run;
  int status;
  if (e.state.encoding == TextEncoding::MacRoman) {
    std::u16string const units = decodeMacRoman(bytes);
    status = shapeLine(*e.state.font, units.data(), 0, units.size(), units.size(), run);
  } else {
    status = shapeLine(*e.state.font, bytes, run);
  }
  switch (status) {
    case kTextOK:
      break;
    case kTextInvalidEncoding:
    case kTextParameterError:
      return kDrawParamError;
    case kTextNoFont:
      return kDrawNoFont;
    default:
      return kDrawLibraryError;
  }
  return showGlyphRun(run, {x, y}, false);
}

}  // namespace zkplatform
