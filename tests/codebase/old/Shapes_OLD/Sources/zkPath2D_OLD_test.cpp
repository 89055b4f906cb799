/*
 * Builds paths from verbs and matching x and y lists, then checks what copying, transforming, hit
 * testing, flattening and drawing make of them against fixed values. A shared fixture supplies the
 * settings that paths and symbols are built with, and a derived one adds a painted triangle and a
 * device that records the calls it gets. Many tests walk a table whose cases pair a function that
 * changes a path with the lists or bounds it must then have. Asking a path for its bounds can make
 * it measure itself, and later translations, knobs and copies depend on that, so where a test asks
 * for bounds is part of what it tests.
 */
#include "zkPath2D_OLD.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "zkArrowSymbol.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkBasicSymbol.h"
#include "zkError.h"
#include "zkLimits.h"
#include "zkObjectSpecs.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkSymbolArray.h"
#include "zkTransform2D_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bounds = std::array<float, 4>;
// An empty path reports inverted bounds: the low edges at kMax and the high edges at -kMax. That
// is the neutral start for taking minima and maxima, and no point can lie inside such a box.
constexpr float kMax = zkLimits::kMaxFloatValue;
// Typed short so that the tables can list them directly in a std::vector<short>, the type
// getVerbs() is compared with.
constexpr short M = zkPath2D_OLD::kVerbMoveTo, L = zkPath2D_OLD::kVerbLineTo,
                Q = zkPath2D_OLD::kVerbQuadraticTo, C = zkPath2D_OLD::kVerbCubicTo,
                Z = zkPath2D_OLD::kVerbClose;

// Returns the corners as least x, least y, greatest x, greatest y, not as a position with a size.
// The call is more than a read: if the path has changed since it was last measured, it is measured
// here, so adding or moving a call can change what a test proves.
Bounds boundsOf(zkGObject_OLD& object)
{
    Bounds b;
    object.getBounds(b.data());
    return b;
}

// GoogleTest makes a new fixture for each test, so no settings carry over between tests. Paths are
// given the address of mSettings, which as a member outlives the paths local to a test body.
class zkPath2D_OLD_Test : public ::testing::Test {
protected:
    zkUserSettings mSettings;
};

// A move or a line stores one point, a quadratic two, a cubic three and a close none. The list
// lengths follow from the verbs: M, Q, Z holds 1 + 2 + 0 = 3 points.
TEST_F(zkPath2D_OLD_Test, VerbsPointsAndBounds)
{
    struct Case {
        const char* name;
        std::function<void(zkPath2D_OLD&)> build;
        std::vector<short> verbs;
        std::vector<float> x, y;
        Bounds bounds;
    };
    // In the smooth cubic case the previous control point (10, 10) is mirrored in the current
    // point (10, 0): 2 * 10 - 10 = 10 and 2 * 0 - 10 = -10. The stored control point (10, -10)
    // also pulls the bounds down to -10. After a line there is nothing to mirror, so the smooth
    // quadratic stores the current point (4, 0) a second time as its control point.
    Case const cases[] = {
        {"line on empty path starts at origin", [](zkPath2D_OLD& p) { p.lineTo(5, 5); },
         {M, L}, {0, 5}, {0, 5}, {0, 0, 5, 5}},
        {"consecutive moves collapse",
         [](zkPath2D_OLD& p) { p.moveTo(1, 1); p.moveTo(2, 3); },
         {M}, {2}, {3}, {2, 3, 2, 3}},
        {"move to the current point continues the sub-path",
         [](zkPath2D_OLD& p) { p.moveTo(0, 0); p.lineTo(4, 4); p.moveTo(4, 4); p.lineTo(8, 0); },
         {M, L, L}, {0, 4, 8}, {0, 4, 0}, {0, 0, 8, 4}},
        {"control points count for the bounds",
         [](zkPath2D_OLD& p) { p.moveTo(0, 0); p.cubicTo(0, 100, 100, 100, 100, 0); },
         {M, C}, {0, 0, 100, 100}, {0, 100, 100, 0}, {0, 0, 100, 100}},
        {"quadratic, then closed",
         [](zkPath2D_OLD& p) { p.moveTo(0, 0); p.quadraticTo(5, -5, 10, 0); EXPECT_TRUE(p.close()); },
         {M, Q, Z}, {0, 5, 10}, {0, -5, 0}, {0, -5, 10, 0}},
        {"close after a move appends nothing",
         [](zkPath2D_OLD& p) { p.moveTo(1, 1); EXPECT_FALSE(p.close()); },
         {M}, {1}, {1}, {1, 1, 1, 1}},
        {"second close appends nothing",
         [](zkPath2D_OLD& p) { p.lineTo(1, 1); EXPECT_TRUE(p.close()); EXPECT_FALSE(p.close()); },
         {M, L, Z}, {0, 1}, {0, 1}, {0, 0, 1, 1}},
        {"smooth cubic mirrors the previous control point",
         [](zkPath2D_OLD& p) { p.moveTo(0, 0); p.cubicTo(0, 10, 10, 10, 10, 0); p.cubicTo(20, -10, 20, 0); },
         {M, C, C}, {0, 0, 10, 10, 10, 20, 20}, {0, 10, 10, 0, -10, -10, 0}, {0, -10, 20, 10}},
        {"smooth quadratic after a line starts at the current point",
         [](zkPath2D_OLD& p) { p.lineTo(4, 0); p.quadraticTo(8, 4); },
         {M, L, Q}, {0, 4, 4, 8}, {0, 0, 0, 4}, {0, 0, 8, 4}},
        {"empty path", [](zkPath2D_OLD&) {}, {}, {}, {}, {kMax, kMax, -kMax, -kMax}},
    };
    for (Case const& c : cases) {
        zkPath2D_OLD path(&mSettings);
        c.build(path);
        EXPECT_EQ(path.getVerbs(), c.verbs) << c.name;
        EXPECT_EQ(path.getX(), c.x) << c.name;
        EXPECT_EQ(path.getY(), c.y) << c.name;
        EXPECT_EQ(boundsOf(path), c.bounds) << c.name;
        EXPECT_FALSE(path.isError()) << c.name;
    }
}

