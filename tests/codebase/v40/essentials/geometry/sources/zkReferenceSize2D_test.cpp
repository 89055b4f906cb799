/*
 * Checks that a reference size reports its width and height as the X and Y lengths, and the
 * diagonal divided by the square root of 2 as its overall length. For 300 x 400 that is 500 /
 * 1.41421 = 353.55, and a square of side 1 gives exactly its side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "zkReferenceSize2D.h"
#include "zkSerialize.h"

using namespace zkGRAPH;

TEST(zkReferenceSize2D, LengthsFollowTheSize)
{
    struct Case {
        double width;
        double height;
        double length;
    };
    Case const cases[] = {
        {300, 400, 500 / std::sqrt(2.0)},
        {3, 4, 5 / std::sqrt(2.0)},
        {1, 1, 1.0},
        {0, 0, 0.0},
    };
    for (Case const& c : cases) {
        zkReferenceSize2D const reference(zkSize2D(c.width, c.height));
        EXPECT_DOUBLE_EQ(reference.getLengthX(), c.width);
        EXPECT_DOUBLE_EQ(reference.getLengthY(), c.height);
        EXPECT_NEAR(reference.getLength(), c.length, 1e-12);
        EXPECT_DOUBLE_EQ(reference.getSize().getWidth(), c.width);
    }
    // A default object behaves like a size of 1 x 1, not like an empty one. The assignment below
    // must replace all three lengths together.
    zkReferenceSize2D reference;
    EXPECT_DOUBLE_EQ(reference.getLengthX(), 1.0);
    EXPECT_DOUBLE_EQ(reference.getLengthY(), 1.0);
    EXPECT_DOUBLE_EQ(reference.getLength(), 1.0);
    reference = zkReferenceSize2D(zkSize2D(300, 400));
    EXPECT_NEAR(reference.getLength(), 353.5533905932738, 1e-9);
    std::string const text = reference.serialize(zkSerialize::kTargetDebug,
                                                 zkSerialize::kAddVariablesOnly,
                                                 zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    EXPECT_NE(text.find("mLengthY: 400"), std::string::npos) << text;
}
