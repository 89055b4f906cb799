/*
 * Checks how zkAxisTickMarks turns an axis scaling and an axis line into tick positions, tick
 * lines and labels. The Cartesian tests follow one order: set up the scaling, call
 * storeScalingValues, then setUpCartesianPositions, and last setUpCartesianLines where the lines
 * are examined. The scaling supplies the tick values and their place along the axis, the axis line
 * supplies the place across it. The polar test needs a single call, which takes one scaling for x
 * and one for y.
 */
#include "zkAxisTickMarks.h"

#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkAxisTickMarkLabels.h"
#include "zkChart.h"
#include "zkDataConstants.h"
#include "zkDateTime_OLD.h"
#include "zkFunction.h"
#include "zkLine2D_OLD.h"
#include "zkLineArray2D_OLD.h"
#include "zkUserSettings.h"

#include "zkAxisTestScalings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zkGRAPH::zkDataConstants;

// A number scaling 0..10 on the device range 100..300.
struct Axis {
    // Stays first: members are built in declaration order, and s and line are handed its address.
    zkUserSettings settings;
    zkAxisScaling s{&settings};
    zkLine2D_OLD line{&settings};
    // The line ends match the device range of the scaling, so a data unit spans 20 points along
    // the axis: value 0 lies at 100, value 5 at 200 and value 10 at 300.
    Axis(bool vertical = false)
    {
        s.setMinDataUC(0.0);
        s.setMaxDataUC(10.0);
        s.setMinDC(100.0f);
        s.setMaxDC(300.0f);
        s.setNumOfMinorIntervals(2);
        s.setUp(zkChart::kLineChart2D, zkDataConstants::kNumber);
        if (vertical) {
            line.setP1(50.0f, 100.0f);
            line.setP2(50.0f, 300.0f);
        } else {
            line.setP1(100.0f, 200.0f);
            line.setP2(300.0f, 200.0f);
        }
    }
};

TEST(zkAxisTickMarks, TickLinesByLocationAndSide)
{
    // The expected offsets rest on the default length of 5 for major ticks. Device y grows
    // downwards, so an x tick pointing in, towards the plot, runs from 195 to 200 when the axis
    // line lies at y = 200.
    struct Case {
        const char* name;
        long axis;
        short location;
        // True puts the x axis at the top or the y axis at the right. This swaps the sides that in
        // and out point to, while centred ticks keep reaching 2.5 points to either side.
        bool relocated;
        float from, to; // across the axis, relative to the axis line
    } cases[] = {
        {"x in", zkChart::kXAxisIndex, zkAxisTickMarks::kIn, false, -5, 0},
        {"x center", zkChart::kXAxisIndex, zkAxisTickMarks::kCenter, false, -2.5f, 2.5f},
        {"x out", zkChart::kXAxisIndex, zkAxisTickMarks::kOut, false, 0, 5},
        {"x out at the top", zkChart::kXAxisIndex, zkAxisTickMarks::kOut, true, -5, 0},
        {"x center at the top", zkChart::kXAxisIndex, zkAxisTickMarks::kCenter, true, -2.5f,
         2.5f},
        {"y in", zkChart::kYAxisIndex, zkAxisTickMarks::kIn, false, 0, 5},
        {"y out", zkChart::kYAxisIndex, zkAxisTickMarks::kOut, false, -5, 0},
        {"y in at the right", zkChart::kYAxisIndex, zkAxisTickMarks::kIn, true, -5, 0},
    };
    for (const Case& c : cases) {
        const bool vertical = c.axis == zkChart::kYAxisIndex;
        Axis a(vertical);
        zkAxisTickMarks t(&a.settings, zkAxisScaling::kMajor);
        t.setLocation(c.location);
        t.storeScalingValues(c.axis, zkDataConstants::kNumber, &a.s, 0, false);
        t.setUpCartesianPositions(static_cast<short>(c.axis), c.relocated,
                                  zkDataConstants::kNumber, &a.s, &a.line, nullptr);
        t.setUpCartesianLines(static_cast<short>(c.axis), c.relocated);
        ASSERT_FALSE(t.isError()) << c.name;
        const zkLineArray2D_OLD* lines = t.getTickMarks();
        ASSERT_EQ(lines->getNumOfLines(), a.s.getNumOfMajorValues()) << c.name;
        if (vertical) {
            // Points are numbered through all lines, two for each tick, so 0 and 1 are the ends of
            // the first tick. It stands for value 0 and therefore lies at 100 along the axis.
            EXPECT_FLOAT_EQ(lines->getNthX(0), 50.0f + c.from) << c.name;
            EXPECT_FLOAT_EQ(lines->getNthX(1), 50.0f + c.to) << c.name;
            EXPECT_FLOAT_EQ(lines->getNthY(0), 100.0f) << c.name;
        } else {
            EXPECT_FLOAT_EQ(lines->getNthY(0), 200.0f + c.from) << c.name;
            EXPECT_FLOAT_EQ(lines->getNthY(1), 200.0f + c.to) << c.name;
            EXPECT_FLOAT_EQ(lines->getNthX(0), 100.0f) << c.name;
        }
    }
}

