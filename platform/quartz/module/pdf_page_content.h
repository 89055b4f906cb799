// What the pages of a PDF inflate to when they are drawn. A content stream of a few megabytes
// can inflate to gigabytes of operators, which the renderer reads whole each time the page
// is drawn; a document whose page holds more than a real page does is not read at all.
#pragma once

#include <cstdint>

class QPDF;

namespace zkplatform {

// The most one page's content may inflate to: its content streams with the forms, tiling
// patterns, Type 3 glyph procedures and annotation appearances its resources and annotations
// name (each once, however often it is drawn). A page of millions of plotted points takes some
// tens of megabytes.
constexpr std::uint64_t kMaxPageContentBytes = std::uint64_t{128} << 20;

// True when no page's content inflates past kMaxPageContentBytes and no page's Type 3 glyphs
// show text (see Type3Glyphs). Each stream is decoded once (counted, not kept) and no further
// than the bound; a stream that fails to decode counts with what it gave, as the renderer
// draws what it can of it.
bool pageContentsBounded(QPDF& pdf);

}  // namespace zkplatform
