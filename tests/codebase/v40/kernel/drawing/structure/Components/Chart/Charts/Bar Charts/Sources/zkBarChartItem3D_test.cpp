// Bars with depth: the shaded colours of their faces and their shadows.
#include "zkBarChartItem3D.h"
#include "zkBarProfile.h"
#include "zkBarStyle.h"
#include "zkBaseChartDepthInfo.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkLayer_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkShadow_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

const float kClip[4] = {0, 0, 500, 500};

// The bar (10, 100, 30, 200) with depth 8 and indent factor 0.25: back face (8, 202) to
// (28, 102), front face (4, 206) to (24, 106).
struct DepthBar : ::testing::Test {
    zkUserSettings settings;
    zkBarStyle style{&settings, 0};
    zkBaseChartDepthInfo depth;
    zkBasicPaint fill{short(200), short(100), short(50)};
    zkBasicPaint border{short(0), short(0), short(0)};
    zkBasicPaint grey{short(80), short(80), short(80)};
    zkBasicStroke stroke{2.0f};
    zkShadow_OLD shadow{&grey, 3.0f, 3.0f};
    const float rect[4] = {10, 100, 30, 200};

    DepthBar()
    {
        depth.setDepth(8, 8);
        depth.setBarDepthIndentFactor(0.25);
    }

};

std::array<short, 3> rgb(const zkPaint_OLD* paint)
{
    auto const* basic = dynamic_cast<const zkBasicPaint*>(paint);
    EXPECT_NE(basic, nullptr);
    if (!basic)
        return {-1, -1, -1};
    return {basic->getRed(), basic->getGreen(), basic->getBlue()};
}

TEST_F(DepthBar, FacesAreShadedByHowTheyFaceTheLight)
{
    zkBarChartItem3D bar(&settings, rect, 1, &style, &depth, 0, 0, zkGRAPH::zkBarProfile::kRect);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesBars, kClip);
    bar.addToLayer(layer, &stroke, &border, &fill, 3);
    ASSERT_EQ(layer.getNumOfShapes(), 6);
    // Back, left, bottom, right, top, front.
    std::array<short, 3> const side = {150, 75, 37};
    std::array<std::array<short, 3>, 6> const expected = {side, side, side, side,
                                                          std::array<short, 3>{174, 87, 43},
                                                          std::array<short, 3>{200, 100, 50}};
    for (long k = 0; k < 6; ++k) {
        auto const* face = dynamic_cast<const zkPath2D_OLD*>(layer.getShape(k));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(rgb(face->getFillPaint()), expected[static_cast<std::size_t>(k)]) << k;
    }
}

TEST_F(DepthBar, ABoxCastsItsBackFaceMovedByTheShadowOffsets)
{
    zkBarChartItem3D bar(&settings, rect, 1, &style, &depth, 0, 0, zkGRAPH::zkBarProfile::kRect);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesBarShadows, kClip);
    bar.addToLayer(layer, &stroke, &shadow, 3);
    ASSERT_EQ(layer.getNumOfShapes(), 1);
    auto const* path = dynamic_cast<const zkPath2D_OLD*>(layer.getShape(0));
    ASSERT_NE(path, nullptr);
    float const corners[4][2] = {{11, 205}, {31, 205}, {31, 105}, {11, 105}};
    ASSERT_GE(path->getNumOfPoints(), 4);
    for (long k = 0; k < 4; ++k) {
        float p[2];
        path->getNthPoint(k, p);
        EXPECT_NEAR(p[0], corners[k][0], 1e-4) << k;
        EXPECT_NEAR(p[1], corners[k][1], 1e-4) << k;
    }
    // The shadow is not lit: its paint comes through undarkened.
    EXPECT_EQ(rgb(path->getFillPaint()), (std::array<short, 3>{80, 80, 80}));
    EXPECT_EQ(rgb(path->getBorderPaint()), (std::array<short, 3>{80, 80, 80}));
    EXPECT_FALSE(bar.isError());
}

TEST_F(DepthBar, OtherProfilesCastShadowsThatDrawNothing)
{
    for (short profile : {short(2), short(3), short(7), short(9)}) {
        zkBarChartItem3D bar(&settings, rect, 1, &style, &depth, 0, 0, profile);
        zkLayer_OLD layer(zkLayer_OLD::kSeriesBarShadows, kClip);
        bar.addToLayer(layer, &stroke, &shadow, 1);
        ASSERT_EQ(layer.getNumOfShapes(), 1) << profile;
        auto const* path = dynamic_cast<const zkPath2D_OLD*>(layer.getShape(0));
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->getNumOfPoints(), 0) << profile;
        EXPECT_EQ(rgb(path->getFillPaint()), (std::array<short, 3>{80, 80, 80})) << profile;
        EXPECT_EQ(path->getBorderPaint(), nullptr) << profile;
    }
}

TEST_F(DepthBar, NoShadowOrNoFlagsAddNothing)
{
    zkBarChartItem3D bar(&settings, rect, 1, &style, &depth, 0, 0, zkGRAPH::zkBarProfile::kRect);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesBarShadows, kClip);
    bar.addToLayer(layer, &stroke, nullptr, 3);
    bar.addToLayer(layer, &stroke, &shadow, 0);
    EXPECT_TRUE(layer.isEmpty());
}

} // namespace
