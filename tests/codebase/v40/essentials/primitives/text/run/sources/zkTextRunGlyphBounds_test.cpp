/*
 * Checks where single glyphs end up, first relative to their line and then along a path. The
 * relative pass splits each line, moves a pen by glyph widths and kerning offsets, and records
 * positions, frames and rotation transforms. The path pass builds on those results, so splitRun
 * performs the relative pass before handing the run over. It then sets absolute positions, turns
 * the glyphs to the path and drops those whose centre lies beyond its end. Expected values come
 * from the default font's own widths, not from fixed numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkTextRun.h"

#include "../../zkTextTestSupport.h"

using namespace zkGRAPH;
using zkTextTest::failureOf;

namespace {

using List = std::vector<double>;

// Builds a run with the default font and no word spacings. Splitting is switched on explicitly
// because kerning without glyph offsets would not ask for it, and it has to be on before the
// glyphs are measured.
zkTextRun splitRun(std::vector<zkString_v3> const& lines, List horizontal = {},
                   List vertical = {}, List rotation = {})
{
    zkTextRun run(lines, zkTextFont(), zkTextPaint(), zkTextStroke(),
                  zkTextKerning({}, horizontal, vertical, rotation));
    run.setDoSplitIntoGlyphs(true);
    run.calculateRelativeGlyphBounds();
    return run;
}

// Uses a default font like the one in splitRun; if the two differed, the expected positions would
// no longer hold.
double widthOf(char const* glyph)
{
    return zkTextFont().getStringWidth(glyph);
}

zkPath2D line(zkPoint2D const& from, zkPoint2D const& to)
{
    zkPath2D path;
    path.moveTo(from);
    path.lineTo(to);
    return path;
}

} // namespace

TEST(zkTextRunGlyphBounds, GlyphsFollowEachOtherByTheirWidths)
{
    zkTextRun const run = splitRun({"ab"});
    zkTextGlyphs const& glyphs = run.getGlyphLine(0);
    ASSERT_EQ(glyphs.getNumOfGlyphs(), 2u);
    EXPECT_EQ(glyphs.getGlyph(1).getStringSTL(), "b");
    EXPECT_EQ(glyphs.getRelativePosition(0), zkPoint2D(0, 0));
    EXPECT_NEAR(glyphs.getRelativePosition(1).x, widthOf("a"), 1e-9);
    zkFontMetrics const& metrics = run.getFont().getFontMetrics();
    zkRect2D const& bounds = run.getLineBounds(0);
    EXPECT_NEAR(bounds.getLeft(), 0.0, 1e-9);
    EXPECT_NEAR(bounds.getWidth(), widthOf("a") + widthOf("b"), 1e-9);
    // The baseline is y = 0 and y grows downward, so the top of the line lies at minus the ascent.
    EXPECT_NEAR(bounds.getTop(), -metrics.getAscent(), 1e-9);
    EXPECT_NEAR(bounds.getHeight(), metrics.getStringHeight(), 1e-9);
    zkPoint2D const p = glyphs.getTransform(1).transform(zkPoint2D(3, 4));
    EXPECT_EQ(p, zkPoint2D(3, 4)) << "no rotation: identity transforms";
    EXPECT_EQ(glyphs.getRelativeFrame(0).getNumOfPoints(), 4u);
}

TEST(zkTextRunGlyphBounds, OffsetsRepeatTheirLastValueAndCarryOn)
{
    double const a = widthOf("a");
    double const b = widthOf("b");
    zkTextRun const shifted = splitRun({"abc"}, {2});
    zkTextGlyphs const& glyphs = shifted.getGlyphLine(0);
    // The offset is applied before each glyph, the first one included. With offset 2 and an
    // advance of a, the second glyph starts at 2 + a + 2.
    EXPECT_NEAR(glyphs.getRelativePosition(0).x, 2.0, 1e-9);
    EXPECT_NEAR(glyphs.getRelativePosition(1).x, 2.0 + a + 2.0, 1e-9);
    EXPECT_NEAR(glyphs.getRelativePosition(2).x, 2.0 + a + 2.0 + b + 2.0, 1e-9);

    zkTextRun const raised = splitRun({"ab"}, {}, {3, -3});
    // Vertical offsets add up along the line: 3 lifts the pen value to 3, then -3 brings it back
    // to 0 for the second glyph.
    EXPECT_NEAR(raised.getGlyphLine(0).getRelativePosition(0).y, 3.0, 1e-9);
    EXPECT_NEAR(raised.getGlyphLine(0).getRelativePosition(1).y, 0.0, 1e-9);

    zkTextRun const twoLines = splitRun({"ab", "cd"}, {1, 2});
    for (unsigned long line = 0; line < 2; ++line) {
        zkTextGlyphs const& g = twoLines.getGlyphLine(line);
        EXPECT_NEAR(g.getRelativePosition(0).x, 1.0, 1e-9) << "every line starts at index 0";
        EXPECT_NEAR(g.getRelativePosition(1).x,
                    1.0 + widthOf(line == 0 ? "a" : "c") + 2.0, 1e-9);
    }

    zkTextRun const withEmpty = splitRun({"", "x"});
    EXPECT_EQ(withEmpty.getGlyphLine(0).getNumOfGlyphs(), 0u);
    // A line without glyphs keeps the default rectangle, with no font height of its own.
    EXPECT_TRUE(withEmpty.getLineBounds(0) == zkRect2D());
}

TEST(zkTextRunGlyphBounds, RotatedGlyphsStartAtThePenAndRestOnTheirBottom)
{
    double const angle = 0.5;
    zkTextRun const run = splitRun({"Wi"}, {}, {}, {angle});
    zkTextGlyphs const& glyphs = run.getGlyphLine(0);
    zkRect2D const upright = glyphs.getBounds(0);
    zkRect2D const turned = glyphs.getRelativeFrame(0).getBounds();
    EXPECT_GT(turned.getHeight(), upright.getHeight()) << "the frame is turned";
    EXPECT_NEAR(turned.getMidX(), upright.getMidX(), 1e-9) << "about the glyph's midpoint";
    EXPECT_NEAR(turned.getMidY(), upright.getMidY(), 1e-9);
    // Turning about the midpoint extends the frame equally above and below, so the lift is half
    // the gain in height. A frame 4 units taller reaches 2 units lower, and its glyph is moved by
    // -2 in y to rest where the upright one did.
    double const lift = turned.getBottom() - upright.getBottom();
    EXPECT_NEAR(glyphs.getRelativePosition(0).x, -turned.getLeft(), 1e-9);
    EXPECT_NEAR(glyphs.getRelativePosition(0).y, -lift, 1e-9);
    // The lift of the first glyph stays with the second.
    zkRect2D const secondTurned = glyphs.getRelativeFrame(1).getBounds();
    double const secondLift = secondTurned.getBottom() - glyphs.getBounds(1).getBottom();
    EXPECT_NEAR(glyphs.getRelativePosition(1).y, -lift - secondLift, 1e-9);
    zkPoint2D const mid = upright.getMidPoint();
    EXPECT_EQ(glyphs.getTransform(0).transform(mid), mid);
}

TEST(zkTextRunGlyphBounds, AlongAStraightPathGlyphsSitOverTheirCentres)
{
    zkTextRun run = splitRun({"ab"});
    zkPath2D const path = line(zkPoint2D(0, 50), zkPoint2D(100, 50));
    // The result is false when every glyph found room. The start point's x of 10 is the distance
    // along the path where the first glyph begins.
    EXPECT_FALSE(run.calculateAbsoluteGlyphBounds(path, zkPoint2D(10, 0), 0.0));
    zkTextGlyphs const& glyphs = run.getGlyphLine(0);
    ASSERT_EQ(glyphs.getNumOfVisibleGlyphs(), 2u);
    EXPECT_NEAR(glyphs.getPosition(0).x, 10.0, 1e-9);
    EXPECT_NEAR(glyphs.getPosition(0).y, 50.0, 1e-9);
    EXPECT_NEAR(glyphs.getPosition(1).x, 10.0 + widthOf("a"), 1e-9);
    EXPECT_EQ(glyphs.getTransform(1).transform(zkPoint2D(1, 2)), zkPoint2D(1, 2));
    EXPECT_EQ(run.getNumOfOutGlyphs(0), 2u);
}

TEST(zkTextRunGlyphBounds, GlyphsPastTheEndAreDroppedLineByLine)
{
    zkTextRun run = splitRun({"HHHHH", "HH"});
    double const w = widthOf("H");
    double const length = 5.0 * w;
    zkPath2D const path = line(zkPoint2D(0, 0), zkPoint2D(length, 0));
    // Starting 1.6 glyphs in, the centres of the first three glyphs lie on the path.
    EXPECT_TRUE(run.calculateAbsoluteGlyphBounds(path, zkPoint2D(1.6 * w, 0), 0.0));
    // With a start of 1.6w the centres lie at 2.1w, 3.1w, 4.1w and 5.1w. The path is 5w long, so
    // the fourth glyph and those after it are dropped, and the call returns true.
    EXPECT_EQ(run.getGlyphLine(0).getNumOfVisibleGlyphs(), 3u);
    EXPECT_EQ(run.getNumOfOutGlyphs(0), 3u);
    // Both centres, at 2.1w and 3.1w, fit again, so a cut in one line does not shorten the next.
    EXPECT_EQ(run.getNumOfOutGlyphs(1), 2u) << "the next line starts again from the start";
    // A second pass places as many glyphs, but the cut line kept only three transforms.
    auto const failure = failureOf([&] { run.calculateAbsoluteGlyphBounds(path, zkPoint2D(), 0.0); });
    // From the start of the path all five centres would fit, but the fourth glyph, index 3, finds
    // no transform.
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(failure.detail("mTransforms.size()"), "3") << failure.dump;
}

TEST(zkTextRunGlyphBounds, UpwardPathsTurnGlyphsUpward)
{
    // Along a path going up the page (y decreasing) glyphs turn by -90 degrees; reading only
    // the normal's y would turn them by +90 degrees.
    zkTextRun run = splitRun({"a"});
    zkPath2D const up = line(zkPoint2D(0, 100), zkPoint2D(0, 0));
    run.calculateAbsoluteGlyphBounds(up, zkPoint2D(), 0.0);
    zkTextGlyphs const& glyphs = run.getGlyphLine(0);
    double const half = 0.5 * widthOf("a");
    // The middle of the glyph on the baseline. Measuring a second point 10 units to its right and
    // subtracting cancels any shift in the transform, leaving the turn alone: (10, 0) becomes (0,
    // -10).
    zkPoint2D const pivot(half, 0.0);
    zkPoint2D const right = glyphs.getTransform(0).transform(pivot + zkPoint2D(10, 0));
    zkPoint2D const centre = glyphs.getTransform(0).transform(pivot);
    EXPECT_NEAR(right.x - centre.x, 0.0, 1e-9);
    EXPECT_NEAR(right.y - centre.y, -10.0, 1e-9) << "the glyph's x axis points up the page";

    // A run without lines has nothing to drop, so the path pass returns false here instead of
    // throwing.
    EXPECT_FALSE(zkTextRun().calculateAbsoluteGlyphBounds(up, zkPoint2D(), 0.0));
}
