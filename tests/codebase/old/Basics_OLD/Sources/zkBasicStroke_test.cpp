/*
 * Tests how strokes take their width, cap, join and dashes from statements, setters and other
 * strokes. The basic stroke keeps what it is given after clamping it, and holds its dashes in a
 * separate dash style that exists only once something has set it. The combined and wave strokes
 * share the interface but answer with fixed defaults. Errors follow two routes: constructors that
 * copy a broken stroke throw, while set() on a basic stroke reports the failure in its return
 * value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkBasicStroke.h"
#include "zkCombinedStroke.h"
#include "zkDashStyle_OLD.h"
#include "zkError.h"
#include "zkTestStatement.h"
#include "zkWaveStroke.h"

namespace {

// The buffer is sized from getNumOfDashSegments() first, because getDashPattern() writes that many
// floats into it. A stroke without usable dashes gives an empty vector.
std::vector<float> dashesOf(const zkBasicStroke& stroke)
{
    std::vector<float> out(stroke.getNumOfDashSegments());
    stroke.getDashPattern(out.data());
    return out;
}

// One row: the stroke argument as written in a statement, with the width first, and the stroke
// expected from it.
struct StrokeArgumentCase {
    std::vector<float> items;
    float width;
    bool hasDashStyle;
    std::vector<float> dashes;
    float offset;
};

// Items after the width: an even count are all segments, an odd count ends with the
// offset; segments are whole numbers.
TEST(zkBasicStroke, StrokeArgumentFollowsTheOddEvenRule)
{
    // In {2, 6, 3, 1.5} three items follow the width, so 6 and 3 are segments and 1.5 is the
    // offset. In {1, 4.7, 2} two follow, and 4.7 is cut to 4. A lone item, as in {2, 5}, creates a
    // dash style but is used neither as segment nor as offset. An empty list leaves the width at
    // 1.
    const StrokeArgumentCase cases[] = {
        {{}, 1.0f, false, {}, 0.0f},
        {{2}, 2.0f, false, {}, 0.0f},
        {{2, 5}, 2.0f, true, {}, 0.0f},
        {{2, 6, 3}, 2.0f, true, {6, 3}, 0.0f},
        {{2, 6, 3, 1.5f}, 2.0f, true, {6, 3}, 1.5f},
        {{2, 6, 3, 4, 1, 0.5f}, 2.0f, true, {6, 3, 4, 1}, 0.5f},
        {{1, 4.7f, 2}, 1.0f, true, {4, 2}, 0.0f},
    };
    for (const StrokeArgumentCase& c : cases) {
        zkTestStatement s(zkFunction::kAddLine, {c.items});
        zkBasicStroke stroke(s.get());
        SCOPED_TRACE(testing::PrintToString(c.items));
        EXPECT_FALSE(stroke.isError());
        EXPECT_FLOAT_EQ(stroke.getLineWidth(), c.width);
        EXPECT_EQ(stroke.hasDashStyle(), c.hasDashStyle);
        EXPECT_EQ(dashesOf(stroke), c.dashes);
        EXPECT_FLOAT_EQ(stroke.getDashOffset(), c.offset);
        EXPECT_EQ(stroke.getLineCap(), zkStroke_OLD::kCapSquare);
        // Reading the argument must leave the statement's offset where it was, or the next reader
        // would start at the wrong argument.
        EXPECT_EQ(s.record->getArgumentOffset(), 0);
    }
}

// Fractional dashes read as whole numbers become zeros; such a pattern strokes nothing,
// so the stroke hands devices no segments and they draw the line solid.
TEST(zkBasicStroke, PatternsThatCannotDashAreReportedAsSolid)
{
    const std::vector<std::vector<float>> cases = {{1, 0.4f, 0.4f}, {1, 0, 0, 0, 0}};
    for (const auto& items : cases) {
        zkTestStatement s(zkFunction::kAddLine, {items});
        zkBasicStroke stroke(s.get());
        ASSERT_TRUE(stroke.hasDashStyle());
        // The dash style keeps the segments as read, 2 and 4 of them here; only the stroke's own
        // queries report none. Code that asks the dash style directly therefore sees a different
        // count.
        EXPECT_EQ(stroke.getDashStyle()->getNumOfSegments(), short(items.size() - 1));
        EXPECT_EQ(stroke.getNumOfDashSegments(), 0);
        EXPECT_EQ(stroke.getDashPattern(), nullptr);
        EXPECT_FLOAT_EQ(stroke.getNthDashSegment(0), 0.0f);
    }
    // A negative segment is reported as solid as well; 5 and -5 add up to a pattern length of 0.
    float const negative[2] = {5, -5};
    zkBasicStroke stroke(1.0f, 2, negative, 0.0f);
    EXPECT_EQ(stroke.getNumOfDashSegments(), 0);
}

TEST(zkBasicStroke, SettersClampAndReplaceInvalidCodes)
{
    struct Case {
        float width, expectedWidth;
        short cap, expectedCap;
        short join, expectedJoin;
        bool visible;
    };
    // Widths are clamped to the range 0 to 10000, an unknown cap becomes square and an unknown
    // join becomes miter, all without an error. 1e-11 is stored unchanged but is too thin to be
    // visible, while 1e-9 is visible, so visibility has a small threshold above 0.
    const Case cases[] = {
        {-3, 0, 0, zkStroke_OLD::kCapSquare, 9, zkStroke_OLD::kJoinMiter, false},
        {25000, 10000, 7, zkStroke_OLD::kCapSquare, 2, zkStroke_OLD::kJoinRound, true},
        {1e-11f, 1e-11f, 1, zkStroke_OLD::kCapFlat, 3, zkStroke_OLD::kJoinBevel, false},
        {1e-9f, 1e-9f, 3, zkStroke_OLD::kCapRound, 0, zkStroke_OLD::kJoinMiter, true},
    };
    for (const Case& c : cases) {
        zkBasicStroke stroke;
        stroke.setLineWidth(c.width);
        stroke.setLineCap(c.cap);
        stroke.setLineJoin(c.join);
        EXPECT_FLOAT_EQ(stroke.getLineWidth(), c.expectedWidth);
        EXPECT_EQ(stroke.getLineCap(), c.expectedCap);
        EXPECT_EQ(stroke.getLineJoin(), c.expectedJoin);
        EXPECT_EQ(stroke.isVisible(), c.visible);
        EXPECT_FALSE(stroke.isError());
    }
    zkBasicStroke stroke;
    stroke.setMiterLimit(-1);
    EXPECT_FLOAT_EQ(stroke.getMiterLimit(), 0.0f);
}

TEST(zkBasicStroke, PredefinedDashStyles)
{
    struct Case {
        short id;
        std::vector<float> dashes;
    };
    // The numbers 9 and -1 name no preset and give no segments, just like kSolid.
    const Case cases[] = {{zkDashStyle_OLD::kSolid, {}},
                          {zkDashStyle_OLD::kDash, {5, 2}},
                          {zkDashStyle_OLD::kDashDotDot, {5, 2, 2, 2, 2, 2}},
                          {zkDashStyle_OLD::kLongDashDash, {10, 2, 5, 2}},
                          {9, {}},
                          {-1, {}}};
    for (const Case& c : cases) {
        zkBasicStroke stroke(1.0f, c.id);
        EXPECT_EQ(dashesOf(stroke), c.dashes) << c.id;
    }
}

TEST(zkBasicStroke, CopyTakesTheDashStyleOrRemovesIt)
{
    zkBasicStroke dashed(3.0f, zkDashStyle_OLD::kDash);
    // Three arguments are width, cap and join here, whereas the second of two arguments is a dash
    // style number, as in the line above.
    zkBasicStroke solid(2.0f, zkStroke_OLD::kCapRound, zkStroke_OLD::kJoinBevel);
    zkBasicStroke copy(&dashed);
    EXPECT_EQ(dashesOf(copy), (std::vector<float>{5, 2}));
    // The segments are equal but the dash style objects differ, so each stroke can change its own.
    EXPECT_NE(copy.getDashStyle(), dashed.getDashStyle());
    copy.set(&solid);
    EXPECT_FALSE(copy.hasDashStyle());
    EXPECT_EQ(copy.getLineCap(), zkStroke_OLD::kCapRound);
    // The cast names the overload to call. A null source resets the stroke to its defaults, width
    // 1 and miter join.
    copy.set(static_cast<const zkBasicStroke*>(nullptr));
    EXPECT_FLOAT_EQ(copy.getLineWidth(), 1.0f);
    EXPECT_EQ(copy.getLineJoin(), zkStroke_OLD::kJoinMiter);
}

TEST(zkBasicStroke, CopyOfAStrokeInErrorFailsConstruction)
{
    zkBasicStroke broken;
    broken.setError(zkError::kValueError, L"zkTest/op/1");
    // A constructor has no return value to report with, so it throws bad_alloc even though the
    // source's error is kValueError. set() returns true instead.
    EXPECT_THROW(zkBasicStroke copy(&broken), std::bad_alloc);
    zkBasicStroke target(4.0f);
    EXPECT_TRUE(target.set(&broken));
    EXPECT_FLOAT_EQ(target.getLineWidth(), 4.0f) << "the copy stops after the error";
}

TEST(zkBasicStroke, WithoutDashStyleTheDashQueriesAreZero)
{
    zkBasicStroke stroke;
    EXPECT_EQ(stroke.getNumOfDashSegments(), 0);
    EXPECT_FLOAT_EQ(stroke.getNthDashSegment(0), 0.0f);
    EXPECT_FLOAT_EQ(stroke.getDashOffset(), 0.0f);
    // Setting only the offset creates a dash style without segments, so hasDashStyle() being true
    // does not mean that the line is dashed.
    stroke.setDashOffset(2.5f);
    EXPECT_TRUE(stroke.hasDashStyle());
    EXPECT_FLOAT_EQ(stroke.getDashOffset(), 2.5f);
}

TEST(zkOtherStrokes, AnswerWithDefaultsAndStayInvisible)
{
    // The width 5 in this statement, like the values passed to the setters below, must leave no
    // trace in either kind of stroke.
    zkTestStatement s(zkFunction::kAddLine, {{5, 2, 2}});
    zkCombinedStroke combined(s.get());
    zkWaveStroke wave(s.get());
    // The casts give both items one type; a braced list in a range-for cannot be deduced from two
    // different pointer types.
    for (zkStroke_OLD* stroke :
         {static_cast<zkStroke_OLD*>(&combined), static_cast<zkStroke_OLD*>(&wave)}) {
        stroke->setLineWidth(5);
        stroke->setLineCap(zkStroke_OLD::kCapRound);
        EXPECT_FALSE(stroke->isVisible());
        EXPECT_FLOAT_EQ(stroke->getLineWidth(), 1.0f);
        EXPECT_EQ(stroke->getLineCap(), zkStroke_OLD::kCapSquare);
        EXPECT_EQ(stroke->getLineJoin(), zkStroke_OLD::kJoinMiter);
        EXPECT_FLOAT_EQ(stroke->getMiterLimit(), 10.0f);
    }
    EXPECT_EQ(combined.getID(), zkStroke_OLD::kCombined);
    EXPECT_EQ(wave.getID(), zkStroke_OLD::kWave);
}

TEST(zkOtherStrokes, CopiesTakeAnErrorAndNothingElse)
{
    zkWaveStroke broken;
    broken.setStateFlag(zkAppearance_OLD::kDimmed);
    broken.setError(zkError::kValueError, L"zkTest/op/1");
    zkWaveStroke target;
    // The copy takes over the error, but the dimmed flag stays behind and the target remains in
    // its normal state.
    target.set(&broken);
    EXPECT_TRUE(target.isError());
    EXPECT_EQ(target.getStateFlag(), zkAppearance_OLD::kNormal);
    EXPECT_THROW(zkWaveStroke copy(&broken), std::bad_alloc);
}

TEST(zkDashStyle_OLD, PatternLengthAndClampedCounts)
{
    zkDashStyle_OLD style(zkDashStyle_OLD::kDashDotDot);
    // The length is the sum of the segments: 5 + 2 + 2 + 2 + 2 + 2 = 15.
    EXPECT_FLOAT_EQ(style.getPatternLength(), 15.0f);
    EXPECT_EQ(style.getCapType(), zkDashStyle_OLD::kDefaultCapType);
    std::vector<float> many(150, 1.0f);
    // Counts are clamped to 0 to 100, so 150 keeps 100 segments and -3 keeps none. Asking for a
    // segment that does not exist gives 0.
    style.setPattern(150, many.data());
    EXPECT_EQ(style.getNumOfSegments(), 100);
    style.setPattern(-3, many.data());
    EXPECT_EQ(style.getNumOfSegments(), 0);
    EXPECT_FLOAT_EQ(style.getNthSegment(0), 0.0f);
}

TEST(zkBasicStroke, DashSettersReplaceSegmentsOffsetOrBoth)
{
    float const first[2] = {4, 2};
    float const second[2] = {6, 3};
    zkBasicStroke stroke;
    // setDashStyle() replaces segments and offset together, with an offset of 0 if none is given;
    // setDashPattern() and setDashOffset() each leave the other part alone. A null dash style
    // removes the whole thing.
    stroke.setDashStyle(2, first, 1.5f);
    stroke.setDashPattern(2, second);
    EXPECT_EQ(dashesOf(stroke), (std::vector<float>{6, 3}));
    EXPECT_FLOAT_EQ(stroke.getDashOffset(), 1.5f) << "a new pattern keeps the offset";
    stroke.setDashOffset(0.5f);
    EXPECT_EQ(dashesOf(stroke), (std::vector<float>{6, 3}));
    EXPECT_FLOAT_EQ(stroke.getDashOffset(), 0.5f);
    stroke.setDashStyle(2, first);
    EXPECT_EQ(dashesOf(stroke), (std::vector<float>{4, 2}));
    EXPECT_FLOAT_EQ(stroke.getDashOffset(), 0.0f) << "segments alone reset the offset";
    stroke.setDashStyle(static_cast<const zkDashStyle_OLD*>(nullptr));
    EXPECT_FALSE(stroke.hasDashStyle());

    zkBasicStroke fresh;
    fresh.setDashOffset(2.0f);
    EXPECT_TRUE(fresh.hasDashStyle()) << "any dash setter creates the dash style";
    EXPECT_EQ(fresh.getNumOfDashSegments(), 0);
    EXPECT_FALSE(fresh.isError());
}

} // namespace
