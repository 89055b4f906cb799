#include "zkGridStripes.h"

#include "zkGridTestAxes.h"

#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkBaseChartDepthInfo.h"
#include "zkBasicPaint.h"
#include "zkChart.h"
#include "zkFunction.h"
#include "zkGrid.h"
#include "zkLayer_OLD.h"
#include "zkPaint_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr short kXY = static_cast<short>(zkChart::kXYPlaneIndex);
constexpr short kXZ = static_cast<short>(zkChart::kXZPlaneIndex);
const float kClip[4] = {0, 0, 400, 300};

// The corners of a four-sided stripe.
std::vector<Point> corners(const zkGObject_OLD* shape)
{
    const auto* path = dynamic_cast<const zkPath2D_OLD*>(shape);
    std::vector<Point> out;
    if (path == nullptr)
        return out;
    const std::vector<float> xs = path->getX();
    const std::vector<float> ys = path->getY();
    for (size_t k = 0; k < xs.size(); ++k)
        out.push_back({xs[k], ys[k]});
    return out;
}

// Colours red and blue, in turn, from the first stripe.
void assignRedAndBlue(const zkUserSettings& settings, zkGridStripes& stripes)
{
    zkAssign colors(&settings, zkFunction::kMajorGridStripeColors);
    colors.addShort(1);
    colors.addShort(2);
    const short red[3] = {255, 0, 0};
    const short blue[3] = {0, 0, 255};
    colors.addShortArray(3, red);
    colors.addShortArray(3, blue);
    colors.setArgumentOffset(2);
    stripes.assignColors(&colors);
}

struct StripesFixture : ::testing::Test {
    zkUserSettings settings;
    zkGridTestAxes axes{&settings};
    zkBaseChartDepthInfo depth;

    StripesFixture()
    {
        // X from (50, 250) to (350, 250); Y up to (50, 50) with four major ticks and the
        // minor ticks between them.
        axes.axes = {
            {{50, 250}, {350, 250}, {{50, 250}, {350, 250}}, {}},
            {{50, 250},
             {50, 10},
             {{50, 250}, {50, 190}, {50, 130}, {50, 70}},
             {{50, 230}, {50, 210}, {50, 170}, {50, 150}, {50, 110}, {50, 90}}},
        };
        axes.setDepthInfo(&depth);
    }

    std::unique_ptr<zkLayer_OLD> draw(zkGridStripes& stripes, short shape = zkGrid::kRect)
    {
        stripes.setUp(nullptr, &axes);
        auto layer = std::make_unique<zkLayer_OLD>(zkLayer_OLD::kGrid, kXY, kClip);
        stripes.setUpLayer(*layer, shape);
        EXPECT_FALSE(stripes.isError());
        return layer;
    }

    std::vector<float> bottoms(const zkLayer_OLD& layer)
    {
        std::vector<float> out;
        for (long k = 0; k < layer.getNumOfShapes(); ++k)
            out.push_back(corners(layer.getShape(k)).at(0)[1]);
        return out;
    }
};

// Bands between neighbouring major ticks, nothing past the first and the last; two colours
// alternate from the first band.
TEST_F(StripesFixture, MajorStripesFillEveryIntervalInTurn)
{
    zkGridStripes stripes(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMajor);
    assignRedAndBlue(settings, stripes);
    const auto layer = draw(stripes);
    ASSERT_EQ(layer->getNumOfShapes(), 3);
    EXPECT_EQ(corners(layer->getShape(0)),
              (std::vector<Point>{{50, 250}, {350, 250}, {350, 190}, {50, 190}}));
    for (long k = 0; k < 3; ++k) {
        const auto* paint = dynamic_cast<const zkBasicPaint*>(layer->getShape(k)->getFillPaint());
        ASSERT_NE(paint, nullptr);
        EXPECT_EQ(paint->getRed(), k % 2 == 0 ? 255 : 0) << k;
        EXPECT_EQ(layer->getShape(k)->getBorderStroke(), nullptr) << "stripes have no outline";
    }
}

