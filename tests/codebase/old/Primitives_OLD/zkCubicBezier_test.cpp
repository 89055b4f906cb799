#include "zkCubicBezier.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(zkCubicBezier, ToPolygonAppendsByCurvature)
{
    struct Case {
        char const* name;
        float c1x, c1y, c2x, c2y, x2, y2;
        std::size_t appended;
    } const cases[] = {
        {"straight segment", 3, 0, 6, 0, 9, 0, 3},
        {"a small arch", 0, 10, 10, 10, 10, 0, 12},
        {"a large arch, subdivided to the full depth", 0, 1000, 1000, 1000, 1000, 0, 96},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> x{0}, y{0};
        zkCubicBezier::toPolygon(x, y, c.c1x, c.c1y, c.c2x, c.c2y, c.x2, c.y2);
        EXPECT_EQ(x.size(), 1 + c.appended);
        EXPECT_EQ(y.size(), x.size());
        EXPECT_FLOAT_EQ(x.back(), c.x2);
        EXPECT_FLOAT_EQ(y.back(), c.y2);
    }
}

TEST(zkCubicBezier, ToPolygonWithoutAStartPointAppendsNothing)
{
    std::vector<float> x, y;
    zkCubicBezier::toPolygon(x, y, 0, 10, 10, 10, 10, 0);
    EXPECT_TRUE(x.empty());
    EXPECT_TRUE(y.empty());
}

TEST(zkCubicBezier, QuadraticToCubic)
{
    float const p0[2] = {0, 0}, q[2] = {3, 3}, p2[2] = {6, 0};
    float c1[2], c2[2];
    zkCubicBezier::quadraticToCubic(p0, q, p2, c1, c2);
    EXPECT_FLOAT_EQ(c1[0], 2);
    EXPECT_FLOAT_EQ(c1[1], 2);
    EXPECT_FLOAT_EQ(c2[0], 4);
    EXPECT_FLOAT_EQ(c2[1], 2);
}

TEST(zkCubicBezier, FlatnessMeasuresTheControlPointsAgainstTheChord)
{
    struct Case {
        char const* name;
        float segment[8];
        float flatnessSq, flatness;
    } const cases[] = {
        // Chord (0,0)-(10,0): control 1 lies 3 off it, control 2 lies 4 off.
        {"controls off a horizontal chord", {0, 0, 2, 3, 8, -4, 10, 0}, 16, 4},
        {"controls on the chord", {0, 0, 3, 0, 6, 0, 9, 0}, 0, 0},
        {"end points coincide", {5, 5, 0, 100, 100, 0, 5, 5}, 0, 0},
        // Chord (0,0)-(3,4) of length 5: (4,-3) lies 5 off it.
        {"slanted chord", {0, 0, 4, -3, 3, 4, 3, 4}, 25, 5},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        float const* s = c.segment;
        EXPECT_FLOAT_EQ(zkCubicBezier::getFlatnessSq(s[0], s[1], s[2], s[3], s[4], s[5], s[6],
                                                     s[7]),
                        c.flatnessSq);
        EXPECT_FLOAT_EQ(zkCubicBezier::getFlatness(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]),
                        c.flatness);
    }
    float const twoSegments[10] = {99, 99, 0, 0, 2, 3, 8, -4, 10, 0};
    EXPECT_FLOAT_EQ(zkCubicBezier::getFlatnessSq(twoSegments, 2), 16);
    EXPECT_FLOAT_EQ(zkCubicBezier::getFlatness(twoSegments, 2), 4);
}

} // namespace
