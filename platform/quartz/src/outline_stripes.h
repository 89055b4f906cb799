// A long outline (a line chart's line, an area chart's polygon) drawn in stripes of the page on
// the page's threads. The library's scan converter walks every edge met on each sub-row, and an
// outline of thousands of segments meets thousands on every row: its list outgrows the caches
// and the whole outline is one thread's work.
//
// A stroke is drawn in stripes of columns (or rows) a few pixels across, each on a picture of
// its own: the stripe's pixels of the page with a margin on each side, where the library's own
// handling of a picture's edge (it turns the edges beyond it into edges along it) stays out of
// the pixels copied back. A stripe is given the runs of the segments whose outline can reach it
// (half the width, the mitre tips at their joins, the caps), each run joined as in the whole
// path and cut only where a segment beyond reach ends it (whatever a cut's cap or join draws
// lies beyond reach too). The library then samples a row here and there otherwise than on the
// whole page, which moves a pixel by a level or two, never more than kMostStripeLevels. Only a
// stroke whose segments run mostly one way is drawn so: one that crosses itself all over (a
// scribble) would meet most of its segments in every stripe, and costs more so.
//
// A fill's winding is not local: it is drawn whole in a few bands of the page's rows, each a
// picture of the page's width, whose rows the library draws as on the page.
#pragma once

#include <cairo.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "box_raster.h"

namespace zkplatform::detail {

// The stripes' width and margin, in pixels.
constexpr std::int32_t kStripePixels = 8;
constexpr std::int32_t kStripeMargin = 2;
// What a pixel drawn in stripes can differ from the library's drawing of the whole outline by, in
// a colour channel's levels.
constexpr int kMostStripeLevels = 3;
constexpr std::size_t kMostSegmentsAtOnce = 50000;

struct OutlineStyle {
  bool stroke = false;
  cairo_fill_rule_t rule = CAIRO_FILL_RULE_WINDING;  // a fill's
  // A stroke's settings and transform (its path is in device units, as the library holds it).
  double width = 1.0;
  cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
  cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
  double miter = 10.0;
  cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};
};

// A path laid in stripes: lines only, in device units, long, and running mostly one way (each
// segment reaches at most 1.5 stripes on average); else it is the library's to draw at once.
class StripedOutline {
 public:
  StripedOutline();
  ~StripedOutline();
  StripedOutline(StripedOutline const&) = delete;
  StripedOutline& operator=(StripedOutline const&) = delete;

  // Over a page of width x height pixels, under the clip as one box in 1/256 pixel. False where
  // the path is not to be drawn in stripes. A stroke of `mostAtOnce` segments or more whose
  // segments run every way is drawn in stripes of rows one after the other on the calling
  // thread: the library holds the outline of every segment it is given at once (62 MB for a
  // scribble of 100,000), a stripe gets only those that reach it, and the whole takes about as
  // long as the one call. A stroke's `corners` (small closed figures of lines in device units,
  // the corners of joins its path's stroke leaves out) are filled winding as one shape with it:
  // a stripe they reach fills its stroke's outline (see RoundOutline) and the corners at once,
  // so that each pixel is covered once, as by the library's one stroke of the joins they stand
  // for. Only a stroke joined round and capped butt takes corners. Throws where memory runs out.
  bool lay(cairo_path_t const* path, OutlineStyle const& style, std::size_t width, std::size_t height,
           LineBox const& clip, std::size_t mostAtOnce = kMostSegmentsAtOnce, cairo_path_t const* corners = nullptr);
  // Draws the laid path in stripes over the page's pixels (ARGB32, rows of width * 4 bytes,
  // drawn on by the library already: it composes otherwise on a picture it has only cleared) in
  // a colour laid over as the library lays it. Throws where memory runs out, some stripes drawn.
  void draw(std::uint8_t* pixels, std::array<float, 4> const& rgba) const;

 private:
  struct Laid;
  std::unique_ptr<Laid> mLaid;
};

}  // namespace zkplatform::detail
