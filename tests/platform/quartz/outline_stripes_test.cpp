// Long outlines drawn in stripes: every pixel within kMostStripeLevels of the library's drawing of
// the whole outline in one call, whichever way the stripes are laid and drawn.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "../../../platform/quartz/src/outline_stripes.h"
#include "../../../platform/quartz/src/round_outline.h"

// Named, for the suite's files are compiled as one unit.
namespace zkstripestest {
namespace {

using zkplatform::detail::LineBox;
using zkplatform::detail::OutlineStyle;
using zkplatform::detail::StripedOutline;

constexpr int kWidth = 320, kHeight = 240;
using Picture = std::vector<std::uint8_t>;
using Points = std::vector<std::array<double, 2>>;
constexpr std::array<float, 4> kColor{0.1f, 0.3f, 0.8f, 0.9f};
// The clip as the charts' plot area gives it: a box of half pixels.
constexpr LineBox kClip{int(10.5 * 256), int(6.5 * 256), int(310.5 * 256), int(232.5 * 256)};

struct Context {
  cairo_surface_t* surface;
  cairo_t* cr;
  explicit Context(Picture& p)
      : surface(cairo_image_surface_create_for_data(p.data(), CAIRO_FORMAT_ARGB32, kWidth, kHeight, kWidth * 4)),
        cr(cairo_create(surface)) {}
  ~Context() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

// A picture the library has drawn on, as the page is by the time its outlines come.
Picture drawnOn() {
  Picture p(std::size_t(kWidth) * kHeight * 4);
  Context c(p);
  cairo_set_source_rgba(c.cr, 0.9, 0.8, 0.7, 1);
  cairo_paint(c.cr);
  return p;
}

struct PathHolder {
  cairo_path_t* path;
  explicit PathHolder(Points const& points, bool closed) {
    Picture scratch(std::size_t(kWidth) * kHeight * 4);
    Context c(scratch);
    for (auto const& [x, y] : points) cairo_line_to(c.cr, x, y);
    if (closed) cairo_close_path(c.cr);
    path = cairo_copy_path(c.cr);
  }
  ~PathHolder() { cairo_path_destroy(path); }
};

Picture byTheLibrary(cairo_path_t const* path, OutlineStyle const& style) {
  Picture p = drawnOn();
  Context c(p);
  cairo_rectangle(c.cr, kClip.left / 256.0, kClip.top / 256.0, (kClip.right - kClip.left) / 256.0,
                  (kClip.bottom - kClip.top) / 256.0);
  cairo_clip(c.cr);
  cairo_append_path(c.cr, path);
  cairo_set_source_rgba(c.cr, kColor[0], kColor[1], kColor[2], kColor[3]);
  if (style.stroke) {
    cairo_set_line_width(c.cr, style.width);
    cairo_set_line_join(c.cr, style.join);
    cairo_set_line_cap(c.cr, style.cap);
    cairo_set_miter_limit(c.cr, style.miter);
    cairo_set_matrix(c.cr, &style.matrix);
    cairo_stroke(c.cr);
  } else {
    cairo_set_fill_rule(c.cr, style.rule);
    cairo_fill(c.cr);
  }
  return p;
}

int mostLevelsApart(Picture const& a, Picture const& b) {
  int most = 0;
  for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
  return most;
}

// A line running down the page (the stripes are laid in rows), a zig-zag across it.
Points downward(int count, unsigned seed) {
  std::mt19937 random(seed);
  Points p;
  for (int i = 0; i < count; ++i) p.push_back({12 + double(random() % 2960) / 10, 8 + 222.0 * i / (count - 1)});
  return p;
}

// A noisy series across the page (the stripes are laid in columns): many points a column, each
// segment spanning much of the plot, so that most of each stripe is covered whole.
Points noisy(int count, unsigned seed) {
  std::mt19937 random(seed);
  Points p;
  for (int i = 0; i < count; ++i) p.push_back({12 + 296.0 * i / (count - 1), 20 + double(random() % 2000) / 10});
  return p;
}

// Points at random in a square joined in turn: a scribble, whose segments cross every stripe.
Points scribble(int count) {
  std::mt19937 random(9);
  Points p;
  for (int i = 0; i < count; ++i) p.push_back({100 + double(random() % 1200) / 10, 60 + double(random() % 1200) / 10});
  return p;
}

OutlineStyle stroke(double width, cairo_line_join_t join, cairo_line_cap_t cap) {
  OutlineStyle s;
  s.stroke = true;
  s.width = width;
  s.join = join;
  s.cap = cap;
  return s;
}

TEST(OutlineStripes, EveryPixelStaysWithinTheStripesLevelsOfOneCall) {
  OutlineStyle scaled = stroke(1.25, CAIRO_LINE_JOIN_MITER, CAIRO_LINE_CAP_BUTT);
  cairo_matrix_init_scale(&scaled.matrix, 1.5, 0.75);
  OutlineStyle filled;
  filled.rule = CAIRO_FILL_RULE_EVEN_ODD;
  struct Case {
    char const* name;
    Points points;
    bool closed;
    OutlineStyle style;
    std::size_t mostAtOnce;
  } const cases[] = {
      {"a line down the page, mitred", downward(1500, 1), false, stroke(1, CAIRO_LINE_JOIN_MITER, CAIRO_LINE_CAP_BUTT),
       zkplatform::detail::kMostSegmentsAtOnce},
      {"a line down the page, round, closed", downward(1500, 2), true,
       stroke(2.5, CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_CAP_ROUND), zkplatform::detail::kMostSegmentsAtOnce},
      {"a line down the page, scaled", downward(1500, 3), false, scaled, zkplatform::detail::kMostSegmentsAtOnce},
      {"a line down the page, filled even-odd", downward(1500, 4), true, filled,
       zkplatform::detail::kMostSegmentsAtOnce},
      {"a noisy series, mitred", noisy(12000, 5), false, stroke(1, CAIRO_LINE_JOIN_MITER, CAIRO_LINE_CAP_BUTT),
       zkplatform::detail::kMostSegmentsAtOnce},
      {"a noisy series, scaled, square caps", noisy(6000, 6), false,
       [&] {
         OutlineStyle s = scaled;
         s.cap = CAIRO_LINE_CAP_SQUARE;
         return s;
       }(),
       zkplatform::detail::kMostSegmentsAtOnce},
      {"a noisy series, thin and bevelled", noisy(12000, 7), false,
       stroke(0.4, CAIRO_LINE_JOIN_BEVEL, CAIRO_LINE_CAP_BUTT), zkplatform::detail::kMostSegmentsAtOnce},
      // Beyond the most segments given the library at once: drawn one stripe of rows after another.
      {"a scribble of many segments", scribble(1200), true, stroke(1, CAIRO_LINE_JOIN_MITER, CAIRO_LINE_CAP_BUTT),
       1000},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    PathHolder const path(c.points, c.closed);
    StripedOutline outline;
    ASSERT_TRUE(outline.lay(path.path, c.style, kWidth, kHeight, kClip, c.mostAtOnce));
    Picture striped = drawnOn();
    outline.draw(striped.data(), kColor);
    EXPECT_LE(mostLevelsApart(striped, byTheLibrary(path.path, c.style)), zkplatform::detail::kMostStripeLevels);
  }
}

// A stroke's corners (small closed figures its path's stroke leaves out, as a mitre's beyond a
// round join) laid with it as one shape: within the outline's levels of the stroke's outline and
// the corners filled in one call, so that a translucent colour is laid once where they overlap,
// and not as a fill laid over the stroke. Some overlap the stroke, two cross a stripe's edge,
// one lies beyond the clip.
TEST(OutlineStripes, CornersAreLaidAsOneShapeWithTheStroke) {
  OutlineStyle const style = stroke(2, CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_CAP_BUTT);
  // Noise beyond the clip's top and bottom, whose edge rows (half pixels) the shape is clipped to.
  Points series = noisy(6000, 8);
  for (std::size_t i = 0; i < series.size(); i += 2) series[i][1] = i % 4 == 0 ? 2.0 : 238.0;
  PathHolder const path(series, false);
  Picture scratch(std::size_t(kWidth) * kHeight * 4);
  Context scratchContext(scratch);
  for (auto const& triangle : std::vector<std::array<double, 6>>{{40, 30, 47, 10, 43, 35},
                                                                  {100.2, 100, 105.5, 96, 103.9, 130},
                                                                  {150, 18, 158, 12, 152, 26},
                                                                  {200, 236, 209, 238, 204, 239}}) {
    cairo_move_to(scratchContext.cr, triangle[0], triangle[1]);
    cairo_line_to(scratchContext.cr, triangle[2], triangle[3]);
    cairo_line_to(scratchContext.cr, triangle[4], triangle[5]);
    cairo_close_path(scratchContext.cr);
  }
  cairo_path_t* const corners = cairo_copy_path(scratchContext.cr);
  // The whole: the stroke's outline and the corners in one fill, or the library's stroke and
  // the corners' fill laid one after the other.
  auto const whole = [&](bool oneShape) {
    Picture p = drawnOn();
    Context c(p);
    cairo_rectangle(c.cr, kClip.left / 256.0, kClip.top / 256.0, (kClip.right - kClip.left) / 256.0,
                    (kClip.bottom - kClip.top) / 256.0);
    cairo_clip(c.cr);
    cairo_set_source_rgba(c.cr, kColor[0], kColor[1], kColor[2], 0.5);
    if (oneShape) {
      zkplatform::detail::RoundOutline(style, cairo_get_tolerance(c.cr)).addPath(c.cr, path.path);
    } else {
      cairo_append_path(c.cr, path.path);
      cairo_set_line_width(c.cr, style.width);
      cairo_set_line_join(c.cr, style.join);
      cairo_stroke(c.cr);
    }
    cairo_append_path(c.cr, corners);
    cairo_fill(c.cr);
    return p;
  };
  StripedOutline outline;
  ASSERT_TRUE(outline.lay(path.path, style, kWidth, kHeight, kClip, zkplatform::detail::kMostSegmentsAtOnce, corners));
  Picture striped = drawnOn();
  outline.draw(striped.data(), {kColor[0], kColor[1], kColor[2], 0.5f});
  // A stripe without corners strokes as the library does, one with corners fills the outline.
  Picture const once = whole(true);
  EXPECT_LE(mostLevelsApart(striped, once), zkplatform::detail::kMostOutlineLevels);
  // The fixture's corners overlap the stroke: laid over it, they would darken the overlap.
  EXPECT_GT(mostLevelsApart(whole(false), once), 20);
  // Only a stroke joined round and capped butt takes corners.
  EXPECT_FALSE(outline.lay(path.path, stroke(2, CAIRO_LINE_JOIN_MITER, CAIRO_LINE_CAP_BUTT), kWidth, kHeight, kClip,
                           zkplatform::detail::kMostSegmentsAtOnce, corners));
  EXPECT_FALSE(outline.lay(path.path, stroke(2, CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_CAP_ROUND), kWidth, kHeight, kClip,
                           zkplatform::detail::kMostSegmentsAtOnce, corners));
  // A fill takes no corners.
  OutlineStyle filled;
  PathHolder const area(downward(1500, 4), true);
  EXPECT_FALSE(outline.lay(area.path, filled, kWidth, kHeight, kClip, zkplatform::detail::kMostSegmentsAtOnce, corners));
  cairo_path_destroy(corners);
}

// A scribble of fewer segments, a short line and a curve stay the library's to draw at once.
TEST(OutlineStripes, OutlinesNotLongOrRunningEveryWayAreLeftToTheLibrary) {
  OutlineStyle const thin = stroke(1, CAIRO_LINE_JOIN_MITER, CAIRO_LINE_CAP_BUTT);
  StripedOutline outline;
  EXPECT_FALSE(outline.lay(PathHolder(scribble(1200), true).path, thin, kWidth, kHeight, kClip));
  EXPECT_FALSE(outline.lay(PathHolder(downward(300, 1), false).path, thin, kWidth, kHeight, kClip));
  Picture scratch(std::size_t(kWidth) * kHeight * 4);
  Context c(scratch);
  for (auto const& [x, y] : downward(1500, 1)) cairo_line_to(c.cr, x, y);
  cairo_curve_to(c.cr, 10, 10, 20, 30, 40, 10);
  cairo_path_t* const curved = cairo_copy_path(c.cr);
  EXPECT_FALSE(outline.lay(curved, thin, kWidth, kHeight, kClip));
  cairo_path_destroy(curved);
}

}  // namespace
}  // namespace zkstripestest
