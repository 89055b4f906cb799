// Dense smooth strokes: a smooth line of a noisy signal, its curves packed a thousand to a column.
//
// The library strokes each curve as the pieces it halves it into, each end offset along the
// curve's tangent there, and at every turn tighter than the half width its outline crosses
// itself; so no line of ours draws a curve's turn as it does. But what a stroke paints at a
// place depends only on the parts of its outline that reach the place: inside a sliver that a
// run of curves stays within, the deep part (where the run's other curves cross by the hundred)
// is painted whole by any of them, and only the two ends of the run show how its curves turn.
// So a run keeps, as the library's own pieces of its curves, whatever reaches beyond its deep
// part, and the deep part itself is one line through the sliver's middle.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dense_strokes.h"

namespace zkplatform::detail {
namespace {

// A run of fewer elements is kept whole: the curves near its ends would be most of it.
constexpr std::size_t kFewestRunElements = 8;
// The deep part of a run begins beyond the turns of this many of its curves furthest out each
// way, so that as many cross each place of it: where only one or two cross, the turn of another
// one crossing the place can take its paint away (the outline there winds the other way), and
// the line through the sliver would not.
constexpr std::size_t kTurnsBeyondTheDeep = 3;
// How far beyond those turns the deep part begins, in pixels, besides the width.
constexpr double kDeepMargin = 1.0;
// A piece of a curve that reaches into the deep part is halved (past the library's own pieces)
// until it reaches no further along the run than this many pixels (or the width).
constexpr double kLongestCut = 1.0;
// The deepest a curve is halved.
constexpr int kDeepestHalving = 40;

using Point = DevicePoint;

Point minus(Point const& a, Point const& b) { return {a.x - b.x, a.y - b.y}; }
bool none(Point const& v) { return v.x == 0.0 && v.y == 0.0; }

// A point in the library's 24.8 units (the path's own points, copied from the library, lie on
// them exactly).
struct Fixed {
  std::int64_t x, y;
};

Fixed fixedOf(Point const& p) { return {std::llround(p.x * 256.0), std::llround(p.y * 256.0)}; }
Point pointOf(Fixed const& f) { return {double(f.x) / 256.0, double(f.y) / 256.0}; }
Fixed half(Fixed const& a, Fixed const& b) { return {a.x + ((b.x - a.x) >> 1), a.y + ((b.y - a.y) >> 1)}; }

struct Knots {
  Fixed a, b, c, d;
};

// How far the library finds a curve's control points off its chord (squared), as it decides
// whether to halve it.
double flatnessError(Knots const& k) {
  double bx = double(k.b.x - k.a.x) / 256.0, by = double(k.b.y - k.a.y) / 256.0;
  double cx = double(k.c.x - k.a.x) / 256.0, cy = double(k.c.y - k.a.y) / 256.0;
  if (k.a.x != k.d.x || k.a.y != k.d.y) {
    double const dx = double(k.d.x - k.a.x) / 256.0, dy = double(k.d.y - k.a.y) / 256.0, v = dx * dx + dy * dy;
    auto const offChord = [&](double& px, double& py) {
      double const u = px * dx + py * dy;
      if (u >= v)
        px -= dx, py -= dy;
      else if (u > 0.0)
        px -= u / v * dx, py -= u / v * dy;
    };
    offChord(bx, by);
    offChord(cx, cy);
  }
  return std::max(bx * bx + by * by, cx * cx + cy * cy);
}

// An element of a figure, from the end of the one before it (or the figure's start).
struct Element {
  bool curve;
  Point b, c, d;  // b and c a curve's only
};

struct Figure {
  Point start{0.0, 0.0};
  std::vector<Element> elements;
  bool closed = false;
};

// The path's figures; false where a point is not finite or lies beyond the library's 24.8 units
// (where their sums would overflow). `curved` tells whether any is a curve.
bool readFigures(cairo_path_t const* path, std::vector<Figure>& figures, bool& curved) {
  curved = false;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    cairo_path_data_t const& h = path->data[i];
    if (h.header.type == CAIRO_PATH_CLOSE_PATH) {
      if (!figures.empty()) figures.back().closed = true;
      continue;
    }
    int const points = h.header.type == CAIRO_PATH_CURVE_TO ? 3 : 1;
    Point p[3];
    for (int k = 0; k < points; ++k) {
      p[k] = {path->data[i + 1 + k].point.x, path->data[i + 1 + k].point.y};
      if (!(std::fabs(p[k].x) < kFarthestFixed) || !(std::fabs(p[k].y) < kFarthestFixed)) return false;
    }
    if (h.header.type == CAIRO_PATH_MOVE_TO) {
      figures.emplace_back();
      figures.back().start = p[0];
      continue;
    }
    if (figures.empty() || figures.back().closed) {
      // A line after a close begins at the closed figure's first point.
      Point const start = figures.empty() ? p[0] : figures.back().start;
      figures.emplace_back();
      figures.back().start = start;
    }
    bool const curve = h.header.type == CAIRO_PATH_CURVE_TO;
    curved = curved || curve;
    figures.back().elements.push_back(curve ? Element{true, p[0], p[1], p[2]} : Element{false, p[0], p[0], p[0]});
  }
  return true;
}

void put(std::vector<cairo_path_data_t>& out, cairo_path_data_type_t type, std::initializer_list<Point> points) {
  cairo_path_data_t h;
  h.header.type = type;
  h.header.length = int(points.size()) + 1;
  out.push_back(h);
  for (Point const& p : points) {
    cairo_path_data_t at;
    at.point.x = p.x;
    at.point.y = p.y;
    out.push_back(at);
  }
}

// The directions the library strokes a curve's ends along: from its first point to the next one
// apart, and into its last from the one before apart (none where all four are one point).
Point firstSlope(Knots const& k) {
  for (Fixed const& p : {k.b, k.c, k.d})
    if (p.x != k.a.x || p.y != k.a.y) return {double(p.x - k.a.x), double(p.y - k.a.y)};
  return {0.0, 0.0};
}
Point lastSlope(Knots const& k) {
  for (Fixed const& p : {k.c, k.b, k.a})
    if (p.x != k.d.x || p.y != k.d.y) return {double(k.d.x - p.x), double(k.d.y - p.y)};
  return {0.0, 0.0};
}

// The extremes of a cubic's coordinate u0..u3 over the curve.
void cubicExtent(double u0, double u1, double u2, double u3, double& lo, double& hi) {
  lo = std::min(u0, u3), hi = std::max(u0, u3);
  double const a = -u0 + 3 * u1 - 3 * u2 + u3, b = 2 * (u0 - 2 * u1 + u2), c = u1 - u0;
  auto const take = [&](double t) {
    if (!(t > 0.0 && t < 1.0)) return;
    double const s = 1 - t, v = s * s * s * u0 + 3 * s * s * t * u1 + 3 * s * t * t * u2 + t * t * t * u3;
    lo = std::min(lo, v), hi = std::max(hi, v);
  };
  if (std::fabs(a) <= 1e-12 * (std::fabs(b) + std::fabs(c))) {
    if (b != 0.0) take(-c / b);
    return;
  }
  double const disc = b * b - 4 * a * c;
  if (disc < 0.0) return;
  double const s = std::sqrt(disc);
  take((-b + s) / (2 * a));
  take((-b - s) / (2 * a));
}

// The line a run follows: its origin, its direction and the direction across it.
struct Frame {
  Point o, u, n;
  double along(Point const& p) const { return (p.x - o.x) * u.x + (p.y - o.y) * u.y; }
  double across(Point const& p) const { return (p.x - o.x) * n.x + (p.y - o.y) * n.y; }
  Point at(double a, double c) const { return {o.x + a * u.x + c * n.x, o.y + a * u.y + c * n.y}; }
};

// A figure's elements thinned: each run's deep part dropped from its curves and drawn as one line.
class FigureThinning {
public:
  FigureThinning(Figure const& f, double halfWidth, double tolerance, bool mitred, bool square)
      : mF(f),
        mHalf(halfWidth),
        mTolerance2(tolerance * tolerance),
        mMitred(mitred),
        mSquare(square),
        mDeep(f.elements.size(), Deep{}) {}