// The single lineTo stores a move to (0, 0) and a line to (3, 4), so 0 and 1 are the valid indices
// and 2 is the first one past the end.
TEST_F(zkPath2D_OLD_Test, AccessorsOutsideTheListsAnswerUnknownOrZero)
{
    zkPath2D_OLD path(&mSettings);
    path.lineTo(3, 4);
    EXPECT_EQ(path.getNthVerb(-1), zkPath2D_OLD::kVerbUnknown);
    EXPECT_EQ(path.getNthVerb(2), zkPath2D_OLD::kVerbUnknown);
    // Filled with nines so that the zeros below prove that getNthPoint writes to the array for a
    // bad index instead of leaving it alone.
    float p[2] = {9, 9};
    path.getNthPoint(2, p);
    EXPECT_EQ(p[0], 0.0f);
    EXPECT_EQ(p[1], 0.0f);
    path.getNthPoint(1, p);
    EXPECT_EQ(p[0], 3.0f);
    EXPECT_FALSE(path.contains(10, 10));
    zkPath2D_OLD empty(&mSettings);
    EXPECT_FALSE(empty.contains(0, 0));
}

TEST_F(zkPath2D_OLD_Test, SetBoundsStandsUntilThePathChanges)
{
    zkPath2D_OLD path(&mSettings);
    path.lineTo(1, 1);
    // The rectangle is given as position and size, while bounds are corners: -5 + 20 = 15 and -5 +
    // 30 = 25.
    path.setBounds(zkGRAPH::zkRect2D(-5, -5, 20, 30));
    EXPECT_EQ(boundsOf(path), (Bounds{-5, -5, 15, 25}));
    // A new point discards the set rectangle altogether. The bounds come from the points (0, 0),
    // (1, 1) and (2, 3) alone and are not joined with the old box.
    path.lineTo(2, 3);
    EXPECT_EQ(boundsOf(path), (Bounds{0, 0, 2, 3}));
}

TEST_F(zkPath2D_OLD_Test, CopyTakesPointsBoundsStateButNotTheWindingRule)
{
    zkPath2D_OLD path(&mSettings);
    path.moveTo(1, 2);
    path.lineTo(3, 4);
    path.setWindingRule(zkGObject2D::kWindingNonZero);
    path.setIsVisible(false);
    zkPath2D_OLD const copy(path);
    EXPECT_EQ(copy.getVerbs(), path.getVerbs());
    EXPECT_EQ(copy.getX(), path.getX());
    // The source has the non-zero rule at this point, yet the copy has even-odd. Code that copies
    // a path and needs its winding rule must set the rule again on the copy.
    EXPECT_EQ(copy.getWindingRule(), zkGObject2D::kWindingEvenOdd);
    EXPECT_FALSE(copy.getIsVisible());
    // An unknown rule does not leave the previous one standing: the non-zero rule set above is
    // replaced by even-odd.
    path.setWindingRule(7);
    EXPECT_EQ(path.getWindingRule(), zkGObject2D::kWindingEvenOdd);
}

TEST_F(zkPath2D_OLD_Test, ConvertedListsAreStoredAsGivenAndWalkersStopAtMissingPoints)
{
    using zkGRAPH::zkPoint2D;
    zkPath2D_OLD path(&mSettings);
    // Codes 2, 3 and 1 come back as move, line and close. The close has no point of its own, so
    // four verbs go with three points.
    path.setPath_CONVERT({2, 3, 3, 1}, {zkPoint2D(0, 0), zkPoint2D(10, 0), zkPoint2D(10, 10)});
    EXPECT_EQ(path.getVerbs(), (std::vector<short>{M, L, L, Z}));
    EXPECT_EQ(path.getY(), (std::vector<float>{0, 0, 10}));

    // More verbs than points: kept as given, and flattening stops instead of overrunning.
    path.setPath_CONVERT({2, 3, 5, 3}, {zkPoint2D(0, 0), zkPoint2D(10, 0), zkPoint2D(5, 5)});
    EXPECT_EQ(path.getNumOfVerbs(), 4);
    EXPECT_EQ(path.getNumOfPoints(), 3);
    std::vector<float> x, y;
    std::vector<long> starts;
    // The move and the line use up (0, 0) and (10, 0). One point is left, too few for the verb
    // given as 5, so the walk ends there and the line after it is not reached. What was flattened
    // so far is kept: two points, with starts 0 and 2.
    zkPath2D_OLD::toPolygon(x, y, starts, path.getVerbs(), path.getX(), path.getY());
    EXPECT_EQ(x, (std::vector<float>{0, 10}));
    EXPECT_EQ(starts, (std::vector<long>{0, 2}));
}

