/*
 * Exercises interpolation, the cubic solver, the skyline equation solver and the penalised
 * smoothing curve. The linear solver works in two calls that share one array: the first factors
 * the matrix in place and the second uses the factors to turn the right-hand side into the
 * solution. Rejected input is tested as well, with outputs preset so that a leftover or a partial
 * write shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "zkMath.h"
#include "zkMathUtils.h"

using namespace zkGRAPH;

namespace {

TEST(zkMathUtilsInterpolation, LinesCurvesAndDirections)
{
    EXPECT_DOUBLE_EQ(2.5, zkMathUtils::interpolate(0.0, 10.0, 0.25));
    // Both points, (1, 5) and (1, 7), have the same x, so there is no slope and the first y is
    // returned.
    EXPECT_DOUBLE_EQ(5.0, zkMathUtils::interpolate(1.0, 5.0, 1.0, 7.0, 3.0));
    EXPECT_DOUBLE_EQ(2.0, zkMathUtils::interpolate(0.0, 0.0, 2.0, 4.0, 1.0));
    // At parameter 0 and 1 the tangents have no weight and the end values come back exactly.
    EXPECT_DOUBLE_EQ(3.0, zkMathUtils::interpolateHermite(3.0, 8.0, 1.5, -2.0, 0.0));
    EXPECT_DOUBLE_EQ(8.0, zkMathUtils::interpolateHermite(3.0, 8.0, 1.5, -2.0, 1.0));
    // With the tangents of the straight line the blend is that line.
    EXPECT_NEAR(4.25, zkMathUtils::interpolateHermite(3.0, 8.0, 5.0, 5.0, 0.25), 1e-12);

    struct Case {
        double x, y, arc;
    };
    double const pi = zkMath::kPi100;
    Case const cases[] = {
        {1, 1, pi / 4},      {-1, 1, 3 * pi / 4}, {-1, -1, 5 * pi / 4}, {1, -1, 7 * pi / 4},
        {0, 0, 3 * pi / 2},  {-1, 0, pi},         {2, 0, 0},            {0, 3, pi / 2},
        {0, -3, 3 * pi / 2}, {1, std::sqrt(3.0), pi / 3},
    };
    // Arcs run counterclockwise from 0 up to, but not including, a full turn. The zero vector has
    // no direction and gives 3 pi / 2, the same as straight down.
    for (auto const& c : cases)
        EXPECT_NEAR(c.arc, zkMathUtils::vectorToArc(c.x, c.y), 1e-12) << c.x << ", " << c.y;
}

struct RootCase {
    // Highest power first: {1, -6, 11, -6} stands for x^3 - 6x^2 + 11x - 6.
    std::vector<double> coefficients;
    std::vector<double> roots;
};

TEST(zkMathUtilsSolvers, CubicRootsInTheirOrder)
{
    // A repeated root is listed once, so x^3 - 3x + 2 = (x - 1)^2 (x + 2) yields -2 and 1, here
    // not in descending order. A leading zero leaves a quadratic, and a constant alone has no
    // roots.
    RootCase const cases[] = {
        {{1, -6, 11, -6}, {3, 2, 1}},
        {{1, 0, -3, 2}, {-2, 1}},
        {{1, -3, 3, -1}, {1}},
        {{1, 0, 0, -8}, {2}},
        {{1, 0, 0, 8}, {-2}},
        {{0, 1, -3, 2}, {2, 1}},
        {{0, 0, 0, 5}, {}},
        {{2, -12, 22, -12}, {3, 2, 1}},
    };
    for (auto const& c : cases) {
        // The old entry must be dropped, otherwise the size check below fails.
        std::vector<double> roots = {99.0};
        long const count = zkMathUtils::solveCubic(c.coefficients, roots);
        ASSERT_EQ(static_cast<long>(c.roots.size()), count) << c.coefficients[1];
        // A fatal check, because the loop indexes both vectors with the same counter.
        ASSERT_EQ(c.roots.size(), roots.size());
        for (std::size_t i = 0; i < roots.size(); ++i)
            EXPECT_NEAR(c.roots[i], roots[i], 1e-6) << c.coefficients[1] << " root " << i;
    }
    std::vector<double> roots;
    EXPECT_THROW(zkMathUtils::solveCubic({1, 2, 3}, roots), std::out_of_range);
}

TEST(zkMathUtilsSolvers, SkylineSystemsSolve)
{
    // [4 1 0; 1 3 1; 0 1 2] x = [6, 9.5, 7] has the solution (1, 2, 2.5): columns stored
    // from their highest nonzero row, so column 2 skips row 0.
    std::vector<double> a = {4, 1, 3, 1, 2};
    // Entry i is the position of column i's diagonal element in the packed array: column 1
    // occupies positions 1 to 2 and column 2 positions 3 to 4.
    std::vector<unsigned long> const diag = {0, 2, 4};
    std::vector<double> b = {6, 9.5, 7};
    // Must come before the right-hand step, which expects the factored array and not the original
    // matrix.
    zkMathUtils::solveSkylineLeft(a, diag);
    zkMathUtils::solveSkylineRight(a, diag, b);
    std::vector<double> const expected = {1, 2, 2.5};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(expected[i], b[i], 1e-12) << i;

    // A full 4x4 profile: [5 2 1 0; 2 6 2 1; 1 2 7 3; 0 1 3 8] x = A (1, -1, 2, 0.5).
    std::vector<double> full = {5, 2, 6, 1, 2, 7, 1, 3, 8};
    std::vector<unsigned long> const fullDiag = {0, 2, 5, 8};
    std::vector<double> x = {1, -1, 2, 0.5};
    double const matrix[4][4] = {{5, 2, 1, 0}, {2, 6, 2, 1}, {1, 2, 7, 3}, {0, 1, 3, 8}};
    // The right-hand side is computed from a known x, so solving must bring that x back.
    std::vector<double> rhs(4, 0.0);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            rhs[r] += matrix[r][c] * x[c];
    zkMathUtils::solveSkylineLeft(full, fullDiag);
    zkMathUtils::solveSkylineRight(full, fullDiag, rhs);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(x[i], rhs[i], 1e-12) << i;

    std::vector<double> one = {4};
    std::vector<double> single = {10};
    // A single equation needs no factoring before this call: 10 / 4 = 2.5.
    zkMathUtils::solveSkylineRight(one, {0}, single);
    EXPECT_DOUBLE_EQ(2.5, single[0]);
}

TEST(zkMathUtilsSolvers, SkylineStorageThatDoesNotFitChangesNothing)
{
    std::vector<double> const a = {4, 1, 3, 1, 2};
    std::vector<unsigned long> const diag = {0, 2, 4};
    // Position 9 lies beyond the five stored values.
    std::vector<unsigned long> const pastTheEnd = {0, 2, 9};
    std::vector<unsigned long> const backwards = {0, 2, 1};
    // Column 1 would hold positions 1 to 3, three entries, although only rows 0 and 1 lie at or
    // above its diagonal.
    std::vector<unsigned long> const tooTall = {0, 3, 4};
    for (auto const* badDiag : {&pastTheEnd, &backwards, &tooTall}) {
        std::vector<double> left = a;
        zkMathUtils::solveSkylineLeft(left, *badDiag);
        EXPECT_EQ(a, left);
        std::vector<double> b = {6, 10, 7};
        zkMathUtils::solveSkylineRight(a, *badDiag, b);
        EXPECT_EQ((std::vector<double>{6, 10, 7}), b);
    }
    // Two values cannot serve three columns, so the vector must stay as it is.
    std::vector<double> shortB = {6, 10};
    zkMathUtils::solveSkylineRight(a, diag, shortB);
    EXPECT_EQ((std::vector<double>{6, 10}), shortB);
}

TEST(zkMathUtilsSmoothing, WithoutPenaltyEachIntervalIsItsMean)
{
    std::vector<double> const x = {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.9};
    std::vector<double> const y = {1, 3, 10, 20, -2, 2, 7, 9};
    std::vector<double> xs, ys, yfit;
    zkMathUtils::pSpline(x, y, xs, ys, yfit, 4, 0.0);
    ASSERT_EQ(4u, xs.size());
    ASSERT_EQ(4u, ys.size());
    ASSERT_EQ(8u, yfit.size());
    std::vector<double> const means = {2, 15, 0, 8};
    // The range is widened slightly so that the largest x, 3.9, falls inside the last interval:
    // 3.9 / 0.9750975 is just below 4.
    double const h = 3.9 * 1.0001 / 4;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(means[i], ys[i], 1e-9) << i;
        EXPECT_NEAR(h * (i + 0.5), xs[i], 1e-12) << i;
    }
    // yfit has one entry per input point: x[3] = 1.5 lies in the second interval, whose mean is
    // (10 + 20) / 2 = 15.
    EXPECT_NEAR(15.0, yfit[3], 1e-9);
    EXPECT_NEAR(8.0, yfit[7], 1e-9);
}

TEST(zkMathUtilsSmoothing, AStrongPenaltyGivesTheStraightLine)
{
    // Points on a line: the second differences of the fit vanish, so the penalty costs
    // nothing and the fit is the line itself at the interval means.
    std::vector<double> x, y;
    for (int i = 0; i <= 40; ++i) {
        x.push_back(i * 0.25);
        y.push_back(3.0 * i * 0.25 - 1.0);
    }
    std::vector<double> xs, ys, yfit;
    zkMathUtils::pSpline(x, y, xs, ys, yfit, 5, 1e6);
    ASSERT_EQ(5u, ys.size());
    // Equal neighbouring steps mean a straight line; the bounds leave out the ends, which lack a
    // neighbour.
    for (std::size_t i = 1; i + 1 < ys.size(); ++i)
        EXPECT_NEAR(ys[i + 1] - ys[i], ys[i] - ys[i - 1], 1e-4) << i;
    // A flat line would also pass the loop, so the rise is checked separately.
    EXPECT_GT(ys[4], ys[0]);

    // Two intervals: the smallest system.
    zkMathUtils::pSpline({0, 1, 2, 3}, {1, 1, 5, 5}, xs, ys, yfit, 2, 0.5);
    // The five entries of the previous call must be replaced, not kept.
    ASSERT_EQ(2u, ys.size());
    EXPECT_LT(ys[0], ys[1]);
}

TEST(zkMathUtilsSmoothing, InputsWithoutARangeGiveNoCurve)
{
    struct Case {
        std::vector<double> x, y;
        unsigned long intervals;
    };
    Case const cases[] = {
        {{}, {}, 10},
        {{0, 1, 2}, {1, 2}, 10},
        {{2, 2, 2}, {1, 2, 3}, 10},
        {{0, 1, 2}, {1, 2, 3}, 1},
        {{0, 1, 2}, {1, 2, 3}, 0},
    };
    for (auto const& c : cases) {
        // Preset outputs show that a refused call clears them. Refused are empty data, unequal
        // lengths, an x range of zero and fewer than two intervals.
        std::vector<double> xs = {1}, ys = {1}, yfit = {1};
        zkMathUtils::pSpline(c.x, c.y, xs, ys, yfit, c.intervals, 1000.0);
        EXPECT_TRUE(xs.empty());
        EXPECT_TRUE(ys.empty());
        EXPECT_TRUE(yfit.empty());
    }
}

} // namespace
