/*
 * Checks the verbs and points that the path builders append for lines, rectangles, ovals, arcs,
 * polygons, cubic chains, steps, jumps and smoothed curves. Most tests are tables: each row holds
 * a function that builds on a fresh path and the result it must leave, and SCOPED_TRACE names the
 * row in a failure. Verbs and points are compared separately, because a verb may bring one point,
 * three or none. Rows with empty, short or out-of-range input pin down when a builder must leave
 * the path as it was.
 */
#include "zkPath2D_OLD.h"

#include "zkCubicBezier.h"
#include "zkError.h"
#include "zkRect.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Z brings no point of its own and C brings three, so a rectangle's five verbs go with four
// points, and an oval's six with thirteen.
constexpr short M = zkPath2D_OLD::kVerbMoveTo, L = zkPath2D_OLD::kVerbLineTo,
                C = zkPath2D_OLD::kVerbCubicTo, Z = zkPath2D_OLD::kVerbClose;
constexpr float kPi = std::numbers::pi_v<float>;

struct Point {
    float x, y;
};

class zkPath2D_OLD_Builders_Test : public ::testing::Test {
protected:
    // The count is asserted first, so a path of the wrong length ends the comparison instead of
    // being read past its end. A failed ASSERT returns from this helper only; the calling test
    // goes on.
    static void expectPoints(const zkPath2D_OLD& path, const std::vector<Point>& expected)
    {
        ASSERT_EQ(path.getNumOfPoints(), long(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(path.getNthX(long(i)), expected[i].x, 1e-3) << "point " << i;
            EXPECT_NEAR(path.getNthY(long(i)), expected[i].y, 1e-3) << "point " << i;
        }
    }

    zkUserSettings mSettings;
};

TEST_F(zkPath2D_OLD_Builders_Test, FiguresByVerbsAndPoints)
{
    struct Case {
        const char* name;
        std::function<void(zkPath2D_OLD&)> build;
        std::vector<short> verbs;
        std::vector<Point> points; // empty: not checked
    };
    // Figures given by numbers take x, y, width and height, while the array form takes left, top,
    // right and bottom: 10, 20, 30, 40 and 10, 20, 40, 60 are the same rectangle. Both start at
    // the bottom left, (10, 20 + 40). A multigon starts at the top, (50, 0), and goes on to the
    // right. A star has two points per corner, so five corners give one move and nine lines; with
    // an inner factor of 0 each corner becomes a separate spoke.
    Case const cases[] = {
        {"line", [](auto& p) { p.addLine(1.0f, 2.0f, 3.0f, 4.0f); }, {M, L}, {{1, 2}, {3, 4}}},
        {"default line", [](auto& p) { p.addLine(); }, {M, L}, {{0, 0}, {100, 100}}},
        {"rectangle from its bottom left", [](auto& p) { p.addRect(10.0f, 20.0f, 30.0f, 40.0f); },
         {M, L, L, L, Z}, {{10, 60}, {40, 60}, {40, 20}, {10, 20}}},
        {"rectangle from an array", [](auto& p) { float const r[4] = {10, 20, 40, 60}; p.addRect(r); },
         {M, L, L, L, Z}, {{10, 60}, {40, 60}, {40, 20}, {10, 20}}},
        {"rectangle from an old rectangle",
         [](auto& p) { zkRect const r(10, 20, 30, 40); p.addRect(&r); },
         {M, L, L, L, Z}, {{10, 60}, {40, 60}, {40, 20}, {10, 20}}},
        {"null rectangle adds nothing", [](auto& p) { p.addRect(static_cast<const zkRect*>(nullptr)); },
         {}, {}},
        {"default quadrilateral", [](auto& p) { p.addQuad(); }, {M, L, L, L, Z},
         {{0, 100}, {100, 100}, {100, 0}, {0, 0}}},
        {"oval", [](auto& p) { p.addOval(0.0f, 0.0f, 100.0f, 50.0f); }, {M, C, C, C, C, Z}, {}},
        {"round rectangle", [](auto& p) { p.addRoundRect(); }, {M, C, L, C, L, C, L, C, Z}, {}},
        {"diamond", [](auto& p) { p.addMultigon(4); }, {M, L, L, L, Z},
         {{50, 0}, {100, 50}, {50, 100}, {0, 50}}},
        {"star of five", [](auto& p) { p.addMultigon(5, 0, 50, 50, 50, 50, 0.5f); },
         {M, L, L, L, L, L, L, L, L, L, Z}, {}},
        {"spokes to the centre", [](auto& p) { p.addMultigon(3, 0, 50, 50, 50, 50, 0); },
         {M, L, M, L, M, L}, {}},
        {"one corner is a lone move", [](auto& p) { p.addMultigon(1); }, {M}, {{50, 0}}},
        {"no corners add nothing", [](auto& p) { p.addMultigon(0); p.addMultigon(-3, 0, 0, 0, 5, 5, 0.5f); },
         {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkPath2D_OLD path(&mSettings);
        c.build(path);
        EXPECT_EQ(path.getVerbs(), c.verbs);
        if (!c.points.empty())
            expectPoints(path, c.points);
        // Runs for every row, including those without expected points, so a division by zero in a
        // degenerate figure would show up as an infinite or NaN coordinate.
        for (long i = 0; i < path.getNumOfPoints(); ++i)
            EXPECT_TRUE(std::isfinite(path.getNthX(i)) && std::isfinite(path.getNthY(i)));
    }
}

TEST_F(zkPath2D_OLD_Builders_Test, OvalStartsOnTheRightWithQuarterControls)
{
    zkPath2D_OLD path(&mSettings);
    path.addOval(0.0f, 0.0f, 100.0f, 50.0f);
    EXPECT_FLOAT_EQ(path.getNthX(0), 100);
    EXPECT_FLOAT_EQ(path.getNthY(0), 25);
    // The control point lies 0.55228 of the vertical radius above the start: 25 - 25 * 0.55228 =
    // 11.193. That it is smaller than 25 also shows that the first quarter runs upwards.
    EXPECT_NEAR(path.getNthY(1), 11.19288, 1e-4);
    // The last segment ends where the first began.
    EXPECT_FLOAT_EQ(path.getNthX(12), 100);
    EXPECT_FLOAT_EQ(path.getNthY(12), 25);
}

TEST_F(zkPath2D_OLD_Builders_Test, RoundRectCornersAreCappedAtTheSize)
{
    zkPath2D_OLD path(&mSettings);
    // The corner width of 200 is cut to the figure's width of 100. Each corner takes half of that,
    // 50, so the straight piece between the two top corners shrinks to zero length but keeps its
    // line verb.
    path.addRoundRect(0, 0, 100, 50, 200, 20);
    // p3 and p4 meet in the middle of the top side.
    EXPECT_FLOAT_EQ(path.getNthX(3), 50);
    EXPECT_FLOAT_EQ(path.getNthY(3), 0);
    EXPECT_FLOAT_EQ(path.getNthX(4), 50);
    EXPECT_FLOAT_EQ(path.getNthY(4), 0);
}

TEST_F(zkPath2D_OLD_Builders_Test, ArcFormsEndDifferently)
{
    struct Case {
        short form;
        bool startFilled;
        short firstVerb;
        std::vector<short> tail;
    };
    // A pie adds a line to the centre and closes, a chord only closes, and an open arc does
    // neither. kArcAdd continues the figure already in the path, so it begins with a line to the
    // arc's start instead of a move.
    Case const cases[] = {
        {zkGObject2D::kArcPie, false, M, {C, L, Z}},
        {zkGObject2D::kArcChord, false, M, {C, Z}},
        {zkGObject2D::kArcOpen, false, M, {C}},
        {zkGObject2D::kArcAdd, true, L, {C}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        zkPath2D_OLD path(&mSettings);
        if (c.startFilled)
            path.addLine(0.0f, 0.0f, 10.0f, 10.0f);
        long const before = path.getNumOfVerbs();
        path.addArc(0, 0, 100, 100, 0, kPi / 2, c.form);
        std::vector<short> const verbs = path.getVerbs();
        // The tail is compared from the back, so the number of curves that make up the arc doesn't
        // matter. This length check must come first, as std::equal reads as many verbs as the tail
        // has and doesn't look for their end.
        ASSERT_GE(verbs.size(), std::size_t(before) + 1 + c.tail.size());
        EXPECT_EQ(verbs[std::size_t(before)], c.firstVerb);
        EXPECT_TRUE(std::equal(c.tail.rbegin(), c.tail.rend(), verbs.rbegin()));
        // The arc's first point is the top of the circle.
        EXPECT_NEAR(path.getNthX(c.startFilled ? 2 : 0), 50, 1e-3);
        EXPECT_NEAR(path.getNthY(c.startFilled ? 2 : 0), 0, 1e-3);
        if (c.form == zkGObject2D::kArcPie) {
            long const last = path.getNumOfPoints() - 1;
            EXPECT_FLOAT_EQ(path.getNthX(last), 50);
            EXPECT_FLOAT_EQ(path.getNthY(last), 50);
        }
    }
}

TEST_F(zkPath2D_OLD_Builders_Test, ArcToSplitsLongArcsAndSkipsTinyOnes)
{
    struct Case {
        const char* name;
        float arc;
        long cubics;
    };
    // An arc of 4.0 is longer than pi and is split into two curves; one of 0.0005 leaves the path
    // with nothing but its move.
    Case const cases[] = {
        {"over a half turn in two halves", 4.0f, 2},
        {"quarter in one", kPi / 2, 1},
        {"too short to show", 0.0005f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkPath2D_OLD path(&mSettings);
        path.moveTo(100.0f, 25.0f);
        path.arcTo(0, 0, 100, 50, 0, c.arc);
        EXPECT_EQ(path.getNumOfVerbs(), 1 + c.cubics);
    }
}

TEST_F(zkPath2D_OLD_Builders_Test, EndPointArcEndsAtItsEndPoint)
{
    zkPath2D_OLD path(&mSettings);
    path.moveTo(0.0f, 0.0f);
    // The chord from (0, 0) to (20, 0) equals the diameter of a circle of radius 10, so the arc is
    // exactly half a circle.
    path.circleTo(20, 0, 10, true);
    ASSERT_GE(path.getNumOfVerbs(), 2);
    EXPECT_EQ(path.getNthVerb(1), C);
    long const last = path.getNumOfPoints() - 1;
    EXPECT_NEAR(path.getNthX(last), 20, 1e-3);
    EXPECT_NEAR(path.getNthY(last), 0, 1e-3);
    // Half a circle of radius 10: its middle lies 10 away from the chord.
    float bulge = 0;
    // The loop takes in control points too. They stay within 10 only when the half circle is made
    // of shorter curves; a single cubic would need control points about 13.3 away from the chord.
    // fabs leaves open which side the arc bulges to.
    for (long i = 0; i <= last; ++i)
        bulge = std::max(bulge, std::fabs(path.getNthY(i)));
    EXPECT_NEAR(bulge, 10.0f, 1e-3);
}

TEST_F(zkPath2D_OLD_Builders_Test, PolygonsCloseOnlyWhenTheyDoNotRepeatTheirStart)
{
    std::vector<float> const x = {0, 10, 10, 0}, y = {0, 0, 10, 0};
    std::vector<float> const x3 = {0, 10, 10}, y3 = {0, 0, 10};
    struct Case {
        const char* name;
        std::function<void(zkPath2D_OLD&)> build;
        std::vector<short> verbs;
    };
    // In the run forms the two numbers are the start index and the count. A count that goes too
    // far is cut: start 1 and count 9 on three points leave points 1 and 2. A start outside the
    // lists rejects the whole run, even for -2 and 4, where points 0 and 1 would overlap. A run of
    // one point still gives a move, unlike the plain form with one point, and is not closed.
    Case const cases[] = {
        {"repeated start stays open", [&](auto& p) { p.addPolygon(x, y, true); }, {M, L, L, L}},
        {"closed", [&](auto& p) { p.addPolygon(x3, y3, true); }, {M, L, L, Z}},
        {"open", [&](auto& p) { p.addPolygon(x3, y3); }, {M, L, L}},
        {"one point adds nothing", [&](auto& p) { p.addPolygon(1, x.data(), y.data(), true); }, {}},
        {"run of two", [&](auto& p) { p.addPolygon(x, y, 1, 2, false); }, {M, L}},
        {"run past the end is cut", [&](auto& p) { p.addPolygon(x3, y3, 1, 9, true); }, {M, L, Z}},
        {"run of one is a lone move", [&](auto& p) { p.addPolygon(x, y, 3, 1, true); }, {M}},
        {"run before the lists adds nothing", [&](auto& p) { p.addPolygon(x, y, -2, 4, true); }, {}},
        {"run after the lists adds nothing", [&](auto& p) { p.addPolygon(x, y, 4, 2, true); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkPath2D_OLD path(&mSettings);
        c.build(path);
        EXPECT_EQ(path.getVerbs(), c.verbs);
        EXPECT_FALSE(path.isError());
    }
}

TEST_F(zkPath2D_OLD_Builders_Test, CubicChainsSkipTheirFirstPoint)
{
    std::vector<float> const x = {0, 1, 2, 3, 4, 5, 6}, y = {0, 10, 20, 30, 40, 50, 60};
    struct Case {
        const char* name;
        std::function<void(zkPath2D_OLD&)> build;
        std::vector<Point> points; // after the move to (0, 0)
    };
    // The first point of a chain stands for the current point and is not added; each further three
    // make one curve. Five points therefore give one curve and a leftover that is dropped.
    // Backward chains skip the last point, (6, 60), and end at the first. Where the lists differ
    // in length, the shorter one counts.
    Case const cases[] = {
        {"forward, seven points", [&](auto& p) { p.cubicTo(x, y); },
         {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 60}}},
        {"forward, five points",
         [&](auto& p) { p.cubicTo(std::vector<float>(x.begin(), x.begin() + 5), y); },
         {{1, 10}, {2, 20}, {3, 30}}},
        {"shifted", [&](auto& p) { p.cubicTo(std::vector<float>(x.begin(), x.begin() + 4), y, 100.0f, 1.0f); },
         {{101, 11}, {102, 21}, {103, 31}}},
        {"backward", [&](auto& p) { p.cubicTo(x, y, false); },
         {{5, 50}, {4, 40}, {3, 30}, {2, 20}, {1, 10}, {0, 0}}},
        {"one point adds nothing", [&](auto& p) { p.cubicTo(std::vector<float>{1}, y); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkPath2D_OLD path(&mSettings);
        path.moveTo(0.0f, 0.0f);
        c.build(path);
        std::vector<Point> expected{{0, 0}};
        expected.insert(expected.end(), c.points.begin(), c.points.end());
        expectPoints(path, expected);
    }
}

TEST_F(zkPath2D_OLD_Builders_Test, OldArcSegmentFollowsTheEllipse)
{
    float x[4], y[4];
    ASSERT_TRUE(zkCubicBezier::convertArc(x, y, 0, 0, 100, 50, 0, kPi / 2));
    EXPECT_NEAR(x[0], 50, 1e-3);
    EXPECT_NEAR(y[0], 0, 1e-3);
    EXPECT_NEAR(x[3], 100, 1e-3);
    EXPECT_NEAR(y[3], 25, 1e-3);
    // The middle of the segment lies on the ellipse.
    float const mx = (x[0] + 3 * x[1] + 3 * x[2] + x[3]) / 8;
    float const my = (y[0] + 3 * y[1] + 3 * y[2] + y[3]) / 8;
    EXPECT_NEAR(std::pow((mx - 50) / 50, 2) + std::pow((my - 25) / 25, 2), 1.0, 1e-3);
    // An arc of practically no length is refused with false rather than turned into a segment.
    EXPECT_FALSE(zkCubicBezier::convertArc(x, y, 0, 0, 100, 50, 0, 1e-12f));
}

} // namespace

namespace {

class zkPath2D_OLD_Shaped_Test : public ::testing::Test {
protected:
    static std::vector<Point> pointsOf(const zkPath2D_OLD& path)
    {
        std::vector<Point> out;
        for (long i = 0; i < path.getNumOfPoints(); ++i)
            out.push_back({path.getNthX(i), path.getNthY(i)});
        return out;
    }

    static void expectSame(const std::vector<Point>& actual, const std::vector<Point>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4) << "point " << i;
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4) << "point " << i;
        }
    }

    zkUserSettings mSettings;
    std::vector<float> const mX = {0, 10, 20}, mY = {0, 5, 2};
};

TEST_F(zkPath2D_OLD_Shaped_Test, StepsAndJumps)
{
    struct Case {
        const char* name;
        std::function<void(zkPath2D_OLD&)> build;
        std::vector<short> verbs;
        std::vector<Point> points;
    };
    std::vector<float> const falling = {20, 10, 0};
    std::vector<float> const one = {7}, oneY = {3};
    // The optional factors are the outdent before the first point, the one after the last and the
    // place of the riser, each as a share of the interval. With x at 0, 10, 20 and 0.5, risers
    // stand at 5 and 15; an outdent of 1 starts at 0 - 10 = -10. Falling x has an interval of -10,
    // so the same outdent starts at 20 + 10 = 30. A single point has no interval and uses 1: 7 - 2
    // = 5 and 7 + 1 = 8.
    Case const cases[] = {
        {"steps with the defaults", [&](auto& p) { p.addStepPolygon(mX, mY, 1); },
         {M, L, L, L, L, L}, {{0, 0}, {5, 0}, {5, 5}, {15, 5}, {15, 2}, {20, 2}}},
        {"a whole interval before the first point",
         [&](auto& p) { p.addStepPolygon(mX, mY, 1, 1.0f, 0.0f, 0.5f); },
         {M, L, L, L, L, L}, {{-10, 0}, {5, 0}, {5, 5}, {15, 5}, {15, 2}, {20, 2}}},
        {"negative outdent stops at the first riser",
         [&](auto& p) { p.addStepPolygon(mX, mY, 1, -1.0f, 0.0f, 0.5f); },
         {M, L, L, L, L, L}, {{5, 0}, {5, 0}, {5, 5}, {15, 5}, {15, 2}, {20, 2}}},
        {"falling x starts right of the first point",
         [&](auto& p) { p.addStepPolygon(falling, mY, 1, 1.0f, 1.0f, 0.5f); },
         {M, L, L, L, L, L}, {{30, 0}, {15, 0}, {15, 5}, {5, 5}, {5, 2}, {-10, 2}}},
        {"vertical runs exchange the roles", [&](auto& p) { p.addStepPolygon(mY, mX, 2); },
         {M, L, L, L, L, L}, {{0, 0}, {0, 5}, {5, 5}, {5, 15}, {2, 15}, {2, 20}}},
        {"a single point with outdents",
         [&](auto& p) { p.addStepPolygon(one, oneY, 1, 2.0f, 1.0f, 0.5f); }, {M, L},
         {{5, 3}, {8, 3}}},
        {"a single point without outdents", [&](auto& p) { p.addStepPolygon(one, oneY, 1); }, {}, {}},
        {"jumps with the defaults", [&](auto& p) { p.addJumpPolygon(mX, mY, 1); },
         {M, L, M, L, M, L}, {{0, 0}, {5, 0}, {5, 5}, {15, 5}, {15, 2}, {20, 2}}},
        {"half-length jumps",
         [&](auto& p) { p.addJumpPolygon(mX, mY, 1, 0.0f, 0.0f, 0.5f, 0.5f); },
         {M, L, M, L, M, L}, {{0, 0}, {2.5f, 0}, {7.5f, 5}, {12.5f, 5}, {17.5f, 2}, {20, 2}}},
        {"unknown direction adds nothing", [&](auto& p) { p.addStepPolygon(mX, mY, 3); p.addJumpPolygon(mX, mY, 3); },
         {}, {}},
        {"run of the last two points", [&](auto& p) { p.addStepPolygon(mX, mY, 1, 5, 1); },
         {M, L, L, L}, {{10, 5}, {15, 5}, {15, 2}, {20, 2}}},
        {"runs outside the lists add nothing",
         [&](auto& p) { p.addStepPolygon(mX, mY, 3, 2, 1); p.addJumpPolygon(mX, mY, -1, 2, 1); p.addSmoothPolygon(mX, mY, 5, 2, false, 1.0f); },
         {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkPath2D_OLD path(&mSettings);
        c.build(path);
        EXPECT_EQ(path.getVerbs(), c.verbs);
        expectSame(pointsOf(path), c.points);
        EXPECT_FALSE(path.isError());
    }
}

TEST_F(zkPath2D_OLD_Shaped_Test, SmoothedPolygons)
{
    zkPath2D_OLD two(&mSettings);
    // Two points leave nothing to bend, so the result is a plain line.
    two.addSmoothPolygon(std::vector<float>{0, 10}, std::vector<float>{0, 5}, 1.0f);
    EXPECT_EQ(two.getVerbs(), (std::vector<short>{M, L}));

    zkPath2D_OLD open(&mSettings);
    open.addSmoothPolygon(mX, mY, 1.0f);
    EXPECT_EQ(open.getVerbs(), (std::vector<short>{M, C, C}));
    // The curve passes through every data point.
    expectSame({{open.getNthX(0), open.getNthY(0)}, {open.getNthX(3), open.getNthY(3)},
                {open.getNthX(6), open.getNthY(6)}},
               {{0, 0}, {10, 5}, {20, 2}});

    zkPath2D_OLD closed(&mSettings);
    closed.addSmoothPolygon(mX, mY, true, 1.0f);
    // Closing adds a third curve back to the first point rather than a close verb, hence the check
    // that the last point's x is 0 again.
    EXPECT_EQ(closed.getVerbs(), (std::vector<short>{M, C, C, C}));
    long const last = closed.getNumOfPoints() - 1;
    EXPECT_NEAR(closed.getNthX(last), 0, 1e-4);

    zkPath2D_OLD repeated(&mSettings);
    float const xs[3] = {1, 1, 4}, ys[3] = {2, 2, 6};
    // The repeated (1, 2) is dropped before smoothing, which leaves two points and therefore a
    // straight line.
    repeated.addSmoothPolygon(3, xs, ys, 1.0f);
    EXPECT_EQ(repeated.getVerbs(), (std::vector<short>{M, L})) << "two distinct points";
}

} // namespace