  // Finds the runs; how many elements reach into a deep part.
  std::size_t findRuns() {
    std::size_t const n = mF.elements.size(), last = n - 1;
    std::size_t reached = 0;
    std::size_t i = 0;
    while (i < n) {
      std::size_t const j = runFrom(i);
      if (j - i < kFewestRunElements) {
        i = std::max(j, i + 1);
        continue;
      }
      Frame const& frame = mFrame;
      std::vector<double> lows, highs;
      lows.reserve(j - i), highs.reserve(j - i);
      for (std::size_t k = i; k < j; ++k) {
        double lo, hi;
        alongExtent(k, frame, lo, hi);
        lows.push_back(lo), highs.push_back(-hi);
      }
      std::size_t const kth = std::min(lows.size(), kTurnsBeyondTheDeep) - 1;
      std::nth_element(lows.begin(), lows.begin() + std::ptrdiff_t(kth), lows.end());
      std::nth_element(highs.begin(), highs.begin() + std::ptrdiff_t(kth), highs.end());
      double const margin = 2 * mHalf + kDeepMargin;
      double const from = lows[kth] + margin, to = -highs[kth] - margin;
      if (to - from > 4 * mHalf + 2 * reach()) {
        mLines.push_back({frame.at(from, (mLo + mHi) / 2), frame.at(to, (mLo + mHi) / 2)});
        // The figure's first and last elements keep its caps (and a closed one's joins there).
        for (std::size_t k = i; k < j; ++k)
          if (k != 0 && k != last) mDeep[k] = {true, frame, from, to}, ++reached;
      }
      i = j;
    }
    return reached;
  }

