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

using Point = DevicePoint;

struct Figure {
  std::vector<Point> points;
  bool closed = false;
  // The points, in order, where a dash going on draws otherwise than the dashes drawn.
  std::vector<std::size_t> watched;
  // The ways, in the order of their points, a curve leaves a point or comes to one where no
  // curve goes on (its tangent there), which the library faces its stroke by where a dash goes
  // over the point: its pieces are joined round to the face, and its caps there are the face's.
  struct Face {
    std::size_t point;
    Point way;
    bool leaving;
  };
  std::vector<Face> faces;
  // The points, in order, where the style bevels a join (under butt caps) otherwise than a round
  // one draws it, and the ways the stroke comes in and goes on there: where a dash goes over one,
  // the dash is broken there, each part faced along its way and capped, and the bevel's triangle
  // between the faces' outer ends drawn besides the dashes.
  struct Corner {
    std::size_t point;
    Point in, out;
  };
  std::vector<Corner> corners;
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
  Runs(Figure const& f, double slope, double width = 0.0) : mF(f), mSlope(slope), mWidth(width) {}

  // The points kept of the figure, in order, each run thinned.
  void thin(std::vector<Point>& kept) const {
    std::vector<Point> const& q = mF.points;
    std::size_t const n = q.size();
    kept.push_back(q[0]);
    std::size_t i = 0;
    while (i + 1 < n) {
      std::size_t const end = runFrom(i);
      if (end + 1 >= i + kFewestRunPoints && thinRun(i, end, kept)) {
        i = end;
        continue;
      }
      bool upright = true;
      std::size_t steps = i;
      for (bool axis : {true, false}) {
        std::size_t const e = stepsFrom(i, axis);
        if (e > steps) steps = e, upright = axis;
      }
      if (steps + 1 >= i + kFewestRunPoints && thinSteps(i, steps, upright, kept)) {
        i = steps;
        continue;
      }
      std::size_t const last = std::max({end, steps, i + 1});
      for (std::size_t k = i + 1; k <= last; ++k) kept.push_back(q[k]);
      i = last;
    }
  }

  // The last point of the run from point i (i itself where none starts there); where `beside`,
  // the segments beside the run are steep along it too.
  std::size_t runFrom(std::size_t i, bool beside = true) const {
    std::vector<Point> const& q = mF.points;
    std::size_t const n = q.size();
    Point const d = direction(q[i], q[i + 1]);
    if (!(d.x != 0.0 || d.y != 0.0) || (beside && !besideOk(i, true, d))) return i;
    double lo = 0.0, hi = 0.0;
    std::size_t j = i + 1;
    for (; j < n; ++j) {
      double const off = across(q[j], q[i], d);
      if (!steep(q[j - 1], q[j], d) || std::max(hi, off) - std::min(lo, off) > kSliverPixels) break;
      lo = std::min(lo, off), hi = std::max(hi, off);
    }
    std::size_t end = j - 1;
    while (beside && end > i && !besideOk(end, false, d)) --end;
    return end;
  }

  // A step line's run: points within the sliver across an axis (x where `upright`), each segment
  // along the axis or across it (or, not `square`, going any way). Its last point, i where none
  // starts at i.
  std::size_t stepsFrom(std::size_t i, bool upright, bool square = true) const {
    std::vector<Point> const& q = mF.points;
    double lo = across(q[i], upright), hi = lo;
    std::size_t j = i + 1;
    for (; j < q.size(); ++j) {
      double const c = across(q[j], upright);
      bool const squared = c == across(q[j - 1], upright) || along(q[j], upright) == along(q[j - 1], upright);
      if ((square && !squared) || std::max(hi, c) - std::min(lo, c) > kSliverPixels) break;
      lo = std::min(lo, c), hi = std::max(hi, c);
    }
    return j - 1;
  }

 private:
  // Points i..end of a step line's run become those within reach of its two ends along the axis
  // (half the width and the sliver: the corners of every other point lie within the stroke of
  // the run's extent), each with the segments across that join it, and in between, lines along
  // the axis from each kept point to a level inside, across there to the next one's line and on
  // to it along the axis. Every kept point is met and left along its own segments, so its joins
  // (and the run's first and last points' joins and caps) stay; the new corners lie inside.
  bool thinSteps(std::size_t i, std::size_t end, bool upright, std::vector<Point>& kept) const {
    std::vector<Point> const& q = mF.points;
    double lowest = along(q[i], upright), highest = lowest;
    for (std::size_t k = i + 1; k <= end; ++k) {
      lowest = std::min(lowest, along(q[k], upright));
      highest = std::max(highest, along(q[k], upright));
    }
    double const reach = mWidth / 2 + kSliverPixels, inLow = lowest + reach, inHigh = highest - reach;
    if (!(inLow < inHigh)) return false;
    // Whether segment k - 1 to k runs across (or is of no length).
    auto const acrossTo = [&](std::size_t k) { return along(q[k], upright) == along(q[k - 1], upright); };
    std::vector<char> keep(end - i + 1, 0);
    for (std::size_t k = i; k <= end; ++k) {
      double const a = along(q[k], upright);
      keep[k - i] = k == i || k == end || a < inLow || a > inHigh;
    }
    for (std::size_t k = i + 1; k <= end; ++k)
      if (keep[k - 1 - i] && acrossTo(k)) keep[k - i] = 1;
    for (std::size_t k = end; k > i; --k)
      if (keep[k - i] && acrossTo(k)) keep[k - 1 - i] = 1;
    std::size_t const from = kept.size();
    auto const at = [upright](double a, double c) { return upright ? Point{c, a} : Point{a, c}; };
    std::size_t last = i;  // the last point kept
    for (std::size_t k = i + 1; k <= end; ++k) {
      if (!keep[k - i]) continue;
      if (k > last + 1) {
        // From `last` on along its segment to a level inside, then across to k's line.
        double const aL = along(q[last], upright), aF = along(q[k], upright);
        bool const leavesUp = along(q[last + 1], upright) > aL, arrivesUp = aF > along(q[k - 1], upright);
        double low = inLow, high = inHigh;
        if (leavesUp)
          low = std::max(low, aL);
        else
          high = std::min(high, aL);
        if (arrivesUp)
          high = std::min(high, aF);
        else
          low = std::max(low, aF);
        if (!(low < high)) {
          kept.resize(from);
          return false;
        }
        double level = std::round((low + high) * 128) / 256;
        if (!(low < level && level < high)) level = (low + high) / 2;
        double const cL = across(q[last], upright), cF = across(q[k], upright);
        kept.push_back(at(level, cL));
        if (cF != cL) kept.push_back(at(level, cF));
      }
      kept.push_back(q[k]);
      last = k;
    }
    return true;
  }

