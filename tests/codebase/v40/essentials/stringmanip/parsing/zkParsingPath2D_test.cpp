/*
 * Path texts are parsed into a list of verbs and a list of points, and both are compared with the
 * expected ones. The tables mix strict settings, under which a bad text is recorded in the error
 * info, with silent fallbacks, which keep the readable part or end with an empty path. Arcs have
 * no verb of their own and come out as cubic curves, so their test checks where they end and not
 * each point. The table of refused texts looks at the error info alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../zkMarkupValueTestSupport.h"
#include "zkParsingPath2D.h"

using namespace zkGRAPH;
using zkMarkupValueTest::sourceSettings;
using zkMarkupValueTest::textOf;

namespace {

// Named after the command letters, so an expected verb list reads like the path text beside it.
long const M = zkPath2D::kVerbMoveTo;
long const L = zkPath2D::kVerbLineTo;
long const Q = zkPath2D::kVerbQuadraticTo;
long const C = zkPath2D::kVerbCubicTo;
long const Z = zkPath2D::kVerbClose;

using Points = std::vector<std::pair<double, double>>;

// The points of the verbs stand one after another: a move or line has one, a quadratic two, a
// cubic three and a close none. {M, Q, Q} therefore needs 1 + 2 + 2 = 5 points.
struct zkPathCase {
    char const* text;
    bool silent;
    std::vector<long> verbs;
    Points points;
};

void expectPath(zkPath2D const& path, std::vector<long> const& verbs, Points const& points)
{
    EXPECT_EQ(path.getVerbs(), verbs);
    // A wrong count has to leave this helper here, since the loop below would otherwise ask the
    // path for points it does not have.
    ASSERT_EQ(path.getNumOfPoints(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(path.getPoint(i).getX(), points[i].first, 1e-9) << "point " << i;
        EXPECT_NEAR(path.getPoint(i).getY(), points[i].second, 1e-9) << "point " << i;
    }
}

} // namespace

TEST(zkParsingPath2D, ReadsCommands)
{
    // For "q 1 1 2 2 3 3 4 4" after "M 5 5" both groups are offsets from (5, 5), so the last point
    // is (9, 9). Under fallbacks a spare number behind a full pair is dropped, numbers before the
    // first command are skipped, and "10-5" counts as 10. An unknown letter, a semicolon or a
    // number after Z empties the whole path instead.
    zkPathCase const cases[] = {
        {"", false, {}, {}},
        {"z", false, {}, {}},
        {"Z", false, {}, {}},
        {"M 0 0 L 100 0 L 100 100 Z", false, {M, L, L, Z}, {{0, 0}, {100, 0}, {100, 100}}},
        // The further pairs of a move are lines.
        {"M 0 0 100 0 100 100 z", false, {M, L, L, Z}, {{0, 0}, {100, 0}, {100, 100}}},
        // Both pairs of one relative command are offsets from where it began.
        {"m 10 10 l 10 0 10 10", false, {M, L, L}, {{10, 10}, {20, 10}, {20, 20}}},
        {"M 0 0 Q 50 100 100 0", false, {M, Q}, {{0, 0}, {50, 100}, {100, 0}}},
        {"M 5 5 c 1 1 2 2 3 3", false, {M, C}, {{5, 5}, {6, 6}, {7, 7}, {8, 8}}},
        {"M 5 5 q 1 1 2 2 3 3 4 4", false, {M, Q, Q}, {{5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}},
        // A comma is the decimal point.
        {"M 0 0 L 10,5 20", false, {M, L}, {{0, 0}, {10.5, 20}}},
        {"M0 0L1e1 -2", false, {M, L}, {{0, 0}, {10, -2}}},
        {"M-1.5 +2.5", false, {M}, {{-1.5, 2.5}}},
        // A line on an empty path starts at the origin.
        {"L 10 10", false, {M, L}, {{0, 0}, {10, 10}}},
        {"M 0 0 L 10 10 20", true, {M, L}, {{0, 0}, {10, 10}}},
        {"10 20 M 0 0 L 5 5", true, {M, L}, {{0, 0}, {5, 5}}},
        {"10 20 30", true, {}, {}},
        {"M 0 0 L 10-5 20", true, {M, L}, {{0, 0}, {10, 20}}},
        {"M 0 0 H 10", true, {}, {}},
        {"M 0 0; L 1 1", true, {}, {}},
        {"M 0 0 L 10 10 Z 5", true, {}, {}},
        {"M0", true, {}, {}},
    };
    for (zkPathCase const& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.silent ? " silent" : ""));
        zkParsingPath2D const parser(sourceSettings(c.silent), zkString_v3(c.text));
        EXPECT_TRUE(parser.isStatusOkay()) << textOf(parser.getErrorInfo());
        expectPath(parser.getPath2D(), c.verbs, c.points);
    }
}

TEST(zkParsingPath2D, ArcsEndWhereTheirGroupSays)
{
    // An arc group starts with its end point, then come the two radii, the large-arc flag, a
    // second flag and one more number. In the relative row the second group ends at 10 + 20 = 30,
    // counted from where the command began and not from the first arc's end at 20.
    struct Case {
        char const* text;
        double endX, endY;
    } const cases[] = {
        {"M 0 0 A 100 0 50 50 0 1 0", 100.0, 0.0},
        // Relative arcs offset their end points from one base and start where the path is.
        {"M 10 10 a 10 0 5 5 0 1 0 20 0 10 10 0 1 0", 30.0, 10.0},
        // A flag of 2 is no flag.
        {"M 0 0 A 100 0 50 50 2 2 0", 100.0, 0.0},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        zkParsingPath2D const parser(sourceSettings(false), zkString_v3(c.text));
        EXPECT_TRUE(parser.isStatusOkay()) << textOf(parser.getErrorInfo());
        zkPath2D const& path = parser.getPath2D();
        EXPECT_EQ(path.getVerb(0), M);
        // Shows that the arc has been turned into cubic curves.
        EXPECT_EQ(path.getLastVerb(), C);
        EXPECT_NEAR(parser.getLastPoint().getX(), c.endX, 1e-9);
        EXPECT_NEAR(parser.getLastPoint().getY(), c.endY, 1e-9);
    }
    // The large-arc flag takes the long way round: its curve reaches far below the chord.
    zkParsingPath2D const small(sourceSettings(false), zkString_v3("M 0 0 A 100 0 60 60 0 1 0"));
    // The radius of 60 is more than half the chord of 100, so a short and a long arc exist between
    // the same end points. With a radius of 50 both would be half circles and the flag could not
    // be told apart by length.
    zkParsingPath2D const large(sourceSettings(false), zkString_v3("M 0 0 A 100 0 60 60 1 1 0"));
    // The longer arc is built from more curves, so counting verbs is enough and no curve point has
    // to be written down.
    EXPECT_GT(large.getPath2D().getNumOfVerbs(), small.getPath2D().getNumOfVerbs());
}

TEST(zkParsingPath2D, RefusedTexts)
{
    // Two keys occur: "argument" carries the full text when a command has the wrong number of
    // values, "pathElement" either the one unreadable number, as in 10-5, or the full text when
    // its structure is refused.
    struct Case {
        char const* text;
        bool silent;
        char const* info;
    } const cases[] = {
        {"M0", false, "argument: M0\nerrorCode: 2400\n"},
        {"M10,20", false, "argument: M10,20\nerrorCode: 2400\n"},
        // Fewer numbers than one group are refused even under fallbacks.
        {"M 0 0 Q 50 100 100", false, "argument: M 0 0 Q 50 100 100\nerrorCode: 2400\n"},
        {"M 0 0 Q 50 100 100", true, "argument: M 0 0 Q 50 100 100\nerrorCode: 2400\n"},
        {"M 0 0 L 10 10 20", false, "argument: M 0 0 L 10 10 20\nerrorCode: 2400\n"},
        {"M 0 0 L 10-5 20", false, "errorCode: 1140\npathElement: 10-5\n"},
        {"M 0 0 H 10", false, "errorCode: 2400\npathElement: M 0 0 H 10\n"},
        {"M 0 0; L 1 1", false, "errorCode: 2400\npathElement: M 0 0; L 1 1\n"},
        {"M 0 0 L 10 10 Z 5", false, "errorCode: 2400\npathElement: M 0 0 L 10 10 Z 5\n"},
        // Numbers without a command.
        {"10 20 30", false, "errorCode: 2400\npathElement: 10 20 30\n"},
        {"10 20 M 0 0 L 5 5", false, "errorCode: 2400\npathElement: 10 20 M 0 0 L 5 5\n"},
    };
    for (auto const& c : cases) {
        // One text appears both strict and silent, so the mode has to be part of the trace.
        SCOPED_TRACE(std::string(c.text) + (c.silent ? " silent" : ""));
        zkParsingPath2D const parser(sourceSettings(c.silent), zkString_v3(c.text));
        EXPECT_EQ(textOf(parser.getErrorInfo()), c.info);
    }
}
