/*
 * Checks a line's points, look, arrow heads, hit tests and statement arguments, and the static
 * helpers for clipping, intersection and angles. Most of the fixture's tests build a line, change
 * it and compare its ends, its symbols or the calls a recording device kept. Where two routes must
 * give the same line, such as a head kept without a symbol and one added as a symbol, both lines
 * are built alike and compared after each step. The order of steps matters there, because asking
 * for symbols or selection knobs can create them.
 */
#include "zkLine2D_OLD.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "../../Basics_OLD/Sources/zkSelectionKnobsTestSupport.h"
#include "zkArrowSymbol.h"
#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkFunction.h"
#include "zkShadow_OLD.h"
#include "zkStroke_OLD.h"
#include "zkSymbolArray.h"
#include "zkTransform2D_OLD.h"
#include "zkUserSettings.h"
#include "zkWaveStroke.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Points = std::array<float, 4>; // x1, y1, x2, y2
using Bounds = std::array<float, 4>;
constexpr double kPi = std::numbers::pi;

Points pointsOf(const zkLine2D_OLD& line)
{
    return {line.getX1(), line.getY1(), line.getX2(), line.getY2()};
}

// Compares within a thousandth, since scaling and turning leave rounding errors; failures name the
// coordinate by its index in x1, y1, x2, y2.
void expectPoints(const zkLine2D_OLD& line, const Points& expected)
{
    Points const actual = pointsOf(line);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[std::size_t(i)], expected[std::size_t(i)], 1e-3) << "coordinate " << i;
}

class zkLine2D_OLD_Test : public ::testing::Test {
protected:
    // Builds a line from both ends and a plain stroke. The stroke is a local that dies on return,
    // so the line has to have its own copy by then.
    zkLine2D_OLD lineOf(const Points& p, float width = 1)
    {
        zkLine2D_OLD line(&mSettings);
        line.setP1(p[0], p[1]);
        line.setP2(p[2], p[3]);
        zkBasicStroke const stroke(width);
        line.setBorderStroke(&stroke);
        return line;
    }

    zkUserSettings mSettings;
    zkRecordingDevice_OLD mDevice;
};

TEST_F(zkLine2D_OLD_Test, NewLineRunsFromOriginTo100)
{
    // A new line is usable as it stands: it has ends, a stroke and a paint before any setter is
    // called, and other tests here rely on that by setting only what they need.
    zkLine2D_OLD line(&mSettings);
    expectPoints(line, {0, 0, 100, 100});
    Bounds b;
    line.getBounds(b.data());
    EXPECT_EQ(b, (Bounds{0, 0, 100, 100}));
    EXPECT_FALSE(line.hasSymbols());
    EXPECT_EQ(line.getArrowHeadLocation(), zkLine2D_OLD::kNoArrows);
    EXPECT_NE(line.getBorderStroke(), nullptr);
    EXPECT_NE(line.getBorderPaint(), nullptr);
    EXPECT_EQ(line.getID(), zkGObject_OLD::kLine2D);
}

// A line made with its look is the plain line given that look: copies of the stroke and
// paint (none for null), the same points and bounds, nothing else of the defaults.
TEST_F(zkLine2D_OLD_Test, ALineMadeWithItsLookIsThePlainLineRestyled)
{
    zkBasicStroke const stroke(2.5f, zkStroke_OLD::kCapRound, zkStroke_OLD::kJoinBevel);
    zkBasicPaint const paint(10, 20, 30, 200);
    // A null stroke or paint means the line has none, not that it keeps the default, so both null
    // cases are run against the setters given the same null.
    struct Case {
        const char* name;
        const zkStroke_OLD* stroke;
        const zkPaint_OLD* paint;
    } const cases[] = {
        {"stroke and paint", &stroke, &paint},
        {"no stroke", nullptr, &paint},
        {"no paint", &stroke, nullptr},
    };
    for (const Case& c : cases) {
        // The reference line takes the long way, with defaults first and setters after; the other
        // line gets its look in the constructor.
        zkLine2D_OLD plain(&mSettings);
        plain.setBorderStroke(c.stroke);
        plain.setBorderPaint(c.paint);
        zkLine2D_OLD made(&mSettings, c.stroke, c.paint);
        EXPECT_FALSE(made.isError()) << c.name;
        EXPECT_EQ(made.getUserSettings(), &mSettings) << c.name;
        expectPoints(made, pointsOf(plain));
        Bounds a, b;
        plain.getBounds(a.data());
        made.getBounds(b.data());
        EXPECT_EQ(a, b) << c.name;
        // Asserted rather than expected, because the checks below dereference the stroke and paint
        // whenever the case gave one.
        ASSERT_EQ(made.getBorderStroke() != nullptr, c.stroke != nullptr) << c.name;
        ASSERT_EQ(made.getBorderPaint() != nullptr, c.paint != nullptr) << c.name;
        EXPECT_EQ(made.hasShadow(), plain.hasShadow()) << c.name;
        if (c.stroke) {
            // A different address shows that the line holds its own copy; the values that follow
            // show that the copy is complete.
            EXPECT_NE(made.getBorderStroke(), c.stroke) << c.name;
            EXPECT_EQ(made.getBorderStroke()->getLineWidth(), 2.5f) << c.name;
            EXPECT_EQ(made.getBorderStroke()->getLineCap(), zkStroke_OLD::kCapRound) << c.name;
            EXPECT_EQ(made.getBorderStroke()->getLineJoin(), zkStroke_OLD::kJoinBevel) << c.name;
        }
        if (c.paint) {
            EXPECT_NE(made.getBorderPaint(), c.paint) << c.name;
            auto const* p = dynamic_cast<const zkBasicPaint*>(made.getBorderPaint());
            ASSERT_NE(p, nullptr) << c.name;
            EXPECT_EQ(p->getRed(), 10) << c.name;
            EXPECT_EQ(p->getAlpha(), 200) << c.name;
        }
        zkRecordingDevice_OLD plainDrawn, madeDrawn;
        plain.draw(&plainDrawn);
        made.draw(&madeDrawn);
        ASSERT_EQ(madeDrawn.calls.size(), plainDrawn.calls.size()) << c.name;
        // Compares only the kind and order of the calls, since each line draws with its own parts
        // and their addresses may differ.
        for (size_t i = 0; i < madeDrawn.calls.size(); ++i)
            EXPECT_EQ(madeDrawn.calls[i].name, plainDrawn.calls[i].name) << c.name;
    }
}