  // The figure's path so thinned, onto `out`.
  void put(std::vector<cairo_path_data_t>& out) {
    mPieces.clear();
    Point from = mF.start;
    for (std::size_t k = 0; k < mF.elements.size(); ++k) {
      Knots const knots = knotsOf(k, from);
      Point first, last;
      waysOf(k, knots, first, last);
      mLeaves.clear();
      if (mDeep[k].is) cut(knots, mDeep[k], 0);
      if (!mDeep[k].is || !leavesJoinAsWhole(first, last)) {
        mPieces.push_back({knots, from, k, true, true, first, last});
      } else {
        for (std::size_t i = 0; i < mLeaves.size(); ++i)
          mPieces.push_back({mLeaves[i].k, from, k, false, mLeaves[i].kept, firstWay(i), lastWay(i)});
      }
      from = mF.elements[k].d;
    }
    capsLieAlong();
    std::vector<cairo_path_data_t> mine;
    mOpen = false;
    mFirstEnd = 0;
    for (std::size_t i = 0; i < mPieces.size(); ++i) {
      Piece const& piece = mPieces[i];
      if (!piece.kept) {
        // The first piece of the figure ends here.
        if (mOpen && mFirstEnd == 0) mFirstEnd = mine.size();
        mOpen = false;
        continue;
      }
      if (piece.whole) {
        // An element made whole is put once, for its first piece.
        if (i == 0 || !mPieces[i - 1].whole || mPieces[i - 1].element != piece.element)
          putWhole(piece.from, mF.elements[piece.element], mine);
        continue;
      }
      if (!mOpen) detail::put(mine, CAIRO_PATH_MOVE_TO, {pointOf(piece.k.a)}), mOpen = true;
      detail::put(mine, CAIRO_PATH_CURVE_TO, {pointOf(piece.k.b), pointOf(piece.k.c), pointOf(piece.k.d)});
    }
    std::size_t const firstEnd = mFirstEnd;
    if (mF.closed) {
      if (firstEnd == 0) {
        detail::put(mine, CAIRO_PATH_CLOSE_PATH, {});
      } else {
        // The close's line and its joins at both ends: the last piece goes on along it to the
        // first point and on along the first piece.
        out.insert(out.end(), mine.begin() + std::ptrdiff_t(firstEnd), mine.end());
        detail::put(out, CAIRO_PATH_LINE_TO, {mF.start});
        out.insert(out.end(), mine.begin() + 2, mine.begin() + std::ptrdiff_t(firstEnd));
        putLines(out);
        return;
      }
    }
    out.insert(out.end(), mine.begin(), mine.end());
    putLines(out);
  }

private:
  struct Deep {
    bool is = false;
    Frame frame{};
    double from = 0.0, to = 0.0;
  };
  struct Line {
    Point a, b;
  };
  struct Leaf {
    Knots k;
    bool kept;
  };
  // An element kept whole (from `from`), or a leaf of one; the ways it begins and ends along.
  struct Piece {
    Knots k;
    Point from;
    std::size_t element;
    bool whole, kept;
    Point in, out;
  };

