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

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pdf_content_walk.h"

namespace zkplatform {

// A visitor of the page's content walk (see ContentWalk): every stream a Type 3 glyph draws, by
// the names its operators give, directly or through what it draws. A name is looked up in every
// dictionary of resources the page draws with (each stream the walk follows by a name), since
// the renderer looks a name up in those of whatever draws the glyph too.
class Type3Glyphs : public ContentVisitor {
public:
  void content(QPDFObjectHandle stream) override;
  void showsText() override;
  void names(Resource kind, std::string const& name) override;
  void follows(Resource kind, std::string const& name, QPDFObjectHandle stream) override;
  void glyph(QPDFObjectHandle procedure) override;

  // True when no glyph of the fonts seen, nor any form, tiling pattern or soft mask's group they
  // draw, shows text.
  bool showNoText() const;

private:
  using Key = std::pair<Resource, std::string>;
  struct Drawn {
    bool showsText = false;
    bool namesAny = false;  // names too many, or one too long, to follow
    std::set<Key> names;
  };

  std::map<QPDFObjGen, Drawn> mStreams;
  Drawn* mCurrent = nullptr;
  std::multimap<Key, QPDFObjGen> mByName;  // the streams each name may draw
  std::vector<QPDFObjGen> mGlyphs;
};

}  // namespace zkplatform
