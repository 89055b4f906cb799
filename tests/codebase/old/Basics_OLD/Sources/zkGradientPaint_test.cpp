/*
 * Checks the colour gradients from their list of stops up to the colour at a point in a box. Stops
 * are added, clipped, moved or read from a script argument, and both gradient kinds share this
 * handling. A linear gradient then maps a box to an axis and a radial one to a circle, and the
 * position of a point on it gives the offset at which the colour is taken. Boxes without width or
 * height and gradients without stops run through the same calls and have to give usable results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "zkColor_OLD.h"
#include "zkError.h"
#include "zkFloatArray.h"
#include "zkLinearGradient.h"
#include "zkMath.h"
#include "zkRadialGradient.h"
#include "zkRect2D.h"
#include "zkTestStatement.h"

namespace {

using zkGRAPH::zkMath;
using zkGRAPH::zkPoint2D;
using zkGRAPH::zkRect2D;

std::vector<float> offsetsOf(const zkGradientPaint& g)
{
    std::vector<float> out;
    for (long i = 0; i < g.getNumOfColors(); ++i)
        out.push_back(g.getNthOffset(i));
    return out;
}

zkLinearGradient blackToWhite(double angle = 0.0, bool scalable = true)
{
    zkLinearGradient g(angle, scalable);
    g.addColor(0, 0, 0, 0.0f);
    g.addColor(255, 255, 255, 1.0f);
    // The result is built through the constructor that copies from a pointer, so each test using
    // this helper also depends on that copy keeping the stops, the angle and the scaling flag.
    return zkLinearGradient(&g);
}

TEST(zkGradientPaint, StopsStaySortedAndNearDuplicatesAreIgnored)
{
    zkLinearGradient g;
    // The last offset lies only 0.00005 from 0.5, so no stop is added, yet addColor still returns
    // true. A true result therefore does not prove that the count went up.
    for (float o : {0.5f, 0.0f, 1.0f, 0.50005f})
        EXPECT_TRUE(g.addColor(1, 2, 3, o));
    EXPECT_EQ(offsetsOf(g), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    g.resetColors();
    // Steps of 0.01 are wide enough for no stop to be taken as a near duplicate, so all 100 are
    // kept. The call after the loop is refused with false and leaves the count alone.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(g.addColor(0, 0, 0, i / 100.0f));
    EXPECT_FALSE(g.addColor(0, 0, 0, 2.0f));
    EXPECT_EQ(g.getNumOfColors(), 100);
}

TEST(zkGradientPaint, ColourAtAnOffset)
{
    zkLinearGradient g = blackToWhite();
    EXPECT_EQ(g.getColor(0.0005f).getRed(), 0);
    // 0.25 * 255 = 63.75 is rounded to 64. An offset beyond the last stop, such as 7.0 below,
    // gives the colour of that stop.
    EXPECT_EQ(g.getColor(0.25f).getRed(), 64);
    EXPECT_EQ(g.getColor(0.9995f).getRed(), 255);
    EXPECT_EQ(g.getColor(7.0f).getRed(), 255);
}

// A gradient without stops answers opaque black instead of reading a missing stop.
TEST(zkGradientPaint, EmptyGradientGivesOpaqueBlack)
{
    zkLinearGradient linear;
    zkRadialGradient radial;
    zkRect2D const box(0, 0, 100, 50);
    zkColor_OLD const colours[] = {linear.getColor(0.5f), linear.getColor(box, zkPoint2D(30, 20)),
                                   radial.getColor(box, zkPoint2D(30, 20))};
    for (const zkColor_OLD& c : colours) {
        EXPECT_EQ(c.getRed() + c.getGreen() + c.getBlue(), 0);
        EXPECT_EQ(c.getAlpha(), 255);
    }
    zkGRAPH::zkColor const v4 = linear.interpolateColor(0, 1, 0.5);
    EXPECT_EQ(v4.getRGBRed255(), 0u);
    EXPECT_DOUBLE_EQ(v4.getAlpha(), 1.0);
    // Without stops the gradient counts as transparent, although the colours it answers with are
    // opaque; a caller that skips transparent paints never gets to see the black.
    EXPECT_TRUE(linear.isTransparent());
    linear.clipColorStops(0.2, 0.8);
    EXPECT_EQ(linear.getNumOfColors(), 0);
}

struct ClipCase {
    double low, high;
    std::vector<float> offsets;
    short lastRed;
};

TEST(zkGradientPaint, ClippingKeepsThePartBetweenTwoOffsets)
{
    // A cut between stops makes a new end stop with a mixed colour: 0.5 * 255 = 127.5 gives 127
    // and 0.75 * 255 = 191.25 gives 191. Cuts at 0.005 and 0.995 are so close to the existing ends
    // that these stay at 0 and 1.
    const ClipCase cases[] = {{0.0, 0.5, {0.0f, 0.5f}, 127},
                              {0.25, 1.0, {0.25f, 1.0f}, 255},
                              {0.005, 0.995, {0.0f, 1.0f}, 255},
                              {0.25, 0.75, {0.25f, 0.75f}, 191}};
    for (const ClipCase& c : cases) {
        zkLinearGradient g = blackToWhite();
        g.clipColorStops(c.low, c.high);
        EXPECT_EQ(offsetsOf(g), c.offsets) << c.low << ".." << c.high;
        EXPECT_EQ(g.getLastColor()->getRed(), c.lastRed) << c.low << ".." << c.high;
    }
}

TEST(zkGradientPaint, OffsetOperationsAndSpread)
{
    zkLinearGradient g = blackToWhite();
    g.addColor(9, 9, 9, 0.2f);
    // Reversing swaps the colours but leaves the offsets where they are: the middle stop stays at
    // 0.2 and does not move to 0.8.
    g.reverseColorStopList();
    EXPECT_EQ(offsetsOf(g), (std::vector<float>{0.0f, 0.2f, 1.0f}));
    EXPECT_EQ(g.getFirstColor()->getRed(), 255);
    EXPECT_EQ(g.getLastColor()->getRed(), 0);
    // Scaling comes before shifting: 0, 0.2 and 1 become 0, 0.1 and 0.5, then 0.25, 0.35 and 0.75.
    // The other way round would give other values.
    g.scaleOffsets(0.5);
    g.shiftOffsets(0.25);
    EXPECT_EQ(offsetsOf(g), (std::vector<float>{0.25f, 0.35f, 0.75f}));
    // An unknown spread value is not kept but ends up as kPad.
    g.setSpread(7);
    EXPECT_EQ(g.getSpread(), zkGradientPaint::kPad);
    g.setSpread(zkGradientPaint::kReflect);
    EXPECT_EQ(g.getSpread(), zkGradientPaint::kReflect);
}

TEST(zkGradientPaint, ConstantAlphaTolerance)
{
    zkLinearGradient g;
    g.addColor(0, 0, 0, 255, 0.0f);
    // One step of alpha is enough to count as a difference, while a gradient without stops counts
    // as constant.
    g.addColor(0, 0, 0, 254, 1.0f);
    EXPECT_FALSE(g.hasConstantAlpha());
    EXPECT_TRUE(zkLinearGradient().hasConstantAlpha());
}

struct VerifyCase {
    const char* name;
    std::vector<float> items;
    bool ok;
    long code, index;
};

TEST(zkGradientPaint, VerifyArrayChecksAGradientColourArgument)
{
    // Three leading items are followed by five for each stop: offset, red, green, blue and alpha.
    // The leading ones are the kind, then angle and scaling flag for kind 1, or the two centre
    // coordinates for kind 2. Two stops thus make 3 + 2 * 5 = 13 items.
    std::vector<float> good = {1, 45, 1, 0, 0, 0, 0, 255, 1, 255, 255, 255, 255};
    auto with = [&](size_t i, float v) {
        std::vector<float> items = good;
        items[i] = v;
        return items;
    };
    std::vector<float> radial = good;
    radial[0] = 2, radial[1] = 0.5f, radial[2] = 0.5f;
    // Errors in the length give index -1, since no single item is to blame: 8 items hold one stop,
    // 12 do not divide into stops, and 508 would be 101 stops. Otherwise the index names the bad
    // item. A fraction where a whole number is needed is a value error, a whole number beyond the
    // limits is out of range.
    const VerifyCase cases[] = {
        {"linear", good, true, zkError::kNoError, -1},
        {"radial", radial, true, zkError::kNoError, -1},
        {"8 items", {1, 0, 0, 0, 0, 0, 0, 0}, false, zkError::kTooFewElements, -1},
        {"12 items", std::vector<float>(12, 0), false, zkError::kInvalidNumOfElements, -1},
        {"508 items", std::vector<float>(508, 0), false, zkError::kTooManyElements, -1},
        {"kind 3", with(0, 3), false, zkError::kOutOfRange, 0},
        {"angle 400", with(1, 400), false, zkError::kOutOfRange, 1},
        {"flag 0.5", with(2, 0.5f), false, zkError::kValueError, 2},
        {"flag 2", with(2, 2), false, zkError::kOutOfRange, 2},
        {"offset 1.5", with(3, 1.5f), false, zkError::kOutOfRange, 3},
        {"red 300", with(4, 300), false, zkError::kOutOfRange, 4},
        {"alpha 2.5", with(12, 2.5f), false, zkError::kValueError, 12},
    };
    for (const VerifyCase& c : cases) {
        zkFloatArray const items(long(c.items.size()), c.items.data());
        // Starting both slots at 99 shows that verifyArray writes them on success as well, where
        // kNoError and -1 are expected.
        long result[2] = {99, 99};
        EXPECT_EQ(zkGradientPaint::verifyArray(items, result), c.ok) << c.name;
        EXPECT_EQ(result[0], c.code) << c.name;
        EXPECT_EQ(result[1], c.index) << c.name;
    }
}

TEST(zkLinearGradient, ScriptArgumentAndCopies)
{
    zkTestStatement s(zkFunction::kAddRect,
                      {{1, -90, 0, 0, 255, 0, 0, 255, 1, 0, 0, 255, 128}, {1}});
    zkLinearGradient g(s.get());
    // Angles are brought into one turn: -90 degrees becomes 270, or one and a half pi, and the
    // full turn set at the end of this test becomes 0.
    EXPECT_NEAR(g.getAngle(), zkMath::kPi150, 1e-6);
    EXPECT_FALSE(g.getIsAngleScalable());
    EXPECT_EQ(g.getNumOfColors(), 2);
    EXPECT_EQ(g.getLastColor()->getAlpha(), 128);
    // The pattern index comes from the second argument of the statement, not from the array that
    // holds the colours.
    EXPECT_EQ(g.getPatternIndex(), 1);
    EXPECT_TRUE(g.isTransparent()) << "pattern 1 hides the gradient";
    zkLinearGradient copy(&g);
    EXPECT_EQ(copy.getNumOfColors(), 2);
    // The copy has colours of its own, so different addresses are expected here, not just equal
    // values.
    EXPECT_NE(copy.getFirstColor(), g.getFirstColor());
    EXPECT_DOUBLE_EQ(copy.getAngle(), g.getAngle());
    g.setAngle(2 * zkMath::kPi100);
    EXPECT_NEAR(g.getAngle(), 0.0, 1e-12);
}

struct MapCase {
    const char* name;
    double degrees;
    bool scalable;
    zkRect2D box;
    zkPoint2D start, end;
};

TEST(zkLinearGradient, AxisOverABox)
{
    // The direction picks the starting corner, with y growing downwards: 180 degrees starts at the
    // right edge and 270 at the bottom. In the last row the width of 100 projected on the
    // 135-degree direction gives a length of 70.7, which leads from (100, 0) to (50, 50).
    const MapCase cases[] = {
        {"0", 0, true, zkRect2D(10, 20, 100, 50), {10, 20}, {110, 20}},
        {"90", 90, false, zkRect2D(10, 20, 100, 50), {10, 20}, {10, 70}},
        {"180", 180, true, zkRect2D(10, 20, 100, 50), {110, 20}, {10, 20}},
        {"270", 270, true, zkRect2D(10, 20, 100, 50), {10, 70}, {10, 20}},
        {"45 square", 45, true, zkRect2D(0, 0, 100, 100), {0, 0}, {100, 100}},
        // the diagonal (200, 100) projected on the 45-degree direction
        {"45 unscaled", 45, false, zkRect2D(0, 0, 200, 100), {0, 0}, {150, 150}},
        // A box without height or width has nothing to span: the axis collapses.
        {"45 flat box", 45, true, zkRect2D(5, 5, 0, 0), {5, 5}, {5, 5}},
        // A horizontal line's box: no scaling, and the axis still spans its length.
        {"135 zero height", 135, true, zkRect2D(0, 0, 100, 0), {100, 0}, {50, 50}},
    };
    for (const MapCase& c : cases) {
        zkLinearGradient g(0.0, c.scalable);
        g.setAngle(zkMath::degToRad(c.degrees));
        zkPoint2D start, end;
        g.map(c.box, start, end);
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(std::isfinite(end.x) && std::isfinite(end.y));
        EXPECT_NEAR(start.x, c.start.x, 1e-6);
        EXPECT_NEAR(start.y, c.start.y, 1e-6);
        EXPECT_NEAR(end.x, c.end.x, 1e-6);
        EXPECT_NEAR(end.y, c.end.y, 1e-6);
    }
}

TEST(zkLinearGradient, ScaledAngle)
{
    zkLinearGradient g(zkMath::degToRad(45), true);
    EXPECT_NEAR(g.getScaledAngle(100, 100), zkMath::degToRad(45), 1e-12);
    // The tangent is scaled by width over height: tan 45 is 1, times 200 / 100 gives 2, or about
    // 63.4 degrees. A box without height has no such ratio and keeps the angle as it is.
    EXPECT_NEAR(g.getScaledAngle(200, 100), std::atan(2.0), 1e-12);
    EXPECT_NEAR(g.getScaledAngle(100, 0), zkMath::degToRad(45), 1e-12);
    EXPECT_NEAR(g.getScaledAngle(0, 0), zkMath::degToRad(45), 1e-12);
}

TEST(zkLinearGradient, ColourAtAPointIncludingDegenerateBoxes)
{
    zkLinearGradient g = blackToWhite(0.0, true);
    // Halfway along the width the offset is 0.5, and 127.5 is rounded up to 128 here, whereas
    // clipping at 0.5 gives 127.
    EXPECT_EQ(g.getColor(zkRect2D(0, 0, 100, 50), zkPoint2D(50, 10)).getRed(), 128);
    EXPECT_EQ(g.getColor(zkRect2D(0, 0, 100, 50), zkPoint2D(0, 10)).getRed(), 0);
    zkLinearGradient diagonal = blackToWhite(zkMath::degToRad(45), true);
    for (zkRect2D const& box :
         {zkRect2D(0, 0, 0, 0), zkRect2D(0, 0, 100, 0), zkRect2D(0, 0, 0, 80)}) {
        zkColor_OLD const c = diagonal.getColor(box, zkPoint2D(3, 4));
        // Only the valid range is required for these boxes; which colour they give is left open.
        EXPECT_GE(c.getRed(), 0);
        EXPECT_LE(c.getRed(), 255);
    }
}

TEST(zkLinearGradient, AdjustOffsetsFitsThePoints)
{
    zkRect2D const box(0, 0, 100, 100);
    zkLinearGradient g = blackToWhite(zkMath::degToRad(45), false);
    g.adjustOffsets({}, box);
    EXPECT_EQ(offsetsOf(g), (std::vector<float>{0.0f, 1.0f})) << "no points: no change";
    // The axis runs from (0, 0) to (100, 100), so the two points lie at 0.25 and 0.75 of it, and
    // the stops are squeezed into that part.
    g.adjustOffsets({{25, 25}, {75, 75}}, box);
    EXPECT_NEAR(g.getFirstOffset(), 0.25, 1e-6);
    EXPECT_NEAR(g.getLastOffset(), 0.75, 1e-6);
    zkLinearGradient flat = blackToWhite(0.0, false);
    flat.adjustOffsets({{25, 25}}, box);
    EXPECT_EQ(offsetsOf(flat), (std::vector<float>{0.0f, 1.0f})) << "axis-parallel: no change";
    zkLinearGradient one = blackToWhite(zkMath::degToRad(45), false);
    // A single point has no extent along the axis, so the first and last offsets fall together.
    one.adjustOffsets({{50, 50}}, box);
    EXPECT_NEAR(one.getFirstOffset(), one.getLastOffset(), 1e-6);
}

TEST(zkRadialGradient, MapAndScaledRadius)
{
    zkTestStatement s(zkFunction::kAddRect, {{2, 0.5f, 0.5f, 0, 0, 0, 0, 255, 1, 9, 9, 9, 255}});
    zkRadialGradient g(s.get());
    zkPoint2D center, focal;
    double const r = g.map(zkRect2D(0, 0, 100, 50), center, focal);
    // The centre is given as a share of the box: 0.5 of 100 and 0.5 of 50 give (50, 25). The
    // radius reaches from there to a corner, about 55.9.
    EXPECT_NEAR(center.x, 50, 1e-9);
    EXPECT_NEAR(center.y, 25, 1e-9);
    EXPECT_NEAR(r, std::hypot(50, 25), 1e-9);
    EXPECT_EQ(g.getNumOfColors(), 2);

    zkRadialGradient corner(zkPoint2D(0, 0), 1.0, true);
    EXPECT_NEAR(corner.getScaledRadius(100, 100), std::hypot(100, 100), 1e-9);
    zkRadialGradient fixed(zkPoint2D(0.5, 0.5), 1.0, false);
    // Half the diagonal of a 60 by 80 box is 50, from 30 and 40.
    EXPECT_NEAR(fixed.map(zkRect2D(0, 0, 60, 80), center, focal), 50.0, 1e-9);
    // An empty box gives a radius of 0.01 instead of 0.
    EXPECT_DOUBLE_EQ(g.map(zkRect2D(3, 3, 0, 0), center, focal), 0.01);
}

TEST(zkRadialGradient, FocalPointIsPulledIntoTheCircle)
{
    // The focal point would land at x = 500, far outside a circle of radius 70.7 around (50, 50).
    // It has to end strictly inside, moved along the line to the centre, so y stays at 50.
    zkRadialGradient g(zkPoint2D(0.5, 0.5), zkPoint2D(5, 0.5), 1.0, false);
    zkPoint2D center, focal;
    double const r = g.map(zkRect2D(0, 0, 100, 100), center, focal);
    EXPECT_LT(center.distance(focal), r);
    EXPECT_NEAR(focal.y, 50, 1e-9);
    zkRadialGradient same(zkPoint2D(0.3, 0.3), 1.0, true);
    same.map(zkRect2D(0, 0, 100, 100), center, focal);
    EXPECT_NEAR(focal.x, center.x, 1e-12);
}

TEST(zkRadialGradient, ColourByDistanceFromTheCentre)
{
    zkRadialGradient g(zkPoint2D(0.5, 0.5), 1.0, true);
    g.addColor(0, 0, 0, 0.0f);
    g.addColor(200, 200, 200, 1.0f);
    zkRect2D const box(0, 0, 100, 100);
    EXPECT_EQ(g.getColor(box, zkPoint2D(50, 50)).getRed(), 0);
    // The corner is 70.7 from the centre, which is the full radius, so the offset is 1 and the
    // last stop answers.
    EXPECT_EQ(g.getColor(box, zkPoint2D(100, 100)).getRed(), 200);
    EXPECT_EQ(g.getColor(zkRect2D(0, 0, 0, 0), zkPoint2D(1, 1)).getRed(), 0);
}

} // namespace
