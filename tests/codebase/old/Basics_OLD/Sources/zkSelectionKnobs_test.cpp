/*
 * Checks where selection knobs land for lines, rectangles and quadrilaterals, how moves shift
 * them, and how zkGObjectState handles its flags and copies. A typical knob test fills a
 * zkSelectionKnobs through a setter, applies a move and compares the points by index. Order
 * therefore counts: end points or corners come first, mid knobs after them. Each test builds its
 * own objects, so none relies on another having run.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "zkError.h"
#include "zkGObjectState.h"
#include "zkLimits.h"
#include "zkMath.h"
#include "zkSelectionKnobs.h"
#include "zkTransform2D_OLD.h"

namespace {

using Knobs = std::vector<std::pair<float, float>>;

Knobs knobsOf(const zkSelectionKnobs& k)
{
    Knobs out;
    for (short i = 0; i < k.getNumOfKnobs(); ++i)
        out.emplace_back(k.getNthXKnob(i), k.getNthYKnob(i));
    return out;
}

void expectKnobs(const zkSelectionKnobs& k, const Knobs& expected)
{
    Knobs const actual = knobsOf(k);
    // The size check has to be fatal because the loop indexes expected by the size of actual. It
    // leaves only this helper; the calling test runs on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-4) << "knob " << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-4) << "knob " << i;
    }
}

TEST(zkSelectionKnobs, LinesAndRectanglesWithAndWithoutMidKnobs)
{
    zkSelectionKnobs k;
    k.setLine(0, 0, 10, 4);
    // Both ends come first, then the midpoint: (0 + 10) / 2 = 5 and (0 + 4) / 2 = 2.
    expectKnobs(k, {{0, 0}, {10, 4}, {5, 2}});
    float const bounds[4] = {0, 0, 10, 20};
    k.setRect(bounds);
    // Bounds are left, top, right, bottom, yet the knobs start at (left, bottom). Mid knob i lies
    // between corner i and the next one, and the last closes the outline: (0, 0) and (0, 20) give
    // (0, 10).
    expectKnobs(k, {{0, 20}, {10, 20}, {10, 0}, {0, 0}, {5, 20}, {10, 10}, {5, 0}, {0, 10}});
    k.setDoShowMidKnobs(false);
    EXPECT_EQ(k.getNumOfKnobs(), 8) << "the flag applies from the next set";
    k.setLine(0, 0, 10, 4);
    expectKnobs(k, {{0, 0}, {10, 4}});
    float const xs[4] = {0, 4, 4, 0}, ys[4] = {0, 0, 2, 2};
    k.setQuad(xs, ys);
    EXPECT_EQ(k.getNumOfKnobs(), 4);
}

// A rectangle's knobs are its corners' as a quadrilateral's, bit for bit, with and without
// the mid knobs: also for the emptied bounds of the largest floats (whose midpoints overflow)
// and for a negative zero.
TEST(zkSelectionKnobs, RectanglesAreTheQuadrilateralsOfTheirCorners)
{
    float const big = zkLimits::kMaxFloatValue;
    float const cases[][4] = {
        {0, 0, 10, 20},
        {-3.25f, 7.5f, 1e-3f, 1e7f},
        {big, big, -big, -big},
        {-0.0f, 0.0f, 0.1f, 0.3f}};
    for (bool mid : {true, false}) {
        for (const auto& b : cases) {
            zkSelectionKnobs rect(mid), quad(mid);
            rect.setRect(b);
            float const xs[4] = {b[0], b[2], b[2], b[0]};
            float const ys[4] = {b[3], b[3], b[1], b[1]};
            quad.setQuad(xs, ys);
            ASSERT_EQ(rect.getNumOfKnobs(), mid ? 8 : 4);
            ASSERT_EQ(rect.getNumOfKnobs(), quad.getNumOfKnobs());
            for (short i = 0; i < rect.getNumOfKnobs(); ++i) {
                // Bits are compared because == would accept -0.0f for 0.0f and would reject a NaN
                // that both sides share.
                EXPECT_EQ(std::bit_cast<std::uint32_t>(rect.getNthXKnob(i)),
                          std::bit_cast<std::uint32_t>(quad.getNthXKnob(i))) << "x " << i;
                EXPECT_EQ(std::bit_cast<std::uint32_t>(rect.getNthYKnob(i)),
                          std::bit_cast<std::uint32_t>(quad.getNthYKnob(i))) << "y " << i;
            }
        }
    }
}

// One move and the knobs it must leave. The lambdas capture nothing, which is what lets them
// convert to this plain function pointer.
struct MoveCase {
    const char* name;
    void (*move)(zkSelectionKnobs&);
    Knobs expected;
};

TEST(zkSelectionKnobs, MovesRotationsAndFlipsOfALine)
{
    // Moves without a given centre pivot on the line's midpoint (5, 2): the horizontal flip maps x
    // to 2 * 5 - x and keeps y. About (0, 10) the vertical flip maps y to 2 * 10 - y, so 0, 4 and
    // 2 become 20, 16 and 18. The flip value 7 changes nothing.
    const MoveCase cases[] = {
        {"translate",
         [](zkSelectionKnobs& k) { k.translate(1.0f, -1.0f); },
         {{1, -1}, {11, 3}, {6, 1}}},
        {"translate along y",
         [](zkSelectionKnobs& k) { k.translate(2.0f, false); },
         {{0, 2}, {10, 6}, {5, 4}}},
        {"rotate about the mid knob",
         [](zkSelectionKnobs& k) { k.rotate(float(zkGRAPH::zkMath::kPi100)); },
         {{10, 4}, {0, 0}, {5, 2}}},
        {"flip horizontal swaps x",
         [](zkSelectionKnobs& k) { k.flip(zkTransform2D_OLD::kFlipHorizontal); },
         {{10, 0}, {0, 4}, {5, 2}}},
        {"flip both",
         [](zkSelectionKnobs& k) { k.flip(zkTransform2D_OLD::kFlipBothAxes); },
         {{10, 4}, {0, 0}, {5, 2}}},
        {"flip about a point",
         [](zkSelectionKnobs& k) { k.flip(zkTransform2D_OLD::kFlipVertical, 0, 10); },
         {{0, 20}, {10, 16}, {5, 18}}},
        {"unknown flip", [](zkSelectionKnobs& k) { k.flip(7, 0, 0); }, {{0, 0}, {10, 4}, {5, 2}}},
    };
    for (const MoveCase& c : cases) {
        zkSelectionKnobs k;
        k.setLine(0, 0, 10, 4);
        c.move(k);
        // Failures inside expectKnobs report the helper's own line, so the trace is what names the
        // case.
        SCOPED_TRACE(c.name);
        expectKnobs(k, c.expected);
    }
}

TEST(zkSelectionKnobs, RectangleFlipsAboutItsCentre)
{
    zkSelectionKnobs k(false);
    float const bounds[4] = {0, 0, 10, 20};
    k.setRect(bounds);
    k.flip(zkTransform2D_OLD::kFlipVertical);
    // The centre is (5, 10), so y becomes 20 - y while each knob keeps its index.
    expectKnobs(k, {{0, 0}, {10, 0}, {10, 20}, {0, 20}});
    zkTransform2D_OLD t;
    t.setToRotation(float(zkGRAPH::zkMath::kPi050), 0, 0);
    k.transform(&t);
    // A positive quarter turn about the origin maps (x, y) to (-y, x): the third corner (10, 20)
    // goes to (-20, 10).
    expectKnobs(k, {{0, 0}, {0, 10}, {-20, 10}, {-20, 0}});
}

TEST(zkSelectionKnobs, WithoutKnobsNothingMoves)
{
    zkSelectionKnobs k;
    k.translate(5.0f, 5.0f);
    k.rotate(1.0f);
    k.flip(zkTransform2D_OLD::kFlipBothAxes);
    EXPECT_EQ(k.getNumOfKnobs(), 0);
    zkSelectionKnobs copy(&k);
    EXPECT_TRUE(copy.getDoShowMidKnobs());
    copy.set(nullptr);
    EXPECT_EQ(copy.getNumOfKnobs(), 0);
}

TEST(zkGObjectState, FlagsDefaultsAndCopies)
{
    zkGObjectState state;
    EXPECT_TRUE(state.getIsVisible());
    EXPECT_FALSE(state.getIsLocked());
    EXPECT_FALSE(state.getIsSelected());
    state.setIsVisible(false);
    state.setIsLocked(true);
    zkGObjectState copy(&state);
    EXPECT_FALSE(copy.getIsVisible());
    EXPECT_TRUE(copy.getIsLocked());
    // A null source restores the defaults instead of keeping the copied flags, so the hidden state
    // is visible again.
    copy.set(nullptr);
    EXPECT_TRUE(copy.getIsVisible());
}

TEST(zkGObjectState, CopyOfAStateInError)
{
    zkGObjectState broken;
    broken.setIsSelected(true);
    broken.setError(zkError::kValueError, L"zkTest/op/1");
    zkGObjectState target;
    target.setIsLocked(true);
    // set() takes over the error but not the flags: the target stays locked and does not become
    // selected. The constructor reports the same source by throwing.
    target.set(&broken);
    EXPECT_TRUE(target.isError());
    EXPECT_TRUE(target.getIsLocked());
    EXPECT_FALSE(target.getIsSelected());
    EXPECT_THROW(zkGObjectState copy(&broken), std::bad_alloc);
}

} // namespace
