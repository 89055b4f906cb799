// One walk of what a PDF's pages draw, for every check that reads their content: the bound on
// what the content inflates to, the bounds of the images it draws, the text of Type 3 glyphs and
// the codes the pages show. Each check is a visitor of the same walk, so a route the renderer
// takes to a stream (a form, a tiling pattern, a soft mask's group, a Type 3 font set by Tf or by
// a graphics state, its glyph procedures, an annotation's appearance, the fonts of a form's
// default resources that a field without an appearance is drawn in, an inline image) is read
// for every check or for none. The walk keeps its own lists rather than the stack, which a long
// chain of forms would exhaust, and reads each stream and each indirect dictionary once however
// many routes reach it, which also ends cycles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <zkplatform/pdf_bounds.h>

namespace zkplatform {

// The kinds of resources an operator of content names.
enum class Resource { XObject, ExtGState, Pattern, Font, Shading };

class ContentVisitor {
public:
  virtual ~ContentVisitor() = default;
  // A stream drawn as content is read next: a page's (its parts read as one), a form's, a tiling
  // pattern's, a soft mask's group, a Type 3 glyph procedure or an annotation's appearance.
  virtual void content(QPDFObjectHandle /*stream*/) {}
  // The stream being read shows text (Tj, TJ, ' or ").
  virtual void showsText() {}
  // An operator of the stream being read paints: fills, strokes or ends a path, paints a
  // shading, draws an XObject or shows text.
  virtual void paints() {}
  // An operator of the stream being read names a resource (Do, gs, scn or SCN, Tf, sh); an empty
  // name is one too long to keep, and stands for any.
  virtual void names(Resource /*kind*/, std::string const& /*name*/) {}
  // An operator of the stream being read, with the name given last since the operator before it
  // (true, false and null, which are no operators, do not end it), or an empty one.
  virtual void operates(std::string_view /*op*/, std::string const& /*name*/) {}
  // The stream being read holds a word the drawing library's PDF writer never writes, which the
  // renderer may read otherwise than the walk: a token the PDF library cannot read (a stray ")"
  // or ">", a byte that is no hexadecimal digit in a hexadecimal string, #00 in a name, a string,
  // a comment or a "<" the stream ends in), a word begun as a number that is none, a byte outside
  // strings, comments and an inline image's data that is neither white space nor printable
  // ASCII, a "#" in a name without two hexadecimal digits after it, a word longer than the
  // walk keeps, an operator longer than the renderer reads one; more operands than the renderer keeps for one operator (it drops those past
  // them), an operator inside an array or a dictionary, a stray "]" or ">>", braces, an array
  // or a dictionary the stream ends in; an inline image whose dictionary does not give the
  // length of its data, or whose data are not followed by white space, EI and white space or
  // the stream's end.
  virtual void badWord() {}
  // A string of the stream being read (escapes read), in pieces; `begins` for its first.
  virtual void shows(unsigned char const* /*bytes*/, std::size_t /*length*/, bool /*begins*/) {}
  // An image drawn: an image XObject, its soft mask or its mask (each once, as the walk meets
  // them in a dictionary of resources), or an inline image (`inlined`: each time it occurs in the
  // stream being read). Sizes as given, not yet checked.
  virtual void image(double /*width*/, double /*height*/, bool /*inlined*/) {}
  // An inline image ends (by EI, by another BI or by the stream's end), after image() told its
  // size: `cairosMask` where it has the one shape the drawing library's PDF writer gives an
  // inline image, a bitmap glyph's mask: /IM true, /W and /H as whole numbers, then /BPC 1 and
  // /D [1 0] or neither, nothing else, and after ID the data of the length those give, white
  // space and EI.
  virtual void inlineImageEnds(bool /*cairosMask*/) {}
  // A stream that a dictionary of resources some stream draws with gives a name of that kind:
  // a form or an image (XObject; an image is not read as content), a tiling pattern (Pattern),
  // or the group of a soft mask that a graphics state sets, or a shading pattern's state
  // (ExtGState or Pattern), or the patches of a mesh that sh or a shading pattern paints
  // (Shading or Pattern; not read as content). Told for each name of each such dictionary, whether or not the
  // stream was read before.
  virtual void follows(Resource /*kind*/, std::string const& /*name*/, QPDFObjectHandle /*stream*/) {}
  // A glyph procedure of a Type 3 font the content can show, whether its resources name the
  // font or a graphics state sets it, once for each dictionary of glyph procedures that holds it
  // (fonts may share one).
  virtual void glyph(QPDFObjectHandle /*procedure*/) {}
  // The walk's map of what draws what. Its nodes are the streams, the Type 3 fonts, their
  // dictionaries of glyph procedures and the dictionaries of resources the walk meets, each
  // numbered once; a direct dictionary of resources is a node of its own each time, as it lies
  // inside its one owner.
  // The stream being read is `node` (-1 for one that is no object of its own).
  virtual void readsNode(int /*node*/) {}
  // `from` draws with or names `to`; `from` is -1 for the page itself.
  virtual void drawsWith(int /*from*/, int /*to*/) {}
  // A node that the page's resources or annotations reach directly.
  virtual void drawnByPage(int /*node*/) {}
  // A node that is a tiling pattern.
  virtual void tilingPattern(int /*node*/) {}
};

// The sizes (width, height) of an image XObject, its soft mask and its mask, those that give
// both as numbers (the renderer draws no other), each as large as its dictionary or its data
// say, and once more for each four components of its data past the first four.
std::vector<std::pair<double, double>> imagePartSizes(QPDFObjectHandle image);

// The content of a stream, a byte at a time as it is decoded (it is never kept), told to the
// visitors: its strings, the resources its operators name, the text it shows and its inline
// images; past comments and the data of inline images.
class ContentScanner;

class ContentWalk {
public:
  // The walk reads no more than `mostBytes` of content in all, and stops once it has read more
  // than `mostPaints` painting operations in all (each stream read once).
  explicit ContentWalk(std::vector<ContentVisitor*> visitors, std::uint64_t mostBytes = kMaxPageContentBytes,
                       std::uint64_t mostPaints = UINT64_MAX);
  ~ContentWalk();
  ContentWalk(ContentWalk const&) = delete;
  ContentWalk& operator=(ContentWalk const&) = delete;

