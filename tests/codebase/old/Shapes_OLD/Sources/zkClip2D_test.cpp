/*
 * Checks that a clip made from a recorded statement, by its setters or by copying holds the right
 * region type and outline and hands them to the device. Tests with arguments pass them through the
 * fixture's statement method, build the clip from the result and then read it back or draw it.
 * What reaches the device is judged by the calls the recording device has kept, which add up over
 * a whole test.
 */
#include "zkClip2D.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "../../Basics_OLD/Sources/zkTestStatement.h"
#include "zkAssign.h"
#include "zkFunction.h"
#include "zkPath2D_OLD.h"
#include "zkRect2D.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bounds = std::array<float, 4>;

class zkClip2D_Test : public ::testing::Test {
protected:
    // The clip type (an empty list: empty argument), then the outline's arguments.
    zkAssign& statement(long fn, const std::vector<std::vector<float>>& args)
    {
        // Replaces the record of an earlier call, so a statement got before must not be used after
        // this one. The fixture owns the record because the caller gets only a reference.
        mRecord =
            std::make_unique<zkTestStatement>(fn, std::initializer_list<std::vector<float>>{});
        for (const auto& a : args)
            mRecord->add(a);
        return *mRecord->get();
    }

    zkUserSettings mSettings;
    std::unique_ptr<zkTestStatement> mRecord;
    zkRecordingDevice_OLD mDevice;
};

TEST_F(zkClip2D_Test, ResetGivesBackTheWholeArea)
{
    zkClip2D clip(&statement(zkFunction::kAddClipReset, {}));
    EXPECT_EQ(clip.getType(), zkClip2D::kRegionReset);
    EXPECT_FALSE(clip.hasPath());
    clip.draw(&mDevice);
    EXPECT_EQ(mDevice.names(), (std::vector<std::string>{"resetClipRegion"}));
}

TEST_F(zkClip2D_Test, RectangleWithAnEmptyTypeIntersects)
{
    zkClip2D clip(&statement(zkFunction::kAddClipRect, {{}, {10}, {20}, {100}, {50}}));
    ASSERT_FALSE(clip.isError());
    EXPECT_EQ(clip.getType(), zkClip2D::kRegionIntersection);
    ASSERT_TRUE(clip.hasPath());
    Bounds b;
    clip.getBounds(b.data());
    // The right and bottom edges are inclusive: 10 + 100 - 1 = 109 and 20 + 50 - 1 = 69.
    EXPECT_EQ(b, (Bounds{10, 20, 109, 69}));
    clip.draw(&mDevice);
    ASSERT_EQ(mDevice.names(), (std::vector<std::string>{"setClipRegion"}));
    EXPECT_EQ(mDevice.calls[0].mode, 1);
    EXPECT_EQ(mDevice.calls[0].verbs, clip.getPath()->getVerbs());
    EXPECT_EQ(mDevice.calls[0].xs, clip.getPath()->getX());
    EXPECT_EQ(mDevice.calls[0].winding, clip.getPath()->getWindingRule());
}

TEST_F(zkClip2D_Test, UnionOvalKeepsItsType)
{
    zkClip2D clip(&statement(zkFunction::kAddClipOval, {{3}, {0}, {0}, {40}, {40}}));
    EXPECT_EQ(clip.getType(), zkClip2D::kRegionUnion);
    EXPECT_GT(clip.getPath()->getNumOfVerbs(), 4);
}

// The clip limits what follows it: it reaches the device before the later drawing and
// never draws anything of its own, visible or not.
TEST_F(zkClip2D_Test, AppliesWhateverItsAppearance)
{
    zkClip2D clip(&statement(zkFunction::kAddClipPolygon, {{2}, {1}, {0, 50, 50, 0, 0, 50}}));
    clip.setIsVisible(false);
    clip.setFillPaint();
    // The three ways of drawing must add up to one device call, so that a clip drawn in separate
    // passes is not set again by each.
    clip.draw(&mDevice);
    clip.drawShadowOnly(&mDevice);
    clip.drawWithoutShadow(&mDevice);
    ASSERT_EQ(mDevice.names(), (std::vector<std::string>{"setClipRegion"}));
    EXPECT_EQ(mDevice.calls[0].mode, zkClip2D::kRegionDifference);
}

TEST_F(zkClip2D_Test, TypeSetterAndDefaults)
{
    struct Case {
        short given, stored;
    };
    // The setter folds 1 into 0, keeps 2 and 3, and stores -1 for 7 and -5.
    Case const cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 3}, {7, -1}, {-5, -1}};
    zkClip2D clip(&mSettings);
    for (const Case& c : cases) {
        clip.setType(c.given);
        EXPECT_EQ(clip.getType(), c.stored) << c.given;
    }

    zkClip2D const fresh(&mSettings);
    EXPECT_EQ(fresh.getType(), zkClip2D::kRegionNew);
    zkClip2D empty(&mSettings);
    Bounds b;
    empty.getBounds(b.data());
    EXPECT_EQ(b, (Bounds{0, 0, 0, 0}));
    EXPECT_FALSE(empty.contains(0, 0));
    EXPECT_EQ(empty.getBounds(), nullptr);
    empty.draw(&mDevice);
    EXPECT_TRUE(mDevice.calls.empty());
}

TEST_F(zkClip2D_Test, CopyKeepsTheTypeAsItIs)
{
    zkClip2D clip(&statement(zkFunction::kAddClipRect, {{1}, {0}, {0}, {10}, {10}}));
    ASSERT_EQ(clip.getType(), 1);
    // A type read from a statement can be 1, which setType would turn into 0, so copying through
    // the setter would lose it.
    zkClip2D const copy(&clip);
    EXPECT_EQ(copy.getType(), 1);
    ASSERT_TRUE(copy.hasPath());
    EXPECT_NE(copy.getPath(), clip.getPath());
    EXPECT_EQ(copy.getPath()->getX(), clip.getPath()->getX());

    clip.setPath(nullptr);
    EXPECT_FALSE(clip.hasPath());
    // Without a path a move has nothing to act on and must still be harmless; the left edge then
    // reads 0.
    clip.translate(5.0f, 5.0f);
    EXPECT_EQ(clip.getLeft(), 0);
}

} // namespace
