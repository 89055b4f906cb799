/*
 * Checks where an image lands inside a rectangle for each combination of adjustment, alignment and
 * proportional flag. A helper builds a mapping and gives it a source size, and the tests compare
 * the rectangles it returns with values worked out by hand. The placements are reached both
 * through the general call, which picks one by the stored adjustment, and directly. The remaining
 * tests cover tile counts, zero sizes, equality, cloning, serializing and reading from markup.
 */
#include "zkImageMapping_v3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "zkAlignment2D.h"
#include "zkImageConstants_OLD.h"

#include "../../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;

namespace {

// The constructor does not take the image size, so it is set separately; a mapping without it has
// only the default size. With the default of 40 by 20, both ratios to a rectangle of 100 by 50 are
// 2.5.
zkImageMapping_v3 makeMapping(long adjustment, long alignment, bool proportional,
                              double width = 40.0, double height = 20.0)
{
    zkImageMapping_v3 mapping(adjustment, alignment, proportional);
    mapping.setSourceSize(zkSize2D(width, height));
    return mapping;
}

void expectRect(zkRect2D const& r, double left, double top, double width, double height)
{
    EXPECT_DOUBLE_EQ(r.getLeft(), left);
    EXPECT_DOUBLE_EQ(r.getTop(), top);
    EXPECT_DOUBLE_EQ(r.getWidth(), width);
    EXPECT_DOUBLE_EQ(r.getHeight(), height);
}

struct ModeCase {
    char const* label;
    long adjustment;
    bool proportional;
    double left, top, width, height;
};

} // namespace

TEST(zkImageMapping_v3, FiveModesInCentredRectangle)
{
    // Cropping centres the image in the free space: (100 - 40) / 2 = 30 and (50 - 20) / 2 = 15.
    // Reducing gives the same, since the image already fits. Enlarging fills the rectangle with or
    // without the proportional flag, because both ratios are 2.5. The first tile starts one tile
    // before the centred position, at 30 - 40 = -10 and 15 - 20 = -5.
    ModeCase const cases[] = {
        {"crop", zkImageConstants_OLD::kAdjustmentCrop, false, 30, 15, 40, 20},
        {"reduce", zkImageConstants_OLD::kAdjustmentReduce, false, 30, 15, 40, 20},
        {"reduce proportional", zkImageConstants_OLD::kAdjustmentReduce, true, 30, 15, 40, 20},
        {"enlarge proportional", zkImageConstants_OLD::kAdjustmentEnlarge, true, 0, 0, 100, 50},
        {"enlarge", zkImageConstants_OLD::kAdjustmentEnlarge, false, 0, 0, 100, 50},
        {"fit proportional", zkImageConstants_OLD::kAdjustmentReduceOrEnlarge, true, 0, 0, 100,
         50},
        {"fit", zkImageConstants_OLD::kAdjustmentReduceOrEnlarge, false, 0, 0, 100, 50},
        {"tile", zkImageConstants_OLD::kAdjustmentTile, false, -10, -5, 40, 20},
    };
    zkRect2D const rect(0, 0, 100, 50);
    for (ModeCase const& c : cases) {
        SCOPED_TRACE(c.label);
        zkImageMapping_v3 const m =
            makeMapping(c.adjustment, zkAlignment2D::kCenterCenter, c.proportional);
        expectRect(m.getDestinationRect(rect, 0, 0), c.left, c.top, c.width, c.height);
    }
}

TEST(zkImageMapping_v3, ProportionalFitKeepsAspectInWideRectangle)
{
    // The two ratios differ here, 5 and 2.5, so the flag matters: the smaller one is used for both
    // sides, which leaves 100 of the width free to the left of the image.
    zkImageMapping_v3 const m = makeMapping(zkImageConstants_OLD::kAdjustmentReduceOrEnlarge,
                                            zkAlignment2D::kBottomRight, true);
    // s = min(200 / 40, 50 / 20) = 2.5: 100 x 50 at the right edge.
    expectRect(m.getDestinationRect(zkRect2D(0, 0, 200, 50), 0, 0), 100, 0, 100, 50);
}

