#include "shaping.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include <fribidi.h>

#include <zkplatform/characters.h>
#include <zkplatform/fontcatalog.h>
#include <zkplatform/textstatus.h>
#include <zkplatform/utf.h>

namespace zkplatform::detail {

void ShapedText::addTo(hb_buffer_t* buffer, unsigned from, unsigned count) const {
  if (utf16 != nullptr)
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(utf16), static_cast<int>(total), from,
                        static_cast<int>(count));
  else
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(total), from, static_cast<int>(count));
}

char32_t ShapedText::unit(unsigned i) const {
  return utf16 != nullptr ? utf16[i] : static_cast<unsigned char>(utf8[i]);
}

char32_t ShapedText::at(unsigned unit, unsigned& next) const {
  std::size_t after = unit + 1;
  char32_t value = 0;
  if (utf16 != nullptr) {
    value = decodeUtf16At(utf16, total, unit, after);
  } else if (int const n = decodeUtf8At(utf8, unit, value); n > 0) {
    after = unit + static_cast<std::size_t>(n);
  } else {
    value = 0xFFFD;  // only well-formed UTF-8 is shaped: never reached
  }
  next = static_cast<unsigned>(after);
  return value;
}

namespace {

// A control character's glyph that draws nothing and takes no room.
constexpr std::uint32_t kNoGlyph = 0xFFFFFFFFu;

// Appends the glyphs of units [from, from + count) shaped in the face, in the shaper's (visual)
// order, with their offsets and advances in points; the direction is guessed when not given.
bool shapeRange(const Font& font, const OpenFace& face, const ShapedText& text, unsigned from, unsigned count,
                std::uint32_t slot, hb_direction_t& direction, std::vector<PlacedGlyph>& out) {
  hb_buffer_t* buffer = hb_buffer_create();
  text.addTo(buffer, from, count);
  if (direction != HB_DIRECTION_INVALID) hb_buffer_set_direction(buffer, direction);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.hb, buffer, nullptr, 0);
  bool const shaped = hb_buffer_allocation_successful(buffer);
  unsigned n = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &n);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &n);
  double const scale = pointsPerUnit(font, face);
  out.reserve(out.size() + n);
  for (unsigned i = 0; shaped && i < n; ++i) {
    PlacedGlyph glyph;
    glyph.glyph = infos[i].codepoint;
    glyph.cluster = infos[i].cluster;
    glyph.x = positions[i].x_offset * scale;
    glyph.y = positions[i].y_offset * scale;
    glyph.advance = positions[i].x_advance * scale + font.extraAdvance;
    glyph.font = slot;
    out.push_back(glyph);
  }
  direction = hb_buffer_get_direction(buffer);
  hb_buffer_destroy(buffer);
  return shaped;
}

// A tab becomes the face's blank (its advance set when placed), every other control character
// nothing. The shaper puts a mark typed right after a control character in the control's cluster:
// it keeps its glyph and becomes a cluster of its own, from its own unit, standing where the text
// after the control goes on (the control's glyph was no base for it), so that it is drawn and read.
// True when a glyph the face lacks remains.
bool blankControls(const OpenFace& face, const ShapedText& text, hb_direction_t direction,
                   std::vector<PlacedGlyph>& glyphs) {
  bool missing = false;
  bool const backward = HB_DIRECTION_IS_BACKWARD(direction);
  unsigned control = 0, afterControl = 0;  // the last control character's unit and the unit after it
  bool seenControl = false;
  for (std::size_t k = 0; k < glyphs.size(); ++k) {
    PlacedGlyph& glyph = glyphs[backward ? glyphs.size() - 1 - k : k];  // in the order of the text
    unsigned next = 0;
    char32_t const c = text.at(glyph.cluster, next);
    if (isControlCharacter(c) && seenControl && glyph.cluster == control) {
      glyph.cluster = afterControl;
      glyph.x = glyph.y = 0;
    } else if (isControlCharacter(c)) {
      seenControl = true;
      control = glyph.cluster;
      afterControl = next;
      hb_codepoint_t blank = 0;
      glyph.glyph = c == U'\t' && hb_font_get_nominal_glyph(face.hb, U' ', &blank) ? blank : kNoGlyph;
      glyph.x = glyph.y = glyph.advance = 0;
    }
    missing = missing || glyph.glyph == 0;
  }
  return missing;
}

