/*
 * Draws arrow heads into a recording device and compares the recorded polygon or line with points
 * worked out by hand, then checks the values a head keeps after setters, a statement or a clone.
 * The fixture's factory gives a head its stroke and both paints before its geometry, so the
 * drawing tests depend on shape alone. Recorded calls pile up in the fixture's device, so a test
 * that draws more than once empties the list in between.
 */
#include "zkArrowSymbol.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "zkAssign.h"
#include "zkFunction.h"
#include "zkGObject2D.h"
#include "zkSymbolTestSupport.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using symboltest::Bounds;
using symboltest::boundsOf;

class zkArrowSymbol_Test : public ::testing::Test {
protected:
    zkArrowSymbol makeHead(float length, float width, float inset, bool hollow)
    {
        zkArrowSymbol head(&mSettings);
        head.setBorderStroke();
        head.setBorderPaint();
        head.setFillPaint();
        head.setHeadLength(length);
        head.setHeadWidth(width);
        head.setHeadInset(inset);
        head.setHeadIsHollow(hollow);
        return head;
    }

    zkUserSettings mSettings;
    zkRecordingDevice_OLD mDevice;
};

// The loop runs over the expected x values, so ys must hold as many entries as xs. A wrong point
// count ends only this helper, and the calling test carries on with its next check.
void expectPoints(const zkRecordingDevice_OLD::Call& call, const std::vector<float>& xs,
                  const std::vector<float>& ys, const char* name)
{
    ASSERT_EQ(call.xs.size(), xs.size()) << name;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(call.xs[i], xs[i], 1e-4) << name << " x" << i;
        EXPECT_NEAR(call.ys[i], ys[i], 1e-4) << name << " y" << i;
    }
}

TEST_F(zkArrowSymbol_Test, HeadShapesPointingUp)
{
    // Tip at the origin, orientation 0: the head points towards negative y.
    struct Case {
        const char* name;
        float length, width, inset;
        bool hollow;
        const char* call;
        std::vector<float> xs, ys;
        bool closed;
    };
    // Width 8 puts the base corners at x = -4 and 4, and the middle of the base lies at length
    // minus inset: 16 + 4 = 20 for the kite and 16 - 4 = 12 for the hollow head. With the inset
    // equal to the length that middle falls back on the tip, 16 - 16 = 0, which leaves an open
    // line of three points.
    Case const cases[] = {
        {"triangle", 16, 8, 0, false, "fillPolygon2D", {0, -4, 0, 4}, {0, 16, 16, 16}, false},
        {"kite", 16, 8, -4, false, "fillPolygon2D", {0, -4, 0, 4}, {0, 16, 20, 16}, false},
        {"open V", 16, 8, 16, false, "drawPolygon2D", {-4, 0, 4}, {16, 0, 16}, false},
        {"hollow outline", 16, 8, 4, true, "drawPolygon2D", {0, -4, 0, 4}, {0, 16, 12, 16}, true},
    };
    for (Case const& c : cases) {
        zkArrowSymbol head = makeHead(c.length, c.width, c.inset, c.hollow);
        // The device is shared by the cases, so without this the count of one call would fail from
        // the second case on.
        mDevice.calls.clear();
        head.draw(&mDevice);
        ASSERT_EQ(mDevice.calls.size(), 1u) << c.name;
        auto const& call = mDevice.calls[0];
        EXPECT_EQ(call.name, c.call) << c.name;
        EXPECT_FALSE(call.hasBounds) << c.name;
        expectPoints(call, c.xs, c.ys, c.name);
        // Outlines take the border paint and filled heads the fill paint. The closed flag is
        // compared for outlines only, so its value in the two filled rows has no effect.
        if (call.name == "drawPolygon2D") {
            EXPECT_EQ(call.closed, c.closed) << c.name;
            EXPECT_EQ(call.paint, head.getBorderPaint()) << c.name;
        } else {
            EXPECT_EQ(call.paint, head.getFillPaint()) << c.name;
            EXPECT_EQ(call.winding, zkGObject2D::kWindingEvenOdd) << c.name;
        }
    }
}

