/*
 * Checks how a picture's size, adjustment and location turn into a destination and an anchor
 * rectangle. The settings go in first, then setUpDestinationRect computes both rectangles from
 * them and a frame; a later call works on the state the earlier one left. When tiling, the
 * destination is the area to cover and the anchor is one tile, while in the plain fits the two are
 * equal.
 */
#include <gtest/gtest.h>

#include <array>

#include "zkAlignment.h"
#include "zkImageMapping_OLD.h"

namespace {

using Rect = std::array<float, 4>; // left, top, right, bottom
using M = zkImageMapping_OLD;

M mapping(long sw, long sh, short adjustment, bool proportional, short location)
{
    M m;
    m.setSourceWidth(sw);
    m.setSourceHeight(sh);
    m.setAdjustment(adjustment);
    m.setIsProportional(proportional);
    m.setLocation(location);
    return m;
}

Rect destination(const M& m)
{
    Rect r;
    m.getDestinationRect(r.data());
    return r;
}

Rect anchor(const M& m)
{
    Rect r;
    m.getAnchorRect(r.data());
    return r;
}

} // namespace

TEST(zkImageMapping_OLD, FittingByAdjustmentAndLocation)
{
    using A = zkAlignment;
    struct Case {
        const char* name;
        long sw, sh;
        short adjustment;
        bool proportional;
        short location;
        Rect dest;
    };
    // The frame is 100 by 100. A proportional fit takes the smaller scale: 200 by 100 gives
    // min(0.5, 1) = 0.5, so 100 by 50, and centring puts 25 of the spare 50 above and 25 below.
    // Without proportion each side is treated alone: 20 by 150 enlarged becomes 100 by 150. A crop
    // keeps the size, so a wide picture starts at (100 - 200) / 2 = -50.
    const Case cases[] = {
        {"stretch", 200, 100, M::kReduceOrEnlarge, false, A::kCenterCenter, {0, 0, 100, 100}},
        {"proportional centred", 200, 100, M::kReduceOrEnlarge, true, A::kCenterCenter,
         {0, 25, 100, 75}},
        {"proportional bottom left", 200, 100, M::kReduceOrEnlarge, true, A::kBottomLeft,
         {0, 50, 100, 100}},
        {"small picture reduced keeps its size", 40, 20, M::kReduce, true, A::kTopLeft,
         {0, 0, 40, 20}},
        {"large picture reduced", 200, 50, M::kReduce, true, A::kTopLeft, {0, 0, 100, 25}},
        {"reduce each side", 200, 50, M::kReduce, false, A::kTopRight, {0, 0, 100, 50}},
        {"large picture enlarged keeps its size", 200, 150, M::kEnlarge, true, A::kTopLeft,
         {0, 0, 200, 150}},
        {"small picture enlarged", 20, 10, M::kEnlarge, true, A::kTopLeft, {0, 0, 100, 50}},
        {"enlarge each side", 20, 150, M::kEnlarge, false, A::kTopLeft, {0, 0, 100, 150}},
        {"crop centred", 200, 40, M::kCrop, true, A::kCenterCenter, {-50, 30, 150, 70}},
        {"crop bottom right", 30, 20, M::kCrop, false, A::kBottomRight, {70, 80, 100, 100}},
        {"top centre", 50, 50, M::kCrop, false, A::kTopCenter, {25, 0, 75, 50}},
        {"centre right", 50, 50, M::kCrop, false, A::kCenterRight, {50, 25, 100, 75}},
    };
    const float frame[] = {0, 0, 100, 100};
    for (const Case& c : cases) {
        M m = mapping(c.sw, c.sh, c.adjustment, c.proportional, c.location);
        m.setUpDestinationRect(frame);
        EXPECT_EQ(destination(m), c.dest) << c.name;
        EXPECT_EQ(anchor(m), c.dest) << c.name;
        EXPECT_FALSE(m.isTiled());
        EXPECT_EQ(m.getNumOfColumns(), 1) << c.name;
    }
}

TEST(zkImageMapping_OLD, FarEdgesRoundUpPastATolerance)
{
    struct Case {
        float right;
        float width;
    };
    // A tiny overshoot past a whole number is ignored, a larger one goes up to the next: 10.0005
    // gives 10, 10.002 gives 11, 9.4 gives 10.
    for (Case c : {Case{10.0005f, 10}, Case{10.002f, 11}, Case{10, 10}, Case{9.4f, 10}}) {
        M m = mapping(1, 1, M::kReduceOrEnlarge, false, zkAlignment::kTopLeft);
        const float frame[] = {0, 0, c.right, 5};
        m.setUpDestinationRect(frame);
        EXPECT_FLOAT_EQ(m.getDestinationWidth(), c.width) << c.right;
    }
}

