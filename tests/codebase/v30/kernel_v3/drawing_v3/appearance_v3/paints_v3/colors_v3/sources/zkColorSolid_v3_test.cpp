#include <gtest/gtest.h>

#include <memory>

#include "zkColorSolid_v3.h"
#include "zkDictionary_v3.h"
#include "zkPaintConstants_v3.h"

using namespace zkGRAPH;

namespace {

zkColorSolid_v3 solid(zkColor const& color)
{
    return zkColorSolid_v3(color, zkFill_v3(), zkMetadata_v3());
}

} // namespace

TEST(zkColorSolid_v3, HasPaintFromAlphaThreshold)
{
    struct Case {
        zkColor color;
        bool hasPaint;
    } const cases[] = {
        {zkColor(1ul, 2ul, 3ul, 0.002), false},
        {zkColor(1ul, 2ul, 3ul, 0.003), true},
        {zkColor(1ul, 2ul, 3ul, 1.0), true},
        {zkColor(), false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(solid(c.color).hasPaint(), c.hasPaint) << c.color.getAlpha();
}

TEST(zkColorSolid_v3, CopiesNeverCompareEqualAndCloneKeepsTheColour)
{
    zkColorSolid_v3 const red = solid(zkColor(255ul, 0ul, 0ul, 1.0));
    zkColorSolid_v3 const copy(red);
    EXPECT_FALSE(red == copy);
    EXPECT_TRUE(red != copy);
    EXPECT_EQ(red.getClassID(), zkPaintConstants_v3::kColorSolid);
    std::unique_ptr<zkColorABC_v3> const clone(red.clone());
    EXPECT_TRUE(static_cast<zkColorSolid_v3 const&>(*clone).getColor() == red.getColor());
}

TEST(zkColorABC_v3, SetIDRecordsTheObjectName)
{
    zkColorSolid_v3 color = solid(zkColor(255ul, 0ul, 0ul, 1.0));
    color.setID("stroke-red");
    EXPECT_EQ(color.getMetadata()
                  .getAsString(zkDictionary_v3::kObject, zkMetadata_v3::kObjectName)
                  .getStringSTL(),
              "stroke-red");
}
