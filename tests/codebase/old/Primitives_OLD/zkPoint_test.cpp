#include "zkPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(zkPoint, Equality)
{
    struct Case {
        float x1, y1, x2, y2;
        bool equal;
    };
    Case const cases[] = {
        {0, 0, 0.0009f, 0, true}, {0, 0, 0.001f, 0, false}, {0, 0, 0, -0.0009f, true},
        {5, 5, 5, 5.002f, false},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(zkPoint::isEqual(c.x1, c.y1, c.x2, c.y2), c.equal) << c.x2 << "," << c.y2;
        EXPECT_EQ(zkPoint(c.x1, c.y1).isEqual(c.x2, c.y2), c.equal);
    }
    float const p[] = {0, 0};
    float const q[] = {0.005f, 0};
    float const r[] = {0.011f, 0};
    EXPECT_TRUE(zkPoint::isEqual(p, q));
    EXPECT_FALSE(zkPoint::isEqual(p, r));
    EXPECT_FALSE(zkPoint::isEqual(short(3), short(4), short(3), short(5)));
    short const s[] = {3, 4};
    EXPECT_TRUE(zkPoint::isEqual(s, s));
    EXPECT_FALSE(zkPoint(1, 1).isEqual(static_cast<zkPoint const*>(nullptr)));
}

TEST(zkPoint, Distances)
{
    EXPECT_DOUBLE_EQ(zkPoint::distance(0.0f, 0.0f, 3.0f, 4.0f), 5.0);
    EXPECT_DOUBLE_EQ(zkPoint::distanceSq(1.0f, 1.0f, 4.0f, 5.0f), 25.0);
    zkPoint a(0, 0);
    zkPoint b(3, 4);
    EXPECT_DOUBLE_EQ(a.distance(&b), 5.0);
    EXPECT_DOUBLE_EQ(zkPoint::distance(&a, &b), 5.0);

    struct Case {
        float px, py, x1, y1, x2, y2;
        double dist;
    };
    Case const cases[] = {
        {5, 3, 0, 0, 10, 0, 3.0},     // above a horizontal line
        {20, -2, 0, 0, 10, 0, 2.0},   // beside the extension
        {1, 1, 0, 0, 2, 2, 0.0},      // on a diagonal
        {0, 1, 0, 0, 1, 1, std::sqrt(0.5)},
        {7, 9, 2, 2, 2, 2, 0.0},      // a line of no length is at distance 0
    };
    for (Case const& c : cases) {
        EXPECT_NEAR(zkPoint::pointLineDist(c.px, c.py, c.x1, c.y1, c.x2, c.y2), c.dist, 1e-9);
        EXPECT_NEAR(zkPoint::pointLineDistSq(c.px, c.py, c.x1, c.y1, c.x2, c.y2),
                    c.dist * c.dist, 1e-9);
    }
}

TEST(zkPoint, FootOfPerpendicular)
{
    float foot[2] = {-1, -1};
    EXPECT_TRUE(zkPoint::pointLineIntersection(5, 1, 0, 0, 1, 0, foot));
    EXPECT_FLOAT_EQ(foot[0], 5.0f);
    EXPECT_FLOAT_EQ(foot[1], 0.0f);
    EXPECT_FALSE(zkPoint::pointLineIntersection(5, 1, 2, 3, 2, 3, foot));
    EXPECT_FLOAT_EQ(foot[0], 2.0f);
    EXPECT_FLOAT_EQ(foot[1], 3.0f);
}

TEST(zkPoint, HitTestOfSegment)
{
    struct Case {
        float px, py, x1, y1, x2, y2, tolerance;
        bool hit;
    };
    Case const cases[] = {
        {2, 0.5f, 0, 0, 4, 0, 1, true},
        {2, 1.5f, 0, 0, 4, 0, 1, false},
        {5, 0, 0, 0, 4, 0, 1, true},       // within reach of the second end
        {5.5f, 0, 0, 0, 4, 0, 1, false},
        {-0.6f, 0.6f, 0, 0, 4, 0, 1, true},  // near the first end
        {-1, 1, 0, 0, 4, 0, 1, false},
        {1, 1, 0, 0, 0, 4, 0.5f, false},   // vertical segment
        {0.4f, 2, 0, 0, 0, 4, 0.5f, true},
        // A segment of no length is hit only near its point.
        {2.5f, 0, 2, 0, 2, 0, 1, true},
        {9, 9, 2, 0, 2, 0, 1, false},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(zkPoint::isPointOnLineSegment(c.px, c.py, c.x1, c.y1, c.x2, c.y2, c.tolerance),
                  c.hit)
            << c.px << "," << c.py << " on " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    }
}

