/*
 * Checks the rectangle arithmetic in its two layouts: arrays hold left, top, right and bottom,
 * while a zkRect made from four numbers takes left, top, width and height. Most tests run tables
 * of cases through the static functions or the methods. Borders belong to the rectangle
 * throughout, so touching rectangles overlap and points on an edge lie inside. Several checks pass
 * an input as the output too, which requires the inputs to be read before they are overwritten.
 */
#include "zkRect.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using Rect = std::array<float, 4>;

TEST(zkRect, IntersectAndUnion)
{
    struct Case {
        Rect a, b;
        bool overlaps;
        Rect intersection, unionRect;
    };
    // In the first row the larger left and the smaller right are both 10, which is an overlap of
    // zero width. In the second, 11 lies beyond 10, so the result is false and all zeros. The last
    // row shows that a union does not ignore a rectangle of zeros: it still pulls the left top
    // corner to 0, 0.
    Case const cases[] = {
        {{0, 0, 10, 10}, {10, 0, 20, 10}, true, {10, 0, 10, 10}, {0, 0, 20, 10}},
        {{0, 0, 10, 10}, {11, 0, 20, 10}, false, {0, 0, 0, 0}, {0, 0, 20, 10}},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, true, {2, 3, 4, 5}, {0, 0, 10, 10}},
        {{5, 5, 15, 15}, {0, 0, 10, 10}, true, {5, 5, 10, 10}, {0, 0, 15, 15}},
        {{0, 0, 0, 0}, {5, 5, 15, 15}, false, {0, 0, 0, 0}, {0, 0, 15, 15}},
    };
    for (Case const& c : cases) {
        Rect out{};
        EXPECT_EQ(zkRect::intersectRect(c.a.data(), c.b.data(), out.data()), c.overlaps);
        EXPECT_EQ(out, c.intersection);
        zkRect::unionRect(c.a.data(), c.b.data(), out.data());
        EXPECT_EQ(out, c.unionRect);

        // The output may be either input.
        Rect a = c.a;
        Rect b = c.b;
        // The output now starts with the numbers of an input, so the zeros expected without an
        // overlap must really be written; in out they stood from the start.
        EXPECT_EQ(zkRect::intersectRect(a.data(), b.data(), a.data()), c.overlaps);
        EXPECT_EQ(a, c.intersection);
        zkRect::intersectRect(c.a.data(), b.data(), b.data());
        EXPECT_EQ(b, c.intersection);
        // Both copies were overwritten by the intersections and are loaded again.
        a = c.a;
        b = c.b;
        zkRect::unionRect(a.data(), b.data(), b.data());
        EXPECT_EQ(b, c.unionRect);
        // The call before has replaced b by the union, so the second input comes from the case
        // itself.
        zkRect::unionRect(a.data(), c.b.data(), a.data());
        EXPECT_EQ(a, c.unionRect);
    }
    Rect self = {1, 2, 3, 4};
    EXPECT_TRUE(zkRect::intersectRect(self.data(), self.data(), self.data()));
    EXPECT_EQ(self, (Rect{1, 2, 3, 4}));
}

TEST(zkRect, ShiftAndIndent)
{
    Rect r = {0, 0, 10, 10};
    zkRect::indentRect(r.data(), 2, 3);
    // Each side moves inwards: 0 + 2 and 10 - 2 across, 0 + 3 and 10 - 3 down. A negative indent
    // widens instead.
    EXPECT_EQ(r, (Rect{2, 3, 8, 7}));
    r = {0, 0, 10, 10};
    zkRect::indentRect(r.data(), -2, 0);
    EXPECT_EQ(r, (Rect{-2, 0, 12, 10}));
    // Starts from the widened rectangle -2, 0, 12, 10 and adds 1 to both x and -1 to both y
    // values.
    zkRect::shiftRect(r.data(), 1, -1);
    EXPECT_EQ(r, (Rect{-1, -1, 13, 9}));
}

