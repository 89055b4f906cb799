// Flat bar outlines: the path calls for every direction, cap and collapse rule, and what
// reaches the layer.
#include "../../../../../../../../../old/Basics_OLD/Sources/zkAllocationFailure.cpp"

#include "zkAlignment.h"
#include "zkBarChartItem2D.h"
#include "zkBarStyle.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"
#include "zkShadow_OLD.h"
#include "zkTexturePaint_OLD.h"
#include "zkUserSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Arc angles are in radians, clockwise from the top of the ellipse: 0 is the top, half pi the
// right, pi the bottom, minus half pi the left. A negative sweep runs counterclockwise, as the
// outlines themselves do.
constexpr float kPi = static_cast<float>(zkGRAPH::zkMath::kPi100);
constexpr float kHalfPi = static_cast<float>(zkGRAPH::zkMath::kPi050);
const float kClip[4] = {0, 0, 500, 500};

// One recorded path call. M and L carry the point x, y; A carries the box x, y, w, h of the full
// ellipse, then start angle and sweep; Z carries nothing. Where an arc begins and ends is not
// stored and has to be worked out from box and angles.
struct Call {
    char kind; // M move, L line, A arc, Z close
    std::vector<float> args;
};

std::string show(const std::vector<Call>& calls)
{
    std::ostringstream out;
    for (const Call& c : calls) {
        out << c.kind;
        for (float a : c.args)
            out << ' ' << a;
        out << "; ";
    }
    return out.str();
}

// Records the path calls an outline makes and still builds the path.
class RecordingPath : public zkPath2D_OLD {
public:
    // The overrides pass each call on to the base class, so the path grows as it would without the
    // recording.
    explicit RecordingPath(const zkUserSettings* settings) : zkPath2D_OLD(settings) {}
    void moveTo(float x, float y) override
    {
        calls.push_back({'M', {x, y}});
        zkPath2D_OLD::moveTo(x, y);
    }
    void lineTo(float x, float y) override
    {
        calls.push_back({'L', {x, y}});
        zkPath2D_OLD::lineTo(x, y);
    }
    void arcTo(float x, float y, float w, float h, float start, float sweep) override
    {
        // The arguments are stored as the outline gave them, so a test sees the ellipse box itself
        // and not the curve the base class makes of it.
        calls.push_back({'A', {x, y, w, h, start, sweep}});
        zkPath2D_OLD::arcTo(x, y, w, h, start, sweep);
    }
    bool close() override
    {
        calls.push_back({'Z', {}});
        return zkPath2D_OLD::close();
    }
    std::vector<Call> calls;
};

// Compares kind and arguments call by call. A failed ASSERT leaves this function but not the test
// that called it, so a loop over cases goes on with the next one; the label tells which case
// failed.
void expectCalls(const std::vector<Call>& actual, const std::vector<Call>& expected,
                 const std::string& label)
{
    // The lengths must agree before the loop, which uses one index for both lists. The message
    // prints both lists in full because a missing call shifts everything after it.
    ASSERT_EQ(actual.size(), expected.size()) << label << "\n got  " << show(actual)
                                              << "\n want " << show(expected);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        ASSERT_EQ(actual[i].kind, expected[i].kind) << label << " call " << i << "\n got "
                                                    << show(actual);
        ASSERT_EQ(actual[i].args.size(), expected[i].args.size()) << label;
        // The tolerance absorbs float rounding in heights taken from percentages and in angles
        // cast down from the kPi constants.
        for (std::size_t k = 0; k < actual[i].args.size(); ++k)
            EXPECT_NEAR(actual[i].args[k], expected[i].args[k], 1e-4)
                << label << " call " << i << " arg " << k << "\n got " << show(actual);
    }
}

// Short builders that let an expected outline read like the path calls it stands for.
Call mv(float x, float y) { return {'M', {x, y}}; }
Call ln(float x, float y) { return {'L', {x, y}}; }
Call arc(float x, float y, float w, float h, float s, float d) { return {'A', {x, y, w, h, s, d}}; }
Call cl() { return {'Z', {}}; }

