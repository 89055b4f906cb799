// Gradients and patterns of the v40 appearance as the drawing layer's objects: components,
// geometry, cells, steps and what they paint.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <zkplatform/quartz_canvas.h>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkGradientLinear.h"
#include "zkGradientRadial.h"
#include "zkPatternBitmap.h"
#include "zkPoint2D.h"
#include "zkQuartzGradient.h"
#include "zkQuartzPattern.h"
#include "zkRect2D.h"
#include "zkQuartzTestSupport.h"

using namespace zkGRAPH;
using zkplatform::ColorSpaceName;
using zkplatform::DrawTransform;
using zkQuartzTest::Built;
using zkQuartzTest::errorOf;
using zkQuartzTest::Pixels;
using zkQuartzTest::space;

namespace {

using Linear = Built<zkGradientLinear>;
using Radial = Built<zkGradientRadial>;
using Bitmap = Built<zkPatternBitmap>;

// The stops differ in colour and in opacity, so a mix-up of their order or a lost alpha shows in
// the components.
char const* const kTwoStops =
    "<gradient_stop offset=\"0\" color=\"#FF0000\"/>"
    "<gradient_stop offset=\"1\" color=\"#0000FF\" opacity=\"0.5\"/>";

} // namespace

TEST(zkQuartzGradient, ComponentsPerColourSpace)
{
    struct Case {
        ColorSpaceName space;
        std::vector<float> components;
    };
    // Red, then blue at half opacity: the opacity goes into alpha alone.
    Linear const paint("gradient_linear", "", kTwoStops);
    // Takes the expected grey from the stop's own colour, so the test does not depend on the
    // weights of the conversion.
    auto grey = [&](int i) { return float(paint.value.getColorStops()[i].getColor().getGrayValue()); };
    // Stops lie one after the other, each with its opacity last: 2 * 4 values for RGB, 2 * 5 for
    // CMYK and 2 * 2 for grey. In CMYK, red is 0, 1, 1, 0 and blue 1, 1, 0, 0.
    Case const cases[] = {
        {ColorSpaceName::GenericRGB, {1, 0, 0, 1, 0, 0, 1, 0.5f}},
        {ColorSpaceName::GenericCMYK, {0, 1, 1, 0, 1, 1, 1, 0, 0, 0.5f}},
        {ColorSpaceName::GenericGray,
{grey(0), 1, grey(1), 0.5f}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(int(c.space));
        auto const colorSpace = space(c.space);
        zkQuartzGradient const gradient(colorSpace, &paint.value, zkRect2D(0, 0, 10, 10));
        EXPECT_EQ(gradient.getNumOfColorStops(), 2ul);
        for (std::size_t i = 0; i < c.components.size(); ++i)
            EXPECT_NEAR(gradient.getColorsPtr()[i], c.components[i], 0.01) << i;
        EXPECT_EQ(gradient.getOffsetsPtr()[0], 0.0f);
        EXPECT_EQ(gradient.getOffsetsPtr()[1], 1.0f);
        // The drawing layer's ramp must hold just as many values, since a wrong count per stop
        // would shift the colours of the second one.
        EXPECT_EQ(gradient.getGradientRef().ramp().components.size(), c.components.size());
    }
}

TEST(zkQuartzGradient, GeometryIsThePaintsMapping)
{
    auto const rgb = space(ColorSpaceName::GenericRGB);
    // An origin away from zero and unequal sides, so that a forgotten offset or swapped width and
    // height changes the result.
    zkRect2D const rect(10, 20, 200, 100);
    // The fractions are mapped onto the rectangle: x = 10 + 0 * 200 = 10 and y = 20 + 1 * 100 =
    // 120 for the end point, which makes the axis run straight down the left edge.
    Linear const linear("gradient_linear", " x2=\"0\" y2=\"1\"", kTwoStops);
    zkQuartzGradient const axis(rgb, &linear.value, rect);
    EXPECT_DOUBLE_EQ(axis.getStartPoint().x, 10);
    EXPECT_DOUBLE_EQ(axis.getStartPoint().y, 20);
    EXPECT_DOUBLE_EQ(axis.getEndPoint().x, 10);
    EXPECT_DOUBLE_EQ(axis.getEndPoint().y, 120);

    Radial const radial("gradient_radial", " fx=\"60%\"", kTwoStops);
    zkPoint2D centre, focus;
    // map returns the radius and fills centre and focus through its arguments. The expected values
    // come from the paint itself, so the test checks that the gradient passes them on unchanged.
    double const radius = radial.value.map(rect, centre, focus);
    zkQuartzGradient const circles(rgb, &radial.value, rect);
    EXPECT_EQ(circles.getStartRadius(), 0.0f);
    EXPECT_FLOAT_EQ(circles.getEndRadius(), float(radius));
    // The start circle has no radius and sits at the centre, while the end circle has the full
    // radius and sits at the focus. With fx at 60% the two points differ, so exchanging them would
    // be noticed.
    EXPECT_DOUBLE_EQ(circles.getStartPoint().x, centre.getX());
    EXPECT_DOUBLE_EQ(circles.getEndPoint().x, focus.getX());
    EXPECT_NE(circles.serialize(2, 3, 1, 0, zkString_v3()).getStringSTL().find("mEndRadius"),
              std::string::npos);
    EXPECT_EQ(circles.serialize(2, 3, 0, 0, zkString_v3()).getStringSTL(), "");
}

TEST(zkQuartzGradient, FailuresOfTheColourSpaceAndOfNoStops)
{
    Linear const none("gradient_linear", "");
    Linear const two("gradient_linear", "", kTwoStops);
    auto const rgb = space(ColorSpaceName::GenericRGB);
    std::optional<zkplatform::DrawColorSpace> const missing;
    // A gradient without stops fails with a standard library exception, not a zkException, so it
    // needs EXPECT_THROW where the missing colour space is checked through errorOf.
    EXPECT_THROW(zkQuartzGradient(rgb, &none.value, zkRect2D(0, 0, 1, 1)), std::out_of_range);
    EXPECT_EQ(errorOf([&] { zkQuartzGradient(missing, &two.value, zkRect2D(0, 0, 1, 1)); }),
              zkErrorConstants::kInvalidColorSpace);
}

// A cell cut to 10 x 5 pixels from 10.7 x 5.2 units, repeated every 11 and 6 units: the
// column and the row between the cells stay unpainted.
TEST(zkQuartzPattern, AGradientCellIsCutAndTiledOneUnitApart)
{
    // Wide enough for two cells at steps of 11 and high enough for two at steps of 6, with a strip
    // left over.
    Pixels pixels(24, 14);
    // The pattern takes its context as a pointer to the base class, so the canvas leaves pixels
    // for a while. Until it is put back, pixels has no canvas to read from.
    std::unique_ptr<zkplatform::DrawCanvas> context = std::move(pixels.canvas);
    Linear const paint("gradient_linear", "",
                       "<gradient_stop offset=\"0\" color=\"#FF0000\" opacity=\"0.5\"/>"
                       "<gradient_stop offset=\"1\" color=\"#0000FF\"/>");
    zkQuartzPattern const pattern(context, pixels.rgb, DrawTransform::identity(), &paint.value,
                                  zkRect2D(0, 0, 10.7, 5.2), true);
    // Fractions are dropped, not rounded: 10.7 becomes 10 and 5.2 becomes 5. A row is then 10
    // pixels of four bytes.
    EXPECT_EQ(pattern.getProperties().getWidth(), 10ul);
    EXPECT_EQ(pattern.getProperties().getHeight(), 5ul);
    EXPECT_EQ(pattern.getProperties().getNumOfBytesPerRow(), 40ul);
    // A coloured pattern brings its own colours, so the one component passed with it is an overall
    // alpha.
    float const alpha = 1.0f;
    ASSERT_EQ(context->setFillPattern(pattern.getPatternRef(), {&alpha, 1}), 0);
    context->fillRect({0, 0, 24, 14});
    // Gives the canvas back so that pixels.at can read it. The downcast holds because the object
    // came from pixels as a BitmapCanvas; release hands over ownership, so it is not deleted
    // twice.
    pixels.canvas = std::unique_ptr<zkplatform::BitmapCanvas>(
        static_cast<zkplatform::BitmapCanvas*>(context.release()));
    // Rows from the top: the base space's row 0 is the last one.
    std::size_t const bottom = 13;
    EXPECT_GT(pixels.at(0, bottom)[3], 0);      // the first cell, red at half opacity
    EXPECT_EQ(pixels.at(10, bottom)[3], 0);     // the column between
    EXPECT_GT(pixels.at(11, bottom)[3], 0);     // the next cell
    // Counted upwards from the bottom, rows 0 to 4 belong to the first cell, row 5 is the gap and
    // row 6 starts the next cell.
    EXPECT_EQ(pixels.at(3, bottom - 5)[3], 0);  // the row between
    EXPECT_GT(pixels.at(3, bottom - 6)[3], 0);
    // Red at its start, blue at its end, each as its stop's opacity says.
    EXPECT_GT(pixels.at(0, bottom)[0], pixels.at(0, bottom)[2]);
    EXPECT_LT(pixels.at(9, bottom)[0], pixels.at(9, bottom)[2]);
    EXPECT_LT(pixels.at(0, bottom)[3], 200);
    // Column 9 lies near the opaque end but not quite on it, so its alpha is a little under 255;
    // column 0 is close to the half opacity of the red stop.
    EXPECT_GT(pixels.at(9, bottom)[3], 230);
}

TEST(zkQuartzPattern, ARadialGradientOfNoRadiusStillMakesACell)
{
    auto const rgb = space(ColorSpaceName::GenericRGB);
    std::unique_ptr<zkplatform::DrawCanvas> context =
        zkplatform::BitmapCanvas::create(nullptr, 4, 4, 16, &*rgb);
    // Centre and edge coincide when the radius is 0, yet the cell is made from the rectangle's
    // size and so exists regardless.
    Radial const paint("gradient_radial", " r=\"0\"", kTwoStops);
    zkQuartzPattern const pattern(context, rgb, DrawTransform::identity(), &paint.value,
                                  zkRect2D(0, 0, 8, 4), false);
    EXPECT_TRUE(pattern.getPatternRef().isColored());
    // One component, the alpha, marks a coloured pattern; a stencil needs the colour as well and
    // has 4.
    EXPECT_EQ(pattern.getPatternRef().componentCount(), 1);
    // No cell at all: the gradient has nothing to be drawn in.
    EXPECT_EQ(errorOf([&] {
                  // A width of 0.5 is cut to 0 whole pixels, just as 10.7 was cut to 10 above.
                  zkQuartzPattern(context, rgb, DrawTransform::identity(), &paint.value,
                                  zkRect2D(0, 0, 0.5, 4), true);
              }),
              zkErrorConstants::kNullPointer);
}

// The mask's set bits take the colour the pattern is painted with; its cell repeats every
// 16 units.
TEST(zkQuartzPattern, ABitmapPatternIsAStencilOfItsMask)
{
    // Builds 256 bits, row by row: the first row is full and the other 15 have just their first
    // bit set. The figure has no symmetry from top to bottom, so a flipped mask would be seen.
    std::string bits;
    for (int row = 0; row < 16; ++row)
        bits += row == 0 ? std::string(16, '1') : std::string("1") + std::string(15, '0');
    Bitmap const paint("pattern_bitmap", " pattern=\"bitmask(" + bits + ")\"");
    Pixels pixels(32, 32);
    std::unique_ptr<zkplatform::DrawCanvas> context = std::move(pixels.canvas);
    zkQuartzPattern const pattern(context, pixels.rgb, DrawTransform::identity(), &paint.value);
    EXPECT_EQ(pattern.getProperties().getWidth(), 16ul);
    ASSERT_FALSE(pattern.getPatternRef().isColored());
    ASSERT_EQ(pattern.getPatternRef().componentCount(), 4);
    // The mask has no colour of its own; red, green, blue and alpha come with the fill.
    float const green[] = {0, 1, 0, 1};
    ASSERT_EQ(context->setFillPattern(pattern.getPatternRef(), green), 0);
    context->fillRect({0, 0, 32, 32});
    pixels.canvas = std::unique_ptr<zkplatform::BitmapCanvas>(
        static_cast<zkplatform::BitmapCanvas*>(context.release()));
    // The cell's first row lies at its top, in the base space's y-up rows.
    for (std::size_t x : {0u, 7u, 16u, 31u})
        EXPECT_EQ(pixels.at(x, 16)[1], 255) << x;
    // Row 20 from the top is row 31 - 20 = 11 from the bottom, which is mask row 15 - 11 = 4. Only
    // its first bit is set, so columns 0 and 16 are painted and column 5 is blank.
    EXPECT_EQ(pixels.at(0, 20)[1], 255);
    EXPECT_EQ(pixels.at(16, 20)[1], 255);
    EXPECT_EQ(pixels.at(5, 20)[3], 0);
    // The same check in the upper right cell: column 21 is its column 5, and row 5 from the top is
    // its mask row 5.
    EXPECT_EQ(pixels.at(21, 5)[3], 0);
    EXPECT_NE(pattern.serialize(2, 3, 2, 0, zkString_v3()).getStringSTL().find("mWidth"),
              std::string::npos);
}
