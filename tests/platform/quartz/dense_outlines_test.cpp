// Which outlines are thinned or filled by their cover: a series of many points a pixel is, and
// what either would draw otherwise than the library is left whole.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../../../platform/quartz/src/area_fill.h"
#include "../../../platform/quartz/src/dense_strokes.h"

// Named, for the suite's files are compiled as one unit.
namespace zkdensetest {
namespace {

using zkplatform::detail::AreaFill;
using zkplatform::detail::dashedBoxes;
using zkplatform::detail::dashedCurves;
using zkplatform::detail::DashPattern;
using zkplatform::detail::dashedStroke;
using zkplatform::detail::LineBox;
using zkplatform::detail::OutlineStyle;
using zkplatform::detail::flattenedCurves;
using zkplatform::detail::thinnedCurves;
using zkplatform::detail::thinnedStroke;

constexpr int kWidth = 320, kHeight = 240;
constexpr LineBox kClip{int(10.5 * 256), int(6.5 * 256), int(310.5 * 256), int(232.5 * 256)};

struct Path {
  cairo_path_t* path;
  explicit Path(std::function<void(cairo_t*)> const& build) {
    cairo_surface_t* const s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* const cr = cairo_create(s);
    build(cr);
    path = cairo_copy_path(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
  }
  ~Path() { cairo_path_destroy(path); }
  std::size_t points() const {
    std::size_t n = 0;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) n += path->data[i].header.length - 1;
    return n;
  }
};

// `count` values at random, `perPixel` a pixel across from x = 20.
void noise(cairo_t* cr, int count, double perPixel, unsigned seed = 1) {
  std::mt19937 random(seed);
  for (int i = 0; i < count; ++i) cairo_line_to(cr, 20 + i / perPixel, 10 + double(random() % 2000) / 10);
}

// The same as a step line: each value a level line to the next one's place, then upright.
void stepNoise(cairo_t* cr, int count, double perPixel, unsigned seed = 1) {
  std::mt19937 random(seed);
  double y = 0;
  for (int i = 0; i < count; ++i) {
    double const x = 20 + i / perPixel;
    if (i > 0) cairo_line_to(cr, x, y);
    y = 10 + double(random() % 2000) / 10;
    cairo_line_to(cr, x, y);
  }
}

OutlineStyle thinLine() {
  OutlineStyle s;
  s.stroke = true;
  return s;
}

OutlineStyle roundLine(double width) {
  OutlineStyle s = thinLine();
  s.width = width;
  s.join = CAIRO_LINE_JOIN_ROUND;
  s.cap = CAIRO_LINE_CAP_ROUND;
  return s;
}

TEST(DenseOutlines, AStrokeOfManyPointsAPixelIsThinnedAndOthersAreNot) {
  OutlineStyle stretched = thinLine();
  cairo_matrix_init_scale(&stretched.matrix, 2, 1);
  OutlineStyle turned = thinLine();
  cairo_matrix_init_rotate(&turned.matrix, 0.3);
  OutlineStyle wideMitres = thinLine();
  wideMitres.miter = 1000;
  struct Case {
    char const* name;
    std::function<void(cairo_t*)> build;
    OutlineStyle style;
    bool thinned;
    double mostKept;  // of the path's elements
  } const cases[] = {
      {"noise, 500 points a pixel", [](cairo_t* cr) { noise(cr, 20000, 500); }, thinLine(), true, 0.1},
      {"noise under a turned pen", [](cairo_t* cr) { noise(cr, 20000, 500); }, turned, true, 0.1},
      // Only segments within a thousandth of upright keep their turns back bevelled: the runs
      // end at the others.
      {"noise under mitres that reach far", [](cairo_t* cr) { noise(cr, 20000, 500); }, wideMitres, true, 0.5},
      {"steps, 500 points a pixel", [](cairo_t* cr) { stepNoise(cr, 20000, 500); }, thinLine(), true, 0.2},
      {"steps under a turned pen", [](cairo_t* cr) { stepNoise(cr, 20000, 500); }, turned, true, 0.2},
      {"noise, 3 points a pixel", [](cairo_t* cr) { noise(cr, 2000, 3); }, thinLine(), false, 0},
      {"steps, 3 points a pixel", [](cairo_t* cr) { stepNoise(cr, 2000, 3); }, thinLine(), false, 0},
      {"steps under a pen wider one way", [](cairo_t* cr) { stepNoise(cr, 20000, 500); }, stretched, false, 0},
      {"noise under a pen wider one way", [](cairo_t* cr) { noise(cr, 20000, 500); }, stretched, false, 0},
      {"noise ending in a curve",
       [](cairo_t* cr) {
         noise(cr, 20000, 500);
         cairo_curve_to(cr, 1, 2, 3, 4, 5, 6);
       },
       thinLine(), false, 0},
      {"a few points", [](cairo_t* cr) { noise(cr, 100, 500); }, thinLine(), false, 0},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    Path const path(c.build);
    std::vector<cairo_path_data_t> thinned;
    EXPECT_EQ(thinnedStroke(path.path, c.style, thinned), c.thinned);
    if (c.thinned) {
      // Every figure keeps its ends: the thinned path begins and ends where the whole one does.
      ASSERT_GE(thinned.size(), 4u);
      EXPECT_LT(double(thinned.size()), c.mostKept * path.path->num_data);
      EXPECT_EQ(thinned[1].point.x, path.path->data[1].point.x);
      EXPECT_EQ(thinned.back().point.y, path.path->data[path.path->num_data - 1].point.y);
    } else {
      EXPECT_TRUE(thinned.empty());
    }
  }
}

// `count` values at random, `perPixel` a pixel across from x = 20, as a smooth line draws them:
// a curve from each to the next, leaving each along its neighbours' chord; where `cusps`, each
// curve leaves its point back the way the one before came in; where `levels`, the values lie on
// that many levels.
void smoothNoise(cairo_t* cr, int count, double perPixel, unsigned seed = 1, bool cusps = false, unsigned levels = 0) {
  std::mt19937 random(seed);
  std::vector<double> y(static_cast<std::size_t>(count));
  for (double& v : y) v = levels == 0 ? 10 + double(random() % 2000) / 10 : 10 + 200.0 * (random() % levels) / levels;
  auto const x = [&](int i) { return 20 + i / perPixel; };
  auto const slope = [&](int i) {
    int const a = std::max(i - 1, 0), b = std::min(i + 1, count - 1);
    return std::pair<double, double>{(x(b) - x(a)) / 6, (y[std::size_t(b)] - y[std::size_t(a)]) / 6};
  };
  cairo_move_to(cr, x(0), y[0]);
  for (int i = 0; i + 1 < count; ++i) {
    auto const [ax, ay] = slope(i);
    auto const [bx, by] = slope(i + 1);
    double const leave = cusps && i > 0 ? -1.0 : 1.0;
    cairo_curve_to(cr, x(i) + ax, y[std::size_t(i)] + leave * ay, x(i + 1) - bx, y[std::size_t(i) + 1] - by,
                   x(i + 1), y[std::size_t(i) + 1]);
  }
}

// What a path hands the library of each kind, and the rows its lines and curves span in all
// (each within its points' extremes), which the library's scan converter walks.
struct Kinds {
  std::size_t curves = 0, lines = 0, moves = 0, closes = 0;
  double rows = 0.0;
  Kinds(cairo_path_data_t const* data, std::size_t size) {
    double y = 0.0;
    for (std::size_t i = 0; i < size; i += std::size_t(data[i].header.length)) {
      cairo_path_data_type_t const t = data[i].header.type;
      (t == CAIRO_PATH_CURVE_TO ? curves : t == CAIRO_PATH_LINE_TO ? lines : t == CAIRO_PATH_MOVE_TO ? moves : closes)++;
      if (t == CAIRO_PATH_CLOSE_PATH) continue;
      double lo = y, hi = y;
      for (int k = 1; k < data[i].header.length; ++k) lo = std::min(lo, data[i + k].point.y), hi = std::max(hi, data[i + k].point.y);
      if (t != CAIRO_PATH_MOVE_TO) rows += hi - lo;
      y = data[i + std::size_t(data[i].header.length) - 1].point.y;
    }
  }
};

// A smooth noisy line loses the deep parts of its runs; one whose curves do not pack into
// slivers, or that the library would draw otherwise (a pen wider one way, joins a mitre
// sharpens), or a path of lines, is left whole.
TEST(DenseOutlines, ASmoothNoisyLineLosesTheDeepPartsOfItsRuns) {
  OutlineStyle const round = roundLine(5);
  OutlineStyle stretched = thinLine();
  cairo_matrix_init_scale(&stretched.matrix, 2, 1);
  OutlineStyle turned = thinLine();
  cairo_matrix_init_rotate(&turned.matrix, 0.3);
  OutlineStyle square = turned;
  square.width = 4;
  square.cap = CAIRO_LINE_CAP_SQUARE;
  struct Case {
    char const* name;
    std::function<void(cairo_t*)> build;
    OutlineStyle style;
    bool thinned;
    // A value for the x of a point amid the path, which the library would not have given.
    std::function<double()> spoilt = nullptr;
  } const cases[] = {
      {"500 values a pixel", [](cairo_t* cr) { smoothNoise(cr, 20000, 500); }, thinLine(), true},
      {"500 values a pixel, thick, round", [](cairo_t* cr) { smoothNoise(cr, 20000, 500); }, round, true},
      {"under a turned pen", [](cairo_t* cr) { smoothNoise(cr, 20000, 500); }, turned, true},
      // The square caps where its curves leave the deep parts lie along the runs, or are moved on.
      {"thick, square caps, under a turned pen", [](cairo_t* cr) { smoothNoise(cr, 20000, 500); }, square, true},
      {"closed", [](cairo_t* cr) { smoothNoise(cr, 20000, 500), cairo_close_path(cr); }, thinLine(), true},
      {"3 values a pixel", [](cairo_t* cr) { smoothNoise(cr, 2000, 3); }, thinLine(), false},
      {"a few values", [](cairo_t* cr) { smoothNoise(cr, 200, 500); }, thinLine(), false},
      {"under a pen wider one way", [](cairo_t* cr) { smoothNoise(cr, 20000, 500); }, stretched, false},
      {"a cusp at every value, mitred", [](cairo_t* cr) { smoothNoise(cr, 20000, 500, 1, true); }, thinLine(), false},
      {"lines", [](cairo_t* cr) { noise(cr, 20000, 500); }, thinLine(), false},
      {"a point not a number", [](cairo_t* cr) { smoothNoise(cr, 20000, 500); }, thinLine(), false,
       [] { return std::nan(""); }},
      {"a point at infinity", [](cairo_t* cr) { smoothNoise(cr, 20000, 500); }, thinLine(), false,
       [] { return -HUGE_VAL; }},
      {"a point beyond the library's grid", [](cairo_t* cr) { smoothNoise(cr, 20000, 500); }, thinLine(), false,
       [] { return 1e12; }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    Path const path(c.build);
    // The end of the curve amid the path: after the move's two entries, each curve has four.
    if (c.spoilt) path.path->data[2 + 4 * (path.path->num_data / 8) + 3].point.x = c.spoilt();
    std::vector<cairo_path_data_t> thinned;
    EXPECT_EQ(thinnedCurves(path.path, c.style, 0.1, thinned), c.thinned);
    if (!c.thinned) {
      EXPECT_TRUE(thinned.empty());
      continue;
    }
    Kinds const whole(path.path->data, std::size_t(path.path->num_data)), kept(thinned.data(), thinned.size());
    // The library's pieces of the runs' ends and a line through each run's deep part: a
    // fraction of the rows the whole path's curves cross.
    EXPECT_LT(kept.rows, whole.rows / 8);
    EXPECT_GT(kept.lines, 0u);
    EXPECT_EQ(kept.closes, 0u);
    // The figure begins where it did, and its last curve ends where it did.
    EXPECT_EQ(thinned[0].header.type, CAIRO_PATH_MOVE_TO);
    cairo_path_data_t last = path.path->data[1];
    for (int i = 0; i < path.path->num_data; i += path.path->data[i].header.length)
      if (path.path->data[i].header.type == CAIRO_PATH_CURVE_TO) last = path.path->data[i + 3];
    bool const endKept = std::any_of(thinned.begin(), thinned.end(), [&](cairo_path_data_t const& d) {
      return d.point.x == last.point.x && d.point.y == last.point.y;
    });
    EXPECT_TRUE(endKept);
    cairo_path_data_t const& first = path.path->data[1];
    if (whole.closes == 0) {
      EXPECT_EQ(thinned[1].point.x, first.point.x);
      EXPECT_EQ(thinned[1].point.y, first.point.y);
    } else {
      // The close's line, from the last point back to the first, and on along the first curve.
      bool closing = false;
      for (std::size_t i = 0; i + 1 < thinned.size(); i += std::size_t(thinned[i].header.length))
        closing = closing || (thinned[i].header.type == CAIRO_PATH_LINE_TO && thinned[i + 1].point.x == first.point.x &&
                              thinned[i + 1].point.y == first.point.y);
      EXPECT_TRUE(closing);
    }
  }
}

// A fill's curves are flattened as the library flattens them: point for point its own flat copy
// of the path, at its tolerance and a coarser one, through closes, a curve whose control points
// lie on its ends, and lines among the curves; a path of lines alone is left as it is.
TEST(DenseOutlines, AFillsCurvesAreTheLibrarysOwnLines) {
  auto const build = [](cairo_t* cr) {
    smoothNoise(cr, 3000, 50);
    cairo_curve_to(cr, 90, 100, 95, 120, 95, 120);
    cairo_line_to(cr, 95, 210);
    cairo_line_to(cr, 20, 210);
    cairo_close_path(cr);
    cairo_move_to(cr, 200, 20);
    cairo_curve_to(cr, 200, 20, 260, 90, 260, 90);
    cairo_curve_to(cr, 300, 20, 240, 200, 210, 60);
    cairo_close_path(cr);
  };
  for (double tolerance : {0.1, 0.5}) {
    SCOPED_TRACE(tolerance);
    cairo_surface_t* const s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* const cr = cairo_create(s);
    cairo_set_tolerance(cr, tolerance);
    build(cr);
    cairo_path_t* const path = cairo_copy_path(cr);
    cairo_path_t* const library = cairo_copy_path_flat(cr);
    std::vector<cairo_path_data_t> flat;
    ASSERT_TRUE(flattenedCurves(path, tolerance, flat));
    ASSERT_EQ(flat.size(), std::size_t(library->num_data));
    std::size_t differing = 0;
    for (std::size_t i = 0; i < flat.size(); i += std::size_t(flat[i].header.length)) {
      differing += flat[i].header.type != library->data[i].header.type || flat[i].header.length != library->data[i].header.length;
      if (flat[i].header.length == 2)
        differing += flat[i + 1].point.x != library->data[i + 1].point.x || flat[i + 1].point.y != library->data[i + 1].point.y;
    }
    EXPECT_EQ(differing, 0u);
    cairo_path_destroy(library);
    cairo_path_destroy(path);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
  }
  Path const lines([](cairo_t* cr) { noise(cr, 2000, 50); });
  std::vector<cairo_path_data_t> flat;
  EXPECT_FALSE(flattenedCurves(lines.path, 0.1, flat));
  EXPECT_TRUE(flat.empty());
}

// The lines a path hands the library, a close's among them.
std::size_t segments(cairo_path_data_t const* data, std::size_t size) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < size; i += std::size_t(data[i].header.length))
    n += data[i].header.type == CAIRO_PATH_LINE_TO || data[i].header.type == CAIRO_PATH_CLOSE_PATH;
  return n;
}

// However many points a pixel a noisy line or step line holds, what is drawn of it dashed or as
// steps is about as much as its width needs: here under 400 lines a pixel across, where the
// densest path holds over 2,000.
TEST(DenseOutlines, ANoisySeriesDashedOrInStepsIsDrawnAsItsWidthNeeds) {
  OutlineStyle const round = roundLine(3);
  OutlineStyle square = thinLine();
  square.width = 4;
  square.cap = CAIRO_LINE_CAP_SQUARE;
  DashPattern dashes;
  dashes.lengths = {6, 3};
  // Thinned, dashed, or dashed in the library's boxes (mitred steps).
  enum class Drawn { kThinned, kDashed, kBoxes };
  struct Case {
    char const* name;
    bool steps;
    Drawn drawn;
    OutlineStyle style;
  } const cases[] = {
      {"steps", true, Drawn::kThinned, thinLine()},
      {"steps, thick, round joins and caps", true, Drawn::kThinned, round},
      {"dashed", false, Drawn::kDashed, thinLine()},
      {"dashed, round joins and caps", false, Drawn::kDashed, round},
      {"dashed, square caps", false, Drawn::kDashed, square},
      {"steps, dashed, round joins and caps", true, Drawn::kDashed, round},
      {"steps, dashed, mitred", true, Drawn::kBoxes, thinLine()},
      {"steps, dashed, mitred, square caps", true, Drawn::kBoxes, square},
  };
  for (Case const& c : cases) {
    for (int perPixel : {300, 3000}) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(perPixel) + " points a pixel");
      Path const path([&](cairo_t* cr) { (c.steps ? stepNoise : noise)(cr, 40 * perPixel, perPixel, 1); });
      std::vector<cairo_path_data_t> drawn;
      ASSERT_TRUE(c.drawn == Drawn::kThinned  ? thinnedStroke(path.path, c.style, drawn)
                  : c.drawn == Drawn::kDashed ? dashedStroke(path.path, c.style, dashes, drawn)
                                              : dashedBoxes(path.path, c.style, dashes, drawn));
      EXPECT_LT(segments(drawn.data(), drawn.size()), 400u * 40);
      if (perPixel == 3000) {
        EXPECT_GT(segments(path.path->data, std::size_t(path.path->num_data)), 2000u * 40);
      }
    }
  }
}