TEST(zkImageMapping_v3, AlignmentsPlaceCroppedImage)
{
    // The free space is 60 by 30, so an alignment adds nothing, half or all of it on each axis.
    // The plain values 0 and 10 end up at the top left.
    struct Case {
        long alignment;
        double left, top;
    } const cases[] = {
        {zkAlignment2D::kTopLeft, 0, 0},     {zkAlignment2D::kTopCenter, 30, 0},
        {zkAlignment2D::kTopRight, 60, 0},   {zkAlignment2D::kCenterLeft, 0, 15},
        {zkAlignment2D::kCenterRight, 60, 15}, {zkAlignment2D::kBottomLeft, 0, 30},
        {zkAlignment2D::kBottomCenter, 30, 30}, {zkAlignment2D::kBottomRight, 60, 30},
        {0, 0, 0},                           {10, 0, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.alignment);
        zkImageMapping_v3 const m =
            makeMapping(zkImageConstants_OLD::kAdjustmentCrop, c.alignment, false);
        expectRect(m.getDestinationRectCrop(zkRect2D(0, 0, 100, 50)), c.left, c.top, 40, 20);
    }
}

// The right edge is rounded up after 0.001 has been taken off, so a tiny excess does not shift the
// image. 100.0005 gives an edge of 100 and a left of 60; 100.002 is still above 100 after the
// subtraction, becomes 101 and gives 61.
TEST(zkImageMapping_v3, RightEdgeRoundsUpExceptForAHair)
{
    zkImageMapping_v3 const m =
        makeMapping(zkImageConstants_OLD::kAdjustmentCrop, zkAlignment2D::kTopRight, false);
    EXPECT_DOUBLE_EQ(m.getDestinationRect(zkRect2D(0, 0, 100.0005, 50), 0, 0).getLeft(), 60.0);
    EXPECT_DOUBLE_EQ(m.getDestinationRect(zkRect2D(0, 0, 100.002, 50), 0, 0).getLeft(), 61.0);
}

TEST(zkImageMapping_v3, TileCountsAndPositions)
{
    zkRect2D const rect(0, 0, 100, 50);
    zkImageMapping_v3 const topLeft =
        makeMapping(zkImageConstants_OLD::kAdjustmentTile, zkAlignment2D::kTopLeft, false);
    // A partly visible tile counts as a whole one: 100 / 40 = 2.5 gives 3 columns and 50 / 20 =
    // 2.5 gives 3 rows. The indices are row first, then column, so (1, 2) lies at 2 * 40 = 80 and
    // 1 * 20 = 20.
    EXPECT_EQ(topLeft.getNumOfColumns(rect), 3u);
    EXPECT_EQ(topLeft.getNumOfRows(rect), 3u);
    expectRect(topLeft.getDestinationRect(rect, 1, 2), 80, 20, 40, 20);

    zkImageMapping_v3 const centred =
        makeMapping(zkImageConstants_OLD::kAdjustmentTile, zkAlignment2D::kCenterCenter, false);
    // Origin (30, 15) moves back by one whole tile; one tile edge stays on x = 30, y = 15.
    expectRect(centred.getDestinationRectTile(rect, 0, 0), -10, -5, 40, 20);
    expectRect(centred.getDestinationRectTile(rect, 1, 1), 30, 15, 40, 20);

    zkImageMapping_v3 const bottomRight =
        makeMapping(zkImageConstants_OLD::kAdjustmentTile, zkAlignment2D::kBottomRight, false);
    // The aligned tile sits at (60, 30). Stepping back by whole tiles until the rectangle's corner
    // is covered gives 60 - 80 = -20 and 30 - 40 = -10.
    expectRect(bottomRight.getDestinationRectTile(rect, 0, 0), -20, -10, 40, 20);

    zkImageMapping_v3 const crop =
        makeMapping(zkImageConstants_OLD::kAdjustmentCrop, zkAlignment2D::kTopLeft, false);
    // Modes other than tiling are asked for their counts too; cropping reports one column. An
    // image only 0.5 wide yields no columns at all, not 200 of them.
    EXPECT_EQ(crop.getNumOfColumns(rect), 1u);
    EXPECT_EQ(makeMapping(zkImageConstants_OLD::kAdjustmentTile, zkAlignment2D::kTopLeft, false,
                          0.5, 20)
                  .getNumOfColumns(rect),
              0u);
}

