// The slice bases: arc types and pieces, the flags, and the face rules of slices with depth.
#include "zkPieChartDoughnut2D.h"
#include "zkPieChartDoughnut3D.h"
#include "zkPieChartSlice3D_ABC.h"
#include "zkPieChartWedge2D.h"
#include "zkPieChartWedge3D.h"
#include "zkPieTestSupport.h"

#include "zkBasicStroke.h"
#include "zkLinearGradient.h"
#include "zkMath.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkShadow_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using zkGRAPH::zkMath;
using zkGRAPH::zkPieChartSlice3D_ABC;
using zkGRAPH::zkPieChartSlice_ABC;
using zkGRAPH::zkPoint2D;
using zkGRAPH::zkRect2D;
using namespace zkPieTest;

// Angles are radians measured clockwise from the top of the circle: 0 is the top, pi/2 the right,
// pi the bottom and 3pi/2 the left. Quadrants are numbered from 1 in that direction, so the second
// runs from pi/2 to pi. The turning points where arcs are cut are pi/2 and 3pi/2, not the top or
// the bottom.
constexpr double kPi = zkMath::kPi100;
constexpr double kHalf = zkMath::kPi050;
constexpr double k3Half = zkMath::kPi150;
constexpr double kTiny = 0.0005;  // too short on a frame of 100 (100 x 0.0005 <= 0.1)

// A slice with depth that draws nothing, for the base's own rules.
class Slice : public zkPieChartSlice3D_ABC {
public:
    // The default arc of 1.0 serves the tests that depend on the start angle alone or on neither
    // angle. Of the two points, the first is the depth, 10 units down, and the second offset is
    // zero.
    explicit Slice(double start, double arc = 1.0)
        : zkPieChartSlice3D_ABC(start, arc, zkPoint2D(0, 10), zkPoint2D(0, 0))
    {
    }
    using zkPieChartSlice_ABC::getSharedSettings;
    // The copy comes from new and belongs to the caller, who has to delete it.
    zkPieChartSlice_ABC* clone() const override { return new Slice(*this); }
    // The face pass and the shadow pass are two overloads told apart by their paint and shadow
    // arguments. Both are stubbed, so a test of the base's rules touches no layer.
    void addToLayer(zkLayer_OLD&, const zkStroke_OLD*, const zkStroke_OLD*, const zkPaint_OLD*,
                    const zkPaint_OLD*, const zkPaint_OLD*, const std::vector<long>&) const override
    {
    }
    void addToLayer(zkLayer_OLD&, const zkStroke_OLD*, const zkStroke_OLD*, const zkShadow_OLD*,
                    const std::vector<long>&) const override
    {
    }
};

// The first two digits of a code are the quadrants where the arc starts and ends, so 13 runs from
// the first to the third. If both are the same, a third digit of 1 means the arc stays inside that
// quadrant and 2 that it goes round the circle and comes back, as in 111 and 112. A third digit of
// 0 marks an arc too short to draw, as in 110 or 230.
struct ArcCase {
    const char* name;
    // Side of the square frame, which decides together with the angle whether a piece can be
    // drawn. The arc of 0.1 across pi/2 is 12 on a frame of 100, but 120 on a frame of 1, where 1
    // x 0.1 is not above the limit of 0.1.
    double width;
    double start;
    double arc;
    // The code expected once pieces that are too short no longer count. An arc that starts 0.0005
    // before pi/2 and ends in the third quadrant is 23 and not 13, because its bit of the first
    // quadrant cannot be drawn.
    long type;
};