// Two minor ticks in each of three major intervals: the boundaries run major 0, minor 0, 1,
// major 1, minor 2, 3, major 2, minor 4, 5, major 3; without minor ticks the major bands.
TEST_F(StripesFixture, MinorStripesWalkMajorAndMinorTicksInTurn)
{
    zkGridStripes stripes(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMinor);
    EXPECT_EQ(bottoms(*draw(stripes)),
              (std::vector<float>{250, 230, 210, 190, 170, 150, 130, 110, 90}));
    axes.axes[1].minor.clear();
    EXPECT_EQ(bottoms(*draw(stripes)), (std::vector<float>{250, 190, 130}));
}

// A date-time scaling as the stripes see it: its minor base and the minor intervals of each
// major interval.
class DateTimeScaling : public zkAxisScaling {
public:
    DateTimeScaling(const zkUserSettings* settings, short minorBase, std::vector<long> counts)
        : zkAxisScaling(settings), mMinorBase(minorBase), mCounts(std::move(counts))
    {
    }
    bool isDateTimeScaling() const override { return true; }
    short getMinorScalingBase() const override { return mMinorBase; }
    const std::vector<long>& getNumOfMinorDateTimeIntervals() const override { return mCounts; }

private:
    short mMinorBase;
    std::vector<long> mCounts;
};

// Minor counts (3, 0, 2): three, one and two stripes; weekly minor ticks: only between them.
TEST_F(StripesFixture, DateTimeMinorStripesFollowTheirIntervals)
{
    zkGridStripes stripes(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMinor);
    const DateTimeScaling counted(&settings, 0, {3, 0, 2});
    axes.scaling = &counted;
    axes.axes[1].minor = {{50, 230}, {50, 210}, {50, 110}};
    EXPECT_EQ(bottoms(*draw(stripes)), (std::vector<float>{250, 230, 210, 190, 130, 110}));
    const DateTimeScaling weekly(&settings, zkAxisScaling::kWeek, {});
    axes.scaling = &weekly;
    EXPECT_EQ(bottoms(*draw(stripes)), (std::vector<float>{230, 210}));
}

TEST_F(StripesFixture, AFloorWithoutZAxisIsOneStripeAcrossTheDepth)
{
    depth.setDepth(20, 10);
    zkGridStripes major(&settings, kXZ, zkGrid::kDirection1, zkAxisScaling::kMajor);
    const auto layer = draw(major);
    ASSERT_EQ(layer->getNumOfShapes(), 1);
    EXPECT_EQ(corners(layer->getShape(0)),
              (std::vector<Point>{{50, 250}, {350, 250}, {330, 260}, {30, 260}}));
    zkGridStripes minor(&settings, kXZ, zkGrid::kDirection1, zkAxisScaling::kMinor);
    EXPECT_EQ(draw(minor)->getNumOfShapes(), 0);
}

// Six spokes: six sectors around the centre, five for a wedge; four minor pieces per sector.
TEST_F(StripesFixture, PolygonalSectorsFollowTheAxes)
{
    axes.axes.clear();
    for (int a = 0; a < 6; ++a)
        axes.axes.push_back({{200, 150}, {200.0f + a, 50.0f + a}, {}, {}});
    axes.centre = {200, 150};
    zkGridStripes major(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMajor);
    EXPECT_EQ(draw(major, zkGrid::kPolygonal)->getNumOfShapes(), 6);
    axes.wedge = true;
    EXPECT_EQ(draw(major, zkGrid::kPolygonal)->getNumOfShapes(), 5);
    axes.wedge = false;
    zkGridStripes minor(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMinor);
    axes.radialMinorIntervals = 4;
    EXPECT_EQ(draw(minor, zkGrid::kPolygonal)->getNumOfShapes(), 24);
    axes.radialMinorIntervals = 1;
    EXPECT_EQ(draw(minor, zkGrid::kPolygonal)->getNumOfShapes(), 0);
}

