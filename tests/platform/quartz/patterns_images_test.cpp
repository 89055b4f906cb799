/*
 * Draws small images, stencil masks and repeating patterns onto little bitmap canvases and
 * compares single pixels with colours worked out by hand. Nearly all the tests take one path:
 * build an image, mask or pattern, hand it to a canvas from makeCanvas, paint, then read pixels
 * back through pixelAt, usually by way of expectProbes. Coordinates have y running up from the
 * bottom, and colours are read back premultiplied by alpha, so half-covered red is {128, 0, 0,
 * 128} and not {255, 0, 0, 128}. Probes sit inside flat areas, away from the edges where colours
 * meet. Other tests hand the create functions input they must refuse, and expect a null result.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <zkplatform/quartz_bitmap.h>
#include <zkplatform/quartz_pdf.h>
#include <zkplatform/quartz_status.h>

#include "quartz_test_support.h"

using namespace zkplatform;
using namespace zkquartztest;

namespace {

// 2 x 2 pixels, rows from the top: red, green / blue, white.
std::vector<std::uint8_t> const kQuadPixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};

// Rows are 8 bytes apart, 2 pixels of 4 bytes with no padding. Drawn over a square, each source
// pixel becomes a quadrant of flat colour, so a flipped or mirrored drawing shows up as the wrong
// colour at a corner.
std::unique_ptr<DrawImage> quadImage() {
  DrawColorSpace const space = rgbSpace();
  return DrawImage::createFromRGBA(kQuadPixels.data(), 2, 2, 8, &space, false);
}

// The pixel is counted from the lower left corner of the canvas, so a larger y is nearer the top.
struct Probe {
  int x, y;
  Rgba expected;
};

// A tolerance of 0 asks for the exact colour. Failures do not stop the loop, so one run reports
// every probe that is off, each with its position.
void expectProbes(BitmapCanvas& canvas, std::vector<Probe> const& probes, int tolerance = 0) {
  for (Probe const& p : probes)
    EXPECT_TRUE(near(pixelAt(canvas, p.x, p.y), p.expected, tolerance)) << "at " << p.x << ", " << p.y;
}

TEST(QuartzImage, CreationChecksItsInput) {
  DrawColorSpace const rgb = rgbSpace();
  DrawColorSpace const gray = *DrawColorSpace::named(ColorSpaceName::GenericGray);
  DrawColorSpace const cmyk = *DrawColorSpace::named(ColorSpaceName::GenericCMYK);
  std::uint8_t const* px = kQuadPixels.data();
  EXPECT_TRUE(DrawImage::createFromRGBA(px, 2, 2, 8, &rgb, true));
  // Pixels of four bytes go only with an RGB space: grey, CMYK and no space at all are refused,
  // though the pixels themselves are the same as in the accepted call above.
  EXPECT_FALSE(DrawImage::createFromRGBA(px, 2, 2, 8, &gray, true));
  EXPECT_FALSE(DrawImage::createFromRGBA(px, 2, 2, 8, &cmyk, true));
  EXPECT_FALSE(DrawImage::createFromRGBA(px, 2, 2, 8, nullptr, true));
  EXPECT_FALSE(DrawImage::createFromRGBA(nullptr, 2, 2, 8, &rgb, true));
  EXPECT_FALSE(DrawImage::createFromRGBA(px, 0, 2, 8, &rgb, true));
  // Two pixels of 4 bytes need rows of 8, so 7 is one byte short.
  EXPECT_FALSE(DrawImage::createFromRGBA(px, 2, 2, 7, &rgb, true));
  // Sizes whose byte count would wrap around.
  EXPECT_FALSE(DrawImage::createFromRGBA(px, std::size_t{1} << 30, std::size_t{1} << 40, std::size_t{1} << 32, &rgb, true));
  // In the call above the row length is consistent, 2^30 pixels x 4 = 2^32 bytes, and only the
  // total, 2^32 x 2^40 = 2^72, passes 64 bits. The last mask below does the same with 2^33 x 2^33
  // = 2^66. Both products would wrap to 0 and so pass a plain size comparison.
  std::uint8_t const samples[] = {0};
  EXPECT_TRUE(DrawImageMask::create(samples, 1, 1, 8, 1, false));
  EXPECT_FALSE(DrawImageMask::create(samples, 1, 1, 4, 1, false));
  EXPECT_FALSE(DrawImageMask::create(samples, 9, 1, 1, 1, false));  // 9 bits need 2 bytes
  EXPECT_FALSE(DrawImageMask::create(nullptr, 1, 1, 8, 1, false));
  EXPECT_FALSE(DrawImageMask::create(samples, std::size_t{1} << 33, std::size_t{1} << 33, 8, std::size_t{1} << 33, false));
}

TEST(QuartzImage, ImageInRectHasItsFirstRowAtTheTop) {
  auto image = quadImage();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 2u);
  auto canvas = makeCanvas(40, 40);
  canvas->drawImage(*image, {10, 10, 20, 20});
  // The rect spans 10 to 30 both ways, so each source pixel covers 10 x 10 and the first row lies
  // at y 20 to 30. That puts red at (12, 27). The two clear probes lie outside the rect.
  expectProbes(*canvas, {{12, 27, kRed}, {27, 27, kGreen}, {12, 12, kBlue}, {27, 12, kWhite}, {5, 5, kClear},
                         {35, 35, kClear}});
}

TEST(QuartzImage, FlippedUserSpaceNeedsTheDevicesOwnFlip) {
  // A device working top-down draws an image upright by flipping once more around it.
  auto image = quadImage();
  auto canvas = makeCanvas(40, 40);
  // These two calls give y = 40 - y', so the next translation puts the origin at (10, 40 - 30) =
  // (10, 10). The second flip turns y upwards again, and the image lands exactly where the test
  // before this one drew it.
  canvas->translate(0, 40);
  canvas->scale(1, -1);
  canvas->translate(10, 30);  // bottom of the rect (10, 10, 20, 20) in the top-down space
  canvas->scale(1, -1);
  canvas->drawImage(*image, {0, 0, 20, 20});
  expectProbes(*canvas, {{12, 27, kRed}, {27, 27, kGreen}, {12, 12, kBlue}, {27, 12, kWhite}});
}

TEST(QuartzImage, TiledImageRepeatsFromTheRectOrigin) {
  auto image = quadImage();
  auto canvas = makeCanvas(40, 40);
  canvas->clipToRect({0, 0, 30, 40});
  canvas->drawTiledImage(*image, {5, 5, 10, 10});
  // Tiles are 10 wide and start at 5, so each source pixel covers 5 x 5. (16, 23) is in the tile
  // from (15, 15), left and upper half: red. (3, 3) is in the tile from (-5, -5), right and upper
  // half: green. (35, 20) lies beyond the clip, which ends at x = 30.
  expectProbes(*canvas, {{6, 13, kRed},      {13, 13, kGreen},     {6, 6, kBlue},  {16, 23, kRed},
                         {23, 16, kWhite},   {3, 3, kGreen},  // top right of the tile left of and below the origin
                         {35, 20, kClear}});
}

// A sample is the share held back: 0 paints the fill in full, 255 paints nothing, and 128 leaves
// 255 - 128 = 127 in both red and alpha. With one bit a sample the highest bit comes first, so
// 0x40 reads 0, 1.
TEST(QuartzImage, ImageMaskPaintsTheFillWhereSamplesAreZero) {
  struct Case {
    char const* name;
    int bits;
    std::vector<std::uint8_t> samples;  // 2 x 1
    Rgba left, right;
  };
  std::vector<Case> const cases = {
      {"8 bits", 8, {0, 255}, kRed, kClear},
      {"8 bits, partial", 8, {128, 0}, {127, 0, 0, 127}, kRed},
      {"1 bit", 1, {0x40}, kRed, kClear},  // 0 then 1
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    // The samples form a single row, so their count in bytes is also the row length.
    auto mask = DrawImageMask::create(c.samples.data(), 2, 1, c.bits, c.samples.size(), false);
    ASSERT_TRUE(mask);
    auto canvas = makeCanvas(20, 10);
    canvas->setFillRGBA(1, 0, 0, 1);
    canvas->drawImageMask(*mask, {0, 0, 20, 10});
    EXPECT_TRUE(near(pixelAt(*canvas, 5, 5), c.left, 1));
    EXPECT_TRUE(near(pixelAt(*canvas, 15, 5), c.right, 1));
  }
}

TEST(QuartzImage, ImageWithMaskTakesTheMasksOpacity) {
  auto image = quadImage();
  // The mask works on an image as it does on a fill: 255 - 191 = 64 is left of the red quadrant,
  // in colour and alpha alike.
  std::vector<std::uint8_t> samples(4, 191);  // 255 x (1 - 0.25): a quarter shows
  auto mask = DrawImageMask::create(samples.data(), 2, 2, 8, 2, true);
  auto masked = DrawImage::createWithMask(*image, *mask);
  ASSERT_TRUE(masked);
  auto canvas = makeCanvas(20, 20);
  canvas->drawImage(*masked, {0, 0, 20, 20});
  EXPECT_TRUE(near(pixelAt(*canvas, 2, 17), {64, 0, 0, 64}, 1));
}

// A fixture that cannot be opened comes back as an empty vector, not as an error, which is why the
// caller asserts that both files hold bytes before using them.
std::vector<std::uint8_t> readFixture(char const* name) {
  std::ifstream in(std::string(ZK_TEST_DATA) + "/" + name, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// quad.png: the 2 x 2 quadrant image; quad.jpg: the same quadrants at 16 x 16.
TEST(QuartzImage, EncodedImagesDecodeThroughTheCodecLayer) {
  std::vector<std::uint8_t> const png = readFixture("quad.png");
  std::vector<std::uint8_t> const jpeg = readFixture("quad.jpg");
  ASSERT_FALSE(png.empty());
  ASSERT_FALSE(jpeg.empty());
  std::vector<std::uint8_t> const garbage = {1, 2, 3, 4, 5, 6, 7, 8};
  // The first half of the file still begins as a PNG does, so the refusal has to come from
  // decoding it and not from a look at its first bytes.
  std::vector<std::uint8_t> const cutPng(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
  struct Case {
    char const* name;
    std::vector<std::uint8_t> const* data;
    DrawImage::Encoding encoding;
    bool decodes;
    int tolerance;  // of the quadrant colours drawn back
  } const cases[] = {
      {"PNG", &png, DrawImage::Encoding::PNG, true, 0},
      {"JPEG", &jpeg, DrawImage::Encoding::JPEG, true, 40},
      {"JPEG as PNG", &jpeg, DrawImage::Encoding::PNG, false, 0},
      {"PNG as JPEG", &png, DrawImage::Encoding::JPEG, false, 0},
      {"garbage", &garbage, DrawImage::Encoding::PNG, false, 0},
      {"truncated PNG", &cutPng, DrawImage::Encoding::PNG, false, 0},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    auto image = DrawImage::createFromEncoded(c.data->data(), c.data->size(), c.encoding, false);
    // The encoding named by the caller is binding: a good JPEG offered as PNG is refused, not
    // recognised for what it is. Past this assertion a null image is the expected result, and
    // there is nothing to draw.
    ASSERT_EQ(image != nullptr, c.decodes);
    if (!image) continue;
    auto canvas = makeCanvas(20, 20);
    canvas->drawImage(*image, {0, 0, 20, 20});
    expectProbes(*canvas, {{2, 17, kRed}, {17, 17, kGreen}, {2, 2, kBlue}, {17, 2, kWhite}}, c.tolerance);
  }
}

// A coloured cell of 10 x 10: the lower half red, the upper half blue (pattern space, y up).
std::unique_ptr<DrawPattern> halvesPattern(DrawTransform const& matrix, double step) {
  // The step serves both directions and is measured in pattern space, before the matrix: a step of
  // 10 under a scale of 2 repeats every 20. A step above 10 leaves unpainted gaps between cells.
  return DrawPattern::createColored({0, 0, 10, 10}, matrix, step, step, [](DrawCanvas& cell) {
    cell.setFillRGBA(1, 0, 0, 1);
    cell.fillRect({0, 0, 10, 5});
    cell.setFillRGBA(0, 0, 1, 1);
    cell.fillRect({0, 5, 10, 5});
  });
}

TEST(QuartzPattern, CreationChecksItsInput) {
  DrawColorSpace const rgb = rgbSpace();
  auto paint = [](DrawCanvas&) {};
  EXPECT_TRUE(DrawPattern::createColored({0, 0, 4, 4}, {}, 4, 4, paint));
  EXPECT_FALSE(DrawPattern::createColored({0, 0, 4, 4}, {}, 0, 4, paint));
  EXPECT_FALSE(DrawPattern::createColored({0, 0, 4, 4}, {}, 4, -1, paint));
  EXPECT_FALSE(DrawPattern::createColored({0, 0, 4, 4}, {}, 4, 4, nullptr));
  // A scale of 0 in x flattens the cell to a line, and such a matrix has no inverse.
  EXPECT_FALSE(DrawPattern::createColored({0, 0, 4, 4}, DrawTransform::scaling(0, 1), 4, 4, paint));
  EXPECT_FALSE(DrawPattern::createUncolored(nullptr, {0, 0, 4, 4}, {}, 4, 4, paint));
  // The engine's painters may throw; that is theirs to report.
  EXPECT_THROW(DrawPattern::createColored({0, 0, 4, 4}, {}, 4, 4, [](DrawCanvas&) { throw std::runtime_error("cell"); }),
               std::runtime_error);
  // The throw above comes out of createColored itself, so the painter is run during creation and
  // whatever it uses must be ready by then. An uncoloured pattern takes the components of its base
  // space plus alpha, here 3 + 1 = 4. A coloured one takes alpha alone. Any other count is refused
  // when the pattern is set.
  auto uncolored = DrawPattern::createUncolored(&rgb, {0, 0, 4, 4}, {}, 4, 4, paint);
  ASSERT_TRUE(uncolored);
  EXPECT_EQ(uncolored->componentCount(), 4);
  auto canvas = makeCanvas(4, 4);
  float const one[] = {1};
  float const four[] = {1, 0, 0, 1};
  EXPECT_EQ(canvas->setFillPattern(*uncolored, one), kDrawParamError);
  EXPECT_EQ(canvas->setFillPattern(*uncolored, four), kDrawOK);
  auto colored = DrawPattern::createColored({0, 0, 4, 4}, {}, 4, 4, paint);
  EXPECT_EQ(colored->componentCount(), 1);
  EXPECT_EQ(canvas->setStrokePattern(*colored, four), kDrawParamError);
}

TEST(QuartzPattern, ColoredPatternTilesInBaseSpaceWhateverTheTransform) {
  auto pattern = halvesPattern(DrawTransform::identity(), 10);
  ASSERT_TRUE(pattern);
  // The flipped case maps y to 33 - y. If the cells followed that transform, the first four probes
  // would still show the same colours. (33, 24) tells the two apart: in base space it is 4 into
  // its cell, red, but in the flipped space it would be about 9 in, blue.
  std::vector<Probe> const probes = {{2, 2, kRed}, {2, 7, kBlue}, {12, 2, kRed}, {17, 17, kBlue}, {33, 24, kRed}};
  struct Case {
    char const* name;
    bool flipped;
  } const cases[] = {{"base space", false}, {"top-down device space", true}};
  for (auto const& c : cases) {
    SCOPED_TRACE(c.name);
    auto canvas = makeCanvas(40, 40);
    if (c.flipped) {
      canvas->translate(0, 40);
      canvas->scale(1, -1);
      canvas->translate(3, 7);
    }
    float const alpha[] = {1};
    ASSERT_EQ(canvas->setFillPattern(*pattern, alpha), kDrawOK);
    // Larger than the canvas on every side, so that it still covers all 40 x 40 pixels after the
    // flip and the shift by (3, 7).
    canvas->fillRect({-10, -10, 60, 60});
    expectProbes(*canvas, probes);
  }
}

TEST(QuartzPattern, PatternMatrixPlacesAndScalesTheCells) {
  // The device's gradient cell matrix: scale (1, -1), then a translation; here the cell is
  // turned upside down and moved to (20, 40) in a 40-high canvas, and steps leave gaps.
  DrawTransform const m = DrawTransform::scaling(1, -1).then(DrawTransform::translation(20, 40));
  auto pattern = halvesPattern(m, 12);
  auto canvas = makeCanvas(40, 40);
  float const alpha[] = {1};
  canvas->setFillPattern(*pattern, alpha);
  canvas->fillRect({0, 0, 40, 40});
  // The first cell covers x 20 to 30 and y 30 to 40, its red half now on top. With steps of 12 the
  // gaps are x 30 to 32 and y 28 to 30, where (31, 37) and (22, 29) fall. The cell to the left
  // covers x 8 to 18, which makes (10, 37) red.
  expectProbes(*canvas, {{22, 37, kRed}, {22, 32, kBlue}, {31, 37, kClear}, {22, 29, kClear}, {10, 37, kRed}});

  auto scaled = halvesPattern(DrawTransform::scaling(2, 2), 10);
  auto big = makeCanvas(40, 40);
  big->setFillPattern(*scaled, alpha);
  big->fillRect({0, 0, 40, 40});
  expectProbes(*big, {{2, 8, kRed}, {2, 12, kBlue}, {22, 22, kRed}});
}

TEST(QuartzPattern, FractionalStepsKeepTheirExactPeriod) {
  // Cells 5 wide every 10.5: the eleventh cell spans 105..110; a rounded step would put it
  // at 110..115. Drawn straight into a bitmap and through a PDF page.
  auto pattern = DrawPattern::createColored({0, 0, 5, 4}, {}, 10.5, 4, [](DrawCanvas& cell) {
    cell.setFillRGBA(1, 0, 0, 1);
    cell.fillRect({0, 0, 5, 4});
  });
  auto paint = [&pattern](DrawCanvas& canvas) {
    float const alpha[] = {1};
    canvas.setFillPattern(*pattern, alpha);
    canvas.fillRect({0, 0, 130, 4});
  };
  for (bool throughPdf : {false, true}) {
    SCOPED_TRACE(throughPdf ? "PDF" : "bitmap");
    auto canvas = makeCanvas(130, 4);
    if (throughPdf) {
      std::vector<std::uint8_t> bytes;
      // The sink replaces what it held on each call, so this relies on the whole document arriving
      // in one piece. The bytes are read only after close has succeeded.
      auto pdf = PdfCanvas::createForSink([&bytes](std::uint8_t const* p, std::size_t n) { bytes.assign(p, p + n); },
                                          {0, 0, 130, 4}, {});
      pdf->beginPage();
      paint(*pdf);
      ASSERT_EQ(pdf->close(), kDrawOK);
      auto document = PdfDocument::createFromData(bytes.data(), bytes.size());
      ASSERT_TRUE(document);
      canvas->drawPdfPage(*document, 1);
    } else {
      paint(*canvas);
    }
    // Alpha alone is compared, and loosely, as every other cell begins on a half pixel. The probes
    // at 2 and 7 check the first cell and its gap, those at 107 and 112 the eleventh, where an
    // error in the step has grown tenfold.
    EXPECT_GT(pixelAt(*canvas, 107, 2)[3], 200);
    EXPECT_LT(pixelAt(*canvas, 112, 2)[3], 50);
    EXPECT_GT(pixelAt(*canvas, 2, 2)[3], 200);
    EXPECT_LT(pixelAt(*canvas, 7, 2)[3], 50);
  }
}

TEST(QuartzPattern, ColoredPatternAlphaComponentFadesIt) {
  auto pattern = halvesPattern(DrawTransform::identity(), 10);
  auto canvas = makeCanvas(10, 10);
  float const alpha[] = {0.5f};
  canvas->setFillPattern(*pattern, alpha);
  canvas->fillRect({0, 0, 10, 10});
  EXPECT_TRUE(near(pixelAt(*canvas, 2, 2), {128, 0, 0, 128}, 1));
}

TEST(QuartzPattern, TiledImagePatternRepeatsTheImageUpright) {
  auto image = quadImage();
  // The painter holds a plain pointer and does not own the image, so the image has to live as long
  // as the painter may run. It does here, being declared before the pattern.
  DrawImage const* raw = image.get();
  auto pattern = DrawPattern::createColored({0, 0, 10, 10}, {}, 10, 10,
                                            [raw](DrawCanvas& cell) { cell.drawImage(*raw, {0, 0, 10, 10}); });
  ASSERT_TRUE(pattern);
  auto canvas = makeCanvas(30, 30);
  float const alpha[] = {1};
  canvas->setFillPattern(*pattern, alpha);
  canvas->beginPath();
  canvas->addRect({0, 0, 30, 30});
  canvas->fillPath(FillRule::NonZero);
  expectProbes(*canvas, {{2, 7, kRed}, {7, 7, kGreen}, {2, 2, kBlue}, {7, 2, kWhite}, {22, 17, kRed}, {27, 12, kWhite}});
}

TEST(QuartzPattern, UncoloredMaskPatternTakesItsColourFromTheComponents) {
  // An 8 x 8 stencil: left half 0 (paints), right half 1 (does not).
  std::vector<std::uint8_t> rows(8, 0x0F);
  auto mask = DrawImageMask::create(rows.data(), 8, 8, 1, 1, false);
  DrawImageMask const* raw = mask.get();
  struct Case {
    char const* name;
    ColorSpaceName space;
    std::vector<float> components;
    Rgba expected;
  };
  // Alpha is the last component in each space. Grey {1, 0.5} is white at half strength, which
  // reads back premultiplied as 128 in all four channels.
  std::vector<Case> const cases = {
      {"RGB red", ColorSpaceName::GenericRGB, {1, 0, 0, 1}, kRed},
      {"grey half transparent", ColorSpaceName::GenericGray, {1, 0.5f}, {128, 128, 128, 128}},
      {"CMYK cyan", ColorSpaceName::GenericCMYK, {1, 0, 0, 0, 1}, {0, 255, 255, 255}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    DrawColorSpace const base = *DrawColorSpace::named(c.space);
    auto pattern = DrawPattern::createUncolored(&base, {0, 0, 8, 8}, {}, 8, 8, [raw](DrawCanvas& cell) {
      cell.setFillRGBA(0, 1, 0, 1);  // the cell's own colour does not matter
      cell.drawImageMask(*raw, {0, 0, 8, 8});
    });
    ASSERT_TRUE(pattern);
    auto canvas = makeCanvas(16, 8);
    ASSERT_EQ(canvas->setFillPattern(*pattern, c.components), kDrawOK);
    canvas->fillRect({0, 0, 16, 8});
    expectProbes(*canvas, {{1, 4, c.expected}, {6, 4, kClear}, {9, 4, c.expected}, {14, 4, kClear}}, 1);
  }
}

TEST(QuartzPattern, StrokesCanUsePatterns) {
  auto pattern = halvesPattern(DrawTransform::identity(), 10);
  auto canvas = makeCanvas(40, 40);
  float const alpha[] = {1};
  canvas->setStrokePattern(*pattern, alpha);
  canvas->setLineWidth(4);
  canvas->beginPath();
  canvas->moveTo(0, 12);
  canvas->lineTo(40, 12);
  canvas->strokePath();
  expectProbes(*canvas, {{5, 11, kRed}, {5, 13, kRed}, {5, 15, kClear}, {5, 5, kClear}});
  canvas->beginPath();
  canvas->moveTo(0, 27);
  canvas->lineTo(40, 27);
  canvas->strokePath();
  expectProbes(*canvas, {{5, 26, kBlue}, {25, 28, kBlue}});
}

TEST(QuartzPattern, CellPainterIsReleasedWithThePatternOnly) {
  auto token = std::make_shared<int>(1);
  std::weak_ptr<int> watch = token;
  auto pattern = DrawPattern::createColored({0, 0, 4, 4}, {}, 4, 4, [token](DrawCanvas&) {});
  // From here the painter's copy of the token is the only owner, so the weak pointer tells whether
  // the painter is still alive.
  token.reset();
  auto canvas = makeCanvas(4, 4);
  float const alpha[] = {1};
  canvas->setFillPattern(*pattern, alpha);
  EXPECT_FALSE(watch.expired());
  pattern.reset();
  canvas->fillRect({0, 0, 4, 4});  // the canvas still holds the cell it was given
  canvas.reset();
  // Checked only once both the pattern and the canvas are gone: whichever of them held the painter
  // last, nothing may keep it beyond them.
  EXPECT_TRUE(watch.expired());
}

}  // namespace
