/*
 * Checks how values are piled up into stacked positions, first on a single pile and then on whole
 * charts. A single pile gets its reference value, split choice and room before its values; the
 * sums are formed from those values, and the proportions after the sums. The chart tests share a
 * fixture that assigns the same two series, and a test can still alter the parameters before the
 * common set-up builds one pile per item.
 */
#include "zkDataStackedSeries.h"

#include "zkDataTestSupport.h"

#include <gtest/gtest.h>

using namespace zkDataTest;

namespace {

TEST(zkDataStackedSeries, PilesFromTheReferenceValue)
{
    struct Case {
        double reference;
        bool split;
        std::vector<double> values;
        std::vector<double> stacked;
        double positiveSum, negativeSum;
        // An index of 0 can also mean that the side has no value, as the negative side of the
        // second case, so it has to be read together with the count.
        long positives, negatives, maxPositive, maxNegative;
    };
    // With the split, positive and negative values grow separate piles: {5, -3, 2} gives 5, -3 and
    // 5 + 2 = 7. Without it there is one running total, and the position reached, not the value's
    // own sign, decides the side: 60 - 40 = 20 counts as positive, 10 + 5 - 20 = -5 as negative. A
    // zero counts as positive and repeats the height of its pile.
    const Case cases[] = {
        {0, true, {60, -40}, {60, -40}, 60, -40, 1, 1, 0, 1},
        {0, false, {60, -40}, {60, 20}, 60, 0, 2, 0, 0, 0},
        {0, true, {5, -3, 2}, {5, -3, 7}, 7, -3, 2, 1, 2, 1},
        {10, false, {5, -20}, {15, -5}, 15, -5, 1, 1, 0, 1},
        {0, true, {5, 0, -2}, {5, 5, -2}, 5, -2, 2, 1, 0, 2},
    };
    for (const Case& c : cases) {
        zkDataStackedSeries pile;
        pile.setReferenceValue(c.reference);
        pile.setDoSplitStackedValues(c.split);
        pile.setUpStackedValues(static_cast<long>(c.values.size()));
        for (size_t k = 0; k < c.values.size(); ++k)
            pile.setValue(static_cast<long>(k), c.values[k]);
        pile.setUpSums();
        for (size_t k = 0; k < c.stacked.size(); ++k)
            EXPECT_EQ(pile.getStackedValue(static_cast<long>(k)), c.stacked[k]) << k;
        EXPECT_EQ(pile.getPositiveStackedSum(), c.positiveSum);
        EXPECT_EQ(pile.getNegativeStackedSum(), c.negativeSum);
        EXPECT_EQ(pile.getNumOfPositiveValues(), c.positives);
        EXPECT_EQ(pile.getNumOfNegativeValues(), c.negatives);
        EXPECT_EQ(pile.getMaxPositiveSeriesIndex(), c.maxPositive);
        EXPECT_EQ(pile.getMaxNegativeSeriesIndex(), c.maxNegative);
    }
}

TEST(zkDataStackedSeries, ProportionalValuesAreFractionsOfTheLongerPile)
{
    zkDataStackedSeries pile;
    pile.setUpStackedValues(2);
    pile.setValue(0, 60);
    pile.setValue(1, -40);
    pile.setUpSums();
    pile.setUpProportionalValues();
    EXPECT_DOUBLE_EQ(pile.getProportionalValue(0), 1.0);
    EXPECT_DOUBLE_EQ(pile.getProportionalValue(1), -40.0 / 60.0);
    EXPECT_DOUBLE_EQ(pile.getPositiveProportionalSum(), 1.0);
    EXPECT_DOUBLE_EQ(pile.getNegativeProportionalSum(), -40.0 / 60.0);
    // Indices past the end or below zero are answered with 0.
    EXPECT_EQ(pile.getProportionalValue(2), 0.0);
    EXPECT_EQ(pile.getStackedValue(-1), 0.0);

    // Both sums are 0, which leaves nothing to divide by: the fractions must come out as 0, not as
    // NaN.
    zkDataStackedSeries zeros;
    zeros.setUpStackedValues(2);
    zeros.setValue(0, 0);
    zeros.setValue(1, 0);
    zeros.setUpSums();
    zeros.setUpProportionalValues();
    EXPECT_EQ(zeros.getProportionalValue(0), 0.0);
    EXPECT_EQ(zeros.getPositiveProportionalSum(), 0.0);
}

struct Stacked : ::testing::Test {
    // Declared before the manager, which is built from its address: members are constructed in
    // this order and destroyed in reverse.
    zkUserSettings settings;
    zkDataManager manager{&settings};
    zkBaseChartParameters p = parameters(1, 1);