TEST_F(StripesFixture, OvalSectorsReachTheLastMajorTick)
{
    axes.axes.clear();
    for (int a = 0; a < 4; ++a)
        axes.axes.push_back({{200, 150}, {200, 50}, {{200, 150}, {200, 100}, {200, 50}}, {}});
    axes.angles = {0.0f, 1.5707964f, 3.1415927f, 4.712389f};
    axes.majorFrames = {{200, 150, 200, 150}, {150, 100, 250, 200}, {100, 50, 300, 250}};
    axes.centre = {200, 150};
    zkGridStripes major(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMajor);
    const auto layer = draw(major, zkGrid::kOval);
    ASSERT_EQ(layer->getNumOfShapes(), 4);
    const std::vector<Point> first = corners(layer->getShape(0));
    ASSERT_GE(first.size(), 5u);
    EXPECT_NEAR(first.front()[0], 200, 0.01) << "starts at the top of the outer oval";
    EXPECT_NEAR(first.front()[1], 50, 0.01);
    EXPECT_NEAR(first.back()[0], 200, 0.01) << "ends at the centre";
    EXPECT_NEAR(first.back()[1], 150, 0.01);
}

// Four spokes from (200, 150): up, right, down and left, major ticks 0, 50 and 100 points out
// and, when asked, one minor tick in the middle of each major interval.
struct PolarStripes : StripesFixture {
    PolarStripes()
    {
        axes.axes.clear();
        const float dx[4] = {0, 1, 0, -1};
        const float dy[4] = {-1, 0, 1, 0};
        for (int a = 0; a < 4; ++a) {
            Axis axis;
            axis.start = {200, 150};
            axis.end = {200 + 100 * dx[a], 150 + 100 * dy[a]};
            for (float r : {0.0f, 50.0f, 100.0f})
                axis.major.push_back({200 + r * dx[a], 150 + r * dy[a]});
            axes.axes.push_back(axis);
        }
        axes.centre = {200, 150};
        axes.angles = {0.0f, 1.5707964f, 3.1415927f, 4.712389f};
        axes.majorFrames = {{200, 150, 200, 150}, {150, 100, 250, 200}, {100, 50, 300, 250}};
    }
    using Axis = zkGridTestAxes::Axis;

    void addMinorTicks()
    {
        const float dx[4] = {0, 1, 0, -1};
        const float dy[4] = {-1, 0, 1, 0};
        for (int a = 0; a < 4; ++a)
            for (float r : {25.0f, 75.0f})
                axes.axes[static_cast<size_t>(a)].minor.push_back({200 + r * dx[a], 150 + r * dy[a]});
        axes.minorFrames = {{175, 125, 225, 175}, {125, 75, 275, 225}};
    }

    static std::vector<short> verbs(const zkGObject_OLD* shape)
    {
        const auto* path = dynamic_cast<const zkPath2D_OLD*>(shape);
        return path ? path->getVerbs() : std::vector<short>();
    }
    static long figures(const zkGObject_OLD* shape)
    {
        long n = 0;
        for (short v : verbs(shape))
            n += v == zkPath2D_OLD::kVerbMoveTo;
        return n;
    }
    // The last point of the first figure's opening curve: the point before the first lineTo.
    static Point curveEnd(const zkGObject_OLD* shape)
    {
        const std::vector<Point> points = corners(shape);
        size_t n = 0;
        for (short v : verbs(shape)) {
            if (v == zkPath2D_OLD::kVerbLineTo)
                break;
            n += v == zkPath2D_OLD::kVerbCubicTo ? 3 : v == zkPath2D_OLD::kVerbMoveTo ? 1 : 0;
        }
        return n > 0 && n <= points.size() ? points[n - 1] : Point{-1, -1};
    }
    static bool closed(const zkGObject_OLD* shape)
    {
        const std::vector<short> v = verbs(shape);
        return !v.empty() && v.back() == zkPath2D_OLD::kVerbClose;
    }
};

