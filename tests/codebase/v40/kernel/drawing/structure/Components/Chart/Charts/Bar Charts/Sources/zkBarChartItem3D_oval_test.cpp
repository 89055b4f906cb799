// Bars with depth and an oval profile: cylinders made of two side halves and two end ovals.
#include "zkBarChartItem3D.h"
#include "zkBarProfile.h"
#include "zkBarStyle.h"
#include "zkBaseChartDepthInfo.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkBezierCubic2D.h"
#include "zkLayer_OLD.h"
#include "zkLinearGradient.h"
#include "zkMath.h"
#include "zkPath2D.h"
#include "zkPath2D_OLD.h"
#include "zkRadialGradient.h"
#include "zkStroke_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using zkGRAPH::zkMath;
using zkGRAPH::zkPath2D;
using zkGRAPH::zkPoint2D;
using Rgb = std::array<short, 3>;
using Outline = void (zkBarChartItem3D::*)(zkPath2D&) const;

const float kOvalClip[4] = {0, 0, 500, 500};

// The bar (10, 100, 30, 200) with depth 8 and indent factor 0.25: back face (8, 202) to
// (28, 102), front face (4, 206) to (24, 106).
struct OvalBar : ::testing::Test {
    zkUserSettings settings;
    zkBarStyle style{&settings, 0};
    zkBaseChartDepthInfo depth;
    zkBasicPaint fill{short(200), short(100), short(50)};
    zkBasicPaint border{short(100), short(200), short(40)};
    zkBasicStroke stroke{2.0f};
    float rect[4] = {10, 100, 30, 200};

    OvalBar()
    {
        depth.setDepth(8, 8);
        depth.setBarDepthIndentFactor(0.25);
    }

    zkBarChartItem3D bar(short direction = 1) const
    {
        return zkBarChartItem3D(&settings, rect, direction, &style, &depth, 0, 0,
                                zkGRAPH::zkBarProfile::kOval);
    }

    // The objects a bar adds to a layer with the given paints.
    std::unique_ptr<zkLayer_OLD> draw(short direction, const zkPaint_OLD* borderPaint,
                                      const zkPaint_OLD* fillPaint, short flags)
    {
        auto layer = std::make_unique<zkLayer_OLD>(zkLayer_OLD::kSeriesBars, kOvalClip);
        zkBarChartItem3D item = bar(direction);
        item.addToLayer(*layer, &stroke, borderPaint, fillPaint, flags);
        EXPECT_FALSE(item.isError());
        return layer;
    }
};

const zkPath2D_OLD* shape(const zkLayer_OLD& layer, long k)
{
    auto const* path = dynamic_cast<const zkPath2D_OLD*>(layer.getShape(k));
    EXPECT_NE(path, nullptr) << k;
    return path;
}

Rgb rgbOf(const zkColor_OLD* c)
{
    return c ? Rgb{c->getRed(), c->getGreen(), c->getBlue()} : Rgb{-1, -1, -1};
}

Rgb rgb(const zkPaint_OLD* paint)
{
    auto const* basic = dynamic_cast<const zkBasicPaint*>(paint);
    EXPECT_NE(basic, nullptr);
    return basic ? Rgb{basic->getRed(), basic->getGreen(), basic->getBlue()} : Rgb{-1, -1, -1};
}

Rgb darkened(Rgb c, double f)
{
    return {short(c[0] * (1 - f)), short(c[1] * (1 - f)), short(c[2] * (1 - f))};
}

bool near(Rgb a, Rgb b)
{
    for (int j = 0; j < 3; ++j)
        if (std::abs(a[j] - b[j]) > 1)
            return false;
    return true;
}

// The first point of an outline as its path object holds it.
zkPoint2D firstPoint(const zkPath2D_OLD& path)
{
    float p[2];
    path.getNthPoint(0, p);
    return zkPoint2D(p[0], p[1]);
}

