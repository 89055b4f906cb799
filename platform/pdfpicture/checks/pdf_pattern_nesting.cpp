#include "pdf_pattern_nesting.h"

#include <cstddef>

namespace zkplatform {

void PatternNesting::content(QPDFObjectHandle stream) { mReading = stream.isIndirect() ? node(stream) : -1; }

void PatternNesting::names(Resource kind, std::string const& /*name*/) {
  if (kind == Resource::Pattern && mReading >= 0) mNodes[std::size_t(mReading)].paintsWithPattern = true;
}

int PatternNesting::newNode() {
  mNodes.emplace_back();
  return int(mNodes.size()) - 1;
}

int PatternNesting::node(QPDFObjectHandle object) {
  if (!object.isIndirect()) return newNode();
  auto const [at, added] = mNodeOf.try_emplace(object.getObjGen(), 0);
  if (added) at->second = newNode();
  return at->second;
}

void PatternNesting::link(int from, int to) {
  if (from >= 0 && to >= 0) mNodes[std::size_t(from)].next.push_back(to);
}

bool PatternNesting::bounded() const {
  std::size_t const n = mNodes.size();
  // What reaches a stream that paints with a pattern, read backwards from those streams.
  std::vector<std::vector<int>> previous(n);
  for (std::size_t i = 0; i < n; ++i)
    for (int next : mNodes[i].next) previous[std::size_t(next)].push_back(int(i));
  std::vector<bool> reaches(n, false);
  std::vector<int> open;
  for (std::size_t i = 0; i < n; ++i)
    if (mNodes[i].paintsWithPattern) {
      reaches[i] = true;
      open.push_back(int(i));
    }
  while (!open.empty()) {
    int const at = open.back();
    open.pop_back();
    for (int before : previous[std::size_t(at)])
      if (!reaches[std::size_t(before)]) {
        reaches[std::size_t(before)] = true;
        open.push_back(before);
      }
  }
  // The most levels on a route to each node, raised until they hold: a node's count rises at
  // most kMaxPatternNesting times before the bound is passed, and a chain that comes round to a level
  // again rises until it passes it.
  std::vector<int> levels(n, -1);
  auto const level = [&](int i) { return mNodes[std::size_t(i)].tiling && reaches[std::size_t(i)] ? 1 : 0; };
  for (int root : mRoots) {
    if (levels[std::size_t(root)] >= level(root)) continue;
    levels[std::size_t(root)] = level(root);
    open.push_back(root);
  }
  while (!open.empty()) {
    int const at = open.back();
    open.pop_back();
    for (int next : mNodes[std::size_t(at)].next) {
      int const count = levels[std::size_t(at)] + level(next);
      if (count <= levels[std::size_t(next)]) continue;
      if (count > kMaxPatternNesting) return false;
      levels[std::size_t(next)] = count;
      open.push_back(next);
    }
  }
  return true;
}

}  // namespace zkplatform
