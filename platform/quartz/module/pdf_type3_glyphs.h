// The glyphs of Type 3 fonts, read before a page that shows them is drawn. The renderer draws a
// Type 3 glyph through the drawing library's user fonts, which keep each glyph's drawing, with
// a hold on every font that drawing shows text in, until the glyph leaves the library's glyph
// cache. The library lets go of a glyph's drawing while it holds the lock of that cache, and a
// font let go there may end and take the same lock again: the process then waits on itself for
// ever (as soon as the library keeps more unused fonts than it has room for, after some
// hundreds of fonts and sizes: a chain of 40 Type 3 fonts, or two of them placed 80 times). A
// glyph that shows text in its own font draws itself until the stack runs out. A page whose Type
// 3 glyphs show text, in any font, is therefore not drawn at all; real fonts draw their glyphs
// with paths and images.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace zkplatform {

class Type3Glyphs {
public:
  // A Type 3 font the page shows, named in `context`: the resources its glyphs draw with when it
  // has none of its own.
  void add(QPDFObjectHandle font, QPDFObjectHandle context);

  // True when no glyph of the fonts added, nor any form, tiling pattern or soft mask they draw,
  // shows text. Each stream is read once, however many fonts reach it; one that cannot be read
  // counts as showing text, since the renderer may draw part of it.
  bool showNoText();

private:
  static bool showsText(QPDFObjectHandle stream);
  // Queues the streams the resources name that are drawn as content (forms, tiling patterns and
  // the groups of soft masks), each with the resources it draws with: its own, or `resources`.
  void drawnBy(QPDFObjectHandle resources);

  std::vector<std::pair<QPDFObjectHandle, QPDFObjectHandle>> mFonts;
  std::vector<QPDFObjectHandle> mStreams;    // to read
  std::vector<QPDFObjectHandle> mResources;  // to look through
  std::set<QPDFObjGen> mQueued;
  std::set<QPDFObjGen> mExpanded;
};

}  // namespace zkplatform
