/*
 * Finds sized fonts by family name or by traits and reads their vertical metrics. Both searches
 * end in sizedFont, which shares one constant Font for each file, index and size. fontMetrics
 * works from the opened face, scaling its design units to points.
 */
#include <zkplatform/font.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <zkplatform/fontcatalog.h>

#include "facecache.h"

namespace zkplatform {

namespace {

// A size that is not a positive finite number takes the platform's default of 12 points.
double usableSize(double points) { return std::isfinite(points) && points > 0 ? points : 12.0; }

// Sized fonts are shared; a long run with ever new sizes starts the cache afresh.
FontHandle sizedFont(const FaceInfo& face, double points) {
  using Key = std::tuple<std::string, int, double>;
  constexpr std::size_t kMostSizedFonts = 512;
  static std::map<Key, FontHandle> cache;
  Key key{face.file, face.index, points};
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  // Handles already given out keep their fonts alive; only the cache's own references go.
  if (cache.size() >= kMostSizedFonts) cache.clear();
  auto font = std::make_shared<const Font>(fontOfFace(face, points));
  cache.emplace(key, font);
  return font;
}

}  // namespace

std::optional<FontHandle> findFamily(std::string_view name, double points) {
  auto family = resolveFamily(name);
  if (!family) return std::nullopt;
  auto face = closestFace(*family, false, false);
  if (!face) return std::nullopt;
  return sizedFont(*face, usableSize(points));
}

FontHandle systemFont(double points) {
  if (auto font = findFamily("sans-serif", points)) return *font;
  // With no sans-serif face the caller still gets a handle, carrying just a size.
  auto empty = std::make_shared<Font>();
  empty->size = usableSize(points);
  return empty;
}

std::optional<FontHandle> withTraits(const Font& font, bool bold, bool italic) {
  // Exact traits only: a family without such a face gives nothing, not its nearest one.
  auto face = faceWithTraits(font.family, bold, italic);
  if (!face) return std::nullopt;
  return sizedFont(*face, usableSize(font.size));
}

std::optional<FontMetrics> fontMetrics(const Font& font) {
  const detail::OpenFace* face = detail::openFace(font);
  if (face == nullptr) return std::nullopt;
  double scale = detail::pointsPerUnit(font, *face);
  double ascender = face->ft->ascender;
  double descender = -static_cast<double>(face->ft->descender);
  // FreeType's descender is negative below the baseline, hence the sign change above. With 1000
  // units per em, ascender 800, descender -200 and height 1200, the gap is 200, or 2.4 points at
  // size 12. A height smaller than ascent plus descent gives 0.
  double gap = std::max(0.0, face->ft->height - ascender - descender);
  return FontMetrics{ascender * scale, descender * scale, gap * scale};
}

}  // namespace zkplatform
