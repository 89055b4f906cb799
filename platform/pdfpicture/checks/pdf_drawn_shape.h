// Whether a drawn page is laid out as the drawing library's PDF writer lays out what it writes.
// The host reads the worker's answer with the renderer in its own process; the checks of a
// page's content bound what the renderer does with content and images, but the renderer also
// follows the page tree (once a level, on the stack), decodes fonts, colour profiles, functions
// and shadings whole, and runs decoders (JBIG2, CCITT) whose data name sizes of their own. The
// library writes none of those shapes, so an answer in any of them is refused before the
// renderer sees it, and every stream the renderer decodes is decoded here first within a bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <qpdf/QPDFObjectHandle.hh>

class QPDF;

namespace zkplatform {

// A visitor of the one pass over a drawn page's objects (every object of its own, the trailer,
// and every direct dictionary within them, a stream's own among them), in which the shape test
// and the page's other tests of its objects look at each object once. A visitor answers false to
// refuse the page, which ends the pass.
class DrawnObjectVisitor {
public:
  virtual ~DrawnObjectVisitor() = default;
  // An object of its own that is a stream, told before its dictionary.
  virtual bool stream(QPDFObjectHandle /*stream*/) { return true; }
  virtual bool dictionary(QPDFObjectHandle /*dictionary*/) { return true; }
};

// True when `pdf` holds one page, directly beneath the root of its page tree; every stream is
// unfiltered or deflated once, without parameters; images of 1 or 8 bits; no colour space but
// the device's grey and RGB and patterns, no function but exponential and stitching ones, no
// shading but axial, radial and tensor-patch meshes; no annotations, fields or actions; each font of a kind the
// library writes, its program within kMaxFontProgramBytes (a TrueType program sound as
// sfntTablesSound holds it, a CFF program begun as one); and every stream that is not an image
// inflates within kMaxPageContentBytes (a mesh's patches within kMaxDrawnMeshBytes), all of them
// together within kMaxDrawnStreamsBytes. `others` visit the pass over the objects beside the
// shape's test, once the page tree is found in the writer's shape.
bool drawnInTheWritersShape(QPDF& pdf, std::vector<DrawnObjectVisitor*> const& others = {});

// True when the `size` bytes at `data` end as cairo ends a PDF: the last startxref names a
// cross-reference table of its own (no stream of cross-reference data, which the PDF library
// decodes whole when it opens the file, nor the object streams only such data can name), whose
// trailer names no earlier table, no table in a stream and no encryption. Asked of the bytes
// before any PDF library reads them.
bool crossReferenceAsCairoWrites(std::uint8_t const* data, std::size_t size);

// Whether the decoded glyph procedure `glyph` of a Type 3 font with resources `resources` draws
// only what cairo writes there (paths, and images of its own resources or inline), read as the
// renderer reads it (see ContentWalk): a glyph that shows text, draws a form or a pattern, or
// sets a state with a font or a soft mask can reach its own font again, which the renderer
// follows until the host's stack runs out; and one of a word cairo never writes may be read by
// the renderer otherwise than here.
bool glyphDrawsOnlyPaths(std::vector<std::uint8_t> const& glyph, QPDFObjectHandle resources);

}  // namespace zkplatform
