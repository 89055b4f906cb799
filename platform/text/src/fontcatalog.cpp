#include <zkplatform/fontcatalog.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <future>
#include <mutex>
#include <thread>
#include <map>
#include <tuple>
#include <utility>

#include <zkplatform/fontnames.h>

#include "fontconfiguration.h"
#include "postscriptfont.h"

namespace zkplatform {

namespace {

// The catalogue's configurations are its own rather than fontconfig's current one: the process
// may use that one as well (a GUI toolkit does), and replacing it under its users would not be
// safe. Fonts are listed from the part of the configuration that says which fonts there are; the
// whole configuration, read only for fontconfig's choice for a generic name, when first needed.
struct Configuration {
  FcConfig* fonts = nullptr;
  FcConfig* whole = nullptr;  // the same as fonts when that was read whole
  std::vector<detail::ReadConfigurationFile> read;
  std::time_t checked = 0;

  void load() {
    fonts = detail::loadFontListConfiguration(read);
    if (fonts == nullptr) fonts = whole = detail::loadWholeConfiguration();
    checked = std::time(nullptr);
  }

  void drop() {
    if (whole != nullptr && whole != fonts) FcConfigDestroy(whole);
    if (fonts != nullptr) FcConfigDestroy(fonts);
    fonts = whole = nullptr;
  }
};

Configuration& loadedConfiguration() {
  static Configuration* const loaded = [] {
    auto* made = new Configuration;
    made->load();
    return made;
  }();
  return *loaded;
}

// Before listing fonts, as fontconfig does for its current configuration: once every rescan
// interval the configuration's files and font folders are looked at, and read again when changed.
FcConfig* fontsConfiguration() {
  Configuration& loaded = loadedConfiguration();
  if (loaded.fonts == nullptr) return nullptr;
  int const interval = FcConfigGetRescanInterval(loaded.fonts);
  std::time_t const now = std::time(nullptr);
  if (interval <= 0 || now - loaded.checked < interval) return loaded.fonts;
  loaded.checked = now;
  if (FcConfigUptoDate(loaded.fonts) == FcFalse || detail::configurationChanged(loaded.read)) {
    loaded.drop();
    loaded.load();
  }
  return loaded.fonts;
}

FcConfig* wholeConfiguration() {
  Configuration& loaded = loadedConfiguration();
  if (loaded.whole == nullptr) loaded.whole = detail::loadWholeConfiguration();
  return loaded.whole;
}

// The reading started by prepareFontCatalog; never destroyed, so no thread outlives it.
std::shared_future<void>& preparation() {
  static auto* const ended = new std::shared_future<void>;
  return *ended;
}

int integerOf(FcPattern* font, const char* object, int fallback) {
  int value = 0;
  if (FcPatternGetInteger(font, object, 0, &value) == FcResultMatch) return value;
  double real = 0;
  if (FcPatternGetDouble(font, object, 0, &real) == FcResultMatch) return static_cast<int>(real);
  return fallback;
}

std::string stringOf(FcPattern* font, const char* object, int n = 0) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(font, object, n, &value) != FcResultMatch || value == nullptr) return {};
  return reinterpret_cast<const char*>(value);
}

// The family value of a listed font that equals the wanted name; empty when none does.
std::string matchingFamily(FcPattern* font, const std::string& folded) {
  for (int n = 0;; ++n) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, n, &value) != FcResultMatch) return {};
    std::string family = reinterpret_cast<const char*>(value);
    if (foldFamilyName(family) == folded) return family;
  }
}

bool isOutline(FcPattern* font) {
  FcBool outline = FcFalse;
  return FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline == FcTrue;
}

// The face that a listed or sorted font describes, under the family name the caller took from it
// (a font may carry several).
FaceInfo faceInfoOf(FcPattern* font, std::string family, std::string file) {
  return FaceInfo{std::move(family),
                  stringOf(font, FC_STYLE),
                  std::move(file),
                  integerOf(font, FC_INDEX, 0),
                  integerOf(font, FC_WEIGHT, FC_WEIGHT_REGULAR),
                  integerOf(font, FC_SLANT, FC_SLANT_ROMAN),
                  integerOf(font, FC_WIDTH, FC_WIDTH_NORMAL)};
}

