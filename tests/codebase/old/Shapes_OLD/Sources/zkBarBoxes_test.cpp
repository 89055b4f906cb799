// A run of boxes draws, answers and changes as the paths of its boxes would, one by one.
#include "zkBarBoxes.h"

#include "zkShapeRunTestSupport.h"

#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkObjectSpecs.h"
#include "zkPath2D_OLD.h"
#include "zkShadow_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Boxes outlined along x first and along y first, from every corner, with corners that do not
// come out whole, one of no width and one overlapping another.
const std::vector<zkBarBox> kBoxes = {{10.3f, 120.7f, 30.9f, 40.1f, true},
                                      {60.0f, 20.5f, 42.25f, 90.0f, true},
                                      {-7.5f, 44.4f, 80.0f, 52.6f, false},
                                      {150.0f, 70.0f, 95.5f, 60.0f, false},
                                      {5.0f, 5.0f, 5.0f, 30.0f, true},
                                      {20.0f, 100.0f, 25.0f, 50.0f, true}};

class zkBarBoxes_Test : public zkShapeRunTest {
protected:
    std::unique_ptr<zkBarBoxes> run(const zkRunLook& look,
                                    const std::vector<zkBarBox>& boxes = kBoxes)
    {
        auto result = std::make_unique<zkBarBoxes>(&mSettings);
        giveLook(*result, look);
        result->reserve(long(boxes.size()));
        for (zkBarBox const& b : boxes)
            result->add(b);
        return result;
    }

    // Each box's path as a bar chart made it for a bar: its corners from the first, along x
    // or along y first, and closed.
    std::vector<std::unique_ptr<zkPath2D_OLD>> paths(const zkRunLook& look,
                                                     const std::vector<zkBarBox>& boxes = kBoxes)
    {
        std::vector<std::unique_ptr<zkPath2D_OLD>> result;
        for (zkBarBox const& b : boxes) {
            auto path = std::make_unique<zkPath2D_OLD>(&mSettings);
            path->setCapacity(4, 5);
            path->moveTo(b.x0, b.y0);
            if (b.acrossFirst) {
                path->lineTo(b.x1, b.y0);
                path->lineTo(b.x1, b.y1);
                path->lineTo(b.x0, b.y1);
            } else {
                path->lineTo(b.x0, b.y1);
                path->lineTo(b.x1, b.y1);
                path->lineTo(b.x1, b.y0);
            }
            path->close();
            giveLook(*path, look);
            result.push_back(std::move(path));
        }
        return result;
    }
};

TEST_F(zkBarBoxes_Test, EveryPassHandsTheDeviceWhatTheBoxesPathsDo)
{
    for (zkRunLook const& look : kRunLooks)
        for (zkDrawingPass pass : kDrawingPasses) {
            auto boxes = run(look);
            auto expected = paths(look);
            EXPECT_EQ(boxes->getNumOfBoxes(), long(kBoxes.size())) << look.name;
            EXPECT_EQ(zkDrawnFrom(*boxes, pass), zkDrawnFrom(expected, pass)) << look.name;
            EXPECT_FALSE(boxes->isError()) << look.name;
        }
    // A box is a move, three lines and a close from its first corner.
    zkRecordingDevice_OLD device;
    run(kRunLooks[2], {kBoxes[2]})->draw(&device);
    ASSERT_EQ(device.names(), (std::vector<std::string>{"fillPath2D", "drawPath2D"}));
    EXPECT_EQ(device.calls[0].xs, (std::vector<float>{-7.5f, -7.5f, 80.0f, 80.0f}));
    EXPECT_EQ(device.calls[0].ys, (std::vector<float>{44.4f, 52.6f, 52.6f, 44.4f}));
    EXPECT_EQ(device.calls[0].verbs.size(), 5u);
}

