// The union of many level or upright lines' boxes (an axis's tick marks): the same pixels as the
// library's stroke of the lines in one path, dense or sparse, overlapping, touching or apart.
#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "../../../platform/quartz/src/box_union.h"
#include "quartz_test_support.h"

// Named, for the suite's files are compiled as one unit.
namespace zkboxuniontest {
namespace {

namespace raster = zkplatform::detail;
using raster::BoxUnion, raster::LineBox, raster::PixelArea;

constexpr int kWidth = 240, kHeight = 200;
using Picture = std::vector<std::uint8_t>;

struct Line {
  double x1, y1, x2, y2;
};

struct Case {
  const char* name;
  std::vector<Line> lines;
  double width;
  cairo_line_cap_t cap;
  std::array<float, 4> color;
  PixelArea clip;  // whole pixels
};

Picture drawnOn() { return zkquartztest::paintedPicture(kWidth, kHeight, 0.9, 0.8, 0.7, 1.0); }

Picture byTheLibrary(Case const& c) {
  Picture p = drawnOn();
  cairo_surface_t* s = cairo_image_surface_create_for_data(p.data(), CAIRO_FORMAT_ARGB32, kWidth, kHeight, kWidth * 4);
  cairo_t* cr = cairo_create(s);
  cairo_rectangle(cr, c.clip.left, c.clip.top, c.clip.right - c.clip.left, c.clip.bottom - c.clip.top);
  cairo_clip(cr);
  for (Line const& l : c.lines) {
    cairo_move_to(cr, l.x1, l.y1);
    cairo_line_to(cr, l.x2, l.y2);
  }
  cairo_set_source_rgba(cr, c.color[0], c.color[1], c.color[2], c.color[3]);
  cairo_set_line_width(cr, c.width);
  cairo_set_line_cap(cr, c.cap);
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return p;
}

std::int32_t fixed(double v) { return std::int32_t(std::nearbyint(v * 256.0)); }

Picture byTheUnion(Case const& c) {
  Picture p = drawnOn();
  std::int32_t halfX = 0, halfY = 0;
  EXPECT_TRUE(raster::levelLineHalfWidths(c.width, 1.0, 1.0, halfX, halfY));
  BoxUnion joined(c.clip);
  for (Line const& l : c.lines) {
    LineBox box;
    EXPECT_TRUE(raster::levelLineBox(fixed(l.x1), fixed(l.y1), fixed(l.x2), fixed(l.y2), halfX, halfY,
                                                 c.cap == CAIRO_LINE_CAP_SQUARE, box));
    EXPECT_TRUE(joined.add(box));
  }
  joined.fill(p.data(), kWidth * 4, raster::solidPixel(c.color));
  return p;
}

// Level lines of one length, the ticks of a y axis, at `count` places over `span` pixels from y,
// each at a place off the library's units by a little (as an axis's mapping puts them).
std::vector<Line> yTicks(int count, double y, double span, double left, double right, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<Line> lines;
  for (int i = 0; i < count; ++i) {
    double const at = y + span * i / count + double(random() % 1000) / 997e3;
    lines.push_back({left, at, right, at});
  }
  return lines;
}

// Upright lines of one length, the ticks of an x axis, drawn from bottom to top.
std::vector<Line> xTicks(int count, double x, double span, double top, double bottom, unsigned seed) {
  std::vector<Line> lines;
  for (Line const& l : yTicks(count, x, span, top, bottom, seed)) lines.push_back({l.y1, l.x2, l.y1, l.x1});
  return lines;
}

TEST(BoxUnion, TheSamePixelsAsTheLibrarysStrokeOfTheLines) {
  constexpr std::array<float, 4> kOpaque{0.1f, 0.3f, 0.8f, 1.0f}, kTranslucent{0.6f, 0.1f, 0.2f, 0.55f};
  PixelArea const page{0, 0, kWidth, kHeight}, cut{30, 20, 120, 150};
  std::vector<Case> const cases = {
      {"a million-tick axis's density: hundreds of ticks a pixel", yTicks(60000, 10.3, 170, 39.5, 42.5, 1), 1.0,
       CAIRO_LINE_CAP_BUTT, kOpaque, page},
      {"ticks about a width apart, overlapping and touching", yTicks(170, 10.3, 170, 20.25, 31.75, 2), 1.0,
       CAIRO_LINE_CAP_BUTT, kOpaque, page},
      {"ticks apart", yTicks(40, 10.3, 170, 20.25, 31.75, 3), 0.6, CAIRO_LINE_CAP_BUTT, kOpaque, page},
      {"ticks in a translucent colour", yTicks(700, 10.3, 170, 39.5, 44.1, 4), 1.3, CAIRO_LINE_CAP_BUTT,
       kTranslucent, page},
      {"square caps", yTicks(300, 10.3, 170, 39.5, 44.1, 5), 2.0, CAIRO_LINE_CAP_SQUARE, kOpaque, page},
      {"an x axis's ticks", xTicks(5000, 12.7, 200, 150.5, 155.5, 6), 1.0, CAIRO_LINE_CAP_BUTT, kOpaque, page},
      {"x ticks in a translucent colour, some apart", xTicks(90, 12.7, 200, 150.2, 153.9, 7), 1.0,
       CAIRO_LINE_CAP_BUTT, kTranslucent, page},
      {"ticks cut by the clip", yTicks(3000, 0.3, 199, 25.3, 60.6, 8), 1.0, CAIRO_LINE_CAP_BUTT, kOpaque, cut},
      {"x ticks cut by the clip", xTicks(3000, 0.3, 239, 10.6, 40.2, 9), 1.5, CAIRO_LINE_CAP_BUTT, kTranslucent,
       cut},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(byTheUnion(c) == byTheLibrary(c));
  }
}

TEST(BoxUnion, BoxesThatDoNotReachAlikeAreNotItsToFill) {
  BoxUnion joined(PixelArea{0, 0, kWidth, kHeight});
  EXPECT_TRUE(joined.add({256, 256, 1024, 512}));
  EXPECT_TRUE(joined.add({256, 768, 1024, 1024}));   // left and right alike: along y
  EXPECT_FALSE(joined.add({512, 1280, 1024, 1536}));  // another left
  BoxUnion across(PixelArea{0, 0, kWidth, kHeight});
  EXPECT_TRUE(across.add({256, 256, 512, 1024}));
  EXPECT_TRUE(across.add({768, 256, 1024, 1024}));  // top and bottom alike: along x
  EXPECT_FALSE(across.add({1280, 256, 1536, 768}));
}

TEST(BoxUnion, NoBoxesAndAClearColourDrawNothing) {
  Picture const before = drawnOn();
  Picture p = before;
  BoxUnion none(PixelArea{0, 0, kWidth, kHeight});
  none.fill(p.data(), kWidth * 4, raster::solidPixel({0, 0, 0, 1}));
  EXPECT_TRUE(p == before);
  BoxUnion clear(PixelArea{0, 0, kWidth, kHeight});
  EXPECT_TRUE(clear.add({256, 256, 1024, 512}));
  clear.fill(p.data(), kWidth * 4, raster::solidPixel({0, 0, 0, 0}));
  EXPECT_TRUE(p == before);
}

}  // namespace
}  // namespace zkboxuniontest
