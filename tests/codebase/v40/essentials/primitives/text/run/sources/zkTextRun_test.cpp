/*
 * Covers a text run as a whole: its lines going in and out, their bounds and start points, the
 * decision to split into glyphs, and its drawing attributes. Lines are fixed at construction,
 * bounds are filled in by a measuring call, and start points are set separately and survive later
 * measuring. Kerning decides at construction whether the run is split, which in turn decides where
 * the glyph count comes from. Failures are captured with their detail dictionary so that the
 * reported sizes and indices can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkObjectCounter.h"
#include "zkPaint_v3.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkStroke_v3.h"
#include "zkTextRun.h"
#include "zkXMLNode.h"

#include "../../zkTextTestSupport.h"

using namespace zkGRAPH;
using zkTextTest::failureOf;

namespace {

using List = std::vector<double>;

// With no arguments all four lists are empty, which gives kerning that neither shifts nor splits.
zkTextKerning kerning(List words = {}, List horizontal = {}, List vertical = {},
                      List rotation = {})
{
    return zkTextKerning(words, horizontal, vertical, rotation);
}

zkTextRun runOf(std::vector<zkString_v3> const& lines, zkTextKerning const& k = kerning(),
                zkTextPaint const& paint = zkTextPaint(), zkTextStroke const& stroke = zkTextStroke())
{
    return zkTextRun(lines, zkTextFont(), paint, stroke, k);
}

} // namespace

TEST(zkTextRun, OneTextIsOneLineWhateverItsBreaks)
{
    // A single string stays one line even with a newline inside. Passing a vector is what makes
    // several lines, and n of them give n - 1 breaks.
    zkTextRun const run(zkString_v3("first\nsecond"), zkTextFont(), zkTextPaint(), zkTextStroke(),
                        kerning());
    EXPECT_EQ(run.getNumOfInLineBreaks(), 0u);
    EXPECT_EQ(run.getNumOfOutLineBreaks(), 0u);
    EXPECT_EQ(run.getInString(0).getStringSTL(), "first\nsecond");

    zkTextRun const three = runOf({"a", "b", "c"});
    EXPECT_EQ(three.getNumOfOutLineBreaks(), 2u);
    EXPECT_EQ(three.getOutString(1).getStringSTL(), three.getInString(1).getStringSTL());
    EXPECT_FALSE(three.isInStringEmpty());
}

TEST(zkTextRun, EmptyRunsHaveNoLinesAndNoLineBreaks)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLNodeCounter nodes;
    zkTextRun const fromMarkup(settings, counter,
                               zkXMLNode(nodes, 112, zkString_v3("text"), zkXMLAttributes()));
    // The null entry stands for a default-constructed run, so both ways of getting an empty run
    // pass the same checks. Its cast is needed because the loop's braced list must have elements
    // of one type.
    for (zkTextRun const* run : {&fromMarkup, static_cast<zkTextRun const*>(nullptr)}) {
        zkTextRun const empty;
        zkTextRun const& r = run ? *run : empty;
        EXPECT_TRUE(r.isInStringEmpty());
        EXPECT_TRUE(r.isOutStringEmpty());
        EXPECT_FALSE(r.getDoSplitIntoGlyphs());
        // The count is unsigned, so taking one from zero lines would wrap round to a huge number.
        EXPECT_EQ(r.getNumOfInLineBreaks(), 0u) << "no underflow without lines";
        auto const failure = failureOf([&] { r.getLineBounds(0); });
        EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
        EXPECT_EQ(failure.function, "getLineBounds");
        EXPECT_EQ(failure.detail("mLineBounds.size()"), "0") << failure.dump;
        EXPECT_EQ(failure.detail("lineIndex"), "0") << failure.dump;
    }
    // Measuring needs at least one line; an empty vector ends in std::out_of_range for both
    // passes.
    zkTextRun measured = runOf({});
    EXPECT_THROW(measured.calculateRelativeBounds(), std::out_of_range);
    EXPECT_THROW(measured.calculateRelativeGlyphBounds(), std::out_of_range);

    // One empty line is different from no line: the text counts as empty, but measuring succeeds
    // and stores a default rectangle for index 0.
    zkTextRun blank = runOf({""});
    EXPECT_TRUE(blank.isOutStringEmpty());
    blank.calculateRelativeBounds();
    EXPECT_TRUE(blank.getLineBounds(0) == zkRect2D());
}

TEST(zkTextRun, LineBoundsAndStartPoints)
{
    zkTextRun run = runOf({"Hello", "World!"});
    run.calculateRelativeBounds();
    zkTextFont const font;
    // Start points are at the origin until set, since measuring fills in the bounds alone.
    for (unsigned long i = 0; i < 2; ++i) {
        EXPECT_TRUE(run.getLineBounds(i) == font.getBounds(run.getInString(i)));
        EXPECT_EQ(run.getStartPoint(i), zkPoint2D());
    }
    run.setStartPoint(1, zkPoint2D(3, 40));
    EXPECT_EQ(run.getStartPoint(1), zkPoint2D(3, 40));
    // Two lines make 2 the first invalid index; the error reports both the size and the index
    // asked for.
    auto const failure = failureOf([&] { run.setStartPoint(2, zkPoint2D()); });
    EXPECT_EQ(failure.detail("mStartPoints.size()"), "2") << failure.dump;
    EXPECT_EQ(failure.detail("lineIndex"), "2") << failure.dump;

    run.calculateRelativeBounds();
    EXPECT_EQ(run.getStartPoint(1), zkPoint2D(3, 40)) << "measuring keeps the start points";
    zkTextRun const copy(run);
    EXPECT_EQ(copy.getStartPoint(1), zkPoint2D(3, 40));
    EXPECT_TRUE(copy.getLineBounds(0) == run.getLineBounds(0));
}

TEST(zkTextRun, KerningDecidesTheSplitAndTheGlyphCount)
{
    EXPECT_FALSE(runOf({"abc"}, kerning({2})).getDoSplitIntoGlyphs());
    EXPECT_TRUE(runOf({"abc"}, kerning({}, {}, {1})).getDoSplitIntoGlyphs());
    EXPECT_TRUE(runOf({"abc"}, zkTextKerning(zkTextFixedLength(50, true, false)))
                    .getDoSplitIntoGlyphs());

    // Unsplit text is counted from its string, so three characters give 3 without any measuring.
    EXPECT_EQ(runOf({"abc"}).getNumOfOutGlyphs(0), 3u);
    // A horizontal offset makes the run split, and the count is then read from the glyph lines.
    // Those do not exist before the glyph pass, hence the reported size of 0.
    zkTextRun split = runOf({"abc"}, kerning({}, {1}));
    auto const failure = failureOf([&] { split.getNumOfOutGlyphs(0); });
    EXPECT_EQ(failure.detail("mGlyphLines.size()"), "0") << failure.dump;
    split.calculateRelativeGlyphBounds();
    // The count covers visible glyphs, which the pass along a path determines, so it is still 0 at
    // this point.
    EXPECT_EQ(split.getNumOfOutGlyphs(0), 0u) << "measured but never laid along a path";
}

TEST(zkTextRun, BorderNeedsAPaintAndAStroke)
{
    zkPaint_v3 const red(zkColor(1.0, 0.0, 0.0, 1.0));
    // A border paint without a stroke is not enough, nor is a stroke without a border paint; both
    // must be present.
    EXPECT_FALSE(runOf({"x"}, kerning(), zkTextPaint(red, red)).hasBorder());
    EXPECT_TRUE(runOf({"x"}, kerning(), zkTextPaint(red, red), zkTextStroke(zkStroke_v3()))
                    .hasBorder());
    EXPECT_FALSE(runOf({"x"}, kerning(), zkTextPaint(red), zkTextStroke(zkStroke_v3())).hasBorder());
    zkTextRun run = runOf({"x"});
    EXPECT_TRUE(run.hasFill());
    EXPECT_FALSE(run.hasBackground());
    EXPECT_FALSE(run.hasEffects());
    // The full dump serves as a snapshot: comparing it after adjustText and truncateText shows
    // that neither changed anything in the run that is dumped.
    std::string const before = run.serialize(2, 3, -1, 0, "").getStringSTL();
    EXPECT_DOUBLE_EQ(run.adjustText(nullptr, 5.0), 0.0);
    EXPECT_DOUBLE_EQ(run.truncateText(nullptr, 5.0), 0.0);
    EXPECT_EQ(run.serialize(2, 3, -1, 0, "").getStringSTL(), before);
    // The third argument limits the depth: 0 produces no text, while -1 wrote the whole run above.
    EXPECT_EQ(run.serialize(2, 3, 0, 0, "").getStringSTL(), "");
    for (char const* label : {"mInStringLines", "mOutStringLines", "mLineBounds", "mStartPoints",
                              "mDoSplitIntoGlyphs", "zkTextFont", "zkTextKerning"})
        EXPECT_NE(before.find(label), std::string::npos) << label;
}