TEST_F(zkArrowSymbol_Test, ZeroLengthIsALineAcrossTheTipAndZeroWidthNothing)
{
    zkArrowSymbol flat = makeHead(0, 8, 0, false);
    flat.setCenter(10, 10);
    symboltest::giveShadow(flat);
    flat.draw(&mDevice);
    // The starred name is the shadow's call, which comes first, so the line itself is the second
    // entry.
    ASSERT_EQ(mDevice.names(), (std::vector<std::string>{"drawLine2D*", "drawLine2D"}));
    auto const& line = mDevice.calls[1];
    // The line is centred on the tip: 10 - 8 / 2 = 6 to 10 + 8 / 2 = 14.
    EXPECT_NEAR(line.x, 6, 1e-4);
    EXPECT_NEAR(line.x2, 14, 1e-4);
    EXPECT_NEAR(line.y, 10, 1e-4);
    EXPECT_FALSE(line.hasBounds);
    mDevice.calls.clear();
    zkArrowSymbol thin = makeHead(16, 0, 0, false);
    symboltest::giveShadow(thin);
    thin.draw(&mDevice);
    EXPECT_TRUE(mDevice.calls.empty());
}

TEST_F(zkArrowSymbol_Test, OrientationTurnsTheHead)
{
    zkArrowSymbol head = makeHead(10, 4, 0, false);
    // A quarter turn maps a point (x, y) of the upright head to (-y, x), so the base corner (-2,
    // 10) ends at (-10, -2).
    head.setOrientation(float(std::numbers::pi / 2));
    head.draw(&mDevice);
    ASSERT_EQ(mDevice.calls.size(), 1u);
    // Pointing towards positive x: the base lies behind the tip at x = -10.
    expectPoints(mDevice.calls[0], {0, -10, -10, -10}, {0, -2, 0, 2}, "right");
}

TEST_F(zkArrowSymbol_Test, SettersClampAndSetTheDimension)
{
    zkArrowSymbol head(&mSettings);
    // The setters hold lengths and widths between 0 and 10000 instead of reporting an error.
    head.setHeadLength(-1);
    EXPECT_FLOAT_EQ(head.getHeadLength(), 0.0f);
    head.setHeadWidth(20000);
    EXPECT_FLOAT_EQ(head.getHeadWidth(), 10000.0f);
    head.setHeadLength(16);
    head.setHeadInset(-4);
    float d[2];
    head.getDimension(d);
    // A negative inset sticks out behind the base and adds to the height: 16 + 4 = 20. The maximum
    // size below is the clamped width, the larger of the two extents.
    EXPECT_FLOAT_EQ(d[1], 20.0f);
    EXPECT_FLOAT_EQ(head.getMaxSize(), 10000.0f);
    EXPECT_TRUE(head.hasSymbol());
}

TEST_F(zkArrowSymbol_Test, StatementKeepsValuesUnclampedAndTheDimensionZero)
{
    zkAssign statement(&mSettings, zkFunction::kAddArrow);
    for (float v : {0.0f, 0.0f, 10.0f, 10.0f})
        statement.addFloat(v);
    statement.addVoid();  // stroke
    statement.addVoid();  // colour
    statement.addVoid();  // pattern
    statement.addShort(2); // head at the end
    statement.addFloat(900);
    statement.addFloat(6);
    statement.addVoid();
    statement.addShort(1);
    // Seven arguments precede the head's own: four coordinates and three empty ones. The next is
    // the placement, and length, width, inset and hollow flag follow it.
    statement.setArgumentOffset(7);
    zkArrowSymbol head(&statement);
    EXPECT_FALSE(head.isError());
    EXPECT_FLOAT_EQ(head.getHeadLength(), 900.0f);
    EXPECT_FLOAT_EQ(head.getHeadWidth(), 6.0f);
    EXPECT_FLOAT_EQ(head.getHeadInset(), 0.0f);
    EXPECT_TRUE(head.getHeadIsHollow());
    EXPECT_EQ(head.getFillPaint(), nullptr);
    // Reading the head does not move the offset, so a caller has to step past these arguments
    // itself.
    EXPECT_EQ(statement.getArgumentOffset(), 7);
    // Unlike the setters, the statement constructor leaves the dimension at zero, so the bounds
    // collapse to a point although the head has a length of 900.
    EXPECT_EQ(boundsOf(head), (Bounds{0, 0, 0, 0}));
}

TEST_F(zkArrowSymbol_Test, CopyKeepsTheHead)
{
    zkArrowSymbol head = makeHead(12, 6, 3, true);
    head.setCenter(1, 2);
    head.setOrientation(0.5f);
    auto const copy = head.clone();
    // The clone arrives as a base class pointer, so the cast also proves that the copy is still an
    // arrow.
    auto const* arrow = dynamic_cast<const zkArrowSymbol*>(copy.get());
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->getHeadInset(), 3.0f);
    EXPECT_TRUE(arrow->getHeadIsHollow());
    EXPECT_FLOAT_EQ(arrow->getOrientation(), 0.5f);
    EXPECT_FLOAT_EQ(arrow->getYCenter(), 2.0f);
}

} // namespace