TEST_F(OvalBar, FacesComeFromBackToFrontWithTheirShades)
{
    Rgb const fillRgb = {200, 100, 50}, borderRgb = {100, 200, 40};
    Outline const vertical[4] = {&zkBarChartItem3D::setUpOvalVerticalBackPath,
                                 &zkBarChartItem3D::setUpOvalBottomPath,
                                 &zkBarChartItem3D::setUpOvalTopPath,
                                 &zkBarChartItem3D::setUpOvalVerticalFrontPath};
    Outline const horizontal[4] = {&zkBarChartItem3D::setUpOvalHorizontalBackPath,
                                   &zkBarChartItem3D::setUpOvalLeftPath,
                                   &zkBarChartItem3D::setUpOvalRightPath,
                                   &zkBarChartItem3D::setUpOvalHorizontalFrontPath};
    double const shade[4] = {0.25, 0.25, 0.13, 0.0};
    // Bars growing up, down, left and right: the direction picks the axis, not the order.
    for (short direction : {short(1), short(2), short(3), short(4)}) {
        auto const layer = draw(direction, &border, &fill, 3);
        ASSERT_EQ(layer->getNumOfShapes(), 5) << direction;
        const Outline* outlines = direction <= 2 ? vertical : horizontal;
        zkBarChartItem3D const item = bar(direction);
        for (long k = 0; k < 4; ++k) {
            const zkPath2D_OLD* face = shape(*layer, k);
            ASSERT_NE(face, nullptr);
            zkPath2D outline;
            (item.*outlines[k])(outline);
            EXPECT_EQ(face->getNumOfPoints(), static_cast<long>(outline.getPoints().size()))
                << direction << " face " << k;
            EXPECT_NEAR(firstPoint(*face).getX(), outline.getPoints().front().getX(), 1e-3);
            EXPECT_NEAR(firstPoint(*face).getY(), outline.getPoints().front().getY(), 1e-3);
            EXPECT_EQ(rgb(face->getFillPaint()), darkened(fillRgb, shade[k])) << direction << k;
            EXPECT_EQ(rgb(face->getBorderPaint()), darkened(borderRgb, shade[k]))
                << direction << k;
            ASSERT_NE(face->getBorderStroke(), nullptr);
            EXPECT_EQ(face->getBorderStroke()->getLineJoin(), zkStroke_OLD::kJoinRound);
            EXPECT_EQ(face->getBorderStroke()->getLineCap(), zkStroke_OLD::kCapRound);
        }
        const zkPath2D_OLD* closing = shape(*layer, 4);
        ASSERT_NE(closing, nullptr);
        EXPECT_EQ(closing->getNumOfPoints(), 0);
        EXPECT_EQ(closing->getFillPaint(), nullptr);
    }
}

TEST_F(OvalBar, FillOrBorderFlagsLeaveOutTheOtherPaint)
{
    auto const fillOnly = draw(1, &border, &fill, 1);
    auto const borderOnly = draw(1, &border, &fill, 2);
    ASSERT_EQ(fillOnly->getNumOfShapes(), 5);
    ASSERT_EQ(borderOnly->getNumOfShapes(), 5);
    for (long k = 0; k < 4; ++k) {
        EXPECT_NE(shape(*fillOnly, k)->getFillPaint(), nullptr) << k;
        EXPECT_EQ(shape(*fillOnly, k)->getBorderPaint(), nullptr) << k;
        EXPECT_EQ(shape(*fillOnly, k)->getBorderStroke(), nullptr) << k;
        EXPECT_EQ(shape(*borderOnly, k)->getFillPaint(), nullptr) << k;
        EXPECT_NE(shape(*borderOnly, k)->getBorderPaint(), nullptr) << k;
    }
    EXPECT_TRUE(draw(1, &border, &fill, 0)->isEmpty());
}