Font fallbackFont(const Font& font, const FaceInfo& face) {
  Font made = fontOfFace(face, font.size);
  made.syntheticBold = (font.bold || font.syntheticBold) && !made.bold;
  made.syntheticItalic = (font.italic || font.syntheticItalic) && !made.italic;
  made.extraAdvance = font.extraAdvance;
  return made;
}

// Whether the face's missing glyph (glyph 0) draws anything: many faces leave it empty.
bool drawsMissingGlyph(const OpenFace& face) {
  hb_glyph_extents_t extents{};
  return hb_font_get_glyph_extents(face.hb, 0, &extents) && extents.width != 0 && extents.height != 0;
}

// The face whose missing glyph stands for a character no installed face has, when the font's own
// draws nothing: the first in the family's order of fallbacks whose missing glyph draws. Kept for
// the process, as the order is.
std::optional<FaceInfo> missingGlyphFace(const Font& font) {
  constexpr std::size_t kMostBoxFamilies = 1024;  // families with their traits; then afresh
  static std::mutex mutex;
  static std::map<std::tuple<std::string, bool, bool>, std::optional<FaceInfo>> faces;
  auto key = std::make_tuple(font.family, font.bold || font.syntheticBold, font.italic || font.syntheticItalic);
  std::lock_guard<std::mutex> lock(mutex);
  if (auto found = faces.find(key); found != faces.end()) return found->second;
  if (faces.size() >= kMostBoxFamilies) faces.clear();
  std::optional<FaceInfo> face =
      firstFallbackFace(font.family, std::get<1>(key), std::get<2>(key), [](const FaceInfo& candidate) {
        const OpenFace* open = openFace(candidate.file, candidate.index);
        return open != nullptr && drawsMissingGlyph(*open);
      });
  return faces.emplace(std::move(key), std::move(face)).first->second;
}

bool sameFace(const std::optional<FaceInfo>& a, const std::optional<FaceInfo>& b) {
  if (!a || !b) return !a && !b;
  return a->file == b->file && a->index == b->index;
}

// Fills the characters that the run's font lacks from fallback faces, cluster by cluster.
class FallbackFill {
 public:
  // The glyphs are those of the units up to end, shaped in the direction.
  FallbackFill(const Font& font, const ShapedText& text, hb_direction_t direction, unsigned end, GlyphRun& run)
      : mFont(font), mText(text), mDirection(direction), mEnd(end), mRun(run) {}

  void fill(std::vector<PlacedGlyph>& glyphs) {
    bool const backward = HB_DIRECTION_IS_BACKWARD(mDirection);
    if (backward) std::reverse(glyphs.begin(), glyphs.end());  // clusters ascending
    std::vector<PlacedGlyph> filled;
    filled.reserve(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size();) {
      if (glyphs[i].glyph != 0) {
        ++i;
        continue;
      }
      std::size_t const start = firstOfCluster(glyphs, i);
      std::size_t end = i + 1;
      while (end < glyphs.size() && (glyphs[end].glyph == 0 || glyphs[end].cluster == glyphs[end - 1].cluster)) ++end;
      filled.insert(filled.end(), glyphs.begin() + static_cast<std::ptrdiff_t>(mCopied),
                    glyphs.begin() + static_cast<std::ptrdiff_t>(start));
      unsigned const last = end < glyphs.size() ? glyphs[end].cluster : mEnd;
      fillClusters(glyphs, start, end, last, filled);
      mCopied = i = end;
    }
    filled.insert(filled.end(), glyphs.begin() + static_cast<std::ptrdiff_t>(mCopied), glyphs.end());
    if (backward) std::reverse(filled.begin(), filled.end());
    glyphs.swap(filled);
  }

