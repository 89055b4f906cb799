// Bars with depth: the shaded colours of their faces and their shadows.
#include "zkBarChartItem3D.h"
#include "zkBarProfile.h"
#include "zkBarStyle.h"
#include "zkBaseChartDepthInfo.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkLayer_OLD.h"
#include "zkLinearGradient.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"
#include "zkShadow_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Wide enough to hold every face and shadow of the bars below, so clipping changes no expected
// value.
const float kBoxClip[4] = {0, 0, 500, 500};

// The bar (10, 100, 30, 200) with depth 8 and indent factor 0.25: back face (8, 202) to
// (28, 102), front face (4, 206) to (24, 106).
struct DepthBar : ::testing::Test {
    // Declared before the style, because members are built in order of declaration and the style
    // takes this object's address.
    zkUserSettings settings;
    zkBarStyle style{&settings, 0};
    zkBaseChartDepthInfo depth;
    zkBasicPaint fill{short(200), short(100), short(50)};
    zkBasicPaint border{short(0), short(0), short(0)};
    zkBasicPaint grey{short(80), short(80), short(80)};
    zkBasicStroke stroke{2.0f};
    // Its paint is a grey that differs from the fill and the border, so a shadow drawn with the
    // bar's own paints would show up in the colour checks.
    zkShadow_OLD shadow{&grey, 3.0f, 3.0f};
    // With depth 8 and indent factor 0.25 the bar is set in by 8 * 0.25 = 2 at the back and at the
    // front, which leaves 8 - 2 - 2 = 4 of depth. The back face is therefore the rectangle moved
    // by (-2, +2), and the front face the back face moved by a further (-4, +4).
    const float rect[4] = {10, 100, 30, 200};

    DepthBar()
    {
        depth.setDepth(8, 8);
        depth.setBarDepthIndentFactor(0.25);
    }

};

std::array<short, 3> paintRgb(const zkPaint_OLD* paint)
{
    // A paint of another kind, such as a gradient, gives null here. The EXPECT records the failure
    // and the function goes on, since the ASSERT macros return without a value and cannot be used
    // in a function that returns one. The -1 values then match no expected colour.
    auto const* basic = dynamic_cast<const zkBasicPaint*>(paint);
    EXPECT_NE(basic, nullptr);
    if (!basic)
        return {-1, -1, -1};
    return {basic->getRed(), basic->getGreen(), basic->getBlue()};
}

// Side faces lose a quarter of each component, the top loses 13 percent and the front nothing.
// Fractions are cut off, not rounded: 50 * 0.75 = 37.5 gives 37, and 50 * 0.87 = 43.5 gives 43.
TEST_F(DepthBar, FacesAreShadedByHowTheyFaceTheLight)
{
    zkBarChartItem3D bar(&settings, rect, 1, &style, &depth, 0, 0, zkGRAPH::zkBarProfile::kRect);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesBars, kBoxClip);
    // Flags 3 ask for both the fill (1) and the border (2).
    bar.addToLayer(layer, &stroke, &border, &fill, 3);
    // An ASSERT, because the loop below reads six shapes by index.
    ASSERT_EQ(layer.getNumOfShapes(), 6);
    // Back, left, bottom, right, top, front.
    std::array<short, 3> const side = {150, 75, 37};
    std::array<std::array<short, 3>, 6> const expected = {side, side, side, side,
                                                          std::array<short, 3>{174, 87, 43},
                                                          std::array<short, 3>{200, 100, 50}};
    for (long k = 0; k < 6; ++k) {
        auto const* face = dynamic_cast<const zkPath2D_OLD*>(layer.getShape(k));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(paintRgb(face->getFillPaint()), expected[static_cast<std::size_t>(k)]) << k;
    }
}

// A gradient from red to blue at angle a over the bar (10, 100, 30, 200): its front face is
// 20 wide and 100 high.
struct GradientBar : DepthBar {
    // Builds a fresh gradient and layer, adds the bar with its fill only and returns the fill
    // paint of each face in the order in which the faces were added. The paints still belong to
    // others: the result is good until the next call, which replaces the layer and the gradient.
    std::vector<const zkPaint_OLD*> faces(double angle)
    {
        makeGradient(angle);
        layer = std::make_unique<zkLayer_OLD>(zkLayer_OLD::kSeriesBars, kBoxClip);
        // The bar is gone when the function returns, so the paints handed out must not depend on
        // it.
        zkBarChartItem3D bar(&settings, rect, 1, &style, &depth, 0, 0, zkGRAPH::zkBarProfile::kRect);
        bar.addToLayer(*layer, &stroke, &border, gradient.get(), 1);
        std::vector<const zkPaint_OLD*> paints;
        for (long k = 0; k < layer->getNumOfShapes(); ++k)
            paints.push_back(dynamic_cast<const zkPath2D_OLD*>(layer->getShape(k))->getFillPaint());
        return paints;
    }

    void makeGradient(double angle)
    {
        gradient = std::make_unique<zkLinearGradient>(angle, false);
        gradient->addColor(255, 0, 0, 0.0f);
        gradient->addColor(0, 0, 255, 1.0f);
    }

