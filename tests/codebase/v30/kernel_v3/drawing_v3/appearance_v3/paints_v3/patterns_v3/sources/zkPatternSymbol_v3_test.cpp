/*
 * Builds pattern symbols from a predefined index, from a list of items and from a markup element,
 * and checks their bounds, gaps, copies and errors. Predefined ones come from predefinedSymbol,
 * which fixes the fill and a gap of 2 by 3 and leaves index and stroke to the test. Bounds follow
 * the item paths alone, while outline bounds also need a stroke with a pen; makeStroke supplies
 * one, and a default zkStroke_v3 has none. Failing calls run inside thrownBy, whose result carries
 * the error ID and the info text to compare.
 */
#include "zkPatternSymbol_v3.h"

#include <gtest/gtest.h>

#include <memory>

#include "zkErrorConstants.h"
#include "zkPaintConstants_v3.h"
#include "zkPatternTestSupport.h"
#include "zkXMLConstants.h"

#include "../../../../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;
using zkPatternTest::makeStroke;
using zkPatternTest::thrownBy;

namespace {

zkFill_v3 blackFill()
{
    return zkFill_v3(zkPaint_v3(zkPaintColor_v3(zkColor(0.0, 0.0, 0.0, 1.0))), zkMetadata_v3());
}

// With the default stroke the symbol has no pen, so its outline bounds are empty; pass makeStroke
// when a test needs an outline.
zkPatternSymbol_v3 predefinedSymbol(unsigned long index, zkStroke_v3 const& stroke = zkStroke_v3())
{
    return zkPatternSymbol_v3(index, zkSize2D(2, 3), blackFill(), stroke, 0, zkFill_v3(),
                              zkTransform2D(), zkMetadata_v3());
}

// The tolerance applies to each of the four values separately, and a mismatch in one doesn't stop
// the others from being reported.
void expectRect(zkRect2D const& r, double left, double top, double width, double height,
                double tolerance = 1e-9)
{
    EXPECT_NEAR(r.getLeft(), left, tolerance);
    EXPECT_NEAR(r.getTop(), top, tolerance);
    EXPECT_NEAR(r.getWidth(), width, tolerance);
    EXPECT_NEAR(r.getHeight(), height, tolerance);
}

} // namespace

TEST(zkPatternSymbol_v3, PredefinedSymbolsFillTheirBox)
{
    struct Case {
        unsigned long index;
        unsigned long items;
        double tolerance;
    };
    // The bullet's bounds come from its arcs' on-curve points, a little inside the circle.
    Case const cases[] = {{1, 1, 0.5}, {2, 1, 1e-9}, {3, 1, 1e-9}, {4, 1, 1e-9}, {5, 1, 1e-9}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.index);
        zkPatternSymbol_v3 const s = predefinedSymbol(c.index);
        // Stops the test when the symbol has no item, since getSymbolPath(0) on the next line
        // would then throw.
        ASSERT_EQ(s.getNumOfSymbolItems(), c.items);
        EXPECT_EQ(s.getSymbolPath(0).getFillRule(), zkPath2D::kFillRuleNonZero);
        expectRect(s.getBounds(), 0, 0, 8, 8, c.tolerance);
        EXPECT_NEAR(s.getSymbolWidth(), 8.0, c.tolerance);
        EXPECT_NEAR(s.getSymbolHeight(), 8.0, c.tolerance);
        EXPECT_DOUBLE_EQ(s.getGapWidth(), 2.0);
        EXPECT_DOUBLE_EQ(s.getGapHeight(), 3.0);
        EXPECT_FALSE(s.hasPaint());
    }
    // Index 0 is accepted and gives a symbol without items, so its bounds are empty rather than an
    // 8 by 8 box.
    zkPatternSymbol_v3 const none = predefinedSymbol(0);
    EXPECT_EQ(none.getNumOfSymbolItems(), 0u);
    EXPECT_TRUE(none.getBounds().isEmpty());
}

