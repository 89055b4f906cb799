#include "round_outline.h"

#include <algorithm>
#include <cmath>

namespace zkplatform::detail {
namespace {

double onGrid(double v) { return std::nearbyint(v * 256) / 256; }

double cross(DevicePoint const& a, DevicePoint const& b) { return a.x * b.y - a.y * b.x; }

// A figure added wound counterclockwise (its area positive), whichever way its points go.
void addWound(cairo_t* cr, DevicePoint const* p, std::size_t count) {
  double area = 0.0;
  for (std::size_t k = 0; k < count; ++k) area += cross(p[k], p[(k + 1) % count]);
  if (area == 0.0) return;
  for (std::size_t k = 0; k < count; ++k) {
    DevicePoint const& q = area > 0.0 ? p[k] : p[count - 1 - k];
    k == 0 ? cairo_move_to(cr, q.x, q.y) : cairo_line_to(cr, q.x, q.y);
  }
  cairo_close_path(cr);
}

}  // namespace

RoundOutline::RoundOutline(OutlineStyle const& style, double tolerance)
    : mHalfWidth(style.width / 2), mMatrix(style.matrix), mInverse(style.matrix) {
  cairo_matrix_invert(&mInverse);
  // The library's pen: as many vertices round a circle as keep its sides within the tolerance
  // of it (an even number, four at least), placed from the user's x axis and turned into device
  // units, one's place mirrored under a transform that mirrors.
  double const major = mHalfWidth * std::hypot(mMatrix.xx, mMatrix.yx);
  int vertices = 1;
  if (tolerance < 4 * major) vertices = 4;
  if (tolerance < major) {
    vertices = int(std::ceil(2 * M_PI / std::acos(1 - tolerance / major)));
    vertices = std::max(4, vertices + vertices % 2);
  }
  bool const mirrored = mMatrix.xx * mMatrix.yy - mMatrix.xy * mMatrix.yx < 0.0;
  for (int i = 0; i < vertices; ++i) {
    double const theta = (mirrored ? -2.0 : 2.0) * M_PI * i / vertices;
    double dx = mHalfWidth * std::cos(theta), dy = mHalfWidth * std::sin(theta);
    cairo_matrix_transform_distance(&mMatrix, &dx, &dy);
    mPen.push_back({onGrid(dx), onGrid(dy)});
  }
  mFirstAngle = std::atan2(mPen[0].y, mPen[0].x);
}

// The face is half the width across the way in user units, turned into device units; the
// library rounds it onto its grid once for both ends.
RoundOutline::Segment RoundOutline::segment(DevicePoint const& from, DevicePoint const& to) const {
  DevicePoint const way{to.x - from.x, to.y - from.y};
  double ux = way.x, uy = way.y;
  cairo_matrix_transform_distance(&mInverse, &ux, &uy);
  double const length = std::hypot(ux, uy);
  double fx = -uy / length * mHalfWidth, fy = ux / length * mHalfWidth;
  cairo_matrix_transform_distance(&mMatrix, &fx, &fy);
  return {from, to, way, {onGrid(fx), onGrid(fy)}};
}

// The fan on the outer side of the join: from the face coming in, over the pen's vertices that
// lie between the two faces there (the pen rolls over those from the one face to the other), to
// the face going on.
void RoundOutline::join(cairo_t* cr, Segment const& in, Segment const& out) const {
  if (in.face == out.face) return;
  double const turn = cross(in.way, out.way), along = in.way.x * out.way.x + in.way.y * out.way.y;
  if (turn == 0.0 && along > 0.0) return;
  // Turning counterclockwise, the stroke's outer side is to the right of its way (the faces lie
  // to its left but under a transform that mirrors).
  double const sense = turn > 0.0 ? 1.0 : -1.0, side = cross(in.way, in.face) > 0.0 ? -sense : sense;
  DevicePoint const& at = in.to;
  DevicePoint const from{side * in.face.x, side * in.face.y}, to{side * out.face.x, side * out.face.y};
  thread_local std::vector<DevicePoint> fan;
  fan.clear();
  fan.push_back(at);
  fan.push_back({at.x + from.x, at.y + from.y});
  std::size_t const n = mPen.size();
  auto const taken = [&](std::size_t k) {
    DevicePoint const& v = mPen[k % n];
    return sense * cross(from, v) > 0.0 && sense * cross(v, to) > 0.0;
  };
  if (n >= 3) {
    // The pen's vertices go counterclockwise, and those taken run together: walked the way the
    // join turns, from the first beyond the face coming in (found by its angle, a wide pen's
    // vertices being many).
    auto const next = [&](std::size_t k) { return sense > 0 ? (k + 1) % n : (k + n - 1) % n; };
    auto const previous = [&](std::size_t k) { return sense > 0 ? (k + n - 1) % n : (k + 1) % n; };
    double const turns = (std::atan2(from.y, from.x) - mFirstAngle) / (2 * M_PI);
    std::size_t k = std::size_t(std::lround((turns - std::floor(turns)) * double(n))) % n;
    for (int tries = 0; tries < 2 && !taken(k); ++tries) k = next(k);
    for (int tries = 0; tries < 2 && taken(k) && taken(previous(k)); ++tries) k = previous(k);
    for (std::size_t j = 0; j < n && taken(k); ++j, k = next(k)) fan.push_back({at.x + mPen[k].x, at.y + mPen[k].y});
  }
  fan.push_back({at.x + to.x, at.y + to.y});
  addWound(cr, fan.data(), fan.size());
}

void RoundOutline::add(cairo_t* cr, DevicePoint const* points, std::size_t count, bool closed) const {
  thread_local std::vector<DevicePoint> q;
  q.clear();
  for (std::size_t k = 0; k < count; ++k) {
    DevicePoint const p{onGrid(points[k].x), onGrid(points[k].y)};
    if (q.empty() || !(q.back() == p)) q.push_back(p);
  }
  if (closed && q.size() > 1 && q.back() == q.front()) q.pop_back();
  if (q.size() < 2) return;
  // A closed figure of two points goes there and back, joined round at both.
  std::size_t const segments = closed ? q.size() : q.size() - 1;
  Segment first{}, last{};
  for (std::size_t k = 0; k < segments; ++k) {
    Segment const s = segment(q[k], q[(k + 1) % q.size()]);
    DevicePoint const quad[4] = {{s.from.x + s.face.x, s.from.y + s.face.y},
                                 {s.to.x + s.face.x, s.to.y + s.face.y},
                                 {s.to.x - s.face.x, s.to.y - s.face.y},
                                 {s.from.x - s.face.x, s.from.y - s.face.y}};
    addWound(cr, quad, 4);
    if (k == 0)
      first = s;
    else
      join(cr, last, s);
    last = s;
  }
  if (segments == q.size()) join(cr, last, first);
}

void RoundOutline::addPath(cairo_t* cr, cairo_path_t const* lines) const {
  thread_local std::vector<DevicePoint> figure;
  figure.clear();
  auto const end = [&](bool closed) {
    add(cr, figure.data(), figure.size(), closed);
    // What follows a close goes on from the figure's start.
    DevicePoint const start = figure.empty() ? DevicePoint{0, 0} : figure.front();
    figure.clear();
    if (closed) figure.push_back(start);
  };
  for (int i = 0; i < lines->num_data; i += lines->data[i].header.length) {
    cairo_path_data_t const* const e = lines->data + i;
    if (e->header.type == CAIRO_PATH_CLOSE_PATH) {
      end(true);
      continue;
    }
    if (e->header.type == CAIRO_PATH_MOVE_TO) end(false);
    figure.push_back({e[1].point.x, e[1].point.y});
  }
  end(false);
}

}  // namespace zkplatform::detail
