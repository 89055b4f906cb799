#include "area_fill.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "workers.h"

namespace zkplatform::detail {
namespace {

// Below this many path elements the library's own drawing is as quick.
constexpr int kFewestElements = 1024;
// Points this far out are left to the library, which holds them in 24.8 fixed point.
constexpr double kFarPixels = 8e6;
constexpr unsigned kMostHelpers = 15;
constexpr std::size_t kFewestBandRows = 32;

struct Point {
  double x, y;
};

// One closed figure of lines: false for anything else.
bool readFigure(cairo_path_t const* path, std::vector<Point>& points) {
  bool closed = false;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    cairo_path_data_type_t const verb = path->data[i].header.type;
    if (verb == CAIRO_PATH_CURVE_TO) return false;
    if (verb == CAIRO_PATH_CLOSE_PATH) {
      closed = true;
      continue;
    }
    Point const p{path->data[i + 1].point.x, path->data[i + 1].point.y};
    if (closed) {
      // A move after the close to where the figure began (the library's copy ends so) begins
      // nothing.
      if (verb != CAIRO_PATH_MOVE_TO || i + path->data[i].header.length < path->num_data ||
          points.empty() || p.x != points[0].x || p.y != points[0].y)
        return false;
      continue;
    }
    if (verb == CAIRO_PATH_MOVE_TO && !points.empty()) return false;
    if (!(std::fabs(p.x) < kFarPixels) || !(std::fabs(p.y) < kFarPixels)) return false;
    points.push_back(p);
  }
  return points.size() >= 3;
}

// Whether every upright line meets the closed figure at most twice: its points go right, then
// left, then right again at most once round it (steps straight up or down left out).
bool meetsUprightsTwice(std::vector<Point> const& points) {
  int first = 0, last = 0, changes = 0;
  std::size_t const n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    double const dx = points[(i + 1) % n].x - points[i].x;
    int const sense = dx > 0.0 ? 1 : dx < 0.0 ? -1 : 0;
    if (sense == 0) continue;
    if (first == 0) first = sense;
    if (last != 0 && sense != last) ++changes;
    last = sense;
  }
  if (last != 0 && last != first) ++changes;
  return changes <= 2;
}

// The library holds a path's points in 1/256 pixel: where a star-shaped figure's edges pass its
// centre closer than that (a value near the centre between two far out), the points it keeps
// may see the centre from an edge's wrong side by as much.
constexpr double kRoundedPixels = 1.0 / 128;