TEST(zkAxisTickMarks, StatementsSetLengthAndLocation)
{
    zkUserSettings settings;
    zkAxisTickMarks minor(&settings, zkAxisScaling::kMinor);
    // Minor ticks start out shorter than major ones: 3 points, centred on the axis line.
    EXPECT_FLOAT_EQ(minor.getLength(), 3.0f);
    EXPECT_EQ(minor.getLocation(), zkAxisTickMarks::kCenter);
    zkAssign a(&settings, zkFunction::kAxisMinorTicks);
    a.addLong(1);
    a.addVoid();  // length
    a.addVoid();  // stroke
    a.addVoid();  // colour
    a.addVoid();  // pattern
    a.addShort(zkAxisTickMarks::kOut);
    // Makes assign skip the leading number, so that the first void is read as the length and the
    // short as the location.
    a.setArgumentOffset(1);
    minor.assign(&a);
    ASSERT_FALSE(minor.isError());
    // A void argument keeps the value that was there before, here the default of 3.
    EXPECT_FLOAT_EQ(minor.getLength(), 3.0f);
    EXPECT_EQ(minor.getLocation(), zkAxisTickMarks::kOut);

    zkAxisTickMarks major(&settings, zkAxisScaling::kMajor);
    zkAssign zero(&settings, zkFunction::kAxisMajorTicks);
    zero.addLong(0);
    // A length of 0 is a real value, unlike a void, and replaces the default. The statement may
    // also end here without naming a location.
    zero.addFloat(0.0f);
    zero.setArgumentOffset(1);
    major.assign(&zero);
    EXPECT_FLOAT_EQ(major.getLength(), 0.0f);
    // Zero-length ticks still count and still get their labels.
    Axis x;
    major.storeScalingValues(zkChart::kXAxisIndex, zkDataConstants::kNumber, &x.s, 0, false);
    major.setUpCartesianPositions(zkChart::kXAxisIndex, false, zkDataConstants::kNumber, &x.s,
                                  &x.line, nullptr);
    major.setUpCartesianLines(zkChart::kXAxisIndex, false);
    EXPECT_EQ(major.getNumOfTickMarks(), x.s.getNumOfMajorValues());
    EXPECT_EQ(major.getTickMarkLabels()->getNumOfLabels(), x.s.getNumOfMajorValues());
}

TEST(zkAxisTickMarks, PositionsOnlyForTheXAndYAxes)
{
    Axis a;
    zkAxisTickMarks t(&a.settings, zkAxisScaling::kMajor);
    // Axis 3 is neither x nor y. The usual calls are accepted but leave no ticks and no lines.
    t.storeScalingValues(3, zkDataConstants::kNumber, &a.s, 0, false);
    t.setUpCartesianPositions(3, false, zkDataConstants::kNumber, &a.s, &a.line, nullptr);
    t.setUpCartesianLines(3, false);
    EXPECT_EQ(t.getNumOfTickMarks(), 0);
    EXPECT_EQ(t.getTickMarks()->getNumOfLines(), 0);
    // Filled with ones so that the zeros expected below prove that getTickMarkDC writes its result
    // even for an index out of range.
    float p[2] = {1.0f, 1.0f};
    t.getTickMarkDC(-1, p);
    EXPECT_FLOAT_EQ(p[0], 0.0f);

    t.storeScalingValues(zkChart::kXAxisIndex, zkDataConstants::kNumber, &a.s, 0, false);
    t.setUpCartesianPositions(zkChart::kXAxisIndex, false, zkDataConstants::kNumber, &a.s,
                              &a.line, nullptr);
    const long n = t.getNumOfTickMarks();
    // Valid indices run from 0 to n - 1, so n is the first one past the end and gives the point
    // (0, 0).
    t.getTickMarkDC(n, p);
    EXPECT_FLOAT_EQ(p[0], 0.0f);
    EXPECT_FLOAT_EQ(p[1], 0.0f);
    // The last tick stands for value 10: x = 300 comes from the scaling, y = 200 from the axis
    // line.
    t.getTickMarkDC(n - 1, p);
    EXPECT_FLOAT_EQ(p[0], 300.0f);
    EXPECT_FLOAT_EQ(p[1], 200.0f);
    // A copy takes the appearance, not the positions.
    zkAxisTickMarks copy(&t);
    EXPECT_EQ(copy.getNumOfTickMarks(), 0);
    EXPECT_FLOAT_EQ(copy.getLength(), t.getLength());
}

