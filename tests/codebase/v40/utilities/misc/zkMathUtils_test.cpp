/*
 * Checks the number and order of the real roots of a quadratic given highest power first, and that
 * too few coefficients throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "zkMathUtils.h"

using zkGRAPH::zkMathUtils;

namespace {

TEST(zkMathUtilsTest, SolveQuadraticRootOrder)
{
    struct Case {
        std::vector<double> coefficients;
        std::vector<double> roots;
    } const cases[] = {
        {{1, -3, 2}, {2, 1}},
        {{-1, 3, -2}, {1, 2}},
        {{1, 2, 1}, {-1}},
        {{1, 0, 1}, {}},
        {{0, 2, -4}, {2}},
        {{0, 0, 5}, {}},
    };
    // The root with the added square root comes first, so a negative leading coefficient reverses
    // the order: {-1, 3, -2} gives (-3 + 1) / -2 = 1, then 2. Double roots appear once.
    for (auto const& c : cases) {
        std::vector<double> roots = {42.0};
        EXPECT_EQ(zkMathUtils::solveQuadratic(c.coefficients, roots),
                  static_cast<long>(c.roots.size()));
        ASSERT_EQ(roots.size(), c.roots.size());
        for (std::size_t i = 0; i < roots.size(); ++i) {
            EXPECT_DOUBLE_EQ(roots[i], c.roots[i]);
        }
    }
    std::vector<double> roots;
    EXPECT_THROW(zkMathUtils::solveQuadratic({1, 2}, roots), std::out_of_range);
}

} // namespace
