#include "outline_stripes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "round_outline.h"
#include "workers.h"

namespace zkplatform::detail {
namespace {

// Below this many segments an outline is the library's in one call: each stripe costs a
// picture, a context and a copy of its pixels there and back, which a short outline's own
// drawing does not pay for.
constexpr std::size_t kFewestSegments = 512;
// The stripes each segment meets on average, at most.
constexpr double kMostStripesPerSegment = 1.5;
// Points this far out are left to the library, which holds them in 24.8 fixed point.
constexpr double kFarPixels = 8e6;
constexpr unsigned kMostHelpers = 15;
constexpr std::size_t kPointsLookedAt = 16;
// A fill's bands of rows, each given the whole figure: at least as many as the processors and
// this many, each at least this many rows, so that the figure's own work stays small beside the
// rows'.
constexpr std::int32_t kFewestFillBands = 4;
constexpr std::int32_t kFewestFillRows = 32;

struct Point {
  double x, y;
};

// A figure's points [first, first + count); its segments run from each point to the next, and
// from the last back to the first where it is closed (a fill's always are).
struct Figure {
  std::size_t first, count;
  bool closed;
};

// Consecutive segments of one figure, from..from + segments - 1, counted round a closed figure.
struct Run {
  std::size_t figure, from, segments;
};

class Outline {
 public:
  // False for a path the stripes leave to the library: a curve, a point far out.
  bool read(cairo_path_t const* path, bool fill) {
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
      cairo_path_data_type_t const verb = path->data[i].header.type;
      if (verb == CAIRO_PATH_CURVE_TO) return false;
      if (verb == CAIRO_PATH_CLOSE_PATH) {
        if (!figures.empty()) figures.back().closed = true;
        continue;
      }
      Point const p{path->data[i + 1].point.x, path->data[i + 1].point.y};
      if (!(std::fabs(p.x) < kFarPixels) || !(std::fabs(p.y) < kFarPixels)) return false;
      if (verb == CAIRO_PATH_MOVE_TO || figures.empty() || figures.back().closed)
        figures.push_back({points.size(), 0, false});
      points.push_back(p);
      ++figures.back().count;
    }
    for (Figure& f : figures) {
      f.closed = f.closed || fill;
      segmentCount += segments(f);
    }
    return true;
  }
  static std::size_t segments(Figure const& f) { return f.count < 2 ? 0 : f.closed ? f.count : f.count - 1; }
  Point const& at(Figure const& f, std::size_t i) const { return points[f.first + i % f.count]; }

  std::vector<Point> points;
  std::vector<Figure> figures;
  std::size_t segmentCount = 0;
};

// The largest factor the transform's linear part stretches a length by.
double stretch(cairo_matrix_t const& m) {
  double const a = m.xx * m.xx + m.yx * m.yx, b = m.xy * m.xy + m.yy * m.yy, c = m.xx * m.xy + m.yx * m.yy;
  return std::sqrt((a + b) / 2 + std::sqrt((a - b) * (a - b) / 4 + c * c));
}

// How far each segment's stroke reaches from it, in device pixels: half the width past its
// sides, the caps past its ends, and at each join the mitre's tip where the library mitres it.
class Reach {
 public:
  Reach(Outline const& outline, OutlineStyle const& style) : mOutline(outline), mStyle(style) {
    mHalf = style.width / 2 * stretch(style.matrix);
    mCap = style.cap == CAIRO_LINE_CAP_SQUARE ? mHalf * M_SQRT2 : mHalf;
    cairo_matrix_t inverse = style.matrix;
    mInvertible = cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS;
    mInverse = inverse;
  }
  bool usable() const { return mInvertible && std::isfinite(mHalf) && mHalf > 0.0; }
  double ofSegment(Figure const& f, std::size_t i) const {
    return std::max({mCap, ofJoin(f, i), ofJoin(f, i + 1)});
  }