TEST_F(zkPath2D_OLD_Test, ToPolygonWalksEveryVerb)
{
    struct Case {
        const char* name;
        std::vector<short> verbs;
        std::vector<float> x, y;
        std::vector<float> outX, outY;
        // Holds the index of the first output point of each sub-path and, at the end, the total
        // number of points. With two sub-paths of 2 and 3 points this is 0, 2, 5, so sub-path i
        // runs from starts[i] up to but not including starts[i + 1].
        std::vector<long> starts;
    };
    // A close repeats the first point of its own sub-path, which is why the second sub-path ends
    // with 5 again and not with 0. A curve as the first verb has no current point to start from,
    // so the output stays empty and starts holds just the total, 0.
    Case const cases[] = {
        {"closed square side", {M, L, L, Z}, {0, 10, 10}, {0, 0, 10},
         {0, 10, 10, 0}, {0, 0, 10, 0}, {0, 4}},
        {"two sub-paths", {M, L, M, L, Z}, {0, 1, 5, 6}, {0, 0, 5, 5},
         {0, 1, 5, 6, 5}, {0, 0, 5, 5, 5}, {0, 2, 5}},
        {"flat cubic stays one piece", {M, C}, {0, 1, 2, 3}, {0, 0, 0, 0},
         {0, 1, 2, 3}, {0, 0, 0, 0}, {0, 4}},
        {"done ends the walk", {M, L, zkPath2D_OLD::kVerbDone, L}, {0, 1, 2}, {0, 0, 0},
         {0, 1}, {0, 0}, {0, 2}},
        {"curve without a start point ends the walk", {Q, L}, {1, 2, 3}, {1, 2, 3},
         {}, {}, {0}},
    };
    for (Case const& c : cases) {
        std::vector<float> x, y;
        std::vector<long> starts;
        zkPath2D_OLD::toPolygon(x, y, starts, c.verbs, c.x, c.y);
        EXPECT_EQ(x, c.outX) << c.name;
        EXPECT_EQ(y, c.outY) << c.name;
        EXPECT_EQ(starts, c.starts) << c.name;
    }
    // The number of pieces for a real curve is left open. What is fixed is that the last point is
    // exact and that x does not run backwards: the control values 0, 50 and 100 are evenly spaced,
    // so x grows steadily along the curve.
    std::vector<float> x, y;
    std::vector<long> starts;
    zkPath2D_OLD::toPolygon(x, y, starts, {M, Q}, {0, 50, 100}, {0, 100, 0});
    // More points than the flat cubic above gives shows that the curve was split. It has to be an
    // ASSERT, because back() on an empty vector is undefined.
    ASSERT_GT(x.size(), 4u);
    EXPECT_EQ(x.back(), 100.0f);
    EXPECT_EQ(y.back(), 0.0f);
    for (std::size_t i = 1; i < x.size(); ++i)
        EXPECT_GE(x[i], x[i - 1]) << i;
}

TEST_F(zkPath2D_OLD_Test, TransformsAndResizing)
{
    struct Case {
        const char* name;
        std::function<void(zkPath2D_OLD&)> change;
        std::vector<float> x, y;
    };
    // The start is a rectangle from (0, 0) to (100, 50). The flip about the centre maps x to 2 *
    // 50 - x, so 0 becomes 100. The flip about y = 100 maps y to 2 * 100 - y, so 50 becomes 150.
    // setWidth(50) scales x by 50 / 100 from the left edge. The comparisons are exact, so the
    // skipped rotation must not touch the coordinates at all.
    Case const cases[] = {
        {"rotation at the threshold is skipped", [](zkPath2D_OLD& p) { p.rotate(0.0001f); },
         {0, 100, 100, 0}, {0, 0, 50, 50}},
        {"horizontal flip about the centre", [](zkPath2D_OLD& p) { p.flip(zkTransform2D_OLD::kFlipHorizontal); },
         {100, 0, 0, 100}, {0, 0, 50, 50}},
        {"unknown flip leaves the points", [](zkPath2D_OLD& p) { p.flip(7, 3, 3); },
         {0, 100, 100, 0}, {0, 0, 50, 50}},
        {"vertical flip about a line", [](zkPath2D_OLD& p) { p.flip(zkTransform2D_OLD::kFlipVertical, 0, 100); },
         {0, 100, 100, 0}, {200, 200, 150, 150}},
        {"setLeft shifts x", [](zkPath2D_OLD& p) { p.setLeft(-10); },
         {-10, 90, 90, -10}, {0, 0, 50, 50}},
        {"setWidth keeps the left edge", [](zkPath2D_OLD& p) { p.setWidth(50); },
         {0, 50, 50, 0}, {0, 0, 50, 50}},
        {"setHeight stretches y", [](zkPath2D_OLD& p) { p.setHeight(100); },
         {0, 100, 100, 0}, {0, 0, 100, 100}},
        {"horizontal translation", [](zkPath2D_OLD& p) { p.translate(2, true); },
         {2, 102, 102, 2}, {0, 0, 50, 50}},
    };
    for (Case const& c : cases) {
        zkPath2D_OLD path(&mSettings);
        path.moveTo(0, 0);
        path.lineTo(100, 0);
        path.lineTo(100, 50);
        path.lineTo(0, 50);
        path.close();
        // The bounds have not been asked for yet, so a change that works from the centre or the
        // left edge has to get them from the points itself.
        c.change(path);
        EXPECT_EQ(path.getX(), c.x) << c.name;
        EXPECT_EQ(path.getY(), c.y) << c.name;
    }
}