TEST(zkAxisTickMarks, MinorTicksOnMajorDateTicksGo)
{
    zkUserSettings settings;
    zkAxisScaling s(&settings);
    ASSERT_TRUE(setUpYearsByQuarters(s, &settings));
    // Two year intervals of five quarter values each, both ends included. The middle year is
    // therefore there twice, as values 4 and 5.
    ASSERT_EQ(s.getNumOfMinorValues(), 10);
    zkLine2D_OLD line(&settings);
    line.setP1(0.0f, 200.0f);
    line.setP2(600.0f, 200.0f);
    zkAxisTickMarks t(&settings, zkAxisScaling::kMinor);
    t.storeScalingValues(zkChart::kXAxisIndex, zkDataConstants::kDateTime, &s, 0, false);
    t.setUpCartesianPositions(zkChart::kXAxisIndex, false, zkDataConstants::kDateTime, &s, &line,
                              nullptr);
    ASSERT_FALSE(t.isError());
    // Ticks 0, 4, 5 and 9 stand on the three year ticks; the six inner quarters stay.
    ASSERT_EQ(t.getNumOfTickMarks(), 6);
    float p[2];
    // Minor values 1, 2, 3, 6, 7 and 8 remain and are numbered anew from 0, so tick 0 is value 1
    // and tick 3 is value 6.
    t.getTickMarkDC(0, p);
    EXPECT_FLOAT_EQ(p[0], s.mapValue(s.getMinorValueUC(1)));
    t.getTickMarkDC(3, p);
    EXPECT_FLOAT_EQ(p[0], s.mapValue(s.getMinorValueUC(6)));
    // The labels keep the places they were given before.
    EXPECT_EQ(t.getTickMarkLabels()->getNumOfLabels(), 9);
}

TEST(zkAxisTickMarks, PolarTicksCrossTheirRay)
{
    zkUserSettings settings;
    zkAxisScaling h(&settings), v(&settings);
    h.setMinDataUC(0.0);
    h.setMaxDataUC(10.0);
    h.setMinDC(200.0f);
    h.setMaxDC(300.0f);
    h.setUp(zkChart::kPolarChart, zkDataConstants::kNumber);
    // The copy takes over the data range and ticks of h. With its own device range and the
    // direction swapped, value 0 lies at y = 200 and value 10 at y = 100, so values grow upwards.
    // The factor copied from h no longer fits after these changes and has to be calculated again.
    v.set(&h);
    v.setMinDC(100.0f);
    v.setMaxDC(200.0f);
    v.swapScalingDirection();
    v.calculateScalingFactor();
    zkLine2D_OLD line(&settings);
    // The point where both scalings place value 0. The angle passed below is a quarter turn in
    // radians.
    const float centre[2] = {200.0f, 200.0f};
    zkAxisTickMarks t(&settings, zkAxisScaling::kMajor);
    // The ray to the right: the first tick lies on the centre and gets no line.
    t.setUpPolarPositions(zkDataConstants::kNumber, &h, &v, &line, centre, 1.5707964f, 0.0);
    ASSERT_FALSE(t.isError());
    const long n = t.getNumOfTickMarks();
    ASSERT_EQ(n, h.getNumOfMajorValues());
    EXPECT_EQ(t.getTickMarks()->getNumOfLines(), n - 1);
    float p[2];
    t.getTickMarkDC(n - 1, p);
    // The angle is a rounded quarter turn, so positions are compared with a tolerance.
    EXPECT_NEAR(p[0], 300.0f, 1e-3);
    EXPECT_NEAR(p[1], 200.0f, 1e-3);
    // Centred ticks run across the ray, here straight up and down.
    const zkLineArray2D_OLD* lines = t.getTickMarks();
    EXPECT_NEAR(lines->getNthX(0), lines->getNthX(1), 1e-3);
    // The first point has the larger y and so is the lower end: 202.5 against 197.5 for a centred
    // tick of length 5.
    EXPECT_NEAR(lines->getNthY(0) - lines->getNthY(1), 5.0f, 1e-3);
}

} // namespace