// Every code, and every way a too-short piece beyond a turning point changes the code.
const ArcCase kArcCases[] = {
    {"inside the first quadrant", 100, 0.2, 1.0, 111},
    {"too short in the first quadrant", 100, 1.0, kTiny, 110},
    {"the whole circle from the top", 100, 0, 2 * kPi, 112},
    {"once around, the piece before pi/2 too short", 100, kHalf - kTiny, 2 * kPi - 0.001, 21},
    {"just past pi/2", 100, 1.5, 0.1, 12},
    {"just past pi/2 on a frame of 1", 1, 1.5, 0.1, 120},
    {"to pi/2 exactly", 100, 0, kHalf, 111},
    {"a too-short piece after pi/2", 100, 1.0, kHalf - 1.0 + kTiny, 111},
    {"a too-short piece before pi/2", 100, kHalf - kTiny, 1.0, 221},
    {"first to third quadrant", 100, 1.0, kPi, 13},
    {"first to third, the first piece too short", 100, kHalf - kTiny, kPi, 23},
    {"first to fourth quadrant", 100, 1.0, 4.0, 14},
    {"first to fourth, the last piece too short", 100, 1.0, k3Half - 1.0 + kTiny, 13},
    {"first to fourth, the first piece too short", 100, kHalf - kTiny, 4.0, 24},
    {"first to fourth, both pieces too short", 100, kHalf - kTiny, kPi + 0.001, 23},
    {"second to first quadrant", 100, 2.0, 5.0, 21},
    {"inside the second quadrant", 100, 2.0, 0.5, 221},
    {"too short in the second quadrant", 100, 2.0, kTiny, 220},
    {"once around from the second quadrant", 100, 2.0, 2 * kPi - 0.2, 222},
    {"once around from the second, the last piece too short", 100, 2.0,
     2.5 * kPi - 2.0 + kTiny, 21},
    {"second to third quadrant", 100, 2.0, 2.0, 23},
    {"too short across pi", 100, kPi - 0.0002, 0.0004, 230},
    {"second to fourth quadrant", 100, 2.0, 3.0, 24},
    {"second to fourth, the last piece too short", 100, 2.0, k3Half - 2.0 + kTiny, 23},
    {"third to first quadrant", 100, 4.0, 3.0, 31},
    {"third to first, the first piece too short", 100, k3Half - kTiny, 2.0, 41},
    {"third to second quadrant", 100, 4.0, 4.0, 32},
    {"third to second, the last piece too short", 100, 4.0, 2.5 * kPi - 4.0 + kTiny, 31},
    {"third to second, the first piece too short", 100, k3Half - kTiny, 4.0, 42},
    {"third to second, both pieces too short", 100, k3Half - kTiny, kPi + 0.001, 41},
    {"inside the third quadrant", 100, 3.5, 1.0, 331},
    {"too short in the third quadrant", 100, 3.5, kTiny, 330},
    {"once around from the third quadrant", 100, 3.5, 2 * kPi - 0.2, 332},
    {"once around from the third, the first piece too short", 100, k3Half - kTiny,
     2 * kPi - 0.2, 43},
    {"third to fourth quadrant", 100, 4.0, 1.5, 34},
    {"third to fourth, the last piece too short", 100, 4.0, k3Half - 4.0 + kTiny, 331},
    {"third to fourth, the first piece too short", 100, k3Half - kTiny, 1.0, 441},
    {"too short across 3pi/2", 100, k3Half - kTiny, 0.001, 340},
    {"fourth to first quadrant", 100, 5.0, 2.0, 41},
    {"too short across the top", 100, 2 * kPi - 0.0002, 0.0004, 410},
    {"fourth to second quadrant", 100, 5.0, 3.0, 42},
    {"fourth to second, the last piece too short", 100, 5.0, 2.5 * kPi - 5.0 + kTiny, 41},
    {"fourth to third quadrant", 100, 5.0, 5.0, 43},
    {"inside the fourth quadrant", 100, 5.0, 1.0, 441},
    {"too short in the fourth quadrant", 100, 5.0, kTiny, 440},
    {"once around from the fourth quadrant", 100, 5.0, 2 * kPi - 0.2, 442},
    {"once around from the fourth, the last piece too short", 100, 5.0,
     3.5 * kPi - 5.0 + kTiny, 43},
};

