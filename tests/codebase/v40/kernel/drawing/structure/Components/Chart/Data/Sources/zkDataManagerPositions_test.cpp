/*
 * Checks where a data manager places chart items along an interval or polar axis, and how it
 * counts values into frequencies. With one role and one interval axis, value series 0 holds the
 * computed positions and value series 1 the data or their counts. The position tests assign data
 * and set up; the counting tests first build the raw input and chart series, then ask for the
 * counting, and call setUp last.
 */
#include "zkDataManager.h"

#include "zkDataTestSupport.h"

#include <gtest/gtest.h>

using namespace zkDataTest;
using zkGRAPH::zkDataConstants;

namespace {

constexpr double kPi = 3.141592653589793;

// The manager belongs to holder, and the plain pointer returned is good until holder is filled
// again or destroyed. Callers declare settings before holder, so that the settings outlive the
// manager.
zkDataManager* chart(zkUserSettings& settings, std::unique_ptr<zkDataManager>& holder,
                     const std::vector<std::wstring>& texts)
{
    holder = std::make_unique<zkDataManager>(&settings);
    holder->assign(statement(settings, zkFunction::kChartData, texts).get());
    return holder.get();
}

TEST(DataPositions, CategoryPositions)
{
    struct Case {
        std::vector<std::wstring> texts;
        bool shift;
        bool perInterval;
        std::vector<double> series0;
        std::vector<double> series1;
    };
    // A shift moves the items half a step back, from 1, 2, 3 to 0.5, 1.5, 2.5. With one series per
    // interval the position follows the series, so the three items of series 1 share 1.5. In the
    // last case a series with one item brings the half step without the flag, for its neighbour
    // too.
    const Case cases[] = {
        {{L"4 5 6", L"7 8 9"}, false, false, {1, 2, 3}, {1, 2, 3}},
        {{L"4 5 6", L"7 8 9"}, true, false, {0.5, 1.5, 2.5}, {0.5, 1.5, 2.5}},
        {{L"4 5 6", L"7 8 9"}, true, true, {0.5, 0.5, 0.5}, {1.5, 1.5, 1.5}},
        {{L"4", L"7 8"}, false, false, {0.5}, {0.5, 1.5}},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        std::unique_ptr<zkDataManager> holder;
        zkDataManager* m = chart(settings, holder, c.texts);
        zkBaseChartParameters p = parameters(1, 1);
        p.setDoShiftIntervalValues(c.shift);
        p.setDoShowOneSeriesPerInterval(c.perInterval);
        ASSERT_TRUE(setUp(*m, p));
        EXPECT_EQ(valuesOf(*m, 0, 0), c.series0);
        EXPECT_EQ(valuesOf(*m, 1, 0), c.series1);
    }
}

TEST(DataPositions, PolarAngles)
{
    struct Case {
        std::wstring text;
        float arc;
        std::vector<double> angles;
    };
    // A full circle is divided by the number of items, 360 / 4 = 90 degrees, so that the last item
    // does not fall on the first. An open arc is divided by one less, 180 / 3 = 60, so that the
    // last item reaches its end.
    const Case cases[] = {
        {L"1 2 3 4", 360, {kPi / 2, kPi, 3 * kPi / 2, 2 * kPi}},
        {L"1 2 3 4", 180, {kPi / 2, kPi / 2 + kPi / 3, kPi / 2 + 2 * kPi / 3, 3 * kPi / 2}},
        {L"1", 360, {kPi / 2}},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        std::unique_ptr<zkDataManager> holder;
        zkDataManager* m = chart(settings, holder, {c.text});
        zkBaseChartParameters p = parameters(1, 1);
        p.setCoordinateSystem(zkDataConstants::kPolar);
        p.setStartAngle(90);
        p.setArcAngle(c.arc);
        ASSERT_TRUE(setUp(*m, p));
        const std::vector<double> got = valuesOf(*m, 0, 0);
        ASSERT_EQ(got.size(), c.angles.size());
        for (size_t k = 0; k < got.size(); ++k)
            EXPECT_NEAR(got[k], c.angles[k], 1e-6) << c.arc << " item " << k;
    }
}

TEST(DataFrequencies, RangeFromTheData)
{
    struct Case {
        bool moveHigher, includeEnds, hasUserMax;
        std::vector<double> counts;
        std::vector<double> categories;
    };
    // Range 1 to 3 in two steps; the largest value (or, counting down, the smallest) stays
    // in the classes of a range from the data also without end classes.
    const Case cases[] = {
        {true, true, false, {0, 1, 2, 1}, {1, 2, 3, 4}},
        {false, true, false, {1, 2, 1, 0}, {1, 2, 3, 4}},
        {true, false, false, {1, 3}, {1, 2}},
        {false, false, false, {3, 1}, {1, 2}},
        {true, false, true, {1, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        std::unique_ptr<zkDataManager> holder;
        zkDataManager* m = chart(settings, holder, {L"1 2 2 3"});
        zkBaseChartParameters p = parameters(1, 1);
        p.setDoShiftIntervalValues(true);
        m->setUpRawInput(&p);
        m->setUpChartSeries(&p);
        // With moveHigher a value on a boundary goes to the class above: 1, 2, 2, 3 give 0, 1, 2,
        // 1. Without it the value goes to the class below, which gives 1, 2, 1, 0. Without end
        // classes the 3 joins the last class, unless hasUserMax is set and it is left out.
        m->setUpRangeFrequencies(0, 3, false, c.hasUserMax, 2, c.moveHigher, c.includeEnds);
        // The manager's own setUp returns true on failure, the reverse of the helper setUp(*m, p).
        ASSERT_FALSE(m->setUp(&p)) << errorDetails(m->getError());
        EXPECT_EQ(valuesOf(*m, 0, 1), c.counts) << c.moveHigher << c.includeEnds << c.hasUserMax;
        EXPECT_EQ(m->getCategories(0, 1), c.categories);
        EXPECT_EQ(m->getNumOfItems(0), static_cast<long>(c.counts.size()));
        // The interval positions stand in the middles of the classes.
        std::vector<double> middles;
        for (std::size_t k = 0; k < c.counts.size(); ++k)
            middles.push_back(static_cast<double>(k) + 0.5);
        EXPECT_EQ(valuesOf(*m, 0, 0), middles);
    }
}

struct Counted : ::testing::Test {
    zkUserSettings settings;
    std::unique_ptr<zkDataManager> holder;
    zkDataManager* m = nullptr;
    zkBaseChartParameters p = parameters(1, 1);

    void count(const std::vector<std::wstring>& texts)
    {
        m = chart(settings, holder, texts);
        m->setUpRawInput(&p);
        m->setUpChartSeries(&p);
        m->setUpDataFrequencies();
        ASSERT_FALSE(m->setUp(&p)) << errorDetails(m->getError());
    }
};

TEST_F(Counted, SeriesShareOneCategoryAxis)
{
    // The categories are the distinct values of both series, so a value that one series lacks
    // counts 0 there.
    count({L"1 1 2", L"2 5"});
    EXPECT_EQ(valuesOf(*m, 0, 1), (std::vector<double>{2, 1, 0}));
    EXPECT_EQ(valuesOf(*m, 1, 1), (std::vector<double>{0, 1, 1}));
    EXPECT_EQ(m->getCategories(1, 1), (std::vector<double>{1, 2, 5}));
    EXPECT_EQ(m->getMaxNumOfCategories(), 3);
}

TEST_F(Counted, SortingByCountsMovesValuesAndCategories)
{
    count({L"1 1 2 2 2 2 2 3 3 3"});
    m->sortDataFrequencies(0, 2, false);
    // An index tells the old place of what now stands there: the largest count, 5, came from place
    // 1.
    EXPECT_EQ(m->getSortIndices(), (std::vector<long>{1, 2, 0}));
    EXPECT_EQ(valuesOf(*m, 0, 1), (std::vector<double>{5, 3, 2}));
    EXPECT_EQ(m->getCategories(0, 1), (std::vector<double>{2, 3, 1}));
}

TEST_F(Counted, SortingWithoutAValidSeriesOrFlagChangesNothing)
{
    count({L"1 1 2 2 2 2 2 3 3 3"});
    m->sortDataFrequencies(-1, 2, false);
    m->sortDataFrequencies(0, 0, false);
    EXPECT_TRUE(m->getSortIndices().empty());
    EXPECT_EQ(valuesOf(*m, 0, 1), (std::vector<double>{2, 5, 3}));
}

} // namespace