 private:
  // At point i of the figure, where a segment ends and another begins.
  double ofJoin(Figure const& f, std::size_t i) const {
    if (mStyle.join != CAIRO_LINE_JOIN_MITER) return mHalf;
    bool const inside = f.closed || (i > 0 && i + 1 < f.count);
    if (!inside) return mHalf;
    // The library leaves out segments of no length: the join is between the nearest others
    // (looked for a few points away; past them the longest mitre is assumed).
    Point const& p = mOutline.at(f, i);
    Point before = p, after = p;
    std::size_t const most = std::min<std::size_t>(f.count, kPointsLookedAt);
    for (std::size_t k = 1; k < most && before.x == p.x && before.y == p.y; ++k) {
      if (!f.closed && k > i) break;
      before = mOutline.at(f, i + f.count - k);
    }
    for (std::size_t k = 1; k < most && after.x == p.x && after.y == p.y; ++k) {
      if (!f.closed && i + k >= f.count) break;
      after = mOutline.at(f, i + k);
    }
    if ((before.x == p.x && before.y == p.y) || (after.x == p.x && after.y == p.y)) return mHalf * mStyle.miter;
    double ux = p.x - before.x, uy = p.y - before.y, wx = after.x - p.x, wy = after.y - p.y;
    cairo_matrix_transform_distance(&mInverse, &ux, &uy);
    cairo_matrix_transform_distance(&mInverse, &wx, &wy);
    double const lu = std::hypot(ux, uy), lw = std::hypot(wx, wy);
    if (!(lu > 0.0) || !(lw > 0.0)) return mHalf * mStyle.miter;
    // The mitre's length over the width is 1 / sin(half the angle between the segments).
    double const half = std::sqrt(std::max(0.0, (1.0 + (ux * wx + uy * wy) / (lu * lw)) / 2));
    double const ratio = half > 0.0 ? 1.0 / half : HUGE_VAL;
    // Near the limit either answer may be the library's: the longer reach is kept.
    return ratio <= mStyle.miter * 1.001 ? mHalf * ratio : mHalf;
  }

  Outline const& mOutline;
  OutlineStyle const& mStyle;
  double mHalf = 0.0, mCap = 0.0;
  cairo_matrix_t mInverse{};
  bool mInvertible = false;
};

// The stripes laid across one axis of the page: columns (x) or rows (y), `size` pixels each
// from the clip's first pixel, over the pixels the clip leaves of the page.
struct Layout {
  bool columns = true;
  std::int32_t from = 0, to = 0;            // across: the stripes' pixels
  std::int32_t alongFrom = 0, alongTo = 0;  // along: the pixels each stripe holds
  std::int32_t size = kStripePixels;
  std::size_t count() const { return std::size_t((to - from + size - 1) / size); }
  std::int32_t first(std::size_t i) const { return from + std::int32_t(i) * size; }
  std::int32_t end(std::size_t i) const { return std::min(to, first(i) + size); }
  // The stripes that pixels lo..hi meet, as first and last + 1 (none: first >= last).
  std::pair<std::size_t, std::size_t> met(double lo, double hi) const {
    double const a = std::max(lo, double(from)), b = std::min(hi, double(to) - 1);
    if (!(a <= b)) return {0, 0};
    return {std::size_t((std::int64_t(a) - from) / size), std::size_t((std::int64_t(b) - from) / size) + 1};
  }
};

// The pixels across that segment i of the figure can change, first and last: its ends' span
// grown by the reach, and by a little more for the library's rounding of the outline to its units.
std::pair<double, double> acrossPixels(Outline const& o, Figure const& f, std::size_t i, double reach, bool columns) {
  constexpr double kRounding = 1.0 / 32;
  Point const& a = o.at(f, i);
  Point const& b = o.at(f, i + 1);
  double const lo = columns ? std::min(a.x, b.x) : std::min(a.y, b.y);
  double const hi = columns ? std::max(a.x, b.x) : std::max(a.y, b.y);
  return {std::floor(lo - reach - kRounding), std::ceil(hi + reach + kRounding) - 1.0};
}

class Plan {
 public:
  Plan(Outline const& outline, OutlineStyle const& style) : mOutline(outline), mStyle(style) {}

