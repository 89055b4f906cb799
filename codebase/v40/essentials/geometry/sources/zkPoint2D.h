#ifndef ZK_POINT_2D_H
#define ZK_POINT_2D_H

#include "zkString_v3.h"

namespace zkGRAPH {

// A point in doubles that doubles as a 2-D vector (differences, directions, tangents).
// Two points are the same when each coordinate differs by at most 0.001: the whole
// geometry relies on that absolute tolerance.
class zkPoint2D {
public:
    zkPoint2D() : x(0.0), y(0.0) {}
    zkPoint2D(double xValue, double yValue) : x(xValue), y(yValue) {}
    zkPoint2D(zkPoint2D const& other) = default;
    // Trivially copyable, so point lists copy as plain memory.
    zkPoint2D& operator=(zkPoint2D const& other) = default;

    double getX() const { return x; }
    double getY() const { return y; }

    zkPoint2D& set(double xValue, double yValue);
    void setX(double xValue) { x = xValue; }
    void setY(double yValue) { y = yValue; }

    void offset(double dx, double dy);
    void translate(double dx, double dy);
    zkPoint2D& translate(zkPoint2D const& d);
    void offsetX(double dx) { x += dx; }
    void offsetY(double dy) { y += dy; }
    void scale(double sx, double sy);

    zkPoint2D& operator+=(zkPoint2D const& other);
    zkPoint2D& operator-=(zkPoint2D const& other);

    double distanceSq(zkPoint2D const& other) const;
    double distanceSq(double xOther, double yOther) const;
    double distance(zkPoint2D const& other) const;
    double distance(double xOther, double yOther) const;
    double length() const;
    double scalarProd(zkPoint2D const& other) const;
    double errorDiff(zkPoint2D const& other) const;
    double cosinus(zkPoint2D const& other) const;
    void normalize();
    bool hasKink(zkPoint2D const& other) const;

    bool operator==(zkPoint2D const& other) const;
    bool operator!=(zkPoint2D const& other) const;

    zkString_v3 toString(zkString_v3 const& pattern, zkString_v3 const& numberFormat,
                         unsigned long maxIntDigits) const;

    double x;
    double y;
};

zkPoint2D operator-(zkPoint2D const& p);
zkPoint2D operator+(zkPoint2D const& p);
zkPoint2D operator+(zkPoint2D const& a, zkPoint2D const& b);
zkPoint2D operator-(zkPoint2D const& a, zkPoint2D const& b);
zkPoint2D operator*(zkPoint2D const& a, zkPoint2D const& b);
zkPoint2D operator*(zkPoint2D const& p, double d);
zkPoint2D operator*(double d, zkPoint2D const& p);
zkPoint2D operator/(zkPoint2D const& a, zkPoint2D const& b);
zkPoint2D operator/(zkPoint2D const& p, double d);
zkPoint2D operator/(double d, zkPoint2D const& p);

} // namespace zkGRAPH

#endif