bool isType1(FcPattern* font) { return detail::isType1Format(stringOf(font, FC_FONTFORMAT)); }

// A stable order keeps the chosen face the same from run to run. Among faces of the same traits
// the first is taken: Type 1 faces come last (see isType1Format).
void sortFaces(std::vector<std::pair<bool, FaceInfo>>& listed, std::vector<FaceInfo>& faces) {
  std::sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return b.first;
    return a.second.file != b.second.file ? a.second.file < b.second.file : a.second.index < b.second.index;
  });
  for (auto& [postScript, face] : listed) faces.push_back(std::move(face));
}

// Lists by a plain family string: fontconfig never parses the name as a pattern.
std::vector<FaceInfo> listFaces(const std::string& folded) {
  std::vector<FaceInfo> faces;
  FcConfig* config = fontsConfiguration();
  if (config == nullptr) return faces;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_WEIGHT,
                                          FC_SLANT, FC_WIDTH, FC_OUTLINE, FC_FONTFORMAT, nullptr);
  if (pattern == nullptr || objects == nullptr ||
      !FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(folded.c_str()))) {
    if (pattern) FcPatternDestroy(pattern);
    if (objects) FcObjectSetDestroy(objects);
    return faces;
  }
  FcFontSet* set = FcFontList(config, pattern, objects);
  std::vector<std::pair<bool, FaceInfo>> listed;
  for (int i = 0; set != nullptr && i < set->nfont; ++i) {
    FcPattern* font = set->fonts[i];
    std::string family = matchingFamily(font, folded);
    std::string file = stringOf(font, FC_FILE);
    if (family.empty() || file.empty() || !isOutline(font)) continue;
    listed.emplace_back(isType1(font), faceInfoOf(font, std::move(family), std::move(file)));
  }
  sortFaces(listed, faces);
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return faces;
}

// Names of families whose faces, and whose answers, are kept: scripts may ask for any number of
// unknown names, and past so many both start afresh rather than grow.
constexpr std::size_t kMostKeptFamilyNames = 1024;

const std::vector<FaceInfo>& cachedFaces(const std::string& folded) {
  static std::map<std::string, std::vector<FaceInfo>> cache;
  auto found = cache.find(folded);
  if (found != cache.end()) return found->second;
  if (cache.size() >= kMostKeptFamilyNames) cache.clear();
  found = cache.emplace(folded, listFaces(folded)).first;
  return found->second;
}

// fontconfig's own choice for a generic name: the one place a best match is wanted.
std::optional<std::string> genericChoice(const std::string& folded) {
  FcConfig* config = wholeConfiguration();
  if (config == nullptr) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return std::nullopt;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(folded.c_str()));
  FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;
  std::string family = stringOf(match, FC_FAMILY);
  FcPatternDestroy(match);
  if (family.empty()) return std::nullopt;
  return installedFamily(family);
}

bool hasNul(std::string_view name) { return name.find('\0') != std::string_view::npos; }

// Slant first, then boldness, then a normal width, then the weight nearest the target.
long traitDistance(const FaceInfo& face, bool bold, bool italic) {
  long weightTarget = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
  long distance = std::labs(face.weight - weightTarget);
  distance += std::labs(face.width - FC_WIDTH_NORMAL) * 1000L;
  if (isBoldFace(face) != bold) distance += 1000000L;
  if (isItalicFace(face) != italic) distance += 100000000L;
  if (italic && face.slant == FC_SLANT_OBLIQUE) distance += 1;  // a true italic first
  return distance;
}

