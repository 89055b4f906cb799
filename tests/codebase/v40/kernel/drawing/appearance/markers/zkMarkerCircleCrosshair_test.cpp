/*
 * Checks the paths that circle and crosshair markers return for a given centre and diameter.
 * Markers are built from markup, and their stroke and fill paths are compared with expected ones,
 * either drawn through two helpers or given as verbs and points. Angles start at the top and run
 * clockwise, with y growing downwards. The tests cover the variants of both markers and end with
 * diameter zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zkArc2D.h"
#include "zkMarkerCircle.h"
#include "zkMarkerCrosshair.h"
#include "zkMarkerTestSupport.h"
#include "zkMath.h"

using namespace zkGRAPH;
using zkMarkerTest::as;
using zkMarkerTest::build;
using zkMarkerTest::num;
using zkMarkerTest::pointsNear;
using zkMarkerTest::verbsOf;

namespace {

// The box is square, so size is the diameter, and left and top are the centre minus the radius:
// centre (10, 20) and diameter 8 give ovalIn(6, 16, 8).
zkPath2D ovalIn(double left, double top, double size)
{
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    path.addOval(left, top, size, size);
    return path;
}

// Puts one pie per start angle into a single path, in the order given. Angles are in radians:
// start 0 with a sweep of pi / 2 covers the upper right quadrant.
zkPath2D piesIn(double left, double top, double size, std::vector<double> const& starts,
                double arc)
{
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    for (double start : starts)
        path.addArc(zkArc2D(zkRect2D(left, top, size, size), start, arc, 0.0, zkArc2D::kShapePie));
    return path;
}

// The sub-paths after the outline: each cross line a move and a line.
std::vector<zkPoint2D> linePoints(zkPath2D const& path)
{
    std::vector<zkPoint2D> const& points = path.getPoints();
    return std::vector<zkPoint2D>(points.end() - 4, points.end());
}

} // namespace

TEST(zkMarkerCircle, EveryVariantStrokesTheWholeCircle)
{
    for (unsigned long v = 0; v < zkMarkerCircle::kNumOfVariantConst; ++v) {
        std::string const name = zkMarkerCircle::kVariantNames[v];
        SCOPED_TRACE(name);
        auto const built = build("<marker_circle variant='" + name + "'/>");
        EXPECT_EQ(as<zkMarkerCircle>(built).getVariant(), long(v));
        // Variant numbers follow the name table: 0 is the whole circle, 1 to 8 are halves, 9 and
        // up are quarters.
        EXPECT_EQ(as<zkMarkerCircle>(built).isQuarter(), v >= 9);
        zkPath2D const stroke = built->shape->getStrokePath(num(10), num(20), num(8));
        EXPECT_EQ(stroke, ovalIn(6, 16, 8));
        EXPECT_EQ(verbsOf(stroke), "MCCCCZ");
        EXPECT_NEAR(stroke.getBounds().getLeft(), 6.0, 1e-12);
        EXPECT_NEAR(stroke.getBounds().getHeight(), 8.0, 1e-12);
        EXPECT_EQ(stroke.getFillRule(), zkPath2D::kFillRuleNonZero);
    }
}

TEST(zkMarkerCircle, FillsTheWholeAHalfOrAQuarterStartingAtStepsOf45Degrees)
{
    double const step = zkMath::kPi025;
    for (unsigned long v = 0; v < zkMarkerCircle::kNumOfVariantConst; ++v) {
        std::string const name = zkMarkerCircle::kVariantNames[v];
        SCOPED_TRACE(name);
        auto const built = build("<marker_circle variant='" + name + "'/>");
        zkPath2D const fill = built->shape->getFillPath(num(10), num(20), num(8));
        // Halves and quarters both step by 45 degrees from their first variant. Number 3 starts at
        // (3 - 1) * 45 = 90 degrees, the right-hand side, and sweeps 180; number 16 starts at (16
        // - 9) * 45 = 315 degrees, the upper left, and sweeps 90.
        zkPath2D const expected = v == 0   ? ovalIn(6, 16, 8)
                                  : v <= 8 ? piesIn(6, 16, 8, {(v - 1) * step}, zkMath::kPi100)
                                           : piesIn(6, 16, 8, {(v - 9) * step}, zkMath::kPi050);
        EXPECT_EQ(fill, expected);
        if (v > 0) {
            // The curve, then a line to the centre and a close.
            EXPECT_EQ(verbsOf(fill).back(), 'Z');
            EXPECT_TRUE(pointsNear(zkPath2D(fill.getPoints().back()), {{10, 20}}, 1e-12));
        }
    }
    // "half3" starts on the right and sweeps the lower half; "quarter8" spans the top, from
    // the upper left diagonal to the upper right one.
    zkPath2D const half3 = build("<marker_circle variant='half3'/>")
                               ->shape->getFillPath(num(10), num(20), num(8));
    EXPECT_NEAR(half3.getPoint(0).x, 14.0, 1e-12);
    EXPECT_NEAR(half3.getPoint(0).y, 20.0, 1e-12);
    EXPECT_NEAR(half3.getBounds().getTop(), 20.0, 1e-9);
    zkPath2D const quarter8 = build("<marker_circle variant='quarter8'/>")
                                  ->shape->getFillPath(num(10), num(20), num(8));
    // The last point is the centre, so the one before it is where the arc ends.
    zkPoint2D const& end = quarter8.getPoint(quarter8.getNumOfPoints() - 2);
    // On the diagonal the radius 4 splits into 4 / sqrt(2) = 2.83 on each axis, which gives (7.17,
    // 17.17) and (12.83, 17.17).
    EXPECT_NEAR(quarter8.getPoint(0).x, 10.0 - 2.0 * zkMath::kSqrt2, 1e-12);
    EXPECT_NEAR(quarter8.getPoint(0).y, 20.0 - 2.0 * zkMath::kSqrt2, 1e-12);
    EXPECT_NEAR(end.x, 10.0 + 2.0 * zkMath::kSqrt2, 1e-12);
    EXPECT_NEAR(end.y, 20.0 - 2.0 * zkMath::kSqrt2, 1e-12);
    // The top lies inside the curve, and a cubic only approximates a circle, so the tolerance is
    // wider.
    EXPECT_NEAR(quarter8.getBounds().getTop(), 16.0, 1e-3);
}

TEST(zkMarkerCrosshair, Round1OutlinePlusLinesAndTwoPies)
{
    auto const built = build("<marker_crosshair/>");
    EXPECT_TRUE(as<zkMarkerCrosshair>(built).isRound());
    zkPath2D const stroke = built->shape->getStrokePath(num(0), num(0), num(20));
    EXPECT_EQ(verbsOf(stroke), "MCCCCZMLML");
    // Vertical line first, then horizontal: the comparison is with a whole path, so the order of
    // the sub-paths counts.
    zkPath2D outline = ovalIn(-10, -10, 20);
    outline.addLine(0, -10, 0, 10);
    outline.addLine(-10, 0, 10, 0);
    EXPECT_EQ(stroke, outline);
    // Pies at 0 and at half a turn, each a quarter wide, fill the upper right and the lower left.
    EXPECT_EQ(built->shape->getFillPath(num(0), num(0), num(20)),
              piesIn(-10, -10, 20, {0.0, zkMath::kPi100}, zkMath::kPi050));
}

TEST(zkMarkerCrosshair, LinesOfEveryVariant)
{
    // These lengths belong to diameter 20: r is the radius, s is half of the square's side of 18,
    // and d is the offset on each axis of a diagonal that ends on the circle, 10 / sqrt(2) = 7.07.
    double const r = 10.0;
    double const s = 9.0;
    double const d = r * std::sqrt(2.0) / 2.0;
    struct Case {
        char const* variant;
        bool plus;
        double arm;
    };
    // Variants 5 to 8 have longer arms. round6 reaches 15 / sqrt(2) = 10.61 per axis, 1.5 times d.
    // square6 is not 1.5 * 9 = 13.5: its line runs 4.5 past the corner, measured along the
    // diagonal, so each axis gets 9 + 4.5 / sqrt(2) = 12.18.
    Case const cases[] = {
        {"round1", true, r},          {"round2", false, d},
        {"round3", true, r},          {"round4", false, d},
        {"round5", true, 1.5 * r},    {"round6", false, 10.606601717798213},
        {"round7", true, 1.5 * r},    {"round8", false, 10.606601717798213},
        {"square1", true, s},         {"square2", false, s},
        {"square3", true, s},         {"square4", false, s},
        {"square5", true, 1.5 * s},   {"square6", false, 12.181980515339464},
        {"square7", true, 1.5 * s},   {"square8", false, 12.181980515339464},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.variant);
        auto const built = build(std::string("<marker_crosshair variant='") + c.variant + "'/>");
        zkPath2D const stroke = built->shape->getStrokePath(num(0), num(0), num(20));
        bool const round = c.variant[0] == 'r';
        EXPECT_EQ(verbsOf(stroke), round ? "MCCCCZMLML" : "MLLLZMLML");
        if (!round) {
            // The square outline: side 2s = 0.9 d.
            zkPath2D square;
            square.set({zkPath2D::kVerbMoveTo, zkPath2D::kVerbLineTo, zkPath2D::kVerbLineTo,
                        zkPath2D::kVerbLineTo},
                       {stroke.getPoints().begin(), stroke.getPoints().begin() + 4});
            EXPECT_TRUE(pointsNear(square, {{-s, -s}, {-s, s}, {s, s}, {s, -s}}, 1e-12));
        }
        double const a = c.arm;
        // A plus runs top to bottom and then left to right, a cross from upper left to lower right
        // and then from upper right to lower left.
        std::vector<zkPoint2D> const expected =
            c.plus ? std::vector<zkPoint2D>{{0, -a}, {0, a}, {-a, 0}, {a, 0}}
                   : std::vector<zkPoint2D>{{-a, -a}, {a, a}, {a, -a}, {-a, a}};
        zkPath2D lines;
        lines.set({zkPath2D::kVerbMoveTo, zkPath2D::kVerbLineTo, zkPath2D::kVerbMoveTo,
                   zkPath2D::kVerbLineTo},
                  linePoints(stroke));
        EXPECT_TRUE(pointsNear(lines, expected, 1e-12));
    }
}

TEST(zkMarkerCrosshair, FillsOfEveryVariant)
{
    double const s = 9.0;
    double const q = zkMath::kPi025;
    struct Case {
        char const* variant;
        double pieStart;                 // round variants
        std::vector<zkPoint2D> polygon;  // square variants
    };
    // Each polygon is one closed outline that crosses itself at the centre and so gives two
    // opposite areas: quadrants13 the upper right and lower left, sides the right and left
    // triangles, quadrants24 the lower right and upper left, ends the bottom and top triangles.
    std::vector<zkPoint2D> const quadrants13{{0, -s}, {s, -s}, {s, 0}, {-s, 0}, {-s, s}, {0, s}};
    std::vector<zkPoint2D> const sides{{s, -s}, {s, s}, {-s, -s}, {-s, s}};
    std::vector<zkPoint2D> const quadrants24{{s, 0}, {s, s}, {0, s}, {0, -s}, {-s, -s}, {-s, 0}};
    std::vector<zkPoint2D> const ends{{s, s}, {-s, s}, {s, -s}, {-s, -s}};
    Case const cases[] = {
        {"round1", 0, {}},           {"round2", q, {}},           {"round3", 2 * q, {}},
        {"round4", 3 * q, {}},       {"round5", 0, {}},           {"round6", q, {}},
        {"round7", 2 * q, {}},       {"round8", 3 * q, {}},       {"square1", 0, quadrants13},
        {"square2", 0, sides},       {"square3", 0, quadrants24}, {"square4", 0, ends},
        {"square5", 0, quadrants13}, {"square6", 0, sides},       {"square7", 0, quadrants24},
        {"square8", 0, ends},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.variant);
        auto const built = build(std::string("<marker_crosshair variant='") + c.variant + "'/>");
        zkPath2D const fill = built->shape->getFillPath(num(0), num(0), num(20));
        EXPECT_EQ(fill.getFillRule(), zkPath2D::kFillRuleNonZero);
        if (c.polygon.empty()) {
            EXPECT_EQ(fill, piesIn(-10, -10, 20, {c.pieStart, c.pieStart + zkMath::kPi100},
                                   zkMath::kPi050));
        } else {
            EXPECT_EQ(verbsOf(fill), "M" + std::string(c.polygon.size() - 1, 'L') + "Z");
            EXPECT_TRUE(pointsNear(fill, c.polygon, 1e-12));
        }
    }
}

// Diameter 0: outlines and pies draw nothing, only the cross lines stay, on the centre.
TEST(zkMarkerCircleCrosshair, DiameterZero)
{
    for (char const* element : {"<marker_circle/>", "<marker_circle variant='half5'/>",
                                "<marker_circle variant='quarter2'/>"}) {
        SCOPED_TRACE(element);
        auto const built = build(element);
        EXPECT_TRUE(built->shape->getStrokePath(num(3), num(4), num(0)).isEmpty());
        EXPECT_TRUE(built->shape->getFillPath(num(3), num(4), num(0)).isEmpty());
    }
    auto const round = build("<marker_crosshair variant='round6'/>");
    EXPECT_TRUE(round->shape->getFillPath(num(3), num(4), num(0)).isEmpty());
    zkPath2D const lines = round->shape->getStrokePath(num(3), num(4), num(0));
    EXPECT_TRUE(zkMarkerTest::allPointsAt(lines, zkPoint2D(3, 4)));
    // No curve verb may be left, so the round outline is gone and the cross lines remain.
    EXPECT_EQ(verbsOf(lines).find('C'), std::string::npos);
}
