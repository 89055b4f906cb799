/*
 * Exercises a position that is either a constant or a pair of lengths, with a flag telling which
 * one applies. Switching between the two keeps the other's values, and percentages depend on the
 * reference size set last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zkLength.h"
#include "zkLocation2D.h"
#include "zkSerialize.h"
#include "zkSize2D.h"

using namespace zkGRAPH;

namespace {

TEST(zkLocation2D, AConstantOrTwoLengths)
{
    zkLocation2D location(3L);
    EXPECT_TRUE(location.useConstant());
    EXPECT_EQ(3, location.getConstant());
    EXPECT_EQ(0.0, location.getX());
    EXPECT_EQ(0.0, location.getY());

    // Setting lengths clears the flag but leaves the constant 3 in place; setConstant below
    // likewise leaves both coordinates readable.
    location.setCoordinate(zkLength(72.0, zkLength::kUnitPoint), zkLength(1.0, zkLength::kUnitInch));
    EXPECT_FALSE(location.useConstant());
    EXPECT_EQ(3, location.getConstant());
    EXPECT_DOUBLE_EQ(72.0, location.getX());
    EXPECT_DOUBLE_EQ(72.0, location.getY());
    location.setConstant(5L);
    EXPECT_TRUE(location.useConstant());
    EXPECT_DOUBLE_EQ(72.0, location.getX());
}

TEST(zkLocation2D, PercentagesResolveAgainstTheLastSize)
{
    zkLength const half(0.5, zkLength::kUnitPercent);
    zkLength const points(20.0, zkLength::kUnitPoint);
    zkLocation2D location(half, points);
    EXPECT_EQ(0, location.getConstant());
    // Both coordinates have to be read before a reference size is set, as the comparisons below
    // need the unreferenced values.
    double const before = location.getX();
    double const pointsBefore = location.getY();
    location.setRefLength(zkSize2D(200.0, 50.0));
    EXPECT_DOUBLE_EQ(zkLength(half).getLength(200.0), location.getX());
    EXPECT_NE(before, location.getX());
    EXPECT_DOUBLE_EQ(pointsBefore, location.getY());
    // The new size replaces the old one: x becomes 0.5 * 400 = 200, not a share of the earlier
    // 100.
    location.setRefLength(zkSize2D(400.0, 50.0));
    EXPECT_DOUBLE_EQ(half.getLength(400.0), location.getX());

    std::unique_ptr<zkLocation2D> const copy(location.clone());
    EXPECT_DOUBLE_EQ(location.getX(), copy->getX());
    // Starting from a constant shows that assignment carries over the mode as well as the
    // reference size.
    zkLocation2D assigned(1L);
    assigned = location;
    EXPECT_FALSE(assigned.useConstant());
    EXPECT_DOUBLE_EQ(location.getX(), assigned.getX());

    std::string const text =
        location.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, text.find("mUseConstant")) << text;
    EXPECT_NE(std::string::npos, text.find("20pt")) << text;
    EXPECT_NE(std::string::npos, text.find("mRefLengthX")) << text;
    EXPECT_TRUE(location.serialize(zkSerialize::kTargetDebug, 3, 0, 0, zkString_v3()).isEmpty());
}

} // namespace
