/*
 * Places a radial gradient in a box: the centre and focal point, stored as fractions, are scaled
 * by the width and height, and getRadiusFor supplies the radius in box units. map returns the full
 * geometry, with the focal point kept inside the circle. getColor turns the distance from the
 * centre into an offset for the base class and takes no account of the focal point.
 */
#include "zkRadialGradient.h"

#include <cmath>

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMath.h"
#include "zkRect2D.h"

using zkGRAPH::zkMath;
using zkGRAPH::zkPoint2D;
using zkGRAPH::zkRect2D;

namespace {
// In box units: the smallest radius map returns, and also the margin that keeps the focal point
// off the circle.
constexpr double kMinRadius = 0.01;
}

zkRadialGradient::zkRadialGradient()
    : mClassName(kClassName), mCenterPoint(kDefaultCenterPointX, kDefaultCenterPointY),
      mFocalPoint(kDefaultFocalPointX, kDefaultFocalPointY), mRadius(kDefaultRadius),
      mIsRadiusScalable(true)
{
}

zkRadialGradient::zkRadialGradient(const zkPoint2D& center, const zkPoint2D& focal, double radius,
                                   bool isRadiusScalable)
    : mClassName(kClassName), mCenterPoint(center), mFocalPoint(focal), mRadius(radius),
      mIsRadiusScalable(isRadiusScalable)
{
    zkGradientPaint::setDefaults();
}

zkRadialGradient::zkRadialGradient(const zkPoint2D& center, double radius, bool isRadiusScalable)
    : zkRadialGradient(center, center, radius, isRadiusScalable)
{
}

zkRadialGradient::zkRadialGradient(zkAssign* statement) : zkRadialGradient() { assign(statement); }

zkRadialGradient::zkRadialGradient(const zkRadialGradient* other)
    : zkGradientPaint(other), mClassName(kClassName)
{
    // A default object stands in for a null source, so both cases run through the same
    // assignments.
    zkRadialGradient const defaults;
    const zkRadialGradient& source = other ? *other : defaults;
    mCenterPoint = source.mCenterPoint;
    mFocalPoint = source.mFocalPoint;
    mRadius = source.mRadius;
    mIsRadiusScalable = source.mIsRadiusScalable;
    // Has to come before copyGradient, which would otherwise lose the copied stops to the reset.
    zkGradientPaint::setDefaults();
    if (other)
        copyGradient(other);
}

short zkRadialGradient::getID() const { return kRadialGradient; }

void zkRadialGradient::setDefaults()
{
    zkGradientPaint::setDefaults();
    mCenterPoint = {kDefaultCenterPointX, kDefaultCenterPointY};
    mFocalPoint = {kDefaultFocalPointX, kDefaultFocalPointY};
    mRadius = kDefaultRadius;
    mIsRadiusScalable = true;
}

void zkRadialGradient::assign(zkAssign* statement)
{
    setDefaults();
    if (!statement)
        return;
    long const k = statement->getArgumentOffset();
    mCenterPoint = {statement->getNthFloat(k, 1), statement->getNthFloat(k, 2)};
    // A statement gives one point for both, while the radius and its flag keep their defaults.
    mFocalPoint = mCenterPoint;
    readStops(statement, k);
}

double zkRadialGradient::getScaledRadius(double w, double h) const
{
    // Distance from the centre to the farthest corner, taking the longer side on each axis, so the
    // circle covers the box; mRadius plays no part. With the centre at 0.25, 0.5 in a 200 by 100
    // box, dx = 150 and dy = 50 give about 158.1.
    double const cx = mCenterPoint.x, cy = mCenterPoint.y;
    double const dx = cx > 0.5 ? cx * w : (1.0 - cx) * w;
    double const dy = cy > 0.5 ? cy * h : (1.0 - cy) * h;
    return std::sqrt(dx * dx + dy * dy);
}

double zkRadialGradient::getScaledRadius(const zkRect2D& rect) const
{
    return getScaledRadius(rect.getWidth(), rect.getHeight());
}

double zkRadialGradient::getRadiusFor(const zkRect2D& rect) const
{
    double const w = rect.getWidth(), h = rect.getHeight();
    // A fixed radius is a multiple of half the diagonal: mRadius 1 in a 200 by 100 box gives about
    // 111.8, the same as the scaled radius for a centre in the middle.
    return mIsRadiusScalable ? getScaledRadius(w, h) : 0.5 * mRadius * std::hypot(w, h);
}

double zkRadialGradient::map(const zkRect2D& rect, zkPoint2D& center, zkPoint2D& focal) const
{
    double const l = rect.getLeft(), t = rect.getTop();
    double const w = rect.getWidth(), h = rect.getHeight();
    center = {l + mCenterPoint.x * w, t + mCenterPoint.y * h};
    focal = {l + mFocalPoint.x * w, t + mFocalPoint.y * h};
    double const dist = center.distance(focal);
    double r = getRadiusFor(rect);
    double limit = r - kMinRadius;
    // A box too small for a real radius gets the minimum, and limit 0 then pulls in a focal point
    // that differs at all from the centre.
    if (r < kMinRadius) {
        r = kMinRadius;
        limit = 0.0;
    }
    // Moves the focal point along its line from the centre to r * dist / (dist + kMinRadius),
    // which is less than r. With r = 50 and dist = 80 it ends about 49.99 from the centre. The
    // added term also keeps the divisor above zero.
    if (dist > limit)
        focal = center + r * (focal - center) / (dist + kMinRadius);
    return r;
}

zkColor_OLD zkRadialGradient::getColor(const zkRect2D& rect, const zkPoint2D& p) const
{
    double const r = getRadiusFor(rect);
    // Guards the division below for a box without extent or a zero radius.
    if (zkMath::isEqual0001(r))
        return getFirstStopColor();
    zkPoint2D const center(rect.getLeft() + mCenterPoint.x * rect.getWidth(),
                           rect.getTop() + mCenterPoint.y * rect.getHeight());
    return zkGradientPaint::getColor(float(center.distance(p) / r));
}

void zkRadialGradient::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkRadialGradient");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"tReal mRadius: "), mRadius);
    zkLogFile::write(zkGRAPH::zkString_v3(L"tBool mIsRadiusScalable: "), mIsRadiusScalable);
    zkGradientPaint::dump(level, frame.getPath());
}
