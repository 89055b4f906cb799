/*
 * Checks a line that may carry an extra point beyond each end: its defaults, geometry, hit test,
 * drawing, copying and the ways it takes its style. The extension points are drawn but stay
 * outside the rest: clamping, bounds, translation and hits concern the main segment alone. Each
 * test gets a new line from (0, 0) to (1, 1), and several set only one end or none and rely on
 * that default. Drawing is judged by the calls that the recording device keeps.
 */
#include "zkAuxiliaryLine2D.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkFunction.h"
#include "zkLineShape_OLD.h"
#include "zkLineStyle.h"
#include "zkPaint_OLD.h"
#include "zkShadow_OLD.h"
#include "zkStroke_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bounds = std::array<float, 4>;
using Points = std::array<float, 4>; // x1, y1, x2, y2

Points pointsOf(const zkAuxiliaryLine2D& line)
{
    return {line.getX1(), line.getY1(), line.getX2(), line.getY2()};
}

// Gives left, top, right, bottom, sorted by value whichever end comes first. The line is not const
// here, unlike in pointsOf.
Bounds boundsOf(zkAuxiliaryLine2D& line)
{
    Bounds b;
    line.getBounds(b.data());
    return b;
}

class zkAuxiliaryLine2D_Test : public ::testing::Test {
protected:
    zkUserSettings mSettings;
    // Built with the address of mSettings, so it has to be declared after it.
    zkAuxiliaryLine2D mLine{&mSettings};
    zkRecordingDevice_OLD mDevice;
};

TEST_F(zkAuxiliaryLine2D_Test, NewLineIsAThinBlackDiagonal)
{
    EXPECT_EQ(pointsOf(mLine), (Points{0, 0, 1, 1}));
    EXPECT_FALSE(mLine.getHasP1Extension());
    EXPECT_FALSE(mLine.getHasP2Extension());
    ASSERT_NE(mLine.getBorderStroke(), nullptr);
    EXPECT_FLOAT_EQ(mLine.getBorderStroke()->getLineWidth(), 1);
    EXPECT_TRUE(mLine.hasBorder());
    EXPECT_EQ(boundsOf(mLine), (Bounds{0, 0, 1, 1}));
    EXPECT_EQ(mLine.getID(), zkGObject_OLD::kAuxiliaryLine2D);
}

TEST_F(zkAuxiliaryLine2D_Test, PointsAreClampedExtensionsAreNot)
{
    mLine.setP1(50000, -40000);
    float far[2] = {90000, 5};
    mLine.setP2Extension(far);
    float ext[2];
    mLine.getP2Extension(ext);
    EXPECT_EQ(mLine.getX1(), 32000);
    EXPECT_EQ(mLine.getY1(), -32000);
    EXPECT_EQ(ext[0], 90000);
    // The second end is still the default (1, 1), which supplies the left and bottom values. The
    // extension at x 90000 does not widen the box.
    EXPECT_EQ(boundsOf(mLine), (Bounds{1, -32000, 32000, 1}));
}

