/*
 * Each test builds a gradient or shading, paints it on a small bitmap canvas and compares single
 * pixels with colours worked out by hand. Creation gives a null pointer for rejected input, so
 * most drawing tests assert the result before dereferencing it. A pixel is sampled at its centre,
 * half a unit past its index, which is why expected values carry a tolerance. Tolerance 0 is kept
 * for pixels that must stay unpainted.
 */
#include <gtest/gtest.h>

#include <vector>

#include <zkplatform/quartz_bitmap.h>

#include "quartz_test_support.h"

using namespace zkplatform;
using namespace zkquartztest;

namespace {

std::unique_ptr<DrawGradient> redToBlue() {
  DrawColorSpace const space = rgbSpace();
  // Stops lie flat, one after another: red, green, blue, alpha, so two stops take 8 values.
  float const components[] = {1, 0, 0, 1, 0, 0, 1, 1};
  float const locations[] = {0, 1};
  return DrawGradient::create(&space, components, locations, 2);
}

TEST(QuartzRamp, GradientCreationChecksItsInput) {
  DrawColorSpace const rgb = rgbSpace();
  DrawColorSpace const cmyk = *DrawColorSpace::named(ColorSpaceName::GenericCMYK);
  std::vector<float> const eight = {1, 0, 0, 1, 0, 0, 1, 1};
  // CMYK stops take five values, four inks and alpha: {0, 1, 1, 0, 1}, then {1, 1, 0, 0, 1}.
  std::vector<float> const ten = {0, 1, 1, 0, 1, 1, 1, 0, 0, 1};
  float const locations[] = {0, 1};
  EXPECT_TRUE(DrawGradient::create(&rgb, eight.data(), locations, 2));
  EXPECT_TRUE(DrawGradient::create(&cmyk, ten.data(), locations, 2));
  EXPECT_FALSE(DrawGradient::create(nullptr, eight.data(), locations, 2));
  EXPECT_FALSE(DrawGradient::create(&rgb, eight.data(), locations, 0));
  EXPECT_FALSE(DrawGradient::create(&rgb, nullptr, locations, 2));
  EXPECT_FALSE(DrawShading::createAxial(&rgb, {0, 0}, {1, 0}, ten, {0, 1}, {}));  // 5 values per stop
  EXPECT_FALSE(DrawShading::createRadial(&rgb, {0, 0}, -2, {0, 0}, 5, eight, {0, 1}, {}));
  EXPECT_FALSE(DrawShading::createAxial(&rgb, {0, 0}, {1, 0}, eight, {}, {}));
}

struct LinearCase {
  char const* name;
  // The first flag carries the start colour on before the start point, the second the end colour
  // past the end point.
  RampExtend extend;
  int x;
  Rgba expected;
};

// Red at x = 20 to blue at x = 100 across a 120-pixel strip.
TEST(QuartzRamp, LinearGradientColoursAndExtends) {
  std::vector<LinearCase> const cases = {
      {"start colour", {true, true}, 20, kRed},
      {"middle mixes", {true, true}, 60, {128, 0, 127, 255}},
      {"extended before", {true, true}, 5, kRed},
      {"extended after", {true, true}, 110, kBlue},
      {"not extended before", {false, true}, 5, kClear},
      {"one-sided still paints after", {false, true}, 110, kBlue},
      {"not extended after", {true, false}, 110, kClear},
      {"one-sided still paints before", {true, false}, 5, kRed},
      {"no extension inside", {false, false}, 60, {128, 0, 127, 255}},
      {"no extension outside", {false, false}, 110, kClear},
  };
  auto gradient = redToBlue();
  ASSERT_TRUE(gradient);
  for (LinearCase const& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh canvas for each case, or paint from an extended case would show where a later one
    // expects clear.
    auto canvas = makeCanvas(120, 4);
    canvas->drawLinearGradient(*gradient, {20, 0}, {100, 0}, c.extend);
    // Pixel 60 is centred at 60.5, so t = 40.5 / 80 = 0.506: red 126 and blue 129, within 3 of the
    // expected 128 and 127.
    EXPECT_TRUE(near(pixelAt(*canvas, c.x, 2), c.expected, 3));
  }
}

TEST(QuartzRamp, RadialGradientFromCentrePointOutward) {
  struct Case {
    char const* name;
    bool extend;
    int x;
    Rgba expected;
  } const cases[] = {
      {"centre", true, 50, kRed},
      {"halfway", true, 70, {128, 0, 127, 255}},
      {"beyond the end circle, extended", true, 95, kBlue},
      {"beyond the end circle, not extended", false, 95, kClear},
  };
  auto gradient = redToBlue();
  for (auto const& c : cases) {
    SCOPED_TRACE(c.name);
    auto canvas = makeCanvas(100, 100);
    // Centring on 50.5 puts pixel 70 exactly 20 units across from the centre, half of radius 40,
    // while pixel 95 lies 45 away and is painted only when extended.
    canvas->drawRadialGradient(*gradient, {50.5, 50.5}, 0, {50.5, 50.5}, 40, {c.extend, c.extend});
    EXPECT_TRUE(near(pixelAt(*canvas, c.x, 50), c.expected, 4));
  }
}

TEST(QuartzRamp, GradientsPaintOnlyInsideTheClip) {
  auto gradient = redToBlue();
  auto canvas = makeCanvas(40, 40);
  canvas->clipToRect({0, 0, 20, 40});
  canvas->drawLinearGradient(*gradient, {0, 0}, {0, 40}, {true, true});
  // Row 0 is centred at 0.5, so t = 0.0125 and about 3 levels of blue are already mixed in.
  EXPECT_TRUE(near(pixelAt(*canvas, 10, 0), kRed, 8));
  EXPECT_TRUE(near(pixelAt(*canvas, 10, 39), kBlue, 8));
  EXPECT_TRUE(near(pixelAt(*canvas, 30, 20), kClear, 0));
}

TEST(QuartzRamp, ShadingFollowsItsPiecewiseLinearFunction) {
  DrawColorSpace const rgb = rgbSpace();
  // red at 0.2, green at 0.6, blue at 1: constant before the first stop.
  std::vector<float> const components = {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1};
  std::vector<float> const locations = {0.2f, 0.6f, 1.0f};
  // From the centre of pixel 0 to the centre of pixel 100, so pixel x samples t = x / 100.
  auto shading = DrawShading::createAxial(&rgb, {0.5, 0}, {100.5, 0}, components, locations, {true, true});
  ASSERT_TRUE(shading);
  struct Probe {
    int x;
    // Pixel 40 has t = 0.4, halfway from 0.2 to 0.6, so red and green are 128 each; pixel 105 lies
    // past t = 1 and shows the extended blue.
    Rgba expected;
  } const probes[] = {{10, kRed}, {20, kRed}, {40, {128, 128, 0, 255}}, {60, kGreen}, {80, {0, 128, 128, 255}},
                      {105, kBlue}};
  auto canvas = makeCanvas(110, 2);
  canvas->drawShading(*shading);
  for (Probe const& p : probes) EXPECT_TRUE(near(pixelAt(*canvas, p.x, 1), p.expected, 4)) << "x " << p.x;
}

TEST(QuartzRamp, ShadingInterpolatesAlphaUnpremultiplied) {
  DrawColorSpace const rgb = rgbSpace();
  // transparent red -> opaque blue: halfway is half-transparent purple, not dark blue
  std::vector<float> const components = {1, 0, 0, 0, 0, 0, 1, 1};
  auto shading = DrawShading::createAxial(&rgb, {0.5, 0}, {100.5, 0}, components, {0, 1}, {true, true});
  ASSERT_TRUE(shading);
  auto canvas = makeCanvas(100, 2);
  canvas->drawShading(*shading);
  // Halfway the colour is (0.5, 0, 0.5) at alpha 0.5; the canvas holds it premultiplied, 0.25 *
  // 255 = 64. Mixing premultiplied stops would give (0, 0, 128, 128) instead.
  EXPECT_TRUE(near(pixelAt(*canvas, 50, 1), {64, 0, 64, 128}, 4));
}

TEST(QuartzRamp, RadialShadingBetweenTwoCircles) {
  DrawColorSpace const rgb = rgbSpace();
  std::vector<float> const components = {1, 0, 0, 1, 0, 0, 1, 1};
  auto shading = DrawShading::createRadial(&rgb, {50, 50}, 10, {50, 50}, 30, components, {0, 1}, {false, false});
  ASSERT_TRUE(shading);
  auto canvas = makeCanvas(100, 100);
  canvas->drawShading(*shading);
  EXPECT_TRUE(near(pixelAt(*canvas, 50, 50), kClear, 0));  // inside the start circle
  // 20.5 units out, t = (20.5 - 10) / 20 = 0.525: red 121 and blue 134, hence the wider tolerance.
  EXPECT_TRUE(near(pixelAt(*canvas, 70, 50), {128, 0, 127, 255}, 8));
  EXPECT_TRUE(near(pixelAt(*canvas, 90, 50), kClear, 0));
}

}  // namespace