  static double along(Point const& p, bool upright) { return upright ? p.y : p.x; }
  static double across(Point const& p, bool upright) { return upright ? p.x : p.y; }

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
  double mWidth;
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


// The steepest a run's segments may lie off its line under `style`.
double runSlope(OutlineStyle const& style) {
  if (style.join != CAIRO_LINE_JOIN_MITER) return kMostSlope;
  // A join of two segments turned back within the slope is bevelled where the mitre's length
  // over the width, 1 / sin(half the angle between them), passes the limit.
  double const limit = std::max(style.miter, 1.0);
  return std::min(kMostSlope, std::tan(std::asin(kMitreShare / limit)));
}


// The library's rounding of a device coordinate to its 24.8 units.
double fixedRound(double v) { return std::nearbyint(v * 256.0) / 256.0; }

// The shortest piece of a dash whose direction the library's units keep within two degrees.
constexpr double kShortestPiece = 1.0 / 8;
// The step along a curve's face at its end, whose direction the library's units keep within two
// degrees.
constexpr double kFaceStep = 1.0 / 16;

// A dash pattern walked as the library's stroker walks it, in user units: the state at a
// figure's start, and a step along it (a dash ends within the library's error of its length).
class DashWalk {
 public:
  explicit DashWalk(DashPattern const& pattern) : mP(pattern) {}
  void start() {
    double offset = mP.offset;
    bool on = true;
    std::size_t i = 0;
    while (offset > 0.0 && offset >= mP.lengths[i]) {
      offset -= mP.lengths[i];
      on = !on;
      if (++i == mP.lengths.size()) i = 0;
    }
    mIndex = i;
    mOn = mStartsOn = on;
    mRemain = mP.lengths[i] - offset;
  }
  void step(double length) {
    mRemain -= length;
    if (mRemain < kFixedError) {
      if (++mIndex == mP.lengths.size()) mIndex = 0;
      mOn = !mOn;
      mRemain += mP.lengths[mIndex];
    }
  }
  bool on() const { return mOn; }
  bool startsOn() const { return mStartsOn; }
  double remain() const { return mRemain; }

 private:
  static constexpr double kFixedError = 1.0 / 512;
  DashPattern const& mP;
  std::size_t mIndex = 0;
  bool mOn = true, mStartsOn = true;
  double mRemain = 0.0;
};

// A run of a figure for its dashes: its points, the way of its line (a unit long) and the middle
// of its points across the line from its first point.
struct DashRun {
  std::size_t first, last;
  Point way;
  double across;
};

// The runs of a figure for its dashes, in order: step lines' (see Runs::stepsFrom), and where
// `lines`, lines' too (Runs::runFrom, its neighbours' segments not looked at, for no dash is
// thinned), whichever is longer. Where `anyWay` (pieces joined round, whose outline reaches
// no further than the half width from their points however they go), an axis's runs need not
// step.
void dashRuns(Figure const& f, double slope, bool lines, std::vector<DashRun>& out, bool anyWay = false) {
  out.clear();
  std::vector<Point> const& q = f.points;
  if (q.size() < kFewestRunPoints) return;
  Runs const runs(f, slope);
  for (std::size_t i = 0; i + 1 < q.size();) {
    std::size_t last = lines ? runs.runFrom(i, false) : i;
    Point way{q[i + 1].x - q[i].x, q[i + 1].y - q[i].y};
    double const l = std::hypot(way.x, way.y);
    way = l > 0.0 ? Point{way.x / l, way.y / l} : Point{0.0, 0.0};
    for (bool upright : {true, false}) {
      std::size_t const steps = runs.stepsFrom(i, upright, !anyWay);
      if (steps > last) last = steps, way = upright ? Point{0.0, 1.0} : Point{1.0, 0.0};
    }
    if (last + 1 < i + kFewestRunPoints) {
      ++i;
      continue;
    }
    double low = 0.0, high = 0.0;
    for (std::size_t k = i + 1; k <= last; ++k) {
      double const c = (q[k].x - q[i].x) * way.y - (q[k].y - q[i].y) * way.x;
      low = std::min(low, c), high = std::max(high, c);
    }
    out.push_back({i, last, way, (low + high) / 2});
    i = last;
  }
}

// The dashes of a path's figures, each an open figure of its own (the closed figure's first and
// last dash, which the library joins, one), into `out`. The dashes of a run of the figure (see
// Runs; its neighbours' segments are not looked at, for no dash is thinned) are held until the
// run ends; of those that together cover a stretch along the run, the ones that come within
// reach of the stretch's ends stay and the others are drawn as one line over the stretch's inside.
class Dasher {
 public:
  // Where `anyWay`, the dashes' pieces are joined round and may go any way (see dashRuns).
  Dasher(OutlineStyle const& style, DashPattern const& dash, double slope, std::vector<cairo_path_data_t>& out,
         bool anyWay = false)
      : mWalk(dash), mSlope(slope), mOut(out), mCtm(style.matrix), mInverse(style.matrix), mAnyWay(anyWay) {
    cairo_matrix_invert(&mInverse);
    // The caps' and round joins' half width, tilted by the slope, and the sliver.
    mReach = deviceWidth(style) / 2 * (1 + kMostSlope) + kSliverPixels;
    // A square cap covers the width as the dash's own line does; on a piece going any way, its
    // corners reach along the run as far as the half width times the square's diagonal.
    mCapped = style.cap == CAIRO_LINE_CAP_SQUARE ? deviceWidth(style) / 2 * (anyWay ? M_SQRT2 : 1.0) : 0.0;
    mMitre = style.join == CAIRO_LINE_JOIN_MITER;
    mLimit = style.miter;
  }

  void figure(Figure const& f);
  // A figure walked in parts, each an open figure going on from the last point of the one before
  // (its closing line the last part's last segment), each kept until the next one or the end.
  void begin(bool closed);
  void walk(Figure const& part);
  void end(Point const& start, bool anyElement);
  std::size_t pointsWalked() const { return mWalked; }
  std::size_t pointsOut() const { return mPointsOut; }
  // Whether a dash went on over a point its part watched.
  bool dashedOverSharpJoin() const { return mOverWatched; }
  // A bevelled join a dash went on over: where, and the ways in and on.
  struct Bevel {
    Point at, in, out;
  };
  std::vector<Bevel> const& bevels() const { return mBevels; }

 private:
  struct Held {
    std::size_t start, count;
    double low, high;  // what it covers across the whole width, along the run's line
    double reachLow = 0.0, reachHigh = 0.0;  // as far as its caps may reach along the line
  };

  static Point stepFrom(Point const& p, Point const& a, Point const& b);
  Point const* face(std::size_t point, bool leaving) const;
  void piece(std::size_t segment, Point const& from, Point const& to, double remain);
  void endDash();
  void keepMitres();
  void flush();
  void sortHeld();
  void emit(Point const* p, std::size_t count);

