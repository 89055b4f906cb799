/*
 * Checks how zkStrokeDashingPath_v3 cuts lines, curves and whole paths into dashes. A pattern is
 * read as alternating dash and gap lengths, and the phase is the distance already walked into it.
 * Many tests build a path with polyline(), send it through dashed(), and let expectSteps() compare
 * the result after stepsOf() has regrouped the flat verb and point lists. Others call the
 * subdivide methods piece by piece on one dasher, where order matters: the phase and the collected
 * path carry over from call to call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "zkBezierCubic2D.h"
#include "zkBezierQuadratic2D.h"
#include "zkPath2D.h"
#include "zkSerialize.h"
#include "zkStrokeDashingPath_v3.h"

using namespace zkGRAPH;

namespace {

constexpr long M = zkPath2D::kVerbMoveTo;
constexpr long L = zkPath2D::kVerbLineTo;
constexpr long Q = zkPath2D::kVerbQuadraticTo;
constexpr long C = zkPath2D::kVerbCubicTo;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One verb with the points it uses, for readable expectations.
struct Step {
    long verb;
    std::vector<zkPoint2D> points;
};

// Regroups the path by walking the verbs with one running index k into the flat point list. A move
// or line takes one point, a quadratic two and a cubic three; a close takes none, so k stays put.
// A wrong count would shift the points of the steps that follow.
std::vector<Step> stepsOf(zkPath2D const& path)
{
    std::vector<Step> steps;
    unsigned long k = 0;
    for (long verb : path.getVerbs()) {
        unsigned long const n = verb == Q ? 2 : verb == C ? 3 : verb == M || verb == L ? 1 : 0;
        Step step{verb, {}};
        for (unsigned long j = 0; j < n; ++j)
            step.points.push_back(path.getPoint(k++));
        steps.push_back(step);
    }
    return steps;
}

std::string describe(std::vector<Step> const& steps)
{
    std::ostringstream out;
    for (Step const& s : steps) {
        out << (s.verb == M ? "M" : s.verb == L ? "L" : s.verb == Q ? "Q" : s.verb == C ? "C" : "?");
        for (zkPoint2D const& p : s.points)
            out << " (" << p.x << "," << p.y << ")";
        out << "; ";
    }
    return out.str();
}

// The two ASSERT checks return from this helper before a shorter list is indexed out of range, but
// they do not end the calling test. Coordinates may differ by 1e-9, which covers rounding in cut
// points such as (4.2, 2.4).
void expectSteps(zkPath2D const& path, std::vector<Step> const& expected,
                 std::string const& label)
{
    std::vector<Step> const actual = stepsOf(path);
    ASSERT_EQ(actual.size(), expected.size()) << label << ": " << describe(actual);
    for (unsigned long i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].verb, expected[i].verb) << label << " step " << i;
        ASSERT_EQ(actual[i].points.size(), expected[i].points.size()) << label << " step " << i;
        for (unsigned long j = 0; j < actual[i].points.size(); ++j) {
            EXPECT_NEAR(actual[i].points[j].x, expected[i].points[j].x, 1e-9)
                << label << " step " << i << ": " << describe(actual);
            EXPECT_NEAR(actual[i].points[j].y, expected[i].points[j].y, 1e-9)
                << label << " step " << i << ": " << describe(actual);
        }
    }
}

// The list must hold at least one point, since points[0] is read unchecked.
zkPath2D polyline(std::vector<zkPoint2D> const& points, bool closed)
{
    zkPath2D path;
    path.moveTo(points[0]);
    for (unsigned long i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    if (closed)
        path.close();
    return path;
}

// Takes the path by value because subdivide() rewrites its argument in place; a shared input such
// as line in the first test stays whole for the next case.
zkPath2D dashed(std::vector<double> const& pattern, double phase, zkPath2D path)
{
    zkStrokeDashingPath_v3 dasher(pattern, phase);
    dasher.subdivide(path);
    return path;
}

} // namespace

TEST(zkStrokeDashingPath_v3, StraightLinesAreCutAtExactPoints)
{
    zkPath2D const line = polyline({{0, 0}, {30, 0}}, false);
    // Pattern 10 5 is 15 long. Phase 12 lies 2 into the gap, so 3 remain and the first dash runs
    // from 3 to 13. Phase 4 leaves 6 of the dash, which ends at 6, with the next from 11 to 21.
    // The zero-length dash yields a move and a line at the same point, expected at 10 and 20 but
    // at neither end of the line.
    struct Case {
        char const* label;
        std::vector<double> pattern;
        double phase;
        std::vector<Step> expected;
    } const cases[] = {
        {"10 5 from the start", {10, 5}, 0.0,
         {{M, {{0, 0}}}, {L, {{10, 0}}}, {M, {{15, 0}}}, {L, {{25, 0}}}}},
        // Starting inside the gap: the first dash begins with its move where the gap ends.
        {"phase 12 in the gap", {10, 5}, 12.0,
         {{M, {{3, 0}}}, {L, {{13, 0}}}, {M, {{18, 0}}}, {L, {{28, 0}}}}},
        {"phase 4 in the dash", {10, 5}, 4.0,
         {{M, {{0, 0}}}, {L, {{6, 0}}}, {M, {{11, 0}}}, {L, {{21, 0}}}, {M, {{26, 0}}},
          {L, {{30, 0}}}}},
        {"four entries", {6, 2, 1, 2}, 0.0,
         {{M, {{0, 0}}}, {L, {{6, 0}}}, {M, {{8, 0}}}, {L, {{9, 0}}}, {M, {{11, 0}}},
          {L, {{17, 0}}}, {M, {{19, 0}}}, {L, {{20, 0}}}, {M, {{22, 0}}}, {L, {{28, 0}}}}},
        {"dash longer than the line", {40, 5}, 0.0, {{M, {{0, 0}}}, {L, {{30, 0}}}}},
        {"zero-length dots", {0, 10}, 0.0,
         {{M, {{10, 0}}}, {L, {{10, 0}}}, {M, {{20, 0}}}, {L, {{20, 0}}}}},
    };
    for (auto const& c : cases)
        expectSteps(dashed(c.pattern, c.phase, line), c.expected, c.label);
}

TEST(zkStrokeDashingPath_v3, PhaseCarriesFromPieceToPiece)
{
    // Two full patterns fit in 30, so the phase returns to 0; the next 20 are one pattern and 5
    // more, which leaves the dash half drawn.
    zkStrokeDashingPath_v3 dasher({10, 5}, 0.0);
    dasher.subdivideLine({0, 0}, {30, 0});
    EXPECT_DOUBLE_EQ(dasher.getPhase(), 0.0);
    dasher.subdivideLine({30, 0}, {30, 20});
    EXPECT_DOUBLE_EQ(dasher.getPhase(), 5.0);
    expectSteps(dasher.getPath(),
                {{M, {{0, 0}}}, {L, {{10, 0}}}, {M, {{15, 0}}}, {L, {{25, 0}}},
                 {M, {{30, 0}}}, {L, {{30, 10}}}, {M, {{30, 15}}}, {L, {{30, 20}}}},
                "two pieces");
    // A piece shorter than the rest of the dash is copied whole and only moves the phase.
    dasher.subdivideLine({30, 20}, {30, 22});
    EXPECT_DOUBLE_EQ(dasher.getPhase(), 7.0);
    EXPECT_EQ(dasher.getPath().getNumOfVerbs(), 9u);
}

TEST(zkStrokeDashingPath_v3, DashesContinueAroundCorners)
{
    // In the diagonal case each leg is 5 long. The dash of 7 spends 5 on the first and 2 on the
    // second, reaching (3 + 3 * 0.4, 4 - 4 * 0.4) = (4.2, 2.4); the gap of 1 ends at 0.6 of that
    // leg, (4.8, 1.6).
    struct Case {
        char const* label;
        std::vector<zkPoint2D> points;
        std::vector<double> pattern;
        std::vector<Step> expected;
    } const cases[] = {
        // 6 of the second dash lie before the corner, its remaining 4 after it.
        {"dash across a right angle", {{0, 0}, {20, 0}, {20, 10}}, {10, 4},
         {{M, {{0, 0}}}, {L, {{10, 0}}}, {M, {{14, 0}}}, {L, {{20, 0}}}, {L, {{20, 4}}},
          {M, {{20, 8}}}, {L, {{20, 10}}}}},
        // The gap straddles the corner: 2 before it, 3 after it.
        {"gap across a corner", {{0, 0}, {8, 0}, {8, 10}}, {6, 5},
         {{M, {{0, 0}}}, {L, {{6, 0}}}, {M, {{8, 3}}}, {L, {{8, 9}}}}},
        {"diagonal legs", {{0, 0}, {3, 4}, {6, 0}}, {7, 1},
         {{M, {{0, 0}}}, {L, {{3, 4}}}, {L, {{4.2, 2.4}}}, {M, {{4.8, 1.6}}}, {L, {{6, 0}}}}},
    };
    for (auto const& c : cases) {
        expectSteps(dashed(c.pattern, 0.0, polyline(c.points, false)), c.expected, c.label);
        zkStrokeDashingPath_v3 dasher(c.pattern, 0.0);
        dasher.subdividePolygon(c.points);
        expectSteps(dasher.getPath(), c.expected, std::string(c.label) + " as polygon");
    }
}

TEST(zkStrokeDashingPath_v3, ClosedSubPathsBecomeOpenDashes)
{
    std::vector<zkPoint2D> const square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // With 15 5 around the perimeter of 40, the first dash turns the corner to (10, 5) and the gap
    // ends at (10, 10). The second dash covers the third side and 5 of the closing one, stopping
    // at (0, 5); the last gap uses up the rest.
    struct Case {
        char const* label;
        zkPath2D path;
        std::vector<double> pattern;
        std::vector<Step> expected;
    } const cases[] = {
        {"square, dashes on sides 1 and 3", polyline(square, true), {10, 10},
         {{M, {{0, 0}}}, {L, {{10, 0}}}, {M, {{10, 10}}}, {L, {{0, 10}}}}},
        // The close walks the fourth side, whose dash ends back at the start.
        {"square, closing side dashed", polyline(square, true), {15, 5},
         {{M, {{0, 0}}}, {L, {{10, 0}}}, {L, {{10, 5}}}, {M, {{10, 10}}}, {L, {{0, 10}}},
          {L, {{0, 5}}}}},
        // A close at the start point adds nothing.
        {"closed at the start already", polyline({{0, 0}, {10, 0}, {10, 10}, {0, 0}}, true),
         {10, 100},
         {{M, {{0, 0}}}, {L, {{10, 0}}}}},
    };
    for (auto const& c : cases) {
        zkPath2D const result = dashed(c.pattern, 0.0, c.path);
        expectSteps(result, c.expected, c.label);
        // A leftover close would join the end of the last dash to its own start.
        for (long verb : result.getVerbs())
            EXPECT_NE(verb, zkPath2D::kVerbClose) << c.label;
    }
}

// A move changes the position but not the phase. If it reset the pattern, the second line would
// begin with a dash at (0, 10) instead of a move at (3, 10).
TEST(zkStrokeDashingPath_v3, SecondSubPathContinuesThePattern)
{
    zkPath2D path = polyline({{0, 0}, {12, 0}}, false);
    path.moveTo({0, 10});
    path.lineTo({12, 10});
    // 12 = dash 10 and 2 of the gap 5: the second subpath starts 3 into the gap.
    expectSteps(dashed({10, 5}, 0.0, path),
                {{M, {{0, 0}}}, {L, {{10, 0}}}, {M, {{3, 10}}}, {L, {{12, 10}}}},
                "two subpaths");
}

// With no pattern subdivide() leaves its argument alone, close verb included, and collects nothing
// in the dasher's own path. The phase of 3 has no pattern to lie in and must not matter.
TEST(zkStrokeDashingPath_v3, EmptyPatternLeavesThePathUntouched)
{
    zkPath2D const square = polyline({{0, 0}, {10, 0}, {10, 10}}, true);
    zkPath2D path = square;
    zkStrokeDashingPath_v3 dasher({}, 3.0);
    dasher.subdivide(path);
    EXPECT_TRUE(path == square);
    EXPECT_EQ(path.getNumOfVerbs(), square.getNumOfVerbs());
    EXPECT_TRUE(dasher.getPath().isEmpty());
}

// Each pattern here must be dropped as a whole: no segments, length 0 and phase 0, even where a
// phase of 1 was passed. Checking the total is not enough, since 10 and -2 still add up to 8. Two
// entries of 1e308 are finite, but their sum is infinity.
TEST(zkStrokeDashingPath_v3, PatternsThatCannotAdvanceAreSolid)
{
    zkPath2D const path = polyline({{0, 0}, {30, 0}, {30, 30}}, true);
    struct Case {
        char const* label;
        std::vector<double> pattern;
        double phase;
    } const cases[] = {
        {"all zero", {0, 0}, 0.0},
        {"total within 0.0001 of zero", {0.00004, 0.00004}, 0.0},
        {"negative total", {-5, -5}, 1.0},
        {"negative entry, positive total", {10, -2}, 0.0},
        {"NaN entry", {10, kNaN}, 0.0},
        {"infinite entry", {kInf, 5}, 0.0},
        {"total overflows", {1e308, 1e308}, 0.0},
    };
    for (auto const& c : cases) {
        zkPath2D result = path;
        zkStrokeDashingPath_v3 dasher(c.pattern, c.phase);
        dasher.subdivide(result);
        EXPECT_TRUE(result == path) << c.label;
        EXPECT_EQ(result.getNumOfVerbs(), path.getNumOfVerbs()) << c.label;
        EXPECT_TRUE(dasher.getSegments().empty()) << c.label;
        EXPECT_EQ(dasher.getPatternLength(), 0.0) << c.label;
        EXPECT_EQ(dasher.getPhase(), 0.0) << c.label;
        // A single piece of a solid pattern is drawn whole.
        dasher.subdivideLine({0, 0}, {5, 5});
        dasher.subdivideCubicBezier({5, 5}, {6, 6}, {7, 6}, {8, 5});
        expectSteps(dasher.getPath(),
                    {{M, {{0, 0}}}, {L, {{5, 5}}}, {C, {{6, 6}, {7, 6}, {8, 5}}}}, c.label);
    }
}

// The phase is reduced to the half-open range from 0 up to, but not including, the pattern length
// of 15: 27 becomes 12 and so does -3. For -1e-17 the upper end is the trap, as adding 15 rounds
// to exactly 15.0, which has to come out as 0. Values that are not finite become 0.
TEST(zkStrokeDashingPath_v3, PhaseIsBroughtIntoThePattern)
{
    struct Case {
        double phase;
        double expected;
    } const cases[] = {
        {0.0, 0.0},  {12.0, 12.0}, {15.0, 0.0},   {27.0, 12.0}, {-3.0, 12.0},
        {-30.0, 0.0}, {-1e-17, 0.0}, {1e20, std::fmod(1e20, 15.0)}, {kNaN, 0.0},
        {kInf, 0.0}, {-kInf, 0.0},
    };
    for (auto const& c : cases) {
        zkStrokeDashingPath_v3 const dasher({10, 5}, c.phase);
        EXPECT_DOUBLE_EQ(dasher.getPhase(), c.expected) << c.phase;
        EXPECT_GE(dasher.getPhase(), 0.0) << c.phase;
        EXPECT_LT(dasher.getPhase(), 15.0) << c.phase;
    }
    // -3 is the same place as 12: in the gap, 3 before the next dash.
    expectSteps(dashed({10, 5}, -3.0, polyline({{0, 0}, {10, 0}}, false)),
                {{M, {{3, 0}}}, {L, {{10, 0}}}}, "negative phase");
}

// The segment ends add up to 10, 12, 12 and 15. A phase on a boundary belongs to the segment that
// starts there, so 10.0 gives index 1. At 12.0 the zero-length entry at index 2 is stepped over
// and index 3 holds the phase.
TEST(zkStrokeDashingPath_v3, SegmentIndexHoldsThePhase)
{
    struct Case {
        double phase;
        unsigned long index;
    } const cases[] = {{0.0, 0}, {9.99, 0}, {10.0, 1}, {11.0, 1}, {11.99, 1}, {12.0, 3}, {14.5, 3}};
    for (auto const& c : cases)
        EXPECT_EQ(zkStrokeDashingPath_v3({10, 2, 0, 3}, c.phase).getSegmentIndex(), c.index)
            << c.phase;
}

TEST(zkStrokeDashingPath_v3, CurveInsideOneDashIsCopied)
{
    zkPath2D path;
    path.moveTo({0, 0});
    path.cubicTo({10, 20}, {30, 20}, {40, 0});
    path.quadraticTo({50, 10}, {60, 0});
    expectSteps(dashed({1000, 5}, 0.0, path),
                {{M, {{0, 0}}}, {C, {{10, 20}, {30, 20}, {40, 0}}}, {Q, {{50, 10}, {60, 0}}}},
                "curves inside one dash");
}

// Every dash of a curve is a curve of the same degree whose length, measured with the
// chain's own arc length, is the pattern's dash length within the cut tolerance.
TEST(zkStrokeDashingPath_v3, CurveDashesHaveThePatternLengths)
{
    struct Case {
        char const* label;
        std::vector<zkPoint2D> curve; // 3 points: quadratic, 4: cubic
        std::vector<double> pattern;
        double phase;
    } const cases[] = {
        {"symmetric cubic", {{0, 0}, {30, 60}, {90, 60}, {120, 0}}, {12, 6}, 0.0},
        {"s-shaped cubic with phase", {{0, 0}, {100, 0}, {0, 80}, {100, 80}}, {10, 5, 3, 5},
         7.0},
        {"uneven speed cubic", {{0, 0}, {2, 2}, {60, 80}, {150, 40}}, {15, 10}, 20.0},
        {"quadratic", {{0, 0}, {60, 120}, {120, 0}}, {20, 8}, 0.0},
        {"quadratic with phase", {{0, 0}, {50, -40}, {150, 20}}, {9, 9}, 13.0},
    };
    for (auto const& c : cases) {
        bool const cubic = c.curve.size() == 4;
        zkStrokeDashingPath_v3 dasher(c.pattern, c.phase);
        double length = 0.0;
        if (cubic) {
            length = zkBezierCubic2D(c.curve[0], c.curve[1], c.curve[2], c.curve[3])
                         .getArcLength();
            dasher.subdivideCubicBezier(c.curve[0], c.curve[1], c.curve[2], c.curve[3]);
        } else {
            length = zkBezierQuadratic2D(c.curve[0], c.curve[1], c.curve[2]).getArcLength();
            dasher.subdivideQuadraticBezier(c.curve[0], c.curve[1], c.curve[2]);
        }
        // A boundary may miss by the search tolerance; the chain's length adds a little.
        double const tolerance = 2.0 * zkStrokeDashingPath_v3::kCutTolerance * length + 0.2;

        // The expected dashes: the pattern walked along [0, length] from the phase.
        std::vector<double> expected;
        // Starting at minus the phase puts position 0 at the curve's start. For 9 9 with phase 13
        // the first dash spans -13 to -4 and is skipped, the gap runs to 5, and the first expected
        // dash is 5 to 14. Even indexes are dashes, which holds across wraps because these
        // patterns have an even number of entries.
        double pos = -c.phase;
        for (unsigned long i = 0; pos < length; i = (i + 1) % c.pattern.size()) {
            double const end = pos + c.pattern[i];
            if (i % 2 == 0 && end > 0.0)
                expected.push_back(std::min(end, length) - std::max(pos, 0.0));
            pos = end;
        }

        std::vector<Step> const steps = stepsOf(dasher.getPath());
        // Each move opens a new entry, and each curve after it adds its arc length, rebuilt from
        // the current point because a verb stores no start point.
        std::vector<double> measured;
        zkPoint2D current;
        for (Step const& s : steps) {
            if (s.verb == M) {
                measured.push_back(0.0);
            } else {
                // This check also protects s.points.back() below, as a close verb has no points.
                ASSERT_EQ(s.verb, cubic ? C : Q) << c.label;
                ASSERT_FALSE(measured.empty()) << c.label;
                measured.back() +=
                    cubic ? zkBezierCubic2D(current, s.points[0], s.points[1], s.points[2])
                                .getArcLength()
                          : zkBezierQuadratic2D(current, s.points[0], s.points[1])
                                .getArcLength();
            }
            current = s.points.back();
        }
        ASSERT_EQ(measured.size(), expected.size()) << c.label << ": " << describe(steps);
        for (unsigned long i = 0; i < measured.size(); ++i)
            EXPECT_NEAR(measured[i], expected[i], tolerance) << c.label << " dash " << i;
        // The phase moves on by the curve's own arc length.
        EXPECT_NEAR(dasher.getPhase(), std::fmod(length + c.phase, dasher.getPatternLength()),
                    1e-9)
            << c.label;
    }
}

TEST(zkStrokeDashingPath_v3, CurveDashPointsLieOnTheCurve)
{
    zkBezierCubic2D const curve({0, 0}, {30, 60}, {90, 60}, {120, 0});
    zkStrokeDashingPath_v3 dasher({12, 6}, 0.0);
    dasher.subdivideCubicBezier({0, 0}, {30, 60}, {90, 60}, {120, 0});
    ASSERT_FALSE(dasher.getPath().isEmpty());
    // Every move and every dash end is on the curve: its nearest curve point is close.
    unsigned long k = 0;
    for (Step const& s : stepsOf(dasher.getPath())) {
        zkPoint2D const p = s.points.back();
        // The nearest of 2001 samples stands in for the true distance, so the limit of 0.1 has to
        // absorb the sample spacing as well as the cut error. Only the last point of a step is
        // tested; a cubic's control points need not lie on the curve.
        double best = kInf;
        for (int j = 0; j <= 2000; ++j)
            best = std::min(best, p.distance(curve.getArcPoint(j / 2000.0, 0)));
        EXPECT_LT(best, 0.1) << "step " << k;
        ++k;
    }
}

TEST(zkStrokeDashingPath_v3, DegenerateAndHugePiecesFinish)
{
    struct Case {
        char const* label;
        zkPoint2D a, c1, c2, b;
    } const cases[] = {
        {"point-sized cubic", {5, 5}, {5, 5}, {5, 5}, {5, 5}},
        {"cusp", {0, 0}, {100, 0}, {-50, 0}, {50, 0}},
        {"infinite control", {0, 0}, {kInf, 0}, {0, 10}, {10, 10}},
        {"NaN end", {0, 0}, {1, 1}, {2, 2}, {kNaN, 0}},
    };
    for (auto const& c : cases) {
        // Both calls run on one dasher, so the quadratic starts from whatever state the cubic
        // left. Only termination and a finite phase are demanded, because a NaN phase would spread
        // into later pieces.
        zkStrokeDashingPath_v3 dasher({3, 2}, 0.0);
        dasher.subdivideCubicBezier(c.a, c.c1, c.c2, c.b);
        dasher.subdivideQuadraticBezier(c.a, c.c1, c.b);
        EXPECT_TRUE(std::isfinite(dasher.getPhase())) << c.label;
    }
    // Lines without a finite length draw nothing and leave the pattern where it was.
    zkStrokeDashingPath_v3 dasher({3, 2}, 1.0);
    // One length is infinite and the other NaN. Neither can be walked, so at most moves may be
    // recorded and the phase has to stay at 1.
    dasher.subdivideLine({0, 0}, {kInf, 0});
    dasher.subdivideLine({0, 0}, {kNaN, 0});
    for (long verb : dasher.getPath().getVerbs())
        EXPECT_EQ(verb, M);
    EXPECT_DOUBLE_EQ(dasher.getPhase(), 1.0);
}

// A piece far longer than its pattern is drawn whole instead of being cut into millions of
// dashes (a script can ask for a huge line with a fine pattern).
TEST(zkStrokeDashingPath_v3, PiecesFarLongerThanThePatternAreDrawnWhole)
{
    zkStrokeDashingPath_v3 line({1, 1}, 0.0);
    line.subdivideLine({0, 0}, {1e12, 0});
    EXPECT_EQ(line.getPath().getVerbs(), (std::vector<long>{M, L}));
    EXPECT_TRUE(std::isfinite(line.getPhase()));

    zkStrokeDashingPath_v3 curve({1, 1}, 0.0);
    curve.subdivideCubicBezier({0, 0}, {1e11, 1e11}, {2e11, -1e11}, {3e11, 0});
    EXPECT_EQ(curve.getPath().getVerbs(), (std::vector<long>{M, C}));

    // Just below the bound the piece is still cut.
    zkStrokeDashingPath_v3 cut({1, 1}, 0.0);
    cut.subdivideLine({0, 0}, {1000, 0});
    // 500 patterns of length 2 fit in 1000, and each gives a move and a line, hence 1000 verbs;
    // the line ends with a gap, so no dash is added.
    EXPECT_EQ(cut.getPath().getVerbs().size(), 1000u);
}

TEST(zkStrokeDashingPath_v3, CopyAndDump)
{
    // The copy is taken after a piece was cut, so it has to carry the collected path as well as
    // the pattern and the phase.
    zkStrokeDashingPath_v3 dasher({10, 5}, 2.0);
    dasher.subdivideLine({0, 0}, {30, 0});
    zkStrokeDashingPath_v3 const copy(dasher);
    EXPECT_EQ(copy.getSegments(), dasher.getSegments());
    EXPECT_DOUBLE_EQ(copy.getPhase(), dasher.getPhase());
    EXPECT_TRUE(copy.getPath() == dasher.getPath());
    std::string const dump =
        dasher.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 2, 0, "")
            .getStringSTL();
    for (char const* name :
         {"mSegments", "mSegmentSums", "mIsStartPoint", "mPatternLength", "mPhase"})
        EXPECT_NE(dump.find(name), std::string::npos) << name << "\n" << dump;
}