// The info text is the rejected index followed by the count it must stay below. Predefined indices
// run from 0 to 5, hence "6 6"; for fills and paths the count is the symbol's own number of items,
// hence "1 1" and "0 0". The item constructor also rejects 0, which the symbol constructor
// accepts, because index 0 has no item to build.
TEST(zkPatternSymbol_v3, UnknownIndicesThrowWithIndexAndCount)
{
    struct Case {
        char const* label;
        std::function<void()> call;
        char const* info;
    } const cases[] = {
        {"constructor", [] { predefinedSymbol(6); }, "6 6"},
        {"item constructor", [] { zkPatternSymbolItem_v3(0, zkFill_v3(), zkStroke_v3()); },
         "0 6"},
        {"count", [] { zkPatternSymbol_v3::getPredefinedNumOfSymbolItems(6); }, "6 6"},
        {"fill", [] { predefinedSymbol(2).getFill(1); }, "1 1"},
        {"path", [] { predefinedSymbol(0).getSymbolPath(0); }, "0 0"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        auto const thrown = thrownBy(c.call);
        EXPECT_EQ(thrown.errorID, zkErrorConstants::kIndexOutOfRange);
        EXPECT_EQ(thrown.info, c.info);
    }
}

TEST(zkPatternSymbol_v3, BoundsIgnoreStrokesWhileOutlineBoundsFollowThem)
{
    zkPatternSymbol_v3 const square = predefinedSymbol(2, makeStroke(2.0));
    expectRect(square.getBounds(), 0, 0, 8, 8);
    // A thickness of 2 puts 1 unit outside each edge, so the box from 0 to 8 grows to -1 to 9,
    // which is 10 wide.
    expectRect(square.getOutlineBounds(), -1, -1, 10, 10);
}

// Items whose stroke holds no pen have no outline; the query answers instead of throwing.
TEST(zkPatternSymbol_v3, PenlessStrokesAreSkippedInOutlineBounds)
{
    zkPatternSymbol_v3 const plain = predefinedSymbol(3);
    EXPECT_TRUE(plain.getOutlineBounds().isEmpty());
    zkPath2D line;
    line.moveTo(zkPoint2D(20, 0));
    line.lineTo(zkPoint2D(30, 0));
    std::vector<zkPatternSymbolItem_v3> const items = {
        zkPatternSymbolItem_v3(2, blackFill(), zkStroke_v3()),
        zkPatternSymbolItem_v3(line, zkFill_v3(), makeStroke(2.0)),
    };
    zkPatternSymbol_v3 const mixed(items, zkSize2D(), 0, zkFill_v3(), zkTransform2D(),
                                   zkMetadata_v3());
    // Only the line counts: flat caps keep it from 20 to 30, and half the thickness on each side
    // gives y from -1 to 1. Had the penless square been merged in, the left edge would be at 0 or
    // less.
    expectRect(mixed.getOutlineBounds(), 20, -1, 10, 2);
}

TEST(zkPatternSymbol_v3, UserSymbolBoundsMergeItems)
{
    zkPath2D first;
    first.moveTo(zkPoint2D(0, 0));
    first.lineTo(zkPoint2D(4, 4));
    zkPath2D second;
    second.moveTo(zkPoint2D(10, 10));
    second.lineTo(zkPoint2D(12, 12));
    std::vector<zkPatternSymbolItem_v3> const items = {
        zkPatternSymbolItem_v3(first, zkFill_v3(), zkStroke_v3()),
        zkPatternSymbolItem_v3(second, zkFill_v3(), zkStroke_v3()),
    };
    zkPatternSymbol_v3 const s(items, zkSize2D(1, 1), 0, zkFill_v3(), zkTransform2D(),
                               zkMetadata_v3());
    EXPECT_EQ(s.getPatternIndex(), zkPatternSymbol_v3::kUserDefined);
    // The union spans from (0, 0) of the first path to (12, 12) of the second, including the empty
    // space between 4 and 10.
    expectRect(s.getBounds(), 0, 0, 12, 12);
}

TEST(zkPatternSymbol_v3, CopiesKeepItemsAndAreNeverEqual)
{
    zkPatternSymbol_v3 const s = predefinedSymbol(4, makeStroke(1.0));
    // A nonempty outline gives the later comparison its meaning: two empty rectangles would match
    // even if the copy had lost its items.
    EXPECT_FALSE(s.getOutlineBounds().isEmpty());
    std::unique_ptr<zkPatternABC_v3> clone(s.clone());
    EXPECT_EQ(clone->getClassID(), zkPaintConstants_v3::kPatternSymbol);
    auto const& copy = static_cast<zkPatternSymbol_v3 const&>(*clone);
    EXPECT_EQ(copy.getNumOfSymbolItems(), 1u);
    EXPECT_EQ(copy.getOutlineBounds(), s.getOutlineBounds());
    // Starts without items, so the count of 1 below can only come from the assignment.
    zkPatternSymbol_v3 assigned = predefinedSymbol(0);
    assigned = s;
    EXPECT_EQ(assigned.getNumOfSymbolItems(), 1u);
    // Equality is false even for an object and itself, so copies have to be compared through their
    // getters.
    EXPECT_FALSE(s == s);
    EXPECT_FALSE(s.serialize(2, 3, 2, 0, "").isEmpty());
}

TEST(zkPatternSymbol_v3, MarkupSymbolIsEmpty)
{
    zkXMLNodeCounter counter;
    zkPatternSymbol_v3 const s(zkMarkupTest::element(
        counter, zkXMLElement::kPatternSymbol, {{zkXMLConstants::kAttrConstID, "s"}}));
    EXPECT_EQ(s.getNumOfSymbolItems(), 0u);
    EXPECT_DOUBLE_EQ(s.getGapWidth(), 0.0);
    EXPECT_DOUBLE_EQ(s.getGapHeight(), 0.0);
    EXPECT_TRUE(s.getBounds().isEmpty());
    EXPECT_TRUE(s.getOutlineBounds().isEmpty());
    EXPECT_EQ(s.getAlignment(), 0);
}