 private:
  // A base the font has and a mark it lacks are one cluster, drawn in one face.
  static std::size_t firstOfCluster(const std::vector<PlacedGlyph>& glyphs, std::size_t i) {
    while (i > 0 && glyphs[i - 1].cluster == glyphs[i].cluster) --i;
    return i;
  }

  // The face of a cluster: the fallback of its first character that the font itself lacks.
  std::optional<FaceInfo> faceOf(unsigned from, unsigned to) const {
    bool const bold = mFont.bold || mFont.syntheticBold, italic = mFont.italic || mFont.syntheticItalic;
    for (unsigned unit = from, next = 0; unit < to; unit = next) {
      std::optional<FaceInfo> face = fallbackFace(mFont.family, bold, italic, mText.at(unit, next));
      if (!face) return face;
      if (face->file != mFont.file || face->index != mFont.faceIndex) return face;
    }
    return std::nullopt;
  }

  // Glyphs [first, end) cover units [their first cluster, last): consecutive clusters of one face
  // are shaped together in it; clusters that no face has keep the font's glyphs.
  void fillClusters(const std::vector<PlacedGlyph>& glyphs, std::size_t first, std::size_t end, unsigned last,
                    std::vector<PlacedGlyph>& filled) {
    std::size_t group = first;
    std::optional<FaceInfo> groupFace;
    for (std::size_t i = first; i <= end; ++i) {
      bool const boundary = i == end || i == first || glyphs[i].cluster != glyphs[i - 1].cluster;
      if (!boundary) continue;
      std::optional<FaceInfo> face;
      if (i < end) face = faceOf(glyphs[i].cluster, nextCluster(glyphs, i, end, last));
      if (i != first && (i == end || !sameFace(face, groupFace))) {
        unsigned const to = i < end ? glyphs[i].cluster : last;
        shapeGroup(glyphs, group, i, to, groupFace, filled);
        group = i;
      }
      groupFace = face;
    }
  }

  static unsigned nextCluster(const std::vector<PlacedGlyph>& glyphs, std::size_t i, std::size_t end, unsigned last) {
    for (std::size_t j = i + 1; j < end; ++j)
      if (glyphs[j].cluster != glyphs[i].cluster) return glyphs[j].cluster;
    return last;
  }

  void shapeGroup(const std::vector<PlacedGlyph>& glyphs, std::size_t first, std::size_t end, unsigned last,
                  const std::optional<FaceInfo>& face, std::vector<PlacedGlyph>& filled) {
    unsigned const from = glyphs[first].cluster;
    if (face) {
      Font const font = fallbackFont(mFont, *face);
      const OpenFace* open = openFace(font);
      std::vector<PlacedGlyph> shaped;
      hb_direction_t direction = mDirection;
      if (open != nullptr && shapeRange(font, *open, mText, from, last - from, slotOf(font), direction, shaped)) {
        if (HB_DIRECTION_IS_BACKWARD(direction)) std::reverse(shaped.begin(), shaped.end());
        filled.insert(filled.end(), shaped.begin(), shaped.end());
        return;
      }
    }
    boxMissing(glyphs, first, end, filled);
  }

  // Glyphs [first, end) keep the font's, its missing glyphs drawn as the box of the face that
  // draws one (the font's own when it does).
  void boxMissing(const std::vector<PlacedGlyph>& glyphs, std::size_t first, std::size_t end,
                  std::vector<PlacedGlyph>& filled) {
    const PlacedGlyph* box = missingBox();
    for (std::size_t i = first; i < end; ++i) {
      PlacedGlyph glyph = glyphs[i];
      if (glyph.glyph == 0 && box != nullptr) {
        glyph.x = glyph.y = 0;
        glyph.advance = box->advance;
        glyph.font = box->font;
      }
      filled.push_back(glyph);
    }
  }

