// A level-and-upright box filled, or its outline stroked with bevelled joins, in a solid colour,
// composed into a picture's pixels the way the drawing library composes it over pixels it has
// drawn on: the shape's edges in its 24.8 fixed point, each pixel's coverage from them with the
// library's sampling and rounding, and the colour laid over by the library's arithmetic (a
// coverage-weighted mix for an opaque colour, the colour over the pixel for a translucent one).
// A band draws most of a chart's bars this way, far cheaper than through the library, which
// pays for its general machinery on every bar.
#pragma once

#include <cairo.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace zkplatform::detail {

// A colour as the library holds it: premultiplied, 8 bits a channel in the picture's order.
struct SolidPixel {
  std::uint32_t pixel = 0;
  bool opaque = false;
  bool clear = true;  // draws nothing
};
SolidPixel solidPixel(std::array<float, 4> const& rgba);

// Whole pixels, half open.
struct PixelArea {
  std::int32_t left, top, right, bottom;
};

// Pixels [from, from + count) of one row, pixel i covered by coverage[i] / 255, the colour laid
// over each as the library lays it over a span of that coverage.
void putCoverage(std::uint8_t* pixels, std::size_t stride, std::int32_t row, std::int32_t from,
                 std::uint8_t const* coverage, std::int32_t count, SolidPixel const& color);

// The box [left, right) x [top, bottom), in 1/256 pixel, over the pixels of `within` only.
// pixels: the picture's first row, rows of stride bytes, ARGB32.
void fillBox(std::uint8_t* pixels, std::size_t stride, std::int32_t left, std::int32_t top, std::int32_t right,
             std::int32_t bottom, PixelArea const& within, SolidPixel const& color);

// The outline of the box with corners (x[i], y[i]) in path order, in 1/256 pixel, stroked
// `width` wide with bevelled joins under a transform of scales only (xx, yy, neither 0), over
// the pixels of `within` only. Two corners: a box of no width or height, a line there and back
// (the path as the library keeps it). squareCaps: the stroke's caps are square (the library
// then reckons the stroke to reach further past its path). The library draws the outline only
// within the box it reckons the stroke to reach, which under a transform of determinant 1 or -1
// that scales (1.25 by 0.8, say) can be narrower than the outline: this leaves out the pixels
// past it too. False, drawing nothing, where the library's own result could differ from this
// one: `page` (the page and its clip) cuts a slanted edge of the outline, one reaches a whole
// row, or the outline is thinner than the library's units.
bool strokeBevelledBox(std::uint8_t* pixels, std::size_t stride, std::int32_t const* x, std::int32_t const* y,
                       int corners, double width, double xx, double yy, bool squareCaps, PixelArea const& page,
                       PixelArea const& within, SolidPixel const& color);

// Open lines, each level or upright, line i from (x[2i], y[2i]) to (x[2i + 1], y[2i + 1]) in
// 1/256 pixel, stroked `width` wide with butt or square caps and miter joins under a transform
// of scales only (xx, yy), as the library strokes such lines: each the box of half the width
// (in its units) to either side, and as far past both ends for square caps, filled as fillBox
// fills it, over the pixels of `within` only. False, drawing nothing, where the library's
// result could differ: a line of no length or slanted, a half width below its units, more
// than kMostLevelLines lines, or two lines' boxes meeting in a pixel (the library adds up
// their coverage there).
constexpr int kMostLevelLines = 64;
struct LineBox {  // in 1/256 pixel
  std::int32_t left, top, right, bottom;
};
// Half the width each way in 1/256 pixel, x and y, as the library reckons a level or upright
// line's box under scales xx and yy: false where it makes no such boxes of them.
bool levelLineHalfWidths(double width, double xx, double yy, std::int32_t& halfX, std::int32_t& halfY);
// The box of the line from (ax, ay) to (bx, by), in 1/256 pixel, with those half widths: false
// for a line of no length, slanted, or far out.
bool levelLineBox(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by, std::int32_t halfX,
                  std::int32_t halfY, bool squareCaps, LineBox& box);
// The boxes alone, into boxes[0, lines): false where strokeLevelLines would be.
bool levelLineBoxes(std::int32_t const* x, std::int32_t const* y, int lines, double width, double xx, double yy,
                    bool squareCaps, LineBox* boxes);
bool strokeLevelLines(std::uint8_t* pixels, std::size_t stride, std::int32_t const* x, std::int32_t const* y,
                      int lines, double width, double xx, double yy, bool squareCaps, PixelArea const& within,
                      SolidPixel const& color);

// Open lines at a slant, line i from (x[2i], y[2i]) to (x[2i + 1], y[2i + 1]) in 1/256 pixel,
// stroked `width` wide with butt caps under `ctm` (scales only), as the library strokes and
// scan-converts them: each line's outline of four corners, their union's coverage sampled and
// computed by rows as its converter does, for a picture whose drawable pixels are `within` (the
// library's edges cut at its first and last rows). False, drawing nothing, where the library's
// result could differ or this does not follow it: a line level, upright, longer than 64 pixels
// or shorter than one, thinner than a quarter of one, more than kMostSlantedLines lines, an
// outline reaching past the columns of `within` (the library then cuts its slanted edges there)
// or, given `inside` (a clip not of whole pixels, `within` rounded out from it), past that box.
// only: the pixels written, of those the outline covers within `within` (a band's, of the page
// whose clip `within` is: the outline's rows above the band count as on the whole page).
constexpr int kMostSlantedLines = 4;
bool strokeSlantedLines(std::uint8_t* pixels, std::size_t stride, std::int32_t const* x, std::int32_t const* y,
                        int lines, double width, cairo_matrix_t const& ctm, PixelArea const& within,
                        SolidPixel const& color, LineBox const* inside = nullptr, PixelArea const* only = nullptr);

// Makes the calling thread's record of the slanted outlines' coverage that strokeSlantedLines
// keeps (empty; its room is made on first use), where memory is at hand: see prepareDrawingThread.
void makeSlantedScratch();

}  // namespace zkplatform::detail
