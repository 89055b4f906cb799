/*
 * Implements the arithmetic of a coordinate pair used both as a position and as a vector. Members
 * such as translate, scale and normalize change the point in place, while the free operators build
 * a new one. Lengths, distances and products are computed from the raw doubles; the tolerance
 * enters only in the equality operators and the kink test, and a small epsilon guards the
 * divisions by a length.
 */
#include "zkPoint2D.h"

#include <cmath>

#include "zkMath.h"
#include "zkStringParameter.h"

namespace zkGRAPH {

namespace {
// Applied to each coordinate separately and inclusive of the bound, so (0, 0) equals (0.0009,
// 0.0009) although their distance is about 0.0013.
constexpr double kPointTolerance = 0.001;
}

zkPoint2D& zkPoint2D::set(double xValue, double yValue)
{
    x = xValue;
    y = yValue;
    return *this;
}

void zkPoint2D::offset(double dx, double dy)
{
    x += dx;
    y += dy;
}

void zkPoint2D::translate(double dx, double dy)
{
    offset(dx, dy);
}

// Each coordinate reads just its own counterpart, so passing the point itself is fine and doubles
// it.
zkPoint2D& zkPoint2D::translate(zkPoint2D const& d)
{
    x += d.x;
    y += d.y;
    return *this;
}

void zkPoint2D::scale(double sx, double sy)
{
    x *= sx;
    y *= sy;
}

zkPoint2D& zkPoint2D::operator+=(zkPoint2D const& other)
{
    return translate(other);
}

zkPoint2D& zkPoint2D::operator-=(zkPoint2D const& other)
{
    x -= other.x;
    y -= other.y;
    return *this;
}

double zkPoint2D::distanceSq(zkPoint2D const& other) const
{
    return distanceSq(other.x, other.y);
}

double zkPoint2D::distanceSq(double xOther, double yOther) const
{
    double const dx = x - xOther;
    double const dy = y - yOther;
    return dx * dx + dy * dy;
}

double zkPoint2D::distance(zkPoint2D const& other) const
{
    return std::sqrt(distanceSq(other));
}

double zkPoint2D::distance(double xOther, double yOther) const
{
    return std::sqrt(distanceSq(xOther, yOther));
}

double zkPoint2D::length() const
{
    return std::sqrt(x * x + y * y);
}

double zkPoint2D::scalarProd(zkPoint2D const& other) const
{
    return x * other.x + y * other.y;
}

// The sum of the absolute coordinate differences, which needs no square root: (1, 2) against (4,
// 6) gives 7, where distance gives 5.
double zkPoint2D::errorDiff(zkPoint2D const& other) const
{
    return std::fabs(x - other.x) + std::fabs(y - other.y);
}

// The scalar product over the product of the lengths: (3, 4) and (4, 3) give 24 / 25 = 0.96. When
// that product is not above the epsilon the answer is 0, which a caller can't tell from a right
// angle.
double zkPoint2D::cosinus(zkPoint2D const& other) const
{
    double const p = length() * other.length();
    if (p > zkMath::getRealEpsilon()) {
        return scalarProd(other) / p;
    }
    return 0.0;
}

void zkPoint2D::normalize()
{
    double const l = zkMath::sqrt(x * x + y * y);
    // A vector too short to divide by stays as it is, so callers can't rely on length 1
    // afterwards.
    if (l > zkMath::getRealEpsilon()) {
        x /= l;
        y /= l;
    }
}

// The tolerance is absolute, so short vectors count as parallel more easily; a parallel
// pair is a corner only when the second vector undoes the first.
bool zkPoint2D::hasKink(zkPoint2D const& other) const
{
    // For (1, 0) and (0, 1) the cross product is 1, a kink. For (1, 0) and (2, 0) it is 0 and the
    // x sum is 3, no kink. For (1, 0) and (-1, 0) both sums are 0, a kink.
    double const cross = x * other.y - y * other.x;
    if (!zkMath::isEqual0001(cross)) {
        return true;
    }
    if (!zkMath::isEqual0001(x + other.x)) {
        return false;
    }
    return zkMath::isEqual0001(y + other.y);
}

// Not transitive: x values 0, 0.0008 and 0.0016 match pairwise in sequence, but the first and last
// differ. Equality is therefore no basis for sorting or hashing.
bool zkPoint2D::operator==(zkPoint2D const& other) const
{
    return std::fabs(x - other.x) <= kPointTolerance && std::fabs(y - other.y) <= kPointTolerance;
}

bool zkPoint2D::operator!=(zkPoint2D const& other) const
{
    return !(*this == other);
}

zkString_v3 zkPoint2D::toString(zkString_v3 const& pattern, zkString_v3 const& numberFormat,
                                unsigned long maxIntDigits) const
{
    zkStringParameter parameters;
    parameters.add(zkString_v3("%1", zkString_v3::kEncodingUndefined), x, numberFormat);
    parameters.add(zkString_v3("%2", zkString_v3::kEncodingUndefined), y, numberFormat);
    return parameters.evaluate(pattern, maxIntDigits);
}

zkPoint2D operator-(zkPoint2D const& p)
{
    return zkPoint2D(-p.x, -p.y);
}

zkPoint2D operator+(zkPoint2D const& p)
{
    return p;
}

zkPoint2D operator+(zkPoint2D const& a, zkPoint2D const& b)
{
    return zkPoint2D(a.x + b.x, a.y + b.y);
}

zkPoint2D operator-(zkPoint2D const& a, zkPoint2D const& b)
{
    return zkPoint2D(a.x - b.x, a.y - b.y);
}

// Multiplies x by x and y by y and yields a point; the scalar product is scalarProd.
zkPoint2D operator*(zkPoint2D const& a, zkPoint2D const& b)
{
    return zkPoint2D(a.x * b.x, a.y * b.y);
}

zkPoint2D operator*(zkPoint2D const& p, double d)
{
    return zkPoint2D(p.x * d, p.y * d);
}

zkPoint2D operator*(double d, zkPoint2D const& p)
{
    return zkPoint2D(d * p.x, d * p.y);
}

zkPoint2D operator/(zkPoint2D const& a, zkPoint2D const& b)
{
    return zkPoint2D(a.x / b.x, a.y / b.y);
}

zkPoint2D operator/(zkPoint2D const& p, double d)
{
    return zkPoint2D(p.x / d, p.y / d);
}

// The number is divided by each coordinate, so both must be nonzero for a finite result.
zkPoint2D operator/(double d, zkPoint2D const& p)
{
    return zkPoint2D(d / p.x, d / p.y);
}

} // namespace zkGRAPH