// Classifying and cutting are checked as a pair, because getArcSegmentAngles relies on the code
// from getArcType to know where to cut. If one changes without the other, the pieces no longer add
// up to the arc.
TEST(PieSlice, ArcTypesFollowTheQuadrantsAndTheDrawablePieces)
{
    for (const ArcCase& c : kArcCases) {
        Slice const slice(c.start, c.arc);
        long const type = slice.getArcType(zkRect2D(0, 0, c.width, c.width));
        EXPECT_EQ(type, c.type) << c.name;
        std::vector<double> const pieces = slice.getArcSegmentAngles(type);
        // A code for an arc that is too short has no pieces at all, so there is no sum to check.
        if (!zkPieChartSlice_ABC::isArc(type)) {
            EXPECT_TRUE(pieces.empty()) << c.name;
            continue;
        }
        // The pieces cut at the turning points always make up the whole arc.
        double sum = 0;
        for (double piece : pieces) {
            // A piece may come out as zero with a little rounding error, hence the small negative
            // bound; a truly negative piece would mean a cut outside the arc.
            EXPECT_GT(piece, -1e-9) << c.name;
            sum += piece;
        }
        // The tolerance is far below the 0.0005 of a too-short piece. The angle of a piece that
        // dropped out of the code must therefore be added to a neighbour; losing it would leave a
        // gap and fail here.
        EXPECT_NEAR(sum, c.arc, 1e-9) << c.name;
    }
}

// A wedge answers both forms: its own arc type and pieces, and the base's for any frame (an arc
// long enough on the wedge's frame is too short on a tiny one).
TEST(PieSlice, WedgesClassifyTheirArcOnAnyFrameToo)
{
    zkRect2D const own(0, 0, 100, 100);
    // On this frame an arc has to span more than 1 radian to be drawable, since 0.1 x 1.0 just
    // reaches the limit of 0.1.
    zkRect2D const tiny(0, 0, 0.1, 0.1);
    struct Case {
        double start, arc;
        // The last case shows a single piece dropping out. From 1.0 to 4.0 the arc has 0.57 before
        // pi/2 and 2.43 after it. On the tiny frame these measure 0.057 and 0.243, so the first is
        // too short and 13 becomes 23.
        long onOwn, onTiny;
    } const cases[] = {{2.0, 0.2, 221, 220}, {3.5, 1.0, 331, 330}, {1.0, 3.0, 13, 23}};
    for (const Case& c : cases) {
        zkGRAPH::zkPieChartWedge2D const flat(own, c.start, c.arc);
        zkGRAPH::zkPieChartWedge3D const deep(own, c.start, c.arc, zkPoint2D(0, 10), zkPoint2D(0, 0));
        EXPECT_EQ(flat.getArcType(), c.onOwn) << c.start;
        EXPECT_EQ(deep.getArcType(), c.onOwn) << c.start;
        EXPECT_EQ(flat.getArcType(tiny), c.onTiny) << c.start;
        EXPECT_EQ(deep.getArcType(tiny), c.onTiny) << c.start;
        // The form without an argument uses the type stored for the wedge's own frame, so it has
        // to agree with the base's form when that is given the same frame.
        EXPECT_EQ(deep.getArcSegmentAngles(deep.getArcType(own)), deep.getArcSegmentAngles()) << c.start;
    }
}

// The expected pieces show that an arc crossing the top is not cut there. From 2.0 over an arc of
// 5.0 it passes 3pi/2 and then 2pi, yet it has just two pieces: 3pi/2 - 2.0 and 7.0 - 3pi/2.
TEST(PieSlice, PiecesAreCutAtTheTurningPoints)
{
    struct Case {
        double start;
        double arc;
        // Angles past the top keep counting beyond 2pi, so the later turning points are 5pi/2 and
        // 7pi/2. The last case starts at 5.0 and ends at 4.8 + 2pi: 2.85 up to 5pi/2, then pi,
        // then 0.09 past 7pi/2.
        std::vector<double> pieces;
    } const cases[] = {
        {0, 2 * kPi, {kHalf, kPi, kHalf}},
        {1.5, 0.1, {kHalf - 1.5, 1.6 - kHalf}},
        {1.0, 4.0, {kHalf - 1.0, kPi, 5.0 - k3Half}},
        {2.0, 5.0, {k3Half - 2.0, 7.0 - k3Half}},
        {4.0, 4.0, {k3Half - 4.0, kPi, 8.0 - 2.5 * kPi}},
        {5.0, 2 * kPi - 0.2, {2.5 * kPi - 5.0, kPi, 4.8 - 1.5 * kPi}},
    };
    for (const Case& c : cases) {
        Slice const slice(c.start, c.arc);
        std::vector<double> const pieces =
            slice.getArcSegmentAngles(slice.getArcType(zkRect2D(0, 0, 100, 100)));
        // The loop below indexes both lists with the same k, so a different length has to stop the
        // test.
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.start;
        for (std::size_t k = 0; k < pieces.size(); ++k)
            EXPECT_NEAR(pieces[k], c.pieces[k], 1e-9) << c.start << " piece " << k;
    }
}