  // What the outline reaches beyond a piece besides the half width: a cap's or a round join's
  // half width, or a mitre tip within a 64th of it (runs break at sharper joins).
  double reach() const { return mHalf + 1.0 / 64; }

  Point startTangent(std::size_t k) const {
    Element const& e = mF.elements[k];
    Point const from = k == 0 ? mF.start : mF.elements[k - 1].d;
    if (!e.curve) return minus(e.d, from);
    for (Point const& p : {e.b, e.c, e.d})
      if (!none(minus(p, from))) return minus(p, from);
    return {0.0, 0.0};
  }
  Point endTangent(std::size_t k) const {
    Element const& e = mF.elements[k];
    Point const from = k == 0 ? mF.start : mF.elements[k - 1].d;
    if (!e.curve) return minus(e.d, from);
    for (Point const& p : {e.c, e.b, from})
      if (!none(minus(e.d, p))) return minus(e.d, p);
    return {0.0, 0.0};
  }

  // The end (one past) of the run from element i: the elements whose control points stay within
  // the sliver across the line of element i's chord, met at joins a mitre does not sharpen.
  std::size_t runFrom(std::size_t i) {
    std::vector<Element> const& es = mF.elements;
    Point const o = i == 0 ? mF.start : es[i - 1].d, chord = minus(es[i].d, o);
    double const length = std::hypot(chord.x, chord.y);
    if (!(length >= 1.0)) return i;
    mFrame = {o, {chord.x / length, chord.y / length}, {-chord.y / length, chord.x / length}};
    mLo = mHi = 0.0;
    std::size_t j = i;
    for (; j < es.size(); ++j) {
      if (j > i && mMitred) {
        Point const in = endTangent(j - 1), out = startTangent(j);
        if (!none(in) && !none(out) && !joinsAsRound(in, out, mHalf)) break;
      }
      double lo = mLo, hi = mHi;
      Element const& e = es[j];
      for (Point const& p : {e.b, e.c, e.d}) {
        double const c = mFrame.across(p);
        lo = std::min(lo, c), hi = std::max(hi, c);
      }
      if (hi - lo > kSliverPixels) break;
      mLo = lo, mHi = hi;
    }
    return j;
  }

  void alongExtent(std::size_t k, Frame const& f, double& lo, double& hi) const {
    Element const& e = mF.elements[k];
    Point const from = k == 0 ? mF.start : mF.elements[k - 1].d;
    if (!e.curve) {
      lo = std::min(f.along(from), f.along(e.d)), hi = std::max(f.along(from), f.along(e.d));
      return;
    }
    cubicExtent(f.along(from), f.along(e.b), f.along(e.c), f.along(e.d), lo, hi);
  }

  void putWhole(Point const& from, Element const& e, std::vector<cairo_path_data_t>& mine) {
    if (!mOpen) detail::put(mine, CAIRO_PATH_MOVE_TO, {from}), mOpen = true;
    if (e.curve)
      detail::put(mine, CAIRO_PATH_CURVE_TO, {e.b, e.c, e.d});
    else
      detail::put(mine, CAIRO_PATH_LINE_TO, {e.d});
  }

  // A curve (or a line as one) halved as the library halves it, into mLeaves: a piece wholly
  // inside the deep part (its outline within it) is dropped; one wholly outside it, or one the
  // library draws as a single piece that reaches little into it, is kept as it is, so the
  // library halves it into its own pieces again. A piece the library draws as one is halved
  // further only where it strokes it as the line between its ends (the curve leaves and reaches
  // them along that line): elsewhere (a cusp, a turn beyond an end) its outline there is the
  // library's own, which the halves' would not be.
  void cut(Knots const& k, Deep const& deep, int depth) {
    double lo = deep.frame.along(pointOf(k.a)), hi = lo;
    for (Fixed const& p : {k.b, k.c, k.d}) {
      double const a = deep.frame.along(pointOf(p));
      lo = std::min(lo, a), hi = std::max(hi, a);
    }
    double const beyond = mHalf + reach();
    if (lo - beyond >= deep.from && hi + beyond <= deep.to) {
      mLeaves.push_back({k, false});
      return;
    }
    bool const reachesIn = hi + beyond > deep.from && lo - beyond < deep.to;
    bool const flat = flatnessError(k) < mTolerance2;
    Point const chord{double(k.d.x - k.a.x), double(k.d.y - k.a.y)};
    if (!reachesIn || depth >= kDeepestHalving ||
        (flat && (hi - lo <= std::max(kLongestCut, 2 * mHalf) || none(chord) || !sameWay(firstSlope(k), chord) ||
                  !sameWay(lastSlope(k), chord)))) {
      mLeaves.push_back({k, true});
      return;
    }
    Fixed const ab = half(k.a, k.b), bc = half(k.b, k.c), cd = half(k.c, k.d);
    Fixed const abbc = half(ab, bc), bccd = half(bc, cd), mid = half(abbc, bccd);
    cut({k.a, ab, abbc, mid}, deep, depth + 1);
    cut({mid, bccd, cd, k.d}, deep, depth + 1);
  }

