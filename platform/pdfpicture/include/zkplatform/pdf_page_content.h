// What the pages of a PDF inflate to when they are drawn. A content stream of a few megabytes
// can inflate to gigabytes of operators, which the renderer reads whole each time the page
// is drawn; a document whose page holds more than a real page does is not read at all.
#pragma once

#include <zkplatform/pdf_bounds.h>

class QPDF;

namespace zkplatform {

// How the images of a page count against kMaxPageImagesPixels: each image once, however often
// the page draws it (a picture's page, which the worker draws within its own limits, and which
// may draw a logo a thousand times), or once for every drawing (see DrawnImages: the page the
// worker drew, as the host draws it, where cairo wrote each drawing as an image of its own, and
// writes no inline image but a bitmap glyph's mask in a Type 3 glyph procedure: there each
// drawing counts as at least kLeastPixelsADrawing, such a mask once for each glyph shown, and
// every other inline image is refused (see ContentVisitor::inlineImageEnds), and its painting
// operations are counted for every drawing too,
// within kMaxDrawnOperations; and a word that cairo never writes, anywhere in the content read,
// refuses the page: see ContentVisitor::badWord).
enum class ImagesCounted { Once, EachDrawing };

// True when the content of page pageNumber (from 1) and all it draws (see ContentWalk) does not
// inflate past kMaxPageContentBytes, none of the images it draws (image XObjects with their
// masks, inline images, in forms, patterns, glyphs and soft masks' groups alike) is larger than
// kMaxPageImageSide or kMaxPageImagePixels nor all of them together, counted as `counted` says,
// than kMaxPageImagesPixels, and its Type 3 glyphs show no text (see Type3Glyphs). Each stream
// is decoded once (read, not kept) and no further than the bound. Only a page that is drawn is
// read: the other pages of a document cost nothing. False for a page the document does not have.
bool pageContentReadable(QPDF& pdf, int pageNumber, ImagesCounted counted = ImagesCounted::Once);

}  // namespace zkplatform
