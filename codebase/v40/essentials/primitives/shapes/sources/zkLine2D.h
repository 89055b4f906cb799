#ifndef ZK_LINE_2D_H
#define ZK_LINE_2D_H

#include <vector>

#include "zkPoint2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkRect2D;
class zkTransform2D;

// A straight line through two points: a segment for the midpoint operations, an
// infinite line for the intersections.
class zkLine2D {
public:
    // Direction codes, shared with the step and jump polyline shapes.
    static constexpr long kDirectionX = 1;
    static constexpr long kDirectionY = 2;

    zkLine2D() = default;
    zkLine2D(double x0, double y0, double x1, double y1);
    zkLine2D(zkPoint2D const& p0, zkPoint2D const& p1);
    zkLine2D(zkLine2D const& other) = default;
    zkLine2D& operator=(zkLine2D const& other);

    zkLine2D& set(double x0, double y0, double x1, double y1);
    zkLine2D& set(zkPoint2D const& p0, zkPoint2D const& p1);
    void setP0(double x, double y);
    void setP0(zkPoint2D const& p);
    void setP1(double x, double y);
    void setP1(zkPoint2D const& p);

    double getX0() const { return mP0.x; }
    double getY0() const { return mP0.y; }
    double getX1() const { return mP1.x; }
    double getY1() const { return mP1.y; }
    zkPoint2D getP0() const { return mP0; }
    zkPoint2D getP1() const { return mP1; }
    double getMidX() const;
    double getMidY() const;
    zkPoint2D getMidPoint() const;

    bool operator==(zkLine2D const& other) const;
    bool operator!=(zkLine2D const& other) const;

    void transform(zkTransform2D const& t);
    bool intersectLine(zkLine2D const& other, zkPoint2D& result) const;
    // -1, 0 (on the line) or +1.
    long getPosition(zkPoint2D const& p) const;
    // Appends the crossings with the ellipse inscribed in the box.
    bool intersectEllipse(zkRect2D const& box, std::vector<zkPoint2D>& points) const;

    zkString_v3 toString(zkString_v3 const& pattern) const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPoint2D mP0;
    zkPoint2D mP1;
};

} // namespace zkGRAPH

#endif