TEST(PieSlice, TheEndAngleWrapsAroundTheCircle)
{
    // 5.0 + 2.0 lies past the top, so one turn is taken off and about 0.717 remains.
    EXPECT_NEAR(Slice(5.0, 2.0).getEndAngle(), 7.0 - 2 * kPi, 1e-12);
    // A full circle ends at 0, the same angle as its start. Start and end alone cannot tell it
    // from an empty slice; the arc angle is needed for that.
    EXPECT_NEAR(Slice(0.0, 2 * kPi).getEndAngle(), 0.0, 1e-12);
}

TEST(PieSlice, TheFlagsTellFillBorderFrontPartAndSplitTop)
{
    // The first entry asks for the fill with 1, the border with 2 and both with 3. A -1 asks for
    // neither although its bits include both, so a plain bit test would give the wrong answer. The
    // last two entries count as set when they are 1, not merely nonzero: a 2 leaves them off.
    struct Case {
        std::vector<long> flags;
        bool fill, border, front, split;
    } const cases[] = {
        {{0, 4, 0, 0}, false, false, false, false},
        {{1, 4, 0, 0}, true, false, false, false},
        {{2, 4, 0, 0}, false, true, false, false},
        {{3, 4, 1, 1}, true, true, true, true},
        {{-1, 0, 2, 2}, false, false, false, false},
        // A short list counts its missing entries as 0.
        {{3}, true, true, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zkPieChartSlice_ABC::hasFill(c.flags), c.fill) << c.flags[0];
        EXPECT_EQ(zkPieChartSlice_ABC::hasBorder(c.flags), c.border) << c.flags[0];
        EXPECT_EQ(zkPieChartSlice_ABC::isFrontPart(c.flags), c.front) << c.flags[0];
        EXPECT_EQ(zkPieChartSlice_ABC::doSplitTop(c.flags), c.split) << c.flags[0];
        EXPECT_FALSE(zkPieChartSlice_ABC::hasOutline(c.flags));
    }
    // Later entries may be missing, but the first one is required, so an empty list throws instead
    // of reading as 0.
    EXPECT_THROW(zkPieChartSlice_ABC::hasFill({}), std::out_of_range);
}

// A selector turns into a first index and a count into the list of stored pieces. The count is
// held down to what is stored, so that a loop over the range does not run off the end.
TEST(PieSlice, SegmentSelectorsNameTheStoredPieces)
{
    struct Case {
        long selector;
        // Number of pieces the slice really has. With one stored, the selector for pieces 1 and 2
        // yields a count of 1; with none stored, the selector for piece 2 still starts at 1 but
        // counts 0. The ignore selector behaves like the one for all pieces.
        unsigned long stored;
        long first;
        unsigned long count;
    } const cases[] = {
        {Slice::kArcSegmentAll, 3, 0, 3}, {Slice::kArcSegment1, 3, 0, 1},
        {Slice::kArcSegment2, 3, 1, 1},   {Slice::kArcSegment3, 3, 2, 1},
        {Slice::kArcSegment12, 1, 0, 1},  {Slice::kArcSegment23, 3, 1, 2},
        {Slice::kArcSegment2, 0, 1, 0},   {Slice::kArcSegmentIgnore, 2, 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Slice::getArcStartIndex(c.selector), c.first) << c.selector;
        EXPECT_EQ(Slice::getNumOfArcSegments(c.selector, c.stored), c.count) << c.selector;
    }
}

