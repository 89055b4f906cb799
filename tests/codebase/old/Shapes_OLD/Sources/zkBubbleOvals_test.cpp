// A run of ovals draws, answers and changes as the paths of its circles would, one by one.
#include "zkBubbleOvals.h"

#include "zkShapeRunTestSupport.h"

#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkObjectSpecs.h"
#include "zkPath2D_OLD.h"
#include "zkShadow_OLD.h"
#include "zkTransform2D_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Circle {
    float x, y, r;
};

// Circles at centres and radii whose boxes do not come out whole.
const std::vector<Circle> kCircles = {
    {10.3f, 20.7f, 3.3f}, {100.1f, 5.9f, 12.25f}, {-7.5f, 44.4f, 0.01f}, {10.3f, 20.7f, 6.6f}};

class zkBubbleOvals_Test : public zkShapeRunTest {
protected:
    std::unique_ptr<zkBubbleOvals> run(const zkRunLook& look,
                                       const std::vector<Circle>& circles = kCircles)
    {
        auto ovals = std::make_unique<zkBubbleOvals>(&mSettings);
        giveLook(*ovals, look);
        for (Circle const& c : circles)
            ovals->add(c.x, c.y, c.r);
        return ovals;
    }

    // Each circle's path as a chart makes it for a bubble.
    std::vector<std::unique_ptr<zkPath2D_OLD>> paths(const zkRunLook& look,
                                                     const std::vector<Circle>& circles = kCircles)
    {
        std::vector<std::unique_ptr<zkPath2D_OLD>> result;
        for (Circle const& c : circles) {
            auto path = std::make_unique<zkPath2D_OLD>(&mSettings);
            path->addOval(c.x - c.r, c.y - c.r, 2.0f * c.r, 2.0f * c.r);
            giveLook(*path, look);
            result.push_back(std::move(path));
        }
        return result;
    }
};

TEST_F(zkBubbleOvals_Test, EveryPassHandsTheDeviceWhatTheCirclesPathsDo)
{
    for (zkRunLook const& look : kRunLooks)
        for (zkDrawingPass pass : kDrawingPasses) {
            auto ovals = run(look);
            auto expected = paths(look);
            EXPECT_EQ(zkDrawnFrom(*ovals, pass), zkDrawnFrom(expected, pass)) << look.name;
            EXPECT_FALSE(ovals->isError()) << look.name;
        }
    // The fill and border are the run's own parts, as they were each path's.
    zkRecordingDevice_OLD device;
    auto ovals = run(kRunLooks[2], {kCircles[0]});
    ovals->draw(&device);
    ASSERT_EQ(device.names(), (std::vector<std::string>{"fillPath2D", "drawPath2D"}));
    auto const* red = dynamic_cast<const zkBasicPaint*>(device.calls[0].paint);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getRed(), 255);
    EXPECT_FLOAT_EQ(device.calls[1].stroke->getLineWidth(), 2.5f);
}

TEST_F(zkBubbleOvals_Test, AnEmptyOrHiddenRunDrawsNothing)
{
    auto empty = run(kRunLooks[2], {});
    EXPECT_EQ(empty->getNumOfOvals(), 0);
    EXPECT_TRUE(zkDrawnFrom(*empty, &zkGObject_OLD::draw).empty());
    auto hidden = run(kRunLooks[2]);
    hidden->setIsVisible(false);
    EXPECT_TRUE(zkDrawnFrom(*hidden, &zkGObject_OLD::draw).empty());
}

// After a change of its geometry the run draws what its circles' paths draw after the same
// change each; circles added then are drawn as they are given.
TEST_F(zkBubbleOvals_Test, AChangeOfGeometryIsTheChangeOfEachCirclesPath)
{
    Circle const later{50.5f, 60.5f, 4.75f};
    for (zkGeometryChange const& c : zkGeometryChanges()) {
        auto ovals = run(kRunLooks[2]);
        auto expected = paths(kRunLooks[2]);
        c.change(*ovals);
        for (auto& path : expected)
            c.change(*path);
        ovals->add(later.x, later.y, later.r);
        expected.push_back(std::move(paths(kRunLooks[2], {later})[0]));
        EXPECT_EQ(ovals->getNumOfOvals(), long(expected.size())) << c.name;
        EXPECT_EQ(zkDrawnFrom(*ovals, &zkGObject_OLD::draw),
                  zkDrawnFrom(expected, &zkGObject_OLD::draw))
            << c.name;
        auto const last = ovals->makePath(ovals->getNumOfOvals() - 1);
        ASSERT_NE(last, nullptr) << c.name;
        EXPECT_EQ(last->getX(), expected.back()->getX()) << c.name;
        EXPECT_FALSE(ovals->isError()) << c.name;
    }
}

TEST_F(zkBubbleOvals_Test, BoundsHitTestAndContainmentAreThoseOfTheCircles)
{
    auto ovals = run(kRunLooks[0]);
    auto expected = paths(kRunLooks[0]);
    zkExpectBoundsOf(*ovals, expected);

    zkObjectSpecs hit(100.1f, 5.9f);
    EXPECT_TRUE(ovals->getSpecs(&hit));
    EXPECT_EQ(hit.getID(), zkGObject_OLD::kPath2D);
    EXPECT_EQ(hit.getObjectAppearance(), ovals->getAppearance());
    zkObjectSpecs between(60.0f, 60.0f);
    EXPECT_FALSE(ovals->getSpecs(&between));
    EXPECT_EQ(between.getID(), 0);

    EXPECT_TRUE(ovals->contains(10.3f, 20.7f));
    EXPECT_FALSE(ovals->contains(60.0f, 60.0f));
    float const inside[4] = {9.0f, 19.0f, 11.0f, 22.0f};
    float const across[4] = {9.0f, 19.0f, 60.0f, 22.0f};
    EXPECT_TRUE(ovals->contains(inside));
    EXPECT_FALSE(ovals->contains(across));
}

// A layer holds the run as one object, counts its circles as the shapes it draws and copies
// it with the rest.
TEST_F(zkBubbleOvals_Test, ALayerCountsDrawsAndCopiesTheRunAsItsCircles)
{
    float const clip[4] = {0, 0, 200, 200};
    zkLayer_OLD layer(zkLayer_OLD::kSeriesBubbles, 0, clip);
    layer.addShape(run(kRunLooks[2]));
    zkLine2D_OLD line(&mSettings);
    layer.addLine(line);
    EXPECT_EQ(layer.getNumOfShapes(), 2);
    EXPECT_GE(zkExpectCopyDrawsAlike(layer, long(kCircles.size()) + 1), 1 + 2 * kCircles.size());

    zkLayer_OLD empty(zkLayer_OLD::kSeriesBubbles, 0, clip);
    EXPECT_EQ(empty.getNumOfDrawnShapes(), 0);
}

} // namespace