  // The axis whose stripes the segments meet fewest of, when they meet few enough.
  bool lay(std::size_t width, std::size_t height, LineBox const& clip, std::size_t mostAtOnce) {
    if (mOutline.segmentCount < kFewestSegments) return false;
    if (mStyle.stroke) {
      // A figure of one point, closed, is a dot to the library under round or square caps.
      if (mStyle.cap != CAIRO_LINE_CAP_BUTT &&
          std::any_of(mOutline.figures.begin(), mOutline.figures.end(),
                      [](Figure const& f) { return f.count == 1 && f.closed; }))
        return false;
      Reach const reach(mOutline, mStyle);
      if (!reach.usable()) return false;
      mReach.reserve(mOutline.segmentCount);
      for (Figure const& f : mOutline.figures)
        for (std::size_t i = 0, n = Outline::segments(f); i < n; ++i) mReach.push_back(reach.ofSegment(f, i));
    }
    PixelArea const area{std::max(clip.left >> 8, 0), std::max(clip.top >> 8, 0),
                         std::min((clip.right + 255) >> 8, std::int32_t(width)),
                         std::min((clip.bottom + 255) >> 8, std::int32_t(height))};
    if (area.left >= area.right || area.top >= area.bottom) return false;
    Layout const columns{true, area.left, area.right, area.top, area.bottom};
    Layout const rows{false, area.top, area.bottom, area.left, area.right};
    double const byColumns = stripesMet(columns), byRows = stripesMet(rows);
    mLayout = byColumns <= byRows ? columns : rows;
    if (!(std::min(byColumns, byRows) <= kMostStripesPerSegment * double(mOutline.segmentCount))) {
      // A stroke of very many segments that cross one another all over: see StripedOutline::lay.
      if (!mStyle.stroke || mOutline.segmentCount < mostAtOnce) return false;
      mLayout = rows;
      mOneByOne = true;
    }
    // A fill is drawn whole in a few bands of whole rows of the page: the library's rows come
    // out of a picture of the page's width as on the page, where a picture narrower than the
    // page, a figure cut at its sides or one given only the segments that cross a band's rows
    // moves pixels by up to 5 levels.
    if (!mStyle.stroke) {
      std::int32_t const bands = std::max<std::int32_t>(kFewestFillBands, std::int32_t(usableProcessors()));
      std::int32_t const rows = std::max(kFewestFillRows, (area.bottom - area.top + bands - 1) / bands);
      mLayout = {false, area.top, area.bottom, 0, std::int32_t(width), rows};
      return true;
    }
    mReached.reserve(mOutline.segmentCount);
    for (std::size_t fi = 0, segment = 0; fi < mOutline.figures.size(); ++fi)
      for (std::size_t i = 0, n = Outline::segments(mOutline.figures[fi]); i < n; ++i, ++segment) {
        auto const [first, last] = met(mOutline.figures[fi], i, segment);
        mReached.push_back({std::uint32_t(first), std::uint32_t(last)});
      }
    std::vector<double>().swap(mReach);
    return true;
  }
  Layout const& layout() const { return mLayout; }
  bool oneByOne() const { return mOneByOne; }

  // Stripe k's runs of the segments that reach it; a fill's every figure whole.
  std::vector<Run> runsOf(std::size_t k) const {
    std::vector<Run> own;
    for (std::size_t fi = 0, segment = 0; fi < mOutline.figures.size(); ++fi) {
      Figure const& f = mOutline.figures[fi];
      std::size_t const n = Outline::segments(f);
      if (!mStyle.stroke) {
        if (n > 0) own.push_back({fi, 0, n});
        continue;
      }
      std::size_t const firstOfFigure = own.size();
      for (std::size_t i = 0; i < n; ++i, ++segment) {
        Reached const& r = mReached[segment];
        if (k < r.first || k >= r.last) continue;
        if (!own.empty() && own.back().figure == fi && own.back().from + own.back().segments == i)
          ++own.back().segments;
        else
          own.push_back({fi, i, 1});
      }
      // A run through the last segment of a closed figure goes on into the one from its first.
      if (f.closed && own.size() >= firstOfFigure + 2 && own.back().from + own.back().segments == n &&
          own[firstOfFigure].from == 0) {
        own[firstOfFigure].from = own.back().from;
        own[firstOfFigure].segments += own.back().segments;
        own.pop_back();
      }
    }
    return own;
  }