// A point within every edge's side towards the inside of the closed figure, the sides moved out
// by the points' rounding (its kernel, where it is star-shaped), or false where none is found:
// the midpoint of the kernel's extremes one way and the other across, each found by a linear
// program solved with the sides taken in an order at random (time linear in the points,
// expected). Where the kernel is about one point (the figure runs through it, or has edges along
// lines through it) the vertex nearest the midpoint, if within rounding of it.
bool kernelPoint(std::vector<Point> const& points, double sense, Point& centre) {
  std::size_t const n = points.size();
  Point middle{0, 0};
  for (Point const& p : points) middle.x += p.x / double(n), middle.y += p.y / double(n);
  std::vector<std::uint32_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = std::uint32_t(i);
  std::uint64_t state = 0x9e3779b97f4a7c15u;
  for (std::size_t i = n - 1; i > 0; --i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    std::swap(order[i], order[std::size_t((state >> 33) % (i + 1))]);
  }
  // Edge i's side: normal . q <= limit, the normal pointing out of the figure.
  auto const side = [&](std::size_t i, double& nx, double& ny, double& limit) {
    Point const a = points[i], b = points[(i + 1) % n];
    nx = sense * (b.y - a.y), ny = sense * (a.x - b.x);
    // A short edge far out (a step between two near values on one spoke) may point anywhere
    // once rounded: its side moves out as far as the rounding turns its line at the middle.
    double const length = std::hypot(nx, ny);
    double const out = std::min(std::hypot(a.x - middle.x, a.y - middle.y), std::hypot(b.x - middle.x, b.y - middle.y));
    limit = nx * a.x + ny * a.y + kRoundedPixels * std::max(length, out);
  };
  auto const extreme = [&](double towards, Point& at) {
    constexpr double kBox = 2 * kFarPixels;
    at = {towards * kBox, kBox};
    for (std::size_t k = 0; k < n; ++k) {
      double nx, ny, limit;
      side(order[k], nx, ny, limit);
      double const norm = std::hypot(nx, ny);
      if (norm == 0.0) continue;
      if (nx * at.x + ny * at.y <= limit + 1e-9 * norm * (std::fabs(at.x) + std::fabs(at.y) + 1.0)) continue;
      // The best point on this side's line within the sides taken before it and the box.
      Point const from{(nx * limit) / (norm * norm), (ny * limit) / (norm * norm)};
      Point const along{-ny / norm, nx / norm};
      double lo = -4 * kBox, hi = 4 * kBox;
      auto const bound = [&](double mx, double my, double mlimit) {
        double const rate = mx * along.x + my * along.y, room = mlimit - (mx * from.x + my * from.y);
        double const mnorm = std::hypot(mx, my);
        if (std::fabs(rate) <= 1e-12 * mnorm) {
          if (room < -1e-9 * mnorm * kBox) lo = 1, hi = 0;
        } else if (rate > 0) {
          hi = std::min(hi, room / rate);
        } else {
          lo = std::max(lo, room / rate);
        }
      };
      bound(1, 0, kBox), bound(-1, 0, kBox), bound(0, 1, kBox), bound(0, -1, kBox);
      for (std::size_t j = 0; j < k && lo <= hi; ++j) {
        double mx, my, mlimit;
        side(order[j], mx, my, mlimit);
        if (mx != 0.0 || my != 0.0) bound(mx, my, mlimit);
      }
      if (lo > hi) return false;
      // Right, then up, as a tie-break: along the line's way the objective grows.
      double const gain = towards * along.x + 1e-3 * along.y;
      double const t = gain > 0 ? hi : lo;
      at = {from.x + along.x * t, from.y + along.y * t};
    }
    return true;
  };
  Point right, left;
  if (!extreme(1, right) || !extreme(-1, left)) return false;
  centre = {(right.x + left.x) / 2, (right.y + left.y) / 2};
  double nearest = 2 * kRoundedPixels;
  for (Point const& p : points) {
    double const d = std::max(std::fabs(p.x - centre.x), std::fabs(p.y - centre.y));
    if (d < nearest) nearest = d, centre = p;
  }
  return true;
}

// Whether the closed figure winds at most once about every point because a point sees its edges
// go round it one way, once: every ray from it meets the figure once (or along a stretch of it),
// so the figure is the outline of what it bounds. Where the figure runs through the point
// it may go on in any direction, in the same sense. Edges seen going back (by the points'
// rounding, or along a line through the point) are let through where they pass it within that
// rounding: the figure winds otherwise than once only in the thin triangle each sweeps back, a
// sliver no wider than that changing a pixel's cover by a level or two.
bool windsOnceAbout(std::vector<Point> const& points, Point c, double sense) {
  std::size_t const n = points.size();
  std::size_t first = n;
  for (std::size_t i = 0; i < n && first == n; ++i)
    if (points[i].x != c.x || points[i].y != c.y) first = i;
  if (first == n) return false;
  Point from{points[first].x - c.x, points[first].y - c.y};
  bool through = false;
  double turned = 0.0;
  for (std::size_t k = 1; k <= n; ++k) {
    Point const p = points[(first + k) % n];
    Point const to{p.x - c.x, p.y - c.y};
    if (to.x == 0.0 && to.y == 0.0) {
      through = true;
      continue;
    }
    double const cross = sense * (from.x * to.y - from.y * to.x), dot = from.x * to.x + from.y * to.y;
    double angle = std::atan2(cross, dot);
    double const nearer = std::min(std::hypot(from.x, from.y), std::hypot(to.x, to.y));
    if (through) {
      // Through the point: on round from the way it came in to the way it goes out, or back
      // within the rounding of a point near it (the sliver between the two ways as wide as the
      // way out is long).
      if (angle < 0 && -cross > kRoundedPixels * std::max(std::hypot(from.x, from.y), std::hypot(to.x, to.y)))
        angle += 2 * M_PI;
    } else if (cross < 0 && -cross > kRoundedPixels * std::max(std::hypot(to.x - from.x, to.y - from.y), nearer)) {
      return false;
    }
    turned += angle;
    through = false;
    from = to;
  }
  return std::fabs(turned - 2 * M_PI) < 1.0;
}

