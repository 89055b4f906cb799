/*
 * Builds a path as two lists walked in step, verbs and points, where a move or line takes one
 * point, a quad two, a cubic three and a close none. An append that fails halfway takes its verbs
 * back out, so the lists still match. Rectangles and arcs are broken down into these same verbs.
 */
#include <zkplatform/quartz_path.h>

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <numbers>

namespace zkplatform {

// A verb and its points go on together or not at all: a verb without its points would make
// every later element read the points of the one before.
void DrawPath::add(Verb verb, std::initializer_list<DrawPoint> points) {
  mVerbs.push_back(verb);
  try {
    mPoints.insert(mPoints.end(), points.begin(), points.end());
  } catch (...) {
    mVerbs.pop_back();
    throw;
  }
}

void DrawPath::moveTo(double x, double y) { add(Verb::Move, {{x, y}}); }

void DrawPath::lineTo(double x, double y) { add(Verb::Line, {{x, y}}); }

void DrawPath::quadTo(double cx, double cy, double x, double y) { add(Verb::Quad, {{cx, cy}, {x, y}}); }

void DrawPath::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  add(Verb::Cubic, {{c1x, c1y}, {c2x, c2y}, {x, y}});
}

void DrawPath::close() { mVerbs.push_back(Verb::Close); }

void DrawPath::addRect(DrawRect const& r) {
  moveTo(r.x, r.y);
  lineTo(r.x + r.width, r.y);
  lineTo(r.x + r.width, r.y + r.height);
  lineTo(r.x, r.y + r.height);
  close();
}

// The signed angle from start to end: 0 to 2 pi, or -2 pi to 0 when clockwise. An end on the wrong
// side is wrapped by whole turns: from 0 to -pi/2, not clockwise, fmod leaves -pi/2 and adding 2
// pi gives 3 pi/2. Equal angles give 0, not a full circle.
double DrawPath::arcSweep(double startAngle, double endAngle, bool clockwise) {
  double const twoPi = 2.0 * std::numbers::pi;
  double sweep = endAngle - startAngle;
  if (!clockwise) {
    if (sweep < 0.0) sweep = std::fmod(sweep, twoPi) + twoPi;
    return std::min(sweep, twoPi);
  }
  if (sweep > 0.0) sweep = std::fmod(sweep, twoPi) - twoPi;
  return std::max(sweep, -twoPi);
}

void DrawPath::addArc(double cx, double cy, double radius, double startAngle, double endAngle, bool clockwise) {
  // Written as a negated test so that a NaN radius is refused too; the path is then left as it
  // was.
  if (!(radius >= 0.0) || !std::isfinite(startAngle) || !std::isfinite(endAngle)) return;
  double const sweep = arcSweep(startAngle, endAngle, clockwise);
  DrawPoint const first{cx + radius * std::cos(startAngle), cy + radius * std::sin(startAngle)};
  if (mVerbs.empty())
    moveTo(first.x, first.y);
  else
    lineTo(first.x, first.y);
  // Cubic pieces of at most a quarter turn keep the radius error below 0.03 %.
  int const pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi / 2) - 1e-9)));
  double const step = sweep / pieces;
  // The control points lie on the end tangents, k radii away: about 0.5523 for a quarter turn. A
  // clockwise step makes k negative, so the same formulas serve both directions.
  double const k = 4.0 / 3.0 * std::tan(step / 4.0);
  double angle = startAngle;
  for (int i = 0; i < pieces; ++i) {
    double const a0 = angle, a1 = angle + step;
    double const c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
    cubicTo(cx + radius * (c0 - k * s0), cy + radius * (s0 + k * c0), cx + radius * (c1 + k * s1),
            cy + radius * (s1 - k * c1), cx + radius * c1, cy + radius * s1);
    angle = a1;
  }
}

void DrawPath::addPath(DrawPath const& other, DrawTransform const* transform) {
  // A vector cannot insert a range of itself, since growing would invalidate the iterators being
  // read.
  if (&other == this) {
    DrawPath const copy = other;
    addPath(copy, transform);
    return;
  }
  // The old sizes serve twice: to undo the verbs, and to transform only the points added here.
  std::size_t const verbs = mVerbs.size(), points = mPoints.size();
  mVerbs.insert(mVerbs.end(), other.mVerbs.begin(), other.mVerbs.end());
  try {
    mPoints.insert(mPoints.end(), other.mPoints.begin(), other.mPoints.end());
  } catch (...) {
    mVerbs.resize(verbs);
    throw;
  }
  if (transform != nullptr)
    for (std::size_t i = points; i < mPoints.size(); ++i) mPoints[i] = transform->apply(mPoints[i]);
}

}  // namespace zkplatform
