#include "dense_strokes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zkplatform::detail {
namespace {

// A run of fewer points is kept: it would become nearly as many.
constexpr std::size_t kFewestRunPoints = 8;
// The thinned path is used only where it drops at least this share of the points.
constexpr double kMostKeptShare = 0.5;
// The steepest a run's segment may lie off the run's line (its tangent), and, under mitred
// joins, the share of the mitre limit's reciprocal it may reach: a join of two such segments
// turned back is then bevelled.
constexpr double kMostSlope = 0.05;
constexpr double kMitreShare = 0.9;

struct Point {
  double x, y;
  bool operator==(Point const& o) const { return x == o.x && y == o.y; }
};

struct Figure {
  std::vector<Point> points;
  bool closed = false;
};

// The path's figures; false where it holds a curve.
bool readFigures(cairo_path_t const* path, std::vector<Figure>& figures) {
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    cairo_path_data_t const& h = path->data[i];
    if (h.header.type == CAIRO_PATH_CURVE_TO) return false;
    if (h.header.type == CAIRO_PATH_CLOSE_PATH) {
      if (!figures.empty()) figures.back().closed = true;
      continue;
    }
    Point const p{path->data[i + 1].point.x, path->data[i + 1].point.y};
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    if (h.header.type == CAIRO_PATH_MOVE_TO || figures.empty() || figures.back().closed) {
      // A line after a close begins at the closed figure's first point.
      bool const fromStart = h.header.type != CAIRO_PATH_MOVE_TO && !figures.empty();
      Point const start = fromStart ? figures.back().points[0] : p;
      figures.emplace_back();
      if (fromStart) figures.back().points.push_back(start);
    }
    figures.back().points.push_back(p);
  }
  return true;
}

// The runs of one figure: the line they follow and the test of their segments.
class Runs {
 public:
  Runs(Figure const& f, double slope) : mF(f), mSlope(slope) {}

  // The points kept of the figure, in order, each run thinned.
  void thin(std::vector<Point>& kept) const {
    std::vector<Point> const& q = mF.points;
    std::size_t const n = q.size();
    kept.push_back(q[0]);
    std::size_t i = 0;
    while (i + 1 < n) {
      std::size_t const end = runFrom(i);
      if (end < i + kFewestRunPoints - 1 || !thinRun(i, end, kept))
        for (std::size_t k = i + 1; k <= std::max(end, i + 1); ++k) kept.push_back(q[k]);
      i = std::max(end, i + 1);
    }
  }

 private:
  // The last point of the run from point i (i itself where none starts there).
  std::size_t runFrom(std::size_t i) const {
    std::vector<Point> const& q = mF.points;
    std::size_t const n = q.size();
    Point const d = direction(q[i], q[i + 1]);
    if (!(d.x != 0.0 || d.y != 0.0) || !besideOk(i, true, d)) return i;
    double lo = 0.0, hi = 0.0;
    std::size_t j = i + 1;
    for (; j < n; ++j) {
      double const off = across(q[j], q[i], d);
      if (!steep(q[j - 1], q[j], d) || std::max(hi, off) - std::min(lo, off) > kSliverPixels) break;
      lo = std::min(lo, off), hi = std::max(hi, off);
    }
    std::size_t end = j - 1;
    while (end > i && !besideOk(end, false, d)) --end;
    return end;
  }

  // Whether the segment beside point i out of the run (before it where `before`) is steep
  // along d, or there is none, the figure being open: then the join (or cap) there stays.
  bool besideOk(std::size_t i, bool before, Point const& d) const {
    std::vector<Point> const& q = mF.points;
    std::size_t const n = q.size();
    bool const atEnd = before ? i == 0 : i + 1 == n;
    if (atEnd && !mF.closed) return true;
    Point const& other = before ? q[atEnd ? n - 1 : i - 1] : q[atEnd ? 0 : i + 1];
    // A segment of no length is left out by the library: the join is with one further off.
    if (other == q[i]) return false;
    return steep(other, q[i], d);
  }

