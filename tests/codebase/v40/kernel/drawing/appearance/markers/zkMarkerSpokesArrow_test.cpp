/*
 * Compares the outlines of spokes and arrow markers, point by point and in order, with numbers
 * worked out for a diameter of 20. The tables build a marker from markup, take its paths and check
 * verbs, points and fill rule. Further tests cover defaults, the line intersection helper,
 * rotation and the collapse at diameter 0. Spokes give the same path for fill and stroke, while
 * one arrow variant is an open line with an empty fill, so the arrow tests take the stroke path as
 * their base.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zkMarkerArrow.h"
#include "zkMarkerSpokes.h"
#include "zkMarkerTestSupport.h"
#include "zkMath.h"

using namespace zkGRAPH;
using zkMarkerTest::allPointsAt;
using zkMarkerTest::as;
using zkMarkerTest::build;
using zkMarkerTest::num;
using zkMarkerTest::pointsNear;
using zkMarkerTest::verbsOf;

// Centre (0, 0), diameter 20, angle 0, automatic thickness: half thickness 1.
TEST(zkMarkerSpokes, OutlinesOnTheirNumbers)
{
    struct Case {
        char const* element;
        std::vector<zkPoint2D> points;
        double tolerance;
    };
    // One spoke ends at the centre and two form a single bar, so both need just four points. With
    // four spokes each adds three: two corners at its outer end and the inner corner it shares
    // with the next one. At angle 90 a point (x, y) moves to (-y, x), so (-1, -10) becomes (10,
    // -1), a clockwise turn as y points down.
    Case const cases[] = {
        {"<marker_spokes count='1'/>", {{-1, -10}, {1, -10}, {1, 0}, {-1, 0}}, 1e-14},
        {"<marker_spokes count='2'/>", {{-1, -10}, {1, -10}, {1, 10}, {-1, 10}}, 1e-14},
        {"<marker_spokes count='4'/>",
         {{-1, -10}, {1, -10}, {1, -1}, {10, -1}, {10, 1}, {1, 1}, {1, 10}, {-1, 10}, {-1, 1},
          {-10, 1}, {-10, -1}, {-1, -1}},
         1e-14},
        // A tenth of the diameter, and a plain 2, are the automatic thickness here.
        {"<marker_spokes count='4' thickness='10%'/>",
         {{-1, -10}, {1, -10}, {1, -1}, {10, -1}, {10, 1}, {1, 1}, {1, 10}, {-1, 10}, {-1, 1},
          {-10, 1}, {-10, -1}, {-1, -1}},
         1e-14},
        {"<marker_spokes count='2' thickness='2'/>", {{-1, -10}, {1, -10}, {1, 10}, {-1, 10}},
         1e-14},
        {"<marker_spokes count='1' angle='90'/>", {{10, -1}, {10, 1}, {0, 1}, {0, -1}}, 1e-14},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.element);
        auto const built = build(c.element);
        zkPath2D const path = built->shape->getFillPath(num(0), num(0), num(20));
        // One M, an L for each further point and a closing Z: 4 points give MLLLZ. The points list
        // must not be empty, since size() - 1 would wrap around.
        EXPECT_EQ(verbsOf(path), "M" + std::string(c.points.size() - 1, 'L') + "Z");
        EXPECT_TRUE(pointsNear(path, c.points, c.tolerance));
        EXPECT_EQ(path.getFillRule(), zkPath2D::kFillRuleNonZero);
        EXPECT_EQ(built->shape->getStrokePath(num(0), num(0), num(20)), path);
    }
}

TEST(zkMarkerSpokes, DefaultFiveSpokesAreSymmetric)
{
    auto const built = build("<marker_spokes/>");
    zkMarkerSpokes const& spokes = as<zkMarkerSpokes>(built);
    EXPECT_EQ(spokes.getCount(), 5u);
    EXPECT_EQ(spokes.getAngle(), 0.0);
    // The automatic thickness reads as 0.1 because the reference length is 1; in a path it is a
    // tenth of the diameter, so 2 at diameter 20.
    EXPECT_NEAR(spokes.getThickness(), 0.1, 1e-15);
    zkPath2D const path = spokes.getPath(num(0), num(0), num(20));
    ASSERT_EQ(path.getNumOfPoints(), 15u);
    // Neighbouring spokes are 72 degrees apart, so an inner corner lies 1 / sin(36) = 1.701302
    // from the centre, and the first one is at y = -1 / tan(36) = -1.376382. The expected values
    // have six decimals, hence the tolerance of 5e-7.
    EXPECT_TRUE(pointsNear(
        zkPath2D(path),
        {{-1, -10}, {1, -10}, {1, -1.376382}, {9.201548, -4.041226}, {9.819582, -2.139113},
         {1.618034, 0.525731}, {6.68687, 7.502385}, {5.068836, 8.677955}, {0, 1.701302},
         {-5.068836, 8.677955}, {-6.68687, 7.502385}, {-1.618034, 0.525731},
         {-9.819582, -2.139113}, {-9.201548, -4.041226}, {-1, -1.376382}},
        5e-7));
}

TEST(zkMarkerSpokes, CountZeroAndDiameterZero)
{
    auto const none = build("<marker_spokes count='0'/>");
    EXPECT_TRUE(none->shape->getFillPath(num(0), num(0), num(20)).isEmpty());
    EXPECT_TRUE(none->shape->getStrokePath(num(0), num(0), num(20)).isEmpty());
    // The last element has a fixed thickness of 2, which must not keep the outline open once the
    // diameter is 0.
    for (char const* element : {"<marker_spokes count='1'/>", "<marker_spokes count='2'/>",
                                "<marker_spokes/>", "<marker_spokes count='8' thickness='2'/>"}) {
        SCOPED_TRACE(element);
        EXPECT_TRUE(allPointsAt(build(element)->shape->getFillPath(num(3), num(4), num(0)),
                                zkPoint2D(3, 4)));
    }
}

// The lines run through p along r and through q along s, and they are endless: in the first case
// the meeting point (5, 0) is p + 5 * r and q + 1.5 * s, well past both vectors.
TEST(zkMarkerSpokes, IntersectLines)
{
    auto const built = build("<marker_spokes/>");
    zkMarkerSpokes const& spokes = as<zkMarkerSpokes>(built);
    struct Case {
        zkPoint2D p, r, q, s;
        bool meets;
        zkPoint2D at;
    };
    Case const cases[] = {
        {{0, 0}, {1, 0}, {5, -3}, {0, 2}, true, {5, 0}},
        {{1, 1}, {1, 1}, {4, 0}, {-1, 1}, true, {2, 2}},
        {{0, 0}, {1, 0}, {0, 1}, {-3, 0}, false, {7, 7}},   // parallel
        {{0, 0}, {0, 0}, {0, 1}, {1, 0}, false, {7, 7}},    // no direction
    };
    for (Case const& c : cases) {
        // The start value (7, 7) shows whether result is written: when the lines do not meet, it
        // must still be there afterwards.
        zkPoint2D result(7, 7);
        EXPECT_EQ(spokes.intersectLines(c.p, c.r, c.q, c.s, result), c.meets);
        EXPECT_NEAR(result.x, c.at.x, 1e-14);
        EXPECT_NEAR(result.y, c.at.y, 1e-14);
    }
}

TEST(zkMarkerArrow, DefaultsAndHalfThickness)
{
    auto const built = build("<marker_arrow/>");
    zkMarkerArrow const& arrow = as<zkMarkerArrow>(built);
    EXPECT_EQ(arrow.getVariant(), zkMarkerArrow::kVariantArrow1);
    EXPECT_NEAR(arrow.getThickness(), 0.1, 1e-15);
    EXPECT_NEAR(arrow.getWidth(), 0.4, 1e-15);
    EXPECT_EQ(arrow.getAngle(), 0.0);
    EXPECT_EQ(arrow.getBar(), 0.0);
    // Three ways to the same number at diameter 20: a tenth by default, a plain 2, and 10 percent
    // all give a thickness of 2, so half of it is 1.
    for (char const* element : {"<marker_arrow/>", "<marker_arrow thickness='2'/>",
                                "<marker_arrow thickness='10%'/>"}) {
        SCOPED_TRACE(element);
        EXPECT_NEAR(as<zkMarkerArrow>(build(element)).getHalfThickness(20.0), 1.0, 1e-15);
    }
    // The angle is a plain number, not degrees.
    EXPECT_EQ(as<zkMarkerArrow>(build("<marker_arrow angle='90'/>")).getAngle(), 90.0);
}

// Centre (0, 0), diameter 20: half thickness 1, half width 4 (40 % of the diameter).
TEST(zkMarkerArrow, OutlinesOfEveryVariant)
{
    struct Case {
        char const* element;
        std::string verbs;
        std::vector<zkPoint2D> points;
    };
    // Without a bar the tail is at x = -10. With bar='50%' it moves by 10 to -20, and width 2 and
    // thickness 4 give half values of 1 and 2, so the shaft is wider than the head. With
    // bar='-200%' the tail would move by 40 to x = 30; it is held at the base of the head, x = 0,
    // which leaves doubled points but the same seven corners.
    Case const cases[] = {
        {"<marker_arrow variant='tip1'/>", "MLLZ", {{10, 0}, {-10, 4}, {-10, -4}}},
        {"<marker_arrow variant='tip2'/>", "MLL", {{-10, -4}, {10, 0}, {-10, 4}}},
        {"<marker_arrow variant='tip3'/>", "MLLLZ", {{10, 0}, {-10, 4}, {0, 0}, {-10, -4}}},
        {"<marker_arrow/>", "MLLLLLLZ",
         {{10, 0}, {0, 4}, {0, 1}, {-10, 1}, {-10, -1}, {0, -1}, {0, -4}}},
        {"<marker_arrow variant='arrow2'/>", "MLLLLLLZ",
         {{10, 0}, {-5, 4}, {0, 1}, {-10, 1}, {-10, -1}, {0, -1}, {-5, -4}}},
        {"<marker_arrow variant='arrow3'/>", "MLLLLLLLLLZ",
         {{10, 0}, {5, 4}, {5, 1}, {-5, 1}, {-5, 4}, {-10, 0}, {-5, -4}, {-5, -1}, {5, -1},
          {5, -4}}},
        // The bar lengthens the shaft at its tail; a shaft never passes the head.
        {"<marker_arrow bar='50%' width='2' thickness='4'/>", "MLLLLLLZ",
         {{10, 0}, {0, 1}, {0, 2}, {-20, 2}, {-20, -2}, {0, -2}, {0, -1}}},
        {"<marker_arrow bar='-200%'/>", "MLLLLLLZ",
         {{10, 0}, {0, 4}, {0, 1}, {0, 1}, {0, -1}, {0, -1}, {0, -4}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.element);
        auto const built = build(c.element);
        zkPath2D const stroke = built->shape->getStrokePath(num(0), num(0), num(20));
        EXPECT_EQ(verbsOf(stroke), c.verbs);
        EXPECT_TRUE(pointsNear(stroke, c.points, 1e-12));
        EXPECT_EQ(stroke.getFillRule(), zkPath2D::kFillRuleNonZero);
        // tip2 has no closing Z: it is an open line and encloses no area to fill. For the other
        // variants the fill must equal the stroke path.
        bool const tip2 = as<zkMarkerArrow>(built).getVariant() == zkMarkerArrow::kVariantTip2;
        zkPath2D const fill = built->shape->getFillPath(num(0), num(0), num(20));
        EXPECT_EQ(fill.isEmpty(), tip2);
        if (!tip2) {
            EXPECT_EQ(fill, stroke);
        }
    }
}

TEST(zkMarkerArrow, Tip2IsNeverFilled)
{
    auto const built = build("<marker_arrow variant='tip2' angle='1'/>");
    // Neither the angle, the position nor the diameter may bring a fill back.
    for (double size : {0.0, 1.0, 20.0, 5000.0}) {
        zkPath2D const fill = built->shape->getFillPath(num(-3), num(8), num(size));
        EXPECT_TRUE(fill.isEmpty());
        EXPECT_EQ(fill.getFillRule(), zkPath2D::kFillRuleNonZero);
    }
}

// The outline turns by the angle in radians about the middle of its bounds.
TEST(zkMarkerArrow, AngleTurnsTheOutlineAboutItsMiddle)
{
    zkPath2D const straight =
        build("<marker_arrow bar='20%'/>")->shape->getStrokePath(num(5), num(7), num(20));
    zkPath2D const turned = build("<marker_arrow bar='20%' angle='90'/>")
                                ->shape->getStrokePath(num(5), num(7), num(20));
    // The bar makes the outline lopsided, which tells its middle from the marker's centre. The
    // tail is at 5 - 10 - 4 = -9 and the head at 15, so the turn is about (3, 7) and not (5, 7).
    zkPoint2D const mid = straight.getBounds().getMidPoint();
    std::vector<zkPoint2D> expected;
    for (zkPoint2D const& p : straight.getPoints()) {
        double const dx = p.x - mid.x;
        double const dy = p.y - mid.y;
        // The argument 90.0 is in radians on purpose, matching how the marker reads its angle. The
        // head (15, 7) has dx = 12 and dy = 0 and ends near (-2.377, 17.728).
        expected.emplace_back(mid.x + dx * std::cos(90.0) - dy * std::sin(90.0),
                              mid.y + dx * std::sin(90.0) + dy * std::cos(90.0));
    }
    EXPECT_EQ(verbsOf(turned), verbsOf(straight));
    EXPECT_TRUE(pointsNear(turned, expected, 1e-9));
}

TEST(zkMarkerArrow, DiameterZeroCollapsesOnTheCentre)
{
    for (char const* variant : {"tip1", "tip2", "tip3", "arrow1", "arrow2", "arrow3"}) {
        SCOPED_TRACE(variant);
        auto const built = build(std::string("<marker_arrow variant='") + variant + "'/>");
        // Uses the stroke path, because the fill of tip2 is empty and would have no points to look
        // at.
        EXPECT_TRUE(allPointsAt(built->shape->getStrokePath(num(3), num(4), num(0)),
                                zkPoint2D(3, 4)));
    }
}