  DashWalk mWalk;
  double mSlope, mReach = 0.0, mCapped = 0.0;
  std::vector<cairo_path_data_t>& mOut;
  cairo_matrix_t mCtm, mInverse;
  std::size_t mWalked = 0, mPointsOut = 0;
  // The figure's.
  Figure const* mF = nullptr;
  std::vector<DashRun> mRuns;
  std::size_t mNextRun = 0;
  bool mAnyDash = false;
  // The dash being drawn, the segments it lies on, and the figure's first dash where it is
  // closed and the pattern starts on.
  std::vector<Point> mDash, mFirst;
  bool mOpen = false, mIsFirst = false, mFirstHeld = false;
  std::size_t mFromSegment = 0, mToSegment = 0;
  // The ways of the segments of its first and last pieces.
  Point mFirstWay{0.0, 0.0}, mLastWay{0.0, 0.0};
  bool mMitre = false;
  double mLimit = 10.0;
  // The held dashes of one run.
  std::size_t mHeldRun = std::size_t(-1);
  std::vector<Point> mHeldPoints;
  std::vector<Held> mHeld, mSorted;
  std::vector<std::size_t> mBuckets;
  bool mAnyWay = false;
  // The figure's: closed, of any length so far; whether the open dash comes from a part before.
  bool mClosed = false, mAnyLength = false, mCarried = false, mOverWatched = false;
  std::vector<Bevel> mBevels;
};

void Dasher::figure(Figure const& f) {
  begin(f.closed);
  walk(f);
  end(f.points[0], f.points.size() > 1);
}

void Dasher::begin(bool closed) {
  mWalk.start();
  mAnyDash = mOpen = mFirstHeld = mAnyLength = mCarried = false;
  mClosed = closed;
}

void Dasher::walk(Figure const& f) {
  // The runs held are the part before's.
  flush();
  std::vector<Point> const& q = f.points;
  std::size_t const n = q.size();
  mF = &f;
  dashRuns(f, mSlope, true, mRuns, mAnyWay);
  mNextRun = 0;
  mCarried = mOpen;
  bool& anyLength = mAnyLength;
  std::size_t const segments = f.closed ? n : n - 1;
  std::size_t watch = 0, corner = 0;
  // Whether the pattern is on at point k of the part's watched ones, and the bevels a dash goes
  // over: the library joins where a dash goes on over a point, and at the close where the
  // figure's first dash starts at its start (`closing`: k is the part's last point).
  auto const over = [&](std::size_t k, bool closing) {
    while (watch < f.watched.size() && f.watched[watch] < k) ++watch;
    if (watch < f.watched.size() && f.watched[watch] == k && mWalk.on()) mOverWatched = true;
    while (corner < f.corners.size() && f.corners[corner].point < k) ++corner;
    if (corner < f.corners.size() && f.corners[corner].point == k) {
      Figure::Corner const& c = f.corners[corner++];
      if (mWalk.on() && mOpen && (!closing || (mClosed && mWalk.startsOn()))) {
        // A bevel breaks the dash; a closing one is left to the library.
        if (closing) {
          mOverWatched = true;
          return;
        }
        endDash();
        mBevels.push_back({q[k], c.in, c.out});
      }
    }
  };
  for (std::size_t k = 0; k < segments; ++k) {
    over(k, false);
    Point const& a = q[k];
    Point const& b = q[(k + 1) % n];
    if (a == b) continue;
    anyLength = true;
    // The segment's length in user units and its direction there, as the library finds them.
    double dx = b.x - a.x, dy = b.y - a.y;
    cairo_matrix_transform_distance(&mInverse, &dx, &dy);
    if (dx == 0.0 && dy == 0.0) continue;
    double length;
    if (dx == 0.0) {
      length = std::fabs(dy), dy = dy > 0.0 ? 1.0 : -1.0;
    } else if (dy == 0.0) {
      length = std::fabs(dx), dx = dx > 0.0 ? 1.0 : -1.0;
    } else {
      length = std::hypot(dx, dy), dx /= length, dy /= length;
    }
    double remain = length;
    Point from = a;
    while (remain != 0.0) {
      double const step = std::min(mWalk.remain(), remain);
      remain -= step;
      double ex = dx * (length - remain), ey = dy * (length - remain);
      cairo_matrix_transform_distance(&mCtm, &ex, &ey);
      Point const to{a.x + fixedRound(ex), a.y + fixedRound(ey)};
      if (mWalk.on()) {
        // The library caps and joins a piece of a dash as its segment goes: one too short for
        // its units to keep that where it starts a dash going on into the next segment, or ends
        // one come from the segment before, is drawn from a step back, or to a step on.
        double const px = to.x - from.x, py = to.y - from.y;
        bool const short_ = px * px + py * py < kShortestPiece * kShortestPiece;
        if (short_ && !mOpen && remain == 0.0) {
          piece(k, stepFrom(b, a, b), b, 0.0);
        } else if (short_ && mOpen && remain != 0.0 && mDash.size() > 1) {
          piece(k, from, stepFrom(a, a, b), remain);
        } else {
          piece(k, from, to, remain);
        }
      } else if (mOpen) {
        endDash();
      }
      mWalk.step(step);
      from = to;
    }
    // The pattern turns on where the segment ends: as above.
    if (mWalk.on() && !mOpen) piece(k, stepFrom(b, a, b), b, 0.0);
  }
  over(n - 1, true);
}

void Dasher::end(Point const& start, bool anyElement) {
  if (!mAnyLength) {
    // A figure of no length but a line: the library's dot, where the pattern starts on (a lone
    // move draws nothing).
    if (anyElement && mWalk.startsOn()) {
      Point const dot[2] = {start, start};
      emit(dot, 2);
    }
    flush();
    return;
  }
  if (mClosed && mFirstHeld && mOpen) {
    // The last dash runs on into the first.
    mDash.insert(mDash.end(), mFirst.begin() + 1, mFirst.end());
    mFirstHeld = mOpen = false;
    emit(mDash.data(), mDash.size());
  }
  if (mOpen && mIsFirst) {
    // One dash all round: the library joins its ends.
    emit(mDash.data(), mDash.size());
    put(mOut, CAIRO_PATH_CLOSE_PATH, nullptr);
    mOpen = false;
  }
  if (mOpen) endDash();
  if (mFirstHeld) emit(mFirst.data(), mFirst.size());
  flush();
}

// A point kShortestPiece from p (a or b) along the segment from a to b, its other end where it is
// shorter.
Point Dasher::stepFrom(Point const& p, Point const& a, Point const& b) {
  double const l = std::hypot(b.x - a.x, b.y - a.y), step = p == a ? kShortestPiece : -kShortestPiece;
  if (l <= kShortestPiece) return p == a ? b : a;
  return {p.x + (b.x - a.x) / l * step, p.y + (b.y - a.y) / l * step};
}

// A piece of a dash on segment `segment`, `remain` of the segment left after it.
void Dasher::piece(std::size_t segment, Point const& from, Point const& to, double remain) {
  std::vector<Point> const& q = mF->points;
  Point const& a = q[segment];
  Point const& b = q[(segment + 1) % q.size()];
  if (!mOpen) {
    mDash.clear();
    mDash.push_back({fixedRound(from.x), fixedRound(from.y)});
    mOpen = true;
    mCarried = false;
    mIsFirst = !mAnyDash && mWalk.startsOn() && mClosed;
    mAnyDash = true;
    mFromSegment = segment;
    mFirstWay = {b.x - a.x, b.y - a.y};
  }
  Point const end{fixedRound(to.x), fixedRound(to.y)};
  // A short step along the face where the piece leaves or comes to one (a face of no length
  // draws nothing of its own; the step's own line lies within what the joins there draw).
  auto const along = [&](Point const& p, Point const& way, double sense) {
    double const l = std::hypot(way.x, way.y);
    return Point{fixedRound(p.x + sense * kFaceStep * way.x / l), fixedRound(p.y + sense * kFaceStep * way.y / l)};
  };
  auto const farFrom = [](Point const& p, Point const& o) { return std::hypot(p.x - o.x, p.y - o.y) > 2 * kFaceStep; };
  if (from == a && farFrom(end, a))
    if (Point const* way = face(segment, true)) mDash.push_back(along(a, *way, 1.0));
  if (remain == 0.0 && to == b && farFrom(b, mDash.back()))
    if (Point const* way = face((segment + 1) % q.size(), false)) mDash.push_back(along(b, *way, -1.0));
  mDash.push_back(end);
  mToSegment = segment;
  mLastWay = {b.x - a.x, b.y - a.y};
  ++mWalked;
  if (remain != 0.0) endDash();
}

Point const* Dasher::face(std::size_t point, bool leaving) const {
  std::vector<Figure::Face> const& faces = mF->faces;
  if (faces.empty()) return nullptr;
  // A point may have two faces, the one the stroke comes by and the one it leaves by.
  for (auto at = std::lower_bound(faces.begin(), faces.end(), point,
                                  [](Figure::Face const& f, std::size_t p) { return f.point < p; });
       at != faces.end() && at->point == point; ++at)
    if (at->leaving == leaving) return &at->way;
  return nullptr;
}

namespace {

// Whether the library mitres the join of a line going the way `in` with one going the way `out`.
bool mitred(Point const& in, Point const& out, double limit) {
  double const l = std::sqrt((in.x * in.x + in.y * in.y) * (out.x * out.x + out.y * out.y));
  return l > 0.0 && 2 <= limit * limit * (1 + (in.x * out.x + in.y * out.y) / l);
}

}  // namespace

// The library joins a dash's pieces by the ways of their whole segments, a path's lines by the
// ways of the lines as its units hold them: where a dash's first or last piece, cut where the
// dash begins or ends, goes another way so held and the two would mitre its join otherwise (a
// join near the limit), its cut end is moved by a unit to where they agree; where the join is
// mitred, to where its way is nearest the segment's.
void Dasher::keepMitres() {
  std::size_t const n = mDash.size();
  if (!mMitre || n < 3) return;
  auto const way = [](Point const& from, Point const& to) { return Point{to.x - from.x, to.y - from.y}; };
  auto const mend = [&](std::size_t end, std::size_t vertex, std::size_t other, Point const& endWay,
                        Point const& otherWay, bool endFirst) {
    auto const held = [&](Point const& p) {
      return endFirst ? mitred(way(p, mDash[vertex]), way(mDash[vertex], mDash[other]), mLimit)
                      : mitred(way(mDash[other], mDash[vertex]), way(mDash[vertex], p), mLimit);
    };
    bool const wanted = endFirst ? mitred(endWay, otherWay, mLimit) : mitred(otherWay, endWay, mLimit);
    // A mitre's tip moves far with the ways: where it is drawn, the end whose way is nearest.
    if (held(mDash[end]) == wanted && !wanted) return;
    auto const off = [&](Point const& p) {
      Point const w = endFirst ? way(p, mDash[vertex]) : way(mDash[vertex], p);
      return std::fabs(w.x * endWay.y - w.y * endWay.x) / std::hypot(w.x, w.y);
    };
    Point best = mDash[end];
    double nearest = held(best) == wanted ? off(best) : HUGE_VAL;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        Point const p{mDash[end].x + dx / 256.0, mDash[end].y + dy / 256.0};
        if (!(p == mDash[vertex]) && held(p) == wanted && off(p) < nearest) best = p, nearest = off(p);
      }
    mDash[end] = best;
  };
  // The join after the first piece, then the one before the last.
  Point const second = n == 3 ? mLastWay : way(mDash[1], mDash[2]);
  mend(0, 1, 2, mFirstWay, second, true);
  Point const before = n == 3 ? mFirstWay : way(mDash[n - 3], mDash[n - 2]);
  mend(n - 1, n - 2, n - 3, mLastWay, before, false);
}

