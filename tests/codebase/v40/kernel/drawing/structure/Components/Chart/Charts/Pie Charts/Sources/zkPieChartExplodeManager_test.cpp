// Pie explodes: which slices each statement names, which offset decides, and the maxima the
// pie is sized by.
#include "zkPieChartExplodeManager.h"

#include "zkAssign.h"
#include "zkFunction.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One explode statement: the offset (empty: none given) and the selectors (0 for "none",
// -1 "all", -2 "max", -3 "min", as the interpreter hands the keywords on).
void give(zkPieChartExplodeManager& manager, const zkUserSettings& settings, long command,
          std::optional<float> offset, const std::vector<long>& selectors)
{
    zkAssign statement(&settings, command);
    // The offset takes the first argument place even when none is given. Without the void, the
    // first selector would land in that place and be read as the offset.
    if (offset)
        statement.addFloat(*offset);
    else
        statement.addVoid();
    for (long s : selectors)
        statement.addLong(s);
    manager.assign(&statement);
}

// The manager keeps adding entries with each statement it is given, so the tests rely on the
// framework building a new fixture, and with it an empty manager, for each of them.
struct Explodes : ::testing::Test {
    zkUserSettings settings;
    zkPieChartExplodeManager manager;

    void radial(std::optional<float> offset, const std::vector<long>& selectors)
    {
        give(manager, settings, zkFunction::kPieChartExplodeRadials, offset, selectors);
    }
    void depth(std::optional<float> offset, const std::vector<long>& selectors)
    {
        give(manager, settings, zkFunction::kPieChartExplodeDepths, offset, selectors);
    }
    // Which slices the radial entries explode, as a text of 0 and 1.
    std::string exploded(long slices) const
    {
        // The text has one character for each slice, in slice order, so "010" means that only
        // slice 1 is exploded.
        std::string text;
        for (long s = 0; s < slices; ++s)
            text += manager.doRadialExplode(s) ? '1' : '0';
        return text;
    }
};

TEST_F(Explodes, SelectorsNameSlicesByTheirItems)
{
    // Selectors count items from 1, while the indices count them from 0. With indices {0, 2},
    // selector 3 therefore matches index 2, which is slice 1, and selector 2 looks for index 1,
    // which no slice shows. In the rounding case the second value is the next double after 2, so
    // an exact comparison would give "100" instead of "110".
    struct Case {
        const char* name;
        std::vector<long> selectors;
        std::vector<long> indices;  // the item of each slice
        std::vector<double> values;
        long items;
        const char* exploded;
    } const cases[] = {
        {"item 3", {3}, {0, 1, 2}, {1, 2, 3}, 3, "001"},
        {"item 2 is no slice", {2}, {0, 2}, {5, 7}, 3, "00"},
        {"item 3 is the second slice", {3}, {0, 2}, {5, 7}, 3, "01"},
        {"the largest, tied", {-2}, {0, 1, 2}, {7, 3, 7}, 3, "101"},
        {"the smallest within rounding", {-3}, {0, 1, 2}, {2, 2.0000000000000004, 5}, 3, "110"},
        {"none and all: all wins", {0, -1}, {0, 1, 2}, {1, 2, 3}, 3, "111"},
        {"beyond the items", {4, 1000}, {0, 1, 2}, {1, 2, 3}, 3, "000"},
        {"several, in any order", {3, 1}, {0, 1, 2}, {1, 2, 3}, 3, "101"},
        {"min and an item", {2, -3}, {0, 1, 2}, {1, 2, 3}, 3, "110"},
    };
    for (const Case& c : cases) {
        // A shared manager would carry the entries of earlier cases into this one and explode
        // extra slices.
        zkPieChartExplodeManager fresh;
        give(fresh, settings, zkFunction::kPieChartExplodeRadials, 15.0f, c.selectors);
        fresh.setUp(c.items, c.indices, c.values);
        std::string text;
        for (long s = 0; s < static_cast<long>(c.indices.size()); ++s)
            text += fresh.doRadialExplode(s) ? '1' : '0';
        EXPECT_EQ(text, c.exploded) << c.name;
        EXPECT_EQ(fresh.getNumOfSlices(), static_cast<long>(c.indices.size())) << c.name;
    }
}

