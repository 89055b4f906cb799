// Out-of-memory paths of layers: the test executable's operator new fails once.
#include "../../../../../../old/Basics_OLD/Sources/zkAllocationFailure.cpp"

#include "zkAssign.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkUserSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

const float kClip[4] = {0, 0, 100, 100};

// The text holds the place of the failure as class/method/number, which the tests look for.
std::wstring details(const zkError* error) { return error->getErrorMessage(0, L"15"); }

// Holds the line the tests add to their layers. It is built in SetUp, before a failure is armed,
// so its own allocations cannot use up the failure meant for the call under test.
struct OutOfMemory : ::testing::Test {
    zkUserSettings settings;
    std::unique_ptr<zkLine2D_OLD> line;

    void SetUp() override
    {
        zkAssign statement(&settings, zkFunction::kAddLine);
        // One inner list per argument: a red line from (1, 0) to (2, 1). Its left end at 1 is what
        // the bounds test below compares with.
        const std::vector<std::vector<float>> args{{1}, {0}, {2}, {1}, {2}, {255, 0, 0}};
        for (const auto& a : args)
            statement.addFloatArray(static_cast<long>(a.size()), a.data());
        line = std::make_unique<zkLine2D_OLD>(&statement);
    }
    // Also runs when an ASSERT leaves a test early, so an armed failure cannot spill into the next
    // test.
    void TearDown() override { zkAllocationFailure::disarm(); }
};

TEST_F(OutOfMemory, AddingToALayerKeepsWhatItHad)
{
    zkLayer_OLD layer(zkLayer_OLD::kSeriesLines, kClip);
    layer.addLine(*line);
    // Armed directly before the call and disarmed directly after it, since the checks that follow
    // allocate strings and vectors of their own.
    zkAllocationFailure::failAt(1);
    layer.addLine(*line);
    zkAllocationFailure::disarm();
    EXPECT_EQ(layer.getError()->getErrorCode(), zkError::kOutOfMemory);
    EXPECT_THAT(details(layer.getError()), testing::HasSubstr(L"zkLayer_OLD/addLine/1"));
    EXPECT_EQ(layer.getNumOfShapes(), 1);
    // The draw order must have the same length as the object list; an index without its object
    // would be left if the two were not undone together.
    EXPECT_EQ(layer.getDrawingIndices().size(), 1u);
}

// The list beside the object held inside the layer is made with the second object.
TEST_F(OutOfMemory, EveryAllocationOfASecondObjectFailingKeepsTheFirst)
{
    // Round n fails the nth allocation of the second add, on a new layer. If the add made three
    // allocations, rounds 1 to 3 would fail and round 4 would succeed and end the loop.
    for (long n = 1;; ++n) {
        zkLayer_OLD layer(zkLayer_OLD::kSeriesLines, kClip);
        layer.addLine(*line);
        zkAllocationFailure::failAt(n);
        layer.addLine(*line);
        bool const failed = layer.isError();
        zkAllocationFailure::disarm();
        if (!failed) {
            EXPECT_EQ(layer.getNumOfShapes(), 2);
            // At least one round must have failed; otherwise the add allocated nothing and the
            // loop proved nothing.
            EXPECT_GT(n, 1);
            break;
        }
        EXPECT_THAT(details(layer.getError()), testing::HasSubstr(L"zkLayer_OLD/addLine/1")) << n;
        EXPECT_EQ(layer.getNumOfShapes(), 1) << n;
        EXPECT_EQ(layer.getDrawingIndices(), (std::vector<long>{0})) << n;
        // Keeps the loop from running forever if the layer reports an error for another reason
        // than the armed failure.
        ASSERT_LT(n, 100);
    }
}

// A draw order other than the objects' own is made with the first move.
TEST_F(OutOfMemory, EveryAllocationOfAMovedDrawOrderFailingKeepsTheOrder)
{
    for (long n = 1;; ++n) {
        zkLayer_OLD layer(zkLayer_OLD::kSeriesLines, kClip);
        layer.addLine(*line);
        layer.addLine(*line);
        zkAllocationFailure::failAt(n);
        // Sending object 1 to the back turns {0, 1} into {1, 0}; after a failure the order must be
        // {0, 1} again, not half changed.
        layer.sendShapeToBack(1);
        bool const failed = layer.isError();
        zkAllocationFailure::disarm();
        if (!failed) {
            EXPECT_EQ(layer.getDrawingIndices(), (std::vector<long>{1, 0}));
            EXPECT_GT(n, 1);
            break;
        }
        EXPECT_THAT(details(layer.getError()), testing::HasSubstr(L"zkLayer_OLD/sendShapeToBack/1"))
            << n;
        EXPECT_EQ(layer.getDrawingIndices(), (std::vector<long>{0, 1})) << n;
        ASSERT_LT(n, 100);
    }
}