  // Whether the pen's outline along u and along v lies within a 64th of a pixel of one another.
  bool sameWay(Point const& u, Point const& v) const {
    double const dot = u.x * v.x + u.y * v.y, cross = u.x * v.y - u.y * v.x;
    return dot > 0.0 && std::fabs(cross) * 64 * mHalf <= std::hypot(u.x, u.y) * std::hypot(v.x, v.y);
  }

  // The ways the library strokes leaf i's ends along: within the curve, it goes on from a
  // piece's first point along the way to its next one, and no other.
  Point firstWay(std::size_t i) const {
    Knots const& k = mLeaves[i].k;
    return i == 0 ? firstSlope(k) : Point{double(k.b.x - k.a.x), double(k.b.y - k.a.y)};
  }
  Point lastWay(std::size_t i) const {
    Knots const& k = mLeaves[i].k;
    return i + 1 == mLeaves.size() ? lastSlope(k) : Point{double(k.d.x - k.c.x), double(k.d.y - k.c.y)};
  }

  // Whether a square cap along `way` lies within a 64th of a pixel of the stroke of the line
  // `frame` follows (a square cap turned across the line reaches beyond the width by up to
  // 0.41 of half of it); any other cap does.
  bool capsAlong(Point const& way, Frame const& frame) const {
    if (!mSquare) return true;
    double const length = std::hypot(way.x, way.y);
    if (!(length > 0.0)) return false;
    double const c = std::fabs(way.x * frame.u.x + way.y * frame.u.y) / length,
                 s = std::fabs(way.x * frame.u.y - way.y * frame.u.x) / length;
    return mHalf * (c + s - 1) <= 1.0 / 64;
  }

  // Element k (from `from`) as the library's knots (a line's at its thirds).
  Knots knotsOf(std::size_t k, Point const& from) const {
    Element const& e = mF.elements[k];
    Fixed const a = fixedOf(from), d = fixedOf(e.d);
    return e.curve ? Knots{a, fixedOf(e.b), fixedOf(e.c), d}
                   : Knots{a,
                           {a.x + (d.x - a.x) / 3, a.y + (d.y - a.y) / 3},
                           {a.x + 2 * (d.x - a.x) / 3, a.y + 2 * (d.y - a.y) / 3},
                           d};
  }
  // The ways the library strokes element k's ends along.
  void waysOf(std::size_t k, Knots const& knots, Point& first, Point& last) const {
    Point const chord{double(knots.d.x - knots.a.x), double(knots.d.y - knots.a.y)};
    first = mF.elements[k].curve ? firstSlope(knots) : chord;
    last = mF.elements[k].curve ? lastSlope(knots) : chord;
  }

  // Where a kept piece meets a dropped one, it is capped there, within the dropped one's deep
  // part: a cap that would not lie along the run keeps the dropped piece, which moves the cap
  // on to its other end; where a piece so kept meets its neighbour within the curve at a turn
  // (see leavesJoinAsWhole), their element is kept whole.
  void capsLieAlong() {
    std::vector<std::size_t> meets;  // between piece i and i + 1
    for (std::size_t i = 0; i + 1 < mPieces.size(); ++i)
      if (mPieces[i].kept != mPieces[i + 1].kept) meets.push_back(i);
    while (!meets.empty()) {
      std::size_t const i = meets.back();
      meets.pop_back();
      Piece& p = mPieces[i];
      Piece& q = mPieces[i + 1];
      if (p.kept == q.kept) continue;
      bool const qDropped = p.kept;
      Piece& dropped = qDropped ? q : p;
      if (capsAlong(qDropped ? p.out : q.in, mDeep[dropped.element].frame)) continue;
      dropped.kept = true;
      std::size_t lo = i, hi = i + 2;  // the pieces whose ends may now meet dropped ones
      if (p.element == q.element && !joinsAsRound(p.out, q.in, mHalf)) {
        std::size_t const k = p.element;
        while (lo > 0 && mPieces[lo - 1].element == k) --lo;
        while (hi < mPieces.size() && mPieces[hi].element == k) ++hi;
        for (std::size_t j = lo; j < hi; ++j) mPieces[j].kept = mPieces[j].whole = true;
        waysOf(k, knotsOf(k, mPieces[lo].from), mPieces[lo].in, mPieces[hi - 1].out);
      } else if (qDropped) {
        lo = i + 1;
      } else {
        hi = i + 1;
      }
      if (lo > 0) meets.push_back(lo - 1);
      if (hi < mPieces.size()) meets.push_back(hi - 1);
    }
  }