// A ring runs around the inner polygon, crosses along axis 0 and runs back around the outer
// one; a wedge's band runs from the inner polyline over the last axis back along the outer.
TEST_F(PolarStripes, TangentialPolygonRingsRunAroundInnerAndBackAroundOuter)
{
    struct Case {
        bool wedge;
        std::vector<Point> ring; // of stripe 1, between the ticks at 50 and 100
    } const cases[] = {
        {false,
         {{200, 100}, {250, 150}, {200, 200}, {150, 150}, {200, 100}, {200, 50}, {100, 150},
          {200, 250}, {300, 150}, {200, 50}}},
        {true,
         {{200, 100}, {250, 150}, {200, 200}, {150, 150}, {100, 150}, {200, 250}, {300, 150},
          {200, 50}}},
    };
    zkGridStripes stripes(&settings, kXY, zkGrid::kDirection2, zkAxisScaling::kMajor);
    for (const Case& c : cases) {
        axes.wedge = c.wedge;
        const auto layer = draw(stripes, zkGrid::kPolygonal);
        ASSERT_EQ(layer->getNumOfShapes(), 2) << c.wedge;
        EXPECT_EQ(corners(layer->getShape(1)), c.ring) << c.wedge;
        EXPECT_TRUE(closed(layer->getShape(1)));
        EXPECT_EQ(figures(layer->getShape(1)), 1);
    }
}

// Boundaries major 0, minor 0, major 1, minor 1, major 2: four rings, each starting on axis 0
// at its inner boundary. With one major tick there is no interval to walk.
TEST_F(PolarStripes, TangentialMinorPolygonsWalkMajorAndMinorTicks)
{
    addMinorTicks();
    zkGridStripes stripes(&settings, kXY, zkGrid::kDirection2, zkAxisScaling::kMinor);
    const auto layer = draw(stripes, zkGrid::kPolygonal);
    ASSERT_EQ(layer->getNumOfShapes(), 4);
    const float inner[4] = {150, 125, 100, 75};
    for (long s = 0; s < 4; ++s) {
        const std::vector<Point> ring = corners(layer->getShape(s));
        ASSERT_EQ(ring.size(), 10u) << s;
        EXPECT_EQ(ring.front(), (Point{200, inner[s]})) << s;
        EXPECT_EQ(ring.back(), (Point{200, inner[s] - 25})) << s;
    }
    for (auto& axis : axes.axes)
        axis.major.resize(1);
    EXPECT_EQ(draw(stripes, zkGrid::kPolygonal)->getNumOfShapes(), 0);
}

// With a hole a sector runs from the inner ends of its axes to the outer ones: sector 0 is
// (axis 0 start, axis 0 end, axis 1 end, axis 1 start); a minor piece cuts both chords at the
// same fractions.
TEST_F(PolarStripes, DoughnutSectorsReachFromTheHoleToTheAxisEnds)
{
    axes.doughnut = true;
    for (size_t a = 0; a < 4; ++a)
        axes.axes[a].start = axes.axes[a].major[1];
    zkGridStripes major(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMajor);
    const auto sectors = draw(major, zkGrid::kPolygonal);
    ASSERT_EQ(sectors->getNumOfShapes(), 4);
    EXPECT_EQ(corners(sectors->getShape(0)),
              (std::vector<Point>{{200, 100}, {200, 50}, {300, 150}, {250, 150}}));
    axes.radialMinorIntervals = 2;
    zkGridStripes minor(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMinor);
    const auto pieces = draw(minor, zkGrid::kPolygonal);
    ASSERT_EQ(pieces->getNumOfShapes(), 8);
    EXPECT_EQ(corners(pieces->getShape(1)),
              (std::vector<Point>{{250, 100}, {300, 150}, {250, 150}, {225, 125}}));
}