  // The box of a missing character in another face; null when the font's own draws or no
  // face's does.
  const PlacedGlyph* missingBox() {
    if (mBoxChosen) return mBox ? &*mBox : nullptr;
    mBoxChosen = true;
    const OpenFace* own = openFace(mFont);
    if (own == nullptr || drawsMissingGlyph(*own)) return nullptr;
    std::optional<FaceInfo> const face = missingGlyphFace(mFont);
    if (!face) return nullptr;
    Font const font = fallbackFont(mFont, *face);
    const OpenFace* open = openFace(font);
    if (open == nullptr) return nullptr;
    PlacedGlyph box;
    box.advance = hb_font_get_glyph_h_advance(open->hb, 0) * pointsPerUnit(font, *open) + font.extraAdvance;
    box.font = slotOf(font);
    mBox = box;
    return &*mBox;
  }

  std::uint32_t slotOf(const Font& font) {
    auto& fonts = mRun.fallbackFonts;
    auto found = std::find_if(fonts.begin(), fonts.end(), [&](const Font& f) {
      return f.file == font.file && f.faceIndex == font.faceIndex;
    });
    if (found == fonts.end()) found = fonts.insert(fonts.end(), font);
    return static_cast<std::uint32_t>(found - fonts.begin() + 1);
  }

  const Font& mFont;
  const ShapedText& mText;
  hb_direction_t mDirection;
  unsigned mEnd;
  GlyphRun& mRun;
  std::size_t mCopied = 0;
  bool mBoxChosen = false;
  std::optional<PlacedGlyph> mBox;
};

// The clusters of a run's glyphs: each one's glyphs stand together in the run, and its text
// reaches to the next cluster that kept a glyph.
class RunClusters {
 public:
  RunClusters(const ShapedText& text, const GlyphRun& run) : mText(text), mGlyphs(run.glyphs) {
    mStarts.reserve(run.glyphs.size());
    for (const PlacedGlyph& glyph : run.glyphs) mStarts.push_back(glyph.cluster);
    std::sort(mStarts.begin(), mStarts.end());
    mStarts.erase(std::unique(mStarts.begin(), mStarts.end()), mStarts.end());
  }

  // Calls f(first, end) for the glyphs [first, end) of each cluster, in the run's order.
  template <class F>
  void forEach(F&& f) const {
    for (std::size_t i = 0; i < mGlyphs.size();) {
      std::size_t end = i + 1;
      while (end < mGlyphs.size() && mGlyphs[end].cluster == mGlyphs[i].cluster) ++end;
      f(i, end);
      i = end;
    }
  }

  // The characters of the cluster of glyph i but format characters (a joiner), control characters
  // and noncharacters: the letters its glyphs show.
  std::u32string lettersButFormats(std::size_t i) const {
    hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
    unsigned const last = end(i);
    std::u32string letters;
    for (unsigned unit = mGlyphs[i].cluster, next = 0; unit < last; unit = next) {
      char32_t const c = mText.at(unit, next);
      if (hb_unicode_general_category(unicode, c) == HB_UNICODE_GENERAL_CATEGORY_FORMAT || isControlCharacter(c) ||
          isNoncharacter(c))
        continue;
      letters += c;
    }
    return letters;
  }

  // The characters of the cluster of glyph i, without the control characters (whose glyphs are
  // gone) and noncharacters; how many those are besides.
  std::string characters(std::size_t i, std::size_t* count = nullptr) const {
    unsigned const last = end(i);
    std::string utf8;
    std::size_t kept = 0;
    for (unsigned unit = mGlyphs[i].cluster, next = 0; unit < last; unit = next) {
      char32_t const c = mText.at(unit, next);
      if (isControlCharacter(c) || isNoncharacter(c)) continue;
      appendUtf8(c, utf8);
      ++kept;
    }
    if (count != nullptr) *count = kept;
    return utf8;
  }