// The style is built with the address of the settings, so settings has to stay declared before it.
// A test sets the caps first and then asks for outlines; each outline comes from a new bar that is
// given this style.
struct FlatBar : ::testing::Test {
    zkUserSettings settings;
    zkBarStyle style{&settings, 0};

    // Sizes are percentages of the bar's extent across its direction: 30 on a bar 20 wide gives a
    // cap 6 high. The flag collapses edges to their midpoints: 1 the start, 2 the end, 3 both. Its
    // default of 0 also clears a collapse left by an earlier call.
    void caps(short start, short end, float startPercent, float endPercent, short flag = 0)
    {
        style.setStartCapType(start);
        style.setEndCapType(end);
        style.setStartCapSizePercent(startPercent);
        style.setEndCapSizePercent(endPercent);
        style.setProfileFlag(flag);
    }

    // Calls the outline method of the direction straight away, with no layer or paint involved. A
    // direction that is none of the four gives an empty list.
    std::vector<Call> outline(const float* rect, short direction)
    {
        zkBarChartItem2D bar(&settings, rect, direction, &style);
        RecordingPath path(&settings);
        switch (direction) {
        case zkAlignment::kBarDirectionTop: bar.addBarTop(path); break;
        case zkAlignment::kBarDirectionBottom: bar.addBarBottom(path); break;
        case zkAlignment::kBarDirectionRight: bar.addBarRight(path); break;
        case zkAlignment::kBarDirectionLeft: bar.addBarLeft(path); break;
        default: break;
        }
        return path.calls;
    }

    // The count is a soft check, so the result can be null: with no shape, with several, or when
    // the one shape is not a path. Callers assert on the pointer before using it.
    const zkPath2D_OLD* onlyPath(const zkLayer_OLD& layer)
    {
        EXPECT_EQ(layer.getNumOfShapes(), 1);
        return layer.getNumOfShapes() == 1 ? dynamic_cast<const zkPath2D_OLD*>(layer.getShape(0))
                                           : nullptr;
    }
};