TEST(zkImageMapping_OLD, UnusableSizesDrawNothing)
{
    struct Case {
        const char* name;
        long sw, sh;
        Rect frame;
    };
    const Case cases[] = {
        {"no width", 0, 10, {5, 5, 100, 100}},
        {"no height", 10, 0, {5, 5, 100, 100}},
        {"unknown size", -1, -1, {5, 5, 100, 100}},
        {"flat frame", 10, 10, {5, 5, 5.0005f, 100}},
    };
    for (const Case& c : cases) {
        M m = mapping(c.sw, c.sh, M::kReduceOrEnlarge, false, zkAlignment::kCenterCenter);
        // A valid fit comes first, so that the rectangle starts at 7, 8. The unusable fit must
        // then collapse it onto that corner, not onto the new frame's 5, 5. The flat frame counts
        // as unusable because 5.0005 is within the rounding tolerance of 5.
        const float before[] = {7, 8, 20, 20};
        m.setSourceWidth(10);
        m.setSourceHeight(10);
        m.setUpDestinationRect(before);
        m.setSourceWidth(c.sw);
        m.setSourceHeight(c.sh);
        m.setUpDestinationRect(c.frame.data());
        EXPECT_EQ(destination(m), (Rect{7, 8, 7, 8})) << c.name;
        EXPECT_FLOAT_EQ(m.getAnchorWidth(), 0) << c.name;
    }
}

TEST(zkImageMapping_OLD, OtherLocationsAndAdjustmentsKeepWhatWasThere)
{
    const float first[] = {10, 10, 50, 50};
    const float second[] = {0, 0, 100, 100};
    M m = mapping(20, 20, M::kCrop, false, zkAlignment::kTopLeft);
    m.setUpDestinationRect(first);
    // This location has no alignment rule, so the corner 10, 10 from the first frame stays
    // although the second frame starts at 0, 0.
    m.setLocation(zkAlignment::kUserDefined);
    m.setUpDestinationRect(second);
    EXPECT_EQ(destination(m), (Rect{10, 10, 30, 30}));

    // No fitting rule belongs to 9: the width stays 20 although a crop would now make it 60.
    m.setAdjustment(9);
    m.setSourceWidth(60);
    m.setUpDestinationRect(second);
    EXPECT_EQ(destination(m), (Rect{10, 10, 30, 30}));
}

TEST(zkImageMapping_OLD, TilingAlignsTheAnchorTile)
{
    M m = mapping(30, 20, M::kTile, false, zkAlignment::kBottomRight);
    const float frame[] = {0, 0, 90, 100};
    // The 30 by 20 tile sits in the frame's corner at 90 - 30 = 60 and 100 - 20 = 80. A partly
    // visible tile counts too, so the wider frame needs 100 / 30 = 3.3, hence 4 columns.
    m.setUpDestinationRect(frame);
    EXPECT_TRUE(m.isTiled());
    EXPECT_EQ(destination(m), (Rect{0, 0, 90, 100}));
    EXPECT_EQ(anchor(m), (Rect{60, 80, 90, 100}));
    EXPECT_EQ(m.getNumOfColumns(), 3);
    EXPECT_EQ(m.getNumOfRows(), 5);

    const float wider[] = {0, 0, 100, 100};
    m.setUpDestinationRect(wider);
    EXPECT_EQ(m.getNumOfColumns(), 4);
    // The count follows the current source width without a new fit; a zero or unknown width yields
    // no columns.
    for (long sw : {0L, -1L}) {
        m.setSourceWidth(sw);
        EXPECT_EQ(m.getNumOfColumns(), 0) << sw;
    }
}

TEST(zkImageMapping_OLD, TilingAnchoredToGivenBounds)
{
    M m = mapping(30, 20, M::kCrop, false, zkAlignment::kCenterCenter);
    const float frame[] = {0, 0, 100, 60};
    const float bounds[] = {5, 5, 25, 15};
    // Passing bounds switches to tiling although the mapping was set to crop, and replaces the
    // stored location. The bounds, not the source, size the tile: 20 by 10, moved to the top right
    // at 100 - 20 = 80.
    m.setUpDestinationRect(frame, bounds, zkAlignment::kTopRight);
    EXPECT_TRUE(m.isTiled());
    EXPECT_EQ(m.getLocation(), zkAlignment::kTopRight);
    EXPECT_EQ(destination(m), (Rect{0, 0, 100, 60}));
    EXPECT_EQ(anchor(m), (Rect{80, 0, 100, 10}));

    m.setUpDestinationRect(frame, bounds, zkAlignment::kUserDefined);
    EXPECT_EQ(anchor(m), (Rect{5, 5, 25, 15}));
}

TEST(zkImageMapping_OLD, CopiesAndDefaults)
{
    M m = mapping(30, 20, M::kTile, true, zkAlignment::kTopLeft);
    M copy(&m);
    EXPECT_EQ(copy.getSourceWidth(), 30);
    EXPECT_TRUE(copy.getIsProportional());
    copy.set(nullptr);
    EXPECT_EQ(copy.getSourceWidth(), M::kUndefined);
    EXPECT_EQ(copy.getAdjustment(), M::kReduceOrEnlarge);
    EXPECT_EQ(copy.getLocation(), zkAlignment::kCenterCenter);
    EXPECT_FALSE(copy.getIsProportional());
    EXPECT_FLOAT_EQ(copy.getDestinationWidth(), -1);
    EXPECT_DOUBLE_EQ(copy.getDestinationRect().getWidth(), 0);
}
