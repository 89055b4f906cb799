/*
 * Checks measuring along a path and cutting a path into parts. The first tests ask for the point
 * and tangent at a given arc length, on straight edges with exact results and on curves within a
 * tolerance. The later ones compare the verbs of the pieces that splitUpSubPaths() and
 * splitIntoSmoothPathSegments() produce. Both splitters hand their results back through a vector
 * passed in by the caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "zkBezierCubic2D.h"
#include "zkPath2D.h"

using namespace zkGRAPH;

namespace {

long const M = zkPath2D::kVerbMoveTo;
long const L = zkPath2D::kVerbLineTo;
long const Q = zkPath2D::kVerbQuadraticTo;
long const C = zkPath2D::kVerbCubicTo;
long const Z = zkPath2D::kVerbClose;

// Perimeter 40, but just three edges are stored as lines. The fourth, from (0, 10) back to (0, 0),
// exists through the close and covers lengths 30 to 40.
zkPath2D closedSquare()
{
    zkPath2D path;
    path.moveTo({0, 0});
    path.lineTo({10, 0});
    path.lineTo({10, 10});
    path.lineTo({0, 10});
    path.close();
    return path;
}

// A quarter of a circle of radius 100 around (0, 100), from (0, 0) to (100, 100).
zkPath2D quarterCircle()
{
    // The usual handle length for a quarter circle, 4 / 3 * (sqrt(2) - 1) times the radius. It
    // puts the control points near (55.2, 0) and (100, 44.8), in line with the tangents at both
    // ends.
    double const k = 0.5522847498 * 100;
    zkPath2D path;
    path.moveTo({0, 0});
    path.cubicTo({k, 0}, {100, 100 - k}, {100, 100});
    return path;
}

void expectNear(zkPoint2D const& p, zkPoint2D const& q, double tolerance)
{
    EXPECT_NEAR(p.x, q.x, tolerance);
    EXPECT_NEAR(p.y, q.y, tolerance);
}

} // namespace

TEST(zkPath2DMeasure, PointsAndTangentsOnLines)
{
    zkPath2D line;
    line.moveTo({0, 0});
    line.lineTo({10, 0});
    struct Case {
        zkPath2D path;
        double length;
        bool found;
        zkPoint2D point, tangent;
    };
    // Tangents are the whole edge vector and not unit length. Length 35 on the square is 5 into
    // the closing edge, giving (0, 5) and (0, -10). A negative length is extended backwards along
    // the first line, whereas one past the end is reported as not found.
    Case const cases[] = {
        {line, 2.5, true, {2.5, 0}, {10, 0}},
        {line, 0.0, true, {0, 0}, {10, 0}},
        {line, -2.0, true, {-2, 0}, {10, 0}},
        {line, 10.0, true, {10, 0}, {10, 0}},
        {line, 10.5, false, {7, 7}, {7, 7}},
        {closedSquare(), 35.0, true, {0, 5}, {0, -10}},
        {closedSquare(), 15.0, true, {10, 5}, {0, 10}},
        {closedSquare(), 40.0, true, {0, 0}, {0, -10}},
        {closedSquare(), 40.1, false, {7, 7}, {7, 7}},
        {zkPath2D(), 0.0, false, {7, 7}, {7, 7}},
    };
    for (Case const& c : cases) {
        // The value (7, 7) lies on none of the paths, so the cases that find nothing also prove
        // that the output argument is left untouched.
        zkPoint2D point(7, 7);
        zkPoint2D tangent(7, 7);
        EXPECT_EQ(c.path.getPointOnPath(c.length, point), c.found) << c.length;
        EXPECT_EQ(c.path.getTangentOnPath(c.length, tangent), c.found) << c.length;
        expectNear(point, c.point, 1e-9);
        expectNear(tangent, c.tangent, 1e-9);
    }
}

TEST(zkPath2DMeasure, PointsOnCurvesFollowTheArcLength)
{
    zkPath2D const arc = quarterCircle();
    double const total = arc.getLength();
    EXPECT_NEAR(total, 100 * 3.141592653589793 / 2, 0.1);
    zkPoint2D middle;
    ASSERT_TRUE(arc.getPointOnPath(total / 2, middle));
    // Halfway along the arc lies on the 45 degree ray from the centre.
    double const r = 100 / std::sqrt(2.0);
    // The centre is (0, 100) and the radius 100, so the expected point is about (70.7, 29.3). The
    // wide tolerance leaves room for a length measured by approximation.
    expectNear(middle, zkPoint2D(r, 100 - r), 1.0);
    zkPoint2D tangent;
    ASSERT_TRUE(arc.getTangentOnPath(total / 2, tangent));
    // At 45 degrees both components agree. The allowance scales with the tangent because its
    // length is not fixed.
    EXPECT_NEAR(tangent.x, tangent.y, 0.05 * tangent.length());
    EXPECT_FALSE(arc.getPointOnPath(total + 1, middle));

    zkPath2D quad;
    quad.moveTo({0, 0});
    // The control point is the midpoint, so this curve is a straight line run at even speed, and
    // length 2.5 of 10 falls at x = 2.5.
    quad.quadraticTo({5, 0}, {10, 0});
    zkPoint2D p;
    ASSERT_TRUE(quad.getPointOnPath(2.5, p));
    expectNear(p, zkPoint2D(2.5, 0), 0.1);
    ASSERT_TRUE(quad.getTangentOnPath(2.5, p));
    EXPECT_GT(p.x, 0.0);
    EXPECT_NEAR(p.y, 0.0, 1e-9);
}

// After a curve, the walk carries the curve's end direction into a degenerate line.
TEST(zkPath2DMeasure, ZeroLengthPiecesKeepTheLastTangent)
{
    zkPath2D path;
    path.moveTo({0, 0});
    path.lineTo({0, 10});
    // This line has no direction of its own. Length 10 is where both lines end, and the expected
    // (0, 10) is the vector of the line before it.
    path.lineTo({0, 10});
    zkPoint2D tangent;
    ASSERT_TRUE(path.getTangentOnPath(10.0, tangent));
    expectNear(tangent, zkPoint2D(0, 10), 1e-9);
}

TEST(zkPath2DMeasure, SplitsIntoSubPaths)
{
    zkPath2D path(zkPath2D::kFillRuleEvenOdd);
    path.moveTo({0, 0});
    path.lineTo({1, 0});
    path.close();
    path.moveTo({5, 5});
    path.lineTo({6, 5});
    path.moveTo({9, 9});
    path.quadraticTo({10, 9}, {10, 10});
    std::vector<zkPath2D> out;
    path.splitUpSubPaths(out);
    // Has to be fatal, as the lines below index three elements.
    ASSERT_EQ(out.size(), 3UL);
    EXPECT_EQ(out[0].getVerbs(), (std::vector<long>{M, L, Z}));
    EXPECT_EQ(out[1].getVerbs(), (std::vector<long>{M, L}));
    EXPECT_EQ(out[2].getVerbs(), (std::vector<long>{M, Q}));
    EXPECT_EQ(out[2].getFillRule(), zkPath2D::kFillRuleEvenOdd);
    // The pieces are appended and the vector is not cleared, so a second call makes six. An empty
    // path adds none.
    path.splitUpSubPaths(out);
    EXPECT_EQ(out.size(), 6UL);
    zkPath2D().splitUpSubPaths(out);
    EXPECT_EQ(out.size(), 6UL);
}

TEST(zkPath2DMeasure, SplitsIntoSmoothPieces)
{
    // Reduces a path to the verb lists of its pieces, so a whole split can be compared in one
    // expression.
    auto pieces = [](zkPath2D const& path) {
        std::vector<zkPath2D> out;
        path.splitIntoSmoothPathSegments(out);
        std::vector<std::vector<long>> verbs;
        for (zkPath2D const& piece : out)
            verbs.push_back(piece.getVerbs());
        return verbs;
    };
    using Pieces = std::vector<std::vector<long>>;

    zkPath2D rect;
    rect.addRect(0, 0, 10, 5);
    // The close comes out as an ordinary line in a piece of its own; no piece carries a Z.
    EXPECT_EQ(pieces(rect), (Pieces{{M, L}, {M, L}, {M, L}, {M, L}}));

    zkPath2D straight;
    straight.moveTo({0, 0});
    straight.lineTo({1, 1});
    straight.lineTo({3, 3});
    // The two lines differ in length but not in direction, so their joint is not a corner.
    EXPECT_EQ(pieces(straight), (Pieces{{M, L, L}}));

    zkPath2D empty;
    // A close directly after a move does nothing, and the next move replaces the first one, so
    // nothing is left of this start.
    empty.moveTo({0, 0});
    empty.close();
    empty.moveTo({5, 5});
    empty.lineTo({6, 5});
    EXPECT_EQ(pieces(empty), (Pieces{{M, L}}));

    // A closed square already back at its start: the close adds no line, the corner at the
    // start still ends the piece.
    zkPath2D square;
    square.addPolygon(std::vector<zkPoint2D>{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
                      zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointClose, 0,
                      static_cast<unsigned long>(-1));
    EXPECT_EQ(pieces(square), (Pieces{{M, L}, {M, L}, {M, L}, {M, L}}));

    // A curve joining a line smoothly stays in one piece; a corner after it cuts.
    zkPath2D mixed;
    mixed.moveTo({0, 0});
    mixed.lineTo({10, 0});
    // The first handle leaves (10, 0) along x like the line before it, so there is no cut. The
    // curve arrives along y while the next line leaves along x, which makes the corner.
    mixed.cubicTo({15, 0}, {20, 5}, {20, 10});
    mixed.lineTo({30, 10});
    EXPECT_EQ(pieces(mixed), (Pieces{{M, L, C}, {M, L}}));

    // A circle has no corner at all: one piece, the closing joint smooth.
    zkPath2D circle;
    circle.addOval(0, 0, 20, 20);
    Pieces const round = pieces(circle);
    // How many cubics make up the circle is left open; what matters is that they share one piece.
    ASSERT_EQ(round.size(), 1UL);
    EXPECT_EQ(round[0].front(), M);
}