// Whether the closed figure is star-shaped about a point it goes round once (a radar chart's
// area: each value at its angle about the centre, in turn).
bool starShapedOnce(std::vector<Point> const& points) {
  double twiceArea = 0.0;
  std::size_t const n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    Point const a = points[i], b = points[(i + 1) % n];
    twiceArea += (a.x - points[0].x) * (b.y - points[0].y) - (a.y - points[0].y) * (b.x - points[0].x);
  }
  if (twiceArea == 0.0 || !std::isfinite(twiceArea)) return false;
  double const sense = twiceArea > 0 ? 1.0 : -1.0;
  Point centre;
  return kernelPoint(points, sense, centre) && windsOnceAbout(points, centre, sense);
}

// The signed areas of the rows' cells, `across` cells a row: each edge adds its share of each
// cell beside it and right of it, so that a sum along the row gives its winding's integral. The
// cells are held a column after another, where a steep edge (a noisy series') goes on to the next.
class Cells {
 public:
  Cells(std::size_t across, std::size_t firstRow, std::size_t rows)
      : mRows(rows), mFirstRow(firstRow), mArea(across * rows, 0.0f), mLevel(across * (rows + 1), 0.0),
        mRise(across * (rows + 1), 0.0) {}

  // The edge from a to b, its points within the cells' rows and columns.
  void add(Point a, Point b) {
    if (a.y == b.y) return;
    float const sense = a.y < b.y ? 1.0f : -1.0f;
    if (a.y > b.y) std::swap(a, b);
    double const slope = (b.x - a.x) / (b.y - a.y);
    double const left = std::floor(std::min(a.x, b.x));
    double const firstFull = std::ceil(a.y), endFull = std::floor(b.y);
    if (std::max(a.x, b.x) <= left + 1.0 && firstFull + 1.0 < endFull) {
      // Within one column across whole rows: each row's share is a line in the row, kept as
      // its level and rise and summed down the column once.
      std::size_t const l = std::size_t(left);
      double const atFirst = a.x + slope * (firstFull - a.y);
      double const atEnd = a.x + slope * (endFull - a.y);
      if (firstFull > a.y) span(std::size_t(a.y) - mFirstRow, a.x, atFirst, float(firstFull - a.y) * sense);
      std::size_t const r0 = std::size_t(firstFull) - mFirstRow, r1 = std::size_t(endFull) - mFirstRow;
      // The middle of row r (from r0) lies at m0 + slope * (r - r0) in the column.
      double const m0 = atFirst + slope / 2 - left;
      double const base = m0 - slope * double(r0);
      rampOf(l + 1, r0, r1, sense * base, sense * slope);
      rampOf(l, r0, r1, sense * (1.0 - base), -sense * slope);
      if (b.y > endFull) span(r1, atEnd, b.x, float(b.y - endFull) * sense);
      return;
    }
    double x = a.x, y = a.y;
    for (std::size_t row = std::size_t(a.y);; ++row) {
      double const to = std::min(double(row) + 1.0, b.y);
      bool const last = to == b.y;
      double const next = last ? b.x : x + slope * (to - y);
      span(row - mFirstRow, x, next, float(to - y) * sense);
      if (last) break;
      x = next, y = to;
    }
  }
  // The lines kept summed down each column into its cells.
  void settle() {
    std::size_t const columns = mArea.size() / std::max<std::size_t>(mRows, 1);
    for (std::size_t c = 0; c < columns; ++c) {
      double level = 0.0, rise = 0.0;
      for (std::size_t r = 0; r < mRows; ++r) {
        level += mLevel[c * (mRows + 1) + r];
        rise += mRise[c * (mRows + 1) + r];
        mArea[c * mRows + r] += float(level + rise * double(r));
      }
    }
  }
  float at(std::size_t column, std::size_t row) const { return mArea[column * mRows + (row - mFirstRow)]; }

