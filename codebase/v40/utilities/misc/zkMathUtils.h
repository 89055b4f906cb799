#ifndef ZK_MATH_UTILS_H
#define ZK_MATH_UTILS_H

#include <map>
#include <string>
#include <vector>

namespace zkGRAPH {

// Equation solvers and other numeric routines beyond the elementary functions.
class zkMathUtils {
public:
    zkMathUtils() = delete;

    // Real roots of c0 x^2 + c1 x + c2 = 0 (highest power first), in a fixed order:
    // (sqrt(D) - c1) / 2c0 before (-c1 - sqrt(D)) / 2c0. The root list is cleared first;
    // fewer than three coefficients raise std::out_of_range.
    static long solveQuadratic(std::vector<double> const& coefficients,
                               std::vector<double>& roots);

    // Restores a fixed text that is kept in the binary as numbers rather than characters,
    // so that it cannot be read or patched as a string: number i holds
    // ((c * kTextFactor + kTextOffset + i * kTextStep) ^ kTextMask) for character c.
    static std::wstring xmin(unsigned long count, long const* numbers);

    static constexpr long kTextFactor = 3;
    static constexpr long kTextOffset = 17;
    static constexpr long kTextStep = 11;
    static constexpr long kTextMask = 0x5A5A;

    // Shell sort with the gaps n/2, n/4, ... 1; indices[k] becomes the former position of
    // the value now at k. Equal values may change their order.
    static void sortUpWithIndices(std::vector<double>& values, std::vector<long>& indices);
    static void sortDownWithIndices(std::vector<double>& values, std::vector<long>& indices);

    // Distributions for integer degrees of freedom by closed-form series; the inverses
    // bisect 49 times. Probabilities are fractions, the confidence level is in percent.
    static constexpr double kEpsilon = 1e-10;
    static double statCom(double q, long i, long j, double b);
    static double fisherFn(double f, unsigned long d1, unsigned long d2);
    static double invFisherFn(double p, unsigned long d1, unsigned long d2);
    static double studentT(double t, unsigned long n);
    static double invStudentT(double p, unsigned long n);
    static double chiSquare(double x, unsigned long n);
    static double invChiSquare(double p, unsigned long n);
    static double norm(double z);
    static double invNorm(double p);
    static double gauss(double z);
    static double invGauss(double p);
    static double errorFn(double x);
    static double invErrorFn(double p);
    static double confidenceIntervalAroundMean(double level, double deviation, unsigned long n);
    // Trapezoidal mean of a function sampled at ascending x.
    static double average(std::map<double, double> const& samples);
    // Euclid's algorithm; a zero argument gives the other one.
    static unsigned long greatestCommonDivisor(unsigned long a, unsigned long b);
};

} // namespace zkGRAPH

#endif