 private:
  // The stripes segment i of the figure (the outline's segment-th) reaches, in `layout` or the
  // one laid.
  std::pair<std::size_t, std::size_t> met(Figure const& f, std::size_t i, std::size_t segment,
                                          Layout const* layout = nullptr) const {
    Layout const& l = layout != nullptr ? *layout : mLayout;
    auto const [lo, hi] = acrossPixels(mOutline, f, i, mStyle.stroke ? mReach[segment] : 0.0, l.columns);
    return l.met(lo, hi);
  }
  double stripesMet(Layout const& layout) const {
    double sum = 0.0;
    std::size_t segment = 0;
    for (Figure const& f : mOutline.figures)
      for (std::size_t i = 0, n = Outline::segments(f); i < n; ++i, ++segment) {
        auto const [first, last] = met(f, i, segment, &layout);
        if (first < last) sum += double(last - first);
      }
    return sum;
  }

  Outline const& mOutline;
  OutlineStyle const& mStyle;
  std::vector<double> mReach;  // each segment's, in path order, until the stripes are laid
  // The stripes each segment reaches, in path order.
  struct Reached {
    std::uint32_t first, last;
  };
  std::vector<Reached> mReached;
  Layout mLayout;
  bool mOneByOne = false;  // the stripes drawn one after the other, on the calling thread
};

// A stripe's picture: its pixels of the page and the margins, cleared, on each side across.
class StripePicture {
 public:
  StripePicture(Layout const& l, std::size_t i, std::size_t pageAcross) {
    keptFrom = l.first(i), keptTo = l.end(i);
    from = std::max(keptFrom - kStripeMargin, 0);
    to = std::min(keptTo + kStripeMargin, std::int32_t(pageAcross));
    columns = l.columns;
    x = columns ? from : l.alongFrom;
    y = columns ? l.alongFrom : from;
    width = columns ? to - from : l.alongTo - l.alongFrom;
    height = columns ? l.alongTo - l.alongFrom : to - from;
  }
  // The kept pixels between the page and the picture (`in`: to the picture).
  void copy(std::uint8_t* page, std::size_t pageWidth, std::vector<std::uint8_t>& own, bool in) const {
    std::int32_t const kx = columns ? keptFrom : x, ky = columns ? y : keptFrom;
    std::int32_t const kw = columns ? keptTo - keptFrom : width, kh = columns ? height : keptTo - keptFrom;
    std::size_t const bytes = std::size_t(kw) * 4;
    for (std::int32_t r = 0; r < kh; ++r) {
      std::uint8_t* const p = page + (std::size_t(ky + r) * pageWidth + std::size_t(kx)) * 4;
      std::uint8_t* const o = own.data() + (std::size_t(ky - y + r) * std::size_t(width) + std::size_t(kx - x)) * 4;
      in ? std::memcpy(o, p, bytes) : std::memcpy(p, o, bytes);
    }
  }
  bool columns;
  std::int32_t keptFrom, keptTo, from, to;  // across
  std::int32_t x, y, width, height;         // the picture on the page
};

void lineTo(cairo_t* cr, Point const& p, bool& begun) {
  if (begun)
    cairo_line_to(cr, p.x, p.y);
  else
    cairo_move_to(cr, p.x, p.y);
  begun = true;
}

void strokeRuns(cairo_t* cr, Outline const& o, std::vector<Run> const& runs) {
  for (Run const& r : runs) {
    Figure const& f = o.figures[r.figure];
    bool begun = false;
    for (std::size_t k = 0; k <= r.segments; ++k) lineTo(cr, o.at(f, r.from + k), begun);
    if (f.closed && r.segments == Outline::segments(f)) cairo_close_path(cr);
  }
}

// The outline of the runs' stroke (see RoundOutline), as figures to be filled winding.
void outlineRuns(cairo_t* cr, Outline const& o, std::vector<Run> const& runs, RoundOutline const& outline) {
  thread_local std::vector<DevicePoint> points;
  for (Run const& r : runs) {
    Figure const& f = o.figures[r.figure];
    points.clear();
    for (std::size_t k = 0; k <= r.segments; ++k) points.push_back({o.at(f, r.from + k).x, o.at(f, r.from + k).y});
    outline.add(cr, points.data(), points.size(), f.closed && r.segments == Outline::segments(f));
  }
}

void fillRuns(cairo_t* cr, Outline const& o, std::vector<Run> const& runs) {
  for (Run const& r : runs) {
    Figure const& f = o.figures[r.figure];
    bool begun = false;
    for (std::size_t k = 0; k < r.segments; ++k) lineTo(cr, o.at(f, r.from + k), begun);
    cairo_close_path(cr);
  }
}

// A dense stroke (a noisy series: a thousand segments across each stripe, each spanning half the
// plot) covers most of a stripe whole, where the library still walks every edge met on every
// sub-row. Within its length, less the pen's reach past its ends, a segment's pen certainly
// covers whatever lies across from the segment by less than the pen's narrowest half-width: the
// segment's span across, shrunk by that half-width at either side. Where such spans cover the
// stripe's kept pixels across over whole rows, the library gives those pixels full coverage:
// they are laid so, and the library draws the rest of the stripe, cut by a clip of whole rows,
// which only ends its edges on rows it would have crossed anyway. Stripes of rows are left
// whole: a clip of columns cuts the library's edges where they cross it, rounded to its units,
// which along a nearly level edge moves the cut by pixels.
//
// A margin keeps clear of the library's units and its rounding of the outline.
constexpr double kSolidMargin = 1.0 / 16;
// Fewer pixels along than this are left to the library: a second call costs more than they do.
constexpr std::int32_t kFewestSolidPixels = 8;

// The longest stretch of rows [first, last) within [rowFrom, rowTo) over which the stroke of
// `runs` certainly covers the columns [columnFrom, columnTo) whole; first >= last where there is
// none.
std::pair<std::int32_t, std::int32_t> solidRows(Outline const& o, OutlineStyle const& style, std::vector<Run> const& runs,
                                                std::int32_t columnFrom, std::int32_t columnTo, std::int32_t rowFrom,
                                                std::int32_t rowTo) {
  cairo_matrix_t const& m = style.matrix;
  double const a = m.xx * m.xx + m.yx * m.yx, b = m.xy * m.xy + m.yy * m.yy, c = m.xx * m.xy + m.yx * m.yy;
  double const narrowest = std::sqrt(std::max(0.0, (a + b) / 2 - std::sqrt((a - b) * (a - b) / 4 + c * c)));
  double const half = narrowest * style.width / 2 - kSolidMargin;
  double const pastEnds = stretch(m) * style.width / 2 + kSolidMargin;
  if (!(half > 0.0) || !std::isfinite(pastEnds) || rowTo - rowFrom < kFewestSolidPixels) return {0, 0};
  // What a segment certainly covers: columns [left, right] over rows [top, bottom].
  struct Cover {
    double left, right, top, bottom;
  };
  std::vector<Cover> covers;
  for (Run const& r : runs) {
    Figure const& f = o.figures[r.figure];
    for (std::size_t k = 0; k < r.segments; ++k) {
      Point const& p = o.at(f, r.from + k);
      Point const& q = o.at(f, r.from + k + 1);
      Cover const s{std::max(p.x, q.x) - half, std::min(p.x, q.x) + half, std::min(p.y, q.y) + pastEnds,
                    std::max(p.y, q.y) - pastEnds};
      if (s.left < s.right && s.bottom - s.top >= 1.0 && s.right > columnFrom && s.left < columnTo) covers.push_back(s);
    }
  }
  if (covers.empty()) return {0, 0};
  std::sort(covers.begin(), covers.end(), [](Cover const& x, Cover const& y) { return x.left < y.left; });
  std::pair<std::int32_t, std::int32_t> best{0, 0};
  std::int32_t begun = rowFrom;
  for (std::int32_t row = rowFrom; row <= rowTo; ++row) {
    bool covered = false;
    double reach = columnFrom;
    for (std::size_t k = 0; row < rowTo && k < covers.size() && !covered; ++k) {
      Cover const& s = covers[k];
      if (s.top > row || s.bottom < row + 1) continue;
      if (s.left > reach) break;
      reach = std::max(reach, s.right);
      covered = reach >= columnTo;
    }
    if (covered) continue;
    if (row - begun > best.second - best.first) best = {begun, row};
    begun = row + 1;
  }
  if (best.second - best.first < kFewestSolidPixels) return {0, 0};
  return best;
}

// The corners a stroke's cover takes besides its path's (see StripedOutline::lay): each figure's
// points and the stripes it reaches.
struct Corners {
  Outline outline;
  std::vector<std::pair<std::size_t, std::size_t>> stripes;  // each figure's, first and last + 1

