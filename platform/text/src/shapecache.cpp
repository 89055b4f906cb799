/*
 * Keeps the results of shaping in memory under a key built from the font, the encoding and the
 * text, and copies them out when the same key comes again. A caller builds the key with makeKey,
 * looks it up, and stores the shaped run after a miss; the ink box is added later, to an entry
 * that is still there. One mutex guards the map and its byte count, which change together. When a
 * new entry does not fit, the whole map is emptied.
 */
#include <zkplatform/shapecache.h>

#include <cstring>

namespace zkplatform {

namespace {

// Copies the object's own bytes, so T must be trivially copyable and free of padding, whose bytes
// may differ between equal values.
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
  // The text can go last without a mark at its end: every field before it has a fixed size or,
  // like the path, a length in front.
  key.append(bytes);
}

// Copies out under the lock, since another thread may empty the map right after. Without glyphs,
// the run's vectors stay as they were.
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

// An entry's share of the bound: the map's node (the key and the entry) with its bucket's link, and
// what the key, the entry's vectors and their texts hold beyond it.
std::size_t ShapeCache::bytesOf(const std::string& key, const GlyphRun& run) {
  std::size_t bytes = sizeof(std::pair<const std::string, Entry>) + 2 * sizeof(void*) + key.size();
  bytes += run.glyphs.size() * sizeof(PlacedGlyph);
  for (const Font& font : run.fallbackFonts) bytes += sizeof(Font) + font.file.size() + font.family.size();
  for (const MissingText& text : run.missingTexts) bytes += sizeof(MissingText) + text.utf8.size();
  for (const JoinedText& text : run.joinedTexts) bytes += sizeof(JoinedText) + text.utf8.size();
  return bytes;
}

void ShapeCache::store(const std::string& key, const GlyphRun& run) {
  std::size_t const bytes = bytesOf(key, run);
  std::lock_guard<std::mutex> lock(mMutex);
  // The old entry goes even if the new one is then refused; emplace would otherwise leave it in
  // place.
  if (auto found = mEntries.find(key); found != mEntries.end()) {
    mBytes -= found->second.bytes;
    mEntries.erase(found);
  }
  // Checked before the bound, so that one oversized line does not empty the map.
  if (bytes > mBound.lineBytes()) return;
  // With a bound of 1000 bytes and 900 held, an entry of 100 still fits; one of 101 empties the
  // map first.
  if (mEntries.size() >= mBound.lines || mBytes + bytes > mBound.bytes) clear(lock);
  mEntries.emplace(key, Entry{run.glyphs, run.fallbackFonts, run.missingTexts, run.joinedTexts, run.advance,
                              run.underlinePosition, run.underlineThickness, false, InkBox{}, bytes});
  mBytes += bytes;
}

bool ShapeCache::findInk(const std::string& key, double& advance, InkBox& ink) const {
  std::lock_guard<std::mutex> lock(mMutex);
  auto found = mEntries.find(key);
  if (found == mEntries.end() || !found->second.hasInk) return false;
  advance = found->second.advance;
  ink = found->second.ink;
  return true;
}

// An entry cleared since it was stored is not made again: the ink is dropped.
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

std::size_t ShapeCache::bytes() const {
  std::lock_guard<std::mutex> lock(mMutex);
  return mBytes;
}

void ShapeCache::clear() {
  std::lock_guard<std::mutex> lock(mMutex);
  clear(lock);
}

// The parameter shows that the caller holds mMutex, which is not recursive: store cannot call the
// public clear.
void ShapeCache::clear(const std::lock_guard<std::mutex>&) {
  mEntries.clear();
  mBytes = 0;
}

}  // namespace zkplatform