// Rings between the ovals of neighbouring major ticks: a disc where the inner tick lies at the
// centre, else two opposite outlines; a wedge gives a pie sector or a ring sector instead.
TEST_F(PolarStripes, TangentialOvalRingsAreDiscsOrAnnuli)
{
    struct Scaled : zkAxisScaling {
        using zkAxisScaling::zkAxisScaling;
        const std::vector<double>& getMajorValueUC() const override { return values; }
        std::vector<double> values = {0, 1, 2};
    } const scaling(&settings);
    axes.scaling = &scaling;
    zkGridStripes stripes(&settings, kXY, zkGrid::kDirection2, zkAxisScaling::kMajor);
    struct Case {
        bool wedge;
        std::vector<long> figures;
    } const cases[] = {{false, {1, 2}}, {true, {1, 1}}};
    for (const Case& c : cases) {
        axes.wedge = c.wedge;
        const auto layer = draw(stripes, zkGrid::kOval);
        ASSERT_EQ(layer->getNumOfShapes(), 2) << c.wedge;
        for (long s = 0; s < 2; ++s) {
            EXPECT_EQ(figures(layer->getShape(s)), c.figures[size_t(s)]) << c.wedge << s;
            EXPECT_TRUE(closed(layer->getShape(s)));
            // The ring of stripe s reaches 50 (s + 1) points out (an arc's control points a
            // little further).
            float left = 1e9f, right = -1e9f;
            for (const Point& p : corners(layer->getShape(s))) {
                left = std::min(left, p[0]);
                right = std::max(right, p[0]);
            }
            EXPECT_NEAR(right, 200 + 50 * (s + 1), c.wedge ? 1.0 : 0.01) << c.wedge << s;
            EXPECT_NEAR(left, 200 - 50 * (s + 1), c.wedge ? 1.0 : 0.01) << c.wedge << s;
        }
        // A pie sector closes at the centre.
        if (c.wedge) {
            EXPECT_EQ(corners(layer->getShape(0)).back(), (Point{200, 150}));
        }
    }
}

// The ring shape between neighbouring boundaries of the merged walk, outlines taken from the
// tick frames: the first stripe is a disc (major tick 0 at the centre), the others annuli,
// also where the inner boundary is a minor tick.
TEST_F(PolarStripes, TangentialMinorOvalsFollowTheTickFrames)
{
    addMinorTicks();
    zkGridStripes stripes(&settings, kXY, zkGrid::kDirection2, zkAxisScaling::kMinor);
    const auto layer = draw(stripes, zkGrid::kOval);
    ASSERT_EQ(layer->getNumOfShapes(), 4);
    const float outer[4] = {25, 50, 75, 100};
    for (long s = 0; s < 4; ++s) {
        EXPECT_EQ(figures(layer->getShape(s)), s == 0 ? 1 : 2) << s;
        float top = 1e9f;
        for (const Point& p : corners(layer->getShape(s)))
            top = std::min(top, p[1]);
        EXPECT_NEAR(top, 150 - outer[s], 0.01) << s;
    }
}

