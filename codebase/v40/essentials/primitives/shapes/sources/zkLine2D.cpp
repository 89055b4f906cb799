/*
 * Holds two points and answers questions about the line through them: middle, side of a point, and
 * crossings with another line or an ellipse. Nothing derived is stored, so moving an end needs no
 * refresh of other state. The crossing methods report through an output argument and return
 * whether there is a crossing, so callers should check the result before using the output.
 */
#include "zkLine2D.h"

#include <cmath>

#include "zkMath.h"
#include "zkMathUtils.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkStringParameter.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

zkLine2D::zkLine2D(double x0, double y0, double x1, double y1) : mP0(x0, y0), mP1(x1, y1) {}

zkLine2D::zkLine2D(zkPoint2D const& p0, zkPoint2D const& p1) : mP0(p0), mP1(p1) {}

zkLine2D& zkLine2D::operator=(zkLine2D const& other)
{
    if (this != &other) {
        mP0 = other.mP0;
        mP1 = other.mP1;
    }
    return *this;
}

zkLine2D& zkLine2D::set(double x0, double y0, double x1, double y1)
{
    mP0.set(x0, y0);
    mP1.set(x1, y1);
    return *this;
}

zkLine2D& zkLine2D::set(zkPoint2D const& p0, zkPoint2D const& p1)
{
    mP0 = p0;
    mP1 = p1;
    return *this;
}

void zkLine2D::setP0(double x, double y) { mP0.set(x, y); }
void zkLine2D::setP0(zkPoint2D const& p) { mP0 = p; }
void zkLine2D::setP1(double x, double y) { mP1.set(x, y); }
void zkLine2D::setP1(zkPoint2D const& p) { mP1 = p; }

double zkLine2D::getMidX() const { return (mP0.x + mP1.x) * 0.5; }
double zkLine2D::getMidY() const { return (mP0.y + mP1.y) * 0.5; }
zkPoint2D zkLine2D::getMidPoint() const { return zkPoint2D(getMidX(), getMidY()); }

bool zkLine2D::operator==(zkLine2D const& other) const
{
    // The order of the ends counts: a line and its reverse are compared start to start, not as the
    // same set of points.
    return mP0 == other.mP0 && mP1 == other.mP1;
}

bool zkLine2D::operator!=(zkLine2D const& other) const
{
    return !(*this == other);
}

void zkLine2D::transform(zkTransform2D const& t)
{
    mP0 = t.transform(mP0);
    mP1 = t.transform(mP1);
}

// Both lines are infinite: the crossing may lie beyond either segment.
bool zkLine2D::intersectLine(zkLine2D const& other, zkPoint2D& result) const
{
    zkPoint2D const& q0 = other.mP0;
    zkPoint2D const& q1 = other.mP1;
    // The cross product of the two directions. It vanishes for parallel lines, for lines on top of
    // each other and for a line whose ends coincide; these give (0, 0) and false.
    double const d = (q1.y - q0.y) * (mP1.x - mP0.x) - (q1.x - q0.x) * (mP1.y - mP0.y);
    if (std::fabs(d) < 1e-8) {
        result.set(0.0, 0.0);
        return false;
    }
    // The share of the way from mP0 to mP1, not limited to 0 to 1. For (0, 0) to (10, 0) and (4,
    // -2) to (4, 2), d is 40 and ua is 16 / 40 = 0.4, so the crossing is (4, 0).
    double const ua =
        ((mP0.y - q0.y) * (q1.x - q0.x) - (q1.y - q0.y) * (mP0.x - q0.x)) / d;
    result = mP0 + ua * (mP1 - mP0);
    return true;
}

long zkLine2D::getPosition(zkPoint2D const& p) const
{
    // Proportional to the distance from the line times the length of the line, so the tolerance is
    // not a plain distance. On (0, 0) to (10, 0) the point (3, 2) gives 20 and so 1, while (3, -2)
    // gives -1. If both ends coincide, the answer is 0.
    double const c = (mP1.x - mP0.x) * (p.y - mP0.y) - (mP1.y - mP0.y) * (p.x - mP0.x);
    if (std::fabs(c) < zkMath::kEpsilon) {
        return 0;
    }
    return c > 0.0 ? 1 : -1;
}