// An upward bar L 10, T 20, R 30, B 100: width 20, length 80.
TEST_F(FlatBar, UpwardBarsDrawEveryCapAtBothEnds)
{
    // Bounds are left, top, right, bottom, with y growing downwards. The start edge of an upward
    // bar is therefore its bottom at y 100, and the end edge its top at y 20.
    const float rect[4] = {10, 20, 30, 100};
    // The width w and the middle mx = (10 + 30) / 2 both happen to be 20 here; one is a length,
    // the other a position.
    float const L = 10, T = 20, R = 30, B = 100, w = 20, mx = 20;
    struct Case {
        const char* name;
        short cap;
        float percent; // of the width at both ends
        std::vector<Call> calls;
    };
    float const h = 6; // 30 % of 20
    // Outlines begin at the left of the base, follow the base to the right, go up the right side
    // and back along the top; close draws the left side. Caps stay inside the rectangle: the
    // pike's tip is at y 100 and its shoulders at 94. The round base has two corners of radius 6,
    // the first from (10, 94) to (16, 100), while the round top is one half ellipse. Caps that
    // bulge out sweep negatively, caps cut into the bar positively.
    std::vector<Case> const cases = {
        {"straight", zkBarStyle::kCapStraight, 30, {mv(L, B), ln(R, B), ln(R, T), ln(L, T), cl()}},
        {"pike", zkBarStyle::kCapPike, 30,
         {mv(L, B - h), ln(mx, B), ln(R, B - h), ln(R, T + h), ln(mx, T), ln(L, T + h), cl()}},
        {"skew up", zkBarStyle::kCapSkewUp, 30,
         {mv(L, B), ln(R, B - h), ln(R, T + h), ln(L, T), cl()}},
        {"skew down", zkBarStyle::kCapSkewDown, 30,
         {mv(L, B - h), ln(R, B), ln(R, T), ln(L, T + h), cl()}},
        {"notch", zkBarStyle::kCapNotch, 30,
         {mv(L, B), ln(mx, B - h), ln(R, B), ln(R, T), ln(mx, T + h), ln(L, T), cl()}},
        {"round with corners", zkBarStyle::kCapRound, 30,
         {mv(L, B - h), arc(L, B - 2 * h, 2 * h, 2 * h, -kHalfPi, -kHalfPi), ln(R - h, B),
          arc(R - 2 * h, B - 2 * h, 2 * h, 2 * h, kPi, -kHalfPi), ln(R, T + h),
          arc(L, T, w, 2 * h, kHalfPi, -kPi), cl()}},
        {"round up with a corner", zkBarStyle::kCapRoundUp, 30,
         {mv(L, B), ln(R - h, B), arc(R - 2 * h, B - 2 * h, 2 * h, 2 * h, kPi, -kHalfPi),
          ln(R, T + h), arc(L - w, T, 2 * w, 2 * h, kHalfPi, -kHalfPi), cl()}},
        {"round down with a corner", zkBarStyle::kCapRoundDown, 30,
         {mv(L, B - h), arc(L, B - 2 * h, 2 * h, 2 * h, -kHalfPi, -kHalfPi), ln(R, B), ln(R, T),
          arc(L, T, 2 * w, 2 * h, 0, -kHalfPi), cl()}},
        {"beak up", zkBarStyle::kCapBeakUp, 30,
         {mv(L, B), arc(L, B - h, 2 * w, 2 * h, -kHalfPi, kHalfPi), ln(R, T + h),
          arc(L, T - h, 2 * w, 2 * h, kPi, kHalfPi), cl()}},
        {"beak down", zkBarStyle::kCapBeakDown, 30,
         {mv(L, B - h), arc(L - w, B - h, 2 * w, 2 * h, 0, kHalfPi), ln(R, T),
          arc(L - w, T - h, 2 * w, 2 * h, kHalfPi, kHalfPi), cl()}},
        {"round notch", zkBarStyle::kCapRoundNotch, 30,
         {mv(L, B), arc(L, B - h, w, 2 * h, -kHalfPi, kPi), ln(R, T),
          arc(L, T - h, w, 2 * h, kHalfPi, kPi), cl()}},
    };
    for (const Case& c : cases) {
        // Both ends get the same cap, so a single expected list covers the start form and the end
        // form.
        caps(c.cap, c.cap, c.percent, c.percent);
        expectCalls(outline(rect, zkAlignment::kBarDirectionTop), c.calls, c.name);
    }
}

TEST_F(FlatBar, UpwardBaseRoundingNeedsRoomForItsCorners)
{
    const float rect[4] = {10, 20, 30, 100};
    float const L = 10, T = 20, R = 30, B = 100, w = 20;
    // 50 % of 20 is 10, exactly half the width: one half ellipse instead of two corners.
    caps(zkBarStyle::kCapRound, zkBarStyle::kCapStraight, 50, 0);
    // The box is (10, 80) with 20 by 20: the arc leaves (10, 90), passes the bottom at (20, 100)
    // and ends at (30, 90), from where the line goes up the right side.
    expectCalls(outline(rect, zkAlignment::kBarDirectionTop),
                {mv(L, B - 10), arc(L, B - 20, w, 20, -kHalfPi, -kPi), ln(R, T), ln(L, T), cl()},
                "round, h = w/2");
    // 150 % of 20 is 30, more than the width: the quarter ellipses of the plain form.
    caps(zkBarStyle::kCapRoundUp, zkBarStyle::kCapStraight, 150, 0);
    // The box reaches from x -10 to 30 and from y 40 to 100, twice the bar's width. The quarter
    // from its bottom to its right runs from (10, 100) to (30, 70), so the curve spans the whole
    // base.
    expectCalls(outline(rect, zkAlignment::kBarDirectionTop),
                {mv(L, B), arc(L - w, B - 60, 2 * w, 60, kPi, -kHalfPi), ln(R, T), ln(L, T), cl()},
                "round up, h > w");
    caps(zkBarStyle::kCapRoundDown, zkBarStyle::kCapStraight, 150, 0);
    // The mirror image: the box starts at the bar's left edge, and the quarter runs from (10, 70)
    // to (30, 100).
    expectCalls(outline(rect, zkAlignment::kBarDirectionTop),
                {mv(L, B - 30), arc(L, B - 60, 2 * w, 60, -kHalfPi, -kHalfPi), ln(R, T), ln(L, T), cl()},
                "round down, h > w");
    // The same base of a downward bar is always one half ellipse.
    caps(zkBarStyle::kCapRound, zkBarStyle::kCapStraight, 30, 0);
    // A height of 6 would give an upward bar two corners. Here the base is the top edge, and the
    // arc goes from (30, 26) over (20, 20) to (10, 26).
    auto const down = outline(rect, zkAlignment::kBarDirectionBottom);
    expectCalls(down, {mv(R, T + 6), arc(L, T, w, 12, kHalfPi, -kPi), ln(L, B), ln(R, B), cl()},
                "downward round base");
}

