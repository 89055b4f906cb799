// How deep a page's tiling patterns draw one another. The renderer draws a tiling pattern's cell
// by a drawing of its own, one level deeper on the host's stack, and bounds no such chain (as it
// bounds forms drawn in forms): a chain of a thousand patterns, a few hundred kilobytes, ran the
// host out of stack.
//
// What a stream can draw is what the resources it draws with name: its own, and for a stream of
// none (a form may have none) those of what draws it, which are followed already. So the chains
// are read off the streams the walk reads and the resources they name, where a tiling pattern is
// a level of the chain where something it can reach names a pattern to paint with (scn, SCN):
// patterns that share one dictionary of resources name one another, but draw one another only
// where one of them, or a form one of them draws, paints with a pattern.
#pragma once

#include <string>
#include <vector>

#include <zkplatform/pdf_bounds.h>
#include "pdf_content_walk.h"

namespace zkplatform {

// A visitor of the walk (see ContentWalk), on the walk's map of what draws what.
class PatternNesting : public ContentVisitor {
public:
  void readsNode(int node) override;
  void names(Resource kind, std::string const& name) override;
  void drawsWith(int from, int to) override;
  void drawnByPage(int node) override;
  void tilingPattern(int node) override;

  // Whether no chain of tiling patterns is deeper than kMaxPatternNesting, nor one of them
  // draws itself again.
  bool bounded() const;

private:
  struct Node {
    bool tiling = false;
    bool paintsWithPattern = false;
    std::vector<int> next;
  };
  Node& at(int node);

  std::vector<Node> mNodes;  // as far as the last node told
  std::vector<int> mRoots;
  int mReading = -1;
};

}  // namespace zkplatform