    // Both are members rather than locals of faces() so that the paints it returns stay alive
    // while a test looks at them.
    std::unique_ptr<zkLinearGradient> gradient;
    std::unique_ptr<zkLayer_OLD> layer;
};

// Follows the order in which the item adds its faces to the layer, so that an enumerator can index
// the result of faces() or a layer's shapes. A change of that order has to be made here too.
enum Face { kBack, kLeft, kBottom, kRight, kTop, kFront };

// A missing colour gives -1 in each component, which equals no real colour, so the comparison
// fails instead of reading through null.
std::array<short, 3> colorRgb(const zkColor_OLD* c)
{
    return c ? std::array<short, 3>{c->getRed(), c->getGreen(), c->getBlue()}
             : std::array<short, 3>{-1, -1, -1};
}

// Each case names one side face that runs across the gradient's direction and so shows a single
// end colour, and one that runs along it and shows the gradient turned. At 0 the right face lies
// at the blue end. At pi the direction is reversed and the same face is red.
TEST_F(GradientBar, AtHorizontalAndVerticalAnglesSideFacesShowAnEndColourOrTurnTheGradient)
{
    using zkGRAPH::zkMath;
    // 255 * 0.75 = 191.25, cut off to 191.
    std::array<short, 3> const red = {191, 0, 0}, blue = {0, 0, 191}; // darkened by a quarter
    // The angles 0.005 and 1.58 lie just off 0 and pi/2 and must be treated as horizontal and
    // vertical. The turned angle is pi/4 for the cases near 0 and pi/2, and 5 pi/4 for pi and 3
    // pi/2, so the turned gradient keeps its sense of direction.
    struct Case {
        double angle;
        Face solidFace;
        std::array<short, 3> colour;
        Face turnedFace;
        double turnedTo;
    } const cases[] = {
        {0.0, kRight, blue, kTop, zkMath::kPi025},
        {0.005, kLeft, red, kBottom, zkMath::kPi025},
        {zkMath::kPi100, kRight, red, kTop, zkMath::kPi125},
        {zkMath::kPi050, kBottom, blue, kLeft, zkMath::kPi025},
        {1.58, kBottom, blue, kRight, zkMath::kPi025},
        {zkMath::kPi150, kBottom, red, kRight, zkMath::kPi125},
    };
    for (const Case& c : cases) {
        auto const paints = faces(c.angle);
        ASSERT_EQ(paints.size(), 6u);
        EXPECT_EQ(paintRgb(paints[c.solidFace]), c.colour) << c.angle;
        auto const* turned = dynamic_cast<const zkLinearGradient*>(paints[c.turnedFace]);
        ASSERT_NE(turned, nullptr) << c.angle;
        EXPECT_NEAR(turned->getAngle(), c.turnedTo, 1e-9) << c.angle;
        EXPECT_FALSE(turned->getIsAngleScalable());
        // The front face keeps the gradient as it is.
        auto const* front = dynamic_cast<const zkLinearGradient*>(paints[kFront]);
        ASSERT_NE(front, nullptr);
        // Compared with the angle as given: 0.005 must stay 0.005 here, although the side faces
        // treat it as horizontal.
        EXPECT_NEAR(front->getAngle(), c.angle, 1e-9);
    }
}

// At pi/4 the cut lies at 1/6: the top face shows the gradient from 0 to 1/6, the right face
// the rest, each stretched over the face and turned to pi/4.
TEST_F(GradientBar, AtOtherAnglesSideFacesShowTheirCutOfTheGradient)
{
    auto const paints = faces(zkGRAPH::zkMath::kPi025);
    ASSERT_EQ(paints.size(), 6u);
    auto const* top = dynamic_cast<const zkLinearGradient*>(paints[kTop]);
    auto const* right = dynamic_cast<const zkLinearGradient*>(paints[kRight]);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(right, nullptr);
    // The cut is the width's share of width plus height: 20 / (20 + 100) = 1/6. The top's last
    // colour and the right's first both come from this one colour, each darkened by its own face's
    // factor.
    zkColor_OLD const cut = gradient->getColor(1.0f / 6.0f);
    // Repeats the shading by hand, cutting off fractions through the conversion to short: 255 *
    // 0.87 = 221.85 gives 221.
    auto darkened = [](const zkColor_OLD& c, double f) {
        return std::array<short, 3>{short(c.getRed() * (1 - f)), short(c.getGreen() * (1 - f)),
                                    short(c.getBlue() * (1 - f))};
    };
    EXPECT_EQ(colorRgb(top->getFirstColor()), (std::array<short, 3>{221, 0, 0}));
    // The cut colour is a mix that is rounded to whole numbers before it is darkened here, so one
    // unit of difference per component is allowed. The end colours 221 and 191 involve no mixing
    // and are compared exactly.
    auto near = [](std::array<short, 3> a, std::array<short, 3> b) {
        for (int j = 0; j < 3; ++j)
            if (std::abs(a[j] - b[j]) > 1)
                return false;
        return true;
    };
    EXPECT_TRUE(near(colorRgb(top->getLastColor()), darkened(cut, 0.13)));
    EXPECT_TRUE(near(colorRgb(right->getFirstColor()), darkened(cut, 0.25)));
    EXPECT_EQ(colorRgb(right->getLastColor()), (std::array<short, 3>{0, 0, 191}));
    EXPECT_NEAR(top->getAngle(), zkGRAPH::zkMath::kPi025, 1e-9);
}