// The line is solved for the coordinate along which it runs faster, so steep lines do
// not divide by a vanishing dx. A box without area or a line without direction has no
// crossing to report (the coefficients would divide by zero).
bool zkLine2D::intersectEllipse(zkRect2D const& box, std::vector<zkPoint2D>& points) const
{
    double const cx = box.getMidX();
    double const cy = box.getMidY();
    // Squares of the half extents. From here on coordinates are relative to the centre of the box,
    // which keeps the ellipse equation free of linear terms of its own.
    double const a2 = 0.25 * box.getWidth() * box.getWidth();
    double const b2 = 0.25 * box.getHeight() * box.getHeight();
    double const ox = mP0.x - cx;
    double const oy = mP0.y - cy;
    double const dx = mP1.x - mP0.x;
    double const dy = mP1.y - mP0.y;
    if (!(a2 > 0.0) || !(b2 > 0.0) || (dx == 0.0 && dy == 0.0)) {
        return false;
    }
    std::vector<double> roots;
    // The slope stays within -1 to 1 in either branch, and the divisor cannot be zero because a
    // line with dx and dy both zero has already been refused.
    if (std::fabs(dy) <= std::fabs(dx)) {
        double const m = dy / dx;
        double const k = oy - m * ox;
        // The line y = m * x + k put into the ellipse equation and multiplied by a2, highest power
        // first. For a 10 by 10 box centred on the origin and the line y = 3, this is u * u - 16 =
        // 0, which gives the points (-4, 3) and (4, 3).
        zkMathUtils::solveQuadratic({1.0 + m * m * a2 / b2, 2.0 * k * m * a2 / b2,
                                     (k * k / b2 - 1.0) * a2},
                                    roots);
        for (double u : roots) {
            points.emplace_back(cx + u, mP0.y + (u - ox) * m);
        }
    } else {
        // The same equation with x and y exchanged, so a2 and b2 change places and the roots are y
        // offsets from the centre.
        double const m = dx / dy;
        double const k = ox - m * oy;
        zkMathUtils::solveQuadratic({1.0 + m * m * b2 / a2, 2.0 * k * m * b2 / a2,
                                     (k * k / a2 - 1.0) * b2},
                                    roots);
        for (double v : roots) {
            points.emplace_back(mP0.x + (v - oy) * m, cy + v);
        }
    }
    // Tests the roots of this call and not the list, which may already hold points from earlier
    // calls.
    return !roots.empty();
}

zkString_v3 zkLine2D::toString(zkString_v3 const& pattern) const
{
    zkString_v3 const format("|u|", zkString_v3::kEncodingUndefined);
    zkStringParameter parameters;
    // The placeholders %1 to %4 stand for x and y of the first point, then x and y of the second,
    // all with the same format.
    parameters.add(zkString_v3("%1", zkString_v3::kEncodingUndefined), mP0.x, format);
    parameters.add(zkString_v3("%2", zkString_v3::kEncodingUndefined), mP0.y, format);
    parameters.add(zkString_v3("%3", zkString_v3::kEncodingUndefined), mP1.x, format);
    parameters.add(zkString_v3("%4", zkString_v3::kEncodingUndefined), mP1.y, format);
    return parameters.evaluate(pattern, 0);
}

zkString_v3 zkLine2D::serialize(long target, long what, long levels, long indent,
                                zkString_v3 const& path) const
{
    // Zero levels yield an empty string; other values of levels make no difference to the output
    // here.
    if (levels == 0) {
        return zkString_v3();
    }
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkLine2D");
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kDirectionX", kDirectionX);
        writer.addConstant(out, "tSInt", "kDirectionY", kDirectionY);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkPoint2D", "mP0", mP0);
        writer.addVariable(out, "zkPoint2D", "mP1", mP1);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