void Dasher::endDash() {
  mOpen = false;
  mWalked += 1;
  keepMitres();
  if (mIsFirst) {
    mFirst.swap(mDash);
    mFirstHeld = true;
    return;
  }
  // The run holding every segment the dash lies on, if any (none where it comes from the part
  // before, whose segments are not this part's).
  while (!mCarried && mNextRun < mRuns.size() && mRuns[mNextRun].last <= mFromSegment) ++mNextRun;
  bool const inRun = !mCarried && mNextRun < mRuns.size() && mRuns[mNextRun].first <= mFromSegment &&
                     mToSegment < mRuns[mNextRun].last;
  if (!inRun) {
    emit(mDash.data(), mDash.size());
    return;
  }
  if (mHeldRun != mNextRun) flush();
  mHeldRun = mNextRun;
  mHeld.push_back({mHeldPoints.size(), mDash.size(), 0.0, 0.0, 0.0, 0.0});
  mHeldPoints.insert(mHeldPoints.end(), mDash.begin(), mDash.end());
}

void Dasher::flush() {
  if (mHeld.empty()) return;
  std::vector<Point> const& q = mF->points;
  Point const d = mRuns[mHeldRun].way;
  // The line drawn over a stretch's inside runs through the middle of the points across.
  Point const o{q[mRuns[mHeldRun].first].x + d.y * mRuns[mHeldRun].across,
                q[mRuns[mHeldRun].first].y - d.x * mRuns[mHeldRun].across};
  auto const along = [&](std::size_t k) { return (mHeldPoints[k].x - o.x) * d.x + (mHeldPoints[k].y - o.y) * d.y; };
  for (Held& h : mHeld) {
    h.low = h.high = along(h.start);
    for (std::size_t k = h.start + 1; k < h.start + h.count; ++k)
      h.low = std::min(h.low, along(k)), h.high = std::max(h.high, along(k));
    // A square cap goes on from its end the way the dash's segment there goes (on a piece going
    // any way, either way along the run).
    h.reachLow = h.low, h.reachHigh = h.high;
    if (mCapped > 0.0 && mAnyWay) {
      // Its caps cover the width only in part: they reach on, but cover nothing more.
      double const first = along(h.start), end = along(h.start + h.count - 1);
      h.reachLow = std::min({h.low, first - mCapped, end - mCapped});
      h.reachHigh = std::max({h.high, first + mCapped, end + mCapped});
    } else if (mCapped > 0.0 && h.count > 1) {
      std::size_t const last = h.start + h.count - 1;
      double const first = along(h.start), second = along(h.start + 1), end = along(last), before = along(last - 1);
      double const starts = first + (second > first ? -mCapped : second < first ? mCapped : 0.0);
      double const ends = end + (end > before ? mCapped : end < before ? -mCapped : 0.0);
      h.low = std::min({h.low, starts, ends}), h.high = std::max({h.high, starts, ends});
      h.reachLow = h.low, h.reachHigh = h.high;
    }
  }
  sortHeld();
  for (std::size_t s = 0; s < mSorted.size();) {
    // The stretch the dashes from s on cover together.
    double const low = mSorted[s].low;
    double high = mSorted[s].high;
    std::size_t e = s + 1;
    for (; e < mSorted.size() && mSorted[e].low <= high; ++e) high = std::max(high, mSorted[e].high);
    bool const inside = high - low > 2 * mReach;
    bool dropped = false;
    for (std::size_t k = s; k < e; ++k) {
      Held const& h = mSorted[k];
      if (inside && h.reachLow >= low + mReach && h.reachHigh <= high - mReach)
        dropped = true;
      else
        emit(mHeldPoints.data() + h.start, h.count);
    }
    if (dropped) {
      Point const line[2] = {{o.x + d.x * (low + mReach), o.y + d.y * (low + mReach)},
                             {o.x + d.x * (high - mReach), o.y + d.y * (high - mReach)}};
      emit(line, 2);
    }
    s = e;
  }
  mHeld.clear();
  mHeldPoints.clear();
  mHeldRun = std::size_t(-1);
}

