#ifndef ZK_MATH_UTILS_H
#define ZK_MATH_UTILS_H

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
};

} // namespace zkGRAPH

#endif