TEST_F(FlatBar, OtherDirectionsTurnTheirArcsAsTheFrameSays)
{
    // For the sideways directions the same rectangle is a bar 20 long and 80 across. The heights
    // then differ from those of a downward bar, which does not matter here because the test
    // compares angles and leaves the boxes out.
    const float rect[4] = {10, 20, 30, 100};
    // Angles follow from the edge the cap sits on. The round base of a bar to the right is its
    // left edge: the arc starts at the top (0) and sweeps by -pi over the left to the bottom. Its
    // end cap starts half a turn further on, at the bottom (pi), and runs over the right to the
    // top.
    struct Case {
        short cap;
        short direction;
        float start[2]; // start angle and sweep at the start edge
        float end[2];
    } const cases[] = {
        {zkBarStyle::kCapRound, zkAlignment::kBarDirectionBottom, {kHalfPi, -kPi}, {-kHalfPi, -kPi}},
        {zkBarStyle::kCapRound, zkAlignment::kBarDirectionRight, {0, -kPi}, {kPi, -kPi}},
        {zkBarStyle::kCapRound, zkAlignment::kBarDirectionLeft, {kPi, -kPi}, {0, -kPi}},
        {zkBarStyle::kCapRoundUp, zkAlignment::kBarDirectionBottom, {kHalfPi, -kHalfPi}, {kPi, -kHalfPi}},
        {zkBarStyle::kCapRoundUp, zkAlignment::kBarDirectionRight, {-kHalfPi, -kHalfPi}, {kPi, -kHalfPi}},
        {zkBarStyle::kCapRoundUp, zkAlignment::kBarDirectionLeft, {kPi, -kHalfPi}, {-kHalfPi, -kHalfPi}},
        {zkBarStyle::kCapRoundDown, zkAlignment::kBarDirectionBottom, {0, -kHalfPi}, {-kHalfPi, -kHalfPi}},
        {zkBarStyle::kCapRoundDown, zkAlignment::kBarDirectionRight, {0, -kHalfPi}, {kHalfPi, -kHalfPi}},
        {zkBarStyle::kCapRoundDown, zkAlignment::kBarDirectionLeft, {kHalfPi, -kHalfPi}, {0, -kHalfPi}},
        {zkBarStyle::kCapBeakUp, zkAlignment::kBarDirectionBottom, {kPi, kHalfPi}, {-kHalfPi, kHalfPi}},
        {zkBarStyle::kCapBeakUp, zkAlignment::kBarDirectionRight, {0, kHalfPi}, {-kHalfPi, kHalfPi}},
        {zkBarStyle::kCapBeakUp, zkAlignment::kBarDirectionLeft, {-kHalfPi, kHalfPi}, {0, kHalfPi}},
        {zkBarStyle::kCapBeakDown, zkAlignment::kBarDirectionBottom, {kHalfPi, kHalfPi}, {0, kHalfPi}},
        {zkBarStyle::kCapBeakDown, zkAlignment::kBarDirectionRight, {kHalfPi, kHalfPi}, {kPi, kHalfPi}},
        {zkBarStyle::kCapBeakDown, zkAlignment::kBarDirectionLeft, {kPi, kHalfPi}, {kHalfPi, kHalfPi}},
        {zkBarStyle::kCapRoundNotch, zkAlignment::kBarDirectionBottom, {kHalfPi, kPi}, {-kHalfPi, kPi}},
        {zkBarStyle::kCapRoundNotch, zkAlignment::kBarDirectionRight, {0, kPi}, {kPi, kPi}},
        {zkBarStyle::kCapRoundNotch, zkAlignment::kBarDirectionLeft, {kPi, kPi}, {0, kPi}},
    };
    for (const Case& c : cases) {
        caps(c.cap, c.cap, 20, 20);
        std::vector<Call> arcs;
        for (const Call& call : outline(rect, c.direction))
            if (call.kind == 'A')
                arcs.push_back(call);
        std::string const label = "cap " + std::to_string(c.cap) + " direction " +
                                  std::to_string(c.direction);
        // In these directions a cap draws one arc per edge, start edge first, so arcs[0] belongs
        // to the base and arcs[1] to the value end. Any other count would make the indexing below
        // meaningless.
        ASSERT_EQ(arcs.size(), 2u) << label;
        // Entries 4 and 5 of an arc's arguments are its start angle and its sweep.
        EXPECT_NEAR(arcs[0].args[4], c.start[0], 1e-5) << label;
        EXPECT_NEAR(arcs[0].args[5], c.start[1], 1e-5) << label;
        EXPECT_NEAR(arcs[1].args[4], c.end[0], 1e-5) << label;
        EXPECT_NEAR(arcs[1].args[5], c.end[1], 1e-5) << label;
    }
}