  // Whether the library strokes the kept pieces in mLeaves where they meet as it strokes the
  // whole element there: where two meet, it joins them with the pen's own join, while within the
  // curve it goes on from one piece to the next (round only where it turns back), so at a turn
  // between them (a cusp, or the grid's rounding of a small piece's ends) a mitre would reach
  // out, a bevel fall short and even a round join paint what the curve's own outline, winding
  // back there, leaves; a piece's end within the curve (joined or capped) has the way the
  // library goes on there; and the element's ends, which join its neighbours (or are capped),
  // go the ways `first` and `last` of the element's own (the grid's rounding of a small piece
  // turns them). Where not, the element is kept whole.
  bool leavesJoinAsWhole(Point const& first, Point const& last) const {
    for (std::size_t i = 0; i < mLeaves.size(); ++i) {
      if (!mLeaves[i].kept) continue;
      Point const in = firstWay(i), out = lastWay(i);
      if (none(in) || none(out)) return false;
      if (i == 0 && !sameWay(in, first)) return false;
      if (i + 1 == mLeaves.size() && !sameWay(out, last)) return false;
      if (i > 0 && mLeaves[i - 1].kept && !joinsAsRound(lastWay(i - 1), in, mHalf)) return false;
    }
    return true;
  }

  void putLines(std::vector<cairo_path_data_t>& out) const {
    for (Line const& l : mLines) {
      detail::put(out, CAIRO_PATH_MOVE_TO, {l.a});
      detail::put(out, CAIRO_PATH_LINE_TO, {l.b});
    }
  }

  Figure const& mF;
  double mHalf, mTolerance2;
  bool mMitred, mSquare;
  std::vector<Deep> mDeep;
  std::vector<Line> mLines;
  std::vector<Leaf> mLeaves;
  std::vector<Piece> mPieces;
  Frame mFrame{};
  double mLo = 0.0, mHi = 0.0;
  bool mOpen = false;
  std::size_t mFirstEnd = 0;
};

// A curve's pieces as the library flattens it: halved until flat, each piece's start but the
// first, unless it is where the last one began, given to `piece`.
template <class Piece>
void halveIntoPieces(Knots const& k, double tolerance2, Fixed& last, Piece const& piece) {
  if (flatnessError(k) < tolerance2) {
    if (k.a.x == last.x && k.a.y == last.y) return;
    piece(pointOf(k.a));
    last = k.a;
    return;
  }
  Fixed const ab = half(k.a, k.b), bc = half(k.b, k.c), cd = half(k.c, k.d);
  Fixed const abbc = half(ab, bc), bccd = half(bc, cd), mid = half(abbc, bccd);
  halveIntoPieces({k.a, ab, abbc, mid}, tolerance2, last, piece);
  halveIntoPieces({mid, bccd, cd, k.d}, tolerance2, last, piece);
}

// A curve's pieces onto `out` as lines.
void flattenInto(Knots const& k, double tolerance2, Fixed& last, std::vector<cairo_path_data_t>& out) {
  halveIntoPieces(k, tolerance2, last, [&](Point const& p) { put(out, CAIRO_PATH_LINE_TO, {p}); });
}

}  // namespace

// A mitre reaches beyond the round by half the width times 1 / cos(half the turn) - 1, a bevel
// falls short of it by less.
bool joinsAsRound(Point const& u, Point const& v, double halfWidth) {
  double const turn = (u.x * v.x + u.y * v.y) / (std::hypot(u.x, u.y) * std::hypot(v.x, v.y));
  double const halfTurn = std::sqrt(std::max(0.0, (1 + turn) / 2));
  return halfTurn > 0.0 && halfWidth * (1 / halfTurn - 1) <= 1.0 / 64;
}