// The centre is (50, 25), and the corner offsets (-50, -25) and (50, 25) turn into (25, -50) and
// (-25, 50), or the reverse for a turn the other way. Both give x from 25 to 75 and y from -25 to
// 75, so the direction of the turn plays no part here.
TEST_F(zkPath2D_OLD_Test, RotationAboutTheBoundsCentre)
{
    zkPath2D_OLD path(&mSettings);
    path.moveTo(0, 0);
    path.lineTo(100, 50);
    path.rotate(float(std::numbers::pi / 2));
    Bounds const b = boundsOf(path);
    Bounds const expected{25, -25, 75, 75};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(b[i], expected[i], 1e-3) << i;
}

TEST_F(zkPath2D_OLD_Test, SetWidthMapsTheExtentAndIgnoresAVerticalLine)
{
    zkPath2D_OLD path(&mSettings);
    path.moveTo(10, 0);
    path.lineTo(30, 5);
    // The width goes from 20 to 50 with the left edge fixed at 10, so x = 30 becomes 10 + 20 * 50
    // / 20 = 60.
    path.setWidth(50);
    EXPECT_EQ(path.getX(), (std::vector<float>{10, 60}));
    zkPath2D_OLD vertical(&mSettings);
    vertical.moveTo(4, 0);
    vertical.lineTo(4, 9);
    // The extent in x is 0, which leaves no ratio to scale by. The points must stay where they are
    // instead of turning into infinities or NaN.
    vertical.setWidth(50);
    EXPECT_EQ(vertical.getX(), (std::vector<float>{4, 4}));
}

TEST_F(zkPath2D_OLD_Test, TranslateShiftsCurrentBoundsWithoutRecomputing)
{
    zkPath2D_OLD path(&mSettings);
    path.moveTo(0, 0);
    path.lineTo(10, 10);
    // This call matters for the next step as well: it makes the bounds current, and translate
    // shifts just such bounds.
    EXPECT_EQ(boundsOf(path), (Bounds{0, 0, 10, 10}));
    path.translate(5.0f, 0.0f);
    EXPECT_EQ(boundsOf(path), (Bounds{5, 0, 15, 10}));
    // A set rectangle moves along too, which shows that nothing was recomputed.
    path.setBounds(zkGRAPH::zkRect2D(-1, -1, 2, 2));
    // The set box (-1, -1, 1, 1) moves to (0, 0, 2, 2). Measuring the points, which now run from
    // (6, 1) to (16, 11), would give a different box.
    path.translate(1.0f, 1.0f);
    EXPECT_EQ(boundsOf(path), (Bounds{0, 0, 2, 2}));
}

// The path is a single diagonal, and its bounds are (0, 0, 10, 10). Edges count as inside: the
// corner (10, 10) is a hit and a rectangle equal to the bounds is contained, while one that
// reaches 11 is not.
TEST_F(zkPath2D_OLD_Test, HitTests)
{
    zkPath2D_OLD path(&mSettings);
    path.moveTo(0, 0);
    path.lineTo(10, 10);
    EXPECT_TRUE(path.contains(5, 5));
    EXPECT_TRUE(path.contains(10, 10));
    float const inside[4] = {1, 1, 9, 9};
    float const crossing[4] = {-5, 3, 15, 7};
    float const corner[4] = {8, 8, 20, 20};
    EXPECT_TRUE(path.contains(inside));
    EXPECT_FALSE(path.contains(crossing));
    EXPECT_FALSE(path.intersects(crossing));
    EXPECT_TRUE(path.intersects(corner));
    EXPECT_TRUE(path.contains(0, 0, 10, 10));
    EXPECT_FALSE(path.contains(0, 0, 10, 11));

    // The specs object carries the point in and the answer out. On a hit the path enters its ID
    // and appearance; on a miss, here with x = 11 just past the edge at 10, the ID stays 0.
    zkObjectSpecs hit(5, 5);
    EXPECT_TRUE(path.getSpecs(&hit));
    EXPECT_EQ(hit.getID(), zkGObject_OLD::kPath2D);
    EXPECT_EQ(hit.getObjectAppearance(), path.getAppearance());
    zkObjectSpecs miss(11, 5);
    EXPECT_FALSE(path.getSpecs(&miss));
    EXPECT_EQ(miss.getID(), 0);
}