TEST_F(FlatBar, WorkedExamplesOfTheSidewaysAndDownwardBars)
{
    // A bar to the right, 80 long and 20 across, round at both ends with heights 5.
    const float right[4] = {10, 20, 90, 40};
    caps(zkBarStyle::kCapRound, zkBarStyle::kCapRound, 25, 25);
    // The first arc runs from (15, 20) over the tip at (10, 30) to (15, 40), the second from (85,
    // 40) over (90, 30) to (85, 20). Close then draws the upper side.
    expectCalls(outline(right, zkAlignment::kBarDirectionRight),
                {mv(15, 20), arc(10, 20, 10, 20, 0, -kPi), ln(85, 40), arc(80, 20, 10, 20, kPi, -kPi), cl()},
                "right round");
    // This bar is 20 across, so 50 % gives pikes of 10: tips at y 130 and 250, shoulders at 140
    // and 240. The path starts on the right, as the upward outline turned by half a turn does.
    const float down[4] = {10, 130, 30, 250};
    caps(zkBarStyle::kCapPike, zkBarStyle::kCapPike, 50, 50);
    expectCalls(outline(down, zkAlignment::kBarDirectionBottom),
                {mv(30, 140), ln(20, 130), ln(10, 140), ln(10, 240), ln(20, 250), ln(30, 240), cl()},
                "bottom pike");
}

TEST_F(FlatBar, SkewUpPullsInTheHighCorner)
{
    // The high corner is the one with the larger coordinate across the bar: the right one of a
    // vertical bar, and the one with the larger y, which is lower on screen, of a horizontal bar.
    // It moves inwards by 10 at both ends.
    caps(zkBarStyle::kCapSkewUp, zkBarStyle::kCapSkewUp, 50, 50);
    const float tall[4] = {10, 20, 30, 100};
    expectCalls(outline(tall, zkAlignment::kBarDirectionBottom),
                {mv(30, 30), ln(10, 20), ln(10, 100), ln(30, 90), cl()}, "bottom");
    const float wide[4] = {10, 20, 90, 40};
    expectCalls(outline(wide, zkAlignment::kBarDirectionRight),
                {mv(10, 20), ln(20, 40), ln(80, 40), ln(90, 20), cl()}, "right");
    // The base is now the right edge, so the path starts there, at the pulled in corner (80, 40)
    // instead of (90, 40).
    expectCalls(outline(wide, zkAlignment::kBarDirectionLeft),
                {mv(80, 40), ln(90, 20), ln(10, 20), ln(20, 40), cl()}, "left");
}

