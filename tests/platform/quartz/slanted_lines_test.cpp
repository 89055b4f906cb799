// Lines at a slant stroked without the library, a band's rows at a time: each band's rows are
// the library's rows of the whole page, wherever the band begins.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "../../../platform/quartz/src/box_raster.h"
#include "quartz_test_support.h"

namespace {

using zkplatform::detail::PixelArea;

constexpr int kLinesWidth = 160, kLinesHeight = 120;
using Picture = std::vector<std::uint8_t>;

struct Cross {
  std::int32_t x[4], y[4];  // two lines, in 1/256 pixel
  double width;
  std::array<float, 4> color;
  PixelArea clip;  // whole pixels
};

// A picture the library has drawn on, as a band's is by the time it strokes.
Picture drawnOn() { return zkquartztest::paintedPicture(kLinesWidth, kLinesHeight, 0.2, 0.5, 0.7, 0.6); }

Picture byTheLibrary(Cross const& c, Picture p = drawnOn()) {
  cairo_surface_t* s = cairo_image_surface_create_for_data(p.data(), CAIRO_FORMAT_ARGB32, kLinesWidth, kLinesHeight, kLinesWidth * 4);
  cairo_t* cr = cairo_create(s);
  cairo_rectangle(cr, c.clip.left, c.clip.top, c.clip.right - c.clip.left, c.clip.bottom - c.clip.top);
  cairo_clip(cr);
  cairo_set_source_rgba(cr, c.color[0], c.color[1], c.color[2], c.color[3]);
  cairo_set_line_width(cr, c.width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, c.x[2 * i] / 256.0, c.y[2 * i] / 256.0);
    cairo_line_to(cr, c.x[2 * i + 1] / 256.0, c.y[2 * i + 1] / 256.0);
  }
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return p;
}

// The pixels of `only` drawn into p; false where the lines are left to the library.
bool inArea(Picture& p, Cross const& c, PixelArea const& only) {
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  return zkplatform::detail::strokeSlantedLines(p.data(), kLinesWidth * 4, c.x, c.y, 2, c.width, identity, c.clip,
                                                zkplatform::detail::solidPixel(c.color), nullptr, &only);
}

// The rows [from, to) of the page drawn into p.
bool inBand(Picture& p, Cross const& c, std::int32_t from, std::int32_t to) {
  return inArea(p, c, PixelArea{0, from, kLinesWidth, to});
}

// The columns [from, to) of a the same as of b.
bool sameColumns(Picture const& a, Picture const& b, std::int32_t from, std::int32_t to) {
  for (std::int32_t y = 0; y < kLinesHeight; ++y) {
    std::size_t const at = (std::size_t(y) * kLinesWidth + std::size_t(from)) * 4;
    if (std::memcmp(a.data() + at, b.data() + at, std::size_t(to - from) * 4) != 0) return false;
  }
  return true;
}

bool sameRows(Picture const& a, Picture const& b, std::int32_t from, std::int32_t to) {
  std::size_t const row = std::size_t(kLinesWidth) * 4;
  return std::memcmp(a.data() + std::size_t(from) * row, b.data() + std::size_t(from) * row,
                     std::size_t(to - from) * row) == 0;
}

// Where a band begins inside the outline, the library's edges would begin at its first row; the
// page's begin at the clip's, which changes rows below (the first case: its row 44).
TEST(SlantedLines, EachBandHasThePagesRowsWhereverItBegins) {
  std::vector<Cross> crosses = {
      {{3363, 5667, 5667, 3363}, {9939, 12243, 9939, 12243}, 1.0, {0.1f, 0.6f, 0.3f, 1}, {12, 9, 130, 95}},
  };
  std::mt19937 random(20261229);
  auto const uniform = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  for (int i = 0; i < 300; ++i) {
    double const cx = uniform(5, kLinesWidth - 5), cy = uniform(5, kLinesHeight - 5);
    double const half = i % 2 == 0 ? 4.5 : uniform(0.8, 12);
    auto const at = [&](double v) { return std::int32_t(std::lround(v * 256)); };
    float const alphas[] = {1, 0.5f, 0.9961f, 0.004f};
    crosses.push_back({{at(cx - half), at(cx + half), at(cx + half), at(cx - half)},
                       {at(cy - half), at(cy + half), at(cy - half), at(cy + half)},
                       i % 3 == 0 ? uniform(0.3, 3) : 1.0,
                       {float(uniform(0, 1)), float(uniform(0, 1)), float(uniform(0, 1)), alphas[i % 4]},
                       i % 2 == 0 ? PixelArea{0, 0, kLinesWidth, kLinesHeight} : PixelArea{12, 9, 130, 95}});
  }
  int drawn = 0;
  for (std::size_t n = 0; n < crosses.size(); ++n) {
    Cross const& c = crosses[n];
    SCOPED_TRACE("cross " + std::to_string(n));
    Picture const page = byTheLibrary(c);
    Picture const before = drawnOn();
    std::int32_t const top = std::min(c.y[0], c.y[2]) / 256 - 2, bottom = std::max(c.y[1], c.y[3]) / 256 + 3;
    for (std::int32_t cut = std::max(top, 1); cut < std::min(bottom, kLinesHeight); ++cut) {
      SCOPED_TRACE("band from row " + std::to_string(cut));
      Picture below = before;
      if (!inBand(below, c, cut, kLinesHeight)) {
        ASSERT_NE(n, 0u);  // the first is drawn
        break;
      }
      ++drawn;
      EXPECT_TRUE(sameRows(below, before, 0, cut)) << "written above the band";
      EXPECT_TRUE(sameRows(below, page, cut, kLinesHeight));
      Picture both = below;
      ASSERT_TRUE(inBand(both, c, 0, cut));
      EXPECT_TRUE(both == page);
    }
  }
  EXPECT_GT(drawn, 1000);  // most crosses are drawn without the library
}

