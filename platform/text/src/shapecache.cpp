#include <zkplatform/shapecache.h>

#include <cstring>

namespace zkplatform {

namespace {

template <class T>
void appendRaw(std::string& key, const T& value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  key.append(bytes, sizeof(T));
}

}  // namespace

ShapeCache& ShapeCache::shared() {
  static ShapeCache instance;
  return instance;
}

void ShapeCache::makeKey(const Font& font, char encoding, std::size_t offset, std::size_t length,
                         std::string_view bytes, std::string& key) {
  // Numbers go in as their bytes: two sizes that differ in any bit never meet, and the
  // file's length up front keeps a path from running into the fields after it.
  key.clear();
  appendRaw(key, font.file.size());
  key.append(font.file);
  appendRaw(key, font.faceIndex);
  appendRaw(key, font.size);
  appendRaw(key, font.extraAdvance);
  key.push_back(encoding);
  appendRaw(key, offset);
  appendRaw(key, length);
  key.append(bytes);
}

bool ShapeCache::find(const std::string& key, GlyphRun& run, bool glyphs) const {
  std::lock_guard<std::mutex> lock(mMutex);
  auto found = mEntries.find(key);
  if (found == mEntries.end()) return false;
  const Entry& entry = found->second;
  if (glyphs) {
    run.glyphs = entry.glyphs;
    run.fallbackFonts = entry.fallbackFonts;
    run.missingTexts = entry.missingTexts;
    run.joinedTexts = entry.joinedTexts;
  }
  run.advance = entry.advance;
  run.underlinePosition = entry.underlinePosition;
  run.underlineThickness = entry.underlineThickness;
  return true;
}

void ShapeCache::store(const std::string& key, const GlyphRun& run) {
  std::lock_guard<std::mutex> lock(mMutex);
  if (mEntries.size() >= mCapacity && mEntries.find(key) == mEntries.end()) mEntries.clear();
  mEntries.insert_or_assign(key, Entry{run.glyphs, run.fallbackFonts, run.missingTexts, run.joinedTexts, run.advance,
                                       run.underlinePosition, run.underlineThickness, false, InkBox{}});
}

bool ShapeCache::findInk(const std::string& key, double& advance, InkBox& ink) const {
  std::lock_guard<std::mutex> lock(mMutex);
  auto found = mEntries.find(key);
  if (found == mEntries.end() || !found->second.hasInk) return false;
  advance = found->second.advance;
  ink = found->second.ink;
  return true;
}

void ShapeCache::storeInk(const std::string& key, const InkBox& ink) {
  std::lock_guard<std::mutex> lock(mMutex);
  auto found = mEntries.find(key);
  if (found == mEntries.end()) return;
  found->second.hasInk = true;
  found->second.ink = ink;
}

std::size_t ShapeCache::size() const {
  std::lock_guard<std::mutex> lock(mMutex);
  return mEntries.size();
}

void ShapeCache::clear() {
  std::lock_guard<std::mutex> lock(mMutex);
  mEntries.clear();
}

}  // namespace zkplatform
