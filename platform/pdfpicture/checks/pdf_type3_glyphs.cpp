#include "pdf_type3_glyphs.h"

namespace zkplatform {
namespace {

// Past this many names a stream is taken to draw whatever its resources hold.
constexpr std::size_t kMostNamesFollowed = 4096;

}  // namespace

void Type3Glyphs::content(QPDFObjectHandle stream) {
  mCurrent = stream.isIndirect() ? &mStreams[stream.getObjGen()] : nullptr;
}

void Type3Glyphs::showsText() {
  if (mCurrent != nullptr) mCurrent->showsText = true;
}

void Type3Glyphs::names(Resource kind, std::string const& name) {
  if (mCurrent == nullptr || mCurrent->namesAny) return;
  if (name.empty() || mCurrent->names.size() >= kMostNamesFollowed) {
    mCurrent->namesAny = true;
    mCurrent->names.clear();
    return;
  }
  mCurrent->names.emplace(kind, name);
}

void Type3Glyphs::resources(QPDFObjectHandle dictionary) {
  auto add = [&](Resource kind, std::string const& name, QPDFObjectHandle stream) {
    if (stream.isStream() && stream.isIndirect()) mByName.emplace(Key(kind, name), stream.getObjGen());
  };
  QPDFObjectHandle objects = dictionary.getKey("/XObject");
  if (objects.isDictionary())
    for (auto object : objects.ditems()) add(Resource::XObject, object.first, object.second);
  auto maskOf = [](QPDFObjectHandle state) {
    QPDFObjectHandle mask = state.isDictionary() ? state.getKey("/SMask") : QPDFObjectHandle::newNull();
    return mask.isDictionary() ? mask.getKey("/G") : QPDFObjectHandle::newNull();
  };
  QPDFObjectHandle patterns = dictionary.getKey("/Pattern");
  if (patterns.isDictionary())
    for (auto pattern : patterns.ditems()) {
      add(Resource::Pattern, pattern.first, pattern.second);
      if (pattern.second.isDictionary() && !pattern.second.isStream())
        add(Resource::Pattern, pattern.first, maskOf(pattern.second.getKey("/ExtGState")));
    }
  QPDFObjectHandle states = dictionary.getKey("/ExtGState");
  if (states.isDictionary())
    for (auto state : states.ditems()) add(Resource::ExtGState, state.first, maskOf(state.second));
}

void Type3Glyphs::type3(QPDFObjectHandle font) {
  QPDFObjectHandle procedures = font.getKey("/CharProcs");
  if (procedures.isDictionary())
    for (auto glyph : procedures.ditems())
      if (glyph.second.isStream() && glyph.second.isIndirect()) mGlyphs.push_back(glyph.second.getObjGen());
}

bool Type3Glyphs::showNoText() const {
  std::vector<QPDFObjGen> pending = mGlyphs;
  std::set<QPDFObjGen> reached(pending.begin(), pending.end());
  auto reach = [&](QPDFObjGen stream) {
    if (reached.insert(stream).second) pending.push_back(stream);
  };
  while (!pending.empty()) {
    auto const found = mStreams.find(pending.back());
    pending.pop_back();
    if (found == mStreams.end()) continue;  // never read: not drawn
    Drawn const& drawn = found->second;
    if (drawn.showsText) return false;
    if (drawn.namesAny) {
      for (auto const& named : mByName) reach(named.second);
      continue;
    }
    for (Key const& key : drawn.names) {
      auto const range = mByName.equal_range(key);
      for (auto it = range.first; it != range.second; ++it) reach(it->second);
    }
  }
  return true;
}

}  // namespace zkplatform
