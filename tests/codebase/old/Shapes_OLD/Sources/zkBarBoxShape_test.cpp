// A box alone draws, answers and changes as the path of its box would.
#include "zkBarBoxShape.h"

#include "zkShapeRunTestSupport.h"

#include "zkBarBoxes.h"
#include "zkLayer_OLD.h"
#include "zkObjectSpecs.h"
#include "zkPath2D_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

// Along x first and along y first, from the corners that do not come out whole, and of no
// width.
const zkBarBox kAloneBoxes[] = {{10.3f, 120.7f, 30.9f, 40.1f, true},
                                {150.0f, 70.0f, 95.5f, 60.0f, false},
                                {5.0f, 5.0f, 5.0f, 30.0f, true}};

class zkBarBoxShape_Test : public zkShapeRunTest {
protected:
    std::unique_ptr<zkBarBoxShape> alone(const zkRunLook& look, const zkBarBox& box)
    {
        auto result = std::make_unique<zkBarBoxShape>(&mSettings, box);
        giveLook(*result, look);
        return result;
    }

    // The box's path as a bar chart made it for a bar.
    std::vector<std::unique_ptr<zkPath2D_OLD>> path(const zkRunLook& look, const zkBarBox& box)
    {
        auto result = std::make_unique<zkPath2D_OLD>(&mSettings);
        result->setCapacity(4, 5);
        zkBarBoxes::addOutline(*result, box);
        giveLook(*result, look);
        std::vector<std::unique_ptr<zkPath2D_OLD>> one;
        one.push_back(std::move(result));
        return one;
    }
};

TEST_F(zkBarBoxShape_Test, EveryPassHandsTheDeviceWhatTheBoxsPathDoes)
{
    for (zkRunLook const& look : kRunLooks)
        for (zkBarBox const& box : kAloneBoxes)
            for (zkDrawingPass pass : kDrawingPasses) {
                auto shape = alone(look, box);
                auto expected = path(look, box);
                EXPECT_EQ(zkDrawnFrom(*shape, pass), zkDrawnFrom(expected, pass)) << look.name;
                EXPECT_FALSE(shape->isError()) << look.name;
            }
    auto hidden = alone(kRunLooks[2], kAloneBoxes[0]);
    hidden->setIsVisible(false);
    EXPECT_TRUE(zkDrawnFrom(*hidden, &zkGObject_OLD::draw).empty());
}

// After a change of its geometry the box draws and measures as its path after the same change,
// and its copy keeps the change.
TEST_F(zkBarBoxShape_Test, AChangeOfGeometryIsTheChangeOfTheBoxsPath)
{
    for (zkGeometryChange const& c : zkGeometryChanges()) {
        auto shape = alone(kRunLooks[3], kAloneBoxes[1]);
        auto expected = path(kRunLooks[3], kAloneBoxes[1]);
        c.change(*shape);
        c.change(*expected[0]);
        EXPECT_EQ(zkDrawnFrom(*shape, &zkGObject_OLD::draw),
                  zkDrawnFrom(expected, &zkGObject_OLD::draw))
            << c.name;
        zkExpectBoundsOf(*shape, expected);
        zkBarBoxShape copy(shape.get());
        EXPECT_EQ(zkDrawnFrom(copy, &zkGObject_OLD::draw),
                  zkDrawnFrom(expected, &zkGObject_OLD::draw))
            << c.name;
        EXPECT_EQ(copy.makePath()->getX(), expected[0]->getX()) << c.name;
        EXPECT_FALSE(shape->isError()) << c.name;
    }
}

TEST_F(zkBarBoxShape_Test, BoundsHitTestAndContainmentAreThoseOfTheBoxsPath)
{
    auto shape = alone(kRunLooks[0], kAloneBoxes[0]);
    auto expected = path(kRunLooks[0], kAloneBoxes[0]);
    zkExpectBoundsOf(*shape, expected);
    // Inside the box, on its edge and off it.
    for (auto const& [x, y] : {std::tuple{20.0f, 80.0f}, {10.3f, 50.0f}, {120.0f, 10.0f}}) {
        zkObjectSpecs specs(x, y), one(x, y);
        bool const hits = expected[0]->getSpecs(&one);
        EXPECT_EQ(shape->getSpecs(&specs), hits) << x << ", " << y;
        EXPECT_EQ(specs.getID(), one.getID()) << x << ", " << y;
        if (hits) {
            EXPECT_EQ(specs.getObjectAppearance(), shape->getAppearance());
        }
        EXPECT_EQ(shape->contains(x, y), expected[0]->contains(x, y)) << x << ", " << y;
    }
    float const inside[4] = {12.0f, 45.0f, 30.0f, 120.0f};
    float const across[4] = {0.0f, 45.0f, 30.0f, 120.0f};
    EXPECT_TRUE(shape->contains(inside));
    EXPECT_FALSE(shape->contains(across));
    EXPECT_FALSE(shape->contains(nullptr));
}

// A layer holds the box as one shape and copies it, before and after its path is made.
TEST_F(zkBarBoxShape_Test, ALayerCountsDrawsAndCopiesTheBox)
{
    float const clip[4] = {-50, -50, 200, 200};
    for (bool measured : {false, true}) {
        zkLayer_OLD layer(zkLayer_OLD::kSeriesBars, 0, clip);
        auto shape = alone(kRunLooks[3], kAloneBoxes[0]);
        if (measured)
            shape->getBounds();
        layer.addShape(std::move(shape));
        // A fill, a border and the shadow's two.
        EXPECT_GE(zkExpectCopyDrawsAlike(layer, 1), 4u) << measured;
    }
}

} // namespace
