// A long fill that every upright line meets at most twice (an area chart's area, a stacked
// area's band: its points run one way along the top and back along the bottom) drawn by its
// exact area in each pixel. The library's scan converter walks every edge met on each of its
// sub-rows, which for a noisy series is every edge on every row: minutes for a million points.
// Such a figure winds at most once about any point, so both fill rules fill the same, and the
// share of a pixel it covers is the integral of its winding there: each edge adds its signed
// area to the cells of the rows it crosses and a sum along each row gives the cover, in time
// linear in the rows the edges cross. So does a closed figure star-shaped about a point it goes
// round once (a radar chart's area: each value at its own angle about the centre, in turn).
//
// Where the figure winds one way and the other inside one pixel (where a series crosses its
// base) the two cancel there; the library samples each pixel's rows; either moves a pixel by a
// few levels along the edge only (see kMostAreaLevels).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <cairo.h>

#include "box_raster.h"

namespace zkplatform::detail {

// What a pixel of such a fill can differ from the library's drawing by, in a colour channel's
// levels.
constexpr int kMostAreaLevels = 12;

class AreaFill {
 public:
  AreaFill();
  ~AreaFill();
  AreaFill(AreaFill const&) = delete;
  AreaFill& operator=(AreaFill const&) = delete;

  // Over a page of width x height pixels, under the clip as one box in 1/256 pixel. False where
  // the path (in device units) is not one such figure of lines, long, within reach of the page.
  // Throws where memory runs out.
  bool lay(cairo_path_t const* path, std::size_t width, std::size_t height, LineBox const& clip);
  // Lays the colour over the page's pixels (ARGB32, rows of width * 4 bytes) as the library
  // lays it, by the cover of each pixel, on the page's threads. Throws where memory runs out.
  void draw(std::uint8_t* pixels, std::array<float, 4> const& rgba) const;

 private:
  struct Laid;
  std::unique_ptr<Laid> mLaid;
};

}  // namespace zkplatform::detail
