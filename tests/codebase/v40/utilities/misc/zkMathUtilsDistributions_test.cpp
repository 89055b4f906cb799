/*
 * Checks distribution functions against tabulated critical values, then their inverses, the
 * confidence interval, the mean of sampled data and the greatest common divisor. Forward and
 * inverse checks use matching pairs, such as 3.841 with one degree of freedom and probability
 * 0.05. Exact tolerances mark the inputs where a function must return its limit itself.
 */
#include "zkMathUtils.h"

#include <gtest/gtest.h>

#include <map>

using zkGRAPH::zkMathUtils;

TEST(zkMathUtilsDistributions, ForwardProbabilitiesAgainstKnownValues)
{
    struct Case {
        const char* what;
        // The call is made while the table is built, so the loop below only compares finished
        // results.
        double value;
        double expected;
        double tolerance;
    } const cases[] = {
        {"chiSquare(0,1)", zkMathUtils::chiSquare(0, 1), 1.0, 1e-12},
        {"chiSquare(3.841,1)", zkMathUtils::chiSquare(3.841, 1), 0.05, 1e-4},
        {"chiSquare(5.991,2)", zkMathUtils::chiSquare(5.991, 2), 0.05, 1e-4},
        {"chiSquare(2000,1)", zkMathUtils::chiSquare(2000, 1), 0.0, 1e-12},
        {"norm(0)", zkMathUtils::norm(0), 1.0, 1e-12},
        {"norm(1.96)", zkMathUtils::norm(1.96), 0.05, 1e-4},
        {"norm(8)", zkMathUtils::norm(8), 1.2e-15, 1e-16},
        {"gauss(0)", zkMathUtils::gauss(0), 0.5, 1e-12},
        {"gauss(-7)", zkMathUtils::gauss(-7), 0.0, 0.0},
        {"gauss(7)", zkMathUtils::gauss(7), 1.0, 0.0},
        {"gauss(1)", zkMathUtils::gauss(1), 0.841345, 1e-5},
        {"errorFn(0)", zkMathUtils::errorFn(0), 0.5, 1e-12},
        {"studentT(0,5)", zkMathUtils::studentT(0, 5), 1.0, 1e-12},
        {"studentT(2.228,10)", zkMathUtils::studentT(2.228, 10), 0.05, 1e-4},
        {"studentT(-2.228,10)", zkMathUtils::studentT(-2.228, 10), 0.05, 1e-4},
        {"studentT(12.706,1)", zkMathUtils::studentT(12.706, 1), 0.05, 1e-4},
        {"studentT(2.571,5)", zkMathUtils::studentT(2.571, 5), 0.05, 1e-4},
        {"fisherFn(1,2,2)", zkMathUtils::fisherFn(1, 2, 2), 0.5, 1e-12},
        {"fisherFn(4.965,1,10)", zkMathUtils::fisherFn(4.965, 1, 10), 0.05, 1e-4},
        {"fisherFn(5.050,5,5)", zkMathUtils::fisherFn(5.050, 5, 5), 0.05, 1e-4},
    };
    // norm is two-sided and gauss is the lower tail: norm(1.96) is 0.05, while gauss(0) is 0.5. A
    // zero tolerance, as for gauss(-7) and gauss(7), demands exactly 0 or 1.
    for (const auto& c : cases)
        EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.what;
}

TEST(zkMathUtilsDistributions, InversesAndConfidence)
{
    EXPECT_NEAR(zkMathUtils::invGauss(0.975), 1.959964, 1e-5);
    EXPECT_NEAR(zkMathUtils::invGauss(0.025), -1.959964, 1e-5);
    // Probability 0.05 is split over both tails, so the result equals invGauss(0.975).
    EXPECT_NEAR(zkMathUtils::invNorm(0.05), 1.959964, 1e-5);
    EXPECT_NEAR(zkMathUtils::invChiSquare(0.05, 1), 3.841459, 1e-4);
    EXPECT_NEAR(zkMathUtils::invStudentT(0.05, 10), 2.228139, 1e-4);
    EXPECT_NEAR(zkMathUtils::invFisherFn(0.5, 2, 2), 1.0, 1e-6);
    EXPECT_NEAR(zkMathUtils::invErrorFn(zkMathUtils::errorFn(0.3)), 0.3, 1e-6);

    // A count of zero gives a width of 0 instead of a division by zero.
    EXPECT_EQ(zkMathUtils::confidenceIntervalAroundMean(95, 2, 0), 0.0);
    EXPECT_NEAR(zkMathUtils::confidenceIntervalAroundMean(95, 1, 100), 1.959964 * 0.1, 1e-5);
    // With ten values the factor is the Student quantile for nine degrees of freedom, 2.262157,
    // divided by the root of 10. With 100 values above, the normal quantile 1.959964 is used.
    EXPECT_NEAR(zkMathUtils::confidenceIntervalAroundMean(95, 1, 10), 2.262157 / 3.1622777, 1e-4);
}

TEST(zkMathUtilsDistributions, TrapezoidalMean)
{
    struct Case {
        std::map<double, double> samples;
        double expected;
    } const cases[] = {
        {{}, 0.0},
        {{{4, 7}}, 7.0},
        {{{0, 1}, {2, 3}}, 2.0},
        {{{0, 0}, {1, 2}, {3, 2}}, 5.0 / 3.0},
    };
    // The mean is the trapezoid area over the key range: for keys 0, 1, 3 the areas 1 and 4 give 5
    // / 3. A lone sample has no range and returns its own value.
    for (const auto& c : cases)
        EXPECT_NEAR(zkMathUtils::average(c.samples), c.expected, 1e-12);
}

TEST(zkMathUtilsDistributions, GreatestCommonDivisorEndsForEveryInput)
{
    struct Case {
        unsigned long a, b, gcd;
    } const cases[] = {
        {12, 18, 6}, {7, 7, 7}, {1, 4000000000ul, 1}, {0, 5, 5}, {5, 0, 5}, {0, 0, 0},
        {4294967295ul, 65535, 65535},
    };
    // A zero argument yields the other one, and two zeros yield 0. The pair 1 and 4000000000 would
    // take billions of steps by repeated subtraction.
    for (const auto& c : cases)
        EXPECT_EQ(zkMathUtils::greatestCommonDivisor(c.a, c.b), c.gcd) << c.a << " " << c.b;
}
