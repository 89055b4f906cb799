#include "pdf_pattern_nesting.h"

#include <cstddef>

namespace zkplatform {

PatternNesting::Node& PatternNesting::at(int node) {
  if (std::size_t(node) >= mNodes.size()) mNodes.resize(std::size_t(node) + 1);
  return mNodes[std::size_t(node)];
}

void PatternNesting::readsNode(int node) {
  mReading = node;
  if (node >= 0) at(node);
}

void PatternNesting::names(Resource kind, std::string const& /*name*/) {
  if (kind == Resource::Pattern && mReading >= 0) at(mReading).paintsWithPattern = true;
}

void PatternNesting::drawsWith(int from, int to) {
  if (from < 0 || to < 0) return;
  at(to);
  at(from).next.push_back(to);
}

void PatternNesting::drawnByPage(int node) {
  at(node);
  mRoots.push_back(node);
}

void PatternNesting::tilingPattern(int node) { at(node).tiling = true; }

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