    void SetUp() override
    {
        p.setIsStacked(true);
        manager.assign(statement(settings, zkFunction::kChartData, {L"60 5 1", L"-40 null"}).get());
    }
};

TEST_F(Stacked, ChartPilesStartAtTheReference)
{
    p.setReferenceValue(100);
    ASSERT_TRUE(setUp(manager, p)) << errorDetails(manager.getError());
    EXPECT_EQ(manager.getStackedValue(0, 0), 160.0);
    EXPECT_EQ(manager.getStackedValue(1, 0), 60.0);
    EXPECT_EQ(manager.getMaxPositiveStackedSum(), 160.0);
    // A position, not an amount: 100 - 40 = 60 is the lowest point reached below the reference.
    EXPECT_EQ(manager.getMaxNegativeStackedSum(), 60.0);
    // The items without a negative value leave their negative pile at the reference.
    EXPECT_EQ(manager.getNegativeStackedSum(1), 100.0);
}

TEST_F(Stacked, ChartPilesPerItem)
{
    ASSERT_TRUE(setUp(manager, p)) << errorDetails(manager.getError());
    EXPECT_EQ(manager.getStackedValue(0, 0), 60.0);
    EXPECT_EQ(manager.getStackedValue(1, 0), -40.0);
    // A missing value and an item beyond a shorter series add nothing.
    EXPECT_EQ(manager.getStackedValue(1, 1), 5.0);
    EXPECT_EQ(manager.getStackedValue(1, 2), 1.0);
    EXPECT_EQ(manager.getPositiveStackedSum(0), 60.0);
    EXPECT_EQ(manager.getNegativeStackedSum(0), -40.0);
    EXPECT_EQ(manager.getStackedMaxNegativeSeriesIndex(0), 1);
    EXPECT_EQ(manager.getMaxPositiveStackedSum(), 60.0);
    EXPECT_EQ(manager.getMaxNegativeStackedSum(), -40.0);
    // Adds up the positive piles of the three items: 60 + 5 + 1.
    EXPECT_EQ(manager.getPositiveStackedSumTotal(), 66.0);
    EXPECT_EQ(manager.getStackedValue(0, 3), 0.0);
}

TEST_F(Stacked, ProportionalChartComparesScaledPiles)
{
    p.setIsProportional(true);
    ASSERT_TRUE(setUp(manager, p));
    EXPECT_DOUBLE_EQ(manager.getProportionalValue(1, 0), -40.0 / 60.0);
    EXPECT_DOUBLE_EQ(manager.getMaxPositiveStackedSum(), 1.0);
    // Each item is scaled by its own longer pile, so the lone value 1 fills its item just as 60
    // does.
    EXPECT_DOUBLE_EQ(manager.getPositiveProportionalSum(2), 1.0);
}

TEST_F(Stacked, AChartThatIsNotStackedHasNoPiles)
{
    p.setIsStacked(false);
    ASSERT_TRUE(setUp(manager, p));
    EXPECT_EQ(manager.getStackedValue(0, 0), 0.0);
    EXPECT_EQ(manager.getStackedMaxPositiveSeriesIndex(0), 0);
    EXPECT_EQ(manager.getMaxPositiveStackedSum(), 0.0);
}

} // namespace