TEST_F(FlatBar, CollapsedEdgesBecomeMidpoints)
{
    const float rect[4] = {10, 20, 30, 100};
    // Flag 1 overrides the pike at the start: its three points shrink to the middle of the base,
    // (20, 100), while the round end keeps its form.
    caps(zkBarStyle::kCapPike, zkBarStyle::kCapRound, 30, 30, 1);
    auto const startOnly = outline(rect, zkAlignment::kBarDirectionTop);
    ASSERT_FALSE(startOnly.empty());
    expectCalls({startOnly.front()}, {mv(20, 100)}, "start collapsed");
    EXPECT_EQ(startOnly[1].kind, 'L'); // then the round end cap
    EXPECT_EQ(startOnly[2].kind, 'A');

    // With flag 2 the pike base stays complete and the round top becomes the single point (20,
    // 20).
    caps(zkBarStyle::kCapPike, zkBarStyle::kCapRound, 30, 30, 2);
    expectCalls(outline(rect, zkAlignment::kBarDirectionTop),
                {mv(10, 94), ln(20, 100), ln(30, 94), ln(20, 20), cl()}, "end collapsed");

    // With both edges collapsed the sides bend at half the length, y (20 + 100) / 2 = 60, since
    // otherwise both would fall on one line. Cap types and heights no longer have an effect, which
    // is why three different caps share one expectation.
    for (short cap : {zkBarStyle::kCapStraight, zkBarStyle::kCapBeakUp, zkBarStyle::kCapRound}) {
        caps(cap, cap, 30, 30, 3);
        expectCalls(outline(rect, zkAlignment::kBarDirectionTop),
                    {mv(20, 100), ln(30, 60), ln(20, 20), ln(10, 60), cl()}, "diamond");
    }
}

TEST_F(FlatBar, CapsOfHeightZeroKeepTheRectangle)
{
    const float rect[4] = {10, 20, 30, 100};
    // The loop relies on the cap constants being consecutive from kCapStraight to kCapRoundNotch.
    // A cap numbered outside that range would not be visited.
    for (short cap = zkBarStyle::kCapStraight; cap <= zkBarStyle::kCapRoundNotch; ++cap) {
        caps(cap, cap, 0, 0);
        zkBarChartItem2D bar(&settings, rect, zkAlignment::kBarDirectionTop, &style);
        // A plain path is enough here, as the test looks at the points that result and not at the
        // calls.
        zkPath2D_OLD path(&settings);
        bar.addBarTop(path);
        float bounds[4];
        path.getBounds(bounds);
        // The path reaches all four corners even where an arc of no height adds nothing.
        EXPECT_NEAR(bounds[0], 10, 1e-3) << cap;
        EXPECT_NEAR(bounds[1], 20, 1e-3) << cap;
        EXPECT_NEAR(bounds[2], 30, 1e-3) << cap;
        EXPECT_NEAR(bounds[3], 100, 1e-3) << cap;
        // Bounds alone would also fit a diamond touching the four sides. The last point must
        // therefore be the top left corner, from which close draws the full left side.
        EXPECT_NEAR(path.getX().back(), 10, 1e-3) << cap;
        EXPECT_NEAR(path.getY().back(), 20, 1e-3) << cap;
    }
}

TEST_F(FlatBar, PikesOnAShortBarMeetInARhombus)
{
    const float rect[4] = {10, 50, 30, 60}; // length 10, pikes of 10 each
    caps(zkBarStyle::kCapPike, zkBarStyle::kCapPike, 50, 50);
    // Two pikes of 10 do not fit into a length of 10, so each is cut to 5. The shoulders of both
    // ends meet at y 55, which is why (30, 55) appears twice in a row; the point is not dropped,
    // and the number of calls stays that of a longer bar.
    expectCalls(outline(rect, zkAlignment::kBarDirectionTop),
                {mv(10, 55), ln(20, 60), ln(30, 55), ln(30, 55), ln(20, 50), ln(10, 55), cl()},
                "rhombus");
}