TEST(zkRect, DeviceRange)
{
    struct Case {
        float x, y, w, h;
        bool out;
    };
    // The limits themselves are allowed: positions from -32000 to 32000, sizes from 0 to 32000.
    Case const cases[] = {
        {-32000, 32000, 0, 32000, false}, {0, 0, -1, 5, true},     {0, 0, 5, 32001, true},
        {-32001, 0, 5, 5, true},          {0, 32000.5f, 5, 5, true},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(zkRect::isOutOfRange(c.x, c.y, c.w, c.h), c.out) << c.x << " " << c.w;
    }
    EXPECT_TRUE(zkRect::isOutOfRange(short(0), short(0), short(-1), short(0)));
    // The array form gets corners, so -32000 is valid in each of the first two places, and the
    // distance of 64000 between the sides does not matter.
    Rect inside = {-32000, -32000, 32000, 32000};
    Rect outside = {0, 0, 32001, 0};
    EXPECT_FALSE(zkRect::isOutOfRange(inside.data()));
    EXPECT_TRUE(zkRect::isOutOfRange(outside.data()));
}

TEST(zkRect, Emptiness)
{
    // One side near zero is not enough; both must be. The float forms allow a small tolerance
    // regardless of sign, so 0.0009 still counts as zero, while the short form is exact.
    EXPECT_FALSE(zkRect::isEmpty(0.0f, 5.0f));
    EXPECT_TRUE(zkRect::isEmpty(0.0005f, -0.0005f));
    Rect flat = {3, 3, 3, 3.0009f};
    EXPECT_TRUE(zkRect::isEmpty(flat.data()));
    EXPECT_TRUE(zkRect::isEmpty(short(0), short(0)));
    EXPECT_FALSE(zkRect::isEmpty(short(0), short(1)));
    EXPECT_FALSE(zkRect(0, 0, 0, 5).isEmpty());
}

TEST(zkRect, GrowAndClip)
{
    zkRect grown;
    grown.add(5, -3);
    // The new rectangle starts as the point 0, 0. Adding 5, -3 moves the top to -3 and makes the
    // width 5 and the height 3.
    EXPECT_EQ(grown, zkRect(0, -3, 5, 3));

    struct Case {
        Rect clipTo;
        bool result;
        zkRect expected;
    };
    // The clip area is given as corners, the expected result with width and height: clipping 0 to
    // 10 by 5 to 20 leaves 5 to 10, a width of 5. Without an overlap the rectangle stays as it
    // was, unlike intersectRect, which writes zeros.
    Case const cases[] = {
        {{5, 5, 20, 20}, true, zkRect(5, 5, 5, 5)},
        {{10, 10, 20, 20}, true, zkRect(10, 10, 0, 0)},
        {{11, 0, 20, 20}, false, zkRect(0, 0, 10, 10)},
        {{-5, -5, 3, 4}, true, zkRect(0, 0, 3, 4)},
    };
    for (Case const& c : cases) {
        zkRect r(0, 0, 10, 10);
        EXPECT_EQ(r.clip(c.clipTo.data()), c.result);
        EXPECT_EQ(r, c.expected) << r.getLeft() << " " << r.getTop() << " " << r.getWidth();
    }
    zkRect r(0, 0, 10, 10);
    // The argument changes along with the object here.
    r.add(&r);  // adding itself changes nothing
    EXPECT_EQ(r, zkRect(0, 0, 10, 10));
    EXPECT_TRUE(r.clip(&r));
    EXPECT_EQ(r, zkRect(0, 0, 10, 10));
}

TEST(zkRect, Outcode)
{
    zkRect r(0, 0, 10, 10);
    struct Case {
        float x, y;
        short code;
    };
    // The code is a sum of bits: 1 left, 2 above, 4 right, 8 below. The point -1, -1 gives 1 + 2 =
    // 3, and 11, 11 gives 4 + 8 = 12; a point on the border gives 0.
    Case const cases[] = {{-1, -1, 3}, {11, 11, 12}, {10, 10, 0}, {5, -1, 2},
                          {5, 11, 8},  {-1, 5, 1},   {11, 5, 4},  {0, 0, 0}};
    for (Case const& c : cases) {
        EXPECT_EQ(r.outcode(c.x, c.y), c.code) << c.x << "," << c.y;
    }
}