// An end oval runs through the middles of the edges of its end face, front edge first, in
// four smooth quarters; the first quarter of the top oval bends over (19, 106) and (25, 105).
TEST_F(OvalBar, EndOvalsRunThroughTheMiddlesOfTheirFaceEdges)
{
    struct Case {
        Outline outline;
        const char* name;
        std::array<zkPoint2D, 4> rim;
    } const cases[] = {
        {&zkBarChartItem3D::setUpOvalTopPath, "top",
         {zkPoint2D(14, 106), zkPoint2D(26, 104), zkPoint2D(18, 102), zkPoint2D(6, 104)}},
        {&zkBarChartItem3D::setUpOvalBottomPath, "bottom",
         {zkPoint2D(14, 206), zkPoint2D(26, 204), zkPoint2D(18, 202), zkPoint2D(6, 204)}},
        {&zkBarChartItem3D::setUpOvalLeftPath, "left",
         {zkPoint2D(4, 156), zkPoint2D(6, 204), zkPoint2D(8, 152), zkPoint2D(6, 104)}},
        {&zkBarChartItem3D::setUpOvalRightPath, "right",
         {zkPoint2D(24, 156), zkPoint2D(26, 204), zkPoint2D(28, 152), zkPoint2D(26, 104)}},
    };
    zkBarChartItem3D const item = bar();
    for (const Case& c : cases) {
        zkPath2D path;
        path.moveTo(zkPoint2D(-1, -1));  // a builder starts afresh
        (item.*c.outline)(path);
        std::vector<long> const verbs = {zkPath2D::kVerbMoveTo, zkPath2D::kVerbCubicTo,
                                         zkPath2D::kVerbCubicTo, zkPath2D::kVerbCubicTo,
                                         zkPath2D::kVerbCubicTo, zkPath2D::kVerbClose};
        EXPECT_EQ(path.getVerbs(), verbs) << c.name;
        auto const& points = path.getPoints();
        ASSERT_EQ(points.size(), 13u) << c.name;
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_NEAR(points[3 * k].getX(), c.rim[k % 4].getX(), 1e-4) << c.name << k;
            EXPECT_NEAR(points[3 * k].getY(), c.rim[k % 4].getY(), 1e-4) << c.name << k;
        }
    }
    zkPath2D top;
    item.setUpOvalTopPath(top);
    EXPECT_NEAR(top.getPoints()[1].getX(), 19, 1e-4);
    EXPECT_NEAR(top.getPoints()[1].getY(), 106, 1e-4);
    EXPECT_NEAR(top.getPoints()[2].getX(), 25, 1e-4);
    EXPECT_NEAR(top.getPoints()[2].getY(), 105, 1e-4);
}

// The extreme x or y of an oval, found by walking along its cubic segments.
double extreme(const zkPath2D& oval, bool byX, bool largest)
{
    auto const& p = oval.getPoints();
    double best = largest ? -1e300 : 1e300;
    for (std::size_t s = 0; s + 3 < p.size(); s += 3)
        for (int i = 0; i <= 2000; ++i) {
            double const t = i / 2000.0, u = 1 - t;
            zkPoint2D const q = u * u * u * p[s] + 3 * u * u * t * p[s + 1] +
                                3 * u * t * t * p[s + 2] + t * t * t * p[s + 3];
            double const v = byX ? q.getX() : q.getY();
            best = largest ? std::max(best, v) : std::min(best, v);
        }
    return best;
}