// A layer of one object makes the block of its list with its rare parts, as the bounds are
// measured: every allocation of it failing keeps the object where it was.
TEST_F(OutOfMemory, EveryAllocationOfTheBoundsOfOneObjectFailingKeepsTheObject)
{
    for (long n = 1;; ++n) {
        zkLayer_OLD layer(zkLayer_OLD::kSeriesLines, kClip);
        layer.addLine(*line);
        // The address is remembered to show that the object is neither copied nor moved elsewhere,
        // whether measuring succeeds or fails.
        const zkGObject_OLD* const held = layer.getShape(0);
        zkAllocationFailure::failAt(n);
        layer.calculateBounds();
        bool const failed = layer.isError();
        zkAllocationFailure::disarm();
        ASSERT_EQ(layer.getNumOfShapes(), 1) << n;
        EXPECT_EQ(layer.getShape(0), held) << n;
        EXPECT_EQ(layer.getDrawingIndices(), (std::vector<long>{0})) << n;
        // A layer whose measuring failed must still accept a second object, with the first one
        // staying in place.
        layer.addLine(*line);
        EXPECT_EQ(layer.getNumOfShapes(), 2) << n;
        EXPECT_EQ(layer.getShape(0), held) << n;
        if (!failed) {
            // The line starts at x = 1, so a measured left edge is at most 1. A layer not yet
            // measured has a very large left edge, which is how the failed rounds are told apart
            // below.
            EXPECT_LE(layer.getBounds()[0], 1.0f);
            EXPECT_GT(n, 1);
            break;
        }
        EXPECT_THAT(details(layer.getError()), testing::HasSubstr(L"zkLayer_OLD/calculateBounds/1"))
            << n;
        EXPECT_GT(layer.getBounds()[0], 1.0f) << n;  // still empty
        ASSERT_LT(n, 100);
    }
}

TEST_F(OutOfMemory, AddingToTheManagerKeepsItsLayers)
{
    zkLayerManager manager(&settings);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesLines, kClip);
    layer.addLine(*line);
    manager.addLayer(layer);
    // The second add fails at its first allocation; the manager must keep one layer and one index
    // for it.
    zkAllocationFailure::failAt(1);
    manager.addLayer(layer);
    zkAllocationFailure::disarm();
    EXPECT_EQ(manager.getError()->getErrorCode(), zkError::kOutOfMemory);
    EXPECT_THAT(details(manager.getError()), testing::HasSubstr(L"zkLayerManager/addLayer/1"));
    EXPECT_EQ(manager.getNumOfLayers(), 1);
    EXPECT_EQ(manager.getDrawingIndices().size(), 1u);
}

// The manager's draw order is made a list of its own with the first move.
TEST_F(OutOfMemory, EveryAllocationOfTheManagersMovedDrawOrderFailingKeepsTheOrder)
{
    // The same search through the allocations as for a layer, with two copies of one layer in a
    // new manager per round, so that no error is carried over.
    for (long n = 1;; ++n) {
        zkLayerManager manager(&settings);
        zkLayer_OLD layer(zkLayer_OLD::kSeriesLines, kClip);
        layer.addLine(*line);
        manager.addLayer(layer);
        manager.addLayer(layer);
        zkAllocationFailure::failAt(n);
        manager.sendLayerToBack(1);
        bool const failed = manager.isError();
        zkAllocationFailure::disarm();
        if (!failed) {
            EXPECT_EQ(manager.getDrawingIndices(), (std::vector<long>{1, 0}));
            EXPECT_GT(n, 1);
            break;
        }
        EXPECT_THAT(details(manager.getError()),
                    testing::HasSubstr(L"zkLayerManager/sendLayerToBack/1"))
            << n;
        // A failed move must leave both layers in the order they were added.
        EXPECT_EQ(manager.getDrawingIndices(), (std::vector<long>{0, 1})) << n;
        ASSERT_LT(n, 100);
    }
}

} // namespace