 private:
  // The part of an edge within one row, from x to next across, d its height with its sense.
  void span(std::size_t row, double x, double next, float d) {
    float* const cells = mArea.data() + row;
    double const x0 = std::min(x, next), x1 = std::max(x, next);
    double const left = std::floor(x0);
    std::size_t const l = std::size_t(left);
    if (x1 <= left + 1.0) {
      // Within one column: the area right of the edge's middle in it, and all of the next.
      float const middle = float((x + next) / 2 - left);
      cells[l * mRows] += d * (1.0f - middle);
      cells[(l + 1) * mRows] += d * middle;
      return;
    }
    double const right = std::ceil(x1);
    std::size_t const r = std::size_t(right);
    double const s = 1.0 / (x1 - x0), f0 = x0 - left, f1 = x1 - right + 1.0;
    double const a0 = 0.5 * s * (1.0 - f0) * (1.0 - f0), am = 0.5 * s * f1 * f1;
    cells[l * mRows] += d * float(a0);
    if (r == l + 2) {
      cells[(l + 1) * mRows] += d * float(1.0 - a0 - am);
    } else {
      double const a1 = s * (1.5 - f0);
      cells[(l + 1) * mRows] += d * float(a1 - a0);
      for (std::size_t k = l + 2; k + 1 < r; ++k) cells[k * mRows] += d * float(s);
      double const a2 = a1 + double(r - l - 3) * s;
      cells[(r - 1) * mRows] += d * float(1.0 - a2 - am);
    }
    cells[r * mRows] += d * float(am);
  }

  // Rows [r0, r1) of the column gain level + rise * r.
  void rampOf(std::size_t column, std::size_t r0, std::size_t r1, double level, double rise) {
    double* const l = mLevel.data() + column * (mRows + 1);
    double* const k = mRise.data() + column * (mRows + 1);
    l[r0] += level, l[r1] -= level;
    k[r0] += rise, k[r1] -= rise;
  }

  std::size_t mRows, mFirstRow;
  std::vector<float> mArea;
  std::vector<double> mLevel, mRise;  // a column after another, differences down it
};

// The edge from a to b within rows [top, bottom) and columns [left, right): the parts beyond
// a side laid along it, where they still change the winding of what lies inside.
void addClipped(Cells& cells, Point a, Point b, double top, double bottom, double left, double right) {
  if (a.y == b.y || std::max(a.y, b.y) <= top || std::min(a.y, b.y) >= bottom) return;
  Point const from = a, to = b;
  auto const held = [&](Point p) {
    double const y = std::clamp(p.y, top, bottom);
    return y == p.y ? p : Point{from.x + (to.x - from.x) * ((y - from.y) / (to.y - from.y)), y};
  };
  a = held(a);
  b = held(b);
  // Cut where the edge crosses each side, each piece's x then held within the sides.
  Point pieces[4] = {a};
  std::size_t count = 1;
  double cuts[2] = {left, right};
  if (a.x > b.x) std::swap(cuts[0], cuts[1]);
  for (double const c : cuts)
    if ((a.x < c && c < b.x) || (b.x < c && c < a.x)) {
      double const t = (c - a.x) / (b.x - a.x);
      pieces[count++] = {c, a.y + (b.y - a.y) * t};
    }
  pieces[count++] = b;
  for (std::size_t k = 0; k + 1 < count; ++k) {
    Point p = pieces[k], q = pieces[k + 1];
    p.x = std::clamp(p.x, left, right);
    q.x = std::clamp(q.x, left, right);
    cells.add(p, q);
  }
}

// a * b / 255 as the compositing library rounds it.
inline std::uint32_t times(std::uint32_t a, std::uint32_t b) {
  std::uint32_t const t = a * b + 0x80;
  return (t + (t >> 8)) >> 8;
}

}  // namespace