  // Reads a page's content and all it draws that no page walked before drew; false once the
  // content read passes the walk's bounds, past which nothing more is read. A part of the page's
  // content counts as often as the page draws it.
  bool page(QPDFObjectHandle page);

  // Reads one content stream given as bytes, as a page's own (nothing it names is resolved).
  void bytes(unsigned char const* data, std::size_t size);

private:
  void queueContent(QPDFObjectHandle stream);
  void queueResources(QPDFObjectHandle resources, int from);
  bool firstTime(QPDFObjectHandle object);
  void read(QPDFObjectHandle stream, bool continues);
  void expand(QPDFObjectHandle resources, int drawing);
  void follow(Resource kind, std::string const& name, QPDFObjectHandle stream);
  void graphicsState(Resource kind, std::string const& name, QPDFObjectHandle state);
  void font(QPDFObjectHandle font);
  void image(QPDFObjectHandle image);
  void appearances(QPDFObjectHandle ap);
  bool within() const;
  int node(QPDFObjectHandle object);
  void drawsWith(int from, int to);

  std::vector<ContentVisitor*> mVisitors;
  ContentScanner* mScanner;
  std::map<QPDFObjGen, int> mNodeOf;
  int mNodes = 0;
  std::set<QPDFObjGen> mSeen;
  std::map<QPDFObjGen, std::uint64_t> mPartSizes;
  std::vector<QPDFObjectHandle> mStreams;    // to read
  std::vector<std::pair<QPDFObjectHandle, int>> mResources;  // to look through, with their nodes
  int mExpanding = -1;  // the node of the resources looked through
  std::uint64_t mMostBytes;
  std::uint64_t mTotal = 0;
};

}  // namespace zkplatform
