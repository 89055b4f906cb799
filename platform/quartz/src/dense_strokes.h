// A stroke of many points packed across a sliver of the page (a line chart of a noisy signal:
// a thousand points a column, each segment spanning half the plot) costs the library the rows
// every segment crosses times the edges met on each: minutes for a million points. What such a
// run of points paints is, within the sliver's width, the stroke of a path from its first point
// to its two furthest points along the run and on to its last, so the run is drawn as that.
//
// A run is a stretch of points that stay within kSliverPixels of a line through its first point,
// whose segments (and the two beside the run) lie within a small angle of that line. Every join
// among such segments is then nearly straight or, turned back, bevelled by the mitre limit, so
// neither the dropped joins nor the new ones reach beyond half the width; the furthest points are
// the run's own, and the new path keeps the sense of the segments at the run's ends, so their
// joins and caps stay. The pixels so drawn differ from the whole path's only along the outline's
// edge, by the sliver's width at most (see kMostThinnedLevels).
//
// A step line's run turns square at every point, so its corners reach half the width beyond the
// point: its run is a stretch of points within the sliver across an axis, each segment along the
// axis or across it, and it keeps the points within that reach of its two ends as they are, the
// rest drawn as lines along the axis and across it where their corners lie inside the stroke.
//
// Only for pictures of pixels: vector outputs keep the whole path.
#pragma once

#include <cairo.h>

#include <vector>

#include "outline_stripes.h"