// A side half starts on one end oval's silhouette, runs through two rim points of that end,
// crosses to the other end's silhouette, runs back through the same rim points there and
// closes along the other silhouette line.
TEST_F(OvalBar, SideHalvesRunBetweenTheSilhouettesOfTheirEndOvals)
{
    struct Case {
        Outline outline;
        const char* name;
        Outline firstEnd, secondEnd;
        bool byX;
        bool startAtLargest;
        int rimA, rimB;  // the rim points passed after piece A and after the whole segment
    } const cases[] = {
        {&zkBarChartItem3D::setUpOvalHorizontalBackPath, "horizontal back",
         &zkBarChartItem3D::setUpOvalRightPath, &zkBarChartItem3D::setUpOvalLeftPath, false,
         true, 1, 2},
        {&zkBarChartItem3D::setUpOvalHorizontalFrontPath, "horizontal front",
         &zkBarChartItem3D::setUpOvalRightPath, &zkBarChartItem3D::setUpOvalLeftPath, false,
         false, 3, 0},
        {&zkBarChartItem3D::setUpOvalVerticalBackPath, "vertical back",
         &zkBarChartItem3D::setUpOvalTopPath, &zkBarChartItem3D::setUpOvalBottomPath, true,
         true, 2, 3},
        {&zkBarChartItem3D::setUpOvalVerticalFrontPath, "vertical front",
         &zkBarChartItem3D::setUpOvalTopPath, &zkBarChartItem3D::setUpOvalBottomPath, true,
         false, 0, 1},
    };
    zkBarChartItem3D const item = bar();
    std::vector<long> const verbs = {
        zkPath2D::kVerbMoveTo,  zkPath2D::kVerbCubicTo, zkPath2D::kVerbCubicTo,
        zkPath2D::kVerbCubicTo, zkPath2D::kVerbLineTo,  zkPath2D::kVerbCubicTo,
        zkPath2D::kVerbCubicTo, zkPath2D::kVerbCubicTo, zkPath2D::kVerbClose};
    for (const Case& c : cases) {
        zkPath2D side, first, second;
        (item.*c.outline)(side);
        (item.*c.firstEnd)(first);
        (item.*c.secondEnd)(second);
        EXPECT_EQ(side.getVerbs(), verbs) << c.name;
        auto const& p = side.getPoints();
        ASSERT_EQ(p.size(), 20u) << c.name;
        auto coord = [&](const zkPoint2D& q) { return c.byX ? q.getX() : q.getY(); };
        bool const last = !c.startAtLargest;
        // The oval's boundary points are corners of its flattened outline, which keeps within
        // the flattening tolerance of the curve.
        double const tolerance = zkGRAPH::zkBezierCubic2D::kPolygonMidPointTolerance;
        EXPECT_NEAR(coord(p[0]), extreme(first, c.byX, c.startAtLargest), tolerance) << c.name;
        EXPECT_NEAR(coord(p[9]), extreme(first, c.byX, last), tolerance) << c.name;
        EXPECT_NEAR(coord(p[10]), extreme(second, c.byX, last), tolerance) << c.name;
        EXPECT_NEAR(coord(p[19]), extreme(second, c.byX, c.startAtLargest), tolerance) << c.name;
        auto const& e = first.getPoints();
        auto const& e2 = second.getPoints();
        for (auto [index, rim, end] : {std::tuple{3, c.rimA, &e}, std::tuple{6, c.rimB, &e},
                                       std::tuple{13, c.rimB, &e2}, std::tuple{16, c.rimA, &e2}}) {
            zkPoint2D const& expected = (*end)[static_cast<std::size_t>(3 * rim)];
            EXPECT_NEAR(p[static_cast<std::size_t>(index)].getX(), expected.getX(), 1e-4)
                << c.name << " point " << index;
            EXPECT_NEAR(p[static_cast<std::size_t>(index)].getY(), expected.getY(), 1e-4)
                << c.name << " point " << index;
        }
    }
}

// A gradient from red to blue over the bar. Faces: 0 the back half, 1 the bottom (or left)
// oval, 2 the top (or right) oval, 3 the front half.
struct GradientOvalBar : OvalBar {
    std::unique_ptr<zkLinearGradient> gradient(double angle) const
    {
        auto g = std::make_unique<zkLinearGradient>(angle, false);
        g->addColor(255, 0, 0, 0.0f);
        g->addColor(0, 0, 255, 1.0f);
        return g;
    }
};

Rgb const kRed = {255, 0, 0}, kBlue = {0, 0, 255};

