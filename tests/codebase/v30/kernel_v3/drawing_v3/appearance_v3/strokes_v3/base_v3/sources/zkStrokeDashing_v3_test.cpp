/*
 * Checks the dash pattern object zkStrokeDashing_v3 built in three ways: from an index into the
 * predefined table, from a user's list of lengths, and from a markup node. Valid input is compared
 * through the getters. Bad input goes through failureOf(), which turns the exception into a
 * record, so error number and detail text can be tested together. The user lists are built by
 * userList() with a round cap and a phase of 1.5.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkPenConstants_v3.h"
#include "zkStrokeDashing_v3.h"

#include "../../../zkAppearanceTestSupport.h"
#include "../../../../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;
using zkAppearanceTest::failureOf;

namespace {

// The phase is not 0, so that a reset, as in the optimizePhase() test, can be seen.
zkStrokeDashing_v3 userList(std::vector<double> const& segments)
{
    return zkStrokeDashing_v3(segments, zkPenConstants_v3::kCapRound, 1.5, zkMetadata_v3());
}

} // namespace

TEST(zkStrokeDashing_v3, PredefinedTables)
{
    struct Case {
        long index;
        std::vector<double> segments;
    } const cases[] = {
        {zkStrokeDashing_v3::kSolid, {}},
        {zkStrokeDashing_v3::kDot, {2, 2}},
        {zkStrokeDashing_v3::kDash, {5, 2}},
        {zkStrokeDashing_v3::kLongDash, {10, 2}},
        {zkStrokeDashing_v3::kDotDash, {5, 2, 2, 2}},
        {zkStrokeDashing_v3::kDotLongDash, {10, 2, 2, 2}},
        {zkStrokeDashing_v3::kDashLongDash, {10, 2, 5, 2}},
        {zkStrokeDashing_v3::kDotDotDash, {5, 2, 2, 2, 2, 2}},
        {zkStrokeDashing_v3::kDotDotLongDash, {10, 2, 2, 2, 2, 2}},
    };
    for (auto const& c : cases) {
        zkStrokeDashing_v3 const dashing(c.index, 0.0, zkMetadata_v3());
        EXPECT_EQ(dashing.getSegments(), c.segments) << "index " << c.index;
        EXPECT_EQ(dashing.getNumOfSegments(), c.segments.size());
        EXPECT_EQ(dashing.isDashed(), c.index != zkStrokeDashing_v3::kSolid);
        EXPECT_EQ(dashing.getDashCap(), zkPenConstants_v3::kCapFlat);
        // The index equal to the count is the first invalid one; for the solid entry that is
        // already index 0.
        EXPECT_THROW(dashing.getSegment(c.segments.size()), zkExceptionRuntime_v3);
    }
}

TEST(zkStrokeDashing_v3, IndexOutsideTheTableThrows)
{
    // The values lie one step outside either end of the nine entries; the detail text gives the
    // index, then the count.
    for (long index : {-1L, 9L}) {
        auto const failure =
            failureOf([&] { zkStrokeDashing_v3(index, 0.0, zkMetadata_v3()); });
        EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange) << index;
        EXPECT_TRUE(failure.hasInfo(std::to_string(index) + " 9")) << failure.dump;
    }
}

TEST(zkStrokeDashing_v3, OddListsAreDoubled)
{
    // Repeating an odd list gives an even number of entries, so dashes and gaps keep alternating
    // when the pattern wraps: 4 1 2 has its 4 as a dash first and as a gap the second time.
    EXPECT_EQ(userList({3}).getSegments(), (std::vector<double>{3, 3}));
    EXPECT_EQ(userList({4, 1, 2}).getSegments(), (std::vector<double>{4, 1, 2, 4, 1, 2}));
    zkStrokeDashing_v3 const even = userList({0, 5});
    EXPECT_EQ(even.getSegments(), (std::vector<double>{0, 5}));
    EXPECT_TRUE(even.isDashed());
    EXPECT_EQ(even.getDashPatternIndex(), zkStrokeDashing_v3::kUserDefined);
    EXPECT_DOUBLE_EQ(even.getPhase(), 1.5);
}

TEST(zkStrokeDashing_v3, ListsWithoutLengthTurnSolid)
{
    // The tiny entries add up to 0.00009, not exactly 0, yet they count as no length.
    for (auto const& segments : {std::vector<double>{0, 0}, std::vector<double>{0.00004, 0.00005},
                                 std::vector<double>{}}) {
        zkStrokeDashing_v3 const dashing = userList(segments);
        EXPECT_FALSE(dashing.isDashed());
        EXPECT_EQ(dashing.getNumOfSegments(), 0u);
    }
    EXPECT_EQ(userList({0, 0}).getDashPatternIndex(), zkStrokeDashing_v3::kSolid);
}

TEST(zkStrokeDashing_v3, CountLimitAppliesToTheDoubledList)
{
    // The limit of 100 is applied after doubling: 51 entries become 102 and fail, 49 become 98 and
    // pass, and 102 is even and fails as it stands.
    struct Case {
        unsigned long count;
        char const* info;
    } const cases[] = {{101, "202 100"}, {51, "102 100"}, {102, "102 100"}};
    EXPECT_NO_THROW(userList(std::vector<double>(100, 1.0)));
    EXPECT_NO_THROW(userList(std::vector<double>(49, 1.0)));
    for (auto const& c : cases) {
        auto const failure = failureOf([&] { userList(std::vector<double>(c.count, 1.0)); });
        EXPECT_EQ(failure.errorID, zkErrorConstants::kTooManyStrokeDashingSegments) << c.count;
        EXPECT_EQ(failure.function, "verifySegments");
        EXPECT_TRUE(failure.hasInfo(c.info)) << failure.dump;
    }
}

TEST(zkStrokeDashing_v3, NegativeAndNonFiniteEntriesAreRejected)
{
    double const nan = std::numeric_limits<double>::quiet_NaN();
    double const inf = std::numeric_limits<double>::infinity();
    // The list 2, -1 has a positive total, so each entry has to be checked by itself.
    for (auto const& segments : {std::vector<double>{2, -1}, std::vector<double>{-1},
                                 std::vector<double>{nan, 2}, std::vector<double>{2, inf},
                                 std::vector<double>{-inf, 2}}) {
        auto const failure = failureOf([&] { userList(segments); });
        EXPECT_EQ(failure.errorID, zkErrorConstants::kInvalidStrokeDashingSegment)
            << segments.size() << " entries, first " << segments[0];
    }
}

TEST(zkStrokeDashing_v3, UserSegmentOutOfRangeAndSolidSegmentThrow)
{
    zkStrokeDashing_v3 const user = userList({4, 1});
    EXPECT_DOUBLE_EQ(user.getSegment(1), 1.0);
    EXPECT_TRUE(failureOf([&] { user.getSegment(2); }).hasInfo("2 2"));
    // The expected detail shows -1 as a 32-bit unsigned value, whatever the width of unsigned
    // long.
    EXPECT_TRUE(failureOf([&] { user.getSegment(static_cast<unsigned long>(-1)); })
                    .hasInfo("4294967295 2"));
    zkStrokeDashing_v3 const solid(zkStrokeDashing_v3::kSolid, 0.0, zkMetadata_v3());
    EXPECT_THROW(solid.getSegment(0), zkExceptionRuntime_v3);
}

TEST(zkStrokeDashing_v3, OptimizePhaseResetsThePhase)
{
    zkStrokeDashing_v3 dashing = userList({4, 1});
    dashing.optimizePhase(zkPath2D());
    EXPECT_DOUBLE_EQ(dashing.getPhase(), 0.0);
}

TEST(zkStrokeDashing_v3, FromMarkupIsAnEmptyUserPattern)
{
    using namespace zkMarkupTest;
    zkXMLNodeCounter n;
    // The node's text 2 2 does not become segments: the object starts empty, with a flat cap and
    // phase 0.
    zkStrokeDashing_v3 dashing(element(n, 20, {{1, "d"}, {1025, "4", true}}, {text(n, "2 2")}));
    EXPECT_FALSE(dashing.isDashed());
    EXPECT_EQ(dashing.getNumOfSegments(), 0u);
    EXPECT_TRUE(dashing.getSegments().empty());
    EXPECT_EQ(dashing.getDashCap(), zkPenConstants_v3::kCapFlat);
    EXPECT_DOUBLE_EQ(dashing.getPhase(), 0.0);
    EXPECT_EQ(failureOf([&] { dashing.getSegment(0); }).errorID,
              zkErrorConstants::kIndexOutOfRange);
}