struct AreaFill::Laid {
  std::vector<Point> points;
  std::size_t width = 0, height = 0;
  double top = 0, bottom = 0, left = 0, right = 0;  // the clip within the page, in pixels
};

AreaFill::AreaFill() = default;
AreaFill::~AreaFill() = default;

bool AreaFill::lay(cairo_path_t const* path, std::size_t width, std::size_t height, LineBox const& clip) {
  mLaid.reset();
  if (path->num_data < kFewestElements) return false;
  auto laid = std::make_unique<Laid>();
  if (!readFigure(path, laid->points) || !(meetsUprightsTwice(laid->points) || starShapedOnce(laid->points)))
    return false;
  laid->width = width, laid->height = height;
  laid->left = std::max(clip.left / 256.0, 0.0), laid->right = std::min(clip.right / 256.0, double(width));
  laid->top = std::max(clip.top / 256.0, 0.0), laid->bottom = std::min(clip.bottom / 256.0, double(height));
  if (!(laid->left < laid->right) || !(laid->top < laid->bottom)) return false;
  mLaid = std::move(laid);
  return true;
}

void AreaFill::draw(std::uint8_t* pixels, std::array<float, 4> const& rgba) const {
  if (!mLaid) return;
  Laid const& l = *mLaid;
  // The colour premultiplied in 8 bits, as the library holds a solid colour.
  auto const level = [](double v) { return std::uint32_t(std::clamp(v, 0.0, 1.0) * (65536.0 - 1e-5)) >> 8; };
  double const alpha = std::clamp(double(rgba[3]), 0.0, 1.0);
  std::uint32_t const sa = level(alpha), sr = level(rgba[0] * alpha), sg = level(rgba[1] * alpha),
                      sb = level(rgba[2] * alpha);
  std::uint32_t const solid = sa << 24 | sr << 16 | sg << 8 | sb;
  std::size_t const firstRow = std::size_t(l.top), endRow = std::size_t(std::ceil(l.bottom));
  std::size_t const firstColumn = std::size_t(l.left), endColumn = std::size_t(std::ceil(l.right));
  std::size_t const rows = endRow - firstRow;
  std::size_t const bands = std::max<std::size_t>(1, std::min<std::size_t>(usableProcessors(), rows / kFewestBandRows));
  std::size_t const perBand = (rows + bands - 1) / bands;
  std::size_t const n = l.points.size();
  auto const band = [&](std::size_t i) {
    std::size_t const from = firstRow + i * perBand, to = std::min(endRow, from + perBand);
    if (from >= to) return;
    Cells cells(l.width + 2, from, to - from);
    double const top = std::max(l.top, double(from)), bottom = std::min(l.bottom, double(to));
    for (std::size_t k = 0; k < n; ++k)
      addClipped(cells, l.points[k], l.points[(k + 1) % n], top, bottom, l.left, l.right);
    cells.settle();
    for (std::size_t r = from; r < to; ++r) {
      std::uint8_t* const out = pixels + r * l.width * 4;
      float sum = 0.0f;
      for (std::size_t c = 0; c < endColumn; ++c) {
        sum += cells.at(c, r);
        if (c < firstColumn) continue;
        float const cover = std::min(1.0f, std::fabs(sum));
        std::uint32_t const m = std::uint32_t(cover * 255.0f + 0.5f);
        if (m == 0) continue;
        std::uint32_t d;
        std::memcpy(&d, out + c * 4, 4);
        if (m == 255 && sa == 255) {
          d = solid;
        } else {
          std::uint32_t const s[4] = {times(sb, m), times(sg, m), times(sr, m), times(sa, m)};
          std::uint32_t const keep = 255 - s[3];
          std::uint32_t v = 0;
          for (int k = 0; k < 4; ++k) v |= (s[k] + times((d >> (8 * k)) & 0xff, keep)) << (8 * k);
          d = v;
        }
        std::memcpy(out + c * 4, &d, 4);
      }
    }
  };
  runOnWorkers(bands, std::min<unsigned>(usableProcessors() - 1, kMostHelpers), band);
}

}  // namespace zkplatform::detail