// The held dashes in mSorted by where they begin: into as many buckets as there are dashes along
// the run's stretch (about one each, the dashes of a run falling all along it), each sorted.
void Dasher::sortHeld() {
  mSorted.resize(mHeld.size());
  double least = mHeld[0].low, most = least;
  for (Held const& h : mHeld) least = std::min(least, h.low), most = std::max(most, h.low);
  std::size_t const n = mHeld.size();
  double const scale = most > least ? double(n - 1) / (most - least) : 0.0;
  mBuckets.assign(n + 1, 0);
  auto const bucket = [&](Held const& h) { return std::min(n - 1, std::size_t((h.low - least) * scale)); };
  for (Held const& h : mHeld) ++mBuckets[bucket(h) + 1];
  for (std::size_t b = 1; b <= n; ++b) mBuckets[b] += mBuckets[b - 1];
  std::vector<std::size_t> next(mBuckets.begin(), mBuckets.end() - 1);
  for (Held const& h : mHeld) mSorted[next[bucket(h)]++] = h;
  for (std::size_t b = 0; b < n; ++b)
    std::sort(mSorted.begin() + std::ptrdiff_t(mBuckets[b]), mSorted.begin() + std::ptrdiff_t(mBuckets[b + 1]),
              [](Held const& a, Held const& c) { return a.low < c.low; });
}

void Dasher::emit(Point const* p, std::size_t count) {
  put(mOut, CAIRO_PATH_MOVE_TO, &p[0]);
  for (std::size_t k = 1; k < count; ++k) put(mOut, CAIRO_PATH_LINE_TO, &p[k]);
  mPointsOut += count;
}

// Whether the library strokes `figures` under `style` dashed in boxes of its own: a path of level
// and upright lines only, mitred, capped square or not at all, scaled alike or not.
bool boxedByLibrary(std::vector<Figure> const& figures, OutlineStyle const& style) {
  if (style.join != CAIRO_LINE_JOIN_MITER || !(style.miter >= M_SQRT2) || style.cap == CAIRO_LINE_CAP_ROUND ||
      style.matrix.xy != 0.0 || style.matrix.yx != 0.0)
    return false;
  for (Figure const& f : figures) {
    std::size_t const n = f.points.size();
    for (std::size_t k = 0; k + (f.closed ? 0 : 1) < n; ++k) {
      Point const& a = f.points[k];
      Point const& b = f.points[(k + 1) % n];
      if (a.x != b.x && a.y != b.y) return false;
    }
  }
  return true;
}

// The library's boxes of such a dashed path, in its 24.8 units: each piece of a dash a box the
// width across (and half the width longer at each end, capped square), and, not capped, where a
// piece ends with its segment, the square of the corner there on the side the next piece the
// library holds goes (whether or not it goes on from there). The boxes of a step line's run (see
// Runs::stepsFrom) are held until it ends; of those deep inside a stretch that the run's boxes
// along its axis cover together, none is kept, one box over the stretch's inside instead.
class BoxDasher {
 public:
  BoxDasher(OutlineStyle const& style, DashPattern const& dash, std::vector<cairo_path_data_t>& out)
      : mWalk(dash), mOut(out), mSquare(style.cap == CAIRO_LINE_CAP_SQUARE) {
    mScaleX = std::fabs(style.matrix.xx), mScaleY = std::fabs(style.matrix.yy);
    mHalfX = std::nearbyint(mScaleX * style.width / 2 * 256), mHalfY = std::nearbyint(mScaleY * style.width / 2 * 256);
  }

  void figure(Figure const& f);
  std::size_t piecesWalked() const { return mWalked; }
  std::size_t boxesOut() const { return mBoxesOut; }

 private:
  struct Piece {
    double x1, y1, x2, y2;  // 24.8 units
    bool level, forwards, join;
    std::size_t segment;
  };
  struct Box {
    double x1, y1, x2, y2;
    bool full;  // across the run's whole width
  };
  void add(Piece const& p);
  void boxesOf(Piece const& p, Piece const* next);
  void put(Box const& b, std::size_t segment);
  void flush();
  void emit(Box const& b);

  DashWalk mWalk;
  std::vector<cairo_path_data_t>& mOut;
  bool mSquare;
  double mScaleX = 1.0, mScaleY = 1.0, mHalfX = 0.0, mHalfY = 0.0;
  std::size_t mWalked = 0, mBoxesOut = 0;
  Figure const* mF = nullptr;
  std::vector<DashRun> mRuns;
  std::size_t mNextRun = 0, mHeldRun = std::size_t(-1);
  std::vector<Box> mHeld;
  // The figure's first piece and the one before the newest, whose corner waits for the next.
  Piece mFirst{}, mPending{};
  bool mHasFirst = false, mHasPending = false;
};

void BoxDasher::figure(Figure const& f) {
  std::vector<Point> const& q = f.points;
  std::size_t const n = q.size();
  mF = &f;
  dashRuns(f, 0.0, false, mRuns);
  mNextRun = 0;
  mWalk.start();
  mHasFirst = mHasPending = false;
  std::size_t const segments = f.closed ? n : n - 1;
  for (std::size_t k = 0; k < segments; ++k) {
    Point const& a = q[k];
    Point const& b = q[(k + 1) % n];
    if (a == b) continue;
    bool const level = a.y == b.y;
    double const ax = a.x * 256, ay = a.y * 256, bx = b.x * 256, by = b.y * 256;
    double const length = level ? bx - ax : by - ay, scale = level ? mScaleX : mScaleY;
    bool const forwards = length > 0;
    double remain = std::fabs(length) / 256, sign = forwards ? -1.0 : 1.0;
    bool on = false;
    Piece p{ax, ay, ax, ay, level, forwards, false, k};
    while (remain > 0.0) {
      double const step = std::min(scale * mWalk.remain(), remain);
      remain -= step;
      double const at = std::nearbyint(sign * remain * 256);
      (level ? p.x2 : p.y2) = (level ? bx : by) + at;
      on = mWalk.on();
      if (on) {
        p.join = remain <= 0.0;
        add(p);
      }
      mWalk.step(step / scale);
      p.x1 = p.x2, p.y1 = p.y2;
    }
    if (mWalk.on() && !on) {
      // The pattern turns on where the segment ends: a piece of no length there, joined.
      p.join = true;
      add(p);
    }
  }
  // The last piece's corner goes round to the first where the figure is closed and starts on.
  if (mHasPending) boxesOf(mPending, f.closed && mWalk.startsOn() && mHasFirst ? &mFirst : nullptr);
  flush();
}

