// What the pages of a PDF inflate to when they are drawn. A content stream of a few megabytes
// can inflate to gigabytes of operators, which the renderer reads whole each time the page
// is drawn; a document whose page holds more than a real page does is not read at all.
#pragma once

#include "pdf_bounds.h"

class QPDF;

namespace zkplatform {

// True when no page's content inflates past kMaxPageContentBytes. Each stream is decoded once
// (counted, not kept) and no further than the bound; a stream that fails to decode counts
// with what it gave, as the renderer draws what it can of it.
bool pageContentsBounded(QPDF& pdf);

}  // namespace zkplatform