  bool read(cairo_path_t const* path) { return outline.read(path, true); }
  void lay(Layout const& layout) {
    constexpr double kRounding = 1.0 / 32;
    for (Figure const& f : outline.figures) {
      double lo = HUGE_VAL, hi = -HUGE_VAL;
      for (std::size_t k = 0; k < f.count; ++k) {
        Point const& p = outline.at(f, k);
        lo = std::min(lo, layout.columns ? p.x : p.y), hi = std::max(hi, layout.columns ? p.x : p.y);
      }
      stripes.push_back(f.count == 0 ? std::pair<std::size_t, std::size_t>{0, 0}
                                     : layout.met(std::floor(lo - kRounding), std::ceil(hi + kRounding) - 1.0));
    }
  }
  // Stripe k's figures.
  std::vector<std::size_t> of(std::size_t k) const {
    std::vector<std::size_t> own;
    for (std::size_t i = 0; i < stripes.size(); ++i)
      if (stripes[i].first <= k && k < stripes[i].second) own.push_back(i);
    return own;
  }
  void addTo(cairo_t* cr, std::vector<std::size_t> const& figures) const {
    for (std::size_t i : figures) {
      Figure const& f = outline.figures[i];
      for (std::size_t k = 0; k < f.count; ++k) {
        Point const& p = outline.at(f, k);
        k == 0 ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
      }
      cairo_close_path(cr);
    }
  }
};

void drawStripe(std::uint8_t* pixels, std::size_t width, std::size_t height, Outline const& o,
                OutlineStyle const& style, LineBox const& clip, std::array<float, 4> const& rgba,
                Layout const& layout, std::size_t i, std::vector<Run> const& runs, Corners const* corners) {
  std::vector<std::size_t> const ownCorners = corners != nullptr ? corners->of(i) : std::vector<std::size_t>{};
  if (runs.empty() && ownCorners.empty()) return;
  StripePicture const s(layout, i, layout.columns ? width : height);
  thread_local std::vector<std::uint8_t> own;
  own.assign(std::size_t(s.width) * std::size_t(s.height) * 4, 0);
  s.copy(pixels, width, own, true);
  cairo_surface_t* const picture =
      cairo_image_surface_create_for_data(own.data(), CAIRO_FORMAT_ARGB32, s.width, s.height, s.width * 4);
  cairo_surface_set_device_offset(picture, -double(s.x), -double(s.y));
  cairo_t* const cr = cairo_create(picture);
  cairo_surface_destroy(picture);
  cairo_rectangle(cr, clip.left / 256.0, clip.top / 256.0, (clip.right - clip.left) / 256.0,
                  (clip.bottom - clip.top) / 256.0);
  cairo_clip(cr);
  cairo_set_source_rgba(cr, rgba[0], rgba[1], rgba[2], rgba[3]);
  if (style.stroke) {
    // A stripe of columns wholly within the clip: its rows wholly within it.
    std::pair<std::int32_t, std::int32_t> solid{0, 0};
    if (layout.columns && ((clip.left + 255) >> 8) <= s.keptFrom && s.keptTo <= (clip.right >> 8))
      solid = solidRows(o, style, runs, s.keptFrom, s.keptTo, std::max((clip.top + 255) >> 8, s.y),
                        std::min(clip.bottom >> 8, s.y + s.height));
    // The runs stroked over rows [top, bottom) of the picture only, or over all of it.
    auto const strokeRows = [&](std::int32_t top, std::int32_t bottom, bool cut) {
      if (cut && top >= bottom) return;
      cairo_save(cr);
      if (cut) {
        cairo_rectangle(cr, s.x, top, s.width, bottom - top);
        cairo_clip(cr);
      }
      if (ownCorners.empty()) {
        strokeRuns(cr, o, runs);
        cairo_set_line_width(cr, style.width);
        cairo_set_line_cap(cr, style.cap);
        cairo_set_line_join(cr, style.join);
        cairo_set_miter_limit(cr, style.miter);
        cairo_set_matrix(cr, &style.matrix);
        cairo_stroke(cr);
      } else {
        // The stroke's outline and its corners filled as one shape, which covers each pixel
        // once, as the library's stroke of the joins the corners stand for would.
        outlineRuns(cr, o, runs, RoundOutline(style, cairo_get_tolerance(cr)));
        corners->addTo(cr, ownCorners);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
      }
      cairo_restore(cr);
    };
    if (solid.first < solid.second) {
      fillBox(own.data(), std::size_t(s.width) * 4, (s.keptFrom - s.x) * 256, (solid.first - s.y) * 256,
              (s.keptTo - s.x) * 256, (solid.second - s.y) * 256, PixelArea{0, 0, s.width, s.height}, solidPixel(rgba));
      strokeRows(s.y, solid.first, true);
      strokeRows(solid.second, s.y + s.height, true);
    } else {
      strokeRows(0, 0, false);
    }
  } else {
    fillRuns(cr, o, runs);
    cairo_set_fill_rule(cr, style.rule);
    cairo_fill(cr);
  }
  bool const ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  if (!ok) throw std::bad_alloc();
  s.copy(pixels, width, own, false);
}

}  // namespace