TEST_F(GradientOvalBar, EndOvalsShowTheGradientAlongAnEdgeOfTheFrontFace)
{
    struct End {
        bool solid;
        Rgb first;      // the solid colour, or the first colour of the gradient
        double turned;  // the angle of a gradient
    };
    struct Case {
        double angle;
        short direction;
        End low, high;  // the bottom (left) and the top (right) oval
    } const cases[] = {
        {0.0, 1, {false, darkened(kRed, 0.25), zkMath::kPi025}, {false, kRed, zkMath::kPi025}},
        {zkMath::kPi100, 1, {false, darkened(kRed, 0.25), zkMath::kPi125},
         {false, kRed, zkMath::kPi125}},
        {zkMath::kPi050, 1, {true, darkened(kBlue, 0.25), 0}, {true, kRed, 0}},
        {1.575, 2, {true, darkened(kBlue, 0.25), 0}, {true, kRed, 0}},
        {zkMath::kPi150, 1, {true, darkened(kRed, 0.25), 0}, {true, kBlue, 0}},
        // A horizontal bar: the right oval takes the upper edge's colours, the left the lower.
        {zkMath::kPi050, 4, {true, darkened(kBlue, 0.25), 0}, {true, kRed, 0}},
        {0.0, 3, {false, darkened(kRed, 0.25), zkMath::kPi025}, {false, kRed, zkMath::kPi025}},
    };
    for (const Case& c : cases) {
        auto const g = gradient(c.angle);
        auto const layer = draw(c.direction, &border, g.get(), 1);
        ASSERT_EQ(layer->getNumOfShapes(), 5) << c.angle;
        for (auto [k, end] : {std::pair{1L, c.low}, std::pair{2L, c.high}}) {
            const zkPaint_OLD* paint = shape(*layer, k)->getFillPaint();
            if (end.solid) {
                EXPECT_EQ(rgb(paint), end.first) << c.angle << " face " << k;
                continue;
            }
            auto const* turned = dynamic_cast<const zkLinearGradient*>(paint);
            ASSERT_NE(turned, nullptr) << c.angle << " face " << k;
            EXPECT_NEAR(turned->getAngle(), end.turned, 1e-9) << c.angle;
            EXPECT_FALSE(turned->getIsAngleScalable());
            EXPECT_EQ(rgbOf(turned->getFirstColor()), end.first) << c.angle << " face " << k;
        }
        // The side halves carry the gradient itself, the hidden one in shade.
        auto const* back = dynamic_cast<const zkLinearGradient*>(shape(*layer, 0)->getFillPaint());
        auto const* front = dynamic_cast<const zkLinearGradient*>(shape(*layer, 3)->getFillPaint());
        ASSERT_NE(back, nullptr);
        ASSERT_NE(front, nullptr);
        EXPECT_NEAR(back->getAngle(), c.angle, 1e-9);
        EXPECT_EQ(rgbOf(back->getFirstColor()), darkened(kRed, 0.25));
        EXPECT_EQ(rgbOf(front->getFirstColor()), kRed);
    }
}

// At pi/4 over a front face 20 wide and 60 high the upper edge shows the gradient from 0 to
// 0.25, the lower edge from 0.75 to 1; each end oval stretches its part over 0 to 1.
TEST_F(GradientOvalBar, AtOtherAnglesEndOvalsShowTheirEdgesPartOfTheGradient)
{
    rect[3] = 160;
    auto const g = gradient(zkMath::kPi025);
    auto const layer = draw(1, &border, g.get(), 1);
    ASSERT_EQ(layer->getNumOfShapes(), 5);
    auto const* low = dynamic_cast<const zkLinearGradient*>(shape(*layer, 1)->getFillPaint());
    auto const* high = dynamic_cast<const zkLinearGradient*>(shape(*layer, 2)->getFillPaint());
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    auto colourAt = [&](float t) { zkColor_OLD const c = g->getColor(t); return rgbOf(&c); };
    EXPECT_EQ(rgbOf(high->getFirstColor()), kRed);
    EXPECT_TRUE(near(rgbOf(high->getLastColor()), colourAt(0.25f)));
    EXPECT_TRUE(near(rgbOf(low->getFirstColor()), darkened(colourAt(0.75f), 0.25)));
    EXPECT_EQ(rgbOf(low->getLastColor()), darkened(kBlue, 0.25));
    for (const zkLinearGradient* part : {low, high}) {
        EXPECT_NEAR(part->getFirstOffset(), 0.0, 1e-6);
        EXPECT_NEAR(part->getLastOffset(), 1.0, 1e-6);
        EXPECT_NEAR(part->getAngle(), zkMath::kPi025, 1e-9);
    }
}