// Draws a closed triangle with a red fill, a blue border and a stroke of width 2 into a device
// that keeps its calls, so that tests can check their order and contents.
class zkPath2D_OLD_Draw : public zkPath2D_OLD_Test {
protected:
    // The paints and the stroke are locals that end with this method, while the tests draw
    // afterwards. The fixture therefore relies on the path having its own copies.
    void SetUp() override
    {
        mPath.moveTo(0, 0);
        mPath.lineTo(10, 0);
        mPath.lineTo(10, 10);
        mPath.close();
        zkBasicPaint const red(short(255), short(0), short(0));
        zkBasicPaint const blue(short(0), short(0), short(255));
        zkBasicStroke const stroke(2.0f);
        mPath.setFillPaint(&red);
        mPath.setBorderPaint(&blue);
        mPath.setBorderStroke(&stroke);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no drawing test
        // starts with a path in error.
        ASSERT_FALSE(mPath.isError());
    }

    // The ASSERT in here leaves this helper only, not the test that calls it, so the test body
    // runs on after a failure.
    void addShadow()
    {
        zkBasicPaint const gray(short(100), short(100), short(100));
        zkShadow_OLD const shadow(&gray, 3, 3);
        mPath.setShadow(&shadow);
        ASSERT_TRUE(mPath.hasShadow());
    }

    // mSettings belongs to the base class and is therefore constructed before its address is used
    // here, and destroyed after mPath.
    zkPath2D_OLD mPath{&mSettings};
    zkRecordingDevice_OLD mDevice;
};

TEST_F(zkPath2D_OLD_Draw, PlainPassFillsThenStrokes)
{
    mPath.setWindingRule(zkGObject2D::kWindingNonZero);
    mPath.draw(&mDevice);
    // The fill has to come first, or it would cover the inner half of the border. ASSERT protects
    // the indexing of calls below.
    ASSERT_EQ(mDevice.names(), (std::vector<std::string>{"fillPath2D", "drawPath2D"}));
    auto const& fill = mDevice.calls[0];
    EXPECT_EQ(fill.paint, mPath.getFillPaint());
    EXPECT_EQ(fill.winding, zkGObject2D::kWindingNonZero);
    EXPECT_EQ(fill.verbs, mPath.getVerbs());
    EXPECT_EQ(fill.bounds, (Bounds{0, 0, 10, 10}));
    auto const& border = mDevice.calls[1];
    EXPECT_EQ(border.stroke, mPath.getBorderStroke());
    EXPECT_EQ(border.paint, mPath.getBorderPaint());
    EXPECT_EQ(border.xs, mPath.getX());
}

TEST_F(zkPath2D_OLD_Draw, ShadowPassComesFirstWithShiftedBoundsAndSymbolsLast)
{
    addShadow();
    zkBasicSymbol marker(&mSettings);
    marker.setCenter(10, 10);
    mPath.addSymbol(&marker);
    zkBasicPaint const gray(short(100), short(100), short(100));
    zkShadow_OLD const shadow(&gray, 3, 3);
    // The shadow is set on the symbol the path holds, fetched by index, because that is the one
    // the path draws.
    mPath.getNthSymbol(0)->setShadow(&shadow);
    mPath.draw(&mDevice);
    // A star marks a call made in the shadow pass. That pass runs complete, symbols included,
    // before the first ordinary call, so no shadow can land on top of the shape.
    EXPECT_EQ(mDevice.names(),
              (std::vector<std::string>{"fillPath2D*", "drawPath2D*", "drawSymbol*", "fillPath2D",
                                        "drawPath2D", "drawSymbol"}));
    // Calls 0 and 1 are the shadow's fill and outline. Their bounds are shifted by the offset 3,
    // from (0, 0, 10, 10) to (3, 3, 13, 13), but the x list is passed unshifted along with the
    // shadow. A device must not assume that points and bounds agree in this pass.
    for (int i : {0, 1}) {
        EXPECT_EQ(mDevice.calls[i].bounds, (Bounds{3, 3, 13, 13})) << i;
        EXPECT_EQ(mDevice.calls[i].xs, mPath.getX()) << i;
        EXPECT_EQ(mDevice.calls[i].shadow, mPath.getShadow()) << i;
    }
    // Call 4 is the ordinary outline. Its bounds are back in place, so the shift lasts for the
    // shadow pass alone.
    EXPECT_EQ(mDevice.calls[4].bounds, (Bounds{0, 0, 10, 10}));
}

TEST_F(zkPath2D_OLD_Draw, InvisibleOrPaintlessPartsAreSkipped)
{
    addShadow();
    zkBasicSymbol const marker(&mSettings);
    mPath.addSymbol(&marker);
    // Visibility is decided for the whole path: with a shadow and a symbol present, hiding it
    // still leaves the device without a single call.
    mPath.setIsVisible(false);
    mPath.draw(&mDevice);
    EXPECT_TRUE(mDevice.calls.empty());

    mPath.setIsVisible(true);
    mPath.setShadow(nullptr);
    mPath.deleteSymbols();
    mPath.setBorderStroke(nullptr);
    mPath.draw(&mDevice);
    // The outline call goes out without a stroke, which devices do not draw.
    ASSERT_EQ(mDevice.names(), (std::vector<std::string>{"fillPath2D", "drawPath2D"}));
    EXPECT_EQ(mDevice.calls[1].stroke, nullptr);
}

