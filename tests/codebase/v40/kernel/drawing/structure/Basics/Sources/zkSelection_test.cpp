/*
 * Covers the selection's eight knobs, which come either from a given rectangle or from the bounds
 * of the referenced objects, and what a copy or a reset keeps of them.
 */
#include "zkSelection.h"

#include "zkError.h"
#include "zkLine2D_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(zkSelection, KnobsGoCornersFirstThenEdgeMiddles)
{
    zkSelection selection;
    const float rect[4] = {10, 20, 30, 60};
    selection.addKnobs(rect);
    // Corners run from left top through right top and right bottom to left bottom, then the
    // middles of top, right, bottom and left; the middle x is (10 + 30) / 2 = 20.
    EXPECT_EQ(selection.getKnobXs(), (std::vector<float>{10, 30, 30, 10, 20, 30, 20, 10}));
    EXPECT_EQ(selection.getKnobYs(), (std::vector<float>{20, 20, 60, 60, 20, 40, 60, 40}));
}

TEST(zkSelection, KnobsFollowTheReferencesAndSurviveDefaults)
{
    zkSelection selection;
    selection.setUpKnobPositions();
    EXPECT_TRUE(selection.getKnobXs().empty());

    zkUserSettings settings;
    zkLine2D_OLD line(&settings);
    line.setP1(1, 2);
    line.setP2(5, 8);
    selection.addReference(&line);
    selection.setUpKnobPositions();
    ASSERT_EQ(selection.getKnobXs().size(), 8u);
    selection.setDefaults();
    EXPECT_TRUE(selection.getKnobXs().empty());
    // The reference outlives setDefaults(), so the knobs can be rebuilt without adding the line
    // again. Index 2 is the right bottom corner.
    selection.setUpKnobPositions();
    float bounds[4];
    line.getBounds(bounds);
    EXPECT_EQ(selection.getKnobXs()[2], bounds[2]);
    EXPECT_EQ(selection.getKnobYs()[2], bounds[3]);
}

TEST(zkSelection, CopyTakesKnobsFrameAndModeButNotAnError)
{
    zkSelection selection;
    const float frame[4] = {1, 2, 3, 4};
    selection.setFrame(frame);
    selection.setDoAdd(true);
    selection.addKnobs(frame);
    const zkSelection copy(&selection);
    EXPECT_TRUE(copy.getDoAdd());
    EXPECT_EQ(copy.getFrame()[3], 4.0f);
    EXPECT_EQ(copy.getKnobXs().size(), 8u);

    selection.setError(zkError::kOutOfMemory);
    // Copying a selection in error passes on the error state but none of the knobs.
    zkSelection failed(&selection);
    EXPECT_TRUE(failed.isError());
    EXPECT_TRUE(failed.getKnobXs().empty());
    zkSelection reset(&copy);
    reset.set(nullptr);
    EXPECT_FALSE(reset.getDoAdd());
    EXPECT_TRUE(reset.getKnobXs().empty());
}

} // namespace
