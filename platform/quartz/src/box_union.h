// The boxes of one stroke of very many level or upright lines that all reach alike across one
// way (each the same left and right, or each the same top and bottom: an axis's tick marks, a
// million of them on a few hundred pixels), filled as the library fills the boxes it strokes such
// lines as. The library joins the boxes of one stroke into boxes that do not overlap before it
// covers the pixels, and then covers each pixel by the sum of their areas in it: the union's area.
// Ticks closer than their width thus cover a pixel once, not once a tick, and the union is found
// here by marking each box's ends on the one axis in 1/256 pixel, without sorting the boxes, so the
// work grows with the boxes and the union's pixels instead of with the boxes times the rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "box_raster.h"

namespace zkplatform::detail {

class BoxUnion {
 public:
  // Over the pixels of `within` only.
  explicit BoxUnion(PixelArea const& within);

  // A box in 1/256 pixel; false once the boxes added no longer all reach alike across one way
  // (the union is then none of this class's to fill). Throws where memory runs out.
  bool add(LineBox const& box);
  // The union filled in the colour, as the library fills it. pixels: the picture's first row,
  // rows of stride bytes, ARGB32. Throws where memory runs out.
  void fill(std::uint8_t* pixels, std::size_t stride, SolidPixel const& color) const;

 private:
  // The boxes' ends along one axis: where the union begins (+1) and ends (-1), in 1/256 pixel
  // from the first pixel of `within` on that axis, to be counted up into the union's pieces.
  struct Ends {
    std::int32_t first = 0, count = 0;  // pixels
    std::vector<std::int32_t> marks;
    bool alike = true;  // every box so far reaches alike across this axis
    void mark(std::int32_t from, std::int32_t to);
    // Each pixel's share of the union along this axis, 0 to 256.
    std::vector<std::int32_t> shares() const;
  };
  void fillAlong(std::uint8_t* pixels, std::size_t stride, SolidPixel const& color, bool rows) const;

  PixelArea mWithin;
  LineBox mFirst{};
  bool mAny = false;
  Ends mRows, mColumns;  // the union along y (level lines' boxes alike left and right), along x
};

}  // namespace zkplatform::detail