TEST_F(zkLine2D_OLD_Test, GeometryChanges)
{
    struct Case {
        const char* name;
        Points start;
        std::function<void(zkLine2D_OLD&)> change;
        Points expected;
    };
    // Some values worked out: setting the width 50 on a line from x 10 to 30 scales its width of
    // 20 by 2.5 about x 10, so the other end lands on 60 and y stays. Setting the top to 20 on a
    // line whose upper end is at 40 moves both ends by -20. The plain flip mirrors about the
    // midpoint x 5, so 0 and 10 change places, while a flip about 0 sends 10 to -10. A half turn
    // is made about the midpoint too, which exchanges the ends.
    Case const cases[] = {
        {"points are clamped", {0, 0, 1, 1}, [](auto& l) { l.setP1(40000, -50000); },
         {32000, -32000, 1, 1}},
        {"width scales about the left end", {10, 0, 30, 5}, [](auto& l) { l.setWidth(50); },
         {10, 0, 60, 5}},
        {"width of a vertical line stays", {3, 0, 3, 9}, [](auto& l) { l.setWidth(50); },
         {3, 0, 3, 9}},
        {"top moves both ends", {0, 40, 0, 60}, [](auto& l) { l.setTop(20); }, {0, 20, 0, 40}},
        {"flip about the midpoint", {0, 0, 10, 5}, [](auto& l) { l.flip(1); }, {10, 0, 0, 5}},
        {"flip about a point", {0, 0, 10, 5}, [](auto& l) { l.flip(1, 0, 0); },
         {0, 0, -10, 5}},
        {"tiny rotation does nothing", {0, 0, 10, 5}, [](auto& l) { l.rotate(0.0001f); },
         {0, 0, 10, 5}},
        {"half turn exchanges the ends", {0, 0, 10, 5}, [](auto& l) { l.rotate(float(kPi)); },
         {10, 5, 0, 0}},
        {"translate", {0, 0, 10, 5}, [](auto& l) { l.translate(1.0f, 2.0f); }, {1, 2, 11, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkLine2D_OLD line = lineOf(c.start);
        // Measures the line before the change, so that the check of the top below would notice
        // bounds left over from the old points.
        line.getBounds();
        c.change(line);
        expectPoints(line, c.expected);
        // The top is the smaller y of the two ends, whichever end that is; a flip or a turn can
        // make it the other one.
        EXPECT_NEAR(line.getTop(), std::min(c.expected[1], c.expected[3]), 1e-3);
    }
}

// A line leaves its knobs unmade until they are asked for; they must then be what they would
// have been had they been made at once: its two ends as last measured, without a midpoint,
// in the line itself and in a copy of it.
TEST_F(zkLine2D_OLD_Test, KnobsAskedForLateAreTheEndsLastMeasured)
{
    auto measure = [](zkLine2D_OLD& l) {
        l.setP1(10, 20);
        l.setP2(30, 5);
        l.getBounds();
    };
    struct Case {
        const char* name;
        std::function<void(zkLine2D_OLD&)> steps;
        size_t points;
    };
    // The points column counts the knobs expected: none until the bounds have been measured once,
    // then one for each end. Neither a later move nor a reset to the defaults takes them away
    // again.
    Case const cases[] = {
        {"never measured", [](zkLine2D_OLD& l) { l.setP1(10, 20); }, 0},
        {"measured", measure, 2},
        {"moved since measured", [&](zkLine2D_OLD& l) { measure(l); l.translate(5.0f, 5.0f); }, 2},
        {"moved and measured again",
         [&](zkLine2D_OLD& l) { measure(l); l.setP2(50, 60); l.getBounds(); }, 2},
        {"measured, then reset", [&](zkLine2D_OLD& l) { measure(l); l.setDefaults(); }, 2},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // One line for each way of asking: the first has its knobs made before the steps, the
        // second after them, and the third is copied before its own are asked for.
        zkLine2D_OLD early(&mSettings), late(&mSettings), twin(&mSettings);
        early.getSelectionKnobs();
        for (zkLine2D_OLD* line : {&early, &late, &twin})
            c.steps(*line);
        std::vector<float> const expected = knobsOf(early);
        // The list starts with one value for the midpoint, followed by an x and a y for each knob:
        // 1 + 2 * 2 = 5 values for a measured line and 1 for a line never measured.
        EXPECT_EQ(expected.size(), 1 + 2 * c.points);
        EXPECT_EQ(expected.front(), 0.0f) << "no midpoint";
        EXPECT_EQ(knobsOf(late), expected);
        // The copy has to be taken before the twin is asked, otherwise it would receive knobs
        // already made and the late case would go untested.
        zkLine2D_OLD const copy(twin);
        EXPECT_EQ(knobsOf(copy), expected);
        EXPECT_EQ(knobsOf(twin), expected);
    }
}

TEST_F(zkLine2D_OLD_Test, HitToleranceIsTheStrokeWidth)
{
    // The point lies 3 from the segment: within a tolerance of 4, but outside one of 2.
    EXPECT_TRUE(lineOf({0, 0, 100, 0}, 4).contains(50, 3));
    EXPECT_FALSE(lineOf({0, 0, 100, 0}, 2).contains(50, 3));
    // A line without a stroke is hit on its geometric segment only.
    zkLine2D_OLD bare = lineOf({0, 0, 100, 0});
    // Removes the stroke that lineOf gave, which leaves a tolerance of 0; a distance of 1 is then
    // already a miss.
    bare.setBorderStroke(nullptr);
    EXPECT_TRUE(bare.contains(50, 0));
    EXPECT_FALSE(bare.contains(50, 1));
}

TEST_F(zkLine2D_OLD_Test, IntersectTestsOnlyTheEnds)
{
    zkLine2D_OLD const line = lineOf({-10, 5, 20, 5});
    // The line runs through the first box from side to side, but both ends, at x -10 and 20, are
    // outside it, so it does not count. The second box holds the end at (20, 5).
    float const crossed[4] = {0, 0, 10, 10}, holding[4] = {15, 0, 25, 10};
    EXPECT_FALSE(line.doIntersect(crossed));
    EXPECT_TRUE(line.doIntersect(holding));
    // The same box as the second one, given as left, top, width and height instead of two corners.
    EXPECT_TRUE(line.doIntersect(15, 0, 10, 10));
}

TEST_F(zkLine2D_OLD_Test, ArrowAtTheEndShortensTheLine)
{
    zkLine2D_OLD line = lineOf({0, 0, 100, 0}, 2);
    line.addArrow(zkLine2D_OLD::kArrowOnTheEnd, 16, 8, 0, false);
    ASSERT_EQ(line.getNumOfSymbols(), 1);
    zkSymbol* head = line.getNthSymbol(0);
    EXPECT_EQ(head->getID(), zkGObject_OLD::kArrowSymbol);
    float c[2];
    head->getCenter(c);
    // The head sits on the end the line had before it was shortened, so its centre stays at x 100
    // while the line now stops at 96.
    EXPECT_FLOAT_EQ(c[0], 100);
    EXPECT_FLOAT_EQ(c[1], 0);
    // Angles count from straight up, so a quarter turn points a head to the right, along the line.
    EXPECT_NEAR(head->getOrientation(), kPi / 2, 1e-5);
    expectPoints(line, {0, 0, 96, 0});
    EXPECT_EQ(line.getBorderStroke()->getLineCap(), zkStroke_OLD::kCapFlat);
    EXPECT_EQ(line.getArrowHeadLocation(), zkLine2D_OLD::kArrowOnTheEnd);
}

TEST_F(zkLine2D_OLD_Test, ArrowAtTheBeginningShortensTheStart)
{
    zkLine2D_OLD line = lineOf({0, 0, 100, 0}, 2);
    line.addArrow(zkLine2D_OLD::kArrowAtTheBeginning, 16, 8, 0, false);
    ASSERT_EQ(line.getNumOfSymbols(), 1);
    float c[2];
    line.getNthSymbol(0)->getCenter(c);
    EXPECT_FLOAT_EQ(c[0], 0);
    // Three quarter turns point the head to the left, away from the line, since a head at the
    // beginning faces outwards.
    EXPECT_NEAR(line.getNthSymbol(0)->getOrientation(), 3 * kPi / 2, 1e-5);
    // Only the start is moved, from 0 to 4; the end without a head keeps its place.
    expectPoints(line, {4, 0, 100, 0});
}

TEST_F(zkLine2D_OLD_Test, ArrowsOnBothSidesAndRemoved)
{
    zkLine2D_OLD line = lineOf({0, 0, 100, 0}, 2);
    line.addArrow(zkLine2D_OLD::kArrowsOnBothSides, 16, 8, 0, false);
    ASSERT_EQ(line.getNumOfSymbols(), 2);
    // The head at the start comes first and the one at the end second, an order that code reaching
    // for a head by its index depends on.
    EXPECT_NEAR(line.getNthSymbol(0)->getOrientation(), 3 * kPi / 2, 1e-5);
    EXPECT_NEAR(line.getNthSymbol(1)->getOrientation(), kPi / 2, 1e-5);
    // The head at the start is a copy taken there, before the head moves on to the end.
    float c[2];
    line.getNthSymbol(0)->getCenter(c);
    EXPECT_FLOAT_EQ(c[0], 0);
    line.getNthSymbol(1)->getCenter(c);
    EXPECT_FLOAT_EQ(c[0], 100);
    // Each end gives way by the same 4 units as with a single head.
    expectPoints(line, {4, 0, 96, 0});

    // The copy is made while both heads exist, so it must bring along the symbols as well as the
    // location that describes them.
    zkLine2D_OLD const copy(&line);
    EXPECT_EQ(copy.getNumOfSymbols(), 2);
    EXPECT_EQ(copy.getArrowHeadLocation(), zkLine2D_OLD::kArrowsOnBothSides);

    // Asking for no arrows clears the heads already there instead of adding nothing to them.
    line.addArrow(zkLine2D_OLD::kNoArrows, 16, 8, 0, false);
    EXPECT_EQ(line.getNumOfSymbols(), 0);
}

// A head takes the line's stroke, its cap made flat, and its border paint as they are shared:
// lines of equal parts share one flat stroke, the stroke they were given stays as it was, and
// the heads are drawn from the parts they share. A stroke of another kind is the line's own.
TEST_F(zkLine2D_OLD_Test, ArrowHeadsShareTheLinesParts)
{
    // The two flags set apart sharing between lines and sharing between a line and its heads. A
    // dashed stroke shows that they are independent: its lines do not share, yet each head joins
    // its own line's stroke.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<zkStroke_OLD>()> stroke;
        bool linesShare;  // equal strokes copied lately are shared (plain, undashed)
        bool headsShare;  // a head joins its line's stroke (plain)
        short capAfter;
    };
    float const dashes[] = {4.0f, 2.0f};
    const Case cases[] = {
        {"round", [] { return std::make_unique<zkBasicStroke>(2.0f, zkStroke_OLD::kCapRound, zkStroke_OLD::kJoinMiter); },
         true, true, zkStroke_OLD::kCapFlat},
        {"flat already", [] { return std::make_unique<zkBasicStroke>(2.0f, zkStroke_OLD::kCapFlat, zkStroke_OLD::kJoinRound); },
         true, true, zkStroke_OLD::kCapFlat},
        {"dashed", [&] { return std::make_unique<zkBasicStroke>(2.0f, zkStroke_OLD::kCapSquare, zkStroke_OLD::kJoinMiter, 2, dashes, 0.0f); },
         false, true, zkStroke_OLD::kCapFlat},
        {"wave", [] { return std::make_unique<zkWaveStroke>(); }, false, false, zkWaveStroke().getLineCap()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<zkStroke_OLD> const given = c.stroke();
        short const capBefore = given->getLineCap();
        zkBasicPaint const red(short(255), short(0), short(0));
        // Both lines below get the stroke this one holds. If making the cap flat changed that
        // stroke in place, instead of giving the line another, it would show up here.
        zkLine2D_OLD holder(&mSettings);
        holder.setBorderStroke(given.get());
        std::vector<std::unique_ptr<zkLine2D_OLD>> lines;
        for (int i = 0; i < 2; ++i) {
            lines.push_back(std::make_unique<zkLine2D_OLD>(&mSettings));
            zkLine2D_OLD& line = *lines.back();
            line.setP1(0, float(i));
            line.setP2(100, float(i));
            line.setBorderStroke(holder.getAppearance()->getSharedBorderStroke());
            line.setBorderPaint(&red);
            // The second line's heads are hollow: outlined instead of filled.
            line.addArrow(i == 0 ? zkLine2D_OLD::kArrowOnTheEnd : zkLine2D_OLD::kArrowsOnBothSides, 16, 8, 0, i == 1);
            ASSERT_FALSE(line.isError());
        }
        // Checked after both lines have their heads, when a shared stroke would have been altered
        // if it were going to be.
        EXPECT_EQ(holder.getAppearance()->getSharedBorderStroke()->getLineCap(), capBefore);
        for (auto const& line : lines) {
            const zkGObjectAppearance_OLD* look = line->getAppearance();
            EXPECT_EQ(look->getSharedBorderStroke()->getLineCap(), c.capAfter);
            // Stated as an equality of two truths, so a stroke shared against expectation fails as
            // well as one not shared. The first line is compared with itself and so always
            // matches.
            EXPECT_EQ(look->getSharedBorderStroke() == lines[0]->getAppearance()->getSharedBorderStroke(),
                      c.linesShare || line == lines[0]);
            for (long h = 0; h < line->getNumOfSymbols(); ++h) {
                const zkGObjectAppearance_OLD* head = line->getNthSymbol(h)->getAppearance();
                EXPECT_EQ(head->getSharedBorderStroke() == look->getSharedBorderStroke(), c.headsShare);
                EXPECT_EQ(head->getSharedBorderStroke()->getLineCap(), c.capAfter);
                // The border paint of the line serves the head both as outline and as fill, so a
                // filled and a hollow head come out in the same colour.
                EXPECT_EQ(head->getSharedBorderPaint(), look->getSharedBorderPaint());
                EXPECT_EQ(head->getSharedFillPaint(), look->getSharedBorderPaint());
            }
            zkRecordingDevice_OLD device;
            line->getNthSymbol(0)->draw(&device);
            // The first line's head is filled and the second line's hollow, which shows in the
            // name of the single call.
            ASSERT_EQ(device.names(), std::vector<std::string>{line == lines[0] ? "fillPolygon2D" : "drawPolygon2D"});
            EXPECT_EQ(device.calls[0].paint, look->getSharedBorderPaint());
            // A filled head is drawn from its paint alone, so the stroke is compared only for the
            // hollow one, and only where the head joins the line's stroke.
            if (line != lines[0] && c.headsShare) {
                EXPECT_EQ(device.calls[0].stroke, look->getSharedBorderStroke());
            }
        }
    }
}

// Without a stroke the head has nothing to shorten and no cap to change.
TEST_F(zkLine2D_OLD_Test, ArrowOnALineWithoutStroke)
{
    zkLine2D_OLD line = lineOf({0, 0, 100, 0});
    line.setBorderStroke(nullptr);
    line.addArrow(zkLine2D_OLD::kArrowOnTheEnd, 16, 8, 0, false);
    EXPECT_EQ(line.getNumOfSymbols(), 1);
    expectPoints(line, {0, 0, 100, 0});
    EXPECT_FALSE(line.isError());
}

TEST_F(zkLine2D_OLD_Test, MovingAnEndTurnsItsHead)
{
    zkLine2D_OLD line = lineOf({0, 0, 100, 0}, 0);
    line.addArrow(zkLine2D_OLD::kArrowOnTheEnd, 16, 8, 0, false);
    line.setP2(0, 50);
    // The marker of P2 is at index 0 here, since only one head was added.
    line.setP1(0, 0);
    float c[2];
    line.getNthSymbol(0)->getCenter(c);
    EXPECT_FLOAT_EQ(c[0], 0);
    EXPECT_FLOAT_EQ(c[1], 0);
}

// What a line draws, the parts named by whose they are: the line's own stroke and paint or
// another's (a symbol's copy).
struct DrawnCall {
    std::string name;
    // Addresses differ between two lines that look alike, so each part is reduced to whether it is
    // the drawing line's own. That makes the calls of different lines comparable.
    bool lineStroke, linePaint;
    std::vector<float> xs, ys;
    float x, y, x2, y2;
    bool closed;
    short winding;
    // Compares every field exactly, with no tolerance: two routes to the same drawing must give
    // the same floats.
    bool operator==(const DrawnCall&) const = default;
};

// Draws on a fresh device each time, so calls of an earlier drawing cannot mix in. Call it before
// asking for symbols when a head kept without one is to be tested, since that question would
// replace it.
std::vector<DrawnCall> drawnBy(zkLine2D_OLD& line)
{
    zkRecordingDevice_OLD device;
    line.draw(&device);
    const zkGObjectAppearance_OLD* look = line.getAppearance();
    std::vector<DrawnCall> calls;
    for (const auto& c : device.calls)
        calls.push_back({c.name, c.stroke == look->getSharedBorderStroke(),
                         c.paint == look->getSharedBorderPaint(), c.xs, c.ys, c.x, c.y, c.x2, c.y2,
                         c.closed, c.winding});
    return calls;
}

// A head the line keeps without a symbol draws as the symbol addArrow makes would, moves the
// line's end as it would, and becomes that symbol once the symbols are asked for; a line that
// cannot share its parts with a head, or has symbols already, takes the symbol at once.
TEST_F(zkLine2D_OLD_Test, AHeadKeptWithoutASymbolDrawsAsItsSymbol)
{
    struct Head {
        short location;
        float length, width, inset;
        bool hollow;
    };
    struct Case {
        const char* name;
        std::vector<Head> heads;
        bool wave;         // a stroke of another kind than the plain one
        bool symbolAtOnce; // the line takes the symbol when the head is added
    };
    short const end = zkLine2D_OLD::kArrowOnTheEnd, start = zkLine2D_OLD::kArrowAtTheBeginning;
    // The sizes include none at all, a negative inset and values far too large, so both routes
    // must limit them in the same way. The last two cases take the symbol at once: one asks for
    // two heads in a single call, the other has a stroke that a head cannot share.
    const Case cases[] = {
        {"filled", {{end, 16, 8, 0, false}}, false, false},
        {"hollow", {{end, 16, 8, 0, true}}, false, false},
        {"vee", {{end, 16, 8, 16, true}}, false, false},
        {"inset", {{end, 16, 8, 4, false}}, false, false},
        {"negative inset", {{end, 16, 8, -4, false}}, false, false},
        {"no length", {{end, 0, 8, 0, false}}, false, false},
        {"no width", {{end, 16, 0, 0, false}}, false, false},
        {"beyond the largest size", {{end, 20000, 12000, 30000, false}}, false, false},
        {"at the start", {{start, 12, 6, 3, false}}, false, false},
        {"head then tail", {{end, 16, 8, 0, false}, {start, 10, 5, 10, true}}, false, false},
        {"both sides", {{zkLine2D_OLD::kArrowsOnBothSides, 16, 8, 0, false}}, false, true},
        {"wave stroke", {{end, 16, 8, 0, false}}, true, true},
    };
    zkBasicPaint const green(short(0), short(128), short(0));
    zkBasicPaint const gray(short(90), short(90), short(90));
    zkShadow_OLD const shadow(&gray, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds the same line by either route. The stroke, paint and shadow are set before the
        // heads, because a head takes its look from the line as it is when the head is added.
        auto make = [&](bool keep) {
            auto line = std::make_unique<zkLine2D_OLD>(lineOf({10, 20, 110, 70}, 2));
            if (c.wave) {
                zkWaveStroke const wave;
                line->setBorderStroke(&wave);
            }
            line->setBorderPaint(&green);
            line->setShadow(&shadow);
            for (const Head& h : c.heads) {
                if (keep)
                    line->addArrowWithoutSymbol(h.location, h.length, h.width, h.inset, h.hollow);
                else
                    line->addArrow(h.location, h.length, h.width, h.inset, h.hollow);
            }
            return line;
        };
        auto symbol = make(false);
        auto kept = make(true);
        ASSERT_FALSE(kept->isError());
        // Compared exactly, because both routes must shorten the line by the same arithmetic.
        EXPECT_EQ(pointsOf(*kept), pointsOf(*symbol));
        EXPECT_EQ(kept->getArrowHeadLocation(), symbol->getArrowHeadLocation());
        EXPECT_EQ(kept->getAppearance()->getSharedBorderStroke()->getLineCap(),
                  symbol->getAppearance()->getSharedBorderStroke()->getLineCap());
        // The first comparison is made while the head may still be without a symbol, so it must
        // stay ahead of the calls below that ask for one.
        EXPECT_EQ(drawnBy(*kept), drawnBy(*symbol));
        // Drawing makes no symbol; one head and a tail after it leave the head as a symbol.
        EXPECT_EQ(kept->zkGObject2D::getNumOfSymbols(),
                  c.symbolAtOnce || c.heads.size() > 1 ? symbol->getNumOfSymbols() : 0);

        // The line's own count makes the symbol for a kept head, unlike the base class count
        // above, which only reports what is there. From here on both lines hold symbols.
        ASSERT_EQ(kept->getNumOfSymbols(), symbol->getNumOfSymbols());
        for (long k = 0; k < symbol->getNumOfSymbols(); ++k) {
            auto* a = dynamic_cast<zkArrowSymbol*>(kept->getNthSymbol(k));
            auto* b = dynamic_cast<zkArrowSymbol*>(symbol->getNthSymbol(k));
            ASSERT_NE(a, nullptr);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(a->getHeadLength(), b->getHeadLength()) << k;
            EXPECT_EQ(a->getHeadWidth(), b->getHeadWidth()) << k;
            EXPECT_EQ(a->getHeadInset(), b->getHeadInset()) << k;
            EXPECT_EQ(a->getHeadIsHollow(), b->getHeadIsHollow()) << k;
            EXPECT_EQ(a->getXCenter(), b->getXCenter()) << k;
            EXPECT_EQ(a->getYCenter(), b->getYCenter()) << k;
            EXPECT_EQ(a->getOrientation(), b->getOrientation()) << k;
            EXPECT_EQ(a->getHeight(), b->getHeight()) << k;
            // The two lines have separate paints, so the test is whether each head shares with its
            // own line, not whether the heads share with each other.
            const zkGObjectAppearance_OLD* look = kept->getAppearance();
            EXPECT_EQ(a->getAppearance()->getSharedFillPaint() == look->getSharedBorderPaint(),
                      b->getAppearance()->getSharedFillPaint() ==
                          symbol->getAppearance()->getSharedBorderPaint())
                << k;
        }
        // Draws again now that the symbol exists, to show that the change from kept head to symbol
        // is not visible.
        EXPECT_EQ(drawnBy(*kept), drawnBy(*symbol));
    }
}

// Copies, moves and a removal of the arrows treat the kept head as the symbol it stands for.
TEST_F(zkLine2D_OLD_Test, AKeptHeadIsCopiedMovedAndRemovedAsItsSymbol)
{
    struct Case {
        const char* name;
        std::function<void(zkLine2D_OLD&)> change;
    };
    // The first change is empty because every case is copied below; it stands for copying alone.
    const Case cases[] = {
        {"copied", [](zkLine2D_OLD&) {}},
        {"moved", [](zkLine2D_OLD& line) { line.translate(5.0f, -7.0f); }},
        {"turned", [](zkLine2D_OLD& line) { line.rotate(0.5f, 40, 30); }},
        {"flipped", [](zkLine2D_OLD& line) { line.flip(zkTransform2D_OLD::kFlipHorizontal, 50, 0); }},
        {"end moved", [](zkLine2D_OLD& line) { line.setP1(0, 90); }},
        {"arrows removed", [](zkLine2D_OLD& line) { line.addArrow(zkLine2D_OLD::kNoArrows, 0, 0, 0, false); }},
        {"defaults", [](zkLine2D_OLD& line) { line.setDefaults(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkLine2D_OLD symbol = lineOf({10, 20, 110, 70}, 3);
        zkLine2D_OLD kept = lineOf({10, 20, 110, 70}, 3);
        symbol.addArrow(zkLine2D_OLD::kArrowOnTheEnd, 16, 8, 4, false);
        kept.addArrowWithoutSymbol(zkLine2D_OLD::kArrowOnTheEnd, 16, 8, 4, false);
        // Each change is applied while one head is a symbol and the other is still only kept.
        c.change(symbol);
        c.change(kept);
        zkLine2D_OLD symbolCopy(&symbol);
        // Copied before the original is drawn or asked for its symbols, so that the copy starts
        // from a kept head as well.
        zkLine2D_OLD keptCopy(&kept);
        EXPECT_EQ(pointsOf(keptCopy), pointsOf(symbolCopy));
        EXPECT_EQ(drawnBy(keptCopy), drawnBy(symbolCopy));
        EXPECT_EQ(drawnBy(kept), drawnBy(symbol));
        // Comes last, since counting the symbols turns the kept head into one and the drawings
        // above would no longer test it.
        EXPECT_EQ(kept.getNumOfSymbols(), symbol.getNumOfSymbols());
    }
}

TEST_F(zkLine2D_OLD_Test, DrawsSegmentThenHeadsShadowFirst)
{
    zkLine2D_OLD line = lineOf({0, 0, 100, 0}, 2);
    zkBasicPaint const gray(short(90), short(90), short(90));
    zkShadow_OLD const shadow(&gray, 2, 3);
    line.setShadow(&shadow);
    line.addArrow(zkLine2D_OLD::kArrowOnTheEnd, 16, 8, 0, false);
    line.draw(&mDevice);
    std::vector<std::string> const names = mDevice.names();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names.front(), "drawLine2D*");
    // The shadow is the shortened line moved by its offset of 2 and 3: from 0 to 2 and from 96 to
    // 98 in x, and from 0 to 3 in y.
    EXPECT_EQ(mDevice.calls.front().bounds, (Bounds{2, 3, 98, 3}));
    // An asterisk at the end of a name marks a call made for a shadow, so this finds the first
    // segment drawn without one.
    auto const plain = std::find(names.begin(), names.end(), "drawLine2D");
    ASSERT_NE(plain, names.end());
    EXPECT_NE(plain + 1, names.end()) << "the head follows the segment";
    // Everything ahead of the plain segment has to be a shadow, the head's included; otherwise a
    // shadow could fall on a part already drawn.
    for (auto it = names.begin(); it != plain; ++it)
        EXPECT_EQ(it->back(), '*') << "shadows come first";
}

TEST_F(zkLine2D_OLD_Test, InvisibleLineDrawsNothing)
{
    zkLine2D_OLD line(&mSettings);
    line.setIsVisible(false);
    line.draw(&mDevice);
    EXPECT_TRUE(mDevice.calls.empty());
}

// One statement and what the line read from it should have. An empty list among the arguments
// stands for an argument left out, which a line must replace by a default.
struct StatementCase {
    const char* name;
    long fn;
    std::vector<std::vector<float>> args;
    bool shadow;
    long symbols;
};

class zkLine2D_OLD_Statement : public ::testing::TestWithParam<StatementCase> {};

TEST_P(zkLine2D_OLD_Statement, ReadsItsArguments)
{
    StatementCase const& c = GetParam();
    zkUserSettings settings;
    zkAssign statement(&settings, c.fn);
    for (const auto& a : c.args) {
        // An argument left out is still added, as a void one, so that those after it keep their
        // positions.
        if (a.empty())
            statement.addVoid();
        else
            statement.addFloatArray(long(a.size()), a.data());
    }
    zkLine2D_OLD const line(&statement);
    ASSERT_FALSE(line.isError());
    EXPECT_EQ(line.hasShadow(), c.shadow);
    EXPECT_EQ(line.getNumOfSymbols(), c.symbols);
    // Only these cases all start with the points 1 to 4 and leave the ends alone. Arrow statements
    // shorten the line, and the style statements carry no points.
    if (c.fn == zkFunction::kAddLine)
        expectPoints(line, {1, 2, 3, 4});
}

// Numbers in the names count the arguments. The longer forms end in two more, a width and a
// colour, which give the line a shadow. A location of 3 makes two heads, while 2, 1 or a location
// left out makes one.
INSTANTIATE_TEST_SUITE_P(
    Statements, zkLine2D_OLD_Statement,
    ::testing::Values(
        StatementCase{"AddLine7", zkFunction::kAddLine, {{1}, {2}, {3}, {4}, {2}, {255, 0, 0}, {}},
                      false, 0},
        StatementCase{"AddLine9", zkFunction::kAddLine,
                      {{1}, {2}, {3}, {4}, {2}, {255, 0, 0}, {}, {3}, {0, 0, 0}}, true, 0},
        StatementCase{"AddArrow12", zkFunction::kAddArrow,
                      {{1}, {2}, {3}, {4}, {2}, {255, 0, 0}, {}, {3}, {16}, {8}, {0}, {0}},
                      false, 2},
        StatementCase{"AddArrowDefaultEnd", zkFunction::kAddArrow,
                      {{1}, {2}, {3}, {4}, {2}, {255, 0, 0}, {}, {}}, false, 1},
        StatementCase{"AddArrow14", zkFunction::kAddArrow,
                      {{1}, {2}, {3}, {4}, {2}, {255, 0, 0}, {}, {2}, {16}, {8}, {0}, {0}, {3}, {0, 0, 0}},
                      true, 1},
        StatementCase{"ArrowStyle", zkFunction::kArrowStyle, {{2}, {0, 0, 255}, {}, {1}}, false, 1},
        StatementCase{"DropLineStyle", zkFunction::kDropLineStyle, {{}, {0, 0, 255}}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(zkLine2D_OLD_Helpers, Intersections)
{
    float out[2];
    EXPECT_TRUE(zkLine2D_OLD::intersectLines(0, 0, 10, 0, 5, -5, 5, 5, out));
    EXPECT_FLOAT_EQ(out[0], 5);
    EXPECT_FLOAT_EQ(out[1], 0);
    // The segments do not touch, since one ends at x 1 and the other starts at y 1, but the
    // endless lines through them meet at (5, 0). A true result therefore does not mean that the
    // segments cross.
    EXPECT_TRUE(zkLine2D_OLD::intersectLines(0, 0, 1, 0, 5, 1, 5, 2, out));
    EXPECT_FLOAT_EQ(out[0], 5);
    EXPECT_FLOAT_EQ(out[1], 0);
    // Parallel lines have no meeting point; the output is then set to 0 instead of keeping the
    // values of the call before.
    EXPECT_FALSE(zkLine2D_OLD::intersectLines(0, 0, 10, 0, 0, 5, 10, 5, out));
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
}

TEST(zkLine2D_OLD_Helpers, Orientation)
{
    struct Case {
        Points way;
        double angle;
    };
    // The angle runs from straight up through the right (pi / 2) and down (pi). Some results are
    // not the obvious ones: straight up gives 2 * pi, not 0, and straight left gives -pi / 2, as
    // do two equal points. The comparison does not fold full turns, so the exact value counts.
    Case const cases[] = {
        {{0, 0, 10, 0}, kPi / 2},  {{0, 0, -10, 0}, -kPi / 2}, {{0, 0, 0, 10}, kPi},
        {{0, 0, 10, 10}, 3 * kPi / 4}, {{0, 0, 0, -10}, 2 * kPi}, {{3, 3, 3, 3}, -kPi / 2},
        {{0, 0, -10, 10}, 5 * kPi / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(zkLine2D_OLD::getOrientation(c.way[0], c.way[1], c.way[2], c.way[3]), c.angle,
                    1e-5)
            << c.way[2] << "," << c.way[3];
}

TEST(zkLine2D_OLD_Helpers, Clipping)
{
    struct Case {
        const char* name;
        Points segment;
        bool inside;
        Points clipped;
    };
    // The diagonal meets the box only in its corner, so both ends collapse to (0, 0) and it still
    // counts as inside. A rejected segment has no expected points.
    Case const cases[] = {
        {"crossing", {-10, 5, 20, 5}, true, {0, 5, 10, 5}},
        {"wholly left", {-10, 0, -5, 10}, false, {}},
        {"diagonal through a corner region", {-5, 5, 5, -5}, true, {0, 0, 0, 0}},
        {"inside stays", {1, 2, 3, 4}, true, {1, 2, 3, 4}},
        {"steep through top and bottom", {5, -10, 5, 20}, true, {5, 0, 5, 10}},
    };
    float const rect[4] = {0, 0, 10, 10};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ends are changed in place by the clipping, so each case works on its own copies.
        float p1[2] = {c.segment[0], c.segment[1]}, p2[2] = {c.segment[2], c.segment[3]};
        ASSERT_EQ(zkLine2D_OLD::clip(p1, p2, rect), c.inside);
        if (c.inside) {
            EXPECT_NEAR(p1[0], c.clipped[0], 1e-4);
            EXPECT_NEAR(p1[1], c.clipped[1], 1e-4);
            EXPECT_NEAR(p2[0], c.clipped[2], 1e-4);
            EXPECT_NEAR(p2[1], c.clipped[3], 1e-4);
        }
    }
}

TEST(zkLine2D_OLD_Helpers, RelativePosition)
{
    // The point comes first, then the two ends of the line. The sign tells the side: 1 for larger
    // y beside a line running to the right, -1 for smaller y. A point at x 20 is past the end at
    // 10 but still on the endless line, so it gives 0.
    EXPECT_EQ(zkLine2D_OLD::relativePosition(5, 5, 0, 0, 10, 0), 1);
    EXPECT_EQ(zkLine2D_OLD::relativePosition(5, -5, 0, 0, 10, 0), -1);
    EXPECT_EQ(zkLine2D_OLD::relativePosition(20, 0, 0, 0, 10, 0), 0);
}

} // namespace