TEST_F(Explodes, AnEmptyOffsetIsTwentyPercent)
{
    // Selector 3 is slice 2. Slice 0 is not named, so it has offset 0 and not the default.
    radial(std::nullopt, {3});
    manager.setUp(3, {0, 1, 2}, {1, 2, 3});
    EXPECT_FLOAT_EQ(manager.getNthRadialRelativeOffset(2), 20.0f);
    EXPECT_FLOAT_EQ(manager.getNthRadialRelativeOffset(0), 0.0f);
}

TEST_F(Explodes, TheLatestStatementDecidesAndTheLargestSizesThePie)
{
    radial(30.0f, {2});
    radial(10.0f, {2});
    radial(5.0f, {0});  // names nothing, adds an entry all the same
    manager.setUp(3, {0, 1, 2}, {1, 2, 3});
    EXPECT_EQ(manager.getRadialExplodes().size(), 3u);
    EXPECT_EQ(exploded(3), "010");
    EXPECT_FLOAT_EQ(manager.getNthRadialRelativeOffset(1), 10.0f);
    // The overridden 30 still counts towards the maximum, although slice 1 itself is drawn with
    // 10.
    EXPECT_FLOAT_EQ(manager.getMaxRadialRelativeOffset(), 30.0f);
    // The factor turns relative offsets into absolute ones: 10 * 0.5 = 5 for slice 1, and 30 * 0.5
    // = 15 for the maximum.
    manager.setRadialAbsoluteFactor(0.5f);
    EXPECT_FLOAT_EQ(manager.getNthRadialAbsoluteOffset(1), 5.0f);
    EXPECT_FLOAT_EQ(manager.getMaxRadialAbsoluteOffset(), 15.0f);
}

TEST_F(Explodes, RadialAndDepthEntriesAreKeptApart)
{
    radial(10.0f, {1});
    depth(40.0f, {2});
    manager.setUp(2, {0, 1}, {1, 1});
    EXPECT_TRUE(manager.hasRadialExplodes());
    EXPECT_TRUE(manager.hasDepthExplodes());
    EXPECT_TRUE(manager.doRadialExplode(0));
    EXPECT_FALSE(manager.doDepthExplode(0));
    EXPECT_TRUE(manager.doDepthExplode(1));
    EXPECT_FLOAT_EQ(manager.getMaxDepthRelativeOffset(), 40.0f);
    // Each slice's depth gets its own factor.
    manager.setNthDepthAbsoluteFactor(0.2f, 1);
    // Slice 1 has 40 * 0.2 = 8. Slice 0 is named by no depth statement and stays at 0.
    EXPECT_FLOAT_EQ(manager.getNthDepthAbsoluteOffset(1), 8.0f);
    EXPECT_FLOAT_EQ(manager.getNthDepthAbsoluteOffset(0), 0.0f);
}

TEST_F(Explodes, BeforeSetUpAndOutsideTheSlicesEveryAnswerIsNo)
{
    radial(10.0f, {-1});
    // The statement is already stored, but its selector is matched to slices only in setUp, so
    // even "all" explodes nothing yet.
    EXPECT_FALSE(manager.hasExplodes());
    EXPECT_FALSE(manager.doRadialExplode(0));
    EXPECT_FLOAT_EQ(manager.getMaxRadialRelativeOffset(), 0.0f);
    manager.setUp(2, {0, 1}, {1, 2});
    EXPECT_TRUE(manager.hasExplodes());
    // Two slices make 0 and 1 the valid numbers. These values lie just below, just above and far
    // beyond that range.
    for (long s : {-1L, 2L, 100L}) {
        EXPECT_FALSE(manager.doRadialExplode(s)) << s;
        EXPECT_FLOAT_EQ(manager.getNthRadialRelativeOffset(s), 0.0f) << s;
    }
    // A pie without slices leaves every entry without flags.
    manager.setUp(0, {}, {});
    EXPECT_FALSE(manager.hasExplodes());
    EXPECT_EQ(manager.getNumOfSlices(), 0);
}

TEST_F(Explodes, OtherStatementsAddNothing)
{
    // A command that is neither of the two explode commands is passed over without an entry and
    // without setting an error.
    give(manager, settings, zkFunction::kPieChartOptions, 10.0f, {1});
    EXPECT_TRUE(manager.getRadialExplodes().empty());
    EXPECT_TRUE(manager.getDepthExplodes().empty());
    EXPECT_FALSE(manager.isError());
}

} // namespace