// Each sector piece runs along the outer oval from its axis in the axes' sense, then back to
// the centre or along the hole's oval.
TEST_F(PolarStripes, OvalSectorPiecesTurnWithTheAxes)
{
    axes.radialMinorIntervals = 2;
    zkGridStripes minor(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMinor);
    struct Case {
        bool clockwise, doughnut;
        std::vector<float> angles;
        float endX; // where piece 0 leaves the outer oval, 45 degrees from the top
        Point last;
    } const cases[] = {
        {true, false, {0.0f, 1.5707964f, 3.1415927f, 4.712389f}, 270.71f, {200, 150}},
        {false, false, {0.0f, -1.5707964f, -3.1415927f, -4.712389f}, 129.29f, {200, 150}},
        // Back along the hole's oval to the axis: its inner end lies 50 points up.
        {true, true, {0.0f, 1.5707964f, 3.1415927f, 4.712389f}, 270.71f, {200, 100}},
    };
    for (const Case& c : cases) {
        axes.clockwise = c.clockwise;
        axes.doughnut = c.doughnut;
        axes.majorFrames[0] = c.doughnut ? std::array<float, 4>{150, 100, 250, 200}
                                         : std::array<float, 4>{200, 150, 200, 150};
        axes.angles = c.angles;
        const auto layer = draw(minor, zkGrid::kOval);
        ASSERT_EQ(layer->getNumOfShapes(), 8) << c.clockwise;
        const std::vector<Point> piece = corners(layer->getShape(0));
        ASSERT_GE(piece.size(), 5u);
        EXPECT_NEAR(piece.front()[0], 200, 0.01) << c.clockwise;
        EXPECT_NEAR(piece.front()[1], 50, 0.01) << c.clockwise;
        EXPECT_NEAR(curveEnd(layer->getShape(0))[0], c.endX, 0.01) << c.clockwise;
        EXPECT_NEAR(curveEnd(layer->getShape(0))[1], 150 - 70.71f, 0.01) << c.clockwise;
        EXPECT_NEAR(piece.back()[0], c.last[0], 0.01) << c.clockwise << c.doughnut;
        EXPECT_NEAR(piece.back()[1], c.last[1], 0.01) << c.clockwise << c.doughnut;
    }
}

// Colours A and B alternate from the centre outwards and from axis 0 around.
TEST_F(PolarStripes, TwoColoursAlternateInRingsAndSectors)
{
    const auto redOrBlue = [this](zkGridStripes& stripes, short shape) {
        assignRedAndBlue(settings, stripes);
        std::vector<int> reds;
        const auto layer = draw(stripes, shape);
        for (long k = 0; k < layer->getNumOfShapes(); ++k)
            reds.push_back(
                dynamic_cast<const zkBasicPaint*>(layer->getShape(k)->getFillPaint())->getRed());
        return reds;
    };
    zkGridStripes rings(&settings, kXY, zkGrid::kDirection2, zkAxisScaling::kMajor);
    EXPECT_EQ(redOrBlue(rings, zkGrid::kPolygonal), (std::vector<int>{255, 0}));
    zkGridStripes sectors(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMajor);
    EXPECT_EQ(redOrBlue(sectors, zkGrid::kOval), (std::vector<int>{255, 0, 255, 0}));
}

TEST(GridStripeStyles, DefaultsAndPatternsFollowTheOrder)
{
    zkUserSettings settings;
    for (short order : {zkAxisScaling::kMajor, zkAxisScaling::kMinor}) {
        zkGridStripes stripes(&settings, kXY, zkGrid::kDirection2, order);
        const auto* paint = dynamic_cast<const zkBasicPaint*>(stripes.getFillPaint(3));
        ASSERT_NE(paint, nullptr);
        EXPECT_EQ(paint->getRed(), order == zkAxisScaling::kMajor ? 136 : 221);
        zkAssign patterns(&settings, zkFunction::kMajorGridStripePatterns);
        patterns.addShort(2);
        patterns.addShort(1);
        patterns.addShort(7);
        patterns.addShort(0);
        patterns.setArgumentOffset(2);
        stripes.assignPatterns(&patterns);
        EXPECT_EQ(stripes.getFillPatterns(), (std::vector<short>{7, 0}));
        EXPECT_EQ(dynamic_cast<const zkBasicPaint*>(stripes.getFillPaint(0))->getPatternIndex(), 7);
        EXPECT_EQ(dynamic_cast<const zkBasicPaint*>(stripes.getFillPaint(1))->getPatternIndex(), 7)
            << "a 0 entry keeps the pattern the paint carries";
        zkAssign none(&settings, zkFunction::kMajorGridStripePatterns);
        none.addShort(2);
        none.addShort(1);
        none.setArgumentOffset(2);
        stripes.assignPatterns(&none);
        EXPECT_EQ(stripes.getFillPatterns(), (std::vector<short>{0}));
    }
}

} // namespace
