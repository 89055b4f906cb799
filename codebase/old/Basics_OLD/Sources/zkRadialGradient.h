/*
 * Describes a gradient by a centre, a focal point and a radius, none of them tied to a particular
 * box. The box comes in with each call to map or getColor, so one object can paint areas of
 * different size. The setters store their values unchecked; map is what corrects a focal point
 * outside the circle.
 */
#ifndef ZKRADIALGRADIENT_H
#define ZKRADIALGRADIENT_H

#include "zkGradientPaint.h"
#include "zkPoint2D.h"

namespace zkGRAPH {
class zkRect2D;
}

// Colour stops laid from a centre outwards; centre and focal point are relative to the
// filled box (0 to 1 on each axis).
class zkRadialGradient : public zkGradientPaint {
public:
    static inline const std::wstring kClassName = L"zkRadialGradient";
    static constexpr double kDefaultCenterPointX = 0.5;
    static constexpr double kDefaultCenterPointY = 0.5;
    static constexpr double kDefaultFocalPointX = 0.5;
    static constexpr double kDefaultFocalPointY = 0.5;
    // In units of half the box diagonal, and used when the radius is not scalable.
    static constexpr double kDefaultRadius = 1.0;

    zkRadialGradient();
    zkRadialGradient(const zkGRAPH::zkPoint2D& center, const zkGRAPH::zkPoint2D& focal,
                     double radius, bool isRadiusScalable);
    // Uses the centre as the focal point too.
    zkRadialGradient(const zkGRAPH::zkPoint2D& center, double radius, bool isRadiusScalable);
    explicit zkRadialGradient(zkAssign* statement);
    explicit zkRadialGradient(const zkRadialGradient* other);

    short getID() const override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;
    void assign(zkAssign* statement) override;

    const zkGRAPH::zkPoint2D& getCenterPoint() const { return mCenterPoint; }
    void setCenterPoint(const zkGRAPH::zkPoint2D& p) { mCenterPoint = p; }
    const zkGRAPH::zkPoint2D& getFocalPoint() const { return mFocalPoint; }
    void setFocalPoint(const zkGRAPH::zkPoint2D& p) { mFocalPoint = p; }
    double getRadius() const { return mRadius; }
    void setRadius(double radius) { mRadius = radius; }
    bool getIsRadiusScalable() const { return mIsRadiusScalable; }
    // When true, the radius follows from the centre and the box, and the value given to setRadius
    // has no effect on map or getColor.
    void setIsRadiusScalable(bool scalable) { mIsRadiusScalable = scalable; }
    double getScaledRadius(double width, double height) const;
    double getScaledRadius(const zkGRAPH::zkRect2D& rect) const;
    // Returns the radius and writes both points in the coordinates of rect, ready for drawing.
    double map(const zkGRAPH::zkRect2D& rect, zkGRAPH::zkPoint2D& center,
               zkGRAPH::zkPoint2D& focal) const;
    zkColor_OLD getColor(const zkGRAPH::zkRect2D& rect, const zkGRAPH::zkPoint2D& p) const;
    using zkGradientPaint::getColor;

private:
    // The single place where the scalable flag is evaluated, so map and getColor work from the
    // same radius.
    double getRadiusFor(const zkGRAPH::zkRect2D& rect) const;

    std::wstring mClassName;
    zkGRAPH::zkPoint2D mCenterPoint;
    zkGRAPH::zkPoint2D mFocalPoint;
    double mRadius;
    bool mIsRadiusScalable;
};

#endif
