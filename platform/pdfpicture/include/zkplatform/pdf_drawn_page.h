// Whether a page that the picture worker drew, in cairo's own PDF, is one that the host may read
// and record. The worker asks it of its own answer before handing it over, and the PDF reading
// module asks it again of the answer it is handed: one test on both sides, so that a page the
// worker answered as drawn is never refused by the host after the worker spent its time on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include <qpdf/QPDFObjectHandle.hh>

namespace zkplatform {

// Called with the dictionary of each image XObject of the page, once for each.
using DrawnImageSeen = std::function<void(QPDFObjectHandle dictionary)>;

// True when the drawn page (the `size` bytes at `data`) is laid out as cairo writes a page (see
// drawnInTheWritersShape), within the bounds the worker's checks hold a picture's page to (see
// pageContentReadable: its content, its images, here counted for every drawing as the renderer
// decodes them, each as at least kLeastPixelsADrawing, and none inline but cairo's masks of
// bitmap glyphs in Type 3 glyph procedures, counted for every glyph shown, its Type 3 glyphs, and
// no word cairo never writes in any content read), holds no more objects than cairo writes for
// a real page, and holds only Type 3 fonts whose glyphs draw paths and images (see
// glyphDrawsOnlyPaths).
// Cairo writes no other page, but the host trusts nothing of an answer it has not checked: a
// worker that answered otherwise (one that a picture took over) must not bring down the host
// through the renderer. False, never an exception, for bytes that do not read.
bool drawnPageSound(std::uint8_t const* data, std::size_t size, DrawnImageSeen const& eachImage = {});

}  // namespace zkplatform
