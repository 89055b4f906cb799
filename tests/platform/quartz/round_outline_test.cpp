// The outline of a stroke of lines joined round and capped butt, filled: within a few levels of
// the library's own stroke of the lines, dashed (its stroker of dashes, which the dashes of a
// smooth line stand for) and not, whatever the lines' turns and the pen's transform.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "../../../platform/quartz/src/round_outline.h"

// Named, for the suite's files are compiled as one unit.
namespace zkroundoutlinetest {
namespace {

using zkplatform::detail::DevicePoint;
using zkplatform::detail::OutlineStyle;
using zkplatform::detail::RoundOutline;

constexpr int kSide = 200;
using Picture = std::vector<std::uint8_t>;

struct Context {
  Picture pixels = Picture(std::size_t(kSide) * kSide * 4, 0);
  cairo_surface_t* surface;
  cairo_t* cr;
  Context()
      : surface(cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, kSide, kSide, kSide * 4)),
        cr(cairo_create(surface)) {
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
  }
  ~Context() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

int mostApart(Picture const& a, Picture const& b) {
  int most = 0;
  for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
  return most;
}

struct Figure {
  std::vector<DevicePoint> points;
  bool closed;
};

Picture stroked(std::vector<Figure> const& figures, OutlineStyle const& style, bool dashed) {
  Context c;
  cairo_set_matrix(c.cr, &style.matrix);
  for (Figure const& f : figures) {
    cairo_new_sub_path(c.cr);
    for (DevicePoint const& p : f.points) cairo_line_to(c.cr, p.x, p.y);
    if (f.closed) cairo_close_path(c.cr);
  }
  cairo_set_line_width(c.cr, style.width);
  cairo_set_line_join(c.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_BUTT);
  // One dash longer than every figure: the library's stroker of dashes, over the whole.
  double const once[2] = {1e6, 1.0};
  if (dashed) cairo_set_dash(c.cr, once, 2, 0.0);
  cairo_stroke(c.cr);
  return c.pixels;
}

Picture filled(std::vector<Figure> const& figures, OutlineStyle const& style) {
  Context c;
  RoundOutline const outline(style, cairo_get_tolerance(c.cr));
  for (Figure const& f : figures) outline.add(c.cr, f.points.data(), f.points.size(), f.closed);
  cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(c.cr);
  return c.pixels;
}

OutlineStyle pen(double width, cairo_matrix_t const& m = {1, 0, 0, 1, 0, 0}) {
  OutlineStyle s;
  s.stroke = true;
  s.width = width;
  s.join = CAIRO_LINE_JOIN_ROUND;
  s.matrix = m;
  return s;
}

// A noisy series: every turn, sharp and slight, either way, segments shorter than the width.
Figure noise(int count, double step, unsigned seed) {
  std::mt19937 random(seed);
  Figure f{{}, false};
  for (int i = 0; i < count; ++i) f.points.push_back({10 + step * i, 20 + double(random() % 16000) / 100});
  return f;
}

TEST(RoundOutline, CoversWhatTheLibrarysRoundStrokeCovers) {
  double const turn = 0.4;
  cairo_matrix_t turned, mirrored, scaled;
  cairo_matrix_init_rotate(&turned, turn);
  cairo_matrix_init_scale(&mirrored, -1, 1);
  cairo_matrix_translate(&mirrored, -kSide, 0);
  cairo_matrix_init_scale(&scaled, 2.5, 2.5);
  Figure const zigzag{{{20, 20}, {60, 180}, {100, 20}, {100.5, 180}, {140, 100}, {20, 100.25}, {180, 100}}, false};
  Figure const back{{{30, 50}, {170, 50}, {30, 50}, {30, 150}, {170, 151}}, false};
  Figure const closed{{{40, 40}, {160, 60}, {150, 160}, {60, 140}, {100, 100}}, true};
  Figure const there{{{40, 60}, {160, 150}, {40, 60}}, true};
  Figure const tiny{{{50, 50}, {50.01, 50.01}, {50.2, 50}, {50.2, 52}, {120, 120}, {120, 120}, {121, 119}}, false};
  struct Case {
    char const* name;
    std::vector<Figure> figures;
    OutlineStyle style;
  } const cases[] = {
      {"noise, a pixel wide", {noise(400, 0.45, 1)}, pen(1)},
      {"noise, three wide", {noise(200, 0.9, 2)}, pen(3)},
      {"noise, nine wide", {noise(60, 3, 3)}, pen(9)},
      {"sharp turns both ways", {zigzag}, pen(6)},
      {"a wide pen of many vertices", {zigzag}, pen(60)},
      {"turned back on itself", {back}, pen(5)},
      {"closed, and a second figure", {closed, noise(50, 3, 4)}, pen(4)},
      {"closed, there and back", {there}, pen(7)},
      {"points a unit apart and repeated", {tiny}, pen(2)},
      {"under a turned pen", {zigzag, noise(100, 1.8, 5)}, pen(3, turned)},
      {"under a mirrored pen", {zigzag, closed}, pen(3, mirrored)},
      {"under a scaled pen", {zigzag, closed}, pen(1.2, scaled)},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    // The figures are in device units; the library's are in the user's.
    std::vector<Figure> user = c.figures;
    cairo_matrix_t inverse = c.style.matrix;
    cairo_matrix_invert(&inverse);
    for (Figure& f : user)
      for (DevicePoint& p : f.points) cairo_matrix_transform_point(&inverse, &p.x, &p.y);
    Picture const ours = filled(c.figures, c.style);
    EXPECT_LE(mostApart(ours, stroked(user, c.style, true)), zkplatform::detail::kMostOutlineLevels);
    EXPECT_LE(mostApart(ours, stroked(user, c.style, false)), zkplatform::detail::kMostOutlineLevels);
  }
}

// A line broken at a sharp join, its halves' outline filled with the mitre's corner there as one
// shape, covers what the library's stroke of the whole line mitred covers: each pixel once,
// where the halves' stroke and the corner's fill, even in one mask, take a pixel along a side
// they share twice.
TEST(RoundOutline, FilledWithAMitresCornerItIsTheMitredStroke) {
  OutlineStyle const style = pen(8);
  DevicePoint const at{100, 120}, before{20, 121.5}, after{150, 30};
  std::vector<Figure> const halves{{{before, at}, false}, {{at, after}, false}};
  // The corner: from the join to the two faces' outer ends and the tip where the edges meet.
  auto const unit = [](DevicePoint const& a, DevicePoint const& b) {
    double const l = std::hypot(b.x - a.x, b.y - a.y);
    return DevicePoint{(b.x - a.x) / l, (b.y - a.y) / l};
  };
  DevicePoint const u1 = unit(before, at), u2 = unit(at, after);
  double const r = style.width / 2, cross = u1.x * u2.y - u1.y * u2.x;
  ASSERT_NE(cross, 0.0);
  double const side = cross > 0 ? r : -r;
  DevicePoint const p1{at.x + side * u1.y, at.y - side * u1.x}, p2{at.x + side * u2.y, at.y - side * u2.x};
  double const t = ((p2.x - p1.x) * u2.y - (p2.y - p1.y) * u2.x) / cross;
  DevicePoint const corner[4] = {at, p1, {p1.x + t * u1.x, p1.y + t * u1.y}, p2};
  auto const addCorner = [&](cairo_t* cr) {
    for (DevicePoint const& p : corner) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
  };
  Context whole;
  cairo_move_to(whole.cr, before.x, before.y);
  cairo_line_to(whole.cr, at.x, at.y);
  cairo_line_to(whole.cr, after.x, after.y);
  cairo_set_line_width(whole.cr, style.width);
  cairo_set_line_join(whole.cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(whole.cr);

  Context one;
  RoundOutline const outline(style, cairo_get_tolerance(one.cr));
  for (Figure const& f : halves) outline.add(one.cr, f.points.data(), f.points.size(), false);
  addCorner(one.cr);
  cairo_fill(one.cr);
  EXPECT_LE(mostApart(one.pixels, whole.pixels), zkplatform::detail::kMostOutlineLevels);

  Context masked;
  cairo_push_group_with_content(masked.cr, CAIRO_CONTENT_ALPHA);
  for (Figure const& f : halves) {
    cairo_move_to(masked.cr, f.points[0].x, f.points[0].y);
    cairo_line_to(masked.cr, f.points[1].x, f.points[1].y);
  }
  cairo_set_line_width(masked.cr, style.width);
  cairo_set_line_join(masked.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(masked.cr);
  addCorner(masked.cr);
  cairo_fill(masked.cr);
  cairo_pattern_t* const cover = cairo_pop_group(masked.cr);
  cairo_set_source_rgba(masked.cr, 0, 0, 0, 1);
  cairo_mask(masked.cr, cover);
  cairo_pattern_destroy(cover);
  EXPECT_GT(mostApart(masked.pixels, whole.pixels), 2 * zkplatform::detail::kMostOutlineLevels);
}

// The library's pen: as many vertices as its tolerance needs at the width, all on its grid,
// round the circle counterclockwise.
TEST(RoundOutline, ThePenIsTheLibrarys) {
  struct Case {
    double width;
    std::size_t vertices;
  } const cases[] = {{1, 10}, {2, 14}, {3, 18}, {9, 30}, {0.1, 4}, {0.04, 1}};
  for (Case const& c : cases) {
    SCOPED_TRACE(c.width);
    RoundOutline const outline(pen(c.width), 0.1);
    std::vector<DevicePoint> const& v = outline.pen();
    ASSERT_EQ(v.size(), c.vertices);
    for (std::size_t k = 0; k < v.size(); ++k) {
      EXPECT_EQ(v[k].x * 256, std::nearbyint(v[k].x * 256));
      EXPECT_NEAR(std::hypot(v[k].x, v[k].y), c.width / 2, 1.0 / 256);
      DevicePoint const& n = v[(k + 1) % v.size()];
      if (v.size() > 2) {
        EXPECT_GT(v[k].x * n.y - v[k].y * n.x, 0.0);
      }
    }
  }
}

}  // namespace
}  // namespace zkroundoutlinetest
