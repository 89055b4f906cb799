// What the library's stroke of lines joined round and capped butt covers, as closed figures to
// be filled winding: each segment's quadrilateral between its two faces, and at each join the fan
// of the pen's vertices between the faces on the side the line turns away from, as its stroker
// builds them (the pen a polygon of the vertices its tolerance needs, the faces half the width
// across each segment, on its 24.8 grid). Every figure is wound the same way, so that filled
// with other figures so wound (the corner of a mitre a dash's stroke leaves out, see
// dashedCurves) in one fill they cover their union once, as the library's one stroke of a mitred
// path does: a stroke and a fill laid one after the other, even as one mask, take a pixel that
// both cover in part twice, up to a quarter of its colour beyond the union's along a side they
// share.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <vector>

#include "dense_strokes.h"
#include "outline_stripes.h"

namespace zkplatform::detail {

// What a pixel of the filled outline can differ from the library's stroke by, in a colour
// channel's levels: the library takes a row of pixels that an edge begins or ends in at fifteen
// sub-rows, and others by their exact areas, and the outline's figures begin and end in other
// rows than its stroke's one outline does.
constexpr int kMostOutlineLevels = 16;

class RoundOutline {
public:
  // Under `style`'s width and transform (a round pen) and the library's `tolerance`.
  RoundOutline(OutlineStyle const& style, double tolerance);

  // The outline of the figure of lines through `count` points (device units), closed or not,
  // added to cr's path, which is in device units.
  void add(cairo_t* cr, DevicePoint const* points, std::size_t count, bool closed) const;
  // Each figure of `lines` (lines only, device units) so.
  void addPath(cairo_t* cr, cairo_path_t const* lines) const;

  // The pen's vertices about its centre, in device units on the library's grid.
  std::vector<DevicePoint> const& pen() const { return mPen; }

private:
  struct Segment {
    DevicePoint from, to, way, face;  // face: half the width across, to the way's left
  };
  Segment segment(DevicePoint const& from, DevicePoint const& to) const;
  void join(cairo_t* cr, Segment const& in, Segment const& out) const;

  double mHalfWidth;
  cairo_matrix_t mMatrix, mInverse;
  std::vector<DevicePoint> mPen;
  double mFirstAngle;  // the first vertex's about the centre
};

}  // namespace zkplatform::detail
