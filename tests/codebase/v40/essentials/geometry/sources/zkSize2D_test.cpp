/*
 * Checks a width and height pair whose constructors and setters raise negative values to 0. The
 * remaining tests cover the tolerant square and empty queries, merging, the diagonal and the text
 * output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "zkSize2D.h"

using zkGRAPH::zkPoint2D;
using zkGRAPH::zkSize2D;
using zkGRAPH::zkString_v3;

namespace {

TEST(zkSize2DTest, EveryWayInClampsNegativeToZero)
{
    EXPECT_EQ(zkSize2D(-3, 4), zkSize2D(0, 4));
    EXPECT_EQ(zkSize2D(zkPoint2D(-1, -1)), zkSize2D(0, 0));
    zkSize2D s(5, 5);
    EXPECT_DOUBLE_EQ(s.setWidth(-0.5).getWidth(), 0.0);
    EXPECT_DOUBLE_EQ(s.setHeight(-7).getHeight(), 0.0);
    s.set(-1, 2);
    EXPECT_DOUBLE_EQ(s.getWidth(), 0.0);
    EXPECT_DOUBLE_EQ(s.getHeight(), 2.0);
    // A NaN is not below 0 and passes.
    EXPECT_TRUE(std::isnan(zkSize2D(std::nan(""), 1).getWidth()));
}

TEST(zkSize2DTest, SquareEmptyAndEquality)
{
    // Emptiness needs both dimensions at zero within a tolerance, so 0 x 5 is not empty but 1e-20
    // x 0 is. A difference of 0.009 still passes as square and 0.02 does not, while 0 x 0 is not a
    // square at all.
    struct Case {
        zkSize2D size;
        bool square;
        bool empty;
    } const cases[] = {
        {zkSize2D(0, 0), false, true},
        {zkSize2D(0, 5), false, false},
        {zkSize2D(100, 100.009), true, false},
        {zkSize2D(100, 100.02), false, false},
        {zkSize2D(1e-20, 0), false, true},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.size.isSquare(), c.square) << c.size.getWidth() << "x" << c.size.getHeight();
        EXPECT_EQ(c.size.isEmpty(), c.empty) << c.size.getWidth() << "x" << c.size.getHeight();
    }
    // Inequality is far stricter than the square test: a difference of 0.000001 already counts.
    EXPECT_TRUE(zkSize2D(1, 2) != zkSize2D(1, 2.000001));
    EXPECT_DOUBLE_EQ(zkSize2D(3, 4).getDiagonal(), 5.0);
}

TEST(zkSize2DTest, MergeTakesLargerOfEachDimension)
{
    // Width comes from one operand and height from the other, so the result equals neither input.
    zkSize2D s(10, 2);
    EXPECT_EQ(s.merge(zkSize2D(4, 7)), zkSize2D(10, 7));
}

TEST(zkSize2DTest, TextForms)
{
    EXPECT_EQ(zkSize2D(2.5, 4).toString(zkString_v3("%1 x %2")).getStringSTL(), "2.5 x 4");
    EXPECT_TRUE(zkSize2D(1, 1).serialize(2, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const text = zkSize2D(1, 2).serialize(2, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(text.find("mWidth"), std::string::npos);
    EXPECT_NE(text.find("mHeight"), std::string::npos);
}

} // namespace
