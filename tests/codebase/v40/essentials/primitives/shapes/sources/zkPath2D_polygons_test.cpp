/*
 * Checks how zkPath2D turns a list of points into straight, smooth, rounded, stepped and jumping
 * polylines, and how a zkPolygonShape picks among them. The builders share the same tail of
 * arguments, a first index and a count, and most also take a start and an end flag. Tables cover
 * the flags and ranges by comparing verbs, while expectPoints() pins the coordinates where the
 * geometry matters. The plain numbers used as flags select by position: 1 opens with a move, 4
 * adds the last point normally, 5 closes and 6 leaves the last point out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkLength.h"
#include "zkLine2D.h"
#include "zkPath2D.h"
#include "zkPolygonShape.h"
#include "zkRoundings.h"

using namespace zkGRAPH;

namespace {

long const M = zkPath2D::kVerbMoveTo;
long const L = zkPath2D::kVerbLineTo;
long const Q = zkPath2D::kVerbQuadraticTo;
long const C = zkPath2D::kVerbCubicTo;
long const Z = zkPath2D::kVerbClose;
// The largest unsigned long, used as a count that means up to the end of the list. It works
// because a count beyond the end is cut back to what is there.
unsigned long const kAll = static_cast<unsigned long>(-1);

using Points = std::vector<zkPoint2D>;

// The size check is fatal so that the loop cannot run past the shorter list. It ends this helper
// only, and the calling test goes on.
void expectPoints(zkPath2D const& path, Points const& expected)
{
    ASSERT_EQ(path.getPoints().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(path.getPoints()[i].x, expected[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(path.getPoints()[i].y, expected[i].y, 1e-9) << "point " << i;
    }
}

zkLength points(double value) { return zkLength(value, zkLength::kUnitNumber); }
// The value is a fraction despite the name: 0.5 stands for half.
zkLength percent(double value) { return zkLength(value, zkLength::kUnitPercent); }

Points const kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

} // namespace

TEST(zkPath2DPolygons, StraightPolylinesByTheirFlags)
{
    // The square with its first corner repeated at the end, which makes it return to its own
    // start.
    Points closedByItself = kSquare;
    closedByItself.push_back({0, 0});
    struct Case {
        Points const* points;
        long startFlag, endFlag;
        unsigned long offset, count;
        std::vector<long> verbs;
    };
    Points const one = {{3, 4}};
    // With end flag 4 a list that returns to its start gets a Z unasked, and the open square does
    // not. Flag 6 drops the repeated corner and with it the automatic close, though a single point
    // still leaves its move. Offset 1 with count 2 takes (10, 0) and (10, 10); offset 2 with count
    // 100 is cut to the two remaining points; offset 4 is past the end.
    Case const cases[] = {
        {&closedByItself, 1, 4, 0, kAll, {M, L, L, L, L, Z}},
        {&kSquare, 1, 4, 0, kAll, {M, L, L, L}},
        {&kSquare, 1, 5, 0, kAll, {M, L, L, L, Z}},
        {&closedByItself, 1, 6, 0, kAll, {M, L, L, L}},
        {&one, 1, 6, 0, kAll, {M}},
        {&kSquare, 1, 4, 1, 2, {M, L}},
        {&kSquare, 1, 4, 2, 100, {M, L}},
        {&kSquare, 1, 4, 4, kAll, {}},
        {&kSquare, 1, 4, 0, 0, {}},
    };
    for (Case const& c : cases) {
        zkPath2D path;
        path.addPolygon(*c.points, c.startFlag, c.endFlag, c.offset, c.count);
        EXPECT_EQ(path.getVerbs(), c.verbs) << c.startFlag << " " << c.endFlag << " " << c.offset;
    }

    // Ignoring the first point continues from the current point to p1.
    zkPath2D path;
    path.moveTo({-5, -5});
    // The corner (0, 0) is skipped altogether, so the first line runs from (-5, -5) straight to
    // (10, 0).
    path.addPolygon(kSquare, zkPath2D::kFirstPointIgnore, zkPath2D::kLastPointRegular, 0, kAll);
    EXPECT_EQ(path.getVerbs(), (std::vector<long>{M, L, L, L}));
    expectPoints(path, {{-5, -5}, {10, 0}, {10, 10}, {0, 10}});
}

// The automatic close compares with the start of the sub-path it closes, not with the
// first point of the whole path.
TEST(zkPath2DPolygons, AutomaticCloseLooksAtTheCurrentSubPath)
{
    zkPath2D path;
    path.moveTo({50, 50});
    path.lineTo({60, 50});
    // The last point equals the start of the first sub-path, but the polygon opened its own at (0,
    // 0), so there is no Z.
    path.addPolygon(Points{{0, 0}, {10, 0}, {50, 50}}, zkPath2D::kFirstPointMoveTo,
                    zkPath2D::kLastPointRegular, 0, kAll);
    EXPECT_EQ(path.getVerbs(), (std::vector<long>{M, L, M, L, L}));

    zkPath2D continued;
    continued.moveTo({0, 0});
    continued.lineTo({5, 0});
    // Here the polygon continues the sub-path begun at (0, 0), and returning there closes it even
    // though that start is not in the list.
    continued.addPolygon(Points{{5, 5}, {0, 0}}, zkPath2D::kFirstPointLineTo,
                         zkPath2D::kLastPointRegular, 0, kAll);
    EXPECT_EQ(continued.getVerbs(), (std::vector<long>{M, L, L, L, Z}));
}

TEST(zkPath2DPolygons, SmoothPolylines)
{
    struct Case {
        Points points;
        long startFlag, endFlag;
        std::vector<long> verbs;
    };
    // Two points give a straight line, and smoothing needs a third. Three points make two cubics,
    // and closing adds a third cubic back to the start before the Z. Unlike the straight form, a
    // single point with flag 6 leaves nothing, not even a move.
    Case const cases[] = {
        {{{0, 0}, {10, 5}}, 1, 4, {M, L}},
        {{{0, 0}, {10, 5}}, 1, 5, {M, L, Z}},
        {{{0, 0}, {10, 5}}, 3, 6, {}},
        {{{0, 0}}, 1, 6, {}},
        {{{0, 0}}, 1, 4, {M}},
        {{}, 1, 4, {}},
        {{{0, 0}, {10, 5}, {20, 0}}, 1, 4, {M, C, C}},
        {{{0, 0}, {10, 5}, {20, 0}}, 1, 5, {M, C, C, C, Z}},
        // The ignored last point and, through the chain, the last smoothed segment go.
        {{{0, 0}, {10, 5}, {20, 0}, {30, 5}}, 1, 6, {M, C}},
    };
    for (Case const& c : cases) {
        zkPath2D path;
        path.addSmoothPolygon(c.points, 1.0, c.startFlag, c.endFlag, 0, kAll);
        EXPECT_EQ(path.getVerbs(), c.verbs) << c.points.size() << " " << c.endFlag;
    }
    zkPath2D beyond;
    beyond.addSmoothPolygon(Points{{0, 0}, {10, 5}, {20, 0}}, 1.0, 1, 4, 7, kAll);
    beyond.addRoundPolygon(Points{{0, 0}, {10, 5}}, zkRoundings(points(1), 1.0), 1, 4, 9, kAll);
    beyond.addStepPolygon(kSquare, zkLine2D::kDirectionX, points(1), points(1), points(0), 1, 4,
                          9, kAll);
    beyond.addJumpPolygon(kSquare, zkLine2D::kDirectionX, points(1), points(1), points(0),
                          points(1), points(1), 9, kAll);
    EXPECT_TRUE(beyond.isEmpty()) << "a start index past the end appends nothing";

    zkPath2D path;
    path.addSmoothPolygon(Points{{0, 0}, {10, 5}, {20, 0}}, 1.0, 1, 4, 0, kAll);
    EXPECT_EQ(path.getPoints().front(), zkPoint2D(0, 0));
    EXPECT_EQ(path.getPoints().back(), zkPoint2D(20, 0));
    // Index 3 is the end of the first cubic, after the move and two handles.
    EXPECT_EQ(path.getPoints()[3], zkPoint2D(10, 5)) << "the curve passes through every point";
}

TEST(zkPath2DPolygons, RoundedCorners)
{
    Points const corner = {{0, 0}, {10, 0}, {10, 10}};
    zkPath2D open;
    // The edges are cut 2 before and after the corner (10, 0), at (8, 0) and (10, 2), and the
    // corner itself becomes the control point of the quadratic.
    open.addRoundPolygon(corner, zkRoundings(points(2), 1.0), 1, 4, 0, kAll);
    EXPECT_EQ(open.getVerbs(), (std::vector<long>{M, L, Q, L}));
    expectPoints(open, {{0, 0}, {8, 0}, {10, 0}, {10, 2}, {10, 10}});

    // A rounding larger than half an edge meets at the midpoint.
    zkPath2D wide;
    // Both edges are 10 long, so 30 is limited to 5.
    wide.addRoundPolygon(corner, zkRoundings(points(30), 1.0), 1, 4, 0, kAll);
    expectPoints(wide, {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}});

    zkPath2D sharp;
    // A rounding this small counts as none, which leaves a plain corner instead of a tiny curve.
    sharp.addRoundPolygon(corner, zkRoundings(points(0.0005), 1.0), 1, 4, 0, kAll);
    EXPECT_EQ(sharp.getVerbs(), (std::vector<long>{M, L, L}));

    zkPath2D plain;
    plain.addRoundPolygon(corner, zkRoundings(), 1, 4, 0, kAll);
    EXPECT_EQ(plain.getVerbs(), (std::vector<long>{M, L, L}));

    // Closed: the move goes to the first corner's entry point; corners cycle the roundings.
    zkPath2D closed;
    // The roundings 1 and 0 alternate over the four corners, so (0, 0) and (10, 10) are curved and
    // the other two stay sharp. The move goes to (0, 1), on the edge that the close will draw, so
    // the curve round the first corner can follow at once.
    closed.addRoundPolygon(kSquare, zkRoundings({points(1), points(0)}, 1.0), 1, 5, 0, kAll);
    EXPECT_EQ(closed.getVerbs(), (std::vector<long>{M, Q, L, L, Q, L, Z}));
    expectPoints(closed, {{0, 1}, {0, 0}, {1, 0}, {10, 0}, {10, 9}, {10, 10}, {9, 10}, {0, 10}});
}

TEST(zkPath2DPolygons, RoundRectangles)
{
    zkPath2D flat;
    // With 0.1 as the first of the last two values the corners stay square, and the result must
    // equal addRect() in both verbs and points.
    flat.addRoundRect(0, 0, 100, 50, 0.1, 10);
    zkPath2D rect;
    rect.addRect(0, 0, 100, 50);
    EXPECT_EQ(flat, rect);

    zkPath2D round;
    round.addRoundRect(zkRect2D(0, 0, 100, 50), 10, 0.2);
    EXPECT_EQ(round.getVerbs(), (std::vector<long>{M, Q, L, Q, L, Q, L, Q, Z}));
    // The outline starts 10 below the top left corner and its first curve ends 10 to the right of
    // it, so the 10 applies along both edges.
    EXPECT_EQ(round.getPoints().front(), zkPoint2D(0, 10));
    EXPECT_EQ(round.getPoints()[2], zkPoint2D(10, 0));

    zkPath2D empty;
    empty.addRoundRect(0, 0, 0.00001, 50, 10, 10);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(zkPath2DPolygons, StepLines)
{
    Points const zigzag = {{0, 0}, {10, 5}, {20, 0}};
    zkPath2D steps;
    // Along x, a step changes level halfway between two points: from (0, 0) to (10, 5) it rises at
    // x = 5, and from there to (20, 0) it drops at x = 15.
    steps.addStepPolygon(zigzag, zkLine2D::kDirectionX, points(0), points(0), points(0), 1, 4, 0,
                         kAll);
    EXPECT_EQ(steps.getVerbs(), (std::vector<long>{M, L, L, L, L, L}));
    expectPoints(steps, {{0, 0}, {5, 0}, {5, 5}, {15, 5}, {15, 0}, {20, 0}});

    zkPath2D outdented;
    // The percentage is taken of the distance to the neighbouring point. Half of 10 moves the
    // start out to -5 and the end to 25.
    outdented.addStepPolygon(zigzag, zkLine2D::kDirectionX, percent(0.5), percent(0.5),
                             points(0), 1, 4, 0, kAll);
    EXPECT_EQ(outdented.getPoints().front(), zkPoint2D(-5, 0));
    EXPECT_EQ(outdented.getPoints().back(), zkPoint2D(25, 0));

    // Along y, shifted, absolute outdents against the direction of travel, closed.
    zkPath2D down;
    // Travel is towards smaller y, so the start outdent adds and the end outdent subtracts: 20 + 1
    // + 2 = 23 and 10 + 1 - 3 = 8, the 1 being the shift. The step lies at the middle, 15, plus 1.
    // Closing first runs across to x = 0 at y = 8, and the Z draws the rest.
    down.addStepPolygon(Points{{0, 20}, {5, 10}}, zkLine2D::kDirectionY, points(2), points(3),
                        points(1), 1, 5, 0, kAll);
    EXPECT_EQ(down.getVerbs(), (std::vector<long>{M, L, L, L, L, Z}));
    expectPoints(down, {{0, 23}, {0, 16}, {5, 16}, {5, 8}, {0, 8}});

    struct Case {
        Points points;
        long direction;
        zkLength outdent;
        std::size_t verbs;
    };
    // A single point has no extent, and a percentage has no neighbour to refer to, so just the
    // absolute outdent yields a line. Directions other than x and y give nothing.
    Case const cases[] = {
        {{{3, 3}}, zkLine2D::kDirectionX, points(0), 0},
        {{{3, 3}}, zkLine2D::kDirectionX, percent(0.5), 0},
        {{{3, 3}}, zkLine2D::kDirectionX, points(1), 2},
        {zigzag, 0, points(0), 0},
        {zigzag, 3, points(0), 0},
    };
    for (Case const& c : cases) {
        zkPath2D path;
        path.addStepPolygon(c.points, c.direction, c.outdent, c.outdent, points(0), 1, 4, 0, kAll);
        EXPECT_EQ(path.getNumOfVerbs(), c.verbs) << c.direction;
    }
}

TEST(zkPath2DPolygons, JumpLines)
{
    Points const zigzag = {{0, 0}, {10, 5}, {20, 0}};
    zkPath2D jumps;
    // Every point gets its own level line, with a gap round each halfway mark. A quarter of 10 is
    // cut on both sides of x = 5, so one line ends at 2.5 and the next starts at 7.5; round x = 15
    // the ends are 12.5 and 17.5.
    jumps.addJumpPolygon(zigzag, zkLine2D::kDirectionX, percent(0.5), percent(0.5), points(0),
                         percent(0.25), percent(0.25), 0, kAll);
    EXPECT_EQ(jumps.getVerbs(), (std::vector<long>{M, L, M, L, M, L}));
    expectPoints(jumps, {{-5, 0}, {2.5, 0}, {7.5, 5}, {12.5, 5}, {17.5, 0}, {25, 0}});
    EXPECT_EQ(jumps.getNumOfSubPaths(), 3UL);

    zkPath2D none;
    none.addJumpPolygon(zigzag, 0, points(1), points(1), points(0), points(1), points(1), 0, kAll);
    EXPECT_TRUE(none.isEmpty());
}

TEST(zkPath2DPolygons, ShapesDispatchByType)
{
    Points const zigzag = {{0, 0}, {10, 5}, {20, 0}};
    struct Case {
        zkPolygonShape shape;
        std::vector<long> verbs;
    };
    zkPolygonShape unknown;
    // A type without a builder must add nothing and must not fall back to straight lines.
    unknown.setType(9);
    // The same three points run through each type, and the verb pattern tells which builder was
    // reached. A rounded shape with an empty list of roundings gives the straight pattern.
    Case const cases[] = {
        {zkPolygonShape(), {M, L, L}},
        {zkPolygonShape::smooth(1.0), {M, C, C}},
        {zkPolygonShape::step(zkLine2D::kDirectionX, points(0), points(0), points(0)),
         {M, L, L, L, L, L}},
        {zkPolygonShape::round({points(2)}), {M, L, Q, L}},
        {zkPolygonShape::round({}), {M, L, L}},
        {zkPolygonShape::jump(zkLine2D::kDirectionX, points(1), points(1), points(0), points(1),
                              points(1)),
         {M, L, M, L, M, L}},
        {unknown, {}},
    };
    for (Case const& c : cases) {
        zkPath2D path;
        path.addPolygon(zigzag, c.shape, zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointRegular,
                        0, kAll);
        EXPECT_EQ(path.getVerbs(), c.verbs) << c.shape.getType();
    }
}
