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

#include <map>
#include <string>
#include <vector>

#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <zkplatform/pdf_bounds.h>
#include "pdf_content_walk.h"

namespace zkplatform {

class PatternNesting : public ContentVisitor {
public:
  void content(QPDFObjectHandle stream) override;
  void names(Resource kind, std::string const& name) override;

  // The node of a stream, a font or an indirect dictionary of resources; a direct dictionary of
  // resources is a node of its own each time, as it lies inside its one owner.
  int node(QPDFObjectHandle object);
  int newNode();
  // `from` draws with or names `to`.
  void link(int from, int to);
  // A stream that the page's resources or annotations reach directly.
  void root(int node) { mRoots.push_back(node); }
  void tiling(int node) { mNodes[std::size_t(node)].tiling = true; }

  // Whether no chain of tiling patterns is deeper than kMaxPatternNesting, nor one of them
  // draws itself again.
  bool bounded() const;

private:
  struct Node {
    bool tiling = false;
    bool paintsWithPattern = false;
    std::vector<int> next;
  };
  std::vector<Node> mNodes;
  std::map<QPDFObjGen, int> mNodeOf;
  std::vector<int> mRoots;
  int mReading = -1;
};

}  // namespace zkplatform
