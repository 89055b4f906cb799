#include "zkMathUtils.h"

#include <cmath>
#include <utility>

#include "zkMath.h"

namespace zkGRAPH {

long zkMathUtils::solveQuadratic(std::vector<double> const& coefficients,
                                 std::vector<double>& roots)
{
    double const c0 = coefficients.at(0);
    double const c1 = coefficients.at(1);
    double const c2 = coefficients.at(2);
    roots.clear();
    if (std::fabs(c0) < zkMath::kEpsilon) {
        if (std::fabs(c1) < zkMath::kEpsilon) {
            return 0;
        }
        roots.push_back(-c2 / c1);
        return 1;
    }
    double const d = c1 * c1 + (c0 * (-4.0)) * c2;
    if (d > zkMath::kEpsilon) {
        double const s = std::sqrt(d);
        roots.push_back(s / (2.0 * c0) - c1 / (2.0 * c0));
        roots.push_back(-c1 / (2.0 * c0) - s / (2.0 * c0));
        return 2;
    }
    if (-d > zkMath::kEpsilon) {
        return 0;
    }
    roots.push_back(c1 * (-0.5) / c0);
    return 1;
}

namespace {

template <class OutOfOrder>
void shellSortWithIndices(std::vector<double>& values, std::vector<long>& indices,
                          OutOfOrder outOfOrder)
{
    const size_t n = values.size();
    indices.resize(n);
    for (size_t i = 0; i < n; ++i)
        indices[i] = static_cast<long>(i);
    for (size_t gap = n / 2; gap > 0; gap /= 2) {
        for (size_t i = gap; i < n; ++i) {
            for (size_t j = i; j >= gap && outOfOrder(values[j - gap], values[j]); j -= gap) {
                std::swap(values[j - gap], values[j]);
                std::swap(indices[j - gap], indices[j]);
            }
        }
    }
}

} // namespace

void zkMathUtils::sortUpWithIndices(std::vector<double>& values, std::vector<long>& indices)
{
    shellSortWithIndices(values, indices, [](double a, double b) { return a > b; });
}

void zkMathUtils::sortDownWithIndices(std::vector<double>& values, std::vector<long>& indices)
{
    shellSortWithIndices(values, indices, [](double a, double b) { return b > a; });
}

} // namespace zkGRAPH

namespace zkGRAPH {

std::wstring zkMathUtils::xmin(unsigned long count, long const* numbers)
{
    std::wstring text;
    if (!numbers)
        return text;
    text.reserve(count);
    for (unsigned long i = 0; i < count; ++i) {
        long const plain = (numbers[i] ^ kTextMask) - kTextOffset - long(i) * kTextStep;
        text += wchar_t(plain / kTextFactor);
    }
    return text;
}

} // namespace zkGRAPH
