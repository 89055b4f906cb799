// What the pages of a PDF inflate to when they are drawn. A content stream of a few megabytes
// can inflate to gigabytes of operators, which the renderer reads whole each time the page
// is drawn; a document whose page holds more than a real page does is not read at all.
#pragma once

#include <cstdint>

#include <zkplatform/imageio.h>

class QPDF;

namespace zkplatform {

// The most one page's content may inflate to: its content streams with the forms, tiling
// patterns, Type 3 glyph procedures and annotation appearances its resources and annotations
// name (each once, however often it is drawn). A page of millions of plotted points takes some
// tens of megabytes.
constexpr std::uint64_t kMaxPageContentBytes = std::uint64_t{128} << 20;

// The largest image (an image XObject, its soft mask or its mask) a page may draw: the renderer
// decodes each one whole, so it is bounded as a bitmap picture is, by kMaxImagePixels in all
// (zkplatform/imageio.h), and either way by the 32,767 pixels of the drawing library's image
// surfaces, one short of kMaxImageDimension (the library lost memory on an image of 32,768); a
// 30,000 x 30,000 image of a few kilobytes took 47 s and 6.9 GB. The
// images of a page together (each once, however often it is drawn) hold at most four of the
// largest, where a page of a 600 dpi scan holds some 34 million pixels and the photographs of a
// brochure's page some hundred million.
constexpr std::int64_t kMaxPageImageSide = kMaxImageDimension - 1;
constexpr std::int64_t kMaxPageImagePixels = std::int64_t(kMaxImagePixels);
constexpr std::int64_t kMaxPageImagesPixels = 4 * kMaxPageImagePixels;

// True when the content of page pageNumber (from 1) does not inflate past kMaxPageContentBytes,
// none of the images it draws is larger than kMaxPageImageSide or kMaxPageImagePixels nor all of
// them together than kMaxPageImagesPixels, and its Type 3 glyphs show no text (see Type3Glyphs).
// Each stream is decoded once (counted, not kept) and no further than the bound; a stream that
// fails to decode counts with what it gave, as the renderer draws what it can of it. Only a page
// that is drawn is read: the other pages of a document cost nothing. False for a page the
// document does not have.
bool pageContentReadable(QPDF& pdf, int pageNumber);

}  // namespace zkplatform