 private:
  // The unit after the cluster of glyph i.
  unsigned end(std::size_t i) const {
    auto const after = std::upper_bound(mStarts.begin(), mStarts.end(), mGlyphs[i].cluster);
    return after != mStarts.end() ? *after : mText.offset + mText.length;
  }

  const ShapedText& mText;
  const std::vector<PlacedGlyph>& mGlyphs;
  std::vector<std::uint32_t> mStarts;  // every cluster's first unit, ascending
};

// Whether a glyph shaped alone for character c stands in the place of the face's own glyph for c:
// a joining letter's form (an Arabic letter's initial form), a contextual alternate. The face's
// character map reads such a glyph as another character (the presentation form U+FE91) or as none.
// A bracket of a right-to-left stretch shows its mirror image, and reads as the bracket it shows:
// its glyph is the other bracket's, which a document's text gives one reading for every use.
bool standsInForCharacter(const OpenFace* face, char32_t c, std::uint32_t glyph) {
  if (face == nullptr || glyph == 0 || isControlCharacter(c) || isNoncharacter(c)) return false;
  hb_codepoint_t own = 0;
  if (hb_font_get_nominal_glyph(face->hb, c, &own) && own == glyph) return false;
  hb_codepoint_t const mirror = hb_unicode_mirroring(hb_unicode_funcs_get_default(), c);
  hb_codepoint_t mirrored = 0;
  return mirror == c || !hb_font_get_nominal_glyph(face->hb, mirror, &mirrored) || mirrored != glyph;
}

// A letter joined to a format character that draws nothing (a zero-width joiner after it) is one
// cluster with it, the format character's glyph the face's blank of no advance: the letter's glyph
// of the cluster, where it stands in for the letter's own, shows that letter, and a glyph of
// several letters the letters.
void noteJoinedBeforeFormat(const RunClusters& clusters, const std::vector<const OpenFace*>& faces, std::size_t first,
                            std::size_t end, GlyphRun& run) {
  std::size_t shown = end;
  for (std::size_t i = first; i < end; ++i) {
    const PlacedGlyph& glyph = run.glyphs[i];
    const OpenFace* face = glyph.font < faces.size() ? faces[glyph.font] : nullptr;
    hb_codepoint_t blank = 0;
    bool const hidden = face != nullptr && glyph.advance == fontOf(run, glyph).extraAdvance &&
                        hb_font_get_nominal_glyph(face->hb, U' ', &blank) && blank == glyph.glyph;
    if (hidden) continue;
    if (shown != end || face == nullptr) return;
    shown = i;
  }
  if (shown == end) return;
  // The glyph of several letters (a ligature, lam with alef) with a joiner shows those letters.
  std::u32string const letters = clusters.lettersButFormats(first);
  if (letters.empty() ||
      (letters.size() == 1 && !standsInForCharacter(faces[run.glyphs[shown].font], letters[0], run.glyphs[shown].glyph)))
    return;
  std::string utf8;
  for (char32_t letter : letters) appendUtf8(letter, utf8);
  run.joinedTexts.push_back({static_cast<std::uint32_t>(shown), std::move(utf8)});
}