TEST(zkRect, RectangleShape)
{
    // The first two point lists go round the same rectangle in opposite directions. The third
    // moves one corner from 4 to 5, so its right side slants.
    float const x1[] = {0, 0, 4, 4};
    float const y1[] = {0, 5, 5, 0};
    float const x2[] = {0, 4, 4, 0};
    float const y2[] = {0, 0, 5, 5};
    float const x3[] = {0, 4, 5, 0};
    EXPECT_TRUE(zkRect::isRect(x1, y1));
    EXPECT_TRUE(zkRect::isRect(x2, y2));
    EXPECT_FALSE(zkRect::isRect(x3, y2));

    std::vector<float> vx = {0, 4, 4, 0, 0};
    std::vector<float> vy = {0, 0, 5, 5, 0};
    EXPECT_TRUE(zkRect::isRect(vx, vy));
    vy[4] = 0.01f;  // the fifth point must close the polygon
    EXPECT_FALSE(zkRect::isRect(vx, vy));
    // An extra point stands before the closed polygon. Exactly five points must remain from the
    // start index: index 3 leaves three, and 9 and -1 lie outside the list and give false.
    std::vector<float> sx = {9, 0, 4, 4, 0, 0};
    std::vector<float> sy = {9, 0, 0, 5, 5, 0};
    EXPECT_FALSE(zkRect::isRect(sx, sy));    // six points
    EXPECT_TRUE(zkRect::isRect(sx, sy, 1));  // five from index 1
    EXPECT_FALSE(zkRect::isRect(sx, sy, 3));
    EXPECT_FALSE(zkRect::isRect(sx, sy, 9));
    EXPECT_FALSE(zkRect::isRect(sx, sy, -1));
}

TEST(zkRect, PointInRect)
{
    Rect r = {0, 0, 10, 10};
    float const points[][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 0}, {0, 5}, {5, 5}};
    for (auto const& p : points) {
        EXPECT_TRUE(zkRect::isPointInRect(p[0], p[1], r.data()));
        EXPECT_TRUE(zkRect::isPointInRect(p[0], p[1], 0, 0, 10, 10));
    }
    // There is no tolerance of a hundredth here, so 10.01 is already outside.
    EXPECT_FALSE(zkRect::isPointInRect(10.01f, 5.0f, r.data()));
    double const dp[] = {5, 10.5};
    double const dr[] = {0, 0, 10, 10};
    EXPECT_FALSE(zkRect::isPointInRect(dp, dr));
    EXPECT_TRUE(zkRect(0, 0, 10, 10).isPointInRect(10, 0));
}

TEST(zkRect, LayoutsAndCopies)
{
    Rect corners = {1, 2, 4, 8};
    zkRect r(corners.data());
    // From the corners 1, 2, 4, 8 follow the width 4 - 1 = 3 and the center (1 + 4) / 2 = 2.5 and
    // (2 + 8) / 2 = 5.
    EXPECT_FLOAT_EQ(r.getWidth(), 3);
    EXPECT_FLOAT_EQ(r.getBottom(), 8);
    Rect back{};
    r.getRect(back.data());
    EXPECT_EQ(back, corners);
    float center[2];
    r.getCenter(center);
    EXPECT_FLOAT_EQ(center[0], 2.5f);
    EXPECT_FLOAT_EQ(center[1], 5.0f);
    zkRect copy = r;
    EXPECT_TRUE(copy == r);
    // Only the height differs, 6.5 instead of 6, so the comparison has to include it.
    copy.set(1, 2, 3, 6.5f);
    EXPECT_TRUE(copy != r);
    // The cast chooses the constructor from another zkRect, as the class can also be made from a
    // pointer to floats.
    zkRect fromNull(static_cast<zkRect const*>(nullptr));
    EXPECT_EQ(fromNull, zkRect());
}