// A dashed stroke is left to the library where its dashes could not be thinned, where its pen
// is not round, where the library draws its pattern otherwise (shorter than its tolerance, dots
// squared, a path of level and upright lines mitred), and where the path is short.
TEST(DenseOutlines, ADashedStrokeIsLeftWholeWhereItsDashesWouldNotThin) {
  OutlineStyle stretched = thinLine();
  cairo_matrix_init_scale(&stretched.matrix, 2, 1);
  OutlineStyle square = thinLine();
  square.cap = CAIRO_LINE_CAP_SQUARE;
  auto const pattern = [](std::vector<double> lengths) {
    DashPattern p;
    p.lengths = std::move(lengths);
    return p;
  };
  struct Case {
    char const* name;
    std::function<void(cairo_t*)> build;
    OutlineStyle style;
    DashPattern dash;
    bool thinned;
  } const cases[] = {
      {"noise, 500 points a pixel", [](cairo_t* cr) { noise(cr, 20000, 500); }, thinLine(), pattern({6, 3}), true},
      {"a closed figure of spokes",
       [](cairo_t* cr) {
         std::mt19937 random(4);
         for (int i = 0; i < 20000; ++i) {
           double const a = 0.6 * i / 20000, r = 10 + double(random() % 1000) / 10;
           cairo_line_to(cr, 160 + r * std::cos(a), 120 + r * std::sin(a));
         }
         cairo_close_path(cr);
       },
       thinLine(), pattern({5, 2}), true},
      {"noise, 3 points a pixel", [](cairo_t* cr) { noise(cr, 2000, 3); }, thinLine(), pattern({6, 3}), false},
      {"under a pen wider one way", [](cairo_t* cr) { noise(cr, 20000, 500); }, stretched, pattern({6, 3}), false},
      {"a pattern shorter than a pixel", [](cairo_t* cr) { noise(cr, 20000, 500); }, thinLine(), pattern({0.5, 0.25}),
       false},
      {"squared dots", [](cairo_t* cr) { noise(cr, 20000, 500); }, square, pattern({0, 4}), false},
      // The library dashes a path of level and upright lines only, mitred, in a way of its own;
      // one line at a slant more, and it dashes it as any other.
      {"mitred steps (drawn in boxes)", [](cairo_t* cr) { stepNoise(cr, 20000, 500); }, thinLine(), pattern({6, 3}),
       false},
      {"mitred steps and a slanted line",
       [](cairo_t* cr) {
         stepNoise(cr, 20000, 500);
         cairo_rel_line_to(cr, 30, 20);
       },
       thinLine(), pattern({6, 3}), true},
      {"a few points", [](cairo_t* cr) { noise(cr, 100, 500); }, thinLine(), pattern({6, 3}), false},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    Path const path(c.build);
    std::vector<cairo_path_data_t> dashes;
    EXPECT_EQ(dashedStroke(path.path, c.style, c.dash, dashes), c.thinned);
    EXPECT_EQ(dashes.empty(), !c.thinned);
    // Only the mitred steps are the library's boxes.
    EXPECT_EQ(dashedBoxes(path.path, c.style, c.dash, dashes), std::string(c.name) == "mitred steps (drawn in boxes)");
  }
}