// Adds paints, a stroke and a layer for the tests of addToLayer. Fill and border are different
// colours, and the caps stay as the style was constructed, which gives a plain rectangle.
struct FlatBarLayer : FlatBar {
    zkBasicPaint fill{short(255), short(0), short(0)};
    zkBasicPaint border{short(0), short(0), short(255)};
    zkBasicStroke stroke{2.0f};
    // Serves tests that add one shape. Tests looping over cases make a layer per case, because
    // onlyPath expects exactly one shape.
    zkLayer_OLD layer{zkLayer_OLD::kSeriesBars, kClip};
    const float rect[4] = {10, 20, 30, 100};
};

TEST_F(FlatBarLayer, FlagsChooseFillAndBorder)
{
    struct Case {
        // Bit 1 asks for the fill and bit 2 for the border; 3 asks for both.
        short flags;
        bool fill;
        bool border;
    } const cases[] = {{1, true, false}, {2, false, true}, {3, true, true}};
    for (const Case& c : cases) {
        zkLayer_OLD target(zkLayer_OLD::kSeriesBars, kClip);
        zkBarChartItem2D bar(&settings, rect, zkAlignment::kBarDirectionTop, &style);
        bar.addToLayer(target, &stroke, &border, &fill, c.flags);
        const zkPath2D_OLD* path = onlyPath(target);
        ASSERT_NE(path, nullptr);
        // All paints are handed over every time, so a null paint on the path shows that the flags
        // left it out. The stroke goes with the border.
        EXPECT_EQ(path->getFillPaint() != nullptr, c.fill) << c.flags;
        EXPECT_EQ(path->getBorderPaint() != nullptr, c.border) << c.flags;
        EXPECT_EQ(path->getBorderStroke() != nullptr, c.border) << c.flags;
        // One move, three lines and one close.
        EXPECT_EQ(path->getNumOfVerbs(), 5);
        EXPECT_FALSE(bar.isError());
    }
    zkBarChartItem2D bar(&settings, rect, zkAlignment::kBarDirectionTop, &style);
    // With no flag set no shape is added at all, unlike a bar without a direction, which still
    // adds an empty path.
    bar.addToLayer(layer, &stroke, &border, &fill, 0);
    EXPECT_TRUE(layer.isEmpty());
}

TEST_F(FlatBarLayer, WithoutADirectionTheAddedPathIsEmpty)
{
    zkBarChartItem2D bar(&settings, rect, 0, &style);
    bar.addToLayer(layer, &stroke, &border, &fill, 3);
    const zkPath2D_OLD* path = onlyPath(layer);
    // The shape is there although it draws nothing, so the number of shapes in a layer does not
    // tell how many bars are visible.
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->isEmpty());
}