TEST_F(zkPath2D_OLD_Test, ShapeSymbolsAreMadeOnFirstUseAndCopied)
{
    zkPath2D_OLD path(&mSettings);
    EXPECT_FALSE(path.hasSymbols());
    EXPECT_EQ(path.getNumOfSymbols(), 0);
    // Asking for a symbol when there are none gives null, so callers must check before they use
    // the result.
    EXPECT_EQ(path.getNthSymbol(0), nullptr);
    zkBasicSymbol const a(&mSettings);
    zkArrowSymbol const b(&mSettings);
    path.addSymbol(&a);
    EXPECT_EQ(path.getNumOfSymbols(), 1);
    path.addSymbol(&b);
    path.addSymbol(&a);
    zkPath2D_OLD const copy(path);
    // The copy keeps number, order and kind: the arrow in the middle is still an arrow symbol. The
    // objects are separate, so changing a symbol of the copy does not reach the source. ASSERT
    // guards the pointers used below.
    ASSERT_EQ(copy.getNumOfSymbols(), 3);
    EXPECT_EQ(copy.getNthSymbol(0)->getID(), zkGObject_OLD::kBasicSymbol);
    EXPECT_EQ(copy.getNthSymbol(1)->getID(), zkGObject_OLD::kArrowSymbol);
    EXPECT_NE(copy.getNthSymbol(0), path.getNthSymbol(0));

    // There are three ways to lose the symbols: an empty array, null and setDefaults(). A symbol
    // is added again before each of the later two, since otherwise the checks would pass without
    // anything being removed.
    zkSymbolArray const empty(&mSettings);
    path.setSymbols(&empty);
    EXPECT_FALSE(path.hasSymbols());
    path.addSymbol(&a);
    path.setSymbols(nullptr);
    EXPECT_FALSE(path.hasSymbols());
    path.addSymbol(&a);
    path.setDefaults();
    EXPECT_FALSE(path.hasSymbols());
}

TEST_F(zkPath2D_OLD_Test, TransformsMoveTheSymbols)
{
    zkPath2D_OLD path(&mSettings);
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    zkBasicSymbol marker(&mSettings);
    marker.setCenter(10, 0);
    path.addSymbol(&marker);
    path.translate(5.0f, 5.0f);
    EXPECT_EQ(path.getNthSymbol(0)->getXCenter(), 15.0f);
    EXPECT_EQ(path.getNthSymbol(0)->getYCenter(), 5.0f);
    path.flip(7, 0, 0); // points stay, the symbol gets the same flip and ignores it too
    EXPECT_EQ(path.getNthSymbol(0)->getXCenter(), 15.0f);
    // The symbol's centre was moved from 10 to 15 and is now mirrored in x = 0, giving 2 * 0 - 15
    // = -15. The setLeft below moves the points but not the symbol, so the two no longer line up
    // afterwards.
    path.flip(zkTransform2D_OLD::kFlipHorizontal, 0, 0);
    EXPECT_EQ(path.getNthSymbol(0)->getXCenter(), -15.0f);
    path.setLeft(100); // resizing leaves the symbols
    EXPECT_EQ(path.getNthSymbol(0)->getXCenter(), -15.0f);
}

TEST_F(zkPath2D_OLD_Test, AddPathAppendsTheListsAsTheyAre)
{
    zkPath2D_OLD path(&mSettings);
    path.moveTo(0, 0);
    path.lineTo(4, 0);
    // Makes the bounds current before the append. Without this call the later check could not tell
    // whether addPath marks them stale.
    EXPECT_EQ(boundsOf(path), (Bounds{0, 0, 4, 0}));
    zkPath2D_OLD other(&mSettings);
    other.moveTo(1, 5);
    other.lineTo(2, 6);
    other.close();
    other.setWindingRule(zkGObject2D::kWindingNonZero);
    // The other path's leading move is kept as it is, so its points stay a separate sub-path and
    // are not joined to (4, 0). Its non-zero winding rule is not taken over.
    path.addPath(&other);
    EXPECT_EQ(path.getVerbs(), (std::vector<short>{M, L, M, L, Z}));
    EXPECT_EQ(path.getX(), (std::vector<float>{0, 4, 1, 2}));
    EXPECT_EQ(path.getY(), (std::vector<float>{0, 0, 5, 6}));
    EXPECT_EQ(path.getWindingRule(), zkGObject2D::kWindingEvenOdd);
    EXPECT_EQ(boundsOf(path), (Bounds{0, 0, 4, 6})) << "the bounds follow the new points";
    // The cast selects the overload that takes a pointer. A null path adds nothing, and the count
    // stays at 5.
    path.addPath(static_cast<const zkPath2D_OLD*>(nullptr));
    EXPECT_EQ(path.getNumOfVerbs(), 5);
    // Source and target are the same lists here, so the append must go by the lengths from before
    // it began: 5 verbs become 10 and 4 points become 8.
    path.addPath(path); // appending a path to itself doubles it
    EXPECT_EQ(path.getNumOfVerbs(), 10);
    EXPECT_EQ(path.getNumOfPoints(), 8);
    EXPECT_FALSE(path.isError());
}

