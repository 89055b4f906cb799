/*
 * Exercises an elliptical arc that can be defined in two ways: by a rectangle with start and sweep
 * angles, or by two end points with radii and the large-arc and sweep flags. Most tests build one
 * form and read the other through the getters, so they check the conversion in both directions.
 * The rest cover degenerate input, the setters that change the form in use, and equality. Angle 0
 * points to the top of the rectangle, and positive angles run clockwise with y pointing down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "zkArc2D.h"
#include "zkMath.h"

using zkGRAPH::zkArc2D;
using zkGRAPH::zkMath;
using zkGRAPH::zkPoint2D;
using zkGRAPH::zkRect2D;
using zkGRAPH::zkSize2D;
using zkGRAPH::zkString_v3;

namespace {

double const kPi = zkMath::kPi100;

// Reads the end-point form of an arc and builds a new arc from nothing else, so the rectangle and
// angles of the result have to be derived again. Comparing them with the source tests both
// conversions at once.
zkArc2D fromEndPoints(zkArc2D const& arc)
{
    return zkArc2D(arc.getStartPoint(), arc.getEndPoint(), arc.getRadius(), arc.getUseLargeArc(),
                   arc.getDoSweep(), arc.getXAxisRotation(), arc.getArcShape());
}

// The difference of two angles folded into (-pi, pi].
double angleDiff(double a, double b)
{
    // fmod keeps the sign of its first argument and stays within one turn of zero, so a single
    // correction is enough. For a = 0 and b = 3pi/2 the difference -3pi/2 becomes pi/2.
    double d = std::fmod(a - b, zkMath::kPi200);
    if (d > kPi) d -= zkMath::kPi200;
    if (d <= -kPi) d += zkMath::kPi200;
    return d;
}

TEST(zkArc2DTest, QuarterArcToEndPointsAndBack)
{
    // The centre is (100, 50), so angle 0 gives the top point (100, 0) and a quarter turn
    // clockwise ends at the right-hand point (200, 50).
    zkArc2D const arc(zkRect2D(0, 0, 200, 100), 0, kPi / 2, 0, zkArc2D::kShapePie);
    EXPECT_EQ(arc.getStartPoint(), zkPoint2D(100, 0));
    EXPECT_EQ(arc.getEndPoint(), zkPoint2D(200, 50));
    EXPECT_EQ(arc.getRadius(), zkPoint2D(100, 50));
    EXPECT_FALSE(arc.getUseLargeArc());
    EXPECT_TRUE(arc.getDoSweep());

    zkArc2D const back = fromEndPoints(arc);
    EXPECT_NEAR(back.getLeft(), 0, 1e-9);
    EXPECT_NEAR(back.getTop(), 0, 1e-9);
    EXPECT_NEAR(back.getWidth(), 200, 1e-9);
    EXPECT_NEAR(back.getHeight(), 100, 1e-9);
    EXPECT_NEAR(back.getStartAngle(), 0, 1e-9);
    EXPECT_NEAR(back.getArcAngle(), kPi / 2, 1e-9);
    EXPECT_EQ(back.getArcShape(), zkArc2D::kShapePie);

    zkPoint2D v;
    EXPECT_TRUE(arc.getTangentOnArc(0, v));
    EXPECT_EQ(v, zkPoint2D(1, 0));
    EXPECT_TRUE(arc.getTangentOnArc(1, v));
    EXPECT_EQ(v, zkPoint2D(0, 1));
    // Tangents are answered at the two ends; the middle of the arc returns false.
    EXPECT_FALSE(arc.getTangentOnArc(0.5, v));
}

TEST(zkArc2DTest, EndPointFormCentreChoices)
{
    // With chord 10 and radius 10 the centre lies sqrt(75) = 8.66 above or below the chord, and
    // the two flags pick the side. Small clockwise takes the centre below, so the top is 8.66 - 10
    // = -1.34; the other two take the centre above, with top -18.66. For "radii grow", a radius of
    // 0.2 cannot span a chord of 1, so both radii scale up to 0.5 and the arc becomes a half turn.
    struct Case {
        char const* name;
        zkPoint2D p0, p1, radius;
        bool large, sweep;
        zkRect2D rect;
        double start, sweepAngle;
    } const cases[] = {
        {"radii grow", {0, 0}, {1, 0}, {0.2, 0.2}, false, true, {0, -0.5, 1, 1}, 3 * kPi / 2, kPi},
        {"negative radius", {0, 0}, {1, 0}, {-0.2, 0.2}, false, true, {0, -0.5, 1, 1}, 3 * kPi / 2, kPi},
        {"small ccw", {0, 0}, {10, 0}, {10, 10}, false, false,
         {-5, -18.660254037844386, 20, 20}, 7 * kPi / 6, -kPi / 3},
        {"small cw", {0, 0}, {10, 0}, {10, 10}, false, true,
         {-5, -1.339745962155614, 20, 20}, -kPi / 6, kPi / 3},
        {"large cw", {0, 0}, {10, 0}, {10, 10}, true, true,
         {-5, -18.660254037844386, 20, 20}, 7 * kPi / 6, 5 * kPi / 3},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        zkArc2D const arc(c.p0, c.p1, c.radius, c.large, c.sweep, 0, zkArc2D::kShapeOpen);
        EXPECT_NEAR(arc.getLeft(), c.rect.getLeft(), 1e-9);
        EXPECT_NEAR(arc.getTop(), c.rect.getTop(), 1e-9);
        EXPECT_NEAR(arc.getWidth(), c.rect.getWidth(), 1e-9);
        EXPECT_NEAR(arc.getHeight(), c.rect.getHeight(), 1e-9);
        // The start angle is compared modulo a full turn, but the sweep directly, because its sign
        // and size carry the direction and the large-arc choice.
        EXPECT_NEAR(angleDiff(arc.getStartAngle(), c.start), 0, 1e-9);
        EXPECT_NEAR(arc.getArcAngle(), c.sweepAngle, 1e-9);
        // The stored radius is not grown.
        EXPECT_EQ(arc.getRadius(), c.radius);
    }
    // Compared without folding, so the start angle must come back as 3pi/2 itself and not as the
    // equivalent -pi/2.
    zkArc2D const grown({0, 0}, {1, 0}, {0.2, 0.2}, false, true, 0, 1);
    EXPECT_NEAR(grown.getStartAngle(), 3 * kPi / 2, 1e-12);
}

TEST(zkArc2DTest, RoundTripsForAnyRotationIncludingHalfTurns)
{
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> size(0.5, 400);
    std::uniform_real_distribution<double> angle(-7, 7);
    std::uniform_real_distribution<double> sweep(-6.28, 6.28);
    int checked = 0;
    for (int i = 0; i < 4000; ++i) {
        // Every fourth arc is an exact half turn, alternating in direction. Its end points lie on
        // a diameter, where both possible centres coincide and rounding can push a square root
        // argument below zero; the NaN assertions below guard that case.
        double const arcAngle = i % 4 == 0 ? (i % 8 == 0 ? kPi : -kPi) : sweep(random);
        zkArc2D const arc(size(random) - 200, size(random) - 200, size(random), size(random),
                          angle(random), arcAngle, angle(random), zkArc2D::kShapeOpen);
        // When the ends nearly meet, the chord is too short to fix the centre reliably, so such
        // arcs are left out.
        if (arc.getStartPoint().distance(arc.getEndPoint()) < 0.01) {
            continue;
        }
        ++checked;
        zkArc2D const back = fromEndPoints(arc);
        SCOPED_TRACE(i);
        ASSERT_FALSE(std::isnan(back.getArcAngle()));
        ASSERT_FALSE(std::isnan(back.getStartAngle()));
        // The tolerance grows with the arc: at 400 by 400 it is about 8e-4, at 1 by 1 it is 3e-6.
        double const tol = 1e-6 * (1 + arc.getWidth() + arc.getHeight());
        EXPECT_NEAR(back.getLeft(), arc.getLeft(), tol);
        EXPECT_NEAR(back.getTop(), arc.getTop(), tol);
        EXPECT_NEAR(back.getWidth(), arc.getWidth(), tol);
        EXPECT_NEAR(back.getHeight(), arc.getHeight(), tol);
        EXPECT_NEAR(back.getArcAngle(), arc.getArcAngle(), 1e-6);
        // The source start angle may be anything from -7 to 7, while the derived one falls between
        // -pi/2 and 3pi/2, so the two can differ by whole turns.
        EXPECT_NEAR(angleDiff(back.getStartAngle(), arc.getStartAngle()), 0, 1e-6);
        EXPECT_GE(back.getStartAngle(), -kPi / 2 - 1e-12);
        EXPECT_LE(back.getStartAngle(), 3 * kPi / 2 + 1e-12);
    }
    // Keeps the skip above from hollowing out the test: at most 99 of the 4000 arcs may be left
    // out.
    EXPECT_GT(checked, 3900);
}

TEST(zkArc2DTest, FullTurnAndCoincidingPoints)
{
    zkArc2D const full(0, 0, 10, 10, 1.0, -zkMath::kPi200, 0, zkArc2D::kShapeOpen);
    EXPECT_EQ(full.getStartPoint(), full.getEndPoint());
    EXPECT_TRUE(full.getUseLargeArc());
    EXPECT_FALSE(full.getDoSweep());

    // Coinciding end points define no ellipse: the rectangle comes out with left 0 and width 0 and
    // does not sit at (3, 3). A zero radius on one axis likewise gives a sweep of 0.
    zkArc2D const points({3, 3}, {3, 3}, {5, 5}, true, true, 0, zkArc2D::kShapeOpen);
    EXPECT_DOUBLE_EQ(points.getLeft(), 0);
    EXPECT_DOUBLE_EQ(points.getWidth(), 0);
    zkArc2D const flat({0, 0}, {10, 0}, {0, 5}, false, true, 0, zkArc2D::kShapeOpen);
    EXPECT_DOUBLE_EQ(flat.getArcAngle(), 0);
}

TEST(zkArc2DTest, ValidArcUsesLargerSignedExtent)
{
    // The larger extent decides: 10 with angle 0.01 is refused, 11 is accepted. Extents keep their
    // sign, so -20 by -30 fails even at angle 1, whereas a negative angle can still be valid.
    struct Case {
        double w, h, a;
        bool valid;
    } const cases[] = {
        {10, 2, 0.01, false}, {2, 11, 0.01, true}, {-20, -30, 1, false}, {20, 1, -0.1, true},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(zkArc2D::isValidArc(c.w, c.h, c.a), c.valid) << c.w << " " << c.h;
    }
    EXPECT_TRUE(zkArc2D::isValidArc(zkRect2D(0, 0, 2, 11), 0.01));
    EXPECT_FALSE(zkArc2D::isValidArc(zkSize2D(10, 2), 0.01));
}

TEST(zkArc2DTest, PointOnArcAnswersOnlyTheEnds)
{
    zkArc2D const arc(zkRect2D(0, 0, 200, 100), 0, kPi / 2, 0, zkArc2D::kShapeOpen);
    zkPoint2D const start(100, 0);
    zkPoint2D const end(200, 50);
    // The return value and the output point are separate answers. Just outside the accepted margin
    // the call returns false yet still writes the nearer end; for 0.5 and NaN it leaves the point
    // at its preset (-1, -1).
    struct Case {
        double t;
        bool answer;
        zkPoint2D point;
    } const cases[] = {
        {-0.02, false, start}, {0.005, true, start}, {1.005, true, end},
        {1.02, false, end},    {0.5, false, {-1, -1}}, {std::nan(""), false, {-1, -1}},
    };
    for (auto const& c : cases) {
        zkPoint2D p(-1, -1);
        EXPECT_EQ(arc.getPointOnArc(c.t, p), c.answer) << c.t;
        EXPECT_EQ(p, c.point) << c.t;
    }
}

TEST(zkArc2DTest, SettersSwitchTheCurrentDefinition)
{
    zkArc2D def;
    EXPECT_EQ(def.getStartPoint(), zkPoint2D(0, 0));
    EXPECT_DOUBLE_EQ(def.getLeft(), 0);

    zkArc2D arc({0, 0}, {10, 0}, {10, 10}, false, true, 0, zkArc2D::kShapeOpen);
    // Setting the left edge moves an end-point arc to the rectangle form without carrying over the
    // derived rectangle, hence the width of 0.
    arc.setLeft(5);
    EXPECT_DOUBLE_EQ(arc.getLeft(), 5);
    EXPECT_DOUBLE_EQ(arc.getWidth(), 0);
    EXPECT_EQ(arc.getStartPoint(), zkPoint2D(5, 0));  // recomputed from definition 1

    arc.setRect(zkRect2D(0, 0, 20, 20));
    arc.setArcAngle(kPi);
    EXPECT_EQ(arc.getEndPoint(), zkPoint2D(10, 20));
    // The start (10, 0) and radii of 10 still apply, so moving the end from the bottom to the
    // right-hand point halves the sweep from pi to pi/2.
    arc.setEndPoint(zkPoint2D(20, 10));
    EXPECT_NEAR(arc.getArcAngle(), kPi / 2, 1e-12);
    arc.setXAxisRotation(0.25);
    arc.setArcShape(zkArc2D::kShapeChord);
    EXPECT_DOUBLE_EQ(arc.getXAxisRotation(), 0.25);
    EXPECT_EQ(arc.getArcShape(), zkArc2D::kShapeChord);
}

TEST(zkArc2DTest, EqualityComparesOwnCurrentDefinitions)
{
    zkArc2D const a(zkRect2D(0, 0, 200, 100), 0, kPi / 2, 0, zkArc2D::kShapeOpen);
    zkArc2D const b(zkRect2D(0, 0, 200, 100), 0, kPi / 2, 0, zkArc2D::kShapeOpen);
    EXPECT_EQ(a, b);
    zkArc2D const p({100, 0}, {200, 50}, {100, 50}, false, true, 0, zkArc2D::kShapeOpen);
    zkArc2D const q(p);
    EXPECT_EQ(p, q);
    // Both describe the same quarter ellipse, but in different forms, and that makes them unequal
    // in either order. No getter is called on them before the comparison.
    zkArc2D const fresh1(zkRect2D(0, 0, 200, 100), 0, kPi / 2, 0, zkArc2D::kShapeOpen);
    zkArc2D const fresh2({100, 0}, {200, 50}, {100, 50}, false, true, 0, zkArc2D::kShapeOpen);
    EXPECT_NE(fresh1, fresh2);
    EXPECT_NE(fresh2, fresh1);
    zkArc2D c(b);
    c.setArcShape(zkArc2D::kShapePie);
    EXPECT_NE(b, c);
    EXPECT_TRUE(a.serialize(2, 3, 0, 0, zkString_v3()).isEmpty());
    EXPECT_NE(a.serialize(2, 3, 1, 0, zkString_v3()).getStringSTL().find("mXAxisRotation"),
              std::string::npos);
}

} // namespace