TEST(zkPoint, ArcPoints)
{
    float const rect[] = {0, 0, 100, 100};
    float const pi = float(M_PI);
    struct Case {
        short flag;
        long numOfPoints;
        float sweep;
        long count;
        float firstX, firstY;
    };
    Case const cases[] = {
        {zkPoint::kAddStartAndEndPoint, 5, pi, 5, 50, 0},
        {zkPoint::kAddNoStartAndEndPoint, 5, pi, 3, 85.3553f, 14.6447f},
        {zkPoint::kAddStartPoint, 5, pi, 4, 50, 0},
        {zkPoint::kAddEndPoint, 5, pi, 4, 85.3553f, 14.6447f},
        {zkPoint::kAddNoStartAndEndPoint, 1, pi, 0, 0, 0},  // no points, never a negative count
        {zkPoint::kAddStartAndEndPoint, 9, 0.0005f, 1, 50, 0},
        {zkPoint::kAddStartAndEndPoint, 0, pi, 0, 0, 0},
    };
    for (Case const& c : cases) {
        std::vector<float> x;
        std::vector<float> y;
        long const n = zkPoint::arcToPoints(rect, 0, c.sweep, c.numOfPoints, c.flag, x, y);
        EXPECT_EQ(n, c.count) << "flag " << c.flag << " n " << c.numOfPoints;
        ASSERT_EQ(x.size(), std::size_t(c.count));
        ASSERT_EQ(y.size(), std::size_t(c.count));
        if (c.count > 0) {
            EXPECT_NEAR(x[0], c.firstX, 1e-3);
            EXPECT_NEAR(y[0], c.firstY, 1e-3);
        }
    }
    std::vector<float> x;
    std::vector<float> y;
    zkPoint::arcToPoints(rect, 0, pi, 5, zkPoint::kAddStartAndEndPoint, x, y);
    float const ex[] = {50, 85.36f, 100, 85.36f, 50};
    float const ey[] = {0, 14.64f, 50, 85.36f, 100};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(x[i], ex[i], 0.01) << i;
        EXPECT_NEAR(y[i], ey[i], 0.01) << i;
    }
    float point[2];
    zkPoint::arcToPoint(rect, pi / 2, point);
    EXPECT_NEAR(point[0], 100, 1e-4);
    EXPECT_NEAR(point[1], 50, 1e-4);
}

TEST(zkPoint, DeviceRange)
{
    struct Case {
        float x, y;
        bool out;
    };
    Case const cases[] = {
        {32000, -32000, false}, {32000.5f, 0, true}, {0, -32001, true}, {0, 0, false}};
    for (Case const& c : cases) {
        EXPECT_EQ(zkPoint::isOutOfRange(c.x, c.y), c.out) << c.x << "," << c.y;
    }
    EXPECT_TRUE(zkPoint::isOutOfRange(short(-32001), short(0)));
    EXPECT_FALSE(zkPoint::isOutOfRange(short(32000), short(-32000)));

    std::vector<float> xs = {0, 40000, 0};
    std::vector<float> ys = {0, 0};
    EXPECT_TRUE(zkPoint::isOutOfRange(xs, ys));
    EXPECT_FALSE(zkPoint::isOutOfRange(xs, ys, 1, 1));
    EXPECT_FALSE(zkPoint::isOutOfRange(xs, ys, 0, 1));
    EXPECT_TRUE(zkPoint::isOutOfRange(xs, ys, 1, 2));
    // The third x has no y: it is never read, even with a last index past the end.
    EXPECT_FALSE(zkPoint::isOutOfRange(xs, ys, 2, 3));
    float ax[] = {1, 2, 40000};
    float ay[] = {1, 2, 3};
    EXPECT_FALSE(zkPoint::isOutOfRange(2L, ax, ay));
    EXPECT_TRUE(zkPoint::isOutOfRange(3L, ax, ay));
    EXPECT_FALSE(zkPoint::isOutOfRange(0L, ax, ay));
}

TEST(zkPoint, InstanceSetters)
{
    zkPoint p(1, 2);
    p.offset(1, 1);
    p.offsetX(0.5f);
    EXPECT_FLOAT_EQ(p.getX(), 2.5f);
    EXPECT_FLOAT_EQ(p.getY(), 3.0f);
    p.set(static_cast<zkPoint const*>(nullptr));
    EXPECT_FLOAT_EQ(p.getX(), zkPoint::kDefaultX);
    zkPoint copy(&p);
    EXPECT_TRUE(copy.isEqual(&p));
}