// Every public placement guards against a vanishing image or rectangle, not only the
// dispatcher.
TEST(zkImageMapping_v3, ZeroSizesGiveEmptyRectangleInEveryPlacement)
{
    struct Case {
        char const* label;
        double imageWidth;
        zkRect2D rect;
    } const cases[] = {
        {"zero image", 0.0, zkRect2D(0, 0, 100, 50)},
        {"zero rectangle", 40.0, zkRect2D(10, 10, 0, 0)},
    };
    // Dividing by a zero width would give infinity or NaN, hence the finite check ahead of the
    // comparison. The result is an empty rectangle at the origin, even for the rectangle whose own
    // corner is (10, 10).
    for (Case const& c : cases) {
        SCOPED_TRACE(c.label);
        zkImageMapping_v3 const m = makeMapping(zkImageConstants_OLD::kAdjustmentTile,
                                                zkAlignment2D::kCenterCenter, true, c.imageWidth);
        zkRect2D const results[] = {
            m.getDestinationRect(c.rect, 0, 0),         m.getDestinationRectCrop(c.rect),
            m.getDestinationRectReduce(c.rect),         m.getDestinationRectEnlarge(c.rect),
            m.getDestinationRectReduceOrEnlarge(c.rect), m.getDestinationRectTile(c.rect, 1, 1),
        };
        for (zkRect2D const& r : results) {
            EXPECT_TRUE(std::isfinite(r.getLeft()) && std::isfinite(r.getTop()));
            expectRect(r, 0, 0, 0, 0);
        }
    }
}

// An adjustment that matches none of the modes places nothing; there is no fallback to cropping.
TEST(zkImageMapping_v3, UnknownAdjustmentGivesEmptyRectangle)
{
    zkImageMapping_v3 const m = makeMapping(9, zkAlignment2D::kTopLeft, false);
    expectRect(m.getDestinationRect(zkRect2D(0, 0, 100, 50), 0, 0), 0, 0, 0, 0);
}

// This overload takes a placed rectangle and uses its size in place of the image's. Centring is
// not rounded: (100 - 20) / 2 = 40 and (50 - 9) / 2 = 20.5. With alignment 0 the rectangle keeps
// its own corner (5, 7) and does not go to the top left.
TEST(zkImageMapping_v3, PlacedRectangleTakesAlignmentOrOwnCorner)
{
    zkRect2D const placed(5, 7, 19.5, 9.0005);
    zkImageMapping_v3 const centred =
        makeMapping(zkImageConstants_OLD::kAdjustmentCrop, zkAlignment2D::kCenterCenter, false);
    // w = ceil(24.5 - 0.001) - 5 = 20, h = ceil(16.0005 - 0.001) - 7 = 9.
    expectRect(centred.getDestinationRect(zkRect2D(0, 0, 100, 50), placed), 40, 20.5, 20, 9);
    zkImageMapping_v3 const other =
        makeMapping(zkImageConstants_OLD::kAdjustmentCrop, 0, false);
    expectRect(other.getDestinationRect(zkRect2D(0, 0, 100, 50), placed), 5, 7, 20, 9);
}

TEST(zkImageMapping_v3, EqualityAndCopies)
{
    zkImageMapping_v3 const a =
        makeMapping(zkImageConstants_OLD::kAdjustmentTile, zkAlignment2D::kTopLeft, true);
    zkImageMapping_v3 b(a);
    EXPECT_TRUE(a == b);
    // The source size takes part in the comparison, so changing the width from 40 to 41 is enough
    // to make the two differ.
    b.setSourceSize(zkSize2D(41, 20));
    EXPECT_TRUE(a != b);
    // clone returns an object that the caller owns; the smart pointer deletes it.
    std::unique_ptr<zkImageMapping_v3> clone(a.clone());
    EXPECT_TRUE(*clone == a);
    EXPECT_EQ(clone->getAdjustment(), zkImageConstants_OLD::kAdjustmentTile);
    EXPECT_TRUE(clone->getIsProportional());
    EXPECT_DOUBLE_EQ(clone->getScalingFactors().x, 1.0);
    // The two calls differ only in the third argument: 0 gives an empty result, 1 gives content.
    EXPECT_TRUE(a.serialize(2, 3, 0, 0, "").isEmpty());
    EXPECT_FALSE(a.serialize(2, 3, 1, 0, "").isEmpty());
}

TEST(zkImageMapping_v3, MarkupMappingFitsCentred)
{
    zkXMLNodeCounter counter;
    // The element has no attributes, so these are the values a mapping gets from markup by
    // default. The source size is not among the things read and has to be set before placing.
    zkImageMapping_v3 const m(zkMarkupTest::element(counter, zkXMLElement::kTextureImage, {}));
    EXPECT_EQ(m.getAdjustment(), zkImageConstants_OLD::kAdjustmentReduceOrEnlarge);
    EXPECT_EQ(m.getAlignment(), zkAlignment2D::kCenterCenter);
    EXPECT_FALSE(m.getIsProportional());
    EXPECT_EQ(m.getSourceSize(), zkSize2D());
}