// A dashed smooth noisy line is drawn as the path of its dashes, lines only, about as much as its
// width needs however many curves a pixel it holds (here under 400 lines a pixel across). Where
// two curves meet at an angle under a dash (at a cusp, or where a value lies between two equal
// ones, so that a curve leaves its point along no arm of its own) and the style bevels or mitres
// them under butt caps, the dash breaks there and the corner is drawn besides, turned the one
// way: a bevel's triangle within half the width of its join, a mitre's four sides within the
// mitre limit's reach. One whose curves do not pack into slivers, that the library would draw
// otherwise (a pen wider one way or of one point, a mitre or a bevel under round caps), or a
// path of lines, is left whole.
TEST(DenseOutlines, ADashedSmoothNoisyLineIsDrawnAsItsDashes) {
  OutlineStyle const thin = roundLine(1);
  OutlineStyle const thick = roundLine(5);
  OutlineStyle square = roundLine(4);
  square.cap = CAIRO_LINE_CAP_SQUARE;
  OutlineStyle stretched = thin;
  cairo_matrix_init_scale(&stretched.matrix, 2, 1);
  OutlineStyle hairline = thin;
  hairline.width = 0.02;
  OutlineStyle roundCaps = thinLine();
  roundCaps.cap = CAIRO_LINE_CAP_ROUND;
  OutlineStyle bevelled = thinLine();
  bevelled.join = CAIRO_LINE_JOIN_BEVEL;
  OutlineStyle wideMitred = thinLine();
  wideMitred.width = 2;
  OutlineStyle wideBevelled = wideMitred;
  wideBevelled.join = CAIRO_LINE_JOIN_BEVEL;
  DashPattern dashes;
  dashes.lengths = {6, 3};
  // No corners, bevels', mitres' among them, or left whole.
  enum Corners { kNone, kSome, kMitres, kLeftWhole };
  struct Case {
    char const* name;
    std::function<void(cairo_t*)> build;
    OutlineStyle style;
    Corners corners;
  } const cases[] = {
      {"500 values a pixel", [](cairo_t* cr) { smoothNoise(cr, 20000, 500); }, thin, kNone},
      {"3000 values a pixel", [](cairo_t* cr) { smoothNoise(cr, 120000, 3000); }, thin, kNone},
      {"thick, round caps", [](cairo_t* cr) { smoothNoise(cr, 20000, 500); }, thick, kNone},
      {"square caps", [](cairo_t* cr) { smoothNoise(cr, 20000, 500); }, square, kNone},
      {"closed", [](cairo_t* cr) { smoothNoise(cr, 20000, 500), cairo_close_path(cr); }, thin, kNone},
      {"a cusp at every value", [](cairo_t* cr) { smoothNoise(cr, 20000, 500, 1, true); }, thin, kNone},
      {"a cusp at every value, mitred", [](cairo_t* cr) { smoothNoise(cr, 20000, 500, 1, true); }, thinLine(), kMitres},
      {"a cusp at every value, bevelled", [](cairo_t* cr) { smoothNoise(cr, 20000, 500, 1, true); }, bevelled, kSome},
      {"a cusp at every value, mitred, round caps", [](cairo_t* cr) { smoothNoise(cr, 20000, 500, 1, true); },
       roundCaps, kLeftWhole},
      {"values alike two apart, mitred", [](cairo_t* cr) { smoothNoise(cr, 20000, 500); }, thinLine(), kSome},
      {"on three levels, bevelled", [](cairo_t* cr) { smoothNoise(cr, 3000, 256, 1, false, 3); }, wideBevelled, kSome},
      {"on three levels, mitred", [](cairo_t* cr) { smoothNoise(cr, 3000, 256, 1, false, 3); }, wideMitred, kMitres},
      {"3 values a pixel", [](cairo_t* cr) { smoothNoise(cr, 2000, 3); }, thin, kLeftWhole},
      {"a few values", [](cairo_t* cr) { smoothNoise(cr, 200, 500); }, thin, kLeftWhole},
      {"under a pen wider one way", [](cairo_t* cr) { smoothNoise(cr, 20000, 500); }, stretched, kLeftWhole},
      {"under a pen of one point", [](cairo_t* cr) { smoothNoise(cr, 20000, 500); }, hairline, kLeftWhole},
      {"lines", [](cairo_t* cr) { noise(cr, 20000, 500); }, thin, kLeftWhole},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    Path const path(c.build);
    std::vector<cairo_path_data_t> drawn, corners;
    EXPECT_EQ(dashedCurves(path.path, c.style, 0.1, dashes, drawn, corners), c.corners != kLeftWhole);
    EXPECT_EQ(corners.empty(), c.corners == kNone || c.corners == kLeftWhole);
    if (c.corners == kLeftWhole) {
      EXPECT_TRUE(drawn.empty());
      continue;
    }
    // Each corner a triangle or a mitre's four sides from its join, turned the one way (its area
    // positive), reaching no further than half the width or the mitre's limit.
    double const halfWidth = c.style.width / 2 + 1.0 / 256;
    std::size_t mitres = 0;
    for (std::size_t i = 0; i < corners.size();) {
      ASSERT_EQ(corners[i].header.type, CAIRO_PATH_MOVE_TO);
      std::vector<cairo_path_data_t> points{corners[i + 1]};
      for (i += 2; corners[i].header.type == CAIRO_PATH_LINE_TO; i += 2) points.push_back(corners[i + 1]);
      ASSERT_EQ(corners[i].header.type, CAIRO_PATH_CLOSE_PATH);
      ++i;
      ASSERT_TRUE(points.size() == 3 || (points.size() == 4 && c.style.join == CAIRO_LINE_JOIN_MITER));
      mitres += points.size() == 4;
      double area = 0.0;
      for (std::size_t k = 0; k < points.size(); ++k) {
        cairo_path_data_t const &p = points[k], &q = points[(k + 1) % points.size()];
        area += p.point.x * q.point.y - q.point.x * p.point.y;
        double const reach = points.size() == 4 && k == 2 ? halfWidth * c.style.miter : halfWidth;
        EXPECT_LE(std::hypot(p.point.x - points[0].point.x, p.point.y - points[0].point.y), reach);
      }
      EXPECT_GT(area, 0.0);
    }
    EXPECT_EQ(mitres > 0, c.corners == kMitres);
    Kinds const whole(path.path->data, std::size_t(path.path->num_data)), kept(drawn.data(), drawn.size());
    EXPECT_EQ(kept.curves, 0u);
    EXPECT_EQ(kept.closes, 0u);
    EXPECT_LT(segments(drawn.data(), drawn.size()), 400u * 40);
    EXPECT_LT(kept.rows, whole.rows / 8);
  }
}

