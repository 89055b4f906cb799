/*
 * Checks how a gradient paint is turned into the numbers of a PDF shading. Stops become flat
 * records of position, red, green, blue and alpha, and the geometry becomes a coordinate list of
 * four numbers for linear or six for radial gradients. The constructor combines both steps and
 * picks the shading type, and paints without stops make it throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zkColor.h"
#include "zkColorGradientData_v3.h"
#include "zkColorGradientLinear_v3.h"
#include "zkColorGradientRadial_v3.h"
#include "zkColorGradientStop_v3.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkFill_v3.h"
#include "zkMetadata_v3.h"
#include "zkPDFGradient.h"
#include "zkPaint_v3.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSettingsGraphics.h"

using namespace zkGRAPH;
using Stops = std::vector<zkColorGradientStop_v3>;

namespace {
// The half-transparent blue makes the alpha visible as the fifth number of a record.
zkColor const kRed(1.0, 0.0, 0.0, 1.0), kBlue(0.0, 0.0, 1.0, 0.5);
zkPaint_v3 linear(Stops const& stops, double angle = 0.0)
{
    return zkPaint_v3(zkColorGradientLinear_v3(stops, angle, false, zkFill_v3(), zkMetadata_v3()));
}
zkPaint_v3 radial(zkPoint2D centre, zkPoint2D focal, double radius, bool scalable)
{
    return zkPaint_v3(zkColorGradientRadial_v3(Stops{{kRed, 0.0}, {kBlue, 1.0}}, centre, focal,
                                               radius, scalable, zkFill_v3(), zkMetadata_v3()));
}
} // namespace

TEST(zkPDFGradient, RecordsArePaddedSortedAndClamped)
{
    // A first stop away from 0 or a last stop away from 1 is repeated at its own position, so 0.2
    // and 0.8 give four records. The ends have a tolerance: 0.001 and 0.999 are not repeated. A
    // single stop at 0.5 is repeated on both sides and gives three records, while one at 0 gives
    // two.
    struct {
        Stops stops;
        std::vector<double> records;
    } const cases[] = {
        {{{kRed, 0.0}, {kBlue, 1.0}}, {0, 1, 0, 0, 1, 1, 0, 0, 1, 0.5}},
        {{{kRed, 0.2}, {kBlue, 0.8}},
         {0.2, 1, 0, 0, 1, 0.2, 1, 0, 0, 1, 0.8, 0, 0, 1, 0.5, 0.8, 0, 0, 1, 0.5}},
        {{{kRed, 0.001}, {kBlue, 0.999}}, {0.001, 1, 0, 0, 1, 0.999, 0, 0, 1, 0.5}},
        {{{kRed, 0.5}}, {0.5, 1, 0, 0, 1, 0.5, 1, 0, 0, 1, 0.5, 1, 0, 0, 1}},
        {{{kRed, 0.0}}, {0, 1, 0, 0, 1, 0, 1, 0, 0, 1}},
        // Unsorted and out of range: sorted, then clamped, so the bounds never decrease.
        {{{kBlue, 1.5}, {kRed, -0.5}}, {0, 1, 0, 0, 1, 1, 0, 0, 1, 0.5}},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(zkPDFGradient::getGradientData(linear(c.stops), zkSettingsGraphics::kColorSpaceRGBGeneric),
                  c.records);
        // Gray and CMYK ask for records the shading cannot write: RGB records all the same.
        EXPECT_EQ(zkPDFGradient::getGradientData(linear(c.stops), zkSettingsGraphics::kColorSpaceCMYKGeneric),
                  c.records);
    }
    zkPDFGradient const padded(linear({{kRed, 0.2}, {kBlue, 0.8}}), zkRect2D(0, 0, 10, 10),
                               zkString_v3("/Cs1"), zkSettingsGraphics::kColorSpaceRGBGeneric);
    // Bounds are the positions between the first and last record, so 0.2, 0.2, 0.8, 0.8 leaves 0.2
    // and 0.8. Without the repeated records this list would be empty.
    EXPECT_EQ(padded.getBoundsAsArray().getStringSTL(), "[0.2 0.8]");
    EXPECT_EQ(padded.getExtendData().getStringSTL(), "[true true]");
    EXPECT_EQ(padded.getShadingType(), zkPDFShadingPattern::kTypeAxialShading);
}

TEST(zkPDFGradient, Coordinates)
{
    zkRect2D const rect(10, 20, 100, 50);
    // At angle 0 the axis runs along the width from the origin, ending at 10 + 100 = 110; at a
    // right angle it runs along the height, ending at 20 + 50 = 70.
    EXPECT_EQ(zkPDFGradient::getGradientCoords(linear({{kRed, 0}, {kBlue, 1}}), rect),
              (std::vector<double>{10, 20, 110, 20}));
    EXPECT_EQ(zkPDFGradient::getGradientCoords(linear({{kRed, 0}, {kBlue, 1}}, M_PI / 2), rect),
              (std::vector<double>{10, 20, 10, 70}));
    std::vector<double> const scaled =
        zkPDFGradient::getGradientCoords(radial({0.5, 0.5}, {0.5, 0.5}, 0.5, true), rect);
    ASSERT_EQ(scaled.size(), 6UL);
    // Index 2 holds the start radius and index 5 the end radius. Radial values stay in unit
    // coordinates and are not multiplied by the 100 by 50 rectangle.
    EXPECT_NEAR(scaled[5], std::sqrt(0.5), 1e-12);
    EXPECT_EQ(scaled[2], 0.0);
    std::vector<double> const zero =
        zkPDFGradient::getGradientCoords(radial({0.5, 0.5}, {0.5, 0.5}, 0.0, false), rect);
    // A radius of zero is raised to a small positive one.
    EXPECT_DOUBLE_EQ(zero[5], 0.001);
    // A focal point outside the circle moves towards the centre, just inside.
    std::vector<double> const pulled =
        zkPDFGradient::getGradientCoords(radial({0.5, 0.5}, {1.5, 0.5}, 0.5, false), rect);
    double const r = 0.5 * 0.707;
    // The focal point lies 1.0 from the centre, and the distance is cut to 0.5 * 0.707 / 1.001,
    // about 0.353, so x becomes about 0.853. Both points share the same y, which therefore stays
    // 0.5.
    EXPECT_NEAR(pulled[3], 0.5 + r / 1.001, 1e-12);
    EXPECT_DOUBLE_EQ(pulled[4], 0.5);
    zkPDFGradient const shading(radial({0.5, 0.5}, {0.5, 0.5}, 0.5, true), rect, zkString_v3("/Cs1"), 2);
    EXPECT_EQ(shading.getShadingType(), zkPDFShadingPattern::kTypeRadialShading);
}

TEST(zkPDFGradient, PaintsWithoutStopsOrGradientAreRefused)
{
    // Neither an empty paint nor a plain colour has gradient stops, so both must fail with the
    // same error number.
    for (zkPaint_v3 const& paint : {zkPaint_v3(), zkPaint_v3(kRed)}) {
        try {
            zkPDFGradient const gradient(paint, zkRect2D(0, 0, 1, 1), zkString_v3("/Cs1"), 2);
            // Reached only if the constructor returns instead of throwing.
            ADD_FAILURE();
        } catch (zkException const& e) {
            EXPECT_EQ(e.getErrorID(), zkErrorConstants::kIndexOutOfRange);
        }
    }
    EXPECT_THROW(zkPDFGradient::getGradientData(zkColorGradientData_v3(), 2), zkException);
}