struct StripedOutline::Laid {
  Outline outline;
  std::unique_ptr<Corners> corners;
  OutlineStyle style;
  std::size_t width = 0, height = 0;
  LineBox clip{};
  std::unique_ptr<Plan> plan;
};

StripedOutline::StripedOutline() = default;
StripedOutline::~StripedOutline() = default;

bool StripedOutline::lay(cairo_path_t const* path, OutlineStyle const& style, std::size_t width, std::size_t height,
                         LineBox const& clip, std::size_t mostAtOnce, cairo_path_t const* corners) {
  mLaid.reset();
  if (std::size_t(path->num_data) < 2 * kFewestSegments) return false;
  auto laid = std::make_unique<Laid>();
  laid->style = style;
  if (!laid->outline.read(path, !style.stroke)) return false;
  if (corners != nullptr && corners->num_data > 0) {
    if (!style.stroke || style.join != CAIRO_LINE_JOIN_ROUND || style.cap != CAIRO_LINE_CAP_BUTT) return false;
    laid->corners = std::make_unique<Corners>();
    if (!laid->corners->read(corners)) return false;
  }
  laid->plan = std::make_unique<Plan>(laid->outline, laid->style);
  if (!laid->plan->lay(width, height, clip, mostAtOnce)) return false;
  if (laid->corners) laid->corners->lay(laid->plan->layout());
  laid->width = width, laid->height = height, laid->clip = clip;
  mLaid = std::move(laid);
  return true;
}

// Each stripe's runs are gathered where it is drawn: a stripe at a time holds them.
void StripedOutline::draw(std::uint8_t* pixels, std::array<float, 4> const& rgba) const {
  if (!mLaid) return;
  Laid const& l = *mLaid;
  Layout const& layout = l.plan->layout();
  auto const stripe = [&](std::size_t i) {
    drawStripe(pixels, l.width, l.height, l.outline, l.style, l.clip, rgba, layout, i, l.plan->runsOf(i),
               l.corners.get());
  };
  if (l.plan->oneByOne()) {
    for (std::size_t i = 0; i < layout.count(); ++i) stripe(i);
    return;
  }
  runOnWorkers(layout.count(), std::min<unsigned>(usableProcessors() - 1, kMostHelpers), stripe);
}

}  // namespace zkplatform::detail
