#include "zkMathUtils.h"

#include <algorithm>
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

double zkMathUtils::interpolate(double a, double b, double t)
{
    return (b - a) * t + a;
}

double zkMathUtils::interpolate(double x0, double y0, double x1, double y1, double x)
{
    if (std::fabs(x1 - x0) < zkMath::kEpsilon)
        return y0;
    return (y1 - y0) * (x - x0) / (x1 - x0) + y0;
}

double zkMathUtils::interpolateHermite(double p0, double p1, double m0, double m1, double t)
{
    double const t2 = t * t;
    double const t3 = t2 * t;
    double const u = 2.0 * t3 - 3.0 * t2;
    return (u + 1.0) * p0 - u * p1 + (t3 - 2.0 * t2 + t) * m0 + (t3 - t2) * m1;
}

double zkMathUtils::vectorToArc(double x, double y)
{
    if (std::fabs(x) < zkMath::kEpsilon)
        return y > 0.0 ? zkMath::kPi050 : zkMath::kPi150;
    if (std::fabs(y) < zkMath::kEpsilon)
        return x > 0.0 ? 0.0 : zkMath::kPi100;
    if (x > 0.0 && y > 0.0)
        return std::atan(y / x);
    if (x < 0.0 && y > 0.0)
        return std::atan(-x / y) + zkMath::kPi050;
    if (x < 0.0 && y < 0.0)
        return std::atan(y / x) + zkMath::kPi100;
    return std::atan(x / (-y)) + zkMath::kPi150;
}

namespace {

// The band of the smoothing system, three values per row: diagonal, first and second upper.
struct SplineBand {
    std::vector<double> d0, d1, d2;
};

SplineBand makeSplineBand(std::vector<double> const& w, double lambda)
{
    std::size_t const m = w.size();
    SplineBand band{std::vector<double>(m), std::vector<double>(m, -4.0 * lambda),
                    std::vector<double>(m, lambda)};
    for (std::size_t r = 0; r < m; ++r)
        band.d0[r] = 6.0 * lambda + w[r];
    band.d0[0] = lambda + w[0];
    band.d1[0] = -2.0 * lambda;
    band.d0[1] = 5.0 * lambda + w[1];
    band.d0[m - 2] = 5.0 * lambda + w[m - 2];
    band.d1[m - 2] = -2.0 * lambda;
    band.d0[m - 1] = lambda + w[m - 1];
    return band;
}

// Forward elimination without pivoting and back substitution; z becomes scratch.
std::vector<double> solveSplineBand(SplineBand& a, std::vector<double>& z, double lambda)
{
    std::size_t const m = z.size();
    double lower = -2.0 * lambda;
    for (std::size_t r = 0; r + 1 < m; ++r) {
        double const f = -lower / a.d0[r];
        a.d0[r + 1] += f * a.d1[r];
        a.d1[r + 1] += f * a.d2[r];
        z[r + 1] += f * z[r];
        if (r + 2 == m)
            break;
        double const g = -lambda / a.d0[r];
        lower = g * a.d1[r] - (r + 3 == m ? 2.0 : 4.0) * lambda;
        a.d0[r + 2] += g * a.d2[r];
        z[r + 2] += g * z[r];
    }
    std::vector<double> s(m);
    s[m - 1] = z[m - 1] / a.d0[m - 1];
    s[m - 2] = (z[m - 2] - s[m - 1] * a.d1[m - 2]) / a.d0[m - 2];
    for (std::size_t r = m - 2; r-- > 0;)
        s[r] = (z[r] - (s[r + 1] * a.d1[r] + s[r + 2] * a.d2[r])) / a.d0[r];
    return s;
}

} // namespace

void zkMathUtils::pSpline(std::vector<double> const& x, std::vector<double> const& y,
                          std::vector<double>& xs, std::vector<double>& ys,
                          std::vector<double>& yfit, unsigned long intervals, double lambda)
{
    std::size_t const n = x.size();
    std::size_t const m = intervals;
    xs.clear();
    ys.clear();
    yfit.clear();
    if (n == 0 || y.size() < n || m < 2)
        return;
    auto const range = std::minmax_element(x.begin(), x.end());
    double const xmin = *range.first;
    double const xmax = *range.second;
    if (!(xmax > xmin))
        return;
    double const h = (xmax - xmin) * 1.0001 / static_cast<double>(m);
    xs.resize(m);
    for (std::size_t i = 0; i < m; ++i)
        xs[i] = h * static_cast<double>(i) + (h * 0.5 + xmin);
    // The interval of each point; the last interval takes anything rounding past it.
    std::vector<std::size_t> cell(n);
    std::vector<double> w(m, 0.0);
    std::vector<double> z(m, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        double const k = (x[i] - xmin) / h;
        cell[i] = k > 0.0 ? std::min(static_cast<std::size_t>(k), m - 1) : 0;
        w[cell[i]] += 1.0;
        z[cell[i]] += y[i];
    }
    SplineBand band = makeSplineBand(w, lambda);
    ys = solveSplineBand(band, z, lambda);
    yfit.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        yfit[i] = ys[cell[i]];
}