// A bar without width leaves no part of the gradient to stretch: its faces show the end
// colour their cut keeps, never a gradient divided by zero.
TEST_F(GradientBar, AFrontFaceWithoutWidthGivesTheSideFacesASolidEndColour)
{
    // Left and right edge are equal, so the cut is 0 / (0 + 100) = 0.
    const float flat[4] = {10, 100, 10, 200};
    // Called directly, since faces() works on the fixture's rectangle and not on this one.
    makeGradient(zkGRAPH::zkMath::kPi025);
    zkLayer_OLD target(zkLayer_OLD::kSeriesBars, kBoxClip);
    zkBarChartItem3D bar(&settings, flat, 1, &style, &depth, 0, 0, zkGRAPH::zkBarProfile::kRect);
    bar.addToLayer(target, &stroke, &border, gradient.get(), 1);
    ASSERT_EQ(target.getNumOfShapes(), 6);
    // Quadrant 1, w = 0: the top face keeps 0 to T1 = 0, the right face T1 to 1.
    auto fill = [&](long k) { return dynamic_cast<const zkPath2D_OLD*>(target.getShape(k))->getFillPaint(); };
    EXPECT_EQ(paintRgb(fill(kTop)), (std::array<short, 3>{221, 0, 0}));
    // The right face keeps the whole range from 0 to 1, so there is still a gradient to stretch.
    EXPECT_NE(dynamic_cast<const zkLinearGradient*>(fill(kRight)), nullptr);
}

TEST_F(DepthBar, ABoxCastsItsBackFaceMovedByTheShadowOffsets)
{
    zkBarChartItem3D bar(&settings, rect, 1, &style, &depth, 0, 0, zkGRAPH::zkBarProfile::kRect);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesBarShadows, kBoxClip);
    bar.addToLayer(layer, &stroke, &shadow, 3);
    ASSERT_EQ(layer.getNumOfShapes(), 1);
    auto const* path = dynamic_cast<const zkPath2D_OLD*>(layer.getShape(0));
    ASSERT_NE(path, nullptr);
    // The back face from (8, 202) to (28, 102) moved by the offsets (3, 3), starting at the lower
    // left corner and going along the lower edge first.
    float const corners[4][2] = {{11, 205}, {31, 205}, {31, 105}, {11, 105}};
    // At least four, as only the corners matter here and the path may hold further points.
    ASSERT_GE(path->getNumOfPoints(), 4);
    for (long k = 0; k < 4; ++k) {
        float p[2];
        path->getNthPoint(k, p);
        EXPECT_NEAR(p[0], corners[k][0], 1e-4) << k;
        EXPECT_NEAR(p[1], corners[k][1], 1e-4) << k;
    }
    // The shadow is not lit: its paint comes through undarkened.
    EXPECT_EQ(paintRgb(path->getFillPaint()), (std::array<short, 3>{80, 80, 80}));
    // With the border flag set, the shadow's paint serves for the outline as well as for the fill.
    EXPECT_EQ(paintRgb(path->getBorderPaint()), (std::array<short, 3>{80, 80, 80}));
    EXPECT_FALSE(bar.isError());
}

// Such a shadow still takes a place in the layer, as a path without points. It carries the
// shadow's fill paint but no border paint, because flags 1 ask for the fill only.
TEST_F(DepthBar, OtherProfilesCastShadowsThatDrawNothing)
{
    for (short profile : {short(2), short(3), short(7), short(9)}) {
        zkBarChartItem3D bar(&settings, rect, 1, &style, &depth, 0, 0, profile);
        zkLayer_OLD layer(zkLayer_OLD::kSeriesBarShadows, kBoxClip);
        bar.addToLayer(layer, &stroke, &shadow, 1);
        ASSERT_EQ(layer.getNumOfShapes(), 1) << profile;
        auto const* path = dynamic_cast<const zkPath2D_OLD*>(layer.getShape(0));
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->getNumOfPoints(), 0) << profile;
        EXPECT_EQ(paintRgb(path->getFillPaint()), (std::array<short, 3>{80, 80, 80})) << profile;
        EXPECT_EQ(path->getBorderPaint(), nullptr) << profile;
    }
}

// Both calls go to the same layer, so a shape added by either one fails the check at the end.
TEST_F(DepthBar, NoShadowOrNoFlagsAddNothing)
{
    zkBarChartItem3D bar(&settings, rect, 1, &style, &depth, 0, 0, zkGRAPH::zkBarProfile::kRect);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesBarShadows, kBoxClip);
    bar.addToLayer(layer, &stroke, nullptr, 3);
    bar.addToLayer(layer, &stroke, &shadow, 0);
    EXPECT_TRUE(layer.isEmpty());
}

} // namespace
