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

    // (b - a) t + a.
    static double interpolate(double a, double b, double t);
    // The straight line through (x0, y0) and (x1, y1) at x; y0 when x0 and x1 coincide.
    static double interpolate(double x0, double y0, double x1, double y1, double x);
    // Cubic Hermite blend of the end values p0, p1 and the end tangents m0, m1 at t.
    static double interpolateHermite(double p0, double p1, double m0, double m1, double t);
    // Direction of (x, y) in radians, in [0, 2 pi); the zero vector gives 3 pi / 2.
    static double vectorToArc(double x, double y);

    // Penalised smoothing spline: the range of x cut into `intervals` equal intervals, one
    // smoothed value per interval (ys, at the centres xs), minimising the squared distance
    // to the data plus lambda times the squared second differences. yfit is the smoothed
    // value of each point's interval. Without a usable range (no points, fewer y than x,
    // all x equal, fewer than two intervals) the three results are left empty.
    static void pSpline(std::vector<double> const& x, std::vector<double> const& y,
                        std::vector<double>& xs, std::vector<double>& ys,
                        std::vector<double>& yfit, unsigned long intervals, double lambda);

    // A symmetric matrix in skyline storage: `a` holds the upper triangle column by column
    // down to each diagonal element, a[diag[j]]. solveSkylineLeft eliminates it in place;
    // solveSkylineRight then turns the right-hand side b into the solution. Storage that
    // does not match diag (or a b shorter than the order) leaves everything unchanged.
    static void solveSkylineLeft(std::vector<double>& a, std::vector<unsigned long> const& diag);
    static void solveSkylineRight(std::vector<double> const& a,
                                  std::vector<unsigned long> const& diag, std::vector<double>& b);

    // Real roots of c0 x^3 + c1 x^2 + c2 x + c3 = 0 by Cardano's method, in a fixed order;
    // a vanishing c0 solves the quadratic. Fewer than four coefficients raise
    // std::out_of_range.
    static long solveCubic(std::vector<double> const& coefficients, std::vector<double>& roots);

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