void libraryPieces(Point const& a, Point const& b, Point const& c, Point const& d, double tolerance,
                   std::vector<Point>& ends) {
  Knots const k{fixedOf(a), fixedOf(b), fixedOf(c), fixedOf(d)};
  Fixed last = k.a;
  halveIntoPieces(k, tolerance * tolerance, last, [&](Point const& p) { ends.push_back(p); });
  // The end comes last even where the last piece ends there already (a piece of no length).
  ends.push_back(d);
}

bool flattenedCurves(cairo_path_t const* path, double tolerance, std::vector<cairo_path_data_t>& flat) {
  flat.clear();
  if (!(tolerance > 0.0)) return false;
  bool curved = false;
  for (int i = 0; i < path->num_data && !curved; i += path->data[i].header.length)
    curved = path->data[i].header.type == CAIRO_PATH_CURVE_TO;
  if (!curved) return false;
  flat.reserve(std::size_t(path->num_data));
  Point current{0.0, 0.0}, start{0.0, 0.0};
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    cairo_path_data_t const* const e = path->data + i;
    cairo_path_data_type_t const type = e->header.type;
    if (type == CAIRO_PATH_CLOSE_PATH) {
      put(flat, type, {});
      current = start;
      continue;
    }
    int const points = type == CAIRO_PATH_CURVE_TO ? 3 : 1;
    for (int k = 1; k <= points; ++k)
      if (!(std::fabs(e[k].point.x) < kFarthestFixed) || !(std::fabs(e[k].point.y) < kFarthestFixed)) {
        std::vector<cairo_path_data_t>().swap(flat);
        return false;
      }
    Point const end{e[points].point.x, e[points].point.y};
    if (type == CAIRO_PATH_CURVE_TO) {
      Knots const k{fixedOf(current), fixedOf({e[1].point.x, e[1].point.y}), fixedOf({e[2].point.x, e[2].point.y}),
                    fixedOf(end)};
      // One whose control points lie on its ends is its chord.
      bool const chord = k.a.x == k.b.x && k.a.y == k.b.y && k.c.x == k.d.x && k.c.y == k.d.y;
      Fixed last = k.a;
      if (!chord) flattenInto(k, tolerance * tolerance, last, flat);
      put(flat, CAIRO_PATH_LINE_TO, {end});
    } else {
      put(flat, type, {end});
      if (type == CAIRO_PATH_MOVE_TO) start = end;
    }
    current = end;
  }
  return true;
}

bool thinnedCurves(cairo_path_t const* path, OutlineStyle const& style, double tolerance,
                   std::vector<cairo_path_data_t>& thinned) {
  thinned.clear();
  if (path->num_data < kFewestThinnedElements || !style.stroke || !roundPen(style.matrix) || !(style.width > 0.0) ||
      !(tolerance > 0.0))
    return false;
  std::vector<Figure> figures;
  bool curved = false;
  if (!readFigures(path, figures, curved) || !curved) return false;
  double const halfWidth = deviceWidth(style) / 2;
  bool const mitred = style.join == CAIRO_LINE_JOIN_MITER;
  std::size_t elements = 0, reached = 0;
  std::vector<FigureThinning> thinnings;
  thinnings.reserve(figures.size());
  for (Figure const& f : figures) {
    elements += f.elements.size();
    thinnings.emplace_back(f, halfWidth, tolerance, mitred, style.cap == CAIRO_LINE_CAP_SQUARE);
    if (!f.elements.empty()) reached += thinnings.back().findRuns();
  }
  // Worth the copy only where most of the curves lose their deep parts.
  if (2 * reached < elements) return false;
  thinned.reserve(std::size_t(path->num_data));
  for (std::size_t k = 0; k < figures.size(); ++k) {
    if (figures[k].elements.empty()) {
      put(thinned, CAIRO_PATH_MOVE_TO, {figures[k].start});
      if (figures[k].closed) put(thinned, CAIRO_PATH_CLOSE_PATH, {});
      continue;
    }
    thinnings[k].put(thinned);
  }
  return true;
}

}  // namespace zkplatform::detail
