#ifndef ZK_MATH_UTILS_H
#define ZK_MATH_UTILS_H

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
};

} // namespace zkGRAPH

#endif