// A radial gradient cannot be seen along an edge: the ovals take its last colour.
TEST_F(GradientOvalBar, EndOvalsOfARadialGradientAreSolidInItsLastColour)
{
    zkRadialGradient radial(zkPoint2D(0.5, 0.5), 0.5, true);
    radial.addColor(255, 0, 0, 0.0f);
    radial.addColor(0, 0, 255, 1.0f);
    auto const layer = draw(1, &border, &radial, 1);
    ASSERT_EQ(layer->getNumOfShapes(), 5);
    EXPECT_EQ(rgb(shape(*layer, 1)->getFillPaint()), darkened(kBlue, 0.25));
    EXPECT_EQ(rgb(shape(*layer, 2)->getFillPaint()), darkened(kBlue, 0.13));
    for (long k : {0L, 3L})
        EXPECT_NE(dynamic_cast<const zkRadialGradient*>(shape(*layer, k)->getFillPaint()), nullptr);
}

// As a border the gradient stays on the side halves and the top oval; only the bottom oval
// takes the lower edge's colours.
TEST_F(GradientOvalBar, ALinearGradientBorderIsCutOnlyForTheBottomOval)
{
    auto const g = gradient(0.0);
    auto const layer = draw(1, g.get(), &fill, 2);
    ASSERT_EQ(layer->getNumOfShapes(), 5);
    struct Expected {
        long face;
        double angle;
        double shade;
    } const expected[] = {{0, 0.0, 0.25}, {1, zkMath::kPi025, 0.25}, {2, 0.0, 0.13}, {3, 0.0, 0.0}};
    for (const Expected& e : expected) {
        auto const* paint = dynamic_cast<const zkLinearGradient*>(shape(*layer, e.face)->getBorderPaint());
        ASSERT_NE(paint, nullptr) << e.face;
        EXPECT_NEAR(paint->getAngle(), e.angle, 1e-9) << e.face;
        EXPECT_EQ(rgbOf(paint->getFirstColor()), darkened(kRed, e.shade)) << e.face;
    }
}

// A gradient without colours has no colour to take: each face keeps the gradient itself,
// shaded as a solid paint would be, boxes and cylinders alike.
TEST_F(GradientOvalBar, AGradientWithoutColoursIsKeptOnEveryFace)
{
    zkLinearGradient upright(zkMath::kPi050, false);
    zkRadialGradient radial(zkPoint2D(0.5, 0.5), 0.5, true);
    for (const zkGradientPaint* empty : std::initializer_list<const zkGradientPaint*>{&upright, &radial})
        for (short profile : {zkGRAPH::zkBarProfile::kRect, zkGRAPH::zkBarProfile::kOval}) {
            zkLayer_OLD layer(zkLayer_OLD::kSeriesBars, kOvalClip);
            zkBarChartItem3D item(&settings, rect, 1, &style, &depth, 0, 0, profile);
            item.addToLayer(layer, &stroke, empty, empty, 3);
            EXPECT_FALSE(item.isError()) << profile;
            long const faces = profile == zkGRAPH::zkBarProfile::kRect ? 6 : 4;
            ASSERT_GE(layer.getNumOfShapes(), faces) << profile;
            for (long k = 0; k < faces; ++k) {
                auto const* kept = dynamic_cast<const zkGradientPaint*>(shape(layer, k)->getFillPaint());
                ASSERT_NE(kept, nullptr) << profile << " face " << k;
                EXPECT_EQ(kept->getID(), empty->getID()) << profile << " face " << k;
                EXPECT_EQ(kept->getNumOfColors(), 0);
                EXPECT_NE(dynamic_cast<const zkGradientPaint*>(shape(layer, k)->getBorderPaint()),
                          nullptr);
            }
        }
}

} // namespace