namespace {

// Checks that the skyline storage is consistent: diagonal positions strictly increasing,
// each column no taller than its index, and every position inside `a`.
bool isSkylineUsable(std::size_t size, std::vector<unsigned long> const& diag)
{
    for (std::size_t j = 0; j < diag.size(); ++j) {
        if (diag[j] >= size)
            return false;
        if (j > 0 && (diag[j] <= diag[j - 1] || diag[j] - diag[j - 1] - 1 > j))
            return false;
    }
    return true;
}

// Stored height of column j (the diagonal not counted).
std::size_t heightOf(std::vector<unsigned long> const& diag, std::size_t j)
{
    return j == 0 ? 0 : diag[j] - diag[j - 1] - 1;
}

bool isStored(std::vector<unsigned long> const& diag, std::size_t i, std::size_t j)
{
    return j - i <= heightOf(diag, j);
}

std::size_t at(std::vector<unsigned long> const& diag, std::size_t i, std::size_t j)
{
    return diag[j] - (j - i);
}

} // namespace

void zkMathUtils::solveSkylineLeft(std::vector<double>& a, std::vector<unsigned long> const& diag)
{
    std::size_t const n = diag.size();
    if (n < 2 || !isSkylineUsable(a.size(), diag))
        return;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        std::size_t last = n - 1;
        for (std::size_t i = k + 1; i < n && i <= last; ++i) {
            if (!isStored(diag, k, i) || std::fabs(a[at(diag, k, i)]) < zkMath::kEpsilon)
                continue;
            double const f = a[at(diag, k, i)] / a[diag[k]];
            for (std::size_t j = i; j < n; ++j) {
                if (!isStored(diag, k, j))
                    continue;
                a[at(diag, i, j)] -= f * a[at(diag, k, j)];
                last = j;
            }
        }
    }
}

void zkMathUtils::solveSkylineRight(std::vector<double> const& a,
                                    std::vector<unsigned long> const& diag, std::vector<double>& b)
{
    std::size_t const n = diag.size();
    if (n == 0 || b.size() < n || !isSkylineUsable(a.size(), diag))
        return;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (std::fabs(b[k]) < zkMath::kEpsilon)
            continue;
        double const f = b[k] / a[diag[k]];
        for (std::size_t j = k + 1; j < n; ++j)
            if (isStored(diag, k, j))
                b[j] -= f * a[at(diag, k, j)];
    }
    b[n - 1] /= a[diag[n - 1]];
    for (std::size_t i = n - 1; i-- > 0;) {
        double s = 0.0;
        for (std::size_t j = i + 1; j < n; ++j)
            if (isStored(diag, i, j))
                s += b[j] * a[at(diag, i, j)];
        b[i] = (b[i] - s) / a[diag[i]];
    }
}

long zkMathUtils::solveCubic(std::vector<double> const& coefficients, std::vector<double>& roots)
{
    double const c0 = coefficients.at(0);
    double const c1 = coefficients.at(1);
    double const c2 = coefficients.at(2);
    double const c3 = coefficients.at(3);
    if (std::fabs(c0) < zkMath::kEpsilon)
        return solveQuadratic({c1, c2, c3}, roots);
    roots.clear();
    double const third = 0.3333333333333333;
    double const a = c1 / c0;
    double const b = c2 / c0;
    double const c = c3 / c0;
    double const p = (a * a * (-third) + b) * third;
    double const q = (a * 0.07407407407407407 * a * a + a * (-third) * b + c) * 0.5;
    double const d = q * q + p * p * p;
    if (std::fabs(d) < zkMath::kEpsilon) {
        if (std::fabs(q) < zkMath::kEpsilon) {
            roots.push_back(0.0);
        } else {
            double const u = zkMath::cubicRoot(-q);
            roots.push_back(2.0 * u);
            roots.push_back(-u);
        }
    } else if (d < 0.0) {
        double const phi = std::acos(-q / std::sqrt(-p * p * p)) * third;
        double const t = 2.0 * std::sqrt(-p);
        roots.push_back(t * std::cos(phi));
        roots.push_back(-t * std::cos(phi + zkMath::kPi100 / 3.0));
        roots.push_back(-t * std::cos(phi + zkMath::kPi100 / (-3.0)));
    } else {
        double const s = std::sqrt(d);
        roots.push_back(zkMath::cubicRoot(s - q) - zkMath::cubicRoot(s + q));
    }
    for (double& root : roots)
        root -= a / 3.0;
    return static_cast<long>(roots.size());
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