namespace zkplatform::detail {

// Fewer path elements than this are drawn as they are: thinning looks at every point.
constexpr int kFewestThinnedElements = 1024;
// How far across a run's points may lie from one another, in device pixels.
constexpr double kSliverPixels = 1.0 / 8;
// What a pixel of a thinned stroke can differ from the library's drawing of the whole stroke by,
// in a colour channel's levels: about the share of a pixel along the edge that the sliver's
// width can move (an eighth: 32 levels), and the library's sampling of the rows.
constexpr int kMostThinnedLevels = 40;

// A stroke's path (lines only, in device units) with its dense runs thinned, in `thinned`, under
// `style` (a stroke's; its transform may only scale and turn, alike in every direction). False,
// `thinned` empty, where it thins nothing worth the copy. Throws where memory runs out.
bool thinnedStroke(cairo_path_t const* path, OutlineStyle const& style, std::vector<cairo_path_data_t>& thinned);

// A stroke's path of curves (a smooth line's, in device units as the library holds it) with the
// deep parts of its dense runs dropped, in `thinned`, to be stroked under `style` (a stroke's; its
// transform may only scale and turn, alike in every direction) and the library's `tolerance`. A
// run is a stretch of elements whose control points lie within kSliverPixels across the line of
// its first one's chord, met at joins that a mitre does not sharpen. Its deep part lies
// between the turns of its few curves furthest out each way (beyond them by the width and a
// pixel): the pieces of its curves whose outline lies wholly inside it are dropped, and it is
// drawn as one line through the sliver's middle. What reaches beyond it is kept as the library's
// own halves of the curves, which it halves again into the pieces it would have drawn, so the
// outline of their turns is the library's; an element whose halves the library would outline
// otherwise where they meet (turning there, or their ends turned by its grid) stays whole, as do
// a figure's first and last elements. False,
// `thinned` empty, where the path holds no curve or most of its elements lie in no deep part.
// The pixels differ from the whole path's within kMostThinnedLevels. Throws where memory runs
// out.
bool thinnedCurves(cairo_path_t const* path, OutlineStyle const& style, double tolerance,
                   std::vector<cairo_path_data_t>& thinned);

// How far from the origin the library's 24.8 units reach, in pixels.
constexpr double kFarthestFixed = 8388608.0;

// A point in device units.
struct DevicePoint {
  double x, y;
  bool operator==(DevicePoint const& o) const { return x == o.x && y == o.y; }
};

// The ends of the pieces the library flattens a curve from `a` by `b` and `c` to `d` (points on
// its 24.8 grid) into under `tolerance`: halved in those units until the control points lie
// within the tolerance of their chord. Each piece's end but where it is the one before, `d`
// last, appended to `ends`: the points its dashed stroke walks as lines.
void libraryPieces(DevicePoint const& a, DevicePoint const& b, DevicePoint const& c, DevicePoint const& d,
                   double tolerance, std::vector<DevicePoint>& ends);

// Whether the pen's join of a stroke coming by u and going on by v draws what a round one draws,
// within a 64th of a pixel, at `halfWidth`.
bool joinsAsRound(DevicePoint const& u, DevicePoint const& v, double halfWidth);

// A path (in device units as the library holds it) with its curves flattened as the library
// flattens them to `tolerance` when it fills them: halved in its 24.8 units until their control
// points lie within the tolerance of their chords, each piece a line. Filled, it covers what the
// library's fill of the path covers. False, `flat` empty, where the path holds no curve or a
// point lies beyond the library's units. Throws where memory runs out.
bool flattenedCurves(cairo_path_t const* path, double tolerance, std::vector<cairo_path_data_t>& flat);

// The pen is round in device units: the transform scales alike in every direction.
bool roundPen(cairo_matrix_t const& m);
// A stroke's width in device units under a round pen.
double deviceWidth(OutlineStyle const& style);

// A dash pattern as the library holds it, in user units.
struct DashPattern {
  std::vector<double> lengths;
  double offset = 0.0;
};

// A dashed stroke's path (lines only, in device units) made the path of its dashes, to be stroked
// undashed under `style`, in `dashes`. The dashes fall where the library's dashing of the whole
// path puts them (it walks the pattern along the path's length, however the segments go); where
// the path runs back and forth across a sliver (or steps up and down one, its corners not
// mitred), the dashes lying deep inside what the others there cover are drawn as one line
// through the sliver's middle, so that what is left is about as much as the sliver's ends need
// (see kMostThinnedLevels). False, `dashes` empty, where that leaves too much to be worth it.
// Throws where memory runs out.
bool dashedStroke(cairo_path_t const* path, OutlineStyle const& style, DashPattern const& dash,
                  std::vector<cairo_path_data_t>& dashes);

// A dashed stroke's path of curves (a smooth line's, in device units as the library holds it)
// made the path of its dashes, as dashedStroke makes a path of lines, to be stroked undashed
// under `style` with round joins. The library dashes a curve as the pieces it flattens it into
// under its `tolerance` (libraryPieces), each dashed as a line, faced along it and joined round;
// where a dash goes over a curve's end, it faces the stroke there along the curve's tangent too,
// joined round to the pieces and by the style's join to the next element. So the curves are
// flattened so, figure by figure in parts of a bounded length, their pieces dashed, and a dash
// going over a curve's end takes a short step along the tangent there (so that its caps and
// joins are the library's); where the path runs back and forth across a sliver, the dashes deep
// inside are one line. Where a dash goes over a bevel or a mitre that differs from a round join
// by more than a sixteenth of a pixel's area (where a control point lies on its curve's end, the
// library's units turn the tangent) under butt caps, the dash is broken there and the corner is
// drawn besides, in `corners` (device units: a bevel's triangle, a mitre's four sides, to be
// filled winding with the dashes' outline as one shape, see RoundOutline). False, both empty,
// where the path holds no curve, where a dash goes over such a join under round or square caps,
// or where that leaves too much to be worth it. Throws where memory runs out.
bool dashedCurves(cairo_path_t const* path, OutlineStyle const& style, double tolerance, DashPattern const& dash,
                  std::vector<cairo_path_data_t>& dashes, std::vector<cairo_path_data_t>& corners);

// A dashed stroke of level and upright lines only, mitred, capped square or not at all, which
// the library dashes in boxes of its own (dashedStroke leaves it), as the path of the library's
// boxes, to be filled winding, in `boxes`; where it steps up and down a sliver, the boxes deep
// inside what the others there cover are one box. False, `boxes` empty, where the stroke is not
// such a one or that leaves too much to be worth it. Throws where memory runs out.
bool dashedBoxes(cairo_path_t const* path, OutlineStyle const& style, DashPattern const& dash,
                 std::vector<cairo_path_data_t>& boxes);

}  // namespace zkplatform::detail
