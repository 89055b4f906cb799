/*
 * Tests the plain colour paint: how pattern index and alpha together decide whether it counts as
 * transparent, opaque or translucent, how it is read from a statement's argument lists, and what
 * its copies take along. Tables of cases drive several tests, and SCOPED_TRACE names the row that
 * fails. The statement tests build a zkTestStatement from lists of floats and pass its get() to
 * the paint's constructor. The last test works through the zkPaint_OLD base, so that gradient and
 * texture paints are held to the same shadow rule.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>


#include "zkBasicPaint.h"
#include "zkLinearGradient.h"
#include "zkTexturePaint_OLD.h"
#include "zkColor_OLD.h"
#include "zkError.h"
#include "zkPaint_v3.h"
#include "zkPatternBitmap_v3.h"
#include "zkTestStatement.h"

namespace {

// Returns a paint made from p by the copy constructor, so the pattern table below also depends on
// a copy keeping the alpha.
zkBasicPaint rgba(short r, short g, short b, short a)
{
    zkBasicPaint p;
    p.set(r, g, b, a);
    return zkBasicPaint(&p);
}

TEST(zkBasicPaint, DefaultIsOpaqueBlackWithoutPattern)
{
    zkBasicPaint paint;
    EXPECT_EQ(paint.getID(), zkPaint_OLD::kBasic);
    EXPECT_EQ(paint.getRed() + paint.getGreen() + paint.getBlue(), 0);
    EXPECT_EQ(paint.getAlpha(), 255);
    EXPECT_EQ(paint.getPatternIndex(), 0);
    EXPECT_FALSE(paint.isTransparent());
    EXPECT_TRUE(paint.isOpaque());
    EXPECT_FALSE(paint.getShadow().hasShadow());
}

// One row: the index and alpha put in, then the five answers expected. hasPattern() has no column
// because it must equal bw || color.
struct PatternCase {
    short index, alpha;
    bool transparent, opaque, translucent, bw, color;
};

TEST(zkBasicPaint, PatternRangesDecideTransparency)
{
    // The rows mark the edges of the ranges: 3 and 64 are black-and-white patterns, 65 and 128
    // colour patterns, while 129 and -3 behave like no pattern. Index 1 is transparent even at
    // alpha 255. With alpha 0 a black-and-white pattern is neither transparent, opaque nor
    // translucent, but a colour pattern (70) is transparent.
    const PatternCase cases[] = {
        {0, 255, false, true, false, false, false},  {1, 255, true, false, false, false, false},
        {2, 255, false, true, false, false, false},  {3, 0, false, false, false, true, false},
        {10, 0, false, false, false, true, false},   {64, 255, false, true, false, true, false},
        {65, 255, false, true, false, false, true},  {70, 0, true, false, false, false, true},
        {128, 128, false, false, true, false, true}, {129, 255, false, true, false, false, false},
        {-3, 255, false, true, false, false, false}, {0, 0, true, false, false, false, false},
    };
    for (const PatternCase& c : cases) {
        zkBasicPaint paint = rgba(10, 20, 30, c.alpha);
        paint.setPatternIndex(c.index);
        SCOPED_TRACE(c.index);
        EXPECT_EQ(paint.isTransparent(), c.transparent);
        EXPECT_EQ(paint.isOpaque(), c.opaque);
        EXPECT_EQ(paint.isTranslucent(), c.translucent);
        EXPECT_EQ(paint.hasBWPattern(), c.bw);
        EXPECT_EQ(paint.hasColorPattern(), c.color);
        EXPECT_EQ(paint.hasPattern(), c.bw || c.color);
    }
}

TEST(zkBasicPaint, SettingAColourClearsThePattern)
{
    zkBasicPaint paint;
    paint.setPatternIndex(5);
    paint.set(short(12), short(34), short(56));
    EXPECT_EQ(paint.getPatternIndex(), 0);
    EXPECT_EQ(paint.getGreen(), 34);
    zkColor_OLD const blue(short(0), short(0), short(255));
    // Set again because set() has just cleared it; with index 0 the last check could not tell
    // keeping from clearing.
    paint.setPatternIndex(5);
    paint.setColor(&blue);
    EXPECT_EQ(paint.getPatternIndex(), 5) << "setColor keeps the pattern";
}

// The lists colour and pattern become the statement's first and second argument; the other fields
// are read back from the finished paint.
struct StatementCase {
    const char* name;
    long fn;
    std::vector<float> colour, pattern;
    short red, patternIndex;
    bool v4Pattern;
    short errorCode;
};

TEST(zkBasicPaint, ColourAndPatternArgumentsOfAStatement)
{
    // clang-format off
    const StatementCase cases[] = {
        {"colour only", zkFunction::kAddRect, {255, 0, 0}, {}, 255, 0, false, 0},
        {"pattern index", zkFunction::kAddRect, {255, 0, 0, 128}, {10}, 255, 10, false, 0},
        {"label style reads no pattern", zkFunction::kLabelStyle, {9, 8, 7}, {10}, 9, 0, false, 0},
        {"mask number outside the catalogue", zkFunction::kAddRect, {0, 0, 0},
         {1, 0, 0, 0, 255, 70}, 0, 0, false, zkError::kErrorWorkaround},
        {"mask number zero", zkFunction::kAddRect, {0, 0, 0},
         {1, 0, 0, 0, 255, 0}, 0, 0, false, zkError::kErrorWorkaround},
        {"hatching kind gives no pattern", zkFunction::kAddRect, {1, 2, 3}, {2, 5}, 1, 0, false, 0},
    };
    // clang-format on
    for (const StatementCase& c : cases) {
        // A one-item pattern list is an index, so {10} gives 10. A list starting with 1 asks for a
        // bitmap pattern with the mask number last; 70 and 0 name no mask, so the paint keeps its
        // colour, has no pattern and records kErrorWorkaround. {2, 5} yields neither a pattern nor
        // an error.
        zkTestStatement s(c.fn, {c.colour, c.pattern});
        zkBasicPaint paint(s.get());
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paint.getRed(), c.red);
        EXPECT_EQ(paint.getPatternIndex(), c.patternIndex);
        EXPECT_EQ(paint.hasV4Pattern(), c.v4Pattern);
        // The rows with code 0 need getError() to hand out a record for a paint without an error
        // too.
        EXPECT_EQ(paint.getError()->getErrorCode(), c.errorCode);
    }
}

TEST(zkBasicPaint, BitmapPatternArgument)
{
    zkTestStatement s(zkFunction::kAddRect, {{0, 0, 0, 0}, {1, 255, 0, 0, 255, 5}});
    zkBasicPaint paint(s.get());
    EXPECT_FALSE(paint.isError());
    EXPECT_TRUE(paint.hasV4Pattern());
    // The bitmap pattern is held apart from the index, so an index of 0 does not prove that a
    // paint has no pattern.
    EXPECT_EQ(paint.getPatternIndex(), 0);
    EXPECT_FALSE(paint.isTransparent()) << "a bitmap pattern shows over a clear colour";
}

TEST(zkBasicPaint, CopiesOwnTheirPattern)
{
    zkTestStatement s(zkFunction::kAddRect, {{0, 0, 0}, {1, 255, 0, 0, 255, 5}});
    zkBasicPaint patterned(s.get());
    ASSERT_TRUE(patterned.hasV4Pattern());
    zkBasicPaint copy(&patterned);
    ASSERT_TRUE(copy.hasV4Pattern());
    // Different addresses show that the copy has a pattern paint of its own.
    EXPECT_NE(copy.getV4PatternPaint(), patterned.getV4PatternPaint());
    zkBasicPaint plain;
    // Copying from a paint without a pattern has to remove the one already held.
    copy.set(&plain);
    EXPECT_FALSE(copy.hasV4Pattern());
}

TEST(zkBasicPaint, CopyKeepsTheDropShadow)
{
    zkBasicPaint paint;
    paint.setShadow(zkGRAPH::zkColor(0.5, 0.5, 0.5, 1.0), zkGRAPH::zkPoint2D(2, 3), 4.0);
    zkBasicPaint copy(&paint);
    EXPECT_TRUE(copy.getShadow() == paint.getShadow());
    // Equality alone would also hold for two empty shadows; this rules that out.
    EXPECT_TRUE(copy.getShadow().hasShadow());
}

// Paints without a shadow of their own share the default one: a shadow set on one paint,
// its copy or a fresh paint reaches no other, of any kind.
TEST(zkBasicPaint, AShadowSetOnOnePaintReachesNoOther)
{
    struct Case {
        const char* name;
        // Makes a paint of the row's kind from a base pointer. Null gives a default paint, so the
        // same function creates and copies. The static_cast is valid only because each row is
        // handed paints it made itself.
        std::function<std::unique_ptr<zkPaint_OLD>(const zkPaint_OLD*)> copy;
    } const cases[] = {
        {"basic", [](const zkPaint_OLD* p) { return std::make_unique<zkBasicPaint>(static_cast<const zkBasicPaint*>(p)); }},
        {"linear gradient",
         [](const zkPaint_OLD* p) { return std::make_unique<zkLinearGradient>(static_cast<const zkLinearGradient*>(p)); }},
        {"texture",
         [](const zkPaint_OLD* p) { return std::make_unique<zkTexturePaint_OLD>(static_cast<const zkTexturePaint_OLD*>(p)); }},
    };
    zkGRAPH::zkColor const grey(0.5, 0.5, 0.5, 1.0);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<zkPaint_OLD> const original = c.copy(nullptr);
        std::unique_ptr<zkPaint_OLD> const copy = c.copy(original.get());
        copy->setShadow(grey, zkGRAPH::zkPoint2D(2, 3), 4.0);
        EXPECT_TRUE(copy->getShadow().hasShadow());
        // If the copy wrote into the common default, the shadow would turn up here or in the fresh
        // paint of the next check.
        EXPECT_FALSE(original->getShadow().hasShadow());
        EXPECT_FALSE(c.copy(nullptr)->getShadow().hasShadow());

        // Now the original has its own shadow. The second copy must start equal to it, and writing
        // 5 there must leave -1 in the original and 2 in the first copy.
        original->setShadow(grey, zkGRAPH::zkPoint2D(-1, 1), 0.0);
        std::unique_ptr<zkPaint_OLD> const second = c.copy(original.get());
        EXPECT_TRUE(second->getShadow() == original->getShadow());
        second->setShadow(grey, zkGRAPH::zkPoint2D(5, 5), 1.0);
        EXPECT_DOUBLE_EQ(original->getShadow().getOffsetX(), -1.0);
        EXPECT_DOUBLE_EQ(copy->getShadow().getOffsetX(), 2.0);
    }
}

} // namespace