TEST_F(zkBarBoxes_Test, AnEmptyOrHiddenRunDrawsNothing)
{
    auto empty = run(kRunLooks[2], {});
    EXPECT_EQ(empty->getNumOfBoxes(), 0);
    EXPECT_EQ(empty->makePath(0), nullptr);
    EXPECT_TRUE(zkDrawnFrom(*empty, &zkGObject_OLD::draw).empty());
    auto hidden = run(kRunLooks[2]);
    hidden->setIsVisible(false);
    EXPECT_TRUE(zkDrawnFrom(*hidden, &zkGObject_OLD::draw).empty());
}

// After a change of its geometry the run draws what its boxes' paths draw after the same
// change each; boxes added then are drawn as they are given.
TEST_F(zkBarBoxes_Test, AChangeOfGeometryIsTheChangeOfEachBoxesPath)
{
    zkBarBox const later{50.5f, 60.5f, 70.25f, 30.75f, false};
    for (zkGeometryChange const& c : zkGeometryChanges()) {
        auto boxes = run(kRunLooks[2]);
        auto expected = paths(kRunLooks[2]);
        c.change(*boxes);
        for (auto& path : expected)
            c.change(*path);
        boxes->add(later);
        expected.push_back(std::move(paths(kRunLooks[2], {later})[0]));
        EXPECT_EQ(boxes->getNumOfBoxes(), long(expected.size())) << c.name;
        EXPECT_EQ(zkDrawnFrom(*boxes, &zkGObject_OLD::draw),
                  zkDrawnFrom(expected, &zkGObject_OLD::draw))
            << c.name;
        auto const first = boxes->makePath(0);
        ASSERT_NE(first, nullptr) << c.name;
        EXPECT_EQ(first->getX(), expected.front()->getX()) << c.name;
        EXPECT_EQ(first->getY(), expected.front()->getY()) << c.name;
        EXPECT_FALSE(boxes->isError()) << c.name;
    }
}

TEST_F(zkBarBoxes_Test, BoundsHitTestAndContainmentAreThoseOfTheBoxes)
{
    auto boxes = run(kRunLooks[0]);
    auto expected = paths(kRunLooks[0]);
    zkExpectBoundsOf(*boxes, expected);

    // Inside the first and the last box, inside the third only, and between the boxes.
    for (auto const& [x, y, hits] : {std::tuple{22.0f, 80.0f, true}, {0.0f, 48.0f, true},
                                     {120.0f, 10.0f, false}}) {
        zkObjectSpecs specs(x, y), one(x, y);
        EXPECT_EQ(boxes->getSpecs(&specs), hits) << x << ", " << y;
        bool any = false;
        for (auto it = expected.rbegin(); !any && it != expected.rend(); ++it)
            any = (*it)->getSpecs(&one);
        EXPECT_EQ(any, hits) << x << ", " << y;
        EXPECT_EQ(specs.getID(), one.getID()) << x << ", " << y;
        if (hits) {
            EXPECT_EQ(specs.getObjectAppearance(), boxes->getAppearance());
        }
        EXPECT_EQ(boxes->contains(x, y), hits) << x << ", " << y;
    }
    float const inside[4] = {-5.0f, 45.0f, 70.0f, 52.0f};
    float const across[4] = {-5.0f, 45.0f, 90.0f, 52.0f};
    EXPECT_EQ(boxes->contains(inside), expected[2]->contains(inside));
    EXPECT_TRUE(boxes->contains(inside));
    EXPECT_FALSE(boxes->contains(across));
}

// A layer holds the run as one object, counts its boxes as the shapes it draws and copies it
// with the rest.
TEST_F(zkBarBoxes_Test, ALayerCountsDrawsAndCopiesTheRunAsItsBoxes)
{
    float const clip[4] = {-50, -50, 200, 200};
    zkLayer_OLD layer(zkLayer_OLD::kSeriesBars, 0, clip);
    layer.addShape(run(kRunLooks[3]));
    zkLine2D_OLD line(&mSettings);
    layer.addLine(line);
    EXPECT_EQ(layer.getNumOfShapes(), 2);
    // A fill, a border and the shadow's two a box.
    EXPECT_GE(zkExpectCopyDrawsAlike(layer, long(kBoxes.size()) + 1), 4 * kBoxes.size());
}

} // namespace