void BoxDasher::add(Piece const& p) {
  ++mWalked;
  if (!mHasFirst) mFirst = p, mHasFirst = true;
  if (mHasPending) boxesOf(mPending, &p);
  mPending = p;
  mHasPending = true;
}

void BoxDasher::boxesOf(Piece const& p, Piece const* next) {
  if (!mSquare && p.join && next != nullptr) {
    Box c{p.x2, p.y2, p.x2, p.y2, false};
    if (p.level) {
      (p.forwards ? c.x2 : c.x1) += p.forwards ? mHalfX : -mHalfX;
      if (next->y2 - next->y1 > 0)
        c.y1 -= mHalfY;
      else
        c.y2 += mHalfY;
    } else {
      (p.forwards ? c.y2 : c.y1) += p.forwards ? mHalfY : -mHalfY;
      if (next->x2 - next->x1 > 0)
        c.x1 -= mHalfX;
      else
        c.x2 += mHalfX;
    }
    put(c, p.segment);
  }
  double x1 = p.x1, y1 = p.y1, x2 = p.x2, y2 = p.y2;
  if (p.level) {
    if (mSquare) (x1 <= x2 ? (x1 -= mHalfX, x2 += mHalfX) : (x1 += mHalfX, x2 -= mHalfX));
    y1 += mHalfY, y2 -= mHalfY;
  } else {
    if (mSquare) (y1 <= y2 ? (y1 -= mHalfY, y2 += mHalfY) : (y1 += mHalfY, y2 -= mHalfY));
    x1 += mHalfX, x2 -= mHalfX;
  }
  if (x1 == x2 && y1 == y2) return;
  put({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), false}, p.segment);
}

// A box of the piece on `segment`: held where a run holds the segment, else drawn.
void BoxDasher::put(Box const& b, std::size_t segment) {
  while (mNextRun < mRuns.size() && mRuns[mNextRun].last <= segment) ++mNextRun;
  if (!(mNextRun < mRuns.size() && mRuns[mNextRun].first <= segment)) {
    emit(b);
    return;
  }
  if (mHeldRun != mNextRun) flush();
  mHeldRun = mNextRun;
  Box held = b;
  // A box along the run's axis covers its width (within the sliver).
  held.full = mRuns[mNextRun].way.x == 0.0 ? b.x2 - b.x1 >= 2 * mHalfX && b.y2 > b.y1 : b.y2 - b.y1 >= 2 * mHalfY && b.x2 > b.x1;
  mHeld.push_back(held);
}

void BoxDasher::flush() {
  if (mHeld.empty()) return;
  DashRun const& run = mRuns[mHeldRun];
  bool const up = run.way.x == 0.0;
  // The middle of the run's points across its axis, in 24.8 units.
  Point const& first = mF->points[run.first];
  double const middle = std::nearbyint((up ? first.x + run.across : first.y - run.across) * 256);
  auto const low = [up](Box const& b) { return up ? b.y1 : b.x1; };
  auto const high = [up](Box const& b) { return up ? b.y2 : b.x2; };
  // The stretches the full boxes cover together, in order.
  std::vector<std::pair<double, double>> stretches;
  std::vector<Box> full;
  for (Box const& b : mHeld)
    if (b.full) full.push_back(b);
  std::sort(full.begin(), full.end(), [&](Box const& a, Box const& b) { return low(a) < low(b); });
  for (Box const& b : full) {
    if (!stretches.empty() && low(b) <= stretches.back().second)
      stretches.back().second = std::max(stretches.back().second, high(b));
    else
      stretches.emplace_back(low(b), high(b));
  }
  double const reach = kSliverPixels * 256;
  std::vector<char> filled(stretches.size(), 0);
  for (Box const& b : mHeld) {
    // The stretch whose inside holds the box, if any.
    auto const s = std::upper_bound(stretches.begin(), stretches.end(), low(b),
                                    [](double v, std::pair<double, double> const& r) { return v < r.first; });
    if (s != stretches.begin()) {
      auto const& r = *(s - 1);
      if (r.second - r.first > 2 * reach && low(b) >= r.first + reach && high(b) <= r.second - reach) {
        filled[std::size_t(s - 1 - stretches.begin())] = 1;
        continue;
      }
    }
    emit(b);
  }
  double const halfAcross = up ? mHalfX : mHalfY;
  for (std::size_t k = 0; k < stretches.size(); ++k) {
    if (!filled[k]) continue;
    double const a1 = stretches[k].first + reach, a2 = stretches[k].second - reach;
    double const c1 = middle - halfAcross, c2 = middle + halfAcross;
    emit(up ? Box{c1, a1, c2, a2, true} : Box{a1, c1, a2, c2, true});
  }
  mHeld.clear();
  mHeldRun = std::size_t(-1);
}

void BoxDasher::emit(Box const& b) {
  Point const corners[4] = {{b.x1 / 256, b.y1 / 256}, {b.x2 / 256, b.y1 / 256}, {b.x2 / 256, b.y2 / 256},
                            {b.x1 / 256, b.y2 / 256}};
  zkplatform::detail::put(mOut, CAIRO_PATH_MOVE_TO, &corners[0]);
  for (int k = 1; k < 4; ++k) zkplatform::detail::put(mOut, CAIRO_PATH_LINE_TO, &corners[k]);
  zkplatform::detail::put(mOut, CAIRO_PATH_CLOSE_PATH, nullptr);
  ++mBoxesOut;
}

// Whether a dashed stroke of `path` under `style` is one to walk the dashes of: long, under a
// round pen, of a pattern the library dashes as it goes (not one it draws as a lighter line,
// shorter than its tolerance, nor of dots it squares otherwise than a line's caps). Its period
// in device units into `period`.
bool walkable(cairo_path_t const* path, OutlineStyle const& style, DashPattern const& dash, double& period) {
  if (path->num_data < kFewestThinnedElements || !style.stroke || !roundPen(style.matrix) || !(style.width > 0.0) ||
      dash.lengths.empty() || !std::isfinite(dash.offset))
    return false;
  period = 0.0;
  for (double l : dash.lengths) {
    if (!(l >= 0.0) || !std::isfinite(l)) return false;
    if (l == 0.0 && style.cap == CAIRO_LINE_CAP_SQUARE) return false;
    period += l;
  }
  period *= std::hypot(style.matrix.xx, style.matrix.yx);
  return period >= 1.0;
}

