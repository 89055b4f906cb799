/*
 * Exercises a symbol's centre, dimension, offset and containment through zkArrowSymbol. The table
 * test applies one change to a fresh symbol per case and then compares centre and bounds, while
 * the containment test moves one symbol and asks again.
 */
#include "zkArrowSymbol.h"

#include "zkSymbolTestSupport.h"
#include "zkTransform2D_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <functional>
#include <numbers>

namespace {

using symboltest::Bounds;
using symboltest::boundsOf;

// The base's geometry, seen through a symbol without a dimension of its own.
class zkSymbol_Test : public ::testing::Test {
protected:
    zkUserSettings mSettings;
    zkArrowSymbol mSymbol{&mSettings};
};

// With no dimension set, the box shrinks to the centre point.
TEST_F(zkSymbol_Test, DefaultSymbolSitsAtTheOrigin)
{
    EXPECT_EQ(boundsOf(mSymbol), (Bounds{0, 0, 0, 0}));
}

TEST_F(zkSymbol_Test, PlacementAndBounds)
{
    struct Case {
        const char* name;
        std::function<void(zkSymbol&)> change;
        float xCenter, yCenter;
        Bounds bounds;
    };
    // Bounds run left, top, right, bottom. For setLeft the centre is 10 + 6 / 2 = 13, and the box
    // 10..16 then shifts by the offset 2 to 12..18. The flip mirrors both coordinates: 2 * 10 - 4
    // = 16 and 2 * 20 - 5 = 35.
    Case const cases[] = {
        {"setLeft ignores the offset",
         [](zkSymbol& s) { s.setDimension(6, 4); s.setXOffset(2); s.setLeft(10); },
         13, 0, {12, -2, 18, 2}},
        {"setTop", [](zkSymbol& s) { s.setDimension(6, 4); s.setTop(10); }, 0, 12, {-3, 10, 3, 14}},
        {"flip both axes", [](zkSymbol& s) { s.setCenter(4, 5); s.flip(zkTransform2D_OLD::kFlipBothAxes, 10, 20); },
         16, 35, {16, 35, 16, 35}},
        {"unknown flip", [](zkSymbol& s) { s.setCenter(4, 5); s.flip(9, 10, 20); }, 4, 5, {4, 5, 4, 5}},
        {"flip and rotate without a point do nothing",
         [](zkSymbol& s) { s.setCenter(4, 5); s.flip(1); s.rotate(1.0f); }, 4, 5, {4, 5, 4, 5}},
        {"rotation about a point", [](zkSymbol& s) { s.setCenter(10, 0); s.rotate(float(std::numbers::pi), 0, 0); },
         -10, 0, {-10, 0, -10, 0}},
        {"translate along y", [](zkSymbol& s) { s.translate(3.0f, false); }, 0, 3, {0, 3, 0, 3}},
        {"orientation leaves the bounds", [](zkSymbol& s) { s.setDimension(2, 2); s.setOrientation(1.0f); },
         0, 0, {-1, -1, 1, 1}},
    };
    for (Case const& c : cases) {
        zkArrowSymbol symbol(&mSettings);
        c.change(symbol);
        // Rotating by a float pi leaves small rounding residues, hence a tolerance instead of
        // exact equality.
        EXPECT_NEAR(symbol.getXCenter(), c.xCenter, 1e-4) << c.name;
        EXPECT_NEAR(symbol.getYCenter(), c.yCenter, 1e-4) << c.name;
        Bounds const b = boundsOf(symbol);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(b[i], c.bounds[i], 1e-4) << c.name << " " << i;
    }
}

TEST_F(zkSymbol_Test, ContainmentIsInclusiveAndFollowsTheCentre)
{
    mSymbol.setDimension(10, 10);
    EXPECT_TRUE(mSymbol.contains(5, 5));
    EXPECT_FALSE(mSymbol.contains(5.01f, 0));
    mSymbol.setCenter(100, 100);
    EXPECT_TRUE(mSymbol.contains(104, 96));
    EXPECT_FALSE(mSymbol.contains(0, 0));
    float const inside[4] = {96, 96, 104, 104};
    // Starts on the right edge, x = 105, but runs on to 110.
    float const touching[4] = {105, 96, 110, 104};
    float const sticking[4] = {96, 96, 106, 104};
    EXPECT_TRUE(mSymbol.contains(inside));
    EXPECT_FALSE(mSymbol.contains(touching));
    EXPECT_FALSE(mSymbol.contains(sticking));
    // Given as left, top, width and height: 95..105 on both axes is exactly the symbol's own box.
    EXPECT_TRUE(mSymbol.contains(95, 95, 10, 10));
}

} // namespace