TEST_F(zkPath2D_OLD_Test, ResetKeepsTheObjectAndSetDefaultsClearsIt)
{
    zkBasicPaint const red(short(255), short(0), short(0));
    zkBasicSymbol const marker(&mSettings);
    // Changes one thing of each kind that reset() and setDefaults() treat differently: points,
    // winding rule, appearance, symbols and error.
    auto build = [&](zkPath2D_OLD& path) {
        path.lineTo(3, 3);
        path.setWindingRule(zkGObject2D::kWindingNonZero);
        path.setFillPaint(&red);
        path.addSymbol(&marker);
        path.setError(zkError::kValueError);
    };
    zkPath2D_OLD reset(&mSettings);
    build(reset);
    // Empties the lists and returns the winding rule and the bounds to their initial state. The
    // error survives, so a path that is to be reused after a failure needs setDefaults(), which
    // drops the symbols as well.
    reset.reset();
    EXPECT_TRUE(reset.isEmpty());
    EXPECT_EQ(reset.getNumOfPoints(), 0);
    EXPECT_EQ(reset.getWindingRule(), zkGObject2D::kWindingEvenOdd);
    EXPECT_TRUE(reset.isError());
    EXPECT_TRUE(reset.hasSymbols());
    EXPECT_TRUE(reset.hasFill());
    EXPECT_EQ(boundsOf(reset), (Bounds{kMax, kMax, -kMax, -kMax}));

    zkPath2D_OLD defaults(&mSettings);
    build(defaults);
    defaults.setDefaults();
    EXPECT_TRUE(defaults.isEmpty());
    EXPECT_FALSE(defaults.isError());
    EXPECT_FALSE(defaults.hasSymbols());
    EXPECT_TRUE(defaults.hasFill()) << "the appearance stays";
}

TEST_F(zkPath2D_OLD_Test, SetFromAPathInErrorTakesTheErrorAndKeepsThePoints)
{
    zkPath2D_OLD source(&mSettings);
    source.lineTo(9, 9);
    source.setError(zkError::kValueError, L"zkTest/op/1");
    zkPath2D_OLD path(&mSettings);
    path.lineTo(1, 2);
    // True does not mean that the points were taken over. With a source in error the path takes
    // the error code and keeps its own points, so a caller has to look at the error too. The
    // constructor given the same source throws instead.
    EXPECT_TRUE(path.set(&source));
    EXPECT_EQ(path.getError()->getErrorCode(), zkError::kValueError);
    EXPECT_EQ(path.getX(), (std::vector<float>{0, 1}));
    EXPECT_THROW(zkPath2D_OLD copy(&source), std::bad_alloc);

    // A null source returns false but still has an effect: the path is emptied and the error it
    // took above is gone.
    EXPECT_FALSE(path.set(static_cast<const zkPath2D_OLD*>(nullptr)));
    EXPECT_TRUE(path.isEmpty());
    EXPECT_FALSE(path.isError());
}

