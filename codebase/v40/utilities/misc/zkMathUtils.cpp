#include "zkMathUtils.h"

#include <cmath>
#include <cstdint>
#include <iterator>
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

// ---------------------------------------------------------------- Distributions

namespace {

// Finds x = 1/v - 1 with forward(x) = p for a forward function that falls as x grows.
template <typename Forward>
double bisect(double p, Forward forward)
{
    double v = 0.5;
    double d = 0.5;
    double x = 0.0;
    for (int i = 0; i < 49; ++i) {
        x = 1.0 / v - 1.0;
        d /= 2.0;
        if (forward(x) > p)
            v -= d;
        else
            v += d;
    }
    return x;
}

double halfChiSquareTail(double z)
{
    return 0.5 * zkMathUtils::chiSquare(z * z, 1);
}

double gaussOf(double z)
{
    if (z < 0.0)
        return z < -6.0 ? 0.0 : halfChiSquareTail(z);
    return z > 6.0 ? 1.0 : 1.0 - halfChiSquareTail(z);
}

} // namespace

double zkMathUtils::statCom(double q, long i, long j, double b)
{
    if (i > j)
        return 1.0;
    double t = 1.0;
    double z = 1.0;
    for (long k = i; k <= j; k += 2) {
        t *= (static_cast<double>(k) * q) / (static_cast<double>(k) - b);
        z += t;
    }
    return z;
}

double zkMathUtils::fisherFn(double f, unsigned long d1, unsigned long d2)
{
    const long n1 = static_cast<long>(d1);
    const long n2 = static_cast<long>(d2);
    const double x = n2 / (n1 * f + n2);
    if (n1 % 2 == 0)
        return statCom(1.0 - x, n2, n1 + n2 - 4, n2 - 2) * zkMath::pow(x, 0.5 * n2);
    if (n2 % 2 == 0)
        return 1.0 - statCom(x, n1, n1 + n2 - 4, n1 - 2) * zkMath::pow(1.0 - x, 0.5 * n1);
    const double th = zkMath::arcTan(zkMath::sqrt(n1 * f / n2));
    const double s = std::sin(th);
    const double c = std::cos(th);
    double a = th / zkMath::kPi050;
    if (n2 > 1)
        a += s * c * statCom(c * c, 2, n2 - 3, -1) / zkMath::kPi050;
    if (n1 == 1)
        return 1.0 - a;
    double g = 4.0 * statCom(s * s, n2 + 1, n1 + n2 - 4, n2 - 2) * s * zkMath::pow(c, n2)
               / zkMath::kPi100;
    if (n2 == 1)
        return 1.0 - a + g / 2.0;
    for (long k = 2; k <= (n2 - 1) / 2.0; ++k)
        g = g * k / (k - 0.5);
    return 1.0 - a + g;
}

double zkMathUtils::invFisherFn(double p, unsigned long d1, unsigned long d2)
{
    return bisect(p, [=](double x) { return fisherFn(x, d1, d2); });
}

double zkMathUtils::studentT(double t, unsigned long n)
{
    const long m = static_cast<long>(n);
    t = zkMath::abs(t);
    const double th = zkMath::arcTan(t / zkMath::sqrt(static_cast<double>(n)));
    const double c2 = std::cos(th) * std::cos(th);
    if (m == 1)
        return 1.0 - th / zkMath::kPi050;
    if (m % 2 == 0)
        return 1.0 - std::sin(th) * statCom(c2, 1, m - 3, -1);
    return 1.0 - (th + std::sin(th) * std::cos(th) * statCom(c2, 2, m - 3, -1)) / zkMath::kPi050;
}

double zkMathUtils::invStudentT(double p, unsigned long n)
{
    return bisect(p, [=](double x) { return studentT(x, n); });
}

double zkMathUtils::chiSquare(double x, unsigned long n)
{
    const double dn = static_cast<double>(n);
    if (x > 1000.0 || n > 1000) {
        const double c = 0.2222222222222222 / dn;
        const double z = (zkMath::pow(x / dn, 0.3333333333333333) + c - 1.0) / zkMath::sqrt(c);
        const double q = norm(z) * 0.5;
        return x > dn ? q : 1.0 - q;
    }
    double p = std::exp(-0.5 * x);
    if (n % 2 == 1)
        p *= zkMath::sqrt(2.0 * x / zkMath::kPi100);
    for (long k = static_cast<long>(n); k >= 2; k -= 2)
        p = p * x / k;
    double t = p;
    double a = dn;
    while (t > 1e-15 * p) {
        a += 2.0;
        t = t * x / a;
        p += t;
    }
    return 1.0 - p;
}

double zkMathUtils::invChiSquare(double p, unsigned long n)
{
    return bisect(p, [=](double x) { return chiSquare(x, n); });
}

double zkMathUtils::norm(double z)
{
    const double q = z * z;
    if (zkMath::abs(z) > 7.0)
        return (1.0 - 1.0 / q + 3.0 / (q * q)) * std::exp(-q / 2.0)
               / (zkMath::abs(z) * zkMath::sqrt(zkMath::kPi050));
    return chiSquare(q, 1);
}

double zkMathUtils::invNorm(double p)
{
    return bisect(p, [](double x) { return norm(x); });
}

double zkMathUtils::gauss(double z) { return gaussOf(z); }

double zkMathUtils::invGauss(double p)
{
    if (p <= 0.5)
        return -zkMath::sqrt(bisect(p + p, [](double x) { return chiSquare(x, 1); }));
    const double q = 1.0 - p;
    return zkMath::sqrt(bisect(q + q, [](double x) { return chiSquare(x, 1); }));
}

double zkMathUtils::errorFn(double x) { return gaussOf(x * zkMath::kSqrt2); }

double zkMathUtils::invErrorFn(double p) { return invGauss(p) / zkMath::kSqrt2; }

double zkMathUtils::confidenceIntervalAroundMean(double level, double deviation, unsigned long n)
{
    if (n == 0)
        return 0.0;
    const double e = deviation / zkMath::sqrt(static_cast<double>(n));
    if (n >= 30)
        return invGauss((level * 0.01 + 1.0) * 0.5) * e;
    return bisect(1.0 - level * 0.01, [=](double x) { return studentT(x, n - 1); }) * e;
}

double zkMathUtils::average(std::map<double, double> const& samples)
{
    if (samples.empty())
        return 0.0;
    if (samples.size() == 1)
        return samples.begin()->second;
    double area = 0.0;
    double width = 0.0;
    for (auto it = samples.begin(), next = std::next(it); next != samples.end(); ++it, ++next) {
        const double d = next->first - it->first;
        if (zkMath::abs(d) > kEpsilon)
            area += (it->second + next->second) * d;
        width += d;
    }
    return zkMath::abs(width) > kEpsilon ? 0.5 * area / width : 0.0;
}

unsigned long zkMathUtils::greatestCommonDivisor(unsigned long a, unsigned long b)
{
    uint32_t x = static_cast<uint32_t>(a);
    uint32_t y = static_cast<uint32_t>(b);
    while (y != 0) {
        const uint32_t r = x % y;
        x = y;
        y = r;
    }
    return x;
}

} // namespace zkGRAPH