// The way a curve (or a line) leaves `from` and comes to its end, as the library faces it there:
// toward the nearest other control point. None where it goes nowhere.
Point leaving(Point const& from, cairo_path_data_t const* e) {
  int const points = e->header.type == CAIRO_PATH_CURVE_TO ? 3 : 1;
  for (int k = 1; k <= points; ++k)
    if (!(Point{e[k].point.x, e[k].point.y} == from)) return {e[k].point.x - from.x, e[k].point.y - from.y};
  return {0.0, 0.0};
}
Point arriving(Point const& from, cairo_path_data_t const* e) {
  int const points = e->header.type == CAIRO_PATH_CURVE_TO ? 3 : 1;
  Point const d{e[points].point.x, e[points].point.y};
  for (int k = points - 1; k >= 0; --k) {
    Point const p = k == 0 ? from : Point{e[k].point.x, e[k].point.y};
    if (!(p == d)) return {d.x - p.x, d.y - p.y};
  }
  return {0.0, 0.0};
}

// The area by which the style's join of a stroke coming by `in` and going on by `out` draws more
// (a mitre) or less (a bevel) than a round one, at `halfWidth`: between the arc and the mitre's
// tip, or between the arc and the bevel's chord.
double offRound(Point const& in, Point const& out, OutlineStyle const& style, double halfWidth) {
  if (style.join == CAIRO_LINE_JOIN_ROUND) return 0.0;
  double const l = std::hypot(in.x, in.y) * std::hypot(out.x, out.y);
  if (!(l > 0.0)) return 0.0;
  double const cosine = std::clamp((in.x * out.x + in.y * out.y) / l, -1.0, 1.0), half = std::acos(cosine) / 2;
  double const r2 = halfWidth * halfWidth;
  if (style.join == CAIRO_LINE_JOIN_MITER && mitred(in, out, style.miter)) return r2 * (std::tan(half) - half);
  return r2 * (half - std::sin(half) * std::cos(half));
}

// The most points of a figure's flattened curves walked at once.
constexpr std::size_t kMostPartPoints = std::size_t(1) << 16;
// The most area, in square pixels, by which the style's join where a dash goes on over the ends
// of two curves may draw otherwise than the round join the dashes are drawn with (a sixteenth:
// 16 levels of a pixel's colour at most).
constexpr double kMostJoinArea = 1.0 / 16;

}  // namespace

bool dashedCurves(cairo_path_t const* path, OutlineStyle const& style, double tolerance, DashPattern const& dash,
                  std::vector<cairo_path_data_t>& dashes, std::vector<cairo_path_data_t>& corners) {
  dashes.clear();
  corners.clear();
  double period = 0.0;
  if (!walkable(path, style, dash, period) || !(tolerance > 0.0) || !(period > tolerance)) return false;
  double const halfWidth = deviceWidth(style) / 2;
  // Under a pen of one point the library strokes no curve at all.
  if (!(tolerance < 4 * halfWidth)) return false;
  bool curved = false;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    cairo_path_data_t const* const e = path->data + i;
    for (int k = 1; k < e->header.length; ++k)
      if (!(std::fabs(e[k].point.x) < kFarthestFixed) || !(std::fabs(e[k].point.y) < kFarthestFixed)) return false;
    curved = curved || e->header.type == CAIRO_PATH_CURVE_TO;
  }
  if (!curved) return false;
  OutlineStyle round = style;
  round.join = CAIRO_LINE_JOIN_ROUND;
  Dasher dasher(round, dash, kMostSlope, dashes, true);
  // Two parts in turn: the dasher keeps the one walked last until the next.
  Figure parts[2];
  std::size_t at = 0;
  std::vector<Point> ends;
  Point start{0.0, 0.0};
  // The way the last element came to the current point, and the way the figure's first left.
  Point in{0.0, 0.0}, first{0.0, 0.0};
  bool open = false, anyElement = false;
  // Whether the last element was a curve whose way in at its end is not yet a face.
  bool curveCame = false;
  auto const none = [](Point const& v) { return v.x == 0.0 && v.y == 0.0; };
  auto const walk = [&]() {
    Figure& part = parts[at];
    if (part.points.size() < 2) return;
    dasher.walk(part);
    at = 1 - at;
    parts[at].points.assign(1, part.points.back());
    parts[at].watched.clear();
    parts[at].faces.clear();
    parts[at].corners.clear();
  };
  auto const endFigure = [&]() {
    if (!open) return;
    walk();
    dasher.end(start, anyElement);
    open = false;
  };
  // A full part is walked before the next point, so that a point's join is watched in its part.
  auto const add = [&](Point const& p) {
    if (parts[at].points.size() >= kMostPartPoints) walk();
    parts[at].points.push_back(p);
  };
  // The join at the current point going on by `out`: where the style's differs from a round
  // one, the dasher is to tell whether a dash goes on over it. Under butt caps the dash breaks
  // there (faced along the curve it comes by, as the library faces it), the corner of the
  // bevel or mitre drawn besides the dashes, in the one fill of their outline (see
  // RoundOutline); under other caps the break would draw them, and the path is left whole.
  auto const join = [&](Point const& out) {
    if (none(out)) return;
    if (none(first)) first = out;
    if (!none(in) && offRound(in, out, style, halfWidth) > kMostJoinArea) {
      std::size_t const point = parts[at].points.size() - 1;
      if (style.cap == CAIRO_LINE_CAP_BUTT) {
        parts[at].corners.push_back({point, in, out});
        if (curveCame) parts[at].faces.push_back({point, in, false});
      } else {
        parts[at].watched.push_back(point);
      }
    }
    curveCame = false;
    in = out;
  };

  for (int i = 0; i < path->num_data && !dasher.dashedOverSharpJoin(); i += path->data[i].header.length) {
    cairo_path_data_t const* const e = path->data + i;
    cairo_path_data_type_t const type = e->header.type;
    if (type == CAIRO_PATH_CLOSE_PATH) {
      if (!open) continue;
      Point const& last = parts[at].points.back();
      if (!(last == start)) {
        join({start.x - last.x, start.y - last.y});
        add(start);
      }
      join(first);
      endFigure();
      // What follows a close goes on from the figure's start.
      continue;
    }
    int const points = type == CAIRO_PATH_CURVE_TO ? 3 : 1;
    Point const end{e[points].point.x, e[points].point.y};
    if (type == CAIRO_PATH_MOVE_TO || !open) {
      endFigure();
      // A line after a close begins at the closed figure's first point.
      if (type == CAIRO_PATH_MOVE_TO) start = end;
      parts[at].points.assign(1, start);
      parts[at].watched.clear();
      parts[at].faces.clear();
      parts[at].corners.clear();
      in = first = {0.0, 0.0};
      curveCame = false;
      // Whether the figure closes, before its next move.
      bool closes = false;
      for (int j = type == CAIRO_PATH_MOVE_TO ? i + e->header.length : i; j < path->num_data && !closes;
           j += path->data[j].header.length) {
        if (path->data[j].header.type == CAIRO_PATH_MOVE_TO) break;
        closes = path->data[j].header.type == CAIRO_PATH_CLOSE_PATH;
      }
      dasher.begin(closes);
      open = true, anyElement = false;
      if (type == CAIRO_PATH_MOVE_TO) continue;
    }
    anyElement = true;
    // The element's first piece goes in the part that holds its start, with the start's join.
    if (parts[at].points.size() >= kMostPartPoints) walk();
    Point const from = parts[at].points.back();
    join(leaving(from, e));
    Point const arrival = arriving(from, e);
    if (type == CAIRO_PATH_LINE_TO) {
      add(end);
      curveCame = false;
    } else {
      Point const out = leaving(from, e);
      if (!none(out)) parts[at].faces.push_back({parts[at].points.size() - 1, out, true});
      ends.clear();
      libraryPieces(from, {e[1].point.x, e[1].point.y}, {e[2].point.x, e[2].point.y}, end, tolerance, ends);
      for (Point const& p : ends) add(p);
      int const next = i + e->header.length;
      bool const curveNext = next < path->num_data && path->data[next].header.type == CAIRO_PATH_CURVE_TO;
      if (!none(arrival) && !curveNext) parts[at].faces.push_back({parts[at].points.size() - 1, arrival, false});
      curveCame = !none(arrival) && curveNext;
    }
    if (!none(arrival)) in = arrival;
  }
  endFigure();

  std::vector<Dasher::Bevel> const& bevels = dasher.bevels();
  if (dashes.empty() || dasher.dashedOverSharpJoin() ||
      double(dasher.pointsOut() + 3 * bevels.size()) > kMostKeptShare * double(dasher.pointsWalked())) {
    std::vector<cairo_path_data_t>().swap(dashes);
    return false;
  }
  corners.reserve(bevels.size() * 10);
  for (Dasher::Bevel const& b : bevels) {
    // Between the join's point and the two faces' ends on the side the stroke turns away from:
    // a bevel's triangle, or a mitre's four sides to where the stroke's two edges there meet,
    // each turned the same way, so that the corners are filled as their union.
    double const l1 = std::hypot(b.in.x, b.in.y), l2 = std::hypot(b.out.x, b.out.y);
    Point const u1{b.in.x / l1, b.in.y / l1}, u2{b.out.x / l2, b.out.y / l2};
    double const cross = u1.x * u2.y - u1.y * u2.x;
    if (cross == 0.0) continue;
    double const side = cross > 0.0 ? halfWidth : -halfWidth;
    Point const p1{b.at.x + side * u1.y, b.at.y - side * u1.x}, p2{b.at.x + side * u2.y, b.at.y - side * u2.x};
    Point corner[4] = {b.at, cross > 0.0 ? p1 : p2, cross > 0.0 ? p2 : p1};
    int count = 3;
    if (style.join == CAIRO_LINE_JOIN_MITER && mitred(b.in, b.out, style.miter)) {
      // The tip: from the incoming face's end along the way in, to the outgoing edge's line.
      double const t = ((p2.x - p1.x) * u2.y - (p2.y - p1.y) * u2.x) / cross;
      corner[3] = corner[2];
      corner[2] = {p1.x + t * u1.x, p1.y + t * u1.y};
      count = 4;
    }
    for (int k = 0; k < count; ++k) {
      cairo_path_data_t h;
      h.header.type = k == 0 ? CAIRO_PATH_MOVE_TO : CAIRO_PATH_LINE_TO;
      h.header.length = 2;
      corners.push_back(h);
      cairo_path_data_t p;
      p.point.x = corner[k].x, p.point.y = corner[k].y;
      corners.push_back(p);
    }
    cairo_path_data_t close;
    close.header.type = CAIRO_PATH_CLOSE_PATH;
    close.header.length = 1;
    corners.push_back(close);
  }
  return true;
}