TEST(PieSlice, TheDarkenProfileIsLightestAtTheBottomOfTheRim)
{
    Slice const slice(0);
    // The 17 entries divide the full circle into 16 steps of pi/8, with the first and last both
    // standing for the top. The middle one, index 8, belongs to the bottom at pi.
    std::vector<double> const expected = {0.8, 0.8, 0.8, 0.8, 0.8, 0.6, 0.5, 0.4, 0.2,
                                          0.4, 0.5, 0.6, 0.8, 0.8, 0.8, 0.8, 0.8};
    EXPECT_EQ(slice.getDarkenProfile(), expected);
    // Between two entries the factor is interpolated: 15pi/16 is index 7.5, halfway between 0.4
    // and 0.2, which gives 0.3. The inner rim reads the profile half a turn away, so its lightest
    // point is at the top. The angle just under 2pi exercises the last step, whose upper neighbour
    // is the 17th entry.
    struct Case {
        double angle;
        bool outer;
        double factor;
    } const cases[] = {
        {kPi, true, 0.2}, {0, false, 0.2}, {kHalf, true, 0.8}, {15 * kPi / 16, true, 0.3},
        {kPi, false, 0.8}, {2 * kPi - 1e-9, true, 0.8},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(slice.getDarkenFactor(c.angle, c.outer), c.factor, 1e-6) << c.angle;
}

// Top and bottom keep the paint's colour, while the flat sides and the two rims listed here are
// darkened by a constant 0.2: 255 x 0.8 = 204. The outer front and inner back rims are absent
// because they get a gradient instead of one colour.
TEST(PieSlice, FacesArePaintedByTheirKind)
{
    zkUserSettings settings;
    zkBasicPaint const red(short(255), short(0), short(0));
    Slice const slice(0);
    struct Case {
        short face;
        std::array<int, 4> fill;
    } const cases[] = {
        {Slice::kTop, {255, 0, 0, 255}},         {Slice::kBottom, {255, 0, 0, 255}},
        {Slice::kFront, {204, 0, 0, 255}},       {Slice::kBack, {204, 0, 0, 255}},
        {Slice::kOuterArcBack, {204, 0, 0, 255}}, {Slice::kInnerArcFront, {204, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        zkPath2D_OLD path(&settings);
        slice.setFillPaint(c.face, &red, path);
        EXPECT_EQ(firstColorOf(path.getFillPaint()), c.fill) << c.face;
    }
    // The caller's paint is never changed.
    EXPECT_EQ(rgba(*red.getColor()), (std::array<int, 4>{255, 0, 0, 255}));
    zkPath2D_OLD nothing(&settings);
    // For face 9 no paint is set; the fill stays null rather than falling back to the plain
    // colour.
    slice.setFillPaint(9, &red, nothing);
    EXPECT_EQ(nothing.getFillPaint(), nullptr);
}

TEST(PieSlice, BordersOfTheFacesTakeTheirJoinsAndCaps)
{
    zkUserSettings settings;
    // Miter joins and square caps differ from what the painted faces should end up with, so a
    // stroke passed through unchanged is easy to tell from an adapted one.
    zkBasicStroke const stroke(2.0f, zkStroke_OLD::kCapSquare, zkStroke_OLD::kJoinMiter);
    zkBasicPaint const black(short(0), short(0), short(0));
    Slice const slice(0);
    struct Case {
        short face;
        short join, cap;
        // Two rims get no border paint and keep the caller's join and cap. They still carry a
        // stroke, so the missing paint, not a missing stroke, is what marks them as having no
        // border.
        bool paint;
    } const cases[] = {
        {Slice::kTop, zkStroke_OLD::kJoinRound, zkStroke_OLD::kCapRound, true},
        {Slice::kBottom, zkStroke_OLD::kJoinRound, zkStroke_OLD::kCapRound, true},
        {Slice::kFront, zkStroke_OLD::kJoinRound, zkStroke_OLD::kCapFlat, true},
        {Slice::kBack, zkStroke_OLD::kJoinRound, zkStroke_OLD::kCapFlat, true},
        {Slice::kOuterArcFront, zkStroke_OLD::kJoinRound, zkStroke_OLD::kCapFlat, true},
        {Slice::kOuterArcBack, zkStroke_OLD::kJoinMiter, zkStroke_OLD::kCapSquare, false},
        {Slice::kInnerArcFront, zkStroke_OLD::kJoinMiter, zkStroke_OLD::kCapSquare, false},
        {Slice::kInnerArcBack, zkStroke_OLD::kJoinRound, zkStroke_OLD::kCapFlat, true},
    };
    for (const Case& c : cases) {
        zkPath2D_OLD path(&settings);
        slice.setBorderStroke(c.face, &stroke, path);
        slice.setBorderPaint(c.face, &black, path);
        ASSERT_NE(path.getBorderStroke(), nullptr) << c.face;
        EXPECT_EQ(path.getBorderStroke()->getLineJoin(), c.join) << c.face;
        EXPECT_EQ(path.getBorderStroke()->getLineCap(), c.cap) << c.face;
        EXPECT_FLOAT_EQ(path.getBorderStroke()->getLineWidth(), 2.0f) << c.face;
        EXPECT_EQ(path.getBorderPaint() != nullptr, c.paint) << c.face;
    }
    // Joins and caps are changed on a copy; the caller's stroke has to keep its miter join because
    // other faces start from it.
    EXPECT_EQ(stroke.getLineJoin(), zkStroke_OLD::kJoinMiter);
}

// A rim gets stops at its two ends, plus one in between when it passes its lightest point. Without
// that middle stop a rim from pi/2 to 3pi/2 would run between two equally dark ends and look flat.
TEST(PieSlice, RimsAreShadedFromStartToEndWithTheBottomBetween)
{
    zkUserSettings settings;
    zkBasicPaint const grey(short(200), short(200), short(200));
    struct Case {
        const char* name;
        double start, arc;
        short face;
        double angle;  // of the gradient
        std::vector<float> offsets;
    } const cases[] = {
        // Front from pi/2 to 3pi/2: the bottom lies halfway.
        {"front through the bottom", kHalf, kPi, Slice::kOuterArcFront, kPi, {0, 0.5f, 1}},
        {"front ending before the bottom", kHalf, kHalf - 0.1, Slice::kOuterArcFront, kPi, {0, 1}},
        // Inner back from 3pi/2 through the top to pi/2: the top lies halfway.
        {"inner back through the top", k3Half, kPi, Slice::kInnerArcBack, 0, {0, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        zkPath2D_OLD path(&settings);
        Slice(c.start, c.arc).setFillPaint(c.face, &grey, path);
        auto const* gradient = dynamic_cast<const zkLinearGradient*>(path.getFillPaint());
        ASSERT_NE(gradient, nullptr) << c.name;
        std::vector<float> const offsets = offsetsOf(gradient);
        ASSERT_EQ(offsets.size(), c.offsets.size()) << c.name;
        for (std::size_t k = 0; k < offsets.size(); ++k)
            EXPECT_NEAR(offsets[k], c.offsets[k], 1e-4) << c.name;
    }
    // The bottom of a front rim is its lightest point: 0.2 darker than the colour.
    zkPath2D_OLD path(&settings);
    Slice(kHalf, kPi).setFillPaint(Slice::kOuterArcFront, &grey, path);
    auto const* gradient = dynamic_cast<const zkGradientPaint*>(path.getFillPaint());
    ASSERT_NE(gradient, nullptr);
    EXPECT_NEAR(gradient->getNthColor(1)->getRed(), 160, 1);
    // The ends lie at pi/2 and 3pi/2, where the profile gives 0.8: 200 x (1 - 0.8) = 40. The
    // tolerance of 1 allows for rounding to whole colour values.
    EXPECT_NEAR(gradient->getNthColor(0)->getRed(), 40, 1);
    EXPECT_NEAR(gradient->getNthColor(2)->getRed(), 40, 1);
}

TEST(PieSlice, ASplitTopIsNudgedLessForATranslucentPaint)
{
    zkBasicPaint const opaque(short(255), short(0), short(0));
    zkBasicPaint const half(short(255), short(0), short(0), short(128));
    auto const radial = redToBlue(128);
    struct Case {
        double start;
        const zkPaint_OLD* paint;
        double nudge;
    } const cases[] = {
        {1.0, &opaque, -0.75},
        {4.0, &opaque, 0.75},
        {1.0, &half, -0.75 * 0.6 * 128 / 255},
        {4.0, radial.get(), 0.75 * 0.6 * 128 / 255},
        {1.0, nullptr, -0.75},
    };
    for (const Case& c : cases) {
        zkPoint2D const nudge = Slice(c.start).getTopNudgeOffset(c.paint);
        EXPECT_DOUBLE_EQ(nudge.getX(), 0.0);
        EXPECT_NEAR(nudge.getY(), c.nudge, 1e-3) << c.start;
    }
}

TEST(PieSlice, SerializingListsTheAnglesOffsetsAndProfile)
{
    Slice const slice(1.0, 2.0);
    // With a level limit of 0 the slice writes nothing, so the text is empty, not a bare heading.
    EXPECT_TRUE(slice.serialize(zkGRAPH::zkSerialize::kTargetDebug,
                                zkGRAPH::zkSerialize::kAddVariablesAndConstants, 0, 0, "")
                    .isEmpty());
    std::string const text = slice.serialize(zkGRAPH::zkSerialize::kTargetDebug,
                                             zkGRAPH::zkSerialize::kAddVariablesAndConstants,
                                             zkGRAPH::zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    // The list mixes names from the class with depth and from its base, so it also fails if the
    // call on to the base's own serializing is lost.
    for (const char* name : {"zkPieChartSlice3D_ABC", "kOuterArcFront", "kAtBeginningOfArc",
                             "mDepthOffset", "mDarkenProfile", "zkPieChartSlice_ABC",
                             "mStartAngle", "mArcAngle"})
        EXPECT_NE(text.find(name), std::string::npos) << name << "\n" << text;
}

// The layers are drawn long after the slices that filled them are gone: every path a slice
// adds points at the one bundle of settings that lives as long as the program.
TEST(PieSlice, LayerPathsOutliveTheirSlices)
{
    using namespace zkGRAPH;
    zkRect2D const outer(0, 0, 200, 100);
    zkRect2D const hole(50, 25, 100, 50);
    zkPoint2D const depth(0, 20);
    // Factories rather than finished slices, so that the loop can create each one inside the block
    // that destroys it again.
    std::function<std::unique_ptr<zkPieChartSlice_ABC>()> const makers[] = {
        [&] { return std::make_unique<zkPieChartWedge2D>(outer, 1.0, 2.0); },
        [&] { return std::make_unique<zkPieChartWedge3D>(outer, 1.0, 2.0, depth, zkPoint2D()); },
        [&] { return std::make_unique<zkPieChartDoughnut2D>(outer, hole, 1.0, 2.0); },
        [&] {
            return std::make_unique<zkPieChartDoughnut3D>(outer, hole, 1.0, 2.0, depth,
                                                          zkPoint2D());
        },
    };
    // The test slice makes this accessor public with a using declaration.
    const zkUserSettings* shared = Slice::getSharedSettings();
    ASSERT_NE(shared, nullptr);
    for (std::size_t k = 0; k < std::size(makers); ++k) {
        // Paints, shadow and layers are declared outside the inner block, so the slice is the one
        // thing gone when the paths are examined.
        Paints p;
        zkShadow_OLD shadow;
        zkLayer_OLD faces(zkLayer_OLD::kSeriesPies, kClip);
        zkLayer_OLD shadows(zkLayer_OLD::kSeriesPieShadows, kClip);
        {
            // The slice is destroyed at the end of this block, before the layers are read.
            std::unique_ptr<zkPieChartSlice_ABC> const slice = makers[k]();
            slice->addToLayer(faces, &p.stroke, nullptr, &p.border, nullptr, &p.fill, flags(3));
            slice->addToLayer(shadows, &p.stroke, nullptr, &shadow, flags(1));
        }
        // A layer without shapes would let the loop below pass without checking a path.
        ASSERT_GT(faces.getNumOfShapes(), 0) << k;
        ASSERT_GT(shadows.getNumOfShapes(), 0) << k;
        for (const zkLayer_OLD* layer : {&faces, &shadows})
            for (long i = 0; i < layer->getNumOfShapes(); ++i) {
                const zkPath2D_OLD* path = pathAt(*layer, i);
                ASSERT_NE(path, nullptr) << k;
                // The pointers themselves are compared: equal settings in a bundle owned by the
                // slice would be dangling by now.
                EXPECT_EQ(path->getUserSettings(), shared) << k;
                EXPECT_NE(path->getFormatSettings(), nullptr) << k;
            }
    }
}

} // namespace