// The clusters whose glyphs show a missing glyph (in any face) with their characters, for the
// devices that keep text beside glyphs; each glyph that stands alone for a cluster of several
// characters (a ligature) with those characters; and each glyph that the shaper put in the place
// of its character's own (a joined form) with that character.
void noteClusterTexts(const OpenFace& face, const ShapedText& text, GlyphRun& run) {
  auto const isMissing = [](const PlacedGlyph& glyph) { return glyph.glyph == 0; };
  RunClusters const clusters(text, run);
  std::vector<PlacedGlyph> const& glyphs = run.glyphs;
  std::vector<const OpenFace*> faces{&face};  // by the glyphs' font slots
  for (const Font& fallback : run.fallbackFonts) faces.push_back(openFace(fallback));
  clusters.forEach([&](std::size_t i, std::size_t end) {
    if (std::any_of(glyphs.begin() + static_cast<std::ptrdiff_t>(i), glyphs.begin() + static_cast<std::ptrdiff_t>(end),
                    isMissing)) {
      MissingText made;
      made.first = static_cast<std::uint32_t>(i);
      made.count = static_cast<std::uint32_t>(end - i);
      made.utf8 = clusters.characters(i);
      run.missingTexts.push_back(std::move(made));
    } else if (end == i + 1) {
      // A cluster of one character and control characters after it (whose glyphs are gone: an
      // escape after a joined letter) reads as that character, as the character alone does.
      std::size_t count = 0;
      std::string utf8 = clusters.characters(i, &count);
      std::u32string shown;
      if (count > 1 || (count == 1 && glyphs[i].font < faces.size() && decodeUtf8(utf8, shown) &&
                        standsInForCharacter(faces[glyphs[i].font], shown.front(), glyphs[i].glyph)))
        run.joinedTexts.push_back({static_cast<std::uint32_t>(i), std::move(utf8)});
    } else if (end > i + 1) {
      noteJoinedBeforeFormat(clusters, faces, i, end, run);
    }
  });
}

// The next tab stop beyond the pen.
double tabStop(double pen) { return (std::floor(pen / kTabInterval) + 1.0) * kTabInterval; }

// A glyph of a tab's cluster is placed: its own glyph ends the tab, a mark on it after that does
// not; a cluster shaped in a fallback face ends with its last glyph.
void noteTabEnd(std::vector<TabEnd>& ends, unsigned cluster, double pen, bool own) {
  if (ends.empty() || ends.back().unit != cluster) {
    ends.push_back({cluster, pen, pen, own});
    return;
  }
  if (!ends.back().own) ends.back().pen = pen;
  ends.back().clusterEnd = pen;
}

// Pen positions from the advances, a tab reaching the next tab stop; control characters go.
void place(const ShapedText& text, GlyphRun& run, std::vector<TabEnd>* tabEnds) {
  double pen = 0;
  std::size_t kept = 0;
  for (PlacedGlyph glyph : run.glyphs) {
    bool const tabCluster = text.unit(glyph.cluster) == U'\t';
    bool const tab = glyph.font == 0 && tabCluster;
    if (tab) glyph.advance = tabStop(pen) - pen;
    glyph.x += pen;
    pen += glyph.advance;
    if (tabCluster && tabEnds != nullptr) noteTabEnd(*tabEnds, glyph.cluster, pen, tab);
    if (glyph.glyph != kNoGlyph) run.glyphs[kept++] = glyph;
  }
  run.glyphs.resize(kept);
  run.advance = pen;
}

// Shapes units [from, from + count) in the direction (guessed from the text when not given) into
// the glyphs, left to right, its control characters made blank or nothing and the characters the
// font lacks taken from fallback faces; each glyph's level is its direction's (0 or 1).
bool shapePart(const Font& font, const OpenFace& face, const ShapedText& text, unsigned from, unsigned count,
               hb_direction_t direction, GlyphRun& run, std::vector<PlacedGlyph>& glyphs) {
  if (!shapeRange(font, face, text, from, count, 0, direction, glyphs)) return false;
  if (blankControls(face, text, direction, glyphs))
    FallbackFill(font, text, direction, from + count, run).fill(glyphs);
  std::uint8_t const level = HB_DIRECTION_IS_BACKWARD(direction) ? 1 : 0;
  for (PlacedGlyph& glyph : glyphs) glyph.level = level;
  return true;
}

