/*
 * Drives a bitmap canvas through its drawing calls and checks the outcome by reading single pixels
 * back. Most tests make a fresh canvas, set colours, line style, clip or transform, draw, and
 * compare a pixel with an expected colour within a tolerance. State has to be set before the fill
 * or stroke that is to use it, and a path is begun before its parts are added. Probes given to
 * pixelAt count y upward from the bottom left, whereas the raw buffer starts with the top row.
 * Probes lie well inside or outside a shape where the tolerance is 0, so that edge blending cannot
 * disturb them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include <zkplatform/quartz_bitmap.h>

#include "quartz_test_support.h"

using namespace zkplatform;
using namespace zkquartztest;

namespace {

// One attempt at creation. With ownBuffer set, a null pointer is passed in place of the caller's
// memory, and a bytesPerRow of 0 leaves the row length to the canvas.
struct CreateCase {
  char const* name;
  std::optional<ColorSpaceName> space;  // empty: null space
  std::size_t width, height, bytesPerRow;
  bool ownBuffer;
  bool expectCanvas;
};

TEST(QuartzBitmapCanvas, CreationAcceptsOnlyRgbSpacesAndSaneSizes) {
  // Eight pixels of 4 bytes need rows of 32 bytes, so 40 is accepted as padding and 31 is refused.
  // The 40000 wide case gives its full 160000 bytes a row, which leaves the width as the only
  // ground for refusal.
  CreateCase const cases[] = {
      {"generic RGB", ColorSpaceName::GenericRGB, 8, 4, 32, false, true},
      {"sRGB", ColorSpaceName::SRGB, 8, 4, 32, false, true},
      {"linear RGB", ColorSpaceName::GenericRGBLinear, 8, 4, 32, false, true},
      {"padded rows", ColorSpaceName::GenericRGB, 8, 4, 40, false, true},
      {"own buffer, row bytes chosen", ColorSpaceName::GenericRGB, 8, 4, 0, true, true},
      {"null space", std::nullopt, 8, 4, 32, false, false},
      {"grey space", ColorSpaceName::GenericGray, 8, 4, 32, false, false},
      {"CMYK space", ColorSpaceName::GenericCMYK, 8, 4, 32, false, false},
      {"zero width", ColorSpaceName::GenericRGB, 0, 4, 32, false, false},
      {"zero height", ColorSpaceName::GenericRGB, 8, 0, 32, false, false},
      {"rows too short", ColorSpaceName::GenericRGB, 8, 4, 31, false, false},
      {"wider than the library allows", ColorSpaceName::GenericRGB, 40000, 1, 160000, false, false},
  };
  for (CreateCase const& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<DrawColorSpace> space;
    if (c.space) space = DrawColorSpace::named(*c.space);
    // The extra byte keeps the vector from being empty when the height is 0. An empty vector's
    // data() may be null, and null would ask for a canvas with its own buffer. The vector is also
    // declared before the canvas, so it outlives it.
    std::vector<std::uint8_t> buffer(c.bytesPerRow * c.height + 1);
    auto canvas = BitmapCanvas::create(c.ownBuffer ? nullptr : buffer.data(), c.width, c.height, c.bytesPerRow,
                                       space ? &*space : nullptr);
    EXPECT_EQ(canvas != nullptr, c.expectCanvas);
  }
}

TEST(QuartzBitmapCanvas, ColorSpacesReportModelAndComponents) {
  struct Case {
    ColorSpaceName name;
    ColorModel model;
    int components;
  } const cases[] = {
      {ColorSpaceName::GenericGray, ColorModel::Monochrome, 1}, {ColorSpaceName::GenericRGB, ColorModel::RGB, 3},
      {ColorSpaceName::SRGB, ColorModel::RGB, 3},               {ColorSpaceName::GenericRGBLinear, ColorModel::RGB, 3},
      {ColorSpaceName::GenericCMYK, ColorModel::CMYK, 4},
  };
  for (Case const& c : cases) {
    auto space = DrawColorSpace::named(c.name);
    ASSERT_TRUE(space);
    EXPECT_EQ(space->model(), c.model);
    EXPECT_EQ(space->componentCount(), c.components);
  }
  // Values that stand for no named space give an empty result, not some default space.
  EXPECT_FALSE(DrawColorSpace::named(static_cast<ColorSpaceName>(0)));
  EXPECT_FALSE(DrawColorSpace::named(static_cast<ColorSpaceName>(6)));
}

// Grey takes 1 component and alpha, CMYK 4 and alpha. Five values for grey are not cut short, and
// two for CMYK are not filled up: both give no colour.
TEST(QuartzBitmapCanvas, ColorsNeedExactlyTheSpaceComponentsPlusAlpha) {
  auto gray = *DrawColorSpace::named(ColorSpaceName::GenericGray);
  auto cmyk = *DrawColorSpace::named(ColorSpaceName::GenericCMYK);
  float const two[] = {0.5f, 1.0f};
  float const five[] = {0.0f, 1.0f, 1.0f, 0.0f, 1.0f};
  EXPECT_FALSE(DrawColor::make(gray, five));
  EXPECT_FALSE(DrawColor::make(cmyk, two));
  auto g = DrawColor::make(gray, two);
  ASSERT_TRUE(g);
  EXPECT_FLOAT_EQ(g->toRGBA()[0], 0.5f);
  EXPECT_FLOAT_EQ(g->toRGBA()[2], 0.5f);
  auto red = DrawColor::make(cmyk, five);  // no cyan, full magenta and yellow
  ASSERT_TRUE(red);
  EXPECT_FLOAT_EQ(red->toRGBA()[0], 1.0f);
  EXPECT_FLOAT_EQ(red->toRGBA()[1], 0.0f);
}

TEST(QuartzBitmapCanvas, CallerBufferKeepsItsPictureAndReceivesTheDrawing) {
  DrawColorSpace const space = rgbSpace();
  std::vector<std::uint8_t> buffer(4 * 4 * 4, 0);
  // Each pixel is 4 bytes in the order red, green, blue, alpha, so offsets 2 and 3 make it opaque
  // blue. The right half is never drawn on, and shows below whether the canvas started from this
  // picture.
  for (std::size_t i = 0; i < buffer.size(); i += 4) buffer[i + 2] = buffer[i + 3] = 255;  // all blue
  {
    auto canvas = BitmapCanvas::create(buffer.data(), 4, 4, 16, &space);
    ASSERT_TRUE(canvas);
    canvas->setFillRGBA(1, 0, 0, 1);
    canvas->fillRect({0, 0, 2, 4});  // left half red
  }  // destroying the canvas hands the pixels over
  EXPECT_EQ(buffer[0], 255);  // top-left: red, RGBA order
  EXPECT_EQ(buffer[2], 0);
  EXPECT_EQ(buffer[3 * 4 + 2], 255);  // top-right: still blue
  EXPECT_EQ(buffer[3 * 4 + 3], 255);
}

TEST(QuartzBitmapCanvas, BaseSpaceHasItsOriginBottomLeft) {
  auto canvas = makeCanvas(10, 10);
  canvas->setFillRGBA(0, 1, 0, 1);
  canvas->fillRect({0, 0, 5, 5});
  std::uint8_t const* buf = canvas->flush();
  // Rows are 40 bytes (10 pixels of 4), so row 9 starts at 360 and its first green byte is 361.
  // The square's y of 0 to 5 therefore falls in the last five rows of memory.
  EXPECT_EQ(buf[9 * 40 + 1], 255);  // last row, first pixel: green
  EXPECT_EQ(buf[1], 0);             // first row stays clear
}

TEST(QuartzBitmapCanvas, FillRulesAndAlphaArePremultiplied) {
  auto canvas = makeCanvas(40, 20);
  // Two squares, one inside the other, both drawn the same way round.
  auto rings = [&](double dx) {
    canvas->beginPath();
    canvas->addRect({dx + 1, 1, 18, 18});
    canvas->addRect({dx + 6, 6, 8, 8});
  };
  canvas->setFillRGBA(1, 0, 0, 1);
  rings(0);
  canvas->fillPath(FillRule::NonZero);
  rings(20);
  canvas->fillPath(FillRule::EvenOdd);
  EXPECT_TRUE(near(pixelAt(*canvas, 10, 10), kRed, 0));   // inner square filled
  EXPECT_TRUE(near(pixelAt(*canvas, 30, 10), kClear, 0)); // inner square cut away
  EXPECT_TRUE(near(pixelAt(*canvas, 22, 10), kRed, 0));
  canvas->setFillRGBA(0, 0, 1, 0.5f);
  canvas->fillRect({0, 0, 2, 2});
  // The rings start at 1, so this pixel was clear before. Half alpha gives 0.5 * 255 = 127.5, and
  // blue is stored multiplied by alpha, hence 128 for both, with a tolerance of 1 for the
  // rounding.
  EXPECT_TRUE(near(pixelAt(*canvas, 0, 0), {0, 0, 128, 128}, 1));
}

struct StrokeCase {
  char const* name;
  LineCap cap;
  LineJoin join;
  std::vector<double> dash;
  int x, y;
  bool painted;
};

// A horizontal line (10,20)-(40,20) of width 10, turning up to (40,45): the probes sit
// beyond the start, at the outer corner and in the dash gaps.
TEST(QuartzBitmapCanvas, StrokesHonourCapsJoinsAndDashes) {
  // Half the width is 5, so the line covers y 15 to 25 and a square cap reaches x = 5. The round
  // cap misses pixel (5,15), whose centre is about 6.4 from the start point. The miter's tip is at
  // (45,15), and a bevel cuts from (40,15) to (45,20). Dashes of 4 paint x 10 to 14 and 18 to 22;
  // the ignored patterns are probed at 16, where a gap would show.
  std::vector<StrokeCase> const cases = {
      {"butt cap ends at the point", LineCap::Butt, LineJoin::Miter, {}, 7, 20, false},
      {"square cap reaches half the width", LineCap::Square, LineJoin::Miter, {}, 7, 20, true},
      {"square cap covers its corner", LineCap::Square, LineJoin::Miter, {}, 5, 15, true},
      {"round cap reaches half the width", LineCap::Round, LineJoin::Miter, {}, 7, 20, true},
      {"round cap leaves its corner", LineCap::Round, LineJoin::Miter, {}, 5, 15, false},
      {"miter join fills the outer corner", LineCap::Butt, LineJoin::Miter, {}, 43, 16, true},
      {"bevel join cuts the outer corner", LineCap::Butt, LineJoin::Bevel, {}, 44, 16, false},
      {"round join rounds the outer corner", LineCap::Butt, LineJoin::Round, {}, 44, 16, false},
      {"dash on", LineCap::Butt, LineJoin::Miter, {4, 4}, 12, 20, true},
      {"dash off", LineCap::Butt, LineJoin::Miter, {4, 4}, 16, 20, false},
      {"dash on again", LineCap::Butt, LineJoin::Miter, {4, 4}, 20, 20, true},
      {"all-zero dash draws solid", LineCap::Butt, LineJoin::Miter, {0, 0}, 16, 20, true},
      {"negative dash draws solid", LineCap::Butt, LineJoin::Miter, {4, -1}, 16, 20, true},
  };
  for (StrokeCase const& c : cases) {
    SCOPED_TRACE(c.name);
    auto canvas = makeCanvas(60, 60);
    canvas->setStrokeRGBA(0, 0, 0, 1);
    canvas->setLineWidth(10);
    canvas->setLineCap(c.cap);
    canvas->setLineJoin(c.join);
    canvas->setLineDash(0, c.dash);
    canvas->beginPath();
    canvas->moveTo(10, 20);
    canvas->lineTo(40, 20);
    canvas->lineTo(40, 45);
    canvas->strokePath();
    EXPECT_TRUE(near(pixelAt(*canvas, c.x, c.y), c.painted ? kBlack : kClear, 0));
  }
}

TEST(QuartzBitmapCanvas, MiterLimitTurnsSharpCornersIntoBevels) {
  // The limit is held against the miter's length over the line width, 1 / sin(half the angle). The
  // sides rise 1 in 2, so half the angle is 26.6 degrees and the ratio 2.24: under 10, over 1.5.
  // The bevel ends near x = 51.3, short of the probe at 53.
  struct Case {
    double limit;
    bool tipPainted;
  } const cases[] = {{10.0, true}, {1.5, false}};
  for (Case const& c : cases) {
    auto canvas = makeCanvas(100, 60);
    canvas->setStrokeRGBA(0, 0, 0, 1);
    canvas->setLineWidth(6);
    canvas->setMiterLimit(c.limit);
    canvas->beginPath();
    canvas->moveTo(10, 10);
    canvas->lineTo(50, 30);  // a narrow angle: the miter tip reaches x = 56.7
    canvas->lineTo(10, 50);
    canvas->strokePath();
    EXPECT_TRUE(near(pixelAt(*canvas, 53, 29), c.tipPainted ? kBlack : kClear, 0)) << "limit " << c.limit;
  }
}

TEST(QuartzBitmapCanvas, ClippingLimitsEveryLaterFillUntilRestore) {
  auto canvas = makeCanvas(40, 40);
  canvas->saveState();
  canvas->clipToRect({10, 10, 10, 10});
  canvas->setFillRGBA(1, 0, 0, 1);
  canvas->fillRect({0, 0, 40, 40});
  canvas->restoreState();
  EXPECT_TRUE(near(pixelAt(*canvas, 15, 15), kRed, 0));
  EXPECT_TRUE(near(pixelAt(*canvas, 5, 5), kClear, 0));
  // Restored: no clip and the fill colour of before the save (opaque black).
  canvas->fillRect({30, 30, 5, 5});
  EXPECT_TRUE(near(pixelAt(*canvas, 32, 32), kBlack, 0));

  // A path clip with the even-odd rule leaves a hole.
  canvas->saveState();
  // The inner square, 5 to 15, is crossed twice and so falls outside the clip. Pixel (2,2) lies
  // between the squares and takes the blue.
  canvas->beginPath();
  canvas->addRect({0, 0, 20, 20});
  canvas->addRect({5, 5, 10, 10});
  canvas->clipToPath(FillRule::EvenOdd);
  canvas->setFillRGBA(0, 0, 1, 1);
  canvas->fillRect({0, 0, 40, 40});
  canvas->restoreState();
  EXPECT_TRUE(near(pixelAt(*canvas, 2, 2), kBlue, 0));
  EXPECT_TRUE(near(pixelAt(*canvas, 10, 10), kRed, 0));  // the hole keeps the earlier red
  EXPECT_TRUE(near(pixelAt(*canvas, 25, 25), kClear, 0));
}

TEST(QuartzBitmapCanvas, RectangleOperationsLeaveTheCurrentPathAlone) {
  auto canvas = makeCanvas(20, 20);
  // This path stays pending while the rectangle calls run, and is filled only afterwards. Had
  // fillRect or clipToRect replaced it, (2,2) would stay clear; had the rectangle joined it,
  // (12,12) would turn red.
  canvas->beginPath();
  canvas->addRect({0, 0, 5, 5});
  canvas->setFillRGBA(0, 0, 1, 1);
  canvas->fillRect({10, 10, 5, 5});
  canvas->clipToRect({0, 0, 20, 20});
  canvas->setFillRGBA(1, 0, 0, 1);
  canvas->fillPath(FillRule::NonZero);
  EXPECT_TRUE(near(pixelAt(*canvas, 2, 2), kRed, 0));
  EXPECT_TRUE(near(pixelAt(*canvas, 12, 12), kBlue, 0));
  canvas->clearRect({10, 10, 2, 2});
  EXPECT_TRUE(near(pixelAt(*canvas, 10, 10), kClear, 0));
  EXPECT_TRUE(near(pixelAt(*canvas, 13, 13), kBlue, 0));
}

TEST(QuartzBitmapCanvas, TransformsApplyBeforeTheCurrentOne) {
  auto canvas = makeCanvas(40, 40);
  // The usual device set-up: y grows downward from the top left.
  canvas->translate(0, 40);
  // Together the two calls send (x, y) to (x, 40 - y), so the square at 0 to 10 lands at base y 30
  // to 40.
  canvas->scale(1, -1);
  canvas->setFillRGBA(1, 0, 0, 1);
  canvas->fillRect({0, 0, 10, 10});
  EXPECT_TRUE(near(pixelAt(*canvas, 5, 35), kRed, 0));  // top left
  canvas->translate(20, 20);
  canvas->rotate(std::numbers::pi / 2);  // in the flipped space: from +x towards +y (down)
  canvas->setFillRGBA(0, 0, 1, 1);
  canvas->fillRect({2, 2, 6, 6});  // lands at x in -8..-2, y in 2..8 of the flipped space
  EXPECT_TRUE(near(pixelAt(*canvas, 15, 15), kBlue, 0));  // base x 12..18, y 12..18
  DrawTransform const t = canvas->currentTransform();
  // The latest call acts on a point first: the rotation leaves the origin alone, the translation
  // moves it to (20, 20), and the flip gives 40 - 20 = 20. Applied in the opposite order, the
  // translation would end at (20, 60).
  DrawPoint const p = t.apply({0, 0});
  EXPECT_NEAR(p.x, 20, 1e-9);
  EXPECT_NEAR(p.y, 20, 1e-9);
}

TEST(QuartzBitmapCanvas, SingularTransformSuppressesDrawingUntilRestore) {
  auto canvas = makeCanvas(20, 20);
  canvas->setFillRGBA(1, 0, 0, 1);
  canvas->saveState();
  // A zero factor flattens x, so the transform has no inverse. Filling under it is a quiet no-op,
  // and the restore brings back the usable transform.
  canvas->scale(0, 1);
  canvas->fillRect({0, 0, 20, 20});
  canvas->restoreState();
  EXPECT_TRUE(near(pixelAt(*canvas, 10, 10), kClear, 0));
  canvas->fillRect({0, 0, 20, 20});
  EXPECT_TRUE(near(pixelAt(*canvas, 10, 10), kRed, 0));
  // The stack is already empty here. Were the state reset to its opaque black fill, the next
  // rectangle would turn the pixel black.
  canvas->restoreState();  // unmatched: ignored
  canvas->fillRect({0, 0, 20, 20});
  EXPECT_TRUE(near(pixelAt(*canvas, 10, 10), kRed, 0));
}

TEST(QuartzBitmapCanvas, CurvesArcsAndStoredPaths) {
  auto canvas = makeCanvas(60, 60);
  DrawPath path;
  path.addArc(15, 15, 10, 0, 2 * std::numbers::pi, false);  // full circle
  // Starting a new subpath keeps the circle's end from being joined to the curve by a line.
  path.moveTo(30, 30);
  path.quadTo(45, 60, 60, 30);
  path.close();
  canvas->setFillRGBA(0, 1, 0, 1);
  canvas->beginPath();
  canvas->addPath(path);
  canvas->fillPath(FillRule::NonZero);
  EXPECT_TRUE(near(pixelAt(*canvas, 15, 15), kGreen, 0));   // circle centre
  EXPECT_TRUE(near(pixelAt(*canvas, 15, 22), kGreen, 0));   // near the top
  EXPECT_TRUE(near(pixelAt(*canvas, 23, 23), kClear, 0));   // outside, on the diagonal
  EXPECT_TRUE(near(pixelAt(*canvas, 44, 40), kGreen, 0));   // the quadratic's peak is y = 45
  EXPECT_TRUE(near(pixelAt(*canvas, 44, 47), kClear, 0));
  // The canvas's own arc agrees with the stored one.
  auto other = makeCanvas(60, 60);
  other->setFillRGBA(0, 1, 0, 1);
  other->beginPath();
  // The direction flag is the reverse of the stored arc's, yet a sweep of 2 pi still gives the
  // whole circle and not an empty arc.
  other->addArc(15, 15, 10, 0, 2 * std::numbers::pi, true);
  other->fillPath(FillRule::NonZero);
  EXPECT_TRUE(near(pixelAt(*other, 15, 22), kGreen, 0));
  EXPECT_TRUE(near(pixelAt(*other, 23, 23), kClear, 0));
}

TEST(QuartzBitmapCanvas, AntialiasingCanBeSwitchedOff) {
  struct Case {
    bool antialias;
    bool partial;
  } const cases[] = {{true, true}, {false, false}};
  for (Case const& c : cases) {
    auto canvas = makeCanvas(10, 10);
    canvas->setShouldAntialias(c.antialias);
    canvas->setFillRGBA(0, 0, 0, 1);
    // The right edge at 4.5 covers half of pixel column 4. With antialiasing its alpha lies
    // strictly between 0 and 255; without, either end is accepted, since the test does not fix
    // which way the half pixel falls.
    canvas->fillRect({0, 0, 4.5, 10});
    int const a = pixelAt(*canvas, 4, 5)[3];
    EXPECT_EQ(a > 0 && a < 255, c.partial) << "alpha " << a;
  }
}

}  // namespace