TEST_F(zkAuxiliaryLine2D_Test, GeometryChanges)
{
    struct Case {
        const char* name;
        Points start;
        std::function<void(zkAuxiliaryLine2D&)> change;
        Points expected;
    };
    // Worked numbers: moving the left of {6, 0, 2, 3} to 0 shifts both ends by -2, giving x 4 and
    // 0, so the ends keep their order. Flipping about (10, 10) takes each coordinate to 20 minus
    // itself, so (4, 3) becomes (16, 17). A vertical line has no width to scale and stays as it
    // is.
    Case const cases[] = {
        {"translate", {0, 0, 4, 3}, [](auto& l) { l.translate(10.0f, 0.0f); }, {10, 0, 14, 3}},
        {"translate along y", {0, 0, 4, 3}, [](auto& l) { l.translate(2.0f, false); }, {0, 2, 4, 5}},
        {"width of a vertical line stays", {5, 0, 5, 8}, [](auto& l) { l.setWidth(20); },
         {5, 0, 5, 8}},
        {"width scales about the left end", {0, 0, 4, 3}, [](auto& l) { l.setWidth(20); },
         {0, 0, 20, 3}},
        {"top moves both ends", {0, 10, 4, 30}, [](auto& l) { l.setTop(5); }, {0, 5, 4, 25}},
        {"left moves both ends", {6, 0, 2, 3}, [](auto& l) { l.setLeft(0); }, {4, 0, 0, 3}},
        {"flip exchanges x", {0, 0, 4, 3}, [](auto& l) { l.flip(1); }, {4, 0, 0, 3}},
        {"flip about a point", {0, 0, 4, 3}, [](auto& l) { l.flip(3, 10, 10); },
         {20, 20, 16, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkAuxiliaryLine2D line(&mSettings);
        line.setP1(c.start[0], c.start[1]);
        line.setP2(c.start[2], c.start[3]);
        // Has the bounds worked out before the change, so that the getTop check below catches a
        // change that leaves old bounds in use.
        line.getBounds();
        c.change(line);
        EXPECT_EQ(pointsOf(line), c.expected);
        float const top = std::min(c.expected[1], c.expected[3]);
        EXPECT_FLOAT_EQ(line.getTop(), top);
    }
}

TEST_F(zkAuxiliaryLine2D_Test, TranslateLeavesTheExtensionPoints)
{
    float const p[2] = {-5, -5};
    mLine.setP1Extension(p);
    mLine.translate(10.0f, 0.0f);
    float ext[2];
    mLine.getP1Extension(ext);
    // Only the segment moved. Whoever translates a line with extensions has to set those points
    // again if they are to follow.
    EXPECT_EQ(ext[0], -5);
    EXPECT_EQ(mLine.getX1(), 10);
}

TEST_F(zkAuxiliaryLine2D_Test, HitsOnlyTheMainSegment)
{
    mLine.setP1(0, 0);
    mLine.setP2(100, 0);
    float const p[2] = {0, 100};
    mLine.setP1Extension(p);
    EXPECT_TRUE(mLine.contains(50, 0.5f));
    // This point lies on the extension from (0, 0) to (0, 100) and still misses.
    EXPECT_FALSE(mLine.contains(0, 50));
    EXPECT_FALSE(mLine.contains(50, 5));
}

TEST_F(zkAuxiliaryLine2D_Test, PlainPassDrawsExtensionsAroundTheSegment)
{
    mLine.setP1(10, 10);
    mLine.setP2(20, 20);
    float const e1[2] = {0, 10}, e2[2] = {30, 20};
    mLine.draw(&mDevice);
    ASSERT_EQ(mDevice.names(), (std::vector<std::string>{"drawLine2D"}));

    // Drops the call recorded for the bare line, so the count of three covers the second draw
    // alone.
    mDevice.calls.clear();
    mLine.setP1Extension(e1);
    mLine.setP2Extension(e2);
    mLine.draw(&mDevice);
    ASSERT_EQ(mDevice.calls.size(), 3u);
    std::vector<Points> drawn;
    for (const auto& c : mDevice.calls) {
        drawn.push_back({c.x, c.y, c.x2, c.y2});
        // The extensions reach x 0 and x 30, yet their calls are handed the bounds of the main
        // segment.
        EXPECT_EQ(c.bounds, (Bounds{10, 10, 20, 20}));
        EXPECT_EQ(c.stroke, mLine.getBorderStroke());
    }
    // The order is first extension, segment, second extension, and each extension is drawn from
    // its end of the line outwards.
    EXPECT_EQ(drawn, (std::vector<Points>{{10, 10, 0, 10}, {10, 10, 20, 20}, {20, 20, 30, 20}}));
}

TEST_F(zkAuxiliaryLine2D_Test, ShadowPassUsesShiftedBounds)
{
    zkBasicPaint const gray(short(90), short(90), short(90));
    zkShadow_OLD const shadow(&gray, 2, 3);
    mLine.setShadow(&shadow);
    mLine.drawShadowOnly(&mDevice);
    ASSERT_EQ(mDevice.names(), (std::vector<std::string>{"drawLine2D*"}));
    // The default bounds {0, 0, 1, 1} moved by the shadow's offsets 2 and 3.
    EXPECT_EQ(mDevice.calls[0].bounds, (Bounds{2, 3, 3, 4}));
}

TEST_F(zkAuxiliaryLine2D_Test, NoBorderPaintNoSegment)
{
    // The stroke stays in place, so the missing paint alone is enough to stop the drawing.
    mLine.setBorderPaint(nullptr);
    mLine.draw(&mDevice);
    EXPECT_TRUE(mDevice.calls.empty());
}

// Without a stroke the tolerance is zero instead of a null dereference.
TEST_F(zkAuxiliaryLine2D_Test, LineWithoutStrokeHitsItsGeometricSegment)
{
    mLine.setBorderStroke(nullptr);
    mLine.setP2(10, 0);
    EXPECT_TRUE(mLine.contains(5, 0));
    // Half a unit off the line counts as a hit with the default stroke of width 1, but not without
    // a stroke.
    EXPECT_FALSE(mLine.contains(5, 0.5f));
}

TEST_F(zkAuxiliaryLine2D_Test, CopyTakesEverything)
{
    mLine.setP1(3, 4);
    float const e[2] = {7, 8};
    mLine.setP2Extension(e);
    mLine.setLineWidth(4);
    short const red[3] = {255, 0, 0};
    mLine.setColor(3, red);
    zkAuxiliaryLine2D const copy(&mLine);
    EXPECT_EQ(pointsOf(copy), pointsOf(mLine));
    EXPECT_TRUE(copy.getHasP2Extension());
    EXPECT_FLOAT_EQ(copy.getBorderStroke()->getLineWidth(), 4);
    // The copy holds a paint object of its own instead of sharing the pointer with its source.
    EXPECT_NE(copy.getBorderPaint(), mLine.getBorderPaint());
}

TEST_F(zkAuxiliaryLine2D_Test, AssignReadsStrokeColourAndShadow)
{
    zkAssign statement(&mSettings, zkFunction::kLabelStyle);
    float const stroke[1] = {3}, blue[3] = {0, 0, 255}, black[4] = {0, 0, 0, 100};
    float const offset[1] = {2};
    // The arguments are read by position, so the order of these calls matters, and addVoid fills a
    // place without giving a value.
    statement.addFloatArray(1, stroke);
    statement.addFloatArray(3, blue);
    statement.addVoid();
    statement.addFloatArray(4, black);
    statement.addFloatArray(1, offset);
    statement.addFloatArray(1, offset);
    statement.addVoid();
    mLine.assign(&statement);
    ASSERT_FALSE(mLine.isError());
    EXPECT_FLOAT_EQ(mLine.getBorderStroke()->getLineWidth(), 3);
    EXPECT_TRUE(mLine.hasShadow());
    // The statement carries no coordinates, so the default points must survive it.
    EXPECT_EQ(pointsOf(mLine), (Points{0, 0, 1, 1}));
}

TEST_F(zkAuxiliaryLine2D_Test, LineStyleGivesStrokePaintAndTension)
{
    zkLineStyle style(&mSettings);
    zkLineShape_OLD shape;
    // The factor travels from the shape through the style to the line. It is set before the style
    // gets the shape, so the test holds whether or not the style makes a copy.
    shape.setTensionFactor(1.5f);
    style.setShape(&shape);
    zkBasicStroke const stroke(3);
    zkBasicPaint const red(short(255), short(0), short(0));
    style.setStroke(&stroke);
    style.setPaint(&red);
    mLine.setLineStyle(style);
    ASSERT_NE(mLine.getBorderStroke(), nullptr);
    EXPECT_FLOAT_EQ(mLine.getBorderStroke()->getLineWidth(), 3);
    EXPECT_NE(mLine.getBorderPaint(), nullptr);
    EXPECT_FLOAT_EQ(mLine.getTensionFactor(), 1.5f);
}

} // namespace
