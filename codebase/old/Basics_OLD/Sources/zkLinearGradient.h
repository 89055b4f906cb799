#ifndef ZKLINEARGRADIENT_H
#define ZKLINEARGRADIENT_H

#include <vector>

#include "zkGradientPaint.h"

namespace zkGRAPH {
class zkPoint2D;
class zkRect2D;
} // namespace zkGRAPH

// Colour stops laid along a direction. Angle 0 runs from left to right, angles grow
// towards the positive y axis (downwards).
class zkLinearGradient : public zkGradientPaint {
public:
    static inline const std::wstring kClassName = L"zkLinearGradient";

    zkLinearGradient();
    zkLinearGradient(double angle, bool isAngleScalable);
    explicit zkLinearGradient(zkAssign* statement);
    explicit zkLinearGradient(const zkLinearGradient* other);

    short getID() const override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;
    void assign(zkAssign* statement) override;

    double getAngle() const { return mAngle; }
    void setAngle(double angle);
    bool getIsAngleScalable() const { return mIsAngleScalable; }
    void setIsAngleScalable(bool scalable) { mIsAngleScalable = scalable; }
    // The angle adapted to the box's aspect ratio; a box without width or height keeps it.
    double getScaledAngle(double width, double height) const;
    double getScaledAngle(const zkGRAPH::zkRect2D& rect) const;
    // Start and end of the gradient axis over the box; a box without extent along the
    // axis gives start = end.
    void map(const zkGRAPH::zkRect2D& rect, zkGRAPH::zkPoint2D& start,
             zkGRAPH::zkPoint2D& end) const;
    zkColor_OLD getColor(const zkGRAPH::zkRect2D& rect, const zkGRAPH::zkPoint2D& p) const;
    using zkGradientPaint::getColor;
    // Fits the stops to the points' extent along the direction; no points: no change.
    void adjustOffsets(const std::vector<zkGRAPH::zkPoint2D>& points,
                       const zkGRAPH::zkRect2D& rect);

private:
    double getEffectiveAngle(double width, double height) const;

    std::wstring mClassName;
    double mAngle;
    bool mIsAngleScalable;
};

#endif
