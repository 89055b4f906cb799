/*
 * Turns a numeric font id, a size and style bits into a text style, and measures lines set in it.
 * findFontId hands out the ids from a process-wide list; createTextStyle goes back from the id to
 * its family, picks a face for bold and italic, and records which traits must be synthesised.
 * measureStyledLine then joins a line's advance and ink with the font's ascent and descent. The id
 * list and the face map live as long as the process and only grow.
 */
#include <zkplatform/classicfont.h>

#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include <zkplatform/fontcatalog.h>
#include <zkplatform/textline.h>
#include <zkplatform/textstatus.h>

namespace zkplatform {

namespace {

struct FontIdEntry {
  std::string family;
  std::string file;
  int index = 0;
};

// Ids are positions in this list plus one, so 0 never names a face.
std::vector<FontIdEntry>& fontIds() {
  static std::vector<FontIdEntry> ids;
  return ids;
}

// The pointer leads into the vector, so it holds only until idFor appends another entry.
const FontIdEntry* entryOf(std::uint32_t id) {
  const auto& ids = fontIds();
  if (id == 0 || id > ids.size()) return nullptr;
  return &ids[id - 1];
}

// File and index identify a face, so asking again for the same pair gives its first id and keeps
// the family recorded then. Entries must not be removed or reordered, or ids already handed out
// would name other faces.
std::uint32_t idFor(const FaceInfo& face) {
  auto& ids = fontIds();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[i].file == face.file && ids[i].index == face.index) return static_cast<std::uint32_t>(i + 1);
  }
  ids.push_back({face.family, face.file, face.index});
  return static_cast<std::uint32_t>(ids.size());
}

// The family's face for the style, falling back to a plainer face whose missing traits
// are synthesised when drawn, as the classic text services did.
struct StyledFace {
  FaceInfo face;
  bool synthBold = false;
  bool synthItalic = false;
};

std::optional<StyledFace> styledFace(const std::string& family, bool bold, bool italic) {
  // Tried from the most exact to the plainest. Bold italic from a family with only regular and
  // italic faces fails on the first two options and matches {false, italic}, so bold alone is
  // synthesised.
  const bool options[4][2] = {{bold, italic}, {bold, false}, {false, italic}, {false, false}};
  for (const auto& option : options) {
    if (auto face = faceWithTraits(family, option[0], option[1]))
      return StyledFace{*face, bold && !option[0], italic && !option[1]};
  }
  // Reached when even the plain option finds nothing, as when regular is asked of a family with
  // only a bold face. The nearest face is then used as it is.
  if (auto face = closestFace(family, bold, italic)) return StyledFace{*face, false, false};
  return std::nullopt;
}

// Every text a chart measures or draws makes a style: the face for an id and its traits is
// looked up once (ids name the same face for the life of the process).
const std::optional<StyledFace>& styledFaceOf(std::uint32_t fontId, const std::string& family,
                                              bool bold, bool italic) {
  // The family is left out of the key because the id already fixes it. A search that found no face
  // is kept too, and map references stay valid as entries are added.
  static std::map<std::tuple<std::uint32_t, bool, bool>, std::optional<StyledFace>> faces;
  auto key = std::make_tuple(fontId, bold, italic);
  auto found = faces.find(key);
  if (found == faces.end()) found = faces.emplace(key, styledFace(family, bold, italic)).first;
  return found->second;
}

// Condensed and extended together cancel out to 0.
double extraAdvanceFor(int styleBits) {
  double extra = 0;
  if (styleBits & kStyleCondensed) extra -= 1;
  if (styleBits & kStyleExtended) extra += 1;
  return extra;
}

// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

}  // namespace

std::uint32_t findFontId(std::string_view familyName) {
  auto family = resolveFamily(familyName);
  if (!family) return 0;
  auto face = closestFace(*family, false, false);
  return face ? idFor(*face) : 0;
}

std::string fontIdFamily(std::uint32_t fontId) {
  const FontIdEntry* entry = entryOf(fontId);
  return entry ? entry->family : std::string();
}

int createTextStyle(std::uint32_t fontId, double size, const TextColor* color, int styleBits,
                    TextStyle& style) {
  const FontIdEntry* entry = entryOf(fontId);
  if (entry == nullptr) return kTextNoFont;
  if (!std::isfinite(size) || size <= 0) return kTextParameterError;
  bool bold = styleBits & kStyleBold;
  bool italic = styleBits & kStyleItalic;
  const auto& styled = styledFaceOf(fontId, entry->family, bold, italic);
  if (!styled) return kTextNoFont;
  // Filled aside and copied at the end, so a failed call leaves the caller's style untouched.
  TextStyle made;
  made.fontId = fontId;
  made.font = fontOfFace(styled->face, size);
  made.font.syntheticBold = styled->synthBold;
  made.font.syntheticItalic = styled->synthItalic;
  made.font.extraAdvance = extraAdvanceFor(styleBits);
  if (color) made.color = *color;
  made.styleBits = styleBits;
  made.underline = styleBits & kStyleUnderline;
  style = made;
  return kTextOK;
}

int styleMetrics(const TextStyle& style, FontMetrics& metrics) {
  auto measured = fontMetrics(style.font);
  if (!measured) return kTextNoFont;
  metrics = *measured;
  return kTextOK;
}

int measureStyledLine(const TextStyle* style, const char16_t* text, std::size_t offset,
                      std::size_t length, std::size_t total, LineBounds& bounds) {
  if (style == nullptr || text == nullptr) return kTextParameterError;
  double advance = 0;
  InkBox ink;
  int status = measureLineInk(style->font, text, offset, length, total, advance, ink);
  if (status != kTextOK) return status;
  FontMetrics metrics;
  status = styleMetrics(*style, metrics);
  if (status != kTextOK) return status;
  LineBounds made;
  made.before = 0;  // a left-to-right line starts at its origin
  made.after = advance;
  made.ascent = metrics.ascent;
  made.descent = metrics.descent;
  // Here y grows downwards from the baseline. The ascent is rounded before it is negated, so 9.5
  // gives a top of -10, where rounding -9.5 would give -9.
  made.bounds = {-roundHalfUp(made.before), -roundHalfUp(made.ascent), roundHalfUp(made.after),
                 roundHalfUp(made.descent)};
  if (!ink.empty) {
    // Ink has y growing upwards, so it is negated, then widened to whole units: a top of 7.2
    // becomes -8 and a bottom of -1.3 becomes 2. A line without ink keeps the default image box.
    made.image = {static_cast<int>(std::floor(ink.left)), static_cast<int>(std::floor(-ink.top)),
                  static_cast<int>(std::ceil(ink.right)), static_cast<int>(std::ceil(-ink.bottom))};
  }
  bounds = made;
  return kTextOK;
}

}  // namespace zkplatform