// Spokes of random length from a centre, closed as a radar chart's series: the figure stays one,
// closed, from the same first point.
TEST(DenseOutlines, AClosedFigureOfSpokesStaysOneClosedFigure) {
  Path const spokes([](cairo_t* cr) {
    std::mt19937 random(4);
    for (int i = 0; i < 20000; ++i) {
      double const a = 0.6 * i / 20000, r = 10 + double(random() % 1000) / 10;
      cairo_line_to(cr, 160 + r * std::cos(a), 120 + r * std::sin(a));
    }
    cairo_close_path(cr);
  });
  std::vector<cairo_path_data_t> thinned;
  ASSERT_TRUE(thinnedStroke(spokes.path, thinLine(), thinned));
  EXPECT_LT(thinned.size(), std::size_t(spokes.path->num_data) / 10);
  // The figure's moves and closes, as the library's copy of the whole path has them.
  auto const figures = [](cairo_path_data_t const* data, std::size_t size) {
    std::vector<int> kinds;
    for (std::size_t i = 0; i < size; i += std::size_t(data[i].header.length))
      if (data[i].header.type != CAIRO_PATH_LINE_TO) kinds.push_back(data[i].header.type);
    return kinds;
  };
  EXPECT_EQ(figures(thinned.data(), thinned.size()), figures(spokes.path->data, std::size_t(spokes.path->num_data)));
  EXPECT_EQ(thinned[1].point.x, spokes.path->data[1].point.x);
  EXPECT_EQ(thinned[1].point.y, spokes.path->data[1].point.y);
}