TEST_F(FlatBarLayer, TheShadowIsTheOutlineMovedAndPaintedWithTheShadowPaint)
{
    zkBasicPaint grey{short(128), short(128), short(128)};
    zkShadow_OLD shadow(&grey, 3.0f, 3.0f);
    zkBarChartItem2D bar(&settings, rect, zkAlignment::kBarDirectionTop, &style);
    bar.addToLayer(layer, &stroke, &shadow, 3);
    const zkPath2D_OLD* path = onlyPath(layer);
    ASSERT_NE(path, nullptr);
    // The shadow offset of 3 and 3 moves x 10 and 30 to 13 and 33, and y 100 and 20 to 103 and 23.
    // Four points for five verbs: close adds none.
    EXPECT_THAT(path->getX(), testing::ElementsAre(13, 33, 33, 13));
    EXPECT_THAT(path->getY(), testing::ElementsAre(103, 103, 23, 23));
    auto const* paint = dynamic_cast<const zkBasicPaint*>(path->getFillPaint());
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->getRed(), 128);
    // Fill and border both take the shadow's paint; this form has no border paint of its own to
    // pass.
    auto const* borderPaint = dynamic_cast<const zkBasicPaint*>(path->getBorderPaint());
    ASSERT_NE(borderPaint, nullptr);
    EXPECT_EQ(borderPaint->getRed(), 128);

    zkLayer_OLD none(zkLayer_OLD::kSeriesBarShadows, kClip);
    // A missing shadow is allowed and adds nothing, even with both flags set; so does a present
    // shadow with no flag.
    bar.addToLayer(none, &stroke, static_cast<const zkShadow_OLD*>(nullptr), 3);
    bar.addToLayer(none, &stroke, &shadow, 0);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(FlatBarLayer, ATextureIsAnchoredAtTheBaseOnThePathsOwnCopy)
{
    struct Case {
        short direction;
        short alignment;
        float anchor[4];
    } const cases[] = {
        {zkAlignment::kBarDirectionTop, zkAlignment::kBottomCenter, {10, 85, 30, 100}},
        {zkAlignment::kBarDirectionBottom, zkAlignment::kTopCenter, {10, 20, 30, 35}},
        {zkAlignment::kBarDirectionRight, zkAlignment::kCenterLeft, {10, 20, 25, 100}},
        {zkAlignment::kBarDirectionLeft, zkAlignment::kCenterRight, {15, 20, 30, 100}},
    };
    for (const Case& c : cases) {
        zkTexturePaint_OLD texture;
        // The stack value is the length of the anchor measured from the base: 15 points give y 85
        // to 100 for an upward bar, and x 10 to 25 for one to the right. Across the bar the anchor
        // takes the full extent.
        texture.setStackValueDC(15.0f);
        // Kept for the comparison at the end: the texture is shared with the caller, so alignment
        // and anchor may be set on the path's copy but not on this one.
        short const lentAlignment = texture.getAlignment();
        zkLayer_OLD target(zkLayer_OLD::kSeriesBars, kClip);
        zkBarChartItem2D bar(&settings, rect, c.direction, &style);
        bar.addToLayer(target, &stroke, &border, &texture, 1);
        const zkPath2D_OLD* path = onlyPath(target);
        ASSERT_NE(path, nullptr);
        auto const* copy = dynamic_cast<const zkTexturePaint_OLD*>(path->getFillPaint());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getAlignment(), c.alignment) << c.direction;
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(copy->getAnchorBounds()[k], c.anchor[k]) << c.direction << " " << k;
        EXPECT_EQ(texture.getAlignment(), lentAlignment); // the style's paint stays as lent
    }
}

TEST_F(FlatBarLayer, AFailedAllocationIsRecordedWithTheFormsLocation)
{
    zkBasicPaint grey{short(128), short(128), short(128)};
    zkShadow_OLD shadow(&grey, 3.0f, 3.0f);
    struct Case {
        bool shadowForm;
        const wchar_t* location;
    } const cases[] = {{false, L"zkBarChartItem2D/addToLayer/1"},
                       {true, L"zkBarChartItem2D/addToLayer/2"}};
    for (const Case& c : cases) {
        zkBarChartItem2D bar(&settings, rect, zkAlignment::kBarDirectionTop, &style);
        zkLayer_OLD target(zkLayer_OLD::kSeriesBars, kClip);
        // Armed after the bar and the layer are built, so that the failure falls into addToLayer
        // and not into the set up.
        zkAllocationFailure::failAt(1);
        if (c.shadowForm)
            bar.addToLayer(target, &stroke, &shadow, 3);
        else
            bar.addToLayer(target, &stroke, &border, &fill, 3);
        // Disarmed before the checks, since building error texts and test messages allocates
        // memory too.
        zkAllocationFailure::disarm();
        ASSERT_TRUE(bar.isError());
        EXPECT_EQ(bar.getError()->getErrorCode(), zkError::kOutOfMemory);
        // The number at the end of the location tells the two forms apart: 1 for the one with
        // paints, 2 for the one with a shadow.
        EXPECT_THAT(bar.getError()->getErrorMessage(0, L"15"), testing::HasSubstr(c.location));
        // A failed add leaves the layer as it was, with no half built path in it.
        EXPECT_TRUE(target.isEmpty());
    }
}

} // namespace
