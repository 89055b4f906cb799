#pragma once
// Lines already shaped, kept per process: a chart measures the same tick labels, titles and
// legend entries on every layout pass and every chart, and shaping is the costly part.
// An entry holds exactly what shaping produced (glyphs, advance, underline), so a line found
// here is the same, bit for bit, as one shaped afresh. Safe to use from several threads.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <zkplatform/textline.h>

namespace zkplatform {

// How much of the lines it has shaped the text layer keeps: at most so many lines, and so many
// bytes of them all together (keys, glyphs, fallback faces and texts). A cache that would grow
// past either starts afresh; a line that alone takes more than a sixteenth of the bytes is not
// kept at all (it is shaped again when asked for again), so that one long text never pushes out
// every short label. A chart's labels take some 1 KB a line.
struct ShapeCacheBound {
  std::size_t lines = 0;
  std::size_t bytes = 0;
  std::size_t lineBytes() const { return bytes / 16; }
};
inline constexpr ShapeCacheBound kShapeCacheBound{4096, std::size_t{16} << 20};

class ShapeCache {
 public:
  explicit ShapeCache(ShapeCacheBound bound = kShapeCacheBound) : mBound(bound) {}

  // The cache every line shaped by this process goes through.
  static ShapeCache& shared();

  // The key of a line: the face (file and index), the size and extra advance, the text's
  // encoding ('8' for UTF-8, '6' for UTF-16), the shaped range and the whole text (the
  // units outside the range are context that can change the shaping).
  static void makeKey(const Font& font, char encoding, std::size_t offset, std::size_t length,
                      std::string_view bytes, std::string& key);

  // Fills the run's glyphs and fallback fonts (only when glyphs is true), advance and underline
  // from the entry; the run's font is left as it is. False when the key is not held.
  bool find(const std::string& key, GlyphRun& run, bool glyphs = true) const;
  void store(const std::string& key, const GlyphRun& run);

  // A line's ink box is kept beside its glyphs once measured: measuring the same line again
  // needs neither the glyphs nor their outlines' extents. findInk is false when the key is not
  // held or its ink not yet kept; storeInk keeps nothing for a key that is not held.
  bool findInk(const std::string& key, double& advance, InkBox& ink) const;
  void storeInk(const std::string& key, const InkBox& ink);

  std::size_t size() const;
  // The bytes the entries take, as the bound counts them.
  std::size_t bytes() const;
  void clear();

 private:
  struct Entry {
    std::vector<PlacedGlyph> glyphs;
    std::vector<Font> fallbackFonts;
    std::vector<MissingText> missingTexts;
    std::vector<JoinedText> joinedTexts;
    double advance = 0;
    double underlinePosition = 0;
    double underlineThickness = 0;
    bool hasInk = false;
    InkBox ink;
    std::size_t bytes = 0;  // its share of the bound
  };
  static std::size_t bytesOf(const std::string& key, const GlyphRun& run);
  void clear(const std::lock_guard<std::mutex>& held);

  ShapeCacheBound mBound;
  mutable std::mutex mMutex;
  std::unordered_map<std::string, Entry> mEntries;
  std::size_t mBytes = 0;
};

}  // namespace zkplatform