// `count` values at random at even angles about (160, 120) across `turns` turns from 3 o'clock,
// at least `least` pixels out; every `zeroEvery`th value from the first (if any) at the centre
// itself, as a radar's value at the scale's foot.
// A closed figure of `count` points about (160, 120), each at the angle and radius `at` gives.
void around(cairo_t* cr, int count, std::function<std::pair<double, double>(int)> const& at) {
  for (int i = 0; i < count; ++i) {
    auto const [a, r] = at(i);
    cairo_line_to(cr, 160 + r * std::cos(a), 120 + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void radar(cairo_t* cr, int count, double turns = 1, double least = 1, int zeroEvery = 0, unsigned seed = 5) {
  std::mt19937 random(seed);
  around(cr, count, [&](int i) {
    double const r = zeroEvery != 0 && i % zeroEvery == 0 ? 0 : least + double(random() % 1000) / 10;
    return std::make_pair(2 * M_PI * turns * i / count, r);
  });
}

// Only a figure whose winding is proved at most one everywhere: one every upright meets at most
// twice, or one star-shaped about a point it goes round once.
TEST(DenseOutlines, OnlyAFigureThatWindsOnceAtMostIsFilledByItsCover) {
  struct Case {
    char const* name;
    std::function<void(cairo_t*)> build;
    bool byCover;
  } const cases[] = {
      {"an area down to its base",
       [](cairo_t* cr) {
         noise(cr, 5000, 20);
         cairo_line_to(cr, 270, 220);
         cairo_line_to(cr, 20, 220);
         cairo_close_path(cr);
       },
       true},
      {"a band between two series",
       [](cairo_t* cr) {
         noise(cr, 3000, 20, 1);
         std::mt19937 random(2);
         for (int i = 2999; i >= 0; --i) cairo_line_to(cr, 20 + i / 20.0, 215 + double(random() % 100) / 10);
         cairo_close_path(cr);
       },
       true},
      {"a scribble",
       [](cairo_t* cr) {
         std::mt19937 random(3);
         for (int i = 0; i < 3000; ++i)
           cairo_line_to(cr, 20 + double(random() % 2800) / 10, 10 + double(random() % 2000) / 10);
         cairo_close_path(cr);
       },
       false},
      {"two areas",
       [](cairo_t* cr) {
         for (double base : {100.0, 220.0}) {
           cairo_new_sub_path(cr);
           noise(cr, 2000, 20);
           cairo_line_to(cr, 120, base);
           cairo_line_to(cr, 20, base);
           cairo_close_path(cr);
         }
       },
       false},
      {"a radar's noisy area", [](cairo_t* cr) { radar(cr, 5000); }, true},
      {"a radar's area the other way round",
       [](cairo_t* cr) {
         cairo_scale(cr, 1, -1);
         cairo_translate(cr, 0, -240);
         radar(cr, 5000);
       },
       true},
      {"a radar's area with values at the centre", [](cairo_t* cr) { radar(cr, 5000, 1, 1, 7); }, true},
      // Values near the centre each side of one at it: the rounded points' ways from it turn a
      // little back.
      {"a radar's area down to the centre", [](cairo_t* cr) { radar(cr, 5000, 1, 0, 97); }, true},
      {"a radar's smooth area",
       [](cairo_t* cr) {
         around(cr, 3000, [](int i) {
           double const a = 2 * M_PI * i / 3000;
           return std::make_pair(a, 60 + 30 * std::sin(5 * a));
         });
       },
       true},
      // Each value held from its spoke to the next, along the circle's chords: the steps between
      // run along lines through the centre, which is all the figure's kernel holds.
      {"a radar's area of intervals",
       [](cairo_t* cr) {
         std::mt19937 random(6);
         for (int i = 0; i < 2000; ++i) {
           double const r = 5 + double(random() % 1000) / 10;
           for (int k : {i, i + 1}) {
             double const a = 2 * M_PI * k / 2000;
             cairo_line_to(cr, 160 + r * std::cos(a), 120 + r * std::sin(a));
           }
         }
         cairo_close_path(cr);
       },
       true},
      {"a wedge closed through the centre",
       [](cairo_t* cr) {
         radar(cr, 3000, 0.3);
         cairo_path_t* const p = cairo_copy_path(cr);
         cairo_new_path(cr);
         for (int i = 0; i + 1 < p->num_data; i += p->data[i].header.length)
           cairo_line_to(cr, p->data[i + 1].point.x, p->data[i + 1].point.y);
         cairo_path_destroy(p);
         cairo_line_to(cr, 160, 120);
         cairo_close_path(cr);
       },
       true},
      {"a radar's area turning round twice", [](cairo_t* cr) { radar(cr, 5000, 2); }, false},
      // Round the centre out and back in at another radius: a ring cut open, seen from no point.
      {"a cut ring",
       [](cairo_t* cr) {
         std::mt19937 random(8);
         around(cr, 4000, [&](int i) {
           return std::make_pair(2 * M_PI * (i < 2000 ? i : 3999 - i) / 2000,
                                 (i < 2000 ? 90 : 40) + double(random() % 100) / 10);
         });
       },
       false},
      {"a figure eight of noise",
       [](cairo_t* cr) {
         std::mt19937 random(9);
         for (int i = 0; i < 4000; ++i) {
           double const t = 2 * M_PI * i / 4000, r = 1 + double(random() % 100) / 2000;
           cairo_line_to(cr, 160 + 100 * r * std::sin(t), 120 + 60 * r * std::sin(2 * t));
         }
         cairo_close_path(cr);
       },
       false},
      {"a radar's area with a hole",
       [](cairo_t* cr) {
         radar(cr, 3000, 1, 60);
         cairo_new_sub_path(cr);
         for (int i = 0; i < 1000; ++i) {
           double const a = -2 * M_PI * i / 1000;
           cairo_line_to(cr, 160 + 30 * std::cos(a), 120 + 30 * std::sin(a));
         }
         cairo_close_path(cr);
       },
       false},
      {"a short area",
       [](cairo_t* cr) {
         noise(cr, 100, 20);
         cairo_line_to(cr, 25, 220);
         cairo_line_to(cr, 20, 220);
         cairo_close_path(cr);
       },
       false},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    AreaFill fill;
    EXPECT_EQ(fill.lay(Path(c.build).path, kWidth, kHeight, kClip), c.byCover);
  }
}

// A noisy radar's area (some values at the centre, hundreds of spokes nearly level through the
// centre's row) laid by its cover has each pixel's cover within the area's levels of the
// library's drawing of the figure 16 times as large, each pixel the mean of its 16 x 16 there.
TEST(DenseOutlines, ANoisyRadarsAreaHasItsExactCover) {
  constexpr int kSide = 128, kScale = 16;
  auto const figure = [](cairo_t* cr) {
    std::mt19937 random(5);
    for (int i = 0; i < 3000; ++i) {
      double const a = 2 * M_PI * i / 3000, r = i % 97 == 0 ? 0 : 60 * double(random() % 1000) / 1000;
      cairo_line_to(cr, 64.3 + r * std::cos(a), 63.8 + r * std::sin(a));
    }
    cairo_close_path(cr);
  };
  cairo_surface_t* const ours = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  AreaFill fill;
  ASSERT_TRUE(fill.lay(Path(figure).path, kSide, kSide, LineBox{0, 0, kSide * 256, kSide * 256}));
  cairo_surface_flush(ours);
  fill.draw(cairo_image_surface_get_data(ours), {0.0f, 0.0f, 0.0f, 1.0f});
  cairo_surface_t* const large = cairo_image_surface_create(CAIRO_FORMAT_A8, kSide * kScale, kSide * kScale);
  cairo_t* const cr = cairo_create(large);
  cairo_scale(cr, kScale, kScale);
  figure(cr);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(large);
  std::uint8_t const* const levels = cairo_image_surface_get_data(large);
  std::uint8_t const* const laid = cairo_image_surface_get_data(ours);
  int const stride = cairo_image_surface_get_stride(large), oursStride = cairo_image_surface_get_stride(ours);
  int most = 0;
  long drawn = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      long sum = 0;
      for (int sy = 0; sy < kScale; ++sy)
        for (int sx = 0; sx < kScale; ++sx) sum += levels[(y * kScale + sy) * stride + x * kScale + sx];
      int const alpha = laid[y * oursStride + x * 4 + 3];
      most = std::max(most, std::abs(alpha - int(std::lround(double(sum) / (kScale * kScale)))));
      drawn += alpha;
    }
  EXPECT_LE(most, zkplatform::detail::kMostAreaLevels);
  // All of its area drawn.
  Path const path(figure);
  double area = 0;
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < path.path->num_data; i += path.path->data[i].header.length)
    if (path.path->data[i].header.type != CAIRO_PATH_CLOSE_PATH)
      points.emplace_back(path.path->data[i + 1].point.x, path.path->data[i + 1].point.y);
  for (std::size_t i = 0; i < points.size(); ++i) {
    auto const [x0, y0] = points[i];
    auto const [x1, y1] = points[(i + 1) % points.size()];
    area += (x0 * y1 - x1 * y0) / 2;
  }
  EXPECT_NEAR(double(drawn) / 255, std::fabs(area), 0.005 * std::fabs(area));
  cairo_surface_destroy(large);
  cairo_surface_destroy(ours);
}

}  // namespace
}  // namespace zkdensetest