TEST_F(zkPath2D_OLD_Test, TransformMovesPointsAndSymbolsAndMarksTheBoundsStale)
{
    zkPath2D_OLD path(&mSettings);
    path.moveTo(10, 0);
    path.lineTo(20, 0);
    zkBasicSymbol marker(&mSettings);
    marker.setCenter(20, 0);
    path.addSymbol(&marker);
    EXPECT_EQ(boundsOf(path), (Bounds{10, 0, 20, 0}));
    zkTransform2D_OLD halfTurn;
    // A half turn about the origin negates both coordinates, so x from 10 to 20 becomes -20 to
    // -10. Pi as a float is not exact and leaves tiny remainders, hence the tolerances. The second
    // half turn, made through rotate(), brings points and symbol back.
    halfTurn.setToRotation(float(std::numbers::pi), 0, 0);
    path.transform(&halfTurn);
    Bounds const b = boundsOf(path);
    Bounds const expected{-20, 0, -10, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(b[i], expected[i], 1e-4) << i;
    EXPECT_NEAR(path.getNthSymbol(0)->getXCenter(), -20.0f, 1e-4);
    path.rotate(float(std::numbers::pi), 0, 0);
    EXPECT_NEAR(path.getNthX(0), 10.0f, 1e-4);
    EXPECT_NEAR(path.getNthSymbol(0)->getXCenter(), 20.0f, 1e-4);
}

TEST_F(zkPath2D_OLD_Test, SelectionKnobsTakeTheBoundsOfAVisiblePath)
{
    zkRecordingDevice_OLD device;
    zkPath2D_OLD path(&mSettings);
    path.moveTo(0, 0);
    path.lineTo(10, 20);
    path.setIsVisible(false);
    path.drawSelectionKnobs(&device);
    EXPECT_TRUE(device.calls.empty());
    // Drawing a hidden path neither reaches the device nor measures the path, so there are no
    // knobs yet.
    EXPECT_EQ(path.getSelectionKnobs()->getNumOfKnobs(), 0);
    path.setIsVisible(true);
    path.drawSelectionKnobs(&device);
    EXPECT_EQ(device.names(), (std::vector<std::string>{"drawSelectionKnobs"}));
    zkSelectionKnobs const* knobs = path.getSelectionKnobs();
    ASSERT_EQ(knobs->getNumOfKnobs(), 8) << "corners and midpoints";
    // Knob 0 is the corner (0, 20) and knob 2 the opposite corner (10, 0). The bounds were not
    // asked for by the test, so drawing the knobs must have measured them.
    EXPECT_FLOAT_EQ(knobs->getNthXKnob(0), 0.0f);
    EXPECT_FLOAT_EQ(knobs->getNthYKnob(0), 20.0f);
    EXPECT_FLOAT_EQ(knobs->getNthXKnob(2), 10.0f);
    EXPECT_FLOAT_EQ(knobs->getNthYKnob(2), 0.0f);
}

TEST_F(zkPath2D_OLD_Test, KnobsAskedForLateAreTheBoundsLastMeasured)
{
    // A path leaves its knobs unmade until they are asked for; they must then be what they
    // would have been made at once: the rectangle of the bounds the path last measured, with
    // its midpoints, whatever changed the bounds since.
    auto rectangle = [](Bounds b) {
        zkSelectionKnobs knobs;
        knobs.setRect(b.data());
        return knobs;
    };
    struct Case {
        const char* name;
        std::function<void(zkPath2D_OLD&)> steps;
        zkSelectionKnobs expected;
    };
    auto build = [](zkPath2D_OLD& p) {
        p.moveTo(1, 2);
        p.lineTo(11, 22);
    };
    // Here boundsOf() is called for its effect on the path, not for its result. translate() and
    // setBounds() change the bounds without measuring, so the knobs stay at (1, 2, 11, 22). The
    // flip makes the bounds stale, and the next call measures x from -11 to -1. The added point
    // (-5, 30) widens the box to (-5, 2, 11, 30).
    Case const cases[] = {
        {"never measured", build, zkSelectionKnobs()},
        {"measured", [&](zkPath2D_OLD& p) { build(p); boundsOf(p); }, rectangle({1, 2, 11, 22})},
        {"measured, then moved with its bounds",
         [&](zkPath2D_OLD& p) { build(p); boundsOf(p); p.translate(0.1f, 0.3f); p.translate(5.0f, false); },
         rectangle({1, 2, 11, 22})},
        {"moved with its bounds, then asked for them again (not measured)",
         [&](zkPath2D_OLD& p) { build(p); boundsOf(p); p.translate(2.0f, 3.0f); boundsOf(p); },
         rectangle({1, 2, 11, 22})},
        {"transformed, then measured",
         [&](zkPath2D_OLD& p) { build(p); boundsOf(p); p.flip(1, 0, 0); boundsOf(p); },
         rectangle({-11, 2, -1, 22})},
        {"measured, then given other bounds",
         [&](zkPath2D_OLD& p) { build(p); boundsOf(p); p.setBounds(zkGRAPH::zkRect2D(0, 0, 4, 4)); },
         rectangle({1, 2, 11, 22})},
        {"measured, then emptied", [&](zkPath2D_OLD& p) { build(p); boundsOf(p); p.setDefaults(); },
         rectangle({1, 2, 11, 22})},
        {"measured, grown, measured again",
         [&](zkPath2D_OLD& p) { build(p); boundsOf(p); p.lineTo(-5, 30); boundsOf(p); },
         rectangle({-5, 2, 11, 30})},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Knobs asked for at once, then the same steps with knobs asked for only at the end.
        zkPath2D_OLD early(&mSettings), late(&mSettings);
        // Asking before the first step makes this path's knobs exist while the steps run. The late
        // path gets its knobs only in the loop below, and both must end up the same.
        early.getSelectionKnobs();
        c.steps(early);
        c.steps(late);
        for (zkPath2D_OLD* path : {&early, &late}) {
            zkSelectionKnobs const& knobs = *path->getSelectionKnobs();
            EXPECT_TRUE(knobs.getDoShowMidKnobs());
            ASSERT_EQ(knobs.getNumOfKnobs(), c.expected.getNumOfKnobs());
            for (short i = 0; i < knobs.getNumOfKnobs(); ++i) {
                EXPECT_EQ(knobs.getNthXKnob(i), c.expected.getNthXKnob(i)) << i;
                EXPECT_EQ(knobs.getNthYKnob(i), c.expected.getNthYKnob(i)) << i;
            }
        }
        // A copy of a path whose knobs were never asked for has the same knobs.
        zkPath2D_OLD twin(&mSettings);
        // A third path is needed because the knobs of early and late have been asked for by now.
        // The copy has to carry over what is needed to make the knobs later.
        c.steps(twin);
        zkPath2D_OLD const copy(twin);
        ASSERT_EQ(copy.getSelectionKnobs()->getNumOfKnobs(), c.expected.getNumOfKnobs());
        for (short i = 0; i < c.expected.getNumOfKnobs(); ++i)
            EXPECT_EQ(copy.getSelectionKnobs()->getNthXKnob(i), c.expected.getNthXKnob(i)) << i;
    }
}

// Covers a path without symbols and one with a circle symbol. Both times the answer is false and
// the verbs and points stay as they were, so a caller cannot count on a gap in the line where a
// hollow symbol sits.
TEST_F(zkPath2D_OLD_Test, HollowSymbolsAreNotCutOut)
{
    zkPath2D_OLD path(&mSettings);
    path.lineTo(5, 5);
    EXPECT_FALSE(path.cutOutHollowSymbols());
    zkBasicSymbol circle(&mSettings);
    circle.setType(zkBasicSymbol::kCircle);
    path.addSymbol(&circle);
    EXPECT_FALSE(path.cutOutHollowSymbols());
    EXPECT_EQ(path.getVerbs(), (std::vector<short>{M, L}));
    EXPECT_EQ(path.getX(), (std::vector<float>{0, 5}));
}

} // namespace