bool dashedStroke(cairo_path_t const* path, OutlineStyle const& style, DashPattern const& dash,
                  std::vector<cairo_path_data_t>& dashes) {
  dashes.clear();
  double period = 0.0;
  if (!walkable(path, style, dash, period)) return false;
  std::vector<Figure> figures;
  if (!readFigures(path, figures)) return false;
  // Such a path the library dashes in boxes of its own, capping and joining otherwise.
  if (boxedByLibrary(figures, style)) return false;
  // What is drawn is never more than the library's dashes (a few fillers apart).
  Dasher dasher(style, dash, runSlope(style), dashes);
  for (Figure const& f : figures) dasher.figure(f);
  if (dashes.empty() || double(dasher.pointsOut()) > kMostKeptShare * double(dasher.pointsWalked())) {
    std::vector<cairo_path_data_t>().swap(dashes);
    return false;
  }
  return true;
}

bool thinnedStroke(cairo_path_t const* path, OutlineStyle const& style, std::vector<cairo_path_data_t>& thinned) {
  thinned.clear();
  if (path->num_data < kFewestThinnedElements || !style.stroke || !roundPen(style.matrix) || !(style.width > 0.0))
    return false;
  std::vector<Figure> figures;
  if (!readFigures(path, figures)) return false;
  double const slope = runSlope(style);
  std::size_t pointsIn = 0, pointsKept = 0;
  std::vector<Point> kept;
  for (Figure const& f : figures) {
    pointsIn += f.points.size();
    kept.clear();
    if (f.points.size() < kFewestRunPoints)
      kept = f.points;
    else
      Runs(f, slope, deviceWidth(style)).thin(kept);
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

bool roundPen(cairo_matrix_t const& m) {
  double const a = m.xx * m.xx + m.yx * m.yx, b = m.xy * m.xy + m.yy * m.yy, c = m.xx * m.xy + m.yx * m.yy;
  return a > 0.0 && std::fabs(a - b) <= 1e-9 * a && std::fabs(c) <= 1e-9 * a;
}

double deviceWidth(OutlineStyle const& style) { return style.width * std::hypot(style.matrix.xx, style.matrix.yx); }

}  // namespace zkplatform::detail

namespace zkplatform::detail {

bool dashedBoxes(cairo_path_t const* path, OutlineStyle const& style, DashPattern const& dash,
                 std::vector<cairo_path_data_t>& boxes) {
  boxes.clear();
  if (path->num_data < kFewestThinnedElements || !style.stroke || !(style.width > 0.0) || dash.lengths.empty())
    return false;
  double period = 0.0;
  for (double l : dash.lengths) {
    if (!(l >= 0.0) || !std::isfinite(l)) return false;
    period += l;
  }
  if (!(period * std::min(std::fabs(style.matrix.xx), std::fabs(style.matrix.yy)) >= 1.0) ||
      !std::isfinite(dash.offset))
    return false;
  std::vector<Figure> figures;
  if (!readFigures(path, figures) || !boxedByLibrary(figures, style)) return false;
  BoxDasher dasher(style, dash, boxes);
  for (Figure const& f : figures) dasher.figure(f);
  if (boxes.empty() || double(dasher.boxesOut()) > kMostKeptShare * double(dasher.piecesWalked())) {
    std::vector<cairo_path_data_t>().swap(boxes);
    return false;
  }
  return true;
}

}  // namespace zkplatform::detail