  // Points i..end become: i, the furthest point along the line in the sense the run leaves i,
  // the furthest the other way, that one again where needed so that `end` is come to in its
  // own sense, and end.
  bool thinRun(std::size_t i, std::size_t end, std::vector<Point>& kept) const {
    std::vector<Point> const& q = mF.points;
    Point const d = direction(q[i], q[i + 1]);
    std::size_t most = i, least = i;
    for (std::size_t k = i + 1; k <= end; ++k) {
      double const a = along(q[k], q[i], d);
      if (a > along(q[most], q[i], d)) most = k;
      if (a < along(q[least], q[i], d)) least = k;
    }
    std::size_t arrival = end;  // the last point before end that is not end
    while (arrival > i && q[arrival] == q[end]) --arrival;
    if (arrival == i && q[i] == q[end]) return false;
    bool const arrivesForward = along(q[end], q[i], d) > along(q[arrival], q[i], d);
    std::size_t order[5];
    std::size_t count = 0;
    order[count++] = i;
    order[count++] = most;  // the run leaves i forward (d is its first segment's)
    std::size_t at = most;
    if (least != i) order[count++] = at = least;
    if (end != at && (along(q[end], q[i], d) > along(q[at], q[i], d)) != arrivesForward)
      order[count++] = at == most ? least : most;
    order[count++] = end;
    std::size_t const from = kept.size();
    for (std::size_t k = 1; k < count; ++k) {
      Point const& a = q[order[k - 1]];
      Point const& b = q[order[k]];
      if (a == b) continue;
      if (!steep(a, b, d)) {
        kept.resize(from);
        return false;
      }
      kept.push_back(b);
    }
    if (kept.size() == from || !(kept.back() == q[end])) kept.push_back(q[end]);
    return true;
  }

  bool steep(Point const& a, Point const& b, Point const& d) const {
    double const dx = b.x - a.x, dy = b.y - a.y;
    if (dx == 0.0 && dy == 0.0) return true;
    double const al = dx * d.x + dy * d.y, ac = dx * d.y - dy * d.x;
    return std::fabs(ac) <= mSlope * std::fabs(al);
  }
  static Point direction(Point const& a, Point const& b) {
    double const dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    return l > 0.0 ? Point{dx / l, dy / l} : Point{0.0, 0.0};
  }
  static double along(Point const& p, Point const& o, Point const& d) { return (p.x - o.x) * d.x + (p.y - o.y) * d.y; }
  static double across(Point const& p, Point const& o, Point const& d) {
    return (p.x - o.x) * d.y - (p.y - o.y) * d.x;
  }

  Figure const& mF;
  double mSlope;
};

void put(std::vector<cairo_path_data_t>& out, cairo_path_data_type_t type, Point const* p) {
  cairo_path_data_t h;
  h.header.type = type;
  h.header.length = p != nullptr ? 2 : 1;
  out.push_back(h);
  if (p == nullptr) return;
  cairo_path_data_t at;
  at.point.x = p->x;
  at.point.y = p->y;
  out.push_back(at);
}

// The pen is round in device units: the transform scales alike in every direction.
bool roundPen(cairo_matrix_t const& m) {
  double const a = m.xx * m.xx + m.yx * m.yx, b = m.xy * m.xy + m.yy * m.yy, c = m.xx * m.xy + m.yx * m.yy;
  return a > 0.0 && std::fabs(a - b) <= 1e-9 * a && std::fabs(c) <= 1e-9 * a;
}

}  // namespace

bool thinnedStroke(cairo_path_t const* path, OutlineStyle const& style, std::vector<cairo_path_data_t>& thinned) {
  thinned.clear();
  if (path->num_data < kFewestThinnedElements || !style.stroke || !roundPen(style.matrix) || !(style.width > 0.0))
    return false;
  std::vector<Figure> figures;
  if (!readFigures(path, figures)) return false;
  double slope = kMostSlope;
  if (style.join == CAIRO_LINE_JOIN_MITER) {
    // A join of two segments turned back within the slope is bevelled where the mitre's length
    // over the width, 1 / sin(half the angle between them), passes the limit.
    double const limit = std::max(style.miter, 1.0);
    slope = std::min(slope, std::tan(std::asin(kMitreShare / limit)));
  }
  std::size_t pointsIn = 0, pointsKept = 0;
  std::vector<Point> kept;
  for (Figure const& f : figures) {
    pointsIn += f.points.size();
    kept.clear();
    if (f.points.size() < kFewestRunPoints)
      kept = f.points;
    else
      Runs(f, slope).thin(kept);
    pointsKept += kept.size();
    put(thinned, CAIRO_PATH_MOVE_TO, &kept[0]);
    for (std::size_t k = 1; k < kept.size(); ++k) put(thinned, CAIRO_PATH_LINE_TO, &kept[k]);
    if (f.closed) put(thinned, CAIRO_PATH_CLOSE_PATH, nullptr);
  }
  if (double(pointsKept) > kMostKeptShare * double(pointsIn)) {
    std::vector<cairo_path_data_t>().swap(thinned);
    return false;
  }
  return true;
}

}  // namespace zkplatform::detail