// The cached list itself: valid until the next look-up of another family.
const std::vector<FaceInfo>& familyFaces(std::string_view installedFamilyName) {
  static const std::vector<FaceInfo> none;
  if (hasNul(installedFamilyName)) return none;
  std::string folded = foldFamilyName(installedFamilyName);
  if (folded.empty()) return none;
  return cachedFaces(folded);
}

// Every text measured or drawn asks for its face: only the chosen one is copied.
std::optional<FaceInfo> nearestFace(std::string_view family, bool bold, bool italic,
                                    bool exactTraits) {
  const FaceInfo* best = nullptr;
  long bestDistance = 0;
  for (const auto& face : familyFaces(family)) {
    if (exactTraits && (isBoldFace(face) != bold || isItalicFace(face) != italic)) continue;
    long distance = traitDistance(face, bold, italic);
    if (best == nullptr || distance < bestDistance) {
      best = &face;
      bestDistance = distance;
    }
  }
  if (best == nullptr) return std::nullopt;
  return *best;
}

}  // namespace

bool isBoldFace(const FaceInfo& face) { return face.weight >= FC_WEIGHT_BOLD; }
bool isItalicFace(const FaceInfo& face) { return face.slant != FC_SLANT_ROMAN; }

Font fontOfFace(const FaceInfo& face, double points) {
  Font made;
  made.family = face.family;
  made.file = face.file;
  made.faceIndex = face.index;
  made.size = points;
  made.bold = isBoldFace(face);
  made.italic = isItalicFace(face);
  return made;
}

std::optional<std::string> installedFamily(std::string_view name) {
  if (hasNul(name)) return std::nullopt;
  std::string folded = foldFamilyName(name);
  if (folded.empty()) return std::nullopt;
  const auto& faces = cachedFaces(folded);
  if (faces.empty()) return std::nullopt;
  return faces.front().family;
}

namespace {

std::optional<std::string> resolveFamilyUncached(std::string_view name) {
  if (auto family = installedFamily(name)) return family;
  if (hasNul(name)) return std::nullopt;
  std::string folded = foldFamilyName(name);
  for (const auto& standIn : standInFamilies(folded)) {
    if (auto family = installedFamily(standIn)) return family;
  }
  if (isGenericFamilyName(folded)) return genericChoice(folded);
  return std::nullopt;
}

}  // namespace

// Every label of a chart asks for its family, so the answers are kept for the process like the
// faces they come from (and dropped with them past the same number of names).
std::optional<std::string> resolveFamily(std::string_view name) {
  static std::map<std::string, std::optional<std::string>, std::less<>> answers;
  if (auto found = answers.find(name); found != answers.end()) return found->second;
  std::optional<std::string> answer = resolveFamilyUncached(name);
  if (answers.size() >= kMostKeptFamilyNames) answers.clear();
  answers.emplace(std::string(name), answer);
  return answer;
}

bool isFamilyAvailable(std::string_view name) {
  if (resolveFamily(name)) return true;
  if (hasNul(name)) return false;
  std::string system = systemFamilyName();
  std::string folded = foldFamilyNameIgnoringMarks(name);
  return !system.empty() && !folded.empty() && folded == foldFamilyNameIgnoringMarks(system);
}

std::vector<FaceInfo> facesOfFamily(std::string_view installedFamilyName) {
  return familyFaces(installedFamilyName);
}

std::optional<FaceInfo> faceWithTraits(std::string_view installedFamilyName, bool bold,
                                       bool italic) {
  return nearestFace(installedFamilyName, bold, italic, true);
}

std::optional<FaceInfo> closestFace(std::string_view installedFamilyName, bool bold,
                                    bool italic) {
  return nearestFace(installedFamilyName, bold, italic, false);
}

namespace {

// fontconfig's fallbacks for a family and traits, sorted once; never destroyed with the process.
class FallbackOrder {
 public:
  std::optional<FaceInfo> faceFor(const std::string& family, bool bold, bool italic, char32_t character) {
    std::lock_guard<std::mutex> lock(mMutex);
    auto key = std::make_tuple(family, bold, italic, character);
    if (auto found = mFaces.find(key); found != mFaces.end()) return found->second;
    if (mFaces.size() >= kMostKeptCharacters) mFaces.clear();
    return mFaces.emplace(std::move(key), firstWith(sorted(family, bold, italic), character)).first->second;
  }

