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

}  // namespace zkplatform::detail