// A stretch of a line whose characters the bidirectional algorithm gives one embedding level.
struct LevelRun {
  unsigned from = 0;  // units
  unsigned count = 0;
  std::uint8_t level = 0;
};

// The line's stretches of one embedding level in the order they stand from the left, by the
// Unicode Bidirectional Algorithm: the paragraph's direction that of its first strong character
// (left to right where it has none), each sequence of stretches at a level or above reversed,
// from the highest level down to the lowest odd one (the line's lowest, or the one above it).
// Empty for a line with no character that runs right to left or embeds (letters of such scripts,
// their digits, the explicit controls): it is shaped whole, in the direction its first script
// writes, as is a line the algorithm fails on.
std::vector<LevelRun> visualLevelRuns(const ShapedText& text) {
  std::vector<LevelRun> runs;
  unsigned const end = text.offset + text.length;
  bool needed = false;
  for (unsigned unit = text.offset, next = 0; unit < end && !needed; unit = next) {
    FriBidiCharType const type = fribidi_get_bidi_type(text.at(unit, next));
    needed = FRIBIDI_IS_RTL(type) || FRIBIDI_IS_ARABIC(type) || FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type);
  }
  if (!needed) return runs;
  std::vector<FriBidiChar> characters;
  std::vector<unsigned> units;  // each character's first unit, and the range's end
  for (unsigned unit = text.offset, next = 0; unit < end; unit = next) {
    characters.push_back(text.at(unit, next));
    units.push_back(unit);
  }
  units.push_back(end);
  auto const n = static_cast<FriBidiStrIndex>(characters.size());
  std::vector<FriBidiCharType> types(characters.size());
  std::vector<FriBidiBracketType> brackets(characters.size());
  std::vector<FriBidiLevel> levels(characters.size());
  fribidi_get_bidi_types(characters.data(), n, types.data());
  fribidi_get_bracket_types(characters.data(), n, types.data(), brackets.data());
  FriBidiParType paragraph = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &paragraph, levels.data()) == 0)
    return runs;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    auto const level = static_cast<std::uint8_t>(levels[i]);
    if (runs.empty() || runs.back().level != level) runs.push_back({units[i], 0, level});
    runs.back().count = units[i + 1] - runs.back().from;
  }
  std::uint8_t highest = 0, lowest = 0xFF;
  for (const LevelRun& run : runs) {
    highest = std::max(highest, run.level);
    lowest = std::min(lowest, run.level);
  }
  unsigned const lowestOdd = lowest | 1u;
  for (unsigned level = highest; level >= lowestOdd; --level) {
    for (std::size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      std::size_t last = i;
      while (last < runs.size() && runs[last].level >= level) ++last;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(last));
      i = last;
    }
  }
  return runs;
}

}  // namespace

int shapeText(const Font& font, const OpenFace& face, const ShapedText& text, GlyphRun& run,
              std::vector<TabEnd>* tabEnds) {
  std::vector<LevelRun> const levels = visualLevelRuns(text);
  bool shaped = true;
  if (levels.empty()) {
    shaped = shapePart(font, face, text, text.offset, text.length, HB_DIRECTION_INVALID, run, run.glyphs);
  } else {
    std::vector<PlacedGlyph> part;
    for (const LevelRun& level : levels) {
      part.clear();
      hb_direction_t const direction = level.level % 2 != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR;
      shaped = shapePart(font, face, text, level.from, level.count, direction, run, part);
      if (!shaped) break;
      for (PlacedGlyph& glyph : part) glyph.level = level.level;
      run.glyphs.insert(run.glyphs.end(), part.begin(), part.end());
    }
  }
  if (!shaped) {
    run.glyphs.clear();
    run.fallbackFonts.clear();
    return kTextShapingFailed;
  }
  place(text, run, tabEnds);
  noteClusterTexts(face, text, run);
  return kTextOK;
}

}  // namespace zkplatform::detail