  std::optional<FaceInfo> firstAccepted(const std::string& family, bool bold, bool italic,
                                        const std::function<bool(const FaceInfo&)>& accept) {
    std::lock_guard<std::mutex> lock(mMutex);
    return firstWhere(sorted(family, bold, italic), [&](FcPattern* font, const std::string& file) {
      return accept(faceInfoOf(font, stringOf(font, FC_FAMILY), file));
    });
  }

 private:
  FcFontSet* sorted(const std::string& family, bool bold, bool italic) {
    auto key = std::make_tuple(family, bold, italic);
    if (auto found = mSorted.find(key); found != mSorted.end()) return found->second;
    return mSorted.emplace(std::move(key), sort(family, bold, italic)).first->second;
  }

  static FcFontSet* sort(const std::string& family, bool bold, bool italic) {
    FcConfig* config = wholeConfiguration();
    FcPattern* pattern = config != nullptr ? FcPatternCreate() : nullptr;
    if (pattern == nullptr) return nullptr;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* set = FcFontSort(config, pattern, FcTrue, nullptr, &result);
    FcPatternDestroy(pattern);
    return set;
  }

  // The first outline face of the set that the test, given the font and its file, accepts.
  template <class Accept>
  static std::optional<FaceInfo> firstWhere(FcFontSet* set, Accept&& accept) {
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
      FcPattern* font = set->fonts[i];
      std::string file = stringOf(font, FC_FILE);
      if (file.empty() || !isOutline(font) || !accept(font, file)) continue;
      return faceInfoOf(font, stringOf(font, FC_FAMILY), std::move(file));
    }
    return std::nullopt;
  }

  static std::optional<FaceInfo> firstWith(FcFontSet* set, char32_t character) {
    return firstWhere(set, [character](FcPattern* font, const std::string&) {
      FcCharSet* characters = nullptr;
      return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
             FcCharSetHasChar(characters, character);
    });
  }

  // Characters a fallback is kept for, with their families and traits; then afresh.
  static constexpr std::size_t kMostKeptCharacters = 4096;

  std::mutex mMutex;
  std::map<std::tuple<std::string, bool, bool>, FcFontSet*> mSorted;
  std::map<std::tuple<std::string, bool, bool, char32_t>, std::optional<FaceInfo>> mFaces;
};

FallbackOrder& fallbackOrder() {
  static auto* const order = new FallbackOrder;
  return *order;
}

}  // namespace

std::optional<FaceInfo> fallbackFace(std::string_view installedFamilyName, bool bold, bool italic,
                                     char32_t character) {
  if (hasNul(installedFamilyName)) return std::nullopt;
  return fallbackOrder().faceFor(std::string(installedFamilyName), bold, italic, character);
}

std::optional<FaceInfo> firstFallbackFace(std::string_view installedFamilyName, bool bold, bool italic,
                                          const std::function<bool(const FaceInfo&)>& accept) {
  if (hasNul(installedFamilyName) || !accept) return std::nullopt;
  return fallbackOrder().firstAccepted(std::string(installedFamilyName), bold, italic, accept);
}

std::string systemFamilyName() { return resolveFamily(kSystemFontName).value_or(""); }

std::string applicationFamilyName() { return resolveFamily(kApplicationFontName).value_or(""); }

void prepareFontCatalog() {
  static std::once_flag once;
  std::call_once(once, [] {
    try {
      std::packaged_task<void()> reading([] { loadedConfiguration(); });
      preparation() = reading.get_future().share();
      std::thread(std::move(reading)).detach();
    } catch (...) {
      // No thread: the first look-up reads the configuration itself.
    }
  });
}

void awaitFontCatalog() {
  if (preparation().valid()) preparation().wait();
}

}  // namespace zkplatform
