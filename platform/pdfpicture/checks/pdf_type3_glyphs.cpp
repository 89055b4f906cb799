/*
 * Notes for each indirect stream whether it shows text and which resources it names, then searches
 * from the glyph procedures for text they can reach. The walk has to be finished before showNoText
 * is asked, and content must precede the calls that describe a stream.
 */
#include "pdf_type3_glyphs.h"

namespace zkplatform {

void Type3Glyphs::content(QPDFObjectHandle stream) {
  // The pointer stays valid as later streams are added, because std::map does not move its
  // elements.
  mCurrent = stream.isIndirect() ? &mStreams[stream.getObjGen()] : nullptr;
}

void Type3Glyphs::showsText() {
  if (mCurrent != nullptr) mCurrent->showsText = true;
}

void Type3Glyphs::names(Resource kind, std::string const& name) {
  if (mCurrent == nullptr || mCurrent->namesAny) return;
  if (name.empty() || mCurrent->names.size() >= kMostNamesFollowed) {
    // From here the stream counts as naming everything in mByName, so its own list is no longer
    // needed.
    mCurrent->namesAny = true;
    mCurrent->names.clear();
    return;
  }
  mCurrent->names.emplace(kind, name);
}

void Type3Glyphs::follows(Resource kind, std::string const& name, QPDFObjectHandle stream) {
  if (stream.isIndirect()) mByName.emplace(Key(kind, name), stream.getObjGen());
}

void Type3Glyphs::glyph(QPDFObjectHandle procedure) {
  if (procedure.isIndirect()) mGlyphs.push_back(procedure.getObjGen());
}

bool Type3Glyphs::showNoText() const {
  std::vector<QPDFObjGen> pending = mGlyphs;
  std::set<QPDFObjGen> reached(pending.begin(), pending.end());
  auto reach = [&](QPDFObjGen stream) {
    // Queued only on first sight, so streams that draw one another in a circle still let the
    // search end.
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
