/*
 * Builds polygons and polylines from statements or through setters, then checks their vertices,
 * flags and device calls. The fixture turns lists of numbers into a statement and hands back the
 * shape made from it, and its vertices are copied into two plain lists for one comparison. Drawing
 * goes to a recording device that keeps its calls in order, so a test can tell both what was drawn
 * and what came first.
 */
#include "zkPolygon2D.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "zkAssign.h"
#include "zkFunction.h"
#include "zkSelectionKnobs.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Vertices {
    std::vector<float> x, y;
    // Equality is exact on the floats, which suits coordinates that are only copied, not computed.
    bool operator==(const Vertices&) const = default;
};

Vertices verticesOf(const zkPolygon2D& p)
{
    Vertices v;
    for (long i = 0; i < p.getNumOfPoints(); ++i) {
        v.x.push_back(p.getNthX(i));
        v.y.push_back(p.getNthY(i));
    }
    return v;
}

class zkPolygon2D_Test : public ::testing::Test {
protected:
    // scan direction, coordinates, then further arguments as number lists
    zkPolygon2D fromStatement(long fn, short scan, std::vector<float> coords,
                              std::vector<std::vector<float>> rest = {})
    {
        // The statement ends with this call, so the returned polygon is used after its source is
        // gone.
        zkAssign statement(&mSettings, fn);
        statement.addShort(scan);
        statement.addFloatArray(long(coords.size()), coords.data());
        for (const auto& a : rest) {
            // An empty list becomes a skipped argument instead of being left out, so the arguments
            // after it keep their positions.
            if (a.empty())
                statement.addVoid();
            else
                statement.addFloatArray(long(a.size()), a.data());
        }
        return zkPolygon2D(&statement);
    }

    zkUserSettings mSettings;
    zkRecordingDevice_OLD mDevice;
};

TEST_F(zkPolygon2D_Test, StatementsReadVerticesInBothScanOrders)
{
    struct Case {
        const char* name;
        long fn;
        short scan;
        std::vector<float> coords;
        Vertices expected;
        bool closed;
    };
    // Scan order 1 takes all x before all y, order 2 takes pairs: the same eight numbers give the
    // points (50,150), (50,100), (150,50), (150,250) or (50,50), (150,150), (150,100), (50,250). A
    // last vertex equal to the first is dropped and sets the closed flag instead.
    Case const cases[] = {
        {"polyline xxyy", zkFunction::kAddPolyline, 1, {50, 50, 150, 150, 150, 100, 50, 250},
         {{50, 50, 150, 150}, {150, 100, 50, 250}}, false},
        {"polyline xyxy", zkFunction::kAddPolyline, 2, {50, 50, 150, 150, 150, 100, 50, 250},
         {{50, 150, 150, 50}, {50, 150, 100, 250}}, false},
        {"repeated first vertex closes", zkFunction::kAddPolygon, 2, {0, 0, 100, 0, 100, 100, 0, 0},
         {{0, 100, 100}, {0, 0, 100}}, true},
        {"open polygon", zkFunction::kAddPolygon, 2, {0, 0, 100, 0, 100, 100},
         {{0, 100, 100}, {0, 0, 100}}, false},
        {"two vertices are too few for an area", zkFunction::kAddPolygon, 2, {0, 0, 100, 0}, {}, false},
        {"odd item is ignored", zkFunction::kAddPolygon, 2, {0, 0, 10, 0, 10, 10, 7},
         {{0, 10, 10}, {0, 0, 10}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkPolygon2D const p = fromStatement(c.fn, c.scan, c.coords);
        // This holds for the two-vertex polygon too: it ends up empty, but not in error.
        EXPECT_FALSE(p.isError());
        EXPECT_EQ(verticesOf(p), c.expected);
        EXPECT_EQ(p.getDoClose(), c.closed);
        EXPECT_EQ(p.getWindingRule(), zkGObject2D::kWindingEvenOdd);
    }
}

TEST_F(zkPolygon2D_Test, PolylineHasDefaultOutlinePolygonOnlyAFill)
{
    zkPolygon2D const line = fromStatement(zkFunction::kAddPolyline, 1, {0, 10, 0, 10});
    EXPECT_TRUE(line.hasBorder());
    zkPolygon2D const area = fromStatement(zkFunction::kAddPolygon, 2, {0, 0, 10, 0, 10, 10});
    EXPECT_TRUE(area.hasFill());
    EXPECT_FALSE(area.hasBorder());
}

TEST_F(zkPolygon2D_Test, OutlineClosesOnlyWhenClosed)
{
    zkPolygon2D p = fromStatement(zkFunction::kAddPolygon, 2, {0, 0, 10, 0, 10, 10, 0, 0},
                                  {{255, 0, 0}, {}, {2}, {0, 0, 255}, {}});
    p.draw(&mDevice);
    // Stops the test unless there are exactly two calls, since both are read by index below. The
    // fill comes first, so the outline lies on top of it.
    ASSERT_EQ(mDevice.names(), (std::vector<std::string>{"fillPolygon2D", "drawPolygon2D"}));
    EXPECT_TRUE(mDevice.calls[1].closed);
    EXPECT_EQ(mDevice.calls[0].winding, zkGObject2D::kWindingEvenOdd);
}

// A default polygon is filled but has no vertices: nothing may reach the device.
TEST_F(zkPolygon2D_Test, TooFewVerticesReachNoDevice)
{
    zkPolygon2D p(&mSettings);
    p.setFillPaint();
    p.setBorderStroke();
    p.setBorderPaint();
    p.draw(&mDevice);
    EXPECT_TRUE(mDevice.calls.empty());
    // Two points are enough for an outline but not for an area, so only the border call is
    // expected although a fill paint is set.
    p.addPoint(0, 0);
    p.addPoint(5, 5);
    p.draw(&mDevice);
    EXPECT_EQ(mDevice.names(), (std::vector<std::string>{"drawPolygon2D"}));
}

TEST_F(zkPolygon2D_Test, SettersAndFlags)
{
    zkPolygon2D p(&mSettings);
    // An unknown rule such as 7 leaves even-odd in force.
    p.setWindingRule(7);
    EXPECT_EQ(p.getWindingRule(), zkGObject2D::kWindingEvenOdd);
    p.setWindingRule(2);
    EXPECT_EQ(p.getWindingRule(), zkGObject2D::kWindingNonZero);
    float const xs[3] = {0, 10, 5}, ys[3] = {0, 0, 8};
    p.set(3, xs, ys, true);
    EXPECT_TRUE(p.getDoClose());
    EXPECT_FALSE(p.isConvex());
    // There are three vertices, so index 10 is out of range and the call changes nothing.
    p.setNthX(10, 5);
    EXPECT_EQ(verticesOf(p).x, (std::vector<float>{0, 10, 5}));
    p.setNthX(1, -5);
    EXPECT_EQ(p.getLeft(), -5);
    p.addPoint(20, 0);
    // At x 19 the edge from (5,8) to (20,0) is at y 0.53, so (19,1) is beyond it but within the
    // vertices' box of -5 to 20 by 0 to 8. A hit therefore does not prove that a point is inside
    // the outline. Before the new vertex the box ended at x 5.
    EXPECT_TRUE(p.contains(19, 1));
    EXPECT_TRUE(p.getSelectionKnobs()->getDoShowMidKnobs());
    // Leaving out the last argument clears the closed flag set earlier; it is not kept.
    p.set(3, xs, ys);
    EXPECT_FALSE(p.getDoClose());
}

} // namespace
