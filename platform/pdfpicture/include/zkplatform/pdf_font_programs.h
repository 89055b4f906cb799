// The font programs that a PDF embeds, read whole before any of its pages is drawn.
// The renderer hands what it decoded of a font to the drawing library, and a PDF canvas
// embeds that font again: a program that decodes short or with damaged tables would be read
// past its end there. A document with such a program is not read at all.
#pragma once

#include <zkplatform/pdf_bounds.h>

class QPDF;

namespace zkplatform {

// True when every font file stream of the document (FontFile, FontFile2, FontFile3), wherever
// its descriptor lies, decodes without a fault within kMaxFontProgramBytes and loads, and each
// TrueType or OpenType program among them holds together. A program named by many fonts is
// read once. The CFF and Type 1 programs are then replaced in their descriptors by their
// outlines, written anew as plain CFF programs (see cffFromOutlines), one stream for each
// program (shared by the programs of the same bytes), of only the glyphs the pages' text can
// show (see shownCodes); one whose outlines cannot be written so, or past
// `mostRewrittenBytes` with those before it, is taken out, and the page is drawn with a font of
// the system in its place.
bool checkAndRewriteFontPrograms(QPDF& pdf, std::size_t mostRewrittenBytes = kMaxRewrittenDocumentBytes);

}  // namespace zkplatform