// The coverage of a cross converted once is kept and used again for the same cross whole pixels
// away; where the clip's rows cut it, or it comes at another fraction of a pixel, it is converted
// anew. Each drawing has the library's pixels wherever the cross was met before.
TEST(SlantedLines, CrossesMetAgainWholePixelsAwayHaveTheLibrarysPixels) {
  std::mt19937 random(20261230);
  auto const uniform = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  auto const at = [&](double v) { return std::int32_t(std::lround(v * 256)); };
  PixelArea const clip{12, 9, 130, 95};
  struct Place {
    double x, y;
  };
  // At the clip's top and foot the rows cut the cross; the same cross whole pixels away in
  // between, and first at a place where it is cut, then where it is not.
  std::vector<Place> const places = {{40, 6.5}, {40, 30}, {71, 52}, {40, 93.5}, {100, 30}, {23, 80}, {23, 11}};
  int drawn = 0;
  for (int shape = 0; shape < 40; ++shape) {
    // A chart's places: few fractions across (tenths), more down (hundredths), each met by many shapes.
    double const fx = (shape % 3) / 10.0 + 0.05, fy = std::uniform_int_distribution<int>(0, 99)(random) / 100.0;
    double const half = shape % 2 == 0 ? 4.5 : uniform(0.8, 5);
    double const width = shape % 3 == 0 ? uniform(0.3, 3) : 1.0;
    float const alpha = shape % 4 == 1 ? 0.5f : 1.0f;
    std::array<float, 4> const color{float(uniform(0, 1)), float(uniform(0, 1)), float(uniform(0, 1)), alpha};
    for (std::size_t n = 0; n < places.size(); ++n) {
      double const cx = places[n].x + fx, cy = places[n].y + fy;
      Cross const c{{at(cx - half), at(cx + half), at(cx + half), at(cx - half)},
                    {at(cy - half), at(cy + half), at(cy - half), at(cy + half)},
                    width,
                    color,
                    clip};
      SCOPED_TRACE("shape " + std::to_string(shape) + " at place " + std::to_string(n));
      Picture const page = byTheLibrary(c);
      Picture whole = drawnOn();
      if (!inBand(whole, c, 0, kLinesHeight)) continue;
      ++drawn;
      EXPECT_TRUE(whole == page);
      // In two bands cut through its middle, each again from what was kept.
      std::int32_t const cut = std::int32_t(cy);
      Picture bands = drawnOn();
      ASSERT_TRUE(inBand(bands, c, cut, kLinesHeight));
      ASSERT_TRUE(inBand(bands, c, 0, cut));
      EXPECT_TRUE(bands == page);
      // In two stripes of columns cut through it: a kept row is laid from its first covered pixel
      // to its last, the pixels between covered by none left as they are, and cut at the stripe's edge.
      for (std::int32_t const across : {std::int32_t(cx), std::int32_t(cx - half) + 1, std::int32_t(cx + half)}) {
        SCOPED_TRACE("stripes cut at column " + std::to_string(across));
        Picture stripes = drawnOn();
        ASSERT_TRUE(inArea(stripes, c, PixelArea{across, 0, kLinesWidth, kLinesHeight}));
        EXPECT_TRUE(sameColumns(stripes, drawnOn(), 0, across)) << "written left of the stripe";
        ASSERT_TRUE(inArea(stripes, c, PixelArea{0, 0, across, kLinesHeight}));
        EXPECT_TRUE(stripes == page);
      }
    }
  }
  EXPECT_GT(drawn, 200);
}

// Kept rows laid over pixels that differ from one another: those a row covers by none between its
// lines, and its first and last, keep their bytes, the others mix as the library's do.
TEST(SlantedLines, KeptCrossesOverPixelsOfEveryValue) {
  std::mt19937 random(20261231);
  Picture noise(std::size_t(kLinesWidth) * kLinesHeight * 4);
  for (std::size_t i = 0; i < noise.size(); i += 4) {
    std::uint8_t const alpha = std::uint8_t(random() % 256);
    for (int k = 0; k < 3; ++k) noise[i + std::size_t(k)] = std::uint8_t(random() % (alpha + 1u));
    noise[i + 3] = alpha;
  }
  auto const at = [](double v) { return std::int32_t(std::lround(v * 256)); };
  PixelArea const clip{0, 0, kLinesWidth, kLinesHeight};
  int drawn = 0;
  for (int shape = 0; shape < 12; ++shape) {
    double const fx = shape / 12.0, fy = (shape * 7 % 12) / 12.0, half = shape % 2 == 0 ? 4.5 : 6.5;
    std::array<float, 4> const color{0.9f, 0.2f, shape / 12.0f, 1.0f};
    // The first place converts the cross, the others lay what was kept.
    for (double const dx : {20.0, 47.0, 90.0, 131.0}) {
      double const cx = dx + fx, cy = 15.0 + dx / 2 + fy;
      Cross const c{{at(cx - half), at(cx + half), at(cx + half), at(cx - half)},
                    {at(cy - half), at(cy + half), at(cy - half), at(cy + half)},
                    1.0,
                    color,
                    clip};
      SCOPED_TRACE("shape " + std::to_string(shape) + " at x " + std::to_string(cx));
      Picture mine = noise;
      if (!inBand(mine, c, 0, kLinesHeight)) continue;
      ++drawn;
      EXPECT_TRUE(mine == byTheLibrary(c, noise));
    }
  }
  EXPECT_GT(drawn, 40);
}

}  // namespace
